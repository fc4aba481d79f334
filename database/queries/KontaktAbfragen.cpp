/*
 * Reads and writes contacts by building statements over the contacts table. The list functions put
 * a statement on the caller's dataset and leave the opening to the caller. The reading functions
 * open a dataset of their own and hand back values or fully fetched rows, while the writers change
 * one field of one contact. Checks for names and numbers already taken go through the shared
 * duplicate search, which leaves out the contact's own row.
 */
#include "database/queries/KontaktAbfragen.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "database/business/KontaktListen.h"
#include "database/business/KontaktMailing.h"
#include "database/business/KontaktRegeln.h"
#include "database/business/Kontakte.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
const QString TKontakte = tabelle::KONTAKTE;
}

void NeueKontakteAbfrage(data::Dataset* Abfrage, int Tage)
{
    TSQL_Select s;
    s.AddTable(TKontakte);
    // The floor drops the time of day, so the first day counts in full: at 45000.6 with Tage 7 the
    // difference is 44993.6 and the bound 44993.
    s.AddWhere(feld::KT_created_DT, static_cast<qlonglong>(std::floor(DatenbankJetzt() - Tage)), u">="_s);
    s.SQLausgeben(Abfrage);
}

void KontaktMitIdAbfrage(data::Dataset* Abfrage, qint64 ID)
{
    TSQL_Select s;
    s.AddTable(TKontakte);
    s.AddWhere(feld::KT_ID, ID, u"="_s);
    s.SQLausgeben(Abfrage);
}

void AllePartnerAbfrage(data::Dataset* Abfrage) { SQLTextSetzen(*Abfrage, AllePartnerSQL()); }

void AlleLieferantenAbfrage(data::Dataset* Abfrage) { SQLTextSetzen(*Abfrage, AlleLieferantenSQL()); }

void BeschaeftigteAbfrage(data::Dataset* Abfrage, qint64 KT_ID)
{
    SQLTextSetzen(*Abfrage, BeschaeftigteSQL(KT_ID));
}

void OhneMerkmalAbfrage(data::Dataset* Abfrage, int Merkmal) { SQLTextSetzen(*Abfrage, OhneMerkmalSQL(Merkmal)); }

void KontakteNachIDsAbfrage(data::Dataset* Abfrage, const QList<qint64>& IDs, const QString& Sort1,
                            const QString& Sort2)
{
    SQLTextSetzen(*Abfrage, KontakteNachIDsSQL(IDs, Sort1, Sort2));
}

void NichtTeilgenommenAbfrage(data::Dataset* Abfrage, const QString& Aktion)
{
    SQLTextSetzen(*Abfrage, NichtTeilgenommenSQL(Aktion));
}

void FaelligeKontaktaufnahmenAbfrage(data::Dataset* Abfrage, const QString& MitarbeiterName,
                                     int NaechsteXtage)
{
    // The day comes from the database, so workstations with differing clocks select the same
    // follow-ups.
    SQLTextSetzen(*Abfrage, FaelligeKontaktaufnahmenSQL(MitarbeiterName, NaechsteXtage, DatenbankHeute()));
}

std::optional<QVariantList> KontaktWerteLesen(const QVariant& ID, const QStringList& Felder)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(TKontakte);
    for (const QString& f : Felder)
        s.AddFeld(f);
    s.AddWhere(feld::KT_ID, ID, u"="_s);
    std::unique_ptr<data::Dataset> d = FDQueryErzeugen();
    s.SQLausgeben(d.get());
    d->open();
    // This tells a missing contact apart from one whose fields are empty, which still gives a
    // list.
    if (d->isEmpty())
        return std::nullopt;
    // The values are fetched by name, so entry n belongs to Felder entry n whatever the column
    // order of the result.
    QVariantList Werte;
    for (const QString& f : Felder)
        Werte << d->fieldByName(f)->value();
    return Werte;
}

QString MitarbeiterZurKurzwahl(const QString& Taste)
{
    QVariant name;
    // When no row matches, name stays an empty variant and the result is an empty text.
    WertAusTabelleLesenGleich(feld::MAB_Kurzname, feld::MAB_Kurzwahl, Taste, {}, {}, {}, {}, name);
    return name.toString();
}

bool KurznameVergeben(const QString& Tabelle, const QVariant& Eigene, const QString& Kurznamefeld,
                      const QString& Kurzname)
{
    QString schluessel;
    // The key column depends on the table passed in. The duplicate search needs it to leave out
    // the row of Eigene, so that a contact can keep its own short name.
    PrimKeyFeldDerTabelle(Tabelle, schluessel);
    return DuplikatVorhanden(schluessel, Eigene, Kurznamefeld, Kurzname);
}

std::optional<QString> LieferantenNrInhaber(const QString& Nummer, const QVariant& Eigene)
{
    QString Kurzname;
    // The search also fills Kurzname from the row it finds. A holder with an empty short name
    // therefore gives an empty text, not nothing.
    if (!DuplikatSuchen(feld::LFT_Kontakt_ID, Eigene, feld::LFT_LieferantenNr, Nummer, feld::LFT_Kurzname, Kurzname))
        return std::nullopt;
    return Kurzname;
}

bool IstKontaktFeld(const QString& Feld) { return FeldInTabelleDefiniert(TKontakte, Feld); }

std::unique_ptr<data::Dataset> KontaktFelderAlleLesen(const QStringList& Felder)
{
    TSQL_Select s;
    s.AddTable(TKontakte);
    // The key comes first, so the entries of Felder start at column 1.
    s.AddFeld(feld::KT_ID);
    for (const QString& f : Felder)
        s.AddFeld(f);
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    // Every contact is read, so rows are fetched in large blocks: 12000 contacts take three of
    // them. The size is set before the open.
    q->setFetchBlockSize(5000);
    SQLTextSetzen(*q, s.SQLausgeben());
    q->open();
    q->fetchAll();
    return q;
}

QStringList KontaktSpalteLesen(const QString& Feld)
{
    TSQL_Select s;
    s.AddTable(TKontakte);
    s.AddFeld(Feld);
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(s.SQLausgeben());
    // The loop below runs to recordCount and addresses rows by number, so all rows have to be
    // fetched first.
    q->fetchAll();
    QStringList Texte;
    Texte.reserve(q->recordCount());
    // No row is skipped: duplicates and empty values each keep their own entry.
    for (int z = 0; z < q->recordCount(); ++z)
        Texte << q->value(z, 0).toString();
    return Texte;
}

int KontakteMitMerkmal5Zaehlen(const QString& Erste, const QString& Zweite)
{
    // An empty Zweite drops the second condition instead of searching for an empty text.
    return Zweite.isEmpty() ? DatensaetzeZaehlenLike(feld::KT_Merkmal5, Erste)
                            : DatensaetzeZaehlenLike(feld::KT_Merkmal5, Erste, feld::KT_Merkmal5, Zweite);
}

std::unique_ptr<data::Dataset> StrassenwortZeilenLesen(const QString& Feld)
{
    TSQL_Select s;
    s.AddTable(TKontakte);
    s.AddFeld(feld::KT_ID);
    s.AddFeld(Feld);
    // Both spellings are needed: "Hauptstrasse 5" is found by the first word, "Hauptstr. 5" by the
    // second.
    s.AddWhereOder(Feld, u"strasse"_s, u"like"_s, Feld, u"str."_s, u"like"_s);
    const QString SQL = s.SQLausgeben();
    // Logged before it runs, so a statement that fails is in the log as well.
    LogZeileSchreiben(u"SQL: "_s + SQL, true, 1);
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    q->fetchAll();
    return q;
}

void KontaktFeldSetzen(qint64 KT_ID, const QString& Feld, const QString& Wert)
{
    TSQL_Update u;
    u.AddTable(TKontakte);
    u.AddSet(Feld, Wert);
    // The key limits the update to one contact; a key that no contact has changes no row.
    u.AddWhere(feld::KT_ID, KT_ID, u"="_s);
    SQLAusfuehrenAufFDQs1(u.SQLausgeben());
}

bool LetzteMailingAktionSetzen(const QVariant& Kontakt, const QString& Aktion)
{
    return SQL_update_1Wert_1Key(feld::KT_LetzteMailingAktion, Aktion, feld::KT_ID, Kontakt);
}

} // namespace korv
