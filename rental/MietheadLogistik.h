// The rental-order window's logistics and add-on objects: the loads and the logistics price of the
// shown order after its saves and when it is shown, the add-on lines after a line was saved or
// deleted, the places and times of a standard tour, the checks when a driver, guide or trailer is
// chosen, the rental calendar around the order (F12) and the short availability texts of the
// listed orders. The rules and what they read are database/business/Mietlogistik.h,
// Zusatzobjekte.h and their queries; the window calls in here through a few hooks.
#pragma once

#include <QStringList>

namespace korv {

class TFmiethead;
struct TFensterBeschreibung;

class TMietheadLogistik {
public:
    // Connects the standard tour, driver, guide and trailer boxes.
    static void Verbinden(TFmiethead& F);
    // Appends the window's menu items of this file (the rental calendar, F12).
    static void MenueEintraege(TFensterBeschreibung& D, TFmiethead* F);

    // Loads and logistics price of the shown order, written into it. With AlleFelderBerechnen
    // false (an order merely shown) a stored logistics price other than 0 stays, a booked order is
    // left as it was booked, and nothing is written when the stored values already agree.
    static void MietHead_LogistikBerechnen(TFmiethead& F, bool AlleFelderBerechnen);

    // The line number of the line the line list stands on; 0 without one.
    static int AktuelleZeile(TFmiethead& F);
    // After line Zeile of the shown order was saved (Geloescht false) or deleted: its add-on lines
    // follow, the order's summary and logistics are written, and the lines are read anew when
    // add-on lines changed.
    static void NachZeile(TFmiethead& F, int Zeile, bool Geloescht);

    // The add-on group of the shown line: hidden for a line the user entered, else listing which
    // lines contributed how many objects (Mengen: the line's MIL_ZusatzObjektMengen).
    static void ZusatzAnzeigen(TFmiethead& F, const QString& Mengen);

    // Places and times of the chosen standard tour into the order's empty boxes, its areas ticked.
    static void OrtUndZeit_NachStandardTour(TFmiethead& F);

    // Closes an open rental calendar and opens it over the order's days, widened on both sides by
    // "Basis_MiKa_TageLR" days.
    static void MietkalenderZeigen(TFmiethead& F);

    // "Verfügbar <start day>: <free objects of that day>" for every listed order, in list order.
    static QStringList ObjektVerfuegbarkeit_inFDQ_eintragen(TFmiethead& F);

private:
    static void CrewGewaehlt(TFmiethead& F, bool Fahrer);
    static void TrailerGewaehlt(TFmiethead& F);
};

} // namespace korv
