// What the logistics of a rental order read from the database: the shop's own site, the prices of
// the order's sites and of all sites, the order's space, the tour marks of its lines and the
// standard tours; and the logistics of a stored order computed from them.
#pragma once

#include "database/business/Mietlogistik.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

// ES_Name of the shop's own site; empty when no site is marked.
QString BetriebssitzLesen();

// ES_ID of the site an order's place means: the first site of that name whose area is one of the
// order's ticked areas (Bereiche: MIH_Bereich, one area or several); 0 when there is none.
int EinsatzstelleDesAuftragsLesen(const QString& Bereiche, const QString& Name);

// The price of the site the order's place means (LogistikPreisEinsatzstelle); 0 when there is no
// such site.
double EinsatzstellenPreisLesen(const QString& Bereiche, const QString& Name, int Bestelltag, int StartTag,
                                int ZielTag);

// The highest and the smallest positive site price over all sites, in one statement.
TLogistikPreisSpanne LogistikPreisSpanneLesen(int Bestelltag, int StartTag, int ZielTag);

// The order's space: quantity x space of the object over its lines.
int PlatzbedarfLesen(int MietauftragID);

// Whether all objects of the stored order are free of logistics on the standard tour.
bool AlleObjekteOhneLogistikLesen(int MietauftragID, const QString& Standardtour);

// The stored standard-tour rows with their sites' areas and names.
QList<TStandardtourZeile> StandardtourZeilenLesen();

// The price per load of an order: the price of its start and destination site; when both have
// none and the setting exists, the start price is the price for unknown sites.
struct TLogistikAnfrage {
    int MietauftragID = 0; // for the tour marks of its lines (setting 2)
    QString Bereich, StartOrt, ZielOrt, Standardtour;
    int Bestelltag = 0, StartTag = 0, ZielTag = 0;
    QVariant EinstellungUnbekannt; // "Basis_Verleih_LogistikpreisUnbekannteEinsSt"; invalid: missing
};
double LogistikPreisProFuhreLesen(const TLogistikAnfrage& Anfrage);

// The loads and the logistics price of a stored order, as the save writes them (nothing is
// written here). PlatzProFuhre and the unknown-site setting come from the caller's settings.
struct TLogistikErgebnis {
    bool Gefunden = false;
    TFuhren Fuhren;
    double PreisProFuhre = 0.0;
    double PreisLogistik = 0.0;
};
TLogistikErgebnis LogistikBerechnenLesen(int MietauftragID, int PlatzProFuhre, const QVariant& EinstellungUnbekannt);
// Writes loads and logistics price into the stored order (no change stamps: a computed value, not
// the user's change). A database error reaches the caller.
void LogistikInAuftragSchreiben(int MietauftragID, int Fuhren, double PreisLogistik);

} // namespace korv
