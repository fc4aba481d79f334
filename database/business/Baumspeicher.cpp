// Tree storage in BLOBDIV and the small table utilities.
#include "database/business/Baumspeicher.h"

#include "core/Benutzerrechte.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLAnweisungen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Writes the node before its children, one tab per level, which is the order BaumAusText relies on
// to find parents. "A" with a child "B" becomes "A", then a tab and "B", each line ended by CR LF.
void KnotenSchreiben(const TBaumKnoten* Knoten, int Ebene, QByteArray& Text)
{
    Text += QByteArray(Ebene, '\t') + Knoten->Text().toUtf8() + "\r\n";
    for (const TBaumKnoten* k = Knoten->ErstesKind(); k; k = k->Naechster())
        KnotenSchreiben(k, Ebene + 1, Text);
}

// The caller owns the returned query, which is already open. It is empty when the row does not
// exist, so both callers test isEmpty before they read.
std::unique_ptr<data::Dataset> BlobDivZeile(int Zeile)
{
    TSQL_Select s;
    s.AddWhere(feld::BLOBDIV_ID, Zeile, u"="_s);
    auto q = SQLNeueAbfrage();
    s.SQLausgeben(q.get());
    q->open();
    return q;
}

int ZeilenZaehlen(data::Dataset& q)
{
    // Fetching everything first makes the count cover the whole result and not just the rows
    // fetched so far.
    q.fetchAll();
    return q.recordCount();
}

} // namespace

// The root itself is not written; its children are the level without tabs.
QByteArray BaumAlsText(const TTextBaum& Baum)
{
    QByteArray Text;
    for (const TBaumKnoten* k = Baum.Wurzel().ErstesKind(); k; k = k->Naechster())
        KnotenSchreiben(k, 0, Text);
    return Text;
}

void BaumAusText(TTextBaum& Baum, const QByteArray& Text)
{
    Baum.Leeren();
    // For A, tab B, two tabs C, tab D the path grows to A, B, C; D has level 1, is hung under A,
    // and the path becomes A, D.
    QList<TBaumKnoten*> Pfad; // the last node of each level
    for (QByteArray Zeile : Text.split('\n')) {
        // Splitting at the line feed leaves the CR behind; text with bare line feeds is read just
        // as well.
        if (Zeile.endsWith('\r'))
            Zeile.chop(1);
        if (Zeile.trimmed().isEmpty())
            continue;
        int Tabs = 0;
        while (Tabs < Zeile.size() && Zeile.at(Tabs) == '\t')
            ++Tabs;
        // A line can be at most one level below the previous one. Three tabs right after a top
        // node count as one, and a first line with tabs becomes a top node, which keeps the index
        // into Pfad valid.
        const int Ebene = std::min<int>(Tabs, int(Pfad.size()));
        const QString Beschriftung = QString::fromUtf8(Zeile.mid(Tabs));
        TBaumKnoten* Knoten = Ebene == 0 ? Baum.Hinzufuegen(Beschriftung)
                                         : Pfad[Ebene - 1]->Hinzufuegen(Beschriftung);
        // Dropping the deeper levels keeps later lines from being hung under a branch that has
        // ended.
        Pfad.resize(Ebene);
        Pfad.append(Knoten);
    }
}

// Updates the row when it exists and otherwise adds it; only a new row needs its ID set.
void TreeViewInBlobDivSpeichern(const TTextBaum& Baum, int Zeile)
{
    auto q = BlobDivZeile(Zeile);
    if (!q->isEmpty()) {
        q->first();
        q->edit();
    } else {
        q->append();
        q->fieldByName(feld::BLOBDIV_ID)->setAsInteger(Zeile);
    }
    q->fieldByName(feld::BLOBDIV_Inhalt)->setAsBytes(BaumAlsText(Baum));
    q->post();
}

void TreeViewAusBlobDivLaden(TTextBaum& Baum, int Zeile)
{
    // Cleared before the query, so that a missing row leaves an empty tree and not the former
    // content.
    Baum.Leeren();
    auto q = BlobDivZeile(Zeile);
    if (q->isEmpty())
        return;
    q->first();
    BaumAusText(Baum, q->fieldByName(feld::BLOBDIV_Inhalt)->asBytes());
}

// Success is judged by counting the rows again after the delete, not by the delete itself. The
// count runs in the shared query FDQs1, whose former result is lost.
bool TabelleLeeren(const QString& Tabelle, data::Dataset* NeuOeffnen, bool ErfolgMelden,
                   bool RestMelden)
{
    SQLAusfuehrenAufFDQs1(SQL_TabelleLeeren(Tabelle));

    data::Dataset& q = FDQs1();
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.SQLausgeben(&q);
    q.open();
    const int Anzahl = ZeilenZaehlen(q);

    if (ErfolgMelden && Anzahl == 0)
        SQLMeldungZeigen(MeldungMitWerten(
            u"Die Tabelle  @@  wurde komplett geleert, es sind dort keine Datensätze mehr vorhanden."_s,
            Tabelle));
    if (RestMelden && Anzahl > 0)
        SQLMeldungZeigen(MeldungMitWerten(
            u"Die Tabelle  @@  konnte nicht komplett geleert werden, es sind dort noch  @@  Datensätze vorhanden."_s,
            Tabelle, QString::number(Anzahl)));

    // The caller's dataset gets a new query on the whole table and is opened even when rows are
    // left.
    if (NeuOeffnen) {
        TSQL_Select n;
        n.AddTable(Tabelle);
        n.SQLausgeben(NeuOeffnen);
        NeuOeffnen->open();
    }
    return Anzahl == 0;
}

bool DatensatzVorhanden(const QString& Feld1, const QVariant& Wert1, const QString& Feld2,
                        const QVariant& Wert2)
{
    TSQL_Select s;
    s.AddWhere(Feld1, Wert1, u"="_s);
    if (!TextTrimmen(Feld2).isEmpty())
        s.AddWhere(Feld2, Wert2, u"="_s);
    // A failing query counts as "not there", so false does not prove that the record is missing.
    try {
        data::Dataset& q = FDQs1();
        s.SQLausgeben(&q);
        q.open();
        return !q.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool DatensatzVorhanden_1Feld(const QString& Feld, const QVariant& Wert)
{
    return DatensatzVorhanden(Feld, Wert, {}, {});
}

// A true value may be stored as a boolean, -1 or 1, so each form is counted. The largest count is
// used, not the sum, since one row can match several forms: two rows found by both true and 1
// count as 2, not 4.
bool BoolFeldAnzahlHoechstens(const QString& Tabelle, const QString& BoolFeld,
                              const TDatContRecArray&, int n)
{
    int Hoechste = 0;
    for (const QVariant& Wert : {QVariant(true), QVariant(-1), QVariant(1)}) {
        TSQL_Select s;
        s.AddTable(Tabelle);
        s.AddWhere(BoolFeld, Wert, u"="_s);
        data::Dataset& q = FDQs1();
        s.SQLausgeben(&q);
        q.open();
        Hoechste = std::max(Hoechste, ZeilenZaehlen(q));
    }
    return Hoechste <= n;
}

void SQLAnweisungAusfuehren(data::Dataset& Liste)
{
    // The password is asked before the statement; a cancelled or wrong one ends the method without
    // a message from here.
    const std::optional<QString> Passwort = ui::DialogService::password(
        u"Administrator"_s, u"Bitte geben Sie das Administrator-Passwort ein."_s);
    if (!Passwort || !AdminPasswortPruefen(*Passwort, u"admin"_s))
        return;
    const std::optional<QString> Eingabe =
        ui::DialogService::input(u"SQL Statement"_s, QString(), QString());
    if (!Eingabe || TextTrimmen(*Eingabe).isEmpty())
        return;
    if (TextTrimmen(*Eingabe).left(6).toLower() != u"select") {
        SQLMeldungZeigen(u"Es sind nur SELECT-Abfragen erlaubt"_s);
        return;
    }
    // An error from the entered statement is shown together with its text and does not reach the
    // caller.
    try {
        SQLTextSetzen(Liste, *Eingabe);
        Liste.open();
    } catch (const std::exception& e) {
        SQLFehlerZeigen(*Eingabe, QString::fromUtf8(e.what()));
    }
}

} // namespace korv
