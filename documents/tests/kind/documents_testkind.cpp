// A workstation of its own for the tests of the documents' windows that need several at once.
//
//   documents_testkind auftraege <datenbank> <passwort> <anzahl> <name>
//       Opens the order window on the database with the settings stored there, prints "BEREIT",
//       waits for a line on stdin, then enters <anzahl> new orders one after the other as the user
//       does ("Neu", the customer "<name>-<i>" and a phone typed, "Neu" again) and prints, for each,
//       "NUMMER <own number the window shows>" when it was saved, else "OFFEN"; then every message
//       shown as "MELDUNG <text>".
//   documents_testkind belege <datenbank> <passwort> <anzahl> <name>
//       Opens the invoice and the quote window side by side, prints "BEREIT", waits for a line on
//       stdin, then enters <anzahl> new invoices and <anzahl> new quotes by turns as the user does
//       (the customer "<name>-<i>" typed, saved with the second "Neu") and prints, for each,
//       "RECHNUNG <own number>" resp. "ANGEBOT <own number>" when it was saved, else "OFFEN";
//       then every message shown as "MELDUNG <text>".
//   documents_testkind beschaedigt <datenbank>
//       Works the invoice window on a damaged database (shell/tests/beschaedigtes_fenster.h).
#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/DebRechFenster.h"
#include "shell/tests/arbeitsplatz_anmeldung.h"
#include "shell/tests/beschaedigtes_fenster.h"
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
    test::ArbeitsplatzAnmelden(c, a[0], a[1]);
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
    test::ArbeitsplatzAbmelden(c, Dialoge);
    return 0;
}

int Belege(const QStringList& a)
{
    if (a.size() < 4)
        return 2;
    data::Connection c;
    test::ArbeitsplatzAnmelden(c, a[0], a[1]);
    ui::ScriptedDialogs Dialoge;
    {
        TFDebRech* r = TFDebRech::Fensterzeigen(false);
        TF_Angebot* q = TF_Angebot::Fensterzeigen(false);
        for (QWidget* f : {static_cast<QWidget*>(r), static_cast<QWidget*>(q)}) {
            f->activateWindow();
            if (!QTest::qWaitForWindowExposed(f))
                return 1;
        }
        test::KindAufStartWarten();
        for (int i = 0; i < a[2].toInt(); ++i) {
            const QString Kunde = a[3] + QLatin1Char('-') + QString::number(i);
            r->activateWindow();
            if (r->Kopftabelle().AQ == AQ_Suchen)
                QTest::mouseClick(r->ui.Babbrechen, Qt::LeftButton);
            QTest::mouseClick(r->ui.Bneu, Qt::LeftButton);
            Tippen(r->ui.E_KontaktRgName2, Kunde);
            QTest::mouseClick(r->ui.Bneu, Qt::LeftButton);
            if (r->Kopftabelle().AQ == AQ_Neu) {
                KindAusgeben(QStringLiteral("OFFEN"));
                QTest::mouseClick(r->ui.Babbrechen, Qt::LeftButton);
            } else {
                KindAusgeben(QStringLiteral("RECHNUNG ") + r->ui.EeigeneNr->text());
            }

            q->activateWindow();
            if (q->Kopf().AQ == AQ_Suchen)
                QTest::mouseClick(q->ui.Babbrechen, Qt::LeftButton);
            QTest::mouseClick(q->ui.Bneu, Qt::LeftButton);
            Tippen(q->ui.E_Kontaktname, Kunde);
            Tippen(q->ui.E_KontaktMobil, QStringLiteral("0171 1"));
            QTest::mouseClick(q->ui.Bneu, Qt::LeftButton);
            if (q->Kopf().AQ == AQ_Neu) {
                KindAusgeben(QStringLiteral("OFFEN"));
                QTest::mouseClick(q->ui.Babbrechen, Qt::LeftButton);
            } else {
                KindAusgeben(QStringLiteral("ANGEBOT ")
                             + q->findChild<QLineEdit*>(q->Namen().Eigen)->text());
            }
        }
        delete q;
        delete r;
    }
    test::ArbeitsplatzAbmelden(c, Dialoge);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return test::KindStarten(argc, argv,
                             {{QStringLiteral("auftraege"), Auftraege},
                              {QStringLiteral("belege"), Belege},
                              {QStringLiteral("beschaedigt"), [](const QStringList& a) {
                                   return test::BeschaedigtesFensterBedienen(
                                       a, [] { return TFDebRech::Fensterzeigen(false); }, QStringLiteral("DBG_DebRechHead"),
                                       QStringLiteral("E_KontaktRgName2"));
                               }}});
}
