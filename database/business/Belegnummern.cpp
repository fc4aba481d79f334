// Own document numbers, net amounts of document lines, salutation and name of a contact.
#include "database/business/Belegnummern.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Positionsbetraege.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLAnweisungen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

struct DokArtInfo {
    const char* Art;
    const QString* Schluessel;
    const char* CreatedFeld;
    const char* EigeneNrFeld;
    const char* Kuerzel; // the kind in the register of taken numbers
};

const DokArtInfo DokArten[] = {
    {"Angebot", &SchluesselAngebotsnrFormat, "ANG_created_DT", "ANG_EigeneNr", "ANGEBOT"},
    {"Auftrag", &SchluesselAuftragsnrFormat, "WSA_created_DT", "WSA_EigeneAuftragsNr", "AUFTRAG"},
    {"Debitoren-Rechnung", &SchluesselRGnrFormat, "DRH_created_DT", "DRH_EigeneRgNr", "DEBRECH"},
};

const DokArtInfo* InfoZu(const QString& DokArt)
{
    for (const DokArtInfo& i : DokArten)
        if (TextGleich(DokArt, QString::fromLatin1(i.Art)))
            return &i;
    return nullptr;
}

// Documents of the kind created in the year, counted as the number format has always counted
// them (both bounds included).
int DokumenteImJahr(const DokArtInfo& Info, int Jahr)
{
    const QString Feld = QString::fromLatin1(Info.CreatedFeld);
    TSQL_Select Sel;
    Sel.AddTable(TabelleZuFeld(Feld));
    Sel.Aufgabe_SelectCountFeld(u"Anzahl"_s);
    Sel.AddWhere(Feld, DatumZuTagNummer(QDate(Jahr, 1, 1)), u">="_s);
    Sel.AddWhere(Feld, DatumZuTagNummer(QDate(Jahr + 1, 1, 1)), u"<="_s);
    const QString SQL = Sel.SQLausgeben();
    LogZeileSchreiben(u"Dokumente suchen mit: "_s + SQL, true, 1);
    const int Anzahl = VarAlsInteger(SQLVerbindung()->selectValue(SQL));
    LogZeileSchreiben(u"Dokumente suchen Anzahl gefundene: "_s + QString::number(Anzahl), true, 1);
    return Anzahl;
}

const QString Verzeichnis = u"BELEGNUMMERN"_s;

QString Tabelle(const DokArtInfo& Info)
{
    return TabelleZuFeld(QString::fromLatin1(Info.EigeneNrFeld));
}

// The highest running number of the year that the stored own numbers already carry ("2026-17 /
// AU-4711" carries 17), also those an import or a user wrote; read as one row of the index.
int HoechsteLaufendeNummer(data::Connection& c, const DokArtInfo& Info, int Jahr)
{
    constexpr qint64 JahrFaktor = 10000000000;
    data::Statement s(c, SQL_EigeneNrHoechste(Tabelle(Info), QString::fromLatin1(Info.EigeneNrFeld)));
    s.setValue(0, (Jahr + 1) * JahrFaktor);
    s.openCursor();
    const QVariant v = s.fetch() ? s.value(0) : QVariant();
    s.closeCursor();
    // The highest number below the next year may be of an earlier year: then the year has none.
    const qint64 Nr = VariantLeer(v) ? 0 : v.toLongLong() - Jahr * JahrFaktor;
    return Nr > 0 ? static_cast<int>(Nr) : 0;
}

// Makes the register of taken numbers on first use, and the indexes through which the highest
// numbers are read as one row. Not inside an open transaction: the engine lets no one use a table
// before the transaction that made it ends. An index is only speed: one that cannot be made now
// (inside a transaction, or another workstation holds the table) is made at a later call.
// Kept on the connection once nothing is left to make, for its present attachment (a connection
// opened again may be to another database): the system tables are then not asked at every number.
constexpr char RegisterBereit[] = "korvBelegnummernBereit";

void RegisterAnlegen(data::Connection& c)
{
    if (const QVariant Bereit = c.property(RegisterBereit); Bereit.isValid() && Bereit.toULongLong() == c.generation())
        return;
    QStringList Tabellen{Verzeichnis};
    QStringList Indizes{Verzeichnis + u"_ABSTEIGEND"_s};
    for (const DokArtInfo& i : DokArten) {
        Tabellen << Tabelle(i);
        Indizes << EigeneNrIndexName(Tabelle(i));
    }
    auto Vorhanden = [&] {
        QSet<QString> Namen;
        data::Statement s(c, SQL_TabellenUndIndizesVorhanden(Tabellen, Indizes));
        s.openCursor();
        while (s.fetch())
            Namen.insert(s.value(0).toString() + s.value(1).toString().trimmed());
        return Namen;
    };
    QSet<QString> Namen = Vorhanden();
    if (!Namen.contains(u"T"_s + Verzeichnis)) {
        if (c.activeTransaction())
            throw data::DbError(u"Die eigene Belegnummer kann nicht vergeben werden: das Verzeichnis der Belegnummern "
                                u"fehlt und kann während einer offenen Transaktion nicht angelegt werden."_s);
        try {
            c.execute(SQL_BelegnummernTabelleAnlegen());
        } catch (const data::DbError&) {
            // Another workstation made it in the meantime.
            if (!Vorhanden().contains(u"T"_s + Verzeichnis))
                throw;
        }
        Namen = Vorhanden();
    }
    bool Fertig = true;
    for (qsizetype n = 0; n < Tabellen.size(); ++n) {
        if (!Namen.contains(u"T"_s + Tabellen[n].toUpper()) || Namen.contains(u"I"_s + Indizes[n]))
            continue;
        if (c.activeTransaction()) {
            Fertig = false;
            continue;
        }
        try {
            c.execute(n == 0 ? SQL_BelegnummernIndexAnlegen()
                             : SQL_EigeneNrIndexAnlegen(Tabellen[n], QString::fromLatin1(DokArten[n - 1].EigeneNrFeld)));
        } catch (const data::DbError& e) {
            Fertig = false;
            LogZeileSchreiben(u"Index "_s + Indizes[n] + u" nicht angelegt: "_s + e.message(), true, 1);
        }
    }
    if (Fertig)
        c.setProperty(RegisterBereit, QVariant::fromValue(c.generation()));
}

int HoechsteVergebeneNummer(data::Connection& c, const DokArtInfo& Info, int Jahr)
{
    data::Statement s(c, SQL_BelegnummerHoechste());
    s.setString(0, QString::fromLatin1(Info.Kuerzel));
    s.setInt(1, Jahr);
    s.openCursor();
    const QVariant v = s.fetch() ? s.value(0) : QVariant();
    s.closeCursor();
    return VariantLeer(v) ? 0 : v.toInt();
}

// Largest + 1, taken in the register inside the caller's transaction when one is open (its
// rollback gives the number back), else in a transaction of its own committed at once. Two
// workstations that read the same largest number meet at the register's key: the second waits
// for the first and, when that one kept its number, reads the largest again. The year's documents
// are counted only for the year's first number: from then on the register holds at least their
// count, and counting them at every document would read them all each time.
int NaechsteLaufendeNummer(const DokArtInfo& Info, int Jahr)
{
    data::Connection& c = SQLVerbindungOffen();
    RegisterAnlegen(c);
    std::optional<data::Transaction> Eigene;
    if (!c.activeTransaction())
        Eigene.emplace(c);
    constexpr int Versuche = 20;
    for (int Versuch = 1;; ++Versuch) {
        const int Vergeben = HoechsteVergebeneNummer(c, Info, Jahr);
        const int n = 1 + std::max({Vergeben, HoechsteLaufendeNummer(c, Info, Jahr),
                                    Vergeben == 0 ? DokumenteImJahr(Info, Jahr) : 0});
        try {
            data::Statement s(c, SQL_BelegnummerBelegen());
            s.setString(0, QString::fromLatin1(Info.Kuerzel));
            s.setInt(1, Jahr);
            s.setInt(2, n);
            s.execute();
            if (Eigene)
                Eigene->commit();
            return n;
        } catch (const data::DbError& e) {
            // The integrity class of SQLSTATE: the number was taken meanwhile.
            if (!e.sqlState().startsWith(u"23"_s) || Versuch >= Versuche)
                throw;
            LogZeileSchreiben(u"Belegnummer "_s + QString::number(Jahr) + u"-"_s + QString::number(n)
                                  + u" inzwischen vergeben, neuer Versuch"_s,
                              true, 1);
        }
    }
}

} // namespace

void EigeneDokumentNrVorbereiten()
{
    RegisterAnlegen(SQLVerbindungOffen());
}

QString HerkunftsCode(const QString& DokArt)
{
    if (TextGleich(DokArt, u"Angebot"_s))
        return u"AN"_s;
    if (TextGleich(DokArt, u"Auftrag"_s))
        return u"AU"_s;
    if (TextGleich(DokArt, u"Mietauftrag"_s))
        return u"MI"_s;
    return u"XX"_s;
}

void EigeneDokumentNrErzeugen(const QString& DokArt, const QString& HerkunftArt,
                              const QString& HerkunftID, QString& Nummer)
{
    Nummer.clear();
    const DokArtInfo* Info = InfoZu(DokArt);
    if (!Info)
        return;
    const std::optional<QString> Format = EinstellungsZugriff::Instanz().Lesen(BereichBasis, *Info->Schluessel);
    if (!Format || TextLeer(*Format))
        return;
    const bool MitJahr = Format->contains(u"jahr"_s, Qt::CaseInsensitive);
    const bool MitHerkunft = Format->contains(u"herkunft"_s, Qt::CaseInsensitive) && !TextLeer(HerkunftArt);
    if (!MitJahr && !MitHerkunft)
        return;
    QString JahrTeil;
    if (MitJahr) {
        const int Jahr = TagNummerZuDatum(SQLJetzt()).year();
        JahrTeil = QString::number(Jahr) + u"-"_s + QString::number(NaechsteLaufendeNummer(*Info, Jahr));
    }
    const QString HerkunftTeil = MitHerkunft ? HerkunftsCode(HerkunftArt) + u"-"_s + HerkunftID.trimmed() : QString();
    if (MitJahr && MitHerkunft)
        Nummer = JahrTeil + u" / "_s + HerkunftTeil;
    else if (MitJahr)
        Nummer = JahrTeil;
    else
        Nummer = HerkunftTeil;
}

TNeuerDatensatzSchritt EigeneDokumentNrBeimSpeichern(const QString& DokArt, const QString& Feld)
{
    TNeuerDatensatzSchritt s;
    s.Vorbereiten = [] { EigeneDokumentNrVorbereiten(); };
    s.VorDemEinfuegen = [DokArt, Feld](TDatContRecArray& Recs) {
        for (TDatControlRec& r : Recs) {
            if (!TextGleich(r.FeldName, Feld))
                continue;
            if (!TextLeer(VariantText(r.Wert)))
                return;
            // Outside the save's transaction the number would be taken for good before the row.
            if (!SQLVerbindungOffen().activeTransaction())
                throw data::DbError(u"Programmfehler: Die eigene Belegnummer wird außerhalb der Transaktion des "
                                    u"Speicherns gezogen."_s);
            QString Nummer;
            EigeneDokumentNrErzeugen(DokArt, {}, {}, Nummer);
            if (!Nummer.isEmpty()) {
                r.Wert = Nummer;
                r.WertGeaendert = true;
            }
            return;
        }
    };
    s.Felder = {Feld};
    return s;
}

namespace {

TBruttoNetto BetraegeDerZeile(const data::Dataset& Daten, const QString& BruttoFeld,
                              const QString& ProzentFeld)
{
    double Brutto = 0.0;
    double Satz = 0.0;
    VarFloatHolen(Daten.fieldByName(BruttoFeld)->value(), Brutto);
    VarFloatHolen(Daten.fieldByName(ProzentFeld)->value(), Satz);
    return NettoAusBruttoProzent(Brutto, Satz);
}

} // namespace

void NettoAusBrutto(const data::Dataset& Daten, const QString& BruttoFeld, const QString& ProzentFeld,
                    double& Netto, double& Brutto)
{
    const TBruttoNetto r = BetraegeDerZeile(Daten, BruttoFeld, ProzentFeld);
    Netto = r.Netto;
    Brutto = r.Brutto;
}

void BruttoNettoBerechnen(const data::Dataset& Daten, const QString& BruttoFeld,
                          const QString& NettoFeld, const QString& ProzentFeld, double& USt,
                          double& Netto, double& Brutto)
{
    (void)NettoFeld;
    const TBruttoNetto r = BetraegeDerZeile(Daten, BruttoFeld, ProzentFeld);
    USt = r.USt;
    Netto = r.Netto;
    Brutto = r.Brutto;
}

void KontaktAnredeNameLesen(int KontaktID, QString& Anrede, QString& Vorname, QString& Name)
{
    QVariant Wert;
    const QVariant ID = KontaktID;
    WertAusTabelleLesen_Var1(feld::KT_Anrede, feld::KT_ID, ID, Wert);
    Anrede = VariantLeer(Wert) ? QString() : Wert.toString();
    Wert.clear();
    WertAusTabelleLesen_Var1(feld::KT_Vorname, feld::KT_ID, ID, Wert);
    Vorname = VariantLeer(Wert) ? QString() : Wert.toString();
    Wert.clear();
    WertAusTabelleLesen_Var1(feld::KT_Name, feld::KT_ID, ID, Wert);
    Name = VariantLeer(Wert) ? QString() : Wert.toString();
}

} // namespace korv
