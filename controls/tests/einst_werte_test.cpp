// The stored form of settings through the control adapters, on real widgets against a real
// database: every kind shows a stored value and gives it back in the very form it was stored
// in (existing settings of users must read the same), and what the user enters with keys and
// mouse arrives in that form.
#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "database/settings/EinstellLib.h"
#include "core/Varianten.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/einst_fixture.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

using namespace korv;
using namespace Qt::StringLiterals;
using korv::test::EinstellungsTest;

namespace {

QWidget* Gruppe(QWidget* Eltern, int Knoepfe)
{
    auto* g = new QGroupBox(Eltern);
    g->setLayout(new QVBoxLayout);
    for (int i = 0; i < Knoepfe; ++i)
        g->layout()->addWidget(new QRadioButton(u"R%1"_s.arg(i), g));
    return g;
}

QString RadioStand(const QWidget* g)
{
    QString s;
    for (const QRadioButton* b : g->findChildren<QRadioButton*>())
        s += b->isChecked() ? u'x' : u'-';
    return s;
}

QComboBox* Auswahl(QWidget* Eltern, bool Editierbar, const QStringList& Eintraege)
{
    auto* c = new QComboBox(Eltern);
    c->setEditable(Editierbar);
    c->addItems(Eintraege);
    return c;
}

ui::CheckListBox* CheckListe(QWidget* Eltern, const QStringList& Eintraege, int Tag)
{
    auto* l = new ui::CheckListBox(Eltern);
    l->setItems(Eintraege);
    l->setProperty("tag", Tag);
    // Two items with tag 0 are a yes/no choice: one of them at most.
    l->setSingleChoice(Tag == 0 && Eintraege.size() == 2);
    return l;
}

QString Angehakt(const QWidget* w)
{
    auto* l = static_cast<const ui::CheckListBox*>(w);
    QString s;
    for (int i = 0; i < l->count(); ++i)
        s += l->isChecked(i) ? u'x' : u'-';
    return s;
}

class EinstellungsWerte : public EinstellungsTest {
protected:
    void SetUp() override
    {
        EinstellungsTest::SetUp();
        fenster_.setWindowTitle(u"Globale Einstellungen"_s);
        fenster_.setLayout(new QVBoxLayout);
    }

    // A control of the window bound to a setting of its own (area "Basis").
    QWidget* Binden(QWidget* c, const QString& Name, Tdatentyp Typ)
    {
        c->setParent(&fenster_);
        c->setObjectName(Name);
        fenster_.layout()->addWidget(c);
        EinRecHinzufuegen(u"Basis"_s, Name, u"Test_"_s + Name, QVariant(), Typ, false, QString());
        return c;
    }

    // The stored value in the column of its type.
    QVariant Gespeichert(const QString& Name, Tdatentyp Typ)
    {
        QVariant w;
        if (!SQL_Lesen_ConfigAll(u"Basis"_s, u"Test_"_s + Name, w, Typ) || IstSQLNull(w))
            return {};
        return w;
    }

    // Collects the controls' values as the window does after an edit, and saves them.
    void Sammeln(const QList<QWidget*>& Controls)
    {
        TEinRecArr Liste;
        for (QWidget* c : Controls)
            Aenderung_In_EinRec_Eintragen(Liste, &fenster_, c, true);
        ASSERT_TRUE(GeaenderteEinstellungenSpeichern(Liste, false));
        EXPECT_TRUE(dialoge_.asked().isEmpty());
    }

    QWidget fenster_;
};

} // namespace

// Kinds × stored values: the window shows the stored value, and saving what it shows writes
// back exactly what was stored.
TEST_F(EinstellungsWerte, StoredValuesRoundTripThroughEveryKind)
{
    using T = Tdatentyp;
    const auto Text = [](const QWidget* w) { return ControlAdapterVon(w).Text(w); };
    const auto Zeilen = [](const QWidget* w) { return ControlAdapterVon(w).Eintraege(w).join(u'|'); };
    // A picker keeps the part its kind does not show: the day of a date, the time of a time.
    const auto Tag = [](const QWidget* w) {
        return QString::number(std::floor(static_cast<const ui::DateTimePicker*>(w)->value()), 'f', 0);
    };
    const auto Zeit = [](const QWidget* w) {
        const double v = static_cast<const ui::DateTimePicker*>(w)->value();
        return QString::number(v - std::floor(v), 'f', 4);
    };
    const auto Haken = [](const QWidget* w) {
        return static_cast<const QCheckBox*>(w)->isChecked() ? u"an"_s : u"aus"_s;
    };
    const struct Fall {
        const char* Name;
        std::function<QWidget*()> Machen;
        T Typ;
        QVariant Wert;
        std::function<QString(const QWidget*)> Anzeige;
        QString Gezeigt;
    } Faelle[] = {
        {"E_Text", [] { return new QLineEdit; }, T::s, u"Radhaus Süd"_s, Text, u"Radhaus Süd"_s},
        {"E_Zahl", [] { return new QLineEdit; }, T::i, 42, Text, u"42"_s},
        {"M_Memo", [] { return new QPlainTextEdit; }, T::s, u"Abholung ab 9 Uhr"_s, Text, u"Abholung ab 9 Uhr"_s},
        {"CB_Wahr", [] { return new QCheckBox; }, T::b, true, Haken, u"an"_s},
        {"CB_Falsch", [] { return new QCheckBox; }, T::b, false, Haken, u"aus"_s},
        // A radio group stores its index, whatever the number of its buttons (two included,
        // where the record binding takes it as yes/no).
        {"RG_Drei", [] { return Gruppe(nullptr, 3); }, T::i, 2, RadioStand, u"--x"_s},
        {"RG_Zwei", [] { return Gruppe(nullptr, 2); }, T::i, 1, RadioStand, u"-x"_s},
        {"RG_Erster", [] { return Gruppe(nullptr, 2); }, T::i, 0, RadioStand, u"x-"_s},
        // The lines of a list box without a line end after the last.
        {"LB_Zeilen", [] { return new QListWidget; }, T::s, u"Dänemark\r\nPolen"_s, Zeilen, u"Dänemark|Polen"_s},
        {"CLB_Mehrere", [] { return CheckListe(nullptr, {u"rot"_s, u"grün"_s, u"blau"_s}, 2); }, T::s,
         u"rot, blau"_s, Angehakt, u"x-x"_s},
        {"Cob_Liste", [] { return Auswahl(nullptr, false, {u"30"_s, u"60"_s}); }, T::s, u"60"_s, Text, u"60"_s},
        {"Cob_Neu", [] { return Auswahl(nullptr, false, {u"30"_s, u"60"_s}); }, T::s, u"90"_s, Text, u"90"_s},
        {"Cob_Frei", [] { return Auswahl(nullptr, true, {u"a"_s}); }, T::s, u"frei Haus"_s, Text, u"frei Haus"_s},
        {"Cob_Zahl", [] { return Auswahl(nullptr, false, {u"0"_s, u"1"_s, u"2"_s}); }, T::i, 1, Text, u"1"_s},
        {"DTP_Tag", [] { return new ui::DateTimePicker(ui::DateTimePicker::Kind::Date); }, T::i, 46003, Tag,
         u"46003"_s},
        // A time keeps the day the picker holds; only the part of the day is stored.
        {"DTP_Zeit", [] { return new ui::DateTimePicker(ui::DateTimePicker::Kind::Time); }, T::r, 0.75, Zeit,
         u"0.7500"_s},
    };
    QList<QWidget*> Controls;
    for (const Fall& f : Faelle) {
        Controls << Binden(f.Machen(), QLatin1String(f.Name), f.Typ);
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Test_"_s + QLatin1String(f.Name), f.Wert, f.Typ, false))
            << f.Name;
    }
    FormControlsAusEinstellungenSetzen(&fenster_);
    EXPECT_TRUE(dialoge_.asked().isEmpty());
    for (int i = 0; i < Controls.size(); ++i)
        EXPECT_EQ(Faelle[i].Anzeige(Controls[i]), Faelle[i].Gezeigt) << Faelle[i].Name;

    // The rows as stored, then emptied, so that only what the controls give comes back.
    QStringList Vorher;
    for (const Fall& f : Faelle) {
        const QVariant w = Gespeichert(QLatin1String(f.Name), f.Typ);
        ASSERT_TRUE(w.isValid()) << f.Name;
        Vorher << VariantText(w);
        ASSERT_TRUE(SQL_Delete_ConfigAll(u"Basis"_s, u"Test_"_s + QLatin1String(f.Name)));
    }
    Sammeln(Controls);
    for (int i = 0; i < Controls.size(); ++i)
        EXPECT_EQ(VariantText(Gespeichert(QLatin1String(Faelle[i].Name), Faelle[i].Typ)), Vorher[i])
            << Faelle[i].Name;
}

// A yes/no check list box (two items, tag 0) stores the truth; a stored "-1", "0" or "false"
// from earlier versions reads as yes or no, anything else leaves the box as it is.
TEST_F(EinstellungsWerte, YesNoListReadsEarlierForms)
{
    auto* l = static_cast<ui::CheckListBox*>(
        Binden(CheckListe(nullptr, {u"ja"_s, u"nein"_s}, 0), u"CLB_JaNein"_s, Tdatentyp::s));
    const struct {
        const char* Gespeichert;
        const char* Vorher;
        const char* Gezeigt;
    } Faelle[] = {
        {"-1", "--", "x-"}, {"true", "--", "x-"}, {"0", "x-", "-x"},
        {"false", "x-", "-x"}, {"vielleicht", "x-", "x-"},
    };
    for (const auto& f : Faelle) {
        l->setChecked(0, f.Vorher[0] == 'x');
        l->setChecked(1, f.Vorher[1] == 'x');
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Test_CLB_JaNein"_s, QLatin1String(f.Gespeichert),
                                         Tdatentyp::s, false));
        ControlAusEinstellungSetzen(l, u"Basis"_s, false);
        EXPECT_EQ(Angehakt(l), QLatin1String(f.Gezeigt)) << f.Gespeichert;
    }
    // Neither checked is no answer: the row goes.
    l->setChecked(0, false);
    l->setChecked(1, false);
    Sammeln({l});
    EXPECT_FALSE(Gespeichert(u"CLB_JaNein"_s, Tdatentyp::s).isValid());
    // "No" is stored, and shown as "no" again.
    l->setYesNo(false);
    Sammeln({l});
    EXPECT_TRUE(Gespeichert(u"CLB_JaNein"_s, Tdatentyp::s).isValid());
    l->setYesNo(true);
    ControlAusEinstellungSetzen(l, u"Basis"_s, false);
    EXPECT_EQ(Angehakt(l), u"-x"_s);
}

// Without a stored row: a radio group and a number combo box fall back on the binding's value,
// a text combo box on the item the global setting names; a check box on the binding's truth.
TEST_F(EinstellungsWerte, MissingRowsFallBack)
{
    QWidget* rg = Binden(Gruppe(nullptr, 3), u"RG_Vorgabe"_s, Tdatentyp::i);
    QWidget* leer = Binden(Gruppe(nullptr, 3), u"RG_Leer"_s, Tdatentyp::i);
    auto* zahl = static_cast<QComboBox*>(Binden(Auswahl(nullptr, false, {u"5"_s, u"7"_s}), u"Cob_Vorgabe"_s, Tdatentyp::i));
    auto* text = static_cast<QComboBox*>(Binden(Auswahl(nullptr, false, {u"Nord"_s, u"Süd"_s}), u"Cob_Text"_s, Tdatentyp::s));
    auto* cb = static_cast<QCheckBox*>(Binden(new QCheckBox, u"CB_Vorgabe"_s, Tdatentyp::b));
    GlobConfRec[EinRecIndex(u"Basis"_s, u"Test_RG_Vorgabe"_s)].Wert = 1;
    GlobConfRec[EinRecIndex(u"Basis"_s, u"Test_Cob_Vorgabe"_s)].Wert = 7;
    GlobConfRec[EinRecIndex(u"Basis"_s, u"Test_Cob_Text"_s)].Wert = u" süd "_s;
    GlobConfRec[EinRecIndex(u"Basis"_s, u"Test_CB_Vorgabe"_s)].Wert = true;
    text->setCurrentIndex(0);

    FormControlsAusEinstellungenSetzen(&fenster_);
    EXPECT_EQ(RadioStand(rg), u"-x-"_s);
    EXPECT_EQ(RadioStand(leer), u"x--"_s); // nothing anywhere: the first button
    EXPECT_EQ(zahl->currentText(), u"7"_s);
    EXPECT_EQ(text->currentText(), u"Süd"_s); // trimmed and without case
    EXPECT_TRUE(cb->isChecked());
}

// What the user enters with keys and mouse is stored in the settings' form.
TEST_F(EinstellungsWerte, UserInputIsStoredInTheSettingsForm)
{
    QWidget* rg = Binden(Gruppe(nullptr, 2), u"RG_Klick"_s, Tdatentyp::i);
    auto* cb = static_cast<QCheckBox*>(Binden(new QCheckBox(u"Mit Mail"_s), u"CB_Klick"_s, Tdatentyp::b));
    auto* e = static_cast<QLineEdit*>(Binden(new QLineEdit, u"E_Tippen"_s, Tdatentyp::s));
    auto* co = static_cast<QComboBox*>(Binden(Auswahl(nullptr, false, {u"0"_s, u"15"_s, u"30"_s}), u"Cob_Tasten"_s, Tdatentyp::i));
    auto* lb = static_cast<QListWidget*>(Binden(new QListWidget, u"LB_Liste"_s, Tdatentyp::s));
    lb->addItems({u"Erste"_s, u"Zweite"_s});
    FormControlsAusEinstellungenSetzen(&fenster_);
    fenster_.show();
    QApplication::setActiveWindow(&fenster_);

    // The second of two radio buttons is index 1, not "no".
    auto* zweiter = rg->findChildren<QRadioButton*>().at(1);
    // A click on the button's indicator; the check box by its key.
    QTest::mouseClick(zweiter, Qt::LeftButton, {}, QPoint(6, zweiter->height() / 2));
    ASSERT_TRUE(zweiter->isChecked());
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Space);
    ASSERT_TRUE(cb->isChecked());
    e->setFocus();
    QTest::keyClicks(e, u"Lager 3"_s);
    co->setFocus();
    QTest::keyClick(co, Qt::Key_Down);
    QTest::keyClick(co, Qt::Key_Down);
    ASSERT_GE(co->currentIndex(), 0);
    Sammeln({rg, cb, e, co, lb});

    EXPECT_EQ(Gespeichert(u"RG_Klick"_s, Tdatentyp::i).toInt(), 1);
    EXPECT_TRUE(EinstellungWahr(Gespeichert(u"CB_Klick"_s, Tdatentyp::b)));
    EXPECT_EQ(Gespeichert(u"E_Tippen"_s, Tdatentyp::s).toString(), u"Lager 3"_s);
    EXPECT_EQ(Gespeichert(u"Cob_Tasten"_s, Tdatentyp::i).toInt(), co->currentText().toInt());
    EXPECT_EQ(Gespeichert(u"LB_Liste"_s, Tdatentyp::s).toString(), u"Erste\r\nZweite"_s);
}
