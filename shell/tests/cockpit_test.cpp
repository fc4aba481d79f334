// The cockpit's recent list and the reopening of the last window with the version notes' offer
// after an update, on real widgets over a database with the whole schema.
#include "shell/tests/schema_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"
#include "controls/Cockpitmenue.h"

#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/Versionen.h"
#include "tests/support/TextAusgabe.h"
#include "database/connection/DatConn.h"
#include "platform/ui/StringGrid.h"
#include "platform/os/Shell.h"
#include "shell/Cockpit.h"
#include "shell/EntwicklerInfo.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/VersionsAenderungen.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QScreen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QTreeWidget>

namespace korv::test {
namespace {

// Runs the cockpit against recorded targets instead of the program's real windows. SetUp gives
// three topics a target that notes the topic in geoeffnet and creates a plain window, so a test
// compares that list to see what the cockpit started. The tests that depend on stored settings
// write them first, since the cockpit takes them up when it is created and shown, and then look at
// its lists or read the settings back. Settings, targets and the register of open windows outlive
// a single cockpit, so a test that creates several deletes the previous one first, and TearDown
// undoes what SetUp changed.
class CockpitTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        VerbindungsDaten.EinPlatzSystem = true;
        ProgFuncWartePauseMs = 1;
        for (const auto& [thema, name] : std::vector<std::pair<QString, QString>>{
                 {"Artikel", "F_Artikel"}, {"Mietauftrag", "Fmiethead"}, {"Kontakte", "Fkontakte"}}) {
            // The target runs long after this loop has ended, so topic and name are captured by
            // value. The bool argument is ignored.
            ProgFuncZielSetzen(thema, [this, thema = thema, name = name](bool) {
                geoeffnet << thema;
                auto* w = new QWidget(nullptr, Qt::Window);
                w->setObjectName(name);
                // The window deletes itself when it is closed, which is why the fixture keeps it
                // through a QPointer and not a plain pointer.
                w->setAttribute(Qt::WA_DeleteOnClose);
                fenster << w;
            });
        }
    }
    void TearDown() override
    {
        // A window that is not open yields null here, and deleting null does nothing, so tests may
        // leave these windows open or closed.
        delete FensterRegister::Offen<TF_VersionsAenderungen>();
        delete FensterRegister::Offen<TFcockpit>();
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        // The targets capture the fixture. Left in place, they would call into a destroyed object
        // when a later test starts one of these topics, so the whole table is emptied.
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        VerbindungsDaten.EinPlatzSystem = false;
        ProgFuncWartePauseMs = 100;
        SchemaTest::TearDown();
    }
    // Prepares the settings a cockpit finds at its start. An empty version leaves the version
    // setting unwritten, which stands for a user who was never shown any notes.
    void Gespeichert(const QString& liste, const QString& version)
    {
        ShellUserConfigSchreiben(QStringLiteral("Fcockpit Zuletzt"), liste, Tdatentyp::s);
        if (!version.isEmpty())
            ShellUserConfigSchreiben(SchluesselVersionsAenderungenGezeigt, version, Tdatentyp::s);
    }
    // A setting that is absent comes back as an empty string, so the caller can compare without
    // checking first.
    QString GespeicherteVersion() const
    {
        return ShellUserConfigLesen(SchluesselVersionsAenderungenGezeigt, Tdatentyp::s).value_or(QVariant()).toString();
    }
    QStringList geoeffnet;
    // Entries turn null by themselves when a window is deleted elsewhere, so TearDown can delete
    // all of them without freeing one twice.
    QList<QPointer<QWidget>> fenster;
};

TEST_F(CockpitTest, ZuletztListeNimmtNeueObenAufUndVerschiebtBekannte)
{
    auto* c = new TFcockpit();
    EXPECT_TRUE(c->ZuletztListe().isEmpty());
    EXPECT_EQ(ShellUserConfigLesen(SchluesselCockpitAnzahlZuletzt, Tdatentyp::i)->toInt(), 5) << "a missing size is stored as 5";
    const QStringList themen = {"Artikel", "Kontakte", "Texte", "Bilder", "Mitarbeiter", "Objekte"};
    // Six topics go into a list of five: Artikel, entered first, is pushed out by Objekte.
    for (const QString& t : themen)
        c->InTVzuletztEintragen(t, QStringLiteral("Stammdaten"));
    EXPECT_EQ(c->ZuletztListe(), QStringList({"Objekte (Stammdaten)", "Mitarbeiter (Stammdaten)", "Bilder (Stammdaten)",
                                              "Texte (Stammdaten)", "Kontakte (Stammdaten)"}));
    // Texte is already in fourth place and moves to the top without costing another entry its
    // place. Hilfe is new and pushes out Kontakte, the last one. Without a chapter, its entry has
    // no parentheses.
    c->InTVzuletztEintragen(QStringLiteral("Texte"), QStringLiteral("Stammdaten"));
    c->InTVzuletztEintragen(QStringLiteral("Hilfe"), QString());
    EXPECT_EQ(c->ZuletztListe(), QStringList({"Hilfe", "Texte (Stammdaten)", "Objekte (Stammdaten)",
                                              "Mitarbeiter (Stammdaten)", "Bilder (Stammdaten)"}));
    c->close();
    // Closing writes the list, newest first, with a semicolon after every entry, the last one
    // included.
    EXPECT_EQ(ShellUserConfigLesen(QStringLiteral("Fcockpit Zuletzt"), Tdatentyp::s)->toString(),
              QStringLiteral("Hilfe;Texte (Stammdaten);Objekte (Stammdaten);Mitarbeiter (Stammdaten);Bilder (Stammdaten);"));
}

// A topic found by typing into the search box starts with Return, from the search box and from
// the tree, as a double click starts it; a chapter found (no topic) starts nothing.
TEST_F(CockpitTest, EingabetasteStartetDasGefundeneThema)
{
    auto* c = new TFcockpit();
    c->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    const struct {
        const char* Fall;
        const char* Getippt;
        bool ImBaum;
        QStringList Geoeffnet;
    } Faelle[] = {
        {"im Suchfeld", "Kontakte", false, {QStringLiteral("Kontakte")}},
        {"im Baum", "Artikel", true, {QStringLiteral("Artikel")}},
        {"ein Kapitel", "Stammdaten", false, {}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        geoeffnet.clear();
        c->ETVSuche->setFocus();
        // Without this the next term would be appended to the previous one, as in
        // "KontakteArtikel", and would find nothing.
        c->ETVSuche->clear();
        QTest::keyClicks(c->ETVSuche, QString::fromUtf8(f.Getippt));
        QWidget* Ziel = c->ETVSuche;
        // The term is typed into the search box in all cases; this decides just which widget
        // receives Return.
        if (f.ImBaum) {
            c->TV->setFocus();
            Ziel = c->TV;
        }
        QTest::keyClick(Ziel, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(geoeffnet, f.Geoeffnet);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

TEST_F(CockpitTest, GespeicherteListeUndIhreGroesse)
{
    struct Fall {
        const char* name;
        QString groesse;
        int beimStart;
        int gespeichert;     // the size setting afterwards
        int waehrendLauf;    // the list's size after many new entries
    };
    // The start size and the stored size differ in the last case: 20 stays stored, but the cockpit
    // begins with 12 entries and grows to 20 as topics are opened. A stored 2 is replaced by 5 in
    // the setting itself.
    const std::vector<Fall> faelle = {
        {"2 wird 5", QStringLiteral("2"), 5, 5, 5},
        {"fehlt", QString(), 5, 5, 5},
        {"7", QStringLiteral("7"), 7, 7, 7},
        {"20: 12 beim Start, 20 im Lauf", QStringLiteral("20"), 12, 20, 20},
    };
    QStringList alle;
    QTreeWidget baum;
    CockpitMenueAufbauen(&baum, false, false);
    // Builds entries in the stored form, "topic (chapter)", from the real menu, so that the
    // cockpit recognises them as existing functions.
    for (int k = 0; k < baum.topLevelItemCount(); ++k)
        for (int i = 0; i < baum.topLevelItem(k)->childCount(); ++i)
            alle << baum.topLevelItem(k)->child(i)->text(0) + " (" + baum.topLevelItem(k)->text(0) + ")";
    // The loop below reaches back 25 entries from the end, and the stored list uses the first 23;
    // a shorter menu would index out of range.
    ASSERT_GE(alle.size(), 25);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        delete FensterRegister::Offen<TFcockpit>();
        UserEinstellungenLeeren();
        if (!f.groesse.isEmpty())
            ShellUserConfigSchreiben(SchluesselCockpitAnzahlZuletzt, f.groesse, Tdatentyp::i);
        // A removed function and a repeated entry are dropped.
        Gespeichert(QStringLiteral("Gibt es nicht (Stammdaten);") + alle.mid(0, 3).join(u';') + u';' + alle.at(0) + u';'
                        + alle.mid(3, 20).join(u';') + u';',
                    {});
        auto* c = new TFcockpit();
        // The stored text holds 25 entries, of which 23 remain after the two drops. That is more
        // than 12, so the expected sizes come from the limit and not from a lack of entries.
        EXPECT_EQ(c->ZuletztListe().size(), f.beimStart);
        EXPECT_EQ(c->ZuletztListe().first(), alle.at(0));
        // Had the repeated first entry been kept, it would stand at index 3 and push this one to
        // index 4.
        EXPECT_EQ(c->ZuletztListe().at(3), alle.at(3));
        EXPECT_EQ(ShellUserConfigLesen(SchluesselCockpitAnzahlZuletzt, Tdatentyp::i)->toInt(), f.gespeichert);
        for (int i = 0; i < 25; ++i) {
            const QString e = alle.at(alle.size() - 1 - i);
            // Splits the entry again: "Artikel (Stammdaten)" gives the topic "Artikel", and
            // "Stammdaten)" loses its last character to give the chapter.
            c->InTVzuletztEintragen(e.left(e.indexOf(QStringLiteral(" ("))), e.mid(e.indexOf(u'(') + 1).chopped(1));
        }
        EXPECT_EQ(c->ZuletztListe().size(), f.waehrendLauf);
    }
}

TEST_F(CockpitTest, ErsterStartNachUpdateUndNurSystemfunktionen)
{
    const QString version = ProgrammVersion();
    struct Fall {
        const char* name;
        QString liste;
        QString gezeigt;
        bool notizen;            // the version notes are offered
        QStringList geoeffnet;   // windows reopened at once
        QStringList nachNotizen; // windows reopened when the notes close
    };
    // The second case shows that reopening waits for the notes and then takes the first entry
    // alone: Artikel opens, Kontakte does not. In the last case the list is not empty, yet none of
    // its entries is reopened.
    const std::vector<Fall> faelle = {
        {"erster Start", QString(), QString(), false, {"Mietauftrag"}, {}},
        {"nach einem Update", QStringLiteral("Artikel (Stammdaten);Kontakte (Stammdaten);"), QStringLiteral("5.2.2.34"),
         true, {}, {"Artikel"}},
        {"gleiche Version", QStringLiteral("Artikel (Stammdaten);"), version, false, {"Artikel"}, {}},
        {"nur Systemfunktionen", QStringLiteral("Datenbank sichern (System);Globale Einstellungen (Einstellungen);Version (System);"),
         version, false, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        delete FensterRegister::Offen<TFcockpit>();
        // Each case ends with the current version stored, so without clearing, the next one would
        // not start from its own settings.
        UserEinstellungenLeeren();
        geoeffnet.clear();
        dialoge->clear();
        Gespeichert(f.liste, f.gezeigt);
        auto* c = new TFcockpit();
        c->show();
        EXPECT_EQ(bool(FensterRegister::Offen<TF_VersionsAenderungen>()), f.notizen);
        EXPECT_EQ(geoeffnet, f.geoeffnet);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("|").toStdString();
        if (f.notizen) {
            EXPECT_TRUE(FensterRegister::Offen<TF_VersionsAenderungen>()->AutomatischAufgerufen);
            FensterRegister::Offen<TF_VersionsAenderungen>()->B_OK->click();
            EXPECT_FALSE(FensterRegister::Offen<TF_VersionsAenderungen>());
            EXPECT_EQ(geoeffnet, f.nachNotizen);
        }
        // Holds for every case, also for the first start, where no notes were offered.
        EXPECT_EQ(GespeicherteVersion(), version);
        if (f.liste.isEmpty()) {
            EXPECT_EQ(c->ZuletztListe(), QStringList{"Mietauftrag (Vermietung)"});
        }
    }
    // Opened from the cockpit, closing the notes stores the version and reopens nothing.
    ShellUserConfigSchreiben(SchluesselVersionsAenderungenGezeigt, QStringLiteral("1.0.0.0"), Tdatentyp::s);
    geoeffnet.clear();
    TF_VersionsAenderungen::Fensterzeigen(false);
    FensterRegister::Offen<TF_VersionsAenderungen>()->close();
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_EQ(GespeicherteVersion(), version);
}

// Ctrl+L shows today's log: in the desktop's viewer, and where the desktop cannot open it, in the
// program's own long-text window; never a silent failure.
TEST_F(CockpitTest, StrgLZeigtDieLogDateiNotfallsImEigenenFenster)
{
    TempDir lokal;
    const QString vorher = DatenOrdnerLokal;
    DatenOrdnerLokal = lokal.path();
    QList<QUrl> uebergeben;
    bool desktopKann = true;
    // The handler refers to local variables of this test, so it must be removed before they go out
    // of scope.
    os::setOpenHandler([&](const QUrl& u) {
        uebergeben << u;
        return desktopKann;
    });
    auto* c = new TFcockpit();
    struct Fall {
        const char* name;
        bool logDa;
        bool desktop;
        QStringList meldungen;
        bool eigenesFenster;
    };
    const QString datei = LogDateiName();
    const std::vector<Fall> faelle = {
        {"noch kein Log", false, true, {"Datei existiert nicht: " + datei}, false},
        {"Desktop zeigt es", true, true, {}, false},
        {"Desktop kann es nicht", true, false, {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge->clear();
        uebergeben.clear();
        delete FensterRegister::Offen<TF_info>();
        desktopKann = f.desktop;
        if (f.logDa)
            LogZeileSchreiben(QStringLiteral("Zeile für die Ansicht"), false, 0);
        else
            QFile::remove(datei);
        QTest::keyClick(c, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(Meldungen(), f.meldungen);
        // An existing file is handed to the desktop once, whether or not the desktop can open it;
        // a missing file is reported without asking the desktop.
        EXPECT_EQ(uebergeben.size(), f.logDa ? 1 : 0);
        EXPECT_EQ(bool(FensterRegister::Offen<TF_info>()), f.eigenesFenster);
        if (f.eigenesFenster) {
            EXPECT_TRUE(FensterRegister::Offen<TF_info>()->Minfo->toPlainText().contains(QStringLiteral("Zeile für die Ansicht")));
            EXPECT_EQ(FensterRegister::Offen<TF_info>()->windowTitle(), datei);
        }
    }
    delete FensterRegister::Offen<TF_info>();
    os::setOpenHandler({});
    DatenOrdnerLokal = vorher;
}

TEST_F(CockpitTest, VersionsNotizenZeigenDieDetailsDerGewaehltenZeile)
{
    TF_VersionsAenderungen::Fensterzeigen(false);
    TF_VersionsAenderungen* f = FensterRegister::Offen<TF_VersionsAenderungen>();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Versions-Änderungen     Ihre Version: ") + ProgrammVersion());
    // Row 0 holds the headings, so the notes begin at row 1.
    EXPECT_EQ(f->SG_VersionsAenderungen->rowCount(), VersionsNotizen().size() + 1);
    EXPECT_EQ(f->SG_VersionsAenderungen->rowTexts(0),
              QStringList({"Datum", "Version", "Bereich", "Stichwort", "Details"}));
    EXPECT_TRUE(f->SG_VersionsAenderungen->isColumnHidden(4));
    // Notes newest first.
    for (int i = 1; i < VersionsNotizen().size(); ++i)
        EXPECT_GE(VersionenVergleichen(VersionsNotizen().at(i - 1).Version, VersionsNotizen().at(i).Version), 0);
    int zeile = -1;
    // The loop does not stop at a match, so the lowest Cockpit row is the one chosen.
    for (int i = 1; i < f->SG_VersionsAenderungen->rowCount(); ++i) {
        if (f->SG_VersionsAenderungen->cell(i, 2) == QStringLiteral("Cockpit"))
            zeile = i;
    }
    ASSERT_GT(zeile, 0);
    f->SG_VersionsAenderungen->setCurrentCell(zeile, 0);
    EXPECT_EQ(f->M_VersionsAenderungen->toPlainText(),
              QStringLiteral("werden jetzt wieder gespeichert und korrekt eingelesen, ebenso die Fenstergröße des Cockpits. "));
    // Selecting the heading row must empty the details, not leave those of the previous row.
    f->SG_VersionsAenderungen->setCurrentCell(0, 0);
    EXPECT_TRUE(f->M_VersionsAenderungen->toPlainText().isEmpty());
}

TEST_F(CockpitTest, TeilerKlapptDieZuletztListeZuUndAuf)
{
    auto* c = new TFcockpit();
    c->resize(226, 537);
    c->show();
    EXPECT_FALSE(c->TVzuletzt->isHidden());
    EXPECT_TRUE(c->Bzuletzt->isHidden());
    c->BzuletztZu->click();
    EXPECT_TRUE(c->TVzuletzt->isHidden());
    EXPECT_FALSE(c->Bzuletzt->isHidden());
    EXPECT_TRUE(c->BzuletztZu->isHidden());
    c->Bzuletzt->click();
    EXPECT_FALSE(c->TVzuletzt->isHidden());
    // Integer division: 537 * 3 / 4 gives 402.
    EXPECT_EQ(c->Teiler, 537 * 3 / 4);
    // The divider never leaves the tree less than a quarter of the window.
    c->Teiler = 10;
    // The new height makes the window lay itself out again, which lifts the divider from 10 to a
    // quarter of 540, that is 135.
    c->resize(226, 540);
    EXPECT_EQ(c->Teiler, 135);
}

TEST_F(CockpitTest, AndockenSchiebtUeberdeckteFensterBeiseite)
{
    const QRect ab = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool rechts : {false, true}) {
        SCOPED_TRACE(rechts ? "Cockpit rechts" : "Cockpit links");
        Programm().Anzeige.CockpitRechts = rechts;
        // A list holding just a system function keeps the cockpit from reopening a window that
        // would disturb the geometry.
        ShellUserConfigSchreiben(QStringLiteral("Fcockpit Zuletzt"), QStringLiteral("Datenbank sichern (System);"),
                                 Tdatentyp::s);
        auto* c = new TFcockpit();
        QPointer<QWidget> w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(QStringLiteral("F_Artikel"));
        // As wide as the screen, so the cockpit covers part of it on whichever side it docks.
        w->setGeometry(ab.left(), ab.top() + 50, ab.width(), 300);
        w->show();
        // If an assertion ends the test early, TearDown still deletes the window.
        fenster << w;
        CockpitSichtbarSetzen(true);
        ASSERT_TRUE(c->isVisible());
        const QRect cg = c->frameGeometry();
        EXPECT_EQ(cg.top(), ab.top() + 1);
        if (rechts) {
            EXPECT_EQ(cg.right(), ab.right());
            // QRect::right() is the last column inside the rectangle, so a cockpit starting at
            // column 1000 requires the window to end at 999 or before.
            EXPECT_LE(w->frameGeometry().right(), cg.left() - 1);
        } else {
            EXPECT_EQ(cg.left(), ab.left() + 1);
            EXPECT_GE(w->frameGeometry().left(), cg.right() + 1);
            // Moving aside is not enough: the window must also become narrower, or it would stick
            // out past the right edge.
            EXPECT_LE(w->frameGeometry().right(), ab.right());
        }
        // Closing the cockpit lets the window take the room again (within the window frame's
        // few pixels, which the platform reports late).
        c->close();
        QApplication::processEvents();
        if (rechts) {
            EXPECT_NEAR(w->frameGeometry().right(), ab.right(), 3);
        } else {
            EXPECT_NEAR(w->frameGeometry().left(), ab.left() + 1, 3);
        }
        delete w.data();
        delete FensterRegister::Offen<TFcockpit>();
    }
    // The setting belongs to the whole program and would otherwise dock the cockpit on the right
    // in later tests.
    Programm().Anzeige.CockpitRechts = false;
}

} // namespace
} // namespace korv::test
