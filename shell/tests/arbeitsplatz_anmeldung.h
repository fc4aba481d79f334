// The program's start on a test's database in a workstation process of its own (the helper
// programs of tests/support/Testkind.h that open real windows): the dictionary, the settings
// stored in the database and every right; and its end, with every message the windows showed
// answered on stdout.
#pragma once

#include "core/Benutzerrechte.h"
#include "core/Datenfelder.h"
#include "core/EinstellungsZugriff.h"
#include "core/ProgFuncs.h"
#include "core/Programm.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/ui/DialogService.h"
#include "tests/support/Testkind.h"

namespace korv::test {

inline void ArbeitsplatzAnmelden(data::Connection& c, const QString& Datenbank, const QString& Passwort)
{
    data::ConnectionParams p;
    p.database = Datenbank;
    p.password = Passwort;
    c.setParams(p);
    c.open();
    SQLDatenbankSetzen(&c);
    FeldRecordsErzeugen();
    ProgFuncRecordsErzeugen();
    GlobConfRecordsErzeugen();
    EinstellungsSpeicherEinsetzen();
    GlobaleConfigsLesen();
    Programm().Rechte.UserRightsListe.clear();
    Programm().Rechte.BenutzerrechteUnbekannt = false;
}

inline void ArbeitsplatzAbmelden(data::Connection& c, const ui::ScriptedDialogs& Dialoge)
{
    QStringList Meldungen;
    for (const auto& q : Dialoge.asked())
        Meldungen << q.text;
    KindMeldungenAusgeben(Meldungen);
    EinstellungsZugriff::InstanzSetzen(nullptr);
    SQLDatenbankSetzen(nullptr);
    c.close();
}

} // namespace korv::test
