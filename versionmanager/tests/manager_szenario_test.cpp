// The version manager as the user meets it, offscreen: in a program folder with an older main
// program and help it finds newer signed ones, asks in a real message box answered by a mouse
// click, loads with the progress bar running, puts them in place executable, reports, and
// starts the new main program.
#include "versionmanager/tests/ManagerFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <deque>

namespace korv::test {
namespace {

// Answers each message box that opens by clicking the button of the next caption, as a user
// would, and keeps what the box said.
class BoxKlicker {
public:
    explicit BoxKlicker(std::deque<QString> Knoepfe)
        : knoepfe_(std::move(Knoepfe))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Pruefen(); });
        timer_.start(10);
    }
    QStringList Texte;
    QStringList Titel;

private:
    void Pruefen()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == letzte_ || knoepfe_.empty())
            return;
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == knoepfe_.front()) {
                letzte_ = box;
                Texte << box->text();
                Titel << box->windowTitle();
                knoepfe_.pop_front();
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
    }
    std::deque<QString> knoepfe_;
    QTimer timer_;
    QMessageBox* letzte_ = nullptr;
};

TEST_F(ManagerTest, OlderProgramUpdatedThroughTheWindow)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    Schreiben(Lokal("KorvHelp.chm"), "alte Hilfeseiten", VorTagen(30));
    InfoDatei("5.1.0.123");
    const QByteArray neu = Stub("neu", 3 * 1024 * 1024);
    server.Datei("Korvantis", neu, VorTagen(1));
    server.Datei("KorvHelp.chm", "neue Hilfeseiten", VorTagen(1));
    VersionAufServer("5.1.1.0", {"Korvantis", "KorvHelp.chm"});

    ui::DialogService::setRealDialogsWhenHeadless(true);
    BoxKlicker klicker({"Ja", "OK", "OK"});
    auto f = std::make_unique<TF_Manager>(ort);
    struct Stand {
        int wert;
        int maximum;
    };
    QList<Stand> balken;
    QObject::connect(f->PB, &QProgressBar::valueChanged, [&](int v) { balken << Stand{v, f->PB->maximum()}; });
    QStringList status;
    QObject::connect(f->E_Status, &QLineEdit::textChanged, [&](const QString& t) { status << t; });
    QSignalSpy fertig(f.get(), &TF_Manager::LaufBeendet);
    f->show();
    EXPECT_EQ(f->windowTitle(), "Korvantis Versions-Manager");
    const bool beendet = fertig.wait(60000);
    ui::DialogService::setRealDialogsWhenHeadless(false);
    ASSERT_TRUE(beendet);

    EXPECT_EQ(klicker.Texte,
              (QStringList{"Es steht eine neuere Korvantis Programmversion (5.1.1.0) zum Download bereit.\n"
                           "Es steht eine neuere Korvantis Hilfe () zum Download bereit.\n\n"
                           "Möchten Sie die Datei(en) nun downloaden?\n"
                           "Bis zum Ende des Downloads deaktivieren Sie bitte Ihren Virenscanner\n"
                           "oder fügen Sie dort als Ausnahme die URL \"" + server.URL("Korvantis") + "\" hinzu.",
                           "Die neue Hilfedatei wurde erfolgreich heruntergeladen.\n"
                           "Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.\n\n",
                           "Korvantis wird nun gestartet"}));
    // The progress ran up to the program's size, the bar full at the end and then hidden.
    ASSERT_FALSE(balken.isEmpty());
    EXPECT_TRUE(std::any_of(balken.begin(), balken.end(), [&](const Stand& s) { return s.maximum == neu.size(); }));
    EXPECT_EQ(balken.last().wert, balken.last().maximum);
    EXPECT_FALSE(f->PB->isVisible());
    EXPECT_TRUE(status.contains("Korvantis (3,00 MB)")) << status.join('|').toStdString();
    EXPECT_TRUE(f->E_Status->text().isEmpty());

    EXPECT_EQ(Gestartet(), QByteArray("neu"));
    EXPECT_TRUE(f->Beendet());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Inhalt(Lokal("Korvantis")), neu);
    EXPECT_TRUE(QFileInfo(Lokal("Korvantis")).isExecutable());
    EXPECT_EQ(Inhalt(Lokal("Korvantis.temp")), Stub("alt"));
    EXPECT_EQ(Inhalt(Lokal("KorvHelp.chm")), QByteArray("neue Hilfeseiten"));
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvHelp.chm.temp")));
    const QString log = LogText();
    for (const char* zeile : {"VersionsInfoDatei gelesen: Neue Korvantis-Version ist NICHT vorhanden.",
                              "Web_NeueVersion: -1", "KorvExeVersion_Web: 5.1.1.0", "Web_NeueVersion        : -1",
                              "Korvantis starten 1"})
        EXPECT_TRUE(log.contains(QString("GLL: 0  LBL: 3   ") + zeile + "\r\n")) << zeile << "\n" << log.toStdString();
}

} // namespace
} // namespace korv::test
