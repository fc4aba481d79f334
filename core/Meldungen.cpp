// Filling of message templates.
#include "core/Meldungen.h"

#include "core/TextVergleich.h"

namespace korv {

QString MeldungMitPlatzhaltern(const QString& platzhalter, const QString& vorlage, const QString& wert1,
                               const QString& wert2, const QString& wert3, const QString& wert4,
                               bool mitAnfuehrungszeichen)
{
    const QString marke = TextLeer(platzhalter) ? QStringLiteral("@@") : platzhalter;
    QString ergebnis = vorlage;
    for (const QString* roh : {&wert1, &wert2, &wert3, &wert4}) {
        QString wert = *roh == QLatin1String("#") ? QStringLiteral(" ") : *roh;
        if (mitAnfuehrungszeichen && TextNichtLeer(wert))
            wert = QLatin1Char('"') + wert + QLatin1Char('"');
        // Searched anew from the front each time: a value that holds the placeholder itself
        // receives the next value at that place.
        const qsizetype pos = ergebnis.indexOf(marke);
        if (pos >= 0) {
            ergebnis.remove(pos, marke.size());
            if (TextNichtLeer(wert))
                ergebnis.insert(pos, wert);
        } else {
            // Callers rely on this to append a detail (an error text) to a fixed message.
            ergebnis += QLatin1Char(' ') + wert;
        }
    }
    return ergebnis;
}

QString MeldungMitWerten(const QString& vorlage, const QString& wert1, const QString& wert2, const QString& wert3,
                         const QString& wert4)
{
    return MeldungMitPlatzhaltern(QStringLiteral("@@"), vorlage, wert1, wert2, wert3, wert4, false);
}

QString MeldungMitWertenInAnfuehrungszeichen(const QString& vorlage, const QString& wert1, const QString& wert2,
                                             const QString& wert3, const QString& wert4)
{
    return MeldungMitPlatzhaltern(QStringLiteral("@@"), vorlage, wert1, wert2, wert3, wert4, true);
}

QString MeldungFuellen(QString vorlage, const QStringList& werte)
{
    qsizetype ab = 0;
    for (const QString& w : werte) {
        const qsizetype p = vorlage.indexOf(QStringLiteral("@@"), ab);
        if (p < 0)
            break;
        vorlage.replace(p, 2, w);
        ab = p + w.size();
    }
    return vorlage;
}

} // namespace korv
