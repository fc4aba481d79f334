// The small modal dialog that gives the documents shown in a list (orders or daily-business cases)
// one new state together. Its caller has checked that they share type and state; the dialog
// offers the caller's states without "GEBUCHT", the empty entry and the common current state,
// and writes the chosen one when "OK" is clicked. Booked rows are left as they are and counted.
#pragma once

#include "database/business/Zustandswechsel.h"
#include "ui_ZustandswechselDialog.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QStringList>

#include <optional>

namespace korv {

class TF_Zustandswechsel : public QDialog {
    Q_OBJECT
public:
    TF_Zustandswechsel(TZustandswechselZiel Zielfenster, const QList<qint64>& IDs,
                       const QStringList& Zustaende, const QString& AktuellerZustand, QWidget* Parent);

    // Shows the dialog modally at the place (a screen position); what it wrote, nothing when it
    // was closed without "OK" or the write failed (the failure is told).
    static std::optional<TZustandswechselErgebnis> Ausfuehren(TZustandswechselZiel Zielfenster,
                                                              const QList<qint64>& IDs,
                                                              const QStringList& Zustaende,
                                                              const QString& AktuellerZustand,
                                                              QWidget* Parent, QPoint Ort);

    void B_OKClick();

    Ui::TF_Zustandswechsel ui;

private:
    TZustandswechselZiel Zielfenster_;
    QList<qint64> IDs_;
    std::optional<TZustandswechselErgebnis> Ergebnis_;
};

} // namespace korv
