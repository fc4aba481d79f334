// The database page of the global settings window: where the settings file and the database
// are, the backup folder (chosen here only where this workstation sees the server's folders),
// the age of the youngest backup in hours and days, and the document folders.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace korv {

class TDatenbankTeil : public QObject, public TEinstellungsTeil {
    Q_OBJECT
public:
    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;

    void BdasiOrdnerClick();
    // Folder dialog for a document folder, starting at the program's folder.
    void OrdnerDokumenteWaehlen(QWidget* Edit, const QString& Titel);
    // Whether the backup folder is seen from another computer (the server) than this one.
    bool SicherungAufAnderemComputer() const;

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    void PfadLabelOeffnen(const QString& Pfad);

};

} // namespace korv
