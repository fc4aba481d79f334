// The values of the settings windows on real widgets, the priority-colour rules, the printer
// choices and the program information, against a real database.
#include "controls/Komponenten.h"
#include "database/settings/Zustandsfarben.h"
#include "core/Programm.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "database/connection/DatConn.h"
#include "database/settings/Druckerwahl.h"
#include "database/settings/Einstellungen.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "database/settings/PrioFarben.h"
#include "database/settings/ProgrammInfo.h"
#include "database/tests/einst_fixture.h"
#include "platform/ui/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace korv;
using korv::test::EinstellungsTest;

namespace {

// The global settings window as the shell offers it: a window with pages and the rule grid.
class TestShell : public FensterDienste {
public:
    // Not owned. The test that needs a settings window puts one from its own stack here; while
    // this is null the shell has no such window to offer.
    QWidget* fenster = nullptr;
    // Null except in the test of the priority rules, which points it to a local grid. Not owned
    // either.
    ui::StringGrid* grid = nullptr;
    // Counts the requests to show the window, so that a test can tell a refused question (still 0)
    // from an accepted one.
    int gezeigt = 0;
    void EinBasisFensterZeigen() override { ++gezeigt; }
    QWidget* EinBasisFenster() const override { return fenster; }
    ui::StringGrid* EinBasisPrioFarbenGrid() const override { return grid; }
};

// Builds a child widget under the object name by which the settings code finds it. The parent must
// already have a layout, since it is used without a check; the parent also owns and deletes the
// widget.
template <typename W>
W* Neu(QWidget* eltern, const char* name)
{
    auto* w = new W(eltern);
    w->setObjectName(QLatin1String(name));
    eltern->layout()->addWidget(w);
    return w;
}

// Adds a stand-alone shell to the database fixture. The shell is registered globally by its
// address, so registration and withdrawal have to frame each test.
class EinstellungsFenster : public EinstellungsTest {
protected:
    void SetUp() override
    {
        EinstellungsTest::SetUp();
        ControlBlinkenPauseMs = 0;
        // Registered after the base fixture is set up; from here on the settings code reaches the
        // window and grid of this test through shell_.
        ShellDiensteSetzen(&shell_);
    }
    void TearDown() override
    {
        // Withdrawn before the base is torn down: shell_ dies with the fixture object, and the
        // global registration would otherwise keep a dangling pointer.
        ShellDiensteSetzen(nullptr);
        EinstellungsTest::TearDown();
    }
    // A new fixture object is built for each test, so the counter starts at 0 and both pointers
    // start as null.
    TestShell shell_;
};

} // namespace

// Pure text mapping, hence no database fixture. The global caption is recognised whatever its case
// and surrounding blanks, the user caption gives the area without its first word, and an unrelated
// caption such as "Drucker" is its own area.
TEST(EinstellungsBereich, AreaFromWindowCaption)
{
    const struct {
        const char* caption;
        const char* bereich;
    } faelle[] = {
        {"Globale Einstellungen", "Basis"},
        {"Einstellungen Aktueller Benutzer", "Aktueller Benutzer"},
        {"  GLOBALE EINSTELLUNGEN ", "Basis"},
        {"Drucker", "Drucker"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BereichAusFormCaption(QLatin1String(f.caption)), QLatin1String(f.bereich)) << f.caption;
}

// Follows the settings through a whole round: stored rows fill the controls, changed controls are
// gathered in a list, the list is saved, and the rows are read back. The steps build on each
// other, so the order of the collecting calls decides the entries and their positions.
TEST_F(EinstellungsFenster, GlobalWindowShowsCollectsAndSaves)
{
    // The three rows must exist before the window is filled. They cover a plain text, a list with
    // an empty line in the middle, and a number that the combo box does not offer.
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_MIA_KautionText"),
                                     QStringLiteral("Pfand"), Tdatentyp::s, false));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_Laender"),
                                     QStringLiteral("Dänemark\r\n\r\nPolen"), Tdatentyp::s, false));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_FDQaktualisierenSekunden"),
                                     QStringLiteral("90"), Tdatentyp::s, false));

    QWidget f;
    // The caption is more than decoration: it yields the area "Basis" under which the settings are
    // looked up and which the message about an unbound control names.
    f.setWindowTitle(QStringLiteral("Globale Einstellungen"));
    f.setLayout(new QVBoxLayout);
    auto* kaution = Neu<QLineEdit>(&f, "E_MIA_KautionText");
    auto* logMail = Neu<QCheckBox>(&f, "CB_Allg_AutoFehlerLogMail");
    auto* laender = Neu<QListWidget>(&f, "LB_Land");
    laender->addItems({QStringLiteral("Deutschland")});
    auto* sekunden = Neu<QComboBox>(&f, "Cob_FDQaktualisierenSekunden");
    sekunden->addItems({QStringLiteral("30"), QStringLiteral("60"), QStringLiteral("nie")});
    auto* gruppe = Neu<QGroupBox>(&f, "E_Verleih_PL_Verwendung");
    gruppe->setLayout(new QVBoxLayout);
    // The position of the checked button is the stored number: R2 is saved as 2 further down, and
    // without a row R0 is checked.
    for (const char* n : {"R0", "R1", "R2"})
        Neu<QRadioButton>(gruppe, n);
    auto* firma = Neu<QLineEdit>(&f, "E_Lizenznehmer_Name1");
    auto* ohne = Neu<QLineEdit>(&f, "E_OhneBindung");
    auto* ohneStill = Neu<QLineEdit>(&f, "E_OhneBindungTag1");
    // The tag is the only difference in kind between the two edits without a setting; it keeps
    // this one out of the message.
    ohneStill->setProperty("tag", 1);

    FormControlsAusEinstellungenSetzen(&f);
    EXPECT_EQ(kaution->text(), QStringLiteral("Pfand"));
    EXPECT_TRUE(logMail->isChecked()); // no row: the default true
    EXPECT_EQ(laender->count(), 2);    // stored lines replace the designed items, empty lines dropped
    EXPECT_EQ(laender->item(1)->text(), QStringLiteral("Polen"));
    EXPECT_EQ(sekunden->currentText(), QStringLiteral("90")); // a stored text not among the items is added
    EXPECT_EQ(sekunden->count(), 4);
    EXPECT_TRUE(gruppe->findChild<QRadioButton*>(QStringLiteral("R0"))->isChecked());
    ASSERT_EQ(dialoge_.asked().size(), 1); // only the unbound control without tag 1
    EXPECT_TRUE(dialoge_.asked().first().text.contains(QStringLiteral("E_OhneBindung im Bereich Basis")));
    (void)ohne;

    // Values set by the program without the focus are not collected; with AuchOhneFokus they are.
    TEinRecArr liste;
    // The window has not been shown yet, so no control can have the focus and this change has to
    // go unnoticed.
    logMail->setChecked(false);
    Aenderung_In_EinRec_Eintragen(liste, &f, logMail, false);
    EXPECT_TRUE(liste.isEmpty());
    // An emptied edit is a change as well. It enters the list with an empty value, and that is
    // what removes the row on saving.
    kaution->clear();
    Aenderung_In_EinRec_Eintragen(liste, &f, kaution, true);
    firma->setText(QStringLiteral("Radhaus"));
    Aenderung_In_EinRec_Eintragen(liste, &f, firma, true);
    gruppe->findChild<QRadioButton*>(QStringLiteral("R2"))->setChecked(true);
    // Passes false like the check box above, yet must produce an entry.
    Aenderung_In_EinRec_Eintragen(liste, &f, gruppe, false); // radio groups always count
    laender->addItem(QStringLiteral("Österreich"));
    Aenderung_In_EinRec_Eintragen(liste, &f, laender, true);
    firma->setText(QStringLiteral("Radhaus Nord"));
    Aenderung_In_EinRec_Eintragen(liste, &f, firma, true); // the same entry, updated
    // Six calls, four entries: the check box was ignored and the company name came twice. Entries
    // keep the order of their first collection, so the name stays at index 1 behind the deposit
    // text.
    ASSERT_EQ(liste.size(), 4);
    EXPECT_EQ(liste[1].Key, QStringLiteral("Firma_Name1"));

    // A click that gives the focus is collected.
    f.show();
    // The focus needs a visible, active window; without these two steps the click would toggle the
    // box but hasFocus() could fail.
    QApplication::setActiveWindow(&f);
    // The click does two things: it gives the focus and toggles the box from false back to true.
    QTest::mouseClick(logMail, Qt::LeftButton);
    ASSERT_TRUE(logMail->hasFocus());
    Aenderung_In_EinRec_Eintragen(liste, &f, logMail, false);
    EXPECT_EQ(liste.size(), 5);
    // Turned off again and collected over the same entry, so the value to be saved is false. This
    // differs from the default true and so proves that the row was really written.
    logMail->setChecked(false);
    Aenderung_In_EinRec_Eintragen(liste, &f, logMail, true);

    // Drops the earlier message about the unbound edit; the check after saving then speaks for the
    // saving alone.
    dialoge_.clear();
    QStringList nichtGespeichert;
    ASSERT_TRUE(GeaenderteEinstellungenSpeichern(liste, true, &nichtGespeichert));
    EXPECT_TRUE(dialoge_.asked().isEmpty()); // nothing failed, nothing said
    EXPECT_TRUE(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Basis_MIA_KautionText")).isNull()); // emptied: row gone
    // A null from CA could also mean a row with an empty column, so the rows are counted too.
    EXPECT_EQ(Zelle(QStringLiteral("SELECT COUNT(*) FROM CONFIGALL WHERE \"CA_Key\"='Basis_MIA_KautionText'")).toInt(), 0);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Firma_Name1")).toString(), QStringLiteral("Radhaus Nord"));
    // The group goes to the integer column, the texts to CA_Wert_S and the check box to CA_Wert_B;
    // each check reads the column of its type.
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_I"), QStringLiteral("Basis_Verleih_PL_Verwendung")).toInt(), 2);
    // The items are joined by CR LF with none at the end. The empty line of the stored text was
    // dropped on filling and so is gone from the row as well.
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Basis_Laender")).toString(),
              QStringLiteral("Dänemark\r\nPolen\r\nÖsterreich"));
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_B"), QStringLiteral("Basis_AutoFehlerLogMail")).toBool(), false);
    // The emptied setting holds no value now; its default comes back only with the next start.
    QVariant w;
    EXPECT_FALSE(EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_MIA_KautionText"), w));

    TEinRecArr leer;
    // An empty list returns false, which tells the caller that there was nothing to save.
    EXPECT_FALSE(GeaenderteEinstellungenSpeichern(leer));
}

// One window, two tables: log level and records per fetch go to CONFIGUSER, keyed by user and
// computer, while the cockpit side goes to CONFIGALL under the area of the current user.
TEST_F(EinstellungsFenster, UserWindowKeepsPerUserAndSharedSettingsApart)
{
    QWidget f;
    f.setWindowTitle(QStringLiteral("Einstellungen Aktueller Benutzer"));
    f.setLayout(new QVBoxLayout);
    auto* level = Neu<QComboBox>(&f, "CoBLogLevel");
    level->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    auto* zuletzt = Neu<QComboBox>(&f, "CobAnzahlZuletztVerwendet");
    zuletzt->addItems({QStringLiteral("3"), QStringLiteral("5")});
    auto* rechts = Neu<QCheckBox>(&f, "CB_Cockpit_Rechts");
    auto* abruf = Neu<QLineEdit>(&f, "E_AnzahlDSproAbruf");

    FormControlsAusEinstellungenSetzen(&f);
    EXPECT_EQ(level->currentText(), QStringLiteral("3")); // the default
    // A stored text that is missing from the items is added, as the global window shows with 90; a
    // default that is missing leaves the box without a selection.
    EXPECT_EQ(zuletzt->currentIndex(), -1);                // default 0 is no item
    EXPECT_FALSE(rechts->isChecked());
    EXPECT_TRUE(abruf->text().isEmpty()); // the edit shows what is stored, not the default
    EXPECT_TRUE(dialoge_.asked().isEmpty());

    TEinRecArr liste;
    // Index 1 is the text "2". The number of the text is saved, not the index, so the row below
    // must hold 2.
    level->setCurrentIndex(1);
    Aenderung_In_EinRec_Eintragen(liste, &f, level, true);
    rechts->setChecked(true);
    Aenderung_In_EinRec_Eintragen(liste, &f, rechts, true);
    abruf->setText(QStringLiteral("200"));
    Aenderung_In_EinRec_Eintragen(liste, &f, abruf, true);
    ASSERT_TRUE(GeaenderteEinstellungenSpeichern(liste, false));
    EXPECT_TRUE(dialoge_.asked().isEmpty());

    // Asks for this user and this computer, because the value alone would not show that the row
    // carries the right key.
    EXPECT_EQ(Zelle(QStringLiteral("SELECT \"CU_Wert_I\" FROM CONFIGUSER WHERE \"CU_Key\"='User_GlobalLogLevel' AND "
                                   "\"CU_User\"='%1' AND \"CU_Computer\"='%2'").arg(ich_, hier_)).toInt(), 2);
    EXPECT_EQ(Zelle(QStringLiteral("SELECT \"CU_Wert_I\" FROM CONFIGUSER WHERE \"CU_Key\"='User_AnzahlDSproAbruf'")).toInt(), 200);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_B"), QStringLiteral("User_Cockpit_Rechts"), BereichAktuellerBenutzer).toBool(), true);
    // Reads the saved rows into Programm(); the two checks after it show that the values arrive
    // there and not just in the tables.
    AlleConfigsLesen(true);
    EXPECT_EQ(Programm().Log.GlobalLogLevel, 2);
    EXPECT_TRUE(Programm().Anzeige.CockpitRechts);

    // Emptied and saved: only this user's row on this computer goes.
    db_->exec(QStringLiteral("INSERT INTO CONFIGUSER (\"CU_User\",\"CU_Computer\",\"CU_Key\",\"CU_Wert_I\") "
                             "VALUES ('%1','ANDERER-PC','User_AnzahlDSproAbruf',80)").arg(ich_));
    abruf->clear();
    Aenderung_In_EinRec_Eintragen(liste, &f, abruf, true);
    ASSERT_TRUE(GeaenderteEinstellungenSpeichern(liste, false));
    EXPECT_EQ(Zelle(QStringLiteral("SELECT COUNT(*) FROM CONFIGUSER WHERE \"CU_Key\"='User_AnzahlDSproAbruf'")).toInt(), 1);
    // The count of 1 does not say which row survived; the computer name does.
    EXPECT_EQ(Zelle(QStringLiteral("SELECT \"CU_Computer\" FROM CONFIGUSER WHERE \"CU_Key\"='User_AnzahlDSproAbruf'")).toString(),
              QStringLiteral("ANDERER-PC"));
}

// One of three values cannot be written. The save must carry on with the other two, name the
// failed key in a single message, and leave the old value both in the table and in memory.
TEST_F(EinstellungsFenster, FailedWriteIsReportedByName)
{
    // A rate that is already stored, so that a refused write has something to leave intact.
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_WSA_StundensatzBetrag"),
                                     QStringLiteral("52,00"), Tdatentyp::r, true));
    QWidget f;
    f.setWindowTitle(QStringLiteral("Globale Einstellungen"));
    f.setLayout(new QVBoxLayout);
    auto* satz = Neu<QLineEdit>(&f, "E_WSA_Stundensatz");
    auto* pauschale = Neu<QLineEdit>(&f, "EkmPauschaleCent");
    auto* ort = Neu<QLineEdit>(&f, "E_Lizenznehmer_Ort");

    TEinRecArr liste;
    // No number. Collecting takes the text as it is; it is refused only when the list is saved.
    satz->setText(QStringLiteral("zweiundfünfzig"));
    Aenderung_In_EinRec_Eintragen(liste, &f, satz, true);
    pauschale->setText(QStringLiteral("30"));
    Aenderung_In_EinRec_Eintragen(liste, &f, pauschale, true);
    ort->setText(QStringLiteral("Łódź")); // WIN1250 holds it
    Aenderung_In_EinRec_Eintragen(liste, &f, ort, true);

    QStringList nichtGespeichert;
    // Still true with one value refused. The caller learns of the failure from the message and
    // from nichtGespeichert, not from the result.
    ASSERT_TRUE(GeaenderteEinstellungenSpeichern(liste, true, &nichtGespeichert));
    ASSERT_EQ(dialoge_.asked().size(), 1);
    const QString meldung = dialoge_.asked().first().text;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Basis_WSA_StundensatzBetrag"))) << meldung.toStdString();
    // The message names failed keys only; the flat rate was written and must not appear.
    EXPECT_FALSE(meldung.contains(QStringLiteral("Basis_km_PauschaleCent")));
    EXPECT_EQ(nichtGespeichert.size(), 1);
    // The stored rate stays; the others were written.
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_I"), QStringLiteral("Basis_WSA_StundensatzBetrag")).toInt(), 5200);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_I"), QStringLiteral("Basis_km_PauschaleCent")).toInt(), 30);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Firma_Ort")).toString(), QStringLiteral("Łódź"));
    QVariant w;
    ASSERT_TRUE(EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_WSA_StundensatzBetrag"), w));
    EXPECT_DOUBLE_EQ(w.toDouble(), 52.0); // the refused text does not replace it in memory either
    ASSERT_TRUE(EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Firma_Ort"), w));
    EXPECT_EQ(w.toString(), QStringLiteral("Łódź"));
}

// Saving rewrites the rules from the grid, row n as PrioFarben<n> without closing gaps. Reading
// them back must then give the same rules, and the parsing of single rules is checked at the end.
TEST_F(EinstellungsFenster, PriorityRulesWrittenAndReadBack)
{
    // A rule beyond a gap in the numbers from an earlier save must not come back.
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("PrioFarben7"),
                                     QStringLiteral("alt\r\nja\r\n1\r\nTage\r\n1\r\n2\r\n"), Tdatentyp::s, false));
    ui::StringGrid grid(5, 6);
    // A complete row, whose values must come back unchanged after saving and reading. Row 2 below
    // it stays empty and leaves the gap between the numbers.
    grid.setRowTexts(1, {QStringLiteral("wichtig"), QStringLiteral("ja"), QStringLiteral("3"), QStringLiteral("Tage"),
                         QStringLiteral("-16777208"), QStringLiteral("-16777211")});
    // Only the priority is given. Saving fills in "nein", 0, "Tage" and the two colour numbers
    // that row 1 states outright.
    grid.setRowTexts(3, {QStringLiteral("eilig")});
    grid.setRowTexts(4, {QString(), QStringLiteral("ja")}); // no priority: skipped
    // The save gets the grid through the shell, so it must be set before the call.
    shell_.grid = &grid;

    TEinRecArr leer;
    EXPECT_FALSE(GeaenderteEinstellungenSpeichern(leer)); // nothing to save, the rules are still rewritten
    EXPECT_TRUE(dialoge_.asked().isEmpty());
    // Gathers the rules that have a row; a null key means that there is none. 2 is missing for its
    // empty row, 4 for its lacking priority, and 7 because the old rule was removed.
    const QStringList keys = [&] {
        QStringList k;
        for (const char* n : {"PrioFarben1", "PrioFarben2", "PrioFarben3", "PrioFarben4", "PrioFarben7"})
            if (!CA(QStringLiteral("CA_Key"), QLatin1String(n)).isNull())
                k << QLatin1String(n);
        return k;
    }();
    EXPECT_EQ(keys, QStringList({QStringLiteral("PrioFarben1"), QStringLiteral("PrioFarben3")}));
    // Six lines, each ended by CR LF, the last one included.
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("PrioFarben3")).toString(),
              QStringLiteral("eilig\r\nnein\r\n0\r\nTage\r\n-16777208\r\n-16777211\r\n"));
    EXPECT_EQ(grid.cell(3, 3), QStringLiteral("Tage")); // the grid shows the completed row

    // Emptied first, so that the two rules counted below can only come from the database.
    Zustandsfarben().PrioFarbenListe.clear();
    PrioFarbenLesen();
    ASSERT_EQ(Zustandsfarben().PrioFarbenListe.size(), 2);
    // Picks the rule by its text, as the order in which the rules are read is not part of the
    // check.
    const TPrioFarben& r = Zustandsfarben().PrioFarbenListe[0].Text == u"wichtig" ? Zustandsfarben().PrioFarbenListe[0] : Zustandsfarben().PrioFarbenListe[1];
    EXPECT_TRUE(r.AufwandBeachten);
    EXPECT_EQ(r.Zeitmenge, 3);
    EXPECT_EQ(r.Zeiteinheit, QLatin1Char('T'));
    EXPECT_EQ(r.Schrift, -16777208);
    EXPECT_EQ(r.Hintergrund, -16777211);

    // "ja" is accepted in any case and with blanks around it, and the number is trimmed too, but
    // the unit is matched exactly: "Stunden" gives S, "stunden" gives the null character. Lines
    // missing from a short list count as no, 0 and no unit.
    const struct {
        QStringList zeilen;
        QChar einheit;
        bool aufwand;
        int menge;
    } faelle[] = {
        {{QStringLiteral("a"), QStringLiteral(" JA "), QStringLiteral(" 90 "), QStringLiteral("Minuten")}, u'M', true, 90},
        {{QStringLiteral("a"), QStringLiteral("nein"), QStringLiteral("2"), QStringLiteral("Stunden")}, u'S', false, 2},
        {{QStringLiteral("a"), QStringLiteral("nein"), QStringLiteral("2"), QStringLiteral("stunden")}, QChar(0), false, 2},
        {{QStringLiteral("nur Text")}, QChar(0), false, 0},
    };
    for (const auto& f : faelle) {
        const TPrioFarben p = PrioFarbeAusZeilen(f.zeilen);
        EXPECT_EQ(p.Zeiteinheit, f.einheit) << f.zeilen.join(u'|').toStdString();
        EXPECT_EQ(p.AufwandBeachten, f.aufwand);
        EXPECT_EQ(p.Zeitmenge, f.menge);
        // None of the cases has colour lines, so the font colour stays 0.
        EXPECT_EQ(p.Schrift, 0);
    }
}

// A choice is keyed by workstation and report together; saving the same pair again replaces its
// row.
TEST_F(EinstellungsFenster, PrinterChoicePerWorkstationAndReport)
{
    report::PrinterSettings e;
    EXPECT_FALSE(DruckerEinstellungLesen(hier_, QStringLiteral("Auftrag"), e));

    report::PrinterSettings a;
    a.printerName = QStringLiteral("Werkstatt-Drucker");
    a.landscape = true;
    a.copies = 2;
    DruckerEinstellungSpeichern(hier_, QStringLiteral("Auftrag"), a);
    a.copies = 3;
    DruckerEinstellungSpeichern(hier_, QStringLiteral("Auftrag"), a); // overwritten, still one row
    // The same report at another workstation with default settings. It makes the second row, and
    // reading for this workstation must not pick it up.
    DruckerEinstellungSpeichern(QStringLiteral("ANDERER-PC"), QStringLiteral("Auftrag"), report::PrinterSettings{});
    EXPECT_EQ(Zeilen(QStringLiteral("CONFIGPRINTER")), 2);

    ASSERT_TRUE(DruckerEinstellungLesen(hier_, QStringLiteral("Auftrag"), e));
    EXPECT_EQ(e.printerName, QStringLiteral("Werkstatt-Drucker"));
    EXPECT_TRUE(e.landscape);
    EXPECT_EQ(e.copies, 3);

    // A block that is no record: said in German, the settings stay, the row still counts.
    db_->exec(QStringLiteral("INSERT INTO CONFIGPRINTER (\"CD_Arbeitsplatz\",\"CD_ReportName\",\"CD_Einstellung\") "
                             "VALUES ('%1','PS_Etikett','kaputt')").arg(hier_));
    // Starts as a copy with 3 copies, so that a failed read which reset the settings would show.
    report::PrinterSettings b = a;
    EXPECT_TRUE(DruckerEinstellungLesen(hier_, QStringLiteral("PS_Etikett"), b));
    EXPECT_EQ(b.copies, 3);
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_TRUE(dialoge_.asked().first().text.contains(QStringLiteral("\"PS_Etikett\" ist nicht lesbar")));
}

// The text is compared with its tabs, padding blanks and CR LF, since these make up its columns.
// It is built twice, for client/server and for single-user operation.
TEST_F(EinstellungsFenster, ProgramInformation)
{
    // VerbindungsDaten is global and shared with the other tests, so both fields are kept here and
    // put back at the end.
    const bool einPlatz = VerbindungsDaten.EinPlatzSystem;
    const QString server = VerbindungsDaten.DBServerName;
    VerbindungsDaten.EinPlatzSystem = false;
    VerbindungsDaten.DBServerName = QStringLiteral("kasse1");
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("DB-Version"), QStringLiteral("3.12"),
                                     Tdatentyp::s, false));
    const QString t = ProgrammInfoText();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Programmversion         \t")));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\nDatenbank-Version       \t3.12\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("Client/Server-Betrieb   \r\nServer                \t\tkasse1\r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n\r\nLetzte Sicherung der Datenbank auf dem Server\r\n\tnicht feststellbar")))
        << t.toStdString();

    VerbindungsDaten.EinPlatzSystem = true;
    EinRecWertSetzen(QStringLiteral("Basis"), QStringLiteral("Basis_LetzteSicherung_Extern_Zeitpunkt"), QStringLiteral("12.12.2026 18:00"));
    // The path is shown in two parts, split at its last slash: /srv/sich as the folder and the
    // rest as the file.
    EinRecWertSetzen(QStringLiteral("Basis"), QStringLiteral("Basis_LetzteSicherung_Extern_Datei"), QStringLiteral("/srv/sich/Korvantis_Backup_1"));
    const QString t2 = ProgrammInfoText();
    EXPECT_TRUE(t2.contains(QStringLiteral("Einzelplatz-Betrieb     \r\n\r\n")));
    EXPECT_TRUE(t2.endsWith(QStringLiteral("Zeitpunkt\t12.12.2026 18:00\r\nOrdner\t\t/srv/sich\r\nDatei\t\tKorvantis_Backup_1")))
        << t2.toStdString();

    QString ordner, gemeinsam;
    EinRecWertSetzen(QStringLiteral("Basis"), QStringLiteral("Basis_OrdnerDokumente"), QStringLiteral("/srv/dok"));
    DokumentenOrdnerLesen(ordner, gemeinsam);
    EXPECT_EQ(ordner, QStringLiteral("/srv/dok"));
    // Only the first folder has been set here; the second must be filled all the same.
    EXPECT_FALSE(gemeinsam.isEmpty());
    VerbindungsDaten.EinPlatzSystem = einPlatz;
    VerbindungsDaten.DBServerName = server;
}

// Asks whether a missing value should be entered now and, on yes, leads to the page that holds its
// control. Covers a refusal, an acceptance, an unknown control and a shell without a window.
TEST_F(EinstellungsFenster, MissingSettingLeadsToItsControl)
{
    QWidget fenster;
    fenster.setLayout(new QVBoxLayout);
    auto* tabs = Neu<QTabWidget>(&fenster, "PC_Ein_Basis");
    // An empty first page: the tabs start at index 0, so index 1 later proves that the page was
    // switched to the one with the control.
    tabs->addTab(new QWidget, QStringLiteral("Datenbank"));
    auto* seite = new QWidget;
    seite->setLayout(new QVBoxLayout);
    tabs->addTab(seite, QStringLiteral("Vermietung"));
    Neu<QLineEdit>(seite, "E_MIA_KautionText");
    shell_.fenster = &fenster;

    // The answer has to be queued before the call that asks the question.
    dialoge_.answer(ui::DialogButton::No);
    EXPECT_FALSE(FehlendeEinstellungAbfragen(QStringLiteral("E_MIA_KautionText"), QStringLiteral("Kaution"),
                                             QStringLiteral("Mietauftrag"), true, false, true));
    EXPECT_EQ(shell_.gezeigt, 0);
    // Two blanks follow the quoted name; the comparison is exact.
    EXPECT_TRUE(dialoge_.asked().first().text.contains(QStringLiteral("ein Wert für \"Kaution\"  eintragen werden.")));

    dialoge_.clear();
    dialoge_.answer(ui::DialogButton::Yes);
    // The control is named in lower case here and must be found nevertheless.
    EXPECT_TRUE(FehlendeEinstellungAbfragen(QStringLiteral("e_mia_kautiontext"), QStringLiteral("Kaution"),
                                            QStringLiteral("Mietauftrag"), true, false, true));
    EXPECT_EQ(tabs->currentIndex(), 1);
    // First the question, then the hint to open the calling window again after saving.
    ASSERT_EQ(dialoge_.asked().size(), 2);
    EXPECT_EQ(dialoge_.asked()[1].text.trimmed(), QStringLiteral("Öffnen Sie nach dem Speichern Ihrer Eingaben wieder das "
                                                       "Fenster \"Mietauftrag\" und führen die Funktion erneut aus"));

    dialoge_.clear();
    // With the three flags false no question comes first, so the note about the unknown control is
    // the only message and no answer needs to be queued.
    EXPECT_FALSE(FehlendeEinstellungAbfragen(QStringLiteral("E_Fehlt"), QString(), QString(), false, false, false));
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_EQ(dialoge_.asked().first().text, QStringLiteral("Das Control \"E_Fehlt\" konnte leider nicht gefunden werden."));

    shell_.fenster = nullptr; // the user may not see the settings
    EXPECT_FALSE(FehlendeEinstellungAbfragen(QStringLiteral("E_MIA_KautionText"), QString(), QString(), false, false, false));
}
