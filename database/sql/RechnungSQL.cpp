// The statements over debtor invoices behind their amounts.
#include "database/sql/RechnungSQL.h"

#include "core/Feldnamen.h"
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
        tabelle::DEBRECHLINE,         feld::DRL_Head_Nr,         feld::DRL_Zeile,       feld::DRL_Menge,
        feld::DRL_Brutto_1Einheit, feld::DRL_Brutto_Aufpreis, feld::DRL_AufpreisTyp, feld::DRL_USt_ProzentZahl};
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
        + u" = S."_s + F(feld::DRH_ID) + u"), 0)"_s;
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
        return Auswahl(tabelle::DEBRECHHEAD, feld::DRH_ID, {feld::DRH_Zustand, feld::DRH_Rechnung_ArbeitUSTprozent});
    case TBetragsZeilen::Arbeiten:
        return Auswahl(tabelle::DEBRECHARBEITEN, feld::DRA_Head_Nr, {feld::DRA_Zeile, feld::DRA_Brutto});
    case TBetragsZeilen::Material: {
        const BelegSummenSQL::TMaterialFelder& m = Material();
        return Auswahl(m.Tabelle, m.KopfVerweis,
                       {m.Zeile, m.Menge, m.Brutto1Einheit, m.BruttoAufpreis, m.AufpreisTyp, m.UStProzent});
    }
    case TBetragsZeilen::Zahlungen:
        return Auswahl(tabelle::DEBRECHZAHLUNG, feld::DRZ_HeadID, {feld::DRZ_Zeile, feld::DRZ_Betrag});
    }
    return {};
}

SQLAnweisung NurMitOffenemBetrag(const SQLAnweisung& Suche)
{
    const TTeile t = SortierungAbtrennen(Suche.SQL);
    const QString Menge = u"COALESCE("_s + F(feld::DRL_Menge) + u", 0)"_s;
    const QString B1 = u"COALESCE("_s + F(feld::DRL_Brutto_1Einheit) + u", 0)"_s;
    const QString BA = u"COALESCE("_s + F(feld::DRL_Brutto_Aufpreis) + u", 0)"_s;
    // The surcharge once for "Gesamtmenge", per unit otherwise; without one both are the same.
    const QString MaterialBrutto = u"CASE WHEN "_s + IstWortSQL(F(feld::DRL_AufpreisTyp), u"GESAMTMENGE"_s) + u" THEN "_s
        + Menge + u" * "_s + B1 + u" + "_s + BA + u" ELSE "_s + Menge + u" * ("_s + B1 + u" + "_s + BA + u") END"_s;
    const QString Brutto = u"IIF("_s + IstWortSQL(u"S."_s + F(feld::DRH_Zustand), u"STORNIERT"_s) + u", 0, "_s
        + Summe(tabelle::DEBRECHARBEITEN, feld::DRA_Head_Nr, u"COALESCE("_s + F(feld::DRA_Brutto) + u", 0)"_s) + u" + "_s
        + Summe(tabelle::DEBRECHLINE, feld::DRL_Head_Nr, MaterialBrutto) + u")"_s;
    const QString Gezahlt = Summe(tabelle::DEBRECHZAHLUNG, feld::DRZ_HeadID, u"COALESCE("_s + F(feld::DRZ_Betrag) + u", 0)"_s);
    // An amount that shows as 0,00 is no open amount (OffenerBetragVorhanden).
    QString SQL = u"SELECT S.* FROM ("_s + t.Rumpf + u") S WHERE ABS("_s + Brutto + u" - "_s + Gezahlt
        + u") >= 0.005e0"_s;
    if (!t.Sortierung.isEmpty())
        SQL += u" "_s + t.Sortierung;
    return {SQL + u';', Suche.Parameter};
}

QString ZustaendigeMitarbeiter()
{
    const QString MabInaktiv = u"M."_s + F(feld::MAB_inaktiv);
    const QString KtInaktiv = u"K."_s + F(feld::KT_inaktiv);
    return u"SELECT M."_s + F(feld::MAB_Kurzname) + u" FROM "_s + SQLTabelle(tabelle::MITARBEITER) + u" M LEFT JOIN "_s
        + SQLTabelle(tabelle::KONTAKTE) + u" K ON K."_s + F(feld::KT_ID) + u" = M."_s + F(feld::MAB_Kontakt_ID)
        + u" WHERE ("_s + MabInaktiv + u" = FALSE OR "_s + MabInaktiv + u" IS NULL) AND ("_s + KtInaktiv
        + u" = FALSE OR "_s + KtInaktiv + u" IS NULL) AND M."_s + F(feld::MAB_Kurzname) + u" IS NOT NULL ORDER BY M."_s
        + F(feld::MAB_Kurzname);
}

QString Offene(bool OhneZustaendigen, bool MitZustaendigem)
{
    const QString Zustand = F(feld::DRH_Zustand);
    QString s = u"SELECT * FROM "_s + SQLTabelle(tabelle::DEBRECHHEAD) + u" WHERE "_s + Zustand + u" <> 'ERLEDIGT' AND "_s
        + Zustand + u" <> 'GEBUCHT'"_s;
    if (OhneZustaendigen)
        s += u" AND "_s + F(feld::DRH_MitarbeiterZustaendig) + u" IS NULL"_s;
    else if (MitZustaendigem)
        s += u" AND "_s + F(feld::DRH_MitarbeiterZustaendig) + u" = ?"_s;
    return s + u" ORDER BY "_s + F(feld::DRH_ID);
}

QString HerkunftEntfernen()
{
    return u"UPDATE "_s + SQLTabelle(tabelle::DEBRECHHEAD) + u" SET "_s + F(feld::DRH_Herkunft_ID) + u" = NULL, "_s
        + F(feld::DRH_Herkunft_Bereich) + u" = NULL WHERE "_s + F(feld::DRH_ID) + u" = ?"_s;
}

QString RueckverweisEntfernen(bool Mietauftrag)
{
    return Mietauftrag ? u"UPDATE "_s + SQLTabelle(tabelle::MIETHEAD) + u" SET "_s + F(feld::MIH_RECHNUNGSID)
                             + u" = NULL WHERE "_s + F(feld::MIH_ID) + u" = ?"_s
                       : u"UPDATE "_s + SQLTabelle(tabelle::AUFTRAG) + u" SET "_s + F(feld::WSA_RechnungsID)
                             + u" = NULL WHERE "_s + F(feld::WSA_ID) + u" = ?"_s;
}

QString HerkunftVorhanden(bool Mietauftrag)
{
    return Mietauftrag ? u"SELECT 1 FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" WHERE "_s + F(feld::MIH_ID) + u" = ?"_s
                       : u"SELECT 1 FROM "_s + SQLTabelle(tabelle::AUFTRAG) + u" WHERE "_s + F(feld::WSA_ID) + u" = ?"_s;
}

} // namespace korv::RechnungSQL
