/*
 * Runs the contacts window: the contact list with its entry fields, and line tables for partner,
 * supplier, follow-ups and dialogue lines, declared as one description in the constructor and
 * worked through actions of the base class. The overrides recognise a table by its address and
 * wrap the base call; comparing T.AQ before and after it tells a started entry from a saved one.
 * Columns that are not stored are calculated row by row from an employer cache and a blacklist
 * cache, which are dropped when the list closes. Other windows enter through the static methods,
 * which leave an entry in progress alone and can have the key of a newly saved contact handed back
 * to them. Writes that belong together share one transaction object, committed only after the base
 * has saved.
 */
#include "masterdata/Kontakte.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"
#include "masterdata/KontakteImport.h"

#include "core/Bundeslaender.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/ShellZuordnung.h"
#include "core/TextRoutinen.h"
#include "controls/ControlTexte.h"
#include "controls/business/KontaktControls.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/binding/ListControlFuellen.h"
#include "database/business/DuplikatRegeln.h"
#include "database/business/KontaktRegeln.h"
#include "database/business/Kontakte.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Editierzustaende.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "controls/fenster/Hinweise.h"
#include "database/settings/EinstellLib.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/GridListen.h"
#include "masterdata/Blacklist.h"
#include "masterdata/KontakteListen.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Aenderung.h"
#include "shell/dialoge/Lookup.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The employer fields shown from the linked contact: the list field, the linked contact's field,
// the control and its caption.
struct TArbeitgeberFeld {
    // Plain character literals keep the table constexpr; they are turned into QString where they
    // are used.
    const char* Feld;
    const char* Quelle;
    const char* Control;
    const char* Caption;
    // Handed to IntCalcFeldEintragen as its last argument; only the two name fields set it.
    bool Suchbar;
};
// The order of the rows is a contract: KontaktZeileBerechnen reads the Quelle values in this order
// and assigns them by index to the names collected in the same order. Index 6, for example, reads
// KT_Ort of the employer and ends in KT_Job_Ort. A new row must also be added to the list of names
// in ListenFuellen that get the "Job " prefix after each opening.
constexpr TArbeitgeberFeld ArbeitgeberFelder[] = {
    {"KT_Job_Name1", "KT_Vorname", "E_Job_Name1", "Name 1", true},
    {"KT_Job_Name2", "KT_Name", "E_Job_Name2", "Name 2", true},
    {"KT_Job_Adresse1", "KT_Adresse1", "E_Job_adresse1", "Adresse 1", false},
    {"KT_Job_Adresse2", "KT_Adresse2", "E_Job_adresse2", "Adresse 2", false},
    {"KT_Job_PLZ", "KT_PLZ", "E_Job_plz", "PLZ", false},
    {"KT_Job_Bundesland", "KT_Bundesland", "E_Job_Bundesland", "BDL", false},
    {"KT_Job_Ort", "KT_Ort", "E_Job_ort", "Ort", false},
    {"KT_Job_Land", "KT_Land", "Cob_Job_Land", "Land", false},
};

// The columns of the list; the line lists show theirs in the same way.
const QStringList StandardSpaltenKontakte = {
    feld::KT_ID, feld::KT_Anrede, feld::KT_Name, feld::KT_Vorname, feld::KT_Adresse1, feld::KT_Adresse2,
    feld::KT_Bundesland, feld::KT_PLZ, feld::KT_Ort, feld::KT_Festnetz, feld::KT_Mobil, feld::KT_EMail,
    feld::KT_Land, feld::KT_inaktiv, u"KT_Geburtstag_Text"_s, feld::KT_Merkmal1, feld::KT_Merkmal2,
    feld::KT_Merkmal3, feld::KT_Job_KontaktID, u"KT_Job_Name1"_s, u"KT_Job_Name2"_s, u"KT_Job_PLZ"_s,
    u"KT_Job_Bundesland"_s, u"KT_Job_Ort"_s, feld::KT_Job_Festnetz, feld::KT_Job_Mobil,
    feld::KT_Job_EMail, feld::KT_Rg_Name1, feld::KT_Rg_Name2, feld::KT_Rg_Ort, feld::KT_Rg_PLZ,
    feld::KT_Rg_Bundesland, feld::KT_Merkmal4, feld::KT_Merkmal5, feld::KT_Merkmal6,
    feld::KT_KeineKontaktaufnahme, feld::KT_NichtKontaktieren, feld::KT_LetzteMailingAktion,
    feld::KT_Kundentyp, feld::KT_Web};

// Whether one of the list's actions shows "Speichern": the list holds a new or changed record.
bool ListeBearbeitet(const ui::ActionList* AL) { return OffeneSpeichernAction(AL) != nullptr; }

} // namespace

// The steps build on each other: the controls have to exist before the description names them, the
// menu code looks up submenus that the described entries name, and the calculated fields are added
// before the first query so that its rows can already fill them.
TFkontakte::TFkontakte()
{
    ui.setupUi(this);
    // A line table of the contact: its actions "A_<role>_<table>", its buttons by the pattern.
    const auto Zeilen = [](TTabellenName Tabelle, const QString& Teil, const QString& Knoepfe,
                           const QString& Fokus, const QString& Vorsatz, QList<TFeldBeschreibung> Felder,
                           const QStringList& Spalten) {
        // With Teil "Partner" the pattern becomes "A_@@_Partner"; the @@ stays in the text as the
        // place of the role, as it does in the button pattern "B_PTN_@@".
        return ZeilenTabelle(u"A_@@_"_s + Teil, Knoepfe,
                             {.Tabelle = Tabelle,
                              .FocusControl = Fokus,
                              .Vorsatz = Vorsatz,
                              .Felder = std::move(Felder),
                              .Spalten = Spalten});
    };
    // Field and control are paired by name, so renaming a control in the form has to be repeated
    // here. Partner and supplier pass an empty field list. Spalten may name calculated columns
    // such as KTA_Datum_Text, which BerechneteFelderAnlegen adds only afterwards.
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = tabelle::KONTAKTE,
                                   .FocusControl = u"Ename"_s,
                                   .Vorsatz = u"Kontakt"_s,
                                   .Felder = {{.Feld = feld::KT_inaktiv, .Control = u"CBinaktiv"_s},
                                              {.Feld = feld::KT_Anrede, .Control = u"CobAnrede"_s},
                                              {.Feld = feld::KT_Vorname, .Control = u"EVorname"_s},
                                              {.Feld = feld::KT_Name, .Control = u"Ename"_s},
                                              {.Feld = feld::KT_Adresse1, .Control = u"EAdresse1"_s},
                                              {.Feld = feld::KT_Adresse2, .Control = u"EAdresse2"_s},
                                              {.Feld = feld::KT_PLZ, .Control = u"EPLZ"_s},
                                              {.Feld = feld::KT_Bundesland, .Control = u"EBundesland"_s},
                                              {.Feld = feld::KT_Ort, .Control = u"Eort"_s},
                                              {.Feld = feld::KT_Land, .Control = u"CobLand"_s},
                                              {.Feld = feld::KT_Festnetz, .Control = u"EFestnetz"_s},
                                              {.Feld = feld::KT_Mobil, .Control = u"Emobil"_s},
                                              {.Feld = feld::KT_EMail, .Control = u"Email"_s},
                                              {.Feld = feld::KT_Job_EMail, .Control = u"E_Job_Mail"_s},
                                              {.Feld = feld::KT_Rg_Anrede, .Control = u"CobRgAnrede"_s},
                                              {.Feld = feld::KT_Rg_Name1, .Control = u"E_RgAdresse_Name1"_s},
                                              {.Feld = feld::KT_Rg_Name2, .Control = u"E_RgAdresse_Name2"_s},
                                              {.Feld = feld::KT_Rg_Adresse1, .Control = u"E_RgAdresse_Adresse1"_s},
                                              {.Feld = feld::KT_Rg_Adresse2, .Control = u"E_RgAdresse_Adresse2"_s},
                                              {.Feld = feld::KT_Rg_PLZ, .Control = u"E_RgAdresse_PLZ"_s},
                                              {.Feld = feld::KT_Rg_Bundesland, .Control = u"E_RgAdresse_Bundesland"_s},
                                              {.Feld = feld::KT_Rg_Ort, .Control = u"E_RgAdresse_Ort"_s},
                                              {.Feld = feld::KT_Rg_Land, .Control = u"Cob_RgAdresse_Land"_s},
                                              {.Feld = feld::KT_Web, .Control = u"Eweb"_s},
                                              {.Feld = feld::KT_Fax, .Control = u"EFax"_s},
                                              {.Feld = feld::KT_Geburtstag, .Control = u"DTPgeburtstag"_s},
                                              {.Feld = feld::KT_Info, .Control = u"Minfo"_s},
                                              {.Feld = feld::KT_Info_Diskret, .Control = u"MinfoSecret"_s},
                                              {.Feld = feld::KT_KeineKontaktaufnahme,
                                               .Control = u"CB_KontaktaufnahmeUnerwuenscht"_s}},
                                   .Spalten = StandardSpaltenKontakte}),
                      Zeilen(tabelle::PARTNER, u"Partner"_s, u"B_PTN_@@"_s, u"E_PTN_Kurzname"_s, u"PTN_"_s, {},
                             {feld::PTN_Kontakt_ID, feld::PTN_Kurzname, feld::PTN_inaktiv, feld::PTN_Info}),
                      Zeilen(tabelle::LIEFERANT, u"Lieferant"_s, u"B_Lieferant_@@"_s, u"E_Lieferant_Kurzname"_s,
                             u"Lieferant_"_s, {},
                             {feld::LFT_Kontakt_ID, feld::LFT_Kurzname, feld::LFT_KundenNr, feld::LFT_inaktiv,
                              feld::LFT_Info}),
                      Zeilen(tabelle::KONTAKTAUFNAHME, u"Kontaktaufnahme"_s, u"B_Kontaktaufnahme_@@"_s,
                             u"E_KontaktaufnahmeText1"_s, u"Kontaktaufnahme"_s,
                             {{.Feld = feld::KTA_Datum, .Control = u"DTP_Kontaktaufnahme"_s},
                              {.Feld = feld::KTA_MitarbeiterZustaendig, .Control = u"Cob_KontaktaufnahmeZustaendig"_s}},
                             {feld::KTA_KTID, feld::KTA_Zeile, u"KTA_Datum_Text"_s, feld::KTA_MitarbeiterZustaendig,
                              feld::KTA_Text1, feld::KTA_Text2, feld::KTA_Erledigt}),
                      Zeilen(tabelle::DIALOG, u"Dialog"_s, u"B_Dialog_@@"_s, u"E_Dialog_Kurztext"_s, u"Dialog"_s,
                             {{.Feld = feld::DLG_Datum_Zahl, .Control = u"DTP_Dialog"_s},
                              {.Feld = feld::DLG_KommMittel, .Control = u"CoB_DialogMittel"_s},
                              {.Feld = feld::DLG_VonKontakt, .Control = u"CB_DialogAusgehendVomKontakt"_s},
                              {.Feld = feld::DLG_Kurztext, .Control = u"E_Dialog_Kurztext"_s}},
                             {feld::DLG_Kontakt_ID, feld::DLG_Zeile, u"DLG_Datum_Text"_s, feld::DLG_Kurztext,
                              feld::DLG_Mitarbeiter, feld::DLG_Info, feld::DLG_VonKontakt, feld::DLG_KommMittel})},
         .Seitensteuerung = u"PCkontakte"_s,
         .Listen = {{.Control = u"Cob_Kundentyp"_s,
                     .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_Kontakte_Kundentyp"_s,
                     .StilSchluessel = u"Basis_Kontakte_Kundentyp_Beliebig"_s},
                    {.Control = u"Cob_Job_Land"_s,
                     .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_Laender"_s,
                     .StilSchluessel = u"Basis_Laender_Beliebig"_s}},
         .Menue = {.Anlegen = true, .HilfeKontext = 620, .Eintraege = MenueEintraege()},
         .Filterbuttons = {{.Praefix = u"BB_Filter_KT"_s, .Treffer = u"L_Treffer"_s}}});
    // Has to come before the query below: the list's columns include calculated fields, and these
    // must be defined when its rows are read.
    BerechneteFelderAnlegen();
    // Needs the description to have been read, because it adds to the submenus MI_Kontaktaufnahme
    // and MI_Extras, which the described entries name.
    MenueAufbauen();
    // The list opens with the contacts created during the last 30 days, never the whole table.
    NeueKontakteAbfrage(Kontakte().FDQ, 30);
    // An empty first list leaves the window at rest, not in a search entry: a new database has no
    // contact of the last days, and its user starts with "Neu".
    ErsteZeilenInRuhe();
    // A cancelled entry returns no contact to the window that asked for one.
    connect(ui.A_Abbrechen, &QAction::triggered, this, [this] { KontaktNeu_IDInSendeFormEintragen = false; });
    ui.PCkontakte->setCurrentIndex(0);
    BeschreibungAbschliessen();
}

// The table is found through its grid on each call. The overrides compare addresses, as in &T ==
// &Kontakte(), so they depend on the same grid giving the same table object each time.
TDatenfensterTabelle& TFkontakte::Kontakte() { return TabelleDerListe(ui.DBG_Kontakte); }
TDatenfensterTabelle& TFkontakte::Partner() { return TabelleDerListe(ui.DBG_Partner); }
TDatenfensterTabelle& TFkontakte::Lieferant() { return TabelleDerListe(ui.DBG_Lieferant); }
TDatenfensterTabelle& TFkontakte::Kontaktaufnahme() { return TabelleDerListe(ui.DBG_Kontaktaufnahme); }
TDatenfensterTabelle& TFkontakte::Dialog() { return TabelleDerListe(ui.DBG_Dialog); }

// ---------------------------------------------------------------------------------------------
// Creation

void TFkontakte::BerechneteFelderAnlegen()
{
    // Adds the columns that exist only in memory and attaches the handlers that fill them. The
    // contact list uses a member function because its calculation needs the caches; the two line
    // tables need nothing but their own row, so their handlers capture nothing.
    data::Dataset* q = Kontakte().FDQ;
    q->addField(u"KT_Geburtstag_Text"_s, data::FieldType::String, data::FieldKind::InternalCalc, 10)
        ->setDisplayLabel(u"Geburtstag"_s);
    // The converted names are kept in table order, so that the calculation, which runs for each
    // row, neither converts them again nor loses the link between index and field.
    for (const TArbeitgeberFeld& a : ArbeitgeberFelder) {
        ArbeitgeberFeldNamen_ << QString::fromLatin1(a.Feld);
        q->addField(ArbeitgeberFeldNamen_.last(), data::FieldType::String, data::FieldKind::InternalCalc, 80);
    }
    // Holds for each row whether its private address is on the blacklist; the button beside the
    // entry field decides the same question separately in NachGridKlick.
    q->addField(u"KT_Blacklist_Email"_s, data::FieldType::Boolean, data::FieldKind::InternalCalc)
        ->setDisplayLabel(u"Blacklist E-Mail"_s);
    q->addField(u"KT_Blacklist_EmailJob"_s, data::FieldType::Boolean, data::FieldKind::InternalCalc)
        ->setDisplayLabel(u"Blacklist E-Mail Job"_s);
    q->setOnCalcFields([this](data::Dataset& d) { KontaktZeileBerechnen(d); });
    // What was read for one opening of the list is read again for the next.
    connect(q, &data::Dataset::afterClose, this, [this] {
        // Only the flag is reset. The old addresses stay in Blacklist_ until the next read
        // replaces them, so nobody may use that list without testing the flag first.
        BlacklistGeladen_ = false;
        Arbeitgeber_.clear();
    });

    data::Dataset* kta = Kontaktaufnahme().FDQ;
    kta->addField(u"KTA_Datum_Text"_s, data::FieldType::String, data::FieldKind::InternalCalc, 10)
        ->setDisplayLabel(u"Datum"_s);
    kta->setOnCalcFields([](data::Dataset& d) {
        // The field is looked up by name and may be absent from the dataset, so the pointer is
        // tested before the value. A missing or null date gives an empty text, not a formatted
        // zero.
        const data::Field* f = d.findField(feld::KTA_Datum);
        DatensatzFeldSetzen(d, u"KTA_Datum_Text"_s, f && !f->isNull() ? TagText(f->value()) : QString());
    });
    data::Dataset* dlg = Dialog().FDQ;
    dlg->addField(u"DLG_Datum_Text"_s, data::FieldType::String, data::FieldKind::InternalCalc, 14)
        ->setDisplayLabel(u"Datum"_s);
    dlg->setOnCalcFields([](data::Dataset& d) {
        // Same rule as for the follow-ups, but the text also carries the weekday, which is why
        // this column is 14 characters wide and not 10.
        const data::Field* f = d.findField(feld::DLG_Datum_Zahl);
        DatensatzFeldSetzen(d, u"DLG_Datum_Text"_s, f && !f->isNull() ? TagMitWochentagText(f->value()) : QString());
    });
}

void TFkontakte::KontaktZeileBerechnen(data::Dataset& Q)
{
    // Fills the calculated columns of one row: birthday text, employer fields and the two
    // blacklist marks. It runs for each row that is calculated, so whatever needs the database
    // goes through a cache, and each column is written in each run so that no value of another row
    // can remain.
    const data::Field* geb = Q.findField(feld::KT_Geburtstag);
    DatensatzFeldSetzen(Q, u"KT_Geburtstag_Text"_s, geb && !geb->isNull() ? TagText(geb->value()) : QString());

    const data::Field* job = Q.findField(feld::KT_Job_KontaktID);
    // Stays empty for a contact without an employer. value(i) on an empty list yields an invalid
    // QVariant, so the loop below then clears the employer columns and needs no case of its own.
    QVariantList werte;
    if (job && !job->isNull()) {
        const qint64 id = job->asLargeInt();
        // Keyed by the employer's contact ID: if twenty rows of the list name the same employer,
        // it is read once and found nineteen times.
        auto it = Arbeitgeber_.constFind(id);
        if (it == Arbeitgeber_.constEnd()) {
            QStringList Quellen;
            for (const TArbeitgeberFeld& a : ArbeitgeberFelder)
                Quellen << QString::fromLatin1(a.Quelle);
            // An employer that cannot be found is cached as well, as a list of eight invalid
            // values. Without that entry each further row with the same ID would ask the database
            // again.
            const std::optional<QVariantList> gelesen = KontaktWerteLesen(id, Quellen);
            it = Arbeitgeber_.insert(id, gelesen ? *gelesen : QVariantList(Quellen.size()));
        }
        werte = *it;
    }
    // The index links the names to the values read in the order of ArbeitgeberFelder; see the
    // table there before changing either side.
    for (qsizetype i = 0; i < ArbeitgeberFeldNamen_.size(); ++i)
        DatensatzFeldSetzen(Q, ArbeitgeberFeldNamen_[i], werte.value(i));

    // Read with the first row that needs it. The flag is needed beside the list because an empty
    // blacklist is a valid result and must not be read again for each row.
    if (!BlacklistGeladen_) {
        Blacklist_ = BlacklistAdressenLesen();
        BlacklistGeladen_ = true;
    }
    DatensatzFeldSetzen(Q, u"KT_Blacklist_Email"_s, AdresseInBlacklist(DatensatzFeldText(Q, feld::KT_EMail), Blacklist_));
    DatensatzFeldSetzen(Q, u"KT_Blacklist_EmailJob"_s, AdresseInBlacklist(DatensatzFeldText(Q, feld::KT_Job_EMail), Blacklist_));
}

void TFkontakte::ControlsBinden()
{
    // The employer's fields and the days as text are calculated: shown, and searched where the
    // list can.
    for (const TArbeitgeberFeld& a : ArbeitgeberFelder)
        IntCalcFeldEintragen(this, Kontakte().FDQ, QString::fromLatin1(a.Feld), QString::fromUtf8(a.Caption),
                             QString::fromLatin1(a.Control), a.Suchbar);
    // The day texts have no control of their own, hence the empty control name, and they are not
    // offered for searching.
    IntCalcFeldEintragen(this, Kontaktaufnahme().FDQ, u"KTA_Datum_Text"_s, u"Datum"_s, QString(), false);
    IntCalcFeldEintragen(this, Dialog().FDQ, u"DLG_Datum_Text"_s, u"Datum"_s, QString(), false);
    // The window's own handlers run after those of the bindings, which record an edit first.
    ControlsVerbinden();
}

void TFkontakte::ListenFuellen()
{
    // Gives the controls their hints and choices and the list its column titles and colours.
    // Several steps copy from controls filled just before, so the order matters: feature titles
    // before column titles, the employer's country list before the other two, the follow-up
    // employees before those of the dialogue lines.
    const QString merkmalHinweis =
        MeldungMitWerten(u"Mögliche Werte dieses Feldes können Sie in \"Globale Einstellungen\"@@ "
                         u"bearbeiten und neu eintragen."_s,
                         u"/Stammdaten/Kontakte\r\nWenn Sie dort den Titel oder alle Einträge löschen, "
                         u"wird dieses Feld hier nicht mehr angezeigt."_s);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Cob_Merkmal1, ui.Cob_Merkmal2, ui.Cob_Merkmal3,
                                                     ui.CLB_Merkmal4, ui.CLB_Merkmal5, ui.Cob_Merkmal6})
        HinweisHinzufuegen(w, merkmalHinweis, true, false);
    HinweisHinzufuegen(ui.Cob_Kundentyp,
                       MeldungMitWerten(u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s,
                                        u"Kundentypen"_s, u"Stammdaten/Kontakte"_s),
                       true, false);
    const QString blHinweis = u"Mailadresse ist in der \"Blacklist\" enthalten, wird also bei Serienmails "
                              u"nicht verwendet.\r\nKlicken Sie hier um die Mailadresse in der Blacklist zu zeigen"_s;
    HinweisHinzufuegen(ui.B_Blacklist_Email, blHinweis, true, false);
    HinweisHinzufuegen(ui.B_Blacklist_EmailJob, blHinweis, true, false);
    HinweisHinzufuegen(ui.B_ImBrowserAnzeigen, u"Zeigt die Website im Standard-Browser an"_s, true, false);
    // One text serves both employee lists; its two placeholders are filled from left to right,
    // first the thing to edit, then the window in which it is edited.
    const QString mabHinweis = MeldungMitWerten(u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s,
                                                u"Mitarbeiter"_s, u"Mitarbeiter"_s);
    HinweisHinzufuegen(ui.Cob_KontaktaufnahmeZustaendig, mabHinweis, true, false);
    HinweisHinzufuegen(ui.Cob_DialogMitarbeiter, mabHinweis, true, false);

    // Sets the feature captions that the afterOpen handler below passes on as column titles.
    MerkmaleEinstellen();

    // The countries of the employer's list (filled from the settings) are offered in the other two.
    for (QComboBox* c : {ui.CobLand, ui.Cob_RgAdresse_Land}) {
        // Whether free text may be typed follows the employer's list, so the three country fields
        // accept the same input.
        c->setEditable(ui.Cob_Job_Land->isEditable());
        // Emptied before copying, so that a second run replaces the countries and does not append
        // them again.
        c->clear();
        for (int i = 0; i < ui.Cob_Job_Land->count(); ++i)
            c->addItem(ui.Cob_Job_Land->itemText(i));
    }

    // The employees whose own contact is active.
    ListControlFuellen(ui.Cob_KontaktaufnahmeZustaendig, feld::MAB_Kurzname, {}, {}, {}, feld::KT_ID,
                       feld::MAB_Kontakt_ID, false, {}, {}, feld::KT_inaktiv, {}, {}, u"="_s, {}, {}, {}, {});
    // Copied from the list filled just above, so both offer the same employees in the same order
    // without a second query.
    ui.Cob_DialogMitarbeiter->clear();
    for (int i = 0; i < ui.Cob_KontaktaufnahmeZustaendig->count(); ++i)
        ui.Cob_DialogMitarbeiter->addItem(ui.Cob_KontaktaufnahmeZustaendig->itemText(i));

    // Display labels of the list: the employer's and the billing address's fields say so.
    data::Dataset* q = Kontakte().FDQ;
    // Can be applied any number of times: "Ort" becomes "Job Ort", and on the next opening the
    // label already starts with "Job " and is left alone. A field that does not exist is passed
    // over.
    auto Praefix = [q](const QString& Feld, const QString& P) {
        if (data::Field* f = q->findField(Feld); f && !f->displayLabel().startsWith(P))
            f->setDisplayLabel(P + f->displayLabel());
    };
    // Connected to the opening because the titles have to be applied to whatever fields the list
    // has after each new query.
    connect(q, &data::Dataset::afterOpen, this, [this, q, Praefix] {
        // The features are listed under their titles.
        const QLabel* Titel[] = {ui.L_Merkmal1, ui.L_Merkmal2, ui.L_Merkmal3, ui.L_Merkmal4, ui.L_Merkmal5, ui.L_Merkmal6};
        // The fields are numbered from 1 and the array from 0: KT_Merkmal4 takes its title from
        // Titel[3], which is L_Merkmal4. The caption is read when the list opens, so a title
        // changed by then is the one shown.
        for (int n = 1; n <= 6; ++n)
            if (data::Field* f = q->findField(u"KT_Merkmal"_s + QString::number(n)))
                f->setDisplayLabel(Titel[n - 1]->text());
        for (const char* f : {"KT_Job_Name1", "KT_Job_Name2", "KT_Job_Adresse1", "KT_Job_Adresse2",
                              "KT_Job_Bundesland", "KT_Job_PLZ", "KT_Job_Ort", "KT_Job_Land"})
            Praefix(QString::fromLatin1(f), u"Job "_s);
    });
    // The employer columns exist since BerechneteFelderAnlegen, so they get their prefix at once
    // and do not have to wait for the next opening.
    for (const TArbeitgeberFeld& a : ArbeitgeberFelder)
        Praefix(QString::fromLatin1(a.Feld), u"Job "_s);

    FarbenEinstellen();
}

void TFkontakte::MerkmaleEinstellen()
{
    // Sets up the six feature fields from the settings. Both arrays must keep the same order, as
    // label and control are matched by position alone; positions 4 and 5 are check lists, the
    // others combo boxes, and the casts below pick the way of filling.
    QLabel* Labels[] = {ui.L_Merkmal1, ui.L_Merkmal2, ui.L_Merkmal3, ui.L_Merkmal4, ui.L_Merkmal5, ui.L_Merkmal6};
    QWidget* Controls[] = {ui.Cob_Merkmal1, ui.Cob_Merkmal2, ui.Cob_Merkmal3,
                           ui.CLB_Merkmal4, ui.CLB_Merkmal5, ui.Cob_Merkmal6};
    for (int n = 1; n <= 6; ++n) {
        QLabel* l = Labels[n - 1];
        QWidget* c = Controls[n - 1];
        // The stem of the setting names: for n = 4 it is "Basis_Kontakte_Merkmal4", which holds
        // the entries, while "Basis_Kontakte_Merkmal4_Bezeichnung" holds the caption.
        const QString key = u"Basis_Kontakte_Merkmal"_s + QString::number(n);
        LabelAusEinstellung(l, u"Basis"_s, key + u"_Bezeichnung"_s, nullptr);
        // Stays 0 if the control is neither kind of list; the caption alone then decides whether
        // the feature is shown.
        int anzahl = 0;
        if (auto* box = qobject_cast<QComboBox*>(c)) {
            ComboBoxStilNachEinstellung(box, u"Basis"_s, key + u"_BeLiebig"_s);
            ListeAusEinstellungFuellen(box, u"Basis"_s, key, false, true, false);
            anzahl = box->count();
        } else if (auto* clb = qobject_cast<ui::CheckListBox*>(c)) {
            // Emptied first, so that the count taken below covers only the entries of the setting.
            clb->clear();
            CheckListeAusEinstellungFuellen(clb, u"Basis"_s, key, false);
            anzahl = clb->count();
        }
        // A feature disappears only if it has no entries and its caption still equals the default
        // "merkmal n". With three entries and the default caption it stays, and so it does with no
        // entries but a caption of its own. The caption must have been read from the settings
        // before this test.
        const bool sichtbar = anzahl > 0 || !TextGleich(l->text(), u"merkmal "_s + QString::number(n));
        c->setVisible(sichtbar);
        l->setVisible(sichtbar);
    }
}

void TFkontakte::FarbenEinstellen()
{
    // Prepares the colouring of the list in two parts: the colour records are parsed once here,
    // while the columns to colour are worked out after each opening, because they are kept as
    // field indices of the open dataset.
    data::Dataset* q = Kontakte().FDQ;
    QVariant farben;
    EinstellungLesen(u"Basis"_s, u"Basis_Kontakte_Farben"_s, farben);
    // Takes Windows, Unix and old Mac line ends. "\r\n" stands first so that the pair is matched
    // as one separator, and empty parts are dropped so that a blank line never reaches the parser.
    const QStringList zeilen = farben.toString().split(QRegularExpression(u"\r\n|\n|\r"_s), Qt::SkipEmptyParts);
    FarbRecsAusListe(zeilen, FarbArr_Kontakte);
    LogZeileSchreiben(u"Kontakte, SL_FarbEinstellung.text: "_s + zeilen.join(u"\r\n"_s), false, 3);
    // Cleared before anything else, so that indices from an earlier query cannot point at other
    // columns of the next one.
    auto Indizes = [this, q] {
        Spalten_Farbig_KT.clear();
        if (q->isOpen())
            FeldIndizesAusEinstellung(*q, u"Basis_Kontakte_FelderZuMarkieren"_s, Spalten_Farbig_KT);
    };
    connect(q, &data::Dataset::afterOpen, this, Indizes);
    // Asked for a single cell; returning false here leaves Schrift and HiGru as they came in. The
    // lambda reads the members when it is called, so it works with the indices of the current
    // opening.
    ui.DBG_Kontakte->SetZellfarbe([this](data::Dataset& Q, const QString& Spalte, int& Schrift, int& HiGru) {
        const data::Field* f = Q.findField(Spalte);
        if (!f || !Spalten_Farbig_KT.contains(f->index()))
            return false;
        // The order of the tests is the order of precedence: an inactive contact that is also
        // marked "no contact" is looked up as "Inaktiv", and only a contact with none of these
        // marks is coloured by its customer type. The words are the keys into the colour records,
        // so they must match what the setting uses.
        QString zustand;
        if (DatensatzFeldWahr(Q, feld::KT_inaktiv))
            zustand = u"Inaktiv"_s;
        else if (DatensatzFeldWahr(Q, feld::KT_KeineKontaktaufnahme) || DatensatzFeldWahr(Q, feld::KT_NichtKontaktieren))
            zustand = u"Nicht Kontaktieren"_s;
        else
            zustand = DatensatzFeldText(Q, feld::KT_Kundentyp);
        return FarbeZuText(FarbArr_Kontakte, zustand, Schrift, HiGru, false);
    });
}

QList<TMenueEintrag> TFkontakte::MenueEintraege()
{
    // Items whose functions come with the contact tools stay disabled until then.
    const auto Spaeter = [](const QString& Menue, const QString& Name, const QString& Text) {
        return TMenueEintrag{.Menue = Menue, .Name = Name, .Text = Text, .Aktiv = false};
    };
    // Describes the window's menu items as data, which the constructor passes on with the rest of
    // the description. Entries with a function capture this and so may only run while the window
    // exists.
    QList<TMenueEintrag> l{
        {.Menue = u"Datei"_s,
         .Name = u"VorfälleausfrühererKorvantisVersion4importieren1"_s,
         .Text = u"Kontakte aus früherer Korvantis-Version 4 importieren"_s,
         .Ausfuehren =
             [this] {
                 // The search runs only if the import reports success; otherwise the list stays as
                 // it is.
                 if (KontakteAltImportieren())
                     ui.A_Suchen->trigger();
             }},
        {.Menue = u"Datei"_s,
         .Name = u"AngezeigteKontakteindieZwischenablagekopieren1"_s,
         .Text = u"Angezeigte Kontakte in die Zwischenablage kopieren"_s,
         .Ausfuehren = [this] { ui.DBG_Kontakte->DatenInClipboard(); }},
        Spaeter(u"Bearbeiten"_s, u"Landzuweisen1"_s, u"Land zuweisen"_s),
        Spaeter(u"Suchen"_s, u"MI_LetzteMailingNichtTeilgenommen"_s, u"Letzte Mailing-Aktion nicht teilgenommen"_s),
        Spaeter(u"Suchen"_s, u"MI_AllePartner"_s, u"Alle Partner"_s),
        Spaeter(u"Suchen"_s, u"MI_AlleLieferanten"_s, u"Alle Lieferanten"_s),
        Spaeter(u"Suchen"_s, u"MI_AlleBeschaeftigten"_s, u"Alle Beschäftigten dieses Kontakts"_s),
        Spaeter(u"Suchen"_s, u"MI_OhneMerkmal4"_s, u"ohne Merkmal4"_s),
        Spaeter(u"Suchen"_s, u"MI_OhneMerkmal5"_s, u"ohne Merkmal5"_s)};
    for (const auto& [Name, Text] : {std::pair{u"MI_Doubletten_Mail"_s, u"Mail"_s},
                                     std::pair{u"MI_Doubletten_Festnetz"_s, u"Festnetz-Telefon"_s},
                                     std::pair{u"MI_Doubletten_PLZAdresse"_s, u"PLZ und Adresse"_s},
                                     std::pair{u"MI_Doubletten_OrtAdresse"_s, u"Ort und Adresse"_s}}) {
        l << Spaeter(u"Suchen|Doubletten"_s, Name, Text);
        // Spaeter leaves the submenu empty, so it is set on the entry just appended. The path
        // holds object names and runs parallel to the captions in Menue: "Suchen|Doubletten"
        // belongs to "Suchen1|MI_Doubletten".
        l.last().Untermenue = u"Suchen1|MI_Doubletten"_s;
    }
    // The follow-ups due: every one, those without an employee in charge, the next seven days.
    for (const auto& [Name, Text, Mitarbeiter, Tage] :
         {std::tuple{u"FälligeKontaktaufnahmen1"_s, u"Alle"_s, u"alle"_s, 0},
          std::tuple{u"MI_OhneZustaendigen"_s, u"Ohne Zuständigen"_s, QString(), 0},
          std::tuple{u"MI_Naechste7Tage"_s, u"Nächste 7 Tage"_s, QString(), 7}})
        l << TMenueEintrag{.Menue = u"Kontaktaufnahme"_s,
                           .Name = Name,
                           .Text = Text,
                           .Ausfuehren = [this, Mitarbeiter, Tage] { FaelligeKontaktaufnahmen(Mitarbeiter, Tage); },
                           .Untermenue = u"MI_Kontaktaufnahme"_s};
    // For n = 10 this gives the object name "MI_Erste10Mailadressen" with the caption "Erste 10
    // Mailadressen"; the number is the only thing that keeps the five names apart.
    for (int n : {10, 20, 30, 40, 50}) {
        l << Spaeter(u"Extras|Mail-Adressen (Aktuelle Mailing-Aktion)"_s, u"MI_Erste%1Mailadressen"_s.arg(n),
                     u"Erste %1 Mailadressen"_s.arg(n));
        l.last().Untermenue = u"MI_Extras|MI_MailAdressen"_s;
    }
    return l;
}

void TFkontakte::MenueAufbauen()
{
    // The employees' own items follow the described ones, each with the function key the
    // employee holds.
    MitarbeiterKurzwahlMenue(
        Untermenue(u"MI_Kontaktaufnahme"_s), u"Kontaktaufnahmen"_s,
        [this](QAction* a) {
            // The employee is found at the moment of the click by way of the item's own shortcut:
            // key code, then key name, then employee.
            QString taste;
            // An action without a shortcut has an empty key sequence, which must not be indexed; 0
            // is passed in its place.
            FunktionstastenName(a->shortcut().isEmpty() ? 0 : a->shortcut()[0].key(), taste);
            const QString name = MitarbeiterZurKurzwahl(taste);
            // An empty name must not go through: FaelligeKontaktaufnahmen would take it as the
            // search for follow-ups without an employee in charge, which the item "Ohne
            // Zuständigen" asks for in just this way.
            if (!TextLeer(name))
                FaelligeKontaktaufnahmen(name, 0);
        },
        this);

    // Extras: after the described mail addresses the dealer-page import, whose sources come
    // from the page layouts known, then the counts and the blacklist.
    QMenu* extras = Untermenue(u"MI_Extras"_s);
    // Creates an item with an object name, as the described entries have one, and returns the
    // action so that the caller can connect it in the same expression.
    auto Item = [](QMenu* m, const QString& Name, const QString& Text, bool Aktiv) {
        QAction* a = m->addAction(Text);
        a->setObjectName(Name);
        a->setEnabled(Aktiv);
        return a;
    };
    QMenu* web = extras->addMenu(u"Kontakte aus Web eintragen"_s);
    web->setObjectName(u"MI_KontakteausWeb"_s);
    WebImportMenueFuellen(web);
    web->addSeparator();
    Item(web, u"MI_StrInStrasse"_s, u"Str. und Strasse in Straße umwandeln"_s, false);
    connect(Item(web, u"MI_AlleMailserver"_s, u"Alle Mailserver"_s, true), &QAction::triggered, this,
            [] { MailserverZeigen(); });
    ZusammenfassenMenueFuellen(web);
    QMenu* anzahl = extras->addMenu(u"Anzahl Kontakte"_s);
    anzahl->setObjectName(u"MI_AnzahlKontakte"_s);
    // Zweite stays empty where a single kind is counted; with both filled, the pair is passed on
    // to one count.
    struct TAnzahl {
        QString Text, Erste, Zweite;
    };
    // The object name is the caption without blanks and plus signs: "Anzahl Fahrradladen +
    // Verleih" becomes "MI_AnzahlFahrradladenVerleih". Captions that differ only in those
    // characters would collide. The lambda takes a copy of t because the loop's entries are gone
    // long before the click.
    for (const TAnzahl& t : {TAnzahl{u"Anzahl Fahrradläden"_s, u"Fahrrad-Laden"_s, {}},
                             TAnzahl{u"Anzahl Fahrradverleih"_s, u"Fahrrad-Verleih"_s, {}},
                             TAnzahl{u"Anzahl Fahrradladen + Verleih"_s, u"Fahrrad-Laden"_s, u"Fahrrad-Verleih"_s},
                             TAnzahl{u"Anzahl Kanuverleih"_s, u"Kanu-Verleih"_s, {}},
                             TAnzahl{u"Anzahl Kanuverleih + Fahrradverleih"_s, u"Fahrrad-Verleih"_s, u"Kanu-Verleih"_s}})
        connect(Item(anzahl, u"MI_"_s + QString(t.Text).remove(u' ').remove(u'+'), t.Text, true),
                &QAction::triggered, this, [t] { KontakteAnzahlZeigen(t.Erste, t.Zweite); });
    connect(Item(extras, u"BlacklistEMail1"_s, u"Blacklist E-Mail"_s, true), &QAction::triggered, this,
            [] { TF_Blacklist::Fensterzeigen(); });
    // The mailing, the list selections, the country assignment and the duplicate searches.
    KontaktWerkzeugeVerbinden(*this);
}

void TFkontakte::ControlsVerbinden()
{
    // Connects the window's own reactions to its controls. Text corrections hang on
    // editingFinished and not on each keystroke, so the cursor is not disturbed while the user
    // types, and they go through Korrigieren, which passes over read-only fields.
    connect(ui.CobAnrede, &QComboBox::currentTextChanged, this, [this] { CobAnredeChange(); });

    for (QLineEdit* e : {ui.EVorname, ui.EAdresse1, ui.EAdresse2, ui.E_RgAdresse_Name1,
                         ui.E_RgAdresse_Adresse1, ui.E_RgAdresse_Adresse2, ui.E_Job_Name1, ui.E_Job_Name2,
                         ui.E_Job_Adresse1, ui.E_Job_Adresse2})
        connect(e, &QLineEdit::editingFinished, this,
                [this, e] { Korrigieren(e, [](QLineEdit* x) { EditErsterBuchstabeGross(x, false); }); });
    // Family names keep their lower-case prefixes ("von ", "zur ", ...).
    for (QLineEdit* e : {ui.Ename, ui.E_RgAdresse_Name2})
        connect(e, &QLineEdit::editingFinished, this,
                [this, e] { Korrigieren(e, [](QLineEdit* x) { EditErsterBuchstabeGross(x, true); }); });
    // The formatted number comes back through the second parameter, so it is built in a separate
    // variable and then put into the field.
    for (QLineEdit* e : {ui.EFestnetz, ui.Emobil, ui.E_Job_Festnetz, ui.E_Job_Mobil})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            Korrigieren(e, [](QLineEdit* x) {
                QString t;
                TelefonnummerFormatieren(x->text(), t);
                x->setText(t);
            });
        });
    for (QLineEdit* e : {ui.Email, ui.E_Job_Mail})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            Korrigieren(e, [](QLineEdit* x) {
                EMailAdresseKorrigieren(x);
                LeerzeichenEntfernenImEdit(x);
            });
        });
    connect(ui.Eweb, &QLineEdit::editingFinished, this,
            [this] { Korrigieren(ui.Eweb, [](QLineEdit* x) { WebAdresseKorrigieren(x); }); });

    // The fields of one address that belong together, so that private, billing and employer
    // address can share the same handler.
    struct TPLZ {
        QLineEdit* PLZ;
        QLineEdit* Ort;
        QLineEdit* BDL;
    };
    // The three addresses share the single selection list Cob_Ortswahl. The struct is captured by
    // value, since the list it comes from ends with the loop.
    for (const TPLZ& p : {TPLZ{ui.EPLZ, ui.Eort, ui.EBundesland},
                          TPLZ{ui.E_RgAdresse_PLZ, ui.E_RgAdresse_Ort, ui.E_RgAdresse_Bundesland},
                          TPLZ{ui.E_Job_PLZ, ui.E_Job_Ort, ui.E_Job_Bundesland}})
        connect(p.PLZ, &QLineEdit::editingFinished, this, [this, p] {
            // The typed postcode was recorded as it was typed; the place and the state found
            // for it are recorded as they come in.
            OrtZurPLZ(this, p.PLZ, p.Ort, ui.Cob_Ortswahl, p.BDL);
        });
    // Receives only the selection list and not the address it is for; the fields to fill were
    // named in the preceding OrtZurPLZ call.
    auto ortGewaehlt = [this] { PLZ_OrtUebernehmen(ui.Cob_Ortswahl); };
    connect(ui.Cob_Ortswahl, &QComboBox::activated, this, ortGewaehlt);

    // activated is sent only for a choice made by the user. With a signal for any index change,
    // the preselection in CobBundeslandEinstellen would already write an abbreviation into the
    // field.
    connect(ui.CobBundesland, &QComboBox::activated, this, [this] { CobBundeslandCloseUp(); });

    // A value that arrives, typed or set by code, makes the picker show a date. DatumNullen relies
    // on running after this handler to blank it again.
    for (ui::DateTimePicker* p : {ui.DTPgeburtstag, ui.DTP_KontaktAb, ui.DTP_Kontaktaufnahme, ui.DTP_Dialog}) {
        connect(p, &ui::DateTimePicker::valueChanged, this, [p] { DatumsPickerFormatSetzen(p, true); });
    }
    connect(ui.BgeburtstagNullen, &QAbstractButton::clicked, this, [this] { DatumNullen(ui.DTPgeburtstag); });
    connect(ui.B_KontaktAb_Nullen, &QAbstractButton::clicked, this, [this] { DatumNullen(ui.DTP_KontaktAb); });
    connect(ui.B_DialogDatumNullen, &QAbstractButton::clicked, this, [this] { DatumNullen(ui.DTP_Dialog); });

    ui.E_KontaktBranche->setRightButtonVisible(true);
    ui.E_KontaktJobTitel->setRightButtonVisible(true);
    ui.E_KontaktaufnahmeText1->setRightButtonVisible(true);
    // Ties an entry field to the database field whose values its right button looks up.
    struct TLookup {
        ui::ButtonedEdit* Edit;
        const char* Feld;
    };
    for (const TLookup& l : {TLookup{ui.E_KontaktBranche, "KT_Branche"}, TLookup{ui.E_KontaktJobTitel, "KT_JobTitel"},
                             TLookup{ui.E_KontaktaufnahmeText1, "KTA_Text1"}})
        connect(l.Edit, &ui::ButtonedEdit::rightButtonClicked, this, [this, l] {
            EditLookup(l.Edit, QString::fromLatin1(l.Feld), false);
        });

    ui.E_Job_KontaktID->setLeftButtonVisible(true);
    ui.E_Job_KontaktID->setRightButtonVisible(true);
    // The field starts without an ID, so there is nothing yet for the left button to open. The
    // property is kept in step by the textChanged handler, which also runs when code sets the
    // text, for instance when another row is shown.
    ui.E_Job_KontaktID->setProperty("LinkerKnopfAktiv", false);
    connect(ui.E_Job_KontaktID, &QLineEdit::textChanged, this,
            [this] { ui.E_Job_KontaktID->setProperty("LinkerKnopfAktiv", !TextLeer(ui.E_Job_KontaktID->text())); });
    connect(ui.E_Job_KontaktID, &ui::ButtonedEdit::leftButtonClicked, this, [this] {
        // Tests the text itself and does not rely on the property, which is only a mark on the
        // control.
        if (!TextLeer(ui.E_Job_KontaktID->text()))
            Kontaktanzeigen(ui.E_Job_KontaktID->text());
    });
    connect(ui.E_Job_KontaktID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { E_Job_KontaktIDRechtsklick(); });

    connect(ui.B_ImBrowserAnzeigen, &QAbstractButton::clicked, this, [this] { B_ImBrowserAnzeigenClick(); });
    connect(ui.B_Blacklist_Email, &QAbstractButton::clicked, this, [this] { BlacklistZeigen(false); });
    connect(ui.B_Blacklist_EmailJob, &QAbstractButton::clicked, this, [this] { BlacklistZeigen(true); });

}

void TFkontakte::showEvent(QShowEvent* Event)
{
    // The setting is read each time the window is shown, so a changed name for the field appears
    // without restarting. A missing or blank setting leaves the present caption standing.
    TDatenfensterForm::showEvent(Event);
    QVariant name;
    if (EinstellungLesen(u"Basis"_s, u"Basis_Kontakte_NameFuerFeldEigeneNr"_s, name) && !TextLeer(name.toString()))
        ui.L_EigeneNr->setText(name.toString());
}

// The base watches every event of the program (its shared keys): the window's own controls are
// told apart by their pointers.
bool TFkontakte::eventFilter(QObject* Objekt, QEvent* Event)
{
    // Adds the window's reactions and then hands the event on to the base; only the keys that open
    // the list of states are consumed here. The casts are safe to read as written because each
    // follows a test of the event type or of the control.
    const QEvent::Type typ = Event->type();
    if (Objekt == ui.B_Uebernehmen) {
        // The captions are brought up to date before the user reads the button, whose text and
        // tooltip are derived from them.
        if (typ == QEvent::Enter)
            CobAnredeChange();
        else if (typ == QEvent::MouseButtonRelease) {
            // The release is handled here because a button's clicked signal comes only for the
            // left mouse button, while B_UebernehmenMouseUp gives the other buttons a meaning of
            // their own. Letting go outside the button does nothing, so a press can be called off
            // by dragging away.
            auto* m = static_cast<QMouseEvent*>(Event);
            if (ui.B_Uebernehmen->rect().contains(m->position().toPoint()))
                B_UebernehmenMouseUp(m->button());
        }
    } else if ((Objekt == ui.EBundesland || Objekt == ui.E_RgAdresse_Bundesland) && typ == QEvent::FocusIn) {
        // The list opens for a click into the field; reached by Tab the field takes the typed
        // abbreviation, and the list does not take the keys meant for the next fields.
        if (static_cast<QFocusEvent*>(Event)->reason() == Qt::MouseFocusReason)
            CobBundeslandEinstellen(static_cast<QLineEdit*>(Objekt));
    } else if ((Objekt == ui.EBundesland || Objekt == ui.E_RgAdresse_Bundesland) && typ == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(Event);
        // F4 and Alt+Down, the usual keys for opening a combo box, open the list for those who
        // came by keyboard.
        if (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier))) {
            CobBundeslandEinstellen(static_cast<QLineEdit*>(Objekt));
            // Consumed, so that the key press does not go on to the field or to the shared keys of
            // the base.
            return true;
        }
    } else if (Objekt == ui.CobBundesland && typ == QEvent::FocusOut) {
        // Opening the popup takes the focus away from the box itself. Without this test the box
        // would hide in the moment its list opens.
        if (!ui.CobBundesland->view()->isVisible())
            ui.CobBundesland->hide();
    } else if (typ == QEvent::FocusIn
               && (Objekt == ui.DTPgeburtstag || Objekt == ui.DTP_KontaktAb || Objekt == ui.DTP_Kontaktaufnahme
                   || Objekt == ui.DTP_Dialog)) {
        DatumsPickerHeuteWennLeer(static_cast<ui::DateTimePicker*>(Objekt));
    }
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

// ---------------------------------------------------------------------------------------------
// Entry points

TFkontakte* TFkontakte::Fensterzeigen(QWidget* AufrufDurchForm, bool KontaktNeuEintragen,
                                      ui::ActionList* AL, TActionQuelle AQ, bool FormimHintergrund)
{
    // Entry point for other windows: reuses the open contacts window or creates one, takes over
    // values waiting in TransferListe, and remembers who wants the key of the new contact.
    TFkontakte* f = FensterRegister::Offen<TFkontakte>();
    if (!f)
        f = TDatenfensterForm::Fensterzeigen<TFkontakte>(FormimHintergrund);
    f->setWindowState(f->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // Turns false only if values were handed over and refused; it then also keeps the caller from
    // being registered below.
    bool Angenommen = true;
    if (f->isVisible() && !TransferListe.isEmpty()
        && IstKontaktFeld(TransferListe.first().Feld)) {
        // A window in the middle of an entry keeps it: the handed-over values would otherwise be
        // saved as, or merged into, a contact the user is still typing.
        if (f->ZeigenVerweigert()) {
            // The refused values are dropped, as they would otherwise wait in the shared list and
            // turn up in a later, unrelated call.
            TransferListe.clear();
            Angenommen = false;
        } else {
            f->TransferBearbeiten();
        }
    }
    if (!FormimHintergrund)
        f->Zeigen(false);
    // A refused caller is not registered: it would otherwise be sent the key of the contact the
    // user is typing for another purpose.
    if (KontaktNeuEintragen && Angenommen) {
        f->KontaktNeu_AusForm = AufrufDurchForm;
        f->KontaktNeu_IDInSendeFormEintragen = true;
        f->KontaktNeu_SendeFormAL = AL;
        f->KontaktNeu_InSendeFormAQ = AQ;
    } else {
        // An ordinary opening forgets the previous caller, so that a contact created later is not
        // sent to a window that asked long ago.
        f->KontaktNeu_AusForm = nullptr;
        f->KontaktNeu_IDInSendeFormEintragen = false;
        f->KontaktNeu_SendeFormAL = nullptr;
        f->KontaktNeu_InSendeFormAQ = AQ_ohneZiel;
    }
    return f;
}

void TFkontakte::TransferBearbeiten()
{
    // Splits the handed-over values two ways: without a contact ID they become a new contact, with
    // one that contact is fetched and the values are offered for it in the change dialog.
    qint64 id = 0;
    if (!TransferKontaktID(TransferListe, id)) {
        // The shared new action takes the handed-over values into the new contact.
        A_NeuExecute(Kontakte());
        return;
    }
    // Copied and cleared before the queries and the simulated click, so that nothing running in
    // between finds the values still waiting; from here on only the copy is used.
    const QList<TTransferRec> Werte = TransferListe;
    TransferListe.clear();
    // The key is a whole number by now; the list keeps a statement without parameters, which
    // its rows are read anew by.
    data::Dataset* q = Kontakte().FDQ;
    KontaktMitIdAbfrage(q, id);
    // Closing is what drops the employer and blacklist caches, so the contact is shown with
    // freshly read values.
    q->close();
    q->open();
    // The row is clicked only if the ID was found; with no record there is no row to show.
    if (q->recordCount() == 1) {
        // Enabled first, because a disabled widget does not accept the focus.
        ui.DBG_Kontakte->setEnabled(true);
        ui.DBG_Kontakte->setFocus();
        DBG_CellClick(Kontakte(), 0);
    }
    TFAenderung::Fensterzeigen()->WerteEintragen(this, Kern().FormRecArr, Werte);
}

void TFkontakte::Kontaktanzeigen(const QString& IDtext)
{
    // Takes the ID as text, as it stands in an entry field. Empty text, text such as "12a" and
    // negative numbers end the call without a message and without opening a window.
    const QString t = TextTrimmen(IDtext);
    bool ok = false;
    const qlonglong id = t.toLongLong(&ok);
    if (t.isEmpty() || !ok || id < 0)
        return;
    // An open window is used directly and not through Fensterzeigen, which would reset the
    // remembered caller waiting for a new contact.
    TFkontakte* f = FensterRegister::Offen<TFkontakte>();
    if (!f)
        f = Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false);
    f->KontaktMitIdZeigen(id);
}

void TFkontakte::KontaktMitIdZeigen(qint64 ID)
{
    // The window keeps an entry in progress; the requested contact is then not shown.
    if (ZeigenVerweigert())
        return;
    data::Dataset* q = Kontakte().FDQ;
    KontaktMitIdAbfrage(q, ID);
    q->close();
    q->open();
    // Focus is given only where the grid can take it, as the window may be in the background or
    // the grid locked.
    if (ui.DBG_Kontakte->isVisible() && ui.DBG_Kontakte->isEnabled())
        ui.DBG_Kontakte->setFocus();
    // As a click on the first column: the row is shown even where the row before stood.
    DBG_CellClick(Kontakte(), 0);
}

// ---------------------------------------------------------------------------------------------
// Record actions

void TFkontakte::A_NeuExecute(TDatenfensterTabelle& T)
{
    // Contact and dialogue line need work around the save and have their own methods; the other
    // tables use the base action as it is.
    if (&T == &Kontakte())
        KontaktNeu(T);
    else if (&T == &Dialog())
        DialogNeu(T);
    else
        TDatenfensterForm::A_NeuExecute(T);
}

bool TFkontakte::VornameRegelAnwenden()
{
    // Works on copies and writes the fields back only if the rule moved something, so an
    // unaffected entry sees no text change. The result tells the caller whether anything was
    // moved.
    QString vorname = ui.EVorname->text();
    QString name = ui.Ename->text();
    if (!VornameAlsNameUebernehmen(vorname, name))
        return false;
    ui.Ename->setText(name);
    ui.EVorname->setText(vorname);
    return true;
}

void TFkontakte::KontaktNeu(TDatenfensterTabelle& T)
{
    // The same action starts and saves an entry. On the first click T.AQ is not yet AQ_Neu, so
    // nothing is being saved; on the second it is. The value has to be taken before the base call,
    // which changes it.
    const bool Speichert = T.AQ == AQ_Neu;
    // Applied before the base saves, so that the corrected name is what gets stored.
    if (Speichert)
        VornameRegelAnwenden();
    TDatenfensterForm::A_NeuExecute(T);
    // Having left AQ_Neu means that the save went through. If T.AQ is still AQ_Neu the save was
    // refused, the entry remains open and no key is returned yet.
    if (Speichert && T.AQ != AQ_Neu)
        KontaktNeuZurueckgeben();
}

void TFkontakte::KontaktNeuZurueckgeben()
{
    // Hands the key of the new contact back to the window that asked for it. Both conditions are
    // needed: the flag alone is reset when the user cancels, while the window pointer remains.
    if (!KontaktNeu_AusForm || !KontaktNeu_IDInSendeFormEintragen)
        return;
    // The key of the contact just saved, as its binding holds it; never the list's current row,
    // which may be another contact.
    QVariant id;
    ControlRecWert(Kern().FormRecArr, feld::KT_ID, false, id);
    QWidget* Ziel = KontaktNeu_AusForm;
    // Reset before the hand-over, so a key is returned once per request; a second contact created
    // in the same sitting stays here.
    KontaktNeu_IDInSendeFormEintragen = false;
    if (VariantLeer(id))
        return;
    // An idle asking window first starts its change, so that the key is taken as its input.
    LogZeileSchreiben(u"KontaktNeu_InSendeFormAQ: "_s + ActionQuelleAlsText(KontaktNeu_InSendeFormAQ), false, 1);
    // Skipped if the asking window already holds a new or changed record, because that entry is
    // the one to receive the key.
    if (KontaktNeu_SendeFormAL && !ListeBearbeitet(KontaktNeu_SendeFormAL))
        ActionAusfuehren(KontaktNeu_SendeFormAL, AQ_Aendern);
    // The receiving field is found by its name: a window that wants the key needs a ButtonedEdit
    // called E_KontaktID. Without one the window is merely brought to the front.
    if (auto* e = qobject_cast<ui::ButtonedEdit*>(WinControlNachName(u"E_KontaktID"_s, Ziel))) {
        try {
            e->setText(id.toString());
            e->setFocus();
        } catch (const std::exception& ex) {
            // Setting the text runs handlers of the other window. An exception from them is logged
            // and goes no further, so the window is still activated below.
            LogZeileSchreiben(u"KontaktNeu E_KontaktID: "_s + QString::fromUtf8(ex.what()), true, 1);
        }
    }
    Ziel->activateWindow();
    Ziel->raise();
}

void TFkontakte::A_AendernExecute(TDatenfensterTabelle& T)
{
    // Only the saving of a contact is special. Other tables, and the first click that merely opens
    // the change, go straight to the base.
    if (&T != &Kontakte() || T.AQ != AQ_Aendern) {
        TDatenfensterForm::A_AendernExecute(T);
        return;
    }
    // Same rule as for a new contact, and likewise before the save.
    VornameRegelAnwenden();
    // Marked "no contact" in this entry: the mail addresses go on the blacklist together with
    // the save, in its transaction; a refused or failed save leaves none behind.
    QStringList neu;
    const bool noetig = BlacklistEintragNoetig(FeldGeaendert(Kern().FormRecArr, feld::KT_KeineKontaktaufnahme),
                                               ui.CB_KontaktaufnahmeUnerwuenscht->isChecked(),
                                               FeldGeaendert(Kern().FormRecArr, feld::KT_NichtKontaktieren),
                                               ui.CB_NichtKontaktieren->isChecked());
    // Stays empty if there is nothing to put on the blacklist, and the base then saves without a
    // surrounding transaction here. If it is filled, it must outlive the base call.
    std::optional<TSchreibvorgang> tx;
    if (noetig) {
        try {
            // Compared with a fresh read and not with the cached Blacklist_, so that addresses
            // added since the list was opened are not entered twice.
            neu = BlacklistNeueAdressen({ui.Email->text(), ui.E_Job_Mail->text()}, BlacklistAdressenLesen());
            if (!neu.isEmpty()) {
                // Opened before the first insertion, so that the addresses and the contact stand
                // or fall together.
                tx.emplace();
                BlacklistAdressenEintragen(neu);
            }
        } catch (const data::DbError& e) {
            ui::DialogService::error(e.message());
            // The contact is not saved either; T.AQ is still AQ_Aendern, so the user's entry stays
            // open.
            return;
        }
    }
    TDatenfensterForm::A_AendernExecute(T);
    // Committed only if the base has left the change state, which means the contact was saved.
    // Otherwise tx goes out of scope without Abschliessen.
    if (tx && T.AQ != AQ_Aendern) {
        try {
            tx->Abschliessen();
        } catch (const data::DbError& e) {
            ui::DialogService::error(e.message());
        }
        // The list's row shows its blacklist marks anew.
        BlacklistGeladen_ = false;
        // Called at once with the flag reset, so it reads the blacklist again and shows the
        // buttons for the addresses just added.
        NachGridKlick(T);
    }
}

bool TFkontakte::NeuPruefen(const TDatenfensterTabelle& T)
{
    // Tells the base whether a new line may be saved. For a supplier the number is checked only if
    // the short name has passed, so the user sees one message at a time.
    if (&T == &Partner())
        return KurznamePruefen(Partner(), feld::PTN_Kurzname, ui.E_PTN_Kurzname);
    if (&T == &Lieferant())
        return KurznamePruefen(Lieferant(), feld::LFT_Kurzname, ui.E_Lieferant_Kurzname) && LieferantenNrPruefen();
    return true;
}

bool TFkontakte::AendernPruefen(const TDatenfensterTabelle& T)
{
    // The same checks serve a change, because they leave out the contact's own row; an unchanged
    // short name does not collide with itself.
    return NeuPruefen(T);
}

bool TFkontakte::KurznamePruefen(TDatenfensterTabelle& T, const QString& Kurznamefeld, QLineEdit* Edit)
{
    // The key of a supplier or partner is its contact's: that one is its own row.
    QVariant eigene;
    ControlRecWert(Kern().FormRecArr, feld::KT_ID, false, eigene);
    // A contact that has no key yet is passed as 0, so the query gets a number to compare with and
    // not a null.
    if (VariantLeer(eigene))
        eigene = 0;
    // The database answers whether another row uses the name; the rule turns that answer into
    // permission or a message.
    const TRegelAntwort Antwort =
        KurznameEindeutigRegel(Edit->text(), KurznameVergeben(T.Tabelle, eigene, Kurznamefeld, Edit->text()));
    if (Antwort.Erlaubt)
        return true;
    ui::DialogService::information(Antwort.Meldung);
    return false;
}

bool TFkontakte::LieferantenNrPruefen()
{
    // A supplier without a number collides with nobody.
    const QString nr = ui.E_Lieferant_LieferantenNr->text();
    if (TextLeer(nr))
        return true;
    // As with the short name, the own contact is left out of the search, so a supplier keeps its
    // number when it is changed.
    QVariant eigene;
    ControlRecWert(Kern().FormRecArr, feld::KT_ID, false, eigene);
    if (VariantLeer(eigene))
        eigene = 0;
    const TRegelAntwort Antwort = LieferantenNrEindeutigRegel(nr, LieferantenNrInhaber(nr, eigene));
    if (Antwort.Erlaubt)
        return true;
    ui::DialogService::information(Antwort.Meldung);
    return false;
}

std::function<void()> TFkontakte::StandardWerte(const TDatenfensterTabelle& T)
{
    // Returned as a function to be run later and not carried out here. For the other tables the
    // result is an empty std::function, which throws if it is called untested.
    if (&T == &Dialog())
        return [this] { StandardWerte_BeiNeuanlage_Dialog(); };
    return {};
}

void TFkontakte::StandardWerte_BeiNeuanlage_Dialog()
{
    // Forgets what an earlier line had noted, for instance one that was begun and then cancelled,
    // so its mailing action cannot be recorded with this line.
    MailingAktionVorgemerkt_.clear();
    QVariant aktion;
    // Both are needed: the switch that asks for the prefilled text and a stored mailing action to
    // fill in.
    if (EinstellungBool(u"Basis_KT_DialogTextLetztesMailing"_s, false, u"Basis"_s)
        && EinstellungLesen(u"Basis"_s, u"Basis_Kontakte_AktuelleMailingAktion"_s, aktion)) {
        // The contact counts as served in the mailing action once the line is saved.
        MailingAktionVorgemerkt_ = aktion.toString();
        ui.E_Dialog_Kurztext->setText(MailingAktionVorgemerkt_);
        ui.E_Dialog_Kurztext->setFocus();
    }
    ComboBoxVorgabeAusEinstellung(ui.CoB_DialogMittel, u"Basis"_s, u"Basis_KT_DialogKontaktart"_s,
                                  Kern().FormRecArr);
    if (EinstellungBool(u"Basis_KT_DialogDatumHeute"_s, false, u"Basis"_s)) {
        // Runs after the short text took the focus, so with both switches on the cursor ends in
        // the date.
        ui.DTP_Dialog->setFocus();
        ui.DTP_Dialog->setValue(DatenbankHeute());
        DatumsPickerFormatSetzen(ui.DTP_Dialog, true);
    }
}

void TFkontakte::DialogNeu(TDatenfensterTabelle& T)
{
    // Saves a dialogue line and, if the line was prefilled from a mailing action, notes that
    // action in the contact too. As with a new contact, the state is taken before the base call
    // changes it.
    const bool Speichert = T.AQ == AQ_Neu;
    if (!Speichert)
        LogZeileSchreiben(u"A_Neu_DialogExecute"_s, true, 1);
    // The noted action counts only when saving. On the first click it stays empty, so starting a
    // line never writes to the contact.
    const QString aktion = Speichert ? MailingAktionVorgemerkt_ : QString();
    QVariant kontakt;
    ControlRecWert(Kern().FormRecArr, feld::KT_ID, false, kontakt);
    std::optional<TSchreibvorgang> tx;
    if (!aktion.isEmpty() && !VariantLeer(kontakt)) {
        // Contact and line are written under one transaction, so a contact is not marked as served
        // by a line that was never stored.
        tx.emplace();
        // Leaving here discards tx and skips the base call, so the line is not saved and its entry
        // stays open.
        if (!LetzteMailingAktionSetzen(kontakt, aktion))
            return;
    }
    TDatenfensterForm::A_NeuExecute(T);
    // If the base refused the line, this block is skipped and tx ends without a commit, which
    // takes back the mark on the contact. The noted action is then kept for the next attempt.
    if (Speichert && T.AQ != AQ_Neu) {
        MailingAktionVorgemerkt_.clear();
        if (tx) {
            try {
                tx->Abschliessen();
            } catch (const data::DbError& e) {
                ui::DialogService::error(e.message());
                return;
            }
            {
                // Written to the contact already: shown as stored, no change of the record.
                const TWertAnzeige Anzeige;
                // The display guard lives only within these braces; text set after them counts as
                // input again.
                ui.E_LetzteMailingaktion->setText(aktion);
            }
            // The bound record gets the new value as well, with false as the last argument where a
            // real edit passes true; otherwise field and record would differ.
            ControlRecWertSetzen(Kern().FormRecArr, feld::KT_LetzteMailingAktion, aktion, false);
        }
    }
}

void TFkontakte::NachGridKlick(const TDatenfensterTabelle& T)
{
    // Runs after a row has been shown and refreshes what depends on the contact: the captions and
    // the two blacklist buttons. Clicks in the line tables change none of this.
    if (&T != &Kontakte())
        return;
    CobAnredeChange();
    data::Dataset* q = Kontakte().FDQ;
    // With no open dataset or no row, both buttons are hidden and no address is read.
    const bool daten = q && q->isOpen() && !q->isEmpty();
    // Read from the blacklist as it stands now: an address put there by the last save counts.
    if (daten && !BlacklistGeladen_) {
        Blacklist_ = BlacklistAdressenLesen();
        BlacklistGeladen_ = true;
    }
    // Decided from the stored row and not from the entry fields, so an address being typed does
    // not move the button before it is saved.
    ui.B_Blacklist_Email->setVisible(daten && AdresseInBlacklist(DatensatzFeldText(*q, feld::KT_EMail), Blacklist_));
    ui.B_Blacklist_EmailJob->setVisible(daten && AdresseInBlacklist(DatensatzFeldText(*q, feld::KT_Job_EMail), Blacklist_));
}

void TFkontakte::BlacklistZeigen(bool Job)
{
    // Looks up the address of the stored row, the same source that decided whether the button is
    // visible. The guard covers a click while the list is empty or closed.
    data::Dataset* q = Kontakte().FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return;
    TF_Blacklist::MailadresseZeigen(DatensatzFeldText(*q, Job ? feld::KT_Job_EMail : feld::KT_EMail));
}

// ---------------------------------------------------------------------------------------------
// Follow-ups

void TFkontakte::FaelligeKontaktaufnahmen(const QString& MitarbeiterName, int NaechsteXtage)
{
    // Shows the contacts with follow-ups due. The menu passes "alle" for everyone, an empty name
    // with 0 days for those without an employee, an empty name with 7 days for the coming week, or
    // one employee's name with 0 days. An unfinished entry stops the search before the list is
    // replaced.
    if (VorgangNochOffen(this, true))
        return;
    data::Dataset* q = Kontakte().FDQ;
    FaelligeKontaktaufnahmenAbfrage(q, MitarbeiterName, NaechsteXtage);
    q->open();
    ui.DBG_Kontakte->setFocus();
    DBG_CellClick(Kontakte(), 0);
    // The page is changed last, after the click has loaded the first contact and its lines.
    ui.PCkontakte->setCurrentWidget(ui.TS_Kontaktaufnahme);
}

// ---------------------------------------------------------------------------------------------
// Controls

// The captions follow the salutation shown. A salutation the user chose or typed is recorded by
// its binding; one shown for a row is no change.
void TFkontakte::CobAnredeChange()
{
    // Safe to call as often as needed, since it only sets captions. It is called for a changed
    // salutation, for a newly shown row and when the mouse enters the takeover button.
    const TAnredeBeschriftung b = AnredeBeschriftung(ui.CobAnrede->currentText());
    ui.Ldaten_privat->setText(b.DatenPrivat);
    ui.L_Vorname->setText(b.Vorname);
    ui.L_Name->setText(b.Name);
    ui.Ldaten_Job->setText(b.DatenJob);
    ui.L_ArbeitgeberKontakt->setText(b.ArbeitgeberKontakt);
    // Built from the caption set above, so the private data caption has to be set first; the
    // tooltip below depends on it in the same way.
    ui.B_Uebernehmen->setText(UebernehmenBeschriftung(ui.Ldaten_privat->text()));
    ui.B_Uebernehmen->setToolTip(UebernehmenHinweis(ui.Ldaten_privat->text(), ui.Ldaten_RechnungsAdresse->text()));
}

void TFkontakte::Korrigieren(QLineEdit* Edit, const std::function<void(QLineEdit*)>& Regel)
{
    // A field that cannot be edited shows a stored value. Correcting it when it loses the focus
    // would display something that neither the user nor the database holds.
    if (Edit->isReadOnly())
        return;
    Regel(Edit);
}

void TFkontakte::CobBundeslandEinstellen(QLineEdit* Edit)
{
    // Lays the one shared list of states over the field that asked for it. Private and billing
    // address use the same box, so it has to be moved and pointed at its field each time.
    if (Edit->isReadOnly())
        return;
    // Remembered for CobBundeslandCloseUp, which writes the chosen abbreviation back into this
    // field.
    BundeslandEdit = Edit;
    QComboBox* c = ui.CobBundesland;
    // The coordinates of the field are relative to its parent, so the box needs the same parent.
    // In Qt, setParent also hides the widget, which makes the show call below necessary.
    c->setParent(Edit->parentWidget());
    // At least 200 wide so that full names can be read: a field 40 wide gets a box of 200, one 260
    // wide a box of 260.
    c->setGeometry(Edit->x(), Edit->y(), std::max(Edit->width(), 200), c->height());
    QString name;
    KuerzelZuBundesland(Edit->text(), name);
    // findText returns -1 for an unknown or empty abbreviation; std::max turns that into 0, so the
    // first entry is preselected.
    c->setCurrentIndex(std::max(0, c->findText(name, Qt::MatchExactly)));
    // Shown before it gets the focus and opens, because a hidden widget cannot take the focus.
    c->show();
    c->raise();
    c->setFocus();
    c->showPopup();
}

void TFkontakte::CobBundeslandCloseUp()
{
    // Without a field having asked for the list there is nowhere to write the choice.
    if (!BundeslandEdit)
        return;
    QString kuerzel;
    BundeslandZuKuerzel(ui.CobBundesland->currentText(), kuerzel);
    // The field takes the abbreviation, while the list shows full names; the two conversions in
    // this pair of methods are each other's counterpart.
    BundeslandEdit->setText(kuerzel);
    ui.CobBundesland->hide();
}

void TFkontakte::DatumNullen(ui::DateTimePicker* Picker)
{
    // The value goes first: changing it runs the valueChanged handler, which switches the date
    // display on. The call below then switches it off again, and in the reverse order the picker
    // would show a date for an empty value.
    Picker->setValue(0);
    DatumsPickerFormatSetzen(Picker, false);
}

void TFkontakte::B_UebernehmenMouseUp(Qt::MouseButton Taste)
{
    // Pairs private and billing fields. The left mouse button copies private to billing; any other
    // button exchanges the two and may also bring in the employer's phone and mail data.
    static const QPair<const char*, const char*> Paare[] = {
        {"KT_Anrede", "KT_Rg_Anrede"},   {"KT_Vorname", "KT_Rg_Name1"},     {"KT_Name", "KT_Rg_Name2"},
        {"KT_Adresse1", "KT_Rg_Adresse1"}, {"KT_Adresse2", "KT_Rg_Adresse2"}, {"KT_PLZ", "KT_Rg_PLZ"},
        {"KT_Bundesland", "KT_Rg_Bundesland"}, {"KT_Ort", "KT_Rg_Ort"},     {"KT_Land", "KT_Rg_Land"}};
    TDatContRecArray& recs = Kern().FormRecArr;
    TDatenfensterTabelle& T = Kontakte();
    // Starts a change only if no entry is running, so it does nothing once the first pair has
    // started one.
    auto ChangeStarten = [this, &T] {
        if (T.AQ != AQ_Neu && T.AQ != AQ_Aendern)
            ActionAusfuehren(AL(T), AQ_Aendern);
    };
    auto Wert = [&recs](const QString& Feld) {
        QVariant w;
        ControlRecWert(recs, Feld, false, w);
        return w;
    };
    // Writes to the bound record, marked as an edit, and then refreshes the control. Both are
    // needed, since the later tests in this method read the controls and the save reads the
    // record.
    auto Setzen = [this, &recs](const QString& Feld, const QVariant& w) {
        ControlRecWertSetzen(recs, Feld, w, true);
        FeldInControlAnzeigen(this, recs, Feld);
    };
    // Both values are read before either is written; otherwise the second write would return the
    // value just overwritten.
    auto Tauschen = [&](const QString& a, const QString& b) {
        const QVariant wa = Wert(a);
        const QVariant wb = Wert(b);
        Setzen(a, wb);
        Setzen(b, wa);
    };
    const bool Kopieren = Taste == Qt::LeftButton;
    for (const auto& [p, r] : Paare) {
        ChangeStarten();
        if (T.AQ != AQ_Neu && T.AQ != AQ_Aendern)
            return; // the change was refused (rights, a deleted row): nothing is taken over
        const QString privat = QString::fromLatin1(p);
        const QString rechnung = QString::fromLatin1(r);
        if (Kopieren) {
            const QVariant w = Wert(privat);
            // An empty private value is not copied: if the second address line is blank, a billing
            // line already entered stays.
            if (!VariantLeer(w) && !TextLeer(w.toString()))
                Setzen(rechnung, w);
        } else {
            // Unlike the copy, the exchange moves empty values too, so the private side may be
            // blank afterwards.
            Tauschen(privat, rechnung);
        }
    }
    if (Kopieren)
        return;
    // Only for the exchange: phone, mobile and mail are each taken from the employer if the
    // private field is empty. With the landline empty and the mobile filled, only the landline
    // moves. As the private value is empty, the employer's field is left empty in return.
    if (TextLeer(ui.EFestnetz->text()))
        Tauschen(feld::KT_Festnetz, feld::KT_Job_Festnetz);
    if (TextLeer(ui.Emobil->text()))
        Tauschen(feld::KT_Mobil, feld::KT_Job_Mobil);
    if (TextLeer(ui.Email->text()))
        Tauschen(feld::KT_EMail, feld::KT_Job_EMail);
    // Tested after the exchange: if the billing address had no salutation, the private one is
    // blank by now and is set to "Firma".
    if (TextLeer(ui.CobAnrede->currentText()))
        Setzen(feld::KT_Anrede, u"Firma"_s);
}

void TFkontakte::B_ImBrowserAnzeigenClick()
{
    // The helper may correct the text through its parameter and fills the address to open; its
    // result says whether there is anything to open.
    QString text = ui.Eweb->text();
    QUrl url;
    const TWebAdresse art = WebAdresseZumOeffnen(text, url);
    // Written back only if it was corrected, so that merely opening a page does not touch the
    // field.
    if (text != ui.Eweb->text())
        ui.Eweb->setText(text);
    if (art == TWebAdresse::Leer)
        return;
    // A rejected address is explained to the user and never reaches the browser.
    if (art == TWebAdresse::Abgelehnt) {
        ui::DialogService::information(WebAdresseAbgelehntText(text));
        return;
    }
    // If a function is set here it replaces the system browser, so the call can be redirected
    // without opening a page.
    if (BrowserOeffnen)
        BrowserOeffnen(url);
    else
        QDesktopServices::openUrl(url);
}

void TFkontakte::E_Job_KontaktIDRechtsklick()
{
    // Lets the user pick the employer from the contacts and fills the employer fields from the
    // choice. The lookup writes the key into E_Job_KontaktID, and the rest of the method works
    // from that field.
    TxFelderLookupParameter p;
    p.LookupFeld = feld::KT_ID;
    p.Anzeigefelder = {feld::KT_Anrede, feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_PLZ, feld::KT_Ort};
    p.SortFeld1 = feld::KT_Name;
    p.SortFeld2 = feld::KT_Vorname;
    // What already stands in the employer fields narrows the lookup, with the names mapped as in
    // ArbeitgeberFelder: Name 1 searches KT_Vorname and Name 2 searches KT_Name. Blank fields set
    // no filter.
    const QPair<QLineEdit*, const char*> Filter[] = {
        {ui.E_Job_Name1, "KT_Vorname"}, {ui.E_Job_Name2, "KT_Name"}, {ui.E_Job_Ort, "KT_Ort"}};
    for (const auto& [e, f] : Filter)
        if (!TextLeer(e->text()))
            p.Filter.append({QString::fromLatin1(f), e->text(), {}});
    const int r = xFelderLookup(this, ui.E_Job_KontaktID, p);
    // With other results than 1 or 2 nothing is started and nothing is changed.
    if (r != 1 && r != 2)
        return;
    // Puts the contact into an entry before the fields below are written, so the new texts belong
    // to a running change.
    AendernOderNeuStarten(Kontakte().FDQ, AL(Kontakte()), false);
    // Ziele and Quellen are matched by position, so an entry added to one needs its partner in the
    // other and a higher limit in the loop below.
    QLineEdit* Ziele[] = {ui.E_Job_Name1, ui.E_Job_Name2, ui.E_Job_Adresse1, ui.E_Job_Adresse2, ui.E_Job_PLZ, ui.E_Job_Ort};
    const char* Quellen[] = {"KT_Vorname", "KT_Name", "KT_Adresse1", "KT_Adresse2", "KT_PLZ", "KT_Ort"};
    // With the ID blank after the lookup there is no employer any more, so the fields that showed
    // one are emptied.
    if (TextLeer(ui.E_Job_KontaktID->text())) {
        for (QLineEdit* e : Ziele)
            e->clear();
        return;
    }
    QStringList Felder;
    for (const char* f : Quellen)
        Felder << QString::fromLatin1(f);
    // No result means that the contact could not be read; the employer fields then keep their
    // texts.
    const std::optional<QVariantList> Werte = KontaktWerteLesen(ui.E_Job_KontaktID->text(), Felder);
    if (!Werte)
        return;
    for (int i = 0; i < 6; ++i) {
        const QString w = (*Werte)[i].isNull() ? QString() : (*Werte)[i].toString();
        if (!w.isEmpty())
            Ziele[i]->setText(w);
    }
}

} // namespace korv
