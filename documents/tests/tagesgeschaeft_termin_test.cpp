// The daily-business window's search for a range of deadline days and the link from a case
// ordered for a workshop order to that order, worked as the user works them.
#include "documents/tests/tagesgeschaeft_fixture.h"

#include "core/Datum.h"
#include "documents/AuftragFenster.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/DateTimePicker.h"
#include "tests/support/Bedienung.h"

#include <QAbstractItemView>
#include <QCalendarWidget>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class TagesgeschaeftTermin : public TagesgeschaeftFensterTest {};

// While search values are entered, an edit with a month calendar stands in the deadline picker's
// place; a day clicked and a second clicked with Shift make the range, and the search lists the
// cases due within it. After the search and on cancelling the picker is back.
TEST_F(TagesgeschaeftTermin, SucheNachTerminbereich)
{
    const QDate Erster(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const struct {
        int ID, Tag;
    } Faelle[] = {{1, 10}, {2, 15}, {3, 25}, {4, 20}};
    for (const auto& c : Faelle)
        Fall(c.ID, {{u"TG_Typ"_s, u"'Bestellung'"_s},
                    {u"TG_Zustand"_s, u"'angelegt'"_s},
                    {u"TG_ErledigenBis_DT"_s, QString::number(DatumZuTagNummer(Erster.addDays(c.Tag - 1)))}});
    TFTagesgeschaeft* f = Oeffnen();
    auto& u = f->ui;
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"1"_s);
    Klicken(u.Bsuchen);
    ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
    EXPECT_TRUE(u.BE_deadline->isVisible());
    EXPECT_FALSE(u.DTPdeadline->isVisible());
    EXPECT_EQ(u.BE_deadline->geometry(), u.DTPdeadline->geometry());
    QTest::keyClick(u.BE_deadline, Qt::Key_F12);
    ASSERT_TRUE(u.MC_Deadline->isVisible());
    // Opened on the shown case's deadline day.
    EXPECT_EQ(u.MC_Deadline->selectedDate(), Erster.addDays(9));
    KalenderTagKlicken(u.MC_Deadline, Erster.addDays(8));
    EXPECT_EQ(u.BE_deadline->text(), Erster.addDays(8).toString(u"dd.MM.yyyy"_s));
    // The second day with Shift held: the cell showing the 20th, which lies in neither the first
    // nor the last week shown.
    auto* Ansicht = u.MC_Deadline->findChild<QAbstractItemView*>();
    ASSERT_NE(Ansicht, nullptr);
    const int ErsteSpalte = u.MC_Deadline->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    QModelIndex Zwanzig;
    for (int r = 2; r < Ansicht->model()->rowCount() - 1 && !Zwanzig.isValid(); ++r)
        for (int c = ErsteSpalte; c < Ansicht->model()->columnCount(); ++c)
            if (const QModelIndex i = Ansicht->model()->index(r, c); Ansicht->model()->data(i).toInt() == 20)
                Zwanzig = i;
    ASSERT_TRUE(Zwanzig.isValid());
    korv::test::Klicken(Ansicht->viewport(), Ansicht->visualRect(Zwanzig).center(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(u.BE_deadline->text(),
              Erster.addDays(8).toString(u"dd.MM.yyyy"_s) + u"-"_s + Erster.addDays(19).toString(u"dd.MM.yyyy"_s));
    Klicken(u.Bsuchen);
    ASSERT_NE(f->Kopf().AQ, AQ_Suchen) << Meldungen().join(u'|').toStdString();
    QList<qint64> IDs = Liste(f);
    std::sort(IDs.begin(), IDs.end());
    EXPECT_EQ(IDs, (QList<qint64>{1, 2, 4}));
    EXPECT_FALSE(u.BE_deadline->isVisible());
    EXPECT_TRUE(u.DTPdeadline->isVisible());

    // The next search starts with an empty edit; cancelling brings the picker back.
    Klicken(u.Bsuchen);
    ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
    EXPECT_TRUE(u.BE_deadline->isVisible());
    EXPECT_TRUE(u.BE_deadline->text().isEmpty());
    Klicken(u.Babbrechen);
    EXPECT_FALSE(u.BE_deadline->isVisible());
    EXPECT_FALSE(u.MC_Deadline->isVisible());
    EXPECT_TRUE(u.DTPdeadline->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A case ordered for a workshop order's material line opens that order by the left button of its
// origin number; a case of any other origin offers no such button.
TEST_F(TagesgeschaeftTermin, HerkunftOeffnetDenAuftrag)
{
    db().exec(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Prio", "WSA_Kunde_Name") VALUES (7, 'angelegt', 'hoch', 'Arnold'))"_s);
    const struct {
        int ID;
        const char* Herkunft;
    } Faelle[] = {{1, "Auftrag"}, {2, "Werkstatt"}, {3, "Test"}};
    for (const auto& c : Faelle)
        Fall(c.ID, {{u"TG_Typ"_s, u"'Bestellung'"_s},
                    {u"TG_Zustand"_s, u"'angelegt'"_s},
                    {u"TG_HerkunftBereich"_s, u"'%1'"_s.arg(QLatin1String(c.Herkunft))},
                    {u"TG_HerkunftID"_s, u"7"_s},
                    {u"TG_HerkunftZeile"_s, u"1"_s}});
    Fall(4, {{u"TG_Typ"_s, u"'Bestellung'"_s}, {u"TG_Zustand"_s, u"'angelegt'"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Herkunft);
        delete FensterRegister::Offen<TF_Auftrag>();
        ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, QString::number(c.ID));
        ASSERT_EQ(f->ui.E_TGherkunft_ID->text(), u"7"_s);
        const bool Auftrag = QByteArray(c.Herkunft) != "Test";
        EXPECT_EQ(LinksKlicken(f->ui.E_TGherkunft_ID), Auftrag);
        auto* a = FensterRegister::Offen<TF_Auftrag>();
        ASSERT_EQ(a != nullptr, Auftrag);
        if (a) {
            EXPECT_TRUE(a->isVisible());
            EXPECT_EQ(a->Kopf().FDQ->fieldByName(u"WSA_ID"_s)->asString(), u"7"_s);
        }
    }
    delete FensterRegister::Offen<TF_Auftrag>();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"4"_s);
    EXPECT_FALSE(LinksKlicken(f->ui.E_TGherkunft_ID));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
