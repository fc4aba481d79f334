// What the rental pricing and the rental-order rules read and write: the database source of price
// lines, sites, objects and order lines (each statement prepared once per source, each price line,
// site and object read once per source), the order heads, the stored state that the change and
// delete rules look at, and the objects price written after a saved line.
#pragma once

#include "database/business/Mietauftragsregeln.h"
#include "database/business/Mietpreise.h"
#include "database/queries/MietrechnungAbfragen.h"

#include <QHash>

#include <memory>
#include <optional>

namespace korv {

namespace data {
class Dataset;
class Statement;
}

// A source for one computation (a line recalculated, a list filled): it keeps what it read, so a
// source made afterwards sees later changes.
class TMietpreisDatenbankQuelle : public TMietpreisQuelle {
public:
    TMietpreisDatenbankQuelle();
    ~TMietpreisDatenbankQuelle() override;

    const TPreislinie& Preislinie(const QString& Text) override;
    int EinsatzstelleID(const QString& Bereich, const QString& Name) override;
    TMietobjektDaten Mietobjekt(int ID) override;
    QList<TMietZeile> Zeilen(int HeadID) override;
    // Reads the lines of the orders in blocks of ZeilenBlock orders per statement; each order's
    // lines are then taken once from what was read.
    void ZeilenVorladen(const QList<int>& HeadIDs) override;
    static constexpr int ZeilenBlock = 100;

    // The statements run so far (each cursor opened counts once).
    int Anweisungen() const { return Anweisungen_; }

private:
    data::Statement& Vorbereitet(std::unique_ptr<data::Statement>& s, const QString& SQL);
    std::unique_ptr<data::Statement> Linie_, Details_, Aufpreise_, Ort_, Objekt_, Zeilen_, ZeilenBlock_;
    QHash<int, QList<TMietZeile>> Vorgeladen_;
    QHash<QString, TPreislinie> Linien_;
    QHash<QString, int> Orte_;
    QHash<int, TMietobjektDaten> Objekte_;
    int Anweisungen_ = 0;
};

// The VAT percent of a line (MIL_USt): the rate in force at the rental start of the price line's
// VAT name, of the standard VAT name when the line names none; 0 when no rate is found.
double MietZeileUStProzent(TMietpreisQuelle& Quelle, const QString& Preislinie, double Mietbeginn);

// The order head, when the order exists.
std::optional<TMietKopf> MietKopfLesen(int MietauftragID);
// The heads of the orders starting from VonTag to BisTag, by start day and key.
QList<TMietKopf> MietKoepfeLesen(int VonTag, int BisTag);

// The order as stored, for the change and delete rules.
struct TMietauftragStand {
    bool Vorhanden = false;
    QString Zustand;
    bool KundeGesetzt = false;
    std::optional<qint64> RechnungsID;
    QString RechnungZustand;
};
TMietauftragStand MietauftragStandLesen(int MietauftragID);

// Whether any rental object is stored (a new line needs one).
bool MietobjekteVorhanden();

// Writes the objects price and the short object text (cut to its 300 characters) into the order.
void AktuellerDS_ObjektTextUndPreise_InMietheadEintragen(int MietauftragID, const QString& ObjektTextKurz,
                                                         double PreisObjekte);

// After a line of a saved order was saved or deleted: the summary recomputed from the stored lines,
// written into the order, and the logistics recomputed. Returns the summary (its messages for the
// window). A database error reaches the caller.
TObjektSummary MietzeileGespeichert(TMietpreisQuelle& Quelle, const TMietKopf& Kopf, double Heute,
                                    const TMietLogistikBerechnen& Logistik);

// The pricing of the rental invoice and the VAT lists by the price lines: the unit price of a line
// for the order's period and the deduction per object not used, each price line, site and object
// read once for all the lines priced with it. Heute is the order day of an order not yet saved.
TMietzeilenPreisung MietzeilenPreisungNachPreislinien(int Heute);
// The VAT percent of an order line on the rental's start day: the rate of its price line's VAT
// name, of the standard VAT name when the price line names none; empty without either. VAT
// errors (UStFehler) and database errors reach the caller.
std::optional<double> MietzeileUStProzent(const QString& Preislinie, int StartTag);
// The order head as the pricing reads it, from a row of its fields (absent fields empty).
TMietKopf MietKopfAusZeile(const TQuellZeile& Zeile);

// The order list's statements for the list commands, set on the window's dataset (not opened):
// the orders neither done nor booked without a driver, or those of the driver named (all of
// them when Fahrer is empty). Each gives its statement for the log.
QString MietauftraegeOhneFahrerSetzen(data::Dataset& Abfrage);
// Opens the order list on the orders whose start day is at most as many days back as the setting
// "Basis_WSA_DSabHeute" says.
void MietauftraegeAbTagOeffnen(data::Dataset& Abfrage);
QString MietauftraegeDesFahrersSetzen(data::Dataset& Abfrage, const QString& Fahrer);
// The orders holding a task, booked and done ones included.
QString MietauftraegeMitAufgabeSetzen(data::Dataset& Abfrage);

} // namespace korv
