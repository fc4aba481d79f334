// The trips window worked through its controls: a trip there and back between two sites takes its
// distance and time from the stored distance (also when stored only the other way) and the totals
// double them; totals of whole days keep the day; a private trip refuses an origin; a booked trip
// refuses every change, booking is asked for and refused for a future day; a bulk state change
// leaves the booked trip and says so; the special searches list what they name.
#include "rental/tests/fahrzeug_fixture.h"

#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/queries/FahrtMietauftragAbfragen.h"
#include "core/Runden.h"
#include "database/settings/EinstellLib.h"
#include "platform/report/ReportModel.h"
#include "rental/FahrtBericht.h"
#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/Belegfenster.h"
#include "documents/DebRechFenster.h"
#include "rental/FahrtFenster.h"
#include "rental/MietheadFenster.h"
#include "masterdata/Kontakte.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class FahrtFenster : public FahrzeugFensterTest {
protected:
    void SetUp() override
    {
        FahrzeugFensterTest::SetUp();
        for (const char* t : {"FAHRT", "ENTFERNUNG", "EINSATZSTELLEN", "FAHRZEUGTANK", "FAHRZEUG", "MITARBEITER"})
            db().exec(u"DELETE FROM "_s + QString::fromLatin1(t));
        int id = 0;
        for (const char* n : {"Laden", "Hafen", "See"}) {
            ++id;
            db().exec(uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Name", "ES_Bereich", "ES_Position", "ES_Betriebssitz")
                          VALUES (%1, '%2', 'Nord', %1, %3))"_s.arg(id).arg(QString::fromLatin1(n)).arg(id == 1 ? u"TRUE"_s : u"FALSE"_s));
        }
        // Laden to Hafen stored that way; See to Laden only from Laden to See.
        db().exec(uR"(INSERT INTO ENTFERNUNG ("EFG_Einsatzstelle_IDvon", "EFG_Einsatzstelle_IDbis", "EFG_Einsatzstelle_km", "EFG_Einsatzstelle_Minuten")
                      VALUES (1, 2, 12.5, 20))"_s);
        db().exec(uR"(INSERT INTO ENTFERNUNG ("EFG_Einsatzstelle_IDvon", "EFG_Einsatzstelle_IDbis", "EFG_Einsatzstelle_km", "EFG_Einsatzstelle_Minuten")
                      VALUES (1, 3, 7.25, 15))"_s);
        db().exec(uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_Bezeichnung", "FZG_Platzangebot", "FZG_SelbstFahrend")
                      VALUES ('Bus', 'Kleinbus', 12, TRUE))"_s);
        GlobConfRecordsErzeugen();
        auto& e = EinstellungsZugriff::Instanz();
        e.Schreiben(u"Basis"_s, u"Basis_FRT_Typ"_s, u"Geschäftlich\r\nMietauftrag\r\nPrivat\r\nAngebot\r\nAuftrag\r\nRechnung\r\nKontakt"_s);
        e.Schreiben(u"Basis"_s, u"Basis_FRT_Zustand"_s, u"angelegt\r\nERLEDIGT\r\nGEBUCHT"_s);
        e.Schreiben(u"Basis"_s, u"Basis_FRT_Typ_Standard"_s, u"Geschäftlich"_s);
        e.Schreiben(u"Basis"_s, u"Basis_FRT_Zustand_Standard"_s, u"angelegt"_s);
        // The state lists offer "GEBUCHT".
        e.Schreiben(u"Basis"_s, u"Basis_ZustandGEBUCHTnichtAnbieten"_s, u"False"_s);
    }
    void TearDown() override
    {
        for (const char* k : {"Basis_FRT_Typ", "Basis_FRT_Zustand", "Basis_FRT_Typ_Standard", "Basis_FRT_Zustand_Standard",
                             "Basis_ZustandGEBUCHTnichtAnbieten"})
            EinstellungLoeschen(u"Basis"_s, QString::fromLatin1(k));
        ProgFuncZielSetzen(u"Betriebsfahrten"_s, {});
        FahrzeugFensterTest::TearDown();
    }
    static void Fahrt(int ID, const QString& Zustand, int Tag, const QString& Mehr = {}, const QString& Werte = {})
    {
        db().exec(uR"(INSERT INTO FAHRT ("FRT_ID", "FRT_Typ", "FRT_Zustand", "FRT_StartDatum_Zahl", "FRT_ZielDatum_Zahl", "FRT_Startort", "FRT_ZielOrt"%1)
                      VALUES (%2, 'Geschäftlich', '%3', %4, %4, 'Laden', 'Hafen'%5))"_s
                      .arg(Mehr).arg(ID).arg(Zustand).arg(Tag).arg(Werte));
    }
    // The key of the row the window shows; 0 without a window or a row.
    static qint64 GezeigterSchluessel(TDatenfensterForm* f, const QString& Feld)
    {
        const data::Dataset* q = f ? f->Kopf().FDQ : nullptr;
        if (!q || !q->isOpen() || q->isEmpty())
            return 0;
        return q->fieldByName(Feld)->value().toLongLong();
    }
    // The left button inside the origin edit, while the trip shown has an origin to open.
    static QToolButton* HerkunftKnopf(TFFahrt* f)
    {
        for (QToolButton* b : f->ui.E_Herkunft_ID->findChildren<QToolButton*>())
            if (b->isVisible() && b->geometry().center().x() < f->ui.E_Herkunft_ID->width() / 2)
                return b;
        return nullptr;
    }
    // A trip of that origin type pointing at the record of that key, its reason the type.
    static void HerkunftsFahrt(int ID, const QString& Typ, int HerkunftID)
    {
        Fahrt(ID, u"angelegt"_s, Heute() - ID, uR"(, "FRT_Grund")"_s, u", '%1'"_s.arg(Typ));
        db().exec(uR"(UPDATE FAHRT SET "FRT_Typ" = '%1', "FRT_Herkunft_ID" = %2 WHERE "FRT_ID" = %3)"_s
                      .arg(Typ)
                      .arg(HerkunftID)
                      .arg(ID));
    }
    static void UStSatzEintragen()
    {
        db().exec(QStringList{u"DELETE FROM UMSATZSTEUER"_s,
                              uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s});
    }
    static void BelegfensterAbmelden()
    {
        for (const char* t : {"Aufträge", "Angebote", "Debitoren-Rechnungen", "Mitarbeiter", "Arbeitszeit-Planung",
                              "Tagesgeschäft"})
            ProgFuncZielSetzen(QString::fromUtf8(t), {});
    }
    static TFFahrt* Oeffnen()
    {
        MietfensterAnmelden();
        QWidget* w = nullptr;
        EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), u"Betriebsfahrten"_s, &w, true, false));
        auto* f = qobject_cast<TFFahrt*>(w);
        EXPECT_NE(f, nullptr);
        if (f)
            Gezeigt(f);
        return f;
    }
};

// A new trip from the shop to the harbour and back: 12,5 km and 20 minutes each way, the totals
// and the list's columns of the whole trip 25,00 km and 40 minutes. A trip to the lake finds the distance stored from the lake's other end.
TEST_F(FahrtFenster, HinUndZurueckMitDistanzAusBeidenRichtungenUndSummen)
{
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Betriebsfahrten"_s);
    // The empty list opens in search entry.
    EXPECT_EQ(f->Kopf().AQ, AQ_Suchen);
    Klicken(f->ui.Babbrechen);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->ui.CobTyp->currentText(), u"Geschäftlich"_s);
    EXPECT_EQ(f->ui.CoBzustand->currentText(), u"angelegt"_s);
    Tippen(f->ui.EFahrtgrund, u"Räder zum Hafen"_s);
    DatumTippen(f->ui.DTPstartdatum, Heute());
    DatumTippen(f->ui.DTPzieldatum, Heute());
    Ankreuzen(f->ui.CLBBereich, u"Nord"_s);
    f->ui.EFahrtgrund->setFocus();
    ASSERT_GE(f->ui.CoBstartort->findText(u"Hafen"_s), 0);
    EXPECT_EQ(f->ui.CoBstartort->itemText(0), u"Laden"_s);
    Waehlen(f->ui.CoBstartort, u"Laden"_s);
    Waehlen(f->ui.CoBzielort, u"Hafen"_s);
    EXPECT_EQ(f->ui.EDistanz->text(), u"12,5"_s);
    EXPECT_EQ(f->ui.EDauer->text(), u"20"_s);
    Klicken(f->ui.CB_RoundTrip);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Startort", "FRT_ZielOrt", "FRT_Distanz", "FRT_Dauer", "FRT_RoundTrip", "FRT_Bereich" FROM FAHRT)"_s),
              QStringList{u"Laden|Hafen|12.5|20|true|Nord"_s});
    EXPECT_EQ(f->ui.E_DistanzSummeTotal->text(), u"25,00"_s);
    EXPECT_EQ(f->ui.E_DauerSummeTotal->text(), u"00:40 (h:min)"_s);
    // The list shows the whole trip, its start day as a date, no second date for the same day,
    // and no day number.
    EXPECT_EQ(ZellText(f->ui.DBG_Fahrt, 0, u"FRT_Distanz_Gesamt"_s), u"25,00"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_Fahrt, 0, u"FRT_Dauer_Gesamt"_s), u"40"_s);
    EXPECT_EQ(ZellText(f->ui.DBG_Fahrt, 0, u"FRT_StartDatum_Text"_s),
              WochentagKurz(Heute()) + u' ' + DatumText(Heute()));
    EXPECT_EQ(ZellText(f->ui.DBG_Fahrt, 0, u"FRT_ZielDatum_Text"_s), QString());
    const QStringList Titel = SpaltenTitel(f->ui.DBG_Fahrt);
    for (const QString& t : {u"Start Datum"_s, u"Ziel Datum"_s, u"km_Gesamt"_s, u"Fahrzeit Min Gesamt"_s})
        EXPECT_TRUE(Titel.contains(t)) << t.toStdString() << ": " << Titel.join(u'|').toStdString();
    for (const QString& t : {u"Start Datum Zahl"_s, u"Ziel Datum Zahl"_s})
        EXPECT_FALSE(Titel.contains(t)) << t.toStdString();

    // To the lake: stored only from the shop to the lake; "<>" makes it the trip back.
    Klicken(f->ui.Bneu);
    DatumTippen(f->ui.DTPstartdatum, Heute());
    Ankreuzen(f->ui.CLBBereich, u"Nord"_s);
    f->ui.EFahrtgrund->setFocus();
    Waehlen(f->ui.CoBstartort, u"Laden"_s);
    Waehlen(f->ui.CoBzielort, u"See"_s);
    Klicken(f->ui.BstartMitZielTauschen);
    EXPECT_EQ(f->ui.CoBstartort->currentText(), u"See"_s);
    EXPECT_EQ(f->ui.CoBzielort->currentText(), u"Laden"_s);
    f->ui.CoBzielort->setFocus();
    f->ui.EFahrtgrund->setFocus();
    EXPECT_EQ(f->ui.EDistanz->text(), u"7,25"_s);
    EXPECT_EQ(f->ui.EDauer->text(), u"15"_s);
    Klicken(f->ui.Bneu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->ui.E_DistanzSummeTotal->text(), u"32,25"_s);
    EXPECT_EQ(f->ui.E_DauerSummeTotal->text(), u"00:55 (h:min)"_s);
}

// The totals of the listed trips keep whole days: 1,500 minutes are one day and 01:00, 1,440
// minutes one day and 00:00, never a bare 00:00.
TEST_F(FahrtFenster, SummenBehaltenGanzeTage)
{
    const struct {
        QList<int> Minuten; // one way, each trip there and back
        QString Dauer;
    } Faelle[] = {
        {{750}, u"1 (Tg)  01:00 (h:min)"_s},
        {{600, 120}, u"1 (Tg)  00:00 (h:min)"_s},
        {{719}, u"23:58 (h:min)"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Dauer.toStdString());
        db().exec(u"DELETE FROM FAHRT"_s);
        int id = 0;
        for (int m : c.Minuten)
            Fahrt(++id, u"angelegt"_s, Heute(), uR"(, "FRT_Dauer", "FRT_Distanz", "FRT_RoundTrip")"_s,
                  u", %1, 100, TRUE"_s.arg(m));
        TFFahrt* f = Oeffnen();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ui.E_DauerSummeTotal->text(), c.Dauer);
        EXPECT_EQ(f->ui.E_DistanzSummeTotal->text(), FestkommaText(200.0 * c.Minuten.size(), 2));
        delete f;
    }
}

// "Privat" takes no origin: the typed ID is refused with the message naming the five types, emptied,
// and the type list opened.
TEST_F(FahrtFenster, PrivatVerweigertHerkunft)
{
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Klicken(f->ui.Babbrechen);
    Klicken(f->ui.Bneu);
    Waehlen(f->ui.CobTyp, u"Privat"_s);
    EXPECT_EQ(f->ui.CobTyp->currentText(), u"Privat"_s);
    f->ui.E_Herkunft_ID->setFocus();
    QTest::keyClicks(f->ui.E_Herkunft_ID, u"7"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Hier dürfen Sie nur etwas eintragen wenn der Wert von Typ/Herkunft einen der "
                                       u"Werte \"Angebot,Auftrag,Rechnung,Mietauftrag,Kontakt\" enthält."_s});
    EXPECT_TRUE(f->ui.E_Herkunft_ID->text().isEmpty());
    // The type list is open for the choice of another type.
    EXPECT_TRUE(f->ui.CobTyp->view()->isVisible());
    f->ui.CobTyp->hidePopup();

    // With an origin type the ID stays.
    dialoge->clear();
    Waehlen(f->ui.CobTyp, u"Kontakt"_s);
    f->ui.E_Herkunft_ID->setFocus();
    QTest::keyClicks(f->ui.E_Herkunft_ID, u"7"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(f->ui.E_Herkunft_ID->text(), u"7"_s);
    Klicken(f->ui.Babbrechen);
}

// A booked trip refuses a change; "GEBUCHT" chosen for a future trip is refused with its date and the
// stored state returns; for a trip of today it is asked for, and saved once confirmed.
TEST_F(FahrtFenster, BuchungsregelnNachDatum)
{
    Fahrt(1, u"GEBUCHT"_s, Heute() - 3);
    Fahrt(2, u"angelegt"_s, Heute() + 5);
    Fahrt(3, u"angelegt"_s, Heute());
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    const QString Gebucht = u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s;

    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"1"_s);
    Tippen(f->ui.EFahrtgrund, u"X"_s);
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_EQ(Meldungen().first(), Gebucht);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Babbrechen);
    EXPECT_EQ(Zeilen(uR"(SELECT COALESCE("FRT_Grund", '-') FROM FAHRT WHERE "FRT_ID" = 1)"_s), QStringList{u"-"_s});

    dialoge->clear();
    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"2"_s);
    Waehlen(f->ui.CoBzustand, u"GEBUCHT"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung (%1) noch "
                                       u"nicht erreicht ist.\r\nBitte ändern Sie den Zustand."_s.arg(DatumText(Heute() + 5))});
    EXPECT_EQ(f->ui.CoBzustand->currentText(), u"angelegt"_s);
    Klicken(f->ui.Babbrechen);

    dialoge->clear();
    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"3"_s);
    dialoge->answer(ui::DialogButton::Ok);
    Waehlen(f->ui.CoBzustand, u"GEBUCHT"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird er "
                                       u"endgültig weder verändert noch gelöscht werden können."_s});
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Zustand" FROM FAHRT WHERE "FRT_ID" = 3)"_s), QStringList{u"GEBUCHT"_s});
}

// Every new trip takes the standard type and state however it was started: Ctrl+N in the list,
// Ctrl+N in the reason right after the trip before was saved, and the button. Each starts with an
// empty reason (Ctrl+N in the reason once kept the saved trip's, so that no new trip seemed to
// start) and is saved with those values.
TEST_F(FahrtFenster, NeuPerTastaturFuelltDieVorgaben)
{
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_FRT_Typ_Standard"_s, u"Mietauftrag"_s);
    Fahrt(1, u"ERLEDIGT"_s, Heute() - 1);
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"1"_s);
    const struct {
        const char* Fall;
        QWidget* Start; // clicked, then Ctrl+N; none: the button
        QString Grund;
    } Faelle[] = {
        {"Strg+N in der Liste", f->ui.DBG_Fahrt, u"Räder holen"_s},
        {"Strg+N im Grund gleich nach dem Speichern", f->ui.EFahrtgrund, u"Boote bringen"_s},
        {"Knopf", nullptr, u"Anhänger leihen"_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        NeuStarten(c.Start, f->ui.Bneu);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(f->ui.EFahrtgrund->text(), QString());
        EXPECT_EQ(f->ui.CobTyp->currentText(), u"Mietauftrag"_s);
        EXPECT_EQ(f->ui.CoBzustand->currentText(), u"angelegt"_s);
        Tippen(f->ui.EFahrtgrund, c.Grund);
        DatumTippen(f->ui.DTPstartdatum, Heute());
        Ankreuzen(f->ui.CLBBereich, u"Nord"_s);
        Waehlen(f->ui.CoBstartort, u"Laden"_s);
        Waehlen(f->ui.CoBzielort, u"Hafen"_s);
        Klicken(f->ui.Bneu);
        EXPECT_NE(f->Kopf().AQ, AQ_Neu);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
        dialoge->clear();
    }
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Typ", "FRT_Zustand", "FRT_Grund", "FRT_StartDatum_Zahl" FROM FAHRT
                         WHERE "FRT_ID" > 1 ORDER BY "FRT_ID")"_s),
              (QStringList{u"Mietauftrag|angelegt|Räder holen|%1"_s.arg(Heute()),
                           u"Mietauftrag|angelegt|Boote bringen|%1"_s.arg(Heute()),
                           u"Mietauftrag|angelegt|Anhänger leihen|%1"_s.arg(Heute())}));
}

// On one day the target time cannot lie before the start time: the time just chosen is refused and
// emptied. "x" sets the target day to the start day and empties the target time.
TEST_F(FahrtFenster, ZielzeitVorStartzeitUndZieldatumEntfernen)
{
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Klicken(f->ui.Babbrechen);
    Klicken(f->ui.Bneu);
    DatumTippen(f->ui.DTPstartdatum, Heute());
    DatumTippen(f->ui.DTPzieldatum, Heute());
    Waehlen(f->ui.CoBstartzeit, u"10:00"_s);
    Waehlen(f->ui.CoBzielzeit, u"09:45"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Startzeit muss vor der Zielzeit liegen"_s});
    EXPECT_EQ(f->ui.CoBzielzeit->currentText(), QString());
    EXPECT_EQ(f->ui.CoBstartzeit->currentText(), u"10:00"_s);

    // Chosen first, the target time refuses the start time chosen after it.
    dialoge->clear();
    Waehlen(f->ui.CoBzielzeit, u"12:00"_s);
    Waehlen(f->ui.CoBstartzeit, u"12:15"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Startzeit muss vor der Zielzeit liegen"_s});
    EXPECT_EQ(f->ui.CoBstartzeit->currentText(), QString());
    EXPECT_EQ(f->ui.CoBzielzeit->currentText(), u"12:00"_s);

    // On another day any order is fine; "x" brings the target back to the start day.
    dialoge->clear();
    DatumTippen(f->ui.DTPzieldatum, Heute() + 1);
    Waehlen(f->ui.CoBstartzeit, u"14:00"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    Klicken(f->ui.BzieldatumWeg);
    EXPECT_EQ(int(f->ui.DTPzieldatum->value()), Heute());
    EXPECT_EQ(f->ui.CoBzielzeit->currentText(), QString());
    Klicken(f->ui.Babbrechen);
}

// The state of the current trip written into every listed trip leaves the booked one and counts it;
// the driver only into the empty ones. The special search lists the trips without a driver.
TEST_F(FahrtFenster, SammelzuweisungUeberGebuchteFahrtUndSondersuche)
{
    Fahrt(1, u"ERLEDIGT"_s, Heute() - 1, uR"(, "FRT_Fahrer")"_s, u", 'Ole'"_s);
    Fahrt(2, u"GEBUCHT"_s, Heute() - 2);
    Fahrt(3, u"angelegt"_s, Heute() - 3, uR"(, "FRT_Fahrer")"_s, u", 'Ina'"_s);
    Fahrt(4, u"angelegt"_s, Heute() - 4);
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Kopf().FDQ->recordCount(), 4);

    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"1"_s);
    f->MenueEintrag(u"MI_ZuweisenZustand_Alle"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"3 Datensätze geändert.\r\n1 gebuchte Datensätze blieben unverändert (gebucht "
                                       u"wird nur einzeln)."_s});
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_ID", "FRT_Zustand" FROM FAHRT ORDER BY 1)"_s),
              (QStringList{u"1|ERLEDIGT"_s, u"2|GEBUCHT"_s, u"3|ERLEDIGT"_s, u"4|ERLEDIGT"_s}));

    dialoge->clear();
    f->MenueEintrag(u"MI_ZuweisenFahrer_Leere"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"1 Datensätze geändert.\r\n1 gebuchte Datensätze blieben unverändert (gebucht "
                                       u"wird nur einzeln)."_s});
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_ID", COALESCE("FRT_Fahrer", '-') FROM FAHRT ORDER BY 1)"_s),
              (QStringList{u"1|Ole"_s, u"2|-"_s, u"3|Ina"_s, u"4|Ole"_s}));

    dialoge->clear();
    f->MenueEintrag(u"MI_FahrtOhneFahrer"_s)->trigger();
    ASSERT_EQ(f->Kopf().FDQ->recordCount(), 1);
    EXPECT_EQ(f->Kopf().FDQ->findField(u"FRT_ID"_s)->value().toInt(), 2);
}

// Both trip reports list the listed trips with their totals: 200 km at 30 cents cost 60,00 €, and
// 1,500 minutes are 25 hours in the report, whole days not dropped.
TEST_F(FahrtFenster, BerichteMitKmPauschale)
{
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, SchluesselKmPauschaleCent, u"30"_s);
    Fahrt(1, u"angelegt"_s, Heute(), uR"(, "FRT_Dauer", "FRT_Distanz", "FRT_RoundTrip", "FRT_Fahrer")"_s,
          u", 750, 100, TRUE, 'Ole'"_s);
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (const char* Name : {"MI_Betriebsfahrten_Vorschau", "MI_BetriebsfahrtenDetailliert_Vorschau"}) {
        SCOPED_TRACE(Name);
        QAction* a = f->MenueEintrag(QString::fromLatin1(Name));
        ASSERT_NE(a, nullptr);
        a->trigger();
        const TBericht* b = f->LetzterBericht();
        ASSERT_NE(b, nullptr);
        const auto Text = [&](const QString& Memo) {
            const auto* t = b->Report.findAs<report::TextObject>(Memo);
            return t ? t->text : u"(fehlt)"_s;
        };
        EXPECT_EQ(Text(u"Memo_Summe_km"_s), u"200,00"_s);
        EXPECT_EQ(Text(u"Memo_Summe_Zeit"_s), u"25:00:00"_s);
        EXPECT_EQ(Text(u"Memo_kmPauschale"_s), u"0,30 €"_s);
        EXPECT_EQ(Text(u"Memo_kmKosten"_s), u"60,00 €"_s);
        ASSERT_EQ(b->Zeilen.rowCount(), 1);
        EXPECT_EQ(b->Zeilen.value(0, u"km"_s).toString(), u"200"_s);
        EXPECT_EQ(b->Zeilen.value(0, u"Fahrer"_s).toString(), u"Ole"_s);
        EXPECT_EQ(b->Zeilen.value(0, u"RoundTrip"_s).toString(), u"<-->"_s);
        EXPECT_TRUE(f->ui.DBG_Fahrt->isVisible());
    }
    EXPECT_EQ(f->LetzterBericht()->Report.name, u"Betriebsfahrten"_s);
    EinstellungLoeschen(u"Basis"_s, SchluesselKmPauschaleCent);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// The trips a rental order from the harbour to the lake writes appear in the trips window with
// their km and the totals of all of them; each names its order as origin, whose button shows.
TEST_F(FahrtFenster, FahrtenEinesMietauftragsMitKmUndSummen)
{
    TMietauftragFahrtQuelle Auftrag;
    Auftrag.ID = 77;
    Auftrag.KundeName = u"Meyer"_s;
    Auftrag.StartTag = Heute();
    Auftrag.StartZeit = u"10:00"_s;
    Auftrag.StartOrt = u"Hafen"_s;
    Auftrag.ZielTag = Heute() + 2;
    Auftrag.ZielZeit = u"16:00"_s;
    Auftrag.ZielOrt = u"See"_s;
    Auftrag.Bereich = u"Nord"_s;
    QString Meldung;
    int Exportiert = 0;
    int Fehlgeschlagen = 0;
    DS_Export_Fahrt(Auftrag, Meldung, Exportiert, Fehlgeschlagen);
    ASSERT_EQ(Fehlgeschlagen, 0) << Meldung.toStdString();
    ASSERT_GT(Exportiert, 0);

    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Kopf().FDQ->recordCount(), Exportiert);
    const QStringList Summen = Zeilen(uR"(SELECT SUM("FRT_Distanz" * IIF("FRT_RoundTrip", 2, 1)),
                                                 SUM("FRT_Dauer" * IIF("FRT_RoundTrip", 2, 1)) FROM FAHRT)"_s);
    ASSERT_EQ(Summen.size(), 1);
    const QStringList w = Summen.first().split(u'|');
    // Shop to harbour and lake to shop are stored; the trips carry them.
    EXPECT_GE(w[0].toDouble(), 12.5 + 7.25);
    EXPECT_EQ(f->ui.E_DistanzSummeTotal->text(), FestkommaText(w[0].toDouble(), 2));
    const int Minuten = w[1].toInt();
    EXPECT_EQ(f->ui.E_DauerSummeTotal->text(), QString::number(Minuten / 60).rightJustified(2, u'0') + u":"_s
                                                   + QString::number(Minuten % 60).rightJustified(2, u'0')
                                                   + u" (h:min)"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT DISTINCT "FRT_Typ", "FRT_Herkunft_ID" FROM FAHRT)"_s), QStringList{u"Mietauftrag|77"_s});

    ZeileKlicken(f, u"FAHRT"_s, u"FRT_Startort"_s, u"Laden"_s);
    EXPECT_EQ(f->ui.E_Herkunft_ID->text(), u"77"_s);
    EXPECT_EQ(f->ui.CobTyp->currentText(), u"Mietauftrag"_s);
    EXPECT_EQ(f->ui.CoBzielort->currentText(), u"Hafen"_s);
    EXPECT_EQ(f->ui.EDistanz->text(), u"12,50"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// A trip of a contact opens the contact through the left button of its origin ID; a trip without an
// origin shows no such button.
TEST_F(FahrtFenster, HerkunftKontaktOeffnen)
{
    db().exec(u"DELETE FROM KONTAKTE WHERE \"KT_ID\" = 501"_s);
    db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name") VALUES (501, 'Eva', 'Lund'))"_s);
    Fahrt(1, u"angelegt"_s, Heute(), uR"(, "FRT_Grund")"_s, u", 'ohne'"_s);
    db().exec(uR"(UPDATE FAHRT SET "FRT_Typ" = 'Kontakt', "FRT_Herkunft_ID" = 501 WHERE "FRT_ID" = 1)"_s);
    Fahrt(2, u"angelegt"_s, Heute() - 1);
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    const auto LinkerKnopf = [&]() -> QToolButton* {
        for (QToolButton* b : f->ui.E_Herkunft_ID->findChildren<QToolButton*>())
            if (b->isVisible() && b->geometry().center().x() < f->ui.E_Herkunft_ID->width() / 2)
                return b;
        return nullptr;
    };
    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"2"_s);
    EXPECT_EQ(LinkerKnopf(), nullptr);
    ZeileKlicken(f, u"FAHRT"_s, u"FRT_ID"_s, u"1"_s);
    QToolButton* Knopf = LinkerKnopf();
    ASSERT_NE(Knopf, nullptr);
    Klicken(Knopf);
    TFkontakte* k = FensterRegister::Offen<TFkontakte>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->ui.Ename->text(), u"Lund"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}


// The left button of a trip's origin opens the origin in its own window on that record: a
// workshop order, a quote, an invoice, a rental order, each found by its number; the office
// windows through the dispatcher.
TEST_F(FahrtFenster, HerkunftOeffnetDasFensterDesTyps)
{
    UStSatzEintragen();
    db().exec(QStringList{uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name") VALUES (31, 'angelegt', 'Auftragskunde'))"_s,
                          uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name") VALUES (41, 'angelegt', 'Angebotskunde'))"_s,
                          uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Kunde_Name2") VALUES (51, 'angelegt', 'Rechnungskunde'))"_s,
                          uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Kunde_Name") VALUES (61, 'angelegt', %1, 'Mietkunde'))"_s.arg(Heute())});
    BelegfensterAnmelden();
    const struct {
        const char* Typ;
        int ID;
        std::function<qint64()> Gezeigt;
    } Faelle[] = {
        {"Auftrag", 31, [] { return GezeigterSchluessel(FensterRegister::Offen<TF_Auftrag>(), u"WSA_ID"_s); }},
        {"Angebot", 41, [] { return GezeigterSchluessel(FensterRegister::Offen<TF_Angebot>(), u"ANG_ID"_s); }},
        {"Rechnung", 51, [] { return GezeigterSchluessel(FensterRegister::Offen<TFDebRech>(), u"DRH_ID"_s); }},
        {"Mietauftrag", 61, [] { return GezeigterSchluessel(FensterRegister::Offen<TFmiethead>(), u"MIH_ID"_s); }},
    };
    int n = 10;
    for (const auto& c : Faelle)
        HerkunftsFahrt(++n, QString::fromLatin1(c.Typ), c.ID);
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Typ);
        f->activateWindow();
        ZeileKlicken(f, u"FAHRT"_s, u"FRT_Grund"_s, QString::fromLatin1(c.Typ));
        ASSERT_EQ(f->ui.CobTyp->currentText(), QString::fromLatin1(c.Typ));
        QToolButton* Knopf = HerkunftKnopf(f);
        ASSERT_NE(Knopf, nullptr);
        Klicken(Knopf);
        EXPECT_EQ(c.Gezeigt(), c.ID);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    }
    BelegfensterAbmelden();
    db().exec(QStringList{u"DELETE FROM AUFTRAG"_s, u"DELETE FROM ANGEBOT"_s, u"DELETE FROM DEBRECHHEAD"_s,
                          u"DELETE FROM MIETHEAD"_s, u"DELETE FROM UMSATZSTEUER"_s});
}

// Without any VAT rate a workshop order or quote cannot be priced: its window says so and stays
// closed, and the trips window goes on (no second message that the function was not found, no
// window left without its tables). Once a rate is entered the same button opens the order.
TEST_F(FahrtFenster, HerkunftOhneUmsatzsteuerOeffnetKeinBelegfenster)
{
    db().exec(QStringList{u"DELETE FROM UMSATZSTEUER"_s,
                          uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name") VALUES (31, 'angelegt', 'Auftragskunde'))"_s,
                          uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name") VALUES (41, 'angelegt', 'Angebotskunde'))"_s});
    BelegfensterAnmelden();
    ProgFuncWartePauseMs = 1;
    HerkunftsFahrt(11, u"Auftrag"_s, 31);
    HerkunftsFahrt(12, u"Angebot"_s, 41);
    TFFahrt* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    const QString Hinweis = u"Es sind noch keine Datensätze für Umsatzsteuer vorhanden. Bitte geben Sie sie in %1 ein."_s
                                .arg(TabellenAnzeigeName(u"UMSATZSTEUER"_s));
    for (const QString& Typ : {u"Auftrag"_s, u"Angebot"_s}) {
        SCOPED_TRACE(Typ.toStdString());
        f->activateWindow();
        ZeileKlicken(f, u"FAHRT"_s, u"FRT_Grund"_s, Typ);
        QToolButton* Knopf = HerkunftKnopf(f);
        ASSERT_NE(Knopf, nullptr);
        Klicken(Knopf);
        EXPECT_EQ(Meldungen(), QStringList{Hinweis});
        dialoge->clear();
    }
    EXPECT_EQ(FensterRegister::Offen<TF_Auftrag>(), nullptr);
    EXPECT_EQ(FensterRegister::Offen<TF_Angebot>(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TWerkstattbelegFenster*>(w), nullptr) << w->objectName().toStdString();
    // The trips window answers as before.
    ZeileKlicken(f, u"FAHRT"_s, u"FRT_Grund"_s, u"Auftrag"_s);
    EXPECT_EQ(f->ui.CobTyp->currentText(), u"Auftrag"_s);

    UStSatzEintragen();
    Klicken(HerkunftKnopf(f));
    EXPECT_EQ(GezeigterSchluessel(FensterRegister::Offen<TF_Auftrag>(), u"WSA_ID"_s), 31);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    ProgFuncWartePauseMs = 100;
    BelegfensterAbmelden();
    db().exec(QStringList{u"DELETE FROM AUFTRAG"_s, u"DELETE FROM ANGEBOT"_s, u"DELETE FROM UMSATZSTEUER"_s});
}

} // namespace
} // namespace korv::test
