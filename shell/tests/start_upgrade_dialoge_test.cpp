// The start on a database of the earlier program generation whose copy cannot be made, with the
// upgrade's dialogs shown for real and answered by their user with the keyboard: "Nein" to the
// question whether to upgrade without a copy ends the start with its message and leaves the
// database as it was; "Ja" upgrades it before anything is read in the program's layout, and the
// program then works with every setting of the earlier tables.
#include "shell/tests/start_fixture.h"
#include "shell/tests/frueherer_aufbau.h"

#include "controls/FensterRegister.h"
#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "shell/Cockpit.h"
#include "shell/Startbild.h"
#include "tests/support/Bedienung.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

namespace korv::test {
namespace {

class StartUpgradeDialoge : public StartTest {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        // The dialogs are the real ones, worked through their widgets.
        dialoge.reset();
        ui::DialogService::setRealDialogsWhenHeadless(true);
        Ini(ordner());
        QFile im(dir.filePath(QStringLiteral("datei")));
        ASSERT_TRUE(im.open(QIODevice::WriteOnly));
        im.close();
        // A backup folder below a file: it cannot be created, so no copy can be made.
        werte = {dir.filePath(QStringLiteral("datei/sicherung")), EinstellungsBenutzer(), EinstellungsComputer()};
        ASSERT_TRUE(VorlageKopieren(SchemaVorlage(), datenbank()));
        Ausfuehren(aufbau.Anweisungen(werte));
    }
    void TearDown() override
    {
        ui::DialogService::setRealDialogsWhenHeadless(false);
        StartTest::TearDown();
    }

    // Each dialog as it comes: its text kept, then the keys pressed. Dialogs beyond those
    // expected are closed with Escape (and show in the texts).
    void Beantworten(Dialoge& d, const std::vector<std::function<void(QMessageBox*)>>& Schritte)
    {
        auto bei = [&](std::function<void(QMessageBox*)> schritt) {
            d.Bei([this, schritt](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_TRUE(box) << w->metaObject()->className();
                texte << box->text();
                schritt(box);
            });
        };
        for (const auto& s : Schritte)
            bei(s);
        for (int i = 0; i < 3; ++i)
            bei([](QMessageBox*) { Taste(Qt::Key_Escape); });
    }

    // Return on the focused default button: "OK" of a message, "Nein" of the question.
    static void Enter(QMessageBox*) { Taste(Qt::Key_Return); }
    // The question's "Ja": Tab until it has the focus, then the space bar.
    static void Ja(QMessageBox* box)
    {
        for (int i = 0; i < 4 && !(QApplication::focusWidget() && qobject_cast<QAbstractButton*>(QApplication::focusWidget())
                                   && qobject_cast<QAbstractButton*>(QApplication::focusWidget())->text() == u"Ja");
             ++i)
            Taste(Qt::Key_Tab);
        ASSERT_EQ(qobject_cast<QAbstractButton*>(box->focusWidget())->text(), QStringLiteral("Ja"));
        Taste(Qt::Key_Space);
    }

    QStringList ErwarteteTexte() const
    {
        return {QStringLiteral("Ihre Datenbank wird jetzt aktualisiert. (Prüfung bei Programmstart)"),
                QStringLiteral("Zunächst wird eine Kopie der bisherigen Datenbank angelegt. \nSollte das Datenbank-Update "
                               "anschließend fehlschlagen und (im schlimmsten Fall) eine korrupte, also nicht mehr benutzbare, "
                               "Datenbank zurück lassen, können Sie durch die jetzt angelegte Datenbank-Kopie Ihre Daten retten."),
                // Filled by the template routine, each of its two parts ends in the blanks that routine appends.
                QStringLiteral("Der Ordner  %1  konnte nicht erstellt werden.      \n\nIn \"Globale Einstellungen\" im "
                               "Register Datenbank können Sie die entsprechende Einstellung vornehmen.      ")
                    .arg(werte.sicherungsordner),
                QStringLiteral("Die Kopie der Datenbank konnte nicht angelegt werden.\nSoll das Update der Datenbank "
                               "trotzdem, ohne Kopie, durchgeführt werden?")};
    }

    const FruehererAufbau aufbau = EinstellungenUndWerkstattDerFruherenGeneration();
    FruehererAufbauWerte werte;
    QStringList texte;
};

TEST_F(StartUpgradeDialoge, NeinZumUpdateOhneKopieBeendetDenStart)
{
    Dialoge d;
    Beantworten(d, {Enter, Enter, Enter, Enter, Enter});
    EXPECT_EQ(start.Starten(*qApp, Verbindung()), StartDatenbankNichtAktualisiert);
    QString ende = MeldungDatenbankNichtAktualisiert;
    EXPECT_EQ(texte.join(u'|').toStdString(),
              (ErwarteteTexte() << ende.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))).join(u'|').toStdString());
    // Nothing of the program showed the database; the database is as the earlier program left it.
    EXPECT_FALSE(FensterRegister::Offen<TFcockpit>());
    EXPECT_FALSE(FensterRegister::Offen<TFrahmen>()->isVisible());
    start.Freigeben();
    data::Connection c;
    data::ConnectionParams p;
    p.database = datenbank();
    c.setParams(p);
    c.open();
    EXPECT_EQ(queryRows(c, QStringLiteral(R"(SELECT "WSA_ID", "WSA_Zustand" FROM WSAUFTRAG ORDER BY 1)")),
              QStringList({"1|offen", "2|O'Neill €", "3|Größe ß"}));
    EXPECT_EQ(queryRows(c, QStringLiteral(R"(SELECT "Wert_S" FROM CONFIGALL WHERE "Key" = 'DB-Version')")),
              QStringList{"0.9.0.0"});
    EXPECT_FALSE(data::tableExists(c, QStringLiteral("AUFTRAG")));
}

TEST_F(StartUpgradeDialoge, JaZumUpdateOhneKopieAktualisiertVorDemLesen)
{
    // While the upgrade works, before the frame shows, the splash says which table it is at: at
    // its end, the last one.
    QString stand;
    auto erfolg = [&stand](QMessageBox* box) {
        if (TFStartbild* s = FensterRegister::Offen<TFStartbild>())
            stand = s->Lprogress->text();
        Enter(box);
    };
    Dialoge d;
    Beantworten(d, {Enter, Enter, Enter, Ja, erfolg});
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk);
    EXPECT_EQ(texte.join(u'|').toStdString(),
              (ErwarteteTexte() << QStringLiteral("Das Update der Datenbank war erfolgreich.")).join(u'|').toStdString());
    EXPECT_EQ(stand.toStdString(), DefinierteTabellenSammeln().last().toStdString());

    // What the earlier tables held is what the program now works with: the global settings, the
    // user's own, and the shop's name in the title.
    QVariant wert;
    ASSERT_TRUE(EinstellungLesen(BereichBasis, QStringLiteral("Basis_DB_SichernAbAlterJuengsteKopie_Stunden"), wert));
    EXPECT_EQ(wert.toInt(), 48);
    ASSERT_TRUE(EinstellungLesen(BereichAktuellerBenutzer, QStringLiteral("User_AnzahlDSproAbruf"), wert));
    EXPECT_EQ(wert.toInt(), 25);
    EXPECT_EQ(FensterRegister::Offen<TFrahmen>()->windowTitle(), QStringLiteral("Korvantis - Radhaus Größe"));
    RahmenZeigen();
    EXPECT_TRUE(FensterRegister::Offen<TFcockpit>()->isVisible());

    data::Connection c;
    data::ConnectionParams p;
    p.database = datenbank();
    c.setParams(p);
    c.open();
    for (const auto& [sql, zeilen] : aufbau.erwartet)
        EXPECT_EQ(queryRows(c, sql).join(u'\n').toStdString(), aufbau.Erwartet(zeilen, werte).join(u'\n').toStdString())
            << sql.toStdString();
    EXPECT_EQ(SchemaAbweichungen(c).join(u'\n').toStdString(), "");
}

} // namespace
} // namespace korv::test
