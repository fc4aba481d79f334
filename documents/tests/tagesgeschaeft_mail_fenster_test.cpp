// The mails of the daily-business window from its menu, as the mail program receives them
// (captured through the mail command): the order of the shown cases to their one supplier, the
// refusal over two suppliers, and the follow-up that moves the mailed cases on but leaves a
// booked one as it is.
#include "documents/tests/tagesgeschaeft_fixture.h"

#include "core/Programm.h"
#include "platform/mail/tests/mail_capture.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Sends mails from the window's menu and reads them back from the arguments the mail command
// received. SetUp lays down two suppliers, the text blocks, the mail settings and six cases under
// two origins; each test then narrows the list to one origin, because the menu entries work on the
// cases shown. After the mail, the tests compare the stored states and the messages, so that both
// what was sent and what it changed are covered. The capture has to exist before the menu entry is
// triggered.
class TagesgeschaeftMailFenster : public TagesgeschaeftFensterTest {
protected:
    void SetUp() override
    {
        TagesgeschaeftFensterTest::SetUp();
        // The company data belong to the whole program, so they are kept here and put back in
        // TearDown; otherwise the changed name would reach later tests.
        firma_ = Programm().FirmenDaten;
        Programm().FirmenDaten.Firma_Name1 = u"Radhaus Adler"_s;
        db().exec(QStringList{u"DELETE FROM LIEFERANT"_s, u"DELETE FROM KONTAKTE"_s, u"DELETE FROM TEXTE"_s,
                              uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Text") VALUES (1, 'Mail', 'vor', '{\rtf1\ansi Bitte liefern Sie:\par}'))"_s,
                              uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Text") VALUES (2, 'Mail', 'nach', '{\rtf1\ansi Mit Gruss\par}'))"_s,
                              uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_EMail") VALUES (11, 'Radgross GmbH', 'bestellung@radgross.example'))"_s,
                              uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (12, 'Speiche AG'))"_s,
                              uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname", "LFT_KundenNr") VALUES (11, 'Radgross', 'K-4711'))"_s,
                              uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (12, 'Speiche'))"_s});
        // The order mail takes cases of this type and state, and moves them to "Bestellt" with the
        // note afterwards. The values 1 and 2 are the TXT_ID of the text blocks before and after
        // the articles. No follow-up state is set for the customer mail.
        Einstellen({{u"Basis_TG_MailBestellungTyp"_s, u"Bestellung"_s},
                    {u"Basis_TG_MailBestellungZustand"_s, u"bestellen"_s},
                    {u"Basis_TG_MailBestellungZustandNachSenden"_s, u"Bestellt"_s},
                    {u"Basis_TG_MailBestellungSendeNotiz"_s, u"Bestellung gemailt"_s},
                    {u"Basis_TG_MailBestellungBetreff"_s, u"Bestellung"_s},
                    {u"Basis_TG_MailTextBest_VorArtikeln"_s, u"1"_s},
                    {u"Basis_TG_MailTextBest_NachArtikeln"_s, u"2"_s},
                    {u"Basis_TG_MailAnKundeZustand"_s, u"Liegt bereit"_s},
                    {u"Basis_TG_MailAnKundeBetreff"_s, u"Ihre Bestellung ist da"_s}});
        // A failure here is fatal: it ends SetUp before the cases are written, and the test body
        // does not run.
        ASSERT_TRUE(SQL_update_ConfigAll(BereichAktuellerBenutzer, u"User_TG_MailSchriftart"_s,
                                         u"Eine Schrift, die es nicht gibt"_s, Tdatentyp::s, false));
        // Origin 1: three cases of one supplier and a booked one; origin 2: two suppliers.
        const struct {
            // Lieferant holds the contact number of the supplier, 11 for Radgross and 12 for
            // Speiche. Case 6 differs from 1 to 3 in its state, not in supplier or origin, so what
            // happens to it later comes from being booked.
            int ID, Lieferant, Herkunft;
            const char* Zustand;
            const char* Text;
        } Faelle[] = {{1, 11, 1, "bestellen", "Kette"}, {2, 11, 1, "bestellen", "Ritzel"},
                      {3, 11, 1, "bestellen", "Schlauch"}, {6, 11, 1, "GEBUCHT", "Sattel"},
                      {4, 12, 2, "bestellen", "Speiche"}, {5, 11, 2, "bestellen", "Lampe"}};
        for (const auto& c : Faelle)
            Fall(c.ID, {{u"TG_Typ"_s, u"'Bestellung'"_s},
                        {u"TG_Zustand"_s, u"'%1'"_s.arg(QLatin1String(c.Zustand))},
                        {u"TG_LieferantID"_s, QString::number(c.Lieferant)},
                        {u"TG_ArtText_Eigen1"_s, u"'%1'"_s.arg(QLatin1String(c.Text))},
                        {u"TG_ArtNr_Lieferant"_s, u"'B-%1'"_s.arg(c.ID)},
                        {u"TG_Menge"_s, u"2"_s},
                        {u"TG_HerkunftBereich"_s, u"'Test'"_s},
                        {u"TG_HerkunftID"_s, QString::number(c.Herkunft)}});
    }
    void TearDown() override
    {
        // Puts back the whole record, not just the name that was changed.
        Programm().FirmenDaten = firma_;
        db().exec(QStringList{u"DELETE FROM LIEFERANT"_s, u"DELETE FROM KONTAKTE"_s, u"DELETE FROM TEXTE"_s});
        TagesgeschaeftFensterTest::TearDown();
    }
    TFirmenDaten firma_;
};

// Follows one order mail from the selection to its follow-up: the recipient and body first, then
// the stored states and notes, then the messages, and last the list in the window.
TEST_F(TagesgeschaeftMailFenster, BestellungAuswahlAnEinenLieferanten)
{
    MailCapture Mail;
    TFTagesgeschaeft* f = Oeffnen();
    // The call returns the window that is already open instead of a second one, so f stays valid
    // for the rest of the test.
    ASSERT_EQ(TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"Test"_s, u"1"_s), f);
    ASSERT_EQ(Liste(f), (QList<qint64>{1, 2, 3, 6}));
    // Case 2 is made current rather than the first row, so that the last checks would notice if
    // the selection jumped to the top after the reload.
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"2"_s);
    // The answer has to be laid ready before the trigger, because the question comes up while the
    // trigger is still running.
    dialoge->answer(ui::DialogButton::Yes);
    f->MenueEintrag(u"MI_BestellungAuswahl"_s)->trigger();

    ASSERT_TRUE(Mail.called());
    const QStringList a = Mail.arguments();
    // The address is the one in the contact of supplier 11; the cases themselves carry none.
    EXPECT_EQ(MailOption(a, u"--to"_s), u"bestellung@radgross.example"_s);
    const QString Body = MailOption(a, u"--body"_s);
    // This checks that the parts are there, not their order: the text before, the three articles,
    // the order number of case 3 and the text after.
    for (const QString& Teil : {u"Bitte liefern Sie:"_s, u"Kette"_s, u"Ritzel"_s, u"Schlauch"_s, u"B-3"_s, u"Mit Gruss"_s})
        EXPECT_TRUE(Body.contains(Teil)) << Teil.toStdString() << "\n" << Body.toStdString();
    // The columns are padded with points to their width.
    EXPECT_TRUE(Body.contains(u"B-1 ...."_s)) << Body.toStdString();

    // "Ja": the mailed cases are ordered now, each with the note; the booked one stays.
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Zustand" FROM TAGESGESCHAEFT WHERE "TG_HerkunftID" = 1 ORDER BY "TG_ID")"_s),
              (QStringList{u"Bestellt"_s, u"Bestellt"_s, u"Bestellt"_s, u"GEBUCHT"_s}));
    // The note stands at the beginning of the internal text, followed by a space.
    EXPECT_TRUE(Zeilen(uR"(SELECT "TG_TextIntern" FROM TAGESGESCHAEFT WHERE "TG_ID" = 3)"_s)
                    .first()
                    .startsWith(u"Bestellung gemailt "_s));
    // The booked case gets no note either: its internal text is still null.
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_TextIntern" FROM TAGESGESCHAEFT WHERE "TG_ID" = 6)"_s), QStringList{u"NULL"_s});
    const QStringList m = Meldungen();
    // Two messages in this order: the question, which names the new state, and then the count of
    // booked cases left alone, here case 6.
    ASSERT_EQ(m.size(), 2) << m.join(u"\n"_s).toStdString();
    EXPECT_TRUE(m[0].contains(u"Bestellt"_s)) << m[0].toStdString();
    EXPECT_EQ(m[1], u"1 gebuchte Datensätze wurden nicht verändert."_s);
    // The list shows the same cases with their new states, the current one still current.
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 2, 3, 6}));
    // The current case is still number 2, Ritzel, and its state box already shows the new state.
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"Bestellt"_s);
    EXPECT_EQ(f->ui.M_Art_Text1->text(), u"Ritzel"_s);
}

// Cases 4 and 5 have the suppliers 12 and 11, so there is no single recipient. The refusal comes
// before anything is sent or stored, and no answer is laid ready because no question is expected.
TEST_F(TagesgeschaeftMailFenster, ZweiterLieferantVerweigert)
{
    MailCapture Mail;
    TFTagesgeschaeft* f = Oeffnen();
    TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"Test"_s, u"2"_s);
    ASSERT_EQ(Liste(f), (QList<qint64>{4, 5}));
    f->MenueEintrag(u"MI_BestellungAuswahl"_s)->trigger();
    EXPECT_FALSE(Mail.called());
    EXPECT_EQ(Meldungen(),
              QStringList{u"Um die Mail senden zu können muss bei jedem Vorfall der gleiche Lieferant eingetragen sein."_s});
    // No ORDER BY is needed, since both rows must hold the same state.
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Zustand" FROM TAGESGESCHAEFT WHERE "TG_HerkunftID" = 2)"_s),
              (QStringList{u"bestellen"_s, u"bestellen"_s}));
}

// The customer mail of the shown cases sums their lines: 3 × 10,00 with 2,00 surcharge per unit
// is 36,00, beside one piece of 12,50.
TEST_F(TagesgeschaeftMailFenster, KundenmailMitGesamtbetrag)
{
    // Both cases get the state the customer mail is set up for, and the same customer. No contact
    // 40 exists in the tables, so name and address have to come from the cases. Neither case has a
    // surcharge type, which makes the surcharge of case 4 count per unit.
    db().exec(QStringList{
        uR"(UPDATE TAGESGESCHAEFT SET "TG_Menge" = 3, "TG_VK1_Grund" = 10, "TG_Aufpreis" = 2, "TG_Zustand" = 'Liegt bereit' WHERE "TG_ID" = 4)"_s,
        uR"(UPDATE TAGESGESCHAEFT SET "TG_Menge" = 1, "TG_VK1_Grund" = 12.5, "TG_Zustand" = 'Liegt bereit' WHERE "TG_ID" = 5)"_s,
        uR"(UPDATE TAGESGESCHAEFT SET "TG_Kunde_ID" = 40, "TG_Kunde_Anrede" = 'Frau', "TG_Kunde_Name" = 'Meier', "TG_Kunde_EMail" = 'meier@example.org' WHERE "TG_ID" IN (4, 5))"_s});
    MailCapture Mail;
    TFTagesgeschaeft* f = Oeffnen();
    TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"Test"_s, u"2"_s);
    ASSERT_EQ(Liste(f), (QList<qint64>{4, 5}));
    f->MenueEintrag(u"MI_KundenmailAuswahl"_s)->trigger();
    ASSERT_TRUE(Mail.called());
    const QStringList a = Mail.arguments();
    EXPECT_EQ(MailOption(a, u"--to"_s), u"meier@example.org"_s);
    EXPECT_EQ(MailOption(a, u"--subject"_s), u"Ihre Bestellung ist da"_s);
    const QString Body = MailOption(a, u"--body"_s);
    // The salutation is built from TG_Kunde_Anrede and TG_Kunde_Name.
    EXPECT_TRUE(Body.startsWith(u"Sehr geehrte Frau Meier, \r\n\r\n"_s)) << Body.toStdString();
    // 3 × (10,00 + 2,00) = 36,00 and 1 × 12,50 make 48,50. The sum stands on a line of its own,
    // with a decimal comma and no currency sign.
    EXPECT_TRUE(Body.contains(u"\r\nGesamtbetrag: 48,50\r\n"_s)) << Body.toStdString();
    // Without a state to move on to, nothing is asked and nothing changes.
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Zustand" FROM TAGESGESCHAEFT WHERE "TG_HerkunftID" = 2)"_s),
              (QStringList{u"Liegt bereit"_s, u"Liegt bereit"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
