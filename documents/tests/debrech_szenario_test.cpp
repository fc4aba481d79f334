// An invoice from start to booking, worked as its user works it: a new invoice for a customer
// found by the contact lookup, a line from an article found by its quick search, a labour line and
// two payments until nothing is open; booked; afterwards a change and a new payment are refused
// and the stored rows stay as they were.
#include "documents/tests/debrech_fixture.h"

#include "masterdata/Kontakte.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using DebRechSzenario = DebRechTest;

// The first row of the lookup's result list taken with "OK".
void ErsteZeileUebernehmen(QWidget* d)
{
    auto* g = d->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
    ASSERT_NE(g, nullptr);
    ASSERT_GE(g->model()->rowCount(), 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
    QTest::mouseClick(d->findChild<QPushButton*>(u"BallesUebernehmen"_s), Qt::LeftButton);
}

TEST_F(DebRechSzenario, VonDerNeuenRechnungBisZurBuchung)
{
    Einstellen(u"Basis_ZustandGEBUCHTnichtAnbieten"_s, u"False"_s);
    db().exec(QStringList{
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Adresse1", "KT_PLZ", "KT_Ort") VALUES (501, 'Eva', 'Sommer', 'Weg 1', '29221', 'Celle'))"_s,
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (502, 'Jan', 'Winter', 'Celle'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_EigeneNr", "ART_OriginalNr") VALUES (9, 'Klingel Ding', 'K-9', 'H-77'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (10, 'Sattel'))"_s,
        uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (9, 1, 40000, 11.9, 'Normal'))"_s});
    TFDebRech* f = Oeffnen();
    auto& u = f->ui;

    // The head: the customer found by the typed name.
    Klicken(u.Bneu);
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_KontaktRgName2, u"Somm"_s);
    {
        Dialoge d;
        d.Bei(ErsteZeileUebernehmen);
        emit u.E_KontaktID->rightButtonClicked();
        EXPECT_EQ(d.Offen(), 0);
    }
    // The window is active again once the dialog is gone, as on a desktop.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(u.E_KontaktID->text(), u"501"_s);
    EXPECT_EQ(u.E_KontaktRgName1->text(), u"Eva"_s);
    EXPECT_EQ(u.E_KontaktRgName2->text(), u"Sommer"_s);
    EXPECT_EQ(u.E_KontaktRgOrt->text(), u"Celle"_s);
    EXPECT_EQ(u.BkundeEintragen->text(), u" Kontakt aktualisieren"_s);
    Klicken(u.Bneu);
    ASSERT_NE(f->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRH_ID\", \"DRH_Kunde_ID\", \"DRH_Kunde_Name1\", \"DRH_Kunde_Name2\", \"DRH_Kunde_Adresse1\", "
                     u"\"DRH_Kunde_PLZ\", \"DRH_Kunde_Ort\", \"DRH_Zustand\" FROM DEBRECHHEAD"_s),
              QStringList{u"1|501|Eva|Sommer|Weg 1|29221|Celle|angelegt"_s});

    // A line from the article the quick search finds.
    SeiteKlicken(f, u.TS_DebRechLine);
    Tippen(u.E_Material_Suche, u"klingel"_s);
    {
        Dialoge d;
        d.Bei(ErsteZeileUebernehmen);
        QTest::keyClick(u.E_Material_Suche, Qt::Key_Return);
        EXPECT_EQ(d.Offen(), 0);
    }
    // The window is active again once the dialog is gone, as on a desktop.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(f->Positionen().AQ != AQ_Neu, true) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRL_Zeile\", \"DRL_Art_ID\", \"DRL_Text1\", \"DRL_ArtNr_Eigen\", \"DRL_ArtNr_Hersteller\", "
                     u"\"DRL_Menge\", \"DRL_USt_Bezeichnung\", \"DRL_USt_ProzentZahl\", \"DRL_Brutto_1Einheit\" FROM DEBRECHLINE"_s),
              QStringList{u"1|9|Klingel Ding|K-9|H-77|1|Normal|19|11.9"_s});

    // A labour line.
    SeiteKlicken(f, u.TS_Arbeiten);
    Klicken(u.B_Arbeiten_Neu);
    ASSERT_EQ(f->Arbeiten().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_Arbeiten_Text, u"Klingel montieren"_s);
    Tippen(u.E_Arbeiten_Brutto, u"7,10"_s);
    Klicken(u.B_Arbeiten_Neu);
    ASSERT_NE(f->Arbeiten().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(u.E_BetragOffen->text(), u"19,00"_s);

    // Two payments until nothing is open.
    SeiteKlicken(f, u.TS_Zahlungen);
    for (const QString& Betrag : {u"10"_s, u"9"_s}) {
        SCOPED_TRACE(Betrag.toStdString());
        Klicken(u.BzahlungNeu);
        ASSERT_EQ(f->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        korv::test::Klicken(u.DTP_ZahlungDatum);
        Tippen(u.E_ZahlungBetrag, Betrag);
        Klicken(u.BzahlungNeu);
        ASSERT_NE(f->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    }
    EXPECT_EQ(u.E_BetragGezahlt->text(), u"19,00"_s);
    EXPECT_EQ(u.E_BetragOffen->text(), u"0,00"_s);
    EXPECT_FALSE(u.E_BetragOffen->font().bold());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // Booked, after the confirmation.
    SeiteKlicken(f, u.TS_DebRechHead);
    dialoge->answer(ui::DialogButton::Ok);
    Waehlen(u.CoBzustand, u"GEBUCHT"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird "
                                       u"er endgültig weder verändert noch gelöscht werden können."_s});
    ASSERT_EQ(f->Kopftabelle().AQ, AQ_Aendern);
    Klicken(u.Baendern);
    ASSERT_NE(f->Kopftabelle().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"DRH_Zustand\" FROM DEBRECHHEAD"_s), QStringList{u"GEBUCHT"_s});

    // Afterwards nothing of it changes any more; a payment may still come in.
    const QString Stand = u"SELECT (SELECT LIST(\"DRH_Zustand\" || \"DRH_Kunde_Name2\") FROM DEBRECHHEAD), "
                          u"(SELECT COUNT(*) FROM DEBRECHLINE), (SELECT COUNT(*) FROM DEBRECHARBEITEN), "
                          u"(SELECT SUM(\"DRZ_Betrag\") FROM DEBRECHZAHLUNG) FROM RDB$DATABASE"_s;
    const QStringList Vorher = Zeilen(Stand);
    dialoge->clear();
    Klicken(u.Baendern);
    EXPECT_EQ(Meldungen(), QStringList{u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s});
    EXPECT_NE(f->Kopftabelle().AQ, AQ_Aendern);
    dialoge->clear();
    SeiteKlicken(f, u.TS_Zahlungen);
    Klicken(u.BzahlungNeu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->Zahlungen().AQ, AQ_Neu);
    Klicken(u.B_Zahlung_Abbrechen);
    EXPECT_NE(f->Zahlungen().AQ, AQ_Neu);
    EXPECT_EQ(Zeilen(Stand), Vorher);
}

// A booked invoice without a customer takes one contact, through "Kontakt eintragen": the
// question leads to the button, the contact entered there is stored in the invoice at once, and
// nothing else of the invoice changes.
TEST_F(DebRechSzenario, GebuchteRechnungNimmtNurDenKunden)
{
    Rechnung(1, u"GEBUCHT"_s);
    Zeile(1, 1, 1, 10.0);
    const QString Stand = u"SELECT \"DRH_Zustand\", \"DRH_Kunde_Name2\", \"DRH_Kunde_ID\" FROM DEBRECHHEAD"_s;
    TFDebRech* f = Oeffnen();
    auto& u = f->ui;
    EXPECT_EQ(u.BkundeEintragen->text(), u"Kontakt eintragen"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(u.Baendern);
    EXPECT_EQ(Meldungen(), QStringList{u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden.\r\nSie "
                                       u"können lediglich den Kunden dieses Auftrags in die Kontakte eintrag  en oder ihm "
                                       u"eine Kunden-ID (aus den Kontakten) zuweisen\r\nMöchten Sie das jetzt tun?"_s});
    EXPECT_NE(f->Kopftabelle().AQ, AQ_Aendern);
    ASSERT_TRUE(u.BkundeEintragen->isEnabled());
    Klicken(u.BkundeEintragen);
    auto* k = FensterRegister::Offen<TFkontakte>();
    ASSERT_NE(k, nullptr);
    Gezeigt(k);
    ASSERT_EQ(k->Kontakte().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(k->ui.Ename, u"Kunde 1"_s);
    Klicken(k->ui.Bneu);
    ASSERT_NE(k->Kontakte().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    const QString Neu = Zeilen(u"SELECT \"KT_ID\" FROM KONTAKTE WHERE \"KT_Name\" = 'Kunde 1'"_s).value(0);
    ASSERT_FALSE(Neu.isEmpty());
    // Back in the invoice window: the contact is its customer, stored without a change mode.
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(u.E_KontaktID->text(), Neu);
    EXPECT_NE(f->Kopftabelle().AQ, AQ_Aendern);
    EXPECT_EQ(Zeilen(Stand), QStringList{u"GEBUCHT|Kunde 1|"_s + Neu});
    EXPECT_FALSE(u.BkundeEintragen->isEnabled());
    EXPECT_EQ(Meldungen().size(), 1) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
