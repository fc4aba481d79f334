#include "tests/support/Seitenschaden.h"

#include "platform/data/Connection.h"
#include "platform/data/Statement.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>

namespace korv::test {

namespace {

// The page inventory: page 1 holds a bit per page (set: free) from byte 28 on, for as many pages
// as fit; the databases of the tests are far smaller.
constexpr qint64 InventarSeite = 1;
constexpr qint64 InventarBits = 28;
// A pointer page: the count of listed data pages at byte 24, their numbers from byte 32 on, a byte
// of flags per listed page after the room for all of them.
constexpr qint64 ZeigerAnzahl = 24;
constexpr qint64 ZeigerListe = 32;
constexpr qint64 Plaetze = (SeitenGroesse - ZeigerListe) * 8 / (32 + 8);
constexpr quint8 NurZweitrangig = 8;
constexpr quint8 Leer = 16;
// How many records a data page can number: a row's key counts records, so its data page is the
// key divided by this, counted through the table's pointer pages.
constexpr qint64 SaetzeJeSeite = 480;

} // namespace

std::map<quint16, std::vector<Seite>> SeitenDerTabellen(const QByteArray& Datei)
{
    std::map<quint16, std::vector<Seite>> seiten;
    const auto wert16 = [&](qint64 nr, int stelle) {
        return qFromLittleEndian<quint16>(Datei.constData() + nr * SeitenGroesse + stelle);
    };
    const auto frei = [&](qint64 nr) {
        const quint8 bits = quint8(Datei.at(InventarSeite * SeitenGroesse + InventarBits + nr / 8));
        return (bits >> (nr % 8)) & 1;
    };
    const qint64 anzahl = Datei.size() / SeitenGroesse;
    EXPECT_LT(anzahl, (SeitenGroesse - InventarBits) * 8) << "mehr Seiten als ein Inventar fasst";
    for (qint64 nr = 0; nr < anzahl; ++nr) {
        if (frei(nr))
            continue;
        const quint8 typ = quint8(Datei.at(nr * SeitenGroesse));
        switch (typ) {
        case Zeiger: seiten[wert16(nr, 26)].push_back({nr, typ, 0}); break;
        case Daten: seiten[wert16(nr, 20)].push_back({nr, typ, 0}); break;
        case Indexwurzel: seiten[wert16(nr, 16)].push_back({nr, typ, 0}); break;
        case Indexbaum: seiten[wert16(nr, 28)].push_back({nr, typ, quint8(Datei.at(nr * SeitenGroesse + 33))}); break;
        default: break;
        }
    }
    // One the table let go of may still be marked as in use, and an empty one is never read.
    for (auto& [tabelle, liste] : seiten) {
        std::map<qint64, bool> gelistet; // page -> holds secondary parts only
        std::set<qint64> leer;
        for (const Seite& s : liste) {
            if (s.typ != Zeiger)
                continue;
            const char* p = Datei.constData() + s.nr * SeitenGroesse;
            for (int i = 0; i < qFromLittleEndian<quint16>(p + ZeigerAnzahl); ++i) {
                const quint32 nr = qFromLittleEndian<quint32>(p + ZeigerListe + 4 * i);
                const quint8 flags = quint8(p[ZeigerListe + 4 * Plaetze + i]);
                if (nr)
                    gelistet[nr] = flags & NurZweitrangig;
                if (nr && (flags & Leer))
                    leer.insert(nr);
            }
        }
        std::erase_if(liste, [&](const Seite& s) { return s.typ == Daten && (!gelistet.count(s.nr) || leer.count(s.nr)); });
        for (Seite& s : liste)
            if (s.typ == Daten)
                s.zweitrangig = gelistet[s.nr];
        for (const auto& [nr, zweitrangig] : gelistet)
            EXPECT_EQ(quint8(Datei.at(nr * SeitenGroesse)), Daten) << "Tabelle " << tabelle << " Seite " << nr;
    }
    return seiten;
}

void SeiteUeberschreiben(QByteArray& Datei, qint64 Nr, bool Ganz)
{
    QRandomGenerator zufall(quint32(Nr * 2 + (Ganz ? 1 : 0)));
    const qint64 von = Nr * SeitenGroesse + (Ganz ? 0 : SeitenKopf);
    for (qint64 i = von; i < (Nr + 1) * SeitenGroesse; ++i)
        Datei[i] = char(zufall.bounded(256));
}

namespace {

// The data page of the record `Nummer` of the table, by its pointer pages; -1 when they list none.
qint64 DatenseiteDesSatzes(data::Connection& c, const QByteArray& Datei, const QString& Tabelle, qint64 Nummer)
{
    const qint64 folge = Nummer / SaetzeJeSeite;
    const QVariant zeiger = c.selectValue(
        QStringLiteral("SELECT P.RDB$PAGE_NUMBER FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = P.RDB$RELATION_ID "
                       "WHERE R.RDB$RELATION_NAME = '%1' AND P.RDB$PAGE_TYPE = 4 AND P.RDB$PAGE_SEQUENCE = %2")
            .arg(Tabelle)
            .arg(folge / Plaetze));
    if (!zeiger.isValid() || zeiger.isNull())
        return -1;
    const char* p = Datei.constData() + zeiger.toLongLong() * SeitenGroesse;
    return qFromLittleEndian<quint32>(p + ZeigerListe + 4 * (folge % Plaetze));
}

} // namespace

std::set<qint64> BlobSeiten(data::Connection& c, const QByteArray& Datei, const QString& Tabelle)
{
    QStringList spalten;
    {
        data::Statement s(c, QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                                            "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' "
                                            "AND F.RDB$FIELD_TYPE = 261")
                                 .arg(Tabelle));
        s.openCursor();
        while (s.fetch())
            spalten << s.value(0).toString();
    }
    std::set<qint64> seiten;
    for (const QString& spalte : std::as_const(spalten)) {
        // The blob's key as the row holds it: the record's number in its last four bytes.
        data::Statement s(c, QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(spalte, Tabelle));
        s.openCursor();
        while (s.fetch()) {
            const data::Message& m = s.row();
            const quint32 nummer = qFromLittleEndian<quint32>(m.buffer() + m.column(0).offset + 4);
            if (const qint64 seite = DatenseiteDesSatzes(c, Datei, Tabelle, nummer); seite > 0)
                seiten.insert(seite);
        }
    }
    return seiten;
}

qint64 DatenseiteDerZeile(data::Connection& c, const QByteArray& Datei, const QString& Tabelle, const QString& Bedingung)
{
    // The key's last four bytes count the record within the table, low byte first.
    QString satz;
    for (int b = 0; b < 4; ++b)
        satz += QStringLiteral("%1ASCII_VAL(SUBSTRING(RDB$DB_KEY FROM %2 FOR 1)) * %3")
                    .arg(b ? QStringLiteral(" + ") : QString())
                    .arg(5 + b)
                    .arg(qint64(1) << (8 * b));
    const QVariant nummer = c.selectValue(QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3").arg(satz, Tabelle, Bedingung));
    if (!nummer.isValid() || nummer.isNull())
        return -1;
    return DatenseiteDesSatzes(c, Datei, Tabelle, nummer.toLongLong());
}

QByteArray DateiLesen(const QString& Pfad)
{
    QFile f(Pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "nicht lesbar: " << Pfad.toStdString();
        return {};
    }
    return f.readAll();
}

bool DateiSchreiben(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile f(Pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Inhalt) != Inhalt.size()) {
        ADD_FAILURE() << "nicht geschrieben: " << Pfad.toStdString();
        return false;
    }
    return true;
}

} // namespace korv::test
