// Display-only and input-assist controls.
#include "controls/binding/Eingabehilfen.h"
#include "controls/ControlAdapter.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feiertage.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/connection/DBLib.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "database/sql/WertAbfragen.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/LabeledEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// An empty name finds nothing here (the core lookup would match an unnamed widget).
QWidget* ControlNachName(const QWidget* Fenster, const QString& Name)
{
    return TextLeer(Name) ? nullptr : WinControlNachName(Name, Fenster);
}

// The text typed or chosen in an edit or combo box; other kinds give none.
QString EingabeText(const QWidget* w)
{
    const TControlAdapter& a = ControlAdapterVon(w);
    return a.Typ() == TControltyp::e || a.Typ() == TControltyp::cob ? a.Text(w) : QString();
}

// nullptr counts as no text, and so does a control that is neither edit nor combo box. The text is
// not trimmed: a single blank counts as text here, unlike in ControlHatWert.
bool HatText(const QWidget* w)
{
    return w && !EingabeText(w).isEmpty();
}

void EditReadOnly(QWidget* w, bool NurLesen)
{
    ControlAdapterVon(w).NurLesenSetzen(w, NurLesen);
}

bool IstEditOderMemo(const QWidget* w)
{
    const TControltyp t = ControltypVon(w);
    return t == TControltyp::e || t == TControltyp::mm;
}

} // namespace

void ControlBearbeitbarSetzen(QWidget* Control, bool Bearbeitbar)
{
    if (!Control)
        return;
    // Tag 4 locks a control for good: a call with Bearbeitbar true still leaves it read-only or,
    // for a check box, disabled.
    const bool Ja = Bearbeitbar && ControlTag(Control) != 4;
    if (IstEditOderMemo(Control)) {
        QColor Schrift;
        const QColor Grund = StilFarbenErmitteln(Schrift, Ja);
        QPalette p = Control->palette();
        p.setColor(QPalette::Base, Grund);
        p.setColor(QPalette::Text, Schrift);
        Control->setPalette(p);
        // An edit or memo stays enabled and is locked by read-only alone, so its text can still be
        // selected and copied. The colours set above show the difference.
        Control->setEnabled(true);
        EditReadOnly(Control, !Ja);
        // The side buttons stay usable in a locked edit. They are enabled after the read-only step
        // so that its effect on them does not matter.
        if (auto* b = qobject_cast<ui::ButtonedEdit*>(Control)) {
            b->leftButton()->setEnabled(true);
            b->rightButton()->setEnabled(true);
        }
    } else if (ControltypVon(Control) == TControltyp::cb) {
        // A check box has no read-only state, so it is disabled instead. Kinds not handled here
        // stay untouched.
        Control->setEnabled(Ja);
    }
}

void NurAnzeigeControls_SuchenUndEinstellen(QWidget* Fenster, const TDatContRecArray& Recs,
                                            TNurAnzeigeAberSuchControls& Controls)
{
    LogZeileSchreiben(u"NurAnzeigeControls_SuchenUndEinstellen 1 Form: "_s
                          + (Fenster ? Fenster->objectName() : QString()),
                      false, 1);
    // The list is rebuilt on each call. Bindings with either flag are locked, but only those with
    // SucheMoeglich are collected, so NurAnzeigeControlsEinstellen can later unlock just these; a
    // control that is only for display stays locked.
    Controls.clear();
    for (const TDatControlRec& r : Recs) {
        if (!r.NurZurAnzeige && !r.SucheMoeglich)
            continue;
        QWidget* w = ControlNachName(Fenster, r.EditCtrl);
        if (!w)
            continue;
        ControlBearbeitbarSetzen(w, false);
        if (r.SucheMoeglich)
            Controls << w;
    }
    // Computed fields are not among the bindings and come from the window's register. One flag
    // decides both whether the control is enabled and whether it can be typed in.
    for (const TIntCalcRec& r : IntCalcRegister(Fenster)) {
        QWidget* w = ControlNachName(Fenster, r.Controlname);
        if (!w)
            continue;
        w->setEnabled(r.DarfEnabledWerden);
        EditReadOnly(w, !r.DarfEnabledWerden);
    }
}

void NurAnzeigeControlsEinstellen(const TNurAnzeigeAberSuchControls& Controls, bool Bearbeitbar)
{
    LogZeileSchreiben(u"NurAnzeigeControlsEinstellen  Anzahl NurAnzeigeAberSuchControls: "_s
                          + QString::number(Controls.size()),
                      false, 1);
    // A QPointer becomes null when its widget is destroyed, and ControlBearbeitbarSetzen returns
    // on null, so the list may outlive its controls.
    for (const QPointer<QWidget>& w : Controls)
        ControlBearbeitbarSetzen(w, Bearbeitbar);
}

bool WertInTextListe(const QVariant& Wert, const QStringList& Felder)
{
    QString Text;
    // A value that gives no text is answered with false, without a search in the fields.
    if (!VarTextHolen(Wert, Text))
        return false;
    return WertInFeldernGespeichert(Text, Felder);
}

void NurEinWertErlaubt(QWidget* Control1, const QString& Name1, QWidget* Control2,
                       const QString& Name2, QWidget* Control3, const QString& Name3)
{
    // Control1 is the one that has to give way. Text in 1 and 3 brings the message; text in 2 and
    // 3 with an empty 1 passes silently.
    if (!HatText(Control1) || (!HatText(Control2) && !HatText(Control3)))
        return;
    ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
        u"Nur in einem der Fensterelemente @@ darf ein Wert stehen."_s,
        (Name1 + u"  "_s + Name2 + u"  "_s + Name3).trimmed()));
    // Only a combo box is reset. Another kind of Control1 keeps its text after the message.
    if (auto* c = qobject_cast<QComboBox*>(Control1))
        ComboBoxEintragWaehlen(c, QString(), true);
}

void EintragAuswaehlenFordern(QWidget* Control1, QWidget* Control2, const QString& Name,
                              QWidget* Control3)
{
    // Control1 may hold a text only if Control2 or, where given, Control3 holds one too. A missing
    // Control3 is simply left out of the test.
    if (!HatText(Control1) || HatText(Control2) || (Control3 && HatText(Control3)))
        return;
    ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
        u"Bitte wählen Sie einen Eintrag für @@ aus."_s, Name));
    ControlBlinken(Control2, 2);
    if (Control3)
        ControlBlinken(Control3, 2);
    // Control1 is emptied after the message, so the next call finds nothing to object to until
    // something is entered there again.
    if (auto* c = qobject_cast<QComboBox*>(Control1))
        ComboBoxEintragWaehlen(c, QString(), true);
    else if (auto* e = qobject_cast<QLineEdit*>(Control1))
        e->clear();
}

void AutoVervollstaendigen(ui::ButtonedEdit* Edit, const QStringList& Liste)
{
    if (!Edit)
        return;
    LogZeileSchreiben(u"SL.Count: "_s + QString::number(Liste.size()) + u"  Edit Name: "_s
                          + Edit->objectName() + u"  Text: "_s + Edit->text() + u"  Selstart: "_s
                          + QString::number(Edit->hasSelectedText() ? Edit->selectionStart()
                                                                    : Edit->cursorPosition())
                          + u"  SelLength: "_s + QString::number(Edit->selectedText().size()),
                      false, 1);
    // selectionStart is -1 without a selection, so the cursor position takes its place. At
    // position 0 there is no beginning to complete.
    const int Pos = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
    if (Liste.isEmpty() || Pos < 1)
        return;
    const QString Praefix = Edit->text().left(Pos);
    for (const QString& e : Liste) {
        // The first matching entry wins, so the order of the list decides between entries with the
        // same beginning.
        if (!TextGleich(e.left(Praefix.size()), Praefix))
            continue;
        Edit->setText(e);
        // The negative length selects backwards and leaves the cursor behind the typed part.
        // Example: "Ber" with the entry "Berlin" gives setSelection(6, -3), which selects "lin"
        // with the cursor at 3, so the next typed character replaces the proposed rest.
        Edit->setSelection(static_cast<int>(e.size()), Pos - static_cast<int>(e.size()));
        Edit->setFocus();
        return;
    }
}

void AutoVervollstaendigenRuecktaste(ui::ButtonedEdit* Edit, int Taste)
{
    if (!Edit || (Taste != 8 && Taste != Qt::Key_Backspace))
        return;
    const int Start = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
    // With at most one character before the cursor or selection nothing would remain to complete,
    // so the edit is emptied at once.
    if (Start < 2) {
        Edit->clear();
        return;
    }
    const int Ende = Start + static_cast<int>(Edit->selectedText().size());
    // Moves the start of the selection one character to the left and removes no text itself.
    // Example: "Berlin" with "lin" selected has Start 3 and Ende 6; setSelection(6, -4) then
    // selects "rlin" and leaves "Be" in front of the cursor.
    Edit->setSelection(Ende, (Start - 1) - Ende);
}

void EditFokusAmEnde(QLineEdit* Edit)
{
    if (!Edit || !Edit->isEnabled() || !Edit->isVisible())
        return;
    Edit->setFocus();
    // Set after the focus; placing the cursor also drops a selection, so that typing continues the
    // text instead of replacing it.
    Edit->setCursorPosition(static_cast<int>(Edit->text().size()));
}

void FensterMonitorSetzen(QWidget* Fenster)
{
    if (!Fenster)
        return;
    const auto w = ListenEinstellung(u"Aktueller Benutzer"_s, u"User_FensterNurAufHauptmonitor"_s);
    if (w && WertIstWahr(*w))
        Fenster->setScreen(QGuiApplication::primaryScreen());
}

void BetriebssitzNachOben(QComboBox* Box, const QString& Name)
{
    if (!Box)
        return;
    // An entry already in the list is taken out first, so the name moves instead of standing there
    // twice. A name the list lacks is inserted as well, so it is offered even when its area is not
    // checked.
    const int i = Box->findText(Name, Qt::MatchExactly);
    if (i >= 0)
        Box->removeItem(i);
    Box->insertItem(0, Name);
}

void EinsatzstellenEintragen(ui::CheckListBox* Bereiche, QComboBox* Start, QComboBox* Ziel,
                             bool TextBehalten, bool BetriebssitzZuerst)
{
    LogZeileSchreiben(u"EinsatzstellenEintragen 1"_s, true, 1);
    // The texts have to be read before the boxes are cleared, because clearing takes the shown
    // text with it. Without an area list, or with an empty one, the boxes stay cleared and at most
    // get their old text back.
    const QString StartText = Start ? Start->currentText() : QString();
    const QString ZielText = Ziel ? Ziel->currentText() : QString();
    for (QComboBox* b : {Start, Ziel})
        if (b)
            b->clear();
    if (Bereiche && Bereiche->count() > 0) {
        LogZeileSchreiben(u"EinsatzstellenEintragen 2"_s, true, 1);
        QStringList Gewaehlt;
        CheckListeAngehakteEintraege(Bereiche, Gewaehlt);
        // Without a checked area only sites without an area are offered.
        if (Gewaehlt.isEmpty())
            Gewaehlt << QString();
        for (QComboBox* b : {Start, Ziel})
            if (b)
                ListControlFuellen_Sortiert(b, u"ES_Name"_s, u"ES_Bereich"_s, u"ES_Position"_s,
                                            u"ES_inaktiv"_s, false, u"="_s, u"ES_Bereich"_s,
                                            Gewaehlt, u"in"_s);
        LogZeileSchreiben(u"EinsatzstellenEintragen 3"_s, true, 1);
        // Runs after the filling so that the name ends up above the sorted entries. If no site is
        // marked, the value is empty and the order stays.
        if (BetriebssitzZuerst) {
            QVariant Sitz;
            WertAusTabelleLesen_Var1(u"ES_Name"_s, u"ES_Betriebssitz"_s, true, Sitz);
            if (!Sitz.toString().isEmpty())
                for (QComboBox* b : {Start, Ziel})
                    BetriebssitzNachOben(b, Sitz.toString());
        }
        LogZeileSchreiben(u"EinsatzstellenEintragen 4"_s, true, 1);
    }
    // Comes last, because filling and inserting can change the shown text. The old text returns
    // even if it is no longer among the entries; setEditText acts only on editable boxes.
    if (TextBehalten) {
        if (Start)
            Start->setEditText(StartText);
        if (Ziel)
            Ziel->setEditText(ZielText);
    }
    LogZeileSchreiben(u"EinsatzstellenEintragen 5"_s, true, 1);
}

bool ControlHatWert(const QWidget* Control)
{
    if (auto* c = qobject_cast<const QComboBox*>(Control))
        return !c->currentText().trimmed().isEmpty();
    // An edit is judged by its number, not its text: "0,00" counts as no value.
    if (auto* e = qobject_cast<const QLineEdit*>(Control))
        return EditZuFloat(e) != 0;
    return false;
}

void ControlsZeigenWennWert(QComboBox* Box, QLineEdit* Edit1, QLineEdit* Edit2,
                            const QList<QWidget*>& Controls)
{
    // One value among the three is enough to show all controls, and without one all are hidden.
    // Any of the three inputs may be nullptr and then counts as empty.
    const bool Wert = (Box && ControlHatWert(Box)) || (Edit1 && ControlHatWert(Edit1))
        || (Edit2 && ControlHatWert(Edit2));
    for (QWidget* w : Controls)
        if (w)
            w->setVisible(Wert);
}

namespace {

QString TextVon(const QWidget* w)
{
    return ControltypVon(w) == TControltyp::mm ? ControlAdapter(TControltyp::mm).Text(w)
                                               : EingabeText(w);
}

void TextSetzen(QWidget* w, const QString& t)
{
    ControlAdapterVon(w).TextSetzen(w, t);
}

QString Feiertag(const QString& Teil)
{
    // Only the part before the first bracket is looked up: "Ostern (Montag)" is searched as
    // "Ostern".
    return FeiertagNameSuchen(Teil.section(u'(', 0, 0).trimmed(), true);
}

// Removes "<marke> <holiday name>" and the character after it; false when there is none.
bool NamenNachMarkeEntfernen(QString& Text, const QString& Marke, const QString& Ende)
{
    // The search runs on a lower-case copy, so Marke and Ende must be passed in lower case.
    // Positions found in the copy are then used on Text itself.
    const QString Klein = Text.toLower();
    const int m = static_cast<int>(Klein.indexOf(Marke));
    if (m < 0)
        return false;
    const int Anfang = m + static_cast<int>(Marke.size());
    // The name ends where Ende begins or, if Ende is empty or does not occur, at the next dot.
    // Without either the text stays as it is.
    int Schluss = Ende.isEmpty() ? -1 : static_cast<int>(Klein.indexOf(Ende, Anfang));
    if (Schluss < 0)
        Schluss = static_cast<int>(Klein.indexOf(u'.', Anfang));
    if (Schluss < 0)
        return false;
    const QString Name = Klein.mid(Anfang, Schluss - Anfang).trimmed();
    // Only a known holiday name is removed, so other words the user typed after the mark are kept.
    if (Name.isEmpty() || Feiertag(Name).isEmpty())
        return false;
    const int Pos = static_cast<int>(Klein.indexOf(Name, Anfang));
    // Example: "Start:Karfreitag Ziel:Ostermontag. Rest" with the mark "start:" finds the name at
    // 6 with 10 characters and removes 17, which leaves "Ziel:Ostermontag. Rest". The next call
    // with "ziel:" removes 5 + 11 + 1 characters and leaves " Rest".
    Text.remove(0, Pos + static_cast<int>(Name.size()) + 1);
    return true;
}

} // namespace

void StartUndZielAnzeigen(TDatContRecArray& Recs, ui::DateTimePicker* Start,
                          ui::DateTimePicker* Ziel, QLabel* Label, QWidget* TextControl)
{
    // The holiday names are read from the tooltips of the two pickers, so these must be up to date
    // before the call. Without a label nothing happens, not even to the text control.
    const QString S = Start ? Start->toolTip() : QString();
    const QString Z = Ziel ? Ziel->toolTip() : QString();
    if (!Label)
        return;
    QStringList Zeilen;
    if (!S.isEmpty())
        Zeilen << u"Start: "_s + S;
    if (!Z.isEmpty())
        Zeilen << u"Ziel: "_s + Z;
    Label->setText(Zeilen.join(u"\r\n"_s));
    Label->setVisible(!Label->text().isEmpty());
    if (!TextControl)
        return;

    QString Text = TextVon(TextControl);
    bool EinzelEntfernt = false;
    // A prefix put in by an earlier call is taken out first, so that prefixes do not pile up. It
    // ends with a dot, so only the part before the first dot is examined: either one holiday name
    // alone or the "Start: Ziel:" form.
    const int Punkt = static_cast<int>(Text.indexOf(u'.'));
    if (Punkt >= 0) {
        const QString Teil = Text.left(Punkt).toLower().trimmed();
        if (!Teil.isEmpty() && !Feiertag(Teil).isEmpty()) {
            Text.remove(0, Punkt + 1);
            EinzelEntfernt = true;
        } else if (Teil.contains(u"start:"_s)) {
            NamenNachMarkeEntfernen(Text, u"start:"_s, u"ziel"_s);
            NamenNachMarkeEntfernen(Text, u"ziel:"_s, QString());
        }
    }
    Text = Text.trimmed();
    if (Text.startsWith(u'.'))
        Text = Text.mid(1).trimmed();

    QString Praefix;
    if (!Label->text().isEmpty()) {
        // Two different names give "Start:A Ziel:B."; equal names, or only one, give just "A.".
        // The closing dot is what the next call looks for when it removes the prefix.
        if (!S.isEmpty() && !Z.isEmpty() && S != Z)
            Praefix = u"Start:"_s + S + u" Ziel:"_s + Z + u"."_s;
        else
            Praefix = (S.isEmpty() ? Z : S) + u"."_s;
    }
    if (Praefix.isEmpty() && !EinzelEntfernt)
        return;
    TextSetzen(TextControl, Praefix + Text);
    // Has to follow TextSetzen, because the binding takes over what the control holds at this
    // moment.
    AendernAnleiern(TextControl, Recs, true, TextControl);
}

void FeldControlNameNachEinstellung(const QString& Fenstername, const QString& Key,
                                    QString& ControlName)
{
    // Cleared before any check, so each early return hands back an empty name, which
    // FeldControlNachEinstellung turns into its default control.
    ControlName.clear();
    const auto w = ListenEinstellung(BereichBasis, Key);
    if (!w)
        return;
    const bool Miete = TextGleich(Fenstername, u"FMiethead"_s);
    if (!Miete && !TextGleich(Fenstername, u"FTagesgeschaeft"_s)
        && !TextGleich(Fenstername, u"F_Auftrag"_s) && !TextGleich(Fenstername, u"F_Angebot"_s))
        return;
    static const QList<QPair<QString, QString>> Zuordnung = {
        {u"Bereich"_s, u"Cob_Bereich"_s},
        {u"Typ"_s, u"CoB_Typ"_s},
        {u"Zustand"_s, u"CoB_Zustand"_s},
        {u"Priorität"_s, u"Cob_Prioritaet"_s},
        {u"Ansprechpartner"_s, u"Cob_Ansprechpartner"_s},
        {u"Zuständig"_s, u"Cob_Zustaendig"_s},
        {u"Info bei Annahme"_s, u"M_Info_Annahme"_s},
        {u"Info zum Verlauf"_s, u"M_Info_Verlauf"_s},
        {u"Artikel Text 1"_s, u"E_EA_Text"_s},
        {u"Kunde Familienname"_s, u"E_Kontaktname"_s},
        {u"Kunde Vorname"_s, u"E_KontaktVorname"_s},
    };
    // The date is not in the table above because its control depends on the window: DTPstartdatum
    // in FMiethead, DTPdeadline in the other three.
    if (*w == u"Datum"_s) {
        ControlName = Miete ? u"DTPstartdatum"_s : u"DTPdeadline"_s;
        return;
    }
    // The setting's text must equal the left entry exactly; an unknown text leaves the name empty.
    for (const auto& z : Zuordnung)
        if (*w == z.first) {
            ControlName = z.second;
            return;
        }
}

QWidget* FeldControlNachEinstellung(QWidget* Fenster, const QString& Key, QWidget* Vorgabe)
{
    QString Name;
    FeldControlNameNachEinstellung(Fenster ? Fenster->objectName() : QString(), Key, Name);
    QWidget* w = ControlNachName(Fenster, Name);
    // A missing setting, a window that is not handled and a name the window does not contain all
    // end at Vorgabe.
    return w ? w : Vorgabe;
}

void FunktionstastenName(int Taste, QString& Text)
{
    Text.clear();
    // Two ranges of key codes are accepted: 116 to 123 become F5 to F12 (116 - 111 = 5), and Qt's
    // own codes are counted from Key_F1. Other keys, F1 to F4 among them, leave the text empty.
    if (Taste >= 116 && Taste <= 123)
        Text = u"F"_s + QString::number(Taste - 111);
    else if (Taste >= Qt::Key_F5 && Taste <= Qt::Key_F12)
        Text = u"F"_s + QString::number(Taste - Qt::Key_F1 + 1);
}

void MitarbeiterKurzwahlMenue(QMenu* Menue, const QString& Praefix,
                              const std::function<void(QAction*)>& Klick, QWidget* Fenster)
{
    if (!Menue)
        return;
    // One lookup per key from F5 to F12, the same keys that FunktionstastenName names. A key for
    // which no short name is found gets no entry. Entries already in the menu stay.
    for (int n = 5; n <= 12; ++n) {
        const QString Taste = u"F"_s + QString::number(n);
        QVariant Kurzname;
        WertAusTabelleLesenGleich(u"MAB_Kurzname"_s, u"MAB_Kurzwahl"_s, Taste, {}, {}, {}, {},
                                  Kurzname);
        if (Kurzname.toString().isEmpty())
            continue;
        auto* a = new QAction(Praefix + u" für "_s + Kurzname.toString(), Menue);
        // The object name ends with the key, so a click handler that gets the action can tell
        // which key it stands for.
        a->setObjectName(Praefix + Taste);
        // Counted from F1: n = 7 gives Key_F1 + 6, which is F7.
        a->setShortcut(QKeySequence(Qt::Key_F1 + (n - 1)));
        // An empty function is not connected, since calling it would throw. The lambda holds its
        // own copy of Klick, because the reference is gone by the time of the click. With Fenster
        // as the receiver the connection ends when that window is destroyed.
        if (Klick)
            QObject::connect(a, &QAction::triggered, Fenster ? static_cast<QObject*>(Fenster) : a,
                             [Klick, a] { Klick(a); });
        Menue->addAction(a);
    }
}

} // namespace korv
