// The debtor invoice printouts on a real database, printed to a PDF file printer and read back:
// the workshop design while labour lines exist and the plain one after they are gone, the
// canceled invoice with its title and every total 0, surcharge columns only with surcharges, the
// billing address of a firm and of a person, the last-print stamp only from a print, and the
// invoice list whose columns and sums are those of the window's list.
#include "database/queries/Belegreports.h"
#include "database/queries/RechnungAbfragen.h"
#include "database/tests/belegdruck_fixture.h"
#include "platform/data/Statement.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Stores invoices line by line, prepares or prints them, and compares the text read back from the
// PDF with literal amounts and with those of RechnungKopfBetraege_AusDB or TRechnungBetraegeLeser.
// The helpers build an invoice from its head, material lines, labour lines and payments; the head
// must be there before a report is prepared. Tests that look at the design or at single report
// objects use TRechnungsReport directly and may render it with ReportText. Those concerned with
// the print itself go through RechnungDrucken and find the result in Drucke_.
class BelegdruckRechnungTest : public BelegdruckTest {
protected:
    // Stores no totals, so the amounts in the tests come from the lines. The date 46000 is the
    // 09.12.2025 expected in the printouts, and the 19 is the tax rate for the labour lines.
    // Without names the customer is a firm.
    void Kopf(qint64 ID, const QString& Zustand, const QString& Anrede = u"Firma"_s,
              const QString& Name1 = u"Rad GmbH"_s, const QString& Name2 = u"Werkstatt"_s)
    {
        Ausfuehren(u"INSERT INTO DEBRECHHEAD (\"DRH_ID\", \"DRH_EigeneRgNr\", \"DRH_Zustand\", \"DRH_Rechnungsdatum\", "
                   u"\"DRH_Kunde_Anrede\", \"DRH_Kunde_Name1\", \"DRH_Kunde_Name2\", \"DRH_Kunde_Adresse1\", "
                   u"\"DRH_Kunde_PLZ\", \"DRH_Kunde_Ort\", \"DRH_Herkunft_Bereich\", \"DRH_Herkunft_ID\", "
                   u"\"DRH_RechnungsInhalt\", \"DRH_Rechnung_ArbeitUSTprozent\", \"DRH_Bemerkung_Gedruckt\") "
                   u"VALUES (?, 'R-1', ?, 46000, ?, ?, ?, 'Weg 1', '79098', 'Freiburg', 'Auftrag', 12, "
                   u"'Inspektion', 19, 'Zahlbar sofort')"_s,
                   {ID, Zustand, Anrede, Name1, Name2});
    }
    // The surcharge text is stored even when Aufpreis is empty and bound as NULL. A printout
    // without "Montagezuschlag" therefore proves that the column is hidden, not that there was
    // nothing to show. Typ decides how the surcharge counts: "Stück" per unit, "Gesamtmenge" once
    // for the line.
    void Position(qint64 ID, int Zeile, double Menge, double Brutto1, std::optional<double> Aufpreis = {},
                  const QString& Typ = {})
    {
        Ausfuehren(u"INSERT INTO DEBRECHLINE (\"DRL_Head_Nr\", \"DRL_Zeile\", \"DRL_Art_ID\", \"DRL_ArtNr_Hersteller\", "
                   u"\"DRL_Text1\", \"DRL_Text2\", \"DRL_Menge\", \"DRL_Einheit\", \"DRL_Brutto_1Einheit\", "
                   u"\"DRL_Brutto_Aufpreis\", \"DRL_AufpreisTyp\", \"DRL_Aufpreistext\", \"DRL_USt_ProzentZahl\") "
                   u"VALUES (?, ?, 4711, 'H-9', 'Kette', '9-fach', ?, 'Stück', ?, ?, ?, 'Montagezuschlag', 19)"_s,
                   {ID, Zeile, Menge, Brutto1, Aufpreis ? QVariant(*Aufpreis) : QVariant(), Typ});
    }
    // Takes the gross amount; net and tax follow from the labour rate in the head.
    void Arbeit(qint64 ID, int Zeile, double Brutto)
    {
        Ausfuehren(u"INSERT INTO DEBRECHARBEITEN (\"DRA_Head_Nr\", \"DRA_Zeile\", \"DRA_Text\", \"DRA_Brutto\") "
                   u"VALUES (?, ?, 'Schaltung einstellen', ?)"_s,
                   {ID, Zeile, Brutto});
    }
    void Zahlung(qint64 ID, int Zeile, double Betrag)
    {
        Ausfuehren(u"INSERT INTO DEBRECHZAHLUNG (\"DRZ_HeadID\", \"DRZ_Zeile\", \"DRZ_Datum\", \"DRZ_Betrag\") "
                   u"VALUES (?, ?, 46001, ?)"_s,
                   {ID, Zeile, Betrag});
    }
    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
    // size is tested again before back(), so a failed print gives an empty text and not that of an
    // earlier one.
    QString Drucken(qint64 ID)
    {
        const size_t Vorher = Drucke_.size();
        RechnungDrucken(ID, std::nullopt, Drucker(), 46000.5);
        EXPECT_EQ(Drucke_.size(), Vorher + 1);
        return Drucke_.size() > Vorher ? Drucke_.back().Text : QString();
    }
    // The parts may span several columns, since runs of blanks were reduced to one when the PDF
    // was read. A failure shows the whole text, and the remaining parts are still checked.
    static void Enthaelt(const QString& Text, const QStringList& Teile)
    {
        for (const QString& t : Teile)
            EXPECT_TRUE(Text.contains(t)) << t.toStdString() << "\n---\n" << Text.toStdString();
    }
};

// The design is chosen in Vorbereiten from the lines then in the database. The same invoice
// therefore changes its design once its labour lines are deleted, without any change to its head.
TEST_F(BelegdruckRechnungTest, WorkshopDesignWhileLabourLinesExist)
{
    Kopf(1, u"offen"_s);
    Position(1, 1, 2, 24.95);
    Arbeit(1, 1, 50);
    Arbeit(1, 2, 50);
    TRechnungsReport r;
    ASSERT_TRUE(r.Vorbereiten(1));
    EXPECT_EQ(r.Design(), TRechnungsDesign::RechnungWS);
    EXPECT_EQ(r.Report().name, u"frxReport_DebRech_RechnungWS"_s);
    const QString Text = Drucken(1);
    EXPECT_EQ(Drucke_.back().Drucker, u"DebitorenRechnung"_s);
    const TRechnungKopfBetraege b = RechnungKopfBetraege_AusDB(1);
    // Labour net from the sum: 2 x 50,00 at 19 % is 84,03, not 2 x 42,02.
    ASSERT_NEAR(b.Arbeiten.Netto, 84.03, 1e-9);
    // Total of both kinds of line: 49.90 material and 100.00 labour give 149.90 gross.
    const double Netto = b.Netto.value_or(0), Brutto = b.Brutto.value_or(0), USt = b.USt.value_or(0);
    EXPECT_TRUE(TitelMitNr(Text, u"Rechnung"_s, u"Nr. 1 / R-1"_s));
    // A single labour line shows its own rounded net of 42,02, while the carry-over shows 84,03
    // and 15,97 from the sum of 100,00. The material row is expected as the invoice total less
    // that labour share, so the rows add up to the total.
    Enthaelt(Text, {u"Rechnungsdatum: 09.12.2025"_s,
                    u"über Leistungen aus Auftrag Nr. 12"_s, u"Inspektion"_s, u"Arbeiten"_s, u"Material"_s,
                    u"1 Schaltung einstellen 42,02 50,00"_s,
                    u"Im Bruttobetrag enthaltener Umsatzsteuer-Anteil 19,00% entspricht 15,97"_s,
                    u"Übertrag Arbeiten 84,03 15,97 100,00"_s,
                    u"Material "_s + Geld(Netto - 84.03) + u" "_s + Geld(USt - 15.97) + u" "_s + Geld(Brutto - 100),
                    u"total "_s + Geld(Netto), u"enthaltene Umsatzsteuer "_s + Geld(USt),
                    u"zu zahlender Betrag "_s + Geld(Brutto), u"4711 Herst. Nr:H-9"_s,
                    u"Zahlbar sofort"_s});

    // The labour lines deleted: the plain design, captioned "Positionen".
    db_->exec(u"DELETE FROM DEBRECHARBEITEN WHERE \"DRA_Head_Nr\" = 1"_s);
    // A new report, because the first one was prepared while the labour lines existed.
    TRechnungsReport ohne;
    ASSERT_TRUE(ohne.Vorbereiten(1));
    EXPECT_EQ(ohne.Design(), TRechnungsDesign::Rechnung);
    const QString Schlicht = Drucken(1);
    // The caption before the manufacturer's number differs by one blank between the designs:
    // "Nr:H-9" in the workshop one, "Nr: H-9" here.
    Enthaelt(Schlicht, {u"Positionen"_s, u"zu zahlender Betrag 49,90"_s, u"4711 Herst. Nr: H-9"_s});
    EXPECT_FALSE(Schlicht.contains(u"Übertrag Arbeiten"_s));
    EXPECT_FALSE(Schlicht.contains(u"Schaltung"_s));
}

// Material, labour and a payment are all stored, so the zeros come from the canceled state and not
// from an empty invoice. The payment of 20 does not turn the amount to pay negative either.
TEST_F(BelegdruckRechnungTest, CanceledInvoiceTotalsZero)
{
    Kopf(2, u"Storniert"_s);
    Position(2, 1, 2, 24.95);
    Arbeit(2, 1, 50);
    Zahlung(2, 1, 20);
    TRechnungsReport r;
    ASSERT_TRUE(r.Vorbereiten(2));
    // The longer title of a canceled invoice is set in 13 points, against 18 for the open invoice
    // below.
    EXPECT_EQ(r.Report().findAs<report::TextObject>(u"M_Ueberschrift"_s)->font.pointSize(), 13);
    const QString Text = Drucken(2);
    EXPECT_TRUE(TitelMitNr(Text, u"Rechnung, storniert"_s, u"Nr. 2 / R-1"_s));
    Enthaelt(Text, {u"Übertrag Arbeiten 0,00 0,00 0,00"_s,
                    u"Material 0,00 0,00 0,00"_s, u"total 0,00"_s, u"enthaltene Umsatzsteuer 0,00"_s,
                    u"zu zahlender Betrag 0,00"_s});
    // An invoice without any lines can still be prepared; an ID that has no head cannot, as the
    // last check shows.
    Kopf(3, u"offen"_s);
    TRechnungsReport offen;
    ASSERT_TRUE(offen.Vorbereiten(3));
    EXPECT_EQ(offen.Report().findAs<report::TextObject>(u"M_Ueberschrift"_s)->font.pointSize(), 18);
    EXPECT_FALSE(TRechnungsReport().Vorbereiten(99));
}

// Both invoices have the same article line and differ in the surcharge alone, so any difference in
// the layout comes from it.
TEST_F(BelegdruckRechnungTest, SurchargeColumnsOnlyWithSurcharges)
{
    Kopf(4, u"offen"_s);
    Position(4, 1, 2, 24.95);
    Kopf(5, u"offen"_s);
    Position(5, 1, 2, 24.95, 1.19, u"Stück"_s);
    const struct {
        qint64 ID;
        bool Aufpreise;
    } Faelle[] = {{4, false}, {5, true}};
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.ID);
        TRechnungsReport r;
        ASSERT_TRUE(r.Vorbereiten(f.ID));
        // These point into the report held by r. They are read after Vorbereiten, which sets
        // visibility and position, and remain usable below because r lives until the end of the
        // round.
        auto* Bez1 = r.Report().findAs<report::TextObject>(u"M_Material_Bezeichnung1"_s);
        auto* Bez3 = r.Report().findAs<report::TextObject>(u"M_Material_Bezeichnung3"_s);
        // Net, tax and gross of the line belong to the surcharge row as well, so all six objects
        // appear or vanish together.
        for (const char* n : {"M_Material_Aufpreistext", "M_Material_Aufpreis1Brutto", "M_Material_AufpreisZeileBrutto",
                              "M_Material_ZeileNetto", "M_Material_ZeileUSt", "M_Material_ZeileBrutto"})
            EXPECT_EQ(r.Report().findAs<report::TextObject>(QString::fromUtf8(n))->visible, f.Aufpreise) << n;
        const QString Text = ReportText(r.Report());
        EXPECT_EQ(Text.contains(u"Montagezuschlag"_s), f.Aufpreise) << Text.toStdString();
        // The text line follows the article line at once without surcharges, else after the
        // surcharge row.
        const QString Danach = Text.mid(Text.indexOf(u"4711"_s)).section(u'\n', 1, 1).trimmed();
        if (f.Aufpreise) {
            // Per unit the surcharge is 1,00 net and 1,19 gross; for two units that makes 2,00
            // net, 0,38 tax and 2,38 gross.
            EXPECT_TRUE(Danach.startsWith(u"Montagezuschlag 1,00 1,19 2,00 0,38 2,38"_s)) << Danach.toStdString();
            // More than two line heights lie between the texts, which leaves room for the
            // surcharge row.
            EXPECT_GT(Bez3->top, Bez1->top + 2 * Bez1->height);
            // 2 x (24,95 + 1,19) as the amount functions give it.
            EXPECT_TRUE(Text.contains(u"zu zahlender Betrag "_s + Geld(RechnungKopfBetraege_AusDB(5).Brutto)));
            // The literal amount beside the computed one, 2 x 26.14, catches an error that the
            // printout and the amount functions would share.
            EXPECT_TRUE(Text.contains(u"52,28"_s));
        } else {
            EXPECT_EQ(Danach, u"Kette 9-fach"_s) << Text.toStdString();
            // Without the surcharge row the text moves up to just below the article line, a tenth
            // of a line height apart.
            EXPECT_DOUBLE_EQ(Bez3->top, 1.1 * Bez1->height);
        }
    }
}

// A firm has its first name field beside the salutation and the second on a line of its own. A
// person with a salutation gets both names on one line; without a salutation each name has its own
// line.
TEST_F(BelegdruckRechnungTest, BillingAddressOfFirmsAndPersons)
{
    const struct {
        qint64 ID;
        QString Anrede, Name1, Name2;
        QStringList Zeilen;
    } Faelle[] = {
        {6, u"Firma"_s, u"Rad GmbH"_s, u"Werkstatt"_s, {u"Firma Rad GmbH"_s, u"Werkstatt"_s}},
        {7, u"Herr"_s, u"Hans"_s, u"Meier"_s, {u"Herr Hans Meier"_s}},
        {8, QString(), u"Anna"_s, u"Meier"_s, {u"Anna"_s, u"Meier"_s}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.ID);
        Kopf(f.ID, u"offen"_s, f.Anrede, f.Name1, f.Name2);
        TRechnungsReport r;
        ASSERT_TRUE(r.Vorbereiten(f.ID));
        QStringList Gedruckt;
        const QStringList Text = ReportText(r.Report()).split(u'\n');
        // Looks for the first address line as a whole line, allowing the single blank that may
        // remain at either end. Searching for "Anna" anywhere in the text could hit a different
        // line.
        const qsizetype Start = Text.indexOf(QRegularExpression(u"^ ?"_s + QRegularExpression::escape(f.Zeilen.first())
                                                                + u" ?$"_s));
        // Has to be fatal, because a start of -1 would be used as an index below.
        ASSERT_GE(Start, 0) << Text.join(u'\n').toStdString();
        // Reads the name lines plus two for street and town. Comparing the block as a whole also
        // fails on an empty line in between or on a wrong order.
        for (qsizetype i = Start; i < Start + f.Zeilen.size() + 2; ++i)
            Gedruckt << Text[i].trimmed();
        EXPECT_EQ(Gedruckt, f.Zeilen + (QStringList{u"Weg 1"_s, u"79098 Freiburg"_s}));
    }
}

// A finished print returns the time passed in. A cancelled one returns the stamp it was given, be
// it 45000 or none, so the caller can take over the result in either case.
TEST_F(BelegdruckRechnungTest, OnlyAPrintStampsTheLastPrint)
{
    Kopf(9, u"offen"_s);
    EXPECT_EQ(RechnungDrucken(9, std::nullopt, Drucker(), 46000.5).LetzterDruck, 46000.5);
    EXPECT_EQ(RechnungDrucken(9, 45000.0, Drucker(true), 46000.5).LetzterDruck, 45000.0);
    EXPECT_EQ(RechnungDrucken(9, std::nullopt, Drucker(true), 46000.5).LetzterDruck, std::nullopt);
    EXPECT_EQ(Drucke_.size(), 1u);
}

// Invoice 10 comes to 2 x 24.95 + 1.19 + 50 = 101.09 gross, as its surcharge counts once; with 30
// paid, 71.09 stays open. Invoice 11 is canceled but has a payment, and 12 has neither lines nor
// payments. The upper-case state must count as canceled just like "Storniert" above.
TEST_F(BelegdruckRechnungTest, ListShowsTheAmountsOfTheWindowsList)
{
    Kopf(10, u"offen"_s);
    Position(10, 1, 2, 24.95, 1.19, u"Gesamtmenge"_s);
    Arbeit(10, 1, 50);
    Zahlung(10, 1, 30);
    Kopf(11, u"STORNIERT"_s, u"Herr"_s, u"Hans"_s, u"Meier"_s);
    Position(11, 1, 1, 10);
    Zahlung(11, 1, 5);
    Kopf(12, u"offen"_s, u"Frau"_s, u"Eva"_s, u"Ernst"_s);
    TRechnungslisteReport l;
    l.Vorbereiten({11, 10, 12, 404});
    const QString Text = ReportText(l.Report());
    TRechnungBetraegeLeser Leser;
    const auto b = Leser.Lesen({10, 11, 12});
    // Builds the expected row from the same amounts the list in the window uses. Missing amounts
    // count as 0, so invoice 12 can be calculated too; open is gross less payments.
    const auto Zeile = [&](qint64 ID, const QString& Vorne) {
        const TRechnungKopfBetraege& k = b.value(ID);
        return Vorne + u" "_s + Geld(k.Netto) + u" "_s + Geld(k.USt) + u" "_s + Geld(k.Brutto) + u" "_s
               + Geld(k.Zahlungen) + u" "_s + Geld(k.Brutto.value_or(0) - k.Zahlungen.value_or(0));
    };
    // The canceled invoice is also given in plain figures: its total is 0 but the payment of 5
    // remains, which leaves -5,00 open.
    Enthaelt(Text, {u"Debitoren-Rechnungen"_s, u"ID / Eigene Nr Datum Empfänger Zustand Herkunft Netto USt Brutto Gezahlt Offen"_s,
                    Zeile(10, u"10 / R-1 09.12.2025 Rad GmbH Werkstatt offen Auftrag (12)"_s),
                    Zeile(11, u"11 / R-1 09.12.2025 Hans Meier STORNIERT Auftrag (12)"_s),
                    u"11 / R-1 09.12.2025 Hans Meier STORNIERT Auftrag (12) 0,00 0,00 0,00 5,00 -5,00"_s});
    // The list in the order given, the unknown invoice left out.
    EXPECT_LT(Text.indexOf(u"11 / R-1"_s), Text.indexOf(u"10 / R-1"_s));
    EXPECT_LT(Text.indexOf(u"10 / R-1"_s), Text.indexOf(u"12 / R-1"_s));
    EXPECT_FALSE(Text.contains(u"404"_s));
    // Invoice 11 can be left out of the gross sum because it adds 0. Its payment does count, so
    // the paid column shows 30 + 5 = 35,00 and the open sum is 101.09 - 35 = 66.09.
    const double Summe = b.value(10).Brutto.value_or(0) + b.value(12).Brutto.value_or(0);
    EXPECT_TRUE(Text.contains(u"Summen: "_s)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(Geld(Summe) + u" 35,00 "_s + Geld(Summe - 35))) << Text.toStdString();
}

} // namespace
} // namespace korv::test
