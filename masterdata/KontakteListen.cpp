/*
 * Fills the contacts window's list with ready-made selections and duplicate search results, and
 * corrects countries and street words in the stored contacts. KontaktWerkzeugeVerbinden hangs
 * these commands on menu actions it finds by name. Selections and duplicate searches pass a
 * callback that sets a statement to KontaktlisteSetzen, which opens the window's shared dataset
 * FDQ and shows the hits. Duplicates are found in memory from a separate read of the contacts, and
 * only the resulting IDs go into the list's statement. LandZuweisen works on the rows listed,
 * StrassenwoerterKorrigieren on queries of its own, whatever the list shows.
 */
#include "masterdata/KontakteListen.h"

#include "controls/Fenster.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/HaendlerseitenImport.h"
#include "database/business/KontaktDoubletten.h"
#include "database/business/KontaktListen.h"
#include "database/settings/EinstellLib.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "masterdata/Kontakte.h"
#include "masterdata/KontakteMailing.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString KeineDoubletten = u"Es wurden keine passenden Datensätze gefunden."_s;

// The most contacts one duplicate list shows: the database takes statements of 64 KB at most.
constexpr qsizetype MaxDoublettenIDs = 5000;

// Reads by row index, so the list's current record stays where it is. A field the query does not
// contain gives an invalid QVariant instead of an error; the two helpers below turn that into an
// empty text or 0.
QVariant Wert(const data::Dataset& Q, int Zeile, const QString& Feld)
{
    const data::Field* f = Q.findField(Feld);
    return f ? Q.value(Zeile, f->index()) : QVariant();
}
QString TextKontakteListen(const data::Dataset& Q, int Zeile, const QString& Feld)
{
    const QVariant w = Wert(Q, Zeile, Feld);
    return VariantLeer(w) ? QString() : w.toString();
}
qint64 Zahl(const data::Dataset& Q, int Zeile, const QString& Feld)
{
    const QVariant w = Wert(Q, Zeile, Feld);
    return VariantLeer(w) ? 0 : w.toLongLong();
}

// An action missing from the form is passed over silently, so a misspelt name shows only as a menu
// item that does nothing. F is the context object of the connection: it ends with the window, so
// the window pointer captured in Aktion is not used after that. Each call adds a connection, so
// wiring an item twice would run its command twice.
void Verbinden(TFkontakte& F, const QString& Name, std::function<void()> Aktion)
{
    auto* a = F.findChild<QAction*>(Name);
    if (!a)
        return;
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &F, std::move(Aktion));
}

// Every contact with the fields the search compares, read at once; progress per 100 rows.
QList<TDoublettenZeile> DoublettenZeilenLesen(TDoublettenSuche Suche)
{
    // These lists and the second switch below belong together: a field copied there but not
    // requested here can come back as empty or 0, and the comparison would silently miss it. A new
    // kind of search needs a case in both.
    QStringList Felder;
    switch (Suche) {
    case TDoublettenSuche::Mail:
        Felder = {feld::KT_EMail, feld::KT_Job_EMail, feld::KT_inaktiv, feld::KT_Job_KontaktID};
        break;
    case TDoublettenSuche::Festnetz:
        Felder = {feld::KT_Festnetz, feld::KT_Job_Festnetz};
        break;
    case TDoublettenSuche::PLZAdresse:
        Felder = {feld::KT_PLZ, feld::KT_Adresse1};
        break;
    case TDoublettenSuche::OrtAdresse:
        Felder = {feld::KT_Ort, feld::KT_Adresse1};
        break;
    }
    std::unique_ptr<data::Dataset> q = KontaktFelderAlleLesen(Felder);
    const int n = q->recordCount();
    FortschrittStarten(n, 100, false);
    QList<TDoublettenZeile> Zeilen;
    Zeilen.reserve(n);
    for (int r = 0; r < n; ++r) {
        // Matches the step width of 100 given to FortschrittStarten: 250 rows advance the display
        // after row 100 and after row 200.
        if ((r + 1) % 100 == 0)
            FortschrittSchritt(1, QString());
        TDoublettenZeile z;
        z.ID = Zahl(*q, r, feld::KT_ID);
        switch (Suche) {
        case TDoublettenSuche::Mail: {
            z.EMail = TextKontakteListen(*q, r, feld::KT_EMail);
            z.JobEMail = TextKontakteListen(*q, r, feld::KT_Job_EMail);
            const QVariant i = Wert(*q, r, feld::KT_inaktiv);
            // A contact whose flag was never set counts as active.
            z.inaktiv = !VariantLeer(i) && WertIstWahr(i);
            z.JobKontaktID = Zahl(*q, r, feld::KT_Job_KontaktID);
            break;
        }
        case TDoublettenSuche::Festnetz:
            z.Festnetz = TextKontakteListen(*q, r, feld::KT_Festnetz);
            z.JobFestnetz = TextKontakteListen(*q, r, feld::KT_Job_Festnetz);
            break;
        case TDoublettenSuche::PLZAdresse:
            z.PLZ = TextKontakteListen(*q, r, feld::KT_PLZ);
            z.Adresse1 = TextKontakteListen(*q, r, feld::KT_Adresse1);
            break;
        case TDoublettenSuche::OrtAdresse:
            z.Ort = TextKontakteListen(*q, r, feld::KT_Ort);
            z.Adresse1 = TextKontakteListen(*q, r, feld::KT_Adresse1);
            break;
        }
        Zeilen << z;
    }
    // Not reached when the database reports an error; the catch in DoublettenSuchen closes the
    // progress display in that case.
    FortschrittBeenden();
    return Zeilen;
}

} // namespace

bool KontaktlisteSetzen(TFkontakte& F, const std::function<void(data::Dataset*)>& Abfrage)
{
    // Checked before Abfrage runs, so a refused call leaves the list's statement and rows
    // untouched.
    if (VorgangNochOffen(&F, true))
        return false;
    data::Dataset* q = F.Kontakte().FDQ;
    // Abfrage is inside the try as well, so an error while the statement is being set is reported
    // like one from opening it. Callers only need to stop on false; the user has already been
    // told.
    try {
        Abfrage(q);
        q->open();
    } catch (const data::DbError& e) {
        ui::DialogService::error(e.message());
        return false;
    }
    // The dataset loads its rows in portions, so recordCount is the number fetched so far; the
    // last argument says whether more are waiting.
    TrefferAnzeigen(&F, q->recordCount(), !q->allFetched());
    return true;
}

namespace {

// Shows a selection and then runs the grid's click handler, as if the user had clicked into the
// new list. Loggen wraps Abfrage so that the statement is logged after it is set and before it is
// opened; a statement that fails to open is therefore in the log too.
void ListeMitGridKlick(TFkontakte& F, const std::function<void(data::Dataset*)>& Abfrage, bool Loggen)
{
    const auto Setzen = [&](data::Dataset* q) {
        Abfrage(q);
        if (Loggen)
            LogZeileSchreiben(u"FDQ_Kontakte.SQL.text: "_s + q->sql(), true, 1);
    };
    if (!KontaktlisteSetzen(F, Setzen))
        return;
    F.ui.DBG_Kontakte->setFocus();
    F.DBG_CellClick(F.Kontakte(), 0);
}

} // namespace

void AllePartner(TFkontakte& F) { ListeMitGridKlick(F, AllePartnerAbfrage, true); }
void AlleLieferanten(TFkontakte& F) { ListeMitGridKlick(F, AlleLieferantenAbfrage, true); }

// Lists the employees of the contact currently selected. Without an open list, a row or an ID
// there is nobody to start from, and the list stays as it is.
void AlleBeschaeftigten(TFkontakte& F)
{
    data::Dataset* q = F.Kontakte().FDQ;
    if (!q->isOpen() || q->isEmpty())
        return;
    const data::Field* id = q->findField(feld::KT_ID);
    if (!id || id->isNull())
        return;
    // Taken out as a plain number and captured by value, because the list it comes from is the
    // very dataset whose statement is replaced next; id would then no longer point at the selected
    // contact.
    const qint64 KT_ID = id->asLargeInt();
    ListeMitGridKlick(F, [KT_ID](data::Dataset* Liste) { BeschaeftigteAbfrage(Liste, KT_ID); }, false);
}

// The result of KontaktlisteSetzen can be ignored: nothing follows, and a failure has already been
// shown.
void OhneMerkmal(TFkontakte& F, int Merkmal)
{
    KontaktlisteSetzen(F, [Merkmal](data::Dataset* q) { OhneMerkmalAbfrage(q, Merkmal); });
}

// Works in three stages: ask for the country and a confirmation, copy ID and country of the listed
// rows, then write only those that differ. The copy lets the writing go on without touching the
// list until it is read again.
void LandZuweisen(TFkontakte& F)
{
    if (VorgangNochOffen(&F, true))
        return;
    const std::optional<QString> Antwort =
        ui::DialogService::input(u"Neues Land für alle angezeigten Datensätze"_s, QString(), u"Deutschland"_s);
    // A cancelled dialog and a blank entry both end here, so this command cannot empty the country
    // of the contacts.
    if (!Antwort || TextLeer(*Antwort))
        return;
    const QString Land = TextTrimmen(*Antwort);
    // Anything but an explicit Yes, closing the dialog included, changes nothing.
    if (ui::DialogService::ask(MeldungMitWertenInAnfuehrungszeichen(
                                   u"Möchten Sie allen angezeigten Datensätzen den Wert Land = @@ zuweisen?"_s, Land),
                               ui::DialogButton::Yes | ui::DialogButton::Cancel, ui::DialogKind::Confirmation, {},
                               ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    data::Dataset* q = F.Kontakte().FDQ;
    QList<TLandZeile> Zeilen;
    int Geaendert = 0;
    try {
        if (q->isOpen()) {
            // The user confirmed all listed contacts, but the list may have loaded only its first
            // portion; without this call the rest would be skipped.
            q->fetchAll();
            for (int r = 0; r < q->recordCount(); ++r)
                Zeilen << TLandZeile{Zahl(*q, r, feld::KT_ID), TextKontakteListen(*q, r, feld::KT_Land)};
        }
        if (Zeilen.isEmpty()) {
            ui::DialogService::information(u"Es werden keine Kontakte angezeigt; kein Land wurde zugewiesen."_s);
            return;
        }
        // Only contacts with another country come back. With 12 listed, 5 of them already right,
        // IDs holds 7 and the final message speaks of 7 out of 12.
        const QList<qint64> IDs = LandAendern(Zeilen, Land);
        if (!IDs.isEmpty()) {
            FortschrittStarten(int(IDs.size()), 1, false);
            // All updates share one transaction: an error before Abschliessen leaves the loop and
            // no contact keeps the new country.
            TSchreibvorgang Tx;
            for (qsizetype i = 0; i < IDs.size(); ++i) {
                FortschrittSchritt(1, QString::number(i + 1));
                LandSetzen(IDs.at(i), Land);
            }
            Tx.Abschliessen();
            FortschrittBeenden();
            Geaendert = int(IDs.size());
            // The rows on display were read before the update; opening the same statement again
            // brings in the new country.
            q->close();
            q->open();
        }
    } catch (const data::DbError& e) {
        FortschrittBeenden();
        ui::DialogService::error(u"Das Land wurde keinem Kontakt zugewiesen.\r\n"_s + e.message());
        return;
    }
    if (Geaendert == 0)
        ui::DialogService::information(
            MeldungMitWerten(u"Alle @@ angezeigten Kontakte haben bereits das Land \"@@\"; nichts wurde geändert."_s,
                             QString::number(Zeilen.size()), Land));
    else
        ui::DialogService::information(MeldungMitWerten(u"Das Land \"@@\" wurde @@ von @@ angezeigten Kontakten zugewiesen."_s,
                                                        Land, QString::number(Geaendert),
                                                        QString::number(Zeilen.size())));
}

// Reads the compared fields of the contacts, lets the matching finder pick the IDs in memory and
// shows those contacts sorted so that duplicates stand next to each other. The search covers the
// contacts table, not just the rows listed.
void DoublettenSuchen(TFkontakte& F, TDoublettenSuche Suche)
{
    // KontaktlisteSetzen checks this again, but only after the search; asking here spares the user
    // a long read whose result could not be shown.
    if (VorgangNochOffen(&F, true))
        return;
    if (Suche == TDoublettenSuche::Festnetz)
        StatusbarTextSetzen(u"Festnetz-Doubletten werden gesucht..."_s, 3);
    else if (Suche == TDoublettenSuche::Mail)
        StatusbarTextSetzen(u"Mail-Adressen eintragen..."_s, 3);
    QList<qint64> IDs;
    QString Sort1;
    QString Sort2;
    try {
        const QList<TDoublettenZeile> Zeilen = DoublettenZeilenLesen(Suche);
        // Each search, with the two columns the found contacts are sorted by.
        const struct {
            // One row per TDoublettenSuche value. A value without a row would leave IDs empty and
            // be reported as no duplicates found.
            TDoublettenSuche Art;
            QList<qint64> (*Finden)(const QList<TDoublettenZeile>&);
            const char16_t* Sort1;
            const char16_t* Sort2;
        } Arten[] = {
            {TDoublettenSuche::Mail,
             [](const QList<TDoublettenZeile>& z) {
                 // The mail search has a lambda of its own because it changes the status text
                 // between reading and comparing, and because its finder returns a structure of
                 // which only Angezeigt is listed. It captures nothing, which is what lets it
                 // stand as a plain function pointer beside the other finders.
                 StatusbarTextSetzen(u"Doubletten suchen..."_s, 3);
                 return MailDoubletten(z).Angezeigt;
             },
             u"KT_EMail", u"KT_ID"},
            {TDoublettenSuche::Festnetz, FestnetzDoubletten, u"KT_Festnetz", u"KT_ID"},
            {TDoublettenSuche::PLZAdresse, PLZAdresseDoubletten, u"KT_PLZ", u"KT_Adresse1"},
            {TDoublettenSuche::OrtAdresse, OrtAdresseDoubletten, u"KT_Ort", u"KT_Adresse1"},
        };
        for (const auto& Art : Arten)
            if (Art.Art == Suche) {
                IDs = Art.Finden(Zeilen);
                Sort1 = QString::fromUtf16(Art.Sort1);
                Sort2 = QString::fromUtf16(Art.Sort2);
            }
    } catch (const data::DbError& e) {
        // Also closes the progress display that DoublettenZeilenLesen leaves open when reading
        // breaks off.
        FortschrittBeenden();
        StatusbarTextSetzen(QString(), 3);
        ui::DialogService::error(e.message());
        return;
    }
    // Has to come before the counting and cutting below, so that Gefunden is a number of contacts
    // and repeated IDs take no places in the shortened list.
    IDs = EindeutigeIDs(IDs);
    // Without a hit the previous list stays on display.
    if (IDs.isEmpty()) {
        StatusbarTextSetzen(QString(), 3);
        ui::DialogService::information(KeineDoubletten);
        return;
    }
    // Keeps the full number before the list is cut. With 5200 duplicates Gefunden stays 5200, IDs
    // shrinks to 5000, and the closing message names both numbers.
    const qsizetype Gefunden = IDs.size();
    if (Gefunden > MaxDoublettenIDs)
        IDs = IDs.first(MaxDoublettenIDs);
    const auto Abfrage = [&](data::Dataset* q) {
        KontakteNachIDsAbfrage(q, IDs, Sort1, Sort2);
        LogZeileSchreiben(u"Doublettensuche: "_s + q->sql(), true, 1);
    };
    if (!KontaktlisteSetzen(F, Abfrage))
        return;
    if (Suche == TDoublettenSuche::Mail) {
        if (auto* l = F.findChild<QLabel*>(u"L_Treffer"_s))
            l->setText(QString::number(F.Kontakte().FDQ->recordCount()) + u" Treffer"_s);
    }
    if (Suche == TDoublettenSuche::OrtAdresse)
        F.A_AbbrechenExecute(F.Kontakte());
    StatusbarTextSetzen(Suche == TDoublettenSuche::Festnetz || Suche == TDoublettenSuche::Mail ? u"fertig"_s : QString(), 3);
    if (Gefunden > MaxDoublettenIDs)
        ui::DialogService::information(MeldungMitWerten(
            u"Es wurden @@ Kontakte mit Doubletten gefunden; angezeigt werden die ersten @@."_s,
            QString::number(Gefunden), QString::number(MaxDoublettenIDs)));
}

// Makes one pass for each of the four address fields, with its own query and progress display.
// Values are stored one by one without a common transaction, so what was corrected before a
// cancellation or an error stays. Cancelling ends only the current field's pass, while a database
// error ends the whole run.
void StrassenwoerterKorrigieren()
{
    for (const QString Feld : {feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_Rg_Adresse1, feld::KT_Rg_Adresse2}) {
        try {
            std::unique_ptr<data::Dataset> q = StrassenwortZeilenLesen(Feld);
            // Left before the progress display starts, so there is nothing to close.
            if (q->isEmpty())
                continue;
            // Cancelling ends the pass over this field; the next one starts anew.
            FortschrittStarten(q->recordCount(), 1, true);
            for (int r = 0; r < q->recordCount() && !FortschrittAbbrechen; ++r) {
                FortschrittSchritt(1, QString());
                QString Wert = TextKontakteListen(*q, r, Feld);
                if (Wert.isEmpty())
                    continue;
                LogZeileSchreiben(u"Optimiere: "_s + Wert, true, 1);
                // Wert carries over from the first word to the second, so a line with both
                // spellings ends up with both corrected; it is then stored twice, the second time
                // in its final form.
                for (const QString& Wort : {u"strasse"_s, u"str."_s}) {
                    const QString Vorher = Wert;
                    StrassenwortNormieren(Wert, Wort);
                    // Rows the normalising leaves alone cause no write.
                    if (TextUngleich(Wert, Vorher)) {
                        KontaktFeldSetzen(Zahl(*q, r, feld::KT_ID), Feld, Wert);
                    }
                }
            }
            if (FortschrittAbbrechen)
                ui::DialogService::information(u"Vorgang vom Benutzer abgebrochen"_s);
            FortschrittBeenden();
        } catch (const data::DbError& e) {
            FortschrittBeenden();
            ui::DialogService::error(e.message());
            return;
        }
    }
}

// Meant to run once per window, after its actions exist. The lambdas capture the pointer f by
// value, as they run long after this function has returned.
void KontaktWerkzeugeVerbinden(TFkontakte& F)
{
    TFkontakte* f = &F;
    // The number is part of the action's name and also the limit passed on: MI_Erste30Mailadressen
    // collects up to 30 addresses.
    for (int n : {10, 20, 30, 40, 50})
        Verbinden(F, u"MI_Erste%1Mailadressen"_s.arg(n), [f, n] { ErsteX_MailadressenInKontaktundDialogeintragen(*f, n); });
    if (auto* a = F.findChild<QAction*>(u"MI_Erste20Mailadressen"_s))
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
    Verbinden(F, u"MI_LetzteMailingNichtTeilgenommen"_s, [f] { LetzteMailingAktionNichtTeilgenommen(*f); });
    Verbinden(F, u"MI_AllePartner"_s, [f] { AllePartner(*f); });
    Verbinden(F, u"MI_AlleLieferanten"_s, [f] { AlleLieferanten(*f); });
    Verbinden(F, u"MI_AlleBeschaeftigten"_s, [f] { AlleBeschaeftigten(*f); });
    Verbinden(F, u"Landzuweisen1"_s, [f] { LandZuweisen(*f); });
    Verbinden(F, u"MI_StrInStrasse"_s, [] { StrassenwoerterKorrigieren(); });
    const std::pair<const char*, TDoublettenSuche> Suchen[] = {
        {"MI_Doubletten_Mail", TDoublettenSuche::Mail},
        {"MI_Doubletten_Festnetz", TDoublettenSuche::Festnetz},
        {"MI_Doubletten_PLZAdresse", TDoublettenSuche::PLZAdresse},
        {"MI_Doubletten_OrtAdresse", TDoublettenSuche::OrtAdresse},
    };
    for (const auto& [Name, Suche] : Suchen)
        Verbinden(F, QString::fromLatin1(Name), [f, Suche] { DoublettenSuchen(*f, Suche); });
    // Shown only for a feature that has a title, and named after it.
    for (int n : {4, 5}) {
        auto* a = F.findChild<QAction*>(u"MI_OhneMerkmal"_s + QString::number(n));
        if (!a)
            continue;
        QVariant Titel;
        // A setting that cannot be read is treated like an empty title, which hides the item.
        if (!EinstellungLesen(u"Basis"_s, u"Basis_Kontakte_Merkmal%1_Bezeichnung"_s.arg(n), Titel))
            Titel.clear();
        // Visibility and caption are settled here, when the window is wired; a title changed later
        // shows only after this has run again.
        const bool Sichtbar = !VariantLeer(Titel) && !TextLeer(Titel.toString());
        a->setVisible(Sichtbar);
        if (Sichtbar)
            a->setText(u"Ohne Wert in: "_s + Titel.toString());
        // Connected even while hidden, so visibility alone decides whether the user can reach it.
        Verbinden(F, a->objectName(), [f, n] { OhneMerkmal(*f, n); });
    }
}

} // namespace korv
