// The small utilities: zero and false written as Null, fields made and found by caption, values
// collected, sums, queries opened by a field, grid columns of a field.
#include "controls/tests/bind_fixture.h"
#include "controls/binding/GridWerkzeuge.h"

using namespace korv;
using namespace korv::test;

namespace {

using Werkzeuge = BindTest;

TEST_F(Werkzeuge, ZeroAndFalseBecomeNullAndQueriesOpenByField)
{
    // Articles 1 and 2 share a name, so collecting, summing and the maximum have a group to work
    // on. Article 1 starts with a stock of 2.5 and a true flag, so the Nulls expected below must
    // have been written.
    exec({"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Bezeichnung1\", \"ART_Lagerbestand\", "
          "\"ART_LagerbestandInteger\") VALUES (1, 'Kette', 2.5, true)",
          "INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Bezeichnung1\", \"ART_Lagerbestand\") VALUES (2, 'Kette', 4)",
          "INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Bezeichnung1\", \"ART_Lagerbestand\") VALUES (3, 'Mantel', 1)"});
    data::Dataset q(&conn());
    QueryOeffnenNachFeld("ART_ID", 1, q);
    ASSERT_EQ(q.recordCount(), 1);
    q.edit();
    FeldFloatOderNull(&q, "ART_Lagerbestand", 0);
    FeldBoolOderNull(&q, "ART_LagerbestandInteger", false);
    FeldFloatOderNull(&q, "ART_Gibtsnicht", 3); // no such field: nothing
    q.post();
    EXPECT_EQ(rows("SELECT \"ART_Lagerbestand\", \"ART_LagerbestandInteger\" FROM ARTIKEL WHERE \"ART_ID\" = 1"),
              QStringList{"NULL|NULL"});

    // The same dataset is opened again with another condition. All rows are fetched before
    // counting, so the count does not depend on the fetch block size.
    QueryOeffnenNachFeld("ART_ID", SQLNull(), q); // Null: every row
    q.fetchAll();
    EXPECT_EQ(q.recordCount(), 3);
    QStringList Werte;
    FeldwerteSammeln(&q, "ART_Bezeichnung1", Werte);
    EXPECT_EQ(Werte, (QStringList{"Kette", "Mantel"}));
    // Article 1 lost its 2.5 to Null above, so the Kette rows add up to 4.0 and not 6.5. A name
    // that no row carries gives 0.0.
    EXPECT_DOUBLE_EQ(SummeFloat_AusTabellenFeld("ART_Lagerbestand", "ART_Bezeichnung1", "Kette", {}, {}), 4.0);
    EXPECT_DOUBLE_EQ(SummeFloat_AusTabellenFeld("ART_Lagerbestand", "ART_Bezeichnung1", "Rahmen", {}, {}), 0.0);
    EXPECT_EQ(MaxWert_AusTabellenFeld("ART_ID", "ART_Bezeichnung1", "Kette", {}, {}), 2);

    q.fieldByName("ART_Bezeichnung1")->setDisplayLabel("Bezeichnung 1");
    QString Feld;
    // The caption is matched regardless of case and outer blanks. The result is the field's name,
    // not its label.
    FeldNameZuDisplayLabel(&q, " bezeichnung 1 ", Feld);
    EXPECT_EQ(Feld, "ART_Bezeichnung1");
    EXPECT_TRUE(FeldIstDefiniert(q.fieldByName("ART_ID")));

    QTableView Grid;
    data::DatasetModel Modell(&q);
    Grid.setModel(&Modell);
    // Starts at a value that is neither a column nor the -1 for not found, so both results must
    // come from the call. Unlike the caption search, this search respects case.
    int Spalte = -2;
    EXPECT_TRUE(GridSpalteZuFeld("ART_Bezeichnung1", &Grid, Spalte));
    EXPECT_EQ(Modell.fieldAt(Spalte)->fieldName(), "ART_Bezeichnung1");
    EXPECT_FALSE(GridSpalteZuFeld("art_bezeichnung1", &Grid, Spalte));
    EXPECT_EQ(Spalte, -1);
    Grid.setObjectName("DBG_Artikel");
    GridQueryOeffnenNachFeld(&Grid, "ART_Bezeichnung1", "Mantel");
    EXPECT_EQ(q.recordCount(), 1);

    q.close();
    // Made on the closed dataset: type m yields no field, while type r with true yields an
    // InternalCalc field.
    QueryFeldErzeugen(&q, Tdatentyp::m, "Notiz", true);
    QueryFeldErzeugen(&q, Tdatentyp::r, "Wert", true);
    EXPECT_EQ(q.findField("Notiz"), nullptr);
    ASSERT_NE(q.findField("Wert"), nullptr);
    EXPECT_EQ(q.findField("Wert")->kind(), data::FieldKind::InternalCalc);
}

TEST_F(Werkzeuge, RemovedQueryFieldsLeaveOnlyTheStatementsColumns)
{
    exec({"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Bezeichnung1\") VALUES (1, 'Kette')"});
    data::Dataset q(&conn());
    QueryFeldErzeugen(&q, Tdatentyp::r, "Wert", true);
    QueryFeldErzeugen(&q, Tdatentyp::s, "Anzeige", false);
    QueryOeffnenNachFeld("ART_ID", 1, q);
    ASSERT_NE(q.findField("Wert"), nullptr);
    // The count includes the two fields made before opening, so taking off 2 leaves the number of
    // columns the statement itself delivers.
    const int Spalten = q.fieldCount() - 2;
    q.fieldByName("ART_Bezeichnung1")->setDisplayLabel("Bezeichnung 1");

    QueryFelderEntfernen(&q); // open: nothing is removed
    EXPECT_NE(q.findField("Wert"), nullptr);
    EXPECT_EQ(q.fieldByName("ART_Bezeichnung1")->asString(), "Kette");

    q.close();
    QueryFelderEntfernen(&q);
    EXPECT_EQ(q.fieldCount(), 0);
    QueryFelderEntfernen(nullptr);
    QueryFeldErzeugen(&q, Tdatentyp::i, "Neu", true);
    QueryOeffnenNachFeld("ART_ID", 1, q);
    // Neu is the one field on top of the statement's columns. The label set before the removal is
    // gone as well: after reopening, the column is titled by its field name again.
    EXPECT_EQ(q.fieldCount(), Spalten + 1);
    EXPECT_EQ(q.findField("Wert"), nullptr);
    EXPECT_EQ(q.findField("Anzeige"), nullptr);
    ASSERT_NE(q.findField("Neu"), nullptr);
    EXPECT_EQ(q.fieldByName("ART_Bezeichnung1")->displayLabel(), "ART_Bezeichnung1");
    EXPECT_EQ(q.fieldByName("ART_Bezeichnung1")->asString(), "Kette");
}

} // namespace
