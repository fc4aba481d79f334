// The rental mail pages of the global settings window: the details of the mail body are chosen
// in order and kept filled from the top, the choices are saved in the settings behind them, and
// the attachment folders are chosen by a click into their edit.
#include "shell/tests/einstellungen_fixture.h"
#include "controls/FensterRegister.h"

#include "shell/einstellungen/KundenmailTeil.h"
#include "shell/fenster/ShellFenster.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace korv::test {
namespace {

class EinstellungenKundenmail : public EinstellungenBasis {
protected:
    void SetUp() override
    {
        EinstellungenBasis::SetUp();
        ShellFensterAnmelden();
    }
    static QComboBox* Detail(const QString& Teil, int Nr, const QString& Seite = u"MailMAuftrBest"_s)
    {
        return Control<QComboBox>(u"Cob_%1_Koerper%2%3"_s.arg(Seite, Teil).arg(Nr));
    }
    // Takes an item with the keyboard in a choice that has the focus, as a user does.
    static void Waehlen(QComboBox* c, const QString& Text)
    {
        c->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(HatFokus(c));
        const int Ziel = c->findText(Text);
        ASSERT_GE(Ziel, 1);
        // As many presses as the item lies below the current one (a choice may reset itself).
        for (int n = Ziel - std::max(c->currentIndex(), -1); n > 0; --n)
            QTest::keyClick(c, Qt::Key_Down);
        QApplication::processEvents();
    }
    static bool ListeOffen(QComboBox* c) { return c->view()->isVisible(); }
    static void ListenSchliessen()
    {
        for (QComboBox* c : FensterRegister::Offen<TFEin_Basis>()->findChildren<QComboBox*>())
            if (ListeOffen(c))
                c->hidePopup();
    }
};

TEST_F(EinstellungenKundenmail, ADetailChosenBelowEmptyOnesLeadsToTheFirstEmptyChoiceAbove)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Detail(u"Oben"_s, 3)->count(), 13);
    EXPECT_EQ(Detail(u"Oben"_s, 3)->itemText(0), QString());

    Waehlen(Detail(u"Oben"_s, 3), u"Start Datum"_s);
    EXPECT_EQ(Detail(u"Oben"_s, 3)->currentText(), u"Start Datum"_s) << "the choice stays";
    EXPECT_TRUE(QTest::qWaitFor([] { return ListeOffen(Detail(u"Oben"_s, 1)); }, 1000));
    ListenSchliessen();
    EXPECT_TRUE(HatFokus(Detail(u"Oben"_s, 1)));

    // Choice 1 has no choice above it: the focus stays.
    Waehlen(Detail(u"Oben"_s, 1), u"Anrede/Name"_s);
    QApplication::processEvents();
    EXPECT_TRUE(HatFokus(Detail(u"Oben"_s, 1)));
    EXPECT_FALSE(ListeOffen(Detail(u"Oben"_s, 2)));

    // Opening a filled choice below an empty one moves the focus up without opening a list.
    Detail(u"Oben"_s, 3)->showPopup();
    EXPECT_FALSE(ListeOffen(Detail(u"Oben"_s, 3)));
    EXPECT_TRUE(HatFokus(Detail(u"Oben"_s, 2)));
    EXPECT_FALSE(ListeOffen(Detail(u"Oben"_s, 2)));

    // An empty choice below empty ones opens as any list does; another part is not affected.
    Detail(u"Mitte"_s, 5)->showPopup();
    EXPECT_TRUE(ListeOffen(Detail(u"Mitte"_s, 5)));
    ListenSchliessen();
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();

    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_MailMAuftrBest_KoerperDetailOben1"_s).toString(), u"Anrede/Name"_s);
    EXPECT_EQ(Gespeichert(u"Basis_MailMAuftrBest_KoerperDetailOben3"_s).toString(), u"Start Datum"_s);
    EXPECT_FALSE(Gespeichert(u"Basis_MailMAuftrBest_KoerperDetailOben2"_s).isValid());

    GlobaleConfigsLesen();
    Oeffnen();
    EXPECT_EQ(Detail(u"Oben"_s, 1)->currentText(), u"Anrede/Name"_s);
    EXPECT_EQ(Detail(u"Oben"_s, 2)->currentIndex(), -1);
    EXPECT_EQ(Detail(u"Oben"_s, 3)->currentText(), u"Start Datum"_s);
}

TEST_F(EinstellungenKundenmail, TheNextEmptyChoiceAboveIsFoundWithinItsPartOnly)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The part's lookup works on the window's choices by their names.
    struct {
        QStringList gefuellt; // "Teil Nr"
        const char16_t* sender;
        const char16_t* erwartet;
    } faelle[] = {
        {{}, u"Oben 1", u"Oben 1"},
        {{}, u"Oben 6", u"Oben 1"},
        {{u"Oben 1"_s}, u"Oben 4", u"Oben 2"},
        {{u"Oben 1"_s, u"Oben 2"_s, u"Oben 3"_s}, u"Oben 4", u"Oben 4"},
        {{u"Oben 1"_s}, u"Mitte 3", u"Mitte 1"},
        {{u"Unten 2"_s}, u"Unten 3", u"Unten 3"},
    };
    for (auto& fall : faelle) {
        for (const QString& t : {u"Oben"_s, u"Mitte"_s, u"Unten"_s})
            for (int i = 1; i <= 8; ++i)
                if (QComboBox* c = Detail(t, i))
                    c->setCurrentIndex(-1);
        for (const QString& g : fall.gefuellt)
            Detail(g.section(u' ', 0, 0), g.section(u' ', 1).toInt())->setCurrentIndex(2);
        const QString s = QString::fromUtf16(fall.sender), e = QString::fromUtf16(fall.erwartet);
        EXPECT_EQ(TKundenmailTeil::NaechstHoeherer_LeererMailCob(Detail(s.section(u' ', 0, 0), s.section(u' ', 1).toInt())),
                  Detail(e.section(u' ', 0, 0), e.section(u' ', 1).toInt()))
            << s.toStdString();
    }
}

TEST_F(EinstellungenKundenmail, AFolderIsChosenByAClickIntoItsEditAndChecked)
{
    QTemporaryDir Anhaenge;
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto* e = Control<QLineEdit>(u"E_MailMAngebot_OrdnerBereich"_s);
    e->setText(u"/tmp"_s);
    dialoge->answerText(Anhaenge.path());
    Anklicken(e);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Folder);
    EXPECT_EQ(dialoge->asked()[0].text, u"Bitte Ordner wählen"_s);
    EXPECT_EQ(dialoge->asked()[0].value, u"/tmp"_s);
    EXPECT_EQ(e->text(), QDir::cleanPath(Anhaenge.path()));
    // A folder that takes no files is not taken.
    dialoge->clear();
    dialoge->answerText(u"/proc"_s);
    Anklicken(e);
    EXPECT_EQ(e->text(), QDir::cleanPath(Anhaenge.path()));
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_MailMAngebot_OrdnerBereich"_s).toString(), QDir::cleanPath(Anhaenge.path()));
}

} // namespace
} // namespace korv::test
