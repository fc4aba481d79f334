/*
 * Exchanges rental order files with partners by FTP for up to four areas, and sets one field in
 * many rental orders. Sending rebuilds the shop's own files in the partner folder and uploads them
 * area by area; receiving deletes the own files there, downloads what the folder lacks and reads
 * it into one sorted list. Both go through KoopFtpUebertragung, which turns FTP errors into codes,
 * and hold a TLaufSperre for the whole run. Most settings come from the settings table, but
 * password, permission for plain transfer and certificates come from the workstation's ini file.
 */
#include "database/business/Koopaustausch.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/settings/EinstellLib.h"
#include "platform/net/FtpClient.h"
#include "platform/os/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Basis = u"Basis"_s;

// Nothing means that the setting could not be read, which differs from a stored empty value; each
// caller picks its own default for that case.
std::optional<QVariant> EinstellungKoopaustausch(const QString& Key)
{
    QVariant Wert;
    if (!EinstellungLesen(Basis, Key, Wert))
        return std::nullopt;
    return Wert;
}

// The default counts only where no value is stored; a stored value decides even when it is empty.
bool Schalter(int Bereich, const QString& Teil, bool Standard)
{
    const auto w = EinstellungKoopaustausch(KoopEinstellung(Bereich, Teil));
    return w ? EinstellungWahr(*w) : Standard;
}

// The closing underscore belongs to the rule: "Partner1_" does not match the files of partner 12,
// which begin with "Partner12_".
QString EigenesPraefix(int EigenePartnerNr)
{
    return u"Partner"_s + QString::number(EigenePartnerNr) + u'_';
}

// Partner 7 and area 2 give "Partner7_2_". As this extends the own prefix, a search for
// "Partner7_*" finds the files of all areas, while a search with this one leaves the other areas
// alone.
QString BereichsPraefix(int EigenePartnerNr, int Bereich)
{
    return EigenesPraefix(EigenePartnerNr) + QString::number(Bereich) + u'_';
}

// A name from a server shown in a message: control characters as "?", so the message stays one
// readable text.
QString NameZeigen(const QString& Name)
{
    QString n = Name;
    for (QChar& c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'?';
    return n;
}

} // namespace

// The total is 5 * 60 * 1000 = 300000 ms, five minutes. In KoopFtpUebertragung a download over the
// size limit only skips that file, while a stall or the time limit during a transfer ends it with
// KoopAbbruch.
net::TransferLimits TKoopWaechter::KoopGrenzen()
{
    net::TransferLimits g;
    g.stallMs = net::TransferLimits::defaultStallMs;
    g.totalMs = 5 * 60 * 1000;
    g.maxBytes = KoopDateiHoechstBytes;
    return g;
}

namespace {

// A run's progress lets the windows answer, so a second run could start inside the first (a click
// on the cockpit, an automatic sending after a save); one run at a time holds this.
bool LaufAktiv = false;

class TLaufSperre {
public:
    // Frei_ is taken from the flag before the body sets it, so it tells whether this object
    // started the run. An object created inside a running one gets false and leaves the flag set
    // when it goes.
    TLaufSperre()
        : Frei_(!LaufAktiv)
    {
        LaufAktiv = true;
    }
    ~TLaufSperre()
    {
        if (Frei_)
            LaufAktiv = false;
    }
    // A copy would carry Frei_ as well and clear the flag at its own end, while the run still goes
    // on.
    TLaufSperre(const TLaufSperre&) = delete;
    TLaufSperre& operator=(const TLaufSperre&) = delete;
    bool Frei() const { return Frei_; }

private:
    bool Frei_;
};

} // namespace

bool KoopLaeuft()
{
    return LaufAktiv;
}

QString KoopBesetztText()
{
    return u"Die Kooperationsdaten werden gerade übertragen. Bitte versuchen Sie es erneut, wenn diese "
           "Übertragung beendet ist."_s;
}

// Area 2 and "Passwort" give "Koop2_Passwort". KoopFehlertext shows the same key to the user, so
// reading and message stay in step through this function.
QString KoopIniSchluessel(int Bereich, const QString& Teil)
{
    return u"Koop"_s + QString::number(Bereich) + u'_' + Teil;
}

// The spelling depends on area and part: "aktiv" is "Basis_Verleih_Koop1_aktiv" for area 1 but
// "Basis_Verleih_koop2_aktiv" for area 2, while "User" keeps the capital in every area. The list
// is compared with case, so a caller must pass the part exactly as written here.
QString KoopEinstellung(int Bereich, const QString& Teil)
{
    static const QStringList Klein = {u"aktiv"_s, u"OrdnerServer"_s, u"Passwort"_s, u"Bereich"_s,
                                      u"verfuegbarkeit_senden"_s};
    const bool k = Bereich > 1 && Klein.contains(Teil);
    return u"Basis_Verleih_"_s + (k ? u"koop"_s : u"Koop"_s) + QString::number(Bereich) + u'_' + Teil;
}

// Fills all four records, inactive ones included; callers test aktiv themselves. Area b lies at
// index b - 1. Server and User are assigned only where the setting exists, so a record passed in
// with old values would keep them; EigeneKoopDatenZumServer passes a new one.
void ServerdatenZusammenstellen(TKoopBereiche& Bereiche, const QString& PartnerOrdner, const QString& IniPfad)
{
    os::IniFile Ini;
    const bool IniDa = !IniPfad.isEmpty() && Ini.load(IniPfad);
    for (int b = 1; b <= 4; ++b) {
        TKoop_IniRec& r = Bereiche[std::size_t(b - 1)];
        r.aktiv = Schalter(b, u"aktiv"_s, false);
        r.LokalerPartnerOrdner = PartnerOrdner;
        r.EigeneDatenVomServerHolen = Schalter(b, u"AuchEigeneHolen"_s, true);
        if (const auto w = EinstellungKoopaustausch(KoopEinstellung(b, u"OrdnerServer"_s)))
            r.Server = w->toString();
        if (const auto w = EinstellungKoopaustausch(KoopEinstellung(b, u"User"_s)))
            r.User = w->toString();
        // The password lives in this workstation's owner-only Korvantis.ini, never in the shared
        // settings table: whatever that table may still hold under the old key is not read.
        r.PasswortVorhanden = IniDa && Ini.contains(KoopIniSektion, KoopIniSchluessel(b, u"Passwort"_s));
        r.Passwort = r.PasswortVorhanden ? Ini.value(KoopIniSektion, KoopIniSchluessel(b, u"Passwort"_s)) : QString();
        // Without a readable ini file this is false, so plain transfer has to be allowed expressly
        // at the workstation.
        r.UnverschluesseltErlaubt =
            IniDa && EinstellungWahr(Ini.value(KoopIniSektion, KoopIniSchluessel(b, u"Unverschluesselt"_s)));
        r.Zertifikate = IniDa ? TextTrimmen(Ini.value(KoopIniSektion, KoopIniSchluessel(b, u"Zertifikate"_s))) : QString();
    }
}

// The list is cleared first, so with a missing setting the caller gets false and an empty list,
// not the areas of an earlier call.
bool SendebereicheErmitteln(QStringList& Liste, int Bereich)
{
    Liste.clear();
    const auto w = EinstellungKoopaustausch(KoopEinstellung(Bereich, u"Bereich"_s));
    if (!w)
        return false;
    Liste = SendebereicheAusText(w->toString());
    return true;
}

// The four values are assigned by position, so their order must follow the members of
// TKoopSchalter. A missing setting counts as switched on.
TKoopSchalter KoopSchalterLesen(int Bereich)
{
    return {Schalter(Bereich, u"verfuegbarkeit_senden"_s, true), Schalter(Bereich, u"Name_senden"_s, true),
            Schalter(Bereich, u"Kontaktdaten_senden"_s, true), Schalter(Bereich, u"Bemerkung_senden"_s, true)};
}

int KoopTageAbHeute(int Bereich)
{
    const auto w = EinstellungKoopaustausch(KoopEinstellung(Bereich, u"TageAbHeute"_s));
    return w ? EinstellungGanzzahl(*w) : 0;
}

// KoopOk gives an empty text without the heading; a code without a case of its own still appears
// with its number.
QString KoopFehlertext(int Code, const QString& Ordner, int Bereich)
{
    QString Text;
    switch (Code) {
    case KoopOk: return {};
    case KoopKeinOrdner: Text = u"Lokaler Partnerordner "_s + Ordner + u" existiert nicht"_s; break;
    case KoopKeinServer: Text = u"Konnte keinen Serverordner ermitteln"_s; break;
    case 3: Text = u"Konnte keinen User ermitteln"_s; break;
    case 4: Text = u"Konnte kein Passwort ermitteln"_s; break;
    case KoopKeineVerbindung: Text = u"Konnte nicht mit dem Server verbinden"_s; break;
    case KoopKeineDatei: Text = u"Keine Dateien im lokalen Ordner gefunden"_s; break;
    case KoopKeinTls:
        Text = u"Der Server bietet keine verschlüsselte Verbindung (TLS) an; unverschlüsselt wird nur "
               "übertragen, wo es an diesem Arbeitsplatz für den Kooperationsbereich erlaubt ist"_s;
        break;
    case KoopKeinPasswort:
        Text = u"An diesem Arbeitsplatz ist kein FTP-Passwort für den Kooperationsbereich "_s
            + QString::number(Bereich) + u" hinterlegt (Korvantis.ini, Abschnitt ["_s + KoopIniSektion
            + u"], Schlüssel "_s + KoopIniSchluessel(Bereich, u"Passwort"_s) + u')';
        break;
    case KoopAbbruch: Text = u"Die Übertragung wurde abgebrochen"_s; break;
    default: Text = u"Fehler "_s + QString::number(Code); break;
    }
    return u"Online Mietaufträge: \r\n"_s + Text;
}

// Folder, server and password are checked in this order before any connection, and the first
// failure decides the code. Errors after connecting end in KoopAbbruch, but the lists keep what
// was moved until then, so the caller can still use it.
TKoopUebertragung KoopFtpUebertragung(const QString& LokalerOrdner, int Bereich, bool Hochladen,
                                      const TKoop_IniRec& Rec, int EigenePartnerNr, const TKoopWaechter& Waechter)
{
    TKoopUebertragung u;
    if (LokalerOrdner.isEmpty() || !QFileInfo(LokalerOrdner).isDir()) {
        u.Code = KoopKeinOrdner;
        return u;
    }
    if (TextTrimmen(Rec.Server).isEmpty()) {
        u.Code = KoopKeinServer;
        return u;
    }
    if (!Rec.PasswortVorhanden) {
        u.Code = KoopKeinPasswort;
        return u;
    }
    const QDir Ordner(LokalerOrdner);
    QStringList Lokal;
    if (Hochladen) {
        // Checked before connecting: without a new file the server's copy must stay.
        Lokal = Ordner.entryList({BereichsPraefix(EigenePartnerNr, Bereich) + u'*'}, QDir::Files, QDir::Name);
        if (Lokal.isEmpty()) {
            u.Code = KoopKeineDatei;
            u.Meldungen << u"Die Datei dieses Bereichs auf dem Server bleibt unverändert."_s;
            return u;
        }
    }
    net::FtpOptions o;
    o.host = TextTrimmen(Rec.Server);
    o.user = Rec.User;
    o.password = Rec.Passwort;
    o.plainAllowed = Rec.UnverschluesseltErlaubt;
    o.caFile = Rec.Zertifikate;
    o.limits = Waechter.Grenzen;
    // Each step reports to the caller under the name of the file it moves.
    const auto Fortschritt = [&Waechter](const QString& Datei) -> net::TransferProgress {
        if (!Waechter.Fortschritt)
            return {};
        // The file name is captured by value because this function object outlives the call that
        // makes it; Waechter is captured by reference and must live as long as the transfer.
        return [&Waechter, Datei](qint64 Bewegt, qint64 Gesamt) { return Waechter.Fortschritt(Datei, Bewegt, Gesamt); };
    };
    o.progress = Fortschritt({});
    net::FtpClient c(o);
    try {
        c.connect();
    } catch (const net::FtpError& e) {
        // A missing TLS offer gets its own code, since the permission in the ini file can settle
        // it; other failures to connect share one code and differ in the error text.
        u.Code = e.kind() == net::FtpError::Kind::TlsMissing ? KoopKeinTls : KoopKeineVerbindung;
        u.Fehler = e.message();
        return u;
    }
    try {
        if (Hochladen) {
            // The new file goes up before the old one goes, so a partner never finds none; only
            // this area's older files are deleted, the shop's files of other areas on a shared
            // server stay.
            for (const QString& Name : Lokal) {
                c.upload(Ordner.filePath(Name), Name, Fortschritt(Name));
                u.Hochgeladen << Name;
            }
            const QString Praefix = BereichsPraefix(EigenePartnerNr, Bereich);
            for (const QString& Name : c.list()) {
                // The listing also contains the files just uploaded; without the comparison with
                // Lokal the loop would delete them again.
                if (!Name.startsWith(Praefix, Qt::CaseInsensitive) || Lokal.contains(Name))
                    continue;
                if (!net::FtpClient::safeFileName(Name))
                    continue;
                c.remove(Name);
                u.AufServerGeloescht << Name;
            }
            return u;
        }
        QStringList Namen;
        try {
            Namen = c.list();
        } catch (const net::FtpError& e) {
            // A failed listing counts as an empty one; a cancelled or stopped one ends the run.
            using K = net::FtpError::Kind;
            if (e.kind() == K::Cancelled || e.kind() == K::Stalled || e.kind() == K::TimeLimit)
                throw;
        }
        const QString Eigene = EigenesPraefix(EigenePartnerNr);
        for (const QString& Name : Namen) {
            // Tested before the name becomes part of a local path, as it comes from the server. A
            // refused name is noted and the remaining files still come.
            if (!net::FtpClient::safeFileName(Name)) {
                u.Abgelehnt << Name;
                u.Meldungen << u"Der Server nennt eine Datei \""_s + NameZeigen(Name)
                        + u"\"; ein solcher Name wird nicht als lokale Datei übernommen."_s;
                continue;
            }
            if (!Rec.EigeneDatenVomServerHolen && Name.startsWith(Eigene, Qt::CaseInsensitive))
                continue;
            // A file already in the folder is not fetched again. The own ones can come anew
            // because PartnerDatenVomServerHolen deletes them beforehand.
            if (QFileInfo::exists(Ordner.filePath(Name)))
                continue;
            try {
                c.download(Name, Ordner.filePath(Name), Fortschritt(Name));
            } catch (const net::FtpError& e) {
                // A file too large is the partner's matter: the others still come.
                if (e.kind() != net::FtpError::Kind::TooLarge)
                    throw;
                u.ZuGross << Name;
                u.Meldungen << e.message();
                continue;
            }
            u.Geholt << Name;
        }
    } catch (const net::FtpError& e) {
        // Reached by any FTP error after connecting, not only by a cancel; both callers stop at
        // this code instead of trying the next area.
        u.Code = KoopAbbruch;
        u.Fehler = e.message();
    }
    return u;
}

// Deletes only files with the own prefix, not those received from partners, and only in the
// folders of active areas. The result counts files really removed; where areas share a folder, a
// later pass does not count them twice.
int LokalePartnerdateienLoeschen(const TKoopBereiche& Bereiche, int EigenePartnerNr)
{
    int n = 0;
    for (const TKoop_IniRec& r : Bereiche) {
        if (!r.aktiv || r.LokalerPartnerOrdner.isEmpty())
            continue;
        const QDir d(r.LokalerPartnerOrdner);
        for (const QString& Name : d.entryList({EigenesPraefix(EigenePartnerNr) + u'*'}, QDir::Files))
            n += QFile::remove(d.filePath(Name)) ? 1 : 0;
    }
    return n;
}

namespace {

// The message box of a transfer that did not end with code 0.
QString UebertragungsMeldung(const TKoopUebertragung& u, const QString& Ordner, int Bereich)
{
    QString Text = KoopFehlertext(u.Code, Ordner, Bereich);
    if (!u.Fehler.isEmpty())
        Text += u"\r\n"_s + u.Fehler;
    for (const QString& m : u.Meldungen)
        Text += u"\r\n"_s + m;
    return Text;
}

// Collects the orders of one area and writes its file. If none is written, only the message is
// noted: the upload that follows finds no file, since the old ones were deleted before, and
// answers KoopKeineDatei, which leaves the server's copy alone.
void DateiSchreiben(const TKoopSendeAuftrag& a, TKoopQuelle& Quelle, int b, const QString& Kuerzel, TKoopLauf& l)
{
    TKoopSchreiber s;
    l.Status << u"Sendebereiche ermitteln"_s;
    SendebereicheErmitteln(s.Sendebereiche, b);
    s.Schalter = KoopSchalterLesen(b);
    s.Kuerzel = Kuerzel;
    l.Status << u"Datei erstellen 1"_s;
    // One moment serves both the choice of orders by day and the file, so a run across midnight
    // does not mix two days.
    const QDateTime Moment = a.Jetzt.isValid() ? a.Jetzt : QDateTime::currentDateTime();
    const int Heute = DatumZuTagNummer(Moment.date());
    for (TKoopAuftrag& o : Quelle.Auftraege(Heute, KoopTageAbHeute(b))) {
        if (!BereichWirdGesendet(o.Bereich.toString(), s.Sendebereiche))
            continue;
        std::tie(o.Objekte, o.ObjekteDetails) = Quelle.ObjektTexte(o.ID);
        // Availability is asked only when it is to be sent and a start date is there; an empty
        // date would turn into day number 0.
        if (s.Schalter.Verfuegbarkeit && !VariantLeer(o.StartDatumZahl))
            o.Verfuegbar = Quelle.Verfuegbar(o.StartDatumZahl.toInt());
        AuftragZeilenHinzufuegen(s, o);
    }
    l.Status << u"Datei erstellen 2"_s;
    const TKoopDateiErgebnis e = DateiErstellen_Tourdaten(s, a.PartnerOrdner, a.EigenePartnerNr, b, Moment, a.ProgrammOrdner);
    if (!e.Geschrieben) {
        l.Meldungen << e.Meldung;
        return;
    }
    l.Status << u"Datei erstellen 3"_s << e.Meldung;
}

} // namespace

// The early exits are told apart by the result: Besetzt for a second run, KuerzelFehlt for a
// missing abbreviation, neither when no area is active. Gelaufen stays false in all three, and no
// local file has been deleted by then.
TKoopLauf EigeneKoopDatenZumServer(const TKoopSendeAuftrag& a, TKoopQuelle& Quelle, const TKoopWaechter& Waechter)
{
    TKoopLauf l;
    // Needs a name and must stand at function level: a temporary would release the run at once.
    const TLaufSperre Sperre;
    if (!Sperre.Frei()) {
        l.Besetzt = true;
        l.Meldungen << KoopBesetztText();
        return l;
    }
    LogZeileSchreiben(u"EigeneKoopDatenZumServer 1"_s, true, 1);
    l.Status << u"Server-Daten ermitteln"_s;
    TKoopBereiche Bereiche;
    ServerdatenZusammenstellen(Bereiche, a.PartnerOrdner, a.IniPfad);
    if (std::none_of(Bereiche.begin(), Bereiche.end(), [](const TKoop_IniRec& r) { return r.aktiv; })) {
        LogZeileSchreiben(u"EigeneKoopDatenZumServer 2"_s, true, 1);
        return l;
    }
    const auto Kuerzel = EinstellungKoopaustausch(u"Firma_AbkuerzungIntern"_s);
    if (!Kuerzel || TextTrimmen(Kuerzel->toString()).isEmpty()) {
        l.KuerzelFehlt = true;
        return l;
    }
    l.Gelaufen = true;
    l.Status << u"Daten zusammenstellen"_s;
    // KoopFtpUebertragung answers KoopKeinOrdner for a missing folder, so it is created before the
    // first area.
    QDir().mkpath(a.PartnerOrdner);
    l.Status << u"Lokale Dateien löschen"_s;
    const QDir Ordner(a.PartnerOrdner);
    // The upload picks its files by prefix alone. An old file left here would go up again and,
    // being in the local list, would also be spared when the server is tidied.
    for (const QString& Name : Ordner.entryList({EigenesPraefix(a.EigenePartnerNr) + u'*'}, QDir::Files))
        QFile::remove(Ordner.filePath(Name));
    for (int b = 1; b <= 4; ++b) {
        const TKoop_IniRec& r = Bereiche[std::size_t(b - 1)];
        if (!r.aktiv)
            continue;
        DateiSchreiben(a, Quelle, b, Kuerzel->toString(), l);
        const TKoopUebertragung u = KoopFtpUebertragung(a.PartnerOrdner, b, true, r, a.EigenePartnerNr, Waechter);
        l.Bereiche[std::size_t(b - 1)] = u;
        if (u.Code == KoopOk) {
            l.Status << u"Datei(en) auf Server "_s + QString::number(b) + u" hochgeladen"_s;
            continue;
        }
        l.Meldungen << UebertragungsMeldung(u, a.PartnerOrdner, b);
        // Other errors concern this area only and the next one is still tried; an aborted transfer
        // ends the loop. The codes in Bereiche tell how each area went.
        if (u.Code == KoopAbbruch)
            break;
    }
    l.Status << u"Datei erstellt"_s;
    l.Ende = QDateTime::currentDateTime();
    LogZeileSchreiben(u"EigeneKoopDatenZumServer 10"_s, true, 1);
    return l;
}

// With Downloaden false there is no network access and nothing is deleted; the folder is only read
// again. Messages of the transfer and the rows read come back together, so an area that failed
// does not hide the data already there.
TKoopEmpfang PartnerDatenVomServerHolen(const TKoopBereiche& Bereiche, int EigenePartnerNr, bool Downloaden,
                                        const TKoopWaechter& Waechter)
{
    TKoopEmpfang e;
    const TLaufSperre Sperre;
    if (!Sperre.Frei()) {
        e.Lauf.Besetzt = true;
        e.Lauf.Meldungen << KoopBesetztText();
        return e;
    }
    e.Lauf.Gelaufen = true;
    if (Downloaden) {
        // Must come before the downloads, as existing files are skipped there: the own files would
        // otherwise stay in their old local form.
        LokalePartnerdateienLoeschen(Bereiche, EigenePartnerNr);
        for (int b = 1; b <= 4; ++b) {
            const TKoop_IniRec& r = Bereiche[std::size_t(b - 1)];
            if (!r.aktiv)
                continue;
            const TKoopUebertragung u = KoopFtpUebertragung(r.LokalerPartnerOrdner, b, false, r, EigenePartnerNr, Waechter);
            e.Lauf.Bereiche[std::size_t(b - 1)] = u;
            if (u.Code == KoopOk) {
                e.Lauf.Status << u"Datei(en) vom Server "_s + QString::number(b) + u" herunter geladen"_s;
                // Code 0 can still come with messages, for refused names or files too large; they
                // are joined into one message for the area.
                if (!u.Meldungen.isEmpty())
                    e.Lauf.Meldungen << u.Meldungen.join(u"\r\n"_s);
                continue;
            }
            e.Lauf.Meldungen << UebertragungsMeldung(u, r.LokalerPartnerOrdner, b);
            // The run ends here, but what arrived before is in the folder and is shown.
            if (u.Code == KoopAbbruch)
                break;
        }
    }
    // Every reading starts with an empty grid; as all areas share one folder, one reading of it
    // gives what reading it once per area would.
    QString Gelesen;
    // Needed beside Gelesen, which starts empty and would otherwise equal an empty folder name
    // before anything was read.
    bool Einmal = false;
    for (const TKoop_IniRec& r : Bereiche) {
        if (!r.aktiv || (Einmal && r.LokalerPartnerOrdner == Gelesen))
            continue;
        e.Lesung = PartnerdateienEinlesen(r.LokalerPartnerOrdner, EigenePartnerNr);
        Gelesen = r.LokalerPartnerOrdner;
        Einmal = true;
    }
    // The stable sort keeps orders with the same start date in the sequence in which they were
    // read.
    std::stable_sort(e.Lesung.Zeilen.begin(), e.Lesung.Zeilen.end(), [](const TKoopZeile& a, const TKoopZeile& b) {
        return a[KoopSpalte::StartDatumZahl] < b[KoopSpalte::StartDatumZahl];
    });
    return e;
}

// Without a match, or when the colour found is the window's own, there is no colour to set.
std::optional<quint32> PartnerFarbeErmitteln(const QString& Herkunft, const std::array<QString, 4>& Kuerzel,
                                             const std::array<quint32, 4>& Farben, quint32 Fensterfarbe)
{
    // An unused partner slot may have an empty abbreviation, which an empty origin could match.
    if (Herkunft.isEmpty())
        return std::nullopt;
    std::optional<quint32> Farbe;
    // The loop does not stop at a match, so if two partners share an abbreviation the later colour
    // wins.
    for (std::size_t i = 0; i < 4; ++i)
        if (TextGleich(Herkunft, Kuerzel[i]))
            Farbe = Farben[i];
    if (Farbe && *Farbe == Fensterfarbe)
        return std::nullopt;
    return Farbe;
}

// Takes a decimal number from 1 to 4294967295. Text, 0, negative and larger values give the window
// colour, which PartnerFarbeErmitteln treats as no colour when it gets the same Fensterfarbe.
quint32 KoopFarbeAusEinstellung(const QVariant& Wert, quint32 Fensterfarbe)
{
    bool ok = false;
    const qlonglong n = TextTrimmen(Wert.toString()).toLongLong(&ok);
    if (!ok || n == 0 || n < 0 || n > 0xFFFFFFFFLL)
        return Fensterfarbe;
    return quint32(n);
}

// Both times are in days, so the minutes are divided by 24 and 60: 30 minutes are about 0.0208. A
// change at 100.50 after sending at 100.47 is 0.03 later and gives true; exactly the span is not
// enough. The current time plays no part.
bool Pruefung_MuessenPartnerDatenZumServer(const std::optional<bool>& AutoZeit, const std::optional<int>& Minuten,
                                            double LetzteAenderung, double LetztesSenden)
{
    if (!AutoZeit || !*AutoZeit || !Minuten)
        return false;
    return LetzteAenderung - LetztesSenden > double(*Minuten) / 24.0 / 60.0;
}

// A missing setting is passed on as nothing rather than as false or 0, and either one missing
// means no automatic sending.
bool MussAutomatischGesendetWerden(double LetzteAenderung, double LetztesSenden)
{
    const auto An = EinstellungKoopaustausch(u"Basis_Verleih_Koop_senden_AutoZeit"_s);
    const auto Spanne = EinstellungKoopaustausch(u"Basis_Verleih_Koop_senden_AutoZeitspanne"_s);
    return Pruefung_MuessenPartnerDatenZumServer(An ? std::optional<bool>(EinstellungWahr(*An)) : std::nullopt,
                                                 Spanne ? std::optional<int>(EinstellungGanzzahl(*Spanne)) : std::nullopt,
                                                 LetzteAenderung, LetztesSenden);
}

// ---------------------------------------------------------------------------------------------

bool MietZuweisungsFeld(const QString& Feld)
{
    // These four are the only fields MietauftraegeZuweisen accepts; others are turned away before
    // anything is read or written.
    static const QStringList Felder = {feld::MIH_Zustand, feld::MIH_Fahrer, feld::MIH_Fahrzeug_Zug,
                                       feld::MIH_Fahrzeug_Trailer};
    return std::any_of(Felder.begin(), Felder.end(), [&](const QString& f) { return TextGleich(f, Feld); });
}

// Field and value are checked once for all orders, then each order is read, judged and written by
// itself. A refused write therefore does not stop the rest, and orders already written stay so.
// Jetzt is passed in, so all orders are judged at the same moment.
TMietZuweisung MietauftraegeZuweisen(TMietZuweisungsQuelle& Quelle, const QList<int>& IDs, const QString& Feld,
                                     const QVariant& Wert, bool AuchGefuellte, double Jetzt)
{
    TMietZuweisung z;
    if (!MietZuweisungsFeld(Feld)) {
        z.Antwort = {false, u"Das Feld \""_s + Feld + u"\" wird nicht für alle Mietaufträge gesetzt."_s};
        return z;
    }
    const bool IstZustand = TextGleich(Feld, feld::MIH_Zustand);
    z.Antwort = ZuweisungswertPruefen(Feld, Wert);
    if (!z.Antwort.Erlaubt)
        return z;
    for (const int ID : IDs) {
        const TMietZuweisungsQuelle::Zeile r = Quelle.Lesen(ID, Feld);
        // An ID without a record enters none of the counters, so their sum can be smaller than the
        // number of IDs.
        if (!r.Gefunden)
            continue;
        // A booked order keeps its driver and vehicles as well as its state.
        const TZuweisungsZeile Zeile {r.Wert, IstZustand ? r.Zustand : r.Wert.toString(), r.Start, r.HatAufgabe,
                                      r.Zustand};
        TZuweisungsErgebnis e = ZuweisungPruefen(Wert, IstZustand, AuchGefuellte, Zeile, Jetzt);
        // The write itself leaves an order booked in the meantime by another workstation.
        if (e.Zuweisen && !Quelle.Schreiben(ID, Feld, Wert)) {
            // Turned into a locked one before counting, so the counters tell what was really
            // written and not what the check had allowed.
            e.Zuweisen = false;
            e.Gesperrt = true;
        }
        z.Zaehler.Zaehlen(e);
    }
    return z;
}

} // namespace korv
