/*
 * Checks the list of program functions and the menus that CockpitMenueAufbauen builds from it. The
 * fixture fills ProgFuncs and switches developer mode off; a test then sets the user rights and
 * builds into a tree, a menu or a combo box. Rights and developer mode have to be set before
 * building, since the finished widget is what gets read. The kind of widget decides the filtering:
 * tree and menu drop refused topics, the menu also drops those without a picture, and combo boxes
 * ignore the rights.
 */
#include "controls/Cockpitmenue.h"
#include "core/Programm.h"
#include "core/tests/rechte_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTreeWidget>

using namespace korv;
using korv::test::Recht;

namespace {

class ProgFuncTest : public korv::test::RechteTest {
protected:
    void SetUp() override
    {
        RechteTest::SetUp();
        ProgFuncRecordsErzeugen();
        // A developer's own setting would add topics to the System chapter and break the expected
        // lists, so it is put aside here and restored in TearDown.
        entwicklerVorher_ = qgetenv("KORVANTIS_ENTWICKLER");
        qunsetenv("KORVANTIS_ENTWICKLER");
    }
    void TearDown() override
    {
        // An unset variable reads as an empty array, so empty means removing it again instead of
        // setting it to an empty value.
        if (entwicklerVorher_.isEmpty())
            qunsetenv("KORVANTIS_ENTWICKLER");
        else
            qputenv("KORVANTIS_ENTWICKLER", entwicklerVorher_);
        RechteTest::TearDown();
    }

    // The tree as "chapter: topic, topic" lines.
    static QStringList Baum(const QTreeWidget& baum)
    {
        QStringList zeilen;
        for (int i = 0; i < baum.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* kapitel = baum.topLevelItem(i);
            QStringList themen;
            for (int j = 0; j < kapitel->childCount(); ++j)
                themen << kapitel->child(j)->text(0);
            zeilen << kapitel->text(0) + QStringLiteral(": ") + themen.join(QStringLiteral(", "));
        }
        return zeilen;
    }

    // Returns the topics of one chapter from the lines made by Baum. A chapter without topics,
    // "System: ", gives an empty string, while an absent chapter gives "<fehlt>", so the two
    // cannot be confused in a comparison.
    static QString Kapitel(const QStringList& baum, const QString& name)
    {
        for (const QString& z : baum)
            if (z.startsWith(name + QStringLiteral(": ")))
                return z.mid(name.size() + 2);
        return QStringLiteral("<fehlt>");
    }

private:
    QByteArray entwicklerVorher_;
};

std::string strProgfunc(const QString& s) { return s.toStdString(); }

} // namespace

TEST_F(ProgFuncTest, ListAndLookups)
{
    // Stops here on a wrong size, because first() and last() below need a filled list.
    ASSERT_EQ(ProgFuncs.size(), 32);
    EXPECT_EQ(strProgfunc(ProgFuncs.first().Thema), "Cockpit");
    EXPECT_TRUE(ProgFuncs.first().Unloeschbar);
    EXPECT_EQ(strProgfunc(ProgFuncs.last().Thema), "Tacho-Maßzahl");
    // The set swallows duplicates, so its size reaches 32 only if no two functions share a picture
    // number.
    QSet<int> nummern;
    for (const TProgFunc& f : std::as_const(ProgFuncs))
        nummern.insert(f.Bildindex);
    EXPECT_EQ(nummern.size(), 32) << "every function has its own picture";
    for (int frei : {9, 13, 14, 22, 23, 24, 28, 29, 33, 34})
        EXPECT_FALSE(nummern.contains(frei)) << frei;

    struct Case {
        const char* kapitel;
        const char* thema;
        int bildindex;
    };
    // Case and the leading blank do not matter (" stammdaten", "KONTAKTE" gives 17), but the
    // chapter is required: "Kontakte" with an empty one gives -1. Version and Kettenlänge are
    // topics of the tree, yet have no picture and give -1 as well.
    const Case cases[] = {
        {" stammdaten", "KONTAKTE", 17}, {"System", "Version", -1}, {"", "Kontakte", -1},
        {"Auftragswesen", "Aufträge", 35}, {"Werkstatt", "Kettenlänge", -1}, {"System", "Cockpit", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgFunc_Bildindex(QString::fromUtf8(c.kapitel), QString::fromUtf8(c.thema)), c.bildindex)
            << c.kapitel << "/" << c.thema;

    // Filled with "alt" so that it shows which of the three strings a call really writes.
    QString kapitel = QStringLiteral("alt"), thema = QStringLiteral("alt"), hint = QStringLiteral("alt");
    ProgFunc_ZuBildindex(35, kapitel, thema, hint);
    EXPECT_EQ(strProgfunc(kapitel), "Auftragswesen");
    EXPECT_EQ(strProgfunc(thema), "Aufträge");
    EXPECT_EQ(strProgfunc(hint), "Aufträge|(Verkauf/Werkstatt)|-1");
    // 9 belongs to no function: chapter and topic are emptied, but the hint of the previous call
    // for 35 remains. A caller can therefore recognise an unknown number by the empty topic, not
    // by the hint.
    ProgFunc_ZuBildindex(9, kapitel, thema, hint);
    EXPECT_TRUE(kapitel.isEmpty());
    EXPECT_TRUE(thema.isEmpty());
    EXPECT_EQ(strProgfunc(hint), "Aufträge|(Verkauf/Werkstatt)|-1") << "hint left as it was";
    ProgFunc_ZuBildindex(10, kapitel, thema, hint);
    EXPECT_EQ(strProgfunc(hint), "Tagesgeschäft|\"Zettelwand\", Bestellungen, Aufgaben usw.");
}

TEST_F(ProgFuncTest, TreeFollowsTheRightToSee)
{
    struct Case {
        const char* name;
        QList<TUserRights> rechte;
        bool entwickler;
        // The last three fields hold the expected topics of one chapter each, joined by ", " as
        // Baum writes them; an empty string means that the chapter stands there without topics.
        const char* system;
        const char* stammdaten;
        const char* einstellungen;
    };
    const QVariant ja(true), nein(false);
    const char* alleStammdaten = "Artikelgruppen, Artikel, Bilder, Texte, Kontakte, Mitarbeiter, Arbeitswerte, Objekte, "
                                 "Fahrzeuge, Postleitzahlen, Umsatzsteuer, Einsatzstellen, Mietobjekte, Mietpreislinien";
    const char* system = "Datenbank aktualisieren, Datenbank-Integrität, Datenbank sichern, Datenbank mit Backup "
                         "wiederherstellen, Hilfe, Version, Versions-Änderungen, Log-Datei an Support";
    const char* einstellungen = "Globale Einstellungen, Benutzer-Einstellungen, Benutzer-Rechte";
    // Without a rights row everything is visible, so only an explicit false removes a topic.
    // Refusing AlleBereiche empties System and Stammdaten but leaves Benutzer-Rechte. Developer
    // mode puts two topics before the usual eight of System and two after them, twelve in all.
    const Case cases[] = {
        {"no rights rows", {}, false, system, alleStammdaten, einstellungen},
        {"may see Artikel", {Recht("Artikel", ja)}, false, system, alleStammdaten, einstellungen},
        {"may not see Artikel",
         {Recht("Artikel", nein)},
         false,
         system,
         "Artikelgruppen, Bilder, Texte, Kontakte, Mitarbeiter, Arbeitswerte, Objekte, Fahrzeuge, Postleitzahlen, "
         "Umsatzsteuer, Einsatzstellen, Mietobjekte, Mietpreislinien",
         einstellungen},
        {"sees nothing but the rights window",
         {Recht(AlleBereiche, nein)},
         false,
         "",
         "",
         "Benutzer-Rechte"},
        {"developer mode",
         {},
         true,
         "DB Verbindung trennen, Vergleich_FDQ_FeldRec, Datenbank aktualisieren, Datenbank-Integrität, Datenbank "
         "sichern, Datenbank mit Backup wiederherstellen, Hilfe, Version, Versions-Änderungen, Log-Datei an Support, "
         "Log-Datei ansehen Strg+L, Tabellenstruktur",
         alleStammdaten,
         einstellungen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Programm().Rechte.UserRightsListe = c.rechte;
        // Set or removed in each round, so that developer mode does not carry over from one case
        // to the next.
        if (c.entwickler)
            qputenv("KORVANTIS_ENTWICKLER", "1");
        else
            qunsetenv("KORVANTIS_ENTWICKLER");
        QTreeWidget widget;
        CockpitMenueAufbauen(&widget, false, false);
        const QStringList baum = Baum(widget);
        // Chapters stay even when all their topics are refused, so the count is 7 in every case
        // and the index 0 used below is valid.
        ASSERT_EQ(baum.size(), 7);
        EXPECT_EQ(strProgfunc(widget.topLevelItem(0)->text(0)), "System");
        EXPECT_EQ(strProgfunc(Kapitel(baum, "System")), c.system);
        EXPECT_EQ(strProgfunc(Kapitel(baum, "Einstellungen")), c.einstellungen);
        EXPECT_EQ(strProgfunc(Kapitel(baum, "Stammdaten")), c.stammdaten);
        // Werkstatt is compared only where no rights are set, which includes developer mode: it
        // adds nothing to this chapter.
        if (c.rechte.isEmpty()) {
            EXPECT_EQ(strProgfunc(Kapitel(baum, "Werkstatt")),
                      "Speichenlängen, Tacho-Maßzahl, Kettenlänge, Kettentrieb-Kompatibilität");
        }
        EXPECT_TRUE(widget.topLevelItem(0)->icon(0).isNull());
    }
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "refused topics leave the tree silently";
}

TEST_F(ProgFuncTest, ToolBarMenuHoldsOnlyFunctionsWithAPicture)
{
    Programm().Rechte.UserRightsListe = {Recht("Hilfe", QVariant(false))};
    QMenu menue;
    QStringList geklickt;
    // The callback receives the clicked action itself. Its text has the form "chapter|topic",
    // which tells entries of different chapters apart.
    CockpitMenueAufbauen(&menue, false, false, [&](QAction* a) { geklickt << a->text(); });

    QStringList kapitel;
    QMap<QString, QStringList> eintraege;
    for (QAction* k : menue.actions()) {
        kapitel << k->text();
        // The submenu is dereferenced in the next loop, so a chapter without one has to end the
        // test here.
        ASSERT_NE(k->menu(), nullptr);
        for (QAction* e : k->menu()->actions()) {
            eintraege[k->text()] << e->text();
            EXPECT_TRUE(e->isCheckable());
        }
    }
    EXPECT_EQ(kapitel.join(u','), QStringLiteral("System,Einstellungen,Auftragswesen,Stammdaten,Vermietung,Verwaltung,Werkstatt"));
    EXPECT_EQ(strProgfunc(eintraege[QStringLiteral("System")].join(u',')), "System|Datenbank sichern");
    EXPECT_EQ(strProgfunc(eintraege[QStringLiteral("Werkstatt")].join(u',')), "Werkstatt|Speichenlängen,Werkstatt|Tacho-Maßzahl");
    // Postleitzahlen appears in the tree but has no picture, so the menu leaves it out.
    EXPECT_FALSE(eintraege[QStringLiteral("Stammdaten")].contains(QStringLiteral("Stammdaten|Postleitzahlen")));
    EXPECT_TRUE(eintraege[QStringLiteral("Vermietung")].contains(QStringLiteral("Vermietung|Mietauftrag")));

    // Relies on the order checked above: chapter 6 is Werkstatt, and its entry 1 is Tacho-Maßzahl.
    menue.actions()[6]->menu()->actions()[1]->trigger();
    EXPECT_EQ(geklickt, QStringList{QStringLiteral("Werkstatt|Tacho-Maßzahl")});
}

TEST_F(ProgFuncTest, ComboBoxListsEveryTopic)
{
    Programm().Rechte.UserRightsListe = {Recht(AlleBereiche, QVariant(false))};
    QComboBox etiketten;
    // With both flags set, the chapters System and Einstellungen are missing and the list starts
    // with Auftragswesen. Chapters appear as rows of their own, marked by leading dashes.
    CockpitMenueAufbauen(&etiketten, true, true);
    ASSERT_GT(etiketten.count(), 0);
    EXPECT_EQ(strProgfunc(etiketten.itemText(0)), "----- Auftragswesen");
    EXPECT_EQ(strProgfunc(etiketten.itemText(1)), "Angebote");
    EXPECT_EQ(etiketten.findText(QStringLiteral("Hilfe")), -1);
    EXPECT_EQ(etiketten.findText(QStringLiteral("Globale Einstellungen")), -1);
    EXPECT_GE(etiketten.findText(QStringLiteral("Artikel")), 0) << "no rights test in combo boxes";
    // Five chapter rows plus the topics of Auftragswesen, Stammdaten, Vermietung, Verwaltung and
    // Werkstatt: 5 + 31 = 36.
    EXPECT_EQ(etiketten.count(), 5 + 4 + 14 + 4 + 5 + 4);

    QComboBox alle;
    CockpitMenueAufbauen(&alle, false, false);
    EXPECT_EQ(strProgfunc(alle.itemText(0)), "----- System");
    // Without the flags, two more chapter rows come in with the 8 topics of System and the 3 of
    // Einstellungen: 36 + 13 = 49. The refused rights still apply here and again remove nothing.
    EXPECT_EQ(alle.count(), 7 + 8 + 3 + 4 + 14 + 4 + 5 + 4);

    QLabel anderes;
    CockpitMenueAufbauen(&anderes, false, false); // another kind of widget receives nothing
    EXPECT_TRUE(anderes.text().isEmpty());
    // A null widget has to be accepted; returning without a crash is the whole check.
    CockpitMenueAufbauen(nullptr, false, false);
}
