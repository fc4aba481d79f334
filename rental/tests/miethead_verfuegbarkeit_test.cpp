// The objects of a rental order's lines as the user chooses them: the object's price line, its
// free quantity in the order's period and the question when more is asked for, its serial
// numbers, the message for an object gone meanwhile, and the availability overviews of the menu
// "Ansicht" with their refusals.
#include "rental/tests/miethead_fixture.h"

#include "controls/Komponenten.h"
#include "core/Meldungen.h"
#include "database/queries/MietlogistikZusatzAbfragen.h"
#include "database/tests/query_rows.h"
#include "platform/ui/StringGrid.h"
#include "shell/Rahmen.h"
#include "tests/support/Eintippen.h"

#include <QAction>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

const QString FrageZuViel = u"Sie haben eine gewünschte Menge 6 eingetragen, die die verfügbare Menge 4 übersteigt.\r\n"
                            u"Möchten Sie Ihre Eingabe auf die verfügbare Menge verringern?"_s;

// Ten bikes (eleven, one under repair) of the group "Räder" of which order 106 (tomorrow) holds six, so four are free for order 110 of the same
// day, which has no area and no lines yet; the bike's default price line is "Tagesrad"; three
// serial numbers, one inactive and one under repair.
class MietheadVerfuegbarkeitTest : public MietheadTest {
protected:
    void SetUp() override
    {
        MietheadTest::SetUp();
        db().exec(QStringList{
            uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Gruppe") VALUES (3, 'Räder', 'R', TRUE))"_s,
            uR"(UPDATE MIETOBJEKT SET "MIO_Anzahl" = 11, "MIO_Preislinie" = 'Tagesrad', "MIO_In_GruppeID" = 3 WHERE "MIO_ID" = 1)"_s,
            uR"(UPDATE MIETOBJEKT SET "MIO_Anzahl" = 3 WHERE "MIO_ID" = 2)"_s,
            uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name")
                VALUES (110, 'angelegt', 'Auftrag', %1, %1, 'Gerber'))"_s.arg(Heute + 1),
            uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl") VALUES (106, 1, 1, 6))"_s,
            uR"(INSERT INTO MIETOBJEKTSERNR ("MOS_ID", "MOS_MIO_ID", "MOS_Nr", "MOS_inaktiv", "MOS_Reparieren") VALUES (1, 1, 'TR-1', FALSE, FALSE))"_s,
            uR"(INSERT INTO MIETOBJEKTSERNR ("MOS_ID", "MOS_MIO_ID", "MOS_Nr", "MOS_inaktiv", "MOS_Reparieren") VALUES (2, 1, 'TR-2', TRUE, FALSE))"_s,
            uR"(INSERT INTO MIETOBJEKTSERNR ("MOS_ID", "MOS_MIO_ID", "MOS_Nr", "MOS_inaktiv", "MOS_Reparieren") VALUES (3, 1, 'TR-3', FALSE, TRUE))"_s});
        ControlBlinkenPauseMs = 0;
    }
    void TearDown() override
    {
        ControlBlinkenPauseMs = 200;
        MietheadTest::TearDown();
        db().exec(u"DELETE FROM MIETOBJEKTSERNR"_s);
    }

    static void SeiteKlicken(TFmiethead* f, int Seite)
    {
        QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {},
                          f->ui.PCmiethead->tabBar()->tabRect(Seite).center());
    }
    // A new line of order 110 begun on the page "Objekte".
    void ZeileBeginnen(TFmiethead* f)
    {
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"110"_s);
        SeiteKlicken(f, 1);
        Klicken(f->ui.BzeileNeu);
        ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    }
    // Chooses the entry with the mouse in the opened list, passing no other entry on the way.
    static void Klickwahl(QComboBox* Box, const QString& Text)
    {
        Box->setFocus();
        ASSERT_TRUE(EintragWaehlen(Box, Text)) << Text.toStdString();
        Box->window()->activateWindow();
        QApplication::processEvents();
    }
    static QStringList Seriennummern(const TFmiethead* f)
    {
        QStringList l;
        for (int i = 0; i < f->ui.CLB_SerNr->count(); ++i)
            l << f->ui.CLB_SerNr->item(i)->text();
        return l;
    }
};

TEST_F(MietheadVerfuegbarkeitTest, GewaehltesObjektBringtPreislinieFreieMengeUndAktiveSeriennummern)
{
    TFmiethead* f = Oeffnen();
    ZeileBeginnen(f);
    Waehlen(f->ui.CobPreislinie, u"Stundenboot"_s);
    Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
    EXPECT_EQ(f->ui.CobPreislinie->currentText(), u"Tagesrad"_s);
    EXPECT_EQ(f->ui.EobjekteVerfuegbar->text(), u"4  (10)"_s);
    EXPECT_EQ(Seriennummern(f), QStringList{u"TR-1"_s});
    // Two bikes for one day by the day's price.
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"2"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(f->ui.EObjektPreisTotal->text(), u"30,00 €"_s);
    Klicken(f->ui.BzeileNeu);
    ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(queryRows(db().connection(),
                        uR"(SELECT "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl" FROM MIETLINE WHERE "MIL_Head_ID" = 110)"_s),
              QStringList{u"Tagesrad|1|2"_s});

    // An object without a price line of its own leaves the chosen one.
    Klicken(f->ui.BzeileNeu);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
    Klickwahl(f->ui.CobPreislinie, u"Stundenboot"_s);
    Klickwahl(f->ui.CobObjekt, u"Kanadier"_s);
    EXPECT_EQ(f->ui.CobPreislinie->currentText(), u"Stundenboot"_s);
    EXPECT_EQ(f->ui.EobjekteVerfuegbar->text(), u"3  (3)"_s);
    EXPECT_TRUE(Seriennummern(f).isEmpty());
    Klicken(f->ui.BzeileAbbrechen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// Six asked for where four are free: with the check on the user is asked, Yes lowers the line to
// four, No keeps six (the order is overbooked on purpose); exactly the free four, or the check
// off, ask nothing.
TEST_F(MietheadVerfuegbarkeitTest, MengeUeberDerFreienMengeFragtNurMitEinstellung)
{
    const struct {
        const char* Einstellung;
        const char* Anzahl;
        std::optional<ui::DialogButton> Antwort;
        const char* Gespeichert;
    } Faelle[] = {
        {"true", "6", ui::DialogButton::Yes, "4"},
        {"true", "6", ui::DialogButton::No, "6"},
        {"true", "4", std::nullopt, "4"},
        {"false", "6", std::nullopt, "6"},
        {"false", "x6", std::nullopt, "6"}, // a letter is never taken
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(std::string(c.Einstellung) + " " + c.Anzahl);
        db().exec(u"DELETE FROM MIETLINE WHERE \"MIL_Head_ID\" = 110"_s);
        Einstellen(u"Basis_Verleih_Verfuegbarkeit_Beachten"_s, QString::fromLatin1(c.Einstellung));
        const qsizetype Vorher = Meldungen().size();
        TFmiethead* f = Oeffnen();
        ZeileBeginnen(f);
        Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
        Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
        if (c.Antwort)
            dialoge->answer(*c.Antwort);
        Tippen(f->ui.CobObjektAnzahl->lineEdit(), QString::fromLatin1(c.Anzahl));
        QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(Meldungen().mid(Vorher), c.Antwort ? QStringList{FrageZuViel} : QStringList{});
        EXPECT_EQ(f->ui.CobObjektAnzahl->currentText(), QString::fromLatin1(c.Gespeichert));
        Klicken(f->ui.BzeileNeu);
        ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
        EXPECT_EQ(queryRows(db().connection(),
                            uR"(SELECT "MIL_Anzahl" FROM MIETLINE WHERE "MIL_Head_ID" = 110)"_s),
                  QStringList{QString::fromLatin1(c.Gespeichert)});
        delete f;
    }
}

// With the check on, the free quantity is read again in the save: units another workstation
// booked after the quantity was entered refuse the line with the message, and the line keeps what
// was typed. A change that books more of the object is checked the same way; one that books no
// more than the line had (a remark, fewer bikes) is saved, even in an order overbooked meanwhile.
TEST_F(MietheadVerfuegbarkeitTest, InzwischenGebuchteMengeLehntDasSpeichernAb)
{
    Einstellen(u"Basis_Verleih_Verfuegbarkeit_Beachten"_s, u"true"_s);
    auto AndererArbeitsplatzBucht = [](int Anzahl) {
        db().exec(u"UPDATE MIETLINE SET \"MIL_Anzahl\" = %1 WHERE \"MIL_Head_ID\" = 106"_s.arg(Anzahl));
    };
    auto Gespeichert = [] {
        return queryRows(db().connection(),
                         uR"(SELECT "MIL_Anzahl", COALESCE("MIL_Bemerkung", '') FROM MIETLINE WHERE "MIL_Head_ID" = 110)"_s);
    };
    auto MengeTippen = [](TFmiethead* f, const QString& Anzahl) {
        Tippen(f->ui.CobObjektAnzahl->lineEdit(), Anzahl);
        QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    };
    TFmiethead* f = Oeffnen();
    ZeileBeginnen(f);
    Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
    Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
    MengeTippen(f, u"4"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
    AndererArbeitsplatzBucht(7);
    Klicken(f->ui.BzeileNeu);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz kann nicht angelegt werden.\r\n("_s
                                       + MeldungFuellen(MeldungInzwischenGebucht, {u"4"_s, u"3"_s}) + u")"_s});
    EXPECT_EQ(f->Zeilen().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.CobObjektAnzahl->currentText(), u"4"_s);
    EXPECT_TRUE(Gespeichert().isEmpty());
    dialoge->clear();
    MengeTippen(f, u"3"_s);
    Klicken(f->ui.BzeileNeu);
    ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Gespeichert(), QStringList{u"3|"_s});

    // A remark, while another workstation books so much that the order holds more than is free:
    // a change that books no more is saved all the same.
    Klicken(f->ui.BzeileAendern);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    Tippen(f->ui.EobjektBemerkung, u"Helm"_s);
    AndererArbeitsplatzBucht(9);
    Klicken(f->ui.BzeileAendern);
    ASSERT_NE(f->Zeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Gespeichert(), QStringList{u"3|Helm"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();

    // One bike more, after another workstation took the last one.
    AndererArbeitsplatzBucht(6);
    Klicken(f->ui.BzeileAendern);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Aendern);
    MengeTippen(f, u"4"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
    AndererArbeitsplatzBucht(7);
    Klicken(f->ui.BzeileAendern);
    EXPECT_EQ(Meldungen(), QStringList{MeldungFuellen(MeldungInzwischenGebucht, {u"4"_s, u"3"_s})});
    EXPECT_EQ(f->Zeilen().AQ, AQ_Aendern);
    EXPECT_EQ(Gespeichert(), QStringList{u"3|Helm"_s});
    Klicken(f->ui.BzeileAbbrechen);
}

// More objects marked not used than ordered: the number chosen or typed is refused with its
// message and emptied; a quantity lowered below the objects not used afterwards is refused when
// the line is saved; as many not used as ordered are saved.
TEST_F(MietheadVerfuegbarkeitTest, NichtVerwendetUeberDerAnzahlWirdAbgelehnt)
{
    const QString Meldung = u"Die Anzahl der NICHT verwendeten Objekte kann nicht größer als die Anzahl der "
                            u"(georderten) Objekte sein."_s;
    TFmiethead* f = Oeffnen();
    ZeileBeginnen(f);
    Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
    Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"3"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);

    // Typed, then chosen from the list.
    const qsizetype Vorher = Meldungen().size();
    Tippen(f->ui.CoBObjektNichtVerwendet->lineEdit(), u"4"_s);
    QTest::keyClick(f->ui.CoBObjektNichtVerwendet->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(Meldungen().mid(Vorher), QStringList{Meldung});
    EXPECT_EQ(f->ui.CoBObjektNichtVerwendet->currentText(), QString());
    Klickwahl(f->ui.CoBObjektNichtVerwendet, u"5"_s);
    EXPECT_EQ(Meldungen().mid(Vorher), (QStringList{Meldung, Meldung}));
    EXPECT_EQ(f->ui.CoBObjektNichtVerwendet->currentText(), QString());

    // Two of three not used is taken; the quantity lowered to one afterwards is refused at saving.
    Klickwahl(f->ui.CoBObjektNichtVerwendet, u"2"_s);
    EXPECT_EQ(Meldungen().size(), Vorher + 2);
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"1"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    Klicken(f->ui.BzeileNeu);
    EXPECT_EQ(f->Zeilen().AQ, AQ_Neu);
    EXPECT_EQ(Meldungen().mid(Vorher + 2), QStringList{Meldung});
    EXPECT_TRUE(queryRows(db().connection(), uR"(SELECT "MIL_Anzahl" FROM MIETLINE WHERE "MIL_Head_ID" = 110)"_s).isEmpty());

    // As many not used as ordered.
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"2"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    Klicken(f->ui.BzeileNeu);
    ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Meldungen().size(), Vorher + 3);
    EXPECT_EQ(queryRows(db().connection(),
                        uR"(SELECT "MIL_Anzahl", "MIL_Anzahl_nicht_verwendet" FROM MIETLINE WHERE "MIL_Head_ID" = 110)"_s),
              QStringList{u"2|2"_s});
}

// An object deleted by someone else after the list was filled cannot be entered.
TEST_F(MietheadVerfuegbarkeitTest, ObjektOhneIDWirdNichtEingetragen)
{
    TFmiethead* f = Oeffnen();
    db().exec(u"DELETE FROM MIETOBJEKT WHERE \"MIO_ID\" = 2"_s);
    ZeileBeginnen(f);
    Klickwahl(f->ui.CobObjekt, u"Kanadier"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Die ID konnte leider nicht ermittelt werden. Es ist im Moment nicht "
                                       u"möglich, dieses Objekt einzutragen."_s});
    EXPECT_TRUE(f->ui.EobjekteVerfuegbar->text().isEmpty());
    Klicken(f->ui.BzeileAbbrechen);
}

// F10 shows the free objects of the order's start day, F11 those of its area; without an area
// F11 says so; both wait while an entry is open.
TEST_F(MietheadVerfuegbarkeitTest, VerfuegbarkeitNachTagUndBereich)
{
    TFrahmen Rahmen; // the main frame hands out the overview dialog
    TFmiethead* f = Oeffnen();
    const QString Tag = WochentagKurz(Heute + 1) + u" "_s + TagNummerZuDatum(Heute + 1).toString(u"dd.MM.yyyy"_s);
    const struct {
        const char* Auftrag;
        Qt::Key Taste;
        QString Titel;
    } Faelle[] = {
        {"106", Qt::Key_F10, Tag + u"  Objekte verfügbar"_s},
        {"106", Qt::Key_F11, Tag + u"  Objekte verfügbar   Bereich: See"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Titel.toStdString());
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, QString::fromLatin1(c.Auftrag));
        QString Titel;
        QStringList Rad;
        ImDialog([&](QDialog* d) {
            Titel = d->windowTitle();
            auto* g = d->findChild<ui::StringGrid*>(u"SG"_s);
            for (int r = 1; g && r < g->rowCount(); ++r)
                if (g->rowTexts(r).value(0) == u"TR"_s)
                    Rad = g->rowTexts(r);
            Klicken(d->findChild<QPushButton*>(u"B_Abbechen"_s));
        });
        const QString Name = c.Taste == Qt::Key_F10 ? u"MI_Verfuegbarkeit_Objekte"_s : u"MI_Verfuegbarkeit_ObjekteBereich"_s;
        ASSERT_NE(f->MenueEintrag(Name), nullptr);
        EXPECT_EQ(f->MenueEintrag(Name)->shortcut(), QKeySequence(c.Taste));
        f->MenueEintrag(Name)->trigger();
        EXPECT_EQ(Titel.trimmed(), c.Titel);
        EXPECT_EQ(Rad, (QStringList{u"TR"_s, u"Räder"_s, u"4"_s, u"11"_s, u"6"_s, u"1"_s}));
    }
    EXPECT_EQ(DialogeBedient, 2);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();

    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"110"_s);
    f->MenueEintrag(u"MI_Verfuegbarkeit_ObjekteBereich"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"Es ist kein Bereich gewählt"_s});

    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    f->MenueEintrag(u"MI_Verfuegbarkeit_Objekte"_s)->trigger();
    f->MenueEintrag(u"MI_Verfuegbarkeit_ObjekteBereich"_s)->trigger();
    EXPECT_EQ(Meldungen().mid(1), (QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s,
                                               u"Bitte speichern Sie zunächst Ihre Änderungen."_s}));
    EXPECT_EQ(DialogeBedient, 2);
    Klicken(f->ui.Babbrechen);
}

} // namespace
} // namespace korv::test
