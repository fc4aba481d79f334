#include "documents/AltimportBefehle.h"

#include "controls/ShellZuordnung.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/Zahlen.h"
#include "database/business/AuftraegeAltImportSchreiben.h"
#include "database/business/UStPreise.h"
#include "database/settings/EinstellLib.h"
#include "platform/dialog/DialogService.h"
#include "shell/EntwicklerInfo.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QDir>
#include <QFile>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString BasisAltimportBefehle = u"Basis"_s;

// What differs between the two imports.
struct TAltImportLauf {
    QString Kurz;   // the word of the summary: "Aufträge", "Vorfälle"
    QString Titel;  // of the file dialog and the list of problems
    QString Filter;
    QString Frage;
    std::function<TAltImportErgebnis(QIODevice&, const TAltImportRueckmeldung&)> Importieren;
};

// The progress bar stays up only while the file is read, whatever ends the run.
struct TFortschritt {
    TFortschritt()
    {
        FortschrittStarten(1000, 1, true);
        FortschrittAbbrechen = false;
    }
    ~TFortschritt() { FortschrittBeenden(); }
    TFortschritt(const TFortschritt&) = delete;
    TFortschritt& operator=(const TFortschritt&) = delete;
};

// The window's unsaved input, or no standard VAT rate, refuse the import with their message.
bool Verweigert(TDatenfensterForm& Fenster, const QString& Was)
{
    if (VorgangNochOffen(&Fenster, true))
        return true;
    const QString Meldung = AltImportOhneStandardUSt(Was);
    if (Meldung.isEmpty())
        return false;
    ui::DialogService::information(Meldung);
    return true;
}

// The file chosen, asked about and imported, the summary told and the problems listed; false
// when the user stopped before anything was read, or closed the window meanwhile (the progress
// lets the other windows work).
bool Importieren(TDatenfensterForm& Fenster, const TAltImportLauf& L)
{
    const QPointer<TDatenfensterForm> Offen(&Fenster);
    const QString Pfad = ui::DialogService::chooseOpenFile(L.Titel, QDir::homePath(), L.Filter);
    if (Pfad.isEmpty())
        return false;
    if (ui::DialogService::ask(L.Frage, ui::DialogButton::Yes | ui::DialogButton::Cancel) != ui::DialogButton::Yes)
        return false;
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::ReadOnly)) {
        ui::DialogService::error(u"Die Datei "_s + Pfad + u" kann nicht gelesen werden: "_s + Datei.errorString());
        return false;
    }
    TAltImportErgebnis e;
    try {
        const TFortschritt Fortschritt;
        e = L.Importieren(Datei, {.Fortschritt =
                                      [](int, const QString& Text) {
                                          if (!Text.isEmpty())
                                              StatusbarTextSetzen(Text, 3);
                                          // Lets the cancel button be pressed.
                                          FortschrittSchritt(1, QString());
                                      },
                                  .Abbrechen = [] { return FortschrittAbbrechen; }});
    } catch (const std::exception& f) {
        // The records written before stay; the run cannot go on.
        e.Abbruch = QString::fromUtf8(f.what());
    }
    Datei.close();
    ui::DialogService::information(e.Zusammenfassung(L.Kurz));
    const QString Bericht = e.Bericht();
    if (!Bericht.isEmpty())
        TF_info::Fensterzeigen(Bericht, L.Titel, 0, 0, nullptr);
    return !Offen.isNull();
}

// The list read anew with every row: a search entry the window was in (an empty list starts in
// one) is left first, then the shared search runs without criteria (the first press enters
// them, the second runs them).
void AlleZeilenZeigen(TDatenfensterForm& Fenster)
{
    TDatenfensterTabelle& Kopf = Fenster.Kopf();
    if (Kopf.AQ == AQ_Suchen)
        Fenster.A_AbbrechenExecute(Kopf);
    Fenster.A_SuchenExecute(Kopf);
    Fenster.A_SuchenExecute(Kopf);
}

QString EinstellungAltimportBefehle(const QString& Key)
{
    QVariant Wert;
    return EinstellungLesen(BasisAltimportBefehle, Key, Wert) ? Wert.toString() : QString();
}

} // namespace

void AuftraegeAltImportBefehl(TDatenfensterForm& Fenster)
{
    if (Verweigert(Fenster, u"Aufträge"_s))
        return;
    const TStundensatzEinstellungen E{EinstellungAltimportBefehle(u"Basis_WSA_StundensatzUSTBezeichnung"_s),
                                      EinstellungAltimportBefehle(u"Basis_WSA_StundensatzBetrag"_s),
                                      EinstellungBool(u"Basis_WSA_StundensatzIstNetto"_s, false, BasisAltimportBefehle)};
    switch (StundensatzFehlt(E)) {
    case TStundensatzFehlt::USt:
        FehlendeEinstellungAbfragen(u"CoB_WSA_StundensatzUSTbezeichnung"_s, u"Umsatzsteuersatz für Ihren Arbeitstunden-Satz"_s,
                                    Fenster.windowTitle(), true, true, true);
        return;
    case TStundensatzFehlt::Betrag:
        FehlendeEinstellungAbfragen(u"E_WSA_Stundensatz"_s, u"Stundensatz für eine Arbeitsstunde"_s, Fenster.windowTitle(),
                                    true, true, true);
        return;
    case TStundensatzFehlt::Nichts: break;
    }
    TAuftragAltVorgaben Vorgaben;
    try {
        Vorgaben = AuftragAltVorgabenLesen(E);
    } catch (const UStFehler& f) {
        ui::DialogService::information(f.meldung());
        return;
    } catch (const std::exception& f) {
        ui::DialogService::error(QString::fromUtf8(f.what()));
        return;
    }
    ui::DialogService::information(
        MeldungMitWerten(u"Für ALLE importierten Aufträge wird ein Brutto-Betrag von  @@  für eine Arbeitsstunde festgelegt."_s,
                         BetragAlsText(Vorgaben.StundensatzBrutto)));
    const bool Gelaufen = Importieren(
        Fenster, {.Kurz = u"Aufträge"_s,
                  .Titel = u"Aufträge importieren"_s,
                  .Filter = u"Korvantis Werkstatt-Dateien bis 4.0 (KQwerkstatt);;"
                            u"Korvantis Auftragsarchiv-Dateien bis 4.0 (Werkstatt*)"_s,
                  .Frage = u"Ihre existierenden Aufträge werden um die importierten Aufträge ergänzt. Möchten Sie fortfahren?"_s,
                  .Importieren = [&Vorgaben](QIODevice& Datei, const TAltImportRueckmeldung& R) {
                      return AuftraegeAltImportieren(Datei, Vorgaben, R);
                  }});
    if (Gelaufen)
        AlleZeilenZeigen(Fenster);
}

void VorfaelleAltImportBefehl(TDatenfensterForm& Fenster)
{
    if (Verweigert(Fenster, u"Tagesgeschäfts-Vorfälle"_s))
        return;
    const bool Gelaufen = Importieren(
        Fenster, {.Kurz = u"Vorfälle"_s,
                  .Titel = u"Vorfälle importieren"_s,
                  .Filter = u"Korvantis Tagesgeschäfts-Dateien bis 4.0 (KQtagesgeschaeft)"_s,
                  .Frage = u"Ihre existierenden Tagesgeschäfts-Datensätze werden um die importierten Vorfälle ergänzt. "
                           u"Möchten Sie fortfahren?"_s,
                  .Importieren = [](QIODevice& Datei, const TAltImportRueckmeldung& R) {
                      return VorfaelleAltImportieren(Datei, R);
                  }});
    if (Gelaufen)
        AlleZeilenZeigen(Fenster);
}

} // namespace korv
