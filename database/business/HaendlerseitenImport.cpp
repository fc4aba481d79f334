/*
 * Takes the shops read from one dealer page and either completes the matching contact or inserts a
 * new one, all inside a single database transaction. LaedenEintragen draws a key, opens the
 * transaction and hands the shops one by one to TImportLauf::Laden, which normalises the values,
 * looks for candidates by landline digits or postcode and ends in Ergaenzen, Eintragen or a logged
 * refusal. The run shares the number map Festnetze_ and the counters of the result, which are
 * reset when the import is cancelled or throws. The comparison rules further down work on plain
 * values, as do the functions that count mail domains.
 */
#include "database/business/HaendlerseitenImport.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "core/TextReparatur.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/business/Kontakte.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Transaction.h"

#include <QDate>
#include <QHash>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr quint16 LogStufe = 1;

void LogHaendlerseitenImport(const QString& Text) { LogZeileSchreiben(Text, true, LogStufe); }

// A field length of 0 or less means no cut. The trim runs only after a cut, so that a blank at the
// cut does not stay: "Rad am See" with length 4 becomes "Rad".
QString Gekuerzt(const QString& Wert, const QString& Feld)
{
    const int n = FeldlaengeZuFeld(Feld);
    return n > 0 && Wert.size() > n ? Wert.left(n).trimmed() : Wert;
}

QString ErstesWort(const QString& Text) { return Text.trimmed().section(u' ', 0, 0); }

// The order is fixed: Laden and Ergaenzen read the columns by number (0 ID, 1 name, 2 Merkmal4, 3
// landline, 4 mobile, 5 e-mail, 6 web, 7 and 8 address, 9 postcode, 10 town, 13 job e-mail, 14
// country). A field put in between shifts these numbers.
const QStringList VergleichsFelder = {feld::KT_ID,       feld::KT_Name,     feld::KT_Merkmal4,   feld::KT_Festnetz,
                                      feld::KT_Mobil,    feld::KT_EMail,    feld::KT_Web,        feld::KT_Adresse1,
                                      feld::KT_Adresse2, feld::KT_PLZ,      feld::KT_Ort,        feld::KT_Job_Festnetz,
                                      feld::KT_Job_Mobil, feld::KT_Job_EMail, feld::KT_Land};

// An empty statement throws instead of returning no rows, because no rows would mean "shop
// unknown" to the callers. The exception ends the whole import in LaedenEintragen.
std::unique_ptr<data::Dataset> OeffnenHaendlerseitenImport(TSQL_Select& s)
{
    const QString SQL = s.SQLausgeben();
    if (SQL.isEmpty())
        throw std::runtime_error("Die Abfrage der Kontakte konnte nicht gebildet werden.");
    LogHaendlerseitenImport(u"Suche nach SQL: "_s + SQL);
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    q->fetchAll();
    return q;
}

class TImportLauf {
public:
    TImportLauf(const THaendlerQuelle& Quelle, const THaendlerseitenSchema& Schema,
                std::function<qint64()> NeuerSchluessel, TWebImportErgebnis& Ergebnis)
        : Quelle_(Quelle), Schema_(Schema), NeuerSchluessel_(std::move(NeuerSchluessel)), E_(Ergebnis)
    {
        // Every landline reduced to its digits; contacts inserted by this import join it.
        TSQL_Select s;
        s.AddTable(tabelle::KONTAKTE);
        s.AddFeld(feld::KT_ID);
        s.AddFeld(feld::KT_Festnetz);
        s.AddSort(feld::KT_ID);
        std::unique_ptr<data::Dataset> q = OeffnenHaendlerseitenImport(s);
        for (int z = 0; z < q->recordCount(); ++z) {
            const QString d = NurZiffern(q->value(z, 1).toString());
            // The first contact in KT_ID order keeps a number that several contacts share. Empty
            // digit strings stay out, so a lookup with text that holds no digits finds nothing.
            if (!d.isEmpty() && !Festnetze_.contains(d))
                Festnetze_.insert(d, q->value(z, 0).toLongLong());
        }
    }

    void Laden(const TLaden& L)
    {
        QString Name = L.Name, PLZ = L.PLZ, Ort = L.Ort, Adresse1 = L.Adresse1, Festnetz = L.Festnetz;
        QString Inhaber = L.Inhaber;
        // E-mail, web and country are normalised for the comparison only; the insert takes them
        // as the page gave them.
        QString EMail = L.EMail, Web = L.Web;
        // An empty country makes Ergaenzen leave the stored one alone.
        QString Land = Schema_.LandVergleichen ? L.Land : QString();
        LogHaendlerseitenImport(u"\r\nSchon vorhanden? Teste: "_s + Name);
        PLZ = NurZiffern(PLZ);
        // Writing the street word out can lengthen the address ("str." has 4 characters, "straße"
        // has 6), so this comes before the cut to the field length.
        StrassenwortNormieren(Adresse1, u"strasse"_s);
        StrassenwortNormieren(Adresse1, u"str."_s);
        Name = Gekuerzt(Name, feld::KT_Name);
        PLZ = Gekuerzt(PLZ, feld::KT_PLZ);
        Ort = Gekuerzt(Ort, feld::KT_Ort);
        Adresse1 = Gekuerzt(Adresse1, feld::KT_Adresse1);
        Festnetz = Gekuerzt(Festnetz, feld::KT_Festnetz);
        EMail = Gekuerzt(EMail, feld::KT_EMail);
        Web = Gekuerzt(Web, feld::KT_Web);
        Land = Gekuerzt(Land, feld::KT_Land);
        // A number that stays foreign empties the phone and the e-mail together, and the test for
        // both being empty below then drops the shop.
        TelefonNormieren(Festnetz, EMail);
        WebAdresseNormieren(Web);
        EMail = EMail.trimmed();
        Name = UmlauteKorrigieren(Name);
        Adresse1 = UmlauteKorrigieren(Adresse1);
        Ort = UmlauteKorrigieren(Ort);
        Inhaber = UmlauteKorrigieren(Inhaber);
        if (Festnetz.isEmpty() && EMail.isEmpty()) {
            LogHaendlerseitenImport(u"!!! --- Kein Eintrag möglich --- Tel und Mail bei "_s + Name + u" leer."_s);
            return;
        }
        // 0 stands for a shop without a landline, -1 for a landline that no contact has; only a
        // value above 0 selects a contact by its ID.
        qint64 GefundenID = 0;
        if (!Festnetz.isEmpty()) {
            GefundenID = Festnetze_.value(NurZiffern(Festnetz), -1);
            if (GefundenID >= 0)
                LogHaendlerseitenImport(u"--- Tel.Nr ist bereits vorhanden von "_s + Name);
        }
        TSQL_Select s;
        s.AddTable(tabelle::KONTAKTE);
        for (const QString& f : VergleichsFelder)
            s.AddFeld(f);
        // A known number narrows the search to one contact, otherwise the postcode does. With
        // neither, no condition is added and the shop is compared with the whole table.
        if (GefundenID > 0)
            s.AddWhere(feld::KT_ID, GefundenID, u"="_s);
        else if (!PLZ.isEmpty())
            s.AddWhere(feld::KT_PLZ, PLZ, u"="_s);
        s.AddSort(feld::KT_ID);
        std::unique_ptr<data::Dataset> q = OeffnenHaendlerseitenImport(s);
        if (q->recordCount() > 0) {
            // From here on the number is digits only, the form Ergaenzen needs for its own
            // comparison. Without candidates this step is skipped, and Eintragen gets the number
            // as TelefonNormieren left it.
            Festnetz = NurZiffern(Festnetz);
            // Filled at the first row that needs it. The answer depends on the shop and not on the
            // row, so the extra query runs at most once per shop.
            std::optional<bool> GleicheAdresseBeiPLZ;
            for (int z = 0; z < q->recordCount(); ++z) {
                auto W = [&](int Spalte) { return q->value(z, Spalte).toString(); };
                const bool AdresseGleich = TextGleichUndNichtLeer(W(7), Adresse1) || TextGleichUndNichtLeer(W(8), Adresse1);
                bool Treffer = false;
                if (!Festnetz.isEmpty()) {
                    // With a landline, the stored landline, the mobile number or either address
                    // line decides; the e-mail is not looked at.
                    Treffer = NurZiffern(W(3)) == Festnetz || NurZiffern(W(4)) == Festnetz || AdresseGleich;
                } else {
                    Treffer = TextGleichUndNichtLeer(W(5), EMail) || AdresseGleich || TextGleichUndNichtLeer(W(13), EMail);
                    if (!Treffer) {
                        if (!GleicheAdresseBeiPLZ)
                            GleicheAdresseBeiPLZ = LadenVergleichen(Name, PLZ, Adresse1);
                        // Without a phone, a contact with the same postcode and first address word
                        // is too uncertain to complete and too close to insert beside, so the shop
                        // is dropped with a log line only.
                        if (*GleicheAdresseBeiPLZ) {
                            LogHaendlerseitenImport(u"!!! --- Kein Eintrag möglich --- Kein Tel vorhanden. Es gibt schon DS mit gleicher PLZ "
                                "und Adressteil wie "_s + Name);
                            return;
                        }
                    }
                }
                // The first matching row in KT_ID order is completed and ends the search, so one
                // shop changes one contact at most.
                if (Treffer) {
                    LogHaendlerseitenImport(u"Der Laden "_s + Name + u" ist in der DB bereits mit der ID: "_s + W(0) + u" vorhanden."_s);
                    Ergaenzen(*q, z, Name, PLZ, Ort, Adresse1, Festnetz, EMail, Web, Land);
                    return;
                }
            }
        }
        LogHaendlerseitenImport(u"Der Laden "_s + Name + u" ist noch nicht in der DB vorhanden, wird also neu angelegt...\r\n"_s);
        // A country fixed by the schema takes precedence over the one from the page, and the owner
        // is passed on only if the schema asks for it.
        Eintragen(Name, Adresse1, L.Adresse2, PLZ, Ort, Festnetz, L.EMail, L.Web,
                  Schema_.InhaberEintragen ? Inhaber : QString(), Schema_.Land.isEmpty() ? L.Land : Schema_.Land);
    }

private:
    // A contact of the same postcode with the same first word in an address line. Rows that
    // give nothing to compare are passed over.
    bool LadenVergleichen(const QString& Name, const QString& PLZ, const QString& Adresse1)
    {
        TSQL_Select s;
        s.AddTable(tabelle::KONTAKTE);
        for (const QString f : {feld::KT_Name, feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_PLZ})
            s.AddFeld(f);
        s.AddWhere(feld::KT_PLZ, PLZ, u"="_s);
        std::unique_ptr<data::Dataset> q = OeffnenHaendlerseitenImport(s);
        // Only the part before the first blank counts: "Hauptstraße 5" and "Hauptstraße 12" both
        // give "Hauptstraße" and match, whatever the house number.
        const QString Wort = ErstesWort(Adresse1);
        for (int z = 0; z < q->recordCount(); ++z) {
            const QString A1 = q->value(z, 1).toString(), A2 = q->value(z, 2).toString();
            if (TextLeer(q->value(z, 3).toString()) || (TextLeer(A1) && TextLeer(A2)))
                continue;
            LogHaendlerseitenImport(u"Teste Name: "_s + Name + u"  PLZ: "_s + PLZ + u"  Adresse1: "_s + Wort + u"  gegen: "_s
                + q->value(z, 0).toString());
            if (TextGleich(q->value(z, 3).toString(), PLZ)
                && (TextGleichUndNichtLeer(ErstesWort(A1), Wort) || TextGleichUndNichtLeer(ErstesWort(A2), Wort)))
                return true;
        }
        return false;
    }

    // Writes one field of one contact with its own statement, so the counter grows per field and
    // not per contact. Alt serves the log line only.
    void Aendern(qint64 ID, const QString& Feld, const QString& Alt, const QString& Neu)
    {
        TSQL_Update u;
        u.AddTable(tabelle::KONTAKTE);
        u.AddSet(Feld, Neu);
        u.AddWhere(feld::KT_ID, ID, u"="_s);
        const QString SQL = u.SQLausgeben();
        if (SQL.isEmpty())
            throw std::runtime_error("Die Änderung des Kontakts konnte nicht gebildet werden.");
        std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
        SQLTextSetzen(*q, SQL);
        q->execute();
        LogHaendlerseitenImport(u"Updaten  Feld: "_s + Feld + u" Alter Wert: "_s + Alt + u" Neuer Wert: "_s + Neu + u" ID: "_s
            + QString::number(ID));
        ++E_.Aktualisiert;
    }

    // Completes the contact in row z of the opened result. Name, postcode, town and address only
    // fill blanks, while phone, e-mail, web address and country may replace a stored value.
    // Festnetz has to arrive as bare digits and Web normalised, as Laden passes them; otherwise
    // equal values would look changed and be written on every import.
    void Ergaenzen(data::Dataset& q, int z, const QString& Name, const QString& PLZ, const QString& Ort,
                   const QString& Adresse1, const QString& Festnetz, const QString& EMail, const QString& Web,
                   const QString& Land)
    {
        auto W = [&](int Spalte) { return q.value(z, Spalte).toString(); };
        const qint64 ID = q.value(z, 0).toLongLong();
        const QString Quellen = QuelleInListe(W(2), Quelle_.Name);
        if (Quellen != W(2)) {
            // The list is left alone rather than cut when it would be too long: half a source name
            // would not be recognised by QuelleInListe and would be appended again next time. A
            // field length of 0 or less counts as 1 here.
            if (Quellen.size() <= qMax(FeldlaengeZuFeld(feld::KT_Merkmal4), 1))
                Aendern(ID, feld::KT_Merkmal4, W(2), Quellen);
            else
                LogHaendlerseitenImport(u"Merkmal4 ist voll, die Quelle wird nicht angefügt. ID: "_s + QString::number(ID));
        }
        auto WennLeer = [&](int Spalte, const QString& Feld, const QString& Neu) {
            if (!TextLeer(Neu) && TextLeer(W(Spalte)))
                Aendern(ID, Feld, W(Spalte), Neu);
        };
        WennLeer(1, feld::KT_Name, Name);
        WennLeer(9, feld::KT_PLZ, PLZ);
        WennLeer(10, feld::KT_Ort, Ort);
        WennLeer(7, feld::KT_Adresse1, Adresse1);
        // Phone and web address count as changed when their digits or their normalised form
        // differ: the same page imported again changes nothing.
        if (!Festnetz.isEmpty() && NurZiffern(W(3)) != Festnetz) {
            // The digits were only for comparing; the stored number gets its formatted form, cut
            // to the field.
            QString Formatiert;
            TelefonnummerFormatieren(Festnetz, Formatiert);
            Aendern(ID, feld::KT_Festnetz, W(3), Gekuerzt(Formatiert, feld::KT_Festnetz));
        }
        // No free-mail fragments are passed, so only the domain and the stored role address decide
        // in MailPasstZuWeb.
        if (!EMail.isEmpty() && !TextGleich(EMail, W(5)) && MailPasstZuWeb(EMail, W(5)))
            Aendern(ID, feld::KT_EMail, W(5), EMail);
        QString WebGespeichert = W(6);
        WebAdresseNormieren(WebGespeichert);
        if (!Web.isEmpty() && !TextGleich(Web, WebGespeichert))
            Aendern(ID, feld::KT_Web, W(6), Web);
        if (!Land.isEmpty() && !TextGleich(Land, W(14)))
            Aendern(ID, feld::KT_Land, W(14), Land);
    }

    // Inserts a shop that Laden could not match. Phone, e-mail and country are taken by value
    // because they are changed here. Name, first address line and at least a phone or an e-mail
    // are required; a shop that lacks them is logged and left out before a key is drawn.
    void Eintragen(const QString& Name, const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                   const QString& Ort, QString Festnetz, QString EMail, const QString& Web, const QString& RgName1,
                   QString Land)
    {
        LogHaendlerseitenImport(u"NeuenLadenEintragen 1"_s);
        // Runs before TelefonNormieren, which may empty the e-mail. A country found in the mail
        // domain replaces the one passed in.
        LandAusDomain(EMail, Land);
        TelefonNormieren(Festnetz, EMail);
        QString Formatiert;
        TelefonnummerFormatieren(Festnetz, Formatiert);
        if ((Festnetz.isEmpty() && EMail.isEmpty()) || TextLeer(Name) || TextLeer(Adresse1)) {
            LogHaendlerseitenImport(u"Nicht eingetragen (Name, Adresse oder Telefon und Mail fehlen): "_s + Name);
            return;
        }
        QString Bundesland;
        bool Zahl = false;
        const qlonglong PLZZahl = PLZ.toLongLong(&Zahl);
        // The postcode is looked up as a number, so "01067" searches for 1067. Text that is no
        // number, or one beyond the 32-bit range, skips the lookup and leaves the state empty.
        if (Zahl && PLZZahl >= 0 && PLZZahl <= 2147483647) {
            TSQL_Select s;
            s.AddTable(tabelle::POSTLEITZAHLEN);
            s.AddFeld(feld::PLZ_Bundesland);
            s.AddWhere(feld::PLZ_PLz, PLZZahl, u"="_s);
            std::unique_ptr<data::Dataset> q = OeffnenHaendlerseitenImport(s);
            if (q->recordCount() > 0)
                Bundesland = q->value(0, 0).toString();
        }
        const qint64 ID = NeuerSchluessel_();
        TSQL_Insert i;
        i.AddTable(tabelle::KONTAKTE);
        i.AddSet(feld::KT_ID, ID);
        i.AddSet(feld::KT_Anrede, u"Firma"_s);
        // Every text is cut to its field: a long value from a page must not fail the insert.
        auto Setzen = [&](const QString& Feld, const QString& Wert) { i.AddSet(Feld, Gekuerzt(Wert.trimmed(), Feld)); };
        Setzen(feld::KT_Name, Name);
        Setzen(feld::KT_Adresse1, Adresse1);
        Setzen(feld::KT_Adresse2, Adresse2);
        Setzen(feld::KT_PLZ, PLZ);
        Setzen(feld::KT_Ort, Ort);
        Setzen(feld::KT_Bundesland, Bundesland);
        Setzen(feld::KT_Festnetz, Formatiert);
        Setzen(feld::KT_EMail, EMail);
        Setzen(feld::KT_Web, Web);
        Setzen(feld::KT_Land, Land);
        Setzen(feld::KT_Merkmal4, Quelle_.Name);
        Setzen(feld::KT_Merkmal5, u"Fahrrad-Laden"_s);
        if (!TextLeer(RgName1))
            Setzen(feld::KT_Rg_Name1, RgName1);
        const QString SQL = i.SQLausgeben();
        if (SQL.isEmpty())
            throw std::runtime_error("Die Anweisung für den neuen Kontakt konnte nicht gebildet werden.");
        LogHaendlerseitenImport(u"NeuenLadenEintragen 4  FDQc.SQL.text: "_s + SQL);
        std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
        SQLTextSetzen(*q, SQL);
        q->execute();
        // Done after the insert has succeeded: a later shop in the same import with this number
        // then finds the new contact and completes it instead of creating a second one. A number
        // already in the map keeps its first contact.
        const QString Ziffern = NurZiffern(Festnetz);
        if (!Ziffern.isEmpty() && !Festnetze_.contains(Ziffern))
            Festnetze_.insert(Ziffern, ID);
        ++E_.Hinzugefuegt;
    }

    // The source, the schema and the result are held by reference and have to outlive the run;
    // LaedenEintragen keeps them alive in its own scope.
    const THaendlerQuelle& Quelle_;
    const THaendlerseitenSchema& Schema_;
    std::function<qint64()> NeuerSchluessel_;
    TWebImportErgebnis& E_;
    // Landline digits to the KT_ID of the first contact that has them.
    QHash<QString, qint64> Festnetze_;
};

} // namespace

// Unknown page type or missing connection returns with Fehler set before the progress display
// starts. After that, each way out calls FortschrittBeenden, and errors come back as text in the
// result instead of as exceptions.
TWebImportErgebnis LaedenEintragen(const THaendlerQuelle& Quelle, const QList<TLaden>& Laeden)
{
    TWebImportErgebnis Ergebnis;
    const THaendlerseitenSchema* Schema = HaendlerseitenSchema(Quelle.Schema);
    data::Connection* Verbindung = SQLVerbindung();
    if (!Schema || !Verbindung) {
        Ergebnis.Fehler = Schema ? u"Keine Verbindung zur Datenbank."_s : u"Unbekannte Seitenart."_s;
        return Ergebnis;
    }
    LogHaendlerseitenImport(u"Kontaktimport Web "_s + Quelle.Name);
    // An empty list still gives the progress display a range of 1. The cancel flag is cleared
    // next, so a cancel left from an earlier run does not stop this one.
    FortschrittStarten(qMax(1, int(Laeden.size())), 1, true);
    FortschrittAbbrechen = false;
    try {
        // The first key is drawn before the transaction: the key sequence is created on its
        // first use and could not be used inside the transaction that created it.
        std::optional<qint64> Vorrat = NeuenSchluesselZiehen(tabelle::KONTAKTE, feld::KT_ID);
        // Hands out the key drawn in advance once, then draws a new one per call. It holds Vorrat
        // by reference, so Vorrat has to live as long as the run.
        auto NeuerSchluessel = [&Vorrat]() -> qint64 {
            if (Vorrat) {
                const qint64 k = *Vorrat;
                Vorrat.reset();
                return k;
            }
            return NeuenSchluesselZiehen(tabelle::KONTAKTE, feld::KT_ID);
        };
        data::Transaction Tx(*Verbindung);
        TImportLauf Lauf(Quelle, *Schema, NeuerSchluessel, Ergebnis);
        int Nummer = 0;
        for (const TLaden& L : Laeden) {
            FortschrittSchritt(1, QString::number(++Nummer));
            // Read before each shop and not after the last one; once that shop is loaded, the run
            // goes on to the commit.
            if (FortschrittAbbrechen) {
                Tx.rollback();
                Ergebnis = {};
                Ergebnis.Abgebrochen = true;
                FortschrittBeenden();
                return Ergebnis;
            }
            Lauf.Laden(L);
        }
        Tx.commit();
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Kontaktimport Web "_s + Quelle.Name + u": "_s + data::errorMessage(e), true);
        // The counters may already hold changes that were never committed, so the whole result is
        // replaced before the error text is set.
        Ergebnis = {};
        Ergebnis.Fehler = data::errorMessage(e);
    }
    FortschrittBeenden();
    return Ergebnis;
}

QString WebImportErgebnisText(const QString& Datei, const TWebImportErgebnis& Ergebnis)
{
    return Datei + u"\r\n\r\n"_s + u"Hinzugefügt    : "_s + QString::number(Ergebnis.Hinzugefuegt) + u"\r\n"_s
        + u"Felder updated : "_s + QString::number(Ergebnis.Aktualisiert);
}

// Index maps the lower-case domain to its position in the list, which keeps the order and the
// first spelling: "Shop.example" followed by "shop.example" gives one entry "Shop.example" with 2.
QList<TMailserver> MailserverZaehlen(const QStringList& Adressen)
{
    QList<TMailserver> l;
    QHash<QString, qsizetype> Index;
    for (const QString& a : Adressen) {
        if (TextLeer(a))
            continue;
        const qsizetype p = a.lastIndexOf(u'@');
        const QString Server = (p < 0 ? a : a.mid(p + 1)).trimmed();
        const QString Schluessel = Server.toLower();
        const auto it = Index.constFind(Schluessel);
        if (it == Index.cend()) {
            Index.insert(Schluessel, l.size());
            l.append({Server, 1});
        } else {
            ++l[*it].Anzahl;
        }
    }
    return l;
}

// The sum covers the listed domains only: counts of 7, 5 and 4 give two lines and the sum 12. If
// none reaches 5, the heading still appears, with 0.
QString MailserverStatistik(const QList<TMailserver>& Server)
{
    if (Server.isEmpty())
        return {};
    int Summe = 0;
    QString Zeilen;
    for (const TMailserver& m : Server)
        if (m.Anzahl > 4) {
            Summe += m.Anzahl;
            Zeilen += m.Server + u" ("_s + QString::number(m.Anzahl) + u")"_s + u"\r\n"_s;
        }
    return u"Gesamt (5 oder mehr pro Server): "_s + QString::number(Summe) + u"\r\n\r\n"_s + Zeilen;
}

// The position is searched in a lower-case copy and used in the original, so both need the same
// length. The word after a blank is tried first, then after a hyphen, then glued on, and one call
// replaces one place: with "str.", "Lange Str. 5" becomes "Lange Straße 5" and "Hauptstr. 5"
// becomes "Hauptstraße 5".
void StrassenwortNormieren(QString& Adresse, const QString& Wort)
{
    const QString w = Wort.trimmed().toLower();
    if (w.isEmpty())
        return;
    const QString klein = Adresse.toLower();
    qsizetype p = klein.indexOf(u' ' + w);
    if (p >= 0) {
        Adresse.replace(p, w.size() + 1, u" Straße"_s);
        return;
    }
    p = klein.indexOf(u'-' + w);
    if (p >= 0) {
        Adresse.replace(p, w.size() + 1, u"-Straße"_s);
        return;
    }
    p = klein.indexOf(w);
    if (p >= 0)
        Adresse.replace(p, w.size(), u"straße"_s);
}

// "+49 30 123" loses its prefix and the blank behind it and becomes "030 123". The test for "00"
// and "+" has to follow this step, or German numbers would be emptied too.
void TelefonNormieren(QString& Telefon, QString& EMail)
{
    Telefon = Telefon.trimmed();
    for (const QString& Vorwahl : {u"+49"_s, u"0049"_s}) {
        if (Telefon.startsWith(Vorwahl)) {
            Telefon = u'0' + Telefon.mid(Vorwahl.size()).trimmed();
            break;
        }
    }
    if (Telefon.startsWith(u"00"_s) || Telefon.startsWith(u'+')) {
        Telefon.clear();
        EMail.clear();
    }
}

void WebAdresseNormieren(QString& Web)
{
    if (Web.isEmpty())
        return;
    Web = Web.trimmed();
    if (Web.startsWith(u"http://"_s, Qt::CaseInsensitive))
        Web = Web.mid(7);
    if (Web.endsWith(u'/'))
        Web.chop(1);
}

void LandAusDomain(const QString& Text, QString& Land)
{
    static const std::pair<const char16_t*, const char16_t*> Domains[] = {
        {u".nl", u"Niederlande"}, {u".be", u"Belgien"},  {u".fr", u"Frankreich"}, {u".at", u"Österreich"},
        {u".ch", u"Schweiz"},     {u".pl", u"Polen"},    {u".dk", u"Dänemark"},   {u".lu", u"Luxemburg"}};
    // The keys are a dot and two letters, so three characters are enough; a longer ending such as
    // ".com" gives "com" and matches none.
    const QString Ende = Text.trimmed().right(3);
    for (const auto& [Domain, Name] : Domains)
        if (Ende.compare(QString::fromUtf16(Domain), Qt::CaseInsensitive) == 0) {
            Land = QString::fromUtf16(Name);
            return;
        }
}

// The order of the tests matters: a blank stored address accepts even a free-mail one, and the
// role names protect the stored address only when both domains are equal. A different domain
// replaces even a stored "info@".
bool MailPasstZuWeb(const QString& Neu, const QString& Gespeichert, const QStringList& Freemail)
{
    if (TextLeer(Gespeichert))
        return true;
    auto Domain = [](const QString& a) {
        const qsizetype p = a.indexOf(u'@');
        return (p < 0 ? a : a.mid(p + 1)).trimmed();
    };
    const QString NeuDomain = Domain(Neu);
    for (const QString& t : Freemail)
        if (!TextLeer(t) && NeuDomain.contains(t.trimmed(), Qt::CaseInsensitive))
            return false;
    if (!TextGleich(NeuDomain, Domain(Gespeichert)))
        return true;
    const QString g = Gespeichert.trimmed();
    for (const QString& v : {u"info@"_s, u"service@"_s, u"kontakt@"_s})
        if (g.startsWith(v, Qt::CaseInsensitive))
            return false;
    return true;
}

// A source already listed, or a blank one, returns the stored text untouched, even its blanks, so
// that Ergaenzen sees no difference and writes nothing. "a,b," with "c" gives "a,b,c" without a
// doubled comma.
QString QuelleInListe(const QString& Gespeichert, const QString& Quelle)
{
    if (TextLeer(Quelle))
        return Gespeichert;
    for (const QString& t : Gespeichert.split(u','))
        if (TextGleich(t, Quelle))
            return Gespeichert;
    QString l = Gespeichert.trimmed();
    if (!l.isEmpty() && !l.endsWith(u','))
        l += u',';
    return l + Quelle.trimmed();
}

QString NurZiffern(const QString& Text) { return ZiffernFiltern(Text, true, false); }

} // namespace korv
