// Showing records in bound controls and emptying them.
#include "database/Datensatzanzeige.h"

#include "core/Datum.h"
#include "core/Komponenten.h"
#include "core/Listen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "database/BerechneteFelder.h"
#include "database/DBLib.h"
#include "database/DatenfelderDatasets.h"
#include "database/Datenfeldabfragen.h"
#include "database/SQLWerte.h"
#include "database/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/LabeledEdit.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool IstListenStil(const QComboBox* c)
{
    return !c->isEditable();
}

// Clears the modified flag after filling, so that MemoGeaendert does not take the program's text
// for the user's typing.
void MemoTextSetzen(QWidget* w, const QString& t)
{
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(t);
        m->document()->setModified(false);
    } else if (auto* m = qobject_cast<QTextEdit*>(w)) {
        m->setPlainText(t);
        m->document()->setModified(false);
    }
}

// A list-style box can show just its own entries: a text not among them gives index -1 and so
// removes the selection. An editable box takes the text as it is.
void ComboTextZeigen(QComboBox* c, const QString& t)
{
    if (IstListenStil(c))
        c->setCurrentIndex(c->findText(t, Qt::MatchExactly));
    else
        c->setEditText(t);
}

// One item per line of the text; empty lines are left out.
void ListenZeilenZeigen(QListWidget* l, const QString& t)
{
    l->clear();
    // The pattern tries "\r\n" before "\n"; splitting at "\n" alone would leave a carriage return
    // at the end of entries.
    if (!t.isEmpty())
        l->addItems(t.split(QRegularExpression(u"\r\n|\n"_s), Qt::SkipEmptyParts));
}

QList<QRadioButton*> RadioKnoepfe(QWidget* Gruppe)
{
    return Gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Checks the button at Index and unchecks the others; -1 or an index past the end leaves none
// checked.
void RadioWaehlen(QWidget* Gruppe, int Index)
{
    const auto k = RadioKnoepfe(Gruppe);
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // switched off for all buttons first and restored after the last one has been set.
    for (QRadioButton* b : k)
        b->setAutoExclusive(false);
    for (int i = 0; i < k.size(); ++i)
        k[i]->setChecked(i == Index);
    for (QRadioButton* b : k)
        b->setAutoExclusive(true);
}

// Counterpart of the reading in ControlInBindungLesen. With two buttons, true selects the first
// and false the second; with another number, the value is the button's index, so 2 selects the
// third. An empty value clears the group.
void RadioZeigen(QWidget* Gruppe, const QVariant& Wert)
{
    const int n = static_cast<int>(RadioKnoepfe(Gruppe).size());
    if (VariantLeer(Wert))
        RadioWaehlen(Gruppe, -1);
    else if (n == 2)
        RadioWaehlen(Gruppe, WertIstWahr(Wert) ? 0 : 1);
    else
        RadioWaehlen(Gruppe, WertAlsInteger(Wert));
}

void CheckListeZeigen(ui::CheckListBox* l, bool JaNein, const QString& Text)
{
    // The same test as when reading: two entries with tag 0 are a yes/no pair, of which exactly
    // one gets checked. A field that is Null arrives here as false from the record display and so
    // checks the second entry. Other lists are checked according to the text.
    if (l->count() == 2 && ControlTag(l) == 0) {
        l->setChecked(0, JaNein);
        l->setChecked(1, !JaNein);
    } else {
        CheckListeEintraegeAnhaken(l, Text, true, false);
    }
}

void LabelCaptionNachTag(QWidget* w, const QString& Caption)
{
    // A label with a tag other than 0 keeps the caption it was designed with.
    if (auto* le = qobject_cast<ui::LabeledEdit*>(w); le && ControlTag(le->label()) == 0)
        le->setLabelText(Caption);
}

bool Erlaubt(Tdatentyp t, std::initializer_list<Tdatentyp> Typen)
{
    return std::find(Typen.begin(), Typen.end(), t) != Typen.end();
}

} // namespace

// The reverse of LookupSchluessel: finds the result text for a key. Text comes back empty when the
// value is unassigned or Null or the binding has no lookup, and callers take that as a sign to
// show the value itself.
void LookupTextLesen(const TDatControlRec& Rec, const QVariant& Wert, QString& Text)
{
    Text.clear();
    if (!Wert.isValid() || Wert.isNull() || TextLeer(Rec.Lookup_FeldKey))
        return;
    QVariant e;
    WertAusTabelleLesen_Var1(Rec.Lookup_FeldResult, Rec.Lookup_FeldKey, Wert, e);
    VarTextHolen(e, Text);
}

// Loads one field of the current record into its binding and shows it in the control of that name.
// Unlike ControlRecInControlAnzeigen, it also resolves lookups and formats by the dataset field's
// own type.
void ControlRecAusDatensatzAnzeigen(QWidget* Fenster, TDatControlRec& Rec, data::Dataset* Daten)
{
    if (!Fenster || !Daten)
        return;
    // When the dataset lacks the field, binding and control both stay as they were.
    data::Field* f = Daten->findField(Rec.FeldName);
    if (!f)
        return;
    // The binding is filled before the controls are searched, so it holds the record's value even
    // if the window has no matching control. A Null field is stored as SQL Null, not as
    // unassigned.
    Rec.Wert = f->isNull() ? SQLNull() : f->value();
    const QVariant Wert = Rec.Wert;
    const Tdatentyp t = Rec.Datentyp;
    for (QWidget* w : Fenster->findChildren<QWidget*>()) {
        // An empty control name matches nothing, which keeps slot 0 and unbound fields away from
        // widgets without a name.
        if (!TextGleichUndNichtLeer(w->objectName(), Rec.EditCtrl))
            continue;
        QString Lookup;
        LookupTextLesen(Rec, Wert, Lookup);
        switch (Rec.Controltyp) {
        case TControltyp::e: {
            using enum Tdatentyp;
            // A data type that does not suit the control kind ends the whole display of this
            // binding; the control keeps its content, though the binding already has the new
            // value.
            if (!Erlaubt(t, {s, si, i, li, dt, r}))
                return;
            auto* e = qobject_cast<QLineEdit*>(w);
            QString Text;
            // A text found through the lookup takes precedence over every formatting below.
            bool NachLookup = !Lookup.isEmpty();
            if (NachLookup) {
                Text = Lookup;
            } else if (t == dt) {
                Text = VariantLeer(Wert) ? QString() : DatumZeitText(true, f->asFloat());
            } else if (t == r) {
                if (f->dataType() == data::FieldType::Double)
                    Text = f->isNull() ? QString()
                           : f->currency() ? BetragsTextNormieren(ProzessFloatZuText(f->asFloat()))
                                           : FloatZuText(2, 2, f->asFloat());
            } else {
                Text = f->currency() && !f->isNull()
                    ? BetragsTextNormieren(ProzessFloatZuText(f->asFloat()))
                    : VariantText(Wert);
            }
            // Tag 1 marks an edit that shows zero as blank. A lookup text that happens to be "0"
            // is left standing.
            if (!NachLookup && ControlTag(w) == 1 && Text.trimmed() == u"0"_s)
                Text.clear();
            if (e)
                e->setText(Text);
            LabelCaptionNachTag(w, Rec.AnzeigeName);
            break;
        }
        case TControltyp::mm:
            if (!Erlaubt(t, {Tdatentyp::s, Tdatentyp::m}))
                return;
            MemoTextSetzen(w, Lookup.isEmpty() ? VariantText(Wert) : Lookup);
            break;
        case TControltyp::l:
            if (!Erlaubt(t, {Tdatentyp::s, Tdatentyp::si, Tdatentyp::i, Tdatentyp::li}))
                return;
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(VariantText(Wert));
            break;
        case TControltyp::cob:
            if (auto* c = qobject_cast<QComboBox*>(w))
                ComboTextZeigen(c, Lookup.isEmpty() ? VariantText(Wert) : Lookup);
            break;
        case TControltyp::lb:
            if (t != Tdatentyp::s)
                return;
            if (auto* l = qobject_cast<QListWidget*>(w))
                ListenZeilenZeigen(l, VariantText(Wert));
            break;
        case TControltyp::clb:
            if (!Erlaubt(t, {Tdatentyp::s, Tdatentyp::b}))
                return;
            if (auto* l = qobject_cast<ui::CheckListBox*>(w))
                CheckListeZeigen(l, !f->isNull() && WertIstWahr(Wert),
                                 Lookup.isEmpty() ? VariantText(Wert) : Lookup);
            break;
        case TControltyp::cb:
            if (t != Tdatentyp::b)
                return;
            if (auto* c = qobject_cast<QCheckBox*>(w)) {
                c->setChecked(WertIstWahr(Wert));
                // The caption comes from the dataset field here, whereas
                // ControlRecInControlAnzeigen takes it from the binding.
                c->setText(f->displayLabel());
            }
            break;
        case TControltyp::rg:
            if (!Erlaubt(t, {Tdatentyp::b, Tdatentyp::si, Tdatentyp::i}))
                return;
            RadioZeigen(w, Wert);
            break;
        case TControltyp::dtp:
            if (auto* p = qobject_cast<ui::DateTimePicker*>(w);
                p && p->kind() == ui::DateTimePicker::Kind::Date) {
                // Date fields supply a day number with a possible time fraction; other field types
                // are read as a whole day number.
                const bool Datum = f->dataType() == data::FieldType::Date
                    || f->dataType() == data::FieldType::DateTime;
                p->setValue(Datum ? f->asFloat() : WertAlsInteger(Wert));
                DatumsPickerFormatSetzen(p, true);
            }
            break;
        case TControltyp::im:
            if (t != Tdatentyp::bl)
                return;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // Starts as an empty picture and is set in either case, so the previous record's
                // image disappears when the field is Null.
                QPixmap Bild;
                if (!f->isNull())
                    Bild.loadFromData(f->asBytes());
                l->setPixmap(Bild);
            }
            break;
        case TControltyp::mc:
        case TControltyp::ct_nix: break;
        }
    }
}

void DatensatzInFormAnzeigen(QWidget* Fenster, TDatContRecArray& Recs, data::Dataset* Daten,
                             const QString& Tabelle)
{
    // An empty table name selects all bindings; otherwise just those of the given table are
    // refreshed from the dataset.
    for (TDatControlRec& r : Recs)
        if (TextLeer(Tabelle) || TextGleich(r.Tabelle, Tabelle))
            ControlRecAusDatensatzAnzeigen(Fenster, r, Daten);
    // The calculated fields are shown after the bindings, under the same table filter.
    IntCalcFelderAnzeigen(Fenster, Daten, Tabelle);
}

// Shows the value held in memory, without a dataset and without reading the lookup table. It
// serves for values that are not in a record yet, such as the typed text that AendernAnleiern
// restores after starting a new record.
void ControlRecInControlAnzeigen(QWidget* Fenster, const TDatControlRec& Rec)
{
    if (!Fenster || Rec.EditCtrl.isEmpty())
        return;
    // Setting a control can set off change handlers that write to the same binding, so the display
    // works from a copy taken beforehand.
    const QVariant Wert = Rec.Wert;
    const bool Leer = VariantLeer(Wert);
    const QString Text = Leer ? QString() : VariantText(Wert);
    const Tdatentyp t = Rec.Datentyp;
    // Names are compared in lower case, so the spelling of the control name may differ in case
    // from the widget's.
    const QString Name = Rec.EditCtrl.toLower();
    for (QWidget* w : Fenster->findChildren<QWidget*>()) {
        if (w->objectName().toLower() != Name)
            continue;
        switch (Rec.Controltyp) {
        case TControltyp::e: {
            using enum Tdatentyp;
            // si and li are shown as well: they are whole numbers like i.
            if (!Erlaubt(t, {s, si, i, li, dt, r}))
                return;
            QString Anzeige = Text;
            if (t == dt && !Leer)
                Anzeige = DatumZeitText(false, VariantZuFloat(Wert));
            // As in the record display, tag 1 shows a zero as blank.
            if (ControlTag(w) == 1 && Anzeige.trimmed() == u"0"_s)
                Anzeige.clear();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(Anzeige);
            LabelCaptionNachTag(w, Rec.AnzeigeName);
            break;
        }
        case TControltyp::mm:
            if (!Erlaubt(t, {Tdatentyp::s, Tdatentyp::m}))
                return;
            MemoTextSetzen(w, Text);
            break;
        case TControltyp::l:
            if (!Erlaubt(t, {Tdatentyp::s, Tdatentyp::si, Tdatentyp::i, Tdatentyp::li}))
                return;
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(Text);
            break;
        case TControltyp::cob:
            if (auto* c = qobject_cast<QComboBox*>(w))
                ComboTextZeigen(c, Text);
            break;
        case TControltyp::lb:
            if (t != Tdatentyp::s)
                return;
            if (auto* l = qobject_cast<QListWidget*>(w))
                ListenZeilenZeigen(l, Text);
            break;
        case TControltyp::clb:
            if (!Erlaubt(t, {Tdatentyp::s, Tdatentyp::b}))
                return;
            if (auto* l = qobject_cast<ui::CheckListBox*>(w))
                CheckListeZeigen(l, WertIstWahr(Wert), Text);
            break;
        case TControltyp::cb:
            if (t != Tdatentyp::b)
                return;
            if (auto* c = qobject_cast<QCheckBox*>(w)) {
                c->setChecked(WertIstWahr(Wert));
                // The caption is taken from the binding because no dataset field is at hand.
                c->setText(Rec.AnzeigeName);
            }
            break;
        case TControltyp::rg:
            if (!Erlaubt(t, {Tdatentyp::b, Tdatentyp::si, Tdatentyp::i}))
                return;
            RadioZeigen(w, Wert);
            // A group box also gets its title from the binding; other widgets holding radio
            // buttons have no title to set.
            if (auto* g = qobject_cast<QGroupBox*>(w))
                g->setTitle(Rec.AnzeigeName);
            break;
        case TControltyp::dtp:
            if (auto* p = qobject_cast<ui::DateTimePicker*>(w);
                p && p->kind() == ui::DateTimePicker::Kind::Date) {
                // An empty value becomes 0.0, which ControlInBindungLesen turns back into Null
                // because it is not above 1.0. A dt value keeps its time fraction; other types are
                // whole days.
                p->setValue(Leer ? 0.0 : t == Tdatentyp::dt ? VariantZuFloat(Wert)
                                                            : double(WertAlsInteger(Wert)));
                DatumsPickerFormatSetzen(p, true);
            }
            break;
        case TControltyp::im:
        case TControltyp::mc:
        case TControltyp::ct_nix: break;
        }
    }
}

// Stops at the first binding of that field, so a field bound to several controls is refreshed in
// just one of them. An unknown field name changes nothing.
void FeldInControlAnzeigen(QWidget* Fenster, const TDatContRecArray& Recs, const QString& FeldName)
{
    for (const TDatControlRec& r : Recs)
        if (TextGleich(r.FeldName, FeldName)) {
            ControlRecInControlAnzeigen(Fenster, r);
            return;
        }
}

// Takes one value from a dataset into the binding of FeldName and then refreshes the control. The
// two field names may differ, which allows a value to be taken over from another table's record.
void DatensatzFeldInControl(QWidget* Fenster, data::Dataset* Daten, TDatContRecArray& Recs,
                            bool NurWennLeer, const QString& FeldName,
                            const QString& DatensatzFeldName)
{
    // An empty source name is the request to clear the binding.
    if (TextLeer(DatensatzFeldName)) {
        // With NurWennLeer an existing value wins over the dataset's. A dataset without the source
        // field also leaves the binding as it is.
        ControlRecWertLeeren(Recs, FeldName);
    } else if (!(NurWennLeer && FeldWertVorhanden(Recs, FeldName)) && Daten) {
        if (data::Field* f = Daten->findField(DatensatzFeldName))
            ControlRecWertSetzen(Recs, FeldName, f->isNull() ? SQLNull() : f->value(), true);
    }
    // Runs in each case, so the control matches the binding even when nothing was copied.
    FeldInControlAnzeigen(Fenster, Recs, FeldName);
}

// Empties one widget according to its kind without touching the binding; ControlsLeeren takes care
// of that. Month calendars and images are left as they are.
void ControlLeeren(QWidget* w, TControltyp Typ)
{
    // Check-list entries that get checked instead of cleared, as the defaults of an emptied form.
    // Entries are trimmed and lowered before the comparison, so additions to this list must be
    // written in lower case.
    static const QStringList Vorgaben = {
        u"aktiv"_s,
        u"person(en)"_s,
        u"kunde"_s,
        u"kein lieferant"_s,
        u"kein fahrer"_s,
        u"kein mitarbeiter"_s,
        u"kein ansprechpartner werkstatt"_s,
        u"kein werkstatt-mitarbeiter"_s,
        u"kein ansprechpartner verleih"_s,
        u"kein ansprechpartner tagesgeschäft"_s,
        u"objekt"_s,
    };
    switch (Typ) {
    case TControltyp::e:
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        break;
    case TControltyp::mm: MemoTextSetzen(w, QString()); break;
    case TControltyp::cob:
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A list-style box has no text to empty, so its selection is removed instead.
            if (IstListenStil(c))
                c->setCurrentIndex(-1);
            else
                c->setEditText(QString());
        }
        break;
    case TControltyp::cb:
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(false);
        break;
    case TControltyp::l:
        if (auto* l = qobject_cast<QLabel*>(w))
            l->clear();
        break;
    case TControltyp::lb:
        if (auto* l = qobject_cast<QListWidget*>(w))
            l->clear();
        break;
    case TControltyp::clb:
        if (auto* l = qobject_cast<ui::CheckListBox*>(w))
            for (int i = 0; i < l->count(); ++i) {
                // Example: an entry " Kunde " becomes "kunde" and is checked, while "Lieferant" is
                // not in the list and gets unchecked.
                const bool an = Vorgaben.contains(l->item(i)->text().trimmed().toLower());
                l->setChecked(i, an);
                l->item(i)->setSelected(an);
            }
        break;
    case TControltyp::dtp:
        if (auto* p = qobject_cast<ui::DateTimePicker*>(w)) {
            p->setValue(0.0); // the picker's own change signal runs with it
            DatumsPickerFormatSetzen(p, false);
        }
        break;
    case TControltyp::rg: RadioWaehlen(w, -1); break;
    case TControltyp::mc:
    case TControltyp::im:
    case TControltyp::ct_nix: break;
    }
}

// Empties bindings and their controls together. The optional filters narrow this to one table, to
// direct children of one parent widget, or to one control; an empty or null filter lets everything
// pass.
void ControlsLeeren(QWidget* Fenster, TDatContRecArray& Recs, const QString& Tabelle,
                    const QWidget* Eltern, const QString& ControlName)
{
    if (!Fenster)
        return;
    // Collected once for all bindings, because searching the widget tree again for each of them
    // would be slow in large windows.
    const QList<QWidget*> Komponenten = Fenster->findChildren<QWidget*>();
    auto ImEltern = [Eltern](const QWidget* w) { return !Eltern || w->parentWidget() == Eltern; };
    for (TDatControlRec& r : Recs) {
        if (!TextLeer(Tabelle) && !TextGleich(r.Tabelle, Tabelle))
            continue;
        // Placed before the parent and name filters, so the changed mark is reset for each binding
        // of the selected table.
        r.WertGeaendert = false;
        const bool NamePasst = ControlName.isEmpty() || TextGleich(r.EditCtrl, ControlName);
        QWidget* Control = nullptr;
        for (QWidget* w : Komponenten)
            if (!r.EditCtrl.isEmpty() && TextGleich(w->objectName(), r.EditCtrl)) {
                Control = w;
                break;
            }
        // With a parent given, the value goes just when the binding's control was found and sits
        // directly in that parent. Without one, a binding that has no control in the window is
        // emptied too.
        if (NamePasst && (!Eltern || (Control && ImEltern(Control))))
            r.Wert = QVariant();
        for (QWidget* w : Komponenten) {
            if (!ImEltern(w) || r.EditCtrl.isEmpty() || !TextGleich(w->objectName(), r.EditCtrl))
                continue;
            if (!ControlName.isEmpty() && w->objectName() != ControlName)
                continue;
            ControlLeeren(w, r.Controltyp);
        }
    }
}

// Prepares the bindings for a new record and leaves the controls alone. Without Kopie the selected
// bindings are emptied completely; with it, the values stay as the start of a duplicate.
void ControlRecWerteLeeren(TDatContRecArray& Recs, const QString& Tabelle, bool Kopie)
{
    const QString t = Tabelle.toLower();
    for (TDatControlRec& r : Recs) {
        if (!t.isEmpty() && r.Tabelle.toLower() != t)
            continue;
        // A copy loses its own primary key, since the new record needs a different one. A key that
        // is also a foreign key points to another record and is therefore kept.
        if (!Kopie || (r.PrimaryKey && r.ForeignKeyTo.isEmpty())) {
            r.Wert = QVariant();
            r.Wert_Max = QVariant();
            r.WertGeaendert = false;
        } else if (!VariantLeer(r.Wert)) {
            // The copied values were not typed, so they are marked as changed here; empty ones
            // stay unmarked.
            r.WertGeaendert = true;
        }
    }
}

void FeldAnzeigeNameSetzen(data::Dataset* Query, const QString& FeldName, const QString& Caption)
{
    // A missing dataset and an unknown field are both passed over silently.
    if (data::Field* f = Query ? Query->findField(FeldName) : nullptr)
        f->setDisplayLabel(Caption);
}

void AnzeigeNamenSetzen(data::Dataset* Query)
{
    if (!Query)
        return;
    // Replaces the label of each field with the one AnzeigeNameZuFeld gives for its name, so
    // labels set earlier through FeldAnzeigeNameSetzen are overwritten; call that afterwards.
    for (int i = 0; i < Query->fieldCount(); ++i)
        Query->field(i)->setDisplayLabel(AnzeigeNameZuFeld(Query->field(i)->fieldName()));
}

// The result is independent of the original, so changes to it do not reach the window's bindings.
// With a table name the matching entries move together, so an index into Recs does not fit the
// copy; without one the positions stay the same, including the empty slot 0.
TDatContRecArray ControlRecsKopieren(const TDatContRecArray& Recs, const QString& Tabelle)
{
    TDatContRecArray Kopie;
    for (const TDatControlRec& r : Recs)
        if (TextLeer(Tabelle) || TextGleich(r.Tabelle, Tabelle))
            Kopie << r;
    return Kopie;
}

} // namespace korv
