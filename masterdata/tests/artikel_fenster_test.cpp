// The articles window worked through its controls: opened from the dispatcher, an EAN-13 held by
// another article refused on saving and a generated one taken, an EAN typed into the quick search
// finding its article, the property-value lookup fed from the values in memory, and the sale
// page: standard VAT, gross and net both ways, overlapping periods refused, end before start
// set back, a VAT name without a rate on the day an error rather than a wrong net price.
#include "shell/tests/fenster_fixture.h"
#include "controls/FensterRegister.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

int Tag(int J, int M, int T) { return DatumZuTagNummer(QDate(J, M, T)); }

class ArtikelFensterTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(QStringList{
            u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM ARTINIAUFTRAG"_s,
            u"DELETE FROM ARTIKEL"_s, u"DELETE FROM ARTIKELGRUPPEN"_s, u"DELETE FROM UMSATZSTEUER"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Ermäßigt', 700, 1, FALSE))"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Neu', 2000, %1, FALSE))"_s
                .arg(Tag(2030, 1, 1)),
            uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text", "AGR_Eigenschaft3") VALUES (1, 'Rennräder', 'Rahmenhöhe'))"_s,
            uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text", "AGR_Eigenschaft5") VALUES (2, 'Räder', 'Rahmenhöhe'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_ArtikelgruppeID", "ART_Eigenschaft3", "ART_BarcodeEAN13") VALUES (1, 'Renner', 1, '56', 4006381333931))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_ArtikelgruppeID", "ART_Eigenschaft5") VALUES (2, 'O''Neill Rad', 2, '58'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (1, 1, %1, 1190, 'Voll'))"_s
                .arg(Tag(2026, 1, 1)),
        });
    }
    void TearDown() override
    {
        for (const char* t : {"Artikel", "Artikelgruppen"})
            ProgFuncZielSetzen(QString::fromLatin1(t), {});
        DatenfensterTest::TearDown();
    }
    static TF_Artikel* Oeffnen()
    {
        TF_Artikel* f = Gezeigt(TF_Artikel::Fensterzeigen());
        return f;
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    // Sets a date picker as its user does: the picker has the focus while its value changes.
    static void DatumSetzen(ui::DateTimePicker* p, int Tag)
    {
        p->setFocus();
        p->setValue(Tag);
    }
    static void SeiteZeigen(TF_Artikel* f, QWidget* Seite) { f->ui.PC->setCurrentWidget(Seite); }
};

TEST_F(ArtikelFensterTest, OeffnenUeberDenVerteilerOhneMeldung)
{
    StammdatenFensterAnmelden();
    for (const char* Thema : {"Artikel", "Artikelgruppen"}) {
        SCOPED_TRACE(Thema);
        QWidget* w = nullptr;
        ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), QString::fromLatin1(Thema), &w, true, false));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
    }
    ASSERT_TRUE(FensterRegister::Offen<TF_Artikel>());
    EXPECT_EQ(FensterRegister::Offen<TF_Artikel>()->windowTitle(), u"Artikel"_s);
    EXPECT_EQ(FensterRegister::Offen<TF_Artikel>()->Kopf().FDQ->recordCount(), 2);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

TEST_F(ArtikelFensterTest, EANEinesAnderenArtikelsWirdAbgelehntUndErzeugteGenommen)
{
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"2"_s);
    ASSERT_EQ(f->ui.E_Bezeichnung1->text(), u"O'Neill Rad"_s);
    Tippen(f->ui.E_BarcodeEAN13, u"4006381333931"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(Meldungen()[0], u"Die EAN-13 4006381333931 ist bereits beim Artikel Nr. 1 eingetragen. Jede "
                              u"EAN-13 kann nur einem Artikel gehören."_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(Zeilen(uR"(SELECT COALESCE(CAST("ART_BarcodeEAN13" AS VARCHAR(20)), '-') FROM ARTIKEL WHERE "ART_ID" = 2)"_s),
              QStringList{u"-"_s});

    Klicken(f->ui.B_BarcodeErzeugen);
    EXPECT_EQ(f->ui.E_BarcodeEAN13->text(), u"4000000000013"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT CAST("ART_BarcodeEAN13" AS VARCHAR(20)) || ':' || CAST("ART_BarcodeEAN13Erzeugt" AS VARCHAR(5)) FROM ARTIKEL WHERE "ART_ID" = 2)"_s),
              QStringList{u"4000000000013:TRUE"_s});

    // A number typed or scanned into the quick search finds its article.
    dialoge->clear();
    Tippen(f->ui.Eschnellsuche, u"4006381333931"_s);
    Klicken(f->ui.Bsuchen);
    ASSERT_EQ(f->Kopf().FDQ->recordCount(), 1);
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"ART_ID"_s)->asInteger(), 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

TEST_F(ArtikelFensterTest, ArtikelZeigenNurMitGanzerZahl)
{
    for (const QString& t : {u""_s, u"12a"_s, u"-3"_s, u"1' OR '1'='1"_s})
        TF_Artikel::ArtikelZeigen(t);
    EXPECT_FALSE(FensterRegister::Offen<TF_Artikel>());
    TF_Artikel::ArtikelZeigen(u" 1 "_s);
    ASSERT_TRUE(FensterRegister::Offen<TF_Artikel>());
    TF_Artikel* f = Gezeigt(FensterRegister::Offen<TF_Artikel>());
    EXPECT_EQ(f->ui.E_Bezeichnung1->text(), u"Renner"_s);
    // The group names slot 3 only.
    EXPECT_TRUE(f->findChild<QWidget*>(u"E_Eigenschaft3"_s)->isVisibleTo(f));
    EXPECT_FALSE(f->findChild<QWidget*>(u"E_Eigenschaft5"_s)->isVisibleTo(f));
    EXPECT_EQ(f->findChild<QLabel*>(u"L_Eigenschaft3"_s)->text(), u"Rahmenhöhe"_s);
    Tippen(f->ui.E_Bezeichnung1, u"Renner 2"_s);
    TF_Artikel::ArtikelZeigen(u"2"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Artikel kann nicht gezeigt werden, da dort ein "
                                       u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(f->ui.E_Bezeichnung1->text(), u"Renner 2"_s);
    Klicken(f->ui.Babbrechen);
}

// The lookup of a property offers what articles of any group hold under the same name, from
// memory; the chosen value goes into the edit.
TEST_F(ArtikelFensterTest, EigenschaftswerteAusDemSpeicher)
{
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"1"_s);
    auto* e3 = K<ui::ButtonedEdit>(f, u"E_Eigenschaft3"_s);
    QStringList Angeboten;
    bool Gesehen = false;
    std::function<void(int)> Warten = [&](int Versuch) {
        auto* d = qobject_cast<TFsuchergebnis*>(QApplication::activeModalWidget());
        if (!d) {
            if (Versuch < 300)
                QTimer::singleShot(10, qApp, [&, Versuch] { Warten(Versuch + 1); });
            return;
        }
        Gesehen = true;
        data::Dataset* q = d->FDQsuchergebnis;
        q->fetchAll();
        for (int r = 0; r < q->recordCount(); ++r)
            Angeboten << q->value(r, q->fieldByName(u"SELTMP_TEXT"_s)->index()).toString();
        q->moveTo(2);
        QTest::mouseClick(d->BallesUebernehmen(), Qt::LeftButton);
    };
    QTimer::singleShot(0, qApp, [&] { Warten(0); });
    emit e3->rightButtonClicked();
    // The closed dialog goes with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Gesehen);
    EXPECT_EQ(Angeboten, (QStringList{u"56"_s, u"58"_s}));
    EXPECT_EQ(e3->text(), u"58"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "ART_Eigenschaft3" FROM ARTIKEL WHERE "ART_ID" = 1)"_s), QStringList{u"58"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

TEST_F(ArtikelFensterTest, VerkaufspreisStandardUStBruttoNettoUndZeitraeume)
{
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"1"_s);
    SeiteZeigen(f, f->ui.TS_ArtikelVK);
    ASSERT_EQ(f->VK().FDQ->recordCount(), 1);

    Klicken(f->ui.B_VK_Neu);
    ASSERT_EQ(f->VK().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_ArtikelVK_USTbezeichnung->text(), u"Voll"_s);
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigAb, Tag(2026, 3, 1));
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigBis, Tag(2026, 3, 31));
    Tippen(f->ui.E_ArtikelVK_VK, u"11,90"_s);
    EXPECT_EQ(f->ui.E_ArtikelVK_VK_Netto->text(), u"10,00"_s);
    EXPECT_EQ(f->ui.E_ArtikelVK_VK_UST->text(), u"1,90"_s);
    Tippen(f->ui.E_ArtikelVK_VK_Netto, u"20"_s);
    EXPECT_EQ(f->ui.E_ArtikelVK_VK->text(), u"23,80"_s);
    EXPECT_EQ(f->ui.E_ArtikelVK_VK_UST->text(), u"3,80"_s);

    // March lies inside the open period from 1 January: refused, the entry stays.
    Klicken(f->ui.B_VK_Neu);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(Meldungen()[0], u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\nVon 01.01.2026"_s);
    EXPECT_EQ(f->VK().AQ, AQ_Neu);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM ARTIKELVK)"_s), QStringList{u"1"_s});

    // The end before the start is set back to the start.
    dialoge->clear();
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigAb, Tag(2025, 1, 1));
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigBis, Tag(2024, 12, 1));
    EXPECT_EQ(Meldungen(), QStringList{u"Das Enddatum kann nicht vor dem Startdatum liegen."_s});
    EXPECT_EQ(int(f->ui.DTP_ArtikelVK_GueltigBis->value()), Tag(2025, 1, 1));
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigBis, Tag(2025, 12, 31));
    Klicken(f->ui.B_VK_Neu);
    EXPECT_NE(f->VK().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "ARTVK_AbDatum" || ':' || "ARTVK_BisDatum" || ':' || CAST("ARTVK_Preis" * 100 AS INTEGER)
                         || ':' || "ARTVK_UStBezeichnung" FROM ARTIKELVK WHERE "ARTVK_ID" = 1 AND "ARTVK_Zeile" = 2)"_s),
              QStringList{u"%1:%2:2380:Voll"_s.arg(Tag(2025, 1, 1)).arg(Tag(2025, 12, 31))});

    // A price changed without touching the dates is no overlap with itself.
    dialoge->clear();
    f->VK().FDQ->first();
    f->DBG_CellClick(f->VK(), 0);
    Tippen(f->ui.E_ArtikelVK_VK, u"12,50"_s);
    ASSERT_EQ(f->VK().AQ, AQ_Aendern);
    Klicken(f->ui.B_VK_Aendern);
    EXPECT_NE(f->VK().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A start article's price left shows its money text with the currency sign, and is saved as
// its number.
TEST_F(ArtikelFensterTest, StartpreisZeigtBeimVerlassenDenBetragUndWirdAlsZahlGespeichert)
{
    db().exec(uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Eigenschaften") VALUES (3, 'Schlauch', 'Sammelartikel'))"_s);
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"3"_s);
    SeiteZeigen(f, f->ui.TS_INI_Auftrag);
    ASSERT_TRUE(f->ui.E_ArtIniAuftrag_PreisBrutto->isVisible());
    Klicken(f->ui.B_IniAuftrag_Neu);
    Tippen(f->ui.E_ArtIniAuftrag_PreisBrutto, u"1234,5"_s);
    Tippen(f->ui.E_ArtIniAuftrag_Menge, u"2"_s);
    EXPECT_EQ(f->ui.E_ArtIniAuftrag_PreisBrutto->text(), u"1234,50 €"_s);
    Klicken(f->ui.B_IniAuftrag_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "ARTINIWSA_id" || ':' || CAST("ARTINIWSA_Menge" AS INTEGER) || ':'
                         || CAST("ARTINIWSA_PreisBrutto" * 100 AS INTEGER) FROM ARTINIAUFTRAG)"_s),
              QStringList{u"3:2:123450"_s});
}

// A VAT name without a rate on the start day: the message once, and no net price at all rather
// than one at a made-up rate.
TEST_F(ArtikelFensterTest, UStOhneSatzAmTagIstEinFehler)
{
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"2"_s);
    SeiteZeigen(f, f->ui.TS_ArtikelVK);
    Klicken(f->ui.B_VK_Neu);
    // The name as the VAT lookup puts it in.
    f->ui.E_ArtikelVK_USTbezeichnung->setText(u"Neu"_s);
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigAb, Tag(2026, 6, 1));
    Tippen(f->ui.E_ArtikelVK_VK, u"12"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Für die Umsatzsteuer \"Neu\" ist am 01.06.2026 kein gültiger Satz hinterlegt."_s});
    EXPECT_EQ(f->ui.E_ArtikelVK_VK_Netto->text(), QString());
    EXPECT_EQ(f->ui.E_ArtikelVK_VK_UST->text(), QString());
    // From the day the rate is valid on, it computes.
    DatumSetzen(f->ui.DTP_ArtikelVK_GueltigAb, Tag(2030, 1, 1));
    EXPECT_EQ(f->ui.E_ArtikelVK_VK_Netto->text(), u"10,00"_s);
    Klicken(f->ui.B_VK_Abbrechen);
}

TEST_F(ArtikelFensterTest, EinkaufspreiseNachBenutzereinstellungVerborgen)
{
    GlobConfRecordsErzeugen();
    EinRecWertSetzen(BereichAktuellerBenutzer, u"User_ART_EKsVerbergen"_s, true);
    TF_Artikel* f = Oeffnen();
    EXPECT_FALSE(f->ui.PC->isTabVisible(f->ui.PC->indexOf(f->ui.TS_ArtikelEK)));
    EXPECT_TRUE(f->ui.PC->isTabVisible(f->ui.PC->indexOf(f->ui.TS_ArtikelVK)));
    delete f;
    GlobConfRecordsErzeugen();
    f = Oeffnen();
    EXPECT_TRUE(f->ui.PC->isTabVisible(f->ui.PC->indexOf(f->ui.TS_ArtikelEK)));
}

// The start-article list: every article with a start row that is not marked inactive.
TEST_F(ArtikelFensterTest, StartartikelOhneInaktive)
{
    db().exec(QStringList{
        uR"(UPDATE ARTIKEL SET "ART_Eigenschaften" = 'Sammelartikel, INAKTIV' WHERE "ART_ID" = 2)"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Eigenschaften") VALUES (3, 'Schlauch', 'Sammelartikel'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (4, 'Ventil'))"_s,
        uR"(INSERT INTO ARTINIAUFTRAG ("ARTINIWSA_id", "ARTINIWSA_Menge") VALUES (1, 1))"_s,
        uR"(INSERT INTO ARTINIAUFTRAG ("ARTINIWSA_id", "ARTINIWSA_Menge") VALUES (2, 1))"_s,
        uR"(INSERT INTO ARTINIAUFTRAG ("ARTINIWSA_id", "ARTINIWSA_Menge", "ARTINIWSA_PreisBrutto") VALUES (3, 2, 4.5))"_s,
    });
    TF_Artikel* f = Oeffnen();
    f->MenueEintrag(u"AlleAuftragStartartikel"_s)->trigger();
    data::Dataset* q = f->Kopf().FDQ;
    q->fetchAll();
    QStringList IDs;
    for (int r = 0; r < q->recordCount(); ++r)
        IDs << q->value(r, q->fieldByName(u"ART_ID"_s)->index()).toString();
    IDs.sort();
    EXPECT_EQ(IDs, (QStringList{u"1"_s, u"3"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A property of numbers only takes digits, one decimal comma and a leading minus.
TEST_F(ArtikelFensterTest, ZahlenEigenschaftNimmtNurZahlen)
{
    db().exec(uR"(UPDATE ARTIKELGRUPPEN SET "AGR_Eigenschaft3_IstZahl" = TRUE WHERE "AGR_ID" = 1)"_s);
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"1"_s);
    auto* e3 = K<ui::ButtonedEdit>(f, u"E_Eigenschaft3"_s);
    Tippen(e3, u"-5a4,5.x,7"_s);
    EXPECT_EQ(e3->text(), u"-54,57"_s);
    Klicken(f->ui.Babbrechen);
    // A text property takes anything.
    TF_Artikel::ArtikelZeigen(u"2"_s);
    auto* e5 = K<ui::ButtonedEdit>(f, u"E_Eigenschaft5"_s);
    ASSERT_TRUE(e5->isVisibleTo(f));
    Tippen(e5, u"58 cm"_s);
    EXPECT_EQ(e5->text(), u"58 cm"_s);
    Klicken(f->ui.Babbrechen);
}

// Several properties are checked and stored together, as long as their list fits the field: a
// list of exactly its length is taken, one entry more is unchecked again with a message.
TEST_F(ArtikelFensterTest, EigenschaftenMehrfachBisZurFeldlaenge)
{
    EinstellungenImSpeicher Einstellungen;
    EinstellungsZugriff::InstanzSetzen(&Einstellungen);
    const QString A = u"A"_s.repeated(149), B = u"B"_s.repeated(149);
    Einstellungen.Schreiben(BereichBasis, u"Basis_Artikel_Eigenschaften"_s, A + u"\r\n"_s + B);
    TF_Artikel* f = Oeffnen();
    TF_Artikel::ArtikelZeigen(u"1"_s);
    Klicken(f->ui.Baendern);
    ui::CheckListBox* Liste = f->ui.CLB_Eigenschaften;
    Ankreuzen(Liste, A);
    Ankreuzen(Liste, B);
    EXPECT_TRUE(Angekreuzt(Liste, A));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    Ankreuzen(Liste, u"INAKTIV"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Kapazität des Tabellenfeldes ist erreicht. Mehr Einträge können nicht markiert werden."_s});
    EXPECT_FALSE(Angekreuzt(Liste, u"INAKTIV"_s));
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "ART_Eigenschaften" FROM ARTIKEL WHERE "ART_ID" = 1)"_s), QStringList{A + u", "_s + B});
    EinstellungsZugriff::InstanzSetzen(nullptr);
}

} // namespace
} // namespace korv::test
