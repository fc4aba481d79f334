/*
 * Keeps the program's settings in memory: it builds GlobConfRec from the key table with typed
 * defaults, finds bindings by area and key or by control name, and turns their values into
 * Booleans and whole numbers. GlobConfRecordsErzeugen has to run before a lookup can find
 * anything; values read or saved later replace Wert in place, so the getters need no statement.
 * Bindings are addressed by index, and of two with the same area and key the first one counts.
 * EinstellungLoeschen deletes in the database and leaves the list as it is.
 */
#include "database/settings/EinstellLib.h"

#include "core/Benutzer.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSchluessel.h"
#include "database/connection/DBLib.h"
#include "database/sql/SQLWerte.h"
#include "platform/dialog/DialogService.h"


#include <cmath>

namespace korv {

namespace {

// Turns a default text into a value of the setting's type. An empty text stays an empty string for
// every type, so a number without a default is "no value" and not 0.
QVariant StandardWert(Tdatentyp Typ, const QString& Text)
{
    if (Text.isEmpty())
        return QString();
    switch (Typ) {
    case Tdatentyp::b:
        return Text.compare(u"true", Qt::CaseInsensitive) == 0;
    case Tdatentyp::i:
        return Text.toInt();
    default:
        return Text;
    }
}

int IndexZuControl(const QString& Bereich, const QString& ControlName)
{
    // A settings window looks up each of its hundreds of controls here: the control's name is
    // compared first, since it tells the bindings apart where the area is mostly the same.
    for (int i = 0; i < GlobConfRec.size(); ++i) {
        // The const view keeps the index access from checking on each step whether the list must
        // be detached.
        const TEinRec& r = std::as_const(GlobConfRec)[i];
        if (TextGleich(r.Control, ControlName) && TextGleich(r.Bereich, Bereich))
            return i;
    }
    return -1;
}

QString ComputerName()
{
    try {
        return ArbeitsplatzName(0);
    } catch (const std::exception&) {
        return QStringLiteral("WS_Unbekannt");
    }
}

} // namespace

int LaengeAusText(const QString& Text)
{
    const QString t = TextTrimmen(Text);
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n;
    return FeldlaengeZuFeld(t);
}

void EinRecHinzufuegen(const QString& Bereich, const QString& Control, const QString& Key,
                       const QVariant& Wert, Tdatentyp WertTyp, bool UserAbhaengig,
                       const QString& LaengeText)
{
    TEinRec r;
    // The area is cut to 255 characters before it is stored, so a search with a longer text would
    // not match it.
    r.Bereich = Bereich.left(255);
    r.Control = Control;
    r.Key = Key;
    r.Wert = Wert;
    r.WertTyp = WertTyp;
    r.UserAbhaengig = UserAbhaengig;
    r.Laenge = LaengeAusText(LaengeText);
    GlobConfRec.append(r);
}

void GlobConfRecordsErzeugen()
{
    // Building the list again puts every value back to its default and makes indexes taken
    // earlier, also those in a TEinRecSuche, meaningless.
    GlobConfRec.clear();
    // Only the first entry of the key table gets the computer name appended, so that entry has to
    // keep its place at the head of the table.
    bool erste = true;
    for (const TEinstellungsSchluessel& s : EinstellungsSchluesselTabelle()) {
        QString Key = QString::fromUtf16(s.Key);
        // Each workstation keeps its own global row for windows without border.
        if (erste)
            Key += ComputerName();
        erste = false;
        EinRecHinzufuegen(QString::fromUtf16(s.Bereich), QString::fromUtf16(s.Control), Key,
                          StandardWert(s.WertTyp, QString::fromUtf16(s.Standard)), s.WertTyp,
                          s.UserAbhaengig, QString::fromUtf16(s.Laenge));
    }
    // These entries have no control name and length 0. They come after the key table's, so an
    // entry there with the same area and key is found first.
    for (const TEinstellungsZusatz& z : EinstellungsSchluesselZusatz())
        EinRecHinzufuegen(z.Bereich, QString(), z.Key, StandardWert(z.WertTyp, z.Standard), z.WertTyp,
                          z.UserAbhaengig, QString());
}

int EinRecIndex(const QString& Bereich, const QString& Key)
{
    for (int i = 0; i < GlobConfRec.size(); ++i) {
        const TEinRec& r = GlobConfRec[i];
        if (TextGleich(r.Bereich, Bereich) && TextGleich(r.Key, Key))
            return i;
    }
    return -1;
}

namespace {

// Area and key joined into one plain-ASCII key (trimmed, lower case); empty when either holds
// another character.
QString AsciiSchluessel(const QString& Bereich, const QString& Key)
{
    const QStringView b = TextTrimmenAnsicht(Bereich);
    const QStringView k = TextTrimmenAnsicht(Key);
    QString s;
    s.reserve(b.size() + k.size() + 1);
    for (QStringView t : {b, k}) {
        for (QChar c : t) {
            if (c.unicode() >= 0x80)
                return {};
            s.append(c.unicode() >= u'A' && c.unicode() <= u'Z' ? QChar(c.unicode() + 32) : c);
        }
        // The separator follows both parts. It keeps "ab" + "c" apart from "a" + "bc", and it
        // makes the key of two empty texts non-empty, so an empty result can only mean a character
        // outside ASCII.
        s.append(QChar(0x1f));
    }
    return s;
}

} // namespace

TEinRecSuche::TEinRecSuche()
{
    Ascii_.reserve(GlobConfRec.size());
    for (int i = 0; i < GlobConfRec.size(); ++i) {
        const QString s = AsciiSchluessel(GlobConfRec[i].Bereich, GlobConfRec[i].Key);
        // The indexes are appended in ascending order; Index relies on that to stop early.
        if (s.isEmpty())
            AndereIndizes_.append(i);
        else if (!Ascii_.contains(s))
            Ascii_.insert(s, i); // the first binding of a pair, as EinRecIndex finds it
    }
}

int TEinRecSuche::Index(const QString& Bereich, const QString& Key) const
{
    const QString s = AsciiSchluessel(Bereich, Key);
    if (s.isEmpty())
        return EinRecIndex(Bereich, Key); // rare: a stored row with other characters
    const int Gefunden = Ascii_.value(s, -1);
    // A binding outside the hash wins only if it stands earlier in the list. With a hash hit at
    // 40, one at 12 is still compared, while one at 55 ends the loop.
    for (int i : AndereIndizes_) {
        if (Gefunden >= 0 && i > Gefunden)
            break;
        const TEinRec& r = GlobConfRec[i];
        if (TextGleich(r.Bereich, Bereich) && TextGleich(r.Key, Key))
            return i;
    }
    return Gefunden;
}

bool EinstellungLesen(const QString& Bereich, const QString& Key, QVariant& Wert)
{
    const int i = EinRecIndex(Bereich, Key);
    if (i < 0)
        return false;
    // The value is copied even when it is empty and the result is false, so callers have to go by
    // the result and not by whether Wert changed.
    Wert = GlobConfRec[i].Wert;
    return VariantNichtLeer(Wert);
}

bool EinstellungWahr(const QVariant& Wert)
{
    return WertIstWahr(Wert);
}

int EinstellungGanzzahl(const QVariant& Wert)
{
    if (!Wert.isValid() || Wert.isNull())
        return 0;
    switch (Wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return Wert.toInt();
    case QMetaType::Double: {
        const double d = Wert.toDouble();
        // Fractions are not rounded: 3.0 gives 3, while 3.5 gives 0. The range test keeps the
        // conversion to int defined.
        if (std::floor(d) == d && std::abs(d) <= 2147483647.0)
            return static_cast<int>(d);
        return 0;
    }
    default: {
        bool ok = false;
        // Booleans come here too; their text "true" or "false" is no number, so they give 0.
        const int n = TextTrimmen(Wert.toString()).toInt(&ok);
        return ok ? n : 0;
    }
    }
}

bool EinstellungBool(const QString& Key, bool Standard, const QString& Bereich)
{
    QVariant Wert;
    if (EinstellungLesen(Bereich, Key, Wert))
        return EinstellungWahr(Wert);
    return Standard;
}

int EinstellungInt(const QString& Key, bool MinusEinsWennFehlt, const QString& Bereich)
{
    QVariant Wert;
    if (EinstellungLesen(Bereich, Key, Wert))
        return EinstellungGanzzahl(Wert);
    // The -1 stands for a missing or empty value only; a value that is there but is no number
    // gives 0 above.
    return MinusEinsWennFehlt ? -1 : 0;
}

void EinRecWertSetzen(const QString& Bereich, const QString& Key, const QVariant& Wert)
{
    const int i = EinRecIndex(Bereich, Key);
    if (i < 0) {
        LogFehlerSchreiben(MeldungMitWertenInAnfuehrungszeichen(
                               QStringLiteral("Die Einstellungen für Thema @@ konnte nicht eingetragen werden."), Key),
                           true);
        return;
    }
    // Changes the value in memory only; storing it in the database is a separate step.
    GlobConfRec[i].Wert = Wert;
}

int EinRecLaengeZuControl(const QString& ControlName)
{
    for (const TEinRec& r : std::as_const(GlobConfRec)) {
        if (TextGleich(r.Control, ControlName))
            return r.Laenge;
    }
    return 0;
}

int EinRecLaengeZuControl(const QObject* ListBox)
{
    return ListBox ? EinRecLaengeZuControl(ListBox->objectName()) : 0;
}

void EinstellungLoeschen(const QString& Bereich, const QString& Key)
{
    SQL_Delete_ConfigAll(TextTrimmen(Bereich).isEmpty() ? QStringLiteral("Basis") : Bereich, Key);
}

bool EinRecKeyZuControl(const QString& Bereich, const QString& ControlName, QString& Key,
                        Tdatentyp& WertTyp)
{
    if (GlobConfRec.isEmpty()) {
        ui::DialogService::information(QStringLiteral(
            "Es wurden keine aktuellen Konfigurations-Einstellungen gefunden. (GlobConfRec leer)"));
        return false;
    }
    const int i = IndexZuControl(Bereich, ControlName);
    if (i < 0)
        return false;
    Key = GlobConfRec[i].Key;
    WertTyp = GlobConfRec[i].WertTyp;
    return true;
}

bool EinRecKeyUndUserZuControl(const QString& Bereich, const QString& ControlName, QString& Key,
                               bool& UserAbhaengig)
{
    const int i = IndexZuControl(Bereich, ControlName);
    if (i < 0)
        return false;
    Key = GlobConfRec[i].Key;
    UserAbhaengig = GlobConfRec[i].UserAbhaengig;
    return true;
}

Tdatentyp EinRecWertTypZuControl(const QString& Bereich, const QString& ControlName)
{
    const int i = IndexZuControl(Bereich, ControlName);
    // An unknown control is answered with the whole-number type, so the result alone does not show
    // whether a binding exists.
    return i < 0 ? Tdatentyp::i : GlobConfRec[i].WertTyp;
}

bool EinRecUserAbhaengigZuControl(const QString& Bereich, const QString& ControlName)
{
    const int i = IndexZuControl(Bereich, ControlName);
    return i >= 0 && GlobConfRec[i].UserAbhaengig;
}

} // namespace korv
