// Ordering a workshop order's material line through daily business, and tying a shown case to a
// line, on a real database: the same line twice, the older origin "Werkstatt", a line without
// article, the refusals, and texts that would break a statement built by hand.
#include "database/business/Materialbestellung.h"
#include "database/sql/TagesgeschaeftSQL.h"
#include "database/tests/tagesgeschaeft_fixture.h"
#include "platform/data/DbError.h"
#include "platform/data/Transaction.h"

#include <QThread>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class Materialbestellung : public TagesgeschaeftTest {
protected:
    void SetUp() override
    {
        // The base class has to be set up first, since db_, which the statements below write
        // through, is its member.
        TagesgeschaeftTest::SetUp();
        // TGMaterialEinstellungenLesen hands these two values to the tests. They also appear as
        // TG_Typ and TG_Bereich in the new case and in the refusal texts, so changing them here
        // breaks expectations further down.
        Setzen(u"Basis_WSAM_VorfallTypTGbestellung"_s, u"Bestellung"_s);
        Setzen(u"Basis_WSAM_VorfallBereichTGbestellung"_s, u"Werkstatt"_s);
        // Article 7 gets a sales price of 24.90 and a purchase price of 12.5 from supplier 11.
        // Both start at 45000, below the 46000 the tests order with, so both apply. Article 8
        // carries nothing but the property "nicht beschaffen", which the refusal test rests on.
        db_->exec(QStringList{
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('Voll', 40000, 19, TRUE))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (11, 'Radgross'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_EigeneNr", "ART_Hersteller", "ART_OriginalNr") VALUES (7, 'E-7', 'Shimano', 'CN-HG71'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Eigenschaften") VALUES (8, 'nicht beschaffen'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_Preis") VALUES (7, 1, 'Voll', 45000, 24.90))"_s,
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_Preis") VALUES (7, 1, 11, 'RG-7', 45000, 12.5))"_s,
        });
        // Kunde and Text are declared at the end of the class, but they are initialised when the
        // fixture object is constructed and so are ready before SetUp runs.
        Einfuegen(u"AUFTRAG"_s, {{u"WSA_ID"_s, 30}, {u"WSA_Kunde_Name"_s, Kunde}});
        Einfuegen(u"AUFTRAGMATERIAL"_s, {{u"WSAM_AuftragID"_s, 30}, {u"WSAM_Zeile"_s, 1}, {u"WSAM_ArtikelID"_s, 7},
                                         {u"WSAM_Text1"_s, Text}, {u"WSAM_Menge"_s, 2.0},
                                         {u"WSAM_USt_Bezeichnung"_s, u"Voll"_s}, {u"WSAM_Einheit"_s, u"Stück"_s}});
        Einfuegen(u"AUFTRAGMATERIAL"_s, {{u"WSAM_AuftragID"_s, 30}, {u"WSAM_Zeile"_s, 2}, {u"WSAM_Text1"_s, u"Speiche"_s},
                                         {u"WSAM_Menge"_s, 4.0}, {u"WSAM_Brutto_1Einheit"_s, 1.2},
                                         {u"WSAM_USt_Bezeichnung"_s, u"Voll"_s}});
        Einfuegen(u"AUFTRAGMATERIAL"_s, {{u"WSAM_AuftragID"_s, 30}, {u"WSAM_Zeile"_s, 3}, {u"WSAM_ArtikelID"_s, 8},
                                         {u"WSAM_Text1"_s, u"Altes Teil"_s}, {u"WSAM_Menge"_s, 1.0}});
    }
    // Reads a line of order 30. A missing line is reported with EXPECT, because ASSERT cannot be
    // used in a function that returns a value. The default line returned then avoids reading an
    // empty optional.
    TTGMaterialzeile Zeile(qint64 Nr)
    {
        const std::optional<TTGMaterialzeile> z = TGMaterialzeileLesen(30, Nr);
        EXPECT_TRUE(z.has_value());
        return z.value_or(TTGMaterialzeile{});
    }
    // Texts that a statement built by hand would take for SQL.
    const QString Kunde = u"O'Brien'); DELETE FROM AUFTRAG; --"_s;
    const QString Text = u"Kette 11-fach 'HG' \"116\" Glieder"_s;
};

TEST_F(Materialbestellung, ALineBecomesOneCaseWithItsArticleSupplierAndPrices)
{
    using A = TTGMaterialBestellung::Ausgang;
    // Set in this test only. The next test leaves the default priority out and expects TG_Prio to
    // be NULL.
    Setzen(u"Basis_Prioritaet_Standard"_s, u"normal"_s);
    const TTGMaterialBestellung r = TGMaterialBestellen(Zeile(1), TGMaterialEinstellungenLesen(), 46000);
    // Stops here on failure, since the checks below look the case up by r.VorfallID.
    ASSERT_EQ(r.Ergebnis, A::Angelegt);
    EXPECT_EQ(AnzahlFaelle(), 1);
    // An empty value ({}) stands for an expected NULL. Number, maker and maker's number come from
    // ARTIKEL, supplier, order number and 12.5 from ARTIKELEK, and 24.9 from ARTIKELVK.
    // TG_Kunde_Vorname holds the fixed word "Auftrag", not a first name from the order.
    const struct {
        const char* Feld;
        QVariant Wert;
    } Erwartet[] = {
        {"TG_Kunde_Vorname", u"Auftrag"_s}, {"TG_Kunde_Name", Kunde}, {"TG_Bereich", u"Werkstatt"_s},
        {"TG_Typ", u"Bestellung"_s}, {"TG_Zustand", u"bestellen"_s}, {"TG_Prio", u"normal"_s},
        {"TG_HerkunftBereich", u"Auftrag"_s}, {"TG_HerkunftID", 30}, {"TG_HerkunftZeile", 1},
        {"TG_USt", u"Voll"_s}, {"TG_Menge", 2.0}, {"TG_ArtText_Eigen1", Text}, {"TG_Einheit", u"Stück"_s},
        {"TG_ArtNr_Eigen", u"E-7"_s}, {"TG_Hersteller", u"Shimano"_s}, {"TG_ArtNr_Hersteller", u"CN-HG71"_s},
        {"TG_Art_ID", 7}, {"TG_ArtText_Eigen2", {}}, {"TG_TextIntern", {}}, {"TG_LieferantID", 11},
        {"TG_ArtNr_Lieferant", u"RG-7"_s}, {"TG_EK1_Grund", 12.5}, {"TG_VK1_Grund", 24.9},
    };
    for (const auto& e : Erwartet) {
        SCOPED_TRACE(e.Feld);
        const QVariant v = Wert(r.VorfallID, QString::fromLatin1(e.Feld));
        // NULL is compared separately, because a null QVariant also turns into an empty string and
        // the text comparison could not tell the two apart.
        EXPECT_EQ(v.isNull(), e.Wert.isNull());
        if (!e.Wert.isNull()) {
            // Compared as text, so the integer type in which the driver delivers a column does not
            // matter.
            EXPECT_EQ(v.toString(), e.Wert.toString());
        }
    }
    // The customer name contains a DELETE on this table. Had it been run as SQL, the count would
    // be 0.
    EXPECT_EQ(db_->connection().selectValue(u"SELECT COUNT(*) FROM AUFTRAG"_s).toInt(), 1);
    // The way back, from order and line to the case, must find the same ID.
    EXPECT_EQ(TGVorfallZurMaterialzeile(30, 1), r.VorfallID);
}

TEST_F(Materialbestellung, ALineWithoutArticleKeepsItsOwnPriceAndHasNoSupplier)
{
    const TTGMaterialBestellung r = TGMaterialBestellen(Zeile(2), TGMaterialEinstellungenLesen(), 46000);
    ASSERT_EQ(r.Ergebnis, TTGMaterialBestellung::Ausgang::Angelegt);
    EXPECT_DOUBLE_EQ(Wert(r.VorfallID, u"TG_VK1_Grund"_s).toDouble(), 1.2);
    // Four of these have no source without an article. TG_Prio is empty because this test stores
    // no default priority.
    for (const char* Leer : {"TG_LieferantID", "TG_EK1_Grund", "TG_ArtNr_Lieferant", "TG_Art_ID", "TG_Prio"})
        EXPECT_TRUE(Wert(r.VorfallID, QString::fromLatin1(Leer)).isNull()) << Leer;
}

TEST_F(Materialbestellung, AnOrderedLineIsOnlyOfferedAgainUnderEitherOrigin)
{
    using A = TTGMaterialBestellung::Ausgang;
    const TTGMaterialBestellung Erste = TGMaterialBestellen(Zeile(1), TGMaterialEinstellungenLesen(), 46000);
    ASSERT_EQ(Erste.Ergebnis, A::Angelegt);
    // Line 2 was ordered by an older program, under "Werkstatt".
    Einfuegen(u"TAGESGESCHAEFT"_s, {{u"TG_ID"_s, 900}, {u"TG_Zustand"_s, u"Bestellt"_s},
                                    {u"TG_HerkunftBereich"_s, u"Werkstatt"_s}, {u"TG_HerkunftID"_s, 30},
                                    {u"TG_HerkunftZeile"_s, 2}});
    struct Fall {
        qint64 Zeile, ID;
    };
    for (const Fall f : {Fall{1, Erste.VorfallID}, Fall{2, 900}}) {
        SCOPED_TRACE(f.Zeile);
        const TTGMaterialBestellung r = TGMaterialBestellen(Zeile(f.Zeile), TGMaterialEinstellungenLesen(), 46000);
        EXPECT_EQ(r.Ergebnis, A::Vorhanden);
        EXPECT_EQ(r.VorfallID, f.ID);
        EXPECT_EQ(r.Meldung.toStdString(), QString(u"Für dieses Material gibt es im Tagesgeschäft bereits eine Bestellung. (ID: "_s
                                 + QString::number(f.ID) + u"). Möchten Sie den Vorfall jetzt ansehen?"_s).toStdString());
    }
    // The two are Erste and 900. Ordering both lines again has added nothing.
    EXPECT_EQ(AnzahlFaelle(), 2);
}

// Another workstation orders line 1 first: it holds the line and has written its case, not yet
// committed, when this one orders the same line. This one must wait for it and then find its case
// instead of writing a second order to the supplier.
TEST_F(Materialbestellung, TwoWorkstationsOrderingTheSameLineMakeOneCase)
{
    using A = TTGMaterialBestellung::Ausgang;
    // Read before the other workstation starts, so nothing in this object can hint at case 901.
    // The order has to find it in the database.
    const TTGMaterialzeile Linie = Zeile(1);
    // Fulfilled once the other side holds the line and has inserted its case. Without this signal,
    // either side could come first and the result would depend on timing.
    std::promise<void> Haelt;
    std::future<void> HaeltSchon = Haelt.get_future();
    // Written by the other thread and read only after Anderer->wait(), so it needs no lock.
    std::string Fehler;
    // A thread of Qt's: the other workstation's connection keeps timers.
    std::unique_ptr<QThread> Anderer(QThread::create([&] {
        try {
            // A connection of its own gives this thread a separate transaction. Through the shared
            // db_ connection, the two sides would not block each other.
            data::Connection c;
            c.setParams(db_->params());
            c.open();
            data::Transaction t(c);
            data::Statement Sperre(c, TagesgeschaeftSQL::MaterialzeileSperren());
            Sperre.setValue(0, 30);
            Sperre.setValue(1, 1);
            Sperre.openCursor();
            // If no row was found, nothing is locked and the test would prove nothing about
            // waiting. That is why the result is reported through Fehler.
            const bool Gefunden = Sperre.fetch();
            // The test counts on the lock outliving the cursor and lasting until t.commit().
            Sperre.closeCursor();
            c.execute(uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile") VALUES (901, 'Auftrag', 30, 1))"_s);
            Haelt.set_value();
            if (!Gefunden)
                Fehler = "die Zeile war nicht zu sperren";
            // Long enough for an order that does not wait to have written its own case.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Makes case 901 visible and releases the line, so an order waiting for it can go on
            // and find the case.
            t.commit();
        } catch (const std::exception& e) {
            Fehler = data::errorMessage(e).toStdString();
            Haelt.set_value();
        }
    }));
    Anderer->start();
    HaeltSchon.wait();
    TTGMaterialBestellung r;
    // An exception becomes a test failure here instead of leaving the test, so that the other
    // thread is still waited for and its error is still shown.
    try {
        r = TGMaterialBestellen(Linie, TGMaterialEinstellungenLesen(), 46000);
    } catch (const std::exception& e) {
        ADD_FAILURE() << data::errorMessage(e).toStdString();
    }
    Anderer->wait();
    EXPECT_EQ(Fehler, "");
    // An order that did not wait would report Angelegt with an ID of its own and leave two cases.
    EXPECT_EQ(r.Ergebnis, A::Vorhanden);
    EXPECT_EQ(r.VorfallID, 901);
    EXPECT_EQ(AnzahlFaelle(), 1);
}

TEST_F(Materialbestellung, RefusalsWriteNothing)
{
    using A = TTGMaterialBestellung::Ausgang;
    const TTGMaterialBestellung n = TGMaterialBestellen(Zeile(3), TGMaterialEinstellungenLesen(), 46000);
    EXPECT_EQ(n.Ergebnis, A::NichtBestellbar);
    EXPECT_EQ(n.Meldung.toStdString(),
              u"Dieser Artikel hat die Eigenschaft \"nicht beschaffen\" und kann deshalb nicht mehr bestellt werden."_s.toStdString());

    // An empty optional in Typ or Bereich means the setting is absent. Schluessel is the key the
    // refusal has to name.
    struct Fall {
        const char* Name;
        std::optional<QString> Typ, Bereich;
        QString Schluessel;
    };
    // A value of blanks counts as missing, just like an absent one. If both are missing, only the
    // type is reported.
    const Fall Faelle[] = {
        {"ohne Typ", std::nullopt, u"Werkstatt"_s, u"Basis_WSAM_VorfallTypTGbestellung"_s},
        {"leerer Bereich", u"Bestellung"_s, u" "_s, u"Basis_WSAM_VorfallBereichTGbestellung"_s},
        {"beide fehlen: der Typ zuerst", std::nullopt, std::nullopt, u"Basis_WSAM_VorfallTypTGbestellung"_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        TTGMaterialEinstellungen E;
        E.Typ = f.Typ;
        E.Bereich = f.Bereich;
        const TTGMaterialBestellung r = TGMaterialBestellen(Zeile(1), E, 46000);
        EXPECT_EQ(r.Ergebnis, A::EinstellungFehlt);
        ASSERT_TRUE(r.Fehlend.has_value());
        EXPECT_EQ(r.Fehlend->Schluessel, f.Schluessel);
        EXPECT_EQ(r.Fehlend->Seite, u"Auftrag"_s);
    }
    // Covers the refused article and the three settings cases together.
    EXPECT_EQ(AnzahlFaelle(), 0);
}

TEST_F(Materialbestellung, TyingAShownCase)
{
    const TTGMaterialEinstellungen E = TGMaterialEinstellungenLesen();
    // In V the first flag is false only in the row for the closed window, and the second is true
    // where the case has no ID yet (0). An origin, area and type follow.
    struct Fall {
        const char* Name;
        TTGZuordnungsVorfall V;
        bool Erlaubt, NurInControls;
        QString Meldung;
    };
    // Each refused row breaks exactly one condition. "werkstatt ", " WERKSTATT" and "bestellung"
    // pass, so case and outer blanks do not count. An unsaved case is allowed, but with
    // NurInControls set.
    const Fall Faelle[] = {
        {"Fenster zu", {false, false, 5, {}, u"Werkstatt"_s, u"Bestellung"_s}, false, false,
         u"Bitte öffnen Sie das Fenster \"Tagesgeschäft\" und versuchen es dann noch einmal."_s},
        {"schon zugeordnet", {true, false, 5, u"Rechnung"_s, u"Werkstatt"_s, u"Bestellung"_s}, false, false,
         u"Bei diesem Datensatz gibt es bereits eine Zuordnung."_s},
        {"anderer Bereich", {true, false, 5, {}, u"Laden"_s, u"Bestellung"_s}, false, false,
         u"Der Wert im Feld \"Bereich\" muss \"Werkstatt\" sein, ist aber tatsächlich \"Laden\"."_s},
        {"anderer Typ", {true, true, 0, {}, u"werkstatt "_s, u"Rückruf"_s}, false, false,
         u"Der Wert im Feld \"Typ\" muss \"Bestellung\" sein, ist aber tatsächlich \"Rückruf\"."_s},
        {"gespeicherter Fall", {true, false, 5, {}, u" WERKSTATT"_s, u"bestellung"_s}, true, false, {}},
        {"neuer Fall im Fenster", {true, true, 0, {}, u"Werkstatt"_s, u"Bestellung"_s}, true, true, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const TTGZuordnung z = TGZuordnungPruefen(f.V, E);
        EXPECT_EQ(z.Erlaubt, f.Erlaubt);
        EXPECT_EQ(z.NurInControls, f.NurInControls);
        EXPECT_EQ(z.Meldung, f.Meldung) << z.Meldung.toStdString();
    }
    // Area "x" and type "y" would not match either. The result must still name the missing setting
    // rather than a wrong field.
    TTGMaterialEinstellungen OhneBereich = E;
    OhneBereich.Bereich.reset();
    const TTGZuordnung z = TGZuordnungPruefen({true, false, 5, {}, u"x"_s, u"y"_s}, OhneBereich);
    ASSERT_TRUE(z.Fehlend.has_value());
    EXPECT_EQ(z.Fehlend->Schluessel, u"Basis_WSAM_VorfallBereichTGbestellung"_s);

    // A new case in the window: nothing is written, the line has no case until the user saves.
    EXPECT_EQ(AnzahlFaelle(), 0);
    EXPECT_FALSE(TGVorfallZurMaterialzeile(30, 2).has_value());

    // A saved case is tied at once, and only once.
    Einfuegen(u"TAGESGESCHAEFT"_s, {{u"TG_ID"_s, 5}, {u"TG_Zustand"_s, u"angelegt"_s},
                                    {u"TG_Bereich"_s, u"Werkstatt"_s}, {u"TG_Typ"_s, u"Bestellung"_s}});
    // True means the tie was stored, which the lookup from the line then confirms.
    EXPECT_TRUE(TGVorfallZuordnen(5, 30, 2));
    EXPECT_EQ(TGVorfallZurMaterialzeile(30, 2), 5);
    EXPECT_FALSE(TGVorfallZuordnen(5, 30, 3));
    EXPECT_EQ(Wert(5, u"TG_HerkunftZeile"_s).toInt(), 2);
    // There is no case 6, so there is nothing to tie.
    EXPECT_FALSE(TGVorfallZuordnen(6, 30, 3));
}

} // namespace
} // namespace korv::test
