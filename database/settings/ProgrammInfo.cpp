/*
 * Puts together the information text on program, database, workstation and last backup, and looks
 * up the document folders. The functions that fill a reference do the work; the overloads without
 * parameters call them and return the result. Details that cannot be found become empty or a fixed
 * phrase.
 */
#include "database/settings/ProgrammInfo.h"

#include "core/Benutzer.h"
#include "core/Varianten.h"
#include "core/Versionen.h"
#include "database/connection/DatConn.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLWerte.h"
#include "platform/os/SpecialFolders.h"

#include <QFileInfo>

namespace korv {

namespace {

// Takes the function instead of its result, so that the call happens inside the try block. An
// exception then costs one entry of the text and not the whole text.
QString Sicher(QString (*f)(int))
{
    try {
        return f(0);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void DatenbankVersion(QString& Version)
{
    QVariant Wert;
    // The return value is not looked at; a Wert that is NULL or was never set becomes an empty
    // version in the next line.
    SQL_Lesen_ConfigAll(QStringLiteral("Basis"), QStringLiteral("DB-Version"), Wert, Tdatentyp::s);
    Version = IstSQLNull(Wert) || !Wert.isValid() ? QString() : Wert.toString();
}

QString DatenbankVersion()
{
    QString v;
    DatenbankVersion(v);
    return v;
}

void ProgrammInfoText(QString& Text)
{
    const QString NL = QStringLiteral("\r\n");
    // Assigns where the following lines append, so earlier content of Text is replaced.
    Text = QStringLiteral("Programmversion         \t") + ProgrammVersion() + NL;
    Text += QStringLiteral("Datenbank-Version       ") + u'\t' + DatenbankVersion() + NL;
    Text += QStringLiteral("Arbeitsplatz        ") + QStringLiteral("\t\t") + Sicher(&ArbeitsplatzName) + NL;
    Text += QStringLiteral("Aktueller User      ") + QStringLiteral("\t\t") + Sicher(&WindowsUserName) + NL;
    if (VerbindungsDaten.EinPlatzSystem) {
        Text += QStringLiteral("Einzelplatz-Betrieb     ") + NL;
    } else {
        Text += QStringLiteral("Client/Server-Betrieb   ") + NL;
        Text += QStringLiteral("Server                ") + QStringLiteral("\t\t") + VerbindungsDaten.DBServerName + NL;
    }
    Text += NL + QStringLiteral("Letzte Sicherung der Datenbank auf dem Server") + NL;
    QVariant Zeitpunkt;
    // The time decides whether a backup is shown at all; folder and file are asked for only when
    // it is found, and may be missing on their own.
    if (EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_LetzteSicherung_Extern_Zeitpunkt"), Zeitpunkt)) {
        Text += QStringLiteral("Zeitpunkt") + u'\t' + VariantText(Zeitpunkt);
        QVariant Datei;
        if (EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_LetzteSicherung_Extern_Datei"), Datei)) {
            // path() and fileName() only split the string, so the file need not exist on this
            // computer. "/srv/backup/db.fbk" gives the folder "/srv/backup" and the file "db.fbk".
            const QFileInfo fi(VariantText(Datei));
            Text += NL + QStringLiteral("Ordner") + QStringLiteral("\t\t") + fi.path() + NL;
            Text += QStringLiteral("Datei") + QStringLiteral("\t\t") + fi.fileName();
        }
    } else {
        Text += QStringLiteral("\tnicht feststellbar");
    }
}

QString ProgrammInfoText()
{
    QString t;
    ProgrammInfoText(t);
    return t;
}

void DokumentenOrdnerLesen(QString& DokumentenOrdner, QString& GemeinsameDokumente)
{
    QVariant Wert;
    // Without the setting the caller gets an empty folder and not the previous content of its
    // variable.
    DokumentenOrdner.clear();
    if (EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_OrdnerDokumente"), Wert))
        DokumentenOrdner = VariantText(Wert);
    // A Linux system has no documents folder that every user may write to; the user's own
    // documents folder is the local place that is always writable, and the listing marks copies
    // found only there as local.
    GemeinsameDokumente = os::specialFolderPath(os::SpecialFolder::Documents);
}

} // namespace korv
