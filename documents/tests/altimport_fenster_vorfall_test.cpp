// The daily-business window's import of the previous generation's cases, worked as the user does:
// the menu, the file dialog and the question; the cases then listed, a duplicate left out, and a
// database without a standard VAT rate refusing before anything is read.
#include "documents/tests/altimport_fenster_fixture.h"

#include "documents/TagesgeschaeftFenster.h"

#include <QPlainTextEdit>

namespace korv::test {
namespace {

const QString EintragAltimportFensterVorfall = u"Vorfälle aus früherer Korvantis-Version 4 importieren"_s;
const QString FrageAltimportFensterVorfall =
    u"Ihre existierenden Tagesgeschäfts-Datensätze werden um die importierten Vorfälle ergänzt. Möchten Sie fortfahren?"_s;

class AltimportVorfall : public AltimportFensterTest {
protected:
    TFTagesgeschaeft* Oeffnen() { return Gezeigt(TFTagesgeschaeft::Fensterzeigen(false)); }
};

// A file of three cases, the last two alike: two are imported and listed, with their umlauts,
// the customer's first name from inside the text block and the price with a decimal point.
TEST_F(AltimportVorfall, CasesAreImportedAndListedAndADuplicateIsLeftOut)
{
    db().exec(uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (40, 'Rädergroß'))"_s);
    const QStringList Klingel = VorfallZeilen({{1, u"V-8"_s}, {3, u"Klingel Messing"_s}, {8, u"Änne Öz"_s}, {10, u"16.03.2023"_s}});
    const QString Pfad = Datei(u"KQtagesgeschaeft"_s,
                               {VorfallZeilen({{1, u"V-7"_s},
                                               {2, u"Liegt bereit für Kunden"_s},
                                               {3, u"Sattel Größe M"_s},
                                               {6, u"Rädergroß"_s},
                                               {8, u"Jürgen Weiß"_s},
                                               {9, u"[-v49.90v-][-bBitte anrufen@@@[-rJürgenr-]b-]"_s},
                                               {10, u"15.03.23"_s}}),
                                Klingel, Klingel});
    Setzen(u"Basis_TG_Zustand"_s, u"angelegt\r\nabholbereit\r\nERLEDIGT"_s);
    Setzen(u"Basis_TG_Bereich"_s, u"Bestellung\r\nWerkstatt"_s);
    TFTagesgeschaeft* f = Oeffnen();
    Importieren(f, EintragAltimportFensterVorfall, Pfad);
    EXPECT_EQ(Meldungen(), (QStringList{u"Vorfälle importieren"_s, FrageAltimportFensterVorfall,
                                        u"Es wurden 2 Vorfälle importiert.\n1 waren bereits vorhanden."_s}));
    ASSERT_EQ(dialoge->asked().size(), 3);
    EXPECT_EQ(dialoge->asked()[0].filter, u"Korvantis Tagesgeschäfts-Dateien bis 4.0 (KQtagesgeschaeft)"_s);
    EXPECT_EQ(Bericht(), QString());

    const QStringList IDs = Zeilen(uR"(SELECT "TG_ID" FROM TAGESGESCHAEFT ORDER BY "TG_ArtText_Eigen3")"_s);
    ASSERT_EQ(IDs.size(), 2);
    QList<qint64> Erwartet{IDs[0].toLongLong(), IDs[1].toLongLong()};
    QList<qint64> Gezeigt = f->AngezeigteIDs();
    std::sort(Gezeigt.begin(), Gezeigt.end());
    std::sort(Erwartet.begin(), Erwartet.end());
    EXPECT_EQ(Gezeigt, Erwartet);

    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_Kunde_Name"_s, u"Änne Öz"_s);
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_Kunde_Name"_s, u"Jürgen Weiß"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Jürgen Weiß"_s);
    EXPECT_EQ(f->ui.E_KontaktVorname->text(), u"Jürgen"_s);
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"abholbereit"_s);
    EXPECT_EQ(f->ui.Cob_Bereich->currentText(), u"Bestellung"_s);
    EXPECT_EQ(f->ui.E_Lieferant->text(), u"Rädergroß"_s);
    EXPECT_EQ(f->ui.E_Art_Brutto_1Einheit->text(), u"49,90"_s);
    EXPECT_TRUE(f->ui.M_Info_Offiziell->toPlainText().startsWith(u"Bitte anrufen  \n"_s))
        << f->ui.M_Info_Offiziell->toPlainText().toStdString();
}

// Without a VAT rate marked standard nothing is asked and nothing read.
TEST_F(AltimportVorfall, WithoutAStandardVatRateTheImportIsRefused)
{
    db().exec(uR"(UPDATE UMSATZSTEUER SET "UST_Standard" = FALSE)"_s);
    TFTagesgeschaeft* f = Oeffnen();
    ASSERT_TRUE(MenueWaehlen(f, {u"Datei"_s, EintragAltimportFensterVorfall}));
    EXPECT_EQ(Meldungen(), QStringList{u"Die  Tagesgeschäfts-Vorfälle  können erst importiert werden, wenn Sie einen "
                                       u"Umsatzsteuersatz (Cockpit -> Stammdaten -> Umsatzsteuer) als \"Standard\" "
                                       u"markiert haben."_s});
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM TAGESGESCHAEFT"_s), QStringList{u"0"_s});
}

} // namespace
} // namespace korv::test
