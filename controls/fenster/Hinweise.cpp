// Pop-up hints: settings, the per-control display switch and the standard hints.
#include "controls/fenster/Hinweise.h"
#include "core/Programm.h"

#include "controls/ControlAdapter.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/fenster/Layouts.h"
#include "database/sql/SQLWerte.h"
#include "platform/ui/ButtonedEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

namespace korv {

using namespace Qt::StringLiterals;

namespace {

// Gives controls their hint texts and decides per control whether the pop-up appears. The decision
// sits in a dynamic property on the widget: HinweisAnzeigeSetzen writes it and makes sure one
// event filter hangs on the application, and that filter reads it when Qt asks for a hint.
// HinweisEinstellungenAnwenden loads the user's two settings, walks the window through tab pages
// and panels and ends in StandardHinweisSetzen for the controls it reaches. There the text is
// picked by kind of control, then by caption or object name, and the first match wins.
const char* const ZeigenEigenschaft = "korvHinweisZeigen";

// Shows hints of controls whose display is on for HinweisAnzeigeDauer, and none for the others.
class HinweisFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // False hands the event on to Qt's normal handling; true means the widget itself does not see
    // it any more.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // As an application filter this sees the events of all objects, so the cheap type test
        // comes first. The isWidgetType test is what makes the static_cast below valid.
        if (e->type() != QEvent::ToolTip || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        // An invalid property means the switch was not set on this widget, which is different from
        // a stored false. Such widgets keep Qt's own tooltip behaviour and display time.
        if (!w->property(ZeigenEigenschaft).isValid())
            return false;
        // hideText takes away a hint still standing from a neighbouring control. The event stays
        // unaccepted, so Qt may offer it to the parent widget, while the return value keeps this
        // widget from showing its own text.
        if (!HinweisAnzeige(w) || w->toolTip().isEmpty()) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        // The display time is read at each showing, so a changed setting works from the next hint
        // on without touching the filter.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), w->toolTip(), w, QRect(),
                           Programm().Anzeige.HinweisAnzeigeDauer);
        return true;
    }
};

// Runs on every call of HinweisAnzeigeSetzen, so it has to be cheap and repeatable.
void FilterEinrichten()
{
    // The application owns its one filter; a second call finds it there.
    const QString Name = u"HinweisFilter"_s;
    // Without an application object nothing is installed; a later call, once it exists, makes up
    // for it.
    if (!qApp || qApp->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
        return;
    auto* Filter = new HinweisFilter(qApp);
    // The search above goes by this name. Without it every switched control would add one more
    // filter.
    Filter->setObjectName(Name);
    qApp->installEventFilter(Filter);
}

QString Q(const QString& t)
{
    return u"\""_s + t + u"\""_s;
}

// The second marker stands directly behind the closing quote, so b is a path with a leading slash,
// such as "/Verwaltung/Tagesgeschäft".
QString G1(const QString& a, const QString& b)
{
    return MeldungFuellen(u"@@ können Sie in "_s + Q(u"Globale Einstellungen"_s) + u"@@ bearbeiten und neu eintragen."_s, {a, b});
}

QString G2(const QString& a, const QString& b)
{
    return MeldungFuellen(u"@@ können Sie in "_s + Q(u"Globale Einstellungen"_s) + u"@@ (ab-) wählen."_s, {a, b});
}

// Here the template brings the quotes for b itself, so the window name is passed bare, without
// Q().
QString F(const QString& a, const QString& b)
{
    return MeldungFuellen(u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s, {a, b});
}

// QTableWidget derives from QTableView, so the cast alone would also accept string grids; they are
// excluded explicitly.
bool IstDatenGrid(const QWidget* w)
{
    return qobject_cast<const QTableView*>(w) && !qobject_cast<const QTableWidget*>(w);
}

// Check boxes and radio buttons are buttons for Qt as well, but not here; they go on to the test
// by adapter kind.
bool IstButton(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// A plain container: a panel (a frame or a bare widget) or a group box.
bool IstPanel(const QWidget* w)
{
    // Frames and bare widgets are compared by their exact class. A cast would match far too much,
    // since every control is a QWidget and labels, for example, are QFrames. Group boxes may be
    // subclasses.
    const QMetaObject* m = w->metaObject();
    return m == &QFrame::staticMetaObject || m == &QWidget::staticMetaObject || qobject_cast<const QGroupBox*>(w);
}

// The result also holds child windows such as dialogs, because they are QObject children too;
// HinweisEinstellungenAnwenden sorts them out with isWindow.
QList<QWidget*> DirekteControls(QWidget* w)
{
    return w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Declared ahead because it and ControlDurchgehen call each other for tab controls nested in
// pages.
void SeitenDurchgehen(QTabWidget* Seiten, bool Zeigen);

// A control of a window or page: a tab control page by page, a panel by its direct controls,
// any other control itself.
void ControlDurchgehen(QWidget* c, bool Zeigen)
{
    // Tab controls are followed to any depth, a panel just one level down: whatever lies directly
    // in it, even another panel, is handled as a single control.
    if (auto* t = qobject_cast<QTabWidget*>(c))
        SeitenDurchgehen(t, Zeigen);
    else if (IstPanel(c))
        for (QWidget* d : DirekteControls(c))
            StandardHinweisSetzen(d, Zeigen);
    else
        StandardHinweisSetzen(c, Zeigen);
}

void SeitenDurchgehen(QTabWidget* Seiten, bool Zeigen)
{
    // The page widget itself gets no switch; its direct controls do, and a panel on the page is
    // opened by ControlDurchgehen.
    for (int i = 0; i < Seiten->count(); ++i)
        for (QWidget* c : DirekteControls(Seiten->widget(i)))
            ControlDurchgehen(c, Zeigen);
}

// Empty for anything that is not a button. Doubled ampersands are parked as \x01 before the single
// ones are removed, otherwise both would vanish: "R&&D &neu" becomes "R&D neu".
QString Caption(const QWidget* w)
{
    QString t;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        t = b->text();
    // "&" marks the accelerator key, "&&" stands for the character itself.
    return t.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
}

bool NameEnthaelt(const QWidget* w, const QString& Teil)
{
    return TextEnthaelt(Teil, w->objectName());
}

bool NameGleich(const QWidget* w, const QString& Name)
{
    return TextGleich(w->objectName(), Name);
}

} // namespace

void HinweisAnzeigeSetzen(QWidget* Control, bool Zeigen)
{
    if (!Control)
        return;
    // The switch has no effect without the filter, so the first control switched also installs it.
    FilterEinrichten();
    Control->setProperty(ZeigenEigenschaft, Zeigen);
}

bool HinweisAnzeige(const QWidget* Control)
{
    const QVariant v = Control ? Control->property(ZeigenEigenschaft) : QVariant();
    // A control without a stored switch, and a null pointer too, counts as switched on.
    return !v.isValid() || v.toBool();
}

void HinweisHinzufuegen(QObject* Element, const QString& Text, bool HinweisZeigen, bool Anhaengen)
{
    if (auto* w = qobject_cast<QWidget*>(Element)) {
        // The old text is read from the widget, so appending builds on whatever was set last,
        // including a standard hint.
        w->setToolTip(Anhaengen ? w->toolTip() + u"\r\n"_s + Text : Text);
        HinweisAnzeigeSetzen(w, HinweisZeigen);
    } else if (auto* a = qobject_cast<QAction*>(Element);
               a && qobject_cast<ui::ButtonedEdit*>(a->parent())) {
        // HinweisZeigen has no effect here: the switch is a property of widgets, and the filter
        // skips everything else.
        a->setToolTip(Anhaengen ? a->toolTip() + u"\r\n"_s + Text : Text);
    }
}

// The duration is refreshed even when Fenster is null, so the call can also serve just to load the
// settings.
bool HinweisEinstellungenAnwenden(QWidget* Fenster, bool Erzwingen)
{
    QVariant v;
    // Stored in seconds, kept in milliseconds: 6 becomes 6000. Without a stored value it is 4000.
    Programm().Anzeige.HinweisAnzeigeDauer = LayoutWertLesen(u"User_HinweistexteAnzeigeSekunden"_s, v, Tdatentyp::i)
                              ? VarAlsInteger(v) * 1000
                              : 4000;
    QVariant Aus;
    // Hints are off only if the setting is found and true; a missing entry means they are shown.
    const bool Zeigen = !(LayoutWertLesen(u"User_HinweistexteAusblenden"_s, Aus, Tdatentyp::b)
                          && WertIstWahr(Aus));
    // With hints off and no Erzwingen the controls are not visited, so their earlier switches and
    // texts stay. With Erzwingen they are visited with Zeigen false and thereby switched off,
    // although the answer is true.
    const bool Antwort = Zeigen || Erzwingen;
    if (!Antwort || !Fenster)
        return Antwort;
    for (QWidget* c : DirekteControls(Fenster))
        if (!c->isWindow())
            ControlDurchgehen(c, Zeigen);
    return Antwort;
}

void StandardHinweisSetzen(QWidget* w, bool Zeigen)
{
    if (!w)
        return;
    // The switch is set before any return below, so a control without a matching text still
    // follows the user's setting.
    HinweisAnzeigeSetzen(w, Zeigen);
    // Data grids get their text even when Zeigen is false; for all other controls the existing
    // text is left alone in that case.
    if (IstDatenGrid(w)) {
        w->setToolTip(u"Klicken Sie auf eine Zeile (oder wählen Sie mit den Pfeiltasten aus)\r\num den Datensatz auszuwählen,\r\nseine Daten anzuzeigen und sie bearbeiten zu können.\r\nWeitere Funktionen über die rechte Maustaste ansehen"_s);
        return;
    }
    if (!Zeigen)
        return;

    // A button leaves this block with a return whether or not a case matched, so an unmatched one
    // keeps the hint it had.
    if (IstButton(w)) {
        const QString c = Caption(w);
        if (TextGleich(c, u"suchen"_s))
            w->setToolTip(u"Text links im Feld "_s + Q(u"Schnellsuche"_s) + u" eingegeben: Suche startet sofort.\r\nAnsonsten: Button "_s
                          + Q(u"Suche"_s) + u" anklicken, Filter (oben im Eingabebereich) wählen den Button erneut anklicken.\r\nShift gedrückt: Auch nach erledigten (und gebuchten, inaktiven) suchen"_s);
        else if (TextGleich(c, u"abbrechen"_s) && !NameGleich(w, u"B_STB_abbrechen"_s))
            w->setToolTip(u"Aktuelle Änderungen verwerfen"_s);
        else if (TextGleich(c, u"neu"_s))
            w->setToolTip(u"Neuen Datensatz erstellen\r\nShift gedrückt: Kopie des aktuellen Datensatzes wird erzeugt"_s);
        else if (TextGleich(c, u"löschen"_s))
            w->setToolTip(u"Taste: Entf(Del)"_s);
        else if (TextGleich(c, u"ändern"_s)) {
            // Besides clearing the hint, this case disables the button, so code that enables it
            // has to run after the hints were applied.
            w->setToolTip(QString());
            w->setEnabled(false);
        } else if (NameEnthaelt(w, u"nullen"_s) || TextGleich(c, u"0"_s))
            w->setToolTip(u"Eingabefelder leeren"_s);
        else if (NameEnthaelt(w, u"_schrift"_s))
            w->setToolTip(u"Schriftart wählen"_s);
        else if (TextEnthaelt(u"Kontakt"_s, c))
            w->setToolTip(u"... in den "_s + Q(u"Kontakten"_s));
        else if (NameGleich(w, u"BzieldatumWeg"_s))
            w->setToolTip(u"Fertigstellungstermin entfernen"_s);
        return;
    }

    // The two buttons inside the edit are actions with hints of their own. The general texts are
    // set first, then the named fields replace the one on the right or set the hint of the edit
    // itself.
    if (auto* e = qobject_cast<ui::ButtonedEdit*>(w)) {
        e->leftButton()->setToolTip(u"Herkunfts-Datensatz"_s);
        e->rightButton()->setToolTip(u"Suche (nach Ihren Filtern)"_s);
        if (NameGleich(w, u"E_Material_ID"_s))
            e->rightButton()->setToolTip(u"Suche (nach Artikel-Suchtext). Ctrl gedrückt: Neuer Datensatz wird angelegt."_s);
        else if (NameGleich(w, u"E_ObjektID"_s))
            e->rightButton()->setToolTip(u"Suche nach Objekten des Kontakts. Voraussetzung für die Suche ist eine in diesem Fenster (bei den Kontaktdaten) eingetragene Kontakt-ID."_s);
        else if (NameEnthaelt(w, u"E_Zusatzeigenschaft"_s))
            w->setToolTip(u"Nach diesen Eigenschaften können Sie Ihre Artikel(gruppen) sinnvoll filtern."_s);
        else if (NameGleich(w, u"E_ObjektMarke"_s))
            w->setToolTip(G2(u"Die automatische Ergänzung zum ersten passenden Eintrag (der im letzten Jahr erstellten Aufträge)"_s,
                             u"/Auftragswesen/Aufträge"_s));
        return;
    }

    // From here on the kind reported by the control's adapter decides, not the Qt class.
    const TControlAdapter& Art = ControlAdapterVon(w);
    if (Art.Typ() == TControltyp::mm) {
        if (NameGleich(w, u"M_Info_Annahme"_s) || NameGleich(w, u"M_Info_Offiziell"_s)
            || NameGleich(w, u"M_Bemerkung_Gedruckt"_s))
            w->setToolTip(u"Zusätzliche Hinweise (werden ggfs. im Report gedruckt)"_s);
        else if (NameGleich(w, u"M_Info_Verlauf"_s) || NameGleich(w, u"M_Info_intern"_s)
                 || NameGleich(w, u"M_Bemerkung_Privat"_s))
            w->setToolTip(u"Interne Hinweise (werden nicht im Report gedruckt)"_s);
        // Added to whatever hint exists at this point; the trim removes the leading line break
        // when there was none. Read-only controls do not get the line.
        if (!Art.NurLesen(w))
            w->setToolTip(TextTrimmen(w->toolTip() + u"\r\n"_s + u"Zeilenvorschub durch Ctrl+Enter"_s));
        return;
    }

    if (Art.Typ() == TControltyp::e) {
        if (NameGleich(w, u"Eschnellsuche"_s))
            w->setToolTip(u"Bitte gewünschten Suchtext eingeben und Button "_s + Q(u"Suche"_s) + u" klicken"_s);
        else if (NameEnthaelt(w, u"kurzbezeichnung"_s) || NameEnthaelt(w, u"kurzname"_s))
            w->setToolTip(u"Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf.\r\nDeshalb ist hier ein kurzer Text sinnvoll, den Sie nicht "_s
                          + Q(u"lange lesen"_s) + u" sondern sofort "_s + Q(u"erkennen"_s) + u"."_s);
        else if (NameEnthaelt(w, u"E_Standard_"_s))
            w->setToolTip(u"Im Auswahlfeld (über diesem Feld) wählbar"_s);
        return;
    }

    // Exact names and parts of names are mixed, so the order of the cases counts when one is
    // added. The @@ in the text for CoB_MailM stays visible, since it does not pass through
    // MeldungFuellen.
    if (Art.Typ() == TControltyp::cob) {
        if (NameGleich(w, u"Cob_Zustand"_s) || NameGleich(w, u"CobZustand"_s))
            w->setToolTip(u"Zustand "_s + Q(u"Erledigt"_s) + u": Datensatz wird nur noch bei Suche mitgedrückter Shift-Taste gefunden.\r\nZustand "_s
                          + Q(u"Gebucht"_s) + u": Datensatz kann nicht mehr verändert werden und wird nur noch bei Suche mitgedrückter Shift-Taste gefunden."_s);
        else if (NameGleich(w, u"Cob_Prioritaet"_s))
            w->setToolTip(G1(u"Prioritäten"_s, u"/Verwaltung/Tagesgeschäft"_s));
        else if (NameGleich(w, u"Cob_Aufgabe"_s))
            w->setToolTip(u"Aufgabe, die unabhängig von sonstigen Arbeiten ausgeführt werden soll.\r\n"_s
                          + G1(u"Standard-Aufgaben"_s, u"/Auftragswesen/Aufträge"_s));
        else if (NameGleich(w, u"Cob_ObjektBauart1"_s) || NameGleich(w, u"Cob_ObjektBauart2"_s)
                 || NameGleich(w, u"Cob_ObjektBauart3"_s))
            w->setToolTip(G1(u"Bauarten"_s, u"/Auftragswesen/Objekte"_s));
        else if (NameEnthaelt(w, u"_Aufpreistext"_s))
            w->setToolTip(G1(u"Aufpreistexte"_s, u"/Allgemein"_s));
        else if (NameEnthaelt(w, u"_Einheit"_s))
            w->setToolTip(G1(u"Einheiten"_s, u"/Stammdaten/Artikel"_s));
        else if (NameGleich(w, u"CoB_Fahrer"_s) || NameGleich(w, u"CoBFahrer"_s))
            w->setToolTip(u"Für das Fahrzeug (notwendige Eigenschaften erforderlich? Editierbar im Fenster Fahrzeuge) geeignete Mitarbeiter.\r\n(Mitarbeiter im Fenster "_s
                          + Q(u"Mitarbeiter"_s) + u" editierbar)"_s);
        else if (NameEnthaelt(w, u"CoB_MailM"_s) && NameEnthaelt(w, u"Koerper"_s))
            w->setToolTip(u"Wählen Sie hier den Wert aus, der für den x-ten Ausdruck @@\r\n(Das x steht für die neben diesem Auswahlfeld stehende Zahl)\r\nim E-Mail-Text eingetragen werden soll."_s);
        else if (NameEnthaelt(w, u"CoB_"_s) && (NameEnthaelt(w, u"UST_Bez"_s) || NameEnthaelt(w, u"USTBez"_s)))
            w->setToolTip(F(u"Umsatzsteuer-Sätze"_s, u"Umsatzsteuer"_s));
        else if (NameEnthaelt(w, u"CoB_Fahrzeug"_s) || NameEnthaelt(w, u"CoBFahrzeug"_s))
            w->setToolTip(F(u"Fahrzeuge"_s, u"Fahrzeuge"_s));
        else if (NameEnthaelt(w, u"CoB_"_s) && NameEnthaelt(w, u"_FeldAktivNeu"_s))
            w->setToolTip(u"Beim Anlegen eines neuen Datensatzes erhält dieses Fensterelement zunächst den Fokus."_s);
        return;
    }

    // The last kind with standard texts; controls of other kinds end up with just the switch set
    // above.
    if (Art.Typ() == TControltyp::cb) {
        if (NameGleich(w, u"CBinaktiv"_s) || NameEnthaelt(w, u"_Inaktiv"_s))
            w->setToolTip(u"Häkchen gesetzt: Datensatz wird aktuell nicht mehr verwendet und bei der normalen (ohne gedrückte Shift-Taste) Suche nicht mehr angezeigt.\r\nSetzen Sie hier ein Häkchen, wenn Sie den Datensatz zwar aktuell nicht mehr brauchen, ihn aber, da er noch in anderen Datensätzen verwendet wird, nicht löschen können."_s);
    }
}

} // namespace korv
