// Own numbers of converted documents: a conversion that fails gives its number back, so the
// customer sees no gap, and two workstations converting at the same moment over the server all
// succeed with different numbers that follow each other.
#include "database/queries/UmwandlungAbfragen.h"
#include "database/tests/umwandlung_fixture.h"
#include "platform/data/DbError.h"
#include "tests/support/Arbeitsplaetze.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using Art = TUmwandlungErgebnis::Art;

class UmwandlungNummern : public UmwandlungTest {
protected:
    // Quotes and orders 1 to 3 ready to convert, each with two material lines.
    void Belege()
    {
        for (int id = 1; id <= 3; ++id) {
            Einfuegen(u"ANGEBOT"_s, {{u"ANG_ID"_s, id}, {u"ANG_Kunde_Name"_s, u"Berg"_s},
                                     {u"ANG_BasisStundenlohnBrutto"_s, 60.0}});
            Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, id}, {u"WSA_Kunde_Name"_s, u"Berg"_s},
                                     {u"WSA_Zustand"_s, u"OK abholbereit"_s}, {u"WSA_BasisStundenlohnBrutto"_s, 60.0}});
            for (int z = 1; z <= 2; ++z) {
                Einfuegen(u"ANGEBOTMATERIAL"_s, {{u"ANGM_AuftragID"_s, id}, {u"ANGM_Zeile"_s, z},
                                                 {u"ANGM_Text1"_s, u"Teil %1"_s.arg(z)}, {u"ANGM_Menge"_s, 1.0}});
                Einfuegen(u"AUFTRAGMATERIAL"_s, {{u"WSAM_AuftragID"_s, id}, {u"WSAM_Zeile"_s, z},
                                                 {u"WSAM_Text1"_s, u"Teil %1"_s.arg(z)}, {u"WSAM_Menge"_s, 1.0}});
            }
        }
    }
};

TEST_F(UmwandlungNummern, AFailedConversionLeavesNoGapInTheOwnNumbers)
{
    struct Fall {
        bool Rechnung; // order to invoice, else quote to order
        const char* Format;
        // The numbers of source 1, then source 3 after source 2 failed, then source 2 run again.
        std::array<const char*, 3> Nummern;
    };
    const Fall Faelle[] = {
        {false, "Jahr + Nr", {"2026-1", "2026-2", "2026-3"}},
        {false, "Jahr + Nr + Herkunft", {"2026-1 / AN-1", "2026-2 / AN-3", "2026-3 / AN-2"}},
        {true, "Jahr + Nr", {"2026-1", "2026-2", "2026-3"}},
        {true, "Jahr + Nr + Herkunft", {"2026-1 / AU-1", "2026-2 / AU-3", "2026-3 / AU-2"}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(std::string(f.Rechnung ? "Rechnung " : "Auftrag ") + f.Format);
        TearDown();
        SetUp();
        Belege();
        Format(f.Rechnung ? SchluesselRGnrFormat : SchluesselAuftragsnrFormat, QString::fromLatin1(f.Format));
        auto Umwandeln = [&](qint64 id) { return f.Rechnung ? RechnungAusAuftragErzeugen(id) : AuftragErzeugen(id); };
        auto Nummer = [&](const TUmwandlungErgebnis& r) {
            return f.Rechnung ? Wert(u"DEBRECHHEAD"_s, u"DRH_EigeneRgNr"_s, u"\"DRH_ID\" = %1"_s.arg(r.NeueID)).toString()
                              : Wert(u"AUFTRAG"_s, u"WSA_EigeneAuftragsNr"_s, u"\"WSA_ID\" = %1"_s.arg(r.NeueID))
                                    .toString();
        };

        const TUmwandlungErgebnis Erste = Umwandeln(1);
        ASSERT_EQ(Erste.Ergebnis, Art::Erzeugt) << Erste.Meldung.toStdString();
        EXPECT_EQ(Nummer(Erste), QString::fromLatin1(f.Nummern[0]));

        // The second material line's insert fails, after the number was taken.
        int Zeilen = 0;
        NachSchluesselVergabeHook = [&] {
            if (++Zeilen == 3)
                throw data::DbError(u"Die SQL-Anweisung konnte nicht ausgeführt werden."_s,
                                    u"lock conflict on no wait transaction"_s, u"40001"_s);
        };
        const TUmwandlungErgebnis Fehler = Umwandeln(2);
        ASSERT_EQ(Fehler.Ergebnis, Art::Fehlgeschlagen);
        EXPECT_EQ(Fehler.Fehlschritt, f.Rechnung ? u"Rechnungszeile 2"_s : u"Materialzeile 2"_s);
        NachSchluesselVergabeHook = nullptr;

        const TUmwandlungErgebnis Dritte = Umwandeln(3);
        ASSERT_EQ(Dritte.Ergebnis, Art::Erzeugt) << Dritte.Meldung.toStdString();
        EXPECT_EQ(Nummer(Dritte), QString::fromLatin1(f.Nummern[1]));
        const TUmwandlungErgebnis Nochmal = Umwandeln(2);
        ASSERT_EQ(Nochmal.Ergebnis, Art::Erzeugt) << Nochmal.Meldung.toStdString();
        EXPECT_EQ(Nummer(Nochmal), QString::fromLatin1(f.Nummern[2]));
    }
}

class UmwandlungNummernServer : public UmwandlungTest {
protected:
    TestDatabase::Mode Modus() const override { return TestDatabase::Mode::Server; }
};

TEST_F(UmwandlungNummernServer, TwoWorkstationsConvertingAtOnceAllSucceedWithNumbersInARow)
{
    constexpr int JePlatz = 20;
    const int Jahr = QDate::currentDate().year();
    for (int id = 1; id <= 2 * JePlatz; ++id) {
        Einfuegen(u"ANGEBOT"_s, {{u"ANG_ID"_s, id}, {u"ANG_Kunde_Name"_s, u"Kunde %1"_s.arg(id)}});
        Einfuegen(u"ANGEBOTMATERIAL"_s, {{u"ANGM_AuftragID"_s, id}, {u"ANGM_Zeile"_s, 1},
                                         {u"ANGM_Text1"_s, u"Teil"_s}, {u"ANGM_Menge"_s, 1.0}});
    }
    // An order an older program numbered: the new numbers go on after it.
    Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, 1}, {u"WSA_created_DT"_s, DatumZuTagNummer(QDate::currentDate())},
                             {u"WSA_EigeneAuftragsNr"_s, u"%1-5"_s.arg(Jahr)}});

    Arbeitsplaetze P;
    for (int i = 0; i < 2; ++i)
        P.Starten(QStringLiteral(KORV_TESTKIND), {u"umwandlungen"_s, db_->params().database, db_->params().password,
                                                  QString::number(1 + i * JePlatz), QString::number((i + 1) * JePlatz)});
    ASSERT_TRUE(P.AlleBereit());
    P.Los();
    QStringList Nummern, Meldungen;
    for (const QStringList& Antworten : P.Beenden())
        for (const QString& z : Antworten) {
            if (z.startsWith(u"NUMMER "_s))
                Nummern << z.mid(7);
            else
                Meldungen << z;
        }
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
    QStringList Erwartet;
    for (int n = 6; n < 6 + 2 * JePlatz; ++n)
        Erwartet << u"%1-%2"_s.arg(Jahr).arg(n);
    std::sort(Nummern.begin(), Nummern.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', 1).toInt() < b.section(u'-', 1).toInt();
    });
    EXPECT_EQ(Nummern, Erwartet);
    EXPECT_EQ(Anzahl(u"AUFTRAG"_s), 1 + 2 * JePlatz);
    EXPECT_EQ(Anzahl(u"ANGEBOT"_s, u"\"ANG_AuftragsID\" IS NULL"_s), 0);
}

} // namespace
} // namespace korv::test
