// The windows of the rental desk as the dispatcher opens them on a new shop's screen (1600 × 1000,
// and a second run on 1280 × 800): each lies inside the work area with its title bar, shows every
// caption whole on every page, no label under a control, and no list column of a date that shows
// a raw day number. And every page of every master window is reached by a click on its tab and by
// Ctrl+Page Down / Ctrl+Page Up from the list, as the window's user switches pages.
#include "rental/tests/mietstammfenster_fixture.h"
#include "masterdata/tests/erster_tag_fixture.h"

#include "core/Datenfelder.h"
#include "database/settings/Einstellungen.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "rental/EinsatzstellenFenster.h"
#include "rental/FahrtFenster.h"
#include "rental/FahrzeugFenster.h"
#include "rental/MietobjektFenster.h"
#include "rental/MietpreislinienFenster.h"
#include "shell/tests/tagnummer_spalten.h"
#include "tests/support/Fensterpruefung.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class MietfensterDarstellung : public MietstammFensterTest {
protected:
    void SetUp() override
    {
        MietstammFensterTest::SetUp();
        db().exec(u"DELETE FROM FAHRZEUGTANK"_s);
        db().exec(u"DELETE FROM FAHRZEUG"_s);
        // A self-driving vehicle: its fuel page is one of its window's pages.
        db().exec(uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_Bezeichnung", "FZG_Platzangebot", "FZG_SelbstFahrend")
                      VALUES ('Bus', 'Kleinbus', 12, TRUE))"_s);
    }
    // The windows the topic opened, as the cockpit's dispatcher opens them.
    static QList<QPointer<QWidget>> ThemaOeffnen(const QString& Thema)
    {
        MietfensterAnmelden();
        const QList<QWidget*> Vorher = SichtbareFenster();
        QWidget* w = nullptr;
        ProgFunc_Ausfuehren(QString(), Thema, &w, true, false);
        QApplication::processEvents();
        return NeueFenster(Vorher);
    }
};

// What a new shop sees of the rental desk's windows, opened by the dispatcher after a real start.
using MietfensterErsterTag = ErsterTagTest;

TEST_F(MietfensterErsterTag, JedesMietfensterPasstAufDenBildschirm)
{
    QScreen* Schirm = QGuiApplication::primaryScreen();
    ASSERT_TRUE(Schirm);
    MietfensterAnmelden();
    NeuStarten();
    QStringList Fehler;
    for (const QString& Thema : {u"Mietauftrag"_s, u"Mietkalender"_s, u"Miet-Termine der Partner"_s,
                                 u"Einsatzstellen"_s, u"Mietobjekte"_s, u"Mietpreislinien"_s, u"Fahrzeuge"_s,
                                 u"Betriebsfahrten"_s}) {
        SCOPED_TRACE(Thema.toStdString());
        dialoge->clear();
        const QList<QWidget*> Vorher = SichtbareFenster();
        QWidget* Gezeigt = nullptr;
        ProgFunc_Ausfuehren(QString(), Thema, &Gezeigt, true, false);
        QApplication::processEvents();
        QList<QPointer<QWidget>> Neu = NeueFenster(Vorher);
        // The window the start reopened is the topic's window as well.
        if (Gezeigt && Gezeigt->isVisible() && !Neu.contains(Gezeigt))
            Neu << Gezeigt;
        if (Neu.isEmpty())
            Fehler << Thema + u": kein Fenster geöffnet"_s;
        for (const QPointer<QWidget>& w : Neu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            QStringList Gefunden = FehlerAufAllenSeiten(w);
            Gefunden << TagnummerSpalten(w);
            if (!Schirm->availableGeometry().contains(w->frameGeometry()))
                Gefunden << u"Titelleiste oder Rand außerhalb des Bildschirms"_s;
            for (const QString& f : Gefunden)
                Fehler << Thema + u": "_s + f;
        }
        for (const QString& m : Meldungen())
            Fehler << Thema + u": Meldung \""_s + m + u"\""_s;
        dialoge->clear();
        for (const QPointer<QWidget>& w : Neu)
            delete w.data();
        QApplication::processEvents();
    }
    EXPECT_TRUE(Fehler.isEmpty()) << Fehler.join(u'\n').toStdString();
}

// Every page of every master window of the rental desk: clicked on its tab, and reached in turn
// by Ctrl+Page Down from the list of the page shown and back by Ctrl+Page Up, around the ends.
TEST_F(MietfensterDarstellung, JedeSeitePerKlickUndStrgBildAufAb)
{
    const struct {
        const char* Thema;
        const char* Seiten;
    } Fenster[] = {
        {"Mietobjekte", "PC_Mietobjekt"}, {"Mietpreislinien", "PCpreislinien"}, {"Einsatzstellen", "PC"},
        {"Fahrzeuge", "PC"},
    };
    for (const auto& c : Fenster) {
        const QString Thema = QString::fromUtf8(c.Thema);
        SCOPED_TRACE(c.Thema);
        dialoge->clear();
        const QList<QPointer<QWidget>> Neu = ThemaOeffnen(Thema);
        ASSERT_EQ(Neu.size(), 1);
        auto* f = qobject_cast<TDatenfensterForm*>(Neu.first().data());
        ASSERT_NE(f, nullptr);
        Gezeigt(f);
        // An empty list opens in search entry: its cancel leaves it.
        if (f->Kopf().AQ == AQ_Suchen)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
        TDBGrid_plus* Liste = f->DBG(f->Kopf());
        if (f->Kopf().FDQ->recordCount() > 0)
            QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {},
                              Liste->visualRect(Liste->model()->index(0, 0)).center());
        auto* PC = K<QTabWidget>(f, QString::fromLatin1(c.Seiten));
        ASSERT_NE(PC, nullptr);
        ASSERT_GE(PC->count(), 2);
        for (int i = 0; i < PC->count(); ++i) {
            SeiteKlicken(PC, PC->widget(i));
            EXPECT_EQ(PC->currentIndex(), i) << PC->tabText(i).toStdString();
        }
        SeiteKlicken(PC, PC->widget(0));
        Liste->setFocus();
        for (int i = 1; i <= PC->count(); ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_PageDown,
                            Qt::ControlModifier);
            EXPECT_EQ(PC->currentIndex(), i % PC->count()) << "Strg+Bild ab " << i;
        }
        for (int i = PC->count() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_PageUp,
                            Qt::ControlModifier);
            EXPECT_EQ(PC->currentIndex(), i) << "Strg+Bild auf " << i;
        }
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        delete f;
        QApplication::processEvents();
    }
}

} // namespace
} // namespace korv::test

namespace korv::test {
namespace {

// A window opened where the user left it (its place stored, as when the cockpit reopens the last
// window at the start) never lies with its title bar behind the main frame's strip or off the
// screen: stored at the very top, under the frame, it comes below the frame.
TEST_F(MietfensterErsterTag, GespeicherterPlatzNichtUnterDemHauptfenster)
{
    QScreen* Schirm = QGuiApplication::primaryScreen();
    ASSERT_TRUE(Schirm);
    NeuStarten();
    MietfensterAnmelden();
    auto* Rahmen = FensterRegister::Offen<TFrahmen>();
    ASSERT_NE(Rahmen, nullptr);
    ASSERT_TRUE(Rahmen->isVisible());
    const struct {
        const char* Thema;
        const char* Form;
    } Faelle[] = {{"Fahrzeuge", "FFahrzeug"}, {"Mietobjekte", "FMietobjekt"}, {"Mietkalender", "F_Mietkalender"}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Thema);
        const QString Form = QString::fromLatin1(c.Form);
        ASSERT_TRUE(SQL_update_UserConfig(Form + u"_top"_s, 0, Tdatentyp::i));
        ASSERT_TRUE(SQL_update_UserConfig(Form + u"_left"_s, Rahmen->frameGeometry().left() + 40, Tdatentyp::i));
        QWidget* w = nullptr;
        ProgFunc_Ausfuehren(QString(), QString::fromUtf8(c.Thema), &w, true, false);
        QApplication::processEvents();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        EXPECT_GT(w->frameGeometry().top(), Rahmen->frameGeometry().bottom())
            << "Fenster " << w->frameGeometry().top() << " " << w->frameGeometry().height() << " min " << w->minimumHeight() << ", Hauptfenster bis " << Rahmen->frameGeometry().bottom();
        EXPECT_TRUE(Schirm->availableGeometry().contains(w->frameGeometry()));
        delete w;
        QApplication::processEvents();
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A window the start showed before the main frame was up (the first start reopens the rental-order
// window while the frame is still being built) has its title bar behind the frame once the frame
// comes: the frame's arrival moves it below.
TEST_F(MietfensterErsterTag, FensterVorDemHauptfensterKommtDarunter)
{
    NeuStarten();
    MietfensterAnmelden();
    auto* Rahmen = FensterRegister::Offen<TFrahmen>();
    ASSERT_NE(Rahmen, nullptr);
    Rahmen->hide();
    ASSERT_TRUE(SQL_update_UserConfig(u"FFahrzeug_top"_s, 0, Tdatentyp::i));
    ASSERT_TRUE(SQL_update_UserConfig(u"FFahrzeug_left"_s, Rahmen->frameGeometry().left() + 40, Tdatentyp::i));
    QWidget* w = nullptr;
    ProgFunc_Ausfuehren(QString(), u"Fahrzeuge"_s, &w, true, false);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The window's own later looks at its place (while its frame is awaited) are over before the
    // main frame comes, as at a slow start.
    QTest::qWait(500);
    ASSERT_LE(w->frameGeometry().top(), Rahmen->frameGeometry().bottom());
    Rahmen->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry().top() > Rahmen->frameGeometry().bottom(), 5000);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry()));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    delete w;
}

} // namespace
} // namespace korv::test
