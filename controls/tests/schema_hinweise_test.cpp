// Standard hints on real widgets: chosen by kind, name and caption, reached through pages and
// panels but not deeper; the user's hint settings (display time, hints off) and added hints.
#include "database/tests/schema_fixture.h"
#include "core/Programm.h"

#include "controls/fenster/Hinweise.h"
#include "controls/fenster/Layouts.h"
#include "platform/ui/ButtonedEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

using namespace korv;

namespace {

// Every test starts with the schema that SchemaTest sets up, an empty CONFIGUSER table and an
// empty window fenster_. The tests put named widgets into the window, call a hint function on it
// and read back the tool tips, so the object names given to the widgets are part of the test
// input.
class Hinweise : public korv::test::SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        exec({TabelleErzeugenSQL("CONFIGUSER", "CONFIGUSER")});
        // The display time lives in the program-wide Programm() object and outlasts a test.
        // EinstellungenDesBenutzers leaves 10000 there, so it is put back to 4000 milliseconds
        // before each test.
        Programm().Anzeige.HinweisAnzeigeDauer = 4000;
    }

    // Creates a widget the way a designed form would hold it: hinweis is the tool tip it has
    // before the standard hints are applied. The parent owns the widget, so callers never delete
    // it. The caption reaches buttons only; for other kinds it is passed as {} merely to get to
    // hinweis.
    template <class W>
    W* neu(QWidget* parent, const QString& name, const QString& caption = {}, const QString& hinweis = {})
    {
        auto* w = new W(parent);
        w->setObjectName(name);
        // The check must happen at compile time, because item views and combo boxes have no
        // setText and the template would not compile for them.
        if constexpr (std::is_base_of_v<QAbstractButton, W>)
            w->setText(caption);
        w->setToolTip(hinweis);
        return w;
    }

    // Owns the widgets placed in it; as a member of the fixture it is new and empty for each test.
    QWidget fenster_;
};

// Expected in two tests, for a field directly in the window and for one inside nested tab pages.
const QString Kurzbezeichnung = QStringLiteral(
    "Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf.\r\nDeshalb ist hier ein kurzer "
    "Text sinnvoll, den Sie nicht \"lange lesen\" sondern sofort \"erkennen\".");

} // namespace

// All widgets are built first, then one call handles the whole window, then each is checked. The
// designed text shows which rule won: "alt" on B_Abbrechen is replaced, while "Vorgang abbrechen"
// on B_STB_abbrechen and "wie entworfen" on B_Sonst survive.
TEST_F(Hinweise, StandardHinweiseNachArtNameUndBeschriftung)
{
    struct Fall {
        QWidget* w;
        QString erwartet;
    };
    QWidget* f = &fenster_;
    // Some pairs mark the borders between rules. QTableWidget inherits QTableView, yet SG_Preise
    // must keep "eigen". The captions "NEU" and " abbrechen " match despite upper case or
    // surrounding blanks. The caption "x" does not decide alone: B_Felder_Nullen and BzieldatumWeg
    // both carry it and get different hints.
    const QList<Fall> faelle = {
        {neu<QTableView>(f, "DBG_KONTAKTE"),
         "Klicken Sie auf eine Zeile (oder wählen Sie mit den Pfeiltasten aus)\r\num den Datensatz auszuwählen,\r\nseine Daten anzuzeigen und sie bearbeiten zu können.\r\nWeitere Funktionen über die rechte Maustaste ansehen"},
        {neu<QTableWidget>(f, "SG_Preise", {}, "eigen"), "eigen"},
        {neu<QPushButton>(f, "B_Suchen", "&Suchen"),
         "Text links im Feld \"Schnellsuche\" eingegeben: Suche startet sofort.\r\nAnsonsten: Button \"Suche\" anklicken, Filter (oben im Eingabebereich) wählen den Button erneut anklicken.\r\nShift gedrückt: Auch nach erledigten (und gebuchten, inaktiven) suchen"},
        {neu<QPushButton>(f, "B_STB_abbrechen", "Abbrechen", "Vorgang abbrechen"), "Vorgang abbrechen"},
        {neu<QPushButton>(f, "B_Abbrechen", " abbrechen ", "alt"), "Aktuelle Änderungen verwerfen"},
        {neu<QPushButton>(f, "B_Neu", "NEU"), "Neuen Datensatz erstellen\r\nShift gedrückt: Kopie des aktuellen Datensatzes wird erzeugt"},
        {neu<QPushButton>(f, "B_Loeschen", "Löschen"), "Taste: Entf(Del)"},
        {neu<QPushButton>(f, "B_Felder_Nullen", "x"), "Eingabefelder leeren"},
        {neu<QToolButton>(f, "B_Zahl", "0"), "Eingabefelder leeren"},
        {neu<QPushButton>(f, "B_Schrift", "Aa"), "Schriftart wählen"},
        {neu<QToolButton>(f, "B_Zu", "zum Kontakt"), "... in den \"Kontakten\""},
        {neu<QPushButton>(f, "BzieldatumWeg", "x"), "Fertigstellungstermin entfernen"},
        {neu<QPushButton>(f, "B_Sonst", "Drucken", "wie entworfen"), "wie entworfen"},
        {neu<ui::ButtonedEdit>(f, "E_ObjektMarke"),
         "Die automatische Ergänzung zum ersten passenden Eintrag (der im letzten Jahr erstellten Aufträge) können Sie in \"Globale Einstellungen\"/Auftragswesen/Aufträge (ab-) wählen."},
        {neu<QPlainTextEdit>(f, "M_Bemerkung_Privat"), "Interne Hinweise (werden nicht im Report gedruckt)\r\nZeilenvorschub durch Ctrl+Enter"},
        {neu<QPlainTextEdit>(f, "M_Info_Annahme"), "Zusätzliche Hinweise (werden ggfs. im Report gedruckt)\r\nZeilenvorschub durch Ctrl+Enter"},
        {neu<QPlainTextEdit>(f, "M_Notiz"), "Zeilenvorschub durch Ctrl+Enter"},
        {neu<QLineEdit>(f, "Eschnellsuche"), "Bitte gewünschten Suchtext eingeben und Button \"Suche\" klicken"},
        {neu<QLineEdit>(f, "E_Artikel_Kurzname"), Kurzbezeichnung},
        {neu<QLineEdit>(f, "E_Standard_Zahlung"), "Im Auswahlfeld (über diesem Feld) wählbar"},
        {neu<QLineEdit>(f, "E_Name", {}, "Name"), "Name"},
        {neu<QComboBox>(f, "Cob_Prioritaet"),
         "Prioritäten können Sie in \"Globale Einstellungen\"/Verwaltung/Tagesgeschäft bearbeiten und neu eintragen."},
        {neu<QComboBox>(f, "Cob_Aufgabe"),
         "Aufgabe, die unabhängig von sonstigen Arbeiten ausgeführt werden soll.\r\nStandard-Aufgaben können Sie in \"Globale Einstellungen\"/Auftragswesen/Aufträge bearbeiten und neu eintragen."},
        {neu<QComboBox>(f, "CoB_Artikel_Einheit"),
         "Einheiten können Sie in \"Globale Einstellungen\"/Stammdaten/Artikel bearbeiten und neu eintragen."},
        {neu<QComboBox>(f, "CoB_MailM3Koerper"),
         "Wählen Sie hier den Wert aus, der für den x-ten Ausdruck @@\r\n(Das x steht für die neben diesem Auswahlfeld stehende Zahl)\r\nim E-Mail-Text eingetragen werden soll."},
        {neu<QComboBox>(f, "CoB_UST_Bezeichnung"), "Umsatzsteuer-Sätze können Sie im Fenster \"Umsatzsteuer\" bearbeiten und hinzufügen."},
        {neu<QComboBox>(f, "CoBFahrzeug"), "Fahrzeuge können Sie im Fenster \"Fahrzeuge\" bearbeiten und hinzufügen."},
        {neu<QCheckBox>(f, "CB_Kontakt_Inaktiv", "inaktiv"),
         "Häkchen gesetzt: Datensatz wird aktuell nicht mehr verwendet und bei der normalen (ohne gedrückte Shift-Taste) Suche nicht mehr angezeigt.\r\nSetzen Sie hier ein Häkchen, wenn Sie den Datensatz zwar aktuell nicht mehr brauchen, ihn aber, da er noch in anderen Datensätzen verwendet wird, nicht löschen können."},
    };
    // Read-only must be set before the hints are applied: the expected text then lacks the line
    // about Ctrl+Enter that the editable M_Bemerkung_Privat receives.
    auto* nurLesen = neu<QPlainTextEdit>(f, "M_Info_intern");
    nurLesen->setReadOnly(true);
    // Kept out of the table because the call does more than set a text here: the button loses its
    // hint "alt" and is also disabled.
    auto* aendern = neu<QPushButton>(f, "B_Aendern", "Ändern", "alt");
    // For these edits the hints sit on the left and right buttons, not on the edit itself. The
    // name selects the text: E_Material_ID and E_KontaktID end up with different search hints on
    // the right button.
    auto* material = neu<ui::ButtonedEdit>(f, "E_Material_ID");
    auto* kontakt = neu<ui::ButtonedEdit>(f, "E_KontaktID");

    EXPECT_TRUE(HinweisEinstellungenAnwenden(&fenster_, false));
    for (const Fall& c : faelle) {
        EXPECT_EQ(c.w->toolTip(), c.erwartet) << c.w->objectName().toStdString();
        // The display is on for every control in the table, including those that kept their
        // designed text.
        EXPECT_TRUE(HinweisAnzeige(c.w));
    }
    EXPECT_EQ(nurLesen->toolTip(), QStringLiteral("Interne Hinweise (werden nicht im Report gedruckt)"));
    EXPECT_EQ(aendern->toolTip(), QString());
    EXPECT_FALSE(aendern->isEnabled());
    EXPECT_EQ(material->leftButton()->toolTip(), QStringLiteral("Herkunfts-Datensatz"));
    EXPECT_EQ(material->rightButton()->toolTip(),
              QStringLiteral("Suche (nach Artikel-Suchtext). Ctrl gedrückt: Neuer Datensatz wird angelegt."));
    EXPECT_EQ(kontakt->rightButton()->toolTip(), QStringLiteral("Suche (nach Ihren Filtern)"));
}

// The fields carry names that have a standard hint, so an unchanged tool tip can only mean that
// the walk did not get there.
TEST_F(Hinweise, SeitenUndPanelsWerdenDurchlaufenTiefereEbenenNicht)
{
    auto* seiten = new QTabWidget(&fenster_);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    seiten->addTab(seite1, "Eins");
    seiten->addTab(seite2, "Zwei");
    auto* gruppe = new QGroupBox(seite1);
    auto* inGruppe = neu<QLineEdit>(gruppe, "Eschnellsuche");
    // A tab widget on a page of another one is still entered, so E_Kurzbezeichnung two page levels
    // down gets its hint.
    auto* innen = new QTabWidget(seite2);
    auto* innenSeite = new QWidget;
    innen->addTab(innenSeite, "Innen");
    auto* tief = neu<QLineEdit>(innenSeite, "E_Kurzbezeichnung");
    auto* panel = new QFrame(&fenster_);
    auto* imPanel = neu<QLineEdit>(panel, "E_Standard_A");
    // The limit applies to panels: a field in a panel of the window is reached, one in a panel
    // inside that panel is not. E_Standard_A and E_Standard_B differ only in this depth, hence the
    // different results.
    auto* panelImPanel = new QFrame(panel);
    auto* zuTief = neu<QLineEdit>(panelImPanel, "E_Standard_B", {}, "bleibt");

    HinweisEinstellungenAnwenden(&fenster_, false);
    EXPECT_EQ(inGruppe->toolTip(), QStringLiteral("Bitte gewünschten Suchtext eingeben und Button \"Suche\" klicken"));
    EXPECT_EQ(tief->toolTip(), Kurzbezeichnung);
    EXPECT_EQ(imPanel->toolTip(), QStringLiteral("Im Auswahlfeld (über diesem Feld) wählbar"));
    EXPECT_EQ(zuTief->toolTip(), QStringLiteral("bleibt"));
}

TEST_F(Hinweise, EinstellungenDesBenutzers)
{
    auto* grid = neu<QTableView>(&fenster_, "DBG_ARTIKEL", {}, "entworfen");
    auto* knopf = neu<QPushButton>(&fenster_, "B_Neu", "Neu", "entworfen");

    // Without settings: 4 seconds, hints shown.
    EXPECT_TRUE(ReadUserConfig(&fenster_));
    EXPECT_EQ(Programm().Anzeige.HinweisAnzeigeDauer, 4000);

    // The setting is stored in seconds but kept in milliseconds: 10 becomes 10000 in
    // HinweisAnzeigeDauer.
    ASSERT_TRUE(LayoutWertSchreiben("User_HinweistexteAnzeigeSekunden", 10, Tdatentyp::i));
    ASSERT_TRUE(LayoutWertSchreiben("User_HinweistexteAusblenden", true, Tdatentyp::b));
    // A fresh window is needed, because the first one was already read while hints were shown and
    // can no longer prove that "entworfen" is left alone.
    QWidget zweites;
    auto* grid2 = neu<QTableView>(&zweites, "DBG_ARTIKEL", {}, "entworfen");
    auto* knopf2 = neu<QPushButton>(&zweites, "B_Neu", "Neu", "entworfen");
    // False reports that hints are switched off. In this case the controls are not touched at all:
    // the texts stay as designed and even the display switch of knopf2 remains on.
    EXPECT_FALSE(ReadUserConfig(&zweites));
    EXPECT_EQ(Programm().Anzeige.HinweisAnzeigeDauer, 10000);
    EXPECT_EQ(grid2->toolTip(), QStringLiteral("entworfen"));
    EXPECT_EQ(knopf2->toolTip(), QStringLiteral("entworfen"));
    EXPECT_TRUE(HinweisAnzeige(knopf2));

    // Forced (the global settings window): the display is switched off, the texts stay, but a
    // data grid receives its hint all the same.
    EXPECT_TRUE(HinweisEinstellungenAnwenden(&zweites, true));
    EXPECT_FALSE(HinweisAnzeige(knopf2));
    EXPECT_FALSE(HinweisAnzeige(grid2));
    EXPECT_EQ(knopf2->toolTip(), QStringLiteral("entworfen"));
    EXPECT_TRUE(grid2->toolTip().startsWith(QStringLiteral("Klicken Sie auf eine Zeile")));
    (void)grid, (void)knopf;
}

TEST_F(Hinweise, HinweisHinzufuegenUndAnzeigeSchalter)
{
    auto* edit = neu<QLineEdit>(&fenster_, "E_Ort", {}, "Ort");
    // The third argument chooses between appending on a new line (true) and replacing the text
    // (false); the fourth sets the display switch. So "Ort" first grows to two lines and is then
    // replaced by "neu" with the display off.
    HinweisHinzufuegen(edit, "des Kunden", true, true);
    EXPECT_EQ(edit->toolTip(), QStringLiteral("Ort\r\ndes Kunden"));
    HinweisHinzufuegen(edit, "neu", false, false);
    EXPECT_EQ(edit->toolTip(), QStringLiteral("neu"));
    EXPECT_FALSE(HinweisAnzeige(edit));

    auto* buttons = neu<ui::ButtonedEdit>(&fenster_, "E_ID");
    HinweisHinzufuegen(buttons->rightButton(), "Suche", false, false);
    EXPECT_EQ(buttons->rightButton()->toolTip(), QStringLiteral("Suche"));
    // An action that belongs to no ButtonedEdit is ignored, even when appending is requested.
    QAction fremd;
    fremd.setToolTip("bleibt");
    HinweisHinzufuegen(&fremd, "x", true, false);
    EXPECT_EQ(fremd.toolTip(), QStringLiteral("bleibt"));

    // A control whose display is off answers a hint request with nothing.
    fenster_.show();
    // The event is sent directly, so the test need not wait for the mouse to rest on the field.
    QHelpEvent aus(QEvent::ToolTip, QPoint(1, 1), edit->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(edit, &aus);
    EXPECT_FALSE(QToolTip::isVisible());
    // Switching the display back on is enough to show "neu" again; the text was kept while the
    // display was off.
    HinweisAnzeigeSetzen(edit, true);
    QHelpEvent an(QEvent::ToolTip, QPoint(1, 1), edit->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(edit, &an);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("neu"));
    // The tool tip is shared by the whole application, so it is closed before the next test can
    // see it.
    QToolTip::hideText();
}
