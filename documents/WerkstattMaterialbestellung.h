// An order's material line ordered through daily business: a case made for the current line, or
// the case the daily-business window shows tied to it; and for every line the number and state
// of its case, derived from the case, which alone keeps the link.
#pragma once

#include "database/queries/MaterialbestellungAbfragen.h"

#include <QObject>

#include <optional>

class QWidget;

namespace korv {

class TF_Auftrag;
namespace data {
class Dataset;
}

class TWerkstattMaterialbestellung : public QObject {
    Q_OBJECT
public:
    // Made before the window describes itself: the material query's fields come from FelderAnlegen.
    explicit TWerkstattMaterialbestellung(TF_Auftrag& Fenster);

    // The case columns "ID TG" and "Zustand TG" of the material list, while its query is closed.
    void FelderAnlegen(data::Dataset& Material);
    // The row's case number and state.
    void ZeileBerechnen(data::Dataset& Material);
    // Once the window is described: the case number shown in E_TGvorfall, whose left button shows
    // the case.
    void Einrichten();

    // "Material bestellen (Tagesgeschäft)": a case for the current line with the line's texts,
    // the article's best supplier and sale price; a line that has one only offers to show it.
    void MaterialBestellen();
    // "Dem aktuellen Tagesgeschäfts-Vorfall zuordnen)": the daily-business window's case tied to
    // the current line; while that window edits a case, only its origin controls are filled and
    // its save stores them.
    void AktuellemTGVorfallZuordnen();

private:
    struct TZeile {
        qint64 AuftragID = 0;
        qint64 Zeile = 0;
    };
    // The stored line shown in the material list; nothing (told) while the window holds unsaved
    // input or shows no line.
    std::optional<TZeile> AktuelleZeile();
    // The current line's case columns read again and the line shown.
    void ZeileNeuZeigen();

    TF_Auftrag& F_;
    TTGMaterialVorfallLeser Leser_;
};

// After a linked case was saved or deleted in the daily-business window: the order window, when
// it shows that order and holds no unsaved input, reads the order's lines again (so the material
// line shows the case's state); the focus goes back to Zurueck.
void AuftragsVorfallAktualisieren(qint64 ID, QWidget* Zurueck);

} // namespace korv
