// From the customer's quote to the invoice through the windows: a quote with two labour lines and
// an article becomes an order, the order made ready for pick-up becomes an invoice, and all three
// show the same amounts and their links. A conversion that fails half-way leaves nothing behind,
// says so, and works when run again.
#include "documents/tests/belegumwandlung_fenster_fixture.h"

#include "platform/data/DbError.h"

namespace korv::test {
namespace {

using BelegumwandlungSzenario = BelegumwandlungTest;

TEST_F(BelegumwandlungSzenario, VomAngebotUeberDenAuftragZurRechnung)
{
    db().exec(uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_EigeneNr", "ART_OriginalNr", "ART_Hersteller")
        VALUES (9, 'Klingel', 'K-9', 'H-77', 'Ding'))"_s);
    // 10 minutes at 150 % of 60,00, and a fixed price; two bells at 11,90.
    Angebot(10, u"Eva"_s, u"Sommer"_s);
    AngebotArbeit(10, 1, u"Bremse einstellen"_s, 600, u"150"_s);
    AngebotArbeit(10, 2, u"Klingel montieren"_s, 300, u"NULL"_s, u"7.1"_s);
    AngebotMaterial(10, 1, 9, u"Klingel"_s, 2, 11.9);

    TF_Angebot* a = Gezeigt(TF_Angebot::AngebotAnzeigen(u"10"_s));
    ASSERT_NE(a, nullptr);
    ZeilenZeigen(a->ui.DBG_Angebot);
    EXPECT_EQ(a->ui.E_Angebot_Brutto->text(), u"45,90 €"_s);
    const QList<double> Preise{15.0, 7.1};
    EXPECT_EQ(Zeilenpreise(a->ui.DBG_AngebotArbeiten, u"ANGA_PreisBrutto"_s), Preise);

    // The order.
    Menue(a, {u"Extras"_s, u"Auftrag erzeugen"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    TF_Auftrag* o = FensterRegister::Offen<TF_Auftrag>();
    ASSERT_NE(o, nullptr);
    Gezeigt(o);
    ZeilenZeigen(o->ui.DBG_Auftrag);
    const qint64 AuftragID = GezeigteID(o, u"WSA_ID"_s);
    ASSERT_GT(AuftragID, 0);
    EXPECT_EQ(a->ui.E_AuftragsID->text(), QString::number(AuftragID));
    EXPECT_EQ(o->ui.E_AngebotsID->text(), u"10"_s);
    EXPECT_EQ(o->ui.E_WSA_AuftragBrutto->text(), u"45,90 €"_s);
    EXPECT_EQ(Zeilenpreise(o->ui.DBG_AuftragArbeiten, u"WSAA_PreisBrutto"_s), Preise);

    // Ready for pick-up, then the invoice.
    Abholbereit(o);
    ASSERT_FALSE(HasFatalFailure()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zahl(u"SELECT \"WSA_Zustand\" FROM AUFTRAG WHERE \"WSA_ID\" = %1"_s.arg(AuftragID)), u"OK abholbereit"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Menue(o, {u"Extras"_s, u"Rechnung erzeugen"_s});
    EXPECT_EQ(Meldungen(), QStringList{u"Möchten Sie jetzt aus diesem Auftrag eine Rechnung erzeugen?\r\n(Rechnungen "
                                       u"können nicht gelöscht werden)."_s});
    TFDebRech* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    Gezeigt(r);
    const qint64 RechnungID = GezeigteID(r, u"DRH_ID"_s);
    ASSERT_GT(RechnungID, 0);
    EXPECT_EQ(o->ui.E_RechnungsID->text(), QString::number(RechnungID));
    EXPECT_EQ(r->ui.E_Herkunft_Bereich->text(), u"Auftrag"_s);
    EXPECT_EQ(r->ui.E_Herkunft_Nr->text(), QString::number(AuftragID));
    EXPECT_EQ(Betrag(r->ui.E_BetragRechung_Brutto), 45.90);
    EXPECT_EQ(Zeilenpreise(r->ui.DBG_DebRechArbeiten, u"DRA_Brutto"_s), Preise);
    EXPECT_EQ(Zeilen(u"SELECT \"DRL_Zeile\", \"DRL_Art_ID\", \"DRL_ArtNr_Eigen\", \"DRL_Hersteller\", \"DRL_Menge\" "
                     u"FROM DEBRECHLINE WHERE \"DRL_Head_Nr\" = %1"_s.arg(RechnungID)),
              QStringList{u"1|9|K-9|Ding|2"_s});
    EXPECT_EQ(Meldungen().size(), 1) << Meldungen().join(u'|').toStdString();

    // A second quote like the first; its second line's insert fails once.
    dialoge->clear();
    Angebot(11, u"Jan"_s, u"Winter"_s);
    AngebotArbeit(11, 1, u"Bremse einstellen"_s, 600, u"150"_s);
    AngebotArbeit(11, 2, u"Klingel montieren"_s, 300, u"NULL"_s, u"7.1"_s);
    AngebotMaterial(11, 1, 9, u"Klingel"_s, 2, 11.9);
    const QString Stand = u"SELECT (SELECT COUNT(*) FROM AUFTRAG), (SELECT COUNT(*) FROM AUFTRAGMATERIAL), "
                          u"(SELECT COUNT(*) FROM AUFTRAGARBEITEN), (SELECT COUNT(*) FROM ANGEBOT WHERE "
                          u"\"ANG_AuftragsID\" IS NOT NULL) FROM RDB$DATABASE"_s;
    const QStringList Vorher = Zeilen(Stand);
    ASSERT_EQ(Vorher, QStringList{u"1|1|2|1"_s});
    a = Gezeigt(TF_Angebot::AngebotAnzeigen(u"11"_s));
    ASSERT_NE(a, nullptr);
    int Einfuegungen = 0;
    NachSchluesselVergabeHook = [&] {
        // The head is the first row inserted, the material line the second, the first labour line
        // the third: the second line fails.
        if (++Einfuegungen == 3)
            throw data::DbError(u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s,
                                u"lock conflict on no wait transaction"_s, u"40001"_s);
    };
    Menue(a, {u"Extras"_s, u"Auftrag erzeugen"_s});
    NachSchluesselVergabeHook = nullptr;
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Beim Schritt \"Arbeitszeile 1\" ist ein Fehler aufgetreten, darum wurde "
                                          u"nichts gespeichert.\r\nDie SQL Anweisung:\r\n INSERT INTO AUFTRAGARBEITEN ("_s))
        << Meldungen()[0].toStdString();
    EXPECT_TRUE(Meldungen()[0].contains(u"lock conflict on no wait transaction"_s)) << Meldungen()[0].toStdString();
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Error);
    EXPECT_EQ(Zeilen(Stand), Vorher);
    EXPECT_TRUE(a->ui.E_AuftragsID->text().isEmpty());
    EXPECT_EQ(GezeigteID(o, u"WSA_ID"_s), AuftragID);
    EXPECT_NE(a->Kopf().AQ, AQ_Aendern);
    EXPECT_NE(o->Kopf().AQ, AQ_Neu);

    // Run again, it converts the whole quote.
    dialoge->clear();
    Menue(a, {u"Extras"_s, u"Auftrag erzeugen"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(Stand), QStringList{u"2|2|4|2"_s});
    const qint64 Zweiter = GezeigteID(o, u"WSA_ID"_s);
    EXPECT_NE(Zweiter, AuftragID);
    EXPECT_EQ(a->ui.E_AuftragsID->text(), QString::number(Zweiter));
    EXPECT_EQ(o->ui.E_WSA_AuftragBrutto->text(), u"45,90 €"_s);
}

// Each kind of labour line costs in the order and in the invoice what it cost in the quote: time
// alone, a fixed price, and time at a percentage of the rate (60,00 per hour).
TEST_F(BelegumwandlungSzenario, ArbeitKostetInAllenDreiBelegenDasGleiche)
{
    Angebot(20, u"Eva"_s, u"Sommer"_s);
    AngebotArbeit(20, 1, u"100 s"_s, 100);
    AngebotArbeit(20, 2, u"Festpreis"_s, 600, u"NULL"_s, u"12.34"_s);
    AngebotArbeit(20, 3, u"45 s zu 80 %"_s, 45, u"80"_s);
    AngebotArbeit(20, 4, u"Festpreis 0"_s, 1800, u"NULL"_s, u"0"_s);
    const QList<double> Preise{1.67, 12.34, 0.6, 0.0};

    TF_Angebot* a = Gezeigt(TF_Angebot::AngebotAnzeigen(u"20"_s));
    ASSERT_NE(a, nullptr);
    ZeilenZeigen(a->ui.DBG_Angebot);
    EXPECT_EQ(Zeilenpreise(a->ui.DBG_AngebotArbeiten, u"ANGA_PreisBrutto"_s), Preise);
    Menue(a, {u"Extras"_s, u"Auftrag erzeugen"_s});
    TF_Auftrag* o = FensterRegister::Offen<TF_Auftrag>();
    ASSERT_NE(o, nullptr);
    Gezeigt(o);
    ZeilenZeigen(o->ui.DBG_Auftrag);
    EXPECT_EQ(Zeilenpreise(o->ui.DBG_AuftragArbeiten, u"WSAA_PreisBrutto"_s), Preise);
    Abholbereit(o);
    ASSERT_FALSE(HasFatalFailure()) << Meldungen().join(u'|').toStdString();
    dialoge->answer(ui::DialogButton::Yes);
    Menue(o, {u"Extras"_s, u"Rechnung erzeugen"_s});
    TFDebRech* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    Gezeigt(r);
    EXPECT_EQ(Zeilenpreise(r->ui.DBG_DebRechArbeiten, u"DRA_Brutto"_s), Preise);
    EXPECT_EQ(Betrag(r->ui.E_RechnungArbeiten_Brutto), 14.61);
    EXPECT_EQ(Meldungen().size(), 1) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
