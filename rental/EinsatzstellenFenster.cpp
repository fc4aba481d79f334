/*
 * Runs the window for deployment sites with their logistics prices, distances and standard tours.
 * The constructor describes tables, fields and menu to the base form, whose actions are overridden
 * here where sites and distances need more. Stellen_ caches the sites, and the "von" and "bis"
 * fields are filled from it by ID. A measurement started by the button or by a fill-in run goes
 * through the same member DistanzBerechnen, which takes the pair's IDs from two string members
 * that must be set before the call. FortschrittAbbrechen carries a cancel from the measurement out
 * to the loops over pairs and sites.
 */
#include "rental/EinsatzstellenFenster.h"

#include "controls/binding/BindungsEreignisse.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "database/queries/MietstammdatenEinsatzstellenAbfragen.h"
#include "database/queries/MietstammdatenListen.h"
#include "platform/ui/DialogService.h"
#include "platform/web/PageTextLoader.h"
#include "rental/Distanzmessung.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/Listenkopie.h"

#include <QRegularExpressionValidator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString NameGesperrt =
    u"Da diese Bezeichnung bereits in anderen Tabellen verwendet wird, können Sie sie hier nicht mehr ändern."_s;

// The times of day a standard tour offers: every quarter of an hour from 08:00 to 21:00, then
// 21:30 and 22:00.
QStringList Uhrzeiten()
{
    QStringList l;
    // m counts minutes since midnight: 480 gives "08:00", 495 gives "08:15", and the last step,
    // 1260, gives "21:00". Both parts are padded to two digits so that the entries keep one form.
    for (int m = 8 * 60; m <= 21 * 60; m += 15)
        l << u"%1:%2"_s.arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0'));
    l << u"21:30"_s << u"22:00"_s;
    return l;
}

// Collects each area once, leaves out blank ones and sorts by the rules of the user's language.
// The test for duplicates is exact, so two spellings that differ in case stay two entries.
QStringList Bereiche(const QList<TEinsatzstelle>& Stellen)
{
    QStringList l;
    for (const TEinsatzstelle& s : Stellen)
        if (!TextLeer(s.Bereich) && !l.contains(s.Bereich))
            l << s.Bereich;
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return l;
}

// The result points into the list passed in and is valid only until that list is changed or read
// again. Callers that keep a site across a measurement copy it. An unknown ID gives nullptr.
const TEinsatzstelle* StelleMitID(const QList<TEinsatzstelle>& Stellen, int ID)
{
    for (const TEinsatzstelle& s : Stellen)
        if (s.ID == ID)
            return &s;
    return nullptr;
}

// The name or area of the site whose ES_ID the distance's field holds.
TRechenfeld EinsatzstellenNameFeld(const QString& Feld, const QString& Titel, TFeldName IDFeld, TFeldName Ergebnis)
{
    return NamensRechenfeld(Feld, Titel, IDFeld, feld::ES_ID, Ergebnis);
}

} // namespace

TFeinsatzstellen::TFeinsatzstellen()
{
    // The widgets have to exist before the description below, which holds pointers to the grids
    // for the copy entries.
    ui.setupUi(this);
    const auto F = [](TFeldName Feld, const char* Control) {
        return TFeldBeschreibung{.Feld = Feld, .Control = QString::fromLatin1(Control)};
    };
    // Controls are tied to fields by their object names as text, so renaming one in the form needs
    // the same change here, and the compiler will not notice a miss. The same holds for the
    // computed columns of the distance table: the names in Spalten must match those in
    // Rechenfelder. In the menu entries for missing distances, false only lists them and true also
    // measures and stores them.
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = tabelle::EINSATZSTELLEN,
                                   .FocusControl = u"Ename"_s,
                                   .Felder = {F(feld::ES_Name, "Ename"), F(feld::ES_Position, "Eposition"),
                                              F(feld::ES_Bereich, "CobBereich"), F(feld::ES_inaktiv, "CBinaktiv"),
                                              F(feld::ES_Betriebssitz, "CBBetriebssitz"),
                                              F(feld::ES_StandardEinsatzstelle, "CB_StandardEin"),
                                              F(feld::ES_StandardAussatzstelle, "CB_StandardAus"),
                                              F(feld::ES_Koordinaten, "EKoordinaten")}}),
                      ZeilenTabelle(u"A_@@_EinsatzLogistik"_s, u"B_Logistik_@@"_s,
                                    {.Tabelle = tabelle::EINSATZLOGISTIK,
                                     .FocusControl = u"E_Logistik_Preis"_s,
                                     .Felder = {F(feld::ESL_abDatum, "DTP_Logistik_GueltigAb"),
                                                F(feld::ESL_Preis, "E_Logistik_Preis"),
                                                F(feld::ESL_Preis_EinAusDatumDiff, "E_Logistik_Preis_EinAusDiff")},
                                     .ZeilenSchluesselSetzen = true,
                                     .Rechenfelder = {TagRechenfeld(u"ESL_abDatum_Text"_s, u"gültig ab"_s, feld::ESL_abDatum, false)}}),
                      ZeilenTabelle(u"A_@@_Entfernung"_s, u"B_Entfernung_@@"_s,
                                    {.Tabelle = tabelle::ENTFERNUNG,
                                     .FocusControl = u"CobNameBis"_s,
                                     .Felder = {F(feld::EFG_Einsatzstelle_IDbis, "E_IDbis"),
                                                F(feld::EFG_Einsatzstelle_km, "Ekm"),
                                                F(feld::EFG_Einsatzstelle_Minuten, "EMinuten"),
                                                F(feld::EFG_Einsatzstelle_IDvon, "E_IDvon")},
                                     .ZeilenSchluesselSetzen = true,
                                     // The two sites of a distance by their names and areas, not
                                     // by their numbers.
                                     .Spalten = {u"EFG_Einsatzstelle_Bereichvon"_s, u"EFG_Einsatzstelle_NameVon"_s,
                                                 u"EFG_Einsatzstelle_BereichBis_Text"_s,
                                                 u"EFG_Einsatzstelle_NameBis_Text"_s, feld::EFG_Einsatzstelle_km,
                                                 feld::EFG_Einsatzstelle_Minuten, feld::EFG_LastChange_DT},
                                     .Rechenfelder = {EinsatzstellenNameFeld(u"EFG_Einsatzstelle_NameVon"_s, u"Name von"_s,
                                                                  feld::EFG_Einsatzstelle_IDvon, feld::ES_Name),
                                                      EinsatzstellenNameFeld(u"EFG_Einsatzstelle_Bereichvon"_s, u"Bereich von"_s,
                                                                  feld::EFG_Einsatzstelle_IDvon, feld::ES_Bereich),
                                                      EinsatzstellenNameFeld(u"EFG_Einsatzstelle_NameBis_Text"_s, u"Name bis"_s,
                                                                  feld::EFG_Einsatzstelle_IDbis, feld::ES_Name),
                                                      EinsatzstellenNameFeld(u"EFG_Einsatzstelle_BereichBis_Text"_s,
                                                                  u"Bereich bis"_s, feld::EFG_Einsatzstelle_IDbis,
                                                                  feld::ES_Bereich)}}),
                      ZeilenTabelle(u"A_@@_StandardES"_s, u"B_StandardTouren_@@"_s,
                                    {.Tabelle = tabelle::EINSATZSTELLENSTANDARD,
                                     .FocusControl = u"Cob_Standardtour"_s,
                                     .Felder = {F(feld::ESS_Standardtour, "Cob_Standardtour"),
                                                F(feld::ESS_StartZiel, "RG_Standard_Einsatzstelle"),
                                                F(feld::ESS_Zeit, "CoB_Uhrzeit")},
                                     .ZeilenSchluesselSetzen = true})},
         .Listen = {{.Control = u"Cob_Standardtour"_s, .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_Verleih_Standardtour"_s}},
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 710,
                   .Eintraege = {ListeKopierenEintrag(u"AngezeigteEinsatzstelleninZwischenablage1"_s,
                                                      u"Angezeigte Einsatzstellen in die Zwischenablage kopieren"_s,
                                                      ui.DBG_Einsatzstellen),
                                 ListeKopierenEintrag(u"LogistikinZwischenablage1"_s,
                                                      u"Logistik der aktuellen Einsatzstelle in die Zwischenablage kopieren"_s,
                                                      ui.DBG_EinsatzLogistik),
                                 ListeKopierenEintrag(u"EntfernungeninZwischenablage1"_s,
                                                      u"Entfernungen der aktuellen Einsatzstelle in die Zwischenablage kopieren"_s,
                                                      ui.DBG_Entfernung),
                                 {u"Suchen"_s, u"AlleEinsatzstellenfuerStandardtouren1"_s,
                                  u"Alle Einsatzstellen für Standardtouren"_s, [this] { AlleFuerStandardtouren(); }},
                                 {u"Extras|Fehlende Entfernungen zeigen"_s, u"FehlendeEntfernungen_AktuelleES"_s,
                                  u"Dieser Einsatzstelle"_s, [this] { FehlendeEntfernungenZeigen_AktuelleES(false); }},
                                 {u"Extras|Fehlende Entfernungen zeigen"_s, u"FehlendeEntfernungen_Alle"_s,
                                  u"Aller angezeigten Einsatzstellen"_s, [this] { FehlendeEntfernungenZeigen_Alle(false); }},
                                 {u"Extras|Fehlende Entfernungen ergänzen"_s,
                                  u"FehlendeEntfernungenErgaenzen_AktuelleES"_s, u"Dieser Einsatzstelle"_s,
                                  [this] { FehlendeEntfernungenZeigen_AktuelleES(true); }},
                                 {u"Extras|Fehlende Entfernungen ergänzen"_s, u"FehlendeEntfernungenErgaenzen_Alle"_s,
                                  u"Aller angezeigten Einsatzstellen"_s,
                                  [this] { FehlendeEntfernungenZeigen_Alle(true); }}}},
         .HilfeKontext = 710});

    // Digits only: every other character is gone as it is typed.
    ui.Eposition->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this));
    ui.CobBereich->lineEdit()->setMaxLength(50);
    ui.CoB_Uhrzeit->lineEdit()->setMaxLength(20);
    for (QLineEdit* e : {ui.E_EntfernungVon_Bereich, ui.E_EntfernungVon_Name, ui.EkoordinatenVon, ui.EkoordinatenBis})
        e->setReadOnly(true);
    // The coordinates typed for the shown site are passed on at once, so the button measures with
    // what is on the screen, even before it is saved.
    connect(ui.EKoordinaten, &QLineEdit::textChanged, ui.EkoordinatenVon, &QLineEdit::setText);
    // Whoever writes the ID into E_IDvon gets area, name and coordinates filled in by this signal.
    // It fires only when the text really changes: writing the same ID again does not refresh them.
    connect(ui.E_IDvon, &QLineEdit::textChanged, this, [this] { VonAnzeigen(); });
    // Only an emptied ID is handled here. It resets everything that belonged to the former target,
    // so no kilometres or coordinates of another site stay beside an empty choice.
    connect(ui.E_IDbis, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!TextLeer(t))
            return;
        // No area chosen: "Name bis" offers every site again.
        ui.CobBereichBis->setCurrentIndex(-1);
        // Setting the index from code does not emit activated, so the name list has to be refilled
        // by hand.
        BereichBisGewaehlt();
        ui.EkoordinatenBis->clear();
        ui.EMinuten->clear();
        ui.Ekm->clear();
    });
    // activated reports only choices made by the user. The index changes made in NachGridKlick and
    // ListenFuellen therefore do not run these handlers and cannot overwrite the ID being shown.
    connect(ui.CobBereichBis, &QComboBox::activated, this, [this] { BereichBisGewaehlt(); });
    connect(ui.CobNameBis, &QComboBox::activated, this, [this] { NameBisGewaehlt(); });
    connect(ui.BcalcPerMaps, &QAbstractButton::clicked, this, [this] { BcalcPerMapsClick(); });

    BeschreibungAbschliessen();
    ui.CobBereich->setToolTip(u"Beim Bootsverleih könnten Sie hier das Gewässer eintragen"_s);
    ui.Eposition->setToolTip(u"Tragen Sie hier Zahlen (ab 1) ein. Nach diesen Zahlen werden die Einsatzstellen pro "
                             u"Bereich (z.B. im Mietauftrag) sortiert."_s);
    ui.EKoordinaten->setToolTip(u"Die Koordinaten können Sie aus einem Kartendienst kopieren (z.B. 52.52, 13.40).\r\n"
                                u"Aus ihnen werden die Entfernungen zwischen den Einsatzstellen automatisch berechnet."_s);
    ui.Cob_Standardtour->setToolTip(MeldungMitWerten(
        u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s, u"Namen von Standard-Touren"_s,
        u"/Vermietung/Basis"_s));
}

// Defined here, where PageTextLoader.h is included, so that destroying Lader_ sees the complete
// type.
TFeinsatzstellen::~TFeinsatzstellen() = default;

// The tables are found through their grids. Other methods recognise a table by comparing
// addresses, as in &T == &Entfernung(), so these accessors have to return references to the tables
// themselves, not to copies.
TDatenfensterTabelle& TFeinsatzstellen::Logistik() { return TabelleDerListe(ui.DBG_EinsatzLogistik); }
TDatenfensterTabelle& TFeinsatzstellen::Entfernung() { return TabelleDerListe(ui.DBG_Entfernung); }
TDatenfensterTabelle& TFeinsatzstellen::Standard() { return TabelleDerListe(ui.DBG_EinsatzstellenStandard); }

void TFeinsatzstellen::ListenFuellen()
{
    // Stellen_ has to be read first: the area lists are built from it, and BereichBisGewaehlt
    // below fills the names from it.
    Stellen_ = EinsatzstellenLesen();
    const QStringList b = Bereiche(Stellen_);
    ui.CobBereich->clear();
    ui.CobBereich->addItems(b);
    ui.CobBereichBis->clear();
    ui.CobBereichBis->addItems(b);
    // No area chosen yet: "Name bis" offers every site, so that a distance can be entered at once.
    ui.CobBereichBis->setCurrentIndex(-1);
    BereichBisGewaehlt();
    ui.CoB_Uhrzeit->clear();
    ui.CoB_Uhrzeit->addItems(Uhrzeiten());
}

// Reads the current row of the site list, not an input field. A value without a number becomes 0,
// which is why callers test for an ID above 0 before using it.
int TFeinsatzstellen::AngezeigteID() const
{
    return ZeilenWert(TabelleDerListe(ui.DBG_Einsatzstellen).FDQ, feld::ES_ID).toInt();
}

QString TFeinsatzstellen::AngezeigterName() const
{
    return ZeilenWert(TabelleDerListe(ui.DBG_Einsatzstellen).FDQ, feld::ES_Name).toString();
}

// Decides whether an entry may be saved and tells the user why not. Only sites and new distances
// have a rule here; the other tables, and changes to an existing distance, pass.
bool TFeinsatzstellen::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (T.Kopf) {
        // The values are in the order of TEinsatzstelle's members. ID and old name come from the
        // current row while the rest comes from the input, so the rule can compare the entered
        // name with the stored one.
        const TEinsatzstelle Eingabe{AngezeigteID(),          ui.Ename->text(),
                                     ui.CobBereich->currentText(), ui.EKoordinaten->text(),
                                     ui.CBBetriebssitz->isChecked(), ui.CB_StandardEin->isChecked(),
                                     ui.CB_StandardAus->isChecked()};
        const TRegelAntwort a = EinsatzstelleSpeichernErlaubt(Eingabe, T.AQ == AQ_Neu, AngezeigterName());
        if (!a.Erlaubt)
            ui::DialogService::information(a.Meldung);
        return a.Erlaubt;
    }
    if (&T == &Entfernung() && T.AQ == AQ_Neu) {
        bool ok = false;
        const int Bis = TextTrimmen(ui.E_IDbis->text()).toInt(&ok);
        // The starting site is the one shown in the list, whatever E_IDvon holds. If either end
        // has no usable ID there is no pair to look up, and the direction check is skipped.
        const int Von = AngezeigteID();
        if (!ok || Von <= 0)
            return true;
        const TEinsatzstelle* b = StelleMitID(Stellen_, Bis);
        // The check gets what is already stored between the two sites, read fresh from the
        // database, plus both names for its message. A target that is not in Stellen_ is passed
        // with an empty name.
        const TRegelAntwort a =
            NeueEntfernungPruefen(EntfernungsrichtungLesen(Von, Bis), AngezeigterName(), b ? b->Name : QString());
        if (!a.Erlaubt) {
            ui::DialogService::information(a.Meldung);
            // Tells A_NeuExecute, which cannot see this return value, that the pair itself was
            // refused.
            PaarAbgelehnt_ = true;
        }
        return a.Erlaubt;
    }
    return true;
}

// Writing the field triggers VonAnzeigen through textChanged, so the "von" name and area follow
// without another call. Without a shown site the field is emptied, and these are emptied with it.
void TFeinsatzstellen::VonIDSetzen()
{
    const int ID = AngezeigteID();
    ui.E_IDvon->setText(ID > 0 ? QString::number(ID) : QString());
}

void TFeinsatzstellen::A_NeuExecute(TDatenfensterTabelle& T)
{
    // NachGridKlick may have locked the name because the site shown before is in use. A new site
    // needs the field open, so the lock is lifted before the base form starts the entry.
    if (T.Kopf && T.AQ != AQ_Neu)
        ui.Ename->setReadOnly(false);
    if (&T != &Entfernung()) {
        TDatenfensterForm::A_NeuExecute(T);
        return;
    }
    // The flag is cleared before the base call, so that if it is set afterwards the refusal came
    // from this very call.
    PaarAbgelehnt_ = false;
    VonIDSetzen();
    TDatenfensterForm::A_NeuExecute(T);
    // A refused pair ends the entry instead of leaving it open for correction. The flag is cleared
    // before the cancel runs.
    if (PaarAbgelehnt_) {
        PaarAbgelehnt_ = false;
        A_AbbrechenExecute(T);
    }
    // Written again after the base call and a possible cancel, so that E_IDvon names the shown
    // site whatever they left in the field.
    VonIDSetzen();
}

void TFeinsatzstellen::A_AendernExecute(TDatenfensterTabelle& T)
{
    TDatenfensterForm::A_AendernExecute(T);
    if (&T == &Entfernung())
        VonIDSetzen();
}

void TFeinsatzstellen::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    TDatenfensterForm::A_LoeschenExecute(T);
    // A deleted site must leave the cache too, or lookups by ID and the "Name bis" list would
    // still offer it.
    if (T.Kopf)
        Stellen_ = EinsatzstellenLesen();
    if (&T == &Entfernung())
        VonIDSetzen();
}

void TFeinsatzstellen::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (T.Kopf) {
        // Read again on each click on a site, so the lookups below use its current name, area and
        // coordinates. Pointers taken from the old list are invalid from here on.
        Stellen_ = EinsatzstellenLesen();
        {
            const TWertAnzeige Anzeige;
            VonIDSetzen();
        }
        // A name that orders or trips store can no longer change: they find the site by it.
        const QString Name = AngezeigterName();
        // A blank name is not looked up and stays editable. The lock is set anew for each site
        // shown, so a locked site does not leave the next one locked.
        const bool Gesperrt = !TextLeer(Name) && EinsatzstellenNameVerwendet(Name);
        ui.Ename->setReadOnly(Gesperrt);
        ui.Ename->setToolTip(Gesperrt ? NameGesperrt : QString());
        return;
    }
    if (&T != &Entfernung())
        return;
    bool ok = false;
    const int Bis = TextTrimmen(ui.E_IDbis->text()).toInt(&ok);
    // A field without a number, or an ID that Stellen_ does not know, ends in the same branch
    // below: the target coordinates are emptied, so the button cannot measure with those of the
    // row shown before.
    const TEinsatzstelle* b = ok ? StelleMitID(Stellen_, Bis) : nullptr;
    const TWertAnzeige Anzeige;
    if (!b) {
        ui.EkoordinatenBis->clear();
        return;
    }
    // The order matters: area first, then the refill of the names, then the name, because
    // BereichBisGewaehlt empties the list and drops its selection. If the area is blank, findText
    // gives -1 and the names of all sites are offered, so the target can still be found.
    ui.CobBereichBis->setCurrentIndex(ui.CobBereichBis->findText(b->Bereich, Qt::MatchExactly));
    BereichBisGewaehlt();
    ui.CobNameBis->setCurrentIndex(ui.CobNameBis->findText(b->Name, Qt::MatchExactly));
    ui.EkoordinatenBis->setText(b->Koordinaten);
}

// Looks the ID up in the cache. An empty, unreadable or unknown ID clears the area, name and
// coordinates together, so they never show parts of different sites.
void TFeinsatzstellen::VonAnzeigen()
{
    bool ok = false;
    const int ID = TextTrimmen(ui.E_IDvon->text()).toInt(&ok);
    const TEinsatzstelle* s = ok ? StelleMitID(Stellen_, ID) : nullptr;
    ui.E_EntfernungVon_Bereich->setText(s ? s->Bereich : QString());
    ui.E_EntfernungVon_Name->setText(s ? s->Name : QString());
    ui.EkoordinatenVon->setText(s ? s->Koordinaten : QString());
}

// Rebuilds the names for the chosen area; an index below 0 means no area and lets every site
// through. The list ends without a selection, so a caller that wants a name shown has to select it
// afterwards.
void TFeinsatzstellen::BereichBisGewaehlt()
{
    const QString Bereich = ui.CobBereichBis->currentText();
    ui.CobNameBis->clear();
    for (const TEinsatzstelle& s : Stellen_)
        if (s.Bereich == Bereich || ui.CobBereichBis->currentIndex() < 0)
            ui.CobNameBis->addItem(s.Name);
    ui.CobNameBis->setCurrentIndex(-1);
}

void TFeinsatzstellen::NameBisGewaehlt()
{
    // Area and name are read before anything is changed, since the changes below alter the
    // selection of both lists.
    const QString Bereich = ui.CobBereichBis->currentText();
    const QString Name = ui.CobNameBis->currentText();
    const TEinsatzstelle* Gefunden = nullptr;
    for (const TEinsatzstelle& s : Stellen_)
        if (s.Name == Name && (s.Bereich == Bereich || ui.CobBereichBis->currentIndex() < 0))
            Gefunden = &s;
    // Chosen from all sites: the area list shows the chosen site's area.
    if (Gefunden && ui.CobBereichBis->currentIndex() < 0)
        ui.CobBereichBis->setCurrentIndex(ui.CobBereichBis->findText(Gefunden->Bereich, Qt::MatchExactly));
    // An empty ID also sets off the textChanged handler from the constructor, which clears the
    // area choice, minutes and kilometres. An ID that was found changes only this field, so the
    // coordinates follow in the next line.
    ui.E_IDbis->setText(Gefunden ? QString::number(Gefunden->ID) : QString());
    ui.EkoordinatenBis->setText(Gefunden ? Gefunden->Koordinaten : QString());
}

void TFeinsatzstellen::BcalcPerMapsClick()
{
    // A cancel left over from an earlier run must not count for this one.
    FortschrittAbbrechen = false;
    // DistanzBerechnen receives only the coordinates as parameters; the IDs have to be in these
    // members before the call.
    EntfernungVon_AktuelleID_string = TextTrimmen(ui.E_IDvon->text());
    EntfernungBis_AktuelleID_string = TextTrimmen(ui.E_IDbis->text());
    DistanzBerechnen(ui.EkoordinatenVon->text(), ui.EkoordinatenBis->text());
}

bool TFeinsatzstellen::DistanzBerechnen(const QString& OrtVon, const QString& Ortbis)
{
    EntfernungsdatenBrowserOK = false;
    // The pair is copied before the wait. The step function below runs NachrichtenVerarbeiten, and
    // whatever happens to the fields or the two ID members meanwhile, the values are still stored
    // for the pair that was measured. An ID without a number becomes 0.
    const TMessauftrag Paar{EntfernungVon_AktuelleID_string.toInt(), EntfernungBis_AktuelleID_string.toInt(), OrtVon,
                            Ortbis};
    // While a distance is being entered the values are the user's input; otherwise they belong
    // to the pair measured and are stored for it.
    const bool Eintragen = Entfernung().AQ != AQ_Neu && Entfernung().AQ != AQ_Aendern;
    if (!MessungVerhindert(Paar).isEmpty()) {
        // A fill-in run never gets here for such a pair; the button says why nothing happens.
        if (ui.BcalcPerMaps->isEnabled())
            ui::DialogService::information(MessungVerhindert(Paar));
        return false;
    }
    // Created at the first measurement and kept, so the following pairs of a fill-in run use the
    // same loader.
    if (!Lader_)
        Lader_ = std::make_unique<web::PageTextLoader>();
    // The pointer is used only to build the text, before the wait begins, because Stellen_ may be
    // read again during it. For the IDs 3 and 7 the text is "3 bis 7 (", the target's name and
    // ")".
    const TEinsatzstelle* b = StelleMitID(Stellen_, Paar.BisID);
    const QString Text = EntfernungVon_AktuelleID_string + u" bis "_s + EntfernungBis_AktuelleID_string + u" ("_s
        + (b ? b->Name : QString()) + u")"_s;
    FortschrittStarten(60, 1, true);
    FortschrittAbbrechen = false;
    // The korv:: is needed: inside the class the plain name finds the member function, which hides
    // the free function.
    const TDistanzErgebnis e = korv::DistanzBerechnen(
        *Lader_, Paar, Eintragen,
        [&](int) {
            if (!FortschrittAbbrechen)
                FortschrittSchritt(1, Text);
            // The flag is read again after this call, so a cancel that arrives during it ends the
            // load in the same step and not a second later.
            NachrichtenVerarbeiten();
            return !FortschrittAbbrechen;
        },
        Messgrenze_);
    FortschrittBeenden();
    // Out of time or cancelled: a running fill-in run stops too.
    if (e.Abgebrochen)
        FortschrittAbbrechen = true;
    EntfernungsdatenBrowserOK = e.Werte.has_value();
    // During an entry the values only go into the input fields; they are stored when the user
    // saves the entry. Otherwise the free function has already stored them.
    if (e.Werte && !Eintragen) {
        LogZeileSchreiben(u"Browser Document complete manuell km und Min eintragen "_s, false, 1);
        ui.Ekm->setText(FloatZuText(0, 3, e.Werte->Km));
        ui.EMinuten->setText(QString::number(e.Werte->Minuten));
    }
    if (!e.Meldung.isEmpty())
        ui::DialogService::information(e.Meldung);
    // Shows the site again so that its distance list includes the stored pair.
    if (e.Werte && Eintragen)
        DBG_CellClick(Kopf(), -1);
    // Values alone are not success: if saving failed, Werte is set but Meldung holds the error,
    // and the caller gets false.
    return e.Werte.has_value() && e.Meldung.isEmpty();
}

TFehlendeEntfernungen TFeinsatzstellen::Ermitteln(const TEinsatzstelle& X, bool Eintragen)
{
    // For a mere listing Messen stays empty, and FehlendeEntfernungenErmitteln is given no way to
    // measure.
    std::function<bool(const TMessauftrag&)> Messen;
    if (Eintragen)
        Messen = [this](const TMessauftrag& p) {
            // The IDs go into the members first because the member DistanzBerechnen builds its
            // pair from them.
            EntfernungVon_AktuelleID_string = QString::number(p.VonID);
            EntfernungBis_AktuelleID_string = QString::number(p.BisID);
            return DistanzBerechnen(p.KoordinatenVon, p.KoordinatenBis);
        };
    // The cancel question is a function, not a value, so the flag is read at the moment of asking
    // and a cancel during a measurement is seen.
    return FehlendeEntfernungenErmitteln(X, Messen, [] { return FortschrittAbbrechen; });
}

void TFeinsatzstellen::AlleFuerStandardtouren()
{
    data::Dataset* q = Kopf().FDQ;
    // Replaces the query behind the site list and logs the SQL it was given. The list then holds
    // only what this query returns, which is also what the menu entries for all shown sites work
    // on.
    LogZeileSchreiben(u"FDQ_Einsatzstellen.SQL.text: "_s + EinsatzstellenMitStandardtourenSetzen(*q), true, 1);
    q->open();
    ui.DBG_Einsatzstellen->setFocus();
    DBG_CellClick(Kopf(), -1);
}

void TFeinsatzstellen::FehlendeEntfernungenZeigen_AktuelleES(bool EntfernungEintragenWennFehlt)
{
    Stellen_ = EinsatzstellenLesen();
    const TEinsatzstelle* X = StelleMitID(Stellen_, AngezeigteID());
    if (!X) {
        ui::DialogService::information(
            MeldungMitWerten(u"Bitte treffen Sie zunächst eine Auswahl (@@)."_s, u"Einsatzstellen"_s));
        return;
    }
    // A copy, because X points into Stellen_, and NachGridKlick replaces that list. The run and
    // the report after it need the site to the end.
    const TEinsatzstelle Stelle = *X;
    FortschrittAbbrechen = false;
    const TFehlendeEntfernungen f = Ermitteln(Stelle, EntfernungEintragenWennFehlt);
    if (EntfernungEintragenWennFehlt)
        DBG_CellClick(Kopf(), -1);
    ui::DialogService::information(FehlendeEntfernungenBericht(Stelle.Name, f, EntfernungEintragenWennFehlt));
}

void TFeinsatzstellen::FehlendeEntfernungenZeigen_Alle(bool EntfernungEintragenWennFehlt)
{
    Stellen_ = EinsatzstellenLesen();
    // The shown sites in the list's order.
    QList<TEinsatzstelle> Gezeigt;
    data::Dataset* q = Kopf().FDQ;
    if (q && q->isOpen()) {
        // All rows are fetched before recordCount is used, so the loop also covers those the grid
        // has not loaded yet.
        q->fetchAll();
        const int Feld = q->fieldByName(feld::ES_ID)->index();
        // Sites are copied, so the run does not depend on Stellen_ or on the current row staying
        // as they are. Rows whose ID is not in Stellen_ are left out. If the query is not open,
        // the list stays empty and only the report follows.
        for (int r = 0; r < q->recordCount(); ++r)
            if (const TEinsatzstelle* s = StelleMitID(Stellen_, q->value(r, Feld).toInt()))
                Gezeigt << *s;
    }
    FortschrittAbbrechen = false;
    QList<std::pair<QString, TFehlendeEntfernungen>> Ergebnisse;
    bool Abgebrochen = false;
    for (const TEinsatzstelle& X : Gezeigt) {
        // Checked before a site is started, so after a cancel no further site is begun, while
        // those already worked on stay in the report.
        if (FortschrittAbbrechen) {
            Abgebrochen = true;
            break;
        }
        Ergebnisse.append({X.Name, Ermitteln(X, EntfernungEintragenWennFehlt)});
        // Needed beside the check at the top of the loop: with three sites and a cancel during the
        // third, that check is not reached again, and only this line lets the report know of the
        // cancel.
        Abgebrochen = Ergebnisse.last().second.Abgebrochen || FortschrittAbbrechen;
    }
    // The distances stored in the run belong to the shown site too, so its lists are read again
    // before the report appears.
    if (EntfernungEintragenWennFehlt)
        DBG_CellClick(Kopf(), -1);
    ui::DialogService::information(
        FehlendeEntfernungenBerichtAlle(Ergebnisse, EntfernungEintragenWennFehlt, Abgebrochen));
}

} // namespace korv
