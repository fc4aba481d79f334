// The scheduler's rows held in memory: for the tests and the benchmark, a source that filters
// and orders as the database source does and counts how often it is asked.
#pragma once

#include "database/business/Werkstattplaner.h"

#include <QMultiHash>
#include <QPair>

namespace korv {

// Rows held in memory, filtered as the database source filters them; it counts the calls.
class TPlanerSpeicherQuelle : public TPlanerQuelle {
public:
    struct TMitarbeiter {
        TPlanerMitarbeiterZeile Zeile;
        bool Inaktiv = false;
    };
    QList<TMitarbeiter> Mitarbeiter;
    QList<QPair<int, TPlanungsZeile>> Planungen; // employee's contact ID, row
    QList<TPlanerAuftrag> Auftraege;
    QMultiHash<int, double> Arbeiten; // order ID, seconds of one labour line

    QList<TPlanerMitarbeiterZeile> AktiveMitarbeiter() override;
    QList<TPlanungsZeile> Planung(int KontaktID, int VonTag, int BisTag) override;
    QList<TPlanerAuftrag> OffeneAuftraege() override;
    double ArbeitsSekunden(int AuftragID) override;

    int Abfragen = 0;
};

} // namespace korv
