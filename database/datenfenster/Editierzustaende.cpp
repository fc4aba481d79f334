// Edit states and their button codes.
#include "database/datenfenster/Editierzustaende.h"

#include "core/TextVergleich.h"

#include <array>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const std::array<TButtonCode, 13>& Codes()
{
    static const std::array<TButtonCode, 13> t = {{
        {0, u"_abbrechen"_s, false, u"Abbrechen"_s, {}},
        {1, u"_abbrechen"_s, true, u"Abbrechen"_s, u"Vorgang abbrechen"_s},
        {2, u"_aendern"_s, false, u"Ändern"_s, {}},
        {3, u"_aendern"_s, true, u"Ändern"_s, {}},
        {4, u"_aendern"_s, true, u"Speichern"_s, {}},
        {5, u"_loeschen"_s, false, u"Löschen"_s, {}},
        {6, u"_loeschen"_s, true, u"Löschen"_s, u"Datensatz löschen"_s},
        {7, u"_neu"_s, false, u"Neu"_s, {}},
        {8, u"_neu"_s, true, u"Neu"_s,
         u"Neuen Datensatz anlegen. Wenn Sie die SHIFT-Taste gedrückt halten, bleiben die aktuellen "
         u"Daten in den Eingabefeldern erhalten."_s},
        {9, u"_neu"_s, true, u"Speichern"_s, u"Neuen Datensatz speichern"_s},
        {10, u"_suchen"_s, false, u"Suche"_s, {}},
        {11, u"_suchen"_s, true, u"Suche"_s, u"Eingabe der Suchkriterien ermöglichen"_s},
        {12, u"_suchen"_s, true, u"Suche starten"_s,
         u"Den Suchkriterien entsprechende Datensätze anzeigen"_s},
    }};
    return t;
}

QString NameKlein(const TActionBild& b) { return TextTrimmen(b.Name).toLower(); }

bool IstSpeichern(const QString& Caption) { return TextGleich(Caption, u"Speichern"_s); }

// The caption of the last action whose name contains the word; nothing when none does.
const TActionBild* LetzteMit(const TActionBilder& Bilder, QLatin1StringView Wort)
{
    const TActionBild* gefunden = nullptr;
    for (const TActionBild& b : Bilder)
        if (NameKlein(b).contains(Wort))
            gefunden = &b;
    return gefunden;
}

} // namespace

const TButtonCode& ButtonCode(int Code)
{
    static const TButtonCode keiner;
    return Code >= 0 && Code < int(Codes().size()) ? Codes()[size_t(Code)] : keiner;
}

QList<int> Ruhecodes(bool HatZeilen)
{
    return {0, HatZeilen ? 3 : 2, HatZeilen ? 6 : 5, 8, 11};
}

QList<int> CodesFuerZustand(TActionQuelle Zustand, bool HatZeilen, const TActionBilder& Bilder)
{
    switch (Zustand) {
    case AQ_Suchen: {
        bool schonSuche = false;
        for (const TActionBild& b : Bilder)
            if (NameKlein(b).contains("_suche"_L1)
                && TextTrimmen(b.Caption).toLower() == u"suche starten"_s)
                schonSuche = true;
        return schonSuche ? Ruhecodes(HatZeilen) : QList<int>{1, 2, 5, 7, 12};
    }
    case AQ_Neu: {
        const TActionBild* neu = LetzteMit(Bilder, "_neu"_L1);
        return neu && IstSpeichern(neu->Caption) ? Ruhecodes(HatZeilen) : QList<int>{1, 2, 9, 5, 10};
    }
    case AQ_Aendern: {
        const TActionBild* aendern = LetzteMit(Bilder, "_aendern"_L1);
        return aendern && IstSpeichern(aendern->Caption) ? Ruhecodes(HatZeilen)
                                                         : QList<int>{1, 4, 5, 7, 10};
    }
    case AQ_Abbrechen:
    case AQ_allesErlaubt:
        return Ruhecodes(HatZeilen);
    case AQ_allesVerboten:
        return {0, 2, 5, 7, 10};
    case AQ_ohneZiel:
    case AQ_Loeschen:
    case AQ_GridClick:
        break;
    }
    return {};
}

void CodesAnwenden(const QList<int>& CodeListe, TActionBilder& Bilder, QStringList* AendernActions)
{
    for (int c : CodeListe) {
        const TButtonCode& code = ButtonCode(c);
        if (code.Code < 0)
            continue;
        for (TActionBild& b : Bilder) {
            if (!b.Name.contains(code.Rolle, Qt::CaseInsensitive))
                continue;
            b.Enabled = code.Enabled;
            b.Caption = code.Caption;
            b.Hint = code.Hint;
            if (AendernActions && code.Rolle == u"_aendern"_s && !AendernActions->contains(b.Name))
                AendernActions->append(b.Name);
        }
    }
}

TActionQuelle ZustandDerAnderenTabellen(TActionQuelle Zustand)
{
    return Zustand == AQ_Suchen || Zustand == AQ_Neu || Zustand == AQ_Aendern ? AQ_allesVerboten
                                                                            : AQ_allesErlaubt;
}

bool GridBedienbar(const TActionBilder& Bilder, bool GridHatZeilen)
{
    auto frei = [&](QLatin1StringView Wort) {
        for (const TActionBild& b : Bilder)
            if (b.Enabled && NameKlein(b).contains(Wort))
                return true;
        return false;
    };
    if (frei("neu"_L1) && frei("aendern"_L1) && frei("loeschen"_L1))
        return true;
    return !GridHatZeilen;
}

bool ActionZeigtSpeichern(const TActionBilder& Bilder, const QString& NamensTeil)
{
    const QString teil = NamensTeil.toLower();
    for (const TActionBild& b : Bilder)
        if (NameKlein(b).contains(teil) && IstSpeichern(b.Caption))
            return true;
    return false;
}

bool SuchmodusAktiv(const TActionBilder& Bilder)
{
    const TActionBild* suche = LetzteMit(Bilder, "_suchen"_L1);
    return suche && suche->Caption.toLower() == u"suche starten"_s;
}

int ActionListZustand(const TActionBilder& Bilder)
{
    for (const TActionBild& b : Bilder) {
        auto hat = [](const QString& s, QLatin1StringView teil) {
            return s.contains(teil, Qt::CaseInsensitive);
        };
        if (hat(b.Name, "suche"_L1) && hat(b.Caption, "suche start"_L1))
            return 0;
        if (hat(b.Name, "neu"_L1) && hat(b.Caption, "Speichern"_L1))
            return 1;
        if (hat(b.Name, "aendern"_L1) && hat(b.Caption, "Speichern"_L1))
            return 2;
    }
    return -1;
}

int OffeneSpeichernAction(const TActionBilder& Bilder)
{
    int gefunden = -1;
    for (int i = 0; i < Bilder.size(); ++i)
        if (IstSpeichern(Bilder[i].Caption))
            gefunden = i;
    return gefunden;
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
