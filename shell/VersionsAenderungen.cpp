// The version notes window and the notes built into the program.
#include "shell/VersionsAenderungen.h"
#include "controls/FensterRegister.h"

#include "controls/Fenster.h"
#include "core/Log.h"
#include "controls/StringGrids.h"
#include "core/Versionen.h"
#include "platform/ui/StringGrid.h"
#include "shell/Cockpit.h"
#include "shell/ShellEinstellungen.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace korv {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The constructor of the window copies the notes into the grid in this order without
// sorting, so a new note belongs at the top.
const QList<TVersionsNotiz>& VersionsNotizen()
{
    // Each entry is filled by position: Datum, Version, Bereich, Stichwort, Details. A note
    // without a Stichwort still needs the empty string, or its Details would land one field too
    // early.
    static const QList<TVersionsNotiz> notizen = {
        {"14.12.2026", "6.0.0.0", "Programm", "Neue Plattform",
         "Korvantis läuft jetzt unter Linux.\r\nDie Datenbank, die Einstellungen und die Fenster bleiben, "
         "wie Sie sie kennen."},
        {"18.03.2019", "5.2.2.34", "Vermietung", "Verfübare Objekte",
         "Die Kurzansicht der verfügbaren Mietobjekte zeigt jetzt je Objektart die Anzahl der freien Objekte "
         "im gewählten Zeitraum.\r\nEin Doppelklick auf eine Zeile übernimmt das Objekt in den Mietauftrag."},
        {"13.02.2019", "5.2.2.13", "Arbeitswerte", "",
         "Arbeitswerte können jetzt direkt im Baum angelegt werden, ohne vorher eine Gruppe auszuwählen."},
        {"20.12.2018", "5.2.1.0", "Aufträge", "Status",
         "Beim Wechsel des Auftragsstatus wird jetzt ein Eintrag in der Historie des Auftrags angelegt."},
        {"13.11.2018", "5.2.0.2", "Cockpit", "Letzte Funktionen",
         "werden jetzt wieder gespeichert und korrekt eingelesen, ebenso die Fenstergröße des Cockpits. "},
        {"01.11.2018", "5.2.0.0", "Kontaktaufnahme", "Änderung Aufruf",
         "Wird im Cockpit jetzt unter dem Eintrag \"Verwaltung\" aufgerufen. (Bisher unter dem Eintrag "
         "\"Aufgaben\" (Eintrag entfällt) aufgeführt)."},
        {"30.10.2018", "5.2.0.0", "Versions-Änderungen", "Neues Fenster",
         "Hier erhalten Sie Hinweise zu Programm-Änderungen im Vergleich zur Vorgänger-Version.\r\nSie erreichen "
         "die neue Funktion im Cockpit unter dem Eintrag \"System\"."},
    };
    return notizen;
}

// Builds the widgets, fills the grid from VersionsNotizen() and only then connects the signals.
// The details pane stays empty here; showEvent fills it.
TF_VersionsAenderungen::TF_VersionsAenderungen()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("F_VersionsAenderungen"));
    // Closing destroys the window, so the next Fensterzeigen builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(500, 400);
    resize(871, 414);
    setWindowTitle(QStringLiteral("Versions-Änderungen"));
    // The layout is read while the title is still the plain one. The version is appended
    // afterwards, and closeEvent puts the plain title back before it writes the layout, so both
    // calls see the same title whatever the program version.
    ShellFensterLayoutLesen(this);
    setWindowTitle(QStringLiteral("Versions-Änderungen     Ihre Version: ") + ProgrammVersion());

    SG_VersionsAenderungen = new ui::StringGrid(2, 5, this);
    SG_VersionsAenderungen->setObjectName(QStringLiteral("SG_VersionsAenderungen"));
    SG_VersionsAenderungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG_VersionsAenderungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    M_VersionsAenderungen = new QPlainTextEdit(this);
    M_VersionsAenderungen->setObjectName(QStringLiteral("M_VersionsAenderungen"));
    M_VersionsAenderungen->setReadOnly(true);
    L_WeitereVersionsAenderungen = new QLabel(this);
    L_WeitereVersionsAenderungen->setObjectName(QStringLiteral("L_WeitereVersionsAenderungen"));
    L_WeitereVersionsAenderungen->setWordWrap(true);
    L_WeitereVersionsAenderungen->setText(
        QStringLiteral("Darüber hinaus enthält ein Update meist kleinere Änderungen und Bugfixes, die hier nicht "
                       "ausdrücklich genannnt werden."));
    B_OK = new QPushButton(QStringLiteral("OK"), this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    auto* lay = new QGridLayout(this);
    lay->addWidget(SG_VersionsAenderungen, 0, 0, 1, 2);
    lay->addWidget(M_VersionsAenderungen, 1, 0, 1, 2);
    lay->addWidget(L_WeitereVersionsAenderungen, 2, 0);
    lay->addWidget(B_OK, 2, 1);
    lay->setRowStretch(0, 3);
    lay->setRowStretch(1, 1);

    // Row 0 is an ordinary grid row that holds the headings, so the notes start at row 1 and
    // ZeileGewaehlt treats row 0 as no note.
    SG_VersionsAenderungen->setRowTexts(0, {QStringLiteral("Datum"), QStringLiteral("Version"),
                                            QStringLiteral("Bereich"), QStringLiteral("Stichwort"),
                                            QStringLiteral("Details")});
    // Column 4 takes the whole details text. SpaltenAnpassen hides that column, and the grid
    // serves as the store from which ZeileGewaehlt reads.
    for (const TVersionsNotiz& n : VersionsNotizen()) {
        const int z = StringGridNeueZeile(SG_VersionsAenderungen);
        SG_VersionsAenderungen->setRowTexts(z, {n.Datum, n.Version, n.Bereich, n.Stichwort, n.Details});
    }
    SpaltenAnpassen();

    // Connected after the filling, so the rows added above do not run ZeileGewaehlt.
    connect(SG_VersionsAenderungen, &QTableWidget::currentCellChanged, this, [this] { ZeileGewaehlt(); });
    // close() runs closeEvent before it returns, while Qt deletes the window later from the event
    // loop. The second log line is therefore written after the closing work is done.
    connect(B_OK, &QPushButton::clicked, this, [this] {
        LogZeileSchreiben(QStringLiteral("F_VersionsAenderungen.B_OKClick 1"), true, 3);
        close();
        LogZeileSchreiben(QStringLiteral("F_VersionsAenderungen.B_OKClick 2"), true, 3);
    });
}

// closeEvent has already signed the window off after a normal close; this call covers a window
// destroyed without being closed.
TF_VersionsAenderungen::~TF_VersionsAenderungen()
{
    FensterRegister::Abmelden(this);
}

// An open window is used again, so the flag of the latest call decides what closeEvent does, not
// the flag of the call that created the window.
void TF_VersionsAenderungen::Fensterzeigen(bool AufrufNachNeuerVersion)
{
    TF_VersionsAenderungen* f = FensterRegister::OffenOderNeu<TF_VersionsAenderungen>();
    // Clears just these two bits, so a minimized or maximized window comes back at normal size and
    // its other states stay.
    f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    f->AutomatischAufgerufen = AufrufNachNeuerVersion;
    LogZeileSchreiben(QStringLiteral("F_VersionsAenderungen.AutomatischAufgerufen: ")
                          + (AufrufNachNeuerVersion ? QStringLiteral("-1") : QStringLiteral("0")),
                      true, 1);
    f->show();
}

// currentRow() is -1 without a current cell and 0 on the headings; both empty the pane.
void TF_VersionsAenderungen::ZeileGewaehlt()
{
    const int z = SG_VersionsAenderungen->currentRow();
    if (z < 1)
        M_VersionsAenderungen->clear();
    else
        M_VersionsAenderungen->setPlainText(SG_VersionsAenderungen->cell(z, 4));
}

// The three fixed columns take 70 + 60 + 180 = 310 pixels and another 40 are held back; Stichwort
// gets the rest, but at least 50. A grid 800 wide gives it 450, one 380 wide would leave 30 and so
// gives 50.
void TF_VersionsAenderungen::SpaltenAnpassen()
{
    SG_VersionsAenderungen->setColumnWidth(0, 70);
    SG_VersionsAenderungen->setColumnWidth(1, 60);
    SG_VersionsAenderungen->setColumnWidth(2, 180);
    SG_VersionsAenderungen->setColumnWidth(3, qMax(50, SG_VersionsAenderungen->width() - 310 - 40));
    SG_VersionsAenderungen->setColumnHidden(4, true);
}

void TF_VersionsAenderungen::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    SpaltenAnpassen();
    FensterPositionieren(this);
    // With the focus in the grid the arrow keys move through the notes at once. The pane is then
    // filled explicitly, because a current row that did not change sends no signal.
    SG_VersionsAenderungen->setFocus();
    ZeileGewaehlt();
}

// Qt holds back the resize event of a hidden widget until it is shown, so the resize() in the
// constructor does not get here before the grid exists.
void TF_VersionsAenderungen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    SpaltenAnpassen();
}

void TF_VersionsAenderungen::closeEvent(QCloseEvent* e)
{
    LogZeileSchreiben(QStringLiteral("F_VersionsAenderungen.FormClose 1"), true, 1);
    const bool nachUpdate = AutomatischAufgerufen;
    setWindowTitle(QStringLiteral("Versions-Änderungen"));
    ShellFensterLayoutSchreiben(this);
    // Written at every close, also when the user opened the window by hand, so the notes of the
    // running version count as shown in both cases.
    ShellUserConfigSchreiben(SchluesselVersionsAenderungenGezeigt, ProgrammVersion(), Tdatentyp::s);
    e->accept();
    setProperty("korvFreigegeben", true);
    // The window is marked and signed off before the cockpit is called, so the register no longer
    // lists it while the cockpit brings up the last chosen window. That call is made only if the
    // window was opened automatically and a cockpit is open.
    FensterRegister::Abmelden(this);
    if (TFcockpit* c = FensterRegister::Offen<TFcockpit>(); nachUpdate && c)
        c->ZuletztGewaehltesFensterZeigen(false);
}

} // namespace korv
