// The VAT rates' standard-rate rule as a table of cases: a new rate, a changed rate keeping its
// own mark, a second standard refused whichever of the same name and day it is, and an inactive
// standard refused before anything else.
#include "database/business/UStRegeln.h"

#include "core/Datenfelder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

const QString ZweiterStandard =
    u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist Standard.\r\nBitte entfernen "
    u"Sie diesen Wert also zunächst aus den anderen Datensätzen."_s;
const QString StandardInaktiv = u"Der Standard-Datensatz darf nicht inaktiv sein."_s;

TEST(UStStandardRegel, EinStandardsatzAktiv)
{
    FeldRecordsErzeugen();
    const TUStSatzSchluessel Voll2007{u"D voll"_s, 39083};
    const TUStSatzSchluessel Voll2020{u"D voll"_s, 44013};
    const TUStSatzSchluessel Ermaessigt2007{u"D ermäßigt"_s, 39083};
    const std::optional<TUStSatzSchluessel> Neu;
    struct Fall {
        const char* Name;
        bool Standard, Inaktiv;
        std::optional<TUStSatzSchluessel> Eigener;
        QList<TUStSatzSchluessel> Gespeichert;
        bool Erlaubt;
        QString Meldung;
    } Faelle[] = {
        {"ohne Marke immer", false, true, Neu, {Voll2007}, true, {}},
        {"erster Standardsatz", true, false, Neu, {}, true, {}},
        {"neuer zweiter Standardsatz", true, false, Neu, {Voll2007}, false, ZweiterStandard},
        {"geänderter Standardsatz behält seine Marke", true, false, Voll2007, {Voll2007}, true, {}},
        {"gleicher Name, anderer Tag", true, false, Voll2020, {Voll2007}, false, ZweiterStandard},
        {"gleicher Tag, anderer Name", true, false, Ermaessigt2007, {Voll2007}, false, ZweiterStandard},
        {"eigener und ein anderer gespeichert", true, false, Voll2007, {Voll2007, Voll2020}, false,
         ZweiterStandard},
        {"Standard und inaktiv, neu", true, true, Neu, {}, false, StandardInaktiv},
        {"Standard und inaktiv, eigener", true, true, Voll2007, {Voll2007}, false, StandardInaktiv},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TRegelAntwort a = UStStandardRegel(f.Standard, f.Inaktiv, f.Eigener, f.Gespeichert);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        // The message box shows the text without the blank end the template leaves.
        EXPECT_EQ(a.Meldung.trimmed(), f.Meldung);
    }
}

} // namespace
} // namespace korv
