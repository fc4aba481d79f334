// The quote printout on a real database, printed to a PDF file printer and read back: its
// heading or "Angebot", the date of its last change, the customer address, the amounts of the
// amount functions; and, as every printout, the last-print stamp only from a print, never from a
// preview.
#include "database/queries/AuftragAbfragen.h"
#include "database/queries/Belegreports.h"
#include "database/tests/belegdruck_fixture.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Adds one quote with one work line and one material line to the shared printing fixture, so that
// the expected amounts can be worked out by hand.
class BelegdruckAngebotTest : public BelegdruckTest {
protected:
    // Heading and last change are parameters because the printout falls back when they are
    // missing; an empty QVariant stores NULL. The creation moment is fixed at 45000.75, a day
    // number with the time as its fraction: 15.03.2023, 18:00.
    void Speichern(qint64 ID, const QString& Ueberschrift, const QVariant& Geaendert)
    {
        Ausfuehren(u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_EigeneNr\", \"ANG_Ueberschrift\", \"ANG_Inhalt\", "
                   u"\"ANG_Zustand\", \"ANG_created_DT\", \"ANG_LastChange_DT\", \"ANG_Objekt_Marke\", "
                   u"\"ANG_Kunde_Anrede\", \"ANG_Kunde_Vorname\", \"ANG_Kunde_Name\", \"ANG_Kunde_Adresse1\", "
                   u"\"ANG_Kunde_PLZ\", \"ANG_Kunde_Ort\", \"ANG_TextAnnahme\", \"ANG_BasisStundenlohnBrutto\", "
                   u"\"ANG_Arbeiten_UStProzent\") VALUES (?, 'Q-3', ?, 'Inspektion', 'offen', 45000.75, ?, 'Gazelle', "
                   u"'Frau', 'Eva', 'Ernst', 'Bergweg 2', '79100', 'Freiburg', 'Gültig 4 Wochen', 59.5, 19)"_s,
                   {ID, Ueberschrift, Geaendert});
        // 1800 seconds are half an hour, which at the gross hourly rate of 59.5 comes to 29.75.
        Ausfuehren(u"INSERT INTO ANGEBOTARBEITEN (\"ANGA_AuftragID\", \"ANGA_Zeile\", \"ANGA_Text\", \"ANGA_Sekunden\") "
                   u"VALUES (?, 1, 'Bremsen einstellen', 1800)"_s,
                   {ID});
        // Two pieces at 14.9 gross each come to 29.80.
        Ausfuehren(u"INSERT INTO ANGEBOTMATERIAL (\"ANGM_AuftragID\", \"ANGM_Zeile\", \"ANGM_ArtikelID\", \"ANGM_Text1\", "
                   u"\"ANGM_Menge\", \"ANGM_Einheit\", \"ANGM_Brutto_1Einheit\", \"ANGM_USt_USt_ProzentZahl\") "
                   u"VALUES (?, 1, 77, 'Bremsbelag', 2, 'Stück', 14.9, 19)"_s,
                   {ID});
    }
};

TEST_F(BelegdruckAngebotTest, PrintsHeadingDateAddressAndAmounts)
{
    // Without heading and last change the title is "Angebot" and the date that of creation. With
    // them both are replaced, and 45002.9 prints as 17.03.2023: the fraction is time of day and
    // does not round up to the 18th.
    const struct {
        qint64 ID;
        QString Ueberschrift;
        QVariant Geaendert;
        const char* Titel;
        const char* Datum;
    } Faelle[] = {
        {1, QString(), QVariant(), "Angebot", "Angebotsdatum: 15.03.2023"},
        {2, u"Kostenvoranschlag"_s, QVariant(45002.9), "Kostenvoranschlag", "Angebotsdatum: 17.03.2023"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.ID);
        Speichern(f.ID, f.Ueberschrift, f.Geaendert);
        // The second argument is the stamp of the last print so far, none here; the last one is
        // the moment of this print, which comes back as the new stamp.
        const TDruckErgebnis e = AngebotDrucken(f.ID, std::nullopt, Drucker(), 46000.5);
        // An assertion, because the lines below read the last entry of Drucke_, which must exist.
        ASSERT_EQ(e.Gedruckt, QStringList{QString::fromUtf8(f.Titel)});
        EXPECT_EQ(e.LetzterDruck, 46000.5);
        EXPECT_EQ(Drucke_.back().Drucker, u"Auftrag"_s);
        const QString& Text = Drucke_.back().Text;
        // The amounts are read separately from the printout, so the totals in the text are held
        // against the amount functions and not against the report's own sums.
        const TKopfBetraege b = KopfBetraegeLesen(TBelegArt::Angebot, {f.ID}).value(f.ID);
        EXPECT_TRUE(TitelMitNr(Text, QString::fromUtf8(f.Titel), u"Nr. "_s + QString::number(f.ID) + u" / Q-3"_s))
            << Text.toStdString();
        for (const QString& t : {QString::fromUtf8(f.Datum), u"Inhalt: Inspektion"_s, u"Objekt: Gazelle"_s,
                                 u"Frau Eva Ernst"_s, u"Bergweg 2"_s, u"79100 Freiburg"_s, u"1 Bremsen einstellen 30 29,75"_s,
                                 u"total "_s + Geld(b.Netto) + u" "_s + Geld(b.USt) + u" "_s + Geld(b.Brutto),
                                 u"zu zahlender Betrag "_s + Geld(b.Brutto), u"Gültig 4 Wochen"_s})
            EXPECT_TRUE(Text.contains(t)) << t.toStdString() << "\n---\n" << Text.toStdString();
        // Comparing printout and amount function would miss an error they share, so the gross
        // total is also checked against the sum by hand, 59.55. A missing total counts as 0 and
        // fails.
        EXPECT_NEAR(b.Brutto.value_or(0), 29.75 + 29.80, 1e-9);
    }
}

TEST_F(BelegdruckAngebotTest, APreviewStampsNothing)
{
    Speichern(3, QString(), QVariant());
    // The report is prepared and its text read without a printer, as a preview does.
    TAngebotsReport Vorschau;
    ASSERT_TRUE(Vorschau.Vorbereiten(3));
    EXPECT_FALSE(ReportText(Vorschau.Report()).isEmpty());
    EXPECT_EQ(Vorschau.LetzterDruck(), std::nullopt);
    // The stamp is also read from the table itself, since the report object could report none
    // while the row had been changed.
    data::Statement s(db_->connection(), u"SELECT \"ANG_LetzterDruck\" FROM ANGEBOT WHERE \"ANG_ID\" = 3"_s);
    s.openCursor();
    ASSERT_TRUE(s.fetch());
    EXPECT_TRUE(s.value(0).isNull());
    // With Drucker(true) the call hands back the earlier stamp 45000.0 that was passed in, not the
    // new moment 46000.5.
    EXPECT_EQ(AngebotDrucken(3, 45000.0, Drucker(true), 46000.5).LetzterDruck, 45000.0);
    // For a number without a quote the preparation returns false, so a caller can tell this from
    // an empty report.
    EXPECT_FALSE(TAngebotsReport().Vorbereiten(99));
}

} // namespace
} // namespace korv::test
