// What a printout of an order or an invoice shows and which designs a print makes, as values: the
// pick-up note only on the first print through the shortcut, titles and the end-amount caption,
// date and deadline by the type alone, the address blocks of firms, persons and empty
// salutations, the invoice design by its labour lines, the canceled invoice's title, the
// last-print stamp only on a print, the PDF copy's date as the creation day itself, and the texts
// of the customer mail.
#include "core/Datum.h"
#include "database/business/Belegdruck.h"
#include "database/business/Belegmails.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

using D = TAuftragsdruck;
using A = TDruckAusloeser;

// The lists are compared in order, so the order itself has to come before its pick-up note. Rows
// two to four each change one input of the first row, which shows that the note needs all three
// conditions at once.
TEST(Belegdruck, PickUpNoteOnlyOnTheFirstShortcutPrint)
{
    struct Fall {
        A Ausloeser;
        bool NieGedruckt, Einstellung;
        QList<D> Drucke;
    } Faelle[] = {
        {A::Tastenkuerzel, true, true, {D::Auftrag, D::Abholschein}},
        {A::Tastenkuerzel, false, true, {D::Auftrag}}, // second Ctrl+P
        {A::Menue, true, true, {D::Auftrag}},          // the menu never adds the note
        {A::Tastenkuerzel, true, false, {D::Auftrag}}, // the shop switched it off
    };
    // The rows carry no name, so the three inputs are streamed to tell which one failed.
    for (const Fall& f : Faelle)
        EXPECT_EQ(AuftragsdruckeBeimDrucken(f.Ausloeser, f.NieGedruckt, f.Einstellung), f.Drucke)
            << int(f.Ausloeser) << f.NieGedruckt << f.Einstellung;
}

TEST(Belegdruck, TitlesAndEndAmountCaption)
{
    // A quote outweighs the design: with true as first argument even the pick-up note is headed
    // Angebot.
    EXPECT_EQ(Auftragstitel(true, D::Auftrag), u"Angebot"_s);
    EXPECT_EQ(Auftragstitel(true, D::Abholschein), u"Angebot"_s);
    EXPECT_EQ(Auftragstitel(false, D::Abholschein), u"Abholschein"_s);
    EXPECT_EQ(Auftragstitel(false, D::Auftrag), u"Auftrag"_s);

    // The state is compared trimmed and without regard to case. "erledigt" has to be the whole
    // text, so "erledigt am Montag" keeps the provisional caption, while ready for pick-up is
    // recognised with or without the leading OK. An empty state counts as unfinished.
    const struct {
        QString Zustand;
        const char* Text;
    } Faelle[] = {
        {u"OK abholbereit"_s, "zu zahlender Betrag"},  {u"ABHOLBEREIT"_s, "zu zahlender Betrag"},
        {u" Erledigt "_s, "zu zahlender Betrag"},      {u"erledigt am Montag"_s, "Voraussichtlicher Endbetrag"},
        {u"angelegt"_s, "Voraussichtlicher Endbetrag"}, {QString(), "Voraussichtlicher Endbetrag"},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(TextEndbetrag(f.Zustand), QString::fromUtf8(f.Text)) << f.Zustand.toStdString();
}

TEST(Belegdruck, DateAndDeadlineFollowTheTypeAlone)
{
    // 45000 is Wednesday 15 March 2023; the afternoon of the creation day stays on that day.
    const struct {
        QString Typ;
        // An empty optional means no deadline. Day 1 is treated the same way, so both rows expect
        // "Ohne Termin".
        std::optional<double> Termin;
        const char* Datum;
        const char* Terminzeile;
    } Faelle[] = {
        {u"Angebot"_s, 45003, "Angebotsdatum: 15.03.2023", ""},
        {u" angebot"_s, {}, "Angebotsdatum: 15.03.2023", ""},
        {u"Reparatur"_s, 45003.9, "Auftragsdatum: 15.03.2023", "Termin: Sa 18.03.2023 16:00"},
        {u"Reparatur"_s, 1, "Auftragsdatum: 15.03.2023", "Ohne Termin"},
        {u"Reparatur"_s, {}, "Auftragsdatum: 15.03.2023", "Ohne Termin"},
    };
    for (const auto& f : Faelle) {
        // 45000.8 is 19:12 on 15 March; rounding to the nearest day would print the 16th. The type
        // is matched trimmed and without regard to case, so " angebot" still gets the quote's
        // caption.
        EXPECT_EQ(AuftragsdatumText(f.Typ, 45000.8), QString::fromUtf8(f.Datum)) << f.Typ.toStdString();
        // The day comes from the whole part of the number and the clock time from the third
        // argument alone: 45003.9 prints Saturday 18 March with 16:00, not with the evening hour
        // its fraction stands for. A quote gives an empty line even though 45003 is set.
        EXPECT_EQ(AuftragsterminText(f.Typ, f.Termin, u"16:00"_s), QString::fromUtf8(f.Terminzeile))
            << f.Typ.toStdString();
    }
    EXPECT_EQ(BelegNrText(12, {}), u"Nr. 12"_s);
    EXPECT_EQ(BelegNrText(12, u"A-7"_s), u"Nr. 12 / A-7"_s);
    // A name of blanks counts as empty, and with both names empty the separator goes too. With one
    // name given it stays, so "Uwe" alone still ends in a bar and a blank.
    EXPECT_EQ(AnnehmerZustaendigText(u" "_s, QString()), QString());
    EXPECT_EQ(AnnehmerZustaendigText(u"Uwe"_s, QString()), u"Uwe | "_s);
    // A quote gets no text here, because its content has its own lines, checked in the next test.
    // For other types the content stands before the type.
    EXPECT_EQ(AuftragsInhaltText(u"Angebot"_s, u"Werkstatt"_s), QString());
    EXPECT_EQ(AuftragsInhaltText(u"Reparatur"_s, u"Werkstatt"_s), u"Werkstatt Reparatur"_s);
    // Empty and blank parts are dropped before joining; otherwise the text would show double
    // blanks between the words.
    EXPECT_EQ(ObjektText({u"Rad"_s, u" "_s, u"Kalkhoff"_s, QString(), u"rot"_s}), u"Rad Kalkhoff rot"_s);
}

TEST(Belegdruck, QuoteHeadLines)
{
    // The standard title steps in for an empty text and for one of blanks only.
    EXPECT_EQ(Angebotstitel(QString()), u"Angebot"_s);
    EXPECT_EQ(Angebotstitel(u" "_s), u"Angebot"_s);
    EXPECT_EQ(Angebotstitel(u"Kostenvoranschlag"_s), u"Kostenvoranschlag"_s);
    // A line appears only if its value is more than blanks, content before object. With neither,
    // the list is empty instead of holding bare captions.
    EXPECT_EQ(AngebotsInhaltZeilen(u"Inspektion"_s, u"Rad rot"_s), (QStringList{u"Inhalt: Inspektion"_s, u"Objekt: Rad rot"_s}));
    EXPECT_EQ(AngebotsInhaltZeilen(QString(), u"Rad"_s), QStringList{u"Objekt: Rad"_s});
    EXPECT_EQ(AngebotsInhaltZeilen(u" "_s, QString()), QStringList());
    // The last change counts from day 1 on; before, the creation.
    EXPECT_EQ(AngebotsdatumText(45001.2, 45000.9), u"Angebotsdatum: 16.03.2023"_s);
    // 0.5 lies before day 1 and so counts as no change, just like the empty optional below. The
    // fraction of 45000.9 is dropped, which leaves 15 March.
    EXPECT_EQ(AngebotsdatumText(0.5, 45000.9), u"Angebotsdatum: 15.03.2023"_s);
    EXPECT_EQ(AngebotsdatumText(std::nullopt, 45000.9), u"Angebotsdatum: 15.03.2023"_s);
}

TEST(Belegdruck, AddressBlocks)
{
    const struct {
        const char* Name;
        QString Anrede, Name1, Name2;
        // Only the name lines are listed per row; the street and town lines are the same for all
        // rows and are appended in the comparison.
        QStringList Auftrag, Rechnung;
    } Faelle[] = {
        // Order: first name and name; invoice: name lines 1 and 2.
        {"Firma", u"Firma"_s, u"Rad GmbH"_s, u"Werkstatt"_s, {u"Firma Rad GmbH"_s, u"Werkstatt"_s},
         {u"Firma Rad GmbH"_s, u"Werkstatt"_s}},
        {"Herr", u"Herr"_s, u"Hans"_s, u"Meier"_s, {u"Herr Hans Meier"_s}, {u"Herr Hans Meier"_s}},
        {"Frau in Grossbuchstaben", u" FRAU "_s, u"Eva"_s, u"Ernst"_s, {u" FRAU  Eva Ernst"_s}, {u"FRAU Eva Ernst"_s}},
        {"ohne Anrede", QString(), u"Anna"_s, u"Meier"_s, {u" Anna Meier"_s}, {u" Anna"_s, u"Meier"_s}},
        {"Fam.", u"Fam."_s, QString(), u"Kunz"_s, {u"Fam.  Kunz"_s}, {u"Fam.  Kunz"_s}},
    };
    // Both functions get the same names because they lay them out differently. Without a
    // salutation the order keeps "Anna Meier" on one line and the invoice splits it in two. " FRAU
    // " keeps its blanks on the order but is trimmed on the invoice.
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const QStringList Anschrift{u"Weg 1"_s, u"79098 Freiburg"_s};
        // The fifth argument is a single blank and must not produce a line of its own, and neither
        // must the empty last one. Postcode and town share a line.
        EXPECT_EQ(AuftragsAdressZeilen(f.Anrede, f.Name1, f.Name2, u"Weg 1"_s, u" "_s, u"79098"_s, u"Freiburg"_s,
                                       QString()),
                  f.Auftrag + Anschrift);
        EXPECT_EQ(RechnungsAdressZeilen(f.Anrede, f.Name1, f.Name2, u"Weg 1"_s, QString(), u"79098"_s,
                                        u"Freiburg"_s, QString()),
                  f.Rechnung + Anschrift);
    }
    // Neither postcode nor town: no line of a single blank.
    EXPECT_EQ(AuftragsAdressZeilen(u"Herr"_s, u"A"_s, u"B"_s, {}, {}, {}, {}, u"Schweiz"_s),
              (QStringList{u"Herr A B"_s, u"Schweiz"_s}));
    // The first value is trimmed, then two blanks join it to its neighbour, and they stay when the
    // neighbour is empty. The empty values in the middle leave no blank line.
    EXPECT_EQ(KontaktZeilen(u" 0761 1 "_s, QString(), QString(), QString(), u"a@example.org"_s, u"b@example.org"_s),
              (QStringList{u"0761 1  "_s, u"a@example.org  b@example.org"_s}));
}

TEST(Belegdruck, InvoiceDesignTitleAndContent)
{
    // The argument is the number of labour lines; a single one is enough to switch the design.
    EXPECT_EQ(RechnungsDesignWaehlen(0), TRechnungsDesign::Rechnung);
    EXPECT_EQ(RechnungsDesignWaehlen(1), TRechnungsDesign::RechnungWS);
    const struct {
        QString Zustand;
        const char* Text;
        // The longer title of a canceled invoice is set in size 13 instead of 18. The state is
        // matched trimmed and without regard to case.
        int Groesse;
    } Faelle[] = {{u"STORNIERT"_s, "Rechnung, storniert", 13},
                  {u" storniert "_s, "Rechnung, storniert", 13},
                  {u"offen"_s, "Rechnung", 18},
                  {QString(), "Rechnung", 18}};
    for (const auto& f : Faelle) {
        const TUeberschrift u = RechnungsUeberschrift(f.Zustand);
        EXPECT_EQ(u.Text, QString::fromUtf8(f.Text));
        EXPECT_EQ(u.Groesse, f.Groesse);
    }
    // The line naming the source depends on the type text. With an empty type the number 17 is not
    // mentioned and only the content remains.
    EXPECT_EQ(RechnungsInhaltText(u"Auftrag"_s, 17, u"Inspektion"_s), u"über Leistungen aus Auftrag Nr. 17\r\nInspektion"_s);
    EXPECT_EQ(RechnungsInhaltText(QString(), 17, u"Inspektion"_s), u"Inspektion"_s);
}

TEST(Belegdruck, OnlyAPrintStampsTheLastPrint)
{
    // The last argument is the moment of this print. It replaces an older stamp as well as an
    // empty one, whereas a print that did not happen hands back the old value unchanged, including
    // an empty one.
    EXPECT_EQ(LetzterDruckNach(TDruckausgang::Gedruckt, std::nullopt, 46000.5), 46000.5);
    EXPECT_EQ(LetzterDruckNach(TDruckausgang::Gedruckt, 45000.0, 46000.5), 46000.5);
    EXPECT_EQ(LetzterDruckNach(TDruckausgang::NichtGedruckt, std::nullopt, 46000.5), std::nullopt);
    EXPECT_EQ(LetzterDruckNach(TDruckausgang::NichtGedruckt, 45000.0, 46000.5), 45000.0);
}

TEST(Belegdruck, PdfDateIsTheCreationDayItself)
{
    // Today is fixed and years away from the creation days, so a result taken from the fallback
    // cannot pass for a creation day.
    const QDate Heute(2026, 12, 16);
    const struct {
        std::optional<double> Erstellt;
        QDate Datum;
    } Faelle[] = {
        {45000.0, QDate(2023, 3, 15)},
        {45000.5, QDate(2023, 3, 15)},  // noon: rounding would have given the 16th
        {45000.99, QDate(2023, 3, 15)}, // late evening
        {45001.49, QDate(2023, 3, 16)},
        {std::nullopt, Heute},
    };
    // The -1 merely labels the row without a creation date in a failure message.
    for (const auto& f : Faelle)
        EXPECT_EQ(PdfDatum(f.Erstellt, Heute), f.Datum) << f.Erstellt.value_or(-1);
}

TEST(Belegmails, GreetingBodyAndQuestion)
{
    const struct {
        QString Anrede, Vorname, Name;
        // Only the row values that read Frau, trimmed and in any case, give "geehrte"; the other
        // rows give "geehrter". The salutation is inserted as typed, blanks included. The first
        // name is used when the last name is empty.
        const char* Gruss;
    } Faelle[] = {
        {u"Frau"_s, u"Eva"_s, u"Meier"_s, "Sehr geehrte Frau Meier, "},
        {u" frau "_s, u"Eva"_s, u"Meier"_s, "Sehr geehrte  frau  Meier, "},
        {u"Herr"_s, u"Hans"_s, u"Meier"_s, "Sehr geehrter Herr Meier, "},
        {u"Familie"_s, QString(), u"Meier"_s, "Sehr geehrter Familie Meier, "},
        {QString(), u"Anna"_s, QString(), "Sehr geehrter  Anna, "},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(MailBegruessung(f.Anrede, f.Vorname, f.Name), QString::fromUtf8(f.Gruss));

    // The price has two decimals, a comma and no thousands separator: 1234.5 becomes 1234,50.
    // Blank lines and the trailing blank of the greeting count, because the whole text is
    // compared.
    EXPECT_EQ(MailText(u"Sehr geehrte Frau Meier, "_s, u"vor"_s, 1234.5, u"nach"_s),
              u"Sehr geehrte Frau Meier, \r\n\r\nvor\r\nDer Gesamt-Bruttopreis beträgt: 1234,50 €\r\n\r\n\r\nnach"_s);

    // With neither a new state nor a note there is nothing to ask, and the text stays empty.
    EXPECT_EQ(MailNachfrage({}, {}), QString());
    EXPECT_EQ(MailNachfrage(u"gesendet"_s, {}), u"Soll nun der Datensatz \r\n- den neuen Zustand \"gesendet\" \r\nerhalten?"_s);
    EXPECT_EQ(MailNachfrage({}, u"Mail"_s),
              u"Soll nun der Datensatz \r\n- die Sendenotiz \"Mail\" (+ Datum/Zeit) \r\nerhalten?"_s);
    // With both values given, the state is listed before the note.
    EXPECT_EQ(MailNachfrage(u"Z"_s, u"N"_s),
              u"Soll nun der Datensatz \r\n- den neuen Zustand \"Z\" \r\n- die Sendenotiz \"N\" (+ Datum/Zeit) \r\nerhalten?"_s);

    // The note goes to the end of the history on a line of its own; an empty history starts
    // without a line break.
    EXPECT_EQ(VerlaufMitNotiz({}, u"Mail"_s, u"16.12.2026 10:00:00"_s), u"Mail 16.12.2026 10:00:00"_s);
    EXPECT_EQ(VerlaufMitNotiz(u"alt"_s, u"Mail"_s, u"16.12.2026 10:00:00"_s), u"alt\r\nMail 16.12.2026 10:00:00"_s);
}

} // namespace
} // namespace korv
