// A workstation of its own for the tests of the master-data windows that run as processes.
//
//   masterdata_testkind beschaedigt <datenbank>
//       Works the contacts window on a damaged database (shell/tests/beschaedigtes_fenster.h).
#include "masterdata/Kontakte.h"
#include "shell/tests/beschaedigtes_fenster.h"
#include "tests/support/Testkind.h"

using namespace korv;

int main(int argc, char** argv)
{
    return test::KindStarten(argc, argv, {{QStringLiteral("beschaedigt"), [](const QStringList& a) {
                                               return test::BeschaedigtesFensterBedienen(
                                                   a,
                                                   [] {
                                                       return TFkontakte::Fensterzeigen(nullptr, false, nullptr,
                                                                                        AQ_ohneZiel, false);
                                                   },
                                                   QStringLiteral("DBG_Kontakte"), QStringLiteral("Ename"));
                                           }}});
}
