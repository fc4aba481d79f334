// Portions of a mailing action: which listed contacts are chosen, that exactly the contacts
// whose addresses land on the clipboard are marked and get their dialog line, that an error
// half-way marks nobody and leaves the clipboard alone, the missing action, and the list of
// the contacts that have not taken part.
#include "masterdata/tests/kontakte_fixture.h"

#include "database/business/KontaktMailing.h"
#include "database/sql/SQLWerte.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

std::string TL(const QStringList& l) { return l.join(u" | "_s).toStdString(); }

TMailingZeile Zeile(qint64 id, const QString& mail, const QString& job = {})
{
    TMailingZeile z;
    z.ID = id;
    z.EMail = mail;
    z.JobEMail = job;
    return z;
}

// Each case a list of rows and the keys chosen from it, at most three, today being day 100.
TEST(KontaktMailing, AuswahlRegeln)
{
    auto Mit = [](TMailingZeile z, const std::function<void(TMailingZeile&)>& f) {
        f(z);
        return z;
    };
    struct Fall {
        const char* Name;
        QList<TMailingZeile> Zeilen;
        QList<qint64> IDs;
        QStringList Adressen;
    };
    const Fall Faelle[] = {
        {"gleiche Adresse in anderer Schreibung nur einmal",
         {Zeile(1, u"a@x.de"_s), Zeile(2, u" A@X.DE "_s), Zeile(3, u"b@x.de"_s)}, {1, 3}, {u"a@x.de"_s, u"b@x.de"_s}},
        {"ohne private die Job-Adresse", {Zeile(1, {}, u"job@x.de"_s), Zeile(2, u"  "_s)}, {1}, {u"job@x.de"_s}},
        {"Kontakt ab morgen nicht, ab heute schon",
         {Mit(Zeile(1, u"m@x.de"_s), [](auto& z) { z.KontaktAb = 101; }),
          Mit(Zeile(2, u"h@x.de"_s), [](auto& z) { z.KontaktAb = 100; })},
         {2},
         {u"h@x.de"_s}},
        {"Merkmal 5 ausgeschlossen, Merkmal 4 leer",
         {Mit(Zeile(1, u"a@x.de"_s), [](auto& z) { z.Merkmal5 = u"Presse, Händler"_s; }),
          Mit(Zeile(2, u"b@x.de"_s), [](auto& z) { z.Merkmal5 = u"Kunde"_s; })},
         {2},
         {u"b@x.de"_s}},
        {"Merkmal 4 ausgeschlossen (nur die ersten vier Werte zählen)",
         {Mit(Zeile(1, u"a@x.de"_s), [](auto& z) { z.Merkmal4 = u"w,x, werkstatt ,y"_s; }),
          Mit(Zeile(2, u"b@x.de"_s), [](auto& z) { z.Merkmal4 = u"a,b,c,d,Werkstatt"_s; })},
         {2},
         {u"b@x.de"_s}},
        {"inaktiv, keine Kontaktaufnahme, nicht kontaktieren, schon bedient",
         {Mit(Zeile(1, u"a@x.de"_s), [](auto& z) { z.inaktiv = true; }),
          Mit(Zeile(2, u"b@x.de"_s), [](auto& z) { z.KeineKontaktaufnahme = true; }),
          Mit(Zeile(3, u"c@x.de"_s), [](auto& z) { z.NichtKontaktieren = true; }),
          Mit(Zeile(4, u"d@x.de"_s), [](auto& z) { z.LetzteMailingAktion = u" o'neill-aktion "_s; }),
          Zeile(5, u"e@x.de"_s)},
         {5},
         {u"e@x.de"_s}},
        {"schon bediente, gesperrte und in einer gesperrten enthaltene Adressen",
         {Zeile(1, u"served@x.de"_s), Zeile(2, u"BLOCK@x.de"_s), Zeile(3, u"info@rad.de"_s), Zeile(4, u"ok@x.de"_s)},
         {4},
         {u"ok@x.de"_s}},
        {"höchstens drei, in Listenfolge",
         {Zeile(9, u"1@x.de"_s), Zeile(8, u"2@x.de"_s), Zeile(7, u"3@x.de"_s), Zeile(6, u"4@x.de"_s)},
         {9, 8, 7},
         {u"1@x.de"_s, u"2@x.de"_s, u"3@x.de"_s}},
    };
    for (const Fall& f : Faelle) {
        TMailingAuswahl a(u"O'Neill-Aktion"_s, 3, 100, {u"SERVED@x.de"_s}, {u"Werkstatt"_s}, {u"händler"_s},
                          {{u"block@x.de"_s}, {u"Rad: INFO@rad.de, bitte nicht"_s}});
        for (const TMailingZeile& z : f.Zeilen)
            a.Pruefen(z);
        EXPECT_EQ(a.IDs, f.IDs) << f.Name;
        EXPECT_EQ(TL(a.Adressen), TL(f.Adressen)) << f.Name;
    }
}

class KontakteMailingTest : public KontakteTest {
protected:
    void SetUp() override
    {
        KontakteTest::SetUp();
        QGuiApplication::clipboard()->setText(u"vorher"_s);
    }
    void TearDown() override
    {
        // The fault of one test must not reach the next.
        db().exec(u"EXECUTE BLOCK AS BEGIN "
                  u"IF (EXISTS(SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'KORV_TEST_DIALOGFEHLER')) THEN "
                  u"EXECUTE STATEMENT 'DROP TRIGGER KORV_TEST_DIALOGFEHLER'; "
                  u"IF (EXISTS(SELECT 1 FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'KORV_TEST_FEHLER')) THEN "
                  u"EXECUTE STATEMENT 'DROP EXCEPTION KORV_TEST_FEHLER'; END"_s);
        KontakteTest::TearDown();
    }
    static qint64 Heute() { return qint64(std::floor(SQLJetzt())); }
    static void Mailadresse(int ID, const QString& Mail, const QString& Aktion = {})
    {
        KontaktEinfuegen(ID, u"K"_s + QString::number(ID), {}, Mail);
        if (!Aktion.isEmpty())
            db().exec(uR"(UPDATE KONTAKTE SET "KT_LetzteMailingAktion" = '%1' WHERE "KT_ID" = %2)"_s
                          .arg(QString(Aktion).replace(u"'"_s, u"''"_s))
                          .arg(ID));
    }
    static QStringList Sortiert(QStringList l)
    {
        l.sort();
        return l;
    }
    static QList<int> ListenIDs(TFkontakte* f)
    {
        data::Dataset* q = f->Kontakte().FDQ;
        q->fetchAll();
        QList<int> ids;
        for (int r = 0; r < q->recordCount(); ++r)
            ids << q->value(r, q->fieldByName(u"KT_ID"_s)->index()).toInt();
        return ids;
    }
    static QStringList Markiert()
    {
        return Sortiert(Zeilen(uR"(SELECT "KT_ID" || ':' || "KT_LetzteMailingAktion" FROM KONTAKTE
                          WHERE "KT_LetzteMailingAktion" IS NOT NULL)"_s));
    }
    static QStringList Dialogzeilen()
    {
        return Sortiert(Zeilen(uR"(SELECT "DLG_Kontakt_ID" || ':' || "DLG_Zeile" || ':' || "DLG_Datum_Zahl" || ':' ||
                          "DLG_KommMittel" || ':' || "DLG_Kurztext" FROM DIALOG)"_s));
    }
    static void Ausloesen(TFkontakte* f, const char* Name)
    {
        QAction* a = K<QAction>(f, QString::fromLatin1(Name));
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->isEnabled()) << Name;
        a->trigger();
    }
};

// 25 contacts that may be mailed among others that may not: the first ten of the list are served,
// marked, logged and handed out; calling again serves the next ten.
TEST_F(KontakteMailingTest, MarkiertGenauDieKontakteInDerZwischenablage)
{
    const QString Aktion = u"O'Neill Frühjahr"_s;
    Einstellen(u"Basis_Kontakte_AktuelleMailingAktion"_s, Aktion);
    for (int i = 1; i <= 25; ++i)
        Mailadresse(i, u"kunde%1@rad.de"_s.arg(i));
    Mailadresse(26, u"KUNDE3@rad.de"_s);         // the address of contact 3 again
    Mailadresse(27, u"alt@rad.de"_s, Aktion);    // served before
    Mailadresse(28, u"KUNDE4@RAD.DE"_s, Aktion); // served before, so 4's address is too
    db().exec(uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_KommMittel", "DLG_Kurztext")
                 VALUES (5, 7, 40000, 'Telefon', 'Anruf'))"_s);
    TFkontakte* f = Oeffnen();
    const QList<int> Liste = ListenIDs(f);
    ASSERT_EQ(Liste.size(), 28);

    // The choice in list order, as the window's rows stand.
    QList<int> Erwartet;
    QSet<QString> Gesehen = {u"alt@rad.de"_s, u"kunde4@rad.de"_s};
    for (int id : Liste) {
        if (id > 26)
            continue;
        const QString a = (id == 26 ? u"kunde3@rad.de"_s : u"kunde%1@rad.de"_s.arg(id));
        if (Gesehen.contains(a))
            continue;
        Gesehen.insert(a);
        Erwartet << id;
    }
    ASSERT_EQ(Erwartet.size(), 24);

    QSet<int> Bedient;
    for (int Runde = 0; Runde < 2; ++Runde) {
        dialoge->clear();
        Ausloesen(f, "MI_Erste10Mailadressen");
        const QList<int> Portion = Erwartet.mid(Runde * 10, 10);
        QStringList Adressen;
        for (int id : Portion) {
            Adressen << Zeilen(uR"(SELECT "KT_EMail" FROM KONTAKTE WHERE "KT_ID" = %1)"_s.arg(id)).value(0);
            Bedient.insert(id);
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Adressen.join(u','));
        EXPECT_EQ(Meldungen(), QStringList{u"In die Zwischenablage kopiert:"_s + Adressen.join(u',')});
        QStringList m;
        QStringList d;
        QList<int> sortiert(Bedient.cbegin(), Bedient.cend());
        std::sort(sortiert.begin(), sortiert.end());
        for (int id : sortiert) {
            m << QString::number(id) + u':' + Aktion;
            d << u"%1:%2:%3:E-Mail:%4"_s.arg(id).arg(id == 5 ? 8 : 1).arg(Heute()).arg(Aktion);
        }
        m << u"27:"_s + Aktion << u"28:"_s + Aktion;
        m.sort();
        EXPECT_EQ(TL(Markiert()), TL(m)) << "Runde " << Runde;
        d << u"5:7:40000:Telefon:Anruf"_s;
        d.sort();
        EXPECT_EQ(TL(Dialogzeilen()), TL(d)) << "Runde " << Runde;
    }
    // What is left: four, the list shows the marks written.
    dialoge->clear();
    Ausloesen(f, "MI_Erste50Mailadressen");
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(u'@'), 4);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM DIALOG WHERE "DLG_KommMittel" = 'E-Mail')"_s), QStringList{u"24"_s});
    data::Dataset* q = f->Kontakte().FDQ;
    ASSERT_EQ(q->recordCount(), 28);
    for (int r = 0; r < q->recordCount(); ++r) {
        const int id = q->value(r, q->fieldByName(u"KT_ID"_s)->index()).toInt();
        EXPECT_EQ(q->value(r, q->fieldByName(u"KT_LetzteMailingAktion"_s)->index()).toString(),
                  Erwartet.contains(id) || id > 26 ? Aktion : QString())
            << id;
    }

    // Nothing left to serve: an empty text, said so.
    dialoge->clear();
    Ausloesen(f, "MI_Erste20Mailadressen");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    EXPECT_EQ(TL(Meldungen()), TL({u"In die Zwischenablage kopiert:"_s}));
    EXPECT_EQ(K<QAction>(f, u"MI_Erste20Mailadressen"_s)->shortcut(), QKeySequence(u"Ctrl+Alt+M"_s));
}

// The database refuses the dialog line of the third contact: nobody is marked, no line stays,
// the clipboard keeps what it held, and the user is told.
TEST_F(KontakteMailingTest, FehlerHalbwegsMarkiertNiemanden)
{
    Einstellen(u"Basis_Kontakte_AktuelleMailingAktion"_s, u"Herbst"_s);
    for (int i = 1; i <= 5; ++i)
        Mailadresse(i, u"k%1@rad.de"_s.arg(i));
    TFkontakte* f = Oeffnen();
    const QList<int> Liste = ListenIDs(f);
    ASSERT_EQ(Liste.size(), 5);
    db().exec(u"CREATE EXCEPTION KORV_TEST_FEHLER 'Dialogzeile abgelehnt'"_s);
    db().exec(uR"(CREATE TRIGGER KORV_TEST_DIALOGFEHLER FOR DIALOG BEFORE INSERT AS BEGIN
                    IF (NEW."DLG_Kontakt_ID" = %1) THEN EXCEPTION KORV_TEST_FEHLER; END)"_s
                  .arg(Liste.at(2)));

    Ausloesen(f, "MI_Erste10Mailadressen");
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().startsWith(
        u"Die Mailadressen wurden nicht übernommen; kein Kontakt wurde als bedient markiert."_s))
        << Meldungen().first().toStdString();
    EXPECT_TRUE(Meldungen().first().contains(u"Dialogzeile abgelehnt"_s)) << Meldungen().first().toStdString();
    EXPECT_EQ(TL(Markiert()), "");
    EXPECT_EQ(TL(Dialogzeilen()), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"vorher"_s);
}

// Without a current action both commands lead to the setting, and do nothing else.
TEST_F(KontakteMailingTest, OhneAktuelleAktion)
{
    Mailadresse(1, u"k1@rad.de"_s);
    TFkontakte* f = Oeffnen();
    const QString sql = f->Kontakte().FDQ->sql();
    for (const char* m : {"MI_Erste30Mailadressen", "MI_LetzteMailingNichtTeilgenommen"}) {
        dialoge->clear();
        dialoge->answer(ui::DialogButton::No);
        Ausloesen(f, m);
        // The shared question pads its text; what it says is compared.
        ASSERT_EQ(Meldungen().size(), 1) << m;
        EXPECT_EQ(Meldungen().first().simplified(),
                  u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                  u"\"Aktuelle Mailingaktion\" eintragen werden. Möchten Sie diesen Wert jetzt eintragen?"_s)
            << m;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"vorher"_s);
        EXPECT_EQ(f->Kontakte().FDQ->sql(), sql);
        EXPECT_EQ(TL(Markiert()), "");
    }
}

// Not taken part: no action at all or another one; the current one, in any case, has.
TEST_F(KontakteMailingTest, NichtTeilgenommen)
{
    Einstellen(u"Basis_Kontakte_AktuelleMailingAktion"_s, u"O'Neill"_s);
    Mailadresse(1, u"a@x.de"_s);
    Mailadresse(2, u"b@x.de"_s, u"O'Neill"_s);
    Mailadresse(3, u"c@x.de"_s, u"Sommer"_s);
    Mailadresse(4, u"d@x.de"_s, u"O'Neill"_s);
    TFkontakte* f = Oeffnen();
    Ausloesen(f, "MI_LetzteMailingNichtTeilgenommen");
    QList<int> ids = ListenIDs(f);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{1, 3}));
    EXPECT_EQ(K<QLabel>(f, u"L_Treffer"_s)->text(), u" 2  Treffer"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
