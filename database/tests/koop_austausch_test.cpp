// The cooperation exchange against real loopback FTP servers and a real database: the shop's files
// of two areas on one server both stay, an upload without a local file leaves the server's copy,
// hostile listing names never become local paths, a server without TLS is refused unless this
// workstation allows it, and a workstation without an FTP password says so. The sending run reads
// the rental orders of the database; the bulk assignments never touch a booked order.
#include "database/business/Koopaustausch.h"
#include "database/queries/KoopAbfragen.h"

#include "core/Datum.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/engine_fixture.h"
#include "platform/os/IniFile.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Tests the exchange on three levels: single transfers with a hand-built access record against a
// loopback server, whole runs that take their areas from settings, an ini file and the database,
// and plain value rules that need neither. A transfer is judged by its returned code and lists as
// well as by the files left in the server's and the local folder, so a wrong report and a wrong
// effect both show. Database fixtures fill their tables in SetUp with rows whose states and dates
// the expected counts rely on. The own partner number is 7, so names beginning with Partner7_ are
// the shop's own files.
const int EigeneNr = 7;

// Writes the whole content, replacing an existing file. ASSERT_TRUE needs a function returning
// void and leaves only this helper: after a failed open the calling test is marked as failed but
// runs on.
void Schreiben(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Inhalt);
}

// A file that cannot be opened reads as empty, just like an empty file. Callers therefore compare
// with contents that are not empty, which also proves that the file exists.
QByteArray Lesen(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sorted by name, so that expected lists can be written down in a fixed order: Partner71_ stands
// before Partner7_ because the digit sorts before the underscore. Subfolders are not listed, and a
// missing folder gives an empty list.
QStringList Dateien(const QString& Ordner)
{
    return QDir(Ordner).entryList(QDir::Files, QDir::Name);
}

// Builds a record with which a transfer to this server succeeds. With TLS it carries the server's
// certificate and forbids unencrypted transfer; without TLS it has no certificate and must allow
// it, or the transfer ends with KoopKeinTls. PasswortVorhanden is a flag of its own and has to be
// set along with the password.
TKoop_IniRec Rec(const FtpTestServer& s, const QString& Ordner, bool Tls)
{
    TKoop_IniRec r;
    r.aktiv = true;
    r.Server = s.host();
    r.User = s.user();
    r.Passwort = s.passwort();
    r.PasswortVorhanden = true;
    r.LokalerPartnerOrdner = Ordner;
    r.Zertifikate = Tls ? s.zertifikat() : QString();
    r.UnverschluesseltErlaubt = !Tls;
    return r;
}

// The parameter says whether the server offers TLS; every test of this suite runs once with it and
// once without.
class KoopUebertragung : public ::testing::TestWithParam<bool> {};

// File names consist of the partner number, the area and a time stamp. An upload for area 1 may
// replace only names beginning with Partner7_1_: neither the shop's file of area 2 nor that of
// partner 71 may go.
TEST_P(KoopUebertragung, ZweiBereicheAufEinemServerBleibenBeide)
{
    const bool Tls = GetParam();
    FtpTestServer Server(Tls);
    KORV_FTP_SERVER_ODER_SKIP(Server);
    TempDir Lokal;
    const TKoop_IniRec r = Rec(Server, Lokal.path(), Tls);
    Schreiben(Lokal.filePath(u"Partner7_1_20260101_100000"_s), "eins");
    Schreiben(Lokal.filePath(u"Partner7_2_20260101_100000"_s), "zwei");
    // A partner with a number that begins like the shop's keeps its file.
    Schreiben(Server.ordner() + u"/Partner71_1_20250101_100000"_s, "fremd");

    // The third argument chooses the direction: true sends, as here, false fetches. Each call
    // handles one area, so both files are on the server only after the second call.
    EXPECT_EQ(KoopFtpUebertragung(Lokal.path(), 1, true, r, EigeneNr).Code, KoopOk);
    EXPECT_EQ(KoopFtpUebertragung(Lokal.path(), 2, true, r, EigeneNr).Code, KoopOk);
    EXPECT_EQ(Dateien(Server.ordner()), (QStringList {u"Partner71_1_20250101_100000"_s, u"Partner7_1_20260101_100000"_s,
                                                     u"Partner7_2_20260101_100000"_s}));

    // The next file of area 1 replaces only area 1's older one.
    QFile::remove(Lokal.filePath(u"Partner7_1_20260101_100000"_s));
    // The older local file was removed first, so the new one is the only candidate of area 1. The
    // server still holds the old name, which the upload has to delete there and report in
    // AufServerGeloescht.
    Schreiben(Lokal.filePath(u"Partner7_1_20260102_100000"_s), "eins neu");
    const TKoopUebertragung u = KoopFtpUebertragung(Lokal.path(), 1, true, r, EigeneNr);
    EXPECT_EQ(u.Code, KoopOk);
    EXPECT_EQ(u.Hochgeladen, QStringList {u"Partner7_1_20260102_100000"_s});
    EXPECT_EQ(u.AufServerGeloescht, QStringList {u"Partner7_1_20260101_100000"_s});
    EXPECT_EQ(Dateien(Server.ordner()), (QStringList {u"Partner71_1_20250101_100000"_s, u"Partner7_1_20260102_100000"_s,
                                                     u"Partner7_2_20260101_100000"_s}));
    EXPECT_EQ(Lesen(Server.ordner() + u"/Partner7_1_20260102_100000"_s), "eins neu");

    // Without a local file of area 2 the server's copy stays, and the result says so.
    QFile::remove(Lokal.filePath(u"Partner7_2_20260101_100000"_s));
    // The local folder now holds only area 1's file. Deleting the server's copy before looking for
    // a local one would lose the file of area 2, so its content is checked as well as the code.
    const TKoopUebertragung Leer = KoopFtpUebertragung(Lokal.path(), 2, true, r, EigeneNr);
    EXPECT_EQ(Leer.Code, KoopKeineDatei);
    EXPECT_EQ(Leer.Meldungen, QStringList {u"Die Datei dieses Bereichs auf dem Server bleibt unverändert."_s});
    EXPECT_EQ(Lesen(Server.ordner() + u"/Partner7_2_20260101_100000"_s), "zwei");
}

// Of the listed names only those come that are usable as a plain file name, not yet in the local
// folder and, with EigeneDatenVomServerHolen off, not the shop's own.
TEST_P(KoopUebertragung, HerunterladenNurSichereNeueNamen)
{
    const bool Tls = GetParam();
    // These names appear in the listing without a file of ours behind them: one climbs out of the
    // folder, one leads into a subfolder, one holds a control character. The escape \x01 ends
    // before the y because y is no hex digit; a letter from a to f in its place would become part
    // of the character.
    FtpTestServer Server(Tls, {u"../evil"_s, u"a/b"_s, u"Partner9_1_x\x01y"_s});
    KORV_FTP_SERVER_ODER_SKIP(Server);
    TempDir Lokal;
    Schreiben(Server.ordner() + u"/Partner3_1_20260101_100000"_s, "drei");
    Schreiben(Server.ordner() + u"/Partner7_1_20260101_100000"_s, "eigen");
    Schreiben(Server.ordner() + u"/Partner4_1_20260101_100000"_s, "neu");
    // The local content differs from the server's, so the check below shows that an existing file
    // was not overwritten.
    Schreiben(Lokal.filePath(u"Partner4_1_20260101_100000"_s), "schon da");

    TKoop_IniRec r = Rec(Server, Lokal.path(), Tls);
    r.EigeneDatenVomServerHolen = false;
    const TKoopUebertragung u = KoopFtpUebertragung(Lokal.path(), 1, false, r, EigeneNr);
    EXPECT_EQ(u.Code, KoopOk) << u.Fehler.toStdString();
    EXPECT_EQ(u.Geholt, QStringList {u"Partner3_1_20260101_100000"_s});
    // Sorted before comparing, so that the test does not depend on the order in which the server
    // lists the names.
    QStringList Abgelehnt = u.Abgelehnt;
    Abgelehnt.sort();
    EXPECT_EQ(Abgelehnt, (QStringList {u"../evil"_s, u"Partner9_1_x\x01y"_s, u"a/b"_s}));
    EXPECT_EQ(u.Meldungen.size(), 3);
    // The control character appears as a question mark in the message, while Abgelehnt keeps the
    // name as the server sent it.
    EXPECT_TRUE(u.Meldungen.contains(u"Der Server nennt eine Datei \"Partner9_1_x?y\"; ein solcher Name wird nicht "
                                     "als lokale Datei übernommen."_s));
    EXPECT_EQ(Dateien(Lokal.path()), (QStringList {u"Partner3_1_20260101_100000"_s, u"Partner4_1_20260101_100000"_s}));
    EXPECT_EQ(Lesen(Lokal.filePath(u"Partner4_1_20260101_100000"_s)), "schon da");
    EXPECT_FALSE(QFileInfo::exists(QDir(Lokal.path()).filePath(u"../evil"_s)));

    // Partner3's file is in the folder since the first fetch, so with own files switched on only
    // the shop's own one is new.
    r.EigeneDatenVomServerHolen = true;
    EXPECT_EQ(KoopFtpUebertragung(Lokal.path(), 1, false, r, EigeneNr).Geholt,
              QStringList {u"Partner7_1_20260101_100000"_s});
}

// Names the two runs by their parameter, so that a failure shows whether TLS was in use.
INSTANTIATE_TEST_SUITE_P(MitUndOhneTls, KoopUebertragung, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Tls" : "Unverschluesselt"; });

// Each case pairs a cause with its result code and the exact text for the user. The text is built
// from code, folder and area alone, so the code has to tell the causes apart.
TEST(KoopUebertragungFehler, CodesUndTexte)
{
    FtpTestServer Plain(false);
    KORV_FTP_SERVER_ODER_SKIP(Plain);
    TempDir Lokal;
    Schreiben(Lokal.filePath(u"Partner7_1_20260101_100000"_s), "eins");
    const TKoop_IniRec Gut = Rec(Plain, Lokal.path(), false);
    // Returns a copy of the working record with one change applied. Each case thus differs from a
    // successful transfer in a single point, and its code can only come from that point.
    auto Mit = [&](auto Aendern) {
        TKoop_IniRec r = Gut;
        Aendern(r);
        return r;
    };
    // The first case is the control: the unchanged record succeeds and gives an empty text. The
    // last one keeps the record and changes only the folder.
    struct {
        const char* Name;
        TKoop_IniRec Rec;
        QString Ordner;
        int Code;
        QString Text;
    } Faelle[] = {
        {"unverschlüsselt erlaubt", Gut, Lokal.path(), KoopOk, {}},
        {"Server ohne TLS, nicht erlaubt", Mit([](TKoop_IniRec& r) { r.UnverschluesseltErlaubt = false; }), Lokal.path(),
         KoopKeinTls,
         u"Online Mietaufträge: \r\nDer Server bietet keine verschlüsselte Verbindung (TLS) an; unverschlüsselt wird "
         "nur übertragen, wo es an diesem Arbeitsplatz für den Kooperationsbereich erlaubt ist"_s},
        {"kein Passwort an diesem Arbeitsplatz",
         Mit([](TKoop_IniRec& r) {
             // The flag decides about a missing password, and the empty password goes with it. A
             // password that is present but wrong is the case further down, which ends with
             // KoopKeineVerbindung instead.
             r.PasswortVorhanden = false;
             r.Passwort.clear();
         }),
         Lokal.path(), KoopKeinPasswort,
         u"Online Mietaufträge: \r\nAn diesem Arbeitsplatz ist kein FTP-Passwort für den Kooperationsbereich 1 "
         "hinterlegt (Korvantis.ini, Abschnitt [Kooperation], Schlüssel Koop1_Passwort)"_s},
        {"leerer Host", Mit([](TKoop_IniRec& r) { r.Server = u"  "_s; }), Lokal.path(), KoopKeinServer,
         u"Online Mietaufträge: \r\nKonnte keinen Serverordner ermitteln"_s},
        {"falsches Passwort", Mit([](TKoop_IniRec& r) { r.Passwort = u"falsch"_s; }), Lokal.path(),
         KoopKeineVerbindung, u"Online Mietaufträge: \r\nKonnte nicht mit dem Server verbinden"_s},
        {"kein lokaler Ordner", Gut, u"/nicht/da"_s, KoopKeinOrdner,
         u"Online Mietaufträge: \r\nLokaler Partnerordner /nicht/da existiert nicht"_s},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TKoopUebertragung u = KoopFtpUebertragung(f.Ordner, 1, true, f.Rec, EigeneNr);
        EXPECT_EQ(u.Code, f.Code) << u.Fehler.toStdString();
        EXPECT_EQ(KoopFehlertext(u.Code, f.Ordner, 1), f.Text);
        // Server errors may be shown to the user, so the password must not turn up in them.
        EXPECT_FALSE(u.Fehler.contains(Gut.Passwort));
    }
}

// A slow or hostile partner server: each case ends within its limit with the message that names
// its cause, a file cut off leaves nothing behind, nothing is written outside the partner folder,
// and a file too large is left on the server while the others come. A listed file that vanished
// before its fetch ends the run, and the reading still shows what arrived before.
TEST(KoopUebertragungWaechter, LangsameStockendeZuGrosseUndVerschwundeneDateien)
{
    // These are 77 bytes. At 16 bytes per second they take almost 5 seconds, well beyond the 2
    // seconds allowed in the first case, while at full speed they stay far below the size limit.
    const QByteArray Partnerdatei = "[Kopf]\r\nP=Nachbar\r\nZ=20260101_100000\r\n[Einsatzstellen]\r\n[Auftrag]\r\nSD=46100\r\n";
    // Senden holds the server's pace, whether it stalls and the size it announces. Grenzen holds
    // the longest silence in milliseconds, the longest duration in milliseconds and the largest
    // size in bytes, where 0 sets no limit. Verschwunden are names that are listed but have no
    // file.
    struct Fall {
        const char* Name;
        FtpDatenSenden Senden;
        net::TransferLimits Grenzen;
        QStringList Verschwunden;
        int Code;
        QString Text;
        QStringList Geholt;
        QStringList ZuGross;
    };
    const QString Gross = u"Partner4_1_20260101_100000"_s;
    const QString Klein = u"Partner3_1_20260101_100000"_s;
    // An overrun time limit ends the run with KoopAbbruch, whereas a file that is too large is
    // only passed over and the run stays KoopOk. In the third case even the small file is refused,
    // since the announced size counts and not the real one.
    const Fall Faelle[] = {
        {"tröpfelt (16 Bytes je Sekunde)", {16, false, {}}, {3000, 2000, 0}, {}, KoopAbbruch,
         u"es hat länger als die erlaubten 2 Sekunden gedauert"_s, {}, {}},
        {"stockt", {0, true, {}}, {1000, 0, 0}, {}, KoopAbbruch, u"ist 1 Sekunde lang nichts angekommen"_s, {}, {}},
        // This server announces 1 GB for every file.
        {"größer als erlaubt angekündigt", {0, false, u"1073741824"_s}, {3000, 0, 64 * 1024}, {}, KoopOk,
         u"die Datei ist größer als erlaubt (höchstens 64,00 KB)"_s, {}, {Klein, Gross}},
        {"Größe nicht angekündigt", {0, false, u"none"_s}, {3000, 0, 64 * 1024}, {}, KoopOk,
         u"die Datei ist größer als erlaubt (höchstens 64,00 KB)"_s, {Klein}, {Gross}},
        {"gelistet und verschwunden", {}, {3000, 0, 64 * 1024}, {u"Partner9_1_20260101_100000"_s}, KoopAbbruch,
         u"Das Herunterladen von \"Partner9_1_20260101_100000\" ist misslungen"_s, {Klein}, {Gross}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        FtpTestServer Server(false, f.Verschwunden, u"koop"_s, u"geheim-ftp"_s, f.Senden);
        KORV_FTP_SERVER_ODER_SKIP(Server);
        // The slow cases get only the small file, so that nothing but the time limits can end
        // them. The others also get one of 77 + 204800 = 204877 bytes, about three times the limit
        // of 65536.
        const bool Stockend = f.Senden.BytesJeSekunde > 0 || f.Senden.Stockt;
        Schreiben(Server.ordner() + u'/' + Klein, Partnerdatei);
        if (!Stockend)
            Schreiben(Server.ordner() + u'/' + Gross, Partnerdatei + QByteArray(200 * 1024, 'x'));
        TempDir Daten;
        // The partner folder lies one level below the temporary folder, so that a file written
        // beside it shows up in the listing of the parent at the end.
        const QString Ordner = Daten.filePath(u"Partner"_s);
        QDir().mkpath(Ordner);
        TKoopBereiche Bereiche;
        // The array counts from 0 and the areas from 1: index 0 is area 1, to which the file names
        // belong.
        Bereiche[0] = Rec(Server, Ordner, false);
        TKoopWaechter w;
        w.Grenzen = f.Grenzen;
        // Keeps the highest byte count reported for each file. A file without any report reads as
        // 0, which the size checks below use as the sign that its transfer never moved data.
        QMap<QString, qint64> Bewegt;
        w.Fortschritt = [&](const QString& Datei, qint64 Bytes, qint64) {
            Bewegt[Datei] = std::max(Bewegt.value(Datei), Bytes);
            return true;
        };
        QElapsedTimer Uhr;
        Uhr.start();
        const TKoopEmpfang e = PartnerDatenVomServerHolen(Bereiche, EigeneNr, true, w);
        // A bound for the whole run in milliseconds, well above the limits of the cases; a guard
        // that never fires would exceed it or hang.
        EXPECT_LT(Uhr.elapsed(), 8000);
        const TKoopUebertragung& u = *e.Lauf.Bereiche[0];
        EXPECT_EQ(u.Code, f.Code) << u.Fehler.toStdString();
        // An assertion, because the next lines read the first message.
        ASSERT_EQ(e.Lauf.Meldungen.size(), 1);
        EXPECT_TRUE(e.Lauf.Meldungen[0].contains(f.Text)) << e.Lauf.Meldungen[0].toStdString();
        EXPECT_FALSE(e.Lauf.Meldungen[0].contains(Server.passwort()));
        QStringList Geholt = u.Geholt;
        Geholt.sort();
        EXPECT_EQ(Geholt, f.Geholt);
        QStringList ZuGross = u.ZuGross;
        ZuGross.sort();
        EXPECT_EQ(ZuGross, f.ZuGross);
        // True only for the announced size: the text none and the empty text both convert to 0.
        if (f.Senden.Groesse.toLongLong() > 0) {
            EXPECT_EQ(Bewegt.value(Gross), 0) << "vor dem Holen abgelehnt";
        }
        // Without an announced size the excess shows only while data arrives. Some bytes must
        // therefore have moved, but at most the limit plus 64 KB of slack, 131072 bytes, which is
        // less than the whole file of 204877.
        if (f.Senden.Groesse == u"none"_s) {
            EXPECT_GT(Bewegt.value(Gross), 0);
            EXPECT_LE(Bewegt.value(Gross), 64 * 1024 + 64 * 1024) << "an der Grenze beendet";
        }
        // Only what came whole is in the folder, and nothing beside it.
        EXPECT_EQ(Dateien(Ordner), f.Geholt);
        EXPECT_EQ(QDir(Daten.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {u"Partner"_s});
        // The reading shows the files in the folder, also after a run that ended early.
        EXPECT_EQ(e.Lesung.Dateien, f.Geholt);
    }
}

// ---------------------------------------------------------------------------------------------
// The sending and receiving runs with the settings and the database

class KoopLauf : public EngineDatenbankTest {
protected:
    // The orders are placed relative to today, so that coming and past ones stay so on whatever
    // day the test runs. Order 3 is over and must never be sent; order 4, 40 days ahead, lies
    // beyond the 10 days of area 4 but not beyond area 1, which sets no such limit.
    void SetUp() override
    {
        FeldRecordsErzeugen();
        const int Heute = DatumZuTagNummer(QDate::currentDate());
        QStringList Zeilen;
        // The order number also goes into the customer's name, and start and end fall on the same
        // day. The values are filled in one after the other, so a text containing a percent sign
        // and a digit would be hit by the next one.
        auto Auftrag = [&](int ID, const QString& Bereich, int Start, const QString& Info) {
            Zeilen << u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Bereich\", \"MIH_Start_Datum_Zahl\", "
                      "\"MIH_Ziel_Datum_Zahl\", \"MIH_Start_Zeit\", \"MIH_Kunde_Name\", \"MIH_Info\", \"MIH_Zustand\") VALUES (%1, '%2', %3, %3, '10:00', "
                      "'Kunde %1', '%4', 'Angefragt')"_s.arg(ID)
                          .arg(Bereich)
                          .arg(Start)
                          .arg(Info);
        };
        Auftrag(1, u"Nord"_s, Heute + 1, u"morgen"_s);
        Auftrag(2, u"Süd"_s, Heute + 2, u"übermorgen"_s);
        Auftrag(3, u"Nord"_s, Heute - 5, u"vorbei"_s);
        Auftrag(4, u"Nord"_s, Heute + 40, u"später"_s);
        // The objects of orders 1 and 2, as the rental-order window stores them.
        Zeilen << uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext") VALUES (1, 'Tandem', 'TA'))"_s
               << uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext") VALUES (2, 'Kanadier', 'K2'))"_s
               << uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl", "MIL_Bemerkung") VALUES (1, 1, 1, 2, 'blau'))"_s
               << uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl") VALUES (1, 2, 2, 1))"_s
               << uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl") VALUES (2, 1, 2, 3))"_s;
        // GTEST_SKIP returns from SetUp at once and the test body does not run. TearDown is called
        // all the same and has to cope with a database that was not made.
        if (!DatenbankAnlegen({u"MIETHEAD"_s, u"MIETLINE"_s, u"MIETOBJEKT"_s, u"MIETPREISLINIEN"_s,
                               u"MIETPREISLINIENDETAILS"_s, u"MIETPREISLINIENAUFPREISORT"_s, u"EINSATZSTELLEN"_s,
                               u"UMSATZSTEUER"_s},
                              Zeilen))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        GlobConfRecordsErzeugen();
    }
    void TearDown() override
    {
        GlobConfRecordsErzeugen();
        DatenbankSchliessen();
    }
    void Setzen(const QString& Key, const QVariant& Wert) { EinRecWertSetzen(u"Basis"_s, Key, Wert); }
    // Switches area b on. Without a server, host, user and password are stored empty, which gives
    // an active area that cannot be reached. The password a run uses comes from the ini file, not
    // from here.
    void BereichSetzen(int b, const FtpTestServer* s, const QString& Sendebereiche)
    {
        Setzen(KoopEinstellung(b, u"aktiv"_s), true);
        Setzen(KoopEinstellung(b, u"OrdnerServer"_s), s ? s->host() : QString());
        Setzen(KoopEinstellung(b, u"User"_s), s ? s->user() : QString());
        Setzen(KoopEinstellung(b, u"Bereich"_s), Sendebereiche);
        Setzen(KoopEinstellung(b, u"verfuegbarkeit_senden"_s), false);
        // What the shared table may still hold is never used as the password.
        Setzen(KoopEinstellung(b, u"Passwort"_s), s ? s->passwort() : QString());
    }
};

// Two working areas and two that fail, each for one cause. A failing area gives its message but
// must not keep the later ones from sending.
TEST_P(KoopLauf, SendenAllerAktivenBereiche)
{
    if (!db_)
        return;
    FtpTestServer Server(true);
    KORV_FTP_SERVER_ODER_SKIP(Server);
    TempDir Daten;
    const QString Partner = Daten.filePath(u"Partner"_s);
    const QString Ini = Daten.filePath(u"Korvantis.ini"_s);
    os::IniFile i;
    // Area 3 is left out, so the missing password is its only fault. Area 2 does get a password,
    // which leaves the empty host as the only cause of its message.
    for (int b : {1, 2, 4}) {
        i.setValue(KoopIniSektion, KoopIniSchluessel(b, u"Passwort"_s), Server.passwort());
        i.setValue(KoopIniSektion, KoopIniSchluessel(b, u"Zertifikate"_s), Server.zertifikat());
    }
    ASSERT_TRUE(i.save(Ini));
    // Without this short name the run does not start at all and reports KuerzelFehlt.
    Setzen(u"Firma_AbkuerzungIntern"_s, u"VeloHaus"_s);
    BereichSetzen(1, &Server, u"Nord"_s);
    BereichSetzen(2, nullptr, u"Süd"_s); // empty host
    BereichSetzen(3, &Server, u"Süd"_s); // no password on this workstation
    BereichSetzen(4, &Server, u"Süd, Nord"_s);
    Setzen(KoopEinstellung(4, u"TageAbHeute"_s), 10);

    TKoopDatenbankQuelle Quelle;
    // The time is fixed at eight o'clock today, so the stamp in the file names is known
    // beforehand, and the date still matches the orders counted from today.
    const TKoopSendeAuftrag a {EigeneNr, Partner, Ini, u"/opt/korvantis/"_s, QDateTime(QDate::currentDate(), QTime(8, 0))};
    const TKoopLauf l = EigeneKoopDatenZumServer(a, Quelle);
    ASSERT_TRUE(l.Gelaufen);
    EXPECT_TRUE(l.Ende.isValid());
    ASSERT_EQ(l.Meldungen.size(), 2);
    EXPECT_EQ(l.Meldungen[0], u"Online Mietaufträge: \r\nKonnte keinen Serverordner ermitteln"_s);
    EXPECT_TRUE(l.Meldungen[1].contains(u"kein FTP-Passwort für den Kooperationsbereich 3"_s));
    EXPECT_TRUE(l.Status.contains(u"Datei(en) auf Server 1 hochgeladen"_s));
    EXPECT_TRUE(l.Status.contains(u"Datei(en) auf Server 4 hochgeladen"_s));

    // Areas 1 and 4 share the server: both files are there.
    const QString Stamp = a.Jetzt.toString(u"yyyyMMdd_hhmmss"_s);
    EXPECT_EQ(Dateien(Server.ordner()), (QStringList {u"Partner7_1_"_s + Stamp, u"Partner7_4_"_s + Stamp}));
    // Area 1 sends the coming "Nord" orders; area 4 both areas, up to 10 days ahead. Every order
    // carries the short and long texts of its objects; one without objects empty ones.
    const QByteArray Datei1 = Lesen(Server.ordner() + u"/Partner7_1_"_s + Stamp);
    EXPECT_TRUE(Datei1.contains("\r\nI=morgen\r\nOK=1x K2   2x TA   \r\nOKD=2x Tandem(blau),  1x Kanadier,  \r\n"))
        << Datei1.toStdString();
    // The umlaut stands in the file as the single byte E4, not as UTF-8.
    EXPECT_TRUE(Datei1.contains("\r\nI=sp\xE4ter\r\nOK=\r\nOKD=\r\n")) << Datei1.toStdString();
    // Reads the server's folder as if it were a partner folder. Both files come from partner 7, so
    // only one counts and the other is reported in Doppelte; the order starting in 40 days shows
    // that area 1's file was read.
    const TKoopLesung Nord = PartnerdateienEinlesen(Server.ordner(), 0);
    ASSERT_EQ(Nord.Dateien.size(), 1);
    QStringList Infos;
    for (const TKoopZeile& z : Nord.Zeilen)
        Infos << z[KoopSpalte::Info];
    Infos.sort();
    EXPECT_EQ(Infos, (QStringList {QString(), u"morgen"_s, u"später"_s}));
    EXPECT_EQ(Nord.Doppelte.size(), 1);
    // With area 1's file gone, the one of area 4 is read. It has the order from Süd as well, but
    // not the one 40 days ahead.
    QFile::remove(Server.ordner() + u"/Partner7_1_"_s + Stamp);
    const TKoopLesung Vier = PartnerdateienEinlesen(Server.ordner(), 0);
    Infos.clear();
    for (const TKoopZeile& z : Vier.Zeilen)
        if (!z[KoopSpalte::Info].isEmpty())
            Infos << z[KoopSpalte::Info] + u'|' + z[KoopSpalte::Objekte] + u'|' + z[KoopSpalte::ObjekteDetails] + u'|'
                + z[KoopSpalte::Bereich];
    Infos.sort();
    EXPECT_EQ(Infos, (QStringList {u"morgen|1x K2   2x TA   |2x Tandem(blau),  1x Kanadier,  |Nord"_s,
                                   u"übermorgen|3x K2   |3x Kanadier,  |Süd"_s}));

    // Receiving: the shop's own files are deleted locally first; with "also own files" off they
    // stay away, and the partners' file comes in.
    Schreiben(Server.ordner() + u"/Partner3_4_20260101_100000"_s, "[Kopf]\r\nP=Nachbar\r\n");
    TKoopBereiche Bereiche;
    ServerdatenZusammenstellen(Bereiche, Partner, Ini);
    EXPECT_FALSE(Bereiche[0].Passwort.isEmpty());
    EXPECT_FALSE(Bereiche[2].PasswortVorhanden);
    // Areas 2 and 3 would each report their fault again, and the run is expected to give no
    // message.
    Bereiche[1].aktiv = Bereiche[2].aktiv = false;
    Bereiche[0].EigeneDatenVomServerHolen = Bereiche[3].EigeneDatenVomServerHolen = false;
    const TKoopEmpfang e = PartnerDatenVomServerHolen(Bereiche, EigeneNr, true);
    EXPECT_TRUE(e.Lauf.Meldungen.isEmpty()) << e.Lauf.Meldungen.join(u'|').toStdString();
    EXPECT_EQ(e.Lesung.Dateien, QStringList {u"Partner3_4_20260101_100000"_s});
    // The sending run left the shop's files in this folder. They are gone now and were not fetched
    // again, although the server still has area 4's.
    EXPECT_EQ(Dateien(Partner), QStringList {u"Partner3_4_20260101_100000"_s});
}

// Both stops come before anything is touched: Ende stays invalid and the partner folder is not
// even created. That is why ini path, program folder and time can be left empty here. The first
// run relies on settings in which no area is active, the second on a missing short name.
TEST_P(KoopLauf, OhneAktivenBereichOderKuerzelGeschiehtNichts)
{
    if (!db_)
        return;
    TempDir Daten;
    const TKoopSendeAuftrag a {EigeneNr, Daten.filePath(u"Partner"_s), {}, {}, {}};
    TKoopDatenbankQuelle Quelle;
    TKoopLauf l = EigeneKoopDatenZumServer(a, Quelle);
    EXPECT_FALSE(l.Gelaufen);
    EXPECT_FALSE(l.Ende.isValid());
    BereichSetzen(1, nullptr, u"Nord"_s);
    l = EigeneKoopDatenZumServer(a, Quelle);
    EXPECT_FALSE(l.Gelaufen);
    EXPECT_TRUE(l.KuerzelFehlt);
    EXPECT_FALSE(QFileInfo::exists(a.PartnerOrdner));
}

// ---------------------------------------------------------------------------------------------
// Bulk assignments

class KoopZuweisung : public EngineDatenbankTest {
protected:
    // Orders with odd numbers have the driver Max, those with even numbers none. Orders 7 and 9
    // are booked, 9 in small letters with a blank at the end, so the lock must ignore case and
    // outer blanks. Both are odd and so already have a driver.
    void SetUp() override
    {
        FeldRecordsErzeugen();
        QStringList Zeilen;
        for (int id = 1; id <= 20; ++id)
            Zeilen << u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Zustand\", \"MIH_Fahrer\", \"MIH_Start_Datum_Zahl\") VALUES "
                      "(%1, '%2', %3, 40000)"_s.arg(id)
                          .arg(id == 7 ? u"GEBUCHT"_s : (id == 9 ? u"gebucht "_s : u"Angefragt"_s))
                          .arg(id % 2 ? u"'Max'"_s : u"NULL"_s);
        if (!DatenbankAnlegen({u"MIETHEAD"_s}, Zeilen))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
    void TearDown() override { DatenbankSchliessen(); }
    // Returns one column of all 20 orders by order number, read with the class that the assignment
    // itself uses. A NULL comes back as empty text.
    QMap<int, QString> Spalte(const QString& Feld)
    {
        QMap<int, QString> m;
        for (int id = 1; id <= 20; ++id) {
            TMietZuweisungDatenbank q;
            m[id] = q.Lesen(id, Feld).Wert.toString();
        }
        return m;
    }
};

TEST_P(KoopZuweisung, GebuchteAuftraegeBleibenUnveraendert)
{
    if (!db_)
        return;
    QList<int> IDs;
    for (int id = 1; id <= 20; ++id)
        IDs << id;
    // The cases build on each other in the same database, so their order matters: the second state
    // case finds the 18 orders that the first one set and counts them as Vorhanden. In each
    // allowed case the three counts cover the orders whose field may be changed, 18 + 2 = 20 for
    // an empty column.
    struct {
        const char* Name;
        QString Feld;
        QVariant Wert;
        bool AuchGefuellte;
        bool Erlaubt;
        int Zugewiesen, Gesperrt, Vorhanden;
    } Faelle[] = {
        // 10 rows have no driver; booked rows 7 and 9 have one, so only filled rows reach them.
        {"Fahrer nur leere", u"MIH_Fahrer"_s, u"Eva"_s, false, true, 10, 0, 0},
        {"Fahrer alle", u"MIH_Fahrer"_s, u"Lena"_s, true, true, 18, 2, 0},
        {"Zugfahrzeug alle", u"MIH_Fahrzeug_Zug"_s, u"LKW1"_s, true, true, 18, 2, 0},
        {"Trailer nur leere", u"MIH_Fahrzeug_Trailer"_s, u"T1"_s, false, true, 18, 2, 0},
        {"Zustand alle", u"MIH_Zustand"_s, u"Bestätigt"_s, true, true, 18, 2, 0},
        {"Zustand wieder", u"MIH_Zustand"_s, u"Bestätigt"_s, true, true, 0, 2, 18},
        {"nie buchen", u"MIH_Zustand"_s, u"gebucht"_s, true, false, 0, 0, 0},
        {"kein Sammelfeld", u"MIH_Info"_s, u"x"_s, true, false, 0, 0, 0},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TMietZuweisung z = MietauftraegeZuweisenInDatenbank(IDs, f.Feld, f.Wert, f.AuchGefuellte);
        EXPECT_EQ(z.Antwort.Erlaubt, f.Erlaubt) << z.Antwort.Meldung.toStdString();
        EXPECT_EQ(z.Zaehler.Zugewiesen, f.Zugewiesen);
        EXPECT_EQ(z.Zaehler.Gesperrt, f.Gesperrt);
        EXPECT_EQ(z.Zaehler.Vorhanden, f.Vorhanden);
        if (z.Zaehler.Gesperrt > 0) {
            EXPECT_TRUE(ZuweisungsZusammenfassung(z.Zaehler).contains(u"Der Zustand von 2 Datensätzen ist \"GEBUCHT\""_s));
        }
    }
    // The stored spelling is compared, including the blank, so even a rewrite to an equal state
    // would show.
    EXPECT_EQ(Spalte(u"MIH_Zustand"_s)[7], u"GEBUCHT"_s);
    EXPECT_EQ(Spalte(u"MIH_Zustand"_s)[9], u"gebucht "_s);
    EXPECT_EQ(Spalte(u"MIH_Fahrer"_s)[7], u"Max"_s);
    EXPECT_EQ(Spalte(u"MIH_Fahrzeug_Zug"_s)[9], QString());
    // Order 8 began without a driver, got Eva in the first case and Lena in the second, which
    // proves that filled fields are replaced on request.
    EXPECT_EQ(Spalte(u"MIH_Fahrer"_s)[8], u"Lena"_s);
}

// A second workstation books an order between the run's read and its write: the write leaves it.
TEST_P(KoopZuweisung, ZwischendurchGebuchtBleibtUnveraendert)
{
    if (!db_)
        return;
    // Books order 4 right after its row was read, so the run decides on a state that is no longer
    // true. Only a check made together with the write can still find the booking. The database
    // pointer is borrowed from the fixture.
    struct Zwischendurch : TMietZuweisungDatenbank {
        TestDatabase* Db = nullptr;
        Zeile Lesen(int ID, const QString& Feld) override
        {
            Zeile z = TMietZuweisungDatenbank::Lesen(ID, Feld);
            if (ID == 4)
                Db->exec(u"UPDATE MIETHEAD SET \"MIH_Zustand\" = 'GEBUCHT' WHERE \"MIH_ID\" = 4"_s);
            return z;
        }
    } q;
    q.Db = db_.get();
    const TMietZuweisung z = MietauftraegeZuweisen(q, {3, 4, 5}, u"MIH_Fahrer"_s, u"Eva"_s, true, 50000);
    // Orders 3 and 5 are written. Order 4 counts as locked although its read showed it free, and
    // its driver stays empty.
    EXPECT_EQ(z.Zaehler.Zugewiesen, 2);
    EXPECT_EQ(z.Zaehler.Gesperrt, 1);
    EXPECT_EQ(Spalte(u"MIH_Fahrer"_s)[4], QString());
}

// The same tests run on the embedded engine and on a server; without a configured test server
// SetUp skips the run.
INSTANTIATE_TEST_SUITE_P(Modes, KoopLauf, ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server),
                         ModusName);
INSTANTIATE_TEST_SUITE_P(Modes, KoopZuweisung,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

// ---------------------------------------------------------------------------------------------
// Rules of values

TEST(KoopRegeln, AutomatischesSenden)
{
    // Times are day numbers with the time of day as fraction, so one minute is 1/1440. With a span
    // of 10 minutes a run 5 minutes ago blocks the next and one 11 minutes ago does not. A last
    // run of 0 means none so far, and a missing switch or span means no sending.
    const double Aenderung = 46000.5;
    const double Minute = 1.0 / 24 / 60;
    struct {
        const char* Name;
        std::optional<bool> An;
        std::optional<int> Spanne;
        double LetztesSenden;
        bool Senden;
    } Faelle[] = {
        {"5 Minuten nach dem letzten Lauf", true, 10, Aenderung - 5 * Minute, false},
        {"11 Minuten danach", true, 10, Aenderung - 11 * Minute, true},
        {"noch kein Lauf", true, 10, 0, true},
        {"ausgeschaltet", false, 10, 0, false},
        {"Schalter fehlt", std::nullopt, 10, 0, false},
        {"Spanne fehlt", true, std::nullopt, 0, false},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(Pruefung_MuessenPartnerDatenZumServer(f.An, f.Spanne, Aenderung, f.LetztesSenden), f.Senden) << f.Name;
}

// Names are compared without case and outer blanks. Alpha stands at the first and the last place,
// and the last one's colour wins. An empty origin gets no colour although the third name is empty
// too.
TEST(KoopRegeln, PartnerFarben)
{
    const std::array<QString, 4> Kuerzel = {u"Alpha"_s, u" beta"_s, QString(), u"ALPHA"_s};
    const std::array<quint32, 4> Farben = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    const quint32 Fenster = 0xFFFFFF;
    struct {
        QString Herkunft;
        std::optional<quint32> Farbe;
    } Faelle[] = {
        {u"alpha "_s, 0x00FFFF}, {u"Beta"_s, 0x00FF00}, {u"Gamma"_s, std::nullopt}, {QString(), std::nullopt},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(PartnerFarbeErmitteln(f.Herkunft, Kuerzel, Farben, Fenster), f.Farbe) << f.Herkunft.toStdString();
    // A partner colour equal to the window's counts as none.
    EXPECT_EQ(PartnerFarbeErmitteln(u"Beta"_s, Kuerzel, {0, Fenster, 0, 0}, Fenster), std::nullopt);
    // A missing, empty or unreadable setting gives the window colour, and so does 0; a number may
    // also be stored as text with blanks around it.
    for (const auto& [Wert, Farbe] : std::initializer_list<std::pair<QVariant, quint32>> {
             {QVariant(), Fenster}, {u""_s, Fenster}, {0, Fenster}, {u"rot"_s, Fenster}, {255, 255u}, {u" 65280 "_s, 65280u}})
        EXPECT_EQ(KoopFarbeAusEinstellung(Wert, Fenster), Farbe) << Wert.toString().toStdString();
}

// The stored keys do not follow one spelling: area 2 has koop2 for the switch but Koop2 for
// fetching its own files. A key built by a uniform pattern would miss the stored value, so the
// irregular ones are pinned here.
TEST(KoopRegeln, SchluesselDerBereiche)
{
    struct {
        int Bereich;
        QString Teil;
        QString Key;
    } Faelle[] = {
        {1, u"aktiv"_s, u"Basis_Verleih_Koop1_aktiv"_s},
        {2, u"aktiv"_s, u"Basis_Verleih_koop2_aktiv"_s},
        {3, u"User"_s, u"Basis_Verleih_Koop3_User"_s},
        {4, u"verfuegbarkeit_senden"_s, u"Basis_Verleih_koop4_verfuegbarkeit_senden"_s},
        {2, u"AuchEigeneHolen"_s, u"Basis_Verleih_Koop2_AuchEigeneHolen"_s},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(KoopEinstellung(f.Bereich, f.Teil), f.Key);
}

} // namespace
} // namespace korv::test
