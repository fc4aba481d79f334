// The cooperation window on a real database and a loopback FTP server, with and without TLS: opened through
// the cockpit's topic, "Partnerdaten vom Server holen" fetches the partners' files into the local partner
// folder (the shop's own old file there is deleted first) and shows them, each partner's rows in the colour
// its short name has in the settings and the others as usual; "Lokale Daten zeigen" reads the folder again
// without the server. A partner server that trickles keeps the window answering: the progress bar paints, the
// window's own commands wait, and "Abbrechen" or closing the window ends the transfer with its message while the
// folder's files still show. "Miet-Termine senden" brings the rental-order window to the front.
#include "rental/KoopMietFenster.h"
#include "rental/MietheadFenster.h"
#include "rental/Mietfenster.h"

#include "controls/FensterRegister.h"
#include "core/Log.h"
#include "database/business/Koopaustausch.h"
#include "database/business/Koopdatei.h"
#include "database/settings/EinstellLib.h"
#include "platform/os/IniFile.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/tests/schema_fixture.h"
#include "tests/support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

void Schreiben(const QString& Pfad, const QByteArray& Inhalt)
{
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Inhalt);
}

class KoopMietFenster : public SchemaTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        GlobConfRecordsErzeugen();
        AlterOrdner_ = DatenOrdnerLokal;
        DatenOrdnerLokal = Daten_.path();
        qputenv("KORVANTIS_INI", Daten_.filePath(u"Korvantis.ini"_s).toLocal8Bit());
    }
    void TearDown() override
    {
        if (TF_Koop_Miet* f = FensterRegister::Offen<TF_Koop_Miet>())
            delete f;
        if (TFmiethead* f = FensterRegister::Offen<TFmiethead>())
            delete f;
        ProgFuncZielSetzen(u"Miet-Termine der Partner"_s, {});
        ProgFuncZielSetzen(u"Miet-Termine senden"_s, {});
        ProgFuncZielSetzen(u"Mietkalender"_s, {});
        qunsetenv("KORVANTIS_INI");
        DatenOrdnerLokal = AlterOrdner_;
        GlobConfRecordsErzeugen();
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }
    static void Setzen(const QString& Key, const QVariant& Wert) { EinRecWertSetzen(u"Basis"_s, Key, Wert); }
    // Area 1 on the server, the shop's number 7. The password lives in this workstation's settings file only.
    void Bereich1Einrichten(const FtpTestServer& Server, bool Tls)
    {
        os::IniFile Ini;
        Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, u"Passwort"_s), Server.passwort());
        if (Tls)
            Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, u"Zertifikate"_s), Server.zertifikat());
        else
            Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, u"Unverschluesselt"_s), u"1"_s);
        ASSERT_TRUE(Ini.save(Daten_.filePath(u"Korvantis.ini"_s)));
        Setzen(u"Basis_Verleih_Koop_EigenePartnerNr"_s, 7);
        Setzen(KoopEinstellung(1, u"aktiv"_s), true);
        Setzen(KoopEinstellung(1, u"OrdnerServer"_s), Server.host());
        Setzen(KoopEinstellung(1, u"User"_s), Server.user());
    }

    QTemporaryDir Daten_;
    QString AlterOrdner_;
};

class KoopMietFensterOhneParameter : public KoopMietFenster {};

TEST_P(KoopMietFenster, PartnerFileFromTheServerInThePartnersColour)
{
    const bool Tls = GetParam();
    FtpTestServer Server(Tls);
    KORV_FTP_SERVER_ODER_SKIP(Server);
    ASSERT_NO_FATAL_FAILURE(Bereich1Einrichten(Server, Tls));
    Setzen(KoopEinstellung(1, u"AuchEigeneHolen"_s), false);
    // Alpha's rows light green (stored with red in the lowest byte), Beta has no colour.
    Setzen(u"Basis_Verleih_Koop_PartnerFarbe_Kuerzel2"_s, u" alpha "_s);
    Setzen(u"Basis_Verleih_Koop_PartnerFarbe_Farbe2"_s, 0x90EE90);
    Setzen(u"Basis_Verleih_Koop_PartnerFarbe_Kuerzel3"_s, u"Gamma"_s);
    Setzen(u"Basis_Verleih_Koop_PartnerFarbe_Farbe3"_s, 0x0000FF);

    Schreiben(Server.ordner() + u"/Partner3_1_20260101_080000"_s,
              "[Kopf]\r\nZ=20260101_080000\r\nP=Alpha\r\nB0=Nord\r\n[Einsatzstellen]\r\n0=Hafen\r\n[Auftrag]\r\nB=0\r\n"
              "SD=46100\r\nSO=0\r\nI=Zwei Kanus\r\n[Auftrag]\r\nB=0\r\nSD=46102\r\nSO=0\r\n");
    Schreiben(Server.ordner() + u"/Partner5_1_20260101_090000"_s,
              "[Kopf]\r\nZ=20260101_090000\r\nP=Beta\r\nB0=S\xFC"
              "d\r\n[Einsatzstellen]\r\n[Auftrag]\r\nB=0\r\nSD=46101\r\n");
    // The shop's own file on the server stays there; its old local copy goes.
    Schreiben(Server.ordner() + u"/Partner7_1_20260101_070000"_s, "[Kopf]\r\nP=Selbst\r\n");
    QDir().mkpath(KoopPartnerOrdner());
    Schreiben(KoopPartnerOrdner() + u"/Partner7_1_20251231_070000"_s, "[Kopf]\r\nP=Selbst\r\n");

    MietfensterAnmelden();
    ASSERT_TRUE(ProgFunc_Ausfuehren(u"vermietung"_s, u"Miet-Termine der Partner"_s, nullptr, false, false));
    TF_Koop_Miet* f = FensterRegister::Offen<TF_Koop_Miet>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Kooperation Vermietung"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QStringList Titel;
    for (int c = 0; c < f->ui.SG_Koop->columnCount(); ++c)
        Titel << f->ui.SG_Koop->horizontalHeaderItem(c)->text();
    EXPECT_EQ(Titel.size(), 20);
    EXPECT_EQ(Titel.value(17), u"Herkunft"_s);

    QTest::mouseClick(f->ui.B_PartnerDatenVomServerHolen, Qt::LeftButton);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(QDir(KoopPartnerOrdner()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"Partner3_1_20260101_080000"_s, u"Partner5_1_20260101_090000"_s}));

    // The rows by start day: what each shows, and the colour a cell is drawn in.
    const QImage Bild = f->ui.SG_Koop->viewport()->grab().toImage();
    QStringList Zeilen;
    for (int r = 0; r < f->ui.SG_Koop->rowCount(); ++r) {
        const auto Text = [&](KoopSpalte s) { return f->ui.SG_Koop->item(r, static_cast<int>(s))->text(); };
        const QRect z = f->ui.SG_Koop->visualItemRect(f->ui.SG_Koop->item(r, static_cast<int>(KoopSpalte::Bereich)));
        const QColor Farbe
            = Bild.pixelColor((QPointF(z.right() - 3, z.bottom() - 3) * Bild.devicePixelRatio()).toPoint());
        Zeilen << Text(KoopSpalte::Herkunft) + u'|' + Text(KoopSpalte::DateiZeitpunkt) + u'|'
                + Text(KoopSpalte::StartDatumZahl) + u'|' + Text(KoopSpalte::Bereich) + u'|' + Text(KoopSpalte::Info)
                + u'|' + Farbe.name();
    }
    const QString Normal = f->ui.SG_Koop->palette().color(QPalette::Base).name();
    // Each file's head makes a row of its own (its time and origin), before the orders.
    EXPECT_EQ(
        Zeilen,
        (QStringList{u"Alpha|20260101_080000||||#90ee90"_s, u"Beta|20260101_090000||||"_s + Normal,
                     u"Alpha|20260101_080000|46100|Nord|Zwei Kanus|#90ee90"_s,
                     u"Beta|20260101_090000|46101|Süd||"_s + Normal, u"Alpha|20260101_080000|46102|Nord||#90ee90"_s}));
    EXPECT_EQ(f->ui.M1->toPlainText(), u"Partner3_1_20260101_080000\nPartner5_1_20260101_090000"_s);

    // Read again from the folder alone: the server's files are not fetched anew.
    QFile::remove(Server.ordner() + u"/Partner5_1_20260101_090000"_s);
    QFile::remove(KoopPartnerOrdner() + u"/Partner3_1_20260101_080000"_s);
    QTest::mouseClick(f->ui.B_VorhandeneDatenZeigen, Qt::LeftButton);
    EXPECT_EQ(f->ui.M1->toPlainText(), u"Dateien:\nPartner5_1_20260101_090000"_s);
    ASSERT_EQ(f->ui.SG_Koop->rowCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(f->ui.SG_Koop->item(r, static_cast<int>(KoopSpalte::Herkunft))->text(), u"Beta"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

TEST_P(KoopMietFenster, SendingFromTheCockpitUploadsTheAreasFileOrSaysThePasswordIsMissing)
{
    const bool Tls = GetParam();
    FtpTestServer Server(Tls);
    KORV_FTP_SERVER_ODER_SKIP(Server);
    Setzen(u"Firma_AbkuerzungIntern"_s, u"VeloHaus"_s);
    Setzen(u"Basis_Verleih_Koop_EigenePartnerNr"_s, 7);
    Setzen(KoopEinstellung(1, u"aktiv"_s), true);
    Setzen(KoopEinstellung(1, u"OrdnerServer"_s), Server.host());
    Setzen(KoopEinstellung(1, u"User"_s), Server.user());
    Setzen(KoopEinstellung(1, u"Bereich"_s), u"Nord"_s);
    // A password in the shared settings is never used.
    Setzen(KoopEinstellung(1, u"Passwort"_s), Server.passwort());
    MietfensterAnmelden();
    struct Fall {
        const char* Name;
        bool Passwort;
        int Dateien;
        bool Meldung;
    } Faelle[] = {{"ohne Passwort auf diesem Arbeitsplatz", false, 0, true}, {"mit Passwort", true, 1, false}};
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        dialoge->clear();
        os::IniFile Ini;
        if (c.Passwort)
            Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, u"Passwort"_s), Server.passwort());
        Ini.setValue(KoopIniSektion, KoopIniSchluessel(1, Tls ? u"Zertifikate"_s : u"Unverschluesselt"_s),
                     Tls ? Server.zertifikat() : u"1"_s);
        ASSERT_TRUE(Ini.save(Daten_.filePath(u"Korvantis.ini"_s)));
        ASSERT_TRUE(ProgFunc_Ausfuehren(u"vermietung"_s, u"Miet-Termine senden"_s, nullptr, false, false));
        // The rental-order window was opened in front for the sending.
        const TFmiethead* Miethead = FensterRegister::Offen<TFmiethead>();
        ASSERT_NE(Miethead, nullptr);
        EXPECT_TRUE(Miethead->isVisible());
        EXPECT_FALSE(Miethead->isMinimized());
        const QStringList Oben = QDir(Server.ordner()).entryList({u"Partner7_1_*"_s}, QDir::Files);
        EXPECT_EQ(Oben.size(), c.Dateien);
        if (c.Meldung) {
            ASSERT_EQ(Meldungen().size(), 1);
            EXPECT_TRUE(Meldungen().first().contains(u"kein FTP-Passwort für den Kooperationsbereich 1"_s))
                << Meldungen().first().toStdString();
        } else {
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
        }
    }
}

// A partner server sends 16 bytes a second. While the window fetches, its progress bar paints and its own
// commands wait; "Abbrechen" (or closing the window) ends the transfer at once with its message, nothing cut
// off stays in the folder, and the files fetched before still show.
TEST_F(KoopMietFensterOhneParameter, TrickleServerLeavesTheWindowAnsweringAndCancelEndsTheTransfer)
{
    FtpTestServer Server(false, {}, u"koop"_s, u"geheim-ftp"_s, FtpDatenSenden{16, false, {}});
    KORV_FTP_SERVER_ODER_SKIP(Server);
    ASSERT_NO_FATAL_FAILURE(Bereich1Einrichten(Server, false));
    Schreiben(Server.ordner() + u"/Partner5_1_20260101_090000"_s, QByteArray(4000, 'x'));
    QDir().mkpath(KoopPartnerOrdner());
    Schreiben(KoopPartnerOrdner() + u"/Partner3_1_20260101_080000"_s,
              "[Kopf]\r\nZ=20260101_080000\r\nP=Alpha\r\n[Einsatzstellen]\r\n[Auftrag]\r\nSD=46100\r\n");

    MietfensterAnmelden();
    for (const bool Schliessen : {false, true}) {
        SCOPED_TRACE(Schliessen ? "Fenster geschlossen" : "Abbrechen");
        dialoge->clear();
        TF_Koop_Miet* f = TF_Koop_Miet::Fensterzeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        f->Grenzen.stallMs = 20000;
        f->Grenzen.totalMs = 60000;
        const QPointer<TF_Koop_Miet> Fenster(f);
        struct Malzaehler : QObject {
            int Anzahl = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                Anzahl += e->type() == QEvent::Paint;
                return false;
            }
        } Gemalt;
        f->ui.PB->installEventFilter(&Gemalt);
        bool Waehrend = false;
        QTimer::singleShot(1500, f, [&] {
            // In the middle of the transfer: the bar and "Abbrechen" show, the window's commands wait.
            Waehrend = f->Laeuft() && f->ui.PB->isVisible() && f->ui.B_Abbrechen->isVisible()
                && f->ui.B_Abbrechen->isEnabled() && !f->ui.B_PartnerDatenVomServerHolen->isEnabled()
                && !f->ui.B_VorhandeneDatenZeigen->isEnabled() && Gemalt.Anzahl > 0;
            if (Schliessen)
                f->close();
            else
                QTest::mouseClick(f->ui.B_Abbrechen, Qt::LeftButton);
        });
        QElapsedTimer Uhr;
        Uhr.start();
        QTest::mouseClick(f->ui.B_PartnerDatenVomServerHolen, Qt::LeftButton);
        EXPECT_LT(Uhr.elapsed(), 6000);
        EXPECT_TRUE(Waehrend);
        ASSERT_EQ(Meldungen().size(), 1) << Meldungen().join(u"|"_s).toStdString();
        EXPECT_TRUE(Meldungen().first().startsWith(u"Online Mietaufträge: \r\nDie Übertragung wurde abgebrochen"_s));
        EXPECT_TRUE(Meldungen().first().contains(u"wurde abgebrochen."_s)) << Meldungen().first().toStdString();
        EXPECT_EQ(QDir(KoopPartnerOrdner()).entryList(QDir::Files), QStringList {u"Partner3_1_20260101_080000"_s});
        if (Schliessen) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(Fenster.isNull() || !Fenster->isVisible());
            continue;
        }
        EXPECT_FALSE(f->ui.PB->isVisible());
        EXPECT_FALSE(f->ui.B_Abbrechen->isVisible());
        EXPECT_TRUE(f->ui.B_PartnerDatenVomServerHolen->isEnabled());
        ASSERT_EQ(f->ui.SG_Koop->rowCount(), 2);
        EXPECT_EQ(f->ui.SG_Koop->item(1, static_cast<int>(KoopSpalte::Herkunft))->text(), u"Alpha"_s);
        EXPECT_EQ(f->ui.SG_Koop->item(1, static_cast<int>(KoopSpalte::StartDatumZahl))->text(), u"46100"_s);
        f->ui.PB->removeEventFilter(&Gemalt);
    }
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneTls, KoopMietFenster, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Tls" : "Klartext"; });

} // namespace
} // namespace korv::test
