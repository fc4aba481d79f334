// The speedometer and chain-length calculators opened through the dispatcher and worked through
// their controls: the figures of the default choice, a width that is no whole number, chain
// inputs that accept digits only, and a closed window that opens anew.
#include "masterdata/tests/rechner_fixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using RechnerTachoKette = RechnerTest;

TEST_F(RechnerTachoKette, TachoRechnetBeiJederAenderung)
{
    auto* f = UeberVerteilerOeffnen<TF_Tachomasszahl>(u"Tacho-Maßzahl"_s, u"F_Tachomasszahl"_s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Tacho Maßzahl"_s);
    EXPECT_EQ(f->ui.CBbreite->currentText(), u"47"_s);
    EXPECT_EQ(f->ui.CBdurchmesser->currentText(), u"622 ( 28\"/29\" )"_s);
    EXPECT_EQ(f->ui.CoBErgebnistyp->count(), 3);

    // The result kinds chosen with the arrow keys, as the user steps through the list.
    struct Fall {
        QString Breite;
        int Art;
        QString Ergebnis;
    };
    const Fall Faelle[] = {
        {u"47"_s, 0, u"2249"_s}, {u"47"_s, 1, u"358"_s}, {u"47"_s, 2, u"716"_s},
        {u"2,3"_s, 2, u"Fehler"_s}, {u"23"_s, 0, u"2099"_s}, {u""_s, 1, u"Fehler"_s},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE((c.Breite + u'/' + QString::number(c.Art)).toStdString());
        Tippen(f->ui.CBbreite->lineEdit(), c.Breite);
        f->ui.CoBErgebnistyp->setFocus();
        while (f->ui.CoBErgebnistyp->currentIndex() < c.Art)
            QTest::keyClick(f->ui.CoBErgebnistyp, Qt::Key_Down);
        while (f->ui.CoBErgebnistyp->currentIndex() > c.Art)
            QTest::keyClick(f->ui.CoBErgebnistyp, Qt::Key_Up);
        EXPECT_EQ(f->ui.Eergebnis->text(), c.Ergebnis);
    }
    // Another rim: 559 with 50 mm.
    Tippen(f->ui.CBbreite->lineEdit(), u"50"_s);
    f->ui.CBdurchmesser->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f->ui.CBdurchmesser, Qt::Key_Up);
    EXPECT_EQ(f->ui.CBdurchmesser->currentText(), u"559 ( 26\" )"_s);
    // The radius still chosen: 279.5 + 50 = 329.5, the half to the even 330.
    EXPECT_EQ(f->ui.Eergebnis->text(), u"330"_s);

    // Esc closes; the dispatcher then builds a new window with the default choice.
    QPointer<TF_Tachomasszahl> alt = f;
    QTest::keyRelease(f, Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alt.isNull());
    f = UeberVerteilerOeffnen<TF_Tachomasszahl>(u"Tacho-Maßzahl"_s, u"F_Tachomasszahl"_s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ui.Eergebnis->text(), u"2249"_s);
    EXPECT_TRUE(Hinweise().isEmpty()) << Hinweise().join(u'\n').toStdString();
}

TEST_F(RechnerTachoKette, KettenlaengeAusDenDreiEingaben)
{
    auto* f = UeberVerteilerOeffnen<TF_Kettenlaenge>(u"Kettenlänge"_s, u"F_Kettenlaenge"_s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Kettenlänge"_s);
    // The design values until an input changes.
    EXPECT_EQ(f->ui.LErgebnisGlieder->text(), u"112"_s);
    EXPECT_EQ(f->ui.Lergebnismm->text(), u"1422"_s);

    struct Fall {
        QString Strebe, Blatt, Ritzel;
        QString Glieder, Mm;
    };
    const Fall Faelle[] = {
        {u"440"_s, u"52"_s, u"28"_s, u"112"_s, u"1422"_s}, // 111.08, made even
        {u"420"_s, u"42"_s, u"11"_s, u"94"_s, u"1194"_s},
        {u""_s, u""_s, u""_s, u"2"_s, u"25"_s},
        {u"500"_s, u"53"_s, u"28"_s, u"122"_s, u"1549"_s},
        // Letters and signs are refused as they are typed: "4a5-0" arrives as 450.
        {u"4a5-0"_s, u"52"_s, u"2,8"_s, u"112"_s, u"1422"_s},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Strebe.toStdString());
        Tippen(f->ui.E_Kettenstrebe, c.Strebe);
        Tippen(f->ui.E_Kettenblatt_Zaehne, c.Blatt);
        Tippen(f->ui.E_Ritzel_Zaehne, c.Ritzel);
        EXPECT_EQ(f->ui.LErgebnisGlieder->text(), c.Glieder);
        EXPECT_EQ(f->ui.Lergebnismm->text(), c.Mm);
    }
    EXPECT_EQ(f->ui.E_Kettenstrebe->text(), u"450"_s);
    EXPECT_EQ(f->ui.E_Ritzel_Zaehne->text(), u"28"_s);
    EXPECT_TRUE(Hinweise().isEmpty()) << Hinweise().join(u'\n').toStdString();
}

} // namespace
} // namespace korv::test
