// The rental-order window's small commands worked through its menus: one value of the current
// order given to all listed orders (booked ones left and counted), the orders with an open task,
// the clipboard copies, and the automatic sending of the cooperation data after saved changes.
#include "rental/tests/miethead_fixture.h"

#include "core/Log.h"
#include "database/business/Koopaustausch.h"
#include "database/tests/query_rows.h"
#include "platform/os/IniFile.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"
#include "tests/support/FtpTestServer.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

class MietheadSammelTest : public MietheadTest {
protected:
    void SetUp() override
    {
        MietheadTest::SetUp();
        // Fifteen more orders of yesterday: with the fixture's five, twenty are listed. One of
        // them is booked with a driver of its own, two more have that driver.
        QStringList Zeilen;
        for (int ID = 201; ID <= 215; ++ID) {
            const bool Gebucht = ID == 203;
            const bool MitJo = Gebucht || ID == 207 || ID == 211;
            Zeilen << uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Kunde_Name", "MIH_Fahrer", "MIH_created_DT") VALUES (%1, 'See', '%2', %3, %3, 'Kunde %1', %4, %5))"_s
                          .arg(ID)
                          .arg(Gebucht ? u"GEBUCHT"_s : u"angelegt"_s)
                          .arg(Heute - 1)
                          .arg(MitJo ? u"'Jo'"_s : u"NULL"_s)
                          .arg(Heute - 40);
        }
        db().exec(Zeilen);
    }
    static QString Fahrer(int ID)
    {
        const QStringList r =
            queryRows(db().connection(), uR"(SELECT "MIH_Fahrer" FROM MIETHEAD WHERE "MIH_ID" = %1)"_s.arg(ID));
        return r.isEmpty() ? u"?"_s : r[0];
    }
};

// The driver of the current order given to the twenty listed orders: only to those without one,
// or to all of them; the booked orders keep theirs either way and are counted; an order not
// listed is not touched.
TEST_F(MietheadSammelTest, FahrerAnAlleAngezeigtenAuftraegeBisAufGebuchte)
{
    const QString Frage = u"Möchten Sie die Zuweisung des Wertes \"Max\" an alle angezeigten Datensätze in der Spalte "_s;
    const struct {
        const char* Eintrag;
        QString Jo;          // the driver of the unbooked orders that had "Jo"
        QString Ergebnis;    // the summary
    } Faelle[] = {
        {"Wie bei aktuellem DS (falls bisher leer)", u"Jo"_s, u"Bei 15 Datensätzen wurde der neue Wert eingetragen."_s},
        {"Wie bei aktuellem DS (auch wenn bisher nicht leer)", u"Max"_s,
         u"Nicht alle Datensätze konnten geändert werden:\r\n"
         "Der Zustand von 2 Datensätzen ist \"GEBUCHT\" oder \"STORNIERT\" oder \"Zahlung offen\".\r\n\r\n"
         "\r\nBei 1 Datensätzen war der Wert bereits vorhanden."
         "\r\nBei 17 Datensätzen wurde der neue Wert eingetragen."_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Eintrag);
        db().exec(QStringList{uR"(UPDATE MIETHEAD SET "MIH_Fahrer" = NULL WHERE "MIH_ID" NOT IN (103, 106, 203, 207, 211))"_s,
                              uR"(UPDATE MIETHEAD SET "MIH_Fahrer" = 'Jo' WHERE "MIH_ID" IN (203, 207, 211))"_s});
        const qsizetype Vorher = Meldungen().size();
        TFmiethead* f = Oeffnen();
        ASSERT_EQ(Liste(f).size(), 20);
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
        dialoge->answer(ui::DialogButton::Yes);
        ASSERT_TRUE(MenueWaehlen(f, {u"Bearbeiten"_s, u"Auswahl: Eigenschaft ändern Fahrer"_s,
                                     QString::fromUtf8(c.Eintrag)}));
        const QStringList m = Meldungen().mid(Vorher);
        ASSERT_EQ(m.size(), 2) << m.join(u"|"_s).toStdString();
        EXPECT_TRUE(m[0].startsWith(Frage)) << m[0].toStdString();
        EXPECT_EQ(m[1].toStdString(), c.Ergebnis.toStdString());
        for (const int ID : {101, 104, 105, 201, 215})
            EXPECT_EQ(Fahrer(ID), u"Max"_s) << ID;
        EXPECT_EQ(Fahrer(207), c.Jo);
        EXPECT_EQ(Fahrer(203), u"Jo"_s);  // booked
        EXPECT_EQ(Fahrer(103), u"Max"_s); // booked, had it before
        EXPECT_EQ(Fahrer(102), u"NULL"_s); // not listed
        // The list is read again and still shows the twenty orders.
        EXPECT_EQ(Liste(f).size(), 20);
        delete f;
    }
}

// Each group of bulk assignments opens by its key at the current order: the user picks the item
// there, and the current order's value goes to the listed orders that had none.
TEST_F(MietheadSammelTest, TastenOeffnenDieZuweisungenAmAuftrag)
{
    db().exec(uR"(UPDATE MIETHEAD SET "MIH_Fahrzeug_Zug" = 'Bus', "MIH_Fahrzeug_Trailer" = 'Hänger' WHERE "MIH_ID" = 106)"_s);
    const struct {
        Qt::Key Taste;
        const char* Menue;
        const char* Feld;
        const char* Wert;
        const char* Spalte;
    } Faelle[] = {
        {Qt::Key_Z, "Auswahl: Eigenschaft ändern Zustand", "MIH_Zustand", "angelegt", "Zustand"},
        {Qt::Key_F, "Auswahl: Eigenschaft ändern Fahrer", "MIH_Fahrer", "Max", "Fahrer"},
        {Qt::Key_A, "Auswahl: Eigenschaft ändern Fahrzeug", "MIH_Fahrzeug_Zug", "Bus", "Fahrzeug"},
        {Qt::Key_T, "Auswahl: Eigenschaft ändern Trailer", "MIH_Fahrzeug_Trailer", "Hänger", "Trailer"},
    };
    TFmiethead* f = Oeffnen();
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Menue);
        // The list is read again after each assignment.
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
        const QString Feld = QString::fromUtf8(c.Feld);
        db().exec(uR"(UPDATE MIETHEAD SET "%1" = NULL WHERE "MIH_ID" = 105)"_s.arg(Feld));
        const qsizetype Vorher = Meldungen().size();
        f->ui.DBG_Miethead->setFocus();
        Taste(c.Taste, Qt::ControlModifier | Qt::AltModifier);
        auto* Menue = qobject_cast<QMenu*>(OffenesPopup());
        ASSERT_NE(Menue, nullptr);
        EXPECT_EQ(Menue->title(), QString::fromUtf8(c.Menue));
        dialoge->answer(ui::DialogButton::Yes);
        ASSERT_TRUE(MenuePunktKlicken(u"Wie bei aktuellem DS (falls bisher leer)"_s));
        const QStringList m = Meldungen().mid(Vorher);
        ASSERT_EQ(m.size(), 2) << m.join(u"|"_s).toStdString();
        EXPECT_TRUE(m[0].startsWith(u"Möchten Sie die Zuweisung des Wertes \"%1\" an alle angezeigten Datensätze"_s.arg(
            QString::fromUtf8(c.Wert))))
            << m[0].toStdString();
        EXPECT_TRUE(m[1].contains(u"wurde der neue Wert eingetragen."_s)) << m[1].toStdString();
        EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "%1" FROM MIETHEAD WHERE "MIH_ID" = 105)"_s.arg(Feld)),
                  QStringList{QString::fromUtf8(c.Wert)});
    }
}

// A bulk change never books: "GEBUCHT" of the current order is refused whole.
TEST_F(MietheadSammelTest, GebuchtWirdNichtAnAlleVergeben)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"103"_s);
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenueWaehlen(f, {u"Bearbeiten"_s, u"Auswahl: Eigenschaft ändern Zustand"_s,
                                 u"Wie bei aktuellem DS (auch wenn bisher nicht leer)"_s}));
    ASSERT_EQ(Meldungen().size(), 2) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Meldungen()[1], u"Gebucht wird jeder Datensatz einzeln mit seinen Prüfungen; eine Zuweisung an alle "
                              "angezeigten Datensätze setzt den Zustand \"GEBUCHT\" nicht."_s);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT COUNT(*) FROM MIETHEAD WHERE "MIH_Zustand" = 'GEBUCHT')"_s),
              QStringList{u"2"_s});
}

// "Zu erledigende Aufgaben" lists every order holding a task, booked, done and old ones included,
// and no order whose task is empty.
TEST_F(MietheadSammelTest, ZuErledigendeAufgabenAuchGebuchteUndErledigte)
{
    db().exec(QStringList{uR"(UPDATE MIETHEAD SET "MIH_Aufgabe" = 'Rückruf' WHERE "MIH_ID" IN (102, 103, 104, 210))"_s,
                          uR"(UPDATE MIETHEAD SET "MIH_Aufgabe" = '' WHERE "MIH_ID" = 101)"_s});
    TFmiethead* f = Oeffnen();
    ASSERT_TRUE(MenueWaehlen(f, {u"Suchen"_s, u"Zu erledigende Aufgaben"_s}));
    EXPECT_EQ(Liste(f), (QList<int>{102, 103, 104, 210}));
    EXPECT_EQ(f->ui.L_Treffer->text().contains(u"4"_s), true) << f->ui.L_Treffer->text().toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// The listed orders and the current order's objects go to the clipboard; the objects wait while
// an entry is open.
TEST_F(MietheadSammelTest, AuftraegeUndObjekteInDieZwischenablage)
{
    db().exec(uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Bemerkung") VALUES (101, 1, 2, 3, 'mit Paddeln'))"_s);
    TFmiethead* f = Oeffnen();
    ASSERT_TRUE(MenueWaehlen(f, {u"Datei"_s, u"Angezeigte Mietaufträge in Zwischenablage kopieren"_s}));
    const QString Auftraege = QGuiApplication::clipboard()->text();
    for (const char* Name : {"Arndt", "Fink", "Kunde 215"})
        EXPECT_TRUE(Auftraege.contains(QString::fromUtf8(Name))) << Name;
    EXPECT_FALSE(Auftraege.contains(u"Berger"_s)); // not listed

    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Datei"_s, u"Mietobjekte des aktuellen Auftrags in Zwischenablage kopieren"_s}));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(u"mit Paddeln"_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();

    QGuiApplication::clipboard()->clear();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
    ASSERT_TRUE(MenueWaehlen(f, {u"Datei"_s, u"Mietobjekte des aktuellen Auftrags in Zwischenablage kopieren"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    Klicken(f->ui.Babbrechen);
}

// With an automatic span of ten minutes: the first saved change after the window opened sends,
// a change five minutes after the last sending run does not, one eleven minutes after it does.
// Without the setting nothing is sent when saving.
TEST_F(MietheadSammelTest, AutomatischesSendenNachDerZeitspanne)
{
    int Gesendet = 0;
    ProgFuncZielSetzen(u"Miet-Termine senden"_s, [&Gesendet](bool) { ++Gesendet; });
    TFmiethead* f = Oeffnen();
    int Nr = 0;
    const auto Aendern = [&] {
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
        Klicken(f->ui.Baendern);
        ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
        Tippen(f->ui.E_Kontaktname, u"Arndt %1"_s.arg(++Nr));
        Klicken(f->ui.Baendern);
        ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    };
    Aendern();
    EXPECT_EQ(Gesendet, 0); // the setting is missing

    Einstellen(u"Basis_Verleih_Koop_senden_AutoZeit"_s, u"true"_s);
    Einstellen(u"Basis_Verleih_Koop_senden_AutoZeitspanne"_s, u"10"_s);
    const struct {
        const char* Fall;
        int MinutenSeitSenden; // < 0: no sending run yet
        int Gesendet;
    } Faelle[] = {{"noch kein Lauf", -1, 1}, {"5 Minuten", 5, 1}, {"11 Minuten", 11, 2}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        // The sending run sets this moment when it completes; the captured run does not.
        f->ZeitpunktLetztesKoopSenden = c.MinutenSeitSenden < 0
            ? QDateTime()
            : QDateTime::currentDateTime().addSecs(-60 * c.MinutenSeitSenden);
        Aendern();
        EXPECT_EQ(Gesendet, c.Gesendet);
    }
    ProgFuncZielSetzen(u"Miet-Termine senden"_s, {});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// A saved change in the window starts the real sending run, which uploads the area's file to the
// partners' server and tells the window when it ended; the next change within the span sends
// nothing.
TEST_F(MietheadSammelTest, GespeicherteAenderungSendetDieDateiDesBereichs)
{
    FtpTestServer Server(false);
    KORV_FTP_SERVER_ODER_SKIP(Server);
    QTemporaryDir Daten;
    const QString AlterOrdner = DatenOrdnerLokal;
    DatenOrdnerLokal = Daten.path();
    qputenv("KORVANTIS_INI", Daten.filePath(u"Korvantis.ini"_s).toLocal8Bit());
    os::IniFile Ini;
    Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, u"Passwort"_s), Server.passwort());
    Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, u"Unverschluesselt"_s), u"1"_s);
    ASSERT_TRUE(Ini.save(Daten.filePath(u"Korvantis.ini"_s)));
    Einstellen(u"Basis_Verleih_Koop_EigenePartnerNr"_s, u"7"_s);
    Einstellen(KoopEinstellung(1, u"aktiv"_s), u"true"_s);
    Einstellen(KoopEinstellung(1, u"OrdnerServer"_s), Server.host());
    Einstellen(KoopEinstellung(1, u"User"_s), Server.user());
    Einstellen(KoopEinstellung(1, u"Bereich"_s), u"See"_s);
    Einstellen(u"Basis_Verleih_Koop_senden_AutoZeit"_s, u"true"_s);
    Einstellen(u"Basis_Verleih_Koop_senden_AutoZeitspanne"_s, u"10"_s);
    MietfensterAnmelden();

    TFmiethead* f = Oeffnen();
    const auto Hochgeladen = [&] { return QDir(Server.ordner()).entryList({u"Partner7_1_*"_s}, QDir::Files); };
    for (const char* Name : {"Arndt-Meyer", "Arndt-Müller"}) {
        SCOPED_TRACE(Name);
        ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
        Klicken(f->ui.Baendern);
        ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
        Tippen(f->ui.E_Kontaktname, QString::fromUtf8(Name));
        Klicken(f->ui.Baendern);
        ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
        if (!f->ZeitpunktLetztesKoopSenden.isValid()) {
            ADD_FAILURE() << "kein Sendelauf";
            break;
        }
        // The first change sends; the file is then taken away, and the second change, within the
        // span, sends nothing.
        if (QString::fromUtf8(Name) == u"Arndt-Meyer"_s) {
            const QStringList Dateien = Hochgeladen();
            ASSERT_EQ(Dateien.size(), 1);
            ASSERT_TRUE(QFile::remove(QDir(Server.ordner()).filePath(Dateien[0])));
        } else {
            EXPECT_TRUE(Hochgeladen().isEmpty());
        }
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
    delete f;
    ProgFuncZielSetzen(u"Miet-Termine senden"_s, {});
    qunsetenv("KORVANTIS_INI");
    DatenOrdnerLokal = AlterOrdner;
}

} // namespace
} // namespace korv::test
