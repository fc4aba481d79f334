// A generated workshop for the scheduler's tests and benchmark: employees with properties and
// weekly plans (workshop shares, absences, one-off days), open and finished orders with labour
// lines spread over a number of days, held in memory and written to a database alike; and the
// small helpers of the scheduler's tests.
#pragma once

#include "core/Datum.h"
#include "database/business/PlanerSpeicherQuelle.h"
#include "tests/support/TextAusgabe.h"

#include <QStringList>

#include <string>

namespace korv::test {

// The day number of a date, and a moment of that day.
inline int T(int Jahr, int Monat, int Tag)
{
    return DatumZuTagNummer(QDate(Jahr, Monat, Tag));
}

inline double Um(int Tag, int Stunde, int Minute = 0)
{
    return Tag + (Stunde * 60 + Minute) / 1440.0;
}

inline QString SqlText(const QString& s)
{
    return QStringLiteral("'") + QString(s).replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("'");
}

// N orders, E employees (every fourth without the property "Mechaniker", every fifth inactive),
// due days spread over D days from Heute on, some of them overdue.
inline TPlanerSpeicherQuelle WerkstattErzeugen(int N, int E, int D, int Heute)
{
    using namespace Qt::StringLiterals;
    TPlanerSpeicherQuelle q;
    for (int e = 1; e <= E; ++e) {
        const QString Eigenschaften = e % 4 == 0 ? u"Fahrer"_s : e % 2 ? u"Mechaniker, Fahrer"_s : u"Mechaniker"_s;
        q.Mitarbeiter << TPlanerSpeicherQuelle::TMitarbeiter{{u"M%1"_s.arg(e), 100 + e, Eigenschaften}, e % 5 == 0};
        int Zeile = 0;
        auto Zeile_ = [&](int Von, const QString& VonZeit, int Bis, const QString& BisZeit, const QString& Typ,
                          const QString& Tage, int Anteil) {
            TPlanungsZeile z{++Zeile, Von, VonZeit, Bis, BisZeit, Typ, !Tage.isEmpty(), Tage, Anteil};
            q.Planungen << qMakePair(100 + e, z);
        };
        Zeile_(Heute - 30, u"8:00"_s, Heute + D + 30, u"12:00"_s, u"Geplante Arbeitszeit"_s, u"Mo, Di, Mi, Do, Fr"_s,
               100);
        Zeile_(Heute - 30, u"13:00"_s, Heute + D + 30, u"17:00"_s, u"Geplante Arbeitszeit"_s, u"Mo, Di, Do, Fr"_s,
               25 * (1 + e % 4));
        Zeile_(Heute + e % 7, u"10:00"_s, Heute + e % 7, u"11:00"_s, u"krank"_s, {}, 0);
        Zeile_(Heute + 3 + e % 5, u"0:00"_s, Heute + 4 + e % 5, u"0:00"_s, u"Urlaub"_s, {}, 0);
        Zeile_(Heute + 9, u"9:00"_s, Heute + 9, u"15:00"_s, u"Geplante Arbeitszeit"_s, {}, 100);
    }
    const QStringList Zustaende = {{}, u"in Arbeit"_s, {}, u"ERLEDIGT"_s, {}, u"OK abholbereit"_s, {}};
    for (int i = 1; i <= N; ++i) {
        const int Monteur = i % (E + 2); // 0: none, E + 1: a name nobody has
        const QString Name = Monteur == 0 ? QString() : u"M%1"_s.arg(Monteur);
        const int Tag = i % 17 == 0 ? 0 : Heute - 3 + (i * 7919) % std::max(D, 1);
        q.Auftraege << TPlanerAuftrag{i, Zustaende[i % Zustaende.size()], Name, u"Kunde %1"_s.arg(i), Tag,
                                      i % 3 ? u"%1:%2"_s.arg(8 + i % 9).arg(i % 4 * 15, 2, 10, QChar(u'0')) : QString()};
        for (int a = 0; a <= i % 3; ++a)
            q.Arbeiten.insert(i, static_cast<double>(600 + (i * 37 + a * 101) % 5400));
    }
    return q;
}

// The same rows as INSERT statements.
inline QStringList WerkstattEinfuegen(const TPlanerSpeicherQuelle& q)
{
    using namespace Qt::StringLiterals;
    QStringList s;
    for (const auto& m : q.Mitarbeiter)
        s << u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\", \"MAB_Eigenschaften\", \"MAB_inaktiv\") "
             u"VALUES (%1, %2, %3, %4)"_s.arg(m.Zeile.KontaktID)
                 .arg(SqlText(m.Zeile.Kurzname), SqlText(m.Zeile.Eigenschaften),
                      m.Inaktiv ? u"TRUE"_s : u"FALSE"_s);
    for (const auto& [ID, z] : q.Planungen)
        s << u"INSERT INTO ZEITPLANUNG (\"ZPL_MABID\", \"ZPL_Zeile\", \"ZPL_VonDatum_Zahl\", \"ZPL_VonZeit\", "
             u"\"ZPL_BisDatum_Zahl\", \"ZPL_BisZeit\", \"ZPL_Zustand\", \"ZPL_Typ\", \"ZPL_Woechentlich\", "
             u"\"ZPL_Wochentage\", \"ZPL_WSanteilProzent\") VALUES (%1, %2, %3, %4, %5, %6, 'geplant', %7, %8, %9, %10)"_s
                 .arg(ID)
                 .arg(z.Zeile)
                 .arg(z.VonTag)
                 .arg(SqlText(z.VonZeit), z.BisTag ? QString::number(*z.BisTag) : u"NULL"_s, SqlText(z.BisZeit),
                      SqlText(z.Typ), z.Woechentlich ? u"TRUE"_s : u"FALSE"_s, SqlText(z.Wochentage))
                 .arg(z.WSanteilProzent);
    for (const TPlanerAuftrag& a : q.Auftraege)
        s << u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Zustand\", \"WSA_MitarbeiterZustaendig\", \"WSA_Kunde_Name\", "
             u"\"WSA_ErledigenBis_DT\", \"WSA_ErledigenBis_Zeit\") VALUES (%1, %2, %3, %4, %5, %6)"_s.arg(a.ID)
                 .arg(a.Zustand.isNull() ? u"NULL"_s : SqlText(a.Zustand), SqlText(a.Mitarbeiter), SqlText(a.Kunde),
                      a.ErledigenBisTag ? QString::number(a.ErledigenBisTag) : u"NULL"_s, SqlText(a.ErledigenBisZeit));
    QHash<int, int> Zeilen;
    for (const auto& [ID, Sekunden] : q.Arbeiten.asKeyValueRange())
        s << u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", \"WSAA_Sekunden\") "
             u"VALUES (%1, %2, 'Arbeit', %3)"_s.arg(ID)
                 .arg(++Zeilen[ID])
                 .arg(Sekunden);
    return s;
}

// The names the order window offers: the active employees' short names.
inline QStringList AngeboteneMonteure(const TPlanerSpeicherQuelle& q)
{
    QStringList Namen;
    for (const auto& m : q.Mitarbeiter)
        if (!m.Inaktiv)
            Namen << m.Zeile.Kurzname;
    return Namen;
}

} // namespace korv::test
