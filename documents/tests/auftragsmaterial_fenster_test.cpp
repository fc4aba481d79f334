// The material lines of an order as the counter enters them: a line typed with its own VAT, an
// article taken from its lookup with and without a current sale price, the quick search over the
// articles for any text a user may type, and the line that a daily-business case keeps.
#include "documents/tests/auftragsmaterial_fixture.h"

#include "documents/AngebotFenster.h"
#include "documents/TagesgeschaeftFenster.h"
#include "tests/support/HostileValues.h"

namespace korv::test {
namespace {

class AuftragsmaterialFenster : public AuftragsmaterialTest {};

// A line started with its button takes the standard VAT and one piece. The reduced VAT the user
// chooses before saving is the one saved (a line nobody touched keeps the standard); the line's
// net amounts follow the rate, and the order's totals the saved line.
TEST_F(AuftragsmaterialFenster, NeueZeileBehaeltDieGewaehlteUSt)
{
    struct Fall {
        const char* Text;
        const char* USt; // chosen in the box; empty: left alone
        const char* Preis;
        const char* Prozent, *Netto, *Gespeichert, *MaterialBrutto;
    };
    const Fall Faelle[] = {
        {"Fachbuch", "ermäßigt", "10,70", "7,00", "10,00", "1|Fachbuch|NULL|1|ermäßigt|7|10.7", "10,70 €"},
        {"Klingel", "", "11,90", "19,00", "10,00", "2|Klingel|NULL|1|voll|19|11.9", "22,60 €"},
        {"Landkarte", "voll", "5,95", "19,00", "5,00", "3|Landkarte|NULL|1|voll|19|5.95", "28,55 €"},
    };
    TF_Auftrag* f = Oeffnen();
    QStringList Erwartet;
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Text);
        Klicken(f->ui.B_Material_Neu);
        ASSERT_EQ(MaterialZustand(f), AQ_Neu);
        EXPECT_EQ(f->ui.Cob_Material_UST_Bezeichnung->currentText(), u"voll"_s);
        EXPECT_EQ(f->ui.E_Material_USt_ProzentZahl->text(), u"19,00"_s);
        EXPECT_EQ(f->ui.E_Material_Menge->text(), u"1"_s);
        EXPECT_FALSE(f->ui.E_Material_Text1->isReadOnly());
        Tippen(f->ui.E_Material_Text1, QString::fromUtf8(c.Text));
        if (*c.USt)
            Auswaehlen(f->ui.Cob_Material_UST_Bezeichnung, QString::fromUtf8(c.USt));
        Tippen(f->ui.E_Material_Brutto_1Einheit, QString::fromUtf8(c.Preis));
        QTest::keyClick(f->ui.E_Material_Brutto_1Einheit, Qt::Key_Tab);
        EXPECT_EQ(f->ui.E_Material_USt_ProzentZahl->text(), QString::fromUtf8(c.Prozent));
        EXPECT_EQ(f->ui.E_Material_Netto_1Einheit->text(), QString::fromUtf8(c.Netto));
        Klicken(f->ui.B_Material_Neu);
        EXPECT_NE(MaterialZustand(f), AQ_Neu);
        Erwartet << QString::fromUtf8(c.Gespeichert);
        EXPECT_EQ(Materialzeilen(), Erwartet);
        EXPECT_EQ(f->ui.E_WSA_MaterialBrutto->text(), QString::fromUtf8(c.MaterialBrutto));
    }
    // The reduced rate shows again with its line.
    ZeileKlicken(f, u"AUFTRAGMATERIAL"_s, u"WSAM_Text1"_s, u"Fachbuch"_s);
    EXPECT_EQ(f->ui.Cob_Material_UST_Bezeichnung->currentText(), u"ermäßigt"_s);
    TDBGrid_plus* g = f->ui.DBG_AuftragMaterial;
    QStringList Netto;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        Netto << g->model()->index(r, g->ColIndex(u"WSAM_Text1"_s)).data().toString() + u" "_s
                     + g->model()->index(r, g->ColIndex(u"WSAM_Netto_Zeile"_s)).data().toString();
    Netto.sort();
    EXPECT_EQ(Netto, (QStringList{u"Fachbuch 10,00 €"_s, u"Klingel 10,00 €"_s, u"Landkarte 5,00 €"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A price typed after the quantity, as a user enters a line with the mouse: the quantity clicked
// and typed, then the price clicked behind the "0,00" the line shows now and typed. The typed
// price replaces the zero (not "0,008,50", saved as 0,01).
TEST_F(AuftragsmaterialFenster, GeklickterPreisErsetztDieNull)
{
    TF_Auftrag* f = Oeffnen();
    auto& u = f->ui;
    Klicken(u.B_Material_Neu);
    ASSERT_EQ(MaterialZustand(f), AQ_Neu);
    Tippen(u.E_Material_Text1, u"Schlauch"_s);
    const auto KlickenUndTippen = [](QLineEdit* e, const QString& Text) {
        korv::test::Klicken(e, QPoint(e->width() - 6, e->height() / 2));
        ASSERT_TRUE(e->hasFocus());
        korv::test::Tippen(Text);
    };
    KlickenUndTippen(u.E_Material_Menge, u"2"_s);
    korv::test::Taste(Qt::Key_Tab);
    ASSERT_EQ(u.E_Material_Brutto_1Einheit->text(), u"0,00"_s);
    KlickenUndTippen(u.E_Material_Brutto_1Einheit, u"8,50"_s);
    EXPECT_EQ(u.E_Material_Brutto_1Einheit->text(), u"8,50"_s);
    korv::test::Taste(Qt::Key_Tab);
    Klicken(u.B_Material_Neu);
    EXPECT_NE(MaterialZustand(f), AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Materialzeilen(), QStringList{u"1|Schlauch|NULL|2|voll|19|8.5"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A line started by keyboard takes the same defaults as one started by its button: Ctrl+N in the
// material list, and Ctrl+N in the line's text right after the line before was saved.
TEST_F(AuftragsmaterialFenster, NeuPerTastaturFuelltDieVorgaben)
{
    TF_Auftrag* f = Oeffnen();
    const struct {
        const char* Fall;
        QWidget* Start;
        QString Text;
    } Faelle[] = {
        {"Strg+N in der Liste", f->ui.DBG_AuftragMaterial, u"Klingel"_s},
        {"Strg+N im Text gleich nach dem Speichern", f->ui.E_Material_Text1, u"Schlauch"_s},
    };
    QStringList Erwartet;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        NeuStarten(c.Start, f->ui.B_Material_Neu);
        ASSERT_EQ(MaterialZustand(f), AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
        EXPECT_EQ(f->ui.Cob_Material_UST_Bezeichnung->currentText(), u"voll"_s);
        EXPECT_EQ(f->ui.E_Material_USt_ProzentZahl->text(), u"19,00"_s);
        EXPECT_EQ(f->ui.E_Material_Menge->text(), u"1"_s);
        Tippen(f->ui.E_Material_Text1, c.Text);
        Tippen(f->ui.E_Material_Brutto_1Einheit, u"11,90"_s);
        QTest::keyClick(f->ui.E_Material_Brutto_1Einheit, Qt::Key_Tab);
        Klicken(f->ui.B_Material_Neu);
        EXPECT_NE(MaterialZustand(f), AQ_Neu);
        Erwartet << u"%1|%2|NULL|1|voll|19|11.9"_s.arg(Erwartet.size() + 1).arg(c.Text);
        EXPECT_EQ(Materialzeilen(), Erwartet);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The quote shares the material page: the reduced VAT chosen before saving stays there too.
TEST_F(AuftragsmaterialFenster, AngebotBehaeltDieGewaehlteUSt)
{
    for (int ID : {7, 8})
        db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_BasisStundenlohnBrutto")
            VALUES (%1, 'angelegt', 'Kunde %1', 60))"_s.arg(ID));
    BelegfensterAnmelden();
    TF_Angebot* f = Gezeigt(TF_Angebot::Fensterzeigen(false));
    // erste Zeile: Liniengitter erst nach Klick
    ZeileKlicken(f, u"ANGEBOT"_s, u"ANG_Kunde_Name"_s, u"Kunde 8"_s);
    ZeileKlicken(f, u"ANGEBOT"_s, u"ANG_Kunde_Name"_s, u"Kunde 7"_s);
    QTabBar* b = f->ui.PC_Angebot->tabBar();
    QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(f->ui.PC_Angebot->indexOf(f->ui.TS_Material)).center());
    Klicken(f->ui.B_Material_Neu);
    Tippen(f->ui.E_Material_Text1, u"Fachbuch"_s);
    Auswaehlen(f->ui.Cob_Material_UST_Bezeichnung, u"ermäßigt"_s);
    Tippen(f->ui.E_Material_Brutto_1Einheit, u"21,40"_s);
    Klicken(f->ui.B_Material_Neu);
    EXPECT_EQ(Zeilen(uR"(SELECT "ANGM_AuftragID", "ANGM_Zeile", "ANGM_Text1", "ANGM_USt_Bezeichnung", "ANGM_USt_USt_ProzentZahl",
        "ANGM_Brutto_1Einheit" FROM ANGEBOTMATERIAL)"_s),
              QStringList{u"7|1|Fachbuch|ermäßigt|7|21.4"_s});
    EXPECT_EQ(f->ui.E_Angebot_MaterialBrutto->text(), u"21,40 €"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// An article taken from the lookup behind the article number: without a current sale price only
// its texts come, and the price and VAT the user had typed stay; with one, its price and VAT.
// Either way the line is saved at once, and its text can no longer be typed over. The line shows
// its article's maker and numbers, in its edits and in the list's columns.
TEST_F(AuftragsmaterialFenster, ArtikelOhneAktuellenPreisBehaeltPreisUndUSt)
{
    TF_Auftrag* f = Oeffnen();
    Klicken(f->ui.B_Material_Neu);
    Auswaehlen(f->ui.Cob_Material_UST_Bezeichnung, u"ermäßigt"_s);
    Tippen(f->ui.E_Material_Brutto_1Einheit, u"3,20"_s);
    ImDialog([](QDialog* d) {
        EXPECT_EQ(Gelistet(d), (QStringList{u"2"_s, u"1"_s}));
        Nehmen(d, u"Auslaufmodell"_s);
    });
    RechtsKlicken(f->ui.E_Material_ID);
    EXPECT_EQ(DialogeBedient, 1);
    EXPECT_NE(MaterialZustand(f), AQ_Neu);
    EXPECT_EQ(Materialzeilen(), QStringList{u"1|Auslaufmodell|2|1|ermäßigt|7|3.2"_s});

    // Without a started line the lookup starts one.
    ImDialog([](QDialog* d) { Nehmen(d, u"Kette 9-fach"_s); });
    RechtsKlicken(f->ui.E_Material_ID);
    EXPECT_EQ(DialogeBedient, 2);
    EXPECT_EQ(Materialzeilen(),
              (QStringList{u"1|Auslaufmodell|2|1|ermäßigt|7|3.2"_s, u"2|Kette 9-fach|1|1|voll|19|24.9"_s}));
    EXPECT_EQ(f->ui.E_Material_EigeneNr->text(), u"K-1"_s);
    EXPECT_EQ(f->ui.E_Material_HerstellerNr->text(), u"CN-9"_s);
    EXPECT_EQ(f->ui.E_Material_Hersteller->text(), u"Kettwerk"_s);
    {
        // Title and text of each computed column of the two lines, as the list shows them.
        const QAbstractItemModel* m = f->ui.DBG_AuftragMaterial->model();
        QStringList Spalten;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString Titel = m->headerData(c, Qt::Horizontal).toString();
            if (Titel == u"Hersteller"_s || Titel == u"Eigene Nr"_s || Titel == u"Hersteller-Nr"_s
                || Titel == u"Zeile Brutto"_s)
                for (int r = 0; r < m->rowCount(); ++r)
                    Spalten << Titel + u"="_s + m->index(r, c).data().toString();
        }
        Spalten.sort();
        EXPECT_EQ(Spalten, (QStringList{u"Eigene Nr="_s, u"Eigene Nr=K-1"_s, u"Hersteller-Nr="_s, u"Hersteller-Nr=CN-9"_s,
                                        u"Hersteller="_s, u"Hersteller=Kettwerk"_s, u"Zeile Brutto=24,90 €"_s,
                                        u"Zeile Brutto=3,20 €"_s}));
    }
    EXPECT_TRUE(f->ui.E_Material_Text1->isReadOnly());
    EXPECT_TRUE(f->ui.E_Material_EigeneNr->isReadOnly());
    EXPECT_EQ(f->ui.E_WSA_MaterialBrutto->text(), u"28,10 €"_s);

    // A lookup closed without an article gives the started line up. The new line's lookup is
    // not narrowed by the article numbers of the line shown before.
    ImDialog([](QDialog* d) {
        EXPECT_EQ(Gelistet(d), (QStringList{u"2"_s, u"1"_s}));
        QTest::mouseClick(d->findChild<QPushButton*>(u"Babbrechen"_s), Qt::LeftButton);
    });
    Klicken(f->ui.B_Material_Neu);
    EXPECT_TRUE(f->ui.E_Material_EigeneNr->text().isEmpty());
    RechtsKlicken(f->ui.E_Material_ID);
    EXPECT_EQ(DialogeBedient, 3);
    EXPECT_NE(MaterialZustand(f), AQ_Neu);
    EXPECT_EQ(Materialzeilen().size(), 2);
    // A line shows the numbers of its own article.
    ZeileKlicken(f, u"AUFTRAGMATERIAL"_s, u"WSAM_Text1"_s, u"Auslaufmodell"_s);
    EXPECT_EQ(f->ui.E_Material_EigeneNr->text(), QString());
    EXPECT_EQ(f->ui.E_Material_Hersteller->text(), QString());
    ZeileKlicken(f, u"AUFTRAGMATERIAL"_s, u"WSAM_Text1"_s, u"Kette 9-fach"_s);
    EXPECT_EQ(f->ui.E_Material_EigeneNr->text(), u"K-1"_s);
    EXPECT_EQ(f->ui.E_Material_HerstellerNr->text(), u"CN-9"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The quick search: Enter in the search text lists exactly the articles whose texts contain it,
// whatever quotes, apostrophes or pattern characters it holds; a cancelled list adds nothing, a
// chosen article is saved as a new line with its price.
TEST_F(AuftragsmaterialFenster, SchnellsucheFindetGenauIhreArtikel)
{
    const QString Kette = u"Kette 1/2\" 'x'"_s;
    QStringList Texte = HostileTexts;
    Texte << Kette << u"Kette 1/2\" 3/32"_s;
    QStringList Alle{u"Kette 9-fach"_s, u"Auslaufmodell"_s};
    QList<int> IDs{1, 2};
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        db().exec(uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (%1, '%2'))"_s.arg(100 + i).arg(
            QString(Texte.at(i)).replace(u"'"_s, u"''"_s)));
        Alle << Texte.at(i);
        IDs << int(100 + i);
    }
    db().exec(uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_Preis") VALUES (%1, 1, 'voll', 40000, 8.5))"_s
                  .arg(100 + Texte.indexOf(Kette)));
    TF_Auftrag* f = Oeffnen();
    for (const QString& Suche : std::as_const(Texte)) {
        SCOPED_TRACE(Suche.toStdString());
        QStringList Erwartet;
        for (qsizetype i = 0; i < Alle.size(); ++i)
            if (Alle.at(i).contains(Suche, Qt::CaseInsensitive))
                Erwartet << QString::number(IDs.at(i));
        Erwartet.sort();
        Tippen(f->ui.E_Material_Suche, Suche);
        const bool Nimmt = Suche == Kette;
        ImDialog([&Erwartet, Nimmt, Kette](QDialog* d) {
            QStringList l = Gelistet(d);
            l.sort();
            EXPECT_EQ(l, Erwartet);
            if (Nimmt)
                Nehmen(d, Kette);
            else
                QTest::mouseClick(d->findChild<QPushButton*>(u"Babbrechen"_s), Qt::LeftButton);
        });
        QTest::keyClick(f->ui.E_Material_Suche, Qt::Key_Return);
        EXPECT_NE(MaterialZustand(f), AQ_Neu);
    }
    EXPECT_EQ(DialogeBedient, Texte.size());
    EXPECT_EQ(Materialzeilen(), QStringList{u"1|%1|%2|1|voll|19|8.5"_s.arg(Kette).arg(100 + Texte.indexOf(Kette))});
    // Nothing else was changed by any of the texts.
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM ARTIKEL"_s), QStringList{QString::number(Alle.size())});
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM AUFTRAG"_s), QStringList{u"2"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A line for which a daily-business case was ordered is not deleted: the user is asked whether
// to see the case, and "Ja" shows it in the daily-business window.
TEST_F(AuftragsmaterialFenster, ZeileMitVorfallWirdNichtGeloescht)
{
    Material(1, 1, u"Schlauch"_s, 1, 5.5);
    db().exec(uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile") VALUES (501, 'bestellt', 'Auftrag', 1, 1))"_s);
    TF_Auftrag* f = Oeffnen();
    const QString Frage = u"Datensatz kann nicht gelöscht werden, da es in der Tabelle  \"Tagesgeschäft\"  noch einen "
                          u"Datensatz gibt, der auf ihn verweist.\r\nMöchten Sie diesen Datensatz jetzt anzeigen lassen?"_s;
    for (const ui::DialogButton Antwort : {ui::DialogButton::No, ui::DialogButton::Yes}) {
        dialoge->clear();
        dialoge->answer(Antwort);
        ZeileKlicken(f, u"AUFTRAGMATERIAL"_s, u"WSAM_Text1"_s, u"Schlauch"_s);
        Klicken(f->ui.B_Material_Loeschen);
        ASSERT_EQ(Meldungen().size(), 1);
        EXPECT_EQ(Meldungen().first().simplified(), Frage.simplified());
        EXPECT_EQ(Materialzeilen().size(), 1);
        auto* tg = FensterRegister::Offen<TFTagesgeschaeft>();
        EXPECT_EQ(tg != nullptr, Antwort == ui::DialogButton::Yes);
        if (tg) {
            EXPECT_EQ(tg->AngezeigteIDs(), QList<qint64>{501});
        }
    }
}

} // namespace
} // namespace korv::test
