// The ready-made lists of the order and the quote window from their menus and function keys, the
// amount summary of the shown orders and the closing of old pick-ups.
#include "documents/tests/belegliste_fixture.h"

#include "core/Datum.h"

#include <QDateTime>

namespace korv::test {
namespace {

class BelegListe : public BelegListeTest {};

// The order window's lists: each shows exactly its orders (the finished and booked ones never),
// counts them and shows the first as a click does; the task list counts nothing of its own. An
// employee's key held no longer lists every open order.
TEST_F(BelegListe, ListenDesAuftragsfensters)
{
    const struct {
        int ID;
        const char* Zustand;
        const char* Zustaendig;
        const char* Aufgabe;
    } Auftraege[] = {{1, "angelegt", nullptr, nullptr},        {2, "angelegt", "Rolf", nullptr},
                     {3, "ERLEDIGT", nullptr, "Kette"},        {4, "GEBUCHT", nullptr, nullptr},
                     {5, "OK abholbereit", "Kai", "Bremsen"}, {6, "angelegt", "Rolf", ""},
                     {7, "GEBUCHT", "Rolf", nullptr}};
    auto Wert = [](const char* t) { return t ? u"'%1'"_s.arg(QString::fromUtf8(t)) : u"NULL"_s; };
    for (const auto& a : Auftraege) {
        Auftrag(a.ID, u"Kunde %1"_s.arg(a.ID), 60, QString::fromUtf8(a.Zustand));
        AuftragSetzen(a.ID, {{u"WSA_MitarbeiterZustaendig"_s, Wert(a.Zustaendig)}, {u"WSA_Aufgabe"_s, Wert(a.Aufgabe)}});
    }
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    // The items of the employees who hold a key, captioned by their short names.
    QAction* Rolf = f->MenueEintrag(u"AufträgeF5"_s);
    ASSERT_NE(Rolf, nullptr);
    EXPECT_EQ(Rolf->text(), u"Aufträge für Rolf"_s);
    EXPECT_EQ(Rolf->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(f->MenueEintrag(u"AufträgeF6"_s)->text(), u"Aufträge für Kai"_s);
    EXPECT_EQ(f->MenueEintrag(u"AufträgeF7"_s), nullptr);

    const struct {
        const char* Wie; // a menu item's name, or a function key
        QList<qint64> IDs;
        const char* Treffer;
        const char* Gezeigt;
    } Faelle[] = {{"AufträgeohneMonteurohneabholbereiterledigt1", {1}, " 1  Treffer", "Kunde 1"},
                  {"F5", {2, 6}, " 2  Treffer", "Kunde 2"},
                  {"F6", {5}, " 1  Treffer", "Kunde 5"},
                  {"ZuerledigendeAufgaben1", {3, 5}, " 1  Treffer", nullptr},
                  {"kein F6", {1, 2, 5, 6}, " 4  Treffer", "Kunde 1"}};
    for (const auto& c : Faelle) {
        const QString Wie = QString::fromUtf8(c.Wie);
        SCOPED_TRACE(c.Wie);
        if (Wie == u"kein F6"_s) {
            db().exec(uR"(UPDATE MITARBEITER SET "MAB_Kurzwahl" = NULL WHERE "MAB_Kurzname" = 'Kai')"_s);
            QTest::keyClick(f->ui.DBG_Auftrag, Qt::Key_F6);
        } else if (Wie.startsWith(u'F')) {
            QTest::keyClick(f->ui.DBG_Auftrag, Wie == u"F5"_s ? Qt::Key_F5 : Qt::Key_F6);
        } else {
            MenueKlicken(f, Wie);
        }
        EXPECT_EQ(Liste(f), c.IDs);
        EXPECT_EQ(Treffer(f), QString::fromUtf8(c.Treffer));
        if (c.Gezeigt) {
            EXPECT_EQ(f->ui.E_Kontaktname->text(), QString::fromUtf8(c.Gezeigt));
            EXPECT_TRUE(f->ui.DBG_Auftrag->hasFocus());
        }
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The quote window has its own lists over the quotes; no list replaces a new quote being entered.
TEST_F(BelegListe, ListenDesAngebotsfensters)
{
    Angebot(11, u"angelegt"_s, u"NULL"_s);
    Angebot(12, u"ERLEDIGT"_s, u"NULL"_s);
    Angebot(13, u"angelegt"_s, u"'Rolf'"_s);
    Angebot(14, u"GEBUCHT"_s, u"'Rolf'"_s);
    Angebot(15, u"versandt"_s, u"'Kai'"_s);
    TF_Angebot* f = Gezeigt(TF_Angebot::Fensterzeigen(false));
    EXPECT_EQ(f->MenueEintrag(u"AufträgeF5"_s)->text(), u"Aufträge für Rolf"_s);

    MenueKlicken(f, u"AufträgeohneZustaendigen"_s);
    EXPECT_EQ(Liste(f), QList<qint64>{11});
    EXPECT_EQ(Treffer(f), u" 1  Treffer"_s);
    QTest::keyClick(f->ui.DBG_Angebot, Qt::Key_F5);
    EXPECT_EQ(Liste(f), QList<qint64>{13});
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Kunde 13"_s);
    MenueKlicken(f, u"AlleAngebote1"_s);
    EXPECT_EQ(Liste(f), (QList<qint64>{11, 13, 15}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    Klicken(f->ui.Bneu);
    MenueKlicken(f, u"AufträgeohneZustaendigen"_s);
    MenueKlicken(f, u"AufträgeF6"_s);
    EXPECT_EQ(Meldungen(), (QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s,
                                        u"Bitte speichern Sie zunächst Ihre Änderungen."_s}))
        << Meldungen().join(u"\n"_s).toStdString();
    Klicken(f->ui.Babbrechen);
    EXPECT_EQ(Liste(f), (QList<qint64>{11, 13, 15}));
}

// The first filter button of each window, set up in the settings, lists the documents of its
// brand and names their number.
TEST_F(BelegListe, FilterknoepfeBeiderFenster)
{
    for (const QString& p : {u"FBW_AU01_"_s, u"FBW_AN01_"_s})
        Einstellen({{p + u"sichtbar"_s, u"ja"_s}, {p + u"Marke"_s, u"Gerfalk##"_s}, {p + u"Sort1"_s, u"ID"_s}});
    for (int ID : {1, 2, 3}) {
        Auftrag(ID, u"Kunde %1"_s.arg(ID), 60);
        AuftragSetzen(ID, {{u"WSA_Objekt_Marke"_s, ID == 2 ? u"'Velo'"_s : u"'Gerfalk'"_s}});
    }
    for (int ID : {11, 12}) {
        Angebot(ID, u"angelegt"_s, u"NULL"_s);
        db().exec(uR"(UPDATE ANGEBOT SET "ANG_Objekt_Marke" = '%1' WHERE "ANG_ID" = %2)"_s
                      .arg(ID == 12 ? u"Gerfalk"_s : u"Velo"_s)
                      .arg(ID));
    }
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    Klicken(K<QAbstractButton>(f, u"BB_Filter_AU01"_s));
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 3}));
    EXPECT_EQ(Treffer(f), u"2 Treffer"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Kunde 1"_s);
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    Klicken(K<QAbstractButton>(a, u"BB_Filter_AN01"_s));
    EXPECT_EQ(Liste(a), QList<qint64>{12});
    EXPECT_EQ(Treffer(a), u"1 Treffer"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The amounts of the shown orders: two of 119,00 each, half of it labour, give a labour share of
// 50 %; orders without any amount give shares of 0 % instead of a division by zero.
TEST_F(BelegListe, BetraegeDerGezeigtenAuftraege)
{
    for (int ID : {1, 2}) {
        Auftrag(ID, u"Voll"_s, 60);
        Arbeit(ID, 1, u"Inspektion"_s, 0, u"NULL"_s, u"59.5"_s);
        Material(ID, 1, u"Kette"_s, 1, 59.5);
    }
    for (int ID : {3, 4}) {
        Auftrag(ID, u"Leer"_s, 60);
        AuftragSetzen(ID, {{u"WSA_MitarbeiterZustaendig"_s, u"'Rolf'"_s}});
    }
    const struct {
        QList<qint64> IDs;
        QString Meldung;
    } Faelle[] = {
        {{1, 2},
         u"Anzahl Aufträge: 2\r\nGesamtsumme Brutto: 238,00 €\r\n\r\nGesamtsumme Netto : 200,00 €\r\n"
         u"Gesamtsumme USt   : 38,00 €\r\n\r\nArbeiten Anteil   : 50,00 %\r\nArbeiten Brutto   : 119,00 €\r\n"
         u"Arbeiten Netto    : 100,00 €\r\n\r\nMaterial Anteil   : 50,00 %\r\nMaterial Brutto   : 119,00 €\r\n"
         u"Material Netto    : 100,00 €"_s},
        {{3, 4},
         u"Anzahl Aufträge: 2\r\nGesamtsumme Brutto: 0,00 €\r\n\r\nGesamtsumme Netto : 0,00 €\r\n"
         u"Gesamtsumme USt   : 0,00 €\r\n\r\nArbeiten Anteil   : 0,00 %\r\nArbeiten Brutto   : 0,00 €\r\n"
         u"Arbeiten Netto    : 0,00 €\r\n\r\nMaterial Anteil   : 0,00 %\r\nMaterial Brutto   : 0,00 €\r\n"
         u"Material Netto    : 0,00 €"_s}};
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    for (const auto& c : Faelle) {
        // The full ones have nobody responsible, the empty ones Rolf (F5).
        if (c.IDs.first() == 1)
            MenueKlicken(f, u"AufträgeohneMonteurohneabholbereiterledigt1"_s);
        else
            QTest::keyClick(f->ui.DBG_Auftrag, Qt::Key_F5);
        ASSERT_EQ(Liste(f), c.IDs);
        dialoge->clear();
        MenueKlicken(f, u"BeträgederselektiertenAufträgeermitteln1"_s);
        EXPECT_EQ(Meldungen(), QStringList{c.Meldung});
    }
}

// Old pick-ups: after the question (with the limit day and "ERLEDIGT"), an order ready for
// pick-up 15 days ago is closed, one of 14 days is not, nor a booked one, one still in work, one
// without pick-up date; the booked one is counted. "Abbrechen" changes nothing.
TEST_F(BelegListe, AlteAbholungenWerdenErledigt)
{
    const struct {
        int ID;
        const char* Zustand;
        qint64 Tag; // days before today; 0: no pick-up date
        const char* Danach;
    } Faelle[] = {{1, "OK abholbereit", 15, "ERLEDIGT"},     {2, "OK abholbereit", 14, "OK abholbereit"},
                  {3, "GEBUCHT", 15, "GEBUCHT"},             {4, "angelegt", 15, "angelegt"},
                  {5, "OK abholbereit", 0, "OK abholbereit"}, {6, " ok Abholbereit ", 30, "ERLEDIGT"},
                  {7, "ERLEDIGT", 40, "ERLEDIGT"}};
    for (const auto& c : Faelle)
        Auftrag(c.ID, u"Kunde"_s, 60, QString::fromUtf8(c.Zustand), c.Tag ? Heute() - c.Tag : 0);
    const QString Zustaende = uR"(SELECT "WSA_Zustand" FROM AUFTRAG ORDER BY "WSA_ID")"_s;
    const QStringList Vorher = Zeilen(Zustaende);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    const QString Frage = u"Sollen nun alle Aufträge mit einem Abholtermin vor dem %1 den neuen Zustand ERLEDIGT erhalten?"_s
                              .arg(QDate::currentDate().addDays(-14).toString(u"dd.MM.yyyy"_s));

    dialoge->answer(ui::DialogButton::Cancel);
    MenueKlicken(f, u"Abholtermin14TageZustandaufERLEDIGTsetzen1"_s);
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    EXPECT_EQ(Zeilen(Zustaende), Vorher);

    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    MenueKlicken(f, u"Abholtermin14TageZustandaufERLEDIGTsetzen1"_s);
    EXPECT_EQ(Meldungen(), (QStringList{Frage, u"1 gebuchte Datensätze wurden nicht verändert."_s}));
    QStringList Erwartet;
    for (const auto& c : Faelle)
        Erwartet << QString::fromUtf8(c.Danach);
    EXPECT_EQ(Zeilen(Zustaende), Erwartet);
}

} // namespace
} // namespace korv::test
