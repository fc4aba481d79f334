// Availability in the controls of a window: the free objects of a day in the value-choice
// dialog, the available vehicles in a combo box.
#include "controls/business/VerfuegbarkeitControls.h"

#include "controls/FensterDienste.h"
#include "core/Datum.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "platform/ui/StringGrid.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace korv {

void VerfuegbareVerleihObjekte_Text(int Tag, QString& Text, bool LangeNamen, const QString& Bereich,
                                    bool NurText)
{
    VerfuegbareVerleihObjekte_Text(Tag, Text, LangeNamen, Bereich);
    if (NurText)
        return;
    const TObjektGruppeArr Eintraege = ObjektGruppenAmTag(Tag, Bereich);
    if (Eintraege.isEmpty())
        return;
    const QString Datum = WochentagKurz(Tag) + u" "_s + TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
    Fensterdienste().WertDialogSG_FensterErzeugen(
        6, u'G', u"Details sehen Sie im Mietkalender (F12)"_s,
        MeldungMitWerten(u"@@  Objekte verfügbar   @@"_s, Datum,
                         TextLeer(Bereich) ? u"#"_s : u"Bereich: "_s + Bereich));
    Fensterdienste().WertDialogSG_SpaltenUeberschriftenEintragen(
        {u"Kurz"_s, u"Lang"_s, u"verfügbar"_s, u"total"_s, u"vermietet"_s, u"nicht vermietbar"_s});
    if (ui::StringGrid* SG = Fensterdienste().WertDialogSG_Grid()) {
        SG->setRowCount(int(Eintraege.size()) + 1);
        int r = 1;
        for (const TObjektGruppe& e : Eintraege) {
            const int Belegt = TextLeer(Bereich) ? e.MengeBelegt : e.MengeBelegt_Bereich;
            SG->setRowTexts(r++, {e.Kurzbezeichnung, e.Langbezeichnung,
                                  QString::number(e.MengeTotal - e.MengeBelegt - e.MengeNichtVermietbar),
                                  QString::number(e.MengeTotal), QString::number(Belegt),
                                  QString::number(e.MengeNichtVermietbar)});
        }
    }
    Fensterdienste().WertDialogSG_Zeigen();
}

void VerfuegbareFahrzeuge(QComboBox* CoB, bool SelbstFahrend, double Datum)
{
    if (!CoB)
        return;
    // The vehicle the record holds stays shown (none stays none): refilling the list for another
    // day is no choice of the user's, and an editable box would otherwise show its first item.
    const QString Gezeigt = CoB->currentText();
    const QSignalBlocker Stumm(CoB);
    CoB->clear();
    CoB->addItems(VerfuegbareFahrzeuge(SelbstFahrend, Datum));
    CoB->setCurrentIndex(CoB->findText(Gezeigt, Qt::MatchExactly));
    if (CoB->isEditable())
        CoB->setEditText(Gezeigt);
}

} // namespace korv
