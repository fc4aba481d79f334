// Rules of the document conversions.
#include "database/business/Belegumwandlung.h"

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
const QStringList KundenAdressTeile{u"Kunde_Anrede"_s,   u"Kunde_Vorname"_s,  u"Kunde_Name"_s,
                                    u"Kunde_Adresse1"_s, u"Kunde_Adresse2"_s, u"Kunde_PLZ"_s,
                                    u"Kunde_Ort"_s,      u"Kunde_Land"_s};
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
    {u"WSAM_Menge"_s, u"DRL_Menge"_s},
    {u"WSAM_Aufpreistext"_s, u"DRL_Aufpreistext"_s},
    {u"WSAM_USt_Bezeichnung"_s, u"DRL_USt_Bezeichnung"_s},
    {u"WSAM_USt_USt_ProzentZahl"_s, u"DRL_USt_ProzentZahl"_s},
    {u"WSAM_ArtikelID"_s, u"DRL_Art_ID"_s},
    {u"WSAM_Artikel_SerNr"_s, u"DRL_Artikel_Seriennummer"_s},
    {u"WSAM_Text1"_s, u"DRL_Text1"_s},
    {u"WSAM_Text2"_s, u"DRL_Text2"_s},
    {u"WSAM_Text3"_s, u"DRL_Text3"_s},
    {u"WSAM_Einheit"_s, u"DRL_Einheit"_s},
    {u"WSAM_AufpreisTyp"_s, u"DRL_AufpreisTyp"_s},
    {u"WSAM_Brutto_1Einheit"_s, u"DRL_Brutto_1Einheit"_s},
    {u"WSAM_Brutto_Aufpreis"_s, u"DRL_Brutto_Aufpreis"_s},
    // What the order shows of the line's article, and the invoice stores.
    {u"ART_EigeneNr"_s, u"DRL_ArtNr_Eigen"_s},
    {u"ART_OriginalNr"_s, u"DRL_ArtNr_Hersteller"_s},
    {u"ART_Hersteller"_s, u"DRL_Hersteller"_s},
};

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
    return MitPraefix(Praefix, QStringList{u"ID"_s} + Eigene
                                   + QStringList{u"Kunde_ID"_s, u"Arbeiten_UStProzent"_s, u"Arbeiten_UStBezeichnung"_s,
                                                 u"BasisStundenlohnBrutto"_s, u"Bereich"_s}
                                   + RgAdressTeile + KundenAdressTeile);
}

// The invoice address counts when its names hold anything but blanks.
bool RechnungsadresseGilt(const TQuellZeile& Q, const QString& Praefix)
{
    return !TextLeer(Q.value(Praefix + u"Kunde_RgName1"_s).toString())
           || !TextLeer(Q.value(Praefix + u"Kunde_RgName2"_s).toString());
}

void AdresseSetzen(TZielZeile& Z, const TQuellZeile& Q, const QString& QuellPraefix, const QStringList& Ziel)
{
    const QStringList& Quelle = RechnungsadresseGilt(Q, QuellPraefix) ? RgAdressTeile : KundenAdressTeile;
    for (qsizetype i = 0; i < Ziel.size(); ++i)
        Z.Setzen(Ziel[i], Q.value(QuellPraefix + Quelle[i]));
}

// Empty as a copy sees it: Null or the empty text.
bool WertLeer(const QVariant& v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// The place of each of the fields in the fields a line is read with. A field that is not read is
// a fault of the lists above, not of the data.
QList<qsizetype> Stellen(const QStringList& Felder, const QStringList& Gelesen)
{
    QList<qsizetype> s;
    for (const QString& f : Felder) {
        s << Gelesen.indexOf(f);
        Q_ASSERT(s.last() >= 0);
    }
    return s;
}

// The value at a place of a source line; Null for a place the line does not have.
QVariant WertAn(const TQuellWerte& Zeile, qsizetype Stelle)
{
    return Stelle >= 0 && Stelle < Zeile.size() ? Zeile[Stelle] : QVariant();
}

// Twin tables: the same name endings under another prefix.
TZeilenAbbild Zwilling(const QString& QuellPraefix, const QString& ZielPraefix, const QStringList& Teile,
                       const QStringList& Gelesen)
{
    return {MitPraefix(ZielPraefix, QStringList{u"AuftragID"_s, u"Zeile"_s} + Teile),
            Stellen(MitPraefix(QuellPraefix, Teile), Gelesen)};
}

} // namespace

TZielZeile ZielZeileLeer(const QStringList& Felder)
{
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
    AdresseSetzen(Z, Q, QuellPraefix, RechnungsAdressFelder());
}

void TZielZeile::Setzen(const QString& Feld, const QVariant& Wert)
{
    const qsizetype i = Felder.indexOf(Feld);
    Q_ASSERT(i >= 0);
    if (i >= 0 && !WertLeer(Wert))
        Werte[i] = Wert;
}

bool RechnungAusZustandMoeglich(const QString& Zustand)
{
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
    return {u"ART_EigeneNr"_s, u"ART_OriginalNr"_s, u"ART_Hersteller"_s};
}

QStringList AuftragArbeitFelder()
{
    return MitPraefix(u"WSAA_"_s, ArbeitKopien);
}

TZielZeile AuftragsKopfAusAngebot(const TQuellZeile& Angebot, const TNeuerKopf& Kopf)
{
    TZielZeile Z = ZielZeileLeer(QStringList{u"WSA_ID"_s, u"WSA_Kunde_ID"_s} + MitPraefix(u"WSA_"_s, KundenAdressTeile)
                        + QStringList{u"WSA_Zustand"_s, u"WSA_Arbeiten_UStProzent"_s,
                                      u"WSA_Arbeiten_UStBezeichnung"_s, u"WSA_BasisStundenlohnBrutto"_s,
                                      u"WSA_created_DT"_s, u"WSA_created_User"_s, u"WSA_Bereich"_s,
                                      u"WSA_AngebotsID"_s, u"WSA_EigeneAuftragsNr"_s});
    Z.Setzen(u"WSA_ID"_s, Kopf.ID);
    Z.Setzen(u"WSA_Kunde_ID"_s, Angebot.value(u"ANG_Kunde_ID"_s));
    AdresseSetzen(Z, Angebot, u"ANG_"_s, MitPraefix(u"WSA_"_s, KundenAdressTeile));
    Z.Setzen(u"WSA_Zustand"_s, u"angelegt"_s);
    Z.Setzen(u"WSA_Arbeiten_UStProzent"_s, Angebot.value(u"ANG_Arbeiten_UStProzent"_s));
    Z.Setzen(u"WSA_Arbeiten_UStBezeichnung"_s, Angebot.value(u"ANG_Arbeiten_UStBezeichnung"_s));
    Z.Setzen(u"WSA_BasisStundenlohnBrutto"_s, Angebot.value(u"ANG_BasisStundenlohnBrutto"_s));
    Z.Setzen(u"WSA_created_DT"_s, Kopf.Jetzt);
    Z.Setzen(u"WSA_created_User"_s, Kopf.Benutzer);
    Z.Setzen(u"WSA_Bereich"_s, Angebot.value(u"ANG_Bereich"_s));
    Z.Setzen(u"WSA_AngebotsID"_s, Kopf.QuellID);
    Z.Setzen(u"WSA_EigeneAuftragsNr"_s, Kopf.EigeneNr);
    return Z;
}

const TZeilenAbbild& AuftragsMaterialAbbild()
{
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
    TZielZeile Z = ZielZeileLeer(QStringList{u"DRH_ID"_s, u"DRH_Kunde_ID"_s} + MitPraefix(u"DRH_"_s, RechnungsAdressTeile)
                        + QStringList{u"DRH_Zustand"_s, u"DRH_Rechnung_ArbeitUSTprozent"_s, u"DRH_created_DT"_s,
                                      u"DRH_Rechnungsdatum"_s, u"DRH_created_User"_s, u"DRH_Bereich"_s,
                                      u"DRH_Herkunft_Bereich"_s, u"DRH_Herkunft_ID"_s, u"DRH_EigeneRgNr"_s});
    Z.Setzen(u"DRH_ID"_s, Kopf.ID);
    Z.Setzen(u"DRH_Kunde_ID"_s, Auftrag.value(u"WSA_Kunde_ID"_s));
    AdresseSetzen(Z, Auftrag, u"WSA_"_s, MitPraefix(u"DRH_"_s, RechnungsAdressTeile));
    Z.Setzen(u"DRH_Zustand"_s, u"angelegt"_s);
    Z.Setzen(u"DRH_Rechnung_ArbeitUSTprozent"_s, Auftrag.value(u"WSA_Arbeiten_UStProzent"_s));
    Z.Setzen(u"DRH_created_DT"_s, Kopf.Jetzt);
    // The invoice is dated today: the day without its time.
    Z.Setzen(u"DRH_Rechnungsdatum"_s, std::floor(Kopf.Jetzt));
    Z.Setzen(u"DRH_created_User"_s, Kopf.Benutzer);
    Z.Setzen(u"DRH_Bereich"_s, Auftrag.value(u"WSA_Bereich"_s));
    Z.Setzen(u"DRH_Herkunft_Bereich"_s, u"Auftrag"_s);
    Z.Setzen(u"DRH_Herkunft_ID"_s, Kopf.QuellID);
    Z.Setzen(u"DRH_EigeneRgNr"_s, Kopf.EigeneNr);
    return Z;
}

const TZeilenAbbild& RechnungsZeilenAbbild()
{
    static const TZeilenAbbild A = [] {
        TZeilenAbbild a{{u"DRL_Head_Nr"_s, u"DRL_Zeile"_s}, {}};
        QStringList Quelle;
        for (const auto& k : RechnungsZeilenKopien) {
            Quelle << k.first;
            a.Ziel << k.second;
        }
        a.Quelle = Stellen(Quelle, AuftragMaterialFelder() + ArtikelFelderFuerRechnung());
        return a;
    }();
    return A;
}

TZielZeile RechnungsArbeitAusAuftrag(const TQuellWerte& Zeile, std::optional<double> StundenlohnBrutto,
                                     qint64 RechnungID, int Nr)
{
    static const QList<qsizetype> S =
        Stellen({u"WSAA_Text"_s, u"WSAA_Sekunden"_s, u"WSAA_Hebesatz"_s, u"WSAA_Festpreis"_s}, AuftragArbeitFelder());
    TZielZeile Z = ZielZeileLeer({u"DRA_Head_Nr"_s, u"DRA_Zeile"_s, u"DRA_Text"_s, u"DRA_Brutto"_s});
    Z.Setzen(u"DRA_Head_Nr"_s, RechnungID);
    Z.Setzen(u"DRA_Zeile"_s, Nr);
    Z.Setzen(u"DRA_Text"_s, WertAn(Zeile, S[0]));
    auto Ganz = [&](qsizetype Stelle) {
        const QVariant v = WertAn(Zeile, Stelle);
        return VariantLeer(v) ? std::nullopt : std::optional<qint64>(v.toLongLong());
    };
    const QVariant Fest = WertAn(Zeile, S[3]);
    const TArbeitszeile A{Ganz(S[1]), Ganz(S[2]),
                          VariantLeer(Fest) ? std::nullopt : std::optional<double>(Fest.toDouble())};
    Z.Setzen(u"DRA_Brutto"_s, ArbeitszeileBerechnen(A, StundenlohnBrutto).PreisBrutto);
    return Z;
}

} // namespace korv
