// Database utilities of the windows.
#include "database/sql/Datensatzwerkzeuge.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlformat.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"


using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Up to two key conditions ("="); a key without a field is none.
void SchluesselBedingungen(TSQL_Select& s, const QString& KeyFeld, const QVariant& KeyWert,
                           const QString& KeyFeld2, const QVariant& KeyWert2)
{
    // The value is passed on even when it is empty or Null. SQL_update_1Wert differs here: it
    // drops a key whose value is empty.
    if (!TextLeer(KeyFeld))
        s.AddWhere(KeyFeld, KeyWert, u"="_s);
    if (!TextLeer(KeyFeld2))
        s.AddWhere(KeyFeld2, KeyWert2, u"="_s);
}

} // namespace

// A select first finds out whether a row with these keys exists. If so, the value is written by an
// update; if not, an insert writes the value together with the keys, so that the next call finds
// the new row. An empty value is refused at once, so a field cannot be cleared this way;
// FeldWertLoeschen does that.
bool SQL_update_1Wert(const QString& Feld, const QVariant& Wert, const QString& KeyFeld,
                      const QVariant& KeyWert, const QString& KeyFeld2, const QVariant& KeyWert2)
{
    if (TextLeer(Feld) || VariantLeer(Wert))
        return false;
    // One list feeds the select, the update and the insert, so all three speak of the same row. A
    // key counts only when both its name and its value are filled.
    QList<QPair<QString, QVariant>> Bedingungen;
    if (!TextLeer(KeyFeld) && !VariantLeer(KeyWert))
        Bedingungen << qMakePair(KeyFeld, KeyWert);
    if (!TextLeer(KeyFeld2) && !VariantLeer(KeyWert2))
        Bedingungen << qMakePair(KeyFeld2, KeyWert2);
    const QString Vorlage = u"Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@"_s;

    std::unique_ptr<data::Dataset> q = FDQueryErzeugen();
    TSQL_Select s;
    // Only the existence of a row matters, so a single column is enough: the key field, or the
    // field itself when there is no key.
    s.AddFeld(KeyFeld.isEmpty() ? Feld : KeyFeld);
    for (const auto& b : std::as_const(Bedingungen))
        s.AddWhere(b.first, b.second, u"="_s);
    // SQLausgeben puts the statement into the query and also returns its text, which is kept for
    // the log and the error messages.
    const QString Select = s.SQLausgeben(q.get());
    bool Vorhanden = false;
    try {
        q->open();
        Vorhanden = !q->isEmpty();
    } catch (const data::DbError& e) {
        // Without a clear answer from the select nothing is written, since update and insert could
        // not be told apart.
        ui::DialogService::error(u"Update: "_s + MeldungMitWerten(Vorlage, Select, e.message()));
        return false;
    }
    LogZeileSchreiben(u"SQL_update_1Wert DSvorhanden: "_s + (Vorhanden ? u"-1"_s : u"0"_s)
                          + u"  (SQL: "_s + Select + u")"_s,
                      true, 1);
    const QString Tabelle = TabelleZuFeld(Feld);
    if (Vorhanden) {
        TSQL_Update u;
        u.AddTable(Tabelle);
        u.AddSet(Feld, Wert);
        for (const auto& b : std::as_const(Bedingungen))
            u.AddWhere(b.first, b.second, u"="_s);
        const QString SQL = u.SQLausgeben();
        LogZeileSchreiben(u"SQL_update_1Wert: "_s + SQL, true, 1);
        try {
            SQLAusfuehrenAufFDQs1(SQL);
        } catch (const data::DbError& e) {
            ui::DialogService::error(u"Update: "_s + MeldungMitWerten(Vorlage, SQL, e.message()));
            return false;
        }
        return true;
    }
    TSQL_Insert i;
    i.AddTable(Tabelle);
    i.AddSet(Feld, Wert);
    for (const auto& b : std::as_const(Bedingungen))
        i.AddSet(b.first, b.second);
    const QString SQL = i.SQLausgeben();
    LogZeileSchreiben(u"SQL_update_1Wert Insert mit SQL: "_s + SQL, true, 1);
    try {
        // The query is still open on the empty select, so it is closed before it takes the insert
        // statement.
        q->close();
        q->setSql(SQL);
        q->execute();
    } catch (const data::DbError& e) {
        // A failed insert is only logged, while a failed select or update opens a dialog. Here the
        // caller learns of the failure from the result alone.
        LogZeileSchreiben(u"SQL_update/insert Fehler: "_s + MeldungMitWerten(Vorlage, SQL, e.message()),
                          true, 1);
        return false;
    }
    return true;
}

bool SQL_update_1Wert_1Key(const QString& Feld, const QVariant& Wert, const QString& KeyFeld,
                           const QVariant& KeyWert)
{
    return SQL_update_1Wert(Feld, Wert, KeyFeld, KeyWert, {}, {});
}

// Clears the field row by row through the dataset in place of one update statement. Nothing is
// caught here: a DbError from opening or posting reaches the caller, and the rows before it have
// already been posted.
void FeldWertLoeschen_2Keys(const QString& Feld, const QString& KeyFeld, const QVariant& KeyWert,
                            const QString& KeyFeld2, const QVariant& KeyWert2)
{
    if (TextLeer(Feld) || TextLeer(KeyFeld))
        return;
    std::unique_ptr<data::Dataset> q = FDQueryErzeugen();
    TSQL_Select s;
    s.AddFeld(Feld);
    s.AddFeld(KeyFeld);
    s.AddWhere(KeyFeld, KeyWert, u"="_s);
    if (!TextLeer(KeyFeld2)) {
        s.AddFeld(KeyFeld2);
        s.AddWhere(KeyFeld2, KeyWert2, u"="_s);
    }
    if (s.SQLausgeben(q.get()).isEmpty())
        return;
    q->open();
    // All rows are loaded before the first edit, so the loop does not depend on fetching further
    // rows while it posts changes.
    q->fetchAll();
    for (q->first(); !q->eof(); q->next()) {
        q->edit();
        q->fieldByName(Feld)->clear();
        q->post();
    }
}

void FeldWertLoeschen(const QString& Feld, const QString& KeyFeld, const QVariant& KeyWert)
{
    FeldWertLoeschen_2Keys(Feld, KeyFeld, KeyWert, {}, {});
}

// An empty result, a Null and any error all give 0, so a caller cannot tell them apart. Numbering
// by result + 1 therefore starts at 1 in an empty table.
int MaxWert_AusTabellenFeld(const QString& Feld, const QString& KeyFeld, const QString& KeyWert,
                            const QString& KeyFeld2, const QString& KeyWert2)
{
    try {
        TSQL_Select s;
        s.AddFeld(Feld);
        s.Aufgabe_MaxWertErmitteln();
        SchluesselBedingungen(s, KeyFeld, KeyWert, KeyFeld2, KeyWert2);
        // This dataset is borrowed and not owned, and it is still open with this result when the
        // method returns.
        data::Dataset& q = FDQs1();
        if (s.SQLausgeben(&q).isEmpty())
            return 0;
        q.open();
        // A maximum over no rows still comes back as one row holding Null, so the test for an
        // empty result alone would not be enough.
        if (q.isEmpty() || q.fieldCount() == 0 || q.field(0)->isNull())
            return 0;
        return q.field(0)->asInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

double SummeFloat_AusTabellenFeld(const QString& Feld, const QString& KeyFeld,
                                  const QVariant& KeyWert, const QString& KeyFeld2,
                                  const QVariant& KeyWert2)
{
    try {
        TSQL_Select s;
        s.AddFeld(Feld);
        s.Aufgabe_Summieren();
        SchluesselBedingungen(s, KeyFeld, KeyWert, KeyFeld2, KeyWert2);
        // The sum uses a query of its own, which is freed on every way out, including an
        // exception. FDQs1 is left alone, unlike in MaxWert_AusTabellenFeld.
        std::unique_ptr<data::Dataset> q = FDQueryErzeugen();
        const QString SQL = s.SQLausgeben(q.get());
        if (SQL.isEmpty())
            return 0;
        q->open();
        if (q->isEmpty() || q->field(0)->isNull())
            return 0;
        const double Summe = q->field(0)->asFloat();
        LogZeileSchreiben(u"SummeFloat_AusTabellenFeld 3 result: "_s + ProzessFloatZuText(Summe)
                              + u"  SQL: "_s + SQL,
                          false, 1);
        return Summe;
    } catch (const std::exception&) {
        return 0;
    }
}

std::unique_ptr<data::Dataset> FDQueryErzeugen()
{
    return SQLNeueAbfrage();
}

void QueryOeffnenNachFeld(const QString& Feld, const QVariant& Wert, data::Dataset& Query)
{
    if (TextLeer(Feld))
        return;
    // With SQL Null as the value the field name is dropped, so the whole table is opened and not
    // the rows where the field is Null.
    QueryOeffnenNachTabelle(TabelleZuFeld(Feld), IstSQLNull(Wert) ? QString() : Feld, Wert, Query);
}

QString QuerySQLNachTabelleSetzen(const QString& Tabelle, const QString& Feld, const QVariant& Wert,
                                  data::Dataset& Query)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    QStringList Felder;
    FelderDerTabelle(Tabelle, Felder);
    // The columns are listed from the dictionary, so a column that exists only in the database
    // does not appear in the query.
    for (const QString& f : std::as_const(Felder))
        s.AddFeld(f);
    if (!TextLeer(Feld) && !IstSQLNull(Wert) && Wert.isValid())
        s.AddWhere(Feld, Wert, u"="_s);
    return s.SQLausgeben(&Query);
}

void QueryOeffnenNachTabelle(const QString& Tabelle, const QString& Feld, const QVariant& Wert,
                             data::Dataset& Query)
{
    if (QuerySQLNachTabelleSetzen(Tabelle, Feld, Wert, Query).isEmpty())
        return;
    Query.open();
}

// Only a query in Browse state is switched to editing; a row already being edited or inserted goes
// on as it is. The change is not posted, which is left to the caller.
void FDQFeldWertSetzen(data::Dataset* Query, const QString& Feld, const QVariant& Wert)
{
    if (!Query || !Query->isOpen())
        return;
    if (Query->state() == data::Dataset::State::Browse)
        Query->edit();
    Query->fieldByName(Feld)->setValue(Wert);
}

// Zero is stored as Null, and a field the query lacks is silently passed over. Unlike
// FDQFeldWertSetzen, this does not start an edit, so the caller takes care of the state.
void FeldFloatOderNull(data::Dataset* Query, const QString& Feld, double Zahl)
{
    if (data::Field* f = Query ? Query->findField(Feld) : nullptr)
        f->setValue(Zahl == 0 ? QVariant() : QVariant(Zahl));
}

// False is stored as Null, so the field holds either true or Null, and a condition on false would
// not find these rows.
void FeldBoolOderNull(data::Dataset* Query, const QString& Feld, bool Flag)
{
    if (data::Field* f = Query ? Query->findField(Feld) : nullptr)
        f->setValue(Flag ? QVariant(true) : QVariant());
}

void QueryFeldErzeugen(data::Dataset* Query, Tdatentyp Typ, const QString& FeldName,
                       bool Berechnet)
{
    if (!Query)
        return;
    data::FieldType t;
    switch (Typ) {
    case Tdatentyp::s: t = data::FieldType::String; break;
    case Tdatentyp::b: t = data::FieldType::Boolean; break;
    case Tdatentyp::i: t = data::FieldType::Integer; break;
    case Tdatentyp::dt: t = data::FieldType::DateTime; break;
    case Tdatentyp::r: t = data::FieldType::Double; break;
    // The remaining types, such as m, bl, si, li and x, create no field and leave no log entry.
    default: return;
    }
    // The data layer makes only calculated fields by hand; a data field comes from the query.
    try {
        Query->addField(FeldName, t,
                        Berechnet ? data::FieldKind::InternalCalc : data::FieldKind::Calculated);
    } catch (const data::DbError& e) {
        LogFehlerSchreiben(u"QueryFeldErzeugen: "_s + e.message(), true);
    }
}

void QueryFelderEntfernen(data::Dataset* Query)
{
    if (!Query)
        return;
    // Removing the fields under an open query would leave its rows without columns and
    // discard an edit in progress.
    try {
        Query->removeFields();
    } catch (const data::DbError& e) {
        LogFehlerSchreiben(u"QueryFelderEntfernen: "_s + e.message(), true);
    }
}

void FeldNameZuDisplayLabel(const data::Dataset* Query, const QString& Caption,
                            QString& FeldName)
{
    FeldName.clear();
    if (!Query)
        return;
    // When two columns share a caption, the first one gives the name.
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (TextGleich(Query->field(i)->displayLabel(), Caption)) {
            FeldName = Query->field(i)->fieldName();
            return;
        }
}

void FeldwerteSammeln(data::Dataset* Query, const QString& Feld, QStringList& Liste)
{
    Liste.clear();
    if (!Query || Query->isEmpty())
        return;
    Query->fetchAll();
    // With the signals blocked, views attached to the query do not follow the cursor through every
    // row. The cursor itself ends behind the last row and is not put back.
    const QSignalBlocker Ruhe(Query);
    for (Query->first(); !Query->eof(); Query->next()) {
        const data::Field* f = Query->findField(Feld);
        const QString t = f && !f->isNull() ? VariantText(f->value()) : QString();
        // Null and a missing field count as an empty text, and each text is taken once in the
        // order of the rows: A, Null, A, Null gives A and an empty entry. The comparison respects
        // case.
        if (!Liste.contains(t))
            Liste << t;
    }
}

bool FeldIstDefiniert(const data::Field* Feld)
{
    // FeldRecZuFeld ignores case and outer spaces, so the exact comparison afterwards demands the
    // dictionary's own spelling: a column abc does not count as defined when the entry is ABC.
    return Feld && FeldRecZuFeld(Feld->fieldName()).FeldName == Feld->fieldName();
}

} // namespace korv
