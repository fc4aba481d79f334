// The checklist of a job's questions beside the order window, as it comes up after a saved line:
// one entry per text of two works, beside the window and on top of it, nothing ticked; none when
// the shop turned the checklist off or the order has no labour lines; closed by Esc and with its
// order window.
#include "documents/tests/auftragsmaterial_fixture.h"

#include "documents/WSfragenFenster.h"
#include "platform/ui/CheckListBox.h"

namespace korv::test {
namespace {

class WSfragenFenster : public AuftragsmaterialTest {
protected:
    void SetUp() override
    {
        AuftragsmaterialTest::SetUp();
        db().exec(QStringList{
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text") VALUES (1, 'Kette wechseln'))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text") VALUES (2, 'Schaltung einstellen'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text") VALUES (1, 1, 'Kettenverschleiß messen?'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text") VALUES (1, 2, 'Ritzel prüfen?'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text") VALUES (2, 1, 'Kettenverschleiß messen?'))"_s,
            uR"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text", "WSAWFR_TextInBauart") VALUES (2, 2, 'Akku laden?', 'E-Bike'))"_s});
        Arbeit(1, 1, u"Kette wechseln"_s, 600);
        Arbeit(1, 2, u"Schaltung einstellen"_s, 300);
    }
    void TearDown() override
    {
        TF_WSfragen::Schliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AuftragsmaterialTest::TearDown();
    }
    // A material line typed and saved, as the counter adds one.
    static void MaterialSpeichern(TF_Auftrag* f, const QString& Text)
    {
        Klicken(f->ui.B_Material_Neu);
        Tippen(f->ui.E_Material_Text1, Text);
        Tippen(f->ui.E_Material_Brutto_1Einheit, u"4,00"_s);
        Klicken(f->ui.B_Material_Neu);
        EXPECT_NE(MaterialZustand(f), AQ_Neu);
    }
};

TEST_F(WSfragenFenster, CheckListeNachGespeicherterZeile)
{
    struct Fall {
        const char* Was;
        std::optional<bool> Verhindern; // the shop's setting; empty: not set
        QString Kunde;
        QStringList Fragen;     // empty: no checklist
    };
    const Fall Faelle[] = {
        {"ein Text zweier Arbeiten einmal", std::nullopt, u"Arnold"_s, {u"Kettenverschleiß messen?"_s, u"Ritzel prüfen?"_s}},
        {"abgeschaltet", true, u"Arnold"_s, {}},
        {"ohne Arbeitszeilen keine Liste", false, u"Berger"_s, {}},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Was);
        if (c.Verhindern) {
            ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_FragenUndHinweiseVerhindern"_s, *c.Verhindern,
                                             Tdatentyp::b, false));
            GlobaleConfigsLesen();
        }
        TF_Auftrag* f = Oeffnen(c.Kunde);
        MaterialSpeichern(f, u"Kettenöl"_s);
        auto* w = FensterRegister::Offen<TF_WSfragen>();
        if (c.Fragen.isEmpty()) {
            EXPECT_EQ(w, nullptr);
        } else {
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(w->isModal());
            EXPECT_EQ(w->windowTitle(), u"Fragen und Hinweise"_s);
            EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(w->CLB_Fragen->items(), c.Fragen);
            EXPECT_EQ(w->CLB_Fragen->checkedCount(), 0);
            // Along the right edge of the order window, from its labour list down.
            const QRect g = f->frameGeometry();
            EXPECT_EQ(w->width(), 580);
            EXPECT_EQ(w->geometry().left(), g.left() + g.width() - 600);

            // A ticked entry is no more than a reminder: the next saved line lists all again.
            Ankreuzen(w->CLB_Fragen, u"Ritzel prüfen?"_s);
            EXPECT_EQ(w->CLB_Fragen->checkedCount(), 1);
            MaterialSpeichern(f, u"Kettenschloss"_s);
            EXPECT_EQ(FensterRegister::Offen<TF_WSfragen>(), w);
            EXPECT_EQ(w->CLB_Fragen->items(), c.Fragen);
            EXPECT_EQ(w->CLB_Fragen->checkedCount(), 0);

            // Esc closes it; closing the order window closes a checklist shown again.
            w->activateWindow();
            QTest::keyClick(w->CLB_Fragen, Qt::Key_Escape);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(FensterRegister::Offen<TF_WSfragen>(), nullptr);
            MaterialSpeichern(f, u"Kettenblatt"_s);
            ASSERT_NE(FensterRegister::Offen<TF_WSfragen>(), nullptr);
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(FensterRegister::Offen<TF_WSfragen>(), nullptr);
        }
        delete FensterRegister::Offen<TF_Auftrag>();
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    }
}

} // namespace
} // namespace korv::test
