// A small labour-item catalogue on the real test database, with its tree: the starting point of
// the catalogue, export and import tests. Dumps of the four tables and the stored tree tell
// whether a step changed the catalogue.
#pragma once

#include "controls/Baeume.h"
#include "controls/business/ArbeitswerteControls.h"
#include "database/business/Baumspeicher.h"
#include "database/tests/query_rows.h"
#include "shell/tests/fenster_fixture.h"

#include <QTreeWidget>

namespace korv::test {

class ArbeitswerteTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        Leeren();
    }
    static void Leeren()
    {
        for (const char* t : {"WSAWZUSA", "WSAWFRAGE", "WSAWENTHALTENIN", "WSAW"})
            db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        db().exec(QStringLiteral("DELETE FROM BLOBDIV WHERE \"BLOBDIV_ID\" = 1"));
    }
    // Three works, the second under the first in the tree; the first with a fixed price that
    // has no short binary form, an additional work and a question; a text with an apostrophe.
    static void Beispielkatalog()
    {
        db().exec(QStringLiteral(R"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_Festpreis", "WSAW_ZeigenVerbergenBauarten", "WSAW_ZeigenOderVerbergen") VALUES (4, 'Kette wechseln', 900, 19.99, 'Rennrad', TRUE))"));
        db().exec(QStringLiteral(R"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_Hebesatz", "WSAW_ZeigenOderVerbergen") VALUES (7, 'Kette reinigen (O''Neill-Öl)', 300, 120, FALSE))"));
        db().exec(QStringLiteral(R"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Festpreis") VALUES (9, 'Schlauch flicken', 0.1))"));
        db().exec(QStringLiteral(R"(INSERT INTO WSAWZUSA ("WSAWZA_ID", "WSAWZA_Zeile", "WSAWZA_Text", "WSAWZA_TextNichtInBauart") VALUES (4, 1, 'Kette reinigen (O''Neill-Öl)', 'Laufrad'))"));
        db().exec(QStringLiteral(R"(INSERT INTO WSAWFRAGE ("WSAWFR_ID", "WSAWFR_Zeile", "WSAWFR_Text") VALUES (4, 1, 'Kettenblätter prüfen?'))"));
        db().exec(QStringLiteral(R"(INSERT INTO WSAWENTHALTENIN ("WSAWEI_ID", "WSAWEI_Zeile", "WSAWEI_Text") VALUES (7, 1, 'Kette wechseln'))"));
        QTreeWidget Baum;
        BaumAusText(Baum, QByteArrayLiteral("Kette wechseln\r\n\tKette reinigen (O'Neill-\xc3\x96l)\r\nSchlauch flicken\r\n"));
        TreeViewInBlobDivSpeichern(Baum, BlobDivBaumWSAW);
    }
    // Everything the catalogue holds, table by table, and the stored tree.
    static QStringList Stand()
    {
        QStringList s;
        s << queryRows(db().connection(), QStringLiteral("SELECT * FROM WSAW ORDER BY 1"));
        s << QStringLiteral("--");
        s << queryRows(db().connection(), QStringLiteral("SELECT * FROM WSAWZUSA ORDER BY 1, 2"));
        s << QStringLiteral("--");
        s << queryRows(db().connection(), QStringLiteral("SELECT * FROM WSAWENTHALTENIN ORDER BY 1, 2"));
        s << QStringLiteral("--");
        s << queryRows(db().connection(), QStringLiteral("SELECT * FROM WSAWFRAGE ORDER BY 1, 2"));
        s << QStringLiteral("--") << QString::fromUtf8(GespeicherterBaum());
        return s;
    }
    static QByteArray GespeicherterBaum()
    {
        QTreeWidget Baum;
        TreeViewAusBlobDivLaden(Baum, BlobDivBaumWSAW);
        return BaumAlsText(Baum);
    }
};

} // namespace korv::test
