/*
 * Fills a document's customer fields from a contact chosen in the search dialog, and in the other
 * direction hands a document's values over for a contact table. Both functions rely on the field
 * pairs loaded by KundenfeldZuordnungLaden. KundeSuchen runs the query and the dialog, reads the
 * choice from the shared LookupStand, puts the form into editing if needed, and then updates the
 * control records and their controls. KundeInTransferRecEintragen leaves its result in the shared
 * TransferListe.
 */
#include "shell/dialoge/KundeSuchen.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"

#include "core/Programmwerte.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/queries/KundensucheAbfragen.h"
#include "database/queries/LookupAbfragen.h"
#include "platform/ui/DialogService.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QPushButton>

namespace korv {

namespace {

const QString Gebucht = QStringLiteral("GEBUCHT");

// Blank text counts as empty, just like a null value, so a field holding mere spaces is replaced
// by its substitute below.
bool LeerKundeSuchen(const QVariant& v) { return VariantLeer(v) || IstDatenbankNull(v) || TextTrimmen(v.toString()).isEmpty(); }

bool ZeigtDialog(const QString& Dokumenttabelle)
{
    return TextGleich(Dokumenttabelle, tabelle::MIETHEAD) ||
           TextGleich(Dokumenttabelle, tabelle::TAGESGESCHAEFT) ||
           TextGleich(Dokumenttabelle, tabelle::DEBRECHHEAD);
}

// TAGESGESCHAEFT is missing here although it shows the dialog, so such a document is not treated
// as booked whatever its F.Zustand says.
bool MitZustand(const QString& Dokumenttabelle)
{
    return TextGleich(Dokumenttabelle, tabelle::MIETHEAD) ||
           TextGleich(Dokumenttabelle, tabelle::DEBRECHHEAD);
}

} // namespace

void KundeSuchen(const TKundeSucheFenster& F, TDatContRecArray& RecArr, const QString& Tabelle,
                 bool KundeIDVorhanden, const QString& SuchFeld, const QString& SuchWert)
{
    TFeldPaare Haupt;
    TFeldPaare Adresse;
    KundenfeldZuordnungLaden(F.Dokumenttabelle, Tabelle, Haupt, Adresse);

    if (!ZeigtDialog(F.Dokumenttabelle))
        return;

    TFsuchergebnis* D = TFsuchergebnis::Erzeugen(true);
    D->LookupLayoutName = Tabelle;
    KundensucheAbfrage(*D->FDQsuchergebnis, RecArr, F.Dokumenttabelle, Tabelle, KundeIDVorhanden, SuchFeld,
                       SuchWert);
    if (!D->AbfrageOeffnenOderAufgeben())
        return;
    // A result without columns has nothing to show; the dialog is signed off and released here
    // because Zeigen is not reached.
    if (D->FDQsuchergebnis->fieldCount() == 0) {
        FensterRegister::Abmelden(D);
        D->deleteLater();
        return;
    }
    // With no hits the dialog still opens, but there is no row to take over.
    if (D->FDQsuchergebnis->isEmpty()) {
        D->BallesUebernehmen()->setEnabled(false);
        D->BbisherLeereUebernehmen()->setEnabled(false);
    }
    const int Ergebnis = D->Zeigen();
    if (Ergebnis != LookupUebernommenCode || !LookupStand.ErgebnisDatensatzVorhanden)
        return;

    const bool Gebuchtes = MitZustand(F.Dokumenttabelle) && TextGleich(F.Zustand, Gebucht);
    const bool Speichern = F.ZeigtSpeichern && F.ZeigtSpeichern();
    // The form has to be in editing before its fields change: an existing head row is edited,
    // otherwise a new one is started. This is skipped for a booked document and when
    // F.ZeigtSpeichern reports true. The callbacks are optional, and an unset one is passed over.
    if (!Gebuchtes && !Speichern) {
        const bool HatZeilen = F.Kopfabfrage && F.Kopfabfrage->isOpen() && !F.Kopfabfrage->isEmpty();
        if (HatZeilen && F.Aendern)
            F.Aendern();
        else if (!HatZeilen && F.Neu)
            F.Neu();
    }

    // A reference into the shared LookupStand, so another lookup during the loop would change the
    // row being read.
    const TLookupDatensatz& Zeile = LookupStand.LookupErgebnisDatensatz;
    const bool Alle = LookupStand.AlleUebernehmen;
    bool IDGewaehlt = false;
    int KundeID = 0;
    for (const auto& [Kontaktfeld, Wert] : Zeile.Felder) {
        const QString Dok = ZuordnungDokumentfeld(Haupt, Kontaktfeld);
        if (Dok.isEmpty())
            continue;
        // Unless everything is to be taken over, a document field that already has a value keeps
        // it.
        if (Alle || !FeldWertVorhanden(RecArr, Dok)) {
            QVariant Neu = Wert;
            // An empty contact value is replaced by the contact field that the address pairs name
            // for the same document field, provided that one is a different field and filled.
            // Otherwise the empty value is written.
            if (LeerKundeSuchen(Neu)) {
                const QString Ersatz = ZuordnungKontaktfeld(Adresse, Dok);
                if (!Ersatz.isEmpty() && !TextGleich(Ersatz, Kontaktfeld) && !LeerKundeSuchen(Zeile.Wert(Ersatz)))
                    Neu = Zeile.Wert(Ersatz);
            }
            ControlRecWertSetzen(RecArr, Dok, Neu, true);
            // The ID counts as chosen only if it was really written, so a document that kept its
            // own ID does not get the link stored below.
            if (TextGleich(Kontaktfeld, feld::KT_ID) && !LeerKundeSuchen(Neu)) {
                IDGewaehlt = true;
                KundeID = Neu.toInt();
            }
        }
        // Outside the condition above, so a field that kept its value is displayed again too. An
        // empty FeldName means that no control record was found.
        TDatControlRec R;
        ControlRecZuFeld(RecArr, Dok, R);
        if (F.Form && !R.FeldName.isEmpty())
            ControlRecInControlAnzeigen(F.Form, R);
    }

    // A booked document keeps its customer data; only the link to the contact is stored.
    if (IDGewaehlt && Gebuchtes && F.Kopfabfrage && F.Kopfabfrage->isOpen() && !F.Kopfabfrage->isEmpty()) {
        try {
            KundeIDEintragen(*F.Kopfabfrage, F.Dokumenttabelle, KundeID);
        } catch (const data::DbError& e) {
            // Drops the pending change before the message appears; the early return leaves
            // BkundeEintragen as it was.
            F.Kopfabfrage->cancel();
            ui::DialogService::error(e.message());
            return;
        }
        if (F.BkundeEintragen)
            F.BkundeEintragen->setEnabled(false);
    }
}

void KundeInTransferRecEintragen(const TDatContRecArray& RecArr, QWidget* Form,
                                 const QString& Dokumenttabelle, const QString& Zieltabelle)
{
    TFeldPaare Haupt;
    TFeldPaare Adresse;
    KundenfeldZuordnungLaden(Dokumenttabelle, Zieltabelle, Haupt, Adresse);
    // Earlier entries are discarded first, so the list is empty when no field has a counterpart.
    TransferListe.clear();
    for (const TDatControlRec& r : RecArr) {
        // The pairs are read backwards here, from document field to contact field; control records
        // without a counterpart are left out.
        const QString K = ZuordnungKontaktfeld(Haupt, r.FeldName);
        if (!K.isEmpty())
            TransferListe.append(TTransferRec{Form, K, r.Wert});
    }
}

} // namespace korv
