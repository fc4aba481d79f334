// Field-length check of a data window.
#include "database/Feldlaengen.h"

#include "core/Benutzer.h"
#include "core/TextVergleich.h"
#include "database/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
// QLineEdit's own "no limit".
constexpr int OhneGrenze = 32767;

// Cuts a memo's text back to its "maxLength" property, because the Qt memo widgets have no limit
// of their own. The property is read again at each change, so a new length set later works without
// a second connection; 0 lets the text pass.
template <typename Memo>
void MemoBegrenzen(Memo* m)
{
    QObject::connect(m, &Memo::textChanged, m, [m] {
        const int n = m->property("maxLength").toInt();
        const QString t = m->toPlainText();
        if (n > 0 && t.size() > n) {
            // Without the blocker, setPlainText would emit textChanged again and re-enter this
            // handler.
            QSignalBlocker b(m);
            m->setPlainText(t.left(n));
            // setPlainText leaves the cursor at the start, so it is moved to the end, where typing
            // can go on.
            m->moveCursor(QTextCursor::End);
        }
    });
}
} // namespace

// 0 means "no limit" for every kind of control: a line edit at 32767 gives 0, as does a null
// control. A combo box that is not editable has no line edit and falls through to the property.
int ControlMaxLaenge(const QWidget* Control)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(Control))
        return e->maxLength() >= OhneGrenze ? 0 : e->maxLength();
    if (const auto* c = qobject_cast<const QComboBox*>(Control); c && c->lineEdit())
        return c->lineEdit()->maxLength() >= OhneGrenze ? 0 : c->lineEdit()->maxLength();
    return Control ? Control->property("maxLength").toInt() : 0;
}

void ControlMaxLaengeSetzen(QWidget* Control, int Laenge)
{
    if (!Control)
        return;
    const int n = Laenge > 0 ? Laenge : 0;
    if (auto* e = qobject_cast<QLineEdit*>(Control)) {
        e->setMaxLength(n > 0 ? n : OhneGrenze);
        return;
    }
    // There is no return here: an editable combo box gets the limit in its line edit and in the
    // property as well.
    if (auto* c = qobject_cast<QComboBox*>(Control); c && c->lineEdit())
        c->lineEdit()->setMaxLength(n > 0 ? n : OhneGrenze);
    // Must be read before setProperty, which makes the property valid. It lets only the first call
    // connect the memo handler, so repeated calls do not stack handlers.
    const bool Neu = !Control->property("maxLength").isValid();
    Control->setProperty("maxLength", n);
    if (Neu) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(Control))
            MemoBegrenzen(m);
        else if (auto* t = qobject_cast<QTextEdit*>(Control))
            MemoBegrenzen(t);
    }
}

void FeldlaengenVergleichen(QWidget* Form, const TDatContRecArray& Recs)
{
    if (!EntwicklungsumgebungAktiv() || !Form)
        return;
    int Anzahl = 0;
    QString Zeilen;
    const QList<QObject*> Komponenten = Form->findChildren<QObject*>();
    for (QObject* k : Komponenten) {
        auto* q = qobject_cast<data::Dataset*>(k);
        if (!q || q->fieldCount() == 0)
            continue;
        for (int i = 0; i < q->fieldCount(); ++i) {
            // Only string fields that are not internally calculated are compared, and names
            // containing "_user" are left out.
            const data::Field* f = q->field(i);
            if (f->dataType() != data::FieldType::String || f->kind() == data::FieldKind::InternalCalc
                || f->fieldName().toLower().contains(u"_user"_s))
                continue;
            const TFeldRec d = FeldRecZuFeld(f->fieldName());
            if (d.FeldName.isEmpty()) {
                ++Anzahl;
                Zeilen += u"Für Feld "_s + q->objectName() + u"."_s + f->fieldName()
                    + u" konnte kein Feldrec gefunden werden."_s + u"\r\n"_s;
                continue;
            }
            // -1 stays when no control of the three kinds below is bound to the field. Such a
            // field is listed even when the other lengths agree: Def 40, FDQ 40, Ctrl -1.
            int Ctrl = -1;
            if (!Recs.isEmpty())
                for (const TDatControlRec& r : Recs) {
                    if (!TextGleich(r.FeldName, f->fieldName()))
                        continue;
                    for (QObject* c : Komponenten) {
                        // The isWidgetType test is what makes the static_cast below valid, since
                        // the list holds every QObject of the form.
                        if (!TextGleich(c->objectName(), r.EditCtrl) || !c->isWidgetType())
                            continue;
                        auto* w = static_cast<QWidget*>(c);
                        if (r.Controltyp == TControltyp::e || r.Controltyp == TControltyp::mm
                            || r.Controltyp == TControltyp::cob)
                            Ctrl = ControlMaxLaenge(w);
                    }
                }
            // Two comparisons cover all three lengths: when both hold, definition and control
            // agree too.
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
