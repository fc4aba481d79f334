// The employee window worked through its controls: an employee made from a contact chosen in the
// lookup, with a wage line; the refusals of a new or changed employee (a short name another has in
// other letter case, no contact); the short name locked while another table names it; the
// shortcut key another employee has; the properties' length limit; showing an employee by short
// name and through the dispatcher.
#include "documents/tests/mitarbeiter_fixture.h"

#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "documents/Belegfenster.h"
#include "documents/MitarbeiterFenster.h"
#include "masterdata/Kontakte.h"
#include "controls/FensterRegister.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

std::string SL(const QStringList& l)
{
    return l.join(u" | "_s).toStdString();
}


// A new employee: refused without a contact, then the contact chosen in the lookup, which lists
// the contacts whose first or last name holds the typed short name, by name; saved with its contact block
// shown. Then a wage line from 01.05.2026, open-ended after "x", 14,50 per hour on Mo and Di.
TEST_F(MitarbeiterTest, MitarbeiterAusKontaktMitLohnzeile)
{
    TF_Mitarbeiter* f = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
    EXPECT_EQ(f->windowTitle(), u"Mitarbeiter"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << SL(f->BeschreibungsFehler());
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Mitarbeiter().AQ, AQ_Neu);
    EXPECT_TRUE(f->ui.E_MAB_Kurzname->hasFocus());
    Tippen(f->ui.E_MAB_Kurzname, u"ev"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Mitarbeiter().AQ, AQ_Neu);
    EXPECT_EQ(Meldungen(),
              QStringList{u"Bitte wählen Sie mit dem rechten Button im Feld \"Kontakt ID\" einen Kontakt aus, den Sie "
                          u"\"ein Mitarbeiter werden\" soll.\r\nFalls Sie nichts auswählen können, legen Sie den "
                          u"Kontakt bitte zunächst im Fenster \"Kontakte\" (Cockpit/Stammdaten) an."_s});

    QStringList Gelistet;
    Dialoge.Bedienen([&](QDialog* d) {
        auto* s = qobject_cast<TFsuchergebnis*>(d);
        ASSERT_NE(s, nullptr);
        data::Dataset* q = s->FDQsuchergebnis;
        q->fetchAll();
        for (int r = 0; r < q->recordCount(); ++r)
            Gelistet << q->value(r, q->fieldByName(u"KT_ID"_s)->index()).toString();
        auto* g = d->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
        ASSERT_NE(g, nullptr);
        const QModelIndex Eva = g->model()->index(int(Gelistet.indexOf(u"601"_s)), 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(Eva).center());
        Klicken(d->findChild<QPushButton*>(u"BallesUebernehmen"_s));
    });
    emit f->ui.E_MAB_KontaktID->rightButtonClicked();
    EXPECT_EQ(Dialoge.Bedient(), 1);
    // Eva Kranz by her first name, Tom Evers by his last.
    EXPECT_EQ(Gelistet, (QStringList{u"603"_s, u"601"_s}));
    EXPECT_EQ(f->ui.E_MAB_KontaktID->text(), u"601"_s);
    EXPECT_EQ(f->ui.E_MAB_Vorname->text(), u"Eva"_s);
    EXPECT_EQ(f->ui.M_MAB_Kontaktinfo->toPlainText(), u"Am Markt 1\n29221 Celle\n\n0170 1\n\n"_s);
    Tippen(f->ui.E_MAB_Kurzname, u"EK"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Mitarbeiter().AQ, AQ_Neu) << SL(Meldungen());
    EXPECT_EQ(Zeilen(u"SELECT \"MAB_Kontakt_ID\", \"MAB_Kurzname\" FROM MITARBEITER WHERE \"MAB_Kontakt_ID\" = 601"_s),
              QStringList{u"601|EK"_s});
    EXPECT_EQ(f->ui.E_MAB_Anrede->text(), u"Frau"_s);
    // The contact shown in the contacts window by the edit's left button.
    ASSERT_TRUE(f->ui.E_MAB_KontaktID->leftButton()->isEnabled());
    f->ui.E_MAB_KontaktID->leftButton()->trigger();
    auto* k = FensterRegister::Offen<TFkontakte>();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Kontakte().FDQ->recordCount(), 1);
    delete k;
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    SeiteKlicken(f->ui.PC, f->ui.TS_Entlohnung);
    Klicken(f->ui.B_Lohn_Neu);
    ASSERT_EQ(f->Entlohnung().AQ, AQ_Neu);
    // The new line's first field opens with its calendar; the date is typed instead.
    EXPECT_TRUE(f->ui.DTP_Lohn_GueltigAb->popupVisible());
    DatumTippen(f->ui.DTP_Lohn_GueltigAb, QDate(2026, 5, 1), f->ui.E_Lohn_Betrag);
    // A "bis" date before "von" moves "von" to it; "x" then leaves the line open-ended.
    DatumTippen(f->ui.DTP_Lohn_GueltigBis, QDate(2026, 4, 20), f->ui.E_Lohn_Betrag);
    EXPECT_EQ(int(f->ui.DTP_Lohn_GueltigAb->value()), DatumZuTagNummer(QDate(2026, 4, 20)));
    DatumTippen(f->ui.DTP_Lohn_GueltigAb, QDate(2026, 5, 1), f->ui.E_Lohn_Betrag);
    Klicken(f->ui.BzieldatumWeg);
    EXPECT_EQ(f->ui.DTP_Lohn_GueltigBis->shownText(), u"?"_s);
    // Passing through the empty "bis" (tabbed into) keeps the line open-ended.
    f->ui.DTP_Lohn_GueltigBis->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f->ui.DTP_Lohn_GueltigBis->shownText(), u"?"_s);
    // Typed times are written as "hh:mm", an item chosen where the list has one.
    ComboTippen(f->ui.CoB_Lohn_UhrzeitVon, u"7:5"_s);
    ComboTippen(f->ui.CoB_Lohn_UhrzeitBis, u"9:30"_s);
    Tippen(f->ui.E_Lohn_Betrag, u"14a,50"_s);
    EXPECT_EQ(f->ui.CoB_Lohn_UhrzeitVon->currentText(), u"07:05"_s);
    EXPECT_EQ(f->ui.CoB_Lohn_UhrzeitBis->currentIndex(), f->ui.CoB_Lohn_UhrzeitBis->findText(u"09:30"_s));
    EXPECT_EQ(f->ui.E_Lohn_Betrag->text(), u"14,50"_s);
    Ankreuzen(f->ui.CLB_Lohn_Wochentage, u"Mo"_s);
    Ankreuzen(f->ui.CLB_Lohn_Wochentage, u"Di"_s);
    Klicken(f->ui.B_Lohn_Neu);
    ASSERT_NE(f->Entlohnung().AQ, AQ_Neu) << SL(Meldungen());
    EXPECT_EQ(Zeilen(u"SELECT \"LOHN_MAB_ID\", \"LOHN_AbDatum\", \"LOHN_BisDatum\", \"LOHN_Stundenlohn\", "
                     u"\"LOHN_WochenTage\", \"LOHN_UhrzeitVon\", \"LOHN_UhrzeitBis\" FROM ENTLOHNUNG"_s),
              QStringList{u"601|%1|NULL|14.5|Mo, Di|07:05|09:30"_s.arg(DatumZuTagNummer(QDate(2026, 5, 1)))});
    EXPECT_EQ(Meldungen().size(), 1) << SL(Meldungen());
    // The lists show dates as dates, the wage as money and the employee by name.
    EXPECT_EQ(ListenSpalten(f->ui.DBG_Entlohnung, {u"gültig ab"_s, u"ab Datum"_s, u"Bis Datum"_s, u"Stundenlohn"_s}),
              QStringList{u"01.05.2026|01.05.2026||14,50 €"_s});
    EXPECT_TRUE(ListenSpalten(f->ui.DBG_Mitarbeiter, {u"Kurzname"_s, u"Vorname"_s, u"Name"_s}).contains(u"EK|Eva|Kranz"_s))
        << SL(ListenSpalten(f->ui.DBG_Mitarbeiter, {u"Kurzname"_s, u"Vorname"_s, u"Name"_s}));
    // The availability rule's column has its short title.
    QStringList Titel;
    for (int c = 0; c < f->ui.DBG_Mitarbeiter->model()->columnCount(); ++c)
        Titel << f->ui.DBG_Mitarbeiter->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(Titel.contains(u"Verfügbar"_s)) << SL(Titel);
}

// The duplicate short name, compared trimmed and without case, refuses a new employee and a
// change of one whose name another already has; the employee's own row is no duplicate.
TEST_F(MitarbeiterTest, DoppelterKurznameAbgelehnt)
{
    db().exec(u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\") VALUES (601, 'max')"_s);
    TF_Mitarbeiter* f = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_MAB_Kurzname, u" TOM "_s);
    Tippen(f->ui.E_MAB_KontaktID, u"601"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Mitarbeiter().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_MAB_Kurzname->text(), u" TOM "_s);
    Klicken(f->ui.Babbrechen);

    // Max's info changed: refused, as "max" (601) has the same name; Tom's info is saved.
    ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Max"_s);
    f->ui.M_MAB_Info->setFocus();
    TextEintippen(f->ui.M_MAB_Info, u"neu"_s);
    ASSERT_EQ(f->Mitarbeiter().AQ, AQ_Aendern);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(f->Mitarbeiter().AQ, AQ_Aendern);
    Klicken(f->ui.Babbrechen);
    ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Tom"_s);
    f->ui.M_MAB_Info->setFocus();
    TextEintippen(f->ui.M_MAB_Info, u"neu"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Mitarbeiter().AQ, AQ_Aendern) << SL(Meldungen());
    EXPECT_EQ(Zeilen(u"SELECT \"MAB_Info\" FROM MITARBEITER WHERE \"MAB_Kontakt_ID\" = 603"_s), QStringList{u"neu"_s});
    EXPECT_EQ(Meldungen(), (QStringList{u"Einen Mitarbeiter mit dem Kurznamen  TOM  gibt es bereits. (ID: 603 )."_s,
                                        u"Einen Mitarbeiter mit dem Kurznamen  Max  gibt es bereits. (ID: 601 )."_s}));
}

// A short name that another table holds, or that begins another table's value, cannot be changed
// any more; the hint says why.
TEST_F(MitarbeiterTest, KurznameGesperrtSolangeVerwendet)
{
    TF_Mitarbeiter* f = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
    const struct {
        QString Kurzname;
        bool Gesperrt;
    } Faelle[] = {{u"AB"_s, true}, {u"Tom"_s, true}, {u"Max"_s, false}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Kurzname.toStdString());
        ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, c.Kurzname);
        EXPECT_EQ(f->ui.E_MAB_Kurzname->isReadOnly(), c.Gesperrt);
        EXPECT_EQ(f->ui.E_MAB_Kurzname->toolTip().endsWith(
                      u"Da diese Bezeichnung bereits in anderen Tabellen verwendet wird, können Sie sie hier "
                      u"nicht mehr ändern."_s),
                  c.Gesperrt);
        EXPECT_TRUE(f->ui.E_MAB_Kurzname->toolTip().startsWith(
            u"Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf."_s));
    }
    // A new employee's short name is free to type, whichever row was shown.
    ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"AB"_s);
    Klicken(f->ui.Bneu);
    EXPECT_FALSE(f->ui.E_MAB_Kurzname->isReadOnly());
    Klicken(f->ui.Babbrechen);
    EXPECT_TRUE(Meldungen().isEmpty()) << SL(Meldungen());
}

// F7 for Tom while Max has it: refused, Tom's own F8 back; Max choosing his own F7 again and Tom
// choosing the free F9 are taken.
TEST_F(MitarbeiterTest, KurzwahlSchonVergeben)
{
    TF_Mitarbeiter* f = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
    ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Tom"_s);
    Auswaehlen(f->ui.Cob_Kurzwahl, u"F7"_s);
    EXPECT_EQ(f->ui.Cob_Kurzwahl->currentText(), u"F8"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Die Kurzwahl-Taste  F7  ist bereits dem Mitarbeiter  Max  zugeordnet."_s});
    Auswaehlen(f->ui.Cob_Kurzwahl, u"F9"_s);
    EXPECT_EQ(f->ui.Cob_Kurzwahl->currentText(), u"F9"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(u"SELECT \"MAB_Kurzwahl\" FROM MITARBEITER WHERE \"MAB_Kontakt_ID\" = 603"_s), QStringList{u"F9"_s});

    ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Max"_s);
    Auswaehlen(f->ui.Cob_Kurzwahl, u"F5"_s);
    Auswaehlen(f->ui.Cob_Kurzwahl, u"F7"_s);
    EXPECT_EQ(f->ui.Cob_Kurzwahl->currentText(), u"F7"_s);
    Klicken(f->ui.Babbrechen);
    EXPECT_EQ(Meldungen().size(), 1) << SL(Meldungen());
}

// Ticking a property whose joined text would pass the field's 500 characters is undone with the
// message; the ticks before it stay.
TEST_F(MitarbeiterTest, EigenschaftenBisZurFeldlaenge)
{
    GlobConfRecordsErzeugen();
    const QString Lang = QString(244, u'x');
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_Mitarbeiter_Eigenschaften"_s,
                                             u"Mechaniker\r\n"_s + Lang + u"A\r\n"_s + Lang + u"B\r\n"_s + Lang + u"C"_s);
    TF_Mitarbeiter* f = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
    ZeileKlicken(f, u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Max"_s);
    ui::CheckListBox* l = f->ui.CLB_MAB_Eigenschaften;
    Ankreuzen(l, u"Mechaniker"_s);
    Ankreuzen(l, Lang + u"A"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << SL(Meldungen());
    Ankreuzen(l, Lang + u"B"_s);
    EXPECT_FALSE(Angekreuzt(l, Lang + u"B"_s));
    EXPECT_TRUE(Angekreuzt(l, Lang + u"A"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Die Kapazität des Tabellenfeldes ist erreicht. Mehr Einträge können nicht "
                                       u"markiert werden."_s});
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(u"SELECT \"MAB_Eigenschaften\" FROM MITARBEITER WHERE \"MAB_Kontakt_ID\" = 602"_s),
              QStringList{u"Mechaniker, "_s + Lang + u"A"_s});
    EinstellungLoeschen(u"Basis"_s, u"Basis_Mitarbeiter_Eigenschaften"_s);
}

// By short name from another window, by topic through the dispatcher; refused while the window
// holds unsaved input, naming the window; an empty name does nothing.
TEST_F(MitarbeiterTest, MitarbeiterAnzeigenUndVerteiler)
{
    BelegfensterAnmelden();
    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Mitarbeiter"_s, &w, true, false));
    auto* f = qobject_cast<TF_Mitarbeiter*>(w);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    EXPECT_EQ(TF_Mitarbeiter::MitarbeiterAnzeigen(QString()), nullptr);
    EXPECT_EQ(TF_Mitarbeiter::MitarbeiterAnzeigen(u" Tom"_s), f);
    EXPECT_EQ(f->Mitarbeiter().FDQ->recordCount(), 1);
    EXPECT_EQ(f->ui.E_MAB_Kurzname->text(), u"Tom"_s);
    EXPECT_EQ(f->ui.E_MAB_Vorname->text(), u"Tom"_s);
    EXPECT_EQ(f->ui.E_MAB_Name->text(), u"Evers"_s);

    f->ui.M_MAB_Info->setFocus();
    TextEintippen(f->ui.M_MAB_Info, u"x"_s);
    ASSERT_EQ(f->Mitarbeiter().AQ, AQ_Aendern);
    TF_Mitarbeiter::MitarbeiterAnzeigen(u"Max"_s);
    EXPECT_EQ(f->ui.E_MAB_Kurzname->text(), u"Tom"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Mitarbeiter kann nicht gezeigt werden, da dort ein "
                                       u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    Klicken(f->ui.Babbrechen);
}

} // namespace
} // namespace korv::test
