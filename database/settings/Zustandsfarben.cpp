// State colours of list cells.
#include "database/settings/Zustandsfarben.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

// The one set is built on the first call and lives until the program ends. It is handed out by
// reference, so what TGZustandsfarbenLesen puts into FarbListe is seen by the overloads below that
// take no rules.
TZustandsfarben& Zustandsfarben()
{
    static TZustandsfarben farben;
    return farben;
}


namespace {

// Zahl is written only on success. The callers rely on this: they put the default into the
// variable first and ignore a failure, so "255" replaces the default while "" or "12a" leaves it
// standing.
bool GanzeZahl(const QString& Text, int& Zahl)
{
    bool ok = false;
    const int z = TextTrimmen(Text).toInt(&ok);
    if (ok)
        Zahl = z;
    return ok;
}

// Text before the first "|" of a rule line.
QString ZustandDerZeile(const QString& Zeile)
{
    return Zeile.section(u'|', 0, 0);
}

// Counterpart of FarbRecsAusListe: ("Bestellt", 0, 255) becomes "Bestellt|0|255". The state must
// hold no "|" itself, or the parts shift on the next reading.
QString Zeile(const QString& Zustand, int Schrift, int HiGru)
{
    return Zustand + u'|' + QString::number(Schrift) + u'|' + QString::number(HiGru);
}

// The lines of a list setting; trailing empty lines do not count.
QStringList EinstellungsZeilen(const QString& Text)
{
    // "\r\n" stands first in the pattern so that the pair counts as one line end and not as two.
    // An empty text splits into one empty line, which the loop removes, so a missing setting gives
    // an empty list. Empty lines between others stay.
    QStringList l = Text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

// Lines without "|" are bare state names and give no rule. A missing part reads as empty text and
// so keeps the system colour set beforehand: "Bestellt|255" gives font 255 on clWindow.
void FarbRecsAusListe(const QStringList& Zeilen, TFarbArr& Arr)
{
    Arr.clear();
    for (const QString& z : Zeilen) {
        if (!z.contains(u'|'))
            continue;
        const QStringList Teile = z.split(u'|');
        T_FarbRec r;
        r.Text = Teile.value(0);
        r.FarbeSchrift = clWindowText;
        r.FarbeHigru = clWindow;
        GanzeZahl(Teile.value(1), r.FarbeSchrift);
        GanzeZahl(Teile.value(2), r.FarbeHigru);
        Arr.append(r);
    }
}

void TGZustandsfarbenLesen()
{
    const QString Key = u"Basis_TG_Zustand"_s;
    const QString Text = ListenEinstellung(BereichBasis, Key).value_or(QString());
    QStringList Zeilen = EinstellungsZeilen(Text);
    // This is the shared list itself, so both ways below change the program's rules directly.
    TFarbArr& Liste = Zustandsfarben().FarbListe;
    if (Text.contains(u'|')) {
        FarbRecsAusListe(Zeilen, Liste);
        return;
    }
    // Zeilen goes in with the bare state names of the setting and comes back with colours added.
    // Names without a colour row keep their place and stay bare, so the write back loses no state.
    ZustandsfarbenLesen(Liste, u"FarbeSchrift_TG_Zustand_"_s, u"FarbeHiGru_TG_Zustand_"_s, Zeilen);
    // When no earlier rows were found there is nothing to convert. The setting then stays as it
    // is, and the next call looks for the earlier rows again.
    if (!Liste.isEmpty())
        EinstellungsZugriff::Instanz().Schreiben(BereichBasis, Key, Zeilen.join(u"\r\n"_s));
}

bool GebuchtNichtAnbieten()
{
    const std::optional<QString> Wert = ListenEinstellung(BereichBasis, u"Basis_ZustandGEBUCHTnichtAnbieten"_s);
    // The test for a missing value must come first, because it also guards the dereference.
    return !Wert || WertIstWahr(*Wert);
}

QStringList BelegZustandsListe(const QString& EinstellungsText, bool AmStrichKuerzen, bool OhneGebucht)
{
    QStringList Liste = EinstellungsZeilen(EinstellungsText);
    if (AmStrichKuerzen)
        for (QString& z : Liste)
            z = ZustandDerZeile(z);
    // The count is taken before the loop appends, so each fixed state is compared with the
    // setting's lines only. The iterators are fetched anew for each state because appending can
    // move the list's storage.
    const qsizetype AusEinstellung = Liste.size();
    for (const QString& f : FesteBelegZustaende)
        if (std::none_of(Liste.cbegin(), Liste.cbegin() + AusEinstellung,
                         [&f](const QString& z) { return TextGleich(z, f); }))
            Liste << f;
    // Runs last, over the complete list. With cutting on, "angelegt|0|255" and "GEBUCHT" first
    // become "angelegt" and "GEBUCHT", then gain the three missing fixed states, and lose
    // "GEBUCHT" here: four entries remain.
    if (OhneGebucht)
        Liste.removeIf([](const QString& z) { return TextGleich(z, u"GEBUCHT"_s); });
    return Liste;
}

QStringList BelegZustandsListe(bool Auftrag)
{
    const QString Key = Auftrag ? u"Basis_WSA_Zustand"_s : u"Basis_Angebot_Zustand"_s;
    // Auftrag also serves as the cutting flag, so the lines of a quote's setting are taken whole.
    return BelegZustandsListe(ListenEinstellung(BereichBasis, Key).value_or(QString()), Auftrag,
                              GebuchtNichtAnbieten());
}

// The first rule with the text wins. Without a match the result is false even when MitStandard has
// filled in the system colours; without MitStandard both colours keep the caller's values.
bool FarbeZuText(const TFarbArr& Arr, const QString& Text, int& Schrift, int& HiGru,
                 bool MitStandard)
{
    for (const T_FarbRec& r : Arr)
        if (TextGleich(r.Text, Text)) {
            Schrift = r.FarbeSchrift;
            HiGru = r.FarbeHigru;
            return true;
        }
    if (MitStandard) {
        Schrift = clWindowText;
        HiGru = clWindow;
    }
    return false;
}

// Works on the raw lines, with no rule list built first. Both colours are set to the system
// defaults before anything else, so the caller gets usable values on every path.
bool FarbeAusListe(const QStringList& Zeilen, const QString& Text, int& Schrift, int& HiGru)
{
    Schrift = clWindowText;
    HiGru = clWindow;
    if (TextTrimmen(Text).isEmpty() || Zeilen.isEmpty())
        return false;
    for (const QString& z : Zeilen) {
        if (!TextGleich(ZustandDerZeile(z), Text))
            continue;
        const QStringList Teile = z.split(u'|');
        const bool a = GanzeZahl(Teile.value(1), Schrift);
        const bool b = GanzeZahl(Teile.value(2), HiGru);
        // The first line with this state decides, and later ones are not looked at. One readable
        // number is enough for true: "Bestellt||255" gives the default font on background 255,
        // while a bare "Bestellt" gives false.
        return a || b;
    }
    return false;
}

// Each row carries one colour of one state, so a state usually takes two rows to complete. Every
// row is therefore merged twice: into the rule in Arr and into the matching line in Zeilen, both
// created when the state is met for the first time.
void ZustandsfarbenLesen(TFarbArr& Arr, const QString& KeySchrift, const QString& KeyHiGru,
                         QStringList& Zeilen)
{
    LogZeileSchreiben(u"Zustandsfarben werden gelesen. Also noch alte Einstellung. KeySchrift: "_s
                          + KeySchrift,
                      false, 3);
    Arr.clear();
    TSQL_Select s;
    s.AddFeld(feld::CA_Key);
    s.AddFeld(feld::CA_Wert_I);
    s.AddWhere(feld::CA_Bereich, u"Basis"_s, u"="_s);
    s.AddWhereOder(feld::CA_Key, KeySchrift, u"LIKE"_s, feld::CA_Key, KeyHiGru, u"LIKE"_s);
    auto q = SQLNeueAbfrage();
    s.SQLausgeben(q.get());
    q->open();
    for (q->first(); !q->eof(); q->next()) {
        const QString Key = q->fieldByName(feld::CA_Key)->asString();
        data::Field* WertFeld = q->fieldByName(feld::CA_Wert_I);
        // The prefix found in the key tells which colour the row holds, and its length is then cut
        // off to leave the state: "FarbeSchrift_TG_Zustand_Bestellt" yields "Bestellt". A key
        // without the font prefix is treated as a background key.
        const bool IstSchrift = Key.contains(KeySchrift, Qt::CaseInsensitive);
        const QString Zustand = Key.mid((IstSchrift ? KeySchrift : KeyHiGru).size());
        const int Wert = WertFeld->isNull() ? 0 : WertFeld->asInteger();

        auto Regel = std::find_if(Arr.begin(), Arr.end(),
                                  [&](const T_FarbRec& r) { return TextGleich(r.Text, Zustand); });
        if (Regel == Arr.end()) {
            Arr.append(T_FarbRec{Zustand, 0, 0});
            // Appending may move the list's storage and invalidate the iterator, so it is taken
            // anew from the end.
            Regel = Arr.end() - 1;
        }
        (IstSchrift ? Regel->FarbeSchrift : Regel->FarbeHigru) = Wert;

        qsizetype z = 0;
        while (z < Zeilen.size() && !TextGleich(ZustandDerZeile(Zeilen[z]), Zustand))
            ++z;
        // z equals the old size here, which is exactly the index of the line being appended; the
        // accesses to Zeilen[z] below depend on that.
        if (z == Zeilen.size())
            Zeilen.append(Zustand);
        // The colours already on the line are read back first, so that the second row of a state
        // does not wipe out the first. "Bestellt" with font row 255 becomes "Bestellt|255|" plus
        // clWindow, and background row 0 then makes it "Bestellt|255|0".
        int Schrift = clWindowText;
        int HiGru = clWindow;
        const QStringList Teile = Zeilen[z].split(u'|');
        GanzeZahl(Teile.value(1), Schrift);
        GanzeZahl(Teile.value(2), HiGru);
        // Null and negative values leave the line's colour as it was, whereas Arr has already
        // taken them above, null as 0.
        if (!WertFeld->isNull() && Wert >= 0)
            (IstSchrift ? Schrift : HiGru) = Wert;
        Zeilen[z] = Zeile(Zustand, Schrift, HiGru);
    }
}

// The result follows the order of the captions, not that of the text. With captions "Nr", "Name",
// "Ort", the text "Name, Nr" gives 0 and 1: "Name," matches by its comma and " Nr" by its space.
QList<int> FeldIndizesAusText(const QStringList& Beschriftungen, const QString& Wert)
{
    QList<int> Indizes;
    if (Wert.isEmpty())
        return Indizes;
    for (int i = 0; i < Beschriftungen.size(); ++i) {
        const QString& C = Beschriftungen[i];
        if (Wert.contains(u' ' + C, Qt::CaseInsensitive) || Wert.contains(C + u',', Qt::CaseInsensitive)
            || Wert.compare(C, Qt::CaseInsensitive) == 0)
            Indizes.append(i);
    }
    return Indizes;
}

void FeldIndizesAusEinstellung(const data::Dataset& Q, const QString& Key, QList<int>& Indizes)
{
    Indizes.clear();
    const std::optional<QString> Wert = EinstellungsZugriff::Instanz().Lesen(BereichBasis, Key);
    if (!Wert || Wert->isEmpty())
        return;
    // One caption is added per field, in field order, so a position in this list is also the
    // field's index in Q.
    QStringList Beschriftungen;
    for (int i = 0; i < Q.fieldCount(); ++i)
        Beschriftungen << Q.field(i)->displayLabel();
    Indizes = FeldIndizesAusText(Beschriftungen, *Wert);
}

int TGZustandCode(const QString& Zustand)
{
    return TGZustandCode(Zustand, Zustandsfarben());
}

// The tests run from code 0 upwards, so if two settings name the same state the lower code wins.
// Each name is checked for being empty first; otherwise a row without a state could match a
// setting left empty. "ERLEDIGT" counts as 0 only while a ready state is named.
int TGZustandCode(const QString& Zustand, const TZustandsfarbRegeln& Regeln)
{
    if (TextGleich(Zustand, u"ERLEDIGT"_s) && !Regeln.WSAM_ZustandLiegtBereit.isEmpty())
        return 0;
    if (!Regeln.WSAM_ZustandLiegtBereit.isEmpty() && TextGleich(Zustand, Regeln.WSAM_ZustandLiegtBereit))
        return 1;
    if (!Regeln.WSAM_ZustandBestellt.isEmpty() && TextGleich(Zustand, Regeln.WSAM_ZustandBestellt))
        return 2;
    if (!Regeln.WSAM_ZustandBestellen.isEmpty() && TextGleich(Zustand, Regeln.WSAM_ZustandBestellen))
        return 3;
    return -1;
}

// Compares with fixed texts, not with the settings. Codes 0 and 3 never come from here, and any
// other text, the empty one included, gives -1.
int MaterialCode(const QString& Verfuegbarkeit)
{
    if (TextGleich(Verfuegbarkeit, u"Prüfen"_s) || TextGleich(Verfuegbarkeit, u"Bestellen!"_s))
        return 4;
    if (TextGleich(Verfuegbarkeit, u"Problem"_s))
        return 5;
    if (TextGleich(Verfuegbarkeit, u"Bestellt"_s))
        return 2;
    if (TextGleich(Verfuegbarkeit, u"Liegt bereit"_s))
        return 1;
    return -1;
}

// Takes the highest code over the order's cases and its material lines, since a higher code is the
// more pressing one. Cases with 0 and 2 and materials with 1 and 4 give max(2, 4) = 4; with no
// rows at all the result is -1.
int AuftragMaterialCode(int AuftragID)
{
    int Vorfall = -1;
    {
        TSQL_Select s;
        s.AddFeld(feld::TG_Zustand);
        s.AddWhereOder(feld::TG_HerkunftBereich, u"Auftrag"_s, u"="_s, feld::TG_HerkunftBereich,
                       u"Werkstatt"_s, u"="_s);
        s.AddWhere(feld::TG_HerkunftID, AuftragID, u"="_s);
        auto q = SQLNeueAbfrage();
        s.SQLausgeben(q.get());
        q->open();
        for (q->first(); !q->eof(); q->next())
            Vorfall = std::max(Vorfall, TGZustandCode(q->fieldByName(feld::TG_Zustand)->asString()));
    }
    int Material = -1;
    {
        TSQL_Select s;
        s.AddFeld(feld::WSAM_Verfuegbarkeit);
        s.AddWhere(feld::WSAM_AuftragID, AuftragID, u"="_s);
        s.AddWhere(feld::WSAM_Verfuegbarkeit, SQLNull(), u"IS NOT"_s);
        auto q = SQLNeueAbfrage();
        s.SQLausgeben(q.get());
        q->open();
        // 5 is the highest code MaterialCode returns, so reading on after it could change nothing.
        for (q->first(); !q->eof() && Material < 5; q->next())
            Material = std::max(Material,
                                MaterialCode(q->fieldByName(feld::WSAM_Verfuegbarkeit)->asString()));
    }
    return std::max(Vorfall, Material);
}

void ZustandscodeFarbe(int Code, int& Schrift, int& HiGru)
{
    ZustandscodeFarbe(Code, Schrift, HiGru, Zustandsfarben());
}

// Codes 0 to 3 take their colours from the state rules, with the system colours when no rule names
// the state. Codes 4 and 5 have fixed colours. Any other code, -1 included, leaves both values
// untouched, so the caller must have set them.
void ZustandscodeFarbe(int Code, int& Schrift, int& HiGru, const TZustandsfarbRegeln& Regeln)
{
    switch (Code) {
    case 0:
        FarbeZuText(Regeln.FarbListe, u"ERLEDIGT"_s, Schrift, HiGru, true);
        break;
    case 1:
        FarbeZuText(Regeln.FarbListe, Regeln.WSAM_ZustandLiegtBereit, Schrift, HiGru, true);
        break;
    case 2:
        FarbeZuText(Regeln.FarbListe, Regeln.WSAM_ZustandBestellt, Schrift, HiGru, true);
        break;
    case 3:
        FarbeZuText(Regeln.FarbListe, Regeln.WSAM_ZustandBestellen, Schrift, HiGru, true);
        break;
    case 4:
        Schrift = 0;
        HiGru = 5275647;
        break;
    case 5:
        // White on pure red: 16777215 is 0xFFFFFF, and 255 fills only the lowest byte, the red
        // one.
        Schrift = 16777215;
        HiGru = 255;
        break;
    default:
        break;
    }
}

int PrioFarbeErmitteln(const QString& Prio, double Faellig, double Aufwand)
{
    return PrioFarbeErmitteln(Zustandsfarben().PrioFarbenListe, Prio, Faellig, Aufwand, SQLJetzt());
}

int PrioFarbeErmitteln(const QList<TPrioFarben>& Liste, const QString& Prio, double Faellig,
                       double Aufwand, double Jetzt)
{
    // Starting at 0 means that an alert at or before day 0 is never chosen, so a row with due time
    // 0 and no negative deductions gets no colour.
    double Beste = 0;
    int Ergebnis = -1;
    for (int i = 0; i < Liste.size(); ++i) {
        const TPrioFarben& r = Liste[i];
        if (!TextGleich(r.Text, Prio))
            continue;
        // All times are counted in days, Aufwand too. With Faellig 100.5, a rule of 12 hours
        // alerts at 100.0 and one of 1 day at 99.5; at Jetzt 100.2 both have passed and the later,
        // 100.0, wins.
        double Alarm = Faellig;
        if (r.AufwandBeachten)
            Alarm -= Aufwand;
        // The divisors must stay floating point: 90 minutes are 90 / 1440.0 = 0.0625 days, but
        // whole-number division would give 0. An unknown unit deducts nothing.
        if (r.Zeiteinheit == u'M')
            Alarm -= r.Zeitmenge / 1440.0;
        else if (r.Zeiteinheit == u'S')
            Alarm -= r.Zeitmenge / 24.0;
        else if (r.Zeiteinheit == u'T')
            Alarm -= r.Zeitmenge;
        // Both comparisons are strict: of two rules with the same alert the earlier in the list
        // stays, and an alert exactly at Jetzt has not yet passed.
        if (Alarm > Beste && Alarm < Jetzt) {
            Beste = Alarm;
            Ergebnis = i;
        }
    }
    return Ergebnis;
}

} // namespace korv
