// Combo boxes, list boxes, check list boxes and digit-only edits.
#include "controls/Listen.h"

#include "core/Farben.h"

#include "core/TextVergleich.h"
#include "platform/ui/CheckListBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace korv {

namespace {

// Builds the key for comparing entries without regard to case or outer blanks; both sides of a
// comparison must be lowered, or no match is found.
QString KleinGetrimmt(const QString& s)
{
    return TextTrimmen(s).toLower();
}

// Keeps only the characters '0' to '9', so "12a-3" gives "123"; signs, separators and digits of
// other scripts are dropped.
QString NurZiffern(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    return out;
}

} // namespace

// An editable box yields its typed text trimmed, a fixed list the current entry as it stands. No
// box or no selection gives an empty text, and MaxLaenge 0 means no limit.
QString ComboBoxText(const QComboBox* Box, int MaxLaenge)
{
    if (!Box)
        return {};
    QString t;
    if (Box->isEditable())
        t = TextTrimmen(Box->currentText());
    else if (Box->currentIndex() >= 0)
        t = Box->itemText(Box->currentIndex());
    if (MaxLaenge != 0)
        t = t.left(MaxLaenge);
    return t;
}

bool ComboBoxLeer(const QComboBox* Box)
{
    return ComboBoxText(Box, 0).isEmpty();
}

void ComboBoxFuellen(QComboBox* Box, const QStringList& Liste, bool NeuWaehlen, bool LeerZuerst)
{
    // Without a box there is nothing to do; an empty list still leaves the box cleared.
    if (!Box)
        return;
    // Has to be read before clear(), which drops the current entry that is selected again at the
    // end.
    const QString bisher = Box->currentText();
    Box->clear();
    QStringList eintraege;
    for (const QString& e : Liste)
        if (EintragFinden(eintraege, e) < 0)
            eintraege.append(e);
    if (eintraege.isEmpty())
        return;
    if (!Box->isEditable() && LeerZuerst && !eintraege.first().isEmpty())
        eintraege.prepend(QString());
    Box->addItems(eintraege);
    if (NeuWaehlen)
        ComboBoxEintragWaehlen(Box, bisher, true);
}

// The first match wins. Exact mode finds "AB" for " ab "; otherwise a part is enough, so "ab"
// finds "Kabel".
void ComboBoxEintragWaehlen(QComboBox* Box, const QString& Text, bool Exakt)
{
    if (!Box || Box->count() == 0)
        return;
    const QString gesucht = KleinGetrimmt(Text);
    // Dropping the old selection first means that a text without a match leaves a fixed list with
    // nothing selected.
    Box->setCurrentIndex(-1);
    if (Box->isEditable())
        Box->setEditText(QString());
    for (int i = 0; i < Box->count(); ++i) {
        const QString eintrag = KleinGetrimmt(Box->itemText(i));
        // Every text contains the empty one, so a partial search for it must be refused or it
        // would select the first entry. Exact mode may still find a blank entry.
        const bool passt = Exakt ? eintrag == gesucht
                                 : !gesucht.isEmpty() && eintrag.contains(gesucht);
        if (passt) {
            Box->setCurrentIndex(i);
            return;
        }
    }
    if (Box->isEditable())
        Box->setEditText(gesucht);
}

void DropDownAnzahlSetzen(QComboBox* Box)
{
    // Shows 10 rows for 3 entries, 18 for 18 and 25 for 40.
    if (Box)
        Box->setMaxVisibleItems(qBound(10, Box->count(), 25));
}

void ComboBoxEintragEntfernen(QComboBox* Box, const QString& Text)
{
    if (!Box)
        return;
    // MatchFixedString compares the whole text without case; only the first such entry goes.
    const int i = Box->findText(Text, Qt::MatchFixedString);
    if (i >= 0)
        Box->removeItem(i);
}

// Replaces the first occurrence in each entry, case-sensitively: "a-a" with "a" to "b" becomes
// "b-a". An empty search text would be found at position 0 of every entry, hence the early return.
void ComboBoxEintraegeErsetzen(const QString& Suchtext, const QString& Ersatz, QComboBox* Box)
{
    if (!Box || Suchtext.isEmpty())
        return;
    for (int i = 0; i < Box->count(); ++i) {
        QString t = Box->itemText(i);
        const qsizetype p = t.indexOf(Suchtext, 0, Qt::CaseSensitive);
        if (p < 0)
            continue;
        t.replace(p, Suchtext.size(), Ersatz);
        Box->setItemText(i, t);
    }
}

void LeereEintraegeEntfernen(QListWidget* Box)
{
    if (!Box)
        return;
    // Runs backwards because removing a row shifts the later ones down. takeItem hands over
    // ownership, so the item must be deleted here.
    for (int i = Box->count() - 1; i >= 0; --i)
        if (TextTrimmen(Box->item(i)->text()).isEmpty())
            delete Box->takeItem(i);
}

void ListenEintragVerschieben(QListWidget* Box, int Index, bool NachUnten)
{
    if (!Box || Index < 0 || Index >= Box->count())
        return;
    const int ziel = NachUnten ? Index + 1 : Index - 1;
    if (ziel < 0 || ziel >= Box->count())
        return;
    // The target row also holds after the removal: moving row 0 of a, b, c down leaves b, c, and
    // inserting at 1 gives b, a, c.
    QListWidgetItem* it = Box->takeItem(Index);
    Box->insertItem(ziel, it);
    Box->setCurrentRow(ziel);
}

// Checked "a" and "b" give a, b in the plain form and "a""b" in the quoted one, which
// CheckListeEintraegeAnhaken can read back.
QString CheckListeAlsText(const ui::CheckListBox* Box, bool Einfach)
{
    QStringList l;
    CheckListeAngehakteEintraege(Box, l);
    if (Einfach)
        return l.join(QLatin1String(", "));
    QString t;
    for (const QString& e : l)
        t += QLatin1Char('"') + e + QLatin1Char('"');
    return t;
}

void CheckListeAngehakteEintraege(const ui::CheckListBox* Box, QStringList& Liste)
{
    // Cleared before the box is tested, so the caller never keeps old entries.
    Liste.clear();
    if (!Box)
        return;
    for (int i = 0; i < Box->count(); ++i)
        if (Box->isChecked(i))
            Liste.append(Box->item(i)->text());
}

// Checks the items named in the text, ignoring case. Other items lose their check unless Behalten
// is set, and the current row ends on the last match.
void CheckListeEintraegeAnhaken(ui::CheckListBox* Box, const QString& Text, bool Einfach,
                                bool Behalten)
{
    if (!Box || Box->count() == 0)
        return;
    const QString t = KleinGetrimmt(Text);
    Box->setUpdatesEnabled(false);
    for (int i = 0; i < Box->count(); ++i) {
        const QString e = Box->item(i)->text().toLower();
        // The plain form also matches an item that ends another one ("a" in "ba, c").
        const bool passt = Einfach ? (t.contains(e + QLatin1Char(',')) || t.endsWith(e))
                                   : t.contains(QLatin1Char('"') + e + QLatin1Char('"'));
        if (passt) {
            Box->setChecked(i, true);
            Box->setCurrentRow(i);
        } else if (!Behalten) {
            Box->setChecked(i, false);
        }
    }
    Box->setUpdatesEnabled(true);
    Box->update();
}

// Leaves at most one check, except in lists that allow multiple selection. With rows 0, 2 and 3
// checked, a selected row 2 keeps its check; with no row selected, row 0 does.
void CheckListeEinfachauswahl(ui::CheckListBox* Box)
{
    if (!Box)
        return;
    const auto modus = Box->selectionMode();
    if (modus == QAbstractItemView::MultiSelection || modus == QAbstractItemView::ExtendedSelection)
        return;
    int gewaehlt = -1;
    for (int i = 0; i < Box->count(); ++i)
        if (Box->item(i)->isSelected()) {
            gewaehlt = i;
            break;
        }
    bool ersterGesehen = false;
    for (int i = 0; i < Box->count(); ++i) {
        if (!Box->isChecked(i))
            continue;
        if (gewaehlt >= 0) {
            if (i != gewaehlt)
                Box->setChecked(i, false);
        } else {
            if (ersterGesehen)
                Box->setChecked(i, false);
            ersterGesehen = true;
        }
    }
}

void CheckListeFarbeNachAuswahl(QListWidget* Box)
{
    auto* clb = qobject_cast<ui::CheckListBox*>(Box);
    if (!clb)
        return;
    QPalette p = clb->palette();
    if (clb->checkedCount() > 0) {
        p.setColor(QPalette::Base, FarbeAlsQColor(int(CheckListeFarbeAngehakt)));
    } else {
        // Takes the style's standard colour, not one the box had before.
        p.setColor(QPalette::Base, clb->style()->standardPalette().color(QPalette::Base));
    }
    clb->setPalette(p);
    // Hidden and shown again so that it repaints at once.
    const bool sichtbar = clb->isVisible();
    if (sichtbar) {
        clb->hide();
        clb->show();
    }
    clb->update();
}

// Filters the text in place and puts the cursor at the end, wherever it stood before.
void EditNurZiffern(QLineEdit* Edit)
{
    if (!Edit)
        return;
    Edit->setText(NurZiffern(Edit->text()));
    Edit->setCursorPosition(int(Edit->text().size()));
}

void ComboBoxNurZiffern(QComboBox* Box)
{
    if (Box && Box->isEditable())
        Box->setEditText(NurZiffern(Box->currentText()));
}

} // namespace korv
