// Quote to order and order to invoice, each in one transaction.
#include "database/queries/UmwandlungAbfragen.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "database/business/Belegnummern.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/queries/AuftragAbfragen.h"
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

const QString MeldungSQLFehler = u"Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@"_s;

// The rows of a statement with one bound key, each as field -> value.
QList<TQuellZeile> Lesen(data::Connection& c, const QString& SQL, const QStringList& Felder, qint64 Schluessel)
{
    data::Statement s(c, SQL);
    s.setValue(0, Schluessel);
    s.openCursor();
    QList<TQuellZeile> Zeilen;
    while (s.fetch()) {
        TQuellZeile z;
        for (int i = 0; i < Felder.size(); ++i)
            z.insert(Felder[i], s.value(i));
        Zeilen << z;
    }
    return Zeilen;
}

std::optional<TQuellZeile> KopfLesen(data::Connection& c, const QString& Tabelle, const QStringList& Felder,
                                     qint64 ID)
{
    const QList<TQuellZeile> z = Lesen(c, UmwandlungSQL::ZeileLesen(Tabelle, Felder, Felder.first()), Felder, ID);
    return z.isEmpty() ? std::nullopt : std::optional<TQuellZeile>(z.first());
}

// One conversion's writes: which step runs, which statement, so that a failure can say both.
class TUmwandlung {
public:
    TUmwandlung(data::Connection& c, const TUmwandlungFortschritt& f) : c_(c), Fortschritt_(f) {}

    void Schritt(int n)
    {
        if (Fortschritt_)
            Fortschritt_(n, UmwandlungSchritte);
    }
    void Beginne(const QString& Schritt, const QString& SQL = {})
    {
        Schritt_ = Schritt;
        SQL_ = SQL;
    }
    // Inserts the rows into the table through one statement prepared for all of them; the step of
    // each row is Name, for lines (Zeilen) followed by the line's number.
    void Einfuegen(const QString& Tabelle, const QList<TZielZeile>& Zeilen, const QString& Name, bool Nummeriert)
    {
        if (Zeilen.isEmpty())
            return;
        const QString SQL = UmwandlungSQL::Einfuegen(Tabelle, Zeilen.first().Felder);
        Beginne(Name, SQL);
        data::Statement s(c_, SQL);
        for (qsizetype n = 0; n < Zeilen.size(); ++n) {
            if (Nummeriert)
                Schritt_ = Name + u" "_s + QString::number(n + 1);
            const QVariantList& w = Zeilen[n].Werte;
            for (int i = 0; i < w.size(); ++i)
                s.setValue(i, w[i]);
            if (NachSchluesselVergabeHook)
                NachSchluesselVergabeHook();
            s.run();
        }
    }
    // Links the source to its successor; false when another conversion linked it meanwhile.
    bool Verknuepfen(const QString& Tabelle, const QString& LinkFeld, const QString& Schluessel, qint64 QuellID,
                     qint64 NeueID, const QString& Name)
    {
        const QString SQL = UmwandlungSQL::VerknuepfungSetzen(Tabelle, LinkFeld, Schluessel);
        Beginne(Name, SQL);
        data::Statement s(c_, SQL);
        s.setValue(0, NeueID);
        s.setValue(1, QuellID);
        return s.execute() == 1;
    }
    TUmwandlungErgebnis Fehlgeschlagen(const std::exception& e) const
    {
        TUmwandlungErgebnis r;
        r.Ergebnis = TUmwandlungErgebnis::Art::Fehlgeschlagen;
        r.Fehlschritt = Schritt_;
        r.Meldung = MeldungFuellen(MeldungSQLFehler, {SQL_, data::errorMessage(e)});
        LogFehlerSchreiben(u"Umwandlung abgebrochen bei "_s + Schritt_ + u": "_s + data::errorMessage(e), true);
        return r;
    }

private:
    data::Connection& c_;
    const TUmwandlungFortschritt& Fortschritt_;
    QString Schritt_;
    QString SQL_;
};

TUmwandlungErgebnis Bereits(const QString& Vorlage, qint64 ID)
{
    TUmwandlungErgebnis r;
    r.Ergebnis = TUmwandlungErgebnis::Art::BereitsErzeugt;
    r.NeueID = ID;
    r.Meldung = MeldungFuellen(Vorlage, {QString::number(ID)});
    return r;
}

// What a conversion reads of its source and writes of its target.
struct TUmwandlungsArt {
    QString Quelle, QuellSchluessel, LinkFeld;
    QStringList KopfFelder;
    QString BereitsVorlage;
    QString Ziel, ZielSchluessel, DokArt, HerkunftArt;
    QString KopfSchritt, LinkSchritt;
    // The source's material lines: statement and fields; the target table and step name.
    QString MaterialSQL;
    QStringList MaterialFelder;
    QString MaterialZiel, MaterialSchritt;
    QString ArbeitSQL;
    QStringList ArbeitFelder;
    QString ArbeitZiel;
    // A refusal by the source head's values, before anything is written.
    std::function<std::optional<TUmwandlungErgebnis>(const TQuellZeile&)> Pruefen;
    std::function<TZielZeile(const TQuellZeile&, const TNeuerKopf&)> Kopf;
    std::function<TZielZeile(const TQuellZeile& Kopf, const TQuellZeile& Zeile, qint64 ID, int Nr)> Material, Arbeit;
};

TUmwandlungErgebnis Umwandeln(const TUmwandlungsArt& A, qint64 QuellID, const TUmwandlungFortschritt& Fortschritt)
{
    if (QuellID <= 0)
        return {};
    data::Connection& c = SQLVerbindungOffen();
    TUmwandlung U(c, Fortschritt);
    try {
        U.Beginne(A.Quelle + u" lesen"_s);
        const std::optional<TQuellZeile> Quelle = KopfLesen(c, A.Quelle, A.KopfFelder, QuellID);
        if (!Quelle)
            return {};
        if (A.Pruefen)
            if (std::optional<TUmwandlungErgebnis> Nein = A.Pruefen(*Quelle))
                return *Nein;
        if (const std::optional<qint64> Nachfolger = VerknuepfteID(Quelle->value(A.LinkFeld)))
            return Bereits(A.BereitsVorlage, *Nachfolger);
        U.Schritt(1);
        const QList<TQuellZeile> Material = Lesen(c, A.MaterialSQL, A.MaterialFelder, QuellID);
        const QList<TQuellZeile> Arbeiten = Lesen(c, A.ArbeitSQL, A.ArbeitFelder, QuellID);

        // Keys and own numbers are drawn before the transaction: a key sequence made on first use
        // is metadata, which the engine lets no one use before the transaction that made it ends.
        U.Beginne(A.KopfSchritt);
        TNeuerKopf Kopf;
        Kopf.QuellID = QuellID;
        Kopf.Jetzt = SQLJetzt();
        Kopf.Benutzer = SQLBenutzername();
        Kopf.ID = NeuenSchluesselZiehen(A.Ziel, A.ZielSchluessel);
        EigeneDokumentNrErzeugen(A.DokArt, A.HerkunftArt, QString::number(QuellID), Kopf.EigeneNr);

        data::Transaction T(c);
        U.Einfuegen(A.Ziel, {A.Kopf(*Quelle, Kopf)}, A.KopfSchritt, false);
        U.Schritt(2);
        if (!U.Verknuepfen(A.Quelle, A.LinkFeld, A.QuellSchluessel, QuellID, Kopf.ID, A.LinkSchritt)) {
            // Another workstation converted the source meanwhile: its successor stands.
            T.rollback();
            const std::optional<TQuellZeile> Jetzt = KopfLesen(c, A.Quelle, A.KopfFelder, QuellID);
            return Bereits(A.BereitsVorlage, Jetzt ? VerknuepfteID(Jetzt->value(A.LinkFeld)).value_or(0) : 0);
        }
        U.Schritt(3);
        auto Zeilen = [&](const QList<TQuellZeile>& Quellzeilen, const auto& Umsetzen) {
            QList<TZielZeile> z;
            for (qsizetype i = 0; i < Quellzeilen.size(); ++i)
                z << Umsetzen(*Quelle, Quellzeilen[i], Kopf.ID, static_cast<int>(i + 1));
            return z;
        };
        U.Einfuegen(A.MaterialZiel, Zeilen(Material, A.Material), A.MaterialSchritt, true);
        U.Schritt(4);
        U.Einfuegen(A.ArbeitZiel, Zeilen(Arbeiten, A.Arbeit), u"Arbeitszeile"_s, true);
        U.Beginne(u"Abschließen"_s);
        T.commit();
        U.Schritt(5);
        TUmwandlungErgebnis r;
        r.Ergebnis = TUmwandlungErgebnis::Art::Erzeugt;
        r.NeueID = Kopf.ID;
        return r;
    } catch (const std::exception& e) {
        return U.Fehlgeschlagen(e);
    }
}

std::optional<double> Zahl(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

} // namespace

TUmwandlungErgebnis AuftragErzeugen(qint64 AngebotID, const TUmwandlungFortschritt& Fortschritt)
{
    static const TUmwandlungsArt A{
        u"ANGEBOT"_s, u"ANG_ID"_s, u"ANG_AuftragsID"_s, AngebotKopfFelder(), MeldungAuftragBereitsErzeugt,
        u"AUFTRAG"_s, u"WSA_ID"_s, u"Auftrag"_s, u"Angebot"_s, u"Auftragskopf"_s,
        u"Angebot mit dem Auftrag verknüpfen"_s,
        UmwandlungSQL::ZeilenLesen(u"ANGEBOTMATERIAL"_s, AngebotMaterialFelder(), u"ANGM_AuftragID"_s, u"ANGM_Zeile"_s),
        AngebotMaterialFelder(), u"AUFTRAGMATERIAL"_s, u"Materialzeile"_s,
        UmwandlungSQL::ZeilenLesen(u"ANGEBOTARBEITEN"_s, AngebotArbeitFelder(), u"ANGA_AuftragID"_s, u"ANGA_Zeile"_s),
        AngebotArbeitFelder(), u"AUFTRAGARBEITEN"_s, {}, AuftragsKopfAusAngebot,
        [](const TQuellZeile&, const TQuellZeile& z, qint64 id, int nr) { return AuftragsMaterialAusAngebot(z, id, nr); },
        [](const TQuellZeile&, const TQuellZeile& z, qint64 id, int nr) { return AuftragsArbeitAusAngebot(z, id, nr); }};
    return Umwandeln(A, AngebotID, Fortschritt);
}

TUmwandlungErgebnis RechnungAusAuftragErzeugen(qint64 AuftragID, const TUmwandlungFortschritt& Fortschritt)
{
    static const TUmwandlungsArt A{
        u"AUFTRAG"_s, u"WSA_ID"_s, u"WSA_RechnungsID"_s, AuftragKopfFelder(), MeldungRechnungBereitsErzeugt,
        u"DEBRECHHEAD"_s, u"DRH_ID"_s, u"Debitoren-Rechnung"_s, u"Auftrag"_s, u"Rechnungskopf"_s,
        u"Auftrag mit der Rechnung verknüpfen"_s,
        UmwandlungSQL::AuftragsMaterialMitArtikel(AuftragMaterialFelder(), ArtikelFelderFuerRechnung()),
        AuftragMaterialFelder() + ArtikelFelderFuerRechnung(), u"DEBRECHLINE"_s, u"Rechnungszeile"_s,
        UmwandlungSQL::ZeilenLesen(u"AUFTRAGARBEITEN"_s, AuftragArbeitFelder(), u"WSAA_AuftragID"_s, u"WSAA_Zeile"_s),
        AuftragArbeitFelder(), u"DEBRECHARBEITEN"_s,
        [](const TQuellZeile& Auftrag) -> std::optional<TUmwandlungErgebnis> {
            if (RechnungAusZustandMoeglich(Auftrag.value(u"WSA_Zustand"_s).toString()))
                return std::nullopt;
            TUmwandlungErgebnis r;
            r.Ergebnis = TUmwandlungErgebnis::Art::ZustandFalsch;
            r.Meldung = RechnungZustandMeldung();
            return r;
        },
        RechnungsKopfAusAuftrag,
        [](const TQuellZeile&, const TQuellZeile& z, qint64 id, int nr) { return RechnungsZeileAusAuftrag(z, id, nr); },
        [](const TQuellZeile& Auftrag, const TQuellZeile& z, qint64 id, int nr) {
            // Labour is priced at the order's hourly rate.
            return RechnungsArbeitAusAuftrag(z, Zahl(Auftrag.value(u"WSA_BasisStundenlohnBrutto"_s)), id, nr);
        }};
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
