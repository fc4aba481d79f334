// Row clicks of a window's lists around the entry of a new record: while it is entered a click
// on another row changes nothing; once it is saved, given up or refused and given up, every click
// loads its row, and a change saved after the click lands on exactly that row. Worked through
// the contacts window's own buttons and a user's mouse clicks on the lists.
#include "masterdata/tests/kontakte_fixture.h"
#include "controls/FensterRegister.h"

#include "platform/ui/DateTimePicker.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QPushButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class DatenfensterKlickTest : public KontakteTest {
protected:
    // The lists take their time from a clock of the test that moves 10 seconds at each reading:
    // no two clicks fall within the span in which a second click on the same row is ignored.
    TFkontakte* Fenster()
    {
        TFkontakte* f = Oeffnen();
        UhrEinsetzen(f);
        return f;
    }
    void UhrEinsetzen(TFkontakte* f)
    {
        for (TDBGrid_plus* g : {f->ui.DBG_Kontakte, f->ui.DBG_Dialog, f->ui.DBG_Kontaktaufnahme})
            g->SetUhr([this] { return uhr += 10.0 / 86400.0; });
    }

    // A user's mouse click on the row whose field holds the text, in that field's column (the
    // first column of a head list counts every click and is no user's click on a row).
    static void ZeileKlicken(TDBGrid_plus* g, const QString& Feld, const QString& Text)
    {
        const int Spalte = g->ColIndex(Feld);
        ASSERT_GT(Spalte, 0) << Feld.toStdString();
        int Zeile = -1;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, Spalte).data().toString() == Text)
                Zeile = r;
        ASSERT_GE(Zeile, 0) << Text.toStdString();
        const QModelIndex i = g->model()->index(Zeile, Spalte);
        g->scrollTo(i);
        ASSERT_FALSE(g->visualRect(i).isEmpty()) << Feld.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }

    // Three contacts entered through the new-record button, each saved by its second click.
    void DreiNeueKontakte(TFkontakte* f)
    {
        for (const QString& Name : {u"Alpha"_s, u"Beta"_s, u"Gamma"_s}) {
            Klicken(f->ui.Bneu);
            ASSERT_EQ(f->Kontakte().AQ, AQ_Neu);
            Tippen(f->ui.Ename, Name);
            Klicken(f->ui.Bneu);
            ASSERT_NE(f->Kontakte().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
        }
    }

    static QStringList Namen()
    {
        return Zeilen(uR"(SELECT "KT_Name" FROM KONTAKTE ORDER BY "KT_ID")"_s);
    }

    double uhr = 46000.5;
};

// Whichever way the new record ends, the rows clicked afterwards are loaded one by one, and a
// change made after a click is stored on the clicked contact only, under its own key.
TEST_F(DatenfensterKlickTest, NachDemNeuenDatensatzLaedtJederKlickSeineZeile)
{
    struct Fall {
        const char* Name;
        // The fourth new record and how it ends; the name shown afterwards.
        std::function<void(TFkontakte*)> Ende;
        QStringList Gespeichert;
        QStringList Meldungen;
    };
    const Fall Faelle[] = {
        {"gespeichert",
         [](TFkontakte* f) {
             Klicken(f->ui.Bneu);
             Tippen(f->ui.Ename, u"Delta"_s);
             Klicken(f->ui.Bneu);
         },
         {u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Delta"_s},
         {}},
        {"abgebrochen",
         [](TFkontakte* f) {
             Klicken(f->ui.Bneu);
             Tippen(f->ui.Ename, u"Delta"_s);
             Klicken(f->ui.Babbrechen);
         },
         {u"Alpha"_s, u"Beta"_s, u"Gamma"_s},
         {}},
        {"abgelehnt, dann abgebrochen",
         [this](TFkontakte* f) {
             Klicken(f->ui.Bneu);
             Klicken(f->ui.Bneu); // no name: refused
             EXPECT_EQ(f->Kontakte().AQ, AQ_Neu);
             EXPECT_EQ(Meldungen().size(), 1);
             Klicken(f->ui.Babbrechen);
         },
         {u"Alpha"_s, u"Beta"_s, u"Gamma"_s},
         {u"Es fehlen notwendige Angaben:\r\nName"_s}},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        db().exec(u"DELETE FROM KONTAKTE"_s);
        TFkontakte* f = Fenster();
        DreiNeueKontakte(f);
        EXPECT_EQ(f->ui.Ename->text(), u"Gamma"_s);
        c.Ende(f);
        ASSERT_NE(f->Kontakte().AQ, AQ_Neu);
        EXPECT_EQ(Namen(), c.Gespeichert);

        TDBGrid_plus* g = f->ui.DBG_Kontakte;
        for (const QString& Name : {u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Alpha"_s}) {
            ZeileKlicken(g, u"KT_Name"_s, Name);
            EXPECT_EQ(f->ui.Ename->text(), Name);
            EXPECT_EQ(ListenWert(f, "KT_Name"), Name);
        }
        ZeileKlicken(g, u"KT_Name"_s, u"Beta"_s);
        const QString BetaID = ListenWert(f, "KT_ID");
        Klicken(f->ui.Baendern);
        ASSERT_EQ(f->Kontakte().AQ, AQ_Aendern);
        EXPECT_EQ(f->ui.Ename->text(), u"Beta"_s);
        Tippen(f->ui.Ename, u"O'Neill"_s);
        Klicken(f->ui.Baendern);
        EXPECT_NE(f->Kontakte().AQ, AQ_Aendern);

        QStringList Erwartet = c.Gespeichert;
        Erwartet[1] = u"O'Neill"_s;
        EXPECT_EQ(Namen(), Erwartet);
        EXPECT_EQ(Gespeichert(BetaID.toInt(), "KT_Name"), u"O'Neill"_s);
        EXPECT_EQ(f->ui.Ename->text(), u"O'Neill"_s);
        EXPECT_EQ(Meldungen(), c.Meldungen) << Meldungen().join(u"|"_s).toStdString();
        dialoge->clear();
        delete f;
    }
}

// While a new record is entered, a click on another row leaves the input alone, and the save
// stores the new record without touching the clicked one.
TEST_F(DatenfensterKlickTest, WaehrendDerEingabeZaehltKeinKlick)
{
    TFkontakte* f = Fenster();
    DreiNeueKontakte(f);
    Klicken(f->ui.Bneu);
    Tippen(f->ui.Ename, u"Delta"_s);
    ZeileKlicken(f->ui.DBG_Kontakte, u"KT_Name"_s, u"Alpha"_s);
    EXPECT_EQ(f->Kontakte().AQ, AQ_Neu);
    EXPECT_EQ(f->ui.Ename->text(), u"Delta"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kontakte().AQ, AQ_Neu);
    EXPECT_EQ(Namen(), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Delta"_s}));
    EXPECT_EQ(f->ui.Ename->text(), u"Delta"_s);
    ZeileKlicken(f->ui.DBG_Kontakte, u"KT_Name"_s, u"Alpha"_s);
    EXPECT_EQ(f->ui.Ename->text(), u"Alpha"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Changing starts on the row the list marks. The wheel moves the marked row at once and loads it
// a moment later; a change begun in between shows that row first and is stored on it, never on
// the row the controls showed before.
TEST_F(DatenfensterKlickTest, AendernBeginntAufDerMarkiertenZeile)
{
    TFkontakte* f = Fenster();
    DreiNeueKontakte(f);
    TDBGrid_plus* g = f->ui.DBG_Kontakte;
    ZeileKlicken(g, u"KT_Name"_s, u"Alpha"_s);
    ASSERT_EQ(f->ui.Ename->text(), u"Alpha"_s);
    const int Vorher = g->FDQ()->recNo();
    const QPoint p = g->viewport()->rect().center();
    QWheelEvent Rad(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, Vorher == 1 ? -120 : 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(g->viewport(), &Rad);
    ASSERT_NE(g->FDQ()->recNo(), Vorher);
    const QString Markiert = ListenWert(f, "KT_Name");
    const QString MarkiertID = ListenWert(f, "KT_ID");
    ASSERT_EQ(f->ui.Ename->text(), u"Alpha"_s); // not loaded yet

    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kontakte().AQ, AQ_Aendern);
    EXPECT_EQ(f->ui.Ename->text(), Markiert);
    Tippen(f->ui.Ename, u"Zeta"_s);
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kontakte().AQ, AQ_Aendern);
    EXPECT_EQ(Gespeichert(MarkiertID.toInt(), "KT_Name"), u"Zeta"_s);
    QStringList Erwartet{u"Alpha"_s, u"Beta"_s, u"Gamma"_s};
    Erwartet[Erwartet.indexOf(Markiert)] = u"Zeta"_s;
    EXPECT_EQ(Namen(), Erwartet);
    // The wheel's late click finds the changed row shown already.
    QTRY_VERIFY(!g->NachScroll_Timer()->isActive());
    EXPECT_EQ(f->ui.Ename->text(), u"Zeta"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The line lists of a contact the same way: lines entered through their own new-record button,
// a click on another line while the next one is entered does nothing, after its save or its
// cancel every click loads its line, and a change after a click lands on the clicked line.
TEST_F(DatenfensterKlickTest, ZeilenlistenNachNeuerZeile)
{
    struct Liste {
        QWidget* Seite;
        TDBGrid_plus* Grid;
        QAbstractButton* Neu;
        QAbstractButton* Aendern;
        QAbstractButton* Abbrechen;
        QLineEdit* Text;
        ui::DateTimePicker* Datum; // a date the line needs, or nullptr
    };
    struct Fall {
        const char* Name;
        std::function<Liste(TFkontakte*)> Teile;
        std::function<TDatenfensterTabelle&(TFkontakte*)> Tabelle;
        QString Feld;
        QString Gespeichert; // the lines as stored: key, line and text
    };
    const Fall Faelle[] = {
        {"Dialog",
         [](TFkontakte* f) {
             return Liste{f->ui.TS_Dialog, f->ui.DBG_Dialog, f->ui.B_Dialog_Neu, f->ui.B_Dialog_Aendern,
                          f->ui.B_Dialog_Abbrechen, f->ui.E_Dialog_Kurztext, nullptr};
         },
         [](TFkontakte* f) -> TDatenfensterTabelle& { return f->Dialog(); }, u"DLG_Kurztext"_s,
         uR"(SELECT "DLG_Kontakt_ID" || ':' || "DLG_Zeile" || ':' || "DLG_Kurztext" FROM DIALOG ORDER BY "DLG_Zeile")"_s},
        {"Kontaktaufnahme",
         [](TFkontakte* f) {
             return Liste{f->ui.TS_Kontaktaufnahme, f->ui.DBG_Kontaktaufnahme, f->ui.B_Kontaktaufnahme_Neu,
                          f->ui.B_Kontaktaufnahme_Aendern, f->ui.B_Kontaktaufnahme_Abbrechen,
                          f->ui.E_KontaktaufnahmeText1, f->ui.DTP_Kontaktaufnahme};
         },
         [](TFkontakte* f) -> TDatenfensterTabelle& { return f->Kontaktaufnahme(); }, u"KTA_Text1"_s,
         uR"(SELECT "KTA_KTID" || ':' || "KTA_Zeile" || ':' || "KTA_Text1" FROM KONTAKTAUFNAHME ORDER BY "KTA_Zeile")"_s},
    };
    // The dialog lines take their medium and date from the settings.
    Einstellen(u"Basis_KT_DialogKontaktart"_s, u"Telefon"_s);
    Einstellen(u"Basis_KT_DialogDatumHeute"_s, u"1"_s);
    // A new line as its user enters it.
    auto Eingeben = [](const Liste& l, const QString& Text) {
        if (l.Datum) {
            l.Datum->setFocus();
            l.Datum->setValue(46000);
        }
        Tippen(l.Text, Text);
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        db().exec(u"DELETE FROM DIALOG"_s);
        db().exec(u"DELETE FROM KONTAKTAUFNAHME"_s);
        db().exec(u"DELETE FROM KONTAKTE"_s);
        KontaktEinfuegen(1, u"Meier"_s);
        TFkontakte::Kontaktanzeigen(u"1"_s);
        TFkontakte* f = FensterRegister::Offen<TFkontakte>();
        ASSERT_TRUE(f);
        Gezeigt(f);
        UhrEinsetzen(f);
        const Liste l = c.Teile(f);
        f->ui.PCkontakte->setCurrentWidget(l.Seite);
        for (const QString& Text : {u"Anruf"_s, u"Brief"_s, u"Besuch"_s}) {
            Klicken(l.Neu);
            ASSERT_EQ(c.Tabelle(f).AQ, AQ_Neu);
            Eingeben(l, Text);
            Klicken(l.Neu);
            ASSERT_NE(c.Tabelle(f).AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
        }
        EXPECT_EQ(Zeilen(c.Gespeichert), (QStringList{u"1:1:Anruf"_s, u"1:2:Brief"_s, u"1:3:Besuch"_s}));
        EXPECT_EQ(l.Text->text(), u"Besuch"_s);

        // While the next line is entered, a click on another line changes nothing.
        Klicken(l.Neu);
        Eingeben(l, u"Mail"_s);
        ZeileKlicken(l.Grid, c.Feld, u"Anruf"_s);
        EXPECT_EQ(c.Tabelle(f).AQ, AQ_Neu);
        EXPECT_EQ(l.Text->text(), u"Mail"_s);
        Klicken(l.Abbrechen);
        ASSERT_NE(c.Tabelle(f).AQ, AQ_Neu);

        for (const QString& Text : {u"Anruf"_s, u"Brief"_s, u"Besuch"_s, u"Anruf"_s}) {
            ZeileKlicken(l.Grid, c.Feld, Text);
            EXPECT_EQ(l.Text->text(), Text);
        }
        ZeileKlicken(l.Grid, c.Feld, u"Brief"_s);
        Klicken(l.Aendern);
        ASSERT_EQ(c.Tabelle(f).AQ, AQ_Aendern);
        Tippen(l.Text, u"Brief an O'Neill"_s);
        Klicken(l.Aendern);
        EXPECT_NE(c.Tabelle(f).AQ, AQ_Aendern);
        EXPECT_EQ(Zeilen(c.Gespeichert),
                  (QStringList{u"1:1:Anruf"_s, u"1:2:Brief an O'Neill"_s, u"1:3:Besuch"_s}));

        // After a saved line as well.
        Klicken(l.Neu);
        Eingeben(l, u"Mail"_s);
        Klicken(l.Neu);
        ASSERT_NE(c.Tabelle(f).AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
        ZeileKlicken(l.Grid, c.Feld, u"Anruf"_s);
        EXPECT_EQ(l.Text->text(), u"Anruf"_s);
        Klicken(l.Aendern);
        Tippen(l.Text, u"Rückruf"_s);
        Klicken(l.Aendern);
        EXPECT_EQ(Zeilen(c.Gespeichert), (QStringList{u"1:1:Rückruf"_s, u"1:2:Brief an O'Neill"_s,
                                                      u"1:3:Besuch"_s, u"1:4:Mail"_s}));
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
        delete f;
    }
}

} // namespace
} // namespace korv::test
