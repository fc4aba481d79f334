// The logistics and add-on objects of a rental order as the user works the window: the loads and
// the logistics price follow a change of places, agreed loads and lines; a helmet per bike follows
// its line through save, change and deletion; a standard tour fills the empty places and times;
// and the free-quantity question, the rental calendar from F12 and an overbooked day whose
// double-click opens that order.
#include "rental/tests/miethead_fixture.h"

#include "controls/FensterRegister.h"
#include "database/tests/query_rows.h"
#include "rental/MietheadLogistik.h"
#include "rental/Mietfenster.h"
#include "rental/MietkalenderFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/ShellEinstellungen.h"

#include <QAction>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

// The lake's shop ("Laden", the shop's own site) and shore ("Ufer", 40 a load, 70 over several
// days); the river's jetty ("Steg", 55). Three places per load; a helmet (no space) goes with
// every bike. Order 110 tomorrow from the shop to the shop without lines, order 111 the same day
// without lines.
class MietheadLogistikTest : public MietheadTest {
protected:
    void SetUp() override
    {
        MietheadTest::SetUp();
        const QString Alt = QString::number(Heute - 400);
        db().exec(QStringList{
            u"DELETE FROM EINSATZLOGISTIK"_s, u"DELETE FROM MIETOBJEKTZUSATZOBJEKTE"_s,
            u"DELETE FROM EINSATZSTELLENSTANDARD"_s,
            uR"(UPDATE EINSATZSTELLEN SET "ES_Betriebssitz" = TRUE WHERE "ES_ID" = 1)"_s,
            uR"(INSERT INTO EINSATZLOGISTIK ("ESL_Einsatzstelle_ID", "ESL_abDatum", "ESL_Preis", "ESL_Preis_EinAusDatumDiff") VALUES (2, %1, 40, 70))"_s
                .arg(Alt),
            uR"(INSERT INTO EINSATZLOGISTIK ("ESL_Einsatzstelle_ID", "ESL_abDatum", "ESL_Preis") VALUES (3, %1, 55))"_s.arg(Alt),
            uR"(UPDATE MIETOBJEKT SET "MIO_Anzahl" = 10, "MIO_Preislinie" = 'Tagesrad' WHERE "MIO_ID" = 1)"_s,
            uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch", "MIO_Preislinie", "MIO_Anzahl") VALUES (5, 'Helm', 'H', 0, 'Tagesrad', 50))"_s,
            uR"(INSERT INTO MIETOBJEKTZUSATZOBJEKTE ("MZO_MIO_ID", "MZO_Zusatz_MIO_ID", "MZO_Anzahl", "MZO_AnzahlProAuftrag") VALUES (1, 5, 1, FALSE))"_s,
            uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Start_Ort", "MIH_Ziel_Ort", "MIH_Kunde_Name", "MIH_created_DT")
                VALUES (110, 'See', 'angelegt', 'Auftrag', %1, %1, 'Laden', 'Laden', 'Gerber', %2))"_s.arg(Heute + 1).arg(Heute - 1),
            uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name", "MIH_created_DT")
                VALUES (111, 'angelegt', 'Auftrag', %1, %1, 'Hahn', %2))"_s.arg(Heute + 1).arg(Heute - 1)});
        Einstellen(u"Basis_Verleih_PlatzProFuhre"_s, u"3"_s);
    }
    void TearDown() override
    {
        if (TF_Mietkalender* k = FensterRegister::Offen<TF_Mietkalender>())
            delete k;
        ProgFuncZielSetzen(u"Mietauftrag"_s, {});
        MietheadTest::TearDown();
        db().exec(QStringList{u"DELETE FROM EINSATZLOGISTIK"_s, u"DELETE FROM MIETOBJEKTZUSATZOBJEKTE"_s,
                              u"DELETE FROM EINSATZSTELLENSTANDARD"_s});
    }

    static void SeiteKlicken(TFmiethead* f, int Seite)
    {
        QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {},
                          f->ui.PCmiethead->tabBar()->tabRect(Seite).center());
    }
    // A line of the object typed into the order shown: new, price line, object, quantity, saved.
    void ZeileEintragen(TFmiethead* f, const QString& Objekt, const QString& Anzahl)
    {
        SeiteKlicken(f, 1);
        Klicken(f->ui.BzeileNeu);
        ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
        Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
        Waehlen(f->ui.CobObjekt, Objekt);
        Tippen(f->ui.CobObjektAnzahl->lineEdit(), Anzahl);
        QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
        Klicken(f->ui.BzeileNeu);
        ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    }
    static QStringList Zeilen(int Auftrag)
    {
        return queryRows(db().connection(),
                         uR"(SELECT "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_ZusatzObjektMengen" FROM MIETLINE WHERE "MIL_Head_ID" = %1 ORDER BY 1)"_s
                             .arg(Auftrag));
    }
    static QString Logistik(int Auftrag)
    {
        return queryRows(db().connection(),
                         uR"(SELECT "MIH_Anzahl_Fuhren", "MIH_Preis_Logistik" FROM MIETHEAD WHERE "MIH_ID" = %1)"_s.arg(Auftrag))
            .value(0);
    }
    // The texts of the unit cells of the object on the day, from the top row down.
    static QStringList Zellen(TF_Mietkalender* k, int Tag, const QString& Objekt)
    {
        const QAbstractItemModel* m = k->ui.SG->model();
        const QString Kopf = TagNummerZuDatum(Tag).toString(u"yyyy\ndd.MM."_s);
        int Spalte = -1;
        for (int c = 1; c < m->columnCount(); c += 2)
            if (m->headerData(c, Qt::Horizontal).toString().startsWith(Kopf))
                Spalte = c;
        QStringList l;
        for (int r = 0; Spalte >= 0 && r < m->rowCount(); ++r)
            if (m->headerData(r, Qt::Vertical).toString() == Objekt)
                l << m->index(r, Spalte).data(TMietkalenderModell::ZellenTextRolle).toString();
        return l;
    }
};

// Loads and logistics price written with every saved change of the order and its lines: a bike
// line of 4 (space 8, three loads), the shore as destination (40 a load), one agreed load, and
// both places the shop's own again.
TEST_F(MietheadLogistikTest, LogistikFolgtOrtenFuhrenUndZeilen)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"110"_s);
    ZeileEintragen(f, u"Trekkingrad"_s, u"4"_s);
    EXPECT_EQ(Logistik(110), u"0|0"_s);
    SeiteKlicken(f, 0);

    const struct {
        const char *Start, *Ziel, *Vereinbart, *Gespeichert, *Angezeigt;
    } Faelle[] = {
        {"Laden", "Ufer", "", "3|120", "120,00 €"},
        {"Laden", "Ufer", "1", "3|40", "40,00 €"},
        {"Laden", "Laden", "", "0|0", "0,00 €"},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(std::string(c.Ziel) + " " + c.Vereinbart);
        Klicken(f->ui.Baendern);
        ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
        f->ui.CLBBereich->setFocus();
        f->ui.CoBzielort->setFocus(); // leaving the areas refills the places
        Waehlen(f->ui.CoBstartort, QString::fromUtf8(c.Start));
        Waehlen(f->ui.CoBzielort, QString::fromUtf8(c.Ziel));
        Tippen(f->ui.E_AnzahlFuhrenVereinbart, QString::fromUtf8(c.Vereinbart));
        QTest::keyClick(f->ui.E_AnzahlFuhrenVereinbart, Qt::Key_Tab);
        Klicken(f->ui.Baendern);
        ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
        EXPECT_EQ(Logistik(110), QString::fromUtf8(c.Gespeichert));
        EXPECT_EQ(f->ui.EpreisAuftrag_Logistik->text(), QString::fromUtf8(c.Angezeigt));
        EXPECT_EQ(f->ui.E_AnzahlNotwendigeFuhren->text(), QString::fromUtf8(c.Gespeichert).section(u'|', 0, 0));
    }

    // A second line on the way to the shore: the loads follow the saved line.
    Klicken(f->ui.Baendern);
    Waehlen(f->ui.CoBzielort, u"Ufer"_s);
    Klicken(f->ui.Baendern);
    ASSERT_EQ(Logistik(110), u"3|120"_s);
    ZeileEintragen(f, u"Kanadier"_s, u"1"_s); // space 8 + 6: five loads
    EXPECT_EQ(Logistik(110), u"5|200"_s);
    EXPECT_EQ(f->ui.EpreisAuftrag_Logistik->text(), u"200,00 €"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// A helmet per bike: a line of 3 bikes brings a helmet line of 3 that records it; changed to 4
// bikes the helmet line follows; a second bike line shares the helmet line; deleting the first
// bike line leaves the second one's helmets, deleting that one too removes the helmet line.
TEST_F(MietheadLogistikTest, HelmeFolgenDenRadzeilen)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"110"_s);
    ZeileEintragen(f, u"Trekkingrad"_s, u"3"_s);
    EXPECT_EQ(Zeilen(110), (QStringList{u"1|1|3|NULL"_s, u"2|5|3|1=3;"_s}));
    EXPECT_EQ(f->Zeilen().FDQ->recordCount(), 2); // the window lists the helmet line
    // Bikes and helmets at 15 a day each.
    EXPECT_EQ(f->ui.EpreisAuftrag_Objekte->text(), u"90,00 €"_s);

    ZeileKlicken(f, u"MIETLINE"_s, u"MIL_Zeile"_s, u"1"_s);
    Klicken(f->ui.BzeileAendern);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"4"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    Klicken(f->ui.BzeileAendern);
    ASSERT_NE(f->Zeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Zeilen(110), (QStringList{u"1|1|4|NULL"_s, u"2|5|4|1=4;"_s}));
    EXPECT_EQ(f->ui.EpreisAuftrag_Objekte->text(), u"120,00 €"_s);

    ZeileEintragen(f, u"Trekkingrad"_s, u"2"_s);
    EXPECT_EQ(Zeilen(110), (QStringList{u"1|1|4|NULL"_s, u"2|5|6|1=4;3=2;"_s, u"3|1|2|NULL"_s}));

    // The helmet line shows where its helmets come from.
    ZeileKlicken(f, u"MIETLINE"_s, u"MIL_Zeile"_s, u"2"_s);
    EXPECT_TRUE(f->ui.GB_ZusatzObjekte->isVisibleTo(f));
    EXPECT_EQ(f->ui.M_Zusatzobjekte->toPlainText(), u"Automatisch hinzugefügt:\nMenge: 4  durch: Trekkingrad  in Zeile: 1\n"
                                                    u"Menge: 2  durch: Trekkingrad  in Zeile: 3"_s);
    ZeileKlicken(f, u"MIETLINE"_s, u"MIL_Zeile"_s, u"3"_s);
    EXPECT_FALSE(f->ui.GB_ZusatzObjekte->isVisibleTo(f));

    for (const char* Zeile : {"1", "3"}) {
        ZeileKlicken(f, u"MIETLINE"_s, u"MIL_Zeile"_s, QString::fromLatin1(Zeile));
        dialoge->answer(ui::DialogButton::Yes);
        Klicken(f->ui.BzeileLoeschen);
    }
    EXPECT_EQ(Zeilen(110), QStringList{});
    EXPECT_EQ(f->ui.EpreisAuftrag_Objekte->text(), u"0,00 €"_s);
    EXPECT_EQ(Meldungen().size(), 2) << Meldungen().join(u"|"_s).toStdString(); // the two delete questions
}

// A standard tour puts its start and destination place and time into the boxes still empty and
// ticks its areas; a time typed before stays.
TEST_F(MietheadLogistikTest, StandardtourFuelltLeereOrteUndZeiten)
{
    db().exec(QStringList{
        uR"(INSERT INTO EINSATZSTELLENSTANDARD ("ESS_ID", "ESS_Zeile", "ESS_Standardtour", "ESS_StartZiel", "ESS_Zeit") VALUES (2, 1, 'Seerunde', TRUE, '09:00'))"_s,
        uR"(INSERT INTO EINSATZSTELLENSTANDARD ("ESS_ID", "ESS_Zeile", "ESS_Standardtour", "ESS_StartZiel", "ESS_Zeit") VALUES (3, 1, ' seerunde', FALSE, '17:00'))"_s});
    Einstellen(u"Basis_Verleih_Standardtour"_s, u"Seerunde\r\nFlussfahrt"_s);
    TFmiethead* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
    Tippen(f->ui.E_Kontaktname, u"Ihle"_s);
    DatumTippen(f->ui.DTPstartdatum, Heute + 3);
    DatumTippen(f->ui.DTPzieldatum, Heute + 3);
    ZeitTippen(f->ui.CoBzielzeit, u"18:00"_s);
    Waehlen(f->ui.Cob_Standardtour, u"Seerunde"_s);
    EXPECT_EQ(f->ui.CoBstartort->currentText(), u"Ufer"_s);
    EXPECT_EQ(f->ui.CoBstartzeit->currentText(), u"09:00"_s);
    EXPECT_EQ(f->ui.CoBzielort->currentText(), u"Steg"_s);
    EXPECT_EQ(f->ui.CoBzielzeit->currentText(), u"18:00"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    const QStringList Kopf = queryRows(db().connection(),
        uR"(SELECT "MIH_Standardtour", "MIH_Start_Ort", "MIH_Start_Zeit", "MIH_Ziel_Ort", "MIH_Ziel_Zeit", "MIH_Bereich" FROM MIETHEAD WHERE "MIH_Kunde_Name" = 'Ihle')"_s);
    ASSERT_EQ(Kopf.size(), 1);
    EXPECT_TRUE(Kopf[0].startsWith(u"Seerunde|Ufer|09:00|Steg|18:00|"_s)) << Kopf[0].toStdString();
    EXPECT_TRUE(Kopf[0].contains(u"See"_s) && Kopf[0].contains(u"Fluss"_s)) << Kopf[0].toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// The crew of order 106 (tomorrow, driver Max): a trailer that needs a licence Max lacks is kept
// with the warning; Jo, on holiday tomorrow, is asked about: "Nein" clears him as driver, "Ja"
// keeps him as guide.
TEST_F(MietheadLogistikTest, FahrerGuideUndTrailerWerdenGeprueft)
{
    db().exec(QStringList{
        uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_SelbstFahrend", "FZG_Trailer", "FZG_NotwendigeMABeigenschaft") VALUES ('Hänger', FALSE, TRUE, 'BE'))"_s,
        uR"(INSERT INTO ZEITPLANUNG ("ZPL_MABID", "ZPL_Zeile", "ZPL_VonDatum_Zahl", "ZPL_Typ") VALUES (504, 1, %1, 'Urlaub'))"_s.arg(Heute + 1)});
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    Waehlen(f->ui.CobFahrzeugTrailer, u"Hänger"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Achtung: Der Fahrer Max besitzt nicht den für den Trailer Hänger "
                                       u"erforderlichen Anhänger-Führerschein."_s});
    const struct {
        QComboBox* Box;
        ui::DialogButton Antwort;
        const char* Danach;
    } Faelle[] = {{f->ui.CobFahrer, ui::DialogButton::No, ""}, {f->ui.Cob_Guide, ui::DialogButton::Yes, "Jo"}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Box->objectName().toStdString());
        dialoge->answer(c.Antwort);
        Waehlen(c.Box, u"Jo"_s);
        EXPECT_TRUE(Meldungen().last().startsWith(u"Der Mitarbeiter Jo ist nicht sicher im gesamten Zeitraum verfügbar:"_s))
            << Meldungen().last().toStdString();
        EXPECT_EQ(c.Box->currentText(), QString::fromLatin1(c.Danach));
    }
    Klicken(f->ui.Baendern);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(queryRows(db().connection(),
                        uR"(SELECT "MIH_Fahrer", "MIH_Guide", "MIH_Fahrzeug_Trailer" FROM MIETHEAD WHERE "MIH_ID" = 106)"_s),
              QStringList{u"NULL|Jo|Hänger"_s});
    EXPECT_EQ(Meldungen().size(), 3);
    db().exec(QStringList{u"DELETE FROM FAHRZEUG"_s, u"DELETE FROM ZEITPLANUNG"_s});
}

// Six bikes asked of four free: "Ja" leaves four. F12 shows the calendar over the order's days
// widened by the setting: six cells of order 106 and four of order 110. A second order keeps one
// bike more than is free; the refreshed calendar shows the overbooked day, and its double-click
// opens that order in the rental-order window.
TEST_F(MietheadLogistikTest, UeberbuchungImKalenderOeffnetDenAuftrag)
{
    db().exec(uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl") VALUES (106, 1, 1, 6))"_s);
    db().exec(u"DELETE FROM MIETOBJEKTZUSATZOBJEKTE"_s);
    Einstellen(u"Basis_Verleih_Verfuegbarkeit_Beachten"_s, u"true"_s);
    Einstellen(u"Basis_MiKa_TageLR"_s, u"2"_s);
    ShellUserConfigSchreiben(u"User_MiKa_AutoUpdate"_s, true, Tdatentyp::b);
    MietfensterAnmelden();
    ProgFuncWartePauseMs = 1;
    TFmiethead* f = Oeffnen();

    // Order 110: six asked where four are free, "Ja" lowers the line to four.
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"110"_s);
    SeiteKlicken(f, 1);
    Klicken(f->ui.BzeileNeu);
    Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
    Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
    EXPECT_EQ(f->ui.EobjekteVerfuegbar->text(), u"4  (10)"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"6"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(Meldungen(), QStringList{u"Sie haben eine gewünschte Menge 6 eingetragen, die die verfügbare Menge 4 "
                                       u"übersteigt.\r\nMöchten Sie Ihre Eingabe auf die verfügbare Menge verringern?"_s});
    Klicken(f->ui.BzeileNeu);
    ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Zeilen(110), QStringList{u"1|1|4|NULL"_s});

    // F12 over the order's day, two days each side.
    QAction* F12 = f->MenueEintrag(u"MI_Mietkalender"_s);
    ASSERT_NE(F12, nullptr);
    EXPECT_EQ(F12->shortcut(), QKeySequence(Qt::Key_F12));
    F12->trigger();
    TF_Mietkalender* k = FensterRegister::Offen<TF_Mietkalender>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Kalender().LetztesStartdatum, Heute - 1);
    EXPECT_EQ(k->Kalender().LetztesZieldatum, Heute + 3);
    const QStringList Erster = Zellen(k, Heute + 1, u"Trekkingrad"_s);
    EXPECT_EQ(Erster.count(u"106"_s), 6) << Erster.join(u"|"_s).toStdString();
    EXPECT_EQ(Erster.count(u"110"_s), 4) << Erster.join(u"|"_s).toStdString();

    // Order 111: one more bike than is free, kept with "Nein" when the bike is chosen.
    f->activateWindow();
    QApplication::processEvents();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"111"_s);
    Klicken(f->ui.BzeileNeu);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
    dialoge->answer(ui::DialogButton::No);
    Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
    ASSERT_EQ(Meldungen().size(), 2);
    EXPECT_TRUE(Meldungen().last().startsWith(u"Sie haben eine gewünschte Menge 1 eingetragen, die die verfügbare Menge 0 übersteigt."_s))
        << Meldungen().last().toStdString();
    Klicken(f->ui.BzeileNeu);
    ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Zeilen(111), QStringList{u"1|1|1|NULL"_s});

    const QStringList Tag = Zellen(k, Heute + 1, u"Trekkingrad"_s);
    const int Rot = Tag.indexOf(u"111!"_s);
    ASSERT_GE(Rot, 0) << Tag.join(u"|"_s).toStdString();
    EXPECT_TRUE(Zellen(k, Heute + 2, u"Trekkingrad"_s).filter(u"!"_s).isEmpty());

    // The double-click on the overbooked cell: the window lists that order alone.
    const QAbstractItemModel* m = k->ui.SG->model();
    QModelIndex Zelle;
    for (int r = 0; r < m->rowCount() && !Zelle.isValid(); ++r)
        for (int c = 1; c < m->columnCount(); c += 2)
            if (m->index(r, c).data(TMietkalenderModell::ZellenTextRolle).toString() == u"111!"_s)
                Zelle = m->index(r, c);
    ASSERT_TRUE(Zelle.isValid());
    k->activateWindow();
    k->ui.SG->scrollTo(Zelle);
    const QPoint p = k->ui.SG->visualRect(Zelle).center();
    QTest::mouseClick(k->ui.SG->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(k->ui.SG->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(k->ui.SG->viewport(), Qt::LeftButton, {}, p);
    QCoreApplication::processEvents();
    ProgFuncWartePauseMs = 100;
    EXPECT_EQ(Liste(f), QList<int>{111});
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Hahn"_s);

    // The availability text of the listed order's day.
    const QStringList Verfuegbar = TMietheadLogistik::ObjektVerfuegbarkeit_inFDQ_eintragen(*f);
    ASSERT_EQ(Verfuegbar.size(), 1);
    EXPECT_TRUE(Verfuegbar[0].startsWith(u"Verfügbar "_s + WochentagKurz(Heute + 1) + u" "_s
                                         + TagNummerZuDatum(Heute + 1).toString(u"dd.MM.yyyy"_s) + u": "_s))
        << Verfuegbar[0].toStdString();
    EXPECT_EQ(Meldungen().size(), 2) << Meldungen().join(u"|"_s).toStdString();
}

} // namespace
} // namespace korv::test
