/*
 * Runs the window for rental objects and object groups, with row tables for serial numbers, add-on
 * objects and price lines per standard tour. The constructor hands the base form one description
 * of fields, lists, menu and reactions; the overrides add what that cannot express. They tell the
 * tables apart by the Kopf flag or by comparing addresses with SerNr(), ZusatzObjekte() and
 * ZusatzPL(). The number of an object's group has no control: it lives in the form record, written
 * by GruppeGewaehlt() and read by Eingabe() and NachGridKlick(). Writes refresh dependent lists
 * and other windows.
 */
#include "rental/MietobjektFenster.h"

#include "controls/Listen.h"
#include "controls/ShellZuordnung.h"
#include "controls/binding/BindungsEreignisse.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/Mietobjekte.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/queries/MietstammdatenListen.h"
#include "database/settings/EinstellLib.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DialogService.h"
#include "rental/MietkalenderFenster.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"
#include "shell/datenfenster/Listenkopie.h"

#include <QApplication>
#include <QIntValidator>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// LeerZuerst asks for a blank first entry. The group list depends on it: A_NeuExecute() and
// NachGridKlick() select index 0 to show "no group".
void ListeFuellen(QComboBox* Box, const QStringList& Eintraege, bool LeerZuerst)
{
    // Refilled behind the user's back: the window takes it for no edit.
    const QSignalBlocker Sperre(Box);
    ComboBoxFuellen(Box, Eintraege, true, LeerZuerst);
}

// A setting that cannot be read comes back as an empty text, the same as one left blank;
// DetailsEinrichten() hides the detail in both cases.
QString EinstellungMietobjektFenster(const QString& Key)
{
    QVariant v;
    return EinstellungLesen(u"Basis"_s, Key, v) ? v.toString() : QString();
}

// Fixes the order of the columns in the object grid: nine leading fields, the eight details, then
// seven closing ones, 24 in all. MIO_In_GruppeText is no stored field; its name must match the
// computed field set up in MietobjektBeschreibung().
QStringList MietobjektSpalten()
{
    QStringList l{feld::MIO_Bezeichnung, u"MIO_In_GruppeText"_s, feld::MIO_Kurztext,  feld::MIO_Gruppe,
                  feld::MIO_inaktiv,     feld::MIO_Kennzeichen,   feld::MIO_Anzahl,    feld::MIO_Platzverbrauch,
                  feld::MIO_Preislinie};
    for (int n = 1; n <= 8; ++n)
        l << u"MIO_Detail"_s + QString::number(n);
    return l << feld::MIO_Standardobjekt << feld::MIO_Koop_MengeNichtSenden << feld::MIO_InBlankoAuftrag
             << feld::MIO_created_DT << feld::MIO_created_User << feld::MIO_LastChange_DT << feld::MIO_LastChange_User;
}

// The first @@ takes the name of the things to edit, the second the window in which that is done.
// They can differ: standard tours, for one, are edited in the window "Einsatzstellen".
const QString PLHinweis = u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s;

} // namespace

// The order matters: setupUi() creates the widgets that the description points to, such as
// ui.DBG_Mietobjekt, and the details are set up last, on the finished controls.
TFMietobjekt::TFMietobjekt()
{
    ui.setupUi(this);
    BeschreibungLesen(MietobjektBeschreibung());
    // Whole numbers within the range of the fields, a negative number of additional objects too.
    ui.EAnzahl->setValidator(new QIntValidator(0, 999999, this));
    ui.EPlatzVerbrauch->setValidator(new QIntValidator(0, 999999, this));
    // The pattern also lets an empty text, a lone "-" or a very long row of digits through, so
    // NeuPruefen() still has to test whether the text converts to a number.
    ui.E_ZusatzObjekt_Anzahl->setValidator(new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]*"_s), this));
    BeschreibungAbschliessen();
    DetailsEinrichten();
}

// Builds the whole description as one value. Its reactions and menu entries are lambdas that run
// long after this method has returned, so they may capture this and copies, but no reference to a
// local variable.
TFensterBeschreibung TFMietobjekt::MietobjektBeschreibung()
{
    const auto F = [](TFeldName Feld, const QString& Control) {
        return TFeldBeschreibung{.Feld = Feld, .Control = Control};
    };
    // The last entry, MIO_In_GruppeID, has an empty control name on purpose: the combo box shows a
    // designation while the record needs the number, so the value is moved by GruppeGewaehlt() and
    // NachGridKlick() instead of a binding.
    QList<TFeldBeschreibung> Kopffelder = {
        F(feld::MIO_Bezeichnung, u"EBezeichnung"_s),   F(feld::MIO_Kennzeichen, u"Ekennzeichen"_s),
        F(feld::MIO_Kurztext, u"Ekurzbezeichnung"_s),  F(feld::MIO_inaktiv, u"CBinaktiv"_s),
        F(feld::MIO_Preislinie, u"CobPreislinie"_s),   F(feld::MIO_Gruppe, u"CBistGruppe"_s),
        F(feld::MIO_Anzahl, u"EAnzahl"_s),             F(feld::MIO_Platzverbrauch, u"EPlatzVerbrauch"_s),
        F(feld::MIO_Standardobjekt, u"Cbstandardobjekt"_s),
        F(feld::MIO_Koop_MengeNichtSenden, u"CB_Koop_MengeNichtSenden"_s),
        F(feld::MIO_InBlankoAuftrag, u"CB_InBlankoAuftrag"_s), F(feld::MIO_In_GruppeID, QString())};
    QList<TListenBeschreibung> Listen = {{.Control = u"Cob_Standardtour"_s, .Bereich = u"Basis"_s,
                                          .Schluessel = u"Basis_Verleih_Standardtour"_s}};
    // One number ties field, combo box and settings together. For n = 3 these are MIO_Detail3,
    // Cob_Detail3, the list key Basis_Verleih_Mietobjekt_Detail3 and the style key with
    // "_Beliebig" added. Renaming one of them alone breaks the link for that detail.
    for (int n = 1; n <= 8; ++n) {
        const QString d = u"Basis_Verleih_Mietobjekt_Detail"_s + QString::number(n);
        Kopffelder << F(TFeldName::Zusammengesetzt(u"MIO_Detail"_s + QString::number(n)), u"Cob_Detail"_s + QString::number(n));
        Listen << TListenBeschreibung{.Control = u"Cob_Detail"_s + QString::number(n), .Bereich = u"Basis"_s,
                                      .Schluessel = d, .StilSchluessel = d + u"_Beliebig"_s};
    }
    // Art is captured by value, so each menu entry keeps its own kind of search when it is clicked
    // later.
    const auto Suche = [this](const QString& Menue, const QString& Name, const QString& Text, TMietobjektSuche Art) {
        return TMenueEintrag{Menue, Name, Text, [this, Art] { ObjekteSuchen(Art); }};
    };
    using enum TEreignis;
    const QString PLText = MeldungFuellen(PLHinweis, {u"Preislinien"_s, u"Preislinien"_s});
    // The group of an object and the two days of a serial number appear in the grids as computed
    // text columns. Their names occur twice, in Spalten and in Rechenfelder, and have to agree.
    return {
        .Tabellen = {KopfTabelle({.Tabelle = tabelle::MIETOBJEKT,
                                   .FocusControl = u"EBezeichnung"_s,
                                   .Felder = Kopffelder,
                                   // The group by its designation, not by its number.
                                   .Spalten = MietobjektSpalten(),
                                   // The group list shows the group itself.
                                   .Rechenfelder = {NamensRechenfeld(u"MIO_In_GruppeText"_s, u"In Gruppe"_s, feld::MIO_In_GruppeID, feld::MIO_ID, feld::MIO_Bezeichnung)}}),
                      ZeilenTabelle(u"A_@@_SerNr"_s, u"B_SerNr_@@"_s,
                                    {.Tabelle = tabelle::MIETOBJEKTSERNR,
                                     .FocusControl = u"E_EigeneSeriennummer"_s,
                                     .Felder = {F(feld::MOS_Nr, u"E_EigeneSeriennummer"_s),
                                                F(feld::MOS_Merkmal, u"E_HerstellerSerienNr"_s),
                                                F(feld::MOS_inaktiv, u"CB_Seriennummer_Inaktiv"_s),
                                                F(feld::MOS_Reparieren, u"CB_Seriennummer_Reparieren"_s),
                                                F(feld::MOS_Termin, u"DTP_Termin"_s),
                                                F(feld::MOS_ImVerleihSeit, u"DTP_ImVerleihSeit"_s),
                                                F(feld::MOS_Reparaturen, u"M_Reparaturen"_s)},
                                     .ZeilenSchluesselSetzen = true,
                                     // Both days as the texts with their weekdays.
                                     .Spalten = {feld::MOS_Nr, feld::MOS_Merkmal, feld::MOS_inaktiv,
                                                 feld::MOS_Reparieren, u"MOS_Termin_Text"_s,
                                                 u"MOS_ImVerleihSeit_Text"_s, feld::MOS_Reparaturen},
                                     .Rechenfelder = {TagRechenfeld(u"MOS_Termin_Text"_s, u"Termin Info"_s, feld::MOS_Termin),
                                                      TagRechenfeld(u"MOS_ImVerleihSeit_Text"_s, u"im Verleih seit"_s, feld::MOS_ImVerleihSeit)}}),
                      ZeilenTabelle(u"A_@@_ZusatzObjekt"_s, u"B_ZusatzObjekt_@@"_s,
                                    {.Tabelle = tabelle::MIETOBJEKTZUSATZOBJEKTE,
                                     .FocusControl = u"E_ZusatzObjekt_ID"_s,
                                     .Felder = {F(feld::MZO_Zusatz_MIO_ID, u"E_ZusatzObjekt_ID"_s),
                                                F(feld::MZO_Anzahl, u"E_ZusatzObjekt_Anzahl"_s),
                                                F(feld::MZO_AnzahlProAuftrag, u"RG_ZusatzObjektAnzahl"_s)},
                                     .ZeilenSchluesselSetzen = true,
                                     .Rechenfelder = {NamensRechenfeld(u"MZO_Bezeichnung"_s, u"Zusatz-Objekt"_s, feld::MZO_Zusatz_MIO_ID, feld::MIO_ID, feld::MIO_Bezeichnung)}}),
                      ZeilenTabelle(u"A_@@_ZusatzPL"_s, u"B_weiterePL_@@"_s,
                                    {.Tabelle = tabelle::MIETOBJEKTZUSATZPL,
                                     .FocusControl = u"Cob_Standardtour"_s,
                                     .Felder = {F(feld::MZP_PL, u"Cob_ZusatzPL"_s),
                                                F(feld::MZP_Standardtour, u"Cob_Standardtour"_s),
                                                F(feld::MZP_KeinLogisikBetrag, u"CB_ZusatzPL_KeinLogistikBetrag"_s)},
                                     .ZeilenSchluesselSetzen = true})},
         .Seitensteuerung = u"PC_Mietobjekt"_s,
         .Listen = Listen,
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 720,
                   .Eintraege = {ListeKopierenEintrag(u"AngezeigteMietobjekteinZwischenablage1"_s,
                                                      u"Angezeigte Mietobjekte in die Zwischenablage kopieren"_s,
                                                      ui.DBG_Mietobjekt),
                                 ListeKopierenEintrag(u"AngezeigteSeriennummerninZwischenablage1"_s,
                                                      u"Angezeigte Seriennummern in die Zwischenablage kopieren"_s,
                                                      ui.DBG_MietobjektSerNr),
                                 Suche(u"Suchen|Termine"_s, u"AbgelaufeneTermine1"_s, u"Abgelaufene Termine"_s,
                                       TMietobjektSuche::AbgelaufeneTermine),
                                 Suche(u"Suchen|Termine"_s, u"TerminederNaechstenTage1"_s,
                                       u"Termine der nächsten x Tage (und abgelaufene Termine)"_s,
                                       TMietobjektSuche::TermineNaechsteTage),
                                 Suche(u"Suchen"_s, u"Merkmal1"_s, u"Merkmal  (Teil)"_s, TMietobjektSuche::Merkmal),
                                 Suche(u"Suchen"_s, u"reparieren1"_s, u"reparieren!"_s, TMietobjektSuche::Reparieren),
                                 Suche(u"Suchen"_s, u"Reparaturen1"_s, u"Reparaturen (Text vorhanden)"_s,
                                       TMietobjektSuche::Reparaturen),
                                 Suche(u"Suchen"_s, u"Seriennummer1"_s, u"Seriennummer"_s,
                                       TMietobjektSuche::Seriennummer)}},
         .HilfeKontext = 720,
        .Reaktionen =
            {// A group holds other objects but has no count and no serial numbers of its own.
             {u"CBistGruppe"_s, Geklickt, [this] { AnzahlFeld_Verwendbar(!ui.CBistGruppe->isChecked()); }},
             {u"CobInGruppe"_s, Gewaehlt, [this] { GruppeGewaehlt(); }},
             {u"E_ZusatzObjekt_ID"_s, KnopfRechts, [this] { ZusatzObjektLookup(); }},
             {u"E_ZusatzObjekt_ID"_s, Geaendert,
              [this] {
                  // The designation is derived from the number and not stored with the row, so it
                  // is looked up again on every change of the number.
                  ui.E_ZusatzObjekt_Bezeichnung->setText(MietobjektBezeichnungNachID(ui.E_ZusatzObjekt_ID->text()));
              }},
             {u"B_TerminWeg"_s, Geklickt,
              [this] {
                  ui.DTP_Termin->setFocus();
                  ui.DTP_Termin->clear();
              }},
             {u"B_ImVerleihSeitDatumWeg"_s, Geklickt,
              [this] {
                  ui.DTP_ImVerleihSeit->setFocus();
                  ui.DTP_ImVerleihSeit->clear();
              }},
             {u"B_StandardtourPL_anKinderVererben"_s, Geklickt, [this] { B_StandardtourPL_anKinderVererbenClick(); }}},
        // Shown for a group only, as its row is clicked.
        .Ausgeblendet = {u"B_StandardtourPL_anKinderVererben"_s},
        .Hinweise =
            {{u"CBistGruppe"_s, u"Eine Gruppe kann andere Mietobjekte enthalten"_s},
             {u"CobInGruppe"_s, u"Gruppe zu der dieses Objekt (oder diese Gruppe) gehört"_s},
             {u"Ekennzeichen"_s, u"Zur internen Unterscheidung der Objekte oder Gruppen"_s},
             {u"CobPreislinie"_s, PLText},
             {u"Cob_ZusatzPL"_s, u"Preislinie für dieses Objekt bei dieser Standardtour\r\n"_s + PLText},
             {u"EBezeichnung"_s, u"Sinnvoll: Kurzbezeichnung (s.u.) sollte in dieser Bezeichnung erkennbar enthalten sein"_s},
             {u"Ekurzbezeichnung"_s,
              u"Sinnvoll: Diese Kurzbezeichnung sollte in der \"Bezeichnung\" (s.o.) erkennbar enthalten sein"_s},
             {u"EPlatzVerbrauch"_s,
              u"Platzverbrauch (ohne Einheit) dieses Objekts beim Transport.\r\nIn den \"Globalen Einstellungen\"/Vermietung/"
              u"Basis können Sie festlegen, wieviel Platz pro Fahrt verfügbar ist.\r\nSo kann berechnet werden, wie viele "
              u"Fuhren für den Auftrag insgesamt notwendig sind."_s},
             {u"CB_InBlankoAuftrag"_s, u"Objekt-Bezeichnung wird in Blanko-Mietauftrag gedruckt"_s},
             {u"CB_Koop_MengeNichtSenden"_s, u"Die Objekt-Verfügbarkeit soll nicht mit einem Mobilgerät (oder beim "
                                             u"Kooperationspartner) gesehen werden."_s},
             {u"Cbstandardobjekt"_s,
              u"In einem Mietauftrag wird das hier markierte Objekt (oder Objektgruppe)\r\nin einer neuen Mietobjekt-Zeile "
              u"bereits vor-ausgewählt und spart damit einen Arbeitsschritt."_s},
             {u"M_Reparaturen"_s,
              u"... oder sonstige notwendige Arbeiten.\r\nEine Liste von allen Objekten mit solchen notwendigen Arbeiten "
              u"erhalten Sie in diesem Fenster über den Menüpunkt \"Suchen/Reparaturen\"."_s},
             {u"Cob_Standardtour"_s,
              u"Den Namen neuer Standardtouren tragen Sie bitte in \"Globale Einstellungen\"/Vermietung/Basis ein. \r\n"_s
                  + MeldungFuellen(PLHinweis, {u"Standard-Touren"_s, u"Einsatzstellen"_s})},
             {u"CB_ZusatzPL_KeinLogistikBetrag"_s, u"Bitte Häkchen setzen, wenn bei dieser Standardtour für dieses "
                                                   u"Mietobjekt kein Logistikbetrag fällig werden soll."_s},
             {u"B_StandardtourPL_anKinderVererben"_s,
              u"(Für diese Standardtour bereits eingetragene Preislinien werden dabei überschrieben!)"_s}}};
}

// These three return a reference to the table entry itself, not a copy. The overrides rely on that
// when they compare &T with the address of the result; returning by value would make every
// comparison fail.
TDatenfensterTabelle& TFMietobjekt::SerNr() { return TabelleDerListe(ui.DBG_MietobjektSerNr); }
TDatenfensterTabelle& TFMietobjekt::ZusatzObjekte() { return TabelleDerListe(ui.DBG_MietobjektZusatzObjekte); }
TDatenfensterTabelle& TFMietobjekt::ZusatzPL() { return TabelleDerListe(ui.DBG_MietobjektZusatzPL); }

// The price lines are read once for both boxes. An object may go without a price line and gets a
// blank entry for that; the price line of a standard tour has none.
void TFMietobjekt::ListenFuellen()
{
    const QStringList PL = AktivePreislinienLesen();
    ListeFuellen(ui.CobPreislinie, PL, true);
    ListeFuellen(ui.Cob_ZusatzPL, PL, false);
    GruppenlisteFuellen();
}

// Runs from the constructor only, so a detail renamed in the settings shows up when the window is
// next created. For n = 1 the name is read from Basis_Verleih_Mietobjekt_Detail1_Bez.
void TFMietobjekt::DetailsEinrichten()
{
    // The eight details are named in the global settings; one without a name is not shown.
    for (int n = 1; n <= 8; ++n) {
        const QString Bez = EinstellungMietobjektFenster(u"Basis_Verleih_Mietobjekt_Detail"_s + QString::number(n) + u"_Bez"_s);
        auto* l = findChild<QLabel*>(u"L_Detail"_s + QString::number(n));
        auto* c = findChild<QComboBox*>(u"Cob_Detail"_s + QString::number(n));
        if (l)
            l->setText(Bez);
        // Label and box are hidden together, and either may be absent from the form, hence the
        // test of each pointer.
        for (QWidget* w : std::initializer_list<QWidget*>{l, c})
            if (w)
                w->setVisible(!TextLeer(Bez));
    }
}

// Called when the lists are first filled and again after each write of an object, because that
// write may have added, renamed or dissolved a group.
void TFMietobjekt::GruppenlisteFuellen()
{
    QStringList Namen;
    for (const TMietobjektKurz& g : MietobjektGruppenLesen())
        Namen << g.Bezeichnung;
    ListeFuellen(ui.CobInGruppe, Namen, true);
}

// The number of the stored row under the cursor. A missing value converts to 0, which callers take
// as "no row"; while a new record is being entered this is still the row shown before, so it must
// not be used as the new record's number.
int TFMietobjekt::AngezeigteID() const
{
    return ZeilenWert(TabelleDerListe(ui.DBG_Mietobjekt).FDQ, feld::MIO_ID).toInt();
}

// Reads the stored row and not the check box CBistGruppe, whose tick may belong to a change that
// has not been saved.
bool TFMietobjekt::AngezeigtIstGruppe() const
{
    return WertIstWahr(ZeilenWert(TabelleDerListe(ui.DBG_Mietobjekt).FDQ, feld::MIO_Gruppe));
}

// Emptying the count is not undone by a later call with true: ticking and unticking the group box
// leaves the edit visible but blank.
void TFMietobjekt::AnzahlFeld_Verwendbar(bool IstObjekt)
{
    if (!IstObjekt)
        ui.EAnzahl->clear();
    ui.EAnzahl->setVisible(IstObjekt);
    ui.L_Anzahl->setVisible(IstObjekt);
    ui.GB_Seriennummern->setVisible(IstObjekt);
}

// Turns the chosen designation into a group number and puts it into the form record. The mode is
// tested twice because A_AendernExecute() may leave the record as it was; the second test looks at
// the result of the attempt.
void TFMietobjekt::GruppeGewaehlt()
{
    // The group is kept in the record only: choosing one starts the change of a shown row.
    if (Kopf().AQ != AQ_Neu && Kopf().AQ != AQ_Aendern && AngezeigteID() > 0)
        A_AendernExecute(Kopf());
    // Without a record in work (nothing shown, the change refused) the choice is no value of one.
    if (Kopf().AQ != AQ_Neu && Kopf().AQ != AQ_Aendern)
        return;
    // A group is found through its designation: the first of that name.
    const QString Text = ui.CobInGruppe->currentText();
    // Stays an invalid QVariant if the blank entry is chosen or no group bears the name. That
    // empty value is written too, which is how an object is taken out of its group.
    QVariant ID;
    if (!TextLeer(Text))
        for (const TMietobjektKurz& g : MietobjektGruppenLesen())
            if (g.Bezeichnung == Text) {
                ID = g.ID;
                break;
            }
    // From here Eingabe() picks the number up for the checks before saving.
    ControlRecWertSetzen(Kern().FormRecArr, feld::MIO_In_GruppeID, ID, true);
}

// Gathers what the rule functions need from the controls as they stand now, so the checks judge
// the unsaved input and not the stored row.
TMietobjektEingabe TFMietobjekt::Eingabe() const
{
    TMietobjektEingabe e;
    // A new record has no number yet, and the grid still stands on some other object; 0 keeps that
    // object's number out of the checks.
    e.ID = TabelleDerListe(ui.DBG_Mietobjekt).AQ == AQ_Neu ? 0 : AngezeigteID();
    e.Bezeichnung = ui.EBezeichnung->text();
    e.Kurzbezeichnung = ui.Ekurzbezeichnung->text();
    e.Gruppe = ui.CBistGruppe->isChecked();
    QVariant g;
    ControlRecWert(Kern().FormRecArr, feld::MIO_In_GruppeID, false, g);
    // Without a group, InGruppe keeps the default of TMietobjektEingabe instead of being set to
    // the 0 an empty value would convert to.
    if (!VariantLeer(g))
        e.InGruppe = g.toInt();
    return e;
}

// Runs three checks in turn and stops at the first refusal, each with its own message. It is not a
// pure test: the short designation in the edit may be replaced on the way.
bool TFMietobjekt::KopfPruefen(const TDatenfensterTabelle& T)
{
    const bool Neu = T.AQ == AQ_Neu;
    // Number 0 stands for a record not yet stored, as in Eingabe().
    const TRegelAntwort s = StandardobjektErlaubt(ui.Cbstandardobjekt->isChecked(), Neu, Neu ? 0 : AngezeigteID());
    if (!s.Erlaubt) {
        ui::DialogService::information(s.Meldung);
        return false;
    }
    const TKurzbezeichnungsAbgleich k = KurzbezeichnungSynchronisieren(Eingabe());
    if (!k.Ok) {
        ui::DialogService::information(k.Meldung);
        ui.Ekurzbezeichnung->setFocus();
        return false;
    }
    // The adjusted text must be in the edit before the next check, because Eingabe() is built anew
    // from the controls there, and because the edit is what gets saved.
    if (k.Kurzbezeichnung != ui.Ekurzbezeichnung->text())
        ui.Ekurzbezeichnung->setText(k.Kurzbezeichnung);
    // A message together with Ok is a notice only: the user is told and the checks go on.
    if (!k.Meldung.isEmpty())
        ui::DialogService::information(k.Meldung);
    const TRegelAntwort z = MIO_GruppeInSichSelbstEnthalten(Eingabe());
    if (!z.Erlaubt) {
        ui::DialogService::information(z.Meldung);
        return false;
    }
    return true;
}

// Decides whether this tour and price line may be entered for the shown object. The rule gets the
// input, the rows already stored for the object and tour, and the tour the edited row had before.
bool TFMietobjekt::ZusatzPLPruefen(const TDatenfensterTabelle& T)
{
    const bool Neu = T.AQ == AQ_Neu;
    const QString Tour = ui.Cob_Standardtour->currentText();
    // Remains empty for a new row; for a changed one it lets the rule see whether the tour itself
    // was altered.
    QString GespeicherteTour;
    if (!Neu && T.FDQ && T.FDQ->isOpen() && !T.FDQ->isEmpty())
        GespeicherteTour = T.FDQ->fieldByName(feld::MZP_Standardtour)->asString();
    const data::Dataset* q = Kopf().FDQ;
    const TMietobjektKurz Objekt{AngezeigteID(),
                                 q && q->isOpen() && !q->isEmpty() ? q->fieldByName(feld::MIO_Bezeichnung)->asString()
                                                                   : QString()};
    const TZusatzPLAntwort a = Kombination_ID_Standardtour_OK(Objekt, Neu, Tour, ui.Cob_ZusatzPL->currentText(),
                                                              ZusatzPLLesen(Objekt.ID, Tour), GespeicherteTour);
    if (!a.Antwort.Erlaubt)
        ui::DialogService::information(a.Antwort.Meldung);
    return a.Antwort.Erlaubt;
}

// Picks the check by table. Every branch that returns false has already shown its message, so the
// caller need not explain the refusal; a table without a rule of its own passes.
bool TFMietobjekt::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (T.Kopf)
        return KopfPruefen(T);
    if (&T == &SerNr()) {
        // The number of the row being changed, handed over so that it can be told from the
        // object's other rows; 0 for a new row or when no row is open.
        int Zeile = 0;
        if (T.AQ != AQ_Neu && T.FDQ && T.FDQ->isOpen() && !T.FDQ->isEmpty())
            Zeile = T.FDQ->fieldByName(feld::MOS_ID)->asInteger();
        const TRegelAntwort a =
            EigeneSeriennummerVergeben(ui.E_EigeneSeriennummer->text(), T.AQ == AQ_Neu, AngezeigteID(), Zeile);
        if (!a.Erlaubt)
            ui::DialogService::information(a.Meldung);
        return a.Erlaubt;
    }
    if (&T == &ZusatzObjekte()) {
        // The two tests below hold for new rows only; a changed row is accepted without them.
        if (T.AQ != AQ_Neu)
            return true;
        bool ok = false;
        const int Anzahl = TextTrimmen(ui.E_ZusatzObjekt_Anzahl->text()).toInt(&ok);
        // ok is false for an empty text, a lone "-" or a number too large for int; "0" and "-2"
        // convert but fail the lower limit.
        if (!ok || Anzahl < 1) {
            ui::DialogService::information(u"Die Anzahl muss mindestens 1 sein."_s);
            return false;
        }
        if (TextTrimmen(ui.E_ZusatzObjekt_ID->text()) == QString::number(AngezeigteID())) {
            ui::DialogService::information(u"Es ist nicht sinnvoll, dass sich das Objekt selbst zusätzlich einträgt."_s);
            return false;
        }
        return true;
    }
    if (&T == &ZusatzPL())
        return ZusatzPLPruefen(T);
    return true;
}

// Returns the defaults as a function instead of setting them here, so the caller decides when they
// are applied. The count of 1 meets the lower limit in NeuPruefen(). Other tables get an empty
// function, which must be tested before a call.
std::function<void()> TFMietobjekt::StandardWerte(const TDatenfensterTabelle& T)
{
    if (&T != &ZusatzObjekte())
        return {};
    return [this] {
        ui.RB_ProMietobjekt->setChecked(true);
        ui.E_ZusatzObjekt_Anzahl->setText(u"1"_s);
    };
}

// Serves both steps of a new record: the first call starts the entry, a call while AQ is already
// AQ_Neu finishes it. The refusal for groups therefore applies at the start only.
void TFMietobjekt::A_NeuExecute(TDatenfensterTabelle& T)
{
    if (&T == &SerNr() && T.AQ != AQ_Neu && AngezeigtIstGruppe()) {
        ui::DialogService::information(u"Eine Objekt-Gruppe enthält andere Gruppen oder Objekte, kann aber selbst keine "
                                       u"Seriennummern erhalten."_s);
        return;
    }
    // Has to be taken before the base call, which may change T.AQ. Only the pair "was not new, is
    // new now" proves that an entry has really begun.
    const bool Beginnt = T.AQ != AQ_Neu;
    TDatenfensterForm::A_NeuExecute(T);
    if (T.Kopf && Beginnt && T.AQ == AQ_Neu) {
        const TWertAnzeige Anzeige;
        // The group box and the count are not reset by a field binding. A new record starts
        // without a group and as a single object, whatever row was shown before.
        ui.CobInGruppe->setCurrentIndex(0);
        AnzahlFeld_Verwendbar(true);
    }
}

// Serial numbers matter to the calendar alone, so writing one skips the group list and the
// rental-order window. Add-on objects and tour price lines trigger nothing here.
void TFMietobjekt::NachSchreiben(const TDatenfensterTabelle& T, TAktionsRolle)
{
    // The groups and price lines other windows list, and the calendar's objects and their units.
    if (T.Kopf) {
        GruppenlisteFuellen();
        AktualisierungMPL_InAnderenFenstern();
    }
    if (T.Kopf || &T == &SerNr())
        TF_Mietkalender::NachObjektaenderung();
}

// Brings the controls that have no binding in line with the clicked row. Rows of the other tables
// change nothing about them.
void TFMietobjekt::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return;
    const bool Gruppe = AngezeigtIstGruppe();
    ui.B_StandardtourPL_anKinderVererben->setVisible(Gruppe);
    AnzahlFeld_Verwendbar(!Gruppe);
    // The group the row belongs to, shown by its designation.
    QVariant g;
    ControlRecWert(Kern().FormRecArr, feld::MIO_In_GruppeID, false, g);
    const QString Name = VariantLeer(g) ? QString() : MietobjektBezeichnungNachID(g);
    const QSignalBlocker Sperre(ui.CobInGruppe);
    // Three outcomes: index 0 without a group, the entry's index if the designation is listed, and
    // -1, which leaves the box without a selection, if it is not.
    ui.CobInGruppe->setCurrentIndex(Name.isEmpty() ? 0 : ui.CobInGruppe->findText(Name, Qt::MatchExactly));
}

// The lookup works on the number edit only; the designation beside it follows through the change
// reaction registered for E_ZusatzObjekt_ID.
void TFMietobjekt::ZusatzObjektLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = feld::MIO_ID;
    P.Anzeigefelder = {feld::MIO_In_GruppeID, feld::MIO_Bezeichnung, feld::MIO_Kurztext};
    P.SortFeld1 = feld::MIO_ID;
    xFelderLookup(ui.E_ZusatzObjekt_ID, nullptr, P);
}

// Replaces the query behind the object grid with a search. Up to the point where the query is set,
// each way out leaves the list as it was.
void TFMietobjekt::ObjekteSuchen(TMietobjektSuche Art)
{
    QString Eingabe;
    if (Art == TMietobjektSuche::TermineNaechsteTage || Art == TMietobjektSuche::Merkmal
        || Art == TMietobjektSuche::Seriennummer) {
        // Keeps a cancelled dialog apart from an empty answer: cancelling ends the search, while
        // an empty text goes on to MietobjektSucheErstellen(), which can reject it with a message.
        std::optional<QString> t;
        if (Art == TMietobjektSuche::TermineNaechsteTage)
            t = ui::DialogService::input(u"Eintretende Termine der nächsten Tage"_s,
                                         u"Bitte geben Sie die Anzahl Tage ein"_s, u"30"_s);
        else if (Art == TMietobjektSuche::Merkmal)
            t = ui::DialogService::input(u"Merkmal (Teil)"_s, u"Merkmal (Teil)"_s);
        else
            t = ui::DialogService::input(u"Serien-Nr"_s, u"Serien-Nr"_s);
        if (!t)
            return;
        Eingabe = *t;
    }
    const TMietobjektAbfrage a = MietobjektSucheErstellen(Art, Eingabe, DatenbankHeute());
    if (!a.Meldung.isEmpty()) {
        ui::DialogService::information(a.Meldung);
        return;
    }
    // Closed before the object query is exchanged, so no serial numbers of the object shown before
    // remain in the grid.
    if (SerNr().FDQ)
        SerNr().FDQ->close();
    data::Dataset* q = Kopf().FDQ;
    MietobjektSucheSetzen(*q, a);
    q->open();
    q->fetchAll();
    ui.DBG_Mietobjekt->setFocus();
    // No mouse click follows a search, so the row it lands on is handled here as if clicked; -1
    // names no real column.
    DBG_CellClick(Kopf(), -1);
}

// Works on stored rows, so it does not start while an entry or change is still open in the window.
void TFMietobjekt::B_StandardtourPL_anKinderVererbenClick()
{
    if (VorgangNochOffen(this, true))
        return;
    const data::Dataset* q = ZusatzPL().FDQ;
    const bool Zeile = q && q->isOpen() && !q->isEmpty();
    // Without an open row, tour and price line go to the check as empty texts.
    const QString Tour = Zeile ? q->fieldByName(feld::MZP_Standardtour)->asString() : QString();
    const QString PL = Zeile ? q->fieldByName(feld::MZP_PL)->asString() : QString();
    const TRegelAntwort a = TourPreislinieVererbenPruefen(Tour, PL);
    if (!a.Erlaubt) {
        ui::DialogService::information(a.Meldung);
        return;
    }
    const bool KeinLogistik = q->fieldByName(feld::MZP_KeinLogisikBetrag)->asBoolean();
    // The write happens inside the argument: TourPreislinieVererben() runs first and its result
    // goes into the message, so removing the message would remove the write as well.
    ui::DialogService::information(
        TourPreislinieVererbtMeldung(PL, TourPreislinieVererben(AngezeigteID(), Tour, PL, KeinLogistik)));
}

// Despite its name it refreshes objects, not price lines. The window is found by object name and
// the method called by its name as text, which spares this code the other window's header; a
// renaming there is not noticed by the compiler.
void TFMietobjekt::AktualisierungMPL_InAnderenFenstern()
{
    // The rental-order window offers the objects in a list of its own; it refills it when asked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (TextGleich(w->objectName(), u"Fmiethead"_s))
            QMetaObject::invokeMethod(w, "ObjekteInCobEintragen");
}

} // namespace korv
