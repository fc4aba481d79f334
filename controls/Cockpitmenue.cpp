// The function tree in widgets.
#include "controls/Cockpitmenue.h"

#include "core/Benutzer.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTreeWidget>

namespace korv {

// Walks the function tree once and fills whichever of the three widget kinds the casts recognise.
// A chapter's heading is made before its topics are tested, so a tree or menu can show a chapter
// with nothing under it. Entries are appended and nothing is cleared first: a second call on the
// same widget adds the chapters again.
void CockpitMenueAufbauen(QObject* komponente, bool ohneSystem, bool ohneEinstellungen, const CockpitKlick& klick)
{
    auto* baum = qobject_cast<QTreeWidget*>(komponente);
    auto* menue = qobject_cast<QMenu*>(komponente);
    auto* auswahl = qobject_cast<QComboBox*>(komponente);
    if (!baum && !menue && !auswahl)
        return;

    for (const TFunktionsKapitel& kapitel : FunktionsBaum(EntwicklungsumgebungAktiv())) {
        if ((ohneSystem && kapitel.Name == QLatin1String("System"))
            || (ohneEinstellungen && kapitel.Name == QLatin1String("Einstellungen")))
            continue;

        QTreeWidgetItem* knoten = nullptr;
        QMenu* kapitelMenue = nullptr;
        if (auswahl) {
            auswahl->addItem(QStringLiteral("----- ") + kapitel.Name);
        } else if (baum) {
            knoten = new QTreeWidgetItem(baum, QStringList{kapitel.Name});
        } else {
            kapitelMenue = menue->addMenu(kapitel.Name);
        }

        for (const QString& thema : kapitel.Themen) {
            if (auswahl) {
                auswahl->addItem(thema);
                continue;
            }
            if (!ThemaSichtbar(thema))
                continue;
            if (baum) {
                new QTreeWidgetItem(knoten, QStringList{thema});
                continue;
            }
            // A negative index stands for no picture; this test is the menu's alone, as the tree
            // has already gone on to its next topic.
            if (ProgFunc_Bildindex(kapitel.Name, thema) < 0)
                continue;
            QAction* eintrag = kapitelMenue->addAction(kapitel.Name + QLatin1Char('|') + thema);
            eintrag->setCheckable(true);
            // klick is captured by value, so the caller's reference may end. With the item as
            // context, the connection goes when the item is destroyed.
            if (klick)
                QObject::connect(eintrag, &QAction::triggered, eintrag, [eintrag, klick] { klick(eintrag); });
        }
    }
}

} // namespace korv
