// The search for earlier installations: hits in the home folder's tree, never a link, never
// the setup's own package, not beyond its depth, not into a loop, a network mount or /proc.
#include "setup/engine/tests/setup_fixture.h"

#include "platform/os/FileSystem.h"
#include "setup/engine/Dateisuche.h"

namespace korv::test {
namespace {

class Dateisuche : public SetupTest {
protected:
    void Link(const QString& Ziel, const QString& Name) { ASSERT_TRUE(QFile::link(Ziel, Name)) << Name.toStdString(); }
};

TEST_F(Dateisuche, FindetZweiInstallationenUndUeberstehtSchleifen)
{
    PaketAnlegen();
    DateiSchreiben(Heim + QStringLiteral("/Korvantis/Korvantis"), "Programm", true);
    DateiSchreiben(Heim + QStringLiteral("/Laden/alt/Korvantis"), "Programm", true);
    DateiSchreiben(Heim + QStringLiteral("/.versteckt/Korvantis.ini"), "kein Programm");
    QDir().mkpath(Heim + QStringLiteral("/Ordner/Korvantis"));             // a folder of that name is no hit
    QDir().mkpath(Heim + QStringLiteral("/bin"));
    Link(Heim + QStringLiteral("/Korvantis/Korvantis"), Heim + QStringLiteral("/bin/Korvantis")); // a link is no hit
    Link(Heim, Heim + QStringLiteral("/Laden/schleife"));                  // leads back up
    Link(QStringLiteral("."), Heim + QStringLiteral("/Laden/hier"));        // leads to itself
    Link(Heim + QStringLiteral("/fehlt"), Heim + QStringLiteral("/kaputt")); // leads nowhere
    // The deepest folder read lies SuchTiefe levels below the start; one level more is not read.
    QString tief = Heim;
    for (int i = 1; i <= setup::SuchTiefe; ++i)
        tief += QStringLiteral("/e") + QString::number(i);
    DateiSchreiben(tief + QStringLiteral("/zuTief/Korvantis"), "zu tief", true);
    QDir().mkpath(Heim + QStringLiteral("/netz"));
    DateiSchreiben(Heim + QStringLiteral("/netz/Korvantis"), "auf dem Server", true);
    // The setup unpacked in the home folder: its package is no installation.
    const QString paket = Paket();

    setup::TDateiSuche suche;
    suche.Ausgenommen = {paket};
    suche.NichtBetreten.insert(Heim + QStringLiteral("/netz"));
    QStringList gesehen;
    suche.JeOrdner = [&](const QString& o) {
        gesehen << o;
        return true;
    };
    QStringList treffer = {QStringLiteral("alt")};
    suche.DateiSuche({Heim, Wurzel + QStringLiteral("/setup")}, QStringLiteral("Korvantis"), treffer, true, true);
    EXPECT_FALSE(suche.Abgebrochen());
    EXPECT_EQ(treffer, (QStringList{Heim + QStringLiteral("/Korvantis/Korvantis"), Heim + QStringLiteral("/Laden/alt/Korvantis")}));
    EXPECT_EQ(gesehen.count(Heim), 1);
    EXPECT_FALSE(gesehen.contains(Heim + QStringLiteral("/Laden/schleife")));
    EXPECT_FALSE(gesehen.contains(Heim + QStringLiteral("/netz")));
    EXPECT_TRUE(gesehen.contains(paket));
    EXPECT_TRUE(gesehen.contains(Heim + QStringLiteral("/.versteckt")));
    EXPECT_TRUE(gesehen.contains(tief));
    EXPECT_FALSE(gesehen.contains(tief + QStringLiteral("/zuTief")));

    // One level more is found with a deeper search; without recursion only the start folder.
    suche.Tiefe = setup::SuchTiefe + 1;
    suche.DateiSuche({Heim}, QStringLiteral("Korvantis"), treffer, true, true);
    EXPECT_EQ(treffer.size(), 3);
    EXPECT_EQ(treffer.last(), tief + QStringLiteral("/zuTief/Korvantis"));
    suche.DateiSuche({Heim + QStringLiteral("/Korvantis")}, QStringLiteral("Korvantis"), treffer, false, false);
    EXPECT_EQ(treffer.size(), 4);
}

TEST_F(Dateisuche, AbbruchBehaeltDieBisherigenTreffer)
{
    DateiSchreiben(Heim + QStringLiteral("/a/Korvantis"), "Programm", true);
    DateiSchreiben(Heim + QStringLiteral("/b/Korvantis"), "Programm", true);
    setup::TDateiSuche suche;
    suche.JeOrdner = [&](const QString& o) { return o != Heim + QStringLiteral("/b"); };
    QStringList treffer;
    suche.DateiSuche({Heim}, QStringLiteral("Korvantis"), treffer, true, true);
    EXPECT_TRUE(suche.Abgebrochen());
    EXPECT_EQ(treffer, QStringList{Heim + QStringLiteral("/a/Korvantis")});
}

TEST_F(Dateisuche, ProcSysUndNetzlaufwerkeBleibenDraussen)
{
    // This computer's table: /proc and /sys are always left out.
    const QSet<QString> draussen = os::mountPointsNotToSearch();
    EXPECT_TRUE(draussen.contains(QStringLiteral("/proc")));
    EXPECT_TRUE(draussen.contains(QStringLiteral("/sys")));
    setup::TDateiSuche suche;
    QStringList gesehen;
    suche.JeOrdner = [&](const QString& o) {
        gesehen << o;
        return gesehen.size() < 50;
    };
    suche.Tiefe = 1;
    QStringList treffer;
    suche.DateiSuche({QStringLiteral("/")}, QStringLiteral("Korvantis"), treffer, true, true);
    EXPECT_FALSE(gesehen.contains(QStringLiteral("/proc")));
    EXPECT_FALSE(gesehen.contains(QStringLiteral("/sys")));
    EXPECT_TRUE(gesehen.contains(QStringLiteral("/")));

    // Mount tables as the kernel writes them.
    const QByteArray tabelle = "proc /proc proc rw,nosuid 0 0\n"
                               "server:/export/laden /home/kasse/Laden\\040Netz nfs4 rw,relatime 0 0\n"
                               "//nas/freigabe /mnt/nas cifs rw 0 0\n"
                               "kasse@nas:/ /home/kasse/ssh fuse.sshfs rw 0 0\n"
                               "/dev/sda1 / ext4 rw 0 0\n"
                               "/dev/sdb1 /home/kasse/Daten\\011Tab ext4 rw 0 0\n";
    struct Fall {
        QString mountPoint;
        QString typ;
        bool netz;
        bool pseudo;
    };
    const Fall erwartet[] = {
        {"/proc", "proc", false, true},
        {"/home/kasse/Laden Netz", "nfs4", true, false},
        {"/mnt/nas", "cifs", true, false},
        {"/home/kasse/ssh", "fuse.sshfs", true, false},
        {"/", "ext4", false, false},
        {"/home/kasse/Daten\tTab", "ext4", false, false},
    };
    const QList<os::MountEntry> eintraege = os::parseMountTable(tabelle);
    ASSERT_EQ(eintraege.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eintraege[i].mountPoint, erwartet[i].mountPoint);
        EXPECT_EQ(eintraege[i].type, erwartet[i].typ);
        EXPECT_EQ(os::isNetworkFileSystem(eintraege[i].type), erwartet[i].netz);
        EXPECT_EQ(os::isPseudoFileSystem(eintraege[i].type), erwartet[i].pseudo);
    }
}

TEST(OrdnerKurz, LangePfadeWerdenInDerMitteGekuerzt)
{
    EXPECT_EQ(setup::OrdnerKurz(QString(80, u'a')), QString(80, u'a'));
    const QString lang = QString(40, u'a') + QStringLiteral("MITTE") + QString(40, u'z');
    EXPECT_EQ(setup::OrdnerKurz(lang), QString(40, u'a') + QStringLiteral("...") + QString(40, u'z'));
}

} // namespace
} // namespace korv::test
