// The working-time planning window worked through its controls: new entries of Max checked
// against his stored ones (vacation against vacation but not sickness, 12:00 end against 12:00
// start), weekly entries without weekdays, empty times completed to midnight; the wage of worked
// time shown from his wage lines with the message about uncovered time; the window opened by its
// cockpit topic.
#include "documents/tests/mitarbeiter_fixture.h"

#include "documents/Belegfenster.h"
#include "documents/ZeitplanungFenster.h"
#include "database/queries/Arbeitszeitreport.h"
#include "documents/MitarbeiterFenster.h"
#include "controls/FensterRegister.h"
#include "shell/ProgFuncAusfuehren.h"

#include "platform/print/ReportPreview.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

int Tag(int m, int d)
{
    return DatumZuTagNummer(QDate(2026, m, d));
}

class ZeitplanungTest : public MitarbeiterTest {
protected:
    static void Planung(int Zeile, int Von, const QString& VonZeit, int Bis, const QString& BisZeit, const QString& Typ)
    {
        db().exec(uR"(INSERT INTO ZEITPLANUNG ("ZPL_MABID", "ZPL_Zeile", "ZPL_VonDatum_Zahl", "ZPL_VonZeit", "ZPL_BisDatum_Zahl",
                      "ZPL_BisZeit", "ZPL_Zustand", "ZPL_Typ", "ZPL_Woechentlich") VALUES (602, %1, %2, '%3', %4, '%5', 'geplant', '%6', FALSE))"_s
                      .arg(Zeile)
                      .arg(Von)
                      .arg(VonZeit)
                      .arg(Bis)
                      .arg(BisZeit, Typ));
    }
};

// Each new entry of Max typed in and saved: refused with its message and left in the new state,
// or stored as the last line says.
TEST_F(ZeitplanungTest, NeueEintraegeGeprueft)
{
    Planung(1, Tag(8, 1), u"0:00"_s, Tag(8, 15), u"17:00"_s, u"Urlaub"_s);
    Planung(2, Tag(3, 5), u"08:00"_s, Tag(3, 5), u"12:00"_s, u"Geplante Arbeitszeit"_s);
    const struct {
        const char* Fall;
        QString Typ;
        int Von;
        QString VonZeit;
        int Bis;
        QString BisZeit;
        QString Wochentag; // ticked, when the entry is weekly
        bool Woechentlich;
        QString Meldung;  // empty: stored
        QString Gespeichert;
    } Faelle[] = {
        {"Urlaub im Urlaub", u"Urlaub"_s, Tag(8, 10), u"08:00"_s, Tag(8, 20), u"17:00"_s, {}, false,
         u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\nZeile 1  01.08.2026 00:00:00 - 15.08.2026 17:00:00"_s, {}},
        {"12:00 gegen 12:00", u"Geplante Arbeitszeit"_s, Tag(3, 5), u"12:00"_s, Tag(3, 5), u"16:00"_s, {}, false,
         u"Es gibt bereits Einträge mit Überschneidungs-Zeiträumen: \r\nZeile 2  05.03.2026 08:00:00 - 05.03.2026 12:00:00"_s, {}},
        {"wöchentlich ohne Wochentag", u"Geplante Arbeitszeit"_s, Tag(4, 1), u"08:00"_s, Tag(4, 30), u"12:00"_s, {}, true,
         u"Bei wöchentlicher Wiederkehr markieren Sie bitte auch die Wochentage."_s, {}},
        {"krank im Urlaub", u"krank"_s, Tag(8, 10), u"08:00"_s, Tag(8, 20), u"17:00"_s, {}, false, {},
         u"3|%1|08:00|%2|17:00|krank|NULL|NULL"_s.arg(Tag(8, 10)).arg(Tag(8, 20))},
        {"wöchentlich am Montag", u"Geplante Arbeitszeit"_s, Tag(4, 1), u"08:00"_s, Tag(4, 30), u"12:00"_s, u"Mo"_s, true, {},
         u"4|%1|08:00|%2|12:00|Geplante Arbeitszeit|true|Mo"_s.arg(Tag(4, 1)).arg(Tag(4, 30))},
        {"ohne Uhrzeiten", u"Urlaub"_s, Tag(3, 5), {}, Tag(3, 5), {}, {}, false, {},
         u"5|%1|00:00|%2|00:00|Urlaub|NULL|NULL"_s.arg(Tag(3, 5)).arg(Tag(3, 6))},
    };
    TF_Zeitplanung* f = Gezeigt(TF_Zeitplanung::Fensterzeigen(false));
    EXPECT_EQ(f->windowTitle(), u"Arbeitszeit-Planung"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u'|').toStdString();
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Zeitplanung().AQ, AQ_Neu);
        Tippen(f->ui.E_Kurzname, u"Max"_s);
        ComboTippen(f->ui.Cob_Zustand, u"geplant"_s);
        ComboTippen(f->ui.Cob_Typ, c.Typ);
        DatumTippen(f->ui.DTP_VonDatum, TagNummerZuDatum(c.Von));
        if (!c.VonZeit.isEmpty())
            ComboTippen(f->ui.CoB_VonZeit, c.VonZeit);
        DatumTippen(f->ui.DTP_EndDatum, TagNummerZuDatum(c.Bis));
        if (!c.BisZeit.isEmpty())
            ComboTippen(f->ui.CoB_EndZeit, c.BisZeit);
        if (c.Woechentlich)
            QTest::mouseClick(f->ui.CB_Woechentlich, Qt::LeftButton, {}, QPoint(6, f->ui.CB_Woechentlich->height() / 2));
        EXPECT_EQ(f->ui.CLB_Wochentage->isVisible(), c.Woechentlich);
        if (!c.Wochentag.isEmpty())
            Ankreuzen(f->ui.CLB_Wochentage, c.Wochentag);
        Klicken(f->ui.Bneu);
        if (c.Meldung.isEmpty()) {
            EXPECT_NE(f->Zeitplanung().AQ, AQ_Neu);
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
            EXPECT_EQ(Zeilen(u"SELECT \"ZPL_Zeile\", \"ZPL_VonDatum_Zahl\", \"ZPL_VonZeit\", \"ZPL_BisDatum_Zahl\", \"ZPL_BisZeit\", "
                             u"\"ZPL_Typ\", \"ZPL_Woechentlich\", \"ZPL_Wochentage\" FROM ZEITPLANUNG ORDER BY \"ZPL_Zeile\" DESC ROWS 1"_s),
                      QStringList{c.Gespeichert});
        } else {
            EXPECT_EQ(f->Zeitplanung().AQ, AQ_Neu);
            EXPECT_EQ(Meldungen(), QStringList{c.Meldung});
            Klicken(f->ui.Babbrechen);
        }
    }
}

// Worked time 07:45-09:10 against two wage lines 08:00-18:00 of 12,00 and 15,00: the higher pays
// the 70 minutes from 08:00, and the quarter hour before is named as without a wage line. A line
// that ends on the day pays that day. The list shows each entry's employee by name, its days as
// dates and its minutes, hours and wage. The short name leads to the employee window.
TEST_F(ZeitplanungTest, LohnDerGeleistetenArbeitszeit)
{
    db().exec({uR"(INSERT INTO ENTLOHNUNG ("LOHN_MAB_ID", "LOHN_Zeile", "LOHN_AbDatum", "LOHN_BisDatum", "LOHN_Stundenlohn", "LOHN_UhrzeitVon", "LOHN_UhrzeitBis")
                   VALUES (602, 1, %1, %2, 12, '08:00', '18:00'))"_s.arg(Tag(1, 1)).arg(Tag(5, 31)),
               uR"(INSERT INTO ENTLOHNUNG ("LOHN_MAB_ID", "LOHN_Zeile", "LOHN_AbDatum", "LOHN_BisDatum", "LOHN_Stundenlohn", "LOHN_UhrzeitVon", "LOHN_UhrzeitBis")
                   VALUES (602, 2, %1, %2, 15, '08:00', '18:00'))"_s.arg(Tag(1, 1)).arg(Tag(5, 31))});
    Planung(1, Tag(3, 5), u"07:45"_s, Tag(3, 5), u"09:10"_s, u"Geleistete Arbeitszeit"_s);
    Planung(2, Tag(5, 31), u"08:00"_s, Tag(5, 31), u"10:00"_s, u"Geleistete Arbeitszeit"_s);
    TF_Zeitplanung* f = Gezeigt(TF_Zeitplanung::Fensterzeigen(false));
    const struct {
        QString Zeile;
        QString Lohn;
        QStringList Meldungen;
    } Faelle[] = {
        {u"2"_s, u"30,00"_s, {}},
        {u"1"_s, u"17,50"_s,
         {u"Es fehlen (ganz oder teilweise) passende Entlohnungszeilen für Mitarbeiter 602 von 05.03.2026 07:45:00 bis "
          u"05.03.2026 09:10:00"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Zeile.toStdString());
        dialoge->clear();
        ZeileKlicken(f, u"ZEITPLANUNG"_s, u"ZPL_Zeile"_s, c.Zeile);
        EXPECT_EQ(f->ui.E_LohnTotal->text(), c.Lohn);
        EXPECT_EQ(Meldungen(), c.Meldungen);
        EXPECT_EQ(f->ui.E_Kurzname->text(), u"Max"_s);
        EXPECT_EQ(f->ui.E_Name->text(), u"Berg"_s);
    }
    // The list's columns by their titles, row by row in the order of the lines.
    QStringList Liste = ListenSpalten(f->ui.DBG_Zeitplanung, {u"Zeile"_s, u"Kurzname"_s, u"Name"_s, u"Von Datum"_s, u"Von"_s,
                                                             u"Bis"_s, u"Minuten"_s, u"Stunden"_s, u"Lohn Total"_s,
                                                             u"Lohn/Stunde"_s});
    Liste.sort();
    EXPECT_EQ(Liste, (QStringList{u"1|Max|Berg|05.03.2026|Do 05.03.2026|Do 05.03.2026|85|1,42|17,50 €|12,32 €"_s,
                                  u"2|Max|Berg|31.05.2026|So 31.05.2026|So 31.05.2026|120|2,00|30,00 €|15,00 €"_s}));
    // The short name's left button shows the employee in the employee window.
    f->ui.E_Kurzname->leftButton()->trigger();
    auto* m = FensterRegister::Offen<TF_Mitarbeiter>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ui.E_MAB_Kurzname->text(), u"Max"_s);
    EXPECT_EQ(m->Mitarbeiter().FDQ->recordCount(), 1);
}

// Leaving the period's fields with its start after its end: the message, and the end time's list
// open with the focus; the order share is kept within 0 and 100 when left.
TEST_F(ZeitplanungTest, ZeitraumUndAnteilBeimVerlassen)
{
    Planung(1, Tag(3, 2), u"08:00"_s, Tag(3, 2), u"12:00"_s, u"Geplante Arbeitszeit"_s);
    TF_Zeitplanung* f = Gezeigt(TF_Zeitplanung::Fensterzeigen(false));
    Klicken(f->ui.Bneu);
    DatumTippen(f->ui.DTP_VonDatum, QDate(2026, 3, 5));
    ComboTippen(f->ui.CoB_VonZeit, u"12:00"_s);
    DatumTippen(f->ui.DTP_EndDatum, QDate(2026, 3, 5));
    ComboTippen(f->ui.CoB_EndZeit, u"10:00"_s);
    EXPECT_TRUE(Meldungen().isEmpty());
    QTest::mouseClick(f->ui.E_WSanteilProzent, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Meldungen().isEmpty(); }, 1000));
    EXPECT_EQ(Meldungen(), QStringList{u"Der Startzeitpunkt kann nicht hinter dem Zielzeitpunkt liegen"_s});
    EXPECT_TRUE(f->ui.CoB_EndZeit->view()->isVisible());
    QTest::keyClick(f->ui.CoB_EndZeit->view(), Qt::Key_Escape);
    EXPECT_FALSE(f->ui.CoB_EndZeit->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->ui.CoB_EndZeit);
    EXPECT_EQ(Meldungen().size(), 1);

    const struct {
        QString Getippt, Danach;
    } Anteile[] = {{u"150"_s, u"100"_s}, {u"-5"_s, u"0"_s}, {u"5x0"_s, u"50"_s}};
    for (const auto& a : Anteile) {
        Tippen(f->ui.E_WSanteilProzent, a.Getippt);
        QTest::mouseClick(f->ui.M_PlanungText, Qt::LeftButton);
        EXPECT_EQ(f->ui.E_WSanteilProzent->text(), a.Danach) << a.Getippt.toStdString();
    }
    // A time field takes a time of day only: what is typed beyond it is not taken.
    ComboTippen(f->ui.CoB_VonZeit, u"00:0012:00"_s);
    EXPECT_EQ(f->ui.CoB_VonZeit->currentText(), u"00:00"_s);
    Klicken(f->ui.Babbrechen);
}

// The list reports from the "Report" menu: the preview of the list's rows, refused while an entry
// is being changed.
TEST_F(ZeitplanungTest, ReportVorschau)
{
    Planung(1, Tag(3, 5), u"08:00"_s, Tag(3, 5), u"10:00"_s, u"Geleistete Arbeitszeit"_s);
    Planung(2, Tag(3, 6), u"08:00"_s, Tag(3, 6), u"12:00"_s, u"Urlaub"_s);
    TF_Zeitplanung* f = Gezeigt(TF_Zeitplanung::Fensterzeigen(false));
    f->ui.M_PlanungText->setFocus();
    TextEintippen(f->ui.M_PlanungText, u"x"_s);
    ASSERT_EQ(f->Zeitplanung().AQ, AQ_Aendern);
    ASSERT_NE(f->MenueEintrag(u"MI_EinMitarbeiter_Vorschau"_s), nullptr);
    f->MenueEintrag(u"MI_EinMitarbeiter_Vorschau"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    EXPECT_EQ(f->findChild<QWidget*>(u"Vorschau_Arbeitszeit"_s), nullptr);
    Klicken(f->ui.Babbrechen);

    for (const char* Eintrag : {"MI_EinMitarbeiter_Vorschau", "MI_MehrereMitarbeiter_Vorschau"}) {
        SCOPED_TRACE(Eintrag);
        f->MenueEintrag(QString::fromLatin1(Eintrag))->trigger();
        auto* v = f->findChild<report::ReportPreview*>(u"Vorschau_Arbeitszeit"_s);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v));
        EXPECT_EQ(v->pageCount(), 1);
        EXPECT_EQ(f->Report()->Report().name,
                  QString::fromLatin1(Eintrag).contains(u"Ein"_s) ? u"frxReport_Nur1Mitarbeiter"_s : u"frxReport_MehrereMitarbeiter"_s);
        delete v;
    }
    EXPECT_EQ(Meldungen().size(), 1);
}

// The cockpit's topic opens the window.
TEST_F(ZeitplanungTest, UeberDenVerteiler)
{
    BelegfensterAnmelden();
    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Arbeitszeit-Planung"_s, &w, true, false));
    ASSERT_NE(qobject_cast<TF_Zeitplanung*>(w), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
