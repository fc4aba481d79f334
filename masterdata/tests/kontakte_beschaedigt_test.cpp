// The contacts window on a database whose contact table has a damaged page: the list is read,
// scrolled past the damage and a contact saved, as the user does it. The contacts carry a note
// (a blob of their own) beside their row. The program tells the user the database may be damaged,
// never aborts and closes.
#include "database/tests/schema_vorlage.h"
#include "shell/tests/beschaedigtes_fenster.h"

#include <gtest/gtest.h>

namespace korv::test {
namespace {

class KontakteBeschaedigt : public ::testing::TestWithParam<bool> {};

TEST_P(KontakteBeschaedigt, MeldungOhneAbbruchUndSauberesSchliessen)
{
    std::unique_ptr<TestDatabase> db = SchemaDatenbank();
    db->exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 600) DO BEGIN "
        R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Info") )"
        "VALUES (:I, 'Kunde ' || :I, 'Eva', 'Notiz zum Kunden ' || :I); I = I + 1; END END"));
    ZeilenseiteBeschaedigen(*db, QStringLiteral("KONTAKTE"), QStringLiteral("\"KT_ID\" = 300"), GetParam());
    BeschaedigungGemeldet(BeschaedigtesFensterStarten(QStringLiteral(KORV_STAMMDATEN_TESTKIND), db->filePath()));
}

INSTANTIATE_TEST_SUITE_P(Seite, KontakteBeschaedigt, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ganz" : "Inhalt"; });

} // namespace
} // namespace korv::test
