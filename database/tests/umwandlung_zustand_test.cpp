// The bulk state change, the closing of old pick-ups and the amount summary of shown orders: the
// rules as tables of cases, the writes on a real database. Booked documents are never changed and
// always counted; the changed orders can be shown again however many there are.
#include "database/business/Zustandswechsel.h"
#include "database/queries/UmwandlungAbfragen.h"
#include "database/tests/umwandlung_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/data/Transaction.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(ZustandswechselRegeln, ShownDocumentsMustShareTypeAndState)
{
    struct Fall {
        const char* Name;
        QList<TAngezeigterBeleg> Angezeigt;
        bool Erlaubt;
        QList<qint64> IDs;
        QString Meldung;
    };
    const Fall Faelle[] = {
        {"keine", {}, false, {}, u"Nur angezeigte Datensätze können geändert werden."_s},
        {"einer", {{4, u"Reparatur"_s, u"angelegt"_s}}, true, {4}, {}},
        {"gleiche, rückwärts gesammelt",
         {{1, u"Reparatur"_s, u"angelegt"_s}, {2, u"Reparatur"_s, u"angelegt"_s}, {3, u"Reparatur"_s, u"angelegt"_s}},
         true, {3, 2, 1}, {}},
        {"zwei Zustände",
         {{1, u"Reparatur"_s, u"angelegt"_s}, {2, u"Reparatur"_s, u"OK abholbereit"_s}}, false, {},
         u"Alle Datensätze müssen zunächst den gleichen Typ und den gleichen Zustand haben."_s},
        // Exact comparison: letter case and blanks make a difference here.
        {"Zustand anders geschrieben", {{1, {}, u"Angelegt"_s}, {2, {}, u"angelegt"_s}}, false, {},
         u"Alle Datensätze müssen zunächst den gleichen Typ und den gleichen Zustand haben."_s},
        {"zwei Typen", {{1, u"Verkauf"_s, u"angelegt"_s}, {2, u"Reparatur"_s, u"angelegt"_s}}, false, {},
         u"Alle Datensätze müssen zunächst den gleichen Typ und den gleichen Zustand haben."_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TZustandswechselAuswahl a = ZustandswechselPruefen(f.Angezeigt);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        EXPECT_EQ(a.IDs, f.IDs);
        EXPECT_EQ(a.Meldung, f.Meldung);
    }
    const QStringList Zustaende{u"angelegt"_s, u""_s, u"GEBUCHT"_s, u"ERLEDIGT"_s, u"OK abholbereit"_s,
                                u" gebucht "_s, u"-Problem-"_s, u"  "_s};
    EXPECT_EQ(ZustandsAuswahl(Zustaende, u"Angelegt "_s),
              (QStringList{u"ERLEDIGT"_s, u"OK abholbereit"_s, u"-Problem-"_s}));
    EXPECT_EQ(ZustandsAuswahl(Zustaende, u"ERLEDIGT"_s),
              (QStringList{u"angelegt"_s, u"OK abholbereit"_s, u"-Problem-"_s}));
}

TEST(ZustandswechselRegeln, OldPickUpsAreReadyOrdersBeforeTheLimitDay)
{
    const int Grenze = 46000;
    struct Fall {
        std::optional<double> Tag;
        const char* Zustand;
        bool Abgelaufen;
    };
    const Fall Faelle[] = {
        {45999, "OK abholbereit", true},  {46000, "OK abholbereit", false}, {46001, "OK abholbereit", false},
        {45999, "angelegt", false},       {45999, " erledigt ", false},     {45999, "GEBUCHT", false},
        {45999, "gebucht ", false},       {std::nullopt, "OK abholbereit", false},
        {0, "OK abholbereit", false},     {1, "OK abholbereit", false},    {2, "OK abholbereit", true},
        {45999, " ok abholbereit ", true}, {45999, "-Problem-", false},   {45998.5, "OK abholbereit", true},
        {45999.5, "OK abholbereit", false}, {-5, "OK abholbereit", false},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(testing::Message() << f.Tag.value_or(-1) << " " << f.Zustand);
        EXPECT_EQ(AbholungAbgelaufen(f.Tag, QString::fromUtf8(f.Zustand), Grenze), f.Abgelaufen);
    }
    // 10 May 2026 at any hour: the limit is 26 April, and an order due on 25 April (15 days back)
    // is old, one due on 26 April (14 days back) is not.
    const int Heute = DatumZuTagNummer(QDate(2026, 5, 10));
    for (double Stunde : {0.0, 0.4, 0.99}) {
        EXPECT_EQ(AbholGrenztag(Heute + Stunde), Heute - 14);
        EXPECT_EQ(AbholFrage(AbholGrenztag(Heute + Stunde)),
                  u"Sollen nun alle Aufträge mit einem Abholtermin vor dem 26.04.2026 den neuen Zustand ERLEDIGT "
                  u"erhalten?"_s);
    }
}

TEST(ZustandswechselRegeln, AmountSummaryOfShownOrders)
{
    TKopfBetraege Halb;
    Halb.Brutto = 119.0;
    Halb.Netto = 100.0;
    Halb.ArbeitenBrutto = 59.5;
    Halb.ArbeitenNetto = 50.0;
    Halb.MaterialBrutto = 59.5;
    Halb.MaterialNetto = 50.0;
    const TKopfBetraege Leer; // an order without lines: every total empty
    struct Fall {
        const char* Name;
        QList<TKopfBetraege> Koepfe;
        int Anzahl;
        double Brutto, ArbeitenAnteil, MaterialAnteil;
    };
    const Fall Faelle[] = {
        {"zwei zu 119,00", {Halb, Halb}, 2, 238.0, 50.0, 50.0},
        {"mit leerem", {Halb, Leer}, 2, 119.0, 50.0, 50.0},
        {"nur leere", {Leer, Leer}, 2, 0.0, 0.0, 0.0},
        {"keiner", {}, 0, 0.0, 0.0, 0.0},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TBetragsUebersicht u = BetraegeZusammenfassen(f.Koepfe);
        EXPECT_EQ(u.Anzahl, f.Anzahl);
        EXPECT_EQ(u.Brutto, f.Brutto);
        EXPECT_EQ(u.ArbeitenAnteil, f.ArbeitenAnteil);
        EXPECT_EQ(u.MaterialAnteil, f.MaterialAnteil);
    }
    EXPECT_EQ(BetragsUebersichtText(BetraegeZusammenfassen({})),
              u"Anzahl Aufträge: 0\r\n"
              u"Gesamtsumme Brutto: 0,00 €\r\n\r\n"
              u"Gesamtsumme Netto : 0,00 €\r\n"
              u"Gesamtsumme USt   : 0,00 €\r\n\r\n"
              u"Arbeiten Anteil   : 0,00 %\r\n"
              u"Arbeiten Brutto   : 0,00 €\r\n"
              u"Arbeiten Netto    : 0,00 €\r\n\r\n"
              u"Material Anteil   : 0,00 %\r\n"
              u"Material Brutto   : 0,00 €\r\n"
              u"Material Netto    : 0,00 €"_s);
}

class Zustandswechsel : public UmwandlungTest {
protected:
    void Auftraege(const QList<QPair<qint64, QVariant>>& Zustaende)
    {
        for (const auto& z : Zustaende)
            Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, z.first}, {u"WSA_Zustand"_s, z.second}});
    }
    QString Zustand(qint64 id)
    {
        const QVariant v = Wert(u"AUFTRAG"_s, u"WSA_Zustand"_s, u"\"WSA_ID\" = %1"_s.arg(id));
        return v.isNull() ? u"<leer>"_s : v.toString();
    }
};

TEST_F(Zustandswechsel, BulkChangeLeavesBookedOrdersAndCountsThem)
{
    Auftraege({{1, u"OK abholbereit"_s}, {2, u"GEBUCHT"_s}, {3, u" gebucht "_s}, {4, u"angelegt"_s}, {5, {}}});
    const TZustandswechselErgebnis r =
        ZustandWechseln(TZustandswechselZiel::Auftrag, {1, 2, 3, 4, 5, 99}, u"-Problem-"_s, Heute + 0.4);
    EXPECT_EQ(r.Geaendert, 3);
    EXPECT_EQ(r.GebuchtBelassen, 2);
    EXPECT_EQ(r.Fehlend, 1);
    EXPECT_EQ(r.Meldung(), u"2 gebuchte Datensätze wurden nicht verändert."_s);
    const QStringList Nachher{Zustand(1), Zustand(2), Zustand(3), Zustand(4), Zustand(5)};
    EXPECT_EQ(Nachher, (QStringList{u"-Problem-"_s, u"GEBUCHT"_s, u" gebucht "_s, u"-Problem-"_s, u"-Problem-"_s}));

    // Bulk writes never book, and an empty choice changes nothing.
    for (const QString& Neu : {u"GEBUCHT"_s, u" gebucht"_s, u""_s, u"  "_s}) {
        SCOPED_TRACE(Neu.toStdString());
        const TZustandswechselErgebnis n = ZustandWechseln(TZustandswechselZiel::Auftrag, {1, 4, 5}, Neu, 0);
        EXPECT_EQ(n.Geaendert, 0);
        EXPECT_EQ(n.Meldung(), QString());
        EXPECT_EQ(Zustand(1), u"-Problem-"_s);
    }
}

TEST_F(Zustandswechsel, DailyBusinessCasesTakeTheStateAndTheMomentOfTheChange)
{
    Einfuegen(u"TAGESGESCHAEFT"_s, {{u"TG_ID"_s, 1}, {u"TG_Zustand"_s, u"offen"_s}, {u"TG_ZustandsWechsel"_s, 1.5}});
    Einfuegen(u"TAGESGESCHAEFT"_s, {{u"TG_ID"_s, 2}, {u"TG_Zustand"_s, u"Gebucht"_s}, {u"TG_ZustandsWechsel"_s, 1.5}});
    const TZustandswechselErgebnis r =
        ZustandWechseln(TZustandswechselZiel::Tagesgeschaeft, {1, 2}, u"bestellt"_s, Heute + 0.25);
    EXPECT_EQ(r.Geaendert, 1);
    EXPECT_EQ(r.GebuchtBelassen, 1);
    EXPECT_EQ(Wert(u"TAGESGESCHAEFT"_s, u"TG_Zustand"_s, u"\"TG_ID\" = 1"_s).toString(), u"bestellt"_s);
    EXPECT_EQ(Wert(u"TAGESGESCHAEFT"_s, u"TG_ZustandsWechsel"_s, u"\"TG_ID\" = 1"_s).toDouble(), Heute + 0.25);
    EXPECT_EQ(Wert(u"TAGESGESCHAEFT"_s, u"TG_Zustand"_s, u"\"TG_ID\" = 2"_s).toString(), u"Gebucht"_s);
    EXPECT_EQ(Wert(u"TAGESGESCHAEFT"_s, u"TG_ZustandsWechsel"_s, u"\"TG_ID\" = 2"_s).toDouble(), 1.5);
    // No order was touched by the daily-business change.
    EXPECT_EQ(Anzahl(u"AUFTRAG"_s), 0);
}

TEST_F(Zustandswechsel, OldPickUpsBecomeDoneBookedOnesStay)
{
    struct Fall {
        qint64 ID;
        QVariant Tag;
        const char* Zustand;
        const char* Nachher;
    };
    const QVariant Vor15 = Heute - 15, Vor14 = Heute - 14;
    const Fall Faelle[] = {
        {1, Vor15, "OK abholbereit", "ERLEDIGT"},
        {2, Vor14, "OK abholbereit", "OK abholbereit"},
        {3, Vor15, "GEBUCHT", "GEBUCHT"},
        {4, Vor15, "erledigt", "erledigt"},
        {5, Heute - 400, "angelegt", "angelegt"},
        {11, Heute - 30, " ok abholbereit ", "ERLEDIGT"},
        {6, QVariant(), "OK abholbereit", "OK abholbereit"},
        {7, 1, "OK abholbereit", "OK abholbereit"},
        {8, 0, "OK abholbereit", "OK abholbereit"},
        {9, Heute - 16, " Gebucht", " Gebucht"},
        {10, Heute + 3, "OK abholbereit", "OK abholbereit"},
    };
    for (const Fall& f : Faelle)
        Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, f.ID}, {u"WSA_Zustand"_s, QString::fromUtf8(f.Zustand)},
                                 {u"WSA_ErledigenBis_DT"_s, f.Tag}});
    const TZustandswechselErgebnis r = AlteAbholungenErledigen(SQLJetzt());
    EXPECT_EQ(r.Geaendert, 2);
    EXPECT_EQ(r.GebuchtBelassen, 2);
    EXPECT_EQ(r.Meldung(), u"2 gebuchte Datensätze wurden nicht verändert."_s);
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.ID);
        EXPECT_EQ(Zustand(f.ID), QString::fromUtf8(f.Nachher));
    }
}

// 3,000 shown orders change together and are shown again by one statement, though the database
// takes at most 1,500 values in one list.
TEST_F(Zustandswechsel, ManyOrdersChangeAndReloadTogether)
{
    constexpr int n = 3000;
    {
        data::Transaction T(db_->connection());
        data::Statement s(db_->connection(),
                          u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_Zustand\", \"WSA_Typ\") VALUES (?, ?, 'Reparatur')"_s);
        for (int id = 1; id <= n + 5; ++id) {
            s.setValue(0, id);
            s.setValue(1, id == 1234 ? u"GEBUCHT"_s : u"OK abholbereit"_s);
            s.run();
        }
        T.commit();
    }
    QList<TAngezeigterBeleg> Angezeigt;
    for (int id = 1; id <= n; ++id)
        if (id != 1234)
            Angezeigt << TAngezeigterBeleg{id, u"Reparatur"_s, u"OK abholbereit"_s};
    Angezeigt << TAngezeigterBeleg{1234, u"Reparatur"_s, u"OK abholbereit"_s}; // shown before it was booked
    const TZustandswechselAuswahl a = ZustandswechselPruefen(Angezeigt);
    ASSERT_TRUE(a.Erlaubt);
    ASSERT_EQ(a.IDs.size(), n);
    const TZustandswechselErgebnis r = ZustandWechseln(TZustandswechselZiel::Auftrag, a.IDs, u"ERLEDIGT"_s, 0);
    EXPECT_EQ(r.Geaendert, n - 1);
    EXPECT_EQ(r.GebuchtBelassen, 1);

    const QString SQL = ZustandswechselNeuLadenSQL(a.IDs);
    static const QRegularExpression Liste(u"IN\\s*\\(([^)]*)\\)"_s, QRegularExpression::CaseInsensitiveOption);
    int Listen = 0;
    for (auto m = Liste.globalMatch(SQL); m.hasNext(); ++Listen)
        EXPECT_LE(m.next().captured(1).count(u','), 1499);
    EXPECT_GE(Listen, 2);
    auto q = SQLAbfrageOeffnen(SQL);
    int Zeilen = 0, Erledigt = 0;
    for (; !q->eof(); q->next()) {
        ++Zeilen;
        Erledigt += q->fieldByName(u"WSA_Zustand"_s)->asString() == u"ERLEDIGT"_s;
    }
    EXPECT_EQ(Zeilen, n);
    EXPECT_EQ(Erledigt, n - 1);
    EXPECT_EQ(Anzahl(u"AUFTRAG"_s, u"\"WSA_Zustand\" = 'ERLEDIGT'"_s), n - 1);
}

TEST_F(Zustandswechsel, AmountSummaryReadsTheShownOrders)
{
    // Two orders of 119,00 each: one hour at 59,50 and one part of 59,50 gross at 19 %.
    for (int id : {1, 2}) {
        Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, id}, {u"WSA_BasisStundenlohnBrutto"_s, 59.5},
                                 {u"WSA_Arbeiten_UStProzent"_s, 19.0}});
        Einfuegen(u"AUFTRAGARBEITEN"_s, {{u"WSAA_AuftragID"_s, id}, {u"WSAA_Zeile"_s, 1},
                                         {u"WSAA_Text"_s, u"Inspektion"_s}, {u"WSAA_Sekunden"_s, 3600}});
        Einfuegen(u"AUFTRAGMATERIAL"_s, {{u"WSAM_AuftragID"_s, id}, {u"WSAM_Zeile"_s, 1}, {u"WSAM_Text1"_s, u"Kette"_s},
                                         {u"WSAM_Menge"_s, 1.0}, {u"WSAM_Brutto_1Einheit"_s, 59.5},
                                         {u"WSAM_USt_USt_ProzentZahl"_s, 19.0}});
    }
    Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, 3}}); // without lines
    EXPECT_EQ(BetragsUebersichtText(BetraegeDerAuftraege({1, 2})),
              u"Anzahl Aufträge: 2\r\n"
              u"Gesamtsumme Brutto: 238,00 €\r\n\r\n"
              u"Gesamtsumme Netto : 200,00 €\r\n"
              u"Gesamtsumme USt   : 38,00 €\r\n\r\n"
              u"Arbeiten Anteil   : 50,00 %\r\n"
              u"Arbeiten Brutto   : 119,00 €\r\n"
              u"Arbeiten Netto    : 100,00 €\r\n\r\n"
              u"Material Anteil   : 50,00 %\r\n"
              u"Material Brutto   : 119,00 €\r\n"
              u"Material Netto    : 100,00 €"_s);
    const TBetragsUebersicht Ohne = BetraegeDerAuftraege({3});
    EXPECT_EQ(Ohne.Anzahl, 1);
    EXPECT_EQ(Ohne.ArbeitenAnteil, 0.0);
    EXPECT_EQ(Ohne.MaterialAnteil, 0.0);
}

} // namespace
} // namespace korv::test
