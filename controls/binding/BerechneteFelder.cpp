// Computed fields.
#include "controls/binding/BerechneteFelder.h"
#include "controls/ControlAdapter.h"

#include "controls/Komponenten.h"
#include "controls/KomponentenIndex.h"
#include "controls/Listen.h"
#include "core/Meldungen.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "controls/binding/FensterZustand.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/connection/DBLib.h"
#include "database/sql/DatenfelderDatasets.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/LabeledEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// An empty name finds nothing here (the core lookup would match an unnamed widget).
QWidget* ControlImFenster(QWidget* Fenster, const QString& Name)
{
    return TextLeer(Name) ? nullptr : WinControlNachName(Name, Fenster);
}

// A computed field shows fewer types in edits, memos and labels than a bound field does.
bool BerechnetGezeigt(TControltyp Art, Tdatentyp t)
{
    using enum Tdatentyp;
    struct Einschraenkung {
        TControltyp Art;
        std::initializer_list<Tdatentyp> Typen;
    };
    // A control type without a row here is not restricted: the loop finds nothing and the answer
    // is true. A type with a row shows just the data types listed in it.
    static const Einschraenkung Tabelle[] = {
        {TControltyp::e, {s, i, r}},
        {TControltyp::mm, {m}},
        {TControltyp::l, {s, i}},
    };
    for (const Einschraenkung& e : Tabelle)
        if (e.Art == Art)
            return std::find(e.Typen.begin(), e.Typen.end(), t) != e.Typen.end();
    return true;
}

void FarbenSetzen(QWidget* w, const QColor& Grund, const QColor& Schrift)
{
    // Works on a copy of the widget's own palette, so the other colour roles stay as they were.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Grund);
    p.setColor(QPalette::Text, Schrift);
    w->setPalette(p);
}

} // namespace

// The result is a reference into the window's state, not a copy: entries added by
// IntCalcFeldEintragen appear in it, and it must not be kept longer than that state. Without a
// state it refers to one shared empty register.
const TIntCalcRecArr& IntCalcRegister(const QWidget* Fenster)
{
    static const TIntCalcRecArr Leer;
    const TDatenfensterZustand* z = DatenfensterZustandVon(Fenster);
    return z ? z->IntCalcRecs : Leer;
}

// Field and control name must both match, so one field can be registered for several controls.
// Index is reset first and stays -1 when nothing is found.
bool IntCalcRecSuchen(const TIntCalcRecArr& Register, const QString& FeldName,
                      const QString& ControlName, int& Index)
{
    Index = -1;
    for (int i = 0; i < Register.size(); ++i)
        if (TextGleich(Register[i].FeldName, FeldName)
            && TextGleich(Register[i].Controlname, ControlName)) {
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
    // An aggregate counts as a number whatever its data type says, so this test has to stand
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

// The background colour is the result and the matching text colour goes out through Schrift, both
// taken from the application's palette at the time of the call.
QColor StilFarbenErmitteln(QColor& Schrift, bool Enabled)
{
    const QPalette p = QApplication::palette();
    Schrift = Enabled ? p.color(QPalette::Text) : p.color(QPalette::WindowText);
    return Enabled ? p.color(QPalette::Base) : p.color(QPalette::Window);
}

// Works in two parts: first the field goes into the window's register, then its control is
// prepared. With an empty control name the field is registered and gets its caption, and the call
// ends there. A name that is given but not found is reported, and then nothing is registered.
void IntCalcFeldEintragen(QWidget* Fenster, data::Dataset* Query, const QString& FeldName,
                          const QString& Caption, const QString& ControlName,
                          bool DarfEnabledWerden)
{
    QObject* Komponente = nullptr;
    if (!TextLeer(ControlName)) {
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
    TDatenfensterZustand* Zustand = DatenfensterZustandAnlegen(Fenster);
    int Index = -1;
    // A second call with the same field and control keeps the first entry as it is, including its
    // caption and DarfEnabledWerden, but still sets the caption in the query and prepares the
    // control again. Without a window state only the registration is left out.
    if (Zustand && !IntCalcRecSuchen(Zustand->IntCalcRecs, FeldName, ControlName, Index)) {
        TIntCalcRec r;
        // The table is derived from the grid that shows the query; when there is no such grid,
        // Tabelle keeps its initial value.
        if (QTableView* g = DBGzuFDQ(Fenster, Query))
            r.Tabelle = TabelleZuDBG(g);
        r.FeldName = FeldName;
        r.AnzeigeName = Caption;
        r.Controlname = ControlName;
        r.DarfEnabledWerden = DarfEnabledWerden;
        const data::Field* f = Query ? Query->findField(FeldName) : nullptr;
        // Only a Double field marked as currency counts as money; a missing query or field gives
        // false.
        r.IsCurrency = f && f->dataType() == data::FieldType::Double && f->currency();
        Zustand->IntCalcRecs << r;
    }
    FeldAnzeigeNameSetzen(Query, FeldName, Caption);
    auto* w = qobject_cast<QWidget*>(Komponente);
    if (!w)
        return;
    // DarfEnabledWerden decides just the colours here. Edits and memos are enabled further down in
    // either case, so a field that may not be enabled is recognised by its window colours and not
    // by a disabled state.
    QColor Schrift;
    const QColor Grund = StilFarbenErmitteln(Schrift, DarfEnabledWerden);
    const int Tag = ControlTag(w);
    // Tags 33 and 34 must survive, as the caption step at the end still asks for 34; any other
    // value becomes 3.
    if (Tag != 33 && Tag != 34)
        w->setProperty("tag", 3);
    const TControlAdapter& a = ControlAdapterVon(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // When the query lacks the field, IstZahlenFeld gets null and the text is aligned left.
        const data::Field* f = Query ? Query->findField(FeldName) : nullptr;
        e->setAlignment(IstZahlenFeld(f) ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Shown, selectable and copyable, but not typed into.
    if (a.Typ() == TControltyp::e || a.Typ() == TControltyp::mm) {
        w->setEnabled(true);
        a.NurLesenSetzen(w, true);
    }
    if (a.TextEingabe())
        FarbenSetzen(w, Grund, Schrift);
    if (auto* le = qobject_cast<ui::LabeledEdit*>(w); le && ControlTag(le) != 34)
        le->setLabelText(Caption);
}

void IntCalcFelderAnzeigen(QWidget* Fenster, data::Dataset* Daten, const QString&)
{
    if (!Fenster || !Daten)
        return;
    for (int i = 1; i < Daten->fieldCount(); ++i) {
        const data::Field* f = Daten->field(i);
        if (f->kind() != data::FieldKind::InternalCalc && f->kind() != data::FieldKind::Aggregate)
            continue;
        TIntCalcRec r;
        // A computed field without an entry in the register has no control to fill and is passed
        // over.
        if (!IntCalcRecZuFeld(IntCalcRegister(Fenster), f->fieldName(), r))
            continue;
        QWidget* w = ControlImFenster(Fenster, r.Controlname);
        const TControlAdapter& a = ControlAdapterVon(w);
        if (a.Typ() == TControltyp::e) {
            // The field's type picks the form: anything but Double is shown as its plain text and
            // as empty when null, a currency field as a money text, and other Double fields with
            // two decimals, so 2.5 appears as "2,50".
            if (f->dataType() != data::FieldType::Double)
                a.TextSetzen(w, f->isNull() ? QString() : VariantText(f->value()));
            else if (f->currency())
                a.TextSetzen(w, BetragAlsText(f->asFloat()));
            else
                a.TextSetzen(w, FloatZuText(2, 2, f->asFloat()));
        } else if (auto* c = qobject_cast<QComboBox*>(w);
                   c && f->dataType() == data::FieldType::String) {
            // Chosen case-free, as a computed text need not match an item's spelling.
            ComboBoxEintragWaehlen(c, f->isNull() ? QString() : f->asString(), true);
        }
    }
}

void IntCalcFelderAusControls(QWidget* Fenster, data::Dataset* Query, const QString&)
{
    if (!Fenster || !Query)
        return;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        data::Field* f = Query->field(i);
        // Only internally calculated fields are taken back; aggregates, which
        // IntCalcFelderAnzeigen shows as well, are left alone.
        if (f->kind() != data::FieldKind::InternalCalc)
            continue;
        TIntCalcRec r;
        if (!IntCalcRecZuFeld(IntCalcRegister(Fenster), f->fieldName(), r))
            continue;
        QWidget* w = ControlImFenster(Fenster, r.Controlname);
        if (!w)
            continue;
        // The row has to be open for writing before setValue below. A row already in Insert or
        // Edit keeps that state. The dataset is opened as soon as a registered control is found,
        // even if that control then yields no number, and nothing here posts the row, so ending
        // the edit is up to the caller.
        if (Query->state() != data::Dataset::State::Insert
            && Query->state() != data::Dataset::State::Edit)
            Query->edit();
        const TControlAdapter& a = ControlAdapterVon(w);
        if (a.Typ() == TControltyp::e && f->dataType() == data::FieldType::Double)
            f->setValue(TextZuFloat(a.Text(w)));
    }
}

// Goes by the register passed in and needs no dataset. Entries registered without a control name
// find no widget and are skipped.
void IntCalcControlsLeeren(QWidget* Fenster, const TIntCalcRecArr& Register, const QString&)
{
    for (const TIntCalcRec& r : Register) {
        QWidget* w = ControlImFenster(Fenster, r.Controlname);
        if (!w)
            continue;
        // Labels, radio groups, calendars and images keep what they show.
        using enum TControltyp;
        static constexpr TControltyp Geleert[] = {cob, clb, lb, cb, mm, dtp, e};
        const TControltyp t = ControltypVon(w);
        if (std::find(std::begin(Geleert), std::end(Geleert), t) != std::end(Geleert))
            ControlLeeren(w, t);
    }
}

// The value comes from the caller and only the data type from the query, so a value that is not
// stored in the dataset can be shown too. A field without an entry in the register changes
// nothing.
void IntCalcFeldAnzeigen(QWidget* Fenster, data::Dataset* Query, const QString& FeldName,
                         const QVariant& Wert)
{
    TIntCalcRec r;
    if (!Fenster || !IntCalcRecZuFeld(IntCalcRegister(Fenster), FeldName, r))
        return;
    // Every control of that name counts, as several may carry it.
    for (QWidget* w : ControlsMitNamen(Fenster, r.Controlname))
        WertInControlAnzeigen(w, ControltypVon(w), Wert, DatentypZuQueryFeld(Query, FeldName));
}

void BerechneteFelderLeeren(QWidget* Fenster, data::Dataset* Query)
{
    if (!Query)
        return;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        const data::Field* f = Query->field(i);
        // The empty QString matters: in Qt 6 a QVariant holding it is valid and not null, so it
        // gets past the test in WertInControlAnzeigen. An empty QVariant would be turned away
        // there and the old text would stay on screen.
        if (f->kind() == data::FieldKind::InternalCalc || f->kind() == data::FieldKind::Aggregate)
            IntCalcFeldAnzeigen(Fenster, Query, f->fieldName(), QString());
    }
}

void WertInControlAnzeigen(QWidget* w, TControltyp Typ, const QVariant& Wert, Tdatentyp t)
{
    // An invalid or null value means no change, not an empty control. The same holds for a data
    // type that BerechnetGezeigt does not allow for this type of control.
    if (!w || !Wert.isValid() || Wert.isNull() || !BerechnetGezeigt(Typ, t))
        return;
    ControlAdapter(Typ).Zeigen(w, Wert, t);
}

} // namespace korv
