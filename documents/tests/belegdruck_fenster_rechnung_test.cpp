// Printing from the invoice window as the shop does it: the design follows the invoice's labour
// lines, a canceled invoice prints "Rechnung, storniert" with totals 0, every printed total is
// the one the window's boxes show, only a print stamps "Letzter Druck", the list of the shown
// invoices prints their amounts and sums, and the layout preview of the global settings shows the
// newest invoice.
#include "documents/tests/belegdruck_fenster_fixture.h"
#include "documents/tests/debrech_fixture.h"

#include "core/Log.h"
#include "core/Programm.h"
#include "shell/Cockpit.h"
#include "shell/schilder/Druckereinrichtung.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class BelegdruckFensterRechnung : public DebRechTest {
protected:
    void SetUp() override
    {
        DebRechTest::SetUp();
        Druck = std::make_unique<TDruckUmgebung>();
        Einstellen(u"Basis_OrdnerDokumente"_s, Druck->Dokumente());
        Druck->DruckerSpeichern(u"DebitorenRechnung"_s, u"rechnung.pdf"_s);
        Druck->DruckerSpeichern(u"DebitorenRechnung_Liste"_s, u"liste.pdf"_s);
    }
    void TearDown() override
    {
        DebRechTest::TearDown();
        Druck.reset();
    }
    // Invoice 1 with material and a labour line, 2 with material only, 3 canceled with both and a
    // payment.
    static void DreiRechnungen()
    {
        Rechnung(1, u"angelegt"_s);
        Zeile(1, 1, 2, 11.90, 1.19, u"Stück"_s);
        Arbeit(1, 1, 50.00);
        Rechnung(2, u"angelegt"_s);
        Zeile(2, 1, 10, 11.90);
        Zahlung(2, 1, 50.00);
        Rechnung(3, u"storniert"_s);
        Zeile(3, 1, 10, 11.90);
        Arbeit(3, 1, 20.00);
        Zahlung(3, 1, 50.00);
    }
    static QString Stempel(int ID)
    {
        return Zeilen(uR"(SELECT "DRH_LetzterDruck_DT" FROM DEBRECHHEAD WHERE "DRH_ID" = %1)"_s.arg(ID)).value(0);
    }

    std::unique_ptr<TDruckUmgebung> Druck;
};

// "Rechnung" / "Drucken" on each invoice: the design its labour lines choose, the title by its
// state, the totals of the window's boxes; the print stamps the invoice it printed.
TEST_F(BelegdruckFensterRechnung, DesignTitelUndBetraegeDesFensters)
{
    DreiRechnungen();
    TFDebRech* f = Oeffnen();
    const struct {
        int ID;
        const char* Titel;
        bool Werkstatt;
    } Faelle[] = {{1, "Rechnung", true}, {2, "Rechnung", false}, {3, "Rechnung, storniert", true}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID);
        KopfKlicken(f, c.ID);
        ASSERT_EQ(Stempel(c.ID), u"NULL"_s);
        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Drucken"_s}));
        const QString Text = Druck->Abholen(u"rechnung.pdf"_s);
        EXPECT_TRUE(TitelMitNr(Text, QString::fromUtf8(c.Titel), u"Nr. "_s + QString::number(c.ID))) << Text.toStdString();
        EXPECT_EQ(Text.contains(u"Übertrag Arbeiten"_s), c.Werkstatt) << Text.toStdString();
        EXPECT_EQ(Text.contains(u"Positionen"_s), !c.Werkstatt) << Text.toStdString();
        const auto& u = f->ui;
        for (const QString& e : {u"total "_s + u.E_BetragRechung_Netto->text(),
                                 u"enthaltene Umsatzsteuer "_s + u.E_BetragRechung_USt->text(),
                                 u"zu zahlender Betrag "_s + u.E_BetragRechung_Brutto->text()})
            EXPECT_TRUE(Text.contains(e)) << e.toStdString() << "\n---\n" << Text.toStdString();
        if (c.Werkstatt) {
            EXPECT_TRUE(Text.contains(u"Übertrag Arbeiten "_s + u.E_RechnungArbeiten_Netto->text()))
                << Text.toStdString();
        }
        EXPECT_NE(Stempel(c.ID), u"NULL"_s);
        EXPECT_FALSE(u.E_LetzterDruck_DT->text().isEmpty());
    }
    EXPECT_EQ(f->ui.E_BetragRechung_Brutto->text(), u"0,00"_s);

    // "Drucken mit Wahl der Standard-Einstellungen": the printer dialog, preset with the stored
    // printer; the file typed there takes this print and is stored for the next ones.
    KopfKlicken(f, 2);
    Dialoge d;
    d.Bei([this](QWidget* w) {
        auto* e = qobject_cast<TDruckereinrichtung*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->E_Datei->text(), Druck->Datei(u"rechnung.pdf"_s));
        Tippen(e->E_Datei, Druck->Datei(u"gewaehlt.pdf"_s));
        Klicken(e->B_OK);
    });
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Drucken mit Wahl der Standard-Einstellungen"_s}));
    EXPECT_EQ(d.Offen(), 0);
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"gewaehlt.pdf"_s), u"Rechnung"_s, u"Nr. 2"_s));
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Drucken"_s}));
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"gewaehlt.pdf"_s), u"Rechnung"_s, u"Nr. 2"_s));
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"rechnung.pdf"_s)));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A second print into the PDF file keeps the first: the file that exists already stays, the new
// one takes the next free name ("_01"), as the document archive names its copies.
TEST_F(BelegdruckFensterRechnung, ZweiterPdfDruckBehaeltDenErsten)
{
    DreiRechnungen();
    TFDebRech* f = Oeffnen();
    for (int ID : {1, 2}) {
        KopfKlicken(f, ID);
        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Drucken"_s}));
    }
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"rechnung.pdf"_s), u"Rechnung"_s, u"Nr. 1"_s));
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"rechnung_01.pdf"_s), u"Rechnung"_s, u"Nr. 2"_s));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The preview is not modal and stamps nothing when closed unprinted; its place is kept under
// "Vorschau_DebRech". Unsaved input and an empty list stop the commands with their messages.
TEST_F(BelegdruckFensterRechnung, VorschauStempeltNichtsUndMeldungen)
{
    TFDebRech* f = Oeffnen();
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Vorschau"_s}));
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auswahl"_s, u"Drucken"_s}));
    EXPECT_EQ(Meldungen(), QStringList(2, u"Es werden keine Datensätze angezeigt."_s));
    dialoge->clear();
    delete f;

    DreiRechnungen();
    f = Oeffnen();
    KopfKlicken(f, 2);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Vorschau"_s}));
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_DebRech"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isModal());
    EXPECT_GE(v->pageCount(), 1);
    Klicken(v->findChild<QAbstractButton*>(u"B_Schliessen"_s));
    EXPECT_EQ(TDruckUmgebung::Vorschau(u"Vorschau_DebRech"_s), nullptr);
    EXPECT_EQ(Stempel(2), u"NULL"_s);
    EXPECT_TRUE(f->ui.E_LetzterDruck_DT->text().isEmpty());
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM CONFIGUSER WHERE "CU_Key" CONTAINING 'Vorschau_DebRech')"_s).value(0) == u"0"_s,
              false);

    // The labels are those of the window's topic.
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Schild/Etikett"_s, u"Vorschau"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Es wurden keine für dieses Fenster passenden Schilder gefunden.\r\nBitte legen "
                                       u"Sie im Fenster \"Schilder/Etiketten\" Etiketten oder Schilder für das "
                                       u"Fenster \"Debitoren-Rechnungen\" an."_s});
    dialoge->clear();

    Tippen(f->ui.E_KontaktRgName2, u"Neu"_s);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Drucken"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Bitte speichern Sie zunächst Ihre Änderungen."_s});
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"rechnung.pdf"_s)));
    Klicken(f->ui.Babbrechen);
    dialoge->clear();
}

// "Auswahl" / "Drucken": one row per shown invoice with the amounts its boxes show, and the sums.
TEST_F(BelegdruckFensterRechnung, ListeDerAngezeigtenRechnungen)
{
    DreiRechnungen();
    TFDebRech* f = Oeffnen();
    QStringList Zeilen;
    for (int ID : {1, 2, 3}) {
        KopfKlicken(f, ID);
        const auto& u = f->ui;
        Zeilen << u.E_BetragRechung_Netto->text() + u" "_s + u.E_BetragRechung_USt->text() + u" "_s
                      + u.E_BetragRechung_Brutto->text() + u" "_s + u.E_BetragGezahlt->text() + u" "_s
                      + u.E_BetragOffen->text();
    }
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auswahl"_s, u"Drucken"_s}));
    const QString Text = Druck->Abholen(u"liste.pdf"_s);
    EXPECT_TRUE(Text.contains(u"Debitoren-Rechnungen"_s)) << Text.toStdString();
    for (const QString& z : Zeilen)
        EXPECT_TRUE(Text.contains(z)) << z.toStdString() << "\n---\n" << Text.toStdString();
    // 23,80 + 2,38 + 50,00 and 119,00 gross; 100,00 paid; open 195,18 - 100,00.
    EXPECT_TRUE(Text.contains(u"Summen:"_s)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(u"195,18 100,00 95,18"_s)) << Text.toStdString();
    // The list prints no stamp.
    for (int ID : {1, 2, 3})
        EXPECT_EQ(Stempel(ID), u"NULL"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The daily log at every level traces a print and a preview of an invoice step by step: the menu,
// the print's steps around the design chosen and the preparation's nine steps, the arrangement of
// the surcharge rows (shown for the invoice with a surcharge, hidden for the one without), and the
// preview's steps.
TEST_F(BelegdruckFensterRechnung, DruckUndVorschauSchreibenIhreSchritteInsLog)
{
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    const QString AlterOrdner = DatenOrdnerLokal;
    const quint16 AltesNiveau = Programm().Log.GlobalLogLevel;
    DatenOrdnerLokal = Ordner.path();
    Programm().Log.GlobalLogLevel = 0;
    struct TZurueck {
        QString Ordner;
        quint16 Niveau;
        ~TZurueck()
        {
            DatenOrdnerLokal = Ordner;
            Programm().Log.GlobalLogLevel = Niveau;
        }
    } Zurueck{AlterOrdner, AltesNiveau};
    // The log's text since the last call.
    qsizetype Gelesen = 0;
    auto NeueZeilen = [&] {
        QFile d(LogDateiName());
        const QString t = d.open(QIODevice::ReadOnly) ? QString::fromUtf8(d.readAll()) : QString();
        const QString Neu = t.mid(Gelesen);
        Gelesen = t.size();
        return Neu;
    };
    // The texts stand in the log in this order.
    auto InFolge = [](const QString& Log, const QStringList& Texte) {
        qsizetype Ab = 0;
        for (const QString& t : Texte) {
            const qsizetype i = Log.indexOf(t, Ab);
            EXPECT_GE(i, 0) << t.toStdString() << "\n---\n" << Log.toStdString();
            if (i < 0)
                return;
            Ab = i + t.size();
        }
    };
    QStringList Vorbereitung;
    for (int i = 1; i <= 9; ++i)
        Vorbereitung << u"FDebRech.Report_Vorbereitungen_DebRechnung %1"_s.arg(i);

    DreiRechnungen();
    TFDebRech* f = Oeffnen();
    const struct {
        int ID;
        QStringList Aufpreise;
    } Faelle[] = {
        {1, {u"--- --- RechnungHatAufpreise:            True"_s, u"assigned(Band_Material):         True"_s,
             u"DebRech Aufpreis-Memos werden eingeblendet Top2: "_s,
             u"Memo einstellen. Bisher Top / Einstellen auf Top: M_Material_Aufpreistext"_s}},
        {2, {u"--- --- RechnungHatAufpreise:            False"_s, u"assigned(Band_Material):         True"_s,
             u"DebRech Aufpreis-Memos werden ausgeblendet"_s,
             u"Memo einstellen. Bisher Top / Einstellen auf Top: M_Material_Bezeichnung3"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.ID);
        KopfKlicken(f, c.ID);
        NeueZeilen();
        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Drucken"_s}));
        ASSERT_FALSE(Druck->Abholen(u"rechnung.pdf"_s).isEmpty());
        const QString Log = NeueZeilen();
        InFolge(Log, QStringList{u"FDebRech.Report1Click"_s, u"FDebRech.MI_DebRechClick 1"_s,
                                 u"FDebRech.MI_DebRechClick 2"_s, u"FDebRech.Report_Vorbereitungen_DebRechnung 1"_s,
                                 u"WelcherReport 1"_s, u"WelcherReport 2"_s}
                         + Vorbereitung.mid(1, 7) + c.Aufpreise
                         + QStringList{Vorbereitung.last(), u"FDebRech.MI_DebRechClick 3"_s,
                                       u"FDebRech.MI_DebRechClick 4"_s, u"FDebRech.MI_DebRechClick 5"_s});
    }

    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Rechnung"_s, u"Vorschau"_s}));
    ASSERT_NE(TDruckUmgebung::Vorschau(u"Vorschau_DebRech"_s), nullptr);
    QStringList Vorschau;
    for (const char* n : {"1", "2"})
        Vorschau << u"Vorschau_DebRech "_s + QString::fromLatin1(n);
    Vorschau << Vorbereitung;
    for (const char* n : {"3", "4", "5", "5.1", "5.2", "5.3", "6"})
        Vorschau << u"Vorschau_DebRech "_s + QString::fromLatin1(n);
    InFolge(NeueZeilen(), Vorschau);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The layout preview the global settings ask for: without any invoice the message; otherwise the
// invoice window opens and previews.
TEST_F(BelegdruckFensterRechnung, LayoutVorschau)
{
    const TBelegfensterAngemeldet Angemeldet;
    TFcockpit::LayoutVorschauZeigen(u"Debitoren-Rechnung"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Es sind noch keine Datensätze für \"Debitoren-Rechnung\" vorhanden. Bitte "
                                       u"geben Sie sie in \""_s
                                       + TabellenAnzeigeName(u"DEBRECHHEAD"_s) + u"\" ein."_s});
    dialoge->clear();
    delete FensterRegister::Offen<TFDebRech>();

    DreiRechnungen();
    TFcockpit::LayoutVorschauZeigen(u"Debitoren-Rechnung"_s);
    ASSERT_NE(FensterRegister::Offen<TFDebRech>(), nullptr);
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_DebRech"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->pageCount(), 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
