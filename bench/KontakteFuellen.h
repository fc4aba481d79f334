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

} // namespace korv::bench
