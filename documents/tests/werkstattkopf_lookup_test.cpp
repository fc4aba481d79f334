// The customer and the bicycle of an order, found in their lookup dialogs as the counter finds
// them: the customer by the typed part of the name, the bicycle among that customer's objects.
#include "documents/tests/werkstattkopf_fixture.h"

#include "documents/Auftragsarbeiten.h"

#include "shell/dialoge/Suchergebnis.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace korv::test {
namespace {

using WerkstattkopfLookup = WerkstattkopfTest;

// The row of the lookup's list that shows the text in the column of that field, taken with "OK".
std::function<void(QWidget*)> ZeileUebernehmen(const QString& Feld, const QString& Text, QStringList* Gelistet = nullptr)
{
    return [=](QWidget* d) {
        auto* g = d->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
        ASSERT_NE(g, nullptr);
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        int Zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r) {
            const QString w = q->value(r, q->fieldByName(Feld)->index()).toString();
            if (Gelistet)
                *Gelistet << w;
            if (w == Text)
                Zeile = r;
        }
        ASSERT_GE(Zeile, 0) << Text.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
        QTest::mouseClick(d->findChild<QPushButton*>(u"BallesUebernehmen"_s), Qt::LeftButton);
    };
}

// F12 in the edit, the row of the key taken in the lookup dialog; the keys the dialog listed,
// sorted. The window is active again once the dialog is gone, as on a desktop.
QStringList Nachschlagen(QWidget* f, QLineEdit* Edit, const QString& Feld, const QString& Schluessel)
{
    QStringList Gelistet;
    {
        Dialoge d;
        d.Bei(ZeileUebernehmen(Feld, Schluessel, &Gelistet));
        QTest::keyClick(Edit, Qt::Key_F12);
        EXPECT_EQ(d.Offen(), 0);
    }
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    Gelistet.sort();
    return Gelistet;
}

// Part of the name typed, F12 in the customer number: the lookup lists the matching contacts, the
// one taken fills the customer's fields and the button offers to update the contact; the order is
// saved for that customer. Then the bicycle: the lookup lists only that customer's objects, and
// the one taken fills the bicycle's fields.
TEST_F(WerkstattkopfLookup, KundeUndFahrradAusDenSuchdialogen)
{
    db().exec(QStringList{
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Anrede", "KT_Vorname", "KT_Name", "KT_Mobil", "KT_Ort", "KT_Info")
            VALUES (501, 'Frau', 'Eva', 'Sommer', '0171 5', 'Celle', 'Stammkundin'))"_s,
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (502, 'Ole', 'Sommerfeld', 'Celle'))"_s,
        uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (503, 'Jan', 'Winter', 'Celle'))"_s,
        uR"(INSERT INTO WSOBJEKTE ("WSO_ID", "WSO_KontaktID", "WSO_Bauart1", "WSO_Bauart2", "WSO_Marke", "WSO_Modell", "WSO_Farbe")
            VALUES (11, 501, 'Trekking', 'Damen', 'Velo', 'Tour', 'blau'))"_s,
        uR"(INSERT INTO WSOBJEKTE ("WSO_ID", "WSO_KontaktID", "WSO_Bauart1", "WSO_Marke", "WSO_Modell", "WSO_Farbe")
            VALUES (12, 501, 'Rennrad', 'Speed', 'R1', 'rot'))"_s,
        uR"(INSERT INTO WSOBJEKTE ("WSO_ID", "WSO_KontaktID", "WSO_Bauart1", "WSO_Marke") VALUES (13, 503, 'MTB', 'Berg'))"_s});
    Einstellen({{u"Basis_WSO_Bauart1"_s, u"Trekking\r\nRennrad\r\nMTB"_s}, {u"Basis_WSO_Bauart2"_s, u"Damen\r\nHerren"_s}});
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    NeuKlicken(f);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();

    // The bicycle first: without a customer there is none to look up.
    QTest::keyClick(u.E_ObjektID, Qt::Key_F12);
    EXPECT_EQ(Meldungen(), QStringList{u"Objekte sind immer einem Kontakt zugeordnet. \r\nWählen Sie deshalb bitte "
                                       u"zunächst einen Kontakt (Kontakt-ID muss in diesem Fenster bei den "
                                       u"Kontaktdaten vorhanden sein) aus und suchen dann dessen Objekte."_s});
    dialoge->clear();

    Tippen(u.E_Kontaktname, u"Somm"_s);
    // The typed part of the name found both "Sommer" contacts, not the other one.
    EXPECT_EQ(Nachschlagen(f, u.E_KontaktID, u"KT_ID"_s, u"501"_s), (QStringList{u"501"_s, u"502"_s}));
    const struct {
        QWidget* Control;
        QString Wert;
    } Kunde[] = {{u.E_KontaktID, u"501"_s},          {u.Cob_KontaktAnrede, u"Frau"_s},
                 {u.E_KontaktVorname, u"Eva"_s},     {u.E_Kontaktname, u"Sommer"_s},
                 {u.E_KontaktMobil, u"0171 5"_s},    {u.E_KontaktOrt, u"Celle"_s},
                 {u.M_KDinfo, u"Stammkundin"_s},     {u.BkundeEintragen, u" Kontakt aktualisieren"_s}};
    for (const auto& k : Kunde) {
        QString Text;
        if (auto* e = qobject_cast<QLineEdit*>(k.Control))
            Text = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(k.Control))
            Text = c->currentText();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(k.Control))
            Text = m->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(k.Control))
            Text = b->text();
        EXPECT_EQ(Text, k.Wert) << k.Control->objectName().toStdString();
    }
    EXPECT_TRUE(u.E_KontaktID->leftButton()->isVisible());

    EXPECT_EQ(Nachschlagen(f, u.E_ObjektID, u"WSO_ID"_s, u"12"_s), (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ((QStringList{u.E_ObjektID->text(), u.Cob_ObjektBauart1->currentText(), u.Cob_ObjektBauart2->currentText(),
                           u.E_ObjektMarke->text(), u.E_ObjektModell->text(), u.E_ObjektFarbe->text()}),
              (QStringList{u"12"_s, u"Rennrad"_s, QString(), u"Speed"_s, u"R1"_s, u"rot"_s}));
    EXPECT_TRUE(f->Arbeitsseite()->BauartGeaendert());

    Klicken(u.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Kunde_ID\", \"WSA_Kunde_Vorname\", \"WSA_Kunde_Name\", \"WSA_Kunde_Mobil\", "
                     u"\"WSA_Kunde_Info\", \"WSA_Objekt_ID\", \"WSA_Objekt_Bauart1\", \"WSA_Objekt_Marke\" FROM AUFTRAG"_s),
              QStringList{u"501|Eva|Sommer|0171 5|Stammkundin|12|Rennrad|Speed"_s});
}

} // namespace
} // namespace korv::test
