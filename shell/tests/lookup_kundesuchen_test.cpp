// The customer search of a document window over the real contacts table: the contacts its
// customer fields find, "OK" and "Nur bisher Leere übernehmen" against a half-filled document, a
// booked invoice that receives only the contact's ID, and the hand-over of a quote's customer
// data to the contacts window.
#include "shell/dialoge/KundeSuchen.h"
#include "controls/binding/ControlBindung.h"
#include "shell/tests/lookup_fixture.h"

#include "core/Programmwerte.h"
#include "database/binding/DatControlRec.h"
#include "tests/support/HostileValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class KundeSuchenTest : public LookupTest {
protected:
    static void SetUpTestSuite()
    {
        LookupTest::SetUpTestSuite();
        db().exec(QStringList{
            uR"(INSERT INTO "KONTAKTE" ("KT_ID", "KT_Name", "KT_Vorname", "KT_PLZ", "KT_Ort", "KT_Rg_Name1", "KT_Rg_Name2", "KT_Rg_PLZ", "KT_Rg_Ort")
                VALUES (101, 'Vogel', 'Anna', '28195', 'Bremen', 'Firma Vogel', '', '', ''))"_s,
            uR"(INSERT INTO "KONTAKTE" ("KT_ID", "KT_Name", "KT_Vorname", "KT_PLZ", "KT_Ort", "KT_Rg_Name1", "KT_Rg_Name2", "KT_Rg_PLZ", "KT_Rg_Ort")
                VALUES (102, 'Adler', 'Bernd', '20095', 'Hamburg', 'Firma Adler', 'Vogelhaus GmbH', '20097', 'Hamburg-Mitte'))"_s,
            uR"(INSERT INTO "KONTAKTE" ("KT_ID", "KT_Name", "KT_Rg_Name1") VALUES (103, 'Meier', 'Firma Meier'))"_s,
        });
    }

    void SetUp() override
    {
        LookupTest::SetUp();
        Recs = TDatContRecArray(1);
        int n = 0;
        for (const char* f : {"DRH_Kunde_ID", "DRH_Kunde_Name1", "DRH_Kunde_Name2", "DRH_Kunde_PLZ", "DRH_Kunde_Ort"}) {
            auto* e = new QLineEdit(fenster.get());
            e->setObjectName(u"E_"_s + QLatin1String(f));
            DatControlRecHinzufuegen(n, Recs, nullptr, e, QLatin1String(f));
        }
        Fenster.Form = fenster.get();
        Fenster.Dokumenttabelle = u"DEBRECHHEAD"_s;
        Fenster.ZeigtSpeichern = [] { return false; };
        Fenster.Neu = [this] { ++neu; };
        Fenster.Aendern = [this] { ++aendern; };
    }

    // A new invoice with a name and part of the billing name typed.
    void HalbGefuellt()
    {
        ControlRecWertSetzen(Recs, u"DRH_Kunde_Name1"_s, u"firma"_s, true);
        ControlRecWertSetzen(Recs, u"DRH_Kunde_Name2"_s, u"vogel"_s, true);
    }
    QString Wert(const QString& Feld) const
    {
        QString t;
        ControlRecWertText(Recs, Feld, t);
        return t;
    }
    QString Angezeigt(const QString& Feld) const
    {
        return fenster->findChild<QLineEdit*>(u"E_"_s + Feld)->text();
    }
    // Clicks the row of the contact and then the button.
    static void Waehlen(QDialog* d, int KT_ID, const char* Knopf_)
    {
        const QStringList IDs = Spalte(d, u"KT_ID"_s);
        ZeileKlicken(d, int(IDs.indexOf(QString::number(KT_ID))));
        Knopf(d, Knopf_);
    }

    TDatContRecArray Recs;
    TKundeSucheFenster Fenster;
    int neu = 0;
    int aendern = 0;
};

TEST_F(KundeSuchenTest, TakeAllOrOnlyTheEmptyFields)
{
    struct Fall {
        const char* Name;
        const char* Knopf;
        QStringList Erwartet; // ID, Name1, Name2, PLZ, Ort
    };
    const QList<Fall> Faelle = {
        // An empty billing value of the chosen contact is replaced by its main address.
        {"Nur bisher Leere", "BbisherLeereUebernehmen", {u"101"_s, u"firma"_s, u"vogel"_s, u"28195"_s, u"Bremen"_s}},
        {"OK", "BallesUebernehmen", {u"101"_s, u"Firma Vogel"_s, u"Vogel"_s, u"28195"_s, u"Bremen"_s}},
        {"Abbrechen", "Babbrechen", {QString(), u"firma"_s, u"vogel"_s, QString(), QString()}},
    };
    const QStringList Felder = {u"DRH_Kunde_ID"_s, u"DRH_Kunde_Name1"_s, u"DRH_Kunde_Name2"_s,
                                u"DRH_Kunde_PLZ"_s, u"DRH_Kunde_Ort"_s};
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        for (const QString& Feld : Felder)
            ControlRecWertSetzen(Recs, Feld, QVariant(), false);
        neu = 0;
        HalbGefuellt();
        Bedienen([&](QDialog* d) {
            EXPECT_TRUE(Teil<QPushButton>(d, "BbisherLeereUebernehmen")->isVisible());
            // "vogel" in the billing name or the name, "firma" in the billing name or first name.
            QStringList IDs = Spalte(d, u"KT_ID"_s);
            IDs.sort();
            EXPECT_EQ(IDs, (QStringList{u"101"_s, u"102"_s}));
            Waehlen(d, 101, f.Knopf);
        });
        KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false);
        QStringList Ist;
        QStringList Gezeigt;
        for (const QString& Feld : Felder) {
            Ist << Wert(Feld);
            Gezeigt << Angezeigt(Feld);
        }
        EXPECT_EQ(Ist, f.Erwartet);
        if (f.Erwartet.first().isEmpty()) {
            EXPECT_EQ(neu, 0);
        } else {
            EXPECT_EQ(Gezeigt, f.Erwartet);
            EXPECT_EQ(neu, 1); // a new invoice is put into its new state
            EXPECT_TRUE(FeldGeaendert(Recs, u"DRH_Kunde_Ort"_s));
        }
    }
    EXPECT_EQ(schritteGelaufen, Faelle.size());
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(KundeSuchenTest, WithACustomerIDOnlyTheIDSearches)
{
    HalbGefuellt();
    ControlRecWertSetzen(Recs, u"DRH_Kunde_ID"_s, 102, true);
    Bedienen([](QDialog* d) {
        EXPECT_EQ(Spalte(d, u"KT_ID"_s), QStringList{u"102"_s});
        Knopf(d, "Babbrechen");
    });
    KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, true);

    // With a search field only that field's value counts: "vogel" in the billing name or name.
    Bedienen([](QDialog* d) {
        QStringList IDs = Spalte(d, u"KT_ID"_s);
        IDs.sort();
        EXPECT_EQ(IDs, (QStringList{u"101"_s, u"102"_s}));
        Knopf(d, "Babbrechen");
    });
    KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false, u"DRH_Kunde_Name2"_s, u"VOGEL"_s);

    // Nothing found: the take-over buttons are off and Enter cancels.
    ControlRecWertSetzen(Recs, u"DRH_Kunde_Name2"_s, u"niemand"_s, true);
    Bedienen([](QDialog* d) {
        EXPECT_FALSE(Teil<QPushButton>(d, "BallesUebernehmen")->isEnabled());
        EXPECT_FALSE(Teil<QPushButton>(d, "BbisherLeereUebernehmen")->isEnabled());
        QTest::keyClick(Grid(d), Qt::Key_Return);
    });
    KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false);
    EXPECT_EQ(schritteGelaufen, 3);
    EXPECT_EQ(neu + aendern, 0);

    // A window without a result list (the workshop order) shows nothing.
    Fenster.Dokumenttabelle = u"AUFTRAG"_s;
    KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false);
    EXPECT_EQ(schritteGelaufen, 3);
}

// The customer search finds a name in whatever case the document holds it, "Straße", "Größe",
// "ł" and "€" included.
TEST_F(KundeSuchenTest, NamesAreFoundInAnyCase)
{
    QStringList a;
    for (int i = 0; i < CaseTexts.size(); ++i)
        a << uR"(INSERT INTO "KONTAKTE" ("KT_ID", "KT_Name") VALUES (%1, %2))"_s.arg(3001 + i).arg(WertQuoten(CaseTexts[i].stored));
    db().exec(a);
    int Dialoge = 0;
    for (int i = 0; i < CaseTexts.size(); ++i)
        for (const QString& t : CaseTexts[i].typed) {
            SCOPED_TRACE(t.toStdString());
            ControlRecWertSetzen(Recs, u"DRH_Kunde_Name2"_s, t, true);
            Bedienen([i](QDialog* d) {
                EXPECT_EQ(Spalte(d, u"KT_ID"_s), QStringList{QString::number(3001 + i)});
                Knopf(d, "Babbrechen");
            });
            KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false);
            ++Dialoge;
        }
    EXPECT_EQ(schritteGelaufen, Dialoge);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    db().exec(u"DELETE FROM \"KONTAKTE\" WHERE \"KT_ID\" > 3000"_s);
}

TEST_F(KundeSuchenTest, BookedInvoiceGetsOnlyTheID)
{
    db().exec(uR"(INSERT INTO "DEBRECHHEAD" ("DRH_ID", "DRH_Zustand", "DRH_Kunde_Name1", "DRH_Kunde_Name2")
                  VALUES (500, 'GEBUCHT', 'firma', 'vogel'))"_s);
    data::Dataset Kopf(&db().connection());
    Kopf.setSql(uR"(SELECT * FROM "DEBRECHHEAD" WHERE "DRH_ID" = 500)"_s);
    Kopf.setUpdateTable(u"DEBRECHHEAD"_s);
    Kopf.setKeyFields(u"DRH_ID"_s);
    Kopf.open();
    auto* Knopf_ = new QPushButton(u"Kontakt aktualisieren"_s, fenster.get());
    Fenster.Kopfabfrage = &Kopf;
    Fenster.Zustand = u"GEBUCHT"_s;
    Fenster.BkundeEintragen = Knopf_;
    HalbGefuellt();

    Bedienen([](QDialog* d) { Knopf(d, "Babbrechen"); });
    KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false);
    EXPECT_TRUE(Knopf_->isEnabled());

    Bedienen([](QDialog* d) { Waehlen(d, 101, "BallesUebernehmen"); });
    KundeSuchen(Fenster, Recs, u"KONTAKTE"_s, false);
    EXPECT_FALSE(Knopf_->isEnabled());
    EXPECT_EQ(neu + aendern, 0);
    EXPECT_EQ(Angezeigt(u"DRH_Kunde_Name1"_s), u"Firma Vogel"_s); // shown, not saved

    data::Dataset q(&db().connection());
    q.setSql(uR"(SELECT "DRH_Kunde_ID", "DRH_Kunde_Name1", "DRH_Kunde_Name2" FROM "DEBRECHHEAD" WHERE "DRH_ID" = 500)"_s);
    q.open();
    EXPECT_EQ(q.field(0)->asInteger(), 101);
    EXPECT_EQ(q.field(1)->asString(), u"firma"_s);
    EXPECT_EQ(q.field(2)->asString(), u"vogel"_s);
    EXPECT_EQ(schritteGelaufen, 2);
    Kopf.close();
    db().exec(uR"(DELETE FROM "DEBRECHHEAD")"_s);
}

TEST_F(KundeSuchenTest, TransferListFromAQuote)
{
    TDatContRecArray Angebot(1);
    int n = 0;
    for (const char* f : {"ANG_Kunde_ID", "ANG_Kunde_Name", "ANG_Kunde_RgOrt", "ANG_KundeEigeneNr", "ANG_Info"})
        DatControlRecHinzufuegen(n, Angebot, nullptr, nullptr, QLatin1String(f));
    ControlRecWertSetzen(Angebot, u"ANG_Kunde_RgOrt"_s, u"Celle"_s, true);
    ControlRecWertSetzen(Angebot, u"ANG_Kunde_Name"_s, u"Vogel"_s, true);
    TransferListe = {TTransferRec{nullptr, u"alt"_s, 1}};

    KundeInTransferRecEintragen(Angebot, fenster.get(), u"ANGEBOT"_s, u"KONTAKTE"_s);
    QStringList Felder;
    for (const TTransferRec& t : TransferListe) {
        Felder << t.Feld + u'=' + t.Wert.toString();
        EXPECT_EQ(t.Sender, fenster.get());
    }
    EXPECT_EQ(Felder, (QStringList{u"KT_ID="_s, u"KT_Name=Vogel"_s, u"KT_Rg_Ort=Celle"_s, u"KT_EigeneNr="_s}));

    // A window without a map leaves the list empty.
    KundeInTransferRecEintragen(Angebot, fenster.get(), u"KONTAKTE"_s, u"KONTAKTE"_s);
    EXPECT_TRUE(TransferListe.isEmpty());
    KundeInTransferRecEintragen(Angebot, fenster.get(), u"ANGEBOT"_s, u"LIEFERANT"_s);
    EXPECT_TRUE(TransferListe.isEmpty());
}

} // namespace
} // namespace korv::test
