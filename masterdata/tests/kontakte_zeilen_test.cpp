// The pages of a contact worked through their buttons: supplier and partner short names and the
// supplier number checked against the other rows, the due follow-ups by period and by employee,
// a dialog line that marks the contact as served in the current mailing only once it is saved,
// and the blacklist rows of a contact marked "no contact" written with its save or not at all.
#include "masterdata/tests/kontakte_fixture.h"
#include "controls/FensterRegister.h"

#include "database/sql/SQLWerte.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

QString Bereits(const QString& Wert)
{
    // As shown: the trailing blank of the message is trimmed.
    return u"Es gibt bereits einen Datensatz mit der Eigenschaft "_s + Wert + u"."_s;
}

class KontakteZeilenTest : public KontakteTest {
protected:
    // Shows the contact as a click on its row does.
    TFkontakte* Zeigen(int ID)
    {
        TFkontakte::Kontaktanzeigen(QString::number(ID));
        TFkontakte* f = FensterRegister::Offen<TFkontakte>();
        EXPECT_TRUE(f);
        if (f)
            Gezeigt(f);
        return f;
    }
    static void Lieferant(int ID, const QString& Kurzname, const QString& Nr)
    {
        db().exec(uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname", "LFT_LieferantenNr") VALUES (%1, '%2', %3))"_s
                      .arg(ID)
                      .arg(Kurzname, Nr.isNull() ? u"NULL"_s : u"'"_s + Nr + u"'"_s));
    }
};

// A second supplier under a short name in use is refused, the page keeping the input; the
// supplier itself keeps its own short name; a number in use is named with its holder.
TEST_F(KontakteZeilenTest, LieferantDuplikate)
{
    KontaktEinfuegen(1, u"Rad AG"_s);
    KontaktEinfuegen(2, u"Velo GmbH"_s);
    Lieferant(1, u"RADAG"_s, u"4711"_s);
    TFkontakte* f = Zeigen(2);
    f->ui.PCkontakte->setCurrentWidget(f->ui.TS_Lieferant);
    Klicken(f->ui.B_Lieferant_neu);
    ASSERT_EQ(f->Lieferant().AQ, AQ_Neu);
    Tippen(f->ui.E_Lieferant_Kurzname, u"RADAG"_s);
    Klicken(f->ui.B_Lieferant_neu);
    EXPECT_EQ(Meldungen(), QStringList{Bereits(u"RADAG"_s)});
    EXPECT_EQ(f->Lieferant().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Lieferant_Kurzname->text(), u"RADAG"_s);

    dialoge->clear();
    Tippen(f->ui.E_Lieferant_Kurzname, u"VELO"_s);
    Tippen(f->ui.E_Lieferant_LieferantenNr, u"4711"_s);
    Klicken(f->ui.B_Lieferant_neu);
    EXPECT_EQ(Meldungen(), QStringList{Bereits(u"4711(RADAG)"_s)});
    EXPECT_EQ(f->Lieferant().AQ, AQ_Neu);

    dialoge->clear();
    Tippen(f->ui.E_Lieferant_LieferantenNr, u"0815"_s);
    Klicken(f->ui.B_Lieferant_neu);
    EXPECT_NE(f->Lieferant().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "LFT_Kontakt_ID" || ':' || "LFT_Kurzname" || ':' || "LFT_LieferantenNr" FROM LIEFERANT ORDER BY 1)"_s),
              (QStringList{u"1:RADAG:4711"_s, u"2:VELO:0815"_s}));

    // Its own short name and number pass a change.
    Tippen(f->ui.E_Lieferant_KundenNr, u"K-1"_s);
    ASSERT_EQ(f->Lieferant().AQ, AQ_Aendern);
    Klicken(f->ui.B_Lieferant_aendern);
    EXPECT_NE(f->Lieferant().AQ, AQ_Aendern) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "LFT_KundenNr" FROM LIEFERANT WHERE "LFT_Kontakt_ID" = 2)"_s), QStringList{u"K-1"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Suppliers without a number collide with nobody.
TEST_F(KontakteZeilenTest, LieferantenOhneNummer)
{
    KontaktEinfuegen(1, u"Rad AG"_s);
    KontaktEinfuegen(2, u"Velo GmbH"_s);
    Lieferant(1, u"RADAG"_s, QString());
    TFkontakte* f = Zeigen(2);
    f->ui.PCkontakte->setCurrentWidget(f->ui.TS_Lieferant);
    Klicken(f->ui.B_Lieferant_neu);
    Tippen(f->ui.E_Lieferant_Kurzname, u"VELO"_s);
    Klicken(f->ui.B_Lieferant_neu);
    EXPECT_NE(f->Lieferant().AQ, AQ_Neu);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM LIEFERANT)"_s), QStringList{u"2"_s});
}

TEST_F(KontakteZeilenTest, PartnerKurznameDuplikat)
{
    KontaktEinfuegen(1, u"Verleih Nord"_s);
    KontaktEinfuegen(2, u"O'Neill Touren"_s);
    db().exec(uR"(INSERT INTO PARTNER ("PTN_Kontakt_ID", "PTN_Kurzname") VALUES (1, 'O''NEILL'))"_s);
    TFkontakte* f = Zeigen(2);
    f->ui.PCkontakte->setCurrentWidget(f->ui.TS_Partner);
    Klicken(f->ui.B_PTN_Neu);
    Tippen(f->ui.E_PTN_Kurzname, u"O'NEILL"_s);
    Klicken(f->ui.B_PTN_Neu);
    EXPECT_EQ(Meldungen(), QStringList{Bereits(u"O'NEILL"_s)});
    EXPECT_EQ(f->Partner().AQ, AQ_Neu);
    dialoge->clear();
    Tippen(f->ui.E_PTN_Kurzname, u"ONEILL"_s);
    Klicken(f->ui.B_PTN_Neu);
    EXPECT_NE(f->Partner().AQ, AQ_Neu);
    EXPECT_EQ(Zeilen(uR"(SELECT "PTN_Kurzname" FROM PARTNER ORDER BY "PTN_Kontakt_ID")"_s),
              (QStringList{u"O'NEILL"_s, u"ONEILL"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Open follow-ups by period and by employee, once per follow-up; done ones never.
TEST_F(KontakteZeilenTest, FaelligeKontaktaufnahmen)
{
    const int heute = int(std::floor(SQLJetzt()));
    for (int id = 1; id <= 6; ++id)
        KontaktEinfuegen(id, u"Kunde %1"_s.arg(id));
    KontaktEinfuegen(7, u"Mitarbeiterin"_s);
    db().exec(uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_Kurzwahl") VALUES (7, 'Eva', 'F6'))"_s);
    struct Zeile {
        int Kontakt, Zeile, Tage;
        const char* Zustaendig;
        const char* Erledigt;
    };
    const Zeile Zeilen_[] = {
        {1, 1, -30, nullptr, "FALSE"}, // overdue, nobody in charge
        {1, 2, 7, "Eva", nullptr},     // the last day of the period, done flag empty
        {2, 1, 8, "Eva", "FALSE"},     // one day beyond
        {3, 1, 0, "Eva", "TRUE"},      // done
        {4, 1, 400, nullptr, "FALSE"}, // far ahead, nobody in charge
        {5, 1, 3, "Otto", "FALSE"},
    };
    for (const Zeile& z : Zeilen_)
        db().exec(uR"(INSERT INTO KONTAKTAUFNAHME ("KTA_KTID", "KTA_Zeile", "KTA_Datum", "KTA_MitarbeiterZustaendig", "KTA_Erledigt")
                     VALUES (%1, %2, %3, %4, %5))"_s
                      .arg(z.Kontakt)
                      .arg(z.Zeile)
                      .arg(heute + z.Tage)
                      .arg(z.Zustaendig ? u"'"_s + QLatin1String(z.Zustaendig) + u"'"_s : u"NULL"_s,
                           z.Erledigt ? u"'"_s + QLatin1String(z.Erledigt) + u"'"_s : u"NULL"_s));
    TFkontakte* f = Oeffnen();
    // The listed contacts, one row per open follow-up.
    auto Liste = [f] {
        QStringList l;
        data::Dataset* q = f->Kontakte().FDQ;
        const int k = q->fieldByName(u"KT_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, k).toString();
        l.sort();
        return l;
    };
    f->MenueEintrag(u"MI_Naechste7Tage"_s)->trigger();
    EXPECT_EQ(Liste(), (QStringList{u"1"_s, u"1"_s, u"5"_s}));
    EXPECT_EQ(f->ui.PCkontakte->currentWidget(), f->ui.TS_Kontaktaufnahme);
    f->MenueEintrag(u"FälligeKontaktaufnahmen1"_s)->trigger();
    EXPECT_EQ(Liste(), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"4"_s, u"5"_s}));
    f->MenueEintrag(u"MI_OhneZustaendigen"_s)->trigger();
    EXPECT_EQ(Liste(), (QStringList{u"1"_s, u"4"_s}));
    // The employee's item carries the function key that the employee holds.
    QAction* eva = nullptr;
    for (QAction* a : f->Untermenue(u"MI_Kontaktaufnahme"_s)->actions())
        if (a->text() == u"Kontaktaufnahmen für Eva"_s)
            eva = a;
    ASSERT_TRUE(eva);
    EXPECT_EQ(eva->shortcut(), QKeySequence(Qt::Key_F6));
    eva->trigger();
    EXPECT_EQ(Liste(), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    // Not while the window holds unsaved input.
    Klicken(f->ui.Bneu);
    Tippen(f->ui.Ename, u"Neu"_s);
    f->MenueEintrag(u"FälligeKontaktaufnahmen1"_s)->trigger();
    EXPECT_EQ(f->Kontakte().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.Ename->text(), u"Neu"_s);
    Klicken(f->ui.Babbrechen);
}

// With the mailing setting on, a new dialog line proposes the current mailing; the contact is
// marked as served only when the line is saved, not when it is abandoned.
TEST_F(KontakteZeilenTest, DialogzeileMarkiertMailingErstBeimSpeichern)
{
    Einstellen(u"Basis_KT_DialogTextLetztesMailing"_s, u"1"_s);
    Einstellen(u"Basis_Kontakte_AktuelleMailingAktion"_s, u"Frühjahr '26"_s);
    Einstellen(u"Basis_KT_DialogKontaktart"_s, u"Telefon"_s);
    Einstellen(u"Basis_KT_DialogDatumHeute"_s, u"1"_s);
    KontaktEinfuegen(1, u"Meier"_s);
    TFkontakte* f = Zeigen(1);
    f->ui.PCkontakte->setCurrentWidget(f->ui.TS_Dialog);
    Klicken(f->ui.B_Dialog_Neu);
    ASSERT_EQ(f->Dialog().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.E_Dialog_Kurztext->text(), u"Frühjahr '26"_s);
    EXPECT_EQ(f->ui.CoB_DialogMittel->currentText(), u"Telefon"_s);
    EXPECT_EQ(int(f->ui.DTP_Dialog->value()), int(std::floor(SQLJetzt())));
    Klicken(f->ui.B_Dialog_Abbrechen);
    EXPECT_EQ(Gespeichert(1, "KT_LetzteMailingAktion"), u"NULL"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM DIALOG)"_s), QStringList{u"0"_s});

    Klicken(f->ui.B_Dialog_Neu);
    Klicken(f->ui.B_Dialog_Neu);
    ASSERT_NE(f->Dialog().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Gespeichert(1, "KT_LetzteMailingAktion"), u"Frühjahr '26"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "DLG_Kontakt_ID" || ':' || "DLG_Zeile" || ':' || "DLG_Kurztext" || ':' || "DLG_KommMittel" FROM DIALOG)"_s),
              QStringList{u"1:1:Frühjahr '26:Telefon"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Marked "no contact": the mail addresses go on the blacklist with the save, compared without
// letter case; a refused save leaves none behind.
TEST_F(KontakteZeilenTest, BlacklistMitDemSpeichern)
{
    db().exec(uR"(INSERT INTO BLACKLISTMAIL ("BLM_Mailadresse") VALUES ('Job@Rad.de'))"_s);
    db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_EMail", "KT_Job_EMail", "KT_created_DT")
                 VALUES (1, 'Meier', 'eva@meier.de', 'job@rad.DE', CURRENT_DATE - DATE '1899-12-30'))"_s);
    TFkontakte* f = Zeigen(1);
    // The job address counts as listed, whatever its case.
    EXPECT_EQ(ListenWert(f, "KT_Blacklist_EmailJob"), u"True"_s);
    EXPECT_EQ(ListenWert(f, "KT_Blacklist_Email"), u"False"_s);
    EXPECT_FALSE(f->ui.B_Blacklist_Email->isVisible());
    EXPECT_TRUE(f->ui.B_Blacklist_EmailJob->isVisible());

    f->ui.PCkontakte->setCurrentWidget(f->ui.TSdiverses);
    Klicken(f->ui.CB_NichtKontaktieren);
    ASSERT_EQ(f->Kontakte().AQ, AQ_Aendern);
    // The required name emptied: the save is refused, and the blacklist stays as it was.
    f->ui.PCkontakte->setCurrentWidget(f->ui.TS_Kontakte);
    Tippen(f->ui.Ename, QString());
    Klicken(f->ui.Baendern);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(f->Kontakte().AQ, AQ_Aendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "BLM_Mailadresse" FROM BLACKLISTMAIL ORDER BY 1)"_s), QStringList{u"Job@Rad.de"_s});

    dialoge->clear();
    Tippen(f->ui.Ename, u"Meier"_s);
    Klicken(f->ui.Baendern);
    ASSERT_NE(f->Kontakte().AQ, AQ_Aendern) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Gespeichert(1, "KT_NichtKontaktieren"), u"true"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "BLM_Mailadresse" FROM BLACKLISTMAIL ORDER BY 1)"_s),
              (QStringList{u"Job@Rad.de"_s, u"eva@meier.de"_s}));
    EXPECT_TRUE(f->ui.B_Blacklist_Email->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Each quick search ends at rest on every list, and each line list's buttons follow the rows of
// the hit shown: change and delete only where its list holds rows, cancel off, every grid usable.
// The searches go from a contact with lines to one without and back, so that a list whose rows
// came or went since the last search must change its buttons.
TEST_F(KontakteZeilenTest, NachDerSchnellsucheRuhenAlleListen)
{
    KontaktEinfuegen(1, u"Adler"_s, u"Anna"_s);
    KontaktEinfuegen(2, u"Berg"_s, u"Bruno"_s);
    db().exec(uR"(INSERT INTO PARTNER ("PTN_Kontakt_ID", "PTN_Kurzname") VALUES (1, 'ADLER'))"_s);
    for (int z = 1; z <= 2; ++z)
        db().exec(uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext") VALUES (1, %1, 'Anruf %1'))"_s.arg(z));
    TFkontakte* f = Zeigen(2);
    ASSERT_TRUE(f);

    struct Knoepfe {
        const char* Liste;
        QPushButton* Neu;
        QPushButton* Aendern;
        QPushButton* Loeschen;
        QPushButton* Abbrechen;
        QTableView* Grid;
    };
    const Knoepfe Listen[] = {
        {"Kontakte", f->ui.Bneu, f->ui.Baendern, f->ui.Bloeschen, f->ui.Babbrechen, f->ui.DBG_Kontakte},
        {"Partner", f->ui.B_PTN_Neu, f->ui.B_PTN_Aendern, f->ui.B_PTN_Loeschen, f->ui.B_PTN_Abbrechen, f->ui.DBG_Partner},
        {"Lieferant", f->ui.B_Lieferant_neu, f->ui.B_Lieferant_aendern, f->ui.B_Lieferant_Loeschen,
         f->ui.B_Lieferant_abbrechen, f->ui.DBG_Lieferant},
        {"Kontaktaufnahme", f->ui.B_Kontaktaufnahme_Neu, f->ui.B_Kontaktaufnahme_Aendern,
         f->ui.B_Kontaktaufnahme_Loeschen, f->ui.B_Kontaktaufnahme_Abbrechen, f->ui.DBG_Kontaktaufnahme},
        {"Dialog", f->ui.B_Dialog_Neu, f->ui.B_Dialog_Aendern, f->ui.B_Dialog_Loeschen, f->ui.B_Dialog_Abbrechen,
         f->ui.DBG_Dialog},
    };
    const struct {
        const char* Suchtext;
        const char* Name;
        int Partner;
        int Dialog;
    } Faelle[] = {{"adler", "Adler", 1, 2}, {"berg", "Berg", 0, 0}, {"adler", "Adler", 1, 2}, {"anna", "Adler", 1, 2}};
    for (const auto& fall : Faelle) {
        SCOPED_TRACE(fall.Suchtext);
        Tippen(f->ui.Eschnellsuche, QString::fromLatin1(fall.Suchtext));
        Klicken(f->ui.Bsuchen);
        EXPECT_EQ(f->ui.Ename->text(), QString::fromLatin1(fall.Name));
        EXPECT_EQ(f->ui.DBG_Partner->model()->rowCount(), fall.Partner);
        EXPECT_EQ(f->ui.DBG_Dialog->model()->rowCount(), fall.Dialog);
        EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche"_s);
        EXPECT_TRUE(f->ui.Bsuchen->isEnabled());
        for (const Knoepfe& l : Listen) {
            SCOPED_TRACE(l.Liste);
            const bool Zeilen = l.Grid->model()->rowCount() > 0;
            EXPECT_TRUE(l.Grid->isEnabled());
            EXPECT_EQ(l.Neu->text(), u"Neu"_s);
            EXPECT_TRUE(l.Neu->isEnabled());
            EXPECT_EQ(l.Aendern->text(), u"Ändern"_s);
            EXPECT_EQ(l.Aendern->isEnabled(), Zeilen);
            EXPECT_EQ(l.Loeschen->text(), u"Löschen"_s);
            EXPECT_EQ(l.Loeschen->isEnabled(), Zeilen);
            EXPECT_EQ(l.Loeschen->toolTip(), Zeilen ? u"Datensatz löschen"_s : QString());
            EXPECT_EQ(l.Abbrechen->text(), u"Abbrechen"_s);
            EXPECT_FALSE(l.Abbrechen->isEnabled());
        }
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
