// A separate process for the fault tests of the database layer: the tests start it, let it work
// on a real database and kill it (SIGKILL) at a chosen moment, or let several of it write at once.
//
//   database_testkind umbau <datenbank> [<schritt> <marke> <nach_us>]
//       Brings the database's tables into line with the dictionary. First "STAND <tabellen>", the
//       tables as it found them: each "NAME" or "NAME=<comment>" (the marks of a rebuild), by
//       name. Then the marks of each committing step of a table rebuild, <us> microseconds since
//       the start: "SCHRITT <nr> <us> <name> <tabelle>" and "STAND <tabellen>" where the step
//       begins, "COMMIT <nr> <us>" where its commit begins, "FERTIG <nr> <us>" where it ended. At
//       step <schritt> it kills itself (SIGKILL) <nach_us> microseconds after its mark <marke>
//       ("beginn" or "commit"), from a thread of its own while the step works on; with the mark
//       "festschreiben" as the step's commit, after its mark, is about to write the state of its
//       transaction (the engine's last write of a commit: every other page of it is written).
//       At the end what the user would be told ("HINWEIS <text>") and "ENDE 1 <us>" (all tables
//       in line) or "ENDE 0 <us>".
//   database_testkind kontakte <datenbank> <passwort> <anzahl> <name>
//       Opens the contacts window, prints "BEREIT", waits for a line on stdin, then saves <anzahl>
//       new contacts "<name>-<i>" one after the other as the user does, and prints
//       "GESPEICHERT <n>" and every message shown as "MELDUNG <text>".
//   database_testkind rechnungen <datenbank> <passwort> <anzahl> <name>
//       Prints "BEREIT", waits for a line on stdin, then saves <anzahl> new debtor invoices one
//       after the other through the engine's save of a new record, each with the values of a new
//       invoice (state, date; the own number drawn in the save) and the customer "<name>-<i>",
//       and prints "GESPEICHERT
//       <n>" and every refusal as "MELDUNG <text>".
//   database_testkind umwandlungen <datenbank> <passwort> <erstes> <letztes>
//       Prints "BEREIT", waits for a line on stdin, then converts the quotes with the keys
//       <erstes> to <letztes> into orders one after the other, with own order numbers of year and
//       running number, and prints "NUMMER <eigene Nr>" for each order made, every other answer as
//       "MELDUNG <text>".
//   database_testkind altimport <datenbank> <passwort> <auftraege|vorfaelle> <datei> <pause_ms>
//       Reads the old-generation file, prints "BEREIT", waits for a line on stdin, then imports it
//       as the menu command does, pausing <pause_ms> milliseconds after each record's duplicate
//       test (so that imports running at the same time meet there), and prints "ERGEBNIS
//       <importiert> <doppelt> <fehlerhaft>" and the summary's other lines as "MELDUNG <text>".
//   database_testkind material <datenbank> <passwort> <auftrag> <zeile> <pause_ms> [<vorfall>]
//       Prints "BEREIT", waits for a line on stdin, then orders the material line of the order in
//       daily business as the order window's command does (with <vorfall>: ties that saved case
//       to the line instead), pausing <pause_ms> milliseconds after the look-up for the line's
//       case, and prints "BESTELLT <vorfall>", "VORHANDEN <vorfall>", "ZUGEORDNET" or
//       "NICHT ZUGEORDNET"; any other answer as "MELDUNG <text>".
//   database_testkind vorlage <name> <stempel>
//       Asks for the template <name> as a program of the build <stempel> would (a table T with
//       the row "Vorlage"), prints "GEBAUT" when this process made it, "VORLAGE <file>" and
//       "BEREIT", waits for a line on stdin, then copies the template into a database of its own
//       and prints "ZEILE <row>" for each row of T.
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "database/business/AuftraegeAltImportSchreiben.h"
#include "database/business/Belegnummern.h"
#include "database/business/Materialbestellung.h"
#include "database/business/RechnungRegeln.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/queries/UmwandlungAbfragen.h"
#include "database/sql/DatenfelderDatasets.h"
#include "platform/data/Dataset.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "controls/tests/bind_fixture.h"
#include "platform/data/Connection.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/DatenbankVorlage.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Testkind.h"
#include "database/tests/query_rows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <thread>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

using namespace korv;

namespace {

using test::KindAusgeben;

// The user tables, with the comment of those that have one, sorted by name. Only the system
// tables are read: a table half dropped by a kill must not be touched.
QString TabellenStand(data::Connection& c)
{
    return test::queryRows(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) || COALESCE('=' || TRIM(CAST(RDB$DESCRIPTION "
                                             "AS VARCHAR(200))), '') FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                             "AND RDB$VIEW_BLR IS NULL ORDER BY RDB$RELATION_NAME"))
        .join(u' ');
}

// Ends the process now, or NachUs microseconds from now while this thread works on.
void Toeten(qint64 NachUs)
{
    if (NachUs <= 0)
        std::raise(SIGKILL);
    std::thread([NachUs] {
        std::this_thread::sleep_for(std::chrono::microseconds(NachUs));
        std::raise(SIGKILL);
    }).detach();
}

// The kill as a commit is recorded. Every page write of the process (pwrite64, in any of the
// engine's threads) is caught by a seccomp filter and made again by the handler below, with a
// sixth argument that the filter lets through. Once armed with a transaction, the handler ends
// the process instead of writing the page of the transaction inventory that records that
// transaction as committed: every other page of its commit is written by then. (A page of the
// inventory may also be written earlier in the commit, with the states of other transactions.)
constexpr unsigned long Durchlass = 0x4b4f5256;
constexpr unsigned char SeitentypTransaktionen = 3; // a page's first byte is its type ...
constexpr std::size_t SeitennummerBei = 12;         // ... and at this offset its number stands
constexpr std::size_t ZustaendeBei = 20;            // an inventory page: two bits per transaction
constexpr int Festgeschrieben = 3;
std::atomic<bool> Festschreiben{false};
std::atomic<long long> FestschreibenTransaktion{0};
std::atomic<unsigned> FestschreibenSeite{0};

void SeitenschreibenAbfangen(int, siginfo_t*, void* Kontext)
{
    greg_t* r = static_cast<ucontext_t*>(Kontext)->uc_mcontext.gregs;
    const auto* Seite = reinterpret_cast<const unsigned char*>(r[REG_RSI]);
    const auto Groesse = static_cast<std::size_t>(r[REG_RDX]);
    if (Festschreiben.load() && Groesse > ZustaendeBei && Seite[0] == SeitentypTransaktionen) {
        unsigned Nummer = 0;
        std::memcpy(&Nummer, Seite + SeitennummerBei, sizeof Nummer);
        const auto ProSeite = static_cast<long long>((Groesse - ZustaendeBei) * 4);
        const long long i = FestschreibenTransaktion.load() % ProSeite;
        if (Nummer == FestschreibenSeite.load()
            && ((Seite[ZustaendeBei + static_cast<std::size_t>(i / 4)] >> ((i % 4) * 2)) & 3) == Festgeschrieben)
            ::syscall(SYS_kill, ::getpid(), SIGKILL);
    }
    const int Fehler = errno;
    const long n = ::syscall(SYS_pwrite64, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10], Durchlass);
    r[REG_RAX] = n < 0 ? -errno : n;
    errno = Fehler;
}

bool SeitenschreibenUeberwachen()
{
    struct sigaction sa {};
    sa.sa_sigaction = SeitenschreibenAbfangen;
    sa.sa_flags = SA_SIGINFO;
    if (sigaction(SIGSYS, &sa, nullptr) != 0)
        return false;
    constexpr auto Arg4 = static_cast<unsigned>(offsetof(seccomp_data, args) + 4 * sizeof(__u64));
    sock_filter Filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_pwrite64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, Arg4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(Durchlass), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    sock_fprog Programm{static_cast<unsigned short>(std::size(Filter)), Filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &Programm) == 0;
}

int Umbau(const QStringList& a)
{
    if (a.size() != 1 && a.size() != 4)
        return 2;
    data::Connection c;
    data::ConnectionParams p;
    p.database = a[0];
    c.setParams(p);
    c.open();
    FeldRecordsErzeugen();
    SQLDatenbankSetzen(&c);
    DatenOrdnerLokal = QFileInfo(a[0]).absolutePath();
    const int ZielSchritt = a.size() > 1 ? a[1].toInt() : -1;
    const bool VorFestschreiben = a.size() > 2 && a[2] == QStringLiteral("festschreiben");
    const auto ZielMarke = a.size() > 2 && a[2] != QStringLiteral("beginn") ? DBupdateDienste::UmbauMarke::Commit
                                                                          : DBupdateDienste::UmbauMarke::Beginn;
    const qint64 NachUs = a.size() > 3 ? a[3].toLongLong() : 0;
    if (VorFestschreiben && !SeitenschreibenUeberwachen()) {
        KindAusgeben(QStringLiteral("FEHLER Seitenschreiben nicht überwacht"));
        return 1;
    }
    QElapsedTimer Uhr;
    Uhr.start();
    const auto Us = [&] { return Uhr.nsecsElapsed() / 1000; };
    KindAusgeben(QStringLiteral("STAND ") + TabellenStand(c));
    int Nr = -1;
    bool Scharf = false;
    DBupdateHooks.UmbauSchritt = [&](DBupdateDienste::UmbauMarke Marke, const QString& Name, const QString& Tabelle) {
        using M = DBupdateDienste::UmbauMarke;
        if (Marke == M::Beginn) {
            ++Nr;
            KindAusgeben(QStringLiteral("STAND ") + TabellenStand(c));
            KindAusgeben(QStringLiteral("SCHRITT %1 %2 %3 %4").arg(Nr).arg(Us()).arg(QString(Name).replace(u' ', u'_'), Tabelle));
        } else {
        KindAusgeben(QStringLiteral("%1 %2 %3").arg(Marke == M::Commit ? QStringLiteral("COMMIT") : QStringLiteral("FERTIG")).arg(Nr).arg(Us()));
        }
        if (Nr == ZielSchritt && Marke == ZielMarke && !Scharf) {
            Scharf = true;
            if (VorFestschreiben) {
                // Asked within the step's transaction, which is still open at its commit mark.
                const qint64 t = c.selectValue(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toLongLong();
                const qint64 ProSeite = (c.selectValue(QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")).toLongLong()
                                         - qint64(ZustaendeBei)) * 4;
                FestschreibenTransaktion = t;
                FestschreibenSeite = c.selectValue(QStringLiteral("SELECT RDB$PAGE_NUMBER FROM RDB$PAGES WHERE "
                                                                  "RDB$PAGE_TYPE = 3 AND RDB$PAGE_SEQUENCE = %1")
                                                       .arg(t / ProSeite))
                                         .toUInt();
                Festschreiben = true;
            } else
                Toeten(NachUs);
        }
    };
    ui::ScriptedDialogs Dialoge;
    QStringList Hinweise;
    const bool Ok = SchemaAngleichen(&Hinweise);
    for (const QString& h : Hinweise)
        KindAusgeben(QStringLiteral("HINWEIS ") + h);
    KindAusgeben(QStringLiteral("ENDE %1 %2").arg(Ok ? 1 : 0).arg(Us()));
    SQLDatenbankSetzen(nullptr);
    c.close();
    return 0;
}

// A workstation of its own: the connection to the database with the password, the SQL layer on
// it and settings in memory; everything let go again when it ends.
struct TArbeitsplatz {
    TArbeitsplatz(const QString& Datenbank, const QString& Passwort)
    {
        data::ConnectionParams p;
        p.database = Datenbank;
        p.password = Passwort;
        c.setParams(p);
        c.open();
        FeldRecordsErzeugen();
        SQLDatenbankSetzen(&c);
        EinstellungsZugriff::InstanzSetzen(&Einstellungen);
    }
    ~TArbeitsplatz()
    {
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
        c.close();
    }
    data::Connection c;
    EinstellungenImSpeicher Einstellungen;
};

int Kontakte(const QStringList& a)
{
    if (a.size() < 4)
        return 2;
    TArbeitsplatz Platz(a[0], a[1]);
    data::Connection& c = Platz.c;
    ui::ScriptedDialogs Dialoge;
    int Gespeichert = 0;
    {
        test::KontaktFenster f(&c);
        f.Oeffnen();
        test::KindAufStartWarten();
        for (int i = 0; i < a[2].toInt(); ++i) {
            f.A_Neu->trigger();
            test::KontaktFenster::Tippen(f.E_Name, a[3] + QLatin1Char('-') + QString::number(i));
            f.Bearbeitet(f.E_Name);
            f.A_Neu->trigger();
            if (f.A_Neu->text() == QStringLiteral("Neu"))
                ++Gespeichert;
            else
                f.A_Neu->setText(QStringLiteral("Neu")); // the next contact starts afresh
        }
    }
    KindAusgeben(QStringLiteral("GESPEICHERT %1").arg(Gespeichert));
    QStringList Meldungen;
    for (const auto& q : Dialoge.asked())
        Meldungen << q.text;
    test::KindMeldungenAusgeben(Meldungen);
    return 0;
}

int Rechnungen(const QStringList& a)
{
    if (a.size() < 4)
        return 2;
    TArbeitsplatz Platz(a[0], a[1]);
    data::Connection& c = Platz.c;
    Platz.Einstellungen.Schreiben(BereichBasis, SchluesselRGnrFormat, QStringLiteral("Jahrl + Nr (1. im Jahr=1)"));
    int Gespeichert = 0;
    {
        data::Dataset q(&c);
        q.setSql(QStringLiteral("SELECT * FROM DEBRECHHEAD ORDER BY \"DRH_ID\""));
        q.open();
        TDatContRecArray Recs{TDatControlRec{}};
        int Anzahl = 0;
        for (const char* f : {"DRH_ID", "DRH_EigeneRgNr", "DRH_Zustand", "DRH_Bereich", "DRH_Rechnungsdatum",
                              "DRH_Rechnung_ArbeitUSTprozent", "DRH_Kunde_Name2"})
            FeldBindungHinzufuegen(Anzahl, Recs, &q, QString::fromLatin1(f));
        test::KindAufStartWarten();
        const int Heute = DatumZuTagNummer(QDate::currentDate());
        const TNeuerDatensatzSchritt Nummer =
            EigeneDokumentNrBeimSpeichern(QStringLiteral("Debitoren-Rechnung"), QStringLiteral("DRH_EigeneRgNr"));
        for (int i = 0; i < a[2].toInt(); ++i) {
            ControlRecWerteLeeren(Recs, QStringLiteral("DEBRECHHEAD"), false);
            const TRechnungKopfVorgaben v =
                StandardWerte_BeiNeuanlage_Head(Heute, QStringLiteral("angelegt"), QStringLiteral("Werkstatt"), 19.0);
            ControlRecWertSetzen(Recs, QStringLiteral("DRH_Zustand"), v.Zustand, true);
            ControlRecWertSetzen(Recs, QStringLiteral("DRH_Bereich"), v.Bereich, true);
            ControlRecWertSetzen(Recs, QStringLiteral("DRH_Rechnungsdatum"), v.Rechnungsdatum, true);
            ControlRecWertSetzen(Recs, QStringLiteral("DRH_Rechnung_ArbeitUSTprozent"), 19.0, true);
            ControlRecWertSetzen(Recs, QStringLiteral("DRH_Kunde_Name2"), a[3] + QLatin1Char('-') + QString::number(i),
                                 true);
            const TSpeicherErgebnis e =
                NeuSpeichern(Recs, QStringLiteral("DEBRECHHEAD"), &q, {}, QStringLiteral("TFDebRech"), Nummer);
            if (e.Gespeichert())
                ++Gespeichert;
            QStringList Meldungen = QStringList{e.Meldung} + e.Hinweise;
            Meldungen.removeAll(QString());
            test::KindMeldungenAusgeben(Meldungen);
        }
    }
    KindAusgeben(QStringLiteral("GESPEICHERT %1").arg(Gespeichert));
    return 0;
}

int Umwandlungen(const QStringList& a)
{
    if (a.size() < 4)
        return 2;
    TArbeitsplatz Platz(a[0], a[1]);
    Platz.Einstellungen.Schreiben(BereichBasis, SchluesselAuftragsnrFormat, QStringLiteral("Jahr + Nr"));
    test::KindAufStartWarten();
    for (qint64 id = a[2].toLongLong(); id <= a[3].toLongLong(); ++id) {
        const TUmwandlungErgebnis r = AuftragErzeugen(id);
        if (r.Ergebnis != TUmwandlungErgebnis::Art::Erzeugt) {
            test::KindMeldungenAusgeben({r.Meldung});
            continue;
        }
        KindAusgeben(QStringLiteral("NUMMER ")
                 + Platz.c
                       .selectValue(QStringLiteral("SELECT \"WSA_EigeneAuftragsNr\" FROM AUFTRAG WHERE \"WSA_ID\" = %1")
                                        .arg(r.NeueID))
                       .toString());
    }
    return 0;
}

int Altimport(const QStringList& a)
{
    if (a.size() < 5)
        return 2;
    TArbeitsplatz Platz(a[0], a[1]);
    QFile Datei(a[3]);
    if (!Datei.open(QIODevice::ReadOnly))
        return 2;
    const int PauseMs = a[4].toInt();
    NachPruefungVorSchreibenHook = [PauseMs] { std::this_thread::sleep_for(std::chrono::milliseconds(PauseMs)); };
    test::KindAufStartWarten();
    const bool Auftraege = a[2] == QStringLiteral("auftraege");
    const TAltImportErgebnis e = Auftraege
        ? AuftraegeAltImportieren(Datei, TAuftragAltVorgaben{QStringLiteral("Voll"), 19.0, 59.5})
        : VorfaelleAltImportieren(Datei);
    NachPruefungVorSchreibenHook = nullptr;
    KindAusgeben(QStringLiteral("ERGEBNIS %1 %2 %3").arg(e.Importiert).arg(e.Doppelt).arg(e.Fehlerhaft));
    QStringList Meldungen{e.Abbruch, e.Bericht()};
    Meldungen.removeAll(QString());
    test::KindMeldungenAusgeben(Meldungen);
    return 0;
}

int Material(const QStringList& a)
{
    if (a.size() < 5)
        return 2;
    TArbeitsplatz Platz(a[0], a[1]);
    Platz.Einstellungen.Schreiben(BereichBasis, QStringLiteral("Basis_WSAM_VorfallTypTGbestellung"), QStringLiteral("Bestellung"));
    Platz.Einstellungen.Schreiben(BereichBasis, QStringLiteral("Basis_WSAM_VorfallBereichTGbestellung"), QStringLiteral("Werkstatt"));
    const qint64 Auftrag = a[2].toLongLong();
    const qint64 Zeile = a[3].toLongLong();
    const int PauseMs = a[4].toInt();
    const std::optional<TTGMaterialzeile> Linie = TGMaterialzeileLesen(Auftrag, Zeile);
    if (!Linie)
        return 2;
    NachPruefungVorSchreibenHook = [PauseMs] { std::this_thread::sleep_for(std::chrono::milliseconds(PauseMs)); };
    test::KindAufStartWarten();
    if (a.size() > 5) {
        KindAusgeben(TGVorfallZuordnen(a[5].toLongLong(), Auftrag, Zeile) ? QStringLiteral("ZUGEORDNET")
                                                                          : QStringLiteral("NICHT ZUGEORDNET"));
    } else {
        using A = TTGMaterialBestellung::Ausgang;
        const TTGMaterialBestellung r = TGMaterialBestellen(*Linie, TGMaterialEinstellungenLesen(), 46000);
        if (r.Ergebnis == A::Angelegt)
            KindAusgeben(QStringLiteral("BESTELLT %1").arg(r.VorfallID));
        else if (r.Ergebnis == A::Vorhanden)
            KindAusgeben(QStringLiteral("VORHANDEN %1").arg(r.VorfallID));
        else
            test::KindMeldungenAusgeben({r.Meldung});
    }
    NachPruefungVorSchreibenHook = nullptr;
    return 0;
}

int Vorlage(const QStringList& a)
{
    if (a.size() < 2)
        return 2;
    const QString Datei = test::DatenbankVorlage(a[0], a[1], [](data::Connection& c) {
        c.execute(QStringLiteral("CREATE TABLE T (NAME VARCHAR(20))"));
        c.execute(QStringLiteral("INSERT INTO T VALUES ('Vorlage')"));
        KindAusgeben(QStringLiteral("GEBAUT"));
        return true;
    });
    if (Datei.isEmpty())
        return 1;
    KindAusgeben(QStringLiteral("VORLAGE ") + Datei);
    test::KindAufStartWarten();
    test::TestDatabase Kopie(test::TestDatabase::Mode::Embedded, QStringLiteral("kopie.fdb"), Datei);
    for (const QString& z : test::queryRows(Kopie.connection(), QStringLiteral("SELECT NAME FROM T")))
        KindAusgeben(QStringLiteral("ZEILE ") + z);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return test::KindStarten(argc, argv,
                             {{QStringLiteral("umbau"), Umbau},
                              {QStringLiteral("kontakte"), Kontakte},
                              {QStringLiteral("rechnungen"), Rechnungen},
                              {QStringLiteral("umwandlungen"), Umwandlungen},
                              {QStringLiteral("altimport"), Altimport},
                              {QStringLiteral("material"), Material},
                              {QStringLiteral("vorlage"), Vorlage}});
}
