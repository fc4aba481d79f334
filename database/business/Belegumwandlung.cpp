// Rules of the document conversions.
#include "database/business/Belegumwandlung.h"

#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/business/Auftragsbetraege.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The address of a document: salutation, the two names, two street lines, postal code, place,
// country; the same order in every table.
const QStringList RgAdressTeile{u"Kunde_RgAnrede"_s,   u"Kunde_RgName1"_s, u"Kunde_RgName2"_s,
                                u"Kunde_RgAdresse1"_s, u"Kunde_RgAdresse2"_s, u"Kunde_RgPLZ"_s,
                                u"Kunde_RgOrt"_s,      u"Kunde_RgLand"_s};
// Paired by position with RgAdressTeile, since AdresseSetzen copies by index: Vorname stands where
// RgName1 does and Name where RgName2 does. An entry added, dropped or moved here needs the same
// change in the other address lists.
const QStringList KundenAdressTeile{u"Kunde_Anrede"_s,   u"Kunde_Vorname"_s,  u"Kunde_Name"_s,
                                    u"Kunde_Adresse1"_s, u"Kunde_Adresse2"_s, u"Kunde_PLZ"_s,
                                    u"Kunde_Ort"_s,      u"Kunde_Land"_s};
// The target endings of the invoice head, in the same eight places; a customer's Vorname therefore
// arrives in Name1 and the Name in Name2.
const QStringList RechnungsAdressTeile{u"Kunde_Anrede"_s,   u"Kunde_Name1"_s,    u"Kunde_Name2"_s,
                                       u"Kunde_Adresse1"_s, u"Kunde_Adresse2"_s, u"Kunde_PLZ"_s,
                                       u"Kunde_Ort"_s,      u"Kunde_Land"_s};

// The material values that go from line to line under the same name ending.
const QStringList MaterialKopien{u"Menge"_s,        u"Aufpreistext"_s, u"USt_Bezeichnung"_s, u"USt_USt_ProzentZahl"_s,
                                 u"ArtikelID"_s,    u"Artikel_SerNr"_s, u"Text1"_s,          u"Text2"_s,
                                 u"Text3"_s,        u"Einheit"_s,      u"AufpreisTyp"_s,     u"Brutto_1Einheit"_s,
                                 u"Brutto_Aufpreis"_s};

// What a labour line carries besides its text, so that it keeps its price.
const QStringList ArbeitKopien{u"Text"_s,    u"Sekunden"_s, u"Festpreis"_s, u"Hebesatz"_s,
                               u"Ebene1"_s,  u"Ebene2"_s,   u"Ebene3"_s};

// Order material field -> invoice line field.
const QList<QPair<QString, QString>> RechnungsZeilenKopien{
    {feld::WSAM_Menge, feld::DRL_Menge},
    {feld::WSAM_Aufpreistext, feld::DRL_Aufpreistext},
    {feld::WSAM_USt_Bezeichnung, feld::DRL_USt_Bezeichnung},
    {feld::WSAM_USt_USt_ProzentZahl, feld::DRL_USt_ProzentZahl},
    {feld::WSAM_ArtikelID, feld::DRL_Art_ID},
    {feld::WSAM_Artikel_SerNr, feld::DRL_Artikel_Seriennummer},
    {feld::WSAM_Text1, feld::DRL_Text1},
    {feld::WSAM_Text2, feld::DRL_Text2},
    {feld::WSAM_Text3, feld::DRL_Text3},
    {feld::WSAM_Einheit, feld::DRL_Einheit},
    {feld::WSAM_AufpreisTyp, feld::DRL_AufpreisTyp},
    {feld::WSAM_Brutto_1Einheit, feld::DRL_Brutto_1Einheit},
    {feld::WSAM_Brutto_Aufpreis, feld::DRL_Brutto_Aufpreis},
    // What the order shows of the line's article, and the invoice stores.
    {feld::ART_EigeneNr, feld::DRL_ArtNr_Eigen},
    {feld::ART_OriginalNr, feld::DRL_ArtNr_Hersteller},
    {feld::ART_Hersteller, feld::DRL_Hersteller},
};

// Keeps the order of Teile. The places worked out by Stellen and the pairing in AdresseSetzen both
// rest on it.
QStringList MitPraefix(const QString& Praefix, const QStringList& Teile)
{
    QStringList f;
    for (const QString& t : Teile)
        f << Praefix + t;
    return f;
}

// The key first, then the head's own fields, then what every conversion takes of a head.
QStringList KopfFelder(const QString& Praefix, const QStringList& Eigene)
{
    // Both addresses are read, because which one is used is decided only once the row is there.
    return MitPraefix(Praefix, QStringList{u"ID"_s} + Eigene
                                   + QStringList{u"Kunde_ID"_s, u"Arbeiten_UStProzent"_s, u"Arbeiten_UStBezeichnung"_s,
                                                 u"BasisStundenlohnBrutto"_s, u"Bereich"_s}
                                   + RgAdressTeile + KundenAdressTeile);
}

// The invoice address counts when its names hold anything but blanks.
bool RechnungsadresseGilt(const TQuellZeile& Q, const QString& Praefix)
{
    // Only the two names decide. An invoice address with a street and place but blank names is
    // passed over, and a Null name reads as empty text.
    return !TextLeer(Q.value(Praefix + u"Kunde_RgName1"_s).toString())
           || !TextLeer(Q.value(Praefix + u"Kunde_RgName2"_s).toString());
}

void AdresseSetzen(TZielZeile& Z, const TQuellZeile& Q, const QString& QuellPraefix, const QStringList& Ziel)
{
    // The address is taken whole from one set and never mixed: when the invoice names are filled
    // but RgOrt is empty, the target's place stays empty and does not fall back to Kunde_Ort.
    const QStringList& Quelle = RechnungsadresseGilt(Q, QuellPraefix) ? RgAdressTeile : KundenAdressTeile;
    // Ziel sets the number of steps and indexes Quelle, so it may hold no more than the eight
    // parts of an address.
    for (qsizetype i = 0; i < Ziel.size(); ++i)
        Z.Setzen(Ziel[i], Q.value(QuellPraefix + Quelle[i]));
}

// Empty as a copy sees it: Null or the empty text.
bool WertLeer(const QVariant& v)
{
    // A number 0 and a text of blanks are values here and are copied; this is narrower than the
    // TextLeer test used for the names.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// The place of each of the fields in the fields a line is read with. A field that is not read is
// a fault of the lists above, not of the data.
QList<qsizetype> Stellen(const QStringList& Felder, const QStringList& Gelesen)
{
    QList<qsizetype> s;
    for (const QString& f : Felder) {
        // The names must match exactly, case included. Where assertions are compiled out, a
        // missing field stays in the list as -1, which WertAn later turns into Null.
        s << Gelesen.indexOf(f);
        Q_ASSERT(s.last() >= 0);
    }
    return s;
}

// The value at a place of a source line; Null for a place the line does not have.
QVariant WertAn(const TQuellWerte& Zeile, qsizetype Stelle)
{
    // Covers both the -1 of a field that was not found and a line with fewer values than expected.
    return Stelle >= 0 && Stelle < Zeile.size() ? Zeile[Stelle] : QVariant();
}

// Twin tables: the same name endings under another prefix.
TZeilenAbbild Zwilling(const QString& QuellPraefix, const QString& ZielPraefix, const QStringList& Teile,
                       const QStringList& Gelesen)
{
    // Ziel begins with the two key fields, which have no source place, so Quelle[k] belongs to
    // Ziel[k + 2]: Menge is Quelle[0] and Ziel[2].
    return {MitPraefix(ZielPraefix, QStringList{u"AuftragID"_s, u"Zeile"_s} + Teile),
            Stellen(MitPraefix(QuellPraefix, Teile), Gelesen)};
}

} // namespace

TZielZeile ZielZeileLeer(const QStringList& Felder)
{
    // Werte gets one Null for each field, so that both lists stay parallel and Setzen can write by
    // index. A field nobody sets remains Null.
    TZielZeile z;
    z.Felder = Felder;
    for (qsizetype i = 0; i < Felder.size(); ++i)
        z.Werte << QVariant();
    return z;
}

QStringList AdressQuellFelder(const QString& QuellPraefix)
{
    return MitPraefix(QuellPraefix, RgAdressTeile + KundenAdressTeile);
}

QStringList RechnungsAdressFelder()
{
    return MitPraefix(u"DRH_"_s, RechnungsAdressTeile);
}

void RechnungsadresseUebernehmen(TZielZeile& Z, const TQuellZeile& Q, const QString& QuellPraefix)
{
    // Z must have been made with the fields of RechnungsAdressFelder among its own, as Setzen
    // accepts no field the line was not created with.
    AdresseSetzen(Z, Q, QuellPraefix, RechnungsAdressFelder());
}

void TZielZeile::Setzen(const QString& Feld, const QVariant& Wert)
{
    // An empty value is skipped, not written: it leaves a fresh field Null, but it also cannot
    // clear a value set earlier.
    const qsizetype i = Felder.indexOf(Feld);
    Q_ASSERT(i >= 0);
    if (i >= 0 && !WertLeer(Wert))
        Werte[i] = Wert;
}

bool RechnungAusZustandMoeglich(const QString& Zustand)
{
    // The same three states are named to the user in RechnungZustandMeldung; a change here has to
    // be made there too.
    return TextGleich(Zustand, u"OK abholbereit"_s) || TextGleich(Zustand, u"ERLEDIGT"_s)
           || TextGleich(Zustand, u"GEBUCHT"_s);
}

QString RechnungZustandMeldung()
{
    return MeldungFuellen(MeldungRechnungNurInZustand, {u"OK abholbereit"_s, u"ERLEDIGT"_s, u"GEBUCHT"_s});
}

QString RechnungFrage()
{
    return MeldungFuellen(FrageRechnungErzeugen, {u"Auftrag"_s});
}

std::optional<qint64> VerknuepfteID(const QVariant& Link)
{
    if (VariantLeer(Link))
        return std::nullopt;
    // A link that does not read as a whole number counts as no link, just like Null and 0.
    bool ok = false;
    const qint64 id = Link.toLongLong(&ok);
    return ok && id != 0 ? std::optional<qint64>(id) : std::nullopt;
}

QStringList AngebotKopfFelder()
{
    return KopfFelder(u"ANG_"_s, {u"AuftragsID"_s});
}

QStringList AngebotMaterialFelder()
{
    // The order of this list is the order in which AuftragsMaterialAbbild expects the values of a
    // line, so a query has to select the fields in exactly this sequence.
    return MitPraefix(u"ANGM_"_s, MaterialKopien);
}

QStringList AngebotArbeitFelder()
{
    return MitPraefix(u"ANGA_"_s, ArbeitKopien);
}

QStringList AuftragKopfFelder()
{
    return KopfFelder(u"WSA_"_s, {u"RechnungsID"_s, u"Zustand"_s});
}

QStringList AuftragMaterialFelder()
{
    return MitPraefix(u"WSAM_"_s, MaterialKopien);
}

QStringList ArtikelFelderFuerRechnung()
{
    // RechnungsZeilenAbbild expects these directly behind the 13 fields of AuftragMaterialFelder,
    // at places 13 to 15 counted from 0.
    return {feld::ART_EigeneNr, feld::ART_OriginalNr, feld::ART_Hersteller};
}

QStringList AuftragArbeitFelder()
{
    return MitPraefix(u"WSAA_"_s, ArbeitKopien);
}

TZielZeile AuftragsKopfAusAngebot(const TQuellZeile& Angebot, const TNeuerKopf& Kopf)
{
    // Each field set below has to be listed here first, otherwise Setzen asserts and its value is
    // lost.
    TZielZeile Z = ZielZeileLeer(QStringList{feld::WSA_ID, feld::WSA_Kunde_ID} + MitPraefix(u"WSA_"_s, KundenAdressTeile)
                        + QStringList{feld::WSA_Zustand, feld::WSA_Arbeiten_UStProzent,
                                      feld::WSA_Arbeiten_UStBezeichnung, feld::WSA_BasisStundenlohnBrutto,
                                      feld::WSA_created_DT, feld::WSA_created_User, feld::WSA_Bereich,
                                      feld::WSA_AngebotsID, feld::WSA_EigeneAuftragsNr});
    Z.Setzen(feld::WSA_ID, Kopf.ID);
    Z.Setzen(feld::WSA_Kunde_ID, Angebot.value(feld::ANG_Kunde_ID));
    // When the quote's invoice address counts, it becomes the customer address of the order, with
    // RgName1 in Vorname and RgName2 in Name.
    AdresseSetzen(Z, Angebot, u"ANG_"_s, MitPraefix(u"WSA_"_s, KundenAdressTeile));
    Z.Setzen(feld::WSA_Zustand, u"angelegt"_s);
    Z.Setzen(feld::WSA_Arbeiten_UStProzent, Angebot.value(feld::ANG_Arbeiten_UStProzent));
    Z.Setzen(feld::WSA_Arbeiten_UStBezeichnung, Angebot.value(feld::ANG_Arbeiten_UStBezeichnung));
    Z.Setzen(feld::WSA_BasisStundenlohnBrutto, Angebot.value(feld::ANG_BasisStundenlohnBrutto));
    Z.Setzen(feld::WSA_created_DT, Kopf.Jetzt);
    Z.Setzen(feld::WSA_created_User, Kopf.Benutzer);
    Z.Setzen(feld::WSA_Bereich, Angebot.value(feld::ANG_Bereich));
    Z.Setzen(feld::WSA_AngebotsID, Kopf.QuellID);
    // An empty own number leaves the field Null, as Setzen drops empty text.
    Z.Setzen(feld::WSA_EigeneAuftragsNr, Kopf.EigeneNr);
    return Z;
}

const TZeilenAbbild& AuftragsMaterialAbbild()
{
    // Built once at the first call and then shared. Its places are valid only for lines read in
    // the order of AngebotMaterialFelder.
    static const TZeilenAbbild A = Zwilling(u"ANGM_"_s, u"WSAM_"_s, MaterialKopien, AngebotMaterialFelder());
    return A;
}

const TZeilenAbbild& AuftragsArbeitAbbild()
{
    static const TZeilenAbbild A = Zwilling(u"ANGA_"_s, u"WSAA_"_s, ArbeitKopien, AngebotArbeitFelder());
    return A;
}

TZielZeile RechnungsKopfAusAuftrag(const TQuellZeile& Auftrag, const TNeuerKopf& Kopf)
{
    TZielZeile Z = ZielZeileLeer(QStringList{feld::DRH_ID, feld::DRH_Kunde_ID} + MitPraefix(u"DRH_"_s, RechnungsAdressTeile)
                        + QStringList{feld::DRH_Zustand, feld::DRH_Rechnung_ArbeitUSTprozent, feld::DRH_created_DT,
                                      feld::DRH_Rechnungsdatum, feld::DRH_created_User, feld::DRH_Bereich,
                                      feld::DRH_Herkunft_Bereich, feld::DRH_Herkunft_ID, feld::DRH_EigeneRgNr});
    Z.Setzen(feld::DRH_ID, Kopf.ID);
    Z.Setzen(feld::DRH_Kunde_ID, Auftrag.value(feld::WSA_Kunde_ID));
    // The choice between the two addresses is made anew from the order's own fields, independent
    // of what an earlier conversion from a quote chose.
    AdresseSetzen(Z, Auftrag, u"WSA_"_s, MitPraefix(u"DRH_"_s, RechnungsAdressTeile));
    Z.Setzen(feld::DRH_Zustand, u"angelegt"_s);
    Z.Setzen(feld::DRH_Rechnung_ArbeitUSTprozent, Auftrag.value(feld::WSA_Arbeiten_UStProzent));
    // The creation moment keeps its time: for Jetzt = 46000.6 this field gets 46000.6, the invoice
    // date below 46000.
    Z.Setzen(feld::DRH_created_DT, Kopf.Jetzt);
    // The invoice is dated today: the day without its time.
    Z.Setzen(feld::DRH_Rechnungsdatum, std::floor(Kopf.Jetzt));
    Z.Setzen(feld::DRH_created_User, Kopf.Benutzer);
    Z.Setzen(feld::DRH_Bereich, Auftrag.value(feld::WSA_Bereich));
    Z.Setzen(feld::DRH_Herkunft_Bereich, u"Auftrag"_s);
    // The ID identifies the origin only together with the kind set in the line above.
    Z.Setzen(feld::DRH_Herkunft_ID, Kopf.QuellID);
    Z.Setzen(feld::DRH_EigeneRgNr, Kopf.EigeneNr);
    return Z;
}

const TZeilenAbbild& RechnungsZeilenAbbild()
{
    static const TZeilenAbbild A = [] {
        // As in Zwilling, the two key fields come first in Ziel without a source place, so the
        // pairs start at Ziel[2].
        TZeilenAbbild a{{feld::DRL_Head_Nr, feld::DRL_Zeile}, {}};
        QStringList Quelle;
        for (const auto& k : RechnungsZeilenKopien) {
            Quelle << k.first;
            a.Ziel << k.second;
        }
        // The source names are looked up in the order fields followed by the article fields; a
        // line read without the article fields, or with them in front, would not fit these places.
        a.Quelle = Stellen(Quelle, AuftragMaterialFelder() + ArtikelFelderFuerRechnung());
        return a;
    }();
    return A;
}

TZielZeile RechnungsArbeitAusAuftrag(const TQuellWerte& Zeile, std::optional<double> StundenlohnBrutto,
                                     qint64 RechnungID, int Nr)
{
    // S follows the order written here, not that of the line: Hebesatz is at place 3 of
    // AuftragArbeitFelder and Festpreis at 2, which makes S {0, 1, 3, 2}.
    static const QList<qsizetype> S =
        Stellen({feld::WSAA_Text, feld::WSAA_Sekunden, feld::WSAA_Hebesatz, feld::WSAA_Festpreis}, AuftragArbeitFelder());
    TZielZeile Z = ZielZeileLeer({feld::DRA_Head_Nr, feld::DRA_Zeile, feld::DRA_Text, feld::DRA_Brutto});
    Z.Setzen(feld::DRA_Head_Nr, RechnungID);
    Z.Setzen(feld::DRA_Zeile, Nr);
    Z.Setzen(feld::DRA_Text, WertAn(Zeile, S[0]));
    // Null becomes nullopt instead of 0, so the calculation can tell a missing value from a real
    // zero.
    auto Ganz = [&](qsizetype Stelle) {
        const QVariant v = WertAn(Zeile, Stelle);
        return VariantLeer(v) ? std::nullopt : std::optional<qint64>(v.toLongLong());
    };
    const QVariant Fest = WertAn(Zeile, S[3]);
    // Filled by position: seconds, then Hebesatz, then the fixed price.
    const TArbeitszeile A{Ganz(S[1]), Ganz(S[2]),
                          VariantLeer(Fest) ? std::nullopt : std::optional<double>(Fest.toDouble())};
    // The invoice line keeps only the resulting gross price; seconds, Hebesatz and fixed price are
    // not carried over, so it cannot be recalculated from the invoice alone.
    Z.Setzen(feld::DRA_Brutto, ArbeitszeileBerechnen(A, StundenlohnBrutto).PreisBrutto);
    return Z;
}

} // namespace korv
