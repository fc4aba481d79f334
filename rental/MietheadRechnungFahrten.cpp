/*
 * Turns saved rental orders into an invoice, into business trips and into a text of driver
 * conflicts. The window supplies little more than order keys; the order itself is read by its key
 * for each command, so input still in the controls would be missing from the result. For trips,
 * each order read goes to the DS_Export_Fahrt overload that takes its data, while the report text
 * and two counters are handed along by reference and add up over the orders. Errors thrown in the
 * trip and staff commands end there as an error message; the invoice command turns them into a
 * failed result.
 */
#include "rental/MietheadRechnungFahrten.h"

#include "controls/FensterRegister.h"
#include "controls/ShellZuordnung.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "database/business/Belegumwandlung.h"
#include "database/business/Lieferantenbestellung.h"
#include "database/business/MietauftragFahrten.h"
#include "database/business/Mietrechnung.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/queries/FahrtAbfragen.h"
#include "database/queries/FahrtMietauftragAbfragen.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "documents/Belegumwandlungsbefehle.h"
#include "platform/ui/DialogService.h"
#include "rental/FahrtFenster.h"
#include "rental/FensterVerweise.h"
#include "rental/MietheadFenster.h"

#include <QDate>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The key is looked up in the section "Basis" at each call and nothing is kept here;
// FahrtSchalterAn decides which stored values count as on.
bool Schalter(const QString& Schluessel)
{
    return FahrtSchalterAn(EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, Schluessel));
}

// The value of the order the list stands on; Null without one.
QVariant KopfWert(TFmiethead& F, const QString& Feld)
{
    const QVariant v = ZeilenWert(F.Kopfzeilen().FDQ, Feld);
    // A Null may still carry the column's type. It is replaced by an invalid QVariant, so callers
    // meet one form of "no value", which toString turns into an empty text.
    return v.isNull() ? QVariant() : v;
}

// Tests for Null before converting, because toLongLong would turn a missing key into 0 and the
// callers would look for an order 0. Unsaved input is not checked here; the commands do that
// first.
std::optional<qint64> AktuellerAuftrag(TFmiethead& F)
{
    const QVariant ID = KopfWert(F, feld::MIH_ID);
    return ID.isNull() ? std::nullopt : std::optional<qint64>(ID.toLongLong());
}

// The keys of the listed orders, from the first to the last.
QList<qint64> AngezeigteAuftraege(TFmiethead& F)
{
    QList<qint64> IDs;
    data::Dataset* q = F.Kopfzeilen().FDQ;
    if (!q || !q->isOpen())
        return IDs;
    // The count below must cover the whole list: without fetching the rest first, orders not yet
    // loaded into the dataset could be left out.
    q->fetchAll();
    const data::Field* f = q->findField(feld::MIH_ID);
    // A missing key column (f null) ends the loop before its first pass, so the result is an empty
    // list, as with a closed query.
    for (int Zeile = 0; f && Zeile < q->recordCount(); ++Zeile)
        IDs << q->value(Zeile, f->index()).toLongLong();
    return IDs;
}

// A command is refused with its message while the window holds unsaved input.
bool ErstSpeichern(TFmiethead& F)
{
    // True means refused: the user has been told already and the caller only has to return.
    if (!VorgangNochOffen(&F, false))
        return false;
    ui::DialogService::information(MeldungErstSpeichern);
    return true;
}

// After trips were written, an open trips window lists them too (its own query read anew, its
// totals computed again), unless it holds input of its own.
void FahrtenfensterAktualisieren()
{
    if (TFFahrt* f = FensterRegister::Offen<TFFahrt>())
        f->ListeNeuLesen();
}

// The result of a trip export, told (unless Zeigen is false) and always written to the log.
void FahrtenErgebnisMelden(int Erzeugt, int Fehlgeschlagen, const QString& Meldung, bool Zeigen)
{
    const QString Ergebnis = FahrtenErgebnisText(Erzeugt, Fehlgeschlagen);
    LogZeileSchreiben(Ergebnis + u"\r\n"_s + Meldung, true, 1);
    if (Zeigen)
        ui::DialogService::information(Ergebnis + Meldung);
}

} // namespace

QList<TMenueEintrag> MietheadRechnungFahrtenMenue(TFmiethead* F)
{
    // Captions and internal names run as two parallel paths split by "|": "Extras" belongs to
    // "Extras1", "Betriebsfahrten erzeugen" to "Betriebsfahrtenerzeugen1".
    const QString Fahrten = u"Extras|Betriebsfahrten erzeugen"_s;
    const QString FahrtenNamen = u"Extras1|Betriebsfahrtenerzeugen1"_s;
    const QString Verfuegbarkeit = u"Ansicht|Verfügbarkeit Mitarbeiter"_s;
    const QString VerfuegbarkeitNamen = u"Ansicht1|VerfgbarkeitMitarbeiter1"_s;
    // Each entry keeps the bare window pointer, so none may be run after the window is gone. The
    // two staff entries differ in the second argument: true takes the current row, false the whole
    // list; both drop the returned text because it is shown.
    return {{.Menue = u"Extras"_s, .Name = u"Rechnungerzeugen1"_s, .Text = u"Rechnung erzeugen"_s,
             .Ausfuehren = [F] { Rechnungerzeugen1Click(*F); }, .Untermenue = u"Extras1"_s},
            {.Menue = Fahrten, .Name = u"AktuellerDatensatz1"_s, .Text = u"Aus aktuellem Datensatz"_s,
             .Ausfuehren = [F] { AktuellerDatensatz1Click(*F); }, .Untermenue = FahrtenNamen},
            {.Menue = Fahrten, .Name = u"AlleangezeigtenDatensätze1"_s, .Text = u"Aus allen angezeigten Datensätzen"_s,
             .Ausfuehren = [F] { AngezeigteDS_Export_Fahrt(*F); }, .Untermenue = FahrtenNamen},
            {.Menue = Verfuegbarkeit, .Name = u"aktuellerAuftrag1"_s, .Text = u"aktueller Auftrag"_s,
             .Ausfuehren = [F] { Mitarbeiterverfuegbarkeit(*F, true, true); }, .TrennlinieDavor = true,
             .Untermenue = VerfuegbarkeitNamen},
            {.Menue = Verfuegbarkeit, .Name = u"SelektierteAufträge1"_s, .Text = u"Selektierte Aufträge"_s,
             .Ausfuehren = [F] { Mitarbeiterverfuegbarkeit(*F, false, true); }, .Kuerzel = u"Alt+M"_s,
             .Untermenue = VerfuegbarkeitNamen}};
}

// --- Invoice ------------------------------------------------------------------------------------

void Rechnungerzeugen1Click(TFmiethead& F)
{
    const std::optional<qint64> ID = GespeicherterKopf(F, feld::MIH_ID);
    if (!ID)
        return;
    if (ui::DialogService::ask(MeldungMitWerten(FrageRechnungErzeugen, u"Mietauftrag"_s),
                               ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    // Comes after the confirmation and before any writing; the order's MIH_RECHNUNGSID tells
    // whether an invoice is linked.
    if (BereitsUmgewandelt(F, feld::MIH_RECHNUNGSID, MeldungRechnungBereitsErzeugt))
        return;
    // Each line is priced as the window prices it; an order not yet saved would count from today.
    const int Heute = DatumZuTagNummer(QDate::currentDate());
    // Receives three steps: writing with progress, showing the new invoice by its key, and asking
    // for the transport VAT setting. The first captures ID and Heute by reference, so it must run
    // before this method returns.
    UmwandlungAusfuehren(
        F,
        [&](const TUmwandlungFortschritt& Fortschritt) {
            try {
                return RechnungAusMietauftragErzeugen(*ID, MietzeilenPreisungNachPreislinien(Heute), Fortschritt);
            } catch (const std::exception& e) {
                // Reading the order or its prices failed before anything was written.
                TUmwandlungErgebnis r;
                // A thrown error becomes the same kind of result as a failed write, with a step
                // name and a text, so it needs no message path of its own.
                r.Ergebnis = TUmwandlungErgebnis::Art::Fehlgeschlagen;
                r.Fehlschritt = u"Mietauftrag lesen"_s;
                r.Meldung = QString::fromUtf8(e.what());
                return r;
            }
        },
        [](const QString& NeueID) { DatensatzImFensterZeigen(VerweisRechnung, NeueID); },
        [&F] {
            FehlendeEinstellungAbfragen(MietUStTransportControl, MietUStTransportTitel, F.windowTitle(), true, true,
                                        true);
        });
}

// --- Trips --------------------------------------------------------------------------------------

void DS_Export_Fahrt(TFmiethead& F, QString& Meldung, int& Anzahl_Exportiert, int& Anzahl_Fehlgeschlagen)
{
    const std::optional<qint64> ID = AktuellerAuftrag(F);
    if (!ID)
        return;
    // An order that can't be read leaves the text and both counters untouched. The counters are
    // added to, not reset, so the caller starts them at 0.
    if (const std::optional<TMietauftragFahrtQuelle> Auftrag = MietauftragFahrtQuelleLesen(*ID))
        DS_Export_Fahrt(*Auftrag, Meldung, Anzahl_Exportiert, Anzahl_Fehlgeschlagen);
}

void AktuellerDatensatz1Click(TFmiethead& F)
{
    const std::optional<qint64> ID = GespeicherterKopf(F, feld::MIH_ID);
    if (!ID)
        return;
    try {
        // A returned text is the reason for refusing; no value means the trips may be created.
        // This comes before the question about missing data, so the user isn't asked about an
        // order that is refused anyway.
        if (const std::optional<QString> Verweigert = FahrtenErzeugenPruefen(*ID)) {
            ui::DialogService::information(*Verweigert);
            return;
        }
        // The two settings say which missing entry is worth a question. Driver and vehicle come
        // from the list row, a Null as empty text; without a question the export goes on directly.
        if (const std::optional<QString> Frage = FehlendeAngabenFrage(
                Schalter(SchluesselFahrtOhneFahrerWarnen), Schalter(SchluesselFahrtOhneFahrzeugWarnen),
                KopfWert(F, feld::MIH_Fahrer).toString(), KopfWert(F, feld::MIH_Fahrzeug_Zug).toString())) {
            if (ui::DialogService::ask(*Frage, ui::DialogButton::Yes | ui::DialogButton::Cancel)
                != ui::DialogButton::Yes)
                return;
        }
        QString Meldung;
        int Erzeugt = 0;
        int Fehlgeschlagen = 0;
        DS_Export_Fahrt(F, Meldung, Erzeugt, Fehlgeschlagen);
        // Refreshed before the message, so an open trips window already lists the new trips while
        // the user reads the result.
        FahrtenfensterAktualisieren();
        // The setting and both counts decide only whether the dialog appears; the log entry is
        // written in either case.
        FahrtenErgebnisMelden(Erzeugt, Fehlgeschlagen, Meldung,
                              FahrtenErgebnisZeigen(Schalter(SchluesselFahrtKeineMeldung), Erzeugt, Fehlgeschlagen));
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void AngezeigteDS_Export_Fahrt(TFmiethead& F)
{
    if (ErstSpeichern(F))
        return;
    const QList<qint64> IDs = AngezeigteAuftraege(F);
    if (IDs.isEmpty())
        return;
    try {
        // The head office is the same for all orders, so it is checked once before the loop.
        // Orders that have trips already are not refused here, unlike in the single command.
        if (!BetriebssitzName()) {
            ui::DialogService::information(BetriebssitzFehltText());
            return;
        }
        QString Meldung;
        int Erzeugt = 0;
        int Fehlgeschlagen = 0;
        // Text and counters run on over all orders: with three orders of two trips each, one of
        // which exists already, the end is Erzeugt 5 and Fehlgeschlagen 1. An order that can't be
        // read is passed over uncounted.
        for (const qint64 ID : IDs)
            if (const std::optional<TMietauftragFahrtQuelle> Auftrag = MietauftragFahrtQuelleLesen(ID))
                DS_Export_Fahrt(*Auftrag, Meldung, Erzeugt, Fehlgeschlagen);
        FahrtenfensterAktualisieren();
        FahrtenErgebnisMelden(Erzeugt, Fehlgeschlagen, Meldung, true);
    } catch (const std::exception& e) {
        // A trip that fails is counted and the run goes on, but a thrown error ends the whole run:
        // later orders are not tried, and refresh and summary are skipped.
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

// --- Staff --------------------------------------------------------------------------------------

QString Mitarbeiterverfuegbarkeit(TFmiethead& F, bool NurAktuelleZeile, bool MessageAusgeben)
{
    // The refusal is shown even with MessageAusgeben false; the caller then gets an empty text, as
    // after an error.
    if (ErstSpeichern(F))
        return {};
    QList<qint64> IDs;
    if (NurAktuelleZeile) {
        if (const std::optional<qint64> ID = AktuellerAuftrag(F))
            IDs << *ID;
    } else {
        IDs = AngezeigteAuftraege(F);
    }
    QString Text;
    try {
        QList<TMietauftragFahrtQuelle> Auftraege;
        for (const qint64 ID : IDs)
            if (const std::optional<TMietauftragFahrtQuelle> a = MietauftragFahrtQuelleLesen(ID))
                Auftraege << *a;
        // The list argument selects the overload that does the checking, so this is no recursion.
        // It gets all orders in one call and returns one text for them together.
        Text = Mitarbeiterverfuegbarkeit(Auftraege, MessageAusgeben);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return {};
    }
    if (MessageAusgeben)
        ui::DialogService::information(Text);
    return Text;
}

} // namespace korv
