// A workstation of its own for the rental tests that need several at once.
//
//   rental_testkind zeile <datenbank> <passwort> <auftrag> <objekt> <anzahl>
//       Opens the rental-order window on the database with the settings stored there, clicks the
//       order in the list, begins a new line on the page "Objekte" as the user does (the object
//       chosen in its list, the quantity typed), prints "BEREIT", waits for a line on stdin, then
//       saves the line with the second "Neu" and prints "GESPEICHERT" or "ABGELEHNT"; then every
//       message shown as "MELDUNG <text>".
//   rental_testkind beschaedigt <datenbank>
//       Works the rental-order window on a damaged database (shell/tests/beschaedigtes_fenster.h).
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/DateTimePicker.h"
#include "rental/MietheadFenster.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/tests/arbeitsplatz_anmeldung.h"
#include "shell/tests/beschaedigtes_fenster.h"
#include "tests/support/Eintippen.h"
#include "tests/support/Testkind.h"

#include <QTabBar>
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

// Clicks the row of the table's list whose field holds the text; false when there is none.
bool ZeileKlicken(TDatenfensterForm* f, const QString& Tabelle, const QString& Feld, const QString& Wert)
{
    TDatenfensterTabelle* T = f->Kern().Tabelle(Tabelle);
    if (!T)
        return false;
    data::Dataset* q = T->FDQ;
    q->fetchAll();
    for (int i = 0; i < q->recordCount(); ++i)
        if (q->value(i, q->fieldByName(Feld)->index()).toString() == Wert) {
            TDBGrid_plus* Grid = f->DBG(*T);
            QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Grid->model()->index(i, 1)).center());
            return true;
        }
    return false;
}

int Zeile(const QStringList& a)
{
    if (a.size() < 5)
        return 2;
    data::Connection c;
    test::ArbeitsplatzAnmelden(c, a[0], a[1]);
    ui::ScriptedDialogs Dialoge;
    {
        TFmiethead* f = TFmiethead::Fensterzeigen(false);
        f->activateWindow();
        if (!QTest::qWaitForWindowExposed(f) || !ZeileKlicken(f, QStringLiteral("MIETHEAD"), QStringLiteral("MIH_ID"), a[2]))
            return 1;
        QTabBar* Reiter = f->ui.PCmiethead->tabBar();
        QTest::mouseClick(Reiter, Qt::LeftButton, {}, Reiter->tabRect(1).center());
        QTest::mouseClick(f->ui.BzeileNeu, Qt::LeftButton);
        f->ui.CobObjekt->setFocus();
        if (f->Zeilen().AQ != AQ_Neu || !test::EintragWaehlen(f->ui.CobObjekt, a[3]))
            return 1;
        f->activateWindow();
        Tippen(f->ui.CobObjektAnzahl->lineEdit(), a[4]);
        QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
        test::KindAufStartWarten();
        QTest::mouseClick(f->ui.BzeileNeu, Qt::LeftButton);
        KindAusgeben(f->Zeilen().AQ == AQ_Neu ? QStringLiteral("ABGELEHNT") : QStringLiteral("GESPEICHERT"));
        if (f->Zeilen().AQ == AQ_Neu)
            QTest::mouseClick(f->ui.BzeileAbbrechen, Qt::LeftButton);
        delete f;
    }
    test::ArbeitsplatzAbmelden(c, Dialoge);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return test::KindStarten(argc, argv,
                             {{QStringLiteral("zeile"), Zeile},
                              {QStringLiteral("beschaedigt"), [](const QStringList& a) {
                                   return test::BeschaedigtesFensterBedienen(
                                       a, [] { return TFmiethead::Fensterzeigen(false); }, QStringLiteral("DBG_Miethead"),
                                       QStringLiteral("E_Kontaktname"), [](TDatenfensterForm* f) {
                                           // A new order needs its days: today, typed into both pickers.
                                           for (const char* Name : {"DTPstartdatum", "DTPzieldatum"}) {
                                               auto* p = f->findChild<ui::DateTimePicker*>(QString::fromLatin1(Name));
                                               p->setFocus();
                                               p->selectAll();
                                               QTest::keyClicks(p, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
                                               QTest::keyClick(p, Qt::Key_Tab);
                                           }
                                       });
                               }}});
}
