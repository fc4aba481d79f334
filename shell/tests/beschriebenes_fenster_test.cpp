// A data window that is nothing but its form and its description: crank sets as the head table
// and their cassettes as lines, the lists on two pages of a page control that is not called "PC",
// a quick-search edit and buttons whose names follow no pattern, most fields bound by their
// controls' names. Worked as its user works it: it opens, lists, saves a new and a changed record
// in both tables, refuses to leave a page with an incomplete record, searches and deletes.
#include "core/Feldnamen.h"
#include "shell/tests/kurbelfenster_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/binding/DatControlRec.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DialogService.h"
#include "shell/ProgFuncAusfuehren.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The whole window: its form and its description, no set-up of its own.
class TF_Beschrieben : public TDatenfensterForm {
public:
    explicit TF_Beschrieben(const std::function<void(TFensterBeschreibung&)>& Abwandeln = {})
    {
        ui.setupUi(this);
        TFensterBeschreibung b = KurbelBeschreibung();
        if (Abwandeln)
            Abwandeln(b);
        Beschreiben(b);
    }
    Ui::TF_Beschrieben ui;
};

// A window that needs crank sets before it can set itself up: without any it says so and stops
// its set-up half-way, its tables never described.
class TF_Kurbelbedarf : public TDatenfensterForm {
public:
    static inline const QString Meldung = u"Es sind noch keine Kurbeln vorhanden."_s;
    TF_Kurbelbedarf()
    {
        ui.setupUi(this);
        if (queryRows(*SQLVerbindung(), u"SELECT COUNT(*) FROM KETTENKOMPKURBEL"_s) == QStringList{u"0"_s}) {
            ui::DialogService::information(Meldung);
            EinrichtungAbbrechen();
            return;
        }
        Beschreiben(KurbelBeschreibung());
    }
    Ui::TF_Beschrieben ui;
};

class BeschriebenesFenster : public KurbelfensterTest {
protected:
    static TF_Beschrieben* Oeffnen(const std::function<void(TFensterBeschreibung&)>& Abwandeln = {})
    {
        auto* f = new TF_Beschrieben(Abwandeln);
        f->Zeigen(false);
        return Gezeigt(f);
    }
    static void SeiteKlicken(QTabWidget* PC, QWidget* Seite)
    {
        QTabBar* leiste = PC->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(PC->indexOf(Seite)).center());
    }
    TDatenfensterTabelle& Kopf(TF_Beschrieben* f) { return *f->Kern().Tabelle(u"KETTENKOMPKURBEL"_s); }
};

TEST_F(BeschriebenesFenster, OeffnetListetSpeichertSuchtUndLoeschtUeberSeineControls)
{
    TF_Beschrieben* f = Oeffnen();
    const auto& u = f->ui;
    EXPECT_EQ(f->objectName(), u"F_Beschrieben"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    // Both crank sets are listed, the first is shown, every list at rest.
    EXPECT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 2);
    EXPECT_FALSE(u.E_Baureihe->text().isEmpty());
    EXPECT_EQ(u.B_Anlegen->text(), u"Neu"_s);
    EXPECT_EQ(u.B_Finden->text(), u"Suche"_s);
    const TActionQuelle ruhe = Kopf(f).AQ;
    EXPECT_NE(ruhe, AQ_Neu);
    EXPECT_NE(ruhe, AQ_Aendern);

    // A new crank set: the field bound by its line (the number of sprockets) and the one bound
    // by its control's name (the series) are both saved.
    Klicken(u.B_Anlegen);
    ASSERT_EQ(Kopf(f).AQ, AQ_Neu);
    EXPECT_EQ(u.B_Anlegen->text(), u"Speichern"_s);
    Tippen(u.E_Baureihe, u"Trekking 9"_s);
    Tippen(u.E_Ritzel, u"9"_s);
    Klicken(u.B_Anlegen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    const QStringList nachNeu = Kurbeln();
    ASSERT_EQ(nachNeu.size(), 3);
    EXPECT_TRUE(nachNeu[2].endsWith(u"|Trekking 9|NULL|9"_s)) << nachNeu[2].toStdString();

    // A change: typing into a bound control starts it, its button saves it.
    ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, u"Gravel 12"_s);
    ASSERT_EQ(u.E_Baureihe->text(), u"Gravel 12"_s);
    Tippen(u.E_Gruppe, u"Cross"_s);
    ASSERT_EQ(Kopf(f).AQ, AQ_Aendern);
    EXPECT_EQ(u.B_Bearbeiten->text(), u"Speichern"_s);
    Klicken(u.B_Bearbeiten);
    EXPECT_EQ(Kurbeln()[1], u"2|Gravel 12|Cross|12"_s);

    // A cassette of the clicked crank set, on the lines' page.
    SeiteKlicken(u.Seiten, u.TS_Kassetten);
    ASSERT_EQ(u.Seiten->currentWidget(), u.TS_Kassetten);
    EXPECT_EQ(u.DBG_KettenKompKassette->model()->rowCount(), 0);
    Klicken(u.B_ZeileAnlegen);
    Tippen(u.E_KassetteModell, u"Kassette G"_s);
    Klicken(u.B_ZeileAnlegen);
    EXPECT_EQ(Kassetten(), (QStringList{u"1|1|Kassette A"_s, u"2|1|Kassette G"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    // The named page control: a new crank set without its series cannot leave its page.
    SeiteKlicken(u.Seiten, u.TS_Kurbel);
    Klicken(u.B_Anlegen);
    ASSERT_EQ(Kopf(f).AQ, AQ_Neu);
    SeiteKlicken(u.Seiten, u.TS_Kassetten);
    EXPECT_EQ(u.Seiten->currentWidget(), u.TS_Kurbel);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].contains(u"Baureihe"_s)) << Meldungen()[0].toStdString();
    Klicken(u.B_Verwerfen);
    EXPECT_EQ(Kopf(f).AQ, ruhe);
    EXPECT_EQ(Kurbeln().size(), 3);
    dialoge->clear();

    // The named quick-search edit: Enter in it lists the matching crank sets.
    Tippen(u.E_Finden, u"Rennrad"_s);
    QTest::keyClick(u.E_Finden, Qt::Key_Return);
    ASSERT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 1);
    ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, u"Rennrad 11"_s);
    EXPECT_EQ(u.E_Baureihe->text(), u"Rennrad 11"_s);

    // Deleting its cassette, then the crank set itself; each asks first.
    SeiteKlicken(u.Seiten, u.TS_Kassetten);
    ZeileKlicken(f, u"KETTENKOMPKASSETTE"_s, u"KTKKS_Modell"_s, u"Kassette A"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(u.B_ZeileEntfernen);
    EXPECT_EQ(Kassetten(), QStringList{u"2|1|Kassette G"_s});
    SeiteKlicken(u.Seiten, u.TS_Kurbel);
    ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, u"Rennrad 11"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(u.B_Entfernen);
    EXPECT_EQ(Kurbeln().size(), 2);
    EXPECT_FALSE(Kurbeln()[0].contains(u"Rennrad"_s)) << Kurbeln()[0].toStdString();
    ASSERT_EQ(Meldungen().size(), 2) << Meldungen().join(u"\n"_s).toStdString();
    for (const auto& q : dialoge->asked())
        EXPECT_EQ(q.kind, ui::DialogKind::Confirmation) << q.text.toStdString();
}

// What a description names but the form lacks, and a field two controls could stand for, are
// reported; the rest of the window still works.
TEST_F(BeschriebenesFenster, FehlerDerBeschreibungWerdenGenannt)
{
    TF_Beschrieben* f = Oeffnen([](TFensterBeschreibung& b) {
        b.Tabellen[0].Aktionen.append({TAktionsRolle::Suchen, u"A_Gibtsnicht"_s, u"B_Gibtsnicht"_s});
        b.Tabellen[0].Felder.append({.Feld = feld::KTKKU_Gruppe, .Control = u"E_Fehlt"_s});
        // With another word in front, the cassettes' model edit is no longer named after it.
        b.Tabellen[1].Vorsatz = u"Kurbel"_s;
        b.Seitensteuerung = u"PC"_s;
    });
    const QStringList e = f->BeschreibungsFehler();
    EXPECT_EQ(e.size(), 3) << e.join(u"; "_s).toStdString();
    EXPECT_TRUE(e.join(u"\n"_s).contains(u"A_Gibtsnicht"_s));
    EXPECT_TRUE(e.join(u"\n"_s).contains(u"E_Fehlt"_s));
    EXPECT_TRUE(e.join(u"\n"_s).contains(u"PC"_s));
    // The cassettes' model is bound to no control now: only their keys are.
    int kassettenFelder = 0;
    for (const TDatControlRec& r : std::as_const(f->Kern().FormRecArr))
        if (r.Tabelle == u"KETTENKOMPKASSETTE"_s)
            ++kassettenFelder;
    EXPECT_EQ(kassettenFelder, 2);
    // The head still lists and saves.
    EXPECT_EQ(f->ui.DBG_KettenKompKurbel->model()->rowCount(), 2);
}

// A table described without its name part is written as its list writes it: the list, query and
// action list pair under the grid's spelling, and the window works as with the name part given.
TEST_F(BeschriebenesFenster, OhneNamensTeilGiltDieSchreibweiseDerListe)
{
    TF_Beschrieben* f = Oeffnen([](TFensterBeschreibung& b) {
        for (TTabellenBeschreibung& t : b.Tabellen)
            t.NamensTeil.clear();
    });
    const auto& u = f->ui;
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    EXPECT_EQ(f->AL(Kopf(f))->objectName(), u"AL_KettenKompKurbel"_s);
    EXPECT_EQ(Kopf(f).FDQ->objectName(), u"FDQ_KettenKompKurbel"_s);
    EXPECT_EQ(f->DBG(Kopf(f)), u.DBG_KettenKompKurbel);
    ASSERT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 2);

    // A cassette of the first crank set, saved through the line table's own button.
    ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, u"Rennrad 11"_s);
    SeiteKlicken(u.Seiten, u.TS_Kassetten);
    Klicken(u.B_ZeileAnlegen);
    Tippen(u.E_KassetteModell, u"Kassette R"_s);
    Klicken(u.B_ZeileAnlegen);
    EXPECT_EQ(Kassetten(), (QStringList{u"1|1|Kassette A"_s, u"1|2|Kassette R"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The behaviour a description declares, worked through the window: a rule that runs when the
// user leaves an edit he typed into and writes a field whose control then shows it; a key filter;
// an edit's side button; a combo box's design entries and its choice; hidden and read-only
// controls; a hint of the window's own.
TEST_F(BeschriebenesFenster, BeschriebenesVerhaltenWirktUeberDieControls)
{
    TF_Beschrieben* fenster = nullptr;
    int Verlassen = 0;
    int Rechts = 0;
    QStringList Gewaehlt;
    TF_Beschrieben* f = Oeffnen([&](TFensterBeschreibung& b) {
        b.Reaktionen = {{.Control = u"E_Ritzel"_s,
                         .Ereignis = TEreignis::Verlassen,
                         .Regel =
                             [&] {
                                 ++Verlassen;
                                 ControlRecWertSetzen(fenster->Kern().FormRecArr, u"KTKKU_Gruppe"_s,
                                                      u"Ritzel "_s + fenster->ui.E_Ritzel->text(), true);
                             },
                         .Auffrischen = {u"KTKKU_Gruppe"_s},
                         .NurNachEingabe = true},
                        {.Control = u"E_Werkzeug"_s, .Ereignis = TEreignis::KnopfRechts, .Regel = [&] { ++Rechts; }},
                        {.Control = u"CoB_Werkzeug"_s,
                         .Ereignis = TEreignis::Gewaehlt,
                         .Regel = [&] { Gewaehlt << fenster->ui.CoB_Werkzeug->currentText(); }}};
        b.Tastenfilter = {{.Controls = {u"E_Ritzel"_s}, .Art = TTastenArt::Ganzzahl, .MinusErlaubt = false}};
        b.EntwurfsEintraege = {{u"CoB_Werkzeug"_s, {u"Hammer"_s, u"Zange"_s}}};
        b.Ausgeblendet = {u"L_Baureihe"_s};
        b.NurAnzeige = {u"E_Werkzeug"_s};
        b.Hinweise = {{u"CoB_Werkzeug"_s, u"Werkzeug der Montage"_s}};
    });
    fenster = f;
    const auto& u = f->ui;
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    EXPECT_FALSE(u.L_Baureihe->isVisible());
    EXPECT_TRUE(u.E_Werkzeug->isReadOnly());
    EXPECT_EQ(u.CoB_Werkzeug->toolTip(), u"Werkzeug der Montage"_s);
    EXPECT_EQ(u.CoB_Werkzeug->count(), 2);

    // A new crank set: only digits reach the number of sprockets; leaving it runs the rule, and
    // the group it wrote is shown and saved.
    Klicken(u.B_Anlegen);
    ASSERT_EQ(Kopf(f).AQ, AQ_Neu);
    Tippen(u.E_Baureihe, u"Trekking 10"_s);
    Tippen(u.E_Ritzel, u"-1x0"_s);
    EXPECT_EQ(u.E_Ritzel->text(), u"10"_s);
    EXPECT_EQ(Verlassen, 0);
    QTest::keyClick(u.E_Ritzel, Qt::Key_Tab);
    EXPECT_EQ(Verlassen, 1);
    EXPECT_EQ(u.E_Gruppe->text(), u"Ritzel 10"_s);
    // Passing through the edit again without typing runs nothing.
    u.E_Ritzel->setFocus();
    QTest::keyClick(u.E_Ritzel, Qt::Key_Tab);
    EXPECT_EQ(Verlassen, 1);
    Klicken(u.B_Anlegen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    const QStringList k = Kurbeln();
    ASSERT_EQ(k.size(), 3);
    EXPECT_TRUE(k[2].endsWith(u"|Trekking 10|Ritzel 10|10"_s)) << k[2].toStdString();

    // The side button the reaction asked for is shown and answers a click, read-only or not;
    // choosing a design entry runs the combo box's rule.
    RechtsKlicken(u.E_Werkzeug);
    EXPECT_EQ(Rechts, 1);
    Auswaehlen(u.CoB_Werkzeug, u"Zange"_s);
    ASSERT_FALSE(Gewaehlt.isEmpty());
    EXPECT_EQ(Gewaehlt.last(), u"Zange"_s);
}

// Every name of the described behaviour that the form or the dictionary lacks is reported, and
// a control of a kind its event does not fit; the rest of the window is wired all the same.
TEST_F(BeschriebenesFenster, UnbekannteNamenDesVerhaltensWerdenGenannt)
{
    int Gewaehlt = 0;
    TF_Beschrieben* f = Oeffnen([&](TFensterBeschreibung& b) {
        b.Reaktionen = {{.Control = u"E_Gibtsnicht"_s, .Ereignis = TEreignis::Verlassen},
                        {.Control = u"E_Ritzel"_s, .Ereignis = TEreignis::Gewaehlt},
                        {.Control = u"E_Gruppe"_s, .Ereignis = TEreignis::Verlassen, .Auffrischen = {u"KTKKU_Farbe"_s}},
                        {.Control = u"CoB_Werkzeug"_s, .Ereignis = TEreignis::Gewaehlt, .Regel = [&] { ++Gewaehlt; }}};
        b.Tastenfilter = {{.Controls = {u"L_Baureihe"_s}}};
        b.Hinweise = {{u"B_Fehlt"_s, u"Text"_s}};
        b.EntwurfsEintraege = {{u"CoB_Werkzeug"_s, {u"Hammer"_s, u"Zange"_s}}};
    });
    const QString e = f->BeschreibungsFehler().join(u"\n"_s);
    EXPECT_EQ(f->BeschreibungsFehler().size(), 5) << e.toStdString();
    for (const QString& Name : {u"E_Gibtsnicht"_s, u"E_Ritzel"_s, u"KTKKU_Farbe"_s, u"L_Baureihe"_s, u"B_Fehlt"_s})
        EXPECT_TRUE(e.contains(Name)) << Name.toStdString();
    Auswaehlen(f->ui.CoB_Werkzeug, u"Zange"_s);
    EXPECT_GE(Gewaehlt, 1);
}

// A check list filled from settings as the window opens: a line that does not merge empties the
// list first, the next keeps what is there and adds only what is new. A line table's list takes
// its keys from the dictionary only when the description asks for it.
TEST_F(BeschriebenesFenster, ChecklisteAusEinstellungenUndSchluesselDerZeilenliste)
{
    struct TFall {
        const char* Name;
        bool ZeilenSchluessel;
        QStringList Schluessel;
    };
    const TFall Faelle[] = {
        {"ohne", false, {}},
        {"mit", true, {u"KTKKS_Kurbel_ID"_s, u"KTKKS_Zeile"_s}},
    };
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_WSO_Bauart1"_s, u"Rennrad\r\nMTB"_s);
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_WSO_Bauart2"_s, u"MTB\r\nLaufrad"_s);
    for (const TFall& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TF_Beschrieben* f = Oeffnen([&Fall](TFensterBeschreibung& b) {
            b.Listen = {{.Control = u"CLB_Bauarten"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_WSO_Bauart1"_s},
                        {.Control = u"CLB_Bauarten"_s,
                         .Bereich = u"Basis"_s,
                         .Schluessel = u"Basis_WSO_Bauart2"_s,
                         .Zusammenfuehren = true}};
            b.Tabellen[1].ZeilenSchluesselSetzen = Fall.ZeilenSchluessel;
        });
        EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
        // The entry of the form is gone, MTB is there once, nothing is ticked.
        EXPECT_EQ(f->ui.CLB_Bauarten->items(), (QStringList{u"Rennrad"_s, u"MTB"_s, u"Laufrad"_s}));
        for (int i = 0; i < f->ui.CLB_Bauarten->count(); ++i)
            EXPECT_FALSE(f->ui.CLB_Bauarten->isChecked(i)) << i;
        EXPECT_EQ(f->Kern().Tabelle(u"KETTENKOMPKASSETTE"_s)->FDQ->keyFields(), Fall.Schluessel);
        // The head's list takes its keys either way.
        EXPECT_EQ(Kopf(f).FDQ->keyFields(), QStringList{u"KTKKU_ID"_s});
        delete f;
    }
    EinstellungLoeschen(u"Basis"_s, u"Basis_WSO_Bauart1"_s);
    EinstellungLoeschen(u"Basis"_s, u"Basis_WSO_Bauart2"_s);
}

// The row of filter buttons named in the description: set up from their stored definitions as the
// window opens; a click with the mouse lists the matching crank sets and names their number, a
// release away from the button is a click given up.
TEST_F(BeschriebenesFenster, FilterbuttonsFilternDieListeUndNennenDieTreffer)
{
    auto Setzen = [](const QString& Key, const QString& Wert) {
        db().exec(u"INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', '%1', '%2')"_s
                      .arg(Key, Wert));
    };
    db().exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" LIKE 'FBW_KK%'"_s);
    Setzen(u"FBW_KK01_sichtbar"_s, u"ja"_s);
    Setzen(u"FBW_KK01_Hinweistext"_s, u"Kurbeln für die Straße"_s);
    Setzen(u"FBW_KK01_Gruppe"_s, u"Straße##"_s);
    Setzen(u"FBW_KK02_sichtbar"_s, u"nein"_s);
    TF_Beschrieben* f = Oeffnen([](TFensterBeschreibung& b) {
        b.Filterbuttons = {{.Praefix = u"BB_Filter_KK"_s, .Treffer = u"L_Treffer"_s}};
    });
    const auto& u = f->ui;
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    EXPECT_FALSE(u.BB_Filter_KK01->isHidden());
    EXPECT_TRUE(u.BB_Filter_KK02->isHidden());
    EXPECT_EQ(u.BB_Filter_KK01->toolTip(), u"Kurbeln für die Straße"_s);
    ASSERT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 2);

    // Pressed on the button and released beside it: nothing is filtered.
    QTest::mousePress(u.BB_Filter_KK01, Qt::LeftButton);
    QTest::mouseRelease(u.BB_Filter_KK01, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 2);
    EXPECT_TRUE(u.L_Treffer->text().isEmpty()) << u.L_Treffer->text().toStdString();

    Klicken(u.BB_Filter_KK01);
    EXPECT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 1);
    EXPECT_EQ(u.L_Treffer->text(), u"1 Treffer"_s);
    // The row found is shown.
    EXPECT_EQ(u.E_Baureihe->text(), u"Rennrad 11"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    db().exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" LIKE 'FBW_KK%'"_s);
}

// Filter buttons the form lacks, a hit label it lacks and a table it does not describe are named.
TEST_F(BeschriebenesFenster, FehlerDerFilterbuttonsWerdenGenannt)
{
    const struct {
        TFilterbuttonBeschreibung Filter;
        QString Fehler;
    } Faelle[] = {
        {{.Praefix = u"BB_Gibtsnicht"_s, .Treffer = u"L_Treffer"_s}, u"Filterbuttons BB_Gibtsnicht fehlt"_s},
        {{.Praefix = u"BB_Filter_KK"_s, .Treffer = u"L_Fehlt"_s}, u"Label L_Fehlt fehlt"_s},
        {{.Praefix = u"BB_Filter_KK"_s, .Tabelle = tabelle::KETTENKOMPKETTE, .Treffer = u"L_Treffer"_s},
         u"Tabelle KETTENKOMPKETTE fehlt"_s},
        // An empty prefix would take every button of the window.
        {{.Praefix = {}, .Treffer = u"L_Treffer"_s}, u"Filterbuttons  fehlt"_s},
    };
    for (const auto& Fall : Faelle) {
        QPointer<TF_Beschrieben> f = Oeffnen([&Fall](TFensterBeschreibung& b) { b.Filterbuttons = {Fall.Filter}; });
        EXPECT_EQ(f->BeschreibungsFehler(), QStringList{Fall.Fehler}) << Fall.Fehler.toStdString();
        // The rest of the window still lists.
        EXPECT_EQ(f->ui.DBG_KettenKompKurbel->model()->rowCount(), 2);
        delete f.data();
    }
}

// The window's own menu items, described: each stands in the menu its caption names, a menu the
// bar lacks is made before "Report" (before "Hilfe" without labels) with the object names given,
// an item without a text is the form's action of that name, and a missing one is named. An item
// chosen from its opened menu with the keyboard runs what the description gives it.
TEST_F(BeschriebenesFenster, EigeneMenuepunkteStehenInIhremMenue)
{
    for (const bool MitReport : {true, false}) {
        int Gewaehlt = 0;
        QPointer<TF_Beschrieben> f = Oeffnen([&](TFensterBeschreibung& b) {
            b.Menue = {.Anlegen = true,
                       .MitReport = MitReport,
                       .Eintraege = {{.Menue = u"Datei"_s, .Name = u"MI_Eigen"_s, .Text = u"Eigener Punkt"_s,
                                      .Ausfuehren = [&Gewaehlt] { ++Gewaehlt; }, .Kuerzel = u"Alt+P"_s},
                                     {.Menue = u"Extras|Mehr"_s, .Name = u"MI_Spaeter"_s, .Text = u"Später"_s,
                                      .Untermenue = u"MI_Extras|MI_Mehr"_s, .Aktiv = false},
                                     {.Menue = u"Extras"_s, .Name = u"A_Suchen"_s, .TrennlinieDavor = true},
                                     {.Menue = u"Extras"_s, .Name = u"A_Fehlt"_s}}};
        });
        const std::string fall = MitReport ? "mit Report" : "ohne Report";
        EXPECT_EQ(f->BeschreibungsFehler(), QStringList{u"Action A_Fehlt fehlt"_s}) << fall;
        QMenuBar* mm = f->BeschriebenesMenue().MM;
        ASSERT_TRUE(mm) << fall;
        QStringList leiste;
        for (QAction* a : mm->actions())
            leiste << a->text();
        const QStringList erwartet =
            MitReport ? QStringList{u"Datei"_s, u"Bearbeiten"_s, u"Suchen"_s, u"Extras"_s, u"Report"_s, u"Hilfe"_s}
                      : QStringList{u"Datei"_s, u"Bearbeiten"_s, u"Suchen"_s, u"Extras"_s, u"Hilfe"_s};
        EXPECT_EQ(leiste, erwartet) << fall;
        QMenu* extras = f->Untermenue(u"MI_Extras"_s);
        QMenu* mehr = f->Untermenue(u"MI_Mehr"_s);
        ASSERT_TRUE(extras && mehr) << fall;
        EXPECT_EQ(mehr->menuAction()->text(), u"Mehr"_s);
        EXPECT_FALSE(f->MenueEintrag(u"MI_Spaeter"_s)->isEnabled()) << fall;
        EXPECT_TRUE(mehr->actions().contains(f->MenueEintrag(u"MI_Spaeter"_s))) << fall;
        EXPECT_TRUE(extras->actions().contains(f->ui.A_Suchen)) << fall;
        EXPECT_TRUE(extras->actions().at(extras->actions().indexOf(f->ui.A_Suchen) - 1)->isSeparator()) << fall;

        QAction* eigen = f->MenueEintrag(u"MI_Eigen"_s);
        ASSERT_TRUE(eigen) << fall;
        EXPECT_EQ(eigen->shortcut(), QKeySequence(u"Alt+P"_s));
        QMenu* datei = f->BeschriebenesMenue().Datei;
        QTest::mouseClick(mm, Qt::LeftButton, {}, mm->actionGeometry(datei->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([datei] { return datei->isVisible(); })) << fall;
        datei->setActiveAction(eigen);
        QTest::keyClick(datei, Qt::Key_Return);
        EXPECT_FALSE(datei->isVisible()) << fall;
        EXPECT_EQ(Gewaehlt, 1) << fall;
        delete f.data();
    }
}

// The columns the description names are the list's, at its first opening and after every search
// that opens its query anew.
TEST_F(BeschriebenesFenster, BeschriebeneSpaltenGeltenAuchNachDerSuche)
{
    TF_Beschrieben* f = Oeffnen([](TFensterBeschreibung& b) {
        b.Tabellen[0].Spalten = {u"KTKKU_Baureihe"_s, u"ktkku_gruppe"_s};
    });
    const auto& u = f->ui;
    auto Spalten = [&] {
        QStringList l;
        const data::Dataset* q = Kopf(f).FDQ;
        for (int i = 0; i < q->fieldCount(); ++i)
            if (q->field(i)->visible())
                l << q->field(i)->fieldName();
        l.sort();
        return l;
    };
    const QStringList erwartet{u"KTKKU_Baureihe"_s, u"KTKKU_Gruppe"_s};
    EXPECT_EQ(Spalten(), erwartet);
    EXPECT_EQ(u.DBG_KettenKompKurbel->model()->columnCount(), 2);
    ASSERT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 2);

    Tippen(u.E_Finden, u"Gravel"_s);
    QTest::keyClick(u.E_Finden, Qt::Key_Return);
    ASSERT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 1);
    EXPECT_EQ(Spalten(), erwartet);
    EXPECT_EQ(u.DBG_KettenKompKurbel->model()->columnCount(), 2);
}

// A window whose set-up stopped is not handed out half-built, however it is asked for: by its
// name as the cockpit opens it, or by its show routine as a link or another window does. Its
// message stays the only trace; once its data are there it opens as any window.
TEST_F(BeschriebenesFenster, AbgebrochenesEinrichtenZeigtNurDieMeldung)
{
    const QString Thema = u"Kettentrieb-Kompatibilität"_s;
    ProgFuncZielSetzen(Thema, [](bool ImHintergrund) { TDatenfensterForm::Fensterzeigen<TF_Kurbelbedarf>(ImHintergrund); });
    const auto NameFenster = [] {
        QStringList l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TF_Kurbelbedarf*>(w))
                l << w->objectName();
        return l;
    };
    const struct {
        const char* Fall;
        bool MitKurbeln;
        std::function<TF_Kurbelbedarf*()> Oeffnen;
    } Faelle[] = {
        {"beim Namen, ohne Kurbeln", false,
         [&] {
             EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), Thema, nullptr, false, false));
             return FensterRegister::Offen<TF_Kurbelbedarf>();
         }},
        {"Zeigeroutine, ohne Kurbeln", false, [] { return TDatenfensterForm::Fensterzeigen<TF_Kurbelbedarf>(false); }},
        {"beim Namen, mit Kurbeln", true,
         [&] {
             EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), Thema, nullptr, false, false));
             return FensterRegister::Offen<TF_Kurbelbedarf>();
         }},
    };
    db().exec(u"DELETE FROM KETTENKOMPKASSETTE"_s);
    db().exec(u"DELETE FROM KETTENKOMPKURBEL"_s);
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        if (c.MitKurbeln)
            db().exec(uR"(INSERT INTO KETTENKOMPKURBEL ("KTKKU_ID", "KTKKU_Baureihe") VALUES (1, 'Rennrad 11'))"_s);
        dialoge->clear();
        TF_Kurbelbedarf* f = c.Oeffnen();
        if (!c.MitKurbeln) {
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(Meldungen(), QStringList{TF_Kurbelbedarf::Meldung});
            EXPECT_EQ(FensterRegister::Offen<TF_Kurbelbedarf>(), nullptr);
            EXPECT_TRUE(NameFenster().isEmpty()) << NameFenster().join(u',').toStdString();
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        EXPECT_EQ(f->ui.DBG_KettenKompKurbel->model()->rowCount(), 1);
        delete f;
    }
    ProgFuncZielSetzen(Thema, {});
}

} // namespace
} // namespace korv::test
