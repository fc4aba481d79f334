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

QString Baureihe(data::Dataset* q, int Zeile)
{
    return q->value(Zeile, q->fieldByName(u"KTKKU_Baureihe"_s)->index()).toString();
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
        f->MenueEintrag(u"DatensätzeausältererKorvantisVersion4importieren1"_s)->trigger();
    }
    // Clicks the crank set of that series in the list, as the user does.
    static void KurbelKlicken(TF_KettenKomp* f, const QString& Reihe)
    {
        data::Dataset* q = f->Kurbel().FDQ;
        q->fetchAll();
        int Zeile = -1;
        for (int i = 0; i < q->recordCount(); ++i)
            if (Baureihe(q, i) == Reihe)
                Zeile = i;
        ASSERT_GE(Zeile, 0) << Reihe.toStdString();
        TDBGrid_plus* g = f->ui.DBG_KettenKompKurbel;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 1)).center());
        ASSERT_EQ(f->ui.E_KurbelBaureihe->text(), Reihe);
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
    ASSERT_EQ(f->Kurbel().FDQ->recordCount(), 2);
    KurbelKlicken(f, u"Kurbel Ä"_s);
    EXPECT_EQ(f->ui.L_Ergebnis->text(), u"Kompatible Bauteile zu Kurbelsatz  Kurbel Ä"_s);
    EXPECT_EQ(f->ui.M_Ergebnis->toPlainText(),
              u"Kompatible Ketten\nKette 3 , Kette 2 , Kette 1\n\nKompatible Kassetten\nKassette 11\n\n"
              u"Kompatible Innenlager-Längen\n110,5\n\nKompatible Kettenblätter von Kurbelsätzen\n"
              u"Zähne 52/36  Modell C , Zähne 50/34  Modell B , Zähne 50/34  Modell A\n"_s);
    EXPECT_EQ(Hinweise().size(), 1) << Hinweise().join(u'\n').toStdString();
}

// A new chain takes the clicked crank set's key and the next line number; deleting a crank set
// asks once, naming its lines, and takes them along, leaving the other crank set whole.
TEST_F(RechnerKettenKomp, ZeileNeuUndKurbelMitZeilenLoeschen)
{
    TF_KettenKomp* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Importieren(f, (KurbelZeile(u"Eins"_s, {u"Kette 1"_s}) + u"\n"_s + KurbelZeile(u"Zwei"_s, {u"Kette 2"_s})).toUtf8());
    ASSERT_EQ(Hinweise(), QStringList{u"Es wurden 2 Kurbeln importiert."_s});
    dialoge->clear();

    KurbelKlicken(f, u"Zwei"_s);
    f->ui.PC->setCurrentWidget(f->ui.TS_Ketten);
    ASSERT_EQ(f->Zeilentabelle(u"KETTENKOMPKETTE"_s).FDQ->recordCount(), 1);
    Klicken(f->ui.B_Kette_Neu);
    ASSERT_EQ(f->Zeilentabelle(u"KETTENKOMPKETTE"_s).AQ, AQ_Neu);
    Tippen(f->ui.E_KetteModell, u"O'Neill 11"_s);
    Klicken(f->ui.B_Kette_Neu);
    EXPECT_TRUE(Hinweise().isEmpty()) << Hinweise().join(u'\n').toStdString();
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT k."KTKKU_Baureihe", z."KTKKT_Zeile", z."KTKKT_Modell"
        FROM KETTENKOMPKETTE z JOIN KETTENKOMPKURBEL k ON k."KTKKU_ID" = z."KTKKT_Kurbel_ID" ORDER BY 1, 2)"_s),
              (QStringList{u"Eins|1|Kette 1"_s, u"Zwei|1|Kette 2"_s, u"Zwei|2|O'Neill 11"_s}));

    f->ui.PC->setCurrentWidget(f->ui.TS_Kurbelsatz);
    KurbelKlicken(f, u"Zwei"_s);
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(f->ui.Bloeschen);
    ASSERT_EQ(dialoge->asked().size(), 1) << Hinweise().join(u'\n').toStdString();
    EXPECT_TRUE(dialoge->asked()[0].text.contains(u"inklusive der untergeordneten Datensätze"_s))
        << dialoge->asked()[0].text.toStdString();
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT "KTKKU_Baureihe" FROM KETTENKOMPKURBEL)"_s), QStringList{u"Eins"_s});
    for (const char* t : {"KETTENKOMPKETTE", "KETTENKOMPKASSETTE", "KETTENKOMPINNENLAGER", "KETTENKOMPKETTENBLATT"}) {
        const QString Tabelle = QString::fromLatin1(t);
        const QString Feld = Tabelle == u"KETTENKOMPKETTE"_s ? u"KTKKT_Kurbel_ID"_s
            : Tabelle == u"KETTENKOMPKASSETTE"_s            ? u"KTKKS_Kurbel_ID"_s
            : Tabelle == u"KETTENKOMPINNENLAGER"_s          ? u"KTKIL_Kurbel_ID"_s
                                                            : u"KTKKB_Kurbel_ID"_s;
        EXPECT_EQ(queryRows(db().connection(), uR"(SELECT COUNT(*) FROM %1 z WHERE NOT EXISTS (SELECT 1 FROM
            KETTENKOMPKURBEL k WHERE k."KTKKU_ID" = z."%2"))"_s.arg(Tabelle, Feld)),
                  QStringList{u"0"_s})
            << t;
    }
    EXPECT_EQ(queryRows(db().connection(), uR"(SELECT COUNT(*) FROM KETTENKOMPKETTENBLATT)"_s), QStringList{u"3"_s});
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
