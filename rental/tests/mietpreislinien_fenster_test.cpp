// The price-line window worked as its user works it: a fixed-price line hides the time rules and
// its detail line is stored with "ab" 1 and unit "-"; an "ab" count of 0 or -3 becomes 1 with its
// message; the ordinal ending follows the unit; seven ticked weekdays are stored and read back;
// the name is locked while detail lines, objects or objects' tour price lines use it.
#include "rental/tests/mietstammfenster_fixture.h"

#include "database/tests/query_rows.h"
#include "rental/MietpreislinienFenster.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class MietpreislinienFenster : public MietstammFensterTest {
protected:
    void SetUp() override
    {
        MietstammFensterTest::SetUp();
        db().exec(u"DELETE FROM UMSATZSTEUER"_s);
        db().exec(u"INSERT INTO UMSATZSTEUER (\"UST_Bezeichnung\", \"UST_Datum_Ab\", \"UST_Prozent\") "
                  u"VALUES ('voll', 0, 19)"_s);
    }
    static void Preislinie(const QString& Name)
    {
        db().exec(u"INSERT INTO MIETPREISLINIEN (\"MPL_Text\", \"MPL_UStBezeichnung\") VALUES ('%1', 'voll')"_s.arg(Name));
    }
    TFmietpreislinien* Oeffnen() { return MietstammFensterTest::Oeffnen<TFmietpreislinien>(u"Mietpreislinien"_s); }
    static void SeiteKlicken(TFmietpreislinien* f, QWidget* Blatt) { MietstammFensterTest::SeiteKlicken(f->ui.PCpreislinien, Blatt); }
    static QPushButton* Knopf(QWidget* f, const QString& Name) { return K<QPushButton>(f, Name); }
};

TEST_F(MietpreislinienFenster, FestpreisAbAnzahlUndWochentage)
{
    Preislinie(u"Tagespreis"_s);
    TFmietpreislinien* f = Oeffnen();
    ASSERT_NE(f, nullptr);

    // A new fixed-price line: the time rules go, the detail line is stored per piece.
    Klicken(f->ui.Bneu);
    Tippen(f->ui.EBeschreibung, u"Fest"_s);
    Haken(f->ui.CB_MPL_Festpreis, true);
    Waehlen(f->ui.Cob_UST_Bezeichnung, u"voll"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    ZeileKlicken(f, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Fest"_s);
    SeiteKlicken(f, f->ui.TS_MietPreisliniendetails);
    for (QWidget* w : std::initializer_list<QWidget*>{f->ui.CLB_MPLdetails_Wochentage, f->ui.EabEinheiten,
                                                      f->ui.CobEinheit, f->ui.CB_MPLdetails_abMietbeginn})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    Klicken(Knopf(f, u"BzeileNeu"_s));
    ASSERT_EQ(f->Details().AQ, AQ_Neu);
    Tippen(f->ui.Epreis, u"25,50"_s);
    Klicken(Knopf(f, u"BzeileNeu"_s));
    EXPECT_NE(f->Details().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MPLdetails_ab_Einheit\", \"MPLdetails_Einheit\", "
                                           u"\"MPLdetails_Preis\" FROM MIETPREISLINIENDETAILS WHERE "
                                           u"\"MPLdetails_Text\" = 'Fest'"_s),
              QStringList{u"1|-|25.5"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // A line priced by time: the count below 1 becomes 1, the ending follows the unit, all seven
    // weekdays are kept.
    SeiteKlicken(f, f->ui.TS_Mietpreislinien);
    ZeileKlicken(f, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Tagespreis"_s);
    SeiteKlicken(f, f->ui.TS_MietPreisliniendetails);
    EXPECT_TRUE(f->ui.CLB_MPLdetails_Wochentage->isVisible());
    Klicken(Knopf(f, u"BzeileNeu"_s));
    for (const QString& Anzahl : {u"0"_s, u"-3"_s}) {
        SCOPED_TRACE(Anzahl.toStdString());
        dialoge->clear();
        Tippen(f->ui.EabEinheiten, Anzahl);
        QTest::keyClick(f->ui.EabEinheiten, Qt::Key_Tab);
        EXPECT_EQ(Meldungen(), QStringList{u"Die Anzahl muss mindestens 1 sein."_s});
        EXPECT_EQ(f->ui.EabEinheiten->text(), u"1"_s);
    }
    dialoge->clear();
    Tippen(f->ui.EabEinheiten, u"2"_s);
    for (auto [Einheit, Endung] : {std::pair{u"Minute"_s, u"ter"_s}, std::pair{u"Stunde"_s, u"ter"_s},
                                   std::pair{u"Tag"_s, u"tem"_s}}) {
        Waehlen(f->ui.CobEinheit, Einheit);
        EXPECT_EQ(f->ui.L_ab1->text(), Endung) << Einheit.toStdString();
    }
    for (const QString& Tag : {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s})
        Ankreuzen(f->ui.CLB_MPLdetails_Wochentage, Tag);
    Tippen(f->ui.Epreis, u"10"_s);
    Klicken(Knopf(f, u"BzeileNeu"_s));
    EXPECT_NE(f->Details().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(queryRows(db().connection(), u"SELECT \"MPLdetails_ab_Einheit\", \"MPLdetails_Einheit\", "
                                           u"\"MPLdetails_Wochentage\" FROM MIETPREISLINIENDETAILS WHERE "
                                           u"\"MPLdetails_Text\" = 'Tagespreis'"_s),
              QStringList{u"2|Tag|Mo, Di, Mi, Do, Fr, Sa, So"_s});
    // Read back: the row shows every day ticked.
    ZeileKlicken(f, u"MIETPREISLINIENDETAILS"_s, u"MPLdetails_Einheit"_s, u"Tag"_s);
    for (const QString& Tag : {u"Mo"_s, u"Sa"_s, u"So"_s})
        EXPECT_TRUE(Angekreuzt(f->ui.CLB_MPLdetails_Wochentage, Tag)) << Tag.toStdString();
    EXPECT_EQ(f->ui.L_ab1->text(), u"tem"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Whatever names the price line locks its name: a detail line, an object, an object's price line
// for a standard tour; a line named by nothing stays free.
TEST_F(MietpreislinienFenster, NameGesperrtSolangeVerwendet)
{
    for (const char* n : {"Frei", "MitDetail", "NurObjekt", "NurTour"})
        Preislinie(QString::fromLatin1(n));
    db().exec(u"INSERT INTO MIETPREISLINIENDETAILS (\"MPLdetails_Text\", \"MPLdetails_Zeile\", \"MPLdetails_AbDatum\", "
              u"\"MPLdetails_Einheit\", \"MPLdetails_ab_Einheit\", \"MPLdetails_Preis\") VALUES ('MitDetail', 1, 0, "
              u"'Tag', 1, 5)"_s);
    db().exec(u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Platzverbrauch\", "
              u"\"MIO_Preislinie\") VALUES (1, 'Kanu', 'K', 1, 'NurObjekt')"_s);
    db().exec(u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\") "
              u"VALUES (1, 'Tour', 'NurTour')"_s);
    TFmietpreislinien* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (auto [Name, Gesperrt] : {std::pair{u"Frei"_s, false}, std::pair{u"MitDetail"_s, true},
                                  std::pair{u"NurObjekt"_s, true}, std::pair{u"NurTour"_s, true}}) {
        SCOPED_TRACE(Name.toStdString());
        ZeileKlicken(f, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, Name);
        EXPECT_EQ(f->ui.EBeschreibung->isReadOnly(), Gesperrt);
        EXPECT_EQ(f->ui.EBeschreibung->toolTip().endsWith(u"können Sie sie hier nicht mehr ändern."_s), Gesperrt);
    }
    Klicken(f->ui.Bneu);
    EXPECT_FALSE(f->ui.EBeschreibung->isReadOnly());
    Klicken(f->ui.Babbrechen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test

namespace korv::test {
namespace {

// The lists of a price line show dates as dates and the surcharge's site by its area and name,
// never the day numbers or the site's number they store.
TEST_F(MietpreislinienFenster, ListenZeigenDatenUndOrtsnamen)
{
    Preislinie(u"Tagespreis"_s);
    db().exec(uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Name", "ES_Bereich", "ES_Position") VALUES (7, 'Hafen', 'See', 1))"_s);
    db().exec(uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum",
                  "MPLdetails_BisDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis")
                  VALUES ('Tagespreis', 1, 46023, 46387, 'Tag', 1, 30))"_s);
    db().exec(uR"(INSERT INTO MIETPREISLINIENAUFPREISORT ("MPLaufpreis_Text", "MPLaufpreis_Zeile", "MPLaufpreis_OrtID",
                  "MPLaufpreis_AbDatum", "MPLaufpreis_Preis") VALUES ('Tagespreis', 1, 7, 46023, 15))"_s);
    TFmietpreislinien* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ZeileKlicken(f, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Tagespreis"_s);
    SeiteKlicken(f, f->ui.TS_MietPreisliniendetails);
    EXPECT_EQ(ZellText(f->ui.DBG_MietPreisliniendetails, 0, u"MPLdetails_AbDatum"_s), u"01.01.2026"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_MietPreisliniendetails, 0, u"MPLdetails_BisDatum"_s), u"31.12.2026"_s);
    SeiteKlicken(f, f->ui.TS_MietpreislinienAufpreisOrt);
    EXPECT_EQ(ZellText(f->ui.DBG_MietpreislinienAufpreisOrt, 0, u"MPLaufpreis_Ort_Text"_s), u"See | Hafen"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_MietpreislinienAufpreisOrt, 0, u"MPLaufpreis_AbDatum"_s), u"01.01.2026"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_MietpreislinienAufpreisOrt, 0, u"MPLaufpreis_BisDatum"_s), QString());
    const QStringList Titel = SpaltenTitel(f->ui.DBG_MietpreislinienAufpreisOrt);
    EXPECT_TRUE(Titel.contains(u"Einsatzstelle"_s)) << Titel.join(u'|').toStdString();
    EXPECT_FALSE(Titel.contains(u"Ort ID"_s)) << Titel.join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
