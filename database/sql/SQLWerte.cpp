// How identifiers and values become SQL text.
#include "database/sql/SQLWerte.h"

#include "core/Benutzer.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/dialog/DialogService.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <algorithm>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QDate TagNull(1899, 12, 30);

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
    return Bezeichner.isEmpty() ? QStringLiteral("\"") : Text;
}

namespace {

// Appends the identifier in double quotes: built in place, since every statement text names many.
void BezeichnerAnhaengen(QString& Ziel, const QString& Bezeichner)
{
    QStringView Innen = Bezeichner;
    if (Innen.size() >= 2 && Innen.startsWith(u'"') && Innen.endsWith(u'"'))
        Innen = Innen.sliced(1, Innen.size() - 2);
    Ziel += u'"';
    for (const QChar z : Innen) {
        Ziel += z;
        if (z == u'"')
            Ziel += z;
    }
    Ziel += u'"';
}

} // namespace

QString SQLBezeichner(const QString& Bezeichner)
{
    QString s;
    s.reserve(Bezeichner.size() + 2);
    BezeichnerAnhaengen(s, Bezeichner);
    return s;
}

QString SQLBezeichnerListe(const QStringList& Bezeichner)
{
    QString s;
    qsizetype Laenge = 0;
    for (const QString& f : Bezeichner)
        Laenge += f.size() + 4;
    s.reserve(Laenge);
    for (qsizetype i = 0; i < Bezeichner.size(); ++i) {
        if (i > 0)
            s += u", "_s;
        BezeichnerAnhaengen(s, Bezeichner[i]);
    }
    return s;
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

QString FeldOhneTabellenpraefix(const QString& Feld)
{
    const qsizetype p = Feld.indexOf(u'.');
    return p < 0 ? Feld : Feld.mid(p + 1);
}

QString SQLWertRoh(Tdatentyp Datentyp, const QVariant& Wert)
{
    if (Datentyp == Tdatentyp::b)
        return WertIstWahr(Wert) ? QStringLiteral("true") : QStringLiteral("false");
    if (!Wert.isValid() || IstSQLNull(Wert))
        return {};
    // Date-time and floating-point columns take numbers in the fixed form with "."; every other
    // column (a text compared with or set to a number) gets the number as the program writes it.
    const bool FesteForm = Datentyp == Tdatentyp::dt || Datentyp == Tdatentyp::r;
    const auto Zahl = [FesteForm](double z) { return FesteForm ? ZahlText(z) : ProzessFloatZuText(z); };
    switch (Wert.typeId()) {
    case QMetaType::QDateTime:
        return Zahl(TagZahl(Wert.toDateTime()));
    case QMetaType::QDate:
        return QString::number(TagNull.daysTo(Wert.toDate()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Zahl(Wert.toDouble());
    case QMetaType::Bool:
        return Wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        break;
    }
    QString Text = Wert.toString();
    if (FesteForm)
        Text.replace(u',', u'.');
    return Text;
}

QString SQLWertText(const QString& Feld, const QVariant& Wert, const QString& Operator)
{
    return SQLWertSchreiber().Wert(Feld, Wert, Operator);
}

QString SQLWertSchreiber::Wert(const QString& Feld, const QVariant& Wert, const QString& Operator)
{
    const QString Roh = SQLWertRoh(DatentypZuFeld(Feld), Wert);
    const QString Op = TextTrimmen(Operator);
    if (Op.compare(u"like"_s, Qt::CaseInsensitive) == 0)
        return Muster(Roh, true);
    if (Op.compare(u"not like"_s, Qt::CaseInsensitive) == 0)
        return Muster(Roh, false);
    return Text(Roh);
}

QString SQLWertSchreiber::Text(const QString& Text)
{
    return Parameter_ ? Marke(Text) : WertQuoten(Text);
}

QString SQLWertSchreiber::Zahl(qint64 Zahl)
{
    if (!Parameter_)
        return WertQuoten(QString::number(Zahl));
    Parameter_->append(Zahl);
    return u"?"_s;
}

QString SQLWertSchreiber::MusterWert(const QString& Text, bool Teil, bool& Maskiert)
{
    QString M = LikeMaskieren(Text, &Maskiert);
    if (Teil)
        M = u'%' + M + u'%';
    return Parameter_ ? Marke(M) : WertQuoten(M);
}

QString SQLWertSchreiber::Muster(const QString& Text, bool Teil)
{
    bool Maskiert = false;
    const QString M = MusterWert(Text, Teil, Maskiert);
    // The clause only where it is needed keeps the ordinary statements as they always read.
    return M + (Parameter_ || Maskiert ? SQLLikeEscape() : QString());
}

QString SQLWertSchreiber::FallfreiMuster(const QString& Text, bool Teil)
{
    bool Maskiert = false;
    const QString M = MusterWert(Text, Teil, Maskiert);
    return SQLFallfrei(M) + (Parameter_ || Maskiert ? SQLLikeEscape() : QString());
}

QString SQLWertSchreiber::FallfreiText(const QString& Text)
{
    return SQLFallfrei(this->Text(Text));
}

QString SQLWertSchreiber::Marke(const QString& Text)
{
    // The longest text a marker of the database's one-byte character set can take.
    constexpr qsizetype Hoechstlaenge = 32765;
    Parameter_->append(Text);
    return u"CAST(? AS VARCHAR("_s + QString::number(std::clamp<qsizetype>(Text.size(), 1, Hoechstlaenge))
        + u"))"_s;
}

QString SQLFallfrei(const QString& Ausdruck)
{
    // The database's UPPER treats every letter of its character set alike in a column and in a
    // value, whichever character set the value arrives in; it leaves "ß" as it is.
    return u"UPPER("_s + Ausdruck + u')';
}

QString LikeMaskieren(const QString& Text, bool* Maskiert)
{
    QString Ergebnis;
    Ergebnis.reserve(Text.size());
    bool Geaendert = false;
    for (const QChar c : Text) {
        if (c == u'%' || c == u'_' || c == u'\\') {
            Ergebnis += u'\\';
            Geaendert = true;
        }
        Ergebnis += c;
    }
    if (Maskiert)
        *Maskiert = Geaendert;
    return Ergebnis;
}

QString SQLLikeEscape()
{
    return QStringLiteral(" ESCAPE '\\'");
}

namespace {

// Splits a list text into its items: "," separates, an item in single quotes may hold "," and
// '' for an apostrophe; blanks around unquoted items are dropped.
QStringList ListeLesen(const QString& Text)
{
    QStringList Teile;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i <= n) {
        while (i < n && Text.at(i).unicode() <= 0x20)
            ++i;
        QString Teil;
        if (i < n && Text.at(i) == u'\'') {
            ++i;
            while (i < n) {
                if (Text.at(i) == u'\'') {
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
        if (i == n) {
            Teile << QString();
            break;
        }
    }
    return Teile;
}

} // namespace

QStringList SQLWertLiterale(const QString& Feld, const QVariant& Wert)
{
    const Tdatentyp Typ = DatentypZuFeld(Feld);
    QStringList Literale;
    if (Wert.typeId() == QMetaType::QStringList || Wert.typeId() == QMetaType::QVariantList) {
        for (const QVariant& Element : Wert.toList())
            Literale << WertQuoten(SQLWertRoh(Typ, Element));
    } else {
        for (const QString& Teil : ListeLesen(SQLWertRoh(Typ, Wert)))
            Literale << WertQuoten(Teil);
    }
    return Literale;
}

QString AbgeleiteterName(const QString& Praefix, const QString& Name)
{
    constexpr qsizetype Hoechstlaenge = 31;
    const QString Ganz = Praefix + Name;
    if (Ganz.size() <= Hoechstlaenge)
        return Ganz;
    // FNV-1a over the name's bytes: the same name gives the same hash in every version.
    quint32 h = 2166136261u;
    for (const char c : Ganz.toUtf8()) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    const QString Hash = QString::number(h & 0xFFFFFFu, 16).rightJustified(6, u'0').toUpper();
    return Ganz.left(Hoechstlaenge - Hash.size() - 1) + u'_' + Hash;
}

bool ImDatenbankZeichensatz(const QString& Text)
{
    bool Lateinisch = true;
    for (const QChar c : Text)
        if (c.unicode() >= 0x80) {
            Lateinisch = false;
            break;
        }
    if (Lateinisch)
        return true;
    iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return true; // without the converter the database is left to judge
    QByteArray Ein = Text.toUtf8();
    QByteArray Aus(Ein.size() * 2 + 4, '\0');
    char* e = Ein.data();
    char* a = Aus.data();
    size_t eRest = static_cast<size_t>(Ein.size());
    size_t aRest = static_cast<size_t>(Aus.size());
    const size_t r = iconv(cd, &e, &eRest, &a, &aRest);
    iconv_close(cd);
    return r != static_cast<size_t>(-1) && eRest == 0;
}

double SQLJetzt()
{
    if (SQLUmgebung.Jetzt)
        return SQLUmgebung.Jetzt();
    return TagZahl(QDateTime::currentDateTime());
}

QString SQLBenutzername()
{
    if (SQLUmgebung.Benutzer)
        return SQLUmgebung.Benutzer();
    return WindowsUserName(0);
}

void SQLMeldungZeigen(const QString& Text)
{
    ui::DialogService::information(Text);
}

QString SQLMarken(int Anzahl)
{
    QStringList m;
    for (int i = 0; i < Anzahl; ++i)
        m << u"?"_s;
    return m.join(u", "_s);
}

} // namespace korv
