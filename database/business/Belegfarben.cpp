// The colours of the cells of the document lists.
#include "database/business/Belegfarben.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/Zeitraeume.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Dataset.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A field the query lacks and a NULL both give an invalid QVariant, which converts to an empty
// text, 0 or false. Callers can therefore ask for columns without testing for them first.
QVariant Feldwert(data::Dataset& Q, const QString& Name)
{
    data::Field* f = Q.findField(Name);
    if (!f || f->isNull())
        return {};
    return f->value();
}

// The colours of the state code, from the defaults.
TZellfarbe CodeFarbe(const TZustandsfarbRegeln& Regeln, int Code)
{
    TZellfarbe f;
    ZustandscodeFarbe(Code, f.Schrift, f.HiGru, Regeln);
    return f;
}

// The rule of the text, or the colours as they were when there is none.
TZellfarbe TextFarbe(const TFarbArr& Arr, const QString& Text, TZellfarbe Bisher)
{
    // Bisher is a copy that FarbeZuText changes in place; the caller's cell changes only when it
    // assigns the result.
    FarbeZuText(Arr, Text, Bisher.Schrift, Bisher.HiGru, false);
    return Bisher;
}

// Paints a cell over: colours that colour replace the earlier ones.
void Uebermalen(TZellfarbe& Zelle, const TZellfarbe& Neu)
{
    // Font and background are replaced together. Because a result without colour changes nothing,
    // the order of the calls in KopfZellfarbe decides which rule wins: the last one that colours.
    if (Neu.Gefaerbt())
        Zelle = Neu;
}

} // namespace

// Modus picks the rule: 0 due date and priority, 1 material code, 2 customer still to be called.
// Any other value leaves the default colours.
TZellfarbe ZustandsfarbeNachModus(const TZustandsfarbRegeln& Regeln, int Modus,
                                  const TBelegZeile& Zeile, double Jetzt)
{
    TZellfarbe f;
    switch (Modus) {
    case 0: {
        // A row without a due date is never late.
        if (Zeile.ErledigenBisTag < 2 || Regeln.PrioFarbenListe.isEmpty())
            break;
        // The due moment and the estimated duration are brought to days, the unit of Jetzt. Day
        // 45000 with 720 minutes gives 45000.5, and a duration of 90 minutes gives 0.0625.
        const double Faellig = Zeile.ErledigenBisTag
            + ZeitTextZuMinuten(Zeile.ErledigenBisZeit, false) / 1440.0;
        const int i = PrioFarbeErmitteln(Regeln.PrioFarbenListe, Zeile.Prio, Faellig,
                                         Zeile.Minuten / 1440.0, Jetzt);
        // A negative index means that no priority rule applies, and it must not reach the list.
        if (i >= 0) {
            f.Schrift = Regeln.PrioFarbenListe[i].Schrift;
            f.HiGru = Regeln.PrioFarbenListe[i].Hintergrund;
        }
        break;
    }
    case 1:
        // The caller must have filled MaterialCode beforehand, since BelegZeileLesen does not set
        // it.
        f = CodeFarbe(Regeln, Zeile.MaterialCode);
        break;
    case 2:
        // The mark disappears as soon as KundeWeissBescheid is set or the order leaves this state.
        if (TextGleich(Zeile.Zustand, u"OK abholbereit"_s) && Zeile.AnrufenWennFertig
            && !Zeile.KundeWeissBescheid) {
            f.Schrift = 0;
            f.HiGru = 6333684;
        }
        break;
    default:
        break;
    }
    return f;
}

TZellfarbe MaterialzeilenFarbe(const TZustandsfarbRegeln& Regeln, const QString& Feld,
                               const QString& Wert)
{
    // An empty availability still goes through MaterialCode and may get a colour, whereas an empty
    // WSAM_Zustand_ImTG stays uncoloured.
    if (TextGleich(Feld, feld::WSAM_Verfuegbarkeit))
        return CodeFarbe(Regeln, MaterialCode(Wert));
    if (TextGleich(Feld, u"WSAM_Zustand_ImTG"_s) && !Wert.isEmpty())
        return CodeFarbe(Regeln, TGZustandCode(Wert, Regeln));
    return {};
}

TFarbspalten FarbspaltenErmitteln(const QStringList& Beschriftungen, const QString& TerminFelder,
                                  const QString& MaterialSpalte)
{
    TFarbspalten s;
    s.Termin = FeldIndizesAusText(Beschriftungen, TerminFelder);
    // The first caption that matches without regard to case wins, as the loop ends once Material
    // is no longer negative. Without a match no column is marked.
    if (!MaterialSpalte.isEmpty())
        for (int i = 0; i < Beschriftungen.size() && s.Material < 0; ++i)
            if (Beschriftungen[i].compare(MaterialSpalte, Qt::CaseInsensitive) == 0)
                s.Material = i;
    return s;
}

TZellfarbe KopfZellfarbe(TFarbListe Liste, const TBelegfarbenEinstellungen& E,
                         const TFarbspalten& Spalten, int Spalte, const QString& Feld,
                         const TBelegZeile& Zeile, double Jetzt)
{
    // The blocks below run from the weakest rule to the strongest, so moving one changes which
    // colour a cell gets when several rules meet in the same column.
    TZellfarbe f;
    const bool Termin = Spalten.Termin.contains(Spalte);
    switch (Liste) {
    case TFarbListe::Auftraege:
        // A finished order or one waiting for its customer is no longer late.
        if (Termin && !TextGleich(Zeile.Zustand, u"OK abholbereit"_s)
            && !TextGleich(Zeile.Zustand, u"ERLEDIGT"_s))
            Uebermalen(f, ZustandsfarbeNachModus(E.Regeln, 0, Zeile, Jetzt));
        // TextFarbe starts from f, so a state without a rule of its own keeps a due-date colour
        // set just before.
        if (TextGleich(Feld, feld::WSA_Zustand))
            f = TextFarbe(E.BelegZustaende, Zeile.Zustand, f);
        // The test for a negative column keeps a field that was not found (-1) from matching a
        // Material position that was never set.
        if (Spalte >= 0 && Spalte == Spalten.Material)
            Uebermalen(f, ZustandsfarbeNachModus(E.Regeln, 1, Zeile, Jetzt));
        if (TextGleich(Feld, feld::WSA_AnrufenWennFertig))
            Uebermalen(f, ZustandsfarbeNachModus(E.Regeln, 2, Zeile, Jetzt));
        break;
    // The precedence is the reverse of the order list: here the due date is painted after the
    // state text and covers it.
    case TFarbListe::Tagesgeschaeft:
        if (TextGleich(Feld, feld::TG_Zustand))
            f = TextFarbe(E.Regeln.FarbListe, Zeile.Zustand, f);
        if (Termin)
            Uebermalen(f, ZustandsfarbeNachModus(E.Regeln, 0, Zeile, Jetzt));
        break;
    case TFarbListe::AuftragMaterial:
        break;
    }
    return f;
}

// Any list other than Tagesgeschaeft is read with the order's field names. MaterialCode keeps its
// default because finding it takes a separate lookup, which callers make only when they need it.
TBelegZeile BelegZeileLesen(TFarbListe Liste, data::Dataset& Q)
{
    const bool TG = Liste == TFarbListe::Tagesgeschaeft;
    auto Text = [&Q](const QString& Feld) { return Feldwert(Q, Feld).toString(); };
    auto Zahl = [&Q](const QString& Feld) { return Feldwert(Q, Feld).toDouble(); };
    TBelegZeile z;
    z.Zustand = Text(TG ? feld::TG_Zustand : feld::WSA_Zustand);
    z.Prio = Text(TG ? feld::TG_Prio : feld::WSA_Prio);
    z.ErledigenBisTag = Zahl(TG ? feld::TG_ErledigenBis_DT : feld::WSA_ErledigenBis_DT);
    z.ErledigenBisZeit = Text(TG ? feld::TG_ErledigenBis_Zeit : feld::WSA_ErledigenBis_Zeit);
    z.Minuten = Zahl(TG ? feld::TG_MinutenGeschaetzt : u"WSA_Minuten"_s);
    // Rows of the daily business keep the defaults of both flags.
    if (!TG) {
        z.AnrufenWennFertig = WertIstWahr(Feldwert(Q, feld::WSA_AnrufenWennFertig));
        z.KundeWeissBescheid = WertIstWahr(Feldwert(Q, feld::WSA_KundeWeissBescheid));
    }
    return z;
}

TBelegfarbenEinstellungen BelegfarbenLesen(TFarbListe Liste)
{
    auto Einstellung = [](const QString& Key) {
        return ListenEinstellung(BereichBasis, Key).value_or(QString());
    };
    // Both calls come before Zustandsfarben() is taken over: E holds its own copy and would not
    // see rules loaded later.
    WSAMBestellZustaendeLesen();
    TGZustandsfarbenLesen();
    TBelegfarbenEinstellungen E;
    E.Regeln = Zustandsfarben();
    if (Liste == TFarbListe::Tagesgeschaeft) {
        E.TerminFelder = Einstellung(u"Basis_TG_TerminFelderZuMarkieren"_s);
    } else if (Liste == TFarbListe::Auftraege) {
        // The pattern tries CR LF first, so that a Windows line end counts as one separator and
        // does not produce an empty entry between CR and LF.
        FarbRecsAusListe(Einstellung(u"Basis_WSA_Zustand"_s).split(QRegularExpression(u"\r\n|\n|\r"_s)),
                         E.BelegZustaende);
        E.TerminFelder = Einstellung(u"Basis_WSA_TerminFelderZuMarkieren"_s);
        E.MaterialSpalte = Einstellung(u"Basis_WSAM_MarkierteSpalteWSA"_s);
    }
    return E;
}

// Colours one cell with settings read beforehand by BelegfarbenLesen. Spalten must come from
// captions in the same order as the fields of Q, because the field's index is compared with those
// positions.
TZellfarbe ZellfarbeDerZeile(TFarbListe Liste, const TBelegfarbenEinstellungen& E,
                             const TFarbspalten& Spalten, data::Dataset& Q, const QString& Feld, double Jetzt,
                             const std::function<int()>& MaterialCodeHolen)
{
    if (Liste == TFarbListe::AuftragMaterial)
        return MaterialzeilenFarbe(E.Regeln, Feld, Feldwert(Q, Feld).toString());
    const data::Field* f = Q.findField(Feld);
    const int Spalte = f ? f->index() : -1;
    TBelegZeile z = BelegZeileLesen(Liste, Q);
    // The code is determined only for a cell of the material column, which spares the lookup for
    // the others. An empty MaterialCodeHolen falls back to AuftragMaterialCode; calling it
    // unchecked would throw.
    if (Liste == TFarbListe::Auftraege && Spalte >= 0 && Spalte == Spalten.Material)
        z.MaterialCode = MaterialCodeHolen ? MaterialCodeHolen()
                                           : AuftragMaterialCode(Feldwert(Q, feld::WSA_ID).toInt());
    return KopfZellfarbe(Liste, E, Spalten, Spalte, Feld, z, Jetzt);
}

// Works without column settings: the caller names the rule through Modus, and the colours come
// from the current Zustandsfarben(). For AuftragMaterial the mode is ignored and the column name
// decides.
void ZellenfarbeErmitteln(TFarbListe Liste, data::Dataset& Q, const QString& Spalte, int Modus,
                          int& Schrift, int& HiGru)
{
    TZellfarbe f;
    const TZustandsfarbRegeln& Regeln = Zustandsfarben();
    if (Liste == TFarbListe::AuftragMaterial) {
        f = MaterialzeilenFarbe(Regeln, Spalte, Feldwert(Q, Spalte).toString());
    } else {
        // The daily-business list knows only its due dates.
        const int m = Liste == TFarbListe::Tagesgeschaeft ? 0 : Modus;
        TBelegZeile z = BelegZeileLesen(Liste, Q);
        // Only mode 1 reads MaterialCode, so the other modes skip the lookup.
        if (m == 1)
            z.MaterialCode = AuftragMaterialCode(Feldwert(Q, feld::WSA_ID).toInt());
        f = ZustandsfarbeNachModus(Regeln, m, z, SQLJetzt());
    }
    Schrift = f.Schrift;
    HiGru = f.HiGru;
}

bool ZustandsfarbeZeichnen(TFarbListe Liste, data::Dataset& Q, const QString& Spalte, int Modus,
                           int& Schrift, int& HiGru)
{
    // Schrift and HiGru are overwritten even when the result is false. A rule that yields exactly
    // the two window colours counts as no colouring.
    ZellenfarbeErmitteln(Liste, Q, Spalte, Modus, Schrift, HiGru);
    return Schrift != clWindowText || HiGru != clWindow;
}

} // namespace korv
