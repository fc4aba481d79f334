// The conversion commands of the quote and order windows, case by case as the user meets them:
// the checks and their messages, the question, the progress bar, the new document shown in its
// window with both links, and what is written, or that nothing is.
#include "documents/tests/belegumwandlung_fenster_fixture.h"

#include "database/business/Lieferantenbestellung.h"

namespace korv::test {
namespace {

using BelegumwandlungFenster = BelegumwandlungTest;

const QString FrageBelegumwandlungFensterFaelle = u"Möchten Sie jetzt aus diesem Auftrag eine Rechnung erzeugen?\r\n(Rechnungen können nicht "
                      u"gelöscht werden)."_s;
const QString ZustandFalsch = u"Sie können eine Rechnung erzeugen wenn der Zustand des Auftrags  OK abholbereit  "
                              u"oder  ERLEDIGT  oder  GEBUCHT  ist."_s;

// Quote 1 carries an invoice address and three labour lines, quote 2 nothing but its customer.
// The user shows each quote and chooses "Auftrag erzeugen": the order is shown in the order
// window, the quote window shows the order's number; a second try names that order; unsaved
// work in the quote window stops the command.
TEST_F(BelegumwandlungFenster, AngebotWirdAuftrag)
{
    Angebot(1, u"Eva"_s, u"Berg"_s, u"Rad & Tat"_s, u"Meier GmbH"_s);
    for (int z = 1; z <= 3; ++z)
        AngebotArbeit(1, z, u"Arbeit %1"_s.arg(z), 60 * z);
    Angebot(2, u"Jan"_s, u"Winter"_s);
    struct Fall {
        const char* Name;
        int Angebot;
        bool Ungespeichert;  // the user changed the quote and did not save
        int ArbeitszeileGewaehlt; // the labour line clicked first; -1: none
        QString Meldung;     // "%N": the number of the quote's order
        bool Neu;            // a new order is made
        const char* Vorname;
        const char* Name_;
        QStringList Arbeiten; // the new order's labour lines
    };
    const Fall Faelle[] = {
        {"ungespeichert", 1, true, -1, MeldungErstSpeichern, false, "", "", {}},
        {"Rechnungsadresse, drei Arbeitszeilen, die zweite gewählt", 1, false, 1, {}, true, "Rad & Tat", "Meier GmbH",
         {u"1|Arbeit 1|60"_s, u"2|Arbeit 2|120"_s, u"3|Arbeit 3|180"_s}},
        {"dasselbe Angebot noch einmal", 1, false, -1,
         u"Aus diesem Angebot wurde bereits ein Auftrag mit der ID (Auftragsnummer)  %N  erzeugt."_s, false, "", "", {}},
        {"ohne Zeilen", 2, false, -1, {}, true, "Jan", "Winter", {}},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        dialoge->clear();
        Shell_.Fortschritt.clear();
        TF_Angebot* a = TF_Angebot::AngebotAnzeigen(QString::number(c.Angebot));
        ASSERT_NE(a, nullptr);
        Gezeigt(a);
        if (c.ArbeitszeileGewaehlt >= 0) {
            SeiteZeigen(a->ui.DBG_AngebotArbeiten);
            ASSERT_GT(a->ui.DBG_AngebotArbeiten->model()->rowCount(), c.ArbeitszeileGewaehlt);
            ZelleKlicken(a->ui.DBG_AngebotArbeiten, c.ArbeitszeileGewaehlt);
        }
        if (c.Ungespeichert) {
            Klicken(a->ui.Baendern);
            Tippen(a->ui.E_Kontaktname, u"Bergmann"_s);
        }
        const int Vorher = Zahl(u"SELECT COUNT(*) FROM AUFTRAG"_s).toInt();
        Menue(a, {u"Extras"_s, u"Auftrag erzeugen"_s});
        const QString Auftrag = Zahl(u"SELECT \"ANG_AuftragsID\" FROM ANGEBOT WHERE \"ANG_ID\" = %1"_s.arg(c.Angebot));
        EXPECT_EQ(Meldungen(), c.Meldung.isEmpty() ? QStringList() : QStringList{QString(c.Meldung).replace(u"%N"_s, Auftrag)});
        EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM AUFTRAG"_s).toInt(), Vorher + (c.Neu ? 1 : 0));
        if (c.Ungespeichert) {
            EXPECT_EQ(a->Kopf().AQ, AQ_Aendern);
            EXPECT_TRUE(Auftrag.isEmpty());
            EXPECT_TRUE(Shell_.Fortschritt.isEmpty());
            Klicken(a->ui.Babbrechen);
            continue;
        }
        if (!c.Neu) {
            EXPECT_TRUE(Shell_.Fortschritt.isEmpty());
            continue;
        }
        EXPECT_EQ(Shell_.Fortschritt, FortschrittGanz);
        // The quote window shows the link; the order window the new order with the quote's.
        EXPECT_EQ(a->ui.E_AuftragsID->text(), Auftrag);
        EXPECT_NE(a->Kopf().AQ, AQ_Aendern);
        TF_Auftrag* o = FensterRegister::Offen<TF_Auftrag>();
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->isVisible());
        EXPECT_EQ(QString::number(GezeigteID(o, u"WSA_ID"_s)), Auftrag);
        EXPECT_EQ(o->ui.E_AngebotsID->text(), QString::number(c.Angebot));
        EXPECT_EQ(o->ui.E_KontaktVorname->text(), QString::fromUtf8(c.Vorname));
        EXPECT_EQ(o->ui.E_Kontaktname->text(), QString::fromUtf8(c.Name_));
        EXPECT_EQ(o->Kopf().AQ, a->Kopf().AQ); // at rest, as the quote window
        EXPECT_EQ(Zeilen(u"SELECT \"WSAA_Zeile\", \"WSAA_Text\", \"WSAA_Sekunden\" FROM AUFTRAGARBEITEN WHERE "
                         u"\"WSAA_AuftragID\" = %1 ORDER BY 1"_s.arg(Auftrag)),
                  c.Arbeiten);
        EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM AUFTRAGMATERIAL WHERE \"WSAM_AuftragID\" = %1"_s.arg(Auftrag)), u"0"_s);
    }
}

// Order 1 is still "angelegt"; order 2 is " ok abholbereit " with invoice names of blanks. The
// user chooses "Rechnung erzeugen": a state that allows no invoice is refused before the question,
// "Abbrechen" writes nothing, "Ja" makes the invoice with the customer's address and shows it,
// and the second try names that invoice.
TEST_F(BelegumwandlungFenster, AuftragWirdRechnung)
{
    Auftrag(1, u"Arnold"_s, 60);
    Auftrag(2, u"Berg"_s, 60, u" ok abholbereit "_s);
    db().exec(uR"(UPDATE AUFTRAG SET "WSA_Kunde_Vorname" = 'Eva', "WSA_Kunde_Ort" = 'Bonn',
        "WSA_Kunde_RgName1" = '  ', "WSA_Kunde_RgName2" = ' ', "WSA_Kunde_RgOrt" = 'Köln' WHERE "WSA_ID" = 2)"_s);
    Arbeit(2, 1, u"Schlauch wechseln"_s, 90);
    Arbeit(2, 2, u"Bremse einstellen"_s, 600, u"NULL"_s, u"12.5"_s);
    Material(2, 1, u"Schlauch"_s, 2, 5.95);
    using B = ui::DialogButton;
    struct Fall {
        const char* Name;
        int Auftrag;
        bool Ungespeichert;
        std::optional<B> Antwort; // the answer to the question, when it is asked
        QStringList Meldungen;    // "%N": the number of the order's invoice
        bool Neu;
    };
    const Fall Faelle[] = {
        {"angelegt", 1, false, std::nullopt, {ZustandFalsch}, false},
        {"ungespeichert", 2, true, std::nullopt, {MeldungErstSpeichern}, false},
        {"Abbrechen", 2, false, B::Cancel, {FrageBelegumwandlungFensterFaelle}, false},
        {"Ja", 2, false, B::Yes, {FrageBelegumwandlungFensterFaelle}, true},
        {"dieselbe Rechnung noch einmal", 2, false, B::Yes,
         {FrageBelegumwandlungFensterFaelle, u"Aus diesem Auftrag wurde bereits eine Rechnung mit der ID (Rechnungsnummer)  %N  erzeugt."_s}, false},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        dialoge->clear();
        Shell_.Fortschritt.clear();
        TF_Auftrag* o = TF_Auftrag::AuftragAnzeigen(QString::number(c.Auftrag));
        ASSERT_NE(o, nullptr);
        Gezeigt(o);
        if (c.Ungespeichert) {
            Klicken(o->ui.Baendern);
            Tippen(o->ui.E_Kontaktname, u"Bergmann"_s);
        }
        if (c.Antwort)
            dialoge->answer(*c.Antwort);
        const int Vorher = Zahl(u"SELECT COUNT(*) FROM DEBRECHHEAD"_s).toInt();
        Menue(o, {u"Extras"_s, u"Rechnung erzeugen"_s});
        const QString Rechnung = Zahl(u"SELECT \"WSA_RechnungsID\" FROM AUFTRAG WHERE \"WSA_ID\" = %1"_s.arg(c.Auftrag));
        QStringList Erwartet;
        for (const QString& m : c.Meldungen)
            Erwartet << QString(m).replace(u"%N"_s, Rechnung);
        EXPECT_EQ(Meldungen(), Erwartet);
        EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM DEBRECHHEAD"_s).toInt(), Vorher + (c.Neu ? 1 : 0));
        if (c.Ungespeichert) {
            EXPECT_EQ(o->Kopf().AQ, AQ_Aendern);
            Klicken(o->ui.Babbrechen);
        }
        if (!c.Neu) {
            EXPECT_TRUE(Shell_.Fortschritt.isEmpty());
            if (c.Name != std::string_view("dieselbe Rechnung noch einmal")) {
                EXPECT_TRUE(Rechnung.isEmpty());
            }
            continue;
        }
        EXPECT_EQ(Shell_.Fortschritt, FortschrittGanz);
        EXPECT_EQ(o->ui.E_RechnungsID->text(), Rechnung);
        TFDebRech* r = FensterRegister::Offen<TFDebRech>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(QString::number(GezeigteID(r, u"DRH_ID"_s)), Rechnung);
        EXPECT_EQ(r->ui.E_Herkunft_Nr->text(), u"2"_s);
        EXPECT_EQ(r->ui.E_KontaktRgName1->text(), u"Eva"_s);
        EXPECT_EQ(r->ui.E_KontaktRgName2->text(), u"Berg"_s);
        EXPECT_EQ(r->ui.E_KontaktRgOrt->text(), u"Bonn"_s);
        EXPECT_NE(r->Kopf().AQ, AQ_Neu);
        EXPECT_NE(o->Kopf().AQ, AQ_Aendern);
        EXPECT_EQ(Zeilen(u"SELECT \"DRA_Zeile\", \"DRA_Text\", \"DRA_Brutto\" FROM DEBRECHARBEITEN WHERE "
                         u"\"DRA_Head_Nr\" = %1 ORDER BY 1"_s.arg(Rechnung)),
                  (QStringList{u"1|Schlauch wechseln|1.5"_s, u"2|Bremse einstellen|12.5"_s}));
        EXPECT_EQ(Zeilen(u"SELECT \"DRL_Zeile\", \"DRL_Text1\", \"DRL_Menge\" FROM DEBRECHLINE WHERE "
                         u"\"DRL_Head_Nr\" = %1"_s.arg(Rechnung)),
                  QStringList{u"1|Schlauch|2"_s});
    }
}

// The order window holds an order being changed when a quote is converted: the order is made and
// the quote shows its link, but the order window keeps the user's input and says why it does not
// show the new order.
TEST_F(BelegumwandlungFenster, OffeneEingabeImAuftragsfensterBleibt)
{
    Auftrag(5, u"Arnold"_s, 60);
    Angebot(1, u"Eva"_s, u"Berg"_s);
    TF_Auftrag* o = Gezeigt(TF_Auftrag::AuftragAnzeigen(u"5"_s));
    ASSERT_NE(o, nullptr);
    Klicken(o->ui.Baendern);
    Tippen(o->ui.E_Kontaktname, u"Arnoldi"_s);
    TF_Angebot* a = Gezeigt(TF_Angebot::AngebotAnzeigen(u"1"_s));
    ASSERT_NE(a, nullptr);
    Menue(a, {u"Extras"_s, u"Auftrag erzeugen"_s});
    const QString Neu = Zahl(u"SELECT \"ANG_AuftragsID\" FROM ANGEBOT WHERE \"ANG_ID\" = 1"_s);
    ASSERT_FALSE(Neu.isEmpty());
    EXPECT_EQ(Zahl(u"SELECT \"WSA_AngebotsID\" FROM AUFTRAG WHERE \"WSA_ID\" = %1"_s.arg(Neu)), u"1"_s);
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster Aufträge kann nicht gezeigt werden, da dort ein "
                                       u"Vorgang noch abgeschlossen oder gespeichert werden muss."_s});
    EXPECT_EQ(a->ui.E_AuftragsID->text(), Neu);
    EXPECT_EQ(o->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(GezeigteID(o, u"WSA_ID"_s), 5);
    EXPECT_EQ(o->ui.E_Kontaktname->text(), u"Arnoldi"_s);
    Klicken(o->ui.Babbrechen);
}

} // namespace
} // namespace korv::test
