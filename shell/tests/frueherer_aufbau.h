// Databases as the earlier program generation left them, for the start tests: the whole schema of
// this version (a copy of the schema template) but for the tables each layout names, which stand as
// the earlier program had them, with rows of their own; and what every one of those rows must be
// after the upgrade.
#pragma once

#include "core/Datenfelder.h"
#include "database/schema/DBupdate.h"
#include "database/sql/Suchtext.h"
#include "database/tests/query_rows.h"
#include "platform/data/Connection.h"
#include "platform/data/Metadata.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace korv::test {

// The placeholders in the statements: the backup folder the settings name, and the user and
// computer whose settings the program reads.
struct FruehererAufbauWerte {
    QString sicherungsordner;
    QString benutzer;
    QString rechner;
};

struct FruehererAufbau {
    const char* name;
    // The stored shop name, as the version manager's information file takes it before the upgrade.
    QString firmenname;
    QStringList anweisungen;
    // A select and its rows after the upgrade ("a|b|NULL", see queryRows).
    std::vector<std::pair<QString, QStringList>> erwartet;
    // Tables of the earlier layout that must be gone afterwards.
    QStringList alteTabellen;

    QStringList Anweisungen(const FruehererAufbauWerte& w) const { return Eingesetzt(anweisungen, w); }
    QStringList Erwartet(const QStringList& zeilen, const FruehererAufbauWerte& w) const { return Eingesetzt(zeilen, w); }

private:
    static QStringList Eingesetzt(QStringList texte, const FruehererAufbauWerte& w)
    {
        for (QString& t : texte)
            t.replace(QStringLiteral("%SICHERUNG%"), w.sicherungsordner)
                .replace(QStringLiteral("%BENUTZER%"), w.benutzer)
                .replace(QStringLiteral("%RECHNER%"), w.rechner);
        return texte;
    }
};

// The settings tables with the earlier field names (CONFIGALL; the user settings still in the
// table of their earlier name), renamed workshop tables with rows, a key field under its earlier
// name, and tables the earlier program did not have at all.
inline FruehererAufbau EinstellungenUndWerkstattDerFruherenGeneration()
{
    return {
        "Einstellungen und Werkstatt der früheren Generation",
        QStringLiteral("Radhaus Größe"),
        {
            "DROP TABLE CONFIGALL",
            "CREATE TABLE CONFIGALL (\"Bereich\" VARCHAR(50) NOT NULL, \"Key\" VARCHAR(50) NOT NULL, \"Wert_I\" INTEGER, "
            "\"Wert_S\" VARCHAR(3000), \"LastChange_DT\" DOUBLE PRECISION, \"LastChange_User\" VARCHAR(30), "
            "PRIMARY KEY (\"Bereich\", \"Key\"))",
            "INSERT INTO CONFIGALL VALUES ('Basis', 'DB-Version', NULL, '0.9.0.0', NULL, NULL)",
            "INSERT INTO CONFIGALL VALUES ('Basis', 'Firma_Name1', NULL, 'Radhaus Größe', 45000.25, 'anna')",
            "INSERT INTO CONFIGALL VALUES ('Basis', 'Firma_Adresse1', NULL, 'O''Neill-Straße 3', NULL, NULL)",
            "INSERT INTO CONFIGALL VALUES ('Basis', 'Basis_DB_SichernAbAlterJuengsteKopie_Stunden', 48, NULL, NULL, NULL)",
            "INSERT INTO CONFIGALL VALUES ('Basis', 'Basis_DB_SicherungsOrdner_Extern', NULL, '%SICHERUNG%', NULL, NULL)",
            "INSERT INTO CONFIGALL VALUES ('Vermietung', 'Miet_Notiz', NULL, 'Zeile 1' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Zeile 2', NULL, NULL)",
            "DROP TABLE CONFIGUSER",
            "CREATE TABLE CONFIGAUTO (\"User\" VARCHAR(30) NOT NULL, \"Computer\" VARCHAR(30) NOT NULL, \"Key\" VARCHAR(50) NOT NULL, "
            "\"Wert_I\" INTEGER, \"Wert_S\" VARCHAR(800), \"LastChange_DT\" DOUBLE PRECISION, "
            "PRIMARY KEY (\"User\", \"Computer\", \"Key\"))",
            "INSERT INTO CONFIGAUTO VALUES ('%BENUTZER%', '%RECHNER%', 'User_AnzahlDSproAbruf', 25, NULL, 45000.5)",
            "INSERT INTO CONFIGAUTO VALUES ('anna', 'KASSE', 'User_TG_MailSchriftart', NULL, 'Arial', NULL)",
            "DROP TABLE AUFTRAG",
            "CREATE TABLE WSAUFTRAG (\"WSA_ID\" INTEGER NOT NULL, \"WSA_Zustand\" VARCHAR(50), \"WSA_Prio\" VARCHAR(30), "
            "PRIMARY KEY (\"WSA_ID\"))",
            "INSERT INTO WSAUFTRAG VALUES (1, 'offen', 'A')",
            "INSERT INTO WSAUFTRAG VALUES (2, 'O''Neill €', NULL)",
            "INSERT INTO WSAUFTRAG VALUES (3, 'Größe ß', 'C')",
            "DROP TABLE AUFTRAGMATERIAL",
            "CREATE TABLE WSAUFTRAGMATERIAL (\"WSAM_AuftragID\" INTEGER NOT NULL, \"WSAM_Zeile\" INTEGER NOT NULL, "
            "\"WSAM_Text1\" VARCHAR(50), PRIMARY KEY (\"WSAM_AuftragID\", \"WSAM_Zeile\"))",
            "INSERT INTO WSAUFTRAGMATERIAL VALUES (1, 1, 'Schlauch 28\"')",
            "INSERT INTO WSAUFTRAGMATERIAL VALUES (1, 2, NULL)",
            "DROP TABLE BENUTZERRECHTE",
            "CREATE TABLE BENUTZERRECHTE (\"USR_User\" VARCHAR(30) NOT NULL, \"USR_Thema\" VARCHAR(50) NOT NULL, "
            "\"USR_Sehen\" BOOLEAN, PRIMARY KEY (\"USR_User\", \"USR_Thema\"))",
            "INSERT INTO BENUTZERRECHTE VALUES ('anna', 'Aufträge', TRUE)",
            "INSERT INTO BENUTZERRECHTE VALUES ('anna', 'Kontakte', FALSE)",
            "DROP TABLE FELGEN",
            "DROP TABLE FAHRZEUG",
        },
        {
            {"SELECT \"CA_Bereich\", \"CA_Key\", \"CA_Wert_I\", \"CA_Wert_S\", \"CA_Wert_B\", \"CA_LastChange_DT\", "
             "\"CA_LastChange_User\" FROM CONFIGALL WHERE \"CA_Key\" IN ('Firma_Name1', 'Firma_Adresse1', "
             "'Basis_DB_SichernAbAlterJuengsteKopie_Stunden', 'Basis_DB_SicherungsOrdner_Extern', 'Miet_Notiz') ORDER BY 2",
             {"Basis|Basis_DB_SichernAbAlterJuengsteKopie_Stunden|48|NULL|NULL|NULL|NULL",
              "Basis|Basis_DB_SicherungsOrdner_Extern|NULL|%SICHERUNG%|NULL|NULL|NULL",
              "Basis|Firma_Adresse1|NULL|O'Neill-Straße 3|NULL|NULL|NULL",
              "Basis|Firma_Name1|NULL|Radhaus Größe|NULL|45000.25|anna",
              "Vermietung|Miet_Notiz|NULL|Zeile 1\r\nZeile 2|NULL|NULL|NULL"}},
            {"SELECT \"CU_User\", \"CU_Computer\", \"CU_Key\", \"CU_Wert_I\", \"CU_Wert_S\", \"CU_LastChange_DT\" "
             "FROM CONFIGUSER WHERE \"CU_Key\" IN ('User_AnzahlDSproAbruf', 'User_TG_MailSchriftart') ORDER BY 3",
             {"%BENUTZER%|%RECHNER%|User_AnzahlDSproAbruf|25|NULL|45000.5", "anna|KASSE|User_TG_MailSchriftart|NULL|Arial|NULL"}},
            {"SELECT \"WSA_ID\", \"WSA_Zustand\", \"WSA_Prio\" FROM AUFTRAG ORDER BY 1",
             {"1|offen|A", "2|O'Neill €|NULL", "3|Größe ß|C"}},
            {"SELECT \"WSAM_AuftragID\", \"WSAM_Zeile\", \"WSAM_Text1\" FROM AUFTRAGMATERIAL ORDER BY 1, 2",
             {"1|1|Schlauch 28\"", "1|2|NULL"}},
            {"SELECT \"USR_User\", \"USR_Bereich\", \"USR_Sehen\" FROM BENUTZERRECHTE ORDER BY 2",
             {"anna|Aufträge|true", "anna|Kontakte|false"}},
            {"SELECT COUNT(*) FROM FELGEN", {"0"}},
        },
        {"WSAUFTRAG", "WSAUFTRAGMATERIAL", "CONFIGAUTO"},
    };
}

// Text columns shorter than the program's (one of them in the settings table), the user settings
// under the earlier field names in a table of the current name, fields under their earlier names,
// and no stored version at all.
inline FruehererAufbau KurzeSpaltenUndFruehereFeldnamen()
{
    return {
        "zu kurze Textspalten und frühere Feldnamen",
        QStringLiteral("Zweirad Süd"),
        {
            "DROP TABLE CONFIGALL",
            "CREATE TABLE CONFIGALL (\"CA_Bereich\" VARCHAR(50) NOT NULL, \"CA_Key\" VARCHAR(50) NOT NULL, "
            "\"CA_Wert_I\" INTEGER, \"CA_Wert_B\" BOOLEAN, \"CA_Wert_S\" VARCHAR(250), \"CA_LastChange_DT\" DOUBLE PRECISION, "
            "\"CA_LastChange_User\" VARCHAR(30), PRIMARY KEY (\"CA_Bereich\", \"CA_Key\"))",
            "INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', 'Firma_Name1', 'Zweirad Süd')",
            "INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', 'Basis_DB_SicherungsOrdner_Extern', '%SICHERUNG%')",
            "INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_B\") VALUES ('Basis', 'Basis_DB_SichernOhneNachfrage', TRUE)",
            "INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', 'Basis_Notiz', "
            "RPAD('Notiz', 250, '.'))",
            "DROP TABLE CONFIGUSER",
            "CREATE TABLE CONFIGUSER (\"User\" VARCHAR(30) NOT NULL, \"Computer\" VARCHAR(30) NOT NULL, \"Key\" VARCHAR(50) NOT NULL, "
            "\"Wert_I\" INTEGER, \"Wert_S\" VARCHAR(800), \"LastChange_DT\" DOUBLE PRECISION, "
            "PRIMARY KEY (\"User\", \"Computer\", \"Key\"))",
            "INSERT INTO CONFIGUSER VALUES ('%BENUTZER%', '%RECHNER%', 'User_TG_MailSchriftart', NULL, 'Courier', NULL)",
            "DROP TABLE KONTAKTE",
            "CREATE TABLE KONTAKTE (\"KT_ID\" INTEGER NOT NULL, \"KT_Name\" VARCHAR(20), \"KT_Vorname\" VARCHAR(50), "
            "PRIMARY KEY (\"KT_ID\"))",
            "INSERT INTO KONTAKTE VALUES (1, 'Müller-Lüdenscheidt', 'Anna')",
            "INSERT INTO KONTAKTE VALUES (2, NULL, 'Jörg')",
            "DROP TABLE UMSATZSTEUER",
            "CREATE TABLE UMSATZSTEUER (\"UST_Name\" VARCHAR(30) NOT NULL, \"UST_Datum_Ab\" INTEGER NOT NULL, "
            "\"UST_Prozent\" INTEGER, PRIMARY KEY (\"UST_Name\", \"UST_Datum_Ab\"))",
            "INSERT INTO UMSATZSTEUER VALUES ('voll', 43831, 1900)",
            "INSERT INTO UMSATZSTEUER VALUES ('ermäßigt', 43831, 700)",
            "DROP TABLE TAGESGESCHAEFT",
            "CREATE TABLE TAGESGESCHAEFT (\"TG_ID\" INTEGER NOT NULL, \"TG_Text1\" VARCHAR(300), \"TG_Text2\" VARCHAR(300), "
            "PRIMARY KEY (\"TG_ID\"))",
            "INSERT INTO TAGESGESCHAEFT VALUES (4, 'Kette bestellen', 'beim Großhandel')",
            "DROP TABLE FAHRT",
            "CREATE TABLE FAHRT (\"FRT_ID\" INTEGER NOT NULL, \"FRT_IDMietauftrag\" INTEGER, PRIMARY KEY (\"FRT_ID\"))",
            "INSERT INTO FAHRT VALUES (9, 77)",
        },
        {
            {"SELECT \"CA_Key\", \"CA_Wert_S\", \"CA_Wert_B\" FROM CONFIGALL WHERE \"CA_Key\" IN ('Firma_Name1', "
             "'Basis_DB_SicherungsOrdner_Extern', 'Basis_DB_SichernOhneNachfrage', 'Basis_Notiz') ORDER BY 1",
             {"Basis_DB_SichernOhneNachfrage|NULL|true", "Basis_DB_SicherungsOrdner_Extern|%SICHERUNG%|NULL",
              QStringLiteral("Basis_Notiz|Notiz") + QString(250 - 5, u'.') + QStringLiteral("|NULL"),
              "Firma_Name1|Zweirad Süd|NULL"}},
            {"SELECT \"CU_User\", \"CU_Computer\", \"CU_Key\", \"CU_Wert_S\" FROM CONFIGUSER WHERE \"CU_Key\" = "
             "'User_TG_MailSchriftart'",
             {"%BENUTZER%|%RECHNER%|User_TG_MailSchriftart|Courier"}},
            {"SELECT \"KT_ID\", \"KT_Name\", \"KT_Vorname\" FROM KONTAKTE ORDER BY 1",
             {"1|Müller-Lüdenscheidt|Anna", "2|NULL|Jörg"}},
            {"SELECT \"UST_Bezeichnung\", \"UST_Datum_Ab\", \"UST_Prozent\" FROM UMSATZSTEUER ORDER BY 3",
             {"ermäßigt|43831|700", "voll|43831|1900"}},
            {"SELECT \"TG_ID\", \"TG_TextOffiziell\", \"TG_TextIntern\" FROM TAGESGESCHAEFT", {"4|Kette bestellen|beim Großhandel"}},
            {"SELECT \"FRT_ID\", \"FRT_Herkunft_ID\" FROM FAHRT", {"9|77"}},
        },
        {},
    };
}

// Whether the database holds the whole schema of this program version: every table of the
// dictionary with every field in its type and length, keys not null, and no other table but the
// search-text tables beside them. The differences, one a line; empty when there are none.
inline QStringList SchemaAbweichungen(data::Connection& c)
{
    QStringList abweichungen;
    QStringList erlaubt;
    for (const QString& t : DefinierteTabellenSammeln()) {
        erlaubt << t << SuchtextTabelle(t);
        QMap<QString, data::ColumnInfo> ist;
        for (const data::ColumnInfo& s : data::tableColumns(c, t))
            ist.insert(s.name, s);
        if (ist.isEmpty()) {
            abweichungen << t + QStringLiteral(" fehlt");
            continue;
        }
        QStringList definiert = DefinierteFelderSammeln(t);
        for (const QString& f : definiert) {
            const int i = FeldRecIndex(t, f);
            const TFeldRec& rec = FeldRecs[i];
            if (!ist.contains(f)) {
                abweichungen << t + u'.' + f + QStringLiteral(" fehlt");
                continue;
            }
            const data::ColumnInfo& s = ist.value(f);
            const bool laengeFalsch = rec.Datentyp == Tdatentyp::s && s.length != rec.Feldlaenge;
            if (laengeFalsch || (rec.PrimaryKey && !s.notNull))
                abweichungen << t + u'.' + f + QStringLiteral(" Länge %1, not null %2").arg(s.length).arg(s.notNull);
        }
        for (const QString& f : ist.keys())
            if (!definiert.contains(f))
                abweichungen << t + u'.' + f + QStringLiteral(" ist zu viel");
    }
    for (const QString& t : data::tableNames(c))
        if (!erlaubt.contains(t))
            abweichungen << t + QStringLiteral(" ist zu viel");
    return abweichungen;
}

} // namespace korv::test
