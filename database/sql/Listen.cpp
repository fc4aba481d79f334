// Routines on the list of a data window.
#include "database/sql/Listen.h"

#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellZuordnung.h"
#include "core/SupportMail.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace korv {


namespace {

data::DatasetModel* ModellDesGrids(const QTableView* Grid)
{
    return Grid ? qobject_cast<data::DatasetModel*>(Grid->model()) : nullptr;
}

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

data::Dataset* AbfrageDesGrids(const QTableView* Grid)
{
    data::DatasetModel* m = ModellDesGrids(Grid);
    return m ? m->dataset() : nullptr;
}

void GridZellKlick(QTableView* Grid)
{
    if (!Grid || !Grid->model())
        return;
    data::Dataset* q = AbfrageDesGrids(Grid);
    const int Zeile = q && !q->isEmpty() ? q->recNo() - 1 : 0;
    emit Grid->clicked(Grid->model()->index(Zeile, 0));
}

void GridKeyFieldsSetzen(QTableView* Grid)
{
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!q)
        return;
    QStringList Schluessel;
    PrimKeyFelderDerTabelle(TabelleZuDBG(Grid), Schluessel);
    q->setKeyFields(Schluessel.join(u';'));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void ErsteDatensaetzeZeigen(QTableView* Grid, data::Dataset* Abfrage, ui::ActionList* AL,
                            TActionQuelle& AQ)
{
    try {
        if (!Abfrage || Abfrage->isEmpty()) {
            AQ = AQ_Suchen;
            ActionAusfuehren(AL, AQ_Suchen);
        }
        GridZellKlick(Grid);
    } catch (const std::exception& e) {
        FehlerBerichten(u"ErsteDatensaetzeZeigen DBG: "_s + (Grid ? Grid->objectName() : QString()),
                        FehlerOrt::Schritt, QString::fromUtf8(e.what()), true);
    }
}

void ErsteDatensaetzeZeigen_AbDatum(QTableView* Grid, ui::ActionList* AL, bool ZeilenBehalten,
                                    const QString& DatumFeld, int Tage)
{
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (ZeilenBehalten && q && q->isOpen() && !q->isEmpty()) {
        GridZellKlick(Grid);
        return;
    }
    if (DatumFeld.isEmpty()) {
        // The first execution switches to search entry, the second searches with empty controls.
        ActionAusfuehren(AL, AQ_Suchen);
        ActionAusfuehren(AL, AQ_Suchen);
    } else if (q) {
        TSQL_Select s;
        s.AddTable(TabelleZuDBG(Grid));
        s.AddWhere(DatumFeld, static_cast<qlonglong>(std::floor(SQLJetzt() - Tage)), u">="_s);
        s.SQLausgeben(q);
        LogZeileSchreiben(u"ErsteDatensaetzeZeigen SQL: "_s + q->sql(), true, 1);
        q->open();
    }
    GridZellKlick(Grid);
}

bool AktuellenDatensatzAktualisieren(QTableView* Grid, TActionQuelle AQ)
{
    if (AQ == AQ_Neu || AQ == AQ_Aendern)
        return true;
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!q || !q->isOpen() || q->isEmpty())
        return false;
    const QString Tabelle = TabelleZuDBG(Grid);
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
        } catch (const std::exception&) {
            // Compared as different: the reload below decides.
        }
    }
    try {
        return q->refreshRecord(ZeilenSelect(Tabelle, *q));
    } catch (const std::exception&) {
        return false;
    }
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

void SpalteOptimaleBreite(QTableView* Grid, int Spalte, int BisZeile, int AbZeile, int MinBreite,
                          int MaxBreite)
{
    if (MaxBreite < MinBreite)
        MaxBreite = MinBreite;
    data::DatasetModel* m = ModellDesGrids(Grid);
    data::Dataset* q = m ? m->dataset() : nullptr;
    data::Field* f = m ? m->fieldAt(Spalte) : nullptr;
    const QString Titel = Grid && Grid->model()
        ? Grid->model()->headerData(Spalte, Qt::Horizontal).toString()
        : QString();
    if (!f || !q) {
        SQLMeldungZeigen(MeldungMitWerten(
            u"Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den Entwickler.\r\nInterne Meldung: @@"_s,
            u"Spalte "_s + Titel + u" hat kein zugeordnetes TField"_s));
        return;
    }
    const QFontMetrics fm(Grid->font());
    auto Breite = [&fm](const QString& Text) {
        QString t = Text;
        while (!t.isEmpty() && t.back().unicode() <= 0x20)
            t.chop(1);
        return fm.horizontalAdvance(t);
    };
    int Breiteste = Breite(Titel);
    const bool Waehrung = f->currency() && f->dataType() == data::FieldType::Double;
    q->first();
    while (!q->eof()) {
        if (q->recNo() >= AbZeile)
            Breiteste = std::max(Breiteste, Breite(f->displayText()) + (Waehrung ? 25 : 0));
        q->next();
        if (q->eof() || q->recNo() >= BisZeile)
            break;
    }
    Breiteste = std::clamp(Breiteste, MinBreite, MaxBreite);
    Grid->setColumnWidth(Spalte, Breiteste + 6);
}

void AlleSpaltenOptimaleBreite(QTableView* Grid)
{
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!q || q->isEmpty())
        return;
    // Not drawn while measured. Its visibility stays as it was: a grid measured before its
    // window is shown (a lookup's list) must be shown with the window.
    const bool Zeichnen = Grid->updatesEnabled();
    Grid->setUpdatesEnabled(false);
    QElapsedTimer Uhr;
    Uhr.start();
    const int Spalten = Grid->model()->columnCount();
    for (int c = 0; c < Spalten && Uhr.elapsed() < 3000; ++c)
        if (!Grid->isColumnHidden(c) && Grid->columnWidth(c) > 1)
            SpalteOptimaleBreite(Grid, c, 20, 1, 20, 300);
    Grid->setUpdatesEnabled(Zeichnen);
}

} // namespace korv
