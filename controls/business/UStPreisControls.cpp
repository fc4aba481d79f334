// VAT and prices in the controls of a window: the pair of price edits converted at a rate, the
// standard rate chosen in a combo box, the rate written beside its name, and a document line
// recomputed after an edit.
#include "controls/business/UStPreisControls.h"
#include "database/sql/WertAbfragen.h"

#include "controls/ShellZuordnung.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/Positionsbetraege.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "database/sql/SQLWerte.h"
#include "platform/dialog/DialogService.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Rounds to hundredths before formatting, so that the digits shown come from AufHundertstelRunden
// and not from the formatting.
QString Betrag2(double Wert) { return FloatZuText(2, 2, AufHundertstelRunden(Wert)); }

bool HatFokus(const QWidget* w) { return w && w->hasFocus(); }

} // namespace

void BruttoNettoRechnen(QLineEdit* Brutto, QLineEdit* Netto, QLineEdit* USt, int Satz, bool VonNetto)
{
    if (!Brutto || !Netto)
        return;
    // Both texts are read, but VonNetto decides which one counts. Both edits are then rewritten,
    // the source included, so it too ends up rounded to two decimals.
    const TBruttoNetto r = BruttoNettoUmrechnen(EditZuFloat(Brutto), EditZuFloat(Netto), Satz, VonNetto);
    Netto->setText(Betrag2(r.Netto));
    Brutto->setText(Betrag2(r.Brutto));
    if (USt)
        USt->setText(Betrag2(r.USt));
}

void BruttoNettoGetipptRechnen(QLineEdit* Brutto, QLineEdit* Netto, QLineEdit* USt, int Satz,
                               bool VonNetto)
{
    if (!Brutto || !Netto)
        return;
    // Both texts are saved first because BruttoNettoRechnen overwrites both edits, including the
    // one being typed in.
    const QString BruttoVorher = Brutto->text();
    const QString NettoVorher = Netto->text();
    BruttoNettoRechnen(Brutto, Netto, USt, Satz, VonNetto);
    // What the user is typing stays as typed; the VAT edit shows the computed difference.
    if (HatFokus(Brutto))
        Brutto->setText(BruttoVorher);
    if (HatFokus(Netto))
        Netto->setText(NettoVorher);
}

bool BruttoNettoNachUStName(const QString& UStName, QLineEdit* Brutto, QLineEdit* Netto,
                            double Datum, QLineEdit* USt, bool VonNetto)
{
    if (!Brutto || !Netto)
        return false;
    int Satz = 0;
    try {
        // A missing rate arrives as an exception, and the handler returns before the conversion,
        // so the price edits keep their texts.
        Satz = UStSatzAktuell(UStName, Datum);
    } catch (const UStFehler& e) {
        ui::DialogService::warning(e.meldung());
        return false;
    }
    BruttoNettoGetipptRechnen(Brutto, Netto, USt, Satz, VonNetto);
    return true;
}

void UStStandardWaehlen(QComboBox* CoB)
{
    if (!CoB)
        return;
    QString Name;
    UStStandardName(Name);
    if (TextLeer(Name))
        return;
    // A name that is not in the list gives -1. Selecting that would clear the current choice, so
    // the box is then left as it is.
    const int i = CoB->findText(Name, Qt::MatchExactly);
    if (i >= 0)
        CoB->setCurrentIndex(i);
}

void UStProzentEintragen(QComboBox* CoB, QLineEdit* ProzentEdit, TDatContRecArray& FormRecArr)
{
    if (!CoB || !ProzentEdit)
        return;
    // Satz counts hundredths of a percent: 1900 becomes 19.0 when divided by 100 below. Gefunden
    // is kept apart from it because 0 is a valid rate and cannot signal a failed lookup.
    int Satz = 0;
    bool Gefunden = false;
    if (DatensaetzeZaehlen(u"UMSATZSTEUER"_s) > 0) {
        // Stays 0.0 when no record carries the invoice date. The loop does not stop at a match, so
        // the last matching record wins.
        double Datum = 0.0;
        for (const TDatControlRec& r : FormRecArr)
            if (TextGleich(r.FeldName, u"DRH_Rechnungsdatum"_s))
                Datum = VariantZuFloat(r.Wert);
        try {
            Satz = UStSatzAktuell(CoB->currentText(), Datum);
            Gefunden = true;
        } catch (const UStFehler& e) {
            ui::DialogService::warning(e.meldung());
        }
    } else {
        ui::DialogService::information(MeldungMitWerten(
            u"Es sind noch keine Datensätze für @@ vorhanden. Bitte geben Sie sie in @@ ein."_s,
            u"Umsatzsteuer"_s, TabellenAnzeigeName(u"UMSATZSTEUER"_s)));
        Gefunden = true; // the Part's rule: an empty table gives 0 %
    }
    // Without a valid rate the edit is emptied rather than keeping a rate of another name.
    ProzentEdit->setText(Gefunden ? FloatZuText(2, 2, Satz / 100.0) : QString());
    // Also runs after a failed lookup, so that the emptied percentage is taken into the records as
    // well.
    AendernAnleiern(ProzentEdit, FormRecArr, true, ProzentEdit);
    AendernAnleiern(CoB, FormRecArr, true, CoB);
}

namespace {

// Rebuilds the surcharge types as "Gesamtmenge" plus the unit currently chosen, then restores the
// earlier choice if it is still offered. With a surcharge of zero the type is left blank.
void AufpreisTypenSetzen(QObject* Sender, TDatContRecArray& Recs, TPositionsControls& C)
{
    if (!C.AufpreisTyp)
        return;
    // Must be read before clear(), which drops the current text.
    const QString Vorher = C.AufpreisTyp->currentText();
    C.AufpreisTyp->clear();
    C.AufpreisTyp->addItem(AufpreisGesamtmenge);
    if (C.Einheit && C.Einheit->currentIndex() >= 0 && !C.Einheit->currentText().isEmpty())
        C.AufpreisTyp->addItem(C.Einheit->currentText());
    // Reads the edit being changed, because its partner has not been converted yet and may still
    // show the old amount. For senders other than the net edit the gross edit counts.
    QLineEdit* AufpreisEdit = (Sender == C.AufpreisNetto) ? C.AufpreisNetto : C.AufpreisBrutto;
    const double Aufpreis = AufpreisEdit ? EditZuFloat(AufpreisEdit) : 0.0;
    if (Aufpreis == 0.0) {
        // The blank lasts only until a full recompute, where TextOderStueck puts "Stück" into the
        // box.
        C.AufpreisTyp->setCurrentIndex(-1);
        return;
    }
    const int i = C.AufpreisTyp->findText(Vorher, Qt::MatchExactly);
    // Falls back to "Gesamtmenge" at index 0. For example, when the unit changes from "Stück" to
    // "kg", the earlier type "Stück" is no longer in the list, findText gives -1 and index 0 is
    // chosen.
    C.AufpreisTyp->setCurrentIndex(i >= 0 && !Vorher.isEmpty() ? i : 0);
    AendernAnleiern(C.AufpreisTyp, Recs, C.Voll);
}

// An empty choice becomes "Stück" (added to the list when missing) and is taken into its record.
QString TextOderStueck(QComboBox* CoB, TDatContRecArray& Recs)
{
    // A line without this box is still treated as counted by "Stück".
    if (!CoB)
        return EinheitStueck;
    if (!CoB->currentText().isEmpty())
        return CoB->currentText();
    int i = CoB->findText(EinheitStueck, Qt::MatchExactly);
    if (i < 0) {
        CoB->addItem(EinheitStueck);
        i = CoB->count() - 1;
    }
    CoB->setCurrentIndex(i);
    AendernAnleiern(CoB, Recs, true, CoB);
    return EinheitStueck;
}

// Windows need not have every total edit; a missing one is skipped.
void SchreibenWennDa(QLineEdit* Edit, double Wert)
{
    if (Edit)
        BetragInEditSchreiben(Edit, AufHundertstelRunden(Wert));
}

} // namespace

// Works in two depths. Without C.Voll it takes the sender's value into the records, refreshes the
// surcharge types for a surcharge edit and stops. With C.Voll it also collects all inputs, has
// PositionsbetraegeRechnen compute the line and writes prices, units and totals back.
void PositionsbetraegeBerechnen(QObject* Sender, TDatContRecArray& FormRecArr, QWidget* Grid,
                                TPositionsControls& C)
{
    auto* SenderControl = qobject_cast<QWidget*>(Sender);
    if (!SenderControl)
        return;
    // Read before AendernAnleiern runs, so that the test below uses the focus as it was on entry.
    const bool Fokussiert = SenderControl->hasFocus();
    AendernAnleiern(SenderControl, FormRecArr, C.Voll);

    // The destructor resets the property on every way out: the early return, the normal end and an
    // exception. Since Sperre lives outside the try block, the property is still set while the
    // warning in the handler is shown.
    struct GridSperre {
        QWidget* g;
        ~GridSperre()
        {
            if (g)
                g->setProperty("CalcfieldsVerhindern", false);
        }
    } Sperre{Grid};

    try {
        if ((Sender == C.Netto1 || Sender == C.AufpreisNetto) && Fokussiert) {
            if (Grid)
                Grid->setProperty("CalcfieldsVerhindern", true);
            // Puts the line table into its edit state at the first keystroke, unless it is there
            // already.
            if (C.AQ != AQ_Aendern && C.AL)
                ActionAusfuehren(C.AL, AQ_Aendern);
        }
        // The unit and type boxes rebuild the list only in a full recompute, while the surcharge
        // edits do so on each call, since their amount decides whether a type is shown.
        if (((Sender == C.Einheit || Sender == C.AufpreisTyp) && C.Voll)
            || Sender == C.AufpreisBrutto || Sender == C.AufpreisNetto)
            AufpreisTypenSetzen(Sender, FormRecArr, C);

        if (!C.Voll)
            return;
        // All inputs are collected before any amount is written, so a conversion error while
        // reading leaves the amount edits unchanged. A control the window does not have counts as
        // 0.
        TPositionsEingabe E;
        E.Menge = C.Menge ? EditZuFloat(C.Menge) : 0.0;
        E.UStProzent = C.UStProzent ? EditZuFloat(C.UStProzent) : 0.0;
        E.Brutto1 = C.Brutto1 ? EditZuFloat(C.Brutto1) : 0.0;
        E.Netto1 = C.Netto1 ? EditZuFloat(C.Netto1) : 0.0;
        E.AufpreisBrutto = C.AufpreisBrutto ? EditZuFloat(C.AufpreisBrutto) : 0.0;
        E.AufpreisNetto = C.AufpreisNetto ? EditZuFloat(C.AufpreisNetto) : 0.0;
        // Only the net edit as sender makes net the basis. After a change of quantity or VAT rate,
        // for instance, the gross price is kept and net is derived from it.
        E.PreisVonNetto = Sender == C.Netto1;
        E.AufpreisVonNetto = Sender == C.AufpreisNetto;
        // Conversion needs both edits of a pair. The writes below rely on these flags instead of
        // checking the pointers again.
        E.PreisUmrechnen = C.Brutto1 && C.Netto1;
        E.AufpreisUmrechnen = C.AufpreisBrutto && C.AufpreisNetto;
        // An empty surcharge type counts as "Stück" (set into the box below), a type per unit.
        E.AufpreisTyp = C.AufpreisTyp && !C.AufpreisTyp->currentText().isEmpty()
            ? C.AufpreisTyp->currentText()
            : EinheitStueck;
        const TPositionsBetraege r = PositionsbetraegeRechnen(E);

        if (E.PreisUmrechnen) {
            C.Netto1->setText(Betrag2(r.Netto1));
            C.Brutto1->setText(Betrag2(r.Brutto1));
        }
        if (E.AufpreisUmrechnen) {
            C.AufpreisNetto->setText(Betrag2(r.AufpreisNetto));
            C.AufpreisBrutto->setText(Betrag2(r.AufpreisBrutto));
        }
        AendernAnleiern(C.Brutto1, FormRecArr, true);
        AendernAnleiern(C.AufpreisBrutto, FormRecArr, true);
        // Follows the calculation, which already used "Stück" for an empty surcharge type, so that
        // the box now shows what was computed with.
        TextOderStueck(C.Einheit, FormRecArr);
        TextOderStueck(C.AufpreisTyp, FormRecArr);
        SchreibenWennDa(C.ZeileBrutto, r.ZeileBrutto);
        SchreibenWennDa(C.ZeileNetto, r.ZeileNetto);
        SchreibenWennDa(C.ZeileUSt, r.ZeileUSt);
        // Written by the program, yet the user's value: the edit itself is the edited control.
        if (Sender == C.Netto1)
            AendernAnleiern(C.Brutto1, FormRecArr, true, C.Brutto1);
        if (Sender == C.AufpreisNetto)
            AendernAnleiern(C.AufpreisBrutto, FormRecArr, true, C.AufpreisBrutto);
    } catch (const KonvertierungsFehler& e) {
        ui::DialogService::warning(e.meldung());
    }
}

} // namespace korv
