/*
 * Builds what the quote window and the order window share: their data description, computed
 * amounts, list contents, hints, total displays and line commands. A TWerkstattbelegNamen holds
 * the words in which the two kinds differ, and table, column and control names are put together
 * from them. Einrichten hands one description to the base form, then adds the calculated fields.
 * Amounts of head rows are read in blocks through Leser_ into Block_, taken from there by
 * KopfZeileBerechnen and shown by SummenAnzeigen; the line totals are added up from the line
 * datasets. Material_ takes over the material lines once Einrichten has created it, so the
 * handlers test it first.
 */
#include "documents/WerkstattbelegFenster.h"

#include "core/Feldnamen.h"
#include "database/datenfenster/Rechenfelder.h"

#include "database/business/Belegnummern.h"
#include "database/datenfenster/Feldwerte.h"

#include "documents/Auftragsarbeiten.h"

#include "controls/binding/BerechneteFelder.h"
#include "controls/Baeume.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/binding/ListControlFuellen.h"
#include "controls/business/PdfControls.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Auftragsbetraege.h"
#include "database/business/Baumspeicher.h"
#include "database/business/UStPreise.h"
#include "database/settings/EinstellLib.h"
#include "database/queries/UStAbfragen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/business/Auftragsfragen.h"
#include "database/queries/AuftragsmaterialAbfragen.h"
#include "platform/ui/ButtonedEdit.h"
#include "documents/Beleglisten.h"
#include "documents/Belegmail.h"
#include "documents/WSfragenFenster.h"
#include "documents/WerkstattbelegDruck.h"
#include "documents/WerkstattMaterial.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDate>
#include <QLineEdit>
#include <QShowEvent>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace korv {

// Supplies the order's words. Column names grow from the prefixes, such as WSA_ + Zustand, and
// control names from the Vorsatz and SummenEdit words, such as E_ + WSAA_ + Text. A changed word
// therefore changes each name built from it, and the lookup by findChild passes silently over a
// control it no longer finds.
TWerkstattbelegNamen AuftragNamen()
{
    return {.Art = TBelegArt::Auftrag,
            .Name = u"F_Auftrag"_s,
            .Titel = u"Aufträge"_s,
            .Kopf = tabelle::AUFTRAG,
            .NamensTeil = u"Auftrag"_s,
            .Praefix = u"WSA_"_s,
            .Arbeiten = tabelle::AUFTRAGARBEITEN,
            .ArbeitenPraefix = u"WSAA_"_s,
            .ArbeitenVorsatz = u"WSAA_"_s,
            .Material = tabelle::AUFTRAGMATERIAL,
            .MaterialPraefix = u"WSAM_"_s,
            .Eigen = u"E_EigeneAuftragsNr"_s,
            .Belegwort = u"Auftrag"_s,
            .SummenEdit = u"E_WSA_"_s,
            .EinstellungsWort = u"WSA"_s,
            .Menueteil = u"Aufträge"_s,
            .HilfeKontext = 250};
}

// Supplies the quote's words. Here ArbeitenPraefix and ArbeitenVorsatz differ: the column is
// ANGA_Sekunden while its edit is E_Arbeiten_Sekunden. In the order both words are WSAA_, so a
// mix-up of the two shows up in the quote alone.
TWerkstattbelegNamen AngebotNamen()
{
    return {.Art = TBelegArt::Angebot,
            .Name = u"F_Angebot"_s,
            .Titel = u"Angebote"_s,
            .Kopf = tabelle::ANGEBOT,
            .NamensTeil = u"Angebot"_s,
            .Praefix = u"ANG_"_s,
            .Arbeiten = tabelle::ANGEBOTARBEITEN,
            .ArbeitenPraefix = u"ANGA_"_s,
            .ArbeitenVorsatz = u"Arbeiten_"_s,
            .Material = tabelle::ANGEBOTMATERIAL,
            .MaterialPraefix = u"ANGM_"_s,
            .Eigen = u"E_EigeneAngebotsNr"_s,
            .Belegwort = u"Angebot"_s,
            .SummenEdit = u"E_Angebot_"_s,
            .EinstellungsWort = u"Angebot"_s,
            .Menueteil = u"Aufträge"_s,
            .HilfeKontext = 200};
}

// Accepts a whole number from 0 upwards, with blanks around it trimmed. " 42 " and "0" pass; "-1",
// "12a", an empty text and a number beyond 64 bits are refused, the latter three because
// toLongLong reports failure in ok.
bool BelegnummerGueltig(const QString& IDtext)
{
    bool ok = false;
    const qint64 ID = TextTrimmen(IDtext).toLongLong(&ok);
    return ok && ID >= 0;
}

// Describes a menu entry that is there but inactive: Aktiv is false, and the caller gives just its
// place, name, text and shortcut.
TMenueEintrag SpaeterEintrag(const QString& Menue, const QString& Text, const QString& Kuerzel,
                             const QString& Name)
{
    return {.Menue = Menue, .Name = Name, .Text = Text, .Kuerzel = Kuerzel, .Aktiv = false};
}

namespace {

// The settings area named in the reads of this window. The list descriptions, the rate, the
// employee filter and the on/off settings all pass this same word.
const QString BasisWerkstattbelegFenster = u"Basis"_s;
// Both hint texts hold two @@ places, which MeldungMitWerten fills from the two values passed with
// them, so a changed text has to keep both places.
const QString GlobalerHinweis = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
const QString MitarbeiterHinweis = u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s;

// Turns a missing amount into a null QVariant, so that "no amount" stays distinct from an amount
// of 0 in the dataset.
QVariant Wert(const std::optional<double>& w)
{
    return w ? QVariant(*w) : QVariant();
}

// A duration as "hh:mm:ss": whole hours (at least two digits), minutes and seconds.
QString HMinSek(qint64 s)
{
    // The hours are not cut at 24 and the width of 2 is a minimum: 3725 seconds give 01:02:05, and
    // 360000 seconds give 100:00:00.
    const QChar n(u'0');
    return QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, n).arg(s / 60 % 60, 2, 10, n).arg(s % 60, 2, 10, n);
}

// A list filled from a setting with the style of its "_Beliebig" setting.
TListenBeschreibung Liste(const QString& Control, const QString& Key, bool Beliebig, bool Zusammen,
                          bool LeerZuerst, bool Kuerzen = false)
{
    // With Beliebig the style key is the list key plus "_Beliebig", so Basis_WSA_Zustand goes with
    // Basis_WSA_Zustand_Beliebig. Without it the style key stays empty.
    return {.Control = Control,
            .Bereich = BasisWerkstattbelegFenster,
            .Schluessel = Key,
            .StilSchluessel = Beliebig ? Key + u"_Beliebig"_s : QString(),
            .Zusammenfuehren = Zusammen,
            .LeerZuerst = LeerZuerst,
            .Kuerzen = Kuerzen};
}

} // namespace

// Leser_ is built from N_.Art, not from the parameter, which has been moved from by then. Members
// are initialised in the order of their declaration, so N_ has to stay declared before Leser_.
TWerkstattbelegFenster::TWerkstattbelegFenster(TWerkstattbelegNamen Namen)
    : N_(std::move(Namen)), Leser_(N_.Art)
{
}

// Sets the window up in a fixed order: settings, description, calculated fields, list contents,
// and then the helpers that work on the finished controls. The caller's fields and lists are
// appended to the shared ones, and its menu entries and head columns are passed through as they
// are.
void TWerkstattbelegFenster::Einrichten(QList<TFeldBeschreibung> EigeneFelder,
                                        QList<TListenBeschreibung> EigeneListen,
                                        QList<TMenueEintrag> EigeneMenueEintraege,
                                        const QStringList& KopfSpalten)
{
    setObjectName(N_.Name);
    setWindowTitle(N_.Titel);
    // Without VAT rates no document can be priced: the window stays without its bindings.
    if (!UStSaetzeVorhanden()) {
        ui::DialogService::information(MeldungMitWerten(
            u"Es sind noch keine Datensätze für @@ vorhanden. Bitte geben Sie sie in @@ ein."_s,
            u"Umsatzsteuer"_s, TabellenAnzeigeName(tabelle::UMSATZSTEUER)));
        // Material_ and Arbeitsseite_ are not created on this path, so code that can run after an
        // aborted setup must not count on them.
        EinrichtungAbbrechen();
        return;
    }

    // The brands of the last year's orders, completing a brand while it is typed.
    if (EinstellungBool(u"Basis_WSA_MarkensucheAutomatisch"_s, true, BasisWerkstattbelegFenster)) {
        // The argument 365 is the span in days. With the setting off, Marken_ is not filled and
        // nothing is read for it.
        Marken_ = ObjektMarkenLesen(365);
        if (N_.Art == TBelegArt::Auftrag)
            LogZeileSchreiben(u"F_Auftrag.FormCreate SL_ObjektMarken.count: "_s + QString::number(Marken_.size()),
                              true, 0);
    }
    // Read after the check above has made sure that there are VAT rates at all.
    UStSatz_ = UStStandardProzent();
    QVariant Lohn;
    // The setting holds the rate as text. A text that is no amount counts as a rate of 0 and does
    // not stop the setup; without the setting Stundenlohn_ keeps the value it had.
    if (EinstellungLesen(BasisWerkstattbelegFenster, u"Basis_WSA_StundensatzBetrag"_s, Lohn))
        Stundenlohn_ = ZahlAusBetragsText(Lohn.toString()).value_or(0);

    // One list serves both kinds, since the column prefix is put in front: P + Zustand is
    // WSA_Zustand in the order and ANG_Zustand in the quote, both tied to the control Cob_Zustand.
    // A column added here therefore has to exist in both head tables.
    const QString P = N_.Praefix;
    QList<TFeldBeschreibung> Felder{
        {.Feld = TFeldName::Zusammengesetzt(P + u"Zustand"_s), .Control = u"Cob_Zustand"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Bereich"_s), .Control = u"Cob_Bereich"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"MitarbeiterZustaendig"_s), .Control = u"Cob_Zustaendig"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Annehmer"_s), .Control = u"CoB_Annehmer"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"ErledigenBis_DT"_s), .Control = u"DTPdeadline"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"TextAnnahme"_s), .Control = u"M_Info_Annahme"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"TextVerlauf"_s), .Control = u"M_Info_Verlauf"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_ID"_s), .Control = u"E_KontaktID"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"KundeEigeneNr"_s), .Control = u"E_KontaktEigeneNr"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Anrede"_s), .Control = u"Cob_KontaktAnrede"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Vorname"_s), .Control = u"E_KontaktVorname"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Name"_s), .Control = u"E_Kontaktname"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Festnetz"_s), .Control = u"E_KontaktFestnetz"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Mobil"_s), .Control = u"E_KontaktMobil"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_EMail"_s), .Control = u"E_KontaktMail"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Festnetz_Job"_s), .Control = u"E_KontaktFestnetzJob"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Mobil_Job"_s), .Control = u"E_KontaktMobilJob"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_EMail_Job"_s), .Control = u"E_KontaktMailJob"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Info"_s), .Control = u"M_KDinfo"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgAnrede"_s), .Control = u"Cob_KontaktRgAnrede"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgName1"_s), .Control = u"E_KontaktRgName1"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgName2"_s), .Control = u"E_KontaktRgName2"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgAdresse1"_s), .Control = u"E_KontaktRgAdresse1"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgAdresse2"_s), .Control = u"E_KontaktRgAdresse2"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgPLZ"_s), .Control = u"E_KontaktRgPLZ"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgOrt"_s), .Control = u"E_KontaktRgOrt"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_RgLand"_s), .Control = u"Cob_KontaktRgLand"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Adresse1"_s), .Control = u"E_KontaktAdresse1"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Adresse2"_s), .Control = u"E_KontaktAdresse2"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_PLZ"_s), .Control = u"E_KontaktPLZ"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Ort"_s), .Control = u"E_KontaktOrt"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Kunde_Land"_s), .Control = u"Cob_KontaktLand"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_ID"_s), .Control = u"E_ObjektID"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_Bauart1"_s), .Control = u"Cob_ObjektBauart1"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_Bauart2"_s), .Control = u"Cob_ObjektBauart2"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_Bauart3"_s), .Control = u"Cob_ObjektBauart3"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_Marke"_s), .Control = u"E_ObjektMarke"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_Modell"_s), .Control = u"E_ObjektModell"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Objekt_Farbe"_s), .Control = u"E_ObjektFarbe"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Arbeiten_UStBezeichnung"_s), .Control = u"Cob_Arbeiten_UST_Bezeichnung"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"Arbeiten_UStProzent"_s), .Control = u"E_Arbeiten_USt_ProzentZahl"_s},
        {.Feld = TFeldName::Zusammengesetzt(P + u"BasisStundenlohnBrutto"_s), .Control = u"E_Arbeiten_BasisStundenlohn"_s}};
    // Fields that just one kind of document has come in through the caller and are placed behind
    // the shared ones.
    Felder << EigeneFelder;

    // Column and control names do not match for these fields, such as WSAM_ArtikelID and
    // E_Material_ID, so the pairs are written out.
    const QString M = N_.MaterialPraefix;
    const QList<TFeldBeschreibung> MaterialFelder{
        {.Feld = TFeldName::Zusammengesetzt(M + u"ArtikelID"_s), .Control = u"E_Material_ID"_s},
        {.Feld = TFeldName::Zusammengesetzt(M + u"Artikel_SerNr"_s), .Control = u"E_Material_Seriennummer"_s},
        {.Feld = TFeldName::Zusammengesetzt(M + u"USt_USt_ProzentZahl"_s), .Control = u"E_Material_USt_ProzentZahl"_s},
        {.Feld = TFeldName::Zusammengesetzt(M + u"Brutto_Aufpreis"_s), .Control = u"E_Material_Aufpreis_Brutto"_s}};
    // Ties the four roles of a line command to the window's action and button names. The names are
    // the same in both windows, so they need no part from N_.
    const QList<TAktionsBeschreibung> ArbeitAktionen{
        {TAktionsRolle::Neu, u"A_neu_Arbeit"_s, u"BzeileNeu"_s},
        {TAktionsRolle::Aendern, u"A_Aendern_Arbeit"_s, u"BzeileAendern"_s},
        {TAktionsRolle::Loeschen, u"A_Loeschen_Arbeit"_s, u"BzeileLoeschen"_s},
        {TAktionsRolle::Abbrechen, u"A_Abbrechen_Arbeit"_s, u"BzeileAbbrechen"_s}};
    const QList<TAktionsBeschreibung> MaterialAktionen{
        {TAktionsRolle::Neu, u"A_neu_Material"_s, u"B_Material_Neu"_s},
        {TAktionsRolle::Aendern, u"A_Aendern_Material"_s, u"B_Material_Aendern"_s},
        {TAktionsRolle::Loeschen, u"A_Loeschen_Material"_s, u"B_Material_Loeschen"_s},
        {TAktionsRolle::Abbrechen, u"A_Abbrechen_Material"_s, u"B_Material_Abbrechen"_s}};
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    // The levels of the catalogue node a line was taken from, kept with the line without a control.
    QList<TFeldBeschreibung> EbenenFelder;
    // Gives WSAA_Ebene1 to WSAA_Ebene3 in the order and ANGA_Ebene1 to ANGA_Ebene3 in the quote.
    for (const char16_t* e : {u"Ebene1", u"Ebene2", u"Ebene3"})
        EbenenFelder.append({.Feld = TFeldName::Zusammengesetzt(N_.ArbeitenPraefix + QString::fromUtf16(e))});

    // This word picks the settings of the kind: Basis_WSA_Zustand for the order,
    // Basis_Angebot_Zustand for the quote. Units, surcharge reasons, countries and the object's
    // Bauart lists have fixed keys and are shared by both windows.
    const QString W = N_.EinstellungsWort;
    QList<TListenBeschreibung> Listen{
        // The order's state lines may carry their colours after a "|".
        Liste(u"Cob_Zustand"_s, u"Basis_"_s + W + u"_Zustand"_s, true, true, false, Auftrag),
        Liste(u"Cob_Bereich"_s, u"Basis_"_s + W + u"_Bereich"_s, true, true, true),
        Liste(u"CoB_Material_Einheit"_s, u"Basis_Artikel_Einheiten"_s, true, true, false),
        Liste(u"CoB_Material_AufpreisTyp"_s, u"Basis_Artikel_AufpreisGruende"_s, true, true, true),
        Liste(u"Cob_Material_Aufpreistext"_s, u"Basis_Artikel_AufpreisGruende"_s, true, true, true),
        {.Control = u"Cob_KontaktLand"_s, .Bereich = BasisWerkstattbelegFenster, .Schluessel = u"Basis_Laender"_s,
         .StilSchluessel = u"Basis_Laender_Beliebig"_s},
        Liste(u"Cob_KontaktRgLand"_s, u"Basis_Laender"_s, false, false, true),
        Liste(u"Cob_ObjektBauart1"_s, u"Basis_WSO_Bauart1"_s, true, false, true),
        Liste(u"Cob_ObjektBauart2"_s, u"Basis_WSO_Bauart2"_s, true, false, true),
        Liste(u"Cob_ObjektBauart3"_s, u"Basis_WSO_Bauart3"_s, true, false, true)};
    // The caller's lists follow the shared ones, such as those for controls found in one of the
    // windows alone.
    Listen << EigeneListen;

    const QString S = N_.SummenEdit;
    // The order's edit for the net total carries an extra word: E_WSA_AuftragNetto against
    // E_Angebot_Netto. The name is needed below to hide the control together with the other net
    // amounts.
    const QString Netto = Auftrag ? S + u"AuftragNetto"_s : S + u"Netto"_s;
    // The head comes first, then the labour lines, then the material lines. Colours are set for
    // the order alone, a quote passes nullopt. The material table's Berechnen callback captures
    // this window, so the dataset must not compute lines after the window is gone.
    TFensterBeschreibung B{
        .Name = N_.Name,
        .Tabellen = {KopfTabelle({.Tabelle = N_.Kopf,
                                  .NamensTeil = N_.NamensTeil,
                                  .FocusControl = u"Cob_Zustand"_s,
                                  .Felder = Felder,
                                  .Spalten = KopfSpalten,
                                  .Zellfarben = Auftrag ? std::optional(TFarbListe::Auftraege) : std::nullopt,
                                  .BeimEinfuegen = EigeneDokumentNrBeimSpeichern(
                                      N_.NamensTeil, Auftrag ? feld::WSA_EigeneAuftragsNr : feld::ANG_EigeneNr)}),
                     ZeilenTabelle(u""_s, u""_s,
                                   {.Tabelle = N_.Arbeiten,
                                    .NamensTeil = N_.NamensTeil + u"Arbeiten"_s,
                                    .Aktionen = ArbeitAktionen,
                                    .FocusControl = u"E_"_s + N_.ArbeitenVorsatz + u"Text"_s,
                                    .Vorsatz = N_.ArbeitenVorsatz,
                                    .Felder = EbenenFelder}),
                     ZeilenTabelle(u""_s, u""_s,
                                   {.Tabelle = N_.Material,
                                    .NamensTeil = N_.NamensTeil + u"Material"_s,
                                    .Aktionen = MaterialAktionen,
                                    .FocusControl = u"E_Material_Text1"_s,
                                    .Vorsatz = u"Material_"_s,
                                    .Felder = MaterialFelder,
                                    .Zellfarben = Auftrag ? std::optional(TFarbListe::AuftragMaterial)
                                                          : std::nullopt,
                                    .Rechenfelder = MaterialRechenfelder(),
                                    .Berechnen = [this](data::Dataset& d) { MaterialzeileRechnen(d); }})},
        .Schnellsuche = u"E_Schnellsuche"_s,
        .Seitensteuerung = u"PC_"_s + N_.NamensTeil,
        .Listen = Listen,
        .Menue = {.Anlegen = true, .HilfeKontext = N_.HilfeKontext, .Eintraege = EigeneMenueEintraege},
        .Filterbuttons = {{.Praefix = Auftrag ? u"BB_Filter_AU"_s : u"BB_Filter_AN"_s, .Treffer = u"L_Treffer"_s}},
        .HilfeKontext = N_.HilfeKontext,
        .Verbergen = {{.Art = TVerborgeneWerte::Netto,
                       .Schluessel = u"User_WS_NettoVerbergen"_s,
                       .Controls = {u"L_Netto"_s, u"L_M_Netto"_s, u"E_Material_Netto_1Einheit"_s,
                                    u"E_Material_Aufpreis_Netto"_s, u"E_Material_Zeile_Netto"_s,
                                    u"E_Material_Total_Netto"_s, S + u"ArbeitenNetto"_s, S + u"MaterialNetto"_s, Netto},
                       .Listen = {u"DBG_"_s + N_.NamensTeil + u"Material"_s, u"DBG_"_s + N_.NamensTeil}},
                      {.Art = TVerborgeneWerte::Stundensatz,
                       .Schluessel = u"User_WS_StundensatzVerbergen"_s,
                       .Controls = {u"E_Arbeiten_BasisStundenlohn"_s}},
                      {.Art = TVerborgeneWerte::Sekunden,
                       .Schluessel = u"User_WS_SekundenVerbergen"_s,
                       .Controls = {u"E_"_s + N_.ArbeitenVorsatz + u"Sekunden"_s,
                                    u"E_"_s + N_.ArbeitenVorsatz + u"Total_Sekunden"_s},
                       .Listen = {u"DBG_"_s + N_.NamensTeil + u"Arbeiten"_s}}},
        .EditPaare = {KundenEditPaare()}};
    // From here on the order matters. The calculated fields are added to datasets that the
    // description has to have set up: BerechneteFelderAnlegen uses the head's dataset without
    // testing it for null.
    BeschreibungLesen(B);
    BerechneteFelderAnlegen();
    ZeilenFelderAnlegen();
    // Fills the lists that come from tables or fixed texts; those described by a settings key are
    // part of the description above.
    ListenFuellenWerkstatt();
    // The labour-item catalogue, from which labour lines are taken.
    if (auto* Baum = findChild<QTreeWidget*>(N_.Art == TBelegArt::Auftrag ? u"TV_WSAA"_s : u"TV_AngebotArbeiten"_s)) {
        // A catalogue that cannot be loaded is logged and the setup goes on, so documents can
        // still be opened and lines typed by hand.
        try {
            TreeViewAusBlobDivLaden(*Baum, BlobDivBaumWSAW);
        } catch (const std::exception& e) {
            LogZeileSchreiben(N_.Name + u" Arbeitsbaum: "_s + QString::fromUtf8(e.what()), true, 1);
        }
    }
    // Shown, the window lists its first documents and cancels: it waits at rest, also over an
    // empty table, where a shop's first step is a new document rather than a search.
    ErsteZeilenInRuhe();
    // Called after the calculated fields have been added and the start at rest has been asked for,
    // so both are in place when the description is completed.
    BeschreibungAbschliessen();
    Arbeitsseite_ = new TArbeitsseite(*this);
    HinweiseSetzen();
    // Comes after the description is complete, so that the read-only state of the total edits is
    // the last word on them here.
    NurLesbarSetzen();
    // Collects the controls that NachGridKlick shows or hides together. A name the window lacks is
    // left out, so the list holds no null pointers.
    for (const char* n : {"CoB_Material_AufpreisTyp", "L_AufpreisTyp", "E_Material_Aufpreis_Netto",
                          "E_Material_Aufpreis_Brutto"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
            AufpreisControls_ << w;
    KopfbearbeitungEinrichten();
    // A grid click or command that arrives before this point finds Material_ unset and takes the
    // general path. Einrichten is called on the finished object, after the member is set, so calls
    // back into the window already find it.
    Material_ = new TWerkstattMaterial(*this);
    Material_->Einrichten();
}

// Adds the head's computed columns and the three hooks that feed them. The block hook reads the
// amounts for many keys at once, the row hook KopfZeileBerechnen puts them into the fields, and
// the close hook clears what is left. A new amount needs a field here and a matching write in
// KopfZeileBerechnen.
void TWerkstattbelegFenster::BerechneteFelderAnlegen()
{
    data::Dataset* q = Kopf().FDQ;
    // The list reads as many heads at a time as the user's lists do, and their totals with them
    // in one statement per block.
    auto Betrag = [this, q](const QString& Name, const QString& Caption) {
        data::Field* f = q->addField(Name, data::FieldType::Double, data::FieldKind::InternalCalc);
        f->setDisplayLabel(Caption);
        f->setCurrency(true);
    };
    // The deadline as text exists in the order alone, and KopfZeileBerechnen writes it under the
    // same condition. The two tests have to stay alike.
    if (N_.Art == TBelegArt::Auftrag)
        q->addField(Feld(u"ErledigenBis_DT_Text"_s), data::FieldType::String, data::FieldKind::InternalCalc, 14)
            ->setDisplayLabel(u"Termin"_s);
    // The names are built with Feld(), the same way as KopfZeileBerechnen and SummenAnzeigen look
    // them up, so a renamed field has to be changed in those two methods as well.
    Betrag(Feld(u"ArbeitenNetto"_s), u"Arbeiten Netto"_s);
    Betrag(Feld(u"ArbeitenBrutto"_s), u"Arbeiten Brutto"_s);
    q->addField(Feld(u"Minuten"_s), data::FieldType::Integer, data::FieldKind::InternalCalc)
        ->setDisplayLabel(u"Arbeits-Minuten"_s);
    Betrag(Feld(u"MaterialNetto"_s), u"Material Netto"_s);
    Betrag(Feld(u"MaterialBrutto"_s), u"Material Brutto"_s);
    // Both documents name their totals as the order does.
    Betrag(SummenFeld(u"Netto"_s), u"Auftrag Netto"_s);
    Betrag(SummenFeld(u"Brutto"_s), u"Auftrag Brutto"_s);
    Betrag(SummenFeld(u"USt"_s), u"USt"_s);
    data::Field* Aufpreise = q->addField(Feld(u"MaterialEsGibtAufpreise"_s), data::FieldType::Boolean,
                                         data::FieldKind::InternalCalc);
    Aufpreise->setDisplayLabel(u"Aufpreise vorhanden"_s);
    // "Ja" where surcharges are found, nothing elsewhere.
    Aufpreise->setDisplayValues(u"Ja;"_s);
    // The ID column named here supplies the keys of a block. They are turned into numbers and read
    // in one call, in place of one call per row.
    q->setOnCalcBlock(Feld(u"ID"_s), [this](const QVariantList& Schluessel) {
        QList<qint64> IDs;
        for (const QVariant& v : Schluessel)
            IDs << v.toLongLong();
        // The assignment replaces the whole map, so amounts of an earlier block that no row has
        // picked up are dropped here.
        Block_ = Leser_.Lesen(IDs);

    });
    q->setOnCalcFields([this](data::Dataset& d) { KopfZeileBerechnen(d); });
    // Without this, a list opened again could take amounts that were read before the lines
    // changed.
    connect(q, &data::Dataset::afterClose, this, [this] { Block_.clear(); });
}

// Adds the computed columns of the labour lines and hands the material dataset to
// MaterialFelderAnlegen. Both tables are tested for null first, so a table without a dataset is
// skipped and the other one is still set up.
void TWerkstattbelegFenster::ZeilenFelderAnlegen()
{
    auto Betrag = [](data::Dataset* q, const QString& Name, const QString& Caption) {
        data::Field* f = q->addField(Name, data::FieldType::Double, data::FieldKind::InternalCalc);
        f->setDisplayLabel(Caption);
        f->setCurrency(true);
    };
    // Captured by value in the calculation below, because that runs long after this method has
    // returned.
    const QString A = N_.ArbeitenPraefix;
    if (TDatenfensterTabelle* T = Kern().Tabelle(N_.Arbeiten); T && T->FDQ) {
        T->FDQ->addField(A + u"Minuten"_s, data::FieldType::Double, data::FieldKind::InternalCalc)
            ->setDisplayLabel(u"Min."_s);
        Betrag(T->FDQ, A + u"PreisBrutto"_s, u"Brutto"_s);
        // The line's price starts from the head's hourly rate: the head row shown.
        T->FDQ->setOnCalcFields([this, A](data::Dataset& d) {
            // A closed or empty head gives no rate rather than a rate of 0, and
            // ArbeitszeileBerechnen receives that difference as an empty optional. The rate is
            // looked up again for each calculation, so a line calculated after a change of the
            // head's rate uses the new one.
            const std::optional<double> Satz = Kopf().FDQ && Kopf().FDQ->isOpen() && !Kopf().FDQ->isEmpty()
                                                   ? DatensatzFeldZahl(*Kopf().FDQ, Feld(u"BasisStundenlohnBrutto"_s))
                                                   : std::nullopt;
            // Seconds, Hebesatz and fixed price go in by position, so their order in the braces
            // has to match the members of the input type.
            const TArbeitszeilenWerte w = ArbeitszeileBerechnen(
                {DatensatzFeldGanzzahl(d, A + u"Sekunden"_s), DatensatzFeldGanzzahl(d, A + u"Hebesatz"_s), DatensatzFeldZahl(d, A + u"Festpreis"_s)}, Satz);
            DatensatzFeldSetzen(d, A + u"Minuten"_s, w.Minuten);
            DatensatzFeldSetzen(d, A + u"PreisBrutto"_s, w.PreisBrutto);
        });
    }
    if (TDatenfensterTabelle* T = Kern().Tabelle(N_.Material); T && T->FDQ)
        MaterialFelderAnlegen(*T->FDQ);
}

// Describes the computed columns of a material line: three looked up in the article master through
// the line's ArtikelID, and five money columns. The last argument of Geld marks the net unit price
// and the net surcharge as editable; the line's net, gross and VAT are results and are not.
QList<TRechenfeld> TWerkstattbelegFenster::MaterialRechenfelder() const
{
    const QString M = N_.MaterialPraefix;
    // The two helpers hold M by reference. That works because they are called before this method
    // returns and are not stored in the result.
    const auto Geld = [&M](const char16_t* Feld, const char16_t* Titel, const char16_t* Edit, bool Bearbeitbar) {
        return GeldRechenfeld(M + QString::fromUtf16(Feld), QString::fromUtf16(Titel), QString::fromUtf16(Edit), Bearbeitbar);
    };
    // The numbers of the line's article, read from the article master.
    const auto Artikel = [&M](const char16_t* Feld, const char16_t* Titel, TFeldName ArtikelFeld) {
        return TRechenfeld{.Feld = TFeldName::Zusammengesetzt(M + QString::fromUtf16(Feld)),
                           .Titel = QString::fromUtf16(Titel),
                           .Laenge = 50,
                           .NameVon = TFeldName::Zusammengesetzt(M + u"ArtikelID"_s),
                           .NameSchluessel = feld::ART_ID,
                           .NameErgebnis = ArtikelFeld};
    };
    return {Artikel(u"Hersteller", u"Hersteller", feld::ART_Hersteller),
            Artikel(u"ArtNr_Eigen", u"Eigene Nr", feld::ART_EigeneNr),
            Artikel(u"ArtNr_Hersteller", u"Hersteller-Nr", feld::ART_OriginalNr),
            Geld(u"Netto_1Einheit", u"Netto/1", u"E_Material_Netto_1Einheit", true),
            Geld(u"Netto_Aufpreis", u"Aufpreis Netto", u"E_Material_Aufpreis_Netto", true),
            Geld(u"Netto_Zeile", u"Zeile Netto", u"E_Material_Zeile_Netto", false),
            Geld(u"Brutto_Zeile", u"Zeile Brutto", u"E_Material_Zeile_Brutto", false),
            Geld(u"USt_Zeile", u"Zeile USt", u"E_Material_Zeile_USt", false)};
}

// Calculates one material line from quantity, gross unit price, gross surcharge, surcharge type
// and VAT percentage, and writes five amounts back into the same row. It is the Berechnen callback
// of the material table, so it runs on whatever row it is handed and must not rely on the row
// shown.
void TWerkstattbelegFenster::MaterialzeileRechnen(data::Dataset& d)
{
    const QString M = N_.MaterialPraefix;
    const data::Field* typ = d.findField(M + u"AufpreisTyp"_s);
    // A missing quantity counts as 0. Prices and percentage are passed as optionals instead, so
    // the calculation can tell a missing price from a price of 0.
    const TMaterialzeilenWerte w =
        MaterialzeileBerechnen({DatensatzFeldZahl(d, M + u"Menge"_s).value_or(0), DatensatzFeldZahl(d, M + u"Brutto_1Einheit"_s),
                                DatensatzFeldZahl(d, M + u"Brutto_Aufpreis"_s), typ ? typ->asString() : QString(),
                                DatensatzFeldZahl(d, M + u"USt_USt_ProzentZahl"_s)});
    DatensatzFeldSetzen(d, M + u"Netto_1Einheit"_s, w.Netto1Einheit);
    DatensatzFeldSetzen(d, M + u"Netto_Aufpreis"_s, w.NettoAufpreis);
    DatensatzFeldSetzen(d, M + u"Netto_Zeile"_s, w.NettoZeile);
    DatensatzFeldSetzen(d, M + u"Brutto_Zeile"_s, w.BruttoZeile);
    DatensatzFeldSetzen(d, M + u"USt_Zeile"_s, w.UStZeile);
    // A different function from MaterialzeileBerechnen above, though the names differ in one
    // capital letter. It gets the row itself and runs last, when the five amounts are already in
    // it.
    MaterialZeileBerechnen(d);
}

// Registers the two computed labour columns with their edits. The column name takes
// ArbeitenPraefix and the edit name takes ArbeitenVorsatz: ANGA_Minuten goes to E_Arbeiten_Minuten
// in the quote.
void TWerkstattbelegFenster::ControlsBinden()
{
    // The computed amounts of the line shown in their edits.
    const QString A = N_.ArbeitenPraefix;
    const QString EA = u"E_"_s + N_.ArbeitenVorsatz;
    if (TDatenfensterTabelle* T = Kern().Tabelle(N_.Arbeiten); T && T->FDQ) {
        IntCalcFeldEintragen(this, T->FDQ, A + u"Minuten"_s, u"Min."_s, EA + u"Minuten"_s, true);
        IntCalcFeldEintragen(this, T->FDQ, A + u"PreisBrutto"_s, u"Brutto"_s, EA + u"Brutto"_s, false);
    }
}

// Adds up the shown document's labour and material lines and writes the results into the total
// edits. It works from the line datasets, not from the head's computed amounts, and can be called
// with closed datasets: their sums are 0.
void TWerkstattbelegFenster::ZeilenSummenAnzeigen()
{
    // The sums of the lines shown, as their edits show them.
    auto Summe = [this](const QString& Tabelle, const QString& Feld) {
        double s = 0;
        TDatenfensterTabelle* T = Kern().Tabelle(Tabelle);
        data::Dataset* q = T ? T->FDQ : nullptr;
        if (!q || !q->isOpen())
            return s;
        // Lines are fetched as needed, so the rest is loaded first; otherwise the sum would cover
        // just the rows read so far.
        q->fetchAll();
        const data::Field* f = q->findField(Feld);
        // Rows are addressed by number, so the loop needs no step through the current record. A
        // field that is not found ends the loop at once and leaves the sum at 0, and a null value
        // counts as 0.
        for (int r = 0; f && r < q->recordCount(); ++r)
            s += q->value(r, f->index()).toDouble();
        return s;
    };
    auto Setzen = [this](const QString& Edit, const QString& Text) {
        if (auto* e = findChild<QLineEdit*>(Edit))
            e->setText(Text);
    };
    const QString A = N_.ArbeitenPraefix;
    const QString E = u"E_"_s + N_.ArbeitenVorsatz + u"Total_"_s;
    // The three time forms below start from the same whole seconds: 3725 gives 62.08 minutes, 1.03
    // hours and 01:02:05. Working from the rounded minutes instead would carry their rounding into
    // the hours.
    const qint64 Sekunden = qint64(Summe(N_.Arbeiten, A + u"Sekunden"_s));
    Setzen(E + u"Sekunden"_s, QString::number(Sekunden));
    Setzen(E + u"Minuten"_s, FloatZuText(0, 2, AufHundertstelRunden(Sekunden / 60.0)));
    Setzen(E + u"Stunden"_s, FloatZuText(0, 2, AufHundertstelRunden(Sekunden / 3600.0)));
    Setzen(E + u"HundMin"_s, HMinSek(Sekunden));
    Setzen(E + u"Brutto"_s, BetragAlsText(Summe(N_.Arbeiten, A + u"PreisBrutto"_s)));
    const QString M = N_.MaterialPraefix;
    // The VAT total is the gross sum less the net sum, so the three edits agree: 119 gross and 100
    // net show 19.
    const double Netto = Summe(N_.Material, M + u"Netto_Zeile"_s);
    const double Brutto = Summe(N_.Material, M + u"Brutto_Zeile"_s);
    Setzen(u"E_Material_Total_Netto"_s, BetragAlsText(Netto));
    Setzen(u"E_Material_Total_Brutto"_s, BetragAlsText(Brutto));
    Setzen(u"E_Material_Total_USt"_s, BetragAlsText(Brutto - Netto));
}

// Fills the computed fields of one head row, called by the dataset for the row it is working on.
// It writes into Q and not into the row shown, since the list calculates rows that are not
// selected.
void TWerkstattbelegFenster::KopfZeileBerechnen(data::Dataset& Q)
{
    // Done before the key is tested, so a new row without an ID still shows its deadline text. A
    // null date reaches TerminText as an empty optional.
    if (N_.Art == TBelegArt::Auftrag) {
        const data::Field* tag = Q.findField(Feld(u"ErledigenBis_DT"_s));
        DatensatzFeldSetzen(Q, Feld(u"ErledigenBis_DT_Text"_s),
                   TerminText(tag && !tag->isNull() ? std::optional<qint64>(tag->value().toLongLong()) : std::nullopt));
    }
    const data::Field* id = Q.findField(Feld(u"ID"_s));
    // Without a key there are no lines to add up, so the amounts are left unset.
    if (!id || id->isNull())
        return;
    const qint64 ID = id->value().toLongLong();
    TKopfBetraege b;
    // An entry serves one calculation and is then removed. When the same row is calculated again,
    // for instance after refreshRecord, it is no longer found here and its amounts are read anew
    // from the lines.
    if (const auto it = Block_.constFind(ID); it != Block_.cend()) {
        b = *it;
        Block_.erase(it);
    } else {
        // A row saved or read again on its own: its lines may have changed since.
        b = Leser_.Lesen({ID}).value(ID);

    }
    // Missing amounts are written as null, which also overwrites what the row held from an earlier
    // calculation.
    DatensatzFeldSetzen(Q, Feld(u"ArbeitenNetto"_s), Wert(b.ArbeitenNetto));
    DatensatzFeldSetzen(Q, Feld(u"ArbeitenBrutto"_s), Wert(b.ArbeitenBrutto));
    DatensatzFeldSetzen(Q, Feld(u"Minuten"_s), b.Minuten ? QVariant(*b.Minuten) : QVariant());
    DatensatzFeldSetzen(Q, Feld(u"MaterialNetto"_s), Wert(b.MaterialNetto));
    DatensatzFeldSetzen(Q, Feld(u"MaterialBrutto"_s), Wert(b.MaterialBrutto));
    DatensatzFeldSetzen(Q, SummenFeld(u"Netto"_s), Wert(b.Netto));
    DatensatzFeldSetzen(Q, SummenFeld(u"Brutto"_s), Wert(b.Brutto));
    DatensatzFeldSetzen(Q, SummenFeld(u"USt"_s), Wert(b.USt));
    // Null stands in for false, so a row without surcharges has no value in this column at all.
    DatensatzFeldSetzen(Q, Feld(u"MaterialEsGibtAufpreise"_s),
               b.MaterialEsGibtAufpreise ? QVariant(true) : QVariant());
}

// Fills the lists whose contents come from the employee and VAT tables or are fixed. Each control
// is tested first, because the two windows do not have the same ones.
void TWerkstattbelegFenster::ListenFuellenWerkstatt()
{
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    // The employees whose own contact and themselves are active.
    if (auto* a = findChild<QComboBox*>(u"CoB_Annehmer"_s)) {
        ListControlFuellen(a, feld::MAB_Kurzname, {}, {}, {}, feld::KT_ID, feld::MAB_Kontakt_ID, false, false, {},
                           feld::KT_inaktiv, feld::MAB_inaktiv, {}, u"="_s, u"="_s, {}, {}, {});
        // Copies the names already loaded for CoB_Annehmer and spares a second read, with a blank
        // entry in front so that nobody can be chosen. The copy depends on the other list being
        // there and already filled.
        if (auto* b = findChild<QComboBox*>(u"Cob_Berechner"_s)) {
            b->clear();
            b->addItem(QString());
            for (int i = 0; i < a->count(); ++i)
                b->addItem(a->itemText(i));
        }
    }
    if (auto* z = findChild<QComboBox*>(u"Cob_Zustaendig"_s)) {
        // The setting is read for an order alone. In a quote the variant stays unset and the
        // filter below receives an empty text.
        QVariant Eigenschaft;
        if (Auftrag)
            EinstellungLesen(BasisWerkstattbelegFenster, u"Basis_WSA_MABeigenschaftZustaendig"_s, Eigenschaft);
        ComboBoxFuellen_EigenschaftenFilter(z, feld::MAB_Kurzname, feld::MAB_Eigenschaften, {}, {},
                                            feld::MAB_inaktiv, false, u"="_s, {}, {}, {}, {}, {}, {},
                                            Eigenschaft.toString());
        // Inserted after the filling, at the front, so that the document can be left without a
        // responsible person.
        z->insertItem(0, QString());
    }
    if (auto* v = findChild<QComboBox*>(u"CoB_Material_Verfuegbarkeit"_s)) {
        v->clear();
        // The first entry is a single blank, not an empty text, so a comparison with an empty
        // string does not match it.
        v->addItems({u" "_s, u"Liegt bereit"_s, u"Bestellt"_s, u"Prüfen"_s, u"Bestellen!"_s, u"Problem"_s});
    }
    if (auto* u = findChild<QComboBox*>(u"CoBdeadlineUhrzeit"_s)) {
        u->clear();
        // Quarter hours from 08:00 to 21:00, both included: m = 495 gives 08:15. The two late
        // times are added by hand after the loop, so 21:15 and 21:45 are not offered.
        for (int m = 8 * 60; m <= 21 * 60; m += 15)
            u->addItem(QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0')));
        u->addItems({u"21:30"_s, u"22:00"_s});
    }
    for (const char* n : {"Cob_KontaktAnrede", "Cob_KontaktRgAnrede"})
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(n))) {
            c->clear();
            c->addItems({QString(), u"Frau"_s, u"Herr"_s, u"Firma"_s});
            // "Familie" is a form of address for the contact and is not offered for the invoice
            // address.
            if (c->objectName() == u"Cob_KontaktAnrede"_s)
                c->addItem(u"Familie"_s);
        }
    // The VAT names valid today, for the material lines and the labour of the whole document.
    const qint64 Heute = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    auto* mu = findChild<QComboBox*>(u"Cob_Material_UST_Bezeichnung"_s);
    auto* au = findChild<QComboBox*>(u"Cob_Arbeiten_UST_Bezeichnung"_s);
    if (mu) {
        ListControlFuellen_1Bedingung(mu, feld::UST_Bezeichnung, Heute, feld::UST_Datum_Ab, u"<="_s, false);
        // The labour list is copied from the material list, which keeps both alike and saves a
        // second query. Without the material control it is not filled here.
        if (au) {
            au->clear();
            for (int i = 0; i < mu->count(); ++i)
                au->addItem(mu->itemText(i));
        }
    }
    // The tag is set unless the setting permits a different VAT rate for labour. The call passes
    // false as its second value, so permission has to be given expressly.
    if (au && !EinstellungBool(u"Basis_WSA_Stundensatz_AndererUSTsatzMoeglich"_s, false, BasisWerkstattbelegFenster))
        au->setProperty("tag", 4);
}

// Sets the tooltips that tell the user where a list's entries can be edited. The settings page
// named in them depends on the kind of document, and controls that belong to one kind are handled
// in its own branch.
void TWerkstattbelegFenster::HinweiseSetzen()
{
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    const QString Ort = Auftrag ? u"Auftragswesen/Aufträge"_s : u"Auftragswesen/Angebote"_s;
    // A control that is not found is passed over, so a misspelt name shows up as a missing tooltip
    // and not as an error.
    auto Hinweis = [this](const char* Control, const QString& Text) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(Control)))
            w->setToolTip(Text);
    };
    Hinweis("Cob_Zustand", MeldungMitWerten(GlobalerHinweis, u"Zustände"_s, Ort));
    Hinweis("Cob_Bereich", MeldungMitWerten(GlobalerHinweis, u"Bereiche"_s, Ort));
    Hinweis("BBAnrufErfolglos", u"Trägt den Text \"Kunde nicht erreicht.\" samt Zeitpunkt als interne Info ein."_s);
    // The tooltip belongs on the button inside the edit, so the edit is looked up by its own type
    // to reach leftButton().
    if (auto* Farbe = findChild<ui::ButtonedEdit*>(u"E_ObjektFarbe"_s))
        Farbe->leftButton()->setToolTip(u"Schnelle Farbwahl"_s);
    if (Auftrag) {
        Hinweis("CoB_Typ", MeldungMitWerten(GlobalerHinweis, u"Typen"_s, Ort));
        const QString Mitarbeiter = MeldungMitWerten(MitarbeiterHinweis, u"Mitarbeiter"_s, u"Mitarbeiter"_s);
        Hinweis("CoB_Annehmer", Mitarbeiter);
        Hinweis("Cob_Berechner", Mitarbeiter);
        Hinweis("Cob_Zustaendig",
                MeldungMitWerten(GlobalerHinweis, u"Ob ein Mitarbeiter für einen Auftrag zuständig sein kann"_s, Ort)
                    + u"\r\n"_s + Mitarbeiter);
        Hinweis("E_Arbeiten_BasisStundenlohn",
                MeldungMitWerten(GlobalerHinweis, u"Den Stundensatz für neue Aufträge"_s, u"Auftragswesen/Aufträge"_s));
    } else {
        Hinweis("Cob_Ueberschrift", MeldungMitWerten(GlobalerHinweis, u"Überschriften"_s, Ort));
        Hinweis("Cob_StatusKunde", MeldungMitWerten(GlobalerHinweis, u"Kunden-Stati"_s, Ort));
        Hinweis("CoB_Inhalt", MeldungMitWerten(GlobalerHinweis, u"Inhalte"_s, Ort));
    }
}

// Locks the edits that show computed results. A number typed there would be lost at the next
// display, while setText from the code still works on a read-only edit. The names have to match
// those written by ZeilenSummenAnzeigen and SummenAnzeigen.
void TWerkstattbelegFenster::NurLesbarSetzen()
{
    const QString A = u"E_"_s + N_.ArbeitenVorsatz;
    const QString S = N_.SummenEdit;
    QStringList Namen{A + u"HundMin"_s,          A + u"Total_HundMin"_s,     A + u"Total_Minuten"_s,
                      A + u"Total_Stunden"_s,    A + u"Total_Sekunden"_s,    A + u"Total_Brutto"_s,
                      u"E_Material_Total_Netto"_s, u"E_Material_Total_Brutto"_s, u"E_Material_Total_USt"_s,
                      S + u"ArbeitenNetto"_s,    S + u"ArbeitenBrutto"_s,    S + u"MaterialNetto"_s,
                      S + u"MaterialBrutto"_s,   S + u"DauerMin"_s};
    // The order's three totals carry the extra word "Auftrag" in their names: E_WSA_AuftragUSt
    // against E_Angebot_USt.
    Namen << (N_.Art == TBelegArt::Auftrag
                  ? QStringList{S + u"AuftragNetto"_s, S + u"AuftragBrutto"_s, S + u"AuftragUSt"_s}
                  : QStringList{S + u"Netto"_s, S + u"Brutto"_s, S + u"USt"_s});
    for (const QString& n : std::as_const(Namen))
        if (auto* e = findChild<QLineEdit*>(n))
            e->setReadOnly(true);
}

// Writes the head row's computed amounts into the total edits. It reads what KopfZeileBerechnen
// left in the row and does no query of its own, so after a change to the lines the row has to be
// refreshed first, as KopfBetraegeNeuBerechnen does.
void TWerkstattbelegFenster::SummenAnzeigen()
{
    data::Dataset* q = Kopf().FDQ;
    const bool Zeile = q && q->isOpen() && !q->isEmpty();
    // No open row, an unknown field and a null value all give 0, so the edits of an earlier
    // document do not stay filled when the list becomes empty.
    auto Zahl = [q, Zeile](const QString& Name) {
        const data::Field* f = Zeile ? q->findField(Name) : nullptr;
        return f && !f->isNull() ? f->asFloat() : 0.0;
    };
    const QString S = N_.SummenEdit;
    const bool Auftrag = N_.Art == TBelegArt::Auftrag;
    // Pairs each edit with the field it shows. The edit names differ between the kinds, while the
    // fields of the totals go through SummenFeld in both.
    const struct {
        QString Edit, Feld;
    } Edits[] = {{S + u"ArbeitenNetto"_s, Feld(u"ArbeitenNetto"_s)},
                 {S + u"ArbeitenBrutto"_s, Feld(u"ArbeitenBrutto"_s)},
                 {S + u"MaterialNetto"_s, Feld(u"MaterialNetto"_s)},
                 {S + u"MaterialBrutto"_s, Feld(u"MaterialBrutto"_s)},
                 {S + (Auftrag ? u"AuftragNetto"_s : u"Netto"_s), SummenFeld(u"Netto"_s)},
                 {S + (Auftrag ? u"AuftragBrutto"_s : u"Brutto"_s), SummenFeld(u"Brutto"_s)}};
    // An edit missing from the window is skipped and the others are still written.
    for (const auto& e : Edits)
        if (auto* w = findChild<QLineEdit*>(e.Edit))
            w->setText(BetragAlsText(Zahl(e.Feld)));
    // The VAT of all gross less all net, rounded to cents.
    if (auto* w = findChild<QLineEdit*>(S + (Auftrag ? u"AuftragUSt"_s : u"USt"_s)))
        w->setText(BetragAlsText(AufHundertstelRunden(Zahl(SummenFeld(u"Brutto"_s)) - Zahl(SummenFeld(u"Netto"_s)))));
    if (auto* w = findChild<QLineEdit*>(S + u"DauerMin"_s))
        w->setText(QString::number(qint64(Zahl(Feld(u"Minuten"_s)))));
}

// Brings the controls in line with the row shown. A row of the material table is passed to
// Material_ first; the rest is work for a head row, so other tables leave at the second test.
void TWerkstattbelegFenster::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (Material_ && &T == Material_->Tabelle())
        Material_->NachZeilenKlick();
    if (&T != &Kopf())
        return;
    // The head's totals and the sums of its lines are shown together, so that both belong to the
    // same document.
    SummenAnzeigen();
    ZeilenSummenAnzeigen();
    // The surcharge controls show only with a surcharge of the material line shown.
    ControlsZeigenWennWert(findChild<QComboBox*>(u"Cob_Material_Aufpreistext"_s),
                           findChild<QLineEdit*>(u"E_Material_Aufpreis_Netto"_s),
                           findChild<QLineEdit*>(u"E_Material_Aufpreis_Brutto"_s), AufpreisControls_);
    // Comes after the surcharge controls have been shown or hidden, so what the article sets on
    // its controls is applied last.
    if (Material_)
        Material_->ArtikelControlsEinstellen();
    data::Dataset* q = Kopf().FDQ;
    const bool Zeile = q && q->isOpen() && !q->isEmpty();
    // The box serves as a mark: it can be seen while it is ticked and disappears otherwise. It is
    // tested again for each head row, since the next document may differ.
    if (auto* kva = findChild<QCheckBox*>(u"CB_IstKVA"_s))
        kva->setVisible(kva->isChecked());
    // The button is looked for by name, so a window without it skips this step. With a saved row
    // CheckPDFvorhanden decides by the document's key; a row without a key, or no row, hides the
    // button.
    if (QWidget* pdf = findChild<QWidget*>(u"B_PDFzeigen"_s)) {
        const data::Field* id = Zeile ? q->findField(Feld(u"ID"_s)) : nullptr;
        if (id && !id->isNull())
            CheckPDFvorhanden(pdf, u"AU"_s, id->value().toLongLong());
        else
            pdf->setVisible(false);
    }
}

// Takes the user's own name for the contact number field from the settings whenever the program
// shows the window, so a changed setting appears the next time it is shown.
void TWerkstattbelegFenster::showEvent(QShowEvent* Event)
{
    TDatenfensterForm::showEvent(Event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored, and need no new read of the setting.
    if (Event->spontaneous())
        return;
    QVariant Name;
    // A name made of blanks counts as not set and leaves the placeholder as it is.
    if (EinstellungLesen(BasisWerkstattbelegFenster, u"Basis_Kontakte_NameFuerFeldEigeneNr"_s, Name) && !Name.toString().trimmed().isEmpty())
        if (auto* e = findChild<QLineEdit*>(u"E_KontaktEigeneNr"_s))
            e->setPlaceholderText(Name.toString());
}

// Runs the "new" command for a table. Material lines go to Material_ in full; for the others the
// base form does the work, and the questions and hints follow once a new labour line has been
// finished.
void TWerkstattbelegFenster::ZeileNeu(TDatenfensterTabelle& T)
{
    if (Material_ && &T == Material_->Tabelle()) {
        Material_->Neu(T);
        return;
    }
    // The state has to be noted before the base call, which can change it. AQ_Neu before and
    // another state after means that this call ended the entry of the line; the call that begins a
    // new line starts from a different state and asks nothing. Head rows are left out.
    const bool Zeile = T.AQ == AQ_Neu && !T.Kopf;
    TDatenfensterForm::A_NeuExecute(T);
    if (Zeile && T.AQ != AQ_Neu)
        FragenUndHinweise();
}

// The counterpart of ZeileNeu for changing a line, with the same comparison of the state before
// and after: the questions come when a change is ended, not when it begins.
void TWerkstattbelegFenster::ZeileAendern(TDatenfensterTabelle& T)
{
    if (Material_ && &T == Material_->Tabelle()) {
        Material_->Aendern(T);
        return;
    }
    const bool Zeile = T.AQ == AQ_Aendern && !T.Kopf;
    TDatenfensterForm::A_AendernExecute(T);
    if (Zeile && T.AQ != AQ_Aendern)
        FragenUndHinweise();
}

// Sends material lines to Material_ and the others to the base form. Unlike after a new or changed
// line, no questions follow.
void TWerkstattbelegFenster::ZeileLoeschen(TDatenfensterTabelle& T)
{
    if (Material_ && &T == Material_->Tabelle()) {
        Material_->Loeschen(T);
        return;
    }
    TDatenfensterForm::A_LoeschenExecute(T);
}

// Starts the article search on Return or Enter in the search edit. True tells the caller that the
// key has been used and should go no further; other events give false and keep their normal
// course.
bool TWerkstattbelegFenster::MaterialSucheTaste(QObject* Objekt, QEvent* Event)
{
    if (Material_ && Event->type() == QEvent::KeyPress && Objekt->objectName() == u"E_Material_Suche"_s
        && Objekt == focusWidget()) {
        // The cast is valid because the event type was tested above; it must not be moved before
        // that test. Key_Enter is the key on the number pad, Key_Return the one in the main block.
        const int Taste = static_cast<QKeyEvent*>(Event)->key();
        if (Taste == Qt::Key_Return || Taste == Qt::Key_Enter) {
            Material_->ArtikelSuchen();
            return true;
        }
    }
    return false;
}

void TWerkstattbelegFenster::closeEvent(QCloseEvent* Event)
{
    // The base form decides first, since it can refuse the close. The window with the questions is
    // closed only when the event is still accepted afterwards; otherwise the document stays open
    // and keeps its questions.
    TDatenfensterForm::closeEvent(Event);
    if (Event->isAccepted())
        TF_WSfragen::Schliessen();
}

// Collects the questions and hints for the shown document and opens them beside it. It ends
// quietly when the setting turns them off, when no saved document is shown or when there is
// nothing to ask.
void TWerkstattbelegFenster::FragenUndHinweise()
{
    if (EinstellungBool(u"Basis_WSA_FragenUndHinweiseVerhindern"_s, false, BasisWerkstattbelegFenster))
        return;
    data::Dataset* q = Kopf().FDQ;
    const data::Field* id = q && q->isOpen() && !q->isEmpty() ? q->findField(Feld(u"ID"_s)) : nullptr;
    if (!id || id->isNull())
        return;
    QStringList Fragen;
    try {
        // Reads the document by its key, not from the controls, so it sees what is stored. That is
        // why it is called after a line has been finished.
        Fragen = FragenUndHinweiseSammeln(FragenEingabeLesen(N_.Art, id->value().toLongLong()));
    } catch (const std::exception& e) {
        // The questions are an extra to a command that is already done, so a failure is logged and
        // does not reach the user as an error of that command.
        LogZeileSchreiben(N_.Name + u" FragenUndHinweise: "_s + QString::fromUtf8(e.what()), true, 1);
        return;
    }
    if (Fragen.isEmpty())
        return;
    // Beside the labour lines of an order, beside the list of a quote.
    const QWidget* Grid = findChild<QWidget*>(N_.Art == TBelegArt::Auftrag ? u"DBG_AuftragArbeiten"_s
                                                                           : u"DBG_Angebot"_s);
    // The grid's top edge is converted to the window's coordinates to set the height of the
    // question window; without the grid it starts at 0. mapTo needs this window to be an ancestor
    // of the grid, which findChild ensures.
    TF_WSfragen::Fensterzeigen(this, Grid ? Grid->mapTo(this, QPoint(0, 0)).y() : 0, Fragen);
}

// To be called after lines have changed: the head row is read again, which makes
// KopfZeileBerechnen fetch its amounts anew, and then both groups of totals are shown. The refresh
// has to come first, because SummenAnzeigen shows what the row holds.
void TWerkstattbelegFenster::KopfBetraegeNeuBerechnen()
{
    // The head row itself is unchanged; its amounts are computed again as it is read.
    data::Dataset* q = Kopf().FDQ;
    if (q && q->isOpen() && !q->isEmpty()) {
        try {
            q->refreshRecord();
        } catch (const std::exception& e) {
            // When the refresh fails, the error is logged and the display still goes on, with the
            // amounts the row held before.
            LogZeileSchreiben(N_.Name + u" KopfBetraegeNeuBerechnen: "_s + QString::fromUtf8(e.what()), true, 1);
        }
    }
    SummenAnzeigen();
    ZeilenSummenAnzeigen();
}

// Shows the document whose number was typed or passed as text. An invalid number gives false
// before anything is searched; otherwise the result is that of the search.
bool TWerkstattbelegFenster::BelegAnzeigen(const QString& IDtext)
{
    if (!BelegnummerGueltig(IDtext))
        return false;
    if (N_.Art == TBelegArt::Auftrag)
        LogZeileSchreiben(u"AuftragAnzeigen 1"_s, true, 1);
    // The text is turned into a number and back, so that " 0042 " is looked up as "42".
    return DatensatzMitIdZeigen(QString::number(TextTrimmen(IDtext).toLongLong()));
}

// Creates the print commands, list commands and mail commands, and gives the reference edits their
// jump buttons. The edits in Verweise are used without a null test, so the caller has to pass
// controls that exist.
void TWerkstattbelegFenster::BelegbefehleEinrichten(
    const QList<QPair<ui::ButtonedEdit*, std::function<void(const QString&)>>>& Verweise)
{
    // The print object changes the head row through this callback alone, so its writes, such as
    // the last-print stamp, go through KopfZeileErgaenzen and the result comes back to it.
    Druck = new TWerkstattbelegDruck(this, [this](const auto& Setzen) { return KopfZeileErgaenzen(Setzen); });
    BeleglistenEinrichten(this);
    BelegmailEinrichten(this);
    for (const auto& [Edit, Zeigen] : Verweise) {
        Edit->setLeftButtonVisible(true);
        // The text is read at the moment of the click, so the button follows the document then
        // shown. Edit and Zeigen are copied into the lambda, because the list they come from may
        // be gone by that time; with this as context the connection ends with the window.
        connect(Edit, &ui::ButtonedEdit::leftButtonClicked, this, [Edit, Zeigen] { Zeigen(Edit->text()); });
    }
}

} // namespace korv
