// Filling list controls from table fields.
#include "controls/binding/ListControlFuellen.h"

#include "controls/ControlAdapter.h"
#include "controls/Listen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/connection/DBLib.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/CheckListBox.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Fills combo boxes and check list boxes with texts read from the database. Each filling collects
// its fields in a TSQL_Select, has AlleZeilenLesen add conditions and sorting and fetch the rows,
// and then turns the rows into entries through FeldText, which gives an empty text for a missing
// or null field. ListControlFuellen is the general form, and several of the other functions only
// pass it their arguments in its order. The remaining ones build their own select, because they
// filter rows by a property or name the table themselves, and they treat duplicates and empty
// texts differently.
QString FeldText(data::Dataset& q, const QString& Feld)
{
    data::Field* f = q.findField(FeldOhneTabellenpraefix(Feld));
    return f && !f->isNull() ? VariantText(f->value()) : QString();
}

// One condition of a filling; a condition without a field is none.
struct TBedingung {
    // The members are references to the caller's arguments, so a condition may be used only during
    // the call it is passed to.
    const QString& Feld;
    const QVariant& Wert;
    const QString& Operator;
};

// The select with its conditions and sort, as a new query with every row fetched; nullptr when
// no statement could be built.
std::unique_ptr<data::Dataset> AlleZeilenLesen(TSQL_Select& s,
                                               std::initializer_list<TBedingung> Bedingungen = {},
                                               const QString& SortFeld1 = {},
                                               const QString& SortFeld2 = {})
{
    for (const TBedingung& b : Bedingungen)
        if (!TextLeer(b.Feld))
            s.AddWhere(b.Feld, b.Wert, b.Operator);
    // The second sort field counts only together with the first; given alone it is ignored.
    if (!TextLeer(SortFeld1))
        s.AddSort(SortFeld1, SortFeld2);
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    // The statement is written into the query and also returned as text; an empty text means there
    // is nothing to open, and every caller has to check for nullptr.
    if (s.SQLausgeben(q.get()).isEmpty())
        return nullptr;
    q->open();
    q->fetchAll();
    return q;
}

} // namespace

// Joins up to three fields per row into one entry, drops empty and repeated entries and leaves a
// combo box with nothing selected. Feld1 is required; the other fields, the join, the conditions
// and the sorting drop out when their names are empty.
void ListControlFuellen(QWidget* Control, const QString& Feld1, const QString& Feld2,
                        const QString& Feld3, const QString& Trenner, const QString& JoinFeldA,
                        const QString& JoinFeldB, const QVariant& Wert1, const QVariant& Wert2,
                        const QVariant& Wert3, const QString& BedFeld1, const QString& BedFeld2,
                        const QString& BedFeld3, const QString& Operator1,
                        const QString& Operator2, const QString& Operator3,
                        const QString& SortFeld1, const QString& SortFeld2)
{
    // Combo boxes and check list boxes take rows of a table; a plain list box holds lines.
    const TControlAdapter& a = ControlAdapterVon(Control);
    if (a.Typ() != TControltyp::cob && a.Typ() != TControltyp::clb)
        return;
    auto* Box = qobject_cast<QComboBox*>(Control);
    bool LeerZuerst = false;
    if (Box && Box->isEditable()) {
        Box->setEditText(QString());
        LeerZuerst = true;
    }
    // A check list box is emptied before the query and stays empty if no statement can be built,
    // while a combo box keeps its old entries in that case.
    if (!Box)
        a.EintraegeSetzen(Control, {});

    TSQL_Select s;
    s.AddFeld(Feld1);
    if (!TextLeer(Feld2))
        s.AddFeld(Feld2);
    if (!TextLeer(Feld3))
        s.AddFeld(Feld3);
    // The join needs both fields; one alone is ignored.
    if (!TextLeer(JoinFeldA) && !TextLeer(JoinFeldB))
        s.AddFeldGleichFeld(JoinFeldA, JoinFeldB);
    std::unique_ptr<data::Dataset> q = AlleZeilenLesen(
        s, {{BedFeld1, Wert1, Operator1}, {BedFeld2, Wert2, Operator2}, {BedFeld3, Wert3, Operator3}},
        SortFeld1, SortFeld2);
    if (!q)
        return;

    QStringList Werte;
    for (q->first(); !q->eof(); q->next()) {
        QString Text = FeldText(*q, Feld1);
        // The separator depends on the field being requested, not on its value: with ", " as
        // separator, the values "A", null and "C" give "A, , C".
        if (!TextLeer(Feld2))
            Text += Trenner + FeldText(*q, Feld2);
        if (!TextLeer(Feld3))
            Text += Trenner + FeldText(*q, Feld3);
        // The first occurrence is kept, so the entries stay in the order of the query.
        if (!TextLeer(Text) && EintragFinden(Werte, Text) < 0)
            Werte << Text;
    }
    // Added after the loop, since the check for empty texts would otherwise not matter for this
    // entry and it must stand before all rows.
    if (LeerZuerst)
        Werte.prepend(u" "_s);
    a.EintraegeSetzen(Control, Werte);
    if (Box) {
        // Filling an empty combo box can make Qt select its first entry, so the selection is
        // removed afterwards.
        Box->setCurrentIndex(-1);
        if (Box->isEditable())
            Box->setEditText(QString());
    }
}

// Passes one field and one condition on to ListControlFuellen, then puts an empty entry on top of
// a combo box if wanted; other controls ignore LeerZuerst.
void ListControlFuellen_1Bedingung(QWidget* Control, const QString& Feld, const QVariant& Wert,
                                   const QString& BedFeld, const QString& Operator,
                                   bool LeerZuerst)
{
    ListControlFuellen(Control, Feld, {}, {}, {}, {}, {}, Wert, {}, {}, BedFeld, {}, {}, Operator,
                       {}, {}, {}, {});
    auto* Box = qobject_cast<QComboBox*>(Control);
    // An empty first entry that is already there is not doubled.
    if (LeerZuerst && Box && (Box->count() == 0 || !Box->itemText(0).isEmpty())) {
        const int i = Box->currentIndex();
        Box->insertItem(0, QString());
        // The selection stays on the same entry, which has moved down by one: index 2 becomes 3,
        // while -1 stays -1 even if Qt selected the new entry.
        Box->setCurrentIndex(i < 0 ? -1 : i + 1);
    }
}

void ListControlFuellen_Sortiert(QWidget* Control, const QString& Feld, const QString& SortFeld1,
                                 const QString& SortFeld2, const QString& BedFeld1,
                                 const QVariant& Wert1, const QString& Operator1,
                                 const QString& BedFeld2, const QVariant& Wert2,
                                 const QString& Operator2)
{
    ListControlFuellen(Control, Feld, {}, {}, {}, {}, {}, Wert1, Wert2, {}, BedFeld1, BedFeld2, {},
                       Operator1, Operator2, {}, SortFeld1, SortFeld2);
}

void ComboBoxFuellen_3Felder(QComboBox* Box, const QString& Feld1, const QString& Feld2,
                             const QString& Feld3, const QString& Trenner, const QVariant& Wert,
                             const QString& BedFeld, const QString& Operator)
{
    ListControlFuellen(Box, Feld1, Feld2, Feld3, Trenner, {}, {}, Wert, {}, {}, BedFeld, {}, {},
                       Operator, {}, {}, {}, {});
}

void ComboBoxFuellen_2Bedingungen(QComboBox* Box, const QString& Feld, const QVariant& Wert1,
                                  const QString& BedFeld1, const QString& Operator1,
                                  const QVariant& Wert2, const QString& BedFeld2,
                                  const QString& Operator2)
{
    ListControlFuellen(Box, Feld, {}, {}, {}, {}, {}, Wert1, Wert2, {}, BedFeld1, BedFeld2, {},
                       Operator1, Operator2, {}, {}, {});
}

// Lists the texts of those rows whose property field fits Eigenschaft. Unlike ListControlFuellen
// it keeps repeated and empty texts, so there is one entry for each accepted row.
void ComboBoxFuellen_EigenschaftenFilter(QComboBox* Box, const QString& TextFeld,
                                         const QString& EigenschaftenFeld,
                                         const QString& SortFeld1, const QString& SortFeld2,
                                         const QString& BedFeld1, const QVariant& Wert1,
                                         const QString& Operator1, const QString& BedFeld2,
                                         const QVariant& Wert2, const QString& Operator2,
                                         const QString& BedFeld3, const QVariant& Wert3,
                                         const QString& Operator3, const QString& Eigenschaft)
{
    if (!Box)
        return;
    TSQL_Select s;
    s.AddFeld(TextFeld);
    s.AddFeld(EigenschaftenFeld);
    std::unique_ptr<data::Dataset> q = AlleZeilenLesen(
        s, {{BedFeld1, Wert1, Operator1}, {BedFeld2, Wert2, Operator2}, {BedFeld3, Wert3, Operator3}},
        SortFeld1, SortFeld2);
    if (!q)
        return;
    QStringList Werte;
    for (q->first(); !q->eof(); q->next()) {
        // An empty Eigenschaft switches the filter off and lets every row through.
        if (!Eigenschaft.isEmpty()
            && !EigenschaftenPassen(Eigenschaft, FeldText(*q, EigenschaftenFeld)))
            continue;
        Werte << FeldText(*q, TextFeld);
    }
    // Cleared only after the rows have been read, so the old entries remain when no statement
    // could be built.
    Box->clear();
    Box->addItems(Werte);
}

namespace {
// Appends the distinct trimmed values of a field, so callers clear the box first. With Varianten
// the comparison is exact and "Abc" and "ABC" are both listed; otherwise EintragFinden decides
// what counts as the same.
void FeldwerteInBox(QComboBox* Box, data::Dataset& q, const QString& Feld, bool Varianten)
{
    QStringList Werte;
    for (q.first(); !q.eof(); q.next()) {
        // Trimming comes before the comparison, so "Abc" and "Abc " give one entry.
        const QString t = FeldText(q, Feld).trimmed();
        const bool da = Varianten ? Werte.contains(t) : EintragFinden(Werte, t) >= 0;
        if (!da)
            Werte << t;
    }
    Box->addItems(Werte);
}
} // namespace

void ComboBoxMitFeldwertenFuellen(QComboBox* Box, const QString& Tabelle, const QString& Feld,
                                  bool GrossKleinVarianten)
{
    if (!Box)
        return;
    // Cleared before the query, so the box is left empty when no statement can be built.
    Box->clear();
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.AddFeld(Feld);
    std::unique_ptr<data::Dataset> q = AlleZeilenLesen(s);
    if (!q)
        return;
    FeldwerteInBox(Box, *q, Feld, GrossKleinVarianten);
}

void ComboBoxMitFeldwertenFuellen_Bedingung(QComboBox* Box, const QString& Tabelle,
                                            const QString& Feld, const QString& BedFeld1,
                                            const QVariant& Wert1, const QString& Operator1,
                                            const QString& BedFeld2, const QVariant& Wert2,
                                            const QString& Operator2)
{
    if (!Box)
        return;
    Box->clear();
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.AddFeld(Feld);
    std::unique_ptr<data::Dataset> q =
        AlleZeilenLesen(s, {{BedFeld1, Wert1, Operator1}, {BedFeld2, Wert2, Operator2}});
    if (!q)
        return;
    // This form has no switch for variants and leaves the comparison to EintragFinden.
    FeldwerteInBox(Box, *q, Feld, false);
}

} // namespace korv
