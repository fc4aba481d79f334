// The refuelling log: the moment of a refuelling, the refusal of a second one in the same hour, the
// consumption over each interval between two full fills after a refuelling is saved, moved or
// deleted, and the rows of the refuelling report, on a real database.
#include "database/business/Fahrzeugtank.h"
#include "database/queries/FahrzeugAbfragen.h"
#include "core/Zahlen.h"
#include "database/tests/query_rows.h"
#include "database/tests/umwandlung_fixture.h"

#include "core/Zahlformat.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class FahrzeugVerbrauch : public UmwandlungTest {
protected:
    QStringList Tabellen() const override { return {u"FAHRZEUG"_s, u"FAHRZEUGTANK"_s, u"UMSATZSTEUER"_s}; }
    void SetUp() override
    {
        UmwandlungTest::SetUp();
        ProzessFormatSetzen(DeutschesFormat());
        Tag = Heute - 10;
        for (const char* f : {"Bus", "Pritsche"})
            Einfuegen(u"FAHRZEUG"_s, {{u"FZG_KurzBezeichnung"_s, QString::fromLatin1(f)},
                                      {u"FZG_Bezeichnung"_s, u"Fahrzeug "_s + QString::fromLatin1(f)},
                                      {u"FZG_Platzangebot"_s, 8}, {u"FZG_SelbstFahrend"_s, true}});
    }
    // A refuelling saved as the window saves it: the row, then the recomputation from its moment.
    void Tanken(qint64 ID, int TagNr, int Stunde, int km, double Liter, bool Voll, const QString& Fahrzeug = u"Bus"_s)
    {
        const double t = Tankzeitpunkt(TagNr, QString::number(Stunde));
        Einfuegen(u"FAHRZEUGTANK"_s, {{u"FZGT_ID"_s, ID}, {u"FZGT_Fahrzeug"_s, Fahrzeug}, {u"FZGT_Datum_Zahl"_s, TagNr},
                                      {u"FZGT_ZeitVolleStunde"_s, Stunde}, {u"FZGT_ZeitPunkt"_s, t},
                                      {u"FZGT_kmStandTotal"_s, km}, {u"FZGT_Liter"_s, Liter},
                                      {u"FZGT_Vollgetankt"_s, Voll}, {u"FZGT_Zahlbetrag"_s, Liter * 1.8}});
        SpritverbrauchBerechnen(Fahrzeug, 0, t);
    }
    double Moment(qint64 ID) { return Wert(u"FAHRZEUGTANK"_s, u"FZGT_ZeitPunkt"_s, u"\"FZGT_ID\" = %1"_s.arg(ID)).toDouble(); }
    // The consumption of each row by ID, "-" for none.
    QStringList Verbrauch()
    {
        QStringList r;
        for (const QString& z : queryRows(db_->connection(),
                                          u"SELECT \"FZGT_ID\", \"FZGT_Spritverbrauch\" FROM FAHRZEUGTANK ORDER BY 1"_s)) {
            const QStringList t = z.split(u'|');
            r << t[0] + u"="_s + (t[1] == u"NULL"_s ? u"-"_s : FloatZuText(0, 3, t[1].toDouble()));
        }
        return r;
    }
    // Five fills of "Bus": full, 20 l, full with 30 l (500 km: 10 L/100 km), 10 l, full with 20 l
    // (500 km: 6 L/100 km).
    void FuenfTankungen()
    {
        Tanken(1, Tag, 8, 1000, 40, true);
        Tanken(2, Tag + 1, 12, 1200, 20, false);
        Tanken(3, Tag + 2, 12, 1500, 30, true);
        Tanken(4, Tag + 3, 12, 1700, 10, false);
        Tanken(5, Tag + 4, 12, 2000, 20, true);
    }
    int Tag = 0;
};

TEST_F(FahrzeugVerbrauch, DerZeitpunktIstDerTagMitDerVollenStunde)
{
    const struct {
        const char* Stunde;
        double Erwartet;
    } Faelle[] = {{"7", 45000 + 7 / 24.0}, {"0", 45000}, {"23", 45000 + 23 / 24.0}, {" 9 ", 45000 + 9 / 24.0},
                  {"", 45000.5}, {"zwölf", 45000.5}, {"7,5", 45000.5}};
    for (const auto& f : Faelle)
        EXPECT_DOUBLE_EQ(Tankzeitpunkt(45000, QString::fromUtf8(f.Stunde)), f.Erwartet) << f.Stunde;
    EXPECT_EQ(Tank_StandardWerte_BeiNeuanlage().Stunde, u"12"_s);
}

TEST_F(FahrzeugVerbrauch, VollZuVollErgibtLiterJeHundertKilometer)
{
    Tanken(1, Tag, 8, 1000, 40, true);
    Tanken(2, Tag + 1, 12, 1200, 20, false);
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=-"_s})) << "no closing full fill yet";
    Tanken(3, Tag + 2, 12, 1500, 30, true);
    // (20 + 30) / 500 x 100; the first full fill opens the log and keeps its value.
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=10"_s, u"3=10"_s}));
}

TEST_F(FahrzeugVerbrauch, ZweiVolltankungenMitGleichemKmStandErgebenNull)
{
    Tanken(1, Tag, 8, 1000, 40, true);
    Tanken(2, Tag, 18, 1000, 20, true);
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=0"_s}));
}

TEST_F(FahrzeugVerbrauch, EineVerschobeneTankungRechnetBeideIntervalleNeu)
{
    FuenfTankungen();
    ASSERT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=10"_s, u"3=10"_s, u"4=6"_s, u"5=6"_s}));
    // The 10 l of day 4 were in fact filled on day 2 at 18:00, before the second full fill: the
    // first interval now holds 60 l, the second 20 l.
    const double Vorher = Moment(4);
    const double Neu = Tankzeitpunkt(Tag + 1, u"18"_s);
    db_->exec({u"UPDATE FAHRZEUGTANK SET \"FZGT_Datum_Zahl\" = %1, \"FZGT_ZeitVolleStunde\" = 18, \"FZGT_ZeitPunkt\" = %2 "
               "WHERE \"FZGT_ID\" = 4"_s.arg(Tag + 1).arg(Neu, 0, 'f', 10)});
    SpritverbrauchBerechnen(u"Bus"_s, Vorher, Neu);
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=12"_s, u"3=12"_s, u"4=12"_s, u"5=4"_s}));
}

TEST_F(FahrzeugVerbrauch, EineGeloeschteTankungRechnetIhreIntervalleNeu)
{
    const struct {
        qint64 ID;
        const char* Erwartet;
    } Faelle[] = {
        // A partial fill: its interval loses its litres.
        {2, "1=-,3=6,4=6,5=6"},
        // A full fill, and its 30 l with it: its two intervals become one, 50 l over 1,000 km.
        {3, "1=-,2=5,4=5,5=5"},
        // The last full fill: the rows after the one before it have no closing fill any more and keep
        // their values.
        {5, "1=-,2=10,3=10,4=6"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.ID);
        TearDown();
        SetUp();
        FuenfTankungen();
        const double Vorher = Moment(f.ID);
        db_->exec({u"DELETE FROM FAHRZEUGTANK WHERE \"FZGT_ID\" = %1"_s.arg(f.ID)});
        SpritverbrauchBerechnen(u"Bus"_s, Vorher, 0);
        EXPECT_EQ(Verbrauch().join(u','), QString::fromLatin1(f.Erwartet));
    }
}

TEST_F(FahrzeugVerbrauch, EinFehlerBeimEintragenLaesstAlleWerteStehen)
{
    FuenfTankungen();
    // The log of day 4 moves before the second full fill, but the third row cannot be written.
    db_->exec({u"CREATE EXCEPTION ZEILE_GESPERRT 'Zeile gesperrt'"_s,
               u"CREATE TRIGGER SPERRE FOR FAHRZEUGTANK BEFORE UPDATE AS BEGIN "
               "IF (NEW.\"FZGT_ID\" = 3 AND NEW.\"FZGT_Spritverbrauch\" <> OLD.\"FZGT_Spritverbrauch\") THEN "
               "EXCEPTION ZEILE_GESPERRT; END"_s});
    const double Vorher = Moment(4);
    const double Neu = Tankzeitpunkt(Tag + 1, u"18"_s);
    db_->exec({u"UPDATE FAHRZEUGTANK SET \"FZGT_Datum_Zahl\" = %1, \"FZGT_ZeitPunkt\" = %2 WHERE \"FZGT_ID\" = 4"_s
                   .arg(Tag + 1)
                   .arg(Neu, 0, 'f', 10)});
    EXPECT_THROW(SpritverbrauchBerechnen(u"Bus"_s, Vorher, Neu), std::exception);
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=10"_s, u"3=10"_s, u"4=6"_s, u"5=6"_s}));
    db_->exec({u"DROP TRIGGER SPERRE"_s});
    SpritverbrauchBerechnen(u"Bus"_s, Vorher, Neu);
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=12"_s, u"3=12"_s, u"4=12"_s, u"5=4"_s}));
}

TEST_F(FahrzeugVerbrauch, AndereFahrzeugeZaehlenNicht)
{
    Tanken(1, Tag, 8, 1000, 40, true);
    Tanken(2, Tag, 9, 50000, 99, true, u"Pritsche"_s);
    Tanken(3, Tag + 1, 10, 1200, 15, false, u"Pritsche"_s);
    Tanken(4, Tag + 2, 12, 1500, 30, true);
    Tanken(5, Tag + 2, 13, 50100, 12, true, u"Pritsche"_s);
    EXPECT_EQ(Verbrauch(), (QStringList{u"1=-"_s, u"2=-"_s, u"3=27"_s, u"4=6"_s, u"5=27"_s}));
}

TEST_F(FahrzeugVerbrauch, EinZweitesTankenInDerselbenStundeWirdAbgelehnt)
{
    Tanken(1, Tag, 8, 1000, 40, true);
    const struct {
        qint64 AusserID;
        const char* Fahrzeug;
        int Tag;
        const char* Stunde;
        bool Belegt;
    } Faelle[] = {
        {-1, "Bus", Tag, "8", true},      // a new row in the same hour
        {1, "Bus", Tag, "8", false},      // the row itself, changed
        {-1, "Bus", Tag, "9", false},     // another hour
        {-1, "Bus", Tag + 1, "8", false}, // another day
        {-1, "Pritsche", Tag, "8", false},
        {-1, "Bus", Tag, "acht", false},  // counts as 12
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(TankzeitBelegt(f.AusserID, QString::fromLatin1(f.Fahrzeug), f.Tag, QString::fromUtf8(f.Stunde)),
                  f.Belegt)
            << f.Fahrzeug << " " << f.Stunde;
    EXPECT_EQ(TankzeitBelegtMeldung(u"8"_s),
              u"Bitte wählen Sie eine andere Uhrzeit (volle Stunde) aus. Es existiert bereits ein weiterer Datensatz mit "
              "der Uhrzeit 8:00.\r\n(An diesem Tag wurde mehr als ein Mal getankt. Die Angabe der Uhrzeit ist notwendig "
              "um die Reihenfolge der Tankungen bestimmen zu können.)"_s);
}

TEST_F(FahrzeugVerbrauch, DerTankreportListetDieTankungenDesFiltersMitDerMehrwertsteuer)
{
    FuenfTankungen();
    Tanken(6, Tag + 1, 9, 300, 25, true, u"Pritsche"_s);
    TTankReportFilter Filter{Tag + 1, Tag + 3, false, true};
    EXPECT_FALSE(TankReportErzeugen(Filter, u"Bus"_s, u"Fahrzeug Bus"_s)) << "the VAT setting is missing";

    Einfuegen(u"UMSATZSTEUER"_s, {{u"UST_Bezeichnung"_s, u"voll"_s}, {u"UST_Datum_Ab"_s, 40000}, {u"UST_Prozent"_s, 1900}});
    Format(SchluesselTankUSt, u"voll"_s);
    const std::optional<TTankReport> r = TankReportErzeugen(Filter, u"Bus"_s, u"Fahrzeug Bus"_s);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->MwStSatz, 19.0);
    EXPECT_EQ(r->Fahrzeuge, u"Fahrzeug Bus"_s);
    EXPECT_TRUE(r->VerbrauchZeigen);
    QStringList Zeilen;
    for (const TTankReportZeile& z : r->Zeilen)
        Zeilen << z.Fahrzeug + u" "_s + QString::number(z.km) + u" "_s + z.Verbrauch + u" "_s
                      + FloatZuText(2, 2, z.ZahlbetragProLiter.value_or(0));
    EXPECT_EQ(Zeilen, (QStringList{u"Bus 1200 10 1,80"_s, u"Bus 1500 10 1,80"_s, u"Bus 1700 6 1,80"_s}));
    EXPECT_EQ(r->Zeilen.first().Zeitpunkt.right(7), u"  12:00"_s);

    // "Alle Fahrzeuge": every vehicle, also one whose short name is "Alle" would be reported alone.
    Filter.AlleFahrzeuge = true;
    const std::optional<TTankReport> a = TankReportErzeugen(Filter, u"Bus"_s, u"Fahrzeug Bus"_s);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Fahrzeuge, u"Alle"_s);
    EXPECT_EQ(a->Zeilen.size(), 4);
    EXPECT_EQ(TankReportDatumsbereich(Filter),
              TagNummerZuDatum(Tag + 1).toString(u"dd.MM.yyyy"_s) + u" - "_s
                  + TagNummerZuDatum(Tag + 3).toString(u"dd.MM.yyyy"_s));
    EXPECT_EQ(ZahlbetragProLiter(10, 0), std::nullopt);
}

} // namespace
} // namespace korv::test
