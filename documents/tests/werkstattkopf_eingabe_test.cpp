// The input helps of the quote and order heads as the counter uses them: the brand completed while
// it is typed, brand, model and colour taken from the values the orders hold, the colour choice,
// the due date removed with its button, and the links from an order to its quote and invoice and
// back.
#include "documents/tests/werkstattkopf_fixture.h"

#include "controls/FensterRegister.h"
#include "documents/DebRechFenster.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "tests/support/EditKnoepfe.h"

#include <QPushButton>
#include <QToolButton>

namespace korv::test {
namespace {

class WerkstattkopfEingabe : public WerkstattkopfTest {
protected:
    void SetUp() override
    {
        WerkstattkopfTest::SetUp();
        db().exec(u"DELETE FROM DEBRECHHEAD"_s);
        // The brands, models and colours of three orders of the last days.
        const QString Neu = uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Prio", "WSA_Kunde_Name",
            "WSA_Objekt_Marke", "WSA_Objekt_Modell", "WSA_Objekt_Farbe", "WSA_created_DT")
            VALUES (%1, 'angelegt', 'hoch', 'Kunde %1', '%2', '%3', '%4', %5))"_s;
        db().exec(QStringList{Neu.arg(1).arg(u"Velora"_s, u"Tour"_s, u"blau"_s).arg(Heute() - 5),
                              Neu.arg(2).arg(u"Vento"_s, u"Touring"_s, u"grün"_s).arg(Heute() - 6),
                              Neu.arg(3).arg(u"Radix"_s, u"Sport"_s, u"rot"_s).arg(Heute() - 7)});
    }
    void TearDown() override
    {
        WerkstattkopfTest::TearDown();
        db().exec(u"DELETE FROM DEBRECHHEAD"_s);
    }

    // The keys typed into the edit as a person types them, the old text gone first.
    static void MarkeTippen(QLineEdit* e, const QString& Text, bool Ruecktaste = false)
    {
        Tippen(e, Text);
        if (Ruecktaste)
            QTest::keyClick(e, Qt::Key_Backspace);
    }
    // F12 in the edit (or a click on its right button), the row of the lookup's list with the
    // text taken; the values it listed, sorted. The window is active again once the dialog is
    // gone, as on a desktop.
    static QStringList Nachschlagen(QWidget* f, QLineEdit* Edit, const QString& Feld, const QString& Text,
                                    bool MitKnopf = false)
    {
        QStringList Gelistet;
        {
            Dialoge d;
            d.Bei([&](QWidget* w) {
                auto* g = w->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
                ASSERT_NE(g, nullptr);
                data::Dataset* q = g->FDQ();
                q->fetchAll();
                int Zeile = -1;
                for (int r = 0; r < q->recordCount(); ++r) {
                    Gelistet << q->value(r, q->fieldByName(Feld)->index()).toString();
                    if (Gelistet.last() == Text)
                        Zeile = r;
                }
                ASSERT_GE(Zeile, 0) << Text.toStdString();
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
                QTest::mouseClick(w->findChild<QPushButton*>(u"BallesUebernehmen"_s), Qt::LeftButton);
            });
            Edit->setFocus();
            if (MitKnopf)
                RechtsKlicken(qobject_cast<ui::ButtonedEdit*>(Edit));
            else
                QTest::keyClick(Edit, Qt::Key_F12);
            EXPECT_EQ(d.Offen(), 0);
        }
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        Gelistet.sort();
        return Gelistet;
    }
    // Clicks the left button inside the edit, as the user does.
    static void LinksKlicken(ui::ButtonedEdit* Edit)
    {
        EXPECT_TRUE(EditKnopfKlicken(Edit, Edit->leftButton())) << "kein linker Knopf in " << Edit->objectName().toStdString();
    }
    static void RechtsKlicken(ui::ButtonedEdit* Edit)
    {
        ASSERT_NE(Edit, nullptr);
        EXPECT_TRUE(EditKnopfKlicken(Edit, Edit->rightButton())) << "kein rechter Knopf in " << Edit->objectName().toStdString();
    }
    // The page of the tab widget, chosen by a click on its tab.
    static void SeiteKlicken(QTabWidget* PC, QWidget* Seite)
    {
        QTabBar* Leiste = PC->tabBar();
        QTest::mouseClick(Leiste, Qt::LeftButton, {}, Leiste->tabRect(PC->indexOf(Seite)).center());
    }
    static QString GezeigteID(TDatenfensterForm* f, const QString& Feld)
    {
        const data::Dataset* q = f->Kopf().FDQ;
        return q && q->isOpen() && !q->isEmpty() ? q->fieldByName(Feld)->asString() : QString();
    }
};

// Typing a brand completes it from the last year's brands, the completed rest selected so that
// the next letter types over it; Backspace takes the last letter back with the rest. The brand
// shown is the one saved. The quote completes alike; without the shop's setting nothing is
// completed.
TEST_F(WerkstattkopfEingabe, MarkeWirdBeimTippenErgaenzt)
{
    TF_Auftrag* f = Auftraege();
    NeuMitKunde(f, u"Sommer"_s, f->ui.E_KontaktMobil, u"0171 5"_s);
    const struct {
        const char* Fall;
        QString Tasten;
        bool Ruecktaste;
        QString Text, Markiert;
    } Faelle[] = {
        {"ein Buchstabe", u"v"_s, false, u"Velora"_s, u"elora"_s},
        {"zwei Buchstaben", u"ve"_s, false, u"Velora"_s, u"lora"_s},
        {"ueber die Ergaenzung weiter", u"ven"_s, false, u"Vento"_s, u"to"_s},
        {"andere Schreibung", u"RAD"_s, false, u"Radix"_s, u"ix"_s},
        {"keine Marke passt", u"vx"_s, false, u"Vx"_s, QString()},
        {"Ruecktaste", u"ven"_s, true, u"Ve"_s, QString()},
        {"Ruecktaste nach einem Buchstaben", u"v"_s, true, QString(), QString()},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        MarkeTippen(f->ui.E_ObjektMarke, c.Tasten, c.Ruecktaste);
        EXPECT_EQ(f->ui.E_ObjektMarke->text(), c.Text);
        EXPECT_EQ(f->ui.E_ObjektMarke->selectedText(), c.Markiert);
    }
    MarkeTippen(f->ui.E_ObjektMarke, u"ve"_s);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Objekt_Marke\" FROM AUFTRAG WHERE \"WSA_Kunde_Name\" = 'Sommer'"_s),
              QStringList{u"Velora"_s});

    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    if (a->Kopf().AQ == AQ_Suchen)
        Klicken(a->ui.Babbrechen);
    Klicken(a->ui.Bneu);
    ASSERT_EQ(a->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    MarkeTippen(a->ui.E_ObjektMarke, u"r"_s);
    EXPECT_EQ(a->ui.E_ObjektMarke->text(), u"Radix"_s);
    delete a;
    delete f;

    Schalten(u"Basis_WSA_MarkensucheAutomatisch"_s, false);
    f = Auftraege();
    NeuKlicken(f);
    MarkeTippen(f->ui.E_ObjektMarke, u"ve"_s);
    EXPECT_EQ(f->ui.E_ObjektMarke->text(), u"ve"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// Brand and model from the values the orders hold, narrowed by the typed text (a completion
// still selected is cut off first, so "ve" finds both brands); the colour from the colour
// choice. Each value taken changes the order shown, and its save stores them.
TEST_F(WerkstattkopfEingabe, MarkeModellUndFarbeNachgeschlagen)
{
    KundenAuftrag(4, u"angelegt"_s, Heute() + 3);
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;
    AuftragKlicken(f, 4);

    MarkeTippen(u.E_ObjektMarke, u"ve"_s);
    ASSERT_EQ(u.E_ObjektMarke->selectedText(), u"lora"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(Nachschlagen(f, u.E_ObjektMarke, u"WSA_Objekt_Marke"_s, u"Vento"_s),
              (QStringList{u"Velora"_s, u"Vento"_s}));
    EXPECT_EQ(u.E_ObjektMarke->text(), u"Vento"_s);

    Tippen(u.E_ObjektModell, u"tou"_s);
    EXPECT_EQ(Nachschlagen(f, u.E_ObjektModell, u"WSA_Objekt_Modell"_s, u"Touring"_s),
              (QStringList{u"Tour"_s, u"Touring"_s}));
    EXPECT_EQ(u.E_ObjektModell->text(), u"Touring"_s);

    // The colour edit's left button, the colour choice, says so when the mouse rests on it.
    const auto LinkerKnopf = [](const ui::ButtonedEdit* e) -> QToolButton* {
        for (QToolButton* b : e->findChildren<QToolButton*>())
            if (b->defaultAction() == e->leftButton())
                return b;
        return nullptr;
    };
    ASSERT_NE(LinkerKnopf(u.E_ObjektFarbe), nullptr);
    EXPECT_EQ(LinkerKnopf(u.E_ObjektFarbe)->toolTip(), u"Schnelle Farbwahl"_s);
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    ASSERT_NE(LinkerKnopf(a->ui.E_ObjektFarbe), nullptr);
    EXPECT_EQ(LinkerKnopf(a->ui.E_ObjektFarbe)->toolTip(), u"Schnelle Farbwahl"_s);
    a->close();
    Gezeigt(f);

    Tippen(u.E_ObjektFarbe, u"Rot"_s);
    {
        Dialoge d;
        d.Bei([](QWidget* w) {
            auto* l = w->findChild<ui::CheckListBox*>(u"CLB_Farbe"_s);
            ASSERT_NE(l, nullptr);
            // The colour typed is ticked already; black is added.
            EXPECT_TRUE(Angekreuzt(l, u"  rot"_s));
            Ankreuzen(l, u"  schwarz"_s);
            QTest::mouseClick(w->findChild<QPushButton*>(u"B_OK"_s), Qt::LeftButton);
        });
        u.E_ObjektFarbe->setFocus();
        QTest::keyClick(u.E_ObjektFarbe, Qt::Key_F11);
        EXPECT_EQ(d.Offen(), 0);
    }
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(u.E_ObjektFarbe->text(), u"rot/schwarz"_s);

    Klicken(u.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"WSA_Objekt_Marke\", \"WSA_Objekt_Modell\", \"WSA_Objekt_Farbe\" FROM AUFTRAG "
                     u"WHERE \"WSA_ID\" = 4"_s),
              QStringList{u"Vento|Touring|rot/schwarz"_s});
}

// A booked document may not change: a brand or model taken from the lookup (F12 or the edit's
// right button) is refused with the reason, and the edit shows the stored value again (an empty
// brand, the model "Tour" that the lookup takes as its filter), in the order as in the quote;
// nothing is stored, and the next document shows its own values.
TEST_F(WerkstattkopfEingabe, GebuchterBelegBehaeltSeineObjektwerte)
{
    KundenAuftrag(5, u"GEBUCHT"_s, Heute() + 3, u"\"WSA_Objekt_Modell\""_s, u"'Tour'"_s);
    db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_Kunde_Mobil", "ANG_Objekt_Modell")
        VALUES (7, 'GEBUCHT', 'Arnold', '0171 1', 'Tour'))"_s);
    TF_Auftrag* f = Auftraege();
    AuftragKlicken(f, 5);
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    if (a->Kopf().AQ == AQ_Suchen)
        Klicken(a->ui.Babbrechen);
    ZeileKlicken(a, u"ANGEBOT"_s, u"ANG_ID"_s, u"7"_s);
    const struct {
        const char* Fall;
        TWerkstattbelegFenster* Fenster;
        QLineEdit* Edit;
        QString Feld, Gewaehlt, Gespeichert;
        bool MitKnopf;
    } Faelle[] = {
        {"Auftrag Marke F12", f, f->ui.E_ObjektMarke, u"WSA_Objekt_Marke"_s, u"Vento"_s, QString(), false},
        {"Auftrag Modell Knopf", f, f->ui.E_ObjektModell, u"WSA_Objekt_Modell"_s, u"Touring"_s, u"Tour"_s, true},
        {"Angebot Marke Knopf", a, a->ui.E_ObjektMarke, u"WSA_Objekt_Marke"_s, u"Vento"_s, QString(), true},
        {"Angebot Modell F12", a, a->ui.E_ObjektModell, u"WSA_Objekt_Modell"_s, u"Touring"_s, u"Tour"_s, false},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        c.Fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.Fenster));
        ASSERT_EQ(c.Edit->text(), c.Gespeichert);
        Nachschlagen(c.Fenster, c.Edit, c.Feld, c.Gewaehlt, c.MitKnopf);
        EXPECT_EQ(Meldungen(), QStringList{u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s});
        dialoge->clear();
        EXPECT_EQ(c.Edit->text(), c.Gespeichert);
        EXPECT_NE(c.Fenster->Kopf().AQ, AQ_Aendern);
    }
    EXPECT_EQ(Zeilen(u"SELECT COALESCE(\"WSA_Objekt_Marke\", ''), \"WSA_Objekt_Modell\" FROM AUFTRAG WHERE \"WSA_ID\" = 5"_s),
              QStringList{u"|Tour"_s});
    EXPECT_EQ(Zeilen(u"SELECT COALESCE(\"ANG_Objekt_Marke\", ''), \"ANG_Objekt_Modell\" FROM ANGEBOT"_s),
              QStringList{u"|Tour"_s});
    // The next order shows its own brand, not the refused one.
    AuftragKlicken(f, 1);
    EXPECT_EQ(f->ui.E_ObjektMarke->text(), u"Velora"_s);
}

// The "x" beside the due date empties it (the order's due time with it) as a change of the
// document shown, which its save stores; a booked order keeps its date and says why.
TEST_F(WerkstattkopfEingabe, ZieldatumEntfernt)
{
    KundenAuftrag(4, u"angelegt"_s, Heute() + 3, u"\"WSA_ErledigenBis_Zeit\""_s, u"'10:00'"_s);
    KundenAuftrag(5, u"GEBUCHT"_s, Heute() + 3, u"\"WSA_ErledigenBis_Zeit\""_s, u"'10:00'"_s);
    db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_Kunde_Mobil", "ANG_ErledigenBis_DT")
        VALUES (7, 'angelegt', 'Arnold', '0171 1', %1))"_s.arg(Heute() + 3));
    TF_Auftrag* f = Auftraege();
    const QString Termin = Tag(3).toString(u"dd.MM.yyyy"_s);

    AuftragKlicken(f, 5);
    Klicken(f->findChild<QToolButton*>(u"BzieldatumWeg"_s));
    EXPECT_EQ(Meldungen(), QStringList{u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s});
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_TRUE(f->ui.DTPdeadline->shownText().endsWith(Termin)) << f->ui.DTPdeadline->shownText().toStdString();
    EXPECT_EQ(f->ui.CoBdeadlineUhrzeit->currentText(), u"10:00"_s);
    dialoge->clear();

    AuftragKlicken(f, 4);
    auto* Weg = f->findChild<QToolButton*>(u"BzieldatumWeg"_s);
    ASSERT_NE(Weg, nullptr);
    EXPECT_EQ(Weg->toolTip(), u"Fertigstellungstermin entfernen"_s);
    Klicken(Weg);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_TRUE(f->ui.DTPdeadline->showsQuestionMark());
    EXPECT_TRUE(f->ui.CoBdeadlineUhrzeit->currentText().isEmpty());
    Klicken(f->ui.Baendern);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT COALESCE(\"WSA_ErledigenBis_DT\", 0), COALESCE(\"WSA_ErledigenBis_Zeit\", '') FROM AUFTRAG "
                     u"WHERE \"WSA_ID\" IN (4, 5) ORDER BY \"WSA_ID\""_s),
              (QStringList{u"0|"_s, u"%1|10:00"_s.arg(Heute() + 3)}));

    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    ZeileKlicken(a, u"ANGEBOT"_s, u"ANG_ID"_s, u"7"_s);
    Klicken(a->findChild<QToolButton*>(u"BzieldatumWeg"_s));
    EXPECT_EQ(a->Kopf().AQ, AQ_Aendern);
    EXPECT_TRUE(a->ui.DTPdeadline->showsQuestionMark());
    Klicken(a->ui.Baendern);
    EXPECT_NE(a->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(Zeilen(u"SELECT COALESCE(\"ANG_ErledigenBis_DT\", 0) FROM ANGEBOT"_s), QStringList{u"0"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

// The links of the numbers: from an order to the quote it came from and to its invoice, from the
// quote back to the order; each opens the other window on that document alone. An order without
// a link opens nothing.
TEST_F(WerkstattkopfEingabe, VerweiseOeffnenAngebotRechnungUndAuftrag)
{
    KundenAuftrag(4, u"angelegt"_s, 0, u"\"WSA_AngebotsID\", \"WSA_RechnungsID\""_s, u"7, 9"_s);
    KundenAuftrag(5, u"angelegt"_s, 0);
    db().exec(QStringList{
        uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_Kunde_Mobil", "ANG_AuftragsID")
            VALUES (7, 'angelegt', 'Arnold', '0171 1', 4))"_s,
        uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name") VALUES (8, 'angelegt', 'Berg'))"_s,
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2")
            VALUES (9, 'angelegt', %1, 'Arnold'))"_s.arg(Heute()),
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Rechnungsdatum", "DRH_Kunde_Name2")
            VALUES (10, 'angelegt', %1, 'Berg'))"_s.arg(Heute())});
    TF_Auftrag* f = Auftraege();

    AuftragKlicken(f, 5);
    SeiteKlicken(f->ui.PC_Auftrag, f->ui.TSdiverses);
    LinksKlicken(f->ui.E_AngebotsID);
    LinksKlicken(f->ui.E_RechnungsID);
    EXPECT_EQ(FensterRegister::Offen<TF_Angebot>(), nullptr);
    EXPECT_EQ(FensterRegister::Offen<TFDebRech>(), nullptr);

    AuftragKlicken(f, 4);
    LinksKlicken(f->ui.E_AngebotsID);
    TF_Angebot* a = FensterRegister::Offen<TF_Angebot>();
    ASSERT_NE(a, nullptr);
    Gezeigt(a);
    EXPECT_EQ(a->DBG(a->Kopf())->model()->rowCount(), 1);
    EXPECT_EQ(GezeigteID(a, u"ANG_ID"_s), u"7"_s);
    EXPECT_EQ(a->ui.E_AuftragsID->text(), u"4"_s);

    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    LinksKlicken(f->ui.E_RechnungsID);
    TFDebRech* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    Gezeigt(r);
    EXPECT_EQ(r->ui.DBG_DebRechHead->model()->rowCount(), 1);
    EXPECT_EQ(r->ui.ErgNr->text(), u"9"_s);

    // From the quote back: the order window shows that order alone.
    Gezeigt(a);
    SeiteKlicken(a->ui.PC_Angebot, a->ui.TSdiverses);
    LinksKlicken(a->ui.E_AuftragsID);
    EXPECT_EQ(f->DBG(f->Kopf())->model()->rowCount(), 1);
    EXPECT_EQ(GezeigteID(f, u"WSA_ID"_s), u"4"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
}

} // namespace
} // namespace korv::test
