/*
 * Assembles a data window's menu bar in one pass and hands its parts back. The head table's
 * actions are hung into the menus as they are; the other items are made here and connected with
 * the window as context, so the connections end with it. Their handlers run long after the build
 * has returned and therefore hold copies or guarded pointers. Placing the bar comes last and
 * depends on whether the window has a layout.
 */
#include "shell/datenfenster/Fenstermenue.h"

#include "database/business/Baumspeicher.h"
#include "database/settings/ProgrammInfo.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/schilder/Schilddruck.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The bar owns the menu it makes, so the returned pointer must not be deleted.
QMenu* Menue(QMenuBar* MM, const QString& Name, const QString& Text)
{
    QMenu* m = MM->addMenu(Text);
    m->setObjectName(Name);
    return m;
}

QAction* Eintrag(QMenu* Menue, const QString& Name, const QString& Text)
{
    QAction* a = Menue->addAction(Text);
    a->setObjectName(Name);
    return a;
}

} // namespace

TFenstermenue FenstermenueAufbauen(TDatenfensterForm* Form, TDatenfensterTabelle& Kopf,
                                   QAction* A_Neu, QAction* A_Aendern, QAction* A_Loeschen,
                                   QAction* A_Suchen, const TFenstermenueArt& Art)
{
    TFenstermenue m;
    m.MM = new QMenuBar(Form);
    m.MM->setObjectName(u"MM"_s);
    if (Art.MitDatei)
        m.Datei = Menue(m.MM, u"Datei1"_s, u"Datei"_s);
    m.Bearbeiten = Menue(m.MM, u"Bearbeiten1"_s, u"Bearbeiten"_s);
    // The menu shares these actions with the window, so a changed caption or enabled state shows
    // here too; a null action is left out.
    for (QAction* a : {A_Loeschen, A_Neu, A_Aendern})
        if (a)
            m.Bearbeiten->addAction(a);
    m.Suchen = Menue(m.MM, u"Suchen1"_s, u"Suchen"_s);
    if (A_Suchen)
        m.Suchen->addAction(A_Suchen);
    m.SQLausfuehren = Eintrag(m.Suchen, u"SQLausführen1"_s, u"SQL ausführen"_s);
    // Without this part the report menu and its three label items stay nullptr in the result.
    if (Art.MitReport) {
        m.Report = Menue(m.MM, u"Report1"_s, u"Report"_s);
        QMenu* schild = m.Report->addMenu(u"Schild/Etikett"_s);
        schild->setObjectName(u"SchildEtikett1"_s);
        m.MI_Vorschau_Schild = Eintrag(schild, u"MI_Vorschau_Schild"_s, u"Vorschau"_s);
        m.MI_Drucken_Schild = Eintrag(schild, u"MI_Drucken_Schild"_s, u"Drucken"_s);
        m.MI_DruckenMitWahl_Schild = Eintrag(schild, u"MI_DruckenMitWahl_Schild"_s,
                                             u"Drucken mit Wahl der Standard-Einstellungen"_s);
        // Every window prints the labels of its topic with the values of its current record.
        const QPointer<TDatenfensterForm> Fenster(Form);
        const QString Thema = Art.Thema;
        auto Schild = [Fenster, Thema](bool Drucken, bool MitWahl) {
            if (!Fenster)
                return;
            // An empty topic is looked up at each click, not once while the menu is built.
            const QString t = Thema.isEmpty() ? SchildThemaFuerFenster(Fenster) : Thema;
            SchildDruckenFuerFenster(Fenster, t, Fenster->Kern().FormRecArr, Drucken, MitWahl);
        };
        QObject::connect(m.MI_Vorschau_Schild, &QAction::triggered, Form, [Schild] { Schild(false, false); });
        QObject::connect(m.MI_Drucken_Schild, &QAction::triggered, Form, [Schild] { Schild(true, false); });
        QObject::connect(m.MI_DruckenMitWahl_Schild, &QAction::triggered, Form, [Schild] { Schild(true, true); });
    }
    m.Hilfe = Menue(m.MM, u"Hilfe1"_s, u"Hilfe"_s);
    m.Programmversion = Eintrag(m.Hilfe, u"Programmversion1"_s, u"Programmversion"_s);
    m.KorvantisHilfe = Eintrag(m.Hilfe, u"KorvantisHilfe1"_s, u"Korvantis Hilfe"_s);
    const int hilfe = Art.HilfeKontext;
    // Decided once, at build time: a help function set later does not enable the item.
    m.KorvantisHilfe->setEnabled(hilfe > 0 && HilfeKontextZeigen);

    // Takes the query the head table has now, so it must be set before the menu is built; if it is
    // deleted later, the click does nothing.
    QPointer<data::Dataset> liste = Kopf.FDQ;
    QObject::connect(m.SQLausfuehren, &QAction::triggered, Form, [liste] {
        if (liste)
            SQLAnweisungAusfuehren(*liste);
    });
    QObject::connect(m.Programmversion, &QAction::triggered, Form,
                     [] { ui::DialogService::information(ProgrammInfoText()); });
    QObject::connect(m.KorvantisHilfe, &QAction::triggered, Form, [hilfe] {
        if (hilfe > 0 && HilfeKontextZeigen)
            HilfeKontextZeigen(hilfe);
    });

    if (QLayout* l = Form->layout()) {
        l->setMenuBar(m.MM);
    } else {
        // A window placed by hand: its controls move down below the menu bar, and the window
        // grows by its height, so that the bar covers none of them.
        const int Hoehe = m.MM->sizeHint().height();
        // Moves direct children only, since nested controls travel with their parents. With a bar
        // 22 high, a control at y 10 goes to 32 and a window 400 high grows to 422. Controls made
        // afterwards are not shifted.
        for (QObject* o : Form->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w != m.MM && !w->isWindow())
                w->move(w->x(), w->y() + Hoehe);
        Form->resize(Form->width(), Form->height() + Hoehe);
        m.MM->setGeometry(0, 0, Form->width(), Hoehe);
    }
    return m;
}

} // namespace korv
