// The deployment-site window worked as its user works it: the checks of a new or changed site and
// of a new distance, the name lock while an order names the site, and the distances measured on
// a route page served on loopback: stored for the pair measured when the page's script writes the
// values late, nothing stored for a page that never delivers, for hostile text or after a cancel,
// both orders of a coordinate text asking the same route, and a measurement while a distance is
// entered filling only its edits.
#include "rental/tests/mietstammfenster_fixture.h"

#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "rental/EinsatzstellenFenster.h"
#include "rental/tests/routenseite.h"
#include "tests/support/Seitenserver.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace korv::test {
namespace {

const char* Gut = "Routenanweisungen: Distanz: 7.5km. Zeit: 0:12.";

// The requests for the route, without those the browser makes on its own (the site's icon).
QList<QByteArray> Routen(const Seitenserver& s)
{
    QList<QByteArray> l;
    for (const QByteArray& p : s.Pfade)
        if (p.startsWith("/directions"))
            l << p;
    return l;
}

class EinsatzstellenFenster : public MietstammFensterTest {
protected:
    void SetUp() override
    {
        MietstammFensterTest::SetUp();
        // The global settings as the program reads them: the route page is the test's own.
        GlobConfRecordsErzeugen();
        EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, u"http://127.0.0.1:9/"_s);
    }
    void TearDown() override
    {
        EinstellungLoeschen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s);
        MietstammFensterTest::TearDown();
    }
    static void Stelle(int ID, const QString& Name, const QString& Koordinaten, bool Betriebssitz = false)
    {
        db().exec(u"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Name\", \"ES_Bereich\", \"ES_Position\", "
                  u"\"ES_Koordinaten\", \"ES_Betriebssitz\") VALUES (%1, '%2', 'See', %1, '%3', %4)"_s.arg(ID)
                      .arg(Name, Koordinaten, Betriebssitz ? u"TRUE"_s : u"FALSE"_s));
    }
    TFeinsatzstellen* Oeffnen() { return MietstammFensterTest::Oeffnen<TFeinsatzstellen>(u"Einsatzstellen"_s); }
    static void SeiteKlicken(TFeinsatzstellen* f, QWidget* Blatt) { MietstammFensterTest::SeiteKlicken(f->ui.PC, Blatt); }
    static QStringList Entfernungen()
    {
        return queryRows(db().connection(), u"SELECT \"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\", "
                                            u"\"EFG_Einsatzstelle_km\", \"EFG_Einsatzstelle_Minuten\" FROM ENTFERNUNG "
                                            u"ORDER BY 1, 2"_s);
    }
};

// A duplicate name, a second shop site (new and changed, naming the present one) and a distance
// B to A while A to B is stored are refused with their messages; the window stays in its entry
// until cancelled. A sound new site is stored.
TEST_F(EinsatzstellenFenster, PruefungenEinerStelleUndEinerEntfernung)
{
    Stelle(1, u"Hafen"_s, u"52.52,13.40"_s, true);
    Stelle(2, u"Wehr"_s, u"13.10, 52.40"_s);
    db().exec(u"INSERT INTO ENTFERNUNG (\"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\", "
              u"\"EFG_Einsatzstelle_km\", \"EFG_Einsatzstelle_Minuten\") VALUES (1, 2, 7.5, 12)"_s);
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    const QString Einmal = u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist Betriebssitz.\r\n"
                           u"Bitte entfernen Sie diesen Wert also zunächst aus den anderen Datensätzen.\r\n"_s;
    struct {
        const char* Fall;
        const char* Zeile; // the row changed; none: a new site
        QString Name;
        bool Betriebssitz;
        QString Meldung;
    } Faelle[] = {
        {"doppelter Name", nullptr, u"Wehr"_s, false,
         u"Der Datensatz kann nicht angelegt werden.\r\nEs darf maximal EINEN Datensatz geben mit der Eigenschaft "
         u"Name = Wehr."_s},
        {"zweiter Betriebssitz neu", nullptr, u"Steg"_s, true, Einmal.trimmed()},
        {"zweiter Betriebssitz geändert", "Wehr", u"Wehr"_s, true, Einmal + u"Bisheriger Betriebssitz ist: Hafen"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        if (c.Zeile) {
            ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, QString::fromUtf8(c.Zeile));
            Haken(f->ui.CBBetriebssitz, c.Betriebssitz);
            ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
            Klicken(f->ui.Baendern);
            EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
        } else {
            Klicken(f->ui.Bneu);
            Tippen(f->ui.Ename, c.Name);
            Tippen(f->ui.Eposition, u"3x"_s);
            EXPECT_EQ(f->ui.Eposition->text(), u"3"_s);
            Haken(f->ui.CBBetriebssitz, c.Betriebssitz);
            Klicken(f->ui.Bneu);
            EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
        }
        EXPECT_EQ(Meldungen(), QStringList{c.Meldung});
        Klicken(f->ui.Babbrechen);
    }
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"ES_ID\", \"ES_Name\", \"ES_Betriebssitz\" FROM EINSATZSTELLEN "
                                           u"ORDER BY 1"_s),
              (QStringList{u"1|Hafen|true"_s, u"2|Wehr|false"_s}));

    // From Wehr to Hafen while Hafen to Wehr is stored: refused, naming the stored direction.
    dialoge->clear();
    ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Wehr"_s);
    SeiteKlicken(f, f->ui.TS_Entfernung);
    EXPECT_EQ(f->ui.E_EntfernungVon_Name->text(), u"Wehr"_s);
    Klicken(f->findChild<QPushButton*>(u"B_Entfernung_Neu"_s));
    ASSERT_EQ(f->Entfernung().AQ, AQ_Neu);
    Waehlen(f->ui.CobBereichBis, u"See"_s);
    Waehlen(f->ui.CobNameBis, u"Hafen"_s);
    EXPECT_EQ(f->ui.E_IDbis->text(), u"1"_s);
    EXPECT_EQ(f->ui.EkoordinatenBis->text(), u"52.52,13.40"_s);
    Klicken(f->findChild<QPushButton*>(u"B_Entfernung_Neu"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz kann nicht angelegt werden.\r\nEs gibt bereits einen "
                                       u"Datensatz mit der Eigenschaft von Hafen nach Wehr."_s});
    EXPECT_NE(f->Entfernung().AQ, AQ_Neu);
    EXPECT_EQ(Entfernungen(), QStringList{u"1|2|7.5|12"_s});

    // A sound site is stored; its area typed into the list.
    dialoge->clear();
    SeiteKlicken(f, f->ui.TS_Einsatzstellen);
    Klicken(f->ui.Bneu);
    Tippen(f->ui.Ename, u"O'Brien-Steg"_s);
    Tippen(f->ui.Eposition, u"3"_s);
    ComboTippen(f->ui.CobBereich, u"Fluss"_s);
    Tippen(f->ui.EKoordinaten, u"52.50, 13.30"_s);
    Klicken(f->ui.Bneu);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"ES_Name\", \"ES_Bereich\", \"ES_Position\", \"ES_Koordinaten\" "
                                           u"FROM EINSATZSTELLEN WHERE \"ES_ID\" > 2"_s),
              QStringList{u"O'Brien-Steg|Fluss|3|52.50, 13.30"_s});
}

// The name of a site that an order or a trip names is locked; another site's is not.
TEST_F(EinsatzstellenFenster, NameGesperrtSolangeVerwendet)
{
    Stelle(1, u"Hafen"_s, {});
    Stelle(2, u"Wehr"_s, {});
    Stelle(3, u"Insel"_s, {});
    db().exec(u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Ziel_Ort\") VALUES (1, 'Hafen')"_s);
    db().exec(u"INSERT INTO FAHRT (\"FRT_ID\", \"FRT_Startort\") VALUES (1, 'Insel')"_s);
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (auto [Name, Gesperrt] : {std::pair{u"Hafen"_s, true}, std::pair{u"Wehr"_s, false}, std::pair{u"Insel"_s, true}}) {
        SCOPED_TRACE(Name.toStdString());
        ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, Name);
        EXPECT_EQ(f->ui.Ename->isReadOnly(), Gesperrt);
        EXPECT_EQ(f->ui.Ename->toolTip(), Gesperrt ? u"Da diese Bezeichnung bereits in anderen Tabellen verwendet wird, "
                                                     u"können Sie sie hier nicht mehr ändern."_s
                                                   : QString());
    }
    // "Neu" makes the edit editable again.
    ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Hafen"_s);
    Klicken(f->ui.Bneu);
    EXPECT_FALSE(f->ui.Ename->isReadOnly());
    Klicken(f->ui.Babbrechen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// "Alle Einsatzstellen für Standardtouren" lists the sites that standard tours use, once per tour.
TEST_F(EinsatzstellenFenster, AlleEinsatzstellenFuerStandardtouren)
{
    Stelle(1, u"Hafen"_s, {});
    Stelle(2, u"Wehr"_s, {});
    Stelle(3, u"Insel"_s, {});
    db().exec({u"INSERT INTO EINSATZSTELLENSTANDARD (\"ESS_ID\", \"ESS_Zeile\", \"ESS_Standardtour\", "
               u"\"ESS_StartZiel\") VALUES (1, 1, 'Seetour', TRUE)"_s,
               u"INSERT INTO EINSATZSTELLENSTANDARD (\"ESS_ID\", \"ESS_Zeile\", \"ESS_Standardtour\", "
               u"\"ESS_StartZiel\") VALUES (3, 1, 'Seetour', FALSE)"_s,
               u"INSERT INTO EINSATZSTELLENSTANDARD (\"ESS_ID\", \"ESS_Zeile\", \"ESS_Standardtour\", "
               u"\"ESS_StartZiel\") VALUES (3, 2, 'Flusstour', TRUE)"_s});
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    f->MenueEintrag(u"AlleEinsatzstellenfuerStandardtouren1"_s)->trigger();
    data::Dataset* q = f->Kopf().FDQ;
    q->fetchAll();
    QStringList Gezeigt;
    for (int r = 0; r < q->recordCount(); ++r)
        Gezeigt << q->value(r, q->fieldByName(u"ES_Name"_s)->index()).toString() + u"|"_s
                + q->value(r, q->fieldByName(u"ESS_Standardtour"_s)->index()).toString();
    EXPECT_EQ(Gezeigt, (QStringList{u"Hafen|Seetour"_s, u"Insel|Flusstour"_s, u"Insel|Seetour"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Filling in the missing distances of a site: the page's values are stored for the pair measured
// only when it delivers them in time; a page that never does is given up at the limit, hostile
// text stores nothing, a cancel of the progress display stops the run. The site without
// coordinates is listed and never measured.
TEST_F(EinsatzstellenFenster, FehlendeEntfernungenVonDerRoutenseite)
{
    Stelle(1, u"Hafen"_s, u"52.52,13.40"_s);
    Stelle(2, u"Wehr"_s, u"13.10, 52.40"_s);
    Stelle(3, u"Insel"_s, {});
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    const QString Kopf = u"Fehlende Koordinaten in allen Einsatzstellen: 1\r\n- Insel\r\n\r\nZu Hafen\r\n"
                         u"- Eingetragene Entfernungen (gesamt): "_s;
    const QString Fehlt = u"1\r\n- Neu eingetragene Entfernungen: 0\r\n- Fehlende Entfernungen (Einsatzstellen mit "
                          u"Koordinaten): 1\r\n\r\nFehlende Entfernungen im Einzelnen:\r\n- Wehr"_s;
    struct {
        const char* Fall;
        QByteArray Seite;
        std::chrono::milliseconds Grenze;
        int AbbrechenBei;
        QStringList Zeilen;
        QString Bericht;
    } Faelle[] = {
        // The first case starts the browser engine: its page delivers, so its limit is never met.
        {"spät geschriebene Werte", Routenseite(Gut, 1500), 60s, 0, {u"1|2|7.5|12"_s},
         Kopf + u"2\r\n- Neu eingetragene Entfernungen: 1\r\n- Fehlende Entfernungen (Einsatzstellen mit "
                u"Koordinaten): 0"_s},
        {"nie geliefert", Routenseite("Keine Route gefunden.", 100), 3s, 0, {}, Kopf + Fehlt},
        {"feindlicher Text",
         Routenseite("Routenanweisungen: Distanz: 7\\'); DELETE FROM ENTFERNUNG; --km. Zeit: 1:05.", 100), 3s, 0,
         {}, Kopf + Fehlt},
        {"abgebrochen", Routenseite(Gut, 8000), 60s, 1, {}, Kopf + Fehlt},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        Seitenserver Server(c.Seite);
        EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());
        dialoge->clear();
        Shell_.Fortschritt.clear();
        Shell_.Schritte = 0;
        Shell_.AbbrechenBeiSchritt = c.AbbrechenBei;
        f->MessgrenzeSetzen(c.Grenze);
        ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Hafen"_s);
        f->MenueEintrag(u"FehlendeEntfernungenErgaenzen_AktuelleES"_s)->trigger();
        EXPECT_EQ(Routen(Server).size(), 1);
        EXPECT_EQ(Entfernungen(), c.Zeilen);
        EXPECT_EQ(Meldungen(), QStringList{c.Bericht});
        ASSERT_FALSE(Shell_.Fortschritt.isEmpty());
        EXPECT_EQ(Shell_.Fortschritt.first(), u"Start 60 1 1"_s);
        EXPECT_EQ(Shell_.Fortschritt.last(), u"Ende"_s);
        if (Shell_.Fortschritt.size() > 2) {
            EXPECT_EQ(Shell_.Fortschritt[1], u"Schritt 1 1 bis 2 (Wehr)"_s);
        }
        db().exec(u"DELETE FROM ENTFERNUNG"_s);
    }

    // Over all shown sites a page that never delivers ends the run at the first pair.
    Seitenserver Server(Routenseite("Keine Route gefunden.", 100));
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());
    dialoge->clear();
    f->MessgrenzeSetzen(3s);
    f->MenueEintrag(u"FehlendeEntfernungenErgaenzen_Alle"_s)->trigger();
    EXPECT_EQ(Routen(Server).size(), 1);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"(Abgebrochen) Fehlende Koordinaten in allen Einsatzstellen: 1"_s))
        << Meldungen().first().toStdString();
    EXPECT_TRUE(Entfernungen().isEmpty());
}

// "13.40, 52.52" and "52.52,13.40" ask the route page the same way; the reverse of a stored pair
// counts as present.
TEST_F(EinsatzstellenFenster, KoordinatenInBeiderleiReihenfolgeEineAnfrage)
{
    Stelle(1, u"Nord"_s, u"13.40, 52.52"_s);
    Stelle(2, u"Süd"_s, u"52.52,13.40"_s);
    Stelle(3, u"Mitte"_s, u"52.40,13.10"_s);
    Seitenserver Server(Routenseite(Gut, 0));
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Mitte"_s);
    f->MenueEintrag(u"FehlendeEntfernungenErgaenzen_AktuelleES"_s)->trigger();
    ASSERT_EQ(Routen(Server).size(), 2);
    EXPECT_EQ(Routen(Server)[0], Routen(Server)[1]);
    EXPECT_EQ(Routen(Server)[0], "/directions?engine=osrm_car&route=52.40%2C13.10%3B52.52%2C13.40");
    EXPECT_EQ(Entfernungen(), (QStringList{u"3|1|7.5|12"_s, u"3|2|7.5|12"_s}));
    // Reported for Nord: both stored pairs run the other way, nothing is measured again.
    dialoge->clear();
    ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Nord"_s);
    f->MenueEintrag(u"FehlendeEntfernungen_AktuelleES"_s)->trigger();
    EXPECT_EQ(Routen(Server).size(), 2);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().contains(u"- Eingetragene Entfernungen (gesamt): 2\r\n- Fehlende Entfernungen "
                                             u"(Einsatzstellen mit Koordinaten): 1"_s))
        << Meldungen().first().toStdString();
}

// "Berechnen" while a distance is being entered fills its edits; the values are stored with the
// save. A site without coordinates is never measured.
TEST_F(EinsatzstellenFenster, BerechnenFuelltDieEingabe)
{
    Stelle(1, u"Hafen"_s, u"52.52,13.40"_s);
    Stelle(2, u"Wehr"_s, u"13.10, 52.40"_s);
    Stelle(3, u"Insel"_s, {});
    Seitenserver Server(Routenseite("Routenanweisungen: Distanz: 12.25km. Zeit: 1:05.", 200));
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Server.Basis());
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Hafen"_s);
    SeiteKlicken(f, f->ui.TS_Entfernung);
    auto* Neu = f->findChild<QPushButton*>(u"B_Entfernung_Neu"_s);
    Klicken(Neu);
    Waehlen(f->ui.CobBereichBis, u"See"_s);
    Waehlen(f->ui.CobNameBis, u"Insel"_s);
    Klicken(f->ui.BcalcPerMaps);
    EXPECT_EQ(Meldungen(), QStringList{u"Für Start und Ziel müssen Koordinaten existieren."_s});
    EXPECT_EQ(Routen(Server).size(), 0);
    dialoge->clear();
    Waehlen(f->ui.CobNameBis, u"Wehr"_s);
    Klicken(f->ui.BcalcPerMaps);
    EXPECT_EQ(Routen(Server).size(), 1);
    EXPECT_EQ(f->ui.Ekm->text(), u"12,25"_s);
    EXPECT_EQ(f->ui.EMinuten->text(), u"65"_s);
    EXPECT_TRUE(Entfernungen().isEmpty());
    Klicken(Neu);
    EXPECT_NE(f->Entfernung().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Entfernungen(), QStringList{u"1|2|12.25|65"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test

namespace korv::test {
namespace {

// A distance entered as a new user enters it: "Name bis" offers every site from the start (also one
// without an area), choosing one shows its area; "Berechnen" without a connection says so and
// leaves the entry as it was; the saved distance's row names both sites and their areas, and the
// logistics list shows its date as a date.
TEST_F(EinsatzstellenFenster, NameBisVonAnfangAnUndBerechnenOhneVerbindung)
{
    Stelle(1, u"Hafen"_s, u"52.52,13.40"_s);
    Stelle(2, u"Wehr"_s, u"13.10, 52.40"_s);
    db().exec(uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Name", "ES_Position", "ES_Koordinaten")
                  VALUES (3, 'Kiosk', 3, '52.40, 13.20'))"_s);
    db().exec(uR"(INSERT INTO EINSATZLOGISTIK ("ESL_Einsatzstelle_ID", "ESL_abDatum", "ESL_Preis")
                  VALUES (1, 46374, 25))"_s);
    EinRecWertSetzen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, u"http://127.0.0.1:1/"_s);
    TFeinsatzstellen* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ZeileKlicken(f, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"Hafen"_s);
    SeiteKlicken(f, f->ui.TS_EinsatzLogistik);
    EXPECT_EQ(ZellText(f->ui.DBG_EinsatzLogistik, 0, u"ESL_abDatum"_s), u"18.12.2026"_s);

    SeiteKlicken(f, f->ui.TS_Entfernung);
    QStringList Namen;
    for (int i = 0; i < f->ui.CobNameBis->count(); ++i)
        Namen << f->ui.CobNameBis->itemText(i);
    EXPECT_EQ(Namen, (QStringList{u"Hafen"_s, u"Wehr"_s, u"Kiosk"_s}));
    auto* Neu = f->findChild<QPushButton*>(u"B_Entfernung_Neu"_s);
    Klicken(Neu);
    ASSERT_EQ(f->Entfernung().AQ, AQ_Neu);
    Waehlen(f->ui.CobNameBis, u"Wehr"_s);
    EXPECT_EQ(f->ui.E_IDbis->text(), u"2"_s);
    EXPECT_EQ(f->ui.CobBereichBis->currentText(), u"See"_s);
    EXPECT_EQ(f->ui.EkoordinatenBis->text(), u"13.10, 52.40"_s);
    Tippen(f->ui.Ekm, u"7,5"_s);
    Tippen(f->ui.EMinuten, u"12"_s);

    Klicken(f->ui.BcalcPerMaps);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Routenseite \"127.0.0.1\" ist nicht erreichbar. Bitte prüfen Sie die "
                                       u"Verbindung zum Internet.\r\nDie Entfernung wurde nicht berechnet."_s});
    dialoge->clear();
    EXPECT_EQ(f->Entfernung().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_IDbis->text(), u"2"_s);
    EXPECT_EQ(f->ui.Ekm->text(), u"7,5"_s);
    EXPECT_EQ(f->ui.EMinuten->text(), u"12"_s);
    Klicken(Neu);
    EXPECT_NE(f->Entfernung().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Entfernungen(), QStringList{u"1|2|7.5|12"_s});
    const QStringList Zeile{ZellText(f->ui.DBG_Entfernung, 0, u"EFG_Einsatzstelle_NameVon"_s),
                            ZellText(f->ui.DBG_Entfernung, 0, u"EFG_Einsatzstelle_Bereichvon"_s),
                            ZellText(f->ui.DBG_Entfernung, 0, u"EFG_Einsatzstelle_NameBis_Text"_s),
                            ZellText(f->ui.DBG_Entfernung, 0, u"EFG_Einsatzstelle_BereichBis_Text"_s)};
    EXPECT_EQ(Zeile, (QStringList{u"Hafen"_s, u"See"_s, u"Wehr"_s, u"See"_s}));

    // A site without an area is chosen by its name alone.
    Klicken(Neu);
    Waehlen(f->ui.CobNameBis, u"Kiosk"_s);
    EXPECT_EQ(f->ui.E_IDbis->text(), u"3"_s);
    Klicken(f->findChild<QPushButton*>(u"B_Entfernung_Abbrechen"_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
