// The rental calendar window on a real database, worked with mouse and keys: it opens from the cockpit's
// topic on today; a 3-day order of two units shows light-blue cells that tell their order on a click; three
// bookings on two units show a red cell with "1" whose double-click opens the order through the dispatcher; a
// unit under repair is gold from today on and gone after the refresh without them; a cancelled order leaves
// its cells free; ">>" and "<<" add a week or a day; group keys and buttons, a month button and a typed date
// move the view.
#include "rental/Mietfenster.h"
#include "rental/MietkalenderFenster.h"

#include "controls/FensterRegister.h"
#include "core/Datum.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/ShellEinstellungen.h"
#include "shell/tests/fenster_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Stands in for the rental-order window that the dispatcher opens: it keeps the orders it was asked to show,
// as the real window's show-by-number routine is called.
class AuftragsfensterAttrappe : public QWidget {
    Q_OBJECT
public:
    AuftragsfensterAttrappe() { setObjectName(u"Fmiethead"_s); }
    Q_INVOKABLE void MietAuftragAnzeigen_NachID(int ID) { Gezeigt << ID; }
    QList<int> Gezeigt;
};

const int Fr = DatumZuTagNummer(QDate(2026, 6, 5)); // a Friday

class MietkalenderFenster : public SchemaTest {
protected:
    static void SetUpTestSuite()
    {
        SchemaTest::SetUpTestSuite();
        // Groups by short name: "B" Boote, "R" Räder, then the objects of no group.
        for (const auto& [ID, Gruppe, IstGruppe, Name, Kurz, Anzahl] :
             std::initializer_list<std::tuple<int, int, bool, const char*, const char*, int>>{
                 {1, 0, true, "Räder", "R", 0},
                 {2, 1, false, "Tourenrad", "Tour", 2},
                 {3, 1, false, "E-Bike", "EB", 3},
                 {4, 0, false, "Kanu", "K", 1},
                 {7, 0, true, "Boote", "B", 0},
                 {8, 7, false, "Kajak", "KJ", 1}})
            Ausfuehren(u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_In_GruppeID\", "
                       u"\"MIO_Gruppe\", \"MIO_Bezeichnung\", "
                       "\"MIO_Kurztext\", \"MIO_Anzahl\") VALUES (?, ?, ?, ?, ?, ?)"_s,
                       {ID, Gruppe > 0 ? QVariant(Gruppe) : QVariant(), IstGruppe, QString::fromUtf8(Name),
                        QString::fromUtf8(Kurz), Anzahl});
        Ausfuehren(
            u"INSERT INTO MIETOBJEKTSERNR (\"MOS_MIO_ID\", \"MOS_ID\", \"MOS_Reparieren\") VALUES (3, 1, TRUE)"_s, {});
        // 100: Friday to Sunday, two Tourenräder; 101-103 one each on the Wednesday after; 104 cancelled,
        // Kanu over the same weekend.
        for (const auto& [ID, Von, Bis, Zustand, Objekt, Anzahl] :
             std::initializer_list<std::tuple<int, int, int, const char*, int, int>>{
                 {100, Fr, Fr + 2, "GEBUCHT", 2, 2},
                 {101, Fr + 5, Fr + 5, "offen", 2, 1},
                 {102, Fr + 5, Fr + 5, "offen", 2, 1},
                 {103, Fr + 5, Fr + 5, "offen", 2, 1},
                 {104, Fr, Fr + 2, "STORNIERT", 4, 1}}) {
            Ausfuehren(u"INSERT INTO MIETHEAD (\"MIH_ID\", \"MIH_Start_Datum_Zahl\", "
                       u"\"MIH_Ziel_Datum_Zahl\", "
                       "\"MIH_Zustand\", \"MIH_Kunde_Vorname\", \"MIH_Kunde_Name\", "
                       "\"MIH_Start_Ort\") "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                       {ID, Von, Bis, QString::fromUtf8(Zustand), u"Anna"_s, u"Berg"_s, u"Hafen"_s});
            Ausfuehren(u"INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", "
                       u"\"MIL_Objekt_ID\", \"MIL_Anzahl\") "
                       "VALUES (?, 1, ?, ?)"_s,
                       {ID, Objekt, Anzahl});
        }
    }
    static void Ausfuehren(const QString& SQL, const QVariantList& Werte)
    {
        data::Dataset q(&db().connection());
        q.setSql(SQL);
        q.setParams(Werte);
        q.execute();
    }
    void TearDown() override
    {
        if (TF_Mietkalender* f = FensterRegister::Offen<TF_Mietkalender>())
            delete f;
        ProgFuncZielSetzen(u"Mietauftrag"_s, {});
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    static TF_Mietkalender* Oeffnen(int Von, int Bis)
    {
        TF_Mietkalender* f = TF_Mietkalender::Fensterzeigen(Von, Bis);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    // The cell of the n-th row (from 0) of the object on day d, as the view shows it.
    static QModelIndex Zelle(TF_Mietkalender* f, int d, const QString& Objekt, int n, bool Gruppe = false)
    {
        const QAbstractItemModel* m = f->ui.SG->model();
        int Zeile = -1;
        for (int r = 0, k = 0; r < m->rowCount() && Zeile < 0; ++r)
            if (m->headerData(r, Qt::Vertical).toString() == Objekt && k++ == n)
                Zeile = r;
        const QString Kopf = TagNummerZuDatum(d).toString(u"yyyy\ndd.MM."_s);
        for (int c = 1; c < m->columnCount(); c += 2)
            if (m->headerData(c, Qt::Horizontal).toString().startsWith(Kopf))
                return m->index(Zeile, Gruppe ? c - 1 : c);
        ADD_FAILURE() << "kein Tag " << d;
        return {};
    }
    // What the cell shows: its text, its mark and the colour it is drawn in.
    struct Anzeige {
        QString Text, Marke;
        QColor Farbe;
        bool operator==(const Anzeige&) const = default;
    };
    static Anzeige Gezeigt(TF_Mietkalender* f, const QModelIndex& i)
    {
        f->ui.SG->scrollTo(i);
        const QRect r = f->ui.SG->visualRect(i);
        const QImage Bild = f->ui.SG->viewport()->grab().toImage();
        const qreal k = Bild.devicePixelRatio();
        return {i.data(TMietkalenderModell::ZellenTextRolle).toString(), i.data(Qt::DisplayRole).toString(),
                Bild.pixelColor(QPointF((r.right() - 4) * k, (r.top() + 6) * k).toPoint())};
    }
    static void Klick(TF_Mietkalender* f, const QModelIndex& i)
    {
        f->ui.SG->scrollTo(i);
        QTest::mouseClick(f->ui.SG->viewport(), Qt::LeftButton, {}, f->ui.SG->visualRect(i).center());
    }
    // The order opens once the double-click is over: the events queued by then are handled.
    static void Doppelklick(TF_Mietkalender* f, const QModelIndex& i)
    {
        // As the window system delivers it: a click, then the second press as the double-click and its
        // release.
        const QPoint p = f->ui.SG->visualRect(i).center();
        QTest::mouseClick(f->ui.SG->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(f->ui.SG->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(f->ui.SG->viewport(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
    static void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QStringList Kopfzeilen(TF_Mietkalender* f)
    {
        QStringList l;
        const QAbstractItemModel* m = f->ui.SG->model();
        for (int c = 1; c < m->columnCount(); c += 2)
            l << m->headerData(c, Qt::Horizontal).toString().section(u'\n', 1, 1);
        return l;
    }
    static QStringList TageText(int Von, int Bis)
    {
        QStringList l;
        for (int d = Von; d <= Bis; ++d)
            l << TagNummerZuDatum(d).toString(u"dd.MM."_s);
        return l;
    }

    const QColor Hellblau{135, 206, 250}, Rot{255, 0, 0}, Gold{255, 215, 0}, Gruen{152, 251, 152}, Weiss{255, 255, 255},
        Grau{192, 192, 192};
};

TEST_F(MietkalenderFenster, OpensFromTheCockpitTopicOnToday)
{
    MietfensterAnmelden();
    QWidget* Form = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(u"vermietung"_s, u"Mietkalender"_s, &Form, true, false));
    auto* f = qobject_cast<TF_Mietkalender*>(Form);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Mietkalender"_s);
    const int Heute = DatumZuTagNummer(QDate::currentDate());
    EXPECT_EQ(Kopfzeilen(f), TageText(Heute, Heute));
    QStringList Zeilen;
    for (int r = 0; r < f->ui.SG->model()->rowCount(); ++r)
        Zeilen << f->ui.SG->model()->headerData(r, Qt::Vertical).toString();
    EXPECT_EQ(Zeilen,
              (QStringList{u"Boote"_s, u"Kajak"_s, u"Räder"_s, u"E-Bike"_s, u"E-Bike"_s, u"E-Bike"_s, u"Tourenrad"_s,
                           u"Tourenrad"_s, u"-- ohne Gruppe --"_s, u"Kanu"_s}));
    // A button per group with a short name, the others hidden.
    QStringList Knoepfe;
    for (int i = 1; i <= 21; ++i)
        if (auto* b = K<QPushButton>(f, u"B_Gruppenfilter"_s + QString::number(i)); b && b->isVisible())
            Knoepfe << b->text();
    EXPECT_EQ(Knoepfe, (QStringList{u"¯"_s, u"B"_s, u"R"_s, u"_"_s}));
    EXPECT_EQ(f->ui.Cob_TagOderWoche->currentText(), u"1 Woche"_s);
    EXPECT_EQ(f->ui.Cob_Jahr->currentText(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(f->ui.SG->toolTip(),
              u"Grün: Verfügbar\r\nBlau: Vermietet\r\nGelb: "
              u"Aktuell nicht vermietbar\r\nRot: "
              "Überbucht\r\nKlicken für weitere Infos"_s);
    // A second call brings the same window forward with its range.
    EXPECT_EQ(TF_Mietkalender::Fensterzeigen(Fr, Fr + 3), f);
    EXPECT_EQ(Kopfzeilen(f), TageText(Heute, Heute));
    ProgFuncZielSetzen(u"Mietkalender"_s, {});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

TEST_F(MietkalenderFenster, ThreeDayOrderOfTwoUnitsAndACancelledOrder)
{
    TF_Mietkalender* f = Oeffnen(Fr - 1, Fr + 3);
    EXPECT_EQ(Kopfzeilen(f), TageText(Fr - 1, Fr + 3));
    const auto& H = Hellblau;
    struct Fall {
        int Tag;
        Anzeige Tour0, Tour1, Kanu;
    };
    const Anzeige FreiInGruppe{{}, {}, Weiss}, FreiOhneGruppe{{}, {}, Gruen}, Gebucht{u"100"_s, {}, H};
    const Fall Faelle[] = {{Fr - 1, FreiInGruppe, FreiInGruppe, FreiOhneGruppe},
                           {Fr, Gebucht, Gebucht, FreiOhneGruppe},
                           {Fr + 1, Gebucht, Gebucht, FreiOhneGruppe},
                           {Fr + 2, Gebucht, Gebucht, FreiOhneGruppe},
                           {Fr + 3, FreiInGruppe, FreiInGruppe, FreiOhneGruppe}};
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Tag);
        EXPECT_EQ(Gezeigt(f, Zelle(f, c.Tag, u"Tourenrad"_s, 0)), c.Tour0);
        EXPECT_EQ(Gezeigt(f, Zelle(f, c.Tag, u"Tourenrad"_s, 1)), c.Tour1);
        // The cancelled order on the Kanu occupies nothing.
        EXPECT_EQ(Gezeigt(f, Zelle(f, c.Tag, u"Kanu"_s, 0)), c.Kanu);
    }
    // The group column shows the order on two of the group's rows, free rows pale green.
    QStringList Gruppe;
    for (const QString& o : {u"E-Bike"_s, u"Tourenrad"_s})
        for (int n = 0; n < (o == u"E-Bike"_s ? 3 : 2); ++n)
            Gruppe << Gezeigt(f, Zelle(f, Fr + 1, o, n, true)).Text;
    EXPECT_EQ(Gruppe.count(u"100"_s), 2);
    EXPECT_EQ(Gezeigt(f, Zelle(f, Fr + 1, u"E-Bike"_s, 0, true)).Farbe, Gruen);
    EXPECT_EQ(Gezeigt(f, Zelle(f, Fr + 1, u"Kanu"_s, 0, true)).Farbe, Grau);

    // A click on a booked cell tells its order; on a free one the free units of the day.
    Klick(f, Zelle(f, Fr + 1, u"Tourenrad"_s, 0));
    EXPECT_EQ(f->ui.M1->toPlainText(),
              u"Nr. 100  Anna Berg  Start: 05.06.2026  Hafen  Ziel: 07.06.2026    ||| "
              "Objekte: 2x Tourenrad  Menge:2"_s);
    EXPECT_EQ(f->ui.L_Menge->text(), u"   0"_s);
    EXPECT_EQ(f->ui.L_Verfuegbar_Bezeichnung->text(), u"Tourenrad"_s);
    EXPECT_EQ(f->ui.L_Verfuegbar1->text(), u"Frei  Sa 06.06. 2026"_s);
    Klick(f, Zelle(f, Fr + 1, u"E-Bike"_s, 0, true));
    EXPECT_EQ(f->ui.M1->toPlainText(), QString());
    EXPECT_EQ(f->ui.L_Menge->text(), u"   3"_s);
    EXPECT_EQ(f->ui.L_Verfuegbar_Bezeichnung->text(), u"Räder"_s);
    EXPECT_TRUE(f->ui.L_VerfuegbarGruppe->isVisible());
    Klick(f, Zelle(f, Fr + 1, u"Kanu"_s, 0));
    EXPECT_EQ(f->ui.L_Menge->text(), u"   1"_s);
    EXPECT_FALSE(f->ui.L_VerfuegbarGruppe->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

TEST_F(MietkalenderFenster, OverbookedCellIsRedAndItsDoubleClickOpensTheOrder)
{
    TF_Mietkalender* f = Oeffnen(Fr + 5, Fr + 5);
    const Anzeige Tour0 = Gezeigt(f, Zelle(f, Fr + 5, u"Tourenrad"_s, 0));
    EXPECT_EQ(Tour0, (Anzeige{u"103!"_s, u"1"_s, Rot}));
    EXPECT_EQ(Gezeigt(f, Zelle(f, Fr + 5, u"Tourenrad"_s, 1)), (Anzeige{u"101"_s, {}, Hellblau}));
    EXPECT_EQ(f->ui.SG->model()->data(Zelle(f, Fr + 5, u"Tourenrad"_s, 0), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::white));

    // The legend above the grid tells what the colours mean and what the red cell's "1" counts,
    // each entry on its cell's colour.
    const struct {
        const char* Name;
        QString Text;
        QColor Farbe;
    } Legende[] = {
        {"L_Legende1", u"Grün: Verfügbar"_s, QColor(152, 251, 152)},
        {"L_Legende2", u"Blau: Vermietet"_s, QColor(135, 206, 250)},
        {"L_Legende3", u"Gelb: Aktuell nicht vermietbar"_s, QColor(255, 215, 0)},
        {"L_Legende4", u"Rot: Überbucht (die Zahl: so viele Einheiten zu viel gebucht)"_s, QColor(Qt::red)},
        {"L_Legende5", u"Klicken für weitere Infos"_s, QColor()},
    };
    for (const auto& l : Legende) {
        auto* Eintrag = f->findChild<QLabel*>(QString::fromLatin1(l.Name));
        ASSERT_NE(Eintrag, nullptr) << l.Name;
        EXPECT_TRUE(Eintrag->isVisible()) << l.Name;
        EXPECT_EQ(Eintrag->text().toStdString(), l.Text.toStdString());
        if (l.Farbe.isValid()) {
            const QImage Bild = Eintrag->grab().toImage();
            EXPECT_EQ(Bild.pixelColor(1, 1), l.Farbe) << l.Name;
        }
    }

    Klick(f, Zelle(f, Fr + 5, u"Tourenrad"_s, 0));
    EXPECT_EQ(f->ui.L_Verfuegbar1->text(), u"Überbucht!"_s);
    EXPECT_TRUE(f->ui.L_Verfuegbar1->font().bold());
    EXPECT_EQ(f->ui.L_Menge->text(), u" um  1"_s);
    EXPECT_TRUE(f->ui.M1->toPlainText().startsWith(u"Tourenrad------ ÜBERBUCHT !!! (Menge 1) ------\nNr. 103  "_s))
        << f->ui.M1->toPlainText().toStdString();

    // Without a rental-order window to go to, the double-click says so.
    const QModelIndex Rot0 = Zelle(f, Fr + 5, u"Tourenrad"_s, 0);
    Doppelklick(f, Rot0);
    EXPECT_EQ(Meldungen(), QStringList{u"Programmfunktion  Mietauftrag  wurde nicht gefunden"_s});

    // With it, the dispatcher opens the window and hands it the order number.
    ProgFuncWartePauseMs = 1;
    AuftragsfensterAttrappe* Auftraege = nullptr;
    ProgFuncZielSetzen(u"Mietauftrag"_s, [&](bool) {
        if (!Auftraege) {
            Auftraege = new AuftragsfensterAttrappe;
            FensterRegister::Anmelden(Auftraege, typeid(AuftragsfensterAttrappe));
            Auftraege->show();
        }
    });
    Doppelklick(f, Rot0);
    const QModelIndex Blau = Zelle(f, Fr + 5, u"Tourenrad"_s, 1);
    Doppelklick(f, Blau);
    // A free cell opens nothing.
    const QModelIndex Frei = Zelle(f, Fr + 5, u"Kanu"_s, 0);
    Doppelklick(f, Frei);
    ProgFuncWartePauseMs = 100;
    ASSERT_NE(Auftraege, nullptr);
    EXPECT_EQ(Auftraege->Gezeigt, (QList<int>{103, 101}));
    delete Auftraege;
    EXPECT_EQ(Meldungen().size(), 1);
}

TEST_F(MietkalenderFenster, RepairMarkFromTodayOnAndTheRefreshesWithoutIt)
{
    const int Heute = DatumZuTagNummer(QDate::currentDate());
    TF_Mietkalender* f = Oeffnen(Heute - 1, Heute + 1);
    auto EBike = [&](int d) {
        QStringList l;
        for (int n = 0; n < 3; ++n)
            l << Gezeigt(f, Zelle(f, d, u"E-Bike"_s, n)).Text;
        return l;
    };
    const QStringList Frei{{}, {}, {}}, Markiert{{}, {}, u"x"_s};
    EXPECT_EQ(EBike(Heute - 1), Frei);
    EXPECT_EQ(EBike(Heute), Markiert);
    EXPECT_EQ(EBike(Heute + 1), Markiert);
    EXPECT_EQ(Gezeigt(f, Zelle(f, Heute, u"E-Bike"_s, 2)).Farbe, Gold);
    EXPECT_FALSE(f->ui.L_OhneAktuellNichtVermietbare->isVisible());

    Klick(f, Zelle(f, Heute, u"E-Bike"_s, 2));
    EXPECT_EQ(f->ui.M1->toPlainText(), u"E-Bike aktuell nicht vermietbar  Menge:1"_s);

    struct Schritt {
        const char* Name;
        std::function<void()> Tun;
        QStringList Erwartet;
    };
    const Schritt Schritte[] = {
        {"Strg+A", [&] { QTest::keyClick(f->ui.SG, Qt::Key_A, Qt::ControlModifier); }, Frei},
        {"Strg+B", [&] { QTest::keyClick(f->ui.SG, Qt::Key_B, Qt::ControlModifier); }, Markiert},
        {"rechte Maustaste",
         [&] { QTest::mouseClick(f->ui.BB_Update, Qt::RightButton, {}, f->ui.BB_Update->rect().center()); }, Frei},
        {"linke Maustaste", [&] { QTest::mouseClick(f->ui.BB_Update, Qt::LeftButton); }, Markiert},
    };
    for (const Schritt& s : Schritte) {
        SCOPED_TRACE(s.Name);
        s.Tun();
        EXPECT_EQ(EBike(Heute), s.Erwartet);
        EXPECT_EQ(EBike(Heute - 1), Frei);
        EXPECT_EQ(Kopfzeilen(f), TageText(Heute - 1, Heute + 1));
        EXPECT_EQ(f->ui.L_OhneAktuellNichtVermietbare->isVisible(), s.Erwartet == Frei);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

TEST_F(MietkalenderFenster, StepsByWeekAndDay)
{
    TF_Mietkalender* f = Oeffnen(Fr, Fr + 2); // Friday to Sunday
    struct Schritt {
        QPushButton* Knopf;
        bool Tag;
        int Von, Bis;
    };
    const Schritt Schritte[] = {
        {f->ui.B_Vor, false, Fr, Fr + 9}, // Monday to Sunday of the next week
        {f->ui.B_Zurueck, false, Fr - 7, Fr + 9}, // the week before the first day
        {f->ui.B_Vor, true, Fr - 7, Fr + 10},
        {f->ui.B_Zurueck, true, Fr - 8, Fr + 10},
    };
    for (const Schritt& s : Schritte) {
        SCOPED_TRACE(Kopfzeilen(f).join(u" "_s).toStdString());
        // "1 Tag" or "1 Woche" chosen with the keys in the step list.
        f->ui.Cob_TagOderWoche->setFocus();
        QTest::keyClick(f->ui.Cob_TagOderWoche, s.Tag ? Qt::Key_Up : Qt::Key_Down);
        Klicken(s.Knopf);
        EXPECT_EQ(Kopfzeilen(f), TageText(s.Von, s.Bis));
        // The new edge column is the current one.
        EXPECT_EQ(f->ui.SG->currentIndex().column(), s.Knopf == f->ui.B_Vor ? f->ui.SG->model()->columnCount() - 1 : 0);
        // The added columns are sized to their heads like the ones shown before.
        const QAbstractItemModel* m = f->ui.SG->model();
        const QFontMetrics fm(f->ui.SG->horizontalHeader()->font());
        for (int c = 0; c < m->columnCount(); ++c) {
            int Breite = 0;
            for (const QString& Zeile : m->headerData(c, Qt::Horizontal).toString().split(u'\n'))
                Breite = std::max(Breite, fm.horizontalAdvance(Zeile));
            EXPECT_EQ(f->ui.SG->horizontalHeader()->sectionSize(c), std::min(500, Breite + (c % 2 == 0 ? 10 : 8)))
                << "Spalte " << c;
        }
    }
    // The bookings of the days added are there too.
    EXPECT_EQ(Gezeigt(f, Zelle(f, Fr + 5, u"Tourenrad"_s, 0)).Text, u"103!"_s);
    EXPECT_EQ(Gezeigt(f, Zelle(f, Fr + 1, u"Tourenrad"_s, 1)).Text, u"100"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

TEST_F(MietkalenderFenster, GroupsMonthsDateAndClosing)
{
    TF_Mietkalender* f = Oeffnen(Fr, Fr);
    auto Zeile = [&] { return f->ui.SG->model()->headerData(f->ui.SG->currentIndex().row(), Qt::Vertical).toString(); };
    Klick(f, Zelle(f, Fr, u"Kajak"_s, 0));
    struct Taste {
        Qt::Key Key;
        QString Zeile;
    };
    // Page Down to the next group row, Page Up to the one above (the first row above the first).
    const Taste Tasten[] = {{Qt::Key_PageDown, u"Räder"_s},
                            {Qt::Key_PageDown, u"-- ohne Gruppe --"_s},
                            {Qt::Key_PageDown, u"-- ohne Gruppe --"_s},
                            {Qt::Key_PageUp, u"Räder"_s},
                            {Qt::Key_PageUp, u"Boote"_s},
                            {Qt::Key_PageUp, u"Boote"_s}};
    for (const Taste& t : Tasten) {
        QTest::keyClick(f->ui.SG, t.Key);
        EXPECT_EQ(Zeile(), t.Zeile);
    }
    Klicken(K<QPushButton>(f, u"B_Gruppenfilter3"_s)); // "R"
    EXPECT_EQ(Zeile(), u"Räder"_s);
    Klicken(f->ui.B_Gruppenfilter1);
    EXPECT_EQ(Zeile(), u"Boote"_s);

    // A month button shows the month of the year chosen in the list.
    f->ui.Cob_Jahr->setFocus();
    QTest::keyClick(f->ui.Cob_Jahr, Qt::Key_Up);
    const int Jahr = QDate::currentDate().year() - 1;
    Klicken(K<QPushButton>(f, u"B_Monat04"_s));
    EXPECT_EQ(Kopfzeilen(f), TageText(DatumZuTagNummer(QDate(Jahr, 4, 1)), DatumZuTagNummer(QDate(Jahr, 4, 30))));

    // "Datum": the picker shows today; a date typed and Enter show that single day.
    Klicken(f->ui.B_Datum);
    ASSERT_TRUE(f->ui.DTP->isVisible());
    EXPECT_EQ(f->ui.DTP->date(), QDate::currentDate());
    f->ui.DTP->setFocus();
    // From the weekday to the day; a full day and month go on to the next part themselves.
    QTest::keyClick(f->ui.DTP, Qt::Key_Tab);
    QTest::keyClicks(f->ui.DTP, u"05062026"_s);
    QTest::keyClick(f->ui.DTP, Qt::Key_Return);
    EXPECT_FALSE(f->ui.DTP->isVisible());
    EXPECT_EQ(Kopfzeilen(f), TageText(Fr, Fr));
    // Esc closes an open picker first, then the window, which keeps year and step for next time.
    Klicken(f->ui.B_Datum);
    QTest::keyClick(f->ui.DTP, Qt::Key_Escape);
    EXPECT_FALSE(f->ui.DTP->isVisible());
    f->ui.Cob_TagOderWoche->setFocus();
    QTest::keyClick(f->ui.Cob_TagOderWoche, Qt::Key_Up);
    QPointer<TF_Mietkalender> Fenster = f;
    QTest::keyClick(f->ui.SG, Qt::Key_Escape);
    QTRY_VERIFY(Fenster.isNull());
    EXPECT_EQ(ShellUserConfigLesen(u"User_MiKa_Jahr"_s, Tdatentyp::i).value_or(QVariant()).toInt(), Jahr);
    EXPECT_EQ(ShellUserConfigLesen(u"User_MiKa_WochenOderTage"_s, Tdatentyp::i).value_or(QVariant()).toInt(), 0);
    f = Oeffnen(Fr, Fr);
    EXPECT_EQ(f->ui.Cob_Jahr->currentText(), QString::number(Jahr));
    EXPECT_EQ(f->ui.Cob_TagOderWoche->currentText(), u"1 Tag"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

} // namespace
} // namespace korv::test

#include "mietkalender_fenster_test.moc"
