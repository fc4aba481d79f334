/*
 * Keeps a small text file of "key=value" lines that is either the stamp of a clean close or the
 * note of an open database. PruefstempelEntwerten and PruefstempelSchreiben write the same path,
 * so each replaces what the other left. PruefstempelLesen turns the file back into a record, from
 * which PruefstempelAbweichung and PruefstempelUnsauberBeendet draw their verdicts.
 */
#include "database/connection/Pruefstempel.h"

#include "core/Pfade.h"
#include "platform/os/PrivateFile.h"

#include <QFile>
#include <QStringList>

namespace korv {

namespace {

const QString SchluesselDatei = QStringLiteral("Datei");
const QString SchluesselPruefung = QStringLiteral("LetztePruefung");
const QString SchluesselGeoeffnet = QStringLiteral("Geoeffnet");

} // namespace

QString PruefstempelPfad(const QString& LokalerOrdner)
{
    return MitEndBackslash(LokalerOrdner) + PruefstempelDateiName;
}

std::optional<TPruefstempel> PruefstempelLesen(const QString& LokalerOrdner)
{
    if (LokalerOrdner.isEmpty())
        return std::nullopt;
    QFile f(PruefstempelPfad(LokalerOrdner));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    TPruefstempel s;
    // Lines with other keys are passed over here; the identity lines among them are read from the
    // same list further down.
    for (const QString& z : zeilen) {
        if (z.startsWith(SchluesselDatei + u'='))
            s.Datei = z.mid(SchluesselDatei.size() + 1);
        else if (z.startsWith(SchluesselPruefung + u'='))
            s.LetztePruefung = QDateTime::fromString(z.mid(SchluesselPruefung.size() + 1).trimmed(), Qt::ISODate);
        else if (z.startsWith(SchluesselGeoeffnet + u'='))
            s.Geoeffnet = QDateTime::fromString(z.mid(SchluesselGeoeffnet.size() + 1).trimmed(), Qt::ISODate);
    }
    // A note holds no identity lines. It must return before they are asked for, or it would count
    // as no stamp at all and the unclean close would go unnoticed.
    if (s.Geoeffnet.isValid())
        return s;
    const std::optional<data::FileIdentity> identitaet = data::FileIdentity::fromLines(zeilen);
    if (!identitaet)
        return std::nullopt;
    s.Identitaet = *identitaet;
    return s;
}

QString PruefstempelAbweichung(const std::optional<TPruefstempel>& Stempel, const QString& Datei, const QDateTime& Jetzt)
{
    if (!Stempel)
        return QStringLiteral("kein Stempel eines sauberen Beendens");
    if (Stempel->Datei != Datei)
        return QStringLiteral("Stempel einer anderen Datei");
    if (Stempel->Geoeffnet.isValid())
        return QStringLiteral("nicht sauber beendet");
    // A check of 1 March 10:00 is overdue from 8 March 10:00 on, that exact moment included. A
    // moment after Jetzt, as when the clock was set back, counts as overdue too.
    if (!Stempel->LetztePruefung.isValid() || Stempel->LetztePruefung > Jetzt
        || Stempel->LetztePruefung.addDays(PruefstempelTage) <= Jetzt)
        return QStringLiteral("letzte volle Prüfung vor %1 Tagen oder mehr").arg(PruefstempelTage);
    // The database file is read only after the stamp itself has passed.
    const std::optional<data::FileIdentity> jetzt = data::readFileIdentity(Datei);
    if (!jetzt || !(*jetzt == Stempel->Identitaet))
        return QStringLiteral("Datei seit dem letzten Beenden verändert");
    return {};
}

bool PruefstempelSchreiben(const QString& LokalerOrdner, const QString& Datei, const QDateTime& LetztePruefung)
{
    // The identity is that of this moment, so the database must already be closed: a later write
    // would make the stamp differ at the next start.
    const std::optional<data::FileIdentity> identitaet = data::readFileIdentity(Datei);
    if (LokalerOrdner.isEmpty() || !identitaet || !LetztePruefung.isValid())
        return false;
    // Moments are stored in UTC, so a change of time zone or daylight saving does not shift the
    // age.
    QStringList zeilen {SchluesselDatei + u'=' + Datei,
                        SchluesselPruefung + u'=' + LetztePruefung.toUTC().toString(Qt::ISODateWithMs)};
    zeilen << identitaet->toLines();
    return os::writePrivateFile(PruefstempelPfad(LokalerOrdner), (zeilen.join(u'\n') + u'\n').toUtf8());
}

void PruefstempelEntwerten(const QString& LokalerOrdner, const QString& Datei)
{
    if (LokalerOrdner.isEmpty())
        return;
    const QStringList zeilen {SchluesselDatei + u'=' + Datei,
                              SchluesselGeoeffnet + u'=' + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)};
    // A note that cannot be written must not leave the stamp of the clean close behind.
    if (!os::writePrivateFile(PruefstempelPfad(LokalerOrdner), (zeilen.join(u'\n') + u'\n').toUtf8()))
        QFile::remove(PruefstempelPfad(LokalerOrdner));
}

bool PruefstempelUnsauberBeendet(const std::optional<TPruefstempel>& Stempel, const QString& Datei)
{
    // A note that names another database file says nothing about this one.
    return Stempel && Stempel->Datei == Datei && Stempel->Geoeffnet.isValid();
}

} // namespace korv
