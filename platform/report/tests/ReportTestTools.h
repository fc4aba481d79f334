// Helpers of the report tests: running the PDF and barcode tools that read our output back.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace korv::report::test {

// Standard output of a program, empty when it could not run.
inline QString runTool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF, in order.
inline QStringList pdfPages(const QString& pdf)
{
    QString text = runTool("pdftotext", {"-layout", pdf, "-"});
    QStringList pages = text.split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace korv::report::test
