/*
 * Runs the material lines of a workshop document window: it wires the line's edits and combo boxes
 * to the amount calculation and adds its own steps around the window's generic new, edit and
 * delete actions. Controls are looked up by object name at each use, so the only state kept here
 * is two flags: the user or an article chose the VAT, and the article lookup is starting a line. A
 * lookup starts or reuses a line, takes over the article's texts and price, recalculates, and
 * hands a new line on for saving. Stored or deleted lines end in NachSpeichern, which has the
 * window renew its header amounts.
 */
#include "documents/WerkstattMaterial.h"

#include "controls/ShellZuordnung.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/business/UStPreisControls.h"
#include "core/Datenfelder.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Auftragsregeln.h"
#include "database/business/Materialbestellung.h"
#include "database/business/UStPreise.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/queries/AuftragsmaterialAbfragen.h"
#include "database/queries/UStAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "documents/TagesgeschaeftFenster.h"
#include "documents/WerkstattbelegFenster.h"
#include "masterdata/Artikel.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/ButtonedEdit.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"

#include <QScopedValueRollback>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
// Article property that leaves text and own number editable although the line has an article; see
// ArtikelControlsEinstellen.
const QString Sammelartikel = u"Sammelartikel"_s;
}

// The window is also the QObject parent, so it deletes this object and the reference needs no
// separate lifetime handling.
TWerkstattMaterial::TWerkstattMaterial(TWerkstattbelegFenster& Fenster) : QObject(&Fenster), F_(Fenster) {}

// Searches the window's children recursively by object name and type. A misspelt name or a wrong
// type still compiles and gives null at run time, so callers have to allow for a missing control.
template <typename T>
T* TWerkstattMaterial::Teil(const char* Name) const
{
    return F_.findChild<T*>(QString::fromLatin1(Name));
}

// Can be null, which is why Positionen, Berechnen and ArtikelSuchen test the result before using
// it.
TDatenfensterTabelle* TWerkstattMaterial::Tabelle() const
{
    return F_.Kern().Tabelle(F_.Namen().Material);
}

// Builds a snapshot: AQ is copied as it stands at the call, so Berechnen asks for a new one each
// time instead of keeping one. Without a table, AQ and AL keep the defaults of the struct, and
// controls that are not found stay null.
TPositionsControls TWerkstattMaterial::Positionen(bool Voll) const
{
    TPositionsControls C;
    if (const TDatenfensterTabelle* T = Tabelle()) {
        C.AQ = T->AQ;
        C.AL = F_.AL(*T);
    }
    C.Voll = Voll;
    C.Einheit = Teil<QComboBox>("CoB_Material_Einheit");
    C.AufpreisTyp = Teil<QComboBox>("CoB_Material_AufpreisTyp");
    C.Menge = Teil<QLineEdit>("E_Material_Menge");
    C.UStProzent = Teil<QLineEdit>("E_Material_USt_ProzentZahl");
    C.Brutto1 = Teil<QLineEdit>("E_Material_Brutto_1Einheit");
    C.Netto1 = Teil<QLineEdit>("E_Material_Netto_1Einheit");
    C.AufpreisBrutto = Teil<QLineEdit>("E_Material_Aufpreis_Brutto");
    C.AufpreisNetto = Teil<QLineEdit>("E_Material_Aufpreis_Netto");
    C.ZeileBrutto = Teil<QLineEdit>("E_Material_Zeile_Brutto");
    C.ZeileNetto = Teil<QLineEdit>("E_Material_Zeile_Netto");
    C.ZeileUSt = Teil<QLineEdit>("E_Material_Zeile_USt");
    return C;
}

// Must run once, after the window's controls exist: controls created later would stay unwired, and
// a second run would connect each lambda again, so that one keystroke calculates twice.
void TWerkstattMaterial::Einrichten()
{
    if (auto* id = Teil<ui::ButtonedEdit>("E_Material_ID")) {
        id->setRightButtonVisible(true);
        id->setLeftButtonVisible(true);
        connect(id, &ui::ButtonedEdit::rightButtonClicked, this, [this] { ArtikelSuchen(); });
        connect(id, &ui::ButtonedEdit::leftButtonClicked, this, [id] {
            if (TextNichtLeer(id->text()))
                TF_Artikel::ArtikelZeigen(TextTrimmen(id->text()));
        });
    }
    if (auto* s = Teil<QLineEdit>("E_Material_Suche"))
        s->setToolTip(F_.Namen().Art == TBelegArt::Angebot
                          ? u"Enter-Taste: Neuer Material-Datensatz nach Suchtext\r\nEnter-Taste: Neuer Material-Datensatz wird angelegt. Auswahl nach Suchtext"_s
                          : u"Enter-Taste: Neuer Material-Datensatz wird angelegt. Auswahl nach Suchtext"_s);
    if (auto* t = Teil<QLineEdit>("E_Material_Text1"))
        t->setToolTip(u"Text kann bei Artikeln aus Ihrem Artikelstamm nicht verändert werden."_s);

    // The amounts follow every keystroke; leaving an edit completes the gross and net pairs.
    const TPositionsControls C = Positionen(false);
    for (QLineEdit* e : {C.Menge, C.Brutto1, C.Netto1, C.AufpreisBrutto, C.AufpreisNetto}) {
        if (!e)
            continue;
        // textEdited comes only from typing, not from setText, so amounts that code writes into
        // these edits do not start another calculation here.
        connect(e, &QLineEdit::textEdited, this, [this, e] { Berechnen(e, false); });
        // editingFinished also comes when the user merely tabs through. The modified flag, set by
        // typing and reset by setText, lets only a really edited value complete the pairs;
        // clearing it afterwards keeps the next visit from calculating again.
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified())
                Berechnen(e, true);
            e->setModified(false);
        });
    }
    for (QLineEdit* e : {C.Menge, C.AufpreisBrutto, C.AufpreisNetto})
        if (e)
            TastenfilterSetzen(e, TasteNurDezimalzahl, true);
    // activated reports only a choice by the user, so setCurrentIndex in StandardWerte, Neu and
    // ArtikelUebernehmen does not come back through these handlers; those methods enter the
    // percentage and calculate themselves where needed.
    for (QComboBox* c : {C.Einheit, C.AufpreisTyp})
        if (c)
            connect(c, &QComboBox::activated, this, [this, c] { Berechnen(c, true); });
    if (auto* u = Teil<QComboBox>("Cob_Material_UST_Bezeichnung"))
        connect(u, &QComboBox::activated, this, [this] { UStGewaehlt(); });
    // Unlike activated, currentTextChanged also reports changes made by code, so the surcharge
    // edits follow the text when it is set without the user.
    if (auto* a = Teil<QComboBox>("Cob_Material_Aufpreistext"))
        connect(a, &QComboBox::currentTextChanged, this, [this] {
            ControlsZeigenWennWert(Teil<QComboBox>("Cob_Material_Aufpreistext"),
                                   Teil<QLineEdit>("E_Material_Aufpreis_Netto"),
                                   Teil<QLineEdit>("E_Material_Aufpreis_Brutto"), F_.AufpreisControls());
        });
}

// Sender tells the calculation which control the change came from. Voll is false while typing and
// true once an entry is complete or a value was chosen.
void TWerkstattMaterial::Berechnen(QObject* Sender, bool Voll)
{
    TPositionsControls C = Positionen(Voll);
    const TDatenfensterTabelle* T = Tabelle();
    PositionsbetraegeBerechnen(Sender, F_.Kern().FormRecArr, T ? F_.DBG(*T) : nullptr, C);
}

// The flag makes Neu keep this choice when the line is saved. The percentage has to be entered
// before the calculation, which reads it from its edit.
void TWerkstattMaterial::UStGewaehlt()
{
    UStGewaehlt_ = true;
    UStProzentEintragen(Teil<QComboBox>("Cob_Material_UST_Bezeichnung"), Teil<QLineEdit>("E_Material_USt_ProzentZahl"),
                        F_.Kern().FormRecArr);
    Berechnen(Teil<QLineEdit>("E_Material_Brutto_1Einheit"), true);
}

// Returns the step that fills in the defaults instead of running it. The flag is tested when the
// function is requested, not when it runs, so ArtikelSuchen has to hold it while the line is being
// started.
std::function<void()> TWerkstattMaterial::StandardWerte()
{
    // Every new line takes the defaults, however it was started (button, Ctrl+N, typing into the
    // empty list), but one the article lookup starts: that takes the article's values.
    if (ArtikelStartetZeile_)
        return {};
    return [this] {
        QString Name;
        UStStandardName(Name);
        const TMaterialEingabe z = StandardWerte_Material_BeiNeuanlage(Name, UStStandardProzent());
        // An unknown name gives findText -1, and setCurrentIndex(-1) leaves the combo box without
        // a selection.
        if (auto* u = Teil<QComboBox>("Cob_Material_UST_Bezeichnung"))
            u->setCurrentIndex(u->findText(z.UStBezeichnung, Qt::MatchExactly));
        UStProzentEintragen(Teil<QComboBox>("Cob_Material_UST_Bezeichnung"),
                            Teil<QLineEdit>("E_Material_USt_ProzentZahl"), F_.Kern().FormRecArr);
        // setText raises no textEdited, so the new quantity is passed on explicitly through
        // AendernAnleiern.
        if (auto* m = Teil<QLineEdit>("E_Material_Menge")) {
            m->setText(z.Menge);
            AendernAnleiern(m, F_.Kern().FormRecArr, true, m);
        }
        ArtikelControlsEinstellen();
    };
}

// One action with two meanings, told apart by AQ: outside AQ_Neu it starts a line, within AQ_Neu
// it completes the VAT and quantity and saves. Without any VAT record it does neither and only
// shows the message.
void TWerkstattMaterial::Neu(TDatenfensterTabelle& T)
{
    if (!UStSaetzeVorhanden()) {
        ui::DialogService::information(MeldungMitWerten(
            u"Es sind noch keine Datensätze für @@ vorhanden. Bitte geben Sie sie in @@ ein."_s, u"Umsatzsteuer"_s,
            TabellenAnzeigeName(tabelle::UMSATZSTEUER)));
        return;
    }
    // Read before the generic action runs, because that action changes AQ.
    const bool Speichern = T.AQ == AQ_Neu;
    if (!Speichern) {
        // Reset before the new line starts, otherwise a VAT chosen for an earlier line would count
        // as chosen for this one.
        UStGewaehlt_ = false;
        // The qualified call runs the base class version directly and does not go through an
        // override in the window.
        F_.TDatenfensterForm::A_NeuExecute(T);
        // The article numbers of the line shown before would filter the new line's lookup.
        if (T.AQ == AQ_Neu)
            ArtikelnummernAnzeigen();
        return;
    }
    // The VAT the user chose before saving stays; an untouched line is saved with the standard.
    auto* u = Teil<QComboBox>("Cob_Material_UST_Bezeichnung");
    QString Standard;
    UStStandardName(Standard);
    if (u) {
        const QString Name = MaterialUStBeimSpeichern(UStGewaehlt_, u->currentText(), Standard);
        // With no choice made, the percentage and amounts are entered even if the name already
        // matches. With a choice made and the name unchanged, nothing is touched and the amounts
        // stay as they are.
        if (Name != u->currentText() || !UStGewaehlt_) {
            u->setCurrentIndex(u->findText(Name, Qt::MatchExactly));
            UStProzentEintragen(u, Teil<QLineEdit>("E_Material_USt_ProzentZahl"), F_.Kern().FormRecArr);
            Berechnen(Teil<QLineEdit>("E_Material_Brutto_1Einheit"), true);
        }
    }
    if (auto* m = Teil<QLineEdit>("E_Material_Menge")) {
        const QString Menge =
            MaterialMengeBeimSpeichern(m->text(), EinstellungBool(u"Basis_AnzahlMaterial1WennLeer"_s, false, u"Basis"_s));
        // Only a quantity that the rule really changed is written back and passed on; an accepted
        // entry stays untouched.
        if (Menge != m->text()) {
            m->setText(Menge);
            AendernAnleiern(m, F_.Kern().FormRecArr, true, m);
        }
    }
    F_.TDatenfensterForm::A_NeuExecute(T);
    // AQ still being AQ_Neu means the line was not stored and is still open, so the follow-up
    // steps must not run.
    if (T.AQ != AQ_Neu)
        NachSpeichern();
}

// Works as a toggle like Neu: the first call opens the line for editing, the next one saves it.
// The follow-up runs only if the line was in AQ_Aendern before and has left it. The article's
// locks are set again after either step.
void TWerkstattMaterial::Aendern(TDatenfensterTabelle& T)
{
    const bool Speichern = T.AQ == AQ_Aendern;
    F_.TDatenfensterForm::A_AendernExecute(T);
    ArtikelControlsEinstellen();
    if (Speichern && T.AQ != AQ_Aendern)
        NachSpeichern();
}

// Deletes only after checking for a dependent case, and compares the row count before and after to
// learn whether a line really went. A closed or empty dataset goes straight to the generic action,
// as there is no current row to check.
void TWerkstattMaterial::Loeschen(TDatenfensterTabelle& T)
{
    data::Dataset* q = T.FDQ;
    if (!q || !q->isOpen() || q->isEmpty()) {
        F_.TDatenfensterForm::A_LoeschenExecute(T);
        return;
    }
    // An order's line that a daily-business case was ordered for stays until that case is gone.
    if (F_.Namen().Art == TBelegArt::Auftrag) {
        const QString P = F_.Namen().MaterialPraefix;
        try {
            if (const std::optional<qint64> Vorfall = TGVorfallZurMaterialzeile(
                    q->fieldByName(P + u"AuftragID"_s)->value().toLongLong(),
                    q->fieldByName(P + u"Zeile"_s)->value().toLongLong())) {
                const QString Frage = MeldungMitWertenInAnfuehrungszeichen(
                                          u"Datensatz kann nicht gelöscht werden, da es in der Tabelle  @@  noch einen "
                                          u"Datensatz gibt, der auf ihn verweist."_s,
                                          u"Tagesgeschäft"_s)
                                      + u"\r\n"_s + u"Möchten Sie diesen Datensatz jetzt anzeigen lassen?"_s;
                if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::No,
                                           ui::DialogKind::Confirmation, {}, ui::DialogButton::Yes)
                    == ui::DialogButton::Yes)
                    TFTagesgeschaeft::VorfallAnzeigen(QString::number(*Vorfall));
                // Returns whatever the answer was: Yes only opens the case, and the line stays in
                // both cases.
                return;
            }
        } catch (const std::exception& e) {
            // If the check itself fails, the line is not deleted, since a case might still refer
            // to it.
            ui::DialogService::error(QString::fromUtf8(e.what()));
            return;
        }
    }
    // Fetches the remaining rows first so that the count covers the whole set. With 12 rows before
    // and 11 after, the follow-up runs; if the user declines and 12 remain, it does not.
    q->fetchAll();
    const int Vorher = q->recordCount();
    F_.TDatenfensterForm::A_LoeschenExecute(T);
    if (q->isOpen() && q->recordCount() < Vorher)
        NachSpeichern();
}

// Fills the three edits from the article record, looked up by the line's article ID. An empty or
// non-numeric ID converts to 0, reads nothing and clears them, so no numbers of a previous line
// remain. A read error is only logged and clears them too.
void TWerkstattMaterial::ArtikelnummernAnzeigen()
{
    auto* id = Teil<QLineEdit>("E_Material_ID");
    const qint64 ID = id ? TextTrimmen(id->text()).toLongLong() : 0;
    TMaterialArtikel a;
    try {
        if (ID <= 0 || !MaterialArtikelLesen(ID, 0, a))
            a = {};
    } catch (const std::exception& e) {
        LogZeileSchreiben(F_.Namen().Name + u" Artikelnummern: "_s + QString::fromUtf8(e.what()), true, 1);
        a = {};
    }
    if (auto* e = Teil<QLineEdit>("E_Material_EigeneNr"))
        e->setText(a.EigeneNr);
    if (auto* e = Teil<QLineEdit>("E_Material_HerstellerNr"))
        e->setText(a.OriginalNr);
    if (auto* e = Teil<QLineEdit>("E_Material_Hersteller"))
        e->setText(a.Hersteller);
}

// Brings what depends on the current line up to date after a row change: article numbers, locks
// and the visibility of the surcharge edits.
void TWerkstattMaterial::NachZeilenKlick()
{
    ArtikelnummernAnzeigen();
    ArtikelControlsEinstellen();
    ControlsZeigenWennWert(Teil<QComboBox>("Cob_Material_Aufpreistext"), Teil<QLineEdit>("E_Material_Aufpreis_Netto"),
                           Teil<QLineEdit>("E_Material_Aufpreis_Brutto"), F_.AufpreisControls());
}

// Common end of Neu, Aendern and Loeschen, reached only once a line was really stored or removed.
void TWerkstattMaterial::NachSpeichern()
{
    F_.FragenUndHinweise();
    F_.KopfBetraegeNeuBerechnen();
}

// Needs a line in new or edit state and starts one if there is none. The lookup writes the chosen
// ID into the edit, and the article is then read from that ID.
void TWerkstattMaterial::ArtikelSuchen()
{
    TDatenfensterTabelle* T = Tabelle();
    auto* id = Teil<QLineEdit>("E_Material_ID");
    if (!T || !id)
        return;
    if (T->AQ != AQ_Neu && T->AQ != AQ_Aendern) {
        // Holds the flag only while the line starts, so StandardWerte returns an empty function.
        // The rollback restores the old value at the end of the block, even if starting throws.
        const QScopedValueRollback Startet(ArtikelStartetZeile_, true);
        AendernOderNeuStarten(T->FDQ, F_.AL(*T), true);
    }
    // Tested again because starting may not have succeeded; without an open line the lookup would
    // have nothing to write to.
    if (T->AQ != AQ_Neu && T->AQ != AQ_Aendern)
        return;
    const QString Suchtext = Teil<QLineEdit>("E_Material_Suche") ? Teil<QLineEdit>("E_Material_Suche")->text() : QString();
    int Ergebnis = 0;
    // A search text takes precedence. Only when it is blank do the line's own article fields serve
    // as filters, which is why Neu refreshes the article numbers for a fresh line.
    if (TextNichtLeer(Suchtext)) {
        Ergebnis = LookupMitSQLZeigen(id, feld::ART_ID, ArtikelSchnellsucheAnweisung(Suchtext));
    } else {
        auto Text = [this](const char* Name) {
            const auto* e = Teil<QLineEdit>(Name);
            return e ? e->text() : QString();
        };
        TxFelderLookupParameter P;
        P.LookupFeld = feld::ART_ID;
        P.Anzeigefelder = {feld::ART_EigeneNr, feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_Bezeichnung3,
                           feld::ART_OriginalNr};
        P.SortFeld1 = feld::ART_Bezeichnung1;
        P.SortFeld2 = feld::ART_Bezeichnung2;
        P.Filter = {{feld::ART_EigeneNr, Text("E_Material_EigeneNr"), {}},
                    {feld::ART_OriginalNr, Text("E_Material_HerstellerNr"), {}},
                    {feld::ART_Hersteller, Text("E_Material_Hersteller"), {}},
                    {feld::ART_Bezeichnung1, Text("E_Material_Text1"), {}},
                    {feld::ART_Bezeichnung2, Text("E_Material_Text2"), {}},
                    {feld::ART_Bezeichnung3, Text("E_Material_Text3"), {}}};
        Ergebnis = xFelderLookup(id, nullptr, P);
    }
    // A lookup left without an article gives up the line it started.
    if (Ergebnis != 2) {
        F_.A_AbbrechenExecute(*T);
        return;
    }
    // The changed ID is passed on first, then the article is read by it, and the locks are set
    // last because they depend on the same ID.
    AendernAnleiern(id, F_.Kern().FormRecArr, true, id);
    ArtikelUebernehmen();
    ArtikelControlsEinstellen();
    // A new line goes on at once with AQ still AQ_Neu, the state in which Neu saves. A line being
    // edited stays open for the user to save.
    if (T->AQ == AQ_Neu)
        F_.A_NeuExecute(*T);
}

// Has three outcomes: a read error shows a message and leaves the line as it is, a missing article
// empties the article's fields, and a found one fills the texts and, if it has a price, also
// quantity, VAT and amounts.
void TWerkstattMaterial::ArtikelUebernehmen()
{
    auto* id = Teil<QLineEdit>("E_Material_ID");
    auto* u = Teil<QComboBox>("Cob_Material_UST_Bezeichnung");
    auto* Menge = Teil<QLineEdit>("E_Material_Menge");
    auto* Brutto = Teil<QLineEdit>("E_Material_Brutto_1Einheit");
    auto* Info = Teil<QPlainTextEdit>("M_InfoIntern");
    TDatContRecArray& Recs = F_.Kern().FormRecArr;
    // Pairs each edit with its member, so clearing and filling below run over the same list and
    // cannot drift apart; a new text field needs only an entry here.
    const std::pair<const char*, QString TMaterialEingabe::*> Texte[] = {
        {"E_Material_Text1", &TMaterialEingabe::Text1},           {"E_Material_Text2", &TMaterialEingabe::Text2},
        {"E_Material_Text3", &TMaterialEingabe::Text3},           {"E_Material_EigeneNr", &TMaterialEingabe::EigeneNr},
        {"E_Material_HerstellerNr", &TMaterialEingabe::ArtNrHersteller}, {"E_Material_Hersteller", &TMaterialEingabe::Hersteller}};
    const qint64 ID = id ? TextTrimmen(id->text()).toLongLong() : 0;
    TMaterialArtikel a;
    bool Gefunden = false;
    try {
        Gefunden = ID > 0 && MaterialArtikelLesen(ID, 0, a);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    if (!Gefunden) {
        // No article: the line keeps nothing of one.
        for (const auto& [Name, Feld] : Texte)
            if (auto* e = Teil<QLineEdit>(Name))
                e->clear();
        for (const char* n : {"E_Material_USt_ProzentZahl", "E_Material_Brutto_1Einheit",
                              "E_Material_Zeile_Netto", "E_Material_Netto_1Einheit", "E_Material_Aufpreis_Netto",
                              "E_Material_Zeile_USt", "E_Material_Zeile_Brutto"})
            if (auto* e = Teil<QLineEdit>(n))
                e->clear();
        if (u)
            u->setCurrentIndex(-1);
        if (Info)
            Info->clear();
        return;
    }
    // Hands over the quantity and VAT already on the line, so the takeover rule can take them into
    // account.
    TMaterialEingabe Vorher;
    Vorher.Menge = Menge ? Menge->text() : QString();
    Vorher.UStBezeichnung = u ? u->currentText() : QString();
    const TMaterialEingabe z = ArtikelInMaterialUebernehmen(Vorher, a);
    for (const auto& [Name, Feld] : Texte)
        if (auto* e = Teil<QLineEdit>(Name))
            e->setText(z.*Feld);
    if (Info)
        Info->setPlainText(z.InfoIntern);
    // Without a price only the texts and the internal note are taken over; quantity, VAT and
    // amounts stay as they were.
    if (!z.Brutto1Einheit)
        return;
    // The article's current price with its VAT.
    if (Menge && Menge->text() != z.Menge) {
        Menge->setText(z.Menge);
        AendernAnleiern(Menge, Recs, true, Menge);
    }
    if (u) {
        u->setCurrentIndex(u->findText(z.UStBezeichnung, Qt::MatchExactly));
        // Counts as a choice, so that Neu treats the article's VAT like one picked by the user
        // when it saves.
        UStGewaehlt_ = true;
    }
    if (Brutto) {
        Brutto->setText(FloatZuText(2, 2, *z.Brutto1Einheit));
        AendernAnleiern(Brutto, Recs, true, Brutto);
    }
    UStProzentEintragen(u, Teil<QLineEdit>("E_Material_USt_ProzentZahl"), Recs);
    // Calculates once at the end, when quantity, gross price and percentage are all in their
    // edits; an earlier call would mix new and old values.
    Berechnen(Brutto, true);
}

// Decides whether own number and first text may be typed. An empty ID converts to 0 and leaves
// them free; an ID such as 25 locks them unless that article has the Sammelartikel property.
void TWerkstattMaterial::ArtikelControlsEinstellen()
{
    auto* id = Teil<QLineEdit>("E_Material_ID");
    const qint64 ID = id ? TextTrimmen(id->text()).toLongLong() : 0;
    bool Frei = ID <= 0;
    if (!Frei) {
        try {
            Frei = ArtikelHatEigenschaften(Sammelartikel, static_cast<int>(ID));
        } catch (const std::exception&) {
            // If the property cannot be read, the edits stay locked, so the texts of a normal
            // article are not opened by mistake.
            Frei = false;
        }
    }
    for (const char* n : {"E_Material_Text1", "E_Material_EigeneNr"})
        if (QWidget* w = Teil<QWidget>(n))
            ControlBearbeitbarSetzen(w, Frei);
}

} // namespace korv
