#include "database/sql/TagesgeschaeftSQL.h"

#include "database/sql/SQLWerte.h"
#include "database/sql/UmwandlungSQL.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv::TagesgeschaeftSQL {

namespace {

const QString TabelleTagesgeschaeftSQL = u"TAGESGESCHAEFT"_s;

// Every case but the done ones (a case without state stays).
QString NichtErledigt()
{
    const QString Zustand = SQLBezeichner(u"TG_Zustand"_s);
    return u"("_s + Zustand + u" IS NULL OR "_s + Zustand + u" <> "_s + WertQuoten(u"ERLEDIGT"_s) + u")"_s;
}

QString AlleWo(const QString& Wo)
{
    return u"SELECT * FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + Wo + u" ORDER BY "_s + SQLBezeichner(u"TG_ID"_s);
}

} // namespace

QString NachID()
{
    return AlleWo(SQLBezeichner(u"TG_ID"_s) + u" = ?"_s);
}

QString NachTypUndZustand()
{
    return AlleWo(SQLBezeichner(u"TG_Typ"_s) + u" = ? AND "_s + SQLBezeichner(u"TG_Zustand"_s) + u" = ?"_s);
}

QString NachHerkunftListe(bool MitAelterem)
{
    const QString b = SQLBezeichner(u"TG_HerkunftBereich"_s);
    return AlleWo(SQLBezeichner(u"TG_HerkunftID"_s) + u" = ? AND ("_s + b + u" = ?"_s
                  + (MitAelterem ? u" OR "_s + b + u" = ?"_s : QString()) + u")"_s);
}

QString Offen(bool MitZustaendigem, bool OhneZustaendigen)
{
    const QString m = SQLBezeichner(u"TG_MitarbeiterZustaendig"_s);
    QString Wo = NichtErledigt();
    if (MitZustaendigem)
        Wo += u" AND "_s + m + u" = ?"_s;
    else if (OhneZustaendigen)
        Wo += u" AND "_s + m + u" IS NULL"_s;
    return AlleWo(Wo);
}

QString Liste(int AusgelasseneTypen)
{
    QString Wo = NichtErledigt();
    if (AusgelasseneTypen > 0) {
        const QString Typ = SQLBezeichner(u"TG_Typ"_s);
        Wo += u" AND ("_s + Typ + u" IS NULL OR "_s + Typ + u" NOT IN ("_s
              + SQLMarken(std::min(AusgelasseneTypen, MaxListe)) + u"))"_s;
    }
    return AlleWo(Wo);
}

QString NachIDs(int Anzahl)
{
    return u"SELECT * FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + SQLBezeichner(u"TG_ID"_s) + u" IN ("_s
           + SQLMarken(std::clamp(Anzahl, 1, MaxListe)) + u") ORDER BY "_s + SQLBezeichner(u"TG_ID"_s);
}

QString NachBereich()
{
    const QString id = SQLBezeichner(u"TG_ID"_s);
    return u"SELECT * FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + id + u" BETWEEN ? AND ? ORDER BY "_s + id;
}

QString NachHerkunft()
{
    return u"SELECT "_s + SQLBezeichner(u"TG_ID"_s) + u" FROM "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s
           + SQLBezeichner(u"TG_HerkunftBereich"_s) + u" = ? AND "_s + SQLBezeichner(u"TG_HerkunftID"_s) + u" = ? AND "_s
           + SQLBezeichner(u"TG_HerkunftZeile"_s) + u" = ? ORDER BY "_s + SQLBezeichner(u"TG_ID"_s);
}

QString NachAuftraegen(int Anzahl)
{
    const QString b = SQLBezeichner(u"TG_HerkunftBereich"_s);
    return u"SELECT "_s + SQLBezeichner(u"TG_HerkunftID"_s) + u", "_s + SQLBezeichner(u"TG_HerkunftZeile"_s) + u", "_s
           + SQLBezeichner(u"TG_ID"_s) + u", "_s + SQLBezeichner(u"TG_Zustand"_s) + u", "_s + b + u" FROM "_s
           + SQLTabelle(TabelleTagesgeschaeftSQL) + u" WHERE "_s + SQLBezeichner(u"TG_HerkunftID"_s) + u" IN ("_s
           + SQLMarken(std::clamp(Anzahl, 1, MaxListe)) + u") AND ("_s + b + u" = ? OR "_s + b + u" = ?) ORDER BY "_s
           + SQLBezeichner(u"TG_ID"_s);
}

QString HerkunftSetzen()
{
    const QString b = SQLBezeichner(u"TG_HerkunftBereich"_s);
    return u"UPDATE "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" SET "_s + b + u" = ?, "_s + SQLBezeichner(u"TG_HerkunftID"_s)
           + u" = ?, "_s + SQLBezeichner(u"TG_HerkunftZeile"_s) + u" = ? WHERE "_s + SQLBezeichner(u"TG_ID"_s)
           + u" = ? AND ("_s + b + u" IS NULL OR TRIM("_s + b + u") = "_s + WertQuoten(QString()) + u")"_s;
}

QString MaterialzeileSperren()
{
    return u"SELECT "_s + SQLBezeichner(u"WSAM_Zeile"_s) + u" FROM AUFTRAGMATERIAL WHERE "_s
           + SQLBezeichner(u"WSAM_AuftragID"_s) + u" = ? AND "_s + SQLBezeichner(u"WSAM_Zeile"_s) + u" = ? WITH LOCK"_s;
}

QString Einfuegen(const QStringList& Felder)
{
    return UmwandlungSQL::Einfuegen(TabelleTagesgeschaeftSQL, Felder);
}

QString Lesen(const QStringList& Felder)
{
    return UmwandlungSQL::ZeileLesen(TabelleTagesgeschaeftSQL, Felder, u"TG_ID"_s);
}

QString TextInternSetzen()
{
    return u"UPDATE "_s + SQLTabelle(TabelleTagesgeschaeftSQL) + u" SET "_s + SQLBezeichner(u"TG_TextIntern"_s) + u" = ? WHERE "_s
           + SQLBezeichner(u"TG_ID"_s) + u" = ?"_s;
}

QString LieferantLesen()
{
    return UmwandlungSQL::ZeileLesen(u"LIEFERANT"_s, {u"LFT_KundenNr"_s, u"LFT_TextUnterAuftrag"_s},
                                     u"LFT_Kontakt_ID"_s);
}

} // namespace korv::TagesgeschaeftSQL
