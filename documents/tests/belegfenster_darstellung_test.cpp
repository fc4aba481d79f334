// The windows of the workshop and sales documents as a new shop opens them from the cockpit (a
// double-click in the function tree) on the screen the test program runs on (1600 × 1000, and a
// second run on 1280 × 800): each lies inside the work area with its title bar, shows every
// caption whole on every page, opens without a message, and no list column of a date shows a raw
// day number. Then the program is closed while each window holds an unsaved new record: the
// window's question comes once, and with "Ja" every window goes with the main window.
#include "masterdata/tests/erster_tag_fixture.h"

#include "core/Datenfelder.h"
#include "database/settings/Einstellungen.h"
#include "documents/Belegfenster.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "shell/tests/tagnummer_spalten.h"
#include "tests/support/Fensterpruefung.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QStringList BelegThemen{u"Angebote"_s,  u"Aufträge"_s,    u"Debitoren-Rechnungen"_s,
                              u"Tagesgeschäft"_s, u"Mitarbeiter"_s, u"Arbeitszeit-Planung"_s};

class BelegfensterErsterTag : public ErsterTagTest {
protected:
    // The shop's first step: without a VAT rate the quotes and orders windows only say so and
    // stay closed, so the rate is entered first.
    void Starten()
    {
        BelegfensterAnmelden();
        NeuStarten();
        ImCockpitDoppelklicken(FensterRegister::Offen<TFcockpit>(), u"Angebote"_s);
        QApplication::processEvents();
        ASSERT_EQ(Meldungen().size(), 1);
        ASSERT_EQ(Meldungen().constFirst().trimmed(), u"Es sind noch keine Datensätze für Umsatzsteuer vorhanden. "
                                                      u"Bitte geben Sie sie in "_s
                                                          + TabellenAnzeigeName(u"UMSATZSTEUER"_s) + u" ein."_s);
        ASSERT_EQ(OffenesFenster(u"F_Angebot"_s), nullptr);
        dialoge->clear();
        FDatConn->FDConn->execute(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent",
            "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s);
    }
    // The hourly rate a new quote or order starts with, as the settings window stores it.
    static void StundensatzEinstellen()
    {
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_StundensatzBetrag"_s, 60.0, Tdatentyp::r, false));
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_StundensatzUSTBezeichnung"_s, u"voll"_s, Tdatentyp::s,
                                         false));
        GlobaleConfigsLesen();
    }
    // The window the topic opened, as the cockpit opens it.
    QList<QPointer<QWidget>> Oeffnen(const QString& Thema)
    {
        const QList<QWidget*> Vorher = SichtbareFenster();
        ImCockpitDoppelklicken(FensterRegister::Offen<TFcockpit>(), Thema);
        QApplication::processEvents();
        return NeueFenster(Vorher);
    }
};

TEST_F(BelegfensterErsterTag, JedesBelegfensterPasstAufDenBildschirm)
{
    QScreen* Schirm = QGuiApplication::primaryScreen();
    ASSERT_TRUE(Schirm);
    Starten();
    QStringList Fehler;
    for (const QString& Thema : BelegThemen) {
        SCOPED_TRACE(Thema.toStdString());
        dialoge->clear();
        const QList<QPointer<QWidget>> Neu = Oeffnen(Thema);
        if (Neu.isEmpty()) {
            Fehler << Thema + u": kein Fenster geöffnet"_s;
            for (const auto& q : dialoge->asked())
                Fehler << Thema + u": Meldung \""_s + q.text + u"\""_s;
            continue;
        }
        for (const QPointer<QWidget>& w : Neu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            QTest::qWait(200);
            for (const QString& f : FehlerAufAllenSeiten(w))
                Fehler << Thema + u": "_s + f;
            for (const QString& f : TagnummerSpalten(w))
                Fehler << Thema + u": "_s + f;
            if (!Schirm->availableGeometry().contains(w->frameGeometry()))
                Fehler << Thema + u": Titelleiste oder Rand außerhalb des Bildschirms"_s;
        }
        for (const auto& q : dialoge->asked())
            Fehler << Thema + u": Meldung \""_s + q.text + u"\""_s;
        for (const QPointer<QWidget>& w : Neu)
            delete w.data();
        QApplication::processEvents();
    }
    EXPECT_TRUE(Fehler.isEmpty()) << Fehler.join(u'\n').toStdString();
}

// A window made narrower than its content (docked beside the cockpit, or by the user) scrolls its
// content instead of cutting it off: every control stays within what holds it.
TEST_F(BelegfensterErsterTag, SchmalGemachtesFensterRolltSeinenInhalt)
{
    Starten();
    const QList<QPointer<QWidget>> Neu = Oeffnen(u"Mitarbeiter"_s);
    ASSERT_EQ(Neu.size(), 1);
    QWidget* F = Neu.first();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F));
    EXPECT_TRUE(DarstellungsFehler(F).isEmpty()) << DarstellungsFehler(F).join(u'\n').toStdString();
    F->resize(600, F->height());
    QApplication::processEvents();
    EXPECT_EQ(F->width(), 600);
    EXPECT_TRUE(DarstellungsFehler(F).isEmpty()) << DarstellungsFehler(F).join(u'\n').toStdString();
    auto* Kontakt = F->findChild<QWidget*>(u"E_MAB_KontaktID"_s);
    ASSERT_NE(Kontakt, nullptr);
    QScrollArea* Rolle = nullptr;
    for (QWidget* w = Kontakt->parentWidget(); w && !Rolle; w = w->parentWidget())
        Rolle = qobject_cast<QScrollArea*>(w);
    EXPECT_NE(Rolle, nullptr);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Every document window with a new record begun (Ctrl+N) and a value typed: closing the main
// window asks each window's question once. "Nein" keeps that window, the main window and the
// cockpit open; "Ja" to every question closes every window and the main window.
TEST_F(BelegfensterErsterTag, SchliessenMitUngespeichertenNeuenDatensaetzen)
{
    Starten();
    StundensatzEinstellen();
    QList<QPointer<QWidget>> Offen;
    for (const QString& Thema : {u"Angebote"_s, u"Aufträge"_s, u"Debitoren-Rechnungen"_s, u"Tagesgeschäft"_s,
                                 u"Mitarbeiter"_s}) {
        SCOPED_TRACE(Thema.toStdString());
        dialoge->clear();
        const QList<QPointer<QWidget>> Neu = Oeffnen(Thema);
        ASSERT_FALSE(Neu.isEmpty());
        QWidget* F = Neu.first();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F));
        TDatenfensterKern* Kern = KernDesFensters(F);
        ASSERT_NE(Kern, nullptr);
        // An empty list opens in search entry: Escape leaves it, Ctrl+N begins the new record.
        if (Kern->KopfTabelle()->AQ == AQ_Suchen)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : F, Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : F, Qt::Key_N, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_EQ(Kern->KopfTabelle()->AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        if (QWidget* Fokus = QApplication::focusWidget(); Fokus && Fokus->window() == F)
            QTest::keyClicks(Fokus, u"Test"_s);
        Offen << F;
    }
    TFrahmen* Rahmen = FensterRegister::Offen<TFrahmen>();
    ASSERT_NE(Rahmen, nullptr);

    // "Ja" to ending, "Nein" to the first window's question: nothing more is asked or closed.
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    EXPECT_FALSE(Rahmen->close());
    QApplication::processEvents();
    EXPECT_EQ(dialoge->asked().size(), 2) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Rahmen->isVisible());
    EXPECT_TRUE(CockpitSichtbar());
    int NochOffen = 0;
    for (const QPointer<QWidget>& w : Offen)
        NochOffen += w && w->isVisible() ? 1 : 0;
    EXPECT_EQ(NochOffen, Offen.size());

    // "Ja" to ending and to every window, "Nein" to the copy of the database: all windows go,
    // each asked once.
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    for (int i = 0; i < Offen.size(); ++i)
        dialoge->answer(ui::DialogButton::Yes);
    dialoge->answer(ui::DialogButton::No);
    EXPECT_TRUE(Rahmen->close());
    QApplication::processEvents();
    EXPECT_LE(dialoge->asked().size(), Offen.size() + 2) << Meldungen().join(u'|').toStdString();
    EXPECT_GE(dialoge->asked().size(), Offen.size() + 1) << Meldungen().join(u'|').toStdString();
    for (QWidget* t : SichtbareFenster())
        ADD_FAILURE() << "offen: " << t->objectName().toStdString();
}

} // namespace
} // namespace korv::test
