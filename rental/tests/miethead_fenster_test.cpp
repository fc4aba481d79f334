// The rental-order window worked as its user works it: opened from the cockpit's dispatcher with
// its lists, the order of start and end day and the start/end time rule while an order is entered,
// the refusals of the state rules, the show routines during an entry, the list commands, the
// sending run started when the window closes after a saved change, and Ctrl+N in either list.
#include "rental/tests/miethead_fixture.h"

#include "core/Benutzerrechte.h"
#include "core/Programm.h"
#include "database/tests/query_rows.h"
#include "controls/FensterRegister.h"
#include "masterdata/Kontakte.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"
#include "tests/support/Fensterpruefung.h"

#include <QAction>
#include <QScopeGuard>
#include <QCalendarWidget>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

const QString MeldungZeiten = u"Die Startzeit muss vor der Zielzeit liegen"_s;

TEST_F(MietheadTest, OeffnetUeberDenVerteilerMitListenUndDenAuftraegenDerLetztenTage)
{
    MietfensterAnmelden();
    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(u"vermietung"_s, u"Mietauftrag"_s, &w, true, false));
    auto* f = qobject_cast<TFmiethead*>(w);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    ProgFuncZielSetzen(u"Mietauftrag"_s, {});
    EXPECT_EQ(f->windowTitle(), u"Mietauftrag"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();

    // Two weeks back by the start day: the order that started 30 days ago is not listed.
    EXPECT_EQ(Liste(f), (QList<int>{101, 103, 104, 105, 106}));
    EXPECT_EQ(f->Kopfzeilen().AQ, AQ_ohneZiel);

    const auto Eintraege = [](const QComboBox* b) {
        QStringList l;
        for (int i = 0; i < b->count(); ++i)
            l << b->itemText(i);
        return l;
    };
    EXPECT_EQ(Eintraege(f->ui.CoB_Typ), (QStringList{u""_s, u"(Anfrage)"_s, u"Auftrag"_s}));
    EXPECT_FALSE(f->ui.CoB_Typ->isEditable());
    EXPECT_EQ(Eintraege(f->ui.Cob_Partner_Zahlung1_Richtung),
              (QStringList{u""_s, u"Kunde an Partner"_s, u"Kunde an RV"_s, u"Partner an RV"_s, u"RV an Partner"_s}));
    EXPECT_EQ(Eintraege(f->ui.CoB_Partner_AusfuehrungDurch), (QStringList{u""_s, u"Partner"_s, u"RV"_s}));
    const QStringList Zeiten = Eintraege(f->ui.CoBstartzeit);
    ASSERT_EQ(Zeiten.size(), 55);
    EXPECT_EQ(Zeiten.first(), u"08:00"_s);
    EXPECT_EQ(Zeiten[1], u"08:15"_s);
    EXPECT_EQ(Zeiten[52], u"21:00"_s);
    EXPECT_EQ(Zeiten.last(), u"22:00"_s);
    QStringList Bereiche;
    for (int i = 0; i < f->ui.CLBBereich->count(); ++i)
        Bereiche << f->ui.CLBBereich->item(i)->text();
    EXPECT_EQ(Bereiche, (QStringList{u"Fluss"_s, u"See"_s}));
    EXPECT_TRUE(Eintraege(f->ui.CobPreislinie).contains(u"Tagesrad"_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// The time rule, typed into a new order: an end time before the start time on the same day is
// refused and the time just typed is emptied; on different days, or equal, the times stay.
TEST_F(MietheadTest, ZielzeitVorStartzeitAmSelbenTagWirdGeleert)
{
    const struct {
        const char* Fall;
        int ZielTag;
        bool StartZuerst;
        QString Start, Ziel;
        bool Meldung;
    } Faelle[] = {
        {"gleicher Tag, Ziel vor Start", Heute, true, u"10:00"_s, u"09:45"_s, true},
        {"gleicher Tag, Start nach Ziel getippt", Heute, false, u"10:00"_s, u"09:45"_s, true},
        {"nächster Tag", Heute + 1, true, u"10:00"_s, u"09:45"_s, false},
        {"gleiche Zeit", Heute, true, u"10:00"_s, u"10:00"_s, false},
    };
    TFmiethead* f = Oeffnen();
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        const qsizetype Vorher = Meldungen().size();
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
        DatumTippen(f->ui.DTPstartdatum, Heute);
        DatumTippen(f->ui.DTPzieldatum, c.ZielTag);
        QComboBox* Zuletzt = c.StartZuerst ? f->ui.CoBzielzeit : f->ui.CoBstartzeit;
        if (c.StartZuerst) {
            ZeitTippen(f->ui.CoBstartzeit, c.Start);
            ZeitTippen(f->ui.CoBzielzeit, c.Ziel);
        } else {
            ZeitTippen(f->ui.CoBzielzeit, c.Ziel);
            ZeitTippen(f->ui.CoBstartzeit, c.Start);
        }
        EXPECT_EQ(Meldungen().mid(Vorher), c.Meldung ? QStringList{MeldungZeiten} : QStringList{});
        const QString Erwartet = c.Meldung ? QString() : (c.StartZuerst ? c.Ziel : c.Start);
        EXPECT_EQ(Zuletzt->currentText(), Erwartet);
        EXPECT_EQ(Zuletzt->currentIndex() < 0, c.Meldung || Zuletzt->findText(Erwartet) < 0);
        Klicken(f->ui.Babbrechen);
    }
}

// Start and end day keep their order: a start after the end moves the end, an end before the
// start moves the start; "x" makes a one-day order without end time.
TEST_F(MietheadTest, StartUndZielBleibenInIhrerFolge)
{
    TFmiethead* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
    Ankreuzen(f->ui.CLBBereich, u"See"_s);
    DatumTippen(f->ui.DTPstartdatum, Heute + 2);
    DatumTippen(f->ui.DTPzieldatum, Heute + 4);
    EXPECT_EQ(int(f->ui.DTPstartdatum->value()), Heute + 2);

    DatumTippen(f->ui.DTPstartdatum, Heute + 6);
    EXPECT_EQ(int(f->ui.DTPzieldatum->value()), Heute + 6);

    DatumTippen(f->ui.DTPzieldatum, Heute + 1);
    EXPECT_EQ(int(f->ui.DTPstartdatum->value()), Heute + 1);
    EXPECT_EQ(int(f->ui.DTPzieldatum->value()), Heute + 1);

    DatumTippen(f->ui.DTPzieldatum, Heute + 3);
    ZeitTippen(f->ui.CoBzielzeit, u"17:00"_s);
    Klicken(f->ui.BzieldatumWeg);
    EXPECT_EQ(int(f->ui.DTPzieldatum->value()), Heute + 1);
    EXPECT_EQ(f->ui.CoBzielzeit->currentText(), QString());
    EXPECT_TRUE(f->ui.CoBzielzeit->hasFocus());
    EXPECT_EQ(f->ui.BzieldatumWeg->toolTip(), u"Zieldatum entfernen"_s);

    // The new order is saved with what the controls show.
    Tippen(f->ui.E_Kontaktname, u"Gerber"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    const QStringList Zeile = queryRows(db().connection(),
        uR"(SELECT "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Ziel_Zeit", "MIH_Zustand", "MIH_Tour_Typ" FROM MIETHEAD WHERE "MIH_Kunde_Name" = 'Gerber')"_s);
    ASSERT_EQ(Zeile.size(), 1);
    EXPECT_EQ(Zeile[0], u"%1|%1|NULL|angelegt|(Anfrage)"_s.arg(Heute + 1));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// A new order shown as booked before its start day is refused with the date; booking asks first.
TEST_F(MietheadTest, BuchenVorDemStarttagWirdAbgelehnt)
{
    TFmiethead* f = Oeffnen();
    Klicken(f->ui.Bneu);
    DatumTippen(f->ui.DTPstartdatum, Heute + 3);
    DatumTippen(f->ui.DTPzieldatum, Heute + 3);
    Tippen(f->ui.E_Kontaktname, u"Vogt"_s);
    Ankreuzen(f->ui.CLBBereich, u"See"_s);
    Waehlen(f->ui.CoB_Zustand, u"GEBUCHT"_s);
    const QString Datum = TagNummerZuDatum(Heute + 3).toString(u"dd.MM.yyyy"_s);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung ("_s))
        << Meldungen()[0].toStdString();
    EXPECT_TRUE(Meldungen()[0].contains(Datum)) << Meldungen()[0].toStdString();
    // The save refuses the same.
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
    ASSERT_EQ(Meldungen().size(), 2);
    EXPECT_EQ(Meldungen()[1], Meldungen()[0]);
    EXPECT_TRUE(queryRows(db().connection(), uR"(SELECT "MIH_ID" FROM MIETHEAD WHERE "MIH_Kunde_Name" = 'Vogt')"_s).isEmpty());
    Klicken(f->ui.Babbrechen);
}

// A user without the booking right chooses every other state without being asked; choosing
// "GEBUCHT" asks the rights question, and refused, the combo shows the stored state again.
TEST_F(MietheadTest, OhneBuchungsrechtWirdNurGebuchtAbgelehnt)
{
    TUserRights Recht;
    Recht.Thema = u"Mietauftrag"_s;
    Recht.Buchen = u"0"_s;
    Programm().Rechte.UserRightsListe = {Recht};
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    ASSERT_EQ(f->ui.CoB_Zustand->currentText(), u"angelegt"_s);

    // Home and Down pass the empty entry and "angelegt" on the way: no choice asks.
    Waehlen(f->ui.CoB_Zustand, u"bestätigt"_s);
    EXPECT_EQ(f->Kopfzeilen().AQ, AQ_Aendern);
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"bestätigt"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();

    dialoge->answer(ui::DialogButton::Cancel);
    QTest::keyClick(f->ui.CoB_Zustand, Qt::Key_Down);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Sie haben keine ausreichenden Rechte für diese Funktion."_s))
        << Meldungen()[0].toStdString();
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"angelegt"_s);

    // The last entry, "STORNIERT", straight away: taken without a question.
    QTest::keyClick(f->ui.CoB_Zustand, Qt::Key_End);
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"STORNIERT"_s);
    EXPECT_EQ(Meldungen().size(), 1);
    Klicken(f->ui.Babbrechen);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "MIH_Zustand" FROM MIETHEAD WHERE "MIH_ID" = 101)"_s),
              QStringList{u"angelegt"_s});
}

// A booked order: a change is refused, and so is deleting it (it has an invoice).
TEST_F(MietheadTest, GebuchterAuftragWederGeaendertNochGeloescht)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"103"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Czerny"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopfzeilen().AQ, AQ_Aendern);
    Klicken(f->ui.Bloeschen);
    ASSERT_GE(Meldungen().size(), 2);
    EXPECT_EQ(Meldungen()[0], u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s);
    EXPECT_FALSE(queryRows(db().connection(), uR"(SELECT "MIH_ID" FROM MIETHEAD WHERE "MIH_ID" = 103)"_s).isEmpty());
}

// Showing an order by its number while a new one is entered: the message, the entry untouched.
// Afterwards the order is shown; its start day as listed.
TEST_F(MietheadTest, ZeigenPerIdWaehrendNeueingabeAbgelehnt)
{
    TFmiethead* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_Kontaktname, u"Hartmann"_s);
    EXPECT_EQ(TFmiethead::MietAuftragAnzeigen_NachID(u"101"_s), f);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Mietauftrag kann nicht gezeigt werden, da dort ein "
                                       u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Hartmann"_s);
    Klicken(f->ui.Babbrechen);

    TFmiethead::MietAuftragAnzeigen_NachID(u" 102 "_s);
    EXPECT_EQ(Liste(f), QList<int>{102});
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Berger"_s);
    TFmiethead::MietAuftragAnzeigen_NachDatum(Heute + 1);
    EXPECT_EQ(Liste(f), (QList<int>{105, 106}));
    EXPECT_EQ(Meldungen().size(), 1);
}

// The list commands: all open orders, those without driver (an empty state counts as open), and
// those of the employee holding the function key.
TEST_F(MietheadTest, ListenbefehleZeigenOffeneAuftraege)
{
    TFmiethead* f = Oeffnen();
    const struct {
        const char* Eintrag;
        QList<int> Erwartet;
    } Faelle[] = {
        // The order that started a month ago as well: the list commands reach back any time.
        {"AuftraegeohneZustaendigen", {101, 102, 105}},
        // Without the booked one; a done order that starts from today on stays in view.
        {"AlleAufträge1", {101, 102, 104, 105, 106}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Eintrag);
        QAction* a = f->MenueEintrag(QString::fromUtf8(c.Eintrag));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_EQ(Liste(f), c.Erwartet);
    }
    QAction* Max = nullptr;
    for (QAction* a : f->findChildren<QAction*>())
        if (a->text() == u"Mietaufträge für Max"_s)
            Max = a;
    ASSERT_NE(Max, nullptr);
    EXPECT_EQ(Max->shortcut(), QKeySequence(Qt::Key_F5));
    Max->trigger();
    EXPECT_EQ(Liste(f), QList<int>{106});

    // Refused while an order is entered.
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_Kontaktname, u"Ilg"_s);
    f->MenueEintrag(u"AlleAufträge1"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    EXPECT_EQ(Liste(f), QList<int>{106});
    Klicken(f->ui.Babbrechen);
}

// The range calendar of a search: one day gives one date, a Shift click a range, and the search
// finds the orders starting on those days.
TEST_F(MietheadTest, SuchkalenderGibtTagOderBereich)
{
    TFmiethead* f = Oeffnen();
    Klicken(f->ui.Bsuchen);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Suchen);
    f->ControlsEinstellen(true, true);
    EXPECT_FALSE(f->ui.DTPstartdatum->isVisible());
    ASSERT_TRUE(f->ui.BE_Startdatum->isVisible());
    emit f->ui.BE_Startdatum->rightButtonClicked();
    QCalendarWidget* k = f->ui.MC_Startdatum;
    ASSERT_TRUE(k->isVisible());
    // The day's cell in the calendar's table of weeks: the month shown, a small day number in the
    // first weeks, a large one in the last.
    const auto Klick = [k](const QDate& d, Qt::KeyboardModifiers m) {
        k->setCurrentPage(d.year(), d.month());
        auto* v = k->findChild<QTableView*>();
        ASSERT_NE(v, nullptr);
        QModelIndex Treffer;
        for (int r = 1; r < v->model()->rowCount(); ++r)
            for (int c = 0; c < v->model()->columnCount(); ++c) {
                const QModelIndex i = v->model()->index(r, c);
                if (v->model()->data(i).toInt() == d.day() && (d.day() >= 15 || !Treffer.isValid()))
                    Treffer = i;
            }
        ASSERT_TRUE(Treffer.isValid());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, m, v->visualRect(Treffer).center());
    };
    const QDate Von = TagNummerZuDatum(Heute + 1), Bis = TagNummerZuDatum(Heute + 2);
    Klick(Von, {});
    EXPECT_EQ(f->ui.BE_Startdatum->text(), Von.toString(u"dd.MM.yyyy"_s));
    Klick(Bis, Qt::ShiftModifier);
    EXPECT_EQ(f->ui.BE_Startdatum->text(), Von.toString(u"dd.MM.yyyy"_s) + u"-"_s + Bis.toString(u"dd.MM.yyyy"_s));
    Klicken(f->ui.Bsuchen);
    EXPECT_EQ(Liste(f), (QList<int>{104, 105, 106}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// Closing after a saved change starts the sending run once the setting asks for it; closing
// without a change does not.
TEST_F(MietheadTest, SchliessenNachAenderungSendetKooperationsdaten)
{
    Einstellen(u"Basis_Verleih_Koop_senden_CloseMiethead"_s, u"true"_s);
    int Gesendet = 0;
    ProgFuncZielSetzen(u"Miet-Termine senden"_s, [&Gesendet](bool) { ++Gesendet; });
    TFmiethead* f = Oeffnen();
    f->close();
    // The closed window is released when the event loop next runs, before the next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Gesendet, 0);

    f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    Tippen(f->ui.E_Kontaktname, u"Arndt-Meyer"_s);
    Klicken(f->ui.Baendern);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgFuncZielSetzen(u"Miet-Termine senden"_s, {});
    EXPECT_EQ(Gesendet, 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// The order's customer handed to the contacts window: a new contact prefilled with the order's
// values, whose number comes back into the order, which then saves it.
TEST_F(MietheadTest, KundeAnDieKontakteUebergebenUndNummerZurueck)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    EXPECT_EQ(f->ui.BkundeEintragen->text(), u"Kontakt eintragen"_s);
    Klicken(f->ui.BkundeEintragen);
    auto* k = FensterRegister::Offen<TFkontakte>();
    ASSERT_NE(k, nullptr);
    Gezeigt(k);
    EXPECT_EQ(k->ui.Ename->text(), u"Arndt"_s);
    Klicken(k->ui.Bneu);
    const QStringList Neu = queryRows(db().connection(), uR"(SELECT "KT_ID" FROM KONTAKTE WHERE "KT_Name" = 'Arndt')"_s);
    ASSERT_EQ(Neu.size(), 1) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(f->ui.E_KontaktID->text(), Neu[0]);
    EXPECT_EQ(f->ui.BkundeEintragen->text(), u" Kontakt aktualisieren"_s);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern);
    Gezeigt(f);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "MIH_Kunde_ID" FROM MIETHEAD WHERE "MIH_ID" = 101)"_s), Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// Ctrl+N starts a new record in the list of the focused control, whatever kind the control is:
// the order's "Neu" answers Ctrl+N as its shortcut, which once took the key from a line's control
// and started a new order instead of a new line.
TEST_F(MietheadTest, StrgNBeginntInDerListeDesFokussiertenFelds)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    // Shows the page that holds the control, by a click on its tab.
    const auto SeiteZeigen = [f](QWidget* w) {
        for (QTabWidget* pc : f->findChildren<QTabWidget*>())
            for (int i = 0; i < pc->count(); ++i)
                if (pc->widget(i)->isAncestorOf(w) && pc->currentIndex() != i)
                    korv::test::Klicken(pc->tabBar(), pc->tabBar()->tabRect(i).center());
    };
    const struct {
        const char* Fall;
        QWidget* Feld;
        bool Zeile; // a new line; else a new order
    } Faelle[] = {
        {"Bemerkung der Zeile", f->ui.EobjektBemerkung, true},
        {"Zeilenliste", f->ui.DBG_MietLine, true},
        {"Kunden-Info (mehrzeilig)", f->ui.M_KDinfo, false},
        {"Startdatum des Auftrags", f->ui.DTPstartdatum, false},
        {"Auftragsliste", f->ui.DBG_Miethead, false},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        SeiteZeigen(c.Feld);
        korv::test::Klicken(c.Feld, QPoint(8, 8));
        ASSERT_EQ(QApplication::focusWidget(), c.Feld);
        korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(f->Zeilen().AQ == AQ_Neu, c.Zeile);
        EXPECT_EQ(f->Kopfzeilen().AQ == AQ_Neu, !c.Zeile);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
        // A new line opens its first list for the choice: Esc closes it, the button cancels.
        if (korv::test::OffenesPopup())
            korv::test::Taste(Qt::Key_Escape);
        korv::test::Klicken(c.Zeile ? f->ui.BzeileAbbrechen : f->ui.Babbrechen);
        ASSERT_NE(f->Zeilen().AQ, AQ_Neu);
        ASSERT_NE(f->Kopfzeilen().AQ, AQ_Neu);
        dialoge->clear();
    }
}

// The lists show what a person reads: the order's days as dates with their computed texts, its
// total as money; a line's object by name with its prices; and the vehicles the order stores,
// none where it stores none, though other vehicles are free that day.
TEST_F(MietheadTest, ListenZeigenTageNamenBetraegeUndDieGespeichertenFahrzeuge)
{
    db().exec(QStringList{
        uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_SelbstFahrend", "FZG_Trailer") VALUES ('T1', FALSE, TRUE))"_s,
        uR"(INSERT INTO FAHRZEUG ("FZG_KurzBezeichnung", "FZG_SelbstFahrend", "FZG_Trailer") VALUES ('Bus', TRUE, FALSE))"_s,
        uR"(UPDATE MIETHEAD SET "MIH_Preis_Objekte" = 30, "MIH_Preis_Logistik" = 20, "MIH_Preis_Aufpreis" = 5.5,
                                "MIH_Ziel_Datum_Zahl" = "MIH_Start_Datum_Zahl" + 1 WHERE "MIH_ID" = 101)"_s,
        uR"(UPDATE MIETHEAD SET "MIH_Fahrzeug_Trailer" = 'T1', "MIH_Fahrzeug_Zug" = 'Bus' WHERE "MIH_ID" = 105)"_s,
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text", "MIL_Anzahl", "MIL_Anzahl_nicht_verwendet")
            VALUES (101, 1, 1, 'Tagesrad', 2, 0))"_s});
    const auto Aufraeumen = qScopeGuard([] { db().exec(QStringList{u"DELETE FROM FAHRZEUG"_s}); });
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    const QString Start = TagNummerZuDatum(Heute - 3).toString(u"dd.MM.yyyy"_s);
    const QString Ziel = TagNummerZuDatum(Heute - 2).toString(u"dd.MM.yyyy"_s);
    const QStringList Zeile = ListenSpalten(f->ui.DBG_Miethead, {u"ID"_s, u"Start Dat Z"_s, u"Ziel Dat Z"_s, u"Start Datum"_s,
                                                               u"Ziel Datum"_s, u"Preis Total"_s, u"Preis Objekte"_s});
    EXPECT_TRUE(Zeile.contains(u"101|%1|%2|%3 %1|%4 %2|55,50 €|30,00 €"_s.arg(Start, Ziel, WochentagKurz(Heute - 3),
                                                                             WochentagKurz(Heute - 2))))
        << Zeile.join(u" / "_s).toStdString();
    // No order's start shows as a day number.
    for (const QString& z : Zeile)
        EXPECT_FALSE(z.contains(QString::number(Heute - 3))) << z.toStdString();

    // The order stores no vehicles: none shown, though both are free that day.
    EXPECT_EQ(f->ui.CobFahrzeugTrailer->count(), 1);
    EXPECT_EQ(f->ui.CobFahrzeugTrailer->currentText(), QString());
    EXPECT_EQ(f->ui.CobFahrzeugZug->currentText(), QString());

    QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {}, f->ui.PCmiethead->tabBar()->tabRect(1).center());
    EXPECT_EQ(ListenSpalten(f->ui.DBG_MietLine, {u"Objekt"_s, u"Preis/1"_s, u"Gesamtpreis"_s}),
              QStringList{u"Trekkingrad|30,00 €|60,00 €"_s});

    QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {}, f->ui.PCmiethead->tabBar()->tabRect(0).center());
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"105"_s);
    EXPECT_EQ(f->ui.CobFahrzeugTrailer->currentText(), u"T1"_s);
    EXPECT_EQ(f->ui.CobFahrzeugZug->currentText(), u"Bus"_s);
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
    EXPECT_EQ(f->ui.CobFahrzeugTrailer->currentText(), QString());
    EXPECT_EQ(f->Kopfzeilen().AQ, AQ_ohneZiel);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// Every page of the window is reached by a click on its tab and by Ctrl+PgDown / Ctrl+PgUp, round
// the end, whether the focus is in the order list or in a field of the page.
TEST_F(MietheadTest, JedeSeiteDurchKlickUndStrgBild)
{
    TFmiethead* f = Oeffnen();
    QTabWidget* Seiten = f->ui.PCmiethead;
    ASSERT_EQ(Seiten->count(), 3);
    for (int i : {1, 2, 0}) {
        QTest::mouseClick(Seiten->tabBar(), Qt::LeftButton, {}, Seiten->tabBar()->tabRect(i).center());
        EXPECT_EQ(Seiten->currentIndex(), i);
        EXPECT_TRUE(Seiten->widget(i)->isVisible());
    }
    f->ui.DBG_Miethead->setFocus();
    for (int i : {1, 2, 0}) {
        Taste(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(Seiten->currentIndex(), i);
    }
    korv::test::Klicken(f->ui.E_Kontaktname);
    for (int i : {2, 1, 0}) {
        Taste(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(Seiten->currentIndex(), i);
    }
    EXPECT_EQ(f->Kopfzeilen().AQ, AQ_ohneZiel);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// What the user sees of the window on the screen the test runs on (1600 × 1000, and a second run
// on 1280 × 800): inside the work area, no label under a control, no caption cut, on every page.
TEST_F(MietheadTest, MietauftragZeigtJedeBeschriftungFrei)
{
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    const QStringList Fehler = FehlerAufAllenSeiten(f);
    EXPECT_TRUE(Fehler.isEmpty()) << Fehler.join(u"\n"_s).toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

} // namespace
} // namespace korv::test
