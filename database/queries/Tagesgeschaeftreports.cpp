/*
 * Reads daily-business cases into a memory table and lays them out as one of three printouts.
 * Lesen comes first: it fetches the rows, appends computed amounts and ready-made texts to each,
 * and has a design chosen from the result. Vorbereiten then builds the bands and objects of the
 * design passed to it, binds them to that table and writes headings, stored texts and an addressee
 * into the objects by name. The two steps share the table, the index of the current case and the
 * choice, so Vorbereiten prints whatever the latest Lesen left there.
 */
#include "database/queries/Tagesgeschaeftreports.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/business/Belegdruck.h"
#include "database/business/ReportLayoutTexte.h"
#include "database/business/Tagesgeschaeft.h"
#include "database/queries/BelegAusgabeAbfragen.h"
#include "database/queries/Reportbausteine.h"

#include <QDate>
#include <QHash>

using namespace Qt::StringLiterals;

namespace korv {

using namespace reportbau;

namespace {

// Bands, field expressions and the registration in Vorbereiten meet through this name, so they
// must all use the same one.
const QString QuelleTagesgeschaeftreports = u"frxDBDataset_TG"_s;
// Besides being printed as a title, this is a lookup key for the stored layout texts and the logo;
// another spelling would look up other entries.
const QString Bereich = u"Tagesgeschäft"_s;

// The stored fields the printouts read of a case.
const QStringList Gelesen{
    feld::TG_ID,           feld::TG_Bereich,          feld::TG_Typ,              feld::TG_Zustand,
    feld::TG_Ansprechpartner, feld::TG_MitarbeiterZustaendig, feld::TG_ErledigenBis_DT, feld::TG_ErledigenBis_Zeit,
    feld::TG_TextOffiziell, feld::TG_Art_ID,          feld::TG_ArtNr_Eigen,      feld::TG_ArtNr_Hersteller,
    feld::TG_Hersteller,   feld::TG_ArtNr_Lieferant,  feld::TG_ArtText_Eigen1,   feld::TG_ArtText_Eigen2,
    feld::TG_ArtText_Eigen3, feld::TG_LieferantID,    feld::TG_USt_ProzentZahl,  feld::TG_Menge,
    feld::TG_Einheit,      feld::TG_VK1_Grund,        feld::TG_Aufpreis,         feld::TG_AufpreisTyp,
    feld::TG_AufpreisText, feld::TG_Anzahlung,        feld::TG_Kunde_ID,         feld::TG_KundeEigeneNr,
    feld::TG_Kunde_Anrede, feld::TG_Kunde_Vorname,    feld::TG_Kunde_Name,       feld::TG_Kunde_Festnetz,
    feld::TG_Kunde_Festnetz_Job, feld::TG_Kunde_Mobil, feld::TG_Kunde_Mobil_Job, feld::TG_Kunde_EMail,
    feld::TG_Kunde_EMail_Job, feld::TG_Kunde_Adresse1, feld::TG_Kunde_Adresse2,  feld::TG_Kunde_PLZ,
    feld::TG_Kunde_Ort,    feld::TG_Kunde_Land};
// What the source adds: the amounts and texts computed for the printout.
const QStringList Berechnet{u"TG_VK_Total"_s,          u"TG_Zahlbetrag"_s,         u"TG_ArtikelInfo_Report"_s,
                            u"TG_AufpreisInfo_Report"_s, u"TG_Lieferant_Text"_s,   u"TG_ErledigenBis_DT_Text"_s,
                            u"Kopfzeile"_s,            u"Kundenzeile"_s,           u"Texte"_s,
                            u"UnsereNr"_s};

// Keeps a missing number apart from a stored 0, which comes back as 0.0.
std::optional<double> ZahlTagesgeschaeftreports(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The same distinction for keys: null means no link, while a stored 0 still counts as a key.
std::optional<qint64> Schluessel(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// The non-blank parts joined by the separator.
QString Verbunden(const QStringList& Teile, const QString& Trenner)
{
    // Blank parts are dropped before joining so that no doubled separators appear: "Herr", "" and
    // " Meier " joined by a space give "Herr Meier".
    QStringList l;
    for (const QString& t : Teile)
        if (!TextLeer(t))
            l << t.trimmed();
    return l.join(Trenner);
}

// The name has to be one of the columns Lesen sets up, from Gelesen or Berechnet.
QString TGF(const char* Name)
{
    return Feld(QuelleTagesgeschaeftreports, QString::fromUtf8(Name));
}

// For content whose length depends on the case: the memo may grow beyond its one-line height.
TextObject* Zeilenmemo(Band* b, const QString& Name, double Links, double Oben, double Breite, const QString& Inhalt)
{
    auto* m = Memo(b, Name, Links, Oben, Breite, Inhalt);
    m->canGrow = true;
    return m;
}

// The line heading a case: number, area, type and state.
void Vorfallkopf(Band* b)
{
    Zeilenmemo(b, u"M_Vorfall"_s, 0, 0, kBreite, TGF("Kopfzeile"))->font.setBold(true);
}

// Each case prints as a chain of bands linked by name: MD_Vorfall, then ChildArtikel, then Child1.
// Renaming a band means changing the child entry that points to it.
void UebersichtBauen(report::Report& r)
{
    r.name = u"frxReport_TG_Uebersicht"_s;
    Band* rt = r.addBand(u"RT"_s, BandKind::ReportTitle, 20);
    auto* t = Memo(rt, u"M_Titel"_s, 0, 0, 100, Bereich);
    t->height = 9;
    t->font.setPointSizeF(16);
    t->font.setBold(true);
    // The three lines stack from the top, at 0, kZeile and 2 * kZeile. They start empty and have
    // expressions off, as their text is put in after the build and is to be printed as it stands.
    for (int i = 1; i <= 3; ++i)
        Memo(rt, u"Memo_Lizenznehmer"_s + QString::number(i), 110, kZeile * (i - 1), 80, {}, -1, Qt::AlignRight)
            ->expressions = false;
    Memo(rt, u"M_Filter"_s, 0, 11, 15, u"Filter:"_s);
    Memo(rt, u"Memo_FilterFelder"_s, 15, 11, 60)->expressions = false;
    Memo(rt, u"Memo_Filterwerte"_s, 75, 11, 60)->expressions = false;

    Band* ph = r.addBand(u"PH"_s, BandKind::PageHeader, 6);
    Memo(ph, u"Memo_Druckzeitpunkt"_s, 0, 0, 100, u"Druckzeitpunkt:"_s)->expressions = false;
    // Expressions stay on here, unlike in the print time beside it, because the page numbers are
    // bracketed placeholders.
    Memo(ph, u"M_Seite"_s, 120, 0, 70, u"Seite [Page#]  von [TotalPages#]"_s, -1, Qt::AlignRight);

    // Room for three text lines, at 0, kZeile and 2 * kZeile, plus a gap of 1.
    Band* md = r.addBand(u"MD_Vorfall"_s, BandKind::MasterData, 3 * kZeile + 1);
    md->dataSource = QuelleTagesgeschaeftreports;
    md->child = u"ChildArtikel"_s;
    Vorfallkopf(md);
    Zeilenmemo(md, u"M_Kunde"_s, 0, kZeile, kBreite, TGF("Kundenzeile"));
    Memo(md, u"M_Termin"_s, 0, 2 * kZeile, 95, u"Termin: "_s + TGF("TG_ErledigenBis_DT_Text") + u" "_s + TGF("TG_ErledigenBis_Zeit"));
    Memo(md, u"M_Zustaendig"_s, 95, 2 * kZeile, 95,
         TGF("TG_Ansprechpartner") + u" / "_s + TGF("TG_MitarbeiterZustaendig"));
    Band* art = r.addBand(u"ChildArtikel"_s, BandKind::Child, 4 * kZeile);
    art->child = u"Child1"_s;
    Zeilenmemo(art, u"M_Artikeltext"_s, 5, 0, 185, u"Artikeltext: "_s + TGF("Texte"));
    Memo(art, u"M_Menge"_s, 5, kZeile, 185, u"Menge: "_s + TGF("TG_Menge") + u" "_s + TGF("TG_Einheit"));
    Memo(art, u"M_Artikel"_s, 5, 2 * kZeile, 185,
         u"Artikel: "_s + TGF("TG_Art_ID") + u" / "_s + TGF("TG_ArtNr_Eigen") + u"  Hersteller, Nr: "_s + TGF("TG_Hersteller")
             + u", "_s + TGF("TG_ArtNr_Hersteller") + u"  Lieferant,Nr: "_s + TGF("TG_Lieferant_Text") + u", "_s
             + TGF("TG_ArtNr_Lieferant"));
    Memo(art, u"M_PreisTotal"_s, 5, 3 * kZeile, 185, u"Preis total Brutto: "_s + TGF("TG_VK_Total"), 2);
    // The last band of a case; the frame under its text draws the line that separates it from the
    // next case.
    Band* c1 = r.addBand(u"Child1"_s, BandKind::Child, kZeile + 1);
    Zeilenmemo(c1, u"M_TextOffiziell"_s, 5, 0, 185, TGF("TG_TextOffiziell"))->frame.bottom = true;
}

// Letter head with the addressee and its contact lines, the heading with the date beside it.
Band* Briefbogen(report::Report& r, const QString& Titel)
{
    // Has to run first: the contact memo below is placed in RT_Adressat, which must exist by then.
    Briefkopf(r, u"M_Adressat_AuftragsDaten"_s, false);
    auto* k = Memo(r.findBand(u"RT_Adressat"_s), u"M_Adressat_KontaktDaten"_s, 110, 6, 80);
    k->canGrow = true;
    k->expressions = false;
    // Titel is the name of the heading object, not its text; the callers' designs get the wording
    // later through MemoText under that name.
    Band* kopf = Dokumentkopf(r, Titel, u"M_Datum"_s);
    // The day of printing, not a date of the case.
    const QString Datum = u"Datum: "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    MemoText(r, u"M_Datum"_s, Datum);
    return kopf;
}

// A case runs through MD_Vorfall, Vorfalltext and Preis; the total follows once in the summary
// band, with the customer slip text below it. The type and state objects stay empty until
// Vorbereiten fills them.
void KundeBauen(report::Report& r)
{
    r.name = u"frxReport_TG_Kunde"_s;
    Band* kopf = Briefbogen(r, u"M_Typ"_s);
    Memo(kopf, u"M_Zustand"_s, 0, 10, 120)->expressions = false;
    Band* md = r.addBand(u"MD_Vorfall"_s, BandKind::MasterData, kZeile + 1);
    md->dataSource = QuelleTagesgeschaeftreports;
    md->child = u"Vorfalltext"_s;
    Vorfallkopf(md);
    Band* vt = r.addBand(u"Vorfalltext"_s, BandKind::Child, kZeile);
    vt->child = u"Preis"_s;
    Zeilenmemo(vt, u"M_ArtikelInfo"_s, 5, 0, 185, TGF("TG_ArtikelInfo_Report"));
    Band* p = r.addBand(u"Preis"_s, BandKind::Child, kZeile + 2);
    Memo(p, u"M_Menge"_s, 5, 0, 15, TGF("TG_Menge"), -1, Qt::AlignRight);
    Memo(p, u"M_Einheit"_s, 21, 0, 15, TGF("TG_Einheit"));
    Memo(p, u"M_Mal"_s, 37, 0, 4, u"x"_s);
    Betrag(p, u"M_VK1"_s, 41, 0, 20, TGF("TG_VK1_Grund"));
    Memo(p, u"M_AufpreisInfo"_s, 63, 0, 80, TGF("TG_AufpreisInfo_Report"));
    Memo(p, u"M_Brutto_Titel"_s, 145, 0, 15, u"Brutto:"_s, -1, Qt::AlignRight);
    // Shows the amount payable, the same field the summary adds up, whereas the overview list
    // prints TG_VK_Total.
    Betrag(p, u"M_Zahlbetrag"_s, 160, 0, 30, TGF("TG_Zahlbetrag"));
    Band* s = r.addBand(u"Summe"_s, BandKind::ReportSummary, 8);
    s->child = u"Child_Kundenzettel"_s;
    auto* st = Memo(s, u"M_Summe_Titel"_s, 60, 2, 95, u"Summe Zahlbetrag Brutto:"_s, -1, Qt::AlignRight);
    st->font.setBold(true);
    // Adds the field over the printed cases, so payable amounts of 40 and 25 give 65. The
    // expression is written out because the field sits inside SUM.
    auto* sb = Betrag(s, u"M_Summe"_s, 160, 2, 30, u"[SUM(<"_s + QuelleTagesgeschaeftreports + u".\"TG_Zahlbetrag\">)]"_s);
    sb->font.setBold(true);
    sb->frame.top = true;
    // Report_TG_TexteEintragen finds the rich text by the name RE_Kundenzettel and fills it.
    RichTextKind(r, u"Child_Kundenzettel"_s, u"RE_Kundenzettel"_s);
    Seitenfuss(r);
}

void BestellungBauen(report::Report& r)
{
    r.name = u"frxReport_TG_Bestellung"_s;
    Briefbogen(r, u"M_ReportThema"_s);
    // A default heading: Vorbereiten replaces it for a list and keeps it for a single case.
    MemoText(r, u"M_ReportThema"_s, u"Bestellung"_s);
    // Left edges and widths are repeated by the memos of MD_Bestellung, for instance 53 and 100
    // for the article; change both together or the columns no longer line up with their titles.
    Kopfband(r, u"Bestellung_Kopf"_s, {},
             {{"Bestell-Nummer", 0, 35, false}, {"Menge", 36, 15, true}, {"Artikel", 53, 100, false},
              {"Unsere Nr", 155, 35, false}});
    Band* md = r.addBand(u"MD_Bestellung"_s, BandKind::MasterData, kZeile);
    md->dataSource = QuelleTagesgeschaeftreports;
    Memo(md, u"M_BestellNr"_s, 0, 0, 35, TGF("TG_ArtNr_Lieferant"));
    Memo(md, u"M_Menge"_s, 36, 0, 15, TGF("TG_Menge"), -1, Qt::AlignRight);
    Zeilenmemo(md, u"M_Texte"_s, 53, 0, 100, TGF("Texte"));
    Memo(md, u"M_UnsereNr"_s, 155, 0, 35, TGF("UnsereNr"));
    Band* s = r.addBand(u"Summe"_s, BandKind::ReportSummary, 4);
    s->child = u"Child_BemerkungLieferant"_s;
    auto* rt = s->add<RichTextObject>(u"RE_BemerkungAllgemein"_s);
    rt->top = 2;
    rt->width = kBreite;
    rt->height = 2;
    rt->canGrow = true;
    // Hangs below the general remark and starts empty; Report_TG_LieferantenDaten writes the
    // supplier's own text into it when there is one.
    Band* bl = r.addBand(u"Child_BemerkungLieferant"_s, BandKind::Child, kZeile + 1);
    Zeilenmemo(bl, u"M_BemerkungLieferant"_s, 0, 1, kBreite, {})->expressions = false;
    Seitenfuss(r);
}

} // namespace

void TTagesgeschaeftReport::Lesen(const QList<qint64>& IDs, qint64 AktuelleID, bool NurAktuelleZeile)
{
    // With NurAktuelleZeile the passed list is ignored and the current key alone is read.
    const TBelegZeilen Z = BelegZeilenLesen(tabelle::TAGESGESCHAEFT, Gelesen, feld::TG_ID,
                                            NurAktuelleZeile ? QList<qint64>{AktuelleID} : IDs);
    // The suppliers' short names, read once for the printed cases.
    QList<qint64> Lieferanten;
    // Collects each supplier once and skips cases without one: keys 7, null, 7, 3 give 7, 3.
    for (int i = 0; i < Z.Zeilen.size(); ++i)
        if (const std::optional<qint64> l = Schluessel(Z.Wert(i, feld::TG_LieferantID)); l && !Lieferanten.contains(*l))
            Lieferanten << *l;
    QHash<qint64, QString> Kurznamen;
    // With no supplier among the cases the second query is left out and the name table stays
    // empty.
    if (!Lieferanten.isEmpty()) {
        const TBelegZeilen L =
            BelegZeilenLesen(tabelle::LIEFERANT, {feld::LFT_Kontakt_ID, feld::LFT_Kurzname}, feld::LFT_Kontakt_ID, Lieferanten);
        for (const QVariantList& z : L.Zeilen)
            Kurznamen.insert(z[0].toLongLong(), z[1].toString());
    }

    // Both reads are done before a member changes, so a database error in them leaves the previous
    // cases in place. The column order set here is the order in which the row values must be
    // appended below.
    Faelle_.setFields(Gelesen + Berechnet);
    Faelle_.clearRows();
    Aktuell_ = -1;
    NurAktuelle_ = NurAktuelleZeile;
    QList<TTGDruckFall> Wahlfaelle;
    for (int i = 0; i < Z.Zeilen.size(); ++i) {
        // W gives the raw value of row i, where null matters; T gives it as text, with null as an
        // empty string.
        auto W = [&](const char* f) { return Z.Wert(i, QString::fromUtf8(f)); };
        auto T = [&](const char* f) { return W(f).toString(); };
        const TTGBetraege b = TGBetraegeBerechnen({.Menge = ZahlTagesgeschaeftreports(W("TG_Menge")),
                                                   .Brutto1Einheit = ZahlTagesgeschaeftreports(W("TG_VK1_Grund")),
                                                   .BruttoAufpreis = ZahlTagesgeschaeftreports(W("TG_Aufpreis")),
                                                   .AufpreisTyp = T("TG_AufpreisTyp"),
                                                   .UStProzent = ZahlTagesgeschaeftreports(W("TG_USt_ProzentZahl")),
                                                   .Anzahlung = ZahlTagesgeschaeftreports(W("TG_Anzahlung"))});
        const QStringList Texte{T("TG_ArtText_Eigen1"), T("TG_ArtText_Eigen2"), T("TG_ArtText_Eigen3")};
        const std::optional<qint64> Artikel = Schluessel(W("TG_Art_ID"));
        const std::optional<qint64> Lieferant = Schluessel(W("TG_LieferantID"));
        // Article key 12 with own number A5 prints as "12 (A5)", without an own number as "12".
        QString UnsereNr = Artikel ? QString::number(*Artikel) : QString();
        if (!TextLeer(T("TG_ArtNr_Eigen")))
            UnsereNr += u" ("_s + T("TG_ArtNr_Eigen") + u")"_s;
        // The row starts as a copy of the stored values in the order of Gelesen. The values
        // appended next must follow Berechnet one for one, since they are matched to columns by
        // position; a new entry there needs its value at the same place here. A supplier without a
        // stored short name yields an empty text, and the heading line reads like "17 Area, Type
        // (State)".
        QVariantList Zeile = Z.Zeilen.at(i);
        Zeile << b.BruttoTotal << b.Zahlbetrag
              << TG_ArtikelInfo_Report({.TextOffiziell = T("TG_TextOffiziell"),
                                        .ArtikelID = Artikel,
                                        .EigeneNr = T("TG_ArtNr_Eigen"),
                                        .Hersteller = T("TG_Hersteller"),
                                        .HerstellerNr = T("TG_ArtNr_Hersteller"),
                                        .Texte = Texte,
                                        .Anzahlung = ZahlTagesgeschaeftreports(W("TG_Anzahlung"))})
              << TG_AufpreisInfo_Report(T("TG_AufpreisText"), ZahlTagesgeschaeftreports(W("TG_Aufpreis")), T("TG_AufpreisTyp"))
              << (Lieferant ? Kurznamen.value(*Lieferant) : QString())
              << TGDeadlineText(ZahlTagesgeschaeftreports(W("TG_ErledigenBis_DT")))
              << T("TG_ID") + u" "_s + T("TG_Bereich") + u", "_s + T("TG_Typ") + u" ("_s + T("TG_Zustand") + u")"_s
              << Verbunden({T("TG_Kunde_Anrede"), T("TG_Kunde_Vorname"), T("TG_Kunde_Name"), T("TG_Kunde_Festnetz"),
                            T("TG_Kunde_Festnetz_Job"), T("TG_Kunde_Mobil"), T("TG_Kunde_Mobil_Job"),
                            T("TG_Kunde_EMail"), T("TG_Kunde_EMail_Job")},
                           u" "_s)
              << Verbunden(Texte, u" "_s) << UnsereNr;
        // One row is added per pass, so i is also the row's index in Faelle_ and in Wahlfaelle;
        // Aktuell_ relies on that.
        Faelle_.addRow(Zeile);
        if (W("TG_ID").toLongLong() == AktuelleID)
            Aktuell_ = i;
        // The choice works on this reduced view of a case. A customer number counts as present if
        // either the customer key is set or the customer's own number is not blank.
        Wahlfaelle.append({.Typ = T("TG_Typ"),
                           .Zustand = T("TG_Zustand"),
                           .LieferantID = Lieferant,
                           .Vorname = T("TG_Kunde_Vorname"),
                           .Name = T("TG_Kunde_Name"),
                           .MitKundenNr = Schluessel(W("TG_Kunde_ID")).has_value()
                                          || !TextLeer(T("TG_KundeEigeneNr"))});
    }
    // Aktuell_ is still -1 here if the current case was not among the rows read.
    Wahl_ = TG_DruckReportErmitteln(Wahlfaelle, Aktuell_, NurAktuelleZeile);
}

// The order matters: the design's objects must exist before headings, texts and addressee can be
// written into them by name. Clearing first lets the same object be prepared repeatedly, also for
// another design.
void TTagesgeschaeftReport::Vorbereiten(TTGDruckDesign Design, const TSuchFilter& Suchfilter)
{
    report::Report& r = Report_;
    r.clear();
    switch (Design) {
    case TTGDruckDesign::Uebersicht:
        UebersichtBauen(r);
        break;
    case TTGDruckDesign::Kunde:
        KundeBauen(r);
        MemoText(r, u"M_Typ"_s, Wahl_.Typ);
        MemoText(r, u"M_Zustand"_s, Wahl_.Zustand);
        MemoText(r, u"M_Titel_Folgeseite"_s, Wahl_.Typ);
        break;
    case TTGDruckDesign::Bestellung:
        BestellungBauen(r);
        // A list is headed by the cases' type; one case keeps the design's heading.
        if (!NurAktuelle_)
            MemoText(r, u"M_ReportThema"_s, Wahl_.Thema);
        // Read back from the heading so that following pages carry the same title, be it the
        // default or the list's; it therefore has to come after the replacement above.
        MemoText(r, u"M_Titel_Folgeseite"_s, r.findAs<TextObject>(u"M_ReportThema"_s)->text);
        break;
    }
    r.title = Bereich;
    r.setDataSource(QuelleTagesgeschaeftreports, &Faelle_);
    ReportKopfLayoutSetzen(r);
    ReportLogoSetzen(r, Bereich);
    ReportKopfFuellen(r, Suchfilter);
    Report_TG_TexteEintragen(r);
    // The overview has no addressee, and without a current case the address objects stay as built.
    // In a list the current case alone decides who is addressed.
    if (Aktuell_ >= 0 && Design == TTGDruckDesign::Kunde) {
        // The customer address comes from the copy stored with the case, already in the table, so
        // no further query is needed; the supplier branch does read the database.
        QVariantMap Fall;
        for (const QString& f : Gelesen)
            Fall.insert(f, Faelle_.value(Aktuell_, f));
        Report_TG_KundenDaten(r, Fall);
    } else if (Aktuell_ >= 0 && Design == TTGDruckDesign::Bestellung) {
        Report_TG_LieferantenDaten(r, Schluessel(Faelle_.value(Aktuell_, feld::TG_LieferantID)));
    }
    ReportTextSetzen(r, u"RE_PF"_s, {}, LayoutTextID(u"Unterzeile"_s, Bereich, 0));
}

void Report_TG_TexteEintragen(report::Report& Report)
{
    // One table serves the three designs: RE_Kundenzettel belongs to the customer sheet and
    // RE_BemerkungAllgemein to the order, so the check in the loop passes over what the current
    // design lacks.
    const struct {
        const char* Position;
        const char* Objekt;
    } Texte[] = {{"Kopf_Links", "RE_RT_links"},           {"Kopf_Rechts", "RE_RT_rechts"},
                 {"Kopf_Unten", "RE_RT_UnterLogo"},       {"Ueber Daten", "RE_PH_Child"},
                 {"Unter Summe", "RE_Unter_Gesamtsumme"}, {"Unter Daten", "RE_Koerper_Unten"},
                 {"Unterzeile", "RE_PF"},                 {"Kundenzettel", "RE_Kundenzettel"},
                 {"BestellungLieferant", "RE_BemerkungAllgemein"}};
    for (const auto& t : Texte)
        if (Report.find(QString::fromUtf8(t.Objekt)))
            ReportTextSetzen(Report, QString::fromUtf8(t.Objekt), {},
                             LayoutTextID(QString::fromUtf8(t.Position), Bereich, 0));
}

void Report_TG_KundenDaten(report::Report& Report, const QVariantMap& Fall)
{
    // A field absent from the map reads as empty text.
    auto T = [&Fall](const char* f) { return Fall.value(QString::fromUtf8(f)).toString(); };
    MemoZeilen(Report, u"M_Adressat_AuftragsDaten"_s,
               AuftragsAdressZeilen(T("TG_Kunde_Anrede"), T("TG_Kunde_Vorname"), T("TG_Kunde_Name"),
                                    T("TG_Kunde_Adresse1"), T("TG_Kunde_Adresse2"), T("TG_Kunde_PLZ"),
                                    T("TG_Kunde_Ort"), T("TG_Kunde_Land")));
    MemoZeilen(Report, u"M_Adressat_KontaktDaten"_s,
               KontaktZeilen(T("TG_Kunde_Festnetz"), T("TG_Kunde_Festnetz_Job"), T("TG_Kunde_Mobil"),
                             T("TG_Kunde_Mobil_Job"), T("TG_Kunde_EMail"), T("TG_Kunde_EMail_Job")));
}

void Report_TG_LieferantenDaten(report::Report& Report, std::optional<qint64> LieferantID)
{
    // Emptied first, so that a case without a supplier, or a supplier without a contact record,
    // prints no address.
    MemoZeilen(Report, u"M_Adressat_AuftragsDaten"_s, {});
    if (!LieferantID)
        return;
    // The field list fixes the positions z[0] to z[6] used below; reordering it would mix up the
    // address parts.
    const TBelegZeilen K = BelegZeilenLesen(
        tabelle::KONTAKTE,
        {feld::KT_Anrede, feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_PLZ, feld::KT_Ort},
        feld::KT_ID, *LieferantID);
    if (!K.Zeilen.isEmpty()) {
        const QVariantList& z = K.Zeilen.first();
        MemoZeilen(Report, u"M_Adressat_AuftragsDaten"_s,
                   TGLieferantAdressZeilen(z[0].toString(), z[1].toString(), z[2].toString(), z[3].toString(),
                                           z[4].toString(), z[5].toString(), z[6].toString()));
    }
    // Supplier records are found by the same contact key. This runs even if no contact was found,
    // so the remark and customer number can still print.
    const TBelegZeilen L = BelegZeilenLesen(tabelle::LIEFERANT, {feld::LFT_KundenNr, feld::LFT_TextUnterAuftrag},
                                            feld::LFT_Kontakt_ID, *LieferantID);
    if (L.Zeilen.isEmpty())
        return;
    if (const QString Text = L.Zeilen.first().at(1).toString(); !TextLeer(Text))
        MemoText(Report, u"M_BemerkungLieferant"_s, Text);
    // Uses the memo beside the address that holds phone and mail lines on the customer sheet.
    if (const QString Nr = L.Zeilen.first().at(0).toString(); !TextLeer(Nr))
        MemoText(Report, u"M_Adressat_KontaktDaten"_s, u"Kunden-Nr: "_s + Nr);
}

} // namespace korv
