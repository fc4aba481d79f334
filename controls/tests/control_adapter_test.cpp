// The control adapters on real offscreen widgets: every field type shown in and read back out of
// every kind of control, emptying, the kinds' change reports and their lookups.
#include "controls/ControlAdapter.h"
#include "core/Varianten.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/LabeledEdit.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace korv;

namespace {

QByteArray PngBytes()
{
    QImage Bild(4, 3, QImage::Format_RGB32);
    Bild.fill(Qt::red);
    QByteArray Bytes;
    QBuffer b(&Bytes);
    b.open(QIODevice::WriteOnly);
    Bild.save(&b, "PNG");
    return Bytes;
}

const char* TypName(Tdatentyp t)
{
    switch (t) {
    case Tdatentyp::s: return "s";
    case Tdatentyp::b: return "b";
    case Tdatentyp::si: return "si";
    case Tdatentyp::i: return "i";
    case Tdatentyp::li: return "li";
    case Tdatentyp::dt: return "dt";
    case Tdatentyp::r: return "r";
    case Tdatentyp::m: return "m";
    case Tdatentyp::bl: return "bl";
    case Tdatentyp::x: return "x";
    }
    return "?";
}

// One sample value of every field type; li lies beyond the 32-bit range on purpose.
const std::vector<std::pair<Tdatentyp, QVariant>>& Muster()
{
    static const std::vector<std::pair<Tdatentyp, QVariant>> m = {
        {Tdatentyp::s, QVariant(QStringLiteral("Rad"))},
        {Tdatentyp::b, QVariant(true)},
        {Tdatentyp::si, QVariant(1)},
        {Tdatentyp::i, QVariant(2)},
        {Tdatentyp::li, QVariant(qlonglong(5000000000LL))},
        {Tdatentyp::dt, QVariant(45000.25)},
        {Tdatentyp::r, QVariant(12.5)},
        {Tdatentyp::m, QVariant(QStringLiteral("Zeile 1\nZeile 2"))},
        {Tdatentyp::bl, QVariant(PngBytes())},
    };
    return m;
}

QWidget* RadioGruppe(QWidget* Eltern, int Anzahl)
{
    auto* g = new QGroupBox(Eltern);
    for (int i = 0; i < Anzahl; ++i)
        new QRadioButton(QStringLiteral("Wahl %1").arg(i), g);
    return g;
}

struct Art {
    const char* Name;
    TControltyp Typ;
    std::function<QWidget*(QWidget*)> Machen;
    // What reading gives after each shown type; a type missing here is not shown by the kind.
    std::map<Tdatentyp, QVariant> Gelesen;
    // What reading an untouched or emptied control gives.
    QVariant Leer;
};

const QVariant Nichts;
const QVariant Null = QVariant::fromValue(nullptr);

std::vector<Art> Arten()
{
    using enum Tdatentyp;
    const QString Zahl = VariantText(45000.25);
    const QString Betrag = VariantText(12.5);
    return {
        {"Edit", TControltyp::e, [](QWidget* p) { return new QLineEdit(p); },
         {{s, QStringLiteral("Rad")}, {si, QStringLiteral("1")}, {i, QStringLiteral("2")},
          {li, QStringLiteral("5000000000")}, {dt, Zahl}, {r, Betrag}},
         QString()},
        {"Edit mit Beschriftung", TControltyp::e, [](QWidget* p) { return new ui::LabeledEdit(p); },
         {{s, QStringLiteral("Rad")}, {si, QStringLiteral("1")}, {i, QStringLiteral("2")},
          {li, QStringLiteral("5000000000")}, {dt, Zahl}, {r, Betrag}},
         QString()},
        {"Edit mit Knöpfen", TControltyp::e, [](QWidget* p) { return new ui::ButtonedEdit(p); },
         {{s, QStringLiteral("Rad")}, {si, QStringLiteral("1")}, {i, QStringLiteral("2")},
          {li, QStringLiteral("5000000000")}, {dt, Zahl}, {r, Betrag}},
         QString()},
        {"Memo", TControltyp::mm, [](QWidget* p) { return new QPlainTextEdit(p); },
         {{s, QStringLiteral("Rad")}, {m, QStringLiteral("Zeile 1\nZeile 2")}}, QString()},
        {"Memo mit Format", TControltyp::mm, [](QWidget* p) { return new QTextEdit(p); },
         {{s, QStringLiteral("Rad")}, {m, QStringLiteral("Zeile 1\nZeile 2")}}, QString()},
        // A blob is no text: an editable combo box shows every other type as its text.
        {"Combobox editierbar", TControltyp::cob,
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             return c;
         },
         {{s, QStringLiteral("Rad")}, {b, QStringLiteral("true")}, {si, QStringLiteral("1")},
          {i, QStringLiteral("2")}, {li, QStringLiteral("5000000000")}, {dt, Zahl}, {r, Betrag},
          {m, QStringLiteral("Zeile 1\nZeile 2")}},
         QString()},
        // A list-style combo box can only choose an item: other values leave no choice.
        {"Combobox Liste", TControltyp::cob,
         [](QWidget* p) {
             auto* c = new QComboBox(p);
             c->addItems({QStringLiteral("Rad"), QStringLiteral("2")});
             c->setCurrentIndex(-1);
             return c;
         },
         {{s, QStringLiteral("Rad")}, {b, Nichts}, {si, Nichts}, {i, QStringLiteral("2")},
          {li, Nichts}, {dt, Nichts}, {r, Nichts}, {m, Nichts}},
         Nichts},
        {"Checkbox", TControltyp::cb, [](QWidget* p) { return new QCheckBox(p); }, {{b, true}},
         false},
        // A label shows values but is never read.
        {"Label", TControltyp::l, [](QWidget* p) { return new QLabel(p); },
         {{s, Nichts}, {si, Nichts}, {i, Nichts}, {li, Nichts}}, Nichts},
        {"Liste", TControltyp::lb, [](QWidget* p) { return new QListWidget(p); },
         {{s, QStringLiteral("Rad\r\n")}}, QString()},
        // Tag 1: several choices; "true" names no item.
        {"Checkliste", TControltyp::clb,
         [](QWidget* p) {
             auto* l = new ui::CheckListBox(p);
             l->setProperty("tag", 1);
             l->setItems({QStringLiteral("Rad"), QStringLiteral("Kette"), QStringLiteral("Sattel")});
             return l;
         },
         {{s, QStringLiteral("Rad")}, {b, QString()}}, QString()},
        // Two items and tag 0: yes (first) or no (second); neither checked is no answer.
        {"Checkliste ja/nein", TControltyp::clb,
         [](QWidget* p) {
             auto* l = new ui::CheckListBox(p);
             l->setItems({QStringLiteral("ja"), QStringLiteral("nein")});
             return l;
         },
         {{s, false}, {b, true}}, Nichts},
        // A date picker keeps whole days; a value on day 1 or before, a text, a Boolean and a
        // number beyond the day range show as a cleared picker.
        {"Datumsauswahl", TControltyp::dtp,
         [](QWidget* p) { return new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, p); },
         {{s, Null}, {b, Null}, {si, Null}, {i, 2}, {li, Null}, {dt, 45000}, {r, 12}, {m, Null},
          {bl, Null}},
         Null},
        {"Zeitauswahl", TControltyp::dtp,
         [](QWidget* p) { return new ui::DateTimePicker(ui::DateTimePicker::Kind::Time, p); },
         {{s, Nichts}, {b, Nichts}, {si, Nichts}, {i, Nichts}, {li, Nichts}, {dt, Nichts},
          {r, Nichts}, {m, Nichts}, {bl, Nichts}},
         Nichts},
        // Three buttons: the chosen index; true is no index (-1).
        {"Radiogruppe", TControltyp::rg, [](QWidget* p) { return RadioGruppe(p, 3); },
         {{b, -1}, {si, 1}, {i, 2}}, -1},
        {"Radiogruppe ja/nein", TControltyp::rg, [](QWidget* p) { return RadioGruppe(p, 2); },
         {{b, true}, {si, true}, {i, false}}, false},
        {"Bild", TControltyp::im,
         [](QWidget* p) {
             auto* l = new QLabel(p);
             l->setProperty("bild", true);
             return l;
         },
         {{bl, Nichts}}, Nichts},
        {"Knopf", TControltyp::ct_nix, [](QWidget* p) { return new QPushButton(p); }, {}, Nichts},
    };
}

void ErwarteWert(const QVariant& Ist, const QVariant& Soll)
{
    EXPECT_EQ(Ist.isValid(), Soll.isValid()) << Ist.toString().toStdString();
    EXPECT_EQ(Ist.isNull(), Soll.isNull()) << Ist.toString().toStdString();
    if (Soll.isValid() && !Soll.isNull()) {
        EXPECT_EQ(Ist.metaType(), Soll.metaType()) << Ist.toString().toStdString();
        EXPECT_EQ(Ist, Soll);
    }
}

TEST(ControlAdapter, EveryFieldTypeIntoAndOutOfEveryKind)
{
    for (const Art& a : Arten()) {
        for (const auto& [Typ, Wert] : Muster()) {
            SCOPED_TRACE(std::string(a.Name) + " / " + TypName(Typ));
            QWidget Fenster;
            QWidget* w = a.Machen(&Fenster);
            const TControlAdapter& ad = ControlAdapterVon(w);
            ASSERT_EQ(ad.Typ(), a.Typ);
            const auto Soll = a.Gelesen.find(Typ);
            const bool Gezeigt = Soll != a.Gelesen.end();
            EXPECT_EQ(ad.ZeigtTyp(Typ), Gezeigt);
            EXPECT_EQ(ad.Zeigen(w, Wert, Typ), Gezeigt);
            ErwarteWert(ad.Lesen(w).Wert, Gezeigt ? Soll->second : a.Leer);
            if (a.Typ == TControltyp::l) {
                EXPECT_EQ(ad.Text(w), Gezeigt ? VariantText(Wert) : QString());
            }
            if (a.Typ == TControltyp::im) {
                EXPECT_EQ(qobject_cast<QLabel*>(w)->pixmap().isNull(), !Gezeigt);
            }

            // Emptied, every kind reads as untouched again.
            ad.Leeren(w);
            ErwarteWert(ad.Lesen(w).Wert, a.Leer);
        }
    }
}

TEST(ControlAdapter, EmptyValueShowsAsCleared)
{
    for (const Art& a : Arten()) {
        SCOPED_TRACE(a.Name);
        QWidget Fenster;
        QWidget* w = a.Machen(&Fenster);
        const TControlAdapter& ad = ControlAdapterVon(w);
        for (const auto& [Typ, Wert] : Muster())
            ad.Zeigen(w, Wert, Typ);
        // A null (a field without a value) shows as empty in every kind that shows the type.
        for (const auto& [Typ, Wert] : Muster())
            if (ad.ZeigtTyp(Typ))
                ad.Zeigen(w, Null, Typ);
        const QVariant Gelesen = ad.Lesen(w).Wert;
        if (a.Typ == TControltyp::clb && QByteArray(a.Name).endsWith("ja/nein")) {
            EXPECT_EQ(Gelesen, QVariant(false)); // a yes/no box shows no value as "no"
        } else {
            ErwarteWert(Gelesen, a.Leer);
        }
    }
}

// Showing a text is the program's doing: afterwards the edit counts as unmodified and has no
// typing of the user's to undo, also where the shown text equals what the user typed.
TEST(ControlAdapter, ShownTextLeavesNothingToUndo)
{
    QWidget Fenster;
    auto* e = new QLineEdit(&Fenster);
    auto* m = new QPlainTextEdit(&Fenster);
    const TControlAdapter& ae = ControlAdapterVon(e);
    const TControlAdapter& am = ControlAdapterVon(m);
    for (const QString& Gezeigt : {QString(), QStringLiteral("Kassel")}) {
        SCOPED_TRACE(Gezeigt.toStdString());
        ae.Zeigen(e, Gezeigt, Tdatentyp::s);
        am.Zeigen(m, Gezeigt, Tdatentyp::s);
        // The user types a letter and takes it back: the same text, with typing to undo.
        e->insert(QStringLiteral("x"));
        e->backspace();
        m->insertPlainText(QStringLiteral("x"));
        m->textCursor().deletePreviousChar();
        ASSERT_EQ(e->text(), Gezeigt);
        ASSERT_EQ(m->toPlainText(), Gezeigt);
        ASSERT_TRUE(e->isUndoAvailable());
        ASSERT_TRUE(m->document()->isUndoAvailable());

        ae.Zeigen(e, Gezeigt, Tdatentyp::s);
        am.Zeigen(m, Gezeigt, Tdatentyp::s);
        EXPECT_FALSE(e->isUndoAvailable());
        EXPECT_FALSE(e->isModified());
        EXPECT_FALSE(m->document()->isUndoAvailable());
        EXPECT_FALSE(m->document()->isModified());
        // Shown again unchanged, both stay as they are.
        ae.Zeigen(e, Gezeigt, Tdatentyp::s);
        am.Zeigen(m, Gezeigt, Tdatentyp::s);
        EXPECT_EQ(e->text(), Gezeigt);
        EXPECT_EQ(m->toPlainText(), Gezeigt);
        EXPECT_FALSE(e->isModified());
        EXPECT_FALSE(m->document()->isModified());
    }
}

// A record shown gives its caption to a check box or radio group the form left without one; a
// caption the form gives stays, so a box does not change its name after a save.
TEST(ControlAdapter, CaptionOnlyFillsAnEmptyOne)
{
    struct Fall {
        const char* Name;
        std::function<QWidget*(QWidget*)> Machen;
        std::function<QString(const QWidget*)> Lesen;
        QString Erwartet;
    };
    const auto Kasten = [](const QString& Text) {
        return [Text](QWidget* p) { return new QCheckBox(Text, p); };
    };
    const auto Gruppe = [](const QString& Titel) {
        return [Titel](QWidget* p) { return new QGroupBox(Titel, p); };
    };
    const auto KastenText = [](const QWidget* w) { return static_cast<const QCheckBox*>(w)->text(); };
    const auto GruppenTitel = [](const QWidget* w) { return static_cast<const QGroupBox*>(w)->title(); };
    const std::vector<Fall> Faelle = {
        {"leerer Kasten", Kasten(QString()), KastenText, QStringLiteral("Standard")},
        {"Kasten mit Text", Kasten(QStringLiteral("Standard-Steuersatz")), KastenText,
         QStringLiteral("Standard-Steuersatz")},
        {"leere Gruppe", Gruppe(QString()), GruppenTitel, QStringLiteral("Standard")},
        {"Gruppe mit Titel", Gruppe(QStringLiteral("Anrede")), GruppenTitel, QStringLiteral("Anrede")},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        QWidget Fenster;
        QWidget* w = f.Machen(&Fenster);
        const TControlAdapter& a = ControlAdapter(qobject_cast<QCheckBox*>(w) ? TControltyp::cb : TControltyp::rg);
        a.Beschriftung(w, QStringLiteral("Standard"));
        a.Beschriftung(w, QStringLiteral("Standard"));
        EXPECT_EQ(f.Lesen(w), f.Erwartet);
    }
}

TEST(ControlAdapter, MonthCalendarGivesTheChosenDayAsRange)
{
    QWidget Fenster;
    auto* c = new QCalendarWidget(&Fenster);
    c->setSelectedDate(QDate(2023, 3, 15));
    const TControlAdapter& a = ControlAdapterVon(c);
    ASSERT_EQ(a.Typ(), TControltyp::mc);
    const TControlWert v = a.Lesen(c);
    EXPECT_EQ(v.Wert, QVariant(45000)); // 15.03.2023 is day 45000
    EXPECT_EQ(v.Wert_Max, QVariant(45000));
    for (const auto& [Typ, Wert] : Muster())
        EXPECT_FALSE(a.Zeigen(c, Wert, Typ)) << TypName(Typ);
}

TEST(ControlAdapter, LookupTurnsTheShownTextIntoItsKey)
{
    const TLookupSchluessel Lookup = [](const QString& Text) {
        return Text == QLatin1String("Vogel") ? QVariant(7) : QVariant();
    };
    QWidget Fenster;
    auto* e = new QLineEdit(QStringLiteral("Vogel"), &Fenster);
    auto* m = new QPlainTextEdit(QStringLiteral("Meise"), &Fenster);
    auto* Liste = new QComboBox(&Fenster);
    Liste->addItems({QStringLiteral("Vogel"), QStringLiteral("Meise")});
    Liste->setCurrentIndex(0);
    auto* Frei = new QComboBox(&Fenster);
    Frei->setEditable(true);
    Frei->setEditText(QStringLiteral("Vogel"));
    auto* cb = new QCheckBox(&Fenster);
    cb->setChecked(true);

    EXPECT_EQ(ControlAdapterVon(e).Lesen(e, &Lookup).Wert, QVariant(7));
    EXPECT_FALSE(ControlAdapterVon(m).Lesen(m, &Lookup).Wert.isValid()); // no row of that text
    EXPECT_EQ(ControlAdapterVon(Liste).Lesen(Liste, &Lookup).Wert, QVariant(7));
    // An editable combo box with a lookup holds typed text that is no key: it gives nothing.
    EXPECT_FALSE(ControlAdapterVon(Frei).Lesen(Frei, &Lookup).Wert.isValid());
    // Kinds that show no lookup text read their own value.
    EXPECT_EQ(ControlAdapterVon(cb).Lesen(cb, &Lookup).Wert, QVariant(true));
}

TEST(ControlAdapter, KindsReportTheirChanges)
{
    QWidget Fenster;
    struct Fall {
        QWidget* w;
        std::function<void()> Aendern;
        int Erwartet;
    };
    auto* e = new QLineEdit(&Fenster);
    auto* m = new QPlainTextEdit(&Fenster);
    auto* c = new QComboBox(&Fenster);
    c->addItems({QStringLiteral("a"), QStringLiteral("b")});
    auto* cb = new QCheckBox(&Fenster);
    auto* lb = new QListWidget(&Fenster);
    auto* clb = new ui::CheckListBox(&Fenster);
    clb->setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto* p = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, &Fenster);
    auto* k = new QCalendarWidget(&Fenster);
    auto* rg = RadioGruppe(&Fenster, 3);
    auto* l = new QLabel(&Fenster);
    const auto Knopf = [rg](int i) {
        return rg->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)[i];
    };
    const Fall Faelle[] = {
        {e, [e] { e->setText(QStringLiteral("x")); }, 1},
        {m, [m] { m->setPlainText(QStringLiteral("x")); }, 1},
        {c, [c] { c->setCurrentIndex(1); }, 1},
        {cb, [cb] { cb->setChecked(true); }, 1},
        {lb, [lb] { lb->addItem(QStringLiteral("x")); }, 1},
        {clb, [clb] { clb->setChecked(2, true); }, 1},
        {p, [p] { p->setValue(45000); }, 1},
        {k, [k] { k->setSelectedDate(QDate(2020, 2, 2)); }, 1},
        // Choosing another button is one change, not an uncheck and a check.
        {rg, [&] { Knopf(0)->setChecked(true); Knopf(2)->setChecked(true); }, 2},
        {l, [l] { l->setText(QStringLiteral("x")); }, 0},
    };
    for (const Fall& f : Faelle) {
        const TControlAdapter& a = ControlAdapterVon(f.w);
        SCOPED_TRACE(static_cast<int>(a.Typ()));
        int Meldungen = 0;
        QObject Empfaenger;
        a.AenderungMelden(f.w, &Empfaenger, [&Meldungen] { ++Meldungen; });
        f.Aendern();
        EXPECT_EQ(Meldungen, f.Erwartet);
    }
}

// A window that holds the change reports of its controls: they end with its own part, before its
// widget base destroys the controls. A list box reports being emptied as it is destroyed; a report
// then would reach a window whose own part is gone.
class FensterMitMeldungen : public QWidget {
public:
    FensterMitMeldungen(bool& Zerstoert, int& Spaete) : Zerstoert_(Zerstoert)
    {
        auto* lb = new QListWidget(this);
        lb->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* clb = new ui::CheckListBox(this);
        clb->setItems({QStringLiteral("a"), QStringLiteral("b")});
        clb->setChecked(1, true);
        auto* c = new QComboBox(this);
        c->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto* e = new QLineEdit(QStringLiteral("x"), this);
        auto* m = new QPlainTextEdit(QStringLiteral("x"), this);
        auto* cb = new QCheckBox(this);
        cb->setChecked(true);
        auto* rg = RadioGruppe(this, 2);
        for (QWidget* w : std::initializer_list<QWidget*>{lb, clb, c, e, m, cb, rg})
            Meldungen_.Hinzufuegen(ControlAdapterVon(w).AenderungMelden(w, this, [&Zerstoert, &Spaete] {
                if (Zerstoert)
                    ++Spaete;
            }));
    }
    ~FensterMitMeldungen() override { Zerstoert_ = true; }

private:
    bool& Zerstoert_;
    TAenderungsmeldungen Meldungen_;
};

TEST(ControlAdapter, ReportsEndWithTheWindowsOwnPart)
{
    bool Zerstoert = false;
    int Spaete = 0;
    delete new FensterMitMeldungen(Zerstoert, Spaete);
    EXPECT_TRUE(Zerstoert);
    EXPECT_EQ(Spaete, 0);
}

TEST(ControlAdapter, UserEditsAndEligibilityByKind)
{
    QWidget Fenster;
    auto* e = new QLineEdit(&Fenster);
    auto* b = new ui::ButtonedEdit(&Fenster);
    auto* m = new QPlainTextEdit(&Fenster);
    auto* cb = new QCheckBox(&Fenster);
    auto* l = new QLabel(&Fenster);
    auto* k = new QCalendarWidget(&Fenster);
    auto* rg = RadioGruppe(&Fenster, 2);
    auto* im = new QLabel(&Fenster);
    im->setProperty("bild", true);

    // Without focus and without the caller's word most kinds are ignored; labels, radio groups
    // and calendars never are, images always are.
    const struct {
        QWidget* w;
        bool OhneFokus;
        bool MitErlaubnis;
    } Faelle[] = {
        {e, false, true}, {m, false, true}, {cb, false, true}, {l, true, true},
        {k, true, true},  {rg, true, true}, {im, false, false},
    };
    for (const auto& f : Faelle) {
        const TControlAdapter& a = ControlAdapterVon(f.w);
        SCOPED_TRACE(static_cast<int>(a.Typ()));
        EXPECT_EQ(a.EingabeBeachten(f.w, false), f.OhneFokus);
        EXPECT_EQ(a.EingabeBeachten(f.w, true), f.MitErlaubnis);
    }

    // An edit counts as the user's once typed into (or when it is its own second control), a
    // buttoned edit when the caller says so, a memo once modified.
    const TControlAdapter& Edit = ControlAdapterVon(e);
    e->setText(QStringLiteral("vom Programm"));
    EXPECT_FALSE(Edit.VomBenutzer(e, true, false));
    EXPECT_TRUE(Edit.VomBenutzer(e, false, true));
    e->setModified(true);
    EXPECT_TRUE(Edit.VomBenutzer(e, false, false));
    EXPECT_TRUE(Edit.VomBenutzer(b, true, false));
    EXPECT_FALSE(Edit.VomBenutzer(b, false, false));
    const TControlAdapter& Memo = ControlAdapterVon(m);
    Memo.TextSetzen(m, QStringLiteral("vom Programm"));
    EXPECT_FALSE(Memo.VomBenutzer(m, true, false));
    m->document()->setModified(true);
    EXPECT_TRUE(Memo.VomBenutzer(m, false, false));
    // A check box's edit is the user's only with the focus, whatever the caller says.
    EXPECT_FALSE(ControlAdapterVon(cb).VomBenutzer(cb, true, true));
    EXPECT_TRUE(ControlAdapterVon(l).Fensterlos());
    EXPECT_TRUE(ControlAdapterVon(im).Fensterlos());
    EXPECT_FALSE(Edit.Fensterlos());
}

// The widget that takes the keys of a typed value: the edits and memos themselves, an editable
// combo box its own edit; the kinds whose value is chosen or only shown have none. Keys typed
// into it are the control's text.
TEST(ControlAdapter, TheWidgetTypedIntoByKind)
{
    enum class Eingabe { Selbst, Innen };
    const std::map<std::string, Eingabe> Getippt = {
        {"Edit", Eingabe::Selbst},          {"Edit mit Beschriftung", Eingabe::Selbst},
        {"Edit mit Knöpfen", Eingabe::Selbst}, {"Memo", Eingabe::Selbst},
        {"Memo mit Format", Eingabe::Selbst}, {"Combobox editierbar", Eingabe::Innen},
    };
    for (const Art& a : Arten()) {
        SCOPED_TRACE(a.Name);
        QWidget Fenster;
        QWidget* w = a.Machen(&Fenster);
        const TControlAdapter& ad = ControlAdapterVon(w);
        QWidget* e = ad.Eingabefeld(w);
        const auto Soll = Getippt.find(a.Name);
        if (Soll == Getippt.end()) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e == w, Soll->second == Eingabe::Selbst);
        EXPECT_TRUE(e == w || e->parentWidget() == w);
        QTest::keyClicks(e, QStringLiteral("Kette"));
        EXPECT_EQ(ad.Text(w), QStringLiteral("Kette"));
    }
    // Made editable later, a combo box gets its edit; made a list again, it has none.
    QWidget Fenster;
    auto* c = new QComboBox(&Fenster);
    const TControlAdapter& Combo = ControlAdapterVon(c);
    EXPECT_EQ(Combo.Eingabefeld(c), nullptr);
    c->setEditable(true);
    EXPECT_EQ(Combo.Eingabefeld(c), c->lineEdit());
    c->setEditable(false);
    EXPECT_EQ(Combo.Eingabefeld(c), nullptr);
    EXPECT_EQ(ControlAdapter(TControltyp::ct_nix).Eingabefeld(nullptr), nullptr);
}

TEST(ControlAdapter, LengthLimitOfTheTextKinds)
{
    QWidget Fenster;
    auto* e = new QLineEdit(&Fenster);
    auto* c = new QComboBox(&Fenster);
    c->setEditable(true);
    auto* m = new QPlainTextEdit(&Fenster);
    auto* cb = new QCheckBox(&Fenster);
    for (QWidget* w : std::initializer_list<QWidget*>{e, c, m}) {
        const TControlAdapter& a = ControlAdapterVon(w);
        SCOPED_TRACE(static_cast<int>(a.Typ()));
        EXPECT_TRUE(a.TextEingabe());
        EXPECT_EQ(a.MaxLaenge(w), 0);
        a.MaxLaengeSetzen(w, 5);
        EXPECT_EQ(a.MaxLaenge(w), 5);
    }
    // Typed text beyond the limit is cut in a memo as in an edit.
    m->setPlainText(QStringLiteral("Sattelstütze"));
    EXPECT_EQ(m->toPlainText(), QStringLiteral("Satte"));
    ControlAdapterVon(m).MaxLaengeSetzen(m, 0);
    m->setPlainText(QStringLiteral("Sattelstütze"));
    EXPECT_EQ(m->toPlainText(), QStringLiteral("Sattelstütze"));
    EXPECT_FALSE(ControlAdapterVon(cb).TextEingabe());
}

TEST(ControlAdapter, WholeNumberOfAValue)
{
    const struct {
        QVariant Wert;
        int Erwartet;
    } Faelle[] = {
        {QVariant(), 0},
        {Null, 0},
        {QVariant(42), 42},
        {QVariant(45000.75), 45000},
        {QVariant(true), -1},
        {QVariant(QStringLiteral(" 17 ")), 17},
        {QVariant(QStringLiteral("17,5")), 0},
        {QVariant(QStringLiteral("")), 0},
        // Beyond the 32-bit range: no whole number of that size, not a wrapped one.
        {QVariant(qlonglong(5000000000LL)), 0},
        {QVariant(1e12), 0},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(WertAlsInteger(f.Wert), f.Erwartet) << f.Wert.toString().toStdString();
}

} // namespace
