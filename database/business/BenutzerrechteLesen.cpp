/*
 * Loads the current user's rows of the rights table into the rights list that Programm() holds for
 * the whole program. The rows are first gathered in a local list, and the shared list is replaced
 * only after the last row has been read and the query closed. Every exception ends in one handler,
 * which logs and shows the message, so callers see no exception from a failed read.
 */
#include "database/business/BenutzerrechteLesen.h"

#include "core/Feldnamen.h"
#include "core/Programm.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/Log.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"

#include <stdexcept>

namespace korv {

namespace {

QVariant WertBenutzerrechteLesen(const data::Dataset& q, const char* feld)
{
    const data::Field* f = q.fieldByName(QLatin1String(feld));
    return f->isNull() ? QVariant() : f->value();
}

} // namespace

void BenutzerrechteLesen()
{
    try {
        data::Connection* verbindung = SQLVerbindung();
        if (!verbindung)
            throw std::runtime_error("Keine Verbindung zur Datenbank.");

        TSQL_Select s;
        s.AddTable(korv::tabelle::BENUTZERRECHTE);
        // The same six names are read back by name in the loop below, so a column added here needs
        // its counterpart there.
        for (const char* feld : {"USR_Bereich", "USR_Sehen", "USR_NeuAnlegen", "USR_Aendern", "USR_Buchen", "USR_Loeschen"})
            s.AddFeld(QLatin1String(feld));
        s.AddWhere(korv::feld::USR_User, WindowsUserName(30), QStringLiteral("=upper"));
        const QString sql = s.SQLausgeben();
        if (sql.isEmpty())
            throw std::runtime_error("Die Abfrage der Benutzerrechte ließ sich nicht bilden.");

        data::Dataset q(verbindung);
        q.setSql(sql);
        q.open();
        QList<TUserRights> liste;
        for (q.first(); !q.eof(); q.next()) {
            liste.append({WertBenutzerrechteLesen(q, "USR_Bereich").toString(), WertBenutzerrechteLesen(q, "USR_Sehen"), WertBenutzerrechteLesen(q, "USR_NeuAnlegen"),
                          WertBenutzerrechteLesen(q, "USR_Aendern"), WertBenutzerrechteLesen(q, "USR_Buchen"), WertBenutzerrechteLesen(q, "USR_Loeschen")});
        }
        q.close();
        // A user without rows gets an empty list and the flag cleared: read, but without entries,
        // which differs from unreadable.
        Programm().Rechte.UserRightsListe = liste;
        Programm().Rechte.BenutzerrechteUnbekannt = false;
    } catch (const std::exception& e) {
        const QString meldung = QString::fromUtf8(e.what());
        // A list from an earlier successful read stays in force; the flag is set only when there
        // is nothing to fall back on.
        if (Programm().Rechte.UserRightsListe.isEmpty())
            Programm().Rechte.BenutzerrechteUnbekannt = true;
        LogFehlerSchreiben(QStringLiteral("BenutzerrechteLesen Exception: \r\n") + meldung, true);
        ui::DialogService::error(QStringLiteral("Die Benutzerrechte können nicht gelesen werden.\r\n\r\n") + meldung);
    }
}

} // namespace korv
