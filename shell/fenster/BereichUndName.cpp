/*
 * Fills the area and name lists of a window and describes the menu that goes with them. The area
 * list is filled first with nothing chosen; a later choice by the user then refills the names
 * stored for that area, with signals held back during both fills.
 */
#include "shell/fenster/BereichUndName.h"

#include "controls/Listen.h"
#include "controls/Cockpitmenue.h"
#include "controls/binding/ListControlFuellen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalBlocker>

#include <utility>

using namespace Qt::StringLiterals;

namespace korv {

void BereichslisteFuellen(QComboBox* Bereich, const QStringList& Zusaetzliche)
{
    QSignalBlocker sperre(Bereich);
    Bereich->clear();
    Bereich->addItem(u"Alle Bereiche"_s);
    CockpitMenueAufbauen(Bereich, false, false);
    Bereich->addItems(Zusaetzliche);
    // The first entry added to an empty combo box becomes current by itself, so that choice is
    // taken back here.
    Bereich->setCurrentIndex(-1);
    DropDownAnzahlSetzen(Bereich);
}

void NamenZumBereichAnbieten(QComboBox* Bereich, QComboBox* Name, const QString& Tabelle,
                             const QString& FeldName, const QString& FeldBereich)
{
    if (!Bereich->hasFocus() && !Bereich->view()->isVisible())
        return;
    // Refilling the list can replace the text in the edit line, so it is set aside and put back
    // while the name list's signals are still blocked.
    const QString name = Name->currentText();
    QSignalBlocker sperre(Name);
    ComboBoxMitFeldwertenFuellen_Bedingung(Name, Tabelle, FeldName, FeldBereich, Bereich->currentText(), u"="_s,
                                           QString(), QVariant(), QString());
    Name->setEditText(name);
}

TMenueBeschreibung DateiMenue(const QString& Laden, std::function<void()> LadenKlick, const QString& Speichern,
                              std::function<void()> SpeichernKlick)
{
    return {.Anlegen = true,
            .MitDatei = false,
            .MitReport = false,
            .Eintraege = {{.Menue = u"Bearbeiten"_s,
                           .Name = Laden,
                           .Ausfuehren = std::move(LadenKlick),
                           .TrennlinieDavor = true},
                          {.Menue = u"Bearbeiten"_s, .Name = Speichern, .Ausfuehren = std::move(SpeichernKlick)}}};
}

} // namespace korv
