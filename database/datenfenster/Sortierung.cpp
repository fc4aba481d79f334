// Sorting a data grid by a click on a column title.
#include "database/datenfenster/Sortierung.h"

#include "core/Log.h"
#include "core/TextListen.h"
#include "platform/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Aktuell = u"Aktuell"_s;

// Ignores case and blanks around the searched name; the list's entries are compared as they stand.
bool Enthaelt(const QStringList& Liste, const QString& Feld)
{
    return Liste.contains(Feld.trimmed(), Qt::CaseInsensitive);
}

void Entfernen(QStringList& Liste, const QString& Feld)
{
    // Removes every matching entry, so a field listed twice leaves no second copy behind.
    Liste.removeIf([&Feld](const QString& s) { return s.trimmed().compare(Feld.trimmed(), Qt::CaseInsensitive) == 0; });
}

QString BoolWort(bool b)
{
    return b ? u"True"_s : u"False"_s;
}

} // namespace

QString SortierFeldZuSpalte(const data::Dataset& FDQ, const QString& Feldname)
{
    const QString Name = Feldname.trimmed();
    const QString Endung = u"_text"_s;
    if (!Name.endsWith(Endung, Qt::CaseInsensitive))
        return Name;
    const QString Stamm = Name.left(Name.size() - Endung.size());
    // For "Preis_text" the stem is "Preis": "Preis_Zahl" is tried first, then "Preis". The found
    // field's own name is returned, so the result has the query's spelling rather than the
    // column's.
    if (data::Field* f = FDQ.findField(Stamm + u"_Zahl"_s))
        return f->fieldName();
    if (data::Field* f = FDQ.findField(Stamm)) {
        LogZeileSchreiben(u"SortierSpalteAendern 1"_s, true, 1);
        return f->fieldName();
    }
    // Neither twin exists, so the column sorts by its text field.
    return Name;
}

void NeueErsteSortierspalte(QStringList& Felder, QStringList& Absteigend, const QString& Feld)
{
    // Both states are read before the removals below, which would wipe them out.
    const bool WarSortiert = Enthaelt(Felder, Feld);
    const bool WarAbsteigend = Enthaelt(Absteigend, Feld);
    Entfernen(Felder, Feld);
    Entfernen(Absteigend, Feld);
    Felder.prepend(Feld.trimmed());
    // From "A;B" without descending marks, a click on B gives "B;A" with B descending; the next
    // click finds the mark, has already removed it and leaves B ascending.
    if (WarSortiert && !WarAbsteigend)
        Absteigend.prepend(Feld.trimmed());
    // With "A;B;C;D" a click on E gives "E;A;B;C". D also leaves the descending list, so that list
    // names no field that is no longer a key.
    while (Felder.size() > SortierFelderMax)
        Entfernen(Absteigend, Felder.takeLast());
}

bool NeueErsteSortierspalte(data::Dataset& FDQ, const QString& Feld)
{
    // The dataset's state decides, not whether a value was changed: a row merely put into edit
    // mode stops the sort too.
    const bool Geaendert = FDQ.state() == data::Dataset::State::Edit
        || FDQ.state() == data::Dataset::State::Insert;
    LogZeileSchreiben(u"NeueErsteSortierspalte 1  FDQ "_s + FDQ.objectName() + u" modified: "_s
                          + BoolWort(Geaendert),
                      true, 1);
    if (Geaendert || !FDQ.isOpen())
        return false;

    // An empty index name and a name without an index both count as no active order.
    const data::DatasetIndex* Aktiv = FDQ.indexName().isEmpty() ? nullptr : FDQ.findIndex(FDQ.indexName());
    if (!Aktiv) {
        // An "Aktuell" left over but not active is dropped, so the click does not build on its old
        // keys.
        FDQ.removeIndex(Aktuell);
        FDQ.addIndex({Aktuell, {}, {}});
    } else if (Aktiv->name.compare(Aktuell, Qt::CaseInsensitive) != 0) {
        // Held by value, so the keys no longer depend on a pointer into the dataset while its
        // orders change below.
        const data::DatasetIndex Kopie = *Aktiv;
        if (data::DatasetIndex* a = FDQ.findIndex(Aktuell)) {
            a->fields = Kopie.fields;
            a->descFields = Kopie.descFields;
        } else {
            FDQ.addIndex({Aktuell, Kopie.fields, Kopie.descFields});
        }
    }
    data::DatasetIndex* Index = FDQ.findIndex(Aktuell);
    QStringList Felder, Absteigend;
    TextInListeZerlegen(Index->fields, u";"_s, Felder);
    TextInListeZerlegen(Index->descFields, u";"_s, Absteigend);
    LogZeileSchreiben(u"Bisherige Sortierung: "_s + Index->fields + u"  Absteigend: "_s + Index->descFields,
                      true, 1);
    NeueErsteSortierspalte(Felder, Absteigend, Feld);
    Index->fields = StringListVerbinden(Felder, u";"_s);
    Index->descFields = StringListVerbinden(Absteigend, u";"_s);
    const QString NeueFelder = Index->fields;
    const QString NeueAbsteigend = Index->descFields;
    FDQ.setIndexName(Aktuell);
    LogZeileSchreiben(u"FDQ.IndexName: "_s + FDQ.indexName() + u"  FDQ.IndexesActive: True"_s, true, 1);
    LogZeileSchreiben(u"Neue Sortierung     : "_s + NeueFelder + u"  Absteigend: "_s + NeueAbsteigend, true, 1);
    return true;
}

} // namespace korv
