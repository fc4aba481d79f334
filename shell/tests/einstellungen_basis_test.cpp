// The global settings window worked as its user works it, on a database with the whole schema:
// its pages and bound controls, opening on a control, recording, saving, refused values, the
// close question, the keys, the rights, and the moments at which it calls its parts.
#include "shell/tests/einstellungen_fixture.h"
#include "tests/support/Bedienung.h"
#include "database/settings/Zustandsfarben.h"
#include "core/Programm.h"
#include "controls/ControlAdapter.h"
#include "controls/FensterRegister.h"

#include "controls/Komponenten.h"
#include "core/ShellDienste.h"
#include "controls/fenster/Hinweise.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "database/settings/PrioFarben.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/StringGrid.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "shell/fenster/ShellFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/Rahmen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A part that notes what it saw at each moment the window calls it.
class ProtokollTeil : public TEinstellungsTeil {
public:
    QStringList* Protokoll = nullptr;
    bool SpeichernGelingt = true;
    static inline ProtokollTeil* Letzter = nullptr;

    QString Kaution(QWidget* Fenster) const
    {
        return qobject_cast<QLineEdit*>(WinControlNachName(u"E_MIA_KautionText"_s, Fenster))->text();
    }
    void VorDemLesen(QWidget* Fenster) override { *Protokoll << u"VorDemLesen:"_s + Kaution(Fenster); }
    void NachDemLesen(QWidget* Fenster) override { *Protokoll << u"NachDemLesen:"_s + Kaution(Fenster); }
    void VorDemSpeichern(QWidget* Fenster, TEinRecArr& Aenderungen) override
    {
        *Protokoll << u"VorDemSpeichern:%1"_s.arg(Aenderungen.size());
        // A part adds its own setting to the change list.
        auto* Wert = qobject_cast<QLineEdit*>(WinControlNachName(u"E_WSA_TerminUhrzeit"_s, Fenster));
        Wert->setText(u"17:30"_s);
        Aenderung_In_EinRec_Eintragen(Aenderungen, Fenster, Wert, true);
    }
    bool NachDemSpeichern(QWidget*) override
    {
        QVariant w;
        SQL_Lesen_ConfigAll(u"Basis"_s, u"Basis_WSA_TerminUhrzeit"_s, w, Tdatentyp::s);
        *Protokoll << u"NachDemSpeichern:"_s + w.toString();
        return SpeichernGelingt;
    }
};

const QString Verwerfen = u"Sie haben Werte in den Bearbeitungsfeldern des Fensters  Globale Einstellungen  "
                          u"geändert. Möchten Sie die Änderungen wirklich verwerfen?"_s;

TEST_F(EinstellungenBasis, EveryBoundSettingHasItsControlOnItsPagesAndIsRead)
{
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_Verleih_Koop3_User"_s, u"radhof"_s, Tdatentyp::s, false));
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Globale Einstellungen"_s);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    // Started with ten steps and no cancel button, a step after each of the ten stages.
    QStringList erwartet{u"Start 10 1 0"_s};
    for (int i = 0; i < 10; ++i)
        erwartet << u"Schritt 1 "_s;
    erwartet << u"Ende"_s;
    EXPECT_EQ(shell.Fortschritt, erwartet);

    int gebunden = 0;
    for (const TEinRec& r : GlobConfRec) {
        if (r.Bereich != u"Basis"_s || r.Control.isEmpty())
            continue;
        ++gebunden;
        QWidget* c = Control(r.Control);
        ASSERT_NE(c, nullptr) << r.Control.toStdString();
        EXPECT_EQ(c->objectName(), r.Control);
        const QString n = r.Control;
        const bool artPasst = n.startsWith(u"CLB_"_s)   ? qobject_cast<ui::CheckListBox*>(c) != nullptr
                              : n.startsWith(u"LB_"_s)  ? qobject_cast<QListWidget*>(c) != nullptr
                              : n.startsWith(u"CB"_s)   ? qobject_cast<QCheckBox*>(c) != nullptr
                              : n.startsWith(u"Cob_"_s, Qt::CaseInsensitive) ? qobject_cast<QComboBox*>(c) != nullptr
                                                                             : qobject_cast<QLineEdit*>(c) != nullptr;
        EXPECT_TRUE(artPasst) << n.toStdString() << " ist ein " << c->metaObject()->className();
        // The way up to the window passes only tab sheets of page controls and group boxes.
        int Blaetter = 0;
        for (QWidget* w = c; w != f; w = w->parentWidget())
            if (auto* s = qobject_cast<QStackedWidget*>(w->parentWidget()); s && qobject_cast<QTabWidget*>(s->parentWidget()))
                ++Blaetter;
        EXPECT_GE(Blaetter, 1) << n.toStdString();
    }
    EXPECT_GT(gebunden, 500);
    EXPECT_EQ(Control<QLineEdit>(u"E_Verleih_Koop3_User"_s)->text(), u"radhof"_s);
    // The design entries of a list and a default without a stored row.
    EXPECT_EQ(Control<QListWidget>(u"LB_WSA_Typ"_s)->count(), 3);
    EXPECT_TRUE(Control<QCheckBox>(u"CB_Allg_AutoFehlerLogMail"_s)->isChecked());
    EXPECT_TRUE(f->Bspeichern->isEnabled());
}

TEST_F(EinstellungenBasis, OpensOnTheControlOfAMissingSettingWithItsPagesShown)
{
    const struct {
        const char* control;
        const char* seiten;
    } faelle[] = {
        {"E_Verleih_Koop2_User", "Vermietung/Kooperation"},
        {"LB_WSSP_NabenEigenschaften", "Werkstatt"},
        {"CLB_TG_ZuMarkierendeFelder", "Verwaltung/Tagesgeschäft"},
        {"E_Lizenznehmer_Name1", "Firma"},
        {"Cob_Layout_Text_DebRech_Kopf_links", "Report-Layout/Debitoren-Rechnung"},
        {"E_Standard_WSA_Zustand", "Auftragswesen/Aufträge"},
        {"E_MailMAngebot_Betreff", "Vermietung/Mail Angebot"},
        {"E_WSA_Stundensatz", "Auftragswesen/Aufträge"},
        {"LB_Prioritaeten", "Verwaltung/Tagesgeschäft"},
    };
    // The control lies inside the window and inside every scrolled or clipping area around it:
    // the user sees it without looking for it.
    const auto GanzZuSehen = [](QWidget* c, QWidget* F) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect r(c->mapTo(F, QPoint()), c->size());
        for (QWidget* p = c->parentWidget(); p && p != F; p = p->parentWidget())
            if (!QRect(p->mapTo(F, QPoint()), p->size()).contains(r))
                return false;
        return F->rect().contains(r);
    };
    for (const auto& fall : faelle) {
        const QString name = QString::fromUtf8(fall.control);
        ASSERT_TRUE(FehlendeEinstellungAbfragen(name, u"Wert"_s, QString(), false, false, false)) << fall.control;
        TFEin_Basis* F = FensterRegister::Offen<TFEin_Basis>();
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(GezeigteSeiten(), QString::fromUtf8(fall.seiten)) << fall.control;
        EXPECT_TRUE(Control(name)->isVisibleTo(F)) << fall.control;
        EXPECT_TRUE(GanzZuSehen(Control(name), F)) << fall.control;
        EXPECT_TRUE(Control(name)->hasFocus() || !F->isActiveWindow()) << fall.control;
        // The whole window, its title bar included, lies on the screen.
        EXPECT_TRUE(F->screen()->availableGeometry().contains(F->frameGeometry())) << fall.control;
    }
    EXPECT_TRUE(dialoge->asked().isEmpty());
    EXPECT_FALSE(FehlendeEinstellungAbfragen(u"E_GibtEsNicht"_s, u"Wert"_s, QString(), false, false, false));
    EXPECT_EQ(Meldungen(), QStringList{u"Das Control \"E_GibtEsNicht\" konnte leider nicht gefunden werden."_s});
}

TEST_F(EinstellungenBasis, ATypedValueIsSavedWithEnterAndSeenByTheNextWindow)
{
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_Laender"_s, u"Polen"_s, Tdatentyp::s, false));
    GlobaleConfigsLesen();
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // The stored list lacks the design entry; the lists come back as they are shown.
    Tippen(u"E_MIA_KautionText"_s, u"Pfand 50 Euro"_s);
    Anklicken(Control(u"CB_WSA_TerminPruefen"_s));
    EXPECT_TRUE(Control<QCheckBox>(u"CB_WSA_TerminPruefen"_s)->isChecked());
    Taste(Qt::Key_Return);
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();

    EXPECT_EQ(Gespeichert(u"Basis_MIA_KautionText"_s).toString(), u"Pfand 50 Euro"_s);
    EXPECT_TRUE(Gespeichert(u"Basis_WSA_TerminPruefen"_s, "CA_Wert_B").toBool());
    EXPECT_EQ(Gespeichert(u"Basis_Laender"_s).toString(), u"Polen"_s);
    // A list in a group inside a group is not among those written with every save.
    EXPECT_FALSE(Gespeichert(u"Basis_WSSP_NabenEigenschaften"_s).isValid());
    EXPECT_EQ(shell.TimerEingestellt, 1);
    QVariant w;
    ASSERT_TRUE(EinstellungLesen(u"Basis"_s, u"Basis_MIA_KautionText"_s, w));
    EXPECT_EQ(w.toString(), u"Pfand 50 Euro"_s);

    // Another workstation's change reaches this program with the re-read after the next save.
    db().exec(uR"(INSERT INTO CONFIGALL ("CA_Bereich", "CA_Key", "CA_Wert_S") VALUES ('Basis', 'Firma_Name2', 'Anderer Platz'))"_s);
    f = Oeffnen();
    EXPECT_EQ(Control<QLineEdit>(u"E_MIA_KautionText"_s)->text(), u"Pfand 50 Euro"_s);
    EXPECT_EQ(Control<QLineEdit>(u"E_Lizenznehmer_Name2"_s)->text(), u"Anderer Platz"_s);
    Anklicken(f->Bspeichern);
    EXPECT_TRUE(Geschlossen());
    ASSERT_TRUE(EinstellungLesen(u"Basis"_s, u"Firma_Name2"_s, w));
    EXPECT_EQ(w.toString(), u"Anderer Platz"_s);
}

// The formats of the own numbers are offered as choices (the quote knows no origin): the one the
// user picks from the list is the one saved.
TEST_F(EinstellungenBasis, EigeneNummernBietenIhreFormateZurWahl)
{
    const QString Keine = u"Keine"_s, Jahr = u"Jahrl + Nr (1. im Jahr=1)"_s,
                  JahrHerkunft = u"Jahrl + Nr (1. im Jahr=1) + Herkunft + Herkunfts-Nr"_s,
                  Herkunft = u"Herkunft + Herkunfts-Nr"_s;
    const struct {
        QString Control, Schluessel;
        QStringList Formate;
        QString Gewaehlt;
    } Faelle[] = {{u"Cob_EigeneAngebotsNr"_s, u"Basis_Angebot_EigeneAngebotsnr_Format"_s, {Keine, Jahr}, Jahr},
                  {u"Cob_EigeneAuftragsNr"_s, u"Basis_Auftrag_EigeneAuftragsnr_Format"_s,
                   {Keine, Jahr, JahrHerkunft, Herkunft}, JahrHerkunft},
                  {u"Cob_DebRech_EigeneRGNr"_s, u"Basis_DebRech_EigeneRGnr_Format"_s,
                   {Keine, Jahr, JahrHerkunft, Herkunft}, Herkunft}};
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Control.toStdString());
        auto* Liste = Control<QComboBox>(c.Control);
        ASSERT_NE(Liste, nullptr);
        QStringList Eintraege;
        for (int i = 0; i < Liste->count(); ++i)
            Eintraege << Liste->itemText(i);
        EXPECT_EQ(Eintraege, c.Formate);
        // The list's entries chosen with the arrow keys, as the user goes down them.
        Anklicken(Liste);
        Liste->hidePopup();
        ASSERT_TRUE(QTest::qWaitFor([Liste] { return FokusIn(Liste); }));
        for (int i = 0; i < Liste->count() && Liste->currentText() != c.Gewaehlt; ++i)
            Taste(Qt::Key_Down);
        EXPECT_EQ(Liste->currentText(), c.Gewaehlt);
        Taste(Qt::Key_Tab);
    }
    Anklicken(f->Bspeichern);
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
    for (const auto& c : Faelle)
        EXPECT_EQ(Gespeichert(c.Schluessel).toString(), c.Gewaehlt) << c.Schluessel.toStdString();
}

// The captions a person reads: the label beside a field, a check box's or button's text, a
// group's title; each with its control. Sorted, so that two windows compare line by line.
QStringList AlleBeschriftungen(QWidget* Fenster)
{
    QStringList t;
    for (QLabel* l : Fenster->findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->buddy())
            t << l->buddy()->objectName() + u" = "_s + l->text();
    for (QAbstractButton* b : Fenster->findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty())
            t << b->objectName() + u" = "_s + b->text();
    for (QGroupBox* g : Fenster->findChildren<QGroupBox*>())
        t << g->objectName() + u" = "_s + g->title();
    t.sort();
    return t;
}

// The captions are the window's own texts, not words made from the names of the controls; a
// save does not change them.
TEST_F(EinstellungenBasis, BeschriftungenSindDieTexteDesFenstersUndBleibenNachDemSpeichern)
{
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    const QStringList Vorher = AlleBeschriftungen(f);
    struct Fall {
        const char* Control;
        const char* Beschriftung;
    };
    const Fall Faelle[] = {
        {"CB_Allg_ZustandGEBUCHTnichtAnbieten", "Zustand GEBUCHT wird nicht angeboten"},
        {"CB_AnzahlMaterial1WennLeer", "Material Anzahl 1 wenn keine Angabe"},
        {"Cob_FDQaktualisierenSekunden", "Sekunden-Intervall zum Aktualisieren der Datengitter"},
        {"CB_DBsichernOhneNachfrage", "Ohne Nachfrage sichern"},
        {"E_Firma_BezeichnungAbkuerzungIntern", "Name interne Abkürzung"},
        {"E_MailMAuftrBest_KoerperOben", "Oberer Teil."},
        {"E_MailMAngebot_KoerperUnten", "Unterer Teil."},
        {"CB_MailMAuftrBest_PDFimAnhang", "Mietauftrag als pdf im Anhang"},
        {"CB_MailMAuftrBest_BereichInBetreff", "Bereich anhängen"},
        {"Cob_Layout_Bild_Verleih_Kopf", "Kopf Logo"},
        {"Cob_Layout_Text_Verleih_NachOrtDatum", "Nach Ort/Datum"},
        {"Cob_Layout_Text_WerkstattAngebot_UnterDaten", "Unter Daten (Angebot)"},
        {"Cob_Layout_Text_Fahrt_Unterzeile", "Betriebsfahrten Unterzeile"},
        {"CoB_ArtikelimportFeld_VKpro1", "Aktueller VK/1"},
        {"CoB_ArtikelimportFeld_Barcode", "Barcode (EAN)"},
        {"E_ArtikelimportPreistyp_EKkalk", "Preistyp Wert"},
        {"GB_ArtikelImport", "Aktualiserung durch Import aus Textdatei"},
        {"GB_WSA_Stundensatz", "Neuauftrag: Stundensatz \u20AC"},
    };
    for (const Fall& c : Faelle) {
        const QString Name = QString::fromLatin1(c.Control);
        const QString Erwartet = QString::fromUtf8(c.Beschriftung);
        EXPECT_TRUE(Vorher.contains(Name + u" = "_s + Erwartet)) << c.Control;
    }

    // A change saved, the window opened again: every caption as before.
    Anklicken(Control(u"CB_WSA_TerminPruefen"_s));
    Anklicken(f->Bspeichern);
    ASSERT_TRUE(Geschlossen());
    f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(AlleBeschriftungen(f), Vorher);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
}

TEST_F(EinstellungenBasis, ARefusedValueIsNamedKeptAndLeftFocusedOnItsPage)
{
    const struct {
        const char* control;
        const char* key;
        const char* spalte;
        QString eingabe;
        const char* seiten;
        const char* grund;
    } faelle[] = {
        {"E_TelNr_Bloecke", "Basis_TelNr_Bloecke", "CA_Wert_I", u"drei"_s, "Allgemein",
         "Der Wert \"drei\" ist keine ganze Zahl."},
        {"E_MIA_KautionText", "Basis_MIA_KautionText", "CA_Wert_S", QString(3001, u'x'), "Vermietung/Basis",
         "Der Text ist mit 3001 Zeichen zu lang; erlaubt sind 3000 Zeichen."},
    };
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_TelNr_Bloecke"_s, 3, Tdatentyp::i, false));
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_MIA_KautionText"_s, u"Pfand"_s, Tdatentyp::s, false));
    GlobaleConfigsLesen();
    for (const auto& fall : faelle) {
        dialoge->clear();
        TFEin_Basis* f = Oeffnen();
        ASSERT_NE(f, nullptr);
        const QVariant vorher = Gespeichert(QLatin1String(fall.key), fall.spalte);
        Tippen(u"E_Lizenznehmer_Name3"_s, u"Filiale"_s);
        Tippen(QLatin1String(fall.control), fall.eingabe);
        // Away to another page before saving: the refusal brings the user back.
        Anklicken(Control(u"E_Verleih_Koop1_User"_s));
        Anklicken(f->Bspeichern);

        const QString meldung = Meldungen().join(u'\n');
        EXPECT_TRUE(meldung.contains(QLatin1String(fall.key) + u": "_s + QString::fromUtf8(fall.grund)))
            << meldung.toStdString();
        EXPECT_FALSE(meldung.contains(u"Firma_Name3"_s));
        EXPECT_EQ(Gespeichert(QLatin1String(fall.key), fall.spalte), vorher) << fall.control;
        EXPECT_EQ(Gespeichert(u"Firma_Name3"_s).toString(), u"Filiale"_s);
        ASSERT_FALSE(Geschlossen()) << fall.control;
        EXPECT_EQ(GezeigteSeiten(), QString::fromUtf8(fall.seiten));
        EXPECT_TRUE(HatFokus(Control(QLatin1String(fall.control)))) << fall.control;
        EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
        QVariant w;
        EinstellungLesen(u"Basis"_s, QLatin1String(fall.key), w);
        EXPECT_EQ(w.toString(), vorher.toString());

        // Closing now asks; the user discards.
        dialoge->answer(ui::DialogButton::Yes);
        f->close();
        EXPECT_TRUE(Geschlossen());
    }
}

TEST_F(EinstellungenBasis, TheCloseQuestionFollowsWhatTheUserDid)
{
    // Untouched: closes without a question.
    TFEin_Basis* f = Oeffnen();
    Anklicken(f->Babbrechen);
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(Meldungen().isEmpty());

    // A check box changed by code is not recorded.
    f = Oeffnen();
    Control<QCheckBox>(u"CB_WSA_TerminPruefen"_s)->setChecked(true);
    EXPECT_TRUE(f->EinRecArr.isEmpty());
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    Anklicken(f->Babbrechen);
    EXPECT_TRUE(Geschlossen());

    // An edit entered and left without a change, or typed back to what it showed, is no edit:
    // closing asks nothing.
    f = Oeffnen();
    Anklicken(Control(u"E_WSA_TerminUhrzeit"_s));
    Anklicken(Control(u"E_WSA_TerminTage"_s));
    ASSERT_TRUE(Control<QLineEdit>(u"E_WSA_TerminUhrzeit"_s)->text().isEmpty());
    Tippen(u"E_WSA_TerminUhrzeit"_s, u"7"_s);
    Taste(Qt::Key_Backspace);
    Anklicken(Control(u"E_WSA_TerminTage"_s));
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    Anklicken(f->Babbrechen);
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // A typed change makes closing ask; "Nein" keeps the window open, "Ja" discards.
    f = Oeffnen();
    Tippen(u"E_WSA_TerminUhrzeit"_s, u"7"_s);
    Anklicken(Control(u"E_WSA_TerminTage"_s));
    ASSERT_EQ(f->EinRecArr.size(), 1);
    EXPECT_EQ(f->EinRecArr.first().Control, u"E_WSA_TerminUhrzeit"_s);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);
    dialoge->answer(ui::DialogButton::No);
    Anklicken(f->Babbrechen);
    EXPECT_FALSE(Geschlossen());
    EXPECT_EQ(Meldungen(), QStringList{Verwerfen});
    EXPECT_EQ(dialoge->asked().first().defaultButton, ui::DialogButton::No);
    dialoge->answer(ui::DialogButton::Yes);
    Anklicken(f->Babbrechen);
    EXPECT_TRUE(Geschlossen());
    EXPECT_EQ(db().connection().selectValue(uR"(SELECT COUNT(*) FROM CONFIGALL)"_s).toInt(), 0);

    // A second open only raises the window: nothing is read again.
    f = Oeffnen();
    auto* e = Control<QLineEdit>(u"E_Lizenznehmer_Ort"_s);
    e->setText(u"noch nicht gespeichert"_s);
    TFEin_Basis::Fensterzeigen();
    EXPECT_EQ(FensterRegister::Offen<TFEin_Basis>(), f);
    EXPECT_EQ(e->text(), u"noch nicht gespeichert"_s);
}

TEST_F(EinstellungenBasis, F1ShowsThePagesHelpAndNeverSaves)
{
    const struct {
        const char* control;
        int kontext;
    } faelle[] = {
        {"E_OrdnerDokumente", 101},          {"E_Lizenznehmer_Ort", 102},     {"E_Layout_TG_Schriftart", 103},
        {"E_TelNr_Bloecke", 104},            {"E_Angebot_FeldAktivNeu", 110}, {"E_WSA_TerminTage", 112},
        {"E_DebRech_FormShowDSvorHeute", 114}, {"E_Standard_WSO_Bauart1", 116}, {"E_Artikelimport_Datei", 510},
        {"E_KT_DialogKontaktart", 620},      {"E_Verleih_PL_Verwendung", 140}, {"E_Mietobjekt_Detail2", 142},
        {"E_Verleih_Koop4_User", 144},       {"E_MailMAuftrBest_Betreff", 146}, {"E_MailMAngebot_Betreff", 146},
        {"EkmPauschaleCent", 100},           {"E_TG_FeldAktivNeu", 100},      {"E_Standard_FRT_Typ", 100},
    };
    TFEin_Basis* f = Oeffnen();
    for (const auto& fall : faelle) {
        hilfe.clear();
        Tippen(QLatin1String(fall.control), u"1"_s);
        Taste(Qt::Key_F1);
        EXPECT_EQ(hilfe, QList<int>{fall.kontext}) << fall.control;
    }
    EXPECT_FALSE(Geschlossen());
    EXPECT_EQ(db().connection().selectValue(uR"(SELECT COUNT(*) FROM CONFIGALL)"_s).toInt(), 0);
    EXPECT_TRUE(Meldungen().isEmpty());
    hilfe.clear();
    f->findChild<QAction*>(u"OnlineHilfe1"_s)->trigger();
    EXPECT_EQ(hilfe, QList<int>{100});
    f->findChild<QAction*>(u"Programmversion1"_s)->trigger();
    EXPECT_EQ(Meldungen(), QStringList{ProgrammVersion()});
}

TEST_F(EinstellungenBasis, WithoutTheRightToChangeSaveIsDisabledAndEnterStopsAtTheRights)
{
    Programm().Rechte.UserRightsListe = {TUserRights{u"Globale Einstellungen"_s, true, {}, false, {}, {}}};
    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Bspeichern->isEnabled());
    EXPECT_TRUE(Meldungen().isEmpty()); // the silent check at opening says nothing
    Tippen(u"E_MIA_KautionText"_s, u"Pfand"_s);
    dialoge->answer(ui::DialogButton::Cancel);
    Taste(Qt::Key_Return);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_TRUE(dialoge->asked().first().text.startsWith(u"Sie haben keine ausreichenden Rechte"_s));
    EXPECT_FALSE(Geschlossen());
    EXPECT_FALSE(Gespeichert(u"Basis_MIA_KautionText"_s).isValid());

    // Without the right to see, there is no window.
    f->EinstellungenWurdenBearbeitet = false;
    f->close();
    ASSERT_TRUE(Geschlossen());
    dialoge->clear();
    Programm().Rechte.UserRightsListe = {TUserRights{u"Globale Einstellungen"_s, false, {}, false, {}, {}}};
    dialoge->answer(ui::DialogButton::Cancel);
    TFEin_Basis::Fensterzeigen();
    EXPECT_EQ(FensterRegister::Offen<TFEin_Basis>(), nullptr);
    EXPECT_EQ(dialoge->asked().size(), 1);
}

// Each kind of bound control is recorded as its user works it: a typed choice once the user
// leaves it (by Tab or a click elsewhere; the window losing the activation meanwhile is no
// leave), a choice from a list and a check as they are made; nothing before. Saved with the
// window. (A list dropped down is no leave either: EinstellungenArtikelimport, whose boxes have
// items.)
TEST_F(EinstellungenBasis, EachKindOfBoundControlIsRecordedAsItsUserWorksIt)
{
    // Each way of working a control gives the value the user chose.
    const auto Tippen = [](QWidget* c) -> QVariant {
        Anklicken(c);
        auto* Combo = static_cast<QComboBox*>(c);
        EXPECT_TRUE(QTest::qWaitFor([Combo] {
            return QApplication::focusWidget() == Combo || QApplication::focusWidget() == Combo->lineEdit();
        }));
        QTest::keyClicks(QApplication::focusWidget(), u"AN-###"_s);
        // Still typing: nothing is recorded before the user leaves.
        EXPECT_TRUE(FensterRegister::Offen<TFEin_Basis>()->EinRecArr.isEmpty());
        Taste(Qt::Key_Tab);
        return u"AN-###"_s;
    };
    const auto Naechster = [](QWidget* c) -> QVariant {
        auto* Combo = static_cast<QComboBox*>(c);
        Anklicken(c); // shows its pages; the click opens the list, which the keys do not need
        Combo->hidePopup();
        c->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(HatFokus(c));
        const int Gezeigt = Combo->currentIndex();
        EXPECT_LT(Gezeigt + 1, Combo->count());
        QTest::keyClick(c, Qt::Key_Down);
        return Combo->itemText(Gezeigt + 1);
    };
    const auto Klicken = [](QWidget* c) -> QVariant {
        Anklicken(c);
        return true;
    };
    // Typed, then the window loses the activation and gets it back (no leave), then left.
    const auto TippenUndVerlassen = [](std::function<void()> Verlassen) {
        return [Verlassen](QWidget* c) -> QVariant {
            Anklicken(c);
            EXPECT_TRUE(QTest::qWaitFor([c] { return FokusIn(c); }));
            QTest::keyClicks(QApplication::focusWidget(), u"17"_s);
            TFEin_Basis* w = FensterRegister::Offen<TFEin_Basis>();
            QWidget Anderes;
            Anderes.show();
            Anderes.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Anderes));
            QApplication::setActiveWindow(w);
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            EXPECT_TRUE(QTest::qWaitFor([c] { return FokusIn(c); }));
            EXPECT_TRUE(w->EinRecArr.isEmpty());
            EXPECT_FALSE(w->EinstellungenWurdenBearbeitet);
            Verlassen();
            EXPECT_FALSE(FokusIn(c));
            const QString Wert = ControlAdapterVon(c).Text(c);
            EXPECT_TRUE(Wert.endsWith(u"17"_s)) << Wert.toStdString();
            return Wert;
        };
    };
    const auto MitTab = [] { Taste(Qt::Key_Tab); };
    const auto MitKlick = [] { Anklicken(Control(u"E_Lizenznehmer_Ort"_s)); };
    const struct {
        const char16_t* Control;
        std::function<QVariant(QWidget*)> Arbeiten;
        const char16_t* Key;
        const char* Spalte;
    } Faelle[] = {
        {u"Cob_EigeneAngebotsNr", Tippen, u"Basis_Angebot_EigeneAngebotsnr_Format", "CA_Wert_S"},
        {u"Cob_FDQaktualisierenSekunden", Naechster, u"Basis_FDQaktualisierenSekunden", "CA_Wert_S"},
        {u"CB_WSA_TerminPruefen", Klicken, u"Basis_WSA_TerminPruefen", "CA_Wert_B"},
        {u"E_WSA_TerminUhrzeit", TippenUndVerlassen(MitTab), u"Basis_WSA_TerminUhrzeit", "CA_Wert_S"},
        {u"E_WSA_TerminUhrzeit", TippenUndVerlassen(MitKlick), u"Basis_WSA_TerminUhrzeit", "CA_Wert_S"},
        {u"Cob_EigeneAngebotsNr", TippenUndVerlassen(MitKlick), u"Basis_Angebot_EigeneAngebotsnr_Format", "CA_Wert_S"},
    };
    for (const auto& f : Faelle) {
        const QString Name = QString::fromUtf16(f.Control);
        SCOPED_TRACE(Name.toStdString());
        TFEin_Basis* w = Oeffnen();
        ASSERT_NE(w, nullptr);
        QWidget* c = Control(Name);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(w->EinRecArr.isEmpty());
        const QVariant Gewaehlt = f.Arbeiten(c);
        ASSERT_EQ(w->EinRecArr.size(), 1);
        EXPECT_EQ(w->EinRecArr.first().Control, Name);
        EXPECT_TRUE(w->EinstellungenWurdenBearbeitet);
        Anklicken(w->Bspeichern);
        ASSERT_TRUE(Geschlossen()) << Meldungen().join(u'\n').toStdString();
        const QVariant g = Gespeichert(QString::fromUtf16(f.Key), f.Spalte);
        if (Gewaehlt.typeId() == QMetaType::Bool)
            EXPECT_EQ(g.toBool(), Gewaehlt.toBool());
        else
            EXPECT_EQ(g.toString(), Gewaehlt.toString());
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'\n').toStdString();
}

TEST_F(EinstellungenBasis, ThePartsAreCalledAtTheirMomentsAndTheirEditsMakeClosingAsk)
{
    QStringList protokoll;
    bool gelingt = true;
    TFEin_Basis::TeilErzeugerAnmelden([&] {
        auto t = std::make_unique<ProtokollTeil>();
        t->Protokoll = &protokoll;
        t->SpeichernGelingt = gelingt;
        ProtokollTeil::Letzter = t.get();
        return t;
    });
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_MIA_KautionText"_s, u"Pfand"_s, Tdatentyp::s, false));
    TFEin_Basis* f = Oeffnen();
    EXPECT_EQ(protokoll, (QStringList{u"VorDemLesen:"_s, u"NachDemLesen:Pfand"_s}));

    // An edit in a part marks the window changed.
    ProtokollTeil::Letzter->Bearbeitet();
    dialoge->answer(ui::DialogButton::No);
    f->close();
    EXPECT_FALSE(Geschlossen());
    EXPECT_EQ(Meldungen(), QStringList{Verwerfen});

    // The part adds to the change list before it is written and sees it written afterwards; a
    // part that could not write keeps the window open and changed.
    protokoll.clear();
    ProtokollTeil::Letzter->SpeichernGelingt = false;
    Anklicken(f->Bspeichern);
    ASSERT_EQ(protokoll.size(), 2);
    EXPECT_TRUE(protokoll[0].startsWith(u"VorDemSpeichern:"_s));
    EXPECT_EQ(protokoll[1], u"NachDemSpeichern:17:30"_s);
    EXPECT_FALSE(Geschlossen());
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);

    ProtokollTeil::Letzter->SpeichernGelingt = true;
    Anklicken(f->Bspeichern);
    EXPECT_TRUE(Geschlossen());
}

TEST_F(EinstellungenBasis, ThePreviewSavesAndLeavesTheWindowOpenAndClean)
{
    TFEin_Basis* f = Oeffnen();
    Tippen(u"E_Layout_DebRech_Schriftgroesse"_s, u"11"_s);
    Anklicken(Control(u"B_LayoutVorschau"_s));
    EXPECT_FALSE(Geschlossen());
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    EXPECT_EQ(Gespeichert(u"Layout_DebRech_Schriftgroesse"_s, "CA_Wert_I").toInt(), 11);
    Anklicken(f->Babbrechen);
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(EinstellungenBasis, HintsFollowTheUsersSwitch)
{
    const QString listenHinweis = u"Zum Bearbeiten bitte mit rechter Maustaste anklicken"_s;
    TFEin_Basis* f = Oeffnen();
    EXPECT_EQ(Control(u"LB_Land"_s)->toolTip(), listenHinweis);
    EXPECT_EQ(Control(u"Cob_Layout_Text_TG_Kopf_links"_s)->toolTip(),
              u"Texte können Sie im Fenster \"Texte\" bearbeiten und hinzufügen."_s);
    EXPECT_TRUE(Control(u"E_MailMAngebot_KoerperUnten"_s)->toolTip().contains(u"Der Ausdruck @@ steht"_s));
    EXPECT_TRUE(HinweisAnzeige(Control(u"Cob_ProgrammDesign"_s)));
    Anklicken(f->Babbrechen);
    ASSERT_TRUE(Geschlossen());

    ASSERT_TRUE(SQL_update_UserConfig(u"User_HinweistexteAusblenden_Einstellungen"_s, true, Tdatentyp::b));
    Oeffnen();
    EXPECT_NE(Control(u"LB_Land"_s)->toolTip(), listenHinweis);
    EXPECT_FALSE(HinweisAnzeige(Control(u"Cob_ProgrammDesign"_s)));
    // The name-prefix hints hold whatever the switch says.
    EXPECT_EQ(Control(u"Cob_Layout_Text_TG_Kopf_links"_s)->toolTip(),
              u"Texte können Sie im Fenster \"Texte\" bearbeiten und hinzufügen."_s);
}

TEST_F(EinstellungenBasis, TheMainFrameOpensTheWindowThroughItsTopicAndFindsItsRuleGrid)
{
    ShellFensterAnmelden();
    auto* rahmen = new TFrahmen();
    EXPECT_EQ(rahmen->EinBasisFenster(), nullptr);
    EXPECT_EQ(rahmen->EinBasisPrioFarbenGrid(), nullptr);
    rahmen->EinBasisFensterZeigen();
    ASSERT_NE(FensterRegister::Offen<TFEin_Basis>(), nullptr);
    EXPECT_EQ(rahmen->EinBasisFenster(), FensterRegister::Offen<TFEin_Basis>());
    EXPECT_EQ(rahmen->EinBasisPrioFarbenGrid(), Control(u"SG_PrioFarben"_s));
    delete FensterRegister::Offen<TFEin_Basis>();
    delete rahmen;
    ProgFuncZielSetzen(u"Globale Einstellungen"_s, {});
    ShellDiensteSetzen(&shell);
}

// The window as the program opens it, with its real parts: it opens clean and silent, its value
// lists carry their fixed entries, and saving another setting keeps the stored priority rules
// (the rules are written from the window's grid at every save).
TEST_F(EinstellungenBasis, MitSeinenTeilenOeffnetEsStillUndBehaeltDiePrioritaetsregeln)
{
    ShellFensterAnmelden();
    ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"PrioFarben1"_s, u"hoch\r\nja\r\n1\r\nTage\r\n255\r\n65535\r\n"_s,
                                     Tdatentyp::s, false));
    PrioFarbenLesen();
    ASSERT_TRUE(ProgFunc_Ausfuehren(u"Einstellungen"_s, u"Globale Einstellungen"_s, nullptr, false, false));
    TFEin_Basis* f = FensterRegister::Offen<TFEin_Basis>();
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    auto* zustand = Control<QListWidget>(u"LB_WSA_Zustand"_s);
    ASSERT_NE(zustand, nullptr);
    QStringList eintraege;
    for (int i = 0; i < zustand->count(); ++i)
        eintraege << zustand->item(i)->text();
    for (const QString& fest : {u"angelegt"_s, u"ERLEDIGT"_s, u"OK abholbereit"_s, u"-Problem-"_s})
        EXPECT_TRUE(eintraege.contains(fest)) << fest.toStdString();

    Tippen(u"E_MIA_KautionText"_s, u"Kaution bar"_s);
    Taste(Qt::Key_Return);
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(Gespeichert(u"Basis_MIA_KautionText"_s).toString(), u"Kaution bar"_s);
    // The grid writes its own spelling of the yes/no column.
    EXPECT_EQ(Gespeichert(u"PrioFarben1"_s).toString().toLower().split(u"\r\n"_s).mid(0, 4),
              (QStringList{u"hoch"_s, u"ja"_s, u"1"_s, u"tage"_s}));
    ASSERT_EQ(Zustandsfarben().PrioFarbenListe.size(), 1);
    ProgFuncZielSetzen(u"Globale Einstellungen"_s, {});
}

} // namespace
} // namespace korv::test
