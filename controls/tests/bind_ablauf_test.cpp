// A lookup binding that shows a contact's name and stores its ID, a pending edit saved from
// outside, the labour tree narrowed to the construction types, and the developer check of the
// open windows' queries.
#include "controls/tests/bind_fixture.h"
#include "controls/Baeume.h"

#include "database/business/Baumspeicher.h"
#include "database/sql/DatenfelderDatasets.h"
#include "controls/einstellungen/EinstellungsListen.h"

#include <QTreeWidget>

using namespace korv;
using namespace korv::test;

namespace {

using Ablauf = BindTest;

// Follows one lookup binding in both directions: the stored key is shown as a name, a chosen name
// becomes a key again, and a value from a second dataset replaces it.
TEST_F(Ablauf, LookupShowsTheNameAndStoresTheKey)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (3, 'Vogel')",
          "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (5, 'Meise')",
          "INSERT INTO KONTAKTAUFNAHME (\"KTA_KTID\", \"KTA_Zeile\", \"KTA_Text1\") VALUES (5, 1, 'Anruf')"});
    QWidget w;
    auto* Cob = new QComboBox(&w);
    Cob->setObjectName("Cob_Kontakt");
    Cob->addItems({"Vogel", "Meise"});
    // The array starts with an unused element, so the first binding added is found at Recs[1].
    TDatContRecArray Recs{TDatControlRec{}};
    int n = 0;
    data::Dataset q(&conn());
    q.setSql("SELECT * FROM KONTAKTAUFNAHME");
    q.open();
    DatControlRecHinzufuegen(n, Recs, &q, Cob, "KTA_KTID", "KT_ID", "KT_Name");
    // The call named only the fields; the table of the lookup was worked out from them.
    EXPECT_EQ(Recs[1].Lookup_Tabelle, "KONTAKTE");

    DatensatzInFormAnzeigen(&w, Recs, &q, "");
    // The row stores key 5, which belongs to Meise, the second entry of the box. Keys and list
    // positions differ on purpose of the check: an index taken for a key would not give 5.
    EXPECT_EQ(Cob->currentText(), "Meise");
    EXPECT_EQ(Recs[1].Wert, QVariant(5));

    Cob->setCurrentIndex(0);
    // Entry 0 is Vogel, so the binding must now hold that contact's key 3 and count as changed.
    AendernAnleiern(Cob, Recs, true);
    EXPECT_EQ(Recs[1].Wert.toInt(), 3);
    EXPECT_TRUE(Recs[1].WertGeaendert);

    // A value of another dataset taken into the binding and shown.
    data::Dataset k(&conn());
    k.setSql("SELECT \"KT_ID\" FROM KONTAKTE WHERE \"KT_ID\" = 5");
    k.open();
    DatensatzFeldInControl(&w, &k, Recs, true, "KTA_KTID", "KT_ID");
    EXPECT_EQ(Recs[1].Wert.toInt(), 3); // only when empty
    DatensatzFeldInControl(&w, &k, Recs, false, "KTA_KTID", "KT_ID");
    EXPECT_EQ(Recs[1].Wert.toInt(), 5);
    // An empty source field name clears the binding: its value becomes an invalid QVariant, not 0
    // or an empty text.
    DatensatzFeldInControl(&w, &k, Recs, false, "KTA_KTID", "");
    EXPECT_FALSE(Recs[1].Wert.isValid());
}

// The state of the action list reads 2 while the change is open and -1 once it has been saved.
TEST_F(Ablauf, PendingChangeIsSavedAndAnIdleListStartsOne)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Vogel')"});
    KontaktFenster f(&conn());
    f.Oeffnen();
    AendernOderNeuStarten(f.FDQ, f.AL, false);
    EXPECT_EQ(ActionListZustand(f.AL), 2);
    AendernOderNeuStarten(f.FDQ, f.AL, true); // not idle: nothing
    // The second call came while a change was open, so the count of started changes stays at 1.
    EXPECT_EQ(f.AendernGestartet, 1);
    KontaktFenster::Tippen(f.E_Name, "Meise");
    f.Bearbeitet(f.E_Name);
    // Gets only the action list, yet the typed name must reach the table before the list returns
    // to rest.
    OffeneBearbeitungAbschliessen(f.AL);
    EXPECT_EQ(ActionListZustand(f.AL), -1);
    EXPECT_EQ(rows("SELECT \"KT_Name\" FROM KONTAKTE"), QStringList{"Meise"});
}

TEST_F(Ablauf, LabourTreeOffersOnlyTheValuesOfTheConstructionTypes)
{
    // With true a row is offered only for the types it lists, with false it is hidden for them.
    // For "Rennrad" row 1 stays, row 2 is hidden, and row 3, meant for Tandem, drops out. Row 4
    // lists no types.
    exec({"CREATE TABLE BLOBDIV (\"BLOBDIV_ID\" INTEGER NOT NULL PRIMARY KEY, \"BLOBDIV_Inhalt\" BLOB)",
          TabelleAnlegenSQL("WSAW"),
          "INSERT INTO WSAW (\"WSAW_ID\", \"WSAW_Text\", \"WSAW_ZeigenVerbergenBauarten\", "
          "\"WSAW_ZeigenOderVerbergen\") VALUES (1, 'Kette wechseln', 'Rennrad, MTB', true)",
          "INSERT INTO WSAW (\"WSAW_ID\", \"WSAW_Text\", \"WSAW_ZeigenVerbergenBauarten\", "
          "\"WSAW_ZeigenOderVerbergen\") VALUES (2, 'Nabe tauschen', 'Rennrad', false)",
          "INSERT INTO WSAW (\"WSAW_ID\", \"WSAW_Text\", \"WSAW_ZeigenVerbergenBauarten\", "
          "\"WSAW_ZeigenOderVerbergen\") VALUES (3, 'Schaltwerk', 'Tandem', true)",
          "INSERT INTO WSAW (\"WSAW_ID\", \"WSAW_Text\") VALUES (4, 'Putzen')"});
    QTreeWidget Vorlage;
    auto* Antrieb = new QTreeWidgetItem(&Vorlage, {"Antrieb"});
    new QTreeWidgetItem(Antrieb, {"Kette wechseln"});
    new QTreeWidgetItem(Antrieb, {"Nabe tauschen"});
    // Putzen hangs under Schaltwerk and so disappears with it, although its own row sets no limit.
    auto* Schalt = new QTreeWidgetItem(Antrieb, {"Schaltwerk"});
    new QTreeWidgetItem(Schalt, {"Putzen"});
    TreeViewInBlobDivSpeichern(Vorlage, 7);

    QTreeWidget Baum;
    QComboBox B1, B2, B3;
    // setEditText works only on an editable box. B2 and B3 stay empty and so add no further type.
    B1.setEditable(true);
    B1.setEditText("Rennrad");
    ArbeitenAnBauartAnpassen(&Baum, 7, nullptr, &B1, &B2, &B3);
    QStringList Knoten;
    for (QTreeWidgetItemIterator it(&Baum); *it; ++it)
        Knoten << (*it)->text(0);
    // Antrieb has no row in WSAW and stays as the heading of the node that is left. The list is
    // flat, so it checks order but not depth.
    EXPECT_EQ(Knoten, (QStringList{"Antrieb", "Kette wechseln"}));
}

// Sets up three windows: one that the check must pass over, one whose query has an unknown column,
// and one without queries. None of them is shown, and the check still has to find them.
TEST_F(Ablauf, DeveloperCheckListsUndefinedQueryFieldsPerWindow)
{
    QWidget Bibliothek;
    Bibliothek.setObjectName("FDBlib");
    // The dataset belongs to its window through the parent, which also deletes it. With it FDBlib
    // would have something to report if it were not left out.
    new data::Dataset(&conn(), &Bibliothek);
    QWidget Fenster;
    Fenster.setObjectName("FTest");
    auto* q = new data::Dataset(&conn(), &Fenster);
    q->setObjectName("FDQ_Kontakte");
    // "Fremd" is a constant under a name that is no known field, so it alone may be listed; KT_ID
    // is known.
    q->setSql("SELECT \"KT_ID\", 'x' AS \"Fremd\" FROM KONTAKTE");
    q->open();
    QWidget Leer;
    Leer.setObjectName("FLeer");
    Vergleich_FDQ_FeldRec();
    EXPECT_TRUE(meldungen().contains("FTest\r\nFDQ_Kontakte\r\n!!!  ----- Nicht gefundene Felder -----: "
                                     "\r\nFremd\r\n\r\n\r\n"))
        << meldungen().join("|").toStdString();
    EXPECT_TRUE(meldungen().contains("FLeer\r\nKeine FDQs gefunden\r\n"));
    for (const QString& m : meldungen())
        EXPECT_FALSE(m.startsWith("FDBlib"));
}

} // namespace
