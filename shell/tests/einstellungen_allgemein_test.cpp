// The database, company and general settings of the global settings window, worked through its
// controls: the administrator password changed (kept only as its hash) and shown once, the
// visual style switched at once and stored, the database labels, the backup folder's server
// rule, folders checked or created, hours and days, and the smaller captions and colours.
#include "shell/tests/einstellungen_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "core/Benutzerrechte.h"
#include "core/Farben.h"
#include "core/Log.h"
#include "core/Zahlformat.h"
#include "database/connection/DatConn.h"
#include "shell/einstellungen/AllgemeinTeil.h"
#include "shell/fenster/ShellFenster.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

namespace korv::test {
namespace {

// Drives the settings window the way a user would and checks both what it shows and what it leaves
// in CONFIGALL. Where a test needs stored settings, it writes them with SQL_update_ConfigAll,
// rereads them with GlobaleConfigsLesen where the globals must follow, and then opens the window.
// Answers to dialogs are queued in dialoge before the click or focus change that raises them, and
// asked() is examined afterwards. Saving goes through Bspeichern; the rows are read back once
// Geschlossen() confirms that the window is gone. The tests change program-wide globals, so the
// fixture saves these before each test and restores them after it.
class EinstellungenAllgemein : public EinstellungenBasis {
protected:
    void SetUp() override
    {
        EinstellungenBasis::SetUp();
        ShellFensterAnmelden();
        // Taken after the base class has set itself up, so that TearDown can hand back the
        // connection data exactly as the base left it.
        Verbindung = VerbindungsDaten;
        // The style is remembered by name, not by pointer: QApplication owns its style and may
        // delete the old object when another is set.
        StilVorher = QApplication::style()->name();
        LogOrdnerVorher = DatenOrdnerLokal;
        LogLevelVorher = Programm().Log.GlobalLogLevel;
        // No own password may linger from an earlier test, because the tests give
        // StandardAdminPasswort as the current one.
        Programm().Rechte.AdminPasswort.clear();
    }
    void TearDown() override
    {
        // The globals go back before the base class cleans up, so that its cleanup runs with the
        // connection it set up itself.
        VerbindungsDaten = Verbindung;
        QApplication::setStyle(QStyleFactory::create(StilVorher));
        DatenOrdnerLokal = LogOrdnerVorher;
        Programm().Log.GlobalLogLevel = LogLevelVorher;
        EinstellungenBasis::TearDown();
    }
    // Clicks a button by its control name. Callers queue their dialog answers first, since they
    // read the dialogs right after this returns. A missing button fails the test, but ASSERT_NE
    // leaves only this helper, so the caller carries on.
    static void Druecken(const QString& Name)
    {
        auto* b = Control<QPushButton>(Name);
        ASSERT_NE(b, nullptr) << Name.toStdString();
        Anklicken(b);
    }
    // Finds a field's caption through the QFormLayout that pairs the two, so the label needs no
    // name of its own. The result is empty if the parent has another kind of layout or the row has
    // no QLabel.
    static QString Beschriftung(const QString& Name)
    {
        QWidget* c = Control(Name);
        auto* Form = qobject_cast<QFormLayout*>(c->parentWidget()->layout());
        auto* l = Form ? qobject_cast<QLabel*>(Form->labelForField(c)) : nullptr;
        return l ? l->text() : QString();
    }
    // Moves the focus to the window's page control, as the Tab key would, so that whatever the
    // window does on leaving a control takes place. The wait processes events for up to a second.
    // The settings window must be open and registered.
    static void Verlassen(QWidget* c)
    {
        QWidget* Anderes = FensterRegister::Offen<TFEin_Basis>()->PC_Ein_Basis;
        Anderes->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([c] { return !c->hasFocus(); }, 1000));
    }
    // Joins the text column of all settings into one string with Firebird's LIST, so that a single
    // search shows whether a text was stored under any key.
    QString AlleEinstellungenAlsText()
    {
        return db().connection().selectValue(uR"(SELECT LIST("CA_Wert_S", '|') FROM "CONFIGALL")"_s).toString();
    }

    // What SetUp found in the globals; TearDown writes these back.
    TVerbindungsDaten Verbindung;
    QString StilVorher, LogOrdnerVorher;
    quint16 LogLevelVorher = 0;
};

TEST_F(EinstellungenAllgemein, ANewAdministratorPasswordIsAcceptedTheOldOneRefusedAndNoneKeptInClear)
{
    QTemporaryDir Daten;
    DatenOrdnerLokal = Daten.path();
    Programm().Log.GlobalLogLevel = 0; // every line of the log written
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The answers are used in the order of the prompts: current password, new one, repetition. The
    // new one has blanks around it and the repetition has none, yet the two must count as equal.
    dialoge->answerText(StandardAdminPasswort).answerText(u" Rad_Werk7 "_s).answerText(u"Rad_Werk7"_s);
    Druecken(u"B_AdminPasswortAendern"_s);
    // Exactly three prompts also means that no message followed; a refusal would be a fourth
    // entry.
    ASSERT_EQ(dialoge->asked().size(), 3) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Password);
    EXPECT_EQ(dialoge->asked()[1].kind, ui::DialogKind::Password);
    EXPECT_EQ(dialoge->asked()[2].kind, ui::DialogKind::Password);
    EXPECT_EQ(dialoge->asked()[1].caption, u"Neues Administrator-Passwort:"_s);
    EXPECT_EQ(dialoge->asked()[2].caption, u"Neues Administrator-Passwort (Kontrolle):"_s);

    const QString Hash = Gespeichert(u"Basis_AdminPasswort"_s).toString();
    EXPECT_TRUE(IstPasswortHash(Hash)) << Hash.toStdString();
    EXPECT_FALSE(AlleEinstellungenAlsText().contains(u"Rad_Werk7"_s));
    // Drops the three password prompts, so that the message list checked below holds just what the
    // two password checks raise.
    dialoge->clear();
    EXPECT_TRUE(AdminPasswortPruefen(u"Rad_Werk7"_s, u"Admin"_s));
    EXPECT_FALSE(AdminPasswortPruefen(StandardAdminPasswort, u"Admin"_s));
    // A single message for two checks: the accepted password passes silently, the built-in one is
    // refused now that an own one exists.
    EXPECT_EQ(Meldungen(), QStringList{u"Das Passwort ist leider falsch."_s});

    QFile Log(LogDateiName());
    ASSERT_TRUE(Log.open(QIODevice::ReadOnly)) << Log.fileName().toStdString();
    const QByteArray Inhalt = Log.readAll();
    // Without this the next check would prove nothing, as an empty log contains no password
    // either.
    EXPECT_FALSE(Inhalt.isEmpty());
    EXPECT_FALSE(Inhalt.contains("Rad_Werk7"));
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet) << "written at once, not with the window";
}

TEST_F(EinstellungenAllgemein, ANewPasswordMustFollowTheRulesAndBeTypedTwiceAlike)
{
    // Each row is one run through the prompts. A wrong current password ends it before a new one
    // is asked for, and a broken rule ends it before the repetition. The row of blanks is the
    // quiet way out: no message, and nothing stored. The current password in the other rows must
    // equal StandardAdminPasswort, or the loop would not queue the new one.
    const struct {
        const char16_t* bisher;
        const char16_t* neu;
        const char16_t* kontrolle; // nullptr: not asked
        const char16_t* meldung;   // nullptr: accepted silently
    } faelle[] = {
        {u"falsch", u"", nullptr, u"Das Passwort ist leider falsch."},
        {u"qW_71", u"abcd", nullptr, u"Bitte geben Sie mindestens 5 Zeichen ein."},
        {u"qW_71", u"ab cd5", nullptr, u"Erlaubt sind nur Zahlen, Buchstaben und Unterstrich."},
        {u"qW_71", u"Käse_12", nullptr, u"Erlaubt sind nur Zahlen, Buchstaben und Unterstrich."},
        {u"qW_71", u"O'Neill", nullptr, u"Erlaubt sind nur Zahlen, Buchstaben und Unterstrich."},
        {u"qW_71", u"   ", nullptr, nullptr},
        {u"qW_71", u"abc_1", u"abc_2", u"Die beiden Werte sind nicht gleich."},
        {u"qW_71", u"abc_1", u"abc_1", nullptr},
    };
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (const auto& fall : faelle) {
        // Each case starts without a stored password. This removes the database row only and
        // leaves the rights object in memory alone; the one case that stores a password stands
        // last, so no other case runs after it.
        db().exec(uR"(DELETE FROM "CONFIGALL" WHERE "CA_Key"='Basis_AdminPasswort')"_s);
        dialoge->clear();
        dialoge->answerText(QString::fromUtf16(fall.bisher));
        // The new password is queued only if the prompt for it will appear; otherwise it would be
        // left over and trip the pending() check.
        if (QString::fromUtf16(fall.bisher) == StandardAdminPasswort)
            dialoge->answerText(QString::fromUtf16(fall.neu));
        if (fall.kontrolle)
            dialoge->answerText(QString::fromUtf16(fall.kontrolle));
        Druecken(u"B_AdminPasswortAendern"_s);
        // asked() records prompts and messages alike, so the password prompts are filtered out to
        // leave the messages.
        QStringList Meldung;
        for (const auto& q : dialoge->asked())
            if (q.kind != ui::DialogKind::Password)
                Meldung << q.text;
        const QString Neu = QString::fromUtf16(fall.neu);
        EXPECT_EQ(Meldung, fall.meldung ? QStringList{QString::fromUtf16(fall.meldung)} : QStringList{})
            << Neu.toStdString();
        // No answer may be left over, which shows that the expected prompts really came.
        EXPECT_EQ(dialoge->pending(), 0) << Neu.toStdString();
        // A hash is expected only without a message and with a new password that is more than
        // blanks. The row of blanks has no message either, but must leave the setting without a
        // hash.
        EXPECT_EQ(IstPasswortHash(Gespeichert(u"Basis_AdminPasswort"_s).toString()), !fall.meldung && !Neu.trimmed().isEmpty())
            << Neu.toStdString();
    }
}

TEST_F(EinstellungenAllgemein, TheBuiltInPasswordIsShownOnceAndAnOwnOneNever)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto* Zeigen = Control<QPushButton>(u"B_AdminPasswortZeigen"_s);
    // One answer for the question whether to go on; the second dialog is the message with the
    // password itself.
    dialoge->answer(ui::DialogButton::Yes);
    Druecken(u"B_AdminPasswortZeigen"_s);
    ASSERT_EQ(dialoge->asked().size(), 2);
    EXPECT_EQ(dialoge->asked()[1].text, u"Das Administrator-Passwort (Groß/Kleinschreibung beachten!) lautet:\r\n\r\n"_s
                                            + StandardAdminPasswort);
    EXPECT_FALSE(Zeigen->isVisible());
    // The mark is already in the database while the window is still open, so it does not depend on
    // saving.
    EXPECT_TRUE(EinstellungWahr(Gespeichert(u"Basis_AdminPasswortGezeigt"_s, "CA_Wert_B")));
    f->close();
    ASSERT_TRUE(Geschlossen());
    GlobaleConfigsLesen(); // as after a restart
    f = Oeffnen();
    EXPECT_FALSE(Control(u"B_AdminPasswortZeigen"_s)->isVisible());

    // An own password exists only as its hash: the button says so and stays.
    db().exec(uR"(DELETE FROM "CONFIGALL" WHERE "CA_Key"='Basis_AdminPasswortGezeigt')"_s);
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_AdminPasswort"_s, PasswortHashBilden(u"eigen_1"_s),
                                     Tdatentyp::s, false));
    // Brings the new hash and the deleted mark into the globals while the window stays open.
    GlobaleConfigsLesen();
    // The window was opened while the mark still stood, so its button is hidden and has to be
    // shown by hand before it can be clicked.
    Control(u"B_AdminPasswortZeigen"_s)->show();
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Druecken(u"B_AdminPasswortZeigen"_s);
    ASSERT_EQ(dialoge->asked().size(), 2);
    EXPECT_FALSE(dialoge->asked()[1].text.contains(u"eigen_1"_s));
    EXPECT_TRUE(dialoge->asked()[1].text.contains(u"nicht angezeigt"_s));
    EXPECT_TRUE(Control(u"B_AdminPasswortZeigen"_s)->isVisible());
}

TEST_F(EinstellungenAllgemein, TheChosenStyleTakesEffectAtOnceAndIsStored)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    auto* Design = Control<QComboBox>(u"Cob_ProgrammDesign"_s);
    ASSERT_EQ(Design->count(), QStyleFactory::keys().size());
    // The test needs a second style to switch to.
    ASSERT_GE(Design->count(), 2);
    // Compared in lower case, because a style's own name and its factory key can differ in case.
    EXPECT_EQ(Design->currentText().toLower(), QApplication::style()->name().toLower());
    Anklicken(Design);
    QApplication::processEvents();
    // The click may have dropped the list down; it is closed so that the arrow key below goes to
    // the box itself.
    if (QWidget* Liste = QApplication::activePopupWidget())
        Liste->close();
    Design->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(HatFokus(Design));
    // Picks a neighbouring entry, so that one key press reaches it: from index 0 down to 1, from
    // index 2 up to 1.
    const int Ziel = Design->currentIndex() == 0 ? 1 : Design->currentIndex() - 1;
    QTest::keyClick(Design, Ziel > Design->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    const QString Stil = Design->itemText(Ziel);
    // Checked before saving, since the style must change with the selection alone.
    EXPECT_EQ(QApplication::style()->name().toLower(), Stil.toLower());
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_ProgrammDesign"_s).toString(), Stil);
    f = Oeffnen();
    EXPECT_EQ(Control<QComboBox>(u"Cob_ProgrammDesign"_s)->currentText(), Stil);
}

TEST_F(EinstellungenAllgemein, TheDatabasePageShowsWhereTheDataIsAndHoursAndDaysFollowEachOther)
{
    // Set before the window opens, as its labels are compared right after that. Folder and name
    // become /srv/korvantis/Laden.fdb.
    VerbindungsDaten.DBOrdnerServer = u"/srv/korvantis"_s;
    VerbindungsDaten.DBDateiName = u"Laden"_s;
    VerbindungsDaten.DBServerName = u"werkstattserver"_s;
    // Fifty hours are no whole number of days: the days box shows 2, and the stored 50 must
    // survive until the user types.
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_DB_SichernAbAlterJuengsteKopie_Stunden"_s, 50, Tdatentyp::i, false));
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Control<QLabel>(u"Ldaten_Pfad_aktuelleDB"_s)->text(), u"/srv/korvantis/Laden.fdb"_s);
    EXPECT_EQ(Control<QLabel>(u"Ldaten_Typ_aktuelleDB"_s)->text(), u"Firebird"_s);
    EXPECT_EQ(Control<QLabel>(u"Ldaten_Server_aktuelleDB"_s)->text(), u"werkstattserver"_s);
    EXPECT_EQ(Control<QLabel>(u"Ldaten_Pfad_aktuelleDB2"_s)->text(), u"Pfad (auf Server)"_s);
    EXPECT_TRUE(Control<QLabel>(u"LdatensicherungExtern_Empfehlung"_s)
                    ->text()
                    .startsWith(u"Ihr Server ist der Arbeitsplatz werkstattserver. Dort"_s));
    EXPECT_EQ(Control<QLineEdit>(u"E_JuengsteDBaelterAlsTage"_s)->text(), u"2"_s);

    // The server's folders are not this workstation's: the button only explains.
    Druecken(u"BdasiOrdner"_s);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Information);
    EXPECT_TRUE(dialoge->asked()[0].text.startsWith(u"Dieser Pfad muss \"Aus Sicht\" des Servers werkstattserver"_s));
    // Typing it is still possible, and it is not checked here.
    Tippen(u"EdatensicherungExtern_Ordner"_s, u"/mnt/usb/sicherung"_s);
    // The box already shows 2, but typing it again sets the hours to 2 * 24 = 48 in place of 50.
    Tippen(u"E_JuengsteDBaelterAlsTage"_s, u"2"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_JuengsteDBaelterAlsStunden"_s)->text(), u"48"_s);
    Verlassen(Control(u"E_JuengsteDBaelterAlsTage"_s));
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    // Still just the button's explanation: neither leaving the field nor saving asked about the
    // server's folder.
    EXPECT_EQ(dialoge->asked().size(), 1) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_DB_SichernAbAlterJuengsteKopie_Stunden"_s, "CA_Wert_I").toInt(), 48);
    EXPECT_EQ(Gespeichert(u"Basis_DB_SicherungsOrdner_Extern"_s).toString(), u"/mnt/usb/sicherung"_s);
}

// What the program writes into a typed setting in answer to the user counts at once, while the
// user is still in the control that made it; a choice the program makes in a chosen setting does
// not (EinstellungenBasis.TheCloseQuestionFollowsWhatTheUserDid).
TEST_F(EinstellungenAllgemein, TheProgramsOwnWritingIntoATypedSettingCountsAtOnce)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // Three days make 3 * 24 = 72 hours, written by the program into the hours box while the focus
    // stays in the days box.
    Tippen(u"E_JuengsteDBaelterAlsTage"_s, u"3"_s);
    EXPECT_TRUE(Control(u"E_JuengsteDBaelterAlsTage"_s)->hasFocus());
    // The single record belongs to the hours; the days box the user is typing in adds none of its
    // own.
    ASSERT_EQ(f->EinRecArr.size(), 1);
    EXPECT_EQ(f->EinRecArr.first().Control, u"E_JuengsteDBaelterAlsStunden"_s);
    EXPECT_EQ(f->EinRecArr.first().Wert.toInt(), 72);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    Anklicken(f->Bspeichern);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_DB_SichernAbAlterJuengsteKopie_Stunden"_s, "CA_Wert_I").toInt(), 72);
}

TEST_F(EinstellungenAllgemein, FoldersAreCheckedCreatedOnRequestOrRefusedWithTheirReason)
{
    QTemporaryDir Wurzel;
    // Two levels, neither of which exists yet, so creating the folder has to create its parent
    // too.
    const QString Neu = Wurzel.filePath(u"Dokumente/2026"_s);
    QFile Datei(Wurzel.filePath(u"eine_datei"_s));
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    Datei.close();
    // The order matters: the first row declines and leaves the folder missing, so the second can
    // be asked about the same path and create it. The third path lies below a regular file and
    // cannot be created. The last two exist already, so no question comes. gibtEs is whether the
    // path exists afterwards, be it a folder or a file.
    const struct {
        QString ordner;
        ui::DialogButton antwort; // to the question whether to create it
        const char16_t* meldung;  // the message after the question, nullptr for none
        bool gibtEs;
    } faelle[] = {
        {Neu, ui::DialogButton::No, nullptr, false},
        {Neu, ui::DialogButton::Yes, nullptr, true},
        {Datei.fileName() + u"/unter"_s, ui::DialogButton::Yes, u"konnte nicht angelegt werden", false},
        {u"/proc"_s, ui::DialogButton::None, u"In den Ordner \"/proc\" kann nicht geschrieben werden", true},
        {Datei.fileName(), ui::DialogButton::None, u"ist eine Datei und kein Ordner", true},
    };
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (const auto& fall : faelle) {
        dialoge->clear();
        if (fall.antwort != ui::DialogButton::None)
            dialoge->answer(fall.antwort);
        Tippen(u"E_OrdnerDokumente"_s, fall.ordner);
        Verlassen(Control(u"E_OrdnerDokumente"_s));
        QStringList Meldungen_ = Meldungen();
        if (fall.antwort != ui::DialogButton::None) {
            ASSERT_FALSE(Meldungen_.isEmpty()) << fall.ordner.toStdString();
            // Takes the question off the list, so that what remains is the reason for a refusal or
            // nothing.
            EXPECT_EQ(Meldungen_.takeFirst(),
                      u"Der Ordner \"%1\" existiert nicht. Möchten Sie ihn anlegen?"_s.arg(fall.ordner));
        }
        if (fall.meldung) {
            ASSERT_EQ(Meldungen_.size(), 1) << fall.ordner.toStdString();
            EXPECT_TRUE(Meldungen_[0].contains(QString::fromUtf16(fall.meldung))) << Meldungen_[0].toStdString();
        } else {
            EXPECT_TRUE(Meldungen_.isEmpty()) << Meldungen_.join(u'\n').toStdString();
        }
        EXPECT_EQ(QFileInfo::exists(fall.ordner), fall.gibtEs) << fall.ordner.toStdString();
    }
    // A folder chosen in the dialog is checked as well, and taken only when it will do.
    dialoge->clear();
    dialoge->answerText(u"/proc"_s);
    Druecken(u"B_OrdnerDokumente_Extern"_s);
    // A refused choice leaves the box as it was, here empty.
    EXPECT_EQ(Control<QLineEdit>(u"E_OrdnerDokumente_Extern"_s)->text(), QString());
    dialoge->clear();
    dialoge->answerText(Wurzel.path());
    Druecken(u"B_OrdnerDokumente_Extern"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_OrdnerDokumente_Extern"_s)->text(), QDir::cleanPath(Wurzel.path()));
    EXPECT_EQ(dialoge->asked()[0].text, u"Bitte externen Sicherungs-Ordner für Dokumente wählen"_s);
}

TEST_F(EinstellungenAllgemein, CaptionsFollowTheCurrencyAndTheFeatureNamesAndTheRateIsMoney)
{
    const QString Waehrung = Programm().Formate.ProzessFormat.Waehrung;
    Programm().Formate.ProzessFormat.Waehrung = u"€"_s;
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_Kontakte_NameFuerFeldEigeneNr"_s, u"Kunden-Nr"_s,
                                     Tdatentyp::s, false));
    GlobaleConfigsLesen();
    // Set a second time, so that the window opens with the euro whatever the reload puts into the
    // formats.
    Programm().Formate.ProzessFormat.Waehrung = u"€"_s;
    TFEin_Basis* f = Oeffnen();
    // Put back before the check on the window, so that a failed opening does not leave the euro
    // behind for later tests.
    Programm().Formate.ProzessFormat.Waehrung = Waehrung;
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Beschriftung(u"EkmPauschaleCent"_s), u"Ct Pauschale pro km"_s);
    // For a currency without a known name for its hundredth, dots stand in the caption.
    EXPECT_EQ(KmPauschaleBeschriftung(u"CHF"_s), u"... Pauschale pro km"_s);
    EXPECT_EQ(Control<QCheckBox>(u"CB_MIA_NotwendigEigeneNr"_s)->text(), u"Notwendig: Kunden-Nr"_s);

    Tippen(u"E_Kontakte_Merkmal4"_s, u"Rennrad"_s);
    Verlassen(Control(u"E_Kontakte_Merkmal4"_s));
    EXPECT_EQ(Control<QLabel>(u"L_KT_MailingOhneMerkmal4_Bezeichnung"_s)->text(), u"Rennrad"_s);
    // An emptied name brings back the numbered default.
    Tippen(u"E_Kontakte_Merkmal5"_s, QString());
    Verlassen(Control(u"E_Kontakte_Merkmal5"_s));
    EXPECT_EQ(Control<QLabel>(u"L_KT_MailingOhneMerkmal5_Bezeichnung"_s)->text(), u"Merkmal 5"_s);

    // The x is dropped while typing, leaving 58,5; leaving the box fills it up to 58,50, and the
    // setting stores 58.50 * 100 = 5850.
    Tippen(u"E_WSA_Stundensatz"_s, u"5x8,5"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_WSA_Stundensatz"_s)->text(), u"58,5"_s) << "only a decimal number passes";
    Verlassen(Control(u"E_WSA_Stundensatz"_s));
    EXPECT_EQ(Control<QLineEdit>(u"E_WSA_Stundensatz"_s)->text(), u"58,50"_s);
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_WSA_StundensatzBetrag"_s, "CA_Wert_I").toInt(), 5850) << "kept in hundredths";
}

TEST_F(EinstellungenAllgemein, ThePartnerColourOfTheShopsOwnAbbreviationIsAskedForItsOwnOrders)
{
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Firma_AbkuerzungIntern"_s, u"RHW"_s, Tdatentyp::s, false));
    // The stored number carries red in its lowest byte, so 255 is pure red, the QColor(255, 0, 0)
    // expected below.
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_Verleih_Koop_PartnerFarbe_Farbe2"_s, 255, Tdatentyp::i, false));
    GlobaleConfigsLesen();
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The stored colour is the background of its abbreviation from the start.
    EXPECT_EQ(Control<QLineEdit>(u"E_Partnerfarbe_Kuerzel2"_s)->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The first row types the shop's own abbreviation in lower case although RHW is stored, so the
    // comparison must ignore case to ask for the shop's own orders. The second is a partner's and
    // is named in the message.
    const struct {
        const char* edit;
        const char16_t* kuerzel;
        const char16_t* meldung;
    } faelle[] = {
        {"E_Partnerfarbe_Kuerzel1", u"rhw",
         u"Bitte wählen Sie die Farbe, die in der Online-Partnerliste für IHRE Aufträge verwendet werden soll"},
        {"E_Partnerfarbe_Kuerzel3", u"VRS",
         u"Bitte wählen Sie die Farbe, die in der Online-Partnerliste für die Aufträge des Partners VRS verwendet "
         u"werden soll"},
    };
    for (const auto& fall : faelle) {
        dialoge->clear();
        const QString Name = QString::fromLatin1(fall.edit);
        // Focus only moves reliably in an active window, and the colour dialog of the previous
        // round may have taken the activation.
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        Tippen(Name, QString::fromUtf16(fall.kuerzel));
        // Must be set up before the box is left: the colour dialog is modal and holds up the code
        // that opened it, so only a timer running in its event loop can choose blue and accept it.
        // If no colour dialog is up when it fires, it does nothing.
        QTimer::singleShot(0, [] {
            if (auto* cd = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
                cd->setCurrentColor(QColor(0, 0, 255));
                cd->accept();
            }
        });
        Verlassen(Control(Name));
        EXPECT_EQ(Meldungen(), QStringList{QString::fromUtf16(fall.meldung)});
    }
    // The expected text comes from the program's own conversion, and the same string is compared
    // with both the box and the stored number.
    const QString Farbe = QString::number(QColorAlsFarbe(QColor(0, 0, 255)));
    EXPECT_EQ(Control<QLineEdit>(u"E_Partnerfarbe_Farbe1"_s)->text(), Farbe);
    EXPECT_EQ(Control<QLineEdit>(u"E_Partnerfarbe_Kuerzel1"_s)->palette().color(QPalette::Base), QColor(0, 0, 255));
    QTest::mouseClick(f->Bspeichern, Qt::LeftButton);
    ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_Verleih_Koop_PartnerFarbe_Farbe1"_s, "CA_Wert_I").toString(), Farbe);
}

TEST(AdminPasswortRegeln, TheRulesOfANewPassword)
{
    EXPECT_EQ(AdminPasswortRegelVerletzt(u"Ab_12"_s), QString());
    // Blanks around the password do not count; what remains has exactly the five characters
    // required.
    EXPECT_EQ(AdminPasswortRegelVerletzt(u"  Ab_12  "_s), QString());
    EXPECT_EQ(AdminPasswortRegelVerletzt(u"Ab_1"_s), u"Bitte geben Sie mindestens 5 Zeichen ein."_s);
    EXPECT_EQ(AdminPasswortRegelVerletzt(u"Ab-12"_s), u"Erlaubt sind nur Zahlen, Buchstaben und Unterstrich."_s);
    // An empty password is refused with a text of blanks only. An empty result means the password
    // is acceptable, so a caller can tell the two apart and still has no message to show.
    EXPECT_TRUE(AdminPasswortRegelVerletzt(QString()).trimmed().isEmpty());
    EXPECT_FALSE(AdminPasswortRegelVerletzt(QString()).isEmpty());
}

} // namespace
} // namespace korv::test
