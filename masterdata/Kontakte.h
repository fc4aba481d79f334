// The contacts window: every person and firm the shop deals with, and per contact its supplier
// and partner record, its planned follow-ups and the log of exchanges. Document windows ask it
// for a contact: a new one prefilled from their values, whose key goes back into their
// "E_KontaktID", or an existing one whose differing values the change-merge dialog offers.
#pragma once

#include "database/settings/Zustandsfarben.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Kontakte.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

#include <functional>

class QMenu;

namespace korv {

class TFkontakte : public TDatenfensterForm {
    Q_OBJECT
public:
    TFkontakte();

    // Creates the window when needed and shows it. A transfer list of contact fields starts a new
    // contact prefilled with them (no "KT_ID" or an empty one) or offers the values for merging
    // into the contact of that key. With KontaktNeuEintragen, a new contact saved next is entered
    // into the asking window's "E_KontaktID".
    static TFkontakte* Fensterzeigen(QWidget* AufrufDurchForm, bool KontaktNeuEintragen,
                                     ui::ActionList* AL, TActionQuelle AQ, bool FormimHintergrund);
    // Shows the contact of that key; a text that is no key (empty, not a whole number,
    // negative) does nothing, not even open the window.
    static void Kontaktanzeigen(const QString& IDtext);

    // The contacts with open follow-ups, once per follow-up ("alle": every one; empty: those
    // without an employee in charge; NaechsteXtage <> 0: due up to today plus that many days).
    void FaelligeKontaktaufnahmen(const QString& MitarbeiterName, int NaechsteXtage);

    TDatenfensterTabelle& Kontakte();
    TDatenfensterTabelle& Partner();
    TDatenfensterTabelle& Lieferant();
    TDatenfensterTabelle& Kontaktaufnahme();
    TDatenfensterTabelle& Dialog();

    void A_NeuExecute(TDatenfensterTabelle& T) override;
    void A_AendernExecute(TDatenfensterTabelle& T) override;

    // The handlers of the window's own controls, public so that code can run them as a user's
    // action would.
    void CobAnredeChange();
    void B_UebernehmenMouseUp(Qt::MouseButton Taste);
    void B_ImBrowserAnzeigenClick();
    void E_Job_KontaktIDRechtsklick();

    // Where the web button hands an address to the desktop; tests put their own.
    static inline std::function<bool(const QUrl&)> BrowserOeffnen;

    Ui::TFkontakte ui;

    // The return of a new contact to the asking window.
    QPointer<QWidget> KontaktNeu_AusForm;
    bool KontaktNeu_IDInSendeFormEintragen = false;
    QPointer<ui::ActionList> KontaktNeu_SendeFormAL;
    TActionQuelle KontaktNeu_InSendeFormAQ = AQ_ohneZiel;

protected:
    void ControlsBinden() override;
    void ListenFuellen() override;
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override;
    bool NeuPruefen(const TDatenfensterTabelle& T) override;
    bool AendernPruefen(const TDatenfensterTabelle& T) override;
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    void BerechneteFelderAnlegen();
    void KontaktZeileBerechnen(data::Dataset& Q);
    // The menu's own items: the described ones, then those made from the settings and files.
    QList<TMenueEintrag> MenueEintraege();
    void MenueAufbauen();
    void ControlsVerbinden();
    void MerkmaleEinstellen();
    void FarbenEinstellen();

    void KontaktNeu(TDatenfensterTabelle& T);
    void DialogNeu(TDatenfensterTabelle& T);
    void KontaktNeuZurueckgeben();
    bool VornameRegelAnwenden();
    bool KurznamePruefen(TDatenfensterTabelle& T, const QString& Kurznamefeld, QLineEdit* Edit);
    bool LieferantenNrPruefen();
    void StandardWerte_BeiNeuanlage_Dialog();
    void TransferBearbeiten();
    void KontaktMitIdZeigen(qint64 ID);

    // Corrections on leaving a field; each records the field when it changed its text.
    void Korrigieren(QLineEdit* Edit, const std::function<void(QLineEdit*)>& Regel);
    void CobBundeslandEinstellen(QLineEdit* Edit);
    void CobBundeslandCloseUp();
    void DatumNullen(ui::DateTimePicker* Picker);
    void BlacklistZeigen(bool Job);

    QPointer<QLineEdit> BundeslandEdit;
    QList<int> Spalten_Farbig_KT;
    TFarbArr FarbArr_Kontakte;
    // The mailing action a new dialog line marks the contact with once it is saved.
    QString MailingAktionVorgemerkt_;
    // Read once per opening of the list: the blacklist, and the employers already looked up.
    bool BlacklistGeladen_ = false;
    QStringList Blacklist_;
    QHash<qint64, QVariantList> Arbeitgeber_;
    // The employer's calculated fields by name, made once: every row of the list sets them.
    QStringList ArbeitgeberFeldNamen_;
};

} // namespace korv
