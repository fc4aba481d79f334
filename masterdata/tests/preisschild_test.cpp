// The label designer worked as its user works it: a label created for a window chosen in the
// function list, its standard format and margins checked, fields placed and shrunk to the page,
// a barcode field that names two values refused, a name used twice refused, a stored text
// chosen and emptied, and the label previewed through the postal-codes window with its current
// record; the window opened through the dispatcher.
#include "shell/tests/schild_fixture.h"
#include "controls/FensterRegister.h"

#include "controls/Komponenten.h"
#include "database/tests/query_rows.h"
#include "masterdata/Preisschild.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/report/ReportModel.h"
#include "platform/print/ReportPreview.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/fenster/Postleitzahlen.h"
#include "shell/fenster/ShellFenster.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class PreisschildTest : public SchildTest {
protected:
    void SetUp() override
    {
        SchildTest::SetUp();
        ControlBlinkenPauseMs = 1;
        ProgFuncWartePauseMs = 10;
        ShellFensterAnmelden();
        StammdatenFensterAnmelden();
        db().exec(u"DELETE FROM POSTLEITZAHLEN"_s);
        db().exec({
            uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (34117, 'Kassel', 'HE'))"_s,
            uR"(INSERT INTO POSTLEITZAHLEN ("PLZ_PLz", "PLZ_Ort", "PLZ_Bundesland") VALUES (80331, 'München', 'BY'))"_s,
        });
    }
    void TearDown() override
    {
        ControlBlinkenPauseMs = 200;
        ProgFuncWartePauseMs = 100;
        ProgFuncZielSetzen(u"Schilder/Etiketten"_s, {});
        ProgFuncZielSetzen(u"Postleitzahlen"_s, {});
        ProgFuncZielSetzen(u"Umsatzsteuer"_s, {});
        SchildTest::TearDown();
    }
    // The designer shown; over an empty label list the first search leaves it searching, and the
    // user cancels that before creating a label.
    static TF_Preisschild* Oeffnen()
    {
        TF_Preisschild* f = Gezeigt(TF_Preisschild::Fensterzeigen());
        if (f->Kopf().AQ == AQ_Suchen)
            Klicken(f->ui.Babbrechen);
        return f;
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }

    // Picks an item of a drop-down list as the user's choice does: the list has the focus.
    static void Waehlen(QComboBox* c, const QString& Text)
    {
        const int i = c->findText(Text);
        ASSERT_GE(i, 0) << Text.toStdString();
        c->setFocus();
        (void)QTest::qWaitFor([c] { return c->hasFocus(); }, 1000);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Types into an edit and leaves it for the next control (a check may send the focus back).
    static void TippenUndVerlassen(QLineEdit* e, const QString& Text, QWidget* Naechstes)
    {
        Tippen(e, Text);
        Naechstes->setFocus();
        QTest::qWait(20);
    }
    // A new label of the postal-codes window with its page; saved.
    void SchildNeu(TF_Preisschild* f, const QString& Name, int Hoehe, int Breite, int Rand)
    {
        Klicken(f->ui.Bneu);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        Tippen(f->ui.E_PS_Name, Name);
        Waehlen(f->ui.CobBereich, u"Postleitzahlen"_s);
        Tippen(f->ui.E_PS_Hoehe, QString::number(Hoehe));
        Tippen(f->ui.E_PS_Breite, QString::number(Breite));
        for (QLineEdit* e : {f->ui.E_PS_RandLinks, f->ui.E_PS_RandRechts, f->ui.E_PS_RandOben, f->ui.E_PS_RandUnten})
            Tippen(e, QString::number(Rand));
        Klicken(f->ui.Bneu);
    }
    void FeldNeu(TF_Preisschild* f)
    {
        f->ui.PC->setCurrentWidget(f->ui.TS_Felder);
        Klicken(f->ui.B_FeldNeu);
        ASSERT_EQ(f->Feld().AQ, AQ_Neu);
    }
};

TEST_F(PreisschildTest, OeffnetUeberDenDispatcherOhneMeldung)
{
    QWidget* Form = nullptr;
    EXPECT_TRUE(ProgFunc_Ausfuehren(u"Verwaltung"_s, u"Schilder/Etiketten"_s, &Form, true, false));
    ASSERT_TRUE(Form);
    EXPECT_EQ(Form, FensterRegister::Offen<TF_Preisschild>());
    EXPECT_EQ(Form->windowTitle(), u"Schilder/Etiketten"_s);
    auto* f = FensterRegister::Offen<TF_Preisschild>();
    EXPECT_EQ(f->ui.Cob_PSF_Typ->count(), 6);
    EXPECT_EQ(f->ui.Cob_PSF_BarcodeTyp->count(), 13);
    EXPECT_LT(f->ui.CobBereich->findText(u"Tacho-Maßzahl"_s), 0);
    EXPECT_LT(f->ui.CobBereich->findText(u"----- System"_s), 0);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Choosing a topic fills chapter and topic; a heading fills neither; A5 sets its size; margins
// that leave less than half the width are reported with the larger margin focused.
TEST_F(PreisschildTest, FensterwahlFormatUndSeitenpruefung)
{
    TF_Preisschild* f = Oeffnen();
    Klicken(f->ui.Bneu);
    Waehlen(f->ui.CobBereich, u"----- Auftragswesen"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_TRUE(f->ui.E_PS_Bereich->text().isEmpty());
    EXPECT_TRUE(f->ui.E_PS_Thema->text().isEmpty());
    Waehlen(f->ui.CobBereich, u"Aufträge"_s);
    EXPECT_EQ(f->ui.E_PS_Bereich->text(), u"Auftragswesen"_s);
    EXPECT_EQ(f->ui.E_PS_Thema->text(), u"Aufträge"_s);

    Waehlen(f->ui.Cob_PS_Standardformat, u"A5"_s);
    EXPECT_EQ(f->ui.E_PS_Hoehe->text(), u"210"_s);
    EXPECT_EQ(f->ui.E_PS_Breite->text(), u"148"_s);
    EXPECT_TRUE(Meldungen().isEmpty());
    Waehlen(f->ui.Cob_PS_Standardformat, u"A6"_s);
    EXPECT_EQ(f->ui.E_PS_Breite->text(), u"105"_s);
    TippenUndVerlassen(f->ui.E_PS_RandLinks, u"30"_s, f->ui.E_PS_Name);
    EXPECT_TRUE(Meldungen().isEmpty());
    TippenUndVerlassen(f->ui.E_PS_RandRechts, u"30"_s, f->ui.E_PS_Name);
    ASSERT_EQ(Meldungen().size(), 1) << Meldungen().join(u" // "_s).toStdString();
    EXPECT_EQ(Meldungen().first(),
              u"Bitte überprüfen Sie Ihre Seiteneinstellungen: Die Breite der Seite ist zu weniger als 50 Prozent nutzbar."_s);
    (void)QTest::qWaitFor([f] { return f->ui.E_PS_RandRechts->hasFocus(); }, 1000);
    EXPECT_TRUE(f->ui.E_PS_RandRechts->hasFocus());
    Klicken(f->ui.Babbrechen);
}

// A field running over the right margin is shrunk when its width or left edit is left, and
// reported when another edit is; a barcode field with two values and a label name used twice
// are refused; "[leer]" stores the text ID -1.
TEST_F(PreisschildTest, FelderPruefenUndSpeichern)
{
    TextAnlegen(7, u"Angebot"_s, u"Nur heute"_s);
    TF_Preisschild* f = Oeffnen();
    SchildNeu(f, u"Preis O'Neill"_s, 50, 100, 5);
    EXPECT_EQ(Zeilen(uR"(SELECT "PS_Name", "PS_Bereich", "PS_Thema", "PS_Hoehe", "PS_Breite" FROM PREISSCHILD)"_s),
              QStringList{u"Preis O'Neill|Stammdaten|Postleitzahlen|50|100"_s});

    FeldNeu(f);
    EXPECT_EQ(f->ui.Cob_PSF_Typ->currentText(), u"Text aus Tabellenfeld"_s);
    EXPECT_TRUE(f->ui.CB_PSF_HiGruDurchsichtig->isChecked());
    EXPECT_GT(f->ui.Cob_PSF_TabFelder->findText(u"|PLZ_Ort"_s, Qt::MatchEndsWith), -1);
    Tippen(f->ui.E_PSF_Name, u"Ort"_s);
    Tippen(f->ui.E_PSF_oben, u"0"_s);
    Tippen(f->ui.E_PSF_Hoehe, u"8"_s);
    TippenUndVerlassen(f->ui.E_PSF_Links, u"70"_s, f->ui.E_PSF_Name);
    TippenUndVerlassen(f->ui.E_PSF_Breite, u"30"_s, f->ui.E_PSF_Name);
    EXPECT_EQ(f->ui.E_PSF_Breite->text(), u"20"_s); // ends at the right margin
    EXPECT_EQ(f->ui.L_PSF_Masse->text(), u"(mm)"_s);
    EXPECT_TRUE(f->ui.E_PSF_Breite->hasFocus()); // where it flashed
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    f->ui.E_PSF_Name->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(f->ui.E_PSF_Breite->text(), u"20"_s); // fits now: left alone
    // A width that is not the edit left stays, and the field is reported.
    f->ui.E_PSF_Breite->setText(u"30"_s);
    TippenUndVerlassen(f->ui.E_PSF_oben, u"0"_s, f->ui.E_PSF_Name);
    EXPECT_EQ(f->ui.E_PSF_Breite->text(), u"30"_s);
    ASSERT_EQ(Meldungen().size(), 1) << Meldungen().join(u" // "_s).toStdString();
    EXPECT_EQ(Meldungen().first(), u"Bitte überprüfen Sie Ihre Feld- und Seiteneinstellungen.\r\nDas Feld ist "
                                   u"(zumindest teilweise) außerhalb der sichtbaren Breite."_s);
    TippenUndVerlassen(f->ui.E_PSF_Links, u"75"_s, f->ui.E_PSF_Name);
    EXPECT_EQ(f->ui.E_PSF_Breite->text(), u"15"_s);

    // The value lists of the target window's main grid, with the place.
    Waehlen(f->ui.Cob_PSF_TabFelder, f->ui.Cob_PSF_TabFelder->itemText(f->ui.Cob_PSF_TabFelder->findText(u"|PLZ_Ort"_s, Qt::MatchEndsWith)));
    EXPECT_EQ(f->ui.LB_PSF_TabFelder->count(), 1);
    Klicken(f->ui.B_FeldNeu);
    EXPECT_EQ(f->Feld().AQ, AQ_Abbrechen);
    EXPECT_EQ(Zeilen(uR"(SELECT "PSF_Name", "PSF_Typ", "PSF_Links", "PSF_Breite" FROM PSFELD)"_s),
              QStringList{u"Ort|Text aus Tabellenfeld|75|15"_s});

    // A barcode needs exactly one value.
    FeldNeu(f);
    Tippen(f->ui.E_PSF_Name, u"Code"_s);
    Waehlen(f->ui.Cob_PSF_Typ, u"Barcode"_s);
    EXPECT_TRUE(f->ui.GB_PSF_Barcode->isVisibleTo(f));
    EXPECT_FALSE(f->ui.RG_PSF_Ausrichtung->isVisibleTo(f));
    Tippen(f->ui.E_PSF_oben, u"10"_s);
    Tippen(f->ui.E_PSF_Links, u"0"_s);
    Tippen(f->ui.E_PSF_Hoehe, u"10"_s);
    Tippen(f->ui.E_PSF_Breite, u"40"_s);
    for (const QString& Feld : {u"|PLZ_Ort"_s, u"|PLZ_PLz"_s})
        Waehlen(f->ui.Cob_PSF_TabFelder,
                f->ui.Cob_PSF_TabFelder->itemText(f->ui.Cob_PSF_TabFelder->findText(Feld, Qt::MatchEndsWith)));
    Klicken(f->ui.B_FeldNeu);
    EXPECT_EQ(f->Feld().AQ, AQ_Neu);
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_EQ(Meldungen().last(), u"Bitte wählen Sie GENAU EIN Tabellenfeld aus."_s);
    f->ui.LB_PSF_TabFelder->setCurrentRow(1);
    Klicken(f->ui.B_PSF_TabFeldEntfernen);
    Klicken(f->ui.B_FeldNeu);
    EXPECT_EQ(f->Feld().AQ, AQ_Abbrechen);
    EXPECT_EQ(Zeilen(uR"(SELECT "PSF_Typ", "PSF_BarcodeTyp", "PSF_TabFelder" FROM PSFELD WHERE "PSF_Name" = 'Code')"_s).value(0).section(u'|', 0, 1),
              u"Barcode|EAN-13"_s);

    // A stored text chosen, then emptied with "[leer]": -1 prints nothing.
    FeldNeu(f);
    Tippen(f->ui.E_PSF_Name, u"Werbung"_s);
    Waehlen(f->ui.Cob_PSF_Typ, u"Text aus Datenbank"_s);
    Tippen(f->ui.E_PSF_oben, u"25"_s);
    Tippen(f->ui.E_PSF_Links, u"0"_s);
    Tippen(f->ui.E_PSF_Hoehe, u"8"_s);
    Tippen(f->ui.E_PSF_Breite, u"40"_s);
    Waehlen(f->ui.Cob_PSF_FesterText, u"Schilder | Angebot | 1"_s);
    EXPECT_EQ(f->ui.E_PSF_ID_FesterText->text(), u"7"_s);
    EXPECT_EQ(f->ui.RE->toPlainText(), u"Nur heute"_s);
    Waehlen(f->ui.Cob_PSF_FesterText, u"[leer]"_s);
    EXPECT_EQ(f->ui.E_PSF_ID_FesterText->text(), u"-1"_s);
    Klicken(f->ui.B_FeldNeu);
    EXPECT_EQ(Zeilen(uR"(SELECT "PSF_FesterTextID" FROM PSFELD WHERE "PSF_Name" = 'Werbung')"_s), QStringList{u"-1"_s});

    // A second label of the same name, for any window, is refused.
    const int Vorher = int(Meldungen().size());
    f->ui.PC->setCurrentWidget(f->ui.TS_Basis);
    Klicken(f->ui.Bneu);
    Tippen(f->ui.E_PS_Name, u"Preis O'Neill"_s);
    Waehlen(f->ui.CobBereich, u"Aufträge"_s);
    Tippen(f->ui.E_PS_Hoehe, u"20"_s);
    Tippen(f->ui.E_PS_Breite, u"20"_s);
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    ASSERT_EQ(Meldungen().size(), Vorher + 1);
    EXPECT_EQ(Meldungen().last(), u"Es ist bereits ein Datensatz vorhanden mit:  Name = Preis O'Neill."_s);
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM PREISSCHILD"_s), QStringList{u"1"_s});
    Klicken(f->ui.Babbrechen);
}

// The designer's preview runs through the target window: the postal-codes window shows its
// current record on the label, and of two labels of that window the designer's own is shown
// without asking.
TEST_F(PreisschildTest, VorschauUeberDasPostleitzahlenFenster)
{
    SchildAnlegen(1, u"Erstes"_s, u"Postleitzahlen"_s, 30, 60);
    FeldAnlegen(1, 1, {{u"PSF_Typ"_s, u"'Text statisch'"_s}, {u"PSF_TextStatisch"_s, u"'Falsches'"_s},
                       {u"PSF_Hoehe"_s, u"8"_s}, {u"PSF_Breite"_s, u"40"_s}});
    SchildAnlegen(2, u"Ortsschild"_s, u"Postleitzahlen"_s, 40, 80, 5, 5, 5, 5);
    FeldAnlegen(2, 1, {{u"PSF_Typ"_s, u"'Text aus Tabellenfeld'"_s},
                       {u"PSF_TabFelder"_s, u"'PLZ  |PLZ_PLz' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Ort  |PLZ_Ort'"_s},
                       {u"PSF_Hoehe"_s, u"8"_s}, {u"PSF_Breite"_s, u"60"_s}});
    TF_Postleitzahlen* plz = Gezeigt(TF_Postleitzahlen::Fensterzeigen(false));
    Tippen(plz->ui.Eschnellsuche, u"München"_s);
    QTest::keyClick(plz->ui.Eschnellsuche, Qt::Key_Return);
    ASSERT_EQ(plz->ui.E_Ort->text(), u"München"_s);

    TF_Preisschild* f = Oeffnen();
    Tippen(f->ui.Eschnellsuche, u"Ortsschild"_s);
    QTest::keyClick(f->ui.Eschnellsuche, Qt::Key_Return);
    ASSERT_EQ(f->ui.E_PS_Name->text(), u"Ortsschild"_s);
    f->MenueEintrag(u"Vorschau1"_s)->trigger();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    ASSERT_NE(SchildReport(), nullptr);
    EXPECT_EQ(SchildReport()->name, u"PS_Ortsschild"_s);
    const auto* Text = SchildReport()->findAs<report::TextObject>(u"Feld1"_s);
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->text, u"80331 München"_s);
    ASSERT_NE(SchildVorschau(), nullptr);
    EXPECT_TRUE(SchildVorschau()->isVisible());
    EXPECT_TRUE(VorschauSchildName.isEmpty());

    // While a field is being edited the preview asks to save first.
    f->ui.PC->setCurrentWidget(f->ui.TS_Felder);
    Klicken(f->ui.B_FeldNeu);
    f->MenueEintrag(u"Vorschau1"_s)->trigger();
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_EQ(Meldungen().last(), u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
    Klicken(f->ui.B_FeldAbbrechen);
}

} // namespace
} // namespace korv::test
