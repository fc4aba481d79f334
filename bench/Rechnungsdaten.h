// Debtor invoices for the benchmarks, written by the database itself: heads 1 to n (every 13th
// canceled) with two material lines (a surcharge once for the quantity on the second), one labour
// line and, of the gross 121.38, payments in full in two parts, in part, or none.
#pragma once

#include <QString>

namespace korv::bench {

inline QString RechnungenEinfuegenSQL(int Anzahl)
{
    return QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE Z INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
        R"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2", )"
        R"("DRH_Rechnung_ArbeitUSTprozent") VALUES (:I, IIF(MOD(:I, 13) = 0, 'storniert', 'angelegt'), )"
        "45000 + MOD(:I, 700), 'Kunde ' || :I, 19); "
        "Z = 1; WHILE (Z <= 2) DO BEGIN "
        R"(INSERT INTO DEBRECHLINE ("DRL_Head_Nr", "DRL_Zeile", "DRL_Text1", "DRL_Menge", "DRL_Einheit", )"
        R"("DRL_USt_Bezeichnung", "DRL_USt_ProzentZahl", "DRL_Brutto_1Einheit", "DRL_AufpreisTyp", "DRL_Brutto_Aufpreis") )"
        "VALUES (:I, :Z, 'Teil ' || :Z, :Z, 'Stück', 'Voll', 19, 11.9 * :Z, "
        "IIF(:Z = 2, 'Gesamtmenge', 'Stück'), IIF(:Z = 2, 2.38, NULL)); "
        "Z = Z + 1; END "
        R"(INSERT INTO DEBRECHARBEITEN ("DRA_Head_Nr", "DRA_Zeile", "DRA_Text", "DRA_Brutto") )"
        "VALUES (:I, 1, 'Arbeit', 59.5); "
        // Of the gross 121.38: paid in full in two parts, in part, or not at all.
        R"(IF (MOD(:I, 3) > 0) THEN INSERT INTO DEBRECHZAHLUNG ("DRZ_HeadID", "DRZ_Zeile", "DRZ_Datum", )"
        R"("DRZ_EingangsKonto", "DRZ_Betrag") VALUES (:I, 1, 45000, 'Kasse', IIF(MOD(:I, 3) = 1, 50, 100)); )"
        R"(IF (MOD(:I, 3) = 1) THEN INSERT INTO DEBRECHZAHLUNG ("DRZ_HeadID", "DRZ_Zeile", "DRZ_Datum", )"
        R"("DRZ_EingangsKonto", "DRZ_Betrag") VALUES (:I, 2, 45000, 'Bank', 71.38); )"
        "I = I + 1; END END")
        .arg(Anzahl);
}

// The sums per invoice joined to the heads H: labour gross A.B, material gross M.B (the surcharge
// once for "Gesamtmenge", per unit otherwise) and payments Z.B, each by one grouped derived table.
inline const char* const RechnungSummenJoins = R"(LEFT JOIN (SELECT "DRA_Head_Nr" AS K, SUM(COALESCE("DRA_Brutto", 0)) AS B FROM DEBRECHARBEITEN
           GROUP BY "DRA_Head_Nr") A ON A.K = H."DRH_ID"
LEFT JOIN (SELECT "DRL_Head_Nr" AS K,
                  SUM(CASE WHEN UPPER(TRIM("DRL_AufpreisTyp")) = 'GESAMTMENGE'
                           THEN COALESCE("DRL_Menge", 0) * COALESCE("DRL_Brutto_1Einheit", 0) + COALESCE("DRL_Brutto_Aufpreis", 0)
                           ELSE COALESCE("DRL_Menge", 0) * (COALESCE("DRL_Brutto_1Einheit", 0) + COALESCE("DRL_Brutto_Aufpreis", 0))
                      END) AS B
           FROM DEBRECHLINE GROUP BY "DRL_Head_Nr") M ON M.K = H."DRH_ID"
LEFT JOIN (SELECT "DRZ_HeadID" AS K, SUM(COALESCE("DRZ_Betrag", 0)) AS B FROM DEBRECHZAHLUNG
           GROUP BY "DRZ_HeadID") Z ON Z.K = H."DRH_ID"
)";

} // namespace korv::bench
