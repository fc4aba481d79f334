// The output commands of the rental-order window as the shop works them: the contracts of all
// listed orders printed with the copies asked for (and a later single print with as many), the
// confirmation mail with the contract PDF and the configured files, the copy box refusing what is
// not 1 to 3, the blank form printed from the window without touching the order lines, the
// packing list and the turnover over the listed orders, and the layout preview of the settings.
#include "documents/tests/belegdruck_fenster_fixture.h"
#include "rental/tests/miethead_fixture.h"

#include "core/Programm.h"
#include "database/tests/query_rows.h"
#include "platform/mail/tests/mail_capture.h"
#include "rental/Mietfenster.h"
#include "shell/Cockpit.h"
#include "controls/FensterRegister.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

class MietheadAusgabeTest : public MietheadTest {
protected:
    void SetUp() override
    {
        MietheadTest::SetUp();
        Druck = std::make_unique<TDruckUmgebung>();
        db().exec(QStringList{
            u"DELETE FROM UMSATZSTEUER"_s,
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                VALUES ('voll', 40000, 1900, TRUE))"_s,
            uR"(UPDATE MIETPREISLINIEN SET "MPL_UStBezeichnung" = 'voll')"_s,
            // Two bicycles for the first order; the other listed order has no lines.
            uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text", "MIL_Anzahl")
                VALUES (101, 1, 1, 'Tagesrad', 2))"_s,
            uR"(UPDATE MIETHEAD SET "MIH_Preis_Objekte" = 100, "MIH_Preis_Logistik" = 20)"_s,
            // The window lists Arndt's and Fink's orders only.
            uR"(DELETE FROM MIETHEAD WHERE "MIH_ID" NOT IN (101, 106))"_s});
        Einstellen(u"Firma_Name1"_s, u"Kanuhaus am Fluss"_s);
        Einstellen(u"Basis_MIA_UStsatzTransportUndAufpreis"_s, u"voll"_s);
        Einstellen(u"Basis_OrdnerDokumente"_s, Druck->Dokumente());
        Druck->DruckerSpeichern(u"Mietvertrag"_s, u"vertrag.pdf"_s);
        Druck->DruckerSpeichern(u"MietPackliste"_s, u"packliste.pdf"_s);
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM UMSATZSTEUER"_s);
        MietheadTest::TearDown();
        Programm().FirmenDaten = {};
        Druck.reset();
    }

    // The texts of the contracts printed since the last look, in the order of their files, each
    // read as one line, and the files removed.
    QStringList Gedruckt(const QString& Muster = u"vertrag*.pdf"_s)
    {
        QDir Ordner = QFileInfo(Druck->Datei(u"x"_s)).dir();
        QStringList Texte;
        for (const QString& n : Ordner.entryList({Muster}, QDir::Files, QDir::Name))
            Texte << Druck->Abholen(n).simplified();
        return Texte;
    }
    static qsizetype Mit(const QStringList& Texte, const QString& Teil)
    {
        return std::count_if(Texte.begin(), Texte.end(), [&](const QString& t) { return t.contains(Teil); });
    }

    std::unique_ptr<TDruckUmgebung> Druck;
};

// The issue's scenario: both listed orders printed with two copies each; a later print of one
// order makes two copies too; its confirmation mail goes to the customer with the always-attached
// file, the file of its area and the contract as PDF, the last. Unsaved input holds the mail back.
TEST_F(MietheadAusgabeTest, AlleGelistetenMitZweiKopienUndDieBestaetigungMitVertrag)
{
    TFmiethead* f = Oeffnen();
    ASSERT_EQ(Liste(f), (QList<int>{101, 106}));

    dialoge->answerText(u" 2 "_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag"_s, u"ALLE selektierten Drucken"_s}));
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::Input);
    EXPECT_EQ(dialoge->asked()[0].caption, u"Anzahl pro selektiertem Mietauftrag"_s);
    EXPECT_EQ(dialoge->asked()[0].value, u"1"_s);
    QStringList Vertraege = Gedruckt();
    ASSERT_EQ(Vertraege.size(), 4) << Vertraege.join(u"\n---\n"_s).toStdString();
    for (const QString& Mieter : {u"und dem Mieter: Arndt"_s, u"und dem Mieter: Fink"_s})
        EXPECT_EQ(Mit(Vertraege, Mieter), 2) << Mieter.toStdString() << "\n" << Vertraege.join(u"\n---\n"_s).toStdString();
    EXPECT_EQ(Mit(Vertraege, u"\"Kanuhaus am Fluss\""_s), 4);
    // Each contract carries its own order's lines: the bicycles only on Arndt's.
    for (const QString& v : Vertraege)
        EXPECT_EQ(v.contains(u"Trekkingrad"_s), v.contains(u"Arndt"_s)) << v.toStdString();

    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag"_s, u"Drucken"_s}));
    Vertraege = Gedruckt();
    EXPECT_EQ(Vertraege.size(), 2);
    EXPECT_EQ(Mit(Vertraege, u"und dem Mieter: Arndt"_s), 2);

    const QString P = u"Basis_MailMAuftrBest_"_s;
    const QString Immer = Druck->Datei(u"immer"_s), Bereiche = Druck->Datei(u"bereiche"_s);
    for (const auto& [Ordner, Datei] : {std::pair{Immer, u"AGB.pdf"_s}, std::pair{Bereiche, u"See Karte.pdf"_s},
                                        std::pair{Bereiche, u"Fluss Karte.pdf"_s}}) {
        QDir().mkpath(Ordner);
        QFile(QDir(Ordner).filePath(Datei)).open(QIODevice::WriteOnly);
    }
    db().exec(uR"(UPDATE MIETHEAD SET "MIH_Kunde_EMail" = 'arndt@example.org' WHERE "MIH_ID" = 101)"_s);
    Einstellen(P + u"Betreff"_s, u"Ihre Tour"_s);
    Einstellen(P + u"KoerperOben"_s, u"Guten Tag@@"_s);
    Einstellen(P + u"KoerperDetailOben1"_s, u"Anrede/Name"_s);
    Einstellen(P + u"OrdnerImmer"_s, Immer);
    Einstellen(P + u"OrdnerBereich"_s, Bereiche);
    Einstellen(P + u"PDFimAnhang"_s, u"true"_s);

    MailCapture Mail;
    Tippen(f->ui.E_Kontaktname, u"Arndtt"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, u"E-Mail Auftragsbestätigung"_s}));
    EXPECT_FALSE(Mail.called());
    Klicken(f->ui.Babbrechen);
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, u"E-Mail Auftragsbestätigung"_s}));
    ASSERT_TRUE(Mail.called());
    const QStringList Args = Mail.arguments();
    const auto Werte = [&Args](const QString& Option) {
        QStringList w;
        for (qsizetype i = 0; i + 1 < Args.size(); ++i)
            if (Args[i] == Option)
                w << Args[i + 1];
        return w;
    };
    EXPECT_EQ(Werte(u"--to"_s), QStringList{u"arndt@example.org"_s});
    EXPECT_EQ(Werte(u"--subject"_s), QStringList{u"Ihre Tour"_s});
    EXPECT_TRUE(Werte(u"--body"_s).value(0).startsWith(u"Guten Tag  Arndt"_s)) << Werte(u"--body"_s).value(0).toStdString();
    const QStringList Anhaenge = Werte(u"--attach"_s);
    ASSERT_EQ(Anhaenge.size(), 3) << Anhaenge.join(u"\n"_s).toStdString();
    EXPECT_EQ(Anhaenge[0], QDir(Immer).filePath(u"AGB.pdf"_s));
    EXPECT_EQ(Anhaenge[1], QDir(Bereiche).filePath(u"See Karte.pdf"_s));
    EXPECT_TRUE(QFileInfo(Anhaenge[2]).fileName().startsWith(u"MA_"_s)) << Anhaenge[2].toStdString();
    EXPECT_TRUE(PdfTextLesen(Anhaenge[2]).simplified().contains(u"und dem Mieter: Arndt"_s));
    EXPECT_EQ(Meldungen(), (QStringList{u"Anzahl pro selektiertem Mietauftrag"_s,
                                        u"Bitte speichern Sie zunächst Ihre Änderungen."_s}));
}

// The copy box takes 1, 2 or 3 only; anything else is refused with its message and prints
// nothing, a cancelled box prints nothing either, and an empty list asks nothing.
TEST_F(MietheadAusgabeTest, KopienboxNimmtNurEinsBisDrei)
{
    TFmiethead* f = Oeffnen();
    const QString Refused = u"Der Wert muss zwischen 1 und 3 liegen."_s;
    const struct {
        std::optional<QString> Eingabe;
        bool Abgelehnt;
    } Faelle[] = {{u"0"_s, true}, {u"4"_s, true}, {u"-1"_s, true}, {u"zwei"_s, true}, {u""_s, true},
                  {u"1,5"_s, true}, {std::nullopt, false}};
    for (const auto& c : Faelle) {
        dialoge->clear();
        if (c.Eingabe)
            dialoge->answerText(*c.Eingabe);
        else
            dialoge->answer(ui::DialogButton::Cancel);
        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag"_s, u"ALLE selektierten Drucken"_s}));
        QStringList Erwartet{u"Anzahl pro selektiertem Mietauftrag"_s};
        if (c.Abgelehnt)
            Erwartet << Refused;
        EXPECT_EQ(Meldungen(), Erwartet) << c.Eingabe.value_or(u"(abgebrochen)"_s).toStdString();
        EXPECT_TRUE(Gedruckt().isEmpty());
    }
    // A refused box leaves the copies as they were: a single print makes one.
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag"_s, u"Drucken"_s}));
    EXPECT_EQ(Gedruckt().size(), 1);

    dialoge->clear();
    db().exec(u"DELETE FROM MIETLINE"_s);
    db().exec(u"DELETE FROM MIETHEAD"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Ansicht"_s, u"Alle Aufträge"_s})); // now none
    ASSERT_TRUE(Liste(f).isEmpty());
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag"_s, u"ALLE selektierten Drucken"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Es werden keine Datensätze angezeigt."_s});
}

// The blank form from the window: the marked objects with their hourly price, shown in the
// contract's preview and printed; the order lines stay exactly as they were.
TEST_F(MietheadAusgabeTest, BlankoformularLaesstDieAuftragszeilenUnberuehrt)
{
    const auto Zeilen = [] {
        return queryRows(db().connection(), uR"(SELECT * FROM MIETLINE ORDER BY "MIL_Head_ID", "MIL_Zeile")"_s);
    };
    const QStringList Vorher = Zeilen();
    TFmiethead* f = Oeffnen();
    // None marked: one empty line; the two marked: both, numbered.
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag_Blanko"_s, u"Drucken"_s}));
    QStringList Leer = Gedruckt();
    ASSERT_EQ(Leer.size(), 1);
    EXPECT_FALSE(Leer[0].contains(u"Trekkingrad"_s));
    db().exec(uR"(UPDATE MIETOBJEKT SET "MIO_InBlankoAuftrag" = TRUE, "MIO_Preislinie" = 'Stundenboot')"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag_Blanko"_s, u"Vorschau"_s}));
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_Mietvertrag"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->pageCount(), 1);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag_Blanko"_s, u"Drucken"_s}));
    const QStringList Blanko = Gedruckt();
    ASSERT_EQ(Blanko.size(), 1);
    for (const QString& Objekt : {u"Trekkingrad"_s, u"Kanadier"_s})
        EXPECT_TRUE(Blanko[0].contains(Objekt)) << Blanko[0].toStdString();
    EXPECT_FALSE(Blanko[0].contains(u"Arndt"_s));
    EXPECT_EQ(Zeilen(), Vorher);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The packing list and the turnover count the listed orders only; a cancelled order (in any
// letter case) adds no turnover.
TEST_F(MietheadAusgabeTest, PacklisteUndUmsatzUeberDieGelistetenAuftraege)
{
    db().exec(QStringList{
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text", "MIL_Anzahl")
            VALUES (106, 1, 1, 'Tagesrad', 3))"_s,
        uR"(INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Preislinie_Text", "MIL_Anzahl")
            VALUES (106, 2, 2, 'Stundenboot', 1))"_s,
        uR"(UPDATE MIETHEAD SET "MIH_Zustand" = 'storniert' WHERE "MIH_ID" = 106)"_s});
    TFmiethead* f = Oeffnen();
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Packliste"_s, u"Drucken"_s}));
    const QStringList Pack = Gedruckt(u"packliste*.pdf"_s);
    ASSERT_EQ(Pack.size(), 1);
    EXPECT_TRUE(Pack[0].contains(u"1 Kanadier"_s)) << Pack[0].toStdString();
    EXPECT_TRUE(Pack[0].contains(u"5 Trekkingrad"_s)) << Pack[0].toStdString();
    EXPECT_LT(Pack[0].indexOf(u"Kanadier"_s), Pack[0].indexOf(u"Trekkingrad"_s));

    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, u"Auswertung"_s, u"Umsatz (Tour-Typ: alle)"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Anzahl Touren: 1\r\nUmsatz: 120"_s});
}

// The global settings' layout preview of the rental: with no order in the list the window
// shows the newest order and previews its contract at its stored place.
TEST_F(MietheadAusgabeTest, LayoutVorschauZeigtDenNeuestenMietauftrag)
{
    // The cockpit's dispatcher with the rental windows registered, as the program's start leaves it.
    struct TAngemeldet {
        TAngemeldet()
        {
            ProgFuncWartePauseMs = 1;
            MietfensterAnmelden();
        }
        ~TAngemeldet()
        {
            for (const auto& z : ProgFuncTabelle())
                ProgFuncZielSetzen(z.Thema, {});
            ProgFuncWartePauseMs = 100;
        }
    } Angemeldet;
    // The database's version record went with the settings: the dispatcher finds it current.
    ASSERT_TRUE(DBVersionSchreiben(ProgrammVersion()));
    db().exec(uR"(UPDATE MIETHEAD SET "MIH_Start_Datum_Zahl" = "MIH_Start_Datum_Zahl" - 400)"_s);
    TFcockpit::LayoutVorschauZeigen(u" Vermietung"_s);
    TFmiethead* f = FensterRegister::Offen<TFmiethead>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Liste(f), QList<int>{106});
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_Mietvertrag"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->pageCount(), 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
