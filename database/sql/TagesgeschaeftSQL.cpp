/*
 * Builds SQL texts for the cases table and for two neighbours, an order's material lines and a
 * supplier; nothing is executed here. The caller's values stay as ? markers and have to be bound
 * in the order they appear. A flag or count that shapes a text also decides how many markers it
 * has. Plain inserts and single-row reads are passed on to UmwandlungSQL.
 */
#include "database/sql/TagesgeschaeftSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/UmwandlungSQL.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv::TagesgeschaeftSQL {

namespace {

const QString TabelleTagesgeschaeftSQL = tabelle::TAGESGESCHAEFT;

// Every case but the done ones (a case without state stays).
QString NichtErledigt()
{
    // NULL <> 'ERLEDIGT' is not true in SQL, so cases without a state need their own test. The
    // outer brackets let callers append AND, which would otherwise bind tighter than OR and let
    // those cases slip past the added condition.
    const QString Zustand = SQLBezeichner(feld::TG_Zustand);
    return u"("_s + Zustand + u" IS NULL OR "_s + Zustand + u" <> "_s + WertQuoten(u"ERLEDIGT"_s) + u")"_s;
}

QString AlleWo(const QString& Wo)
{
    return u"SELECT * FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + Wo + u" ORDER BY "_s + SQLBezeichner(feld::TG_ID);
}

} // namespace

QString NachID()
{
    return AlleWo(SQLBezeichner(feld::TG_ID) + u" = ?"_s);
}

QString NachTypUndZustand()
{
    return AlleWo(SQLBezeichner(feld::TG_Typ) + u" = ? AND "_s + SQLBezeichner(feld::TG_Zustand) + u" = ?"_s);
}

QString NachHerkunftListe(bool MitAelterem)
{
    const QString b = SQLBezeichner(feld::TG_HerkunftBereich);
    // The brackets keep the key test in force for both areas. Bind two values, or three with
    // MitAelterem.
    return AlleWo(SQLBezeichner(feld::TG_HerkunftID) + u" = ? AND ("_s + b + u" = ?"_s
                  + (MitAelterem ? u" OR "_s + b + u" = ?"_s : QString()) + u")"_s);
}

QString Offen(bool MitZustaendigem, bool OhneZustaendigen)
{
    const QString m = SQLBezeichner(feld::TG_MitarbeiterZustaendig);
    QString Wo = NichtErledigt();
    // The employee wins when both flags are set; only this branch adds a marker to bind.
    if (MitZustaendigem)
        Wo += u" AND "_s + m + u" = ?"_s;
    else if (OhneZustaendigen)
        Wo += u" AND "_s + m + u" IS NULL"_s;
    return AlleWo(Wo);
}

QString Liste(int AusgelasseneTypen)
{
    QString Wo = NichtErledigt();
    // With nothing to leave out the condition is dropped, since NOT IN () is no valid SQL. A count
    // of 2 gives two markers, 1600 gives 1500, and just as many values must be bound.
    if (AusgelasseneTypen > 0) {
        const QString Typ = SQLBezeichner(feld::TG_Typ);
        Wo += u" AND ("_s + Typ + u" IS NULL OR "_s + Typ + u" NOT IN ("_s
              + SQLMarken(std::min(AusgelasseneTypen, MaxListe)) + u"))"_s;
    }
    return AlleWo(Wo);
}

QString NachIDs(int Anzahl)
{
    // A count of 0 still yields one marker, so the text stays valid but needs one bound value.
    return u"SELECT * FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + SQLBezeichner(feld::TG_ID) + u" IN ("_s
           + SQLMarken(std::clamp(Anzahl, 1, MaxListe)) + u") ORDER BY "_s + SQLBezeichner(feld::TG_ID);
}

QString NachBereich()
{
    const QString id = SQLBezeichner(feld::TG_ID);
    return u"SELECT * FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + id + u" BETWEEN ? AND ? ORDER BY "_s + id;
}

QString NachHerkunft()
{
    return u"SELECT "_s + SQLBezeichner(feld::TG_ID) + u" FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s
           + SQLBezeichner(feld::TG_HerkunftBereich) + u" = ? AND "_s + SQLBezeichner(feld::TG_HerkunftID) + u" = ? AND "_s
           + SQLBezeichner(feld::TG_HerkunftZeile) + u" = ? ORDER BY "_s + SQLBezeichner(feld::TG_ID);
}

QString NachAuftraegen(int Anzahl)
{
    const QString b = SQLBezeichner(feld::TG_HerkunftBereich);
    // The order numbers are bound first and the two areas after them: 3 orders take 5 values.
    return u"SELECT "_s + SQLBezeichner(feld::TG_HerkunftID) + u", "_s + SQLBezeichner(feld::TG_HerkunftZeile) + u", "_s
           + SQLBezeichner(feld::TG_ID) + u", "_s + SQLBezeichner(feld::TG_Zustand) + u", "_s + b + u" FROM "_s
           + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + SQLBezeichner(feld::TG_HerkunftID) + u" IN ("_s
           + SQLMarken(std::clamp(Anzahl, 1, MaxListe)) + u") AND ("_s + b + u" = ? OR "_s + b + u" = ?) ORDER BY "_s
           + SQLBezeichner(feld::TG_ID);
}

QString HerkunftSetzen()
{
    const QString b = SQLBezeichner(feld::TG_HerkunftBereich);
    // If the case already has an origin the update changes no row, which the caller can tell from
    // the number of affected rows.
    return u"UPDATE "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" SET "_s + b + u" = ?, "_s + SQLBezeichner(feld::TG_HerkunftID)
           + u" = ?, "_s + SQLBezeichner(feld::TG_HerkunftZeile) + u" = ? WHERE "_s + SQLBezeichner(feld::TG_ID)
           + u" = ? AND ("_s + b + u" IS NULL OR TRIM("_s + b + u") = "_s + WertQuoten(QString()) + u")"_s;
}

QString MaterialzeileSperren()
{
    // Firebird locks a row as it is fetched, so the caller has to fetch the result; a line that
    // does not exist locks nothing.
    return u"SELECT "_s + SQLBezeichner(feld::WSAM_Zeile) + u" FROM AUFTRAGMATERIAL WHERE "_s
           + SQLBezeichner(feld::WSAM_AuftragID) + u" = ? AND "_s + SQLBezeichner(feld::WSAM_Zeile) + u" = ? WITH LOCK"_s;
}

QString Einfuegen(const QStringList& Felder)
{
    return UmwandlungSQL::Einfuegen(TabelleTagesgeschaeftSQL, Felder);
}

QString Lesen(const QStringList& Felder)
{
    return UmwandlungSQL::ZeileLesen(TabelleTagesgeschaeftSQL, Felder, feld::TG_ID);
}

QString TextInternSetzen()
{
    return u"UPDATE "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" SET "_s + SQLBezeichner(feld::TG_TextIntern) + u" = ? WHERE "_s
           + SQLBezeichner(feld::TG_ID) + u" = ?"_s;
}

QString LieferantLesen()
{
    return UmwandlungSQL::ZeileLesen(tabelle::LIEFERANT, {feld::LFT_KundenNr, feld::LFT_TextUnterAuftrag},
                                     feld::LFT_Kontakt_ID);
}

} // namespace korv::TagesgeschaeftSQL
