// The four SQL builders. Values are stored as given and become literals only when a statement is
// rendered (SQLWertText), so an apostrophe in a value is kept, not replaced.
#include "database/sql/SQLeditor.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv {


namespace {

// Compares the whole trimmed name without regard to case: " Like " counts as "like", but "not
// like" does not. Callers that mean both must therefore test for both.
bool OperatorIst(const QString& Operator, const QString& Name)
{
    return TextTrimmen(Operator).compare(Name, Qt::CaseInsensitive) == 0;
}

// Stores one value compared with up to four fields. The value is kept as given: a case-free
// operator folds it in the statement, beside the folded column.
void FeldWertRecAnhaengen(TFeldWertRecArr& Arr, const QString& Feld, const QString& Feld2,
                          const QString& Feld3, const QString& Feld4, const QVariant& Wert,
                          const QString& Operator)
{
    // One record carries up to four fields. Unused field names stay empty, and the list it is
    // appended to decides how many of them are rendered.
    TFeldWertRec Rec;
    Rec.Feld = Feld;
    Rec.Feld2 = Feld2;
    Rec.Feld3 = Feld3;
    Rec.Feld4 = Feld4;
    // All four slots get the same value, but GleichWertGruppeText reads only Wert, and only the
    // first operator is set.
    Rec.Wert = Rec.Wert2 = Rec.Wert3 = Rec.Wert4 = Wert;
    Rec.FeldWertOperator = Operator;
    Arr.append(Rec);
}

// Stores an OR group of up to four field/value/operator triples.
void FeldWertRecAnhaengen4(TFeldWertRecArr& Arr, const QString& F1, const QVariant& W1,
                           const QString& O1, const QString& F2, const QVariant& W2,
                           const QString& O2, const QString& F3, const QVariant& W3,
                           const QString& O3, const QString& F4, const QVariant& W4,
                           const QString& O4)
{
    // Field, value and operator belong together by position, since OderGruppeText reads them back
    // by the same index. A group of two or three leaves the later field names empty, which ends up
    // as no term.
    TFeldWertRec Rec;
    Rec.Feld = F1;
    Rec.Feld2 = F2;
    Rec.Feld3 = F3;
    Rec.Feld4 = F4;
    Rec.Wert = W1;
    Rec.Wert2 = W2;
    Rec.Wert3 = W3;
    Rec.Wert4 = W4;
    Rec.FeldWertOperator = O1;
    Rec.FeldWertOperator2 = O2;
    Rec.FeldWertOperator3 = O3;
    Rec.FeldWertOperator4 = O4;
    Arr.append(Rec);
}

// The text of a value for a field in a group (Booleans true/false): numbers in the fixed form
// for date-time and floating-point fields, as the program writes them for every other field.
QString GruppenRoh(const QString& Feld, const QVariant& Wert)
{
    // Only dt and r keep their own type for the rendering; a field of any other type is passed on
    // as x, whatever the dictionary says about it.
    const Tdatentyp Typ = DatentypZuFeld(Feld);
    return SQLWertRoh(Typ == Tdatentyp::dt || Typ == Tdatentyp::r ? Typ : Tdatentyp::x, Wert);
}

// An operator directly followed by its value: a literal may touch it (LIKE'%A%'), a marker
// needs a blank.
QString OperatorVorWert(const QString& Operator, const SQLWertSchreiber& W)
{
    return W.Bindet() ? Operator + u' ' : Operator;
}

// A case-free LIKE (or NOT LIKE) of a field: the field and the pattern both folded. A text that
// the database's character set cannot hold stands in no row: LIKE is then false outright, NOT
// LIKE true for every row that has a value, instead of a failing conversion.
QString FallfreiLike(const QString& Feld, const QString& Operator, const QString& Roh, bool Teil,
                     SQLWertSchreiber& W)
{
    const QString F = SQLBezeichner(Feld);
    // Tested before W is touched, so that no value lands in the parameter list for a term that has
    // no marker in the text.
    if (!ImDatenbankZeichensatz(Roh))
        return OperatorIst(Operator, u"not like"_s) ? F + u" IS NOT NULL"_s : u"FALSE"_s;
    return SQLFallfrei(F) + u' ' + Operator + u' ' + W.FallfreiMuster(Roh, Teil);
}

// R(O, W) of an OR group: " IS NULL " for a Null value whatever the operator.
QString OderRest(const QString& Feld, const QString& Operator, const QVariant& Wert,
                 SQLWertSchreiber& W)
{
    // The test comes before W.Text, so a Null adds no parameter. The operator is dropped because a
    // comparison with NULL is never true in SQL; "IS", "=" or an empty operator all give the same
    // IS NULL term.
    if (IstSQLNull(Wert))
        return QStringLiteral(" IS NULL ");
    return Operator + u' ' + W.Text(GruppenRoh(Feld, Wert));
}

// Renders one stored OR group in its own parentheses, so that the surrounding AND chain cannot
// tear it apart. Each field is compared with its own value by its own operator, for instance (
// "A"= '1' OR "B" IS NULL ).
QString OderGruppeText(const TFeldWertRec& Rec, SQLWertSchreiber& W)
{
    const QString Felder[4] = {Rec.Feld, Rec.Feld2, Rec.Feld3, Rec.Feld4};
    const QVariant Werte[4] = {Rec.Wert, Rec.Wert2, Rec.Wert3, Rec.Wert4};
    const QString Ops[4] = {Rec.FeldWertOperator, Rec.FeldWertOperator2, Rec.FeldWertOperator3,
                            Rec.FeldWertOperator4};
    QStringList Terme;
    for (int k = 0; k < 4; ++k) {
        // The first term is written in any case; a later one only if its field is named, which is
        // how groups of two and three share the four-slot record.
        if (k > 0 && TextTrimmen(Felder[k]).isEmpty())
            continue;
        // "contains" catches "like" and "not like" alike. Both search with "%" on both sides here,
        // so NOT LIKE with ERLEDIGT also rejects a longer text that holds ERLEDIGT.
        if (Ops[k].toLower().contains(u"like"_s))
            Terme << FallfreiLike(Felder[k], Ops[k], GruppenRoh(Felder[k], Werte[k]), true, W);
        else
            Terme << SQLBezeichner(Felder[k]) + OderRest(Felder[k], Ops[k], Werte[k], W);
    }
    return u"( "_s + Terme.join(u" OR "_s) + u" )"_s;
}

// Renders one value searched in the first n fields, joined by OR. The caller passes the n that
// fits the list the record came from. The value is written anew for each term, so with bound
// values n = 3 puts three entries into the parameter list, one for each marker.
QString GleichWertGruppeText(const TFeldWertRec& Rec, int n, SQLWertSchreiber& W)
{
    const QString Felder[4] = {Rec.Feld, Rec.Feld2, Rec.Feld3, Rec.Feld4};
    const QString& Op = Rec.FeldWertOperator;
    const bool Like = OperatorIst(Op, u"like"_s) || OperatorIst(Op, u"not like"_s);
    QStringList Terme;
    for (int i = 0; i < n; ++i) {
        if (Like)
            Terme << FallfreiLike(Felder[i], u"LIKE"_s, GruppenRoh(Felder[0], Rec.Wert), true, W);
        else
            Terme << SQLBezeichner(Felder[i]) + Op + u' ' + W.Text(GruppenRoh(Felder[i], Rec.Wert));
    }
    return u"( "_s + Terme.join(u" OR "_s) + u" )"_s;
}

// The WHERE terms of the update and delete builders: field, operator and literal, nothing else.
QString EinfacheBedingungen(const TFeldWertRecArr& Arr)
{
    // Conditions are joined by AND and always written as literals, with no parameter list
    // involved. An empty list gives an empty text, which would leave a bare WHERE; the update and
    // delete builders therefore check for conditions before they call this.
    QStringList Teile;
    for (const TFeldWertRec& Rec : Arr)
        Teile << SQLBezeichner(Rec.Feld) + Rec.FeldWertOperator
                + SQLWertText(Rec.Feld, Rec.Wert, Rec.FeldWertOperator);
    return Teile.join(u" AND "_s);
}

// Puts the number of tables found into the message and, with MitNamen, appends each name on a line
// of its own, so that the user sees which tables collided.
QString TabellenMeldung(const QStringList& Tabellen, bool MitNamen)
{
    QString Text = MeldungMitWerten(SQLMeldungTabelleFehlt, QString::number(Tabellen.size()));
    if (MitNamen)
        for (const QString& t : Tabellen)
            Text += t + u"\r\n"_s;
    return Text;
}

// Hands the finished text and its values to the dataset; without a dataset the caller only wants
// the text. With Geschuetzt an exception from setting the text is swallowed, otherwise it reaches
// the caller of SQLausgeben.
void InAbfrageSetzen(data::Dataset* FDQ, const QString& SQL, bool Geschuetzt,
                     const QVariantList& Parameter = {})
{
    if (!FDQ)
        return;
    if (!Geschuetzt) {
        SQLTextSetzen(*FDQ, SQL, Parameter);
        return;
    }
    try {
        SQLTextSetzen(*FDQ, SQL, Parameter);
    } catch (...) {
        // Setting the text of a select is allowed to fail quietly; the caller's open reports it.
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TSQL_Select

void TSQL_Select::clear()
{
    // Empties the collected tables, fields, conditions and mode flags, so that the next statement
    // does not inherit a condition or an aggregate from the last one.
    SQL.clear();
    SL_Select_tabellen.clear();
    SL_Select_felder.clear();
    SL_Select_FeldGleichFeld.clear();
    Tabelle1.clear();
    Tabelle2.clear();
    FeldWertRecArr_Where.clear();
    FeldWertRecArr_WhereInFeld1Oder2.clear();
    FeldWertRecArr_WhereInFeld1Oder2Oder3.clear();
    FeldWertRecArr_WhereInFeld1Oder2Oder3Oder4.clear();
    FeldWertRecArr_WhereOder.clear();
    MaxWertErmitteln = MinWertErmitteln = Summieren = Distinct = false;
}

// A join exists only when two different tables and both key fields are known. The answer can
// change while the builder is being filled, because AddFeld and AddJoin set the tables; AddTable
// and SQLausgeben ask afresh each time.
bool TSQL_Select::IstJoin() const
{
    return !TextGleich(Tabelle1, Tabelle2) && !TextTrimmen(Tabelle2).isEmpty()
        && !TextTrimmen(JoinKey_Tab1).isEmpty() && !TextTrimmen(JoinKey_Tab2).isEmpty();
}

// Ignores blank and already listed names. Once a join is set up, a further table is refused, since
// it would stand in FROM without a condition linking it; the first table is still accepted so that
// the list is not empty.
void TSQL_Select::AddTable(const QString& Eingabe)
{
    if (TextTrimmen(Eingabe).isEmpty() || SL_Select_tabellen.contains(Eingabe))
        return;
    if (SL_Select_tabellen.isEmpty() || !IstJoin())
        SL_Select_tabellen.append(Eingabe);
}

// Lists the table even when a join is set up. Conditions use this way in, because their tables
// must be reachable; a table that belongs to the join is taken out of the FROM list again in
// SQLausgeben.
void TSQL_Select::TabelleOhneJoinTest(const QString& Tabelle)
{
    if (!SL_Select_tabellen.contains(Tabelle))
        SL_Select_tabellen.append(Tabelle);
}

// For fields the dictionary may not know: without a table name nothing is listed, and the
// condition itself is still stored by the caller.
void TSQL_Select::TabelleWennNichtLeer(const QString& Tabelle)
{
    if (!TextTrimmen(Tabelle).isEmpty())
        TabelleOhneJoinTest(Tabelle);
}

// Besides the column this records the tables: the first field sets Tabelle1, and a field of a
// different table sets Tabelle2, the latest one winning. With both join keys set, that pair is
// what IstJoin looks at, so a field added after AddJoin can change the joined table.
void TSQL_Select::AddFeld(const QString& Feld)
{
    const QString T = TabelleZuFeld(Feld);
    if (Tabelle1.isEmpty())
        Tabelle1 = T;
    if (T != Tabelle1)
        Tabelle2 = T;
    if (!SL_Select_felder.contains(Feld))
        SL_Select_felder.append(TextTrimmen(Feld));
    if (!SL_Select_tabellen.contains(T))
        AddTable(T);
}

// A field without a table in the dictionary is dropped. If only the second one is left it moves
// up, because SQLausgeben writes ORDER BY only when SortFeld1 is set: ("", "KT_Name") sorts by
// KT_Name alone.
void TSQL_Select::AddSort(const QString& Feld1, const QString& Feld2)
{
    SortFeld1 = TabelleZuFeld(Feld1).isEmpty() ? QString() : Feld1;
    SortFeld2 = TabelleZuFeld(Feld2).isEmpty() ? QString() : Feld2;
    if (SortFeld1.isEmpty() && !SortFeld2.isEmpty()) {
        SortFeld1 = SortFeld2;
        SortFeld2.clear();
    }
}

// Takes both tables from the key fields and overwrites what AddFeld had recorded. The order
// matters: the table of Feld1 ends the FROM list, the table of Feld2 follows after JOIN.
void TSQL_Select::AddJoin(const QString& Feld1, const QString& Feld2)
{
    JoinKey_Tab1 = Feld1;
    Tabelle1 = TabelleZuFeld(Feld1);
    JoinKey_Tab2 = Feld2;
    Tabelle2 = TabelleZuFeld(Feld2);
}

// Links two tables through WHERE instead of JOIN, so both must stand in the FROM list.
void TSQL_Select::AddFeldGleichFeld(const QString& Feld1, const QString& Feld2)
{
    if (TextTrimmen(Feld1).isEmpty() || TextTrimmen(Feld2).isEmpty())
        return;
    TabelleOhneJoinTest(TabelleZuFeld(Feld1));
    TabelleOhneJoinTest(TabelleZuFeld(Feld2));
    // The pair is kept as one text and split at the first "|" in SQLausgeben, so the name of the
    // first field must not contain that character.
    SL_Select_FeldGleichFeld.append(TextTrimmen(Feld1 + u'|' + Feld2));
}

// A condition without a field is dropped silently. The value is stored untouched; its form is
// decided in BedingungText when the statement is rendered.
void TSQL_Select::AddWhere(const QString& Feld, const QVariant& Wert, const QString& Bedingung)
{
    if (TextTrimmen(Feld).isEmpty())
        return;
    TabelleWennNichtLeer(TabelleZuFeld(Feld));
    FeldWertRecAnhaengen(FeldWertRecArr_Where, Feld, {}, {}, {}, Wert, Bedingung);
}

// Turns the input controls of a search form into conditions. A control with a value gives a
// comparison or a range; an empty one gives nothing, except for the state and inactive fields,
// where emptiness means that finished or inactive rows are left out unless MitShift asks for them.
void TSQL_Select::AddWhere_RecArr(const TDatContRecArray& RecArr, const QString& Tabelle,
                                  bool MitShift)
{
    static const QStringList Zustaende = {u"ERLEDIGT"_s, u"GEBUCHT"_s, u"INAKTIV"_s, u"STORNIERT"_s};
    if (!TextTrimmen(Tabelle).isEmpty())
        AddTable(Tabelle);
    for (const TDatControlRec& Rec : RecArr) {
        // Without a common table each record brings its own, also when its value is empty.
        if (TextTrimmen(Tabelle).isEmpty() && !TextTrimmen(Rec.Tabelle).isEmpty())
            TabelleOhneJoinTest(Rec.Tabelle);
        // A value of blanks only is no criterion: it would match only texts holding those
        // blanks and keep the finished and inactive rows in.
        if (!TextTrimmen(VariantText(Rec.Wert)).isEmpty()) {
            // Both ends must be filled for a range: 10 and 20 give >= 10 and <= 20, both ends
            // included. An upper end without a lower one never gets here, since the outer test
            // already asks for Wert.
            if (!TextTrimmen(Rec.Wert.toString()).isEmpty() && !TextTrimmen(Rec.Wert_Max.toString()).isEmpty()
                && Rec.Wert_Max.isValid() && !IstSQLNull(Rec.Wert_Max)) {
                AddWhere(Rec.FeldName, Rec.Wert, QStringLiteral(">="));
                AddWhere(Rec.FeldName, Rec.Wert_Max, QStringLiteral("<="));
            } else if (Rec.Datentyp == Tdatentyp::s) {
                // Text is searched as a part: BedingungText wraps the value of LIKE in "%", so
                // "eier" finds "Meier".
                AddWhere(Rec.FeldName, Rec.Wert, QStringLiteral("LIKE"));
            } else {
                AddWhere(Rec.FeldName, Rec.Wert, QStringLiteral("="));
            }
            continue;
        }
        if (TextGleich(Rec.AnzeigeName, u"zustand"_s)) {
            if (MitShift)
                continue;
            const QString Start = StartDatumFeld(Tabelle);
            for (const QString& Z : Zustaende) {
                // Each state gets its own condition, and the conditions are joined by AND, so a
                // row must avoid all of them. With a start date field a row in such a state still
                // shows when it starts today or later.
                if (Start.isEmpty())
                    AddWhere(Rec.FeldName, Z, QStringLiteral("NOT LIKE"));
                else
                    AddWhereOder(Rec.FeldName, Z, QStringLiteral("NOT LIKE"),
                                 Start, static_cast<qlonglong>(SQLJetzt()), QStringLiteral(">="));
            }
        } else if (TextGleich(Rec.AnzeigeName, u"inaktiv"_s) && TextGleich(Rec.Tabelle, Tabelle)
                   && !MitShift) {
            // The second half is needed because NULL <> 'TRUE' is unknown in SQL, not true: rows
            // whose flag was never set would vanish without the IS NULL term.
            AddWhereOder(Rec.FeldName, QStringLiteral("TRUE"), QStringLiteral("<>"), Rec.FeldName,
                         SQLNull(), QStringLiteral("IS"));
        }
    }
}

// The two comparisons become one parenthesised group, so a row needs to meet only one of them,
// while the group as a whole is ANDed with the other conditions.
void TSQL_Select::AddWhereOder(const QString& Feld1, const QVariant& Wert1,
                               const QString& Bedingung1, const QString& Feld2,
                               const QVariant& Wert2, const QString& Bedingung2)
{
    TabelleOhneJoinTest(TabelleZuFeld(Feld1));
    TabelleOhneJoinTest(TabelleZuFeld(Feld2));
    FeldWertRecAnhaengen4(FeldWertRecArr_WhereOder, Feld1, Wert1, Bedingung1, Feld2, Wert2,
                          Bedingung2, {}, {}, {}, {}, {}, {});
}

void TSQL_Select::AddWhereOder3Felder(const QString& Feld1, const QVariant& Wert1,
                                      const QString& Bedingung1, const QString& Feld2,
                                      const QVariant& Wert2, const QString& Bedingung2,
                                      const QString& Feld3, const QVariant& Wert3,
                                      const QString& Bedingung3)
{
    for (const QString* F : {&Feld1, &Feld2, &Feld3})
        TabelleOhneJoinTest(TabelleZuFeld(*F));
    FeldWertRecAnhaengen4(FeldWertRecArr_WhereOder, Feld1, Wert1, Bedingung1, Feld2, Wert2,
                          Bedingung2, Feld3, Wert3, Bedingung3, {}, {}, {});
}

void TSQL_Select::AddWhereOder4Felder(
    const QString& Feld1, const QVariant& Wert1, const QString& Bedingung1, const QString& Feld2,
    const QVariant& Wert2, const QString& Bedingung2, const QString& Feld3, const QVariant& Wert3,
    const QString& Bedingung3, const QString& Feld4, const QVariant& Wert4,
    const QString& Bedingung4)
{
    for (const QString* F : {&Feld1, &Feld2, &Feld3, &Feld4})
        TabelleOhneJoinTest(TabelleZuFeld(*F));
    FeldWertRecAnhaengen4(FeldWertRecArr_WhereOder, Feld1, Wert1, Bedingung1, Feld2, Wert2,
                          Bedingung2, Feld3, Wert3, Bedingung3, Feld4, Wert4, Bedingung4);
}

// Searches one value in two fields. The record goes into the list for exactly two fields, since
// SQLausgeben takes the number of terms from the list, not from the record.
void TSQL_Select::AddWhere_InSpalte1Oder2(const QVariant& Wert, const QString& Feld1,
                                          const QString& Feld2, const QString& Bedingung)
{
    TabelleWennNichtLeer(TabelleZuFeld(Feld1));
    TabelleWennNichtLeer(TabelleZuFeld(Feld2));
    FeldWertRecAnhaengen(FeldWertRecArr_WhereInFeld1Oder2, Feld1, Feld2, {}, {}, Wert, Bedingung);
}

void TSQL_Select::AddWhere_InSpalte1Oder2Oder3(const QVariant& Wert, const QString& Feld1,
                                               const QString& Feld2, const QString& Feld3,
                                               const QString& Bedingung)
{
    TabelleWennNichtLeer(TabelleZuFeld(Feld1));
    TabelleWennNichtLeer(TabelleZuFeld(Feld2));
    FeldWertRecAnhaengen(FeldWertRecArr_WhereInFeld1Oder2Oder3, Feld1, Feld2, Feld3, {}, Wert,
                         Bedingung);
}

// Accepts gaps among the four fields and files the condition in the list that fits the number of
// fields left, so that no term with an empty identifier is rendered.
void TSQL_Select::AddWhere_InSpalte1Oder2Oder3Oder4(const QVariant& Wert, const QString& Feld1,
                                                    const QString& Feld2, const QString& Feld3,
                                                    const QString& Feld4,
                                                    const QString& Bedingung)
{
    TabelleWennNichtLeer(TabelleZuFeld(Feld1));
    TabelleWennNichtLeer(TabelleZuFeld(Feld2));
    QString F[4] = {Feld1, Feld2, Feld3, Feld4};
    // Gaps are closed once from the front, each time emptying the giver.
    for (int i = 0; i < 3; ++i)
        if (TextTrimmen(F[i]).isEmpty()) {
            // With A, empty, C, D the second step moves C forward and the third moves D, leaving
            // A, C, D and an empty last slot; the condition then goes into the list for three
            // fields.
            F[i] = F[i + 1];
            F[i + 1].clear();
        }
    if (!TextTrimmen(F[3]).isEmpty())
        FeldWertRecAnhaengen(FeldWertRecArr_WhereInFeld1Oder2Oder3Oder4, F[0], F[1], F[2], F[3],
                             Wert, Bedingung);
    else if (!TextTrimmen(F[2]).isEmpty())
        FeldWertRecAnhaengen(FeldWertRecArr_WhereInFeld1Oder2Oder3, F[0], F[1], F[2], {}, Wert,
                             Bedingung);
    else if (!TextTrimmen(F[1]).isEmpty())
        FeldWertRecAnhaengen(FeldWertRecArr_WhereInFeld1Oder2, F[0], F[1], {}, {}, Wert,
                             Bedingung);
}

// Renders one condition by the type of its field first and by its operator second. The order of
// the branches counts: Booleans leave early, then case-free comparisons, and only the rest reaches
// the plain form at the end. Whatever W binds is appended to the parameter list right here.
QString TSQL_Select::BedingungText(TFeldWertRec& Rec, SQLWertSchreiber& W) const
{
    const QString F = SQLBezeichner(Rec.Feld);
    const QString& Op = Rec.FeldWertOperator;
    if (DatentypZuFeld(Rec.Feld) == Tdatentyp::b) {
        // A flag that was never set counts as false, so a search for false must also accept NULL;
        // a plain comparison with 'FALSE' would lose those rows.
        if (VariantLeer(Rec.Wert) || !WertIstWahr(Rec.Wert))
            return u"("_s + F + u"="_s + WertQuoten(u"FALSE"_s) + u" OR "_s + F + u" IS null"_s + u")"_s;
        return F + u"="_s + WertQuoten(u"TRUE"_s);
    }
    const bool Like = OperatorIst(Op, u"like"_s) || OperatorIst(Op, u"not like"_s);
    const bool GleichFallfrei = OperatorIst(Op, u"=upper"_s);
    // "like" looks for the value anywhere in the field, whereas "not like" gets no "%" around it
    // and so excludes only rows whose whole text equals the value.
    if (!IstSQLNull(Rec.Wert) && Like)
        return u" "_s + FallfreiLike(Rec.Feld, Op, SQLWertRoh(DatentypZuFeld(Rec.Feld), Rec.Wert),
                                     OperatorIst(Op, u"like"_s), W);
    if (!IstSQLNull(Rec.Wert) && GleichFallfrei) {
        const QString Roh = SQLWertRoh(DatentypZuFeld(Rec.Feld), Rec.Wert);
        // The database could not convert such a text, and no row can hold it, so the condition is
        // simply false and nothing is bound.
        if (!ImDatenbankZeichensatz(Roh))
            return u"FALSE"_s;
        return u" "_s + SQLFallfrei(F) + u" = "_s + W.FallfreiText(Roh);
    }
    QString WertTeil;
    // NULL is written as a keyword, never quoted or bound. The blanks keep it apart from the
    // operator, so "IS" gives IS null; it is up to the caller to pass an operator that makes sense
    // with NULL.
    if (IstSQLNull(Rec.Wert))
        WertTeil = QStringLiteral(" null ");
    else if (OperatorIst(Op, u"in"_s) || OperatorIst(Op, u"not in"_s)) {
        // The database takes at most 1500 items in one list: a longer one is split into lists
        // joined so that the condition means the same.
        constexpr qsizetype MaxListe = 1500;
        // List items are written as literals even when W binds, so a list adds nothing to the
        // parameter list however long it is.
        const QStringList Literale = SQLWertLiterale(Rec.Feld, Rec.Wert);
        if (Literale.size() <= MaxListe)
            WertTeil = u"("_s + Literale.join(u',') + u")"_s;
        else {
            // 3200 items become lists of 1500, 1500 and 200, each with the field and operator
            // repeated.
            QStringList Teile;
            for (qsizetype i = 0; i < Literale.size(); i += MaxListe)
                Teile << F + OperatorVorWert(Op, W) + u"("_s + Literale.mid(i, MaxListe).join(u',') + u")"_s;
            // A value is in the whole list if it is in one of the parts, but it is outside only if
            // it is outside every part. Joined by OR, NOT IN over several parts would let nearly
            // every row through.
            return u"("_s + Teile.join(OperatorIst(Op, u"in"_s) ? u" OR "_s : u" AND "_s) + u")"_s;
        }
    } else
        WertTeil = W.Wert(Rec.Feld, Rec.Wert, Op);

    if (Like)
        return u" "_s + SQLFallfrei(F) + OperatorVorWert(Op, W) + WertTeil;
    if (GleichFallfrei)
        return u" "_s + SQLFallfrei(F) + OperatorVorWert(u"="_s, W) + WertTeil;
    if (OperatorIst(Op, u"<>"_s)) {
        Rec.KlammerAmEnde = true;
        // In SQL a NULL field is neither equal nor unequal to a value, so "different from" needs
        // the extra IS NULL to keep rows without a value. The parentheses hold the OR together
        // inside the AND chain.
        return u"("_s + F + u" IS NULL  OR "_s + F + OperatorVorWert(u"<>"_s, W) + WertTeil + u")"_s;
    }
    return F + OperatorVorWert(Op, W) + WertTeil;
}

// Assembles the select from everything collected so far: head, FROM, JOIN, WHERE, ORDER BY. The
// collected parts stay in place, so it may be called again after further additions. The text is
// kept in SQL, handed to the dataset if there is one, and returned; without a table it is empty.
QString TSQL_Select::SQLausgeben(data::Dataset* FDQ)
{
    SQL.clear();
    Parameter.clear();
    // With WerteBinden the values go into Parameter and the text holds markers; otherwise the
    // writer gets no list and writes literals. Parameter is cleared first, as leftovers of an
    // earlier call would shift every value against its marker.
    SQLWertSchreiber W(WerteBinden ? &Parameter : nullptr);
    if (SL_Select_tabellen.isEmpty()) {
        SQLMeldungZeigen(MeldungMitWerten(SQLMeldungTabelleFehlt, u"0"_s));
        InAbfrageSetzen(FDQ, SQL, true);
        return SQL;
    }
    // The joined table is reached through its JOIN alone; a condition on one of its fields must not
    // list it among the FROM tables a second time. The table it is joined to stands last, right
    // before the JOIN that names its key, whichever of the two tables the caller happened to name
    // first: a field or condition of the joined table added before the join's own table must not
    // leave the join without its left side.
    QStringList FromTabellen;
    for (const QString& t : SL_Select_tabellen)
        if (!IstJoin() || (!TextGleich(t, Tabelle1) && !TextGleich(t, Tabelle2)))
            FromTabellen << t;
    if (IstJoin())
        FromTabellen << Tabelle1;
    const QString ErstesFeld = SL_Select_felder.value(0);
    QString Text;
    // The modes exclude each other and the first one set wins: sum, maximum, minimum, count, then
    // the plain field list. The three aggregates look only at the first field added.
    if (Summieren) {
        Text = u"SELECT SUM("_s + SQLBezeichner(ErstesFeld) + u") FROM "_s;
    } else if (MaxWertErmitteln) {
        Text = u"SELECT MAX("_s + SQLBezeichner(ErstesFeld) + u") FROM "_s;
    } else if (MinWertErmitteln) {
        Text = u"SELECT MIN("_s + SQLBezeichner(ErstesFeld) + u") FROM "_s;
    } else if (!SelectCount_RueckgabeFeld.isEmpty()) {
        Text = u"SELECT COUNT(*) As "_s + SQLTabelle(SelectCount_RueckgabeFeld) + u" FROM "_s;
    } else {
        Text = Distinct ? u"Select DISTINCT "_s : u"Select "_s;
        if (SL_Select_felder.isEmpty()) {
            Text += u"* FROM "_s;
        } else {
            // The field list is written once per table of the list.
            QStringList Felder;
            // Two fields and two FROM tables thus give four columns. In a join of two tables the
            // list appears once, because the joined table is not in FromTabellen.
            for (qsizetype t = 0; t < FromTabellen.size(); ++t)
                for (const QString& Feld : SL_Select_felder)
                    Felder << SQLBezeichner(FeldOhneTabellenpraefix(Feld));
            Text += Felder.join(u',') + u" FROM "_s;
        }
    }
    QStringList Tabellen;
    for (const QString& t : std::as_const(FromTabellen))
        Tabellen << SQLTabelle(t);
    Text += Tabellen.join(u',');
    // Gives, for keys A_ID and B_ID, FROM A JOIN B ON "A_ID" = "B_ID". Being an inner join, it
    // drops rows without a partner.
    if (IstJoin())
        Text += u" JOIN "_s + SQLTabelle(Tabelle2) + u" ON "_s + SQLBezeichner(JoinKey_Tab1) + u" = "_s
            + SQLBezeichner(JoinKey_Tab2);

    // Conditions must be rendered in the order in which they appear in the text. Each call may
    // append values to Parameter, and the markers are matched by position; sorting the finished
    // terms afterwards would assign values to the wrong markers.
    QStringList Bedingungen;
    for (TFeldWertRec& Rec : FeldWertRecArr_Where)
        Bedingungen << BedingungText(Rec, W);
    for (const TFeldWertRec& Rec : std::as_const(FeldWertRecArr_WhereInFeld1Oder2))
        Bedingungen << GleichWertGruppeText(Rec, 2, W);
    for (const TFeldWertRec& Rec : std::as_const(FeldWertRecArr_WhereInFeld1Oder2Oder3))
        Bedingungen << GleichWertGruppeText(Rec, 3, W);
    for (const TFeldWertRec& Rec : std::as_const(FeldWertRecArr_WhereInFeld1Oder2Oder3Oder4))
        Bedingungen << GleichWertGruppeText(Rec, 4, W);
    for (const TFeldWertRec& Rec : std::as_const(FeldWertRecArr_WhereOder))
        Bedingungen << OderGruppeText(Rec, W);
    for (const QString& Paar : std::as_const(SL_Select_FeldGleichFeld)) {
        const qsizetype p = Paar.indexOf(u'|');
        Bedingungen << SQLBezeichner(Paar.left(p)) + u"="_s + SQLBezeichner(Paar.mid(p + 1));
    }
    if (!Bedingungen.isEmpty())
        Text += u" WHERE "_s + Bedingungen.join(u" AND "_s);

    if (!SortFeld1.isEmpty()) {
        Text += u" ORDER BY "_s + SQLBezeichner(SortFeld1);
        if (!SortFeld2.isEmpty())
            Text += u","_s + SQLBezeichner(SortFeld2);
    }
    Text += u';';
    SQL = Text;
    // Text and values go over together; a failure at this point is swallowed, unlike in the
    // builders that change data.
    InAbfrageSetzen(FDQ, SQL, true, Parameter);
    return SQL;
}

// ---------------------------------------------------------------------------------------------
// Audit stamps

bool AuditFelderSetzen(AuditModus Modus, const QString& Tabelle, TFeldWertRecArr& SetListe)
{
    // Fills the user and time fields of a table into the SET list, for creation or for the last
    // change. A field the table lacks is skipped. The result tells only whether the table has the
    // time field for this mode; TSQL_Insert uses it to choose a fallback.
    const bool Created = Modus == AuditModus::Created;
    const QString UserFeld = Created ? FeldnameCreatedUser(Tabelle) : FeldnameLastChangeUser(Tabelle);
    const QString DTFeld = Created ? FeldnameCreatedDT(Tabelle) : FeldnameLastChangeDT(Tabelle);

    // Searches from the end, so of several entries for a field the last one is found. The pointer
    // leads into the list and is valid only until something is appended, which is why each use
    // either writes through it or appends, never both.
    auto Suchen = [&SetListe](const QString& Feld) -> TFeldWertRec* {
        for (qsizetype i = SetListe.size() - 1; i >= 0; --i)
            if (TextGleich(SetListe[i].Feld, Feld))
                return &SetListe[i];
        return nullptr;
    };
    auto Anhaengen = [&SetListe](const QString& Feld, const QVariant& Wert) {
        TFeldWertRec Rec;
        Rec.Feld = Feld;
        Rec.Wert = Rec.Wert2 = Rec.Wert3 = Rec.Wert4 = Wert;
        Rec.FeldWertOperator = QStringLiteral("=");
        SetListe.append(Rec);
    };

    if (!UserFeld.isEmpty()) {
        // A long login name would make every stamped write fail; the field keeps what fits.
        QString Benutzer = SQLBenutzername();
        // With a length of 10, "Administrator" is stored as "Administra"; a length of 0 or less
        // means no cut.
        if (const int Laenge = FeldlaengeZuFeld(UserFeld); Laenge > 0)
            Benutzer = Benutzer.left(Laenge);
        // The user is always overwritten, even if the caller has set one, and a second rendering
        // finds the entry of the first instead of adding the column twice.
        if (TFeldWertRec* Rec = Suchen(UserFeld))
            Rec->Wert = Benutzer;
        else
            Anhaengen(UserFeld, Benutzer);
    }
    if (DTFeld.isEmpty())
        return false;
    // Fifteen significant digits leave about ten decimals for a current day number, well below a
    // second. The default of six would turn 45000.78 into 45000.8 and shift the time by about half
    // an hour.
    const QString Moment = QString::number(SQLJetzt(), 'g', 15).replace(u',', u'.');
    if (TFeldWertRec* Rec = Suchen(DTFeld)) {
        // A creation moment supplied by the caller is kept, and only an empty one is filled in.
        // This also means that rendering the same insert twice keeps the first moment.
        if (Created && VariantLeer(Rec->Wert))
            Rec->Wert = Moment;
    } else {
        Anhaengen(DTFeld, Moment);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// TSQL_Insert

void TSQL_Insert::clear()
{
    SQL.clear();
    SL_Insert_tabellen.clear();
    FeldWertRecArr_Where.clear();
    FeldWertRecArr_Set.clear();
}

// Names are not checked for duplicates here, and SQLausgeben insists on exactly one entry. Name
// the table before the first AddSet or leave it to AddSet, which adds only what is missing.
void TSQL_Insert::AddTable(const QString& Eingabe)
{
    if (!TextTrimmen(Eingabe).isEmpty())
        SL_Insert_tabellen.append(TextTrimmen(Eingabe));
}

void TSQL_Insert::AddSet(const QString& Feld, const QVariant& Wert)
{
    const QString T = TabelleZuFeld(Feld);
    if (!SL_Insert_tabellen.contains(T))
        AddTable(T);
    QVariant Gespeichert = Wert;
    const Tdatentyp Typ = DatentypZuFeld(Feld);
    // Text fields are fitted before storing: Null and unassigned become the empty text, and with a
    // field length of 5 "Hamburg" is kept as "Hambu". Values of other types are stored as given.
    if (Typ == Tdatentyp::s || Typ == Tdatentyp::m) {
        QString Text = IstSQLNull(Wert) || !Wert.isValid() ? QString() : Wert.toString();
        const int Laenge = FeldlaengeZuFeld(Feld);
        if (Laenge > 0)
            Text = Text.left(Laenge);
        Gespeichert = Text;
    }
    FeldWertRecAnhaengen(FeldWertRecArr_Set, Feld, {}, {}, {}, Gespeichert, QStringLiteral("="));
}

// Both checks run before giving up, so the user gets every message at once. If one fails, SQL
// stays empty and the empty text is what the dataset and the caller receive.
QString TSQL_Insert::SQLausgeben(data::Dataset* FDQ)
{
    SQL.clear();
    bool ok = true;
    if (SL_Insert_tabellen.size() != 1) {
        SQLMeldungZeigen(TabellenMeldung(SL_Insert_tabellen, true));
        ok = false;
    }
    if (FeldWertRecArr_Set.isEmpty()) {
        SQLMeldungZeigen(QStringLiteral("Es konnte nicht ermittelt werden welche Werte des neuen "
                                        "Datensatzes eingetragen werden sollen. "));
        ok = false;
    }
    if (ok) {
        const QString& Tabelle = SL_Insert_tabellen.first();
        // Tables without a creation time are stamped as last changed instead. This has to happen
        // before the loop below, which writes whatever the SET list holds by then.
        if (!AuditFelderSetzen(AuditModus::Created, Tabelle, FeldWertRecArr_Set))
            AuditFelderSetzen(AuditModus::LastChange, Tabelle, FeldWertRecArr_Set);
        QStringList Felder;
        QStringList Werte;
        // Names and values are collected in the same pass, since INSERT pairs them by position
        // only.
        for (const TFeldWertRec& Rec : std::as_const(FeldWertRecArr_Set)) {
            Felder << SQLBezeichner(Rec.Feld);
            Werte << SQLWertText(Rec.Feld, Rec.Wert, QStringLiteral("="));
        }
        SQL = u"INSERT INTO "_s + SQLTabelle(Tabelle) + u" ("_s + Felder.join(u',') + u") VALUES ("_s
            + Werte.join(u',') + u");"_s;
    }
    InAbfrageSetzen(FDQ, SQL, false);
    return SQL;
}

// ---------------------------------------------------------------------------------------------
// TSQL_Update

void TSQL_Update::clear()
{
    SQL.clear();
    SL_Update_tabellen.clear();
    FeldWertRecArr_Where.clear();
    FeldWertRecArr_Set.clear();
}

// Unlike in TSQL_Insert, a blank name is stored too and counts as an entry when SQLausgeben checks
// for exactly one table.
void TSQL_Update::AddTable(const QString& Eingabe)
{
    SL_Update_tabellen.append(TextTrimmen(Eingabe));
}

// The value is kept whole: no cut to the field length, and Null stays Null.
void TSQL_Update::AddSet(const QString& Feld, const QVariant& Wert)
{
    const QString T = TabelleZuFeld(Feld);
    if (!SL_Update_tabellen.contains(T))
        AddTable(T);
    FeldWertRecAnhaengen(FeldWertRecArr_Set, Feld, {}, {}, {}, Wert, QStringLiteral("="));
}

// Does not record the table of the field; the table to update comes from AddSet or AddTable alone.
void TSQL_Update::AddWhere(const QString& Feld, const QVariant& Wert, const QString& Bedingung)
{
    FeldWertRecAnhaengen(FeldWertRecArr_Where, Feld, {}, {}, {}, Wert, Bedingung);
}

QString TSQL_Update::SQLausgeben(data::Dataset* FDQ)
{
    SQL.clear();
    bool ok = true;
    if (SL_Update_tabellen.size() != 1) {
        SQLMeldungZeigen(TabellenMeldung(SL_Update_tabellen, false));
        ok = false;
    }
    // A statement without conditions would change every row of the table, so it is refused, not
    // rendered.
    if (FeldWertRecArr_Where.isEmpty()) {
        SQLMeldungZeigen(QStringLiteral(
            "Es konnte nicht ermittelt werden welcher Datensatz geändert werden soll. "));
        ok = false;
    }
    if (FeldWertRecArr_Set.isEmpty()) {
        SQLMeldungZeigen(QStringLiteral(
            "Es konnte nicht ermittelt werden welche Werte des Datensatzes geändert werden sollen. "));
        ok = false;
    }
    if (ok) {
        const QString& Tabelle = SL_Update_tabellen.first();
        // Stamped only after the check for an empty SET list; done earlier, the stamps themselves
        // would make an update without any values pass that check.
        AuditFelderSetzen(AuditModus::LastChange, Tabelle, FeldWertRecArr_Set);
        QStringList Paare;
        for (const TFeldWertRec& Rec : std::as_const(FeldWertRecArr_Set))
            Paare << SQLBezeichner(Rec.Feld) + u"="_s
                    + SQLWertText(Rec.Feld, Rec.Wert, QStringLiteral("="));
        SQL = u" UPDATE "_s + SQLTabelle(Tabelle) + u" SET "_s + Paare.join(u',') + u" WHERE "_s
            + EinfacheBedingungen(FeldWertRecArr_Where) + u';';
    }
    InAbfrageSetzen(FDQ, SQL, false);
    return SQL;
}

// ---------------------------------------------------------------------------------------------
// TSQL_Delete

void TSQL_Delete::clear()
{
    SQL.clear();
    SL_Delete_tabellen.clear();
    FeldWertRecArr_Where.clear();
}

void TSQL_Delete::AddTable(const QString& Eingabe)
{
    SL_Delete_tabellen.append(TextTrimmen(Eingabe));
}

// The table comes from the condition, so a delete usually needs no AddTable. Conditions on fields
// of two tables leave two entries, and SQLausgeben then refuses the statement.
void TSQL_Delete::AddWhere(const QString& Feld, const QVariant& Wert, const QString& Bedingung)
{
    const QString T = TabelleZuFeld(Feld);
    if (!T.isEmpty() && !SL_Delete_tabellen.contains(T))
        SL_Delete_tabellen.append(T);
    FeldWertRecAnhaengen(FeldWertRecArr_Where, Feld, {}, {}, {}, Wert, Bedingung);
}

QString TSQL_Delete::SQLausgeben(data::Dataset* FDQ)
{
    SQL.clear();
    bool ok = true;
    if (SL_Delete_tabellen.size() != 1) {
        SQLMeldungZeigen(TabellenMeldung(SL_Delete_tabellen, true));
        ok = false;
    }
    // As with the update, no condition means no statement, because DELETE without WHERE would
    // empty the table.
    if (FeldWertRecArr_Where.isEmpty()) {
        SQLMeldungZeigen(QStringLiteral(
            "Es konnte nicht ermittelt werden welcher Datensatz gelöscht werden soll. "));
        ok = false;
    }
    if (ok)
        SQL = u" DELETE FROM "_s + SQLTabelle(SL_Delete_tabellen.first()) + u" WHERE "_s
            + EinfacheBedingungen(FeldWertRecArr_Where) + u';';
    InAbfrageSetzen(FDQ, SQL, false);
    return SQL;
}

// Renders without a dataset and passes the text on for execution. After a failed check that text
// is empty, and the user has already seen the message from SQLausgeben.
void TSQL_Delete::ausfuehren()
{
    const QString Text = SQLausgeben(nullptr);
    SQLAusfuehrenAufFDQs1(Text);
}

} // namespace korv
