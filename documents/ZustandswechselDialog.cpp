/*
 * Runs one state change from choice to write: the static entry point builds the dialog on the
 * stack, the OK handler stores the outcome in a member, and that member is read back once the
 * modal loop ends.
 */
#include "documents/ZustandswechselDialog.h"

#include "core/Datum.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>

namespace korv {

TF_Zustandswechsel::TF_Zustandswechsel(TZustandswechselZiel Zielfenster, const QList<qint64>& IDs,
                                       const QStringList& Zustaende, const QString& AktuellerZustand,
                                       QWidget* Parent)
    : QDialog(Parent), Zielfenster_(Zielfenster), IDs_(IDs)
{
    ui.setupUi(this);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    // No entry is chosen at first: "OK" waits for the user's choice.
    ui.Cob_NeuerZustand->addItems(ZustandsAuswahl(Zustaende, AktuellerZustand));
    // Filling an empty combo box selects its first entry, so the selection is cleared afterwards.
    // The handler below is connected later and does not see this change; until the first choice
    // the button keeps the form's state.
    ui.Cob_NeuerZustand->setCurrentIndex(-1);
    connect(ui.Cob_NeuerZustand, &QComboBox::currentIndexChanged, this,
            [this](int i) { ui.B_OK->setEnabled(i >= 0); });
    connect(ui.B_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.B_OK, &QPushButton::clicked, this, &TF_Zustandswechsel::B_OKClick);
}

void TF_Zustandswechsel::B_OKClick()
{
    const QString Neu = ui.Cob_NeuerZustand->currentText();
    // Without a selection the text is empty: nothing is written and the dialog stays open.
    if (Neu.isEmpty())
        return;
    try {
        // If this throws, Ergebnis_ stays empty, which is how the caller learns of the failure.
        Ergebnis_ = ZustandWechseln(Zielfenster_, IDs_, Neu, DatumZeitZuZeitwert(QDateTime::currentDateTime()));
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        reject();
        return;
    }
    accept();
}

std::optional<TZustandswechselErgebnis> TF_Zustandswechsel::Ausfuehren(TZustandswechselZiel Zielfenster,
                                                                       const QList<qint64>& IDs,
                                                                       const QStringList& Zustaende,
                                                                       const QString& AktuellerZustand,
                                                                       QWidget* Parent, QPoint Ort)
{
    TF_Zustandswechsel d(Zielfenster, IDs, Zustaende, AktuellerZustand, Parent);
    // Ort (200, 100) puts the dialog at (250, 150).
    d.move(Ort + QPoint(50, 50));
    d.exec();
    return d.Ergebnis_;
}

} // namespace korv
