// A label as rows of PREISSCHILD and PSFELD turned into a report: the page in millimetres with
// its margins, and one object per field row placed on it. Values, stored texts and pictures are
// handed in, so the rules here need no window and no database.
#pragma once

#include "database/queries/Schildabfragen.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportModel.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace korv {

// One PSFELD row as read: field name (case-free) to value.
class TSchildFeldZeile {
public:
    void Setzen(const QString& Feld, const QVariant& Wert) { Werte_.insert(Feld.toLower(), Wert); }
    QVariant Wert(const QString& Feld) const { return Werte_.value(Feld.toLower()); }
    QString Text(const QString& Feld) const;
    int Zahl(const QString& Feld) const; // empty or not a number: 0
    bool Ja(const QString& Feld) const;
    bool Leer(const QString& Feld) const { return Text(Feld).trimmed().isEmpty(); }

private:
    QHash<QString, QVariant> Werte_;
};

// The value of a window field for a label: what the window shows for its current record, else
// its computed value of that name; empty when it has neither.
using TSchildWertQuelle = std::function<QString(const QString& FeldName)>;

// The six kinds of label fields, in the order the designer offers them.
inline const QString SchildTypTabellenfeld = QStringLiteral("Text aus Tabellenfeld");
inline const QString SchildTypStatisch = QStringLiteral("Text statisch");
inline const QString SchildTypDatenbankText = QStringLiteral("Text aus Datenbank");
inline const QString SchildTypDatenbankBild = QStringLiteral("Bild aus Datenbank");
inline const QString SchildTypLinie = QStringLiteral("Linie");
inline const QString SchildTypBarcode = QStringLiteral("Barcode");
const QStringList& SchildFeldTypen();

// The barcode kinds in the designer's order, and the symbology of a stored kind text (EAN-13 for
// an empty or unknown one).
const QStringList& SchildBarcodeTypen();
report::BarcodeType SchildBarcodeTyp(const QString& Text);

// The text of the window fields listed in PSF_TabFelder (one "caption  |field" a line): values
// joined by a blank, or by a line break when Zeilenvorschub is set and both sides hold text;
// NurUngleichNull leaves out values that are empty, hold no digit or are numerically zero.
QString SchildTabellenfeldText(const QString& TabFelder, bool Zeilenvorschub, bool NurUngleichNull,
                               const TSchildWertQuelle& Wert);

// The report's page: paper size and margins of the label, nothing else on it.
void SchildSeiteSetzen(report::Report& Report, const TSchildSeite& Seite);

// Adds the report object of one field row; nullptr for a kind that is none of the six. A stored
// text comes as rich or plain text and is printed plain; a barcode value the symbology cannot
// hold is reported in Meldung with the field's name (the code is then left out).
report::ReportObject* SchildFeldHinzufuegen(report::Report& Report, const TSchildFeldZeile& Zeile, int Nummer,
                                            const TSchildWertQuelle& Wert, const report::TextLader& TextLaden,
                                            const report::BildLader& BildLaden, QString* Meldung = nullptr);

// Plain text of a stored text, rich (RTF) or plain.
QString SchildTextAlsKlartext(const QString& Gespeichert);

} // namespace korv
