// Field-length check of a data window.
#include "controls/binding/Feldlaengen.h"
#include "controls/ControlAdapter.h"

#include "core/Benutzer.h"
#include "controls/KomponentenIndex.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {


// Reads and sets how many characters a control accepts, and compares these limits with the field
// lengths of a window's queries. Reading asks the control's adapter first and falls back to the
// dynamic property "maxLength", which setting fills for every kind but TControltyp::e, so both
// functions depend on the same property name. The comparison reads text controls through the same
// getter, so a limit held only in the property counts too. A null control reads as 0.
int ControlMaxLaenge(const QWidget* Control)
{
    if (!Control)
        return 0;
    const int n = ControlAdapterVon(Control).MaxLaenge(Control);
    return n > 0 ? n : Control->property("maxLength").toInt();
}

void ControlMaxLaengeSetzen(QWidget* Control, int Laenge)
{
    if (!Control)
        return;
    // Zero and negative lengths both mean no limit, so -5 is stored as 0.
    const int n = Laenge > 0 ? Laenge : 0;
    const TControlAdapter& a = ControlAdapterVon(Control);
    a.MaxLaengeSetzen(Control, n);
    // Kinds without a limit of their own keep it where the length check reads it.
    if (a.Typ() != TControltyp::e)
        Control->setProperty("maxLength", n);
}

void FeldlaengenVergleichen(QWidget* Form, const TDatContRecArray& Recs)
{
    if (!EntwicklungsumgebungAktiv() || !Form)
        return;
    int Anzahl = 0;
    QString Zeilen;
    // Taken once, the list serves both the outer search for queries and the inner search for
    // controls.
    const QList<QObject*> Komponenten = FensterKomponenten(Form);
    for (QObject* k : Komponenten) {
        auto* q = qobject_cast<data::Dataset*>(k);
        if (!q || q->fieldCount() == 0)
            continue;
        for (int i = 0; i < q->fieldCount(); ++i) {
            const data::Field* f = q->field(i);
            if (f->dataType() != data::FieldType::String || f->kind() == data::FieldKind::InternalCalc
                || f->fieldName().toLower().contains(u"_user"_s))
                continue;
            const TFeldRec d = FeldRecZuFeld(f->fieldName());
            if (d.FeldName.isEmpty()) {
                ++Anzahl;
                Zeilen += u"Für Feld "_s + q->objectName() + u"."_s + f->fieldName()
                    + u" konnte kein Feldrec gefunden werden."_s + u"\r\n"_s;
                // Without a dictionary record there is no defined length to compare, so the field
                // is counted and listed only once.
                continue;
            }
            // -1 stands for no bound text control, as distinct from 0 for a control without a
            // limit.
            int Ctrl = -1;
            if (!Recs.isEmpty())
                for (const TDatControlRec& r : Recs) {
                    if (!TextGleich(r.FeldName, f->fieldName()))
                        continue;
                    for (QObject* c : Komponenten) {
                        // The widget check must come before the static_cast, because the list also
                        // holds objects that are no widgets, such as the queries.
                        if (!TextGleich(c->objectName(), r.EditCtrl) || !c->isWidgetType())
                            continue;
                        auto* w = static_cast<QWidget*>(c);
                        if (ControlAdapter(r.Controltyp).TextEingabe())
                            Ctrl = ControlMaxLaenge(w);
                    }
                }
            // All three lengths must agree: definition 50, query 50 and control 30 give one line,
            // and so does a control without a limit, which reads as 0.
            if (d.Feldlaenge != f->size() || f->size() != Ctrl) {
                ++Anzahl;
                Zeilen += q->objectName() + u"."_s + f->fieldName() + u"   Def:"_s
                    + QString::number(d.Feldlaenge) + u"  FDQ:"_s + QString::number(f->size())
                    + u"  Ctrl:"_s + QString::number(Ctrl) + u"\r\n"_s;
            }
        }
    }
    if (Anzahl == 0)
        ui::DialogService::information(
            u"Es gibt keine Differenzen zwischen den definierten Feldlängen und den im FDQ (den "
            "FDQs) eingetragenen Feldlängen."_s);
    else
        ui::DialogService::information(u"Es gibt "_s + QString::number(Anzahl)
                                       + u" Differenzen in den Feldlängen:"_s + u"\r\n"_s + Zeilen);
}

} // namespace korv
