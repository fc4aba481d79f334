// The article groups window worked through its list, its tree and its property controls: a tree
// built by new groups and re-parented by dragging, stored as text and read back by a new window;
// a new group starting with the definitions of the selected one; a property handed down a
// subtree after asking; the refusals of deleting a group with sub-groups and of marking a
// property without a name.
#include "shell/tests/fenster_fixture.h"

#include "controls/Baeume.h"
#include "database/business/Baumspeicher.h"
#include "database/tests/query_rows.h"
#include "masterdata/Artikelgruppen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/ButtonedEdit.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class ArtikelgruppenTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(QStringList{u"DELETE FROM ARTIKEL"_s, u"DELETE FROM ARTIKELGRUPPEN"_s,
                              u"DELETE FROM BLOBDIV"_s});
    }
    static TF_Artikelgruppen* Oeffnen() { return Gezeigt(TF_Artikelgruppen::Fensterzeigen()); }

    // The tree as stored: tabs for the levels, CR LF after each node.
    static QByteArray Gespeichert()
    {
        auto q = SQLAbfrageOeffnen(uR"(SELECT "BLOBDIV_Inhalt" FROM BLOBDIV WHERE "BLOBDIV_ID" = 2)"_s);
        return q->eof() ? QByteArray() : q->field(0)->asBytes();
    }
    static void BaumSpeichern(const QString& Text)
    {
        db().exec(u"DELETE FROM BLOBDIV"_s);
        auto q = SQLAbfrageOeffnen(uR"(SELECT * FROM BLOBDIV WHERE "BLOBDIV_ID" = 2)"_s);
        q->append();
        q->fieldByName(u"BLOBDIV_ID"_s)->setAsInteger(2);
        q->fieldByName(u"BLOBDIV_Inhalt"_s)->setAsBytes(Text.toUtf8());
        q->post();
    }
    static QTreeWidgetItem* Knoten(TF_Artikelgruppen* f, const QString& Text)
    {
        const auto t = f->ui.TV->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(t.size(), 1) << Text.toStdString();
        return t.value(0);
    }
    static void KnotenKlicken(TF_Artikelgruppen* f, const QString& Text)
    {
        QTreeWidgetItem* k = Knoten(f, Text);
        f->ui.TV->scrollToItem(k);
        QTest::mouseClick(f->ui.TV->viewport(), Qt::LeftButton, {}, f->ui.TV->visualItemRect(k).center());
    }
    // Drops the node on the target node, or without one on empty space, as the tree's drop
    // handling does once the mouse is released.
    static void Ziehen(TF_Artikelgruppen* f, const QString& Text, const QString& Ziel)
    {
        f->ui.TV->setCurrentItem(Knoten(f, Text));
        f->ui.TV->Ablegen(Knoten(f, Text), Ziel.isEmpty() ? nullptr : Knoten(f, Ziel));
    }
    void GruppeAnlegen(TF_Artikelgruppen* f, const QString& Text)
    {
        // An empty list opens in the search; the user leaves it first.
        if (f->Kopf().AQ == AQ_Suchen)
            Klicken(f->ui.Babbrechen);
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        Tippen(f->ui.E_Text, Text);
        Klicken(f->ui.Bneu);
        ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    }
};

TEST_F(ArtikelgruppenTest, BaumAufbauenZiehenSpeichernUndWiederLesen)
{
    TF_Artikelgruppen* f = Oeffnen();
    EXPECT_EQ(f->windowTitle(), u"Artikelgruppen"_s);
    GruppeAnlegen(f, u"Fahrräder"_s);
    EXPECT_EQ(Gespeichert(), u"Fahrräder\r\n"_s.toUtf8());
    // A group made while another is selected goes below it.
    KnotenKlicken(f, u"Fahrräder"_s);
    GruppeAnlegen(f, u"Rennräder"_s);
    KnotenKlicken(f, u"Fahrräder"_s);
    GruppeAnlegen(f, u"Mountainbikes"_s);
    EXPECT_EQ(Gespeichert(), u"Fahrräder\r\n\tMountainbikes\r\n\tRennräder\r\n"_s.toUtf8());

    Ziehen(f, u"Mountainbikes"_s, u"Rennräder"_s);
    EXPECT_EQ(Gespeichert(), u"Fahrräder\r\n\tRennräder\r\n\t\tMountainbikes\r\n"_s.toUtf8());
    // On empty space: to the top level, its sub-nodes with it.
    Ziehen(f, u"Rennräder"_s, QString());
    EXPECT_EQ(Gespeichert(), u"Fahrräder\r\nRennräder\r\n\tMountainbikes\r\n"_s.toUtf8());
    // Onto itself or below itself: nothing moves.
    Ziehen(f, u"Rennräder"_s, u"Mountainbikes"_s);
    Ziehen(f, u"Rennräder"_s, u"Rennräder"_s);
    EXPECT_EQ(Gespeichert(), u"Fahrräder\r\nRennräder\r\n\tMountainbikes\r\n"_s.toUtf8());

    // A tree click shows its group in the list.
    KnotenKlicken(f, u"Mountainbikes"_s);
    EXPECT_EQ(f->Kopf().FDQ->fieldByName(u"AGR_Text"_s)->asString(), u"Mountainbikes"_s);
    EXPECT_EQ(f->ui.E_Text->text(), u"Mountainbikes"_s);

    // A new window reads the tree as stored.
    delete f;
    f = Oeffnen();
    EXPECT_EQ(BaumAlsText(*f->ui.TV), u"Fahrräder\r\nRennräder\r\n\tMountainbikes\r\n"_s.toUtf8());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

TEST_F(ArtikelgruppenTest, NeueGruppeErbtDieDefinitionenUndUmbenennenFolgtImBaum)
{
    db().exec(uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text", "AGR_Eigenschaft2", "AGR_Eigenschaft2_IstZahl",
                  "AGR_Eigenschaft2_Vererben", "AGR_Eigenschaft7") VALUES (1, 'Rennräder', 'Rahmenhöhe', TRUE, TRUE, 'Farbe'))"_s);
    BaumSpeichern(u"Rennräder\r\n"_s);
    TF_Artikelgruppen* f = Oeffnen();
    KnotenKlicken(f, u"Rennräder"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->ui.E_Text->text(), QString());
    EXPECT_EQ(K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft2"_s)->text(), u"Rahmenhöhe"_s);
    EXPECT_TRUE(K<QCheckBox>(f, u"CB_Zusatzeigenschaft2_IstZahl"_s)->isChecked());
    EXPECT_EQ(K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft7"_s)->text(), u"Farbe"_s);
    Tippen(f->ui.E_Text, u"Zeitfahrräder"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(queryRows(db().connection(),
                        uR"(SELECT "AGR_Eigenschaft2" || '/' || CAST("AGR_Eigenschaft2_IstZahl" AS VARCHAR(5)) || '/' || "AGR_Eigenschaft7"
                            FROM ARTIKELGRUPPEN WHERE "AGR_Text" = 'Zeitfahrräder')"_s),
              QStringList{u"Rahmenhöhe/TRUE/Farbe"_s});
    EXPECT_EQ(Gespeichert(), u"Rennräder\r\n\tZeitfahrräder\r\n"_s.toUtf8());

    // Renaming a group renames its node.
    KnotenKlicken(f, u"Zeitfahrräder"_s);
    Tippen(f->ui.E_Text, u"Zeitfahrer"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Gespeichert(), u"Rennräder\r\n\tZeitfahrer\r\n"_s.toUtf8());

    // A group with sub-groups stays; a leaf goes with its node.
    KnotenKlicken(f, u"Rennräder"_s);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(Meldungen().last(),
              u"Der Eintrag  Rennräder  hat untergeordnete Einträge und kann deshalb nicht gelöscht werden."_s);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT COUNT(*) FROM ARTIKELGRUPPEN)"_s), QStringList{u"2"_s});
    KnotenKlicken(f, u"Zeitfahrer"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Bloeschen);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "AGR_Text" FROM ARTIKELGRUPPEN)"_s), QStringList{u"Rennräder"_s});
    EXPECT_EQ(Gespeichert(), u"Rennräder\r\n"_s.toUtf8());
}

// The audit edits name nothing in the description: they show the stamps of the clicked group,
// bound from the dictionary, and after a change who changed it.
TEST_F(ArtikelgruppenTest, StempelZeigenWerAnlegteUndAenderte)
{
    db().exec(uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text", "AGR_created_User", "AGR_created_DT",
                  "AGR_LastChange_User", "AGR_LastChange_DT")
                  VALUES (1, 'Laufräder', 'anna', 46083.34375, 'ben', 46113.75))"_s);
    BaumSpeichern(u"Laufräder\r\n"_s);
    TF_Artikelgruppen* f = Oeffnen();
    KnotenKlicken(f, u"Laufräder"_s);
    auto Edit = [f](const char* Name) { return K<QLineEdit>(f, QString::fromLatin1(Name))->text(); };
    EXPECT_EQ(Edit("Ecreated_User"), u"anna"_s);
    EXPECT_EQ(Edit("ELastChange_User"), u"ben"_s);
    // 2 March 2026, 8:15, and 1 April 2026, 18:00, as the database keeps days.
    EXPECT_EQ(Edit("Ecreated_datetime"), u"Mo 02.03.2026  08:15"_s);
    EXPECT_EQ(Edit("ELastChange_DateTime"), u"Mi 01.04.2026  18:00"_s);

    Tippen(f->ui.E_Text, u"Laufradsätze"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    const QStringList gespeichert =
        queryRows(db().connection(), uR"(SELECT "AGR_created_User", "AGR_LastChange_User" FROM ARTIKELGRUPPEN)"_s);
    ASSERT_EQ(gespeichert.size(), 1);
    const QString geaendertVon = gespeichert[0].section(u'|', 1);
    EXPECT_EQ(gespeichert[0].section(u'|', 0, 0), u"anna"_s);
    EXPECT_NE(geaendertVon, u"ben"_s);
    EXPECT_EQ(Edit("Ecreated_User"), u"anna"_s);
    EXPECT_EQ(Edit("ELastChange_User"), geaendertVon);
}

// Property 3 marked for handing down on a group with two sub-groups and one sub-sub-group: one
// question, three groups written, the count reported. Declined, nothing is written.
TEST_F(ArtikelgruppenTest, EigenschaftWirdImTeilbaumVererbt)
{
    db().exec(QStringList{
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (1, 'Räder'))"_s,
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (2, 'Rennräder'))"_s,
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (3, 'Stadträder'))"_s,
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (4, 'Zeitfahrräder'))"_s,
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (5, 'Zubehör'))"_s,
    });
    BaumSpeichern(u"Räder\r\n\tRennräder\r\n\t\tZeitfahrräder\r\n\tStadträder\r\nZubehör\r\n"_s);
    TF_Artikelgruppen* f = Oeffnen();
    KnotenKlicken(f, u"Räder"_s);
    Tippen(K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft3"_s), u"Rahmenhöhe"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(K<QCheckBox>(f, u"CB_Zusatzeigenschaft3_IstZahl"_s));
    Klicken(K<QCheckBox>(f, u"CB_Zusatzeigenschaft3_Vererben"_s));
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Baendern);
    ASSERT_EQ(Meldungen().size(), 2) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Meldungen()[0], u"Sollen nun alle der Artikelgruppe  Räder  untergeordneten Artikelgruppen an "
                              u"Position  3  die Eigenschaft \"Rahmenhöhe\" erhalten?"_s);
    EXPECT_EQ(Meldungen()[1], u"In  3  Fällen wurde eine Eigenschaft an eine untergeordnete Artikelgruppe vererbt."_s);
    const QString Sql = uR"(SELECT "AGR_Text" || ':' || COALESCE("AGR_Eigenschaft3", '-') || ':' ||
        COALESCE(CAST("AGR_Eigenschaft3_IstZahl" AS VARCHAR(5)), '-') || ':' ||
        COALESCE(CAST("AGR_Eigenschaft3_Vererben" AS VARCHAR(5)), '-') FROM ARTIKELGRUPPEN ORDER BY "AGR_ID")"_s;
    EXPECT_EQ(queryRows(db().connection(), Sql),
              (QStringList{u"Räder:Rahmenhöhe:TRUE:TRUE"_s, u"Rennräder:Rahmenhöhe:TRUE:TRUE"_s,
                           u"Stadträder:Rahmenhöhe:TRUE:TRUE"_s, u"Zeitfahrräder:Rahmenhöhe:TRUE:TRUE"_s,
                           u"Zubehör:-:-:-"_s}));

    // From the tree's menu, declined: nothing written, nothing reported.
    db().exec(uR"(UPDATE ARTIKELGRUPPEN SET "AGR_Eigenschaft3" = NULL WHERE "AGR_ID" IN (2, 3, 4))"_s);
    dialoge->clear();
    KnotenKlicken(f, u"Räder"_s);
    dialoge->answer(ui::DialogButton::No);
    f->MI_Vererben->trigger();
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT COUNT(*) FROM ARTIKELGRUPPEN WHERE "AGR_Eigenschaft3" IS NULL)"_s),
              QStringList{u"4"_s});
}

TEST_F(ArtikelgruppenTest, HaekchenOhneEigenschaftsnamenNimmtSichZurueck)
{
    db().exec(uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (1, 'Räder'))"_s);
    BaumSpeichern(u"Räder\r\n"_s);
    TF_Artikelgruppen* f = Oeffnen();
    KnotenKlicken(f, u"Räder"_s);
    auto* zahl = K<QCheckBox>(f, u"CB_Zusatzeigenschaft5_IstZahl"_s);
    Klicken(zahl);
    EXPECT_FALSE(zahl->isChecked());
    EXPECT_EQ(f->ZugehoerigesEditSuchen(zahl), K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft5"_s));
    EXPECT_EQ(f->ZugehoerigesEditSuchen(K<QCheckBox>(f, u"CB_Zusatzeigenschaft12_Vererben"_s)),
              K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft12"_s));
    Tippen(K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft5"_s), u"Gewicht"_s);
    Klicken(zahl);
    EXPECT_TRUE(zahl->isChecked());
    Klicken(f->ui.B_ArtikelNullen);
    EXPECT_FALSE(zahl->isChecked());
    EXPECT_EQ(K<ui::ButtonedEdit>(f, u"E_Zusatzeigenschaft5"_s)->text(), QString());
    Klicken(f->ui.Babbrechen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
