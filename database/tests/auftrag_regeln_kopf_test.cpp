// The head rules of quotes and orders: the due-date check of a new and of a changed order, the
// contact data check, the guard of the booked state, the defaults of a new head, and on a real
// database the links that keep an order from being deleted and the labour VAT of its day.
#include "core/Meldungen.h"
#include "database/business/Auftragsregeln.h"
#include "database/business/UStPreise.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/suite_datenbank.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A fixed day number handed in as today, so the table cases below give the same result on whatever
// day they run.
constexpr qint64 Heute = 46000;

// TerminPruefen gets today's day and the state as parameters and needs no database. Each case
// checks the kind of the result as well as the text that goes with it.
TEST(AuftragRegelnKopf, TerminPruefen)
{
    // Neu is a new order, Ein the switch of the check, Zustand the stored state and Tag the due
    // day as a day number.
    struct Fall {
        bool Neu, Ein;
        const char* Zustand;
        qint64 Tag;
        TPruefArt Art;
    };
    // The cases also fix which rule wins. With the check off even day 0 passes. For a changed
    // order a finished state passes next, again even with day 0. Only then does the day count:
    // below 2 it is rejected, from 2 to 45999 it gets the note, from 46000 on it is fine. The
    // state is compared trimmed and without case, as " erledigt " shows.
    const Fall Faelle[] = {
        {true, true, "", Heute - 1, TPruefArt::Abgelehnt},   // a new order due yesterday
        {true, true, "", 0, TPruefArt::Abgelehnt},           // ... or without a due day
        {true, true, "", Heute, TPruefArt::Ok},
        {true, false, "", Heute - 1, TPruefArt::Ok},         // the check is off
        {true, true, "OK abholbereit", Heute - 1, TPruefArt::Abgelehnt}, // a new one has no stored state
        {false, true, "angelegt", Heute - 1, TPruefArt::Hinweis},  // a changed one only gets the note
        {false, true, "angelegt", 0, TPruefArt::Abgelehnt},        // ... unless it has no due day
        {false, true, "angelegt", 1, TPruefArt::Abgelehnt},        // day 1 is no date either
        {false, true, "angelegt", 2, TPruefArt::Hinweis},
        {false, true, "angelegt", Heute + 3, TPruefArt::Ok},
        {false, true, "OK abholbereit", 0, TPruefArt::Ok},
        {false, true, " erledigt ", Heute - 1, TPruefArt::Ok},
        {false, true, "GEBUCHT", 0, TPruefArt::Ok},
        {false, false, "angelegt", 0, TPruefArt::Ok},
    };
    for (const Fall& f : Faelle) {
        const TPruefErgebnis e = TerminPruefen(f.Neu, f.Ein, QString::fromUtf8(f.Zustand), f.Tag, Heute);
        EXPECT_EQ(e.Art, f.Art) << f.Neu << " " << f.Zustand << " " << f.Tag;
        // The expected text follows from the kind alone: a past day and a missing one share the
        // same rejection, and an Ok must come with an empty text.
        const QString Meldung = f.Art == TPruefArt::Ok ? QString()
                                : f.Art == TPruefArt::Hinweis
                                    ? u"Hinweis: Der Fertigstellungstermin liegt vor dem heutigen Datum."_s
                                    : u"Bitte wählen Sie einen Fertigstellungstermin, der nicht vor dem heutigen Datum liegt."_s;
        EXPECT_EQ(e.Meldung.toStdString(), Meldung.toStdString()) << f.Neu << " " << f.Zustand << " " << f.Tag;
    }
}

// Contact data suffice when there is a first or a last name and at least one phone number in any
// of the list's places. Blanks do not count, so a name or number of one space is missing.
TEST(AuftragRegelnKopf, KontaktdatenAusreichend)
{
    // Art is the wording of what is missing, as it goes into the message; Control names a single
    // field, and when both name and phone are missing it is the one of the name.
    struct Fall {
        const char *Vorname, *Name;
        QStringList Telefone;
        bool Auftrag;
        const char *Bereich, *OhneKontakt;
        bool Ausreichend;
        const char *Art, *Control;
    };
    // The area is exempt when it contains the given word: "Lager-Reparatur" contains "REPARATUR"
    // once case is ignored, "Laden" does not contain "Reparatur". The last case has the area equal
    // to the word and still fails, because Auftrag is false; its phone list has no entries at all,
    // which must count as no number.
    const Fall Faelle[] = {
        {"", "Meier", {"", "0711 1234", "", ""}, true, "", "", true, "", ""},
        {"Anna", "", {"", "", "", " 0170 9 "}, true, "", "", true, "", ""},
        // A name without any phone number.
        {"Anna", "Meier", {" ", "", "", ""}, true, "", "", false, "Festnetz/Mobil", "E_KontaktMobil"},
        {" ", "", {"0711", "", "", ""}, true, "", "", false, "Name", "E_Kontaktname"},
        {"", "", {"", "", "", ""}, false, "", "", false, "Name und Festnetz/Mobil", "E_Kontaktname"},
        // An order of the area that needs no contact data, without case.
        {"", "", {"", "", "", ""}, true, "Lager-Reparatur", "REPARATUR", true, "", ""},
        {"", "", {"", "", "", ""}, true, "Laden", "Reparatur", false, "Name und Festnetz/Mobil", "E_Kontaktname"},
        // The quote knows no such area.
        {"Anna", "", {}, false, "Reparatur", "Reparatur", false, "Festnetz/Mobil", "E_KontaktMobil"},
    };
    for (const Fall& f : Faelle) {
        const TKontaktPruefung p = KontaktdatenAusreichend(QString::fromUtf8(f.Vorname), QString::fromUtf8(f.Name),
                                                           f.Telefone, f.Auftrag, QString::fromUtf8(f.Bereich),
                                                           QString::fromUtf8(f.OhneKontakt));
        // The first operand has to be a std::string, since two plain char pointers cannot be
        // joined with +.
        SCOPED_TRACE(std::string(f.Vorname) + "/" + f.Name + "/" + f.Bereich);
        EXPECT_EQ(p.Ausreichend, f.Ausreichend);
        EXPECT_EQ(p.Art, QString::fromUtf8(f.Art));
        EXPECT_EQ(p.Control, QString::fromUtf8(f.Control));
    }
    // The Art of a failed check is what fills the placeholder of the message, so the two are
    // tested together here.
    EXPECT_EQ(MeldungFuellen(MeldungKontaktdaten, {u"Festnetz/Mobil"_s}),
              u"Bitte tragen Sie ausreichende Kontaktdaten (Festnetz/Mobil) ein."_s);
}

// ZustandWahlPruefen decides what becomes of a state just chosen: taken, reset, left standing or
// asked about. GebuchtSperre is the other half, the refusal for a document that is booked already.
TEST(AuftragRegelnKopf, GebuchtNurMitRechtAufgabeUndBestaetigung)
{
    const QString Frage = u"Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird er endgültig "
                          u"weder verändert noch gelöscht werden können."_s;
    // InSuche says the state is chosen as a search value and RechtB that the right to book is
    // there. Meldung is the exact text expected, empty where the result must stay silent.
    struct Fall {
        const char* Gewaehlt;
        bool InSuche, RechtB, Auftrag;
        const char *Aufgabe, *Typ;
        TZustandWahl Art;
        QString Meldung;
    };
    // Only the booked state is guarded, and a search value is taken even without the right. An
    // open task resets the choice, while an open payment leaves it standing, both with a message.
    // A task of blanks is no task: that case gets past it to the payment. Where nothing stands in
    // the way the user is asked, since booking is final.
    const Fall Faelle[] = {
        {"ERLEDIGT", false, false, true, "Bremse", "", TZustandWahl::Aufnehmen, {}},
        {"GEBUCHT", true, false, true, "Bremse", "", TZustandWahl::Aufnehmen, {}}, // a search value
        {" gebucht ", false, false, true, "", "", TZustandWahl::Zuruecksetzen, {}},  // the rights check speaks
        {"GEBUCHT", false, true, true, "Rad abholen", "", TZustandWahl::Zuruecksetzen,
         u"Vor dem Buchen dieses Vorgangs muss noch die Aufgabe (Rad abholen) erledigt werden."_s},
        {"GEBUCHT", false, true, false, "Rad abholen", "", TZustandWahl::Fragen, Frage}, // the quote has no task
        {"GEBUCHT", false, true, true, " ", "Zahlung offen", TZustandWahl::Stehenlassen,
         u"Ein Vorgang kann nicht gebucht werden, wenn die Zahlung noch offen ist."_s},
        {"GEBUCHT", false, true, true, "", "Garantie", TZustandWahl::Fragen, Frage},
    };
    for (const Fall& f : Faelle) {
        const TZustandWahlErgebnis e = ZustandWahlPruefen(QString::fromUtf8(f.Gewaehlt), f.InSuche, f.RechtB, f.Auftrag,
                                                          QString::fromUtf8(f.Aufgabe), QString::fromUtf8(f.Typ));
        EXPECT_EQ(e.Art, f.Art) << f.Gewaehlt << " " << f.Aufgabe;
        EXPECT_EQ(e.Meldung.toStdString(), f.Meldung.toStdString()) << f.Gewaehlt << " " << f.Aufgabe;
    }
    // The state is trimmed and compared without case, but as a whole: "GEBUCHT?" is another state
    // and gives no refusal.
    EXPECT_EQ(GebuchtSperre(u" Gebucht"_s), u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s);
    EXPECT_EQ(GebuchtSperre(u"GEBUCHT?"_s), QString());
}

TEST(AuftragRegelnKopf, AngebotLoeschenPruefen)
{
    // The second argument is the number of the order made from the quote; std::nullopt means there
    // is none.
    EXPECT_EQ(AngebotLoeschenPruefen(u"angelegt"_s, std::nullopt).Art, TLoeschArt::Erlaubt);
    // The booked state is enough for a refusal, without any order.
    const TLoeschErgebnis g = AngebotLoeschenPruefen(u"GEBUCHT"_s, std::nullopt);
    EXPECT_EQ(g.Art, TLoeschArt::Abgelehnt);
    EXPECT_EQ(g.Meldung, MeldungGebuchterVorgang);
    const TLoeschErgebnis a = AngebotLoeschenPruefen(u"angelegt"_s, 77);
    EXPECT_EQ(a.Art, TLoeschArt::Abgelehnt);
    // Compared letter for letter, including the CRLF line ends and the two blanks on each side of
    // the number.
    EXPECT_EQ(a.Meldung.toStdString(), QString(u"Der Datensatz kann nicht gelöscht werden\r\n"
                         u"Aus diesem Angebot wurde bereits ein Auftrag mit der ID (Auftragsnummer)  77  erzeugt.\r\n\r\n"
                         u"Um dieses Angebot löschen zu können entfernen Sie (Menüpunkt \"Extras\")\r\n"
                         u"bitte zunächst die Beziehnung zwischen diesem Angebot und dem daraus erzeugten Auftrag."_s).toStdString());
}

TEST(AuftragRegelnKopf, StandardWerteBeiNeuanlage)
{
    // One set of settings serves all cases; only the labour VAT changes from case to case, so each
    // case has to set it before the call.
    TNeuanlageEinstellungen E;
    E.Bereich = u"Werkstatt"_s;
    E.Typ = u"Reparatur"_s;
    E.Zustand = u"angelegt"_s;
    E.Prioritaet = u"normal"_s;
    E.Bauart1 = u"City"_s;
    E.StandardUSt = u"voll"_s;
    E.Stundenlohn = 59.5;
    E.TerminTage = 3;
    E.TerminUhrzeit = u"17:00"_s;
    // Picker and Uhrzeit are what the due-date fields hold beforehand. An empty optional in
    // Termintag or Zeit means that no default is given for that field.
    struct Fall {
        bool Auftrag;
        const char* StundensatzUSt;
        qint64 Picker;
        const char* Uhrzeit;
        std::optional<qint64> Termintag;
        std::optional<QString> Zeit;
        const char* USt;
    };
    // With 3 days set, a picker on day 45995 lies before 46000 and gives 46000 + 3 = 46003, while
    // one on 46000 itself is kept. Day and time are decided apart: the second case keeps its day
    // and still gets 17:00, the third gets a new day and keeps 8:30. A labour VAT that is set,
    // "Arbeit", wins over the standard "voll".
    const Fall Faelle[] = {
        {true, "", 0, "", Heute + 3, u"17:00"_s, "voll"},            // an emptied picker lies before today
        {true, "Arbeit", Heute, "", std::nullopt, u"17:00"_s, "Arbeit"}, // a due day from today on stays
        {true, "", Heute - 5, "8:30", Heute + 3, std::nullopt, "voll"},   // a time given stays
        {false, "", 0, "", std::nullopt, std::nullopt, "voll"},          // the quote has no due date
    };
    for (const Fall& f : Faelle) {
        E.StundensatzUSt = QString::fromUtf8(f.StundensatzUSt);
        const TNeuanlageWerte w = StandardWerte_BeiNeuanlage(E, f.Auftrag, f.Picker, QString::fromUtf8(f.Uhrzeit), Heute);
        SCOPED_TRACE(f.Picker);
        EXPECT_EQ(w.Termintag, f.Termintag);
        EXPECT_EQ(w.Terminzeit, f.Zeit);
        EXPECT_EQ(w.ArbeitenUSt, QString::fromUtf8(f.USt));
        // The rate comes back as text for the field, with a decimal comma and two places: 59.5
        // becomes 59,50.
        EXPECT_EQ(w.Stundenlohn, u"59,50"_s);
        EXPECT_EQ(w.Zustand, u"angelegt"_s);
        EXPECT_EQ(w.Bauart1, u"City"_s);
        // The settings hold a type and a priority in every case, yet the quote must come back
        // without them.
        EXPECT_EQ(w.Typ, f.Auftrag ? u"Reparatur"_s : QString());
        EXPECT_EQ(w.Prioritaet, f.Auftrag ? u"normal"_s : QString());
    }
    // 0 days switches the default off: the order gets no due day, rather than today's.
    E.TerminTage = 0;
    EXPECT_EQ(StandardWerte_BeiNeuanlage(E, true, 0, {}, Heute).Termintag, std::nullopt);
}

// The stored data the database cases rely on. Quote 11 and invoice 22 are absent on purpose, for
// orders whose link leads nowhere. VAT rates are stored in hundredths of a percent, 1900 for
// 19,00, and "voll" has two rates, the second valid from day 45000.
const QStringList KopfZeilen = {
            uR"(INSERT INTO ANGEBOT ("ANG_ID") VALUES (10))"_s,
    uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand") VALUES (20, 'GEBUCHT'))"_s,
    uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand") VALUES (21, 'offen'))"_s,
    uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile") VALUES (501, 'bestellt', 'Auftrag', 7, 1))"_s,
    uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile") VALUES (502, 'bestellt', 'Werkstatt', 7, 2))"_s,
    uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_HerkunftBereich", "TG_HerkunftID", "TG_HerkunftZeile") VALUES (503, 'bestellt', 'Werkstatt', 8, 1))"_s,
    uR"(INSERT INTO TAGESGESCHAEFT ("TG_ID", "TG_Zustand", "TG_HerkunftBereich", "TG_HerkunftID") VALUES (504, 'offen', 'Rechnung', 9))"_s,
    uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1600, TRUE))"_s,
    uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 45000, 1900, TRUE))"_s,
    uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent") VALUES ('Arbeit', 40000, 750))"_s,
};

// The tables and starting rows of the database tests. AUFTRAG starts without rows from here, as
// the deletion test inserts its own orders.
class AuftragRegelnKopfDB : public SuiteDatenbankTest<AuftragRegelnKopfDB> {
public:
    static QStringList Tabellen() { return {u"AUFTRAG"_s, u"ANGEBOT"_s, u"DEBRECHHEAD"_s, u"TAGESGESCHAEFT"_s, u"UMSATZSTEUER"_s}; }
    static QStringList Zeilen() { return KopfZeilen; }
};

// AuftragVerweiseLesen collects what hangs on an order, and AuftragLoeschenPruefen decides from
// that and the state. Each case has its own order number, so the orders do not disturb one
// another.
TEST_F(AuftragRegelnKopfDB, VerknuepfteAuftraegeNichtLoeschbar)
{
    // %1 is the window and %2 the linked document. The quote and the invoice not yet booked share
    // this sentence; a booked invoice has its own text, because its link cannot be removed.
    const QString ZweiterSatz = u"Um diesen Auftrag löschen zu können entfernen Sie im Fenster \"%1\" (Menüpunkt \"Extras\")\r\n"
                                u"bitte zunächst die Beziehnung zwischen %2 und diesem Auftrag."_s;
    // Angebot and Rechnung are SQL literals, so that "NULL" can stand for no link. Vorfaelle are
    // the expected numbers of the daily business, in order.
    struct Fall {
        int ID;
        const char* Zustand;
        const char* Angebot;
        const char* Rechnung;
        TLoeschArt Art;
        QString Meldung;
        QList<qint64> Vorfaelle;
    };
    // Orders 4 and 5 differ only in the state of their invoice, 20 being booked and 21 open: both
    // are refused, with different advice. Links to daily business do not refuse the deletion but
    // lead to a question.
    const Fall Faelle[] = {
        {1, "angelegt", "NULL", "NULL", TLoeschArt::Erlaubt, {}, {}},
        {2, "angelegt", "10", "NULL", TLoeschArt::Abgelehnt,
         u"Dieser Auftrag wurde aus dem Angebot mit der ID (Angebotsnummer) 10 erzeugt.\r\n"_s
             + ZweiterSatz.arg(u"Angebote"_s, u"Angebot"_s), {}},
        // The quote is gone: nothing keeps the order.
        {3, "angelegt", "11", "NULL", TLoeschArt::Erlaubt, {}, {}},
        {4, "angelegt", "NULL", "20", TLoeschArt::Abgelehnt,
         u"Durch diesen Auftrag wurde die Debitoren-Rechnung mit der ID (Rechnungsnummer) 20 erzeugt.\r\n\r\n"
         u"Da diese Rechnung bereits gebucht (und damit nicht mehr änderbar) ist,\r\n"
         u"können Sie auch die Beziehung zwischen Rechnung und Auftrag nicht entfernen.\r\n"
         u"Der Auftrag kann deshalb nicht gelöscht werden."_s, {}},
        {5, "angelegt", "NULL", "21", TLoeschArt::Abgelehnt,
         u"Durch diesen Auftrag wurde die Debitoren-Rechnung mit der ID (Rechnungsnummer) 21 erzeugt.\r\n"_s
             + ZweiterSatz.arg(u"Debitoren-Rechnungen"_s, u"Debitoren-Rechnung"_s), {}},
        {6, "angelegt", "NULL", "22", TLoeschArt::Erlaubt, {}, {}},
        // Material orders in the daily business, of either origin name.
        {7, "angelegt", "NULL", "NULL", TLoeschArt::VorfaelleFragen, FrageVorfaelleAnzeigen, {501, 502}},
        {8, "angelegt", "NULL", "NULL", TLoeschArt::VorfaelleFragen, FrageVorfaelleAnzeigen, {503}},
        // A case of another origin with the same number does not count.
        {9, "angelegt", "NULL", "NULL", TLoeschArt::Erlaubt, {}, {}},
        {10, "GEBUCHT", "NULL", "NULL", TLoeschArt::Abgelehnt, MeldungGebuchterVorgang, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.ID);
        // Only the state stands in quotes in the statement; the two links go in bare, as a number
        // or as SQL NULL.
        db_->exec(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_AngebotsID", "WSA_RechnungsID") VALUES (%1, '%2', %3, %4))"_s
                      .arg(f.ID)
                      .arg(QString::fromUtf8(f.Zustand), QLatin1String(f.Angebot), QLatin1String(f.Rechnung)));
        // The order has to be stored by now, as its links are read from the database; the state is
        // handed in from the case.
        const TLoeschErgebnis e = AuftragLoeschenPruefen(QString::fromUtf8(f.Zustand), AuftragVerweiseLesen(f.ID));
        EXPECT_EQ(e.Art, f.Art);
        EXPECT_EQ(e.Meldung.toStdString(), f.Meldung.toStdString());
        // The list is checked for every order, also where the deletion is allowed or refused:
        // order 7 finds 501 and 502 under two origin names, order 9 finds nothing although case
        // 504 carries its number.
        EXPECT_EQ(VorfaelleAnzeigen_NachHerkunftID(f.ID), f.Vorfaelle);
    }
}

TEST_F(AuftragRegelnKopfDB, ArbeitenUStDesErstellungstags)
{
    // The creation day carries the time as a fraction. 44999.75 is the evening before the change
    // and must not be rounded up to 45000, so the old 1600 gives 16,00; 45000.25 is the first
    // morning of the new rate.
    EXPECT_EQ(ArbeitenUStProzentText(u"voll"_s, 44999.75), u"16,00"_s);
    EXPECT_EQ(ArbeitenUStProzentText(u"voll"_s, 45000.25), u"19,00"_s);
    // "Arbeit" has a single rate from day 40000 on, so the result does not hang on the day the
    // test runs.
    EXPECT_EQ(ArbeitenUStProzentText(u"Arbeit"_s, 0), u"7,50"_s); // a new document: today
    // Day 39000 lies before the first rate of "voll" at 40000. That is an error, not 0 percent,
    // and so is a document without a VAT name below.
    EXPECT_THROW(ArbeitenUStProzentText(u"voll"_s, 39000), UStFehler);
    EXPECT_THROW(ArbeitenUStProzentText(QString(), 45000), UStFehler);
}

TEST_F(AuftragRegelnKopfDB, NeuanlageEinstellungenGelesen)
{
    // The settings records have to exist before values are set in them and read back.
    GlobConfRecordsErzeugen();
    const QString B = u"Basis"_s;
    EinRecWertSetzen(B, u"Basis_WSA_Zustand_Standard"_s, u"angelegt"_s);
    EinRecWertSetzen(B, u"Basis_WSA_Typ_Standard"_s, u"Reparatur"_s);
    // The blanks around the value are there to be trimmed: "2 normal" is expected below.
    EinRecWertSetzen(B, u"Basis_Prioritaet_Standard"_s, u" 2 normal "_s);
    EinRecWertSetzen(B, u"Basis_WSO_Bauart2_Standard"_s, u"Trekking"_s);
    EinRecWertSetzen(B, u"Basis_WSA_StundensatzBetrag"_s, 59.5);
    EinRecWertSetzen(B, u"Basis_WSA_TerminTage"_s, 3);
    EinRecWertSetzen(B, u"Basis_WSA_TerminUhrzeit"_s, u"17:00"_s);
    // The quote's state has a key of its own; type, priority and due date are set above only for
    // the order.
    EinRecWertSetzen(B, u"Basis_Angebot_Zustand_Standard"_s, u"offen"_s);

    const TNeuanlageEinstellungen A = NeuanlageEinstellungenLesen(true);
    EXPECT_EQ(A.Zustand, u"angelegt"_s);
    EXPECT_EQ(A.Typ, u"Reparatur"_s);
    EXPECT_EQ(A.Prioritaet, u"2 normal"_s);
    // The first construction type was not set above and reads as empty, without spoiling the
    // second.
    EXPECT_EQ(A.Bauart1, QString());
    EXPECT_EQ(A.Bauart2, u"Trekking"_s);
    EXPECT_EQ(A.Stundenlohn, 59.5);
    EXPECT_EQ(A.TerminTage, 3);
    EXPECT_EQ(A.TerminUhrzeit, u"17:00"_s);
    // Without the labour VAT setting the VAT marked standard (valid from the latest day) is taken.
    EXPECT_EQ(A.StundensatzUSt, QString());
    EXPECT_EQ(A.StandardUSt, u"voll"_s);

    // The quote has its own states and no type, priority or due date.
    const TNeuanlageEinstellungen Q = NeuanlageEinstellungenLesen(false);
    EXPECT_EQ(Q.Zustand, u"offen"_s);
    // "Reparatur" is set, but the quote must not take it over.
    EXPECT_EQ(Q.Typ, QString());
    // 3 days are set, yet the quote reads 0, the value with which StandardWerte_BeiNeuanlage gives
    // no due day.
    EXPECT_EQ(Q.TerminTage, 0);
    // The hourly rate is common to both: the quote reads the same setting as the order.
    EXPECT_EQ(Q.Stundenlohn, 59.5);
    GlobConfRecordsErzeugen();
}

} // namespace
} // namespace korv::test
