// Today's log file in the desktop's viewer or in the developer information window.
#include "shell/LogAnsicht.h"
#include "controls/FensterRegister.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "platform/os/Shell.h"
#include "platform/ui/DialogService.h"
#include "shell/EntwicklerInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace korv {

// Gets the log file's path, reports a missing file and stops there, and otherwise hands the file
// to the desktop. Only when the desktop does not take it is the file read here and shown as UTF-8
// text in the TF_info window, scrolled to its end.
void LogDateiZeigen()
{
    const QString datei = LogDateiName(QString());
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        ui::DialogService::information(QStringLiteral("Datei existiert nicht: ") + datei);
        return;
    }
    if (os::openFileOrUrl(datei))
        return;
    LogZeileSchreiben(QStringLiteral("Log-Datei nicht an den Desktop übergeben, eigenes Fenster: ") + datei, true, 1);
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::DialogService::error(MeldungMitWerten(QStringLiteral("Die Datei  @@  konnte nicht geöffnet werden."), datei)
                                 + QStringLiteral("\r\n") + f.errorString());
        return;
    }
    // The path serves as the title. Neither size of -1 is above 100, so none is taken from here.
    TF_info::Fensterzeigen(QString::fromUtf8(f.readAll()), datei, -1, -1, nullptr);
    // The newest lines are at the end.
    if (TF_info* f = FensterRegister::Offen<TF_info>())
        f->Minfo->verticalScrollBar()->setValue(f->Minfo->verticalScrollBar()->maximum());
}

} // namespace korv
