// The rental contract, its blank form and the packing list on a real database: the parties and
// the lines as printed, the VAT breakdown equal to the invoice's split, the deposit shown for 0 and
// hidden when empty, the blank form that writes nothing, and the packing list's sums over the
// listed orders.
#include "database/queries/Mietlistenreports.h"
#include "database/queries/MietmailVersand.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/Mietreports.h"
#include "database/business/PdfDokumente.h"
#include "platform/dialog/DialogService.h"
#include "platform/mail/tests/mail_capture.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "core/Programm.h"
#include "core/Zahlen.h"
#include "database/tests/belegdruck_fixture.h"
#include "database/tests/query_rows.h"
#include "database/tests/umwandlung_fixture.h"

#include <QDate>
#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Fills a test database with rental orders, prepares the contract, the packing list and the order
// lists from them, and checks both the prepared report objects and the text of the exported PDF.
// SetUp lays down company data, rates, price lines and objects; Auftrag and Zeile add orders,
// whose head amounts are fixed and independent of their lines. Text and Zeilen look into a
// prepared report, while ReportText renders it and reads the PDF back. Mietmail extends the
// fixture by a document folder and scripted dialogs, and checks the arguments with which the mail
// program is called.
class Mietreports : public UmwandlungTest {
protected:
    QStringList Tabellen() const override
    {
        return {u"MIETHEAD"_s,        u"MIETLINE"_s,  u"MIETOBJEKT"_s, u"MIETPREISLINIEN"_s, u"MIETPREISLINIENDETAILS"_s,
                u"MIETPREISLINIENAUFPREISORT"_s, u"EINSATZSTELLEN"_s, u"UMSATZSTEUER"_s, u"TEXTE"_s, u"BILDER"_s};
    }
    void SetUp() override
    {
        UmwandlungTest::SetUp();
        // Company data is global program state. The contract prints this name as the lessor, and
        // TearDown resets the data so that later tests do not see it.
        Programm().FirmenDaten.Firma_Name1 = u"Kanuhaus am Fluss"_s;
        Format(u"Basis_MIA_UStsatzTransportUndAufpreis"_s, u"voll"_s);
        Format(u"Basis_MIA_KautionText"_s, u"Die Kaution wird bei Rückgabe erstattet."_s);
        for (const auto& [Name, Prozent, Standard] : {std::tuple{"voll", 1900, true}, std::tuple{"halb", 700, false}})
            Ausfuehren(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                           VALUES (?, 40000, ?, ?))"_s,
                       {QString::fromLatin1(Name), Prozent, Standard});
        // Boot gets no detail rows, so it has no price of its own; tests with boats give a special
        // price on the line instead.
        Ausfuehren(uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Boot', 'halb'))"_s, {});
        Ausfuehren(uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung") VALUES ('Rad', 'voll'))"_s, {});
        // Bicycles by the started hour at 6,00.
        Ausfuehren(uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum",
                       "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis", "MPLdetails_Abzug_Ungenutzt")
                       VALUES ('Rad', 1, 40000, 'Stunde', 1, 6, 2))"_s,
                   {});
        for (const auto& [ID, Name, Linie] : {std::tuple{1, "Kajak", "Boot"}, std::tuple{2, "Kanadier", "Boot"},
                                              std::tuple{3, "kanu klein", "Boot"}, std::tuple{4, "Trekkingrad", "Rad"}})
            Ausfuehren(uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Preislinie", "MIO_Platzverbrauch")
                           VALUES (?, ?, ?, 1))"_s,
                       {ID, QString::fromUtf8(Name), QString::fromLatin1(Linie)});
    }
    void TearDown() override
    {
        Programm().FirmenDaten = {};
        UmwandlungTest::TearDown();
    }
    void Ausfuehren(const QString& SQL, const QVariantList& Werte)
    {
        // Values are bound by position from 0, so Werte must follow the order of the question
        // marks in the statement.
        data::Statement s(db_->connection(), SQL);
        for (int i = 0; i < Werte.size(); ++i)
            s.setValue(i, Werte[i]);
        s.execute();
    }
    // The text of a prepared report exported without a printer, read back with pdftotext.
    QString ReportText(report::Report& Report)
    {
        // Each call writes to the same file, so the text belongs to the latest report only.
        const QString Pfad = dir_.filePath(u"bericht.pdf"_s);
        report::ReportRenderer r(Report);
        r.prepare();
        QString Fehler;
        // EXPECT is used because ASSERT can only return from a function without a result; a failed
        // export is reported and reading goes on.
        EXPECT_TRUE(r.exportPdf(Pfad, &Fehler)) << Fehler.toStdString();
        return PdfTextLesen(Pfad);
    }

    void Auftrag(int ID, const QString& Fahrer = {}, const QVariant& Kaution = {}, const QString& Bereich = u"Rhein"_s)
    {
        // Customer and invoice address differ, so a test can tell which one is printed. The stored
        // 175 for objects and 40 for logistics make 215 for every order. Kaution and Fahrer are
        // bound last, in column order and not in the order of the parameters.
        Ausfuehren(uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Kunde_Anrede", "MIH_Kunde_Vorname", "MIH_Kunde_Name",
                       "MIH_Kunde_Adresse1", "MIH_Kunde_PLZ", "MIH_Kunde_Ort", "MIH_Kunde_Mobil", "MIH_Kunde_RgAnrede",
                       "MIH_Kunde_RgName1", "MIH_Kunde_RgAdresse1", "MIH_Kunde_RgPLZ", "MIH_Kunde_RgOrt", "MIH_Zustand",
                       "MIH_Bereich", "MIH_Start_Datum_Zahl", "MIH_Start_Zeit", "MIH_Ziel_Datum_Zahl", "MIH_Ziel_Zeit",
                       "MIH_Preis_Objekte", "MIH_Preis_Logistik", "MIH_Preis_Kaution", "MIH_Fahrer", "MIH_Fahrzeug_Zug")
                       VALUES (?, 'Herr', 'Jan', 'Berg', 'Hafenweg 3', '18055', 'Rostock', '0170 1', 'Firma',
                       'Werft Nord', 'Kai 1', '18057', 'Rostock', 'angelegt', ?, ?, '10:00', ?, '18:00', 175, 40, ?, ?,
                       'Bus'))"_s,
                   {ID, Bereich, Heute + 3, Heute + 4, Kaution, Fahrer});
    }
    void Zeile(int Kopf, int Nr, int Objekt, const char* Linie, int Anzahl, double Preis, int Ungenutzt = 0)
    {
        Ausfuehren(uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text",
                       "MIL_Anzahl", "MIL_Preis1Variabel", "MIL_Anzahl_nicht_verwendet") VALUES (?, ?, ?, ?, ?, ?, ?))"_s,
                   {Kopf, Nr, Objekt, QString::fromLatin1(Linie), Anzahl, Preis, Ungenutzt});
    }
    QStringList Zeilen(const report::MemoryDataSource* q)
    {
        // Gives each row as "number|count|object|unit price|total", with NULL as an empty field.
        // The source must not be null, so callers rely on their dynamic_cast succeeding.
        QStringList z;
        for (int i = 0; i < q->rowCount(); ++i) {
            QStringList Werte;
            for (const QString& f : {u"Zeile"_s, u"Anzahl"_s, u"Objekt_text"_s, u"Einzelpreis"_s, u"Gesamtpreis"_s})
                Werte << q->value(i, f).toString();
            z << Werte.join(u'|');
        }
        return z;
    }
    // The special price of each line is its price, nothing taken off for unused objects.
    static TMietzeilenPreisung SonderpreisPreisung()
    {
        return [](const TQuellZeile&, const TQuellZeile& z) {
            return TMietzeilenPreis{z.value(u"MIL_Preis1Variabel"_s).toDouble(), 0};
        };
    }
    // The named memo must exist in the report, since the result of the search is used without a
    // check.
    QString Text(report::Report& r, const QString& Memo) { return r.findAs<report::TextObject>(Memo)->text; }

    TempDir dir_;
};

TEST_F(Mietreports, VertragNenntParteienZeilenUndDieUStDerRechnung)
{
    // The deposit is an explicit 0 here, which is a different case from the NULL that Auftrag
    // writes by default.
    Auftrag(7, {}, 0.0);
    Zeile(7, 1, 1, "Boot", 3, 25);
    Zeile(7, 2, 2, "Boot", 1, 100);
    TMietvertragReport v;
    ASSERT_EQ(v.Vorbereiten(7, Heute), TMietvertragReport::TErgebnis::Vorbereitet);
    report::Report& r = v.Report();
    // The invoice company is the tenant and the customer its representative, with "Herr" inflected
    // to "Herrn" after "durch".
    EXPECT_EQ(Text(r, u"M_Vertragspartner"_s), u"zwischen dem Vermieter:\r\n\"Kanuhaus am Fluss\"\r\nund dem Mieter:\r\n"
                                               u"Firma Werft Nord vertreten durch Herrn Jan Berg"_s);
    EXPECT_EQ(Text(r, u"M_Kunde_RgDaten"_s), u"Firma Werft Nord\r\nKai 1\r\n18057 Rostock"_s);
    EXPECT_EQ(Text(r, u"M_Kunde_RgDaten_Zusatz"_s), u"Herr Jan Berg\r\nHafenweg 3\r\n18055 Rostock\r\n0170 1"_s);
    // No pricing is passed to Vorbereiten; the special prices of the lines are used, and the
    // totals are count times price, 3 times 25 being 75.
    EXPECT_EQ(Zeilen(dynamic_cast<const report::MemoryDataSource*>(r.dataSource(u"MietLine"_s))),
              (QStringList{u"1|3|Kajak|25|75"_s, u"2|1|Kanadier|100|100"_s}));

    // The breakdown is the invoice's split of the same order, priced alike.
    TUStRecArr Rechnung;
    // This pricing takes nothing off for unused objects, which makes no difference here as both
    // lines have none.
    ASSERT_TRUE(MietauftragUStBetraegeErmitteln(7, Rechnung, [](const TQuellZeile&, const TQuellZeile& z) {
        return TMietzeilenPreis{z.value(u"MIL_Preis1Variabel"_s).toDouble(), 0};
    }));
    ASSERT_EQ(v.UStAufteilung().size(), Rechnung.size());
    for (int i = 0; i < Rechnung.size(); ++i) {
        EXPECT_DOUBLE_EQ(v.UStAufteilung()[i].UStSatz, Rechnung[i].UStSatz);
        EXPECT_DOUBLE_EQ(v.UStAufteilung()[i].BetragBrutto, Rechnung[i].BetragBrutto);
    }
    QString Erwartet;
    UStAufteilungText(Rechnung, false, Erwartet);
    EXPECT_EQ(Text(r, u"M_UStAufschluesselung"_s), Erwartet);

    // A deposit of 0 is shown, with the configured text; the printout carries parties and lines.
    EXPECT_TRUE(r.findAs<report::TextObject>(u"M_KautionBetrag"_s)->visible);
    EXPECT_EQ(Text(r, u"M_KautionText"_s), u"Die Kaution wird bei Rückgabe erstattet."_s);
    // 175 for objects, 40 for logistics and the deposit of 0.
    EXPECT_EQ(Text(r, u"M_ZahlbetragMitKaution"_s), u"215,00 €"_s);
    const QString Pdf = ReportText(r);
    for (const QString& s : {u"Mietvertrag"_s, u"Werft Nord vertreten durch Herrn Jan Berg"_s, u"Kajak"_s,
                             u"Kanadier"_s, u"215,00 €"_s})
        EXPECT_TRUE(Pdf.contains(s)) << s.toStdString() << "\n" << Pdf.toStdString();
    // The row of the transport rate carries its label before the rate.
    const QString Satz = Text(r, u"M_UST_Satz"_s);
    ASSERT_FALSE(Satz.isEmpty());
    // From here on the local list hides the helper function Zeilen.
    const QStringList Zeilen = Pdf.split(u'\n');
    const auto Zeile = std::find_if(Zeilen.cbegin(), Zeilen.cend(),
                                    [](const QString& z) { return z.contains(u"USt Transport und Aufpreis %"_s); });
    ASSERT_NE(Zeile, Zeilen.cend()) << Pdf.toStdString();
    // section(..., 1) is the part of the line after the label, so a rate printed in front of it
    // would not be found.
    EXPECT_TRUE(Zeile->section(u"USt Transport und Aufpreis %"_s, 1).contains(Satz)) << Zeile->toStdString();
}

TEST_F(Mietreports, LeereKautionVerbirgtIhreZeilenUndOhneTransportsatzKeinVertrag)
{
    Auftrag(8);
    TMietvertragReport v;
    ASSERT_EQ(v.Vorbereiten(8, Heute), TMietvertragReport::TErgebnis::Vorbereitet);
    // Besides being invisible, the memos shrink to height 0, so the empty deposit takes up no room
    // on the page.
    for (const QString& m : {u"M_KautionText"_s, u"M_KautionBetrag"_s, u"M_ZahlbetragMitKautionText"_s,
                             u"M_ZahlbetragMitKaution"_s}) {
        const auto* o = v.Report().findAs<report::TextObject>(m);
        EXPECT_FALSE(o->visible) << m.toStdString();
        EXPECT_EQ(o->height, 0) << m.toStdString();
    }
    // The same report object is prepared again on purpose: the outcome depends on the new call and
    // not on the contract prepared before.
    EXPECT_EQ(v.Vorbereiten(99, Heute), TMietvertragReport::TErgebnis::NichtGefunden);

    // Order 8 could be prepared a moment ago, so the emptied rate is the only reason for the
    // refusal.
    Format(u"Basis_MIA_UStsatzTransportUndAufpreis"_s, QString());
    EXPECT_EQ(v.Vorbereiten(8, Heute), TMietvertragReport::TErgebnis::TransportUStFehlt);
}

TEST_F(Mietreports, BlankoformularSchreibtKeineZeilen)
{
    Auftrag(7);
    Zeile(7, 1, 1, "Boot", 3, 25);
    // A copy of the order lines before any form is made; the last check of the test compares
    // against it, after both forms have been prepared and one has been exported.
    const QStringList Vorher = queryRows(db_->connection(), u"SELECT * FROM MIETLINE"_s);

    // No marked object: one empty line.
    TMietvertragReport v;
    // Day numbers carry the time of day as a fraction, so Heute + 0.5 is noon.
    v.BlankoVorbereiten(Heute + 0.5);
    EXPECT_EQ(v.Report().name, u"frxReport_MietvertragBlanko"_s);
    // The line of order 7 does not show up; the form has a single row with number 1, count 0 and
    // blank object and price fields.
    EXPECT_EQ(Zeilen(dynamic_cast<const report::MemoryDataSource*>(v.Report().dataSource(u"MietLine"_s))),
              QStringList{u"1|0|||"_s});
    EXPECT_EQ(Text(v.Report(), u"M_Vertragspartner"_s),
              u"zwischen dem Vermieter:\r\n\"Kanuhaus am Fluss\"\r\nund dem Mieter:"_s);

    // Three marked objects, each once for one hour from now; a bicycle costs one started hour.
    Ausfuehren(uR"(UPDATE MIETOBJEKT SET "MIO_InBlankoAuftrag" = TRUE WHERE "MIO_ID" IN (1, 2, 4))"_s, {});
    v.BlankoVorbereiten(Heute + 0.5);
    const QStringList z = Zeilen(dynamic_cast<const report::MemoryDataSource*>(v.Report().dataSource(u"MietLine"_s)));
    ASSERT_EQ(z.size(), 3);
    // Only the beginning is compared for the boats, because their price line has no detail rows;
    // the bicycle's price of 6 can be checked in full.
    EXPECT_TRUE(z[0].startsWith(u"1|1|Kajak|"_s));
    EXPECT_TRUE(z[1].startsWith(u"2|1|Kanadier|"_s));
    EXPECT_EQ(z[2], u"3|1|Trekkingrad|6|6"_s);
    EXPECT_TRUE(ReportText(v.Report()).contains(u"Trekkingrad"_s));
    EXPECT_EQ(queryRows(db_->connection(), u"SELECT * FROM MIETLINE"_s), Vorher);
}

TEST_F(Mietreports, PacklisteSummiertDieGelistetenAuftraege)
{
    // One driver's name is the beginning of the other's. Both have to stay in the list, so a name
    // may not be dropped just because it is contained in another.
    Auftrag(1, u"AB C"_s);
    Zeile(1, 1, 1, "Boot", 3, 25);
    Zeile(1, 2, 3, "Boot", 1, 10, 1);
    Auftrag(2, u"AB"_s, {}, u"Ostsee"_s);
    Zeile(2, 1, 1, "Boot", 2, 25);
    Zeile(2, 2, 2, "Boot", 1, 50);
    Auftrag(3);
    Zeile(3, 1, 2, "Boot", 4, 50); // not listed

    TPacklistenReport p;
    // The IDs are not in ascending order and 42 has no order, which adds nothing and is no error.
    p.Vorbereiten({2, 1, 42}, false);
    const QList<TPackliste>& z = p.Zeilen();
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].Text, u"Kajak"_s);
    // 3 from order 1 and 2 from order 2. The single Kanadier below comes from order 2; the 4 of
    // the unlisted order 3 would make it 5.
    EXPECT_EQ(z[0].Zahl, 5);
    EXPECT_EQ(z[1].Text, u"Kanadier"_s);
    EXPECT_EQ(z[1].Zahl, 1);
    EXPECT_EQ(z[2].Text, u"kanu klein"_s);
    // Drivers and areas appear in the order of the list passed in, so order 2 comes before order
    // 1.
    EXPECT_EQ(Text(p.Report(), u"Memo_Fahrer"_s), u"AB, AB C"_s);
    EXPECT_EQ(Text(p.Report(), u"Memo_Bereich"_s), u"Ostsee, Rhein"_s);
    // No order has a trailer, and the memo says so instead of staying blank.
    EXPECT_EQ(Text(p.Report(), u"Memo_Trailer"_s), u"(leer)"_s);
    const QString Pdf = ReportText(p.Report());
    EXPECT_TRUE(Pdf.contains(u"5 Kajak"_s)) << Pdf.toStdString();

    // Only the used objects: a line whose objects all stayed unused counts 0; an empty list has no rows.
    p.Vorbereiten({1}, true);
    // The row of "kanu klein" is kept although its one object was unused: 1 less 1 gives 0.
    ASSERT_EQ(p.Zeilen().size(), 2);
    EXPECT_EQ(p.Zeilen()[0].Zahl, 3);
    EXPECT_EQ(p.Zeilen()[1].Zahl, 0);
    p.Vorbereiten({}, false);
    EXPECT_TRUE(p.Zeilen().isEmpty());

    // More orders than one block of keys holds.
    QList<qint64> Viele;
    for (int i = 100; i < 350; ++i) {
        Auftrag(i, u"F%1"_s.arg(i % 3));
        Zeile(i, 1, 2, "Boot", 1, 50);
        Viele << i;
    }
    p.Vorbereiten(Viele, false);
    ASSERT_EQ(p.Zeilen().size(), 1);
    EXPECT_EQ(p.Zeilen()[0].Zahl, 250);
    // 100, 101 and 102 leave the remainders 1, 2 and 0, so the names stand in order of first
    // appearance, each once and not sorted, across all 250 orders.
    EXPECT_EQ(Text(p.Report(), u"Memo_Fahrer"_s), u"F1, F2, F0"_s);
}

TEST_F(Mietreports, ListenSummierenUStPartnerUndUmsatz)
{
    // This is the value by which an order counts as carried out by the own company; order 1 gets
    // the same "KH" further down.
    Format(u"Firma_AbkuerzungIntern"_s, u"KH"_s);
    Auftrag(1);
    Zeile(1, 1, 1, "Boot", 3, 25);
    Zeile(1, 2, 4, "Rad", 1, 30);
    Auftrag(2);
    Zeile(2, 1, 2, "Boot", 1, 100);
    Auftrag(3);
    // The three orders cover a normal one, a private one and a cancelled one, which the sums below
    // treat differently.
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Tour_Typ" = ?, "MIH_Zustand" = ? WHERE "MIH_ID" = ?)"_s,
               {u"Auftrag"_s, u"angelegt"_s, 1});
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Tour_Typ" = ?, "MIH_Zustand" = ? WHERE "MIH_ID" = ?)"_s,
               {u"(Privat)"_s, u"angelegt"_s, 2});
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Tour_Typ" = ?, "MIH_Zustand" = ? WHERE "MIH_ID" = ?)"_s,
               {u"Auftrag"_s, u"Storniert"_s, 3});
    // Carried out by us for a partner, 150,00 from the partner open; the partner's order with
    // 40,00 to pay to the partner open.
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Partner_Ausfuehrung" = 'KH', "MIH_Partner_Zahlung1_Richtung" = 'Partner an xxx',
                   "MIH_Partner_Zahlung1_Betrag" = 150, "MIH_Partner_Zahlung1_Zustand" = '1. Mahnung' WHERE "MIH_ID" = 1)"_s,
               {});
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Partner_Ausfuehrung" = 'Partner', "MIH_Partner_Zahlung2_Richtung" = 'xxx an Partner',
                   "MIH_Partner_Zahlung2_Betrag" = 40 WHERE "MIH_ID" = 2)"_s,
               {});
    const QList<qint64> Liste{1, 2, 3};

    // The expected sums are built by adding up the split of each order, so the list must agree
    // with single orders priced the same way.
    const TListenUSt u = Umsatzsteuer_Mietauftragsliste_Berechnen(Liste, SonderpreisPreisung());
    ASSERT_TRUE(u.Ok);
    TUStRecArr Einzeln;
    double Umsatz = 0;
    for (qint64 id : Liste) {
        TUStRecArr a;
        ASSERT_TRUE(MietauftragUStBetraegeErmitteln(id, a, SonderpreisPreisung()));
        UStSummenHinzufuegen(Einzeln, a, Umsatz);
    }
    ASSERT_EQ(u.Summen.size(), Einzeln.size());
    for (int i = 0; i < Einzeln.size(); ++i)
        EXPECT_DOUBLE_EQ(u.Summen[i].BetragBrutto, Einzeln[i].BetragBrutto);
    EXPECT_DOUBLE_EQ(u.Umsatz, Umsatz);
    // The cancelled order has a detail text too, although it adds no amount.
    EXPECT_EQ(u.Detailtexte.size(), 3);
    EXPECT_FALSE(Umsatzsteuer_Mietauftragsliste_Berechnen({}).Ok);

    const TPartnerSummen p = PartnerReport_SummenErmitteln(Liste);
    // A payment under a first reminder still counts as open, and so does the one to the partner
    // whose state was never set.
    EXPECT_DOUBLE_EQ(p.PartnerAnSelbst_Offen, 150);
    EXPECT_DOUBLE_EQ(p.SelbstAnPartner_Offen, 40);
    // 150 to receive less 40 to pay leaves 110, and the sign decides the wording of the note.
    EXPECT_EQ(PartnerDifferenzHinweis(p), u"Betrag 110,00 vom Partner zu erhalten"_s);

    // Objects 175 + logistics 40 per order; the cancelled one never counts, "(Privat)" only in all.
    const TTourUmsatz Alle = UmsatzlisteErzeugen(Liste, true, false, false);
    EXPECT_EQ(Alle.Touren, 2);
    // Two orders at 215 each. The turnover uses the amounts stored in the head: the lines of order
    // 1 alone would come to 75 + 30 = 105.
    EXPECT_DOUBLE_EQ(Alle.Umsatz, 430);
    EXPECT_EQ(UmsatzlisteErzeugen(Liste, false, true, true).Touren, 1);

    // Every design prints its orders; the overview sums and the partner note are printed too.
    TMietlistenReport r;
    // One report object is prepared for one design after another. Each design counts all 3 listed
    // orders, including the cancelled one.
    for (TMietliste Art : {TMietliste::Komprimiert, TMietliste::Detailliert, TMietliste::UebersichtOhneSummen,
                           TMietliste::VerwendeteObjekte}) {
        ASSERT_TRUE(r.Vorbereiten(Art, Liste, Heute));
        EXPECT_TRUE(ReportText(r.Report()).contains(u"Anzahl Aufträge: 3"_s)) << int(Art);
    }
    // The same pricing as for the sums above is passed, otherwise the printed turnover could not
    // be compared with them.
    ASSERT_TRUE(r.Vorbereiten(TMietliste::UebersichtMitSummen, Liste, Heute, SonderpreisPreisung()));
    EXPECT_TRUE(ReportText(r.Report()).contains(FloatZuText(2, 2, u.Umsatz)));
    ASSERT_TRUE(r.Vorbereiten(TMietliste::Partner, Liste, Heute));
    EXPECT_DOUBLE_EQ(r.Report().variable(u"PartnerAnSelbst_Offen"_s).toDouble(), 150);
    EXPECT_TRUE(ReportText(r.Report()).contains(u"Betrag 110,00 vom Partner zu erhalten"_s));

    // Without the transport rate the overview with sums prepares nothing.
    Format(u"Basis_MIA_UStsatzTransportUndAufpreis"_s, QString());
    EXPECT_FALSE(r.Vorbereiten(TMietliste::UebersichtMitSummen, Liste, Heute));
}

class Mietmail : public Mietreports {
protected:
    void SetUp() override
    {
        Mietreports::SetUp();
        // The hook reads Ablage_ each time it is called, so a test can redirect the folder later
        // by assigning the member. It holds this fixture's address and has to be cleared before
        // the fixture ends.
        OeffentlicherDokumentOrdnerHook = [this] { return Ablage_; };
        Ablage_ = dir_.filePath(u"Dokumente"_s);
        QDir().mkpath(Ablage_);
        Auftrag(7);
        // A special price of 0 leaves the pricing to the hourly price line, and the one unused
        // bicycle brings the deduction into the mail text.
        Zeile(7, 1, 4, "Rad", 2, 0, 1);
        // The area list ends in a comma and has a space after the first one; the attachment test
        // depends on both.
        Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Kunde_EMail_Job" = 'jan@werft.example', "MIH_Bereich" = 'Nord, Süd,',
                       "MIH_Start_Ort" = 'Hafen' WHERE "MIH_ID" = 7)"_s,
                   {});
    }
    void TearDown() override
    {
        OeffentlicherDokumentOrdnerHook = nullptr;
        Mietreports::TearDown();
    }
    static QStringList Werte(const QStringList& Args, const QString& Option)
    {
        QStringList w;
        // Collects the argument after each occurrence of the option, in order, so a repeated
        // "--attach" yields all files. An option at the very end has no value and is skipped.
        for (qsizetype i = 0; i + 1 < Args.size(); ++i)
            if (Args[i] == Option)
                w << Args[i + 1];
        return w;
    }
    QString Ablage_;
    // Answers dialogs without a user and records what was asked.
    ui::ScriptedDialogs Dialoge_;
};

TEST_F(Mietmail, BestaetigungMitBetreffKoerperUndAnhaengen)
{
    const QString P = u"Basis_MailMAuftrBest_"_s;
    Format(P + u"Betreff"_s, u"Ihre Tour"_s);
    Format(P + u"BereichInBetreff"_s, u"true"_s);
    Format(P + u"DatumInBetreff"_s, u"true"_s);
    // The placeholders are filled from left to right by the numbered details. Only two details are
    // set for three placeholders, so the third becomes " ? ".
    Format(P + u"KoerperOben"_s, u"Guten Tag@@,\r\nIhre Tour ab @@ am @@."_s);
    Format(P + u"KoerperDetailOben1"_s, u"Anrede/Name"_s);
    Format(P + u"KoerperDetailOben2"_s, u"Start Ort"_s);
    Format(P + u"KoerperMitte"_s, u"@@"_s);
    Format(P + u"KoerperDetailMitte1"_s, u"Mietzeilen m.Preis"_s);
    Format(P + u"KoerperUnten"_s, u"Gruß"_s);
    const QString Bereiche = dir_.filePath(u"Bereiche"_s);
    QDir().mkpath(Bereiche);
    // The area text is split at the commas without trimming, which is why the second file name
    // starts with a space. "West" is not among the order's areas and must not be attached.
    for (const QString& n : {u"Nord.pdf"_s, u" Süd.pdf"_s, u"West.pdf"_s})
        QFile(QDir(Bereiche).filePath(n)).open(QIODevice::WriteOnly);
    Format(P + u"OrdnerBereich"_s, Bereiche);
    Format(u"Basis_MailMAuftrBest_PDFimAnhang"_s, u"true"_s);

    MailCapture Mail;
    const TMietmailVersand v = MietmailSenden(7, TMietmailThema::Mietauftrag, Heute);
    ASSERT_TRUE(v.Uebergeben) << v.Meldung.toStdString();
    const QStringList Args = Mail.arguments();
    // Only the business address: it becomes the first recipient, there is no second.
    EXPECT_EQ(Werte(Args, u"--to"_s), QStringList{u"jan@werft.example"_s});
    EXPECT_EQ(Werte(Args, u"--subject"_s),
              QStringList{u"Ihre Tour Nord, Süd,  "_s + MietKopfAnzeige(*MietKopfLesen(7)).StartDatumText});
    // The name detail supplies "r  Herr Berg" and is put straight after "Guten Tag" without a
    // space, hence the expected "Tagr".
    const QString Koerper = Werte(Args, u"--body"_s).value(0);
    EXPECT_TRUE(Koerper.startsWith(u"Guten Tagr  Herr Berg,\r\nIhre Tour ab Hafen am  ? ."_s)) << Koerper.toStdString();
    // The deduction text appears because one bicycle is unused; no surcharge for the total
    // quantity applies, so its text must be absent.
    EXPECT_TRUE(Koerper.contains(u"Abzug für nicht verwendete Objekte"_s)) << Koerper.toStdString();
    EXPECT_FALSE(Koerper.contains(u"Aufpreis für Gesamtmenge"_s));
    // The area masks, then the contract as PDF last.
    const QStringList Anhaenge = Werte(Args, u"--attach"_s);
    // Two area files and the contract; the empty entry after the last comma adds no attachment.
    ASSERT_EQ(Anhaenge.size(), 3);
    EXPECT_TRUE(Anhaenge[0].endsWith(u"/Nord.pdf"_s));
    EXPECT_TRUE(Anhaenge[1].endsWith(u"/ Süd.pdf"_s));
    EXPECT_TRUE(QFileInfo(Anhaenge[2]).fileName().startsWith(u"MA_"_s)) << Anhaenge[2].toStdString();
    EXPECT_TRUE(Anhaenge[2].startsWith(Ablage_));
}

TEST_F(Mietmail, OhneEmpfaengerOderOhneVertragsPdfKeineMail)
{
    // The order never had a second address, so after this update there is no recipient left.
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Kunde_EMail_Job" = NULL WHERE "MIH_ID" = 7)"_s, {});
    {
        MailCapture Mail;
        const TMietmailVersand v = MietmailSenden(7, TMietmailThema::Mietangebot, Heute);
        EXPECT_FALSE(v.Uebergeben);
        EXPECT_EQ(v.Meldung, MeldungKeinEmpfaenger);
        EXPECT_FALSE(Mail.called());
    }
    // The contract cannot be written: the mail is not handed over and says why.
    Ausfuehren(uR"(UPDATE MIETHEAD SET "MIH_Kunde_EMail" = 'jan@example.org' WHERE "MIH_ID" = 7)"_s, {});
    Format(u"Basis_MailMAuftrBest_PDFimAnhang"_s, u"true"_s);
    // A regular file takes the place of a folder, so no directory can be created beneath it and
    // the contract cannot be saved there.
    QFile Datei(dir_.filePath(u"keinOrdner"_s));
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    Ablage_ = Datei.fileName() + u"/unter"_s;
    MailCapture Mail;
    const TMietmailVersand v = MietmailSenden(7, TMietmailThema::Mietangebot, Heute);
    EXPECT_FALSE(v.Uebergeben);
    EXPECT_EQ(v.Meldung, MeldungVertragsPdfFehlt);
    EXPECT_FALSE(Mail.called());
    ASSERT_FALSE(Dialoge_.asked().isEmpty());
}

} // namespace
} // namespace korv::test
