// Contacts for the benchmarks: n rows of the contact table with distinct names, phone numbers,
// mail addresses and places, written by one prepared insert in one transaction (the quickest
// way in through the client).
#pragma once

#include "platform/data/Connection.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QString>

namespace korv::bench {

inline void KontakteEinfuegen(data::Connection& c, int Zeilen)
{
    data::Transaction tx(c);
    data::Statement ins(c, QStringLiteral(
                               "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Anrede\", \"KT_Vorname\", \"KT_Name\", "
                               "\"KT_Festnetz\", \"KT_EMail\", \"KT_Adresse1\", \"KT_PLZ\", \"KT_Ort\", \"KT_created_DT\") "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= Zeilen; ++i) {
        const QString n = QString::number(i);
        ins.setInt(0, i);
        ins.setString(1, i % 2 ? QStringLiteral("Herr") : QStringLiteral("Frau"));
        ins.setString(2, QStringLiteral("Vorname ") + n);
        ins.setString(3, QStringLiteral("Kunde ") + n);
        ins.setString(4, QStringLiteral("0351 ") + n);
        ins.setString(5, QStringLiteral("kunde.%1@beispiel.de").arg(i));
        ins.setString(6, QStringLiteral("Hauptstraße %1").arg(i % 200 + 1));
        ins.setString(7, QStringLiteral("%1").arg(1000 + i % 98000, 5, 10, QLatin1Char('0')));
        ins.setString(8, QStringLiteral("Ort ") + QString::number(i % 1000));
        ins.setDouble(9, 46000 + i / 1000.0);
        ins.run();
    }
    tx.commit();
}

// The contacts window's quick search written by hand: every row of the table, active, whose text
// fields the window searches, joined by a blank (a text may span two neighbouring fields) and
// lower-cased, hold the pattern at the one parameter ("%kunde 1%").
inline const char* const kKontakteSucheRoh = R"(SELECT * FROM KONTAKTE WHERE LOWER(
    COALESCE("KT_ID", '') || ' ' || COALESCE("KT_Anrede", '') || ' ' || COALESCE("KT_Vorname", '') || ' ' ||
    COALESCE("KT_Name", '') || ' ' || COALESCE("KT_EigeneNr", '') || ' ' ||
    COALESCE("KT_Festnetz", '') || ' ' || COALESCE("KT_Mobil", '') || ' ' ||
    COALESCE("KT_EMail", '') || ' ' || COALESCE("KT_Adresse1", '') || ' ' ||
    COALESCE("KT_Adresse2", '') || ' ' || COALESCE("KT_PLZ", '') || ' ' ||
    COALESCE("KT_Bundesland", '') || ' ' || COALESCE("KT_Ort", '') || ' ' ||
    COALESCE("KT_Land", '') || ' ' || COALESCE("KT_Job_KontaktID", '') || ' ' ||
    COALESCE("KT_Job_Festnetz", '') || ' ' || COALESCE("KT_Job_Mobil", '') || ' ' ||
    COALESCE("KT_Job_EMail", '') || ' ' || COALESCE("KT_Rg_Anrede", '') || ' ' ||
    COALESCE("KT_Rg_Name1", '') || ' ' || COALESCE("KT_Rg_Name2", '') || ' ' ||
    COALESCE("KT_Rg_Adresse1", '') || ' ' || COALESCE("KT_Rg_Adresse2", '') || ' ' ||
    COALESCE("KT_Rg_PLZ", '') || ' ' || COALESCE("KT_Rg_Bundesland", '') || ' ' ||
    COALESCE("KT_Rg_Ort", '') || ' ' || COALESCE("KT_Rg_Land", '') || ' ' ||
    COALESCE("KT_Merkmal1", '') || ' ' || COALESCE("KT_Merkmal2", '') || ' ' ||
    COALESCE("KT_Merkmal3", '') || ' ' || COALESCE("KT_Merkmal4", '') || ' ' ||
    COALESCE("KT_Merkmal5", '') || ' ' || COALESCE("KT_Merkmal6", '') || ' ' ||
    COALESCE("KT_LetzteMailingAktion", '') || ' ' || COALESCE("KT_Kundentyp", '') || ' ' ||
    COALESCE("KT_Web", '') || ' ' || COALESCE("KT_Fax", '') || ' ' || COALESCE("KT_Info", '') || ' ' ||
    COALESCE("KT_Info_Diskret", '') || ' ' || COALESCE("KT_Branche", '') || ' ' ||
    COALESCE("KT_JobTitel", '') || ' ' || COALESCE("KT_Geburtstag", '') || ' ' ||
    COALESCE("KT_created_User", '') || ' ' || COALESCE("KT_LastChange_User", '') || ' ' ||
    COALESCE("KT_KontaktAb", '')) LIKE ?
    AND ("KT_inaktiv" IS NULL OR "KT_inaktiv" = FALSE))";

} // namespace korv::bench
