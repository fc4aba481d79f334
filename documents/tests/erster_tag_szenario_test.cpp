// A new shop's first sale from an empty database, worked with keyboard and mouse only: the VAT
// rate and an article entered in their windows, the settings the program asks for entered in the
// settings window it opens, a quote with the article and a labour line, the order made from it,
// the invoice made from the order, its payment, and the invoice printed into a PDF file that is
// read back. Nothing is written to the database but by the windows.
#include "masterdata/tests/erster_tag_fixture.h"

#include "documents/AngebotFenster.h"
#include "documents/AuftragFenster.h"
#include "documents/Belegfenster.h"
#include "documents/DebRechFenster.h"
#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "shell/fenster/Umsatzsteuer.h"
#include "shell/schilder/Druckereinrichtung.h"
#include "database/tests/belegdruck_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString Nachfrage = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert "
                          u"für \"%1\"  eintragen werden.      \r\nMöchten Sie diesen Wert jetzt eintragen?"_s;

class ErsterTagSzenario : public ErsterTagTest {
protected:
    // The control the settings window opens on blinks without pauses: the run stays short.
    void SetUp() override
    {
        ErsterTagTest::SetUp();
        ControlBlinkenPauseMs = 0;
    }
    void TearDown() override
    {
        ControlBlinkenPauseMs = 200;
        ErsterTagTest::TearDown();
    }
    // The window brought to the front, as a click on it does.
    static void Gezeigt(QWidget* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // In the settings window the program opened: the entry added to the list by its context menu,
    // then saved with "Speichern".
    void ListenEintragHinzufuegen(const QString& Name, const QString& Eintrag)
    {
        TFEin_Basis* e = FensterRegister::Offen<TFEin_Basis>();
        ASSERT_TRUE(e);
        Gezeigt(e);
        auto* Liste = e->findChild<QListWidget*>(Name);
        ASSERT_TRUE(Liste && Liste->isVisible()) << Name.toStdString();
        dialoge->clear();
        dialoge->answerText(Eintrag);
        Klicken(Liste->viewport(), QPoint(8, Liste->viewport()->height() - 8), Qt::RightButton);
        ASSERT_TRUE(MenuePunktKlicken(u"Eintrag hinzufügen"_s));
        EXPECT_EQ(Meldungen(), QStringList{u"Bitte geben Sie den neuen Eintrag ein"_s});
        Gezeigt(e);
        Klicken(e->Bspeichern);
        ASSERT_FALSE(FensterRegister::Offen<TFEin_Basis>());
    }
    // In the settings window the program opened: each value typed into its field (a list's
    // entry chosen with the arrow keys), then saved with "Speichern".
    static bool EinstellungenEintragen(const QList<std::pair<QString, QString>>& Werte)
    {
        TFEin_Basis* e = FensterRegister::Offen<TFEin_Basis>();
        if (!e)
            return false;
        Gezeigt(e);
        for (const auto& [Name, Wert] : Werte) {
            QWidget* c = WinControlNachName(Name, e);
            if (!c || !c->isVisible()) {
                ADD_FAILURE() << "nicht zu sehen: " << Name.toStdString();
                return false;
            }
            if (auto* Liste = qobject_cast<QComboBox*>(c)) {
                // The window opened on the list drops it down; the user closes it and goes down
                // the entries with the arrow keys.
                EXPECT_TRUE(Liste->view()->isVisible()) << Name.toStdString();
                Taste(Qt::Key_Escape);
                Gezeigt(e);
                EXPECT_TRUE(FokusIn(Liste)) << Name.toStdString();
                for (int i = 0; i <= Liste->count() && Liste->currentText() != Wert; ++i)
                    Taste(Qt::Key_Down);
                EXPECT_EQ(Liste->currentText(), Wert) << Name.toStdString();
            } else {
                Klicken(c, QPoint(6, c->height() / 2));
                Taste(Qt::Key_A, Qt::ControlModifier);
                Tippen(Wert);
            }
            Taste(Qt::Key_Tab);
        }
        Klicken(e->Bspeichern);
        return !FensterRegister::Offen<TFEin_Basis>();
    }
};

TEST_F(ErsterTagSzenario, VomLeerenBestandZurBezahltenRechnungAlsPdf)
{
    BelegfensterAnmelden();
    NeuStarten();

    // The VAT rate, in its window.
    auto* ust = AusDemCockpit<TFUST>(u"Umsatzsteuer"_s, u"FUST"_s);
    ASSERT_TRUE(ust);
    Klicken(ust->ui.Babbrechen);
    Klicken(ust->ui.Bneu);
    Tippen(u"voll"_s);
    Taste(Qt::Key_Tab);
    Tippen(u"1.1.24"_s);
    Taste(Qt::Key_Tab);
    Tippen(u"19"_s);
    Klicken(ust->ui.CB_IstStandard, QPoint(8, ust->ui.CB_IstStandard->height() / 2));
    Klicken(ust->ui.Bneu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    ust->close();

    // An article group, in its window: an article needs one.
    auto* gruppen = AusDemCockpit<TF_Artikelgruppen>(u"Artikelgruppen"_s, u"F_Artikelgruppen"_s);
    ASSERT_TRUE(gruppen);
    if (gruppen->Kopf().AQ == AQ_Suchen)
        Klicken(gruppen->ui.Babbrechen);
    Klicken(gruppen->ui.Bneu);
    Klicken(gruppen->ui.E_Text);
    Tippen(u"Zubehör"_s);
    Klicken(gruppen->ui.Bneu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    gruppen->close();

    // The article with its sale price, its group and VAT taken from their lookups.
    auto* art = AusDemCockpit<TF_Artikel>(u"Artikel"_s, u"F_Artikel"_s);
    ASSERT_TRUE(art);
    Klicken(art->ui.Babbrechen);
    Klicken(art->ui.Bneu);
    Klicken(art->ui.E_Bezeichnung1);
    Tippen(u"Klingel Ding"_s);
    Klicken(art->ui.E_Artikelgruppe);
    {
        Dialoge g;
        g.Bei([](QWidget*) { Taste(Qt::Key_Return); });
        Taste(Qt::Key_F12);
        EXPECT_EQ(g.Offen(), 0);
    }
    Klicken(art->ui.Bneu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    ReiterKlicken(art->ui.PC, art->ui.TS_ArtikelVK);
    Klicken(art->ui.B_VK_Neu);
    Klicken(art->ui.DTP_ArtikelVK_GueltigAb, QPoint(12, art->ui.DTP_ArtikelVK_GueltigAb->height() / 2));
    Taste(Qt::Key_Tab);
    Klicken(art->ui.E_ArtikelVK_USTbezeichnung);
    {
        Dialoge d;
        d.Bei([](QWidget*) { Taste(Qt::Key_Return); });
        Taste(Qt::Key_F12);
        EXPECT_EQ(d.Offen(), 0);
    }
    Klicken(art->ui.E_ArtikelVK_VK);
    Tippen(u"11,90"_s);
    Klicken(art->ui.B_VK_Neu);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    art->close();

    // The quote.
    auto* ang = AusDemCockpit<TF_Angebot>(u"Angebote"_s, u"F_Angebot"_s);
    ASSERT_TRUE(ang);
    if (ang->Kopf().AQ == AQ_Suchen)
        Klicken(ang->ui.Babbrechen);
    // The hourly rate is asked for and entered in the settings window the program opens.
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(ang->ui.Bneu);
    EXPECT_EQ(Meldungen().value(0).trimmed(), Nachfrage.arg(u"Neuauftrag Stundensatz"_s));
    ASSERT_TRUE(EinstellungenEintragen({{u"E_WSA_Stundensatz"_s, u"60"_s}}));
    // Then the VAT of the labour, chosen from the rates.
    dialoge->clear();
    Gezeigt(ang);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(ang->ui.Bneu);
    EXPECT_EQ(Meldungen().value(0).trimmed(), Nachfrage.arg(u"Umsatzsteuersatz für Ihren Arbeitstunden-Satz"_s));
    ASSERT_TRUE(EinstellungenEintragen({{u"CoB_WSA_StundensatzUSTbezeichnung"_s, u"voll"_s}}));
    // As the program says, the window opened again takes the settings.
    EXPECT_EQ(Meldungen().value(1).trimmed(), u"Öffnen Sie nach dem Speichern Ihrer Eingaben wieder das Fenster \"Auftrag\" "
                                    u"und führen die Funktion erneut aus"_s);
    dialoge->clear();
    ang->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ang = AusDemCockpit<TF_Angebot>(u"Angebote"_s, u"F_Angebot"_s);
    ASSERT_TRUE(ang);
    if (ang->Kopf().AQ == AQ_Suchen)
        Klicken(ang->ui.Babbrechen);
    Klicken(ang->ui.Bneu);
    ASSERT_EQ(ang->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    // The state's list is dropped down for a choice.
    ASSERT_TRUE(ang->ui.Cob_Zustand->view()->isVisible());
    ASSERT_TRUE(PopupEintragKlicken(u"angelegt"_s));
    Gezeigt(ang);
    Klicken(ang->ui.E_Kontaktname);
    Tippen(u"Sommer"_s);
    Klicken(ang->ui.E_KontaktMobil);
    Tippen(u"0171 2345"_s);
    Klicken(ang->ui.Bneu);
    ASSERT_NE(ang->Kopf().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // Its material: the article taken from the lookup the line's article field opens (F12), two of them.
    ReiterKlicken(ang->ui.PC_Angebot, ang->ui.TS_Material);
    Klicken(ang->ui.B_Material_Neu);
    Klicken(ang->ui.E_Material_ID);
    {
        Dialoge d;
        d.Bei([](QWidget*) { Taste(Qt::Key_Return); });
        Taste(Qt::Key_F12);
        EXPECT_EQ(d.Offen(), 0);
    }
    Klicken(ang->ui.E_Material_Menge, QPoint(ang->ui.E_Material_Menge->width() - 6, ang->ui.E_Material_Menge->height() / 2));
    Tippen(u"2"_s);
    Taste(Qt::Key_Tab);
    Klicken(ang->ui.B_Material_Neu);

    // A labour line: half an hour.
    ReiterKlicken(ang->ui.PC_Angebot, ang->ui.TS_Arbeiten);
    Klicken(ang->ui.BzeileNeu);
    Klicken(ang->ui.E_Arbeiten_Text);
    Tippen(u"Klingel montieren"_s);
    Klicken(ang->ui.E_Arbeiten_Minuten);
    Tippen(u"30"_s);
    Taste(Qt::Key_Tab);
    Klicken(ang->ui.BzeileNeu);
    EXPECT_EQ(ang->ui.E_Angebot_Brutto->text(), u"53,80 €"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // The order made from the quote.
    ASSERT_TRUE(MenueWaehlen(ang, {u"Extras"_s, u"Auftrag erzeugen"_s}));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    auto* auf = FensterRegister::Offen<TF_Auftrag>();
    ASSERT_TRUE(auf);
    Gezeigt(auf);
    EXPECT_EQ(auf->ui.E_WSA_AuftragBrutto->text(), u"53,80 €"_s);

    // Done: ready for pick-up. Saving asks for the priority, whose list a new shop has not filled:
    // its entry is added in the settings window the program opens on it.
    // Choosing the state starts the change.
    Klicken(auf->ui.Cob_Zustand);
    ASSERT_TRUE(PopupEintragKlicken(u"OK abholbereit"_s));
    Gezeigt(auf);
    ASSERT_EQ(auf->Kopf().AQ, AQ_Aendern);
    // The quote passes the customer's name on, not the phone, which an order needs.
    Klicken(auf->ui.E_KontaktMobil);
    Tippen(u"0171 2345"_s);
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(auf->ui.Baendern);
    EXPECT_EQ(Meldungen().value(0).trimmed(), Nachfrage.arg(u"Priorität"_s));
    ASSERT_EQ(auf->Kopf().AQ, AQ_Aendern);
    ListenEintragHinzufuegen(u"LB_Prioritaeten"_s, u"normal"_s);
    dialoge->clear();
    Gezeigt(auf);
    Klicken(auf->ui.Cob_Prioritaet);
    ASSERT_TRUE(PopupEintragKlicken(u"normal"_s));
    Gezeigt(auf);
    Klicken(auf->ui.Baendern);
    ASSERT_NE(auf->Kopf().AQ, AQ_Aendern) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // The invoice made from the order.
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenueWaehlen(auf, {u"Extras"_s, u"Rechnung erzeugen"_s}));
    dialoge->clear();
    auto* rg = FensterRegister::Offen<TFDebRech>();
    ASSERT_TRUE(rg);
    Gezeigt(rg);
    EXPECT_EQ(rg->ui.E_BetragRechung_Brutto->text(), u"53,80"_s);
    EXPECT_EQ(rg->ui.E_BetragOffen->text(), u"53,80"_s);

    // Paid in full.
    QTabBar* Reiter = rg->ui.PCdebRech->tabBar();
    Klicken(Reiter, Reiter->tabRect(rg->ui.PCdebRech->indexOf(rg->ui.TS_Zahlungen)).center());
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(rg->ui.BzahlungNeu);
    // A new shop has no payment account yet: it is added in the settings window, and the invoice
    // window, closed for it, opened again.
    EXPECT_EQ(Meldungen().value(0).trimmed(), Nachfrage.arg(u"Zahlungs-Eingangskonto"_s));
    ListenEintragHinzufuegen(u"LB_DebRech_ZahlungEinganskonto"_s, u"Kasse"_s);
    dialoge->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rg = AusDemCockpit<TFDebRech>(u"Debitoren-Rechnungen"_s, u"FDebRech"_s);
    ASSERT_TRUE(rg);
    // The list opens with the invoices of a period a new shop has not set: "Ansicht" / "Alle".
    ASSERT_TRUE(MenueWaehlen(rg, {u"Ansicht"_s, u"Alle"_s}));
    ASSERT_EQ(rg->ui.DBG_DebRechHead->model()->rowCount(), 1);
    ZelleKlicken(rg->ui.DBG_DebRechHead, 0);
    Reiter = rg->ui.PCdebRech->tabBar();
    Klicken(Reiter, Reiter->tabRect(rg->ui.PCdebRech->indexOf(rg->ui.TS_Zahlungen)).center());
    Klicken(rg->ui.BzahlungNeu);
    ASSERT_EQ(rg->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Klicken(rg->ui.Cob_ZahlungEingangsKonto);
    ASSERT_TRUE(PopupEintragKlicken(u"Kasse"_s));
    Gezeigt(rg);
    Klicken(rg->ui.E_ZahlungBetrag);
    Tippen(u"53,80"_s);
    // The day: today, which the date field offers when entered.
    Klicken(rg->ui.DTP_ZahlungDatum, QPoint(12, rg->ui.DTP_ZahlungDatum->height() / 2));
    Taste(Qt::Key_Tab);
    Klicken(rg->ui.BzahlungNeu);
    EXPECT_NE(rg->Zahlungen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    EXPECT_EQ(rg->ui.E_BetragGezahlt->text(), u"53,80"_s);
    EXPECT_EQ(rg->ui.E_BetragOffen->text(), u"0,00"_s);
    EXPECT_EQ(ListenSpalten(rg->ui.DBG_DebRechHead, {u"Brutto"_s, u"Zahlungen"_s}), QStringList{u"53,80 €|53,80 €"_s});

    // Printed into a PDF file, the printer chosen in the dialog the first print opens.
    const QString Pdf = QDir(ordner()).filePath(u"Rechnung.pdf"_s);
    {
        Dialoge d;
        d.Bei([&Pdf](QWidget* w) {
            auto* e = qobject_cast<TDruckereinrichtung*>(w);
            ASSERT_NE(e, nullptr);
            Klicken(e->Cob_Drucker);
            ASSERT_TRUE(PopupEintragKlicken(u"PDF-Datei"_s));
            Klicken(e->E_Datei);
            Taste(Qt::Key_A, Qt::ControlModifier);
            Tippen(Pdf);
            Klicken(e->B_OK);
        });
        ASSERT_TRUE(MenueWaehlen(rg, {u"Report"_s, u"Rechnung"_s, u"Drucken"_s}));
        EXPECT_EQ(d.Offen(), 0);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    const QString Text = PdfTextLesen(Pdf);
    for (const QString& Stelle : {u"Klingel Ding"_s, u"Klingel montieren"_s, u"zu zahlender Betrag 53,80"_s})
        EXPECT_TRUE(Text.contains(Stelle)) << Stelle.toStdString() << "\n---\n" << Text.toStdString();
}

} // namespace
} // namespace korv::test
