// Address blocks, mail and web address repair, phone formats, duplicates, places by postcode and
// contact data from text, on a real database and real widgets.
#include "core/Datenfelder.h"
#include "core/Programm.h"
#include "controls/business/KontaktControls.h"
#include "core/EinstellungsZugriff.h"
#include "core/FirmenDaten.h"
#include "controls/binding/FensterZustand.h"
#include "database/business/Kontakte.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// One database serves the whole suite, and the tests only read from it. Settings and dialogs are
// members, so each test starts with empty settings and no recorded messages.
class KontakteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db() = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db(), {u"KONTAKTE"_s, u"POSTLEITZAHLEN"_s, u"TEXTE"_s, u"LIEFERANT"_s});
        // Contact 1 is complete, 2 has no first name and a mail address only in the job field, 3
        // has a billing name but a blank mail address, and 4 has its own name but only a billing
        // address. Postcodes are stored as numbers, so 01468 is entered as 1468, here with two
        // places. Text 2 exists without content.
        db()->exec(QStringList{
            u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Anrede\", \"KT_Vorname\", \"KT_Name\", \"KT_Adresse1\", "
            "\"KT_PLZ\", \"KT_Ort\", \"KT_EMail\") VALUES (1, 'Herr', 'Max', 'Muster', 'Hauptstr. 1', '10115', "
            "'Berlin', 'max@muster.de')"_s,
            u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Anrede\", \"KT_Name\", \"KT_Adresse1\", \"KT_Adresse2\", "
            "\"KT_PLZ\", \"KT_Ort\", \"KT_Job_EMail\") VALUES (2, 'Firma', 'Radhaus Nord', 'Hof 3', "
            "'Eingang B', '20095', 'Hamburg', 'info@radhaus.de')"_s,
            u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Adresse1\", \"KT_PLZ\", \"KT_Ort\", \"KT_Rg_Anrede\", "
            "\"KT_Rg_Name1\", \"KT_Rg_Name2\", \"KT_Rg_Adresse1\", \"KT_Rg_PLZ\", \"KT_Rg_Ort\", \"KT_EMail\") "
            "VALUES (3, 'Werkstattweg 5', '04109', 'Leipzig', 'Frau', 'Eva', 'Kunz', 'Postfach 9', '04001', "
            "'Leipzig', '  ')"_s,
            u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Anrede\", \"KT_Vorname\", \"KT_Name\", \"KT_Rg_Adresse1\", "
            "\"KT_Rg_PLZ\", \"KT_Rg_Ort\") VALUES (4, 'Frau', 'Ute', 'O''Neill', 'Ringstr. 2', '80331', "
            "'München')"_s,
            u"INSERT INTO POSTLEITZAHLEN (\"PLZ_PLz\", \"PLZ_Ort\", \"PLZ_Bundesland\") VALUES (10115, "
            "'Berlin', 'Berlin')"_s,
            u"INSERT INTO POSTLEITZAHLEN (\"PLZ_PLz\", \"PLZ_Ort\", \"PLZ_Bundesland\") VALUES (1468, "
            "'Moritzburg', 'Sachsen')"_s,
            u"INSERT INTO POSTLEITZAHLEN (\"PLZ_PLz\", \"PLZ_Ort\", \"PLZ_Bundesland\") VALUES (1468, "
            "'Reichenberg', 'Sachsen')"_s,
            u"INSERT INTO LIEFERANT (\"LFT_Kontakt_ID\", \"LFT_Kurzname\") VALUES (1, 'Radgross')"_s,
            u"INSERT INTO LIEFERANT (\"LFT_Kontakt_ID\", \"LFT_Kurzname\") VALUES (2, 'Speiche')"_s,
            u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Text\") VALUES (1, '{\\rtf1 Guten Tag,\\par Ihr Rad ist "
            "fertig.}')"_s,
            u"INSERT INTO TEXTE (\"TXT_ID\") VALUES (2)"_s,
        });
    }
    static void TearDownTestSuite() { db().reset(); }
    // The routines under test reach the database and the settings through global pointers, so both
    // must be set before each test.
    void SetUp() override
    {
        SQLDatenbankSetzen(&db()->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
    }
    // Withdraws both pointers while their targets still exist; the settings are a member and end
    // with the test.
    void TearDown() override
    {
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
    }
    static std::unique_ptr<test::TestDatabase>& db()
    {
        static std::unique_ptr<test::TestDatabase> instance;
        return instance;
    }
    EinstellungenImSpeicher einstellungen_;
    ui::ScriptedDialogs dialoge_;
};

TEST_F(KontakteTest, AddressBlockForEachSalutationCase)
{
    struct Fall {
        int ID;
        const char* Erwartet;
    };
    const Fall Faelle[] = {
        {1, "Herr Max Muster\r\nHauptstr. 1\r\n10115 Berlin"},
        {2, "Firma Radhaus Nord\r\nHof 3\r\nEingang B\r\n20095 Hamburg"},  // no first name
        {3, "Frau Eva Kunz\r\nWerkstattweg 5\r\n04109 Leipzig"},           // billing name, own address
        {4, "Frau Ute O'Neill\r\nRingstr. 2\r\n80331 München"},            // own name, billing address
        {99, ""},
    };
    for (const Fall& f : Faelle) {
        // Filled beforehand, so the empty result for contact 99, which does not exist, shows that
        // old text is removed.
        QString Text = u"alt"_s;
        KontaktAnschrift(f.ID, Text);
        EXPECT_EQ(Text, QString::fromUtf8(f.Erwartet)) << f.ID;
    }

    // Two of the seven entries are empty and must not leave blank lines. Postcode and town share
    // the last line, which makes four lines in all.
    Programm().FirmenDaten = {u"Radhaus"_s, u""_s, u"Inh. A. Rad"_s, u"Kettenweg 1"_s, u""_s, u"01067"_s, u"Dresden"_s};
    QString Text;
    FirmenAnschrift(Text);
    EXPECT_EQ(Text, u"Radhaus\r\nInh. A. Rad\r\nKettenweg 1\r\n01067 Dresden"_s);
    // The company data is held outside the fixture, so it is emptied here to keep it from reaching
    // later tests.
    Programm().FirmenDaten = {};
}

TEST_F(KontakteTest, MailAddressOfAContact)
{
    QString Adresse;
    KontaktEMail(1, true, Adresse);
    EXPECT_EQ(Adresse, u"max@muster.de"_s);
    // This contact has no address in KT_EMail, so the one from KT_Job_EMail is used.
    KontaktEMail(2, true, Adresse);
    EXPECT_EQ(Adresse, u"info@radhaus.de"_s);
    EXPECT_TRUE(dialoge_.asked().isEmpty());
    // An address made of blanks counts as missing. With false the search ends quietly with an
    // empty result; the same outcome for contact 4 with true raises a message naming the contact.
    KontaktEMail(3, false, Adresse);
    EXPECT_EQ(Adresse, QString());
    EXPECT_TRUE(dialoge_.asked().isEmpty());
    KontaktEMail(4, true, Adresse);
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_EQ(dialoge_.asked()[0].text.trimmed().toStdString(),
              std::string("Für den Kontakt ID:\"4\"  Name:\"Ute O'Neill\"   konnte keine E-Mail Adresse gefunden werden."));
}

TEST_F(KontakteTest, MailAndWebAddressRepair)
{
    // The spelled-out at is replaced in round or square brackets, with or without blanks around
    // it. Brackets the wrong way round are not taken for one and the text stays as it is.
    const std::pair<const char*, const char*> Mail[] = {
        {"  max(at)muster.de ", "max@muster.de"},
        {"max (at) muster.de", "max@muster.de"},
        {"max[at]muster.de", "max@muster.de"},
        {"max)at(muster.de", "max)at(muster.de"},
        {" max@muster.de ", "max@muster.de"},
    };
    for (const auto& [Ein, Aus] : Mail) {
        QLineEdit e(QString::fromUtf8(Ein));
        EMailAdresseKorrigieren(&e);
        EXPECT_EQ(e.text(), QString::fromUtf8(Aus)) << Ein;
    }
    const std::pair<const char*, const char*> Web[] = {
        {"http://www.radhaus.de/", "www.radhaus.de"},
        {" https://radhaus.de", "radhaus.de"},
        {"https://shop.radhaus.de\\", "shop.radhaus.de"},
        {"www.radhaus.de", "www.radhaus.de"},
        {"Seite: www.radhaus.de", "www.radhaus.de"},
    };
    for (const auto& [Ein, Aus] : Web) {
        QLineEdit e(QString::fromUtf8(Ein));
        WebAdresseKorrigieren(&e);
        EXPECT_EQ(e.text(), QString::fromUtf8(Aus)) << Ein;
    }
}

TEST_F(KontakteTest, PhoneNumbersBySeparatorAndBlockSettings)
{
    struct Fall {
        const char* Ein;
        const char* Trenner; // nullptr: setting missing
        const char* Bloecke;
        const char* Aus;
    };
    // The first break in the number separates the area code: 030/1234567 becomes 030, the
    // separator for setting 5, and then groups of three with the odd 7 at the end. Without a break
    // nothing is changed. Block setting 2 makes groups of four, and 0 leaves the grouping as
    // typed. Words after the number are kept. In the very long number grouping stops after five
    // groups and the remaining digits follow in one piece.
    const Fall Faelle[] = {
        {"0301234567", "5", "1", "0301234567"},
        {"030/1234567", "5", "1", "030 / 123 456 7"},
        {"0171 1234567 privat", "5", "1", "0171 / 123 456 7   privat"},
        {"089 12 34 56", "2", "0", "089-12 34 56"},
        {"030-", "2", "1", "030-"},
        {"030/1234567", nullptr, nullptr, "030/1234567"},
        {"(030) 12345678901234567890123", "0", "1", "(030) 123 456 789 012 345 67890123"},
        {"030 1234567", nullptr, "2", "030 1234 567"},
        {"  ", "5", "1", "  "},
    };
    for (const Fall& f : Faelle) {
        // Emptying first makes a nullptr in the table mean that the setting is truly missing, not
        // left over from the previous case.
        einstellungen_.Leeren();
        if (f.Trenner)
            einstellungen_.Schreiben(BereichBasis, SchluesselTelNrZeichen, QString::fromLatin1(f.Trenner));
        if (f.Bloecke)
            einstellungen_.Schreiben(BereichBasis, SchluesselTelNrBloecke, QString::fromLatin1(f.Bloecke));
        QString Aus;
        TelefonnummerFormatieren(QString::fromUtf8(f.Ein), Aus);
        EXPECT_EQ(Aus, QString::fromUtf8(f.Aus)) << f.Ein;
        // Whatever the format does, the digits and their order must survive. Everything that is
        // not a digit is removed from both texts before comparing.
        QString Ziffern = QString::fromUtf8(f.Ein), ZiffernAus = Aus;
        Ziffern.remove(QRegularExpression(u"\\D"_s));
        ZiffernAus.remove(QRegularExpression(u"\\D"_s));
        EXPECT_EQ(Ziffern, ZiffernAus) << "jede Ziffer bleibt: " << f.Ein;
    }
}

TEST_F(KontakteTest, PlacesByPostcode)
{
    // The window has to be shown, because the checks use isVisible, which is false for children of
    // a hidden window. The place edit gets a fixed position so that the position of the choice can
    // be compared with it.
    QWidget Fenster;
    auto* PLZ = new QLineEdit(&Fenster);
    auto* Ort = new QLineEdit(&Fenster);
    auto* Land = new QLineEdit(&Fenster);
    auto* Auswahl = new QComboBox(&Fenster);
    Ort->setGeometry(50, 40, 200, 22);
    Auswahl->hide();
    Fenster.show();

    PLZ->setText(u"10115"_s);
    // One place for the postcode is written straight into the edit together with its state, and no
    // choice appears.
    OrtZurPLZ(&Fenster, PLZ, Ort, Auswahl, Land);
    EXPECT_EQ(Ort->text(), u"Berlin"_s);
    EXPECT_EQ(Land->text(), u"Berlin"_s);
    EXPECT_FALSE(Auswahl->isVisible());

    // A filled place is never touched.
    PLZ->setText(u"01468"_s);
    OrtZurPLZ(&Fenster, PLZ, Ort, Auswahl, Land);
    EXPECT_EQ(Ort->text(), u"Berlin"_s);

    Ort->clear();
    // The text 01468 is looked up as the number 1468 and finds two places. The place edit
    // therefore stays empty and the choice opens, while the state can be filled in already.
    OrtZurPLZ(&Fenster, PLZ, Ort, Auswahl, Land);
    EXPECT_EQ(Ort->text(), QString());
    ASSERT_TRUE(Auswahl->isVisible());
    EXPECT_EQ(Auswahl->count(), 2);
    EXPECT_EQ(Auswahl->itemText(0), u"Moritzburg"_s);
    EXPECT_EQ(Auswahl->itemText(1), u"Reichenberg"_s);
    // The choice takes over the left edge and width of the place edit.
    EXPECT_EQ(Auswahl->geometry().left(), 50);
    EXPECT_EQ(Auswahl->width(), 200);
    EXPECT_EQ(Land->text(), u"Sachsen"_s);
    // The window's state remembers which edit the choice belongs to, so taking over the choice
    // later needs nothing but the box itself.
    ASSERT_NE(DatenfensterZustandVon(&Fenster), nullptr);
    EXPECT_EQ(DatenfensterZustandVon(&Fenster)->PLZ_ZielEdit, Ort);

    // A second contact window offers its own choice meanwhile: each choice goes into the place
    // edit of the window it was offered in.
    QWidget Fenster2;
    auto* PLZ2 = new QLineEdit(&Fenster2);
    auto* Ort2 = new QLineEdit(&Fenster2);
    auto* Auswahl2 = new QComboBox(&Fenster2);
    Fenster2.show();
    PLZ2->setText(u"01468"_s);
    // The edit for the state is optional; null is accepted here.
    OrtZurPLZ(&Fenster2, PLZ2, Ort2, Auswahl2, nullptr);
    ASSERT_EQ(Auswahl2->count(), 2);

    // Taking over writes the selected place into the remembered edit, hides the box and returns
    // the edit. The second window's edit must still be empty at this point, although its choice
    // was opened last.
    Auswahl->setCurrentIndex(1);
    EXPECT_EQ(PLZ_OrtUebernehmen(Auswahl), Ort);
    EXPECT_EQ(Ort->text(), u"Reichenberg"_s);
    EXPECT_FALSE(Auswahl->isVisible());
    EXPECT_EQ(Ort2->text(), QString());
    Auswahl2->setCurrentIndex(0);
    EXPECT_EQ(PLZ_OrtUebernehmen(Auswahl2), Ort2);
    EXPECT_EQ(Ort2->text(), u"Moritzburg"_s);
    EXPECT_EQ(Ort->text(), u"Reichenberg"_s);
    EXPECT_EQ(PLZ_OrtUebernehmen(nullptr), nullptr);

    Ort->clear();
    // An unknown postcode is not an error: the box gets a single empty entry, the state from the
    // last search is cleared, and no message appears.
    PLZ->setText(u"99999"_s);
    OrtZurPLZ(&Fenster, PLZ, Ort, Auswahl, Land);
    EXPECT_EQ(Auswahl->count(), 1);
    EXPECT_EQ(Auswahl->itemText(0), QString());
    EXPECT_EQ(Land->text(), QString());
    PLZ_OrtUebernehmen(Auswahl); // nothing chosen: the place stays empty
    EXPECT_EQ(Ort->text(), QString());
    EXPECT_TRUE(dialoge_.asked().isEmpty());

    // The first text is a digit too long and the second is not a number. Each must raise its own
    // message and leave the place empty.
    const std::pair<const char*, const char*> Falsch[] = {
        {"123456", "Die PLZ darf maximal 5 Ziffern lang sein"},
        {"abc", "Die PLZ \"abc\" enthält keine gültige Zahl."},
    };
    for (const auto& [Ein, Meldung] : Falsch) {
        // The messages of the previous case are dropped, so the count below belongs to this input
        // alone.
        dialoge_.clear();
        PLZ->setText(QString::fromUtf8(Ein));
        OrtZurPLZ(&Fenster, PLZ, Ort, Auswahl, Land);
        ASSERT_EQ(dialoge_.asked().size(), 1) << Ein;
        EXPECT_EQ(dialoge_.asked()[0].text.trimmed().toStdString(), std::string(Meldung));
        EXPECT_EQ(Ort->text(), QString());
    }
}

TEST_F(KontakteTest, DuplicatesAndStoredTexts)
{
    QString Anzeige;
    // The number 2 is the record being edited and is left out of the search. Radgross belongs to
    // contact 1, and that number is returned in Anzeige.
    EXPECT_TRUE(DuplikatSuchen(u"LFT_Kontakt_ID"_s, 2, u"LFT_Kurzname"_s, u"Radgross"_s, u"LFT_Kontakt_ID"_s, Anzeige));
    EXPECT_EQ(Anzeige, u"1"_s);
    // The one row with this name belongs to contact 1 itself, so it is not a duplicate.
    EXPECT_FALSE(DuplikatVorhanden(u"LFT_Kontakt_ID"_s, 1, u"LFT_Kurzname"_s, u"Radgross"_s));
    // The apostrophe must reach the database as part of the value and not end the text in the
    // statement.
    EXPECT_FALSE(DuplikatVorhanden(u"LFT_Kontakt_ID"_s, 5, u"LFT_Kurzname"_s, u"Rad'gross"_s));

    QString Text;
    // The stored text is RTF and comes back as plain text, without the control words.
    TextNachTXT_ID(1, Text);
    EXPECT_TRUE(Text.startsWith(u"Guten Tag,"_s)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(u"Ihr Rad ist fertig."_s));
    // Text 2 has a row without content and text 3 has no row. Both must empty the variable, which
    // still holds the greeting from text 1.
    for (int id : {2, 3}) {
        TextNachTXT_ID(id, Text);
        EXPECT_EQ(Text, QString()) << id;
    }
}

TEST_F(KontakteTest, ContactDataFromMarkedLines)
{
    // Builds the settings key of a contact field; the value stored under it is the marker that
    // begins the field's line in the text.
    auto K = [](const char* n) { return SchluesselClipboard + QString::fromLatin1(n); };
    // Blanks around a marker are ignored, and so is case: the line with NAME is found by the
    // marker Name.
    einstellungen_.Schreiben(BereichBasis, K("Vorname"), u" Vorname: "_s);
    einstellungen_.Schreiben(BereichBasis, K("Name"), u"Name:"_s);
    einstellungen_.Schreiben(BereichBasis, K("PLZ"), u"PLZ:"_s);
    einstellungen_.Schreiben(BereichBasis, K("Mail"), u"E-Mail:"_s);
    einstellungen_.Schreiben(BereichBasis, K("Bemerkung"), u"Notiz:"_s);
    // With -1 the remark runs on over the lines that follow its marker; with 0, set further down,
    // it ends with its own line.
    einstellungen_.Schreiben(BereichBasis, K("BemerkungFF"), u"-1"_s);
    einstellungen_.Schreiben(BereichBasis, K("Ort"), u"  "_s);

    QApplication::clipboard()->setText(u"NAME: Muster\r\nVorname:  Max \r\nname: Zweiter\r\nOrt: Berlin\r\n"
                                       "E-Mail: max@muster.de\r\nNotiz: ruft an\r\n  nach 17 Uhr \r\nbitte\r\n"_s);
    TKontaktAusClipboard d;
    // Filled beforehand to show that fields without a result are cleared and do not keep their old
    // content.
    d.Firma = u"alt"_s;
    KontaktdatenAusClipboard(nullptr, d);
    EXPECT_EQ(d.Name, u"Muster"_s); // of two lines with the marker only the first is used
    EXPECT_EQ(d.Vorname, u"Max"_s);
    EXPECT_EQ(d.Mail, u"max@muster.de"_s);
    // The three lines are trimmed and joined with single blanks.
    EXPECT_EQ(d.Bemerkung, u"ruft an nach 17 Uhr bitte"_s);
    EXPECT_EQ(d.Ort, QString());  // blank marker
    EXPECT_EQ(d.PLZ, QString());  // no line carries it
    EXPECT_EQ(d.Firma, QString()); // not configured

    einstellungen_.Schreiben(BereichBasis, K("BemerkungFF"), u"0"_s);
    // The same structure is used again, so the long remark must be replaced. Lines separated by a
    // bare line feed are split like those with a carriage return.
    KontaktdatenAusText(u"Notiz: kurz\nweiter"_s, d);
    EXPECT_EQ(d.Bemerkung, u"kurz"_s);
}

} // namespace
