// Edit states and their button codes.
#include "database/datenfenster/Editierzustaende.h"

#include "core/TextVergleich.h"

#include <array>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Each entry must stand at the index equal to its Code, because ButtonCode reaches it by position
// and does not search. The table is built once, at the first call, and references into it stay
// valid afterwards.
const std::array<TButtonCode, 13>& Codes()
{
    static const std::array<TButtonCode, 13> t = {{
        {0, TAktionsRolle::Abbrechen, false, u"Abbrechen"_s, {}},
        {1, TAktionsRolle::Abbrechen, true, u"Abbrechen"_s, u"Vorgang abbrechen"_s},
        {2, TAktionsRolle::Aendern, false, u"Ändern"_s, {}},
        {3, TAktionsRolle::Aendern, true, u"Ändern"_s, {}},
        {4, TAktionsRolle::Aendern, true, u"Speichern"_s, {}},
        {5, TAktionsRolle::Loeschen, false, u"Löschen"_s, {}},
        {6, TAktionsRolle::Loeschen, true, u"Löschen"_s, u"Datensatz löschen"_s},
        {7, TAktionsRolle::Neu, false, u"Neu"_s, {}},
        {8, TAktionsRolle::Neu, true, u"Neu"_s,
         u"Neuen Datensatz anlegen. Wenn Sie die SHIFT-Taste gedrückt halten, bleiben die aktuellen "
         u"Daten in den Eingabefeldern erhalten."_s},
        {9, TAktionsRolle::Neu, true, u"Speichern"_s, u"Neuen Datensatz speichern"_s},
        {10, TAktionsRolle::Suchen, false, u"Suche"_s, {}},
        {11, TAktionsRolle::Suchen, true, u"Suche"_s, u"Eingabe der Suchkriterien ermöglichen"_s},
        {12, TAktionsRolle::Suchen, true, u"Suche starten"_s,
         u"Den Suchkriterien entsprechende Datensätze anzeigen"_s},
    }};
    return t;
}

// Brings a name into the form of the lower-case literals that FesteActionsSchalten compares with,
// so " A_Suchen " matches "a_suchen".
QString NameKlein(const TActionBild& b) { return TextTrimmen(b.Name).toLower(); }

} // namespace

const TButtonCode& ButtonCode(int Code)
{
    // One shared entry answers every code outside 0 to 12; its Code of -1 is what CodesAnwenden
    // tests for.
    static const TButtonCode keiner;
    return Code >= 0 && Code < int(Codes().size()) ? Codes()[size_t(Code)] : keiner;
}

QList<int> Ruhecodes(bool HatZeilen)
{
    // With rows this gives 0, 3, 6, 8, 11, without rows 0, 2, 5, 8, 11: one code for each of the
    // five roles.
    return {0, HatZeilen ? 3 : 2, HatZeilen ? 6 : 5, 8, 11};
}

TListenZustand ListenZustandNach(TListenZustand Alt, TActionQuelle Zustand)
{
    using Z = TListenZustand;
    // Only the three editing states toggle. AQ_Neu on a list in Neu leads to Ruhe, but on a list
    // in Suche straight to Neu; AQ_allesVerboten applied twice stays Gesperrt.
    switch (Zustand) {
    case AQ_Suchen: return Alt == Z::Suche ? Z::Ruhe : Z::Suche;
    case AQ_Neu: return Alt == Z::Neu ? Z::Ruhe : Z::Neu;
    case AQ_Aendern: return Alt == Z::Aendern ? Z::Ruhe : Z::Aendern;
    case AQ_Abbrechen:
    case AQ_allesErlaubt: return Z::Ruhe;
    case AQ_allesVerboten: return Z::Gesperrt;
    case AQ_ohneZiel:
    case AQ_Loeschen:
    case AQ_GridClick: break;
    }
    return Alt;
}

QList<int> CodesFuerListenZustand(TListenZustand Zustand, bool HatZeilen)
{
    // HatZeilen counts only at rest. Every list here names each role once, so no code overwrites
    // another's look and the order does not change the result.
    switch (Zustand) {
    case TListenZustand::Suche: return {1, 2, 5, 7, 12};
    case TListenZustand::Neu: return {1, 2, 9, 5, 10};
    case TListenZustand::Aendern: return {1, 4, 5, 7, 10};
    case TListenZustand::Gesperrt: return {0, 2, 5, 7, 10};
    case TListenZustand::Ruhe: break;
    }
    return Ruhecodes(HatZeilen);
}

QList<int> CodesFuerZustand(TActionQuelle Zustand, bool HatZeilen, TListenZustand Alt)
{
    // Without this exit the unchanged state Alt would be turned into its codes and applied again,
    // instead of leaving the actions alone.
    if (Zustand == AQ_ohneZiel || Zustand == AQ_Loeschen || Zustand == AQ_GridClick)
        return {};
    // Alt must be the state before the change. From Ruhe, AQ_Neu gives 1, 2, 9, 5, 10; passing the
    // already changed state Neu would toggle it back and give the rest codes.
    return CodesFuerListenZustand(ListenZustandNach(Alt, Zustand), HatZeilen);
}

void CodesAnwenden(const QList<int>& CodeListe, TActionBilder& Bilder, QStringList* AendernActions)
{
    for (int c : CodeListe) {
        const TButtonCode& code = ButtonCode(c);
        // The entry for an unknown code has no role, and two empty optionals compare equal.
        // Without this skip it would disable and blank every action that has no role.
        if (code.Code < 0)
            continue;
        for (TActionBild& b : Bilder) {
            if (b.Rolle != code.Rolle)
                continue;
            b.Enabled = code.Enabled;
            b.Caption = code.Caption;
            // An empty hint is written too, so the hint of an earlier state does not linger.
            b.Hint = code.Hint;
            // The list is added to and not cleared here; a name already in it is not repeated.
            if (AendernActions && code.Rolle == TAktionsRolle::Aendern && !AendernActions->contains(b.Name))
                AendernActions->append(b.Name);
        }
    }
}

TActionQuelle ZustandDerAnderenTabellen(TActionQuelle Zustand)
{
    // ListenZustandNach turns these answers into Gesperrt or Ruhe whatever state the other list
    // was in, so an entry open there ends.
    return Zustand == AQ_Suchen || Zustand == AQ_Neu || Zustand == AQ_Aendern ? AQ_allesVerboten
                                                                            : AQ_allesErlaubt;
}

bool GridBedienbar(const TActionBilder& Bilder, bool GridHatZeilen)
{
    auto frei = [&](TAktionsRolle Rolle) {
        for (const TActionBild& b : Bilder)
            if (b.Enabled && b.Rolle == Rolle)
                return true;
        return false;
    };
    // Of the code sets above, only the one for rest with rows (3, 6 and 8) enables all three. A
    // role without any action counts as not enabled.
    if (frei(TAktionsRolle::Neu) && frei(TAktionsRolle::Aendern) && frei(TAktionsRolle::Loeschen))
        return true;
    return !GridHatZeilen;
}

std::optional<TAktionsRolle> SpeichernRolle(TListenZustand Zustand)
{
    if (Zustand == TListenZustand::Neu)
        return ButtonCode(9).Rolle;
    if (Zustand == TListenZustand::Aendern)
        return ButtonCode(4).Rolle;
    return std::nullopt;
}

bool ZeigtSpeichern(TListenZustand Zustand, std::optional<TAktionsRolle> Rolle)
{
    const std::optional<TAktionsRolle> speichern = SpeichernRolle(Zustand);
    // The first test is needed because an empty Rolle would equal an empty speichern, and an
    // action without a role would seem to show "Speichern" at rest.
    return speichern && Rolle == speichern;
}

int ListenZustandZahl(TListenZustand Zustand, const QList<TAktionsRolle>& Rollen)
{
    // For example, Neu on a list with only change and delete actions gives -1, not 1.
    switch (Zustand) {
    case TListenZustand::Suche: return Rollen.contains(TAktionsRolle::Suchen) ? 0 : -1;
    case TListenZustand::Neu: return Rollen.contains(TAktionsRolle::Neu) ? 1 : -1;
    case TListenZustand::Aendern: return Rollen.contains(TAktionsRolle::Aendern) ? 2 : -1;
    case TListenZustand::Ruhe:
    case TListenZustand::Gesperrt: break;
    }
    return -1;
}

QString ActionWort(TActionQuelle Zustand)
{
    switch (Zustand) {
    case AQ_ohneZiel: return u"ohne"_s;
    case AQ_Suchen: return u"suchen"_s;
    case AQ_Abbrechen: return u"abbrechen"_s;
    case AQ_Loeschen: return u"loeschen"_s;
    case AQ_Neu: return u"neu"_s;
    case AQ_Aendern: return u"aendern"_s;
    case AQ_GridClick: return u"grid"_s;
    case AQ_allesErlaubt:
    case AQ_allesVerboten: break;
    }
    return {};
}

void ActionQuelleAlsText(TActionQuelle Zustand, QString& Text)
{
    // The enum's number is the index, so the order here must follow the enum's declaration.
    static const char* const namen[] = {"AQ_ohneZiel",  "AQ_Suchen",     "AQ_Abbrechen",
                                        "AQ_Loeschen",  "AQ_Neu",        "AQ_Aendern",
                                        "AQ_GridClick", "AQ_allesErlaubt", "AQ_allesVerboten"};
    const int i = int(Zustand);
    Text = i >= 0 && i < int(std::size(namen)) ? QString::fromLatin1(namen[i]) : QString();
}

QString ActionQuelleAlsText(TActionQuelle Zustand)
{
    QString t;
    ActionQuelleAlsText(Zustand, t);
    return t;
}

void FesteActionsSchalten(TActionBilder& Bilder, bool Wert)
{
    // Only Enabled changes, and only for the names listed; with Wert true, change and new go on
    // and delete goes off.
    for (TActionBild& b : Bilder) {
        const QString n = NameKlein(b);
        if (n == u"a_aendern"_s || n == u"a_zeileaendern"_s || n == u"a_neuanlegen"_s
            || n == u"a_zeileneuanlegen"_s)
            b.Enabled = Wert;
        else if (n == u"a_loeschen"_s || n == u"a_zeileloeschen"_s)
            b.Enabled = !Wert;
        else if (n == u"a_suchen"_s || n == u"a_leeren"_s || n == u"a_zeileleeren"_s)
            b.Enabled = true;
    }
}

} // namespace korv
