// A rental order from the first key to its booking, worked through the window: the customer
// taken from the contacts by the lookup, three days with times, an area and its places, two
// object lines on a days and an hours price line priced as their rules give, the order total
// written, the order booked after the question, and a later change refused.
#include "rental/tests/miethead_fixture.h"

#include "database/business/Auftragsregeln.h"
#include "database/tests/query_rows.h"
#include "rental/MietkalenderFenster.h"
#include "shell/ShellEinstellungen.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

TEST_F(MietheadTest, AuftragVomKundenBisZurBuchung)
{
    TFmiethead* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu);

    // The customer: the typed name narrows the lookup to one contact, whose values are copied.
    Tippen(f->ui.E_Kontaktname, u"Neum"_s);
    QStringList Gelistet;
    ImDialog([&](QDialog* d) {
        auto* b = d->findChild<QPushButton*>(u"BallesUebernehmen"_s);
        ASSERT_NE(b, nullptr);
        Klicken(b);
    });
    emit f->ui.E_KontaktID->rightButtonClicked();
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_EQ(f->ui.E_KontaktID->text(), u"502"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Neumann"_s);
    EXPECT_EQ(f->ui.E_KontaktVorname->text(), u"Eva"_s);
    EXPECT_EQ(f->ui.E_KontaktOrt->text(), u"Celle"_s);
    EXPECT_EQ(f->ui.Cob_KontaktAnrede->currentText(), u"Frau"_s);
    EXPECT_EQ(f->ui.M_KDinfo->toPlainText(), u"Stammkundin"_s);
    EXPECT_EQ(f->ui.BkundeEintragen->text(), u" Kontakt aktualisieren"_s);

    // Three days, 10:00 on the first to 12:00 on the last; the lake's places.
    DatumTippen(f->ui.DTPstartdatum, Heute - 2);
    DatumTippen(f->ui.DTPzieldatum, Heute);
    ZeitTippen(f->ui.CoBstartzeit, u"10:00"_s);
    ZeitTippen(f->ui.CoBzielzeit, u"12:00"_s);
    Ankreuzen(f->ui.CLBBereich, u"See"_s);
    f->ui.CoBstartort->setFocus(); // leaving the area list refills the places
    EXPECT_EQ(f->ui.CoBstartort->count(), 3); // an empty entry first
    EXPECT_GE(f->ui.CoBstartort->findText(u"Laden"_s), 0);
    EXPECT_LT(f->ui.CoBstartort->findText(u"Steg"_s), 0);
    Waehlen(f->ui.CoBstartort, u"Laden"_s);
    Waehlen(f->ui.CoBzielort, u"Ufer"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    const QStringList Kopf = queryRows(db().connection(),
        uR"(SELECT "MIH_ID", "MIH_Kunde_ID", "MIH_Kunde_Vorname", "MIH_Start_Zeit", "MIH_Ziel_Zeit", "MIH_Bereich", "MIH_Start_Ort", "MIH_Ziel_Ort"
            FROM MIETHEAD WHERE "MIH_Kunde_Name" = 'Neumann')"_s);
    ASSERT_EQ(Kopf.size(), 1);
    const QString ID = Kopf[0].section(u'|', 0, 0);
    EXPECT_EQ(Kopf[0].section(u'|', 1), u"502|Eva|10:00|12:00|See|Laden|Ufer"_s);

    // Two lines: two bikes by the day (15 for each of the three calendar days) and a canoe by
    // the started hour at 5 (14 + 24 + 12 hours).
    QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {}, f->ui.PCmiethead->tabBar()->tabRect(1).center());
    const struct {
        QString Preislinie, Objekt, Anzahl, Einzelpreis, Total;
    } Zeilen[] = {
        {u"Tagesrad"_s, u"Trekkingrad"_s, u"2"_s, u"45,00"_s, u"90,00 €"_s},
        {u"Stundenboot"_s, u"Kanadier"_s, u"1"_s, u"250,00"_s, u"250,00 €"_s},
    };
    // The open calendar over the order's days: left as it was after the first line while the user's
    // automatic refresh is off, showing the order after the second line's save with it on.
    db().exec(uR"(UPDATE MIETOBJEKT SET "MIO_Anzahl" = 3)"_s); // rows in the calendar
    TF_Mietkalender* Kalender = TF_Mietkalender::Fensterzeigen(Heute - 3, Heute + 1);
    ASSERT_NE(Kalender, nullptr);
    const auto ImKalender = [Kalender, &ID] {
        const QAbstractItemModel* m = Kalender->ui.SG->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data(TMietkalenderModell::ZellenTextRolle).toString() == ID)
                    return true;
        return false;
    };
    f->activateWindow();
    for (const auto& z : Zeilen) {
        SCOPED_TRACE(z.Objekt.toStdString());
        const bool Zweite = &z == &Zeilen[1];
        if (Zweite)
            ShellUserConfigSchreiben(u"User_MiKa_AutoUpdate"_s, true, Tdatentyp::b);
        Klicken(f->ui.BzeileNeu);
        ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
        Waehlen(f->ui.CobPreislinie, z.Preislinie);
        Waehlen(f->ui.CobObjekt, z.Objekt);
        Tippen(f->ui.CobObjektAnzahl->lineEdit(), z.Anzahl);
        QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(f->ui.EobjektEinzelpreis->text(), z.Einzelpreis);
        EXPECT_EQ(f->ui.EObjektPreisTotal->text(), z.Total);
        Klicken(f->ui.BzeileNeu);
        ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
        EXPECT_EQ(ImKalender(), Zweite);
    }
    delete Kalender;
    EXPECT_EQ(queryRows(db().connection(),
                        uR"(SELECT "MIL_Zeile", "MIL_Preislinie_Text", "MIL_Objekt_ID", "MIL_Anzahl" FROM MIETLINE WHERE "MIL_Head_ID" = %1 ORDER BY 1)"_s.arg(ID)),
              (QStringList{u"1|Tagesrad|1|2"_s, u"2|Stundenboot|2|1"_s}));
    EXPECT_EQ(queryRows(db().connection(),
                        uR"(SELECT "MIH_Preis_Objekte", "MIH_Objekt_Kurztext" FROM MIETHEAD WHERE "MIH_ID" = %1)"_s.arg(ID)),
              QStringList{u"340|1x K1   2x TR   "_s});
    EXPECT_EQ(f->ui.EpreisAuftrag_Objekte->text(), u"340,00 €"_s);
    EXPECT_EQ(f->ui.EpreisAuftrag_Total->text(), u"340,00 €"_s);

    // Booked after the question; a later change is refused.
    QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {}, f->ui.PCmiethead->tabBar()->tabRect(0).center());
    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    dialoge->answer(ui::DialogButton::Ok);
    Waehlen(f->ui.CoB_Zustand, u"GEBUCHT"_s);
    Klicken(f->ui.Baendern);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "MIH_Zustand" FROM MIETHEAD WHERE "MIH_ID" = %1)"_s.arg(ID)),
              QStringList{u"GEBUCHT"_s});
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopfzeilen().AQ, AQ_Aendern);
    EXPECT_EQ(Meldungen(), (QStringList{FrageBuchen.trimmed(),
                                        u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s}));
}

} // namespace
} // namespace korv::test
