// The invoice window on a database whose invoice table has a damaged page: the list is read,
// scrolled past the damage and a row saved, as the user does it. Whether the engine only fails the
// page (a page overwritten whole) or stops working altogether (a page whose records no longer
// decode), the program tells the user the database may be damaged, never aborts and closes.
#include "database/tests/schema_vorlage.h"
#include "shell/tests/beschaedigtes_fenster.h"

#include <gtest/gtest.h>

namespace korv::test {
namespace {

class RechnungenBeschaedigt : public ::testing::TestWithParam<bool> {};

TEST_P(RechnungenBeschaedigt, MeldungOhneAbbruchUndSauberesSchliessen)
{
    std::unique_ptr<TestDatabase> db = SchemaDatenbank();
    // Some pages of invoices: the first block the list shows lies before the damaged page.
    db->exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 600) DO BEGIN "
        R"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2") )"
        "VALUES (:I, 'angelegt', 45000 + :I, 'Kunde ' || :I); I = I + 1; END END"));
    ZeilenseiteBeschaedigen(*db, QStringLiteral("DEBRECHHEAD"), QStringLiteral("\"DRH_ID\" = 300"), GetParam());
    const TKindErgebnis e = BeschaedigtesFensterStarten(QStringLiteral(KORV_DOKUMENTE_TESTKIND), db->filePath());
    BeschaedigungGemeldet(e);
    // The rows before the damage were shown.
    EXPECT_TRUE(e.Zeilen.contains(QStringLiteral("GELESEN 60"))) << e.Zeilen.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seite, RechnungenBeschaedigt, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ganz" : "Inhalt"; });

} // namespace
} // namespace korv::test
