/*
 * Settles the target folder, either picked by hand or chosen among installations found by a disk
 * search. The search runs in the GUI thread and handles events at each folder it visits, so clicks
 * arrive in the middle of it; sucheLaeuft_ and the wizard's SuchAbbruch coordinate the two. The
 * radio buttons decide which source counts, and GewaehlterOrdner() resolves them for
 * validatePage() and for the install page. Picking a folder merely warns about problems, while
 * validatePage() can refuse it.
 */
#include "setup/wizard/Ordnerwahl.h"

#include "platform/ui/DialogService.h"
#include "setup/engine/Dateisuche.h"
#include "setup/engine/SetupPaket.h"
#include "setup/engine/Zielordner.h"
#include "setup/wizard/Aufgaben.h"
#include "setup/wizard/Ordnertipps.h"
#include "setup/wizard/SetupAssistent.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv::setup {

namespace {

// Names the widget and returns the same pointer with its own type, so creating and naming fit into
// one assignment.
template <typename T>
T* Benannt(T* w, const char* Name)
{
    w->setObjectName(QLatin1String(Name));
    return w;
}

} // namespace

TFordner::TFordner(TFsetup* Assistent)
    : QWizardPage(Assistent)
    , SuchOrdner{QDir::cleanPath(QDir::homePath()), QStringLiteral("/opt")}
    , assistent_(Assistent)
{
    setObjectName(QStringLiteral("TFordner"));
    setTitle(QStringLiteral("Zielordner"));
    setSubTitle(QStringLiteral("Wohin soll Korvantis installiert werden?"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Das Setup wird Korvantis in den folgenden Ordner installieren:"), this);
    Eordner = Benannt(new QLineEdit(this), "Eordner");
    // Typing is locked, so it cannot get round the checks in AnderenOrdnerWaehlen().
    Eordner->setReadOnly(true);
    auto* hinweis = new QLabel(QStringLiteral("Klicken Sie auf \"Weiter\" um fortzufahren. Klicken Sie auf \"Anderen Ordner "
                                              "wählen\", falls Sie einen anderen Ordner als Installations-Verzeichnis "
                                              "auswählen möchten."),
                               this);
    hinweis->setWordWrap(true);
    Bdurchsuchen = Benannt(new QPushButton(QStringLiteral("Anderen Ordner wählen"), this), "Bdurchsuchen");
    B_VorherigeInstallationenSuchen = Benannt(new QPushButton(QStringLiteral("Bestehende Installationen suchen"), this),
                                              "B_VorherigeInstallationenSuchen");
    B_SucheAbbrechen = Benannt(new QPushButton(QStringLiteral("Suche abbrechen"), this), "B_SucheAbbrechen");
    B_Tipps = Benannt(new QPushButton(QStringLiteral("?"), this), "B_Tipps");
    B_Tipps->setToolTip(QStringLiteral("Tipps zur Wahl des richtigen Installationsordners"));
    L_BitteOrdnerWaehlen = Benannt(new QLabel(QStringLiteral("Bitte Ordner wählen"), this), "L_BitteOrdnerWaehlen");
    LBordnerBisherige = Benannt(new QListWidget(this), "LBordnerBisherige");
    RBordner1 = Benannt(new QRadioButton(QStringLiteral("den oben angezeigten Ordner"), this), "RBordner1");
    RBordnerBisherigeInstallation =
        Benannt(new QRadioButton(QStringLiteral("den in der Liste gewählten Ordner"), this), "RBordnerBisherigeInstallation");
    PB_Suche = Benannt(new QProgressBar(this), "PB_Suche");
    PB_Suche->setRange(0, 10000);
    L_Status = Benannt(new QLabel(this), "L_Status");

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Eordner, 1);
    zeile->addWidget(Bdurchsuchen);
    auto* suche = new QHBoxLayout;
    suche->addWidget(B_VorherigeInstallationenSuchen);
    suche->addWidget(B_SucheAbbrechen);
    suche->addStretch();
    suche->addWidget(B_Tipps);
    layout->addWidget(text);
    layout->addLayout(zeile);
    layout->addWidget(hinweis);
    layout->addLayout(suche);
    layout->addWidget(PB_Suche);
    layout->addWidget(L_Status);
    layout->addWidget(L_BitteOrdnerWaehlen);
    layout->addWidget(LBordnerBisherige);
    layout->addWidget(RBordner1);
    layout->addWidget(RBordnerBisherigeInstallation);
    layout->addStretch();

    for (QWidget* w : std::initializer_list<QWidget*>{B_SucheAbbrechen, B_Tipps, LBordnerBisherige, L_BitteOrdnerWaehlen,
                                                      RBordner1, RBordnerBisherigeInstallation, PB_Suche, L_Status})
        w->hide();
    // Ticked before toggled is connected, so WahlFaerben() does not run while the page is being
    // built.
    RBordner1->setChecked(true);

    // A press on the button stops a running search at once; the dialog comes when it has ended.
    connect(Bdurchsuchen, &QPushButton::pressed, this, [this] {
        if (sucheLaeuft_)
            assistent_->SuchAbbruch = true;
    });
    // If the search still runs when the click arrives, the dialog is only noted for later. If it
    // ended between press and release, the dialog opens right here.
    connect(Bdurchsuchen, &QPushButton::clicked, this, [this] {
        if (sucheLaeuft_)
            ordnerWahlNachSuche_ = true;
        else
            AnderenOrdnerWaehlen();
    });
    connect(B_VorherigeInstallationenSuchen, &QPushButton::clicked, this, &TFordner::BestehendeInstallationenSuchen);
    connect(B_SucheAbbrechen, &QPushButton::clicked, this, [this] { assistent_->SuchAbbruch = true; });
    connect(B_Tipps, &QPushButton::clicked, this, [this] {
        TFordnertipps tipps(this);
        tipps.exec();
    });
    connect(LBordnerBisherige, &QListWidget::itemClicked, this, [this] { RBordnerBisherigeInstallation->setChecked(true); });
    connect(RBordner1, &QRadioButton::toggled, this, &TFordner::WahlFaerben);
}

void TFordner::initializePage()
{
    // QWizard calls this on the way forward, not on return from a later page, so a chosen folder
    // survives a step back to this page.
    Eordner->setText(StandardZielordner());
}

bool TFordner::isComplete() const
{
    // Locks the way on during a search, when the choice is still open.
    return !sucheLaeuft_;
}

// Both colours come from the page's palette, not from the two widgets, whose own Base colour is
// overwritten here; otherwise the colours could not be swapped back. One button's toggled signal
// is enough, as it fires on ticking and unticking.
void TFordner::WahlFaerben()
{
    // The active choice in the window's colour, the other in the buttons' face colour.
    const QColor fenster = palette().color(QPalette::Base);
    const QColor knopf = palette().color(QPalette::Button);
    const bool erste = RBordner1->isChecked();
    QPalette p = Eordner->palette();
    p.setColor(QPalette::Base, erste ? fenster : knopf);
    Eordner->setPalette(p);
    p = LBordnerBisherige->palette();
    p.setColor(QPalette::Base, erste ? knopf : fenster);
    LBordnerBisherige->setPalette(p);
}

void TFordner::AnderenOrdnerWaehlen()
{
    // The folder so far is both the dialog's starting point and the fallback for a system folder.
    const QString bisher = Eordner->text().trimmed();
    const QString gewaehlt = ui::DialogService::chooseFolder(QStringLiteral("Bitte Ordner wählen"), bisher);
    if (gewaehlt.isEmpty()) {
        ui::DialogService::information(QStringLiteral("Kein neues Zielverzeichnis gewählt."));
        return;
    }
    QString ordner = QDir::cleanPath(gewaehlt);
    // A search with hits has disabled this button. It has to become the active choice again, or
    // GewaehlterOrdner() would go on returning the list entry.
    RBordner1->setEnabled(true);
    RBordner1->setChecked(true);
    // Yes takes the old folder back, another answer keeps the new one. With /home/a/k as bisher
    // and a system folder picked, Yes ends with /home/a/k, and the write test then checks that
    // folder.
    if (SystemOrdner(ordner)
        && ui::DialogService::ask(SystemOrdnerFrage(ordner, bisher), ui::DialogButton::Yes | ui::DialogButton::No)
               == ui::DialogButton::Yes)
        ordner = bisher;
    // Only a warning: the folder is entered even after a failed test. Whether it can be used is
    // decided in validatePage().
    if (!SchreibtestOrdner(ordner))
        ui::DialogService::warning(SchreibtestMeldung(ordner));
    Eordner->setText(ordner);
}

void TFordner::BestehendeInstallationenSuchen()
{
    // Both flags may be left over from an earlier run; a stale SuchAbbruch would end the new
    // search at its first folder.
    assistent_->SuchAbbruch = false;
    ordnerWahlNachSuche_ = false;
    L_Status->setText(QStringLiteral("Keine vorherigen Korvantis-Installationen (Version 3.3.4 oder neuer) gefunden."));
    L_Status->show();
    B_SucheAbbrechen->show();
    PB_Suche->setValue(0);
    PB_Suche->show();
    LBordnerBisherige->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{LBordnerBisherige, L_BitteOrdnerWaehlen, RBordner1,
                                                      RBordnerBisherigeInstallation})
        w->hide();
    // Set before the signal, because isComplete() reads it. Back is locked separately, as
    // isComplete() governs only the way forward.
    sucheLaeuft_ = true;
    emit completeChanged();
    wizard()->button(QWizard::BackButton)->setEnabled(false);

    TDateiSuche suche;
    // Leaves out the setup's own package folder, so a program file in there is not listed as an
    // installation.
    suche.Ausgenommen = {PaketOrdner(assistent_->SetupOrdner())};
    suche.JeOrdner = [this](const QString& Ordner) {
        // Handles waiting clicks and repaints first and looks at the flag afterwards, so an abort
        // takes effect at this very folder. Without it the window would freeze for the whole
        // search.
        QCoreApplication::processEvents();
        if (assistent_->SuchAbbruch)
            return false;
        // The number of folders is not known, so the bar runs in circles: 9998 goes to 9999, then
        // 9999 + 1 reaches the maximum of 10000 and it starts again at 0.
        PB_Suche->setValue(PB_Suche->value() + 1 >= PB_Suche->maximum() ? 0 : PB_Suche->value() + 1);
        L_Status->setText(OrdnerKurz(Ordner));
        return true;
    };
    QStringList treffer;
    suche.DateiSuche(SuchOrdner, HauptprogrammName, treffer, true, true);

    PB_Suche->hide();
    B_SucheAbbrechen->hide();
    if (treffer.isEmpty()) {
        L_Status->setText(QStringLiteral("Keine vorherigen Korvantis-Installationen gefunden."));
    } else {
        L_Status->hide();
        // A hit is the program file's path, while the list holds its folder: /home/a/k/prog
        // becomes /home/a/k.
        for (const QString& t : std::as_const(treffer))
            LBordnerBisherige->addItem(QFileInfo(t).absolutePath());
        for (QWidget* w : std::initializer_list<QWidget*>{LBordnerBisherige, L_BitteOrdnerWaehlen, RBordner1,
                                                          RBordnerBisherigeInstallation})
            w->show();
        // The first hit is preselected, so "Weiter" works without a click in the list.
        // setCurrentRow() emits no itemClicked, so the radio button has to be ticked here.
        RBordner1->setEnabled(false);
        RBordnerBisherigeInstallation->setChecked(true);
        LBordnerBisherige->setCurrentRow(0);
    }
    // Cleared before the signal, so isComplete() opens the way on again. A return added above this
    // point would leave the page locked.
    sucheLaeuft_ = false;
    emit completeChanged();
    wizard()->button(QWizard::BackButton)->setEnabled(true);
    // The folder dialog had to wait, since it sets the same radio buttons as the results above.
    // Clearing the flag first makes it open only once per request.
    if (ordnerWahlNachSuche_) {
        ordnerWahlNachSuche_ = false;
        AnderenOrdnerWaehlen();
    }
}

QString TFordner::GewaehlterOrdner() const
{
    // The field counts when its button is ticked, when the choice is hidden for want of hits, or
    // when the list has no current entry. isHidden() asks for an explicit hide(); !isVisible()
    // would also be true while another page is showing, as when the install page calls this.
    if (RBordner1->isChecked() || RBordner1->isHidden() || !LBordnerBisherige->currentItem())
        return Eordner->text().trimmed();
    return LBordnerBisherige->currentItem()->text();
}

bool TFordner::validatePage()
{
    const QString ordner = GewaehlterOrdner();
    QString datei;
    // A folder that fails this test keeps the user on the page, with the message naming folder and
    // file.
    if (!DateiAenderbar(ordner, datei)) {
        ui::DialogService::warning(NichtAenderbarMeldung(ordner, datei));
        return false;
    }
    // cleanPath() drops a trailing slash, so /home/a/k/ and /home/a/k give the same file path. The
    // tasks page is told on each pass, since the folder may have changed after a step back.
    assistent_->Aufgaben->NurUpdateErlauben(QFileInfo::exists(QDir::cleanPath(ordner) + u'/' + ClientBibliothekName));
    return true;
}

} // namespace korv::setup
