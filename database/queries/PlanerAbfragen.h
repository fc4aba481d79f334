// What the workshop scheduler and the planning and employee rules read from the database: the
// scheduler's source (four statements a run, whatever the number of employees and orders), the
// wage lines of a period, the employees' short names and keys, and whether a short name is in use.
#pragma once

#include "database/business/Werkstattplaner.h"
#include "database/business/Zeitplanungsregeln.h"

#include <QHash>

#include <optional>
#include <utility>

namespace korv {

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
    // A run reads the planning of every employee and the labour of every open order with one
    // statement each, at the first question, and answers the others from what it read; a run
    // begins with the question for the employees, which forgets what the last one read.
    QHash<int, QList<TPlanungsZeile>> Planungen_;
    std::optional<std::pair<int, int>> PlanungZeitraum_;
    QHash<int, double> Sekunden_;
    bool SekundenGelesen_ = false;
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
