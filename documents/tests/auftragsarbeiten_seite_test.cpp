// The labour page worked by its user: the duration typed in any of its edits, a free text work
// with the shop's default minutes, the refusals before a save, the catalogue tree searched from
// the text edit and cut to the bicycle's construction types, the levels a line takes from its
// node, a text kept twice in the catalogue and a node without its work.
#include "documents/tests/auftragsarbeiten_fixture.h"

#include "controls/FensterRegister.h"
#include "masterdata/Arbeitswerte.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace korv::test {
namespace {

class AuftragsarbeitenSeite : public ArbeitsseiteTest {
protected:
    void SetUp() override
    {
        ArbeitsseiteTest::SetUp();
        Beleg(true, 1, u"Arnold"_s, u"Rennrad"_s);
        Beleg(true, 2, u"Berger"_s, u"E-Bike"_s);
        Beleg(true, 3, u"Conrad"_s, u"City"_s);
    }
    static QAbstractButton* Button(TWerkstattbelegFenster* f, const char* Name)
    {
        return K<QAbstractButton>(f, QString::fromLatin1(Name));
    }
    static QStringList Dauer(TWerkstattbelegFenster* f, const QString& Vorsatz = {})
    {
        QStringList l;
        for (const char* e : {"Sekunden", "Minuten", "Stunden", "HundMin"})
            l << Edit(f, Vorsatz + QString::fromLatin1(e))->text();
        return l;
    }
};

// 3599 s are shown as 59,98 minutes, 1,00 hours and 00:59:59; typed minutes and hours give whole
// seconds; the saved line's sums show the same duration.
TEST_F(AuftragsarbeitenSeite, DauerInAllenEdits)
{
    TWerkstattbelegFenster* f = Oeffnen(true, u"Arnold"_s, u"Berger"_s);
    Klicken(Button(f, "BzeileNeu"));
    Tippen(Edit(f, u"Text"_s), u"Sattel montieren"_s);
    const struct {
        const char* Edit;
        const char* Getippt;
        QStringList Danach; // seconds, minutes, hours, h:Min:Sek
    } Faelle[] = {
        {"Minuten", "90", {u"5400"_s, u"90"_s, u"1,50"_s, u"01:30:00"_s}},
        {"Stunden", "2,5", {u"9000"_s, u"150,00"_s, u"2,5"_s, u"02:30:00"_s}},
        {"Sekunden", "3599", {u"3599"_s, u"59,98"_s, u"1,00"_s, u"00:59:59"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Edit);
        Tippen(Edit(f, QString::fromLatin1(c.Edit)), QString::fromLatin1(c.Getippt));
        EXPECT_EQ(Dauer(f).join(u" "_s).toStdString(), c.Danach.join(u" "_s).toStdString());
    }
    Klicken(Button(f, "BzeileNeu"));
    EXPECT_EQ(Zeilen(true, 1).join(u"\n"_s).toStdString(), "1|Sattel montieren|3599|NULL|NULL|NULL|NULL");
    EXPECT_EQ(Dauer(f, u"Total_"_s).join(u" "_s).toStdString(), "3599 59,98 1 00:59:59");
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A free text work left at 0 s takes the shop's default minutes when the text edit is left; a line
// still without time, and a work the document has already, are refused before the save.
TEST_F(AuftragsarbeitenSeite, FreieArbeitUndAbweisungen)
{
    Arbeit(1, 1, u"Schlauch wechseln"_s, 600);
    const struct {
        const char* Name;
        const char* Minuten; // the setting; null: none
        const char* Text;
        const char* Sekunden; // typed before the text
        const char* NachText; // the seconds once the text edit was left
        QString Meldung;      // the refusal of the save; empty: saved
    } Faelle[] = {
        {"Ohne Vorgabe bleibt 0", nullptr, "Klingel montieren", "0", "0",
         u"Es fehlen notwendige Angaben:\r\nGeplante Arbeitszeit"_s},
        {"Schon im Auftrag", nullptr, "Schlauch wechseln", "300", "300",
         u"Die Arbeit \"Schlauch wechseln\" ist in diesem Auftrag bereits in Zeile 1 vorhanden."_s},
        {"Vorgabe der Minuten", "15", "Lenkerband wickeln", "0", "900", {}},
        {"Getippte Zeit bleibt", "15", "Speichen spannen", "120", "120", {}},
    };
    TWerkstattbelegFenster* f = Oeffnen(true, u"Arnold"_s, u"Berger"_s);
    QStringList Gespeichert = Zeilen(true, 1);
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        // The cases without the setting come first.
        if (c.Minuten) {
            ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_WSA_MinutenFreiFormulierteArbeit"_s,
                                             QString::fromLatin1(c.Minuten).toInt(), Tdatentyp::i, false));
            GlobaleConfigsLesen();
        }
        dialoge->clear();
        Klicken(Button(f, "BzeileNeu"));
        ASSERT_EQ(f->Kern().Tabelle(f->Namen().Arbeiten)->AQ, AQ_Neu);
        Tippen(Edit(f, u"Sekunden"_s), QString::fromLatin1(c.Sekunden));
        Tippen(Edit(f, u"Text"_s), QString::fromUtf8(c.Text));
        QTest::keyClick(Edit(f, u"Text"_s), Qt::Key_Tab);
        EXPECT_EQ(Edit(f, u"Sekunden"_s)->text().toStdString(), std::string(c.NachText));
        Klicken(Button(f, "BzeileNeu"));
        if (c.Meldung.isEmpty()) {
            Gespeichert << u"%1|%2|%3|NULL|NULL|NULL|NULL"_s.arg(Gespeichert.size() + 1).arg(
                               QString::fromUtf8(c.Text), QString::fromLatin1(c.NachText));
            EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
        } else {
            EXPECT_EQ(Meldungen().join(u"\n"_s).toStdString(), c.Meldung.toStdString());
            EXPECT_EQ(f->Kern().Tabelle(f->Namen().Arbeiten)->AQ, AQ_Neu);
            Klicken(Button(f, "BzeileAbbrechen"));
        }
        EXPECT_EQ(Zeilen(true, 1).join(u"\n"_s).toStdString(), Gespeichert.join(u"\n"_s).toStdString());
    }
}

// The search button of the text edit reveals and selects every node that holds the text.
TEST_F(AuftragsarbeitenSeite, BaumSuchenAusDemTextEdit)
{
    TWerkstattbelegFenster* f = Oeffnen(true, u"Arnold"_s, u"Berger"_s);
    const struct {
        const char* Suche;
        QStringList Gewaehlt;
    } Faelle[] = {
        {"kette", {u"Kette"_s, u"Kette ölen"_s}},
        {"  PRÜFEN ", {u"Speichen prüfen"_s, u"Felgenband prüfen"_s}},
        {"Felge VergleichenBis nichts", {u"Felgenband prüfen"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Suche);
        Tippen(Edit(f, u"Text"_s), QString::fromUtf8(c.Suche));
        QTest::keyClick(Edit(f, u"Text"_s), Qt::Key_F12);
        QStringList Gewaehlt;
        for (QTreeWidgetItemIterator it(Baum(f)); *it; ++it)
            if ((*it)->isSelected()) {
                Gewaehlt << (*it)->text(0);
                for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                    EXPECT_TRUE(p->isExpanded()) << p->text(0).toStdString();
            }
        EXPECT_EQ(Gewaehlt.join(u", "_s).toStdString(), c.Gewaehlt.join(u", "_s).toStdString());
    }
    // Typing into the empty list started a new line; it is given up.
    Klicken(Button(f, "BzeileAbbrechen"));
    EXPECT_TRUE(Zeilen(true, 1).isEmpty());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The first new line of a document cuts the tree to its bicycle: a work shown only for racing
// bicycles, one hidden for e-bikes. A work four levels down keeps its root, the root's child and
// its parent as the line's levels.
TEST_F(AuftragsarbeitenSeite, BaumNachBauartUndEbenen)
{
    const QStringList Alle{u"Werkstatt"_s, u"Laufräder"_s, u"Schlauch wechseln"_s, u"Laufrad zentrieren"_s,
                           u"Speichen prüfen"_s, u"Felgenband prüfen"_s, u"Antrieb"_s, u"Kette"_s,
                           u"Pflege"_s, u"Kette ölen"_s, u"Nabe schmieren"_s};
    const struct {
        const char* Kunde;
        const char* Anderer;
        QStringList Fehlen;
    } Faelle[] = {
        {"Berger", "Arnold", {u"Kette ölen"_s, u"Nabe schmieren"_s}},
        {"Conrad", "Arnold", {u"Kette ölen"_s}},
        {"Arnold", "Berger", {}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Kunde);
        TWerkstattbelegFenster* f = Oeffnen(true, QString::fromLatin1(c.Kunde), QString::fromLatin1(c.Anderer));
        EXPECT_TRUE(f->Arbeitsseite()->BauartGeaendert());
        Klicken(Button(f, "BzeileNeu"));
        EXPECT_FALSE(f->Arbeitsseite()->BauartGeaendert());
        QStringList Erwartet = Alle;
        for (const QString& t : c.Fehlen)
            Erwartet.removeAll(t);
        EXPECT_EQ(Beschriftungen(f).join(u", "_s).toStdString(), Erwartet.join(u", "_s).toStdString());
        Klicken(Button(f, "BzeileAbbrechen"));
    }
    // Arnold's racing bicycle: the chain is oiled.
    TWerkstattbelegFenster* f = FensterRegister::Offen<TF_Auftrag>();
    Hinzufuegen(f, u"Kette ölen"_s);
    EXPECT_EQ(Zeilen(true, 1).join(u"\n"_s).toStdString(), "1|Kette ölen|180|NULL|Werkstatt|Antrieb|Pflege");
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A node clicked shows its work's values without starting a line (the first of a text kept twice,
// which is told); a node without a work opens the catalogue window on it.
TEST_F(AuftragsarbeitenSeite, KnotenKlick)
{
    db().exec(uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (7, 'Nabe schmieren', 1000))"_s);
    TWerkstattbelegFenster* f = Oeffnen(true, u"Arnold"_s, u"Berger"_s);
    KnotenKlicken(f, u"Nabe schmieren"_s);
    EXPECT_EQ(Meldungen().join(u"\n"_s).toStdString(),
              "Den Eintrag  \"Nabe schmieren\"  gibt es  2 mal in den Arbeitswerten. Prüfen Sie bitte die "
              "Datensätze im Fenster \"Arbeitswerte\".");
    EXPECT_EQ(Edit(f, u"Text"_s)->text().toStdString(), "Nabe schmieren");
    EXPECT_EQ(Dauer(f).join(u" "_s).toStdString(), "900 15 0,25 00:15:00");
    EXPECT_EQ(f->Kern().Tabelle(f->Namen().Arbeiten)->AQ, AQ_ohneZiel);

    dialoge->clear();
    dialoge->answer(ui::DialogButton::Cancel);
    KnotenKlicken(f, u"Laufräder"_s);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(u"Ein zu dem Text"_s)) << Meldungen().first().toStdString();
    EXPECT_TRUE(Meldungen().first().contains(u"Laufräder"_s)) << Meldungen().first().toStdString();
    EXPECT_NE(FensterRegister::Offen<TF_WerkstattAW>(), nullptr);
    EXPECT_EQ(f->Kern().Tabelle(f->Namen().Arbeiten)->AQ, AQ_ohneZiel);
    EXPECT_TRUE(Zeilen(true, 1).isEmpty());
}

// The tree's context menu: a right click selects the node (the order's page takes it at once);
// "Dem Auftrag neu hinzufügen" adds it as a line, the order's "In den Arbeitswerten bearbeiten"
// shows it in the catalogue window.
TEST_F(AuftragsarbeitenSeite, Kontextmenue)
{
    Beleg(false, 1, u"Kunde"_s, u"City"_s);
    Beleg(false, 2, u"Anderer"_s, u"City"_s);
    auto Waehlen = [](TWerkstattbelegFenster* f, const QString& Knoten, const QString& Eintrag) {
        QTreeWidgetItem* k = ArbeitsseiteTest::Knoten(f, Knoten);
        ASSERT_NE(k, nullptr);
        Baum(f)->scrollToItem(k);
        const QPoint p = Baum(f)->visualItemRect(k).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, Baum(f)->viewport()->mapToGlobal(p));
        QApplication::sendEvent(Baum(f)->viewport(), &e);
        QMenu* m = f->Arbeitsseite()->Kontextmenue();
        ASSERT_TRUE(m->isVisible());
        EXPECT_EQ(Baum(f)->selectedItems(), QList<QTreeWidgetItem*>{k});
        for (QAction* a : m->actions())
            if (a->text() == Eintrag) {
                m->setActiveAction(a);
                QTest::keyClick(m, Qt::Key_Return);
                EXPECT_FALSE(m->isVisible());
                return;
            }
        ADD_FAILURE() << Eintrag.toStdString();
    };

    TWerkstattbelegFenster* a = Oeffnen(false, u"Kunde"_s, u"Anderer"_s);
    QStringList Eintraege;
    for (const QAction* e : a->Arbeitsseite()->Kontextmenue()->actions())
        Eintraege << e->text();
    EXPECT_EQ(Eintraege.join(u", "_s).toStdString(), "Dem Auftrag neu hinzufügen");
    Waehlen(a, u"Schlauch wechseln"_s, u"Dem Auftrag neu hinzufügen"_s);
    EXPECT_EQ(Zeilen(false, 1).join(u"\n"_s).toStdString(), "1|Schlauch wechseln|600|NULL|Werkstatt|Laufräder|NULL");

    TWerkstattbelegFenster* f = Oeffnen(true, u"Arnold"_s, u"Berger"_s);
    Waehlen(f, u"Speichen prüfen"_s, u"In den Arbeitswerten bearbeiten"_s);
    // The order's page took the node at once, without starting a line.
    EXPECT_EQ(Edit(f, u"Text"_s)->text().toStdString(), "Speichen prüfen");
    EXPECT_EQ(Edit(f, u"Hebesatz"_s)->text().toStdString(), "150");
    EXPECT_EQ(f->Kern().Tabelle(f->Namen().Arbeiten)->AQ, AQ_ohneZiel);
    TF_WerkstattAW* w = FensterRegister::Offen<TF_WerkstattAW>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(K<QLineEdit>(w, u"E_Text"_s)->text().toStdString(), "Speichen prüfen");
    EXPECT_TRUE(Zeilen(true, 1).isEmpty());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
