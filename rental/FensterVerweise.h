// Opening the record another window keeps, where the rental windows point at documents of the
// workshop and office (an invoice made from an order, the origin of a trip): the window is opened
// through the dispatcher by its topic, so the rental needs none of those windows' classes, and is
// asked to show the record with that key.
#pragma once

#include <QString>

namespace korv {

struct TFensterVerweis {
    QString Kapitel;
    QString Thema;
    // The window's show routine by name (a Q_INVOKABLE taking the key as text) when it does more
    // than show the row; empty: the data window's shared show-by-ID.
    QString Methode = {};
};

inline const TFensterVerweis VerweisRechnung{QStringLiteral("auftragswesen"), QStringLiteral("Debitoren-Rechnungen"),
                                             QStringLiteral("RechnungZeigen")};
inline const TFensterVerweis VerweisAuftrag{QStringLiteral("auftragswesen"), QStringLiteral("Aufträge")};
inline const TFensterVerweis VerweisAngebot{QStringLiteral("auftragswesen"), QStringLiteral("Angebote")};

// Shows the record of that key in the window of the topic. A topic without a window is told
// ("Programmfunktion  @@  wurde nicht gefunden"); a window that holds unsaved input or cannot be
// opened refuses with its own message. False when nothing was shown.
bool DatensatzImFensterZeigen(const TFensterVerweis& Verweis, const QString& ID);

} // namespace korv
