// The rules against doubles as tables of cases, without a database or a window: the short name of
// a supplier or partner, the supplier number, the name of a label design. Each answers allowed or
// the message the window shows.
#include "database/business/DuplikatRegeln.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

TEST(DuplikatRegeln, KurznameEinesAnderen)
{
    const struct {
        const char* Name;
        QString Kurzname;
        bool AndererHatIhn;
        bool Erlaubt;
        QString Meldung;
    } Faelle[] = {
        {"frei", u"Rad AG"_s, false, true, QString()},
        {"vergeben", u"Rad AG"_s, true, false, u"Es gibt bereits einen Datensatz mit der Eigenschaft Rad AG. "_s},
        {"vergeben mit Apostroph", u"O'Neill"_s, true, false,
         u"Es gibt bereits einen Datensatz mit der Eigenschaft O'Neill. "_s},
        {"leer und frei", QString(), false, true, QString()},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TRegelAntwort a = KurznameEindeutigRegel(f.Kurzname, f.AndererHatIhn);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        EXPECT_EQ(a.Meldung, f.Meldung);
    }
}

TEST(DuplikatRegeln, LieferantenNrNenntDenInhaber)
{
    const struct {
        const char* Name;
        QString Nummer;
        std::optional<QString> Inhaber;
        bool Erlaubt;
        QString Meldung;
    } Faelle[] = {
        {"frei", u"4711"_s, std::nullopt, true, QString()},
        {"vergeben", u"4711"_s, u"Rad AG"_s, false, u"Es gibt bereits einen Datensatz mit der Eigenschaft 4711(Rad AG). "_s},
        {"Inhaber ohne Kurzname", u"K-1"_s, QString(), false,
         u"Es gibt bereits einen Datensatz mit der Eigenschaft K-1(). "_s},
        {"leere Nummer kollidiert nie", QString(), u"Rad AG"_s, true, QString()},
        {"Leerzeichen kollidieren nie", u"   "_s, u"Rad AG"_s, true, QString()},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TRegelAntwort a = LieferantenNrEindeutigRegel(f.Nummer, f.Inhaber);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        EXPECT_EQ(a.Meldung, f.Meldung);
    }
}

TEST(DuplikatRegeln, PreisschildName)
{
    const struct {
        const char* Name;
        QString Schildname;
        bool AndererHatIhn;
        bool Erlaubt;
        QString Meldung;
    } Faelle[] = {
        {"frei", u"Standard"_s, false, true, QString()},
        {"vergeben", u"Standard"_s, true, false, u"Es ist bereits ein Datensatz vorhanden mit:  Name = Standard."_s},
        {"vergeben, getrimmt", u"  Standard "_s, true, false,
         u"Es ist bereits ein Datensatz vorhanden mit:  Name = Standard."_s},
        {"leer ist kein Doppel", u"  "_s, true, true, QString()},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TRegelAntwort a = PreisschildNameEindeutigRegel(f.Schildname, f.AndererHatIhn);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        // The message routine leaves a blank for each value not given at the end, as the window
        // always showed it.
        EXPECT_EQ(a.Meldung.trimmed(), f.Meldung);
    }
}

} // namespace
} // namespace korv
