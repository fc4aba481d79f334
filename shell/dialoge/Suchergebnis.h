// The one modal result list of every lookup: a query's rows in a grid, next to the control that
// asked; the user takes a row, clears the calling field with "0", or cancels.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QLineEdit;
class QPushButton;

namespace Ui {
class TFsuchergebnis;
}

namespace korv::data {
class Dataset;
}

namespace korv {

class TDBGrid_plus;

// All fields of the row that was taken, in the query's order.
struct TLookupDatensatz {
    QList<QPair<QString, QVariant>> Felder;
    // The value of the field (trimmed, case-free); an invalid value when the row lacks it.
    QVariant Wert(const QString& Feld) const;
    bool Hat(const QString& Feld) const;
};

// What the last lookup handed back; one for the whole program, since the dialog is modal. Read
// by the lookup routines right after the dialog has closed.
struct TLookupStand {
    QVariant LookupErgebnis;                  // Null after "Abbrechen", empty after "0"
    bool ErgebnisDatensatzVorhanden = false;
    TLookupDatensatz LookupErgebnisDatensatz; // the taken row, when there is one
    bool LookupGeleert = false;
    bool LookupUebernommen = false;
    bool AlleUebernehmen = false;             // "OK" rather than "Nur bisher Leere übernehmen"
};
inline TLookupStand LookupStand;

// Result codes of a lookup.
enum LookupErgebnisCode { LookupAbgebrochen = 0, LookupGeleertCode = 1, LookupUebernommenCode = 2 };
// 2 when a take-over button was pressed, else 1 when "0" was, else 0.
int LookupErgebnisAusStand();

// One tip for a lookup that found nothing.
struct THilfeRec {
    int HilfeID;
    QString TabFeld1;
    QString TabFeld2;
    QString Tipp;
};

// Opens the help page of a context number; the program sets it where help pages exist.
inline std::function<void(int HilfeID)> HilfeKontextZeigen;

class TFsuchergebnis : public QDialog {
    Q_OBJECT
public:
    // The dialog of the running lookup, created when there is none. Without MitNurLeere (every
    // lookup but the customer search) "Nur bisher Leere übernehmen" is hidden.
    static TFsuchergebnis* Erzeugen(bool MitNurLeere);

    ~TFsuchergebnis() override;

    QString Lookup_Feld;
    QPointer<QWidget> Lookup_Edit;
    QPointer<QLineEdit> Ziel_Edit;
    QString HilfeZuLookupFeld;
    int HilfeZuLookupFeldID = -1;
    bool ErsteSpalteVerbergen = false;
    // The name under which this lookup keeps its grid layout: each lookup its own, so that one
    // search does not change the columns of every later one.
    QString LookupLayoutName;

    data::Dataset* FDQsuchergebnis = nullptr;
    TDBGrid_plus* DBGsuchergebnis() const;
    QPushButton* Babbrechen() const;
    QPushButton* BbisherLeereUebernehmen() const;
    QPushButton* B_Leer() const;
    QPushButton* BallesUebernehmen() const;

    // Opens the query with the SQL (and parameters) set on it, titles the columns, restores the
    // layout stored under LookupLayoutName and sizes the width to the columns.
    void AbfrageOeffnen();
    // AbfrageOeffnen for a caller that gives up on a database error: the error is shown and the
    // dialog goes (unregistered, deleted later). False then.
    bool AbfrageOeffnenOderAufgeben();
    // Sizes the dialog by its rows and places it below the control (above when there is no room),
    // always inside the work area of the screen.
    void Set_OptimaleFensterposition(QWidget* Sender);
    bool HilfeZuFeldVorhanden(const QString& Feld);
    // Shows the dialog modally and gives the result code; the dialog is gone afterwards.
    int Zeigen();

    void BallesUebernehmenClick(QPushButton* Geklickt);
    void B_LeerClick();
    void BabbrechenClick();

    static const QList<THilfeRec>& HilfeTabelle();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit TFsuchergebnis(QWidget* Parent = nullptr);
    void FormActivate();
    void EnterGedrueckt();
    bool Geschlossen_ = false;
    bool Platziert_ = false;
    QPointer<QWidget> Anker_;
    Ui::TFsuchergebnis* ui;
};

} // namespace korv
