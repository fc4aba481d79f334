// The spoke-length calculator opened through the dispatcher: the lengths of two known wheels
// typed into the calculation page, a rim taken over from the catalogue, the hub that cannot be
// front and rear wheel at once, and the imports of old rim and hub files in both encodings,
// twice, broken, refused by the database and with properties the list does not know.
#include "masterdata/tests/rechner_fixture.h"

#include "database/tests/query_rows.h"
#include "core/EinstellungsZugriff.h"
#include "masterdata/Speichenlaenge.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Felgen() and Naben() read the tables straight from the database, not from the window, so a test
// compares what was really stored.
class RechnerSpeichen : public RechnerTest {
protected:
    // Both tables are emptied after the base has set up, so the tests can compare whole lists and
    // exact import counts. It also means both catalogue pages open without a record.
    void SetUp() override
    {
        RechnerTest::SetUp();
        db().exec(u"DELETE FROM FELGEN"_s);
        db().exec(u"DELETE FROM NABEN"_s);
    }
    // Returns null when no visible window of that object name and type is found, so a test has to
    // check the pointer before using it.
    TF_Speichenlaenge* Oeffnen()
    {
        return UeberVerteilerOeffnen<TF_Speichenlaenge>(u"Speichenlängen"_s, u"F_Speichenlaenge"_s);
    }
    // The sort makes the result independent of the order of insertion. Numbers come back with a
    // decimal point ("602.5"), whereas the window's edits use a comma ("602,5").
    static QStringList Felgen()
    {
        return queryRows(db().connection(),
                         uR"(SELECT "FLG_Hersteller", "FLG_Modell", "FLG_Nennmass", "FLG_Durchmesser" FROM FELGEN ORDER BY 1, 2)"_s);
    }
    // The two flange diameters are not among these columns. A mix-up of them would show up only in
    // the computed spoke lengths, not here.
    static QStringList Naben()
    {
        return queryRows(db().connection(), uR"(SELECT "NAB_Hersteller", "NAB_Modell", "NAB_Eigenschaften", "NAB_Mass_L",
                                                "NAB_Mass_FF", "NAB_Mass_R", "NAB_Mass_S" FROM NABEN ORDER BY 1, 2)"_s);
    }
    // Works the list by keyboard: from the first row it steps down until the text matches, at most
    // as many steps as there are entries, so an unknown entry ends in the failed check instead of
    // an endless loop. The space key toggles, so a second call with the same entry clears its
    // tick. A failed check leaves only this helper, not the calling test.
    static void Umschalten(ui::CheckListBox* l, const QString& Eintrag)
    {
        l->setFocus();
        l->setCurrentRow(0);
        for (int i = 0; l->item(l->currentRow())->text() != Eintrag && i < l->count(); ++i)
            QTest::keyClick(l, Qt::Key_Down);
        ASSERT_EQ(l->item(l->currentRow())->text(), Eintrag);
        QTest::keyClick(l, Qt::Key_Space);
    }
};

// The old files hold one value per line. The closing line break ends the last value, and an empty
// value remains as a blank line, which keeps the values after it in their places.
QByteArray Zeilen(const QStringList& z)
{
    return z.join(u"\r\n"_s).toUtf8() + "\r\n";
}

QStringList Felge(const QString& Hersteller, const QString& Modell, const QString& Nenn, const QString& D)
{
    return {Hersteller, Modell, Nenn, u""_s, u""_s, D, u""_s, u""_s, u""_s, u""_s};
}

// One hub is twelve lines. The properties stand on the fourth as short codes, each closed by a
// hyphen; after them come S, the two flange diameters, L, FF and R.
QStringList Nabe(const QString& Hersteller, const QString& Modell, const QString& Eigenschaften)
{
    return {Hersteller, Modell, u""_s, Eigenschaften, u"2,6"_s, u"58"_s, u"58"_s, u"30"_s, u"55,5"_s, u"45"_s, u""_s, u""_s};
}

TEST_F(RechnerSpeichen, SpeichenlaengenAufDerBerechnungsseite)
{
    TF_Speichenlaenge* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Speichenlängen"_s);
    // The preset 36 spokes and 3 crossings matter beyond this check: the last test computes its
    // lengths without setting either.
    EXPECT_EQ(f->ui.CoBSpeichenzahl->currentText(), u"36"_s);
    EXPECT_EQ(f->ui.CoBKreuzungen->currentText(), u"3"_s);
    EXPECT_FALSE(f->ui.GB_Ergebnis->isVisible());

    // Inputs and expected lengths are texts as the window shows them, with a decimal comma and two
    // decimals, so the rounding is checked too.
    struct Fall {
        QString D, L, FF, R, FL, FR, S;
        int Speichen, Kreuzungen;
        QString Links, Rechts;
    };
    // The first row by hand: rim radius 301, flange radius 22, angle 3 * 360 / 18 = 60 degrees,
    // flange offset (24 + 52 + 24) / 2 - 24 = 26. The root of 301² + 22² + 26² - 2 * 301 * 22 *
    // 0.5 is 291.79; less half of S, 1.3, that gives 290.49. In the second row the offsets are 35
    // and 20, so the two sides differ. In the third, no crossings means an angle of 0.
    const Fall Faelle[] = {
        {u"602"_s, u"24"_s, u"52"_s, u"24"_s, u"44"_s, u"44"_s, u"2,6"_s, 36, 3, u"290,49"_s, u"290,49"_s},
        {u"602"_s, u"30"_s, u"55"_s, u"45"_s, u"58"_s, u"58"_s, u"2,6"_s, 32, 3, u"291,93"_s, u"290,52"_s},
        {u"602"_s, u"24"_s, u"52"_s, u"24"_s, u"44"_s, u"44"_s, u"2,6"_s, 36, 0, u"278,91"_s, u"278,91"_s},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Links.toStdString());
        const QPair<QLineEdit*, QString> Eingaben[] = {
            {f->ui.E_Berechnung_FelgenDurchmesser, c.D}, {f->ui.E_Berechnung_Nabe_L, c.L},
            {f->ui.E_Berechnung_Nabe_FF, c.FF},          {f->ui.E_Berechnung_Nabe_R, c.R},
            {f->ui.E_Berechnung_Nabe_FL, c.FL},          {f->ui.E_Berechnung_Nabe_FR, c.FR},
            {f->ui.E_Berechnung_Nabe_S, c.S}};
        // No button starts the calculation; the result follows the inputs. From the second case
        // on, the values of the case before are overwritten one at a time.
        for (const auto& [e, t] : Eingaben)
            Tippen(e, t);
        f->ui.CoBSpeichenzahl->setCurrentText(QString::number(c.Speichen));
        f->ui.CoBKreuzungen->setCurrentText(QString::number(c.Kreuzungen));
        EXPECT_TRUE(f->ui.GB_Ergebnis->isVisible());
        EXPECT_EQ(f->ui.E_SpeichenlaengeLinks->text(), c.Links);
        EXPECT_EQ(f->ui.E_SpeichenlaengeRechts->text(), c.Rechts);
    }
    // Only the right flange changes: only the right length moves.
    Tippen(f->ui.E_Berechnung_Nabe_FR, u"45"_s);
    EXPECT_EQ(f->ui.E_SpeichenlaengeLinks->text(), u"278,91"_s);
    // With a flange radius of 22.5 instead of 22 the right length drops to about 278.41.
    EXPECT_NE(f->ui.E_SpeichenlaengeRechts->text(), u"278,91"_s);
    // A missing value hides the result; the hub's "0" button empties the hub.
    Tippen(f->ui.E_Berechnung_Nabe_S, u""_s);
    EXPECT_FALSE(f->ui.GB_Ergebnis->isVisible());
    // The result has to be back before the next step, otherwise its disappearance would say
    // nothing about the button.
    Tippen(f->ui.E_Berechnung_Nabe_S, u"2,6"_s);
    EXPECT_TRUE(f->ui.GB_Ergebnis->isVisible());
    Klicken(f->ui.B_NabeNullen);
    EXPECT_TRUE(f->ui.E_Berechnung_Nabe_L->text().isEmpty());
    EXPECT_FALSE(f->ui.GB_Ergebnis->isVisible());
    EXPECT_TRUE(Hinweise().isEmpty()) << Hinweise().join(u'\n').toStdString();
}

TEST_F(RechnerSpeichen, FelgeAusDemKatalogUndNabeOhneWiderspruch)
{
    TF_Speichenlaenge* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    f->ui.PC->setCurrentWidget(f->ui.TS_Felgen);
    // The empty catalogue opens in search entry; out of it first.
    Klicken(f->ui.B_Felgen_Abbrechen);
    // The same button starts a new record and, pressed again, saves it. The state AQ_Neu tells the
    // two apart.
    Klicken(f->ui.B_Felgen_Neu);
    ASSERT_EQ(f->Felgen().AQ, AQ_Neu);
    Tippen(f->ui.E_FelgeHersteller, u"O'Neill"_s);
    Tippen(f->ui.E_FelgeModell, u"Straße 19"_s);
    Tippen(f->ui.E_FelgeNennmass, u"622"_s);
    Tippen(f->ui.E_FelgeDurchmesser, u"602,5"_s);
    Klicken(f->ui.B_Felgen_Neu);
    EXPECT_NE(f->Felgen().AQ, AQ_Neu);
    // The apostrophe has to survive the way into the database, and the typed "602,5" has to arrive
    // as the number 602.5.
    EXPECT_EQ(Felgen(), QStringList{u"O'Neill|Straße 19|622|602.5"_s});

    // The rim chosen in the lookup: its key lands in the hidden edit, the rest is read.
    const QString Id = queryRows(db().connection(), uR"(SELECT "FLG_ID" FROM FELGEN)"_s).value(0);
    f->ui.PC->setCurrentWidget(f->ui.TS_Berechnung);
    f->ui.E_Berechnung_FelgenID->setText(Id);
    f->FelgeUebernehmen();
    EXPECT_EQ(f->ui.E_Berechnung_FelgenHersteller->text(), u"O'Neill"_s);
    EXPECT_EQ(f->ui.E_Berechnung_FelgenModell->text(), u"Straße 19"_s);
    EXPECT_EQ(f->ui.E_Berechnung_FelgenNennmass->text(), u"622"_s);
    EXPECT_EQ(f->ui.E_Berechnung_FelgenDurchmesser->text(), u"602,5"_s);
    // A key that no longer exists empties the rim.
    f->ui.E_Berechnung_FelgenID->setText(u"999999"_s);
    f->FelgeUebernehmen();
    EXPECT_TRUE(f->ui.E_Berechnung_FelgenHersteller->text().isEmpty());

    // A hub cannot be front and rear wheel at once; with the front wheel alone it is saved.
    f->ui.PC->setCurrentWidget(f->ui.TS_Naben);
    Klicken(f->ui.B_Naben_Abbrechen);
    Klicken(f->ui.B_Naben_Neu);
    ASSERT_EQ(f->Naben().AQ, AQ_Neu);
    Tippen(f->ui.E_NabeHersteller, u"Nabenbau"_s);
    Tippen(f->ui.E_NabeModell, u"V 1"_s);
    Tippen(f->ui.E_Nabe_L, u"30"_s);
    Tippen(f->ui.E_Nabe_FF, u"55,5"_s);
    Tippen(f->ui.E_Nabe_R, u"45"_s);
    // The width is the sum of the three distances just typed: 30 + 55.5 + 45 = 130.5.
    EXPECT_EQ(f->ui.E_Einbaubreite->text(), u"130,50"_s);
    Tippen(f->ui.E_Nabe_FL, u"58"_s);
    Tippen(f->ui.E_Nabe_FR, u"58"_s);
    Tippen(f->ui.E_Nabe_S, u"2,6"_s);
    Umschalten(f->ui.CLB_NabeEigenschaften, u"Vorderrad"_s);
    Umschalten(f->ui.CLB_NabeEigenschaften, u"Hinterrad"_s);
    // Both ticks are confirmed first, so that the refusal below can be put down to the
    // contradiction and not to a key press that went astray.
    ASSERT_TRUE(f->ui.CLB_NabeEigenschaften->isChecked(0));
    ASSERT_TRUE(f->ui.CLB_NabeEigenschaften->isChecked(1));
    Klicken(f->ui.B_Naben_Neu);
    EXPECT_EQ(Hinweise(), QStringList{u"Die Nabe kann nicht gleichzeitig die Eigenschaften\r\nVorderrad\r\nund\r\n"
                                      u"Hinterrad\r\nhaben."_s});
    // The refused hub stays in entry with its values, which is why clearing one tick and saving
    // again is enough further down.
    EXPECT_EQ(f->Naben().AQ, AQ_Neu);
    EXPECT_TRUE(Naben().isEmpty());
    dialoge->clear();
    // The second toggle of this entry takes its tick away and leaves the front wheel alone.
    Umschalten(f->ui.CLB_NabeEigenschaften, u"Hinterrad"_s);
    Klicken(f->ui.B_Naben_Neu);
    EXPECT_TRUE(Hinweise().isEmpty()) << Hinweise().join(u'\n').toStdString();
    EXPECT_EQ(Naben(), QStringList{u"Nabenbau|V 1|Vorderrad|30|55.5|45|2.6"_s});
}

TEST_F(RechnerSpeichen, FelgenImport)
{
    TF_Speichenlaenge* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The text uses only umlauts that AlsCp1252 maps, so both encodings carry the same names. One
    // diameter has a comma and the other a point; the import has to read both.
    const QString Text = QString::fromUtf8(Zeilen(Felge(u"Rädle"_s, u"Straße"_s, u"559"_s, u"538,5"_s) +
                                                  Felge(u"Felgenwerk"_s, u"Tour 19"_s, u"622"_s, u"602.0"_s)));
    const QString Erwartet[] = {u"Felgenwerk|Tour 19|622|602"_s, u"Rädle|Straße|559|538.5"_s};

    // Both encodings keep the umlauts; the second import finds everything there.
    struct Fall {
        QByteArray Inhalt;
        int Neu;
    };
    // The order counts: the first run fills the catalogue, and the second finds both rims only if
    // their umlauts were read alike from the two encodings.
    const Fall Faelle[] = {{AlsCp1252(Text), 2}, {Text.toUtf8(), 0}};
    for (const Fall& c : Faelle) {
        dialoge->clear();
        dialoge->answerText(Datei(u"KQwsfelgen"_s, c.Inhalt));
        // Despite its name, this menu entry starts the rim import.
        f->MenueEintrag(u"schließen1"_s)->trigger();
        EXPECT_EQ(Hinweise(), QStringList{u"Es wurden %1 Felgen importiert."_s.arg(c.Neu)});
        EXPECT_EQ(Felgen(), QStringList(std::begin(Erwartet), std::end(Erwartet)));
    }
    // The window's own list has to show the imported rims as well, not just the table.
    EXPECT_EQ(f->Felgen().FDQ->recordCount(), 2);

    // Cancelled, a missing file, a broken number, a name the database cannot hold: nothing is
    // written, the message says why.
    dialoge->clear();
    dialoge->answer(ui::DialogAnswer::cancelled());
    f->MenueEintrag(u"schließen1"_s)->trigger();
    EXPECT_TRUE(Hinweise().isEmpty());

    const QString Fehlt = ordner.filePath(u"gibtsnicht"_s);
    // The faulty diameter is the sixth line of the second rim, 10 + 6 = 16, the line number the
    // message has to name. The valid rim in front of it must not remain in the catalogue either.
    const QString Kaputt = Datei(u"kaputt"_s, Zeilen(Felge(u"Neu"_s, u"A"_s, u"622"_s, u"1"_s) +
                                                     Felge(u"Neu"_s, u"B"_s, u"622"_s, u"60x"_s)));
    // Here the values can be read and it is the database that refuses the second rim, after a
    // valid first one.
    const QString Emoji = Datei(u"emoji"_s, Zeilen(Felge(u"Neu"_s, u"A"_s, u"622"_s, u"1"_s) +
                                                   Felge(u"Neu 😀"_s, u"B"_s, u"622"_s, u"1"_s)));
    struct Fehler {
        QString Pfad;
        QString Grund;
    };
    // The system's own words for a missing file, in the language the program runs in (German
    // once the start-up has loaded the translations).
    const QString FehltGrund = [&Fehlt] {
        // The file is opened in order to fail, since only a failed attempt gives errorString the
        // reason that the message is compared with.
        QFile q(Fehlt);
        q.open(QIODevice::ReadOnly);
        return q.errorString();
    }();
    // For the last case a single word from the database's own error text is enough; the comparison
    // ignores upper and lower case.
    const Fehler Fehlerfaelle[] = {
        {Fehlt, FehltGrund},
        {Kaputt, u"In Zeile 16 steht als Durchmesser \"60x\", das ist keine Zahl."_s},
        {Emoji, u"transliterate"_s},
    };
    for (const Fehler& c : Fehlerfaelle) {
        SCOPED_TRACE(c.Pfad.toStdString());
        dialoge->clear();
        dialoge->answerText(c.Pfad);
        f->MenueEintrag(u"schließen1"_s)->trigger();
        ASSERT_EQ(Hinweise().size(), 1);
        EXPECT_TRUE(Hinweise()[0].startsWith(u"Die Datei "_s + c.Pfad + u" wurde nicht importiert, es wurde nichts eingetragen:"_s))
            << Hinweise()[0].toStdString();
        EXPECT_TRUE(Hinweise()[0].contains(c.Grund, Qt::CaseInsensitive)) << Hinweise()[0].toStdString();
        EXPECT_EQ(Felgen(), QStringList(std::begin(Erwartet), std::end(Erwartet)));
    }
}

TEST_F(RechnerSpeichen, NabenImport)
{
    TF_Speichenlaenge* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The same hub stands in the file twice and is counted once, so the import also recognises
    // hubs it has just added itself.
    const QByteArray Gut = AlsCp1252(QString::fromUtf8(Zeilen(Nabe(u"Größe"_s, u"V"_s, u"VR-Dynamo-"_s) +
                                                              Nabe(u"Größe"_s, u"V"_s, u"VR-Dynamo-"_s))));
    dialoge->answerText(Datei(u"KQwsNaben"_s, Gut));
    f->MenueEintrag(u"NabenausältererKorvantisVersion4importieren1"_s)->trigger();
    EXPECT_EQ(Hinweise(), QStringList{u"Es wurden 1 Naben importiert."_s});
    // The codes are translated into the names of the list: "VR" becomes Vorderrad and "Dynamo"
    // becomes Dynamonabe.
    EXPECT_EQ(Naben(), QStringList{u"Größe|V|Vorderrad, Dynamonabe|30|55.5|45|2.6"_s});

    // A property the list does not know: named, nothing imported, the window closes so that it
    // opens anew with the list that the settings extend.
    dialoge->clear();
    dialoge->answerText(Datei(u"KQwsNaben2"_s, Zeilen(Nabe(u"A"_s, u"B"_s, u"HR-RBN-Kassette-"_s) +
                                                      Nabe(u"A"_s, u"C"_s, u"RBN-"_s))));
    // The guarded pointer turns null when the window is destroyed, so the test can ask for that
    // without touching a deleted object.
    QPointer<TF_Speichenlaenge> fenster = f;
    f->MenueEintrag(u"NabenausältererKorvantisVersion4importieren1"_s)->trigger();
    // The missing properties appear under their full names, in the order of the file, and RBN once
    // although both hubs carry it. "HR" is known and not listed.
    EXPECT_EQ(Hinweise(), QStringList{u"Bitte fügen Sie (\"Globale Einstellungen\" -> Werkstatt -> Speichenlänge) "
                                      u"diese Naben-Eigenschaften hinzu:\r\nRBN\r\nKassettennabe\r\n\r\nDanach bitte "
                                      u"das Fenster \"Speichenlänge\" wieder öffnen und Import erneut starten."_s});
    QApplication::processEvents();
    // Processing events alone does not carry out a deferred deletion here, so it is delivered
    // explicitly before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(Naben().size(), 1);
    // Opened again, it is a new window.
    f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Naben().FDQ->recordCount(), 1);
}

// The global setting adds properties to the list: a file that uses them is imported, and a hub
// taken from the catalogue fills the calculation page, which computes at once.
TEST_F(RechnerSpeichen, EigenschaftenAusDerEinstellungUndNabeInDieBerechnung)
{
    EinstellungenImSpeicher Einstellungen;
    // Vorderrad is one of the built-in properties and must not appear twice in the list. The
    // settings have to be in place before the window opens, because it builds its list then.
    Einstellungen.Schreiben(BereichBasis, u"Basis_WSSP_NabenEigenschaften"_s, u"Kassettennabe\r\nRBN\r\nVorderrad"_s);
    EinstellungsZugriff::InstanzSetzen(&Einstellungen);
    // Declared after the settings and therefore destroyed before them, this takes the pointer back
    // while the object still exists, also when a failed check leaves the test early.
    struct Aufraeumen {
        ~Aufraeumen() { EinstellungsZugriff::InstanzSetzen(nullptr); }
    } aufraeumen;

    TF_Speichenlaenge* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The five built-in properties come first, followed by the new ones in the order of the
    // setting.
    EXPECT_EQ(f->ui.CLB_NabeEigenschaften->items(),
              (QStringList{u"Vorderrad"_s, u"Hinterrad"_s, u"Getriebenabe"_s, u"Scheibenbremse"_s, u"Dynamonabe"_s,
                           u"Kassettennabe"_s, u"RBN"_s}));
    EXPECT_EQ(f->ui.CLB_Berechnen_NabenEigenschaften->items(), f->ui.CLB_NabeEigenschaften->items());
    dialoge->answerText(Datei(u"KQwsNaben"_s, Zeilen(Nabe(u"A"_s, u"B"_s, u"HR-RBN-Kassette-"_s) +
                                                     Nabe(u"A"_s, u"C"_s, u"VR-"_s))));
    f->MenueEintrag(u"NabenausältererKorvantisVersion4importieren1"_s)->trigger();
    EXPECT_EQ(Hinweise(), QStringList{u"Es wurden 2 Naben importiert."_s});
    // The properties are stored in the order of the file, RBN before Kassettennabe, although the
    // list has them the other way round.
    EXPECT_EQ(Naben(), (QStringList{u"A|B|Hinterrad, RBN, Kassettennabe|30|55.5|45|2.6"_s,
                                    u"A|C|Vorderrad|30|55.5|45|2.6"_s}));

    const QString Id =
        queryRows(db().connection(), uR"(SELECT "NAB_ID" FROM NABEN WHERE "NAB_Modell" = 'B')"_s).value(0);
    f->ui.PC->setCurrentWidget(f->ui.TS_Berechnung);
    Tippen(f->ui.E_Berechnung_FelgenDurchmesser, u"602"_s);
    // A rim diameter without hub values gives no result yet, so the result shown later comes from
    // taking over the hub.
    EXPECT_FALSE(f->ui.GB_Ergebnis->isVisible());
    f->ui.E_Berechnung_NabenID->setText(Id);
    f->NabeUebernehmen();
    EXPECT_EQ(f->ui.E_Berechnung_NabenHersteller->text(), u"A"_s);
    EXPECT_EQ(f->ui.E_Berechnung_NabenModell->text(), u"B"_s);
    EXPECT_EQ(f->ui.E_Berechnung_Nabe_FF->text(), u"55,5"_s);
    EXPECT_EQ(f->ui.E_Berechnung_Nabe_S->text(), u"2,6"_s);
    EXPECT_EQ(f->ui.L_Berechnen_NabenEigenschaften->text(), u"Hinterrad, RBN, Kassettennabe"_s);
    EXPECT_TRUE(f->ui.GB_Ergebnis->isVisible());
    // Half the width is 65.25, so the flange offsets are 35.25 and 20.25. With radii 301 and 29
    // and an angle of 60 degrees the roots are 289.75 and 288.31, and taking off 1.3 gives the two
    // lengths.
    EXPECT_EQ(f->ui.E_SpeichenlaengeLinks->text(), u"288,45"_s);
    EXPECT_EQ(f->ui.E_SpeichenlaengeRechts->text(), u"287,01"_s);
}

} // namespace
} // namespace korv::test
