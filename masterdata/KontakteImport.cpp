/*
 * Imports contacts from saved dealer search pages and from old contact files, and offers smaller
 * tools beside that: merging saved pages into one file, a mail server statistic and a count. The
 * menus are filled from the list of sources, and each menu item carries its own copy of its source
 * to the function that does the work. An import picks a file, reads it whole, parses it in memory
 * and only then hands the result over to be entered, so an exit before that step leaves the
 * contacts untouched. The longer loops share the flag FortschrittAbbrechen, cleared before they
 * start and polled at their steps.
 */
#include "masterdata/KontakteImport.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "database/business/HaendlerseitenImport.h"
#include "database/business/KontakteAltImport.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/queries/KontaktAbfragen.h"
#include "platform/os/PrivateFile.h"
#include "platform/ui/DialogService.h"
#include "shell/EntwicklerInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The imports join this with the next text when a cancel has left the data unchanged;
// MailserverZeigen shows it alone, since it enters nothing in any case.
const QString AbgebrochenKontakteImport = u"Vorgang vom Benutzer abgebrochen"_s;
const QString NichtsEingetragen = u"Es wurde nichts eingetragen."_s;

// The file's bytes, or an empty optional with the message shown.
std::optional<QByteArray> DateiLesen(const QString& Pfad)
{
    QFile f(Pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::DialogService::error(u"Die Datei "_s + Pfad + u" konnte nicht gelesen werden:\r\n"_s + f.errorString());
        return std::nullopt;
    }
    QByteArray b = f.readAll();
    // readAll returns whatever it got and reports a failure only through error(), so without this
    // check a half-read file would be parsed as if it were complete.
    if (f.error() != QFileDevice::NoError) {
        ui::DialogService::error(u"Die Datei "_s + Pfad + u" konnte nicht gelesen werden:\r\n"_s + f.errorString());
        return std::nullopt;
    }
    return b;
}

} // namespace

void WebImportMenueFuellen(QMenu* Menue)
{
    // Submenus by group name, so that sources of one group share a submenu even when they are not
    // neighbours in the list. The submenu sits where the group's first source came up; sources
    // without a group go straight into Menue.
    QHash<QString, QMenu*> Gruppen;
    int Nr = 0;
    for (const THaendlerQuelle& q : HaendlerQuellen()) {
        QMenu* m = Menue;
        if (!q.Gruppe.isEmpty()) {
            m = Gruppen.value(q.Gruppe);
            if (!m) {
                m = Menue->addMenu(q.Gruppe);
                Gruppen.insert(q.Gruppe, m);
            }
        }
        const THaendlerseitenSchema* s = HaendlerseitenSchema(q.Schema);
        // A layout read by one source only is offered under the layout's full description.
        const bool Einzeln = s && q.Name == s->Bezeichnung.section(u" ("_s, 0, 0);
        // The description is cut at its first " (": "Muster (Liste)" gives "Muster", so a source
        // named "Muster" shows the full description and a differently named one its own name. A
        // source without a layout still gets an item, but choosing it does nothing.
        QAction* a = m->addAction(Einzeln ? s->Bezeichnung : q.Name);
        // The number runs on across all groups and is padded to two digits, as in MI_WebQuelle01.
        // It follows the order of the list, so inserting a source renames the items after it.
        a->setObjectName(u"MI_WebQuelle%1"_s.arg(++Nr, 2, 10, QChar(u'0')));
        QObject::connect(a, &QAction::triggered, a, [q] { WebKontakteImportieren(q); });
    }
}

// Falls back from the most specific folder to the most general: the source's own subfolder, then
// Fahrradlaeden, then the documents folder. The home directory stands in where the system names no
// documents folder. Nothing is created here.
QString HaendlerseitenOrdner(const QString& Quelle)
{
    const QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString Basis = (Dokumente.isEmpty() ? QDir::homePath() : Dokumente) + u"/Fahrradlaeden"_s;
    const QString Ordner = Basis + u'/' + Quelle;
    if (QFileInfo(Ordner).isDir())
        return Ordner;
    if (QFileInfo(Basis).isDir())
        return Basis;
    return Dokumente.isEmpty() ? QDir::homePath() : Dokumente;
}

void WebKontakteImportieren(const THaendlerQuelle& Quelle)
{
    const THaendlerseitenSchema* Schema = HaendlerseitenSchema(Quelle.Schema);
    if (!Schema)
        return;
    LogZeileSchreiben(u"Kontaktimport Web "_s + Quelle.Name, true, 1);
    const QString Pfad = ui::DialogService::chooseOpenFile(Quelle.Name + u"-Datei (HTML-Seite)"_s,
                                                           HaendlerseitenOrdner(Quelle.Name),
                                                           Quelle.Name + u" Dateien Händlersuche (*.htm *.html)"_s);
    if (Pfad.isEmpty())
        return;
    if (!QFileInfo(Pfad).isFile()) {
        ui::DialogService::information(u"Datei existiert nicht"_s);
        return;
    }
    const std::optional<QByteArray> Bytes = DateiLesen(Pfad);
    if (!Bytes)
        return;
    FortschrittStarten(Schema->Fortschritt, 1, true);
    // Cleared before the first step, so that a cancel left over from an earlier run cannot end
    // this one at once.
    FortschrittAbbrechen = false;
    bool WurdeAbgebrochen = false;
    // The reader calls back with a running number; the callback shows it as progress and returns
    // the cancel flag, and the reader reports an early stop through WurdeAbgebrochen.
    const QList<TLaden> Laeden = HaendlerseiteLesen(
        *Schema, HaendlerseiteDekodieren(*Bytes),
        [](int Nummer) {
            FortschrittSchritt(1, QString::number(Nummer));
            return FortschrittAbbrechen;
        },
        &WurdeAbgebrochen);
    FortschrittBeenden();
    // Tested before the empty list, because a cancelled run may have found nothing yet and would
    // otherwise be reported as a page without shops.
    if (WurdeAbgebrochen) {
        ui::DialogService::information(AbgebrochenKontakteImport + u"\r\n"_s + NichtsEingetragen);
        return;
    }
    if (Laeden.isEmpty()) {
        ui::DialogService::information(u"Nichts gefunden: 0"_s);
        return;
    }
    // The messages for cancel and error below both promise that nothing was entered, so
    // LaedenEintragen has to enter all shops or none.
    const TWebImportErgebnis e = LaedenEintragen(Quelle, Laeden);
    if (e.Abgebrochen) {
        ui::DialogService::information(AbgebrochenKontakteImport + u"\r\n"_s + NichtsEingetragen);
        return;
    }
    if (!e.Fehler.isEmpty()) {
        ui::DialogService::error(u"Die Datei "_s + Pfad + u" wurde nicht importiert. "_s + NichtsEingetragen
                                 + u"\r\n"_s + e.Fehler);
        return;
    }
    TF_info::Fensterzeigen(WebImportErgebnisText(Pfad, e), Quelle.Name, 0, 0, nullptr);
}

// Returns true only when at least one contact was entered. Cancel and errors give false, and so
// does a run that entered none, although that one still ends with the message naming the number 0.
bool KontakteAltImportieren()
{
    LogZeileSchreiben(u"Kontaktimport 1"_s, true, 1);
    const QString Pfad = ui::DialogService::chooseOpenFile(u"Kontakte importieren"_s, QDir::homePath(),
                                                           u"Korvantis Kontakt-Dateien bis 4.0 (KQkunden*)"_s);
    if (Pfad.isEmpty())
        return false;
    if (ui::DialogService::ask(u"Ihre existierenden Kontakt-Datensätze werden um die importierten Kontakte ergänzt. "
                               "Möchten Sie fortfahren?"_s,
                               ui::DialogButton::Yes | ui::DialogButton::Cancel)
        != ui::DialogButton::Yes)
        return false;
    LogZeileSchreiben(u"Kontaktimport 2"_s, true, 1);
    const std::optional<QByteArray> Bytes = DateiLesen(Pfad);
    if (!Bytes)
        return false;
    const TKontakteAltDatei Datei = KontakteAltLesen(*Bytes);
    // Any value but 0 rejects the whole file before anything is entered, so contacts read ahead of
    // the faulty line are not kept.
    if (Datei.FehlerZeile) {
        ui::DialogService::error(u"Die Datei "_s + Pfad + u" wurde nicht importiert. "_s + NichtsEingetragen
                                 + u"\r\n"_s + Datei.Fehler);
        return false;
    }
    const TKontakteAltErgebnis e = KontakteAltEintragen(Datei.Kontakte);
    if (e.Abgebrochen) {
        ui::DialogService::information(AbgebrochenKontakteImport + u"\r\n"_s + NichtsEingetragen);
        return false;
    }
    if (!e.Fehler.isEmpty()) {
        ui::DialogService::error(u"Die Datei "_s + Pfad + u" wurde nicht importiert. "_s + NichtsEingetragen
                                 + u"\r\n"_s + e.Fehler);
        return false;
    }
    ui::DialogService::information(u"Es wurden "_s + QString::number(e.Anzahl) + u" Kontakte importiert."_s);
    return e.Anzahl > 0;
}

void ZusammenfassenMenueFuellen(QMenu* Menue)
{
    int Nr = 0;
    for (const THaendlerQuelle& q : HaendlerQuellen()) {
        const THaendlerseitenSchema* s = HaendlerseitenSchema(q.Schema);
        // Only layouts with a ZusammenStart can be merged. SeitenZusammenfassenFragen repeats the
        // test, so a direct call with another source does nothing.
        if (!s || s->ZusammenStart.isEmpty())
            continue;
        QAction* a = Menue->addAction(u"Dateien zusammenfassen: "_s + q.Name);
        a->setObjectName(u"MI_Zusammenfassen%1"_s.arg(++Nr));
        QObject::connect(a, &QAction::triggered, a, [q] { SeitenZusammenfassenFragen(q); });
    }
}

void SeitenZusammenfassenFragen(const THaendlerQuelle& Quelle)
{
    const THaendlerseitenSchema* Schema = HaendlerseitenSchema(Quelle.Schema);
    if (!Schema || Schema->ZusammenStart.isEmpty())
        return;
    LogZeileSchreiben(u"Kontaktimport Web "_s + Quelle.Name, true, 1);
    const QString Ordner = ui::DialogService::chooseFolder(u"Ordner der Ladendateien"_s, HaendlerseitenOrdner(Quelle.Name));
    if (Ordner.isEmpty() || !QFileInfo(Ordner).isDir()) {
        ui::DialogService::information(u"abgebrochen"_s);
        return;
    }
    const QString AusName = Quelle.Name + u"_Alle.htm"_s;
    const QDir d(Ordner);
    QStringList Texte;
    FortschrittStarten(30, 1, true);
    FortschrittAbbrechen = false;
    int Nr = 0;
    // The pattern takes .htm and .html alike. Sorting by name fixes the order of the pages in the
    // merged file, and it compares text, not numbers: Seite10.htm comes before Seite2.htm.
    for (const QString& Name : d.entryList({u"*.ht*"_s}, QDir::Files, QDir::Name)) {
        FortschrittSchritt(1, QString::number(++Nr));
        if (FortschrittAbbrechen)
            break;
        // The merged file lies in the same folder and matches the pattern, so a second run would
        // otherwise take its own earlier result in as another page.
        if (Name.compare(AusName, Qt::CaseInsensitive) == 0)
            continue;
        QFile f(d.filePath(Name));
        // One page that cannot be opened ends the whole run before anything is written. The
        // progress display is closed here because this return bypasses the common close after the
        // loop.
        if (!f.open(QIODevice::ReadOnly)) {
            FortschrittBeenden();
            ui::DialogService::information(u"Datei existiert nicht :"_s + Name);
            return;
        }
        Texte << HaendlerseiteDekodieren(f.readAll());
    }
    FortschrittBeenden();
    // The break above only leaves the loop; this test is what keeps a partial merge from being
    // written.
    if (FortschrittAbbrechen) {
        ui::DialogService::information(u"Vorgang vom Benutzer abgebrochen"_s);
        return;
    }
    // Written whole or not at all: a failed write keeps an earlier merged file.
    const QByteArray Bytes = "\xEF\xBB\xBF" + SeitenZusammenfassen(*Schema, Texte).toUtf8();
    // The bytes begin with the UTF-8 byte order mark, so the encoding can be told from the merged
    // file itself.
    QString Fehler;
    if (!os::writePrivateFile(d.filePath(AusName), Bytes, &Fehler)) {
        ui::DialogService::error(Fehler);
        return;
    }
    ui::DialogService::information(u"Fertig!"_s);
}

void MailserverZeigen()
{
    FortschrittStarten(1000, 1, true);
    FortschrittAbbrechen = false;
    QStringList Adressen;
    // A failed database read arrives as an exception; it is caught here so that the progress
    // display is closed before the error is shown.
    try {
        const QStringList Gelesen = KontaktSpalteLesen(feld::KT_EMail);
        // The column has been read in one go by now, so a cancel takes effect only while the
        // addresses are taken over. The statistic then covers those taken so far.
        for (qsizetype z = 0; z < Gelesen.size() && !FortschrittAbbrechen; ++z) {
            FortschrittSchritt(1, QString());
            Adressen << Gelesen.at(z);
        }
    } catch (const std::exception& e) {
        FortschrittBeenden();
        ui::DialogService::error(data::errorMessage(e));
        return;
    }
    if (FortschrittAbbrechen)
        ui::DialogService::information(AbgebrochenKontakteImport);
    FortschrittBeenden();
    const QString Text = MailserverStatistik(MailserverZaehlen(Adressen));
    if (Text.isEmpty())
        ui::DialogService::information(u"Keine Mailserver gefunden"_s);
    else
        TF_info::Fensterzeigen(Text, QString(), 0, 0, nullptr);
}

// Leaves the counting to the query and shows the bare number; 0 gets no message of its own.
void KontakteAnzahlZeigen(const QString& Erste, const QString& Zweite)
{
    const int n = KontakteMitMerkmal5Zaehlen(Erste, Zweite);
    ui::DialogService::information(QString::number(n));
}

} // namespace korv
