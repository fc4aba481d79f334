/*
 * Runs the orphan check from the user's start to the optional deletion.
 * DatenbankIntegritaetPruefen tests the right, sets up the progress display and lets
 * OhneElternSuchen walk the tables; that search fills one list of orphans for the deletion and one
 * of report lines for the display, entry by entry in step. Nothing is deleted until the whole
 * report has been shown and the question answered with Yes. The global flag FortschrittAbbrechen
 * links the display with the search and must be reset before the search begins.
 */
#include "database/connection/Integritaet.h"

#include "core/Benutzerrechte.h"
#include "core/Listen.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Field.h"
#include "platform/dialog/DialogService.h"

#include <QCoreApplication>

namespace korv {

using ui::DialogButton;
using ui::DialogKind;
using ui::DialogService;

namespace {

void LogIntegritaet(const QString& Text, quint16 Level = 1)
{
    LogZeileSchreiben(Text, false, Level);
}

QString WertText(const QVariant& Wert)
{
    // A null value becomes an empty text. The search relies on this: a parent lookup that leaves
    // its result unset reads as "not found".
    return Wert.toString();
}

// The distinct values of a key field, read on the given query.
QList<QVariant> WerteDesFelds(data::Dataset& Abfrage, const QString& Feld)
{
    TSQL_Select Auswahl;
    Auswahl.AddFeld(Feld);
    // Distinct values keep the lookups few: 5000 rows that share three key values cost three
    // parent lookups, not 5000.
    Auswahl.DistinctSetzen();
    const QString SQL = Auswahl.SQLausgeben(&Abfrage);
    QList<QVariant> Werte;
    // Without a statement there is nothing to read, and the empty list makes the caller pass over
    // the field.
    if (SQL.isEmpty())
        return Werte;
    try {
        Abfrage.open();
        Abfrage.fetchAll();
        for (int i = 0; i < Abfrage.recordCount(); ++i)
            Werte << Abfrage.value(i, 0);
        Abfrage.close();
    } catch (const data::DbError& e) {
        // The query is closed after an error too, because the caller hands the same object in
        // again for the next key field. Values read before the error stay in the list and are
        // still checked.
        Abfrage.close();
        SQLFehlerZeigen(SQL, e.message());
    }
    return Werte;
}

} // namespace

void OhneElternSuchen(TOhneElternArr& Waisen, QStringList& Bericht)
{
    QStringList Tabellen;
    TabellenListe(Tabellen);
    Tabellen.removeIf([](const QString& t) { return TextLeer(t); });
    // One query object serves all key fields in turn; WerteDesFelds leaves it closed each time.
    std::unique_ptr<data::Dataset> Abfrage = SQLNeueAbfrage();
    for (const QString& Tabelle : Tabellen) {
        FortschrittSchritt(1, QString());
        StatusbarTextSetzen(Tabelle, 3);
        LogIntegritaet(QStringLiteral("----- DB Integrität Tabelle: ") + Tabelle);
        NachrichtenVerarbeiten();
        QStringList Schluessel;
        // Only the fields delivered here are examined. A column that links to another table but is
        // not among them is not looked at.
        PrimKeyFelderDerTabelle(Tabelle, Schluessel);
        for (const QString& Feld : Schluessel) {
            LogIntegritaet(QStringLiteral("DB Integrität PK-Feld: ") + Feld, 2);
            const QString ElternFeld = ForeignKeyZuFeld(Feld);
            // No parent field means that this key links nowhere, so its values cannot be orphans.
            if (TextLeer(ElternFeld))
                continue;
            LogIntegritaet(QStringLiteral("DB Integrität FK-Feld: ") + ElternFeld, 2);
            const QList<QVariant> Werte = WerteDesFelds(*Abfrage, Feld);
            if (!Werte.isEmpty())
                LogIntegritaet(QStringLiteral("Anzahl DS: ") + QString::number(Werte.size()), 2);
            for (const QVariant& Wert : Werte) {
                // An empty key links to nothing; it is no orphan (and a lookup without a value
                // would find any row).
                if (Wert.isNull() || TextLeer(WertText(Wert)))
                    continue;
                QVariant Gefunden;
                try {
                    // Equality, not the pattern match of text lookups: a parent "ABC" must not
                    // count for the child value "AB".
                    WertAusTabelleLesenGleich(ElternFeld, ElternFeld, WertText(Wert), {}, {}, {}, {}, Gefunden);
                } catch (const data::DbError& e) {
                    // A failed lookup proves nothing about the parent. The value is skipped and so
                    // cannot reach the list from which rows are deleted.
                    LogIntegritaet(QStringLiteral("DB Integrität Fehler: ") + e.message());
                    continue;
                }
                LogIntegritaet(QStringLiteral("FK_Wert: ") + WertText(Wert) + QStringLiteral("  PK_Wert_Headtabelle: ")
                        + WertText(Gefunden),
                    3);
                // The lookup returns the same field that it compares, so a hit brings back the key
                // itself and any non-empty text means that the parent exists.
                if (TextNichtLeer(WertText(Gefunden)))
                    continue;
                // An entry stands for a key value, not for a row: three rows with the missing
                // parent 17 give one entry and one report line. The value is kept as read, not as
                // text, for the later delete condition.
                Waisen << TOhneElternRec{Tabelle, Feld, Wert};
                const int Anzahl = DatensaetzeZaehlen(Tabelle, Feld, WertText(Wert));
                Bericht << QStringLiteral("Tabelle:") + Tabelle + QStringLiteral("  Feld:") + Feld
                        + QStringLiteral("  Wert:") + WertText(Wert) + QStringLiteral(" (Anzahl Datensätze: ")
                        + QString::number(Anzahl) + QStringLiteral(")") + QStringLiteral("  verweist auf Feld:")
                        + ElternFeld + QStringLiteral(" in Tabelle:") + TabelleZuFeld(ElternFeld)
                        + QStringLiteral("  Dort existiert kein entsprechender Datensatz.");
                LogIntegritaet(QStringLiteral("PK_Wert_Headtabelle Gibbs nich"), 2);
            }
        }
        // Leaving here keeps what was found so far; after a cancel the caller still shows these
        // orphans and offers to delete them.
        if (FortschrittAbbrechen)
            break;
    }
}

void DatenbankIntegritaetPruefen(QString& Ergebnis)
{
    Ergebnis.clear();
    // The denial goes back only as text in Ergebnis; no dialog is shown for it here.
    if (!Benutzerrechte_OK(IntegritaetThema, QLatin1Char('a'), false)) {
        Ergebnis = QStringLiteral("Sie haben keine ausreichenden Rechte für diese Funktion. Bitte wenden Sie sich an "
                                  "Ihren Administrator um die erforderlichen Rechte zu erhalten.");
        return;
    }
    DialogService::information(QStringLiteral(
        "Die Integrität Ihrer Datenbank wird nun geprüft. Das bedeutet, dass ermittelt wird ob es \"Elternlose\" "
        "Datensätze gibt, also Kind-Datensätze zu denen kein Eltern-Datensatz existiert.\r\nSie können diese "
        "möglicherweise langwierige Prüfung durch Klick des Buttons \"Abbrechen\" im Controlbar beenden."));
    QStringList Tabellen;
    TabellenListe(Tabellen);
    // The same filter as in the search, so that the length of the progress matches its steps: 40
    // named tables give 40 steps of one.
    Tabellen.removeIf([](const QString& t) { return TextLeer(t); });
    if (Tabellen.isEmpty()) {
        DialogService::information(QStringLiteral("In Ihrer Datenbank wurde keine Tabelle gefunden."));
        return;
    }
    FortschrittStarten(int(Tabellen.size()), 1, true);
    // A cancel left over from an earlier run would otherwise end the search after its first table.
    FortschrittAbbrechen = false;
    TOhneElternArr Waisen;
    QStringList Bericht;
    OhneElternSuchen(Waisen, Bericht);
    if (FortschrittAbbrechen)
        DialogService::information(QStringLiteral("Vorgang vom Benutzer abgebrochen"));
    FortschrittBeenden();

    if (Bericht.isEmpty()) {
        DialogService::information(
            QStringLiteral("In Ihrer Datenbank wurden keine \"Eltern-losen\" Kind-Datensätze gefunden."));
        return;
    }
    DialogService::information(StringsAlsNummerierterText(Bericht, false, QString()));
    // No is the preset button, so a hasty confirmation deletes nothing.
    if (DialogService::ask(QStringLiteral("Möchten Sie die \"Eltern-losen\" Kind-Datensätze löschen?"),
                           DialogButton::Yes | DialogButton::No, DialogKind::Confirmation, {}, DialogButton::No)
        != DialogButton::Yes)
        return;
    QStringList Geloescht;
    for (const TOhneElternRec& w : Waisen) {
        auto Loeschen = TSQL_Delete::Erzeugen();
        Loeschen->AddTable(w.Tabelle);
        // The condition is this one field alone, so every row of the table with the value goes,
        // whatever its other key fields hold. The list is not searched anew after a delete: rows
        // that lose their parent here show up only in the next check.
        Loeschen->AddWhere(w.Feld, w.Wert, QStringLiteral("="));
        const QString Angabe = QStringLiteral("Tabelle:") + w.Tabelle + QStringLiteral("  Feld:") + w.Feld
            + QStringLiteral("  Wert: ") + WertText(w.Wert);
        // Each orphan has its own statement; a failure becomes a line of the result and the
        // remaining ones are still tried.
        if (SQLObjektAusfuehren(std::move(Loeschen)))
            Geloescht << QStringLiteral("Datensätze gelöscht ") + Angabe;
        else
            Geloescht << QStringLiteral("Fehlgeschlagen: Löschen Datensätze ") + Angabe;
    }
    DialogService::information(StringsAlsNummerierterText(Geloescht, false, QString()));
}

} // namespace korv
