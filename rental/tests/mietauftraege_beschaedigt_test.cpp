// The rental-order window on a database whose order table has a damaged page: the list is read,
// scrolled past the damage and an order saved, as the user does it. The program tells the user
// the database may be damaged, never aborts and closes.
#include "database/tests/schema_vorlage.h"
#include "shell/tests/beschaedigtes_fenster.h"

#include <gtest/gtest.h>

namespace korv::test {
namespace {

class MietauftraegeBeschaedigt : public ::testing::TestWithParam<bool> {};

TEST_P(MietauftraegeBeschaedigt, MeldungOhneAbbruchUndSauberesSchliessen)
{
    std::unique_ptr<TestDatabase> db = SchemaDatenbank();
    db->exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 600) DO BEGIN "
        R"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Kunde_Name", "MIH_Info") VALUES (:I, 'Kunde ' || :I, 'Auftrag ' || :I); )"
        "I = I + 1; END END"));
    ZeilenseiteBeschaedigen(*db, QStringLiteral("MIETHEAD"), QStringLiteral("\"MIH_ID\" = 300"), GetParam());
    BeschaedigungGemeldet(BeschaedigtesFensterStarten(QStringLiteral(KORV_MIETE_TESTKIND), db->filePath()));
}

INSTANTIATE_TEST_SUITE_P(Seite, MietauftraegeBeschaedigt, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ganz" : "Inhalt"; });

} // namespace
} // namespace korv::test
