/*
 * Names, finds and writes the stored PDF copies of a document. Saving builds a cleaned name from
 * prefix, number, date and free text, moves to a numbered name if that one is taken, and then lets
 * the renderer export the report. Listing searches two folders with a mask built from the same
 * prefix and number, so the name scheme and the mask must change together. List entries are plain
 * text that PdfEintragPfad later takes apart to get back to the file.
 */
#include "platform/report/PdfArchive.h"

#include "platform/report/ReportModel.h"
#include "platform/report/ReportRenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>

namespace korv::report {

PdfEigenschaften PdfEigenschaftenFuer(const QString& prefix, const QString& benutzer)
{
    PdfEigenschaften e;
    e.autor = benutzer;
    if (namesEqual(prefix, "ma"))
        e.thema = QStringLiteral("Mietauftrag");
    else if (namesEqual(prefix, "au"))
        e.thema = QStringLiteral("Auftrag");
    // Built from the subject, so it has to come after the branches above. A prefix that matches
    // neither leaves the subject empty.
    e.titel = QStringLiteral("Korvantis ") + e.thema;
    return e;
}

// Separators turn into underscores before the dots are handled: "../../etc" first becomes
// ".._.._etc" and then "____etc". Characters are replaced or dropped one by one, so two different
// inputs can end up with the same name.
QString DateinameBereinigen(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            continue; // control characters
        static const QString refused = QStringLiteral("/\\:*?\"<>|");
        out += refused.contains(c) ? QChar('_') : c;
    }
    // ".." could still climb out once joined to a folder; a leading dot would hide the file.
    while (out.contains(".."))
        out.replace("..", "_");
    out = out.trimmed();
    while (out.startsWith('.'))
        out.remove(0, 1);
    while (out.endsWith('.') || out.endsWith(' '))
        out.chop(1);
    // A name made only of dots, blanks or control characters can be used up by the steps above.
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

QString PdfDateiName(const QString& prefix, qint64 nummer, const QDate& datum, const QString& name)
{
    // The name goes in with the last arg call, so a "%1" inside it is not taken for a placeholder.
    // Number 4711 is written as 00004711. The extension is added after the cleaning, which would
    // otherwise see it as part of the name when it trims the end.
    return DateinameBereinigen(QStringLiteral("%1_%2_%3_%4")
                                   .arg(prefix)
                                   .arg(nummer, 8, 10, QChar('0'))
                                   .arg(datum.toString("yyyyMMdd"), DateinameBereinigen(name)))
        + QStringLiteral(".pdf");
}

QString FreienDateinamenSuchen(const QString& pfad)
{
    const QFileInfo fi(pfad);
    const QString folder = fi.path();
    // Only the last suffix is split off, so "a.b.pdf" leads to "a.b_01.pdf".
    const QString base = fi.completeBaseName();
    const QString ext = fi.suffix().isEmpty() ? QString() : "." + fi.suffix();
    QString candidate;
    for (int n = 1; n <= 99; ++n) {
        candidate = QDir(folder).filePath(QStringLiteral("%1_%2%3").arg(base).arg(n, 2, 10, QChar('0')).arg(ext));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return candidate; // all taken: "_99", whose overwrite the user is asked about
}

// The underscore after the number keeps a longer number with the same leading digits from
// matching, while the numbered variants of a copy are still found.
QString PdfSuchmaske(const QString& prefix, qint64 nummer)
{
    return QStringLiteral("%1_%2_*.pdf").arg(DateinameBereinigen(prefix)).arg(nummer, 8, 10, QChar('0'));
}

namespace {

QFileInfoList copiesIn(const QString& folder, const QString& mask)
{
    // An empty path would make QDir search the current directory.
    if (folder.trimmed().isEmpty())
        return {};
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryInfoList({mask}, QDir::Files | QDir::Hidden, QDir::Name);
}

QString timeText(const QFileInfo& fi)
{
    return fi.lastModified().toString("dd.MM.yyyy hh:mm:ss");
}

} // namespace

// The second folder is searched only when the first holds no copy.
bool PdfVorhanden(const QString& dokumentOrdner, const QString& oeffentlicherOrdner, const QString& prefix, qint64 nummer)
{
    const QString mask = PdfSuchmaske(prefix, nummer);
    return !copiesIn(dokumentOrdner, mask).isEmpty() || !copiesIn(oeffentlicherOrdner, mask).isEmpty();
}

QStringList PdfListe(const QString& dokumentOrdner, const QString& oeffentlicherOrdner, const QString& prefix, qint64 nummer)
{
    const QString mask = PdfSuchmaske(prefix, nummer);
    QStringList entries;
    for (const QFileInfo& fi : copiesIn(dokumentOrdner, mask))
        entries << fi.fileName() + "|" + timeText(fi);
    // The marker stands between name and bar, where PdfEintragPfad expects it. The document folder
    // is not consulted here, so a file present in both folders gives two entries.
    for (const QFileInfo& fi : copiesIn(oeffentlicherOrdner, mask))
        entries << fi.fileName() + kNurLokal + "|" + timeText(fi);
    // Entries sort as text. For one document the date follows the number as year, month, day, so
    // older copies come first when the prefix is written alike.
    entries.sort();
    return entries;
}

void TextAmStrichTeilen(const QString& text, QString& vorher, QString& nachher)
{
    const qsizetype bar = text.indexOf('|');
    if (bar < 0) {
        vorher = text;
        nachher.clear();
        return;
    }
    vorher = text.left(bar);
    nachher = text.mid(bar + 1);
}

bool NurLokalEntfernen(QString& text)
{
    const qsizetype at = text.indexOf(kNurLokal);
    if (at < 0)
        return false;
    text.truncate(at);
    return true;
}

QString PdfEintragPfad(const QString& eintrag, const QString& dokumentOrdner, const QString& oeffentlicherOrdner)
{
    QString name, rest;
    // The bar is split off first, so that the marker search sees only the name part.
    // DateinameBereinigen turns a bar into an underscore, so names built here hold none.
    TextAmStrichTeilen(eintrag, name, rest);
    const bool lokal = NurLokalEntfernen(name);
    // The entry came from a listing, but it is text: it still must not leave its folder.
    return QDir(lokal ? oeffentlicherOrdner : dokumentOrdner).filePath(DateinameBereinigen(name));
}

// The document folder is rejected when it is blank or does not exist; each case has its own
// message. The fallback folder is returned without being checked.
PdfZielOrdner PdfOrdnerWaehlen(const QString& dokumentOrdner, const QString& oeffentlicherOrdner)
{
    PdfZielOrdner z;
    if (dokumentOrdner.trimmed().isEmpty()) {
        z.ordner = oeffentlicherOrdner;
        z.meldung = QStringLiteral(
                        "In den \"Globalen Einstellungen\" (Register \"Datenbank\") ist kein Ordner für das Speichern von "
                        "Dokumenten festgelegt.\r\nWählen Sie dort möglichst schnell einen Ordner (im Mehrplatzbetrieb sollte "
                        "dieser Ordner auf dem Server liegen), der von allen Arbeitsplätzen aus erreichbar und beschreibbar "
                        "ist.\r\n\r\nDas aktuelle Dokument wird deshalb nun im öffentlichen Dokumenten-Ordner(@@) angelegt.")
                        .replace("@@", "\"" + oeffentlicherOrdner + "\"");
        return z;
    }
    if (!QDir(dokumentOrdner).exists()) {
        z.ordner = oeffentlicherOrdner;
        QString m = QStringLiteral(
            "Der für das Speichern von Dokumenten in den \"Globalen Einstellungen\" (Register \"Datenbank\") eingetragene "
            "Ordner @@ ist von diesem Arbeitsplatz nicht erreichbar.\r\nWählen Sie dort möglichst schnell einen Ordner "
            "(im Mehrplatzbetrieb auf dem Server), der von allen Arbeitsplätzen aus erreichbar und beschreibbar ist.\r\n\r\n"
            "Das aktuelle Dokument wird deshalb nun im Ordner @@ angelegt.");
        // The two placeholders are filled one after the other because they take different paths:
        // first the unreachable folder, then the one used instead.
        const qsizetype first = m.indexOf("@@");
        m.replace(first, 2, "\"" + dokumentOrdner + "\"");
        m.replace(m.indexOf("@@"), 2, "\"" + oeffentlicherOrdner + "\"");
        z.meldung = m;
        return z;
    }
    z.ordner = dokumentOrdner;
    return z;
}

// The steps depend on their order: the folder must exist before names are tested in it, and the
// final name must be settled before the user is asked about it. pfad is cleared at the start and
// set only after a successful export, so it stays empty on every failure.
bool ReportAlsPdfSpeichern(Report& report, const QString& ordner, const QString& prefix, qint64 nummer,
                           const QString& name, const QDate& datum, const QString& benutzer, QString& pfad,
                           QString* fehler, const std::function<bool(const QString&)>& ueberschreibenFragen)
{
    pfad.clear();
    auto fail = [&](const QString& msg) {
        if (fehler)
            *fehler = msg;
        return false;
    };
    if (!QDir().mkpath(ordner))
        return fail(QStringLiteral("Der Ordner \"%1\" für die PDF-Dokumente kann nicht angelegt werden.").arg(ordner));
    QString target = QDir(ordner).filePath(PdfDateiName(prefix, nummer, datum, name));
    if (QFileInfo::exists(target))
        target = FreienDateinamenSuchen(target);
    // Belt and braces: whatever the name held, the file lies directly in its folder.
    if (QFileInfo(target).absolutePath() != QFileInfo(QDir(ordner).absolutePath()).absoluteFilePath())
        return fail(QStringLiteral("Der Dateiname \"%1\" ist nicht zulässig.").arg(QFileInfo(target).fileName()));
    // Tested again because the search returns "_99" even when that is taken. An empty callback
    // counts as a refusal.
    if (QFileInfo::exists(target) && !(ueberschreibenFragen && ueberschreibenFragen(target)))
        return fail(QStringLiteral("Die Datei \"%1\" ist schon vorhanden und wurde nicht überschrieben.").arg(target));

    const PdfEigenschaften e = PdfEigenschaftenFuer(prefix, benutzer);
    // These are written into the caller's report and stay there afterwards, even if the export
    // fails.
    report.title = e.titel;
    report.author = e.autor;
    report.subject = e.thema;
    // Written aside and moved into place by the renderer, readable by its owner only.
    ReportRenderer renderer(report);
    renderer.prepare();
    QString err;
    if (!renderer.exportPdf(target, &err))
        return fail(err);
    pfad = target;
    return true;
}

} // namespace korv::report
