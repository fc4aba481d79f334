// Filter buttons: set-up from the settings and applying a button's definition.
#include "controls/einstellungen/Filterbuttons.h"
#include "controls/GridListen.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "controls/ShellZuordnung.h"
#include "controls/StringGrids.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "database/sql/Listen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"
#include "platform/ui/StringGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Condition values with a special meaning: they ask whether the column is empty or filled and are
// not compared as text.
const QString OhneInhalt = u"[Ohne Inhalt]"_s;
const QString MitInhalt = u"[Mit Inhalt]"_s;

struct ButtonName {
    QString Code;
    QString Nummer;
};

// Takes the parts from the end of the object name: a name ending in "AB01" gives the code "AB" and
// the number "01". With fewer than four characters the code stays empty.
ButtonName NameTeile(const QAbstractButton* BB)
{
    const QString n = BB->objectName();
    return {n.size() >= 4 ? n.mid(n.size() - 4, 2) : QString(), n.right(2)};
}

// The query's field shown under the caption: by its display label, else a data field whose
// caption in the data dictionary it is (a query that no data window registered has no captions).
data::Field* FeldMitBeschriftung(const data::Dataset& q, const QString& Beschriftung)
{
    for (int i = 0; i < q.fieldCount(); ++i)
        if (TextGleich(q.field(i)->displayLabel(), Beschriftung))
            return q.field(i);
    for (int i = 0; i < q.fieldCount(); ++i)
        if (q.field(i)->kind() == data::FieldKind::Data
            && TextGleich(AnzeigeNameZuFeld(q.field(i)->fieldName()), Beschriftung))
            return q.field(i);
    return nullptr;
}

// One condition of the client-side filter, with the text that the log shows for it.
struct ClientBedingung {
    QString Text;
    std::function<bool(data::Dataset&)> Passt;
};

// Builds the test for one calculated field. "Rot##" matches "rot" but not "Rotbraun"; "Rot" and
// "Rot*" both match every value that begins with "Rot", in upper or lower case. The functions hold
// copies of field and value, since the dataset calls them after this method has returned.
ClientBedingung RechenfeldBedingung(const QString& Feld, const QString& Wert)
{
    if (TextGleich(Wert, OhneInhalt))
        return {u"(length("_s + Feld + u") < 1)"_s,
                [Feld](data::Dataset& d) { return d.fieldByName(Feld)->asString().isEmpty(); }};
    if (TextGleich(Wert, MitInhalt))
        return {u"(length("_s + Feld + u") > 0)"_s,
                [Feld](data::Dataset& d) { return !d.fieldByName(Feld)->asString().isEmpty(); }};
    if (Wert.endsWith(u"##"_s)) {
        const QString Genau = Wert.chopped(2);
        return {u"("_s + Feld + u" = '"_s + Genau + u"')"_s, [Feld, Genau](data::Dataset& d) {
                    return d.fieldByName(Feld)->asString().compare(Genau, Qt::CaseInsensitive) == 0;
                }};
    }
    const QString Anfang = Wert.endsWith(u'*') ? Wert.chopped(1) : Wert;
    return {u"("_s + Feld + u" = '"_s + Anfang + u"*')"_s, [Feld, Anfang](data::Dataset& d) {
                return d.fieldByName(Feld)->asString().startsWith(Anfang, Qt::CaseInsensitive);
            }};
}

} // namespace

// Sets visibility, hint and picture from the button's stored rows. Without a stored visibility,
// button "01" keeps its state and the others are hidden, so that a group without definitions still
// has one button leading to the settings.
void FilterButton_Einstellen(QAbstractButton* BB, bool ShowHint)
{
    if (!BB) {
        LogFehlerSchreiben(u"BB nicht assigned"_s, true);
        return;
    }
    LogZeileSchreiben(u"FilterButton_Einstellen 1 BB: "_s + BB->objectName(), true, 1);
    const ButtonName t = NameTeile(BB);
    const auto Zeilen = FilterButtonZeilen(BB->objectName());

    const auto Sichtbar = FilterButtonWert(Zeilen, u"sichtbar"_s);
    if (Sichtbar)
        BB->setVisible(TextGleich(*Sichtbar, u"ja"_s));
    else if (t.Nummer != u"01"_s)
        BB->setVisible(false);

    QString Hinweis = BB->toolTip();
    // The standard hint is more than a text: FilterButtonAusfuehren recognises by it a button that
    // is not yet defined. A stored hint replaces it.
    if (const auto h = FilterButtonWert(Zeilen, u"Hinweistext"_s))
        Hinweis = *h;
    else if (t.Nummer == u"01"_s && !(Sichtbar && TextGleich(*Sichtbar, u"ja"_s)))
        Hinweis = FilterButtonStandardHinweis;
    if (const auto u = FilterButtonWert(Zeilen, u"UserFilter"_s))
        Hinweis += u"\r\nPer Rechtsklick filtern nach: "_s + *u;
    BB->setToolTip(Hinweis);
    BB->setProperty("ShowHint", ShowHint);
    if (const auto b = FilterButtonWert(Zeilen, u"Bildindex"_s)) {
        LogZeileSchreiben(u"BB einstellen BB: "_s + BB->objectName() + u"  Bildindex: "_s + *b + u"  Bereich: "_s
                              + t.Code + u"  Nr: "_s + t.Nummer,
                          true, 1);
        BB->setIcon(QIcon());
        // The picture is passed on as a number in a property, after the old icon was cleared; a
        // text that is no number gives 0.
        BB->setProperty("Bildindex", b->trimmed().toInt());
    }
    LogZeileSchreiben(u"BB einstellen BB: "_s + BB->objectName() + u"  showhint: "_s + (ShowHint ? u"-1"_s : u"0"_s)
                          + u"  hint: "_s + Hinweis,
                      true, 1);
}

void FilterButtonWerteLesen(const QAbstractButton* BB, QString& Sort1, QString& Sort2, QString& UserFilter,
                            TFilterButtonWertArr& Werte)
{
    // Without a button the read runs with an empty name.
    FilterButtonWerteLesen(BB ? BB->objectName() : QString(), Sort1, Sort2, UserFilter, Werte);
}

// Works in two stages. Conditions on table columns go into a new SQL statement, while those on
// calculated fields and the value chosen by right-click become a filter on the opened result.
// After that come sorting, the selection of the first row and the hit count. The query has to be
// open before the right-click dialog, because its values are gathered from the result.
void FilterButtonAusfuehren(QAbstractButton* BB, data::Dataset* FDQ, bool RechtsKlick, QLabel* Treffer)
{
    if (!BB || !FDQ)
        return;
    // The whole tooltip is compared, so a hint with anything added to it counts as a defined
    // button.
    if (BB->toolTip() == FilterButtonStandardHinweis) {
        FehlendeEinstellungAbfragen(u"GB_"_s + NameTeile(BB).Code + u"_Filterbuttons"_s, {}, {}, false, false, false);
        return;
    }
    QString Sort1, Sort2, UserFilter;
    TFilterButtonWertArr Werte;
    FilterButtonWerteLesen(BB, Sort1, Sort2, UserFilter, Werte);

    QString Tabelle;
    TabelleZuQuery(FDQ, Tabelle);
    TSQL_Select Sel;
    Sel.AddTable(Tabelle);
    // Rows that are done or booked, and below it inactive ones, are left out whatever the button
    // defines, provided the query has such a column.
    if (data::Field* z = FeldMitBeschriftung(*FDQ, u"Zustand"_s)) {
        Sel.AddWhere(z->fieldName(), u"ERLEDIGT"_s, u"<>"_s);
        Sel.AddWhere(z->fieldName(), u"GEBUCHT"_s, u"<>"_s);
    }
    if (data::Field* i = FeldMitBeschriftung(*FDQ, u"INAKTIV"_s))
        Sel.AddWhere(i->fieldName(), false, u"="_s);

    std::vector<ClientBedingung> Client;
    QList<TFilterButtonWerte> Rechenfelder;
    for (const TFilterButtonWerte& w : std::as_const(Werte)) {
        // The database does not know a calculated field, so its condition is put aside for the
        // filter after opening.
        if (IstInternesRechenfeld(*FDQ, w.Feld, true)) {
            Rechenfelder << w;
            continue;
        }
        const QString Feld = FeldZuAnzeigeName(Tabelle, w.Feld);
        if (Feld == u"?"_s || Feld.isEmpty()) {
            // A stored condition on a column the table does not have: say so instead of
            // sending a statement that must fail, and leave the list as it is.
            ui::DialogService::warning(MeldungMitWertenInAnfuehrungszeichen(
                u"Der Filter-Button @@ filtert nach der Spalte @@, die es in der Liste nicht gibt. Bitte "
                "korrigieren Sie die Filter-Buttons in den Globalen Einstellungen."_s,
                BB->objectName(), w.Feld));
            return;
        }
        // The same four forms of a value as in RechenfeldBedingung, here as SQL conditions: empty,
        // filled, exact with "##", otherwise "like" without the closing asterisk.
        if (TextGleich(w.Wert, OhneInhalt))
            Sel.AddWhere(Feld, SQLNull(), u" IS "_s);
        else if (TextGleich(w.Wert, MitInhalt))
            Sel.AddWhere(Feld, SQLNull(), u" IS NOT "_s);
        else if (w.Wert.endsWith(u"##"_s))
            Sel.AddWhere(Feld, w.Wert.chopped(2), u"="_s);
        else
            Sel.AddWhere(Feld, w.Wert.endsWith(u'*') ? w.Wert.chopped(1) : w.Wert, u" like "_s);
    }

    // The filter of an earlier click was made for the earlier statement and must not act on the
    // new result.
    FDQ->setFiltered(false);
    FDQ->setFilter({});
    const QString SQL = Sel.SQLausgeben();
    if (SQL.isEmpty())
        return;
    FDQ->close();
    FDQ->setSql(SQL);
    LogZeileSchreiben(u"BB_FilterButtonClick SQL: "_s + SQL, true, 1);
    FDQ->open();

    if (RechtsKlick && !TextLeer(UserFilter)) {
        data::Field* f = FeldMitBeschriftung(*FDQ, UserFilter);
        if (!f) {
            LogFehlerSchreiben(u"Feldname zu DisplayLabel: "_s + UserFilter + u" nicht gefunden. Sender: "_s
                                   + BB->objectName(),
                               true);
        } else {
            const QString Feld = f->fieldName();
            QStringList Werte1;
            // The filter is not set yet, so the dialog can also offer values from rows that a
            // condition on a calculated field hides afterwards.
            FeldwerteSammeln(FDQ, Feld, Werte1);
            Fensterdienste().WertDialogSG_FensterErzeugen(1, u'G', {}, {});
            if (ui::StringGrid* SG = Fensterdienste().WertDialogSG_Grid()) {
                // One row more than there are values, as they start in row 1: three values give
                // four rows and fill rows 1 to 3.
                SG->setRowCount(int(Werte1.size()) + 1);
                for (int r = 0; r < Werte1.size(); ++r)
                    SG->setCell(r + 1, 0, Werte1[r]);
                StringGridSpaltenbreitenAnpassen(SG, true, -1, 10, 500, 800, 30);
                if (QWidget* d = SG->window(); d && d != SG) {
                    const QPoint Rechts = BB->mapToGlobal(QPoint(BB->width(), 0));
                    // The dialog's right edge lines up with that of the button, and its bottom
                    // ends 10 pixels above it. With the button's top right corner at 900, 500 and
                    // a dialog of 300 by 200 it moves to 600, 290.
                    d->move(Rechts.x() - d->frameGeometry().width(), Rechts.y() - 10 - d->frameGeometry().height());
                }
            }
            const QString Auswahl = Fensterdienste().WertDialogSG_Zeigen();
            // An empty answer adds no condition; the button's own definition still applies.
            if (!Auswahl.isEmpty()) {
                // The filter keeps the field's position instead of the pointer and fetches the
                // field anew from the dataset it is given.
                const int Index = f->index();
                Client.push_back({u"("_s + Feld + u"='"_s + Auswahl + u"')"_s, [Index, Auswahl](data::Dataset& d) {
                                      return d.field(Index)->asString().compare(Auswahl, Qt::CaseInsensitive) == 0;
                                  }});
            }
        }
    }
    for (const TFilterButtonWerte& w : std::as_const(Rechenfelder)) {
        QString Feld;
        RechenfeldZuAnzeigeName(FDQ, w.Feld, Feld);
        Client.push_back(RechenfeldBedingung(Feld, w.Wert));
    }

    QStringList Texte;
    for (const ClientBedingung& c : Client)
        Texte << c.Text;
    LogZeileSchreiben(u"FDQ.Filter: "_s + Texte.join(u" AND "_s), true, 1);
    if (!Client.empty()) {
        // The conditions are captured by value, because the filter lives on in the dataset after
        // the local list is gone. A row has to pass all of them.
        FDQ->setFilter([Client](data::Dataset& d) {
            for (const ClientBedingung& c : Client)
                if (!c.Passt(d))
                    return false;
            return true;
        });
        FDQ->setFiltered(true);
    }

    // Sort captions without a matching field are left out, so one valid caption is enough for
    // sorting; with two, the first one leads.
    QStringList SortFelder;
    for (const QString& s : {Sort1, Sort2})
        if (!TextLeer(s))
            if (data::Field* f = FeldMitBeschriftung(*FDQ, s))
                SortFelder << f->fieldName();
    // The name is used again at each click, so the index of the previous click has to go before a
    // new one is added.
    FDQ->removeIndex(u"FilterButton"_s);
    if (!SortFelder.isEmpty()) {
        FDQ->addIndex({u"FilterButton"_s, SortFelder.join(u';'), {}});
        FDQ->setIndexName(u"FilterButton"_s);
    } else {
        FDQ->setIndexName({});
    }

    // Selects the first hit and runs the grid's click handling for it; an empty result has no row
    // for that.
    if (QTableView* Grid = DBGzuFDQ(BB->window(), FDQ); Grid && !FDQ->isEmpty()) {
        FDQ->first();
        GridZellKlick(Grid);
    }
    if (Treffer) {
        const int n = FDQ->recordCount();
        // A count equal to the block size may mean that more rows are waiting, so it is shown as a
        // lower bound: with blocks of 50, 50 rows give "> 50 Treffer" and 12 give "12 Treffer".
        Treffer->setText((n == FDQ->fetchBlockSize() ? u"> "_s : QString()) + QString::number(n) + u" Treffer"_s);
    }
}

} // namespace korv
