// The order printout on a real database, printed to a PDF file printer and read back: every
// amount is the one the amount functions give the list and the window; title, dates and the
// end-amount caption by the order's values; the pick-up note after the first print through the
// shortcut only; the last-print stamp only from a print; surcharge columns only with surcharges;
// and the PDF copy's name with the creation day itself and a customer name that cannot leave the
// document folder.
#include "database/queries/Belegreports.h"
#include "database/business/PdfDokumente.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/tests/belegdruck_fixture.h"
#include "platform/data/Statement.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

struct TAuftrag {
    qint64 ID = 12;
    QString Typ = u"Reparatur"_s;
    bool IstKVA = false;
    QString Zustand = u"angelegt"_s;
    double Erstellt = 45000.75; // 15.03.2023, 18:00
    QString KundeName = u"Meier"_s;
    bool MitAufpreis = true;
};

class BelegdruckAuftragTest : public BelegdruckTest {
protected:
    // An order with a fixed-price and a timed labour line (stored in reverse line order) and a
    // material line, plus a line with a surcharge once for the quantity.
    void Speichern(const TAuftrag& a)
    {
        Ausfuehren(u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_EigeneAuftragsNr\", \"WSA_Typ\", \"WSA_Bereich\", "
                   u"\"WSA_IstKVA\", \"WSA_Zustand\", \"WSA_created_DT\", \"WSA_ErledigenBis_DT\", "
                   u"\"WSA_ErledigenBis_Zeit\", \"WSA_Annehmer\", \"WSA_Kunde_Anrede\", \"WSA_Kunde_Vorname\", "
                   u"\"WSA_Kunde_Name\", \"WSA_Kunde_Adresse1\", \"WSA_Kunde_PLZ\", \"WSA_Kunde_Ort\", "
                   u"\"WSA_Kunde_Mobil\", \"WSA_BasisStundenlohnBrutto\", \"WSA_Arbeiten_UStProzent\", "
                   u"\"WSA_Objekt_Marke\", \"WSA_TextAnnahme\") "
                   u"VALUES (?, 'A-7', ?, 'Werkstatt', ?, ?, ?, 45003, '16:00', 'Uwe', 'Herr', 'Hans', ?, "
                   u"'Weg 1', '79098', 'Freiburg', '0170 1', 59.5, 19, 'Gazelle', 'Rad bleibt hier')"_s,
                   {a.ID, a.Typ, a.IstKVA, a.Zustand, a.Erstellt, a.KundeName});
        Ausfuehren(u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", "
                   u"\"WSAA_Sekunden\", \"WSAA_InfoBeachten\") VALUES (?, 2, 'Kette wechseln', 1234, TRUE)"_s,
                   {a.ID});
        Ausfuehren(u"INSERT INTO AUFTRAGARBEITEN (\"WSAA_AuftragID\", \"WSAA_Zeile\", \"WSAA_Text\", "
                   u"\"WSAA_Festpreis\") VALUES (?, 1, 'Inspektion', 49.9)"_s,
                   {a.ID});
        Ausfuehren(u"INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\", \"WSAM_ArtikelID\", "
                   u"\"WSAM_Text1\", \"WSAM_Text2\", \"WSAM_Menge\", \"WSAM_Einheit\", \"WSAM_Brutto_1Einheit\", "
                   u"\"WSAM_USt_USt_ProzentZahl\") VALUES (?, 1, 4711, 'Kette', '9-fach', 1, 'Stück', 24.95, 19)"_s,
                   {a.ID});
        if (a.MitAufpreis)
            Ausfuehren(u"INSERT INTO AUFTRAGMATERIAL (\"WSAM_AuftragID\", \"WSAM_Zeile\", \"WSAM_ArtikelID\", "
                       u"\"WSAM_Text1\", \"WSAM_Menge\", \"WSAM_Einheit\", \"WSAM_Brutto_1Einheit\", "
                       u"\"WSAM_Brutto_Aufpreis\", \"WSAM_AufpreisTyp\", \"WSAM_Aufpreistext\", "
                       u"\"WSAM_USt_USt_ProzentZahl\") VALUES (?, 2, 815, 'Schlauch', 3, 'Stück', 5.95, 1.19, "
                       u"'Gesamtmenge', 'Montagezuschlag', 19)"_s,
                       {a.ID});
    }

    // The order printed once through the menu: the text of the print.
    QString Gedruckt(qint64 ID)
    {
        const size_t Vorher = Drucke_.size();
        AuftragDrucken(ID, std::nullopt, TDruckAusloeser::Menue, Drucker(), 46000);
        EXPECT_EQ(Drucke_.size(), Vorher + 1);
        return Drucke_.size() > Vorher ? Drucke_.back().Text : QString();
    }

    std::optional<double> GespeicherterStempel(qint64 ID)
    {
        data::Statement s(db_->connection(), u"SELECT \"WSA_LetzterDruck_DT\" FROM AUFTRAG WHERE \"WSA_ID\" = ?"_s);
        s.setValue(0, ID);
        s.openCursor();
        if (!s.fetch() || s.value(0).isNull())
            return std::nullopt;
        return s.value(0).toDouble();
    }
};

TEST_F(BelegdruckAuftragTest, PrintedAmountsAreThoseOfTheAmountFunctions)
{
    Speichern({});
    const QString Text = Gedruckt(12);
    ASSERT_EQ(Drucke_.back().Drucker, u"Auftrag"_s);
    const TKopfBetraege b = KopfBetraegeLesen(TBelegArt::Auftrag, {12}).value(12);
    ASSERT_TRUE(b.Brutto && b.ArbeitenBrutto && b.MaterialBrutto);
    const QString ArbeitenUSt = Geld(*b.ArbeitenBrutto - *b.ArbeitenNetto);
    const QString MaterialUSt = Geld(*b.MaterialBrutto - *b.MaterialNetto);
    const QStringList Erwartet{
        u"Werkstatt Reparatur"_s,
        u"Gazelle"_s,
        u"Uwe | "_s.trimmed(),
        u"Auftragsdatum: 15.03.2023"_s, // 18:00 stays on its day
        u"Termin: Sa 18.03.2023 16:00"_s,
        u"Herr Hans Meier"_s,
        u"79098 Freiburg"_s,
        u"0170 1"_s,
        u"1 Inspektion 0 49,90"_s, // line order, not storage order
        u"2 Kette wechseln Info! 21"_s,
        u"enthält 19,00 % Umsatzsteuer entspr. "_s + ArbeitenUSt,
        u"total "_s + Geld(b.Netto) + u" "_s + Geld(b.USt) + u" "_s + Geld(b.Brutto),
        u"Voraussichtlicher Endbetrag "_s + Geld(b.Brutto),
        u"Material "_s + Geld(b.MaterialNetto) + u" "_s + MaterialUSt + u" "_s + Geld(b.MaterialBrutto),
        u"Arbeiten "_s + Geld(b.ArbeitenNetto) + u" "_s + ArbeitenUSt + u" "_s + Geld(b.ArbeitenBrutto),
        u"Montagezuschlag"_s,
        u"Rad bleibt hier"_s,
    };
    EXPECT_TRUE(TitelMitNr(Text, u"Auftrag"_s, u"Nr. 12 / A-7"_s)) << Text.toStdString();
    for (const QString& e : Erwartet)
        EXPECT_TRUE(Text.contains(e)) << e.toStdString() << "\n---\n" << Text.toStdString();
    // 49,90 fixed plus 1234 s at 59,50 an hour; 24,95 plus 3 x 5,95 plus 1,19 once.
    EXPECT_TRUE(Text.contains(u"Pos Text Zeit Brutto"_s)) << Text.toStdString();
    EXPECT_NEAR(*b.MaterialBrutto, 24.95 + 3 * 5.95 + 1.19, 1e-9);
}

TEST_F(BelegdruckAuftragTest, TitleDatesAndCaptionFollowTheOrder)
{
    const struct {
        const char* Name;
        bool IstKVA;
        QString Typ, Zustand;
        const char* Titel;
        const char* Datum;
        bool MitTermin;
        const char* Endbetrag;
    } Faelle[] = {
        {"Kostenvoranschlag", true, u"Reparatur"_s, u"angelegt"_s, "Angebot", "Auftragsdatum:", true,
         "Voraussichtlicher Endbetrag"},
        {"Typ Angebot", false, u"Angebot"_s, u"angelegt"_s, "Auftrag", "Angebotsdatum:", false,
         "Voraussichtlicher Endbetrag"},
        {"abholbereit", false, u"Reparatur"_s, u"OK abholbereit"_s, "Auftrag", "Auftragsdatum:", true,
         "zu zahlender Betrag"},
        {"erledigt", false, u"Reparatur"_s, u"Erledigt"_s, "Auftrag", "Auftragsdatum:", true,
         "zu zahlender Betrag"},
    };
    qint64 ID = 100;
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Speichern({++ID, f.Typ, f.IstKVA, f.Zustand});
        TAuftragsReport r;
        ASSERT_TRUE(r.Vorbereiten(ID, TAuftragsdruck::Auftrag));
        const QString Text = ReportText(r.Report());
        EXPECT_TRUE(TitelMitNr(Text, QString::fromUtf8(f.Titel), u"Nr. "_s + QString::number(ID))) << Text.toStdString();
        EXPECT_TRUE(Text.contains(QString::fromUtf8(f.Datum) + u" 15.03.2023"_s)) << Text.toStdString();
        EXPECT_EQ(Text.contains(u"Termin:"_s), f.MitTermin);
        EXPECT_TRUE(Text.contains(QString::fromUtf8(f.Endbetrag))) << Text.toStdString();
    }
    // A type "Angebot" prints no area and type line.
    TAuftragsReport r;
    ASSERT_TRUE(r.Vorbereiten(102, TAuftragsdruck::Auftrag));
    EXPECT_FALSE(ReportText(r.Report()).contains(u"Werkstatt Angebot"_s));
    EXPECT_FALSE(TAuftragsReport().Vorbereiten(999, TAuftragsdruck::Auftrag));
}

TEST_F(BelegdruckAuftragTest, PickUpNoteOnlyAfterTheFirstShortcutPrint)
{
    Speichern({});
    const double Jetzt = 46000.25;
    // First Ctrl+P of a new order: the order, then the pick-up note, on the printer "Auftrag".
    const TDruckErgebnis Erster = AuftragDrucken(12, std::nullopt, TDruckAusloeser::Tastenkuerzel, Drucker(), Jetzt);
    EXPECT_EQ(Erster.Gedruckt, (QStringList{u"Auftrag"_s, u"Abholschein"_s}));
    ASSERT_EQ(Drucke_.size(), 2u);
    EXPECT_TRUE(TitelMitNr(Drucke_[0].Text, u"Auftrag"_s, u"Nr. 12"_s));
    EXPECT_TRUE(TitelMitNr(Drucke_[1].Text, u"Abholschein"_s, u"Nr. 12"_s));
    EXPECT_EQ(Drucke_[1].Drucker, u"Auftrag"_s);
    EXPECT_EQ(Erster.LetzterDruck, Jetzt);

    // The second Ctrl+P sees the stamp the window holds (not yet saved): only the order.
    const TDruckErgebnis Zweiter = AuftragDrucken(12, Erster.LetzterDruck, TDruckAusloeser::Tastenkuerzel, Drucker(), Jetzt + 1);
    EXPECT_EQ(Zweiter.Gedruckt, QStringList{u"Auftrag"_s});
    EXPECT_EQ(Zweiter.LetzterDruck, Jetzt + 1);

    // The menu never adds the note, not even on the first print; nor does the switched-off setting.
    EXPECT_EQ(AuftragDrucken(12, std::nullopt, TDruckAusloeser::Menue, Drucker(), Jetzt).Gedruckt,
              QStringList{u"Auftrag"_s});
    Einstellen({{"Basis_WSA_ErsterDruckMitAbholschein", u"false"_s}});
    EXPECT_EQ(AuftragDrucken(12, std::nullopt, TDruckAusloeser::Tastenkuerzel, Drucker(), Jetzt).Gedruckt,
              QStringList{u"Auftrag"_s});
}

TEST_F(BelegdruckAuftragTest, OnlyAPrintStampsTheLastPrint)
{
    Speichern({});
    // A preview prepared, shown and closed without printing: no stamp anywhere.
    {
        TAuftragsReport Vorschau;
        ASSERT_TRUE(Vorschau.Vorbereiten(12, TAuftragsdruck::Auftrag));
        report::ReportRenderer Seiten(Vorschau.Report());
        ASSERT_GE(Seiten.prepare(), 1);
        EXPECT_FALSE(Seiten.pageImage(0, 50).isNull());
        EXPECT_EQ(Vorschau.LetzterDruck(), std::nullopt);
    }
    EXPECT_EQ(GespeicherterStempel(12), std::nullopt);

    // A cancelled printer choice prints nothing and keeps the stamp as it was.
    const TDruckErgebnis Abgebrochen = AuftragDrucken(12, 45000.0, TDruckAusloeser::Tastenkuerzel, Drucker(true), 46000);
    EXPECT_TRUE(Abgebrochen.Gedruckt.isEmpty());
    EXPECT_EQ(Abgebrochen.LetzterDruck, 45000.0);
    EXPECT_TRUE(Drucke_.empty());

    // A print stamps now; the row takes it with its next save, the print itself writes nothing.
    EXPECT_EQ(AuftragDrucken(12, std::nullopt, TDruckAusloeser::Menue, Drucker(), 46000).LetzterDruck, 46000.0);
    EXPECT_EQ(GespeicherterStempel(12), std::nullopt);
}

TEST_F(BelegdruckAuftragTest, SurchargeColumnsOnlyWithSurcharges)
{
    TAuftrag Ohne;
    Ohne.ID = 13;
    Ohne.MitAufpreis = false;
    Speichern(Ohne);
    TAuftragsReport r;
    ASSERT_TRUE(r.Vorbereiten(13, TAuftragsdruck::Auftrag));
    auto* Bez1 = r.Report().findAs<report::TextObject>(u"M_Material_Bezeichnung1"_s);
    auto* Bez3 = r.Report().findAs<report::TextObject>(u"M_Material_Bezeichnung3"_s);
    for (const char* n : {"M_Material_Aufpreistext", "M_Material_AufpreisZeileBrutto", "M_Material_ZeileBrutto"})
        EXPECT_FALSE(r.Report().findAs<report::TextObject>(QString::fromUtf8(n))->visible) << n;
    // The text line directly under the article line, over the width up to the gross column.
    EXPECT_DOUBLE_EQ(Bez3->top, Bez1->top + Bez1->height * 1.05);
    EXPECT_GT(Bez3->width, Bez1->width);
    const QString Text = ReportText(r.Report());
    const qsizetype Artikel = Text.indexOf(u"4711"_s);
    ASSERT_GE(Artikel, 0) << Text.toStdString();
    const QString Danach = Text.mid(Artikel).section(u'\n', 1, 1).trimmed();
    EXPECT_EQ(Danach, u"Kette 9-fach"_s) << Text.toStdString();
}

TEST_F(BelegdruckAuftragTest, PdfCopyNamedByTheCreationDayAndACleanName)
{
    const QString Ordner = dir_.filePath(u"dokumente"_s);
    QDir().mkpath(Ordner);
    Einstellen({{"Basis_OrdnerDokumente", Ordner}});
    OeffentlicherDokumentOrdnerHook = [this] { return dir_.filePath(u"oeffentlich"_s); };
    QStringList Geoeffnet;
    os::setOpenHandler([&Geoeffnet](const QUrl& u) {
        Geoeffnet << u.toLocalFile();
        return true;
    });
    const struct {
        qint64 ID;
        QString Name;
        const char* Datei;
    } Faelle[] = {
        {21, u"Meier"_s, "AU_00000021_20230315_Meier.pdf"}, // created 18:00: the same day
        {22, u"../x"_s, "AU_00000022_20230315___x.pdf"},
        {23, u"a/b"_s, "AU_00000023_20230315_a_b.pdf"},
        {24, u"*"_s, "AU_00000024_20230315__.pdf"},
        {25, u"Ma\u0001x\tMeier"_s, "AU_00000025_20230315_MaxMeier.pdf"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Datei);
        TAuftrag a;
        a.ID = f.ID;
        a.KundeName = f.Name;
        Speichern(a);
        QString Pfad;
        AuftragAlsPdfSpeichern(f.ID, true, Pfad);
        EXPECT_EQ(QFileInfo(Pfad).fileName(), QString::fromUtf8(f.Datei));
        EXPECT_EQ(QFileInfo(Pfad).absolutePath(), QFileInfo(Ordner).absoluteFilePath());
        EXPECT_TRUE(TitelMitNr(PdfText(Pfad), u"Auftrag"_s, u"Nr. "_s + QString::number(f.ID)));
    }
    // A second copy of the same order gets a free name beside the first, in the same folder.
    QString Zweite;
    AuftragAlsPdfSpeichern(22, false, Zweite);
    EXPECT_EQ(QFileInfo(Zweite).fileName(), u"AU_00000022_20230315___x_01.pdf"_s);
    EXPECT_EQ(QFileInfo(Zweite).absolutePath(), QFileInfo(Ordner).absoluteFilePath());
    EXPECT_EQ(Geoeffnet.size(), 5);
    EXPECT_EQ(QDir(Ordner).entryList(QDir::Files).size(), 6);
    EXPECT_TRUE(PDFVorhanden(u"AU"_s, 22));
    os::setOpenHandler({});
    OeffentlicherDokumentOrdnerHook = {};
    EXPECT_TRUE(dialogs_.asked().isEmpty());
}

} // namespace
} // namespace korv::test
