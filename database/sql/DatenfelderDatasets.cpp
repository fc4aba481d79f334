// Dictionary, datasets and control records.
#include "database/sql/DatenfelderDatasets.h"

#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"

#include <cmath>


using namespace Qt::StringLiterals;

namespace korv {

void TabelleZuQuery(const data::Dataset* Query, QString& Tabelle)
{
    Tabelle.clear();
    if (!Query)
        return;
    // The loop ends at the first hit, so the column order decides for a query over two tables: the
    // leftmost data column that the dictionary knows gives the table. Calculated columns are
    // passed over even when their name is in the dictionary.
    for (int i = 0; i < Query->fieldCount() && Tabelle.isEmpty(); ++i) {
        const data::Field* f = Query->field(i);
        if (f->kind() == data::FieldKind::Data)
            Tabelle = TabelleZuFeld(f->fieldName());
    }
}

Tdatentyp DatentypZuTField(const data::Field* Feld)
{
    using data::FieldType;
    if (!Feld)
        return Tdatentyp::x;
    switch (Feld->dataType()) {
    case FieldType::SmallInt: return Tdatentyp::si;
    case FieldType::Integer: return Tdatentyp::i;
    case FieldType::Boolean: return Tdatentyp::b;
    case FieldType::Double: return Tdatentyp::r;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: return Tdatentyp::dt;
    case FieldType::Blob: return Tdatentyp::bl;
    case FieldType::Memo: return Tdatentyp::m;
    case FieldType::BigInt: return Tdatentyp::li;
    // String and Unknown leave the switch and end as s, so a column whose type the data layer
    // cannot name is handled as text. Only a missing field gives x.
    case FieldType::String:
    case FieldType::Unknown: break;
    }
    return Tdatentyp::s;
}

Tdatentyp DatentypZuQueryFeld(const data::Dataset* Query, const QString& FeldName)
{
    if (!Query)
        return Tdatentyp::x;
    // Aggregate fields live among the query's fields here; the first of that name counts.
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (TextGleich(Query->field(i)->fieldName(), FeldName))
            return DatentypZuTField(Query->field(i));
    return Tdatentyp::x;
}

bool ControlRecAusFeldRec(TDatControlRec& Rec, const QString& FeldName,
                          const QString& Lookup_Tabelle, const QString& Lookup_FeldKey,
                          const QString& Lookup_FeldResult)
{
    const TFeldRec f = FeldRecZuFeld(FeldName);
    // FeldRecZuFeld answers an unknown name with the empty entry, so this one test catches both
    // the unknown field and the entry without a table. It stands before the first assignment so
    // that a failure leaves Rec as it was.
    if (TextLeer(f.Tabelle)) {
        ui::DialogService::error(
            MeldungMitWerten(u"Das Tabellenfeld @@ ist im Feldrecord-Array als Tabellenfeld "
                             "definiert, dort aber keiner Tabelle zugeordnet."_s,
                             FeldName)
            + u"\r\n"_s + u"Dies ist ein Programmfehler, bitte informieren Sie den Hersteller."_s);
        return false;
    }
    Rec.Tabelle = f.Tabelle;
    Rec.FeldName = FeldName;
    Rec.Lookup_Tabelle = Lookup_Tabelle;
    Rec.Lookup_FeldKey = Lookup_FeldKey;
    Rec.Lookup_FeldResult = Lookup_FeldResult;
    Rec.PrimaryKey = f.PrimaryKey;
    Rec.AnzeigeName = f.AnzeigeName;
    Rec.ForeignKeyTo = f.ForeignKeyTo;
    Rec.Datentyp = f.Datentyp;
    Rec.BoolDisplay = f.BoolDisplay;
    Rec.AngabeNotwendig = f.AngabeNotwendig;
    Rec.NurZurAnzeige = f.NurZurAnzeige;
    Rec.SucheMoeglich = f.SucheMoeglich;
    // A valid variant that holds nullptr: isValid() is true and isNull() is true, which differs
    // from a default QVariant.
    Rec.Wert = QVariant::fromValue(nullptr);
    Rec.WertGeaendert = false;
    return true;
}

TDatControlRec& FeldBindungHinzufuegen(int& Control_Count, TDatContRecArray& FormRecArr,
                                       data::Dataset* Query, const QString& FeldName,
                                       const QString& Lookup_FeldKey, const QString& Lookup_FeldResult)
{
    // Slots count from 1 and slot 0 is never handed out here: with Control_Count 0 the array grows
    // to two entries and the binding goes into slot 1. The resize may move the records, so a
    // reference from an earlier call must not be used after the next one.
    ++Control_Count;
    FormRecArr.resize(Control_Count + 1);
    // The lookup table is derived from the key field alone, so callers never pass it. Without a
    // key field it stays empty.
    const QString LookupTabelle = TextLeer(Lookup_FeldKey) ? QString() : TabelleZuFeld(Lookup_FeldKey);
    TDatControlRec& Rec = FormRecArr[Control_Count];
    // The result is not used: for a field the dictionary lacks, the message has been shown, but
    // the slot stays counted and the reference is still returned.
    ControlRecAusFeldRec(Rec, FeldName, LookupTabelle, Lookup_FeldKey, Lookup_FeldResult);
    // The query field's caption and Boolean display texts follow the dictionary.
    if (data::Field* f = Query ? Query->findField(Rec.FeldName) : nullptr) {
        f->setDisplayLabel(Rec.AnzeigeName);
        if (Rec.Datentyp == Tdatentyp::b)
            f->setDisplayValues(Rec.BoolDisplay);
    }
    return Rec;
}

void DatensatzInRecord(TDatContRecArray& Recs, const data::Dataset* Daten, const QString& Tabelle)
{
    if (!Daten)
        return;
    for (TDatControlRec& r : Recs) {
        // Records without a field name, such as an unused slot 0, are passed over. The table is
        // compared only when the caller named one.
        if (TextLeer(r.FeldName) || (!TextLeer(Tabelle) && !TextGleich(r.Tabelle, Tabelle)))
            continue;
        // A binding whose field the dataset lacks keeps its earlier value; it is not set to Null.
        if (const data::Field* f = Daten->findField(r.FeldName))
            r.Wert = f->isNull() ? SQLNull() : f->value();
    }
}

// A field bound to two controls appears twice in the list. Unlike in DatensatzInRecord, an empty
// table name does not stand for every table here.
void ControlRecFelderDerTabelle(const TDatContRecArray& Recs, const QString& Tabelle,
                                QStringList& Liste)
{
    Liste.clear();
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.Tabelle, Tabelle))
            Liste << r.FeldName;
}

bool ControlRecVorhanden(const TDatContRecArray& Recs, const QString& Tabelle,
                         const QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName) && TextGleich(r.Tabelle, Tabelle))
            return true;
    return false;
}

// Counts the key fields of the table and, among them, those that refer to another table. Both
// counts must be 1: a key of two fields with one foreign key gives 2 and 1 and so false. Only then
// does Feld hold the one key field whose control is looked up.
bool PrimKeyNurFremdschluessel(const QString& Tabelle, const TDatContRecArray& Recs)
{
    int Schluessel = 0;
    int Fremd = 0;
    QString Feld;
    for (const TFeldRec& f : FeldRecs) {
        if (!f.PrimaryKey || !TextGleich(f.Tabelle, Tabelle))
            continue;
        ++Schluessel;
        if (!f.ForeignKeyTo.isEmpty()) {
            ++Fremd;
            Feld = f.FeldName;
        }
    }
    if (Schluessel != 1 || Fremd != 1)
        return false;
    QString Ctrl;
    ControlRecEditCtrl(Recs, Feld, Ctrl);
    return TextLeer(Ctrl);
}

// Rec keeps its old content when nothing matches, so the result must be tested before Rec is used.
bool IntCalcRecZuFeld(const TIntCalcRecArr& Register, const QString& FeldName, TIntCalcRec& Rec)
{
    for (const TIntCalcRec& r : Register)
        if (TextGleich(r.FeldName, FeldName)) {
            Rec = r;
            return true;
        }
    return false;
}

void LookupTextLesen(const TDatControlRec& Rec, const QVariant& Wert, QString& Text)
{
    Text.clear();
    if (!Wert.isValid() || Wert.isNull() || TextLeer(Rec.Lookup_FeldKey))
        return;
    QVariant e;
    WertAusTabelleLesen_Var1(Rec.Lookup_FeldResult, Rec.Lookup_FeldKey, Wert, e);
    VarTextHolen(e, Text);
}

void FeldAnzeigeNameSetzen(data::Dataset* Query, const QString& FeldName, const QString& Caption)
{
    if (data::Field* f = Query ? Query->findField(FeldName) : nullptr)
        f->setDisplayLabel(Caption);
}

// Overwrites every caption, including those a window set before, and a column the dictionary lacks
// gets "?" as its title. AnzeigeNamenBeimOeffnenSetzen spares both.
void AnzeigeNamenSetzen(data::Dataset* Query)
{
    if (!Query)
        return;
    for (int i = 0; i < Query->fieldCount(); ++i)
        Query->field(i)->setDisplayLabel(AnzeigeNameZuFeld(Query->field(i)->fieldName()));
}

namespace {

void FeldRecEigenschaftenSetzen(data::Field& f)
{
    const TFeldRec r = FeldRecZuFeld(f.fieldName());
    if (r.FeldName.isEmpty())
        return; // not in the dictionary: no "?" in a list, the name stays
    if (!r.AnzeigeName.isEmpty())
        f.setDisplayLabel(r.AnzeigeName);
    if (r.Datentyp == Tdatentyp::b && !r.BoolDisplay.isEmpty())
        f.setDisplayValues(r.BoolDisplay);
    // A list shows what the value means: a date as a date, money with its two decimals. The
    // stored value stays as it is for everything that reads it.
    if (f.hasDisplayFormatter())
        return;
    switch (FeldAnzeigeArt(r)) {
    case TFeldAnzeige::Tag:
        f.setDisplayFormatter([](const QVariant& v) {
            bool ok = false;
            const double n = v.toDouble(&ok);
            // Day numbers below 1 and values that are not numbers show as an empty cell, so a
            // stored 0 does not appear as a date.
            return ok && n >= 1 ? TagNummerZuDatum(n).toString(u"dd.MM.yyyy"_s) : QString();
        });
        break;
    case TFeldAnzeige::DatumZeit:
        f.setDisplayFormatter([](const QVariant& v) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok || d <= 0)
                return QString();
            // A whole number has no time part and shows the date alone: 45000.0 gives only the
            // day, while 45000.5 goes on to the text with the time.
            if (d == std::floor(d))
                return TagNummerZuDatum(d).toString(u"dd.MM.yyyy"_s);
            return DatumZeitSekundenText(d);
        });
        break;
    case TFeldAnzeige::Geld:
        f.setDisplayFormatter([](const QVariant& v) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // Text that is no number is shown as it is, and Null becomes an empty text.
            return ok ? BetragAlsText(d) : v.toString();
        });
        break;
    case TFeldAnzeige::Wert:
        break;
    }
}

} // namespace

void AnzeigeNamenBeimOeffnenSetzen(data::Dataset* Query)
{
    if (!Query)
        return;
    // The handler serves the fields made later, the loop those that exist already; without the
    // loop a query opened before this call would keep its raw names. The comparison of label and
    // name keeps captions that were set by hand.
    Query->setOnFieldCreated(FeldRecEigenschaftenSetzen);
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (data::Field* f = Query->field(i); f->kind() == data::FieldKind::Data && f->displayLabel() == f->fieldName())
            FeldRecEigenschaftenSetzen(*f);
}

} // namespace korv
