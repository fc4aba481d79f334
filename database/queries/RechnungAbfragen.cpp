/*
 * Reads the rows an invoice's amounts are made of and hands them to the shared amount rules, which
 * do the arithmetic. There are two paths to the same totals: RechnungKopfBetraege_AusDB queries
 * one invoice table by table, while TRechnungBetraegeLeser reads whole blocks, sorts the rows in
 * memory and splits them by invoice. Both must pass on the same values in the same order, so a
 * change to the columns or to the handling of NULL in one belongs in the other too. The rest sets
 * up invoice searches and checks or removes the link to a source document.
 */
#include "database/queries/RechnungAbfragen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/Schluesselbloecke.h"
#include "database/sql/RechnungSQL.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"


#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Keeps NULL apart from a stored 0, so that the amount rules can tell a missing value from zero.
std::optional<double> ZahlRechnungAbfragen(const data::Statement& z, int Spalte)
{
    const QVariant v = z.value(Spalte);
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The columns of the invoice's rows of a table in line order, read through a bare statement: the
// amounts keep none of the rows. Each row is handed over to Zeile.
template <typename ZeileLesen>
void ZeilenLesen(const QString& Tabelle, const QString& Verweis, const QString& Zeilenfeld, const QStringList& Felder,
                 qint64 RechnungID, ZeileLesen&& Zeile)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    for (const QString& f : Felder)
        s.AddFeld(f);
    s.AddWhere(Verweis, RechnungID, u"="_s);
    s.AddSort(Zeilenfeld);
    // Only the text is handed over, without parameters, which is why WerteBinden stays off and the
    // numeric key is part of the text.
    data::Statement z(SQLVerbindungOffen(), s.SQLausgeben());
    z.openCursor();
    // Zeile gets the statement standing on the current row and has to copy what it needs before it
    // returns; column numbers follow the order of Felder.
    while (z.fetch())
        Zeile(z);
}

// Vorhanden stays false when no row was read, which tells a missing invoice from one with an empty
// state.
struct TKopfRechnungAbfragen {
    bool Vorhanden = false;
    QString Zustand;
    std::optional<double> UStProzent;
};

TKopfRechnungAbfragen KopfLesen(qint64 RechnungID)
{
    TKopfRechnungAbfragen k;
    ZeilenLesen(tabelle::DEBRECHHEAD, feld::DRH_ID, feld::DRH_ID, {feld::DRH_Zustand, feld::DRH_Rechnung_ArbeitUSTprozent},
                RechnungID, [&k](const data::Statement& z) {
                    k = {true, z.value(0).toString(), ZahlRechnungAbfragen(z, 1)};
                });
    return k;
}

TRechnungArbeiten ArbeitenLesen(qint64 RechnungID, std::optional<double> UStProzent)
{
    QList<std::optional<double>> Brutto;
    ZeilenLesen(tabelle::DEBRECHARBEITEN, feld::DRA_Head_Nr, feld::DRA_Zeile, {feld::DRA_Brutto}, RechnungID,
                [&Brutto](const data::Statement& z) { Brutto << ZahlRechnungAbfragen(z, 0); });
    return RechnungArbeitenBerechnen(Brutto, UStProzent);
}

} // namespace

TMaterialSummen PositionsBetraegeBerechnen_AusDB(qint64 RechnungID)
{
    QList<TMaterialzeile> Zeilen;
    ZeilenLesen(tabelle::DEBRECHLINE, feld::DRL_Head_Nr, feld::DRL_Zeile,
                {feld::DRL_Menge, feld::DRL_Brutto_1Einheit, feld::DRL_Brutto_Aufpreis, feld::DRL_AufpreisTyp,
                 feld::DRL_USt_ProzentZahl},
                RechnungID, [&Zeilen](const data::Statement& z) {
                    // A missing quantity counts as 0, whereas missing prices and VAT rates stay
                    // empty for MaterialBerechnen to judge. BlockLesen has to treat them alike.
                    Zeilen.append({ZahlRechnungAbfragen(z, 0).value_or(0), ZahlRechnungAbfragen(z, 1), ZahlRechnungAbfragen(z, 2), z.value(3).toString(), ZahlRechnungAbfragen(z, 4)});
                });
    return MaterialBerechnen(Zeilen);
}

double ZahlungsBetraegeSummieren_AusDB(std::optional<qint64> RechnungID)
{
    if (!RechnungID)
        return 0;
    QList<std::optional<double>> Betraege;
    ZeilenLesen(tabelle::DEBRECHZAHLUNG, feld::DRZ_HeadID, feld::DRZ_Zeile, {feld::DRZ_Betrag}, *RechnungID,
                [&Betraege](const data::Statement& z) { Betraege << ZahlRechnungAbfragen(z, 0); });
    return ZahlungenSummieren(Betraege);
}

TRechnungKopfBetraege RechnungKopfBetraege_AusDB(qint64 RechnungID)
{
    // The head comes first: it supplies the VAT rate for the labour lines, and without it the
    // three line tables are not queried.
    const TKopfRechnungAbfragen k = KopfLesen(RechnungID);
    if (!k.Vorhanden)
        return RechnungKopfBetraegeBerechnen({}, {}, {}, 0);
    return RechnungKopfBetraegeBerechnen(k.Zustand, ArbeitenLesen(RechnungID, k.UStProzent),
                                         PositionsBetraegeBerechnen_AusDB(RechnungID),
                                         ZahlungsBetraegeSummieren_AusDB(RechnungID));
}

namespace {

// The rows of one line table for a block of invoices: each invoice's values with their line
// numbers, put into line order before they are added.
template <typename Wert>
class TZeilenJeRechnung {
public:
    void Hinzufuegen(qint64 Rechnung, qint64 Zeile, Wert w) { Zeilen_.push_back({Rechnung, Zeile, std::move(w)}); }
    void Ordnen()
    {
        // Sorts by invoice, then line: (5,2), (4,9), (5,1) becomes (4,9), (5,1), (5,2). The line
        // order matters because a sum of doubles can change in its last bits with the order of
        // adding.
        std::sort(Zeilen_.begin(), Zeilen_.end(), [](const TEintrag& a, const TEintrag& b) {
            return a.Rechnung != b.Rechnung ? a.Rechnung < b.Rechnung : a.Zeile < b.Zeile;
        });
    }
    // The values of the invoice in line order (after Ordnen).
    QList<Wert> Von(qint64 Rechnung) const
    {
        // The binary search finds the invoice's first row, and the loop stops at the next invoice.
        // This works only on sorted rows; an invoice without rows gives an empty list.
        auto i = std::lower_bound(Zeilen_.begin(), Zeilen_.end(), Rechnung,
                                  [](const TEintrag& e, qint64 r) { return e.Rechnung < r; });
        QList<Wert> l;
        for (; i != Zeilen_.end() && i->Rechnung == Rechnung; ++i)
            l.append(i->W);
        return l;
    }

private:
    struct TEintrag {
        qint64 Rechnung;
        qint64 Zeile;
        Wert W;
    };
    std::vector<TEintrag> Zeilen_;
};

} // namespace

TRechnungKopfBetraege RechnungKopfBetraegeAusZeilen(const QString& Zustand, std::optional<double> ArbeitUStProzent,
                                                    const TRechnungZeilenBetraege& Zeilen)
{
    return RechnungKopfBetraegeBerechnen(Zustand, RechnungArbeitenBerechnen(Zeilen.ArbeitenBrutto, ArbeitUStProzent),
                                         Zeilen.Material, Zeilen.Zahlungen);
}

namespace {
// Invoices read at a time: each table is read by one range of keys per block, so a block costs
// three or four statements however many invoices it holds; larger blocks only hold more rows.
constexpr qsizetype BlockRechnungAbfragen = 1000;
// A gap between listed keys wider than this starts another range.
constexpr qint64 LueckeRechnungAbfragen = 20;
} // namespace

void TRechnungBetraegeLeser::BlockLesen(const QList<qint64>& Teil, QList<TKopf>* Koepfe,
                                        QHash<qint64, TRechnungZeilenBetraege>& Zeilen)
{
    // Each table by one range of keys per run of neighbouring keys (a list's keys are mostly
    // neighbours), added up here by the same rules as one invoice's rows (RechnungKopfBetraege_AusDB),
    // so that the list and the boxes show the same bits. Rows of invoices in a range that were not
    // asked for are passed over; without gaps no row needs that check.
    std::vector<qint64> Gefragt(Teil.begin(), Teil.end());
    // The gap test and the binary search below need the keys ascending and without duplicates;
    // Teil may come in any order and repeat keys.
    std::sort(Gefragt.begin(), Gefragt.end());
    Gefragt.erase(std::unique(Gefragt.begin(), Gefragt.end()), Gefragt.end());
    if (Gefragt.empty())
        return;
    // Keys 7, 8, 9 give 9 - 7 + 1 = 3, equal to their number, so there is no gap; 7, 8, 10 give 4
    // against 3 keys. A duplicate left in would falsify this: 7, 7, 9 would also count as gapless.
    const bool Lueckenlos = Gefragt.back() - Gefragt.front() + 1 == static_cast<qint64>(Gefragt.size());
    const auto IstGefragt = [&](qint64 id) {
        return Lueckenlos || std::binary_search(Gefragt.begin(), Gefragt.end(), id);
    };
    using RechnungSQL::TBetragsZeilen;
    const auto Lesen = [&](TBetragsZeilen Art, auto&& Zeile) {
        // The enum value is the index into the four texts, so its values must stay within 0 to 3.
        // The reference makes a text built here stay with the reader for later blocks.
        QString& Text = Texte_[static_cast<size_t>(Art)];
        if (Text.isEmpty())
            Text = RechnungSQL::BetragsZeilen(Art);
        // With keys 10, 12 and 40 the gap of 28 exceeds the limit, so 10 to 12 and 40 are read
        // separately, and rows of invoice 11 are dropped by the check. That check takes column 0
        // as the invoice's key, whichever table is read.
        SchluesselbereicheLesen(Teil, Text, LueckeRechnungAbfragen, [&](const data::Statement& z) {
            if (IstGefragt(z.value(0).toLongLong()))
                Zeile(z);
        });
    };
    if (Koepfe) {
        // Heads are appended, so whether this block found one shows only against the earlier size.
        const qsizetype Vorher = Koepfe->size();
        Lesen(TBetragsZeilen::Koepfe, [Koepfe](const data::Statement& z) {
            Koepfe->append({z.value(0).toLongLong(), z.value(1).toString(), ZahlRechnungAbfragen(z, 2)});
        });
        // Without a head there is nothing to add up: the invoices keep their empty totals.
        if (Koepfe->size() == Vorher)
            return;
    }
    TZeilenJeRechnung<std::optional<double>> Arbeiten, Zahlungen;
    TZeilenJeRechnung<TMaterialzeile> Material;
    Lesen(TBetragsZeilen::Arbeiten, [&Arbeiten](const data::Statement& z) {
        Arbeiten.Hinzufuegen(z.value(0).toLongLong(), z.value(1).toLongLong(), ZahlRechnungAbfragen(z, 2));
    });
    Lesen(TBetragsZeilen::Material, [&Material](const data::Statement& z) {
        // The invoice's key and the line number take columns 0 and 1, so the material values start
        // two columns later than in the query for a single invoice.
        Material.Hinzufuegen(z.value(0).toLongLong(), z.value(1).toLongLong(),
                             {ZahlRechnungAbfragen(z, 2).value_or(0), ZahlRechnungAbfragen(z, 3), ZahlRechnungAbfragen(z, 4), z.value(5).toString(), ZahlRechnungAbfragen(z, 6)});
    });
    Lesen(TBetragsZeilen::Zahlungen, [&Zahlungen](const data::Statement& z) {
        Zahlungen.Hinzufuegen(z.value(0).toLongLong(), z.value(1).toLongLong(), ZahlRechnungAbfragen(z, 2));
    });
    // Von searches by halves and needs the sorted order, so all three must be sorted before the
    // loop below.
    Arbeiten.Ordnen();
    Material.Ordnen();
    Zahlungen.Ordnen();
    // Each invoice asked for gets an entry, even one without rows: it then holds an empty labour
    // list and the totals of empty lists.
    for (qint64 id : Gefragt)
        Zeilen.insert(id, {Arbeiten.Von(id), MaterialBerechnen(Material.Von(id)), ZahlungenSummieren(Zahlungen.Von(id))});
}

QHash<qint64, TRechnungKopfBetraege> TRechnungBetraegeLeser::Lesen(const QList<qint64>& RechnungIDs)
{
    QHash<qint64, TRechnungKopfBetraege> Ergebnis;
    // Each invoice starts with empty totals, and those whose head is found are overwritten below,
    // so the result has an entry for every key given.
    for (qint64 id : RechnungIDs)
        Ergebnis.insert(id, RechnungKopfBetraegeBerechnen({}, {}, {}, 0));
    // 2500 keys make three blocks, starting at 0, 1000 and 2000; mid cuts the last one to 500.
    // Heads and lines are declared inside the loop, so only one block's rows are held at a time.
    for (qsizetype Anfang = 0; Anfang < RechnungIDs.size(); Anfang += BlockRechnungAbfragen) {
        QList<TKopf> Koepfe;
        QHash<qint64, TRechnungZeilenBetraege> Zeilen;
        BlockLesen(RechnungIDs.mid(Anfang, BlockRechnungAbfragen), &Koepfe, Zeilen);
        for (const TKopf& k : Koepfe)
            Ergebnis.insert(k.ID, RechnungKopfBetraegeAusZeilen(k.Zustand, k.UStProzent, Zeilen.value(k.ID)));
    }
    return Ergebnis;
}

QHash<qint64, TRechnungZeilenBetraege> TRechnungBetraegeLeser::ZeilenLesen(const QList<qint64>& RechnungIDs)
{
    QHash<qint64, TRechnungZeilenBetraege> Zeilen;
    Zeilen.reserve(RechnungIDs.size());
    // The null pointer skips the heads and with them the early return, so lines are read even for
    // a key that has no head. The results of all blocks gather in one hash.
    for (qsizetype Anfang = 0; Anfang < RechnungIDs.size(); Anfang += BlockRechnungAbfragen)
        BlockLesen(RechnungIDs.mid(Anfang, BlockRechnungAbfragen), nullptr, Zeilen);
    return Zeilen;
}

void OffeneRechnungenSuchen(data::Dataset& FDQ, const SQLAnweisung& Suche)
{
    SQLTextSetzen(FDQ, RechnungSQL::NurMitOffenemBetrag(Suche));
    FDQ.open();
}

SQLAnweisung RechnungSchnellsucheAnweisung(const TDatContRecArray& ControlRecs, const QString& Suchtext, bool MitShift)
{
    return SchnellsucheAnweisung_ControlRecs(ControlRecs, tabelle::DEBRECHHEAD, Suchtext, feld::DRH_ID, {}, {}, false,
                                             MitShift);
}

QStringList RechnungZustaendigeLesen()
{
    QStringList Namen;
    data::Statement z(SQLVerbindungOffen(), RechnungSQL::ZustaendigeMitarbeiter());
    z.openCursor();
    // Names that TextLeer counts as empty are left out, so the selection offers no blank entry.
    while (z.fetch())
        if (const QString n = z.value(0).toString(); !TextLeer(n))
            Namen << n;
    return Namen;
}

void RechnungenOhneZustaendigenAbfrage(data::Dataset& FDQ)
{
    SQLTextSetzen(FDQ, RechnungSQL::Offene(true, false));
}

void RechnungenKurzwahlAbfrage(data::Dataset& FDQ, const QString& Taste)
{
    // The key is resolved to a short name on each call, so a reassigned key takes effect at once.
    // Only the variant filtered by employee has a parameter, the name; the other is set without
    // one.
    const QString Kurzname = MitarbeiterZurKurzwahl(Taste);
    if (TextLeer(Kurzname))
        SQLTextSetzen(FDQ, RechnungSQL::Offene(false, false));
    else
        SQLTextSetzen(FDQ, RechnungSQL::Offene(false, true), {Kurzname});
}

SQLAnweisung RechnungArtikelSchnellsuche(const QString& Suchtext)
{
    return SchnellsucheAnweisung_Tabelle(tabelle::ARTIKEL, TextTrimmen(Suchtext),
                                         {feld::ART_ID, feld::ART_EigeneNr, feld::ART_Bezeichnung1, feld::ART_Bezeichnung2,
                                          feld::ART_Bezeichnung3, feld::ART_Hersteller, feld::ART_OriginalNr},
                                         feld::ART_Bezeichnung1, QString(), QString(), true);
}

namespace {
// Three outcomes: false for an order, true for a rental order, empty for any other text. Callers
// must test for the empty case before using the value, or an unknown kind would pass for an order.
std::optional<bool> IstMietauftrag(const QString& Bereich)
{
    if (TextGleich(Bereich, HerkunftAuftrag))
        return false;
    if (TextGleich(Bereich, HerkunftMietauftrag))
        return true;
    return std::nullopt;
}
} // namespace

bool RechnungsHerkunftVorhanden(const QString& Bereich, qint64 HerkunftID)
{
    const std::optional<bool> Miet = IstMietauftrag(Bereich);
    if (!Miet)
        return false;
    // The kind selects the statement, and one fetched row is enough to prove that the document
    // exists.
    data::Statement z(SQLVerbindungOffen(), RechnungSQL::HerkunftVorhanden(*Miet));
    z.setValue(0, HerkunftID);
    z.openCursor();
    return z.fetch();
}

void RechnungsHerkunftEntfernen(qint64 RechnungID, const QString& Bereich, std::optional<qint64> HerkunftID)
{
    // The transaction and both statements share this connection; a statement on another one would
    // not be covered by the commit.
    data::Connection& c = SQLVerbindungOffen();
    data::Transaction T(c);
    // With an unknown kind or no ID there is no document to address, so only the invoice's own
    // side is cleared.
    if (const std::optional<bool> Miet = IstMietauftrag(Bereich); Miet && HerkunftID) {
        data::Statement r(c, RechnungSQL::RueckverweisEntfernen(*Miet));
        r.setValue(0, *HerkunftID);
        r.run();
    }
    data::Statement h(c, RechnungSQL::HerkunftEntfernen());
    h.setValue(0, RechnungID);
    h.run();
    // The commit comes after both statements; an exception before it leaves the transaction
    // uncommitted, so the link is not removed on one side only.
    T.commit();
}

} // namespace korv
