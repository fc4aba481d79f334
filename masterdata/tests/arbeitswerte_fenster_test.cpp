// The labour-item catalogue window worked through its controls: the dispatcher opening it, a
// new work joining the tree under the selected work or as a root, the contradiction check,
// renaming and deleting a work with its node, nodes without a work, seconds and minutes, the
// tree's moves, showing a work by text, and export and import through the "Datei" menu with
// every way an import can stop leaving the catalogue as it was.
#include "masterdata/tests/arbeitswerte_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "controls/Komponenten.h"
#include "database/business/ArbeitswerteDatei.h"
#include "masterdata/Arbeitswerte.h"
#include "masterdata/ArbeitswerteBaum.h"
#include "masterdata/StammdatenFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"
#include "tests/support/FileMode.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class ArbeitswerteFenster : public ArbeitswerteTest {
protected:
    void SetUp() override
    {
        ArbeitswerteTest::SetUp();
        ControlBlinkenPauseMs = 0;
    }
    static TF_WerkstattAW* Oeffnen()
    {
        TF_WerkstattAW* f = Gezeigt(TF_WerkstattAW::Fensterzeigen(false));
        f->ui.TV->expandAll();
        return f;
    }
    static QTreeWidgetItem* Knoten(TF_WerkstattAW* f, const QString& Text)
    {
        const auto t = f->ui.TV->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(t.size(), 1) << Text.toStdString();
        return t.value(0);
    }
    static void KnotenKlicken(TF_WerkstattAW* f, const QString& Text)
    {
        QTreeWidgetItem* k = Knoten(f, Text);
        ASSERT_NE(k, nullptr);
        f->ui.TV->scrollToItem(k);
        QTest::mouseClick(f->ui.TV->viewport(), Qt::LeftButton, {}, f->ui.TV->visualItemRect(k).center());
    }
    static QString Baum(TF_WerkstattAW* f) { return QString::fromUtf8(BaumAlsText(*f->ui.TV)); }
    static void MenueWaehlen(QAction* a) { a->trigger(); }
};

TEST_F(ArbeitswerteFenster, OeffnenUeberDenVerteilerOhneMeldung)
{
    StammdatenFensterAnmelden();
    for (const auto& [Thema, Name] : {std::pair{u"Arbeitswerte"_s, u"F_WerkstattAW"_s},
                                      std::pair{u"Objekte"_s, u"F_WSobjekte"_s}}) {
        QWidget* w = nullptr;
        ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), Thema, &w, true, false));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), Name);
        EXPECT_EQ(w->windowTitle(), Thema);
    }
    ProgFuncZielSetzen(u"Arbeitswerte"_s, {});
    ProgFuncZielSetzen(u"Objekte"_s, {});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Saved with a work selected, the new work becomes that work's last child; after "Neuer
// Wurzelknoten" the last root. The tree is stored at once.
TEST_F(ArbeitswerteFenster, NeueArbeitUnterDerGewaehltenOderAlsWurzel)
{
    Beispielkatalog();
    TF_WerkstattAW* f = Oeffnen();
    KnotenKlicken(f, u"Kette wechseln"_s);
    EXPECT_EQ(f->ui.E_Text->text(), u"Kette wechseln"_s);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_TRUE(f->ui.E_Text->text().isEmpty());
    Tippen(f->ui.E_Text, u"Kettenschloss"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    const QString Erwartet = u"Kette wechseln\r\n\tKette reinigen (O'Neill-Öl)\r\n\tKettenschloss\r\nSchlauch flicken\r\n"_s;
    EXPECT_EQ(Baum(f), Erwartet);
    EXPECT_EQ(QString::fromUtf8(GespeicherterBaum()), Erwartet);
    EXPECT_EQ(f->GewaehlterKnoten()->text(0), u"Kettenschloss"_s);

    f->NeuerWurzelknoten();
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Tippen(f->ui.E_Text, u"Licht prüfen"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(QString::fromUtf8(GespeicherterBaum()), Erwartet + u"Licht prüfen\r\n"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A fixed price with a surcharge, or a text another work has, is refused with its message; the
// input stays for correcting it.
TEST_F(ArbeitswerteFenster, WiderspruchVerhindertDasSpeichern)
{
    Beispielkatalog();
    TF_WerkstattAW* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_Text, u"Kette spannen"_s);
    Tippen(f->ui.E_Hebesatz, u"110"_s);
    Tippen(f->ui.E_Festpreis, u"5"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(Meldungen(), QStringList{u"Wenn eine Arbeit einen Festpreis hat, ist ein Hebesatz (der den aus "
                                       u"der Dauer berechneten Preis erhöht) nicht sinnvoll."_s});
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    dialoge->clear();
    Tippen(f->ui.E_Hebesatz, QString());
    Tippen(f->ui.E_Text, u"Kette wechseln"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(Meldungen(), QStringList{u"Es gibt bereits eine Arbeit \"Kette wechseln\" mit der ID 4"_s});
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(queryRows(db().connection(), u"SELECT COUNT(*) FROM WSAW"_s), QStringList{u"3"_s});

    // A changed work may keep its own text, but not take another's.
    dialoge->clear();
    Klicken(f->ui.Babbrechen);
    KnotenKlicken(f, u"Schlauch flicken"_s);
    Tippen(f->ui.E_Text, u"Kette wechseln"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Meldungen(), QStringList{u"Es gibt bereits eine Arbeit \"Kette wechseln\" mit der ID 4"_s});
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
}

// A work is shown or hidden for several construction types at once: every checked type is stored.
TEST_F(ArbeitswerteFenster, MehrereBauartenWerdenGespeichert)
{
    EinstellungenImSpeicher Einstellungen;
    EinstellungsZugriff::InstanzSetzen(&Einstellungen);
    Einstellungen.Schreiben(BereichBasis, u"Basis_WSO_Bauart1"_s, u"Rennrad\r\nMTB"_s);
    Einstellungen.Schreiben(BereichBasis, u"Basis_WSO_Bauart2"_s, u"Laufrad"_s);
    Beispielkatalog();
    TF_WerkstattAW* f = Oeffnen();
    KnotenKlicken(f, u"Kette wechseln"_s);
    ASSERT_TRUE(Angekreuzt(f->ui.CLB_ZeigenVerbergeBauarten, u"Rennrad"_s));
    Ankreuzen(f->ui.CLB_ZeigenVerbergeBauarten, u"Laufrad"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "WSAW_ZeigenVerbergenBauarten" FROM WSAW WHERE "WSAW_ID" = 4)"_s),
              QStringList{u"Rennrad, Laufrad"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EinstellungsZugriff::InstanzSetzen(nullptr);
}

// Renaming a work renames its node; a node with children is not deleted; a node without a
// work goes after the question without touching the table; a deleted work takes its node.
TEST_F(ArbeitswerteFenster, AendernUndLoeschenHaltenKnotenUndZeileGleich)
{
    Beispielkatalog();
    TF_WerkstattAW* f = Oeffnen();
    KnotenKlicken(f, u"Schlauch flicken"_s);
    Tippen(f->ui.E_Text, u"Schlauch wechseln"_s);
    Klicken(f->ui.Baendern);
    ASSERT_NE(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(QString::fromUtf8(GespeicherterBaum()),
              u"Kette wechseln\r\n\tKette reinigen (O'Neill-Öl)\r\nSchlauch wechseln\r\n"_s);

    KnotenKlicken(f, u"Kette wechseln"_s);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Eintrag  Kette wechseln  hat untergeordnete Einträge und kann "
                                       u"deshalb nicht gelöscht werden."_s});

    dialoge->clear();
    f->ui.TV->addTopLevelItem(new QTreeWidgetItem(QStringList{u"Geist"_s}));
    f->ui.TV->clearSelection();
    f->ui.TV->setCurrentItem(Knoten(f, u"Geist"_s));
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Meldungen(), QStringList{u"Möchten Sie den Datensatz\r\n\r\nGeist\r\n\r\nwirklich löschen?"_s});
    EXPECT_TRUE(f->ui.TV->findItems(u"Geist"_s, Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    EXPECT_EQ(queryRows(db().connection(), u"SELECT COUNT(*) FROM WSAW"_s), QStringList{u"3"_s});

    dialoge->clear();
    KnotenKlicken(f, u"Schlauch wechseln"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"WSAW_Text\" FROM WSAW ORDER BY 1"_s),
              (QStringList{u"Kette reinigen (O'Neill-Öl)"_s, u"Kette wechseln"_s}));
    EXPECT_EQ(QString::fromUtf8(GespeicherterBaum()), u"Kette wechseln\r\n\tKette reinigen (O'Neill-Öl)\r\n"_s);
}

// Minutes show the seconds with at most two decimals; minutes typed set the seconds.
TEST_F(ArbeitswerteFenster, SekundenUndMinuten)
{
    Beispielkatalog();
    TF_WerkstattAW* f = Oeffnen();
    KnotenKlicken(f, u"Kette wechseln"_s);
    EXPECT_EQ(f->ui.E_Minuten->text(), u"15"_s);
    Tippen(f->ui.E_Sekunden, u"100"_s);
    EXPECT_EQ(f->ui.E_Minuten->text(), u"1,67"_s);
    Tippen(f->ui.E_Minuten, u"1,5"_s);
    EXPECT_EQ(f->ui.E_Sekunden->text(), u"90"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"WSAW_Sekunden\" FROM WSAW WHERE \"WSAW_ID\" = 4"_s),
              QStringList{u"90"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// The tree's moves, each from the same tree: up, down, dropped on a node or on none, and the
// moves that would put a node below itself or past the tree's ends.
TEST(ArbeitswerteBaum, Verschiebungen)
{
    const QByteArray Start = "A\r\n\tA1\r\n\tA2\r\n\t\tA21\r\nB\r\nC\r\n";
    struct Fall {
        const char* Name;
        std::function<bool(QTreeWidget&)> Schritt;
        bool Geaendert;
        QByteArray Ergebnis;
    };
    auto K = [](QTreeWidget& b, const char* t) {
        return b.findItems(QString::fromLatin1(t), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    const std::vector<Fall> Faelle = {
        {"A2 nach oben", [&](QTreeWidget& b) { return AWKnotenNachOben(b, K(b, "A2")); }, true,
         "A\r\n\tA2\r\n\t\tA21\r\n\tA1\r\nB\r\nC\r\n"},
        {"A1 nach oben vor die Eltern", [&](QTreeWidget& b) { return AWKnotenNachOben(b, K(b, "A1")); }, true,
         "A1\r\nA\r\n\tA2\r\n\t\tA21\r\nB\r\nC\r\n"},
        {"erster Knoten nicht nach oben", [&](QTreeWidget& b) { return AWKnotenNachOben(b, K(b, "A")); }, false,
         Start},
        {"A1 nach unten", [&](QTreeWidget& b) { return AWKnotenNachUnten(b, K(b, "A1")); }, true,
         "A\r\n\tA2\r\n\t\tA21\r\n\tA1\r\nB\r\nC\r\n"},
        {"A21 nach unten hinter B", [&](QTreeWidget& b) { return AWKnotenNachUnten(b, K(b, "A21")); }, true,
         "A\r\n\tA1\r\n\tA2\r\nB\r\nA21\r\nC\r\n"},
        {"letzter Knoten nicht nach unten", [&](QTreeWidget& b) { return AWKnotenNachUnten(b, K(b, "C")); },
         false, Start},
        {"auf einen Knoten", [&](QTreeWidget& b) { return AWKnotenAblegen(b, K(b, "C"), K(b, "A2")); }, true,
         "A\r\n\tA1\r\n\tA2\r\n\t\tA21\r\n\t\tC\r\nB\r\n"},
        {"auf keinen Knoten", [&](QTreeWidget& b) { return AWKnotenAblegen(b, K(b, "A2"), nullptr); }, true,
         "A\r\n\tA1\r\nB\r\nC\r\nA2\r\n\tA21\r\n"},
        {"auf ein eigenes Kind", [&](QTreeWidget& b) { return AWKnotenAblegen(b, K(b, "A"), K(b, "A21")); },
         false, Start},
        {"auf sich selbst", [&](QTreeWidget& b) { return AWKnotenAblegen(b, K(b, "B"), K(b, "B")); }, false,
         Start},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        QTreeWidget b;
        BaumAusText(b, Start);
        EXPECT_EQ(f.Schritt(b), f.Geaendert);
        EXPECT_EQ(BaumAlsText(b), f.Ergebnis);
    }
}

// A part of a node's text finds the node and shows its work; a text without a work offers to
// delete the selected node.
TEST_F(ArbeitswerteFenster, ArbeitZeigen)
{
    Beispielkatalog();
    TF_WerkstattAW* f = TF_WerkstattAW::ArbeitZeigen(u"Schlauch flicken"_s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GewaehlterKnoten()->text(0), u"Schlauch flicken"_s);
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"WSAW_ID"_s)->asInteger(), 9);
    EXPECT_EQ(f->ui.E_Text->text(), u"Schlauch flicken"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // A part of the text: the node holding it shows its work, which stays.
    TF_WerkstattAW::ArbeitZeigen(u"reinigen"_s);
    EXPECT_EQ(f->GewaehlterKnoten()->text(0), u"Kette reinigen (O'Neill-Öl)"_s);
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"WSAW_ID"_s)->asInteger(), 7);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // A node without a work is offered for deletion.
    f->ui.TV->addTopLevelItem(new QTreeWidgetItem(QStringList{u"Geisterarbeit"_s}));
    dialoge->answer(ui::DialogButton::Ok);
    TF_WerkstattAW::ArbeitZeigen(u"geister"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Ein zu dem Text \"Geisterarbeit\" zugehöriger Datensatz ist "
                                       u"in der Tabelle der Arbeitswerte nicht vorhanden.\r\nDeshalb ist es "
                                       u"richtig diesen Text jetzt zu löschen."_s});
    EXPECT_EQ(QString::fromUtf8(GespeicherterBaum()),
              u"Kette wechseln\r\n\tKette reinigen (O'Neill-Öl)\r\nSchlauch flicken\r\n"_s);
}

// Export, then every way an import can stop: cancelled at the warning, at the folder, a folder
// without the pair, a broken lines file, cancelled at the last question. Each leaves the
// catalogue as it was; then the import replaces it by the exported one.
TEST_F(ArbeitswerteFenster, ExportUndImportUeberDasMenue)
{
    Beispielkatalog();
    const QStringList Exportiert = Stand();
    TF_WerkstattAW* f = Oeffnen();
    QTemporaryDir Ordner;
    dialoge->answerText(Ordner.path());
    {
        OpenUmask offen;
        MenueWaehlen(f->MenueEintrag(u"AWsexportieren1"_s));
    }
    ASSERT_TRUE(QFile::exists(Ordner.filePath(AWDateiZeilen)));
    ASSERT_TRUE(QFile::exists(Ordner.filePath(AWDateiBaum)));
    // An export is business data: readable by its owner only.
    EXPECT_EQ(fileMode(Ordner.filePath(AWDateiZeilen)), 0600u);
    EXPECT_EQ(fileMode(Ordner.filePath(AWDateiBaum)), 0600u);
    // A second export asks before it overwrites; "Nein" leaves the files.
    dialoge->answerText(Ordner.path()).answer(ui::DialogButton::No);
    MenueWaehlen(f->MenueEintrag(u"AWsexportieren1"_s));
    EXPECT_EQ(Meldungen().last(), u"Es existiert bereits eine Version. Möchten Sie sie jetzt überschreiben?"_s);
    // Overwriting is not what Enter does.
    EXPECT_EQ(dialoge->asked().last().defaultButton, ui::DialogButton::No);

    Leeren();
    db().exec(uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text") VALUES (1, 'Altbestand'))"_s);
    QTreeWidget AlterBaum;
    BaumAusText(AlterBaum, "Altbestand\r\n");
    TreeViewInBlobDivSpeichern(AlterBaum, BlobDivBaumWSAW);
    const QStringList Alt = Stand();

    const QString Warnung = u"Bevor Sie fortfahren sollten Sie unbedingt Ihre bisherigen Arbeitswerte in einem "
                            u"anderen Ordner sichern, da Sie ansonsten endgültig verloren sind. Fahren Sie nur "
                            u"fort, wenn Sie sich dessen ganz sicher sind."_s;
    const QString Achtung = u"Achtung: Alle bisherigen Werkstatt-AW-Einträge werden unwiederbringlich gelöscht! "
                            u"Möchten Sie trotzdem fortfahren?"_s;
    QTemporaryDir Leer;
    QTemporaryDir Kaputt;
    QFile::copy(Ordner.filePath(AWDateiBaum), Kaputt.filePath(AWDateiBaum));
    {
        QFile z(Kaputt.filePath(AWDateiZeilen));
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write("Korvantis Arbeitswerte\r\n3\r\n7\r\nWSAW_ID\r\n");
    }
    struct Fall {
        const char* Name;
        std::function<void()> Antworten;
        QStringList Meldungen;
    };
    const std::vector<Fall> Faelle = {
        {"Warnung abgebrochen", [&] { dialoge->answer(ui::DialogButton::Cancel); }, {Warnung}},
        {"kein Ordner", [&] { dialoge->answer(ui::DialogButton::Ok).answer(ui::DialogAnswer::cancelled()); },
         {Warnung, u"Bitte Ordner wählen"_s}},
        {"Dateien fehlen", [&] { dialoge->answer(ui::DialogButton::Ok).answerText(Leer.path()); },
         {Warnung, u"Bitte Ordner wählen"_s,
          u"Es konnte leider keine vollständige Version der Arbeitswerte gefunden werden. In dem gewählten "
          u"Ordner müssen die Datei  "_s + Leer.filePath(AWDateiBaum) + u"  und die Datei  "_s
              + Leer.filePath(AWDateiZeilen) + u"  vorhanden sein."_s}},
        {"Datei abgeschnitten", [&] { dialoge->answer(ui::DialogButton::Ok).answerText(Kaputt.path()); },
         {Warnung, u"Bitte Ordner wählen"_s,
          u"Die Arbeitswerte konnten nicht vollständig gelesen werden. Nicht passende Angaben:\r\n"
          u"Unerwartetes Dateiende (Arbeitswerte) \r\nErwartet: Feldname\r\nGefunden:"_s}},
        {"Leeren abgelehnt",
         [&] { dialoge->answer(ui::DialogButton::Ok).answerText(Ordner.path()).answer(ui::DialogButton::Cancel); },
         {Warnung, u"Bitte Ordner wählen"_s, Achtung,
          u"Der Import kann nicht durchgeführt werden, da nicht alle relevanten Tabellen vollständig geleert "
          u"werden konnten."_s}},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        dialoge->clear();
        c.Antworten();
        MenueWaehlen(f->MenueEintrag(u"AWsimportieren1"_s));
        EXPECT_EQ(Meldungen(), c.Meldungen);
        EXPECT_EQ(Stand(), Alt);
        EXPECT_EQ(dialoge->pending(), 0);
    }

    dialoge->clear();
    dialoge->answer(ui::DialogButton::Ok).answerText(Ordner.path()).answer(ui::DialogButton::Yes);
    MenueWaehlen(f->MenueEintrag(u"AWsimportieren1"_s));
    EXPECT_EQ(Meldungen(), (QStringList{Warnung, u"Bitte Ordner wählen"_s, Achtung, u"Import erfolgreich beendet."_s}));
    // Both questions before the catalogue is replaced default to the harmless answer.
    EXPECT_EQ(dialoge->asked()[0].defaultButton, ui::DialogButton::Cancel);
    EXPECT_EQ(dialoge->asked()[2].defaultButton, ui::DialogButton::Cancel);
    EXPECT_EQ(Stand(), Exportiert);
    EXPECT_EQ(Baum(f), u"Kette wechseln\r\n\tKette reinigen (O'Neill-Öl)\r\nSchlauch flicken\r\n"_s);
    f->Kopf().FDQ->fetchAll();
    EXPECT_EQ(f->Kopf().FDQ->recordCount(), 3);
}

// The previous generation's tree file chosen through the menu replaces the catalogue; a
// cancelled choice leaves it as it was.
TEST_F(ArbeitswerteFenster, AlteVersionUeberDasMenue)
{
    Beispielkatalog();
    const QStringList Alt = Stand();
    TF_WerkstattAW* f = Oeffnen();
    dialoge->answer(ui::DialogAnswer::cancelled());
    MenueWaehlen(f->MenueEintrag(u"AWsausfrühererKorvantisVersionbis4laden1"_s));
    EXPECT_EQ(Stand(), Alt);

    dialoge->clear();
    dialoge->answerText(QStringLiteral(KORV_TESTDATEN) + u"/arbeitswerte/KQWSBaum_alt"_s).answer(ui::DialogButton::Yes);
    MenueWaehlen(f->MenueEintrag(u"AWsausfrühererKorvantisVersionbis4laden1"_s));
    ASSERT_EQ(Meldungen().size(), 3) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Meldungen().last(), u"Import erfolgreich beendet."_s);
    EXPECT_EQ(queryRows(db().connection(), u"SELECT COUNT(*) FROM WSAW"_s), QStringList{u"5"_s});
    EXPECT_EQ(f->ui.TV->topLevelItemCount(), 3);
    f->Kopf().FDQ->fetchAll();
    EXPECT_EQ(f->Kopf().FDQ->recordCount(), 5);
}

// A person who presses Ctrl+N and types the new work's name and Enter at once: the keys arrive
// while the text field still flashes. They reach the new work; the work shown before keeps its
// name.
TEST_F(ArbeitswerteFenster, NeuSofortGetipptGehtInDieNeueArbeit)
{
    Beispielkatalog();
    TF_WerkstattAW* f = Oeffnen();
    KnotenKlicken(f, u"Schlauch flicken"_s);
    ASSERT_EQ(f->ui.E_Text->text(), u"Schlauch flicken"_s);
    korv::test::Klicken(f->ui.E_Text);
    ControlBlinkenPauseMs = 20;
    // Typed as soon as the program looks at its input again, that is during the flash.
    bool Getippt = false;
    QTimer::singleShot(0, f, [&] {
        Getippt = true;
        korv::test::Tippen(u"Sattel einstellen"_s);
        korv::test::Taste(Qt::Key_Return);
    });
    korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(WartenBis([&] { return Getippt && f->Kopf().AQ != AQ_Neu; }));
    ControlBlinkenPauseMs = 0;
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"WSAW_Text\" FROM WSAW ORDER BY \"WSAW_ID\""_s),
              (QStringList{u"Kette wechseln"_s, u"Kette reinigen (O'Neill-Öl)"_s, u"Schlauch flicken"_s,
                           u"Sattel einstellen"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A save refused for a contradiction, then the window closed with its input discarded: the
// window goes without harm, the catalogue stays as it was.
TEST_F(ArbeitswerteFenster, SchliessenNachAbgelehntemSpeichern)
{
    Beispielkatalog();
    const QStringList Vorher = Stand();
    QPointer<TF_WerkstattAW> f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Tippen(f->ui.E_Text, u"Kette wechseln"_s); // a name that is taken
    Klicken(f->ui.Bneu);
    ASSERT_EQ(Meldungen().size(), 1) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Es gibt bereits eine Arbeit"_s)) << Meldungen()[0].toStdString();
    dialoge->answer(ui::DialogButton::Yes);
    f->close();
    ASSERT_TRUE(WartenBis([&] { return f.isNull(); }));
    EXPECT_EQ(Meldungen().size(), 2);
    EXPECT_EQ(Stand(), Vorher);
}

} // namespace
} // namespace korv::test
