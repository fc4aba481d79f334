/*
 * Puts a list choice in place of each bound detail edit on the two mail pages and steers the user
 * so that the choices of a part are filled without gaps. VorDemLesen builds the choices before the
 * settings are read, and NachDemLesen then selects the entry that matches each edit's value. The
 * edits remain the place where the value is kept, the choices only write into them. Gaps are
 * handled twice, before a list opens and after an entry was picked, both times through
 * NaechstHoeherer_LeererMailCob.
 */
#include "shell/einstellungen/KundenmailTeil.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "core/TextVergleich.h"
#include "platform/ui/DialogService.h"
#include "shell/einstellungen/OrdnerPruefung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QStringList SeitenKundenmailTeil{u"MailMAuftrBest"_s, u"MailMAngebot"_s};
// Each part with its number of details, which makes 6 + 8 + 6 = 20 choices per page. The numbers
// run from 1 within each part.
constexpr std::pair<const char16_t*, int> Teile[] = {{u"Oben", 6}, {u"Mitte", 8}, {u"Unten", 6}};

// The bound edit that keeps a detail choice's value.
QString EditName(const QString& Seite, const QString& Teil, int Nr)
{
    return u"E_%1_KoerperDetail%2%3"_s.arg(Seite, Teil).arg(Nr);
}

// Page "MailMAngebot", part "Oben" and number 2 give "Cob_MailMAngebot_KoerperOben2".
// NaechstHoeherer_LeererMailCob takes this name apart again, so the number has to stay at its end.
QString AuswahlName(const QString& Seite, const QString& Teil, int Nr)
{
    return u"Cob_%1_Koerper%2%3"_s.arg(Seite, Teil).arg(Nr);
}

} // namespace

// The list stays closed when the hook says no; without a hook it opens like that of a plain combo
// box.
void TMailDetailAuswahl::showPopup()
{
    if (VorAufklappen && !VorAufklappen(this))
        return;
    QComboBox::showPopup();
}

const QStringList& TKundenmailTeil::Details()
{
    static const QStringList d{QString(),          u"Anrede/Name"_s,        u"Gesamt Brutto"_s,  u"Bereich"_s,
                               u"Start Datum"_s,   u"Start Zeit"_s,         u"Start Ort"_s,      u"Ziel Datum"_s,
                               u"Ziel Zeit"_s,     u"Ziel Ort"_s,           u"Mietzeilen m.Preis"_s,
                               u"Mietzeilen o.Preis"_s, u"Logistikpreis"_s};
    return d;
}

void TKundenmailTeil::VorDemLesen(QWidget* Fenster)
{
    Fenster_ = Fenster;
    for (const QString& Seite : SeitenKundenmailTeil) {
        for (const QString& t : {u"Oben"_s, u"Mitte"_s, u"Unten"_s})
            if (QWidget* e = WinControlNachName(u"E_%1_Koerper%2"_s.arg(Seite, t), Fenster))
                ControlAdapterVon(e).MaxLaengeSetzen(e, 800);
        for (const QString& t : {u"OrdnerImmer"_s, u"OrdnerBereich"_s, u"OrdnerOrt"_s})
            if (QWidget* e = WinControlNachName(u"E_%1_%2"_s.arg(Seite, t), Fenster))
                e->installEventFilter(this);
        for (const auto& [TeilText, Anzahl] : Teile) {
            const QString Teil = QString::fromUtf16(TeilText);
            for (int Nr = 1; Nr <= Anzahl; ++Nr) {
                QWidget* e = WinControlNachName(EditName(Seite, Teil, Nr), Fenster);
                auto* Form = e ? qobject_cast<QFormLayout*>(e->parentWidget()->layout()) : nullptr;
                // A detail whose edit is missing, or does not sit in a form layout, gets no
                // choice. NachDemLesen skips it as well, because it needs both controls.
                if (!Form)
                    continue;
                // The detail is chosen from the list; the bound edit behind the choice keeps it.
                auto* c = new TMailDetailAuswahl;
                c->setObjectName(AuswahlName(Seite, Teil, Nr));
                c->setProperty("tag", 1);
                c->addItems(Details());
                c->setCurrentIndex(-1);
                int Zeile = 0;
                QFormLayout::ItemRole Rolle{};
                Form->getWidgetPosition(e, &Zeile, &Rolle);
                // The choice takes over the row of the edit, which moves down by one and is then
                // hidden together with its label.
                Form->insertRow(Zeile, u"%1 %2."_s.arg(Teil).arg(Nr), c);
                e->hide();
                if (QWidget* l = Form->labelForField(e))
                    l->hide();
                c->VorAufklappen = [this](TMailDetailAuswahl* s) { return KoerperDropDown(s); };
                connect(c, &QComboBox::activated, this, [this, c] { KoerperCloseUp(c); });
                connect(c, &QComboBox::currentIndexChanged, this, [this, c, e] {
                    // Only a change made while the choice has the focus is written to the edit, so
                    // filling or resetting the choice from code does not overwrite the kept value.
                    if (!c->hasFocus())
                        return;
                    ControlAdapterVon(e).TextSetzen(e, c->currentText());
                });
            }
        }
    }
}

void TKundenmailTeil::NachDemLesen(QWidget* Fenster)
{
    for (const QString& Seite : SeitenKundenmailTeil)
        for (const auto& [TeilText, Anzahl] : Teile)
            for (int Nr = 1; Nr <= Anzahl; ++Nr) {
                const QString Teil = QString::fromUtf16(TeilText);
                QWidget* e = WinControlNachName(EditName(Seite, Teil, Nr), Fenster);
                auto* c = qobject_cast<QComboBox*>(WinControlNachName(AuswahlName(Seite, Teil, Nr), Fenster));
                if (e && c) {
                    // The list's first detail is the empty one: an empty value chooses none.
                    const QString Detail = ControlAdapterVon(e).Text(e);
                    const QSignalBlocker still(c);
                    // A stored detail that is not in the list gives -1 from findText and shows as
                    // no choice. With the signals blocked, the edit keeps its text all the same.
                    c->setCurrentIndex(Detail.isEmpty() ? -1 : c->findText(Detail));
                }
            }
}

// Walks up one number at a time while the choice above is empty, where index -1 and the empty
// entry 0 both count as empty. With number 2 filled and 3 and 4 empty, a call for number 5 goes to
// 4, then to 3, and returns 3.
QComboBox* TKundenmailTeil::NaechstHoeherer_LeererMailCob(QComboBox* Sender)
{
    static const QRegularExpression Muster(u"^(Cob_.+_Koerper[A-Za-z]+?)(\\d+)$"_s);
    QComboBox* Aktuell = Sender;
    while (Aktuell) {
        const QRegularExpressionMatch m = Muster.match(Aktuell->objectName());
        if (!m.hasMatch())
            break;
        const int Nr = m.captured(2).toInt();
        if (Nr <= 1)
            break;
        auto* Vorgaenger = qobject_cast<QComboBox*>(
            WinControlNachName(m.captured(1) + QString::number(Nr - 1), Aktuell->window()));
        if (!Vorgaenger || Vorgaenger == Aktuell || Vorgaenger->currentIndex() >= 1)
            break;
        Aktuell = Vorgaenger;
    }
    return Aktuell;
}

void TKundenmailTeil::KoerperCloseUp(QComboBox* Sender)
{
    // Picking the empty entry clears a detail and does not lead the user on to another choice.
    if (Sender->currentText().isEmpty())
        return;
    QComboBox* Ziel = NaechstHoeherer_LeererMailCob(Sender);
    if (Ziel == Sender)
        return;
    // After the sender's list has closed: the first empty choice above it is filled next.
    QPointer<QComboBox> z(Ziel);
    // The pointer is guarded because the choice may be destroyed before the event loop gets to
    // this call. The target is still empty, so KoerperDropDown lets its list open.
    QTimer::singleShot(0, this, [z] {
        if (!z)
            return;
        z->setFocus(Qt::OtherFocusReason);
        z->showPopup();
    });
}

// An empty choice may open even with gaps above it; KoerperCloseUp then moves on to the gap once
// an entry is picked. A filled choice with a gap above it stays closed and hands the focus to the
// gap.
bool TKundenmailTeil::KoerperDropDown(QComboBox* Sender)
{
    if (Sender->currentText().isEmpty())
        return true;
    QComboBox* Ziel = NaechstHoeherer_LeererMailCob(Sender);
    if (Ziel == Sender)
        return true;
    Sender->repaint();
    QApplication::processEvents();
    Ziel->setFocus(Qt::OtherFocusReason);
    return false;
}

void TKundenmailTeil::E_OrdnerClick(QWidget* Edit)
{
    OrdnerWaehlenUndEintragen(Edit, u"Bitte Ordner wählen"_s, ControlAdapterVon(Edit).Text(Edit));
}

bool TKundenmailTeil::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonRelease)
        // The filter watches the folder edits only.
        if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton)
            E_OrdnerClick(static_cast<QWidget*>(Objekt));
    // The base class returns false, so the edit still receives the click itself.
    return QObject::eventFilter(Objekt, Event);
}

} // namespace korv
