// The filter-button editors of the global settings window worked through their controls: the
// values kept in memory, written at the save, and the buttons of open windows set up again.
#include "shell/tests/einstellungen_testfenster.h"

#include "database/sql/Datenfeldabfragen.h"
#include "shell/dialoge/WertDialogSG.h"

using namespace korv;
using namespace korv::test;
using namespace Qt::StringLiterals;

namespace {

// Follows a filter button setting along its whole way: from the editor controls into the list the
// settings window keeps in memory, from there into the store at the save, and on to the buttons of
// windows already open. Im reads the first stop, Gespeichert and Vorhanden the second, and the
// test windows in Fenster show the last. The editors exist once per window code and work on one
// button number at a time, so a test chooses the number before it edits. Document windows are
// opened before the save whose effect on them is checked.
class EinstellungsFilterbuttons : public EinstellungsTeileTest {
protected:
    void TearDown() override
    {
        // The windows are destroyed while the database and settings they were built on are still
        // there; left to the member's own destructor, they would outlive the base TearDown.
        Fenster.clear();
        EinstellungsTeileTest::TearDown();
    }

    // A document-like window, open while the settings are edited.
    TFilterTestfenster* DokumentFenster(const QString& Caption, const QString& Code)
    {
        auto* w = new TFilterTestfenster(Caption, Code);
        // Fenster owns the window from here on. The returned pointer is for use within the test
        // only.
        Fenster.emplace_back(w);
        w->show();
        return w;
    }

    // The editors of the different codes differ only in the code inside their object names.
    // "Cob_TG_FilterButton_Nr" with code AR is looked up as "Cob_AR_FilterButton_Nr". The page
    // holding the control is shown as well, since clicks and keys need it visible.
    template <typename T>
    T* G(TEinstellungsTestfenster* f, const char* Vorlage, const QString& Code)
    {
        auto* t = f->findChild<T*>(QString::fromLatin1(Vorlage).replace(u"TG"_s, Code));
        EXPECT_NE(t, nullptr) << Vorlage;
        if (t)
            SeiteZeigen(t);
        return t;
    }
    void Nummer(TEinstellungsTestfenster* f, const QString& Code, const QString& Nr)
    {
        // Nr is the two-digit item text, "03" and not "3", the same form the stored keys use.
        // Tests that skip this call work on "01", the number shown after opening.
        Waehlen(G<QComboBox>(f, "Cob_TG_FilterButton_Nr", Code), Nr);
    }
    void Ankreuzen(TEinstellungsTestfenster* f, const QString& Code)
    {
        auto* c = G<QCheckBox>(f, "CB_TG_Filterbuttons_sichtbar", Code);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // A field chosen in the field box, then the value typed into the value box.
    void FeldWert(TEinstellungsTestfenster* f, const QString& Code, const QString& Feld, const QString& Wert)
    {
        // The field comes first, because choosing it decides which entry the value belongs to and
        // which values the box offers.
        Waehlen(G<QComboBox>(f, "Cob_TG_Filterbuttons_Feld", Code), Feld);
        auto* w = G<QComboBox>(f, "Cob_TG_Filterbuttons_Wert", Code);
        w->lineEdit()->selectAll();
        // The old text is selected, so typing replaces it. An empty text has no keys to type, so
        // Delete does the clearing.
        if (Wert.isEmpty())
            QTest::keyClick(w->lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(w->lineEdit(), Wert);
    }
    QString Im(const TEinstellungsTestfenster* f, const QString& Key)
    {
        for (const TFilterButtonWerte& e : f->Filter.FilterButtonWerteListe())
            if (e.Feld == Key)
                return e.Wert;
        // A marker no test stores as a value, so that a missing entry cannot be taken for an empty
        // one.
        return u"<fehlt>"_s;
    }
    static QStringList GridZeilen(const ui::StringGrid* SG)
    {
        QStringList l;
        // Entries start at row 1; row 0 is not one of them.
        for (int r = 1; r < SG->rowCount(); ++r)
            l << SG->cell(r, 0) + u"="_s + SG->cell(r, 1);
        return l;
    }

    std::vector<std::unique_ptr<TFilterTestfenster>> Fenster;
};

} // namespace

TEST(FilterButtonFelder, HintFirstThenCaptionsOnceThenExtras)
{
    // This test has no fixture, so it builds the field records itself; the captions are looked up
    // in them.
    FeldRecordsErzeugen();
    QStringList tg = FilterButtonFelder(u"TG"_s);
    EXPECT_EQ(tg.first(), u"Hinweistext"_s);
    EXPECT_EQ(tg.value(1), AnzeigeNameZuFeld(u"TG_Bereich"_s));
    EXPECT_EQ(tg.mid(tg.size() - 2), (QStringList{u"Lieferant"_s, u"Brutto total"_s}));
    // removeDuplicates returns how many it took out, so 0 proves that no caption appears twice.
    EXPECT_EQ(tg.removeDuplicates(), 0);
    EXPECT_EQ(FilterButtonFelder(u"DR"_s).size(), 8);
    // Code and number follow each other without a separator, and the number keeps its leading
    // zero: TG and 03 give FBW_TG03_sichtbar.
    EXPECT_EQ(FilterButtonKey(u"TG"_s, u"03"_s, u"sichtbar"_s), u"FBW_TG03_sichtbar"_s);
}

TEST_F(EinstellungsFilterbuttons, ButtonsConfiguredHereChangeTheButtonsOfAnOpenWindow)
{
    auto* TG = DokumentFenster(u"Tagesgeschäft"_s, u"TG"_s);
    auto* KT = DokumentFenster(u"Kontakte"_s, u"KT"_s);
    // With nothing stored, button 3 starts hidden while button 1 of the contacts window starts
    // visible.
    EXPECT_FALSE(TG->Knopf(3)->isVisible());
    EXPECT_TRUE(KT->Knopf(1)->isVisible());
    // Stored meanwhile by another workstation: no reason to set up the contacts' buttons.
    Speichern(u"FBW_KT01_sichtbar"_s, u"Nein"_s);

    auto* f = Oeffnen();
    Nummer(f, u"TG"_s, u"03"_s);
    Ankreuzen(f, u"TG"_s);
    EXPECT_EQ(Im(f, u"FBW_TG03_sichtbar"_s), u"Ja"_s);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    FeldWert(f, u"TG"_s, u"Hinweistext"_s, u"Offene Bestellungen"_s);
    EXPECT_EQ(Im(f, u"FBW_TG03_Hinweistext"_s), u"Offene Bestellungen"_s);
    EXPECT_EQ(GridZeilen(G<ui::StringGrid>(f, "SG_TG_Filterbuttons", u"TG"_s)),
              (QStringList{u"sichtbar=Ja"_s, u"Hinweistext=Offene Bestellungen"_s}));
    // Nothing is stored before the save.
    EXPECT_FALSE(Vorhanden(u"FBW_TG03_sichtbar"_s));

    // Called directly, Speichern leaves the settings window open, so f and its controls can go on
    // being used afterwards.
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"FBW_TG03_sichtbar"_s), u"Ja"_s);
    EXPECT_EQ(Gespeichert(u"FBW_TG03_Hinweistext"_s), u"Offene Bestellungen"_s);
    EXPECT_TRUE(TG->Knopf(3)->isVisible());
    EXPECT_EQ(TG->Knopf(3)->toolTip(), u"Offene Bestellungen"_s);
    // The stored "Nein" for KT01 would hide this button if its window were set up again. It stays
    // visible because no KT button was edited here.
    EXPECT_TRUE(KT->Knopf(1)->isVisible());
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);

    // Unchecked: "Nein", and the entry stays.
    Ankreuzen(f, u"TG"_s);
    EXPECT_EQ(Im(f, u"FBW_TG03_sichtbar"_s), u"Nein"_s);
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"FBW_TG03_sichtbar"_s), u"Nein"_s);
    EXPECT_FALSE(TG->Knopf(3)->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u" | "_s).toStdString();
}

TEST_F(EinstellungsFilterbuttons, OnlyVisibilityOrPictureChangesSetUpTheWindowsOfTheirCode)
{
    Speichern(u"FBW_AR01_sichtbar"_s, u"Ja"_s);
    auto* Artikel = DokumentFenster(u"Artikel"_s, u"AR"_s);
    // Its caption contains the other window's caption but its code is TG, so it shows whether
    // windows are matched by code or by text.
    auto* Gruppen = DokumentFenster(u"Artikelgruppen"_s, u"TG"_s);
    auto* f = Oeffnen();
    auto* UF = G<QComboBox>(f, "Cob_TG_Filterbuttons_UserFilter", u"AR"_s);
    EXPECT_EQ(UF->itemText(0), u"[leer]"_s);
    // The hint is a text and not a field to filter by, so this box does not offer it.
    EXPECT_EQ(UF->findText(u"Hinweistext"_s), -1);
    const QString Hersteller = AnzeigeNameZuFeld(u"ART_Hersteller"_s);
    Waehlen(UF, Hersteller);
    EXPECT_EQ(Im(f, u"FBW_AR01_UserFilter"_s), Hersteller);
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"FBW_AR01_UserFilter"_s), Hersteller);
    // Saved, but the open window keeps its buttons as they were set up.
    EXPECT_FALSE(Artikel->Knopf(1)->toolTip().contains(Hersteller));

    // Two clicks go from "Ja" to "Nein" and back. The value ends as it began, yet visibility
    // counts as edited, so this save sets up the button again and it picks up the filter saved
    // before.
    Ankreuzen(f, u"AR"_s);
    Ankreuzen(f, u"AR"_s);
    ASSERT_TRUE(f->Speichern());
    EXPECT_TRUE(Artikel->Knopf(1)->toolTip().endsWith(u"Per Rechtsklick filtern nach: "_s + Hersteller));
    // The article groups' window has "Artikel" in its caption but no buttons of that code.
    EXPECT_FALSE(Gruppen->Knopf(1)->toolTip().contains(Hersteller));

    // "[leer]" as sort order deletes the entry.
    auto* S1 = G<QComboBox>(f, "Cob_TG_Filterbuttons_Sort1", u"AR"_s);
    Waehlen(S1, Hersteller);
    EXPECT_EQ(Im(f, u"FBW_AR01_Sort1"_s), Hersteller);
    Waehlen(S1, u"[leer]"_s);
    EXPECT_EQ(Im(f, u"FBW_AR01_Sort1"_s), u"<fehlt>"_s);
    // After deleting, the box shows no selection; "[leer]" is a command here and does not remain
    // as the chosen item.
    EXPECT_EQ(S1->currentIndex(), -1);
}

TEST_F(EinstellungsFilterbuttons, FieldValuesAreOfferedTypedClearedAndKept)
{
    // The offered values come from this table, so it may hold only the rows inserted below.
    db().exec(QStringLiteral(R"(DELETE FROM "TAGESGESCHAEFT")"));
    int id = 0;
    for (const char* z : {"Bestellt", "ERLEDIGT", "gebucht", "", "Bestellt", "Liegt bereit"})
        db().exec(QStringLiteral(R"(INSERT INTO "TAGESGESCHAEFT" ("TG_ID", "TG_Zustand") VALUES (%1, '%2'))")
                      .arg(++id)
                      .arg(QLatin1String(z)));
    auto* f = Oeffnen();
    const QString Zustand = AnzeigeNameZuFeld(u"TG_Zustand"_s);
    FeldWert(f, u"TG"_s, Zustand, u"Bestellt"_s);
    auto* Wert = G<QComboBox>(f, "Cob_TG_Filterbuttons_Wert", u"TG"_s);
    // Of the six rows, "Bestellt" appears once although stored twice, and "ERLEDIGT", "gebucht"
    // and the empty state are left out. With the two bracketed choices in front, four items
    // remain.
    EXPECT_EQ(Items(Wert), (QStringList{u"[Mit Inhalt]"_s, u"[Ohne Inhalt]"_s, u"Bestellt"_s, u"Liegt bereit"_s}));
    EXPECT_EQ(Im(f, u"FBW_TG01_"_s + Zustand), u"Bestellt"_s);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);

    // Cleared: the entry goes; "[Ohne Inhalt]" stays as a value.
    FeldWert(f, u"TG"_s, Zustand, QString());
    EXPECT_EQ(Im(f, u"FBW_TG01_"_s + Zustand), u"<fehlt>"_s);
    Waehlen(G<QComboBox>(f, "Cob_TG_Filterbuttons_Feld", u"TG"_s), Zustand);
    Waehlen(Wert, u"[Ohne Inhalt]"_s);
    EXPECT_EQ(Im(f, u"FBW_TG01_"_s + Zustand), u"[Ohne Inhalt]"_s);

    // The hint offers no filter values.
    Waehlen(G<QComboBox>(f, "Cob_TG_Filterbuttons_Feld", u"TG"_s), u"Hinweistext"_s);
    EXPECT_EQ(Wert->count(), 0);

    // A click on the grid's row shows its field and value again.
    auto* SG = G<ui::StringGrid>(f, "SG_TG_Filterbuttons", u"TG"_s);
    // Choosing the hint field without typing a value made no entry, so the state is still the only
    // row.
    ASSERT_EQ(GridZeilen(SG), QStringList{Zustand + u"=[Ohne Inhalt]"_s});
    QTest::mouseClick(SG->viewport(), Qt::LeftButton, {}, SG->visualRect(SG->model()->index(1, 1)).center());
    EXPECT_EQ(G<QComboBox>(f, "Cob_TG_Filterbuttons_Feld", u"TG"_s)->currentText(), Zustand);
    EXPECT_EQ(Wert->currentText(), u"[Ohne Inhalt]"_s);
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"FBW_TG01_"_s + Zustand), u"[Ohne Inhalt]"_s);
}

TEST_F(EinstellungsFilterbuttons, EachNumberShowsItsOwnEntriesAndTheSaveDeletesRemovedOnes)
{
    // Three buttons get entries before the window opens, so each switch of number below has
    // something different to show.
    Speichern(u"FBW_TG01_sichtbar"_s, u"Ja"_s);
    Speichern(u"FBW_TG01_Sort1"_s, AnzeigeNameZuFeld(u"TG_Typ"_s));
    Speichern(u"FBW_TG02_Hinweistext"_s, u"Zwei"_s);
    Speichern(u"FBW_TG10_sichtbar"_s, u"ja"_s);
    auto* f = Oeffnen();
    auto* SG = G<ui::StringGrid>(f, "SG_TG_Filterbuttons", u"TG"_s);
    auto* CB = G<QCheckBox>(f, "CB_TG_Filterbuttons_sichtbar", u"TG"_s);
    EXPECT_EQ(GridZeilen(SG).size(), 2);
    EXPECT_TRUE(CB->isChecked());
    EXPECT_EQ(G<QComboBox>(f, "Cob_TG_Filterbuttons_Sort1", u"TG"_s)->currentText(), AnzeigeNameZuFeld(u"TG_Typ"_s));

    Nummer(f, u"TG"_s, u"02"_s);
    // Switching replaces the grid, the check box and the sort box together; nothing from 01 may
    // linger in them.
    EXPECT_EQ(GridZeilen(SG), QStringList{u"Hinweistext=Zwei"_s});
    EXPECT_FALSE(CB->isChecked());
    EXPECT_EQ(G<QComboBox>(f, "Cob_TG_Filterbuttons_Sort1", u"TG"_s)->currentIndex(), -1);
    FeldWert(f, u"TG"_s, u"Hinweistext"_s, QString());
    Nummer(f, u"TG"_s, u"10"_s);
    EXPECT_EQ(GridZeilen(SG), QStringList{u"sichtbar=ja"_s});
    // The stored "ja" in lower case counts as checked too, and the grid shows it as stored.
    EXPECT_TRUE(CB->isChecked());
    // Button 01 is untouched in memory.
    EXPECT_EQ(Im(f, u"FBW_TG01_sichtbar"_s), u"Ja"_s);

    ASSERT_TRUE(f->Speichern());
    // An entry removed in memory has to lose its stored row as well, while the rows of 01 and 10,
    // which were only looked at, stay.
    EXPECT_FALSE(Vorhanden(u"FBW_TG02_Hinweistext"_s));
    EXPECT_TRUE(Vorhanden(u"FBW_TG01_Sort1"_s));
    EXPECT_TRUE(Vorhanden(u"FBW_TG10_sichtbar"_s));
}

TEST_F(EinstellungsFilterbuttons, PictureIsChosenInTheValueDialog)
{
    auto* TG = DokumentFenster(u"Tagesgeschäft"_s, u"TG"_s);
    auto* f = Oeffnen();
    int gesehen = 0;
    // Has to be called before the click on the button: the click returns only after the modal
    // dialog has closed, so the timer does its work from the dialog's own event loop. A negative
    // Nr cancels, any other picks the item at that index, counted from 0.
    auto Bild = [&gesehen](int Nr) {
        QTimer::singleShot(50, qApp, [&gesehen, Nr] {
            auto* D = qobject_cast<TF_WertDialogSG*>(QApplication::activeModalWidget());
            ASSERT_NE(D, nullptr);
            ++gesehen;
            if (Nr < 0) {
                D->reject();
                return;
            }
            auto* LV = D->findChild<QListWidget*>(u"LV"_s);
            ASSERT_NE(LV, nullptr);
            ASSERT_GT(LV->count(), Nr);
            QTest::mouseClick(LV->viewport(), Qt::LeftButton, {}, LV->visualItemRect(LV->item(Nr)).center());
        });
    };
    auto* B = G<QPushButton>(f, "B_TG_FilterButton_Bildindex", u"TG"_s);
    Bild(3);
    QTest::mouseClick(B, Qt::LeftButton);
    EXPECT_EQ(Im(f, u"FBW_TG01_Bildindex"_s), u"3"_s);
    Bild(-1);
    QTest::mouseClick(B, Qt::LeftButton);
    // Cancelling leaves the earlier choice in place.
    EXPECT_EQ(Im(f, u"FBW_TG01_Bildindex"_s), u"3"_s);
    // Counts the dialogs really found open; without it, a button that opens nothing would pass the
    // cancelled case unnoticed.
    EXPECT_EQ(gesehen, 2);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    ASSERT_TRUE(f->Speichern());
    EXPECT_EQ(Gespeichert(u"FBW_TG01_Bildindex"_s), u"3"_s);
    EXPECT_EQ(TG->Knopf(1)->property("Bildindex").toInt(), 3);
}
