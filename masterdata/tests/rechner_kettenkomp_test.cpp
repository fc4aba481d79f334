// The drivetrain compatibility catalogue opened through the dispatcher: the old drivetrain file
// imported in its encoding (heading line, axle lengths with letters, chainring headings), a
// second import that finds every series there, a cancelled and a refused import that leave the
// catalogue as it was, and the compatibility text of a crank set clicked in its list.
#include "masterdata/tests/rechner_fixture.h"

#include "core/ShellDienste.h"
#include "database/tests/query_rows.h"
#include "masterdata/KettenKomp.h"
#include "shell/datenfenster/DBGrid_plus.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

QString KurbelZeile(const QString& Baureihe, const QStringList& Ketten)
{
    QStringList f(53);
    f[1] = u"XRechts"_s;
    f[2] = Baureihe;
    f[3] = u"11"_s;
    f[4] = u"Straße"_s;
    f[5] = u"2019"_s;
    f[6] = u"2021"_s;
    for (int i = 0; i < Ketten.size(); ++i)
        f[7 + i] = Ketten[i];
    f[17] = u"Kassette 11"_s;
    f[27] = u"Pressfit"_s;
    f[28] = u"68 mm"_s;
    f[29] = u"110,5"_s;
    f[32] = u"Zähne 50/34"_s;
    f[33] = u"Modell A"_s;
    f[34] = u"Modell B"_s;
    f[35] = u"Zähne 52/36"_s;
    f[36] = u"Modell C"_s;
    return f.join(u'\t');
}

class RechnerKettenKomp : public RechnerTest {
protected:
    void SetUp() override
    {
        RechnerTest::SetUp();
        for (const char* t : {"KETTENKOMPKETTE", "KETTENKOMPKASSETTE", "KETTENKOMPINNENLAGER", "KETTENKOMPKETTENBLATT",
                              "KETTENKOMPKURBEL"})
            db().exec(u"DELETE FROM "_s + QString::fromLatin1(t));
    }
    void TearDown() override
    {
        FortschrittAbbrechen = false;
        RechnerTest::TearDown();
    }
    TF_KettenKomp* Oeffnen()
    {
        return UeberVerteilerOeffnen<TF_KettenKomp>(u"Kettentrieb-Kompatibilität"_s, u"F_KettenKomp"_s);
    }
    void Importieren(TF_KettenKomp* f, const QByteArray& Inhalt)
    {
        dialoge->clear();
        dialoge->answerText(Datei(u"KQwsAntrieb"_s, Inhalt));
        f->MI_Import->trigger();
    }
    static QStringList Inhalt()
    {
        QStringList l = queryRows(db().connection(), uR"(SELECT "KTKKU_Baureihe", "KTKKU_Ausrichtung", "KTKKU_Gruppe",
            "KTKKU_FuerRitzelAnzahl", "KTKKU_ModelljahrVon", "KTKKU_ModelljahrBis", "KTKKU_Innenlagertyp"
            FROM KETTENKOMPKURBEL ORDER BY 1)"_s);
        l << queryRows(db().connection(), uR"(SELECT k."KTKKU_Baureihe", z."KTKKT_Zeile", z."KTKKT_Modell"
            FROM KETTENKOMPKETTE z JOIN KETTENKOMPKURBEL k ON k."KTKKU_ID" = z."KTKKT_Kurbel_ID" ORDER BY 1, 2)"_s);
        l << queryRows(db().connection(), uR"(SELECT "KTKIL_Zeile", "KTKIL_AchsLaenge" FROM KETTENKOMPINNENLAGER ORDER BY "KTKIL_Kurbel_ID", 1)"_s);
        l << queryRows(db().connection(), uR"(SELECT "KTKKB_Zeile", "KTKKB_KompatibelKS" FROM KETTENKOMPKETTENBLATT ORDER BY "KTKKB_Kurbel_ID", 1)"_s);
        return l;
    }
};

TEST_F(RechnerKettenKomp, ImportUndKompatibilitaetstext)
{
    TF_KettenKomp* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Kettentrieb-Kompatibilität"_s);
    EXPECT_TRUE(Hinweise().isEmpty()) << Hinweise().join(u'\n').toStdString();

    const QString Text = QStringList{u"Nr\tAusrichtung\tBaureihe\tRitzel"_s,
                                     KurbelZeile(u"Kurbel Ä"_s, {u"Kette 1"_s, u"Kette 2"_s, u"Kette 3"_s}),
                                     KurbelZeile(u"O'Neill"_s, {u"Kette 9"_s})}
                             .join(u"\r\n"_s);
    Importieren(f, AlsCp1252(Text));
    EXPECT_EQ(Hinweise(), QStringList{u"Es wurden 2 Kurbeln importiert."_s});
    const QStringList Erwartet{
        u"Kurbel Ä|Rechts|Straße|11|2019|2021|Pressfit"_s,
        u"O'Neill|Rechts|Straße|11|2019|2021|Pressfit"_s,
        u"Kurbel Ä|1|Kette 1"_s, u"Kurbel Ä|2|Kette 2"_s, u"Kurbel Ä|3|Kette 3"_s, u"O'Neill|1|Kette 9"_s,
        // "68 mm" holds letters and is left out; 110,5 is the first axle length.
        u"1|110.5"_s, u"1|110.5"_s,
        u"1|Zähne 50/34  Modell A"_s, u"2|Zähne 50/34  Modell B"_s, u"3|Zähne 52/36  Modell C"_s,
        u"1|Zähne 50/34  Modell A"_s, u"2|Zähne 50/34  Modell B"_s, u"3|Zähne 52/36  Modell C"_s,
    };
    EXPECT_EQ(Inhalt(), Erwartet);

    // The same file again (now as UTF-8): every series is there, nothing is added.
    Importieren(f, Text.toUtf8());
    EXPECT_EQ(Hinweise(), QStringList{u"Es wurden 0 Kurbeln importiert."_s});
    EXPECT_EQ(Inhalt(), Erwartet);

    // The crank set clicked in its list: its chains from the last line to the first.
    data::Dataset* q = f->Kurbel().FDQ;
    ASSERT_EQ(q->recordCount(), 2);
    TDBGrid_plus* g = f->ui.DBG_KettenKompKurbel;
    int Zeile = -1;
    q->fetchAll();
    for (int i = 0; i < q->recordCount(); ++i)
        if (q->value(i, q->fieldByName(u"KTKKU_Baureihe"_s)->index()).toString() == u"Kurbel Ä"_s)
            Zeile = i;
    ASSERT_GE(Zeile, 0);
    const QRect Zelle = g->visualRect(g->model()->index(Zeile, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Zelle.center());
    EXPECT_EQ(f->ui.E_KurbelBaureihe->text(), u"Kurbel Ä"_s);
    EXPECT_EQ(f->ui.L_Ergebnis->text(), u"Kompatible Bauteile zu Kurbelsatz  Kurbel Ä"_s);
    EXPECT_EQ(f->ui.M_Ergebnis->toPlainText(),
              u"Kompatible Ketten\nKette 3 , Kette 2 , Kette 1\n\nKompatible Kassetten\nKassette 11\n\n"
              u"Kompatible Innenlager-Längen\n110,5\n\nKompatible Kettenblätter von Kurbelsätzen\n"
              u"Zähne 52/36  Modell C , Zähne 50/34  Modell B , Zähne 50/34  Modell A\n"_s);
    EXPECT_EQ(Hinweise().size(), 1) << Hinweise().join(u'\n').toStdString();
}

// A cancel and a crank set the database refuses (a character the database's code page cannot
// hold) each leave the catalogue as it was, also the crank sets before them in the file.
TEST_F(RechnerKettenKomp, AbbruchUndFehlerLassenDenKatalogStehen)
{
    TF_KettenKomp* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Importieren(f, KurbelZeile(u"Alt"_s, {u"Kette"_s}).toUtf8());
    ASSERT_EQ(Hinweise(), QStringList{u"Es wurden 1 Kurbeln importiert."_s});
    const QStringList Vorher = Inhalt();

    const QByteArray Zwei =
        (KurbelZeile(u"Neu 1"_s, {u"Kette"_s}) + u"\n"_s + KurbelZeile(u"Neu 2"_s, {u"Kette 😀"_s})).toUtf8();
    Importieren(f, Zwei);
    ASSERT_EQ(Hinweise().size(), 1);
    EXPECT_TRUE(Hinweise()[0].contains(u"wurde nicht importiert, es wurde nichts eingetragen"_s)) << Hinweise()[0].toStdString();
    EXPECT_TRUE(Hinweise()[0].contains(u"transliterate"_s, Qt::CaseInsensitive)) << Hinweise()[0].toStdString();
    EXPECT_EQ(Inhalt(), Vorher);

    FortschrittAbbrechen = true;
    Importieren(f, KurbelZeile(u"Neu 1"_s, {u"Kette"_s}).toUtf8());
    EXPECT_EQ(Hinweise(), QStringList{u"Vorgang vom Benutzer abgebrochen"_s});
    EXPECT_EQ(Inhalt(), Vorher);
}

} // namespace
} // namespace korv::test
