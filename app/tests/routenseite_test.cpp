// The route page of the sites window never takes the program down: the program is started as a
// process, as the shop starts it (on the test machines as root, for whom the browser engine's
// sandbox cannot start), a distance is begun and "Berechnen" pressed without a connection. The
// user reads that the page cannot be reached, the entry is still there, and the program goes on
// to its normal end.
#include "app/tests/programm_fixture.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class Routenseite : public ProgrammTest {};

TEST_F(Routenseite, BerechnenOhneVerbindungBeendetDasProgrammNicht)
{
    QFile::remove(programmOrdner + u"/Korvantis"_s);
    ASSERT_TRUE(Verknuepfen(QStringLiteral(KORV_BEDIENTES_PROGRAMM), programmOrdner + u"/Korvantis"_s));
    LeereDatenbank();
    SchemaDesProgramms();
    Ausfuehren({uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Name", "ES_Bereich", "ES_Position", "ES_Koordinaten")
                    VALUES (1, 'Hafen', 'See', 1, '52.52,13.40'))"_s,
                uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Name", "ES_Bereich", "ES_Position", "ES_Koordinaten")
                    VALUES (2, 'Wehr', 'See', 2, '13.10, 52.40'))"_s,
                // Nothing listens there: the machine has no connection to the page.
                GlobaleEinstellung(u"Basis_Verleih_Routenseite"_s, u"http://127.0.0.1:1/"_s)});
    auto p = Programm(ordner(), 0, QString());
    QProcessEnvironment env = p->processEnvironment();
    // The page reader decides about the engine's sandbox itself, as it does at the shop.
    env.remove(u"QTWEBENGINE_DISABLE_SANDBOX"_s);
    p->setProcessEnvironment(env);
    p->setArguments({u"Einsatzstellen:Berechnen"_s});
    const ProzessLauf l = Laufen(*p, 120000);
    const QStringList& Ausgabe = l.ausgabe;
    ASSERT_TRUE(l.beendet) << "Das Programm endet nicht:\n" << Ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(l.status, QProcess::NormalExit) << l.fehlerkanal.right(3000).toStdString();
    EXPECT_EQ(l.code, 0) << Ausgabe.join(u'\n').toStdString() << "\n" << l.fehlerkanal.right(3000).toStdString();

    const QStringList Danach = Ausgabe.mid(Ausgabe.indexOf(u"BERECHNEN"_s) + 1);
    ASSERT_FALSE(Danach.isEmpty()) << Ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(Danach.value(0), u"DIALOG Die Routenseite \"127.0.0.1\" ist nicht erreichbar. Bitte prüfen Sie die "
                               u"Verbindung zum Internet. Die Entfernung wurde nicht berechnet."_s)
        << Ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(Danach.value(1), u"ENTFERNUNG sichtbar 2 Wehr"_s) << Ausgabe.join(u'\n').toStdString();
    EXPECT_TRUE(Ausgabe.contains(u"SCHLIESSEN"_s)) << Ausgabe.join(u'\n').toStdString();
    EXPECT_EQ(Ausgabe.last(), u"ENDE 0"_s) << Ausgabe.join(u'\n').toStdString();
}

} // namespace
} // namespace korv::test
