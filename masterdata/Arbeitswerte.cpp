/*
 * Runs the window in which the workshop's works are edited, and keeps a free-form tree in step
 * with their rows. A tree node carries just the text of its work, so selection, renaming, deletion
 * and import all meet through that text. The constructor describes tables and menu, wires the
 * events and loads the tree; after that a click in tree or list ends in TVClick. The three Execute
 * overrides let the base class do the database part and compare the state before and after it to
 * decide whether the tree must change. Every tree change made here is followed by BaumSpeichern,
 * and imports go through KatalogErsetzen.
 */
#include "masterdata/Arbeitswerte.h"

#include "controls/Baeume.h"
#include "controls/business/ArbeitswerteControls.h"
#include "controls/Komponenten.h"
#include "controls/binding/BindungsEreignisse.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/ArbeitswerteDatei.h"
#include "database/business/ArbeitswerteKatalog.h"
#include "database/business/Baumspeicher.h"
#include "database/queries/Stammdatenabfragen.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"
#include "masterdata/ArbeitswerteBaum.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
// Joins a node to its row: nodes hold no id, so lookups from the tree into the table compare this
// column.
const QString FeldText = feld::WSAW_Text;

// Shown both when the user refuses the replacement and when the replacement itself fails, see
// KatalogErsetzen.
const QString TextLeerenGescheitert =
    u"Der Import kann nicht durchgeführt werden, da nicht alle relevanten Tabellen vollständig "
    u"geleert werden konnten."_s;

QString Hinweis(const QString& Vorlage)
{
    return MeldungMitWerten(Vorlage, u"Bauarten"_s, u"/Auftragswesen/Objekte"_s);
}

// A German decimal number as typed (comma or point); nothing for another text.
std::optional<double> Dezimalzahl(QString Text)
{
    // Comma and point are treated alike: "12,5" becomes "12.5" and reads as 12.5. Thousands
    // separators are not supported; "1.234,5" turns into "1.234.5" and gives nothing.
    Text = TextTrimmen(Text).replace(u',', u'.');
    bool ok = false;
    const double d = Text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}
} // namespace

TF_WerkstattAW::TF_WerkstattAW()
{
    // Must come first: all lines below reach the controls through ui.
    ui.setupUi(this);
    // The lines: actions "A_<Wort>_Neu", buttons "B_<Wort>_Neu" (their names compared without
    // case), controls "E_<Wort>_<Feldrest>"; each line's text has an edit of its own, which also
    // takes the focus in a new line.
    const auto Zeilen = [](TTabellenName Tabelle, const QString& Wort, const QString& Text, TFeldName TextFeld) {
        return ZeilenTabelle(Wort, {.Tabelle = Tabelle,
                                    .FocusControl = Text,
                                    .Vorsatz = Wort + u"_"_s,
                                    .Felder = {{.Feld = TextFeld, .Control = Text}},
                                    .ZeilenSchluesselSetzen = true});
    };
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = tabelle::WSAW,
                                   .FocusControl = u"E_Text"_s,
                                   .Felder = {{.Feld = feld::WSAW_Sekunden, .Control = u"E_Sekunden"_s},
                                              {.Feld = feld::WSAW_ZeigenVerbergenBauarten,
                                               .Control = u"CLB_ZeigenVerbergeBauarten"_s}}}),
                      Zeilen(tabelle::WSAWZUSA, u"Zusa"_s, u"E_Zusatzarbeit"_s, feld::WSAWZA_Text),
                      Zeilen(tabelle::WSAWENTHALTENIN, u"EnthaltenIn"_s, u"E_enthaltenIn"_s, feld::WSAWEI_Text),
                      Zeilen(tabelle::WSAWFRAGE, u"Frage"_s, u"E_Frage"_s, feld::WSAWFR_Text)},
         // The construction types of all three settings in one list.
         .Listen = {{.Control = u"CLB_ZeigenVerbergeBauarten"_s, .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_WSO_Bauart1"_s},
                    {.Control = u"CLB_ZeigenVerbergeBauarten"_s, .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_WSO_Bauart2"_s, .Zusammenfuehren = true},
                    {.Control = u"CLB_ZeigenVerbergeBauarten"_s, .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_WSO_Bauart3"_s, .Zusammenfuehren = true}},
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 660,
                   .Eintraege = {{u"Datei"_s, u"AWsausfrühererKorvantisVersionbis4laden1"_s,
                                  u"AWs aus früherer Korvantis-Version (bis 4) importieren"_s,
                                  [this] { AWsausfrhererKorvantisVersionbis4laden1Click(); }},
                                 {u"Datei"_s, u"AWsexportieren1"_s, u"AWs exportieren"_s,
                                  [this] { AWsexportieren1Click(); }},
                                 {u"Datei"_s, u"AWsimportieren1"_s, u"AWs importieren"_s,
                                  [this] { AWsimportieren1Click(); }}}}});

    // The tree's pop-up menu: the works' actions, then the tree's own moves.
    auto* PM_TV = new QMenu(this);
    PM_TV->setObjectName(u"PM_TV"_s);
    // The form's own action objects are added, not copies, so text and enabled state in the menu
    // follow the form.
    PM_TV->addAction(ui.A_Loeschen);
    PM_TV->addAction(ui.A_Neu);
    PM_TV->addAction(ui.A_Aendern);
    connect(PM_TV->addAction(u"Neuer Wurzelknoten (ohne Elternknoten)"_s), &QAction::triggered, this,
            [this] { NeuerWurzelknoten(); });
    QAction* Nachoben1 = PM_TV->addAction(u"Nach oben"_s);
    Nachoben1->setObjectName(u"Nachoben1"_s);
    connect(Nachoben1, &QAction::triggered, this, [this] { NachObenClick(); });
    QAction* Nachunten1 = PM_TV->addAction(u"Nach unten"_s);
    Nachunten1->setObjectName(u"Nachunten1"_s);
    connect(Nachunten1, &QAction::triggered, this, [this] { NachUntenClick(); });

    QTreeWidget* TV = ui.TV;
    // Qt starts the drag and shows the drop position, but the move itself is done in eventFilter,
    // which routes it through KnotenAblegen and so saves the tree.
    TV->setDragEnabled(true);
    TV->setAcceptDrops(true);
    TV->setDragDropMode(QAbstractItemView::InternalMove);
    TVViewport_ = TV->viewport();
    Liste_ = ui.DBG_WSAW;
    TV->viewport()->installEventFilter(this);
    TV->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeKnotenZeichnen(TV);
    connect(TV, &QTreeWidget::itemClicked, this, [this] { TVClick(ui.TV); });
    connect(TV, &QWidget::customContextMenuRequested, this, [this, PM_TV](const QPoint& p) {
        // The menu's entries act on the chosen node, so a right click first chooses the node under
        // the mouse. TVClick may delete that node after asking, so k must not be used after it.
        if (QTreeWidgetItem* k = ui.TV->itemAt(p)) {
            ui.TV->setCurrentItem(k);
            TVClick(ui.TV);
        }
        // For a scroll area the requested position is in viewport coordinates, so the viewport has
        // to map it, not the tree widget.
        PM_TV->popup(ui.TV->viewport()->mapToGlobal(p));
    });
    // The tree is locked exactly while the works list is (a work being edited).
    ui.DBG_WSAW->installEventFilter(this);

    // A click on a real column of the works list finds the work's node; the shared grid click
    // (connected first) has shown the work by then.
    connect(ui.DBG_WSAW, &TDBGrid_plus::ZellKlick, this, [this](int Spalte) {
        MinutenAktualisieren();
        // Without a real column only the minutes are refreshed; the tree keeps its selection.
        if (Spalte < 0)
            return;
        const QString Text = ZeilenText();
        if (Text.isEmpty())
            return;
        TreeSuchen(ui.TV, Text, true, QString(), false, true);
        // With the list as sender, TVClick leaves the fields and the list's row alone and only
        // checks that the chosen node has a work.
        TVClick(ui.DBG_WSAW);
    });

    // Each part of the pattern is optional, so unfinished input such as "-" or "," passes as well;
    // Dezimalzahl then finds no number in it and the seconds are emptied.
    auto* Zahl = new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]*[,.]?[0-9]*"_s), this);
    ui.E_Minuten->setValidator(Zahl);
    ui.E_Festpreis->setValidator(Zahl);
    // Seconds and minutes feed each other. textChanged also reports values set by code, so a newly
    // shown record updates the minutes; textEdited reports typing only, so filling in the minutes
    // does not write the seconds back.
    connect(ui.E_Sekunden, &QLineEdit::textChanged, this, [this] { MinutenAktualisieren(); });
    connect(ui.E_Minuten, &QLineEdit::textEdited, this, [this] { MinutenGetippt(); });

    for (auto [Edit, Feld] : {std::pair{ui.E_Text, FeldText}, std::pair{ui.E_Zusatzarbeit, FeldText},
                              std::pair{ui.E_enthaltenIn, FeldText},
                              std::pair{ui.E_Frage_TextInArbeiten, FeldText},
                              std::pair{ui.E_Frage_TextNichtInArbeiten, FeldText},
                              std::pair{ui.E_Frage, QString(feld::WSAWFR_Text)}}) {
        // Plain copies for the lambda, because the loop's bindings end with each pass while the
        // connection lives on. Five of the edits look up the work's text; only the question looks
        // up its own column.
        ui::ButtonedEdit* e = Edit;
        const QString f = Feld;
        e->setRightButtonVisible(true);
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e, f] {
            EditLookup(e, f, false);
        });
    }

    ui.CLB_ZeigenVerbergeBauarten->setToolTip(
        Hinweis(u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s));
    ui.E_Hebesatz->setToolTip(u"Mit diesem Prozentfaktor (bei 100 gibt es demnach keine Veränderungen) "
                              u"kann der erzielte Betrag für die Arbeit verändert werden."_s);
    ui.RG_ZeigenOderVerbergen->setToolTip(
        u"Mit Hilfe dieser Optionen können Sie (in Verbindung mit den unten dafür selektierten "
        u"Bauarten) bei der Auftrags-Erstellung automatisch \r\nnur genau auf die jeweilige "
        u"Bauart abgestimmte Arbeiten, Arbeitszeiten, erzielte Beträge zur Auswahl stellen."_s);
    ui.TV->setToolTip(u"Ziehen Sie die Einträge mit der Maus an die gewünschte Position im "
                      u"Arbeitswerte-Baum\r\nKlick auf das Kreuz links zeigt die Untereinträge\r\n"
                      u"Weitere Funktionen: Popup-Menü über Rechte Maustaste"_s);

    BeschreibungAbschliessen();
    try {
        // A tree that cannot be loaded is logged and does not stop the window from opening.
        TreeViewAusBlobDivLaden(*ui.TV, BlobDivBaumWSAW);
    } catch (const std::exception& e) {
        LogFehlerSchreiben(objectName() + u" Baum laden: "_s + QString::fromUtf8(e.what()), true);
    }
}

TF_WerkstattAW* TF_WerkstattAW::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_WerkstattAW>(FormImHintergrund);
}

// The three line tables are found by their list widget, not by position, so their order in the
// constructor's description does not matter here.
TDatenfensterTabelle& TF_WerkstattAW::Zusatz() { return TabelleDerListe(ui.DBG_WSAWzusa); }
TDatenfensterTabelle& TF_WerkstattAW::EnthaltenIn() { return TabelleDerListe(ui.DBG_WSAWenthaltenIn); }
TDatenfensterTabelle& TF_WerkstattAW::Frage() { return TabelleDerListe(ui.DBG_WSAWfrage); }

bool TF_WerkstattAW::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Liste_ && Objekt == Liste_ && Event->type() == QEvent::EnabledChange)
        ui.TV->setEnabled(ui.DBG_WSAW->isEnabled());
    if (TVViewport_ && Objekt == TVViewport_ && Event->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(Event);
        // The event was sent to the viewport, so its position fits itemAt directly; a drop on the
        // empty area gives nullptr as target.
        KnotenAblegen(ui.TV->itemAt(d->position().toPoint()));
        // After a drag that ends as a move, Qt's item view removes the dragged rows itself.
        // Reporting no action keeps it from removing nodes that KnotenAblegen has already placed,
        // and returning true keeps the tree's own drop handling from running.
        d->setDropAction(Qt::IgnoreAction);
        d->accept();
        return true;
    }
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

QString TF_WerkstattAW::ZeilenText()
{
    // Reads the dataset's current row, not the edit field, so the result is the row's text even
    // while the field shows something else. Closed or empty datasets give an empty text.
    data::Dataset* q = Kopf().FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    const data::Field* f = q->findField(FeldText);
    return f ? f->asString() : QString();
}

QTreeWidgetItem* TF_WerkstattAW::GewaehlterKnoten() const
{
    // clearSelection leaves the current item in place, so being current alone does not mean the
    // node is chosen.
    if (QTreeWidgetItem* k = ui.TV->currentItem(); k && k->isSelected())
        return k;
    const QList<QTreeWidgetItem*> s = ui.TV->selectedItems();
    return s.isEmpty() ? nullptr : s.first();
}

void TF_WerkstattAW::BaumSpeichern()
{
    // A failed save is told to the user but not passed on: callers continue, and the tree on the
    // screen keeps the change.
    try {
        TreeViewInBlobDivSpeichern(*ui.TV, BlobDivBaumWSAW);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void TF_WerkstattAW::MinutenAktualisieren()
{
    // Two cases must not overwrite the minutes: MinutenGetippt is just writing the seconds, or the
    // user is in the field, where a half-typed "1," would be replaced by "1".
    if (MinutenSperre_ || ui.E_Minuten->hasFocus())
        return;
    bool ok = false;
    const qint64 Sekunden = TextTrimmen(ui.E_Sekunden->text()).toLongLong(&ok);
    // Empty seconds, or anything but a whole number, leave the minutes empty instead of showing 0.
    if (!ok) {
        ui.E_Minuten->clear();
        return;
    }
    // Rounded to two decimals: 100 seconds are 1.666... minutes and show as 1,67.
    const double Minuten = std::round(double(Sekunden) / 60.0 * 100.0) / 100.0;
    // Trailing zeros go, and the comma with them if nothing is left behind it: 90 seconds give
    // "1,50" and then "1,5", 600 give "10,00" and then "10". The fixed two decimals protect zeros
    // before the comma, since the pattern only matches at the end.
    ui.E_Minuten->setText(QString::number(Minuten, 'f', 2).replace(u'.', u',').remove(QRegularExpression(u",?0+$"_s)));
}

void TF_WerkstattAW::MinutenGetippt()
{
    const std::optional<double> Minuten = Dezimalzahl(ui.E_Minuten->text());
    // setText reports the change before it returns, so the lock is needed exactly around this
    // call.
    MinutenSperre_ = true;
    // Whole seconds are stored: 1,5 gives 90, and 0,33 gives 19.8, rounded to 20. Input that is no
    // number empties the seconds.
    ui.E_Sekunden->setText(Minuten ? QString::number(qint64(std::llround(*Minuten * 60.0))) : QString());
    MinutenSperre_ = false;
}

bool TF_WerkstattAW::KnotenOhneArbeitLoeschenFragen(QTreeWidgetItem* Knoten)
{
    const ui::DialogButton b = ui::DialogService::ask(
        MeldungMitWertenInAnfuehrungszeichen(
            u"Ein zu dem Text @@ zugehöriger Datensatz ist in der Tabelle der Arbeitswerte nicht "
            u"vorhanden.\r\nDeshalb ist es richtig diesen Text jetzt zu löschen. "_s,
            Knoten->text(0)),
        ui::DialogButton::Ok | ui::DialogButton::Cancel, ui::DialogKind::Confirmation, {}, ui::DialogButton::Cancel);
    // True means the node is gone and the caller's pointer to it is no longer valid; false means
    // nothing was changed.
    if (b != ui::DialogButton::Ok)
        return false;
    // Deleting an item takes it out of its tree together with all nodes below it.
    delete Knoten;
    BaumSpeichern();
    return true;
}

void TF_WerkstattAW::TVClick(QObject* Sender)
{
    QTreeWidgetItem* k = GewaehlterKnoten();
    if (ui.TV->topLevelItemCount() == 0 || !k)
        return;
    const QString Text = k->text(0);
    // From the tree, the text goes into the field before the table is asked, so it shows even for
    // a node without a row. Anzeige has to live until setText has returned.
    if (Sender != ui.DBG_WSAW) {
        // The node names the work to show: a display, not an edit of the shown one.
        const TWertAnzeige Anzeige;
        ui.E_Text->setText(Text);
    }
    // Asks the table, not the list: the list may hold just a part of the works, and a work missing
    // there is no reason to offer its node for deletion.
    if (!DatensatzVorhanden_1Feld(FeldText, Text)) {
        // The node may be deleted in here, so nothing after this call may touch k.
        KnotenOhneArbeitLoeschenFragen(k);
        return;
    }
    if (Sender == ui.DBG_WSAW)
        return;
    // The order matters: the list moves to the row, the cell click then shows that row's fields,
    // and the minutes follow from the seconds now shown. The focus goes to the list meanwhile, so
    // a focused minutes field cannot block their refresh, and returns to the tree at the end.
    ListeAufArbeit(Text);
    ui.DBG_WSAW->setFocus();
    DBG_CellClick(Kopf(), -1);
    MinutenAktualisieren();
    ui.TV->setFocus();
}

void TF_WerkstattAW::ListeAufArbeit(const QString& Text)
{
    data::Dataset* q = Kopf().FDQ;
    if (!q)
        return;
    auto Suchen = [&]() {
        if (!q->isOpen())
            return false;
        // Looked up anew in each run, because the dataset is closed and reopened between the first
        // and the second search.
        const data::Field* f = q->findField(FeldText);
        if (!f)
            return false;
        // Rows not fetched yet would be missing from recordCount and the work would seem absent.
        q->fetchAll();
        for (int Zeile = 0; Zeile < q->recordCount(); ++Zeile)
            if (q->value(Zeile, f->index()).toString() == Text) {
                // value counts rows from 0, moveTo from 1: a hit at index 4 needs moveTo(5).
                q->moveTo(Zeile + 1);
                return true;
            }
        return false;
    };
    if (Suchen())
        return;
    // The list may be showing a selection without this work, so one more try is made over all
    // works. This replaces the list's query, and the earlier selection is not restored.
    AlleArbeitenZeigen();
    Suchen();
}

void TF_WerkstattAW::AlleArbeitenZeigen()
{
    data::Dataset* q = Kopf().FDQ;
    AlleZeilenAbfrage(q, Kopf().Tabelle);
    try {
        // The new query takes effect only when the dataset is opened again.
        q->close();
        q->open();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void TF_WerkstattAW::A_NeuExecute(TDatenfensterTabelle& T)
{
    if (&T != &Kopf()) {
        TDatenfensterForm::A_NeuExecute(T);
        return;
    }
    // The action runs twice for one work: the first call starts the new record, the second saves
    // it. The parent's text is taken before the base class runs, because afterwards the current
    // row is the new work. Without a chosen node it stays empty and the work becomes a root.
    const QString ElternText = GewaehlterKnoten() ? ZeilenText() : QString();
    const TActionQuelle Vorher = T.AQ;
    // Checked only on the saving call. A contradiction is shown and the base class is not called,
    // so the record stays open with the user's input.
    if (Vorher == AQ_Neu) {
        const QString w = AWWiderspruch(true, ui.E_Hebesatz->text(), ui.E_Festpreis->text(),
                                        ui.E_Text->text(), QVariant());
        if (!w.isEmpty()) {
            ui::DialogService::information(w);
            return;
        }
    }
    TDatenfensterForm::A_NeuExecute(T);
    if (Vorher != AQ_Neu && T.AQ == AQ_Neu) {
        // The flash points to the text of the new work: it starts once the new record does, so
        // that what is typed meanwhile goes into the new work, never into the one shown before.
        ControlBlinken(ui.E_Text, 3);
        return;
    }
    // Goes on only if the state has left AQ_Neu, meaning the save went through; if it is still
    // AQ_Neu, the record is still being entered.
    if (Vorher != AQ_Neu || T.AQ == AQ_Neu)
        return;

    // The work was saved: its node joins the tree under the work shown before, or as a root.
    const QString NeuText = ZeilenText();
    auto* Neu = new QTreeWidgetItem(QStringList{NeuText});
    QTreeWidgetItem* Eltern = nullptr;
    // A new work with the same text as its parent is not searched for, as the text could not tell
    // the two apart; it becomes a root.
    const bool Gefunden = !ElternText.isEmpty() && ElternText != NeuText
                          && TreeKnotenFinden(ui.TV, ElternText, QString(), Eltern);
    if (!Gefunden) {
        ui.TV->addTopLevelItem(Neu);
    } else if (Eltern && TextGleich(Eltern->text(0), ElternText)) {
        Eltern->addChild(Neu);
        Eltern->setExpanded(true);
    } else {
        // Neu belongs to no tree yet, so it has to be freed here. The saved row remains, only its
        // node is not created.
        delete Neu;
        ui::DialogService::information(MeldungMitWerten(
            u"Zu dem Baum-Eintrag  @@  konnte kein Untereintrag  @@  erzeugt werden."_s, ElternText, NeuText));
        return;
    }
    BaumSpeichern();
    // Clearing first and then setting both current and selected makes GewaehlterKnoten return
    // exactly this node, which TVClick relies on.
    ui.TV->clearSelection();
    ui.TV->setCurrentItem(Neu);
    Neu->setSelected(true);
    TVClick(ui.TV);
}

void TF_WerkstattAW::NeuerWurzelknoten()
{
    // Both are cleared so that GewaehlterKnoten finds nothing and A_NeuExecute takes no parent.
    // The saving call asks again; the tree is locked while the record is being edited, so the
    // empty choice lasts until then.
    ui.TV->clearSelection();
    ui.TV->setCurrentItem(nullptr);
    A_NeuExecute(Kopf());
}

void TF_WerkstattAW::A_AendernExecute(TDatenfensterTabelle& T)
{
    if (&T != &Kopf()) {
        TDatenfensterForm::A_AendernExecute(T);
        return;
    }
    const TActionQuelle Vorher = T.AQ;
    if (Vorher == AQ_Aendern) {
        data::Dataset* q = Kopf().FDQ;
        // The row's id goes along with the check; A_NeuExecute passes an empty one, since a new
        // work has no row yet.
        const QVariant Id = q && q->isOpen() && !q->isEmpty() ? q->fieldByName(feld::WSAW_ID)->value() : QVariant();
        const QString w = AWWiderspruch(false, ui.E_Hebesatz->text(), ui.E_Festpreis->text(),
                                        ui.E_Text->text(), Id);
        if (!w.isEmpty()) {
            ui::DialogService::information(w);
            return;
        }
    }
    // Must be read before the base class saves: the node still bears the old text and can be found
    // only by it.
    const QString AltText = ZeilenText();
    TDatenfensterForm::A_AendernExecute(T);
    if (Vorher != AQ_Aendern || T.AQ == AQ_Aendern)
        return;
    const QString NeuText = ZeilenText();
    QTreeWidgetItem* k = nullptr;
    // The row is already saved at this point; without a matching node only the tree stays as it
    // was.
    if (!TreeKnotenFinden(ui.TV, AltText, QString(), k) || !k) {
        ui::DialogService::information(u"Eintrag: "_s + AltText + u"  nicht gefunden"_s);
        return;
    }
    k->setText(0, NeuText);
    BaumSpeichern();
    ui.TV->clearSelection();
    ui.TV->setCurrentItem(k);
    k->setSelected(true);
    TVClick(ui.TV);
}

void TF_WerkstattAW::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    if (&T != &Kopf()) {
        TDatenfensterForm::A_LoeschenExecute(T);
        return;
    }
    const QString AltText = ZeilenText();
    if (QTreeWidgetItem* k = GewaehlterKnoten()) {
        // Refused before anything is touched, so neither the row nor the node is removed while
        // other nodes hang below it.
        if (k->childCount() > 0) {
            ui::DialogService::information(MeldungMitWerten(
                u"Der Eintrag  @@  hat untergeordnete Einträge und kann deshalb nicht gelöscht werden."_s,
                k->text(0)));
            return;
        }
        // A node without a row has nothing for the base class to delete, so the question is asked
        // here and only the tree changes.
        if (!DatensatzVorhanden_1Feld(FeldText, k->text(0))) {
            const ui::DialogButton b = ui::DialogService::ask(
                MeldungMitWerten(u"Möchten Sie den Datensatz\r\n\r\n@@\r\n\r\nwirklich löschen? "_s, k->text(0)),
                ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Confirmation, {},
                ui::DialogButton::Cancel);
            if (b == ui::DialogButton::Yes) {
                delete k;
                BaumSpeichern();
            }
            return;
        }
    }
    data::Dataset* q = Kopf().FDQ;
    // Kept from before the deletion: looking for this id afterwards shows whether the row is
    // really gone. Without a current row it stays empty and the tree is not touched.
    const QVariant Id = q && q->isOpen() && !q->isEmpty() ? q->fieldByName(feld::WSAW_ID)->value() : QVariant();
    TDatenfensterForm::A_LoeschenExecute(T);
    // Whether the shared action deleted the row (the user may have declined).
    if (!Id.isValid() || Id.isNull() || DatensatzVorhanden_1Feld(feld::WSAW_ID, Id))
        return;
    QTreeWidgetItem* k = nullptr;
    if (!TreeKnotenFinden(ui.TV, AltText, QString(), k) || !k) {
        ui::DialogService::information(u"Eintrag: "_s + AltText + u"  nicht in der Baumstruktur gefunden"_s);
        return;
    }
    // The check above saw only the chosen node. This one is found by the deleted row's text and
    // can be another node, or none was chosen, so it may have children.
    if (k->childCount() > 0) {
        // Its children keep their place one level up rather than vanishing with it.
        QTreeWidgetItem* Eltern = k->parent();
        // The children go in right behind the node: with the node at position 2, three children
        // take 3 to 5 and move to 2 to 4 once it is deleted, so the order is kept.
        const int Pos = Eltern ? Eltern->indexOfChild(k) : ui.TV->indexOfTopLevelItem(k);
        // Taken out before the delete below, which would otherwise destroy them too.
        const QList<QTreeWidgetItem*> Kinder = k->takeChildren();
        if (Eltern)
            Eltern->insertChildren(Pos + 1, Kinder);
        else
            ui.TV->insertTopLevelItems(Pos + 1, Kinder);
    }
    delete k;
    BaumSpeichern();
    TVClick(ui.TV);
}

void TF_WerkstattAW::NachObenClick()
{
    // Moves are written at once; the tree has no save step of its own for the user.
    AWKnotenNachOben(*ui.TV, GewaehlterKnoten());
    BaumSpeichern();
}

void TF_WerkstattAW::NachUntenClick()
{
    AWKnotenNachUnten(*ui.TV, GewaehlterKnoten());
    BaumSpeichern();
}

void TF_WerkstattAW::KnotenAblegen(QTreeWidgetItem* Ziel)
{
    QTreeWidgetItem* k = ui.TV->currentItem();
    // A drop on itself changes nothing. An empty target is passed on, as it stands for the free
    // area of the tree.
    if (!k || k == Ziel)
        return;
    AWKnotenAblegen(*ui.TV, k, Ziel);
    BaumSpeichern();
}

TF_WerkstattAW* TF_WerkstattAW::ArbeitZeigen(const QString& ArbeitsText)
{
    TF_WerkstattAW* f = Fensterzeigen(false);
    TreeSuchen(f->ui.TV, ArbeitsText, false, QString(), true, true);
    // The selected node shows its work; only a node without a work of its own is offered for
    // deletion (a node found by a part of its text carries a work and the catalogue's structure).
    f->TVClick(f->ui.TV);
    return f;
}

// ---- export and import ----

bool TF_WerkstattAW::ImportGesperrt()
{
    // The windows are recognised by their title, so a changed title must be changed here too.
    // Hidden windows do not count, and the search ends at the first one found.
    for (const QString& Titel : {u"Aufträge"_s, u"Angebote"_s})
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && TextGleich(w->windowTitle(), Titel)) {
                ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
                    u"Bitte schließen Sie zunächst das Fenster @@"_s, Titel));
                return true;
            }
    return false;
}

void TF_WerkstattAW::AWsexportieren1Click()
{
    const QString Ordner = ui::DialogService::chooseFolder(u"Bitte Ordner wählen"_s, DatenOrdnerLokal);
    if (Ordner.isEmpty())
        return;
    const QDir d(Ordner);
    // One of the two files is enough to ask, because the export writes both names.
    if (QFile::exists(d.filePath(AWDateiBaum)) || QFile::exists(d.filePath(AWDateiZeilen))) {
        if (ui::DialogService::ask(u"Es existiert bereits eine Version. Möchten Sie sie jetzt überschreiben?"_s,
                                   ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {},
                                   ui::DialogButton::No)
            != ui::DialogButton::Yes)
            return;
    }
    QString Fehler;
    // Failures arrive in two ways, as false with a text in Fehler or as an exception, and both end
    // in a message.
    try {
        // Always the whole catalogue, whatever the list shows at the moment.
        if (!ArbeitswerteDateienSchreiben(Ordner, ArbeitswerteLesen(), *ui.TV, Fehler))
            ui::DialogService::error(Fehler);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void TF_WerkstattAW::AWsimportieren1Click()
{
    if (ImportGesperrt())
        return;
    if (ui::DialogService::ask(
            u"Bevor Sie fortfahren sollten Sie unbedingt Ihre bisherigen Arbeitswerte in einem anderen "
            u"Ordner sichern, da Sie ansonsten endgültig verloren sind. Fahren Sie nur fort, wenn Sie "
            u"sich dessen ganz sicher sind."_s,
            ui::DialogButton::Ok | ui::DialogButton::Cancel, ui::DialogKind::Warning, {}, ui::DialogButton::Cancel)
        != ui::DialogButton::Ok)
        return;
    // The catalogue is replaced only by a pair of files that was chosen, found and read to its
    // end; until then it stays as it is.
    const QString Ordner = ui::DialogService::chooseFolder(u"Bitte Ordner wählen"_s, DatenOrdnerLokal);
    if (Ordner.isEmpty())
        return;
    const QDir d(Ordner);
    const QString Baumdatei = d.filePath(AWDateiBaum);
    const QString Zeilendatei = d.filePath(AWDateiZeilen);
    QFile b(Baumdatei);
    QFile z(Zeilendatei);
    if (!b.open(QIODevice::ReadOnly) || !z.open(QIODevice::ReadOnly)) {
        ui::DialogService::information(MeldungMitWerten(
            u"Es konnte leider keine vollständige Version der Arbeitswerte gefunden werden. In dem "
            u"gewählten Ordner müssen die Datei  @@  und die Datei  @@  vorhanden sein."_s,
            Baumdatei, Zeilendatei));
        return;
    }
    // Read into a tree that is never shown, so ui.TV stays untouched if reading the rows fails or
    // the user refuses.
    QTreeWidget Baum;
    BaumAusText(Baum, AWTextAlsUtf8(b.readAll()));
    TAWKatalog K;
    if (const std::optional<TAWLesefehler> f = AWZeilenLesen(z.readAll(), K)) {
        ui::DialogService::information(f->Meldung());
        return;
    }
    // KatalogErsetzen has already told the user why, so no further message is needed.
    if (!KatalogErsetzen(K, Baum))
        return;
    ui::DialogService::information(u"Import erfolgreich beendet."_s);
}

void TF_WerkstattAW::AWsausfrhererKorvantisVersionbis4laden1Click()
{
    if (ImportGesperrt())
        return;
    const QString Datei = ui::DialogService::chooseOpenFile(u"Öffnen"_s, DatenOrdnerLokal,
                                                            u"Korvantis AW-Dateien (KQWSBaum*)"_s);
    if (Datei.isEmpty())
        return;
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::DialogService::error(Datei + u": "_s + f.errorString());
        return;
    }
    QTreeWidget Baum;
    BaumAusText(Baum, AWTextAlsUtf8(f.readAll()));
    TAWKatalog K;
    TAWAltLog Log;
    // The old format is a single file: the works in K are derived from the tree's nodes, and the
    // notes are collected in Log until the user has agreed.
    if (!AWAltenBaumUmwandeln(Baum, K, Log)) {
        ui::DialogService::information(u"Es gibt keine Einträge"_s);
        return;
    }
    if (!KatalogErsetzen(K, Baum, Log))
        return;
    bool Doppelt = false;
    // A single text ending in # is enough. A work that already ended that way counts as well,
    // which is why the message speaks only of possible duplicates.
    for (const TAWArbeit& a : std::as_const(K.Arbeiten))
        Doppelt = Doppelt || K.Wert(AW_Arbeiten, a.Werte, FeldText).endsWith(u'#');
    if (!Doppelt) {
        ui::DialogService::information(u"Import erfolgreich beendet."_s);
        return;
    }
    // Must follow KatalogErsetzen, which leaves the list on all works; this query replaces that
    // one for the user's check.
    DoppelteArbeitenAbfrage(Kopf().FDQ);
    try {
        Kopf().FDQ->close();
        Kopf().FDQ->open();
    } catch (const std::exception& e) {
        // Only logged, since the import itself is already stored and just the list could not be
        // reopened.
        LogFehlerSchreiben(QString::fromUtf8(e.what()), true);
    }
    ui::DialogService::information(
        u"Import abgeschlossen. Evtl. gab es doppelte Einträge (bitte prüfen!). Doppelten Einträge "
        u"wurde beim Import ein oder mehrere Rautenzeichen (#) hinten angefügt."_s);
}

bool TF_WerkstattAW::KatalogErsetzen(const TAWKatalog& K, const QTreeWidget& Baum, const TAWAltLog& Log)
{
    // Asked once the files have been read, and as the last point at which the old catalogue can
    // still be kept.
    if (ui::DialogService::ask(u"Achtung: Alle bisherigen Werkstatt-AW-Einträge werden unwiederbringlich "
                               u"gelöscht! Möchten Sie trotzdem fortfahren?"_s,
                               ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Confirmation,
                               {}, ui::DialogButton::Cancel)
        != ui::DialogButton::Yes) {
        ui::DialogService::information(TextLeerenGescheitert);
        return false;
    }
    // Written only after consent, so a refused import leaves no notes in the log.
    for (const QString& z : Log.Hinweise)
        LogZeileSchreiben(z, true, 1);
    for (const QString& z : Log.Fehler)
        LogFehlerSchreiben(z, true);
    QString Fehler;
    if (!ArbeitswerteErsetzen(K, Baum, Fehler)) {
        ui::DialogService::error(TextLeerenGescheitert + u"\r\n"_s + Fehler);
        return false;
    }
    // Reached only after a successful replacement; on failure the tree and list on the screen are
    // not reloaded.
    NachImport();
    return true;
}

void TF_WerkstattAW::NachImport()
{
    try {
        // Read back from the database rather than copied from the imported tree, so the window
        // shows what was stored.
        TreeViewAusBlobDivLaden(*ui.TV, BlobDivBaumWSAW);
    } catch (const std::exception& e) {
        LogFehlerSchreiben(QString::fromUtf8(e.what()), true);
    }
    AlleArbeitenZeigen();
    // The reopened list stands on a new row; this brings the fields in line with it.
    DBG_CellClick(Kopf(), -1);
}

} // namespace korv
