// The programs ask the loader only for ICU libraries it can load: the embedded engine's search
// through some 2,000 versioned names (each failed name searched in the loader's folders) is
// answered inside the program. The loader's own trace (LD_DEBUG) shows every name it looked for.
#include "app/tests/programm_fixture.h"

#include "platform/data/FileCheck.h"
#include "platform/data/IcuSearch.h"

#include <QProcess>
#include <QRegularExpression>

namespace korv::test {
namespace {

class Bibliothekssuche : public ProgrammTest {
protected:
    // The ICU names the loader searched for while the process ran (and the processes it started).
    QStringList GesuchteIcuNamen(QProcess& p)
    {
        const QString spur = dir.filePath(QStringLiteral("ladespur"));
        QProcessEnvironment env = p.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                                   : p.processEnvironment();
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
        env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), spur);
        p.setProcessEnvironment(env);
        p.start();
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The loader writes one file per process: spur.<pid>.
        QStringList namen;
        // The names the engine asks for (ICU's data library comes with them, as theirs).
        static const QRegularExpression gesucht(QStringLiteral("find library=(libicu(?:uc|i18n)\\.so[^ ]*)"));
        for (const QString& datei : QDir(ordner()).entryList({QStringLiteral("ladespur.*")}, QDir::Files)) {
            QFile f(dir.filePath(datei));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            auto it = gesucht.globalMatch(QString::fromUtf8(f.readAll()));
            while (it.hasNext())
                namen << it.next().captured(1);
            f.remove();
        }
        return namen;
    }
    static QStringList Ladbar()
    {
        QStringList l;
        for (const std::string& n : data::loadableIcuNames())
            l << QString::fromStdString(n);
        return l;
    }
};

TEST_F(Bibliothekssuche, ProgrammeSuchenNurLadbareIcuNamen)
{
    data::limitIcuSearch();
    ASSERT_FALSE(Ladbar().isEmpty()) << "keine ICU-Bibliothek im Cache des Laders";
    LeereDatenbank();
    SchemaDesProgramms();

    // The checker on the database, then the program's whole start to the cockpit (with its own
    // checker run beside it).
    QProcess p;
    p.setProgram(programmOrdner + QStringLiteral("/KorvantisDBPruefung"));
    p.setArguments({programmOrdner, datenbank(), QStringLiteral("CONFIGALL")});
    const QStringList pruefer = GesuchteIcuNamen(p);
    const QStringList programm = GesuchteIcuNamen(*Programm(ordner()));

    for (const QStringList& gesucht : {pruefer, programm}) {
        // The engine found its ICU: it asked for it, and for nothing the loader cannot load.
        EXPECT_FALSE(gesucht.isEmpty());
        EXPECT_LE(gesucht.size(), 8) << gesucht.join(u' ').toStdString();
        for (const QString& name : gesucht)
            EXPECT_TRUE(Ladbar().contains(name)) << name.toStdString();
    }
}

// The answer inside the program refuses only names of ICU libraries that are not there.
TEST(IcuSuche, VerweigertNurNichtLadbareIcuNamen)
{
    data::limitIcuSearch();
    const auto ladbar = data::loadableIcuNames();
    ASSERT_FALSE(ladbar.empty());
    for (const std::string& n : ladbar)
        EXPECT_FALSE(data::refusedIcuName(n.c_str())) << n;
    for (const char* n : {"libicuuc.so.5", "libicuuc.so.4_19", "libicui18n.so.419", "libicuuc.so.7_2"})
        EXPECT_TRUE(data::refusedIcuName(n)) << n;
    // Other libraries, and a path the caller chose itself, are never refused.
    for (const char* n : {"libfbclient.so.2", "libc.so.6", "/opt/icu/libicuuc.so.5", "libicuuc"})
        EXPECT_FALSE(data::refusedIcuName(n)) << n;
    EXPECT_FALSE(data::refusedIcuName(nullptr));
}

} // namespace
} // namespace korv::test
