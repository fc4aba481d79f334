// Rules of the rental invoice and of the rental VAT split.
#include "database/business/Mietrechnung.h"

#include "core/Feldnamen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// One field set for object, unused, logistics and surcharge lines, so that all of them start with
// the same columns even where a kind leaves some unset, such as the article number outside the
// unused line.
const QStringList ZeilenFelder{feld::DRL_Head_Nr,         feld::DRL_Zeile,
                               feld::DRL_Menge,           feld::DRL_Text1,
                               feld::DRL_Text2,           feld::DRL_Artikel_Seriennummer,
                               feld::DRL_ArtNr_Eigen,     feld::DRL_Brutto_1Einheit,
                               feld::DRL_Brutto_Aufpreis, feld::DRL_USt_Bezeichnung,
                               feld::DRL_USt_ProzentZahl};

// Tells a missing value from a stored one: null and blank text count as missing, but the number 0
// counts as stored. An agreed count of 0 therefore wins over the counted or calculated loads.
bool Gespeichert(const QVariant& v)
{
    return !v.isNull() && !(v.typeId() == QMetaType::QString && TextLeer(v.toString()));
}

} // namespace

std::optional<QString> MietrechnungEigeneNr(const std::optional<QString>& Format, int Jahr, qint64 MietID,
                                            const std::function<QString()>& EigeneNrNachRegel)
{
    if (!Format)
        return std::nullopt;
    // The words are searched in lower case, so both spellings of a format match. For the year 2024
    // and order 57, "Jahreszahl-Nr" gives "2024", two blanks and "57"; a format with none of the
    // words goes to the callback, or gives empty text when there is no callback.
    const QString f = Format->toLower();
    const bool MitJahr = f.contains(u"jahreszahl"_s);
    const bool MitBuchstabe = f.contains(u"1. buchstabe"_s);
    // "Herkunfts-Nr" of the offered choices names the shared rule's origin, not the order's number.
    const bool MitNr = f.contains(u"-nr"_s) && !f.contains(u"herkunft"_s);
    if (!MitJahr && !MitBuchstabe && !MitNr)
        return EigeneNrNachRegel ? EigeneNrNachRegel() : QString();
    QString Nr;
    if (MitJahr)
        Nr += QString::number(Jahr).rightJustified(4, u'0') + u"  "_s;
    if (MitBuchstabe)
        Nr += u"M  "_s;
    if (MitNr)
        Nr += QString::number(MietID);
    return Nr;
}

int MietLogistikFuhren(const QVariant& Vereinbart, const QVariant& Gezaehlt)
{
    // The result can be 0, from a stored 0 or from text that is no number; MietLogistikZeile has
    // to cope with that.
    if (Gespeichert(Vereinbart))
        return Vereinbart.toInt();
    if (Gespeichert(Gezaehlt))
        return Gezaehlt.toInt();
    return 1;
}

TLogistikPosten MietLogistikZeile(double Preis, int Fuhren)
{
    if (Fuhren <= 0)
        return {1, Preis};
    // The unit price stays unrounded so that quantity times price gives the agreed total again: 90
    // over 3 loads is 3 x 30, 100 over 3 loads is 3 x 33.33...
    return {static_cast<double>(Fuhren), Preis / Fuhren};
}

QString MietRechnungsInhalt(const std::optional<QString>& TextAllgemein, const TQuellZeile& M)
{
    QString t;
    if (TextAllgemein)
        t = *TextAllgemein + u"\r\n"_s;
    auto w = [&](const char* Feld) { return M.value(QString::fromLatin1(Feld)).toString(); };
    return t + u"Bereich:"_s + w("MIH_Bereich") + u"   Start:"_s + w("MIH_Start_Datum_Text") + u"   "_s
           + w("MIH_Start_Ort") + u"   Ziel:"_s + w("MIH_Ziel_Datum_Text") + u"   "_s + w("MIH_Ziel_Ort");
}

QList<TZielZeile> MietRechnungsZeilen(const TQuellZeile& M, const QList<TMietObjektzeile>& Zeilen,
                                      const TTransportUSt& Transport, const std::optional<QString>& LogistikText,
                                      int Fuhren, qint64 RechnungID)
{
    QList<TZielZeile> Liste;
    // Takes the line number from the current length of the list, so each line must be appended
    // before the next one is started; otherwise two lines would get the same number. One object
    // line with unused objects gives 1 and 2, logistics 3 and the surcharge 4.
    auto Neu = [&] {
        TZielZeile z = ZielZeileLeer(ZeilenFelder);
        z.Setzen(feld::DRL_Head_Nr, RechnungID);
        z.Setzen(feld::DRL_Zeile, static_cast<int>(Liste.size() + 1));
        return z;
    };
    auto USt = [](TZielZeile& z, const QString& Bezeichnung, double Prozent) {
        z.Setzen(feld::DRL_USt_Bezeichnung, Bezeichnung);
        z.Setzen(feld::DRL_USt_ProzentZahl, Prozent);
    };
    for (const TMietObjektzeile& o : Zeilen) {
        TZielZeile z = Neu();
        z.Setzen(feld::DRL_Menge, o.Zeile.value(feld::MIL_Anzahl));
        z.Setzen(feld::DRL_Text1, o.ObjektText);
        z.Setzen(feld::DRL_Text2, o.Zeile.value(feld::MIL_Bemerkung));
        z.Setzen(feld::DRL_Artikel_Seriennummer, o.Zeile.value(feld::MIL_Seriennummern));
        z.Setzen(feld::DRL_Brutto_1Einheit, o.Einzelpreis);
        USt(z, o.UStBezeichnung, o.UStProzent);
        Liste << z;
        const int Ungenutzt = o.Zeile.value(feld::MIL_Anzahl_nicht_verwendet).toInt();
        // The main line keeps the full ordered count, and this second line takes the reduction
        // back out. The division turns the reduction of the whole line into a unit price: -20 for
        // 4 unused objects becomes 4 x -5. The test for 0 also guards that division.
        if (Ungenutzt != 0) {
            TZielZeile u = Neu();
            u.Setzen(feld::DRL_Menge, Ungenutzt);
            u.Setzen(feld::DRL_ArtNr_Eigen, o.Zeile.value(feld::MIL_Objekt_ID).toString());
            u.Setzen(feld::DRL_Text1, u"nicht verwendet: "_s + o.ObjektText);
            u.Setzen(feld::DRL_Brutto_1Einheit, o.Preiskorrektur / Ungenutzt);
            USt(u, o.UStBezeichnung, o.UStProzent);
            Liste << u;
        }
    }
    // The logistics line is written even at a price of 0, unlike the surcharge line below, which
    // is left out then.
    const TLogistikPosten L = MietLogistikZeile(M.value(feld::MIH_Preis_Logistik).toDouble(), Fuhren);
    TZielZeile l = Neu();
    l.Setzen(feld::DRL_Menge, L.Menge);
    l.Setzen(feld::DRL_Text1, LogistikText && !TextLeer(*LogistikText) ? *LogistikText : u"Logistik"_s);
    l.Setzen(feld::DRL_Brutto_1Einheit, L.Einzelpreis);
    l.Setzen(feld::DRL_Brutto_Aufpreis, 0.0);
    USt(l, Transport.Bezeichnung, Transport.Prozent);
    Liste << l;
    const double Aufpreis = M.value(feld::MIH_Preis_Aufpreis).toDouble();
    // A negative surcharge, that is a discount, gets its line too; only exactly 0 is skipped.
    if (Aufpreis != 0) {
        TZielZeile a = Neu();
        a.Setzen(feld::DRL_Menge, 1);
        const QString Text = M.value(feld::MIH_AufpreisText).toString();
        a.Setzen(feld::DRL_Text1, Text.isEmpty() ? u"vereinbarte Preiskorrektur "_s : Text);
        a.Setzen(feld::DRL_Brutto_1Einheit, Aufpreis);
        USt(a, Transport.Bezeichnung, Transport.Prozent);
        Liste << a;
    }
    return Liste;
}

QStringList MietauftragKopfFelder()
{
    // The names spelled out here give the start and target days as _Zahl fields, while
    // MietRechnungsInhalt reads the _Text ones. A row read with this list needs those two texts
    // added before that call.
    return QStringList{feld::MIH_ID,
                       feld::MIH_RECHNUNGSID,
                       feld::MIH_Kunde_ID,
                       feld::MIH_Zustand,
                       feld::MIH_Bereich,
                       feld::MIH_Start_Datum_Zahl,
                       feld::MIH_Start_Zeit,
                       feld::MIH_Start_Ort,
                       feld::MIH_Ziel_Datum_Zahl,
                       feld::MIH_Ziel_Zeit,
                       feld::MIH_Ziel_Ort,
                       feld::MIH_Preis_Logistik,
                       feld::MIH_Preis_Aufpreis,
                       feld::MIH_AufpreisText,
                       feld::MIH_Anzahl_Fuhren,
                       feld::MIH_Anzahl_Fuhren_vereinbart,
                       feld::MIH_created_DT}
           + AdressQuellFelder(u"MIH_"_s);
}

TZielZeile MietRechnungsKopf(const TQuellZeile& M, const TNeuerKopf& Kopf, const std::optional<QString>& EigeneNr,
                             const QString& Inhalt)
{
    // Fixes the columns of the head before any value is set. DRH_EigeneRgNr has to stay in this
    // list, because its value is written below by its position in it.
    TZielZeile Z = ZielZeileLeer(QStringList{feld::DRH_ID, feld::DRH_Kunde_ID} + RechnungsAdressFelder()
                                 + QStringList{feld::DRH_Zustand, feld::DRH_created_DT, feld::DRH_Rechnungsdatum,
                                               feld::DRH_created_User, feld::DRH_Bereich, feld::DRH_Herkunft_Bereich,
                                               feld::DRH_Herkunft_ID, feld::DRH_EigeneRgNr, feld::DRH_RechnungsInhalt});
    Z.Setzen(feld::DRH_ID, Kopf.ID);
    Z.Setzen(feld::DRH_Kunde_ID, M.value(feld::MIH_Kunde_ID));
    RechnungsadresseUebernehmen(Z, M, u"MIH_"_s);
    Z.Setzen(feld::DRH_Zustand, u"angelegt"_s);
    Z.Setzen(feld::DRH_created_DT, Kopf.Jetzt);
    // The stamp counts days, with the time of day as the fraction; floor keeps the day alone, so
    // 45000.75 becomes 45000.
    Z.Setzen(feld::DRH_Rechnungsdatum, std::floor(Kopf.Jetzt));
    Z.Setzen(feld::DRH_created_User, Kopf.Benutzer);
    Z.Setzen(feld::DRH_Bereich, u"Vermietung"_s);
    Z.Setzen(feld::DRH_Herkunft_Bereich, u"Mietauftrag"_s);
    Z.Setzen(feld::DRH_Herkunft_ID, Kopf.QuellID);
    // The own number is written even when it is empty text: the format asked for none.
    if (EigeneNr) {
        // Felder and Werte run in parallel, so the index of the name is the index of its value.
        // Without a given number the field keeps what ZielZeileLeer put there.
        const qsizetype i = Z.Felder.indexOf(feld::DRH_EigeneRgNr);
        Z.Werte[i] = *EigeneNr;
    }
    Z.Setzen(feld::DRH_RechnungsInhalt, Inhalt);
    return Z;
}

double MietUStProzent(int UStProzentHundertstel)
{
    // The argument is in hundredths of a percent: 1900 gives 19.0 and 750 gives 7.5. Rounding
    // makes equal rates compare equal in UStBetragHinzufuegen.
    return AufHundertstelRunden(UStProzentHundertstel / 100.0);
}

void UStBetragHinzufuegen(TUStRecArr& Liste, double UStSatz, double Betrag)
{
    for (TUStRec& r : Liste) {
        // The rates are compared exactly as doubles, so callers must pass rates rounded in the
        // same way; a tiny difference would open a second entry for the same rate.
        if (r.UStSatz == UStSatz) {
            r.BetragBrutto += Betrag;
            return;
        }
    }
    Liste.append({UStSatz, Betrag});
}

int MietUStFuhren(const QVariant& Vereinbart, int Platz, const std::optional<QString>& PlatzProFuhre)
{
    if (Gespeichert(Vereinbart))
        return Vereinbart.toInt();
    // A setting that is missing, not a number or below 1 gives a divisor of 1, which rules out a
    // division by 0.
    const int proFuhre = std::max(1, PlatzProFuhre ? PlatzProFuhre->trimmed().toInt() : 1);
    // Whole-number division rounded up: space 7 at 3 per load is 9 / 3 = 3 loads, space 6 is 8 / 3
    // = 2, and space 0 needs no load.
    return (Platz + proFuhre - 1) / proFuhre;
}

TUStRecArr MietUStAufteilen(const QList<TMietUStZeile>& Zeilen, bool Storniert, double TransportSatz,
                            double Logistik, double Aufpreis)
{
    TUStRecArr Liste;
    // A canceled order still adds its lines with 0, so its rates appear in the split. Otherwise 5
    // objects at 20 with 2 unused at a reduction of 4 give 100 - 8 = 92. The reduction is a
    // positive amount per object here, not the negative line total that MietRechnungsZeilen takes.
    for (const TMietUStZeile& z : Zeilen)
        UStBetragHinzufuegen(Liste, z.UStSatz,
                             Storniert ? 0.0 : z.Anzahl * z.Preis - z.NichtVerwendet * z.AbzugProStueck);
    if (!Storniert) {
        // Both amounts join an object entry that has the same rate; if there is none, the first
        // call opens the entry, even for an amount of 0, and the second adds to it.
        UStBetragHinzufuegen(Liste, TransportSatz, Logistik);
        UStBetragHinzufuegen(Liste, TransportSatz, Aufpreis);
    }
    return Liste;
}

} // namespace korv
