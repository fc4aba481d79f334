// A document window asking the contacts window for its customer, as the document windows do: a
// new contact prefilled from its values whose key goes back into its "E_KontaktID", an existing
// contact offered for merging, a failed insert answering nothing, and a window in the middle of
// an entry that keeps it.
#include "masterdata/tests/kontakte_fixture.h"
#include "controls/FensterRegister.h"

#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/StringGrid.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Aenderung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString Offen = u"Der Datensatz im Fenster Kontakte kann nicht gezeigt werden, da dort ein Vorgang "
                      u"noch abgeschlossen oder gespeichert werden muss."_s;

// A customer's bicycle as a document window keeps it: its own list and the customer's number in
// the edit "E_KontaktID".
class TF_Fragefenster : public TDatenfensterForm {
public:
    TF_Fragefenster()
    {
        setObjectName(u"F_Fragefenster"_s);
        setWindowTitle(u"Objekte"_s);
        resize(600, 400);
        auto* l = new QVBoxLayout(this);
        Grid = new TDBGrid_plus(this);
        Grid->setObjectName(u"DBG_WSOBJEKTE"_s);
        l->addWidget(Grid);
        E_KontaktID = new ui::ButtonedEdit(this);
        E_KontaktID->setObjectName(u"E_KontaktID"_s);
        l->addWidget(E_KontaktID);
        E_Marke = new QLineEdit(this);
        E_Marke->setObjectName(u"E_Marke"_s);
        l->addWidget(E_Marke);
        QList<QPair<TAktionsRolle, QAction*>> actions;
        const std::pair<const char*, TAktionsRolle> Aktionen[] = {
            {"A_Neu", TAktionsRolle::Neu},           {"A_Aendern", TAktionsRolle::Aendern},
            {"A_Loeschen", TAktionsRolle::Loeschen}, {"A_Abbrechen", TAktionsRolle::Abbrechen},
            {"A_Suchen", TAktionsRolle::Suchen}};
        for (const auto& [n, rolle] : Aktionen) {
            auto* a = new QAction(this);
            a->setObjectName(QString::fromLatin1(n));
            a->setText(QString::fromLatin1(n).mid(2));
            actions.append({rolle, a});
        }
        TabelleRegistrieren({u"WSOBJEKTE"_s, u"WSOBJEKTE"_s, true, Grid, actions, {}, E_Marke, nullptr});
        FormCreate();
    }
    TDatenfensterTabelle& Kopf() { return *Kern().KopfTabelle(); }

    TDBGrid_plus* Grid = nullptr;
    ui::ButtonedEdit* E_KontaktID = nullptr;
    QLineEdit* E_Marke = nullptr;

protected:
    void ControlsBinden() override
    {
        const QString t = u"WSOBJEKTE"_s;
        FeldBinden(t, nullptr, u"WSO_ID"_s);
        FeldBinden(t, E_KontaktID, u"WSO_KontaktID"_s);
        FeldBinden(t, E_Marke, u"WSO_Marke"_s);
    }
};

class KontakteUebergabeTest : public KontakteTest {
protected:
    void SetUp() override
    {
        KontakteTest::SetUp();
        db().exec(uR"(INSERT INTO WSOBJEKTE ("WSO_ID", "WSO_Bauart1", "WSO_Bauart2", "WSO_Marke", "WSO_Modell")
                     VALUES (1, 'Trekking', 'Herren', 'Eigenbau', 'Alltag'))"_s);
        frage = new TF_Fragefenster();
        frage->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frage));
        ASSERT_EQ(frage->Kopf().FDQ->recordCount(), 1);
    }
    void TearDown() override
    {
        delete frage.data();
        KontakteTest::TearDown();
    }

    // The customer values of the document, as the document hands them over: its customer key
    // first ("KT_ID", empty for a customer not yet in the contacts).
    void Uebergeben(const QString& ID, const QList<QPair<QString, QString>>& Werte)
    {
        TransferListe.clear();
        TransferListe.append({frage.data(), u"KT_ID"_s, ID});
        for (const auto& [f, w] : Werte)
            TransferListe.append({frage.data(), f, w});
    }
    TFkontakte* Fragen(bool NeuEintragen)
    {
        return TFkontakte::Fensterzeigen(frage, NeuEintragen, frage->AL(frage->Kopf()), frage->Kopf().AQ, false);
    }

    QPointer<TF_Fragefenster> frage;
};

// The document's customer is not a contact yet: the new contact starts with its values, and once
// saved its key stands in the document's "E_KontaktID", the idle document now changing.
TEST_F(KontakteUebergabeTest, NeuerKontaktVorbelegtUndSchluesselZurueck)
{
    KontaktEinfuegen(5, u"Schon da"_s);
    Uebergeben(QString(), {{u"KT_Name"_s, u"O'Neill"_s}, {u"KT_Vorname"_s, u"Sean"_s}, {u"KT_Ort"_s, u"Kassel"_s}});
    TFkontakte* f = Gezeigt(Fragen(true));
    ASSERT_EQ(f->Kontakte().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.Ename->text(), u"O'Neill"_s);
    EXPECT_EQ(f->ui.EVorname->text(), u"Sean"_s);
    EXPECT_EQ(f->ui.Eort->text(), u"Kassel"_s);
    EXPECT_TRUE(TransferListe.isEmpty());
    Tippen(f->ui.EAdresse1, u"Hafenstraße 1"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kontakte().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    const QString neu = Zeilen(uR"(SELECT "KT_ID" FROM KONTAKTE WHERE "KT_Name" = 'O''Neill')"_s).value(0);
    ASSERT_FALSE(neu.isEmpty());
    EXPECT_NE(neu, u"5"_s);
    EXPECT_EQ(frage->E_KontaktID->text(), neu);
    EXPECT_EQ(frage->Kopf().AQ, AQ_Aendern);
    EXPECT_FALSE(f->KontaktNeu_IDInSendeFormEintragen);
    // The document saves its customer.
    frage->A_AendernExecute(frage->Kopf());
    EXPECT_EQ(Zeilen(uR"(SELECT "WSO_KontaktID" FROM WSOBJEKTE)"_s), QStringList{neu});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A save the database refuses answers nothing; the next contact saved after a cancel answers
// nothing either: the document never gets the key of another contact.
TEST_F(KontakteUebergabeTest, FehlgeschlagenerInsertAntwortetNichts)
{
    KontaktEinfuegen(5, u"Schon da"_s);
    Uebergeben(QString(), {{u"KT_Name"_s, u"Meier"_s}});
    TFkontakte* f = Gezeigt(Fragen(true));
    ASSERT_EQ(f->Kontakte().AQ, AQ_Neu);
    // A name the database's character set cannot hold is refused.
    Tippen(f->ui.Ename, u"Meier Ω"_s);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(Meldungen().size(), 1) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(f->Kontakte().AQ, AQ_Neu);
    EXPECT_EQ(frage->E_KontaktID->text(), QString());
    EXPECT_EQ(frage->Kopf().AQ, AQ_ohneZiel);
    // Cancelled, then another contact saved: it is not the document's.
    Klicken(f->ui.Babbrechen);
    EXPECT_FALSE(f->KontaktNeu_IDInSendeFormEintragen);
    Klicken(f->ui.Bneu);
    Tippen(f->ui.Ename, u"Ganz anderer"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kontakte().AQ, AQ_Neu);
    EXPECT_EQ(frage->E_KontaktID->text(), QString());
    EXPECT_EQ(frage->Kopf().AQ, AQ_ohneZiel);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM KONTAKTE)"_s), QStringList{u"2"_s});
}

// The document's customer is a contact: the change-merge dialog offers the values that differ,
// and "OK" writes them into that contact.
TEST_F(KontakteUebergabeTest, BestehenderKontaktZumAbgleich)
{
    KontaktEinfuegen(5, u"Meier"_s, u"Eva"_s);
    KontaktEinfuegen(6, u"Schulz"_s);
    Uebergeben(u"5"_s, {{u"KT_Name"_s, u"Meier"_s}, {u"KT_Vorname"_s, u"Eva"_s}, {u"KT_Ort"_s, u"Fulda"_s}});
    QStringList angeboten;
    Bedienen([&](QDialog* d) {
        auto* g = d->findChild<ui::StringGrid*>(u"SGaenderung"_s);
        ASSERT_TRUE(g);
        for (int z = 1; z < g->rowCount(); ++z)
            angeboten << g->cell(z, 0) + u'=' + g->cell(z, 3);
        QTest::mouseClick(d->findChild<QPushButton*>(u"Bok"_s), Qt::LeftButton);
    });
    TFkontakte* f = Fragen(false);
    EXPECT_EQ(schritteGelaufen, 1);
    EXPECT_EQ(angeboten, QStringList{u"KT_Ort=Fulda"_s});
    EXPECT_EQ(Gespeichert(5, "KT_Ort"), u"Fulda"_s);
    EXPECT_EQ(Gespeichert(6, "KT_Ort"), u"NULL"_s);
    EXPECT_EQ(f->Kontakte().FDQ->recordCount(), 1);
    EXPECT_EQ(f->ui.Ename->text(), u"Meier"_s);
    EXPECT_EQ(f->ui.Eort->text(), u"Fulda"_s);
    EXPECT_NE(f->Kontakte().AQ, AQ_Neu);
    EXPECT_TRUE(TransferListe.isEmpty());
    EXPECT_EQ(FensterRegister::Offen<TFAenderung>(), nullptr);
}

// Values of another table are no contact: the window is only shown.
TEST_F(KontakteUebergabeTest, FremdeFelderWerdenNichtUebernommen)
{
    TransferListe = {{frage.data(), u"WSO_Marke"_s, u"Eigenbau"_s}};
    TFkontakte* f = Gezeigt(Fragen(true));
    EXPECT_NE(f->Kontakte().AQ, AQ_Neu);
    EXPECT_TRUE(f->KontaktNeu_IDInSendeFormEintragen);
    EXPECT_TRUE(Meldungen().isEmpty());
}

// A contact being typed is neither saved nor overwritten by a second request.
TEST_F(KontakteUebergabeTest, OffeneEingabeBleibt)
{
    TFkontakte* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.Ename, u"Halb getippt"_s);
    Uebergeben(QString(), {{u"KT_Name"_s, u"Anderer"_s}});
    Fragen(true);
    EXPECT_EQ(Meldungen(), QStringList{Offen});
    EXPECT_EQ(f->ui.Ename->text(), u"Halb getippt"_s);
    EXPECT_EQ(f->Kontakte().AQ, AQ_Neu);
    EXPECT_FALSE(f->KontaktNeu_IDInSendeFormEintragen);
    EXPECT_TRUE(TransferListe.isEmpty());
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM KONTAKTE)"_s), QStringList{u"0"_s});
    Klicken(f->ui.Babbrechen);
}

} // namespace
} // namespace korv::test
