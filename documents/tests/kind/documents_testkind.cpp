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
#include "tests/support/Testkind.h"

#include <QTest>

using namespace korv;

namespace {

using test::KindAusgeben;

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
        test::KindAufStartWarten();
        for (int i = 0; i < a[2].toInt(); ++i) {
            if (f->Kopf().AQ == AQ_Suchen)
                QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
            QTest::mouseClick(f->ui.Bneu, Qt::LeftButton);
            Tippen(f->ui.E_Kontaktname, a[3] + QLatin1Char('-') + QString::number(i));
            Tippen(f->ui.E_KontaktMobil, QStringLiteral("0171 1"));
            QTest::mouseClick(f->ui.Bneu, Qt::LeftButton);
            if (f->Kopf().AQ == AQ_Neu) {
                KindAusgeben(QStringLiteral("OFFEN"));
                QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
            } else {
                KindAusgeben(QStringLiteral("NUMMER ") + f->ui.E_EigeneAuftragsNr->text());
            }
        }
        delete f;
    }
    QStringList Meldungen;
    for (const auto& q : Dialoge.asked())
        Meldungen << q.text;
    test::KindMeldungenAusgeben(Meldungen);
    EinstellungsZugriff::InstanzSetzen(nullptr);
    SQLDatenbankSetzen(nullptr);
    c.close();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return test::KindStarten(argc, argv, {{QStringLiteral("auftraege"), Auftraege}});
}
