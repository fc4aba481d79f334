/*
 * Turns the rows of the map into widgets in dependency order: first the tab sheets with their
 * nested page controls, then the group boxes, and last the controls with their labels. Each pass
 * registers its containers by name, and later rows find their parent through that name, so a row
 * appears only if its parent is already registered. Widgets are made without a parent and get
 * their owner when a layout or page control takes them in. No stored setting is put into a control
 * here.
 */
#include "shell/einstellungen/EinstellungenBasisAufbau.h"

#include "database/settings/EinstellLib.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/StringGrid.h"
#include "shell/einstellungen/EinstellungenBasisSeiten.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korv {

namespace {

using A = TEinstellungsElementArt;

QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

constexpr int Spalten = 3;

// The content of one tab sheet: its own rows on top, its group boxes below in columns of about
// equal height.
struct TSeitenInhalt {
    QFormLayout* Zeilen = nullptr;
    QVBoxLayout* Spalte[Spalten] = {};
    // Estimated height of each column in rows, not pixels; it serves only to choose the column for
    // the next box.
    int Hoehe[Spalten] = {};
};

// Makes the control for one row of the map, still without a parent; ZeileAnfuegen places it. Every
// kind needs its own case, because w otherwise stays null and is used after the switch.
QWidget* ElementErzeugen(const TEinstellungsElement& e, const QHash<QString, QStringList>& Entwurf)
{
    const QString Name = T(e.Name);
    const QString Text = T(e.Beschriftung);
    QWidget* w = nullptr;
    switch (e.Art) {
    case A::Edit:
    case A::EditNurLesen: {
        auto* l = new QLineEdit;
        l->setReadOnly(e.Art == A::EditNurLesen);
        w = l;
        break;
    }
    case A::Check:
        w = new QCheckBox(Text);
        break;
    case A::Auswahl:
    case A::AuswahlText: {
        auto* c = new QComboBox;
        c->setEditable(e.Art == A::AuswahlText);
        c->addItems(Entwurf.value(Name));
        // Adding items to an empty combo box selects the first one; -1 undoes that, so no choice
        // appears before a setting is put in.
        c->setCurrentIndex(-1);
        // A long choice ("Jahrl + Nr (1. im Jahr=1) + Herkunft + Herkunfts-Nr") does not widen
        // the page beyond the window: the box keeps a usual width, its list shows the whole text.
        constexpr int UeblicheZeichen = 12;
        const QStringList Eintraege = Entwurf.value(Name);
        if (std::any_of(Eintraege.cbegin(), Eintraege.cend(),
                        [](const QString& t) { return t.size() > UeblicheZeichen; })) {
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            c->setMinimumContentsLength(UeblicheZeichen);
            c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + c->view()->frameWidth() * 2 + 4);
        }
        w = c;
        break;
    }
    case A::Liste: {
        auto* l = new QListWidget;
        l->addItems(Entwurf.value(Name));
        l->setMinimumHeight(90);
        l->setMaximumHeight(140);
        w = l;
        break;
    }
    case A::CheckListe: {
        auto* l = new ui::CheckListBox;
        l->setMaximumHeight(140);
        w = l;
        break;
    }
    case A::Grid:
        w = new ui::StringGrid;
        w->setMinimumHeight(150);
        break;
    case A::Knopf:
        w = new QPushButton(Text);
        break;
    case A::Bild: {
        auto* l = new QLabel;
        l->setFixedSize(24, 24);
        w = l;
        break;
    }
    case A::Beschriftung: {
        auto* l = new QLabel(Text);
        l->setWordWrap(true);
        w = l;
        break;
    }
    }
    w->setObjectName(Name);
    QString Key;
    Tdatentyp Typ = Tdatentyp::s;
    // Only the answer whether a binding exists matters here, not Key or Typ. This test comes
    // first, so a check list without a binding gets 1, not 2.
    if (!EinRecKeyZuControl(QStringLiteral("Basis"), Name, Key, Typ))
        w->setProperty("tag", 1);
    else if (e.Art == A::CheckListe)
        w->setProperty("tag", 2);
    return w;
}

// Captions wider than this stand above their field, wrapped to the width of the box, so that
// neither they nor the column of captions push the fields out of the window.
constexpr int LangeBeschriftung = 260;

void ZeileAnfuegen(QFormLayout* Form, const TEinstellungsElement& e, QWidget* w)
{
    // Check boxes, buttons and labels already show the caption as their own text, and an empty
    // caption needs no label; such controls get a row to themselves.
    const bool MitText = e.Art != A::Check && e.Art != A::Knopf && e.Art != A::Beschriftung && e.Beschriftung[0] != u'\0';
    if (!MitText) {
        Form->addRow(w);
        return;
    }
    auto* l = new QLabel(T(e.Beschriftung));
    l->setBuddy(w);
    // A caption of exactly 260 pixels still stands beside its field; from 261 on, caption and
    // field take two rows.
    if (l->fontMetrics().horizontalAdvance(l->text()) > LangeBeschriftung) {
        l->setWordWrap(true);
        Form->addRow(l);
        Form->addRow(w);
    } else {
        Form->addRow(l, w);
    }
}

} // namespace

void EinstellungsSeitenAufbauen(QTabWidget* Haupt)
{
    QHash<QString, QStringList> Entwurf;
    for (const TEinstellungsEintraege& e : EinstellungsEntwurfsEintraege())
        Entwurf.insert(T(e.Name), T(e.Eintraege).split(u'|'));

    // Which sheets carry rows or group boxes of their own (the others hold only a page control).
    QSet<QString> MitInhalt;
    for (const TEinstellungsBehaelter& g : EinstellungsGruppen())
        MitInhalt.insert(T(g.Eltern));
    for (const TEinstellungsElement& e : EinstellungsElemente())
        MitInhalt.insert(T(e.Eltern));

    // The main page control is found by its object name, which must be set before the call and
    // match the parent named in the map. A sheet must also come after the sheet that carries its
    // page control, or the lookup finds no place for it.
    QHash<QString, QTabWidget*> Register{{Haupt->objectName(), Haupt}};
    QHash<QString, TSeitenInhalt> Seiten;
    for (const TEinstellungsBehaelter& s : EinstellungsSeiten()) {
        const QString Name = T(s.Name);
        auto* Blatt = new QWidget;
        Blatt->setObjectName(Name);
        auto* Senkrecht = new QVBoxLayout(Blatt);
        Senkrecht->setContentsMargins(4, 4, 4, 4);
        if (MitInhalt.contains(Name)) {
            auto* Rollen = new QScrollArea;
            Rollen->setWidgetResizable(true);
            Rollen->setFrameShape(QFrame::NoFrame);
            auto* Inhalt = new QWidget;
            auto* InhaltLayout = new QVBoxLayout(Inhalt);
            // The reference stays valid because nothing else is inserted into Seiten while it is
            // in use.
            TSeitenInhalt& si = Seiten[Name];
            si.Zeilen = new QFormLayout;
            InhaltLayout->addLayout(si.Zeilen);
            auto* Spaltenzeile = new QHBoxLayout;
            for (QVBoxLayout*& sp : si.Spalte) {
                sp = new QVBoxLayout;
                Spaltenzeile->addLayout(sp, 1);
            }
            InhaltLayout->addLayout(Spaltenzeile);
            InhaltLayout->addStretch(1);
            Rollen->setWidget(Inhalt);
            Senkrecht->addWidget(Rollen, 1);
        }
        for (const TEinstellungsSeitenControl& pc : EinstellungsSeitenControls())
            if (T(pc.Seite) == Name) {
                auto* Unter = new QTabWidget;
                Unter->setObjectName(T(pc.Name));
                Register.insert(T(pc.Name), Unter);
                Senkrecht->addWidget(Unter, 3);
            }
        if (QTabWidget* pc = Register.value(T(s.Eltern)))
            pc->addTab(Blatt, T(s.Caption));
    }

    // Rows a group box will hold, to spread the boxes evenly over the columns.
    QHash<QString, int> Zeilen;
    // Counts direct rows only; those of a nested box go to its own name. Two edits and a grid give
    // 1 + 1 + 4 = 6.
    for (const TEinstellungsElement& e : EinstellungsElemente())
        Zeilen[T(e.Eltern)] += e.Art == A::Liste || e.Art == A::Grid || e.Art == A::CheckListe ? 4 : 1;

    QHash<QString, QFormLayout*> Behaelter;
    for (auto it = Seiten.begin(); it != Seiten.end(); ++it)
        Behaelter.insert(it.key(), it.value().Zeilen);
    for (const TEinstellungsBehaelter& g : EinstellungsGruppen()) {
        auto* Box = new QGroupBox(T(g.Caption));
        Box->setObjectName(T(g.Name));
        auto* Form = new QFormLayout(Box);
        Behaelter.insert(T(g.Name), Form);
        const QString Eltern = T(g.Eltern);
        if (auto s = Seiten.find(Eltern); s != Seiten.end()) {
            // Picks the lowest column, the leftmost on a tie. Boxes of 3, 1, 4 and 2 rows weigh 5,
            // 3, 6 and 4, as each adds 2: the first three fill columns 0, 1 and 2, and the fourth
            // goes to column 1, which grows to 7.
            int k = 0;
            for (int i = 1; i < Spalten; ++i)
                if (s->Hoehe[i] < s->Hoehe[k])
                    k = i;
            s->Spalte[k]->addWidget(Box);
            s->Hoehe[k] += Zeilen.value(T(g.Name)) + 2;
        } else if (QFormLayout* f = Behaelter.value(Eltern)) {
            // A nested box must follow its outer box in the map, because the outer form is
            // registered in this same loop.
            f->addRow(Box);
        }
    }
    // Keeps the boxes at the top of their column. It has to wait for the last box, since one added
    // later would land below the stretch.
    for (auto& s : Seiten)
        for (QVBoxLayout* sp : s.Spalte)
            sp->addStretch(1);

    // Runs after the boxes, so where a form holds both, its nested boxes stand above its own rows.
    // No control is created for an unknown parent.
    for (const TEinstellungsElement& e : EinstellungsElemente())
        if (QFormLayout* f = Behaelter.value(T(e.Eltern)))
            ZeileAnfuegen(f, e, ElementErzeugen(e, Entwurf));
}

} // namespace korv
