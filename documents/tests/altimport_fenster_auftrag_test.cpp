// The order window's import of the previous generation's workshop orders, worked as the user
// does: the menu, the file dialog, the question, the progress bar's cancel button; the orders
// then shown with their lines and totals; a second run that adds nothing; what refuses the import
// before anything is read; and a file with faulty records, each failure listed.
#include "documents/tests/altimport_fenster_fixture.h"

#include "documents/AuftragFenster.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace korv::test {
namespace {

const QString Eintrag = u"Aufträge aus älterer Korvantis-Version (4) importieren"_s;
const QString Satzmeldung = u"Für ALLE importierten Aufträge wird ein Brutto-Betrag von  59,50 €  für eine Arbeitsstunde festgelegt."_s;
const QString Frage = u"Ihre existierenden Aufträge werden um die importierten Aufträge ergänzt. Möchten Sie fortfahren?"_s;
const QString Dateititel = u"Aufträge importieren"_s;

// Three orders with umlauts in names and texts: 60 minutes and a chain of 23,80 €; 30 minutes
// and two tubes of 11,90 €; 90 minutes under a heading, an item of "x" minutes and text after
// the last item, without material.
QList<QStringList> DreiAuftraege()
{
    return {AuftragZeilen({{1, u"W-101"_s},
                           {2, u"Jörg"_s},
                           {7, u"Stadtflitzer"_s},
                           {8, u"grün"_s},
                           {9, u"OK"_s},
                           {10, u"Bremsen///[-60-]Bremsbeläge hinten tauschen///"_s},
                           {13, u"Herr Größ"_s},
                           {14, u"0711 4711[-vJürgenv-][-oMünchen o-]"_s},
                           {15, u"[-!Kette für Nabenschaltung!-][-:1:-][-;23.80;-]///"_s},
                           {16, u"Quietscht beim Bremsen@@@Kunde holt Freitag ab"_s},
                           {17, u"15.03.23 Jörg"_s}}),
            AuftragZeilen({{1, u"W-102"_s},
                           {10, u"[-30-]Schaltung einstellen///"_s},
                           {13, u"Frau Ärmel-Öztürk"_s},
                           {15, u"[-!Schläuche 28\"!-][-:2:-][-;11.90;-]///"_s},
                           {17, u"16.03.23 Jörg"_s}}),
            AuftragZeilen({{1, u"W-103"_s},
                           {9, u"nicht fertig"_s},
                           {10, u"Laufräder///[-90-]Speichen nachziehen///[-x-]Öl///Rest"_s},
                           {13, u"Familie Weiß"_s},
                           {17, u"17.03.23 Änne"_s}})};
}

class AltimportAuftrag : public AltimportFensterTest {
protected:
    TF_Auftrag* Oeffnen() { return Gezeigt(TF_Auftrag::Fensterzeigen(false)); }
    // The texts of a column of a list, row by row.
    static QStringList Spalte(TDBGrid_plus* g, const QString& Feld)
    {
        g->FDQ()->fetchAll();
        QStringList l;
        for (int i = 0; i < g->model()->rowCount(); ++i)
            l << g->model()->index(i, g->ColIndex(Feld)).data().toString();
        return l;
    }
    // The page of the lines, by a click on its tab.
    static void Seite(TF_Auftrag* f, QWidget* w)
    {
        QTabBar* b = f->ui.PC_Auftrag->tabBar();
        korv::test::Klicken(b, b->tabRect(f->ui.PC_Auftrag->indexOf(w)).center());
        ASSERT_EQ(f->ui.PC_Auftrag->currentWidget(), w);
    }
    static QStringList Summen(TF_Auftrag* f)
    {
        QStringList l;
        for (QLineEdit* e : {f->ui.E_WSA_ArbeitenBrutto, f->ui.E_WSA_MaterialBrutto, f->ui.E_WSA_AuftragNetto,
                             f->ui.E_WSA_AuftragUSt, f->ui.E_WSA_AuftragBrutto, f->ui.E_WSA_DauerMin})
            l << e->text();
        return l;
    }
    // The status texts of the progress's steps, as the bar moves.
    void SchritteMitschreiben()
    {
        QObject::connect(Fortschrittsbalken(), &QProgressBar::valueChanged, rahmen, [this](int Wert) {
            if (Wert > 0)
                Schritte << rahmen->findChild<QLabel*>(u"Panel3"_s)->text();
        });
    }
    QStringList Schritte;
};

// The user imports a file of three orders: each is shown with its customer, lines and totals;
// the same file again adds nothing and says so.
TEST_F(AltimportAuftrag, ThreeOrdersWithUmlautsAreShownWithLinesAndTotalsAndASecondRunAddsNothing)
{
    // The shop's own order of today, already in the list.
    Auftrag(1, u"Bestand"_s, 60);
    const QString Pfad = Datei(u"KQwerkstatt"_s, DreiAuftraege());
    TF_Auftrag* f = Oeffnen();
    SchritteMitschreiben();
    Importieren(f, Eintrag, Pfad);

    EXPECT_EQ(Meldungen(), (QStringList{Satzmeldung, Dateititel, Frage, u"Es wurden 3 Aufträge importiert."_s}));
    ASSERT_EQ(dialoge->asked().size(), 4);
    EXPECT_EQ(dialoge->asked()[1].filter, u"Korvantis Werkstatt-Dateien bis 4.0 (KQwerkstatt);;"
                                          u"Korvantis Auftragsarchiv-Dateien bis 4.0 (Werkstatt*)"_s);
    EXPECT_EQ(DateiDialogTitel, Dateititel);
    // The item of "x" minutes is left out and said.
    EXPECT_EQ(Bericht(), u"Nicht gelesene Zeilen:\nZeile 56: Arbeit 3: \"x\" ist keine Minutenzahl, die Arbeit wird nicht "
                         u"eingetragen"_s);
    const QStringList IDs = Zeilen(uR"(SELECT "WSA_ID" FROM AUFTRAG WHERE "WSA_ID" <> 1 ORDER BY "WSA_EigeneAuftragsNr")"_s);
    ASSERT_EQ(IDs.size(), 3);
    EXPECT_EQ(Schritte, (QStringList{u"Auftrag %1 / W-101"_s.arg(IDs[0]), u"Auftrag %1 / W-102"_s.arg(IDs[1]),
                                     u"Auftrag %1 / W-103"_s.arg(IDs[2])}));
    EXPECT_FALSE(Fortschrittsbalken()->isVisible());
    EXPECT_FALSE(AbbrechenKnopf()->isVisible());

    // The list is read anew and holds the three.
    TDBGrid_plus* g = f->ui.DBG_Auftrag;
    QStringList Namen = Spalte(g, u"WSA_Kunde_Name"_s);
    Namen.sort();
    EXPECT_EQ(Namen, (QStringList{u"Bestand"_s, u"Größ"_s, u"Weiß"_s, u"Ärmel-Öztürk"_s}));
    const struct {
        QString Name, Anrede, Vorname, Zustand, Annahme;
        QStringList Arbeiten, Gruppen, Material, Summen;
    } Faelle[] = {
        {u"Größ"_s, u"Herr"_s, u"Jürgen"_s, u"OK abholbereit"_s, u"Quietscht beim Bremsen  \nKunde holt Freitag ab"_s,
         {u"Bremsbeläge hinten tauschen"_s}, {u"Bremsen"_s}, {u"Kette für Nabenschaltung"_s},
         {u"59,50 €"_s, u"23,80 €"_s, u"70,00 €"_s, u"13,30 €"_s, u"83,30 €"_s, u"60"_s}},
        {u"Ärmel-Öztürk"_s, u"Frau"_s, QString(), u"angelegt"_s, QString(), {u"Schaltung einstellen"_s}, {QString()},
         {u"Schläuche 28\""_s}, {u"29,75 €"_s, u"23,80 €"_s, u"45,00 €"_s, u"8,55 €"_s, u"53,55 €"_s, u"30"_s}},
        {u"Weiß"_s, u"Familie"_s, QString(), u"angelegt"_s, QString(), {u"Speichen nachziehen"_s}, {u"Laufräder"_s}, {},
         {u"89,25 €"_s, u"0,00 €"_s, u"75,00 €"_s, u"14,25 €"_s, u"89,25 €"_s, u"90"_s}},
    };
    // After the search that lists the rows anew the line grids stay closed on a row click (a
    // fault of the engine's search, open): the orders are looked at in the window opened anew.
    delete f;
    f = Oeffnen();
    g = f->ui.DBG_Auftrag;
    // erste Zeile: Liniengitter erst nach Klick
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Bestand"_s);
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name.toStdString());
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, c.Name);
        EXPECT_EQ(f->ui.E_Kontaktname->text(), c.Name);
        EXPECT_EQ(f->ui.Cob_KontaktAnrede->currentText(), c.Anrede);
        EXPECT_EQ(f->ui.E_KontaktVorname->text(), c.Vorname);
        EXPECT_EQ(f->ui.Cob_Zustand->currentText(), c.Zustand);
        EXPECT_EQ(f->ui.M_Info_Annahme->toPlainText(), c.Annahme);
        EXPECT_EQ(Summen(f), c.Summen);
        Seite(f, f->ui.TS_Arbeiten);
        EXPECT_EQ(Spalte(f->ui.DBG_AuftragArbeiten, u"WSAA_Text"_s), c.Arbeiten);
        EXPECT_EQ(Spalte(f->ui.DBG_AuftragArbeiten, u"WSAA_Ebene1"_s), c.Gruppen);
        Seite(f, f->ui.TS_Material);
        EXPECT_EQ(Spalte(f->ui.DBG_AuftragMaterial, u"WSAM_Text1"_s), c.Material);
    }

    // The same file again: nothing new, and the user is told so.
    dialoge->clear();
    Importieren(f, Eintrag, Pfad);
    EXPECT_EQ(Meldungen(), (QStringList{Satzmeldung, Dateititel, Frage,
                                        u"Es wurden 0 Aufträge importiert.\n3 waren bereits vorhanden."_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT (SELECT COUNT(*) FROM AUFTRAG), (SELECT COUNT(*) FROM AUFTRAGARBEITEN),
                         (SELECT COUNT(*) FROM AUFTRAGMATERIAL) FROM RDB$DATABASE)"_s),
              QStringList{u"4|3|2"_s});
    EXPECT_EQ(g->model()->rowCount(), 4);
}

// The user presses the progress bar's cancel button once the second order is in: the two stay,
// the summary says so, and the next run brings exactly the third.
TEST_F(AltimportAuftrag, CancelAfterTheSecondRecordKeepsTwo)
{
    const QString Pfad = Datei(u"KQwerkstatt"_s, DreiAuftraege());
    TF_Auftrag* f = Oeffnen();
    bool Geklickt = false;
    QObject::connect(Fortschrittsbalken(), &QProgressBar::valueChanged, rahmen, [this, &Geklickt](int Wert) {
        if (Wert == 2 && !Geklickt) {
            Geklickt = true;
            Klicken(AbbrechenKnopf());
        }
    });
    Importieren(f, Eintrag, Pfad);
    EXPECT_TRUE(Geklickt);
    EXPECT_EQ(Meldungen(), (QStringList{Satzmeldung, Dateititel, Frage,
                                        u"Vorgang vom Benutzer abgebrochen\nEs wurden 2 Aufträge importiert."_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_EigeneAuftragsNr", (SELECT COUNT(*) FROM AUFTRAGARBEITEN w WHERE w."WSAA_AuftragID" = a."WSA_ID"),
                         (SELECT COUNT(*) FROM AUFTRAGMATERIAL m WHERE m."WSAM_AuftragID" = a."WSA_ID")
                         FROM AUFTRAG a ORDER BY 1)"_s),
              (QStringList{u"W-101|1|1"_s, u"W-102|1|1"_s}));
    EXPECT_EQ(f->ui.DBG_Auftrag->model()->rowCount(), 2);

    dialoge->clear();
    Importieren(f, Eintrag, Pfad);
    EXPECT_EQ(Meldungen().value(3), u"Es wurden 1 Aufträge importiert.\n2 waren bereits vorhanden."_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_EigeneAuftragsNr" FROM AUFTRAG ORDER BY 1)"_s),
              (QStringList{u"W-101"_s, u"W-102"_s, u"W-103"_s}));
    EXPECT_EQ(f->ui.DBG_Auftrag->model()->rowCount(), 3);
}

// What stops the import before a file is read, each with its message; nothing is written.
TEST_F(AltimportAuftrag, ChecksBeforeTheFileIsRead)
{
    const QString Pfad = Datei(u"KQwerkstatt"_s, DreiAuftraege());
    const QString Nachfrage = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                              u"\"%1\"  eintragen werden.      \r\nMöchten Sie diesen Wert jetzt eintragen?"_s;
    const struct {
        const char* Name;
        std::function<void()> Vorher;
        // The user's part: the answers given, the file dialog used or not.
        std::function<void(ui::ScriptedDialogs&, TF_Auftrag*)> Tun;
        QStringList Meldungen;
    } Faelle[] = {
        {"ohne Standard-Umsatzsteuer", [] { db().exec(uR"(UPDATE UMSATZSTEUER SET "UST_Standard" = FALSE)"_s); },
         [](ui::ScriptedDialogs&, TF_Auftrag* f) { EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag})); },
         {u"Die  Aufträge  können erst importiert werden, wenn Sie einen Umsatzsteuersatz (Cockpit -> Stammdaten -> "
          u"Umsatzsteuer) als \"Standard\" markiert haben."_s}},
        {"ohne Umsatzsteuer des Stundensatzes", [] { Stundensatz({}, u"50"_s); },
         [](ui::ScriptedDialogs& t, TF_Auftrag* f) {
             t.answer(ui::DialogButton::No);
             EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag}));
         },
         {Nachfrage.arg(u"Umsatzsteuersatz für Ihren Arbeitstunden-Satz"_s)}},
        {"ohne Stundensatz", [] { Stundensatz(u"voll"_s, {}); },
         [](ui::ScriptedDialogs& t, TF_Auftrag* f) {
             t.answer(ui::DialogButton::No);
             EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag}));
         },
         {Nachfrage.arg(u"Stundensatz für eine Arbeitsstunde"_s)}},
        {"Umsatzsteuer ohne heute gültigen Satz", [] { Stundensatz(u"künftig"_s, u"50"_s); },
         [](ui::ScriptedDialogs&, TF_Auftrag* f) { EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag})); },
         {u"Für die Umsatzsteuer \"künftig\" ist am %1 kein gültiger Satz hinterlegt."_s.arg(
             QDate::currentDate().toString(u"dd.MM.yyyy"_s))}},
        // While a new order waits to be saved the import says so and reads nothing.
        {"neuer Auftrag nicht gespeichert", [] {},
         [](ui::ScriptedDialogs&, TF_Auftrag* f) {
             // The empty list starts in search entry: the user leaves it first.
             Klicken(f->ui.Babbrechen);
             Klicken(f->ui.Bneu);
             EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag}));
             Taste(Qt::Key_Escape);
         },
         {u"Bitte speichern Sie zunächst Ihre Änderungen."_s}},
        {"Dateidialog abgebrochen", [] {},
         [](ui::ScriptedDialogs& t, TF_Auftrag* f) {
             t.showReal();
             Dialoge d;
             d.Bei([](QWidget*) { Taste(Qt::Key_Escape); });
             EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag}));
             EXPECT_EQ(d.Offen(), 0);
         },
         {Satzmeldung, Dateititel}},
        {"Frage abgebrochen", [] {},
         [Pfad](ui::ScriptedDialogs& t, TF_Auftrag* f) {
             t.showReal().answer(ui::DialogButton::Cancel);
             Dialoge d;
             d.Bei([Pfad](QWidget* Dialog) { DateiDoppelklicken(Dialog, QFileInfo(Pfad).fileName()); });
             EXPECT_TRUE(MenueWaehlen(f, {u"Datei"_s, Eintrag}));
             EXPECT_EQ(d.Offen(), 0);
         },
         {Satzmeldung, Dateititel, Frage}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        db().exec(uR"(UPDATE UMSATZSTEUER SET "UST_Standard" = ("UST_Bezeichnung" = 'voll'))"_s);
        Stundensatz(u"voll"_s, u"50"_s);
        dialoge->clear();
        c.Vorher();
        QPointer<TF_Auftrag> f = Oeffnen();
        c.Tun(*dialoge, f);
        EXPECT_EQ(Meldungen(), c.Meldungen);
        EXPECT_EQ(dialoge->pending(), 0);
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM AUFTRAG"_s), QStringList{u"0"_s});
        EXPECT_EQ(Bericht(), QString());
        delete f.data();
    }
}

// A file with faulty records: each failing record is listed with its number, its first line and
// the reason, and so is every line that could not be read; the others are imported, one order
// whose fifth material line the database refuses leaves nothing. With the refusal gone, the next
// run brings exactly that order.
TEST_F(AltimportAuftrag, FaultyRecordsAreListedAndTheRunGoesOn)
{
    // The refusal is switched by a row, so that the window's open statements never meet a change
    // of the schema; it goes with the test, after the window.
    db().exec(QStringList{u"CREATE TABLE ALTIMPORT_SPERRE (X INTEGER)"_s, u"INSERT INTO ALTIMPORT_SPERRE VALUES (1)"_s,
                          u"CREATE EXCEPTION E_ALTIMPORT_FENSTER 'Materialzeile 5 abgelehnt'"_s,
                          uR"(CREATE TRIGGER T_ALTIMPORT_FENSTER FOR AUFTRAGMATERIAL BEFORE INSERT AS BEGIN
                              IF (NEW."WSAM_Zeile" = 5 AND EXISTS (SELECT 1 FROM ALTIMPORT_SPERRE)) THEN
                              EXCEPTION E_ALTIMPORT_FENSTER; END)"_s});
    QPointer<TF_Auftrag> f;
    const std::shared_ptr<void> Aufraeumen(nullptr, [&f](void*) {
        delete f.data();
        db().exec(QStringList{u"DROP TRIGGER T_ALTIMPORT_FENSTER"_s, u"DROP EXCEPTION E_ALTIMPORT_FENSTER"_s,
                              u"DROP TABLE ALTIMPORT_SPERRE"_s});
    });
    const QString FuenfTeile = u"[-!Teil 1!-]///[-!Teil 2!-]///[-!Teil 3!-]///[-!Teil 4!-]///[-!Teil 5!-]///"_s;
    QByteArray Bytes = AltDateiBytes(AuftragZeilen({{1, u"F-1"_s}}));
    // Record 2: a line of 100,000 characters in its intake text (line 39 of the file).
    QStringList z2 = AuftragZeilen({{1, u"F-2"_s}});
    z2[15] = QString(100000, u'x');
    Bytes += AltDateiBytes(z2);
    Bytes += AltDateiBytes(AuftragZeilen({{1, u"F-3"_s}, {15, FuenfTeile}}));
    Bytes += AltDateiBytes(AuftragZeilen({{1, u"F-4"_s}, {17, u"31.02.23 Uwe"_s}}));
    Bytes += AltDateiBytes(AuftragZeilen({{1, u"F-5"_s}}).mid(0, 10));
    const QString Pfad = DateiMitBytes(u"KQwerkstatt"_s, Bytes);

    f = Oeffnen();
    Importieren(f, Eintrag, Pfad);
    EXPECT_EQ(Meldungen().value(3), u"Es wurden 2 Aufträge importiert.\n3 konnten nicht importiert werden."_s);
    QStringList b = Bericht().split(u'\n');
    ASSERT_EQ(b.size(), 10) << Bericht().toStdString();
    // The database's words around the refusal are its own.
    EXPECT_TRUE(b[1].startsWith(u"Datensatz 3 (ab Zeile 47): "_s) && b[1].contains(u"Materialzeile 5 abgelehnt"_s))
        << b[1].toStdString();
    b[1] = u"Datensatz 3 (ab Zeile 47): …"_s;
    EXPECT_EQ(b, (QStringList{u"Nicht importierte Datensätze:"_s, u"Datensatz 3 (ab Zeile 47): …"_s,
                              u"Datensatz 4 (ab Zeile 70): Zeile 86: \"31.02.23\" ist kein Datum"_s,
                              u"Datensatz 5 (ab Zeile 93): unvollständig: die Datei endet nach 10 von 23 Zeilen"_s,
                              QString(), u"Nicht gelesene Zeilen:"_s,
                              u"Zeile 39: Zeile länger als 65536 Zeichen, nicht gelesen"_s,
                              u"Zeile 86: \"31.02.23\" ist kein Datum"_s,
                              u"Zeile 102: Die Datei endet in Datensatz 5 nach 10 von 23 Zeilen"_s,
                              u"Zeile 109: kein Datum"_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT "WSA_EigeneAuftragsNr" FROM AUFTRAG ORDER BY 1)"_s), (QStringList{u"F-1"_s, u"F-2"_s}));
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM AUFTRAGMATERIAL"_s), QStringList{u"0"_s});

    db().exec(u"DELETE FROM ALTIMPORT_SPERRE"_s);
    dialoge->clear();
    Importieren(f, Eintrag, Pfad);
    EXPECT_EQ(Meldungen().value(3),
              u"Es wurden 1 Aufträge importiert.\n2 waren bereits vorhanden.\n2 konnten nicht importiert werden."_s);
    EXPECT_EQ(Zeilen(uR"(SELECT a."WSA_EigeneAuftragsNr", COUNT(*) FROM AUFTRAG a JOIN AUFTRAGMATERIAL m
                         ON m."WSAM_AuftragID" = a."WSA_ID" GROUP BY 1)"_s),
              QStringList{u"F-3|5"_s});
    EXPECT_EQ(f->ui.DBG_Auftrag->model()->rowCount(), 3);
}

} // namespace
} // namespace korv::test
