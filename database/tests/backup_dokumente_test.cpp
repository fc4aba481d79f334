// The copy of the document folder after a backup: new and changed files go out (a copy changed only
// outside is overwritten), equal times are skipped, sub-folders stay, and the setting can switch
// the copy off.
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "database/connection/Datensicherung.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace korv {
namespace {

class DokumenteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EinstellungsZugriff::InstanzSetzen(&einstellungen);
        altesLog_ = DatenOrdnerLokal;
        DatenOrdnerLokal = log.path();
        Ordner();
    }
    void Ordner()
    {
        einstellungen.Schreiben(BereichBasis, SchluesselOrdnerDokumente, lokal.path());
        einstellungen.Schreiben(BereichBasis, SchluesselOrdnerDokumenteExtern, extern_.path() + "/");
    }
    void TearDown() override
    {
        EinstellungsZugriff::InstanzSetzen(nullptr);
        DatenOrdnerLokal = altesLog_;
    }

    static void Schreiben(const QString& pfad, const QByteArray& inhalt, const QDateTime& zeit)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.flush(); // a write still buffered would move the time on when the file closes
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    EinstellungenImSpeicher einstellungen;
    test::TempDir log;
    test::TempDir lokal;
    test::TempDir extern_;
    QString altesLog_;
};

TEST_F(DokumenteTest, CopiesNewAndChangedFilesOnly)
{
    const QDateTime t1(QDate(2026, 5, 1), QTime(10, 0, 0));
    const QDateTime t2(QDate(2026, 5, 2), QTime(11, 30, 0));
    Schreiben(lokal.filePath("neu.pdf"), "neu", t1);
    Schreiben(lokal.filePath("gleich.pdf"), "lokal", t1);
    Schreiben(extern_.filePath("gleich.pdf"), "extern gleiche Zeit", t1.addMSecs(900)); // same two-second step
    Schreiben(lokal.filePath("aussen.pdf"), "lokal alt", t1);
    Schreiben(extern_.filePath("aussen.pdf"), "außen geändert", t2); // newer outside, still overwritten
    Schreiben(lokal.filePath("neuer.pdf"), "lokal neu", t2);
    Schreiben(extern_.filePath("neuer.pdf"), "extern alt", t1);
    Schreiben(extern_.filePath("nur_extern.pdf"), "bleibt", t1);
    ASSERT_TRUE(QDir(lokal.path()).mkpath("unter"));
    Schreiben(lokal.filePath("unter/tief.pdf"), "tief", t1);

    // With the setting missing the copy runs.
    DokumenteSynchronisieren();

    struct Erwartung {
        const char* datei;
        QByteArray inhalt;
    };
    const Erwartung erwartet[] = {
        {"neu.pdf", "neu"},
        {"gleich.pdf", "extern gleiche Zeit"},
        {"aussen.pdf", "lokal alt"},
        {"neuer.pdf", "lokal neu"},
        {"nur_extern.pdf", "bleibt"},
    };
    for (const Erwartung& e : erwartet) {
        SCOPED_TRACE(e.datei);
        EXPECT_EQ(Lesen(extern_.filePath(e.datei)), e.inhalt);
    }
    EXPECT_FALSE(QFileInfo::exists(extern_.filePath("unter")));
    // Copies carry the time of their source, so the next run finds them equal.
    EXPECT_EQ(QFileInfo(extern_.filePath("neu.pdf")).lastModified(), t1);
    EXPECT_EQ(QFileInfo(extern_.filePath("aussen.pdf")).lastModified(), t1);
    // No temporary copy is left.
    EXPECT_EQ(QDir(extern_.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);

    // A second run copies nothing: a copy whose content differs but whose time is equal stays.
    Schreiben(extern_.filePath("neu.pdf"), "anders", t1);
    DokumenteSynchronisieren();
    EXPECT_EQ(Lesen(extern_.filePath("neu.pdf")), "anders");
}

TEST_F(DokumenteTest, SettingsThatStopTheCopy)
{
    Schreiben(lokal.filePath("a.pdf"), "a", QDateTime(QDate(2026, 5, 1), QTime(10, 0)));
    struct Fall {
        const char* name;
        QString schluessel;
        QString wert;
        bool kopiert;
    };
    const Fall faelle[] = {
        {"abgeschaltet", SchluesselDokumenteSynchronisieren, "false", false},
        {"abgeschaltet 0", SchluesselDokumenteSynchronisieren, "0", false},
        {"externer Ordner fehlt", SchluesselOrdnerDokumenteExtern, extern_.path() + "/gibt_es_nicht", false},
        {"externer Ordner leer", SchluesselOrdnerDokumenteExtern, "  ", false},
        {"derselbe Ordner", SchluesselOrdnerDokumenteExtern, lokal.path(), false},
        {"eingeschaltet", SchluesselDokumenteSynchronisieren, "-1", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ordner();
        einstellungen.Schreiben(BereichBasis, f.schluessel, f.wert);
        QFile::remove(extern_.filePath("a.pdf"));
        DokumenteSynchronisieren();
        EXPECT_EQ(QFileInfo::exists(extern_.filePath("a.pdf")), f.kopiert);
        EXPECT_EQ(Lesen(lokal.filePath("a.pdf")), "a");
        einstellungen.Leeren();
    }
}

} // namespace
} // namespace korv
