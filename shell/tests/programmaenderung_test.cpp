// A bound control that the window's own code sets (a value chosen in a lookup dialog, a field a
// rule rewrites as another is typed, a value a button writes) changes the record like a typed
// value: the change starts and the value is saved, with no call of the window's. The engine's own
// display of a row, and the window's special display after a click, change nothing.
#include "shell/tests/kurbelfenster_fixture.h"

#include "platform/ui/ButtonedEdit.h"
#include "shell/dialoge/Lookup.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A window with code of its own around its bound controls, none of which tells the engine.
class TF_Programmaenderung : public TDatenfensterForm {
public:
    TF_Programmaenderung()
    {
        ui.setupUi(this);
        // The group is a buttoned edit whose right button looks up the groups in use.
        QLineEdit* alt = ui.E_Gruppe;
        Gruppe = new ui::ButtonedEdit(alt->parentWidget());
        Gruppe->setObjectName(u"E_Gruppe"_s);
        Gruppe->setGeometry(alt->geometry());
        delete alt;
        ui.E_Gruppe = Gruppe;
        Gruppe->setRightButtonVisible(true);
        connect(Gruppe, &ui::ButtonedEdit::rightButtonClicked, this,
                [this] { EditLookup(Gruppe, u"KTKKU_Gruppe"_s, true); });
        // The rule: the number at the end of the series is the number of sprockets.
        connect(ui.E_Baureihe, &QLineEdit::textEdited, this, [this](const QString& Text) {
            const QRegularExpressionMatch m = QRegularExpression(u"(\\d+)\\s*$"_s).match(Text);
            if (m.hasMatch())
                ui.E_Ritzel->setText(m.captured(1));
        });
        // A button that writes the workshop's group.
        Vorgabe = new QPushButton(u"Werkstatt"_s, ui.TS_Kurbel);
        Vorgabe->setObjectName(u"B_Vorgabe"_s);
        Vorgabe->setGeometry(400, 200, 100, 24);
        connect(Vorgabe, &QPushButton::clicked, this, [this] { Gruppe->setText(u"Werkstatt"_s); });
        TFensterBeschreibung b = KurbelBeschreibung();
        b.Name = u"F_Programmaenderung"_s;
        Beschreiben(b);
    }
    Ui::TF_Beschrieben ui;
    ui::ButtonedEdit* Gruppe = nullptr;
    QPushButton* Vorgabe = nullptr;

protected:
    // The window shows the group without the blanks the stored value may carry.
    void NachGridKlick(const TDatenfensterTabelle& T) override
    {
        if (T.Kopf)
            Gruppe->setText(Gruppe->text().trimmed());
    }
};

class Programmaenderung : public KurbelfensterTest {
protected:
    void SetUp() override
    {
        KurbelfensterTest::SetUp();
        // The first crank set's group is stored with trailing blanks.
        db().exec(uR"(UPDATE KETTENKOMPKURBEL SET "KTKKU_Gruppe" = 'Straße  ' WHERE "KTKKU_ID" = 1)"_s);
        f = new TF_Programmaenderung;
        f->Zeigen(false);
        Gezeigt(f);
    }

    TDatenfensterTabelle& Kopf() { return *f->Kern().Tabelle(u"KETTENKOMPKURBEL"_s); }
    // The row of the list whose series is the text, clicked as the user clicks it.
    void ZeileKlicken(const QString& Baureihe)
    {
        KurbelfensterTest::ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, Baureihe);
        ASSERT_EQ(f->ui.E_Baureihe->text(), Baureihe);
    }
    // The steps to take in the next modal dialog, run once it is up.
    void Bedienen(std::function<void(QDialog*)> Schritte)
    {
        QTimer::singleShot(0, qApp, [this, Schritte] { Warten(Schritte, 0); });
    }
    void Warten(std::function<void(QDialog*)> Schritte, int Versuch)
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (Versuch < 200)
                QTimer::singleShot(10, qApp, [this, Schritte, Versuch] { Warten(Schritte, Versuch + 1); });
            else
                ADD_FAILURE() << "Der Dialog ist nicht erschienen.";
            return;
        }
        ++DialogeGesehen;
        Schritte(d);
    }
    bool RuhtDieListe() const
    {
        return f->ui.B_Bearbeiten->text() == u"Ändern"_s && f->ui.B_Anlegen->text() == u"Neu"_s;
    }

    TF_Programmaenderung* f = nullptr;
    int DialogeGesehen = 0;
};

TEST_F(Programmaenderung, EinWertAusDemNachschlagedialogWirdGespeichert)
{
    ZeileKlicken(u"Rennrad 11"_s);
    ASSERT_TRUE(RuhtDieListe());
    ASSERT_TRUE(f->ui.DBG_KettenKompKurbel->hasFocus());
    // The lookup runs from the edit's right button; the edit never has the focus.
    QToolButton* Knopf = nullptr;
    for (QToolButton* b : f->Gruppe->findChildren<QToolButton*>())
        if (b->defaultAction() == f->Gruppe->rightButton())
            Knopf = b;
    ASSERT_NE(Knopf, nullptr);
    Bedienen([](QDialog* d) {
        auto* dialog = qobject_cast<TFsuchergebnis*>(d);
        ASSERT_NE(dialog, nullptr);
        data::Dataset* q = dialog->FDQsuchergebnis;
        q->fetchAll();
        int Zeile = -1;
        for (int i = 0; i < q->recordCount(); ++i)
            if (q->value(i, q->fieldByName(u"KTKKU_Gruppe"_s)->index()).toString() == u"Gelände"_s)
                Zeile = i;
        ASSERT_GE(Zeile, 0);
        auto* g = d->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
        ASSERT_NE(g, nullptr);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
        QTest::keyClick(g, Qt::Key_Return);
    });
    QTest::mouseClick(Knopf, Qt::LeftButton);
    ASSERT_EQ(DialogeGesehen, 1);
    EXPECT_EQ(f->Gruppe->text(), u"Gelände"_s);
    EXPECT_FALSE(f->Gruppe->hasFocus());
    // The chosen value started the change, as a typed one does.
    ASSERT_EQ(Kopf().AQ, AQ_Aendern);
    ASSERT_EQ(f->ui.B_Bearbeiten->text(), u"Speichern"_s);
    Klicken(f->ui.B_Bearbeiten);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Kurbeln(), (QStringList{u"1|Rennrad 11|Gelände|11"_s, u"2|Gravel 12|Gelände|12"_s}));
}

TEST_F(Programmaenderung, EinVonEinerRegelUmgeschriebenesFeldWirdGespeichert)
{
    // In a changed record and in a new one the rule's value is saved with the typed one.
    ZeileKlicken(u"Gravel 12"_s);
    Tippen(f->ui.E_Baureihe, u"Gravel 13"_s);
    ASSERT_EQ(Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(f->ui.E_Ritzel->text(), u"13"_s);
    EXPECT_FALSE(f->ui.E_Ritzel->hasFocus());
    Klicken(f->ui.B_Bearbeiten);
    EXPECT_EQ(Kurbeln()[1], u"2|Gravel 13|Gelände|13"_s);

    Klicken(f->ui.B_Anlegen);
    ASSERT_EQ(Kopf().AQ, AQ_Neu);
    Tippen(f->ui.E_Baureihe, u"Trekking 9"_s);
    Klicken(f->ui.B_Anlegen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    const QStringList k = Kurbeln();
    ASSERT_EQ(k.size(), 3);
    EXPECT_TRUE(k[2].endsWith(u"|Trekking 9|NULL|9"_s)) << k[2].toStdString();
}

TEST_F(Programmaenderung, DieAnzeigeEinerZeileIstKeineAenderung)
{
    // The first row's group is stored with blanks: the engine shows it, the window trims it.
    // Neither is a change, however often the rows are clicked through.
    for (const QString& b : {u"Rennrad 11"_s, u"Gravel 12"_s, u"Rennrad 11"_s, u"Gravel 12"_s}) {
        ZeileKlicken(b);
        EXPECT_TRUE(RuhtDieListe()) << b.toStdString();
        EXPECT_NE(Kopf().AQ, AQ_Aendern) << b.toStdString();
    }
    ZeileKlicken(u"Rennrad 11"_s);
    EXPECT_EQ(f->Gruppe->text(), u"Straße"_s);
    // Search entry empties the controls, its end shows a row again: no change either.
    Klicken(f->ui.B_Finden);
    ASSERT_EQ(Kopf().AQ, AQ_Suchen);
    Klicken(f->ui.B_Verwerfen);
    EXPECT_TRUE(RuhtDieListe());
    // Closing asks nothing, and nothing was written.
    f->close();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Kurbeln(), (QStringList{u"1|Rennrad 11|Straße  |11"_s, u"2|Gravel 12|Gelände|12"_s}));
}

TEST_F(Programmaenderung, EineAenderungDesProgrammsImRuhezustandStartetDieAenderung)
{
    ZeileKlicken(u"Gravel 12"_s);
    ASSERT_TRUE(RuhtDieListe());
    Klicken(f->Vorgabe);
    ASSERT_EQ(Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(f->ui.B_Bearbeiten->text(), u"Speichern"_s);
    Klicken(f->ui.B_Bearbeiten);
    EXPECT_TRUE(RuhtDieListe());
    EXPECT_EQ(Kurbeln()[1], u"2|Gravel 12|Werkstatt|12"_s);
    // A value written and cancelled again is not saved.
    ZeileKlicken(u"Rennrad 11"_s);
    Klicken(f->Vorgabe);
    ASSERT_EQ(Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.B_Verwerfen);
    EXPECT_EQ(f->Gruppe->text(), u"Straße"_s);
    EXPECT_EQ(Kurbeln()[0], u"1|Rennrad 11|Straße  |11"_s);
}

} // namespace
} // namespace korv::test
