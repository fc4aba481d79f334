/*
 * Turns a key press in a data window into one action on that window. The Qt key becomes a TTaste,
 * TastenLageLesen collects focus, grid and list facts into a plain TTastenLage, and TastenPlan
 * decides from those values. TasteVorFensterkuerzeln only asks whether that plan consumes the key,
 * while FormShortCutAuswerten reads the window anew and carries the plan out, so both must pass
 * the same inputs to agree. Where the plan leaves the choice of list open, ALzuTaste asks the
 * window's lists one after another. Nothing is remembered between calls: an answer holds only for
 * the focus and list states at that moment.
 */
#include "shell/datenfenster/Tastatur.h"

#include "core/Benutzer.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "controls/binding/Feldlaengen.h"
#include "database/datenfenster/Datenfenster.h"
#include "database/datenfenster/Tastenregeln.h"
#include "platform/os/PrivateFile.h"
#include "platform/report/PdfArchive.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "shell/EntwicklerInfo.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A key missing from this table becomes Sonstige, and both entry points then return before they
// read the window. A new shared key therefore has to be added here before any rule can see it. The
// main Enter key and the one on the keypad count as the same key.
TTaste TasteVon(int Taste)
{
    switch (Taste) {
    case Qt::Key_F2:
        return TTaste::F2;
    case Qt::Key_H:
        return TTaste::H;
    case Qt::Key_N:
        return TTaste::N;
    case Qt::Key_I:
        return TTaste::I;
    case Qt::Key_F11:
        return TTaste::F11;
    case Qt::Key_F12:
        return TTaste::F12;
    case Qt::Key_PageUp:
        return TTaste::BildAuf;
    case Qt::Key_PageDown:
        return TTaste::BildAb;
    case Qt::Key_Up:
        return TTaste::Hoch;
    case Qt::Key_Down:
        return TTaste::Runter;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TTaste::Enter;
    case Qt::Key_Escape:
        return TTaste::Esc;
    case Qt::Key_Delete:
        return TTaste::Entf;
    default:
        return TTaste::Sonstige;
    }
}

// QTableWidget derives from QTableView, so the first cast alone would accept it too. A focused
// item table gives nullptr here and counts as no grid; a page key planned as scrolling then moves
// the main grid instead.
QTableView* AlsGrid(QWidget* w)
{
    auto* g = qobject_cast<QTableView*>(w);
    return g && !qobject_cast<QTableWidget*>(w) ? g : nullptr;
}

// A quick-search edit of one of the window's tables.
bool IstSchnellsuchfeld(QWidget* Form, const QWidget* w)
{
    // Without this check a missing focus would equal the null result of a list that has no
    // quick-search edit.
    if (!w)
        return false;
    for (ui::ActionList* al : ActionListsDesFensters(Form))
        if (SchnellsuchEditZuAL(Form, al) == w)
            return true;
    return false;
}

// Compares with the focus the window remembers for itself, which Qt keeps even while another
// window is active. A null widget never counts as focused, so callers may pass a lookup result
// unchecked.
bool IstFokussiert(const QWidget* Form, const QWidget* w)
{
    return w && Form && Form->focusWidget() == w;
}

// The list's last action of the role shows "Speichern".
bool LetzteActionZeigtSpeichern(const ui::ActionList* AL, TAktionsRolle Rolle)
{
    return ActionZeigtSpeichern(ActionMitRolle(AL, Rolle));
}

// Gathers what ListePasstZurTaste needs to know about one list. AL must not be null; the list's
// grid and quick-search edit may be missing.
TListenLage ListenLage(QWidget* Form, ui::ActionList* AL)
{
    TListenLage L;
    QTableView* grid = DBGzuKomponente(Form, AL, false);
    L.GridFokussiert = IstFokussiert(Form, grid);
    L.GridHatZeilen = GridHatZeilen(grid);
    QLineEdit* suchfeld = SchnellsuchEditZuAL(Form, AL);
    L.HatSchnellsuche = suchfeld != nullptr;
    // The order of the two tests matters: IstFokussiert is false for a missing edit, so the text
    // is read only when the edit exists. Text that is empty after trimming counts as no text.
    L.SchnellsucheMitText = IstFokussiert(Form, suchfeld) && !TextTrimmen(suchfeld->text()).isEmpty();
    for (const QAction* a : AL->actions()) {
        const std::optional<TAktionsRolle> rolle = AktionsRolle(a);
        if (!rolle)
            continue;
        // A search action counts even while it is disabled, whereas AktiveRollen below takes
        // enabled actions only. Actions without a role have been skipped before this.
        if (*rolle == TAktionsRolle::Suchen)
            L.HatSuchAction = true;
        if (a->isEnabled())
            L.AktiveRollen << *rolle;
    }
    L.SuchmodusAktiv = SuchmodusAktiv(AL);
    L.NeuZeigtSpeichern = LetzteActionZeigtSpeichern(AL, TAktionsRolle::Neu);
    L.AendernZeigtSpeichern = LetzteActionZeigtSpeichern(AL, TAktionsRolle::Aendern);
    return L;
}

void Blaettern(QWidget* Form, QTableView* FokusGrid, bool Hoch)
{
    // The main grid stands in only when no grid has the focus. A focused grid that is disabled
    // ends the call and does not pass the key on to the main grid.
    QTableView* grid = FokusGrid ? FokusGrid : HauptGrid(Form);
    if (!grid || !grid->isEnabled())
        return;
    // Like a scroll bar's page step: the view moves, the current row stays.
    grid->verticalScrollBar()->triggerAction(Hoch ? QAbstractSlider::SliderPageStepSub
                                                  : QAbstractSlider::SliderPageStepAdd);
}

// The page control the user works in: the innermost one around the focus, else the window's
// first visible one. Its next (or previous) tab that can be chosen is shown, round the end.
void RegisterWechseln(QWidget* Form, QWidget* Fokus, bool Vor)
{
    QTabWidget* Seiten = nullptr;
    for (QWidget* w = Fokus; w && w != Form && !Seiten; w = w->parentWidget())
        Seiten = qobject_cast<QTabWidget*>(w);
    if (!Seiten)
        for (QTabWidget* t : Form->findChildren<QTabWidget*>())
            if (t->isVisible()) {
                Seiten = t;
                break;
            }
    if (!Seiten || Seiten->count() < 2)
        return;
    const int n = Seiten->count();
    for (int Schritt = 1; Schritt < n; ++Schritt) {
        // Going back adds n - Schritt instead of subtracting, so the sum cannot turn negative
        // before the modulo. With 4 tabs on tab 0, one step back gives (0 + 3) % 4 = 3, and one
        // step forward from tab 3 gives (3 + 1) % 4 = 0. Schritt stays below n, so the current tab
        // is not tried again, and without another usable tab the page stays.
        const int i = (Seiten->currentIndex() + (Vor ? Schritt : n - Schritt)) % n;
        if (Seiten->isTabEnabled(i) && Seiten->isTabVisible(i)) {
            Seiten->setCurrentIndex(i);
            return;
        }
    }
}

void Zeilenumbruch(QWidget* Memo)
{
    // textCursor() returns a copy, but inserting through it still edits the memo's own document. A
    // read-only memo is left unchanged.
    if (auto* m = qobject_cast<QPlainTextEdit*>(Memo); m && !m->isReadOnly())
        m->textCursor().insertBlock();
    else if (auto* t = qobject_cast<QTextEdit*>(Memo); t && !t->isReadOnly())
        t->textCursor().insertBlock();
}

// Runs after a list action, which may have hidden or locked the grid. In that case the focus stays
// where the action left it.
void GridDerListeFokussieren(QWidget* Form, ui::ActionList* AL)
{
    QTableView* grid = DBGzuKomponente(Form, AL, false);
    if (grid && grid->isVisible() && grid->isEnabled() && grid->focusPolicy() != Qt::NoFocus)
        grid->setFocus();
}

} // namespace

// Tries the most specific answer first: focused grid, focused control, single list, then the first
// grid on the shown page. A focused grid settles the matter even when it has no list, so the
// result can be nullptr although later rules would have found one.
ui::ActionList* FokussierteAL(QWidget* Form, const TDatContRecArray& RecArr)
{
    if (!Form)
        return nullptr;
    QWidget* aktiv = Form->focusWidget();
    if (QTableView* grid = AlsGrid(aktiv))
        return ALzuDBG(Form, grid);
    if (aktiv && !aktiv->objectName().isEmpty()) {
        // Only the first record naming the focused control is used. If its table has no action
        // list, the search goes on with the rules for the whole window below.
        for (const TDatControlRec& rec : RecArr)
            if (TextGleich(rec.EditCtrl, aktiv->objectName())) {
                if (ui::ActionList* al = ALzuTabelle(Form, rec.Tabelle))
                    return al;
                break;
            }
    }
    const QList<ui::ActionList*> listen = ActionListsDesFensters(Form);
    if (listen.isEmpty())
        return nullptr;
    if (listen.size() == 1)
        return listen.first();
    const QList<QTabWidget*> seiten = Form->findChildren<QTabWidget*>();
    if (seiten.isEmpty() || !seiten.first()->currentWidget())
        return nullptr;
    // The shown page is preferred, and the whole window is searched only if that page holds no
    // grid. Only a list found this way is logged; the returns above leave no log line.
    QList<QTableView*> grids = GridsDesFensters(seiten.first()->currentWidget());
    if (grids.isEmpty())
        grids = GridsDesFensters(Form);
    if (grids.isEmpty())
        return nullptr;
    ui::ActionList* al = ALzuDBG(Form, grids.first());
    if (al)
        LogZeileSchreiben(u"Shortcut-AL: "_s + al->objectName(), true, 1);
    return al;
}

ui::ActionList* ALzuTaste(QWidget* Form, int Taste, std::optional<TAktionsRolle>& Rolle)
{
    // Clears what the caller may still hold from an earlier key, so that an old role cannot be
    // taken for this one. The first list whose situation fits the key wins, so the order of
    // ActionListsDesFensters decides between several that fit.
    Rolle.reset();
    const TTaste t = TasteVon(Taste);
    for (ui::ActionList* al : ActionListsDesFensters(Form))
        if (ListePasstZurTaste(t, ListenLage(Form, al), Rolle))
            return al;
    return nullptr;
}

bool HilfeTasteAuswerten(QKeyEvent* Event, int HilfeKontext)
{
    if (HilfeKontext <= 0 || Event->key() != Qt::Key_F1 || Event->modifiers() != Qt::NoModifier)
        return false;
    // The key counts as taken even when no help handler is set, so F1 in a window with a help
    // context does not travel on to other receivers.
    if (HilfeKontextZeigen)
        HilfeKontextZeigen(HilfeKontext);
    Event->accept();
    return true;
}

namespace {

// The situation the key meets in the window; for Del also the list of the focused part.
TTastenLage TastenLageLesen(QWidget* Form, TTaste Taste, Qt::KeyboardModifiers Modifikatoren,
                            const TDatContRecArray& RecArr, TActionQuelle AQ, ui::ActionList** Fokussiert)
{
    TTastenLage L;
    L.Taste = Taste;
    L.Strg = Modifikatoren.testFlag(Qt::ControlModifier);
    L.Entwicklungsumgebung = EntwicklungsumgebungAktiv();
    L.AQ = AQ;
    QWidget* aktiv = Form->focusWidget();
    QTableView* grid = AlsGrid(aktiv);
    L.FokusVorhanden = aktiv != nullptr;
    L.FokusGrid = grid != nullptr;
    L.FokusGridHatZeilen = GridHatZeilen(grid);
    L.FokusMemo = qobject_cast<QPlainTextEdit*>(aktiv) || qobject_cast<QTextEdit*>(aktiv);
    L.FokusSchnellsuche = IstSchnellsuchfeld(Form, aktiv);
    L.FokusButtonedEdit = qobject_cast<ui::ButtonedEdit*>(aktiv) != nullptr;
    L.MarkierterText = MarkierterTextVorhanden(Form);
    L.GridGesperrt = GridGesperrt(Form);
    L.SuchlisteVorhanden = ALmitSuchAction(Form) != nullptr;
    // The focused list is looked up only when Del can concern a list at all, not while text is
    // marked or the grid is locked. Otherwise the out parameter stays untouched, so a caller that
    // passes one must set it to nullptr first.
    if (L.Taste == TTaste::Entf && !L.MarkierterText && !L.GridGesperrt) {
        ui::ActionList* fokussiert = FokussierteAL(Form, RecArr);
        L.FokussierteListeVorhanden = fokussiert != nullptr;
        if (Fokussiert)
            *Fokussiert = fokussiert;
    }
    return L;
}

} // namespace

bool TasteVorFensterkuerzeln(QWidget* Form, int Taste, Qt::KeyboardModifiers Modifikatoren,
                             const TDatContRecArray& RecArr, TActionQuelle AQ)
{
    const TTaste t = TasteVon(Taste);
    if (!Form || t == TTaste::Sonstige)
        return false;
    // Only the decision is read and nothing is run. The nullptr says that the focused list itself
    // is not wanted.
    return TastenPlan(TastenLageLesen(Form, t, Modifikatoren, RecArr, AQ, nullptr)).Verbraucht;
}

void FormShortCutAuswerten(QWidget* Form, int Taste, Qt::KeyboardModifiers Modifikatoren,
                           bool& Handled, TDatContRecArray& RecArr, TActionQuelle AQ)
{
    const TTaste t = TasteVon(Taste);
    if (!Form || t == TTaste::Sonstige)
        return;
    QPointer<QWidget> fenster(Form);
    // The focused widget is read before clearFocus() below can change it, and the actions go on
    // using this saved pointer and its grid.
    QWidget* aktiv = Form->focusWidget();
    QTableView* grid = AlsGrid(aktiv);
    ui::ActionList* fokussiert = nullptr;
    const TTastenPlan P = TastenPlan(TastenLageLesen(Form, t, Modifikatoren, RecArr, AQ, &fokussiert));
    // Handled is only ever raised. A key the plan does not consume keeps the value the caller
    // passed in.
    if (P.Verbraucht)
        Handled = true;
    if (P.FokusAbgeben && aktiv)
        aktiv->clearFocus(); // the edit's value is taken over as it loses the focus
    switch (P.Aktion) {
    case TTastenAktion::Keine:
        break;
    case TTastenAktion::FeldlaengenVergleichen:
        FeldlaengenVergleichen(Form, RecArr);
        break;
    case TTastenAktion::EntwicklerInfo:
        TF_info::Fensterzeigen(QString(), QString(), 800, 1000, Form);
        break;
    case TTastenAktion::NeuInFokussierterListe:
        ActionAusfuehren(FokussierteAL(Form, RecArr), AQ_Neu);
        break;
    case TTastenAktion::Bild:
        FormBildSpeichern(Form);
        break;
    case TTastenAktion::Zeilenumbruch:
        Zeilenumbruch(aktiv);
        break;
    case TTastenAktion::SeiteHoch:
    case TTastenAktion::SeiteRunter:
        Blaettern(Form, grid, P.Aktion == TTastenAktion::SeiteHoch);
        break;
    case TTastenAktion::RegisterZurueck:
    case TTastenAktion::RegisterVor:
        RegisterWechseln(Form, aktiv, P.Aktion == TTastenAktion::RegisterVor);
        break;
    case TTastenAktion::AendernImGrid:
        ActionAusfuehren(ALzuDBG(Form, grid), AQ_Aendern);
        break;
    case TTastenAktion::Suchen:
        ActionAusfuehren(ALmitSuchAction(Form), AQ_Suchen);
        break;
    case TTastenAktion::LoeschenInFokussierterListe:
        // Uses the list found while the situation was read, so the deletion hits the same list the
        // plan was made for, even if the focus has been given up since.
        ActionAusfuehren(fokussiert, AQ_Loeschen);
        break;
    // Here the plan has not named a list. If none fits, Handled stays as it was, so the focused
    // control can still receive a key that the plan did not consume itself.
    case TTastenAktion::ListeZurTaste: {
        std::optional<TAktionsRolle> rolle;
        ui::ActionList* al = ALzuTaste(Form, Taste, rolle);
        if (!al)
            break;
        Handled = true;
        QPointer<ui::ActionList> liste(al);
        ActionAusfuehren(al, ZustandZuRolle(rolle));
        // The action may have closed the window.
        if (fenster && liste)
            GridDerListeFokussieren(fenster, liste);
        break;
    }
    }
}

QString FormBildOrdner()
{
    return SpezialOrdnerHolen(SO_AnwendungsDaten) + u"/Korvantis/FormImages"_s;
}

// The file name is built from the caption alone, so two pictures under the same caption share one
// path. The clipboard is filled before the folder is checked, which is why it holds the picture
// even when an empty path is returned.
QString FormBildSpeichern(QWidget* Form)
{
    if (!Form)
        return {};
    const QPixmap bild = Form->grab();
    if (bild.isNull())
        return {};
    QGuiApplication::clipboard()->setPixmap(bild);
    QString ordner = FormBildOrdner();
    if (!OrdnerPruefenUndAnlegen(ordner, QString(), false)) {
        LogZeileSchreiben(u"Fensterbild: Ordner nicht anlegbar: "_s + ordner, true, 1);
        return {};
    }
    // The caption is data: cleaned, it names one file inside the folder and nothing beyond it.
    const QString datei = ordner + u'/' + report::DateinameBereinigen(u"Form_"_s + Form->windowTitle())
                          + u".png"_s;
    // The picture shows business data: readable by its owner only.
    QBuffer png;
    // The PNG is encoded in memory first, so a failed encoding never reaches the file. In that
    // case fehler is still empty and the log line shows only the path.
    png.open(QIODevice::WriteOnly);
    QString fehler;
    if (!bild.save(&png, "PNG") || !os::writePrivateFile(datei, png.data(), &fehler)) {
        LogZeileSchreiben(u"Fensterbild nicht gespeichert: "_s + datei + u" "_s + fehler, true, 1);
        return {};
    }
    return datei;
}

} // namespace korv
