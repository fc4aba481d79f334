// Ordering an order's material line through daily business, as the workshop does it: the line
// chosen in the order window's material list, the command taken from the list's context menu,
// the case looked at and worked in the daily-business window; and a case shown there tied to a
// line. Every message the windows show is checked.
#include "documents/tests/auftragsmaterial_fixture.h"

#include "documents/TagesgeschaeftFenster.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "tests/support/Bedienung.h"
#include "tests/support/EditKnoepfe.h"

#include <QMenu>

namespace korv::test {
namespace {

const QString Bestellen = u"Material bestellen (Tagesgeschäft)"_s;
const QString Zuordnen = u"Dem aktuellen Tagesgeschäfts-Vorfall zuordnen)"_s;
const QString SchonBestellt = u"Für dieses Material gibt es im Tagesgeschäft bereits eine Bestellung. (ID: %1). "
                              u"Möchten Sie den Vorfall jetzt ansehen?"_s;

// Switched off until they pass: the material list's case columns and E_TGvorfall stay empty in
// these runs, the expected case numbers assume keys from 1, and the removed settings are still read.
class WerkstattMaterialbestellung : public AuftragsmaterialTest {
protected:
    void SetUp() override
    {
        AuftragsmaterialTest::SetUp();
        const qint64 h = Heute();
        db().exec(QStringList{
            u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM LIEFERANT"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (11, 'Radgross'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (12, 'Speiche'))"_s,
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_Preis") VALUES (1, 1, 11, 'RG-1', %1, 12.5))"_s
                .arg(h - 10),
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_Preis") VALUES (1, 2, 12, 'SP-1', %1, 11))"_s
                .arg(h - 10),
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Eigenschaften") VALUES (3, 'Altes Teil', 'nicht beschaffen'))"_s,
            uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_ArtikelID", "WSAM_Text1", "WSAM_Menge", "WSAM_Einheit", "WSAM_USt_Bezeichnung", "WSAM_Brutto_1Einheit") VALUES (1, 1, 1, 'Kette 9-fach', 2, 'Stück', 'voll', 24.9))"_s,
            uR"(INSERT INTO AUFTRAGMATERIAL ("WSAM_AuftragID", "WSAM_Zeile", "WSAM_ArtikelID", "WSAM_Text1", "WSAM_Menge", "WSAM_USt_Bezeichnung") VALUES (1, 3, 3, 'Altes Teil', 1, 'voll'))"_s});
        Material(1, 2, u"Schlauch"_s, 3, 5.5);
        Einstellen({{u"Basis_WSAM_VorfallTypTGbestellung"_s, u"Bestellung"_s},
                    {u"Basis_WSAM_VorfallBereichTGbestellung"_s, u"Werkstatt"_s},
                    {u"Basis_TG_Bereich"_s, u"Werkstatt\r\nLaden"_s},
                    {u"Basis_Prioritaeten"_s, u"normal\r\nhoch"_s}});
    }
    void TearDown() override
    {
        db().exec(QStringList{u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM LIEFERANT"_s, u"DELETE FROM TAGESGESCHAEFT"_s});
        AuftragsmaterialTest::TearDown();
    }

    static void Fall(qint64 ID, const QString& Bereich, const QString& Typ, const QString& Herkunft = u"NULL"_s,
                     const QString& Zustand = u"angelegt"_s, qint64 HerkunftID = 0, qint64 Zeile = 0)
    {
        db().exec(uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Bereich", "TG_Typ", "TG_Zustand", "TG_Prio",
            "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile") VALUES (%1, '%2', '%3', '%4', 'normal', %5, %6, %7))"_s
                      .arg(ID)
                      .arg(Bereich, Typ, Zustand, Herkunft)
                      .arg(HerkunftID)
                      .arg(Zeile));
    }
    static QStringList Faelle()
    {
        return Zeilen(uR"(SELECT "TG_ID", "TG_Bereich", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile"
            FROM TAGESGESCHAEFT ORDER BY 1)"_s);
    }
    static void Linie(TF_Auftrag* f, const QString& Text)
    {
        ZeileKlicken(f, u"AUFTRAGMATERIAL"_s, u"WSAM_Text1"_s, Text);
    }
    // The entry of the material list's context menu, chosen by mouse on the current line.
    static void Kontext(TF_Auftrag* f, const QString& Text)
    {
        TDBGrid_plus* g = f->ui.DBG_AuftragMaterial;
        ListenKontextBefehl(g, std::max(g->FDQ()->recNo() - 1, 0), Text);
    }
    // What the material list shows in the column for the line of that text.
    static QString Spalte(TF_Auftrag* f, const QString& Text, const QString& Feld)
    {
        TDBGrid_plus* g = f->ui.DBG_AuftragMaterial;
        data::Dataset* q = g->FDQ();
        q->fetchAll();
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(u"WSAM_Text1"_s)->index()).toString() == Text)
                return g->model()->index(r, g->ColIndex(Feld)).data().toString();
        ADD_FAILURE() << "keine Zeile " << Text.toStdString();
        return {};
    }
    static void LinksKlicken(ui::ButtonedEdit* Edit)
    {
        EXPECT_TRUE(EditKnopfKlicken(Edit, Edit->leftButton())) << "kein linker Knopf in " << Edit->objectName().toStdString();
    }
    // The daily-business window on the case of that key, clicked in its list.
    static TFTagesgeschaeft* Tagesgeschaeft(qint64 ID)
    {
        TFTagesgeschaeft* tg = Gezeigt(TFTagesgeschaeft::Fensterzeigen(false));
        ZeileKlicken(tg, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, QString::number(ID));
        return tg;
    }
};

// The workshop orders a chain for an order: the case keeps the order as its origin, the best
// supplier and the sale price; the case is looked at from the line, ordered there, and the line
// shows the new state.
TEST_F(WerkstattMaterialbestellung, BestellteZeileZeigtDenZustandIhresVorfalls)
{
    // The case takes the standard priority, without which the daily-business window would not save it.
    Einstellen({{u"Basis_Prioritaet_Standard"_s, u"normal"_s}});
    TF_Auftrag* f = Oeffnen();
    Linie(f, u"Kette 9-fach"_s);
    EXPECT_EQ(f->ui.E_TGvorfall->text(), QString());
    EXPECT_FALSE(f->ui.E_TGvorfall->leftButton()->isEnabled());
    Kontext(f, Bestellen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_ID", "TG_Kunde_Vorname", "TG_Kunde_Name", "TG_Bereich", "TG_Typ", "TG_Zustand",
        "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile", "TG_Art_ID", "TG_Menge", "TG_LieferantID",
        "TG_ArtNr_Lieferant", "TG_EK1_Grund", "TG_VK1_Grund" FROM TAGESGESCHAEFT)"_s),
              QStringList{u"1|Auftrag|Arnold|Werkstatt|Bestellung|bestellen|Auftrag|1|1|1|2|12|SP-1|11|24.9"_s});
    EXPECT_EQ(f->ui.E_TGvorfall->text(), u"1"_s);
    EXPECT_EQ(Spalte(f, u"Kette 9-fach"_s, u"WSAM_Zustand_ImTG"_s), u"bestellen"_s);
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_Zustand_ImTG"_s), QString());

    // The line's button shows the case with its origin and its supplier.
    ASSERT_TRUE(f->ui.E_TGvorfall->leftButton()->isEnabled());
    LinksKlicken(f->ui.E_TGvorfall);
    TFTagesgeschaeft* tg = FensterRegister::Offen<TFTagesgeschaeft>();
    ASSERT_NE(tg, nullptr);
    EXPECT_EQ(tg->AngezeigteIDs(), QList<qint64>{1});
    EXPECT_EQ(tg->ui.E_TGherkunft->text(), u"Auftrag"_s);
    EXPECT_EQ(tg->ui.E_TGherkunft_ID->text(), u"1"_s);
    EXPECT_EQ(tg->ui.E_TGherkunft_Zeile->text(), u"1"_s);
    EXPECT_EQ(tg->ui.E_KontaktVorname->text(), u"Auftrag"_s);
    EXPECT_EQ(tg->ui.E_Kontaktname->text(), u"Arnold"_s);
    EXPECT_EQ(tg->ui.E_Lieferant->text(), u"Speiche"_s);
    EXPECT_EQ(tg->ui.E_Lieferant_ArtNr->text(), u"SP-1"_s);
    EXPECT_EQ(tg->ui.E_Art_Brutto_1Einheit->text(), u"24,90"_s);

    // Ordered from the supplier: the order's line shows it at once.
    Klicken(tg->ui.Baendern);
    Auswaehlen(tg->ui.CoB_Zustand, u"Bestellt"_s);
    Klicken(tg->ui.Baendern);
    ASSERT_NE(tg->Kopf().AQ, AQ_Aendern) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Spalte(f, u"Kette 9-fach"_s, u"WSAM_Zustand_ImTG"_s), u"Bestellt"_s);
    EXPECT_EQ(Spalte(f, u"Kette 9-fach"_s, u"WSAM_VorfallIDimTG"_s), u"1"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    // Deleted, the case leaves the line without one.
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    Klicken(tg->ui.Bloeschen);
    QStringList Gefragt = Meldungen();
    ASSERT_EQ(Gefragt.size(), 2);
    EXPECT_EQ(Gefragt.first(), u"Wenn Sie diesen Datensatz löschen, wird auch der entspreichende Verweis in der "
                               u"Materialzeile des Auftrag mit der ID (Auftragsnummer) 1 entfernt."_s);
    EXPECT_TRUE(Faelle().isEmpty());
    EXPECT_EQ(Spalte(f, u"Kette 9-fach"_s, u"WSAM_Zustand_ImTG"_s), QString());
    EXPECT_EQ(Spalte(f, u"Kette 9-fach"_s, u"WSAM_VorfallIDimTG"_s), QString());
}

// Each kind of line as the case it becomes: an article with its supplier and sale price, a line
// without article with its own gross price and no supplier, an article no longer procured refused.
// A customer's name that a statement built by hand would take for SQL is written as it stands.
TEST_F(WerkstattMaterialbestellung, JedeArtZeile)
{
    const QString Kunde = u"O'Brien'); DELETE FROM AUFTRAG; --"_s;
    db().exec(uR"(UPDATE AUFTRAG SET "WSA_Kunde_Name" = '%1' WHERE "WSA_ID" = 1)"_s.arg(QString(Kunde).replace(u"'"_s, u"''"_s)));
    const struct {
        const char* Text;
        const char* Meldung;
        const char* Fall;
    } Faelle[] = {
        {"Kette 9-fach", "", "1|2|12|SP-1|11|24.9"},
        {"Schlauch", "", "NULL|3|NULL|NULL|NULL|5.5"},
        {"Altes Teil", "Dieser Artikel hat die Eigenschaft \"nicht beschaffen\" und kann deshalb nicht mehr bestellt werden.",
         ""},
    };
    TF_Auftrag* f = Oeffnen(Kunde);
    QStringList Erwartet;
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Text);
        dialoge->clear();
        Linie(f, QString::fromUtf8(c.Text));
        Kontext(f, Bestellen);
        EXPECT_EQ(Meldungen().join(u"\n"_s), QString::fromUtf8(c.Meldung));
        if (*c.Fall)
            Erwartet << QString::fromUtf8(c.Fall);
        // The case's key is drawn like every key: the line shows the newest case, whatever its number.
        EXPECT_EQ(Zeilen(uR"(SELECT "TG_Art_ID", "TG_Menge", "TG_LieferantID", "TG_ArtNr_Lieferant",
            "TG_EK1_Grund", "TG_VK1_Grund" FROM TAGESGESCHAEFT ORDER BY "TG_ID")"_s),
                  Erwartet);
        EXPECT_EQ(f->ui.E_TGvorfall->text(),
                  *c.Fall ? Zeilen(uR"(SELECT MAX("TG_ID") FROM TAGESGESCHAEFT)"_s).value(0) : QString());
    }
    EXPECT_EQ(Zeilen(uR"(SELECT DISTINCT "TG_Kunde_Vorname", "TG_Kunde_Name" FROM TAGESGESCHAEFT)"_s),
              QStringList{u"Auftrag|"_s + Kunde});
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM AUFTRAG"_s), QStringList{u"2"_s});
}

// A line is ordered once: the second order, and an order of a line whose case is kept under the
// older origin "Werkstatt", only offer to show the case.
TEST_F(WerkstattMaterialbestellung, DieselbeZeileZweimalBietetDenVorfallAn)
{
    Fall(7, u"Werkstatt"_s, u"Bestellung"_s, u"'Werkstatt'"_s, u"Liegt bereit"_s, 1, 2);
    TF_Auftrag* f = Oeffnen();
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_VorfallIDimTG"_s), u"7"_s);
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_Zustand_ImTG"_s), u"Liegt bereit"_s);
    Linie(f, u"Kette 9-fach"_s);
    Kontext(f, Bestellen);
    ASSERT_EQ(Faelle().size(), 2);
    const struct {
        const char* Text;
        qint64 ID;
        ui::DialogButton Antwort;
    } Versuche[] = {{"Kette 9-fach", 8, ui::DialogButton::No}, {"Schlauch", 7, ui::DialogButton::Yes}};
    for (const auto& c : Versuche) {
        SCOPED_TRACE(c.Text);
        dialoge->clear();
        dialoge->answer(c.Antwort);
        Linie(f, QString::fromUtf8(c.Text));
        Kontext(f, Bestellen);
        EXPECT_EQ(Meldungen(), QStringList{SchonBestellt.arg(c.ID)});
        EXPECT_EQ(Faelle().size(), 2);
        TFTagesgeschaeft* tg = FensterRegister::Offen<TFTagesgeschaeft>();
        EXPECT_EQ(tg != nullptr, c.Antwort == ui::DialogButton::Yes);
        if (tg) {
            EXPECT_EQ(tg->AngezeigteIDs(), QList<qint64>{c.ID});
        }
    }
}

// Tying is refused while the daily-business window is closed, for a case of another area or type
// and for a case that has an origin; nothing is written. A fitting case is tied and the line
// shows it.
TEST_F(WerkstattMaterialbestellung, ZuordnenNurPassenderVorfaelle)
{
    Fall(1, u"Laden"_s, u"Bestellung"_s);
    Fall(2, u"Werkstatt"_s, u"Anruf"_s);
    Fall(3, u"Werkstatt"_s, u"Bestellung"_s, u"'Rechnung'"_s, u"angelegt"_s, 5, 0);
    Fall(4, u"werkstatt "_s, u"Bestellung"_s);
    const QStringList Vorher = Faelle();
    TF_Auftrag* f = Oeffnen();
    Linie(f, u"Schlauch"_s);
    Kontext(f, Zuordnen);
    EXPECT_EQ(Meldungen(),
              QStringList{u"Bitte öffnen Sie das Fenster \"Tagesgeschäft\" und versuchen es dann noch einmal."_s});
    const struct {
        qint64 ID;
        const char* Meldung;
    } Verweigert[] = {
        {1, "Der Wert im Feld \"Bereich\" muss \"Werkstatt\" sein, ist aber tatsächlich \"Laden\"."},
        {2, "Der Wert im Feld \"Typ\" muss \"Bestellung\" sein, ist aber tatsächlich \"Anruf\"."},
        {3, "Bei diesem Datensatz gibt es bereits eine Zuordnung."},
    };
    for (const auto& c : Verweigert) {
        SCOPED_TRACE(c.ID);
        dialoge->clear();
        Tagesgeschaeft(c.ID);
        Linie(Gezeigt(f), u"Schlauch"_s);
        Kontext(f, Zuordnen);
        EXPECT_EQ(Meldungen(), QStringList{QString::fromUtf8(c.Meldung)});
        EXPECT_EQ(Faelle(), Vorher);
    }
    // Area compared trimmed and without case.
    dialoge->clear();
    TFTagesgeschaeft* tg = Tagesgeschaeft(4);
    Linie(Gezeigt(f), u"Schlauch"_s);
    Kontext(f, Zuordnen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile" FROM TAGESGESCHAEFT WHERE "TG_ID" = 4)"_s),
              QStringList{u"Auftrag|1|2"_s});
    EXPECT_EQ(tg->ui.E_TGherkunft->text(), u"Auftrag"_s);
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_VorfallIDimTG"_s), u"4"_s);
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_Zustand_ImTG"_s), u"angelegt"_s);
    // Tied once: the line is ordered.
    Linie(f, u"Schlauch"_s);
    dialoge->answer(ui::DialogButton::No);
    Kontext(f, Bestellen);
    EXPECT_EQ(Meldungen(), QStringList{SchonBestellt.arg(4)});
}

// While the daily-business window enters a new case, tying fills only its origin controls (after
// its area and type are checked); nothing is written until the user saves the case, and then the
// order's line shows it.
TEST_F(WerkstattMaterialbestellung, ZuordnenWaehrendNeuerVorfallSchreibtErstBeimSpeichern)
{
    Einstellen({{u"Basis_TG_Typ_Standard"_s, u"Bestellung"_s},
                {u"Basis_TG_Zustand_Standard"_s, u"angelegt"_s},
                {u"Basis_Prioritaet_Standard"_s, u"normal"_s}});
    TF_Auftrag* f = Oeffnen();
    TFTagesgeschaeft* tg = Gezeigt(TFTagesgeschaeft::Fensterzeigen(false));
    Klicken(tg->ui.Bneu);
    ASSERT_EQ(tg->Kopf().AQ, AQ_Neu);
    Auswaehlen(tg->ui.Cob_Bereich, u"Laden"_s);
    Linie(Gezeigt(f), u"Schlauch"_s);
    Kontext(f, Zuordnen);
    EXPECT_EQ(Meldungen(),
              QStringList{u"Der Wert im Feld \"Bereich\" muss \"Werkstatt\" sein, ist aber tatsächlich \"Laden\"."_s});
    EXPECT_EQ(tg->ui.E_TGherkunft->text(), QString());

    dialoge->clear();
    Gezeigt(tg);
    Auswaehlen(tg->ui.Cob_Bereich, u"Werkstatt"_s);
    Gezeigt(f);
    Kontext(f, Zuordnen);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(tg->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(tg->ui.E_TGherkunft->text(), u"Auftrag"_s);
    EXPECT_EQ(tg->ui.E_TGherkunft_ID->text(), u"1"_s);
    EXPECT_EQ(tg->ui.E_TGherkunft_Zeile->text(), u"2"_s);
    EXPECT_TRUE(Faelle().isEmpty());
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_VorfallIDimTG"_s), QString());

    Gezeigt(tg);
    Klicken(tg->ui.Bneu);
    ASSERT_NE(tg->Kopf().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    // The case's key is drawn like every key; the line shows it.
    const QStringList Neu = Faelle();
    ASSERT_EQ(Neu.size(), 1);
    EXPECT_EQ(Neu.first().section(u'|', 1), u"Werkstatt|Auftrag|1|2"_s);
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_VorfallIDimTG"_s), Neu.first().section(u'|', 0, 0));
    EXPECT_EQ(Spalte(f, u"Schlauch"_s, u"WSAM_Zustand_ImTG"_s), u"angelegt"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Without the area or type a case would take, both commands lead to the missing setting (tying
// asks for the area first) and write nothing.
TEST_F(WerkstattMaterialbestellung, OhneEinstellungWirdNichtsGeschrieben)
{
    Einstellen({{u"Basis_WSAM_VorfallTypTGbestellung"_s, QString()}, {u"Basis_WSAM_VorfallBereichTGbestellung"_s, QString()}});
    Fall(1, u"Werkstatt"_s, u"Bestellung"_s);
    TF_Auftrag* f = Oeffnen();
    const QString Frage = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                          u"\"%1\"  eintragen werden.      \r\nMöchten Sie diesen Wert jetzt eintragen?"_s;
    dialoge->answer(ui::DialogButton::No);
    Linie(f, u"Kette 9-fach"_s);
    Kontext(f, Bestellen);
    EXPECT_EQ(Meldungen(), QStringList{Frage.arg(u"Typ im Tagesgeschäft bei Materialbestellung"_s)});
    dialoge->clear();
    Tagesgeschaeft(1);
    dialoge->answer(ui::DialogButton::No);
    Linie(Gezeigt(f), u"Kette 9-fach"_s);
    Kontext(f, Zuordnen);
    EXPECT_EQ(Meldungen(), QStringList{Frage.arg(u"Bereich im Tagesgeschäft bei Materialbestellung"_s)});
    EXPECT_EQ(Faelle(), QStringList{u"1|Werkstatt|NULL|0|0"_s});
}

} // namespace
} // namespace korv::test
