// VAT and prices: rate lookup by day, gross/net conversion, document line totals, VAT breakdown,
// and the sale and purchase prices of articles.
#include "database/business/UStPreise.h"

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/Positionsbetraege.h"
#include "core/Runden.h"
#include "core/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "core/ZahlenEdits.h"
#include "database/binding/BindungsEreignisse.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

int Heute() { return static_cast<int>(std::floor(SQLJetzt())); }

// The calendar day of a date-time; below 1 (no date given) today.
int TagVon(double Datum) { return Datum < 1.0 ? Heute() : static_cast<int>(std::floor(Datum)); }

QString Betrag2(double Wert) { return FloatZuText(2, 2, AufHundertstelRunden(Wert)); }

bool HatFokus(const QWidget* w) { return w && w->hasFocus(); }

} // namespace

int UStSatzAktuell(const QString& UStName, double Datum)
{
    if (TextLeer(UStName))
        throw UStFehler(UStMeldungOhneName);
    const int Tag = TagVon(Datum);
    TSQL_Select Sel;
    Sel.AddFeld(u"UST_Prozent"_s);
    Sel.AddFeld(u"UST_Datum_Ab"_s);
    Sel.AddWhere(u"UST_Bezeichnung"_s, UStName, u"="_s);
    Sel.AddWhere(u"UST_Datum_Ab"_s, 0, u">"_s);
    Sel.AddWhere(u"UST_Datum_Ab"_s, Tag, u"<="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    // The rate that became valid last before the day.
    std::optional<int> Satz;
    int SatzAb = 0;
    for (; !q->eof(); q->next()) {
        if (q->field(0)->isNull())
            continue;
        const int Ab = q->field(1)->asInteger();
        if (!Satz || Ab > SatzAb) {
            Satz = q->field(0)->asInteger();
            SatzAb = Ab;
        }
    }
    if (!Satz)
        throw UStFehler(MeldungMitWerten(UStMeldungUnbekannt, UStName,
                                         TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s)));
    return *Satz;
}

void BruttoNettoRechnen(QLineEdit* Brutto, QLineEdit* Netto, QLineEdit* USt, int Satz, bool VonNetto)
{
    if (!Brutto || !Netto)
        return;
    const TBruttoNetto r = BruttoNettoUmrechnen(EditZuFloat(Brutto), EditZuFloat(Netto), Satz, VonNetto);
    Netto->setText(Betrag2(r.Netto));
    Brutto->setText(Betrag2(r.Brutto));
    if (USt)
        USt->setText(Betrag2(r.USt));
}

bool BruttoNettoNachUStName(const QString& UStName, QLineEdit* Brutto, QLineEdit* Netto,
                            double Datum, QLineEdit* USt, bool VonNetto)
{
    if (!Brutto || !Netto)
        return false;
    int Satz = 0;
    try {
        Satz = UStSatzAktuell(UStName, Datum);
    } catch (const UStFehler& e) {
        ui::DialogService::warning(e.meldung());
        return false;
    }
    const QString BruttoVorher = Brutto->text();
    const QString NettoVorher = Netto->text();
    BruttoNettoRechnen(Brutto, Netto, USt, Satz, VonNetto);
    // What the user is typing stays as typed; the VAT edit shows the computed difference.
    if (HatFokus(Brutto))
        Brutto->setText(BruttoVorher);
    if (HatFokus(Netto))
        Netto->setText(NettoVorher);
    return true;
}

double NettoAusBruttoNachUStName(const QString& UStName, double Brutto, double Datum)
{
    const int Satz = UStSatzAktuell(UStName, Datum);
    return static_cast<double>(Brutto / (static_cast<long double>(Satz) / 10000.0L + 1.0L));
}

void UStStandardName(QString& Name)
{
    Name.clear();
    TSQL_Select Sel;
    Sel.AddFeld(u"UST_Bezeichnung"_s);
    Sel.AddFeld(u"UST_Datum_Ab"_s);
    Sel.AddWhere(u"UST_Standard"_s, u"TRUE"_s, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    // Of several rows marked standard: the one valid from the latest day, then the first name.
    int NameAb = 0;
    bool Gefunden = false;
    for (; !q->eof(); q->next()) {
        const QString N = q->field(0)->asString();
        const int Ab = q->field(1)->isNull() ? 0 : q->field(1)->asInteger();
        if (!Gefunden || Ab > NameAb || (Ab == NameAb && N < Name)) {
            Name = N;
            NameAb = Ab;
            Gefunden = true;
        }
    }
}

void UStStandardWaehlen(QComboBox* CoB)
{
    if (!CoB)
        return;
    QString Name;
    UStStandardName(Name);
    if (TextLeer(Name))
        return;
    const int i = CoB->findText(Name, Qt::MatchExactly);
    if (i >= 0)
        CoB->setCurrentIndex(i);
}

double UStStandardProzent()
{
    QString Name;
    UStStandardName(Name);
    if (TextLeer(Name))
        return 0.0;
    try {
        return AufHundertstelRunden(UStSatzAktuell(Name, 0) / 100.0);
    } catch (const UStFehler&) {
        return 0.0;
    }
}

void UStProzentEintragen(QComboBox* CoB, QLineEdit* ProzentEdit, TDatContRecArray& FormRecArr)
{
    if (!CoB || !ProzentEdit)
        return;
    int Satz = 0;
    bool Gefunden = false;
    if (DatensaetzeZaehlen(u"UMSATZSTEUER"_s) > 0) {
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
    AendernAnleiern(ProzentEdit, FormRecArr, true, ProzentEdit);
    AendernAnleiern(CoB, FormRecArr, true, CoB);
}

namespace {

void AufpreisTypenSetzen(QObject* Sender, TDatContRecArray& Recs, TPositionsControls& C)
{
    if (!C.AufpreisTyp)
        return;
    const QString Vorher = C.AufpreisTyp->currentText();
    C.AufpreisTyp->clear();
    C.AufpreisTyp->addItem(AufpreisGesamtmenge);
    if (C.Einheit && C.Einheit->currentIndex() >= 0 && !C.Einheit->currentText().isEmpty())
        C.AufpreisTyp->addItem(C.Einheit->currentText());
    QLineEdit* AufpreisEdit = (Sender == C.AufpreisNetto) ? C.AufpreisNetto : C.AufpreisBrutto;
    const double Aufpreis = AufpreisEdit ? EditZuFloat(AufpreisEdit) : 0.0;
    if (Aufpreis == 0.0) {
        C.AufpreisTyp->setCurrentIndex(-1);
        return;
    }
    const int i = C.AufpreisTyp->findText(Vorher, Qt::MatchExactly);
    C.AufpreisTyp->setCurrentIndex(i >= 0 && !Vorher.isEmpty() ? i : 0);
    AendernAnleiern(C.AufpreisTyp, Recs, C.Voll);
}

// An empty choice becomes "Stück" (added to the list when missing) and is taken into its record.
QString TextOderStueck(QComboBox* CoB, TDatContRecArray& Recs)
{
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

void SchreibenWennDa(QLineEdit* Edit, double Wert)
{
    if (Edit)
        BetragInEditSchreiben(Edit, AufHundertstelRunden(Wert));
}

} // namespace

void PositionsbetraegeBerechnen(QObject* Sender, TDatContRecArray& FormRecArr, QWidget* Grid,
                                TPositionsControls& C)
{
    auto* SenderControl = qobject_cast<QWidget*>(Sender);
    if (!SenderControl)
        return;
    const bool Fokussiert = SenderControl->hasFocus();
    AendernAnleiern(SenderControl, FormRecArr, C.Voll);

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
            if (C.AQ != AQ_Aendern && C.AL)
                ActionAusfuehren(C.AL, AQ_Aendern);
        }
        if (((Sender == C.Einheit || Sender == C.AufpreisTyp) && C.Voll)
            || Sender == C.AufpreisBrutto || Sender == C.AufpreisNetto)
            AufpreisTypenSetzen(Sender, FormRecArr, C);

        if (!C.Voll)
            return;
        TPositionsEingabe E;
        E.Menge = C.Menge ? EditZuFloat(C.Menge) : 0.0;
        E.UStProzent = C.UStProzent ? EditZuFloat(C.UStProzent) : 0.0;
        E.Brutto1 = C.Brutto1 ? EditZuFloat(C.Brutto1) : 0.0;
        E.Netto1 = C.Netto1 ? EditZuFloat(C.Netto1) : 0.0;
        E.AufpreisBrutto = C.AufpreisBrutto ? EditZuFloat(C.AufpreisBrutto) : 0.0;
        E.AufpreisNetto = C.AufpreisNetto ? EditZuFloat(C.AufpreisNetto) : 0.0;
        E.PreisVonNetto = Sender == C.Netto1;
        E.AufpreisVonNetto = Sender == C.AufpreisNetto;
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

void UStAufteilungText(const TUStRecArr& Arr, bool Kurz, QString& Text)
{
    const QString Verbinder = Kurz ? u" : "_s : u" entsprechen "_s;
    Text = Kurz ? QString() : u"Umsatzsteuer: "_s;
    long double SummeUnrund = 0;
    double SummeGezeigt = 0;
    double UStTotal = 0;
    long double BruttoSumme = 0;
    for (qsizetype i = 0; i < Arr.size(); ++i) {
        const TUStRec& r = Arr[i];
        const long double Brutto = r.BetragBrutto;
        const long double USt = Brutto - Brutto / (static_cast<long double>(r.UStSatz) / 100.0L + 1.0L);
        SummeUnrund += USt;
        BruttoSumme += Brutto;
        double Gezeigt = 0;
        if (i + 1 < Arr.size()) {
            Gezeigt = AufHundertstelRunden(static_cast<double>(USt));
            SummeGezeigt += Gezeigt;
        } else {
            UStTotal = AufHundertstelRunden(static_cast<double>(SummeUnrund));
            Gezeigt = AufHundertstelRunden(UStTotal - SummeGezeigt);
        }
        Text += FloatZuText(2, 2, AufHundertstelRunden(r.UStSatz)) + u"% in "_s
            + FloatZuText(2, 2, AufHundertstelRunden(r.BetragBrutto)) + Verbinder
            + FloatZuText(2, 2, Gezeigt) + u" \r\n"_s;
    }
    const double NettoTotal = AufHundertstelRunden(static_cast<double>(BruttoSumme) - UStTotal);
    if (Kurz)
        Text += u"Netto total: "_s + FloatZuText(2, 2, NettoTotal) + u" \r\nUSt total: "_s
            + FloatZuText(2, 2, UStTotal) + u" "_s;
    else
        Text += u"\r\nNetto-Betrag total: "_s + FloatZuText(2, 2, NettoTotal)
            + u" \r\nUmsatzsteuer-Betrag total: "_s + FloatZuText(2, 2, UStTotal) + u" "_s;
}

bool IstRechnungOderMietauftrag(const QString& DokArt)
{
    return TextGleich(DokArt, u"Debitoren-Rechnung"_s) || TextGleich(DokArt, u"Mietauftrag"_s);
}

void FunktionUmprogrammierenMeldung(TDokBetraege& Betraege)
{
    (void)Betraege;
    ui::DialogService::information(
        u"Funktion muss umprogrammiert werden, da einige Felder des FDQMiethead in IC-Felder umgewandelt wurden"_s);
}

namespace {

// The valid price row with the latest start day, then the highest quantity tier, then the highest
// line number; the dataset is left on that row. False when no row is valid.
bool GueltigeZeileWaehlen(data::Dataset& q, const QString& P, double Menge, double Datum)
{
    const int Tag = TagVon(Datum);
    data::Field* Ab = q.fieldByName(P + u"AbDatum"_s);
    data::Field* Bis = q.fieldByName(P + u"BisDatum"_s);
    data::Field* AbMenge = q.fieldByName(P + u"AbMenge"_s);
    data::Field* Zeile = q.fieldByName(P + u"Zeile"_s);
    int Beste = -1;
    struct Rang {
        int Ab;
        double Menge;
        int Zeile;
    } BesterRang{0, 0, 0};
    for (q.first(); !q.eof(); q.next()) {
        if (Ab->isNull() || Ab->asInteger() > Tag)
            continue;
        if (!Bis->isNull() && Bis->asInteger() < Tag)
            continue;
        if (!AbMenge->isNull() && AbMenge->asFloat() > Menge)
            continue;
        const Rang r{Ab->asInteger(), AbMenge->isNull() ? 0.0 : AbMenge->asFloat(),
                     Zeile->isNull() ? 0 : Zeile->asInteger()};
        const bool Besser = Beste < 0 || r.Ab > BesterRang.Ab
            || (r.Ab == BesterRang.Ab
                && (r.Menge > BesterRang.Menge || (r.Menge == BesterRang.Menge && r.Zeile > BesterRang.Zeile)));
        if (Besser) {
            Beste = q.recNo();
            BesterRang = r;
        }
    }
    if (Beste < 0)
        return false;
    return q.moveTo(Beste);
}

} // namespace

double ArtikelVKPreis(int ArtikelID, QChar Preisart, double Menge, double Datum)
{
    TSQL_Select Sel;
    Sel.AddTable(u"ARTIKELVK"_s);
    Sel.AddWhere(u"ARTVK_ID"_s, ArtikelID, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    if (!GueltigeZeileWaehlen(*q, u"ARTVK_"_s, Menge, Datum))
        return 0.0;
    double Preis = -1.0;
    switch (Preisart.unicode()) {
    case '1':
        Preis = q->fieldByName(u"ARTVK_Preis"_s)->asFloat();
        break;
    case 'n':
        Preis = NettoAusBruttoNachUStName(q->fieldByName(u"ARTVK_UStBezeichnung"_s)->asString(),
                                          q->fieldByName(u"ARTVK_Preis"_s)->asFloat(), Datum);
        break;
    case 's':
        Preis = q->fieldByName(u"ARTVK_StreichPreis"_s)->asFloat();
        break;
    default:
        break;
    }
    return Preis < 0 ? 0.0 : Preis;
}

bool ArtikelVKZeile(int ArtikelID, double Menge, double Datum, QString& UStBezeichnung, double& Preis)
{
    TSQL_Select Sel;
    Sel.AddTable(u"ARTIKELVK"_s);
    Sel.AddWhere(u"ARTVK_ID"_s, ArtikelID, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    if (!GueltigeZeileWaehlen(*q, u"ARTVK_"_s, Menge, Datum))
        return false;
    UStBezeichnung = q->fieldByName(u"ARTVK_UStBezeichnung"_s)->asString();
    Preis = q->fieldByName(u"ARTVK_Preis"_s)->asFloat();
    return true;
}

bool LieferantenPreis(int LieferantID, int ArtikelID, QString& BestellNr, double Menge, double Datum,
                      double& Preis)
{
    BestellNr.clear();
    Preis = 0.0;
    TSQL_Select Sel;
    Sel.AddTable(u"ARTIKELEK"_s);
    Sel.AddWhere(u"ARTEK_Lieferant"_s, LieferantID, u"="_s);
    Sel.AddWhere(u"ARTEK_ID"_s, ArtikelID, u"="_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    if (!GueltigeZeileWaehlen(*q, u"ARTEK_"_s, Menge, Datum))
        return false;
    Preis = std::max(0.0, q->fieldByName(u"ARTEK_Preis"_s)->asFloat());
    BestellNr = q->fieldByName(u"ARTEK_LieferantBestNr"_s)->asString();
    return true;
}

namespace {

void LieferantNameLesen(int LieferantID, QString& Name)
{
    QVariant Wert;
    WertAusTabelleLesen_Var1(u"LFT_Kurzname"_s, u"LFT_Kontakt_ID"_s, LieferantID, Wert);
    if (VariantNichtLeer(Wert))
        Name = Wert.toString();
}

} // namespace

bool GuenstigsterLieferant(int ArtikelID, int& LieferantID, QString& LieferantName, double Menge,
                           double Datum, QString& BestellNr, double& Preis)
{
    Preis = -1.0;
    QVariant Haupt;
    WertAusTabelleLesen_Var1(u"ART_HauptlieferantID"_s, u"ART_ID"_s, ArtikelID, Haupt);
    if (VariantNichtLeer(Haupt)) {
        LieferantID = VarAlsInteger(Haupt);
        LieferantNameLesen(LieferantID, LieferantName);
        LieferantenPreis(LieferantID, ArtikelID, BestellNr, Menge, Datum, Preis);
        return true;
    }
    bool Gefunden = false;
    TSQL_Select Sel;
    Sel.DistinctSetzen();
    Sel.AddFeld(u"ARTEK_Lieferant"_s);
    Sel.AddWhere(u"ARTEK_ID"_s, ArtikelID, u"="_s);
    Sel.AddSort(u"ARTEK_Lieferant"_s);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    for (; !q->eof(); q->next()) {
        if (q->field(0)->isNull())
            continue;
        const int Lft = q->field(0)->asInteger();
        QString Nr;
        double P = 0.0;
        if (!LieferantenPreis(Lft, ArtikelID, Nr, Menge, Datum, P))
            continue;
        if (Preis < 0 || P < Preis) {
            Gefunden = true;
            Preis = P;
            BestellNr = Nr;
            LieferantID = Lft;
            LieferantNameLesen(Lft, LieferantName);
        }
    }
    if (Preis < 0)
        Preis = 0.0;
    return Gefunden;
}

} // namespace korv
