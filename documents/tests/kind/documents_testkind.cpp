// A workstation of its own for the tests of the documents' windows that need several at once.
//
//   documents_testkind auftraege <datenbank> <passwort> <anzahl> <name>
//       Opens the order window on the database with the settings stored there, prints "BEREIT",
//       waits for a line on stdin, then enters <anzahl> new orders one after the other as the user
//       does ("Neu", the customer "<name>-<i>" and a phone typed, "Neu" again) and prints, for each,
//       "NUMMER <own number the window shows>" when it was saved, else "OFFEN"; then every message
//       shown as "MELDUNG <text>".
#include "core/Benutzerrechte.h"
#include "core/Datenfelder.h"
#include "core/EinstellungsZugriff.h"
#include "core/ProgFuncs.h"
#include "core/Programm.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/sql/SQLAbfragen.h"
#include "documents/AuftragFenster.h"
#include "platform/data/Connection.h"
#include "platform/ui/DialogService.h"
#include "tests/support/Eintippen.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

using namespace korv;

namespace {

void Ausgeben(const QString& Zeile)
{
    std::fputs((Zeile + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void Tippen(QLineEdit* e, const QString& Text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    test::TextEintippen(e, Text);
}

int Auftraege(const QStringList& a)
{
    if (a.size() < 4)
        return 2;
    data::Connection c;
    data::ConnectionParams p;
    p.database = a[0];
    p.password = a[1];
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
    ui::ScriptedDialogs Dialoge;
    {
        TF_Auftrag* f = TF_Auftrag::Fensterzeigen(false);
        f->activateWindow();
        if (!QTest::qWaitForWindowExposed(f))
            return 1;
        Ausgeben(QStringLiteral("BEREIT"));
        std::string Zeile;
        std::getline(std::cin, Zeile);
        for (int i = 0; i < a[2].toInt(); ++i) {
            if (f->Kopf().AQ == AQ_Suchen)
                QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
            QTest::mouseClick(f->ui.Bneu, Qt::LeftButton);
            Tippen(f->ui.E_Kontaktname, a[3] + QLatin1Char('-') + QString::number(i));
            Tippen(f->ui.E_KontaktMobil, QStringLiteral("0171 1"));
            QTest::mouseClick(f->ui.Bneu, Qt::LeftButton);
            if (f->Kopf().AQ == AQ_Neu) {
                Ausgeben(QStringLiteral("OFFEN"));
                QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
            } else {
                Ausgeben(QStringLiteral("NUMMER ") + f->ui.E_EigeneAuftragsNr->text());
            }
        }
        delete f;
    }
    for (const auto& q : Dialoge.asked())
        Ausgeben(QStringLiteral("MELDUNG ") + QString(q.text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    EinstellungsZugriff::InstanzSetzen(nullptr);
    SQLDatenbankSetzen(nullptr);
    c.close();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    if (a.isEmpty())
        return 2;
    const QString Art = a.takeFirst();
    try {
        if (Art == QStringLiteral("auftraege"))
            return Auftraege(a);
    } catch (const std::exception& e) {
        Ausgeben(QStringLiteral("FEHLER ") + QString::fromUtf8(e.what()));
        return 1;
    }
    return 2;
}
