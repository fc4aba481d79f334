// The customer mail of orders and quotes on a real database, captured where the mail program
// would take it: greeting by salutation, the stored texts around the gross total, an empty
// recipient for a customer without address, a failed hand-off shown with its text, and the
// follow-up afterwards: only what is configured is asked for and written, nothing configured asks
// nothing, and a booked document keeps its state and history and the user is told so.
#include "database/queries/BelegmailVersand.h"
#include "database/business/Belegzustand.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/queries/BelegAusgabeAbfragen.h"
#include "database/tests/report_fixture.h"
#include "platform/data/Statement.h"
#include "platform/mail/tests/mail_capture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using korv::ui::DialogButton;
using korv::ui::DialogKind;

namespace korv::test {
namespace {

// Runs MailAnKunde against real rows and checks three places where its effects show: the arguments
// caught by MailCapture, the dialogs recorded in dialogs_, and the document head read back with
// MailKopfLesen. Settings, the document and the queued dialog answers have to be in place before
// the call, because MailAnKunde does the hand-off and the follow-up question in one go. The result
// flags are checked separately, since a mail can be handed over without anything being written,
// and the list can need a re-read after a failed hand-off.
class BelegmailTest : public ReportDatenbankTest {
protected:
    // The base set-up has to run first because it provides db_. A fatal failure inside it only
    // returns from that function, so the check stops this one from using a database that may not
    // be there.
    void SetUp() override
    {
        ReportDatenbankTest::SetUp();
        if (HasFatalFailure())
            return;
        // The mail settings refer to these rows by number: "5" as the text before the price, "6"
        // as the text after it. They are stored as RTF, so a test that finds the bare sentence in
        // the mail also shows that the markup was removed.
        db_->exec(QStringList{u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Text\") VALUES (5, '{\\rtf1 Ihr Rad ist fertig.}')"_s,
                              u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Text\") VALUES (6, '{\\rtf1 Bis bald!}')"_s});
    }

    // Stores an order whose whole value is one fixed-price labour line, so its gross total is
    // 1234.50 whatever the hourly rate of 60 says. An empty Verlauf is bound as NULL, which gives
    // the follow-up a history with nothing in it to append to.
    void Auftrag(qint64 ID, const QString& Anrede, const QString& Vorname, const QString& Name, const QString& EMail,
                 const QString& Zustand = u"angelegt"_s, const QString& Verlauf = {})
    {
        data::Statement s(db_->connection(),
                          u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Kunde_Anrede\", \"WSA_Kunde_Vorname\", "
                          u"\"WSA_Kunde_Name\", \"WSA_Kunde_EMail\", \"WSA_Zustand\", \"WSA_TextVerlauf\", "
                          u"\"WSA_Arbeiten_UStProzent\", \"WSA_BasisStundenlohnBrutto\") VALUES (?, ?, ?, ?, ?, ?, ?, 19, 60)"_s);
        // The first element names std::pair because the element type of the list is deduced from
        // it; the braced ones after it merely convert to that type. The numbers are the zero-based
        // positions of the question marks in the statement.
        for (const auto& [i, v] : {std::pair{0, QVariant(ID)}, {1, QVariant(Anrede)}, {2, QVariant(Vorname)},
                                   {3, QVariant(Name)}, {4, QVariant(EMail)}, {5, QVariant(Zustand)},
                                   {6, Verlauf.isEmpty() ? QVariant() : QVariant(Verlauf)}})
            s.setValue(i, v);
        s.execute();
        db_->exec(u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", \"WSAA_Festpreis\") "
                  u"VALUES (%1, 1, 'Inspektion', 1234.5)"_s.arg(ID));
    }
};

// Neither a follow-up state nor a note is set here, so MailAnKunde has to finish without any
// dialog. The third customer has just a first name: it takes the place of the surname, and the
// blank after the missing salutation stays, hence two blanks in the expected greeting.
TEST_F(BelegmailTest, GreetingTextsAndRecipient)
{
    Einstellen({{"Basis_WSA_MailAnKunde_Betreff", u"Ihr Auftrag"_s},
                {"Basis_WSA_MailTextAnKundeVorPreis", u"5"_s},
                {"Basis_WSA_MailTextAnKundeNachPreis", u"6"_s}});
    const struct {
        qint64 ID;
        QString Anrede, Vorname, Name, EMail;
        const char* Gruss;
    } Faelle[] = {
        {1, u"Frau"_s, u"Eva"_s, u"Meier"_s, u"eva@example.org"_s, "Sehr geehrte Frau Meier, "},
        {2, u"Familie"_s, QString(), u"Meier"_s, u"meier@example.org"_s, "Sehr geehrter Familie Meier, "},
        {3, QString(), u"Anna"_s, QString(), QString(), "Sehr geehrter  Anna, "}, // no address
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.ID);
        Auftrag(f.ID, f.Anrede, f.Vorname, f.Name, f.EMail);
        // Created anew in each round and before the send, so that the arguments read below belong
        // to this customer.
        MailCapture Mail;
        const TMailErgebnis e = MailAnKunde(TBelegArt::Auftrag, f.ID);
        EXPECT_TRUE(e.Uebergeben);
        EXPECT_FALSE(e.ListeNeuLesen); // neither state nor note configured: no question, no re-read
        const QStringList Args = Mail.arguments();
        EXPECT_EQ(MailOption(Args, u"--subject"_s), u"Ihr Auftrag"_s);
        // Compared as a whole, so the line breaks between the parts count too. The total has a
        // decimal comma and no thousands separator: 1234.5 becomes 1234,50.
        EXPECT_EQ(MailOption(Args, u"--body"_s),
                  QString::fromUtf8(f.Gruss)
                      + u"\r\n\r\nIhr Rad ist fertig.\r\nDer Gesamt-Bruttopreis beträgt: 1234,50 €\r\n\r\n\r\nBis bald!"_s);
        // For the customer without address this compares empty with empty, which a present but
        // blank option would pass as well; the next check therefore asks whether the option is
        // there at all.
        EXPECT_EQ(MailOption(Args, u"--to"_s), f.EMail);
        EXPECT_EQ(Args.contains(u"--to"_s), !f.EMail.isEmpty()); // the mail program opens without recipient
        EXPECT_TRUE(Args.filter(QRegularExpression(u"^--attach"_s)).isEmpty());
    }
    EXPECT_TRUE(dialogs_.asked().isEmpty());
}

// Both name fields are empty, unlike the customer above with a first name alone. A usable address
// does not help: the request for a name comes instead of the hand-off.
TEST_F(BelegmailTest, WithoutNameNoMail)
{
    Auftrag(1, u"Herr"_s, QString(), QString(), u"a@example.org"_s);
    MailCapture Mail;
    EXPECT_FALSE(MailAnKunde(TBelegArt::Auftrag, 1).Uebergeben);
    EXPECT_FALSE(Mail.called());
    ASSERT_EQ(dialogs_.asked().size(), 1);
    EXPECT_EQ(dialogs_.asked()[0].text, u"Bitte geben Sie einen Wert für \"Kunden-Name\" ein."_s);
}

// Each round stores its own order, so a history written in one cannot leak into the next. The
// expected question lists just the configured parts, and a No leaves state and history as they
// were.
TEST_F(BelegmailTest, FollowUpWritesOnlyWhatIsConfigured)
{
    const struct {
        const char* Name;
        QString Zustand, Notiz, VerlaufVorher;
        DialogButton Antwort;
        // Null where the wording is not compared; the dialog's count and kind are still checked.
        const char* Frage;
        QString ZustandNachher;
        const char* VerlaufNachher; // a regular expression
    } Faelle[] = {
        {"nur Notiz", QString(), u"Mail gesendet"_s, QString(), DialogButton::Yes,
         "Soll nun der Datensatz \r\n- die Sendenotiz \"Mail gesendet\" (+ Datum/Zeit) \r\nerhalten?", u"angelegt"_s,
         R"(^Mail gesendet \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)"},
        {"Notiz an Verlauf", QString(), u"Mail gesendet"_s, u"alt"_s, DialogButton::Yes, nullptr, u"angelegt"_s,
         R"(^alt\r\nMail gesendet \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)"},
        {"Zustand und Notiz", u"Angebot versandt"_s, u"Mail"_s, QString(), DialogButton::Yes,
         "Soll nun der Datensatz \r\n- den neuen Zustand \"Angebot versandt\" \r\n- die Sendenotiz \"Mail\" (+ Datum/Zeit) "
         "\r\nerhalten?",
         u"Angebot versandt"_s, R"(^Mail \d)"},
        {"Nein", u"Angebot versandt"_s, u"Mail"_s, u"alt"_s, DialogButton::No, nullptr, u"angelegt"_s, "^alt$"},
    };
    qint64 ID = 0;
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // Both keys are set in every round because the settings outlive it. An empty value counts
        // as not configured: the first case has no state, and its question mentions the note
        // alone.
        Einstellen({{"Basis_WSA_MailAnKunde_ZustandNachSenden", f.Zustand}, {"Basis_WSA_MailAnKundeSendeNotiz", f.Notiz}});
        Auftrag(++ID, u"Herr"_s, u"Hans"_s, u"Meier"_s, u"h@example.org"_s, u"angelegt"_s, f.VerlaufVorher);
        // Drops the dialogs of the round before, otherwise the count of one below would fail from
        // the second case on. The answer is queued before the send because the question comes up
        // inside MailAnKunde.
        dialogs_.clear();
        dialogs_.answer(f.Antwort);
        MailCapture Mail;
        const TMailErgebnis e = MailAnKunde(TBelegArt::Auftrag, ID);
        // The re-read follows from the question having been asked, so it is expected after a No as
        // well; Geschrieben tells the two answers apart.
        EXPECT_TRUE(e.ListeNeuLesen);
        EXPECT_EQ(e.Geschrieben, f.Antwort == DialogButton::Yes);
        ASSERT_EQ(dialogs_.asked().size(), 1);
        EXPECT_EQ(dialogs_.asked()[0].kind, DialogKind::Confirmation);
        if (f.Frage) {
            EXPECT_EQ(dialogs_.asked()[0].text, QString::fromUtf8(f.Frage));
        }
        const TMailKopf k = MailKopfLesen(TBelegArt::Auftrag, ID);
        EXPECT_EQ(k.Zustand, f.ZustandNachher);
        // A pattern is needed because the note carries the current date and time. In the raw
        // strings the \r\n is resolved by the regular expression, and it requires the note on a
        // new line after the old history.
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(f.VerlaufNachher)).match(k.Verlauf).hasMatch())
            << k.Verlauf.toStdString();
    }
}

// The order of the two dialogs matters: first the error, then the question about the follow-up.
// The user can still record the mail although the hand-off reported a failure.
TEST_F(BelegmailTest, AFailedHandOffIsShownAndTheFollowUpStillAsked)
{
    Einstellen({{"Basis_WSA_MailAnKundeSendeNotiz", u"Mail"_s}});
    Auftrag(1, u"Herr"_s, u"Hans"_s, u"Meier"_s, u"h@example.org"_s);
    dialogs_.answer(DialogButton::No);
    MailCapture Mail(4); // the mail program reports a failure
    const TMailErgebnis e = MailAnKunde(TBelegArt::Auftrag, 1);
    EXPECT_FALSE(e.Uebergeben);
    EXPECT_TRUE(e.ListeNeuLesen);
    ASSERT_EQ(dialogs_.asked().size(), 2);
    EXPECT_EQ(dialogs_.asked()[0].kind, DialogKind::Error);
    EXPECT_EQ(dialogs_.asked()[0].text, u"One or more unspecified errors occurred!"_s);
    EXPECT_EQ(dialogs_.asked()[1].kind, DialogKind::Confirmation);
    // Holds for a NULL history too, as Qt treats a null and an empty string as equal.
    EXPECT_EQ(MailKopfLesen(TBelegArt::Auftrag, 1).Verlauf, QString());
}

// The state is stored with blanks around it and in lower case, so the document must be recognised
// as booked despite them. Reading it back with the same blanks shows that the row was not
// rewritten. The mail itself still goes out.
TEST_F(BelegmailTest, BookedDocumentKeepsStateAndHistory)
{
    Einstellen({{"Basis_WSA_MailAnKunde_ZustandNachSenden", u"versandt"_s},
                {"Basis_WSA_MailAnKundeSendeNotiz", u"Mail"_s}});
    Auftrag(1, u"Herr"_s, u"Hans"_s, u"Meier"_s, u"h@example.org"_s, u" gebucht "_s, u"alt"_s);
    dialogs_.answer(DialogButton::Yes); // must not be taken: nothing is asked
    MailCapture Mail;
    const TMailErgebnis e = MailAnKunde(TBelegArt::Auftrag, 1);
    EXPECT_TRUE(e.Uebergeben);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_TRUE(Mail.called());
    ASSERT_EQ(dialogs_.asked().size(), 1);
    EXPECT_EQ(dialogs_.asked()[0].kind, DialogKind::Information);
    EXPECT_EQ(dialogs_.asked()[0].text, MeldungGebuchterVorgang);
    // The queued Yes is still waiting, so no question took it. Had one been asked, that Yes would
    // have let the follow-up change the booked row.
    EXPECT_EQ(dialogs_.pending(), 1);
    const TMailKopf k = MailKopfLesen(TBelegArt::Auftrag, 1);
    EXPECT_EQ(k.Zustand, u" gebucht "_s);
    EXPECT_EQ(k.Verlauf, u"alt"_s);
}

// The order's subject is set to a wrong text on purpose: a quote that read the order's keys would
// show it. With a state but no note configured, the Yes changes the state and leaves the history
// empty.
TEST_F(BelegmailTest, QuoteUsesItsOwnSettingsAndTotal)
{
    Einstellen({{"Basis_Angebot_MailAnKunde_Betreff", u"Ihr Angebot"_s},
                {"Basis_Angebot_MailAnKunde_ZustandNachSenden", u"versandt"_s},
                {"Basis_WSA_MailAnKunde_Betreff", u"falsch"_s}});
    // The quote has no labour lines, so its total is the material alone: 2 x 24.95 gives the 49,90
    // expected in the mail.
    db_->exec(QStringList{
        u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_Kunde_Anrede\", \"ANG_Kunde_Name\", \"ANG_Kunde_EMail\", \"ANG_Zustand\", "
        u"\"ANG_Arbeiten_UStProzent\") VALUES (3, 'Frau', 'Kunz', 'k@example.org', 'angelegt', 19)"_s,
        u"INSERT INTO ANGEBOTMATERIAL (\"ANGM_AuftragID\", \"ANGM_Zeile\", \"ANGM_Menge\", \"ANGM_Brutto_1Einheit\", "
        u"\"ANGM_USt_USt_ProzentZahl\") VALUES (3, 1, 2, 24.95, 19)"_s});
    dialogs_.answer(DialogButton::Yes);
    MailCapture Mail;
    EXPECT_TRUE(MailAnKunde(TBelegArt::Angebot, 3).Geschrieben);
    const QStringList Args = Mail.arguments();
    EXPECT_EQ(MailOption(Args, u"--subject"_s), u"Ihr Angebot"_s);
    EXPECT_TRUE(MailOption(Args, u"--body"_s).contains(u"Der Gesamt-Bruttopreis beträgt: 49,90 €"_s));
    EXPECT_TRUE(MailOption(Args, u"--body"_s).startsWith(u"Sehr geehrte Frau Kunz, "_s));
    EXPECT_EQ(MailKopfLesen(TBelegArt::Angebot, 3).Zustand, u"versandt"_s);
    EXPECT_EQ(MailKopfLesen(TBelegArt::Angebot, 3).Verlauf, QString());
}

} // namespace
} // namespace korv::test
