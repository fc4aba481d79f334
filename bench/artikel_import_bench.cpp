// What the price-list import costs over what the database takes: a file of 100,000 article lines
// (each a new article with its group, sale price and one supplier's purchase price) imported
// through the menu routine of the articles window, against a raw loop of prepared inserts of the
// same rows in one transaction, each into a new database of its own, in the same run. Prints both
// rates and their ratio, and the growth of the process's peak memory for the same 10,000 articles
// in files of 10,000 and of 100,000 lines (the file is read line by line: the growth must not
// follow the file's length; it follows the number of articles, whose own numbers are kept).
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "masterdata/ArtikelImport.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "platform/ui/DialogService.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr int kGruppen = 50;
constexpr int kLieferanten = 20;

long PeakKb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmHWM:"))
            return z.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

std::unique_ptr<test::TestDatabase> NeueDatenbank(const QString& Name)
{
    auto db = std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded, Name);
    SQLDatenbankSetzen(&db->connection());
    if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
        std::fprintf(stderr, "Schema konnte nicht angelegt werden\n");
    QStringList s{uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"_s};
    for (int l = 1; l <= kLieferanten; ++l) {
        s << uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (%1, 'Lieferant %1'))"_s.arg(l);
        s << uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (%1, 'Lieferant %1'))"_s.arg(l);
    }
    db->exec(s);
    return db;
}

// Zeilen lines for Artikel different articles (each own number again every Artikel lines).
QString Datei(const QString& Ordner, int Zeilen, int Artikel)
{
    const QString Pfad = Ordner + u"/preisliste-%1-%2.csv"_s.arg(Zeilen).arg(Artikel);
    QFile f(Pfad);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("Nr;Gruppe;Bez1;Hersteller;VK;EK;Lieferant;BestNr\r\n");
    for (int i = 1; i <= Zeilen; ++i)
        f.write(u"A-%1;Gruppe %2;Artikel %1 Größe M;Rädle KG;%3,90;%4.10;Lieferant %5;B-%1\r\n"_s
                    .arg((i - 1) % Artikel + 1)
                    .arg(i % kGruppen + 1)
                    .arg(i % 300 + 10)
                    .arg(i % 200 + 5)
                    .arg(i % kLieferanten + 1)
                    .toUtf8());
    return Pfad;
}

void Einstellen(const QString& Pfad)
{
    SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_Datei"_s, Pfad, Tdatentyp::s, false);
    SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_FeldTrennzeichen"_s, 1, Tdatentyp::i, false);
    const QList<std::pair<QString, QString>> Spalten = {
        {u"EigeneNr"_s, u"Nr"_s}, {u"ArtGruppe"_s, u"Gruppe"_s}, {u"Bez1"_s, u"Bez1"_s}, {u"Hersteller"_s, u"Hersteller"_s},
        {u"VKpro1"_s, u"VK"_s},   {u"LieferantenEK"_s, u"EK"_s}, {u"LieferantName"_s, u"Lieferant"_s},
        {u"BestellNummer"_s, u"BestNr"_s}};
    for (const auto& [k, v] : Spalten)
        SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImportFeld_"_s + k, v, Tdatentyp::s, false);
}

// The import through the menu routine; seconds.
double Importieren(const QString& Pfad)
{
    Einstellen(Pfad);
    ui::ScriptedDialogs Dialoge;
    Dialoge.answer(ui::DialogButton::Yes);
    QElapsedTimer t;
    t.start();
    ArtikelausTextdateiimportierenaktualisieren();
    const double s = double(t.nsecsElapsed()) / 1e9;
    if (Dialoge.asked().size() != 2 || !Dialoge.asked().last().text.startsWith(u"Artikelimport beendet"_s))
        std::fprintf(stderr, "Import nicht beendet: %s\n",
                     qPrintable(Dialoge.asked().isEmpty() ? QString() : Dialoge.asked().last().text));
    return s;
}

// The same rows with prepared inserts in one transaction; seconds.
double RohEinfuegen(data::Connection& c, int Zeilen)
{
    QElapsedTimer t;
    t.start();
    const int Heute = DatumZuTagNummer(QDate::currentDate());
    data::Transaction tx(c);
    data::Statement grp(c, uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (?, ?))"_s);
    for (int g = 1; g <= kGruppen; ++g) {
        grp.setInt(0, g);
        grp.setString(1, u"Gruppe %1"_s.arg(g));
        grp.run();
    }
    data::Statement art(c, uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_EigeneNr", "ART_Bezeichnung1", "ART_Hersteller",
                            "ART_ArtikelgruppeID", "ART_LastChange_DT") VALUES (?, ?, ?, ?, ?, ?))"_s);
    data::Statement vk(c, uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbMenge", "ARTVK_Preis",
                           "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_LastChange_DT") VALUES (?, 1, 1, ?, ?, ?, ?))"_s);
    data::Statement ek(c, uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbMenge", "ARTEK_Preis",
                           "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_LastChange_DT")
                           VALUES (?, ?, 1, ?, ?, ?, ?, ?))"_s);
    for (int i = 1; i <= Zeilen; ++i) {
        art.setInt(0, i);
        art.setString(1, u"A-%1"_s.arg(i));
        art.setString(2, u"Artikel %1 Größe M"_s.arg(i));
        art.setString(3, u"Rädle KG"_s);
        art.setInt(4, i % kGruppen + 1);
        art.setDouble(5, 46000.5);
        art.run();
        vk.setInt(0, i);
        vk.setDouble(1, i % 300 + 10.9);
        vk.setString(2, u"Voll"_s);
        vk.setInt(3, Heute - 1000);
        vk.setDouble(4, 46000.5);
        vk.run();
        ek.setInt(0, i);
        ek.setInt(1, i);
        ek.setDouble(2, i % 200 + 5.1);
        ek.setInt(3, i % kLieferanten + 1);
        ek.setString(4, u"B-%1"_s.arg(i));
        ek.setInt(5, Heute - 1000);
        ek.setDouble(6, 46000.5);
        ek.run();
    }
    tx.commit();
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FeldRecordsErzeugen();
    ProgFuncRecordsErzeugen();
    GlobConfRecordsErzeugen();
    ArtikelImportSicherung = [] { return QString(); };
    QTemporaryDir Ordner;
    const int Gross = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int Klein = Gross / 10;

    // Memory first, in a process whose peak nothing else has raised yet: the same 10,000
    // articles in a file of 10,000 and in one of 100,000 lines.
    long Vorher = PeakKb();
    {
        auto db = NeueDatenbank(u"klein.fdb"_s);
        Importieren(Datei(Ordner.path(), Klein, Klein));
        SQLDatenbankSetzen(nullptr);
    }
    const long WachstumKlein = PeakKb() - Vorher;
    Vorher = PeakKb();
    {
        auto db = NeueDatenbank(u"lang.fdb"_s);
        Importieren(Datei(Ordner.path(), Gross, Klein));
        SQLDatenbankSetzen(nullptr);
    }
    const long WachstumLang = PeakKb() - Vorher;

    // Speed: 100,000 new articles, imported and inserted raw.
    const QString DateiGross = Datei(Ordner.path(), Gross, Gross);
    Vorher = PeakKb();
    double Import = 0.0;
    {
        auto db = NeueDatenbank(u"gross.fdb"_s);
        Import = Importieren(DateiGross);
        SQLDatenbankSetzen(nullptr);
    }
    const long WachstumGross = PeakKb() - Vorher;
    double Roh = 0.0;
    {
        auto db = NeueDatenbank(u"roh.fdb"_s);
        Roh = RohEinfuegen(db->connection(), Gross);
        SQLDatenbankSetzen(nullptr);
    }

    std::printf("raw prepared inserts: %d lines in %.2f s = %.0f lines/s\n", Gross, Roh, Gross / Roh);
    std::printf("price-list import:    %d lines in %.2f s = %.0f lines/s\n", Gross, Import, Gross / Import);
    std::printf("ratio import/raw rate: %.2f (goal >= 0.50)\n", Roh / Import);
    std::printf("peak memory growth, %d articles: file of %d lines %ld kB, file of %d lines %ld kB\n", Klein, Klein,
                WachstumKlein, Gross, WachstumLang);
    std::printf("peak memory growth, %d new articles (%d lines): %ld kB (the own-number index)\n", Gross, Gross,
                WachstumGross);
    return 0;
}
