// The invoice window's tests: a database with the whole schema, two VAT rates (19 % standard,
// 7 % reduced), the settings the window reads, and invoices with their lines, labour lines and
// payments written as stored rows. Helpers work the window as its user does.
#pragma once

#include "shell/tests/fenster_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "documents/DebRechFenster.h"
#include "tests/support/Bedienung.h"
#include "tests/support/TextAusgabe.h"

#include <QDate>
#include <QTabBar>

#include <optional>

namespace korv::test {

// Each test starts from emptied tables plus two VAT rates and known settings. Its body then stores
// rows with Rechnung, Zeile, Arbeit and Zahlung, opens the window with Oeffnen and works it by
// mouse. Zeilen reads the tables back past the window, while Wert reads what the window's own
// dataset holds. TearDown takes back the settings and empties the tables again.
class DebRechTest : public DatenfensterTest {
protected:
    // Dates are stored as whole days counted from 30 December 1899, so 1 January 1900 is 2. The
    // value is computed once at program start and stays the same for the whole run.
    static inline const qint64 Heute = QDate(1899, 12, 30).daysTo(QDate::currentDate());

    void SetUp() override
    {
        DatenfensterTest::SetUp();
        Leeren();
        // UST_Prozent holds hundredths of a percent: 1900 is 19 %, which an invoice line stores as
        // 19 in DRL_USt_ProzentZahl.
        db().exec(QStringList{
            QStringLiteral(R"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('Normal', 40000, 1900, TRUE))"),
            QStringLiteral(R"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('Ermäßigt', 40000, 700, FALSE))")});
        GlobConfRecordsErzeugen();
        Einstellen(QStringLiteral("Basis_DebRech_FormShowDSvorHeute"), QStringLiteral("alle"));
        Einstellen(QStringLiteral("Basis_DebRech_Zustand_Standard"), QStringLiteral("angelegt"));
        // One account per line, parted by CR LF. The default set next has to be one of these
        // entries, and Zahlung stores 'Kasse' as well.
        Einstellen(QStringLiteral("Basis_DebRech_ZahlungEingangskonto"), QStringLiteral("Kasse\r\nBank"));
        Einstellen(QStringLiteral("Basis_DebRech_ZahlungEingangskonto_Standard"), QStringLiteral("Kasse"));
        // Names a rate by its UST_Bezeichnung, so it must match a row inserted above.
        Einstellen(QStringLiteral("Basis_WSA_StundensatzUSTBezeichnung"), QStringLiteral("Normal"));
    }
    void TearDown() override
    {
        // A key set twice in a test stands in the list twice and is simply deleted twice.
        for (const QString& k : std::as_const(Gesetzt_))
            EinstellungLoeschen(QStringLiteral("Basis"), k);
        Gesetzt_.clear();
        DatenfensterTest::TearDown();
        // Runs after the base class's TearDown, so db() must still be usable by then.
        Leeren();
    }
    static void Leeren()
    {
        // Dependent rows go first: payments, labour lines and lines before their heads, heads
        // before the contacts they name, prices before articles. A new table belongs ahead of
        // those it refers to.
        db().exec(QStringList{QStringLiteral("DELETE FROM DEBRECHZAHLUNG"), QStringLiteral("DELETE FROM DEBRECHARBEITEN"),
                              QStringLiteral("DELETE FROM DEBRECHLINE"), QStringLiteral("DELETE FROM DEBRECHHEAD"),
                              QStringLiteral("DELETE FROM AUFTRAG"), QStringLiteral("DELETE FROM MITARBEITER"),
                              QStringLiteral("DELETE FROM ARTIKELVK"), QStringLiteral("DELETE FROM ARTIKEL"),
                              QStringLiteral("DELETE FROM KONTAKTE"), QStringLiteral("DELETE FROM UMSATZSTEUER")});
    }
    // Writes the setting and notes its key for TearDown. A setting written by another way would
    // outlive the test.
    void Einstellen(const QString& Key, const QString& Wert)
    {
        EinstellungsZugriff::Instanz().Schreiben(QStringLiteral("Basis"), Key, Wert);
        Gesetzt_ << Key;
    }

    // Stored rows, as an earlier session left them.
    static void Rechnung(int ID, const QString& Zustand, std::optional<int> Kunde = std::nullopt,
                         qint64 Datum = Heute, double ArbeitUSt = 19.0)
    {
        // Every %1 takes the ID, so invoice 1 gets the customer name 'Kunde 1'. Without Kunde an
        // unquoted NULL is stored, which gives an invoice with no contact.
        db().exec(QStringLiteral(R"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_ID",
            "DRH_Kunde_Name2", "DRH_Rechnung_ArbeitUSTprozent") VALUES (%1, '%2', %3, %4, 'Kunde %1', %5))")
                      .arg(ID)
                      .arg(Zustand)
                      .arg(Datum)
                      .arg(Kunde ? QString::number(*Kunde) : QStringLiteral("NULL"))
                      .arg(ArbeitUSt));
    }
    static void Zeile(int Kopf, int Nr, double Menge, double Brutto1, double Aufpreis = 0,
                      const QString& Typ = QStringLiteral("Stück"), double Prozent = 19.0)
    {
        // Prozent comes last in the parameters but fills %4, ahead of the prices. Zeile(1, 1, 1,
        // 10.0) stores 'Teil 1', quantity 1, 19 %, 10 gross and no surcharge. The rate's name
        // stays 'Normal' whatever Prozent is. Numbers get a decimal point in any locale, as SQL
        // needs.
        db().exec(QStringLiteral(R"(INSERT INTO DEBRECHLINE ("DRL_Head_Nr", "DRL_Zeile", "DRL_Text1", "DRL_Menge",
            "DRL_USt_Bezeichnung", "DRL_USt_ProzentZahl", "DRL_Brutto_1Einheit", "DRL_Brutto_Aufpreis", "DRL_AufpreisTyp")
            VALUES (%1, %2, 'Teil %2', %3, 'Normal', %4, %5, %6, '%7'))")
                      .arg(Kopf)
                      .arg(Nr)
                      .arg(Menge)
                      .arg(Prozent)
                      .arg(Brutto1)
                      .arg(Aufpreis)
                      .arg(Typ));
    }
    static void Arbeit(int Kopf, int Nr, double Brutto)
    {
        // A labour line carries no VAT rate of its own; the rate is in the head, set by ArbeitUSt
        // in Rechnung.
        db().exec(QStringLiteral(R"(INSERT INTO DEBRECHARBEITEN ("DRA_Head_Nr", "DRA_Zeile", "DRA_Text", "DRA_Brutto")
            VALUES (%1, %2, 'Arbeit %2', %3))")
                      .arg(Kopf)
                      .arg(Nr)
                      .arg(Brutto));
    }
    static void Zahlung(int Kopf, int Nr, double Betrag, qint64 Datum = Heute)
    {
        db().exec(QStringLiteral(R"(INSERT INTO DEBRECHZAHLUNG ("DRZ_HeadID", "DRZ_Zeile", "DRZ_Datum", "DRZ_EingangsKonto", "DRZ_Betrag")
            VALUES (%1, %2, %3, 'Kasse', %4))")
                      .arg(Kopf)
                      .arg(Nr)
                      .arg(Datum)
                      .arg(Betrag));
    }
    // One string per row with the columns joined by "|", such as "1|501|Eva".
    static QStringList Zeilen(const QString& SQL) { return queryRows(db().connection(), SQL); }

    TFDebRech* Oeffnen() { return Gezeigt(TFDebRech::Fensterzeigen(false)); }
    // The invoice's row of the head list, clicked.
    static void KopfKlicken(TFDebRech* f, int ID)
    {
        ZeileKlicken(f, QStringLiteral("DEBRECHHEAD"), QStringLiteral("DRH_ID"), QString::number(ID));
    }
    // The page's tab, clicked.
    static void SeiteKlicken(TFDebRech* f, QWidget* Seite)
    {
        // tabRect answers in the tab bar's coordinates, so the click goes to the bar and not to
        // the page control.
        QTabBar* b = f->ui.PCdebRech->tabBar();
        const int i = f->ui.PCdebRech->indexOf(Seite);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(i).center());
    }
    // The entry of the combo box chosen with the mouse.
    static void Waehlen(QComboBox* Box, const QString& Eintrag)
    {
        korv::test::Klicken(Box);
        // The popup must already be open from the click before. A missing entry fails the test but
        // lets it run on.
        EXPECT_TRUE(PopupEintragKlicken(Eintrag)) << Eintrag.toStdString();
    }
    // The value of a field of the shown row of the table's list.
    static QString Wert(TFDebRech* f, TDatenfensterTabelle& T, int Zeile, const QString& Feld)
    {
        (void)f;
        data::Dataset* q = T.FDQ;
        // Loads the remaining rows first, so that Zeile may also point past those fetched so far.
        q->fetchAll();
        return q->value(Zeile, q->fieldByName(Feld)->index()).toString();
    }

private:
    // Keys written by Einstellen in the running test, all in the section "Basis" that TearDown
    // deletes from.
    QStringList Gesetzt_;
};

} // namespace korv::test
