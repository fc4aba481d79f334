// The conversions worked through the windows: the quote, order and invoice windows on a real
// database with VAT rates and the order states, quotes written as stored rows, the progress bar
// of the main frame recorded, and helpers that work menus, pages and lists as the user does.
#pragma once

#include "documents/tests/auftrag_fenster_fixture.h"

#include "controls/FensterDienste.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/tests/query_rows.h"
#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/DebRechFenster.h"
#include "tests/support/Bedienung.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>

namespace korv::test {

// The main frame's progress bar: records what it was told.
class UmwandlungShell : public FensterDienste {
public:
    QStringList Fortschritt;
    void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen) override
    {
        Fortschritt << u"Start %1 %2 %3"_s.arg(Maximum).arg(Schritt).arg(MitAbbrechen);
    }
    void FortschrittSchritt(int Schrittweite, const QString& Text) override
    {
        Fortschritt << u"Schritt %1%2"_s.arg(Schrittweite).arg(Text);
    }
    void FortschrittEinSchritt() override { Fortschritt << u"Schritt"_s; }
    void FortschrittBeenden() override { Fortschritt << u"Ende"_s; }
};

class BelegumwandlungTest : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        RechnungenLeeren();
        Einstellen({{u"Basis_WSA_Zustand"_s, u"angelegt\r\nOK abholbereit\r\nERLEDIGT"_s},
                    {u"Basis_DebRech_FormShowDSvorHeute"_s, u"alle"_s},
                    {u"Basis_WSA_StundensatzUSTBezeichnung"_s, u"voll"_s},
                    {u"Basis_Prioritaeten"_s, u"hoch\r\nnormal"_s}});
        ShellDiensteSetzen(&Shell_);
    }
    void TearDown() override
    {
        NachSchluesselVergabeHook = nullptr;
        ShellDiensteSetzen(nullptr);
        WerkstattbelegTest::TearDown();
        RechnungenLeeren();
    }
    static void RechnungenLeeren()
    {
        db().exec(QStringList{u"DELETE FROM DEBRECHARBEITEN"_s, u"DELETE FROM DEBRECHLINE"_s,
                              u"DELETE FROM DEBRECHHEAD"_s, u"DELETE FROM ARTIKEL"_s});
    }
    static QStringList Zeilen(const QString& SQL) { return queryRows(db().connection(), SQL); }
    // The one value of the select; empty for none or Null.
    static QString Zahl(const QString& SQL)
    {
        const QStringList z = Zeilen(SQL);
        return z.isEmpty() || z.first() == u"NULL"_s ? QString() : z.first();
    }

    // A quote at a rate of 60,00 per hour and 19 % on labour; Rg: its two invoice names.
    static void Angebot(int ID, const QString& Vorname, const QString& Name, const QString& Rg1 = {},
                        const QString& Rg2 = {})
    {
        db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Vorname", "ANG_Kunde_Name",
            "ANG_Kunde_Ort", "ANG_Kunde_RgName1", "ANG_Kunde_RgName2", "ANG_Kunde_RgOrt", "ANG_BasisStundenlohnBrutto",
            "ANG_Arbeiten_UStProzent", "ANG_Arbeiten_UStBezeichnung")
            VALUES (%1, 'angelegt', '%2', '%3', 'Bonn', %4, %5, %6, 60, 19, 'voll'))"_s
                      .arg(ID)
                      .arg(Vorname, Name, Rg1.isNull() ? u"NULL"_s : u"'"_s + Rg1 + u"'"_s,
                           Rg2.isNull() ? u"NULL"_s : u"'"_s + Rg2 + u"'"_s,
                           Rg1.isNull() ? u"NULL"_s : u"'Köln'"_s));
    }
    // A labour line of the quote: its time, and a percentage or a fixed price when given.
    static void AngebotArbeit(int Angebot, int Zeile, const QString& Text, int Sekunden,
                              const QString& Hebesatz = u"NULL"_s, const QString& Festpreis = u"NULL"_s)
    {
        db().exec(uR"(INSERT INTO ANGEBOTARBEITEN ("ANGA_AuftragID", "ANGA_Zeile", "ANGA_Text", "ANGA_Sekunden",
            "ANGA_Hebesatz", "ANGA_Festpreis") VALUES (%1, %2, '%3', %4, %5, %6))"_s
                      .arg(Angebot)
                      .arg(Zeile)
                      .arg(Text)
                      .arg(Sekunden)
                      .arg(Hebesatz, Festpreis));
    }
    // A material line of the quote: pieces of an article at a gross price each, 19 %.
    static void AngebotMaterial(int Angebot, int Zeile, int Artikel, const QString& Text, double Menge, double Brutto1)
    {
        db().exec(uR"(INSERT INTO ANGEBOTMATERIAL ("ANGM_AuftragID", "ANGM_Zeile", "ANGM_ArtikelID", "ANGM_Text1",
            "ANGM_Menge", "ANGM_Einheit", "ANGM_USt_Bezeichnung", "ANGM_USt_USt_ProzentZahl", "ANGM_Brutto_1Einheit")
            VALUES (%1, %2, %3, '%4', %5, 'Stück', 'voll', 19, %6))"_s
                      .arg(Angebot)
                      .arg(Zeile)
                      .arg(Artikel)
                      .arg(Text)
                      .arg(Menge)
                      .arg(Brutto1));
    }

    // The menu item chosen by mouse; the test fails when it is missing or disabled.
    static void Menue(QWidget* f, const QStringList& Pfad)
    {
        ASSERT_TRUE(MenueWaehlen(f, Pfad)) << Pfad.join(u" > "_s).toStdString();
    }
    // The page of the window's page control that holds the widget, shown by a click on its tab.
    static void SeiteZeigen(QWidget* Darauf)
    {
        for (QWidget* w = Darauf; w; w = w->parentWidget())
            if (auto* pc = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                pc && pc->indexOf(w) >= 0) {
                QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(pc->indexOf(w)).center());
                ASSERT_EQ(pc->currentWidget(), w);
            }
    }
    // Chooses an entry of a list-style combo box as the user does: its list opened, the entry
    // clicked.
    static void Waehlen(QComboBox* Box, const QString& Eintrag)
    {
        korv::test::Klicken(Box);
        EXPECT_TRUE(PopupEintragKlicken(Eintrag)) << Eintrag.toStdString();
    }
    // The order the window shows made ready for pick-up as the user does it: "Ändern", the state
    // and the priority (which a new order lacks) chosen in their lists, the customer's phone
    // (which a quote does not pass on, and an order needs) typed, saved.
    static void Abholbereit(TF_Auftrag* o)
    {
        SeiteZeigen(o->ui.Cob_Zustand);
        Klicken(o->ui.Baendern);
        ASSERT_EQ(o->Kopf().AQ, AQ_Aendern);
        Waehlen(o->ui.Cob_Zustand, u"OK abholbereit"_s);
        Waehlen(o->ui.Cob_Prioritaet, u"normal"_s);
        if (o->ui.E_KontaktFestnetz->text().trimmed().isEmpty() && o->ui.E_KontaktMobil->text().trimmed().isEmpty()) {
            SeiteZeigen(o->ui.E_KontaktFestnetz);
            Tippen(o->ui.E_KontaktFestnetz, u"0228 1234"_s);
        }
        Klicken(o->ui.Baendern);
        ASSERT_NE(o->Kopf().AQ, AQ_Aendern);
    }
    // The price each labour line shows in the list of the window's labour lines, its page shown.
    static QList<double> Zeilenpreise(TDBGrid_plus* Liste, const QString& Spalte)
    {
        SeiteZeigen(Liste);
        QList<double> p;
        for (int i = 0; i < Liste->model()->rowCount(); ++i)
            p << Betrag(Liste->model()->index(i, Liste->ColIndex(Spalte)).data().toString());
        return p;
    }
    // The window's document shown with its lines.
    // erste Zeile: Liniengitter erst nach Klick
    static void ZeilenZeigen(QAbstractItemView* Kopfliste)
    {
        ZelleKlicken(Kopfliste, 0);
    }
    // The key of the row the window shows; 0 without one.
    static qint64 GezeigteID(TDatenfensterForm* f, const QString& Feld)
    {
        data::Dataset* q = f->Kopf().FDQ;
        if (!q || !q->isOpen() || q->isEmpty())
            return 0;
        return q->fieldByName(Feld)->value().toLongLong();
    }
    // "1.234,50 €" or "1.234,50" as a number.
    static double Betrag(QString t)
    {
        t.remove(u'€').remove(u'.').replace(u',', u'.');
        return t.trimmed().toDouble();
    }
    static double Betrag(const QLineEdit* e) { return Betrag(e->text()); }

    UmwandlungShell Shell_;
    const QStringList FortschrittGanz{u"Start 5 1 0"_s, u"Schritt 1"_s, u"Schritt 1"_s, u"Schritt 1"_s,
                                      u"Schritt 1"_s, u"Schritt 1"_s, u"Ende"_s};
};

} // namespace korv::test
