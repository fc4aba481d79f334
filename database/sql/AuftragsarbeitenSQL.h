// The statements that the catalogue rules of labour lines and the head and material rules of
// quotes and orders run: the lines of one document, the catalogue items of a set of texts with
// the rows that hang on them, the writes of the rules, and the links that keep an order.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv::AuftragsarbeitenSQL {

// The head and labour-line tables of quotes or of orders, with their field prefixes.
struct TArbeitenTabellen {
    QString Kopf, KopfP, Zeilen, ZeilenP;
};
TArbeitenTabellen Tabellen(bool Auftrag);

// Columns: Zeile, Text, Sekunden, Hebesatz, Festpreis, Ebene1, Ebene2, Ebene3; in line order.
QString ArbeitszeilenLesen(const TArbeitenTabellen& T, qint64 KopfID);
// Columns: Objekt_Bauart1, Objekt_Bauart2.
QString KopfBauartLesen(const TArbeitenTabellen& T, qint64 KopfID);

// Columns: WSAW_ID, WSAW_Text, WSAW_Sekunden, WSAW_Hebesatz, WSAW_Festpreis,
// WSAW_ZeigenVerbergenBauarten, WSAW_ZeigenOderVerbergen; in key order. Without texts the whole
// catalogue.
QString KatalogArbeitenLesen(const std::optional<QStringList>& Texte);
// The same columns, of the items that the document's labour lines name: joined by the text, which
// has no index, so that the database matches the texts once instead of a list of texts per item.
QString KatalogArbeitenDesBelegs(const TArbeitenTabellen& T, qint64 KopfID);
// Columns: WSAWEI_ID, WSAWEI_Text; of the items given (all without), in key and line order.
QString KatalogEnthaltenInLesen(const std::optional<QList<qint64>>& IDs);
// Columns: WSAWZA_ID, WSAWZA_Text, WSAWZA_TextInBauart, WSAWZA_TextNichtInBauart.
QString KatalogZusatzLesen(const std::optional<QList<qint64>>& IDs);

// The rules' writes take their values as parameters (a cost the rules empty is written as Null,
// which the builders cannot), prepared once per run, and set no audit stamps.
// Parameters: Sekunden, Festpreis, head ID, line.
QString KostenSchreiben(const TArbeitenTabellen& T);
// Parameters: head ID, line, Text, Sekunden, Hebesatz, Festpreis, Ebene1, Ebene2, Ebene3.
QString ArbeitEinfuegen(const TArbeitenTabellen& T);

// Columns: WSA_AngebotsID, WSA_RechnungsID.
QString AuftragVerweiseLesen(qint64 AuftragID);
// Column: DRH_Zustand.
QString RechnungZustandLesen(qint64 RechnungID);
// Column: TG_ID, of the daily-business cases whose origin is the order ("Auftrag", or "Werkstatt"
// in older data), in key order.
QString VorfaelleNachHerkunftID(qint64 AuftragID);

// Columns: ART_ID, ART_OriginalNr, ART_Bezeichnung1, ART_Bezeichnung2, ART_Bezeichnung3, ART_EigeneNr.
QString MaterialArtikelLesen(qint64 ArtikelID);

} // namespace korv::AuftragsarbeitenSQL
