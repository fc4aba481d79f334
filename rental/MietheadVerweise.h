// The rental-order window's links and customer import: the invoice made from the order opened from
// its number on the page "Diverses", the order's stored PDF copies at the "pdf" button, and the
// customer of an order being entered read from the clipboard ("Kundendaten aus Zwischenablage
// lesen"). The window calls in here through a few hooks.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

#include <QList>

namespace korv {

class TFmiethead;

class TMietheadVerweise {
public:
    // The invoice number's left button and the "pdf" button.
    static void Verbinden(TFmiethead& F);
    // The window's entry of the menu "Extras" of this file.
    static QList<TMenueEintrag> Menue(TFmiethead* F);
    // After an order was shown: the "pdf" button shows when PDF copies of it (prefix "MA") exist.
    static void KopfGezeigt(TFmiethead& F);

    // The invoice of the number shown in the invoice window; that window refuses with its message
    // while it holds unsaved input.
    static void ERechnungsNrLeftButtonClick(const QString& RechnungsNr);
    // The order's PDF copies: the one opened, a choice among several.
    static void B_PDFzeigenClick(TFmiethead& F);
    // The clipboard's contact data into the customer fields of the order being entered or changed,
    // each as if typed; refused with its message otherwise.
    static void KundendatenausZwischenablagelesen1Click(TFmiethead& F);
};

} // namespace korv
