/*
 * Turns a list of rental order numbers into printable list reports and into totals for VAT,
 * partner settlement and turnover. MietlistenKoepfeLesen is the common base: it reads the order
 * heads, computes their total price and restores the caller's order, and the partner and turnover
 * sums as well as the report work on its result. The VAT sum instead takes its splits from
 * MietauftraegeUStBetraegeErmitteln. TMietlistenReport::Vorbereiten copies the heads into an
 * in-memory data source and lays out bands and columns from a table per list type. The field names
 * in that table, in the data source and in the row building have to agree.
 */
#include "database/queries/Mietlistenreports.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Programm.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Mietpreise.h"
#include "database/business/ReportLayoutTexte.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/Reportbausteine.h"
#include "database/queries/Schluesselbloecke.h"
#include "database/sql/MietreportSQL.h"
#include "platform/data/Statement.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

using namespace reportbau;

namespace {

// Keeps a NULL price apart from a stored 0: NULL becomes nullopt, while 0 stays a value.
std::optional<double> ZahlMietlistenreports(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

QList<TMietlistenKopf> MietlistenKoepfeLesen(const QList<qint64>& MIH_IDs)
{
    // Column positions are looked up by name in this list, so MietreportSQL::ListenKoepfe must
    // select its columns in the same order. A name that is not in the list gives position -1.
    const QStringList Felder = MietreportSQL::ListenkopfFelder();
    // Keyed by order number because the rows arrive by key range, not in the order of MIH_IDs.
    QHash<qint64, TMietlistenKopf> Gelesen;
    // Read by ranges of keys, as the listed orders are mostly neighbours; rows not listed are
    // skipped below.
    SchluesselbereicheLesen(MIH_IDs, MietreportSQL::ListenKoepfe(), 50, [&](const data::Statement& s) {
        auto W = [&](const char* f) { return s.value(int(Felder.indexOf(QString::fromUtf8(f)))); };
        auto T = [&](const char* f) { return W(f).toString(); };
        TMietlistenKopf k;
        k.ID = W("MIH_ID").toLongLong();
        k.Zustand = T("MIH_Zustand");
        k.TourTyp = T("MIH_Tour_Typ");
        k.KundeName = T("MIH_Kunde_Name");
        k.KundeVorname = T("MIH_Kunde_Vorname");
        k.Bereich = T("MIH_Bereich");
        k.StartOrt = T("MIH_Start_Ort");
        k.ZielOrt = T("MIH_Ziel_Ort");
        k.Kurztext = T("MIH_Objekt_Kurztext");
        k.StartDatum = W("MIH_Start_Datum_Zahl").toInt();
        // A reference into k, so the assignments below fill the head stored with the order, which
        // the long texts of the report are later made from.
        TMietKopf& m = k.Kopf;
        m.ID = int(k.ID);
        m.StartDatum = k.StartDatum;
        m.StartZeit = T("MIH_Start_Zeit");
        m.ZielDatum = W("MIH_Ziel_Datum_Zahl").toInt();
        m.ZielZeit = T("MIH_Ziel_Zeit");
        m.Erstellt = W("MIH_created_DT").toDouble();
        m.Zustand = k.Zustand;
        m.Bereich = k.Bereich;
        m.StartOrt = k.StartOrt;
        m.ZielOrt = k.ZielOrt;
        m.PreisObjekte = ZahlMietlistenreports(W("MIH_Preis_Objekte"));
        m.PreisLogistik = ZahlMietlistenreports(W("MIH_Preis_Logistik"));
        m.PreisAufpreis = ZahlMietlistenreports(W("MIH_Preis_Aufpreis"));
        // Has to follow the filling of m, since the total is computed from that head. The partner
        // data below takes over the same total.
        k.PreisTotal = MietKopfAnzeige(m).PreisTotal;
        k.Partner.Ausfuehrung = T("MIH_Partner_Ausfuehrung");
        k.Partner.PreisTotal = k.PreisTotal;
        k.Partner.ZahlungenErledigt = W("MIH_Partner_Zahlungen_Erledigt").toBool();
        for (int i = 0; i < 3; ++i) {
            // The payment columns are numbered from 1: i = 0 reads MIH_Partner_Zahlung1_Richtung,
            // _Betrag and _Zustand, and i = 2 reads those of MIH_Partner_Zahlung3.
            const QString p = u"MIH_Partner_Zahlung"_s + QString::number(i + 1);
            k.Partner.Zahlungen[i] = {s.value(int(Felder.indexOf(p + u"_Richtung"_s))).toString(),
                                      s.value(int(Felder.indexOf(p + u"_Betrag"_s))).toDouble(),
                                      s.value(int(Felder.indexOf(p + u"_Zustand"_s))).toString()};
        }
        Gelesen.insert(k.ID, k);
    });
    QList<TMietlistenKopf> Liste;
    QSet<qint64> Gesehen;
    // Walking the caller's list restores its order, and Gesehen drops repeats. With 7, 3, 7, 9 and
    // no order 9, the result is 7, 3.
    for (qint64 id : MIH_IDs) {
        const auto k = Gelesen.constFind(id);
        if (k == Gelesen.cend() || Gesehen.contains(id))
            continue;
        Gesehen.insert(id);
        Liste << *k;
    }
    return Liste;
}

TListenUSt Umsatzsteuer_Mietauftragsliste_Berechnen(const QList<qint64>& MIH_IDs, const TMietzeilenPreisung& Preise)
{
    TListenUSt e;
    const QHash<qint64, TUStRecArr> Splits = MietauftraegeUStBetraegeErmitteln(MIH_IDs, Preise);
    // Without any split e is returned with Ok still false, which makes Vorbereiten give up on the
    // overview with sums.
    if (Splits.isEmpty())
        return e;
    // Looked up once before the loop, so the log text is not built for each order when the level
    // is above 2.
    const bool Loggen = Programm().Log.GlobalLogLevel <= 2;
    QSet<qint64> Gesehen;
    for (qint64 id : MIH_IDs) {
        const auto s = Splits.constFind(id);
        // An order listed twice must be added once, or its amounts would count double in the rate
        // sums and in the turnover.
        if (s == Splits.cend() || Gesehen.contains(id))
            continue;
        Gesehen.insert(id);
        UStSummenHinzufuegen(e.Summen, *s, e.Umsatz);
        // The logged turnover is the running total up to and including this order, not the order's
        // own amount.
        if (Loggen)
            LogZeileSchreiben(u"ID: "_s + QString::number(id) + u"  Umsatz: "_s + FloatZuText(2, 2, e.Umsatz), false, 2);
        QString Kurz;
        UStAufteilungText(*s, true, Kurz);
        e.Detailtexte.insert(id, Kurz);
    }
    e.Ok = !Gesehen.isEmpty();
    return e;
}

TPartnerSummen PartnerReport_SummenErmitteln(const QList<qint64>& MIH_IDs)
{
    QList<TPartnerAuftrag> Auftraege;
    for (const TMietlistenKopf& k : MietlistenKoepfeLesen(MIH_IDs))
        Auftraege << k.Partner;
    // If the setting is missing, the settlement is computed with an empty short name.
    const QString Wir = EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, u"Firma_AbkuerzungIntern"_s).value_or(QString());
    return PartnerSummenErmitteln(Auftraege, Wir);
}

TTourUmsatz UmsatzlisteErzeugen(const QList<qint64>& MIH_IDs, bool TT_Alles, bool TT_Fest, bool TT_Anfrage)
{
    TTourUmsatz u;
    // The heads are read anew from the database, so the turnover reflects the orders as stored at
    // this call, not those of a report prepared earlier.
    for (const TMietlistenKopf& k : MietlistenKoepfeLesen(MIH_IDs))
        if (TourZaehlt(k.Zustand, k.TourTyp, TT_Alles, TT_Fest, TT_Anfrage)) {
            ++u.Touren;
            u.Umsatz += k.PreisTotal;
        }
    return u;
}

QString MietlistenDrucker(TMietliste Art)
{
    // There is no default branch; a value outside the enumeration falls through to the empty name
    // at the end. A new list type needs a case here as well as in Spalten and Titel.
    switch (Art) {
    case TMietliste::Komprimiert:
    case TMietliste::Detailliert:
        return u"Mietvertrag_Liste"_s;
    case TMietliste::UebersichtMitSummen:
    case TMietliste::UebersichtOhneSummen:
        return u"Mietvertrag_Uebersicht"_s;
    case TMietliste::VerwendeteObjekte:
        return u"MietListeObjekte"_s;
    case TMietliste::Partner:
        return u"MietPartner_Liste"_s;
    }
    return {};
}

namespace {

// The name links three places in Vorbereiten: the data source of the master band, the field
// references in its memos and the registration with setDataSource.
const QString QuelleMietlistenreports = u"MietHead"_s;
// Thirteen fields, in exactly the order in which Vorbereiten passes the values to addRow. A field
// added or moved here has to be added or moved there too, or columns would show values of their
// neighbours.
const QStringList QuellFelder{feld::MIH_ID, u"Start"_s,     u"Kunde"_s,      u"Bereich"_s,  u"Orte"_s,
                              u"Objekte"_s, u"Langtext"_s, u"Zustand"_s,    u"TourTyp"_s,  u"Total"_s,
                              u"UStDetails"_s, u"Ausfuehrung"_s, u"Zahlungen"_s};

// One printed column. Feld must be one of QuellFelder; Betrag makes the column right-aligned with
// two decimals.
struct TListenSpalte {
    const char* Titel;
    const char* Feld;
    double Breite;
    bool Betrag;
};

// The widths of each list add up to 190, the width the sum lines use too. The compressed list, for
// example, has 12 + 24 + 40 + 24 + 52 + 18 + 20 = 190, so widening one column means narrowing
// another.
QList<TListenSpalte> Spalten(TMietliste Art)
{
    switch (Art) {
    case TMietliste::Komprimiert:
        return {{"ID", "MIH_ID", 12, false},      {"Start", "Start", 24, false},     {"Kunde", "Kunde", 40, false},
                {"Bereich", "Bereich", 24, false}, {"Objekte", "Objekte", 52, false}, {"Zustand", "Zustand", 18, false},
                {"Total", "Total", 20, true}};
    case TMietliste::Detailliert:
        // The column titled "Objekte" prints the field Langtext here and for the used objects, but
        // the short text in the other lists. Vorbereiten computes long texts for just these two
        // types, so Langtext would be empty elsewhere.
        return {{"ID", "MIH_ID", 12, false},  {"Start", "Start", 24, false},        {"Kunde", "Kunde", 36, false},
                {"Orte", "Orte", 36, false},  {"Objekte", "Langtext", 62, false},   {"Total", "Total", 20, true}};
    case TMietliste::UebersichtMitSummen:
        return {{"ID", "MIH_ID", 12, false},         {"Start", "Start", 24, false},   {"Kunde", "Kunde", 40, false},
                {"Tour-Typ", "TourTyp", 20, false},   {"Zustand", "Zustand", 20, false},
                {"USt", "UStDetails", 54, false},     {"Total", "Total", 20, true}};
    case TMietliste::UebersichtOhneSummen:
        return {{"ID", "MIH_ID", 12, false},         {"Start", "Start", 24, false},   {"Kunde", "Kunde", 40, false},
                {"Tour-Typ", "TourTyp", 20, false},   {"Zustand", "Zustand", 20, false},
                {"Objekte", "Objekte", 54, false},    {"Total", "Total", 20, true}};
    case TMietliste::VerwendeteObjekte:
        return {{"ID", "MIH_ID", 12, false}, {"Start", "Start", 24, false}, {"Kunde", "Kunde", 40, false},
                {"Objekte", "Langtext", 114, false}};
    case TMietliste::Partner:
        return {{"ID", "MIH_ID", 12, false},           {"Start", "Start", 24, false}, {"Kunde", "Kunde", 36, false},
                {"Ausführung", "Ausfuehrung", 22, false}, {"Zahlungen", "Zahlungen", 76, false},
                {"Total", "Total", 20, true}};
    }
    return {};
}

QString Titel(TMietliste Art)
{
    switch (Art) {
    case TMietliste::Komprimiert:
    case TMietliste::Detailliert:
        return u"Mietaufträge"_s;
    case TMietliste::UebersichtMitSummen:
    case TMietliste::UebersichtOhneSummen:
        return u"Mietaufträge Übersicht"_s;
    case TMietliste::VerwendeteObjekte:
        return u"Verwendete Objekte"_s;
    case TMietliste::Partner:
        return u"Partner-Aufträge"_s;
    }
    return {};
}

// One line per payment, in the form direction, amount and, if present, the state in brackets. A
// payment is left out when it has neither a direction nor an amount; a direction with amount 0 is
// still printed.
QString Zahlungstext(const TPartnerAuftrag& p)
{
    QStringList z;
    for (const TPartnerZahlung& a : p.Zahlungen)
        if (TextNichtLeer(a.Richtung) || a.Betrag != 0)
            z << TextTrimmen(a.Richtung) + u": "_s + BetragAlsText(a.Betrag)
                     + (TextNichtLeer(a.Zustand) ? u" ("_s + TextTrimmen(a.Zustand) + u")"_s : QString());
    return z.join(u"\r\n"_s);
}

// Title in the left 110, value right-aligned in the remaining 80. The value is finished text, so
// its memo is not evaluated for expressions.
void Summenwert(report::Band* b, const QString& Name, double Oben, const QString& Titel, const QString& Wert)
{
    Memo(b, Name + u"_Titel"_s, 0, Oben, 110, Titel);
    auto* m = Memo(b, Name, 110, Oben, 80, Wert, -1, Qt::AlignRight);
    m->expressions = false;
}

} // namespace

bool TMietlistenReport::Vorbereiten(TMietliste Art, const QList<qint64>& MIH_IDs, double Heute,
                                    const TMietzeilenPreisung& Preise)
{
    TListenUSt USt;
    // Done before the report or the data source is touched, so after a false return an earlier
    // prepared report is still complete. For the other list types USt stays at its defaults.
    if (Art == TMietliste::UebersichtMitSummen) {
        USt = Umsatzsteuer_Mietauftragsliste_Berechnen(MIH_IDs, Preise);
        if (!USt.Ok)
            return false;
    }
    const QList<TMietlistenKopf> Koepfe = MietlistenKoepfeLesen(MIH_IDs);
    QStringList Langtexte;
    // Long texts need further database reads for pricing, so they are made just for the two lists
    // that print them.
    if (Art == TMietliste::Detailliert || Art == TMietliste::VerwendeteObjekte) {
        QList<TMietKopf> Liste;
        for (const TMietlistenKopf& k : Koepfe)
            Liste << k.Kopf;
        TMietpreisDatenbankQuelle q;
        Langtexte = Langtext_inFDQ_eintragen(q, Liste, Heute);
    }

    // Fields and rows are set anew, so the same object can prepare several lists one after the
    // other.
    Koepfe_.setFields(QuellFelder);
    Koepfe_.clearRows();
    for (int i = 0; i < Koepfe.size(); ++i) {
        const TMietlistenKopf& k = Koepfe[i];
        // Langtexte runs parallel to Koepfe by index. For lists without long texts or VAT details,
        // value() returns an empty string instead of failing on the missing entry.
        Koepfe_.addRow({k.ID, MietKopfAnzeige(k.Kopf).StartDatumText, TextTrimmen(k.KundeName + u", "_s + k.KundeVorname),
                        k.Bereich, k.StartOrt + u" → "_s + k.ZielOrt, k.Kurztext, Langtexte.value(i), k.Zustand,
                        k.TourTyp, k.PreisTotal, USt.Detailtexte.value(k.ID), k.Partner.Ausfuehrung,
                        Zahlungstext(k.Partner)});
    }

    report::Report& r = Report_;
    r.clear();
    // Both overview types share the last name; they differ in their columns and in the sum band.
    r.name = Art == TMietliste::Partner ? u"frxReport_Partner"_s
             : Art == TMietliste::VerwendeteObjekte ? u"frxReport_Miethead_VerwendeteObjekte"_s
             : Art == TMietliste::Komprimiert ? u"frxReport_Miethead_Komprimiert"_s
             : Art == TMietliste::Detailliert ? u"frxReport_Miethead_Detailiert"_s
                                              : u"frxReport_Miethead_Uebersicht"_s;
    Band* rt = Listentitel(r, Titel(Art), 20);
    Memo(rt, u"Memo_Anzahl_Auftraege"_s, 0, 10, 100, u"Anzahl Aufträge: "_s + QString::number(Koepfe.size()))
        ->expressions = false;

    Band* ph = r.addBand(u"PH"_s, BandKind::PageHeader, 6);
    Band* md = r.addBand(u"Band_Auftraege"_s, BandKind::MasterData, kZeile);
    md->dataSource = QuelleMietlistenreports;
    double Links = 0;
    // Links is the left edge of the next column: 0, 12, 36, 76, 100, 152 and 170 for the
    // compressed list. Each memo is 1 narrower than its column, which leaves a gap between
    // neighbours.
    for (const TListenSpalte& s : Spalten(Art)) {
        const QString F = QString::fromUtf8(s.Feld);
        const Qt::Alignment a = s.Betrag ? Qt::AlignRight : Qt::AlignLeft;
        auto* k = Memo(ph, u"M_Spalte_"_s + F, Links, 0, s.Breite - 1, QString::fromUtf8(s.Titel), -1, a);
        k->font.setBold(true);
        k->frame.bottom = true;
        // Expressions stay on here, unlike in the sum memos, because the content is a field
        // reference resolved for each row. The 2 is the number of decimals for amounts; -1 sets
        // none.
        auto* m = Memo(md, u"M_"_s + F, Links, 0, s.Breite - 1, Feld(QuelleMietlistenreports, F), s.Betrag ? 2 : -1, a);
        // Payments and long texts can take several lines, so the memo has to grow with them.
        m->canGrow = true;
        Links += s.Breite;
    }

    if (Art == TMietliste::UebersichtMitSummen) {
        Band* sb = r.addBand(u"Summenband"_s, BandKind::ReportSummary, 20);
        // The long form of the breakdown over all orders; the short form per order is already in
        // the UStDetails column.
        QString Lang;
        UStAufteilungText(USt.Summen, false, Lang);
        auto* m = Memo(sb, u"M_UStSumme"_s, 0, 1, 120, Lang);
        m->canGrow = true;
        m->expressions = false;
        Memo(sb, u"Memo_Summe_Umsatz_Titel"_s, 120, 1, 40, u"Umsatz:"_s, -1, Qt::AlignRight)->font.setBold(true);
        auto* u = Memo(sb, u"Memo_Summe_Umsatz"_s, 160, 1, 30, FloatZuText(2, 2, USt.Umsatz), -1, Qt::AlignRight);
        u->font.setBold(true);
        u->expressions = false;
    } else if (Art == TMietliste::Partner) {
        // Reads the heads a second time from MIH_IDs instead of using Koepfe.
        const TPartnerSummen S = PartnerReport_SummenErmitteln(MIH_IDs);
        const struct {
            const char* Name;
            double Wert;
            const char* Titel;
        } Werte[] = {
            {"PartnerAnSelbst_Offen", S.PartnerAnSelbst_Offen, "Offen vom Partner an uns"},
            {"SelbstAnPartner_Offen", S.SelbstAnPartner_Offen, "Offen von uns an den Partner"},
            {"KundeAnSelbst_Offen", S.KundeAnSelbst_Offen, "Offen vom Kunden an uns"},
            {"FuerPartnerAusgefuehrt_EigenerAuftragswert", S.FuerPartnerAusgefuehrt_EigenerAuftragswert,
             "Für Partner ausgeführt: eigener Auftragswert"},
            {"FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten", S.FuerPartnerAusgefuehrt_BetragVomPartnerZuErhalten,
             "Für Partner ausgeführt: vom Partner zu erhalten"},
            {"FuerPartnerAusgefuehrt_BetragVomKundenZuErhalten", S.FuerPartnerAusgefuehrt_BetragVomKundenZuErhalten,
             "Für Partner ausgeführt: vom Kunden zu erhalten"},
            {"VomPartnerAusgefuehrt_BetragAnPartnerZuZahlen", S.VomPartnerAusgefuehrt_BetragAnPartnerZuZahlen,
             "Vom Partner ausgeführt: an den Partner zu zahlen"},
            {"VomPartnerAusgefuehrt_BetragVomKundenZuErhalten", S.VomPartnerAusgefuehrt_BetragVomKundenZuErhalten,
             "Vom Partner ausgeführt: vom Kunden zu erhalten"}};
        Band* sb = r.addBand(u"Summenband"_s, BandKind::ReportSummary, 50);
        double Oben = 1;
        for (const auto& w : Werte) {
            // Each sum is set as a numeric report variable under its plain name and also printed
            // as text in a memo with the prefix M_.
            r.setVariable(QString::fromUtf8(w.Name), w.Wert);
            Summenwert(sb, u"M_"_s + QString::fromUtf8(w.Name), Oben, QString::fromUtf8(w.Titel), FloatZuText(2, 2, w.Wert));
            Oben += kZeile;
        }
        // The two notes follow below the eight sums, with an extra gap of 1 and no title.
        Summenwert(sb, u"M_Zahlung_Partner_Differenz_Hinweis"_s, Oben + 1, {}, PartnerDifferenzHinweis(S));
        Summenwert(sb, u"M_UmsatzDifferenz_AusPartnerauftraegen"_s, Oben + 1 + kZeile, {}, UmsatzDifferenzHinweis(S));
    }
    // The report gets a pointer to the member Koepfe_, so it must not be used after this object is
    // gone. The rows have to stay unchanged until the report is printed.
    r.setDataSource(QuelleMietlistenreports, &Koepfe_);
    ReportKopfFuellen(r, TSuchFilter{});
    return true;
}

} // namespace korv
