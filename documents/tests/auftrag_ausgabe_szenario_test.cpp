// A customer's order from the counter to the mail, in one piece, as the shop works it: the order
// entered for a customer found by the contact lookup, a labour and a material line typed in,
// printed with Ctrl+P (the order and, at its first print, the pick-up note), its PDF copy made and
// opened again from the "pdf" button, the mail handed to the mail program and the follow-up
// answered "Ja". What was printed is read back from the PDF files, what was opened and mailed is
// captured, and what was stored is read back from the database.
#include "documents/tests/belegdruck_fenster_fixture.h"
#include "documents/tests/werkstattkopf_fixture.h"

#include "platform/mail/tests/mail_capture.h"
#include "tests/support/EditKnoepfe.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

namespace korv::test {
namespace {

class AuftragAusgabeSzenario : public WerkstattkopfTest {
protected:
    void SetUp() override
    {
        WerkstattkopfTest::SetUp();
        Druck = std::make_unique<TDruckUmgebung>();
        db().exec(QStringList{
            u"DELETE FROM TEXTE"_s,
            uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Text") VALUES (5, '{\rtf1 Ihr Rad ist fertig.}'))"_s,
            uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Text") VALUES (6, '{\rtf1 Bis bald!}'))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Anrede", "KT_Vorname", "KT_Name", "KT_Adresse1", "KT_PLZ", "KT_Ort",
                "KT_Mobil", "KT_EMail") VALUES (501, 'Frau', 'Eva', 'Sommer', 'Weg 1', '29221', 'Celle', '0171 5',
                'eva@example.org'))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name", "KT_Ort") VALUES (502, 'Ole', 'Sommerfeld', 'Celle'))"_s});
        for (const auto& [Key, ID] : {std::pair{u"Basis_WSA_MailTextAnKundeVorPreis"_s, 5},
                                      std::pair{u"Basis_WSA_MailTextAnKundeNachPreis"_s, 6}})
            ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, ID, Tdatentyp::i, false));
        Einstellen({{u"Basis_WSA_Zustand"_s, u"angelegt\r\nKunde informiert\r\nGEBUCHT"_s},
                    {u"Basis_OrdnerDokumente"_s, Druck->Dokumente()},
                    {u"Basis_WSA_MailAnKunde_Betreff"_s, u"Ihr Auftrag"_s},
                    {u"Basis_WSA_MailAnKunde_ZustandNachSenden"_s, u"Kunde informiert"_s},
                    {u"Basis_WSA_MailAnKundeSendeNotiz"_s, u"Mail gesendet"_s}});
        Druck->DruckerSpeichern(u"Auftrag"_s, u"auftrag.pdf"_s);
    }
    void TearDown() override
    {
        db().exec(u"DELETE FROM TEXTE"_s);
        WerkstattkopfTest::TearDown();
        Druck.reset();
    }

    // The row of the lookup's list that shows the key, taken with "OK".
    static void KontaktNehmen(QWidget* d, const QString& Schluessel)
    {
        auto* g = d->findChild<TDBGrid_plus*>(u"DBGsuchergebnis"_s);
        ASSERT_NE(g, nullptr);
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        int Zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(u"KT_ID"_s)->index()).toString() == Schluessel)
                Zeile = r;
        ASSERT_GE(Zeile, 0) << Schluessel.toStdString();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(Zeile, 0)).center());
        QTest::mouseClick(d->findChild<QPushButton*>(u"BallesUebernehmen"_s), Qt::LeftButton);
    }
    static void SeiteKlicken(TF_Auftrag* f, QWidget* Seite)
    {
        QTabBar* b = f->ui.PC_Auftrag->tabBar();
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(f->ui.PC_Auftrag->indexOf(Seite)).center());
        ASSERT_EQ(f->ui.PC_Auftrag->currentWidget(), Seite);
    }
    static QString Verlauf(TF_Auftrag* f) { return MehrzeiligerText(f, u"M_Info_Verlauf"_s); }

    std::unique_ptr<TDruckUmgebung> Druck;
};

TEST_F(AuftragAusgabeSzenario, AuftragGedrucktAlsPdfGezeigtGemailtUndNachgetragen)
{
    TF_Auftrag* f = Auftraege();
    auto& u = f->ui;

    // The order: the customer found by the typed part of her name, then saved.
    NeuKlicken(f);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Tippen(u.E_Kontaktname, u"Somm"_s);
    {
        Dialoge d;
        d.Bei([](QWidget* Dialog) { KontaktNehmen(Dialog, u"501"_s); });
        QTest::keyClick(u.E_KontaktID, Qt::Key_F12);
        EXPECT_EQ(d.Offen(), 0);
    }
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_EQ(u.E_Kontaktname->text(), u"Sommer"_s);
    EXPECT_EQ(u.E_KontaktMail->text(), u"eva@example.org"_s);
    Klicken(u.Bneu);
    ASSERT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    const QStringList Nummer = Zeilen(uR"(SELECT "WSA_ID" FROM AUFTRAG)"_s);
    ASSERT_EQ(Nummer.size(), 1);
    const QString ID = Nummer.first();

    // A labour line of 30 minutes at the rate of 60,00 an hour.
    SeiteKlicken(f, u.TS_Arbeiten);
    Klicken(u.BzeileNeu);
    Tippen(u.E_WSAA_Text, u"Laufrad zentrieren"_s);
    Tippen(u.E_WSAA_Minuten, u"30"_s);
    Klicken(u.BzeileNeu);
    // Two tubes at 8,90.
    SeiteKlicken(f, u.TS_Material);
    Klicken(u.B_Material_Neu);
    Tippen(u.E_Material_Text1, u"Schlauch 28 Zoll"_s);
    Tippen(u.E_Material_Menge, u"2"_s);
    Tippen(u.E_Material_Brutto_1Einheit, u"8,90"_s);
    Klicken(u.B_Material_Neu);
    EXPECT_EQ(Zeilen(uR"(SELECT "WSAA_Text", "WSAA_Sekunden" FROM AUFTRAGARBEITEN WHERE "WSAA_AuftragID" = %1)"_s.arg(ID)),
              QStringList{u"Laufrad zentrieren|1800"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT "WSAM_Text1", "WSAM_Menge", "WSAM_Brutto_1Einheit" FROM AUFTRAGMATERIAL
        WHERE "WSAM_AuftragID" = %1)"_s.arg(ID)),
              QStringList{u"Schlauch 28 Zoll|2|8.9"_s});
    ASSERT_EQ(u.E_WSA_AuftragBrutto->text(), u"47,80 €"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // Ctrl+P at its first print: the order, then the pick-up note beside it, each with the
    // customer, the lines and the window's total; the stamp is stored.
    Taste(Qt::Key_P, Qt::ControlModifier);
    const QString Auftrag = Druck->Abholen(u"auftrag.pdf"_s);
    const QString Abholschein = Druck->Abholen(u"auftrag_01.pdf"_s);
    EXPECT_TRUE(TitelMitNr(Auftrag, u"Auftrag"_s, u"Nr. "_s + ID)) << Auftrag.toStdString();
    EXPECT_TRUE(TitelMitNr(Abholschein, u"Abholschein"_s, u"Nr. "_s + ID)) << Abholschein.toStdString();
    for (const QString& Text : {Auftrag, Abholschein})
        for (const QString& e : {u"Frau Eva Sommer"_s, u"Weg 1"_s, u"29221 Celle"_s, u"eva@example.org"_s,
                                 u"Laufrad zentrieren"_s, u"Schlauch 28 Zoll"_s,
                                 u"Voraussichtlicher Endbetrag "_s + TDruckUmgebung::Betrag(u.E_WSA_AuftragBrutto->text())})
            EXPECT_TRUE(Text.contains(e)) << e.toStdString() << "\n---\n" << Text.toStdString();
    EXPECT_FALSE(u.E_LetzterDruck_DT->text().isEmpty());
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAG WHERE "WSA_LetzterDruck_DT" IS NOT NULL)"_s), QStringList{u"1"_s});

    // The PDF copy in the document folder, named by number, creation day and customer, opened;
    // the "pdf" button comes with it and opens it again.
    EXPECT_FALSE(u.B_PDFzeigen->isVisible());
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Auftrag"_s, u"Als PDF speichern und anzeigen"_s}));
    const QDate Erstellt = QDate(1899, 12, 30).addDays(
        qint64(Zeilen(uR"(SELECT "WSA_created_DT" FROM AUFTRAG)"_s).value(0).toDouble()));
    const QString Kopie = QDir(Druck->Dokumente())
                              .filePath(u"AU_%1_%2_Sommer.pdf"_s.arg(ID.toInt(), 8, 10, QChar(u'0'))
                                            .arg(Erstellt.toString(u"yyyyMMdd"_s)));
    ASSERT_TRUE(QFile::exists(Kopie)) << QDir(Druck->Dokumente()).entryList(QDir::Files).join(u", "_s).toStdString();
    EXPECT_TRUE(TitelMitNr(PdfTextLesen(Kopie), u"Auftrag"_s, u"Nr. "_s + ID));
    EXPECT_EQ(Druck->Geoeffnet, QStringList{Kopie});
    ASSERT_TRUE(u.B_PDFzeigen->isVisible());
    Klicken(u.B_PDFzeigen);
    EXPECT_EQ(Druck->Geoeffnet, (QStringList{Kopie, Kopie}));

    // The mail to the customer, and "Ja" to the follow-up.
    MailCapture Mail;
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenueWaehlen(f, {u"Mail"_s, u"Mail an Kunden (Aktueller Auftrag)"_s}));
    ASSERT_TRUE(Mail.called());
    const QStringList a = Mail.arguments();
    EXPECT_EQ(MailOption(a, u"--to"_s), u"eva@example.org"_s);
    EXPECT_EQ(MailOption(a, u"--subject"_s), u"Ihr Auftrag"_s);
    EXPECT_EQ(MailOption(a, u"--body"_s), u"Sehr geehrte Frau Sommer, \r\n\r\nIhr Rad ist fertig.\r\nDer Gesamt-Bruttopreis "
                                      u"beträgt: 47,80 €\r\n\r\n\r\nBis bald!"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Soll nun der Datensatz \r\n- den neuen Zustand \"Kunde informiert\" \r\n- die "
                                       u"Sendenotiz \"Mail gesendet\" (+ Datum/Zeit) \r\nerhalten?"_s});

    // Stored: the new state and the time-stamped note, beside the print stamp and the lines; the
    // window shows them on the same order.
    const QRegularExpression Notiz(uR"(^Mail gesendet \d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d$)"_s);
    const QStringList Kopf = Zeilen(uR"(SELECT "WSA_Zustand", "WSA_TextVerlauf", "WSA_Kunde_ID", "WSA_Kunde_EMail"
        FROM AUFTRAG)"_s);
    ASSERT_EQ(Kopf.size(), 1);
    const QStringList Werte = Kopf.first().split(u'|');
    ASSERT_EQ(Werte.size(), 4) << Kopf.first().toStdString();
    EXPECT_EQ(Werte[0], u"Kunde informiert"_s);
    EXPECT_TRUE(Notiz.match(Werte[1]).hasMatch()) << Werte[1].toStdString();
    EXPECT_EQ(Werte[2], u"501"_s);
    EXPECT_EQ(Werte[3], u"eva@example.org"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAG WHERE "WSA_LetzterDruck_DT" IS NOT NULL)"_s), QStringList{u"1"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAGARBEITEN)"_s), QStringList{u"1"_s});
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM AUFTRAGMATERIAL)"_s), QStringList{u"1"_s});
    EXPECT_EQ(u.E_Kontaktname->text(), u"Sommer"_s);
    EXPECT_EQ(u.Cob_Zustand->currentText(), u"Kunde informiert"_s);
    EXPECT_TRUE(Notiz.match(Verlauf(f)).hasMatch()) << Verlauf(f).toStdString();
    EXPECT_EQ(u.E_WSA_AuftragBrutto->text(), u"47,80 €"_s);
}

} // namespace
} // namespace korv::test
