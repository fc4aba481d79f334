// A shop owner's first day, worked with keyboard and mouse only: the program started on a new
// database, a VAT rate entered in its window, then an article priced through the VAT lookup by
// keyboard. Every value is typed, picked or clicked; what the windows stored is read back.
#include "masterdata/tests/erster_tag_fixture.h"

#include "masterdata/Artikel.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/fenster/Umsatzsteuer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST_F(ErsterTagTest, UmsatzsteuerEintragenUndArtikelUeberDieSteuerauswahlBepreisen)
{
    NeuStarten();

    // The VAT rate: "Neu", the name, Tab, the first day, Tab, the rate, the standard mark, save.
    auto* ust = AusDemCockpit<TFUST>(u"Umsatzsteuer"_s, u"FUST"_s);
    ASSERT_TRUE(ust);
    // An empty table opens for a search; its cancel button leaves the search.
    EXPECT_EQ(ust->Kopf().AQ, AQ_Suchen);
    Klicken(ust->ui.Babbrechen);
    Klicken(ust->ui.Bneu);
    ASSERT_EQ(ust->Kopf().AQ, AQ_Neu);
    Tippen(u"D voll"_s);
    Taste(Qt::Key_Tab);
    Tippen(u"1.1.24"_s);
    Taste(Qt::Key_Tab);
    ASSERT_TRUE(ust->ui.Eprozentsatz->hasFocus());
    Tippen(u"19"_s);
    Klicken(ust->ui.CB_IstStandard, QPoint(8, ust->ui.CB_IstStandard->height() / 2));
    Klicken(ust->ui.Bneu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard" FROM UMSATZSTEUER)"_s),
              QStringList{u"D voll|45292|1900|true"_s});

    // The article: its name saved first, then a sale price whose VAT is chosen in the lookup.
    // The article group made beforehand, as the groups window makes it.
    FDatConn->FDConn->execute(uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (1, 'Zubehör'))"_s);
    auto* art = AusDemCockpit<TF_Artikel>(u"Artikel"_s, u"F_Artikel"_s);
    ASSERT_TRUE(art);
    EXPECT_EQ(art->Kopf().AQ, AQ_Suchen);
    Klicken(art->ui.Babbrechen);
    Klicken(art->ui.Bneu);
    ASSERT_EQ(art->Kopf().AQ, AQ_Neu);
    Klicken(art->ui.E_Bezeichnung1);
    Tippen(u"Trinkflasche Bergziege"_s);
    // The group comes from the groups' lookup, taken with Enter.
    Klicken(art->ui.E_Artikelgruppe);
    Dialoge g;
    g.Bei([](QWidget*) { Taste(Qt::Key_Return); });
    Taste(Qt::Key_F12);
    EXPECT_EQ(g.Offen(), 0);
    EXPECT_EQ(art->ui.E_Artikelgruppe->text(), u"Zubehör"_s);
    Klicken(art->ui.Bneu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    ASSERT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM ARTIKEL)"_s), QStringList{u"1"_s});

    ReiterKlicken(art->ui.PC, art->ui.TS_ArtikelVK);
    Klicken(art->ui.B_VK_Neu);
    // The first day of the price: the field offers today when clicked; another day typed over it.
    Klicken(art->ui.DTP_ArtikelVK_GueltigAb, QPoint(12, art->ui.DTP_ArtikelVK_GueltigAb->height() / 2));
    EXPECT_EQ(art->ui.DTP_ArtikelVK_GueltigAb->value(), double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(u"1.1.25"_s);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(art->ui.DTP_ArtikelVK_GueltigAb->value(), double(QDate(1899, 12, 30).daysTo(QDate(2025, 1, 1))));
    // The VAT field: F12 opens the lookup; the list shows the rate as its first, current row.
    Klicken(art->ui.E_ArtikelVK_USTbezeichnung);
    Dialoge d;
    QStringList Gezeigt;
    d.Bei([&](QWidget* Dialog) {
        auto* grid = Dialog->findChild<QTableView*>(u"DBGsuchergebnis"_s);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->isVisible());
        ASSERT_TRUE(grid->model());
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            Gezeigt << grid->model()->index(r, 0).data().toString();
        // Rows are shown: the grid is taller than its header and one row.
        EXPECT_GE(grid->viewport()->height(), grid->rowHeight(0));
        EXPECT_EQ(grid->currentIndex().row(), 0);
        EXPECT_TRUE(grid->hasFocus());
        Taste(Qt::Key_Down); // only one row: stays on it
        Taste(Qt::Key_Return);
    });
    Taste(Qt::Key_F12);
    EXPECT_EQ(d.Offen(), 0);
    EXPECT_EQ(Gezeigt, QStringList{u"D voll"_s});
    EXPECT_EQ(art->ui.E_ArtikelVK_USTbezeichnung->text(), u"D voll"_s);

    // The gross price typed: the net price follows, rounded to the cent.
    Klicken(art->ui.E_ArtikelVK_VK);
    Tippen(u"34,90"_s);
    EXPECT_EQ(art->ui.E_ArtikelVK_VK_Netto->text(), u"29,33"_s);
    Klicken(art->ui.B_VK_Neu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "ARTVK_Preis", "ARTVK_UStBezeichnung", "ARTVK_AbDatum" FROM ARTIKELVK)"_s),
              QStringList{u"34.9|D voll|45658"_s});
    // The first page shows the same net price for it.
    ReiterKlicken(art->ui.PC, art->ui.TS_Basis);
    EXPECT_EQ(art->ui.E_VK1_aktuell_Brutto->text(), u"34,90"_s);
    EXPECT_EQ(art->ui.E_VK1_aktuell_Netto->text(), u"29,33"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
