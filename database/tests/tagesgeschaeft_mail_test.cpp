// The mails of daily business as the mail program receives them (captured through the mail
// command), their refusals, and the follow-up that moves the mailed cases on and leaves booked
// ones as they are.
#include "database/business/Lieferantenbestellung.h"
#include "database/tests/tagesgeschaeft_fixture.h"
#include "platform/mail/tests/mail_capture.h"

#include <QFont>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Builds supplier and customer mails from rows in the test database, hands them to a captured mail
// command and reads back the arguments. Building and sending are separate steps: TGMailBauen
// returns either a mail ready to send, a refusal text or a missing setting, and TGMailUebergeben
// starts the mail program. The follow-up is again two steps, first the question and then the
// change to the cases. The fixture's rows are chosen so that each refusal can be reached by
// picking IDs.
class TagesgeschaeftMail : public TagesgeschaeftTest {
protected:
    void SetUp() override
    {
        // The base class must run first, because the settings and rows below need its database and
        // settings store.
        TagesgeschaeftTest::SetUp();
        // The values "1" and "2" of the two text settings are the TXT_ID of the rows inserted
        // below, not text for the mail.
        for (const auto& [k, v] : {std::pair{u"Basis_TG_MailBestellungTyp"_s, u"Bestellung"_s},
                                   {u"Basis_TG_MailBestellungZustand"_s, u"bestellen"_s},
                                   {u"Basis_TG_MailBestellungZustandNachSenden"_s, u"Bestellt"_s},
                                   {u"Basis_TG_MailBestellungSendeNotiz"_s, u"Bestellung gemailt"_s},
                                   {u"Basis_TG_MailBestellungBetreff"_s, u"Bestellung"_s},
                                   {u"Basis_TG_MailTextBest_VorArtikeln"_s, u"1"_s},
                                   {u"Basis_TG_MailTextBest_NachArtikeln"_s, u"2"_s},
                                   {u"Basis_TG_MailAnKundeZustand"_s, u"Liegt bereit"_s},
                                   {u"Basis_TG_MailAnKundeBetreff"_s, u"Ihre Bestellung ist da"_s}})
            Setzen(k, v);
        // The texts are stored as RTF bytes, while the mail body is expected to hold only their
        // plain words.
        Einfuegen(u"TEXTE"_s, {{u"TXT_ID"_s, 1}, {u"TXT_Text"_s, QByteArray("{\\rtf1\\ansi Bitte liefern Sie:\\par}")}});
        Einfuegen(u"TEXTE"_s, {{u"TXT_ID"_s, 2}, {u"TXT_Text"_s, QByteArray("{\\rtf1\\ansi Mit Gruss\\par}")}});
        Einfuegen(u"KONTAKTE"_s, {{u"KT_ID"_s, 11}, {u"KT_Name"_s, u"Radgross GmbH"_s}, {u"KT_Adresse1"_s, u"Ring 5"_s},
                                  {u"KT_PLZ"_s, u"10115"_s}, {u"KT_Ort"_s, u"Berlin"_s},
                                  {u"KT_EMail"_s, u"bestellung@radgross.example"_s}});
        // Contact 12 has no mail address.
        Einfuegen(u"KONTAKTE"_s, {{u"KT_ID"_s, 12}, {u"KT_Name"_s, u"Speiche AG"_s}});
        Einfuegen(u"LIEFERANT"_s, {{u"LFT_Kontakt_ID"_s, 11}, {u"LFT_Kurzname"_s, u"Radgross"_s},
                                   {u"LFT_KundenNr"_s, u"K-4711"_s}, {u"LFT_TextUnterAuftrag"_s, u"Lieferung frei Haus"_s}});
        Einfuegen(u"LIEFERANT"_s, {{u"LFT_Kontakt_ID"_s, 12}, {u"LFT_Kurzname"_s, u"Speiche"_s}});
        // Cases 1 to 3 and 6 of Radgross, 4 of Speiche, 5 without supplier; 6 is booked.
        const struct {
            int ID, Lieferant;
            const char* Zustand;
            const char* Text;
        } Faelle[] = {{1, 11, "bestellen", "Kette"}, {2, 11, "bestellen", "Ritzel"}, {3, 11, "bestellen", "Schlauch"},
                      {4, 12, "bestellen", "Speiche"}, {5, 0, "bestellen", "Lampe"}, {6, 11, "GEBUCHT", "Sattel"}};
        // Supplier 0 is written as NULL, so case 5 has no supplier at all. The item number is made
        // from the ID, B-1 for case 1, which lets a test recognise article lines in the mail.
        for (const auto& f : Faelle)
            Einfuegen(u"TAGESGESCHAEFT"_s,
                      {{u"TG_ID"_s, f.ID}, {u"TG_Typ"_s, u"Bestellung"_s}, {u"TG_Zustand"_s, QString::fromLatin1(f.Zustand)},
                       {u"TG_LieferantID"_s, f.Lieferant ? QVariant(f.Lieferant) : QVariant()},
                       {u"TG_ArtText_Eigen1"_s, QString::fromLatin1(f.Text)}, {u"TG_ArtNr_Lieferant"_s, u"B-%1"_s.arg(f.ID)},
                       {u"TG_Menge"_s, 2.0}, {u"TG_Einheit"_s, u"Stück"_s}});
    }
    TTGMail Bauen(TTGMailArt Art, const QList<qint64>& IDs, qint64 Aktuell, bool Bearbeitet = false)
    {
        // The edited flag moves to the end here, so that tests can leave it out. Fonts need a
        // running Qt GUI application.
        return TGMailBauen(Art, Bearbeitet, IDs, Aktuell, QFontMetrics(QFont()));
    }
};

TEST_F(TagesgeschaeftMail, ThreeCasesOfOneSupplierGoInOneMail)
{
    // The capture has to exist before the mail is handed over, since it stands in for the mail
    // program.
    MailCapture Mail;
    const TTGMail m = Bauen(TTGMailArt::BestellungAuswahl, {1, 2, 3}, 2);
    ASSERT_TRUE(m.Senden) << m.Meldung.toStdString();
    // The mail carries the IDs of its cases in the order shown.
    EXPECT_EQ(m.IDs, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(TGMailUebergeben(m), QString());
    const QStringList a = Mail.arguments();
    EXPECT_EQ(MailOption(a, u"--to"_s), u"bestellung@radgross.example"_s);
    EXPECT_EQ(MailOption(a, u"--subject"_s), u"Bestellung   Radhaus Adler   Kunden-Nr K-4711"_s);
    const QString Body = MailOption(a, u"--body"_s);
    EXPECT_TRUE(Body.startsWith(u"Radgross GmbH"_s)) << Body.toStdString();
    // Checked as separate fragments, because the article block between the texts depends on column
    // layout. The first fragment fixes the sender block with its line breaks, including the
    // customer number that the supplier gave the shop.
    for (const QString& Teil : {u"Radhaus Adler\r\nHauptstr. 1\r\n79098 Freiburg\r\nKunden-Nr: K-4711\r\n\r\nBestellung\r\n\r\n\r\n"_s,
                                u"Bitte liefern Sie:"_s, u"Lieferung frei Haus\r\n\r\n"_s, u"Mit Gruss"_s})
        EXPECT_TRUE(Body.contains(Teil)) << Teil.toStdString();
    int Artikelzeilen = 0;
    // An article line starts with a blank and the supplier's item number, so the heading "
    // Bestell-Nr " is not counted.
    for (const QString& z : Body.split(u"\r\n"_s))
        Artikelzeilen += z.startsWith(u" B-"_s);
    EXPECT_EQ(Artikelzeilen, 3);
    for (const char* t : {"Kette", "Ritzel", "Schlauch"})
        EXPECT_TRUE(Body.contains(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(Body.contains(u" Bestell-Nr "_s));    EXPECT_EQ(m.Hinweis, QString());

    // A supplier without mail address: the mail goes without recipient, after the note.
    db_->exec(uR"(UPDATE KONTAKTE SET "KT_EMail" = NULL WHERE "KT_ID" = 11)"_s);
    const TTGMail OhneAdresse = Bauen(TTGMailArt::BestellungAktuell, {1}, 1);
    ASSERT_TRUE(OhneAdresse.Senden);
    // A missing address is no refusal: Senden stays true, the note goes into Hinweis, and the
    // description shows an empty recipient.
    EXPECT_EQ(OhneAdresse.Hinweis.trimmed().toStdString(),
              u"Für den Kontakt ID:\"11\"  Name:\" Radgross GmbH\"   konnte keine E-Mail Adresse gefunden werden."_s.toStdString());
    EXPECT_TRUE(OhneAdresse.Beschreibung.contains(u"to1="_s));
}

TEST_F(TagesgeschaeftMail, RefusalsSendNothing)
{
    struct Fall {
        const char* Name;
        TTGMailArt Art;
        QList<qint64> IDs;
        qint64 Aktuell;
        bool Bearbeitet;
        QString Meldung;
    };
    const QString AndererLieferant = u"Um die Mail senden zu können muss bei jedem Vorfall der gleiche Lieferant eingetragen sein."_s;
    // Each row breaks one rule. For a selection, every case needs the supplier of the others: 4
    // belongs to another one, and 5 has none, which is refused even as the first case. Cases 1 and
    // 2 would pass, so the third row shows that unsaved changes alone stop the mail. For a single
    // case, the state must equal the one in the settings, which differs between supplier and
    // customer mails.
    const Fall Faelle[] = {
        {"zweiter Lieferant", TTGMailArt::BestellungAuswahl, {1, 4, 2}, 1, false, AndererLieferant},
        {"erster ohne Lieferant", TTGMailArt::BestellungAuswahl, {5, 1}, 1, false, AndererLieferant},
        {"ungespeichert", TTGMailArt::BestellungAuswahl, {1, 2}, 1, true, u"Bitte speichern Sie zunächst Ihre Änderungen."_s},
        {"nichts angezeigt", TTGMailArt::BestellungAktuell, {}, 0, false, u"Es werden keine Datensätze angezeigt."_s},
        {"einzeln ohne Lieferant", TTGMailArt::BestellungAktuell, {5}, 5, false,
         u"Bitte geben Sie einen Wert für \"Lieferant\" ein."_s},
        {"einzeln im falschen Zustand", TTGMailArt::BestellungAktuell, {6}, 6, false,
         u"Der Wert im Feld \"Zustand\" muss \"bestellen\" sein, ist aber tatsächlich \"GEBUCHT\"."_s},
        {"Kundenmail im falschen Zustand", TTGMailArt::KundeAktuell, {1}, 1, false,
         u"Der Wert im Feld \"Zustand\" muss \"Liegt bereit\" sein, ist aber tatsächlich \"bestellen\"."_s},
    };
    MailCapture Mail;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TTGMail m = Bauen(f.Art, f.IDs, f.Aktuell, f.Bearbeitet);
        EXPECT_FALSE(m.Senden);
        EXPECT_EQ(m.Meldung.toStdString(), f.Meldung.toStdString());
    }
    // Case 3 now passes the state check, so the missing customer name is the next reason to
    // refuse.
    db_->exec(uR"(UPDATE TAGESGESCHAEFT SET "TG_Zustand" = 'Liegt bereit' WHERE "TG_ID" = 3)"_s);
    EXPECT_EQ(Bauen(TTGMailArt::KundeAktuell, {3}, 3).Meldung, u"Bitte geben Sie einen Wert für \"Kunden-Name\" ein."_s);
    einstellungen_.Entfernen(BereichBasis, u"Basis_TG_MailBestellungTyp"_s);
    // A missing setting is not reported as a message but through Fehlend, which names the input
    // control and settings page where it belongs.
    const TTGMail m = Bauen(TTGMailArt::BestellungAuswahl, {1, 2}, 1);
    ASSERT_TRUE(m.Fehlend.has_value());
    EXPECT_EQ(m.Fehlend->Control, u"Cob_TGMailBestellung_Typ"_s);
    EXPECT_EQ(m.Fehlend->Seite, u"Tagesgeschäft"_s);
    // One capture spans the whole test, so this covers every refusal above: building a mail must
    // not start the mail program.
    EXPECT_FALSE(Mail.called());
}

TEST_F(TagesgeschaeftMail, CustomerMailSumsTheLinesWithADecimalComma)
{
    // 3 x 10,00 with 2,00 surcharge per unit is 36,00; one piece of 12,50 beside it.
    db_->exec(QStringList{
        uR"(UPDATE TAGESGESCHAEFT SET "TG_Menge" = 3, "TG_VK1_Grund" = 10, "TG_Aufpreis" = 2, "TG_Zustand" = 'Liegt bereit' WHERE "TG_ID" = 1)"_s,
        uR"(UPDATE TAGESGESCHAEFT SET "TG_Menge" = 1, "TG_VK1_Grund" = 12.5, "TG_Zustand" = 'Liegt bereit' WHERE "TG_ID" = 2)"_s,
        uR"(UPDATE TAGESGESCHAEFT SET "TG_Kunde_ID" = 40, "TG_Kunde_Anrede" = 'Frau', "TG_Kunde_Name" = 'Meier', "TG_Kunde_EMail" = 'meier@example.org' WHERE "TG_ID" IN (1, 2))"_s,
    });
    MailCapture Mail;
    const TTGMail m = Bauen(TTGMailArt::KundeAuswahl, {1, 2}, 1);
    ASSERT_TRUE(m.Senden) << m.Meldung.toStdString();
    EXPECT_EQ(TGMailUebergeben(m), QString());
    const QStringList a = Mail.arguments();
    EXPECT_EQ(MailOption(a, u"--to"_s), u"meier@example.org"_s);
    EXPECT_EQ(MailOption(a, u"--subject"_s), u"Ihre Bestellung ist da"_s);
    const QString Body = MailOption(a, u"--body"_s);
    // The salutation ends with a comma and a blank before the line break.
    EXPECT_TRUE(Body.startsWith(u"Sehr geehrte Frau Meier, \r\n\r\n"_s)) << Body.toStdString();
    // The total is 36.00 + 12.50 = 48.50. No VAT rate is stored in these rows, and the amounts are
    // shown gross.
    EXPECT_TRUE(Body.contains(u"\r\nGesamtbetrag: 48,50\r\n\r\n\r\n"_s)) << Body.toStdString();
    EXPECT_TRUE(Body.contains(u"36,00"_s));

    // Another customer name on the second case: nothing is sent.
    db_->exec(uR"(UPDATE TAGESGESCHAEFT SET "TG_Kunde_Name" = 'Maier' WHERE "TG_ID" = 2)"_s);
    // Customer ID and mail address are still equal in both cases; the differing name alone is
    // enough to refuse.
    EXPECT_EQ(Bauen(TTGMailArt::KundeAuswahl, {1, 2}, 1).Meldung,
              u"Um die Mail senden zu können muss bei jedem Vorfall der gleiche Kunde (inkl Mailadresse) eingetragen sein."_s);
}

TEST(TagesgeschaeftKundenAnrede, FrauAndHerr)
{
    EXPECT_EQ(TGKundenAnrede(u"Frau"_s, u"Anna"_s, u"Meier"_s), u"Sehr geehrte Frau Meier, "_s);
    // The title is recognised despite case and outer blanks but goes into the text as typed, which
    // explains the doubled blanks.
    EXPECT_EQ(TGKundenAnrede(u" frau "_s, u"Anna"_s, u"Meier"_s), u"Sehr geehrte  frau  Meier, "_s);
    EXPECT_EQ(TGKundenAnrede(u"Herr"_s, u"Uwe"_s, u"Meier"_s), u"Sehr geehrter Herr Meier, "_s);
    // The first name is used only when there is no surname.
    EXPECT_EQ(TGKundenAnrede(u"Herr"_s, u"Uwe"_s, {}), u"Sehr geehrter Herr Uwe, "_s);
}

TEST(TagesgeschaeftNachfrage, WhatIsAskedAfterSending)
{
    struct Fall {
        const char* Name;
        TTGMailArt Art;
        QString Z1, Z2, N;
        bool ZustandAnbieten;
        QString Frage;
    };
    // The new state is offered only if it is set and differs from the required one, ignoring case
    // and outer blanks: " Bestellen" equals "bestellen", so with no note either nothing is asked.
    // Mails for the current case ask about one record, those for a selection about all shown ones.
    // The blank before the first dash appears only in the supplier wording and must stay for the
    // comparison to hold.
    const Fall Faelle[] = {
        {"Zustand gleich, keine Notiz", TTGMailArt::BestellungAuswahl, u"bestellen"_s, u" Bestellen"_s, {}, false, {}},
        {"nur Notiz", TTGMailArt::BestellungAktuell, u"bestellen"_s, {}, u"gemailt"_s, false,
         u"Soll nun der Datensatz \r\n- die Sendenotiz \"gemailt\" (+ Datum/Zeit) \r\nerhalten?"_s},
        {"Lieferant, beides", TTGMailArt::BestellungAuswahl, u"bestellen"_s, u"Bestellt"_s, u"gemailt"_s, true,
         u"Sollen nun alle angezeigten Datensätze \r\n - den neuen Zustand \"Bestellt\" \r\n- die Sendenotiz \"gemailt\" (+ Datum/Zeit) \r\nerhalten?"_s},
        {"Kunde, Zustand", TTGMailArt::KundeAuswahl, {}, u"Kunde informiert"_s, {}, true,
         u"Sollen nun alle angezeigten Datensätze \r\n- den neuen Zustand \"Kunde informiert\" \r\nerhalten?"_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TTGMailEinstellungen E;
        E.Zustand = f.Z1;
        E.ZustandNachSenden = f.Z2;
        E.SendeNotiz = f.N;
        const TTGNachfrage n = TGNachfrageBauen(f.Art, E);
        EXPECT_EQ(n.Fragen(), !f.Frage.isEmpty());
        EXPECT_EQ(n.Frage, f.Frage);
        EXPECT_EQ(n.ZustandAnbieten, f.ZustandAnbieten);
    }
}

TEST_F(TagesgeschaeftMail, YesMovesTheMailedCasesOnAndLeavesBookedOnes)
{
    // Case 2 already has an internal text, to show that the note is added on a new line and
    // replaces nothing.
    db_->exec(uR"(UPDATE TAGESGESCHAEFT SET "TG_TextIntern" = 'Kunde wartet' WHERE "TG_ID" = 2)"_s);
    // All rows get the same known stamp, which differs from the fixture's clock at 46000.5, so a
    // new stamp would be noticed below.
    db_->exec(uR"(UPDATE TAGESGESCHAEFT SET "TG_ZustandsWechsel" = 45000.5)"_s);
    const TTGNachfrage n = TGNachfrageBauen(TTGMailArt::BestellungAuswahl, TGMailEinstellungenLesen(false));
    ASSERT_TRUE(n.ZustandAnbieten && n.NotizAnbieten);
    // The list mixes two open cases, the booked case 6 and ID 77, which has no row. The booked and
    // the missing one are counted separately and do not stop case 2, which comes after 6. The time
    // for the note is passed in as finished text.
    const TZustandswechselErgebnis r = TGNachfrageAusfuehren({1, 6, 2, 77}, n, u"16.12.2026 10:15:00"_s);
    EXPECT_EQ(r.Geaendert, 2);
    EXPECT_EQ(r.GebuchtBelassen, 1);
    EXPECT_EQ(r.Fehlend, 1);
    // The message speaks only of booked cases; the missing one shows up just in its count.
    EXPECT_EQ(r.Meldung(), u"1 gebuchte Datensätze wurden nicht verändert."_s);
    struct Erwartet {
        int ID;
        QString Zustand;
        std::optional<QString> Text;
    };
    // Case 3 was not in the list and serves as the control: it has the same supplier and state as
    // 1 and 2 but must stay unchanged.
    for (const Erwartet& e : {Erwartet{1, u"Bestellt"_s, u"Bestellung gemailt 16.12.2026 10:15:00"_s},
                              Erwartet{2, u"Bestellt"_s, u"Kunde wartet\r\nBestellung gemailt 16.12.2026 10:15:00"_s},
                              Erwartet{6, u"GEBUCHT"_s, std::nullopt}, Erwartet{3, u"bestellen"_s, std::nullopt}}) {
        SCOPED_TRACE(e.ID);
        EXPECT_EQ(Wert(e.ID, u"TG_Zustand"_s).toString(), e.Zustand);
        const QVariant Text = Wert(e.ID, u"TG_TextIntern"_s);
        // NULL is kept apart from an empty text, so the untouched cases must still hold NULL and
        // not an empty string.
        EXPECT_EQ(Text.isNull() ? std::nullopt : std::optional<QString>(Text.toString()), e.Text);
        // Mails do not stamp the state change.
        EXPECT_DOUBLE_EQ(Wert(e.ID, u"TG_ZustandsWechsel"_s).toDouble(), 45000.5);
    }
}

} // namespace
} // namespace korv::test
