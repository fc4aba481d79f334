/*
 * Builds three printouts as report objects: the rental contract, its blank form and the packing
 * list. For the two contract forms DesignBauen clears the report and lays out bands and named
 * memos; the preparing methods then set texts by memo name and add rows to the table the design is
 * bound to. Amounts and rates come from the pricing source and the VAT split, standard phrases
 * from the settings. The packing list gathers its orders first and builds its design from the
 * result. The reports read their rows from tables registered by address, which must live as long
 * as the report is used.
 */
#include "database/queries/Mietreports.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Programm.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Mietpreise.h"
#include "database/business/Mietvertrag.h"
#include "database/business/ReportLayoutTexte.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/queries/MietrechnungAbfragen.h"
#include "database/queries/Reportbausteine.h"
#include "database/queries/Schluesselbloecke.h"
#include "database/queries/Umwandlungsschreiber.h"
#include "database/sql/MietreportSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

using namespace reportbau;

namespace {

const QString DokumentArt = u"Vermietung"_s;
// The widest gap between listed keys that one range read still covers.
constexpr qint64 kLueckeMietreports = 50;
// Joins three places that must agree: the data band, the field references of its memos and the
// table registered with the report.
const QString QuelleZeilen = u"MietLine"_s;
const QStringList KautionMemos{u"M_KautionText"_s, u"M_KautionBetrag"_s, u"M_ZahlbetragMitKautionText"_s,
                               u"M_ZahlbetragMitKaution"_s};

std::optional<QString> EinstellungMietreports(const QString& Key)
{
    return EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, Key);
}

// The stored layout texts of the rental, in the order of their objects ("Kopf_Unten" serves the
// child under the head and the text under the logo).
void LayoutTexteSetzen(report::Report& r)
{
    // Each pair names a report object and the position of its stored text. The objects must
    // already be in the report, so DesignBauen calls this after all bands are laid out.
    const struct {
        const char* Objekt;
        const char* Position;
    } Texte[] = {{"RE_RT_links", "Kopf_Links"},          {"RE_RT_rechts", "Kopf_Rechts"},
                 {"RE_RT_Child", "Kopf_Unten"},          {"RE_RT_UnterLogo", "Kopf_Unten"},
                 {"RE_PH_Child", "Ueber Daten"},         {"RE_Unter_Gesamtsumme", "Unter Summe"},
                 {"RE_Koerper_Unten_1", "Unter Daten"},  {"RE_Koerper_Unten_2", "Nach OrtDatum"},
                 {"RE_PF", "Unterzeile"}};
    for (const auto& t : Texte)
        ReportTextSetzen(r, QString::fromUtf8(t.Objekt), {}, LayoutTextID(QString::fromUtf8(t.Position), DokumentArt, 0));
}

// Every text of the contract in the font the rental's layout names; nothing without one.
void SchriftSetzen(report::Report& r)
{
    const QString Schrift = TextTrimmen(EinstellungMietreports(u"Layout_Verleih_Schriftart"_s).value_or(QString()));
    if (Schrift.isEmpty())
        return;
    // Reaches the text objects present at this moment, so the preparing methods call it last.
    for (report::Component* c : r.components())
        if (auto* t = dynamic_cast<TextObject*>(c))
            t->font.setFamily(Schrift);
}

void KautionZeigen(report::Report& r, bool Zeigen)
{
    for (const QString& n : KautionMemos)
        if (auto* m = r.findAs<TextObject>(n)) {
            m->visible = Zeigen;
            // A shown deposit takes the height its text needs, a hidden one none.
            m->canGrow = Zeigen;
            m->height = Zeigen ? kZeile : 0;
        }
}

// Rows are added by position: both preparing methods must give nine values in exactly this order,
// or amounts land under the wrong heading.
const QStringList ZeilenFelderMietreports{u"Zeile"_s,       u"Anzahl"_s,         u"Objekt_text"_s, u"Preislinie"_s,
                               u"Bemerkung"_s,   u"Einzelpreis"_s,    u"Preiskorrektur"_s, u"Gesamtpreis"_s,
                               u"USt"_s};

} // namespace

// The columns are set once; the preparing methods clear and add rows and rely on these fields.
TMietvertragReport::TMietvertragReport()
{
    Zeilen_.setFields(ZeilenFelderMietreports);
}

// Builds the same layout for both forms; the flag changes the report's name alone. Memos for
// values stay empty here and are found again by name, so renaming one also means changing the
// calls that fill it. The order matters: letter head and document head come first because later
// lines look up their bands.
void TMietvertragReport::DesignBauen(bool Blanko)
{
    report::Report& r = Report_;
    r.clear();
    r.name = Blanko ? u"frxReport_MietvertragBlanko"_s : u"frxReport_Mietvertrag"_s;
    Briefkopf(r, u"M_Kunde_RgDaten"_s, false);
    auto* zusatz = Memo(r.findBand(u"RT_Adressat"_s), u"M_Kunde_RgDaten_Zusatz"_s, 110, 6, 80);
    zusatz->canGrow = true;
    // This memo takes stored customer text, so expressions are switched off and the text is
    // printed as it is, not evaluated.
    zusatz->expressions = false;
    Band* kopf = Dokumentkopf(r, u"M_Titel"_s, u"M_MietauftragNr"_s);
    MemoText(r, u"M_Titel"_s, u"Mietvertrag"_s);
    auto* partner = Memo(kopf, u"M_Vertragspartner"_s, 0, 11, 120);
    partner->canGrow = true;
    partner->expressions = false;
    auto* zeitraum = Memo(kopf, u"M_Zeitraum"_s, 120, 11, 70, {}, -1, Qt::AlignRight);
    zeitraum->canGrow = true;
    zeitraum->expressions = false;
    r.findBand(u"PH_Child"_s)->child = u"RT_Child"_s;
    RichTextKind(r, u"RT_Child"_s, u"RE_RT_Child"_s);

    // Left edge and width of each heading match the memo of the same column in the data band
    // below; for example Preis/1 starts at 120 with width 18, and the next column starts at 139.
    // Moving a column means changing both places.
    Kopfband(r, u"Objekte_Kopf"_s, u"Mietobjekte"_s,
             {{"Pos", 0, 8, false},
              {"Anzahl", 9, 12, true},
              {"Objekt", 23, 60, false},
              {"Preislinie", 84, 35, false},
              {"Preis/1", 120, 18, true},
              {"ungenutzt", 139, 18, true},
              {"USt %", 158, 12, true},
              {"Total", 171, 19, true}});
    Band* b = r.addBand(u"Band_Objekte"_s, BandKind::MasterData, kZeile);
    b->dataSource = QuelleZeilen;
    auto F = [](const char* n) { return Feld(QuelleZeilen, QString::fromUtf8(n)); };
    Memo(b, u"M_MIL_Zeile"_s, 0, 0, 8, F("Zeile"));
    Memo(b, u"M_MIL_Anzahl"_s, 9, 0, 12, F("Anzahl"), -1, Qt::AlignRight);
    Memo(b, u"M_MIL_Objekt_text"_s, 23, 0, 60, F("Objekt_text"))->canGrow = true;
    Memo(b, u"M_MIL_Preislinie"_s, 84, 0, 35, F("Preislinie"));
    Betrag(b, u"M_MIL_Einzelpreis"_s, 120, 0, 18, F("Einzelpreis"));
    Betrag(b, u"M_MIL_Preiskorrektur"_s, 139, 0, 18, F("Preiskorrektur"));
    Betrag(b, u"M_MIL_USt"_s, 158, 0, 12, F("USt"));
    Betrag(b, u"M_MIL_Gesamtpreis"_s, 171, 0, 19, F("Gesamtpreis"));

    // The summary opens a chain of bands: Summe, Child_UnterSumme, Child_Unten_1, Child_Unten_2.
    // The last argument of RichTextKind names the next link; the third text has none and ends the
    // chain.
    Band* s = r.addBand(u"Summe"_s, BandKind::ReportSummary, 40);
    s->child = u"Child_UnterSumme"_s;
    const struct {
        const char* Name;
        const char* Titel;
        double Oben;
    } Summen[] = {{"M_Summe_Objekte", "Objekte", 2},
                  {"M_Summe_Logistik", "Logistik", 6.5},
                  {"M_Summe_Aufpreis", "Aufpreis", 11},
                  {"M_Summe_Total", "Gesamtbetrag", 15.5}};
    for (const auto& z : Summen) {
        Memo(s, QString::fromUtf8(z.Name) + u"_Titel"_s, 100, z.Oben, 60, QString::fromUtf8(z.Titel), -1, Qt::AlignRight);
        Betrag(s, QString::fromUtf8(z.Name), 161, z.Oben, 29, {})->expressions = false;
    }
    r.findAs<TextObject>(u"M_Summe_Total"_s)->font.setBold(true);
    auto* ust = Memo(s, u"M_UStAufschluesselung"_s, 0, 2, 95);
    ust->canGrow = true;
    ust->expressions = false;
    // The row of the transport rate says what its numbers are.
    Memo(s, u"M_UST_Titel"_s, 0, 20, 50, u"USt Transport und Aufpreis %"_s)->expressions = false;
    Memo(s, u"M_UST_Satz"_s, 51, 20, 16, {}, -1, Qt::AlignRight)->expressions = false;
    Memo(s, u"M_UST_Satz_Transport"_s, 68, 20, 16, {}, -1, Qt::AlignRight)->expressions = false;
    Memo(s, u"M_UST_Satz_Aufpreis"_s, 85, 20, 16, {}, -1, Qt::AlignRight)->expressions = false;
    Betrag(s, u"M_UST_Betrag"_s, 161, 20, 29, {})->expressions = false;
    Memo(s, u"M_KautionText"_s, 0, 25, 150)->expressions = false;
    Betrag(s, u"M_KautionBetrag"_s, 161, 25, 29, {})->expressions = false;
    Memo(s, u"M_ZahlbetragMitKautionText"_s, 0, 30, 150, u"Zahlbetrag mit Kaution"_s)->expressions = false;
    Betrag(s, u"M_ZahlbetragMitKaution"_s, 161, 30, 29, {})->expressions = false;
    RichTextKind(r, u"Child_UnterSumme"_s, u"RE_Unter_Gesamtsumme"_s, u"Child_Unten_1"_s);
    RichTextKind(r, u"Child_Unten_1"_s, u"RE_Koerper_Unten_1"_s, u"Child_Unten_2"_s);
    RichTextKind(r, u"Child_Unten_2"_s, u"RE_Koerper_Unten_2"_s);
    Seitenfuss(r);

    ReportKopfLayoutSetzen(r);
    ReportLogoSetzen(r, DokumentArt);
    ReportKopfFuellen(r, TSuchFilter{});
    ReportFussLayoutSetzen(r);
    LayoutTexteSetzen(r);
    // The table is registered by address, so rows added after this call belong to the report too;
    // both preparing methods rely on that.
    r.setDataSource(QuelleZeilen, &Zeilen_);
}

// The result tells whether Report_ was rebuilt. For an unknown order and for a missing transport
// rate the method returns before DesignBauen, with rows and VAT list emptied but the earlier
// design still in place, so the caller has to check it before printing.
TMietvertragReport::TErgebnis TMietvertragReport::Vorbereiten(qint64 MIH_ID, double Heute)
{
    USt_.clear();
    Zeilen_.clearRows();
    const std::optional<TMietKopf> Kopf = MietKopfLesen(int(MIH_ID));
    if (!Kopf)
        return TErgebnis::NichtGefunden;
    TMietpreisDatenbankQuelle Quelle;
    if (!MietauftragUStBetraegeErmitteln(MIH_ID, USt_, MietzeilenPreisungNachPreislinien(int(Heute))))
        return TErgebnis::TransportUStFehlt;

    const QStringList Felder = MietreportSQL::VertragskopfFelder();
    // Should the row not be found, an empty one takes its place: the customer texts come out empty
    // and the deposit is hidden.
    const TQuellZeile K = UmwandlungKopfLesen(SQLVerbindungOffen(), tabelle::MIETHEAD, Felder, MIH_ID).value_or(TQuellZeile{});
    auto T = [&K](const char* f) { return K.value(QString::fromUtf8(f)).toString(); };
    // Filled by position, so the values must keep the field order of TMietvertragKunde: customer
    // address, billing address, then the contact fields.
    TMietvertragKunde Kunde{T("MIH_Kunde_Anrede"),     T("MIH_Kunde_Vorname"),     T("MIH_Kunde_Name"),
                            T("MIH_Kunde_Adresse1"),   T("MIH_Kunde_Adresse2"),    T("MIH_Kunde_PLZ"),
                            T("MIH_Kunde_Ort"),        T("MIH_Kunde_Land"),        T("MIH_Kunde_RgAnrede"),
                            T("MIH_Kunde_RgName1"),    T("MIH_Kunde_RgName2"),     T("MIH_Kunde_RgAdresse1"),
                            T("MIH_Kunde_RgAdresse2"), T("MIH_Kunde_RgPLZ"),       T("MIH_Kunde_RgOrt"),
                            T("MIH_Kunde_RgLand"),     T("MIH_Kunde_Festnetz"),    T("MIH_Kunde_Mobil"),
                            T("MIH_Kunde_EMail"),      T("MIH_Kunde_Festnetz_Job"), T("MIH_Kunde_Mobil_Job"),
                            T("MIH_Kunde_EMail_Job")};
    KundeName_ = Kunde.Name;
    StartDatum_ = Kopf->StartDatum;

    DesignBauen(false);
    report::Report& r = Report_;
    const TMietKopfAnzeige Anzeige = MietKopfAnzeige(*Kopf);
    MemoText(r, u"M_MietauftragNr"_s, u"Mietauftrag "_s + QString::number(MIH_ID));
    MemoText(r, u"M_Titel_Folgeseite"_s, u"Mietvertrag "_s + QString::number(MIH_ID));
    // Without a target date the start date is printed again: a rental from 08:00 to 17:00 with no
    // target date shows the same day in both lines.
    MemoText(r, u"M_Zeitraum"_s, Anzeige.StartDatumText + u" "_s + Kopf->StartZeit + u"\r\nbis "_s
                                     + (Anzeige.ZielDatumText.isEmpty() ? Anzeige.StartDatumText : Anzeige.ZielDatumText)
                                     + u" "_s + Kopf->ZielZeit);

    const double Mietbeginn = Zeitpunkt_StartUndZiel_Berechnen_FDQ(*Kopf).Start;
    // One source serves the whole loop, so a price line or object shared by several lines is read
    // once. The row values are computed now from the price lines.
    for (const TMietZeile& z : Quelle.Zeilen(int(MIH_ID))) {
        const TMietZeilenBetrag b = MietZeileBerechnen(Quelle, *Kopf, z, Heute);
        Zeilen_.addRow({z.Zeile, z.Anzahl, Quelle.Mietobjekt(z.ObjektID).Bezeichnung, z.Preislinie, z.Bemerkung,
                        b.Einzelpreis, b.Preiskorrektur, b.Gesamtpreis,
                        MietZeileUStProzent(Quelle, z.Preislinie, Mietbeginn)});
    }

    const TVertragsparteien P = Vertragsparteien(Kunde, Programm().FirmenDaten.Firma_Name1, false);
    MemoText(r, u"M_Vertragspartner"_s, P.Vertragspartner);
    MemoText(r, u"M_Kunde_RgDaten"_s, P.RgDaten);
    MemoText(r, u"M_Kunde_RgDaten_Zusatz"_s, P.RgDatenZusatz);

    // The sums are taken from the order head and are not added up from the rows; an empty amount
    // prints as 0.
    MemoText(r, u"M_Summe_Objekte"_s, BetragAlsText(Kopf->PreisObjekte.value_or(0)));
    MemoText(r, u"M_Summe_Logistik"_s, BetragAlsText(Kopf->PreisLogistik.value_or(0)));
    MemoText(r, u"M_Summe_Aufpreis"_s, BetragAlsText(Kopf->PreisAufpreis.value_or(0)));
    MemoText(r, u"M_Summe_Total"_s, BetragAlsText(Anzeige.PreisTotal));
    QString Aufschluesselung;
    UStAufteilungText(USt_, false, Aufschluesselung);
    MemoText(r, u"M_UStAufschluesselung"_s, Aufschluesselung);
    MietReport_UStEintragen(r, Kopf->StartDatum, Anzeige.PreisTotal, Kopf->PreisAufpreis.value_or(0));

    // A deposit of 0 is still a deposit; only an empty one hides the four memos.
    const QVariant Kaution = K.value(feld::MIH_Preis_Kaution);
    // An absent field gives an invalid variant, a stored empty value a null one; either hides the
    // deposit.
    const bool MitKaution = Kaution.isValid() && !Kaution.isNull();
    KautionZeigen(r, MitKaution);
    if (MitKaution) {
        if (const std::optional<QString> Text = EinstellungMietreports(u"Basis_MIA_KautionText"_s))
            MemoText(r, u"M_KautionText"_s, *Text);
        MemoText(r, u"M_KautionBetrag"_s, BetragAlsText(Kaution.toDouble()));
        // Total plus deposit: 250,00 and 100,00 print as 350,00. The deposit is added here for
        // printing and takes no part in the VAT split.
        MemoText(r, u"M_ZahlbetragMitKaution"_s, BetragAlsText(Anzeige.PreisTotal + Kaution.toDouble()));
    }
    SchriftSetzen(r);
    return TErgebnis::Vorbereitet;
}

// Clears what an earlier contract left, then prices one piece of each object the statement gives
// for a rental starting now. The VAT list stays empty.
void TMietvertragReport::BlankoVorbereiten(double Jetzt)
{
    USt_.clear();
    Zeilen_.clearRows();
    KundeName_.clear();
    StartDatum_ = 0;
    DesignBauen(true);
    report::Report& r = Report_;
    MemoText(r, u"M_Vertragspartner"_s, Vertragsparteien({}, Programm().FirmenDaten.Firma_Name1, true).Vertragspartner);
    if (const std::optional<QString> Text = EinstellungMietreports(u"Basis_MIA_KautionText"_s))
        MemoText(r, u"M_KautionText"_s, *Text);

    // A rental from now until one hour later, ordered today.
    const int Tag = int(Jetzt);
    // The fraction of the day becomes seconds, with 0.5 added to round to the nearest one: 0.75
    // gives 64800 seconds and 18:00.
    const QTime Von = QTime(0, 0).addSecs(int((Jetzt - Tag) * 86400.0 + 0.5));
    TMietKopf Kopf;
    Kopf.StartDatum = Tag;
    Kopf.StartZeit = Von.toString(u"HH:mm"_s);
    const QTime Bis = Von.addSecs(3600);
    // QTime wraps at midnight, so an end earlier than the start means the next day: 23:30 plus one
    // hour is 00:30 on Tag + 1.
    Kopf.ZielDatum = Bis < Von ? Tag + 1 : Tag;
    Kopf.ZielZeit = Bis.toString(u"HH:mm"_s);
    TMietpreisDatenbankQuelle Quelle;
    int Zeile = 0;
    data::Statement s(SQLVerbindungOffen(), MietreportSQL::BlankoObjekte());
    for (s.openCursor(); s.fetch();) {
        TMietZeile z;
        z.Zeile = ++Zeile;
        z.ObjektID = s.value(0).toInt();
        z.Anzahl = 1;
        z.Preislinie = s.value(2).toString();
        const TMietZeilenBetrag b = MietZeileBerechnen(Quelle, Kopf, z, Tag);
        // With one piece the unit price is also the total; the correction is 0, and the invalid
        // variant leaves the VAT column without a value.
        Zeilen_.addRow({Zeile, 1, s.value(1).toString(), z.Preislinie, QString(), b.Einzelpreis, 0.0, b.Einzelpreis,
                        QVariant()});
    }
    // Without any object one row with blank amounts is added, so that the table of the form is not
    // empty.
    if (Zeile == 0)
        Zeilen_.addRow({1, 0, QString(), QString(), QString(), QVariant(), QVariant(), QVariant(), QVariant()});
    KautionZeigen(r, true);
    SchriftSetzen(r);
}

// Reads heads and lines of the orders into tables by key, passes them through the collector in the
// listed order and then builds the report from what it gathered.
void TPacklistenReport::Vorbereiten(const QList<qint64>& MIH_IDs, bool NurVerwendeteObjekte)
{
    struct TKopfWerte {
        QString Fahrer, Zug, Trailer, Bereich;
    };
    // The listed orders are mostly neighbours: read by ranges of keys, rows of orders not listed
    // skipped.
    const QSet<qint64> Gefragt(MIH_IDs.cbegin(), MIH_IDs.cend());
    QHash<qint64, TKopfWerte> Koepfe;
    SchluesselbereicheLesen(MIH_IDs, MietreportSQL::PacklistenKoepfe(), kLueckeMietreports, [&](const data::Statement& s) {
        const qint64 id = s.value(0).toLongLong();
        if (Gefragt.contains(id))
            Koepfe.insert(id, {s.value(1).toString(), s.value(2).toString(), s.value(3).toString(), s.value(4).toString()});
    });
    struct TZeile {
        QString Objekt;
        int Anzahl;
    };
    QHash<qint64, QList<TZeile>> Zeilen;
    SchluesselbereicheLesen(MIH_IDs, MietreportSQL::PacklistenZeilen(), kLueckeMietreports, [&](const data::Statement& s) {
        const qint64 id = s.value(0).toLongLong();
        if (!Gefragt.contains(id))
            return;
        // With the flag set, unused objects are taken off: 10 ordered and 2 unused give 8; without
        // it the 10 stay. A line that comes to 0 is still handed to the collector.
        const int Nicht = NurVerwendeteObjekte ? s.value(3).toInt() : 0;
        Zeilen[id] << TZeile{s.value(1).toString(), s.value(2).toInt() - Nicht};
    });

    // The listed order of the orders, each once.
    TPacklistenSammler Sammler;
    QSet<qint64> Gesehen;
    for (qint64 id : MIH_IDs) {
        // An order listed twice would count its objects twice, and one without a head row was not
        // found; both are skipped.
        if (Gesehen.contains(id) || !Koepfe.contains(id))
            continue;
        Gesehen.insert(id);
        const TKopfWerte& k = Koepfe[id];
        Sammler.AuftragHinzufuegen(k.Fahrer, k.Zug, k.Trailer, k.Bereich);
        for (const TZeile& z : Zeilen.value(id))
            Sammler.ZeileHinzufuegen(z.Objekt, z.Anzahl);
    }
    Zeilen_ = Sammler.Zeilen();

    report::Report& r = Report_;
    r.clear();
    r.name = u"frxReport_Packliste"_s;
    Band* rt = Listentitel(r, u"Packliste"_s, 40);
    const struct {
        const char* Titel;
        const char* Memo;
        QString Text;
    } Gesammelt[] = {{"Bereiche:", "Memo_Bereich", Sammler.Bereiche()},
                     {"Fahrer:", "Memo_Fahrer", Sammler.Fahrer()},
                     {"Zugfahrzeuge:", "Memo_ZugFzg", Sammler.Zugfahrzeuge()},
                     {"Trailer:", "Memo_Trailer", Sammler.Trailer()}};
    double Oben = 14;
    // Each entry takes 5: the four stand at 14, 19, 24 and 29, and the standard text follows at 34
    // + 1 = 35.
    for (const auto& g : Gesammelt) {
        Memo(rt, QString::fromUtf8(g.Memo) + u"_Titel"_s, 0, Oben, 28, QString::fromUtf8(g.Titel))->font.setBold(true);
        auto* m = Memo(rt, QString::fromUtf8(g.Memo), 28, Oben, 162);
        m->expressions = false;
        // An empty collection leaves the design's text.
        if (TextNichtLeer(g.Text))
            m->text = g.Text;
        Oben += 5;
    }
    auto* st = Memo(rt, u"Memo_Standardtext"_s, 0, Oben + 1, kBreite);
    st->canGrow = true;
    st->expressions = false;
    if (const std::optional<QString> Text = EinstellungMietreports(u"Basis_Verleih_Packliste_Standardtext"_s); Text && TextNichtLeer(*Text))
        st->text = *Text;
    Kopfband(r, u"Objekte_Kopf"_s, u"Objekte"_s, {{"Anzahl", 0, 20, true}, {"Objekt", 25, 165, false}});
    Band* md = r.addBand(u"Band_Packliste"_s, BandKind::MasterData, kZeile);
    md->dataSource = u"FDS_Packliste"_s;
    Memo(md, u"M_Objekt_Anzahl"_s, 0, 0, 20, Feld(u"FDS_Packliste"_s, u"Objekt_Anzahl"_s), -1, Qt::AlignRight);
    Memo(md, u"M_Objekt_Text"_s, 25, 0, 165, Feld(u"FDS_Packliste"_s, u"Objekt_Text"_s));

    // The values go in by position, text before number, although the number is printed in the left
    // column.
    Quelle_.setFields({u"Objekt_Text"_s, u"Objekt_Anzahl"_s});
    Quelle_.clearRows();
    for (const TPackliste& z : Zeilen_)
        Quelle_.addRow({z.Text, z.Zahl});
    r.setDataSource(u"FDS_Packliste"_s, &Quelle_);
    ReportKopfFuellen(r, TSuchFilter{});
}

} // namespace korv
