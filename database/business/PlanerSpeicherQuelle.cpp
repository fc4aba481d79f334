/*
 * Plays the scheduler's database from public containers that the caller fills directly. The four
 * queries share no state but the counter Abfragen, which each call raises by one, even when
 * nothing matches. The three list queries copy the matching rows and sort the copy, so the
 * containers keep their own order.
 */
#include "database/business/PlanerSpeicherQuelle.h"

#include "core/TextVergleich.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

QList<TPlanerMitarbeiterZeile> TPlanerSpeicherQuelle::AktiveMitarbeiter()
{
    ++Abfragen;
    QList<TPlanerMitarbeiterZeile> Liste;
    for (const TMitarbeiter& m : Mitarbeiter)
        if (!m.Inaktiv)
            Liste << m.Zeile;
    std::stable_sort(Liste.begin(), Liste.end(),
                     [](const TPlanerMitarbeiterZeile& a, const TPlanerMitarbeiterZeile& b) {
                         return a.KontaktID < b.KontaktID;
                     });
    return Liste;
}

QList<TPlanungsZeile> TPlanerSpeicherQuelle::Planung(int KontaktID, int VonTag, int BisTag)
{
    ++Abfragen;
    QList<TPlanungsZeile> Liste;
    // Both ranges include their end days: a row from 10 to 12 matches a query for 12 to 14, but
    // not one for 13 to 14. A row without BisTag never matches.
    for (const auto& [ID, z] : Planungen)
        if (ID == KontaktID && z.VonTag <= BisTag && z.BisTag && *z.BisTag >= VonTag)
            Liste << z;
    std::stable_sort(Liste.begin(), Liste.end(),
                     [](const TPlanungsZeile& a, const TPlanungsZeile& b) { return a.Zeile < b.Zeile; });
    return Liste;
}

QList<TPlanerAuftrag> TPlanerSpeicherQuelle::OffeneAuftraege()
{
    ++Abfragen;
    static const QStringList Fertig = {u"ERLEDIGT"_s, u"OK abholbereit"_s, u"GEBUCHT"_s};
    QList<TPlanerAuftrag> Liste;
    // The comparison ignores surrounding blanks but respects case, so " ERLEDIGT " is left out
    // while "erledigt" still counts as open.
    for (const TPlanerAuftrag& a : Auftraege)
        if (TextLeer(a.Zustand) || !Fertig.contains(a.Zustand.trimmed()))
            Liste << a;
    std::stable_sort(Liste.begin(), Liste.end(), [](const TPlanerAuftrag& a, const TPlanerAuftrag& b) {
        return a.ErledigenBisTag != b.ErledigenBisTag ? a.ErledigenBisTag < b.ErledigenBisTag : a.ID < b.ID;
    });
    return Liste;
}

double TPlanerSpeicherQuelle::ArbeitsSekunden(int AuftragID)
{
    ++Abfragen;
    double Summe = 0;
    // QMultiHash keeps entries of equal key next to each other, so the loop may stop at the first
    // other key. An unknown order starts at cend and gives 0.
    for (auto it = Arbeiten.constFind(AuftragID); it != Arbeiten.cend() && it.key() == AuftragID; ++it)
        Summe += it.value();
    return Summe;
}

} // namespace korv
