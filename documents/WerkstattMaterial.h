// The material page of the quote and order windows: articles taken into a line by their lookup or
// by the quick search, the controls an article locks, the line's amounts while the user types, the
// VAT a new line is saved with, and the daily-business case that keeps an order's line.
#pragma once

#include "database/datenfenster/Datenfenster.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QComboBox;
class QLineEdit;

namespace korv {

class TWerkstattbelegFenster;
struct TPositionsControls;

class TWerkstattMaterial : public QObject {
    Q_OBJECT
public:
    explicit TWerkstattMaterial(TWerkstattbelegFenster& Fenster);

    // Wires the page's controls; once the window's description is read.
    void Einrichten();
    // The material table of the window.
    TDatenfensterTabelle* Tabelle() const;

    // The parts of the material list's actions. A new line takes the standard VAT and quantity
    // only when it is started by its button; it is saved with the VAT the user (or the article)
    // chose, and with the standard VAT when nobody touched it.
    std::function<void()> StandardWerte();
    void Neu(TDatenfensterTabelle& T);
    void Aendern(TDatenfensterTabelle& T);
    void Loeschen(TDatenfensterTabelle& T);
    // A row of the material list was shown.
    void NachZeilenKlick();

    // The article lookup of the line (right button of the article ID, Enter in the search edit):
    // with a search text the quick search over the articles, else the lookup filtered by the
    // line's typed values.
    void ArtikelSuchen();
    // The article text and own number are typed only for a line without article or for a
    // collective article.
    void ArtikelControlsEinstellen();

private:
    template <typename T>
    T* Teil(const char* Name) const;
    TPositionsControls Positionen(bool Voll) const;
    // Recomputes the line after an edit of Sender; Voll completes the price pairs as leaving an
    // amount edit does.
    void Berechnen(QObject* Sender, bool Voll);
    void UStGewaehlt();
    void ArtikelUebernehmen();
    // The own and the maker's number of the line's article (empty without one).
    void ArtikelnummernAnzeigen();
    // What follows every saved change of a line: the checklist and the head's amounts.
    void NachSpeichern();

    TWerkstattbelegFenster& F_;
    // Whether the VAT of the new line was chosen (by the user or by an article) since the line
    // was started; an untouched one is saved with the standard rate.
    bool UStGewaehlt_ = false;
    // The article lookup is starting the new line: it takes no defaults.
    bool ArtikelStartetZeile_ = false;
};

} // namespace korv
