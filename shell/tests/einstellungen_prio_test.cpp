// The priority-colour rules of the global settings window edited in their grid through the
// choice boxes, the typed amount and the colour buttons, saved and read back.
#include "shell/tests/einstellungen_testfenster.h"
#include "database/settings/Zustandsfarben.h"

#include "core/Farben.h"
#include "database/sql/Datenfeldabfragen.h"

using namespace korv;
using namespace korv::test;
using namespace Qt::StringLiterals;

namespace {

class EinstellungsPrio : public EinstellungsTeileTest {
protected:
    // The rule grid's page shown, a click into the cell.
    void Zelle(TEinstellungsTestfenster* f, int Zeile, int Spalte)
    {
        SeiteZeigen(f->Grid);
        const QRect r = f->Grid->visualRect(f->Grid->model()->index(Zeile, Spalte));
        QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        ASSERT_EQ(f->Grid->currentRow(), Zeile);
    }
    // A choice in the box laid over the cell.
    void Waehlen(TEinstellungsTestfenster* f, int Zeile, int Spalte, const QString& Text)
    {
        Zelle(f, Zeile, Spalte);
        const char* Box = Spalte == 0 ? "Cob_Prio_Text" : Spalte == 1 ? "Cob_Prio_MitOderOhneVorfallAufwand" : "Cob_Prio_Zeiteinheit";
        auto* c = f->C<QComboBox>(Box);
        ASSERT_TRUE(c->isVisible()) << Box;
        EinstellungsTeileTest::Waehlen(c, Text);
    }
    // Typing the amount into the cell's editor, left with Enter.
    void Tippen(TEinstellungsTestfenster* f, int Zeile, const QString& Text)
    {
        Zelle(f, Zeile, 2);
        if (!f->Grid->item(Zeile, 2))
            f->Grid->setItem(Zeile, 2, new QTableWidgetItem);
        f->Grid->editItem(f->Grid->item(Zeile, 2));
        auto* Editor = f->Grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(Editor, nullptr);
        Editor->selectAll();
        QTest::keyClicks(Editor, Text);
        QTest::keyClick(Editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    void Prioritaeten(const QString& Liste)
    {
        Speichern(u"Basis_Prioritaeten"_s, Liste);
        GlobaleConfigsLesen();
    }
    QStringList Regel(int Nr) { return Gespeichert(u"PrioFarben"_s + QString::number(Nr)).split(u"\r\n"_s); }
};

} // namespace

TEST(PrioMenge, OnlyPositiveWholeNumbersStay)
{
    const struct {
        const char* getippt;
        const char* bleibt;
    } faelle[] = {{"5", "5"}, {" 12 ", "12"}, {"0", ""}, {"-3", ""}, {"abc", ""}, {"", ""}, {"4x", ""}, {"+7", "7"}};
    for (const auto& f : faelle)
        EXPECT_EQ(PrioMengeAusText(QLatin1String(f.getippt)), QLatin1String(f.bleibt)) << f.getippt;
    EXPECT_EQ(PrioEinheitWort(u'T'), u"Tage"_s);
    EXPECT_EQ(PrioEinheitWort(u'S'), u"Stunden"_s);
    EXPECT_EQ(PrioEinheitWort(u'M'), u"Minuten"_s);
    EXPECT_EQ(PrioEinheitWort(u'X'), u"X"_s);
}

TEST_F(EinstellungsPrio, RulesAreEditedThroughTheGridSavedAndReadBackWithoutGhostsAfterDeletingOneInTheMiddle)
{
    Prioritaeten(u"hoch\r\nmittel\r\nniedrig"_s);
    auto* f = Oeffnen();
    EXPECT_EQ(Items(f->C<QComboBox>("Cob_Prio_Text")), (QStringList{QString(), u"hoch"_s, u"mittel"_s, u"niedrig"_s}));
    ASSERT_EQ(f->Grid->rowCount(), 2);
    EXPECT_EQ(f->Grid->rowTexts(0).mid(0, 4),
              (QStringList{u"Priorität"_s, u"Benötigte Arbeitszeit beachten"_s, u"Menge"_s, u"Zeiteinheit"_s}));

    const struct {
        const char* prio;
        const char* aufwand;
        const char* menge;
        const char* einheit;
    } regeln[] = {{"hoch", "Ja", "2", "Stunden"}, {"mittel", "Nein", "3", "Tage"}, {"niedrig", "Ja", "30", "Minuten"}};
    for (int i = 0; i < 3; ++i) {
        const int z = i + 1;
        Waehlen(f, z, 0, QLatin1String(regeln[i].prio));
        Waehlen(f, z, 1, QLatin1String(regeln[i].aufwand));
        Tippen(f, z, QLatin1String(regeln[i].menge));
        Waehlen(f, z, 3, QLatin1String(regeln[i].einheit));
    }
    // One empty row stays at the end.
    EXPECT_EQ(f->Grid->rowCount(), 5);
    EXPECT_EQ(f->Grid->rowTexts(3).mid(0, 4), (QStringList{u"niedrig"_s, u"Ja"_s, u"30"_s, u"Minuten"_s}));
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    ASSERT_TRUE(f->Speichern());
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Vorhanden(u"PrioFarben"_s + QString::number(n))) << n;
    EXPECT_EQ(Regel(2).mid(0, 6),
              (QStringList{u"mittel"_s, u"Nein"_s, u"3"_s, u"Tage"_s, QString::number(PrioStandardSchrift),
                           QString::number(PrioStandardHintergrund)}));
    Schliessen();

    // The middle rule loses its priority: it is no rule any more.
    f = Oeffnen();
    ASSERT_EQ(f->Grid->rowCount(), 5);
    Waehlen(f, 2, 0, QString());
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    ASSERT_TRUE(f->Speichern());
    EXPECT_FALSE(Vorhanden(u"PrioFarben2"_s));
    ASSERT_EQ(Zustandsfarben().PrioFarbenListe.size(), 2);
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe[0].Text, u"hoch"_s);
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe[1].Text, u"niedrig"_s);
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe[1].Zeiteinheit, u'M');
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe[1].Zeitmenge, 30);
    Schliessen();

    // Read back: two rules in two rows; saved again, they are rules 1 and 2, and no third one
    // comes back from the earlier save.
    f = Oeffnen();
    EXPECT_EQ(f->Grid->rowCount(), 4);
    EXPECT_EQ(f->Grid->cell(1, 0), u"hoch"_s);
    EXPECT_EQ(f->Grid->cell(2, 0), u"niedrig"_s);
    EXPECT_TRUE(f->Grid->cell(3, 0).isEmpty());
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Regel(2).value(0), u"niedrig"_s);
    EXPECT_FALSE(Vorhanden(u"PrioFarben3"_s));
    PrioFarbenLesen();
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe.size(), 2);
}

TEST_F(EinstellungsPrio, RulesAreReadInTheOrderOfTheirNumbers)
{
    for (int n = 1; n <= 11; ++n)
        Speichern(u"PrioFarben"_s + QString::number(n), u"P"_s + QString::number(n) + u"\r\nnein\r\n1\r\nTage\r\n0\r\n0\r\n"_s);
    Speichern(u"PrioFarbenX"_s, QString());
    ASSERT_TRUE(SQL_update_ConfigAll(u"Andere"_s, u"PrioFarben1"_s, u"fremd"_s, Tdatentyp::s, false));
    PrioFarbenLesen();
    ASSERT_EQ(Zustandsfarben().PrioFarbenListe.size(), 11);
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(Zustandsfarben().PrioFarbenListe[n - 1].Text, u"P"_s + QString::number(n));
}

TEST_F(EinstellungsPrio, TypedAmountsAndEmptyCellsAreCompletedAtTheSave)
{
    Prioritaeten(u"hoch"_s);
    auto* f = Oeffnen();
    Waehlen(f, 1, 0, u"hoch"_s);
    for (const char* t : {"0", "-3", "abc"}) {
        Tippen(f, 1, QLatin1String(t));
        EXPECT_TRUE(f->Grid->cell(1, 2).isEmpty()) << t;
    }
    Tippen(f, 1, u"7"_s);
    EXPECT_EQ(f->Grid->cell(1, 2), u"7"_s);
    Tippen(f, 1, u"x"_s);
    // A click on the title row leads to the empty row at the end.
    const QRect Titel = f->Grid->visualRect(f->Grid->model()->index(0, 1));
    QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, Titel.center());
    EXPECT_EQ(f->Grid->currentRow(), f->Grid->rowCount() - 1);
    EXPECT_EQ(f->Grid->currentColumn(), 1);
    EXPECT_TRUE(f->C<QComboBox>("Cob_Prio_MitOderOhneVorfallAufwand")->isVisible());
    // A row with a priority and nothing else.
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Regel(1),
              (QStringList{u"hoch"_s, u"nein"_s, u"0"_s, u"Tage"_s, QString::number(PrioStandardSchrift),
                           QString::number(PrioStandardHintergrund), QString()}));
    // The grid shows the completed rule, the amount 0 included.
    EXPECT_EQ(f->Grid->rowTexts(1).mid(0, 4), (QStringList{u"hoch"_s, u"nein"_s, u"0"_s, u"Tage"_s}));
}

TEST_F(EinstellungsPrio, BackgroundWithoutFontColourIsDrawnAndStored)
{
    Prioritaeten(u"hoch\r\nmittel"_s);
    auto* f = Oeffnen();
    Waehlen(f, 1, 0, u"hoch"_s);
    Zelle(f, 1, 2);
    FarbeWaehlenLassen(QColor(0, 255, 255));
    QTest::mouseClick(f->C<QPushButton>("B_Prio_Hintergrund"), Qt::LeftButton);
    EXPECT_EQ(FarbdialogeGesehen, 1);
    EXPECT_EQ(f->Grid->cell(1, 5), QString::number(QColorAlsFarbe(QColor(0, 255, 255))));
    EXPECT_EQ(f->Grid->cell(1, 4), u"536870911"_s);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    const QImage Bild = f->Grid->viewport()->grab().toImage();
    const QRect r = f->Grid->visualRect(f->Grid->model()->index(1, 1));
    EXPECT_EQ(QColor(Bild.pixel(r.center().x(), r.bottom() - 2)), QColor(0, 255, 255));

    // A font colour alone gives the row the window colour as background.
    Waehlen(f, 2, 0, u"mittel"_s);
    Zelle(f, 2, 2);
    FarbeWaehlenLassen(QColor(255, 0, 0));
    QTest::mouseClick(f->C<QPushButton>("B_Prio_Schrift"), Qt::LeftButton);
    EXPECT_EQ(f->Grid->cell(2, 4), u"255"_s);
    EXPECT_EQ(f->Grid->cell(2, 5), QString::number(clWindow));
    // Cancelled: nothing changes.
    FarbeWaehlenLassen(std::nullopt);
    QTest::mouseClick(f->C<QPushButton>("B_Prio_Schrift"), Qt::LeftButton);
    EXPECT_EQ(f->Grid->cell(2, 4), u"255"_s);

    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Regel(1).value(4), u"536870911"_s);
    EXPECT_EQ(Regel(1).value(5), u"16776960"_s);
    ASSERT_EQ(Zustandsfarben().PrioFarbenListe.size(), 2);
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe[0].Schrift, clNone);
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe[0].Hintergrund, 16776960);
}

TEST_F(EinstellungsPrio, ChoosingAPriorityShowsOnlyItsRules)
{
    Prioritaeten(u"hoch\r\nsehr hoch\r\nniedrig"_s);
    Speichern(u"PrioFarben1"_s, u"hoch\r\nja\r\n1\r\nTage\r\n255\r\n65535\r\n"_s);
    Speichern(u"PrioFarben2"_s, u"niedrig\r\nnein\r\n5\r\nTage\r\n0\r\n0\r\n"_s);
    Speichern(u"PrioFarben3"_s, u"Sehr Hoch\r\nnein\r\n3\r\nStunden\r\n0\r\n0\r\n"_s);
    PrioFarbenLesen();
    auto* f = Oeffnen();
    ASSERT_EQ(f->Grid->rowCount(), 5);
    EXPECT_EQ(f->Grid->rowTexts(1).mid(0, 4), (QStringList{u"hoch"_s, u"Ja"_s, u"1"_s, u"Tage"_s}));
    auto* LB = f->C<QListWidget>("LB_Prioritaeten");
    SeiteZeigen(LB);
    QTest::mouseClick(LB->viewport(), Qt::LeftButton, {}, LB->visualItemRect(LB->item(0)).center());
    EXPECT_FALSE(f->Grid->isRowHidden(1));
    EXPECT_TRUE(f->Grid->isRowHidden(2));
    EXPECT_FALSE(f->Grid->isRowHidden(3));
    EXPECT_FALSE(f->Grid->isRowHidden(4));
    // Hidden rules are saved like the others.
    ASSERT_TRUE(f->Speichern());
    EXPECT_TRUE(Vorhanden(u"PrioFarben2"_s));
    EXPECT_EQ(Zustandsfarben().PrioFarbenListe.size(), 3);

    // The button of the orders' page leads to the rules.
    SeiteZeigen(f->C<QPushButton>("B_WSA_Prio"));
    QTest::mouseClick(f->C<QPushButton>("B_WSA_Prio"), Qt::LeftButton);
    EXPECT_EQ(f->PC->currentWidget()->objectName(), u"TS_Verwaltung"_s);
    EXPECT_EQ(f->C<QTabWidget>("PC_Verwaltung")->currentWidget()->objectName(), u"TSTagesgeschaeft"_s);
}

TEST_F(EinstellungsPrio, MarkListsOfferTheFieldCaptions)
{
    auto* f = Oeffnen();
    const QStringList l = f->C<ui::CheckListBox>("CLB_TG_ZuMarkierendeFelder")->items();
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l.first(), AnzeigeNameZuFeld(u"TG_Bereich"_s));
    EXPECT_EQ(l.last(), AnzeigeNameZuFeld(u"TG_Kunde_Name"_s));
}
