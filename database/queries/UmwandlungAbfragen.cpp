// Quote to order and order to invoice, each in one transaction.
#include "database/queries/UmwandlungAbfragen.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "database/business/Belegnummern.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/queries/Umwandlungsschreiber.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/UmwandlungSQL.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// What a conversion reads of its source and writes of its target.
struct TUmwandlungsArt {
    QString Quelle, QuellSchluessel, LinkFeld;
    QStringList KopfFelder;
    QString BereitsVorlage;
    QString Ziel, ZielSchluessel, DokArt, HerkunftArt;
    QString KopfSchritt, LinkSchritt;
    // The source's material lines: the statement reading them in the field order the copy rule
    // maps by, the target table and step name, the copy rule.
    QString MaterialSQL;
    QString MaterialZiel, MaterialSchritt;
    const TZeilenAbbild* Material = nullptr;
    // The labour lines likewise: copied by ArbeitAbbild, or, where a value is computed, made by
    // Arbeit from the values of each line.
    QString ArbeitSQL;
    QString ArbeitZiel;
    const TZeilenAbbild* ArbeitAbbild = nullptr;
    std::function<TZielZeile(const TQuellZeile& Kopf, const TQuellWerte& Zeile, qint64 ID, int Nr)> Arbeit;
    // A refusal by the source head's values, before anything is written.
    std::function<std::optional<TUmwandlungErgebnis>(const TQuellZeile&)> Pruefen;
    std::function<TZielZeile(const TQuellZeile&, const TNeuerKopf&)> Kopf;
};

TUmwandlungErgebnis Umwandeln(const TUmwandlungsArt& A, qint64 QuellID, const TUmwandlungFortschritt& Fortschritt)
{
    if (QuellID <= 0)
        return {};
    data::Connection& c = SQLVerbindungOffen();
    TUmwandlungsschreiber U(c, Fortschritt);
    try {
        U.Beginne(A.Quelle + u" lesen"_s);
        const std::optional<TQuellZeile> Quelle = UmwandlungKopfLesen(c, A.Quelle, A.KopfFelder, QuellID);
        if (!Quelle)
            return {};
        if (A.Pruefen)
            if (std::optional<TUmwandlungErgebnis> Nein = A.Pruefen(*Quelle))
                return *Nein;
        if (const std::optional<qint64> Nachfolger = VerknuepfteID(Quelle->value(A.LinkFeld)))
            return UmwandlungBereitsErzeugt(A.BereitsVorlage, *Nachfolger);
        U.Schritt(1);

        // The key is drawn before the transaction: a key sequence made on first use is metadata,
        // which the engine lets no one use before the transaction that made it ends. The own
        // number is taken inside it, so a conversion that fails gives its number back.
        U.Beginne(A.KopfSchritt);
        TNeuerKopf Kopf;
        Kopf.QuellID = QuellID;
        Kopf.Jetzt = SQLJetzt();
        Kopf.Benutzer = SQLBenutzername();
        Kopf.ID = NeuenSchluesselZiehen(A.Ziel, A.ZielSchluessel);
        EigeneDokumentNrVorbereiten();

        data::Transaction T(c);
        EigeneDokumentNrErzeugen(A.DokArt, A.HerkunftArt, QString::number(QuellID), Kopf.EigeneNr);
        U.Einfuegen(A.Ziel, {A.Kopf(*Quelle, Kopf)}, A.KopfSchritt, false);
        U.Schritt(2);
        if (std::optional<TUmwandlungErgebnis> Bereits = U.VerknuepfenOderBereits(
                T, A.Quelle, A.KopfFelder, A.LinkFeld, QuellID, Kopf.ID, A.LinkSchritt, A.BereitsVorlage))
            return *Bereits;
        U.Schritt(3);
        // The lines are read inside the transaction, each written as it is read.
        U.Kopieren(A.MaterialZiel, A.MaterialSQL, *A.Material, QuellID, Kopf.ID, A.MaterialSchritt);
        U.Schritt(4);
        if (A.ArbeitAbbild) {
            U.Kopieren(A.ArbeitZiel, A.ArbeitSQL, *A.ArbeitAbbild, QuellID, Kopf.ID, u"Arbeitszeile"_s);
        } else {
            U.Beginne(u"Arbeitszeile"_s, A.ArbeitSQL);
            const QList<TQuellWerte> Arbeiten = UmwandlungZeilenWerteLesen(c, A.ArbeitSQL, QuellID);
            QList<TZielZeile> Zeilen;
            Zeilen.reserve(Arbeiten.size());
            for (qsizetype i = 0; i < Arbeiten.size(); ++i)
                Zeilen << A.Arbeit(*Quelle, Arbeiten[i], Kopf.ID, static_cast<int>(i + 1));
            U.Einfuegen(A.ArbeitZiel, Zeilen, u"Arbeitszeile"_s, true);
        }
        return U.Abschliessen(T, Kopf.ID);
    } catch (const std::exception& e) {
        return U.Fehlgeschlagen(e);
    }
}

std::optional<double> ZahlUmwandlungAbfragen(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

TUmwandlungErgebnis AuftragErzeugen(qint64 AngebotID, const TUmwandlungFortschritt& Fortschritt)
{
    static const TUmwandlungsArt A{
        tabelle::ANGEBOT, feld::ANG_ID, feld::ANG_AuftragsID, AngebotKopfFelder(), MeldungAuftragBereitsErzeugt,
        tabelle::AUFTRAG, feld::WSA_ID, u"Auftrag"_s, u"Angebot"_s, u"Auftragskopf"_s,
        u"Angebot mit dem Auftrag verknüpfen"_s,
        UmwandlungSQL::ZeilenLesen(tabelle::ANGEBOTMATERIAL, AngebotMaterialFelder(), feld::ANGM_AuftragID, feld::ANGM_Zeile),
        tabelle::AUFTRAGMATERIAL, u"Materialzeile"_s, &AuftragsMaterialAbbild(),
        UmwandlungSQL::ZeilenLesen(tabelle::ANGEBOTARBEITEN, AngebotArbeitFelder(), feld::ANGA_AuftragID, feld::ANGA_Zeile),
        tabelle::AUFTRAGARBEITEN, &AuftragsArbeitAbbild(), {}, {}, AuftragsKopfAusAngebot};
    return Umwandeln(A, AngebotID, Fortschritt);
}

TUmwandlungErgebnis RechnungAusAuftragErzeugen(qint64 AuftragID, const TUmwandlungFortschritt& Fortschritt)
{
    static const TUmwandlungsArt A{
        tabelle::AUFTRAG, feld::WSA_ID, feld::WSA_RechnungsID, AuftragKopfFelder(), MeldungRechnungBereitsErzeugt,
        tabelle::DEBRECHHEAD, feld::DRH_ID, u"Debitoren-Rechnung"_s, u"Auftrag"_s, u"Rechnungskopf"_s,
        u"Auftrag mit der Rechnung verknüpfen"_s,
        UmwandlungSQL::AuftragsMaterialMitArtikel(AuftragMaterialFelder(), ArtikelFelderFuerRechnung()),
        tabelle::DEBRECHLINE, u"Rechnungszeile"_s, &RechnungsZeilenAbbild(),
        UmwandlungSQL::ZeilenLesen(tabelle::AUFTRAGARBEITEN, AuftragArbeitFelder(), feld::WSAA_AuftragID, feld::WSAA_Zeile),
        tabelle::DEBRECHARBEITEN, nullptr,
        [](const TQuellZeile& Auftrag, const TQuellWerte& z, qint64 id, int nr) {
            // Labour is priced at the order's hourly rate.
            return RechnungsArbeitAusAuftrag(z, ZahlUmwandlungAbfragen(Auftrag.value(feld::WSA_BasisStundenlohnBrutto)), id, nr);
        },
        [](const TQuellZeile& Auftrag) -> std::optional<TUmwandlungErgebnis> {
            if (RechnungAusZustandMoeglich(Auftrag.value(feld::WSA_Zustand).toString()))
                return std::nullopt;
            TUmwandlungErgebnis r;
            r.Ergebnis = TUmwandlungErgebnis::Art::ZustandFalsch;
            r.Meldung = RechnungZustandMeldung();
            return r;
        },
        RechnungsKopfAusAuftrag};
    return Umwandeln(A, AuftragID, Fortschritt);
}

TBetragsUebersicht BetraegeDerAuftraege(const QList<qint64>& AuftragIDs)
{
    const QHash<qint64, TKopfBetraege> b = KopfBetraegeLesen(TBelegArt::Auftrag, AuftragIDs);
    QList<TKopfBetraege> Liste;
    for (qint64 id : AuftragIDs)
        Liste << b.value(id);
    return BetraegeZusammenfassen(Liste);
}

} // namespace korv
