// Computed fields.
#include "database/BerechneteFelder.h"

#include "core/Komponenten.h"
#include "core/Listen.h"
#include "core/Meldungen.h"
#include "core/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "database/DBLib.h"
#include "database/Datensatzanzeige.h"
#include "database/DatenfelderDatasets.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/LabeledEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// An empty name finds nothing here (the core lookup would match an unnamed widget).
QWidget* ControlImFenster(QWidget* Fenster, const QString& Name)
{
    return TextLeer(Name) ? nullptr : WinControlNachName(Name, Fenster);
}

// Casts also accept derived classes, so specialised edits built on these three Qt types count as
// well.
bool IstEdit(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w);
}

void FarbenSetzen(QWidget* w, const QColor& Grund, const QColor& Schrift)
{
    // The palette is copied and only two roles are changed, so the widget's other colours survive.
    // Base and Text are the background and font colours of Qt's text entry widgets.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Grund);
    p.setColor(QPalette::Text, Schrift);
    w->setPalette(p);
}

} // namespace

// A record is identified by field name and control name together, as one field may be entered for
// several controls. Index is a position in the shared IntCalcRecs list, or -1 when nothing
// matches.
bool IntCalcRecSuchen(const QString& FeldName, const QString& ControlName, int& Index)
{
    Index = -1;
    for (int i = 0; i < IntCalcRecs.size(); ++i)
        if (TextGleich(IntCalcRecs[i].FeldName, FeldName)
            && TextGleich(IntCalcRecs[i].Controlname, ControlName)) {
            Index = i;
            return true;
        }
    return false;
}

bool IstZahlenFeld(const data::Field* Feld)
{
    using data::FieldType;
    if (!Feld)
        return false;
    // An aggregate counts as numeric whatever data type it reports, so this test has to come
    // before the switch.
    if (Feld->kind() == data::FieldKind::Aggregate)
        return true;
    switch (Feld->dataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Double: return true;
    default: return false;
    }
}

// Returns the background and hands the font colour back through Schrift. With Enabled false both
// come from the window roles, so the control blends into its window. The application palette is
// used, not that of a single widget.
QColor StilFarbenErmitteln(QColor& Schrift, bool Enabled)
{
    const QPalette p = QApplication::palette();
    Schrift = Enabled ? p.color(QPalette::Text) : p.color(QPalette::WindowText);
    return Enabled ? p.color(QPalette::Base) : p.color(QPalette::Window);
}

// Enters a computed field in IntCalcRecs and prepares its control for display. A repeated call
// with the same names adds no second record but sets the display name and the control again.
void IntCalcFeldEintragen(QWidget* Fenster, data::Dataset* Query, const QString& FeldName,
                          const QString& Caption, const QString& ControlName,
                          bool DarfEnabledWerden)
{
    QObject* Komponente = nullptr;
    if (!TextLeer(ControlName)) {
        // The control is looked up before anything is stored, so an unknown name reports the error
        // and leaves no record behind. A blank name is allowed and registers the field without a
        // control.
        Komponente = KomponenteNachName(ControlName, Fenster);
        if (!Komponente) {
            ui::DialogService::error(MeldungMitWerten(
                u"Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den "
                "Entwickler.\r\nInterne Meldung: @@"_s,
                MeldungMitWerten(u"Im Fenster  @@  wurde kein Control  @@  gefunden."_s,
                                 Fenster ? Fenster->objectName() : QString(), ControlName)));
            return;
        }
    }
    int Index = -1;
    if (!IntCalcRecSuchen(FeldName, ControlName, Index)) {
        TIntCalcRec r;
        // Without a grid for this query in the window, the record keeps its default table entry.
        if (QTableView* g = DBGzuFDQ(Fenster, Query))
            r.Tabelle = TabelleZuDBG(g);
        r.FeldName = FeldName;
        r.AnzeigeName = Caption;
        r.Controlname = ControlName;
        r.DarfEnabledWerden = DarfEnabledWerden;
        const data::Field* f = Query ? Query->findField(FeldName) : nullptr;
        // A missing query or field gives false, and so does a currency flag on any type other than
        // Double.
        r.IsCurrency = f && f->dataType() == data::FieldType::Double && f->currency();
        IntCalcRecs << r;
    }
    FeldAnzeigeNameSetzen(Query, FeldName, Caption);
    auto* w = qobject_cast<QWidget*>(Komponente);
    // Fields without a control, or whose component is no widget, are finished once their display
    // name is set.
    if (!w)
        return;
    QColor Schrift;
    const QColor Grund = StilFarbenErmitteln(Schrift, DarfEnabledWerden);
    const int Tag = ControlTag(w);
    // Controls tagged 33 or 34 keep their tag; all others get 3. Tag 34 also protects the label
    // text further down.
    if (Tag != 33 && Tag != 34)
        w->setProperty("tag", 3);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const data::Field* f = Query ? Query->findField(FeldName) : nullptr;
        e->setAlignment(IstZahlenFeld(f) ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
        // Enabled but read-only lets the user select and copy the text without typing into it.
        // DarfEnabledWerden affects only the stored record and the colours here, not this state.
        e->setEnabled(true);
        e->setReadOnly(true);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setEnabled(true);
        m->setReadOnly(true);
    } else if (auto* m = qobject_cast<QTextEdit*>(w)) {
        m->setEnabled(true);
        m->setReadOnly(true);
    }
    if (IstEdit(w) || qobject_cast<QComboBox*>(w))
        FarbenSetzen(w, Grund, Schrift);
    if (auto* le = qobject_cast<ui::LabeledEdit*>(w); le && ControlTag(le) != 34)
        le->setLabelText(Caption);
}

// Carries the computed values from the current record into their controls. Only calculated and
// aggregate fields with a record in the register take part.
void IntCalcFelderAnzeigen(QWidget* Fenster, data::Dataset* Daten, const QString&)
{
    if (!Fenster || !Daten)
        return;
    for (int i = 1; i < Daten->fieldCount(); ++i) {
        const data::Field* f = Daten->field(i);
        if (f->kind() != data::FieldKind::InternalCalc && f->kind() != data::FieldKind::Aggregate)
            continue;
        TIntCalcRec r;
        if (!IntCalcRecZuFeld(f->fieldName(), r))
            continue;
        // A control that is not found needs no test of its own, because qobject_cast returns null
        // for a null pointer and both branches are then skipped.
        QWidget* w = ControlImFenster(Fenster, r.Controlname);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (f->dataType() != data::FieldType::Double)
                e->setText(f->isNull() ? QString() : VariantText(f->value()));
            else if (f->currency())
                e->setText(BetragsTextNormieren(ProzessFloatZuText(f->asFloat())));
            else
                e->setText(FloatZuText(2, 2, f->asFloat()));
        } else if (auto* c = qobject_cast<QComboBox*>(w);
                   c && f->dataType() == data::FieldType::String) {
            ComboBoxEintragWaehlen(c, f->isNull() ? QString() : f->asString(), true);
        }
    }
}

// The way back from IntCalcFelderAnzeigen: controls are read into the calculated fields.
// Aggregates are left out.
void IntCalcFelderAusControls(QWidget* Fenster, data::Dataset* Query, const QString&)
{
    if (!Fenster || !Query)
        return;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        data::Field* f = Query->field(i);
        if (f->kind() != data::FieldKind::InternalCalc)
            continue;
        TIntCalcRec r;
        if (!IntCalcRecZuFeld(f->fieldName(), r))
            continue;
        QWidget* w = ControlImFenster(Fenster, r.Controlname);
        if (!w)
            continue;
        // A field takes a value only while its dataset is being edited or inserted. The switch
        // happens only once a control is found, so a window without one leaves the state alone.
        // Nothing is posted here, and the dataset is still in edit mode on return.
        if (Query->state() != data::Dataset::State::Insert
            && Query->state() != data::Dataset::State::Edit)
            Query->edit();
        // Only line edits on Double fields are written back. TextZuFloat drops the "€" and rounds
        // to two decimals; a text with two separators, such as "1.234,5", raises a
        // KonvertierungsFehler that leaves this method.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && f->dataType() == data::FieldType::Double)
            f->setValue(TextZuFloat(e->text()));
    }
}

// Works on the register passed in, not on the global list, so a caller can empty the controls of a
// chosen set of records.
void IntCalcControlsLeeren(QWidget* Fenster, const TIntCalcRecArr& Register, const QString&)
{
    for (const TIntCalcRec& r : Register) {
        QWidget* w = ControlImFenster(Fenster, r.Controlname);
        if (!w)
            continue;
        const TControltyp t = ControltypVon(w);
        // Only these types are emptied; labels and radio groups, for example, keep what they show.
        if (t == TControltyp::cob || t == TControltyp::clb || t == TControltyp::lb
            || t == TControltyp::cb || t == TControltyp::mm || t == TControltyp::dtp
            || t == TControltyp::e)
            ControlLeeren(w, t);
    }
}

void IntCalcFeldAnzeigen(QWidget* Fenster, data::Dataset* Query, const QString& FeldName,
                         const QVariant& Wert)
{
    // The record supplies the control name for the field; without one, nothing is shown.
    TIntCalcRec r;
    if (!Fenster || !IntCalcRecZuFeld(FeldName, r))
        return;
    // Every control of that name counts, as several may carry it.
    for (QWidget* w : Fenster->findChildren<QWidget*>())
        if (TextGleich(w->objectName(), r.Controlname))
            WertInControlAnzeigen(w, ControltypVon(w), Wert, DatentypZuQueryFeld(Query, FeldName));
}

void BerechneteFelderLeeren(QWidget* Fenster, data::Dataset* Query)
{
    if (!Query)
        return;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const data::Field* f = Query->field(i);
        // An empty text is passed, not an invalid variant, because WertInControlAnzeigen returns
        // at once for the latter and the old value would stay on screen. In Qt 6 a variant holding
        // an empty QString is not null.
        if (f->kind() == data::FieldKind::InternalCalc || f->kind() == data::FieldKind::Aggregate)
            IntCalcFeldAnzeigen(Fenster, Query, f->fieldName(), QString());
    }
}

void WertInControlAnzeigen(QWidget* w, TControltyp Typ, const QVariant& Wert, Tdatentyp t)
{
    // An invalid or null variant means no change, not clearing. To clear a control, a caller
    // passes an empty text.
    if (!w || !Wert.isValid() || Wert.isNull())
        return;
    const QString Text = VariantText(Wert);
    switch (Typ) {
    case TControltyp::e:
        // Most control types accept only certain data types. When the two do not fit, the control
        // silently keeps its content.
        if (t == Tdatentyp::s || t == Tdatentyp::i || t == Tdatentyp::r)
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(Text);
        break;
    case TControltyp::mm:
        if (t == Tdatentyp::m) {
            if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                m->setPlainText(Text);
            else if (auto* m = qobject_cast<QTextEdit*>(w))
                m->setPlainText(Text);
        }
        break;
    case TControltyp::l:
        if (t == Tdatentyp::s || t == Tdatentyp::i)
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(Text);
        break;
    case TControltyp::cob:
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // An editable box takes any text. A fixed list can show only its own entries, and
            // findText returns -1 for an unknown text, which removes the selection.
            if (c->isEditable())
                c->setEditText(Text);
            else
                c->setCurrentIndex(c->findText(Text, Qt::MatchExactly));
        }
        break;
    case TControltyp::lb:
        if (t == Tdatentyp::s)
            if (auto* l = qobject_cast<QListWidget*>(w)) {
                // The old lines go first, so an empty text leaves an empty list. CRLF stands
                // before LF in the pattern so that no carriage return stays on an entry, and empty
                // lines are dropped.
                l->clear();
                if (!Text.isEmpty())
                    l->addItems(Text.split(QRegularExpression(u"\r\n|\n"_s), Qt::SkipEmptyParts));
            }
        break;
    case TControltyp::clb:
        if (t == Tdatentyp::s || t == Tdatentyp::b)
            if (auto* l = qobject_cast<ui::CheckListBox*>(w)) {
                // Two entries with tag 0 form a yes/no pair, the first standing for yes, and
                // exactly one of them ends up checked. In other lists the text says which entries
                // to check.
                if (l->count() == 2 && ControlTag(l) == 0) {
                    const bool ja = WertIstWahr(Wert);
                    l->setChecked(0, ja);
                    l->setChecked(1, !ja);
                } else {
                    CheckListeEintraegeAnhaken(l, Text, true, false);
                }
            }
        break;
    case TControltyp::cb:
        if (t == Tdatentyp::b)
            if (auto* c = qobject_cast<QCheckBox*>(w))
                c->setChecked(WertIstWahr(Wert));
        break;
    case TControltyp::dtp:
        // Pickers of another kind are left alone. An empty value becomes 0.0; the date and time
        // type keeps its fraction, while other types are reduced to whole days.
        if (auto* p = qobject_cast<ui::DateTimePicker*>(w);
            p && p->kind() == ui::DateTimePicker::Kind::Date)
            p->setValue(VariantLeer(Wert) ? 0.0
                        : t == Tdatentyp::dt ? VariantZuFloat(Wert)
                                             : double(WertAlsInteger(Wert)));
        break;
    case TControltyp::rg: {
        // Only direct children count, so buttons in a nested group do not shift the positions.
        const auto k = w->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        int Index = -1;
        // Two buttons are a yes/no pair with yes first, so true selects position 0. With more
        // buttons the value is the position itself: 2 checks the third. An empty value keeps -1,
        // which checks none.
        if (!VariantLeer(Wert))
            Index = k.size() == 2 ? (WertIstWahr(Wert) ? 0 : 1) : WertAlsInteger(Wert);
        // Qt does not let the checked button of an exclusive group be unchecked, so without this
        // step an Index of -1 could not clear the group. Exclusivity is switched on again only
        // after all buttons are set.
        for (QRadioButton* b : k)
            b->setAutoExclusive(false);
        for (int i = 0; i < k.size(); ++i)
            k[i]->setChecked(i == Index);
        for (QRadioButton* b : k)
            b->setAutoExclusive(true);
        break;
    }
    // These types show no value and are listed so that the switch names them explicitly.
    case TControltyp::im:
    case TControltyp::mc:
    case TControltyp::ct_nix: break;
    }
}

} // namespace korv
