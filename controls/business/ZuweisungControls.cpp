// Assigning one value to a column of every row a window lists, as the user starts it from the
// window: the questions, the rights, the list locked during the run and the summary.
#include "controls/business/ZuweisungControls.h"

#include "controls/GridListen.h"
#include "controls/ShellZuordnung.h"
#include "core/Benutzerrechte.h"
#include "core/EinstellungsZugriff.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/datenfenster/GridZustand.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"

#include <QPointer>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Restores the grid and the progress display however the run ends. The rows the run passes are
// no clicks of the user: the grid ignores row clicks until the run ends, and then ignores them
// exactly as before (a new record still being entered keeps its own block). The run lets the
// window's messages through after each row: the grid takes no mouse meanwhile, since a click
// would move the query's row under the walk.
struct LaufSperre {
    QPointer<QTableView> Grid;
    bool KlicksVorherGesperrt = false;
    bool VorherBedienbar = true;
    explicit LaufSperre(QTableView* g, int Anzahl) : Grid(g)
    {
        FortschrittStarten(Anzahl, 1, false);
        if (Grid) {
            if (TGridZustand* z = GridZustandVon(Grid)) {
                KlicksVorherGesperrt = z->CellclickVerhindern;
                z->CellclickVerhindern = true;
            }
            VorherBedienbar = Grid->isEnabled();
            Grid->setEnabled(false);
            Grid->setUpdatesEnabled(false);
        }
    }
    ~LaufSperre()
    {
        // The window may have been closed while the run processed its messages.
        if (Grid) {
            Grid->setUpdatesEnabled(true);
            Grid->setEnabled(VorherBedienbar);
            if (TGridZustand* z = GridZustandVon(Grid))
                z->CellclickVerhindern = KlicksVorherGesperrt;
        }
        FortschrittBeenden();
    }
    LaufSperre(const LaufSperre&) = delete;
    LaufSperre& operator=(const LaufSperre&) = delete;
};

} // namespace

void WertAnAlleDatensaetzeZuweisen(QWidget* Fenster, data::Dataset* Abfrage, bool AuchGefuellte,
                                   const QString& FeldName, const TZuweisungsSchreiber& Schreiben)
{
    if (!Abfrage)
        return;
    if (Fenster && VorgangNochOffen(Fenster, false)) {
        ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
        return;
    }
    const QString Tabelle = TabelleZuFeld(FeldName);
    const TZuweisungsRegel Regel = ZuweisungsRegel(Tabelle, FeldName);
    const QString KeineRechte = u"Sie haben keine ausreichenden Rechte für diese Funktion. Bitte wenden Sie sich "
                                "an Ihren Administrator um die erforderlichen Rechte zu erhalten."_s;
    if (!Benutzerrechte_OK(Regel.Thema, u'a', false)) {
        ui::DialogService::information(KeineRechte);
        return;
    }
    if (Abfrage->recordCount() < 2) {
        ui::DialogService::information(u"Es werden keine weiteren Datensätze angezeigt."_s);
        return;
    }
    const QVariant Wert = Abfrage->fieldByName(FeldName)->value();
    int AktuelleID = -1;
    if (!Regel.IDFeld.isEmpty())
        AktuelleID = VarAlsInteger(Abfrage->fieldByName(Regel.IDFeld)->value());
    const bool IstZustandFeld = !Regel.ZustandFeld.isEmpty() && TextGleich(FeldName, Regel.ZustandFeld);

    const QString Frage = MeldungMitWerten(
        u"Möchten Sie die Zuweisung des Wertes \"@@\" an alle angezeigten Datensätze in der Spalte \"@@\"\r\n@@\r\njetzt durchführen?"_s,
        VariantText(Wert), AnzeigeNameZuFeld(FeldName),
        AuchGefuellte ? u"(auch, wenn dort bereits Werte eingetragen sind.)"_s
                      : u"(nur wenn dort bisher kein Wert eingetragen ist.)"_s);
    if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Confirmation, {},
                               ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    if (VariantLeer(Wert)) {
        ui::DialogService::information(MeldungMitWerten(
            u"Beim aktuellen Datensatz ID: @@ ist die Angabe für das gewünschte Feld leer."_s,
            QString::number(AktuelleID)));
        return;
    }
    // Booking closes a record for good; it takes the right to book, not only the right to change.
    if (IstZustandFeld && VariantGleich(Wert, u"GEBUCHT"_s) && !Benutzerrechte_OK(Regel.Thema, u'b', false)) {
        ui::DialogService::information(KeineRechte);
        return;
    }
    if (const TRegelAntwort Antwort = ZuweisungswertPruefen(FeldName, Wert); !Antwort.Erlaubt) {
        ui::DialogService::information(Antwort.Meldung);
        return;
    }

    TZuweisungsZaehler Z;
    QTableView* Grid = Fenster ? DBGzuFDQ(Fenster, Abfrage) : nullptr;
    {
        LaufSperre Sperre(Grid, Abfrage->recordCount());
        if (Schreiben)
            Z = Schreiben(Wert);
        else
            Z = WertZuweisen(*Abfrage, FeldName, Wert, AuchGefuellte, [] {
                FortschrittSchritt(1, {});
                NachrichtenVerarbeiten();
            });
    }
    Abfrage->close();
    Abfrage->open();
    if (Grid) {
        Grid->setFocus();
        GridZellKlick(Grid);
    }

    const QString Text = ZuweisungsZusammenfassung(Z);
    // The user may switch the summary off; a summary that reports refused rows is always shown.
    const auto OhneMeldung = EinstellungsZugriff::Instanz().Lesen(BereichBenutzer, SchluesselAuswahlOhneMeldung);
    const bool Stumm = OhneMeldung && WertIstWahr(QVariant(*OhneMeldung));
    if (!Stumm || Z.NichtAlle())
        ui::DialogService::information(Text);
}

} // namespace korv
