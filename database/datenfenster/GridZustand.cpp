// The click rule and the number checks of a data grid, free of widgets.
#include "database/datenfenster/GridZustand.h"
#include "core/Programm.h"

#include "core/Programmwerte.h"

#include <QObject>

using namespace Qt::StringLiterals;

namespace korv {

TGridZustand* GridZustandVon(const QObject* Grid)
{
    // The state is the grid's working data, not part of what the view shows.
    auto* h = dynamic_cast<TGridZustandHalter*>(const_cast<QObject*>(Grid));
    return h ? &h->Zustand() : nullptr;
}

bool CellClickUnnoetig(TGridZustand& Zustand, int Zeile, double Jetzt, bool ImmerKlicken,
                       bool GridSichtbar, bool SeiteInaktiv)
{
    bool Unnoetig = false;
    if (!ImmerKlicken) {
        const bool GleicheZeileGeradeEben = Zeile == Zustand.ZuletztGeklickteZeile
            && Jetzt - Zustand.ZuletztGeklickteZeit < GridDoppelKlickSpanne;
        Unnoetig = Programm().ZeilenDurchlaufAktiv || GleicheZeileGeradeEben || Zustand.CellclickVerhindern
            || !GridSichtbar;
    }
    if (!Unnoetig && SeiteInaktiv)
        Unnoetig = true;
    Zustand.ZuletztGeklickteZeile = Zeile;
    Zustand.ZuletztGeklickteZeit = Jetzt;
    return Unnoetig;
}

void FDQ_RowWechsel_Pruefen(TGridZustand& Zustand)
{
    if (Zustand.DS_NeuAnlegen_ImGang)
        Zustand.CellclickVerhindern = true;
}

void NeuAnlegenBeendet(TGridZustand& Zustand)
{
    // Only the guard of the new record is lifted: a search or a bulk run that set it otherwise
    // keeps it until it ends.
    if (Zustand.DS_NeuAnlegen_ImGang)
        Zustand.CellclickVerhindern = false;
    Zustand.DS_NeuAnlegen_ImGang = false;
}

bool GanzzahlEingabePruefen(const QString& Antwort, int Min, int Max, int& Wert, QString& Meldung)
{
    bool Ok = false;
    const int w = Antwort.trimmed().toInt(&Ok);
    if (!Ok) {
        Meldung = u"Der Ausdruck "_s + Antwort + u" konnte nicht ausgewertet werden."_s;
        return false;
    }
    if (w < Min) {
        Meldung = u"Der Wert "_s + QString::number(w) + u" verletzt die untere Grenze "_s
            + QString::number(Min) + u" ."_s;
        return false;
    }
    if (w > Max) {
        Meldung = u"Der Wert "_s + QString::number(w) + u" verletzt die obere Grenze "_s
            + QString::number(Max) + u" ."_s;
        return false;
    }
    Wert = w;
    Meldung.clear();
    return true;
}

} // namespace korv
