// The rental's master data set up through its three windows as a shop does before its first
// rental: two sites whose distance is measured on the route page served on loopback, a price
// line with a days rule and a surcharge for one site, a group with two objects and a serial
// number; a price line made while the objects' window is open is offered there at once, and its
// name is locked once an object uses it.
#include "rental/tests/mietstammfenster_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "rental/EinsatzstellenFenster.h"
#include "rental/MietobjektFenster.h"
#include "rental/MietpreislinienFenster.h"
#include "rental/tests/routenseite.h"
#include "tests/support/Seitenserver.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class MietstammSzenario : public MietstammFensterTest {
protected:
    void TearDown() override
    {
        EinstellungLoeschen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s);
        MietstammFensterTest::TearDown();
    }
    static QStringList Zeilen(const QString& SQL) { return queryRows(db().connection(), SQL); }
    static QPushButton* Knopf(QWidget* f, const QString& Name) { return K<QPushButton>(f, Name); }
    void Speichern(QAbstractButton* b, const TDatenfensterTabelle& T)
    {
        Klicken(b);
        EXPECT_NE(T.AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    }
};

TEST_F(MietstammSzenario, StammdatenVorDerErstenVermietung)
{
    db().exec(u"DELETE FROM UMSATZSTEUER"_s);
    db().exec(u"INSERT INTO UMSATZSTEUER (\"UST_Bezeichnung\", \"UST_Datum_Ab\", \"UST_Prozent\") VALUES ('voll', 0, 19)"_s);
    Seitenserver Server(Routenseite("Routenanweisungen: Distanz: 18.4km. Zeit: 0:25.", 300));
    GlobConfRecordsErzeugen();
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());

    // Two sites, their distance measured.
    auto* es = Oeffnen<TFeinsatzstellen>(u"Einsatzstellen"_s);
    ASSERT_NE(es, nullptr);
    // An empty list opens in search entry; the user leaves it first.
    EXPECT_EQ(es->Kopf().AQ, AQ_Suchen);
    Klicken(es->ui.Babbrechen);
    for (auto [Name, Koordinaten] : {std::pair{u"Hafen"_s, u"52.52,13.40"_s}, std::pair{u"Wehr"_s, u"13.10, 52.40"_s}}) {
        Klicken(es->ui.Bneu);
        Tippen(es->ui.Ename, Name);
        Tippen(es->ui.Eposition, u"1"_s);
        ComboTippen(es->ui.CobBereich, u"See"_s);
        Tippen(es->ui.EKoordinaten, Koordinaten);
        Speichern(es->ui.Bneu, es->Kopf());
    }
    es->MenueEintrag(u"FehlendeEntfernungenErgaenzen_Alle"_s)->trigger();
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().contains(u"Neu eingetragene Entfernungen: 1\r\n"_s)) << Meldungen().first().toStdString();
    const QStringList Stellen = Zeilen(u"SELECT \"ES_ID\" FROM EINSATZSTELLEN ORDER BY \"ES_Name\""_s);
    ASSERT_EQ(Stellen.size(), 2);
    // One row for the pair, whichever way the run met it.
    EXPECT_EQ(Zeilen(u"SELECT MINVALUE(\"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\"), "
                     u"MAXVALUE(\"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\"), \"EFG_Einsatzstelle_km\", "
                     u"\"EFG_Einsatzstelle_Minuten\" FROM ENTFERNUNG"_s),
              QStringList{Stellen[0] + u"|"_s + Stellen[1] + u"|18.4|25"_s});

    // The objects' window is open while the price line is made.
    auto* mo = Oeffnen<TFMietobjekt>(u"Mietobjekte"_s);
    ASSERT_NE(mo, nullptr);
    Klicken(mo->ui.Babbrechen);
    EXPECT_EQ(mo->ui.CobPreislinie->findText(u"Tagesmiete"_s), -1);

    // A price line with a days rule and a surcharge at the harbour.
    dialoge->clear();
    auto* pl = Oeffnen<TFmietpreislinien>(u"Mietpreislinien"_s);
    ASSERT_NE(pl, nullptr);
    Klicken(pl->ui.Babbrechen);
    Klicken(pl->ui.Bneu);
    Tippen(pl->ui.EBeschreibung, u"Tagesmiete"_s);
    Waehlen(pl->ui.Cob_UST_Bezeichnung, u"voll"_s);
    Speichern(pl->ui.Bneu, pl->Kopf());
    EXPECT_GE(mo->ui.CobPreislinie->findText(u"Tagesmiete"_s), 0);
    EXPECT_GE(mo->ui.Cob_ZusatzPL->findText(u"Tagesmiete"_s), 0);
    ZeileKlicken(pl, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Tagesmiete"_s);
    EXPECT_FALSE(pl->ui.EBeschreibung->isReadOnly());
    SeiteKlicken(pl->ui.PCpreislinien, pl->ui.TS_MietPreisliniendetails);
    Klicken(Knopf(pl, u"BzeileNeu"_s));
    Tippen(pl->ui.Epreis, u"30"_s);
    Tippen(pl->ui.EabEinheiten, u"1"_s);
    Waehlen(pl->ui.CobEinheit, u"Tag"_s);
    Speichern(Knopf(pl, u"BzeileNeu"_s), pl->Details());
    SeiteKlicken(pl->ui.PCpreislinien, pl->ui.TS_MietpreislinienAufpreisOrt);
    Klicken(Knopf(pl, u"B_Aufpreis_Neu"_s));
    Waehlen(pl->ui.Cob_Aufpreisort_Einsatzstelle, u"See | Hafen"_s);
    Tippen(pl->ui.E_AufpreisOrt_Betrag, u"5"_s);
    Speichern(Knopf(pl, u"B_Aufpreis_Neu"_s), pl->AufpreisOrt());
    EXPECT_EQ(Zeilen(u"SELECT \"MPLdetails_Einheit\", \"MPLdetails_ab_Einheit\", \"MPLdetails_Preis\" FROM "
                     u"MIETPREISLINIENDETAILS WHERE \"MPLdetails_Text\" = 'Tagesmiete'"_s),
              QStringList{u"Tag|1|30"_s});
    EXPECT_EQ(Zeilen(u"SELECT \"MPLaufpreis_OrtID\", \"MPLaufpreis_Preis\" FROM MIETPREISLINIENAUFPREISORT WHERE "
                     u"\"MPLaufpreis_Text\" = 'Tagesmiete'"_s),
              QStringList{Stellen[0] + u"|5"_s});
    // A second price line, without rules of its own yet.
    SeiteKlicken(pl->ui.PCpreislinien, pl->ui.TS_Mietpreislinien);
    Klicken(pl->ui.Bneu);
    Tippen(pl->ui.EBeschreibung, u"Wochenende"_s);
    Waehlen(pl->ui.Cob_UST_Bezeichnung, u"voll"_s);
    Speichern(pl->ui.Bneu, pl->Kopf());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // A group with two objects and a serial number.
    mo->activateWindow();
    Klicken(mo->ui.Bneu);
    Tippen(mo->ui.EBezeichnung, u"Kanus"_s);
    Tippen(mo->ui.Ekurzbezeichnung, u"KA"_s);
    Tippen(mo->ui.EPlatzVerbrauch, u"1"_s);
    Haken(mo->ui.CBistGruppe, true);
    Speichern(mo->ui.Bneu, mo->Kopf());
    for (auto [Name, Preislinie] : {std::pair{u"Kanu 1"_s, u"Tagesmiete"_s}, std::pair{u"Kanu 2"_s, u"Wochenende"_s}}) {
        dialoge->clear();
        Klicken(mo->ui.Bneu);
        Tippen(mo->ui.EBezeichnung, Name);
        Tippen(mo->ui.Ekurzbezeichnung, u"K"_s);
        Tippen(mo->ui.EAnzahl, u"3"_s);
        Tippen(mo->ui.EPlatzVerbrauch, u"2"_s);
        Waehlen(mo->ui.CobPreislinie, Preislinie);
        Waehlen(mo->ui.CobInGruppe, u"Kanus"_s);
        Speichern(mo->ui.Bneu, mo->Kopf());
        EXPECT_EQ(Meldungen(), QStringList{u"Die Kurzbezeichnung muss die gleich wie die der übergeordneten Gruppe sein "
                                           u"und wurde deshalb auf \"KA\" geändert."_s});
    }
    dialoge->clear();
    ZeileKlicken(mo, u"MIETOBJEKT"_s, u"MIO_Bezeichnung"_s, u"Kanu 1"_s);
    Klicken(Knopf(mo, u"B_SerNr_Neu"_s));
    Tippen(mo->ui.E_EigeneSeriennummer, u"K-1"_s);
    Speichern(Knopf(mo, u"B_SerNr_Neu"_s), mo->SerNr());
    const QStringList Gruppe = Zeilen(u"SELECT \"MIO_ID\" FROM MIETOBJEKT WHERE \"MIO_Bezeichnung\" = 'Kanus'"_s);
    ASSERT_EQ(Gruppe.size(), 1);
    EXPECT_EQ(Zeilen(u"SELECT \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_In_GruppeID\", \"MIO_Anzahl\", "
                     u"\"MIO_Preislinie\" FROM MIETOBJEKT WHERE \"MIO_Bezeichnung\" LIKE 'Kanu %' ORDER BY 1"_s),
              (QStringList{u"Kanu 1|KA|"_s + Gruppe[0] + u"|3|Tagesmiete"_s,
                           u"Kanu 2|KA|"_s + Gruppe[0] + u"|3|Wochenende"_s}));
    EXPECT_EQ(Zeilen(u"SELECT M.\"MIO_Bezeichnung\", S.\"MOS_Nr\" FROM MIETOBJEKTSERNR S JOIN MIETOBJEKT M ON "
                     u"M.\"MIO_ID\" = S.\"MOS_MIO_ID\""_s),
              QStringList{u"Kanu 1|K-1"_s});

    // The price line an object uses keeps its name.
    pl->activateWindow();
    ZeileKlicken(pl, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Tagesmiete"_s);
    EXPECT_TRUE(pl->ui.EBeschreibung->isReadOnly());
    ZeileKlicken(pl, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Wochenende"_s);
    EXPECT_TRUE(pl->ui.EBeschreibung->isReadOnly());
    EXPECT_TRUE(pl->ui.EBeschreibung->toolTip().endsWith(u"können Sie sie hier nicht mehr ändern."_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
