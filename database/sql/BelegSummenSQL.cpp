// The statement that totals the lines of a block of quote or order heads.
//
// It is a block of procedural SQL rather than a plain grouping for two reasons. Sums of floating-
// point numbers depend on their order: the block adds every head's lines in line order, as the
// rules do when they read a document's lines, so that both give the same bits. And each line's
// rounded net amounts are worked out once into variables; a grouping over derived tables would
// work them out again wherever a column names them.
#include "database/sql/BelegSummenSQL.h"

#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::BelegSummenSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

// Rounds the variable FL, the floor of R = X * 100 (both read with the line), to the nearest whole
// number with halves to the even neighbour, as AufHundertstelRunden does before it divides by 100.
// R is the product rounded to a double, while the rules form it exactly; the two can part only
// when R is exactly a half, so then the product's rounding error decides (Dekker's split of X into
// two halves whose products with 100 are exact). X is an expression of the line's values.
QString GeradeRunden(const QString& X, const QString& R, const QString& FL)
{
    return u"IF ("_s + R + u" - "_s + FL + u" > 0.5e0) THEN "_s + FL + u" = "_s + FL + u" + 1;\n"_s
        u"ELSE IF ("_s + R + u" - "_s + FL + u" = 0.5e0) THEN BEGIN\n"_s
        u"  X = "_s + X + u"; C = 134217729e0 * X; XH = C - (C - X); XL = X - XH;\n"_s
        u"  C = (XH * 100e0 - "_s + R + u") + XL * 100e0;\n"_s
        u"  IF (C > 0 OR (C = 0 AND "_s + FL + u" - 2 * FLOOR("_s + FL + u" / 2e0) <> 0)) THEN "_s + FL + u" = "_s + FL
        + u" + 1;\n"_s
          u"END\n"_s;
}

// Whether the surcharge type TYP charges once for the whole quantity: "Gesamtmenge" without
// regard to case, trimmed of every character up to U+0020 as the rules trim. Blanks are what
// occurs; only a type that holds the word among other characters is looked at character by
// character.
QString GesamtmengeSetzen()
{
    const QString Wort = WertQuoten(u"GESAMTMENGE"_s);
    return u"T = UPPER(TYP); G = 0;\n"_s
        u"IF (TRIM(T) = "_s + Wort + u") THEN G = 1;\n"_s
        u"ELSE IF (POSITION("_s + Wort + u" IN T) > 0) THEN BEGIN\n"_s
        u"  WHILE (CHAR_LENGTH(T) > 0 AND ASCII_VAL(LEFT(T, 1)) <= 32) DO T = SUBSTRING(T FROM 2);\n"_s
        u"  WHILE (CHAR_LENGTH(T) > 0 AND ASCII_VAL(RIGHT(T, 1)) <= 32) DO T = LEFT(T, CHAR_LENGTH(T) - 1);\n"_s
        u"  IF (T = "_s + Wort + u") THEN G = 1;\n"_s
        u"END\n"_s;
}

// The labour lines of the head ID in line order: price from the fixed price, else seconds / 3600
// times the rate, times a surcharge percentage other than 0; net by the head's factor. The values
// are worked out in the select list: a statement of the block costs more than an expression.
QString Arbeitszeilen(const TBelegTabellen& b)
{
    const QString a = b.ArbeitenPraefix;
    const QString Zeit = u"COALESCE("_s + F(a + u"Sekunden"_s) + u", 0) / 3600e0 * :SATZ"_s;
    const QString Hebesatz = F(a + u"Hebesatz"_s);
    return u"FOR SELECT COALESCE("_s + F(a + u"Sekunden"_s) + u", 0), COALESCE("_s + F(a + u"Festpreis"_s)
        + u", CASE WHEN COALESCE("_s + Hebesatz + u", 0) = 0 THEN "_s + Zeit + u" ELSE "_s + Zeit + u" * "_s
        + Hebesatz + u" / 100e0 END) FROM "_s + SQLTabelle(b.Arbeiten) + u" WHERE "_s + F(a + u"AuftragID"_s)
        + u" = :ID ORDER BY "_s + F(a + u"Zeile"_s) + u" INTO SEK, PREIS DO BEGIN\n"_s
          u"A_BRUTTO = A_BRUTTO + PREIS; A_NETTO = A_NETTO + PREIS / FAKTOR;\n"_s
          u"A_MINUTEN = A_MINUTEN + SEK / 60e0; A_SEKUNDEN = A_SEKUNDEN + SEK;\n"_s
          u"END\n"_s;
}

} // namespace

QString MaterialVariablen(const TMaterialFelder& m)
{
    const QString Texttyp = u"TYPE OF COLUMN "_s + SQLTabelle(m.Tabelle) + u"."_s + F(m.AufpreisTyp);
    return u"DECLARE M_FAKTOR DOUBLE PRECISION; DECLARE MENGE DOUBLE PRECISION; DECLARE B1 DOUBLE PRECISION;\n"_s
           u"DECLARE BA DOUBLE PRECISION; DECLARE TYP "_s + Texttyp + u"; DECLARE T "_s + Texttyp + u"; DECLARE G INTEGER;\n"_s
           u"DECLARE R1 DOUBLE PRECISION; DECLARE FL1 DOUBLE PRECISION; DECLARE RA DOUBLE PRECISION;\n"_s
           u"DECLARE FLA DOUBLE PRECISION; DECLARE X DOUBLE PRECISION; DECLARE C DOUBLE PRECISION;\n"_s
           u"DECLARE XH DOUBLE PRECISION; DECLARE XL DOUBLE PRECISION;\n"_s;
}

// Unit and surcharge net rounded to cents, the surcharge once for "Gesamtmenge", per unit
// otherwise; a line without surcharge adds its quantity times the unit amounts. The select list
// gives the net amounts times 100 and their floors.
QString MaterialzeilenAddieren(const TMaterialFelder& m)
{
    const QString Faktor = u"(1e0 + COALESCE("_s + F(m.UStProzent) + u", 0) / 100e0)"_s;
    const QString B1 = u"COALESCE("_s + F(m.Brutto1Einheit) + u", 0)"_s;
    const QString BA = u"COALESCE("_s + F(m.BruttoAufpreis) + u", 0)"_s;
    const QString R1 = B1 + u" / "_s + Faktor + u" * 100e0"_s;
    const QString RA = BA + u" / "_s + Faktor + u" * 100e0"_s;
    return u"FOR SELECT COALESCE("_s + F(m.Menge) + u", 0), "_s + B1 + u", "_s + BA + u", "_s
        + F(m.AufpreisTyp) + u", "_s + Faktor + u", "_s + R1 + u", FLOOR("_s + R1 + u"), "_s + RA
        + u", FLOOR("_s + RA + u") FROM "_s + SQLTabelle(m.Tabelle) + u" WHERE "_s + F(m.KopfVerweis)
        + u" = :ID ORDER BY "_s + F(m.Zeile)
        + u" INTO MENGE, B1, BA, TYP, M_FAKTOR, R1, FL1, RA, FLA DO BEGIN\n"_s
        + GeradeRunden(u"B1 / M_FAKTOR"_s, u"R1"_s, u"FL1"_s)
        + u"IF (BA = 0) THEN BEGIN\n"_s
          u"  M_NETTO = M_NETTO + MENGE * (FL1 / 100e0); M_BRUTTO = M_BRUTTO + MENGE * B1;\n"_s
          u"END ELSE BEGIN\n"_s
          u"M_AUFPREIS = 1;\n"_s
        + GeradeRunden(u"BA / M_FAKTOR"_s, u"RA"_s, u"FLA"_s) + GesamtmengeSetzen()
        + u"IF (G = 1) THEN BEGIN\n"_s
          u"  M_NETTO = M_NETTO + (MENGE * (FL1 / 100e0) + FLA / 100e0); M_BRUTTO = M_BRUTTO + (MENGE * B1 + BA);\n"_s
          u"END ELSE BEGIN\n"_s
          u"  M_NETTO = M_NETTO + MENGE * (FL1 / 100e0 + FLA / 100e0); M_BRUTTO = M_BRUTTO + MENGE * (B1 + BA);\n"_s
          u"END\n"_s
          u"END\n"_s
          u"END\n"_s;
}

QString Summen(const TBelegTabellen& Beleg, int AnzahlKoepfe)
{
    const QString k = Beleg.KopfPraefix;
    const QString KopfTabelle = SQLTabelle(Beleg.Kopf);
    // Keys and texts of the columns' own types: a key of another type would keep the engine from
    // the key's index, and a text is upper-cased in its own character set.
    const QString Schluesseltyp = u"TYPE OF COLUMN "_s + KopfTabelle + u"."_s + F(k + u"ID"_s);
    const QString m = Beleg.MaterialPraefix;
    const TMaterialFelder Material{Beleg.Material, m + u"AuftragID"_s, m + u"Zeile"_s, m + u"Menge"_s,
                                   m + u"Brutto_1Einheit"_s, m + u"Brutto_Aufpreis"_s, m + u"AufpreisTyp"_s,
                                   m + u"USt_USt_ProzentZahl"_s};
    QStringList Eingaben, Marken;
    for (int i = 0; i < AnzahlKoepfe; ++i) {
        Eingaben << u"K%1 "_s.arg(i) + Schluesseltyp + u" = ?"_s;
        Marken << u":K%1"_s.arg(i);
    }
    return u"EXECUTE BLOCK ("_s + Eingaben.join(u", "_s)
        + u")\nRETURNS (ID "_s + Schluesseltyp + u", A_BRUTTO DOUBLE PRECISION, A_NETTO DOUBLE PRECISION, A_MINUTEN DOUBLE PRECISION, "_s
          u"A_SEKUNDEN BIGINT, M_NETTO DOUBLE PRECISION, M_BRUTTO DOUBLE PRECISION, M_AUFPREIS INTEGER)\nAS\n"_s
          u"DECLARE SATZ DOUBLE PRECISION; DECLARE FAKTOR DOUBLE PRECISION; DECLARE SEK INTEGER;\n"_s
          u"DECLARE PREIS DOUBLE PRECISION;\n"_s
        + MaterialVariablen(Material)
        + u"BEGIN\n"_s
          u"FOR SELECT "_s
        + F(k + u"ID"_s) + u", COALESCE("_s + F(k + u"BasisStundenlohnBrutto"_s) + u", 0), 1e0 + COALESCE("_s
        + F(k + u"Arbeiten_UStProzent"_s) + u", 0) / 100e0 FROM "_s + KopfTabelle + u" WHERE "_s
        + F(k + u"ID"_s) + u" IN ("_s + Marken.join(u", "_s)
        + u") INTO ID, SATZ, FAKTOR DO BEGIN\n"_s
          u"A_BRUTTO = 0; A_NETTO = 0; A_MINUTEN = 0; A_SEKUNDEN = 0; M_NETTO = 0; M_BRUTTO = 0; M_AUFPREIS = 0;\n"_s
        + Arbeitszeilen(Beleg) + MaterialzeilenAddieren(Material)
        + u"SUSPEND;\n"_s
          u"END\n"_s
          u"END"_s;
}

} // namespace korv::BelegSummenSQL
