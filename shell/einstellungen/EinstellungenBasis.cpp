#include "shell/einstellungen/EinstellungenBasis.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "core/Benutzerrechte.h"
#include "controls/ControlAdapter.h"
#include "controls/Fenster.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Pfade.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/Zahlformat.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/fenster/Hinweise.h"
#include "database/settings/Einstellungen.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "database/settings/PrioFarben.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/Tastatur.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/einstellungen/EinstellungenBasisAufbau.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Thema = u"Globale Einstellungen"_s;
const QString Bereich = u"Basis"_s;

std::vector<TFEin_Basis::TTeilErzeuger>& Erzeuger()
{
    static std::vector<TFEin_Basis::TTeilErzeuger> e;
    return e;
}

// The caption of the shown page of a page control; empty when it shows none.
QString AktiveSeite(const QTabWidget* PC)
{
    return PC && PC->currentIndex() >= 0 ? PC->tabText(PC->currentIndex()) : QString();
}

// Help contexts of the pages: page caption, sub-page caption (empty: any), context.
struct THilfeSeite {
    const char16_t* Seite;
    const char16_t* Unterseite;
    int Kontext;
};
constexpr THilfeSeite HilfeSeiten[] = {
    {u"Datenbank", u"", 101},
    {u"Firma", u"", 102},
    {u"Report-Layout", u"", 103},
    {u"Allgemein", u"", 104},
    {u"Auftragswesen", u"Angebote", 110},
    {u"Auftragswesen", u"Aufträge", 112},
    {u"Auftragswesen", u"Debitoren-Rechnungen", 114},
    {u"Auftragswesen", u"Objekte", 116},
    {u"Stammdaten", u"Artikel", 510},
    {u"Stammdaten", u"Kontakte", 620},
    {u"Stammdaten", u"Mitarbeiter", 640},
    {u"Vermietung", u"Basis", 140},
    {u"Vermietung", u"Details Mietobjekt", 142},
    {u"Vermietung", u"Kooperation", 144},
    {u"Vermietung", u"Mail Auftragsbestätigung", 146},
    {u"Vermietung", u"Mail Angebot", 146},
};
constexpr int HilfeStandard = 100;

// A list box that a save records: one on a page, on a page of a page control on a page, or in a
// group box lying on such a page (not one nested deeper).
bool ListeAufSeite(const QWidget* Liste, const QWidget* Fenster)
{
    int Gruppen = 0;
    for (const QWidget* w = Liste->parentWidget(); w && w != Fenster; w = w->parentWidget())
        if (qobject_cast<const QGroupBox*>(w))
            ++Gruppen;
    return Gruppen <= 1;
}

const QString VorlageImFenster = u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s;

} // namespace

void TFEin_Basis::TeilErzeugerAnmelden(TTeilErzeuger E)
{
    if (E)
        Erzeuger().push_back(std::move(E));
}

void TFEin_Basis::TeilErzeugerLeeren()
{
    Erzeuger().clear();
}

void TFEin_Basis::Fensterzeigen()
{
    if (!Benutzerrechte_OK(Thema, u's', false))
        return;
    TFEin_Basis* f = FensterRegister::OffenOderNeu<TFEin_Basis>([] {
        auto* neu = new TFEin_Basis;
        neu->FormCreate();
        return neu;
    });
    f->Bspeichern->setEnabled(Benutzerrechte_OK(Thema, u'a', true));
    f->NachVorn(f->PC_Ein_Basis);
}

TFEin_Basis::TFEin_Basis()
    : TEinstellungsFenster(Thema, HilfeStandard)
{
    setObjectName(u"FEin_Basis"_s);
    setWindowTitle(Thema);

    auto* Layout = new QVBoxLayout(this);
    // F1 opens the help of the shown page (eventFilter).
    HilfeMenueAnlegen(Layout, false);

    auto* Hinweis = new QLabel(u"Änderungen werden z.T. erst nach Öffnen des betreffenden Fensters oder auch erst "
                               u"nach Neustart des Programms wirksam"_s);
    Hinweis->setObjectName(u"L_HinweisZuAenderungen"_s);
    Layout->addWidget(Hinweis);

    PC_Ein_Basis = new QTabWidget;
    PC_Ein_Basis->setObjectName(u"PC_Ein_Basis"_s);
    Layout->addWidget(PC_Ein_Basis, 1);
    EinstellungsSeitenAufbauen(PC_Ein_Basis);

    auto* Knoepfe = new QHBoxLayout;
    Knoepfe->addStretch(1);
    Babbrechen = new QPushButton(u"Abbrechen"_s);
    Babbrechen->setObjectName(u"Babbrechen"_s);
    Bspeichern = new QPushButton(u"Speichern"_s);
    Bspeichern->setObjectName(u"Bspeichern"_s);
    Knoepfe->addWidget(Babbrechen);
    Knoepfe->addWidget(Bspeichern);
    Layout->addLayout(Knoepfe);
    connect(Babbrechen, &QPushButton::clicked, this, [this] { BabbrechenClick(); });
    connect(Bspeichern, &QPushButton::clicked, this, [this] { BspeichernMouseUp(Bspeichern); });

    // The colour buttons of the value lists float over the list whose entry they colour.
    for (const auto& [Name, Text] : {std::pair{u"B_LB_FarbeSchrift"_s, u"Schrift"_s},
                                     std::pair{u"B_LB_FarbeHiGru"_s, u"Hintergrund"_s}}) {
        auto* b = new QPushButton(Text, this);
        b->setObjectName(Name);
        b->hide();
    }
    // The choice boxes of the priority grid are placed over the cell being edited.
    for (const QString& n : {u"Cob_Prio_Text"_s, u"Cob_Prio_MitOderOhneVorfallAufwand"_s, u"Cob_Prio_Zeiteinheit"_s})
        if (QWidget* w = WinControlNachName(n, this))
            w->hide();
    if (auto* Vorschau = qobject_cast<QPushButton*>(WinControlNachName(u"B_LayoutVorschau"_s, this)))
        connect(Vorschau, &QPushButton::clicked, this, [this, Vorschau] { BspeichernMouseUp(Vorschau); });

    // The window takes the room the screen offers up to the size its pages are laid out for; a
    // smaller screen scrolls the pages, and the user may make the window larger or smaller.
    setMinimumSize(640, 420);
    if (const QScreen* Schirm = screen()) {
        const QRect Frei = Schirm->availableGeometry();
        resize(std::min(1180, Frei.width() - 16), std::min(760, Frei.height() - 48));
    } else {
        resize(1094, 636);
    }
    ControlsVerbinden();
    QCoreApplication::instance()->installEventFilter(this);
}

TFEin_Basis::~TFEin_Basis()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void TFEin_Basis::ControlsVerbinden()
{
    using enum TControltyp;
    static const QList<TControltyp> Gewaehlt{cb, clb, cob};
    // Plain bound controls only: the parts wire their own controls.
    for (QWidget* c : findChildren<QWidget*>()) {
        if (c->property("tag").toInt() == 1 || c->objectName().isEmpty())
            continue;
        QString Key;
        Tdatentyp Typ = Tdatentyp::s;
        if (!EinRecKeyZuControl(Bereich, c->objectName(), Key, Typ))
            continue;
        // A typed value counts once the user leaves it, changed or not; a chosen one as it is
        // chosen.
        const TControlAdapter& Adapter = ControlAdapterVon(c);
        const bool Getippt = Adapter.Eingabefeld(c) != nullptr;
        if (!Getippt && !Gewaehlt.contains(Adapter.Typ()))
            continue;
        if (Getippt) {
            Getippte_ << c;
            Aenderungsmeldungen_.Hinzufuegen(Adapter.VerlassenMelden(c, this, [this, c] { Control_Edited_AuchOhneFokus(c); }));
        }
        Aenderungsmeldungen_.Hinzufuegen(Adapter.AenderungMelden(c, this, [this, c, Getippt] { Geaendert(c, Getippt); }));
    }
}

void TFEin_Basis::Geaendert(QWidget* c, bool Getippt)
{
    if (ZeigtGespeichertes_)
        return;
    // The focus inside the control makes the change the user's: a choice counts as it is made,
    // typing once the control is left. Without the focus the program wrote the value: into a
    // typed control (a part reacting to the user, a dialog's result) it counts at once, into a
    // chosen one only when a part wrote it as the user's edit.
    if (!FokusIn(c)) {
        if (Getippt || SchreibtFuerBenutzer_)
            Control_Edited_AuchOhneFokus(c);
    } else if (!Getippt) {
        // Chosen with the mouse in its dropped-down list, the box itself has no focus yet.
        if (c->hasFocus())
            Control_Edited(c);
        else
            Control_Edited_AuchOhneFokus(c);
    }
}

void TFEin_Basis::FormCreate()
{
    FortschrittStarten(10, 1, false);
    const auto Schritt = [] { FortschrittSchritt(1, QString()); };

    // Everything the build puts into the controls is the stored settings shown, no edit.
    const QScopedValueRollback Zeigen(ZeigtGespeichertes_, true);
    FensterMonitorSetzen(this); // 1
    Schritt();
    EinstellungenWurdenBearbeitet = false; // 2
    for (const TTeilErzeuger& e : Erzeuger())
        if (std::unique_ptr<TEinstellungsTeil> t = e()) {
            t->Bearbeitet = [this] { EinstellungenWurdenBearbeitet = true; };
            t->AlsBearbeitung = [this](const std::function<void()>& Schreiben) {
                const QScopedValueRollback Bearbeiten(SchreibtFuerBenutzer_, true);
                Schreiben();
            };
            t->Ungespeichert = [this] { return EinstellungenWurdenBearbeitet; };
            Teile_.push_back(std::move(t));
        }
    Schritt();
    for (const auto& t : Teile_) // 3: the design's own content is still untouched
        t->VorDemLesen(this);
    Schritt();
    if (QWidget* l = WinControlNachName(u"Ldaten_PfadIniDatei"_s, this)) // 4
        ControlAdapterVon(l).TextSetzen(l, ProgrammOrdner() + u"Korvantis.ini"_s);
    Schritt();
    Schritt(); // 5
    Schritt(); // 6
    FormControlsAusEinstellungenSetzen(this); // 7
    Schritt();
    for (const auto& t : Teile_) // 8
        t->NachDemLesen(this);
    // Their items were filled by the parts only now.
    for (const QString& n : {u"Cob_MIA_MABeigenschaftFahrer"_s, u"Cob_MIA_MABeigenschaftGuide"_s,
                             u"Cob_WSA_MABeigenschaftZustaendig"_s}) {
        QString Key;
        Tdatentyp Typ = Tdatentyp::s;
        if (QWidget* c = WinControlNachName(n, this); c && EinRecKeyZuControl(Bereich, n, Key, Typ))
            ControlAusEinstellungSetzen(c, Bereich, false);
    }
    Schritt();
    HinweiseSetzen(); // 9
    if (QWidget* b = WinControlNachName(u"B_AdminPasswortZeigen"_s, this))
        b->setVisible(!EinstellungBool(SchluesselAdminPasswortGezeigt, false, Bereich));
    if (QWidget* Design = WinControlNachName(u"Cob_ProgrammDesign"_s, this)) {
        // The style in use names itself in its own case.
        const TControlAdapter& Adapter = ControlAdapterVon(Design);
        const QSignalBlocker still(Design);
        const QStringList Stile = QStyleFactory::keys();
        Adapter.EintraegeSetzen(Design, Stile);
        QString Aktuell; // none chosen when the style in use is none of them
        for (const QString& Stil : Stile)
            if (Stil.compare(QApplication::style()->name(), Qt::CaseInsensitive) == 0)
                Aktuell = Stil;
        Adapter.TextSetzen(Design, Aktuell);
    }
    Schritt();
    if (auto* Dok = findChild<QTabWidget*>(u"PC_Dokumente"_s)) // 10
        Dok->setCurrentIndex(0);
    if (auto* g = findChild<QGroupBox*>(u"GB_WSA_Stundensatz"_s))
        g->setTitle(g->title() + u' ' + Programm().Formate.ProzessFormat.Waehrung);
    for (const char* n : {"4", "5"}) {
        QWidget* e = WinControlNachName(u"E_Kontakte_Merkmal"_s + QLatin1String(n), this);
        QWidget* l = WinControlNachName(u"L_KT_MailingOhneMerkmal"_s + QLatin1String(n) + u"_Bezeichnung"_s, this);
        if (e && l)
            ControlAdapterVon(l).TextSetzen(l, ControlAdapterVon(e).Text(e));
    }
    GezeigteWerteMerken();
    Schritt();
    FortschrittBeenden(); // 11: the parts filled their lists with the values read
}

QString TFEin_Basis::GetippterWert(QWidget* c)
{
    QVariant Wert;
    ControlWertLesen(c, Wert, false);
    return Wert.toString();
}

void TFEin_Basis::GezeigteWerteMerken()
{
    Gezeigt_.clear();
    for (const QPointer<QWidget>& c : std::as_const(Getippte_))
        if (c)
            Gezeigt_.insert(c.data(), GetippterWert(c));
}

void TFEin_Basis::HinweiseSetzen()
{
    QVariant Aus;
    const bool HinweiseAn = !(SQL_Lesen_UserConfig(u"User_HinweistexteAusblenden_Einstellungen"_s, Aus, Tdatentyp::b)
                              && EinstellungWahr(Aus));
    QVariant Sekunden;
    if (SQL_Lesen_UserConfig(u"User_HinweistexteAnzeigeSekunden"_s, Sekunden, Tdatentyp::i) && Sekunden.isValid())
        Programm().Anzeige.HinweisAnzeigeDauer = EinstellungGanzzahl(Sekunden) * 1000;
    if (HinweiseAn) {
        HinweisEinstellungenAnwenden(this, true);
        if (QWidget* Land = WinControlNachName(u"LB_Land"_s, this))
            HinweisSetzen(this, Land, u"Zum Bearbeiten bitte mit rechter Maustaste anklicken"_s, true);
    }
    HinweisFuerNamenspraefix(this, u"B_LayoutImport_"_s,
                             u"Importieren Sie die Layout-Einstellungen aus einem anderen Bereich"_s);
    HinweisFuerNamenspraefix(this, u"E_Layout_Schrift"_s, u"Klicken Sie in dieses Feld zum Einstellen der Schrift"_s);
    HinweisFuerNamenspraefix(this, u"Cob_Layout_Text"_s, MeldungFuellen(VorlageImFenster, {u"Texte"_s, u"Texte"_s}));

    const auto Setzen = [this, HinweiseAn](const QStringList& Namen, const QString& Text, bool Anhaengen = false) {
        for (const QString& n : Namen)
            if (QWidget* c = WinControlNachName(n, this))
                HinweisHinzufuegen(c, Text, HinweiseAn, Anhaengen);
    };
    const QStringList Layouts{u"Verleih"_s, u"DebRech"_s, u"Werkstatt"_s, u"TG"_s};
    QStringList Breiten, Hoehen, Bilder;
    for (const QString& l : Layouts) {
        Breiten << u"E_Layout_%1_Kopf_Logo_Breite"_s.arg(l) << u"E_Layout_%1_Kopf_Text_links_Breite"_s.arg(l);
        Hoehen << u"E_Layout_%1_Kopf_oben_Hoehe"_s.arg(l) << u"E_Layout_%1_Kopf_unten_Hoehe"_s.arg(l)
               << u"E_Layout_%1_Unterzeile_Hoehe"_s.arg(l);
        Bilder << u"Cob_Layout_Bild_%1_Kopf"_s.arg(l);
    }
    Setzen({u"B_LayoutVorschau"_s}, u"Sehen sich an, wie Ihr Report mit diesen Einstellungen tatsächlich aussieht"_s);
    Setzen(Bilder, MeldungFuellen(VorlageImFenster, {u"Bilder"_s, u"Bilder"_s}));
    Setzen({u"L_Layout_Verleih_Kopf_Text_rechts_Breite"_s, u"L_Layout_DebRech_Kopf_Text_rechts_Breite"_s,
            u"L_Layout_Auftrag_Kopf_Text_rechts_Breite"_s, u"L_Layout_TG_Kopf_Text_rechts_Breite"_s},
           u"Feld wird automatisch gefüllt"_s);
    Setzen(Breiten, u"Geben Sie bitte die Breite in mm ein"_s);
    Setzen(Hoehen, u"Geben Sie bitte die Höhe in mm ein"_s);
    Setzen({u"Cob_ProgrammDesign"_s}, u"Legen Sie die Programm-Farben fest. (Darstellungs-Wechsel dauert kurz...)"_s);
    Setzen({u"Cob_FDQaktualisierenSekunden"_s},
           u"Aktualisierung der Monitore an den anderen Arbeitsplätzen\r\n(im Einzelplatz-Betrieb nicht relevant)"_s);
    Setzen({u"GB_Allg_TelNrFormat"_s}, u"Formatierungsvorgaben zur Vereinheitlichung der Telefonnummern."_s);
    Setzen({u"CB_Allg_ZustandGEBUCHTnichtAnbieten"_s},
           u"Ein gebuchter Datensatz kann nicht mehr verändert werden.\r\nWer gar nicht buchen will, wählt diese Option"_s);
    // The binding names this check box without the "Allg_" of the others in its group.
    Setzen({u"CB_AnzahlMaterial1WennLeer"_s},
           u"Ist bei neuen Material-Datensätzen das Feld für die Anzahl leer, wird dort 1 eingetragen"_s);
    Setzen({u"GB_Kontaktdaten_AusClipboard"_s},
           u"Kundendaten für Mietauftrag aus E-Mail-Anfrag o.ä. ermitteln\r\nEinzelheiten in der Hilfe: "
           u"\"Mietauftrag aus Kunden-E-Mail-Anfrage\""_s);
    Setzen({u"Cob_EigeneAngebotsNr"_s, u"Cob_EigeneAuftragsNr"_s, u"Cob_DebRech_EigeneRGNr"_s},
           u"Falls gewünscht: Sie können eine (neben der automatisch erzeugten ID) weitere Nr erzeugen lassen."_s);
    Setzen({u"CB_WSA_Stundensatz_AndererUSTsatzMoeglich"_s},
           u"Nur in Ausnahmefällen gestattet (Werkstätten für Behinderte)"_s);
    Setzen({u"LB_WSA_Zustand"_s},
           u"Falls für diese Zustände Farben festgelegt sind, werden sie nur verwendet, wenn die bei\r\n"
           u"\"Prioritäten/Farben\" von Ihnen festgelegten Bedingungen nicht zutreffen"_s,
           true);
    Setzen({u"Cob_WSA_MABeigenschaftZustaendig"_s, u"Cob_MIA_MABeigenschaftFahrer"_s, u"Cob_MIA_MABeigenschaftGuide"_s,
            u"E_WSA_MABeigenschaftFahrer"_s, u"E_WSA_MABeigenschaftGuide"_s},
           u"Mögliche Eigenschaften können Sie in \"Globale Einstellungen\"/Stammdaten/Mitarbeiter eintragen.\r\n"
           u"Sie können dem Mitarbeiter dann die Eigenschaft im Fenster \"Mitarbeiter\" zuordnen."_s);
    Setzen({u"E_FahrtErzeugung_MinAufenthaltAmZiel"_s},
           u"Aus Mietaufträgen erzeugte Betriebsfahrten:\r\nAnzahl Minuten, die nach Ankunft am Fahrtziel vor "
           u"Wieder-Abfahrt\r\nrechnerisch dort verbracht werden."_s);
    Setzen({u"EplatzProFuhre"_s},
           u"Transportkapazität (ohne Einheit) bei einer Fuhre.\r\n"_s
               + MeldungFuellen(VorlageImFenster, {u"Den Platzbedarf der einzelnen Mietobjekte"_s, u"Mietobjekte"_s})
               + u"\r\nSo kann berechnet werden, wie viele Fuhren für den Auftrag insgesamt notwendig sind."_s);
    Setzen({u"E_Verleih_Routenseite"_s},
           u"Adresse der Karten-Seite, auf der die Entfernungen zwischen Einsatzstellen berechnet werden.\r\n"
           u"Leer: https://www.openstreetmap.org/"_s);
    // The mail bodies are edits here, as their bindings name them.
    if (QWidget* Oben = WinControlNachName(u"E_MailMAuftrBest_KoerperOben"_s, this)) {
        HinweisHinzufuegen(Oben,
                           u"Der Ausdruck @@ steht jeweils für den nächsten hier rechts auswählbaren Wert.\r\n"
                           u"(Z.B. \"Anrede/Name\" oder \"Start Datum\")"_s,
                           HinweiseAn, true);
        Setzen({u"E_MailMAuftrBest_KoerperMitte"_s, u"E_MailMAuftrBest_KoerperUnten"_s,
                u"E_MailMAngebot_KoerperOben"_s, u"E_MailMAngebot_KoerperMitte"_s, u"E_MailMAngebot_KoerperUnten"_s},
               Oben->toolTip());
    }
    Setzen({u"E_MailMAuftrBest_OrdnerImmer"_s, u"E_MailMAuftrBest_OrdnerBereich"_s, u"E_MailMAuftrBest_OrdnerOrt"_s,
            u"E_MailMAngebot_OrdnerImmer"_s, u"E_MailMAngebot_OrdnerBereich"_s, u"E_MailMAngebot_OrdnerOrt"_s},
           u"Klicken Sie zur Auswahl des Ordners in dieses Feld."_s);
    Setzen({u"GB_Betriebsfahrt_AutoErzeugung"_s},
           u"Aus Mietaufträgen können, wenn die Koordinaten der Einsatzstellen bekannt sind,\r\nBetriebsfahrten "
           u"automatisch erzeugt werden."_s);
    Setzen({u"LB_TG_TypenZunaechstNichtZeigen"_s},
           u"Zusätzlich zu @@ sollen auch Datensätze mit diesen Zuständen\r\nzunächst nicht gezeigt werden,\r\n"
           u"sondern erst bei der Suche mit gedrückter Shift-Taste."_s,
           true);
    Setzen({u"Cob_AN_Filterbuttons_Wert"_s, u"Cob_AU_Filterbuttons_Wert"_s, u"Cob_DR_Filterbuttons_Wert"_s,
            u"Cob_TG_Filterbuttons_Wert"_s, u"Cob_AR_Filterbuttons_Wert"_s, u"Cob_KT_Filterbuttons_Wert"_s},
           u"Es werden Datensätze gefunden, in denen der hier eingetragene Wert vorkommt. (Groß-/Kleinschreibung "
           u"egal)\r\nWenn dieser Wert am Ende zwei Rautenzeichen(##) hat, werden alle Datensätze gefunden,\r\n"
           u"bei denen der Wert vor den Rautenzeichen GENAU SO im entsprechenden Feld steht (Groß-/Kleinschreibung "
           u"wird beachtet)."_s);
}

void TFEin_Basis::Control_Edited(QWidget* Sender)
{
    Aenderung_In_EinRec_Eintragen(EinRecArr, this, Sender, false);
    if (Sender && Sender->hasFocus()) {
        LogZeileSchreiben(u"Einstellung eingetragen: "_s + Sender->objectName(), true, 1);
        EinstellungenWurdenBearbeitet = true;
    }
}

void TFEin_Basis::Control_Edited_AuchOhneFokus(QWidget* Sender)
{
    if (!Sender)
        return;
    LogZeileSchreiben(u"Einstellung: "_s + Sender->objectName(), true, 1);
    Aenderung_In_EinRec_Eintragen(EinRecArr, this, Sender, true);
    // A typed control that is only left, or typed back to what it showed, is no edit: cancelling
    // then asks nothing.
    if (const auto Vorher = Gezeigt_.constFind(Sender); Vorher != Gezeigt_.cend() && *Vorher == GetippterWert(Sender))
        return;
    EinstellungenWurdenBearbeitet = true;
}

void TFEin_Basis::ControlZeigen(QWidget* Control)
{
    for (QWidget* w = Control; w && w != this; w = w->parentWidget()) {
        auto* Stapel = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* PC = Stapel ? qobject_cast<QTabWidget*>(Stapel->parentWidget()) : nullptr)
            PC->setCurrentWidget(w);
    }
    Control->setFocus();
}

bool TFEin_Basis::BspeichernMouseUp(QObject* Sender)
{
    if (!Benutzerrechte_OK(Thema, u'a', false))
        return false;
    QPointer<TFEin_Basis> Ich(this);
    // Every list is written with every save, whether or not the user touched it.
    for (QListWidget* lb : findChildren<QListWidget*>())
        if (ControltypVon(lb) == TControltyp::lb && lb->count() > 0 && ListeAufSeite(lb, this))
            Aenderung_In_EinRec_Eintragen(EinRecArr, this, lb, true);
    for (const auto& t : Teile_)
        t->VorDemSpeichern(this, EinRecArr);

    QStringList NichtGespeichert;
    if (!GeaenderteEinstellungenSpeichern(EinRecArr, true, &NichtGespeichert)) {
        ui::DialogService::information(u"Die Einstellungen konnten leider nicht vollständig gespeichert werden."_s);
        return false;
    }
    // The names of the import file as last read, also when the file was cleared: stale names
    // would be offered again at the next opening.
    QVariant Feldnamen;
    if (EinstellungLesen(Bereich, u"Basis_ArtikelImport_AlleFeldnamen"_s, Feldnamen))
        SQL_update_ConfigAll(Bereich, u"Basis_ArtikelImport_AlleFeldnamen"_s, Feldnamen, Tdatentyp::s, false);
    else if (EinRecIndex(Bereich, u"Basis_ArtikelImport_AlleFeldnamen"_s) >= 0)
        SQL_Delete_ConfigAll(Bereich, u"Basis_ArtikelImport_AlleFeldnamen"_s);

    // What was written holds for the whole program from now on, also when something else was
    // refused. What the parts show again of it is no edit.
    // (A part may close the window: the flag is put back only while it is there.)
    ZeigtGespeichertes_ = true;
    {
        const TGlobaleEinstellungenLesung EineLesung;
        GlobaleConfigsLesen();
        PrioFarbenLesen();
    }
    Shell().TimerFuerFDQaktualisierungEinstellen();
    bool TeileGespeichert = true;
    for (const auto& t : Teile_)
        TeileGespeichert = t->NachDemSpeichern(this) && TeileGespeichert;
    if (!Ich)
        return false;
    ZeigtGespeichertes_ = false;
    GezeigteWerteMerken();

    // A refused setting keeps the window open on it: the store has named it and kept the value
    // stored before, the user corrects the value and saves again.
    if (!NichtGespeichert.isEmpty()) {
        const QString Erster = NichtGespeichert.first();
        for (const TEinRec& r : EinRecArr)
            if (!r.Key.isEmpty() && (Erster == r.Key || Erster.startsWith(r.Key + u": "_s))) {
                if (QWidget* c = WinControlNachName(r.Control, this))
                    ControlZeigen(c);
                break;
            }
        return false;
    }
    if (!TeileGespeichert)
        return false;
    EinstellungenWurdenBearbeitet = false;
    if (Sender != WinControlNachName(u"B_LayoutVorschau"_s, this))
        close();
    return true;
}

int TFEin_Basis::HilfeKontext() const
{
    const QString Seite = AktiveSeite(PC_Ein_Basis);
    if (Seite.isEmpty())
        return HilfeStandard;
    QString Unterseite;
    if (QWidget* Blatt = PC_Ein_Basis->currentWidget())
        if (auto* PC = Blatt->findChild<QTabWidget*>())
            Unterseite = AktiveSeite(PC);
    for (const THilfeSeite& h : HilfeSeiten)
        if (Seite == QString::fromUtf16(h.Seite)
            && (h.Unterseite[0] == u'\0' || Unterseite == QString::fromUtf16(h.Unterseite)))
            return h.Kontext;
    return HilfeStandard;
}

bool TFEin_Basis::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Objekt, Event);
    // A key is evaluated once, as it reaches the focused control of this window.
    QWidget* Ziel = focusWidget() ? focusWidget() : this;
    if (Objekt != Ziel || Ziel->window() != this || QApplication::activeModalWidget())
        return QWidget::eventFilter(Objekt, Event);
    auto* Taste = static_cast<QKeyEvent*>(Event);
    if (Taste->key() == Qt::Key_F1) {
        if (HilfeKontextZeigen)
            HilfeKontextZeigen(HilfeKontext());
        return true;
    }
    bool Handled = false;
    TDatContRecArray KeineControls;
    QPointer<TFEin_Basis> Ich(this);
    FormShortCutAuswerten(this, Taste->key(), Taste->modifiers(), Handled, KeineControls, AQ_ohneZiel);
    if (Ich && !Handled && (Taste->key() == Qt::Key_Return || Taste->key() == Qt::Key_Enter)) {
        BspeichernMouseUp(Bspeichern);
        Handled = true;
    }
    return Handled;
}

} // namespace korv
