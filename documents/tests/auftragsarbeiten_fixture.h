// The labour page of the order and quote windows on a real database with a small labour-item
// catalogue: "Schlauch wechseln" (600 s) is contained in "Laufrad zentrieren" (1200 s), which
// brings "Speichen prüfen" for a racing bicycle and "Felgenband prüfen" (fixed price 4,50) for
// every bicycle but a tandem; "Kette ölen" is shown only for a racing bicycle, "Nabe schmieren"
// hidden for an e-bike. The catalogue tree holds them under groups, "Kette ölen" four levels down.
#pragma once

#include "documents/tests/auftrag_fenster_fixture.h"

#include "database/business/Baumspeicher.h"
#include "database/tests/query_rows.h"
#include "documents/AngebotFenster.h"
#include "documents/Auftragsarbeiten.h"
#include "documents/AuftragFenster.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace korv::test {

class ArbeitsseiteTest : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        // The construction types the shop offers: the tree is cut to those chosen in the lists.
        Einstellen({{u"Basis_WSO_Bauart1"_s, u"Rennrad\r\nRennrad Carbon\r\nE-Bike\r\nCity\r\nTandem"_s},
                    {u"Basis_WSO_Bauart2"_s, u"Tandem\r\nRennrad"_s}});
        KatalogLeeren();
        db().exec(QStringList{
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (1, 'Schlauch wechseln', 600))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (2, 'Laufrad zentrieren', 1200))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_Hebesatz") VALUES (3, 'Speichen prüfen', 300, 150))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Festpreis") VALUES (4, 'Felgenband prüfen', 4.5))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_ZeigenVerbergenBauarten", "WSAW_ZeigenOderVerbergen") VALUES (5, 'Kette ölen', 180, 'Rennrad', TRUE))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden", "WSAW_ZeigenVerbergenBauarten", "WSAW_ZeigenOderVerbergen") VALUES (6, 'Nabe schmieren', 900, 'E-Bike', FALSE))"_s,
            uR"(INSERT INTO WSAWENTHALTENIN ("WSAWEI_ID", "WSAWEI_Zeile", "WSAWEI_Text") VALUES (1, 1, 'Laufrad zentrieren'))"_s,
            uR"(INSERT INTO WSAWZUSA ("WSAWZA_ID", "WSAWZA_Zeile", "WSAWZA_Text", "WSAWZA_TextInBauart") VALUES (2, 1, 'Speichen prüfen', 'rennrad'))"_s,
            uR"(INSERT INTO WSAWZUSA ("WSAWZA_ID", "WSAWZA_Zeile", "WSAWZA_Text", "WSAWZA_TextNichtInBauart") VALUES (2, 2, 'Felgenband prüfen', 'Tandem'))"_s});
        TTextBaum Baum;
        TBaumKnoten* Werkstatt = Baum.Hinzufuegen(u"Werkstatt"_s);
        TBaumKnoten* Laufraeder = Werkstatt->Hinzufuegen(u"Laufräder"_s);
        for (const QString& t : {u"Schlauch wechseln"_s, u"Laufrad zentrieren"_s, u"Speichen prüfen"_s,
                                 u"Felgenband prüfen"_s})
            Laufraeder->Hinzufuegen(t);
        TBaumKnoten* Antrieb = Werkstatt->Hinzufuegen(u"Antrieb"_s);
        Antrieb->Hinzufuegen(u"Kette"_s)->Hinzufuegen(u"Pflege"_s)->Hinzufuegen(u"Kette ölen"_s);
        Antrieb->Hinzufuegen(u"Nabe schmieren"_s);
        TreeViewInBlobDivSpeichern(Baum, BlobDivBaumWSAW);
    }
    void TearDown() override
    {
        KatalogLeeren();
        WerkstattbelegTest::TearDown();
    }
    static void KatalogLeeren()
    {
        db().exec(QStringList{u"DELETE FROM WSAWZUSA"_s, u"DELETE FROM WSAWENTHALTENIN"_s, u"DELETE FROM WSAWFRAGE"_s,
                              u"DELETE FROM WSAW"_s, u"DELETE FROM BLOBDIV"_s});
    }

    // A document of the kind with its bicycle's construction types.
    static void Beleg(bool Auftrag, int ID, const QString& Name, const QString& Bauart1, const QString& Bauart2 = {})
    {
        const QString P = Auftrag ? u"WSA_"_s : u"ANG_"_s;
        db().exec(uR"(INSERT INTO %1 ("%2ID", "%2Zustand", %3"%2Kunde_Name", "%2BasisStundenlohnBrutto",
            "%2Arbeiten_UStProzent", "%2Objekt_Bauart1", "%2Objekt_Bauart2") VALUES (%4, 'angelegt', %5'%6', 60, 19, '%7', '%8'))"_s
                      .arg(Auftrag ? u"AUFTRAG"_s : u"ANGEBOT"_s, P, Auftrag ? u"\"WSA_Prio\", "_s : QString())
                      .arg(ID)
                      .arg(Auftrag ? u"'hoch', "_s : QString(), Name, Bauart1, Bauart2));
    }

    // The document's labour lines as stored: line|text|seconds|fixed price|levels 1-3.
    static QStringList Zeilen(bool Auftrag, int ID)
    {
        const QString P = Auftrag ? u"WSAA_"_s : u"ANGA_"_s;
        return queryRows(db().connection(),
                         uR"(SELECT "%1Zeile", "%1Text", "%1Sekunden", "%1Festpreis", "%1Ebene1", "%1Ebene2", "%1Ebene3"
                             FROM %2 WHERE "%1AuftragID" = %3 ORDER BY 1)"_s
                             .arg(P, Auftrag ? u"AUFTRAGARBEITEN"_s : u"ANGEBOTARBEITEN"_s)
                             .arg(ID));
    }

    // The window of the kind, shown with the document of that customer and its labour page. The
    // other document is clicked first.
    static TWerkstattbelegFenster* Oeffnen(bool Auftrag, const QString& Name, const QString& Anderer)
    {
        TWerkstattbelegFenster* f = Auftrag ? static_cast<TWerkstattbelegFenster*>(TF_Auftrag::Fensterzeigen(false))
                                            : TF_Angebot::Fensterzeigen(false);
        Gezeigt(f);
        const QString Kopf = Auftrag ? u"AUFTRAG"_s : u"ANGEBOT"_s;
        const QString Feld = Auftrag ? u"WSA_Kunde_Name"_s : u"ANG_Kunde_Name"_s;
        // erste Zeile: Liniengitter erst nach Klick
        ZeileKlicken(f, Kopf, Feld, Anderer);
        ZeileKlicken(f, Kopf, Feld, Name);
        auto* pc = K<QTabWidget>(f, Auftrag ? u"PC_Auftrag"_s : u"PC_Angebot"_s);
        QWidget* Seite = K<QWidget>(f, u"TS_Arbeiten"_s);
        QTabBar* b = pc->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(pc->indexOf(Seite)).center());
        EXPECT_EQ(pc->currentWidget(), Seite);
        return f;
    }

    static QTreeWidget* Baum(TWerkstattbelegFenster* f) { return f->Arbeitsseite()->Baum(); }
    static QTreeWidgetItem* Knoten(TWerkstattbelegFenster* f, const QString& Text)
    {
        const QList<QTreeWidgetItem*> t = Baum(f)->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(t.size(), 1) << Text.toStdString();
        return t.value(0);
    }
    // The captions of every node of the tree, depth first.
    static QStringList Beschriftungen(TWerkstattbelegFenster* f)
    {
        QStringList l;
        for (QTreeWidgetItemIterator it(Baum(f)); *it; ++it)
            l << (*it)->text(0);
        return l;
    }
    // Scrolls the node into view (its groups open) and clicks it; twice for a double click.
    static void KnotenKlicken(TWerkstattbelegFenster* f, const QString& Text, bool Doppelt = false)
    {
        QTreeWidgetItem* k = Knoten(f, Text);
        ASSERT_NE(k, nullptr);
        Baum(f)->scrollToItem(k);
        const QPoint p = Baum(f)->visualItemRect(k).center();
        QTest::mouseClick(Baum(f)->viewport(), Qt::LeftButton, {}, p);
        if (Doppelt)
            QTest::mouseDClick(Baum(f)->viewport(), Qt::LeftButton, {}, p);
    }
    // A labour line is added from the catalogue by a double click on its node.
    static void Hinzufuegen(TWerkstattbelegFenster* f, const QString& Text) { KnotenKlicken(f, Text, true); }
    // The line of that work clicked in the labour list and deleted, the question answered Yes.
    void Loeschen(TWerkstattbelegFenster* f, const QString& Text)
    {
        const TWerkstattbelegNamen& N = f->Namen();
        ZeileKlicken(f, N.Arbeiten, N.ArbeitenPraefix + u"Text"_s, Text);
        dialoge->answer(ui::DialogButton::Yes);
        Klicken(K<QAbstractButton>(f, u"BzeileLoeschen"_s));
    }
    static QLineEdit* Edit(TWerkstattbelegFenster* f, const QString& Rest)
    {
        return K<QLineEdit>(f, u"E_"_s + f->Namen().ArbeitenVorsatz + Rest);
    }
};

} // namespace korv::test
