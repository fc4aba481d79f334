// What the workshop scheduler and the planning and employee rules read from the database: the
// scheduler's source (each statement prepared once per source and run per employee or order), the
// wage lines of a period, the employees' short names and keys, and whether a short name is in use.
#pragma once

#include "database/business/Werkstattplaner.h"
#include "database/business/Zeitplanungsregeln.h"

#include <memory>

namespace korv {

namespace data {
class Statement;
}

class TPlanerDatenbankQuelle : public TPlanerQuelle {
public:
    TPlanerDatenbankQuelle();
    ~TPlanerDatenbankQuelle() override;

    QList<TPlanerMitarbeiterZeile> AktiveMitarbeiter() override;
    QList<TPlanungsZeile> Planung(int KontaktID, int VonTag, int BisTag) override;
    QList<TPlanerAuftrag> OffeneAuftraege() override;
    double ArbeitsSekunden(int AuftragID) override;

    // The statements run so far (each cursor opened counts once).
    int Anweisungen() const { return Anweisungen_; }

private:
    data::Statement& Vorbereitet(std::unique_ptr<data::Statement>& s, const QString& SQL);
    std::unique_ptr<data::Statement> Planung_, Arbeiten_;
    int Anweisungen_ = 0;
};

// The settings the scheduler takes from the global settings: the responsible property and the
// minutes added to every order.
void PlanerEinstellungenLesen(TPlanerAufruf& Aufruf);

// The employee's wage lines that can apply to the period Start..Ende (day numbers with time), by
// wage ascending.
QList<TEntlohnung> EntlohnungLesen(int MitarbeiterID, double Start, double Ende);

// The employee's stored planning entries, for the overlap check.
QList<TPlanungsEintrag> PlanungsEintraegeLesen(int MitarbeiterID);

// Every employee's contact ID, short name and shortcut key.
QList<TMitarbeiterKurz> MitarbeiterKurzLesen();

// Whether a field of another table that refers to employees' short names holds a value beginning
// with this one ("AB" by "ABC" too): then the short name may no longer be changed, so that no
// stored name that starts with it loses its employee.
bool KurznameVerwendet(const QString& Kurzname);

} // namespace korv
