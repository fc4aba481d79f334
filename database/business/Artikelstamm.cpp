// Article and article-group rules without a window.
#include "database/business/Artikelstamm.h"

#include "core/EAN13.h"
#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/business/BerechneteWerte.h"
#include "database/business/UStPreise.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <QSet>

#include <map>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Empty text, letters and values beyond int are refused by toInt, negative ones by the sign check.
// ID is overwritten even on false (0 for "12a", -5 for "-5"), so use it after true only.
bool IDAusText(const QString& Text, int& ID)
{
    bool ok = false;
    ID = TextTrimmen(Text).toInt(&ok);
    return ok && ID >= 0;
}

std::unique_ptr<data::Dataset> OeffnenArtikelstamm(TSQL_Select& Sel)
{
    return SQLAbfrageOeffnen(Sel.SQLausgeben());
}

} // namespace

const QList<TZusatz>& ZusatzPaare()
{
    // Built on the first call and shared from then on. Slot Nr stands at index Nr - 1, so a slot
    // number must be checked against 1..ZusatzAnzahl before indexing.
    static const QList<TZusatz> Paare = [] {
        QList<TZusatz> p;
        for (int n = 1; n <= ZusatzAnzahl; ++n)
            p.append({u"ART_Eigenschaft%1"_s.arg(n), u"AGR_Eigenschaft%1"_s.arg(n)});
        return p;
    }();
    return Paare;
}

bool ArtikelVKErmitteln(const QString& ID, int Datum, QString& UStBezeichnung, double& VK, double Menge)
{
    int ArtikelID = 0;
    if (!IDAusText(ID, ArtikelID) || Datum < 1)
        return false;
    // Locals take the result first, so that nothing written by a failed lookup reaches the
    // caller's outputs.
    QString Name;
    double Preis = 0.0;
    if (!ArtikelVKZeile(ArtikelID, Menge, Datum, Name, Preis))
        return false;
    UStBezeichnung = Name;
    VK = Preis;
    return true;
}

// Gathers the candidate suppliers first, either the given one or those with a price row started by
// the day, then asks LieferantenPreis for each. The number of hits decides between false, a single
// price and the empty answer that leaves the choice open.
bool ArtikelEKErmitteln(const QString& ID, int Datum, QString& Lieferant, QString& LieferantBestNr,
                        double& EK, double Menge)
{
    int ArtikelID = 0;
    if (!IDAusText(ID, ArtikelID) || Datum < 1)
        return false;
    QList<int> Lieferanten;
    if (!TextLeer(Lieferant)) {
        int L = 0;
        if (!IDAusText(Lieferant, L))
            return false;
        Lieferanten << L;
    } else {
        TSQL_Select Sel;
        // Without DISTINCT a supplier with two price rows, say from day 100 and day 200, would be
        // asked twice, give two hits and look like two suppliers below.
        Sel.DistinctSetzen();
        Sel.AddFeld(feld::ARTEK_Lieferant);
        Sel.AddWhere(feld::ARTEK_ID, ArtikelID, u"="_s);
        Sel.AddWhere(feld::ARTEK_AbDatum, Datum, u"<="_s);
        for (auto q = OeffnenArtikelstamm(Sel); !q->eof(); q->next())
            if (!q->field(0)->isNull())
                Lieferanten << q->field(0)->asInteger();
    }
    struct Treffer {
        int Lieferant;
        QString BestNr;
        double Preis;
    };
    QList<Treffer> Gueltig;
    for (int L : std::as_const(Lieferanten)) {
        Treffer t{L, {}, 0.0};
        if (LieferantenPreis(L, ArtikelID, t.BestNr, Menge, Datum, t.Preis))
            Gueltig << t;
    }
    if (Gueltig.isEmpty())
        return false;
    // Lieferant is filter and result in one, so it is cleared only here, after the filter has been
    // used and a valid price is certain.
    Lieferant.clear();
    LieferantBestNr.clear();
    EK = 0.0;
    // Prices of several suppliers: the caller has to choose one.
    if (Gueltig.size() > 1)
        return true;
    Lieferant = QString::number(Gueltig.first().Lieferant);
    LieferantBestNr = Gueltig.first().BestNr;
    EK = Gueltig.first().Preis;
    return true;
}

QString EigenschaftsName(int GruppenID, int Nr)
{
    if (Nr < 1 || Nr > ZusatzAnzahl)
        return {};
    TSQL_Select Sel;
    Sel.AddFeld(ZusatzPaare()[Nr - 1].Artikelgruppenfeld);
    Sel.AddWhere(feld::AGR_ID, GruppenID, u"="_s);
    auto q = OeffnenArtikelstamm(Sel);
    return q->eof() ? QString() : q->field(0)->asString();
}

// Reads the article row and its group row whole, one query each, and pairs them slot by slot in
// memory. Clearing Text first keeps old content from surviving a missing article.
void ArtikelZusatztextErmitteln(int ArtikelID, QString& Text)
{
    Text.clear();
    TSQL_Select Sel;
    Sel.AddTable(tabelle::ARTIKEL);
    Sel.AddWhere(feld::ART_ID, ArtikelID, u"="_s);
    auto Art = OeffnenArtikelstamm(Sel);
    if (Art->eof())
        return;
    std::unique_ptr<data::Dataset> Gruppe;
    if (data::Field* g = Art->fieldByName(feld::ART_ArtikelgruppeID); !g->isNull()) {
        TSQL_Select G;
        G.AddTable(tabelle::ARTIKELGRUPPEN);
        G.AddWhere(feld::AGR_ID, g->asInteger(), u"="_s);
        Gruppe = OeffnenArtikelstamm(G);
    }
    for (const TZusatz& z : ZusatzPaare()) {
        const QString Wert = Art->fieldByName(z.Artikelfeld)->asString();
        if (Wert.isEmpty())
            continue;
        // A value "rot" named "Farbe" adds "Farbe: rot" and three blanks; without a group row the
        // name stays empty and the piece starts with the colon.
        QString Name;
        if (Gruppe && !Gruppe->eof())
            Name = Gruppe->fieldByName(z.Artikelgruppenfeld)->asString();
        Text += Name + u": "_s + Wert + u"   "_s;
    }
}

// Goes from the name to the groups that use it in a slot, then to the articles of those groups,
// reading the same slot's article field. The same slot can carry different names in two groups, so
// the group has to be known before a value counts.
QStringList EigenschaftsWerte(const QString& Eigenschaftsname)
{
    QStringList Werte;
    if (TextLeer(Eigenschaftsname))
        return Werte;
    QSet<QString> Gesehen;
    for (const TZusatz& z : ZusatzPaare()) {
        TSQL_Select G;
        G.AddFeld(feld::AGR_ID);
        G.AddWhere(z.Artikelgruppenfeld, Eigenschaftsname, u"="_s);
        G.AddSort(feld::AGR_ID);
        QList<int> Gruppen;
        for (auto q = OeffnenArtikelstamm(G); !q->eof(); q->next())
            Gruppen << q->field(0)->asInteger();
        for (int Gruppe : std::as_const(Gruppen)) {
            TSQL_Select A;
            A.AddFeld(z.Artikelfeld);
            A.AddWhere(feld::ART_ArtikelgruppeID, Gruppe, u"="_s);
            A.AddSort(feld::ART_ID);
            for (auto q = OeffnenArtikelstamm(A); !q->eof(); q->next()) {
                const QString w = q->field(0)->asString();
                if (w.isEmpty() || Gesehen.contains(w))
                    continue;
                Gesehen.insert(w);
                Werte << w;
            }
        }
    }
    return Werte;
}

int EANInhaber(qint64 EAN, int EigeneID)
{
    if (EAN <= 0)
        return 0;
    TSQL_Select Sel;
    Sel.AddFeld(feld::ART_ID);
    Sel.AddWhere(feld::ART_BarcodeEAN13, EAN, u"="_s);
    // Leaves out the article itself, so that its own number is no duplicate; EAN13Erzeugen passes
    // -1 to leave out none.
    Sel.AddWhere(feld::ART_ID, EigeneID, u"<>"_s);
    auto q = OeffnenArtikelstamm(Sel);
    return q->eof() ? 0 : q->field(0)->asInteger();
}

QString EAN13Erzeugen(const std::function<bool()>& Abbrechen)
{
    // The highest number becomes a counter that runs up until a candidate has no holder. Nothing
    // is reserved or written: the number is free at the moment of the lookup, and a second call
    // can return it again until an article holds it.
    QVariant Hoechster;
    HoechsterBarcode_BeginnendMit40_InTabelle(Hoechster);
    qint64 Zaehler = ZaehlerAusEAN13(Hoechster.isNull() ? QString() : Hoechster.toString());
    for (;;) {
        if (Abbrechen && Abbrechen())
            return {};
        // Counting up before use skips the highest number itself. An empty candidate ends the
        // search too, so an empty answer does not prove a cancel.
        const QString Kandidat = EAN13AusZaehler(++Zaehler);
        if (Kandidat.isEmpty())
            return {};
        if (EANInhaber(Kandidat.toLongLong(), -1) == 0)
            return Kandidat;
    }
}

// Each group is looked up and updated on its own: a skipped or failed one does not stop the rest,
// and earlier updates are not taken back here. A text listed twice is written and counted twice.
int EigenschaftAnGruppenVererben(const QStringList& Gruppentexte, int Nr, const QString& Name,
                                 bool NurZahlen)
{
    if (Nr < 1 || Nr > ZusatzAnzahl)
        return 0;
    // Slot 3 gives "AGR_Eigenschaft3", and the two mark columns are formed from it by suffix, so
    // their names must keep this pattern.
    const QString Feld = ZusatzPaare()[Nr - 1].Artikelgruppenfeld;
    int Geschrieben = 0;
    for (const QString& Text : Gruppentexte) {
        TSQL_Select Sel;
        Sel.AddFeld(feld::AGR_ID);
        Sel.AddWhere(feld::AGR_Text, Text, u"="_s);
        QList<int> IDs;
        for (auto q = OeffnenArtikelstamm(Sel); !q->eof(); q->next())
            IDs << q->field(0)->asInteger();
        // A node that matches no row or several rows cannot be told which row it stands for.
        if (IDs.size() != 1)
            continue;
        auto U = TSQL_Update::Erzeugen();
        U->AddTable(tabelle::ARTIKELGRUPPEN);
        U->AddSet(Feld, Name);
        U->AddSet(Feld + u"_IstZahl"_s, NurZahlen);
        U->AddSet(Feld + u"_Vererben"_s, true);
        U->AddSet(feld::AGR_LastChange_DT, SQLJetzt());
        U->AddSet(feld::AGR_LastChange_User, SQLBenutzername());
        U->AddWhere(feld::AGR_ID, IDs.first(), u"="_s);
        if (SQLObjektAusfuehren(std::move(U)))
            ++Geschrieben;
    }
    return Geschrieben;
}

} // namespace korv
