// The contacts window's tests: a real database with the whole schema, the window opened as the
// cockpit opens it, and the steps a user takes in a modal dialog (the change-merge dialog) handed
// in before the routine that shows it.
#pragma once

#include "shell/tests/fenster_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "masterdata/Kontakte.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace korv::test {

class KontakteTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        GlobConfRecordsErzeugen();
        for (const char* t : {"DIALOG", "KONTAKTAUFNAHME", "LIEFERANT", "PARTNER", "MITARBEITER", "BLACKLISTMAIL",
                              "WSOBJEKTE", "KONTAKTE", "POSTLEITZAHLEN"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        EinstellungsZugriff::InstanzSetzen(&einstellungen);
        TFkontakte::BrowserOeffnen = [this](const QUrl& u) {
            geoeffnet << u;
            return true;
        };
    }
    void TearDown() override
    {
        TFkontakte::BrowserOeffnen = nullptr;
        for (const auto& [b, k] : std::as_const(gesetzt))
            EinRecWertSetzen(b, k, QVariant());
        TransferListe.clear();
        TransferAntwort = {};
        DatenfensterTest::TearDown();
        EinstellungsZugriff::InstanzSetzen(nullptr);
    }

    // A global setting for this test, read by the window through either store.
    void Einstellen(const QString& Key, const QString& Wert)
    {
        EinRecWertSetzen(QStringLiteral("Basis"), Key, Wert);
        einstellungen.Schreiben(QStringLiteral("Basis"), Key, Wert);
        gesetzt.append({QStringLiteral("Basis"), Key});
    }

    // A contact as an older program or an import wrote it, created today.
    static void KontaktEinfuegen(int ID, const QString& Name, const QString& Vorname = {},
                                 const QString& Mail = {})
    {
        db().exec(QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_EMail", "KT_created_DT") )"
                                 R"(VALUES (%1, '%2', '%3', '%4', CURRENT_DATE - DATE '1899-12-30'))")
                      .arg(ID)
                      .arg(QString(Name).replace(QLatin1Char('\''), QStringLiteral("''")),
                           QString(Vorname).replace(QLatin1Char('\''), QStringLiteral("''")),
                           QString(Mail).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }

    static TFkontakte* Oeffnen()
    {
        return Gezeigt(TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, false));
    }

    // One value of the contact as stored.
    static QString Gespeichert(int ID, const char* Feld)
    {
        const QStringList r = queryRows(db().connection(),
                                        QStringLiteral(R"(SELECT "%1" FROM KONTAKTE WHERE "KT_ID" = %2)")
                                            .arg(QLatin1String(Feld))
                                            .arg(ID));
        return r.value(0);
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }

    // The value of a field in the list's current row.
    static QString ListenWert(TFkontakte* f, const char* Feld)
    {
        const data::Field* x = f->Kontakte().FDQ->findField(QLatin1String(Feld));
        return x && !x->isNull() ? x->asString() : QString();
    }

    // Leaves the edit as a click elsewhere does: it loses the focus.
    static void Verlassen(QWidget* w) { w->clearFocus(); }

    // The steps to take in the next modal dialog, which the routine called next shows.
    void Bedienen(std::function<void(QDialog*)> Schritte)
    {
        QTimer::singleShot(0, qApp, [this, Schritte] { Warten(Schritte, 0); });
    }
    int schritteGelaufen = 0;

    EinstellungenImSpeicher einstellungen;
    QList<QUrl> geoeffnet;

private:
    void Warten(std::function<void(QDialog*)> Schritte, int Versuch)
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (Versuch < 200)
                QTimer::singleShot(10, qApp, [this, Schritte, Versuch] { Warten(Schritte, Versuch + 1); });
            else
                ADD_FAILURE() << "Der Dialog ist nicht erschienen.";
            return;
        }
        ++schritteGelaufen;
        QPointer<QDialog> Dialog(d);
        Schritte(d);
        // Steps that failed may leave the dialog open: it is closed, so that the test ends.
        QTimer::singleShot(3000, qApp, [Dialog] {
            if (Dialog && Dialog->isVisible()) {
                ADD_FAILURE() << "Der Dialog blieb offen.";
                Dialog->reject();
            }
        });
    }
    QList<QPair<QString, QString>> gesetzt;
};

} // namespace korv::test
