/*
 * Reports caught exceptions to the log and the user, and can hand the log file to the mail program
 * with a prepared text. The exception overload first looks for a damaged database, which gets its
 * own message and ends the report there; other errors become plain text for the text overload.
 * That one logs, then reads the setting that decides between the mail offer, an error box and a
 * mere log entry. Failed fetches of a list model join the same path through the event loop. The
 * damage check keeps a timer across calls, shared by its direct callers and the error report.
 */
#include "core/SupportMail.h"
#include "core/Programm.h"

#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/MapiMail.h"
#include "core/ShellDienste.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/DbError.h"
#include "platform/dialog/DialogService.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace korv {

namespace {

// A missing setting counts as off. After trimming, "-1", "1" and "true" in any case are on; other
// text, such as "0", is off.
bool EinstellungWahr(const QString& schluessel)
{
    const std::optional<QString> wert = EinstellungsZugriff::Instanz().Lesen(BereichBasis, schluessel);
    if (!wert)
        return false;
    const QString t = wert->trimmed();
    return t == QLatin1String("-1") || t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString FirmenName1()
{
    return EinstellungsZugriff::Instanz().Lesen(BereichBasis, QStringLiteral("Firma_Name1")).value_or(QString());
}

} // namespace

QString SupportMailText(bool ausCockpit)
{
    const QString absatz = QStringLiteral("\r\n\r\n");
    QString text = QStringLiteral("------ Meldung an den Korvantis-Support. (Korvantis Log-Datei im Anhang.) ------ ");
    text += ausCockpit ? QStringLiteral("Aufruf aus Cockpit ------") : QStringLiteral("Aufruf aus Exception ------");
    // Each heading has a blank line before and after it, so the user finds room to write between
    // one heading and the next.
    for (const char* ueberschrift : {"--- Das habe ich vorher im Programm gemacht:", "--- Folgendes Problem trat dann auf: ",
                                     "--- Weitere Hinweise, Infos: ", "--- Mein Name: "})
        text += absatz + QString::fromUtf8(ueberschrift) + absatz;
    return text;
}

void LogDateiAnSupportSenden(bool ausCockpit)
{
    const QString datei = LogDateiName(QString());
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        ui::DialogService::information(QStringLiteral("Datei existiert nicht: ") + datei);
        return;
    }
    QString firma;
    try {
        firma = FirmenName1();
    } catch (const std::exception&) {
        // The subject goes without the shop's name rather than the mail not at all.
    }
    const QStringList beschreibung{
        QStringLiteral("to1=") + Programm().SupportEmailAdresse,
        QStringLiteral("subject=Korvantis Log-Datei von ") + firma,
        QStringLiteral("body=") + SupportMailText(ausCockpit),
        QStringLiteral("attachment0=") + QFileInfo(datei).absoluteFilePath(),
    };
    // The outcome arrives as a code; a box appears only if the lookup fills in a text for it.
    const int code = MailPerMapiSenden(Shell().Rahmen(), beschreibung);
    QString fehler;
    MapiFehlertext(code, fehler);
    if (!fehler.isEmpty())
        ui::DialogService::information(fehler);
}

namespace {

QString Trenner(FehlerOrt art)
{
    return art == FehlerOrt::Routine ? QStringLiteral(" Exception: \r\n") : QStringLiteral("  Exception: \r\n");
}

bool SchadenMelden(const QString& ort, FehlerOrt art, const std::exception& e)
{
    // The pointer form of the cast gives null for another exception type instead of throwing, so
    // such errors fall through to the caller.
    const auto* db = dynamic_cast<const data::DbError*>(&e);
    if (!db || !db->damaged())
        return false;
    // Logged before the one-minute check, so repeats kept off the screen still reach the log.
    LogFehlerSchreiben(ort + Trenner(art) + db->message(), true);
    static QElapsedTimer zuletzt;
    // The timer is invalid until the first message was shown, so that one is never held back. A
    // repeat does not restart it: with errors at 10, 50 and 70 seconds after closing, the third
    // opens the box again.
    if (zuletzt.isValid() && zuletzt.elapsed() < 60000) {
        StatusbarTextSetzen(QStringLiteral("Datenbankfehler: die Datenbank ist möglicherweise beschädigt."), 3);
        return true;
    }
    ui::DialogService::error(db->message());
    // Counted from the moment the user closed the message.
    zuletzt.start();
    return true;
}

} // namespace

bool DatenbankSchadenMelden(const QString& ort, const std::exception& e)
{
    return SchadenMelden(ort, FehlerOrt::Routine, e);
}

void NachladefehlerBerichten(data::DatasetModel* Modell, QObject* Kontext, std::function<QString()> Ort)
{
    // Kontext ends both the connection and a pending queued call when it is destroyed. The error
    // is captured by value because the signal's reference need not last until the queued call
    // runs.
    QObject::connect(Modell, &data::DatasetModel::fetchFailed, Kontext, [Kontext, Ort](const data::DbError& Fehler) {
        QMetaObject::invokeMethod(
            Kontext, [Ort, Fehler] { FehlerBerichten(Ort(), FehlerOrt::Routine, Fehler); }, Qt::QueuedConnection);
    });
}

void FehlerBerichten(const QString& ort, FehlerOrt art, const std::exception& e, bool nurLogWennAus)
{
    // True means the damage was already reported, so nurLogWennAus has no effect on such errors.
    if (!SchadenMelden(ort, art, e))
        FehlerBerichten(ort, art, data::errorMessage(e), nurLogWennAus);
}

void FehlerBerichten(const QString& ort, FehlerOrt art, const QString& meldung, bool nurLogWennAus)
{
    // Written before the mail offer, so the log file attached further down already holds this
    // error.
    LogFehlerSchreiben(ort + Trenner(art) + meldung, true);

    bool mailAnbieten = false;
    try {
        mailAnbieten = EinstellungWahr(SchluesselAutoFehlerLogMail);
    } catch (const std::exception&) {
        // Settings out of reach: the error is still shown below.
    }
    // With the setting on, nurLogWennAus is not consulted. Cancel ends the report without another
    // box, since the question already showed the message.
    if (mailAnbieten) {
        const QString text = QStringLiteral(
            "Leider ist ein Fehler aufgetreten.\r\n\r\nEs wird nun eine E-Mail erstellt, in der die Log-Datei mit der "
            "Fehlermeldung zum Programm-Hersteller gesandt wird.\r\nSie können in dieser E-Mail gern weitere "
            "hilfreiche Informationen verfassen.\r\n\r\nFehlermeldung: ") + meldung;
        if (ui::DialogService::ask(text, ui::DialogButton::Ok | ui::DialogButton::Cancel, ui::DialogKind::Error)
            == ui::DialogButton::Ok)
            LogDateiAnSupportSenden(false);
        return;
    }
    const QString text = QStringLiteral("Leider ist ein Fehler aufgetreten.\r\n\r\nFehlermeldung: ") + meldung;
    if (nurLogWennAus)
        LogFehlerSchreiben(text, true);
    else
        ui::DialogService::error(text);
}

} // namespace korv
