// The daily-business window's tests: a database with the whole schema, the settings of a shop,
// cases written as the program writes them, and the window opened as the cockpit opens it.
#pragma once

#include "tests/support/TextAusgabe.h"
#include "shell/tests/fenster_fixture.h"

#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/settings/Zustandsfarben.h"
#include "database/tests/query_rows.h"
#include "documents/TagesgeschaeftFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "documents/Belegfenster.h"
#include "platform/ui/ButtonedEdit.h"

#include <QComboBox>
#include <QToolButton>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace korv::test {

class TagesgeschaeftFensterTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(QStringList{u"DELETE FROM TAGESGESCHAEFT"_qs, u"DELETE FROM CONFIGALL"_qs,
                              u"DELETE FROM UMSATZSTEUER"_qs});
        db().exec(u"INSERT INTO UMSATZSTEUER (\"UST_Bezeichnung\", \"UST_Prozent\", \"UST_Datum_Ab\", \"UST_Standard\") "
                  "VALUES ('Voll', 1900, 1, TRUE)"_qs);
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
    }
    void TearDown() override
    {
        Zustandsfarben().FarbListe.clear();
        DatenfensterTest::TearDown();
        db().exec(QStringList{u"DELETE FROM TAGESGESCHAEFT"_qs, u"DELETE FROM CONFIGALL"_qs,
                              u"DELETE FROM UMSATZSTEUER"_qs});
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRecordsErzeugen();
    }
    // Global settings stored in their bindings' types, as the settings window stores them.
    static void Einstellen(const QList<std::pair<QString, QString>>& Werte)
    {
        for (const auto& [Key, Wert] : Werte)
            EinstellungsZugriff::Instanz().Schreiben(u"Basis"_qs, Key, Wert);
    }
    // A case with the fields given as SQL literals beside its key.
    static void Fall(qint64 ID, const QList<std::pair<QString, QString>>& Felder)
    {
        QStringList Namen{u"\"TG_ID\""_qs}, Werte{QString::number(ID)};
        for (const auto& [Feld, Wert] : Felder) {
            Namen << u"\"%1\""_qs.arg(Feld);
            Werte << Wert;
        }
        db().exec(u"INSERT INTO TAGESGESCHAEFT (%1) VALUES (%2)"_qs.arg(Namen.join(u','), Werte.join(u',')));
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    // The window as the cockpit opens it.
    static TFTagesgeschaeft* Oeffnen()
    {
        BelegfensterAnmelden();
        EXPECT_TRUE(ProgFunc_Ausfuehren(u"verwaltung"_qs, u"Tagesgeschäft"_qs, nullptr, false, false));
        auto* f = FensterRegister::Offen<TFTagesgeschaeft>();
        EXPECT_NE(f, nullptr);
        return f ? Gezeigt(f) : nullptr;
    }
    // The keys the list shows, in its order.
    static QList<qint64> Liste(TFTagesgeschaeft* f) { return f->AngezeigteIDs(); }
    // Runs the steps in the next modal dialog once it is up (the call that shows it comes next).
    void ImDialog(std::function<void(QDialog*)> Schritte)
    {
        QTimer::singleShot(0, qApp, [this, Schritte] {
            QDialog* d = nullptr;
            const bool Da = QTest::qWaitFor([&d] {
                d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return d && d->isVisible();
            }, 2000);
            if (!Da) {
                ADD_FAILURE() << "kein Dialog";
                return;
            }
            ++DialogeBedient;
            Schritte(d);
        });
    }
    int DialogeBedient = 0;
};

} // namespace korv::test
