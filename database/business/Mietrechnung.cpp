// Rules of the rental invoice and of the rental VAT split.
#include "database/business/Mietrechnung.h"

#include "core/Runden.h"
#include "core/TextVergleich.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QStringList ZeilenFelder{u"DRL_Head_Nr"_s,         u"DRL_Zeile"_s,
                               u"DRL_Menge"_s,           u"DRL_Text1"_s,
                               u"DRL_Text2"_s,           u"DRL_Artikel_Seriennummer"_s,
                               u"DRL_ArtNr_Eigen"_s,     u"DRL_Brutto_1Einheit"_s,
                               u"DRL_Brutto_Aufpreis"_s, u"DRL_USt_Bezeichnung"_s,
                               u"DRL_USt_ProzentZahl"_s};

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
    auto Neu = [&] {
        TZielZeile z = ZielZeileLeer(ZeilenFelder);
        z.Setzen(u"DRL_Head_Nr"_s, RechnungID);
        z.Setzen(u"DRL_Zeile"_s, static_cast<int>(Liste.size() + 1));
        return z;
    };
    auto USt = [](TZielZeile& z, const QString& Bezeichnung, double Prozent) {
        z.Setzen(u"DRL_USt_Bezeichnung"_s, Bezeichnung);
        z.Setzen(u"DRL_USt_ProzentZahl"_s, Prozent);
    };
    for (const TMietObjektzeile& o : Zeilen) {
        TZielZeile z = Neu();
        z.Setzen(u"DRL_Menge"_s, o.Zeile.value(u"MIL_Anzahl"_s));
        z.Setzen(u"DRL_Text1"_s, o.ObjektText);
        z.Setzen(u"DRL_Text2"_s, o.Zeile.value(u"MIL_Bemerkung"_s));
        z.Setzen(u"DRL_Artikel_Seriennummer"_s, o.Zeile.value(u"MIL_Seriennummern"_s));
        z.Setzen(u"DRL_Brutto_1Einheit"_s, o.Einzelpreis);
        USt(z, o.UStBezeichnung, o.UStProzent);
        Liste << z;
        const int Ungenutzt = o.Zeile.value(u"MIL_Anzahl_nicht_verwendet"_s).toInt();
        if (Ungenutzt != 0) {
            TZielZeile u = Neu();
            u.Setzen(u"DRL_Menge"_s, Ungenutzt);
            u.Setzen(u"DRL_ArtNr_Eigen"_s, o.Zeile.value(u"MIL_Objekt_ID"_s).toString());
            u.Setzen(u"DRL_Text1"_s, u"nicht verwendet: "_s + o.ObjektText);
            u.Setzen(u"DRL_Brutto_1Einheit"_s, o.Preiskorrektur / Ungenutzt);
            USt(u, o.UStBezeichnung, o.UStProzent);
            Liste << u;
        }
    }
    const TLogistikPosten L = MietLogistikZeile(M.value(u"MIH_Preis_Logistik"_s).toDouble(), Fuhren);
    TZielZeile l = Neu();
    l.Setzen(u"DRL_Menge"_s, L.Menge);
    l.Setzen(u"DRL_Text1"_s, LogistikText && !TextLeer(*LogistikText) ? *LogistikText : u"Logistik"_s);
    l.Setzen(u"DRL_Brutto_1Einheit"_s, L.Einzelpreis);
    l.Setzen(u"DRL_Brutto_Aufpreis"_s, 0.0);
    USt(l, Transport.Bezeichnung, Transport.Prozent);
    Liste << l;
    const double Aufpreis = M.value(u"MIH_Preis_Aufpreis"_s).toDouble();
    if (Aufpreis != 0) {
        TZielZeile a = Neu();
        a.Setzen(u"DRL_Menge"_s, 1);
        const QString Text = M.value(u"MIH_AufpreisText"_s).toString();
        a.Setzen(u"DRL_Text1"_s, Text.isEmpty() ? u"vereinbarte Preiskorrektur "_s : Text);
        a.Setzen(u"DRL_Brutto_1Einheit"_s, Aufpreis);
        USt(a, Transport.Bezeichnung, Transport.Prozent);
        Liste << a;
    }
    return Liste;
}

QStringList MietauftragKopfFelder()
{
    return QStringList{u"MIH_ID"_s,
                       u"MIH_RECHNUNGSID"_s,
                       u"MIH_Kunde_ID"_s,
                       u"MIH_Zustand"_s,
                       u"MIH_Bereich"_s,
                       u"MIH_Start_Datum_Zahl"_s,
                       u"MIH_Start_Zeit"_s,
                       u"MIH_Start_Ort"_s,
                       u"MIH_Ziel_Datum_Zahl"_s,
                       u"MIH_Ziel_Zeit"_s,
                       u"MIH_Ziel_Ort"_s,
                       u"MIH_Preis_Logistik"_s,
                       u"MIH_Preis_Aufpreis"_s,
                       u"MIH_AufpreisText"_s,
                       u"MIH_Anzahl_Fuhren"_s,
                       u"MIH_Anzahl_Fuhren_vereinbart"_s,
                       u"MIH_created_DT"_s}
           + AdressQuellFelder(u"MIH_"_s);
}

TZielZeile MietRechnungsKopf(const TQuellZeile& M, const TNeuerKopf& Kopf, const std::optional<QString>& EigeneNr,
                             const QString& Inhalt)
{
    TZielZeile Z = ZielZeileLeer(QStringList{u"DRH_ID"_s, u"DRH_Kunde_ID"_s} + RechnungsAdressFelder()
                                 + QStringList{u"DRH_Zustand"_s, u"DRH_created_DT"_s, u"DRH_Rechnungsdatum"_s,
                                               u"DRH_created_User"_s, u"DRH_Bereich"_s, u"DRH_Herkunft_Bereich"_s,
                                               u"DRH_Herkunft_ID"_s, u"DRH_EigeneRgNr"_s, u"DRH_RechnungsInhalt"_s});
    Z.Setzen(u"DRH_ID"_s, Kopf.ID);
    Z.Setzen(u"DRH_Kunde_ID"_s, M.value(u"MIH_Kunde_ID"_s));
    RechnungsadresseUebernehmen(Z, M, u"MIH_"_s);
    Z.Setzen(u"DRH_Zustand"_s, u"angelegt"_s);
    Z.Setzen(u"DRH_created_DT"_s, Kopf.Jetzt);
    Z.Setzen(u"DRH_Rechnungsdatum"_s, std::floor(Kopf.Jetzt));
    Z.Setzen(u"DRH_created_User"_s, Kopf.Benutzer);
    Z.Setzen(u"DRH_Bereich"_s, u"Vermietung"_s);
    Z.Setzen(u"DRH_Herkunft_Bereich"_s, u"Mietauftrag"_s);
    Z.Setzen(u"DRH_Herkunft_ID"_s, Kopf.QuellID);
    // The own number is written even when it is empty text: the format asked for none.
    if (EigeneNr) {
        const qsizetype i = Z.Felder.indexOf(u"DRH_EigeneRgNr"_s);
        Z.Werte[i] = *EigeneNr;
    }
    Z.Setzen(u"DRH_RechnungsInhalt"_s, Inhalt);
    return Z;
}

double MietUStProzent(int UStProzentHundertstel)
{
    return AufHundertstelRunden(UStProzentHundertstel / 100.0);
}

void UStBetragHinzufuegen(TUStRecArr& Liste, double UStSatz, double Betrag)
{
    for (TUStRec& r : Liste) {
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
    const int proFuhre = std::max(1, PlatzProFuhre ? PlatzProFuhre->trimmed().toInt() : 1);
    return (Platz + proFuhre - 1) / proFuhre;
}

TUStRecArr MietUStAufteilen(const QList<TMietUStZeile>& Zeilen, bool Storniert, double TransportSatz,
                            double Logistik, double Aufpreis)
{
    TUStRecArr Liste;
    for (const TMietUStZeile& z : Zeilen)
        UStBetragHinzufuegen(Liste, z.UStSatz,
                             Storniert ? 0.0 : z.Anzahl * z.Preis - z.NichtVerwendet * z.AbzugProStueck);
    if (!Storniert) {
        UStBetragHinzufuegen(Liste, TransportSatz, Logistik);
        UStBetragHinzufuegen(Liste, TransportSatz, Aufpreis);
    }
    return Liste;
}

} // namespace korv
