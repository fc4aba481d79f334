// The rental invoice in one transaction, and the rental VAT split.
#include "database/queries/MietrechnungAbfragen.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Programm.h"
#include "core/TextVergleich.h"
#include "database/business/Auftragsbetraege.h"
#include "database/business/Belegnummern.h"
#include "database/business/Rechnungsbetraege.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/queries/Schluesselbloecke.h"
#include "database/queries/Umwandlungsschreiber.h"
#include "database/sql/MietrechnungSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

std::optional<QString> EinstellungMietrechnungAbfragen(const QString& Schluessel)
{
    return EinstellungsZugriff::Instanz().Lesen(BereichBasis, Schluessel);
}

// An empty setting counts as missing, so the callers test one optional and can rely on a name that
// has text.
std::optional<QString> TransportName()
{
    const std::optional<QString> n = EinstellungMietrechnungAbfragen(SchluesselMietUStTransport);
    if (!n || TextLeer(*n))
        return std::nullopt;
    return n;
}

// Pairs column i of the current row with Felder[i] without checking the names, so the list must
// stand in the order of the statement's columns. A different order would file values under wrong
// field names without an error.
TQuellZeile ZeileAus(const data::Statement& s, const QStringList& Felder)
{
    TQuellZeile z;
    for (int i = 0; i < Felder.size(); ++i)
        z.insert(Felder[i], s.value(i));
    return z;
}

// The rate a rental line is taxed at, in percent: its price line's VAT name, or the standard name
// when empty, valid on the rental start day. Kept by name and day, so that a long list asks the
// database once per rate and day.
class TMietSaetze {
public:
    // An empty name is replaced by the standard name, which is asked for once per object; the
    // result then comes from the cache or, on the first request for this name and day, from the
    // database. A rate without a valid value raises an exception, which passes through to the
    // caller.
    double Prozent(const QString& Name, int Tag)
    {
        if (TextLeer(Name)) {
            if (!Standard_) {
                Standard_ = QString();
                UStStandardName(*Standard_);
            }
            return Prozent(*Standard_, Tag);
        }
        const QPair<QString, int> k{Name, Tag};
        auto it = Cache_.find(k);
        if (it == Cache_.end())
            it = Cache_.insert(k, MietUStProzent(UStSatzAktuell(Name, Tag)));
        return *it;
    }

private:
    QHash<QPair<QString, int>, double> Cache_;
    std::optional<QString> Standard_;
};

// Without a pricing function the deduction is 0, so unused objects change nothing: a stored price
// of 30,00 for 10 objects, 2 of them unused, gives a unit price of 30,00 and no correction.
TMietzeilenPreis Preis(const TMietzeilenPreisung& Preise, const TQuellZeile& Kopf, const TQuellZeile& Zeile)
{
    if (Preise)
        return Preise(Kopf, Zeile);
    return {Zeile.value(feld::MIL_Preis1Variabel).toDouble(), 0};
}

bool Storniert(const TQuellZeile& Kopf)
{
    return TextGleich(Kopf.value(feld::MIH_Zustand).toString(), u"STORNIERT"_s);
}

// The widest gap between two listed orders that one range scan bridges: the orders in between are
// read and skipped, which costs less than a second scan.
constexpr qint64 kLuecke = 50;

TUmwandlungErgebnis Fehlt()
{
    TUmwandlungErgebnis r;
    r.Ergebnis = TUmwandlungErgebnis::Art::EinstellungFehlt;
    r.Meldung = MietUStTransportTitel;
    return r;
}

} // namespace

bool MietTransportUStFehlt()
{
    return !TransportName();
}

// Order, lines and rates are read and priced first; the transaction opens late and covers the own
// number, the head, the link and the lines. Exceptions raised inside the try block are turned into
// a result, so the caller learns of them from the return value.
TUmwandlungErgebnis RechnungAusMietauftragErzeugen(qint64 MietID, const TMietzeilenPreisung& Preise,
                                                   const TUmwandlungFortschritt& Fortschritt)
{
    const std::optional<QString> Transport = TransportName();
    if (!Transport)
        return Fehlt();
    if (MietID <= 0)
        return {};
    data::Connection& c = SQLVerbindungOffen();
    TUmwandlungsschreiber U(c, Fortschritt);
    try {
        U.Beginne(u"MIETHEAD lesen"_s);
        const QStringList KopfFelder = MietauftragKopfFelder();
        std::optional<TQuellZeile> Auftrag = UmwandlungKopfLesen(c, tabelle::MIETHEAD, KopfFelder, MietID);
        if (!Auftrag)
            return {};
        // Checked before the work starts; the linking step in the transaction can still give the
        // same answer when the order got its link in between.
        if (const std::optional<qint64> Rechnung = VerknuepfteID(Auftrag->value(feld::MIH_RECHNUNGSID)))
            return UmwandlungBereitsErzeugt(MeldungRechnungBereitsErzeugt, *Rechnung);
        // A canceled order costs nothing: its invoice lists its objects and its logistics at 0,00
        // and no surcharge, as its VAT split does.
        const bool Storno = Storniert(*Auftrag);
        if (Storno) {
            Auftrag->insert(feld::MIH_Preis_Logistik, 0.0);
            Auftrag->insert(feld::MIH_Preis_Aufpreis, 0.0);
        }
        const int StartTag = Auftrag->value(feld::MIH_Start_Datum_Zahl).toInt();
        Auftrag->insert(u"MIH_Start_Datum_Text"_s, TerminText(StartTag));
        Auftrag->insert(u"MIH_Ziel_Datum_Text"_s, TerminText(Auftrag->value(feld::MIH_Ziel_Datum_Zahl).toLongLong()));
        U.Schritt(1);

        U.Beginne(MietUStTransportTitel);
        TMietSaetze Saetze;
        const TTransportUSt TransportUSt{*Transport, Saetze.Prozent(*Transport, StartTag)};
        U.Beginne(u"MIETLINE lesen"_s);
        const QStringList ZeilenFelder = MietrechnungSQL::ObjektzeilenFelder();
        QList<TMietObjektzeile> Objektzeilen;
        for (const TQuellZeile& z : UmwandlungZeilenLesen(c, MietrechnungSQL::Objektzeilen(), ZeilenFelder, MietID)) {
            // A canceled order does not reach the pricing at all; the default value gives price 0
            // and deduction 0.
            const TMietzeilenPreis p = Storno ? TMietzeilenPreis{} : Preis(Preise, *Auftrag, z);
            TMietObjektzeile o;
            o.Zeile = z;
            o.ObjektText = z.value(feld::MIO_Bezeichnung).toString();
            o.UStBezeichnung = z.value(feld::MPL_UStBezeichnung).toString();
            o.Einzelpreis = p.Einzelpreis;
            // The pricing gives the deduction as a positive amount, the invoice line takes it as a
            // negative one: 3 unused objects at 2,50 give -7,50.
            o.Preiskorrektur = -z.value(feld::MIL_Anzahl_nicht_verwendet).toInt() * p.AbzugProStueck;
            U.Beginne(u"Umsatzsteuer der Zeile "_s + z.value(feld::MIL_Zeile).toString());
            o.UStProzent = Saetze.Prozent(o.UStBezeichnung, StartTag);
            Objektzeilen << o;
        }
        U.Schritt(2);

        // The key is drawn before the transaction and the own number inside it, as in the other
        // conversions.
        U.Beginne(u"Rechnungskopf"_s);
        TNeuerKopf Kopf;
        Kopf.QuellID = MietID;
        Kopf.Jetzt = SQLJetzt();
        Kopf.Benutzer = SQLBenutzername();
        Kopf.ID = NeuenSchluesselZiehen(tabelle::DEBRECHHEAD, feld::DRH_ID);
        EigeneDokumentNrVorbereiten();

        data::Transaction T(c);
        // The number generator is handed over as a function, so a number is drawn just when
        // MietrechnungEigeneNr calls it, and then inside the transaction. The year comes from
        // Kopf.Jetzt, not from the rental start.
        const std::optional<QString> EigeneNr =
            MietrechnungEigeneNr(EinstellungMietrechnungAbfragen(SchluesselRGnrFormat), TagNummerZuDatum(Kopf.Jetzt).year(), MietID, [&] {
                QString Nr;
                EigeneDokumentNrErzeugen(u"Debitoren-Rechnung"_s, u"Mietauftrag"_s, QString::number(MietID), Nr);
                return Nr;
            });
        const TZielZeile KopfZeile =
            MietRechnungsKopf(*Auftrag, Kopf, EigeneNr, MietRechnungsInhalt(EinstellungMietrechnungAbfragen(SchluesselMietRgTextAllgemein), *Auftrag));
        // An order without object lines gives an invoice of a head alone: MietRechnungsZeilen,
        // which also gets the logistics text and the transport rate, is then not called.
        const QList<TZielZeile> Zeilen =
            Objektzeilen.isEmpty()
                ? QList<TZielZeile>{}
                : MietRechnungsZeilen(*Auftrag, Objektzeilen, TransportUSt, EinstellungMietrechnungAbfragen(SchluesselMietRgTextLogistik),
                                      MietLogistikFuhren(Auftrag->value(feld::MIH_Anzahl_Fuhren_vereinbart),
                                                         Auftrag->value(feld::MIH_Anzahl_Fuhren)),
                                      Kopf.ID);

        U.Einfuegen(tabelle::DEBRECHHEAD, {KopfZeile}, u"Rechnungskopf"_s, false);
        U.Schritt(3);
        // The head must stand before the order can point to it, and the link is made before the
        // lines: if the order already has an invoice, the work ends here with that result and no
        // line is written.
        if (std::optional<TUmwandlungErgebnis> Bereits =
                U.VerknuepfenOderBereits(T, tabelle::MIETHEAD, KopfFelder, feld::MIH_RECHNUNGSID, MietID, Kopf.ID,
                                         u"Mietauftrag mit der Rechnung verknüpfen"_s, MeldungRechnungBereitsErzeugt))
            return *Bereits;
        U.Schritt(4);
        U.Einfuegen(tabelle::DEBRECHLINE, Zeilen, u"Rechnungszeile"_s, true);
        return U.Abschliessen(T, Kopf.ID);
    } catch (const UStFehler& e) {
        // The common handling builds the result; the VAT error's own text then replaces its
        // message. This handler must stay ahead of the general one, as the first matching handler
        // is taken.
        TUmwandlungErgebnis r = U.Fehlgeschlagen(e);
        r.Meldung = e.meldung();
        return r;
    } catch (const std::exception& e) {
        return U.Fehlgeschlagen(e);
    }
}

namespace {

// What the split reads of a head and of a line; the whole row only for the pricing handed in.
struct TUStKopf {
    int StartTag = 0;
    bool Storno = false;
    // Kept as a variant, so that an empty value is not turned into 0 before MietUStFuhren sees it.
    QVariant Vereinbart;
    double Logistik = 0;
    double Aufpreis = 0;
    TQuellZeile Zeile;
};
struct TUStQuelle {
    int Nr = 0;
    QString UStName;
    TMietUStZeile Werte;
    TQuellZeile Zeile;
};

} // namespace

// Two range reads collect heads and lines by order key, then each head found is split with its
// lines in memory. Lines whose head was not found are not looked at, and an order without lines
// still gets an entry.
QHash<qint64, TUStRecArr> MietauftraegeUStBetraegeErmitteln(const QList<qint64>& MietIDs, const TMietzeilenPreisung& Preise)
{
    QHash<qint64, TUStRecArr> Ergebnis;
    const std::optional<QString> Transport = TransportName();
    if (!Transport)
        return Ergebnis;
    // Only what the split reads of a head: a long list reads every one of them.
    // The period, area and places as well: the pricing of the lines reads them.
    static const QStringList KopfFelder{feld::MIH_ID,           feld::MIH_Zustand,        feld::MIH_Start_Datum_Zahl,
                                        feld::MIH_Preis_Logistik, feld::MIH_Preis_Aufpreis,
                                        feld::MIH_Anzahl_Fuhren_vereinbart, feld::MIH_created_DT,
                                        feld::MIH_Start_Zeit, feld::MIH_Ziel_Datum_Zahl, feld::MIH_Ziel_Zeit,
                                        feld::MIH_Bereich, feld::MIH_Start_Ort, feld::MIH_Ziel_Ort};
    // The listed orders are read by ranges of keys; rows of orders not listed are skipped.
    const QSet<qint64> Gefragt(MietIDs.cbegin(), MietIDs.cend());
    QHash<qint64, TUStKopf> Koepfe;
    // The callback reads columns 0 to 5 by position, as the first six names of KopfFelder; further
    // fields belong behind them, or state, day and amounts are read from the wrong columns.
    SchluesselbereicheLesen(MietIDs, MietrechnungSQL::KoepfeImBereich(KopfFelder), kLuecke,
                            [&](const data::Statement& s) {
                                const qint64 id = s.value(0).toLongLong();
                                if (!Gefragt.contains(id))
                                    return;
                                TUStKopf k;
                                k.Storno = TextGleich(s.value(1).toString(), u"STORNIERT"_s);
                                k.StartTag = s.value(2).toInt();
                                k.Logistik = s.value(3).toDouble();
                                k.Aufpreis = s.value(4).toDouble();
                                k.Vereinbart = s.value(5);
                                if (Preise)
                                    k.Zeile = ZeileAus(s, KopfFelder);
                                Koepfe.insert(id, k);
                            });
    const QStringList ZeilenFelder = MietrechnungSQL::UStZeilenFelder();
    QHash<qint64, QList<TUStQuelle>> Zeilen;
    // Here too the positions count: 0 is the order key, 1 the line number, and 4 to 8 feed the
    // split, while ZeileAus names the same columns by UStZeilenFelder. Both uses must keep one
    // order.
    SchluesselbereicheLesen(MietIDs, MietrechnungSQL::ObjektzeilenImBereich(), kLuecke,
                            [&](const data::Statement& s) {
                                const qint64 id = s.value(0).toLongLong();
                                if (!Gefragt.contains(id))
                                    return;
                                TUStQuelle z;
                                z.Nr = s.value(1).toInt();
                                z.Werte.Anzahl = s.value(4).toInt();
                                z.Werte.Preis = s.value(5).toDouble();
                                z.Werte.NichtVerwendet = s.value(6).toInt();
                                z.Werte.Platzverbrauch = s.value(7).toInt();
                                z.UStName = s.value(8).toString();
                                if (Preise)
                                    z.Zeile = ZeileAus(s, ZeilenFelder);
                                Zeilen[id] << z;
                            });
    TMietSaetze Saetze;
    // Serves the log line below; the split itself does not use it.
    const std::optional<QString> PlatzProFuhre = EinstellungMietrechnungAbfragen(SchluesselMietPlatzProFuhre);
    for (auto k = Koepfe.cbegin(); k != Koepfe.cend(); ++k) {
        const TUStKopf& Kopf = k.value();
        QList<TUStQuelle> Quelle = Zeilen.value(k.key());
        // The lines are sorted by their numbers here, so the split does not depend on the sequence
        // in which the ranges delivered them.
        std::sort(Quelle.begin(), Quelle.end(), [](const TUStQuelle& a, const TUStQuelle& b) { return a.Nr < b.Nr; });
        QList<TMietUStZeile> Liste;
        int Platz = 0;
        for (const TUStQuelle& q : Quelle) {
            TMietUStZeile u = q.Werte;
            // The rate is looked up for canceled orders as well, so their lines reach the split
            // with their rate and a price of 0.
            u.UStSatz = Saetze.Prozent(q.UStName, Kopf.StartTag);
            if (Kopf.Storno) {
                u.Preis = 0;
            } else {
                if (Preise) {
                    const TMietzeilenPreis p = Preise(Kopf.Zeile, q.Zeile);
                    u.Preis = p.Einzelpreis;
                    u.AbzugProStueck = p.AbzugProStueck;
                }
                // Space adds up over the lines: 10 objects of 3 and 4 objects of 5 give 30 + 20 =
                // 50. The sum goes into the logged number of loads.
                Platz += u.Anzahl * u.Platzverbrauch;
            }
            Liste << u;
        }
        if (!Kopf.Storno && Programm().Log.GlobalLogLevel <= 2)
            LogZeileSchreiben(u"MietauftragUStBetraegeErmitteln "_s + QString::number(k.key()) + u" Fuhren: "_s
                                  + QString::number(MietUStFuhren(Kopf.Vereinbart, Platz, PlatzProFuhre)),
                              false, 2);
        // Logistics and surcharge are handed over with the rate of the transport name. For a
        // canceled order the stored amounts are passed unchanged, so the flag has to go with them.
        Ergebnis.insert(k.key(), MietUStAufteilen(Liste, Kopf.Storno, Saetze.Prozent(*Transport, Kopf.StartTag),
                                                  Kopf.Logistik, Kopf.Aufpreis));
    }
    return Ergebnis;
}

bool MietauftragUStBetraegeErmitteln(qint64 MietID, TUStRecArr& Liste, const TMietzeilenPreisung& Preise)
{
    if (MietTransportUStFehlt())
        return false;
    // An order that does not exist has no entry, so value gives an empty list and the method still
    // returns true.
    Liste = MietauftraegeUStBetraegeErmitteln({MietID}, Preise).value(MietID);
    return true;
}

} // namespace korv
