// The order window and its twin, the quote window: the list with the totals of every head, the
// row click filling the total edits, the colours of state and due date, the show-by-ID entry,
// the net option and a database without VAT rates.
#include "documents/tests/auftrag_fenster_fixture.h"

#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/Belegfenster.h"
#include "shell/Cockpit.h"
#include "database/schema/DBupdate.h"
#include "core/Versionen.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/tests/cockpit_klick.h"
#include "tests/support/Fensterpruefung.h"

#include "database/business/Auftragsbetraege.h"
#include "database/queries/AuftragAbfragen.h"
#include "core/Zahlen.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QLabel>

namespace korv::test {
namespace {

constexpr int Spaet = 65535;
const std::pair<int, int> Normal{clWindowText, clWindow};

class AuftragFenster : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        ProgFuncWartePauseMs = 1;
        BelegfensterAnmelden();
        // The database's version record went with the settings: the dispatcher finds it current.
        ASSERT_TRUE(DBVersionSchreiben(ProgrammVersion()));
    }
    void TearDown() override
    {
        delete FensterRegister::Offen<TFcockpit>();
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        ProgFuncWartePauseMs = 100;
        WerkstattbelegTest::TearDown();
    }
    // The colours the list paints in the cell of the order's row.
    static std::pair<int, int> Farbe(TDBGrid_plus* g, int ID, const QString& Spalte)
    {
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        for (int i = 0; i < q->recordCount(); ++i)
            if (q->value(i, q->fieldByName(u"WSA_ID"_s)->index()).toInt() == ID) {
                int s = clWindowText, h = clWindow;
                if (!g->ZellfarbeErmitteln(i, g->ColIndex(Spalte), s, h))
                    return Normal;
                return {s, h};
            }
        ADD_FAILURE() << "keine Zeile " << ID;
        return Normal;
    }
    static QStringList Summen(TF_Auftrag* f)
    {
        QStringList l;
        for (QLineEdit* e : {f->ui.E_WSA_ArbeitenNetto, f->ui.E_WSA_ArbeitenBrutto, f->ui.E_WSA_MaterialNetto,
                             f->ui.E_WSA_MaterialBrutto, f->ui.E_WSA_AuftragNetto, f->ui.E_WSA_AuftragUSt,
                             f->ui.E_WSA_AuftragBrutto, f->ui.E_WSA_DauerMin})
            l << e->text();
        return l;
    }
};

// The workshop opens "Aufträge" in the cockpit and clicks a customer's order with two labour
// lines (90 s, and 100 s at a rate of 150 %) and a tube of three pieces with a surcharge per
// piece: the total edits and the list show its amounts to the cent, an order without lines shows
// empty totals in the list and zeros in the edits; state and due date are painted as set.
TEST_F(AuftragFenster, AusDemCockpitZeigtDerZeilenklickDieBetraegeUndFarben)
{
    Einstellen({{u"Basis_WSA_Zustand"_s, u"In Arbeit|255|65280\r\nangelegt"_s},
                {u"Basis_WSA_TerminFelderZuMarkieren"_s, u"Termin"_s}});
    Zustandsfarben().PrioFarbenListe = {{u"hoch"_s, false, u'T', 0, 255, Spaet}};
    Auftrag(1, u"Arnold"_s, 60, u"In Arbeit"_s, Heute() - 1);
    Arbeit(1, 1, u"Kette wechseln"_s, 90);
    Arbeit(1, 2, u"Bremse einstellen"_s, 100, u"150"_s);
    Material(1, 1, u"Schlauch"_s, 3, 11.90, u"2.38"_s);
    Auftrag(2, u"Berger"_s, 60, u"angelegt"_s, Heute() + 30);

    auto* Cockpit = new TFcockpit();
    Cockpit->show();
    ImCockpitDoppelklicken(Cockpit, u"Aufträge"_s);
    QApplication::processEvents();
    auto* f = FensterRegister::Offen<TF_Auftrag>();
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    EXPECT_EQ(f->windowTitle(), u"Aufträge"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    TDBGrid_plus* g = f->ui.DBG_Auftrag;
    ASSERT_EQ(g->model()->rowCount(), 2);
    // The states of the setting without their colours, then the fixed ones not among them.
    QStringList Zustaende;
    for (int i = 0; i < f->ui.Cob_Zustand->count(); ++i)
        Zustaende << f->ui.Cob_Zustand->itemText(i);
    EXPECT_EQ(Zustaende, (QStringList{u"In Arbeit"_s, u"angelegt"_s, u"ERLEDIGT"_s, u"OK abholbereit"_s, u"-Problem-"_s}));

    // The user looks at the other order first, then at Arnold's.
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Berger"_s);
    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Arnold"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Arnold"_s);
    // Labour 1,50 + 2,50 gross, net 4 / 1,19; the tube 3 x (10,00 + 2,00) net, 3 x (11,90 + 2,38)
    // gross; 190 s are 3 whole minutes.
    EXPECT_EQ(Summen(f), (QStringList{u"3,36 €"_s, u"4,00 €"_s, u"36,00 €"_s, u"42,84 €"_s, u"39,36 €"_s,
                                      u"7,48 €"_s, u"46,84 €"_s, u"3"_s}));
    const struct {
        int ID;
        QString Feld, Text;
    } Zellen[] = {
        {1, u"WSA_AuftragBrutto"_s, u"46,84 €"_s},   {1, u"WSA_ArbeitenNetto"_s, u"3,36 €"_s},
        {1, u"WSA_ArbeitenBrutto"_s, u"4,00 €"_s},   {1, u"WSA_MaterialNetto"_s, u"36,00 €"_s},
        {1, u"WSA_MaterialBrutto"_s, u"42,84 €"_s},  {1, u"WSA_AuftragNetto"_s, u"39,36 €"_s},
        {1, u"WSA_Minuten"_s, u"3"_s},               {2, u"WSA_AuftragBrutto"_s, QString()},
        {2, u"WSA_Minuten"_s, QString()},            {2, u"WSA_MaterialEsGibtAufpreise"_s, QString()},
    };
    for (const auto& z : Zellen)
        EXPECT_EQ(Zelle(g, z.ID, z.Feld), z.Text) << z.ID << " " << z.Feld.toStdString();
    EXPECT_FALSE(Zelle(g, 1, u"WSA_MaterialEsGibtAufpreise"_s).isEmpty());
    EXPECT_TRUE(Zelle(g, 1, u"WSA_ErledigenBis_DT_Text"_s)
                    .endsWith(QDate(1899, 12, 30).addDays(Heute() - 1).toString(u"dd.MM.yyyy"_s)));

    // The lines of the order on their pages: each line's price, the sums of the lines.
    auto Seite = [f](QWidget* w) {
        QTabBar* b = f->ui.PC_Auftrag->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(f->ui.PC_Auftrag->indexOf(w)).center());
        ASSERT_EQ(f->ui.PC_Auftrag->currentWidget(), w);
    };
    Seite(f->ui.TS_Arbeiten);
    TDBGrid_plus* a = f->ui.DBG_AuftragArbeiten;
    ASSERT_EQ(a->model()->rowCount(), 2);
    QStringList Preise;
    for (int r = 0; r < 2; ++r)
        Preise << a->model()->index(r, a->ColIndex(u"WSAA_Minuten"_s)).data().toString() + u" "_s
                      + a->model()->index(r, a->ColIndex(u"WSAA_PreisBrutto"_s)).data().toString();
    EXPECT_EQ(Preise, (QStringList{u"1,5 1,50 €"_s, u"1,67 2,50 €"_s}));
    QStringList Arbeiten;
    for (QLineEdit* e : {f->ui.E_WSAA_Total_Sekunden, f->ui.E_WSAA_Total_Minuten, f->ui.E_WSAA_Total_Stunden,
                         f->ui.E_WSAA_Total_HundMin, f->ui.E_WSAA_Total_Brutto})
        Arbeiten << e->text();
    EXPECT_EQ(Arbeiten, (QStringList{u"190"_s, u"3,17"_s, u"0,05"_s, u"00:03:10"_s, u"4,00 €"_s}));
    Seite(f->ui.TS_Material);
    TDBGrid_plus* m = f->ui.DBG_AuftragMaterial;
    ASSERT_EQ(m->model()->rowCount(), 1);
    QStringList Zeile;
    for (const QString& c : {u"WSAM_Netto_1Einheit"_s, u"WSAM_Netto_Aufpreis"_s, u"WSAM_Netto_Zeile"_s,
                             u"WSAM_Brutto_Zeile"_s, u"WSAM_USt_Zeile"_s})
        Zeile << m->model()->index(0, m->ColIndex(c)).data().toString();
    EXPECT_EQ(Zeile, (QStringList{u"10,00 €"_s, u"2,00 €"_s, u"36,00 €"_s, u"42,84 €"_s, u"6,84 €"_s}));
    EXPECT_EQ((QStringList{f->ui.E_Material_Total_Netto->text(), f->ui.E_Material_Total_Brutto->text(),
                           f->ui.E_Material_Total_USt->text()}),
              (QStringList{u"36,00 €"_s, u"42,84 €"_s, u"6,84 €"_s}));
    // The line shown, with its surcharge and so the surcharge controls.
    QStringList Linie;
    for (QLineEdit* e : {f->ui.E_Material_Netto_1Einheit, f->ui.E_Material_Aufpreis_Netto, f->ui.E_Material_Zeile_Netto,
                         f->ui.E_Material_Zeile_Brutto, f->ui.E_Material_Zeile_USt})
        Linie << e->text();
    EXPECT_EQ(Linie, (QStringList{u"10,00 €"_s, u"2,00 €"_s, u"36,00 €"_s, u"42,84 €"_s, u"6,84 €"_s}));
    for (const QWidget* w : f->AufpreisControls())
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(f->AufpreisControls().size(), 4);
    Seite(f->ui.TS_Auftrag);

    const struct {
        int ID;
        QString Spalte;
        std::pair<int, int> Erwartet;
    } Farben[] = {
        {1, u"WSA_Zustand"_s, {255, 65280}},
        {1, u"WSA_ErledigenBis_DT_Text"_s, {255, Spaet}},
        {1, u"WSA_Kunde_Name"_s, Normal},
        {2, u"WSA_Zustand"_s, Normal},
        {2, u"WSA_ErledigenBis_DT_Text"_s, Normal},
    };
    for (const auto& c : Farben)
        EXPECT_EQ(Farbe(g, c.ID, c.Spalte), c.Erwartet) << c.ID << " " << c.Spalte.toStdString();

    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Berger"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Berger"_s);
    EXPECT_EQ(Summen(f), (QStringList{u"0,00 €"_s, u"0,00 €"_s, u"0,00 €"_s, u"0,00 €"_s, u"0,00 €"_s, u"0,00 €"_s,
                                      u"0,00 €"_s, u"0"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The list reads the totals of each fetched block of heads with one statement: every row of
// three blocks shows what the per-document rules compute from its lines.
TEST_F(AuftragFenster, BlocksummenGleichenDenRegelnJedesAuftrags)
{
    for (int i = 1; i <= 25; ++i) {
        Auftrag(i, u"Kunde %1"_s.arg(i), 40 + i % 7 * 5.5);
        for (int z = 1; z <= i % 4; ++z)
            Arbeit(i, z, u"Arbeit"_s, 37 * z + i, z == 2 ? u"150"_s : u"NULL"_s, z == 3 ? u"12.5"_s : u"NULL"_s);
        for (int z = 1; z <= i % 3; ++z)
            Material(i, z, u"Teil"_s, z, 0.05 + 11.9 * z, i % 2 ? u"2.38"_s : u"NULL"_s,
                     z == 2 ? u"Gesamtmenge"_s : u"Stück"_s);
    }
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    data::Dataset* q = f->ui.DBG_Auftrag->FDQ();
    q->fetchAll();
    ASSERT_EQ(q->recordCount(), 25);
    auto Zahl = [q](int Zeile, const QString& Feld) {
        const QVariant v = q->value(Zeile, q->fieldByName(Feld)->index());
        return v.isNull() ? std::optional<double>() : std::optional<double>(v.toDouble());
    };
    for (int r = 0; r < q->recordCount(); ++r) {
        const qint64 ID = q->value(r, q->fieldByName(u"WSA_ID"_s)->index()).toLongLong();
        SCOPED_TRACE(ID);
        const TArbeitenSummen A = ArbeitenBerechnen_AusDB(TBelegArt::Auftrag, ID);
        const TMaterialSummen M = MaterialBerechnen_AusDB(TBelegArt::Auftrag, ID);
        const TKopfBetraege b = KopfBetraegeBerechnen(A, M);
        const struct {
            QString Feld;
            std::optional<double> Regel;
        } Felder[] = {{u"WSA_ArbeitenNetto"_s, b.ArbeitenNetto}, {u"WSA_ArbeitenBrutto"_s, b.ArbeitenBrutto},
                      {u"WSA_MaterialNetto"_s, b.MaterialNetto}, {u"WSA_MaterialBrutto"_s, b.MaterialBrutto},
                      {u"WSA_AuftragNetto"_s, b.Netto},          {u"WSA_AuftragBrutto"_s, b.Brutto},
                      {u"WSA_AuftragUSt"_s, b.USt}};
        for (const auto& c : Felder) {
            const std::optional<double> Liste = Zahl(r, c.Feld);
            ASSERT_EQ(Liste.has_value(), c.Regel.has_value()) << c.Feld.toStdString();
            if (Liste) {
                EXPECT_EQ(FloatZuText(2, 2, *Liste), FloatZuText(2, 2, *c.Regel)) << c.Feld.toStdString();
            }
        }
        EXPECT_EQ(q->value(r, q->fieldByName(u"WSA_Minuten"_s)->index()).isNull(), !b.Minuten.has_value());
        EXPECT_EQ(q->value(r, q->fieldByName(u"WSA_MaterialEsGibtAufpreise"_s)->index()).toBool(),
                  M.EsGibtAufpreise);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The lists the window fills from the database: the active employees for the one who took the
// order, those with the property of the setting for the responsible one, the VAT names valid
// today, and the brands of the last year's orders while a brand is typed.
TEST_F(AuftragFenster, ListenAusDerDatenbank)
{
    Einstellen({{u"Basis_WSA_MABeigenschaftZustaendig"_s, u"M"_s}});
    const QString Kontakt = uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv") VALUES (%1, '%2', %3))"_s;
    const QString Mitarbeiter = uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname", "MAB_inaktiv",
        "MAB_Eigenschaften") VALUES (%1, '%2', %3, '%4'))"_s;
    db().exec(QStringList{u"DELETE FROM MITARBEITER"_s, u"DELETE FROM KONTAKTE"_s,
                          Kontakt.arg(1).arg(u"Aal"_s, u"FALSE"_s), Kontakt.arg(2).arg(u"Bock"_s, u"FALSE"_s),
                          Kontakt.arg(3).arg(u"Cord"_s, u"TRUE"_s), Kontakt.arg(4).arg(u"Dach"_s, u"FALSE"_s),
                          Mitarbeiter.arg(1).arg(u"Ali"_s, u"FALSE"_s, u"M, V"_s),
                          Mitarbeiter.arg(2).arg(u"Bea"_s, u"FALSE"_s, u"V"_s),
                          Mitarbeiter.arg(3).arg(u"Cem"_s, u"FALSE"_s, u"M"_s),
                          Mitarbeiter.arg(4).arg(u"Dan"_s, u"TRUE"_s, u"M"_s)});
    const QString Neu = uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Prio", "WSA_Objekt_Marke", "WSA_created_DT")
        VALUES (%1, 'angelegt', 'hoch', '%2', %3))"_s;
    // Created 10, 20, 400 days and one day ago (a moment is a day number with its time).
    db().exec(QStringList{Neu.arg(1).arg(u"Velo"_s).arg(Heute() - 10 + 0.5), Neu.arg(2).arg(u"velo "_s).arg(Heute() - 20),
                          Neu.arg(3).arg(u"Alt"_s).arg(Heute() - 400), Neu.arg(4).arg(u"Rad"_s).arg(Heute() - 1)});
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    auto Eintraege = [](const QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        l.sort();
        return l;
    };
    EXPECT_EQ(Eintraege(f->ui.CoB_Annehmer), (QStringList{u"Ali"_s, u"Bea"_s}));
    EXPECT_EQ(Eintraege(f->ui.Cob_Berechner), (QStringList{QString(), u"Ali"_s, u"Bea"_s}));
    EXPECT_EQ(f->ui.Cob_Berechner->itemText(0), QString());
    EXPECT_EQ(Eintraege(f->ui.Cob_Zustaendig), (QStringList{QString(), u"Ali"_s, u"Cem"_s}));
    EXPECT_EQ(f->ui.Cob_Zustaendig->itemText(0), QString());
    EXPECT_EQ(Eintraege(f->ui.Cob_Material_UST_Bezeichnung), (QStringList{u"ermäßigt"_s, u"voll"_s}));
    EXPECT_EQ(Eintraege(f->ui.Cob_Arbeiten_UST_Bezeichnung), (QStringList{u"ermäßigt"_s, u"voll"_s}));
    EXPECT_EQ(f->ObjektMarken(), (QStringList{u"Rad"_s, u"Velo"_s}));
    EXPECT_DOUBLE_EQ(f->NeuauftragArbeitsUStSatz(), 19.0);
    // The quote offers every active employee as the responsible one.
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    EXPECT_EQ(Eintraege(a->ui.Cob_Zustaendig), (QStringList{QString(), u"Ali"_s, u"Bea"_s, u"Cem"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    db().exec(QStringList{u"DELETE FROM MITARBEITER"_s, u"DELETE FROM KONTAKTE"_s});
}

// Both windows fit the shop's screen on every page: no caption cut, no control over another.
TEST_F(AuftragFenster, FensterPassenAufDenBildschirm)
{
    Auftrag(1, u"Arnold"_s, 60);
    const std::function<TDatenfensterForm*()> Oeffnen[] = {
        [] { return TF_Auftrag::Fensterzeigen(false); },
        [] { return TF_Angebot::Fensterzeigen(false); },
    };
    for (const auto& o : Oeffnen) {
        TDatenfensterForm* f = Gezeigt(o());
        auto* pc = f->findChild<QTabWidget*>(u"PC_"_s + (qobject_cast<TF_Auftrag*>(f) ? u"Auftrag"_s : u"Angebot"_s));
        ASSERT_NE(pc, nullptr);
        QStringList Fehler;
        for (int i = 0; i < pc->count(); ++i) {
            QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(i).center());
            ASSERT_EQ(pc->currentIndex(), i);
            for (const QString& z : DarstellungsFehler(f))
                if (!Fehler.contains(z))
                    Fehler << z;
        }
        EXPECT_TRUE(Fehler.isEmpty()) << Fehler.join(u"\n"_s).toStdString();
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

const QString Blockiert =
    u"Der Datensatz im Fenster Aufträge kann nicht gezeigt werden, da dort ein Vorgang noch abgeschlossen oder "
    "gespeichert werden muss."_s;

// Show-by-ID: a text that is no number of 0 or more opens nothing; a number shows its order;
// while a new order is being entered the request is refused with its message.
TEST_F(AuftragFenster, AuftragAnzeigenNachNummer)
{
    // A new order starts only with the hourly rate and its VAT.
    StundensatzEinstellen(60, u"voll"_s);
    Auftrag(1, u"Arnold"_s, 60);
    Auftrag(2, u"Berger"_s, 60);
    for (const QString& Text : {u"12a"_s, u"-3"_s, u""_s, u" "_s}) {
        EXPECT_EQ(TF_Auftrag::AuftragAnzeigen(Text), nullptr) << Text.toStdString();
        EXPECT_EQ(FensterRegister::Offen<TF_Auftrag>(), nullptr) << Text.toStdString();
    }
    const struct {
        QString Text;
        QString Name;
    } Faelle[] = {{u" 2 "_s, u"Berger"_s}, {u"1"_s, u"Arnold"_s}};
    for (const auto& c : Faelle) {
        TF_Auftrag* f = TF_Auftrag::AuftragAnzeigen(c.Text);
        ASSERT_NE(f, nullptr) << c.Text.toStdString();
        Gezeigt(f);
        EXPECT_EQ(f->ui.DBG_Auftrag->model()->rowCount(), 1);
        EXPECT_EQ(f->ui.E_Kontaktname->text(), c.Name);
    }
    TF_Auftrag* f = FensterRegister::Offen<TF_Auftrag>();
    EXPECT_EQ(TF_Auftrag::AuftragAnzeigen(u"12a"_s), nullptr);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Arnold"_s);

    Klicken(f->ui.Bneu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(TF_Auftrag::AuftragAnzeigen(u"2"_s), nullptr);
    EXPECT_EQ(Meldungen(), QStringList{Blockiert});
    Klicken(f->ui.Babbrechen);
    dialoge->clear();
    EXPECT_EQ(TF_Auftrag::AuftragAnzeigen(u"2"_s), f);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Berger"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The net option hides every net amount: the labels and edits of all pages and every list column
// titled "netto"; without it they show.
TEST_F(AuftragFenster, NettoOptionVerbirgtJedenNettobetrag)
{
    Auftrag(1, u"Arnold"_s, 60);
    Arbeit(1, 1, u"Kette wechseln"_s, 90);
    Material(1, 1, u"Schlauch"_s, 3, 11.90, u"2.38"_s);
    Auftrag(2, u"Berger"_s, 60);
    for (const bool An : {false, true}) {
        SCOPED_TRACE(An);
        GlobConfRecordsErzeugen();
        if (An)
            EinRecWertSetzen(BereichAktuellerBenutzer, u"User_WS_NettoVerbergen"_s, true);
        TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Berger"_s);
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, u"Arnold"_s);
        ASSERT_EQ(f->ui.DBG_AuftragMaterial->model()->rowCount(), 1);
        QStringList Netto;
        for (QWidget* w : f->findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w))
                && w->objectName().contains(u"netto"_s, Qt::CaseInsensitive))
                Netto << w->objectName();
        EXPECT_EQ(Netto.size(), 9);
        for (QWidget* Seite : {f->ui.TS_Auftrag, f->ui.TS_Material}) {
            f->ui.PC_Auftrag->tabBar()->ensurePolished();
            QTest::mouseClick(f->ui.PC_Auftrag->tabBar(), Qt::LeftButton, {},
                              f->ui.PC_Auftrag->tabBar()->tabRect(f->ui.PC_Auftrag->indexOf(Seite)).center());
            ASSERT_EQ(f->ui.PC_Auftrag->currentWidget(), Seite);
            for (const QString& n : std::as_const(Netto)) {
                QWidget* w = f->findChild<QWidget*>(n);
                if (Seite->isAncestorOf(w)) {
                    EXPECT_EQ(w->isVisible(), !An) << n.toStdString();
                }
            }
        }
        int Spalten = 0;
        for (TDBGrid_plus* g : {f->ui.DBG_Auftrag, f->ui.DBG_AuftragMaterial})
            for (int s = 0; s < g->model()->columnCount(); ++s)
                if (g->model()->headerData(s, Qt::Horizontal).toString().contains(u"netto"_s, Qt::CaseInsensitive)) {
                    ++Spalten;
                    EXPECT_EQ(g->Spaltenbreite(s) == 0, An)
                        << g->objectName().toStdString() << " " << g->model()->headerData(s, Qt::Horizontal).toString().toStdString();
                }
        EXPECT_GE(Spalten, 3);
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Closing with a changed customer name asks before the change is lost: "Nein" keeps the window
// and the input, "Ja" closes it and stores nothing.
TEST_F(AuftragFenster, SchliessenFragtVorDemVerwerfen)
{
    Auftrag(1, u"Arnold"_s, 60);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    ASSERT_EQ(f->ui.E_Kontaktname->text(), u"Arnold"_s);
    Tippen(f->ui.E_Kontaktname, u"Arnoldt"_s);
    const QString Frage = u"Sie haben Werte in den Bearbeitungsfeldern des Fensters  Aufträge  geändert. Möchten Sie "
                          "die Änderungen wirklich verwerfen?"_s;
    QPointer<TF_Auftrag> Fenster(f);
    dialoge->answer(ui::DialogButton::No);
    f->close();
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    ASSERT_TRUE(Fenster);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Arnoldt"_s);
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    f->close();
    EXPECT_EQ(Meldungen(), QStringList{Frage});
    QApplication::processEvents();
    EXPECT_TRUE(!Fenster || !Fenster->isVisible());
    EXPECT_EQ(db().connection().selectValue(uR"(SELECT "WSA_Kunde_Name" FROM AUFTRAG WHERE "WSA_ID" = 1)"_s).toString(),
              u"Arnold"_s);
}

// Opened on a shop's empty order table the window is at rest, "Neu" on. Every search shows the
// labour and material lines of the order it found, by typed criteria as by quick search; a
// search without hits leaves no line of the order shown before.
TEST_F(AuftragFenster, LeereTabelleInRuheUndDieZeilenlistenFolgenJederSuche)
{
    StundensatzEinstellen(60, u"voll"_s);
    {
        TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
        EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
        EXPECT_EQ(f->ui.DBG_Auftrag->model()->rowCount(), 0);
        EXPECT_TRUE(f->ui.Bneu->isEnabled());
        EXPECT_EQ(f->ui.Bneu->text(), u"Neu"_s);
        EXPECT_EQ(f->ui.Bsuchen->text(), u"Suche"_s);
        Klicken(f->ui.Bneu);
        EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
        Klicken(f->ui.Babbrechen);
        delete f;
    }
    Auftrag(1, u"Arnold"_s, 60);
    Arbeit(1, 1, u"Schlauch wechseln"_s, 90);
    Material(1, 1, u"Schlauch"_s, 1, 5);
    Auftrag(2, u"Berger"_s, 60);
    Arbeit(2, 1, u"Kette wechseln"_s, 100);
    Arbeit(2, 2, u"Bremse stellen"_s, 60);
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    const auto Zeilen = [](TDBGrid_plus* g) {
        data::Dataset* q = g->FDQ();
        return q && q->isOpen() ? q->recordCount() : 0;
    };
    const struct {
        const char* Fall;
        bool Schnellsuche;
        QString Text;
        int Auftrag; // 0: no hit
        int Arbeiten;
        int Material;
    } Faelle[] = {
        {"Kriterien: Arnold", false, u"Arnold"_s, 1, 1, 1},
        {"Kriterien: Berger nach Arnold", false, u"Berger"_s, 2, 2, 0},
        {"Schnellsuche ohne Treffer nach Berger", true, u"Niemand"_s, 0, 0, 0},
        {"Schnellsuche: Arnold in der leeren Liste", true, u"Arnold"_s, 1, 1, 1},
        {"Kriterien ohne Treffer nach Arnold", false, u"Niemand"_s, 0, 0, 0},
        {"Kriterien: Berger in der leeren Liste", false, u"Berger"_s, 2, 2, 0},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        if (c.Schnellsuche) {
            Tippen(f->ui.E_Schnellsuche, c.Text);
            Klicken(f->ui.Bsuchen);
        } else {
            Klicken(f->ui.Bsuchen);
            ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
            Tippen(f->ui.E_Kontaktname, c.Text);
            Klicken(f->ui.Bsuchen);
        }
        ASSERT_EQ(f->Kopf().AQ, AQ_ohneZiel);
        ASSERT_EQ(Zeilen(f->ui.DBG_Auftrag), c.Auftrag ? 1 : 0);
        EXPECT_EQ(f->ui.E_Kontaktname->text(), c.Auftrag ? c.Text : QString());
        ASSERT_EQ(Zeilen(f->ui.DBG_AuftragArbeiten), c.Arbeiten);
        if (c.Arbeiten) {
            EXPECT_EQ(f->ui.DBG_AuftragArbeiten->FDQ()->fieldByName(u"WSAA_AuftragID"_s)->value().toInt(), c.Auftrag);
        }
        ASSERT_EQ(Zeilen(f->ui.DBG_AuftragMaterial), c.Material);
        if (c.Material) {
            EXPECT_EQ(f->ui.DBG_AuftragMaterial->FDQ()->fieldByName(u"WSAM_AuftragID"_s)->value().toInt(), c.Auftrag);
        }
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The commands of the menus are there and enabled, material ordering through daily business
// included.
TEST_F(AuftragFenster, MenueBefehleSindAktiv)
{
    TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
    auto Aktion = [f](const QString& Text) -> QAction* {
        for (QAction* a : f->findChildren<QAction*>())
            if (a->text() == Text)
                return a;
        return nullptr;
    };
    const struct {
        QString Text;
        bool Aktiv;
    } Faelle[] = {{u"Arbeitswerte bearbeiten"_s, true},
                  {u"Rechnung erzeugen"_s, true},
                  {u"Mail an Kunden (Aktueller Auftrag)"_s, true},
                  {u"Alle Aufträge"_s, true},
                  {u"Auftrags-Lage"_s, true},
                  {u"Als PDF speichern und anzeigen"_s, true},
                  {u"Abholschein"_s, true},
                  {u"Aufträge aus älterer Korvantis-Version (4) importieren"_s, true},
                  {u"Frühester Fertig-Termin (nach Erledigung aller Aufträge)"_s, true},
                  {u"Material bestellen (Tagesgeschäft)"_s, true}};
    for (const auto& c : Faelle) {
        QAction* a = Aktion(c.Text);
        ASSERT_NE(a, nullptr) << c.Text.toStdString();
        EXPECT_EQ(a->isEnabled(), c.Aktiv) << c.Text.toStdString();
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Without VAT rates neither window can price a document: each says so and does not open.
TEST_F(AuftragFenster, OhneUmsatzsteuerNurDieMeldung)
{
    db().exec(u"DELETE FROM UMSATZSTEUER"_s);
    const QString Meldung = u"Es sind noch keine Datensätze für Umsatzsteuer vorhanden. Bitte geben Sie sie in "
                            "Fenster: Umsatzsteuer ein."_s;
    const std::function<TDatenfensterForm*()> Oeffnen[] = {
        [] { return TF_Auftrag::Fensterzeigen(false); },
        [] { return TF_Angebot::Fensterzeigen(false); },
    };
    for (const auto& o : Oeffnen) {
        dialoge->clear();
        // A window that could not set up its tables is not handed out half-built.
        EXPECT_EQ(o(), nullptr);
        EXPECT_EQ(Meldungen(), QStringList{Meldung});
    }
}

// The quote window is the order's twin over the quote tables: its list and total edits show a
// quote's amounts, and it is shown by its number.
TEST_F(AuftragFenster, AngebotZeigtSeineBetraege)
{
    db().exec(QStringList{
        uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_BasisStundenlohnBrutto", "ANG_Arbeiten_UStProzent")
            VALUES (7, 'angelegt', 'Czerny', 50, 19))"_s,
        uR"(INSERT INTO ANGEBOTARBEITEN ("ANGA_AuftragID", "ANGA_Zeile", "ANGA_Text", "ANGA_Sekunden") VALUES (7, 1, 'Laufrad zentrieren', 100))"_s,
        uR"(INSERT INTO ANGEBOTMATERIAL ("ANGM_AuftragID", "ANGM_Zeile", "ANGM_Text1", "ANGM_Menge", "ANGM_USt_Bezeichnung",
            "ANGM_USt_USt_ProzentZahl", "ANGM_Brutto_1Einheit", "ANGM_AufpreisTyp", "ANGM_Brutto_Aufpreis")
            VALUES (7, 1, 'Speiche', 3, 'voll', 19, 11.90, 'Gesamtmenge', 2.38))"_s});
    EXPECT_EQ(TF_Angebot::AngebotAnzeigen(u"x7"_s), nullptr);
    TF_Angebot* f = TF_Angebot::AngebotAnzeigen(u"7"_s);
    ASSERT_NE(f, nullptr);
    Gezeigt(f);
    EXPECT_EQ(f->windowTitle(), u"Angebote"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Czerny"_s);
    // 100 s at 50,00: 1,3888... gross; the spokes 32,00 net and 38,08 gross for the whole quantity.
    QStringList Summen;
    for (QLineEdit* e : {f->ui.E_Angebot_ArbeitenBrutto, f->ui.E_Angebot_MaterialNetto, f->ui.E_Angebot_MaterialBrutto,
                         f->ui.E_Angebot_Brutto, f->ui.E_Angebot_DauerMin})
        Summen << e->text();
    EXPECT_EQ(Summen, (QStringList{u"1,39 €"_s, u"32,00 €"_s, u"38,08 €"_s, u"39,47 €"_s, u"2"_s}));
    EXPECT_EQ(Zelle(f->ui.DBG_Angebot, 7, u"ANG_Kunde_Name"_s), u"Czerny"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
