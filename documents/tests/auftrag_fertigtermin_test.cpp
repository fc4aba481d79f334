// The scheduler's commands in the order window itself: a mechanic made an employee from her
// contact, with a wage line and her weekly working time, all through their windows; then the
// order of 120 labour minutes asks for its earliest completion from the list's context menu (the
// answer only) and, while it is being changed, from the menu "Extras", whose "Ja" puts day, time
// and mechanic into the order's controls for its save. Her working time starts on a Monday a week
// ahead or more, so the answer is that Monday whatever the hour the test runs.
#include "documents/tests/werkstattkopf_fixture.h"

#include "controls/FensterRegister.h"
#include "core/Datum.h"
#include "core/Feiertage.h"
#include "documents/MitarbeiterFenster.h"
#include "documents/ZeitplanungFenster.h"
#include "platform/ui/CheckListBox.h"
#include "shell/EntwicklerInfo.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QPushButton>

namespace korv::test {
namespace {

class AuftragFertigtermin : public WerkstattkopfTest {
protected:
    void SetUp() override
    {
        WerkstattkopfTest::SetUp();
        Leeren();
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Anrede", "KT_Vorname", "KT_Name", "KT_Mobil")
            VALUES (601, 'Frau', 'Eva', 'Kranz', '0170 1'))"_s);
        // The first Monday a week ahead or later that is a working day.
        QDate d = QDate::currentDate().addDays(7);
        while (d.dayOfWeek() != Qt::Monday || !FeiertagName(false, DatumZuTagNummer(d)).isEmpty())
            d = d.addDays(1);
        Montag = d;
    }
    void TearDown() override
    {
        delete FensterRegister::Offen<TF_info>();
        WerkstattkopfTest::TearDown();
        Leeren();
    }
    static void Leeren()
    {
        db().exec(QStringList{u"DELETE FROM ENTLOHNUNG"_s, u"DELETE FROM ZEITPLANUNG"_s, u"DELETE FROM MITARBEITER"_s});
    }
    int Tag(const QDate& d) const { return DatumZuTagNummer(d); }

    // The page of the tab widget, chosen by a click on its tab.
    static void SeiteKlicken(QTabWidget* PC, QWidget* Seite)
    {
        QTabBar* Leiste = PC->tabBar();
        QTest::mouseClick(Leiste, Qt::LeftButton, {}, Leiste->tabRect(PC->indexOf(Seite)).center());
    }
    // A date typed into the picker (an open calendar closed with Esc first).
    static void DatumTippen(ui::DateTimePicker* p, const QDate& d)
    {
        if (p->popupVisible())
            QTest::keyClick(p->calendar(), Qt::Key_Escape);
        p->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p->window()));
        TerminTippen(p, d);
    }
    // The text typed into a combo that takes typing, its old text gone first.
    static void ComboTippen(QComboBox* c, const QString& Text)
    {
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        TextEintippen(c->lineEdit(), Text);
    }

    // Eva, made an employee from her contact, with a wage line; her weekly time Monday to Friday
    // 08:00-17:00 from that Monday on, half of it for orders.
    void EvaEinplanen()
    {
        TF_Mitarbeiter* m = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
        if (m->Mitarbeiter().AQ == AQ_Suchen)
            Klicken(m->ui.Babbrechen);
        Klicken(m->ui.Bneu);
        ASSERT_EQ(m->Mitarbeiter().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        Tippen(m->ui.E_MAB_Kurzname, u"Eva"_s);
        {
            Dialoge d;
            d.Bei([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(u"BallesUebernehmen"_s), Qt::LeftButton); });
            m->ui.E_MAB_KontaktID->setFocus();
            QTest::keyClick(m->ui.E_MAB_KontaktID, Qt::Key_F12);
            EXPECT_EQ(d.Offen(), 0);
        }
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        EXPECT_EQ(m->ui.E_MAB_KontaktID->text(), u"601"_s);
        Klicken(m->ui.Bneu);
        ASSERT_NE(m->Mitarbeiter().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        SeiteKlicken(m->ui.PC, m->ui.TS_Entlohnung);
        Klicken(m->ui.B_Lohn_Neu);
        DatumTippen(m->ui.DTP_Lohn_GueltigAb, QDate::currentDate().addDays(-30));
        Tippen(m->ui.E_Lohn_Betrag, u"16"_s);
        Klicken(m->ui.B_Lohn_Neu);
        ASSERT_NE(m->Entlohnung().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Zeilen(u"SELECT \"LOHN_MAB_ID\", \"LOHN_Stundenlohn\" FROM ENTLOHNUNG"_s), QStringList{u"601|16"_s});
        delete m;

        TF_Zeitplanung* z = Gezeigt(TF_Zeitplanung::Fensterzeigen(false));
        if (z->Zeitplanung().AQ == AQ_Suchen)
            Klicken(z->ui.Babbrechen);
        Klicken(z->ui.Bneu);
        ASSERT_EQ(z->Zeitplanung().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        Tippen(z->ui.E_Kurzname, u"Eva"_s);
        ComboTippen(z->ui.Cob_Zustand, u"geplant"_s);
        ComboTippen(z->ui.Cob_Typ, u"Geplante Arbeitszeit"_s);
        DatumTippen(z->ui.DTP_VonDatum, Montag);
        ComboTippen(z->ui.CoB_VonZeit, u"08:00"_s);
        DatumTippen(z->ui.DTP_EndDatum, Montag.addDays(300));
        ComboTippen(z->ui.CoB_EndZeit, u"17:00"_s);
        QTest::mouseClick(z->ui.CB_Woechentlich, Qt::LeftButton, {}, QPoint(6, z->ui.CB_Woechentlich->height() / 2));
        for (const QString& t : {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s})
            Ankreuzen(z->ui.CLB_Wochentage, t);
        Tippen(z->ui.E_WSanteilProzent, u"50"_s);
        Klicken(z->ui.Bneu);
        ASSERT_NE(z->Zeitplanung().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Zeilen(u"SELECT \"ZPL_MABID\", \"ZPL_VonDatum_Zahl\", \"ZPL_VonZeit\", \"ZPL_BisZeit\", \"ZPL_Wochentage\", "
                         u"\"ZPL_WSanteilProzent\" FROM ZEITPLANUNG"_s),
                  QStringList{u"601|%1|08:00|17:00|Mo, Di, Mi, Do, Fr|50"_s.arg(Tag(Montag))});
        delete z;
    }

    // The entry of the list's context menu, chosen by mouse on the row shown.
    static void KontextBefehl(TF_Auftrag* f, const QString& Text) { ListenKontextBefehl(f->ui.DBG_Auftrag, 0, Text); }

    QDate Montag;
};

const QString Frueh = u"Frühester Fertig-Termin (nach Erledigung aller Aufträge)"_s;

TEST_F(AuftragFertigtermin, TagUndMonteurInDenAuftragEingetragen)
{
    EvaEinplanen();
    KundenAuftrag(20, u"angelegt"_s, Tag(Montag) + 4);
    Arbeit(20, 1, u"Inspektion"_s, 7200);
    TF_Auftrag* f = Auftraege();
    AuftragKlicken(f, 20);
    EXPECT_EQ(f->ui.E_WSA_DauerMin->text(), u"120"_s);
    ASSERT_GE(f->ui.Cob_Zustaendig->findText(u"Eva"_s), 0);
    const QString Antwort = u"Frühester Termin: "_s + Montag.toString(u"dd.MM.yyyy"_s) + u" 14:30\r\nMitarbeiter: Eva"_s;

    // At rest the answer only tells: her share of Monday begins at 12:30, the order ends at 14:30.
    KontextBefehl(f, Frueh);
    EXPECT_EQ(Meldungen(), QStringList{Antwort});
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    dialoge->clear();

    // The whole workshop has no problem: nothing else is open.
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, u"Auftrags-Lage"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Nach aktuellem Stand sind keine Probleme zu erwarten."_s});
    EXPECT_EQ(FensterRegister::Offen<TF_info>(), nullptr);
    dialoge->clear();

    // Being changed, the order takes the proposal on "Ja", and its save stores it.
    Tippen(f->ui.E_KontaktVorname, u"Jana"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, Frueh}));
    EXPECT_EQ(Meldungen(), QStringList{Antwort + u"\r\nMöchten Sie diese Werte in den Auftrag eintragen?"_s});
    EXPECT_EQ(int(f->ui.DTPdeadline->value()), Tag(Montag));
    EXPECT_EQ(f->ui.CoBdeadlineUhrzeit->currentText(), u"14:30"_s);
    EXPECT_EQ(f->ui.Cob_Zustaendig->currentText(), u"Eva"_s);
    dialoge->clear();
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_ErledigenBis_DT\", \"WSA_ErledigenBis_Zeit\", \"WSA_MitarbeiterZustaendig\", "
                     u"\"WSA_Kunde_Vorname\" FROM AUFTRAG WHERE \"WSA_ID\" = 20"_s),
              QStringList{u"%1|14:30|Eva|Jana"_s.arg(Tag(Montag))});
}

// A new order is not stored yet: the menu's first command says so, the second stays silent; the
// order keeps its input and no proposal is entered, and it is saved as usual afterwards.
TEST_F(AuftragFertigtermin, NeuerAuftragErstSpeichern)
{
    TF_Auftrag* f = Auftraege();
    NeuMitKunde(f, u"Sommer"_s, f->ui.E_KontaktMobil, u"0171 5"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    dialoge->clear();
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, Frueh}));
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    dialoge->clear();
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, u"Frühester Fertig-Termin (Erledigung anderer Aufträge spätest-möglich)"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Sommer"_s);
    EXPECT_TRUE(f->ui.Cob_Zustaendig->currentText().isEmpty());
    Klicken(f->ui.Bneu);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Kunde_Name\", COALESCE(\"WSA_MitarbeiterZustaendig\", '') FROM AUFTRAG"_s),
              QStringList{u"Sommer|"_s});
}

} // namespace
} // namespace korv::test
