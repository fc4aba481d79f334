// The base window's wiring of the behaviour a description declares: the answers to the controls'
// events, key filters, design entries, date formats, hidden and read-only controls, the window's
// own hints and the head list's opening period.
#include "shell/datenfenster/DatenfensterForm.h"

#include "controls/ControlAdapter.h"
#include "controls/GridListen.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/fenster/Hinweise.h"
#include "core/Log.h"
#include "database/business/Zeitraeume.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "shell/datenfenster/KinderNachNamen.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

void TDatenfensterForm::BeschriebenesVerhaltenEinrichten()
{
    const TFensterBeschreibung& B = *Beschreibung_;
    const TKinderNachNamen Kinder(this);
    // The control of that name and kind; a name the form lacks, or a control of another kind, is
    // a fault of the description.
    auto control = [this, &Kinder]<typename T>(const QString& Name, T*) -> T* {
        QObject* k = Kinder.Kind<QObject>(Name);
        if (!k) {
            BeschreibungFehlt(u"Control "_s + Name);
            return nullptr;
        }
        T* t = qobject_cast<T*>(k);
        if (!t)
            BeschreibungFehlt(u"Control "_s + Name + u" der passenden Art"_s);
        return t;
    };
    for (const TDatumsformat& f : B.Datumsformate)
        for (const QString& n : f.Controls)
            if (auto* p = control(n, static_cast<ui::DateTimePicker*>(nullptr)))
                p->setFormat(f.Format);
    for (const TEntwurfsEintraege& e : B.EntwurfsEintraege)
        if (auto* c = control(e.Control, static_cast<QComboBox*>(nullptr)))
            c->addItems(e.Eintraege);
    for (const QString& n : B.Ausgeblendet)
        if (auto* w = control(n, static_cast<QWidget*>(nullptr)))
            w->hide();
    for (const QString& n : B.Schreibgeschuetzt)
        if (auto* w = control(n, static_cast<QWidget*>(nullptr)))
            ControlAdapterVon(w).NurLesenSetzen(w, true);
    for (const TTastenfilter& f : B.Tastenfilter)
        for (const QString& n : f.Controls)
            if (auto* e = control(n, static_cast<QLineEdit*>(nullptr)))
                TastenfilterSetzen(e, f.Art == TTastenArt::Ganzzahl ? TastenPruefung(TasteNurGanzzahl)
                                                                     : TastenPruefung(TasteNurDezimalzahl),
                                   f.MinusErlaubt);
    for (const TReaktion& r : B.Reaktionen)
        if (QObject* k = control(r.Control, static_cast<QObject*>(nullptr)))
            ReaktionVerbinden(r, k);
}

namespace {

// The class that declares a signal.
template <typename>
struct TSignalKlasse;
template <typename K, typename R, typename... A>
struct TSignalKlasse<R (K::*)(A...)> {
    using Typ = K;
};

// Connects the answer to the signal when the control is of the signal's class; whether it is.
template <typename Signal>
bool ReaktionAnSignal(QObject* Control, Signal Sig, const QObject* Empfaenger, const std::function<void()>& Antwort)
{
    auto* k = qobject_cast<typename TSignalKlasse<Signal>::Typ*>(Control);
    if (k)
        QObject::connect(k, Sig, Empfaenger, Antwort);
    return k != nullptr;
}

} // namespace

void TDatenfensterForm::ReaktionVerbinden(const TReaktion& R, QObject* Control)
{
    // The rule, then the fields it wrote shown again as the engine shows values: no edit of the
    // user's.
    const std::function<void()> antwort = [this, Regel = R.Regel, Felder = R.Auffrischen] {
        if (Regel)
            Regel();
        const TWertAnzeige Anzeige;
        for (const QString& f : Felder)
            FeldInControlAnzeigen(this, Kern_.FormRecArr, f);
    };
    auto* edit = qobject_cast<QLineEdit*>(Control);
    auto* seiten = qobject_cast<ui::ButtonedEdit*>(Control);
    const auto an = [&](auto Sig) { return ReaktionAnSignal(Control, Sig, this, antwort); };
    bool verbunden = false;
    switch (R.Ereignis) {
    case TEreignis::Geaendert:
        verbunden = an(&QLineEdit::textChanged) || an(&QComboBox::currentTextChanged)
                    || an(&ui::DateTimePicker::valueChanged) || an(&QAbstractButton::toggled);
        break;
    case TEreignis::Getippt:
        verbunden = an(&QLineEdit::textEdited) || an(&ui::DateTimePicker::valueEdited);
        break;
    case TEreignis::Verlassen:
        if (edit)
            connect(edit, &QLineEdit::editingFinished, this,
                    [edit, antwort, Bearbeitbar = R.NurBearbeitbar, Eingabe = R.NurNachEingabe] {
                        if ((!Bearbeitbar || !edit->isReadOnly()) && (!Eingabe || edit->isModified()))
                            antwort();
                        // A value a refused change gave back is no typing of the user's either.
                        if (Eingabe)
                            edit->setModified(false);
                    });
        verbunden = edit != nullptr;
        break;
    case TEreignis::Gewaehlt:
        verbunden = an(&QComboBox::activated);
        break;
    case TEreignis::Geklickt:
        verbunden = an(&QAbstractButton::clicked) || an(&QAction::triggered) || an(&QCalendarWidget::clicked);
        break;
    case TEreignis::KnopfLinks:
    case TEreignis::KnopfRechts: {
        const bool links = R.Ereignis == TEreignis::KnopfLinks;
        if (seiten && !R.KnopfBeiBedarf)
            links ? seiten->setLeftButtonVisible(true) : seiten->setRightButtonVisible(true);
        verbunden = an(links ? &ui::ButtonedEdit::leftButtonClicked : &ui::ButtonedEdit::rightButtonClicked);
        break;
    }
    }
    if (!verbunden)
        BeschreibungFehlt(u"Control "_s + R.Control + u" der passenden Art"_s);
}

void TDatenfensterForm::BeschriebeneListeOeffnen()
{
    const TDatenfensterTabelle* kopf = Kern_.KopfTabelle();
    if (!Beschreibung_ || !Beschreibung_->OeffnungsZeitraum || !kopf || !kopf->FDQ)
        return;
    const TOeffnungsZeitraum& z = *Beschreibung_->OeffnungsZeitraum;
    // A list that cannot be read opens empty; the window still works.
    try {
        AbfrageAbDatumOeffnen(*kopf->FDQ, kopf->Tabelle, z.Feld, ZeitraumTageAusEinstellung(z.Einstellung));
    } catch (const std::exception& e) {
        LogZeileSchreiben(objectName() + u": "_s + QString::fromUtf8(e.what()), true, 1);
    }
}

void TDatenfensterForm::BeschriebenesVerhaltenAbschliessen()
{
    const TKinderNachNamen Kinder(this);
    for (const QString& n : Beschreibung_->NurAnzeige) {
        if (QWidget* w = Kinder.Kind<QWidget>(n))
            ControlBearbeitbarSetzen(w, false);
        else
            BeschreibungFehlt(u"Control "_s + n);
    }
    // The window's own hints replace the standard ones the creation set; whether a control shows
    // its hint stays as the user's settings have it.
    for (const THinweis& h : Beschreibung_->Hinweise) {
        if (QWidget* w = Kinder.Kind<QWidget>(h.Control))
            HinweisHinzufuegen(w, h.Text, HinweisAnzeige(w), h.Anhaengen);
        else
            BeschreibungFehlt(u"Control "_s + h.Control);
    }
}

} // namespace korv
