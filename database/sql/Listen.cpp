// Routines on the query behind a data window's list.
#include "database/sql/Listen.h"

#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"


#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The select of the table's row with the current row's key values.
QString ZeilenSelect(const QString& Tabelle, data::Dataset& q)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    QStringList Schluessel;
    PrimKeyFelderDerTabelle(Tabelle, Schluessel);
    for (const QString& Feld : std::as_const(Schluessel)) {
        data::Field* f = q.findField(Feld);
        s.AddWhere(Feld, f && !f->isNull() ? f->value() : SQLNull(), u"="_s);
    }
    return s.SQLausgeben(nullptr);
}

// Index of the first (or last) sort order whose name matches, or -1.
int IndexNr(const data::Dataset& q, const QString& Name, bool Letzter)
{
    int Gefunden = -1;
    const auto& Liste = q.indexes();
    for (int i = 0; i < int(Liste.size()); ++i)
        if (TextGleich(Liste[size_t(i)].name, Name)) {
            Gefunden = i;
            if (!Letzter)
                break;
        }
    return Gefunden;
}

} // namespace

bool AktuellenDatensatzAktualisieren(data::Dataset* q, const QString& Tabelle, TActionQuelle AQ)
{
    if (AQ == AQ_Neu || AQ == AQ_Aendern)
        return true;
    if (!q || !q->isOpen() || q->isEmpty())
        return false;
    if (!Tabelle.isEmpty()) {
        const QString L = FeldnameLastChangeDT(Tabelle);
        if (L.isEmpty())
            return true;
        try {
            data::Field* f = q->findField(L);
            const double Hier = f && !f->isNull() ? f->asFloat() : 0;
            auto Vergleich = SQLAbfrageOeffnen(ZeilenSelect(Tabelle, *q));
            const double Dort = Vergleich->isEmpty() ? -1 : Vergleich->fieldByName(L)->asFloat();
            if (Hier == Dort)
                return true;
        } catch (const data::DbError& e) {
            // A damaged database is no row another workstation deleted.
            if (e.damaged())
                throw;
        } catch (const std::exception&) {
            // Compared as different: the reload below decides.
        }
    }
    try {
        return q->refreshRecord(ZeilenSelect(Tabelle, *q));
    } catch (const data::DbError& e) {
        if (e.damaged())
            throw;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

void AbfrageAbDatumOeffnen(data::Dataset& q, const QString& Tabelle, const QString& DatumFeld,
                           int Tage)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.AddWhere(DatumFeld, static_cast<qlonglong>(std::floor(SQLJetzt() - Tage)), u">="_s);
    s.SQLausgeben(&q);
    LogZeileSchreiben(u"ErsteDatensaetzeZeigen SQL: "_s + q.sql(), true, 1);
    q.open();
}

bool SortierIndexLoeschen(data::Dataset& Abfrage, const QString& IndexName)
{
    const int i = IndexNr(Abfrage, IndexName, false);
    if (i < 0)
        return false;
    const QString Name = Abfrage.indexes()[size_t(i)].name;
    Abfrage.removeIndex(Name);
    if (TextGleich(IndexName, u"Standard"_s))
        EinstellungsZugriff::Instanz().Schreiben(BereichBenutzer,
                                                 u"SortStandard_"_s + Abfrage.objectName(),
                                                 u"False"_s);
    return true;
}

bool IndexKopieren(data::Dataset& Abfrage, const QString& Quelle, const QString& Ziel)
{
    LogZeileSchreiben(u"IndexKopieren 1  FDQ: "_s + Abfrage.objectName() + u"  von: "_s + Quelle
                          + u"  nach: "_s + Ziel,
                      false, 1);
    const int q = IndexNr(Abfrage, Quelle, true);
    if (q < 0)
        return true;
    const data::DatasetIndex QuellIndex = Abfrage.indexes()[size_t(q)];
    const int z = IndexNr(Abfrage, Ziel, false);
    if (z >= 0) {
        LogZeileSchreiben(u"1 IndexKopieren IndexQuelle.Fields     : "_s + QuellIndex.fields, false, 1);
        LogZeileSchreiben(u"2 IndexKopieren IndexQuelle.DescFields : "_s + QuellIndex.descFields,
                          false, 1);
        data::DatasetIndex* ZielIndex = Abfrage.findIndex(Abfrage.indexes()[size_t(z)].name);
        ZielIndex->fields = QuellIndex.fields;
        ZielIndex->descFields = QuellIndex.descFields;
        // The active order takes the new lists at once.
        if (TextGleich(Abfrage.indexName(), ZielIndex->name))
            Abfrage.setIndexName(ZielIndex->name);
    } else {
        LogZeileSchreiben(u"3 IndexKopieren IndexQuelle.Fields     : "_s + QuellIndex.fields, false, 1);
        LogZeileSchreiben(u"4 IndexKopieren IndexQuelle.DescFields : "_s + QuellIndex.descFields,
                          false, 1);
        Abfrage.addIndex({Ziel, QuellIndex.fields, QuellIndex.descFields});
    }
    return true;
}

void StandardSortierungAnwenden(data::Dataset& Abfrage)
{
    const QString Name = Abfrage.objectName();
    LogZeileSchreiben(u"StandardSortierungAnwenden 1 FDQ: "_s + Name, true, 1);
    const int a = IndexNr(Abfrage, u"Aktuell"_s, false);
    if (a < 0)
        return;
    LogZeileSchreiben(u"StandardSortierungAnwenden 2 FDQ: "_s + Name, true, 1);
    const int s = IndexNr(Abfrage, u"Standard"_s, false);
    if (s < 0)
        return;
    LogZeileSchreiben(u"StandardSortierungAnwenden 3 FDQ: "_s + Name, true, 1);
    const data::DatasetIndex Standard = Abfrage.indexes()[size_t(s)];
    LogZeileSchreiben(u"StandardSortierung Felder Asc : "_s + Standard.fields, true, 1);
    LogZeileSchreiben(u"StandardSortierung Felder Desc: "_s + Standard.descFields, true, 1);
    data::DatasetIndex* Aktuell = Abfrage.findIndex(Abfrage.indexes()[size_t(a)].name);
    if (TextGleich(Aktuell->fields, Standard.fields)
        && TextGleich(Aktuell->descFields, Standard.descFields))
        return;
    Aktuell->fields = Standard.fields;
    Aktuell->descFields = Standard.descFields;
    Abfrage.setIndexName(Aktuell->name);
    LogZeileSchreiben(u"StandardSortierungAnwenden 4 FDQ: "_s + Name, true, 1);
}

bool IstInternesRechenfeld(const data::Dataset& Abfrage, const QString& Name, bool NachAnzeigeName)
{
    for (int i = 0; i < Abfrage.fieldCount(); ++i) {
        const data::Field* f = Abfrage.field(i);
        if (f->kind() != data::FieldKind::InternalCalc)
            continue;
        if (TextGleich(NachAnzeigeName ? f->displayLabel() : f->fieldName(), Name))
            return true;
    }
    return false;
}

void RechenfeldZuAnzeigeName(const data::Dataset* Abfrage, const QString& AnzeigeName,
                             QString& FeldName)
{
    FeldName.clear();
    if (!Abfrage)
        return;
    for (int i = 0; i < Abfrage->fieldCount(); ++i) {
        const data::Field* f = Abfrage->field(i);
        if (f->kind() == data::FieldKind::InternalCalc && TextGleich(f->displayLabel(), AnzeigeName)) {
            FeldName = f->fieldName();
            return;
        }
    }
}

} // namespace korv
