// The lists of the data windows show the captions of the data dictionary as column titles, from
// the first display on and after every search, show by key, sort and reopening; Boolean columns
// show their display texts; the stored column layout belongs to the fields, not to the titles.
#include "masterdata/tests/kontakte_fixture.h"
#include "controls/FensterRegister.h"

#include "controls/fenster/Layouts.h"
#include "database/sql/Datenfeldabfragen.h"
#include "masterdata/Artikel.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/data/DatasetModel.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/fenster/ShellFenster.h"

#include <QHeaderView>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class SpaltentitelTest : public KontakteTest {
protected:
    void TearDown() override
    {
        for (const TProgFuncZeile& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        KontakteTest::TearDown();
    }

    // The column titles of the grid by the name of the field each column shows.
    static QMap<QString, QString> Titel(const TDBGrid_plus* g)
    {
        QMap<QString, QString> t;
        const data::DatasetModel* m = g ? g->Modell() : nullptr;
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (const data::Field* f = m->fieldAt(c))
                t.insert(f->fieldName(), m->headerData(c, Qt::Horizontal).toString());
        return t;
    }

    // The texts the grid shows in the column of the field, row by row.
    static QStringList Zellen(const TDBGrid_plus* g, const QString& Feld)
    {
        QStringList z;
        const int c = g->ColIndex(Feld);
        for (int r = 0; c >= 0 && r < g->model()->rowCount(); ++r)
            z << g->model()->index(r, c).data().toString();
        return z;
    }

    // Every title of the window's open lists that the user must not see: empty, "?", or the raw
    // name of a field the dictionary gives a caption of its own. Counts the titles looked at.
    static QStringList FalscheTitel(const QWidget* Fenster, int& Geprueft)
    {
        QStringList Falsch;
        for (const TDBGrid_plus* g : Fenster->findChildren<TDBGrid_plus*>()) {
            const QMap<QString, QString> t = Titel(g);
            for (auto it = t.cbegin(); it != t.cend(); ++it) {
                ++Geprueft;
                const TFeldRec r = FeldRecZuFeld(it.key());
                if (it.value().trimmed().isEmpty() || it.value() == u"?"_s
                    || (!r.FeldName.isEmpty() && it.value() == it.key() && r.AnzeigeName != it.key()))
                    Falsch << g->objectName() + u"."_s + it.key() + u" = \""_s + it.value() + u"\""_s;
            }
        }
        return Falsch;
    }

    static TDBGrid_plus* Grid(const QWidget* f, const QString& Name) { return K<TDBGrid_plus>(f, Name); }
};

// Every window of the engine, opened as the cockpit opens it on a database without rows and
// searched once through its quick search: no list shows a raw name or "?" as a title.
TEST_F(SpaltentitelTest, KeinFensterZeigtRoheFeldnamenAlsTitel)
{
    ShellFensterAnmelden();
    StammdatenFensterAnmelden();
    const char* Themen[] = {"Kontakte", "Artikel", "Artikelgruppen", "Arbeitswerte", "Objekte",
                            "Kettentrieb-Kompatibilität", "Postleitzahlen", "Umsatzsteuer", "Texte", "Bilder"};
    for (const char* Thema : Themen) {
        SCOPED_TRACE(Thema);
        QWidget* Form = nullptr;
        ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), QString::fromUtf8(Thema), &Form, true, false));
        ASSERT_TRUE(Form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
        int Geprueft = 0;
        EXPECT_EQ(FalscheTitel(Form, Geprueft), QStringList());
        EXPECT_GT(Geprueft, 0) << "the head list shows columns from its first display";

        auto* Schnell = K<QLineEdit>(Form, u"Eschnellsuche"_s);
        auto* Suchen = K<QAbstractButton>(Form, u"Bsuchen"_s);
        ASSERT_TRUE(Schnell && Suchen);
        Tippen(Schnell, u"O'Neill"_s);
        Klicken(Suchen);
        Geprueft = 0;
        EXPECT_EQ(FalscheTitel(Form, Geprueft), QStringList()) << "after a search";
        EXPECT_GT(Geprueft, 0);
        EXPECT_EQ(Meldungen(), QStringList());
        delete Form;
    }
}

// The contacts list and its line lists: the dictionary's captions (the window's own titles where
// it gives some), Boolean texts, and both kept through searches, a show by key, a sort by a click
// on a title and a reopening that restores the width stored for the field.
TEST_F(SpaltentitelTest, KontaktlistenZeigenBeschriftungenDurchSucheSortierungUndNeuesOeffnen)
{
    KontaktEinfuegen(1, u"Meier"_s, u"Anna"_s);
    KontaktEinfuegen(2, u"Albers"_s, u"Bernd"_s);
    KontaktEinfuegen(3, u"Zander"_s, u"Eva"_s);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_inaktiv" = TRUE WHERE "KT_ID" = 3)"_s);
    db().exec(uR"(INSERT INTO PARTNER ("PTN_Kontakt_ID", "PTN_Kurzname", "PTN_inaktiv") VALUES (1, 'Anni', TRUE))"_s);

    TFkontakte* f = Oeffnen();
    TDBGrid_plus* g = f->ui.DBG_Kontakte;
    const QMap<QString, QString> Erwartet = {
        {u"KT_ID"_s, u"ID"_s},           {u"KT_Anrede"_s, u"Anrede"_s},       {u"KT_Vorname"_s, u"Vorname"_s},
        {u"KT_Name"_s, u"Name"_s},       {u"KT_Festnetz"_s, u"Festnetz"_s},   {u"KT_inaktiv"_s, u"inaktiv"_s},
        {u"KT_Merkmal1"_s, f->ui.L_Merkmal1->text()}, {u"KT_Job_Name1"_s, u"Job Name 1"_s},
    };
    auto TitelPruefen = [&](const char* Schritt) {
        const QMap<QString, QString> t = Titel(g);
        for (auto it = Erwartet.cbegin(); it != Erwartet.cend(); ++it)
            EXPECT_EQ(t.value(it.key()), it.value()) << Schritt << " " << it.key().toStdString();
    };
    TitelPruefen("first display");
    EXPECT_EQ(Zellen(g, u"KT_Name"_s), (QStringList{u"Meier"_s, u"Albers"_s, u"Zander"_s}));
    EXPECT_EQ(Zellen(g, u"KT_inaktiv"_s), (QStringList{QString(), QString(), u"inaktiv"_s}));

    Tippen(f->ui.Eschnellsuche, u"Meier"_s);
    Klicken(f->ui.Bsuchen);
    TitelPruefen("quick search");
    EXPECT_EQ(Zellen(g, u"KT_Name"_s), QStringList{u"Meier"_s});
    // The line list of the shown contact opened with it.
    const QMap<QString, QString> Partner = Titel(f->ui.DBG_Partner);
    EXPECT_EQ(Partner.value(u"PTN_Kontakt_ID"_s), u"Kontakt ID"_s);
    EXPECT_EQ(Partner.value(u"PTN_Kurzname"_s), u"Kurzname"_s);
    EXPECT_EQ(Zellen(f->ui.DBG_Partner, u"PTN_inaktiv"_s), QStringList{u"inaktiv"_s});

    TFkontakte::Kontaktanzeigen(u"3"_s);
    TitelPruefen("show by key");
    EXPECT_EQ(Zellen(g, u"KT_Name"_s), QStringList{u"Zander"_s});
    EXPECT_EQ(Zellen(g, u"KT_inaktiv"_s), QStringList{u"inaktiv"_s});

    // The quick search leaves inactive contacts out.
    Tippen(f->ui.Eschnellsuche, u"e"_s);
    Klicken(f->ui.Bsuchen);
    ASSERT_EQ(Zellen(g, u"KT_Name"_s), (QStringList{u"Meier"_s, u"Albers"_s}));
    // A click on the title "Name" sorts by the contact's name.
    QHeaderView* Kopf = g->horizontalHeader();
    const int NameSpalte = g->ColIndex(u"KT_Name"_s);
    QTest::mouseClick(Kopf->viewport(), Qt::LeftButton, {},
                      QPoint(Kopf->sectionViewportPosition(NameSpalte) + Kopf->sectionSize(NameSpalte) / 2,
                             Kopf->height() / 2));
    EXPECT_EQ(Zellen(g, u"KT_Name"_s), (QStringList{u"Albers"_s, u"Meier"_s}));
    TitelPruefen("sorted");

    // The width the user gives the column is stored under the field's name and found again.
    Kopf->resizeSection(g->ColIndex(u"KT_Vorname"_s), 123);
    f->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !FensterRegister::Offen<TFkontakte>(); }, 5000));
    QVariant Gespeichert;
    ASSERT_TRUE(LayoutWertLesen(u"G_DBG_Kontakte"_s, Gespeichert, Tdatentyp::s));
    EXPECT_TRUE(Gespeichert.toString().contains(u"KT_Vorname=123;"_s)) << Gespeichert.toString().toStdString();
    f = Oeffnen();
    g = f->ui.DBG_Kontakte;
    TitelPruefen("reopened");
    EXPECT_EQ(g->horizontalHeader()->sectionSize(g->ColIndex(u"KT_Vorname"_s)), 123);
    EXPECT_EQ(Meldungen(), QStringList());
}

// The articles list likewise: captions from the first display, through a quick search, with the
// Boolean texts the dictionary gives.
TEST_F(SpaltentitelTest, ArtikellisteZeigtBeschriftungenAuchNachDerSchnellsuche)
{
    db().exec(QStringList{
        u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM ARTINIAUFTRAG"_s, u"DELETE FROM ARTIKEL"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_BarcodeEAN13", "ART_BarcodeEAN13Erzeugt") VALUES (1, 'Renner', 4006381333931, TRUE))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_BarcodeEAN13Erzeugt") VALUES (2, 'O''Neill Rad', FALSE))"_s,
    });
    TF_Artikel* f = Gezeigt(TF_Artikel::Fensterzeigen());
    TDBGrid_plus* g = Grid(f, u"DBG_Artikel"_s);
    auto Pruefen = [&](const char* Schritt, const QStringList& Erzeugt) {
        const QMap<QString, QString> t = Titel(g);
        EXPECT_EQ(t.value(u"ART_ID"_s), u"ID"_s) << Schritt;
        EXPECT_EQ(t.value(u"ART_Bezeichnung1"_s), u"Bezeichnung 1"_s) << Schritt;
        EXPECT_EQ(t.value(u"ART_BarcodeEAN13"_s), u"EAN-13"_s) << Schritt;
        EXPECT_EQ(t.value(u"ART_BarcodeEAN13Erzeugt"_s), u"EAN-13 Erzeugt"_s) << Schritt;
        EXPECT_EQ(Zellen(g, u"ART_BarcodeEAN13Erzeugt"_s), Erzeugt) << Schritt;
    };
    Pruefen("first display", {u"ja"_s, u"nein"_s});
    Tippen(f->ui.Eschnellsuche, u"O'Neill"_s);
    Klicken(f->ui.Bsuchen);
    Pruefen("quick search", {u"nein"_s});
    EXPECT_EQ(Meldungen(), QStringList());
}

} // namespace
} // namespace korv::test
