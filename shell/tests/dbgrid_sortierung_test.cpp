// Sorting a data grid by clicks on its column titles, checked against the rows' values.
#include "database/datenfenster/Sortierung.h"
#include "shell/tests/dbgrid_fixture.h"

using namespace korv;
using namespace korv::test;

namespace {

// Whether the rows of the query follow the lists: every neighbouring pair in order by the first
// key that differs (texts without case, as the grid sorts them).
::testing::AssertionResult ZeilenSortiert(data::Dataset& q, const QString& Felder, const QString& Absteigend)
{
    const QStringList f = Felder.split(u';', Qt::SkipEmptyParts);
    const QStringList ab = Absteigend.split(u';', Qt::SkipEmptyParts);
    QList<int> idx;
    for (const QString& n : f)
        idx << q.fieldByName(n)->index();
    for (int r = 1; r < q.recordCount(); ++r) {
        for (int k = 0; k < f.size(); ++k) {
            const QVariant a = q.value(r - 1, idx[k]);
            const QVariant b = q.value(r, idx[k]);
            int c = 0;
            if (a.typeId() == QMetaType::QString)
                c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
            else
                c = a.toLongLong() < b.toLongLong() ? -1 : (a.toLongLong() > b.toLongLong() ? 1 : 0);
            if (ab.contains(f[k], Qt::CaseInsensitive))
                c = -c;
            if (c > 0)
                return ::testing::AssertionFailure() << "Zeile " << r << " vor " << r + 1 << " falsch nach "
                                                     << f[k].toStdString();
            if (c < 0)
                break;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(DBGridSortierRegel, ListenNachKlick)
{
    const struct {
        const char* felder;
        const char* absteigend;
        const char* klick;
        const char* neuFelder;
        const char* neuAbsteigend;
    } faelle[] = {
        {"", "", "A", "A", ""},
        {"A", "", "a", "a", "a"},                   // names without case: ascending turns descending
        {"A", "A", "A", "A", ""},                   // descending turns ascending
        {"B;A", "", "A", "A;B", "A"},               // a later key is promoted and turned
        {"B;A", "A", "A", "A;B", ""},
        {"A;B;C;D", "D", "E", "E;A;B;C", ""},       // the fifth key falls away with its mark
        {"A;B;C;D", "B", "D", "D;A;B;C", "D;B"},
        {"A", "X", "X", "X;A", ""},                 // only marked descending: sorted ascending first
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.felder) + " / " + c.absteigend + " + " + c.klick);
        QStringList f = QString::fromLatin1(c.felder).split(u';', Qt::SkipEmptyParts);
        QStringList a = QString::fromLatin1(c.absteigend).split(u';', Qt::SkipEmptyParts);
        NeueErsteSortierspalte(f, a, QString::fromLatin1(c.klick));
        EXPECT_EQ(f.join(u';'), QString::fromLatin1(c.neuFelder));
        EXPECT_EQ(a.join(u';'), QString::fromLatin1(c.neuAbsteigend));
    }
}

TEST_F(DBGridTest, TitelKlicksSortierenDieZeilen)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    const int ID = g.ColIndex("kt_id"), Name = g.ColIndex(" KT_NAME "), Vorname = g.ColIndex("KT_Vorname"),
              Ort = g.ColIndex("KT_Ort"), PLZ = g.ColIndex("KT_PLZ");
    ASSERT_EQ(g.ColIndex("KT_Gibtsnicht"), -1);
    ASSERT_GE(std::min({ID, Name, Vorname, Ort, PLZ}), 0);
    const struct {
        int spalte;
        const char* felder;
        const char* absteigend;
    } klicks[] = {
        {Ort, "KT_Ort", ""},
        {Ort, "KT_Ort", "KT_Ort"},
        {Ort, "KT_Ort", ""},
        {Name, "KT_Name;KT_Ort", ""},
        {Ort, "KT_Ort;KT_Name", "KT_Ort"},
        {PLZ, "KT_PLZ;KT_Ort;KT_Name", "KT_Ort"},
        {Vorname, "KT_Vorname;KT_PLZ;KT_Ort;KT_Name", "KT_Ort"},
        {ID, "KT_ID;KT_Vorname;KT_PLZ;KT_Ort", "KT_Ort"},
        {Name, "KT_Name;KT_ID;KT_Vorname;KT_PLZ", ""},
        {Name, "KT_Name;KT_ID;KT_Vorname;KT_PLZ", "KT_Name"},
    };
    // The row shown stays the current one across the sorts.
    ZeileKlicken(g, 17);
    const int Gewaehlt = f->q->fieldByName("KT_ID")->asInteger();
    for (const auto& k : klicks) {
        SCOPED_TRACE(std::string(k.felder) + " / " + k.absteigend);
        TitelKlicken(g, k.spalte);
        const data::DatasetIndex* a = f->q->findIndex("Aktuell");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->fields, QString::fromLatin1(k.felder));
        EXPECT_EQ(a->descFields, QString::fromLatin1(k.absteigend));
        EXPECT_EQ(f->q->indexName(), QStringLiteral("Aktuell"));
        EXPECT_EQ(f->q->recordCount(), KontaktZeilen);
        EXPECT_TRUE(ZeilenSortiert(*f->q, a->fields, a->descFields));
        EXPECT_EQ(f->q->fieldByName("KT_ID")->asInteger(), Gewaehlt);
        EXPECT_EQ(g.currentIndex().row(), f->q->recNo() - 1);
    }
    // Ties of the first key fall to the next: "Albers" rows come in ascending KT_ID after the
    // descending click on the name.
    EXPECT_EQ(f->q->value(0, 1).toString(), QStringLiteral("Ebert"));
}

// A "_text" column shows a number as text; it sorts by its numeric twin, also when that twin is
// the query's first field, and by the plain field when there is no "_Zahl" twin.
TEST_F(DBGridTest, TextSpalteSortiertNachIhremZahlZwilling)
{
    db().exec(QStringList{
        R"(INSERT INTO "DIALOG" ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext") VALUES (1, 1, 46000, 'b'))",
        R"(INSERT INTO "DIALOG" ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext") VALUES (1, 2, 45700, 'A'))",
        R"(INSERT INTO "DIALOG" ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext") VALUES (1, 3, 45990, 'c'))",
        R"(INSERT INTO "DIALOG" ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext") VALUES (1, 4, 46001, 'B'))"});
    // The date as the window shows it, day first: as text "09.12." would come before "12.02.".
    auto Fall = [this](const QString& Sql, const QString& TextFeld, const QString& Zwilling) {
        SCOPED_TRACE(TextFeld.toStdString());
        auto f = FensterOeffnen(Sql);
        f->q->close();
        f->q->addField(TextFeld, data::FieldType::String, data::FieldKind::InternalCalc, 10);
        f->q->setOnCalcFields([Zwilling, TextFeld](data::Dataset& q) {
            q.fieldByName(TextFeld)->setValue(
                QDate(1899, 12, 30).addDays(q.fieldByName(Zwilling)->asInteger()).toString("dd.MM.yyyy"));
        });
        f->q->open();
        f->q->fetchAll();
        f->g->AbfrageSetzen(f->q);
        TitelKlicken(*f->g, f->g->ColIndex(TextFeld));
        EXPECT_EQ(f->q->findIndex("Aktuell")->fields, Zwilling);
        QStringList Texte;
        for (int r = 0; r < f->q->recordCount(); ++r)
            Texte << f->q->value(r, f->q->fieldByName(TextFeld)->index()).toString();
        EXPECT_EQ(Texte, (QStringList{"12.02.2025", "29.11.2025", "09.12.2025", "10.12.2025"}));
        TitelKlicken(*f->g, f->g->ColIndex(TextFeld));
        EXPECT_EQ(f->q->findIndex("Aktuell")->descFields, Zwilling);
        EXPECT_EQ(f->q->value(0, f->q->fieldByName(TextFeld)->index()).toString(), QStringLiteral("10.12.2025"));
    };
    Fall(R"(SELECT "DLG_Datum_Zahl", "DLG_Zeile", "DLG_Kurztext" FROM "DIALOG")", "DLG_Datum_text", "DLG_Datum_Zahl");
    Fall(R"(SELECT "DLG_Zeile", "DLG_Kurztext", "DLG_Datum_Zahl" AS "DLG_Tag" FROM "DIALOG")", "DLG_Tag_text", "DLG_Tag");
    db().exec(QStringLiteral(R"(DELETE FROM "DIALOG")"));
}

// A title click keeps the stored standard order and never stores a row that is being edited.
TEST_F(DBGridTest, TitelKlickLaesstStandardUndOffeneEingabeInRuhe)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    f->q->addIndex({"Standard", "KT_Ort;KT_Name", "KT_Name"});
    f->q->setIndexName("Standard");
    TitelKlicken(g, g.ColIndex("KT_Vorname"));
    const data::DatasetIndex* s = f->q->findIndex("Standard");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fields, QStringLiteral("KT_Ort;KT_Name"));
    EXPECT_EQ(s->descFields, QStringLiteral("KT_Name"));
    EXPECT_EQ(f->q->findIndex("Aktuell")->fields, QStringLiteral("KT_Vorname;KT_Ort;KT_Name"));
    EXPECT_EQ(f->q->findIndex("Aktuell")->descFields, QStringLiteral("KT_Name"));

    // Cleared current order, then a click: "Standard" is still there.
    f->q->findIndex("Aktuell")->fields.clear();
    f->q->findIndex("Aktuell")->descFields.clear();
    f->q->setIndexName({});
    TitelKlicken(g, g.ColIndex("KT_PLZ"));
    ASSERT_NE(f->q->findIndex("Standard"), nullptr);
    EXPECT_EQ(f->q->findIndex("Aktuell")->fields, QStringLiteral("KT_PLZ"));

    const QString Vorher = f->q->value(0, 1).toString();
    f->q->edit();
    f->q->fieldByName("KT_Name")->setValue(QStringLiteral("Zwischenstand"));
    TitelKlicken(g, g.ColIndex("KT_Name"));
    EXPECT_EQ(f->q->state(), data::Dataset::State::Edit);
    EXPECT_EQ(f->q->findIndex("Aktuell")->fields, QStringLiteral("KT_PLZ"));
    f->q->cancel();
    auto Pruef = SQLAbfrageOeffnen(R"(SELECT COUNT(*) FROM "KONTAKTE" WHERE "KT_Name" = 'Zwischenstand')");
    EXPECT_EQ(Pruef->field(0)->asInteger(), 0);
    EXPECT_EQ(f->q->value(0, 1).toString(), Vorher);
}

// A click on a number column: empty values first, equal values in the order the query gave them
// (ascending and descending alike); the marked row stays marked alone and in sight.
TEST_F(DBGridTest, ZahlenspalteSortiertLeereZuerstUndGleicheInIhrerReihe)
{
    auto f = FensterOeffnen(QStringLiteral(
        R"(SELECT "KT_ID", "KT_Name", CAST(IIF(MOD("KT_ID", 5) = 0, NULL, MOD("KT_ID", 3) * 1.5) AS DOUBLE PRECISION) )"
        R"(AS "WERT" FROM "KONTAKTE" ORDER BY "KT_ID")"));
    TDBGrid_plus& g = *f->g;
    ZeileKlicken(g, 7);
    const int Gewaehlt = f->q->fieldByName("KT_ID")->asInteger();
    const int Wert = f->q->fieldByName("WERT")->index();
    const int ID = f->q->fieldByName("KT_ID")->index();
    // Rank of a value in the expected order: empty before every number, then by the number.
    auto Rang = [](const QVariant& v, bool ab) {
        const int r = v.isNull() ? -1 : int(v.toDouble() / 1.5);
        return ab ? -r : r;
    };
    for (const bool Absteigend : {false, true}) {
        SCOPED_TRACE(Absteigend ? "absteigend" : "aufsteigend");
        TitelKlicken(g, g.ColIndex("WERT"));
        ASSERT_EQ(f->q->recordCount(), KontaktZeilen);
        EXPECT_EQ(f->q->findIndex("Aktuell")->descFields, Absteigend ? QStringLiteral("WERT") : QString());
        EXPECT_EQ(f->q->value(0, Wert).isNull(), !Absteigend);
        EXPECT_EQ(f->q->value(KontaktZeilen - 1, Wert).isNull(), Absteigend);
        for (int r = 1; r < KontaktZeilen; ++r) {
            const int a = Rang(f->q->value(r - 1, Wert), Absteigend), b = Rang(f->q->value(r, Wert), Absteigend);
            ASSERT_LE(a, b) << "Zeile " << r;
            if (a == b) {
                ASSERT_LT(f->q->value(r - 1, ID).toInt(), f->q->value(r, ID).toInt()) << "Zeile " << r;
            }
        }
        EXPECT_EQ(f->q->fieldByName("KT_ID")->asInteger(), Gewaehlt);
        const int Zeile = f->q->recNo() - 1;
        EXPECT_EQ(g.currentIndex().row(), Zeile);
        const QModelIndexList Markiert = g.selectionModel()->selectedRows();
        ASSERT_EQ(Markiert.size(), 1);
        EXPECT_EQ(Markiert.front().row(), Zeile);
        EXPECT_TRUE(g.viewport()->rect().intersects(g.visualRect(g.model()->index(Zeile, 1))));
        EXPECT_EQ(g.model()->data(g.model()->index(Zeile, 0)).toString(), QString::number(Gewaehlt));
    }
}
