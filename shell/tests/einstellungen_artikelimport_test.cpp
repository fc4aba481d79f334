// The article import columns of the global settings window: the names of a sample file's first
// line, split at the stored separator, offered in every column choice and kept with the save; the
// checks between the choices; the comma text the names are kept in.
#include "shell/tests/einstellungen_fixture.h"
#include "controls/ControlAdapter.h"
#include "controls/FensterRegister.h"

#include "shell/einstellungen/ArtikelimportTeil.h"
#include "shell/fenster/ShellFenster.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace korv::test {
namespace {

class EinstellungenArtikelimport : public EinstellungenBasis {
protected:
    void SetUp() override
    {
        EinstellungenBasis::SetUp();
        ShellFensterAnmelden();
        ASSERT_TRUE(Ordner.isValid());
    }
    QString Datei(const QString& Name, const QByteArray& Inhalt)
    {
        QFile f(Ordner.filePath(Name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Inhalt);
        return f.fileName();
    }
    static QStringList Eintraege(const QString& Name)
    {
        auto* c = Control<QComboBox>(Name);
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    void DateiEintragen(const QString& Pfad)
    {
        Tippen(u"E_Artikelimport_Datei"_s, Pfad);
        Control(u"E_Artikelimport_Datei"_s)->clearFocus();
        FensterRegister::Offen<TFEin_Basis>()->PC_Ein_Basis->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Opens the choice's list and clicks the item, as a user does (Enter would save the window).
    static void Waehlen(QComboBox* c, const QString& Text)
    {
        Anklicken(c);
        const int i = c->findText(Text);
        ASSERT_GE(i, 0) << Text.toStdString();
        c->showPopup();
        QAbstractItemView* Liste = c->view();
        ASSERT_TRUE(QTest::qWaitFor([Liste] { return Liste->isVisible(); }, 1000));
        const QRect r = Liste->visualRect(Liste->model()->index(i, 0));
        QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }

    QTemporaryDir Ordner;
};

TEST_F(EinstellungenArtikelimport, TheNamesOfTheFilesFirstLineAreOfferedInEveryChoiceWithTheStoredSeparator)
{
    const struct {
        int trenner;
        QByteArray zeile;
        QStringList namen;
    } faelle[] = {
        {1, "Nr;Name 1;Preis, brutto;0\r\n1;x;2;3\r\n", {u""_s, u"Nr"_s, u"Name 1"_s, u"Preis, brutto"_s, u""_s}},
        {2, "Art|EK|VK\n", {u""_s, u"Art"_s, u"EK"_s, u"VK"_s}},
        {0, "Art\tEK\tMwSt \"voll\"\n", {u""_s, u"Art"_s, u"EK"_s, u"MwSt \"voll\""_s}},
        // A supplier file in the old Windows code page.
        {1, "Gr\xf6\xdf" "e;Ma\xdf\n", {u""_s, u"Größe"_s, u"Maß"_s}},
        // The radio group's unsaved choice does not count: the saved separator splits.
        {1, "A|B;C\n", {u""_s, u"A|B"_s, u"C"_s}},
    };
    int n = 0;
    for (const auto& fall : faelle) {
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_FeldTrennzeichen"_s, fall.trenner,
                                         Tdatentyp::i, false));
        GlobaleConfigsLesen();
        TFEin_Basis* f = Oeffnen();
        ASSERT_NE(f, nullptr);
        const QList<QRadioButton*> rg = Control(u"RG_ArtikelImport_FeldTrennzeichen"_s)->findChildren<QRadioButton*>();
        ASSERT_EQ(rg.size(), 3);
        EXPECT_TRUE(rg[fall.trenner]->isChecked());
        rg[(fall.trenner + 1) % 3]->click();
        const QString Pfad = Datei(u"liste%1.txt"_s.arg(++n), fall.zeile);
        DateiEintragen(Pfad);
        EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
        for (const QString& c : TArtikelimportTeil::Spaltenauswahlen())
            EXPECT_EQ(Eintraege(c), fall.namen) << c.toStdString() << " " << fall.zeile.toStdString();
        // Saved with the window, and offered again when it opens the next time.
        QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
        ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
        EXPECT_EQ(Gespeichert(u"Basis_ArtikelImport_Datei"_s).toString(), Pfad);
        EXPECT_EQ(Gespeichert(u"Basis_ArtikelImport_FeldTrennzeichen"_s, "CA_Wert_I").toInt(), (fall.trenner + 1) % 3);
        EXPECT_EQ(KommaTextAlsListe(Gespeichert(u"Basis_ArtikelImport_AlleFeldnamen"_s).toString()),
                  fall.namen.mid(1));
        db().exec(uR"(DELETE FROM "CONFIGALL" WHERE "CA_Key"='Basis_ArtikelImport_FeldTrennzeichen')"_s);
        GlobaleConfigsLesen();
        Oeffnen();
        EXPECT_EQ(Eintraege(u"CoB_ArtikelimportFeld_Barcode"_s), fall.namen);
        FensterRegister::Offen<TFEin_Basis>()->close();
        ASSERT_TRUE(Geschlossen());
    }
}

TEST_F(EinstellungenArtikelimport, AMissingOrUnreadableFileEmptiesTheChoicesButKeepsTheStoredOnes)
{
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_AlleFeldnamen"_s, u"Nr,EK"_s, Tdatentyp::s, false));
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImportFeld_EKkalk"_s, u"EK"_s, Tdatentyp::s, false));
    GlobaleConfigsLesen();
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Eintraege(u"CoB_ArtikelimportFeld_EKkalk"_s), (QStringList{u""_s, u"Nr"_s, u"EK"_s}));
    EXPECT_EQ(Control<QComboBox>(u"CoB_ArtikelimportFeld_EKkalk"_s)->currentText(), u"EK"_s);

    DateiEintragen(Ordner.filePath(u"fehlt.txt"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Datei existiert nicht"_s});
    for (const QString& c : TArtikelimportTeil::Spaltenauswahlen())
        EXPECT_TRUE(Eintraege(c).isEmpty()) << c.toStdString();
    EXPECT_EQ(Control<QComboBox>(u"CoB_ArtikelimportFeld_EKkalk"_s)->currentText(), u"EK"_s);

    // A folder is no file; a file without read rights cannot be read by anyone but root, so a
    // directory named like a file stands for the unreadable one.
    dialoge->clear();
    dialoge->answerText(QString());
    Anklicken(Control(u"B_DBabfrage_Textdatei"_s));
    EXPECT_EQ(Meldungen(), (QStringList{u"Datei wählen"_s, u"Es wurde keine Datei gewählt."_s}));
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_ArtikelImport_AlleFeldnamen"_s).toString(), QString());
    EXPECT_EQ(Gespeichert(u"Basis_ArtikelImportFeld_EKkalk"_s).toString(), u"EK"_s);
}

// A column choice is typed or taken from its list: either way it counts once the user leaves
// the box, not as its list drops down and closes, nor as an item is taken from it.
TEST_F(EinstellungenArtikelimport, AColumnChoiceCountsWhenItsBoxIsLeftNotWhileItsListIsOpen)
{
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_AlleFeldnamen"_s, u"Nr,EK,Text"_s, Tdatentyp::s, false));
    GlobaleConfigsLesen();
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto* c = Control<QComboBox>(u"CoB_ArtikelimportFeld_Bez1"_s);
    ASSERT_NE(c, nullptr);
    Anklicken(c);
    ASSERT_TRUE(QTest::qWaitFor([c] { return FokusIn(c); }));
    c->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([c] { return FokusIn(c); }));
    // The last item taken with the keys in the dropped-down list.
    c->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([c] { return FokusIn(c); }));
    EXPECT_EQ(c->currentText(), u"Text"_s);
    EXPECT_TRUE(f->EinRecArr.isEmpty());

    Taste(Qt::Key_Tab);
    ASSERT_EQ(f->EinRecArr.size(), 1);
    EXPECT_EQ(f->EinRecArr.first().Control, u"CoB_ArtikelimportFeld_Bez1"_s);
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_ArtikelImportFeld_Bez1"_s).toString(), u"Text"_s);
}

TEST_F(EinstellungenArtikelimport, ChoicesThatNeedOrExcludeAnotherAreRefused)
{
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_AlleFeldnamen"_s, u"Nr,Lief,LiefNr,Typ"_s,
                                     Tdatentyp::s, false));
    GlobaleConfigsLesen();
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);

    // A price-type value without a price-type column.
    Tippen(u"E_ArtikelimportPreistyp_EKkalk"_s, u"E"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte wählen Sie einen Eintrag für \"Spalte Preistyp\" aus."_s});
    EXPECT_EQ(Control<QLineEdit>(u"E_ArtikelimportPreistyp_EKkalk"_s)->text(), QString());

    // A main supplier without a supplier column.
    ASSERT_TRUE(f->isVisible());
    dialoge->clear();
    auto* Haupt = Control<QComboBox>(u"CoB_ArtikelimportFeld_HauptLieferant"_s);
    Waehlen(Haupt, u"Lief"_s);
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_EQ(Meldungen().first(), u"Bitte wählen Sie einen Eintrag für \"Lieferant: Name oder Lieferant Nr\" aus."_s);
    EXPECT_EQ(Haupt->currentText(), QString());

    // Supplier name and number exclude each other; the one chosen last is cleared.
    dialoge->clear();
    auto* Name = Control<QComboBox>(u"Cob_ArtikelimportFeld_LieferantName"_s);
    auto* Nr = Control<QComboBox>(u"Cob_ArtikelimportFeld_LieferantNr"_s);
    Waehlen(Name, u"Lief"_s);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
    Waehlen(Nr, u"LiefNr"_s);
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_EQ(Meldungen().first(),
              u"Nur in einem der Fensterelemente \"Lieferant Nr  Lieferant Name\" darf ein Wert stehen."_s);
    EXPECT_EQ(Nr->currentText(), QString());
    EXPECT_EQ(Name->currentText(), u"Lief"_s);
}

TEST(ArtikelimportKommaText, NamesSurviveTheWayIntoTheSettingAndBack)
{
    const QList<QStringList> faelle{
        {},
        {u"Nr"_s},
        {u"Nr"_s, u""_s, u"EK"_s},
        {u"Name 1"_s, u"Preis, brutto"_s, u"Zoll \"28\""_s, u"O'Neill"_s},
        {u"a"_s, u""_s},
        {u"\t"_s, u"x;DROP TABLE CONFIGALL"_s},
    };
    for (const QStringList& l : faelle)
        EXPECT_EQ(KommaTextAlsListe(ListeAlsKommaText(l)), l) << ListeAlsKommaText(l).toStdString();
    // Text written by hand: unquoted blanks separate as well.
    EXPECT_EQ(KommaTextAlsListe(u"a b,\"c d\" , e"_s), (QStringList{u"a"_s, u"b"_s, u"c d"_s, u"e"_s}));
    EXPECT_EQ(KommaTextAlsListe(u"\"offen"_s), QStringList{u"offen"_s});
}

} // namespace
} // namespace korv::test
