/*
 * Turns the shown quote into an order and the shown order into an invoice. Both commands take the
 * saved key with GespeicherterKopf, test the link field with BereitsUmgewandelt and hand the
 * conversion to UmwandlungAusfuehren as a function. That one drives the progress bar, refreshes
 * the source row and sorts the outcome into showing the new document, an error or a plain message.
 * Checks of the shown row come first, since the conversion itself works on stored data by key.
 */
#include "documents/Belegumwandlungsbefehle.h"

#include "controls/ShellZuordnung.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "database/business/Belegumwandlung.h"
#include "database/business/Lieferantenbestellung.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/queries/UmwandlungAbfragen.h"
#include "database/queries/Umwandlungsschreiber.h"
#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/DebRechFenster.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "platform/ui/DialogService.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The value of the row the window shows; Null without a shown row.
QVariant KopfWert(TDatenfensterForm& F, const QString& Feld)
{
    // A null that still carries a type becomes an invalid QVariant, so callers meet one kind of
    // "no value".
    const QVariant v = ZeilenWert(F.Kopf().FDQ, Feld);
    return v.isNull() ? QVariant() : v;
}

// A failed conversion wrote nothing; the user learns which write failed and why.
const QString MeldungUmwandlungFehlgeschlagen =
    u"Beim Schritt \"@@\" ist ein Fehler aufgetreten, darum wurde nichts gespeichert.\r\n@@"_s;

} // namespace

std::optional<qint64> GespeicherterKopf(TDatenfensterForm& F, const QString& Schluessel)
{
    if (VorgangNochOffen(&F, false)) {
        ui::DialogService::information(MeldungErstSpeichern);
        return std::nullopt;
    }
    const QVariant ID = KopfWert(F, Schluessel);
    return ID.isNull() ? std::nullopt : std::optional<qint64>(ID.toLongLong());
}

bool BereitsUmgewandelt(TDatenfensterForm& F, const QString& VerweisFeld, const QString& Meldung)
{
    const std::optional<qint64> Ziel = VerknuepfteID(KopfWert(F, VerweisFeld));
    if (Ziel)
        ui::DialogService::information(UmwandlungBereitsErzeugt(Meldung, *Ziel).Meldung);
    return Ziel.has_value();
}

void UmwandlungAusfuehren(TDatenfensterForm& Quelle, const TUmwandlungslauf& Lauf,
                          const std::function<void(const QString& NeueID)>& ZielZeigen,
                          const std::function<void()>& EinstellungFehlt)
{
    using Art = TUmwandlungErgebnis::Art;
    // The numbers the conversion reports are ignored: each report moves the bar by one of the
    // UmwandlungSchritte steps.
    FortschrittStarten(UmwandlungSchritte, 1, false);
    const TUmwandlungErgebnis r = Lauf([](int, int) { FortschrittSchritt(1, QString()); });
    FortschrittBeenden();
    if (r.Ergebnis == Art::Erzeugt || r.Ergebnis == Art::BereitsErzeugt) {
        // The link as stored now: this conversion's, or the one another workstation made meanwhile.
        try {
            Quelle.Kopf().FDQ->refreshRecord();
        } catch (const std::exception& e) {
            // The document exists by now, so a failed refresh is told but does not keep a new one
            // from being shown below.
            ui::DialogService::error(QString::fromUtf8(e.what()));
        }
        Quelle.DBG_CellClick(Quelle.Kopf(), 0);
    }
    switch (r.Ergebnis) {
    case Art::Erzeugt:
        ZielZeigen(QString::number(r.NeueID));
        break;
    case Art::NichtsZuTun:
        break;
    case Art::Fehlgeschlagen:
        ui::DialogService::error(MeldungFuellen(MeldungUmwandlungFehlgeschlagen, {r.Fehlschritt, r.Meldung}));
        break;
    case Art::EinstellungFehlt:
        // RechnungErzeugenClick passes no handler, for instance, so a missing setting falls
        // through to the plain message.
        if (EinstellungFehlt) {
            EinstellungFehlt();
            break;
        }
        [[fallthrough]];
    case Art::BereitsErzeugt:
    case Art::ZustandFalsch:
        ui::DialogService::information(r.Meldung);
        break;
    }
}

void AuftragErzeugenClick(TF_Angebot& F)
{
    const std::optional<qint64> ID = GespeicherterKopf(F, feld::ANG_ID);
    if (!ID)
        return;
    // This tests the row as last read. An order made elsewhere since then comes back from the run
    // as BereitsErzeugt.
    if (BereitsUmgewandelt(F, feld::ANG_AuftragsID, MeldungAuftragBereitsErzeugt))
        return;
    UmwandlungAusfuehren(
        F, [&](const TUmwandlungFortschritt& Fortschritt) { return AuftragErzeugen(*ID, Fortschritt); },
        [](const QString& NeueID) { TF_Auftrag::AuftragAnzeigen(NeueID); });
}

void RechnungErzeugenClick(TF_Auftrag& F)
{
    const std::optional<qint64> ID = GespeicherterKopf(F, feld::WSA_ID);
    if (!ID)
        return;
    // The state is tested before the question, so nobody confirms an invoice that would then be
    // refused.
    if (!RechnungAusZustandMoeglich(KopfWert(F, feld::WSA_Zustand).toString())) {
        ui::DialogService::information(RechnungZustandMeldung());
        return;
    }
    if (ui::DialogService::ask(RechnungFrage(), ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    if (BereitsUmgewandelt(F, feld::WSA_RechnungsID, MeldungRechnungBereitsErzeugt))
        return;
    // Capturing by reference holds here because UmwandlungAusfuehren calls the functions before it
    // returns.
    UmwandlungAusfuehren(
        F, [&](const TUmwandlungFortschritt& Fortschritt) { return RechnungAusAuftragErzeugen(*ID, Fortschritt); },
        [](const QString& NeueID) { TFDebRech::RechnungAnzeigen(NeueID); });
}

} // namespace korv
