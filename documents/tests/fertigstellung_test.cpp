// The scheduler's commands from an order window's context menu on a real database: the scenario
// of a new employee (made from a contact, with a wage line and weekly working time) whose
// proposal for an order of 120 labour minutes goes into the order's controls on "Ja" and is
// stored with the order's save; the refusals in the new-record state; the answer without an
// offer outside the change state and when nobody has the time; and the situation report in the
// information window, its columns filled to the same widths.
#include "documents/tests/fertigstellung_fixture.h"

#include "controls/FensterRegister.h"
#include "documents/MitarbeiterFenster.h"
#include "documents/ZeitplanungFenster.h"
#include "shell/EntwicklerInfo.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QFontMetrics>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const int Montag = DatumZuTagNummer(QDate(2026, 3, 2));
// Monday 02.03.2026, 07:00.
const double Jetzt = Montag + 7.0 / 24;

std::string S(const QStringList& l)
{
    return l.join(u" | "_s).toStdString();
}

class FertigstellungTest : public MitarbeiterTest {
protected:
    void SetUp() override
    {
        MitarbeiterTest::SetUp();
        db().exec({uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name", "WSA_ErledigenBis_DT") VALUES (10, 'offen', 'Kranz', %1))"_s.arg(Montag + 8),
                   uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") VALUES (10, 1, 'Inspektion', 7200))"_s});
    }
    void TearDown() override
    {
        delete FensterRegister::Offen<TF_info>();
        MitarbeiterTest::TearDown();
    }
    // Eva's weekly time Monday to Friday 08:00-17:00 with half of it for orders.
    static void WochenzeitEva()
    {
        db().exec(uR"(INSERT INTO ZEITPLANUNG ("ZPL_MABID", "ZPL_Zeile", "ZPL_VonDatum_Zahl", "ZPL_VonZeit", "ZPL_BisDatum_Zahl", "ZPL_BisZeit",
                      "ZPL_Zustand", "ZPL_Typ", "ZPL_Woechentlich", "ZPL_Wochentage", "ZPL_WSanteilProzent")
                      VALUES (601, 1, %1, '08:00', %2, '17:00', 'geplant', 'Geplante Arbeitszeit', TRUE, 'Mo, Di, Mi, Do, Fr', 50))"_s
                      .arg(Montag - 60)
                      .arg(Montag + 300));
        db().exec(u"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\") VALUES (601, 'Eva')"_s);
    }
    TF_Testauftrag* Auftragsfenster()
    {
        auto* f = new TF_Testauftrag(Jetzt);
        f->show();
        Gezeigt(f);
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"10"_s);
        return f;
    }
    static QStringList Auftrag10()
    {
        return Zeilen(u"SELECT \"WSA_ErledigenBis_DT\", \"WSA_ErledigenBis_Zeit\", \"WSA_MitarbeiterZustaendig\", "
                      u"\"WSA_Aufgabe\" FROM AUFTRAG WHERE \"WSA_ID\" = 10"_s);
    }
};

// Eva made an employee from her contact, with a wage line, and her weekly time in the planning
// window; the order of 120
// minutes without a mechanic: Monday, when her share of the day begins at 12:30, until 14:30.
TEST_F(FertigstellungTest, MitarbeiterBisZumEingetragenenTermin)
{
    TF_Mitarbeiter* m = Gezeigt(TF_Mitarbeiter::Fensterzeigen(false));
    Klicken(m->ui.Bneu);
    Tippen(m->ui.E_MAB_Kurzname, u"Eva"_s);
    Dialoge.Bedienen([](QDialog* d) { Klicken(d->findChild<QPushButton*>(u"BallesUebernehmen"_s)); });
    emit m->ui.E_MAB_KontaktID->rightButtonClicked();
    EXPECT_EQ(m->ui.E_MAB_KontaktID->text(), u"601"_s);
    Klicken(m->ui.Bneu);
    ASSERT_NE(m->Mitarbeiter().AQ, AQ_Neu) << S(Meldungen());
    SeiteKlicken(m->ui.PC, m->ui.TS_Entlohnung);
    Klicken(m->ui.B_Lohn_Neu);
    DatumTippen(m->ui.DTP_Lohn_GueltigAb, QDate(2026, 1, 1));
    Tippen(m->ui.E_Lohn_Betrag, u"16"_s);
    Klicken(m->ui.B_Lohn_Neu);
    ASSERT_NE(m->Entlohnung().AQ, AQ_Neu) << S(Meldungen());
    EXPECT_EQ(Zeilen(u"SELECT \"LOHN_MAB_ID\", \"LOHN_Stundenlohn\" FROM ENTLOHNUNG"_s), QStringList{u"601|16"_s});
    delete m;

    // Her weekly time, Monday to Friday 08:00-17:00, half of it for orders.
    TF_Zeitplanung* z = Gezeigt(TF_Zeitplanung::Fensterzeigen(false));
    // The empty planning opens for a search, which the user leaves first.
    ASSERT_EQ(z->Zeitplanung().AQ, AQ_Suchen);
    Klicken(z->ui.Babbrechen);
    Klicken(z->ui.Bneu);
    ASSERT_EQ(z->Zeitplanung().AQ, AQ_Neu);
    Tippen(z->ui.E_Kurzname, u"Eva"_s);
    ComboTippen(z->ui.Cob_Zustand, u"geplant"_s);
    ComboTippen(z->ui.Cob_Typ, u"Geplante Arbeitszeit"_s);
    DatumTippen(z->ui.DTP_VonDatum, TagNummerZuDatum(Montag - 60));
    ComboTippen(z->ui.CoB_VonZeit, u"08:00"_s);
    DatumTippen(z->ui.DTP_EndDatum, TagNummerZuDatum(Montag + 300));
    ComboTippen(z->ui.CoB_EndZeit, u"17:00"_s);
    QTest::mouseClick(z->ui.CB_Woechentlich, Qt::LeftButton, {}, QPoint(6, z->ui.CB_Woechentlich->height() / 2));
    for (const QString& t : {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s})
        Ankreuzen(z->ui.CLB_Wochentage, t);
    Tippen(z->ui.E_WSanteilProzent, u"50"_s);
    Klicken(z->ui.Bneu);

    ASSERT_NE(z->Zeitplanung().AQ, AQ_Neu) << S(Meldungen());
    EXPECT_EQ(Zeilen(u"SELECT \"ZPL_MABID\", \"ZPL_VonZeit\", \"ZPL_BisZeit\", \"ZPL_Wochentage\", \"ZPL_WSanteilProzent\" "
                     u"FROM ZEITPLANUNG"_s),
              QStringList{u"601|08:00|17:00|Mo, Di, Mi, Do, Fr|50"_s});
    delete z;

    TF_Testauftrag* f = Auftragsfenster();
    EXPECT_EQ(f->E_WSA_DauerMin->text(), u"120"_s);
    Tippen(f->E_Aufgabe, u"Inspektion"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    dialoge->answer(ui::DialogButton::Yes);
    f->Befehl(TTerminBefehl::FruehesterTermin);
    EXPECT_TRUE(f->Eingetragen);
    EXPECT_EQ(Meldungen().last(), u"Frühester Termin: 02.03.2026 14:30\r\nMitarbeiter: Eva\r\nMöchten Sie diese "
                                  u"Werte in den Auftrag eintragen?"_s);
    EXPECT_EQ(int(f->DTPdeadline->value()), Montag);
    EXPECT_EQ(f->CoBdeadlineUhrzeit->currentText(), u"14:30"_s);
    EXPECT_EQ(f->Cob_Zustaendig->currentText(), u"Eva"_s);
    Klicken(f->findChild<QPushButton*>(u"Baendern"_s));
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern) << S(Meldungen());
    EXPECT_EQ(Auftrag10(), QStringList{u"%1|14:30|Eva|Inspektion"_s.arg(Montag)});
    delete f;
}

// The change begun by the "Ändern" button alone, nothing typed: the proposal entered on "Ja" is
// all the change there is, and the save stores date, time and mechanic, as the controls report
// them.
TEST_F(FertigstellungTest, VorschlagAlleinWirdGespeichert)
{
    WochenzeitEva();
    TF_Testauftrag* f = Auftragsfenster();
    auto* Baendern = f->findChild<QPushButton*>(u"Baendern"_s);
    Klicken(Baendern);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    dialoge->answer(ui::DialogButton::Yes);
    f->Befehl(TTerminBefehl::FruehesterTermin);
    ASSERT_TRUE(f->Eingetragen) << S(Meldungen());
    Klicken(Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern) << S(Meldungen());
    EXPECT_EQ(Auftrag10(), QStringList{u"%1|14:30|Eva|NULL"_s.arg(Montag)});
    delete f;
}

// What each command does in each state of the order window: nothing to enter while the order is
// new; only the answer while it is at rest; the offer in the change state, and "Nein" enters
// nothing; the wanted mechanic without time gets a reason and no offer.
TEST_F(FertigstellungTest, BefehleJeZustand)
{
    WochenzeitEva();
    TF_Testauftrag* f = Auftragsfenster();
    const QString Antwort = u"Frühester Termin: 02.03.2026 14:30\r\nMitarbeiter: Eva"_s;
    const struct {
        const char* Fall;
        TActionQuelle AQ;
        QString Monteur;
        TTerminBefehl Befehl;
        QString Meldung; // empty: nothing shown
    } Faelle[] = {
        {"neu, erster Befehl", AQ_Neu, {}, TTerminBefehl::FruehesterTermin, u"Bitte speichern Sie zunächst Ihre Änderungen."_s},
        {"neu, zweiter Befehl", AQ_Neu, {}, TTerminBefehl::FruehesterTerminAndereSpaet, {}},
        {"in Ruhe", AQ_GridClick, {}, TTerminBefehl::FruehesterTermin, Antwort},
        {"geändert, Nein", AQ_Aendern, {}, TTerminBefehl::FruehesterTerminAndereSpaet,
         Antwort + u"\r\nMöchten Sie diese Werte in den Auftrag eintragen?"_s},
        {"niemand hat Zeit", AQ_Aendern, u"Max"_s, TTerminBefehl::FruehesterTermin,
         u"Der Fertigstellung-Termin kann nicht berechnet werden.\r\nDer Mitarbeiter Max hat nicht genug verfügbare "
         u"Arbeitszeit für 120 Minuten."_s},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        dialoge->clear();
        if (c.AQ == AQ_Neu) {
            Klicken(f->findChild<QPushButton*>(u"Bneu"_s));
        } else if (c.AQ == AQ_Aendern) {
            Tippen(f->E_Aufgabe, u"Inspektion"_s);
            if (!c.Monteur.isEmpty())
                Auswaehlen(f->Cob_Zustaendig, c.Monteur);
        }
        if (c.AQ == AQ_GridClick)
            ASSERT_TRUE(f->Kopf().AQ != AQ_Neu && f->Kopf().AQ != AQ_Aendern);
        else
            ASSERT_EQ(f->Kopf().AQ, c.AQ);
        const QString Uhrzeit = f->CoBdeadlineUhrzeit->currentText(), Monteur = f->Cob_Zustaendig->currentText();
        if (c.Meldung.endsWith(u"eintragen?"_s))
            dialoge->answer(ui::DialogButton::No);
        f->Eingetragen = true;
        f->Befehl(c.Befehl);
        EXPECT_FALSE(f->Eingetragen);
        EXPECT_EQ(Meldungen(), c.Meldung.isEmpty() ? QStringList() : QStringList{c.Meldung});
        EXPECT_EQ(f->CoBdeadlineUhrzeit->currentText(), Uhrzeit);
        EXPECT_EQ(f->Cob_Zustaendig->currentText(), Monteur);
        Klicken(f->findChild<QPushButton*>(u"Babbrechen"_s));
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"10"_s);
    }
    EXPECT_EQ(Auftrag10(), QStringList{u"%1|NULL|NULL|NULL"_s.arg(Montag + 8)});
    delete f;
}

// The situation report: an order overdue without a mechanic, one whose mechanic the window does
// not offer, one that cannot make its date; every line's order number and customer end at the
// same pixel, measured in the order window's font. Without problems, a short message.
TEST_F(FertigstellungTest, AuftragsLageImInfofenster)
{
    WochenzeitEva();
    TF_Testauftrag* f = Auftragsfenster();
    f->Befehl(TTerminBefehl::AuftragsLage);
    EXPECT_EQ(Meldungen(), QStringList{u"Nach aktuellem Stand sind keine Probleme zu erwarten."_s});
    EXPECT_EQ(FensterRegister::Offen<TF_info>(), nullptr);
    delete f;

    dialoge->clear();
    db().exec({uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name", "WSA_ErledigenBis_DT") VALUES (7, '', 'Lindemann-Ostrowski', %1))"_s.arg(Montag - 1),
               uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name", "WSA_ErledigenBis_DT", "WSA_MitarbeiterZustaendig") VALUES (9, 'offen', 'Bo', %1, 'Max'))"_s.arg(Montag - 2),
               uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name", "WSA_ErledigenBis_DT", "WSA_MitarbeiterZustaendig") VALUES (12345, 'offen', 'Li', %1, 'Olaf'))"_s.arg(Montag + 9),
               uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Kunde_Name", "WSA_ErledigenBis_DT", "WSA_ErledigenBis_Zeit") VALUES (8, 'offen', 'Ma', %1, '09:00'))"_s.arg(Montag),
               uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") VALUES (8, 1, 'Laufrad', 1800))"_s});
    f = Auftragsfenster();
    f->Befehl(TTerminBefehl::AuftragsLage);
    EXPECT_TRUE(Meldungen().isEmpty()) << S(Meldungen());
    TF_info* i = FensterRegister::Offen<TF_info>();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->windowTitle(), u"Info zu Aufträgen"_s);
    const QString Text = i->Minfo->toPlainText().remove(u'\r');
    const QStringList Zeilen = Text.split(u'\n');
    const auto Zeile = [&Zeilen](const QString& Teil) {
        for (const QString& z : Zeilen)
            if (z.contains(Teil))
                return z;
        return QString();
    };
    const QString A = Zeile(u"12345 / Li "_s), B = Zeile(u"7 / Lindemann"_s), B2 = Zeile(u"9 / Bo "_s);
    ASSERT_FALSE(A.isEmpty() || B.isEmpty() || B2.isEmpty()) << Text.toStdString();
    for (const QString& Kopf : {u"--- Diese Aufträge haben keinen \"gültigen\" Monteur: ---"_s,
                                u"--- Fertigstellungs-Datum überschritten: ---"_s,
                                u"--- Fertigstellungs-Termin nicht mehr realisierbar: ---"_s,
                                u"Frühestens fertig: 02.03.2026 13:00"_s})
        EXPECT_TRUE(Zeilen.contains(Kopf)) << Kopf.toStdString() << "\n" << Text.toStdString();
    EXPECT_TRUE(B.startsWith(u"01.03.2026 00:00   "_s)) << B.toStdString();
    EXPECT_TRUE(B2.endsWith(u") Max"_s)) << B2.toStdString();
    EXPECT_TRUE(A.endsWith(u") Olaf"_s)) << A.toStdString();
    // The order numbers end at the same pixel, give or take a blank, the customers' column too.
    const QFontMetrics fm(f->font());
    const auto Bis = [&fm](const QString& z, const QString& Ende) {
        return fm.horizontalAdvance(z.left(z.indexOf(Ende) + Ende.size()));
    };
    const int Blank = fm.horizontalAdvance(u' ');
    EXPECT_LT(std::abs(Bis(A, u"12345"_s) - Bis(B2, u"9"_s)), Blank);
    EXPECT_LT(std::abs(Bis(A, u"("_s) - Bis(B2, u"("_s)), 2 * Blank);
    EXPECT_GT(Bis(A, u"("_s) - Bis(A, u"12345 / "_s), fm.horizontalAdvance(u"abcdefghijklmno"_s));
    delete f;
}

} // namespace
} // namespace korv::test
