// Pairs of edits side by side on a panel.
#include "controls/EditPaare.h"

#include "controls/Fenster.h"
#include "controls/Komponenten.h"
#include "core/TextVergleich.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Finds pairs of edits by name, lays them out once and leaves a watcher on the panel that repeats
// the layout at each resize. EditPaareEinrichten passes on only the complete pairs. The edits are
// looked up anew in every layout, so no pointers to them are held.
QLineEdit* EditNachName(const QString& Name, const QWidget* Panel)
{
    return TextLeer(Name) ? nullptr : qobject_cast<QLineEdit*>(WinControlNachName(Name, Panel));
}

// Watches the panel's size and lays its pairs out after each change.
class TEditPaarWaechter : public QObject {
public:
    TEditPaarWaechter(QWidget* Panel, TEditPaareBeschreibung Beschreibung)
        : QObject(Panel)
        , Panel_(Panel)
        , Beschreibung_(std::move(Beschreibung))
    {
        Panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        // The panel already has its new width when the event arrives. Returning false lets the
        // panel handle the event itself as well.
        if (Objekt == Panel_ && Event->type() == QEvent::Resize)
            EditPaareAnordnen(Panel_, Beschreibung_);
        return false;
    }

private:
    QPointer<QWidget> Panel_;
    TEditPaareBeschreibung Beschreibung_;
};

} // namespace

void EditPaareAnordnen(QWidget* Panel, const TEditPaareBeschreibung& B)
{
    if (!Panel)
        return;
    const int Rand = Panel->width() - B.RandAbzug;
    for (const TEditPaar& p : B.Paare)
        ZweiEditsAnordnen(EditNachName(p.Erstes, Panel), EditNachName(p.Zweites, Panel),
                          B.LinksAbstand, Rand, p.MinBreite, B.Prozent, B.Luecke);
}

QStringList EditPaareEinrichten(QWidget* Fenster, const TEditPaareBeschreibung& B)
{
    QStringList Fehlt;
    QWidget* Panel = TextLeer(B.Panel) ? nullptr : WinControlNachName(B.Panel, Fenster);
    if (!Panel)
        return {u"Panel "_s + B.Panel};
    TEditPaareBeschreibung Vorhanden = B;
    Vorhanden.Paare.clear();
    for (const TEditPaar& p : B.Paare) {
        bool ganz = true;
        // Both names are checked, so a pair lacking both edits is reported twice.
        for (const QString& Name : {p.Erstes, p.Zweites})
            if (!EditNachName(Name, Panel)) {
                Fehlt << u"Edit "_s + Name;
                ganz = false;
            }
        if (ganz)
            Vorhanden.Paare << p;
    }
    EditPaareAnordnen(Panel, Vorhanden);
    // Comes after the layout because Vorhanden is moved away here. The panel owns the watcher as
    // its parent; each call adds one more.
    new TEditPaarWaechter(Panel, std::move(Vorhanden));
    return Fehlt;
}

} // namespace korv
