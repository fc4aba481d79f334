/*
 * Checks how the log file reaches support by e-mail, and when an error report leads to such a
 * mail. The tests write a log line where an attachment is needed, create a MailCapture and then
 * call the function under test. The capture yields the argument list handed to the mail program,
 * or answers with the exit code it was built with, while the scripted dialogs record what the user
 * was shown. Settings, dialogs and log folder belong to the shared fixture and last for a whole
 * test, so the loops reset what a pass has changed.
 */
#include "core/SupportMail.h"
#include "core/Programm.h"
#include "core/tests/rechte_fixture.h"
#include "platform/mail/tests/mail_capture.h"

using namespace korv;
using korv::test::MailCapture;
using korv::ui::DialogButton;

namespace {

class SupportMailTest : public korv::test::RechteTest {
protected:
    // Writes one line so that the log file exists before its name is returned; without it the send
    // stops at the missing file and never reaches the mail program.
    QString LogMitZeile()
    {
        LogZeileSchreiben(QStringLiteral("Programmstart"), false, 0);
        return LogDateiName(QString());
    }
};

// The literals join into one string, so the line ends closing one section and opening the next add
// up: four CR LF pairs lie between two "---" headings.
const char* const KoerperCockpit =
    "------ Meldung an den Korvantis-Support. (Korvantis Log-Datei im Anhang.) ------ Aufruf aus Cockpit ------"
    "\r\n\r\n--- Das habe ich vorher im Programm gemacht:\r\n\r\n"
    "\r\n\r\n--- Folgendes Problem trat dann auf: \r\n\r\n"
    "\r\n\r\n--- Weitere Hinweise, Infos: \r\n\r\n"
    "\r\n\r\n--- Mein Name: \r\n\r\n";

} // namespace

TEST_F(SupportMailTest, LogFileHandedToSupport)
{
    // The company name becomes the end of the subject; its umlaut has to arrive there unchanged.
    Setzen(QStringLiteral("Firma_Name1"), QStringLiteral("Radhaus Müller"));
    const QString datei = LogMitZeile();
    ASSERT_FALSE(datei.isEmpty());

    for (const bool ausCockpit : {true, false}) {
        SCOPED_TRACE(ausCockpit ? "cockpit" : "exception");
        // A new capture for each pass, so the arguments compared below come from this call alone.
        MailCapture capture;
        dialogs.clear();
        LogDateiAnSupportSenden(ausCockpit);
        QString koerper = QString::fromUtf8(KoerperCockpit);
        // The two callers differ in this one phrase; the rest of the body has to be identical.
        if (!ausCockpit)
            koerper.replace(QStringLiteral("Aufruf aus Cockpit"), QStringLiteral("Aufruf aus Exception"));
        // Compared as a whole, so the order counts too: each switch is followed by its value,
        // except --utf8, which has none.
        const QStringList expected{
            QStringLiteral("--utf8"),   QStringLiteral("--subject"), QStringLiteral("Korvantis Log-Datei von Radhaus Müller"),
            QStringLiteral("--body"),   koerper,
            QStringLiteral("--attach"), datei,
            QStringLiteral("--to"),     Programm().SupportEmailAdresse,
        };
        EXPECT_EQ(capture.arguments(), expected);
        EXPECT_TRUE(dialogs.asked().isEmpty());
    }
}

TEST_F(SupportMailTest, MissingLogFileOrFailingMailProgram)
{
    // The capture would fail from the start, but the first call does not get that far. This half
    // has to run before LogMitZeile, because once a line is written the missing file can no longer
    // be shown.
    MailCapture kaputt(korv::mail::ExitActionFailed);
    LogDateiAnSupportSenden(true);
    EXPECT_FALSE(kaputt.called()) << "no log written yet";
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].text.toStdString(), ("Datei existiert nicht: " + LogDateiName(QString())).toStdString());

    // Now the file exists, so the same call gets through and the exit code of the mail program
    // turns into the general error message.
    LogMitZeile();
    dialogs.clear();
    LogDateiAnSupportSenden(true);
    EXPECT_TRUE(kaputt.called());
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].text.toStdString(), "One or more unspecified errors occurred!");
}

TEST_F(SupportMailTest, ErrorReportOffersTheMail)
{
    LogMitZeile();
    const QString frage = QStringLiteral(
        "Leider ist ein Fehler aufgetreten.\r\n\r\nEs wird nun eine E-Mail erstellt, in der die Log-Datei mit der "
        "Fehlermeldung zum Programm-Hersteller gesandt wird.\r\nSie können in dieser E-Mail gern weitere hilfreiche "
        "Informationen verfassen.\r\n\r\nFehlermeldung: Tabelle fehlt");
    struct Case {
        const char* name;
        const char* einstellung; // nullptr: missing
        DialogButton antwort;
        bool gemailt;
    };
    // The second case still expects the question, which proves that "-1" switches the mail on just
    // as "true" does; it is the answer Cancel that keeps the mail from going out.
    const Case cases[] = {
        {"on, OK", "true", DialogButton::Ok, true},
        {"on as -1, Cancel", "-1", DialogButton::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setzen(SchluesselAutoFehlerLogMail, QString::fromUtf8(c.einstellung));
        MailCapture capture;
        dialogs.clear();
        dialogs.answer(c.antwort);
        FehlerBerichten(QStringLiteral("Fenster schließen"), FehlerOrt::Schritt, QStringLiteral("Tabelle fehlt"));
        // Later dialogs are left open here; the assertion only makes sure that index 0 exists.
        ASSERT_GE(dialogs.asked().size(), 1);
        EXPECT_EQ(dialogs.asked()[0].text.toStdString(), frage.toStdString());
        EXPECT_EQ(dialogs.asked()[0].buttons, DialogButton::Ok | DialogButton::Cancel);
        EXPECT_EQ(capture.called(), c.gemailt);
        if (c.gemailt) {
            EXPECT_TRUE(capture.arguments().join(u'\n').contains(QStringLiteral("Aufruf aus Exception ------")));
        }
    }
    // After the name of a step two blanks stand before "Exception:", after the name of a routine
    // only one, as the next test expects.
    EXPECT_TRUE(LogInhalt().contains(QStringLiteral("# Fenster schließen  Exception: \r\nTabelle fehlt")));
}

TEST_F(SupportMailTest, ErrorReportWithoutMail)
{
    // A null pointer stands for a missing setting, which has to act like "false". The cast gives
    // both list elements the same type; a bare nullptr beside the literal would not compile.
    for (const char* einstellung : {"false", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(einstellung ? einstellung : "missing");
        einstellungen.Entfernen(BereichBasis, SchluesselAutoFehlerLogMail);
        if (einstellung)
            Setzen(SchluesselAutoFehlerLogMail, QString::fromUtf8(einstellung));
        MailCapture capture;
        dialogs.clear();
        FehlerBerichten(QStringLiteral("Benutzerrechte_OK"), FehlerOrt::Routine, QStringLiteral("weg"));
        ASSERT_EQ(dialogs.asked().size(), 1);
        EXPECT_EQ(dialogs.asked()[0].kind, ui::DialogKind::Error);
        EXPECT_EQ(dialogs.asked()[0].text.toStdString(), "Leider ist ein Fehler aufgetreten.\r\n\r\nFehlermeldung: weg");
        EXPECT_FALSE(capture.called());
    }
    EXPECT_TRUE(LogInhalt().contains(QStringLiteral("# Benutzerrechte_OK Exception: \r\nweg")));

    dialogs.clear();
    // With true as the last argument no dialog appears, but the text it would have shown still
    // goes to the log.
    FehlerBerichten(QStringLiteral("Liste"), FehlerOrt::Schritt, QStringLiteral("still"), true);
    EXPECT_TRUE(dialogs.asked().isEmpty());
    EXPECT_TRUE(LogInhalt().contains(QStringLiteral("Leider ist ein Fehler aufgetreten.\r\n\r\nFehlermeldung: still")));
}
