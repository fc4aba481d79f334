// The customer objects window worked through its controls: an object entered with its owner
// chosen in the owner lookup (narrowed by the typed name) and its colours chosen in the colour
// dialog, saved and shown again by its ID; the IDs that show nothing; the refusal while an
// object is being edited; and the rental-object lookup, which lists no groups.
#include "shell/tests/fenster_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "masterdata/Objekte.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/CheckListBox.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Farbauswahl.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class ObjekteTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(u"DELETE FROM WSOBJEKTE"_s);
        db().exec(uR"(INSERT INTO WSOBJEKTE ("WSO_ID", "WSO_Bauart1", "WSO_Marke", "WSO_Modell") VALUES (900, 'Cityrad', 'Anders', 'X'))"_s);
        db().exec(u"DELETE FROM KONTAKTE WHERE \"KT_ID\" IN (501, 502, 503)"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (501, 'Eva', 'O''Neill', 'Celle'))"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (502, 'Jan', 'Neumann', 'Celle'))"_s);
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (503, 'Ida', 'Berg', 'Celle'))"_s);
        GlobConfRecordsErzeugen();
        EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_WSO_Bauart1"_s, u"Cityrad\r\nRennrad"_s);
        EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_WSO_Bauart2"_s, u"Tiefeinsteiger"_s);
    }
    void TearDown() override
    {
        EinstellungLoeschen(u"Basis"_s, u"Basis_WSO_Bauart1"_s);
        EinstellungLoeschen(u"Basis"_s, u"Basis_WSO_Bauart2"_s);
        DatenfensterTest::TearDown();
    }
    // The rows a lookup's result list holds, as the texts of one column.
    static QStringList Spalte(QDialog* d, const QString& Feld)
    {
        QStringList l;
        auto* s = qobject_cast<TFsuchergebnis*>(d);
        if (!s)
            return l;
        data::Dataset* q = s->FDQsuchergebnis;
        q->fetchAll();
        const int f = q->fieldByName(Feld)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, f).toString();
        return l;
    }
};

// An object with owner and colours: the owner lookup lists only contacts whose name holds the
// typed text, the colour dialog writes the ticked colours; saved, the object is shown again by
// its ID with both.
TEST_F(ObjekteTest, ObjektMitBesitzerUndFarbenGespeichertUndPerIdGezeigt)
{
    TF_WSobjekte* f = Gezeigt(TF_WSobjekte::Fensterzeigen(false));
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->ui.Cob_Bauart1->findText(u"Rennrad"_s), 2);
    f->ui.Cob_Bauart1->setFocus();
    f->ui.Cob_Bauart1->setCurrentIndex(2);
    f->ui.Cob_Bauart2->setFocus();
    f->ui.Cob_Bauart2->setCurrentIndex(1);
    Tippen(f->ui.E_Marke, u"O'Neill Bikes"_s);
    Tippen(f->ui.E_Modell, u"Sprint"_s);
    Tippen(f->ui.E_Farbe, u"Rot"_s);

    QStringList Farben;
    ImDialog([&](QDialog* d) {
        auto* l = d->findChild<ui::CheckListBox*>(u"CLB_Farbe"_s);
        ASSERT_NE(l, nullptr);
        l->item(8)->setCheckState(Qt::Checked); // weiß
        Klicken(d->findChild<QPushButton*>(u"B_OK"_s));
    });
    emit f->ui.E_Farbe->leftButtonClicked();
    EXPECT_EQ(f->ui.E_Farbe->text(), u"rot/weiß"_s);

    f->ui.E_KontaktName->setText(u"neu"_s);
    QStringList Gelistet;
    ImDialog([&](QDialog* d) {
        Gelistet = Spalte(d, u"KT_ID"_s);
        Klicken(d->findChild<QPushButton*>(u"BallesUebernehmen"_s));
    });
    emit f->ui.E_KontaktID->rightButtonClicked();
    EXPECT_EQ(Gelistet, QStringList{u"502"_s});
    EXPECT_EQ(f->ui.E_KontaktID->text(), u"502"_s);

    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(DialogeBedient, 2);
    const QStringList Zeile = queryRows(db().connection(),
        uR"(SELECT "WSO_ID", "WSO_Bauart1", "WSO_Marke", "WSO_Farbe", "WSO_KontaktID" FROM WSOBJEKTE ORDER BY "WSO_ID")"_s);
    ASSERT_EQ(Zeile.size(), 2);
    const QString Id = Zeile[1].section(u'|', 0, 0);
    EXPECT_EQ(Zeile[1].section(u'|', 1), u"Rennrad|O'Neill Bikes|rot/weiß|502"_s);

    // Shown by its ID in a window opened anew, then another object by its ID.
    delete f;
    f = TF_WSobjekte::ObjektAnzeigen(Id);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    EXPECT_EQ(f->ui.E_Marke->text(), u"O'Neill Bikes"_s);
    EXPECT_EQ(f->ui.E_Farbe->text(), u"rot/weiß"_s);
    EXPECT_EQ(f->ui.E_KontaktID->text(), u"502"_s);
    EXPECT_EQ(f->ui.Cob_Bauart1->currentText(), u"Rennrad"_s);
    EXPECT_EQ(TF_WSobjekte::ObjektAnzeigen(u"900"_s), f);
    EXPECT_EQ(f->ui.E_Marke->text(), u"Anders"_s);
    EXPECT_EQ(TF_WSobjekte::ObjektAnzeigen(Id), f);
    EXPECT_EQ(f->ui.E_Marke->text(), u"O'Neill Bikes"_s);

    // Texts that are no ID of 0 or more show nothing.
    for (const QString& t : {u"12a"_s, u"-3"_s, QString(), u"1' OR '1'='1"_s})
        EXPECT_EQ(TF_WSobjekte::ObjektAnzeigen(t), nullptr) << t.toStdString();
    EXPECT_EQ(f->ui.E_Marke->text(), u"O'Neill Bikes"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // While an object is being edited the request is refused, naming the window.
    Tippen(f->ui.E_Modell, u"Sprint 2"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    TF_WSobjekte::ObjektAnzeigen(u"900"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Objekte kann nicht gezeigt werden, da dort ein "
                                       u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(f->ui.E_Modell->text(), u"Sprint 2"_s);
}

// The rental-object lookup offers rental objects only, never their groups.
TEST_F(ObjekteTest, MietobjektLookupOhneGruppen)
{
    db().exec(u"DELETE FROM MIETOBJEKT WHERE \"MIO_ID\" IN (71, 72, 73)"_s);
    db().exec(uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Gruppe") VALUES (71, 'Gruppe Räder', 'GR', TRUE))"_s);
    db().exec(uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Gruppe", "MIO_In_GruppeID") VALUES (72, 'Rad 1', 'R1', FALSE, 71))"_s);
    db().exec(uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Gruppe", "MIO_In_GruppeID") VALUES (73, 'Rad 2', 'R2', FALSE, 71))"_s);
    TF_WSobjekte* f = Gezeigt(TF_WSobjekte::Fensterzeigen(false));
    Klicken(f->ui.Bneu);
    QStringList Gelistet;
    ImDialog([&](QDialog* d) {
        Gelistet = Spalte(d, u"MIO_ID"_s);
        d->reject();
    });
    emit f->ui.E_MietobjetID->rightButtonClicked();
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_EQ(Gelistet, (QStringList{u"72"_s, u"73"_s}));
    Klicken(f->ui.Babbrechen);
}

} // namespace
} // namespace korv::test
