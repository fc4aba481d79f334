// The contacts window worked through its controls on a real database: opened from the cockpit
// without a message, a new contact typed with the corrections made on leaving each field, names
// that break hand-built SQL stored, found and shown unchanged, the captions of a firm, the
// takeover between private and billing address, the web button, and showing a contact by key.
#include "masterdata/tests/kontakte_fixture.h"
#include "controls/FensterRegister.h"

#include "core/FirmenDaten.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/ui/ActionList.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class KontakteFensterTest : public KontakteTest {};

// As on a new installation: no contact at all, and the window opens as the cockpit opens it.
TEST_F(KontakteFensterTest, OeffnetUeberDenDispatcherOhneMeldung)
{
    StammdatenFensterAnmelden();
    QWidget* Form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), u"Kontakte"_s, &Form, true, false));
    ASSERT_TRUE(Form);
    EXPECT_EQ(Form, FensterRegister::Offen<TFkontakte>());
    EXPECT_EQ(Form->windowTitle(), u"Kontakte"_s);
    EXPECT_EQ(Form->objectName(), u"Fkontakte"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    ProgFuncZielSetzen(u"Kontakte"_s, {});
    ProgFuncZielSetzen(u"Kontaktaufnahme"_s, {});
}

// A new contact typed as a user types it: each field corrected as it is left, and the
// corrected values are what is stored.
TEST_F(KontakteFensterTest, NeuerKontaktMitKorrekturenBeimVerlassen)
{
    db().exec(uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (34117, 'Kassel', 'HE'))"_s);
    Einstellen(u"Basis_TelNr_ZeichenNachVorwahl"_s, u"5"_s);
    Einstellen(u"Basis_TelNr_Bloecke"_s, u"1"_s);
    TFkontakte* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kontakte().AQ, AQ_Neu);

    struct Feld {
        QLineEdit* Edit;
        QString Getippt;
        QString Danach;
    };
    const Feld Felder[] = {
        {f->ui.EVorname, u"hans-peter"_s, u"Hans-peter"_s},
        {f->ui.Ename, u"von der heide"_s, u"von der heide"_s},
        {f->ui.EAdresse1, u"am markt 3"_s, u"Am markt 3"_s},
        {f->ui.EFestnetz, u"0561/1234567"_s, u"0561 / 123 456 7"_s},
        {f->ui.Email, u" hans(at)rad.de "_s, u"hans@rad.de"_s},
        {f->ui.Eweb, u"https://www.rad.de/"_s, u"www.rad.de"_s},
        {f->ui.E_RgAdresse_Name2, u"zur mühle"_s, u"zur mühle"_s},
        {f->ui.E_RgAdresse_Name1, u"müller"_s, u"Müller"_s},
    };
    for (const Feld& x : Felder) {
        Tippen(x.Edit, x.Getippt);
        Verlassen(x.Edit);
        EXPECT_EQ(x.Edit->text(), x.Danach) << x.Getippt.toStdString();
    }
    Tippen(f->ui.EPLZ, u"34117"_s);
    Verlassen(f->ui.EPLZ);
    EXPECT_EQ(f->ui.Eort->text(), u"Kassel"_s);
    EXPECT_EQ(f->ui.EBundesland->text(), u"HE"_s);

    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kontakte().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    const QStringList ids = Zeilen(uR"(SELECT "KT_ID" FROM KONTAKTE)"_s);
    ASSERT_EQ(ids.size(), 1);
    const int id = ids.first().toInt();
    EXPECT_EQ(Gespeichert(id, "KT_Vorname"), u"Hans-peter"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Name"), u"von der heide"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Adresse1"), u"Am markt 3"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Festnetz"), u"0561 / 123 456 7"_s);
    EXPECT_EQ(Gespeichert(id, "KT_EMail"), u"hans@rad.de"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Web"), u"www.rad.de"_s);
    EXPECT_EQ(Gespeichert(id, "KT_PLZ"), u"34117"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Ort"), u"Kassel"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Bundesland"), u"HE"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Rg_Name1"), u"Müller"_s);
    EXPECT_EQ(Gespeichert(id, "KT_Rg_Name2"), u"zur mühle"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The state field reached by Tab takes the typed abbreviation and passes Tab on: its list does
// not open by itself and take the keys meant for the next fields. A click into the field, or F4,
// opens the list; the state chosen there comes back as its abbreviation.
TEST_F(KontakteFensterTest, BundeslandListeOeffnetNurAufWunsch)
{
    TFkontakte* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kontakte().AQ, AQ_Neu);
    korv::test::Klicken(f->ui.EPLZ);
    korv::test::Taste(Qt::Key_Tab);
    ASSERT_TRUE(f->ui.EBundesland->hasFocus());
    EXPECT_EQ(korv::test::OffenesPopup(), nullptr);
    korv::test::Tippen(u"NI"_s);
    korv::test::Taste(Qt::Key_Tab);
    EXPECT_TRUE(f->ui.Eort->hasFocus());
    EXPECT_EQ(korv::test::OffenesPopup(), nullptr);
    EXPECT_EQ(f->ui.EBundesland->text(), u"NI"_s);
    korv::test::Tippen(u"Celle"_s);
    EXPECT_EQ(f->ui.Eort->text(), u"Celle"_s);

    // Asked for: the list opens on a click and takes a state chosen with the mouse.
    korv::test::Klicken(f->ui.EBundesland);
    ASSERT_NE(korv::test::OffenesPopup(), nullptr);
    EXPECT_TRUE(korv::test::PopupEintragKlicken(u"Hessen"_s));
    EXPECT_EQ(korv::test::OffenesPopup(), nullptr);
    EXPECT_EQ(f->ui.EBundesland->text(), u"HE"_s);
    // F4 opens it from the keyboard; Esc closes it and leaves the field as it was.
    korv::test::Klicken(f->ui.Eort);
    korv::test::Taste(Qt::Key_Backtab);
    korv::test::Taste(Qt::Key_F4);
    ASSERT_NE(korv::test::OffenesPopup(), nullptr);
    korv::test::Taste(Qt::Key_Escape);
    EXPECT_EQ(korv::test::OffenesPopup(), nullptr);
    EXPECT_EQ(f->ui.EBundesland->text(), u"HE"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Saving a new contact with only the first-name field filled stores that text as the name.
TEST_F(KontakteFensterTest, NurVornameWirdName)
{
    TFkontakte* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.EVorname, u"Radhaus Nord"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kontakte().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "KT_Name" || '|' || COALESCE("KT_Vorname", '<null>') FROM KONTAKTE)"_s),
              QStringList{u"Radhaus Nord|<null>"_s});
    EXPECT_EQ(f->ui.Ename->text(), u"Radhaus Nord"_s);
    EXPECT_EQ(f->ui.EVorname->text(), QString());
}

// Names that break SQL built by hand: typed, stored, found by the quick search and shown exactly
// as typed.
TEST_F(KontakteFensterTest, NamenMitSonderzeichenUnveraendert)
{
    const QStringList Namen = {u"O'Neill"_s, u"X' OR '1'='1"_s, u"Rad'); DELETE FROM KONTAKTE; --"_s,
                               u"100% _Rad_"_s, u"Back\\slash \"Zitat\""_s, u"Ärger–Straße"_s};
    TFkontakte* f = Oeffnen();
    for (const QString& n : Namen) {
        Klicken(f->ui.Bneu);
        Tippen(f->ui.Ename, n);
        Klicken(f->ui.Bneu);
        ASSERT_NE(f->Kontakte().AQ, AQ_Neu) << n.toStdString() << Meldungen().join(u"\n"_s).toStdString();
    }
    QStringList gespeichert = Zeilen(uR"(SELECT "KT_Name" FROM KONTAKTE ORDER BY "KT_ID")"_s);
    EXPECT_EQ(gespeichert, Namen);
    for (const QString& n : Namen) {
        Tippen(f->ui.Eschnellsuche, n);
        Klicken(f->ui.Bsuchen);
        data::Dataset* q = f->Kontakte().FDQ;
        ASSERT_GE(q->recordCount(), 1) << n.toStdString();
        bool gefunden = false;
        for (int r = 0; r < q->recordCount(); ++r)
            gefunden = gefunden || q->value(r, q->fieldByName(u"KT_Name"_s)->index()).toString() == n;
        EXPECT_TRUE(gefunden) << n.toStdString();
        if (q->recordCount() == 1) {
            EXPECT_EQ(f->ui.Ename->text(), n);
        }
    }
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM KONTAKTE)"_s), QStringList{QString::number(Namen.size())});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A firm's salutation typed in capitals with blanks switches every caption of the address block.
TEST_F(KontakteFensterTest, BeschriftungenEinerFirma)
{
    TFkontakte* f = Oeffnen();
    Klicken(f->ui.Bneu);
    QComboBox* anrede = f->ui.CobAnrede;
    anrede->setFocus();
    anrede->lineEdit()->selectAll();
    TextEintippen(anrede->lineEdit(), u" FIRMA "_s);
    EXPECT_EQ(f->ui.Ldaten_privat->text(), u"Betriebssitz"_s);
    EXPECT_EQ(f->ui.L_Vorname->text(), u"Name 1"_s);
    EXPECT_EQ(f->ui.L_Name->text(), u"Name 2"_s);
    EXPECT_EQ(f->ui.Ldaten_Job->text(), u"Filiale von"_s);
    EXPECT_EQ(f->ui.L_ArbeitgeberKontakt->text(), u"Zentrale Kontakt"_s);
    EXPECT_EQ(f->ui.B_Uebernehmen->text(), u"Übernehmen von \"Betriebssitz\""_s);
    anrede->lineEdit()->selectAll();
    TextEintippen(anrede->lineEdit(), u"Herr"_s);
    EXPECT_EQ(f->ui.Ldaten_privat->text(), u"Privat"_s);
    EXPECT_EQ(f->ui.L_Name->text(), u"Familienname"_s);
    EXPECT_EQ(f->ui.B_Uebernehmen->text(), u"Übernehmen von \"Privat\""_s);
    Klicken(f->ui.Babbrechen);
}

// Left button copies the private address where it has values; right button swaps both and, with
// an empty private mail, takes the job mail; an empty salutation becomes "Firma".
TEST_F(KontakteFensterTest, UebernehmenKopiertUndTauscht)
{
    db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_Rg_Adresse1", "KT_Rg_Ort", "KT_Job_EMail", "KT_created_DT")
                 VALUES (1, 'Meier', 'Eva', 'Kassel', 'Rechnungsweg 1', 'Fulda', 'eva@job.de', CURRENT_DATE - DATE '1899-12-30'))"_s);
    TFkontakte* f = Oeffnen();
    ASSERT_EQ(f->ui.Ename->text(), u"Meier"_s);
    QTest::mouseClick(f->ui.B_Uebernehmen, Qt::LeftButton);
    EXPECT_EQ(f->Kontakte().AQ, AQ_Aendern);
    EXPECT_EQ(f->ui.E_RgAdresse_Name2->text(), u"Meier"_s);
    EXPECT_EQ(f->ui.E_RgAdresse_Ort->text(), u"Kassel"_s);
    EXPECT_EQ(f->ui.E_RgAdresse_Adresse1->text(), u"Rechnungsweg 1"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Gespeichert(1, "KT_Rg_Adresse1"), u"Rechnungsweg 1"_s);
    EXPECT_EQ(Gespeichert(1, "KT_Rg_Ort"), u"Kassel"_s);

    QTest::mouseClick(f->ui.B_Uebernehmen, Qt::RightButton);
    EXPECT_EQ(f->ui.EAdresse1->text(), u"Rechnungsweg 1"_s);
    EXPECT_EQ(f->ui.E_RgAdresse_Adresse1->text(), QString());
    EXPECT_EQ(f->ui.Email->text(), u"eva@job.de"_s);
    EXPECT_EQ(f->ui.E_Job_Mail->text(), QString());
    EXPECT_EQ(f->ui.CobAnrede->currentText(), u"Firma"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Gespeichert(1, "KT_Adresse1"), u"Rechnungsweg 1"_s);
    EXPECT_EQ(Gespeichert(1, "KT_EMail"), u"eva@job.de"_s);
    EXPECT_EQ(Gespeichert(1, "KT_Anrede"), u"Firma"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The two feature lists take several entries: both checked entries are stored and shown again.
TEST_F(KontakteFensterTest, MerkmallistenNehmenMehrereEintraege)
{
    Einstellen(u"Basis_Kontakte_Merkmal4"_s, u"Rennrad\r\nMTB\r\nLiegerad"_s);
    Einstellen(u"Basis_Kontakte_Merkmal5"_s, u"Newsletter\r\nMesse"_s);
    KontaktEinfuegen(1, u"Rad"_s);
    TFkontakte* f = Oeffnen();
    Klicken(f->ui.Baendern);
    Ankreuzen(f->ui.CLB_Merkmal4, u"Rennrad"_s);
    Ankreuzen(f->ui.CLB_Merkmal4, u"Liegerad"_s);
    Ankreuzen(f->ui.CLB_Merkmal5, u"Newsletter"_s);
    Ankreuzen(f->ui.CLB_Merkmal5, u"Messe"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Gespeichert(1, "KT_Merkmal4"), u"Rennrad, Liegerad"_s);
    EXPECT_EQ(Gespeichert(1, "KT_Merkmal5"), u"Newsletter, Messe"_s);
    TFkontakte::Kontaktanzeigen(u"1"_s);
    EXPECT_TRUE(Angekreuzt(f->ui.CLB_Merkmal4, u"Rennrad"_s));
    EXPECT_TRUE(Angekreuzt(f->ui.CLB_Merkmal4, u"Liegerad"_s));
    EXPECT_FALSE(Angekreuzt(f->ui.CLB_Merkmal4, u"MTB"_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Only http(s) addresses reach the browser; any other gets a message and opens nothing.
TEST_F(KontakteFensterTest, WebKnopfOeffnetNurWebAdressen)
{
    KontaktEinfuegen(1, u"Rad"_s);
    TFkontakte* f = Oeffnen();
    f->ui.Eweb->setText(u"rad.de"_s);
    Klicken(f->ui.B_ImBrowserAnzeigen);
    EXPECT_EQ(geoeffnet, QList<QUrl>{QUrl(u"http://www.rad.de"_s)});
    EXPECT_EQ(f->ui.Eweb->text(), u"www.rad.de"_s);
    f->ui.Eweb->setText(u"htt:/etc/passwd"_s);
    Klicken(f->ui.B_ImBrowserAnzeigen);
    EXPECT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Adresse \"htt:/etc/passwd\" kann nicht im Browser angezeigt werden: "
                                       u"nur Web-Adressen (http oder https) werden geöffnet."_s});
    f->ui.Eweb->clear();
    Klicken(f->ui.B_ImBrowserAnzeigen);
    EXPECT_EQ(geoeffnet.size(), 1);
    EXPECT_EQ(f->ui.Eweb->text(), QString());
}

// A key that is no key opens nothing, not even the window; a key shows its contact.
TEST_F(KontakteFensterTest, KontaktanzeigenNachSchluessel)
{
    KontaktEinfuegen(7, u"Sieben"_s);
    for (const QString& t : {u"12x"_s, u"-3"_s, u"  "_s, QString(), u"1' OR '1'='1"_s}) {
        TFkontakte::Kontaktanzeigen(t);
        EXPECT_EQ(FensterRegister::Offen<TFkontakte>(), nullptr) << t.toStdString();
    }
    TFkontakte::Kontaktanzeigen(u" 7 "_s);
    ASSERT_NE(FensterRegister::Offen<TFkontakte>(), nullptr);
    TFkontakte* f = FensterRegister::Offen<TFkontakte>();
    EXPECT_EQ(f->Kontakte().FDQ->recordCount(), 1);
    EXPECT_EQ(f->ui.Ename->text(), u"Sieben"_s);
    // A key of no contact leaves the list empty, without a message.
    TFkontakte::Kontaktanzeigen(u"99"_s);
    EXPECT_EQ(f->Kontakte().FDQ->recordCount(), 0);
    // Unsaved input is not thrown away for it.
    Klicken(f->ui.Bneu);
    Tippen(f->ui.Ename, u"Halb getippt"_s);
    TFkontakte::Kontaktanzeigen(u"7"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Kontakte kann nicht gezeigt werden, da dort ein "
                                       u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(f->ui.Ename->text(), u"Halb getippt"_s);
    EXPECT_EQ(f->Kontakte().AQ, AQ_Neu);
    Klicken(f->ui.Babbrechen);
}

// The row of filter buttons: set up from the stored definitions as the window opens, the first
// lists with a click of the mouse the active contacts of its place and names their number.
TEST_F(KontakteFensterTest, FilterbuttonZeigtDieTrefferSeinesFilters)
{
    auto Setzen = [](const QString& Key, const QString& Wert) {
        db().exec(u"INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', '%1', '%2')"_s
                      .arg(Key, Wert));
    };
    db().exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" LIKE 'FBW_KT%'"_s);
    Setzen(u"FBW_KT01_sichtbar"_s, u"ja"_s);
    Setzen(u"FBW_KT01_Hinweistext"_s, u"Kunden aus Kassel"_s);
    Setzen(u"FBW_KT01_Ort"_s, u"Kassel##"_s);
    KontaktEinfuegen(1, u"Amsel"_s);
    KontaktEinfuegen(2, u"Buche"_s);
    KontaktEinfuegen(3, u"Czerny"_s);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Ort" = 'Kassel' WHERE "KT_ID" IN (1, 2))"_s);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Ort" = 'Bonn' WHERE "KT_ID" = 3)"_s);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_inaktiv" = TRUE WHERE "KT_ID" = 2)"_s);
    TFkontakte* f = Oeffnen();
    auto* BB01 = K<QAbstractButton>(f, u"BB_Filter_KT01"_s);
    auto* BB02 = K<QAbstractButton>(f, u"BB_Filter_KT02"_s);
    ASSERT_TRUE(BB01 && BB02);
    EXPECT_FALSE(BB01->isHidden());
    EXPECT_TRUE(BB02->isHidden());
    EXPECT_EQ(BB01->toolTip(), u"Kunden aus Kassel"_s);
    ASSERT_EQ(f->ui.DBG_Kontakte->model()->rowCount(), 3);

    Klicken(BB01);
    EXPECT_EQ(f->ui.DBG_Kontakte->model()->rowCount(), 1);
    EXPECT_EQ(f->ui.L_Treffer->text(), u"1 Treffer"_s);
    EXPECT_EQ(f->ui.Ename->text(), u"Amsel"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    db().exec(u"DELETE FROM CONFIGALL WHERE \"CA_Key\" LIKE 'FBW_KT%'"_s);
}

// What the window does on its way to its first display, counted from the moment it is shown:
// how often the contact's name reaches its edit, and whether the search action ran.
class ErsteAnzeigeZaehler : public QObject {
public:
    int NamenGezeigt = 0;
    int SucheGelaufen = 0;

    ErsteAnzeigeZaehler() { qApp->installEventFilter(this); }
    ~ErsteAnzeigeZaehler() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        // The application's filter sees the show before the window itself does.
        auto* f = Event->type() == QEvent::Show ? qobject_cast<TFkontakte*>(Objekt) : nullptr;
        if (f && !Gefunden) {
            Gefunden = true;
            connect(f->ui.Ename, &QLineEdit::textChanged, this, [this](const QString& t) {
                if (!t.isEmpty())
                    ++NamenGezeigt;
            });
            connect(f->ui.A_Suchen, &QAction::triggered, this, [this] { ++SucheGelaufen; });
        }
        return false;
    }

private:
    bool Gefunden = false;
};

// The window opens with the contacts of the last days and shows the first of them once, the list
// focused; without such a contact it opens at rest, ready for "Neu", and never enters the search
// on the way.
TEST_F(KontakteFensterTest, OeffnenZeigtDenErstenKontaktEinmal)
{
    struct Fall {
        bool MitKontakt;
        int NamenGezeigt;
    };
    for (const Fall& fall : {Fall{true, 1}, Fall{false, 0}}) {
        SCOPED_TRACE(fall.MitKontakt ? "mit Kontakt" : "ohne Kontakt");
        db().exec(u"DELETE FROM KONTAKTE"_s);
        if (fall.MitKontakt)
            KontaktEinfuegen(7, u"Meier"_s, u"Ute"_s);
        ErsteAnzeigeZaehler z;
        TFkontakte* f = Oeffnen();
        EXPECT_EQ(z.NamenGezeigt, fall.NamenGezeigt);
        EXPECT_EQ(z.SucheGelaufen, 0);
        EXPECT_EQ(f->ui.Ename->text(), fall.MitKontakt ? u"Meier"_s : QString());
        EXPECT_EQ(f->Kontakte().AQ, AQ_ohneZiel);
        EXPECT_EQ(f->ui.Bneu->text(), u"Neu"_s);
        EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche"_s);
        EXPECT_TRUE(f->ui.Bneu->isEnabled());
        EXPECT_EQ(f->ui.A_Aendern->isEnabled(), fall.MitKontakt);
        EXPECT_TRUE(f->ui.DBG_Kontakte->hasFocus());
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
        delete f;
    }
}

// The window's own menu items stand in their menus as the user finds them: each menu opened with
// a click on the menu bar, the item reached through the submenus by the keyboard and chosen with
// Enter; each does its work.
TEST_F(KontakteFensterTest, MenuepunkteDesFenstersPerMausUndTastatur)
{
    KontaktEinfuegen(7, u"Sieben"_s);
    TFkontakte::Kontaktanzeigen(u"7"_s);
    TFkontakte* f = FensterRegister::Offen<TFkontakte>();
    ASSERT_TRUE(f);
    QMenuBar* mm = f->BeschriebenesMenue().MM;
    ASSERT_TRUE(mm);
    struct TFall {
        QStringList Pfad;
        QString Text;
        // Empty: the clipboard stays empty.
        QString ImClipboard;
        QWidget* Seite;
    };
    const TFall Faelle[] = {
        {{u"Datei"_s}, u"Angezeigte Kontakte in die Zwischenablage kopieren"_s, u"Sieben"_s, f->ui.TS_Kontakte},
        {{u"Kontaktaufnahme"_s}, u"Alle"_s, {}, f->ui.TS_Kontaktaufnahme},
    };
    for (const TFall& c : Faelle) {
        const std::string name = c.Text.toStdString();
        QGuiApplication::clipboard()->clear();
        QMenu* menue = nullptr;
        for (QAction* a : mm->actions())
            if (a->menu() && a->text() == c.Pfad.first())
                menue = a->menu();
        ASSERT_TRUE(menue) << name;
        QTest::mouseClick(mm, Qt::LeftButton, {}, mm->actionGeometry(menue->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); })) << name;
        for (const QString& unter : c.Pfad.mid(1)) {
            QMenu* naechstes = nullptr;
            for (QAction* a : menue->actions())
                if (a->menu() && a->text() == unter) {
                    menue->setActiveAction(a);
                    naechstes = a->menu();
                }
            ASSERT_TRUE(naechstes) << name;
            QTest::keyClick(menue, Qt::Key_Right);
            ASSERT_TRUE(QTest::qWaitFor([naechstes] { return naechstes->isVisible(); })) << name;
            menue = naechstes;
        }
        QAction* punkt = nullptr;
        for (QAction* a : menue->actions())
            if (a->text() == c.Text)
                punkt = a;
        ASSERT_TRUE(punkt) << name;
        menue->setActiveAction(punkt);
        QTest::keyClick(menue, Qt::Key_Return);
        EXPECT_FALSE(menue->isVisible()) << name;
        if (c.ImClipboard.isEmpty())
            EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << name;
        else
            EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(c.ImClipboard)) << name;
        EXPECT_EQ(f->ui.PCkontakte->currentWidget(), c.Seite) << name;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
