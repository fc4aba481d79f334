/*
 * Imports articles in two ways: from a text file whose columns are named in the settings, and from
 * article files of Korvantis up to version 4 with a fixed block of lines for each article. Both
 * check their preconditions and ask the user before they write through one
 * TArtikelImportSchreiber, whose work is kept only by Uebernehmen. While reading, the loops let
 * pending events through so that the user can cancel, and a cancel leads to the question of
 * whether to keep what was written. At the end the open article windows are loaded again.
 */
#include "masterdata/ArtikelImport.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"

#include "controls/Baeume.h"
#include "core/Datum.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "database/business/ArtikelImportSchreiben.h"
#include "database/business/Baumspeicher.h"
#include "database/business/UStPreise.h"
#include "database/connection/Datensicherung.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/queries/Datenbankzugriff.h"
#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Basis = u"Basis"_s;
const QString Abgebrochen = u"Vorgang vom Benutzer abgebrochen"_s;
// At most this many unreadable lines are described in the question after the first pass; the total
// still counts all of them.
constexpr int FehlerZeilenGezeigt = 20;

// A missing setting and an empty one both come back as empty text, and blanks at the ends are cut
// off, so callers need to test only for isEmpty.
QString Einstellungstext(const QString& Key)
{
    QVariant w;
    if (!SQL_Lesen_ConfigAll(Basis, Key, w, Tdatentyp::s) || w.isNull())
        return {};
    return w.toString().trimmed();
}

int Heute()
{
    return DatumZuTagNummer(QDate::currentDate());
}

// Turns milliseconds into hours, minutes and seconds, cutting fractions of a second: 3725000 ms
// become 3725 s and "01:02:05". Hours are not wrapped at 24.
QString Dauer(qint64 ms)
{
    const qint64 s = ms / 1000;
    const QChar Null(u'0');
    return u"%1:%2:%3"_s.arg(s / 3600, 2, 10, Null).arg(s / 60 % 60, 2, 10, Null).arg(s % 60, 2, 10, Null);
}

// After a cancel: keep what was written so far, or roll it all back. Never committed unasked.
bool BisherigesBehalten(int Anzahl, const QString& Was)
{
    // The default button is No, and any answer but Yes counts as No, so written rows are kept only
    // after a deliberate choice.
    return ui::DialogService::ask(Abgebrochen + u".\r\n\r\nSollen die bis hierher importierten "_s + QString::number(Anzahl)
                                      + u' ' + Was + u" gespeichert werden? Mit \"Nein\" bleibt die Datenbank, wie sie vor "
                                        u"dem Import war."_s,
                                  ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {},
                                  ui::DialogButton::No)
           == ui::DialogButton::Yes;
}

// The cause goes to the log before the dialog opens, so it is recorded even while the message is
// still waiting for the user.
void FehlerMelden(const QString& Text)
{
    LogFehlerSchreiben(u"Artikelimport: "_s + Text, true);
    ui::DialogService::error(u"Der Import wurde wegen eines Fehlers abgebrochen. Die Datenbank ist unverändert, "
                             u"nichts wurde importiert.\r\n\r\n"_s
                             + Text);
}

} // namespace

// Collects the import settings in one object. Nothing is judged here: missing values come back
// empty or 0, and the caller decides which of them are required.
TArtikelImportEinstellungen ArtikelImportEinstellungenLesen()
{
    TArtikelImportEinstellungen E;
    E.Datei = Einstellungstext(u"Basis_ArtikelImport_Datei"_s);
    QVariant t;
    E.Trennzeichen = SQL_Lesen_ConfigAll(Basis, u"Basis_ArtikelImport_FeldTrennzeichen"_s, t, Tdatentyp::i) && !t.isNull()
                         ? t.toInt()
                         : 0;
    // "Preistyp" is appended because it is read just like the column settings. The key is put
    // together from prefix and name, for example Basis_ArtikelImportFeld_EigeneNr; a column not
    // set is entered with an empty text.
    for (const QString& s : ArtikelImportSpaltenSchluessel() + QStringList{u"Preistyp"_s})
        E.Spalten.insert(s, Einstellungstext(u"Basis_ArtikelImportFeld_"_s + s));
    for (const QString& s : {u"VKpro1"_s, u"Streichpreis"_s, u"LieferantenEK"_s}) {
        QVariant w;
        // Unlike a column, a price type enters the map only when its setting could be read, so a
        // missing entry and an empty one remain distinguishable.
        if (EinstellungLesen(Basis, u"Basis_ArtikelImportPreistyp_"_s + s, w))
            E.Preistypen.insert(s, w.toString().trimmed());
    }
    return E;
}

// Loads the group tree and the lists again in those windows that are open; it opens none. The tree
// is included because an import can create groups, and it is sorted again as loading replaces its
// content.
void ArtikelFensterAktualisieren()
{
    if (TF_Artikelgruppen* g = FensterRegister::Offen<TF_Artikelgruppen>()) {
        TreeViewAusBlobDivLaden(*g->ui.TV, BlobDivBaumArtikelgruppen);
        g->ui.TV->sortItems(0, Qt::AscendingOrder);
        g->AlleArtikelgruppenAnzeigen();
    }
    if (TF_Artikel* a = FensterRegister::Offen<TF_Artikel>()) {
        TreeViewAusBlobDivLaden(*a->ui.TV, BlobDivBaumArtikelgruppen);
        a->ui.TV->sortItems(0, Qt::AscendingOrder);
        a->A_SuchenExecute(a->Kopf());
        a->A_SuchenExecute(a->Kopf());
    }
}

// Settings, file and consent are checked first, then the database is backed up, then the file is
// read twice: once only to count and test the lines, once to write them. Each return before the
// second pass leaves the articles unchanged.
void ArtikelausTextdateiimportierenaktualisieren()
{
    const TArtikelImportEinstellungen E = ArtikelImportEinstellungenLesen();
    const QString Vorlage = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert "
                            u"für \"@@\"  eintragen werden."_s;
    // A missing file setting is named like every other missing setting, so that the user knows
    // where to give it.
    if (E.Datei.isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(Vorlage, u"Artikelimport Dateipfad"_s));
        return;
    }
    if (!QFileInfo(E.Datei).isFile()) {
        ui::DialogService::information(
            MeldungMitWertenInAnfuehrungszeichen(u"Die Datei  @@  konnte nicht gefunden werden."_s, E.Datei));
        return;
    }
    // The own number and the first designation are the two columns that must be set; the remaining
    // ones may be left out of the settings.
    if (E.Spalte(u"EigeneNr"_s).isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(Vorlage, u"Artikelimport Spalte: Eigene Nr"_s));
        return;
    }
    if (E.Spalte(u"Bez1"_s).isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(Vorlage, u"Artikelimport Spalte: Bezeichnung 1"_s));
        return;
    }
    if (ui::DialogService::ask(MeldungMitWertenInAnfuehrungszeichen(u"Möchten Sie @@ jetzt ausführen?"_s,
                                                                     u"Import Artikeldaten aus Datei"_s),
                               ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;

    QString Sicherung;
    // When ArtikelImportSicherung is set, it takes the place of the normal database copy. Either
    // way the backup comes before the first write, and its text goes to the status bar.
    if (ArtikelImportSicherung)
        Sicherung = ArtikelImportSicherung();
    else
        DatenbankKopieSichern(true, true, Sicherung);
    StatusbarTextSetzen(Sicherung, 3);

    QFile Datei(E.Datei);
    if (!Datei.open(QIODevice::ReadOnly)) {
        ui::DialogService::error(
            MeldungMitWertenInAnfuehrungszeichen(u"Die Datei @@ konnte nicht gelesen werden."_s, E.Datei));
        return;
    }
    TImportKopf Kopf;
    QStringList Fehlend;
    // The first line of the file holds the column names. From it and the settings comes Kopf,
    // which both passes use to read the lines, so the columns may stand in any order.
    switch (ImportKopfLesen(ImportZeileDekodieren(Datei.readLine()), E, Kopf, Fehlend)) {
    case TKopfFehler::TrennzeichenFehlt: {
        QString t = ArtikelImportTrennzeichen(E.Trennzeichen);
        // A tab would be invisible in the message, so it is written out as a word.
        if (t == u"\t"_s)
            t = u"(Tabulator)"_s;
        ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
            u"Das in \"Globale Einstellungen\" festgelegte Trennzeichen @@ für die Dateispalten konnte in der Datei "
            u"nicht gefunden werden."_s,
            t));
        return;
    }
    case TKopfFehler::SpaltenFehlen:
        // Without the column every article would lose that field's value.
        ui::DialogService::information(MeldungMitWertenInAnfuehrungszeichen(
            u"Die in \"Globale Einstellungen\" festgelegten Spalten @@ stehen nicht in der ersten Zeile der Datei. "
            u"Es wurde nichts importiert."_s,
            Fehlend.join(u", "_s)));
        return;
    case TKopfFehler::Keiner:
        break;
    }

    // First pass: lines counted and read, the unreadable ones noted with their numbers.
    FortschrittStarten(1000, 1, true);
    // Starts at 1 because the heading has already been read. The numbers thus match those of a
    // text editor: the first line of data is reported as "Zeile 2".
    int Anzahl = 1;
    int Unlesbar = 0;
    QStringList Fehler;
    TArtikelImportZeile Z;
    while (!Datei.atEnd()) {
        const QString Zeile = ImportZeileDekodieren(Datei.readLine());
        ++Anzahl;
        if (!Zeile.trimmed().isEmpty()) {
            const QString Grund = ArtikelImportZeileLesen(Zeile, Kopf, Z);
            // The order of the conditions matters: only a line with a reason raises the counter,
            // and only the first 20 reasons are kept as text. Blank lines never get here and count
            // as neither readable nor unreadable.
            if (!Grund.isEmpty() && ++Unlesbar <= FehlerZeilenGezeigt)
                Fehler << u"Zeile %1: %2"_s.arg(Anzahl).arg(Grund);
        }
        if (Anzahl % 100 == 0) {
            FortschrittSchritt(100, QString());
            // Handles waiting events, such as the click on cancel that sets FortschrittAbbrechen.
            // Nothing has been written in this pass, so a cancel can simply return.
            QCoreApplication::processEvents();
            if (FortschrittAbbrechen) {
                FortschrittBeenden();
                ui::DialogService::information(Abgebrochen);
                return;
            }
        }
    }
    FortschrittBeenden();
    LogZeileSchreiben(u"Artikelimport 3 Anzahl Artikel in Datei: "_s + QString::number(Anzahl), true, 2);
    if (Unlesbar > 0) {
        QString Text = QString::number(Unlesbar) + u" Zeilen der Datei können nicht gelesen werden:\r\n"_s
                       + Fehler.join(u"\r\n"_s);
        if (Unlesbar > FehlerZeilenGezeigt)
            Text += u"\r\n…"_s;
        Text += u"\r\n\r\nMöchten Sie die übrigen Zeilen importieren?"_s;
        if (ui::DialogService::ask(Text, ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, {}, ui::DialogButton::No)
            != ui::DialogButton::Yes)
            return;
    }

    // Second pass: the readable lines written in one transaction.
    int Nr = 1;
    bool Abbruch = false;
    try {
        // The fields found in the heading decide what the writer fills. It lives inside the try
        // block, so on an exception it is destroyed before the handler below shows its message.
        TArtikelImportSchreiber S(Kopf.ArtikelFelder, Kopf.MitGruppe, Kopf.MitHauptlieferant,
                                  Kopf.MitEigenschaften, Heute());
        // Back to the start of the file, with the heading skipped again, so that the second pass
        // sees the same lines as the first.
        Datei.seek(0);
        Datei.readLine();
        FortschrittStarten(Anzahl, 1, true);
        QElapsedTimer Uhr;
        Uhr.start();
        QString Restzeit = Dauer(0);
        while (!Datei.atEnd()) {
            const QString Zeile = ImportZeileDekodieren(Datei.readLine());
            // Counts all lines, including blank and unreadable ones, in step with the first pass;
            // an error message therefore names the real line in the file.
            ++Nr;
            // The line is read anew, since the first pass kept no data. Blank and unreadable lines
            // are passed over here, the user having agreed to that above.
            const bool Lesbar = !Zeile.trimmed().isEmpty() && ArtikelImportZeileLesen(Zeile, Kopf, Z).isEmpty();
            if (Lesbar)
                S.ZeileSchreiben(Z, Kopf);
            // Lines left times the average time per line so far: with 200 of 1000 lines done in
            // 4000 ms, 800 * 4000 / 200 gives 16000 ms, or "00:00:16". Nr is at least 100 here, so
            // there is no division by zero.
            if (Nr % 100 == 0)
                Restzeit = Dauer(qint64(double(Anzahl - Nr) * double(Uhr.elapsed()) / Nr));
            if (Nr % 10 == 0) {
                FortschrittSchritt(10, QString());
                // The own number is shown only for a readable line, because after any other line Z
                // does not hold that line's article.
                StatusbarTextSetzen(QString::number(Nr) + u" von "_s + QString::number(Anzahl) + u" aktualisiert / "_s
                                        + (Lesbar ? Z.EigeneNr : QString()) + u"  Verbleibende Zeit: "_s + Restzeit,
                                    3);
                QCoreApplication::processEvents();
            }
            if (FortschrittAbbrechen) {
                Abbruch = true;
                break;
            }
        }
        FortschrittBeenden();
        // The question comes only after a cancel. Yes goes on to Uebernehmen just like a completed
        // run, No rolls the rows back and ends the import.
        if (Abbruch && !BisherigesBehalten(S.Neu + S.Aktualisiert, u"Zeilen"_s)) {
            S.Verwerfen();
            StatusbarTextSetzen(Abgebrochen, 3);
            return;
        }
        S.Uebernehmen();
        StatusbarTextSetzen(QString::number(Nr) + u" von "_s + QString::number(Anzahl) + u" aktualisiert."_s, 3);
        ArtikelFensterAktualisieren();
        ui::DialogService::information(
            MeldungMitWerten(u"Artikelimport beendet: @@ Zeilen importiert, davon @@ neue Artikel; @@ Gruppen neu "
                             u"angelegt; @@ Zeilen nicht lesbar."_s,
                             QString::number(S.Neu + S.Aktualisiert), QString::number(S.Neu),
                             QString::number(S.NeueGruppen.size()), QString::number(Unlesbar)));
    } catch (const std::exception& e) {
        // An exception skips the normal end of the progress display, so it is closed here before
        // the message. Nr is declared outside the try block and still holds the line reached.
        FortschrittBeenden();
        FehlerMelden(u"Zeile "_s + QString::number(Nr) + u": "_s + data::errorMessage(e));
    }
}

// Here the user chooses the file and no column settings are needed. There is only one pass, so the
// number of articles is not known beforehand, and faulty articles are logged instead of being
// asked about.
void ArtikelausfrhererKorvantisVersionbis4importieren()
{
    LogZeileSchreiben(u"Artikelimport 1"_s, true, 2);
    QString UStName;
    // Checked before the file dialog, so that the user does not choose a file for an import that
    // cannot run without a standard VAT rate.
    UStStandardName(UStName);
    if (UStName.trimmed().isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(
            u"Die  @@  können erst importiert werden, wenn Sie einen Umsatzsteuersatz (Cockpit -> Stammdaten -> "
            u"Umsatzsteuer) als \"Standard\" markiert haben."_s,
            u"Artikel"_s));
        return;
    }
    const QString Pfad = ui::DialogService::chooseOpenFile(u"Artikel importieren"_s, {},
                                                           u"Korvantis Artikel-Dateien bis 4.0 (KQeigeneArtikel*)"_s);
    if (Pfad.isEmpty())
        return;
    if (ui::DialogService::ask(u"Ihre existierenden Artikel werden um die importierten Artikel ergänzt. Ebenso Ihr "
                               u"Artikelgruppen. Möchten Sie fortfahren?"_s,
                               ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return;
    QFile Datei(Pfad);
    if (!Datei.open(QIODevice::ReadOnly)) {
        ui::DialogService::error(MeldungMitWertenInAnfuehrungszeichen(u"Die Datei @@ konnte nicht gelesen werden."_s, Pfad));
        return;
    }
    int Importiert = 0;
    int Block = 0;
    try {
        // The old format has a fixed set of fields, so they are listed here. The flags follow the
        // same order as in the text import: with group, with main supplier, without properties.
        TArtikelImportSchreiber S({feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_Bezeichnung3,
                                   feld::ART_BarcodeEAN13, feld::ART_Hersteller, feld::ART_Meldebestand},
                                  true, true, false, Heute());
        FortschrittStarten(1000, 1, true);
        bool Abbruch = false;
        while (!Datei.atEnd()) {
            QStringList Zeilen;
            // One article takes AltBlockZeilen lines. The second condition ends the loop at the
            // end of the file, so the last block can be shorter.
            while (Zeilen.size() < AltBlockZeilen && !Datei.atEnd())
                Zeilen << ImportZeileDekodieren(Datei.readLine());
            // Counts the blocks read, whether written or not, and serves to name the place in an
            // error message; Importiert counts only the articles actually written.
            ++Block;
            // Blank lines after the last block make no article.
            if (Zeilen.join(QString()).trimmed().isEmpty())
                continue;
            FortschrittSchritt(1, QString());
            const TArtikelAlt A = ArtikelAltBlockLesen(Zeilen, Heute());
            StatusbarTextSetzen(u"Artikel: "_s + A.EigeneNr, 3);
            QString Grund;
            QStringList Hinweise;
            // A refused article does not stop the import: its reason is logged and the next block
            // follows. Only an exception ends the whole run.
            if (S.AltArtikelSchreiben(A, Grund, Hinweise))
                ++Importiert;
            else {
                LogFehlerSchreiben(Grund, true);
                LogZeileSchreiben(u"Nein, Artikel sollte nicht eingetragen werden."_s, true, 2);
            }
            // Remarks are logged for written and refused articles alike.
            for (const QString& h : Hinweise)
                LogFehlerSchreiben(h, true);
            QCoreApplication::processEvents();
            if (FortschrittAbbrechen) {
                Abbruch = true;
                break;
            }
        }
        FortschrittBeenden();
        if (Abbruch && !BisherigesBehalten(Importiert, u"Artikel"_s)) {
            S.Verwerfen();
            StatusbarTextSetzen(Abgebrochen, 3);
            return;
        }
        S.Uebernehmen();
        // Logged only after Uebernehmen, so the log never names groups or suppliers that a cancel
        // has rolled back.
        for (const QString& g : S.NeueGruppen)
            LogZeileSchreiben(u"Artikelimport  Artikelgruppe neu erstellt: "_s + g, true, 2);
        for (const QString& l : S.NeueLieferanten)
            LogZeileSchreiben(u"Lieferant_EintragenFallsNichtVorhanden: "_s + l, true, 2);
    } catch (const std::exception& e) {
        FortschrittBeenden();
        FehlerMelden(u"Artikel "_s + QString::number(Block) + u": "_s + data::errorMessage(e));
        return;
    }
    // Reached only when the articles have been taken over, since the cancel answered with No and
    // the error path have both returned before.
    ArtikelFensterAktualisieren();
    ui::DialogService::information(u"Es wurden "_s + QString::number(Importiert) + u" Artikel importiert."_s);
}

} // namespace korv
