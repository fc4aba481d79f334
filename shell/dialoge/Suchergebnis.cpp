#include "shell/dialoge/Suchergebnis.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"

#include "ui_Suchergebnis.h"

#include "core/Log.h"
#include "core/TextVergleich.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/fenster/Layouts.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldverzeichnis.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "database/queries/LookupAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/DialogPlatz.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace korv {

namespace {
const QString TextNurLeere = QStringLiteral("Nur bisher Leere übernehmen");
const QString TextWarum = QStringLiteral("Warum kein Ergebnis?");
const QString TextHilfe = QStringLiteral("Hilfe");
constexpr int Zeilenhoehe = 23;
constexpr int HoeheZusatz = 42;
constexpr int MinHoehe = 200;
constexpr int MaxHoehe = 500;
constexpr int Abstand = 10;
} // namespace

QVariant TLookupDatensatz::Wert(const QString& Feld) const
{
    for (const auto& f : Felder)
        if (TextGleich(f.first, Feld))
            return f.second;
    return {};
}

bool TLookupDatensatz::Hat(const QString& Feld) const
{
    return std::any_of(Felder.begin(), Felder.end(), [&](const auto& f) { return TextGleich(f.first, Feld); });
}

int LookupErgebnisAusStand()
{
    if (LookupStand.LookupUebernommen)
        return LookupUebernommenCode;
    if (LookupStand.LookupGeleert)
        return LookupGeleertCode;
    return LookupAbgebrochen;
}

const QList<THilfeRec>& TFsuchergebnis::HilfeTabelle()
{
    static const QList<THilfeRec> t = {
        {410, feld::LFT_Kontakt_ID, feld::LFT_Kurzname,
         QStringLiteral("Sind überhaupt Lieferanten festgelegt? Sie können im Fenster Kontakte auf der "
                        "Registerkarte Lieferanten jeden Kontakt als Lieferanten eintragen.")},
    };
    return t;
}

TFsuchergebnis* TFsuchergebnis::Erzeugen(bool MitNurLeere)
{
    return FensterRegister::OffenOderNeu<TFsuchergebnis>([MitNurLeere] {
        auto* f = new TFsuchergebnis(QApplication::activeWindow());
        if (!MitNurLeere)
            f->BbisherLeereUebernehmen()->hide();
        return f;
    });
}

TFsuchergebnis::TFsuchergebnis(QWidget* Parent)
    : QDialog(Parent), ui(new Ui::TFsuchergebnis)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    // Nothing is written through this query: it has no update table, and the grid edits nothing.
    FDQsuchergebnis = AbfrageErzeugen(this);
    FDQsuchergebnis->setObjectName(QStringLiteral("FDQsuchergebnis"));
    DBGsuchergebnis()->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGsuchergebnis()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGsuchergebnis()->AbfrageSetzen(FDQsuchergebnis);
    ReadUserConfig(this);
    LookupStand = TLookupStand{};
    LookupStand.LookupErgebnis = LookupAbgebrochenWert();

    connect(BallesUebernehmen(), &QPushButton::clicked, this, [this] { BallesUebernehmenClick(BallesUebernehmen()); });
    connect(BbisherLeereUebernehmen(), &QPushButton::clicked, this,
            [this] { BallesUebernehmenClick(BbisherLeereUebernehmen()); });
    connect(B_Leer(), &QPushButton::clicked, this, &TFsuchergebnis::B_LeerClick);
    connect(Babbrechen(), &QPushButton::clicked, this, &TFsuchergebnis::BabbrechenClick);
    connect(DBGsuchergebnis(), &QAbstractItemView::doubleClicked, this, [this] {
        if (BallesUebernehmen()->isEnabled())
            BallesUebernehmenClick(BallesUebernehmen());
        else
            BabbrechenClick();
    });
    // Enter and Esc act on the dialog whichever of its controls has the focus.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

TFsuchergebnis::~TFsuchergebnis()
{
    delete ui;
}

TDBGrid_plus* TFsuchergebnis::DBGsuchergebnis() const { return ui->DBGsuchergebnis; }
QPushButton* TFsuchergebnis::Babbrechen() const { return ui->Babbrechen; }
QPushButton* TFsuchergebnis::BbisherLeereUebernehmen() const { return ui->BbisherLeereUebernehmen; }
QPushButton* TFsuchergebnis::B_Leer() const { return ui->B_Leer; }
QPushButton* TFsuchergebnis::BallesUebernehmen() const { return ui->BallesUebernehmen; }

bool TFsuchergebnis::AbfrageOeffnenOderAufgeben()
{
    try {
        AbfrageOeffnen();
    } catch (const data::DbError& e) {
        ui::DialogService::error(e.message());
        FensterRegister::Abmelden(this);
        deleteLater();
        return false;
    }
    return true;
}

void TFsuchergebnis::AbfrageOeffnen()
{
    TDBGrid_plus* g = DBGsuchergebnis();
    FDQsuchergebnis->open();
    AnzeigeNamenSetzen(FDQsuchergebnis);
    g->AbfrageSetzen(FDQsuchergebnis);
    const int Spalten = g->model() ? g->model()->columnCount() : 0;
    if (Spalten > 0) {
        AlleSpaltenOptimaleBreite(g);
        if (!LookupLayoutName.isEmpty())
            ReadUserConfig_DBGrid(g, LookupLayoutName);
    }
    if (ErsteSpalteVerbergen && Spalten > 0)
        g->setColumnWidth(0, 0);
    int Summe = 0;
    for (int c = 0; c < Spalten; ++c)
        if (!g->isColumnHidden(c))
            Summe += g->columnWidth(c);
    const int d = Spalten > 0 ? 60 : 300;
    resize(std::max(minimumWidth(), Summe + d), height());
}

void TFsuchergebnis::Set_OptimaleFensterposition(QWidget* Sender)
{
    Platziert_ = true;
    Anker_ = Sender;
    const int Zeilen = FDQsuchergebnis->isOpen() ? FDQsuchergebnis->recordCount() : 0;
    const int h = std::clamp((Zeilen + 1) * Zeilenhoehe + HoeheZusatz, MinHoehe, MaxHoehe);
    // Places and heights below are those of the window with its frame; the rows decide the
    // height of its inside. The frame is known once the window is on the screen (showEvent).
    const int RahmenH = std::max(0, frameGeometry().height() - height());
    const int RahmenB = std::max(0, frameGeometry().width() - width());
    int H = h + RahmenH;
    const int MinH = MinHoehe + RahmenH;

    QScreen* Schirm = Sender && Sender->screen() ? Sender->screen() : QGuiApplication::primaryScreen();
    const QRect A = Schirm ? Schirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const int AUnten = A.y() + A.height();
    const int ARechts = A.x() + A.width();

    const QPoint P = Sender ? Sender->mapToGlobal(QPoint(0, 0)) : QPoint(50, 50);
    int top = P.y();
    int left = P.x();
    const int below = Sender ? P.y() + Sender->height() + Abstand : P.y();
    if (AUnten >= below + H) {
        top = below;
    } else if (AUnten >= below + MinH) {
        top = below;
        H = AUnten - top;
    } else {
        const int above = P.y() - Abstand - H;
        if (above >= A.y()) {
            top = above;
        } else if (A.y() < P.y() - Abstand - MinH) {
            // Cut so that the dialog ends above the control instead of covering it.
            top = A.y();
            H = P.y() - Abstand - top;
        }
    }
    if (left < A.x())
        left = A.x();

    int w = 30 + RahmenB;
    if (QAbstractItemModel* m = DBGsuchergebnis()->model())
        for (int c = 0; c < m->columnCount(); ++c)
            if (!DBGsuchergebnis()->isColumnHidden(c))
                w += DBGsuchergebnis()->columnWidth(c);
    if (left + w > ARechts)
        w = ARechts - left;
    // The button row stays whole.
    w = std::max({w, minimumWidth() + RahmenB, minimumSizeHint().width() + RahmenB});

    // Whatever the rules gave, the dialog never leaves the work area.
    const QRect R = RechteckImBereich(QRect(left, top, w, std::max(H, MinH)), A);
    resize(R.width() - RahmenB, R.height() - RahmenH);
    move(R.topLeft());
}

bool TFsuchergebnis::HilfeZuFeldVorhanden(const QString& Feld)
{
    HilfeZuLookupFeld.clear();
    HilfeZuLookupFeldID = -1;
    for (const THilfeRec& r : HilfeTabelle()) {
        if (TextGleich(r.TabFeld1, Feld) || TextGleich(r.TabFeld2, Feld)) {
            HilfeZuLookupFeld = r.Tipp;
            HilfeZuLookupFeldID = r.HilfeID;
            return true;
        }
    }
    return false;
}

void TFsuchergebnis::FormActivate()
{
    const bool Leer = !FDQsuchergebnis->isOpen() || FDQsuchergebnis->isEmpty();
    if (Leer && HilfeZuFeldVorhanden(Lookup_Feld)) {
        BbisherLeereUebernehmen()->setText(TextWarum);
        BbisherLeereUebernehmen()->show();
    } else {
        BbisherLeereUebernehmen()->setText(TextNurLeere);
    }
}

void TFsuchergebnis::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Now that the frame is known, the place is worked out again with it.
    if (Platziert_)
        Set_OptimaleFensterposition(Anker_);
    FormActivate();
    DBGsuchergebnis()->setFocus();
}

int TFsuchergebnis::Zeigen()
{
    raise();
    exec();
    const int Ergebnis = LookupErgebnisAusStand();
    FensterRegister::Abmelden(this);
    deleteLater();
    return Ergebnis;
}

void TFsuchergebnis::BallesUebernehmenClick(QPushButton* Geklickt)
{
    const QString Zweiter = BbisherLeereUebernehmen()->text();
    if (Zweiter == TextWarum) {
        ui::DialogService::information(HilfeZuLookupFeld);
        if (HilfeZuLookupFeldID >= 0)
            BbisherLeereUebernehmen()->setText(TextHilfe);
        return;
    }
    if (Zweiter == TextHilfe) {
        if (HilfeKontextZeigen)
            HilfeKontextZeigen(HilfeZuLookupFeldID);
        else
            LogZeileSchreiben(QStringLiteral("Hilfe-Kontext ") + QString::number(HilfeZuLookupFeldID), false, 1);
        BabbrechenClick();
        return;
    }
    // Only a real take-over counts as one: the tip buttons above leave the result a cancel.
    LookupStand.LookupUebernommen = true;
    LookupStand.LookupErgebnis = QVariant(QString());
    LookupStand.AlleUebernehmen = Geklickt != BbisherLeereUebernehmen();
    LookupStand.LookupErgebnisDatensatz = {};
    LookupStand.ErgebnisDatensatzVorhanden = FDQsuchergebnis->isOpen() && !FDQsuchergebnis->isEmpty();
    if (LookupStand.ErgebnisDatensatzVorhanden) {
        for (int i = 0; i < FDQsuchergebnis->fieldCount(); ++i) {
            const data::Field* f = FDQsuchergebnis->field(i);
            LookupStand.LookupErgebnisDatensatz.Felder.append({f->fieldName(), f->value()});
        }
        if (!TextTrimmen(Lookup_Feld).isEmpty()) {
            if (const data::Field* f = FDQsuchergebnis->findField(LookupSpalte(Lookup_Feld))) {
                if (Ziel_Edit)
                    Ziel_Edit->setText(f->asString());
                LookupStand.LookupErgebnis = f->value();
            }
        }
    }
    Lookup_Feld.clear();
    accept();
}

void TFsuchergebnis::B_LeerClick()
{
    LookupStand.LookupGeleert = true;
    LookupStand.LookupErgebnis = QVariant(QString());
    LookupStand.ErgebnisDatensatzVorhanden = false;
    LookupStand.LookupErgebnisDatensatz = {};
    Lookup_Feld.clear();
    if (Ziel_Edit)
        Ziel_Edit->clear();
    accept();
}

void TFsuchergebnis::BabbrechenClick()
{
    LookupStand.LookupErgebnis = LookupAbgebrochenWert();
    LookupStand.ErgebnisDatensatzVorhanden = false;
    LookupStand.LookupErgebnisDatensatz = {};
    reject();
}

void TFsuchergebnis::EnterGedrueckt()
{
    if (BallesUebernehmen()->isEnabled())
        BallesUebernehmenClick(BallesUebernehmen());
    else
        BabbrechenClick();
}

bool TFsuchergebnis::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && isVisible()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EnterGedrueckt();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            BabbrechenClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFsuchergebnis::closeEvent(QCloseEvent* e)
{
    // The close box acts as "Abbrechen"; the flags of earlier presses stay.
    if (!Geschlossen_) {
        LookupStand.LookupErgebnis = LookupAbgebrochenWert();
        LookupStand.ErgebnisDatensatzVorhanden = false;
        LookupStand.LookupErgebnisDatensatz = {};
    }
    QDialog::closeEvent(e);
}

void TFsuchergebnis::done(int r)
{
    if (!Geschlossen_) {
        Geschlossen_ = true;
        WriteUserConfig(this, {}, {}, {}, 0);
        if (!LookupLayoutName.isEmpty() && DBGsuchergebnis()->model())
            WriteUserConfig_DBGrid(DBGsuchergebnis(), LookupLayoutName);
    }
    QDialog::done(r);
}

} // namespace korv
