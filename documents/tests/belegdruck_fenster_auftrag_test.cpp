// Printing from the order and the quote window as the shop does it: Ctrl+P on a new order prints
// the order and the pick-up note, a second Ctrl+P and the menu only the order; the printout shows
// the window's amounts; only a print stamps "Letzter Druck", a preview closed unprinted stamps
// nothing (quotes too); the order's PDF copy is named by its number, its creation day and a
// cleaned customer name, made unique a second time and shown by the "pdf" button; the layout
// preview of the global settings shows the newest order.
#include "documents/tests/auftrag_fenster_fixture.h"
#include "documents/tests/belegdruck_fenster_fixture.h"

#include "database/tests/query_rows.h"
#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "shell/Cockpit.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLocale>

namespace korv::test {
namespace {

class BelegdruckFensterAuftrag : public WerkstattbelegTest {
protected:
    void SetUp() override
    {
        WerkstattbelegTest::SetUp();
        Druck = std::make_unique<TDruckUmgebung>();
        Einstellen({{u"Basis_OrdnerDokumente"_s, Druck->Dokumente()}});
        Druck->DruckerSpeichern(u"Auftrag"_s, u"auftrag.pdf"_s);
    }
    void TearDown() override
    {
        WerkstattbelegTest::TearDown();
        Druck.reset();
    }

    // Arnold's order (created 15.03.2023 at 18:00) with a labour line and a tube with a surcharge
    // once for the quantity, and Berger's order without lines.
    static void ZweiAuftraege(const QString& Name = u"Arnold"_s)
    {
        Auftrag(1, Name, 60, u"OK abholbereit"_s);
        Arbeit(1, 1, u"Kette wechseln"_s, 1200);
        Material(1, 1, u"Schlauch"_s, 3, 11.90, u"2.38"_s, u"Gesamtmenge"_s);
        db().exec(uR"(UPDATE AUFTRAG SET "WSA_created_DT" = 45000.75 WHERE "WSA_ID" = 1)"_s);
        Auftrag(2, u"Berger"_s, 60);
    }
    // The order window with Arnold's order shown.
    TF_Auftrag* OeffnenMitArnold()
    {
        TF_Auftrag* f = Gezeigt(TF_Auftrag::Fensterzeigen(false));
        // erste Zeile: Liniengitter erst nach Klick
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"2"_s);
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"1"_s);
        return f;
    }
    static QVariant Gespeichert(const QString& SQL)
    {
        const QStringList z = queryRows(db().connection(), SQL);
        return z.isEmpty() || z.first() == u"NULL"_s ? QVariant() : QVariant(z.first());
    }

    std::unique_ptr<TDruckUmgebung> Druck;
};

// The first Ctrl+P of an order never printed: the order, then the pick-up note (beside it, not
// over it); the stamp goes into the row and its edit. The second Ctrl+P sees the stamp: only the
// order. The menu's "Drucken" on the other, never printed order: only the order as well.
TEST_F(BelegdruckFensterAuftrag, StrgPDrucktBeimErstenMalAuchDenAbholschein)
{
    ZweiAuftraege();
    TF_Auftrag* f = OeffnenMitArnold();
    ASSERT_TRUE(f->ui.E_LetzterDruck_DT->text().isEmpty());

    Taste(Qt::Key_P, Qt::ControlModifier);
    const QString Auftrag1 = Druck->Abholen(u"auftrag.pdf"_s);
    const QString Abholschein = Druck->Abholen(u"auftrag_01.pdf"_s);
    EXPECT_TRUE(TitelMitNr(Auftrag1, u"Auftrag"_s, u"Nr. 1"_s)) << Auftrag1.toStdString();
    EXPECT_TRUE(TitelMitNr(Abholschein, u"Abholschein"_s, u"Nr. 1"_s)) << Abholschein.toStdString();
    // Every amount printed is the window's: the totals, and the state's end-amount caption.
    const QString Total = u"total "_s + TDruckUmgebung::Betrag(f->ui.E_WSA_AuftragNetto->text()) + u" "_s
                          + TDruckUmgebung::Betrag(f->ui.E_WSA_AuftragUSt->text()) + u" "_s
                          + TDruckUmgebung::Betrag(f->ui.E_WSA_AuftragBrutto->text());
    for (const QString& e :
         {Total, u"zu zahlender Betrag "_s + TDruckUmgebung::Betrag(f->ui.E_WSA_AuftragBrutto->text()),
          u"Arbeiten "_s + TDruckUmgebung::Betrag(f->ui.E_WSA_ArbeitenNetto->text()),
          u"Material "_s + TDruckUmgebung::Betrag(f->ui.E_WSA_MaterialNetto->text())})
        EXPECT_TRUE(Auftrag1.contains(e)) << e.toStdString() << "\n---\n" << Auftrag1.toStdString();
    EXPECT_FALSE(f->ui.E_LetzterDruck_DT->text().isEmpty());
    EXPECT_TRUE(Gespeichert(uR"(SELECT "WSA_LetzterDruck_DT" FROM AUFTRAG WHERE "WSA_ID" = 1)"_s).isValid());
    EXPECT_FALSE(Gespeichert(uR"(SELECT "WSA_LetzterDruck_DT" FROM AUFTRAG WHERE "WSA_ID" = 2)"_s).isValid());

    Taste(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"auftrag.pdf"_s), u"Auftrag"_s, u"Nr. 1"_s));
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"auftrag_01.pdf"_s)));

    ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"2"_s);
    ASSERT_TRUE(f->ui.E_LetzterDruck_DT->text().isEmpty());
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auftrag"_s, u"Drucken"_s}));
    const QString Menue = Druck->Abholen(u"auftrag.pdf"_s);
    EXPECT_TRUE(TitelMitNr(Menue, u"Auftrag"_s, u"Nr. 2"_s)) << Menue.toStdString();
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"auftrag_01.pdf"_s)));
    EXPECT_TRUE(Gespeichert(uR"(SELECT "WSA_LetzterDruck_DT" FROM AUFTRAG WHERE "WSA_ID" = 2)"_s).isValid());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Unsaved input stops every report command with the message, the PDF copy silently; the pick-up
// note prints from its own menu.
TEST_F(BelegdruckFensterAuftrag, UngespeicherteEingabeStopptDenDruck)
{
    ZweiAuftraege();
    TF_Auftrag* f = OeffnenMitArnold();
    Tippen(f->ui.E_Kontaktname, u"Arnoldi"_s);
    Taste(Qt::Key_P, Qt::ControlModifier);
    Taste(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Abholschein"_s, u"Vorschau"_s}));
    EXPECT_EQ(Meldungen(), QStringList(2, u"Bitte speichern Sie zunächst Ihre Änderungen."_s));
    EXPECT_FALSE(QFile::exists(Druck->Datei(u"auftrag.pdf"_s)));
    EXPECT_TRUE(QDir(Druck->Dokumente()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(TDruckUmgebung::Vorschau(u"Vorschau_Auftrag"_s), nullptr);
    Klicken(f->ui.Babbrechen);
    dialoge->clear();

    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Abholschein"_s, u"Drucken"_s}));
    const QString Text = Druck->Abholen(u"auftrag.pdf"_s);
    EXPECT_TRUE(TitelMitNr(Text, u"Abholschein"_s, u"Nr. 1"_s)) << Text.toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The preview is not modal, stamps nothing when closed unprinted, keeps its place under
// "Vorschau_Auftrag", and its own print is a print that stamps. A quote only previewed keeps no
// stamp either.
TEST_F(BelegdruckFensterAuftrag, NurEinDruckStempelt)
{
    ZweiAuftraege();
    TF_Auftrag* f = OeffnenMitArnold();
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auftrag"_s, u"Vorschau"_s}));
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_Auftrag"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->isModal());
    EXPECT_GE(v->pageCount(), 1);
    v->close();
    EXPECT_TRUE(f->ui.E_LetzterDruck_DT->text().isEmpty());
    EXPECT_FALSE(Gespeichert(uR"(SELECT "WSA_LetzterDruck_DT" FROM AUFTRAG WHERE "WSA_ID" = 1)"_s).isValid());
    EXPECT_TRUE(Gespeichert(uR"(SELECT COUNT(*) FROM CONFIGUSER WHERE "CU_Key" CONTAINING 'Vorschau_Auftrag')"_s)
                    .toInt()
                > 0);

    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auftrag"_s, u"Vorschau"_s}));
    v = TDruckUmgebung::Vorschau(u"Vorschau_Auftrag"_s);
    ASSERT_NE(v, nullptr);
    auto* Drucken = v->findChild<QAbstractButton*>(u"B_Drucken"_s);
    ASSERT_NE(Drucken, nullptr);
    Klicken(Drucken);
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"auftrag.pdf"_s), u"Auftrag"_s, u"Nr. 1"_s));
    EXPECT_FALSE(f->ui.E_LetzterDruck_DT->text().isEmpty());
    EXPECT_TRUE(Gespeichert(uR"(SELECT "WSA_LetzterDruck_DT" FROM AUFTRAG WHERE "WSA_ID" = 1)"_s).isValid());
    v->close();

    db().exec(uR"(INSERT INTO ANGEBOT ("ANG_ID", "ANG_Zustand", "ANG_Kunde_Name", "ANG_BasisStundenlohnBrutto",
        "ANG_Arbeiten_UStProzent") VALUES (7, 'angelegt', 'Clausen', 60, 19))"_s);
    TF_Angebot* a = Gezeigt(TF_Angebot::Fensterzeigen(false));
    ASSERT_TRUE(MenueWaehlen(a, {u"Report"_s, u"Angebot"_s, u"Vorschau"_s}));
    report::ReportPreview* av = TDruckUmgebung::Vorschau(u"Vorschau_Angebot"_s);
    ASSERT_NE(av, nullptr);
    EXPECT_GE(av->pageCount(), 1);
    av->close();
    EXPECT_TRUE(a->ui.E_LetzterDruck_DT->text().isEmpty());
    EXPECT_FALSE(Gespeichert(uR"(SELECT "ANG_LetzterDruck" FROM ANGEBOT WHERE "ANG_ID" = 7)"_s).isValid());
    // The quote's "Drucken" prints on the printer of "Auftrag" and stamps.
    ASSERT_TRUE(MenueWaehlen(a, {u"Report"_s, u"Angebot"_s, u"Drucken"_s}));
    EXPECT_TRUE(TitelMitNr(Druck->Abholen(u"auftrag.pdf"_s), u"Angebot"_s, u"Nr. 7"_s));
    EXPECT_TRUE(Gespeichert(uR"(SELECT "ANG_LetzterDruck" FROM ANGEBOT WHERE "ANG_ID" = 7)"_s).isValid());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The PDF copy: "AU_" + the number in eight digits + the creation day itself (18:00 stays on its
// day) + the customer's name cleaned, in the document folder, opened; a second copy takes a free
// name; the "pdf" button appears with the first copy and opens the copy.
TEST_F(BelegdruckFensterAuftrag, PdfKopieUndPdfKnopf)
{
    const struct {
        QString Name;
        QString Datei;
    } Faelle[] = {{u"Arnold"_s, u"AU_00000001_20230315_Arnold.pdf"_s},
                  {u"../x"_s, u"AU_00000001_20230315___x.pdf"_s},
                  {u"a/b*"_s, u"AU_00000001_20230315_a_b_.pdf"_s}};
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Datei.toStdString());
        Leeren();
        db().exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
            VALUES ('voll', 40000, 1900, TRUE))"_s);
        Einstellen({{u"Basis_OrdnerDokumente"_s, Druck->Dokumente()}});
        for (const QString& d : QDir(Druck->Dokumente()).entryList(QDir::Files))
            QFile::remove(QDir(Druck->Dokumente()).filePath(d));
        Druck->Geoeffnet.clear();
        ZweiAuftraege(c.Name);
        TF_Auftrag* f = OeffnenMitArnold();
        EXPECT_FALSE(f->ui.B_PDFzeigen->isVisible());

        Taste(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        const QString Pfad = QDir(Druck->Dokumente()).filePath(c.Datei);
        ASSERT_TRUE(QFile::exists(Pfad)) << QDir(Druck->Dokumente()).entryList().join(u", "_s).toStdString();
        EXPECT_TRUE(TitelMitNr(PdfTextLesen(Pfad), u"Auftrag"_s, u"Nr. 1"_s));
        EXPECT_EQ(Druck->Geoeffnet, QStringList{Pfad});
        EXPECT_TRUE(f->ui.B_PDFzeigen->isVisible());
        Klicken(f->ui.B_PDFzeigen);
        EXPECT_EQ(Druck->Geoeffnet, (QStringList{Pfad, Pfad}));

        ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auftrag"_s, u"Als PDF speichern und anzeigen"_s}));
        const QString Zweite = Pfad.chopped(4) + u"_01.pdf"_s;
        EXPECT_TRUE(QFile::exists(Zweite));
        EXPECT_EQ(Druck->Geoeffnet.value(2), Zweite);
        // The other order has no copy: its button hides.
        ZeileKlicken(f, u"AUFTRAG"_s, u"WSA_ID"_s, u"2"_s);
        EXPECT_FALSE(f->ui.B_PDFzeigen->isVisible());
        EXPECT_EQ(QDir(Druck->Dokumente()).entryList(QDir::Files).size(), 2);
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
        delete f;
    }
}

// "Auswahl" / "Drucken": the shown orders on the printer of "Auftrag_Liste", each with the totals
// the window shows for it, and their sums; the quote window prints its list the same way.
TEST_F(BelegdruckFensterAuftrag, ListeDerAngezeigtenAuftraege)
{
    ZweiAuftraege();
    Auftrag(3, u"Claas"_s, 60);
    Arbeit(3, 1, u"Bremse"_s, 3600, u"NULL"_s, u"30"_s);
    Druck->DruckerSpeichern(u"Auftrag_Liste"_s, u"liste.pdf"_s);
    TF_Auftrag* f = OeffnenMitArnold();
    QStringList Summen;
    for (QLineEdit* e : {f->ui.E_WSA_AuftragNetto, f->ui.E_WSA_AuftragUSt, f->ui.E_WSA_AuftragBrutto})
        Summen << TDruckUmgebung::Betrag(e->text());
    const QString Arnold = Summen.join(u' ');
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auswahl"_s, u"Drucken"_s}));
    const QString Text = Druck->Abholen(u"liste.pdf"_s);
    for (const QString& e : {u"Aufträge"_s, u"----- Total -----"_s, u"----- Material -----"_s, u"----- Arbeiten -----"_s,
                             u"1 15.03.2023 Arnold OK abholbereit 20"_s, u"2 "_s, u"3 "_s, Arnold, u"Summen:"_s})
        EXPECT_TRUE(Text.contains(e)) << e.toStdString() << "\n---\n" << Text.toStdString();
    // The sums: Arnold's gross plus Claas's 30,00 fixed price; no stamp from a list.
    const double Brutto = f->ui.E_WSA_AuftragBrutto->text().section(u' ', 0, 0).replace(u',', u'.').toDouble() + 30;
    EXPECT_TRUE(Text.contains(QLocale(QLocale::German).toString(Brutto, 'f', 2))) << Text.toStdString();
    EXPECT_FALSE(Gespeichert(uR"(SELECT "WSA_LetzterDruck_DT" FROM AUFTRAG WHERE "WSA_ID" = 1)"_s).isValid());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The layout preview the global settings ask for: without any order the message; otherwise the
// order window opens with the newest order and previews it.
TEST_F(BelegdruckFensterAuftrag, LayoutVorschauZeigtDenNeuestenAuftrag)
{
    const TBelegfensterAngemeldet Angemeldet;
    TFcockpit::LayoutVorschauZeigen(u"Auftrag"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Es sind noch keine Datensätze für \"Auftrag\" vorhanden. Bitte geben Sie "
                                       u"sie in \""_s
                                       + TabellenAnzeigeName(u"AUFTRAG"_s) + u"\" ein."_s});
    dialoge->clear();
    if (TF_Auftrag* f = FensterRegister::Offen<TF_Auftrag>())
        delete f;

    ZweiAuftraege();
    Auftrag(9, u"Neu"_s, 60);
    db().exec(uR"(UPDATE AUFTRAG SET "WSA_created_DT" = 10 WHERE "WSA_ID" = 9)"_s);
    TFcockpit::LayoutVorschauZeigen(u" auftrag "_s);
    TF_Auftrag* f = FensterRegister::Offen<TF_Auftrag>();
    ASSERT_NE(f, nullptr);
    report::ReportPreview* v = TDruckUmgebung::Vorschau(u"Vorschau_Auftrag"_s);
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->pageCount(), 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
