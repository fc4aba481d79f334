// The head editing of quotes and orders: what the two windows add to the shared record actions of
// their head list (the checks and defaults of a new head, the checks of a change, the links that
// keep a document from being deleted), the customer and bicycle lookups, the labour VAT, the
// state combo that guards booking, the note of an unanswered call and the removal of the link
// between a quote and its order.
#include "documents/WerkstattbelegFenster.h"

#include "controls/ControlTexte.h"
#include "controls/Komponenten.h"
#include "controls/business/KontaktControls.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Benutzerrechte.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Auftragsregeln.h"
#include "database/business/Belegnummern.h"
#include "database/business/Kontakte.h"
#include "database/business/UStPreise.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/RechnerAbfragen.h"
#include "database/queries/WerkstattKopfAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "documents/TagesgeschaeftFenster.h"
#include "documents/WerkstattMaterial.h"
#include "masterdata/Kontakte.h"
#include "masterdata/Objekte.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Farbauswahl.h"
#include "shell/dialoge/KundeSuchen.h"
#include "shell/dialoge/Lookup.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString BasisWerkstattKopfbearbeitung = u"Basis"_s;

int HeuteTag()
{
    return DatumZuTagNummer(QDate::currentDate());
}

// A picker day of 1 or less is no day.
qint64 PickerTagWerkstattKopfbearbeitung(const ui::DateTimePicker* p)
{
    // A missing picker counts as no day, and the time of day is cut off: 45000.75 gives 45000,
    // while 1.0 and 0.0 both give 0.
    const double v = p ? p->value() : 0.0;
    return v > 1.0 ? static_cast<qint64>(std::floor(v)) : 0;
}

// The text as the user sees it, for the three kinds of control a head uses. A null pointer or
// another kind of widget gives an empty text, so callers can pass the result of findChild without
// checking it.
QString TextWerkstattKopfbearbeitung(const QWidget* c)
{
    if (const auto* b = qobject_cast<const QComboBox*>(c))
        return b->currentText();
    if (const auto* e = qobject_cast<const QLineEdit*>(c))
        return e->text();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(c))
        return m->toPlainText();
    return {};
}

// The contact fields a head takes over from its customer and offers to the lookup as filters:
// the map of the head table to the contacts without the key and the contact's own number.
TFeldPaare KundenFeldPaare(const QString& Kopf)
{
    TFeldPaare Haupt, Adresse;
    // The map comes in two halves, and the address half is not used here. The order of the pairs
    // returned matters to KundeLookup, which matches the values it reads to them by position.
    KundenfeldZuordnungLaden(Kopf, tabelle::KONTAKTE, Haupt, Adresse);
    TFeldPaare Paare;
    for (const auto& p : std::as_const(Haupt))
        if (!TextGleich(p.second, feld::KT_ID) && !TextGleich(p.second, feld::KT_EigeneNr))
            Paare.append(p);
    return Paare;
}

} // namespace

// Reads the current row of the head's dataset, not what the controls show, so during a change it
// still gives the state before the edit. While a new document is being entered the row belongs to
// another document, hence the empty answer for AQ_Neu. A closed or empty dataset, an unknown field
// and a null value give an empty text too, and callers take an empty "ID" to mean that nothing is
// stored.
QString TWerkstattbelegFenster::GespeicherterWert(const QString& Rest)
{
    const TDatenfensterTabelle* K = Kern().KopfTabelle();
    const data::Dataset* q = K ? K->FDQ : nullptr;
    if (!q || !q->isOpen() || q->isEmpty() || K->AQ == AQ_Neu)
        return {};
    const data::Field* f = q->findField(Feld(Rest));
    return f && !f->isNull() ? f->asString() : QString();
}

// Connects the head's controls to their handlers. Each control is found by its object name and
// left out when the window has none, which lets quotes and orders share this one routine. It must
// run once per window: a second run would connect every handler twice and create a second range
// edit and calendar.
void TWerkstattbelegFenster::KopfbearbeitungEinrichten()
{
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    if (auto* e = findChild<ui::ButtonedEdit*>(u"E_KontaktID"_s)) {
        e->setRightButtonVisible(true);
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this] { KundeLookup(); });
        connect(e, &ui::ButtonedEdit::leftButtonClicked, this,
                [e] { TFkontakte::Kontaktanzeigen(TextTrimmen(e->text())); });
        auto Beschriften = [this, e](const QString& t) {
            if (auto* b = findChild<QAbstractButton*>(u"BkundeEintragen"_s))
                b->setText(TextLeer(t) ? u"Kontakt eintragen"_s : u" Kontakt aktualisieren"_s);
            e->setLeftButtonVisible(!TextLeer(t));
        };
        connect(e, &QLineEdit::textChanged, this, Beschriften);
        // The signal comes only when the text changes, so the starting state of both buttons is
        // set by hand.
        Beschriften(e->text());
    }
    if (auto* b = findChild<QAbstractButton*>(u"BkundeEintragen"_s))
        connect(b, &QAbstractButton::clicked, this, [this] { KundeEintragen(); });
    // Leaving an edit tidies what was typed: phone numbers formatted, names and addresses with a
    // capital first letter (the name's and the invoice name's prefix such as "von" kept), an empty
    // place filled from the postcode.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        const QString n = e->objectName();
        if (n.startsWith(u"E_KontaktFestnetz"_s) || n.startsWith(u"E_KontaktMobil"_s)) {
            connect(e, &QLineEdit::editingFinished, this, [e] {
                QString Nummer;
                // The formatted number comes back through the second argument and is written only
                // if it differs, so leaving a number already in shape sets no text.
                TelefonnummerFormatieren(e->text(), Nummer);
                if (Nummer != e->text())
                    e->setText(Nummer);
            });
        } else if (n == u"E_KontaktVorname"_s || n == u"E_Kontaktname"_s || n.startsWith(u"E_KontaktAdresse"_s)
                   || n.startsWith(u"E_KontaktRgName"_s) || n.startsWith(u"E_KontaktRgAdresse"_s)) {
            const bool Praefix = n == u"E_Kontaktname"_s || n == u"E_KontaktRgName2"_s;
            connect(e, &QLineEdit::editingFinished, this, [e, Praefix] { EditErsterBuchstabeGross(e, Praefix); });
        }
    }
    // One combo serves both the contact's and the invoice address's postcode. A pair is connected
    // only if its two edits and this combo exist.
    auto* Ortswahl = findChild<QComboBox*>(u"Cob_Ortswahl"_s);
    for (const auto& [PLZ, Ort] : {std::pair{u"E_KontaktPLZ"_s, u"E_KontaktOrt"_s},
                                   std::pair{u"E_KontaktRgPLZ"_s, u"E_KontaktRgOrt"_s}}) {
        auto* p = findChild<QLineEdit*>(PLZ);
        auto* o = findChild<QLineEdit*>(Ort);
        if (p && o && Ortswahl)
            connect(p, &QLineEdit::editingFinished, this, [this, p, o, Ortswahl] { OrtZurPLZ(this, p, o, Ortswahl, nullptr); });
    }
    if (Ortswahl)
        connect(Ortswahl, &QComboBox::activated, this, [Ortswahl] { PLZ_OrtUebernehmen(Ortswahl); });
    if (auto* e = findChild<ui::ButtonedEdit*>(u"E_ObjektID"_s)) {
        e->setRightButtonVisible(true);
        e->setLeftButtonVisible(true);
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this] { ObjektLookup(); });
        connect(e, &ui::ButtonedEdit::leftButtonClicked, this,
                [e] { TF_WSobjekte::ObjektAnzeigen(TextTrimmen(e->text())); });
    }
    // The bicycle's brand, model and colour offer the values the orders hold; the colour also
    // the colour choice.
    for (const auto& [Edit, Feld] : {std::pair{u"E_ObjektMarke"_s, feld::WSA_Objekt_Marke},
                                     std::pair{u"E_ObjektModell"_s, feld::WSA_Objekt_Modell},
                                     std::pair{u"E_ObjektFarbe"_s, feld::WSA_Objekt_Farbe}})
        if (auto* e = findChild<ui::ButtonedEdit*>(Edit)) {
            e->setRightButtonVisible(true);
            // The loop's pairs are gone by the time the button is clicked, so the field is
            // captured under a name of its own. Inside this loop Feld means the field of the pair
            // and hides the method Feld().
            connect(e, &ui::ButtonedEdit::rightButtonClicked, this,
                    [this, e, f = Feld] { ObjektwertNachschlagen(e, f); });
        }
    if (auto* e = findChild<ui::ButtonedEdit*>(u"E_ObjektFarbe"_s)) {
        e->setLeftButtonVisible(true);
        connect(e, &ui::ButtonedEdit::leftButtonClicked, this, [this, e] { FarbeWaehlen(e); });
    }
    if (auto* b = findChild<QAbstractButton*>(u"BzieldatumWeg"_s))
        connect(b, &QAbstractButton::clicked, this, [this] { ZieldatumEntfernen(); });
    if (auto* c = findChild<QComboBox*>(u"Cob_Arbeiten_UST_Bezeichnung"_s))
        connect(c, &QComboBox::textActivated, this, [this] { ArbeitenUStGeaendert(); });
    // Only a state the user chooses is checked: the display of a stored booked row is none.
    if (auto* c = findChild<QComboBox*>(u"Cob_Zustand"_s))
        connect(c, &QComboBox::textActivated, this, [this] { ZustandGewaehlt(); });
    if (auto* b = findChild<QAbstractButton*>(u"BBAnrufErfolglos"_s))
        connect(b, &QAbstractButton::clicked, this, [this] { AnrufErfolglos(); });
    if (auto* c = findChild<QCheckBox*>(u"CB_WSA_KundeWeissBescheid"_s); c && Auftrag)
        connect(c, &QCheckBox::clicked, this, [this, c](bool An) {
            // Unticking writes no note, and neither does a click that leaves the box without
            // focus. The signal clicked is not sent when the program sets the box itself, so
            // showing another order adds nothing to the history.
            if (!An || !c->hasFocus())
                return;
            if (auto* m = findChild<QPlainTextEdit*>(u"M_Info_Verlauf"_s))
                VerlaufErgaenzen(m, u"Kunde über Abholbereitschaft informiert."_s);
        });
    // The due-day range of a search: an edit in the date picker's place with its month calendar.
    if (auto* Picker = findChild<ui::DateTimePicker*>(u"DTPdeadline"_s)) {
        // Both controls share the picker's parent, so its coordinates fit them. They start hidden
        // and are found again by their object names in TerminSucheZeigen, TerminKalenderUmschalten
        // and the event filter, so a name changed here must be changed there as well.
        auto* Edit = new ui::ButtonedEdit(Picker->parentWidget());
        Edit->setObjectName(u"BE_deadline"_s);
        Edit->setRightButtonVisible(true);
        Edit->hide();
        auto* Kalender = new QCalendarWidget(Picker->parentWidget());
        Kalender->setObjectName(u"MC_Deadline"_s);
        Kalender->hide();
        connect(Edit, &ui::ButtonedEdit::rightButtonClicked, this, [this] { TerminKalenderUmschalten(); });
        connect(Kalender, &QCalendarWidget::clicked, this, [this](const QDate& d) { TerminKalenderGeklickt(d); });
    }
    // The quote's link command is offered only while the quote names its order.
    if (QAction* a = MenueEintrag(u"MI_BeziehungAngAuf_Entfernen"_s))
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                connect(m, &QMenu::aboutToShow, this,
                        [this, a] { a->setEnabled(!GespeicherterWert(u"AuftragsID"_s).isEmpty()); });
}

// Adds a line with the current date and time to the history. The edit is started first and the
// text read afterwards, since starting it may show the stored row again and would overwrite a line
// added earlier.
void TWerkstattbelegFenster::VerlaufErgaenzen(QPlainTextEdit* Memo, const QString& Zeile)
{
    AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
    QString t = Memo->toPlainText();
    // The break goes between old and new text only where one is missing: an empty memo gets no
    // blank first line, and a text already ending in a line break gets no second one.
    if (!t.isEmpty() && !t.endsWith(u'\n'))
        t += u"\r\n"_s;
    Memo->setPlainText(t + Zeile + QDateTime::currentDateTime().toString(u"dd.MM.yyyy hh:mm"_s));
    AendernAnleiern(Memo, Kern().FormRecArr, true, Memo);
}

void TWerkstattbelegFenster::AnrufErfolglos()
{
    if (auto* m = findChild<QPlainTextEdit*>(u"M_Info_Verlauf"_s))
        VerlaufErgaenzen(m, u"Kunde nicht erreicht."_s);
}

// --- New, change, delete ------------------------------------------------------------------------

void TWerkstattbelegFenster::A_NeuExecute(TDatenfensterTabelle& T)
{
    // Rows of the other tables have their own way of being added; everything below concerns the
    // head.
    if (!T.Kopf) {
        ZeileNeu(T);
        return;
    }
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    // The action is used twice for one document: the first call starts the entry, the second, with
    // the state already AQ_Neu, saves it. Leaving AQ_Neu is the sign that the save went through.
    // If a check refuses, the state stays and no start material is written, because there is no
    // stored document to hold it.
    if (T.AQ == AQ_Neu) {
        TDatenfensterForm::A_NeuExecute(T);
        if (T.AQ != AQ_Neu)
            StartMaterialEintragen();
        return;
    }
    // A new document needs the hourly rate and its VAT: without them no labour can be priced.
    QVariant Wert;
    // A setting that cannot be read counts as a rate of 0, so a missing rate and a rate of 0 or
    // less both end in the request for the setting below, before any entry is started.
    const double Satz = EinstellungLesen(BasisWerkstattKopfbearbeitung, u"Basis_WSA_StundensatzBetrag"_s, Wert) ? Wert.toDouble() : 0;
    // The quote keeps the rate it read when it was made.
    if (Auftrag)
        Stundenlohn_ = Satz;
    if (Satz <= 0) {
        FehlendeEinstellungAbfragen(u"E_WSA_Stundensatz"_s, u"Neuauftrag Stundensatz"_s, u"Auftrag"_s, true, true, true);
        return;
    }
    if (!EinstellungLesen(BasisWerkstattKopfbearbeitung, u"Basis_WSA_StundensatzUSTBezeichnung"_s, Wert)) {
        // Quotes and orders share the setting, and the settings window has the one control for it.
        FehlendeEinstellungAbfragen(u"CoB_WSA_StundensatzUSTbezeichnung"_s,
                                    u"Umsatzsteuersatz für Ihren Arbeitstunden-Satz"_s, u"Auftrag"_s, true, true, true);
        return;
    }
    // The box belongs to the search, where A_SuchenExecute shows it; a search left open must not
    // carry it into a new document.
    if (auto* kva = findChild<QCheckBox*>(u"CB_IstKVA"_s))
        kva->hide();
    // The edit's name is put together from the window's own prefix and the ending for its kind.
    // Emptying it keeps the VAT total of the row shown before from standing beside the new
    // document.
    if (auto* e = findChild<QLineEdit*>(N_.SummenEdit + (Auftrag ? u"AuftragUSt"_s : u"USt"_s)))
        e->clear();
    // The control is chosen before the entry starts but focused after it, and only if the entry
    // did start and the control can then take input.
    QWidget* Fokus = FeldControlNachEinstellung(
        this, Auftrag ? u"Basis_WSA_FeldAktivNeu"_s : u"Basis_Angebot_FeldAktivNeu"_s,
        findChild<QWidget*>(u"Cob_Zustaendig"_s));
    TDatenfensterForm::A_NeuExecute(T);
    if (T.AQ == AQ_Neu && Fokus && Fokus->isEnabled() && Fokus->isVisible())
        Fokus->setFocus();
}

std::function<void()> TWerkstattbelegFenster::StandardWerte(const TDatenfensterTabelle& T)
{
    // The material table is recognised by its address, and its defaults come from the material
    // part of the window.
    if (Material_ && &T == Material_->Tabelle())
        return Material_->StandardWerte();
    if (!T.Kopf)
        return TDatenfensterForm::StandardWerte(T);
    // Returns the work instead of doing it: the settings, the picker and Stundenlohn_ are read
    // when the returned function runs, not when it is asked for. It holds the bare window pointer,
    // so it must not outlive the window.
    return [this] {
        const bool Auftrag = N_.Art == TBelegArt::Auftrag;
        TDatContRecArray& Recs = Kern().FormRecArr;
        // A value the defaults write counts as entered.
        auto Eintragen = [&Recs](QWidget* c, const QVariant& w) {
            if (!c)
                return;
            // Both steps are needed: the first puts the value on the screen, the second enters it
            // in the records.
            ControlWertSetzen(c, w);
            AendernAnleiern(c, Recs, true, c);
        };
        // The own number stays empty here: it is drawn as the document is saved.
        const QString W = u"Basis_"_s + N_.EinstellungsWort + u"_"_s;
        // Area and state have a setting for each kind of document, found through the window's own
        // word in the key. The pairs added below use fixed keys, as each of them belongs to one
        // kind or is shared by both.
        QList<std::pair<const char*, QString>> Vorgaben{{"Cob_Bereich", W + u"Bereich_Standard"_s},
                                                        {"Cob_Zustand", W + u"Zustand_Standard"_s}};
        if (Auftrag)
            Vorgaben << std::pair{"CoB_Typ", u"Basis_WSA_Typ_Standard"_s}
                     << std::pair{"Cob_Prioritaet", u"Basis_Prioritaet_Standard"_s};
        else
            Vorgaben << std::pair{"Cob_Ueberschrift", u"Basis_Angebot_Ueberschrift_Standard"_s}
                     << std::pair{"Cob_StatusKunde", u"Basis_Angebot_StatusKunde_Standard"_s};
        // The number ties control and setting together: i = 2 gives "Cob_ObjektBauart2" the
        // default from "Basis_WSO_Bauart2_Standard".
        for (int i = 1; i <= 3; ++i)
            Vorgaben << std::pair{i == 1 ? "Cob_ObjektBauart1" : i == 2 ? "Cob_ObjektBauart2" : "Cob_ObjektBauart3",
                                  u"Basis_WSO_Bauart%1_Standard"_s.arg(i)};
        for (const auto& [Control, Key] : std::as_const(Vorgaben))
            ComboBoxVorgabeAusEinstellung(findChild<QComboBox*>(QString::fromLatin1(Control)), BasisWerkstattKopfbearbeitung, Key, Recs);

        TNeuanlageEinstellungen E = NeuanlageEinstellungenLesen(Auftrag);
        // Replaces the rate in the settings just read by the window's own. For an order
        // A_NeuExecute sets it before it calls the base action, and that order of steps must stay.
        E.Stundenlohn = Stundenlohn_;
        auto* Picker = findChild<ui::DateTimePicker*>(u"DTPdeadline"_s);
        auto* Zeit = findChild<QComboBox*>(u"CoBdeadlineUhrzeit"_s);
        // Day and time already in the controls go into the calculation. The two deadline values
        // that come back are optional: one left unset leaves its control as it is.
        const TNeuanlageWerte w =
            StandardWerte_BeiNeuanlage(E, Auftrag, PickerTagWerkstattKopfbearbeitung(Picker), Zeit ? Zeit->currentText() : QString(), HeuteTag());
        if (auto* u = findChild<QComboBox*>(u"Cob_Arbeiten_UST_Bezeichnung"_s)) {
            // A name not in the list gives index -1, which leaves the combo without a choice.
            // Setting the index in code does not send textActivated, so the handler that fills in
            // the percentage is called by hand on the next line.
            u->setCurrentIndex(u->findText(w.ArbeitenUSt));
            ArbeitenUStGeaendert();
        }
        Eintragen(findChild<QLineEdit*>(u"E_Arbeiten_BasisStundenlohn"_s), w.Stundenlohn);
        if (auto* Baum = findChild<QTreeWidget*>(Auftrag ? u"TV_WSAA"_s : u"TV_AngebotArbeiten"_s))
            Baum->collapseAll();
        if (w.Termintag && Picker) {
            // The picker works with fractional day values, hence the conversion. The format is
            // switched on along with the value; ZieldatumEntfernen switches it off again when the
            // day goes.
            Eintragen(Picker, double(*w.Termintag));
            DatumsPickerFormatSetzen(Picker, true);
        }
        if (w.Terminzeit && Zeit)
            Eintragen(Zeit, *w.Terminzeit);
    };
}

// Judges what the controls show at this moment, not the stored row, for both a new and a changed
// document. The answer names the control at fault and the message text. True lets the save go on;
// false has already told the user why not.
bool TWerkstattbelegFenster::KontaktPruefen()
{
    QStringList Telefone;
    for (const char* n : {"E_KontaktFestnetz", "E_KontaktMobil", "E_KontaktFestnetzJob", "E_KontaktMobilJob"})
        Telefone << TextWerkstattKopfbearbeitung(findChild<QWidget*>(QString::fromLatin1(n)));
    QVariant Ohne;
    // The outcome of the read is not looked at: without a value the variant turns into an empty
    // text, and no area is then named as needing no contact data.
    EinstellungLesen(BasisWerkstattKopfbearbeitung, u"Basis_WSA_KontaktdatenUnnoetig_BeiTextBereich"_s, Ohne);
    const TKontaktPruefung p = KontaktdatenAusreichend(
        TextWerkstattKopfbearbeitung(findChild<QWidget*>(u"E_KontaktVorname"_s)), TextWerkstattKopfbearbeitung(findChild<QWidget*>(u"E_Kontaktname"_s)), Telefone,
        N_.Art == TBelegArt::Auftrag, TextWerkstattKopfbearbeitung(findChild<QWidget*>(u"Cob_Bereich"_s)), TextTrimmen(Ohne.toString()));
    if (p.Ausreichend)
        return true;
    ui::DialogService::information(MeldungMitWerten(MeldungKontaktdaten, p.Art));
    // The control may be locked or lie on a page not shown, and then the message alone has to do.
    if (QWidget* c = findChild<QWidget*>(p.Control); c && c->isEnabled() && c->isVisible())
        c->setFocus();
    return false;
}

bool TWerkstattbelegFenster::NeuPruefen(const TDatenfensterTabelle& T)
{
    // The checks concern the head, so a new row of another table passes here.
    if (!T.Kopf)
        return true;
    if (N_.Art == TBelegArt::Auftrag) {
        auto* Picker = findChild<ui::DateTimePicker*>(u"DTPdeadline"_s);
        // The empty argument is the stored state, which a new order does not have yet. The
        // deadline is checked before the contact, so a user with both wrong sees the message about
        // the deadline first.
        const TPruefErgebnis t = TerminPruefen(true, EinstellungBool(u"Basis_WSA_TerminPruefen"_s, false, BasisWerkstattKopfbearbeitung), {},
                                               PickerTagWerkstattKopfbearbeitung(Picker), HeuteTag());
        if (t.Art == TPruefArt::Abgelehnt) {
            ui::DialogService::information(t.Meldung);
            if (Picker)
                Picker->setFocus();
            return false;
        }
    }
    return KontaktPruefen();
}

bool TWerkstattbelegFenster::AendernPruefen(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return true;
    if (N_.Art == TBelegArt::Auftrag) {
        auto* Picker = findChild<ui::DateTimePicker*>(u"DTPdeadline"_s);
        const TPruefErgebnis t =
            TerminPruefen(false, EinstellungBool(u"Basis_WSA_TerminPruefen"_s, false, BasisWerkstattKopfbearbeitung),
                          GespeicherterWert(u"Zustand"_s), PickerTagWerkstattKopfbearbeitung(Picker), HeuteTag());
        // A message does not have to mean a refusal: the check can also inform and still let the
        // change pass. So the message is shown first and the kind of answer decides separately. In
        // a new order the message is tied to the refusal.
        if (!t.Meldung.isEmpty())
            ui::DialogService::information(t.Meldung);
        if (t.Art == TPruefArt::Abgelehnt) {
            if (Picker)
                Picker->setFocus();
            return false;
        }
    } else {
        LogZeileSchreiben(u"F_Angebot.A_AendernExecute 1"_s, true, 0);
    }
    return KontaktPruefen();
}

void TWerkstattbelegFenster::A_AendernExecute(TDatenfensterTabelle& T)
{
    if (T.Kopf) {
        // The stored state decides, not the combo. An edit in which the user has just chosen a
        // booked state can therefore still be saved, while a document stored as booked is stopped
        // before the edit begins.
        if (const QString m = GebuchtSperre(GespeicherterWert(u"Zustand"_s)); !m.isEmpty()) {
            ui::DialogService::information(m);
            return;
        }
    } else {
        ZeileAendern(T);
        return;
    }
    TDatenfensterForm::A_AendernExecute(T);
}

void TWerkstattbelegFenster::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    if (!T.Kopf) {
        ZeileLoeschen(T);
        return;
    }
    const QString ID = GespeicherterWert(u"ID"_s);
    const QString Zustand = GespeicherterWert(u"Zustand"_s);
    TLoeschErgebnis e;
    try {
        if (N_.Art == TBelegArt::Auftrag) {
            // Without a stored ID there are no references to read, and the check gets an empty
            // set. A failed read ends the action, because without the references nobody can tell
            // whether the document may go.
            e = AuftragLoeschenPruefen(Zustand, ID.isEmpty() ? TAuftragVerweise{} : AuftragVerweiseLesen(ID.toLongLong()));
        } else {
            const QString Auftrag = GespeicherterWert(u"AuftragsID"_s);
            // The quote's link to its order is passed as an optional number, so that "no order" is
            // not mistaken for an order number.
            e = AngebotLoeschenPruefen(Zustand, Auftrag.isEmpty() ? std::nullopt
                                                                  : std::optional<qint64>(Auftrag.toLongLong()));
        }
    } catch (const std::exception& x) {
        ui::DialogService::error(QString::fromUtf8(x.what()));
        return;
    }
    switch (e.Art) {
    case TLoeschArt::Abgelehnt:
        ui::DialogService::information(e.Meldung);
        return;
    case TLoeschArt::VorfaelleFragen:
        // Neither answer deletes the order. "Yes" opens the daily-business board with the cases
        // that came from it; once they are dealt with the user has to start the deletion again.
        if (ui::DialogService::ask(e.Meldung, ui::DialogButton::Yes | ui::DialogButton::No) == ui::DialogButton::Yes)
            TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"Auftrag"_s, ID);
        return;
    case TLoeschArt::Erlaubt:
        break;
    }
    TDatenfensterForm::A_LoeschenExecute(T);
}

void TWerkstattbelegFenster::StartMaterialEintragen()
{
    // Runs right after a new document is saved, when the head's current row is the new document
    // and carries its ID.
    const QString ID = GespeicherterWert(u"ID"_s);
    if (ID.isEmpty())
        return;
    try {
        // The qualifier is needed: this method has the same name as the free function and would
        // otherwise hide it. A result of false means that there is nothing to show again, so the
        // refresh is left out.
        if (!korv::StartMaterialEintragen(N_.Art, ID.toLongLong(), HeuteTag()))
            return;
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // The head's totals include the new line only once its row is read again.
    try {
        Kopf().FDQ->refreshRecord();
    } catch (const std::exception& e) {
        // A failed refresh is only logged, as the line is already entered; the row is shown again
        // all the same.
        LogZeileSchreiben(N_.Name + u" StartMaterialEintragen: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    if (N_.Art == TBelegArt::Auftrag)
        LogZeileSchreiben(u"StartMaterialEintragen DBG_Auftrag.OnCellClick"_s, true, 1);
    DBG_CellClick(Kopf(), 0);
}

// --- Labour VAT and state -----------------------------------------------------------------------

void TWerkstattbelegFenster::ArbeitenUStGeaendert()
{
    // Fills the percentage that belongs to the chosen VAT name. It runs when the user picks a name
    // and when the defaults of a new document set one.
    auto* c = findChild<QComboBox*>(u"Cob_Arbeiten_UST_Bezeichnung"_s);
    auto* e = findChild<QLineEdit*>(u"E_Arbeiten_USt_ProzentZahl"_s);
    if (!c || !e)
        return;
    // The rate valid on the day the document was made; a new one is made today.
    double Tag = 0;
    // The day stays 0 for a new document and for a row without a creation time, which stands for
    // today's rate. An old document keeps the rate of its own day even if the percentage has
    // changed since.
    if (!GespeicherterWert(u"ID"_s).isEmpty())
        if (const data::Field* f = Kopf().FDQ->findField(Feld(u"created_DT"_s)); f && !f->isNull())
            Tag = f->asFloat();
    try {
        e->setText(ArbeitenUStProzentText(c->currentText(), Tag));
    } catch (const UStFehler& f) {
        // If no rate is found the percentage keeps its old text and neither value is recorded.
        ui::DialogService::information(QString::fromUtf8(f.what()));
        return;
    }
    // Name and percentage are recorded together, so that a save does not store the new name with
    // the old percentage.
    AendernAnleiern(c, Kern().FormRecArr, true, c);
    AendernAnleiern(e, Kern().FormRecArr, true, e);
}

// Checks a state the user has picked, before it is saved. The right to book is asked for only
// outside a search and when the chosen state is a booked one; in other cases it counts as given.
// ZustandWahlPruefen then decides whether the choice stands, needs a question, goes back to the
// stored state, or stays visible without being taken over.
void TWerkstattbelegFenster::ZustandGewaehlt()
{
    auto* c = findChild<QComboBox*>(u"Cob_Zustand"_s);
    if (!c)
        return;
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    const bool InSuche = Kopf().AQ == AQ_Suchen;
    // The rights check speaks for itself, so it is asked only when booking is chosen.
    const bool RechtB = !BelegGebucht(c->currentText()) || InSuche || Benutzerrechte_OK(windowTitle(), u'b', false);
    QString Aufgabe;
    // The task is read from the records, since they hold what has been entered so far; a quote
    // passes an empty text in its place.
    ControlRecWertText(Kern().FormRecArr, Feld(u"Aufgabe"_s), Aufgabe);
    const TZustandWahlErgebnis e =
        ZustandWahlPruefen(c->currentText(), InSuche, RechtB, Auftrag, Auftrag ? Aufgabe : QString(),
                           TextWerkstattKopfbearbeitung(findChild<QWidget*>(Auftrag ? u"CoB_Typ"_s : u"CoB_Inhalt"_s)));
    bool Zuruecksetzen = e.Art == TZustandWahl::Zuruecksetzen;
    // Any answer but OK, closing the dialog included, puts the stored state back.
    if (e.Art == TZustandWahl::Fragen)
        Zuruecksetzen = ui::DialogService::ask(e.Meldung, ui::DialogButton::Ok | ui::DialogButton::Cancel,
                                               ui::DialogKind::Warning)
                        != ui::DialogButton::Ok;
    else if (!e.Meldung.isEmpty())
        ui::DialogService::information(e.Meldung);
    const QString Gespeichert = GespeicherterWert(u"Zustand"_s);
    if (Zuruecksetzen) {
        // A stored state that is no longer in the list gives index -1, and the combo would show
        // nothing; an editable one can still show the text itself. For a new document the stored
        // state is empty.
        c->setCurrentIndex(c->findText(Gespeichert));
        if (c->isEditable())
            c->setEditText(Gespeichert);
    } else if (e.Art == TZustandWahl::Stehenlassen) {
        // The combo keeps the chosen text, but the document keeps its state.
        ControlRecWertSetzen(Kern().FormRecArr, Feld(u"Zustand"_s), Gespeichert, false);
    }
}

// --- Due-date search ----------------------------------------------------------------------------

void TWerkstattbelegFenster::A_SuchenExecute(TDatenfensterTabelle& T)
{
    if (!T.Kopf) {
        TDatenfensterForm::A_SuchenExecute(T);
        return;
    }
    // Search values are about to be entered: a range of due days can be chosen instead of a day.
    const auto* Schnell = findChild<QLineEdit*>(u"E_Schnellsuche"_s);
    // Decided before the base action, which may change the state. The first call starts the entry
    // of search values and shows the range edit. A second call, made while searching, brings the
    // picker back, and so does a first call with text in the quick search.
    TerminSucheZeigen(T.AQ != AQ_Suchen && (!Schnell || TextLeer(Schnell->text())));
    TDatenfensterForm::A_SuchenExecute(T);
    // If the base action did not lead into the entry of search values, the picker has to return.
    if (T.AQ != AQ_Suchen)
        TerminSucheZeigen(false);
    else if (auto* kva = findChild<QCheckBox*>(u"CB_IstKVA"_s))
        kva->show();
}

void TWerkstattbelegFenster::A_AbbrechenExecute(TDatenfensterTabelle& T)
{
    // The base action goes first; the picker comes back whatever was cancelled in the head, a
    // search or an edit.
    TDatenfensterForm::A_AbbrechenExecute(T);
    if (T.Kopf)
        TerminSucheZeigen(false);
}

void TWerkstattbelegFenster::TerminSucheZeigen(bool Suche)
{
    auto* Picker = findChild<ui::DateTimePicker*>(u"DTPdeadline"_s);
    auto* Edit = findChild<ui::ButtonedEdit*>(u"BE_deadline"_s);
    auto* Kalender = findChild<QCalendarWidget*>(u"MC_Deadline"_s);
    if (!Picker || !Edit || !Kalender)
        return;
    // The place is taken over at each switch, because the picker may have moved or been resized
    // since the window was set up.
    Edit->setGeometry(Picker->geometry());
    Picker->setVisible(!Suche);
    Edit->setVisible(Suche);
    // This clears the display alone. The chosen range lies in the records, where
    // TerminKalenderGeklickt has written it.
    if (!Suche)
        Edit->clear();
    Kalender->hide();
}

void TWerkstattbelegFenster::TerminKalenderUmschalten()
{
    auto* Edit = findChild<ui::ButtonedEdit*>(u"BE_deadline"_s);
    auto* Kalender = findChild<QCalendarWidget*>(u"MC_Deadline"_s);
    if (!Edit || !Kalender)
        return;
    // The same button opens and closes the calendar.
    if (Kalender->isVisible()) {
        Kalender->hide();
        return;
    }
    // The shown row's due day, today for a row without one.
    const QString Termin = GespeicherterWert(u"ErledigenBis_DT"_s);
    // A row without a deadline gives an empty text, which converts to 0 and so leads to today.
    QDate Tag = Termin.toLongLong() > 1 ? TagNummerZuDatum(Termin.toDouble()) : QDate::currentDate();
    LogZeileSchreiben(u"Datum_AktuellerDS: "_s + QString::number(DatumZuTagNummer(Tag)) + u" ("_s
                          + Tag.toString(u"dd.MM.yyyy"_s) + u")"_s,
                      true, 0);
    // The shown day becomes the anchor, so a first click with Shift already makes a range from it.
    TerminAnker_ = Tag;
    Kalender->setSelectedDate(Tag);
    // A null date clears the formats of all days at once.
    Kalender->setDateTextFormat({}, {});
    Kalender->move(Edit->x(), Edit->geometry().bottom() + 1);
    Kalender->show();
    Kalender->raise();
}

void TWerkstattbelegFenster::TerminKalenderGeklickt(const QDate& Tag)
{
    auto* Edit = findChild<ui::ButtonedEdit*>(u"BE_deadline"_s);
    if (!Edit)
        return;
    // A click with Shift held makes a range from the day clicked before.
    QDate Von = Tag, Bis = Tag;
    // With the 10th as anchor, Shift and the 5th give 5th to 10th. The anchor stays, so Shift and
    // the 20th next give 10th to 20th. A click without Shift chooses one day and makes it the new
    // anchor.
    if ((QApplication::keyboardModifiers() & Qt::ShiftModifier) && TerminAnker_.isValid()) {
        Von = std::min(TerminAnker_, Tag);
        Bis = std::max(TerminAnker_, Tag);
    } else {
        TerminAnker_ = Tag;
    }
    Edit->setText(Von == Bis ? Von.toString(u"dd.MM.yyyy"_s)
                             : Von.toString(u"dd.MM.yyyy"_s) + u"-"_s + Bis.toString(u"dd.MM.yyyy"_s));
    // The range goes straight into the search record, as one control value could not hold two
    // days. Wert is the first day and Wert_Max the last; an invalid Wert_Max stands for a single
    // day. Without the change mark the record would not count as entered.
    for (TDatControlRec& r : Kern().FormRecArr)
        if (TextGleich(r.FeldName, Feld(u"ErledigenBis_DT"_s))) {
            r.Wert = DatumZuTagNummer(Von);
            r.Wert_Max = Von == Bis ? QVariant() : QVariant(DatumZuTagNummer(Bis));
            r.WertGeaendert = true;
        }
}

bool TWerkstattbelegFenster::eventFilter(QObject* Objekt, QEvent* Event)
{
    // The two key handlers come first, and true from either keeps the key from the control. For
    // the calendar the event is not used up: it is hidden and the event goes on to the base class.
    if (MaterialSucheTaste(Objekt, Event) || MarkeTaste(Objekt, Event))
        return true;
    // The month calendar goes when the mouse leaves it.
    if (Event->type() == QEvent::Leave && Objekt->objectName() == u"MC_Deadline"_s && Objekt->parent()
        && static_cast<QWidget*>(Objekt)->window() == this)
        static_cast<QWidget*>(Objekt)->hide();
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

// --- Customer and bicycle -----------------------------------------------------------------------

void TWerkstattbelegFenster::KundeLookup()
{
    auto* e = findChild<ui::ButtonedEdit*>(u"E_KontaktID"_s);
    if (!e)
        return;
    // The same pairs serve twice: as filters from what is typed in the head, and later as the list
    // of fields to fill from the contact.
    const TFeldPaare Paare = KundenFeldPaare(N_.Kopf);
    TxFelderLookupParameter P;
    P.LookupFeld = feld::KT_ID;
    P.SortFeld1 = feld::KT_Name;
    P.SortFeld2 = feld::KT_Vorname;
    P.Anzeigefelder = {feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_PLZ, feld::KT_Ort};
    for (const auto& [Kopffeld, Kontaktfeld] : Paare) {
        // The info text is no use for finding a contact, but it stays in the pairs and is taken
        // over with the rest.
        if (TextGleich(Kontaktfeld, feld::KT_Info))
            continue;
        QString Ctrl;
        ControlRecEditCtrl(Kern().FormRecArr, Kopffeld, Ctrl);
        P.Filter.append({Kontaktfeld, TextWerkstattKopfbearbeitung(findChild<QWidget*>(Ctrl)), {}});
    }
    const int Ergebnis = xFelderLookup(e, nullptr, P);
    if (Ergebnis == LookupAbgebrochen)
        return;
    TDatenfensterTabelle& K = Kopf();
    // A head already being entered, changed or searched must keep its state; otherwise the edit
    // starts before any value is written, since starting it may show the stored row again.
    if (K.AQ != AQ_Neu && K.AQ != AQ_Aendern && K.AQ != AQ_Suchen)
        AendernOderNeuStarten(K.FDQ, AL(K), false);
    AendernAnleiern(e, Kern().FormRecArr, true, e);
    // Unset means that no contact is named, and the loop below empties the fields. A number that
    // finds no contact, or a failed read, returns before the loop and leaves the fields as they
    // are.
    std::optional<QVariantList> Werte;
    if (!TextLeer(e->text())) {
        QStringList Felder;
        // Asked for in the order of the pairs, so that value i belongs to pair i in the loop
        // below.
        for (const auto& p : Paare)
            Felder << p.second;
        try {
            Werte = KontaktWerteLesen(TextTrimmen(e->text()), Felder);
        } catch (const std::exception& x) {
            ui::DialogService::error(QString::fromUtf8(x.what()));
            return;
        }
        if (!Werte)
            return;
    }
    // A contact taken fills the customer fields; a cleared one empties them.
    for (int i = 0; i < Paare.size(); ++i) {
        QString Ctrl;
        ControlRecEditCtrl(Kern().FormRecArr, Paare[i].first, Ctrl);
        if (QWidget* c = findChild<QWidget*>(Ctrl)) {
            ControlWertSetzen(c, Werte ? Werte->at(i) : QVariant());
            AendernAnleiern(c, Kern().FormRecArr, true, c);
        }
    }
}

void TWerkstattbelegFenster::KundeEintragen()
{
    // The head's customer values are put ready before the contacts window opens, as it is opened
    // to work with them. The second argument is true while the head names no contact.
    KundeInTransferRecEintragen(Kern().FormRecArr, this, N_.Kopf, tabelle::KONTAKTE);
    const auto* e = findChild<QLineEdit*>(u"E_KontaktID"_s);
    TFkontakte::Fensterzeigen(this, !e || TextLeer(e->text()), AL(Kopf()), Kopf().AQ, false);
}

void TWerkstattbelegFenster::ObjektLookup()
{
    auto* e = findChild<ui::ButtonedEdit*>(u"E_ObjektID"_s);
    const auto* k = findChild<QLineEdit*>(u"E_KontaktID"_s);
    if (!e || !k)
        return;
    // The contact limits the list below, so without one the lookup is not opened.
    const QString Kontakt = TextTrimmen(k->text());
    if (Kontakt.isEmpty()) {
        ui::DialogService::information(
            u"Objekte sind immer einem Kontakt zugeordnet. \r\nWählen Sie deshalb bitte zunächst einen Kontakt "
            u"(Kontakt-ID muss in diesem Fenster bei den Kontaktdaten vorhanden sein) aus und suchen dann dessen "
            u"Objekte."_s);
        return;
    }
    TxFelderLookupParameter P;
    P.LookupFeld = feld::WSO_ID;
    P.JoinFeld1 = feld::WSO_KontaktID;
    P.JoinFeld2 = feld::KT_ID;
    P.Anzeigefelder = {feld::WSO_Bauart1,    feld::WSO_Bauart2,        feld::WSO_Marke,
                       feld::WSO_Modell,     feld::WSO_Farbe,          feld::WSO_Kennzeichen,
                       feld::WSO_EigeneSerienNr, feld::WSO_HerstellerSerienNr, feld::KT_Vorname,
                       feld::KT_Name,        feld::KT_Ort,             feld::KT_Adresse1};
    P.Filter.append({feld::WSO_KontaktID, Kontakt, {}});
    if (xFelderLookup(e, nullptr, P) != LookupAbgebrochen) {
        TDatenfensterTabelle& K = Kopf();
        if (K.AQ != AQ_Neu && K.AQ != AQ_Aendern && K.AQ != AQ_Suchen)
            AendernOderNeuStarten(K.FDQ, AL(K), false);
    }
    // Whatever the lookup answered, the object named in the edit gives its values.
    const QStringList Objektfelder{feld::WSO_ID, feld::WSO_Bauart1, feld::WSO_Bauart2,
                                   feld::WSO_Marke, feld::WSO_Modell, feld::WSO_Farbe};
    // Runs in step with Objektfelder, entry by entry, so a field added to one list needs its
    // partner at the same position in the other.
    const QStringList Kopffelder{u"Objekt_ID"_s, u"Objekt_Bauart1"_s, u"Objekt_Bauart2"_s,
                                 u"Objekt_Marke"_s, u"Objekt_Modell"_s, u"Objekt_Farbe"_s};
    std::unique_ptr<data::Dataset> o;
    bool ok = false;
    const qint64 ID = TextTrimmen(e->text()).toLongLong(&ok);
    // An edit that is empty or holds no number reads nothing, and a number without an object finds
    // nothing. Both empty all six fields, the ID included, so the head does not keep the details
    // of an object it no longer names.
    if (ok) {
        try {
            o = KatalogZeileLesen(tabelle::WSOBJEKTE, feld::WSO_ID, ID);
        } catch (const std::exception& x) {
            ui::DialogService::error(QString::fromUtf8(x.what()));
            return;
        }
    }
    const bool Gefunden = o && !o->isEmpty();
    for (int i = 0; i < Objektfelder.size(); ++i) {
        QString Ctrl;
        ControlRecEditCtrl(Kern().FormRecArr, Feld(Kopffelder[i]), Ctrl);
        if (QWidget* c = findChild<QWidget*>(Ctrl)) {
            ControlWertSetzen(c, Gefunden ? o->fieldByName(Objektfelder[i])->value() : QVariant());
            AendernAnleiern(c, Kern().FormRecArr, true, c);
        }
    }
}

bool TWerkstattbelegFenster::MarkeTaste(QObject* Objekt, QEvent* Event)
{
    // Without a list of brands the edit works as a plain one. Here false hands the key on to the
    // edit and true means it has been dealt with.
    if (Event->type() != QEvent::KeyPress || Marken_.isEmpty() || Objekt->objectName() != u"E_ObjektMarke"_s)
        return false;
    auto* e = qobject_cast<ui::ButtonedEdit*>(Objekt);
    if (!e || e->window() != this || e->isReadOnly() || !e->hasFocus())
        return false;
    const auto* k = static_cast<QKeyEvent*>(Event);
    if (k->key() == Qt::Key_Backspace) {
        // The selection grows back by one letter, and the edit's own Backspace removes it.
        AutoVervollstaendigenRuecktaste(e, k->key());
        return false;
    }
    const QString t = k->text();
    // Arrows, Tab, Return and shortcuts are left to the edit; only a printable letter without
    // Ctrl, Alt or Meta starts a completion.
    if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The letter goes in as typed (over the completed rest), then the brand is completed anew.
    e->insert(t);
    AutoVervollstaendigen(e, Marken_);
    // The letter is already in the edit, so passing the key on would enter it twice.
    return true;
}

// Tries to start the edit and then tells by the state whether it worked, so a booked document,
// which refuses, gives false. Search counts as well, since values may be entered there too.
// Callers must read what they need from a control before this call, because it may show the stored
// row again.
bool TWerkstattbelegFenster::KopfInBearbeitung()
{
    TDatenfensterTabelle& K = Kopf();
    AendernOderNeuStarten(K.FDQ, AL(K), false);
    return K.AQ == AQ_Neu || K.AQ == AQ_Aendern || K.AQ == AQ_Suchen;
}

void TWerkstattbelegFenster::ObjektwertNachschlagen(QLineEdit* Edit, const QString& Feld)
{
    // Three texts are kept apart: what was shown, what remains without the selection, and what the
    // lookup brings. With "Ab" typed and completed to "Abcd", the selected "cd" is removed and the
    // lookup starts from "Ab"; a document that may not change gets "Abcd" back.
    const QString Angezeigt = Edit->text();
    if (Edit->hasSelectedText())
        Edit->del();
    const QString Vorher = Edit->text();
    {
        // The value taken is recorded below, once the head may change: the lookup writing it
        // into the edit is no edit yet, or a booked document would refuse it more than once.
        const TWertAnzeige Anzeige;
        // A cancelled lookup and one that brings the same text both end here, before an edit is
        // started.
        if (!EditLookup(Edit, Feld, false) || Edit->text() == Vorher)
            return;
    }
    const QString Wert = Edit->text();
    // A document that may not change (a booked one) keeps what it showed, not the value taken.
    if (!KopfInBearbeitung()) {
        // Putting the old text back is display too, and must not count as an entry.
        const TWertAnzeige Anzeige;
        Edit->setText(Angezeigt);
        return;
    }
    // Starting the edit may show the stored row again: the value taken stays the user's.
    if (Edit->text() != Wert)
        Edit->setText(Wert);
    AendernAnleiern(Edit, Kern().FormRecArr, true, Edit);
}

void TWerkstattbelegFenster::FarbeWaehlen(QLineEdit* Edit)
{
    const QString Vorher = Edit->text();
    TF_Farbauswahl::Fensterzeigen(Edit);
    // Closing the colour choice without a new colour leaves the text as it was, and then no edit
    // is started.
    const QString Wert = Edit->text();
    if (Wert == Vorher)
        return;
    if (!KopfInBearbeitung()) {
        Edit->setText(Vorher);
        return;
    }
    // Starting the edit may have put the stored colour back, so the chosen one is written again
    // before it is recorded.
    if (Edit->text() != Wert)
        Edit->setText(Wert);
    AendernAnleiern(Edit, Kern().FormRecArr, true, Edit);
}

void TWerkstattbelegFenster::ZieldatumEntfernen()
{
    auto* Picker = findChild<ui::DateTimePicker*>(u"DTPdeadline"_s);
    if (!Picker || !KopfInBearbeitung())
        return;
    // Zero is read as no day by PickerTagWerkstattKopfbearbeitung, and the format is switched off
    // with it. The head must be in an edit before this, or the stored row could be shown over the
    // cleared picker.
    Picker->setValue(0.0);
    DatumsPickerFormatSetzen(Picker, false);
    AendernAnleiern(Picker, Kern().FormRecArr, true, Picker);
    if (N_.Art != TBelegArt::Auftrag)
        return;
    if (auto* Zeit = findChild<QComboBox*>(u"CoBdeadlineUhrzeit"_s)) {
        // Index -1 removes the choice from the list; an editable combo can hold typed text
        // besides, which is emptied separately. The time goes with the day, as it means nothing
        // without one.
        Zeit->setCurrentIndex(-1);
        if (Zeit->isEditable())
            Zeit->setEditText(QString());
        AendernAnleiern(Zeit, Kern().FormRecArr, true, Zeit);
    }
}

// --- The link between a quote and its order -----------------------------------------------------

void TWerkstattbelegFenster::BeziehungAngebotAuftragEntfernen()
{
    // The link is removed directly in the stored row, so entries not yet saved must be settled
    // first.
    if (Kopf().AQ == AQ_Neu || Kopf().AQ == AQ_Aendern) {
        ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
        return;
    }
    // Read once and kept, because the quote's field is empty by the time the order's side is
    // cleared and the order window is refreshed.
    const QString Auftrag = GespeicherterWert(u"AuftragsID"_s);
    if (Auftrag.isEmpty())
        return;
    TWerkstattbelegFenster* Auftraege = nullptr;
    // The order window may be open on any order. It is needed for the check on unsaved input and
    // for the refresh at the end; without one both are skipped.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TWerkstattbelegFenster*>(w); f && f->Namen().Art == TBelegArt::Auftrag)
            Auftraege = f;
    if (Auftraege) {
        TDBGrid_plus* g = Auftraege->DBG(Auftraege->Kopf());
        // A locked list is the sign that the order window is in the middle of an edit. It is asked
        // before the question, so that nothing has been changed when the user is turned away.
        if (g && !g->isEnabled()) {
            ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
                u"Bitte speichern Sie zunächst Ihre Änderungen im Fenster @@"_s, Auftraege->windowTitle()));
            return;
        }
    }
    if (ui::DialogService::ask(
            u"Möchten Sie die Beziehnung zwischen diesem Angebot und dem daraus erzeugten Auftrag löschen?\r\n"
            u"(Beide Datensätze bleiben dabei erhalten, es wird lediglich der Verweis auf den jeweils anderen "
            u"Datensatz entfernt.)"_s,
            ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    // Only the reference goes: no audit stamp and no change mark, in both documents.
    if (!KopfZeileErgaenzen([this](data::Dataset& q) {
            // The quote's side goes first. If this does not succeed the order is not touched, and
            // both still point to each other.
            q.fieldByName(Feld(u"AuftragsID"_s))->setValue(QVariant());
            return QString();
        }))
        return;
    // Shows the quote again without its order.
    DBG_CellClick(Kopf(), 0);
    try {
        AngebotsVerweisLoeschen(Auftrag.toLongLong());
    } catch (const std::exception& x) {
        ui::DialogService::error(QString::fromUtf8(x.what()));
        return;
    }
    // The order window shows the order without its quote at once.
    if (Auftraege && Auftraege->isVisible() && Auftraege->GespeicherterWert(u"ID"_s) == Auftrag) {
        // Done only while the order window has this very order as its current row; another order
        // shown there is not affected by the change.
        if (data::Dataset* q = Auftraege->Kopf().FDQ; q && q->isOpen()) {
            try {
                q->refreshRecord();
            } catch (const std::exception& x) {
                // The link is already gone from the database, so a failed refresh is logged and
                // not shown as an error.
                LogZeileSchreiben(u"F_Angebot Auftrag auffrischen: "_s + QString::fromUtf8(x.what()), true, 1);
            }
        }
        Auftraege->DBG_CellClick(Auftraege->Kopf(), 0);
    }
}

} // namespace korv
