// The order window on its material page, on a real database with VAT rates, articles with and
// without a current sale price, and two orders; the page is worked through its widgets.
#pragma once

#include "documents/tests/auftrag_fenster_fixture.h"

#include "database/tests/query_rows.h"
#include "documents/AuftragFenster.h"
#include "documents/Belegfenster.h"
#include "platform/ui/ButtonedEdit.h"
#include "shell/ProgFuncAusfuehren.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace korv::test {

using namespace Qt::StringLiterals;

class AuftragsmaterialTest : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        ArtikelLeeren();
        const qint64 h = Heute();
        db().exec(QStringList{
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_EigeneNr", "ART_OriginalNr", "ART_Hersteller") VALUES (1, 'Kette 9-fach', 'K-1', 'CN-9', 'Kettwerk'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_Preis") VALUES (1, 1, 'voll', %1, 24.9))"_s
                .arg(h - 10),
            // Its price ended yesterday: no current one.
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (2, 'Auslaufmodell'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_BisDatum", "ARTVK_Preis") VALUES (2, 1, 'voll', %1, %2, 9.9))"_s
                .arg(h - 100)
                .arg(h - 1)});
        Auftrag(1, u"Arnold"_s, 60);
        Auftrag(2, u"Berger"_s, 60);
    }
    void TearDown() override
    {
        ArtikelLeeren();
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        WerkstattbelegTest::TearDown();
    }
    static void ArtikelLeeren()
    {
        db().exec(QStringList{u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s, u"DELETE FROM TAGESGESCHAEFT"_s,
                              u"DELETE FROM WSAWFRAGE"_s, u"DELETE FROM WSAW"_s});
    }

    // The order window showing Arnold's order on its material page.
    TF_Auftrag* Oeffnen(const QString& Kunde = u"Arnold"_s)
    {
        BelegfensterAnmelden();
        TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
        // Another order first: the line lists follow a click that changes the row.
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, Kunde == u"Berger"_s ? u"Arnold"_s : u"Berger"_s);
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_Kunde_Name"_s, Kunde);
        Seite(f, f->ui.TS_Material);
        return f;
    }
    static void Seite(TF_Auftrag* f, QWidget* w)
    {
        QTabBar* b = f->ui.PC_Auftrag->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(f->ui.PC_Auftrag->indexOf(w)).center());
        ASSERT_EQ(f->ui.PC_Auftrag->currentWidget(), w);
    }
    // The keys of the articles the lookup dialog lists.
    static QStringList Gelistet(QDialog* d)
    {
        auto* g = d->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        QStringList l;
        for (int r = 0; r < q->recordCount(); ++r)
            l << q->value(r, q->fieldByName(u"ART_ID"_s)->index()).toString();
        return l;
    }
    // Clicks the listed article of that description and takes it.
    static void Nehmen(QDialog* d, const QString& Text) { ImSuchergebnisNehmen(d, u"ART_Bezeichnung1"_s, Text); }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    // Order 1's material lines: line, text, article, quantity, VAT name and percent, gross price.
    static QStringList Materialzeilen(int Auftrag = 1)
    {
        return Zeilen(uR"(SELECT "WSAM_Zeile", "WSAM_Text1", "WSAM_ArtikelID", "WSAM_Menge", "WSAM_USt_Bezeichnung",
            "WSAM_USt_USt_ProzentZahl", "WSAM_Brutto_1Einheit" FROM AUFTRAGMATERIAL WHERE "WSAM_AuftragID" = %1
            ORDER BY 1)"_s.arg(Auftrag));
    }
    static TActionQuelle MaterialZustand(TF_Auftrag* f) { return f->Kern().Tabelle(u"AUFTRAGMATERIAL"_s)->AQ; }
};

} // namespace korv::test
