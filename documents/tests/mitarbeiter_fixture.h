// The employee window's tests: three contacts, three employees (Max with F7, Tom with F8, AB), an
// order that names "ABC" as its mechanic and a quote taken by "Tommy"; helpers that work the window's pages, pickers and combos by keys
// and mouse.
#pragma once

#include "shell/tests/dialog_bediener.h"
#include "shell/tests/fenster_fixture.h"

#include "core/Datum.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/Bedienung.h"
#include "platform/ui/DateTimePicker.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace korv::test {

class MitarbeiterTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec({QStringLiteral("DELETE FROM ENTLOHNUNG"), QStringLiteral("DELETE FROM ZEITPLANUNG"),
                   QStringLiteral("DELETE FROM AUFTRAGARBEITEN"), QStringLiteral("DELETE FROM AUFTRAG"), QStringLiteral("DELETE FROM ANGEBOT"),
                   QStringLiteral("DELETE FROM MITARBEITER"),
                   QStringLiteral("DELETE FROM KONTAKTE WHERE \"KT_ID\" IN (601, 602, 603, 604)")});
        db().exec({QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Anrede", "KT_Vorname", "KT_Name", "KT_Adresse1", "KT_PLZ", "KT_Ort", "KT_Mobil") )"
                                  R"(VALUES (601, 'Frau', 'Eva', 'Kranz', 'Am Markt 1', '29221', 'Celle', '0170 1'))"),
                   QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name") VALUES (602, 'Max', 'Berg'))"),
                   QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name") VALUES (603, 'Tom', 'Evers'))"),
                   QStringLiteral(R"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name") VALUES (604, 'Ada', 'Bauer'))"),
                   QStringLiteral(R"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (602, 'Max', 'F7'))"),
                   QStringLiteral(R"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (603, 'Tom', 'F8'))"),
                   QStringLiteral(R"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (604, 'AB'))"),
                   QStringLiteral(R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_MitarbeiterZustaendig", "WSA_Zustand") VALUES (1, 'ABC', 'ERLEDIGT'))"),
                   QStringLiteral(R"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Annehmer") VALUES (1, 'Tommy'))")});
    }

    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QStringList ListenSpalten(const QTableView* Liste, const QStringList& Titel)
    {
        return korv::test::ListenSpalten(Liste, Titel);
    }

    // The page of the tab widget, chosen by a click on its tab.
    static void SeiteKlicken(QTabWidget* PC, QWidget* Seite)
    {
        QTabBar* Leiste = PC->tabBar();
        QTest::mouseClick(Leiste, Qt::LeftButton, {}, Leiste->tabRect(PC->indexOf(Seite)).center());
    }
    // A date typed into the picker as "dd.MM.yyyy" (an open calendar closed with Esc first), then
    // the field left with a click into the next one, when given.
    static void DatumTippen(ui::DateTimePicker* p, const QDate& d, QWidget* Danach = nullptr)
    {
        if (p->popupVisible())
            QTest::keyClick(p->calendar(), Qt::Key_Escape);
        ASSERT_FALSE(p->popupVisible());
        // The window is active again once the calendar is gone, as on a desktop.
        p->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p->window()));
        p->setFocus();
        QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
        TextEintippen(p, d.toString(QStringLiteral("dd.MM.yyyy")));
        if (Danach)
            QTest::mouseClick(Danach, Qt::LeftButton);
    }
    // The text typed into a combo that takes typing, its old text gone first.
    static void ComboTippen(QComboBox* c, const QString& Text)
    {
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        TextEintippen(c->lineEdit(), Text);
    }
    // The item chosen in a combo that takes no typing, stepped to with the arrow keys (each step
    // a choice of its own, as the user's).
    static void Auswaehlen(QComboBox* c, const QString& Text)
    {
        const int Ziel = c->findText(Text);
        ASSERT_GE(Ziel, 0) << Text.toStdString();
        c->setFocus();
        while (c->currentIndex() != Ziel) {
            const int Vorher = c->currentIndex();
            QTest::keyClick(c, Vorher < Ziel ? Qt::Key_Down : Qt::Key_Up);
            if (c->currentIndex() == Vorher)
                return; // refused: the combo went back
        }
    }

    DialogBediener Dialoge;
};

} // namespace korv::test
