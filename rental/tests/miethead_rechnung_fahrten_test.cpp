// What the rental-order window makes of a finished order, worked through its menus: the invoice,
// whose lines, VAT and total are those of the order and which the invoice window then shows (a
// failure at the third line leaves nothing behind, and running it again works); the business
// trips of the order, which the trips window then lists with their km and totals; the refusals
// and questions before each, and the drivers' conflicts with their working-time plan.
#include "rental/tests/miethead_fixture.h"

#include "database/datenfenster/Datensatzschreiben.h"
#include "database/business/Auftragsbetraege.h"
#include "database/business/MietauftragFahrten.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "database/tests/query_rows.h"
#include "documents/DebRechFenster.h"
#include "controls/FensterDienste.h"
#include "controls/Komponenten.h"
#include "controls/FensterRegister.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "platform/data/DbError.h"
#include "rental/FahrtFenster.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"

#include <QApplication>
#include <QMap>
#include <QScopeGuard>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

const QString Frage = u"Möchten Sie jetzt aus diesem Mietauftrag eine Rechnung erzeugen?\r\n(Rechnungen können nicht "
                      u"gelöscht werden)."_s;

class MietRechnungFahrten : public MietheadTest {
protected:
    void SetUp() override
    {
        MietheadTest::SetUp();
        db().exec(QStringList{
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('halb', 40000, 700, FALSE))"_s,
            uR"(UPDATE MIETPREISLINIEN SET "MPL_UStBezeichnung" = IIF("MPL_Text" = 'Tagesrad', 'voll', 'halb'))"_s,
            // The shop is the head office; the harbour's bank to the river's landing stage and back.
            uR"(UPDATE EINSATZSTELLEN SET "ES_Betriebssitz" = ("ES_Name" = 'Laden'))"_s,
            uR"(INSERT INTO ENTFERNUNG ("EFG_Einsatzstelle_IDvon", "EFG_Einsatzstelle_IDbis", "EFG_Einsatzstelle_km", "EFG_Einsatzstelle_Minuten") VALUES (1, 2, 12.5, 20))"_s,
            uR"(INSERT INTO ENTFERNUNG ("EFG_Einsatzstelle_IDvon", "EFG_Einsatzstelle_IDbis", "EFG_Einsatzstelle_km", "EFG_Einsatzstelle_Minuten") VALUES (2, 3, 30, 45))"_s,
            // Stored only from the shop to the landing stage: the way back finds it reversed.
            uR"(INSERT INTO ENTFERNUNG ("EFG_Einsatzstelle_IDvon", "EFG_Einsatzstelle_IDbis", "EFG_Einsatzstelle_km", "EFG_Einsatzstelle_Minuten") VALUES (1, 3, 7.25, 15))"_s});
        // A booked order from the bank to the landing stage, 10:00 to 18:00 five days ago: two
        // bikes and one more by the day (15,00 each), a canoe by the hour (8 x 5,00), 20,00 for
        // logistics and a surcharge of 5,00; the objects' 85,00 as its lines' saves left them.
        db().exec(uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl",
                "MIH_Start_Zeit", "MIH_Start_Ort", "MIH_Ziel_Datum_Zahl", "MIH_Ziel_Zeit", "MIH_Ziel_Ort", "MIH_Kunde_Anrede",
                "MIH_Kunde_Vorname", "MIH_Kunde_Name", "MIH_Kunde_Ort", "MIH_Fahrer", "MIH_Fahrzeug_Zug", "MIH_Preis_Logistik",
                "MIH_Preis_Aufpreis", "MIH_AufpreisText", "MIH_Preis_Objekte", "MIH_created_DT")
                VALUES (110, 'See', 'GEBUCHT', 'Auftrag', %1, '10:00', 'Ufer', %1, '18:00', 'Steg', 'Frau', 'Lena', 'Lindner',
                'Celle', 'Max', 'Bus', 20, 5, 'Sonntagszuschlag', 85, %2))"_s.arg(Heute - 5).arg(Heute - 40));
        for (const auto& [Zeile, Objekt, Preislinie, Anzahl, Bemerkung] :
             {std::tuple{1, 1, "Tagesrad", 2, "NULL"}, std::tuple{2, 2, "Stundenboot", 1, "'mit Paddeln'"},
              std::tuple{3, 1, "Tagesrad", 1, "'Kindersitz'"}})
            db().exec(uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text", "MIL_Anzahl",
                    "MIL_Anzahl_nicht_verwendet", "MIL_Bemerkung") VALUES (110, %1, %2, '%3', %4, 0, %5))"_s
                          .arg(Zeile)
                          .arg(Objekt)
                          .arg(QString::fromLatin1(Preislinie))
                          .arg(Anzahl)
                          .arg(QString::fromLatin1(Bemerkung)));
        Einstellen(SchluesselMietUStTransport, u"voll"_s);
        Einstellen(SchluesselMietRgTextAllgemein, u"Wir berechnen Ihnen:"_s);
        Einstellen(u"Basis_DebRech_FormShowDSvorHeute"_s, u"alle"_s);
        Einstellen(u"Basis_FRT_Zustand_Standard"_s, u"angelegt"_s);
        // The trip types the trips window offers: a trip from an order shows its type there.
        Einstellen(u"Basis_FRT_Typ"_s, u"Geschäftlich\r\nMietauftrag\r\nPrivat"_s);
        MietfensterAnmelden();
        ProgFuncZielSetzen(u"Debitoren-Rechnungen"_s, [](bool ImHintergrund) { TFDebRech::Fensterzeigen(ImHintergrund); });
    }
    void TearDown() override
    {
        NachSchluesselVergabeHook = nullptr;
        ProgFuncZielSetzen(u"Debitoren-Rechnungen"_s, {});
        MietheadTest::TearDown();
        db().exec(QStringList{u"DELETE FROM FAHRT"_s, u"DELETE FROM ENTFERNUNG"_s, u"DELETE FROM DEBRECHLINE"_s,
                              u"DELETE FROM UMSATZSTEUER"_s, u"DELETE FROM ZEITPLANUNG"_s});
    }

    static QStringList Zeilen(const QString& SQL) { return queryRows(db().connection(), SQL); }
    static void Menue(QWidget* f, const QStringList& Pfad)
    {
        ASSERT_TRUE(MenueWaehlen(f, Pfad)) << Pfad.join(u" > "_s).toStdString();
    }
    // The window opened and the order clicked in its list.
    TFmiethead* AuftragZeigen(int ID)
    {
        TFmiethead* f = Oeffnen();
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, QString::number(ID));
        EXPECT_EQ(f->Kopfzeilen().FDQ->fieldByName(u"MIH_ID"_s)->asInteger(), ID);
        return f;
    }
    static void SeiteKlicken(QTabWidget* Seiten, int Index)
    {
        QTest::mouseClick(Seiten->tabBar(), Qt::LeftButton, {}, Seiten->tabBar()->tabRect(Index).center());
    }
    // "1.234,50 €" or "1234.5" as a number.
    static double Zahl(QString t)
    {
        t.remove(u'€');
        if (t.contains(u','))
            t.remove(u'.').replace(u',', u'.');
        return t.trimmed().toDouble();
    }
    static QString Spalte(TDatenfensterForm* f, TDatenfensterTabelle& T, int Zeile, const QString& Feld)
    {
        TDBGrid_plus* g = f->DBG(T);
        return g->model()->index(Zeile, g->ColIndex(Feld)).data().toString();
    }
    // What nothing of an invoice looks like: no head (besides the fixture's booked invoice 900) or
    // line, the order unlinked.
    static QStringList Rechnungsstand(int MietID)
    {
        return Zeilen(uR"(SELECT (SELECT COUNT(*) FROM DEBRECHHEAD WHERE "DRH_ID" <> 900), (SELECT COUNT(*) FROM DEBRECHLINE),
                             (SELECT "MIH_RECHNUNGSID" FROM MIETHEAD WHERE "MIH_ID" = %1) FROM RDB$DATABASE)"_s.arg(MietID));
    }
};

// The booked order becomes an invoice: once with the third line's insert failing (nothing stays,
// the step is named), then for good; the invoice window shows it with the order's lines, VAT and
// total. Its trips follow, and the trips window lists them with their km and totals.
TEST_F(MietRechnungFahrten, GebuchterAuftragWirdRechnungUndFahrten)
{
    TFmiethead* f = AuftragZeigen(110);
    EXPECT_EQ(f->ui.EpreisAuftrag_Total->text(), u"110,00 €"_s);
    // What the order shows for each of its lines, on its objects page.
    SeiteKlicken(f->ui.PCmiethead, 1);
    QList<double> Einzelpreise, Zeilenpreise;
    for (const int Zeile : {1, 2, 3}) {
        ZeileKlicken(f, u"MIETLINE"_s, u"MIL_Zeile"_s, QString::number(Zeile));
        Einzelpreise << Zahl(f->ui.EobjektEinzelpreis->text());
        Zeilenpreise << Zahl(f->ui.EObjektPreisTotal->text());
    }
    EXPECT_EQ(Einzelpreise, (QList<double>{15, 40, 15}));
    EXPECT_EQ(Zeilenpreise, (QList<double>{30, 40, 15}));
    SeiteKlicken(f->ui.PCmiethead, 0);

    // The head is the first insert, the object lines the next: the third line's fails.
    const QStringList Nichts{u"0|0|NULL"_s};
    int Einfuegungen = 0;
    NachSchluesselVergabeHook = [&] {
        if (++Einfuegungen == 4)
            throw data::DbError(u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s,
                                u"lock conflict on no wait transaction"_s, u"40001"_s);
    };
    dialoge->answer(ui::DialogButton::Yes);
    Menue(f, {u"Extras"_s, u"Rechnung erzeugen"_s});
    NachSchluesselVergabeHook = nullptr;
    ASSERT_EQ(Meldungen().size(), 2) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Meldungen()[0], Frage);
    EXPECT_TRUE(Meldungen()[1].startsWith(u"Beim Schritt \"Rechnungszeile 3\" ist ein Fehler aufgetreten, darum wurde "
                                          u"nichts gespeichert.\r\nDie SQL Anweisung:\r\n INSERT INTO DEBRECHLINE"_s))
        << Meldungen()[1].toStdString();
    EXPECT_TRUE(Meldungen()[1].contains(u"lock conflict on no wait transaction"_s));
    EXPECT_EQ(dialoge->asked()[1].kind, ui::DialogKind::Error);
    EXPECT_EQ(Rechnungsstand(110), Nichts);
    EXPECT_TRUE(f->ui.ERechnungsNr->text().isEmpty());
    EXPECT_EQ(FensterRegister::Offen<TFDebRech>(), nullptr);

    // Run again: the invoice, shown in the invoice window.
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Menue(f, {u"Extras"_s, u"Rechnung erzeugen"_s});
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    TFDebRech* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    Gezeigt(r);
    const data::Dataset* k = r->Kopftabelle().FDQ;
    ASSERT_FALSE(k->isEmpty());
    const QString RechnungID = k->fieldByName(u"DRH_ID"_s)->asString();
    EXPECT_EQ(Zeilen(uR"(SELECT "MIH_RECHNUNGSID" FROM MIETHEAD WHERE "MIH_ID" = 110)"_s), QStringList{RechnungID});
    EXPECT_EQ(f->ui.ERechnungsNr->text(), RechnungID);
    EXPECT_EQ(r->ui.E_Herkunft_Bereich->text(), u"Mietauftrag"_s);
    EXPECT_EQ(r->ui.E_Herkunft_Nr->text(), u"110"_s);
    EXPECT_EQ(r->ui.E_KontaktRgName1->text(), u"Lena"_s);
    EXPECT_EQ(r->ui.E_KontaktRgName2->text(), u"Lindner"_s);
    const QString Inhalt = u"Wir berechnen Ihnen:\r\nBereich:See   Start:"_s + TerminText(Heute - 5) + u"   Ufer   Ziel:"_s
                           + TerminText(Heute - 5) + u"   Steg"_s;
    EXPECT_EQ(Zeilen(uR"(SELECT "DRH_RechnungsInhalt" FROM DEBRECHHEAD WHERE "DRH_ID" = %1)"_s.arg(RechnungID)),
              QStringList{Inhalt});
    EXPECT_TRUE(r->ui.M_RechnungsInhalt->toPlainText().contains(Inhalt.section(u"\r\n"_s, 1)))
        << r->ui.M_RechnungsInhalt->toPlainText().toStdString();
    // Its lines: the three object lines as the order priced them, the logistics, the surcharge.
    TDatenfensterTabelle& P = r->Positionen();
    P.FDQ->fetchAll();
    ASSERT_EQ(P.FDQ->recordCount(), 5);
    QStringList Rechnungszeilen;
    for (int i = 0; i < 5; ++i)
        Rechnungszeilen << u"%1 %2 %3 %4"_s.arg(Zahl(Spalte(r, P, i, u"DRL_Menge"_s)))
                               .arg(Spalte(r, P, i, u"DRL_Text1"_s))
                               .arg(Zahl(Spalte(r, P, i, u"DRL_Brutto_Zeile"_s)))
                               .arg(Zahl(Spalte(r, P, i, u"DRL_USt_ProzentZahl"_s)));
    EXPECT_EQ(Rechnungszeilen, (QStringList{u"2 Trekkingrad 30 19"_s, u"1 Kanadier 40 7"_s, u"1 Trekkingrad 15 19"_s,
                                            u"1 Logistik 20 19"_s, u"1 Sonntagszuschlag 5 19"_s}));
    // Amounts per rate as the order's VAT split (the contract's) gives them, and the same total.
    TUStRecArr Split;
    ASSERT_TRUE(MietauftragUStBetraegeErmitteln(110, Split, MietzeilenPreisungNachPreislinien(Heute)));
    QStringList Erwartet;
    for (const auto& e : Split)
        Erwartet << u"%1|%2"_s.arg(e.UStSatz).arg(e.BetragBrutto);
    Erwartet.sort();
    EXPECT_EQ(Erwartet, (QStringList{u"19|70"_s, u"7|40"_s}));
    // The line gross is the invoice window's own reckoning: summed per rate as its list shows it.
    QMap<double, double> ProSatz;
    for (int i = 0; i < 5; ++i)
        ProSatz[Zahl(Spalte(r, P, i, u"DRL_USt_ProzentZahl"_s))] += Zahl(Spalte(r, P, i, u"DRL_Brutto_Zeile"_s));
    QStringList Summen;
    for (auto it = ProSatz.cbegin(); it != ProSatz.cend(); ++it)
        Summen << u"%1|%2"_s.arg(it.key()).arg(it.value());
    Summen.sort();
    EXPECT_EQ(Summen, Erwartet);
    EXPECT_EQ(Zahl(r->ui.E_BetragRechung_Brutto->text()), 110.0);
    // Each window writes amounts its own way ("110,00" there, "110,00 €" here): the same sum.
    EXPECT_EQ(Zahl(r->ui.E_BetragRechung_Brutto->text()), Zahl(f->ui.EpreisAuftrag_Total->text()));
    // The invoice's lines round the net of one unit to the cent: 2 x (15,00 - 12,61) + (40,00 -
    // 37,38) + (15,00 - 12,61) + (20,00 - 16,81) + (5,00 - 4,20) = 13,78, a cent under the exact VAT.
    EXPECT_EQ(r->ui.E_BetragRechung_USt->text(), u"13,78"_s);

    // A second invoice is refused with the first one's number.
    dialoge->clear();
    f->activateWindow();
    dialoge->answer(ui::DialogButton::Yes);
    Menue(f, {u"Extras"_s, u"Rechnung erzeugen"_s});
    EXPECT_EQ(Meldungen(), (QStringList{Frage, u"Aus diesem Auftrag wurde bereits eine Rechnung mit der ID "
                                               u"(Rechnungsnummer)  "_s + RechnungID + u"  erzeugt."_s}));
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHHEAD WHERE \"DRH_ID\" <> 900"_s), QStringList{u"1"_s});

    // The trips: shop to bank, bank to landing stage, landing stage back to the shop.
    dialoge->clear();
    Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, u"Aus aktuellem Datensatz"_s});
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].contains(u"\r\n3 Datensätze erzeugt.\r\nQuelle Mietauftrag 110 Lindner am "_s))
        << Meldungen()[0].toStdString();
    EXPECT_FALSE(Meldungen()[0].contains(u"nicht erzeugt"_s));
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Reihenfolge", "FRT_Startort", "FRT_ZielOrt", "FRT_Distanz", "FRT_Dauer", "FRT_Fahrer",
                         "FRT_FahrzeugSelbstFahrend", "FRT_Typ", "FRT_Herkunft_ID", "FRT_Zustand" FROM FAHRT ORDER BY 1)"_s),
              (QStringList{u"1|Laden|Ufer|12.5|20|Max|Bus|Mietauftrag|110|angelegt"_s,
                           u"2|Ufer|Steg|30|45|Max|Bus|Mietauftrag|110|angelegt"_s,
                           u"3|Steg|Laden|7.25|15|Max|Bus|Mietauftrag|110|angelegt"_s}));

    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Betriebsfahrten"_s, &w, true, false));
    auto* t = qobject_cast<TFFahrt*>(w);
    ASSERT_NE(t, nullptr);
    Gezeigt(t);
    t->Kopf().FDQ->fetchAll();
    EXPECT_EQ(t->Kopf().FDQ->recordCount(), 3);
    EXPECT_EQ(t->ui.E_DistanzSummeTotal->text(), u"49,75"_s);
    EXPECT_EQ(t->ui.E_DauerSummeTotal->text(), u"01:20 (h:min)"_s);
    ZeileKlicken(t, u"FAHRT"_s, u"FRT_Startort"_s, u"Ufer"_s);
    EXPECT_EQ(t->ui.CobTyp->currentText(), u"Mietauftrag"_s);
    EXPECT_EQ(t->ui.E_Herkunft_ID->text(), u"110"_s);
    EXPECT_EQ(t->ui.EDistanz->text(), u"30,00"_s);

    // The order has its trips: the command refuses a second set, naming the first trip.
    dialoge->clear();
    f->activateWindow();
    Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, u"Aus aktuellem Datensatz"_s});
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Aus diesem Mietauftrag können keine weiteren Betriebsfahrten erzeugt werden,"
                                          u"\r\nes existieren bereits Fahrten aus dieser Herkunft,\r\nz.B. die "
                                          u"Betriebsfahrt mit der ID "_s))
        << Meldungen()[0].toStdString();
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM FAHRT"_s), QStringList{u"3"_s});
}


// The order list's context menu makes the invoice and the trips of the order the list stands on,
// as the menu commands do.
TEST_F(MietRechnungFahrten, KontextmenueDerListeErzeugtRechnungUndFahrt)
{
    TFmiethead* f = AuftragZeigen(110);
    const auto RechtsKlick = [f] {
        f->activateWindow();
        TDBGrid_plus* g = f->ui.DBG_Miethead;
        korv::test::Klicken(g->viewport(), g->visualRect(g->currentIndex()).center(), Qt::RightButton);
    };
    RechtsKlick();
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenuePunktKlicken(u"Rechnung erzeugen"_s));
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    TFDebRech* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    Gezeigt(r);
    EXPECT_EQ(r->ui.E_Herkunft_Nr->text(), u"110"_s);
    const QStringList RechnungID = Zeilen(uR"(SELECT "MIH_RECHNUNGSID" FROM MIETHEAD WHERE "MIH_ID" = 110)"_s);
    EXPECT_EQ(RechnungID, QStringList{r->Kopftabelle().FDQ->fieldByName(u"DRH_ID"_s)->asString()});
    EXPECT_EQ(f->ui.ERechnungsNr->text(), RechnungID.value(0));

    dialoge->clear();
    RechtsKlick();
    ASSERT_TRUE(MenuePunktKlicken(u"Betriebsfahrt erzeugen"_s));
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].contains(u"\r\n3 Datensätze erzeugt.\r\nQuelle Mietauftrag 110 Lindner am "_s))
        << Meldungen()[0].toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Reihenfolge", "FRT_Startort", "FRT_ZielOrt", "FRT_Herkunft_ID" FROM FAHRT ORDER BY 1)"_s),
              (QStringList{u"1|Laden|Ufer|110"_s, u"2|Ufer|Steg|110"_s, u"3|Steg|Laden|110"_s}));
}

// The main frame as far as it opens the settings window.
class MietEinstellungenShell : public FensterDienste {
public:
    void EinBasisFensterZeigen() override { TFEin_Basis::Fensterzeigen(); }
    QWidget* EinBasisFenster() const override { return FensterRegister::Offen<TFEin_Basis>(); }
};

// Without the transport VAT rate, "Ja" to the question opens the global settings on the page and
// the list that hold it, the list focused.
TEST_F(MietRechnungFahrten, FehlenderTransportsatzOeffnetSeineEinstellung)
{
    MietEinstellungenShell Shell;
    ShellDiensteSetzen(&Shell);
    const auto Zurueck = qScopeGuard([] { ShellDiensteSetzen(nullptr); });
    ControlBlinkenPauseMs = 0;
    const auto Pause = qScopeGuard([] { ControlBlinkenPauseMs = 200; });
    Einstellen(SchluesselMietUStTransport, QString());
    TFmiethead* f = AuftragZeigen(110);
    dialoge->answer(ui::DialogButton::Yes);
    dialoge->answer(ui::DialogButton::Yes);
    Menue(f, {u"Extras"_s, u"Rechnung erzeugen"_s});
    const QStringList m = Meldungen();
    ASSERT_GE(m.size(), 2) << m.join(u'|').toStdString();
    EXPECT_EQ(m[0], Frage);
    EXPECT_EQ(m[1].trimmed(), u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                              u"\"Umsatzsteuer für Transport und Aufpreis\"  eintragen werden.      \r\nMöchten Sie diesen "
                              u"Wert jetzt eintragen?"_s);
    EXPECT_EQ(m.mid(2), QStringList{u"Öffnen Sie nach dem Speichern Ihrer Eingaben wieder das Fenster \"Mietauftrag\" und "
                                    u"führen die Funktion erneut aus"_s});
    QWidget* Einstellungen = Fensterdienste().EinBasisFenster();
    ASSERT_NE(Einstellungen, nullptr);
    const QWidget* Liste = WinControlNachName(u"Cob_MIA_UStBezTransportUndAufpreis"_s, Einstellungen);
    ASSERT_NE(Liste, nullptr);
    EXPECT_TRUE(Liste->isVisible());
    EXPECT_TRUE(Liste->hasFocus() || Liste->isAncestorOf(QApplication::focusWidget()));
    delete Einstellungen;
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHHEAD"_s), QStringList{u"1"_s});
}

// Before anything is written: input not yet saved, the question declined, an order that has its
// invoice, the transport VAT rate not set (the user is offered the global settings and declines).
// An order without lines billed to a second invoice name only gets a head with that address.
TEST_F(MietRechnungFahrten, RechnungErzeugenFaelle)
{
    db().exec(uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl",
            "MIH_Kunde_Vorname", "MIH_Kunde_Name", "MIH_Kunde_RgName2", "MIH_Kunde_RgOrt", "MIH_created_DT")
            VALUES (111, 'See', 'angelegt', %1, %1, 'Ole', 'Olsen', 'Ruderclub Celle', 'Celle', %2))"_s
                  .arg(Heute - 2)
                  .arg(Heute - 40));
    const QString Fehlt = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                          u"\"Umsatzsteuer für Transport und Aufpreis\"  eintragen werden.      \r\nMöchten Sie diesen Wert "
                          u"jetzt eintragen?"_s;
    const struct Fall {
        const char* Name;
        int Auftrag;
        bool Aendern;          // "Ändern" clicked before the command
        bool OhneTransportsatz;
        QList<ui::DialogButton> Antworten;
        QStringList Meldungen;
        bool Erzeugt;
    } Faelle[] = {
        {"ungespeichert", 111, true, false, {}, {u"Bitte speichern Sie zunächst Ihre Änderungen."_s}, false},
        {"abgebrochen", 110, false, false, {ui::DialogButton::Cancel}, {Frage}, false},
        {"schon berechnet", 103, false, false, {ui::DialogButton::Yes},
         {Frage, u"Aus diesem Auftrag wurde bereits eine Rechnung mit der ID (Rechnungsnummer)  900  erzeugt."_s}, false},
        {"ohne Transportsatz", 110, false, true, {ui::DialogButton::Yes, ui::DialogButton::No}, {Frage, Fehlt}, false},
        {"ohne Zeilen an die Rechnungsadresse", 111, false, false, {ui::DialogButton::Yes}, {Frage}, true},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        dialoge->clear();
        if (c.OhneTransportsatz)
            Einstellen(SchluesselMietUStTransport, QString());
        TFmiethead* f = AuftragZeigen(c.Auftrag);
        const QStringList Vorher = Zeilen(u"SELECT COUNT(*) FROM DEBRECHHEAD"_s);
        if (c.Aendern) {
            Klicken(f->ui.Baendern);
            ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
        }
        for (const ui::DialogButton a : c.Antworten)
            dialoge->answer(a);
        Menue(f, {u"Extras"_s, u"Rechnung erzeugen"_s});
        EXPECT_EQ(Meldungen(), c.Meldungen);
        if (c.Aendern)
            Klicken(f->ui.Babbrechen);
        if (c.OhneTransportsatz)
            Einstellen(SchluesselMietUStTransport, u"voll"_s);
        if (!c.Erzeugt) {
            EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHHEAD"_s), Vorher);
            EXPECT_EQ(FensterRegister::Offen<TFDebRech>(), nullptr);
        } else {
            EXPECT_EQ(Zeilen(uR"(SELECT "DRH_Kunde_Name1", "DRH_Kunde_Name2", "DRH_Kunde_Ort", "DRH_Herkunft_ID"
                                 FROM DEBRECHHEAD WHERE "DRH_ID" = (SELECT "MIH_RECHNUNGSID" FROM MIETHEAD WHERE "MIH_ID" = 111))"_s),
                      QStringList{u"NULL|Ruderclub Celle|Celle|111"_s});
            EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM DEBRECHLINE"_s), QStringList{u"0"_s});
            TFDebRech* r = FensterRegister::Offen<TFDebRech>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->ui.E_KontaktRgName2->text(), u"Ruderclub Celle"_s);
            EXPECT_TRUE(r->ui.E_KontaktRgName1->text().isEmpty());
            EXPECT_EQ(f->ui.ERechnungsNr->text(), r->Kopftabelle().FDQ->fieldByName(u"DRH_ID"_s)->asString());
        }
        delete f;
    }
}

// The trips of all listed orders: an order without start place fails and is named, a second run
// names every trip as present and writes none. Without a head office both commands refuse; the
// single order without a driver is asked about first when the settings want the warning.
TEST_F(MietRechnungFahrten, FahrtenAllerAngezeigtenAuftraege)
{
    db().exec(uR"(UPDATE MIETHEAD SET "MIH_Start_Ort" = 'Laden', "MIH_Ziel_Ort" = 'Laden' WHERE "MIH_ID" = 101)"_s);
    TFmiethead* f = AuftragZeigen(110);
    const QList<int> Gelistet = Liste(f);
    ASSERT_TRUE(Gelistet.contains(101) && Gelistet.contains(110) && Gelistet.contains(106)) << Gelistet.size();
    Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, u"Aus allen angezeigten Datensätzen"_s});
    ASSERT_EQ(Meldungen().size(), 1);
    const QString Erst = Meldungen()[0];
    // 101 from the shop and back to it: one round trip; 110: three; the others lack a place.
    const int OhneOrt = int(Gelistet.size()) - 2;
    EXPECT_TRUE(Erst.contains(u"\r\n4 Datensätze erzeugt.\r\n%1 Datensätze konnten nicht erzeugt werden.\r\n"_s.arg(OhneOrt)))
        << Erst.toStdString();
    EXPECT_EQ(Erst.count(u"Startort fehlt."_s), OhneOrt) << Erst.toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Herkunft_ID", "FRT_Startort", "FRT_ZielOrt", "FRT_RoundTrip" FROM FAHRT
                         WHERE "FRT_Herkunft_ID" = 101)"_s),
              QStringList{u"101|Laden|Laden|true"_s});

    dialoge->clear();
    Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, u"Aus allen angezeigten Datensätzen"_s});
    ASSERT_EQ(Meldungen().size(), 1);
    const QString Zweit = Meldungen()[0];
    EXPECT_TRUE(Zweit.contains(u"\r\n0 Datensätze erzeugt.\r\n%1 Datensätze konnten nicht erzeugt werden.\r\n"_s.arg(OhneOrt + 4)))
        << Zweit.toStdString();
    EXPECT_EQ(Zweit.count(u" war bereits vorhanden."_s), 4) << Zweit.toStdString();
    EXPECT_TRUE(Zweit.contains(u"Fahrt ab Ufer am "_s + TerminText(Heute - 5) + u" aus Mietauftrag 110 war bereits vorhanden."_s))
        << Zweit.toStdString();
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM FAHRT"_s), QStringList{u"4"_s});

    // No head office.
    db().exec(QStringList{uR"(UPDATE EINSATZSTELLEN SET "ES_Betriebssitz" = FALSE)"_s, u"DELETE FROM FAHRT"_s});
    for (const QString& Befehl : {u"Aus aktuellem Datensatz"_s, u"Aus allen angezeigten Datensätzen"_s}) {
        SCOPED_TRACE(Befehl.toStdString());
        dialoge->clear();
        Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, Befehl});
        ASSERT_EQ(Meldungen().size(), 1);
        EXPECT_TRUE(Meldungen()[0].startsWith(u"Bitte wählen Sie im Fenster "_s)) << Meldungen()[0].toStdString();
        EXPECT_TRUE(Meldungen()[0].endsWith(u"zunächst einen Betriebssitz aus.\r\nErst dann kann berechnet werden "
                                            u"welche Fahrten sich aus dem Mietauftrag ergeben."_s));
    }

    // An order without driver: asked first, "Abbrechen" writes nothing.
    db().exec(uR"(UPDATE EINSATZSTELLEN SET "ES_Betriebssitz" = ("ES_Name" = 'Laden'))"_s);
    Einstellen(SchluesselFahrtOhneFahrerWarnen, u"1"_s);
    Einstellen(SchluesselFahrtOhneFahrzeugWarnen, u"1"_s);
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Cancel);
    Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, u"Aus aktuellem Datensatz"_s});
    EXPECT_EQ(Meldungen(), QStringList{u"Soll die Betriebsfahrt trotz fehlender Angaben ( kein Fahrer eingetragen.  kein "
                                       u"Fahrzeug eingetragen. ) erzeugt werden?"_s});
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM FAHRT"_s), QStringList{u"0"_s});
    // "Ja": its round trip, and with the setting against it no message after a clean run.
    Einstellen(SchluesselFahrtKeineMeldung, u"1"_s);
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Menue(f, {u"Extras"_s, u"Betriebsfahrten erzeugen"_s, u"Aus aktuellem Datensatz"_s});
    EXPECT_EQ(Meldungen().size(), 1) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM FAHRT"_s), QStringList{u"1"_s});
}

// The drivers against their working-time plan over the whole rental: Max's hours off in the
// afternoon of order 110 (not at its first moment) are a conflict of that order and of the listed
// ones; an order without conflicts says so.
TEST_F(MietRechnungFahrten, VerfuegbarkeitDerFahrer)
{
    db().exec(uR"(INSERT INTO ZEITPLANUNG ("ZPL_MABID", "ZPL_Zeile", "ZPL_VonDatum_Zahl", "ZPL_VonZeit", "ZPL_BisDatum_Zahl",
                  "ZPL_BisZeit", "ZPL_Typ", "ZPL_Zustand") VALUES (503, 1, %1, '14:00', %1, '16:00', 'Urlaub', 'ok'))"_s
                  .arg(Heute - 5));
    TFmiethead* f = AuftragZeigen(110);
    Menue(f, {u"Ansicht"_s, u"Verfügbarkeit Mitarbeiter"_s, u"aktueller Auftrag"_s});
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Es gibt folgende Konflikte:\r\nLindner: Max "_s)) << Meldungen()[0].toStdString();
    EXPECT_TRUE(Meldungen()[0].contains(u"Urlaub"_s));

    dialoge->clear();
    Menue(f, {u"Ansicht"_s, u"Verfügbarkeit Mitarbeiter"_s, u"Selektierte Aufträge"_s});
    ASSERT_EQ(Meldungen().size(), 1);
    // Order 103 of that day has no times: the whole day, so Max's hours off meet it too.
    EXPECT_EQ(Meldungen()[0].count(u"Urlaub"_s), 2) << Meldungen()[0].toStdString();
    EXPECT_TRUE(Meldungen()[0].contains(u"Czerny: Max "_s));
    EXPECT_TRUE(Meldungen()[0].contains(u"Lindner: Max "_s));

    // Alt+M asks for the listed orders as well.
    dialoge->clear();
    f->ui.DBG_Miethead->setFocus();
    Taste(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(Meldungen()[0].count(u"Urlaub"_s), 2) << Meldungen()[0].toStdString();

    dialoge->clear();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
    Menue(f, {u"Ansicht"_s, u"Verfügbarkeit Mitarbeiter"_s, u"aktueller Auftrag"_s});
    EXPECT_EQ(Meldungen(), QStringList{u"Keine Konflikte"_s});
}

} // namespace
} // namespace korv::test
