// The shop's employees and their hourly wage lines. An employee is a contact with a short name by
// which every other table names them, properties, a shortcut key, an inactive flag and an
// availability rule; the wage lines price worked time for a range of days, weekdays and hours.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_MitarbeiterFenster.h"

class QPlainTextEdit;

namespace korv {

// The times of the day as "hh:mm" from "00:00" on, every Takt minutes: the items of the time
// combos of wage lines and planning entries.
QString UhrzeitText(int Minuten);
QStringList UhrzeitenImTakt(int Takt);

// The contact block of an employee's contact: salutation, first name, name and the contact info;
// all empty for an ID (0 or below) that names no contact.
void MitarbeiterKontaktZeigen(qint64 KontaktID, QLineEdit* Anrede, QLineEdit* Vorname, QLineEdit* Name,
                              QPlainTextEdit* Info);

class TF_Mitarbeiter : public TDatenfensterVon<TF_Mitarbeiter> {
    Q_OBJECT
public:
    TF_Mitarbeiter();

    // Shows the employee of that short name; an empty name does nothing, unsaved input in the
    // window refuses the request with its message.
    static TF_Mitarbeiter* MitarbeiterAnzeigen(const QString& Kurzname);

    TDatenfensterTabelle& Mitarbeiter();
    TDatenfensterTabelle& Entlohnung();

    // The contact lookup behind the right button of the contact edit: contacts whose first or
    // last name holds the typed short name.
    void KontaktLookup();

    void A_NeuExecute(TDatenfensterTabelle& T) override;

    Ui::TF_Mitarbeiter ui;

protected:
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    void KontaktBlockZeigen();
    void KurzwahlGewaehlt();
    void EigenschaftAngekreuzt(int Index, bool An);
    void LohnDatumGeaendert(bool Bis);
    // The shown employee's stored value of the field; empty without a shown row.
    QString Gespeichert(const QString& Feld) const;
};

} // namespace korv
