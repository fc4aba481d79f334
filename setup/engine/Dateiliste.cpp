/*
 * Supplies the ordered list of files to install and the text that explains a file by its name;
 * both functions are stateless, so each call builds its data anew.
 */
#include "setup/engine/Dateiliste.h"

#include "setup/engine/SetupPaket.h"

namespace korv::setup {

QList<TInstallDatei> DateilisteErstellen(bool NurUpdate)
{
    QList<TInstallDatei> liste = {
        {HilfeDateiName, true},
        {HauptprogrammName, true},
        {PruefprogrammName, true},
        {SeitenleserName, true},
    };
    // This early return, not the flag in the entries, decides what an update gets. A new file
    // therefore has to go into the block that matches its flag.
    if (NurUpdate)
        return liste;
    liste += {
        {VersionsManagerName, false},
        {DatenbankName, false},
        {IniDateiName, false},
        {ClientBibliothekName, false},
        {QStringLiteral("firebird.msg"), false},
        {QStringLiteral("libib_util.so"), false},
    };
    return liste;
}

QString DateiErklaerung(const QString& Name)
{
    struct Regel {
        QString Teil;
        QString Erklaerung;
    };
    const Regel regeln[] = {
        {QStringLiteral("KorvHelp"), QStringLiteral("(Hilfedatei)")},
        {HauptprogrammName, QStringLiteral("(Dies ist das eigentliche Programm .)")},
        {VersionsManagerName, QStringLiteral("(Informiert über neue Programmversionen und sorgt für den Download)")},
        {IniDateiName, QStringLiteral("(Einstellungen für den jeweiligen Arbeitsplatz)")},
        {DatenbankName, QStringLiteral("(Firebird Datenbank)")},
        {QStringLiteral("libfbclient"), QStringLiteral("(Firebird Client-Bibliothek)")},
    };
    QString erklaerung;
    // The loop has no break, so a more specific Teil belongs below a more general one. An empty
    // Teil would match every name.
    for (const Regel& r : regeln)
        if (Name.contains(r.Teil, Qt::CaseInsensitive))
            erklaerung = r.Erklaerung;
    return erklaerung;
}

} // namespace korv::setup
