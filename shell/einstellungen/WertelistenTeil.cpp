/*
 * Lets the user edit the value lists of the settings window through one shared context menu and
 * keeps the combo boxes that depend on them in step. Einrichten connects the menu, the colour
 * buttons and a mouse filter per list box once for each window. A press or context request sets
 * AktuelleListBox_, and PM_ListboxPopup then finds the default field and the length limit; the
 * menu actions work on this shared state. Changed controls are collected in Vorgemerkt_ and handed
 * over in VorDemSpeichern. The entries present before reading are remembered as not deletable and
 * put back afterwards if they are missing.
 */
#include "shell/einstellungen/WertelistenTeil.h"

#include "core/Farben.h"
#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/settings/EinstellLib.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString MeldungKeineAuswahl = u"Bitte wählen Sie im Auswahlfeld zunächst einen Eintrag  aus."_s;

// How a combo box takes the entries of its list.
enum class TBoxFuellung {
    Eintraege,  // the entries as they are
    LeerZuerst, // the same after an empty first item
    DropDown,   // the texts before "|", the box keeping the text it shows (a daily-business value
                // offered in the material order)
};

// Which combo boxes take their items from which list, and how.
struct TAbhaengigeBox {
    const char16_t* Liste;
    const char16_t* Box;
    TBoxFuellung Fuellung;
};
using F = TBoxFuellung;
// One list may feed several boxes, each with its own way of filling. A new row is served by
// CobAktualisieren or, for DropDown, by DropDownsFuellen; NachDemLesen must also refresh its list
// once the settings are read.
const TAbhaengigeBox AbhaengigeBoxen[] = {
    {u"LB_Prioritaeten", u"Cob_Prio_Text", F::LeerZuerst},
    {u"LB_Mitarbeiter_Eigenschaften", u"Cob_MIA_MABeigenschaftFahrer", F::Eintraege},
    {u"LB_Mitarbeiter_Eigenschaften", u"Cob_MIA_MABeigenschaftGuide", F::Eintraege},
    {u"LB_Mitarbeiter_Eigenschaften", u"Cob_WSA_MABeigenschaftZustaendig", F::Eintraege},
    {u"LB_TG_Typ", u"Cob_TGMailBestellung_Typ", F::Eintraege},
    {u"LB_TG_Zustand", u"Cob_TGMailBestellung_Zustand", F::LeerZuerst},
    {u"LB_TG_Zustand", u"Cob_TGMailBestellung_ZustandNachSenden", F::LeerZuerst},
    {u"LB_TG_Zustand", u"Cob_TGMailAnKunde_Zustand", F::LeerZuerst},
    {u"LB_TG_Zustand", u"Cob_TGMailAnKunde_ZustandNachSenden", F::LeerZuerst},
    {u"LB_WSA_Zustand", u"Cob_WSA_MailAnKunde_ZustandNachSenden", F::LeerZuerst},
    {u"LB_Angebot_Zustand", u"Cob_Angebot_MailAnKunde_ZustandNachSenden", F::LeerZuerst},
    {u"LB_TG_Typ", u"CoB_WSAM_VorfallTypTGbestellung", F::DropDown},
    {u"LB_TG_Bereich", u"CoB_WSAM_VorfallBereichTGbestellung", F::DropDown},
    {u"LB_TG_Zustand", u"CoB_WSAM_VorfallZustandTGbestellung", F::DropDown},
    {u"LB_TG_Zustand", u"CoB_WSAM_VorfallZustandTGbestellungAusgefuehrt", F::DropDown},
    {u"LB_TG_Zustand", u"CoB_WSAM_VorfallZustandTGbestellungErhalten", F::DropDown},
};

bool BoxDerListe(const TAbhaengigeBox& a, const QListWidget* LB)
{
    return TextGleich(LB->objectName(), QString::fromUtf16(a.Liste));
}

QStringList EintraegeWertelistenTeil(const QListWidget* LB)
{
    QStringList l;
    for (int i = 0; i < LB->count(); ++i)
        l << LB->item(i)->text();
    return l;
}

QStringList Texte(const QListWidget* LB)
{
    QStringList l = EintraegeWertelistenTeil(LB);
    for (QString& e : l)
        e = ListenEintragText(e);
    return l;
}

bool IstEinfacheListBox(const QObject* o)
{
    // ErfassteListBoxen casts statically to QListWidget on the strength of this test, so only list
    // widgets may have this control type.
    return ControltypVon(o) == TControltyp::lb;
}

// The pages of the window's page control and of the page controls lying directly on them.
QList<QWidget*> SeitenWertelistenTeil(QWidget* Fenster)
{
    QList<QWidget*> s;
    auto* PC = Fenster ? Fenster->findChild<QTabWidget*>(u"PC_Ein_Basis"_s) : nullptr;
    if (!PC)
        return s;
    for (int i = 0; i < PC->count(); ++i) {
        QWidget* Seite = PC->widget(i);
        s << Seite;
        // Only page controls directly on an outer page count; one inside a group box or on an
        // inner page is not found.
        for (QTabWidget* Innen : Seite->findChildren<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly))
            for (int j = 0; j < Innen->count(); ++j)
                s << Innen->widget(j);
    }
    return s;
}

// Draws an entry "text|font|background" in its colours, the text vertically centred.
class FarbEintragDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const TListenEintrag e = ListenEintragZerlegen(Index.data().toString());
        FarbZelleBeginnen(P, Option, GetrimmteGanzzahl(e.Schrift), GetrimmteGanzzahl(e.Hintergrund));
        P->setFont(Option.font);
        const QFontMetrics fm(Option.font);
        const QRect r = Option.rect;
        // drawText with a point takes the baseline, not the top edge. In a row 20 high starting at
        // 0, with a font height of 14 and an ascent of 11, the baseline is at 0 + 10 - 7 + 11 =
        // 14.
        P->drawText(QPoint(r.left() + 2, r.top() + r.height() / 2 - fm.height() / 2 + fm.ascent()), e.Text);
        // The selection is only a dotted frame, because a filled highlight would cover the very
        // colours the entry shows. The frame is one pixel smaller, since drawRect draws its right
        // and bottom lines just outside the given size.
        if (Option.state & QStyle::State_Selected) {
            QPen Rahmen(Option.palette.color(QPalette::Text));
            Rahmen.setStyle(Qt::DotLine);
            P->setPen(Rahmen);
            P->drawRect(r.adjusted(0, 0, -1, -1));
        }
        P->restore();
    }
};

// A press of any mouse button makes the list box the menu's target; a context request opens
// the menu.
class ListBoxMaus : public QObject {
public:
    // The list box owns the filter, and the part deletes the filters that are left in its
    // destructor, so Teil_ is not called after the part is gone.
    ListBoxMaus(TWertelistenTeil* Teil, QListWidget* LB, QMenu* Menue)
        : QObject(LB)
        , Teil_(Teil)
        , LB_(LB)
        , Menue_(Menue)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            // The press is not consumed: the list box still has to select the row under the mouse,
            // on which the menu actions work.
            Teil_->LB_MouseDown(LB_);
        } else if (e->type() == QEvent::ContextMenu && Menue_) {
            // The target must be set before PM_ListboxPopup reads it. A menu opened by the
            // keyboard comes without a mouse press, so this cannot be left to the branch above.
            Teil_->LB_MouseDown(LB_);
            Teil_->PM_ListboxPopup();
            Menue_->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            // Consuming the request keeps a second context menu from opening.
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TWertelistenTeil* Teil_;
    QListWidget* LB_;
    QPointer<QMenu> Menue_;
};

} // namespace

TListenEintrag ListenEintragZerlegen(const QString& Eintrag)
{
    const QStringList t = Eintrag.split(u'|');
    // value() gives an empty text for a part that is not there: "Offen" yields the text and two
    // empty colours, "Offen|255|0" all three parts.
    return {t.value(0), t.value(1), t.value(2)};
}

QString ListenEintragText(const QString& Eintrag)
{
    const qsizetype p = Eintrag.indexOf(u'|');
    return p < 0 ? Eintrag : Eintrag.left(p);
}

QString ListenEintragFarbteil(const QString& Eintrag)
{
    const qsizetype p = Eintrag.indexOf(u'|');
    // The bar stays with the colour part, so text and colour part put together give the entry
    // again: "Offen|255|0" splits into "Offen" and "|255|0".
    return p < 0 ? QString() : Eintrag.mid(p);
}

bool ListeMitFarben(const QString& Name)
{
    // These names decide which lists are drawn in colours, offer the colour item of the menu and
    // lose their colour values on the way into a combo box.
    return TextGleich(Name, u"LB_WSA_Zustand"_s) || TextGleich(Name, u"LB_TG_Zustand"_s)
           || TextGleich(Name, u"LB_KT_Farben"_s);
}

TWertelistenTeil::~TWertelistenTeil()
{
    // The list boxes may outlive the part: their mouse filters, which call it, go first.
    const QList<QPointer<QObject>> Filter = std::exchange(Filter_, {});
    // A filter that went with its list box leaves a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<QObject>& f : Filter)
        delete f.data();
}

QList<QListWidget*> TWertelistenTeil::ErfassteListBoxen(QWidget* Fenster)
{
    QList<QListWidget*> l;
    for (QWidget* Seite : SeitenWertelistenTeil(Fenster)) {
        // A list box is found directly on a page or in a group box lying on it, but not deeper.
        // One placed elsewhere gets neither protected entries nor the writing on save that go
        // through this method.
        for (QObject* k : Seite->children()) {
            if (IstEinfacheListBox(k))
                l << static_cast<QListWidget*>(k);
            else if (auto* GB = qobject_cast<QGroupBox*>(k))
                for (QObject* kk : GB->children())
                    if (IstEinfacheListBox(kk))
                        l << static_cast<QListWidget*>(kk);
        }
    }
    return l;
}

void TWertelistenTeil::Einrichten(QWidget* Fenster)
{
    // Both reading hooks and the saving hook call this; for the same window it must do nothing, or
    // every menu item would act twice.
    if (Fenster_ == Fenster)
        return;
    Fenster_ = Fenster;
    // The menu and the two colour buttons belong to the window; a window without them gets them
    // here, so that every list box has its menu.
    Menue_ = Fenster->findChild<QMenu*>(u"PM_Listbox"_s);
    if (!Menue_) {
        Menue_ = new QMenu(Fenster);
        Menue_->setObjectName(u"PM_Listbox"_s);
    }
    const struct {
        const char16_t* Name;
        const char16_t* Caption;
    } Punkte[] = {
        {u"MI_PM_Hinzufuegen", u"Eintrag hinzufügen"},
        {u"MI_PM_Loeschen", u"Eintrag löschen"},
        {u"MI_PM_Aendern", u"Eintrag ändern"},
        {u"MI_PM_StandardWaehlen", u"Als Standardwert wählen"},
        {u"MI_PM_StandardEntfernen", u"Standardwert entfernen"},
        {u"MI_PM_VerschiebenNachoben", u"Verschieben: Nach oben"},
        {u"MI_PM_VerschiebenNachunten", u"Verschieben: Nach unten"},
        {u"Farbe1", u"Farbe festlegen"},
    };
    for (const auto& p : Punkte) {
        const QString Name = QString::fromUtf16(p.Name);
        // An item that the window already has is used with its own caption; only a missing one is
        // appended.
        QAction* a = Menue_->findChild<QAction*>(Name);
        if (!a) {
            a = Menue_->addAction(QString::fromUtf16(p.Caption));
            a->setObjectName(Name);
            a->setParent(Menue_);
        }
        // The object name chooses the action. Whatever is not named in the chain ends in
        // FarbeFestlegen, so a new item in the table needs its own branch before the last else.
        QObject::connect(a, &QAction::triggered, Menue_, [this, Name] {
            if (Name == u"MI_PM_Hinzufuegen")
                Hinzufuegen();
            else if (Name == u"MI_PM_Loeschen")
                Loeschen();
            else if (Name == u"MI_PM_Aendern")
                Aendern();
            else if (Name == u"MI_PM_StandardWaehlen")
                StandardWaehlen();
            else if (Name == u"MI_PM_StandardEntfernen")
                StandardEntfernen();
            else if (Name == u"MI_PM_VerschiebenNachoben")
                Verschieben(false);
            else if (Name == u"MI_PM_VerschiebenNachunten")
                Verschieben(true);
            else
                FarbeFestlegen();
        });
    }
    auto Knopf = [Fenster](const QString& Name, const QString& Caption) {
        auto* b = Fenster->findChild<QPushButton*>(Name);
        if (!b) {
            b = new QPushButton(Caption, Fenster);
            b->setObjectName(Name);
        }
        // The buttons appear only when FarbeFestlegen has placed them beside a list.
        b->hide();
        return b;
    };
    BSchrift_ = Knopf(u"B_LB_FarbeSchrift"_s, u"Schrift"_s);
    BHintergrund_ = Knopf(u"B_LB_FarbeHiGru"_s, u"Hintergrund"_s);
    QObject::connect(BSchrift_, &QPushButton::clicked, BSchrift_, [this] { EintragFarbeAendern(BSchrift_); });
    QObject::connect(BHintergrund_, &QPushButton::clicked, BHintergrund_,
                     [this] { EintragFarbeAendern(BHintergrund_); });

    for (QListWidget* LB : Fenster->findChildren<QListWidget*>()) {
        // The layout import list is left out, so it gets neither this menu nor the mouse filter.
        if (!IstEinfacheListBox(LB) || !LB->objectName().startsWith(u"LB_"_s, Qt::CaseInsensitive)
            || TextGleich(LB->objectName(), u"LB_LayoutImport"_s))
            continue;
        auto* f = new ListBoxMaus(this, LB, Menue_);
        Filter_ << f;
        // A list widget receives its mouse events in its viewport, so a filter on the widget
        // itself would miss them.
        LB->viewport()->installEventFilter(f);
        if (ListeMitFarben(LB->objectName()))
            LB->setItemDelegate(new FarbEintragDelegate(LB));
    }
}

void TWertelistenTeil::VorDemLesen(QWidget* Fenster)
{
    Einrichten(Fenster);
    // Without this a further reading would add the same entries again.
    NichtLoeschbare_.clear();
    NichtLoeschbareLBEintraege_Eintragen(0);
}

void TWertelistenTeil::NachDemLesen(QWidget* Fenster)
{
    Einrichten(Fenster);
    // The employee properties are only now the items of their combo boxes: their stored
    // choices are shown again.
    if (auto* LB = qobject_cast<QListWidget*>(Control(u"LB_Mitarbeiter_Eigenschaften"_s))) {
        // Refilling clears the boxes, so the items must be in place before the stored choices are
        // set in the loop below.
        CobAktualisieren(LB);
        for (const TAbhaengigeBox& a : AbhaengigeBoxen)
            if (QWidget* c = BoxDerListe(a, LB) ? Control(QString::fromUtf16(a.Box)) : nullptr)
                ControlAusEinstellungSetzen(c, u"Basis"_s, false);
    }
    // The missing protected entries have to be back in the lists before the steps below copy the
    // lists into the boxes.
    NichtLoeschbareLBEintraege_Eintragen(1);
    for (const char16_t* n : {u"LB_Prioritaeten", u"LB_TG_Typ", u"LB_TG_Zustand", u"LB_WSA_Zustand", u"LB_Angebot_Zustand"})
        if (auto* LB = qobject_cast<QListWidget*>(Control(QString::fromUtf16(n))))
            CobAktualisieren(LB);
    // LB_TG_Bereich is not among the lists refreshed above, so its box gets its entries here.
    DropDownsFuellen();
    // This reads the customer types and therefore has to wait until they are loaded.
    KontaktFarbenFuellen();
}

void TWertelistenTeil::VorDemSpeichern(QWidget* Fenster, TEinRecArr& Aenderungen)
{
    Einrichten(Fenster);
    // The marks are weak pointers: a control deleted since its change is passed over.
    for (const QPointer<QWidget>& c : std::as_const(Vorgemerkt_))
        if (c)
            Aenderung_In_EinRec_Eintragen(Aenderungen, Fenster, c, true);
    Vorgemerkt_.clear();
    // Runs in addition to the marks, so list boxes with a setting are handed over even when the
    // user has not touched them.
    NichtLoeschbareLBEintraege_Eintragen(2, &Aenderungen);
}

void TWertelistenTeil::NichtLoeschbareLBEintraege_Eintragen(int LB_Aktion, TEinRecArr* Aenderungen)
{
    // One walk over the list boxes serves three steps: 0 remembers their entries, 1 adds those
    // that are missing after reading, 2 hands the lists over for saving. A list box without
    // entries is passed over in each of them.
    for (QListWidget* LB : ErfassteListBoxen(Fenster_)) {
        if (LB->count() == 0)
            continue;
        const QString Name = LB->objectName();
        if (LB_Aktion == 0) {
            // The list's name is kept in front of the entry, as in "[LB_TG_Typ]Anruf". Reading
            // splits at the first "]", so an entry may contain that character but a control name
            // may not.
            for (const QString& e : EintraegeWertelistenTeil(LB))
                NichtLoeschbare_ << u"["_s + Name + u"]"_s + e;
        } else if (LB_Aktion == 1) {
            for (const QString& z : std::as_const(NichtLoeschbare_)) {
                const qsizetype zu = z.indexOf(u']');
                if (zu < 0 || !TextGleich(z.mid(1, zu - 1), Name))
                    continue;
                const QString Eintrag = TextTrimmen(z.mid(zu + 1));
                bool da = false;
                for (const QString& t : Texte(LB))
                    da = da || TextGleich(t, Eintrag);
                if (!da)
                    LB->addItem(Eintrag);
            }
        } else if (LB_Aktion == 2 && Aenderungen) {
            // A list box that holds no setting (a choice of the window's own) has nothing to write.
            QString Key;
            Tdatentyp Typ = Tdatentyp::s;
            if (EinRecKeyZuControl(BereichAusFormCaption(Fenster_->windowTitle()), Name, Key, Typ))
                Aenderung_In_EinRec_Eintragen(*Aenderungen, Fenster_, LB, true);
        }
    }
}

bool TWertelistenTeil::EintragNichtLoeschbar(const QListWidget* LB, const QString& Eintrag) const
{
    if (!LB)
        return false;
    for (const QString& z : NichtLoeschbare_) {
        const qsizetype zu = z.indexOf(u']');
        // The list's name is compared without regard to case, the entry exactly apart from outer
        // spaces: with "Offen" remembered, "offen" is not protected. The callers pass the text
        // without its colour part.
        if (zu > 0 && z.mid(1, zu - 1).compare(LB->objectName(), Qt::CaseInsensitive) == 0
            && TextTrimmen(z.mid(zu + 1)) == TextTrimmen(Eintrag))
            return true;
    }
    return false;
}

void TWertelistenTeil::CobAktualisieren(QListWidget* LB)
{
    if (!LB)
        return;
    bool DropDownsDerListe = false;
    for (const TAbhaengigeBox& a : AbhaengigeBoxen) {
        if (!BoxDerListe(a, LB))
            continue;
        if (a.Fuellung == F::DropDown) {
            // Only noted here and done once after the loop, because DropDownsFuellen refills all
            // boxes of this kind. LB_TG_Zustand alone has three such rows.
            DropDownsDerListe = true;
            continue;
        }
        auto* Box = qobject_cast<QComboBox*>(Control(QString::fromUtf16(a.Box)));
        if (!Box)
            continue;
        // Cob_Prio_Text is the box laid over the rule grid: its choice comes from the selected
        // cell, so it is left without one after filling.
        const bool NurItems = TextGleich(Box->objectName(), u"Cob_Prio_Text"_s);
        const QString Bisher = Box->currentText();
        // Clearing and refilling would otherwise signal index changes that look like a choice by
        // the user.
        const QSignalBlocker Ruhe(Box);
        Box->clear();
        // A chosen state never carries colour values.
        QStringList Items = ListeMitFarben(LB->objectName()) || LB->objectName().endsWith(u"Zustand"_s)
                                ? Texte(LB)
                                : EintraegeWertelistenTeil(LB);
        // The list may hold an empty entry of its own, which must not appear twice.
        if (a.Fuellung == F::LeerZuerst && !Items.contains(QString()))
            Items.prepend(QString());
        Box->addItems(Items);
        if (NurItems) {
            Box->setCurrentIndex(-1);
            continue;
        }
        ComboBoxEintragWaehlen(Box, Bisher, true);
        // An editable box keeps its text even when the list no longer offers it; otherwise
        // deleting an entry would wipe a stored value.
        if (Box->isEditable() && Box->currentIndex() < 0)
            Box->setEditText(Bisher);
    }
    if (DropDownsDerListe)
        DropDownsFuellen();
}

void TWertelistenTeil::DropDownsFuellen()
{
    for (const TAbhaengigeBox& d : AbhaengigeBoxen) {
        if (d.Fuellung != F::DropDown)
            continue;
        auto* Box = qobject_cast<QComboBox*>(Control(QString::fromUtf16(d.Box)));
        auto* LB = qobject_cast<QListWidget*>(Control(QString::fromUtf16(d.Liste)));
        if (!Box || !LB)
            continue;
        QStringList Items = EintraegeWertelistenTeil(LB);
        // Leaves the text before the bar, so "Bestellt|255|0" is offered as "Bestellt".
        ListeVorTrennerKuerzen(Items, u"|"_s);
        const QString Bisher = Box->currentText();
        const QSignalBlocker Ruhe(Box);
        Box->clear();
        Box->addItems(Items);
        // The box keeps the text it shows (it is a stored setting).
        if (Box->isEditable()) {
            // The order matters: setting the index to -1 empties the edit line, so the text is put
            // back afterwards.
            Box->setCurrentIndex(-1);
            Box->setEditText(Bisher);
        } else {
            ComboBoxEintragWaehlen(Box, Bisher, true);
        }
    }
}

void TWertelistenTeil::KontaktFarbenFuellen()
{
    auto* Farben = qobject_cast<QListWidget*>(Control(u"LB_KT_Farben"_s));
    if (!Farben)
        return;
    // Two fixed states come first, then the customer types. Entries are only added, so a colour
    // already chosen for one is kept.
    QStringList Neu{u"Inaktiv"_s, u"Nicht kontaktieren"_s};
    if (auto* Typen = qobject_cast<QListWidget*>(Control(u"LB_Kundentyp"_s)))
        Neu << EintraegeWertelistenTeil(Typen);
    for (const QString& n : std::as_const(Neu))
        if (!TextTrimmen(n).isEmpty() && !TextVorhanden(Farben, n))
            Farben->addItem(n);
}

bool TWertelistenTeil::TextVorhanden(const QListWidget* LB, const QString& Text) const
{
    // Compared without the colour part: "Inaktiv|255|0" already counts as "Inaktiv", and
    // KontaktFarbenFuellen adds no second one.
    for (const QString& t : Texte(LB))
        if (TextGleich(t, Text))
            return true;
    return false;
}

void TWertelistenTeil::ListBoxEintragen(QWidget* c)
{
    if (!c)
        return;
    // A control is marked once however often it changes, while Bearbeitet is called for each
    // change. Besides list boxes the default fields are marked here too.
    if (!Vorgemerkt_.contains(c))
        Vorgemerkt_ << c;
    if (Bearbeitet)
        Bearbeitet();
}

QString TWertelistenTeil::AufLaengeKuerzen(const QString& Text) const
{
    // A limit of 0 means none. The limit comes from PM_ListboxPopup and belongs to the list box
    // for which the menu was last opened. With a limit of 50, an input of 60 characters is cut to
    // its first 50 after a message.
    if (MaxLaenge_ > 0 && Text.size() > MaxLaenge_) {
        ui::DialogService::information(MeldungMitWerten(
            u"Ihre @@ Zeichen lange Eingabe wird auf die hier maximal mögliche Länge von @@ Zeichen gekürzt."_s,
            QString::number(Text.size()), QString::number(MaxLaenge_)));
        return Text.left(MaxLaenge_);
    }
    return Text;
}

void TWertelistenTeil::LB_MouseDown(QListWidget* LB)
{
    // Colour buttons still standing beside a list would otherwise act on the newly pressed one.
    FarbButtonsZeigen(false);
    AktuelleListBox_ = LB;
}

void TWertelistenTeil::PM_ListboxPopup()
{
    QListWidget* LB = AktuelleListBox_;
    LogZeileSchreiben(LB ? u"PM_Listbox sender: "_s + LB->objectName() : u"PM_Listbox sender ist kein TControl."_s,
                      true, 3);
    // Cleared first, so that a list box without a group box does not change the default of the one
    // used before.
    AktuellesStandardEdit_ = nullptr;
    if (!LB || !Menue_)
        return;
    if (auto* GB = qobject_cast<QGroupBox*>(LB->parentWidget())) {
        // The first line edit among the group box's children counts as the default field, so a
        // further one must not be placed before it.
        for (QObject* k : GB->children())
            if (auto* e = qobject_cast<QLineEdit*>(k)) {
                AktuellesStandardEdit_ = e;
                break;
            }
    }
    // The entries of this list come from KontaktFarbenFuellen, so the user may only give them
    // colours; adding, renaming, deleting and moving are disabled.
    const bool Farbliste = TextGleich(LB->objectName(), u"LB_KT_Farben"_s);
    for (QAction* a : Menue_->findChildren<QAction*>()) {
        if (a->objectName() == u"Farbe1")
            a->setEnabled(ListeMitFarben(LB->objectName()));
        else if (a->objectName().startsWith(u"MI_PM_"_s))
            a->setEnabled(!Farbliste);
    }
    MaxLaenge_ = EinRecLaengeZuControl(LB);
}

void TWertelistenTeil::Hinzufuegen()
{
    QListWidget* LB = AktuelleListBox_;
    if (!LB || TextGleich(LB->objectName(), u"LB_KT_Farben"_s))
        return;
    const std::optional<QString> Antwort =
        ui::DialogService::input(u"Eintrag hinzufügen"_s, u"Bitte geben Sie den neuen Eintrag ein"_s, QString());
    // Cancelling gives an empty text, which adds nothing. The text is cut before the search for
    // duplicates, since two long inputs can become equal only through the cut.
    QString Neu = AufLaengeKuerzen(TextTrimmen(Antwort.value_or(QString())));
    if (TextVorhanden(LB, Neu) && !Neu.isEmpty()) {
        ui::DialogService::information(u"Eintrag ist bereits vorhanden."_s);
    } else if (!Neu.isEmpty()) {
        LB->addItem(Neu);
        ListBoxEintragen(LB);
    }
    CobAktualisieren(LB);
}

void TWertelistenTeil::Loeschen()
{
    QListWidget* LB = AktuelleListBox_;
    if (!LB || LB->count() == 0 || LB->currentRow() < 0 || TextGleich(LB->objectName(), u"LB_KT_Farben"_s))
        return;
    const QString Eintrag = LB->currentItem()->text();
    const QString Text = ListenEintragText(Eintrag);
    if (EintragNichtLoeschbar(LB, Text)) {
        ui::DialogService::information(u"Der Eintrag \""_s + Text + u"\" kann nicht gelöscht werden"_s);
        return;
    }
    // Deleting the entry that is the list's default takes the default with it: a default that
    // the list no longer offers would be written into every new record.
    QLineEdit* Standard = nullptr;
    // The field may hold the bare text or the whole entry with its colours, so both forms are
    // compared.
    if (AktuellesStandardEdit_ && !AktuellesStandardEdit_->text().isEmpty()
        && (AktuellesStandardEdit_->text() == Eintrag || AktuellesStandardEdit_->text() == Text))
        Standard = AktuellesStandardEdit_;
    const QString Frage = u"Eintrag \""_s + Text + u"\" löschen?"_s
                          + (Standard ? u" (Standardwert wird ebenfalls entfernt)"_s : QString());
    // "No" is the preselected answer, so pressing Enter by habit deletes nothing.
    if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {},
                               ui::DialogButton::No)
        != ui::DialogButton::Yes)
        return;
    // takeItem only removes the item from the list and leaves its ownership to the caller, hence
    // the delete.
    delete LB->takeItem(LB->currentRow());
    ListBoxEintragen(LB);
    if (Standard) {
        Standard->clear();
        // The default is a setting of its own and has to be marked besides the list.
        ListBoxEintragen(Standard);
    }
    CobAktualisieren(LB);
}

void TWertelistenTeil::Aendern()
{
    LogZeileSchreiben(u"Eintragndern1Click 1"_s, true, 3);
    QListWidget* LB = AktuelleListBox_;
    if (!LB || LB->count() == 0 || TextGleich(LB->objectName(), u"LB_KT_Farben"_s))
        return;
    if (LB->currentRow() < 0) {
        ui::DialogService::information(MeldungMitWerten(u"Bitte wählen Sie einen Eintrag für @@ aus."_s,
                                                        u"die Änderung"_s));
        return;
    }
    const QString Eintrag = LB->currentItem()->text();
    const QString Text = ListenEintragText(Eintrag);
    // The user edits the text only; the colours are set aside and joined on again, so
    // "Offen|255|0" renamed to "Neu" becomes "Neu|255|0".
    const QString Farbteil = ListenEintragFarbteil(Eintrag);
    if (EintragNichtLoeschbar(LB, Text)) {
        ui::DialogService::information(u"Der Eintrag \""_s + Text + u"\" kann nicht geändert werden"_s);
        return;
    }
    LogZeileSchreiben(u"LB Eintrag ändern. Vorher: Eintrag gesamt: "_s + Eintrag + u"  Eintrag ohne Farben: "_s + Text
                          + u"  Eintrag Nur Farben: "_s + Farbteil,
                      true, 3);
    const std::optional<QString> Antwort =
        ui::DialogService::input(u"Eintrag ändern"_s, u"Bitte ändern Sie den Eintrag"_s, Text);
    if (!Antwort)
        return;
    const QString Neu = AufLaengeKuerzen(TextTrimmen(*Antwort));
    // An empty text would vanish from the list at the next save, colours and all; a text that
    // another entry has already would offer the same value twice.
    if (Neu.isEmpty() || Neu == Text)
        return;
    for (int i = 0; i < LB->count(); ++i)
        if (i != LB->currentRow() && TextGleich(ListenEintragText(LB->item(i)->text()), Neu)) {
            ui::DialogService::information(u"Eintrag ist bereits vorhanden."_s);
            return;
        }
    LB->currentItem()->setText(Neu + Farbteil);
    ListBoxEintragen(LB);
    CobAktualisieren(LB);
}

void TWertelistenTeil::StandardWaehlen()
{
    QListWidget* LB = AktuelleListBox_;
    QLineEdit* E = AktuellesStandardEdit_;
    if (!LB || !E)
        return;
    if (LB->count() == 0) {
        ui::DialogService::information(
            u"Es sind keine Einträge vorhanden. Bitte fügen Sie dem Auswahlfeld zunächst Einträge hinzu."_s);
        return;
    }
    if (LB->currentRow() < 0) {
        ui::DialogService::information(MeldungKeineAuswahl);
        return;
    }
    // A default is a value of new records: the colours of a state are no part of it.
    E->setText(ListenEintragText(LB->currentItem()->text()));
    // The field is marked rather than the list, because only the default has changed.
    ListBoxEintragen(E);
}

void TWertelistenTeil::StandardEntfernen()
{
    if (QLineEdit* E = AktuellesStandardEdit_) {
        E->clear();
        ListBoxEintragen(E);
    }
}

void TWertelistenTeil::Verschieben(bool NachUnten)
{
    QListWidget* LB = AktuelleListBox_;
    if (!LB || TextGleich(LB->objectName(), u"LB_KT_Farben"_s))
        return;
    const int vorher = LB->currentRow();
    ListenEintragVerschieben(LB, vorher, NachUnten);
    // A move that leaves the current row where it was, as at the end of the list, is not a change
    // to be saved.
    if (LB->currentRow() != vorher)
        ListBoxEintragen(LB);
}

void TWertelistenTeil::FarbButtonsZeigen(bool Zeigen)
{
    if (BSchrift_)
        BSchrift_->setVisible(Zeigen);
    if (BHintergrund_)
        BHintergrund_->setVisible(Zeigen);
}

void TWertelistenTeil::FarbeFestlegen()
{
    QListWidget* LB = AktuelleListBox_;
    if (!LB || !Fenster_ || !BSchrift_ || !BHintergrund_ || !ListeMitFarben(LB->objectName()))
        return;
    const QPoint Oben = LB->mapTo(Fenster_, QPoint(0, 0));
    QWidget* Eltern = BSchrift_->parentWidget();
    // Takes the list's top right corner from window coordinates into those of the buttons' parent,
    // which move() expects.
    const QPoint Ecke = Eltern ? Eltern->mapFrom(Fenster_, QPoint(Oben.x() + LB->width(), Oben.y())) : Oben;
    // Both buttons end at the list's right edge, one below the other. With the corner at (300,
    // 50), width 80 and height 25, the font button goes to (220, 50) and the background button to
    // (220, 75).
    BSchrift_->move(Ecke.x() - BSchrift_->width(), Ecke.y());
    BHintergrund_->move(Ecke.x() - BHintergrund_->width(), Ecke.y() + BSchrift_->height());
    FarbButtonsZeigen(true);
    // The buttons lie over the list and could otherwise be hidden behind it.
    BSchrift_->raise();
    BHintergrund_->raise();
}

void TWertelistenTeil::EintragFarbeAendern(QPushButton* Knopf)
{
    QListWidget* LB = AktuelleListBox_;
    if (!LB || !Knopf)
        return;
    if (LB->currentRow() < 0) {
        ui::DialogService::information(MeldungKeineAuswahl);
        FarbButtonsZeigen(false);
        return;
    }
    // The caption decides which colour is changed: the background button must read exactly
    // "Hintergrund", and any other caption counts as the font.
    const bool Hintergrund = Knopf->text() == u"Hintergrund";
    QListWidgetItem* Item = LB->currentItem();
    TListenEintrag e = ListenEintragZerlegen(Item->text());
    LogZeileSchreiben(u"LB_EintragFarbeAendern 1  Eintrag_MitFarben: "_s + Item->text(), true, 3);
    bool ok = false;
    // A missing or unreadable number leaves ok false, and the dialog then starts with white.
    const int Bisher = TextTrimmen(Hintergrund ? e.Hintergrund : e.Schrift).toInt(&ok);
    QColorDialog CD(ok ? FarbeAlsQColor(Bisher, LB->palette()) : QColor(Qt::white), Fenster_);
    CD.setObjectName(u"CD"_s);
    CD.setOption(QColorDialog::DontUseNativeDialog);
    if (CD.exec() == QDialog::Accepted) {
        LogZeileSchreiben(u"LB_EintragFarbeAendern 2  Eintrag_Typ: "_s + e.Text + u"\r\nFarbe_Schrift : "_s + e.Schrift
                              + u"\r\nFarbe_HiGru: "_s + e.Hintergrund,
                          true, 3);
        const QString Farbe = QString::number(QColorAlsFarbe(CD.selectedColor()));
        (Hintergrund ? e.Hintergrund : e.Schrift) = Farbe;
        // Both bars are always written, even around an empty colour: font colour 255 for the plain
        // entry "Offen" gives "Offen|255|". The position of a part thus tells which colour it is.
        Item->setText(e.Text + u"|"_s + e.Schrift + u"|"_s + e.Hintergrund);
        LogZeileSchreiben(u"LB_EintragFarbeAendern 3  Eintrag_Typ: "_s + e.Text + u"\r\nFarbe_Schrift : "_s + e.Schrift
                              + u"\r\nFarbe_HiGru: "_s + e.Hintergrund,
                          true, 3);
        ListBoxEintragen(LB);
        LB->viewport()->update();
    }
    // The buttons go after one use, whether a colour was taken or the dialog cancelled.
    FarbButtonsZeigen(false);
}

} // namespace korv
