// Printing from the daily-business window as the counter does it: the current case or the shown
// cases go out as the overview, the customer sheet or the supplier order, chosen from the cases;
// the letters carry the customer's or the supplier's address; the printer chosen with "Drucken
// mit Wahl der Standard-Einstellungen" takes that print; the preview keeps its place; and the
// layout preview of the global settings shows an order still to be placed. Printers are the PDF
// printer into files, read back with pdftotext.
#include "documents/tests/belegdruck_fenster_fixture.h"
#include "documents/tests/tagesgeschaeft_fixture.h"

#include "core/Programm.h"
#include "database/business/TagesgeschaeftDruckwahl.h"
#include "shell/Cockpit.h"
#include "shell/schilder/Druckereinrichtung.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class TagesgeschaeftDruck : public TagesgeschaeftFensterTest {
protected:
    void SetUp() override
    {
        TagesgeschaeftFensterTest::SetUp();
        firma_ = Programm().FirmenDaten;
        Programm().FirmenDaten.Firma_Name1 = u"Radhaus Adler"_s;
        db().exec(QStringList{
            u"DELETE FROM LIEFERANT"_s, u"DELETE FROM KONTAKTE"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Anrede", "KT_Name", "KT_Adresse1", "KT_PLZ", "KT_Ort") VALUES (11, 'Firma', 'Radgross GmbH', 'Hafenstr. 1', '20095', 'Hamburg'))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (12, 'Speiche AG'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname", "LFT_KundenNr", "LFT_TextUnterAuftrag") VALUES (11, 'Radgross', 'K-4711', 'Lieferung frei Haus'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (12, 'Speiche'))"_s});
        Druck = std::make_unique<TDruckUmgebung>();
        Druck->DruckerSpeichern(u"Tagesgeschaeft_Liste"_s, u"tg.pdf"_s);
    }
    void TearDown() override
    {
        Programm().FirmenDaten = firma_;
        TagesgeschaeftFensterTest::TearDown();
        db().exec(QStringList{u"DELETE FROM LIEFERANT"_s, u"DELETE FROM KONTAKTE"_s});
        Druck.reset();
    }
    struct TKunde {
        const char *Anrede, *Vorname, *Name;
    };
    // A case of the group (its origin "L" and that number) with 3 × 10,00, a surcharge of 2,00 a
    // unit and a deposit of 5,00: 36,00 gross, 31,00 to pay.
    static void Vorfall(int ID, int Gruppe, const QString& Typ, const QString& Zustand, int Lieferant, TKunde k,
                        double Menge = 3)
    {
        QList<std::pair<QString, QString>> f{{u"TG_Typ"_s, u"'%1'"_s.arg(Typ)},
                                             {u"TG_Zustand"_s, u"'%1'"_s.arg(Zustand)},
                                             {u"TG_Bereich"_s, u"'Laden'"_s},
                                             {u"TG_HerkunftBereich"_s, u"'L'"_s},
                                             {u"TG_HerkunftID"_s, QString::number(Gruppe)},
                                             {u"TG_Menge"_s, QString::number(Menge)},
                                             {u"TG_Einheit"_s, u"'Stück'"_s},
                                             {u"TG_VK1_Grund"_s, u"10"_s},
                                             {u"TG_Aufpreis"_s, u"2"_s},
                                             {u"TG_AufpreisTyp"_s, u"'Stück'"_s},
                                             {u"TG_USt_ProzentZahl"_s, u"19"_s},
                                             {u"TG_Anzahlung"_s, u"5"_s},
                                             {u"TG_Art_ID"_s, QString::number(100 + ID)},
                                             {u"TG_ArtNr_Eigen"_s, u"'E-%1'"_s.arg(ID)},
                                             {u"TG_ArtNr_Lieferant"_s, u"'B-%1'"_s.arg(ID)},
                                             {u"TG_ArtText_Eigen1"_s, u"'Mantel %1'"_s.arg(ID)}};
        if (Lieferant)
            f.append({u"TG_LieferantID"_s, QString::number(Lieferant)});
        const std::pair<const char*, const char*> Kunde[] = {
            {"TG_Kunde_Anrede", k.Anrede}, {"TG_Kunde_Vorname", k.Vorname}, {"TG_Kunde_Name", k.Name}};
        for (const auto& [Feld, Wert] : Kunde)
            if (*Wert)
                f.append({QString::fromUtf8(Feld), u"'%1'"_s.arg(QString::fromUtf8(Wert))});
        Fall(ID, f);
    }
    // The printout of the menu item's part ("Aktueller Datensatz" or "Auswahl") on the stored printer.
    QString Drucken(TFTagesgeschaeft* f, const QString& Teil)
    {
        EXPECT_TRUE(MenueWaehlen(f, {u"Report"_s, Teil, u"Drucken"_s}));
        return Druck->Abholen(u"tg.pdf"_s);
    }
    enum class Art { Uebersicht, Kunde, Bestellung, Nichts };
    static Art Design(const QString& Text)
    {
        const bool u = Text.contains(u"Preis total Brutto:"_s), k = Text.contains(u"Summe Zahlbetrag Brutto:"_s),
                   b = Text.contains(u"Bestell-Nummer"_s);
        if (u + k + b != 1)
            return Art::Nichts;
        return u ? Art::Uebersicht : k ? Art::Kunde : Art::Bestellung;
    }

    std::unique_ptr<TDruckUmgebung> Druck;
    TFirmenDaten firma_;
};

// "Aktueller Datensatz" / "Drucken": an order still to be placed goes to its supplier, the same
// case once ordered to its customer, and a case without a customer's name into the overview.
TEST_F(TagesgeschaeftDruck, EinVorfallJeDesign)
{
    Vorfall(1, 1, u"Bestellung"_s, u"angelegt"_s, 11, {"Herr", "Max", "Meier"});
    Vorfall(2, 1, u"Bestellung"_s, u"Bestellt"_s, 11, {"Herr", "Max", "Meier"});
    Vorfall(3, 1, u"Bestellung"_s, u"Bestellt"_s, 11, {"", "", ""});
    Vorfall(4, 1, u"Bestellung"_s, u"Liegt bereit"_s, 12, {"Firma", "Radhaus", "Nord GmbH"});
    TFTagesgeschaeft* f = Oeffnen();
    ASSERT_EQ(Liste(f), (QList<qint64>{1, 2, 3, 4}));
    const struct {
        int ID;
        Art Design;
        QStringList Teile;
    } Faelle[] = {
        {1, Art::Bestellung,
         {u"Bestellung"_s, u"B-1 3 Mantel 1 101 (E-1)"_s, u"Firma Radgross GmbH"_s, u"Hafenstr. 1"_s,
          u"20095 Hamburg"_s, u"Kunden-Nr: K-4711"_s, u"Lieferung frei Haus"_s, u"Radhaus Adler"_s}},
        {2, Art::Kunde,
         {u"Herr Max Meier"_s, u"2 Laden, Bestellung (Bestellt)"_s,
          u"Artikel-ID 102 (E-2) Mantel 2"_s, u"Bereits geleistete Anzahlung: 5,00 €"_s,
          u"3 Stück x 10,00 (+ Stück 2,00 €) Brutto: 31,00"_s, u"Summe Zahlbetrag Brutto: 31,00"_s}},
        {3, Art::Uebersicht,
         {u"Tagesgeschäft"_s, u"3 Laden, Bestellung (Bestellt)"_s, u"Artikeltext: Mantel 3"_s,
          u"Artikel: 103 / E-3"_s, u"Lieferant,Nr: Radgross, B-3"_s, u"Preis total Brutto: 36,00"_s,
          u"Seite 1 von 1"_s}},
        {4, Art::Kunde, {u"Firma Radhaus\nNord GmbH\n"_s, u"Liegt bereit"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID);
        ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, QString::number(c.ID));
        const QString Text = Drucken(f, u"Aktueller Datensatz"_s);
        EXPECT_EQ(Design(Text), c.Design) << Text.toStdString();
        for (const QString& t : c.Teile)
            EXPECT_TRUE(Text.contains(t)) << t.toStdString() << "\n---\n" << Text.toStdString();
        // Only the current case is printed.
        for (int Andere : {1, 2, 3, 4}) {
            if (Andere != c.ID) {
                EXPECT_FALSE(Text.contains(u"Mantel %1"_s.arg(Andere))) << Andere;
            }
        }
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// "Auswahl" / "Drucken" over the shown cases: one type of one supplier without customers goes to
// the supplier under the type's heading; one customer with two suppliers gets the customer sheet
// at once with the amounts to pay added up; one customer with one supplier is asked about, and
// two types of two customers make the overview.
TEST_F(TagesgeschaeftDruck, ListeDerAngezeigtenVorfaelle)
{
    Vorfall(11, 1, u"Ersatzteil"_s, u"Bestellt"_s, 11, {"", "", ""});
    Vorfall(12, 1, u"Ersatzteil"_s, u"Liegt bereit"_s, 11, {"", "", ""});
    Vorfall(21, 2, u"Bestellung"_s, u"angelegt"_s, 11, {"Frau", "Anna", "Berg"});
    Vorfall(22, 2, u"Bestellung"_s, u"Bestellt"_s, 12, {"Frau", "Anna", "Berg"}, 1);
    Vorfall(31, 3, u"Bestellung"_s, u"angelegt"_s, 11, {"Frau", "Anna", "Berg"});
    Vorfall(32, 3, u"Rückruf"_s, u"angelegt"_s, 11, {"Frau", "Anna", "Berg"});
    Vorfall(41, 4, u"Bestellung"_s, u"angelegt"_s, 11, {"Herr", "Max", "Meier"});
    Vorfall(42, 4, u"Rückruf"_s, u"angelegt"_s, 11, {"Frau", "Anna", "Berg"});
    TFTagesgeschaeft* f = Oeffnen();
    const auto Gruppe = [f](int n) {
        EXPECT_EQ(TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(u"L"_s, QString::number(n)), f);
    };

    Gruppe(1);
    QString Text = Drucken(f, u"Auswahl"_s);
    EXPECT_EQ(Design(Text), Art::Bestellung) << Text.toStdString();
    EXPECT_FALSE(Text.contains(u"Bestellung"_s)) << Text.toStdString();
    for (const QString& t : {u"Ersatzteil"_s, u"B-11 3 Mantel 11 111 (E-11)"_s, u"B-12 3 Mantel 12"_s,
                             u"Kunden-Nr: K-4711"_s})
        EXPECT_TRUE(Text.contains(t)) << t.toStdString() << "\n---\n" << Text.toStdString();

    // 31,00 and 1 × 12,00 less 5,00 to pay.
    Gruppe(2);
    Text = Drucken(f, u"Auswahl"_s);
    EXPECT_EQ(Design(Text), Art::Kunde) << Text.toStdString();
    for (const QString& t : {u"Frau Anna Berg"_s, u"Brutto: 31,00"_s, u"Brutto: 7,00"_s,
                             u"Summe Zahlbetrag Brutto: 38,00"_s, u"Bestellung"_s})
        EXPECT_TRUE(Text.contains(t)) << t.toStdString() << "\n---\n" << Text.toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    Gruppe(3);
    for (const auto& [Antwort, Erwartet] : {std::pair{ui::DialogButton::No, Art::Kunde},
                                            std::pair{ui::DialogButton::Yes, Art::Bestellung}}) {
        dialoge->answer(Antwort);
        Text = Drucken(f, u"Auswahl"_s);
        EXPECT_EQ(Design(Text), Erwartet) << Text.toStdString();
        EXPECT_EQ(Meldungen(), QStringList{TGFrageLieferantenDaten});
        dialoge->clear();
    }
    // The supplier's letter names the supplier, not the customer.
    EXPECT_TRUE(Text.contains(u"Firma Radgross GmbH"_s)) << Text.toStdString();
    EXPECT_FALSE(Text.contains(u"Anna Berg"_s)) << Text.toStdString();

    Gruppe(4);
    Text = Drucken(f, u"Auswahl"_s);
    EXPECT_EQ(Design(Text), Art::Uebersicht) << Text.toStdString();
    EXPECT_TRUE(Text.contains(u"Mantel 41"_s) && Text.contains(u"Mantel 42"_s)) << Text.toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// "Drucken mit Wahl der Standard-Einstellungen": the printer dialog, preset with the window's
// stored printer; the file chosen there takes this print and the window's next prints.
TEST_F(TagesgeschaeftDruck, GewaehlterDruckerDruckt)
{
    Vorfall(1, 1, u"Bestellung"_s, u"Bestellt"_s, 0, {"Herr", "Max", "Meier"});
    TFTagesgeschaeft* f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"1"_s);
    for (const QString& Teil : {u"Aktueller Datensatz"_s, u"Auswahl"_s}) {
        SCOPED_TRACE(Teil.toStdString());
        const QString Vorher = Teil == u"Auswahl"_s ? u"gewaehlt1.pdf"_s : u"tg.pdf"_s;
        const QString Gewaehlt = Teil == u"Auswahl"_s ? u"gewaehlt2.pdf"_s : u"gewaehlt1.pdf"_s;
        Dialoge d;
        d.Bei([&](QWidget* w) {
            auto* e = qobject_cast<TDruckereinrichtung*>(w);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->E_Datei->text(), Druck->Datei(Vorher));
            Tippen(e->E_Datei, Druck->Datei(Gewaehlt));
            Klicken(e->B_OK);
        });
        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, Teil, u"Drucken mit Wahl der Standard-Einstellungen"_s}));
        EXPECT_EQ(d.Offen(), 0);
        EXPECT_EQ(Design(Druck->Abholen(Gewaehlt)), Art::Kunde);
        EXPECT_FALSE(QFile::exists(Druck->Datei(Vorher)));
        // The next plain print goes where the user chose.
        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, Teil, u"Drucken"_s}));
        EXPECT_EQ(Design(Druck->Abholen(Gewaehlt)), Art::Kunde);
        EXPECT_FALSE(QFile::exists(Druck->Datei(Vorher)));
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The preview is not modal and keeps its place under "Vorschau_TG"; unsaved input and an empty
// list stop the report commands with their messages.
TEST_F(TagesgeschaeftDruck, VorschauUndMeldungen)
{
    TFTagesgeschaeft* f = Oeffnen();
    ASSERT_TRUE(f->Kopf().FDQ->isEmpty());
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Aktueller Datensatz"_s, u"Vorschau"_s}));
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auswahl"_s, u"Drucken"_s}));
    EXPECT_EQ(Meldungen(), QStringList(2, u"Es werden keine Datensätze angezeigt."_s));
    dialoge->clear();
    delete f;

    Vorfall(1, 1, u"Bestellung"_s, u"angelegt"_s, 11, {"Herr", "Max", "Meier"});
    Vorfall(2, 1, u"Rückruf"_s, u"angelegt"_s, 0, {"Frau", "Anna", "Berg"});
    f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"2"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auswahl"_s, u"Vorschau"_s}));
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_TG"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isModal());
    EXPECT_GE(v->pageCount(), 1);
    // A second preview takes the place of the first.
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Aktueller Datensatz"_s, u"Vorschau"_s}));
    report::ReportPreview* v2 = TDruckUmgebung::Vorschau(u"Vorschau_TG"_s);
    ASSERT_NE(v2, nullptr);
    int Offen = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        Offen += w->objectName() == u"Vorschau_TG"_s && w->isVisible();
    EXPECT_EQ(Offen, 1);
    Klicken(v2->findChild<QAbstractButton*>(u"B_Schliessen"_s));
    EXPECT_EQ(TDruckUmgebung::Vorschau(u"Vorschau_TG"_s), nullptr);
    EXPECT_NE(Zeilen(uR"(SELECT COUNT(*) FROM CONFIGUSER WHERE "CU_Key" CONTAINING 'Vorschau_TG')"_s).value(0),
              u"0"_s);
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"tg.pdf"_s)));

    Klicken(f->ui.Baendern);
    Tippen(f->ui.E_Art_Hersteller, u"Schwalbe"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Aktueller Datensatz"_s, u"Drucken"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"tg.pdf"_s)));
    Klicken(f->ui.Babbrechen);
    dialoge->clear();
}

// The layout preview the global settings ask for: without an order still to be placed the user
// is told why and the window's search runs; with one, its supplier letter is previewed.
TEST_F(TagesgeschaeftDruck, LayoutVorschauDerGlobalenEinstellungen)
{
    const TBelegfensterAngemeldet Angemeldet;
    Vorfall(1, 1, u"Bestellung"_s, u"ERLEDIGT"_s, 11, {"Herr", "Max", "Meier"});
    TFcockpit::LayoutVorschauZeigen(u"Tagesgeschäft"_s);
    TFTagesgeschaeft* f = FensterRegister::Offen<TFTagesgeschaeft>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Meldungen(),
              (QStringList{u"Das Layout wird im Tagesgeschäft nur bei bestimmten Kombinationen von Typ/Zustand (z.B. "
                           u"Bestellung/angelegt) gezeigt.\r\nDenn die meisten Vorfälle werden für den internen "
                           u"Gebrauch gedruckt, da wäre ein Briefkopf mit Logo Verschwendung von Platz und Druckerfarbe."_s,
                           u"Es werden keine Datensätze angezeigt."_s}));
    EXPECT_EQ(TDruckUmgebung::Vorschau(u"Vorschau_TG"_s), nullptr);
    dialoge->clear();

    Vorfall(2, 1, u"Bestellung"_s, u"angelegt"_s, 11, {"Herr", "Max", "Meier"});
    Vorfall(3, 1, u"Rückruf"_s, u"angelegt"_s, 11, {"Herr", "Max", "Meier"});
    TFcockpit::LayoutVorschauZeigen(u"Tagesgeschäft"_s);
    EXPECT_EQ(FensterRegister::Offen<TFTagesgeschaeft>(), f);
    EXPECT_EQ(Liste(f), QList<qint64>{2});
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_TG"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->pageCount(), 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
