// Lists filled from settings and the labour-tree filter.
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/Baeume.h"

#include "controls/ControlAdapter.h"
#include "core/EinstellungsZugriff.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "database/business/Arbeitsregeln.h"
#include "database/business/Baumspeicher.h"
#include "controls/binding/BindungsEreignisse.h"
#include "database/connection/DBLib.h"
#include "database/settings/Zustandsfarben.h"
#include "database/sql/WertAbfragen.h"
#include "platform/ui/CheckListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Splits a stored text into its lines. The pattern tries CR LF before the single characters, so a
// Windows line break counts once. Empty lines at the end are dropped and earlier ones stay:
// "A\r\n\r\nB\r\n" gives "A", "" and "B", and an empty text gives an empty list.
QStringList Zeilen(const QString& Text)
{
    QStringList l = Text.split(QRegularExpression(u"\r\n|\n|\r"_s));
    while (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

void ComboBoxStilNachEinstellung(QComboBox* Box, const QString& Bereich, const QString& Key)
{
    if (!Box)
        return;
    if (const auto w = ListenEinstellung(Bereich, Key))
        Box->setEditable(WertIstWahr(*w));
}

// ListeAusEinstellungFuellen clears the choice of a box that is not editable, so the list has to
// be filled before this call and not after it.
void ComboBoxVorgabeAusEinstellung(QComboBox* Box, const QString& Bereich, const QString& Key,
                                   TDatContRecArray& Recs)
{
    if (!Box)
        return;
    if (const auto w = ListenEinstellung(Bereich, Key)) {
        if (Box->isEditable())
            Box->setEditText(*w);
        else
            ComboBoxEintragWaehlen(Box, *w, true);
    }
    // Runs also when no default is stored.
    AendernAnleiern(Box, Recs, true);
}

// Adds the fixed choices for the two fields named here; another field name adds nothing. Entries
// already in the list are not added again, and a "GEBUCHT" that is already there is not taken out.
void FesteAuswahlwerteEintragen(QWidget* Liste, const QString& FeldName)
{
    const TControlAdapter& a = ControlAdapterVon(Liste);
    if (!a.HatEintraege())
        return;
    QStringList Werte;
    if (TextGleich(FeldName, u"DRH_Zustand"_s)) {
        if (!GebuchtNichtAnbieten())
            Werte << u"GEBUCHT"_s;
        Werte << u"Storniert"_s;
    } else if (TextGleich(FeldName, u"DRH_Bereich"_s)) {
        Werte << u"Verkauf"_s << u"Vermietung"_s << u"Auftrag"_s << u"Dienstleistung"_s;
    }
    for (const QString& w : std::as_const(Werte))
        if (EintragFinden(a.Eintraege(Liste), w) < 0)
            a.EintragHinzufuegen(Liste, w);
}

// Builds the new list completely before touching the control: stored lines, shortening, old
// entries, blank entry, removal of "GEBUCHT". The steps depend on this order, since each works on
// the result of those before it.
void ListeAusEinstellungFuellen(QWidget* Liste, const QString& Bereich, const QString& Key,
                                bool Zusammenfuehren, bool LeerZuerst, bool Kuerzen)
{
    // A check list box keeps its items: its checks would be lost.
    const TControlAdapter& a = ControlAdapterVon(Liste);
    if (a.Typ() != TControltyp::cob && a.Typ() != TControltyp::lb)
        return;
    auto* Box = qobject_cast<QComboBox*>(Liste);
    QStringList Neu;
    if (const auto w = ListenEinstellung(Bereich, Key))
        Neu = Zeilen(*w);
    if (Kuerzen)
        ListeVorTrennerKuerzen(Neu, u"|"_s);
    if (Zusammenfuehren) {
        QStringList Bisher = a.Eintraege(Liste);
        if (Kuerzen)
            ListeVorTrennerKuerzen(Bisher, u"|"_s);
        // Old entries are compared with the stored lines as they were before merging. Stored "A",
        // "B" and old "B", "C" give "A", "B", "C".
        const QStringList Zeilen = Neu;
        for (const QString& b : std::as_const(Bisher))
            if (EintragFinden(Zeilen, b) < 0)
                Neu << b;
    }
    // An editable box can be emptied by typing, so only a fixed list gets the blank entry, and not
    // a second one if the list already starts with one.
    if (Box && !Box->isEditable() && LeerZuerst && (Neu.isEmpty() || !Neu.first().isEmpty()))
        Neu.prepend(QString());
    // Done after merging, so that the entry also goes when it came from the old list.
    if (GebuchtNichtAnbieten()) {
        const int i = EintragFinden(Neu, u"GEBUCHT"_s);
        if (i >= 0)
            Neu.removeAt(i);
    }
    if (Box) {
        // Refilling and the index -1 would lose what the user typed, so the text of an editable
        // box is saved here and put back afterwards.
        const QString Text = Box->isEditable() ? Box->currentText() : QString();
        a.EintraegeSetzen(Box, Neu);
        Box->setCurrentIndex(-1);
        if (Box->isEditable())
            Box->setEditText(Text);
        // The drop-down shows 10 to 25 rows: 4 entries give 10, 18 give 18, 60 give 25.
        Box->setMaxVisibleItems(std::clamp(static_cast<int>(Neu.size()), 10, 25));
    } else {
        a.EintraegeSetzen(Liste, Neu);
    }
}

// A missing or empty setting hides the label together with its box; without a box the label stays
// as it is.
void LabelAusEinstellung(QLabel* Label, const QString& Bereich, const QString& Key,
                         QComboBox* Box)
{
    if (!Label)
        return;
    const auto w = ListenEinstellung(Bereich, Key);
    if (w && !w->isEmpty()) {
        Label->setText(*w);
    } else if (Box) {
        Label->setVisible(false);
        Box->setVisible(false);
    }
}

void CheckListeAusEinstellungFuellen(ui::CheckListBox* Liste, const QString& Bereich,
                                     const QString& Key, bool Behalten)
{
    if (!Liste)
        return;
    if (!Behalten)
        Liste->clear();
    const auto w = ListenEinstellung(Bereich, Key);
    if (!w || w->isEmpty())
        return;
    // Lines already present are skipped, so with Behalten the kept items also keep their checks,
    // and a line stored twice appears once.
    for (const QString& z : Zeilen(w->trimmed()))
        if (EintragFinden(Liste->items(), z) < 0)
            Liste->addCheckItem(z);
}

void ArbeitenAnBauartAnpassen(QTreeWidget* Baum, int BaumNr, QTableView* Grid, QComboBox* Bauart1,
                              QComboBox* Bauart2, QComboBox* Bauart3)
{
    if (!Baum)
        return;
    TreeViewAusBlobDivLaden(*Baum, BaumNr);
    // When no row of the table names construction types, the freshly loaded tree is already right
    // and the two reads per node are saved.
    if (DatensaetzeZaehlen(u"WSAW"_s)
        == DatensaetzeOhneWertZaehlen(u"WSAW"_s, u"WSAW_ZeigenVerbergenBauarten"_s))
        return;
    const QString Bauart[3] = {Bauart1 ? ComboBoxText(Bauart1) : QString(),
                               Bauart2 ? ComboBoxText(Bauart2) : QString(),
                               Bauart3 ? ComboBoxText(Bauart3) : QString()};
    QList<QTreeWidgetItem*> Knoten;
    for (QTreeWidgetItemIterator it(Baum); *it; ++it)
        Knoten << *it;
    Baum->setUpdatesEnabled(false);
    StatusbarTextSetzen(u"Arbeiten an Bauart anpassen ("_s + QString::number(Knoten.size()) + u")"_s, 3);
    // One step per 20 nodes: 45 nodes give 3 steps, taken at n = 40, 20 and 0.
    FortschrittStarten(static_cast<int>(Knoten.size()) / 20 + 1, 1, false);
    // From the last node to the first, so that deleting a node never touches one still to come.
    for (qsizetype n = Knoten.size() - 1; n >= 0; --n) {
        if (n % 20 == 0)
            FortschrittSchritt(1, {});
        QTreeWidgetItem* k = Knoten[n];
        QVariant Bauarten;
        WertAusTabelleLesen(u"WSAW_ZeigenVerbergenBauarten"_s, u"WSAW_Text"_s, k->text(0), {}, {},
                            {}, {}, Bauarten);
        const QString Liste = Bauarten.toString();
        // A labour value without construction types fits them all and stays, unless a node above
        // it is deleted.
        if (Liste.trimmed().isEmpty())
            continue;
        QVariant Zeigen;
        WertAusTabelleLesen(u"WSAW_ZeigenOderVerbergen"_s, u"WSAW_Text"_s, k->text(0), {}, {}, {},
                            {}, Zeigen);
        const bool Behalten = ArbeitBleibtBeiBauart(Liste, WertAlsInteger(Zeigen) != 0, Bauart[0], Bauart[1], Bauart[2]);
        // Its descendants come after it and were visited already; they go with it.
        if (!Behalten)
            delete k;
    }
    FortschrittBeenden();
    StatusbarTextSetzen(QString(), 3);
    Baum->setUpdatesEnabled(true);
    // Runs what is connected to the grid's click, as if the user had clicked the current cell.
    if (Grid)
        emit Grid->clicked(Grid->currentIndex());
}

} // namespace korv
