#include "database/datenfenster/Tastenregeln.h"

#include "core/TextVergleich.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

TTastenPlan Plan(TTastenAktion Aktion, bool Verbraucht, bool FokusAbgeben = false)
{
    return TTastenPlan{Aktion, Verbraucht, FokusAbgeben};
}

// Enter, Esc and Del, in their order: the memo's line break, Enter on a grid or in an edit,
// Enter in the quick search or while searching, Del, and last the list that the key's word
// names.
TTastenPlan EnterEscEntf(const TTastenLage& L)
{
    bool fokusAbgeben = false;
    if (L.Taste == TTaste::Enter) {
        if (L.FokusMemo && L.Strg)
            return Plan(TTastenAktion::Zeilenumbruch, true);
        if (L.FokusVorhanden && !L.FokusSchnellsuche && L.AQ != AQ_Suchen) {
            if (L.FokusGrid && L.FokusGridHatZeilen)
                return Plan(TTastenAktion::AendernImGrid, true);
            // A grid keeps the focus: the list of a focused empty grid is the one Enter acts on.
            fokusAbgeben = !L.FokusGrid;
        } else if (L.FokusSchnellsuche || L.AQ == AQ_Suchen) {
            fokusAbgeben = L.FokusVorhanden && !L.FokusGrid;
            if (L.SuchlisteVorhanden)
                return Plan(TTastenAktion::Suchen, true, fokusAbgeben);
        }
    }
    if (L.Taste == TTaste::Entf) {
        if (L.MarkierterText)
            return Plan(TTastenAktion::Keine, false);
        if (L.GridGesperrt)
            return Plan(TTastenAktion::Keine, false);
        if (L.FokussierteListeVorhanden)
            return Plan(TTastenAktion::LoeschenInFokussierterListe, true);
    }
    return Plan(TTastenAktion::ListeZurTaste, false, fokusAbgeben);
}

// No role names no action.
bool HatAktiveActionMit(const TListenLage& Liste, std::optional<TAktionsRolle> Rolle)
{
    return Rolle && Liste.AktiveRollen.contains(*Rolle);
}

} // namespace

TTastenPlan TastenPlan(const TTastenLage& L)
{
    if (L.Strg && L.Taste == TTaste::F2)
        return Plan(TTastenAktion::FeldlaengenVergleichen, true);
    if (L.Strg && L.Taste == TTaste::H && L.Entwicklungsumgebung)
        return Plan(TTastenAktion::EntwicklerInfo, true);
    if (L.Strg && L.Taste == TTaste::N)
        return Plan(TTastenAktion::NeuInFokussierterListe, true);
    if (L.Strg && L.Taste == TTaste::I)
        return Plan(TTastenAktion::Bild, true);
    // F11 and F12 on a buttoned edit: the edit presses its own left resp. right button, so the
    // key goes on to it.
    // With Ctrl the keys turn the window's pages, wherever the focus is (a list would page).
    if (L.Strg && L.Taste == TTaste::BildAuf)
        return Plan(TTastenAktion::RegisterZurueck, true);
    if (L.Strg && L.Taste == TTaste::BildAb)
        return Plan(TTastenAktion::RegisterVor, true);
    if (L.Taste == TTaste::BildAuf)
        return Plan(TTastenAktion::SeiteHoch, true);
    if (L.Taste == TTaste::BildAb)
        return Plan(TTastenAktion::SeiteRunter, true);
    // Up and Down stay with the focused control: the grid moves and shows the row itself.
    if (L.Taste == TTaste::Enter || L.Taste == TTaste::Esc || L.Taste == TTaste::Entf)
        return EnterEscEntf(L);
    return Plan(TTastenAktion::Keine, false);
}

bool ListePasstZurTaste(TTaste Taste, const TListenLage& Liste, std::optional<TAktionsRolle>& Rolle)
{
    using R = TAktionsRolle;
    if (Taste == TTaste::Esc) {
        Rolle = R::Abbrechen;
    } else if (Taste == TTaste::Entf) {
        Rolle = R::Loeschen;
    } else if (Taste == TTaste::Enter && Liste.HatSchnellsuche) {
        if (Liste.HatSuchAction && (Liste.SchnellsucheMitText || Liste.SuchmodusAktiv))
            Rolle = R::Suchen;
        else if (Liste.NeuZeigtSpeichern)
            Rolle = R::Neu;
        else if (Liste.AendernZeigtSpeichern)
            Rolle = R::Aendern;
        else if (Liste.GridFokussiert)
            Rolle = Liste.GridHatZeilen ? R::Aendern : R::Neu;
    }
    return Liste.GridFokussiert || HatAktiveActionMit(Liste, Rolle);
}

TActionQuelle ZustandZuRolle(std::optional<TAktionsRolle> Rolle)
{
    if (!Rolle)
        return AQ_ohneZiel;
    switch (*Rolle) {
    case TAktionsRolle::Suchen: return AQ_Suchen;
    case TAktionsRolle::Neu: return AQ_Neu;
    case TAktionsRolle::Aendern: return AQ_Aendern;
    case TAktionsRolle::Abbrechen: return AQ_Abbrechen;
    case TAktionsRolle::Loeschen: return AQ_Loeschen;
    }
    return AQ_ohneZiel;
}

} // namespace korv
