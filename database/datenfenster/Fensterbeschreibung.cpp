#include "database/datenfenster/Fensterbeschreibung.h"

#include "core/Datenfelder.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"

#include <QHash>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TAktionsRolle AlleRollen[] = {TAktionsRolle::Neu, TAktionsRolle::Aendern,
                                        TAktionsRolle::Loeschen, TAktionsRolle::Abbrechen,
                                        TAktionsRolle::Suchen};

// A name as the windows compare names: trimmed and without case.
QString NamensSchluessel(const QString& Name)
{
    return TextTrimmenAnsicht(Name).toString().toCaseFolded();
}

bool FeldBekannt(const QStringList& Felder, const QString& Feld)
{
    for (const QString& f : Felder)
        if (TextGleich(f, Feld))
            return true;
    return false;
}

// The part of a name after its first "_"; the whole name when it has none.
QString NachPraefix(const QString& Name)
{
    const qsizetype i = Name.indexOf(u'_');
    return i < 0 ? Name : Name.mid(i + 1);
}

bool IstSchluesselFeld(const QString& Tabelle, const QString& Feld)
{
    for (int n = 1; n <= FeldRecAnzahl; ++n)
        if (TextGleich(FeldRecs[n].Tabelle, Tabelle) && TextGleich(FeldRecs[n].FeldName, Feld))
            return FeldRecs[n].PrimaryKey;
    return false;
}

bool IstStempelFeld(const QString& Tabelle, const QString& Feld)
{
    for (const QString& s : {FeldnameCreatedUser(Tabelle), FeldnameCreatedDT(Tabelle),
                             FeldnameLastChangeUser(Tabelle), FeldnameLastChangeDT(Tabelle)})
        if (!s.isEmpty() && TextGleich(s, Feld))
            return true;
    return false;
}

// The names of the audit edit that shows a stamp field of the table: "E" and the field's rest,
// a time also with "DateTime" for "DT"; a line table's only with its words in front. Empty for
// another field.
QStringList StempelControls(const TTabellenBeschreibung& T, const QString& Feld)
{
    if (!IstStempelFeld(T.Tabelle, Feld) || (!T.Kopf && T.StempelVorsatz.isEmpty()))
        return {};
    const QString name = T.StempelVorsatz + u"E"_s + NachPraefix(Feld);
    QStringList l{name};
    if (name.endsWith(u"_DT"_s, Qt::CaseInsensitive))
        l << name.chopped(2) + u"DateTime"_s;
    return l;
}

// Whether any table of the dictionary has a field of that name.
bool FeldIrgendwoBekannt(const QString& Feld)
{
    for (int n = 1; n <= FeldRecAnzahl; ++n)
        if (TextGleich(FeldRecs[n].FeldName, Feld))
            return true;
    return false;
}

bool IstRechenfeld(const TFensterBeschreibung& B, const QString& Feld)
{
    for (const TTabellenBeschreibung& t : B.Tabellen)
        for (const TRechenfeld& r : t.Rechenfelder)
            if (TextGleich(r.Feld, Feld))
                return true;
    return false;
}

// A field of one of the window's tables or one of its computed columns.
bool FensterFeldBekannt(const TFensterBeschreibung& B, const QString& Feld)
{
    if (TextLeer(Feld))
        return false;
    for (const TTabellenBeschreibung& t : B.Tabellen) {
        QStringList felder;
        FelderDerTabelle(t.Tabelle, felder);
        if (FeldBekannt(felder, Feld))
            return true;
    }
    return IstRechenfeld(B, Feld);
}

} // namespace

QString RollenWort(TAktionsRolle Rolle)
{
    switch (Rolle) {
    case TAktionsRolle::Neu:
        return u"Neu"_s;
    case TAktionsRolle::Aendern:
        return u"Aendern"_s;
    case TAktionsRolle::Loeschen:
        return u"Loeschen"_s;
    case TAktionsRolle::Abbrechen:
        return u"Abbrechen"_s;
    case TAktionsRolle::Suchen:
        return u"Suchen"_s;
    }
    return {};
}

QList<TAktionsBeschreibung> KopfAktionen()
{
    return {{TAktionsRolle::Neu, u"A_Neu"_s, u"Bneu"_s},
            {TAktionsRolle::Aendern, u"A_Aendern"_s, u"Baendern"_s},
            {TAktionsRolle::Loeschen, u"A_Loeschen"_s, u"Bloeschen"_s},
            {TAktionsRolle::Abbrechen, u"A_Abbrechen"_s, u"Babbrechen"_s},
            {TAktionsRolle::Suchen, u"A_Suchen"_s, u"Bsuchen"_s}};
}

QList<TAktionsBeschreibung> AktionenNachMuster(const QString& ActionMuster,
                                               const QString& ButtonMuster, bool MitSuchen)
{
    QList<TAktionsBeschreibung> l;
    for (TAktionsRolle r : AlleRollen) {
        if (r == TAktionsRolle::Suchen && !MitSuchen)
            continue;
        const QString wort = RollenWort(r);
        l.append({r, QString(ActionMuster).replace(u"@@"_s, wort),
                  ButtonMuster.isEmpty() ? QString() : QString(ButtonMuster).replace(u"@@"_s, wort)});
    }
    return l;
}

TTabellenBeschreibung KopfTabelle(TTabellenBeschreibung Eigenes)
{
    Eigenes.Kopf = true;
    if (Eigenes.Aktionen.isEmpty())
        Eigenes.Aktionen = KopfAktionen();
    return Eigenes;
}

TTabellenBeschreibung KopfTabelle(const QString& ActionMuster, const QString& ButtonMuster,
                                  TTabellenBeschreibung Eigenes)
{
    Eigenes.Aktionen = AktionenNachMuster(ActionMuster, ButtonMuster, true);
    return KopfTabelle(std::move(Eigenes));
}

TTabellenBeschreibung ZeilenTabelle(const QString& ActionMuster, const QString& ButtonMuster,
                                    TTabellenBeschreibung Eigenes)
{
    Eigenes.Kopf = false;
    // Without a pattern the actions the table names itself stay (a line's actions named one by
    // one); a pattern names them all.
    if (!ActionMuster.isEmpty() || Eigenes.Aktionen.isEmpty())
        Eigenes.Aktionen = AktionenNachMuster(ActionMuster, ButtonMuster, false);
    return Eigenes;
}

TTabellenBeschreibung ZeilenTabelle(const QString& Wort, TTabellenBeschreibung Eigenes)
{
    return ZeilenTabelle(u"A_"_s + Wort + u"_@@"_s, u"B_"_s + Wort + u"_@@"_s, std::move(Eigenes));
}

QString SpaltenWort(TVerborgeneWerte Art)
{
    switch (Art) {
    case TVerborgeneWerte::Netto:
        return u"netto"_s;
    case TVerborgeneWerte::Sekunden:
        return u"sekunden"_s;
    case TVerborgeneWerte::Stundensatz:
        break;
    }
    return {};
}

TEditPaareBeschreibung KundenEditPaare()
{
    TEditPaareBeschreibung b;
    b.Panel = u"P_Kunde"_s;
    b.Paare = {{u"E_KontaktVorname"_s, u"E_Kontaktname"_s, 107},
               {u"E_KontaktMail"_s, u"E_KontaktMailJob"_s, 171},
               {u"E_KontaktAdresse1"_s, u"E_KontaktAdresse2"_s, 171},
               {u"E_KontaktRgName1"_s, u"E_KontaktRgName2"_s, 107},
               {u"E_KontaktRgAdresse1"_s, u"E_KontaktRgAdresse2"_s, 171}};
    return b;
}

TBindungsErgebnis FeldBindungenAufloesen(const TTabellenBeschreibung& T, const QStringList& ControlNamen)
{
    TBindungsErgebnis e;
    QStringList felder;
    FelderDerTabelle(T.Tabelle, felder);
    // The described lines by field, the last line of a field counting; and the controls that may
    // stand for a field by the rest of their name, in the order of the form. Both are made once,
    // so that a field looks up its line and its controls instead of comparing itself with every
    // line and every control of the window.
    QHash<QString, const TFeldBeschreibung*> zeilen;
    for (const TFeldBeschreibung& b : T.Felder)
        zeilen.insert(NamensSchluessel(b.Feld), &b);
    for (const TFeldBeschreibung& b : T.Felder)
        if (!FeldBekannt(felder, b.Feld))
            e.Fehler << T.Tabelle + u": Feld "_s + b.Feld + u" ist nicht definiert"_s;
    QStringList stempelEdits;
    for (const QString& feld : std::as_const(felder))
        stempelEdits << StempelControls(T, feld);
    QHash<QString, QList<qsizetype>> nachRest;
    for (qsizetype i = 0; i < ControlNamen.size(); ++i) {
        const QString& c = ControlNamen[i];
        if (c.contains(u'_') && !stempelEdits.contains(c, Qt::CaseInsensitive))
            nachRest[NamensSchluessel(NachPraefix(c))].append(i);
    }
    for (const QString& feld : std::as_const(felder)) {
        if (const TFeldBeschreibung* zeile = zeilen.value(NamensSchluessel(feld))) {
            if (!zeile->Auslassen)
                e.Bindungen.append({feld, zeile->Control, zeile->LookupKey,
                                    zeile->LookupResult});
            continue;
        }
        // An audit field shows in its audit edit; another field in the control named after it,
        // with or without the table's word in front, unless that is an audit edit of the table.
        QStringList passend;
        if (IstStempelFeld(T.Tabelle, feld)) {
            const QStringList stempel = StempelControls(T, feld);
            for (const QString& c : ControlNamen)
                if (stempel.contains(c, Qt::CaseInsensitive))
                    passend << c;
        } else {
            const QString rest = NachPraefix(feld);
            QList<qsizetype> stellen = nachRest.value(NamensSchluessel(rest));
            if (!T.Vorsatz.isEmpty())
                stellen << nachRest.value(NamensSchluessel(T.Vorsatz + rest));
            std::sort(stellen.begin(), stellen.end());
            for (qsizetype i : std::as_const(stellen))
                passend << ControlNamen[i];
        }
        if (passend.size() > 1) {
            e.Fehler << T.Tabelle + u": Feld "_s + feld + u" passt zu "_s + passend.join(u", "_s);
            continue;
        }
        if (passend.size() == 1)
            e.Bindungen.append({feld, passend.first()});
        else if (IstSchluesselFeld(T.Tabelle, feld) || IstStempelFeld(T.Tabelle, feld))
            e.Bindungen.append({feld, QString()});
    }
    return e;
}

QStringList UnbekannteFeldnamen(const TFensterBeschreibung& B)
{
    QStringList fehler;
    for (const TTabellenBeschreibung& t : B.Tabellen) {
        QStringList felder;
        FelderDerTabelle(t.Tabelle, felder);
        if (felder.isEmpty()) {
            fehler << u"Tabelle "_s + t.Tabelle + u" ist nicht definiert"_s;
            continue;
        }
        // A name of the table's own row, or any table's field where the row reads another table.
        auto eigenes = [&](const QString& Was, const QString& Feld) {
            if (!Feld.isEmpty() && !FeldBekannt(felder, Feld) && !IstRechenfeld(B, Feld))
                fehler << t.Tabelle + u": "_s + Was + u" "_s + Feld + u" ist nicht definiert"_s;
        };
        auto fremdes = [&](const QString& Was, const QString& Feld) {
            if (!Feld.isEmpty() && !FeldIrgendwoBekannt(Feld))
                fehler << t.Tabelle + u": "_s + Was + u" "_s + Feld + u" ist nicht definiert"_s;
        };
        for (const TRechenfeld& r : t.Rechenfelder) {
            eigenes(u"Feld"_s, r.TagVon);
            eigenes(u"Feld"_s, r.NameVon);
            fremdes(u"Feld"_s, r.NameSchluessel);
            fremdes(u"Feld"_s, r.NameErgebnis);
        }
        for (const TFeldBeschreibung& f : t.Felder) {
            fremdes(u"Feld"_s, f.LookupKey);
            fremdes(u"Feld"_s, f.LookupResult);
        }
    }
    for (const TVerbergenBeschreibung& v : B.Verbergen)
        for (const QString& s : v.Spalten)
            if (!FeldIrgendwoBekannt(s) && !IstRechenfeld(B, s))
                fehler << u"Spalte "_s + s + u" ist nicht definiert"_s;
    // A reaction shows fields of the window's own tables anew.
    for (const TReaktion& r : B.Reaktionen)
        for (const QString& f : r.Auffrischen)
            if (!FensterFeldBekannt(B, f))
                fehler << r.Control + u": Feld "_s + f + u" ist nicht definiert"_s;
    if (B.OeffnungsZeitraum) {
        const auto kopf = std::find_if(B.Tabellen.begin(), B.Tabellen.end(),
                                       [](const TTabellenBeschreibung& t) { return t.Kopf; });
        QStringList felder;
        if (kopf != B.Tabellen.end())
            FelderDerTabelle(kopf->Tabelle, felder);
        if (!FeldBekannt(felder, B.OeffnungsZeitraum->Feld))
            fehler << u"Zeitraum: Feld "_s + B.OeffnungsZeitraum->Feld + u" ist nicht definiert"_s;
    }
    return fehler;
}

} // namespace korv
