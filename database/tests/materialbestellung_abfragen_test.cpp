// The cases of an order's material lines as the order window reads them: the origin "Auftrag"
// before the older "Werkstatt", the first case by key, only the orders asked for, any number of
// orders, and a row computed on its own reading what is stored now.
#include "database/queries/MaterialbestellungAbfragen.h"
#include "database/tests/tagesgeschaeft_fixture.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class MaterialbestellungAbfragen : public TagesgeschaeftTest {
protected:
    void Fall(qint64 ID, const QString& Herkunft, qint64 Auftrag, qint64 Zeile, const QString& Zustand)
    {
        Einfuegen(u"TAGESGESCHAEFT"_s, {{u"TG_ID"_s, ID}, {u"TG_Zustand"_s, Zustand}, {u"TG_HerkunftBereich"_s, Herkunft},
                                        {u"TG_HerkunftID"_s, Auftrag}, {u"TG_HerkunftZeile"_s, Zeile}});
    }
    static QString Als(const std::optional<TTGMaterialVorfall>& v)
    {
        return v ? QString::number(v->ID) + u'|' + v->Zustand : u"-"_s;
    }
};

TEST_F(MaterialbestellungAbfragen, JedeZeileZeigtIhrenVorfall)
{
    Fall(1, u"Werkstatt"_s, 30, 1, u"Liegt bereit"_s);
    Fall(2, u"Auftrag"_s, 30, 1, u"bestellen"_s);
    Fall(3, u"Werkstatt"_s, 30, 2, u"Bestellt"_s);
    Fall(4, u"Auftrag"_s, 30, 3, u"angelegt"_s);
    Fall(5, u"Auftrag"_s, 30, 3, u"ERLEDIGT"_s);
    Fall(6, u"Rechnung"_s, 30, 4, u"angelegt"_s);
    Fall(7, u"Auftrag"_s, 31, 1, u"Bestellt"_s);
    const TTGMaterialVorfaelle v = TGVorfaelleDerMaterialzeilen({30, 30});
    const struct {
        qint64 Zeile;
        const char* Erwartet;
    } Faelle[] = {
        {1, "2|bestellen"},   // "Auftrag" before the older "Werkstatt"
        {2, "3|Bestellt"},    // only the older origin
        {3, "4|angelegt"},    // the first by key
        {4, "-"},             // another origin is no order's
        {5, "-"},             // no case
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Zeile);
        const QPair<qint64, qint64> k{30, c.Zeile};
        EXPECT_EQ(Als(v.contains(k) ? std::optional(v.value(k)) : std::nullopt), QString::fromUtf8(c.Erwartet));
    }
    // Order 31 was not asked for.
    EXPECT_EQ(v.size(), 3);
}

// More orders than one list of parameters takes: every one is read.
TEST_F(MaterialbestellungAbfragen, BeliebigVieleAuftraege)
{
    db_->exec(uR"(EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN
        WHILE (i <= 3200) DO BEGIN
          INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile")
            VALUES (:i, 'bestellen', 'Auftrag', :i, 1);
          i = i + 1;
        END END)"_s);
    QList<qint64> IDs;
    for (qint64 i = 1; i <= 3200; ++i)
        IDs << i;
    const TTGMaterialVorfaelle v = TGVorfaelleDerMaterialzeilen(IDs);
    EXPECT_EQ(v.size(), 3200);
    EXPECT_EQ(v.value({3200, 1}).ID, 3200);
}

// The rows of a fetched block share one reading; a row computed after its block (saved, read
// again) reads the cases anew and sees a case made meanwhile.
TEST_F(MaterialbestellungAbfragen, EinzelneZeileLiestNeu)
{
    Fall(1, u"Auftrag"_s, 30, 1, u"bestellen"_s);
    TTGMaterialVorfallLeser Leser;
    Leser.BlockLesen({30, 30});
    Fall(2, u"Auftrag"_s, 30, 2, u"angelegt"_s);
    // The block's two rows: as read before the second case.
    EXPECT_EQ(Als(Leser.Vorfall(30, 1)), u"1|bestellen"_s);
    EXPECT_EQ(Als(Leser.Vorfall(30, 2)), u"-"_s);
    // The block is used up: the row alone sees the new case.
    EXPECT_EQ(Als(Leser.Vorfall(30, 2)), u"2|angelegt"_s);
}

} // namespace
} // namespace korv::test
