/*
 * Turns the tagged lines of an old contact file into records and inserts those the database does
 * not hold yet. KontakteAltLesen works on the bytes alone; its list is what KontakteAltEintragen
 * takes, which looks up every record with a SELECT and writes the new ones with an INSERT inside
 * one transaction. Both statements pass their values through AltKontaktWert, so a value is
 * compared in the same trimmed and cut form in which it is stored. The table Tags serves reading
 * and writing alike.
 */
#include "database/business/KontakteAltImport.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/business/Haendlerseiten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Transaction.h"
#include "platform/report/CodePage.h"

#include <QDate>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr quint16 LogStufeKontakteAltImport = 1;

// The member pointer lets one row fill the record while reading and hand the same value to the
// insert later; a further tagged value needs a row in Tags and a member in TKontaktAlt.
struct TTag {
    const char16_t* Tag;
    const char16_t* Feld;
    QString TKontaktAlt::*Wert;
};

// In the order the insert writes them.
const TTag Tags[] = {
    {u"ar", u"KT_Anrede", &TKontaktAlt::Anrede},     {u"nn", u"KT_Name", &TKontaktAlt::Name},
    {u"vn", u"KT_Vorname", &TKontaktAlt::Vorname},   {u"ad", u"KT_Adresse1", &TKontaktAlt::Adresse1},
    {u"pz", u"KT_PLZ", &TKontaktAlt::PLZ},           {u"or", u"KT_Ort", &TKontaktAlt::Ort},
    {u"tp", u"KT_Festnetz", &TKontaktAlt::Festnetz}, {u"tj", u"KT_Job_Festnetz", &TKontaktAlt::JobFestnetz},
    {u"hd", u"KT_Mobil", &TKontaktAlt::Mobil},       {u"em", u"KT_EMail", &TKontaktAlt::EMail},
    {u"so", u"KT_Info", &TKontaktAlt::Info},
};

// The values that tell whether the contact is there, in the order of the test.
const std::pair<const char16_t*, QString TKontaktAlt::*> Pruefwerte[] = {
    {u"KT_Name", &TKontaktAlt::Name},   {u"KT_Vorname", &TKontaktAlt::Vorname},
    {u"KT_Adresse1", &TKontaktAlt::Adresse1}, {u"KT_Ort", &TKontaktAlt::Ort},
    {u"KT_Festnetz", &TKontaktAlt::Festnetz}, {u"KT_Mobil", &TKontaktAlt::Mobil},
};

void LogKontakteAltImport(const QString& Text) { LogZeileSchreiben(Text, true, LogStufeKontakteAltImport); }

// Only filled values become conditions: a record with just a name and a place is compared in those
// two fields. The lookup runs anew for each record, so it also meets contacts inserted earlier in
// the same run.
bool Vorhanden(const TKontaktAlt& k)
{
    TSQL_Select s;
    s.AddTable(tabelle::KONTAKTE);
    s.AddFeld(feld::KT_ID);
    for (const auto& [Feld, Wert] : Pruefwerte) {
        const QString v = AltKontaktWert(k.*Wert, QString::fromUtf16(Feld));
        if (!v.isEmpty())
            s.AddWhere(QString::fromUtf16(Feld), v, u"="_s);
    }
    const QString SQL = s.SQLausgeben();
    if (SQL.isEmpty())
        throw std::runtime_error("Die Abfrage der Kontakte konnte nicht gebildet werden.");
    LogKontakteAltImport(u"1 Kontakt Import"_s);
    LogKontakteAltImport(u"FDQc.SQL.text: "_s + SQL);
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    q->first();
    return !q->eof();
}

} // namespace

// "[-nnMeiernn-]" with the tag "nn": the start marker is at 0, the content begins at 0 + 2 + 2 =
// 4, the end marker is at 9, and mid(4, 5) gives "Meier".
QString AltKontaktTagWert(const QString& Zeile, const QString& Tag)
{
    const qsizetype a = Zeile.indexOf(u"[-"_s + Tag);
    const qsizetype e = Zeile.indexOf(Tag + u"-]"_s);
    if (a < 0 || e < 0)
        return {};
    const qsizetype Inhalt = a + 2 + Tag.size();
    // The markers can overlap: in "[-nnn-]" the end marker is at 3 but the content would begin at
    // 4. The length of -1 would make mid() take the whole rest of the line.
    if (e < Inhalt)
        return {};
    return Zeile.mid(Inhalt, e - Inhalt);
}

TKontakteAltDatei KontakteAltLesen(const QByteArray& Bytes)
{
    TKontakteAltDatei d;
    const QStringList Zeilen = TextZeilen(report::decodeCodePage(Bytes, 1252));
    qsizetype i = 0;
    // Everything before the first line with "[" counts as head. Without such a line the loop below
    // does not run, and the result is an empty list without an error.
    while (i < Zeilen.size() && !Zeilen[i].startsWith(u'['))
        ++i;
    for (; i < Zeilen.size(); i += 3) {
        const QString& Kopf = Zeilen[i];
        if (!Kopf.startsWith(u'[')) {
            // Empty lines at the end of the file close it; anything else is out of step.
            bool NurLeer = true;
            for (qsizetype j = i; j < Zeilen.size() && NurLeer; ++j)
                NurLeer = Zeilen[j].trimmed().isEmpty();
            if (!NurLeer) {
                d.FehlerZeile = int(i + 1);
                d.Fehler = u"Zeile %1: kein Kontakt-Datensatz (erwartet wird eine Zeile, die mit \"[\" beginnt)."_s
                               .arg(i + 1);
                // The records read so far are dropped too, so a caller gets either the whole file
                // or an error, not a part.
                d.Kontakte.clear();
            }
            return d;
        }
        TKontaktAlt k;
        k.Zeile = int(i + 1);
        for (const TTag& t : Tags)
            k.*(t.Wert) = AltKontaktTagWert(Kopf, QString::fromUtf16(t.Tag));
        // The file may end right after the tagged line; the note is then empty instead of an
        // access past the list.
        k.InfoDiskret = i + 1 < Zeilen.size() ? Zeilen[i + 1] : QString();
        d.Kontakte << k;
    }
    return d;
}

QString AltKontaktWert(const QString& Wert, const QString& Feld)
{
    // The second trimming removes a blank the cut leaves at the end: "Anna Maria" cut to 5 is
    // "Anna ", stored as "Anna". A length of 0 or less means no cut.
    QString v = Wert.trimmed();
    const int n = FeldlaengeZuFeld(Feld);
    if (n > 0 && v.size() > n)
        v = v.left(n).trimmed();
    return v;
}

TKontakteAltErgebnis KontakteAltEintragen(const QList<TKontaktAlt>& Kontakte)
{
    TKontakteAltErgebnis Ergebnis;
    data::Connection* Verbindung = SQLVerbindung();
    if (!Verbindung) {
        Ergebnis.Fehler = u"Keine Verbindung zur Datenbank."_s;
        return Ergebnis;
    }
    LogKontakteAltImport(u"Kontaktimport 3"_s);
    FortschrittStarten(qMax(1, int(Kontakte.size())), 1, true);
    // Reset after the start, so a cancel from an earlier run does not stop this one at its first
    // record.
    FortschrittAbbrechen = false;
    try {
        // The first key is drawn before the transaction: the key sequence is created on its
        // first use and could not be used inside the transaction that created it.
        // (A flag beside the key rather than std::optional: the optimiser warns wrongly of an
        // uninitialised optional here.)
        qint64 Vorrat = NeuenSchluesselZiehen(tabelle::KONTAKTE, feld::KT_ID);
        bool VorratDa = true;
        data::Transaction Tx(*Verbindung);
        const QDate Heute = QDate::currentDate();
        for (const TKontaktAlt& k : Kontakte) {
            FortschrittSchritt(1, QString::number(k.Zeile));
            if (FortschrittAbbrechen) {
                Tx.rollback();
                // The counts so far belong to inserts just rolled back, so the result starts
                // afresh before the cancel is noted.
                Ergebnis = {};
                Ergebnis.Abgebrochen = true;
                FortschrittBeenden();
                return Ergebnis;
            }
            if (Vorhanden(k)) {
                ++Ergebnis.Vorhanden;
                continue;
            }
            const qint64 ID = VorratDa ? Vorrat : NeuenSchluesselZiehen(tabelle::KONTAKTE, feld::KT_ID);
            // The key drawn in advance goes to the first new contact only; every later one draws
            // its own.
            VorratDa = false;
            TSQL_Insert i;
            i.AddTable(tabelle::KONTAKTE);
            i.AddSet(feld::KT_ID, ID);
            i.AddSet(feld::KT_created_DT, Heute);
            auto Setzen = [&](const QString& Feld, const QString& Roh) {
                const QString v = AltKontaktWert(Roh, Feld);
                // An empty value leaves its column out of the INSERT rather than writing an empty
                // text.
                if (v.isEmpty())
                    return;
                LogZeileSchreiben(u"In Feld "_s + Feld + u" den Wert "_s + v + u" eintragen..."_s, true, LogStufeKontakteAltImport);
                i.AddSet(Feld, v);
            };
            for (const TTag& t : Tags)
                Setzen(QString::fromUtf16(t.Feld), k.*(t.Wert));
            Setzen(feld::KT_Info_Diskret, k.InfoDiskret);
            const QString SQL = i.SQLausgeben();
            if (SQL.isEmpty())
                throw std::runtime_error("Die Anweisung für den Kontakt konnte nicht gebildet werden.");
            LogKontakteAltImport(u"Kontakt in DB eintragen... 2: "_s + SQL);
            std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
            SQLTextSetzen(*q, SQL);
            q->execute();
            ++Ergebnis.Anzahl;
        }
        Tx.commit();
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Kontaktimport: "_s + data::errorMessage(e), true);
        Ergebnis = {};
        Ergebnis.Fehler = data::errorMessage(e);
    }
    FortschrittBeenden();
    return Ergebnis;
}

} // namespace korv
