// The packing list of the listed rental orders as a function of values: how many of each rental
// object the tour needs, and the areas, drivers, towing vehicles and trailers involved.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

// One row: an object's name and how many of it the listed orders need.
struct TPackliste {
    QString Text;
    int Zahl = 0;
};

class TPacklistenSammler {
public:
    // The head values of one listed order. A blank driver, towing vehicle or trailer is listed as
    // "(leer)"; a blank area adds nothing.
    void AuftragHinzufuegen(const QString& Fahrer, const QString& Zug, const QString& Trailer, const QString& Bereich);
    // One object line of an order: its count is added to the row of that name (names compared
    // exactly, with case).
    void ZeileHinzufuegen(const QString& ObjektText, int Anzahl);

    // The rows sorted by name in code order (upper-case names before lower-case ones).
    QList<TPackliste> Zeilen() const;
    // The collected texts, each value once, in the order first met, joined by ", "; empty when
    // nothing was collected.
    QString Bereiche() const { return Bereiche_.join(u", "); }
    QString Fahrer() const { return Fahrer_.join(u", "); }
    QString Zugfahrzeuge() const { return Zug_.join(u", "); }
    QString Trailer() const { return Trailer_.join(u", "); }

private:
    QList<TPackliste> Zeilen_;
    QHash<QString, qsizetype> Zeile_; // the row of each name
    QStringList Bereiche_, Fahrer_, Zug_, Trailer_;
};

} // namespace korv
