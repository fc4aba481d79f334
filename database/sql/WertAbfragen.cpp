// Small queries on the scratch query: one value, counts, joined columns, running a builder.
#include "database/sql/WertAbfragen.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Takes over the builder, turns it into text and runs that on FDQ_SQLeditor. False means no
// builder, no text or a failed run; only the empty text goes without a message. Just the run is
// guarded, so an exception while the text is built reaches the caller.
template <class T>
bool Ausfuehren(std::unique_ptr<T> Objekt)
{
    if (!Objekt) {
        SQLMeldungZeigen(u"Kein SQL-Objekt gefunden."_s);
        return false;
    }
    const QString Text = Objekt->SQLausgeben(nullptr);
    Objekt.reset();
    if (Text.isEmpty())
        return false;
    try {
        data::Dataset& q = FDQ_SQLeditor();
        SQLTextSetzen(q, Text);
        q.execute();
    } catch (const std::exception& e) {
        SQLFehlerZeigen(Text, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool Gegeben(const QString& Text)
{
    return !TextTrimmen(Text).isEmpty();
}

// The value of a result field of the first row of FDQs1; unassigned without a row.
QVariant ErsterWert(data::Dataset& q, const QString& Feld)
{
    // Without a row the result is an invalid QVariant, with a NULL field it is SQLNull(), so the
    // two can be told apart.
    if (q.isEmpty())
        return {};
    q.first();
    data::Field* f = q.fieldByName(FeldOhneTabellenpraefix(TextTrimmen(Feld)));
    return f->isNull() ? SQLNull() : f->value();
}

// Opens the select on FDQs1 and takes the first row's value of the field, unless it is empty.
void ErstenWertUebernehmen(TSQL_Select& s, const QString& Feld, QVariant& Ergebnis)
{
    // The readers here share FDQs1, so a result still open on it is replaced. An empty value
    // leaves Ergebnis as it was, which is why the callers reset it first. Errors from open() are
    // not caught.
    data::Dataset& q = FDQs1();
    s.SQLausgeben(&q);
    q.open();
    const QVariant Wert = ErsterWert(q, Feld);
    if (!VariantLeer(Wert))
        Ergebnis = Wert;
}

int Zaehlen(const QString& SQL)
{
    // SQL has to name its count column Anzahl. 0 stands for a failed statement as well as for no
    // rows, and no message is shown.
    try {
        data::Dataset& q = FDQs1();
        SQLTextSetzen(q, SQL);
        q.open();
        if (q.isEmpty())
            return 0;
        return q.fieldByName(u"Anzahl"_s)->asInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// The template is local to this unit; these overloads open it to the four builder types. Ownership
// passes in, and the builder is destroyed before its statement runs.
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Insert> Objekt)
{
    return Ausfuehren(std::move(Objekt));
}
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Update> Objekt)
{
    return Ausfuehren(std::move(Objekt));
}
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Select> Objekt)
{
    return Ausfuehren(std::move(Objekt));
}
bool SQLObjektAusfuehren(std::unique_ptr<TSQL_Delete> Objekt)
{
    return Ausfuehren(std::move(Objekt));
}

void SQLFehlerZeigen(const QString& SQL, const QString& Fehler)
{
    SQLMeldungZeigen(MeldungMitWerten(u"Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@"_s, SQL, Fehler));
}

void WertAusTabelleLesen(const QString& ErgebnisFeld, const QString& KeyFeld1,
                         const QString& KeyWert1, const QString& KeyFeld2,
                         const QString& KeyWert2, const QString& KeyFeld3,
                         const QString& KeyWert3, QVariant& Ergebnis)
{
    Ergebnis = QVariant();
    TSQL_Select s;
    s.AddFeld(ErgebnisFeld);
    const QString Felder[3] = {KeyFeld1, KeyFeld2, KeyFeld3};
    const QString Werte[3] = {KeyWert1, KeyWert2, KeyWert3};
    // A pair with a blank field or value is left out, which widens the search instead of looking
    // for a blank: with KeyWert1 blank and only the second pair given, the second alone decides.
    // Text fields are compared with LIKE, others with =.
    for (int i = 0; i < 3; ++i)
        if (Gegeben(Felder[i]) && Gegeben(Werte[i]))
            s.AddWhere(Felder[i], Werte[i],
                       IstTextFeld(Felder[i]) ? u"LIKE"_s : u"="_s);
    ErstenWertUebernehmen(s, ErgebnisFeld, Ergebnis);
}

namespace {
QString AlsText(const QVariant& Wert)
{
    // The conditional binds weaker than ||, so unassigned and NULL both become empty text, which
    // WertAusTabelleLesen treats as a key not given.
    return !Wert.isValid() || IstSQLNull(Wert) ? QString() : SQLWertRoh(Tdatentyp::x, Wert);
}
} // namespace

void WertAusTabelleLesen_Var1(const QString& ErgebnisFeld, const QString& KeyFeld,
                              const QVariant& KeyWert, QVariant& Ergebnis)
{
    WertAusTabelleLesen(ErgebnisFeld, KeyFeld, AlsText(KeyWert), {}, {}, {}, {}, Ergebnis);
}

void WertAusTabelleLesen_Var2(const QString& ErgebnisFeld, const QString& KeyFeld1,
                              const QVariant& KeyWert1, const QString& KeyFeld2,
                              const QVariant& KeyWert2, QVariant& Ergebnis)
{
    WertAusTabelleLesen(ErgebnisFeld, KeyFeld1, AlsText(KeyWert1), KeyFeld2, AlsText(KeyWert2), {},
                        {}, Ergebnis);
}

void WertAusTabelleLesenGleich(const QString& ErgebnisFeld, const QString& KeyFeld1,
                               const QString& KeyWert1, const QString& KeyFeld2,
                               const QString& KeyWert2, const QString& KeyFeld3,
                               const QString& KeyWert3, QVariant& Ergebnis)
{
    Ergebnis = QVariant();
    TSQL_Select s;
    s.AddFeld(ErgebnisFeld);
    // The first key is tested even when blank; only the second and third may be left out. All
    // three use =, so % and _ are ordinary characters here.
    s.AddWhere(KeyFeld1, KeyWert1, u"="_s);
    if (Gegeben(KeyFeld2) && Gegeben(KeyWert2))
        s.AddWhere(KeyFeld2, KeyWert2, u"="_s);
    if (Gegeben(KeyFeld3) && Gegeben(KeyWert3))
        s.AddWhere(KeyFeld3, KeyWert3, u"="_s);
    ErstenWertUebernehmen(s, ErgebnisFeld, Ergebnis);
}

void ZweiWerteAusTabelleLesen(const QString&, const QString& Feld1, const QString& Feld2,
                              const QString& KeyFeld1, const QString& KeyWert1,
                              const QString& KeyFeld2, const QString& KeyWert2,
                              QString& Ergebnis)
{
    TSQL_Select s;
    s.AddFeld(Feld1);
    s.AddFeld(Feld2);
    s.AddWhere(KeyFeld1, KeyWert1, u"="_s);
    if (Gegeben(KeyFeld2) && Gegeben(KeyWert2))
        s.AddWhere(KeyFeld2, KeyWert2, u"="_s);
    data::Dataset& q = FDQs1();
    s.SQLausgeben(&q);
    q.open();
    Ergebnis = AlsText(ErsterWert(q, Feld1));
    // ErsterWert goes back to the first row of the same open result. With Feld2 given the
    // separator is written in any case, so no row at all gives " | " and not an empty text.
    if (Gegeben(Feld2))
        Ergebnis += u" | "_s + AlsText(ErsterWert(q, Feld2));
}

int DatensaetzeZaehlen(const QString& Tabelle, const QString& Feld1, const QString& Wert1,
                       const QString& Feld2, const QString& Wert2)
{
    QString SQL = u"SELECT COUNT(*) As Anzahl FROM "_s + SQLTabelle(Tabelle);
    // Unlike in the readers above, a blank Wert1 is searched for, not dropped. The second
    // condition is joined on by AND, so Feld2 presupposes Feld1.
    if (!Feld1.isEmpty())
        SQL += u" WHERE "_s + SQLBezeichner(Feld1) + u" = "_s + WertQuoten(Wert1);
    if (!Feld2.isEmpty())
        SQL += u" AND "_s + SQLBezeichner(Feld2) + u" = "_s + WertQuoten(Wert2);
    return Zaehlen(SQL + u';');
}

int DatensaetzeZaehlenLike(const QString& Feld1, const QString& Wert1, const QString& Feld2,
                           const QString& Wert2)
{
    // The table comes from Feld1 alone, so Feld2 has to lie in the same one.
    const QString Tabelle = TabelleZuFeld(Feld1);
    if (Tabelle.isEmpty()) {
        SQLMeldungZeigen(MeldungMitWertenInAnfuehrungszeichen(
            u"Es wurde keine Tabelle zu Tabellenfeld @@ gefunden."_s, Feld1));
        return 0;
    }
    // The values are looked for as they stand: "%" and "_" in them are no wildcards.
    SQLWertSchreiber W;
    QString SQL = u"SELECT COUNT(*) As Anzahl FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
        + SQLBezeichner(Feld1) + u" LIKE "_s + W.Muster(Wert1, true);
    if (!Feld2.isEmpty())
        SQL += u" AND "_s + SQLBezeichner(Feld2) + u" LIKE "_s + W.Muster(Wert2, true);
    SQL += u';';
    // Written before the run, so the statement is in the log even when Zaehlen catches an error
    // and returns 0.
    LogZeileSchreiben(u"Kontakte zählen: "_s + SQL, false, 1);
    return Zaehlen(SQL);
}

namespace {
// One row of a field holding the text (Operator "="), or beginning with it ("STARTING WITH").
bool WertInFeldernSuchen(const QString& Text, const QStringList& Felder, const QString& Operator)
{
    // Every text starts with the empty text, so STARTING WITH would report a hit on any row whose
    // field is not NULL.
    if (Text.isEmpty())
        return false;
    for (const QString& f : Felder) {
        const QString Tabelle = TabelleZuFeld(f);
        // A field shorter than the text cannot hold it whole; binding would cut the text and
        // find its beginning.
        const int Laenge = FeldlaengeZuFeld(f);
        // A length of 0 switches the check off; a text of 12 characters skips a field of 10.
        if (Tabelle.isEmpty() || (Laenge > 0 && Text.size() > Laenge))
            continue;
        // An error in one field does not end the search: the next one is tried, so false can also
        // mean that a field could not be read.
        try {
            // The statement text stays the same from call to call, so the connection keeps it
            // prepared: a row click asks without preparing anything. One row answers the
            // question; the rest need not be counted.
            data::Statement s(SQLVerbindungOffen(), u"SELECT FIRST 1 1 FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
                                                        + SQLBezeichner(f) + u' ' + Operator + u" ?"_s);
            s.setString(0, Text);
            s.openCursor();
            const bool Gefunden = s.fetch();
            s.closeCursor();
            if (Gefunden)
                return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

} // namespace

bool WertInFeldernGespeichert(const QString& Text, const QStringList& Felder)
{
    return WertInFeldernSuchen(Text, Felder, u"="_s);
}

bool WertAmAnfangInFeldernGespeichert(const QString& Text, const QStringList& Felder)
{
    return WertInFeldernSuchen(Text, Felder, u"STARTING WITH"_s);
}

int DatensaetzeOhneWertZaehlen(const QString& Tabelle, const QString& Feld)
{
    QString SQL = u"SELECT COUNT(*) As Anzahl FROM "_s + SQLTabelle(Tabelle);
    if (!Feld.isEmpty()) {
        // NULL needs its own test, since = never matches it. Without Feld the whole table is
        // counted.
        const QString F = SQLBezeichner(Feld);
        SQL += u" WHERE ("_s + F + u" IS null) OR ("_s + F + u" = "_s + u"''"_s + u")"_s;
    }
    return Zaehlen(SQL + u';');
}

void FeldwerteVerketten(data::Dataset& Daten, const QString& Feld, Tdatentyp Datentyp,
                        QString& Ergebnis)
{
    Ergebnis.clear();
    // No rows give an empty text; a caller that puts the result into IN (...) has to check for
    // that.
    if (Daten.isEmpty())
        return;
    // Values of these two types are quoted even if they look like numbers, so 007 keeps its zeros.
    const bool Text = Datentyp == Tdatentyp::s || Datentyp == Tdatentyp::m;
    Daten.first();
    while (!Daten.eof()) {
        data::Field* f = Daten.fieldByName(Feld);
        const QString Roh = SQLWertRoh(Datentyp, f->isNull() ? SQLNull() : f->value());
        bool Zahl = false;
        Roh.toDouble(&Zahl);
        // A number is written plain; anything else only as a literal.
        Ergebnis += (Text || !Zahl ? WertQuoten(Roh) : Roh) + u',';
        Daten.next();
    }
    // Each value was followed by a comma: 3 and 7 give "3,7,", and one chop leaves "3,7". The
    // dataset now stands at its end.
    Ergebnis = TextTrimmen(Ergebnis);
    if (Ergebnis.endsWith(u','))
        Ergebnis.chop(1);
}

} // namespace korv
