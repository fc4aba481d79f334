// The user rights window: for a user of this installation and an area (a program function or
// "Alle Bereiche"), whether the user may see, create, change, book and delete records there.
// The current user's rights are read again after every record action, so that they hold at once.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"

#include <QPointer>

#include <memory>
#include <QString>

namespace Ui {
class TFBenutzerRechte;
}

namespace korv {

// Which of the five yes/no groups an area offers.
struct TSichtbareRechte {
    bool Sehen = true;
    bool NeuAnlegen = true;
    bool Aendern = true;
    bool Buchen = true;
    bool Loeschen = true;
    bool operator==(const TSichtbareRechte&) const = default;
};

// The groups the area offers: the settings windows only seeing and changing, the database
// functions only changing, sending rental dates only changing, the partners' rental dates only
// seeing, the rights window all but booking; every other area, "Alle Bereiche" included, all.
TSichtbareRechte SichtbareRechte(const QString& Bereich);

// A chapter line of the area list ("----- Verwaltung"): a heading, never an area.
bool IstKapitelZeile(const QString& Eintrag);

class TFBenutzerRechte : public TDatenfensterForm {
    Q_OBJECT
public:
    TFBenutzerRechte();
    ~TFBenutzerRechte() override;

    // Creates the window when needed and shows it in its normal state.
    static TFBenutzerRechte* Fensterzeigen(bool FormImHintergrund);


protected:
    void ListenFuellen() override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;

private:
    std::unique_ptr<Ui::TFBenutzerRechte> ui_;

    void CobBereichChange();
    void MenueVerbinden();
};


// The help page number of the window.
inline constexpr int BenutzerRechteHilfeKontext = 280;

} // namespace korv
