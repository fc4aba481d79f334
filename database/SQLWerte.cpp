// How identifiers and values become SQL text.
#include "database/SQLWerte.h"

#include "core/Benutzer.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/Datenfeldabfragen.h"
#include "platform/ui/DialogService.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Day 0 of the day numbers, so 1900-01-01 is day 2.
const QDate TagNull(1899, 12, 30);

// Whole days since TagNull plus the time as a fraction of a day: 1900-01-01 18:00 gives 2 + 0.75 =
// 2.75.
double TagZahl(const QDateTime& Moment)
{
    const QTime t = Moment.time();
    const double Bruch = (t.msecsSinceStartOfDay()) / 86400000.0;
    return static_cast<double>(TagNull.daysTo(Moment.date())) + Bruch;
}

// Number texts in their fixed form: up to 15 significant digits, "." as decimal separator.
QString ZahlText(double Wert)
{
    return QString::number(Wert, 'g', 15);
}

// Only ASCII letters count, so an umlaut, a blank or a "." makes SQLTabelle quote the name. The
// empty name is not plain either.
bool IstEinfacherName(const QString& Name)
{
    if (Name.isEmpty())
        return false;
    for (const QChar c : Name) {
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')
            || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// The variant is valid but null, which is how IstSQLNull tells it from an unassigned QVariant().
QVariant SQLNull()
{
    return QVariant::fromValue(nullptr);
}

bool IstSQLNull(const QVariant& Wert)
{
    return Wert.isValid() && Wert.isNull();
}

QString BezeichnerQuoten(const QString& Bezeichner)
{
    QString Text = Bezeichner;
    if (!Text.startsWith(u'"'))
        Text.prepend(u'"');
    // A lone quote already counts as the opening one, so an empty identifier gives one quote.
    if (Text.size() < 2 || !Text.endsWith(u'"'))
        Text.append(u'"');
    // The steps above turn an empty identifier into two quotes, so that case is answered
    // separately here.
    return Bezeichner.isEmpty() ? QStringLiteral("\"") : Text;
}

QString SQLBezeichner(const QString& Bezeichner)
{
    QString Innen = Bezeichner;
    // The size test keeps a lone quote from serving as both opening and closing one; it is doubled
    // as content instead.
    if (Innen.size() >= 2 && Innen.startsWith(u'"') && Innen.endsWith(u'"'))
        Innen = Innen.mid(1, Innen.size() - 2);
    // Doubling comes after the outer quotes are removed, otherwise they would be doubled too: a"b
    // becomes "a""b".
    Innen.replace(u"\""_s, u"\"\""_s);
    return u'"' + Innen + u'"';
}

QString SQLTabelle(const QString& Tabelle)
{
    const QString Name = TextTrimmen(Tabelle);
    return IstEinfacherName(Name) ? Name : SQLBezeichner(Name);
}

QString WertQuoten(const QString& Wert)
{
    QString Innen = Wert;
    Innen.replace(u"'"_s, u"''"_s);
    return u'\'' + Innen + u'\'';
}

// Cuts at the first ".", so "A.B.C" gives "B.C".
QString FeldOhneTabellenpraefix(const QString& Feld)
{
    const qsizetype p = Feld.indexOf(u'.');
    return p < 0 ? Feld : Feld.mid(p + 1);
}

QString SQLWertRoh(Tdatentyp Datentyp, const QVariant& Wert)
{
    // Decided before the null test: for this type an unassigned or null value also becomes true or
    // false, as WertIstWahr judges it, and not the empty text.
    if (Datentyp == Tdatentyp::b)
        return WertIstWahr(Wert) ? QStringLiteral("true") : QStringLiteral("false");
    if (!Wert.isValid() || IstSQLNull(Wert))
        return {};
    // From here the type of the value decides, not that of the field: a QDate becomes a day number
    // whatever the field is.
    switch (Wert.typeId()) {
    case QMetaType::QDateTime:
        return ZahlText(TagZahl(Wert.toDateTime()));
    case QMetaType::QDate:
        return QString::number(TagNull.daysTo(Wert.toDate()));
    case QMetaType::Double:
    case QMetaType::Float:
        return ZahlText(Wert.toDouble());
    case QMetaType::Bool:
        return Wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        break;
    }
    QString Text = Wert.toString();
    // Typed texts may carry a decimal comma: "12,5" becomes "12.5".
    if (Datentyp == Tdatentyp::dt || Datentyp == Tdatentyp::r)
        Text.replace(u',', u'.');
    return Text;
}

QString SQLWertText(const QString& Feld, const QVariant& Wert, const QString& Operator)
{
    QString Text = SQLWertRoh(DatentypZuFeld(Feld), Wert);
    // The "%" signs go on before quoting so that they stand inside the literal: O'N gives
    // '%O''N%'. Case and blanks around the operator do not matter.
    if (TextTrimmen(Operator).compare(u"like"_s, Qt::CaseInsensitive) == 0)
        Text = u'%' + Text + u'%';
    return WertQuoten(Text);
}

namespace {

// Splits a list text into its items: "," separates, an item in single quotes may hold "," and
// '' for an apostrophe; blanks around unquoted items are dropped.
QStringList ListeLesen(const QString& Text)
{
    QStringList Teile;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    // "<=" lets the loop run once for an empty text, which gives one empty item rather than none.
    while (i <= n) {
        while (i < n && Text.at(i).unicode() <= 0x20)
            ++i;
        QString Teil;
        if (i < n && Text.at(i) == u'\'') {
            ++i;
            while (i < n) {
                if (Text.at(i) == u'\'') {
                    // A doubled apostrophe is content, a single one ends the item: 'a,b',c is read
                    // as a,b and c.
                    if (i + 1 < n && Text.at(i + 1) == u'\'') {
                        Teil += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                Teil += Text.at(i++);
            }
            // Whatever follows the closing quote up to the next "," belongs to the item.
            while (i < n && Text.at(i) != u',')
                Teil += Text.at(i++);
            Teile << Teil;
        } else {
            while (i < n && Text.at(i) != u',')
                Teil += Text.at(i++);
            Teile << TextTrimmen(Teil);
        }
        if (i >= n)
            break;
        ++i; // the ","
        // A "," at the very end is followed by one more, empty item: "a," gives a and the empty
        // text.
        if (i == n) {
            Teile << QString();
            break;
        }
    }
    return Teile;
}

} // namespace

QString SQLWertListe(const QString& Feld, const QVariant& Wert)
{
    const Tdatentyp Typ = DatentypZuFeld(Feld);
    QStringList Literale;
    // Elements of a list value skip ListeLesen, so a "," inside one does not split it. An empty
    // list gives an empty text, while an empty text value gives ''.
    if (Wert.typeId() == QMetaType::QStringList || Wert.typeId() == QMetaType::QVariantList) {
        for (const QVariant& Element : Wert.toList())
            Literale << WertQuoten(SQLWertRoh(Typ, Element));
    } else {
        for (const QString& Teil : ListeLesen(SQLWertRoh(Typ, Wert)))
            Literale << WertQuoten(Teil);
    }
    return Literale.join(u',');
}

double SQLJetzt()
{
    if (SQLJetztHook)
        return SQLJetztHook();
    // Local time, not UTC, so the day changes at local midnight.
    return TagZahl(QDateTime::currentDateTime());
}

QString SQLBenutzername()
{
    if (SQLBenutzerHook)
        return SQLBenutzerHook();
    return WindowsUserName(0);
}

void SQLMeldungZeigen(const QString& Text)
{
    ui::DialogService::information(Text);
}

} // namespace korv
