// The vehicle window worked through its controls: refuellings entered on the fuel page give each
// full-to-full interval its consumption, an hour changed recomputes both intervals it touched, a
// deleted refuelling the interval that held it, a second refuelling in the same hour is refused,
// two full fills on one odometer reading give 0; and the vehicle page's own behaviour.
#include "rental/tests/fahrzeug_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/business/Fahrzeugtank.h"
#include "database/settings/EinstellLib.h"
#include "platform/report/ReportModel.h"
#include "rental/FahrtBericht.h"
#include "rental/FahrzeugFenster.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class FahrzeugFenster : public FahrzeugFensterTest {
protected:
    void SetUp() override
    {
        FahrzeugFensterTest::SetUp();
        for (const char* t : {"FAHRT", "FAHRZEUGTANK", "FAHRZEUG", "MITARBEITER"})
            db().exec(u"DELETE FROM "_s + QString::fromLatin1(t));
        db().exec(uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_Bezeichnung", "FZG_Platzangebot", "FZG_SelbstFahrend", "FZG_Trailer")
                      VALUES ('Bus', 'Kleinbus Crafter', 12, TRUE, FALSE))"_s);
        db().exec(uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_Bezeichnung", "FZG_Platzangebot", "FZG_SelbstFahrend", "FZG_Trailer")
                      VALUES ('Haenger', 'Radanhänger', 20, FALSE, TRUE))"_s);
        db().exec(uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_inaktiv", "MAB_Eigenschaften")
                      VALUES (1, 'Ole', FALSE, 'Fahrer'))"_s);
        db().exec(uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_inaktiv", "MAB_Eigenschaften")
                      VALUES (2, 'Ina', FALSE, 'Guide'))"_s);
        GlobConfRecordsErzeugen();
        EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_WSA_MABeigenschaftFahrer"_s, u"Fahrer"_s);
        Tag0 = Heute() - 20;
    }
    void TearDown() override
    {
        EinstellungLoeschen(u"Basis"_s, u"Basis_WSA_MABeigenschaftFahrer"_s);
        ProgFuncZielSetzen(u"Fahrzeuge"_s, {});
        FahrzeugFensterTest::TearDown();
    }
    TFFahrzeug* OeffnenMitTankseite()
    {
        TFFahrzeug* f = Gezeigt(TFFahrzeug::Fensterzeigen(false));
        ZeileKlicken(f, u"FAHRZEUG"_s, u"FZG_KurzBezeichnung"_s, u"Bus"_s);
        SeiteKlicken(f->ui.PC, f->ui.TS_km);
        EXPECT_EQ(f->ui.PC->currentWidget(), f->ui.TS_km);
        return f;
    }
    // One refuelling entered as its user enters it; the second press of "Neu" saves it.
    void Tanken(TFFahrzeug* f, int TagNr, const QString& Stunde, int km, const QString& Liter, bool Voll)
    {
        Klicken(f->ui.B_FahrzeugTank_Neu);
        ASSERT_EQ(f->Tank().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(f->ui.Cob_TankZeitVolleStunde->currentText(), u"12"_s);
        EXPECT_FALSE(f->ui.CB_Tank_Vollgetrankt->isEnabled());
        DatumTippen(f->ui.DTP_DatumTank, TagNr);
        Waehlen(f->ui.Cob_TankZeitVolleStunde, Stunde);
        Tippen(f->ui.E_kmStandTotal, QString::number(km));
        Tippen(f->ui.E_Liter, Liter);
        EXPECT_TRUE(f->ui.CB_Tank_Vollgetrankt->isEnabled());
        if (Voll)
            Klicken(f->ui.CB_Tank_Vollgetrankt);
        Klicken(f->ui.B_FahrzeugTank_Neu);
    }
    // Odometer reading and consumption of each refuelling by its moment, "-" for none.
    static QStringList Log()
    {
        QStringList r;
        for (const QString& z : Zeilen(uR"(SELECT "FZGT_kmStandTotal", "FZGT_ZeitVolleStunde", "FZGT_Spritverbrauch"
                                          FROM FAHRZEUGTANK ORDER BY "FZGT_ZeitPunkt")"_s)) {
            const QStringList t = z.split(u'|');
            r << t[0] + u"@"_s + t[1] + u"="_s + (t[2] == u"NULL"_s ? u"-"_s : QString::number(t[2].toDouble(), 'g', 6));
        }
        return r;
    }
    int Tag0 = 0;
};

// Full at 1,000 km, 20 l at 1,200 km, 30 l full at 1,500 km: the later two carry 10 L/100 km and
// the first keeps none; a further full fill at 2,000 km with 30 l gives its interval 6. The 20 l
// fill moved from 8:00 to 18:00 of the next full fill's day leaves that fill 30 l over 500 km and
// gives the last interval 50 l over 500 km; deleted, it leaves the last interval 30 l again. A
// full fill on the same reading gives 0, and a second refuelling in the same hour is refused.
TEST_F(FahrzeugFenster, VerbrauchJeVollVollIntervallBeimSpeichernAendernUndLoeschen)
{
    TFFahrzeug* f = OeffnenMitTankseite();
    EXPECT_EQ(f->ui.CobFahrer->count(), 1);
    EXPECT_EQ(f->ui.CobFahrer->itemText(0), u"Ole"_s);

    Tanken(f, Tag0, u"12"_s, 1000, u"40"_s, true);
    Tanken(f, Tag0 + 2, u"8"_s, 1200, u"20"_s, false);
    Tanken(f, Tag0 + 2, u"12"_s, 1500, u"30"_s, true);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Log(), (QStringList{u"1000@12=-"_s, u"1200@8=10"_s, u"1500@12=10"_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT DISTINCT "FZGT_Fahrzeug" FROM FAHRZEUGTANK)"_s), QStringList{u"Bus"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT "FZGT_ZeitPunkt" * 24 FROM FAHRZEUGTANK WHERE "FZGT_kmStandTotal" = 1200)"_s),
              QStringList{QString::number((Tag0 + 2) * 24 + 8)});
    Tanken(f, Tag0 + 5, u"12"_s, 2000, u"30"_s, true);
    EXPECT_EQ(Log(), (QStringList{u"1000@12=-"_s, u"1200@8=10"_s, u"1500@12=10"_s, u"2000@12=6"_s}));

    // The 20 l fill to 18:00: both intervals it touched are computed anew.
    ZeileKlicken(f, u"FAHRZEUGTANK"_s, u"FZGT_kmStandTotal"_s, u"1200"_s);
    Waehlen(f->ui.Cob_TankZeitVolleStunde, u"18"_s);
    ASSERT_EQ(f->Tank().AQ, AQ_Aendern);
    Klicken(f->ui.B_FahrzeugTank_Aendern);
    ASSERT_NE(f->Tank().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Log(), (QStringList{u"1000@12=-"_s, u"1500@12=6"_s, u"1200@18=10"_s, u"2000@12=10"_s}));

    // Deleted: the interval that held it has only the closing 30 l left.
    ZeileKlicken(f, u"FAHRZEUGTANK"_s, u"FZGT_kmStandTotal"_s, u"1200"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.B_FahrzeugTank_Loeschen);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Möchten Sie den Datensatz"_s)) << Meldungen()[0].toStdString();
    EXPECT_EQ(Log(), (QStringList{u"1000@12=-"_s, u"1500@12=6"_s, u"2000@12=6"_s}));

    // A second refuelling at 12:00 of a day that has one: refused, the hour list opened.
    dialoge->clear();
    Klicken(f->ui.B_FahrzeugTank_Neu);
    DatumTippen(f->ui.DTP_DatumTank, Tag0 + 5);
    Tippen(f->ui.E_kmStandTotal, u"2000"_s);
    Tippen(f->ui.E_Liter, u"5"_s);
    Klicken(f->ui.CB_Tank_Vollgetrankt);
    Klicken(f->ui.B_FahrzeugTank_Neu);
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte wählen Sie eine andere Uhrzeit (volle Stunde) aus. Es existiert bereits "
                                       u"ein weiterer Datensatz mit der Uhrzeit 12:00.\r\n(An diesem Tag wurde mehr als "
                                       u"ein Mal getankt. Die Angabe der Uhrzeit ist notwendig um die Reihenfolge der "
                                       u"Tankungen bestimmen zu können.)"_s});
    EXPECT_EQ(f->Tank().AQ, AQ_Neu);
    EXPECT_TRUE(f->ui.Cob_TankZeitVolleStunde->view()->isVisible());
    f->ui.Cob_TankZeitVolleStunde->hidePopup();
    EXPECT_EQ(Log().size(), 3);

    // The same reading one hour later: an interval of 0 km gets 0.
    dialoge->clear();
    Waehlen(f->ui.Cob_TankZeitVolleStunde, u"13"_s);
    Klicken(f->ui.B_FahrzeugTank_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Log(), (QStringList{u"1000@12=-"_s, u"1500@12=6"_s, u"2000@12=6"_s, u"2000@13=0"_s}));
}

// The vehicle page: "selbst fahrend" and "Trailer" exclude each other, emptying "Liter" clears
// and disables "Voll getankt", a trailer has no fuel page, a short name that other tables use is
// read-only with the longer hint, and "x" empties its date.
TEST_F(FahrzeugFenster, FahrzeugseiteSchaltetWieVorgesehen)
{
    db().exec(uR"(INSERT INTO FAHRZEUGTANK ("FZGT_ID", "FZGT_Fahrzeug", "FZGT_Datum_Zahl", "FZGT_kmStandTotal")
                  VALUES (1, 'Bus', 46000, 100))"_s);
    MietfensterAnmelden();
    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Fahrzeuge"_s, &w, true, false));
    auto* f = qobject_cast<TFFahrzeug*>(w);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    EXPECT_EQ(f->windowTitle(), u"Fahrzeuge"_s);
    EXPECT_EQ(f->Kopf().FDQ->recordCount(), 2);

    const QString Kurz = u"Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf.\r\nDeshalb ist hier "
                         u"ein kurzer Text sinnvoll, den Sie nicht \"lange lesen\" sondern sofort \"erkennen\"."_s;
    ZeileKlicken(f, u"FAHRZEUG"_s, u"FZG_KurzBezeichnung"_s, u"Bus"_s);
    EXPECT_TRUE(f->ui.Ekurzbezeichnung->isReadOnly());
    EXPECT_EQ(f->ui.Ekurzbezeichnung->toolTip(), Kurz + u"\r\nDa diese Bezeichnung bereits in anderen Tabellen "
                                                        u"verwendet wird, können Sie sie hier nicht mehr ändern."_s);
    // A new vehicle's short name is typed.
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_FALSE(f->ui.Ekurzbezeichnung->isReadOnly());
    Klicken(f->ui.Babbrechen);
    ZeileKlicken(f, u"FAHRZEUG"_s, u"FZG_KurzBezeichnung"_s, u"Haenger"_s);
    EXPECT_FALSE(f->ui.Ekurzbezeichnung->isReadOnly());
    EXPECT_EQ(f->ui.Ekurzbezeichnung->toolTip(), Kurz);

    // A trailer is sent back from the fuel page.
    SeiteKlicken(f->ui.PC, f->ui.TS_km);
    EXPECT_EQ(f->ui.PC->currentWidget(), f->ui.TS_Fahrzeug);

    // Ticking "selbst fahrend" on the trailer clears "Trailer" and makes both a change.
    EXPECT_TRUE(f->ui.CBtrailer->isChecked());
    Klicken(f->ui.CBselbstfahrend);
    EXPECT_FALSE(f->ui.CBtrailer->isChecked());
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    DatumTippen(f->ui.DTP_TUEV, Heute() + 100);
    Klicken(f->ui.Baendern);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "FZG_SelbstFahrend", "FZG_Trailer", "FZG_TUEV" FROM FAHRZEUG WHERE "FZG_KurzBezeichnung" = 'Haenger')"_s),
              QStringList{u"true|false|%1"_s.arg(Heute() + 100)});

    // "x" empties the date and saves it empty.
    Klicken(f->ui.B_TUEVweg);
    EXPECT_TRUE(f->ui.DTP_TUEV->showsQuestionMark());
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT COALESCE("FZG_TUEV", 0) FROM FAHRZEUG WHERE "FZG_KurzBezeichnung" = 'Haenger')"_s),
              QStringList{u"0"_s});

    // Emptying "Liter" clears "Voll getankt" and disables it.
    ZeileKlicken(f, u"FAHRZEUG"_s, u"FZG_KurzBezeichnung"_s, u"Bus"_s);
    SeiteKlicken(f->ui.PC, f->ui.TS_km);
    ASSERT_EQ(f->ui.PC->currentWidget(), f->ui.TS_km);
    Klicken(f->ui.B_FahrzeugTank_Neu);
    Tippen(f->ui.E_Liter, u"12"_s);
    Klicken(f->ui.CB_Tank_Vollgetrankt);
    EXPECT_TRUE(f->ui.CB_Tank_Vollgetrankt->isChecked());
    Tippen(f->ui.E_Liter, QString());
    EXPECT_FALSE(f->ui.CB_Tank_Vollgetrankt->isChecked());
    EXPECT_FALSE(f->ui.CB_Tank_Vollgetrankt->isEnabled());
    Klicken(f->ui.B_FahrzeugTank_Abbrechen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Every new refuelling starts at the hour 12 however it was started: Ctrl+N in the refuelling
// list, before and right after a refuelling was saved, and the button.
TEST_F(FahrzeugFenster, NeuPerTastaturNimmtDieStandardstunde)
{
    TFFahrzeug* f = OeffnenMitTankseite();
    const struct {
        const char* Fall;
        QWidget* Start; // clicked, then Ctrl+N; none: the button
        int km;
    } Faelle[] = {
        {"Strg+N in der Liste", f->ui.DBG_FahrzeugTank, 1000},
        {"Knopf", nullptr, 1200},
        {"Strg+N in der Liste gleich nach dem Speichern", f->ui.DBG_FahrzeugTank, 1500},
    };
    int Tag = Tag0;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        NeuStarten(c.Start, f->ui.B_FahrzeugTank_Neu);
        ASSERT_EQ(f->Tank().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(f->ui.Cob_TankZeitVolleStunde->currentText(), u"12"_s);
        EXPECT_FALSE(f->ui.CB_Tank_Vollgetrankt->isEnabled());
        DatumTippen(f->ui.DTP_DatumTank, ++Tag);
        Tippen(f->ui.E_kmStandTotal, QString::number(c.km));
        Tippen(f->ui.E_Liter, u"20"_s);
        Klicken(f->ui.B_FahrzeugTank_Neu);
        EXPECT_NE(f->Tank().AQ, AQ_Neu);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        dialoge->clear();
    }
    EXPECT_EQ(Zeilen(uR"(SELECT "FZGT_kmStandTotal", "FZGT_ZeitVolleStunde" FROM FAHRZEUGTANK ORDER BY "FZGT_ZeitPunkt")"_s),
              (QStringList{u"1000|12"_s, u"1200|12"_s, u"1500|12"_s}));
}

// The refuelling report: the filter dialog's cancel makes nothing; without the VAT rate of fuel
// bills the user is asked to enter it and nothing is made; with it, today's refuellings of all
// vehicles are previewed with the consumption columns ticked and the rate as a fraction.
TEST_F(FahrzeugFenster, TankreportMitFilterUndMehrwertsteuer)
{
    db().exec(u"DELETE FROM UMSATZSTEUER"_s);
    db().exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent") VALUES ('voll', 40000, 1900))"_s);
    for (const auto& [ID, Stunde, km, Voll] : {std::tuple{1, 8, 1000, true}, std::tuple{2, 17, 1400, true}})
        db().exec(uR"(INSERT INTO FAHRZEUGTANK ("FZGT_ID", "FZGT_Fahrzeug", "FZGT_Datum_Zahl", "FZGT_ZeitVolleStunde", "FZGT_ZeitPunkt",
                      "FZGT_kmStandTotal", "FZGT_Liter", "FZGT_Zahlbetrag", "FZGT_Vollgetankt", "FZGT_Fahrer")
                      VALUES (%1, 'Bus', %2, %3, %4, %5, 40, 71.6, %6, 'Ole'))"_s
                      .arg(ID).arg(Heute()).arg(Stunde).arg(Heute() + Stunde / 24.0, 0, 'f', 10).arg(km)
                      .arg(Voll ? u"TRUE"_s : u"FALSE"_s));
    TFFahrzeug* f = OeffnenMitTankseite();
    QAction* Vorschau = f->MenueEintrag(u"MI_Tanken_Vorschau"_s);
    ASSERT_NE(Vorschau, nullptr);

    QString Titel;
    ImDialog([&](QDialog* d) {
        Titel = d->windowTitle();
        Klicken(d->findChild<QPushButton*>(u"Button1"_s));
    });
    Vorschau->trigger();
    EXPECT_EQ(Titel, u"Filter für Fahrzeug-Tankreport wählen"_s);
    EXPECT_EQ(f->LetzterBericht(), nullptr);

    ImDialog([&](QDialog* d) { Klicken(d->findChild<QPushButton*>(u"B_OK"_s)); });
    dialoge->answer(ui::DialogButton::No);
    Vorschau->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein "
                                       u"Wert für \"Für Tankrechnungen geltende Mehrwertsteuer\"  eintragen werden.      \r\n"
                                       u"Möchten Sie diesen Wert jetzt eintragen?"_s});
    EXPECT_EQ(f->LetzterBericht(), nullptr);

    dialoge->clear();
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, SchluesselTankUSt, u"voll"_s);
    QStringList Kaestchen;
    ImDialog([&](QDialog* d) {
        for (QCheckBox* c : d->findChildren<QCheckBox*>())
            if (c->isVisible())
                Kaestchen << c->text() + (c->isChecked() ? u"+"_s : u"-"_s);
        // Ticked with the space key, as the dialog opens without its window under the mouse.
        auto* Verbrauch = d->findChild<QCheckBox*>(u"CB2"_s);
        Verbrauch->setFocus();
        QTest::keyClick(Verbrauch, Qt::Key_Space);
        Klicken(d->findChild<QPushButton*>(u"B_OK"_s));
    });
    Vorschau->trigger();
    EinstellungLoeschen(u"Basis"_s, SchluesselTankUSt);
    EXPECT_EQ(Kaestchen, (QStringList{u"Alle Fahrzeuge+"_s, u"Verbrauchsdaten-"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    const TBericht* b = f->LetzterBericht();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Zeilen.rowCount(), 2);
    EXPECT_DOUBLE_EQ(b->Report.variable(u"MwStSatz"_s).toDouble(), 0.19);
    const auto Text = [&](const QString& Memo) {
        const auto* t = b->Report.findAs<report::TextObject>(Memo);
        return t ? t->text : u"(fehlt)"_s;
    };
    EXPECT_EQ(Text(u"Memo_Fahrzeuge"_s), u"Alle"_s);
    EXPECT_EQ(Text(u"Memo_DatumsBereich"_s), DatumText(Heute()) + u" - "_s + DatumText(Heute()));
    EXPECT_NE(Text(u"M_Daten_Spritverbrauch"_s), u"(fehlt)"_s);
    EXPECT_EQ(b->Zeilen.value(1, u"kmStand"_s).toString(), u"1400"_s);
    EXPECT_EQ(b->Zeilen.value(0, u"Netto"_s).toString(), u"60,17"_s);
    QWidget* v = f->findChild<QWidget*>(u"Vorschau_FahrzeugTanken"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
}

} // namespace
} // namespace korv::test

namespace korv::test {
namespace {

// A shop's first vehicle, entered through the window: its list shows the space typed (12) and its
// TÜV as a date; the page "Tanken" opens by Ctrl+Page Down from the list and by a click on its
// tab, Ctrl+Page Up leads back; a refuelling typed there is saved, and its list shows the date,
// the amount per litre with two decimals and no day number.
TEST_F(FahrzeugFenster, ErstesFahrzeugUndTankenUeberSeineSeite)
{
    db().exec(u"DELETE FROM FAHRZEUG"_s);
    TFFahrzeug* f = Gezeigt(TFFahrzeug::Fensterzeigen(false));
    // An empty list opens in search entry: Escape leaves it.
    if (f->Kopf().AQ == AQ_Suchen)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(f->ui.EBezeichnung, u"Transporter Sprinter"_s);
    Tippen(f->ui.Ekurzbezeichnung, u"Sprinter"_s);
    Tippen(f->ui.EPlatzAngebot, u"12"_s);
    Klicken(f->ui.CBselbstfahrend);
    DatumTippen(f->ui.DTP_TUEV, Tag(QDate(2027, 3, 31)));
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "FZG_KurzBezeichnung", "FZG_Platzangebot", "FZG_SelbstFahrend" FROM FAHRZEUG)"_s),
              QStringList{u"Sprinter|12|true"_s});
    EXPECT_EQ(f->ui.EPlatzAngebot->text(), u"12"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_Fahrzeug, 0, u"FZG_Platzangebot"_s), u"12"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_Fahrzeug, 0, u"FZG_TUEV"_s), u"31.03.2027"_s);

    // From the list by the keyboard, back, and by a click on the tab.
    f->ui.DBG_Fahrzeug->setFocus();
    QTest::keyClick(f->ui.DBG_Fahrzeug, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f->ui.PC->currentWidget(), f->ui.TS_km);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_PageUp,
                    Qt::ControlModifier);
    EXPECT_EQ(f->ui.PC->currentWidget(), f->ui.TS_Fahrzeug);
    SeiteKlicken(f->ui.PC, f->ui.TS_km);
    ASSERT_EQ(f->ui.PC->currentWidget(), f->ui.TS_km);

    const int TankTag = Tag(QDate(2026, 12, 14));
    Klicken(f->ui.B_FahrzeugTank_Neu);
    ASSERT_EQ(f->Tank().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    DatumTippen(f->ui.DTP_DatumTank, TankTag);
    Tippen(f->ui.E_kmStandTotal, u"15300"_s);
    Tippen(f->ui.E_Liter, u"40"_s);
    Tippen(f->ui.E_TankZahlBetrag, u"71,60"_s);
    Klicken(f->ui.CB_Tank_Vollgetrankt);
    Waehlen(f->ui.CobFahrer, u"Ole"_s);
    Klicken(f->ui.B_FahrzeugTank_Neu);
    EXPECT_NE(f->Tank().AQ, AQ_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "FZGT_Fahrzeug", "FZGT_Datum_Zahl", "FZGT_ZeitVolleStunde", "FZGT_kmStandTotal",
                         "FZGT_Liter", "FZGT_Zahlbetrag", "FZGT_Vollgetankt", "FZGT_Fahrer" FROM FAHRZEUGTANK)"_s),
              QStringList{u"Sprinter|%1|12|15300|40|71.6|true|Ole"_s.arg(TankTag)});
    EXPECT_EQ(ZellText(f->ui.DBG_FahrzeugTank, 0, u"FZGT_Datum_Zahl"_s), u"14.12.2026"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_FahrzeugTank, 0, u"FZGT_ZahlbetragProLiter"_s), u"1,79 €"_s);
    EXPECT_TRUE(SpaltenTitel(f->ui.DBG_FahrzeugTank).contains(u"Zahlbetrag/Liter"_s))
        << SpaltenTitel(f->ui.DBG_FahrzeugTank).join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
