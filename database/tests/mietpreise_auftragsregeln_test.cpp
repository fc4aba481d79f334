// The rules of a rental order's head and lines as the window will call them: the state chosen in
// the combo, the refusals of saving, changing and deleting, the partner consistency and the line
// checks, each a table of what the user did and what the program answers.
#include "database/business/Mietauftragsregeln.h"

#include "core/Datum.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Puts the rules for rental orders to the test without a database or window: each call gets plain
// values and returns an answer, which is compared with a table of cases. This constant plays the
// part of today and is passed to the rules that depend on the date, so the results do not change
// with the clock; start days are written as offsets from it. Besides whether something is allowed,
// the tests pin the exact message and, where a rule names one, the control it concerns.
const int HeuteMietpreiseAuftragsregeln = DatumZuTagNummer(QDate(2026, 3, 2));

// Covers what happens when a state is picked in the combo: it is accepted, asked about, left
// standing with a message or reset.
TEST(MietauftragRegeln, ZustandWahl)
{
    using enum TZustandWahl;
    // The date is the fixed day plus 1, so this text fits only cases whose start lies one day
    // ahead.
    const QString Datum = u"Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung (03.03.2026) noch "
                          u"nicht erreicht ist.\r\nBitte ändern Sie den Zustand."_s;
    // Several cases break two rules at once to fix which one answers. Booking with an open task
    // and a start tomorrow reports the task, not the date, so the task is checked first. While
    // searching, neither the missing right nor the task nor the date matters.
    struct Fall {
        const char* Name;
        QString Gewaehlt;
        // Decides whether a booked order is being taken back. " Gebucht" with a leading blank
        // still counts as booked.
        QString Gespeichert;
        bool InSuche;
        // The booking right. Without it, booking and taking back a booking are reset without any
        // message.
        bool RechtB;
        // An open task blocks booking and finishing and is named in brackets in the message; empty
        // means there is none. Other states ignore it, as the first case shows.
        QString Aufgabe;
        // Only the value "Zahlung offen" blocks, and again only for booking and finishing.
        QString TourTyp;
        // Booking is possible from the start day itself onwards. Finishing does not look at the
        // date: a start 9 days ahead is accepted.
        int Start;
        TZustandWahl Art;
        QString Meldung;
    } Faelle[] = {
        {"anderer Zustand", u"bestätigt"_s, u"angelegt"_s, false, false, u"Rückruf"_s, u"Zahlung offen"_s, HeuteMietpreiseAuftragsregeln + 5,
         Aufnehmen, {}},
        {"Buchen am Starttag", u"GEBUCHT"_s, u"angelegt"_s, false, true, {}, u"Tour"_s, HeuteMietpreiseAuftragsregeln, Fragen, FrageBuchen},
        {"Buchen nach dem Starttag, ohne Fall beachtet", u" gebucht "_s, {}, false, true, {}, {}, HeuteMietpreiseAuftragsregeln - 3, Fragen,
         FrageBuchen},
        {"Buchen mit Start morgen", u"GEBUCHT"_s, {}, false, true, {}, u"Tour"_s, HeuteMietpreiseAuftragsregeln + 1, Stehenlassen, Datum},
        {"Buchen ohne Recht b", u"GEBUCHT"_s, u"angelegt"_s, false, false, {}, {}, HeuteMietpreiseAuftragsregeln, Zuruecksetzen, {}},
        {"Buchen mit Aufgabe", u"GEBUCHT"_s, {}, false, true, u"Kaution"_s, {}, HeuteMietpreiseAuftragsregeln + 1, Zuruecksetzen,
         u"Vor dem Buchen dieses Vorgangs muss noch die Aufgabe (Kaution) erledigt werden."_s},
        {"Buchen mit offener Zahlung", u"GEBUCHT"_s, {}, false, true, {}, u"Zahlung offen"_s, HeuteMietpreiseAuftragsregeln, Stehenlassen,
         MeldungGebuchtZahlungOffen},
        {"Buchen in der Suche", u"GEBUCHT"_s, {}, true, false, u"Kaution"_s, {}, HeuteMietpreiseAuftragsregeln + 1, Aufnehmen, {}},
        {"gebuchten Auftrag zurücknehmen ohne Recht b", u"bestätigt"_s, u" Gebucht"_s, false, false, {}, {}, HeuteMietpreiseAuftragsregeln,
         Zuruecksetzen, {}},
        {"gebuchten Auftrag zurücknehmen mit Recht b", u"bestätigt"_s, u"GEBUCHT"_s, false, true, {}, {}, HeuteMietpreiseAuftragsregeln,
         Aufnehmen, {}},
        {"gebuchten Auftrag zurücknehmen in der Suche", u"bestätigt"_s, u"GEBUCHT"_s, true, false, {}, {}, HeuteMietpreiseAuftragsregeln,
         Aufnehmen, {}},
        {"Erledigt", u"ERLEDIGT"_s, u"angelegt"_s, false, false, {}, u"Tour"_s, HeuteMietpreiseAuftragsregeln + 9, Aufnehmen, {}},
        {"Erledigt mit offener Zahlung", u"erledigt"_s, {}, false, true, {}, u"Zahlung offen"_s, HeuteMietpreiseAuftragsregeln, Stehenlassen,
         u"Ein Vorgang kann nicht erledigt sein, wenn die Zahlung noch offen ist."_s},
        {"Erledigt mit Aufgabe", u"ERLEDIGT"_s, {}, false, true, u"Kaution"_s, {}, HeuteMietpreiseAuftragsregeln, Zuruecksetzen,
         u"Der Vorgang kann nicht erledigt sein, wenn die Aufgabe (Kaution) noch nicht erledigt ist."_s},
        {"Erledigt in der Suche", u"ERLEDIGT"_s, {}, true, true, u"Kaution"_s, u"Zahlung offen"_s, HeuteMietpreiseAuftragsregeln, Aufnehmen,
         {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // Chosen and stored state are separate arguments because the answer depends on the change
        // from one to the other, not on the new state alone.
        const TZustandWahlErgebnis e = MietZustandWahlPruefen(f.Gewaehlt, f.Gespeichert, f.InSuche, f.RechtB,
                                                              f.Aufgabe, f.TourTyp, f.Start, HeuteMietpreiseAuftragsregeln);
        EXPECT_EQ(e.Art, f.Art);
        EXPECT_EQ(e.Meldung, f.Meldung);
    }
}

// Only booking and taking a booked order back ask for the booking right; no choice does while
// search values are entered.
TEST(MietauftragRegeln, ZustandWahlBrauchtBuchungsrecht)
{
    // The right is needed as soon as either state is booked, so choosing booked again for a booked
    // order needs it as well. Blanks and case are ignored here too.
    const struct {
        const char* Gewaehlt;
        const char* Gespeichert;
        bool InSuche;
        bool Noetig;
    } Faelle[] = {
        {"bestätigt", "angelegt", false, false},
        {"ERLEDIGT", "", false, false},
        {"", "angelegt", false, false},
        {"GEBUCHT", "angelegt", false, true},
        {" gebucht ", "", false, true},
        {"bestätigt", "GEBUCHT", false, true},
        {"GEBUCHT", "GEBUCHT", false, true},
        {"GEBUCHT", "", true, false},
        {"bestätigt", "GEBUCHT", true, false},
    };
    for (const auto& f : Faelle) {
        // The first part is made a std::string so that the plus signs join text; two plain
        // character pointers cannot be added.
        SCOPED_TRACE(std::string(f.Gewaehlt) + " / " + f.Gespeichert + (f.InSuche ? " / Suche" : ""));
        EXPECT_EQ(MietZustandBrauchtBuchungsrecht(QString::fromUtf8(f.Gewaehlt), QString::fromUtf8(f.Gespeichert),
                                                  f.InSuche),
                  f.Noetig);
    }
}

// Checks the refusals on saving. Start date, booking date and the customer's own number are
// tested, and the first rule broken supplies the message.
TEST(MietauftragRegeln, Speichern)
{
    struct Fall {
        const char* Name;
        // Only a new order must have a start date; a changed one is saved even with day 0.
        bool Neu;
        // Day 1 counts as "no date chosen", just as 0 would be no real start.
        int Start;
        QString Zustand;
        // The new order without a start date lacks its required number as well, yet expects the
        // message about the date: that check comes first.
        bool EigeneNrNotwendig;
        // A number made only of blanks is treated as missing.
        QString EigeneNr;
        QString Meldung;
        // Filled only for the missing number, the one refusal here that points to a certain field.
        QString Control;
    } Faelle[] = {
        {"neu mit Startdatum", true, HeuteMietpreiseAuftragsregeln + 4, u"angelegt"_s, false, {}, {}, {}},
        {"neu ohne Startdatum", true, 1, u"angelegt"_s, true, {}, u"Bitte wählen Sie zunächst ein Datum im Bereich \"Start\". "_s, {}},
        {"geändert ohne Startdatum", false, 0, u"angelegt"_s, false, {}, {}, {}},
        {"gebucht vor dem Start", false, HeuteMietpreiseAuftragsregeln + 1, u"GEBUCHT"_s, false, {}, u"Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung (03.03.2026) noch nicht erreicht ist.\r\nBitte ändern Sie den Zustand."_s, {}},
        {"gebucht am Starttag", true, HeuteMietpreiseAuftragsregeln, u"GEBUCHT"_s, false, {}, {}, {}},
        {"eigene Nummer fehlt", false, HeuteMietpreiseAuftragsregeln, u"angelegt"_s, true, u"  "_s, u"Es fehlen notwendige Angaben:\r\nKunden-Nr "_s, u"E_KontaktEigeneNr"_s},
        {"eigene Nummer da", true, HeuteMietpreiseAuftragsregeln, u"angelegt"_s, true, u"K-17"_s, {}, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // The last argument is the label of the number field, which appears in the message about
        // missing entries.
        const TMietSpeichernPruefung p =
            MietauftragSpeichernPruefen(f.Neu, f.Start, f.Zustand, HeuteMietpreiseAuftragsregeln, f.EigeneNrNotwendig, f.EigeneNr, u"Kunden-Nr"_s);
        // The table has no column for this: a case is allowed exactly when it expects no message.
        EXPECT_EQ(p.Antwort.Erlaubt, f.Meldung.isEmpty());
        EXPECT_EQ(p.Antwort.Meldung, f.Meldung);
        EXPECT_EQ(p.Control, f.Control);
    }
}

// Both checks start with whether the record still exists, as it may have been deleted at another
// workplace since it was loaded.
TEST(MietauftragRegeln, AendernUndLoeschen)
{
    const QString Geloescht = u"Der Datensatz ist nicht mehr in der Datenbank vorhanden. Er wurde zwischenzeitlich "
                              u"an einem anderen Arbeitsplatz gelöscht."_s;
    EXPECT_EQ(MietauftragAendernPruefen(false, {}, false).Meldung, Geloescht);
    EXPECT_EQ(MietauftragAendernPruefen(true, u"bestätigt"_s, false).Art, TMietAendernArt::Erlaubt);
    // The third argument decides for a booked order: with true it is refused outright, with false
    // the answer is the question whether only the customer is to be changed.
    EXPECT_EQ(MietauftragAendernPruefen(true, u"GEBUCHT"_s, true).Meldung, MeldungGebuchterVorgang);
    const TMietAendernErgebnis Frage = MietauftragAendernPruefen(true, u"gebucht"_s, false);
    EXPECT_EQ(Frage.Art, TMietAendernArt::KundeFragen);
    // Compares the beginning only, so the rest of the question may be reworded without breaking
    // the test.
    EXPECT_TRUE(Frage.Meldung.startsWith(MeldungGebuchterVorgang + u"\r\nSie können lediglich den Kunden"_s));

    const QString Rechnung = u"Durch diesen Auftrag wurde die Debitoren-Rechnung mit der ID (Rechnungsnummer) 812 erzeugt."_s;
    struct Fall {
        const char* Name;
        bool Vorhanden;
        QString Zustand;
        // No value means that no invoice came from this order; with a value, the number appears in
        // the message.
        std::optional<qint64> RechnungsID;
        // Matters only if there is an invoice: a booked one changes the advice, since its link to
        // the order cannot be removed any more.
        QString RechnungZustand;
        QString Meldung;
    } Faelle[] = {
        {"frei", true, u"angelegt"_s, std::nullopt, {}, {}},
        {"gelöscht", false, {}, std::nullopt, {}, Geloescht},
        {"gebucht", true, u"GEBUCHT"_s, 812, {}, MeldungGebuchterVorgang},
        {"mit Rechnung", true, u"ERLEDIGT"_s, 812, u"offen"_s,
         Rechnung + u"\r\nUm diesen Auftrag löschen zu können entfernen Sie im Fenster \"Debitoren-Rechnungen\" "
                    u"(Menüpunkt \"Extras\")\r\nbitte zunächst die Beziehnung zwischen Debitoren-Rechnung und diesem Auftrag."_s},
        {"mit gebuchter Rechnung", true, u"ERLEDIGT"_s, 812, u"GEBUCHT"_s,
         Rechnung + u"\r\n\r\nDa diese Rechnung bereits gebucht (und damit nicht mehr änderbar) ist,\r\nkönnen Sie auch "
                    u"die Beziehung zwischen Rechnung und Auftrag nicht entfernen.\r\nDer Auftrag kann deshalb nicht gelöscht werden."_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // The booked order in the table also has invoice 812 but expects the message about
        // booking, so the order's own state is checked before its invoice.
        const TRegelAntwort a = MietauftragLoeschenPruefen(f.Vorhanden, f.Zustand, f.RechnungsID, f.RechnungZustand);
        EXPECT_EQ(a.Erlaubt, f.Meldung.isEmpty());
        EXPECT_EQ(a.Meldung, f.Meldung);
    }
}

TEST(MietauftragRegeln, PartnerUndZeilen)
{
    // Partner and the choice of who carries out the order belong together: both empty or both
    // filled is fine, one without the other is refused.
    struct Fall {
        QString Partner, Ausfuehrung;
        bool OK;
        // Names the field that is empty, not the one that was filled. A partner of one blank
        // counts as empty.
        QString Control;
    } Faelle[] = {
        {{}, {}, true, {}},
        {u"Bootsverleih Nord"_s, u"Partner"_s, true, {}},
        {u" "_s, u"KV"_s, false, u"CobPartner"_s},
        {u"Bootsverleih Nord"_s, {}, false, u"CoB_Partner_AusfuehrungDurch"_s},
    };
    for (const Fall& f : Faelle) {
        const TIntegritaet i = Test_DatensatzIntegritaet_OK(f.Partner, f.Ausfuehrung);
        EXPECT_EQ(i.OK, f.OK) << f.Partner.toStdString() << "/" << f.Ausfuehrung.toStdString();
        EXPECT_EQ(i.Control, f.Control);
        // The message is derived from the expected control, which ties each refusal to its own
        // text.
        EXPECT_EQ(i.Meldung, f.Control.isEmpty() ? QString()
                             : f.Control == u"CobPartner"_s ? MeldungPartnerFehlt : MeldungAusfuehrungFehlt);
    }

    EXPECT_EQ(MietzeileNeuPruefen(false, u"Mietobjekte"_s).Meldung,
              u"Sie haben noch keine Mietobjekte eingetragen. Die Eingabe finden Sie hier: Mietobjekte"_s);
    EXPECT_TRUE(MietzeileNeuPruefen(true, u"Mietobjekte"_s).Erlaubt);
    // An empty quantity and 0 are refused alike; 1 is the smallest that passes.
    for (const auto& [Anzahl, Erlaubt] :
         {std::pair{std::optional<int>{}, false}, {std::optional<int>{0}, false}, {std::optional<int>{1}, true}})
        EXPECT_EQ(MietzeileAnzahlPruefen(Anzahl).Erlaubt, Erlaubt);
    EXPECT_EQ(MietzeileAnzahlPruefen(0).Meldung, u"Die Anzahl muss mindestens 1 sein."_s);
    EXPECT_EQ(MietzeileAendernPruefen(u"GEBUCHT"_s).Meldung, MeldungGebuchterVorgang);
    // More objects not used than ordered is refused; a text that is no whole number counts 0.
    const struct {
        // Given as text, as typed. "2" against "12" is refused only if the two are compared as
        // numbers, because as text "12" sorts before "2". An empty quantity is 0, so a single
        // unused object is already too many.
        const char* Anzahl;
        const char* NichtVerwendet;
        bool Erlaubt;
    } NichtVerwendet[] = {
        {"3", "", true},   {"3", "3", true},  {"3", "4", false}, {" 12 ", "2", true}, {"2", "12", false},
        {"", "1", false},  {"x", "1", false}, {"3", "x", true},  {"", "", true},      {"1", "0", true},
    };
    for (const auto& c : NichtVerwendet) {
        const TRegelAntwort a = MietzeileNichtVerwendetPruefen(QString::fromUtf8(c.Anzahl), QString::fromUtf8(c.NichtVerwendet));
        EXPECT_EQ(a.Erlaubt, c.Erlaubt) << c.Anzahl << " / " << c.NichtVerwendet;
        EXPECT_EQ(a.Meldung, c.Erlaubt ? QString() : MeldungNichtVerwendetZuViele);
    }
    // The loop above compares with the constant only, so its wording is pinned here once.
    EXPECT_EQ(MeldungNichtVerwendetZuViele,
              u"Die Anzahl der NICHT verwendeten Objekte kann nicht größer als die Anzahl der (georderten) Objekte sein."_s);
    // A cancelled order does not block its lines; among the states tried here only the booked one
    // does.
    EXPECT_TRUE(MietzeileAendernPruefen(u"STORNIERT"_s).Erlaubt);
}

// A customer read from the clipboard: the name split when no first name came, the appointment a
// rental day only when it is a date.
TEST(MietauftragRegeln, KundeAusZwischenablage)
{
    // The day number that both spellings of the date, "04.07.2026" and " 4.7.2026 ", must give.
    const int Tag = DatumZuTagNummer(QDate(2026, 7, 4));
    struct Fall {
        const char* Vorname;
        const char* Name;
        const char* Termin;
        // First name, name and day, where day 0 stands for "no usable date".
        TKundeAusZwischenablage Erwartet;
    } Faelle[] = {
        {"", "Eva Neumann", "", {u"Eva"_s, u"Neumann"_s, 0}},
        {"", "  Eva   von Arnim ", "", {u"Eva"_s, u"von Arnim"_s, 0}},
        {"Eva", "Neumann Schulz", "", {u"Eva"_s, u"Neumann Schulz"_s, 0}}, // a first name came: as it is
        {" ", "Neumann", "", {u" "_s, u"Neumann"_s, 0}},
        {"", "", "", {}},
        {"", "Eva", "04.07.2026", {u""_s, u"Eva"_s, Tag}},
        {"", "Eva", " 4.7.2026 ", {u""_s, u"Eva"_s, Tag}},
        {"", "Eva", "31.02.2026", {u""_s, u"Eva"_s, 0}},
        {"", "Eva", "morgen", {u""_s, u"Eva"_s, 0}},
        {"", "Eva", "30.12.1899", {u""_s, u"Eva"_s, 0}}, // day 0 is no date
    };
    // The name is split at its first blank and extra blanks are dropped: "  Eva   von Arnim "
    // becomes "Eva" and "von Arnim". A single word stays the name and leaves the first name as it
    // came, even if that is just a blank. 31.02.2026 does not exist in the calendar and gives day
    // 0, like a word.
    for (const Fall& f : Faelle) {
        // Shows all three inputs divided by bars, so that leading and trailing blanks can be seen
        // in a failure.
        SCOPED_TRACE(std::string(f.Vorname) + "|" + f.Name + "|" + f.Termin);
        const TKundeAusZwischenablage k =
            KundeAusZwischenablage(QString::fromUtf8(f.Vorname), QString::fromUtf8(f.Name), QString::fromUtf8(f.Termin));
        EXPECT_EQ(k.Vorname, f.Erwartet.Vorname);
        EXPECT_EQ(k.Name, f.Erwartet.Name);
        EXPECT_EQ(k.Tag, f.Erwartet.Tag);
    }
}

} // namespace
} // namespace korv::test
