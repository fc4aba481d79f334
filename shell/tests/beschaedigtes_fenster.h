// A data window worked on a damaged database, in a workstation process of its own (the helper
// programs of tests/support/Testkind.h): an engine that meets a damaged page may fail every call
// after it, and a program that aborted or hung must not take the test with it.
//
// In the helper program (the kind "beschaedigt <datenbank>"):
//   return test::BeschaedigtesFensterBedienen(a, [] { return TFDebRech::Fensterzeigen(false); },
//                                             u"DBG_DebRechHead"_s, u"E_KontaktRgName2"_s);
// It opens the window, searches every row ("Suche", "Suche starten"), scrolls the list to its end
// by keys, types into the field of the shown row (of a new record when the list stayed empty) and
// saves it with the button that shows "Speichern" (cancelling when the save failed), closes the window by its close button and the
// connection, and answers, line by line: "GELESEN <rows>" after the search, "GEROLLT <rows>"
// after the scroll, "GESPEICHERT" or "NICHT GESPEICHERT", "GESCHLOSSEN" or "OFFEN", every message
// shown as "MELDUNG <text>", and "ENDE".
//
// In the test: BeschaedigtesFensterStarten runs it and collects what it answered.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/tests/arbeitsplatz_anmeldung.h"
#include "tests/support/Eintippen.h"
#include "tests/support/Seitenschaden.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Testkind.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace korv::test {

// `NeuVorbereiten` enters what a new record of the window needs besides the field (may be empty).
inline int BeschaedigtesFensterBedienen(const QStringList& a, const std::function<TDatenfensterForm*()>& Oeffnen,
                                        const QString& Liste, const QString& Feld,
                                        const std::function<void(TDatenfensterForm*)>& NeuVorbereiten = {})
{
    if (a.size() < 1)
        return 2;
    data::Connection c;
    ArbeitsplatzAnmelden(c, a[0], QString());
    ui::ScriptedDialogs Dialoge;
    {
        QPointer<TDatenfensterForm> f = Oeffnen();
        if (!f)
            return 1;
        f->activateWindow();
        if (!QTest::qWaitForWindowExposed(f))
            return 1;
        auto* liste = f->findChild<QTableView*>(Liste);
        auto* feld = f->findChild<QLineEdit*>(Feld);
        auto knopf = [&](const QString& Name) { return f->findChild<QPushButton*>(Name); };
        if (!liste || !feld || !knopf(QStringLiteral("Bsuchen")) || !knopf(QStringLiteral("Babbrechen")))
            return 1;
        auto zeilen = [&] { return QString::number(liste->model() ? liste->model()->rowCount() : 0); };

        // Every row: the search entered and started with empty fields.
        QTest::mouseClick(knopf(QStringLiteral("Bsuchen")), Qt::LeftButton);
        if (knopf(QStringLiteral("Bsuchen"))->text() == QStringLiteral("Suche starten"))
            QTest::mouseClick(knopf(QStringLiteral("Bsuchen")), Qt::LeftButton);
        KindAusgeben(QStringLiteral("GELESEN ") + zeilen());
        // A search that failed leaves the window searching: the user leaves it.
        if (knopf(QStringLiteral("Bsuchen"))->text() == QStringLiteral("Suche starten"))
            QTest::mouseClick(knopf(QStringLiteral("Babbrechen")), Qt::LeftButton);

        // To the end of the list page by page, as the list fetches its further rows.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(liste, Qt::Key_PageDown);
            QCoreApplication::processEvents();
        }
        QTest::keyClick(liste, Qt::Key_End);
        QCoreApplication::processEvents();
        KindAusgeben(QStringLiteral("GEROLLT ") + zeilen());

        // The shown row changed and saved; in an empty list a new record is entered instead.
        if (liste->model() && liste->model()->rowCount() == 0 && knopf(QStringLiteral("Bneu"))) {
            QTest::mouseClick(knopf(QStringLiteral("Bneu")), Qt::LeftButton);
            if (NeuVorbereiten)
                NeuVorbereiten(f);
        }
        feld->setFocus();
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClick(feld, Qt::Key_End);
        TextEintippen(feld, QStringLiteral(" geändert"));
        QPushButton* speichern = nullptr;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->text() == QStringLiteral("Speichern"))
                speichern = b;
        if (speichern)
            QTest::mouseClick(speichern, Qt::LeftButton);
        const bool gespeichert = speichern && f->Kopf().AQ != AQ_Aendern && f->Kopf().AQ != AQ_Neu;
        KindAusgeben(gespeichert ? QStringLiteral("GESPEICHERT") : QStringLiteral("NICHT GESPEICHERT"));
        if (!gespeichert && knopf(QStringLiteral("Babbrechen"))->isEnabled())
            QTest::mouseClick(knopf(QStringLiteral("Babbrechen")), Qt::LeftButton);

        // Closed as its user closes it.
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KindAusgeben(f ? QStringLiteral("OFFEN") : QStringLiteral("GESCHLOSSEN"));
        delete f.data();
    }
    ArbeitsplatzAbmelden(c, Dialoge);
    KindAusgeben(QStringLiteral("ENDE"));
    return 0;
}

// What the helper program answered, and how it ended.
struct TKindErgebnis {
    bool Beendet = false;
    QProcess::ExitStatus Status = QProcess::NormalExit;
    int Code = -1;
    QStringList Zeilen;
    QString Fehlerkanal;
    QStringList Meldungen() const
    {
        QStringList m;
        for (const QString& z : Zeilen)
            if (z.startsWith(QStringLiteral("MELDUNG ")))
                m << z.mid(8);
        return m;
    }
};

// Runs the helper program on the database; one that has not ended within the limit is killed.
inline TKindErgebnis BeschaedigtesFensterStarten(const QString& Programm, const QString& Datenbank, int GrenzeMs = 120000)
{
    TKindErgebnis e;
    QProcess p;
    p.setProgram(Programm);
    p.setArguments({QStringLiteral("beschaedigt"), Datenbank});
    p.start();
    e.Beendet = p.waitForFinished(GrenzeMs);
    if (!e.Beendet) {
        p.kill();
        p.waitForFinished(-1);
    }
    e.Status = p.exitStatus();
    e.Code = p.exitCode();
    for (const QString& z : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!z.isEmpty())
            e.Zeilen << z;
    e.Fehlerkanal = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// Overwrites the data page that holds the row `Bedingung` selects of `Tabelle` (whole, or all
// but its header) in the test's database, and leaves the database closed for the helper program.
inline void ZeilenseiteBeschaedigen(TestDatabase& db, const QString& Tabelle, const QString& Bedingung, bool Ganz)
{
    data::Connection& c = db.connection();
    c.close();
    QByteArray inhalt = DateiLesen(db.filePath());
    c.open();
    const qint64 seite = DatenseiteDerZeile(c, inhalt, Tabelle, Bedingung);
    c.close();
    ASSERT_GT(seite, 0) << Tabelle.toStdString();
    ASSERT_EQ(quint8(inhalt.at(seite * SeitenGroesse)), Daten);
    SeiteUeberschreiben(inhalt, seite, Ganz);
    ASSERT_TRUE(DateiSchreiben(db.filePath(), inhalt));
}

// What every run on a damaged database shows: the program neither aborted nor hung, its window
// closed, and the user read that the database may be damaged and what to do, never the generic
// error with the offer of a support mail.
inline void BeschaedigungGemeldet(const TKindErgebnis& e)
{
    EXPECT_TRUE(e.Beendet) << "hängt: " << e.Zeilen.join(u'\n').toStdString();
    EXPECT_EQ(e.Status, QProcess::NormalExit) << "abgebrochen: " << e.Fehlerkanal.toStdString();
    EXPECT_EQ(e.Code, 0) << e.Zeilen.join(u'\n').toStdString() << e.Fehlerkanal.toStdString();
    EXPECT_TRUE(e.Zeilen.contains(QStringLiteral("GESCHLOSSEN"))) << e.Zeilen.join(u'\n').toStdString();
    EXPECT_TRUE(e.Zeilen.contains(QStringLiteral("ENDE")));
    const QStringList m = e.Meldungen();
    bool beschaedigt = false;
    for (const QString& t : m) {
        EXPECT_FALSE(t.contains(QStringLiteral("Leider ist ein Fehler aufgetreten"))) << t.toStdString();
        if (t.contains(QStringLiteral("Die Datenbank ist möglicherweise beschädigt")) && t.contains(QStringLiteral("gfix -validate"))
            && t.contains(QStringLiteral("aus der letzten Sicherung wieder her")))
            beschaedigt = true;
    }
    EXPECT_TRUE(beschaedigt) << m.join(u'\n').toStdString();
}

} // namespace korv::test
