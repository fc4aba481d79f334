// The import of the previous generation's orders and cases through the windows' menus: the main
// frame with its progress bar and cancel button, the order and daily-business windows on a
// database with VAT rates and the labour-rate settings, files written in Windows-1252 into a
// folder of the test, and the file dialog worked through its widgets.
#pragma once

#include "documents/tests/auftrag_fenster_fixture.h"

#include "tests/support/TextAusgabe.h"

#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/tests/auftraege_altimport_dateien.h"
#include "database/tests/query_rows.h"
#include "shell/EntwicklerInfo.h"
#include "shell/Rahmen.h"
#include "shell/ShellEinstellungen.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "tests/support/Bedienung.h"
#include "tests/support/TempDir.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace korv::test {

class AltimportFensterTest : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        db().exec(QStringList{u"DELETE FROM TAGESGESCHAEFT"_s, u"DELETE FROM ARTIKEL"_s, u"DELETE FROM LIEFERANT"_s});
        // 50,00 € net at 19 %: 59,50 € gross an hour.
        Stundensatz(u"voll"_s, u"50"_s);
        Setzen(u"Basis_WSA_StundensatzIstNetto"_s, u"true"_s);
        // The database's version record went with the settings: the frame finds it current.
        ASSERT_TRUE(DBVersionSchreiben(ProgrammVersion()));
        // The cockpit is not part of these tests.
        ShellUserConfigSchreiben(u"User_Cockpit_zuletzt_Sichtbar"_s, false, Tdatentyp::b);
        ButtonAufblendenPauseSetzen([] {});
        rahmen = new TFrahmen();
        rahmen->show();
        ui::DialogService::setRealDialogsWhenHeadless(true);
        // The file dialog starts in the home folder: the test's files are there.
        home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(ordner.path()));
    }
    void TearDown() override
    {
        qputenv("HOME", home);
        ui::DialogService::setRealDialogsWhenHeadless(false);
        delete FensterRegister::Offen<TF_info>();
        WerkstattbelegTest::TearDown();
        delete rahmen.data();
        ButtonAufblendenPauseSetzen({});
        db().exec(QStringList{u"DELETE FROM TAGESGESCHAEFT"_s, u"DELETE FROM ARTIKEL"_s, u"DELETE FROM LIEFERANT"_s});
    }

    // A global setting stored in its binding's type, as the settings window stores it.
    // An empty value removes the setting.
    static void Setzen(const QString& Key, const QString& Wert)
    {
        if (Wert.isEmpty()) {
            // The bindings are made anew: a binding keeps the value of a row that is gone.
            db().exec(uR"(DELETE FROM CONFIGALL WHERE "CA_Key" = '%1')"_s.arg(Key));
            GlobConfRecordsErzeugen();
        } else
            EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, Key, Wert);
        GlobaleConfigsLesen();
    }
    // The labour rate's VAT name and amount (empty: not set).
    static void Stundensatz(const QString& USt, const QString& Betrag)
    {
        Setzen(u"Basis_WSA_StundensatzUSTBezeichnung"_s, USt);
        Setzen(u"Basis_WSA_StundensatzBetrag"_s, Betrag);
    }

    // A file of the records (their lines) in Windows-1252 in the test's folder.
    QString Datei(const QString& Name, const QList<QStringList>& Saetze)
    {
        QByteArray b;
        for (const QStringList& s : Saetze)
            b += AltDateiBytes(s);
        return DateiMitBytes(Name, b);
    }
    QString DateiMitBytes(const QString& Name, const QByteArray& Bytes)
    {
        const QString Pfad = ordner.filePath(Name);
        QFile f(Pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Bytes);
        return Pfad;
    }

    // Chooses the menu's import as the user does: in the file dialog, which opens in the home
    // folder (the test's folder), a double click on the file once the dialog lists it, then "Ja"
    // to the question.
    void Importieren(QWidget* Fenster, const QString& Eintrag, const QString& Pfad)
    {
        dialoge->showReal().answer(ui::DialogButton::Yes);
        Dialoge d;
        d.Bei([this, Pfad](QWidget* Dialog) {
            DateiDialogTitel = Dialog->windowTitle();
            DateiDoppelklicken(Dialog, QFileInfo(Pfad).fileName());
        });
        ASSERT_TRUE(MenueWaehlen(Fenster, {u"Datei"_s, Eintrag}));
        EXPECT_EQ(d.Offen(), 0) << "Der Dateidialog ist nicht erschienen.";
    }
    // The file of that name in the dialog's list, double-clicked once the list shows it (the
    // dialog reads the folder in the background).
    static void DateiDoppelklicken(QWidget* Dialog, const QString& Name)
    {
        QAbstractItemView* Liste = nullptr;
        QModelIndex Datei;
        const bool Gezeigt = WartenBis([&] {
            for (QAbstractItemView* v : Dialog->findChildren<QAbstractItemView*>()) {
                if (!v->isVisible() || (v->objectName() != u"listView"_s && v->objectName() != u"treeView"_s))
                    continue;
                for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r)
                    if (v->model()->index(r, 0, v->rootIndex()).data().toString() == Name) {
                        Liste = v;
                        Datei = v->model()->index(r, 0, v->rootIndex());
                        return true;
                    }
            }
            return false;
        });
        if (!Gezeigt) {
            ADD_FAILURE() << "Der Dateidialog zeigt " << Name.toStdString() << " nicht.";
            Taste(Qt::Key_Escape);
            return;
        }
        Liste->scrollTo(Datei);
        Doppelklicken(Liste->viewport(), Liste->visualRect(Datei).center());
    }

    // The text of the list of what could not be read or imported; empty when it was not shown.
    static QString Bericht()
    {
        TF_info* i = FensterRegister::Offen<TF_info>();
        return i && i->isVisible() ? i->Minfo->toPlainText().remove(u'\r') : QString();
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    QProgressBar* Fortschrittsbalken() const { return rahmen->findChild<QProgressBar*>(u"PB1"_s); }
    QPushButton* AbbrechenKnopf() const { return rahmen->findChild<QPushButton*>(u"B_STB_abbrechen"_s); }

    TempDir ordner;
    QByteArray home;
    QPointer<TFrahmen> rahmen;
    QString DateiDialogTitel;
};

} // namespace korv::test
