// An order list window that is nothing but its form and its description, which declares the
// colours of its head and material lists, the amounts the user's options hide and the customer
// panel's edit pairs. Checked on a real database: the colours the grids paint for orders in
// different states, what each option leaves visible, and the pairs following the panel's width.
#include "core/Feldnamen.h"
#include "shell/tests/fenster_fixture.h"
#include "ui_auftragsliste_fenster.h"

#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/settings/Zustandsfarben.h"
#include "database/sql/SQLWerte.h"

#include <QDate>
#include <QHeaderView>
#include <QImage>
#include <QScopeGuard>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TFensterBeschreibung AuftragslistenBeschreibung()
{
    return {.Name = u"F_Auftragsliste"_s,
            .Tabellen = {KopfTabelle({.Tabelle = tabelle::AUFTRAG, .NamensTeil = u"Auftrag"_s,
                                      .Zellfarben = TFarbListe::Auftraege}),
                         {.Tabelle = tabelle::AUFTRAGMATERIAL, .NamensTeil = u"AuftragMaterial"_s,
                          .Zellfarben = TFarbListe::AuftragMaterial},
                         {.Tabelle = tabelle::AUFTRAGARBEITEN, .NamensTeil = u"AuftragArbeiten"_s}},
            .Verbergen = {{.Art = TVerborgeneWerte::Netto,
                           .Schluessel = u"User_WS_NettoVerbergen"_s,
                           .Controls = {u"L_Netto"_s, u"E_Material_Netto_1Einheit"_s, u"E_WSA_AuftragNetto"_s},
                           .Listen = {u"DBG_AuftragMaterial"_s}},
                          {.Art = TVerborgeneWerte::Stundensatz,
                           .Schluessel = u"User_WS_StundensatzVerbergen"_s,
                           .Controls = {u"E_Arbeiten_BasisStundenlohn"_s},
                           .Listen = {u"DBG_Auftrag"_s},
                           .Spalten = {u"WSA_BasisStundenlohnBrutto"_s}},
                          {.Art = TVerborgeneWerte::Sekunden,
                           .Schluessel = u"User_WS_SekundenVerbergen"_s,
                           .Controls = {u"E_Arbeiten_Sekunden"_s},
                           .Listen = {u"DBG_AuftragArbeiten"_s}}},
            .EditPaare = {KundenEditPaare()}};
}

class TF_Auftragsliste : public TDatenfensterForm {
public:
    TF_Auftragsliste()
    {
        ui.setupUi(this);
        Beschreiben(AuftragslistenBeschreibung());
    }
    Ui::TF_Auftragsliste ui;
};

constexpr int Spaet = 65535;
const qint64 Heute = QDate(1899, 12, 30).daysTo(QDate::currentDate());

class Auftragsliste : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        db().exec(u"DELETE FROM CONFIGALL"_s);
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
        const QString Auftrag = uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Prio", "WSA_ErledigenBis_DT",
            "WSA_AnrufenWennFertig", "WSA_KundeWeissBescheid", "WSA_Kunde_Name") VALUES (%1, '%2', 'hoch', %3, %4, FALSE, '%5'))"_s;
        const QString Material = uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_Text1", "WSAM_Verfuegbarkeit")
            VALUES (%1, 1, 'Schlauch', '%2'))"_s;
        db().exec(QStringList{
            Auftrag.arg(1).arg(u"In Arbeit"_s).arg(Heute - 1).arg(u"FALSE"_s).arg(u"Arnold"_s),
            Auftrag.arg(2).arg(u"ERLEDIGT"_s).arg(Heute - 1).arg(u"FALSE"_s).arg(u"Berger"_s),
            Auftrag.arg(3).arg(u"OK abholbereit"_s).arg(Heute - 1).arg(u"TRUE"_s).arg(u"Czerny"_s),
            Auftrag.arg(4).arg(u"offen"_s).arg(Heute + 30).arg(u"TRUE"_s).arg(u"Dorn"_s),
            Material.arg(3).arg(u"Problem"_s), Material.arg(4).arg(u"Liegt bereit"_s),
            uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden")
                VALUES (2, 1, 'Schlauch wechseln', 600))"_s});
        Zustandsfarben().PrioFarbenListe = {{u"hoch"_s, false, u'T', 0, 255, Spaet}};
    }
    void TearDown() override
    {
        Zustandsfarben().PrioFarbenListe.clear();
        Zustandsfarben().FarbListe.clear();
        db().exec(QStringList{u"DELETE FROM AUFTRAGARBEITEN"_s, u"DELETE FROM AUFTRAGMATERIAL"_s,
                              u"DELETE FROM AUFTRAG"_s, u"DELETE FROM CONFIGALL"_s});
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRecordsErzeugen();
        DatenfensterTest::TearDown();
    }
    // Stores global settings and reads them as the program's start does.
    static void Einstellen(const QList<std::pair<QString, QString>>& Werte)
    {
        for (const auto& [Key, Wert] : Werte)
            ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, Wert, Tdatentyp::s, false));
        GlobaleConfigsLesen();
    }
    static TF_Auftragsliste* Oeffnen()
    {
        auto* f = new TF_Auftragsliste;
        f->Zeigen(false);
        return Gezeigt(f);
    }
    // The colours the grid paints in the cell of the row whose field holds the value; the
    // defaults when it paints the cell as usual.
    static std::pair<int, int> Farbe(TDBGrid_plus* g, const QString& SchluesselFeld, int Schluessel, const QString& Spalte)
    {
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        int Zeile = -1;
        for (int i = 0; i < q->recordCount(); ++i)
            if (q->value(i, q->fieldByName(SchluesselFeld)->index()).toInt() == Schluessel)
                Zeile = i;
        EXPECT_GE(Zeile, 0) << Schluessel;
        int s = clWindowText, h = clWindow;
        if (!g->ZellfarbeErmitteln(Zeile, g->ColIndex(Spalte), s, h))
            return {clWindowText, clWindow};
        return {s, h};
    }
};

TEST_F(Auftragsliste, KopfUndMateriallisteMalenNachZustandTerminUndMaterial)
{
    Einstellen({{u"Basis_WSA_Zustand"_s, u"ERLEDIGT|8421504|12632256\r\nIn Arbeit|255|65280\r\nangelegt"_s},
                {u"Basis_WSA_TerminFelderZuMarkieren"_s, u"Erledigen bis, Zeit"_s},
                {u"Basis_WSAM_MarkierteSpalteWSA"_s, u"Aufgabe"_s},
                {u"Basis_TG_Zustand"_s, u"Liegt bereit|3|4\r\nBestellt|1|2"_s}});
    TF_Auftragsliste* f = Oeffnen();
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    TDBGrid_plus* g = f->ui.DBG_Auftrag;
    ASSERT_EQ(g->model()->rowCount(), 4);

    const std::pair<int, int> Normal{clWindowText, clWindow};
    const std::pair<int, int> Spaetfarbe{255, Spaet};
    const struct {
        int Auftrag;
        QString Spalte;
        std::pair<int, int> Erwartet;
    } Faelle[] = {
        // Late: both due-date columns, the others as usual but the state's rule.
        {1, u"WSA_ErledigenBis_DT"_s, Spaetfarbe},
        {1, u"WSA_ErledigenBis_Zeit"_s, Spaetfarbe},
        {1, u"WSA_Kunde_Name"_s, Normal},
        {1, u"WSA_Zustand"_s, {255, 65280}},
        {1, u"WSA_Aufgabe"_s, Normal},
        // Done: as late, yet no due colour; its state by its rule.
        {2, u"WSA_ErledigenBis_DT"_s, Normal},
        {2, u"WSA_Zustand"_s, {8421504, 12632256}},
        // Ready for pick-up, the customer still to be called; its material has a problem.
        {3, u"WSA_ErledigenBis_DT"_s, Normal},
        {3, u"WSA_AnrufenWennFertig"_s, {0, 6333684}},
        {3, u"WSA_Aufgabe"_s, {16777215, 255}},
        {3, u"WSA_Zustand"_s, Normal},
        // Due next month; its material lies ready, in the daily business's colours.
        {4, u"WSA_ErledigenBis_DT"_s, Normal},
        {4, u"WSA_Aufgabe"_s, {3, 4}},
        {4, u"WSA_AnrufenWennFertig"_s, Normal},
    };
    for (const auto& c : Faelle)
        EXPECT_EQ(Farbe(g, u"WSA_ID"_s, c.Auftrag, c.Spalte), c.Erwartet)
            << c.Auftrag << " " << c.Spalte.toStdString();

    // The material list of the order clicked: its availability cell in the code's colours.
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Czerny"_s);
    TDBGrid_plus* m = f->ui.DBG_AuftragMaterial;
    ASSERT_EQ(m->model()->rowCount(), 1);
    EXPECT_EQ(Farbe(m, u"WSAM_Zeile"_s, 1, u"WSAM_Verfuegbarkeit"_s), (std::pair<int, int>{16777215, 255}));
    EXPECT_EQ(Farbe(m, u"WSAM_Zeile"_s, 1, u"WSAM_Text1"_s), Normal);
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Dorn"_s);
    ASSERT_EQ(m->model()->rowCount(), 1);
    EXPECT_EQ(Farbe(m, u"WSAM_Zeile"_s, 1, u"WSAM_Verfuegbarkeit"_s), (std::pair<int, int>{3, 4}));

    // Painted so: the done order's state cell shows its rule's background.
    const QModelIndex Zelle = g->model()->index(1, g->ColIndex(u"WSA_Zustand"_s));
    ASSERT_EQ(Farbe(g, u"WSA_ID"_s, 2, u"WSA_Zustand"_s).second, 12632256);
    ASSERT_EQ(g->FDQ()->value(1, g->FDQ()->fieldByName(u"WSA_ID"_s)->index()).toInt(), 2);
    g->scrollTo(Zelle);
    const QImage Bild = g->viewport()->grab().toImage();
    const QRect r = g->visualRect(Zelle);
    EXPECT_EQ(QColor(Bild.pixel(r.left() + 2, r.bottom() - 2)), FarbeAlsQColor(12632256));

    // The list keeps the material codes it painted; material changed meanwhile shows once its
    // query opens again.
    db().exec(uR"(UPDATE AUFTRAGMATERIAL SET "WSAM_Verfuegbarkeit" = 'Problem' WHERE "WSAM_AuftragID" = 4)"_s);
    EXPECT_EQ(Farbe(g, u"WSA_ID"_s, 4, u"WSA_Aufgabe"_s), (std::pair<int, int>{3, 4}));
    g->FDQ()->close();
    g->FDQ()->open();
    EXPECT_EQ(Farbe(g, u"WSA_ID"_s, 4, u"WSA_Aufgabe"_s), (std::pair<int, int>{16777215, 255}));

    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Each option on its own hides exactly its amounts: the controls (also when the window's own
// code shows them again) and the columns of its lists, also those a list builds later.
TEST_F(Auftragsliste, OptionenVerbergenIhreBetraege)
{
    const struct {
        const char* Name;
        QString Schluessel;
        QStringList Verborgen;
        QList<TVerborgeneWerte> Arten;
        QStringList NullSpalten; // "grid.field"
    } Faelle[] = {
        {"keine Option", {}, {}, {}, {}},
        {"Netto", u"User_WS_NettoVerbergen"_s,
         {u"L_Netto"_s, u"E_Material_Netto_1Einheit"_s, u"E_WSA_AuftragNetto"_s},
         {TVerborgeneWerte::Netto}, {}},
        {"Stundensatz", u"User_WS_StundensatzVerbergen"_s, {u"E_Arbeiten_BasisStundenlohn"_s},
         {TVerborgeneWerte::Stundensatz}, {u"DBG_Auftrag.WSA_BasisStundenlohnBrutto"_s}},
        {"Sekunden", u"User_WS_SekundenVerbergen"_s, {u"E_Arbeiten_Sekunden"_s},
         {TVerborgeneWerte::Sekunden}, {u"DBG_AuftragArbeiten.WSAA_Sekunden"_s}},
    };
    const QStringList Controls{u"L_Netto"_s, u"E_Material_Netto_1Einheit"_s, u"E_WSA_AuftragNetto"_s,
                               u"E_WSA_AuftragBrutto"_s, u"E_Arbeiten_BasisStundenlohn"_s,
                               u"E_Arbeiten_Sekunden"_s, u"E_Arbeiten_Minuten"_s};
    const QStringList Spalten{u"DBG_Auftrag.WSA_BasisStundenlohnBrutto"_s, u"DBG_Auftrag.WSA_Kunde_Name"_s,
                              u"DBG_AuftragArbeiten.WSAA_Sekunden"_s, u"DBG_AuftragArbeiten.WSAA_Text"_s,
                              u"DBG_AuftragMaterial.WSAM_Brutto_1Einheit"_s,
                              u"DBG_AuftragMaterial.WSAM_Brutto_Aufpreis"_s};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        GlobConfRecordsErzeugen();
        if (!c.Schluessel.isEmpty())
            EinRecWertSetzen(BereichAktuellerBenutzer, c.Schluessel, true);
        TF_Auftragsliste* f = Oeffnen();
        EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
        // An order's lines are listed: the line lists build their columns now.
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Berger"_s);
        ASSERT_EQ(f->ui.DBG_AuftragArbeiten->model()->rowCount(), 1);
        for (const QString& n : Controls) {
            QWidget* w = f->findChild<QWidget*>(n);
            ASSERT_NE(w, nullptr) << n.toStdString();
            // The window's own code shows a group of controls together.
            w->show();
            EXPECT_EQ(w->isVisible(), !c.Verborgen.contains(n)) << n.toStdString();
        }
        for (const QString& s : Spalten) {
            auto* g = f->findChild<TDBGrid_plus*>(s.section(u'.', 0, 0));
            const int Spalte = g->ColIndex(s.section(u'.', 1));
            ASSERT_GE(Spalte, 0) << s.toStdString();
            EXPECT_EQ(g->Spaltenbreite(Spalte) == 0, c.NullSpalten.contains(s)) << s.toStdString();
        }
        for (TVerborgeneWerte a : {TVerborgeneWerte::Netto, TVerborgeneWerte::Stundensatz, TVerborgeneWerte::Sekunden})
            EXPECT_EQ(f->WerteVerborgen(a), c.Arten.contains(a));
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The customer panel lays its five pairs out as it is created and whenever it is resized.
TEST_F(Auftragsliste, KundenpanelOrdnetSeineEditPaareAn)
{
    TF_Auftragsliste* f = Oeffnen();
    const auto& u = f->ui;
    // 500 wide: W = 494, the first edits 184, the second from 309 to 494.
    for (QLineEdit* e : {u.E_KontaktVorname, u.E_KontaktMail, u.E_KontaktRgAdresse1})
        EXPECT_EQ(e->width(), 184) << e->objectName().toStdString();
    EXPECT_EQ(u.E_Kontaktname->geometry(), QRect(309, 2, 185, 21));
    u.P_Kunde->resize(330, u.P_Kunde->height());
    // W = 324: names (W - 124.5) / 2 = 99 below their minimum 107, addresses at their 171.
    EXPECT_EQ(u.E_KontaktVorname->width(), 107);
    EXPECT_EQ(u.E_Kontaktname->geometry(), QRect(232, 2, 92, 21));
    EXPECT_EQ(u.E_KontaktRgName1->width(), 107);
    EXPECT_EQ(u.E_KontaktAdresse1->width(), 171);
    EXPECT_EQ(u.E_KontaktAdresse2->geometry().left(), 296);
    EXPECT_EQ(u.E_KontaktAdresse2->geometry().right() + 1, 324);
}

// The daily-business list: a window of one grid, described to colour its cells.
class TF_Tagesgeschaeftsliste : public TDatenfensterForm {
public:
    TF_Tagesgeschaeftsliste()
    {
        resize(900, 300);
        Grid = new TDBGrid_plus(this);
        Grid->setObjectName(u"DBG_Tagesgeschaeft"_s);
        Grid->setGeometry(0, 0, 900, 300);
        Beschreiben({.Name = u"F_Tagesgeschaeftsliste"_s,
                     .Tabellen = {{.Tabelle = tabelle::TAGESGESCHAEFT, .Kopf = true,
                                   .Zellfarben = TFarbListe::Tagesgeschaeft}}});
    }
    TDBGrid_plus* Grid = nullptr;
};

// Its state column takes the daily business's state colours, its due-date column the priority
// colour once due, finished cases included (unlike the order list).
TEST_F(Auftragsliste, TagesgeschaeftMaltZustandUndTermin)
{
    Einstellen({{u"Basis_TG_Zustand"_s, u"Bestellt|1|2\r\nERLEDIGT|10|11"_s},
                {u"Basis_TG_TerminFelderZuMarkieren"_s, u"Erledigen bis"_s}});
    const QString Fall = uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_Prio", "TG_ErledigenBis_DT",
        "TG_ErledigenBis_Zeit") VALUES (%1, '%2', 'hoch', %3, '08:00'))"_s;
    db().exec(QStringList{u"DELETE FROM TAGESGESCHAEFT"_s, Fall.arg(1).arg(u"Bestellt"_s).arg(Heute - 1),
                          Fall.arg(2).arg(u"ERLEDIGT"_s).arg(Heute - 1), Fall.arg(3).arg(u"neu"_s).arg(Heute + 30)});
    auto* f = new TF_Tagesgeschaeftsliste;
    f->Zeigen(false);
    Gezeigt(f);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    ASSERT_EQ(f->Grid->model()->rowCount(), 3);
    const std::pair<int, int> Normal{clWindowText, clWindow};
    const struct {
        int Fall;
        QString Spalte;
        std::pair<int, int> Erwartet;
    } Faelle[] = {
        {1, u"TG_Zustand"_s, {1, 2}},
        {1, u"TG_ErledigenBis_DT"_s, {255, Spaet}},
        {1, u"TG_ErledigenBis_Zeit"_s, Normal},
        {2, u"TG_Zustand"_s, {10, 11}},
        {2, u"TG_ErledigenBis_DT"_s, {255, Spaet}},
        {3, u"TG_Zustand"_s, Normal},
        {3, u"TG_ErledigenBis_DT"_s, Normal},
    };
    for (const auto& c : Faelle)
        EXPECT_EQ(Farbe(f->Grid, u"TG_ID"_s, c.Fall, c.Spalte), c.Erwartet) << c.Fall << " " << c.Spalte.toStdString();
    db().exec(u"DELETE FROM TAGESGESCHAEFT"_s);
}

// One painting of a coloured list judges all its cells at one moment and reads the clock once for
// it; once the event loop has gone on, the cells are judged at the clock's new time.
TEST_F(Auftragsliste, EineMalungLiestDieUhrEinmal)
{
    Einstellen({{u"Basis_TG_Zustand"_s, u"Bestellt|1|2"_s},
                {u"Basis_TG_TerminFelderZuMarkieren"_s, u"Erledigen bis"_s}});
    const QString Fall = uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_Prio", "TG_ErledigenBis_DT",
        "TG_ErledigenBis_Zeit") VALUES (%1, 'Bestellt', 'hoch', %2, '08:00'))"_s;
    db().exec(QStringList{u"DELETE FROM TAGESGESCHAEFT"_s, Fall.arg(1).arg(Heute + 1), Fall.arg(2).arg(Heute + 1)});
    double Uhr = Heute + 0.5;
    int Lesungen = 0;
    SQLUmgebung.Jetzt = [&] {
        ++Lesungen;
        return Uhr;
    };
    const auto Zurueck = qScopeGuard([this] {
        SQLUmgebung.Jetzt = nullptr;
        db().exec(u"DELETE FROM TAGESGESCHAEFT"_s);
    });
    auto* f = new TF_Tagesgeschaeftsliste;
    f->Zeigen(false);
    Gezeigt(f);
    ASSERT_EQ(f->Grid->model()->rowCount(), 2);
    const std::pair<int, int> Normal{clWindowText, clWindow};
    const std::pair<int, int> Faellig{255, Spaet};
    for (const auto& [Zeit, Erwartet] : {std::pair{Heute + 0.5, Normal}, std::pair{Heute + 2.0, Faellig}}) {
        Uhr = Zeit;
        QCoreApplication::processEvents();
        Lesungen = 0;
        f->Grid->viewport()->repaint();
        EXPECT_EQ(Lesungen, 1) << Zeit;
        QCoreApplication::processEvents();
        for (int ID : {1, 2})
            EXPECT_EQ(Farbe(f->Grid, u"TG_ID"_s, ID, u"TG_ErledigenBis_DT"_s), Erwartet) << Zeit << " " << ID;
    }
}

} // namespace
} // namespace korv::test
