/*
 * Turns the customer values of a document into a search over a contact table and writes the chosen
 * contact's key back into the document. The search first translates the control records from
 * document fields to contact fields with two maps, then filters them by the mode of the search,
 * and adds one condition for each record that is left. KundeIDEintragen is the separate second
 * step, once a contact has been chosen.
 */
#include "database/queries/KundensucheAbfragen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/LookupSQL.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

namespace korv {

namespace {

// Text made of spaces alone counts as no input too, so it never becomes a search condition.
bool LeerKundensucheAbfragen(const QVariant& v) { return VariantLeer(v) || IstSQLNull(v) || TextTrimmen(v.toString()).isEmpty(); }

bool IstTextTyp(Tdatentyp t) { return t == Tdatentyp::s || t == Tdatentyp::m; }

} // namespace

void KundensucheAbfrage(data::Dataset& Abfrage, const TDatContRecArray& RecArr,
                        const QString& Dokumenttabelle, const QString& Tabelle,
                        bool KundeIDVorhanden, const QString& SuchFeld, const QString& SuchWert)
{
    TFeldPaare Haupt;
    TFeldPaare Adresse;
    KundenfeldZuordnungLaden(Dokumenttabelle, Tabelle, Haupt, Adresse);

    TSQL_Select S;
    // The document's values are typed input: they travel as parameters.
    S.WerteBinden = true;
    S.AddTable(Tabelle);
    if (TextGleich(Tabelle, tabelle::KONTAKTE))
        for (const QString& f : KundenSucheFelder())
            S.AddFeld(f);

    // The document's customer values, turned to the contact side.
    struct Gedreht {
        TDatControlRec Rec;
        QString Dokumentfeld;
    };
    QList<Gedreht> Kopien;
    // The records are translated on copies, so the caller's keep their document field names.
    for (const TDatControlRec& r : ControlRecsKopieren(RecArr, {})) {
        Gedreht g{r, {}};
        const QString K = ZuordnungKontaktfeld(Haupt, r.FeldName);
        // A record without a counterpart or a value stays unturned. The loop below drops it by its
        // table, unless it already belongs to Tabelle.
        if (!K.isEmpty() && !LeerKundensucheAbfragen(r.Wert)) {
            g.Dokumentfeld = r.FeldName;
            g.Rec.Tabelle = Tabelle;
            g.Rec.FeldName = K;
            // Determined anew for the contact field, because the search by key below relies on it.
            g.Rec.PrimaryKey = IstPrimaryKey(K);
        }
        Kopien << g;
    }
    QString SuchKontaktfeld;
    QString SuchKontaktfeld2;
    // SuchFeld names a document field, so it is translated by both maps before it can be compared
    // with the turned records.
    if (!TextTrimmen(SuchFeld).isEmpty()) {
        SuchKontaktfeld = ZuordnungKontaktfeld(Haupt, SuchFeld);
        SuchKontaktfeld2 = ZuordnungKontaktfeld(Adresse, SuchFeld);
    }
    for (const Gedreht& g : std::as_const(Kopien)) {
        const TDatControlRec& r = g.Rec;
        if (!TextGleich(r.Tabelle, Tabelle) || LeerKundensucheAbfragen(r.Wert))
            continue;
        if (SuchFeld.trimmed().isEmpty()) {
            // A known key identifies the customer alone; a name or town changed in the document
            // would otherwise exclude the right contact.
            if (KundeIDVorhanden && !r.PrimaryKey)
                continue;
        } else {
            const bool Passt = (!SuchKontaktfeld.isEmpty() && TextGleich(r.FeldName, SuchKontaktfeld)) ||
                               (!SuchKontaktfeld2.isEmpty() && TextGleich(r.FeldName, SuchKontaktfeld2));
            // The field alone is not enough: the record must also still hold the text searched
            // for.
            if (!Passt || !TextGleich(r.Wert.toString(), SuchWert))
                continue;
        }
        if (!IstTextTyp(r.Datentyp)) {
            S.AddWhere(r.FeldName, r.Wert, QStringLiteral("="));
            continue;
        }
        const QString Zweites = ZuordnungKontaktfeld(Adresse, g.Dokumentfeld);
        // When both maps name the same column, a single condition says the same.
        if (!Zweites.isEmpty() && !TextGleich(Zweites, r.FeldName))
            S.AddWhere_InSpalte1Oder2(r.Wert, r.FeldName, Zweites, QStringLiteral("LIKE"));
        else
            S.AddWhere(r.FeldName, r.Wert, QStringLiteral("LIKE"));
    }
    // If every record was skipped, the statement goes out without a condition.
    S.SQLausgeben(&Abfrage);
}

void KundeIDEintragen(data::Dataset& Kopfabfrage, const QString& Dokumenttabelle, int KundeID)
{
    // Every document table other than MIETHEAD takes the second field.
    const QString Feld = TextGleich(Dokumenttabelle, tabelle::MIETHEAD) ? feld::MIH_Kunde_ID
                                                                                 : feld::DRH_Kunde_ID;
    FDQFeldWertSetzen(&Kopfabfrage, Feld, KundeID);
    // Until the post the key stands only in the row being edited.
    Kopfabfrage.post();
}

} // namespace korv
