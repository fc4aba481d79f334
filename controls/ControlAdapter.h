// One adapter per kind of bound control: how a value of a field type is read from, shown in and
// cleared from that kind of widget, whether an edit of it counts as the user's, and how it
// reports changes and the user leaving it. Every unit that binds, shows, searches, fills or checks controls asks the
// adapter of the control's kind instead of telling the widget classes apart itself.
//
// How controls are recognised (TControltyp): QLineEdit and its kinds (labelled edit, buttoned
// edit) e; QComboBox cob (not editable = list style); QCheckBox cb; QLabel l; QListWidget lb;
// ui::CheckListBox clb; QPlainTextEdit and QTextEdit mm; ui::DateTimePicker
// dtp; QCalendarWidget mc; a QGroupBox holding QRadioButtons rg (its buttons are the items, in
// child order); a QLabel whose dynamic property "bild" is true im. Tags are the dynamic property
// "tag".
#pragma once

#include "core/Controltyp.h"
#include "core/Datenfelder.h"
#include "core/Varianten.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace korv {

// What the binding takes from a control: the value and, for a range (month calendar), its end.
struct TControlWert {
    QVariant Wert;
    QVariant Wert_Max;
};

// Turns the text a control shows into the key of a lookup row; an invalid value for none.
using TLookupSchluessel = std::function<QVariant(const QString& Text)>;

// What a settings window offers a control whose setting has no stored row; each is asked only
// by the kinds that fall back on it, and only then.
struct TEinstellungsVorgaben {
    // The binding's truth in the window's area (a check box).
    std::function<bool()> Flag;
    // The binding's number in the standard area, the user's own or "Basis"; invalid for none (a
    // radio group, a combo box read as a number).
    std::function<QVariant()> Zahl;
    // The text of the item the global setting names; nothing when there is none (a combo box).
    std::function<std::optional<QString>()> BasisEintrag;
};

class TControlAdapter {
public:
    virtual ~TControlAdapter() = default;

    virtual TControltyp Typ() const = 0;

    // The text the control shows (edit text, chosen item, label caption, lines of a list joined
    // by "\r\n", checked items "a, b"); empty for the kinds that show no text.
    virtual QString Text(const QWidget*) const { return {}; }
    // Puts a text into a kind that holds one (edit, memo, combo box: its edit text or the item of
    // that text, label); the other kinds stay as they are.
    virtual void TextSetzen(QWidget*, const QString&) const {}

    // The value the binding takes from the control. With a lookup, the kinds that show a lookup's
    // text give the key of that text instead (an editable combo box then gives nothing).
    virtual TControlWert Lesen(const QWidget*, const TLookupSchluessel* = nullptr) const
    {
        return {};
    }

    // Whether this kind shows a value of the field type.
    virtual bool ZeigtTyp(Tdatentyp) const { return false; }
    // Shows a value of the field type: a text kind shows the value's text as given (the caller
    // formats numbers and dates), a check kind its truth, a choice kind the item or index, a
    // picker the day number, an image the picture's bytes. False, control unchanged, for a type
    // this kind does not show.
    virtual bool Zeigen(QWidget*, const QVariant& /*Wert*/, Tdatentyp /*Typ*/) const
    {
        return false;
    }
    // Puts the field's caption where this kind shows one: the label of a labelled edit whose
    // label has tag 0, a check box's text, a radio group's title.
    virtual void Beschriftung(QWidget*, const QString&) const {}
    // Empties the control (a check list box back to its preset items).
    virtual void Leeren(QWidget*) const {}
    // A label or an image: no window of its own, so no edit of it is ever marked as the user's.
    virtual bool Fensterlos() const { return false; }

    // Whether the binding looks at an edit of the control at all: most kinds only while they have
    // the focus (or when the caller says the edit counts without it), radio groups, labels and
    // month calendars always.
    virtual bool EingabeBeachten(const QWidget*, bool /*AuchOhneFokus*/) const { return false; }
    // Whether the edit was the user's (which may start the window's change or new-record mode).
    // IstZweites: the caller passed the control itself as the second control.
    virtual bool VomBenutzer(const QWidget*, bool /*AuchOhneFokus*/, bool /*IstZweites*/) const
    {
        return false;
    }

    // Calls the function whenever the control's value changes (by the user or the program);
    // none for the kinds without a value. The connection ends with the receiver.
    virtual QList<QMetaObject::Connection> AenderungMelden(QWidget*, QObject* /*Empfaenger*/,
                                                           std::function<void()>) const
    {
        return {};
    }

    // Calls the function whenever the user leaves the control: the focus goes from it, or from a
    // part of it (the edit of an editable combo box or of a picker, the buttons of a radio group),
    // to a widget outside it. A window that merely loses the activation is not left, nor a combo
    // box that drops its list down. None for the kinds that never hold the focus (labels, images).
    // The connection ends with the receiver.
    virtual QList<QMetaObject::Connection> VerlassenMelden(QWidget*, QObject* /*Empfaenger*/,
                                                           std::function<void()>) const
    {
        return {};
    }

    // The items of the list kinds (combo box, list box, check list box), in order; the other
    // kinds have none. Setting them replaces all items (unchecked in a check list box).
    virtual bool HatEintraege() const { return false; }
    virtual QStringList Eintraege(const QWidget*) const { return {}; }
    virtual void EintraegeSetzen(QWidget*, const QStringList&) const {}
    virtual void EintragHinzufuegen(QWidget*, const QString&) const {}

    // The kinds the user types text into (edit, combo box, memo): they take a field's length.
    virtual bool TextEingabe() const { return false; }
    // The widget the user types this control's value into: an edit or memo itself, the edit of
    // an editable combo box; null where the value is chosen rather than typed (a list-style combo
    // box, the check, list and choice kinds) or only shown.
    virtual QWidget* Eingabefeld(QWidget*) const { return nullptr; }
    // Maximum input length of the text kinds (edit, editable combo box, memo); 0 is no limit.
    virtual int MaxLaenge(const QWidget*) const { return 0; }
    virtual void MaxLaengeSetzen(QWidget*, int) const {}
    // Read-only state of the kinds that can be read-only while enabled (edits, memos).
    virtual bool NurLesen(const QWidget*) const { return false; }
    virtual void NurLesenSetzen(QWidget*, bool) const {}

    // The settings windows keep a control's value in a stored form of their own, in which the
    // users' existing settings are kept; it differs from the binding's form above.
    //
    // The type its setting is read in, from the type of the setting's binding: an edit or a
    // picker that type, a memo, list box or check list box text, a check box a flag, a radio
    // group a whole number, a combo box a whole number when bound so, else text. Nothing for the
    // kinds that show no setting (labels, calendars, images).
    virtual std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp /*Gebunden*/) const { return std::nullopt; }
    // The value in its stored form: an edit, memo or label its text (a label only when it shows
    // one), a check box 1 or 0, a radio group the index of its chosen button (whatever their
    // number), a list box its lines joined by "\r\n" without a line end after the last, a check
    // list box its checked items "a, b" (a yes/no list true or false, nothing when both or
    // neither are checked), a date picker its day number, a time picker the part of the day, a
    // combo box its text (a list-style box only while an item is chosen) or, with Zahl, the
    // whole number in its text (0 for none). Invalid when the control holds no value.
    virtual QVariant Einstellungswert(const QWidget*, bool /*Zahl*/) const { return {}; }
    // Shows a stored value; an invalid one is no stored row. An edit or memo shows the text
    // (empty for none), a check box the truth (none: the Flag fall-back), a radio group chooses
    // the button of that index (none: the Zahl fall-back, else the first; an index beyond its
    // buttons changes nothing), a list box takes one item per line (empty lines left out), a
    // check list box checks the listed items (a yes/no list: "-1" or a true value yes, "0" or
    // "false" no, anything else changes nothing), a picker the day number or part of the day;
    // the last three stay as they are for none. A combo box (with Zahl first the Zahl fall-back)
    // without a value chooses nothing and then the BasisEintrag item; with one, a list-style box
    // chooses the item of the text (without Zahl a text that is no item is added first, and with
    // MitLeerEintrag a blank first item too), an editable one shows the text. The kinds without
    // a stored form stay as they are.
    virtual void EinstellungswertZeigen(QWidget*, const QVariant& /*Wert*/, bool /*Zahl*/,
                                        bool /*MitLeerEintrag*/, const TEinstellungsVorgaben&) const
    {
    }
    // After an edit in a settings window: a check list box with tag 0 allows one checked item.
    virtual void EinzelauswahlWahren(QWidget*) const {}
};

// The kind of a control, tested from the most special kind down (a memo is mm although it is
// also an edit); ct_nix for nullptr and any other class.
TControltyp ControltypVon(const QObject* Control);
// The adapter of a kind; the one of ct_nix does nothing.
const TControlAdapter& ControlAdapter(TControltyp Typ);
const TControlAdapter& ControlAdapterVon(const QObject* Control);

// The change reports of a window's bound controls, ended with the window's own part. The controls
// are children of the window's widget base, which destroys them only after that part is gone, and
// some report as they go (a list box reports being emptied): held as a member of the window, this
// ends the reports before the base destroys the controls, so none reaches a half-destroyed window.
class TAenderungsmeldungen {
public:
    TAenderungsmeldungen() = default;
    TAenderungsmeldungen(const TAenderungsmeldungen&) = delete;
    TAenderungsmeldungen& operator=(const TAenderungsmeldungen&) = delete;
    ~TAenderungsmeldungen();
    void Hinzufuegen(const QList<QMetaObject::Connection>& Verbindungen) { Verbindungen_ += Verbindungen; }

private:
    QList<QMetaObject::Connection> Verbindungen_;
};

// Whether the input focus is in the control or in a part of it: the edit of a combo box or a
// picker, a radio group's buttons, a combo box's dropped-down list (a window of its own).
bool FokusIn(const QWidget* Control);

// True for a radio group: a group box holding radio buttons (its items, in child order).
bool IstRadioGruppe(const QObject* Control);
// True for an image control: a label whose dynamic property "bild" is true.
bool IstBildControl(const QObject* Control);
// The control's tag (dynamic property "tag"; 0 when unset).
int ControlTag(const QObject* Control);

} // namespace korv
