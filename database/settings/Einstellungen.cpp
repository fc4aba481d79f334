/*
 * Reads and writes the settings rows of CONFIGALL (program-wide) and CONFIGUSER (per user and
 * computer) and carries them into GlobConfRec and the program's global values. GlobaleConfigsLesen
 * and AlleConfigsLesen load in bulk, and GlobConfRec must be built before them, since rows without
 * a binding are passed over. The other functions handle single rows; while a TConfigAllLesung or
 * TUserConfigLesung scope is open, single reads can be answered from rows read once, and every
 * write or delete drops those rows first. Values lie in one column per type, with amounts as whole
 * hundredths.
 */
#include "database/settings/Einstellungen.h"

#include "core/Feldnamen.h"
#include "core/Programm.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/FirmenDaten.h"
#include "core/Log.h"
#include "core/Programmwerte.h"
#include "core/MapiMail.h"
#include "core/Meldungen.h"
#include "core/SupportMail.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/settings/FruehererAufbau.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/EinstellungsSchluessel.h"
#include "database/settings/Filterbuttons.h"
#include "database/settings/GeteilteLesung.h"
#include "database/settings/PrioFarben.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korv {

namespace {

const QString MeldungSQLFehlerEinstellungen = QStringLiteral("Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@");

QVariant Spalte(const data::Dataset& Q, const QString& Feld)
{
    const data::Field* f = Q.fieldByName(Feld);
    // A null column becomes SQLNull(), so that callers can tell it with IstSQLNull from an empty
    // text or a 0.
    return f->isNull() ? SQLNull() : f->value();
}

// Removes blanks at the end only: "Basis  " becomes "Basis", while a leading blank or a tab at the
// end stays and keeps two keys different.
QString OhneEndleerzeichen(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1) == u' ')
        --n;
    return Text.left(n);
}

// The rows of an opened settings query by their key (as `Schluessel` writes it): each key's first
// row, as a single reading finds one, its columns by their lower-case names as Spalte gives them.
QHash<QString, QHash<QString, QVariant>> ZeilenJeSchluessel(data::Dataset& Q, const QString& KeyFeldName,
                                                            const std::function<QString(const QString&)>& Schluessel)
{
    QHash<QString, QHash<QString, QVariant>> Zeilen;
    // Fetched once: the field belongs to the query and shows the value of whichever row the query
    // stands on.
    const data::Field* KeyFeld = Q.fieldByName(KeyFeldName);
    for (Q.first(); !Q.eof(); Q.next()) {
        const QString Key = Schluessel(KeyFeld->asString());
        if (Zeilen.contains(Key))
            continue;
        // The reference stays valid through the inner loop, because only the row's own hash grows
        // there and not the outer one.
        QHash<QString, QVariant>& Zeile = Zeilen[Key];
        for (int i = 0; i < Q.fieldCount(); ++i)
            Zeile.insert(Q.field(i)->key(), Spalte(Q, Q.field(i)->fieldName()));
    }
    return Zeilen;
}

// The column of CONFIGALL that holds a value of the type; empty for a type it cannot hold.
QString SpalteConfigAll(Tdatentyp Typ)
{
    switch (Typ) {
    case Tdatentyp::s: return feld::CA_Wert_S;
    case Tdatentyp::b: return feld::CA_Wert_B;
    case Tdatentyp::i:
    // An amount shares the whole-number column, as hundredths: 65,50 is stored as 6550.
    case Tdatentyp::r: return feld::CA_Wert_I;
    default: return {};
    }
}

// The user table's counterpart of SpalteConfigAll. It has no entry for amounts, so a user setting
// of type r is refused both when it is read and when it is written.
QString SpalteConfigUser(Tdatentyp Typ)
{
    switch (Typ) {
    case Tdatentyp::s: return feld::CU_Wert_S;
    case Tdatentyp::b: return feld::CU_Wert_B;
    case Tdatentyp::i: return feld::CU_Wert_I;
    default: return {};
    }
}

// A floating-point setting in whole hundredths. A text is read in the German form ("65,50";
// "." alone counts as the decimal separator, beside "," as thousands separator).
bool Hundertstel(const QVariant& Wert, qint64& Ergebnis)
{
    long double Zahl = 0;
    switch (Wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        Zahl = Wert.toDouble();
        break;
    default: {
        QString t = TextTrimmen(Wert.toString());
        // Only a comma makes the points thousands separators: "1.234,50" becomes "1234.50".
        // Without a comma the point stays the decimal separator, so "1.234" is read as 1.234 and
        // ends as 123 hundredths.
        if (t.contains(u','))
            t.remove(u'.').replace(u',', u'.');
        bool ok = false;
        Zahl = t.toDouble(&ok);
        if (!ok)
            return false;
    }
    }
    // A text such as "inf" or "nan" can pass the conversion, so it is sorted out here. The upper
    // limit bounds the result as well: 20,000,000 gives 2,000,000,000 hundredths.
    if (!std::isfinite(static_cast<double>(Zahl)) || std::fabs(static_cast<double>(Zahl)) > 2.0e7)
        return false;
    // Rounds instead of cutting off, since a product such as 0.29 times 100 can lie just below the
    // whole number in binary arithmetic and would otherwise lose a hundredth.
    Ergebnis = std::llround(static_cast<double>(Zahl * 100.0L));
    return true;
}

// A value that the column cannot take is refused before the statement, with a German reason.
bool WertPruefen(const QString& Feld, Tdatentyp Typ, QVariant& Wert, QString& Fehler)
{
    // Wert is changed in place into the form the column stores, so callers pass a copy when they
    // still need the original. An amount becomes its hundredths here; an empty text counts as no
    // number and is refused.
    if (Typ == Tdatentyp::r) {
        qint64 h = 0;
        if (!Hundertstel(Wert, h)) {
            Fehler = QStringLiteral("Der Wert \"%1\" ist keine Zahl.").arg(VariantText(Wert));
            return false;
        }
        Wert = h;
    } else if (Typ == Tdatentyp::i && !IstSQLNull(Wert) && Wert.isValid()) {
        bool ok = false;
        const QString t = TextTrimmen(VariantText(Wert));
        // The parsed number only serves the check; a text that passes is handed on as it came. A
        // Boolean is exempt from the check and becomes 1 or 0 below.
        t.toLongLong(&ok);
        if (!ok && Wert.typeId() != QMetaType::Bool) {
            Fehler = QStringLiteral("Der Wert \"%1\" ist keine ganze Zahl.").arg(t);
            return false;
        }
        if (Wert.typeId() == QMetaType::Bool)
            Wert = Wert.toBool() ? 1 : 0;
    } else if (Typ == Tdatentyp::s) {
        // A length of 0, which FeldlaengeZuFeld gives for an unknown field, switches the check
        // off. A null or invalid value counts as an empty text and passes.
        const int Laenge = FeldlaengeZuFeld(Feld);
        const QString t = IstSQLNull(Wert) || !Wert.isValid() ? QString() : Wert.toString();
        if (Laenge > 0 && t.size() > Laenge) {
            Fehler = QStringLiteral("Der Text ist mit %1 Zeichen zu lang; erlaubt sind %2 Zeichen.")
                         .arg(t.size())
                         .arg(Laenge);
            return false;
        }
    }
    return true;
}

// Throws instead of returning nullptr. Callers that ignore the result use it to get into their own
// catch block at once when there is no connection.
data::Connection* Verbindung()
{
    data::Connection* v = SQLVerbindung();
    if (!v)
        throw std::runtime_error("Keine Verbindung zur Datenbank.");
    return v;
}

// A column of a settings query under the field's current name or, for a table the upgrade has not
// converted yet, under its earlier name; nullptr when the query has neither.
const data::Field* AbfrageSpalte(const data::Dataset& Q, const QString& Tabelle, const QString& Feld)
{
    for (const QString& Name : FeldnamenJedenAufbaus(Tabelle, Feld))
        if (const data::Field* f = Q.findField(Name))
            return f;
    return nullptr;
}

// The value columns of a settings query (Praefix "CA_" of CONFIGALL or "CU_" of CONFIGUSER), each
// looked up by name once, at its first use, instead of once per row. A column that an earlier
// layout lacks (the Boolean one) gives no value: its settings keep their defaults.
class TWertSpalten {
public:
    TWertSpalten(const data::Dataset& Q, const QString& Tabelle, const QString& Praefix)
        : Q_(Q), Tabelle_(Tabelle), Praefix_(Praefix) {}
    const data::Field* S() { return Holen(S_, "Wert_S"); }
    const data::Field* I() { return Holen(I_, "Wert_I"); }
    const data::Field* B() { return Holen(B_, "Wert_B"); }

private:
    const data::Field* Holen(std::optional<const data::Field*>& f, const char* Name)
    {
        // The optional keeps "not looked up yet" apart from "looked up and not there", which is a
        // stored nullptr. A column the table lacks is therefore searched for once and not again
        // for every row.
        if (!f)
            f = AbfrageSpalte(Q_, Tabelle_, Praefix_ + QLatin1String(Name));
        return *f;
    }
    // Held by reference, as are the found fields by pointer: the query has to outlive this object.
    const data::Dataset& Q_;
    QString Tabelle_;
    QString Praefix_;
    std::optional<const data::Field*> S_;
    std::optional<const data::Field*> I_;
    std::optional<const data::Field*> B_;
};

// Takes a stored settings row's value into the record, from the row's column for the record's
// type. A money amount is kept as hundredths in the whole-number column; only the program-wide
// rows hold one. False, record unchanged, for a type the rows cannot hold.
bool ZeilenWertUebernehmen(TEinRec& r, TWertSpalten& Spalten, bool MitBetrag)
{
    const data::Field* f = nullptr;
    switch (r.WertTyp) {
    case Tdatentyp::s: f = Spalten.S(); break;
    case Tdatentyp::i: f = Spalten.I(); break;
    case Tdatentyp::b: f = Spalten.B(); break;
    case Tdatentyp::r:
        if (!MitBetrag)
            return false;
        f = Spalten.I();
        break;
    default: return false;
    }
    // A missing column is no error. The result is true, so no message about the type appears, and
    // the record keeps the value it had.
    if (!f)
        return true;
    switch (r.WertTyp) {
    case Tdatentyp::s: r.Wert = f->asString(); break;
    case Tdatentyp::i: r.Wert = f->asInteger(); break;
    case Tdatentyp::b: r.Wert = f->asBoolean(); break;
    // Only an amount can get here, because the first switch has already returned for the remaining
    // types. 6550 becomes 65.5.
    default: r.Wert = f->asLargeInt() / 100.0; break;
    }
    return true;
}

// Every stored row whose area and key name a settings record gives that record its value. The
// area is that of the column BereichFeld, or Bereich for every row when there is no such column;
// Art names the rows in the message about a type they cannot hold. JedeZeile, when given, sees
// every row's area and key (also of rows without a record) before its value is taken. The columns
// are found also in an earlier layout of the table, which the schema check converts.
void ZeilenUebernehmen(data::Dataset& Q, const QString& Tabelle, const QString& Praefix, bool MitBetrag,
                       const QString& BereichFeld, const QString& Bereich, const QString& Art,
                       const std::function<void(const QString& Bereich, const QString& Key, const data::Field* Text)>&
                           JedeZeile = {})
{
    // Made once for all rows. The loop changes values in GlobConfRec but adds and removes no
    // binding, so the indexes found through it stay right.
    const TEinRecSuche Suche;
    TWertSpalten Spalten(Q, Tabelle, Praefix);
    const data::Field* KeyFeld = nullptr;
    const data::Field* BereichSpalte = nullptr;
    for (Q.first(); !Q.eof(); Q.next()) {
        // The columns are looked up at the first row and not before the loop, so a table without
        // rows raises no error even if a column is missing.
        if (!KeyFeld) {
            // Without key or area under any name the rows cannot be read: fieldByName then
            // throws its error for the current name.
            const QString KeyName = Praefix + QStringLiteral("Key");
            KeyFeld = AbfrageSpalte(Q, Tabelle, KeyName);
            if (!KeyFeld)
                KeyFeld = Q.fieldByName(KeyName);
            if (!BereichFeld.isEmpty()) {
                BereichSpalte = AbfrageSpalte(Q, Tabelle, BereichFeld);
                if (!BereichSpalte)
                    BereichSpalte = Q.fieldByName(BereichFeld);
            }
        }
        const QString Key = KeyFeld->asString();
        const QString ZeilenBereich = BereichSpalte ? BereichSpalte->asString() : Bereich;
        // The text column is passed as nullptr when the table has none under any of its names; the
        // function that receives it has to allow for that.
        if (JedeZeile)
            JedeZeile(ZeilenBereich, Key, Spalten.S());
        const int i = Suche.Index(ZeilenBereich, Key);
        if (i < 0)
            continue;
        // Works on the list entry itself. If several rows name the same binding, each overwrites
        // the value before it and the last one stays.
        TEinRec& r = GlobConfRec[i];
        if (!ZeilenWertUebernehmen(r, Spalten, MitBetrag))
            ui::DialogService::information(QStringLiteral("Datentyp ") + DatentypName(r.WertTyp)
                                           + QStringLiteral(" kann für ") + Art
                                           + QStringLiteral(" nicht verwendet werden."));
    }
}

// Runs a statement built by the SQL builders on the query; a builder that could give no statement
// (an unknown field) is an error like the database's own.
void AnweisungAusfuehren(data::Dataset& Q, const QString& SQL)
{
    if (SQL.isEmpty())
        throw std::runtime_error("Die Anweisung ließ sich nicht bilden.");
    SQLTextSetzen(Q, SQL);
    Q.execute();
}

} // namespace

QString EinstellungsBenutzer()
{
    // The process's login does not change while it runs; looking it up reads the account
    // database, and every settings question names the user.
    static const QString Benutzer = [] {
        // The substitute is a normal result of the initialiser, so after a failed lookup it stays
        // the user name for the rest of the run.
        try {
            return WindowsUserName(30);
        } catch (const std::exception&) {
            return QStringLiteral("User_Unbekannt");
        }
    }();
    return Benutzer;
}

// Part of the key of every CONFIGUSER row. Rows written under the substitute name are found again
// only while the lookup of the real name fails.
QString EinstellungsComputer()
{
    try {
        return ArbeitsplatzName(30);
    } catch (const std::exception&) {
        return QStringLiteral("WS_Unbekannt");
    }
}

QString DatentypName(Tdatentyp Typ)
{
    switch (Typ) {
    case Tdatentyp::s: return QStringLiteral("String");
    case Tdatentyp::b: return QStringLiteral("Boolean");
    case Tdatentyp::si: return QStringLiteral("Smallint");
    case Tdatentyp::i: return QStringLiteral("Integer");
    case Tdatentyp::li: return QStringLiteral("Long-Integer");
    case Tdatentyp::dt: return QStringLiteral("DateTime");
    case Tdatentyp::r: return QStringLiteral("Real");
    case Tdatentyp::m: return QStringLiteral("Memotext");
    case Tdatentyp::bl: return QStringLiteral("Blob");
    default: return QStringLiteral("unbekannt");
    }
}

void DatentypName(Tdatentyp Typ, QString& Text)
{
    Text = DatentypName(Typ);
}

void FeldTypName(int FeldTyp, QString& Text)
{
    // The position in the table is the type number: 0 gives "ftUnknown", 3 gives "ftInteger". A
    // name put in or left out in the middle would shift all names after it.
    static const char* const Namen[] = {
        "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
        "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes",
        "ftAutoInc", "ftBlob", "ftMemo", "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle",
        "ftTypedBinary", "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftADT",
        "ftArray", "ftReference", "ftDataSet", "ftOraBlob", "ftOraClob", "ftVariant",
        "ftInterface", "ftIDispatch", "ftGuid", "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar",
        "ftWideMemo", "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint", "ftByte",
        "ftExtended", "ftConnection", "ftParams", "ftStream", "ftTimeStampOffset", "ftObject",
        "ftSingle"};
    static_assert(std::size(Namen) == FeldTypAnzahl);
    // Any number outside the table, also a negative one, is named with its value, for example
    // "unbekannt. (Nr:-1)".
    if (FeldTyp >= 0 && FeldTyp < int(std::size(Namen)))
        Text = QString::fromLatin1(Namen[FeldTyp]);
    else
        Text = QStringLiteral("unbekannt. (Nr:") + QString::number(FeldTyp) + u')';
}

namespace {

// The rows of one area read for the scopes of TConfigAllLesung: each key's columns by their
// lower-case names, as Spalte gives them. Keys and the area compare as the engine compares them:
// by their characters, trailing blanks aside.
struct TConfigAllStand {
    QString Bereich;
    QHash<QString, QHash<QString, QVariant>> Zeilen;
};
TGeteilteLesung<TConfigAllStand> ConfigAllLesung;
// The area for the next shared read. ConfigAllBereichLesen is handed over as a function without
// parameters, so the area reaches it through this variable.
QString ConfigAllLesungBereich;

std::optional<TConfigAllStand> ConfigAllBereichLesen()
{
    try {
        Verbindung();
        TSQL_Select s;
        // Without a condition on the key, so the one statement brings every row of the area.
        s.AddWhere(feld::CA_Bereich, ConfigAllLesungBereich, QStringLiteral("="));
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        // An empty text means that the builder could form no statement, so there is nothing to
        // open.
        if (s.SQLausgeben(Q.get()).isEmpty())
            return std::nullopt;
        Q->open();
        TConfigAllStand Stand;
        // Trimmed in the same way as the area that SQL_Lesen_ConfigAll compares it with; otherwise
        // a trailing blank would keep the rows from being used.
        Stand.Bereich = OhneEndleerzeichen(ConfigAllLesungBereich);
        Stand.Zeilen = ZeilenJeSchluessel(*Q, feld::CA_Key, OhneEndleerzeichen);
        return Stand;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A found row's value of the type; a type without a column of its own is told and reads nothing.
void ConfigAllWertNehmen(Tdatentyp WertTyp, QVariant& Wert,
                         const std::function<QVariant(const QString& Feld)>& Spaltenwert)
{
    switch (WertTyp) {
    case Tdatentyp::s: Wert = Spaltenwert(feld::CA_Wert_S); break;
    case Tdatentyp::b: Wert = Spaltenwert(feld::CA_Wert_B); break;
    case Tdatentyp::i: Wert = Spaltenwert(feld::CA_Wert_I); break;
    case Tdatentyp::r: {
        const QVariant h = Spaltenwert(feld::CA_Wert_I);
        // A null amount stays null instead of turning into 0.0; a stored 6550 gives 65.5.
        Wert = IstSQLNull(h) ? h : QVariant(h.toDouble() / 100.0);
        break;
    }
    default:
        // Wert is not touched here. SQL_Lesen_ConfigAll has set it to null beforehand and still
        // returns true, because the row itself was found.
        ui::DialogService::information(QStringLiteral("Falscher Datentyp für Lesen Config-All-Einstellungen: ")
                                       + DatentypName(WertTyp));
    }
}

} // namespace

TConfigAllLesung::TConfigAllLesung(const QString& Bereich)
{
    // Scopes can be nested, and the outermost one decides the area. Reads of another area inside
    // it fail the comparison in SQL_Lesen_ConfigAll and use a statement of their own. The area is
    // set before Beginnen, while no reading is open yet.
    if (!ConfigAllLesung.Offen())
        ConfigAllLesungBereich = Bereich;
    ConfigAllLesung.Beginnen();
}

TConfigAllLesung::~TConfigAllLesung() { ConfigAllLesung.Beenden(); }

bool SQL_Lesen_ConfigAll(const QString& Bereich, const QString& Key, QVariant& Wert, Tdatentyp WertTyp)
{
    // Set first, so that Wert is null after every false result. SQL_Lesen_UserConfig differs: it
    // leaves Wert as it was.
    Wert = SQLNull();
    if (const TConfigAllStand* Stand = ConfigAllLesung.Lesen(ConfigAllBereichLesen);
        Stand && Stand->Bereich == OhneEndleerzeichen(Bereich)) {
        const auto Zeile = Stand->Zeilen.constFind(OhneEndleerzeichen(Key));
        // The kept rows are the whole area, so a key missing among them has no row, and no
        // statement is needed to find that out.
        if (Zeile == Stand->Zeilen.cend())
            return false;
        ConfigAllWertNehmen(WertTyp, Wert, [&Zeile](const QString& Feld) {
            // The rows are stored under the fields' own keys, so the column name has to be brought
            // into the same form before the lookup.
            return Zeile->value(data::Field::nameKey(Feld));
        });
        return true;
    }
    try {
        Verbindung();
        TSQL_Select s;
        s.AddWhere(feld::CA_Key, Key, QStringLiteral("="));
        s.AddWhere(feld::CA_Bereich, Bereich, QStringLiteral("="));
        data::Dataset& Q = FDQs1();
        if (s.SQLausgeben(&Q).isEmpty())
            return false;
        Q.open();
        if (Q.eof())
            return false;
        ConfigAllWertNehmen(WertTyp, Wert, [&Q](const QString& Feld) { return Spalte(Q, Feld); });
        return true;
    } catch (const std::exception&) {
        // An error gives the same result as a missing row; callers cannot tell the two apart.
        return false;
    }
}

bool SQL_update_ConfigAll(const QString& Bereich, const QString& Key, const QVariant& Wert,
                          Tdatentyp WertTyp, bool EinRecAktualisieren, QString* Fehler)
{
    // Rows kept by an open reading may include the one about to change, so they are dropped before
    // the write is tried, and also when it then fails. The filter button reading and the kept
    // priority rule rows go with them.
    ConfigAllLesung.Vergessen();
    FilterbuttonLesungVergessen();
    Zustandsfarben().PrioFarbenZeilen.Vergessen();
    QString Grund;
    const QString Feld = SpalteConfigAll(WertTyp);
    if (Feld.isEmpty()) {
        Grund = QStringLiteral("Falscher Datentyp für Update Config-All-Einstellungen: ") + DatentypName(WertTyp);
        ui::DialogService::information(Grund);
        if (Fehler)
            *Fehler = Grund;
        return false;
    }
    // WertPruefen turns this copy into the stored form, while Wert keeps the caller's form for the
    // record in memory.
    QVariant Gespeichert = Wert;
    bool ok = WertPruefen(Feld, WertTyp, Gespeichert, Grund);
    if (ok) {
        try {
            std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
            TSQL_Select s;
            s.AddWhere(feld::CA_Key, Key, QStringLiteral("="));
            s.AddWhere(feld::CA_Bereich, Bereich, QStringLiteral("="));
            s.SQLausgeben(Q.get());
            Q->open();
            const bool Vorhanden = !Q->eof() && Q->recordCount() > 0;
            QString SQL;
            // An update touches only the column of this type and leaves the row's other value
            // columns alone; a new row gets area, key and this one value.
            if (Vorhanden) {
                TSQL_Update u;
                u.AddSet(Feld, Gespeichert);
                u.AddWhere(feld::CA_Key, Key, QStringLiteral("="));
                u.AddWhere(feld::CA_Bereich, Bereich, QStringLiteral("="));
                SQL = u.SQLausgeben();
            } else {
                TSQL_Insert n;
                n.AddSet(feld::CA_Bereich, Bereich);
                n.AddSet(feld::CA_Key, Key);
                n.AddSet(Feld, Gespeichert);
                SQL = n.SQLausgeben();
            }
            AnweisungAusfuehren(*Q, SQL);
        } catch (const std::exception& e) {
            Grund = data::errorMessage(e);
            ok = false;
        }
        // A table the schema check has not converted yet keeps its columns under their earlier
        // names: the copy made before the upgrade records itself there.
        if (!ok) {
            try {
                // Tried only after a database error, not for a value that the check refused. When
                // it succeeds the first error is dropped; when it fails too, Grund still holds the
                // first error, which is what the caller gets.
                ok = GlobalenWertSchreibenFruehererAufbau(Bereich, Key, Feld, Gespeichert);
            } catch (const std::exception&) {
                ok = false;
            }
        }
    }
    // No dialog appears for a refused value or a failed statement. The reason goes out through
    // Fehler only, so a caller that passes none learns just that it failed.
    if (!ok) {
        if (Fehler)
            *Fehler = Grund;
        return false;
    }
    // An amount is turned back from its hundredths, so the record holds a number just as after a
    // bulk read: "65,50" was stored as 6550 and is kept as 65.5. Other types keep the caller's
    // value.
    if (EinRecAktualisieren)
        EinRecWertSetzen(Bereich, Key, WertTyp == Tdatentyp::r ? QVariant(Gespeichert.toLongLong() / 100.0) : Wert);
    return true;
}

bool SQL_Delete_ConfigAll(const QString& Bereich, const QString& Key)
{
    ConfigAllLesung.Vergessen();
    FilterbuttonLesungVergessen();
    Zustandsfarben().PrioFarbenZeilen.Vergessen();
    TSQL_Delete d;
    d.AddWhere(feld::CA_Key, Key, QStringLiteral("="));
    d.AddWhere(feld::CA_Bereich, Bereich, QStringLiteral("="));
    // Declared outside the try block so that the log entry can quote the statement; it is still
    // empty when the failure came before the statement was built.
    QString SQL;
    try {
        Verbindung();
        SQL = d.SQLausgeben();
        if (SQL.isEmpty())
            throw std::runtime_error("Die Anweisung ließ sich nicht bilden.");
        SQLAusfuehrenAufFDQs1(SQL);
        return true;
    } catch (const std::exception& e) {
        // A failure is logged without a dialog. The value in GlobConfRec is not changed by a
        // deletion, whether it succeeds or fails.
        LogZeileSchreiben(QStringLiteral("SQL_Delete_ConfigAll: ") + MeldungMitWerten(MeldungSQLFehlerEinstellungen, SQL, data::errorMessage(e)),
                          true, 1);
        return false;
    }
}

namespace {

// The rows read for the scopes of TUserConfigLesung: each key's columns by their lower-case
// names, as Spalte gives them.
struct TUserConfigStand {
    QHash<QString, QHash<QString, QVariant>> Zeilen;
};
TGeteilteLesung<TUserConfigStand> UserConfigLesung;

// All the user's rows on this computer; none when they cannot be read.
std::optional<TUserConfigStand> UserConfigAlleLesen()
{
    try {
        Verbindung();
        TSQL_Select s;
        s.AddWhere(feld::CU_User, EinstellungsBenutzer(), QStringLiteral("="));
        s.AddWhere(feld::CU_Computer, EinstellungsComputer(), QStringLiteral("="));
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        if (s.SQLausgeben(Q.get()).isEmpty())
            return std::nullopt;
        Q->open();
        TUserConfigStand Stand;
        // Keys stay exactly as stored, unlike those of CONFIGALL above, and SQL_Lesen_UserConfig
        // looks them up with its key unchanged.
        Stand.Zeilen = ZeilenJeSchluessel(*Q, feld::CU_Key, [](const QString& Key) { return Key; });
        return Stand;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A found row's value of the type; a type without a column of its own is told and reads nothing.
bool UserConfigWertNehmen(Tdatentyp WertTyp, QVariant& Wert,
                          const std::function<QVariant(const QString& Feld)>& Spaltenwert)
{
    const QString Feld = SpalteConfigUser(WertTyp);
    // For a type without a column Wert keeps what the caller had in it, and the result is still
    // true because the row exists.
    if (Feld.isEmpty())
        ui::DialogService::information(QStringLiteral("Falscher Datentyp für Lesen Config-User-Einstellungen: ")
                                       + DatentypName(WertTyp));
    else
        Wert = Spaltenwert(Feld);
    return true;
}

} // namespace

TUserConfigLesung::TUserConfigLesung() { UserConfigLesung.Beginnen(); }

void UserConfigLesungVergessen() { UserConfigLesung.Vergessen(); }

TUserConfigLesung::~TUserConfigLesung() { UserConfigLesung.Beenden(); }

bool SQL_Lesen_UserConfig(const QString& Key, QVariant& Wert, Tdatentyp WertTyp)
{
    if (const TUserConfigStand* Stand = UserConfigLesung.Lesen(UserConfigAlleLesen)) {
        // When the shared rows are there they also settle that a key is missing; the statement
        // below runs only without them.
        const auto Zeile = Stand->Zeilen.constFind(Key);
        if (Zeile == Stand->Zeilen.cend())
            return false;
        return UserConfigWertNehmen(WertTyp, Wert, [&Zeile](const QString& Feld) {
            return Zeile->value(data::Field::nameKey(Feld));
        });
    }
    try {
        Verbindung();
        TSQL_Select s;
        s.AddWhere(feld::CU_Key, Key, QStringLiteral("="));
        s.AddWhere(feld::CU_User, EinstellungsBenutzer(), QStringLiteral("="));
        s.AddWhere(feld::CU_Computer, EinstellungsComputer(), QStringLiteral("="));
        data::Dataset& Q = FDQs1();
        if (s.SQLausgeben(&Q).isEmpty())
            return false;
        try {
            Q.open();
        } catch (const std::exception&) {
            // FDQs1 serves other reads as well, SQL_Lesen_ConfigAll among them, so it is closed
            // again after a failed open.
            Q.close();
            return false;
        }
        if (Q.eof())
            return false;
        return UserConfigWertNehmen(WertTyp, Wert, [&Q](const QString& Feld) { return Spalte(Q, Feld); });
    } catch (const std::exception&) {
        return false;
    }
}

bool SQL_update_UserConfig(const QString& Key, const QVariant& Wert, Tdatentyp WertTyp)
{
    UserConfigLesung.Vergessen();
    const QString Feld = SpalteConfigUser(WertTyp);
    if (Feld.isEmpty()) {
        ui::DialogService::information(QStringLiteral("Falscher Datentyp für Update Config-User-Einstellungen: ")
                                       + DatentypName(WertTyp));
        return false;
    }
    QVariant Gespeichert = Wert;
    QString Grund;
    // A value that does not fit is shown to the user with the reason, and no statement is run.
    if (!WertPruefen(Feld, WertTyp, Gespeichert, Grund)) {
        ui::DialogService::error(QStringLiteral("Die Einstellung \"%1\" wurde nicht gespeichert:\r\n").arg(Key) + Grund);
        return false;
    }
    const QString User = EinstellungsBenutzer();
    const QString Computer = EinstellungsComputer();
    QString SQL;
    try {
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        TSQL_Select s;
        s.Aufgabe_SelectCountFeld(QStringLiteral("Anzahl"));
        s.AddWhere(feld::CU_User, User, QStringLiteral("="));
        s.AddWhere(feld::CU_Computer, Computer, QStringLiteral("="));
        s.AddWhere(feld::CU_Key, Key, QStringLiteral("="));
        s.SQLausgeben(Q.get());
        Q->open();
        // A count gives a row even when nothing matches, so the number decides between update and
        // insert and not the presence of a row.
        const bool Vorhanden = !Q->eof() && Q->fieldByName(QStringLiteral("Anzahl"))->asInteger() > 0;
        if (Vorhanden) {
            TSQL_Update u;
            u.AddSet(Feld, Gespeichert);
            u.AddWhere(feld::CU_Key, Key, QStringLiteral("="));
            u.AddWhere(feld::CU_User, User, QStringLiteral("="));
            u.AddWhere(feld::CU_Computer, Computer, QStringLiteral("="));
            SQL = u.SQLausgeben();
        } else {
            TSQL_Insert n;
            n.AddSet(feld::CU_User, User);
            n.AddSet(feld::CU_Computer, Computer);
            n.AddSet(feld::CU_Key, Key);
            n.AddSet(Feld, Gespeichert);
            SQL = n.SQLausgeben();
        }
        // Logged before it runs, so the log also holds a statement that then fails.
        LogZeileSchreiben(QStringLiteral("SQL_update_UserConfig: ") + SQL, false, 1);
        AnweisungAusfuehren(*Q, SQL);
        return true;
    } catch (const std::exception& e) {
        // The general message, with statement and error text, appears only when
        // DatenbankSchadenMelden returns false, so one error does not bring up two messages.
        if (!DatenbankSchadenMelden(QStringLiteral("UserConfig"), e))
            ui::DialogService::error(MeldungMitWerten(MeldungSQLFehlerEinstellungen, SQL, data::errorMessage(e)));
        return false;
    }
}

bool SQL_Delete_UserConfig(const QString& Key)
{
    UserConfigLesung.Vergessen();
    TSQL_Delete d;
    // User and computer belong to the condition as much as the key does: without them the setting
    // would be deleted for other users and workstations too.
    d.AddWhere(feld::CU_User, EinstellungsBenutzer(), QStringLiteral("="));
    d.AddWhere(feld::CU_Computer, EinstellungsComputer(), QStringLiteral("="));
    d.AddWhere(feld::CU_Key, Key, QStringLiteral("="));
    QString SQL;
    try {
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        SQL = d.SQLausgeben();
        AnweisungAusfuehren(*Q, SQL);
        // A key without a row also ends here, since a delete that matches nothing is no error.
        return true;
    } catch (const std::exception& e) {
        if (!DatenbankSchadenMelden(QStringLiteral("UserConfig"), e))
            ui::DialogService::error(MeldungMitWerten(MeldungSQLFehlerEinstellungen, SQL, data::errorMessage(e)));
        return false;
    }
}

bool ConfigAllListeEnthaelt(const QString& Key, const QString& Text)
{
    QVariant Wert;
    // Without a row for the key every text counts as contained, and a failed read counts the same,
    // as it also gives false. A row with an empty list, by contrast, contains nothing.
    if (!SQL_Lesen_ConfigAll(QStringLiteral("Basis"), Key, Wert, Tdatentyp::s))
        return true;
    const QString Liste = IstSQLNull(Wert) ? QString() : Wert.toString();
    if (Liste.isEmpty())
        return false;
    // The two-character line end has to come first in the pattern. Otherwise "A\r\nB" would be
    // split twice and give an empty entry between "A" and "B", which an empty Text would match.
    const QStringList Zeilen = Liste.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& z : Zeilen)
        if (z.compare(Text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void GlobaleConfigsLesen()
{
    ProzessFormatSetzen(DeutschesFormat());
    Programm().Rechte.AdminPasswort = StandardAdminPasswort;
    // The priority rule rows pass by anyway; inside a TGlobaleEinstellungenLesung they are kept
    // for PrioFarbenLesen, which then needs no statement of its own.
    auto& Regelzeilen = Zustandsfarben().PrioFarbenZeilen;
    // Dropped before the read, so that no rule rows of an earlier read remain if this one fails.
    Regelzeilen.Vergessen();
    try {
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        Q->setFetchBlockSize(1000); // the whole table is read; few large blocks cost less
        TSQL_Select s;
        // The table is named here because no condition follows whose field could tell the builder
        // which one is meant.
        s.AddTable(tabelle::CONFIGALL);
        s.SQLausgeben(Q.get());
        try {
            Q->open();
        } catch (const std::exception& e) {
            ui::DialogService::error(MeldungKonfigLesenFehler + data::errorMessage(e));
            // Ends the whole function: the bindings keep the values they had, and the company data
            // below is not filled.
            return;
        }
        try {
            // The administrator password stays in its stored form (a hash); the rights check
            // reads it as it is.
            QList<TPrioFarbenZeile> Regeln;
            std::function<void(const QString&, const QString&, const data::Field*)> Merken;
            // Merken stays empty when no reading is open, and ZeilenUebernehmen then skips the
            // call for each row. It refers to Regeln, so it must not be used beyond this block.
            if (Regelzeilen.Offen())
                Merken = [&](const QString& Bereich, const QString& Key, const data::Field* Text) {
                    if (!IstPrioFarbenZeile(Bereich, Key))
                        return;
                    // The exception ends the pass over the rows and skips Setzen below, so rules
                    // without their texts are not kept as a finished reading.
                    if (!Text)
                        throw data::DbError(QStringLiteral("Die Einstellungen haben keine Textspalte."));
                    // The null state is kept beside the text, because asString alone would not
                    // tell a null from an empty text.
                    Regeln.append({Key, Text->asString(), Text->isNull()});
                };
            ZeilenUebernehmen(*Q, tabelle::CONFIGALL, QStringLiteral("CA_"), true, feld::CA_Bereich,
                              QString(), QStringLiteral("Globale Configs"), Merken);
            // Reached only after every row has passed, so what is kept is the complete set of
            // rules.
            Regelzeilen.Setzen(std::move(Regeln));
        } catch (const std::exception& e) {
            // Unlike a failed open this does not leave the function: the steps below go on with
            // the rows taken so far and, for the rest, the values already in GlobConfRec.
            ui::DialogService::error(MeldungKonfigLesenFehler + data::errorMessage(e));
        }
    } catch (const std::exception& e) {
        ui::DialogService::error(MeldungKonfigLesenFehler + data::errorMessage(e));
        return;
    }

    // The result of the read is ignored on purpose of the assignments below: each company field is
    // overwritten every time, so an entry that has been emptied does not leave its old text
    // behind.
    auto Text = [](const char16_t* Key) {
        QVariant Wert;
        EinstellungLesen(QStringLiteral("Basis"), QString::fromUtf16(Key), Wert);
        return VariantText(Wert);
    };
    Programm().FirmenDaten.Firma_Name1 = Text(u"Firma_Name1");
    Programm().FirmenDaten.Firma_Name2 = Text(u"Firma_Name2");
    Programm().FirmenDaten.Firma_Name3 = Text(u"Firma_Name3");
    Programm().FirmenDaten.Firma_Adresse1 = Text(u"Firma_Adresse1");
    Programm().FirmenDaten.Firma_Adresse2 = Text(u"Firma_Adresse2");
    Programm().FirmenDaten.Firma_PLZ = Text(u"Firma_PLZ");
    Programm().FirmenDaten.Firma_Ort = Text(u"Firma_Ort");

    QVariant Wert;
    if (EinstellungLesen(QStringLiteral("Basis"), SchluesselAdminPasswort, Wert))
        Programm().Rechte.AdminPasswort = Wert.toString();
    // Taken over only when there is a value; otherwise the address the program already has stays
    // in use.
    if (EinstellungLesen(QStringLiteral("Basis"), SchluesselSupportEmailAdresse, Wert))
        Programm().SupportEmailAdresse = TextTrimmen(Wert.toString());
}

void AlleConfigsLesen(bool OhneLogLevelFrage)
{
    const QString U = BereichAktuellerBenutzer;
    try {
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        TSQL_Select s;
        s.AddWhere(feld::CU_User, EinstellungsBenutzer(), QStringLiteral("="));
        s.AddWhere(feld::CU_Computer, EinstellungsComputer(), QStringLiteral("="));
        const QString SQL = s.SQLausgeben(Q.get());
        LogZeileSchreiben(QStringLiteral("SQL Usereinstellungen: ") + SQL, true, 1);
        try {
            Q->open();
        } catch (const std::exception& e) {
            ui::DialogService::error(MeldungKonfigLesenFehler + data::errorMessage(e));
            return;
        }
        // Without any stored row for this user and computer the function ends here. The log level
        // question is not asked, and the display values below stay as they are.
        if (Q->eof())
            return;
        // The user table has no area column. The empty field name makes ZeilenUebernehmen use U as
        // the area of every row, and false refuses amounts, which this table does not hold.
        ZeilenUebernehmen(*Q, tabelle::CONFIGUSER, QStringLiteral("CU_"), false, QString(), U,
                          QStringLiteral("User-Configs"));
    } catch (const std::exception& e) {
        ui::DialogService::error(QStringLiteral("Datentyp kann für User-Configs nicht verwendet werden.\r\n") + data::errorMessage(e));
        return;
    }

    QVariant Wert;
    if (EinstellungLesen(U, QStringLiteral("User_GlobalLogLevel"), Wert)) {
        // A negative value is raised to 0 before the conversion; -1 would otherwise become 65535
        // in the unsigned 16-bit number.
        Programm().Log.GlobalLogLevel = static_cast<quint16>(std::max(0, EinstellungGanzzahl(Wert)));
        LogZeileSchreiben(QStringLiteral("Eingestellt war GlobalLogLevel: ") + QString::number(Programm().Log.GlobalLogLevel), false, 1);
    }
    if (!OhneLogLevelFrage && Programm().Log.GlobalLogLevel < 2) {
        const QString Frage = MeldungMitWerten(
            QStringLiteral("An diesem Arbeitsplatz ist das \"Log-Level\" auf den (niedrigen) Wert @@ eingestellt. Das "
                           "kann die Ausführung des Programms durch das Erzeugen vieler Log-Einträge verlangsamen. "
                           "Möchten Sie das Log-Level jetzt auf den normalen Wert \"2\" einstellen?"),
            QString::number(Programm().Log.GlobalLogLevel));
        if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::No) == ui::DialogButton::Yes) {
            // The new level goes to three places: the binding, so that settings read from memory
            // agree; the running program, so that it applies at once; and the stored row, so that
            // the next start finds 2 and does not ask again.
            EinRecWertSetzen(U, QStringLiteral("User_GlobalLogLevel"), 2);
            Programm().Log.GlobalLogLevel = 2;
            SQL_update_UserConfig(QStringLiteral("User_GlobalLogLevel"), 2, Tdatentyp::i);
        }
    }

    // These two are set on every call that gets this far, to false when no value is there. The
    // three after them are changed only when a value exists and otherwise keep what the program
    // had.
    Programm().Anzeige.ControlbarDarfVerdecktWerden = EinstellungBool(QStringLiteral("User_Controlbar_DarfVerdecktWerden"), false, U);
    Programm().Anzeige.CockpitDarfVerdecktWerden = EinstellungBool(QStringLiteral("User_Cockpit_DarfVerdecktWerden"), false, U);
    if (EinstellungLesen(U, QStringLiteral("User_FormRandUnsichtbar_") + EinstellungsComputer(), Wert))
        Programm().Anzeige.FormRandUnsichtbar = EinstellungWahr(Wert);
    if (EinstellungLesen(U, QStringLiteral("User_Cockpit_Rechts"), Wert))
        Programm().Anzeige.CockpitRechts = EinstellungWahr(Wert);
    if (EinstellungLesen(U, QStringLiteral("User_Kurzhinweise_zeigen"), Wert))
        Programm().Anzeige.KurzhinweiseAutomatisch = EinstellungWahr(Wert);

    LogZeileSchreiben(QStringLiteral("AlleConfigsLesen User 3  ControlbarDarfVerdecktWerden: ")
                          + (Programm().Anzeige.ControlbarDarfVerdecktWerden ? QStringLiteral("-1") : QStringLiteral("0"))
                          + QStringLiteral("   CockpitDarfVerdecktWerden: ")
                          + (Programm().Anzeige.CockpitDarfVerdecktWerden ? QStringLiteral("-1") : QStringLiteral("0")),
                      true, 3);
}

} // namespace korv
