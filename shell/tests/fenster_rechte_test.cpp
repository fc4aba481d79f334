// The user rights window worked through its own controls on a real database, opened as the
// cockpit opens it: the area list with its chapter headings, the yes/no groups each area offers,
// a saved right that holds at once, and a user without the right to change rights who cannot.
#include "shell/tests/fenster_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "shell/tests/cockpit_klick.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "database/business/BenutzerrechteLesen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
#include "platform/ui/LabeledEdit.h"
#include "shell/Cockpit.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/fenster/BenutzerRechteFenster.h"
#include "shell/fenster/Kasse.h"
#include "shell/fenster/ShellFenster.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString FrageOhneRecht = u"Sie haben keine ausreichenden Rechte für diese Funktion."_s;

class RechteFenster : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(u"DELETE FROM BENUTZERRECHTE"_s);
        // Users who have used the program somewhere: the current one and one name in two spellings.
        for (const QString& user : {ich, u"Anna"_s, u"ANNA"_s})
            db().exec(uR"(INSERT INTO CONFIGUSER ("CU_User", "CU_Computer", "CU_Key", "CU_Wert_S") VALUES ('%1', 'WS1', 'User_Test', 'x'))"_s
                          .arg(user));
        ShellFensterAnmelden();
    }
    void TearDown() override
    {
        delete FensterRegister::Offen<TFcockpit>();
        delete FensterRegister::Offen<TFBenutzerRechte>();
        delete FensterRegister::Offen<TFKasse>();
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        HilfeKontextZeigen = nullptr;
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    // A rights row as stored; the five letters t, f or - for see, new, change, book, delete.
    static void Recht(const QString& user, const QString& bereich, const char* rechte)
    {
        QStringList werte;
        for (int i = 0; i < 5; ++i)
            werte << (rechte[i] == 't' ? u"TRUE"_s : rechte[i] == 'f' ? u"FALSE"_s : u"NULL"_s);
        db().exec(uR"(INSERT INTO BENUTZERRECHTE ("USR_User", "USR_Bereich", "USR_Sehen", "USR_NeuAnlegen", "USR_Aendern", "USR_Buchen", "USR_Loeschen") VALUES ('%1', '%2', %3))"_s
                      .arg(user, bereich, werte.join(u", "_s)));
    }
    // The stored rights of a row as the five letters; empty when the row is missing.
    static QString Gespeichert(const QString& user, const QString& bereich)
    {
        data::Dataset q(&db().connection());
        q.setSql(uR"(SELECT "USR_Sehen", "USR_NeuAnlegen", "USR_Aendern", "USR_Buchen", "USR_Loeschen" FROM BENUTZERRECHTE WHERE "USR_User" = '%1' AND "USR_Bereich" = '%2')"_s
                     .arg(user, bereich));
        q.open();
        if (q.isEmpty())
            return {};
        QString s;
        for (int i = 0; i < 5; ++i)
            s += q.field(i)->isNull() ? u'-' : q.field(i)->value().toBool() ? u't' : u'f';
        return s;
    }

    // Opens the window from the cockpit's function, with the administrator password typed.
    TFBenutzerRechte* Oeffnen()
    {
        dialoge->answerText(StandardAdminPasswort);
        EXPECT_TRUE(ProgFunc_Ausfuehren(u"Einstellungen"_s, u"Benutzer-Rechte"_s, nullptr, false, false));
        TFBenutzerRechte* f = FensterRegister::Offen<TFBenutzerRechte>();
        if (!f)
            return nullptr;
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    // A choice from a drop-down list, as a click on its entry makes it.
    static void Waehlen(QComboBox* box, const QString& text)
    {
        box->setFocus();
        const int i = box->findText(text, Qt::MatchExactly);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }
    static void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QRadioButton* Knopf(QGroupBox* gruppe, bool ja)
    {
        return gruppe->findChild<QRadioButton*>(gruppe->objectName() + (ja ? u"_ja"_s : u"_nein"_s));
    }
    // A click on the grid's row of the user and area.
    static void ZeileKlicken(TFBenutzerRechte* f, const QString& user, const QString& bereich)
    {
        TDBGrid_plus* g = K<TDBGrid_plus>(f, u"DBG_Benutzerrechte"_s);
        data::Dataset* q = f->Kopf().FDQ;
        q->fetchAll();
        const int fu = q->fieldByName(u"USR_User"_s)->index();
        const int fb = q->fieldByName(u"USR_Bereich"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, fu).toString() == user && q->value(r, fb).toString() == bereich) {
                g->setFocus();
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, 0)).center());
                return;
            }
        ADD_FAILURE() << "no row " << user.toStdString() << " / " << bereich.toStdString();
    }
    static QString Sichtbar(TFBenutzerRechte* f)
    {
        QString s;
        for (QGroupBox* g : {K<QGroupBox>(f, u"RG_Sehen"_s), K<QGroupBox>(f, u"RG_NeuAnlegen"_s), K<QGroupBox>(f, u"RG_Aendern"_s), K<QGroupBox>(f, u"RG_Buchen"_s), K<QGroupBox>(f, u"RG_Loeschen"_s)})
            s += g->isVisibleTo(f) ? u'x' : u'-';
        return s;
    }

    const QString ich = WindowsUserName(30);
};

TEST_F(RechteFenster, OeffnetAusDemCockpitNachDemPasswortOhneMeldung)
{
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Password) << "only the password was asked";
    EXPECT_EQ(f->windowTitle(), u"Benutzer-Rechte"_s);
    // No rights stored yet: the window waits for search values.
    EXPECT_EQ(f->Kopf().AQ, AQ_Suchen);

    // The audit edits keep their own short labels.
    QStringList beschriftungen;
    for (const char* n : {"Ecreated_User", "Ecreated_DT", "ELastChange_User", "ELastChange_DT"})
        beschriftungen << K<ui::LabeledEdit>(f, QString::fromLatin1(n))->labelText();
    EXPECT_EQ(beschriftungen, (QStringList{u"angelegt von"_s, u"am"_s, u"Zuletzt geändert von"_s, u"am"_s}));

    // A second call shows the same window.
    dialoge->answerText(StandardAdminPasswort);
    EXPECT_TRUE(ProgFunc_Ausfuehren(u"Einstellungen"_s, u"Benutzer-Rechte"_s, nullptr, false, false));
    EXPECT_EQ(FensterRegister::Offen<TFBenutzerRechte>(), f);
}

TEST_F(RechteFenster, DoppelklickImCockpitFragtNurDasPasswort)
{
    TFcockpit* c = TFcockpit::ErzeugenWennNoetig();
    c->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    dialoge->clear();
    dialoge->answerText(StandardAdminPasswort);
    ImCockpitDoppelklicken(c, u"Benutzer-Rechte"_s);
    ASSERT_NE(FensterRegister::Offen<TFBenutzerRechte>(), nullptr);
    EXPECT_TRUE(FensterRegister::Offen<TFBenutzerRechte>()->isVisible());
    ASSERT_EQ(dialoge->asked().size(), 1) << Meldungen().join(u" | "_s).toStdString();
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Password);
}

TEST_F(RechteFenster, BereichslisteMitKapitelzeilenDieNichtWaehlbarSind)
{
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QComboBox* cob = K<QComboBox>(f, u"CobBereich"_s);
    ASSERT_GT(cob->count(), 10);
    EXPECT_EQ(cob->itemText(0), AlleBereiche);
    EXPECT_EQ(cob->itemText(1), u"----- System"_s);
    const int verwaltung = cob->findText(u"----- Verwaltung"_s);
    ASSERT_GT(verwaltung, 0);
    EXPECT_EQ(cob->itemText(verwaltung + 1), u"Tagesgeschäft"_s);
    EXPECT_LT(cob->findText(u"----- Einstellungen"_s), cob->findText(u"Benutzer-Rechte"_s));

    // No heading can be picked from the list.
    auto* modell = qobject_cast<QStandardItemModel*>(cob->model());
    ASSERT_NE(modell, nullptr);
    for (int i = 0; i < cob->count(); ++i) {
        const bool kapitel = cob->itemText(i).startsWith(u"-----"_s);
        EXPECT_EQ(bool(modell->item(i)->flags() & Qt::ItemIsEnabled), !kapitel) << cob->itemText(i).toStdString();
    }

    // The arrow key steps over the heading to the chapter's first area.
    Waehlen(cob, u"Miet-Termine der Partner"_s);
    QTest::keyClick(cob, Qt::Key_Down);
    EXPECT_EQ(cob->currentText(), u"Tagesgeschäft"_s);

    // A heading set by other means leaves no area chosen.
    cob->setCurrentIndex(verwaltung);
    EXPECT_EQ(cob->currentIndex(), -1);

    // The users: every name found in the user settings, spellings that differ in case apart.
    QStringList user;
    for (int i = 0; i < K<QComboBox>(f, u"CobUser"_s)->count(); ++i)
        user << K<QComboBox>(f, u"CobUser"_s)->itemText(i);
    EXPECT_TRUE(user.contains(u"Anna"_s));
    EXPECT_TRUE(user.contains(u"ANNA"_s));
    EXPECT_TRUE(user.contains(ich));
    Klicken(K<QPushButton>(f, u"Babbrechen"_s));
}

TEST_F(RechteFenster, JederBereichZeigtSeineJaNeinGruppen)
{
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // see, new, change, book, delete
    const struct {
        const char* Bereich;
        const char* Gruppen;
    } faelle[] = {
        {"Alle Bereiche", "xxxxx"},
        {"Globale Einstellungen", "x-x--"},
        {"Benutzer-Einstellungen", "x-x--"},
        {"Benutzer-Rechte", "xxx-x"},
        {"Datenbank sichern", "--x--"},
        {"Datenbank-Integrität", "--x--"},
        {"Miet-Termine senden", "--x--"},
        {"Miet-Termine der Partner", "x----"},
        {"Kasse", "xxxxx"},
        {"Tagesgeschäft", "xxxxx"},
    };
    for (const auto& fall : faelle) {
        Waehlen(K<QComboBox>(f, u"CobBereich"_s), QString::fromUtf8(fall.Bereich));
        EXPECT_EQ(Sichtbar(f), QString::fromLatin1(fall.Gruppen)) << fall.Bereich;
    }
    // The groups hidden for one area come back with the next.
    Waehlen(K<QComboBox>(f, u"CobBereich"_s), u"Datenbank sichern"_s);
    Waehlen(K<QComboBox>(f, u"CobBereich"_s), u"Artikel"_s);
    EXPECT_EQ(Sichtbar(f), u"xxxxx"_s);
    // A changed area started a change of nothing shown: it is left again.
    if (f->Kopf().AQ != AQ_ohneZiel)
        Klicken(K<QPushButton>(f, u"Babbrechen"_s));
}

TEST_F(RechteFenster, GespeichertesRechtGiltSofort)
{
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    dialoge->clear();

    // New right: the current user may not see the cash register.
    Klicken(K<QPushButton>(f, u"Babbrechen"_s));
    Klicken(K<QPushButton>(f, u"Bneu"_s));
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Waehlen(K<QComboBox>(f, u"CobBereich"_s), u"Kasse"_s);
    Waehlen(K<QComboBox>(f, u"CobUser"_s), ich);
    Klicken(Knopf(K<QGroupBox>(f, u"RG_Sehen"_s), false));
    Klicken(K<QPushButton>(f, u"Bneu"_s));
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(K<QPushButton>(f, u"Bneu"_s)->text(), u"Neu"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u" | "_s).toStdString();
    EXPECT_EQ(Gespeichert(ich, u"Kasse"_s), u"f----"_s);

    // In force at once, without a restart: the cash register is refused.
    ASSERT_EQ(Programm().Rechte.UserRightsListe.size(), 1);
    dialoge->answer(ui::DialogButton::Cancel);
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), u"Kasse"_s, nullptr, false, false));
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(FrageOhneRecht)) << Meldungen()[0].toStdString();
    EXPECT_EQ(FensterRegister::Offen<TFKasse>(), nullptr);

    // Changed to yes, the cash register opens again.
    dialoge->clear();
    ZeileKlicken(f, ich, u"Kasse"_s);
    Klicken(Knopf(K<QGroupBox>(f, u"RG_Sehen"_s), true));
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    // The change button, shown on the new button's place while a row is changed, saves.
    QPushButton* aendern = K<QPushButton>(f, u"Baendern"_s);
    ASSERT_TRUE(aendern->isVisible());
    EXPECT_EQ(aendern->text(), u"Speichern"_s);
    Klicken(aendern);
    EXPECT_EQ(Gespeichert(ich, u"Kasse"_s), u"t----"_s);
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), u"Kasse"_s, nullptr, false, false));
    EXPECT_NE(FensterRegister::Offen<TFKasse>(), nullptr);

    // Deleted, the row no longer counts either.
    dialoge->answer(ui::DialogButton::Yes);
    ZeileKlicken(f, ich, u"Kasse"_s);
    Klicken(K<QPushButton>(f, u"Bloeschen"_s));
    EXPECT_EQ(Gespeichert(ich, u"Kasse"_s), QString());
    EXPECT_TRUE(Programm().Rechte.UserRightsListe.isEmpty());
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].contains(u"wirklich löschen"_s));
}

TEST_F(RechteFenster, OhneRechtAufRechteWirdNichtsGespeichert)
{
    Recht(ich, u"Benutzer-Rechte"_s, "tff-f");
    Recht(u"Anna"_s, u"Kasse"_s, "ttttt");
    BenutzerrechteLesen();
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    dialoge->clear();

    // A change started by a click into a group is refused, and the stored value shows again.
    ZeileKlicken(f, u"Anna"_s, u"Kasse"_s);
    ASSERT_TRUE(Knopf(K<QGroupBox>(f, u"RG_Sehen"_s), true)->isChecked());
    dialoge->answer(ui::DialogButton::Cancel);
    Klicken(Knopf(K<QGroupBox>(f, u"RG_Sehen"_s), false));
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_TRUE(Knopf(K<QGroupBox>(f, u"RG_Sehen"_s), true)->isChecked());

    // A new right is refused, and so is a deletion with a wrong administrator password.
    dialoge->answer(ui::DialogButton::Cancel);
    Klicken(K<QPushButton>(f, u"Bneu"_s));
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);
    dialoge->answer(ui::DialogButton::Yes).answerText(u"geraten"_s);
    ZeileKlicken(f, u"Anna"_s, u"Kasse"_s);
    Klicken(K<QPushButton>(f, u"Bloeschen"_s));

    EXPECT_EQ(Gespeichert(u"Anna"_s, u"Kasse"_s), u"ttttt"_s);
    EXPECT_EQ(Gespeichert(ich, u"Benutzer-Rechte"_s), u"tff-f"_s);
    const QStringList m = Meldungen();
    ASSERT_EQ(m.size(), 5) << m.join(u" | "_s).toStdString();
    EXPECT_TRUE(m[0].startsWith(FrageOhneRecht));
    EXPECT_TRUE(m[1].startsWith(FrageOhneRecht));
    EXPECT_TRUE(m[2].startsWith(FrageOhneRecht));
    EXPECT_EQ(dialoge->asked()[3].kind, ui::DialogKind::Password);
    EXPECT_EQ(m[4], u"Das Passwort ist leider falsch."_s);
}

TEST_F(RechteFenster, EigenesRechtAufRechteEntzogenGiltSofort)
{
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    dialoge->clear();

    Klicken(K<QPushButton>(f, u"Babbrechen"_s));
    Klicken(K<QPushButton>(f, u"Bneu"_s));
    Waehlen(K<QComboBox>(f, u"CobBereich"_s), u"Benutzer-Rechte"_s);
    Waehlen(K<QComboBox>(f, u"CobUser"_s), ich);
    Klicken(Knopf(K<QGroupBox>(f, u"RG_Aendern"_s), false));
    Klicken(K<QPushButton>(f, u"Bneu"_s));
    EXPECT_EQ(Gespeichert(ich, u"Benutzer-Rechte"_s), u"--f--"_s);
    EXPECT_TRUE(Meldungen().isEmpty());

    // The very next change in this window is refused.
    ZeileKlicken(f, ich, u"Benutzer-Rechte"_s);
    dialoge->answer(ui::DialogButton::Cancel);
    Klicken(Knopf(K<QGroupBox>(f, u"RG_Sehen"_s), true));
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(Gespeichert(ich, u"Benutzer-Rechte"_s), u"--f--"_s);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(FrageOhneRecht));
}

TEST_F(RechteFenster, MenueHilfeUndKopie)
{
    Recht(u"Anna"_s, u"Kasse"_s, "ttttt");
    TFBenutzerRechte* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    dialoge->clear();
    QList<int> hilfe;
    HilfeKontextZeigen = [&hilfe](int id) { hilfe << id; };
    K<QAction>(f, u"OnlineHilfe1"_s)->trigger();
    EXPECT_EQ(hilfe, QList<int>{BenutzerRechteHilfeKontext});

    K<QAction>(f, u"MI_RechteKopieren"_s)->trigger();
    const QString kopie = QApplication::clipboard()->text();
    EXPECT_TRUE(kopie.contains(u"Anna"_s)) << kopie.toStdString();
    EXPECT_TRUE(kopie.contains(u"Kasse"_s));

    K<QAction>(f, u"MI_Programmversion"_s)->trigger();
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_FALSE(Meldungen()[0].isEmpty());
}

TEST(SichtbareRechte, VergleichGetrimmtOhneGrossKlein)
{
    EXPECT_EQ(SichtbareRechte(u"  globale einstellungen "_s), (TSichtbareRechte{true, false, true, false, false}));
    EXPECT_EQ(SichtbareRechte(u"DATENBANK aktualisieren"_s), (TSichtbareRechte{false, false, true, false, false}));
    EXPECT_EQ(SichtbareRechte(QString()), TSichtbareRechte{});
    EXPECT_TRUE(IstKapitelZeile(u"----- Werkstatt"_s));
    EXPECT_FALSE(IstKapitelZeile(u"Alle Bereiche"_s));
}

} // namespace
} // namespace korv::test
