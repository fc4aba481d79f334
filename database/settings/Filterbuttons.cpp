// The stored definitions of filter buttons.
#include "database/settings/Filterbuttons.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/settings/GeteilteLesung.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Tells the rows that steer a button from its field conditions. FilterButtonWerteLesen takes every
// other name as a field caption, so a new kind of control row has to be listed here or it turns up
// as a condition.
bool IstSteuerzeile(const QString& Name)
{
    for (const char* s : {"Sichtbar", "Hinweistext", "Sort1", "Sort2", "UserFilter", "Bildindex"})
        if (TextGleich(Name, QString::fromLatin1(s)))
            return true;
    return false;
}

const QString Zeilenpraefix = u"FBW_"_s;

// The rows of keys that hold the prefix anywhere (case-free) in stored order: the key trimmed,
// and the value. The caller keeps those that begin with what it looks for.
QList<std::pair<QString, QString>> GespeicherteZeilen(const QString& P)
{
    TSQL_Select Sel;
    Sel.AddFeld(feld::CA_Key);
    Sel.AddFeld(feld::CA_Wert_S);
    Sel.AddWhere(feld::CA_Bereich, u"Basis"_s, u"="_s);
    Sel.AddWhere(feld::CA_Key, P, u"LIKE"_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    QList<std::pair<QString, QString>> Zeilen;
    for (; !q->eof(); q->next())
        Zeilen.append({q->field(0)->asString().trimmed(), q->field(1)->asString()});
    return Zeilen;
}

// The one reading of every button's rows while a TFilterbuttonLesung is alive.
TGeteilteLesung<QList<std::pair<QString, QString>>> Lesung;

const QList<std::pair<QString, QString>>* AlleZeilen()
{
    // The exception must not leave this function: an empty answer makes the shared reading
    // remember the failure and return nullptr. Within one scope the failure is therefore logged
    // once, not once per button, until the reading is forgotten.
    return Lesung.Lesen([]() -> std::optional<QList<std::pair<QString, QString>>> {
        try {
            return GespeicherteZeilen(Zeilenpraefix);
        } catch (const std::exception& e) {
            LogZeileSchreiben(u"Filterbuttons lesen: "_s + QString::fromUtf8(e.what()), false, 1);
            return std::nullopt;
        }
    });
}

} // namespace

// Works from the end of the name: the last two characters are the number, the two before them the
// window code. "BB_Filter_AU03" gives "FBW_AU03_". A name shorter than four characters gets no
// code, so "07" gives "FBW_07_".
QString FilterButtonPraefix(const QString& ButtonName)
{
    const QString n = ButtonName;
    const QString Code = n.size() >= 4 ? n.mid(n.size() - 4, 2) : QString();
    return u"FBW_"_s + Code + n.right(2) + u"_"_s;
}

QList<std::pair<QString, QString>> FilterButtonZeilen(const QString& ButtonName)
{
    const QString P = FilterButtonPraefix(ButtonName);
    const QList<std::pair<QString, QString>>* Alle = AlleZeilen();
    // The button's own statement runs only when there is no shared reading, that is, outside a
    // scope or after a failed one.
    const QList<std::pair<QString, QString>> Eigene = Alle ? QList<std::pair<QString, QString>>() : GespeicherteZeilen(P);
    QList<std::pair<QString, QString>> Zeilen;
    // The shared rows belong to all buttons, and the search also finds the prefix inside a key, so
    // both sources need this check. For "FBW_AU03_" the key "FBW_AU03_Ort" is kept as "Ort".
    for (const auto& [Key, W] : Alle ? *Alle : Eigene)
        if (Key.startsWith(P, Qt::CaseInsensitive))
            Zeilen.append({Key.mid(P.size()), W});
    return Zeilen;
}

std::optional<QString> FilterButtonWert(const QList<std::pair<QString, QString>>& Zeilen, const QString& Name)
{
    // With several rows of the same name the first in stored order wins.
    for (const auto& [k, v] : Zeilen)
        if (TextGleich(k, Name))
            return v;
    return std::nullopt;
}

TFilterbuttonLesung::TFilterbuttonLesung() { Lesung.Beginnen(); }

TFilterbuttonLesung::~TFilterbuttonLesung() { Lesung.Beenden(); }

void FilterbuttonLesungVergessen() { Lesung.Vergessen(); }

void FilterButtonWerteLesen(const QString& ButtonName, QString& Sort1, QString& Sort2,
                            QString& UserFilter, TFilterButtonWertArr& Werte)
{
    // Cleared before the check of the name, so that a caller reusing its variables never keeps the
    // values of another button.
    Werte.clear();
    Sort1.clear();
    Sort2.clear();
    UserFilter.clear();
    if (ButtonName.isEmpty())
        return;
    const auto Zeilen = FilterButtonZeilen(ButtonName);
    // Visibility, hint and picture rows are dropped here as well, although this function does not
    // return them.
    for (const auto& [Name, W] : Zeilen)
        if (!IstSteuerzeile(Name))
            Werte.append({Name, W});
    // A missing row and an empty value look the same to the caller from here on.
    Sort1 = FilterButtonWert(Zeilen, u"Sort1"_s).value_or(QString());
    Sort2 = FilterButtonWert(Zeilen, u"Sort2"_s).value_or(QString());
    UserFilter = FilterButtonWert(Zeilen, u"UserFilter"_s).value_or(QString());
}

} // namespace korv
