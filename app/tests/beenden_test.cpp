// Closing the main window ends the program in every state: the program is started as a process,
// as the shop starts it, the document windows are opened from the cockpit with a new record begun
// in each, and the main window is closed. Every window asks its question once, the user says
// "Ja", every window goes, the process ends by itself and another process can open the database.
#include "app/tests/programm_fixture.h"

#include "database/tests/query_rows.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class Beenden : public ProgrammTest {
protected:
    // The main program with a user at its keyboard, in the program folder in the real one's place.
    void BedientesProgramm()
    {
        QFile::remove(programmOrdner + u"/Korvantis"_s);
        ASSERT_TRUE(Verknuepfen(QStringLiteral(KORV_BEDIENTES_PROGRAMM), programmOrdner + u"/Korvantis"_s));
    }
};

TEST_F(Beenden, HauptfensterSchliessenBeendetDenProzessMitUngespeichertenNeuenDatensaetzen)
{
    BedientesProgramm();
    LeereDatenbank();
    SchemaDesProgramms();
    // What a shop enters first, so that the quote and order windows begin a record.
    Ausfuehren({uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                    VALUES ('voll', 40000, 1900, TRUE))"_s,
                // An amount is kept in hundredths.
                uR"(UPDATE OR INSERT INTO "CONFIGALL" ("CA_Bereich", "CA_Key", "CA_Wert_I")
                    VALUES ('Basis', 'Basis_WSA_StundensatzBetrag', 6000) MATCHING ("CA_Bereich", "CA_Key"))"_s,
                GlobaleEinstellung(u"Basis_WSA_StundensatzUSTBezeichnung"_s, u"voll"_s)});
    const QStringList Themen{u"Angebote"_s, u"Aufträge"_s, u"Debitoren-Rechnungen"_s, u"Tagesgeschäft"_s,
                             u"Mitarbeiter"_s, u"Arbeitszeit-Planung"_s};
    auto p = Programm(ordner(), 0, QString());
    p->setArguments(Themen);
    const ProzessLauf l = Laufen(*p, 60000);
    const QStringList& Ausgabe = l.ausgabe;
    ASSERT_TRUE(l.beendet) << "Das Programm endet nicht:\n" << Ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(l.status, QProcess::NormalExit) << l.fehlerkanal.right(3000).toStdString();
    EXPECT_EQ(l.code, 0) << l.fehlerkanal.right(3000).toStdString();

    for (const QString& Thema : Themen)
        EXPECT_TRUE(Ausgabe.contains(u"NEU "_s + Thema + u" begonnen"_s)) << Thema.toStdString() << "\n"
                                                                          << Ausgabe.join(u'\n').toStdString();
    // After "SCHLIESSEN": the question to end once, each window's question once.
    const QStringList Danach = Ausgabe.mid(Ausgabe.indexOf(u"SCHLIESSEN"_s) + 1);
    const auto Anzahl = [&Danach](const QString& Wort) {
        return std::count_if(Danach.cbegin(), Danach.cend(),
                             [&Wort](const QString& z) { return z.startsWith(u"DIALOG "_s) && z.contains(Wort); });
    };
    EXPECT_EQ(Anzahl(u"wirklich beenden"_s), 1) << Danach.join(u'\n').toStdString();
    EXPECT_EQ(Anzahl(u"verwerfen"_s), Themen.size()) << Danach.join(u'\n').toStdString();
    EXPECT_EQ(Ausgabe.last(), u"ENDE 0"_s) << Ausgabe.join(u'\n').toStdString();

    // The database is free: another process opens it.
    data::Connection c;
    data::ConnectionParams Par;
    Par.database = datenbank();
    c.setParams(Par);
    ASSERT_NO_THROW(c.open());
    EXPECT_EQ(queryRows(c, u"SELECT COUNT(*) FROM UMSATZSTEUER"_s), QStringList{u"1"_s});
}

} // namespace
} // namespace korv::test
