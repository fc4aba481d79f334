/*
 * Builds the menu entries for commands on the listed orders and holds the window methods behind
 * them. An assignment entry passes its column and an overwrite flag to WertAnAngezeigteZuweisen,
 * which leaves the writing to a database routine working on the listed keys. The clipboard and
 * task commands first refuse while input is unsaved. The check for automatic sending is no menu
 * entry: it compares two times held by the window and starts the sending function when due.
 */
#include "rental/MietheadSammelbefehle.h"

#include "controls/business/ZuweisungControls.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "database/business/Koopaustausch.h"
#include "database/queries/KoopAbfragen.h"
#include "database/queries/MietpreisAbfragen.h"
#include "rental/MietheadFenster.h"
#include "rental/Zeilenwerte.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/Listenkopie.h"

using namespace Qt::StringLiterals;

namespace korv {

QList<TMenueEintrag> MietheadSammelMenue(TFmiethead* F)
{
    // One row yields two entries in a submenu of their own. Plain literal pointers keep the table
    // constexpr; the QStrings are made in the loop.
    struct TGruppe {
        const char16_t* Text;
        // Column of the order head that the assignment writes.
        const char16_t* Feld;
        // Name of the entry that fills only empty fields.
        const char16_t* NurLeere;
        // Name of the entry that also overwrites filled fields.
        const char16_t* Alle;
        // Key of the submenu, not of a single entry; it is handed over with the first entry only.
        const char16_t* Taste;
    };
    // The trailer's second item keeps its old name without a number: user settings name it so.
    static constexpr TGruppe Gruppen[] = {
        {u"Zustand", u"MIH_Zustand", u"MI_ZustandZuweisen1", u"MI_ZustandZuweisen2", u"Ctrl+Alt+Z"},
        {u"Fahrer", u"MIH_Fahrer", u"MI_FahrerZuweisen1", u"MI_FahrerZuweisen2", u"Ctrl+Alt+F"},
        {u"Fahrzeug", u"MIH_Fahrzeug_Zug", u"MI_FahrzeugZuweisen1", u"MI_FahrzeugZuweisen2", u"Ctrl+Alt+A"},
        {u"Trailer", u"MIH_Fahrzeug_Trailer", u"MI_TrailerZuweisen1", u"MI_TrailerZuweisen", u"Ctrl+Alt+T"},
    };
    QList<TMenueEintrag> E;
    for (const TGruppe& g : Gruppen) {
        const QString Text = QString::fromUtf16(g.Text);
        const QString Menue = u"Bearbeiten|Auswahl: Eigenschaft ändern "_s + Text;
        // The entries capture this string by value, because the loop variable is gone by the time
        // one of them is chosen.
        const QString Feld = QString::fromUtf16(g.Feld);
        // The row "Fahrer" gives "MI_ZuweisenFahrer"; both entries carry the same name and so
        // share one submenu.
        const QString Untermenue = u"MI_Zuweisen"_s + Text;
        E << TMenueEintrag{.Menue = Menue,
                           .Name = QString::fromUtf16(g.NurLeere),
                           .Text = u"Wie bei aktuellem DS (falls bisher leer)"_s,
                           .Ausfuehren = [F, Feld] { F->WertAnAngezeigteZuweisen(Feld, false); },
                           .Untermenue = Untermenue,
                           .UntermenueKuerzel = QString::fromUtf16(g.Taste)}
          << TMenueEintrag{.Menue = Menue,
                           .Name = QString::fromUtf16(g.Alle),
                           .Text = u"Wie bei aktuellem DS (auch wenn bisher nicht leer)"_s,
                           .Ausfuehren = [F, Feld] { F->WertAnAngezeigteZuweisen(Feld, true); },
                           .Untermenue = Untermenue};
    }
    // The order grid is read from the window here, while the menu is built, so it must exist by
    // then; the entries below use F only when they are chosen.
    E << ListeKopierenEintrag(u"AngezeigteDateninZwischenablagekopieren1"_s,
                              u"Angezeigte Mietaufträge in Zwischenablage kopieren"_s, F->ui.DBG_Miethead)
      << TMenueEintrag{.Menue = u"Datei"_s,
                       .Name = u"MietobjektedesaktuellenAuftragszeigteinZwischenablagekopieren1"_s,
                       .Text = u"Mietobjekte des aktuellen Auftrags in Zwischenablage kopieren"_s,
                       .Ausfuehren = [F] { F->ObjekteInZwischenablage(); }}
      << TMenueEintrag{.Menue = u"Suchen"_s,
                       .Name = u"Zuerledigen1"_s,
                       .Text = u"Zu erledigende Aufgaben"_s,
                       .Ausfuehren = [F] { F->AufgabenZeigen(); }};
    return E;
}

void TFmiethead::WertAnAngezeigteZuweisen(const QString& Feld, bool AuchGefuellte)
{
    data::Dataset* q = Kopfzeilen().FDQ;
    // The rows are written in the database, each checked there at its write: an order booked on
    // another workstation after the list was read keeps its values.
    WertAnAlleDatensaetzeZuweisen(this, q, AuchGefuellte, Feld, [q, Feld, AuchGefuellte](const QVariant& Wert) {
        // The keys are collected when the write runs, from the rows the list then holds. They are
        // narrowed to int for the database routine, so they must fit that range.
        QList<int> IDs;
        for (const qint64 ID : SchluesselDerZeilen(q, feld::MIH_ID))
            IDs << int(ID);
        return MietauftraegeZuweisenInDatenbank(IDs, Feld, Wert, AuchGefuellte).Zaehler;
    });
}

void TFmiethead::ObjekteInZwischenablage()
{
    if (ErstSpeichern())
        return;
    ui.DBG_MietLine->DatenInClipboard();
}

void TFmiethead::AufgabenZeigen()
{
    if (ErstSpeichern())
        return;
    const QString SQL = MietauftraegeMitAufgabeSetzen(*Kopfzeilen().FDQ);
    // Logged before the list is shown, so the statement is on record even if running it fails.
    LogZeileSchreiben(u"FDQ_MietHead.SQL.Text: "_s + SQL, true, 1);
    ListeZeigen(SQL, true);
}

void TFmiethead::Pruefung_MuessenPartnerDatenZumServer()
{
    // Before the first sending run of this program every saved change is late enough.
    const double LetztesSenden =
        ZeitpunktLetztesKoopSenden.isValid() ? DatumZeitZuZeitwert(ZeitpunktLetztesKoopSenden) : 0.0;
    // Without a noted change the present moment counts as the change. If nothing was sent either,
    // now is compared with 0.0.
    const double LetzteAenderung =
        DatumZeitZuZeitwert(ZeitpunktLetzteAenderung.isValid() ? ZeitpunktLetzteAenderung : QDateTime::currentDateTime());
    // Both arguments are double, so swapping them would compile unnoticed: the change comes first,
    // the sending second.
    if (!MussAutomatischGesendetWerden(LetzteAenderung, LetztesSenden))
        return;
    LogZeileSchreiben(u"Pruefung_MuessenPartnerDatenZumServer: senden"_s, true, 1);
    // The function is found by these two texts, so they must stay equal to the names it is
    // registered under.
    ProgFunc_Ausfuehren(u"vermietung"_s, u"Miet-Termine senden"_s, nullptr, false, false);
}

} // namespace korv
