// Window, grid and tool-bar layouts among the user settings.
#include "controls/fenster/Layouts.h"

#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/ShellDienste.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "controls/fenster/Hinweise.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "platform/print/ReportPreview.h"

#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace korv {

using namespace Qt::StringLiterals;

namespace {

// Saves the layouts of windows, data grids, string grids and tool bars as settings per user and
// restores them. Each Write function turns the live widget into numbers or a ";"-separated text,
// and the Read function of the same name takes it apart again, so the two must agree on key prefix
// and format. Values pass through LayoutWertLesen and LayoutWertSchreiben, which hooks in
// LayoutUserConfig can redirect; only the writing of windows works on the table rows itself, with
// one query for all its entries. For data grids the sort order is stored too, under the name of
// the dataset rather than of the grid.
QString Benutzer()
{
    return EinstellungsBenutzer();
}

QString Computer()
{
    return EinstellungsComputer();
}

// A missing entry, a failed reading and a null value all come back as empty text, which the
// callers take as "nothing stored".
QString Text(const QString& Key)
{
    QVariant v;
    if (!LayoutWertLesen(Key, v, Tdatentyp::s) || v.isNull())
        return {};
    return v.toString();
}

// The dataset shown by a grid, through a proxy model when there is one.
data::DatasetModel* DatenModell(QTableView* Grid)
{
    // Proxies can be stacked, so the loop goes down to the innermost model. A grid without a
    // model, or with one of another kind, gives null.
    QAbstractItemModel* m = Grid->model();
    while (auto* p = qobject_cast<QAbstractProxyModel*>(m))
        m = p->sourceModel();
    return qobject_cast<data::DatasetModel*>(m);
}

// Without a model or field the name is empty; the writer then stores an entry such as "=80;".
QString SpaltenFeld(data::DatasetModel* Modell, int Spalte)
{
    if (!Modell)
        return {};
    data::Field* f = Modell->fieldAt(Spalte);
    return f ? f->fieldName() : QString();
}

// An action without the property reads as 0, the value that a separator not yet numbered has.
int Tag(const QAction* a)
{
    return a->property("tag").toInt();
}

// The "Name=Wert" entries of a stored "Name=Wert;Name=Wert;" text in order; text after the last
// ";" and entries without "=" do not count.
QList<std::pair<QString, QString>> EintraegeLayouts(QString Rest)
{
    // "A=80;B;C=5=6;D=9" gives (A, 80) and (C, 5=6): B has no "=", D has no closing ";", and only
    // the first "=" divides. Each pass cuts off one entry with its ";", so the loop ends.
    QList<std::pair<QString, QString>> Liste;
    while (Rest.contains(u';')) {
        const qsizetype Ende = Rest.indexOf(u';');
        const QString Eintrag = Rest.left(Ende);
        Rest = Rest.mid(Ende + 1);
        const qsizetype Gleich = Eintrag.indexOf(u'=');
        if (Gleich >= 0)
            Liste.append({Eintrag.left(Gleich), Eintrag.mid(Gleich + 1)});
    }
    return Liste;
}

} // namespace

bool LayoutWertLesen(const QString& Key, QVariant& Wert, Tdatentyp Typ)
{
    // The reading and the writing hook are tested separately. Setting just one of them sends reads
    // and writes to different places.
    return LayoutUserConfig.Lesen ? LayoutUserConfig.Lesen(Key, Wert, Typ) : SQL_Lesen_UserConfig(Key, Wert, Typ);
}

bool LayoutWertSchreiben(const QString& Key, const QVariant& Wert, Tdatentyp Typ)
{
    return LayoutUserConfig.Schreiben ? LayoutUserConfig.Schreiben(Key, Wert, Typ)
                                      : SQL_update_UserConfig(Key, Wert, Typ);
}

QString LayoutTextKuerzen(const QString& Wert)
{
    // 800 characters still pass whole, 801 are cut to 799. The cut can fall inside an entry;
    // EintraegeLayouts drops such a remainder because its ";" is missing.
    return Wert.size() > 800 ? Wert.left(799) : Wert;
}

// ---------------------------------------------------------------------------------------------
// Windows

void WriteUserConfig(QWidget* Form, const QString& KeyS, const QString& WertS, const QString& KeyI,
                     int WertI, const QString& FormName)
{
    // Logged before the null test, hence the guard around the object name.
    LogZeileSchreiben(u"WriteUserConfig 1 Form: "_s + (Form ? Form->objectName() : QString()) + u"  KeyS: "_s + KeyS
                          + u"  WertS: "_s + WertS + u" KeyI: "_s + KeyI + u"  WertI: "_s + QString::number(WertI)
                          + u"  FormName: "_s + FormName,
                      true, 1);
    if (!Form)
        return;
    // FormName takes the place of the object name as key prefix; ReadUserConfig needs the same one
    // to find the values again.
    const QString W = TextNichtLeer(FormName) ? FormName : Form->objectName();
    const QString User = Benutzer();
    const QString Comp = Computer();
    UserConfigLesungVergessen();

    std::unique_ptr<data::Dataset> q;
    // If the existing rows can't be loaded nothing is saved, since it would be unknown which keys
    // to change and which to add.
    try {
        q = SQLNeueAbfrage();
        TSQL_Select s;
        for (const char* f : {"CU_Key", "CU_User", "CU_Computer", "CU_Wert_I", "CU_Wert_S", "CU_LastChange_DT"})
            s.AddFeld(QString::fromLatin1(f));
        s.AddWhere(u"CU_Key"_s, W, u"LIKE"_s);
        s.AddWhere(u"CU_User"_s, User, u"="_s);
        s.AddWhere(u"CU_Computer"_s, Comp, u"="_s);
        const QString Sql = s.SQLausgeben(q.get());
        LogZeileSchreiben(u"WriteUserConfig 2  Es wurde versucht, bestehende Einträge zu finden mit: \r\n"_s + Sql,
                          false, 1);
        q->open();
        // Eintragen searches up to recordCount, so all rows have to be loaded first. Otherwise an
        // existing key could be missed and added a second time.
        q->fetchAll();
    } catch (const std::exception&) {
        return;
    }

    // Changes the row of the key or appends a new one with user, computer and key filled in. All
    // entries share the query q, so each call must leave it out of edit mode.
    auto Eintragen = [&](const QString& Key, const QString& WertText, int WertZahl) {
        LogZeileSchreiben(u"Eintragen: |"_s + User + u"|"_s + Comp + u"|"_s + Key + u"|"_s + WertText + u"|"_s
                              + QString::number(WertZahl) + u"|"_s,
                          false, 1);
        try {
            bool Gefunden = false;
            // Rows count from 1. The loop stops while the row found is the current one, and that
            // is the row edit() then changes.
            for (int r = 1; r <= q->recordCount() && !Gefunden; ++r) {
                q->moveTo(r);
                Gefunden = q->fieldByName(u"CU_Key"_s)->asString() == Key;
            }
            if (Gefunden) {
                q->edit();
            } else {
                q->append();
                q->fieldByName(u"CU_User"_s)->setValue(User);
                q->fieldByName(u"CU_Computer"_s)->setValue(Comp);
                q->fieldByName(u"CU_Key"_s)->setValue(Key);
            }
            // The text decides the column: an empty one writes the number, any other the string.
            // The other column is not touched, so an empty WertS ends up as the number 0 given
            // with KeyS below.
            if (TextGleich(WertText, QString()))
                q->fieldByName(u"CU_Wert_I"_s)->setValue(WertZahl);
            else
                q->fieldByName(u"CU_Wert_S"_s)->setValue(WertText);
            q->fieldByName(u"CU_LastChange_DT"_s)->setValue(SQLJetzt());
            q->post();
            LogZeileSchreiben(u"Eintragen 2  wert:"_s + QString::number(WertZahl) + u"   wertS: "_s + WertText
                                  + u"   -1  -1"_s,
                              false, 1);
        } catch (const std::exception& e) {
            // Takes back the half-finished row so that the next entry can start; a failure costs
            // this one value and the rest are still tried.
            q->cancel();
            LogFehlerSchreiben(u"WriteUserConfig "_s + Key + u": "_s + QString::fromUtf8(e.what()), true);
        }
    };

    // The normal geometry: a maximised window comes back at its size before maximising.
    const QRect g = Form->isMaximized() || Form->isMinimized() ? Form->normalGeometry() : Form->geometry();
    // normalGeometry can be invalid, for instance if the window has not been shown yet; then the
    // current geometry is stored.
    const QRect r = g.isValid() ? g : Form->geometry();
    Eintragen(W + u"_top"_s, {}, r.y());
    Eintragen(W + u"_left"_s, {}, r.x());
    Eintragen(W + u"_height"_s, {}, r.height());
    Eintragen(W + u"_width"_s, {}, r.width());
    // 1 is minimised, 2 maximised, 0 normal; ReadUserConfig decodes the same numbers.
    Eintragen(W + u"_windowstate"_s, {}, Form->isMinimized() ? 1 : (Form->isMaximized() ? 2 : 0));
    if (TextNichtLeer(KeyS))
        Eintragen(W + KeyS, WertS, 0);
    if (TextNichtLeer(KeyI))
        Eintragen(W + KeyI, {}, WertI);
    // The zoom is kept as a whole percentage: 1.25 is stored as 125 and divided by 100 when read.
    if (auto* v = qobject_cast<report::ReportPreview*>(Form))
        Eintragen(W + u"_zoom"_s, {}, static_cast<int>(std::lround(v->zoom() * 100)));

    Shell().FortschrittEinSchritt();
    LogZeileSchreiben(u"Ende WriteUserConfig Form:"_s + Form->objectName(), true, 1);
    // Pending events run inside this call, so other code may act before it returns; Form is not
    // used after it.
    QApplication::processEvents();
}

// The answer is that of the hint settings, not whether a layout was found: true when hints are
// shown, false when they are off or Form is null.
bool ReadUserConfig(QWidget* Form, const QString& FormName)
{
    LogZeileSchreiben(u"Start ReadUserConfig "_s + (Form ? Form->objectName() : QString()), true, 2);
    if (!Form)
        return false;
    const QString W = TextNichtLeer(FormName) ? FormName : Form->objectName();
    // Without a stored value Wert stays as it is and the answer is false, so the window keeps its
    // present value for that part.
    auto Zahl = [&](const QString& Key, int& Wert) {
        QVariant v;
        if (!LayoutWertLesen(W + Key, v, Tdatentyp::i))
            return false;
        Wert = VarAlsInteger(v);
        return true;
    };
    QScreen* Bildschirm = QGuiApplication::primaryScreen();
    // The fallback size is used when no screen is reported.
    const QRect Arbeit = Bildschirm ? Bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect g = Form->geometry();
    int v = 0;
    // At least 20 pixels stay on the work area: with a height of 1040 a stored 1500 becomes 1020,
    // and a negative value becomes 0.
    if (Zahl(u"_top"_s, v))
        g.moveTop(std::clamp(v, 0, std::max(0, Arbeit.height() - 20)));
    // With two or more screens the stored value is taken as it is, because a window on a second
    // screen may lie beyond the primary width or at a negative position.
    if (Zahl(u"_left"_s, v))
        g.moveLeft(QGuiApplication::screens().size() >= 2 ? v : std::clamp(v, 0, std::max(0, Arbeit.width() - 20)));
    if (Zahl(u"_height"_s, v))
        g.setHeight(v);
    if (Zahl(u"_width"_s, v))
        g.setWidth(v);
    // The geometry goes in before the window state, so that a maximised window has this size to
    // return to.
    Form->setGeometry(g);
    if (auto* p = qobject_cast<report::ReportPreview*>(Form); p && Zahl(u"_zoom"_s, v))
        p->setZoom(v / 100.0);
    if (Zahl(u"_windowstate"_s, v))
        Form->setWindowState(v == 1 ? Qt::WindowMinimized : (v == 2 ? Qt::WindowMaximized : Qt::WindowNoState));
    // A place stored on a larger screen, or on one no longer attached, comes back into view.
    if (Form->isWindow())
        FensterImArbeitsbereichHalten(Form);

    // Belongs to every reading of a window: this is where its controls get their standard hints
    // and display switches.
    const bool Antwort = HinweisEinstellungenAnwenden(Form, false);
    if (auto* Seiten = Form->findChild<QTabWidget*>(); Seiten && Seiten->count() > 0)
        Seiten->setCurrentIndex(0);
    return Antwort;
}

// ---------------------------------------------------------------------------------------------
// Data grids

void WriteUserConfig_DBGrid(QTableView* Grid, const QString& SuchName)
{
    const QString Name = Grid ? Grid->objectName() : QString();
    LogZeileSchreiben(u"Start WriteUserConfig 0 "_s + Name, true, 1);
    LogZeileSchreiben(u"Start WriteUserConfig 1 "_s + Name, true, 1);
    if (!Grid)
        return;
    // A grid used for searching is stored under SuchName, so several grids can share one layout,
    // or one grid can have several.
    const QString Key = TextNichtLeer(SuchName) ? u"G_Suche_"_s + SuchName : u"G_"_s + Name;
    data::DatasetModel* Modell = DatenModell(Grid);
    QHeaderView* Kopf = Grid->horizontalHeader();
    QString Wert;
    // Runs over the visible positions from left to right, so the order of the entries is the order
    // the user sees. The reader relies on that.
    for (int Pos = 0; Pos < Kopf->count(); ++Pos) {
        const int Spalte = Kopf->logicalIndex(Pos);
        // -1 marks a hidden column; its real width is not stored.
        const int Breite = Kopf->isSectionHidden(Spalte) ? -1 : Kopf->sectionSize(Spalte);
        Wert += SpaltenFeld(Modell, Spalte) + u"="_s + QString::number(Breite) + u";"_s;
    }
    Wert = LayoutTextKuerzen(Wert);
    if (!Wert.isEmpty())
        LayoutWertSchreiben(Key, Wert, Tdatentyp::s);

    if (data::Dataset* Q = Modell ? Modell->dataset() : nullptr) {
        const QString QName = Q->objectName();
        // Whether a standard order exists: a deleted one must not come back from the stored
        // fields at the next reading.
        const data::DatasetIndex* Std = Q->findIndex(u"Standard"_s);
        // Written as false too when there is no standard order. The sort fields below are then
        // left as stored, and this flag alone stops the reader from building the order again.
        LayoutWertSchreiben(u"SortStandard_"_s + QName, Std != nullptr, Tdatentyp::b);
        if (Std) {
            LayoutWertSchreiben(u"Sort_"_s + QName, Std->fields, Tdatentyp::s);
            LayoutWertSchreiben(u"Sort_Desc_"_s + QName, Std->descFields, Tdatentyp::s);
            if (!Std->fields.isEmpty() || !Std->descFields.isEmpty())
                LogZeileSchreiben(u"Sortierung eintragen "_s + QName + u"  Felder: "_s + Std->fields
                                      + u"  Absteigend: "_s + Std->descFields,
                                  false, 1);
        }
    }
    LogZeileSchreiben(u"Ende  WriteUserConfig "_s + Name, true, 1);
}

void ReadUserConfig_DBGrid(QTableView* Grid, const QString& SuchName)
{
    if (!Grid)
        return;
    // The hook is optional; it runs before anything is restored, even for grids without a dataset.
    if (DBGridZeilenwechselEinhaengen)
        DBGridZeilenwechselEinhaengen(Grid);
    LogZeileSchreiben(u"ReadUserConfig DBGrid 1 DBG: "_s + Grid->objectName(), false, 1);
    data::DatasetModel* Modell = DatenModell(Grid);
    QHeaderView* Kopf = Grid->horizontalHeader();

    // Columns: "Feld=Breite;" in the stored order; text after the last ";" does not count.
    const QString Spalten = Text(TextNichtLeer(SuchName) ? u"G_Suche_"_s + SuchName : u"G_"_s + Grid->objectName());
    int Pos = 0;
    QList<int> Gespeichert;
    for (const auto& [Feld, Wert] : EintraegeLayouts(Spalten)) {
        bool Ok = false;
        const int Breite = TextTrimmen(Wert).toInt(&Ok);
        // The position is counted before the width is checked, so an unreadable entry still takes
        // up its place and the ones after it keep theirs.
        const int p = Pos++;
        if (!Ok)
            continue;
        for (int Spalte = 0; Spalte < Kopf->count(); ++Spalte) {
            // Columns are matched by field name, so a field that no longer exists is passed over
            // and its entry has no effect.
            if (SpaltenFeld(Modell, Spalte) != Feld)
                continue;
            Gespeichert << Spalte;
            // For a column that was hidden when saved only the position applies; its present width
            // stays.
            if (Breite != -1)
                Kopf->resizeSection(Spalte, Breite);
            // Targets rise from left to right, so a move does not disturb columns already placed:
            // "B=50;A=80;" on columns A, B moves B to 0 and finds A at 1. The limit covers grids
            // that now have fewer columns than entries.
            Kopf->moveSection(Kopf->visualIndex(Spalte), std::min(p, Kopf->count() - 1));
            break;
        }
    }
    // A column the user has not sized yet shows its whole title (a new user's list reads
    // "Eigene Auftrags-Nr", not a middle part of it).
    for (int Spalte = 0; Spalte < Kopf->count(); ++Spalte)
        if (!Gespeichert.contains(Spalte) && !Kopf->isSectionHidden(Spalte) && Kopf->sectionSize(Spalte) > 0)
            Kopf->resizeSection(Spalte, std::max(Kopf->sectionSize(Spalte), Kopf->sectionSizeHint(Spalte)));
    // Applies to stored widths as well: a column saved at 450 comes back at 300.
    for (int Spalte = 0; Spalte < Kopf->count(); ++Spalte)
        if (!Kopf->isSectionHidden(Spalte) && Kopf->sectionSize(Spalte) > 300)
            Kopf->resizeSection(Spalte, 300);

    data::Dataset* Q = Modell ? Modell->dataset() : nullptr;
    if (!Q)
        return;
    const QString QName = Q->objectName();
    // Both orders are rebuilt from the settings below, so leftovers of an earlier reading must go
    // first.
    for (const QString& n : {u"Aktuell"_s, u"Standard"_s})
        Q->removeIndex(n);
    QString A = Text(u"Sort_"_s + QName);
    QString D = Text(u"Sort_Desc_"_s + QName);
    if (!A.isEmpty() || !D.isEmpty()) {
        // Only the first three fields count, each one that the dictionary knows.
        const QStringList Teile = A.split(u';');
        // Two entries plus the third, if there is one. Anything from the fourth on is missing from
        // Sauber and makes it differ from A.
        QStringList Drei = Teile.mid(0, 2);
        if (Teile.size() > 2)
            Drei << Teile.at(2);
        QString Sauber;
        for (const QString& t : Drei)
            if (!t.isEmpty() && !TabelleZuFeld(t.section(u':', 0, 0)).isEmpty())
                Sauber += t + u";"_s;
        if (Sauber.endsWith(u';'))
            Sauber.chop(1);
        // The stored order is used only if the check changed nothing. With "Name;Xyz" and Xyz
        // unknown, Sauber is "Name", so the whole order is dropped and the primary key sorts
        // ascending instead.
        if (!TextGleich(Sauber, A) || Sauber.isEmpty()) {
            // The table is derived from the grid's object name, so renaming a grid can change this
            // fallback.
            const QString Tabelle = TextNachLetztemTrenner(Grid->objectName(), u"_"_s).toUpper();
            QString Key;
            PrimKeyFeldDerTabelle(Tabelle, Key);
            A = Key;
            D.clear();
        }
        try {
            Q->addIndex({u"Aktuell"_s, A, D});
            Q->setIndexName(u"Aktuell"_s);
        } catch (const std::exception&) {
            // An order the dataset refuses is logged and replaced by an empty one of the same
            // name, so the lookup of "Aktuell" below still finds an index.
            LogFehlerSchreiben(u"Fehler in Sortierung DBG: "_s + Grid->objectName() + u"  Index: "_s + u"Aktuell"_s, true);
            Q->removeIndex(u"Aktuell"_s);
            Q->addIndex({u"Aktuell"_s, {}, {}});
            Q->setIndexName(u"Standard"_s);
        }
    }
    QVariant Std;
    if (LayoutWertLesen(u"SortStandard_"_s + QName, Std, Tdatentyp::b)) {
        LogZeileSchreiben(u"ReadUserConfig Standard-Sortierung existiert."_s, false, 1);
        // The standard order is copied from "Aktuell" and not from the stored text, so it takes
        // over the check and the fallback above. Without stored sort fields there is no "Aktuell"
        // and none is created.
        if (WertIstWahr(Std))
            if (const data::DatasetIndex* Akt = Q->findIndex(u"Aktuell"_s))
                Q->addIndex({u"Standard"_s, Akt->fields, Akt->descFields});
    }

    // Rows fetched at a time.
    int Anzahl = StandardAnzahlDSproAbruf;
    QVariant v;
    // An entered 5 becomes 10 and 5000 becomes 1000; an empty or missing setting keeps the
    // default, which is not limited.
    if (EinstellungLesen(BereichAktuellerBenutzer, u"User_AnzahlDSproAbruf"_s, v) && TextNichtLeer(VariantText(v)))
        Anzahl = std::clamp(TextZuInteger(VariantText(v)), 10, 1000);
    bool Aggregat = false;
    for (int i = 0; i < Q->fieldCount(); ++i)
        Aggregat = Aggregat || Q->field(i)->kind() == data::FieldKind::Aggregate;
    // With an aggregate field among the columns the user's number is passed over and the rows are
    // fetched as one block.
    Q->setFetchBlockSize(Aggregat ? std::numeric_limits<int>::max() : Anzahl);
}

// ---------------------------------------------------------------------------------------------
// String grids

void WriteUserConfig_StringGrid(QTableWidget* Grid)
{
    if (!Grid)
        return;
    // Widths are stored by column number without names, as in "80;120;", so a column inserted
    // later shifts the widths of those behind it.
    QString Wert;
    for (int c = 0; c < Grid->columnCount(); ++c)
        Wert += QString::number(Grid->columnWidth(c)) + u";"_s;
    Wert = LayoutTextKuerzen(Wert);
    if (!Wert.isEmpty())
        LayoutWertSchreiben(u"SG_"_s + Grid->objectName(), Wert, Tdatentyp::s);
}

void ReadUserConfig_StringGrid(QTableWidget* Grid)
{
    if (!Grid)
        return;
    QVariant v;
    if (!LayoutWertLesen(u"SG_"_s + Grid->objectName(), v, Tdatentyp::s))
        return;
    QString Rest = v.toString();
    // Ends at whichever runs out first, columns or stored widths; further columns keep their
    // present width.
    for (int c = 0; c < Grid->columnCount() && TextNichtLeer(Rest); ++c) {
        QString Stueck;
        TokenAbschneiden(Rest, u";"_s, Stueck);
        // Text that is no number reads as 0, and 0 or less gives the default width, so a column
        // cannot come back invisible.
        const int Breite = TextTrimmen(Stueck).toInt();
        Grid->setColumnWidth(c, Breite > 0 ? Breite : Grid->horizontalHeader()->defaultSectionSize());
    }
}

// ---------------------------------------------------------------------------------------------
// Tool bar

void WriteUserConfig_ToolBar(QToolBar* ToolBar, QWidget* Rahmen)
{
    if (!ToolBar || !Rahmen)
        return;
    // A copy of the list, since the loop below inserts and removes actions.
    const QList<QAction*> Aktionen = ToolBar->actions();
    LogZeileSchreiben(u"Start WriteUserConfig "_s + ToolBar->objectName() + u"  Buttoncount: "_s
                          + QString::number(Aktionen.size()),
                      true, 1);
    // Separators become plain, disabled spacers with tags -1, -2, … in the order they are made.
    for (QAction* a : Aktionen) {
        if (!a->isSeparator())
            continue;
        // A separator with a negative tag keeps it. The smallest tag is searched on the live bar,
        // including spacers just made: with tags 5, 0, 7, 0 and both zeros being separators, they
        // become -1 and -2.
        if (Tag(a) >= 0) {
            int Kleinster = 0;
            for (QAction* b : ToolBar->actions())
                Kleinster = std::min(Kleinster, Tag(b));
            a->setProperty("tag", Kleinster - 1);
        }
        auto* Ersatz = new QAction(ToolBar);
        Ersatz->setProperty("tag", Tag(a));
        Ersatz->setEnabled(false);
        // Inserted before the separator is removed, so that the spacer takes exactly its place.
        // The old action is deleted later, from the event loop.
        ToolBar->insertAction(a, Ersatz);
        ToolBar->removeAction(a);
        a->deleteLater();
    }
    QString Wert;
    for (QAction* a : ToolBar->actions()) {
        QWidget* w = ToolBar->widgetForAction(a);
        // The order of the entries carries the layout; the x position is stored with it, and the
        // reader only checks that it looks like a number.
        Wert += QString::number(Tag(a)) + u"="_s + QString::number(w ? w->x() : 0) + u";"_s;
    }
    Wert = LayoutTextKuerzen(Wert);
    if (!Wert.isEmpty())
        LayoutWertSchreiben(u"T_"_s + Rahmen->objectName(), Wert, Tdatentyp::s);
}

// Adds the buttons that are missing from the bar. Existing ones are neither moved nor removed, so
// it has to run on a bar that does not yet hold the user's buttons if their order is to return.
void ReadUserConfig_ToolBar(QToolBar* ToolBar, QWidget* Rahmen)
{
    if (!ToolBar || !Rahmen)
        return;
    const QString Knoepfe = Text(u"T_"_s + Rahmen->objectName());
    if (!Knoepfe.isEmpty())
        LogZeileSchreiben(u"ReadUserConfig Toolbutton (tag<1 -> Spacer: \r\n"_s + Knoepfe, true, 1);
    // Accepts digits and minus signs; static, so the pattern is built once.
    static const QRegularExpression NurZiffern(u"^[0-9-]+$"_s);
    for (const auto& [Name, Wert] : EintraegeLayouts(Knoepfe)) {
        bool Ok = false;
        const int T = Name.trimmed().toInt(&Ok);
        if (!Ok || !NurZiffern.match(TextTrimmen(Wert)).hasMatch())
            continue;
        // The tag identifies a button. Testing the live bar for each entry also stops duplicates
        // within the stored text and makes a second call add nothing.
        bool Da = false;
        for (QAction* a : ToolBar->actions())
            Da = Da || Tag(a) == T;
        if (Da)
            continue;
        auto* a = new QAction(ToolBar);
        a->setProperty("tag", T);
        // A positive tag is also the picture number from which ProgFunc_ZuBildindex fills the
        // texts. Zero and negative tags are the spacers made when writing, which stay disabled and
        // without text.
        if (T >= 1) {
            QString Kapitel, Thema, Ballhint;
            ProgFunc_ZuBildindex(T, Kapitel, Thema, Ballhint);
            // The topic alone, as the frame's own buttons show it.
            a->setText(Thema);
            a->setProperty("Bildindex", T);
            a->setToolTip(TextLeer(Ballhint) ? Thema : Ballhint);
            a->setEnabled(true);
        } else {
            a->setProperty("Bildindex", 0);
            a->setEnabled(false);
        }
        // Appended at the end, so new buttons stand in stored order behind those already there.
        ToolBar->addAction(a);
    }
}

} // namespace korv
