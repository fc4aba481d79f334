// The e-mail blacklist window worked through its controls: an address without "@" refused on
// new and on change, an address already listed refused with the database's refusal shown, and
// the window positioned on an address.
#include "shell/tests/fenster_fixture.h"

#include "tests/support/TextAusgabe.h"
#include "database/tests/query_rows.h"
#include "masterdata/Blacklist.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString OhneAt = u"In einer E-Mail-Adresse muss das Zeichen \"@\" enthalten sein."_s;

class BlacklistTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(u"DELETE FROM BLACKLISTMAIL"_s);
        for (const char* a : {"a@rad.de", "info@rad.de", "Info@x.de"})
            db().exec(uR"(INSERT INTO BLACKLISTMAIL ("BLM_Mailadresse") VALUES ('%1'))"_s.arg(QString::fromLatin1(a)));
    }
    static TF_Blacklist* Oeffnen()
    {
        return Gezeigt(TF_Blacklist::Fensterzeigen());
    }
    static QStringList Adressen()
    {
        return queryRows(db().connection(), uR"(SELECT "BLM_Mailadresse" FROM BLACKLISTMAIL ORDER BY 1)"_s);
    }
};

TEST_F(BlacklistTest, OeffnetOhneMeldung)
{
    TF_Blacklist* f = Oeffnen();
    EXPECT_EQ(f->windowTitle(), u"Blacklist"_s);
    EXPECT_EQ(f->objectName(), u"F_Blacklist"_s);
    EXPECT_EQ(f->Kopf().FDQ->recordCount(), 3);
    EXPECT_FALSE(f->ui.E_Mail->text().isEmpty());
    EXPECT_EQ(TF_Blacklist::Fensterzeigen(), f);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Without "@" nothing is saved and the window stays in its entry with the focus on the address;
// any text holding "@" is taken, even with nothing after it.
TEST_F(BlacklistTest, AdresseOhneAtWirdAbgelehnt)
{
    TF_Blacklist* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Tippen(f->ui.E_Mail, u"keinat.de"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(Meldungen(), QStringList{OhneAt});
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->focusWidget(), f->ui.E_Mail);
    EXPECT_EQ(f->ui.E_Mail->text(), u"keinat.de"_s);
    EXPECT_EQ(Adressen().size(), 3);

    Tippen(f->ui.E_Mail, u"spam@"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_TRUE(Adressen().contains(u"spam@"_s));

    // A change without "@" is refused the same way.
    dialoge->clear();
    Tippen(f->ui.E_Mail, u"spam"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Meldungen(), QStringList{OhneAt});
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_TRUE(Adressen().contains(u"spam@"_s));
    Tippen(f->ui.E_Mail, u"spam@rad.de"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(Adressen(), (QStringList{u"Info@x.de"_s, u"a@rad.de"_s, u"info@rad.de"_s, u"spam@rad.de"_s}));
}

// The address is the table's key: a second entry of it is refused by the database, and the
// refusal is shown as such, with the input kept for correcting it.
TEST_F(BlacklistTest, DoppelteAdresseZeigtDieAblehnungDerDatenbank)
{
    TF_Blacklist* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_Mail, u"info@rad.de"_s);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Der Datensatz kann nicht angelegt werden."_s))
        << Meldungen().first().toStdString();
    EXPECT_TRUE(Meldungen().first().contains(u"PRIMARY or UNIQUE KEY"_s, Qt::CaseInsensitive))
        << Meldungen().first().toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Mail->text(), u"info@rad.de"_s);
    EXPECT_EQ(Adressen().size(), 3);
}

// The window on the first address that begins with the text, case counting; a text that begins
// none leaves the current row.
TEST_F(BlacklistTest, MailadresseZeigen)
{
    TF_Blacklist* f = TF_Blacklist::MailadresseZeigen(u"info@"_s);
    ASSERT_TRUE(f);
    data::Dataset* q = f->Kopf().FDQ;
    EXPECT_EQ(q->fieldByName(u"BLM_Mailadresse"_s)->asString(), u"info@rad.de"_s);
    EXPECT_EQ(f->ui.E_Mail->text(), u"info@rad.de"_s);
    TF_Blacklist::MailadresseZeigen(u"Info"_s);
    EXPECT_EQ(q->fieldByName(u"BLM_Mailadresse"_s)->asString(), u"Info@x.de"_s);
    EXPECT_EQ(f->ui.E_Mail->text(), u"Info@x.de"_s);
    TF_Blacklist::MailadresseZeigen(u"niemand@"_s);
    EXPECT_EQ(q->fieldByName(u"BLM_Mailadresse"_s)->asString(), u"Info@x.de"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// While an entry is being made, showing another address would throw the input away: it is
// refused with the message of a window that holds unsaved work, and the input stays.
TEST_F(BlacklistTest, MailadresseZeigenLaesstOffeneEingabeStehen)
{
    TF_Blacklist* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_Mail, u"neu@rad.de"_s);
    TF_Blacklist::MailadresseZeigen(u"info@"_s);
    EXPECT_EQ(Meldungen(),
              QStringList{u"Der Datensatz im Fenster Blacklist kann nicht gezeigt werden, da dort ein "
                          u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Mail->text(), u"neu@rad.de"_s);
    Klicken(f->ui.Bneu);
    EXPECT_TRUE(Adressen().contains(u"neu@rad.de"_s));
}

} // namespace
} // namespace korv::test
