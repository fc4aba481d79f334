// Labels printed from a data window as its user prints them, through the window's menu
// "Report / Schild/Etikett": every kind of field at its millimetre position on a page of the
// label's true size, the printer asked once per workstation and label and stored, a cancelled
// printer choice storing and printing nothing, the choice among several labels, the messages of
// a window without labels and of a label without fields, and the one preview keeping its place.
#include "shell/tests/schild_fixture.h"

#include "core/Benutzer.h"
#include "database/settings/Druckerwahl.h"
#include "database/tests/query_rows.h"
#include "platform/report/ReportModel.h"
#include "platform/print/ReportPreview.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/fenster/Postleitzahlen.h"
#include "shell/schilder/Druckereinrichtung.h"
#include "shell/schilder/SchildInhalte.h"
#include "tests/support/Bedienung.h"
#include "tests/support/FileMode.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class SchildDruckTest : public SchildTest {
protected:
    void SetUp() override
    {
        SchildTest::SetUp();
        db().exec(u"DELETE FROM POSTLEITZAHLEN"_s);
        db().exec({
            uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (34117, 'Kassel', 'HE'))"_s,
            uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (80331, 'München', 'BY'))"_s,
        });
        ASSERT_TRUE(dir.isValid());
        DateiA = dir.filePath(u"etiketten.pdf"_s);
        DateiB = dir.filePath(u"zweit.pdf"_s);
        report::addFilePrinter(u"Etikettendrucker"_s, DateiA);
        report::addFilePrinter(u"Zweitdrucker"_s, DateiB);
    }

    // The postal codes window showing Kassel as its current record.
    TF_Postleitzahlen* KasselZeigen()
    {
        TF_Postleitzahlen* f = Gezeigt(TF_Postleitzahlen::Fensterzeigen(false));
        Tippen(f->ui.Eschnellsuche, u"Kassel"_s);
        QTest::keyClick(f->ui.Eschnellsuche, Qt::Key_Return);
        EXPECT_EQ(f->ui.E_Ort->text(), u"Kassel"_s);
        return f;
    }

    // A label of the postal codes window with one field of every kind.
    void PreisschildAnlegen()
    {
        SchildAnlegen(1, u"Preis"_s, u"Postleitzahlen"_s, 50, 100, 5, 4, 5, 4);
        TextAnlegen(7, u"Angebot"_s, uR"({\rtf1\ansi\deff0 {\b Nur} heute\par})"_s);
        BildAnlegen(3, u"Logo"_s, Qt::red);
        FeldAnlegen(1, 1, {{u"PSF_Typ"_s, u"'Text aus Tabellenfeld'"_s},
                           {u"PSF_TabFelder"_s, u"'Postleitzahl  |PLZ_PLz' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Ort  |PLZ_Ort'"_s},
                           {u"PSF_Oben"_s, u"2"_s}, {u"PSF_Links"_s, u"3"_s}, {u"PSF_Hoehe"_s, u"8"_s},
                           {u"PSF_Breite"_s, u"60"_s}, {u"PSF_SchriftArt"_s, u"'DejaVu Sans'"_s},
                           {u"PSF_SchriftGroesse"_s, u"10"_s}});
        FeldAnlegen(1, 2, {{u"PSF_Typ"_s, u"'Text statisch'"_s}, {u"PSF_TextStatisch"_s, u"'Fahrradladen'"_s},
                           {u"PSF_Oben"_s, u"12"_s}, {u"PSF_Links"_s, u"10"_s}, {u"PSF_Hoehe"_s, u"8"_s},
                           {u"PSF_Breite"_s, u"50"_s}, {u"PSF_SchriftArt"_s, u"'DejaVu Sans'"_s},
                           {u"PSF_SchriftStilFett"_s, u"TRUE"_s}, {u"PSF_RahmenOben"_s, u"TRUE"_s},
                           {u"PSF_RahmenUnten"_s, u"TRUE"_s}});
        FeldAnlegen(1, 3, {{u"PSF_Typ"_s, u"'Text aus Datenbank'"_s}, {u"PSF_FesterTextID"_s, u"7"_s},
                           {u"PSF_Oben"_s, u"22"_s}, {u"PSF_Links"_s, u"3"_s}, {u"PSF_Hoehe"_s, u"8"_s},
                           {u"PSF_Breite"_s, u"40"_s}, {u"PSF_SchriftArt"_s, u"'DejaVu Sans'"_s}});
        FeldAnlegen(1, 4, {{u"PSF_Typ"_s, u"'Bild aus Datenbank'"_s}, {u"PSF_FestesBildID"_s, u"3"_s},
                           {u"PSF_Oben"_s, u"2"_s}, {u"PSF_Links"_s, u"70"_s}, {u"PSF_Hoehe"_s, u"10"_s},
                           {u"PSF_Breite"_s, u"20"_s}});
        FeldAnlegen(1, 5, {{u"PSF_Typ"_s, u"'Linie'"_s}, {u"PSF_Oben"_s, u"38"_s}, {u"PSF_Links"_s, u"3"_s},
                           {u"PSF_Hoehe"_s, u"0"_s}, {u"PSF_Breite"_s, u"40"_s}, {u"PSF_RahmenDicke"_s, u"6"_s}});
        FeldAnlegen(1, 6, {{u"PSF_Typ"_s, u"'Barcode'"_s}, {u"PSF_BarcodeTyp"_s, u"'Code128B'"_s},
                           {u"PSF_TabFelder"_s, u"'Ort  |PLZ_Ort'"_s}, {u"PSF_Oben"_s, u"22"_s},
                           {u"PSF_Links"_s, u"48"_s}, {u"PSF_Hoehe"_s, u"14"_s}, {u"PSF_Breite"_s, u"40"_s},
                           {u"PSF_BarcodeZoom"_s, u"10"_s}});
    }

    static report::PrinterSettings Gespeichert(const QString& ReportName, bool* Vorhanden = nullptr)
    {
        report::PrinterSettings s;
        const bool v = DruckerEinstellungLesen(ArbeitsplatzName(0), ReportName, s);
        if (Vorhanden)
            *Vorhanden = v;
        return s;
    }
    static int DruckerZeilen()
    {
        return queryRows(db().connection(), u"SELECT COUNT(*) FROM CONFIGPRINTER"_s).value(0).toInt();
    }
    // Chooses the printer in the printer-setup dialog and confirms.
    void DruckerWaehlen(const QString& Drucker, const QString& Erwartet = {})
    {
        NaechsterDialog([Drucker, Erwartet](QDialog* d) {
            auto* e = qobject_cast<TDruckereinrichtung*>(d);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(d->windowTitle(), u"Drucker einrichten"_s);
            if (!Erwartet.isEmpty()) {
                EXPECT_EQ(e->Cob_Drucker->currentText(), Erwartet);
            }
            e->Cob_Drucker->setCurrentIndex(e->Cob_Drucker->findText(Drucker));
            Klicken(K<QPushButton>(d, u"B_OK"_s));
        });
    }
    void DruckerAbbrechen()
    {
        NaechsterDialog([](QDialog* d) {
            ASSERT_NE(qobject_cast<TDruckereinrichtung*>(d), nullptr);
            Klicken(K<QPushButton>(d, u"B_Abbrechen"_s));
        });
    }

    TempDir dir;
    QString DateiA, DateiB;
};

// Every kind of field lands where the designer put it, measured in millimetres from the label's
// corner plus its margins, with the current record's values; the page is the label's size.
TEST_F(SchildDruckTest, JedeFeldartAnIhrerStelleInMillimetern)
{
    PreisschildAnlegen();
    TF_Postleitzahlen* f = KasselZeigen();
    DruckerWaehlen(u"Etikettendrucker"_s);
    {
        OpenUmask offen;
        f->Menue.MI_Drucken_Schild->trigger();
    }
    EXPECT_EQ(dialogSchritte, 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    ASSERT_TRUE(QFile::exists(DateiA));
    // The label shows business data: readable by its owner only.
    EXPECT_EQ(fileMode(DateiA), 0600u);

    QSizeF Seite;
    const QList<PdfWort> w = PdfWoerter(DateiA, &Seite);
    // True size, not scaled to a sheet of paper.
    EXPECT_NEAR(Seite.width(), 100, 0.2);
    EXPECT_NEAR(Seite.height(), 50, 0.2);
    struct Soll {
        const char* Wort;
        double Links, Oben; // mm on the page: margin + field position
    };
    const Soll Stellen[] = {
        {"34117", 5 + 3, 4 + 2},        // table fields, in their order, one blank between
        {"Fahrradladen", 5 + 10, 4 + 12}, // static text, bold
        {"Nur", 5 + 3, 4 + 22},         // stored rich text printed plain
    };
    for (const Soll& s : Stellen) {
        const PdfWort* p = WortSuchen(w, QString::fromUtf8(s.Wort));
        ASSERT_NE(p, nullptr) << s.Wort;
        EXPECT_NEAR(p->Links, s.Links, 0.5) << s.Wort;
        EXPECT_NEAR(p->Oben, s.Oben, 0.5) << s.Wort;
    }
    const PdfWort* Ort = WortSuchen(w, u"Kassel"_s);
    ASSERT_NE(Ort, nullptr);
    EXPECT_NEAR(Ort->Oben, 4 + 2, 0.5); // same line as the code
    EXPECT_GT(Ort->Links, WortSuchen(w, u"34117"_s)->Rechts);
    ASSERT_NE(WortSuchen(w, u"heute"_s), nullptr);

    const QImage Bild = SeitenBild(DateiA, dir.path());
    ASSERT_FALSE(Bild.isNull());
    const QColor Logo = PixelBeiMm(Bild, 5 + 70 + 10, 4 + 2 + 5); // middle of the picture's box
    EXPECT_GT(Logo.red(), 200);
    EXPECT_LT(Logo.green(), 60);
    EXPECT_LT(PixelBeiMm(Bild, 5 + 3 + 20, 4 + 38).lightness(), 100);       // on the line
    EXPECT_GT(PixelBeiMm(Bild, 5 + 3 + 20, 4 + 38 + 1.5).lightness(), 200); // beside it
    EXPECT_LT(PixelBeiMm(Bild, 5 + 10 + 45, 4 + 12).lightness(), 100);      // frame at the top, beside the text
    EXPECT_EQ(BarcodesLesen(DateiA, dir.path()), QStringList{u"CODE-128:Kassel"_s});
}

// The first print on a workstation asks for the printer and stores it under "PS_" and the
// label's name; the next print uses it without asking; printing with the choice asks again,
// preset with the stored printer, and stores the new one.
TEST_F(SchildDruckTest, DruckerJeArbeitsplatzUndSchildGespeichertUndVerwendet)
{
    PreisschildAnlegen();
    TF_Postleitzahlen* f = KasselZeigen();

    DruckerWaehlen(u"Etikettendrucker"_s);
    f->Menue.MI_Drucken_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 1);
    bool Vorhanden = false;
    EXPECT_EQ(Gespeichert(u"PS_Preis"_s, &Vorhanden).printerName, u"Etikettendrucker"_s);
    EXPECT_TRUE(Vorhanden);
    EXPECT_EQ(DruckerZeilen(), 1);
    ASSERT_TRUE(QFile::remove(DateiA));

    f->Menue.MI_Drucken_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 1); // not asked again
    EXPECT_TRUE(QFile::exists(DateiA));
    EXPECT_FALSE(QFile::exists(DateiB));

    DruckerWaehlen(u"Zweitdrucker"_s, u"Etikettendrucker"_s);
    f->Menue.MI_DruckenMitWahl_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 2);
    EXPECT_TRUE(QFile::exists(DateiB));
    EXPECT_EQ(Gespeichert(u"PS_Preis"_s).printerName, u"Zweitdrucker"_s);
    EXPECT_EQ(DruckerZeilen(), 1);
    // Another workstation's choice is its own.
    report::PrinterSettings Anderer;
    EXPECT_FALSE(DruckerEinstellungLesen(u"ANDERER-PC"_s, u"PS_Preis"_s, Anderer));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Cancel in the printer choice cancels: no printer stored, nothing printed, no message; a stored
// choice survives a cancelled new choice.
TEST_F(SchildDruckTest, AbbrechenDerDruckerwahlSpeichertUndDrucktNichts)
{
    PreisschildAnlegen();
    TF_Postleitzahlen* f = KasselZeigen();

    DruckerAbbrechen();
    f->Menue.MI_Drucken_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 1);
    EXPECT_EQ(DruckerZeilen(), 0);
    EXPECT_FALSE(QFile::exists(DateiA));
    EXPECT_FALSE(QFile::exists(DateiB));

    DruckerWaehlen(u"Etikettendrucker"_s);
    f->Menue.MI_Drucken_Schild->trigger();
    ASSERT_TRUE(QFile::remove(DateiA));
    DruckerAbbrechen();
    f->Menue.MI_DruckenMitWahl_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 3);
    EXPECT_EQ(Gespeichert(u"PS_Preis"_s).printerName, u"Etikettendrucker"_s);
    EXPECT_FALSE(QFile::exists(DateiA));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    // The printer choice of any report tells its caller the same.
    DruckerAbbrechen();
    report::PrinterSettings s;
    EXPECT_FALSE(DruckerEinstellungenHolen(u"Auftrag"_s, s, false));
    EXPECT_EQ(DruckerZeilen(), 1);
}

// A value the barcode cannot hold is reported with the field's name; the label is then not
// printed, and its preview shows the rest.
TEST_F(SchildDruckTest, UnkodierbarerBarcodeWertNenntDasFeld)
{
    SchildAnlegen(1, u"Preis"_s, u"Postleitzahlen"_s, 30, 60);
    FeldAnlegen(1, 1, {{u"PSF_Typ"_s, u"'Barcode'"_s}, {u"PSF_Name"_s, u"'Preiscode'"_s},
                       {u"PSF_BarcodeTyp"_s, u"'EAN-13'"_s}, {u"PSF_TabFelder"_s, u"'Ort  |PLZ_Ort'"_s},
                       {u"PSF_Hoehe"_s, u"10"_s}, {u"PSF_Breite"_s, u"40"_s}});
    FeldAnlegen(1, 2, {{u"PSF_Typ"_s, u"'Text statisch'"_s}, {u"PSF_TextStatisch"_s, u"'Sonderpreis'"_s},
                       {u"PSF_Oben"_s, u"15"_s}, {u"PSF_Hoehe"_s, u"8"_s}, {u"PSF_Breite"_s, u"40"_s}});
    db().exec(u"INSERT INTO CONFIGPRINTER (\"CD_Arbeitsplatz\", \"CD_ReportName\", \"CD_Einstellung\") VALUES ('"_s
              + ArbeitsplatzName(0) + u"', 'PS_Preis', '{\"printer\":\"Etikettendrucker\"}')"_s);
    TF_Postleitzahlen* f = KasselZeigen();

    f->Menue.MI_Drucken_Schild->trigger();
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen().first().contains(u"\"Preiscode\""_s)) << Meldungen().first().toStdString();
    EXPECT_TRUE(Meldungen().first().contains(u"\"Kassel\""_s)) << Meldungen().first().toStdString();
    EXPECT_FALSE(QFile::exists(DateiA));

    f->Menue.MI_Vorschau_Schild->trigger();
    EXPECT_EQ(Meldungen().size(), 2);
    ASSERT_NE(SchildVorschau(), nullptr);
    EXPECT_TRUE(SchildVorschau()->isVisible());
}

// One label of the window's topic is taken without asking; with two the user chooses in the
// lookup list, and closing it prints nothing; the designer's preview names the one it wants.
TEST_F(SchildDruckTest, AuswahlUnterMehrerenSchildern)
{
    SchildAnlegen(1, u"Preis"_s, u"Postleitzahlen"_s, 30, 60);
    FeldAnlegen(1, 1, {{u"PSF_Typ"_s, u"'Text statisch'"_s}, {u"PSF_TextStatisch"_s, u"'Erstes'"_s},
                       {u"PSF_Hoehe"_s, u"8"_s}, {u"PSF_Breite"_s, u"40"_s}});
    SchildAnlegen(2, u"Regal"_s, u"Umsatzsteuer"_s, 30, 60);
    TF_Postleitzahlen* f = KasselZeigen();
    f->Menue.MI_Vorschau_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 0);
    ASSERT_NE(SchildReport(), nullptr);
    EXPECT_EQ(SchildReport()->name, u"PS_Preis"_s);
    QPointer<report::ReportPreview> Erste = SchildVorschau();
    ASSERT_TRUE(Erste);
    EXPECT_FALSE(Erste->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    SchildAnlegen(3, u"Zweites O'Neill"_s, u"Postleitzahlen"_s, 40, 80);
    FeldAnlegen(3, 1, {{u"PSF_Typ"_s, u"'Text statisch'"_s}, {u"PSF_TextStatisch"_s, u"'Zweites'"_s},
                       {u"PSF_Hoehe"_s, u"8"_s}, {u"PSF_Breite"_s, u"40"_s}});
    NaechsterDialog([](QDialog* d) {
        auto* s = qobject_cast<TFsuchergebnis*>(d);
        ASSERT_NE(s, nullptr);
        s->FDQsuchergebnis->fetchAll();
        EXPECT_EQ(s->FDQsuchergebnis->recordCount(), 2);
        Klicken(K<QPushButton>(d, u"Babbrechen"_s));
    });
    f->Menue.MI_Vorschau_Schild->trigger();
    EXPECT_EQ(dialogSchritte, 1);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    // Stopped before anything was built: the open preview is left alone.
    EXPECT_TRUE(Erste);
    EXPECT_EQ(SchildReport()->name, u"PS_Preis"_s);

    VorschauSchildName = u"Zweites O'Neill"_s;
    f->Menue.MI_Vorschau_Schild->trigger();
    VorschauSchildName.clear();
    EXPECT_EQ(dialogSchritte, 1);
    EXPECT_EQ(SchildReport()->name, u"PS_Zweites O'Neill"_s);
    EXPECT_DOUBLE_EQ(SchildReport()->page.paperWidth, 80);
    QTest::qWait(0);
    EXPECT_FALSE(Erste); // at most one label preview at a time
    ASSERT_NE(SchildVorschau(), nullptr);
}

// A window without labels and a label without fields say so, and nothing is shown.
TEST_F(SchildDruckTest, MeldungenOhneSchildUndOhneFelder)
{
    TF_Postleitzahlen* f = KasselZeigen();
    f->Menue.MI_Vorschau_Schild->trigger();
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(Meldungen().first(),
              u"Es wurden keine für dieses Fenster passenden Schilder gefunden.\r\nBitte legen Sie im Fenster "
              u"\"Schilder/Etiketten\" Etiketten oder Schilder für das Fenster \"Postleitzahlen\" an."_s);
    EXPECT_EQ(SchildVorschau(), nullptr);

    SchildAnlegen(1, u"Leer"_s, u"Postleitzahlen"_s, 30, 60);
    f->Menue.MI_Drucken_Schild->trigger();
    ASSERT_EQ(Meldungen().size(), 2);
    EXPECT_EQ(Meldungen().last(), u"Es wurden keine zugehörigen Datensätze mit Feldern für das Schild gefunden."_s);
    EXPECT_EQ(SchildVorschau(), nullptr);
    EXPECT_EQ(DruckerZeilen(), 0);
}

// The preview closed at a place, size and zoom comes back there the next time.
TEST_F(SchildDruckTest, VorschauBehaeltPlatzGroesseUndZoom)
{
    SchildAnlegen(1, u"Preis"_s, u"Postleitzahlen"_s, 30, 60);
    FeldAnlegen(1, 1, {{u"PSF_Typ"_s, u"'Text aus Tabellenfeld'"_s}, {u"PSF_TabFelder"_s, u"'Ort  |PLZ_Ort'"_s},
                       {u"PSF_Hoehe"_s, u"8"_s}, {u"PSF_Breite"_s, u"40"_s}});
    TF_Postleitzahlen* f = KasselZeigen();
    f->Menue.MI_Vorschau_Schild->trigger();
    report::ReportPreview* v = SchildVorschau();
    ASSERT_NE(v, nullptr);
    const auto* Text = SchildReport()->findAs<report::TextObject>(u"Feld1"_s);
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->text, u"Kassel"_s);
    v->setGeometry(110, 130, 880, 410);
    v->setZoom(1.5);
    v->close();
    QTest::qWait(0);
    EXPECT_EQ(SchildVorschau(), nullptr);

    f->Menue.MI_Vorschau_Schild->trigger();
    v = SchildVorschau();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->geometry(), QRect(110, 130, 880, 410));
    EXPECT_DOUBLE_EQ(v->zoom(), 1.5);

    // A place stored on a larger screen, partly off this one: the preview comes back inside the
    // work area, as large as the area allows.
    v->setGeometry(2500, 1900, 1800, 1400);
    v->close();
    QTest::qWait(0);
    f->Menue.MI_Vorschau_Schild->trigger();
    v = SchildVorschau();
    ASSERT_NE(v, nullptr);
    const QRect Bereich = v->screen()->availableGeometry();
    EXPECT_TRUE(Bereich.contains(v->frameGeometry())) << v->frameGeometry().x() << "," << v->frameGeometry().y() << " "
                                                      << v->frameGeometry().width() << "x" << v->frameGeometry().height();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Stored texts and pictures load by their keys; a missing row or bytes that are no picture
// leave the control and the picture as they were.
TEST_F(SchildDruckTest, TextUndBildAusDerDatenbank)
{
    TextAnlegen(7, u"Angebot"_s, uR"({\rtf1\ansi {\b Nur} heute\par})"_s);
    TextAnlegen(8, u"Schlicht"_s, u"Ohne Format"_s);
    BildAnlegen(3, u"Logo"_s, Qt::blue);
    db().exec(uR"(INSERT INTO BILDER ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", "BLD_Bild") VALUES (4, 'Schilder', 'Kaputt', 'kein Bild'))"_s);

    QTextEdit Edit;
    TextAusDBLaden(7, &Edit);
    EXPECT_EQ(Edit.toPlainText().trimmed(), u"Nur heute"_s);
    EXPECT_TRUE(Edit.document()->firstBlock().begin().fragment().charFormat().font().bold());
    TextAusDBLaden(99, &Edit);
    EXPECT_EQ(Edit.toPlainText().trimmed(), u"Nur heute"_s);
    TextAusDBLaden(8, &Edit);
    EXPECT_EQ(Edit.toPlainText(), u"Ohne Format"_s);

    QImage Bild;
    BildAusDBLaden(3, Bild);
    ASSERT_FALSE(Bild.isNull());
    EXPECT_GT(Bild.pixelColor(40, 20).blue(), 200);
    const QImage Vorher = Bild;
    BildAusDBLaden(4, Bild);
    EXPECT_EQ(Bild, Vorher);
    BildAusDBLaden(99, Bild);
    EXPECT_EQ(Bild, Vorher);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A workstation without any print system: the printer choice offers the PDF printer, which
// writes into a file the user names; the label printed there is read back. The dialog is as
// wide as its contents and its title need.
TEST_F(SchildDruckTest, EtikettInPdfDateiOhneDrucksystem)
{
    report::removeFilePrinters();
    PreisschildAnlegen();
    TF_Postleitzahlen* f = KasselZeigen();
    const QString Datei = dir.filePath(u"Etikett Kassel.pdf"_s);
    Dialoge d;
    d.Bei([&](QWidget* Dialog) {
        auto* Drucker = Dialog->findChild<QComboBox*>(u"Cob_Drucker"_s);
        auto* Pfad = Dialog->findChild<QLineEdit*>(u"E_Datei"_s);
        ASSERT_TRUE(Drucker && Pfad);
        EXPECT_TRUE(Drucker->findText(report::pdfPrinterName()) >= 0);
        EXPECT_GE(Dialog->width(), Dialog->sizeHint().width());
        EXPECT_GT(Dialog->width(), Dialog->fontMetrics().horizontalAdvance(Dialog->windowTitle()));
        // The PDF printer chosen in the printer list, the file named in its field.
        korv::test::Klicken(Drucker);
        EXPECT_TRUE(PopupEintragKlicken(report::pdfPrinterName()));
        EXPECT_TRUE(Pfad->isEnabled());
        korv::test::Klicken(Pfad);
        korv::test::Taste(Qt::Key_A, Qt::ControlModifier);
        korv::test::Tippen(Datei);
        korv::test::Taste(Qt::Key_Return);
    });
    ASSERT_TRUE(korv::test::MenueWaehlen(f, {u"Report"_s, u"Schild/Etikett"_s, u"Drucken"_s}));
    EXPECT_EQ(d.Offen(), 0);
    ASSERT_TRUE(QFile::exists(Datei)) << Meldungen().join(u"\n"_s).toStdString();
    const QString Text = report::test::runTool(u"pdftotext"_s, {Datei, u"-"_s});
    EXPECT_TRUE(Text.contains(u"Kassel"_s)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(u"Fahrradladen"_s)) << Text.toStdString();
    EXPECT_EQ(Gespeichert(u"PS_Preis"_s).pdfFile, Datei);

    // The next print goes into the same file without asking.
    ASSERT_TRUE(QFile::remove(Datei));
    ASSERT_TRUE(korv::test::MenueWaehlen(f, {u"Report"_s, u"Schild/Etikett"_s, u"Drucken"_s}));
    EXPECT_TRUE(QFile::exists(Datei));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
