// "Mail an Kunden" of the order and the quote window from their menus, as the mail program
// receives it (captured through the mail command): the shown document's greeting, texts and
// total, the follow-up answered in the window and shown after the list is read again, a booked
// document left as it is, and the refusals.
#include "documents/tests/belegliste_fixture.h"

#include "database/business/Belegzustand.h"
#include "platform/mail/tests/mail_capture.h"
#include "tests/support/EditKnoepfe.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <optional>

namespace korv::test {
namespace {

class BelegMailFenster : public BelegListeTest {
protected:
    void SetUp() override
    {
        BelegListeTest::SetUp();
        db().exec(QStringList{u"DELETE FROM TEXTE"_s,
                              uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Text") VALUES (5, '{\rtf1 Ihr Rad ist fertig.}'))"_s,
                              uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Text") VALUES (6, '{\rtf1 Bis bald!}'))"_s});
        // The stored texts are chosen by their numbers.
        for (const auto& [Key, ID] : {std::pair{u"Basis_WSA_MailTextAnKundeVorPreis"_s, 5},
                                      std::pair{u"Basis_WSA_MailTextAnKundeNachPreis"_s, 6}})
            ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, ID, Tdatentyp::i, false));
        Einstellen({{u"Basis_WSA_Zustand"_s, u"angelegt\r\nKunde informiert\r\nGEBUCHT"_s},
                    {u"Basis_WSA_MailAnKunde_Betreff"_s, u"Ihr Auftrag"_s}});
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM TEXTE"_s);
        BelegListeTest::TearDown();
    }
    // An order of 1234,50 (one fixed-price labour line) for that customer.
    static void KundenAuftrag(int ID, const QString& Anrede, const QString& Vorname, const QString& Name,
                              const QString& EMail, const QString& Zustand = u"angelegt"_s)
    {
        Auftrag(ID, Name, 60, Zustand);
        AuftragSetzen(ID, {{u"WSA_Kunde_Anrede"_s, u"'%1'"_s.arg(Anrede)},
                           {u"WSA_Kunde_Vorname"_s, u"'%1'"_s.arg(Vorname)},
                           {u"WSA_Kunde_EMail"_s, u"'%1'"_s.arg(EMail)}});
        Arbeit(ID, 1, u"Inspektion"_s, 0, u"NULL"_s, u"1234.5"_s);
    }
    static QString Verlauf(QWidget* f) { return MehrzeiligerText(f, u"M_Info_Verlauf"_s); }
};

// The clicked order is mailed: its greeting by salutation, the stored texts around its gross
// total, its address or none; with nothing configured for afterwards nothing is asked.
TEST_F(BelegMailFenster, GrussTexteUndEmpfaengerDesGezeigtenAuftrags)
{
    const struct {
        int ID;
        QString Anrede, Vorname, Name, EMail;
        QString Gruss;
    } Faelle[] = {{1, u"Frau"_s, u"Eva"_s, u"Meier"_s, u"eva@example.org"_s, u"Sehr geehrte Frau Meier, "_s},
                  {2, u"Familie"_s, QString(), u"Kunz"_s, u"kunz@example.org"_s, u"Sehr geehrter Familie Kunz, "_s},
                  {3, QString(), u"Anna"_s, QString(), QString(), u"Sehr geehrter  Anna, "_s}};
    for (const auto& c : Faelle)
        KundenAuftrag(c.ID, c.Anrede, c.Vorname, c.Name, c.EMail);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID);
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, QString::number(c.ID));
        MailCapture Mail;
        MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
        ASSERT_TRUE(Mail.called());
        const QStringList a = Mail.arguments();
        EXPECT_EQ(MailOption(a, u"--to"_s), c.EMail);
        EXPECT_EQ(a.contains(u"--to"_s), !c.EMail.isEmpty());
        EXPECT_EQ(MailOption(a, u"--subject"_s), u"Ihr Auftrag"_s);
        const QString Text = MailOption(a, u"--body"_s);
        EXPECT_EQ(Text, c.Gruss + u"\r\n\r\nIhr Rad ist fertig.\r\nDer Gesamt-Bruttopreis beträgt: 1234,50 €\r\n\r\n\r\nBis bald!"_s)
            << Text.toStdString();
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_Zustand" FROM AUFTRAG)"_s), QStringList(3, u"angelegt"_s));
}

// A customer's order mailed and "Ja" answered: its new state and the time-stamped note are stored
// and shown, the list read again with the order current; with only a note configured the quote
// keeps its state.
TEST_F(BelegMailFenster, NachfrageMitJaSpeichertZustandUndNotiz)
{
    Einstellen({{u"Basis_WSA_MailAnKunde_ZustandNachSenden"_s, u"Kunde informiert"_s},
                {u"Basis_WSA_MailAnKundeSendeNotiz"_s, u"Mail gesendet"_s},
                {u"Basis_Angebot_MailAnKundeSendeNotiz"_s, u"Angebot gemailt"_s}});
    KundenAuftrag(1, u"Herr"_s, u"Hans"_s, u"Berger"_s, u"hb@example.org"_s);
    KundenAuftrag(2, u"Frau"_s, u"Eva"_s, u"Meier"_s, u"eva@example.org"_s);
    AuftragSetzen(2, {{u"WSA_TextVerlauf"_s, u"'angenommen'"_s}});
    Angebot(11, u"angelegt"_s, u"NULL"_s);
    db().exec(uR"(UPDATE ANGEBOT SET "ANG_Kunde_Anrede" = 'Frau', "ANG_Kunde_EMail" = 'k@example.org' WHERE "ANG_ID" = 11)"_s);

    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"2"_s);
    MailCapture Mail;
    dialoge->answer(ui::DialogButton::Yes);
    MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
    ASSERT_TRUE(Mail.called());
    EXPECT_EQ(Meldungen(), QStringList{u"Soll nun der Datensatz \r\n- den neuen Zustand \"Kunde informiert\" \r\n- die "
                                       u"Sendenotiz \"Mail gesendet\" (+ Datum/Zeit) \r\nerhalten?"_s});
    const QRegularExpression Notiz(uR"(^angenommen\r?\nMail gesendet \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)"_s);
    const QStringList Gespeichert = Zeilen(uR"(SELECT "WSA_Zustand", "WSA_TextVerlauf" FROM AUFTRAG WHERE "WSA_ID" = 2)"_s);
    ASSERT_EQ(Gespeichert.size(), 1);
    EXPECT_TRUE(Gespeichert.first().startsWith(u"Kunde informiert|angenommen"_s)) << Gespeichert.first().toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_Zustand" FROM AUFTRAG WHERE "WSA_ID" = 1)"_s), QStringList{u"angelegt"_s});
    // The window shows what was written, on the mailed order.
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 2}));
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Meier"_s);
    EXPECT_EQ(f->ui.Cob_Zustand->currentText(), u"Kunde informiert"_s);
    EXPECT_TRUE(Notiz.match(Verlauf(f)).hasMatch()) << Verlauf(f).toStdString();
    EXPECT_TRUE(f->ui.DBG_Auftrag->hasFocus());

    dialoge->clear();
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    MenueKlicken(a, u"AufträgeohneZustaendigen"_s);
    ASSERT_EQ(Liste(a), QList<qint64>{11});
    MailCapture AngebotsMail;
    dialoge->answer(ui::DialogButton::Yes);
    MenueKlicken(a, u"MailanKundenAktuellesAngebot"_s);
    ASSERT_TRUE(AngebotsMail.called());
    EXPECT_EQ(MailOption(AngebotsMail.arguments(), u"--to"_s), u"k@example.org"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Soll nun der Datensatz \r\n- die Sendenotiz \"Angebot gemailt\" (+ Datum/Zeit) \r\nerhalten?"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT "ANG_Zustand" FROM ANGEBOT)"_s), QStringList{u"angelegt"_s});
    EXPECT_TRUE(Verlauf(a).startsWith(u"Angebot gemailt "_s)) << Verlauf(a).toStdString();
}

// The follow-up settings one by one: with only a note the question names the note alone, "Ja"
// appends it with its moment and keeps the state, "Nein" keeps both; either way the list is read
// again and shows the stored row. With neither setting nothing is asked, nothing written and the
// list not read again (a first name changed meanwhile is not shown yet).
TEST_F(BelegMailFenster, NurNotizOderNichtsEingestellt)
{
    const QString NurNotiz = u"Soll nun der Datensatz \r\n- die Sendenotiz \"Mail gesendet\" (+ Datum/Zeit) \r\nerhalten?"_s;
    const struct {
        const char* Name;
        QString Notiz;
        std::optional<ui::DialogButton> Antwort; // none: nothing may be asked
        const char* Verlauf;                     // stored and shown afterwards
        bool NeuGelesen;
    } Faelle[] = {
        {"Nur Notiz, Ja", u"Mail gesendet"_s, ui::DialogButton::Yes,
         R"(^angenommen\r?\nMail gesendet \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)", true},
        {"Nur Notiz, Nein", u"Mail gesendet"_s, ui::DialogButton::No, "^angenommen$", true},
        {"Nichts eingestellt", QString(), std::nullopt, "^angenommen$", false},
    };
    for (int ID = 1; ID <= 3; ++ID) {
        KundenAuftrag(ID, u"Frau"_s, u"Eva"_s, u"Meier"_s, u"eva@example.org"_s);
        AuftragSetzen(ID, {{u"WSA_TextVerlauf"_s, u"'angenommen'"_s}});
    }
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    int ID = 0;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        ++ID;
        Einstellen({{u"Basis_WSA_MailAnKunde_ZustandNachSenden"_s, QString()}, {u"Basis_WSA_MailAnKundeSendeNotiz"_s, c.Notiz}});
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, QString::number(ID));
        ASSERT_EQ(f->ui.E_KontaktVorname->text(), u"Eva"_s);
        // Another workstation corrects the first name meanwhile.
        AuftragSetzen(ID, {{u"WSA_Kunde_Vorname"_s, u"'Eve'"_s}});
        dialoge->clear();
        if (c.Antwort)
            dialoge->answer(*c.Antwort);
        MailCapture Mail;
        MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
        ASSERT_TRUE(Mail.called());
        EXPECT_EQ(Meldungen(), c.Antwort ? QStringList{NurNotiz} : QStringList());
        const QRegularExpression Verlauf_(QString::fromUtf8(c.Verlauf));
        const QStringList Gespeichert =
            Zeilen(uR"(SELECT "WSA_Zustand", "WSA_TextVerlauf" FROM AUFTRAG WHERE "WSA_ID" = %1)"_s.arg(ID));
        ASSERT_EQ(Gespeichert.size(), 1);
        EXPECT_EQ(Gespeichert.first().section(u'|', 0, 0), u"angelegt"_s);
        EXPECT_TRUE(Verlauf_.match(Gespeichert.first().section(u'|', 1)).hasMatch()) << Gespeichert.first().toStdString();
        // The window on the mailed order, read again or not.
        EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Meier"_s);
        EXPECT_EQ(f->ui.E_KontaktVorname->text(), c.NeuGelesen ? u"Eve"_s : u"Eva"_s);
        EXPECT_EQ(f->ui.Cob_Zustand->currentText(), u"angelegt"_s);
        EXPECT_TRUE(Verlauf_.match(Verlauf(f)).hasMatch()) << Verlauf(f).toStdString();
    }
}

// State and note go into the row together or not at all: a history already near its 300
// characters, or a state longer than its field, is refused by the database, the user is told that
// nothing was stored, and neither the state nor the history changed.
TEST_F(BelegMailFenster, AbgelehntesNachtragenAendertNichts)
{
    const struct {
        const char* Name;
        QString Zustand;
        QString Verlauf;
    } Faelle[] = {
        {"Verlauf voll", u"Kunde informiert"_s, QString(290, u'v')},
        {"Zustand zu lang", QString(60, u'z'), u"angenommen"_s},
    };
    int ID = 0;
    for (const auto& c : Faelle) {
        ++ID;
        KundenAuftrag(ID, u"Frau"_s, u"Eva"_s, u"Meier"_s, u"eva@example.org"_s);
        AuftragSetzen(ID, {{u"WSA_TextVerlauf"_s, u"'%1'"_s.arg(c.Verlauf)}});
    }
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    ID = 0;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        ++ID;
        Einstellen({{u"Basis_WSA_MailAnKunde_ZustandNachSenden"_s, c.Zustand},
                    {u"Basis_WSA_MailAnKundeSendeNotiz"_s, u"Mail gesendet"_s}});
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, QString::number(ID));
        dialoge->clear();
        dialoge->answer(ui::DialogButton::Yes);
        MailCapture Mail;
        MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
        ASSERT_TRUE(Mail.called());
        const QStringList m = Meldungen();
        ASSERT_EQ(m.size(), 2) << m.join(u'\n').toStdString();
        EXPECT_TRUE(m[0].startsWith(u"Soll nun der Datensatz"_s));
        EXPECT_TRUE(m[1].contains(u"Es wurde nichts gespeichert."_s)) << m[1].toStdString();
        EXPECT_EQ(Zeilen(uR"(SELECT "WSA_Zustand", "WSA_TextVerlauf" FROM AUFTRAG WHERE "WSA_ID" = %1)"_s.arg(ID)),
                  QStringList{u"angelegt|"_s + c.Verlauf});
    }
}

// A booked order is mailed, but its state and history stay: the user is told instead of asked.
TEST_F(BelegMailFenster, GebuchterAuftragBleibtUnveraendert)
{
    Einstellen({{u"Basis_WSA_MailAnKunde_ZustandNachSenden"_s, u"Kunde informiert"_s},
                {u"Basis_WSA_MailAnKundeSendeNotiz"_s, u"Mail gesendet"_s}});
    KundenAuftrag(1, u"Herr"_s, u"Hans"_s, u"Berger"_s, u"hb@example.org"_s, u"GEBUCHT"_s);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::AuftragAnzeigen(u"1"_s));
    ASSERT_NE(f, nullptr);
    MailCapture Mail;
    MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
    EXPECT_TRUE(Mail.called());
    EXPECT_EQ(Meldungen(), QStringList{MeldungGebuchterVorgang});
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_Zustand", "WSA_TextVerlauf" FROM AUFTRAG)"_s), QStringList{u"GEBUCHT|NULL"_s});
}

// No mail while a new order is being entered or when no order is shown.
TEST_F(BelegMailFenster, VerweigertOhneGespeichertenAuftrag)
{
    KundenAuftrag(1, u"Herr"_s, u"Hans"_s, u"Berger"_s, u"hb@example.org"_s);
    AuftragSetzen(1, {{u"WSA_MitarbeiterZustaendig"_s, u"'Rolf'"_s}});
    TF_Auftrag* f = Gezeigt(TF_Auftrag::AuftragAnzeigen(u"1"_s));
    ASSERT_NE(f, nullptr);
    MailCapture Mail;
    Klicken(f->ui.Bneu);
    MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
    Klicken(f->ui.Babbrechen);
    MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
    ASSERT_TRUE(Liste(f).isEmpty());
    MenueKlicken(f, u"MailanKundenAktuellerAuftrag1"_s);
    EXPECT_FALSE(Mail.called());
    EXPECT_EQ(Meldungen(), (QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s,
                                        u"Es werden keine Datensätze angezeigt."_s}));
}

} // namespace
} // namespace korv::test
