// The VAT rates window worked through its controls: the one standard rate (a second refused on
// change and on a new rate, the standard keeping its own mark, standard and inactive together
// refused), the rate typed as a decimal and stored in hundredths, the first day shown as a date,
// and the window opened through the dispatcher.
#include "shell/tests/fenster_fixture.h"
#include "controls/FensterRegister.h"

#include "tests/support/TextAusgabe.h"
#include "database/connection/DatConn.h"
#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/DateTimePicker.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/fenster/ShellFenster.h"
#include "shell/fenster/Umsatzsteuer.h"
#include "tests/support/Bedienung.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPointer>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString ZweiterStandard =
    u"Es darf maximal EINEN Datensatz geben mit der Eigenschaft: Ist Standard.\r\nBitte entfernen "
    u"Sie diesen Wert also zunächst aus den anderen Datensätzen."_s;
const QString StandardInaktiv = u"Der Standard-Datensatz darf nicht inaktiv sein."_s;

// 1 January 2007 and 1 July 2020 as day numbers.
constexpr int Tag2007 = 39083;
constexpr int Tag2020 = 44013;

class UmsatzsteuerTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(u"DELETE FROM UMSATZSTEUER"_s);
        db().exec({
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard", "UST_inAktiv") VALUES ('D voll', 39083, 1900, TRUE, FALSE))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard", "UST_inAktiv") VALUES ('D ermäßigt', 39083, 700, FALSE, FALSE))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard", "UST_inAktiv") VALUES ('D voll', 44013, 1600, FALSE, FALSE))"_s,
        });
    }
    static TFUST* Oeffnen()
    {
        return Gezeigt(TFUST::Fensterzeigen(false));
    }
    // A check box toggles on a click on its box.
    static void Ankreuzen(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QStringList Gespeichert()
    {
        return Zeilen(uR"(SELECT "UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard",
            "UST_inAktiv" FROM UMSATZSTEUER ORDER BY 1, 2)"_s);
    }
    // Clicks the grid's row of the rate, as the user picks it.
    static void RateWaehlen(TFUST* f, const QString& Name, int Tag)
    {
        data::Dataset* q = f->Kopf().FDQ;
        q->fetchAll();
        int Zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(u"UST_Bezeichnung"_s)->index()).toString() == Name
                && q->value(r, q->fieldByName(u"UST_Datum_Ab"_s)->index()).toInt() == Tag)
                Zeile = r;
        ASSERT_GE(Zeile, 0) << Name.toStdString();
        TDBGrid_plus* g = f->ui.DBG_Umsatzsteuer;
        g->setFocus();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
        ASSERT_EQ(q->recNo(), Zeile + 1);
        ASSERT_EQ(f->ui.CoB_UStName->currentText(), Name);
    }
};

// As on a new installation: the table is empty.
TEST_F(UmsatzsteuerTest, OeffnetUeberDenDispatcherOhneMeldung)
{
    db().exec(u"DELETE FROM UMSATZSTEUER"_s);
    VerbindungsDaten.EinPlatzSystem = true;
    ShellFensterAnmelden();
    QWidget* Form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(u"Stammdaten"_s, u"Umsatzsteuer"_s, &Form, true, false));
    VerbindungsDaten.EinPlatzSystem = false;
    ASSERT_TRUE(Form);
    EXPECT_EQ(Form, FensterRegister::Offen<TFUST>());
    EXPECT_EQ(Form->windowTitle(), u"Umsatzsteuer"_s);
    EXPECT_TRUE(FensterRegister::Offen<TFUST>()->BeschriebenesMenue().MI_Vorschau_Schild->isEnabled());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    ProgFuncZielSetzen(u"Postleitzahlen"_s, {});
    ProgFuncZielSetzen(u"Umsatzsteuer"_s, {});
}

// The stored day number and hundredths as the user reads them: in the grid, in the computed
// fields, in the decimal edit and in the date picker.
TEST_F(UmsatzsteuerTest, TagUndProzentWerdenAlsDatumUndDezimalzahlGezeigt)
{
    TFUST* f = Oeffnen();
    RateWaehlen(f, u"D ermäßigt"_s, Tag2007);
    EXPECT_EQ(f->ui.Eprozent_Integer->text(), u"700"_s);
    EXPECT_EQ(f->ui.Eprozentsatz->text(), u"7,00"_s);
    EXPECT_EQ(f->DTP_UST_GueltigAb->shownText(), u"Mo 01.01.2007"_s);
    data::Dataset* q = f->Kopf().FDQ;
    EXPECT_EQ(q->fieldByName(u"UST_Prozent_Anzeige"_s)->asString(), u"7,00"_s);
    EXPECT_EQ(q->fieldByName(u"UST_DatumAb_Anzeige"_s)->asString(), u"01.01.2007"_s);
    EXPECT_EQ(q->fieldByName(u"UST_Prozent"_s)->displayText(), u"7,00"_s);
    EXPECT_EQ(q->fieldByName(u"UST_Datum_Ab"_s)->displayText(), u"01.01.2007"_s);
    data::DatasetModel* m = f->ui.DBG_Umsatzsteuer->Modell();
    QStringList Spalten;
    for (int c = 0; c < m->columnCount(); ++c)
        Spalten << m->fieldAt(c)->fieldName();
    EXPECT_EQ(Spalten, (QStringList{u"UST_Bezeichnung"_s, u"UST_Datum_Ab"_s, u"UST_Prozent"_s, u"UST_inAktiv"_s}));
    EXPECT_FALSE(f->ui.Eprozent_Integer->isVisible());
    EXPECT_EQ(ProzentAlsText(1999), u"19,99"_s);
    EXPECT_EQ(ProzentAlsText(5), u"0,05"_s);

    // The copy of the listed rows names the columns and shows the rates as the grid does.
    f->MenueEintrag(u"MI_Zwischenablage"_s)->trigger();
    const QString Kopie = QApplication::clipboard()->text();
    EXPECT_TRUE(Kopie.contains(u"D ermäßigt\t01.01.2007\t7,00\t"_s)) << Kopie.toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Only one rate may be the standard: a second one is refused when changed and when new, also
// when it shares its name with the standard; the standard itself may keep its mark; a standard
// rate may not be inactive. A refused save keeps the input in the window.
TEST_F(UmsatzsteuerTest, NurEinStandardSteuersatz)
{
    const QStringList Vorher = Gespeichert();
    TFUST* f = Oeffnen();

    for (const auto& [Name, Tag] : {std::pair{u"D ermäßigt"_s, Tag2007}, std::pair{u"D voll"_s, Tag2020}}) {
        RateWaehlen(f, Name, Tag);
        Ankreuzen(f->ui.CB_IstStandard);
        ASSERT_EQ(f->Kopf().AQ, AQ_Aendern) << Name.toStdString();
        Klicken(f->ui.Baendern);
        EXPECT_EQ(Meldungen().join(u"\n"_s).toStdString(), ZweiterStandard.toStdString()) << Name.toStdString();
        EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
        EXPECT_TRUE(f->ui.CB_IstStandard->isChecked());
        EXPECT_EQ(Gespeichert(), Vorher);
        Klicken(f->ui.Babbrechen);
        dialoge->clear();
    }

    // The standard rate itself: a new rate typed as a decimal is saved, the mark stays.
    RateWaehlen(f, u"D voll"_s, Tag2007);
    Tippen(f->ui.Eprozentsatz, u"19,5"_s);
    EXPECT_EQ(f->ui.Eprozent_Integer->text(), u"1950"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "UST_Prozent", "UST_Standard" FROM UMSATZSTEUER
        WHERE "UST_Bezeichnung" = 'D voll' AND "UST_Datum_Ab" = 39083)"_s),
              QStringList{u"1950|true"_s});

    // The standard marked inactive.
    RateWaehlen(f, u"D voll"_s, Tag2007);
    Ankreuzen(f->ui.CB_Inaktiv);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Meldungen().join(u"\n"_s).toStdString(), StandardInaktiv.toStdString());
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Babbrechen);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM UMSATZSTEUER WHERE "UST_inAktiv")"_s), QStringList{u"0"_s});
}

// A new rate: name, first day from the date picker, the rate typed as a decimal; marked as the
// standard while one exists it is refused, without the mark it is saved.
TEST_F(UmsatzsteuerTest, NeuerSteuersatz)
{
    TFUST* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->DTP_UST_GueltigAb->shownText(), u"?"_s);
    QLineEdit* Name = f->ui.CoB_UStName->lineEdit();
    ASSERT_TRUE(Name);
    Tippen(Name, u"D Sonder"_s);
    Taste(Qt::Key_Tab);
    ASSERT_TRUE(f->DTP_UST_GueltigAb->hasFocus());
    korv::test::Tippen(u"1.1.24"_s);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(f->DTP_UST_GueltigAb->shownText(), u"Mo 01.01.2024"_s);
    Tippen(f->ui.Eprozentsatz, u"5,5"_s);
    Ankreuzen(f->ui.CB_IstStandard);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(Meldungen().join(u"\n"_s).toStdString(), ZweiterStandard.toStdString());
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(Name->text(), u"D Sonder"_s);

    Ankreuzen(f->ui.CB_Inaktiv);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(Meldungen().last(), StandardInaktiv);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);

    Ankreuzen(f->ui.CB_IstStandard);
    Ankreuzen(f->ui.CB_Inaktiv);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_EQ(Meldungen().size(), 2) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "UST_Datum_Ab", "UST_Prozent", "UST_Standard", "UST_inAktiv",
        "USt_created_User" IS NOT NULL FROM UMSATZSTEUER WHERE "UST_Bezeichnung" = 'D Sonder')"_s),
              QStringList{u"45292|550|false|false|true"_s});
    EXPECT_EQ(f->ui.Eprozentsatz->text(), u"5,50"_s);
    // The saved record shown again leaves the boxes' captions as the window gives them.
    EXPECT_EQ(f->ui.CB_IstStandard->text(), u"Standard-Steuersatz"_s);
}

// The first day of a new rate as a person gives it: typed the German way, or picked in the
// calendar pop-up by mouse or by keyboard, also after the save asked for the missing day and
// opened the calendar by itself. Each is stored as typed or picked, and no save after the
// pop-up reports a program fault.
TEST_F(UmsatzsteuerTest, GueltigAbGetipptUndImKalenderGewaehlt)
{
    TFUST* f = Oeffnen();
    const QDate Heute = QDate::currentDate();
    const auto TagNummer = [](const QDate& d) { return QString::number(QDate(1899, 12, 30).daysTo(d)); };
    const auto GespeicherterTag = [](const QString& Name) {
        return Zeilen(uR"(SELECT "UST_Datum_Ab" FROM UMSATZSTEUER WHERE "UST_Bezeichnung" = ')"_s + Name
                      + u"'"_s);
    };
    // Name, Tab, the day, Tab, the rate: the keys of a person who fills the form from the top.
    const auto NeueRate = [&](const QString& Name, const QString& Tag) {
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        ASSERT_TRUE(f->ui.CoB_UStName->hasFocus());
        korv::test::Tippen(Name);
        Taste(Qt::Key_Tab);
        ASSERT_TRUE(f->DTP_UST_GueltigAb->hasFocus());
        EXPECT_EQ(f->DTP_UST_GueltigAb->shownText(), u"?"_s);
        korv::test::Tippen(Tag);
        Taste(Qt::Key_Tab);
        korv::test::Tippen(u"7"_s);
    };

    struct Fall {
        QString Name;
        QString Getippt;
        QDate Tag;
    };
    const Fall Faelle[] = {
        {u"Tippen lang"_s, u"01.12.2027"_s, QDate(2027, 12, 1)},
        {u"Tippen kurz"_s, u"1.12.27"_s, QDate(2027, 12, 1)},
        {u"Tippen Ziffern"_s, u"011227"_s, QDate(2027, 12, 1)},
    };
    for (const Fall& F : Faelle) {
        SCOPED_TRACE(F.Name.toStdString());
        NeueRate(F.Name, F.Getippt);
        Klicken(f->ui.Bneu);
        EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
        EXPECT_EQ(GespeicherterTag(F.Name), QStringList{TagNummer(F.Tag)});
    }

    // Picked by mouse in the pop-up, which opens on today for a missing day.
    NeueRate(u"Kalender Maus"_s, QString());
    korv::test::Klicken(f->DTP_UST_GueltigAb, QPoint(f->DTP_UST_GueltigAb->width() - 6, f->DTP_UST_GueltigAb->height() / 2));
    QCalendarWidget* k = OffenerKalender();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->selectedDate(), Heute);
    const QDate Gewaehlt(Heute.year(), Heute.month(), Heute.day() == 18 ? 19 : 18);
    KalenderTagKlicken(k, Gewaehlt);
    EXPECT_EQ(OffenesPopup(), nullptr);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(GespeicherterTag(u"Kalender Maus"_s), QStringList{TagNummer(Gewaehlt)});

    // Saved without a day: the save names the missing day and opens the calendar on the field;
    // the day picked with the keyboard is stored by the next save.
    NeueRate(u"Kalender Tasten"_s, QString());
    Klicken(f->ui.Bneu);
    ASSERT_EQ(Meldungen(), QStringList{u"Es fehlen notwendige Angaben:\r\nGültig ab"_s});
    dialoge->clear();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    k = OffenerKalender();
    ASSERT_NE(k, nullptr);
    Taste(Qt::Key_Down); // a week later
    Taste(Qt::Key_Return);
    EXPECT_EQ(OffenesPopup(), nullptr);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_EQ(GespeicherterTag(u"Kalender Tasten"_s), QStringList{TagNummer(Heute.addDays(7))});

    // After the pop-up, a change of the shown rate is saved without any message.
    RateWaehlen(f, u"Kalender Tasten"_s, int(QDate(1899, 12, 30).daysTo(Heute.addDays(7))));
    korv::test::Klicken(f->DTP_UST_GueltigAb->findChild<QLineEdit*>());
    Taste(Qt::Key_A, Qt::ControlModifier);
    korv::test::Tippen(u"2.1.28"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(GespeicherterTag(u"Kalender Tasten"_s), QStringList{TagNummer(QDate(2028, 1, 2))});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
