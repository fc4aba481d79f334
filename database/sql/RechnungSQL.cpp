// The statements over debtor invoices behind their amounts.
#include "database/sql/RechnungSQL.h"

#include "database/sql/BelegSummenSQL.h"
#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::RechnungSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

const BelegSummenSQL::TMaterialFelder& Material()
{
    static const BelegSummenSQL::TMaterialFelder m{
        u"DEBRECHLINE"_s,         u"DRL_Head_Nr"_s,         u"DRL_Zeile"_s,       u"DRL_Menge"_s,
        u"DRL_Brutto_1Einheit"_s, u"DRL_Brutto_Aufpreis"_s, u"DRL_AufpreisTyp"_s, u"DRL_USt_ProzentZahl"_s};
    return m;
}

// The statement without its closing ";" split before an ORDER BY of its own level (not inside
// brackets, texts or quoted names): the search's rows are joined first and sorted last.
struct TTeile {
    QString Rumpf;
    QString Sortierung;
};

TTeile SortierungAbtrennen(QString SQL)
{
    SQL = SQL.trimmed();
    while (SQL.endsWith(u';'))
        SQL = SQL.chopped(1).trimmed();
    int Tiefe = 0;
    QChar Anfuehrung;
    qsizetype Schnitt = -1;
    for (qsizetype i = 0; i < SQL.size(); ++i) {
        const QChar c = SQL.at(i);
        if (!Anfuehrung.isNull()) {
            if (c == Anfuehrung)
                Anfuehrung = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            Anfuehrung = c;
        else if (c == u'(')
            ++Tiefe;
        else if (c == u')')
            --Tiefe;
        else if (Tiefe == 0 && (i == 0 || SQL.at(i - 1).isSpace())
                 && SQL.mid(i, 8).compare(u"ORDER BY"_s, Qt::CaseInsensitive) == 0)
            Schnitt = i;
    }
    if (Schnitt < 0)
        return {SQL, {}};
    return {SQL.left(Schnitt).trimmed(), SQL.mid(Schnitt).trimmed()};
}

// The sum of an expression over the rows of a table that belong to the search's invoice, 0
// without rows. A subquery per invoice reads its rows through the key's index: a search that finds
// a few invoices reads only their lines, where lines grouped in a derived table would all be read.
QString Summe(const QString& Tabelle, const QString& Verweis, const QString& Betrag)
{
    return u"COALESCE((SELECT SUM("_s + Betrag + u") FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + F(Verweis)
        + u" = S."_s + F(u"DRH_ID"_s) + u"), 0)"_s;
}

} // namespace

QString IstWortSQL(const QString& Ausdruck, const QString& Wort)
{
    // TRIM takes blanks only. Where the word stands among other characters, the text before and
    // after it must be nothing but characters up to U+0020: with them removed, nothing is left.
    // Patterns cannot say so here: their character ranges do not reach control characters in the
    // database's character set.
    const QString Text = u"UPPER("_s + Ausdruck + u")"_s;
    const QString W = WertQuoten(Wort);
    const QString Stelle = u"POSITION("_s + W + u" IN "_s + Text + u")"_s;
    const QString Leer = WertQuoten(QString());
    const auto OhneRandzeichen = [&Leer](QString x) {
        for (int c = 1; c <= 32; ++c)
            x = u"REPLACE("_s + x + u", ASCII_CHAR("_s + QString::number(c) + u"), "_s + Leer + u")"_s;
        return x;
    };
    return u"(TRIM("_s + Text + u") = "_s + W + u" OR ("_s + Stelle + u" > 0 AND "_s
        + OhneRandzeichen(u"LEFT("_s + Text + u", "_s + Stelle + u" - 1)"_s) + u" = "_s + Leer + u" AND "_s
        + OhneRandzeichen(u"SUBSTRING("_s + Text + u" FROM "_s + Stelle + u" + "_s + QString::number(Wort.size()) + u")"_s)
        + u" = "_s + Leer + u"))"_s;
}

QString BetragsZeilen(TBetragsZeilen Art)
{
    const auto Auswahl = [](const QString& Tabelle, const QString& Verweis, const QStringList& Felder) {
        return u"SELECT "_s + SQLBezeichnerListe(QStringList{Verweis} + Felder) + u" FROM "_s + SQLTabelle(Tabelle)
            + u" WHERE "_s + F(Verweis) + u" BETWEEN ? AND ?"_s;
    };
    switch (Art) {
    case TBetragsZeilen::Koepfe:
        return Auswahl(u"DEBRECHHEAD"_s, u"DRH_ID"_s, {u"DRH_Zustand"_s, u"DRH_Rechnung_ArbeitUSTprozent"_s});
    case TBetragsZeilen::Arbeiten:
        return Auswahl(u"DEBRECHARBEITEN"_s, u"DRA_Head_Nr"_s, {u"DRA_Zeile"_s, u"DRA_Brutto"_s});
    case TBetragsZeilen::Material: {
        const BelegSummenSQL::TMaterialFelder& m = Material();
        return Auswahl(m.Tabelle, m.KopfVerweis,
                       {m.Zeile, m.Menge, m.Brutto1Einheit, m.BruttoAufpreis, m.AufpreisTyp, m.UStProzent});
    }
    case TBetragsZeilen::Zahlungen:
        return Auswahl(u"DEBRECHZAHLUNG"_s, u"DRZ_HeadID"_s, {u"DRZ_Zeile"_s, u"DRZ_Betrag"_s});
    }
    return {};
}

SQLAnweisung NurMitOffenemBetrag(const SQLAnweisung& Suche)
{
    const TTeile t = SortierungAbtrennen(Suche.SQL);
    const QString Menge = u"COALESCE("_s + F(u"DRL_Menge"_s) + u", 0)"_s;
    const QString B1 = u"COALESCE("_s + F(u"DRL_Brutto_1Einheit"_s) + u", 0)"_s;
    const QString BA = u"COALESCE("_s + F(u"DRL_Brutto_Aufpreis"_s) + u", 0)"_s;
    // The surcharge once for "Gesamtmenge", per unit otherwise; without one both are the same.
    const QString MaterialBrutto = u"CASE WHEN "_s + IstWortSQL(F(u"DRL_AufpreisTyp"_s), u"GESAMTMENGE"_s) + u" THEN "_s
        + Menge + u" * "_s + B1 + u" + "_s + BA + u" ELSE "_s + Menge + u" * ("_s + B1 + u" + "_s + BA + u") END"_s;
    const QString Brutto = u"IIF("_s + IstWortSQL(u"S."_s + F(u"DRH_Zustand"_s), u"STORNIERT"_s) + u", 0, "_s
        + Summe(u"DEBRECHARBEITEN"_s, u"DRA_Head_Nr"_s, u"COALESCE("_s + F(u"DRA_Brutto"_s) + u", 0)"_s) + u" + "_s
        + Summe(u"DEBRECHLINE"_s, u"DRL_Head_Nr"_s, MaterialBrutto) + u")"_s;
    const QString Gezahlt = Summe(u"DEBRECHZAHLUNG"_s, u"DRZ_HeadID"_s, u"COALESCE("_s + F(u"DRZ_Betrag"_s) + u", 0)"_s);
    // An amount that shows as 0,00 is no open amount (OffenerBetragVorhanden).
    QString SQL = u"SELECT S.* FROM ("_s + t.Rumpf + u") S WHERE ABS("_s + Brutto + u" - "_s + Gezahlt
        + u") >= 0.005e0"_s;
    if (!t.Sortierung.isEmpty())
        SQL += u" "_s + t.Sortierung;
    return {SQL + u';', Suche.Parameter};
}

QString ZustaendigeMitarbeiter()
{
    const QString MabInaktiv = u"M."_s + F(u"MAB_inaktiv"_s);
    const QString KtInaktiv = u"K."_s + F(u"KT_inaktiv"_s);
    return u"SELECT M."_s + F(u"MAB_Kurzname"_s) + u" FROM "_s + SQLTabelle(u"MITARBEITER"_s) + u" M LEFT JOIN "_s
        + SQLTabelle(u"KONTAKTE"_s) + u" K ON K."_s + F(u"KT_ID"_s) + u" = M."_s + F(u"MAB_Kontakt_ID"_s)
        + u" WHERE ("_s + MabInaktiv + u" = FALSE OR "_s + MabInaktiv + u" IS NULL) AND ("_s + KtInaktiv
        + u" = FALSE OR "_s + KtInaktiv + u" IS NULL) AND M."_s + F(u"MAB_Kurzname"_s) + u" IS NOT NULL ORDER BY M."_s
        + F(u"MAB_Kurzname"_s);
}

QString Offene(bool OhneZustaendigen, bool MitZustaendigem)
{
    const QString Zustand = F(u"DRH_Zustand"_s);
    QString s = u"SELECT * FROM "_s + SQLTabelle(u"DEBRECHHEAD"_s) + u" WHERE "_s + Zustand + u" <> 'ERLEDIGT' AND "_s
        + Zustand + u" <> 'GEBUCHT'"_s;
    if (OhneZustaendigen)
        s += u" AND "_s + F(u"DRH_MitarbeiterZustaendig"_s) + u" IS NULL"_s;
    else if (MitZustaendigem)
        s += u" AND "_s + F(u"DRH_MitarbeiterZustaendig"_s) + u" = ?"_s;
    return s + u" ORDER BY "_s + F(u"DRH_ID"_s);
}

QString HerkunftEntfernen()
{
    return u"UPDATE "_s + SQLTabelle(u"DEBRECHHEAD"_s) + u" SET "_s + F(u"DRH_Herkunft_ID"_s) + u" = NULL, "_s
        + F(u"DRH_Herkunft_Bereich"_s) + u" = NULL WHERE "_s + F(u"DRH_ID"_s) + u" = ?"_s;
}

QString RueckverweisEntfernen(bool Mietauftrag)
{
    return Mietauftrag ? u"UPDATE "_s + SQLTabelle(u"MIETHEAD"_s) + u" SET "_s + F(u"MIH_RECHNUNGSID"_s)
                             + u" = NULL WHERE "_s + F(u"MIH_ID"_s) + u" = ?"_s
                       : u"UPDATE "_s + SQLTabelle(u"AUFTRAG"_s) + u" SET "_s + F(u"WSA_RechnungsID"_s)
                             + u" = NULL WHERE "_s + F(u"WSA_ID"_s) + u" = ?"_s;
}

QString HerkunftVorhanden(bool Mietauftrag)
{
    return Mietauftrag ? u"SELECT 1 FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" WHERE "_s + F(u"MIH_ID"_s) + u" = ?"_s
                       : u"SELECT 1 FROM "_s + SQLTabelle(u"AUFTRAG"_s) + u" WHERE "_s + F(u"WSA_ID"_s) + u" = ?"_s;
}

} // namespace korv::RechnungSQL
