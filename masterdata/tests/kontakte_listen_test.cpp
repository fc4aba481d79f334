// The ready-made selections of the contact list and the country assignment, worked through the
// window's menus on a real database, with every message the user sees.
#include "masterdata/tests/kontakte_fixture.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

std::string T(const QStringList& l) { return l.join(u" | "_s).toStdString(); }

class KontakteListenTest : public KontakteTest {
protected:
    void TearDown() override
    {
        db().exec(u"EXECUTE BLOCK AS BEGIN "
                  u"IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'KORV_TEST_LANDFEHLER')) THEN "
                  u"EXECUTE STATEMENT 'DROP TRIGGER KORV_TEST_LANDFEHLER'; "
                  u"IF (EXISTS(SELECT 1 FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'KORV_TEST_FEHLER')) THEN "
                  u"EXECUTE STATEMENT 'DROP EXCEPTION KORV_TEST_FEHLER'; END"_s);
        KontakteTest::TearDown();
    }
    // A contact; Neu: created today, so that the window opens with it listed.
    static void Kontakt(int ID, const QString& Name, bool Neu, const QString& Inaktiv = u"NULL"_s,
                        const QString& Land = {}, int Job = 0)
    {
        db().exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv", "KT_Land", "KT_Job_KontaktID", "KT_created_DT")
                      VALUES (%1, '%2', %3, %4, %5, %6))"_s
                      .arg(ID)
                      .arg(QString(Name).replace(u"'"_s, u"''"_s), Inaktiv,
                           Land.isNull() ? u"NULL"_s : u"'"_s + QString(Land).replace(u"'"_s, u"''"_s) + u"'"_s,
                           Job ? QString::number(Job) : u"NULL"_s,
                           Neu ? u"CURRENT_DATE - DATE '1899-12-30'"_s : u"40000"_s));
    }
    static QList<int> ListenIDs(TFkontakte* f)
    {
        data::Dataset* q = f->Kontakte().FDQ;
        q->fetchAll();
        QList<int> ids;
        for (int r = 0; r < q->recordCount(); ++r)
            ids << q->value(r, q->fieldByName(u"KT_ID"_s)->index()).toInt();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static void Ausloesen(TFkontakte* f, const char* Name)
    {
        QAction* a = K<QAction>(f, QString::fromLatin1(Name));
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled()) << Name;
        a->trigger();
    }
    static QStringList Laender()
    {
        return Zeilen(uR"(SELECT "KT_ID" || ':' || COALESCE("KT_Land", '<leer>') FROM KONTAKTE ORDER BY "KT_ID")"_s);
    }
};

// Partners and suppliers whose contact is active, a missing inactive mark counting as active;
// the partner's own mark is not looked at. Then the employees of the firm in the list.
TEST_F(KontakteListenTest, PartnerLieferantenBeschaeftigte)
{
    Kontakt(1, u"O'Neill Räder"_s, true);
    Kontakt(2, u"Aktiv"_s, false, u"FALSE"_s, {}, 1);
    Kontakt(3, u"Ohne Marke"_s, false, u"NULL"_s, {}, 1);
    Kontakt(4, u"Inaktiv"_s, false, u"TRUE"_s, {}, 1);
    Kontakt(5, u"Anderswo"_s, false, u"NULL"_s, {}, 2);
    db().exec(uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (2, 'L2'))"_s);
    db().exec(uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (3, 'L3'))"_s);
    db().exec(uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (4, 'L4'))"_s);
    db().exec(uR"(INSERT INTO PARTNER ("PTN_Kontakt_ID", "PTN_Kurzname", "PTN_inaktiv") VALUES (1, 'P1', TRUE))"_s);
    db().exec(uR"(INSERT INTO PARTNER ("PTN_Kontakt_ID", "PTN_Kurzname") VALUES (4, 'P4'))"_s);
    db().exec(uR"(INSERT INTO PARTNER ("PTN_Kontakt_ID", "PTN_Kurzname") VALUES (5, 'P5'))"_s);
    TFkontakte* f = Oeffnen();
    ASSERT_EQ(ListenIDs(f), QList<int>{1});

    Ausloesen(f, "MI_AlleBeschaeftigten");
    EXPECT_EQ(ListenIDs(f), (QList<int>{2, 3}));
    EXPECT_EQ(K<QLabel>(f, u"L_Treffer"_s)->text(), u" 2  Treffer"_s);

    Ausloesen(f, "MI_AlleLieferanten");
    EXPECT_EQ(ListenIDs(f), (QList<int>{2, 3}));
    EXPECT_EQ(K<QLabel>(f, u"L_Treffer"_s)->text(), u" 2  Treffer"_s);
    EXPECT_EQ(f->ui.Ename->text().isEmpty(), false);

    Ausloesen(f, "MI_AllePartner");
    EXPECT_EQ(ListenIDs(f), (QList<int>{1, 5}));
    EXPECT_EQ(K<QLabel>(f, u"L_Treffer"_s)->text(), u" 2  Treffer"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << T(Meldungen());
}

// The items for features 4 and 5 show only for a feature with a title, named after it, and list
// the contacts without any value in it.
TEST_F(KontakteListenTest, OhneMerkmal)
{
    Einstellen(u"Basis_Kontakte_Merkmal4_Bezeichnung"_s, u"Sparte"_s);
    Kontakt(1, u"Eins"_s, true);
    Kontakt(2, u"Zwei"_s, true);
    Kontakt(3, u"Drei"_s, false);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Merkmal4" = 'Rennrad' WHERE "KT_ID" = 2)"_s);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Merkmal5" = 'Presse' WHERE "KT_ID" = 3)"_s);
    TFkontakte* f = Oeffnen();
    QAction* m4 = K<QAction>(f, u"MI_OhneMerkmal4"_s);
    QAction* m5 = K<QAction>(f, u"MI_OhneMerkmal5"_s);
    ASSERT_TRUE(m4 && m5);
    EXPECT_TRUE(m4->isVisible());
    EXPECT_EQ(m4->text(), u"Ohne Wert in: Sparte"_s);
    EXPECT_FALSE(m5->isVisible());
    m4->trigger();
    EXPECT_EQ(ListenIDs(f), (QList<int>{1, 3}));
    m5->trigger();
    EXPECT_EQ(ListenIDs(f), (QList<int>{1, 2}));
    EXPECT_EQ(K<QLabel>(f, u"L_Treffer"_s)->text(), u" 2  Treffer"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << T(Meldungen());
}

// Each case: the answers given, the countries afterwards, the messages shown. Contacts 1 to 3 are
// listed, 4 is not.
TEST_F(KontakteListenTest, LandZuweisen)
{
    const QString Frage = u"Möchten Sie allen angezeigten Datensätzen den Wert Land = \"%1\" zuweisen?"_s;
    struct Fall {
        const char* Name;
        QList<int> Gelistet;
        std::function<void(ui::ScriptedDialogs&)> Antworten;
        QStringList Danach;
        QStringList Meldungen;
    };
    const QStringList Vorher = {u"1:Deutschland"_s, u"2:DEUTSCHLAND "_s, u"3:<leer>"_s, u"4:Polen"_s};
    const Fall Faelle[] = {
        {"klein geschriebenes Land: gleiche bleiben, die anderen bekommen den Text",
         {1, 2, 3},
         [](auto& d) { d.answerText(u"deutschland"_s).answer(ui::DialogButton::Yes); },
         {u"1:Deutschland"_s, u"2:DEUTSCHLAND "_s, u"3:deutschland"_s, u"4:Polen"_s},
         {Frage.arg(u"deutschland"_s), u"Das Land \"deutschland\" wurde 1 von 3 angezeigten Kontakten zugewiesen."_s}},
        {"ein einziger Kontakt wird geändert",
         {1},
         [](auto& d) { d.answerText(u"O'Neill-Land"_s).answer(ui::DialogButton::Yes); },
         {u"1:O'Neill-Land"_s, u"2:DEUTSCHLAND "_s, u"3:<leer>"_s, u"4:Polen"_s},
         {Frage.arg(u"O'Neill-Land"_s), u"Das Land \"O'Neill-Land\" wurde 1 von 1 angezeigten Kontakten zugewiesen."_s}},
        {"alle haben es schon",
         {1, 2},
         [](auto& d) { d.answerText(u" Deutschland "_s).answer(ui::DialogButton::Yes); },
         Vorher,
         {Frage.arg(u"Deutschland"_s),
          u"Alle 2 angezeigten Kontakte haben bereits das Land \"Deutschland\"; nichts wurde geändert."_s}},
        {"keine Kontakte angezeigt",
         {},
         [](auto& d) { d.answerText(u"Österreich"_s).answer(ui::DialogButton::Yes); },
         Vorher,
         {Frage.arg(u"Österreich"_s), u"Es werden keine Kontakte angezeigt; kein Land wurde zugewiesen."_s}},
        {"Eingabe abgebrochen", {1, 2, 3}, [](auto& d) { d.answer(ui::DialogAnswer::cancelled()); }, Vorher, {}},
        {"leere Eingabe", {1, 2, 3}, [](auto& d) { d.answerText(u"  "_s); }, Vorher, {}},
        {"Frage abgebrochen",
         {1, 2, 3},
         [](auto& d) { d.answerText(u"Polen"_s).answer(ui::DialogButton::Cancel); },
         Vorher,
         {Frage.arg(u"Polen"_s)}},
    };
    for (const Fall& c : Faelle) {
        db().exec(u"DELETE FROM KONTAKTE"_s);
        Kontakt(1, u"Eins"_s, c.Gelistet.contains(1), u"NULL"_s, u"Deutschland"_s);
        Kontakt(2, u"Zwei"_s, c.Gelistet.contains(2), u"NULL"_s, u"DEUTSCHLAND "_s);
        Kontakt(3, u"Drei"_s, c.Gelistet.contains(3));
        Kontakt(4, u"Vier"_s, false, u"NULL"_s, u"Polen"_s);
        TFkontakte* f = Oeffnen();
        ASSERT_EQ(ListenIDs(f), c.Gelistet) << c.Name;
        dialoge->clear();
        c.Antworten(*dialoge);
        Ausloesen(f, "Landzuweisen1");
        EXPECT_EQ(T(Laender()), T(c.Danach)) << c.Name;
        // The input box is asked first; what follows is compared.
        QStringList m = Meldungen();
        ASSERT_FALSE(m.isEmpty()) << c.Name;
        EXPECT_EQ(dialoge->asked().front().caption, u"Neues Land für alle angezeigten Datensätze"_s) << c.Name;
        EXPECT_EQ(dialoge->asked().front().value, u"Deutschland"_s) << c.Name;
        m.removeFirst();
        EXPECT_EQ(T(m), T(c.Meldungen)) << c.Name;
        EXPECT_EQ(dialoge->pending(), 0) << c.Name;
        // The list shows what is stored.
        data::Dataset* q = f->Kontakte().FDQ;
        for (int r = 0; r < q->recordCount(); ++r) {
            const int id = q->value(r, q->fieldByName(u"KT_ID"_s)->index()).toInt();
            const QString land = q->value(r, q->fieldByName(u"KT_Land"_s)->index()).toString();
            EXPECT_EQ(QString::number(id) + u':' + (land.isEmpty() ? u"<leer>"_s : land), c.Danach.at(id - 1)) << c.Name;
        }
        delete f;
    }
}

// The database refuses the second contact: none is changed, and the user is told.
TEST_F(KontakteListenTest, LandZuweisenFehlerAendertKeinen)
{
    Kontakt(1, u"Eins"_s, true, u"NULL"_s, u"Polen"_s);
    Kontakt(2, u"Zwei"_s, true, u"NULL"_s, u"Polen"_s);
    Kontakt(3, u"Drei"_s, true, u"NULL"_s, u"Polen"_s);
    db().exec(u"CREATE EXCEPTION KORV_TEST_FEHLER 'Land abgelehnt'"_s);
    db().exec(uR"(CREATE TRIGGER KORV_TEST_LANDFEHLER FOR KONTAKTE BEFORE UPDATE AS BEGIN
                    IF (NEW."KT_ID" = 2) THEN EXCEPTION KORV_TEST_FEHLER; END)"_s);
    TFkontakte* f = Oeffnen();
    dialoge->answerText(u"Schweiz"_s).answer(ui::DialogButton::Yes);
    Ausloesen(f, "Landzuweisen1");
    EXPECT_EQ(T(Laender()), T({u"1:Polen"_s, u"2:Polen"_s, u"3:Polen"_s}));
    const QStringList m = Meldungen();
    ASSERT_EQ(m.size(), 3) << T(m);
    EXPECT_TRUE(m.at(2).startsWith(u"Das Land wurde keinem Kontakt zugewiesen."_s)) << T(m);
    EXPECT_TRUE(m.at(2).contains(u"Land abgelehnt"_s)) << T(m);
}

// Street words written out in both address lines and both billing address lines; a value without
// one stays as it is.
TEST_F(KontakteListenTest, StrassenwoerterAusgeschrieben)
{
    Kontakt(1, u"Eins"_s, true);
    Kontakt(2, u"Zwei"_s, false);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Adresse1" = 'Hauptstrasse 1', "KT_Adresse2" = 'Linden str. 5',
                  "KT_Rg_Adresse1" = 'O''Neill-strasse 3', "KT_Rg_Adresse2" = 'Lindenstr. 5' WHERE "KT_ID" = 1)"_s);
    db().exec(uR"(UPDATE KONTAKTE SET "KT_Adresse1" = 'Am Markt 2', "KT_Rg_Adresse2" = 'Bergstraße 4' WHERE "KT_ID" = 2)"_s);
    TFkontakte* f = Oeffnen();
    Ausloesen(f, "MI_StrInStrasse");
    EXPECT_EQ(T(Zeilen(uR"(SELECT "KT_ID" || ':' || COALESCE("KT_Adresse1", '') || '|' || COALESCE("KT_Adresse2", '')
                            || '|' || COALESCE("KT_Rg_Adresse1", '') || '|' || COALESCE("KT_Rg_Adresse2", '')
                            FROM KONTAKTE ORDER BY "KT_ID")"_s)),
              T({u"1:Hauptstraße 1|Linden Straße 5|O'Neill-Straße 3|Lindenstraße 5"_s,
                 u"2:Am Markt 2|||Bergstraße 4"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << T(Meldungen());
}

} // namespace
} // namespace korv::test
