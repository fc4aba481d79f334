// Every kind of bound control shows a stored row and takes an edit back into the database, and
// the field types that only some kinds allow show as their kind says.
#include "controls/tests/bind_fixture.h"

#include "core/Datum.h"
#include "database/sql/DatenfelderDatasets.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QImage>
#include <QPixmap>

using namespace korv;
using namespace korv::test;

namespace {

using Kontrollarten = BindTest;

// The test runs one row through the whole cycle: it is stored by SQL, shown in every control,
// edited, saved by the same action that started the edit, and read back by SQL. The final queries
// bypass the window, so they show what reached the table and not what the controls remember.
TEST_F(Kontrollarten, EveryKindShowsTheRowAndTakesItsEditBack)
{
    // Dates are stored as day numbers whose fraction is the time of day: 43536 is 12.03.2019, and
    // .3541666667 of 24 hours is 8.5 hours, which E_Angelegt shows as 08:30. The line break inside
    // KT_Merkmal4 is built with ASCII_CHAR(13) and ASCII_CHAR(10).
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Vorname\", \"KT_Ort\", \"KT_KontaktAb\", "
          "\"KT_Kundentyp\", \"KT_inaktiv\", \"KT_Merkmal4\", \"KT_NichtKontaktieren\", \"KT_Merkmal5\", "
          "\"KT_Info\", \"KT_Geburtstag\", \"KT_created_DT\", \"KT_KeineKontaktaufnahme\") VALUES "
          "(7, 'Vogel', 'Erika', 'Jena', 0, 'Firma', true, 'a' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'b', "
          "true, 'Rennrad, Tandem', 'Notiz', 43536, 43536.3541666667, false)"});
    KontaktFenster f(&conn());
    f.Oeffnen();

    // Shown.
    EXPECT_EQ(f.L_ID->text(), "7");
    EXPECT_EQ(f.E_Name->text(), "Vogel");
    EXPECT_EQ(f.LE_Vorname->text(), "Erika");
    EXPECT_EQ(f.LE_Vorname->labelText(), "Vorname"); // label tag 0: the dictionary's caption
    EXPECT_EQ(f.BE_Ort->text(), "Jena");
    EXPECT_EQ(f.E_KontaktAb->text(), ""); // tag 1: 0 shows empty
    EXPECT_EQ(f.Cob_Kundentyp->currentText(), "Firma");
    EXPECT_TRUE(f.CB_inaktiv->isChecked());
    EXPECT_EQ(f.CB_inaktiv->text(), "inaktiv");
    // The stored text is split at its line breaks, so 'a', CR LF, 'b' gives two items. The count
    // is asserted first because item(1) on a shorter list returns null and the next line would
    // dereference it.
    ASSERT_EQ(f.LB_Merkmal4->count(), 2);
    EXPECT_EQ(f.LB_Merkmal4->item(1)->text(), "b");
    // A yes/no field fills two check boxes: item 0 stands for true and item 1 for false, so the
    // stored true checks only the first.
    EXPECT_TRUE(f.CLB_Nicht->isChecked(0));
    EXPECT_FALSE(f.CLB_Nicht->isChecked(1));
    // The comma-separated value checks the items it names. 'Rennrad, Tandem' checks items 0 and 2
    // and leaves item 1, 'Kunde', unchecked.
    EXPECT_TRUE(f.CLB_Merkmal5->isChecked(0));
    EXPECT_FALSE(f.CLB_Merkmal5->isChecked(1));
    EXPECT_TRUE(f.CLB_Merkmal5->isChecked(2));
    EXPECT_EQ(f.M_Info->toPlainText(), "Notiz");
    EXPECT_EQ(f.DTP_Geburtstag->value(), 43536.0);
    EXPECT_FALSE(f.DTP_Geburtstag->showsQuestionMark());
    EXPECT_EQ(f.E_Angelegt->text(), "Di 12.03.2019  08:30");
    EXPECT_FALSE(f.RG_Keine->findChild<QRadioButton*>("RB_ja")->isChecked());
    EXPECT_TRUE(f.RG_Keine->findChild<QRadioButton*>("RB_nein")->isChecked());
    // Filling the controls must not count as an edit, otherwise merely opening a window would
    // leave a pending change.
    EXPECT_FALSE(AenderungVorhanden(f.Recs, AQ_Aendern, ""));

    // Edited in every control and saved.
    f.A_Aendern->trigger();
    KontaktFenster::Tippen(f.E_Name, "Meise");
    KontaktFenster::Tippen(f.LE_Vorname, "Max");
    KontaktFenster::Tippen(f.BE_Ort, "Gera");
    KontaktFenster::Tippen(f.E_KontaktAb, "5");
    // Index 2 is 'Verein', as the saved row below shows.
    f.Cob_Kundentyp->setCurrentIndex(2);
    f.CB_inaktiv->setChecked(false);
    f.LB_Merkmal4->addItem("c");
    // For a moment both boxes are checked, which is neither yes nor no; the next line settles the
    // value as false.
    f.CLB_Nicht->setChecked(1, true);
    f.CLB_Nicht->setChecked(0, false);
    f.CLB_Merkmal5->setChecked(1, true);
    f.M_Info->setPlainText("Neu");
    f.DTP_Geburtstag->setValue(43600.75);
    f.RG_Keine->findChild<QRadioButton*>("RB_ja")->setChecked(true);
    // The loop starts after the last setter, so it meets each control in its final state. The list
    // type is spelled out because the pointers have different types and a bare braced list could
    // not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.E_Name, f.LE_Vorname, f.BE_Ort, f.E_KontaktAb, f.Cob_Kundentyp, f.CB_inaktiv,
             f.LB_Merkmal4, f.CLB_Nicht, f.CLB_Merkmal5, f.M_Info, f.DTP_Geburtstag, f.RG_Keine})
        f.Bearbeitet(w);
    EXPECT_TRUE(AenderungVorhanden(f.Recs, AQ_Aendern, "KONTAKTE"));
    // The setter was given 43600.75, which is 18:00 on that day; the record keeps the day alone,
    // and the saved row shows 43600 as well.
    EXPECT_EQ(f.Wert("KT_Geburtstag"), QVariant(43600)); // the date picker gives the whole day
    f.A_Aendern->trigger();
    ASSERT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();

    // KT_ID and KT_created_DT were not edited and must come back unchanged. KT_Merkmal5 is written
    // in the order of the list, not of the clicks: 'Kunde' was checked last but stands between the
    // other two.
    EXPECT_EQ(rows("SELECT \"KT_ID\", \"KT_Name\", \"KT_Vorname\", \"KT_Ort\", \"KT_KontaktAb\", "
                   "\"KT_Kundentyp\", \"KT_inaktiv\", \"KT_NichtKontaktieren\", \"KT_Merkmal5\", "
                   "\"KT_Info\", \"KT_Geburtstag\", \"KT_KeineKontaktaufnahme\", "
                   "\"KT_created_DT\" FROM KONTAKTE"),
              QStringList{"7|Meise|Max|Gera|5|Verein|false|false|Rennrad, Kunde, Tandem|Neu|43600|true|"
                          "43536.3541666667"});
    // Writing the list box ends every item with CR LF, the last one included, although the stored
    // text had no break after 'b'. A reader of this field has to cope with both forms.
    EXPECT_EQ(rows("SELECT \"KT_Merkmal4\" FROM KONTAKTE"), QStringList{"a\r\nb\r\nc\r\n"});
}

TEST_F(Kontrollarten, ClearedControlsGiveEmptyValuesAndMonthCalendarADayRange)
{
    KontaktFenster f(&conn());
    // The lambdas hold f by reference, so the window is declared before the table. The cases share
    // that window and build on each other: the third must uncheck item 0 because the second left
    // both items checked.
    const struct {
        const char* Fall;
        std::function<void()> Aendern;
        QWidget* Control;
        const char* Feld;
        QVariant Erwartet;
    } Faelle[] = {
        {"Datum geleert", [&] { f.DTP_Geburtstag->setValue(0); }, f.DTP_Geburtstag, "KT_Geburtstag",
         QVariant::fromValue(nullptr)},
        {"Ja/Nein beide angehakt", [&] { f.CLB_Nicht->setChecked(0, true); f.CLB_Nicht->setChecked(1, true); },
         nullptr, "KT_NichtKontaktieren", QVariant()},
        {"Ja/Nein nur zweites", [&] { f.CLB_Nicht->setChecked(0, false); f.CLB_Nicht->setChecked(1, true); },
         f.CLB_Nicht, "KT_NichtKontaktieren", QVariant(false)},
        {"Liste ohne Auswahl", [&] { f.Cob_Kundentyp->setCurrentIndex(-1); }, f.Cob_Kundentyp,
         "KT_Kundentyp", QVariant()},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        c.Aendern();
        // A fresh record for each case keeps a value read in the previous one from passing as the
        // result.
        TDatControlRec r;
        ControlRecZuFeld(f.Recs, c.Feld, r);
        if (c.Control) {
            ControlInBindungLesen(c.Control, r);
        } else {
            // Both checked: the check list box is not reduced (tag 1 would be), read as it is.
            ControlInBindungLesen(f.CLB_Nicht, r);
        }
        // Two kinds of empty are told apart here. A cleared date gives a valid variant holding
        // null, while a choice that says nothing gives an invalid variant. Both count as null, so
        // isNull alone would not notice a mix-up.
        EXPECT_EQ(r.Wert.isValid(), c.Erwartet.isValid());
        EXPECT_EQ(r.Wert.isNull(), c.Erwartet.isNull());
        if (!c.Erwartet.isNull()) {
            EXPECT_EQ(r.Wert, c.Erwartet);
        }
    }

    auto* MC = new QCalendarWidget(&f);
    MC->setObjectName("MC_KontaktAb");
    // The new record is appended to the window's own array, which is why Recs.last() finds it
    // below. The reference taken there holds only as long as nothing more is appended.
    DatControlRecHinzufuegen(f.Control_Count, f.Recs, f.FDQ, MC, "KT_KontaktAb");
    MC->setSelectedDate(QDate(2019, 3, 12));
    AendernAnleiern(MC, f.Recs, false);
    const TDatControlRec& r = f.Recs.last();
    EXPECT_EQ(r.Controltyp, TControltyp::mc);
    EXPECT_EQ(r.Wert, QVariant(43536));
    // A single selected day fills both ends of the range with the same number, 43536 for
    // 12.03.2019.
    EXPECT_EQ(r.Wert_Max, QVariant(43536));
}

TEST_F(Kontrollarten, NumbersMoneyRadioGroupsAndPicturesShowByKindAndType)
{
    // Width and height differ, so the size check at the end would also notice swapped sides.
    QImage Bild(3, 2, QImage::Format_RGB32);
    Bild.fill(Qt::red);
    QByteArray Png;
    QBuffer Puffer(&Png);
    Bild.save(&Puffer, "PNG");
    exec({"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Bezeichnung1\", \"ART_Lagerbestand\", "
          "\"ART_Meldebestand\", \"ART_BarcodeEAN13\") VALUES (1, 'Kette', 12.5, 12.5, 4006381333931)",
          "INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\", \"PSF_Ausrichtung\", \"PSF_RahmenDicke\") "
          "VALUES (1, 1, 2, 3)"});
    {
        // The picture bytes go in as a parameter, since they cannot stand in the SQL text as a
        // string. The row has to exist before Bld is opened below.
        data::Statement s(conn(), "INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bild\") VALUES (1, ?)");
        s.setValue(0, Png);
        s.execute();
    }

    QWidget w;
    // The parent w owns each control from here on. The helper returns a plain QWidget pointer,
    // hence the casts back at each call.
    auto Neu = [&w](QWidget* c, const char* Name) {
        c->setParent(&w);
        c->setObjectName(Name);
        return c;
    };
    auto* E_Lager = static_cast<QLineEdit*>(Neu(new QLineEdit, "E_Lager"));
    auto* E_Melde = static_cast<QLineEdit*>(Neu(new QLineEdit, "E_Melde"));
    auto* L_EAN = static_cast<QLabel*>(Neu(new QLabel, "L_EAN"));
    auto* RG = static_cast<QGroupBox*>(Neu(new QGroupBox, "RG_Ausrichtung"));
    for (const char* t : {"links", "mitte", "rechts"})
        new QRadioButton(t, RG);
    auto* E_Dicke = static_cast<QLineEdit*>(Neu(new QLineEdit, "E_Dicke"));
    auto* IM = static_cast<QLabel*>(Neu(new QLabel, "IM_Bild"));
    // This is a QLabel like L_EAN, but the property marks it for pictures, and its record is
    // expected to have the kind im.
    IM->setProperty("bild", true);

    // Index 0 is taken by an unused record, so bound controls count from 1: E_Lager is 1, RG is 4,
    // E_Dicke is 5 and IM is 6.
    TDatContRecArray Recs{TDatControlRec{}};
    int n = 0;
    data::Dataset Art(&conn()), Ps(&conn()), Bld(&conn());
    Art.setSql("SELECT * FROM ARTIKEL");
    Ps.setSql("SELECT * FROM PSFELD");
    Bld.setSql("SELECT * FROM BILDER");
    for (auto* q : {&Art, &Ps, &Bld})
        q->open();
    // Both stock fields hold 12.5; only this flag makes the second show with the euro sign. It
    // needs the open dataset for the field to exist and must be set before the row is shown.
    Art.fieldByName("ART_Meldebestand")->setCurrency(true);
    DatControlRecHinzufuegen(n, Recs, &Art, E_Lager, "ART_Lagerbestand");
    DatControlRecHinzufuegen(n, Recs, &Art, E_Melde, "ART_Meldebestand");
    DatControlRecHinzufuegen(n, Recs, &Art, L_EAN, "ART_BarcodeEAN13");
    DatControlRecHinzufuegen(n, Recs, &Ps, RG, "PSF_Ausrichtung");
    DatControlRecHinzufuegen(n, Recs, &Ps, E_Dicke, "PSF_RahmenDicke");
    DatControlRecHinzufuegen(n, Recs, &Bld, IM, "BLD_Bild");
    EXPECT_EQ(Recs[4].Controltyp, TControltyp::rg);
    EXPECT_EQ(Recs[6].Controltyp, TControltyp::im);

    DatensatzInFormAnzeigen(&w, Recs, &Art, "ARTIKEL");
    DatensatzInFormAnzeigen(&w, Recs, &Ps, "PSFELD");
    DatensatzInFormAnzeigen(&w, Recs, &Bld, "BILDER");
    EXPECT_EQ(E_Lager->text(), "12,50");
    EXPECT_EQ(E_Melde->text(), "12,50 €");
    EXPECT_EQ(L_EAN->text(), "4006381333931");
    // The stored 2 is a zero-based index into the buttons in the order they were created, so it
    // selects 'rechts'.
    EXPECT_TRUE(RG->findChildren<QRadioButton*>()[2]->isChecked());
    EXPECT_EQ(E_Dicke->text(), "3");
    EXPECT_EQ(IM->pixmap().size(), QSize(3, 2));

    // Taken back: a chosen item of three is its index; an empty field chooses none.
    RG->findChildren<QRadioButton*>()[0]->setChecked(true);
    AendernAnleiern(RG, Recs, false);
    EXPECT_EQ(Recs[4].Wert, QVariant(0));
    Recs[4].Wert = QVariant();
    ControlRecInControlAnzeigen(&w, Recs[4]);
    for (QRadioButton* b : RG->findChildren<QRadioButton*>())
        EXPECT_FALSE(b->isChecked());
    // The record path shows small and large integers as well.
    Recs[3].Wert = QVariant(qint64(4006381333931));
    // The row still holds 3, so a shown 4 can only come from the record. The number before it does
    // not fit into 32 bits and is therefore passed as qint64.
    Recs[5].Wert = 4;
    ControlRecInControlAnzeigen(&w, Recs[3]);
    ControlRecInControlAnzeigen(&w, Recs[5]);
    EXPECT_EQ(L_EAN->text(), "4006381333931");
    EXPECT_EQ(E_Dicke->text(), "4");
}

} // namespace
