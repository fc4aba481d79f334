// The dispatcher's table on its edge cases: chapters and groups, the cut at "(", exact topics,
// topics whose window is not part of the program yet, windows handed back, rights and the
// administrator password, system functions.
#include "shell/tests/schema_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "tests/support/TextAusgabe.h"
#include "core/EinstellungsZugriff.h"
#include "database/connection/DatConn.h"
#include "database/connection/Datensicherung.h"
#include "database/settings/ProgrammInfo.h"
#include "shell/Cockpit.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/Rahmen.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"
#include "shell/Statusleiste.h"

#include <QApplication>
#include <QPointer>

namespace korv::test {
namespace {

class Dispatcher : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        VerbindungsDaten.EinPlatzSystem = true;
        ProgFuncWartePauseMs = 1;
        // Stand-in windows of other units: each show routine opens its window by name and
        // records the background flag it was given.
        for (const auto& [thema, name] : std::vector<std::pair<QString, QString>>{
                 {"Artikel", "F_Artikel"}, {"Aufträge", "F_Auftrag"}, {"Mietauftrag", "Fmiethead"},
                 {"Bilder", "FBilder"}, {"Kontaktaufnahme", "Fkontakte"}, {"Benutzer-Rechte", "FBenutzerRechte"},
                 {"Tacho-Maßzahl", "F_Tachomasszahl"}, {"Miet-Termine senden", ""}}) {
            ProgFuncZielSetzen(thema, [this, thema = thema, name = name](bool hintergrund) {
                aufrufe << thema + (hintergrund ? QStringLiteral(" bg") : QString());
                if (name.isEmpty() || OffenesFenster(name))
                    return;
                auto* w = new QWidget(nullptr, Qt::Window);
                w->setObjectName(name);
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->show();
                fenster << w;
            });
        }
    }
    void TearDown() override
    {
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        for (const QPointer<QWidget>& w : fenster)
            delete w.data();
        delete FensterRegister::Offen<TFcockpit>();
        VerbindungsDaten.EinPlatzSystem = false;
        ProgFuncWartePauseMs = 100;
        SchemaTest::TearDown();
    }
    QStringList aufrufe;
    QList<QPointer<QWidget>> fenster;
};

TEST_F(Dispatcher, KapitelThemaUndZurueckgegebenesFenster)
{
    struct Fall {
        const char* kapitel;
        const char* thema;
        bool zurueck;
        bool ergebnis;
        const char* aufruf;  // what the show routine received; empty: nothing ran
        const char* fenster; // the window handed back; empty: none
    };
    const std::vector<Fall> faelle = {
        {"", "Artikel", true, true, "Artikel bg", "F_Artikel"},
        {"Vermietung", "Artikel", true, true, "Artikel bg", "F_Artikel"},
        {"  VERMIETUNG ", "Artikel", false, true, "Artikel bg", ""},
        {"Werkstatt", "Mietauftrag", true, false, "", ""},
        {"Vermietung", "Mietauftrag (Vermietung)", true, true, "Mietauftrag bg", "Fmiethead"},
        {"", "aufträge", true, false, "", ""},
        {"auftragswesen", "Aufträge", true, true, "Aufträge bg", "F_Auftrag"},
        {"", "Bilder", true, true, "Bilder", "FBilder"},
        {"Werkstatt", "Tacho-Maßzahl", true, true, "Tacho-Maßzahl", ""},
        {"Verwaltung", "Kontaktaufnahme", true, true, "Kontaktaufnahme bg", "Fkontakte"},
        {"", "Gibt es nicht", true, false, "", ""},
        // Windows of units not yet in the program answer as unknown topics.
        {"Auftragswesen", "Angebote", true, false, "", ""},
        {"", "Kettenlänge", true, false, "", ""},
        // A topic of another chapter is still found when the chapter does not fit its group.
        {"System", "Artikel", true, true, "Artikel bg", "F_Artikel"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kapitel) + " / " + f.thema);
        aufrufe.clear();
        QWidget* form = reinterpret_cast<QWidget*>(1);
        const bool e = ProgFunc_Ausfuehren(QString::fromUtf8(f.kapitel), QString::fromUtf8(f.thema), &form,
                                           f.zurueck, true);
        EXPECT_EQ(e, f.ergebnis);
        EXPECT_EQ(aufrufe.join("|"), QString::fromUtf8(f.aufruf));
        EXPECT_EQ(form ? form->objectName() : QString(), QString::fromUtf8(f.fenster));
    }
}

TEST_F(Dispatcher, CockpitWirdErzeugtUndUmgeschaltet)
{
    ASSERT_FALSE(FensterRegister::Offen<TFcockpit>());
    QWidget* form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Vermietung"), QStringLiteral(" Cockpit "), &form, true, false));
    ASSERT_TRUE(FensterRegister::Offen<TFcockpit>());
    EXPECT_TRUE(FensterRegister::Offen<TFcockpit>()->isVisible());
    EXPECT_EQ(form, nullptr);
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), QStringLiteral("cockpit"), nullptr, false, false));
    ASSERT_TRUE(FensterRegister::Offen<TFcockpit>());
    EXPECT_FALSE(FensterRegister::Offen<TFcockpit>()->isVisible());
}

TEST_F(Dispatcher, EinFensterDasNichtEntstehenKannWirdGemeldet)
{
    // A window whose making fails in the database (a new database without its tables) is
    // reported, and the program goes on.
    ProgFuncZielSetzen(QStringLiteral("Artikel"), [](bool) {
        data::Statement s(SQLVerbindungOffen(), QStringLiteral("SELECT 1 FROM KEINE_SOLCHE_TABELLE"));
    });
    QWidget* form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Stammdaten"), QStringLiteral("Artikel"), &form, true, false));
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_TRUE(dialoge->asked()[0].text.startsWith(
        QStringLiteral("Leider ist ein Fehler aufgetreten.\r\n\r\nFehlermeldung: Die SQL-Anweisung ist fehlerhaft")))
        << dialoge->asked()[0].text.toStdString();
    EXPECT_TRUE(dialoge->asked()[0].text.contains(QStringLiteral("KEINE_SOLCHE_TABELLE")));
}

TEST_F(Dispatcher, RechteUndAdministratorPasswort)
{
    // The right "a" refused: the administrator password is asked, cancelled, nothing runs.
    Programm().Rechte.UserRightsListe = {{QStringLiteral("Miet-Termine senden"), true, true, false, true, true}};
    dialoge->answer(ui::DialogAnswer::cancelled());
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Vermietung"), QStringLiteral("Miet-Termine senden"), nullptr,
                                    false, false));
    EXPECT_TRUE(aufrufe.isEmpty());
    Programm().Rechte.UserRightsListe.clear();
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Vermietung"), QStringLiteral("Miet-Termine senden"), nullptr,
                                    false, false));
    EXPECT_EQ(aufrufe, QStringList{"Miet-Termine senden"});

    // The rights window needs the administrator password, typed masked.
    aufrufe.clear();
    dialoge->clear();
    dialoge->answerText(QStringLiteral("falsch"));
    QWidget* form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Einstellungen"), QStringLiteral("Benutzer-Rechte"), &form, true, false));
    EXPECT_TRUE(aufrufe.isEmpty());
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(dialoge->asked().size(), 2);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Password);
    EXPECT_EQ(dialoge->asked()[1].text, QStringLiteral("Das Passwort ist leider falsch."));
    dialoge->answerText(StandardAdminPasswort);
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Einstellungen"), QStringLiteral("Benutzer-Rechte"), &form, true, false));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("FBenutzerRechte"));

    // Developer mode is something any user can switch on: it does not pass the password by.
    qputenv("KORVANTIS_ENTWICKLER", "1");
    aufrufe.clear();
    dialoge->clear();
    dialoge->answerText(QStringLiteral("falsch"));
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("Einstellungen"), QStringLiteral("Benutzer-Rechte"), nullptr, false, false));
    qunsetenv("KORVANTIS_ENTWICKLER");
    EXPECT_TRUE(aufrufe.isEmpty());
    ASSERT_EQ(dialoge->asked().size(), 2);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Password);
    EXPECT_EQ(dialoge->asked()[1].text, QStringLiteral("Das Passwort ist leider falsch."));
}

TEST_F(Dispatcher, SystemfunktionenLaufenUeberIhreEchtenRoutinen)
{
    TFrahmen rahmen;
    // The help pages are not part of the program: "Hilfe" answers as an unknown function.
    EXPECT_FALSE(ProgFunc_Ausfuehren(QStringLiteral("System"), QStringLiteral("Hilfe"), nullptr, false, false));
    EXPECT_FALSE(ProgFuncAusfuehrbar(QStringLiteral("System"), QStringLiteral("Hilfe")));
    EXPECT_TRUE(ProgFuncAusfuehrbar(QStringLiteral("System"), QStringLiteral("Datenbank sichern")));
    EXPECT_TRUE(ProgFuncAusfuehrbar(QString(), QStringLiteral("Artikel (Stammdaten)")));
    EXPECT_FALSE(ProgFuncAusfuehrbar(QStringLiteral("Auftragswesen"), QStringLiteral("Angebote")));

    // The backup asks first when the settings say so; declined, nothing is written or reported.
    auto& einstellungen = dynamic_cast<EinstellungenImSpeicher&>(EinstellungsZugriff::Instanz());
    einstellungen.Schreiben(BereichBasis, SchluesselSichernOhneNachfrage, QStringLiteral("0"));
    dialoge->answer(ui::DialogButton::No);
    QWidget* form = reinterpret_cast<QWidget*>(1);
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), QStringLiteral("Datenbank sichern"), &form, true, false));
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Meldungen(), QStringList{"Jetzt Datenbank-Kopie sichern?"});
    EXPECT_EQ(rahmen.StatusBar->PanelText(3), QString());
    einstellungen.Leeren();

    // The integrity check runs on the database and puts its result into panel 3.
    dialoge->clear();
    StatusbarTextSetzen(QStringLiteral("vorher"), 3);
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("System"), QStringLiteral("Datenbank-Integrität"), nullptr, false, false));
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_TRUE(Meldungen().first().startsWith(QStringLiteral("Die Integrität Ihrer Datenbank wird nun geprüft.")));
    EXPECT_NE(rahmen.StatusBar->PanelText(3), QStringLiteral("vorher"));

    dialoge->clear();
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("system"), QStringLiteral("Version"), nullptr, false, false));
    EXPECT_EQ(Meldungen(), QStringList{ProgrammInfoText().trimmed()});
    // "Version" does not open the version notes; that topic does.
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("System"), QStringLiteral("Versions-Änderungen"), nullptr, false, false));
    EXPECT_TRUE(OffenesFenster(QStringLiteral("F_VersionsAenderungen")));
    delete OffenesFenster(QStringLiteral("F_VersionsAenderungen"));
    // The dictionary listing opens the developer information window with its three buttons.
    EXPECT_TRUE(ProgFunc_Ausfuehren(QStringLiteral("System"), QStringLiteral("Tabellenstruktur"), nullptr, false, false));
    QWidget* info = OffenesFenster(QStringLiteral("F_info"));
    ASSERT_TRUE(info);
    delete info;
}

} // namespace
} // namespace korv::test
