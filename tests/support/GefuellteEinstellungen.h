// The settings, user settings and rights of a shop after some years of use, as statements on a
// database with the whole schema: global settings with long texts, the window layouts of several
// users on several computers, every user's rights. For the tests and the benchmark of the start.
// A smaller shop (fewer settings, users and computers) keeps every kind of page in each table with
// fewer pages of each.
#pragma once

#include <QStringList>

namespace korv::test {

struct Ladengroesse {
    int Einstellungen = 400;
    int Benutzer = 6;
    int Rechner = 2;
};

inline QStringList GefuellteEinstellungen(const Ladengroesse& g = {})
{
    return {
        QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
            WHILE (I < %1) DO BEGIN
              INSERT INTO "CONFIGALL" ("CA_Bereich", "CA_Key", "CA_Wert_S", "CA_Wert_I", "CA_Wert_B")
              VALUES ('Basis', 'Basis_Einstellung_' || :I, RPAD('Textbaustein ' || :I || ' ', MOD(:I * 37, 1500) + 10, 'Wert '),
                      :I, MOD(:I, 2) = 0);
              I = I + 1;
            END
          END)").arg(g.Einstellungen),
        QStringLiteral(R"(EXECUTE BLOCK AS DECLARE U INTEGER = 0; DECLARE C INTEGER; DECLARE K INTEGER; BEGIN
            WHILE (U < %1) DO BEGIN
              C = 0;
              WHILE (C < %2) DO BEGIN
                K = 0;
                WHILE (K < 180) DO BEGIN
                  INSERT INTO "CONFIGUSER" ("CU_User", "CU_Computer", "CU_Key", "CU_Wert_S", "CU_Wert_I")
                  VALUES ('mitarbeiter' || :U, 'kasse' || :C, 'G_Fenster_' || :K || '_Spalten',
                          RPAD('Spalte;100;', MOD(:K * 13, 300) + 5, 'Spalte;80;'), :K);
                  K = K + 1;
                END
                C = C + 1;
              END
              U = U + 1;
            END
          END)").arg(g.Benutzer).arg(g.Rechner),
        QStringLiteral(R"(EXECUTE BLOCK AS DECLARE U INTEGER = 0; DECLARE B INTEGER; BEGIN
            WHILE (U < %1) DO BEGIN
              B = 0;
              WHILE (B < 60) DO BEGIN
                INSERT INTO "BENUTZERRECHTE" ("USR_User", "USR_Bereich", "USR_Sehen", "USR_NeuAnlegen", "USR_Aendern",
                                              "USR_Buchen", "USR_Loeschen")
                VALUES ('mitarbeiter' || :U, 'Bereich ' || :B, TRUE, MOD(:B, 2) = 0, TRUE, FALSE, MOD(:B, 3) = 0);
                B = B + 1;
              END
              U = U + 1;
            END
          END)").arg(g.Benutzer),
        QStringLiteral(R"(INSERT INTO "CONFIGALL" ("CA_Bereich", "CA_Key", "CA_Wert_S") VALUES ('Basis', 'Firma_Name1', 'Zweiradhaus Sonnenweg'))"),
    };
}

} // namespace korv::test
