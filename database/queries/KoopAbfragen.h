// What the cooperation exchange and the rental-order bulk assignments read and write in the
// database: the orders a partner file sends with the availability of their start days and the
// texts of their objects, and one order's row as the bulk assignment sees it.
#pragma once

#include "database/business/Koopaustausch.h"

#include <functional>
#include <map>
#include <memory>

namespace korv {

namespace data {
class Statement;
}

class TMietpreisDatenbankQuelle;

class TKoopDatenbankQuelle : public TKoopQuelle {
public:
    TKoopDatenbankQuelle();
    ~TKoopDatenbankQuelle() override;

    QList<TKoopAuftrag> Auftraege(int Heute, int Tage) override;
    QString Verfuegbar(int Tag) override;
    // The short and long texts of the order's objects as the rental-order window shows them,
    // computed from its stored lines on the day of the last Auftraege.
    std::pair<QString, QString> ObjektTexte(int AuftragID) override;

private:
    // One pricing source for the run: each price line and object read once, the orders' lines
    // read in blocks.
    std::unique_ptr<TMietpreisDatenbankQuelle> Preise_;
    int Heute_ = 0;
};

class TMietZuweisungDatenbank : public TMietZuweisungsQuelle {
public:
    TMietZuweisungDatenbank();
    ~TMietZuweisungDatenbank() override;
    Zeile Lesen(int ID, const QString& Feld) override;
    bool Schreiben(int ID, const QString& Feld, const QVariant& Wert) override;

private:
    // Each statement prepared once per field and run per order.
    std::map<QString, std::unique_ptr<data::Statement>> Lesen_, Schreiben_;
};

// The bulk assignment over the listed orders on the program's database, at the database's time.
TMietZuweisung MietauftraegeZuweisenInDatenbank(const QList<int>& IDs, const QString& Feld, const QVariant& Wert,
                                                bool AuchGefuellte);

} // namespace korv
