// The own numbers the customer sees on quotes, orders and invoices are drawn as the document is
// saved, in the transaction that writes it: a new document left with "Abbrechen" or one whose save
// fails takes no number, so the saved ones follow each other without a gap; the window shows the
// number once the document is saved, and a copy gets a number of its own.
#include "documents/tests/werkstattkopf_fixture.h"

#include "database/business/Belegnummern.h"
#include "documents/DebRechFenster.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The numbers taken in the register, in their order.
QStringList Vergeben(TestDatabase& d)
{
    return queryRows(d.connection(), u"SELECT \"BN_Art\", \"BN_Nr\" FROM BELEGNUMMERN ORDER BY 2"_s);
}

QString Nr(int n) { return u"%1-%2"_s.arg(QDate::currentDate().year()).arg(n); }

// A failure injected into the insert of a document head: the database refuses a head whose
// customer is named "Fehler", after the own number was drawn in the same transaction.
void StoerungEinbauen(TestDatabase& d, const QString& Tabelle, const QString& Feld)
{
    d.exec(QStringList{u"CREATE OR ALTER EXCEPTION E_STOERUNG 'Einfügen gestört'"_s,
                       uR"(CREATE OR ALTER TRIGGER T_STOERUNG FOR %1 BEFORE INSERT AS
                           BEGIN IF (NEW."%2" = 'Fehler') THEN EXCEPTION E_STOERUNG; END)"_s.arg(Tabelle, Feld)});
}

void StoerungAusbauen(TestDatabase& d)
{
    d.exec(QStringList{u"DROP TRIGGER T_STOERUNG"_s, u"DROP EXCEPTION E_STOERUNG"_s});
}

class BelegnummerWerkstatt : public WerkstattkopfTest {
protected:
    void SetUp() override
    {
        WerkstattkopfTest::SetUp();
        EigeneDokumentNrVorbereiten();
        db().exec(u"DELETE FROM BELEGNUMMERN"_s);
        Einstellen({{SchluesselAuftragsnrFormat, u"Jahr + Nr"_s},
                    {SchluesselAngebotsnrFormat, u"Jahr + Nr"_s},
                    {u"Basis_Angebot_Zustand"_s, u"angelegt"_s},
                    {u"Basis_Angebot_Zustand_Standard"_s, u"angelegt"_s}});
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM BELEGNUMMERN"_s);
        WerkstattkopfTest::TearDown();
    }

    // What differs between the order and the quote window for this test.
    struct Art {
        const char* Name;
        std::function<TWerkstattbelegFenster*()> Oeffnen;
        QString Tabelle, ID, EigeneNr, Kunde, Register;
    };
    static std::vector<Art> Arten()
    {
        return {{"Auftrag", [] { return static_cast<TWerkstattbelegFenster*>(TF_Auftrag::Fensterzeigen(false)); },
                 u"AUFTRAG"_s, u"WSA_ID"_s, u"WSA_EigeneAuftragsNr"_s, u"WSA_Kunde_Name"_s, u"AUFTRAG"_s},
                {"Angebot", [] { return static_cast<TWerkstattbelegFenster*>(TF_Angebot::Fensterzeigen(false)); },
                 u"ANGEBOT"_s, u"ANG_ID"_s, u"ANG_EigeneNr"_s, u"ANG_Kunde_Name"_s, u"ANGEBOT"_s}};
    }
    static QAbstractButton* Knopf(QWidget* f, const QString& Name) { return K<QAbstractButton>(f, Name); }
    static QLineEdit* Edit(QWidget* f, const QString& Name) { return K<QLineEdit>(f, Name); }
    // "Neu" as the user presses it: an empty list opens in search entry, which is left first.
    static void Neu(TWerkstattbelegFenster* f, Qt::KeyboardModifiers Tasten = Qt::NoModifier)
    {
        if (f->Kopf().AQ == AQ_Suchen)
            Klicken(Knopf(f, u"Babbrechen"_s));
        QTest::mouseClick(Knopf(f, u"Bneu"_s), Qt::LeftButton, Tasten);
    }
    // A new document with a customer's name and phone typed, saved with the second "Neu".
    void NeuSpeichern(TWerkstattbelegFenster* f, const QString& Name)
    {
        Neu(f);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Edit(f, f->Namen().Eigen)->text(), QString());
        Tippen(Edit(f, u"E_Kontaktname"_s), Name);
        Tippen(Edit(f, u"E_KontaktMobil"_s), u"0171 1"_s);
        Klicken(Knopf(f, u"Bneu"_s));
    }
    QStringList Gespeichert(const Art& a)
    {
        return Zeilen(u"SELECT \"%1\", \"%2\" FROM %3 ORDER BY \"%4\""_s.arg(a.Kunde, a.EigeneNr, a.Tabelle, a.ID));
    }
};

// Started and left with "Abbrechen": no number taken. Saved: the next number, shown in the window.
// A copy of a saved document starts without the original's number and gets the next one.
TEST_F(BelegnummerWerkstatt, NummerWirdBeimSpeichernGezogenUndAbbrechenNimmtKeine)
{
    for (const Art& a : Arten()) {
        SCOPED_TRACE(a.Name);
        TWerkstattbelegFenster* f = Gezeigt(a.Oeffnen());
        QLineEdit* Eigen = Edit(f, f->Namen().Eigen);

        Neu(f);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Eigen->text(), QString());
        Tippen(Edit(f, u"E_Kontaktname"_s), u"Arnold"_s);
        Klicken(Knopf(f, u"Babbrechen"_s));
        EXPECT_NE(f->Kopf().AQ, AQ_Neu);
        EXPECT_EQ(Vergeben(db()), QStringList());
        EXPECT_EQ(Gespeichert(a), QStringList());

        NeuSpeichern(f, u"Arnold"_s);
        EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Eigen->text(), Nr(1));
        NeuSpeichern(f, u"Berg"_s);
        EXPECT_EQ(Eigen->text(), Nr(2));

        // A copy of "Berg" (Shift with "Neu"): the customer stays, the number does not.
        Neu(f, Qt::ShiftModifier);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        EXPECT_EQ(Edit(f, u"E_Kontaktname"_s)->text(), u"Berg"_s);
        EXPECT_EQ(Eigen->text(), QString());
        Klicken(Knopf(f, u"Bneu"_s));
        EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Eigen->text(), Nr(3));

        EXPECT_EQ(Gespeichert(a), (QStringList{u"Arnold|"_s + Nr(1), u"Berg|"_s + Nr(2), u"Berg|"_s + Nr(3)}));
        EXPECT_EQ(Vergeben(db()), (QStringList{a.Register + u"|1"_s, a.Register + u"|2"_s, a.Register + u"|3"_s}));
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        delete f;
        db().exec(u"DELETE FROM BELEGNUMMERN"_s);
    }
}

// The database refuses the head after the number was drawn: the refusal is shown, the input stays
// in the window without a number, and the number is free again for the next saved document.
TEST_F(BelegnummerWerkstatt, GescheiterteSpeicherungLaesstKeineLuecke)
{
    StoerungEinbauen(db(), u"AUFTRAG"_s, u"WSA_Kunde_Name"_s);
    TF_Auftrag* f = Auftraege();
    QLineEdit* Eigen = f->ui.E_EigeneAuftragsNr;
    NeuSpeichern(f, u"Arnold"_s);
    ASSERT_EQ(Eigen->text(), Nr(1)) << Meldungen().join(u'|').toStdString();

    NeuSpeichern(f, u"Fehler"_s);
    const QStringList m = Meldungen();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith(u"Der Datensatz kann nicht angelegt werden."_s)) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains(u"Einfügen gestört"_s)) << m[0].toStdString();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Fehler"_s);
    EXPECT_EQ(Eigen->text(), QString());
    EXPECT_EQ(Vergeben(db()), QStringList{u"AUFTRAG|1"_s});

    // Corrected and saved: the number the failed save had drawn.
    dialoge->clear();
    Tippen(f->ui.E_Kontaktname, u"Berg"_s);
    Klicken(f->ui.Bneu);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Eigen->text(), Nr(2));
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Kunde_Name\", \"WSA_EigeneAuftragsNr\" FROM AUFTRAG ORDER BY \"WSA_ID\""_s),
              (QStringList{u"Arnold|"_s + Nr(1), u"Berg|"_s + Nr(2)}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    delete f;
    StoerungAusbauen(db());
}

class BelegnummerRechnung : public DebRechTest {
protected:
    void SetUp() override
    {
        DebRechTest::SetUp();
        EigeneDokumentNrVorbereiten();
        db().exec(u"DELETE FROM BELEGNUMMERN"_s);
        Einstellen(SchluesselRGnrFormat, u"Jahr + Nr"_s);
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM BELEGNUMMERN"_s);
        DebRechTest::TearDown();
    }
    void NeuSpeichern(TFDebRech* f, const QString& Name)
    {
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(f->ui.EeigeneNr->text(), QString());
        // The state is required; the defaults fill it only for a "Neu" that has the focus.
        if (f->ui.CoBzustand->currentText().isEmpty())
            Auswaehlen(f->ui.CoBzustand, u"angelegt"_s);
        Tippen(f->ui.E_KontaktRgName2, Name);
        Klicken(f->ui.Bneu);
    }
};

// The invoice alike: "Abbrechen" takes no number, saved invoices number on without a gap, also
// across a save the database refused.
TEST_F(BelegnummerRechnung, NummerWirdBeimSpeichernGezogen)
{
    StoerungEinbauen(db(), u"DEBRECHHEAD"_s, u"DRH_Kunde_Name2"_s);
    TFDebRech* f = Oeffnen();
    auto& u = f->ui;
    Klicken(u.Bneu);
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Neu);
    EXPECT_EQ(u.EeigeneNr->text(), QString());
    Tippen(u.E_KontaktRgName2, u"Meier"_s);
    Klicken(u.Babbrechen);
    EXPECT_EQ(Vergeben(db()), QStringList());

    NeuSpeichern(f, u"Meier"_s);
    EXPECT_NE(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(u.EeigeneNr->text(), Nr(1));

    NeuSpeichern(f, u"Fehler"_s);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].contains(u"Einfügen gestört"_s)) << Meldungen()[0].toStdString();
    EXPECT_EQ(f->Kopftabelle().AQ, AQ_Neu);
    EXPECT_EQ(u.EeigeneNr->text(), QString());
    dialoge->clear();
    Tippen(u.E_KontaktRgName2, u"Schulz"_s);
    Klicken(u.Bneu);
    EXPECT_NE(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(u.EeigeneNr->text(), Nr(2));

    EXPECT_EQ(Zeilen(u"SELECT \"DRH_Kunde_Name2\", \"DRH_EigeneRgNr\" FROM DEBRECHHEAD ORDER BY \"DRH_ID\""_s),
              (QStringList{u"Meier|"_s + Nr(1), u"Schulz|"_s + Nr(2)}));
    EXPECT_EQ(Vergeben(db()), (QStringList{u"DEBRECH|1"_s, u"DEBRECH|2"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    delete f;
    StoerungAusbauen(db());
}

} // namespace
} // namespace korv::test
