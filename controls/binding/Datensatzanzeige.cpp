// Showing records in bound controls and emptying them.
#include "controls/binding/Datensatzanzeige.h"
#include "controls/ControlAdapter.h"

#include "core/Datum.h"
#include "controls/KomponentenIndex.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/connection/DBLib.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// An edit shows money as money, other floating-point numbers with two decimals and a date-time
// as its text (with the weekday when it comes from a dataset row).
QString EditText(const data::Field& f, const QVariant& Wert, Tdatentyp t)
{
    // Wert decides only whether there is a date at all; the text itself is made from the field's
    // number. An empty value gives an empty text instead of a date for 0.
    if (t == Tdatentyp::dt)
        return VariantLeer(Wert) ? QString() : DatumZeitText(true, f.asFloat());
    if (t == Tdatentyp::r) {
        // A null field, or one that is not a Double in the dataset, leaves the edit empty; null
        // never appears as "0,00".
        if (f.dataType() != data::FieldType::Double || f.isNull())
            return {};
        // Rounded, not cut: a computed total of 1,3888... shows as 1,39 like its printout.
        return f.currency() ? BetragAlsText(f.asFloat()) : FloatZuText(2, 2, f.asFloat());
    }
    // Reached by the types other than dt and r: a currency field still shows as money here, and a
    // null one goes through VariantText like any other value.
    return f.currency() && !f.isNull() ? BetragAlsText(f.asFloat()) : VariantText(Wert);
}

} // namespace

void ControlRecAusDatensatzAnzeigen(QWidget* Fenster, TDatControlRec& Rec, data::Dataset* Daten)
{
    if (!Fenster || !Daten)
        return;
    // A field the dataset does not carry leaves both the binding and the control as they are, so a
    // query with fewer fields can be shown without emptying the rest.
    data::Field* f = Daten->findField(Rec.FeldName);
    if (!f)
        return;
    Rec.Wert = f->isNull() ? SQLNull() : f->value();
    const TControlAdapter& a = ControlAdapter(Rec.Controltyp);
    // The binding has already taken the value at this point. A control kind that cannot show the
    // type skips only the display, so this check must stay below the assignment.
    if (!a.ZeigtTyp(Rec.Datentyp))
        return;
    // A date field is shown by its day number whatever type the binding names.
    const bool Datum = f->dataType() == data::FieldType::Date
        || f->dataType() == data::FieldType::DateTime;
    // Example: a binding of type s on a Date field is shown as dt when the control's kind can show
    // dt; otherwise the binding's own type stays.
    const Tdatentyp Typ = Datum && a.ZeigtTyp(Tdatentyp::dt) ? Tdatentyp::dt : Rec.Datentyp;
    for (QWidget* w : ControlsMitNamen(Fenster, Rec.EditCtrl)) {
        QString Lookup;
        LookupTextLesen(Rec, Rec.Wert, Lookup);
        // The later steps override the earlier ones: first the day number or plain value, then the
        // bytes of a bl field, and at last the lookup text. Only when there is no lookup text does
        // an edit get its formatted text.
        QVariant Anzeige = Datum && !f->isNull() ? QVariant(f->asFloat()) : Rec.Wert;
        if (Rec.Datentyp == Tdatentyp::bl && !f->isNull())
            Anzeige = f->asBytes();
        if (!Lookup.isEmpty())
            Anzeige = Lookup;
        else if (a.Typ() == TControltyp::e)
            Anzeige = EditText(*f, Rec.Wert, Rec.Datentyp);
        // The edit's own display type check has passed above; the text goes in as it is.
        const TWertAnzeige anzeige;
        // The counter object above lives until the end of this loop pass, so reports fired by
        // showing the value and by setting the caption both count as display, not as an edit.
        a.Zeigen(w, Anzeige, a.Typ() == TControltyp::e ? Tdatentyp::s : Typ);
        a.Beschriftung(w, a.Typ() == TControltyp::cb ? f->displayLabel() : Rec.AnzeigeName);
    }
}

void DatensatzInFormAnzeigen(QWidget* Fenster, TDatContRecArray& Recs, data::Dataset* Daten,
                             const QString& Tabelle)
{
    // Not named again below, but it has to live until the end of the function so that the window
    // is searched once for all bindings and not anew for each.
    const TKomponentenIndex Index(Fenster);
    for (TDatControlRec& r : Recs)
        if (TextLeer(Tabelle) || TextGleich(r.Tabelle, Tabelle))
            ControlRecAusDatensatzAnzeigen(Fenster, r, Daten);
    IntCalcFelderAnzeigen(Fenster, Daten, Tabelle);
}

void ControlRecInControlAnzeigen(QWidget* Fenster, const TDatControlRec& Rec)
{
    if (!Fenster || Rec.EditCtrl.isEmpty())
        return;
    const TControlAdapter& a = ControlAdapter(Rec.Controltyp);
    if (!a.ZeigtTyp(Rec.Datentyp))
        return;
    QVariant Anzeige = Rec.Wert;
    // The text is made without the weekday here, unlike the one from a dataset row. An empty value
    // is passed on unchanged, so that no date is made from it.
    if (Rec.Datentyp == Tdatentyp::dt && a.Typ() == TControltyp::e && !VariantLeer(Rec.Wert))
        Anzeige = DatumZeitText(false, VariantZuFloat(Rec.Wert));
    for (QWidget* w : ControlsMitNamen(Fenster, Rec.EditCtrl)) {
        const TWertAnzeige anzeige;
        a.Zeigen(w, Anzeige, a.Typ() == TControltyp::e ? Tdatentyp::s : Rec.Datentyp);
        a.Beschriftung(w, Rec.AnzeigeName);
    }
}

void FeldInControlAnzeigen(QWidget* Fenster, const TDatContRecArray& Recs, const QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName)) {
            // The first binding of the field ends the search; a second binding of the same field
            // is not refreshed.
            ControlRecInControlAnzeigen(Fenster, r);
            return;
        }
}

void DatensatzFeldInControl(QWidget* Fenster, data::Dataset* Daten, TDatContRecArray& Recs,
                            bool NurWennLeer, const QString& FeldName,
                            const QString& DatensatzFeldName)
{
    // NurWennLeer protects a filled binding only against being overwritten, not against this
    // clearing. In each case the binding's value is shown at the end, even when nothing was taken
    // over, so the control always gets the binding's state.
    if (TextLeer(DatensatzFeldName)) {
        ControlRecWertLeeren(Recs, FeldName);
    } else if (!(NurWennLeer && FeldWertVorhanden(Recs, FeldName)) && Daten) {
        if (data::Field* f = Daten->findField(DatensatzFeldName))
            ControlRecWertSetzen(Recs, FeldName, f->isNull() ? SQLNull() : f->value(), true);
    }
    FeldInControlAnzeigen(Fenster, Recs, FeldName);
}

void ControlLeeren(QWidget* w, TControltyp Typ)
{
    if (w)
        ControlAdapter(Typ).Leeren(w);
}

void ControlsLeeren(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                    const QWidget* Eltern, const QString& ControlName)
{
    if (!Fenster)
        return;
    // The window's components found in one walk: a window has hundreds of both.
    const TKomponentenIndex Index(Fenster);
    // Only the direct parent counts: a control inside a panel that itself lies in Eltern is not
    // emptied.
    auto ImEltern = [Eltern](const QWidget* w) { return !Eltern || w->parentWidget() == Eltern; };
    // The program empties the controls: a box losing its text is no edit of the user's.
    const TWertAnzeige Leeren;
    for (TDatControlRec& r : Recs) {
        if (!TextLeer(Tabelle) && !TextGleich(r.Tabelle, Tabelle))
            continue;
        // The mark is dropped for each binding of the table before the parent and name limits are
        // looked at; those limits decide only about the value and the control.
        r.WertGeaendert = false;
        // A binding without a control has neither a parent nor a name to compare, so its value is
        // emptied only when neither limit is given.
        if (r.EditCtrl.isEmpty()) {
            if (ControlName.isEmpty() && !Eltern)
                r.Wert = QVariant();
            continue;
        }
        const QList<QWidget*> Controls = ControlsMitNamen(Fenster, r.EditCtrl);
        const bool NamePasst = ControlName.isEmpty() || TextGleich(r.EditCtrl, ControlName);
        QWidget* Control = Controls.isEmpty() ? nullptr : Controls.first();
        // Where several controls share the name, the first one decides for the value. With a
        // parent given and no control found the value stays; without a parent it is emptied even
        // if the window has no such control.
        if (NamePasst && (!Eltern || (Control && ImEltern(Control))))
            r.Wert = QVariant();
        for (QWidget* w : Controls) {
            if (!ImEltern(w))
                continue;
            if (!ControlName.isEmpty() && w->objectName() != ControlName)
                continue;
            ControlLeeren(w, r.Controltyp);
        }
    }
}

} // namespace korv
