// What a booked debtor invoice still allows (a customer link and new payments),
// that invoices are never deleted, that a payment cannot be dated after today, and the values a
// new invoice, material line and payment start with.
#include "database/business/RechnungRegeln.h"

#include "core/Datum.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Each case sends a state, a part of the invoice and an action through RechnungZeileAktionPruefen.
// With a booked invoice only one of the nine pairings of Material, Arbeiten and Zahlung with Neu,
// Aendern and Loeschen passes: a new payment. A payment already entered can be neither changed nor
// deleted.
TEST(RechnungRegeln, GebuchteRechnungNimmtNurNochZahlungenAuf)
{
    using T = TRechnungTeil;
    using A = TZeilenAktion;
    struct Fall {
        QString Zustand;
        T Teil;
        A Aktion;
        bool Erlaubt;
    };
    // The state is compared as a whole, without regard to case or surrounding whitespace: "
    // gebucht\t" is refused like "GEBUCHT", while "gebucht storniert" is a different state and
    // still lets a material line be deleted. An empty state restricts nothing.
    const Fall Faelle[] = {
        {u"GEBUCHT"_s, T::Material, A::Neu, false},      {u"GEBUCHT"_s, T::Material, A::Aendern, false},
        {u"GEBUCHT"_s, T::Material, A::Loeschen, false}, {u"GEBUCHT"_s, T::Arbeiten, A::Neu, false},
        {u"GEBUCHT"_s, T::Arbeiten, A::Aendern, false},  {u"GEBUCHT"_s, T::Arbeiten, A::Loeschen, false},
        {u"GEBUCHT"_s, T::Zahlung, A::Aendern, false},   {u"GEBUCHT"_s, T::Zahlung, A::Loeschen, false},
        {u"GEBUCHT"_s, T::Zahlung, A::Neu, true},         {u" gebucht\t"_s, T::Arbeiten, A::Aendern, false},
        {u"angelegt"_s, T::Material, A::Aendern, true},  {u"angelegt"_s, T::Zahlung, A::Loeschen, true},
        {u"storniert"_s, T::Arbeiten, A::Neu, true},     {u"gebucht storniert"_s, T::Material, A::Loeschen, true},
        {QString(), T::Material, A::Neu, true},
    };
    for (const Fall& f : Faelle) {
        // Part and action appear in the trace as their enum numbers, because the enums have no
        // text form here.
        SCOPED_TRACE(f.Zustand.toStdString() + " " + std::to_string(int(f.Teil)) + " " + std::to_string(int(f.Aktion)));
        const TRegelAntwort a = RechnungZeileAktionPruefen(f.Zustand, f.Teil, f.Aktion);
        EXPECT_EQ(a.Erlaubt, f.Erlaubt);
        // A permitted action must come back with an empty message, and a refusal carries the same
        // sentence whatever the part or action was.
        EXPECT_EQ(a.Meldung, f.Erlaubt ? QString() : u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s);
    }
}

// Covers three checks around the invoice head: changing it, deleting the invoice, and saving
// single fields of a booked one. They belong together because the question asked on changing
// offers exactly the one write that the save check still lets through.
TEST(RechnungRegeln, KopfAendernLoeschenUndKontaktAktualisieren)
{
    using Art = TKopfAendernAntwort::Art;
    struct Fall {
        QString Zustand;
        // Empty means that no customer is linked. That differs from 0, which counts as an ID that
        // is present.
        std::optional<qint64> KundeID;
        Art Ergebnis;
        QString Meldung;
    };
    const QString Gebucht = u"Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden."_s;
    // The question starts with the plain refusal text and adds the offer to it, so a change to the
    // refusal sentence has to reach both answers.
    const QString Frage = Gebucht
        + u"\r\nSie können lediglich den Kunden dieses Auftrags in die Kontakte eintrag  en oder ihm eine Kunden-ID "
          u"(aus den Kontakten) zuweisen\r\nMöchten Sie das jetzt tun?"_s;
    // For a booked invoice the customer ID decides the answer: 17 and also 0 lead to the plain
    // refusal, and only a missing ID leads to the question. In other states the ID plays no part,
    // as "storniert" without one shows.
    const Fall Faelle[] = {
        {u"GEBUCHT"_s, 17, Art::Abgelehnt, Gebucht},
        {u"GEBUCHT"_s, {}, Art::KundeZuweisenFragen, Frage},
        {u"Gebucht "_s, 0, Art::Abgelehnt, Gebucht},
        {u"angelegt"_s, 17, Art::Erlaubt, {}},
        {u"storniert"_s, {}, Art::Erlaubt, {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Zustand.toStdString());
        const TKopfAendernAntwort a = RechnungAendernPruefen(f.Zustand, f.KundeID);
        EXPECT_EQ(a.Ergebnis, f.Ergebnis);
        EXPECT_EQ(a.Meldung, f.Meldung);
    }

    // The check takes no arguments, so its refusal cannot depend on the state or on anything else
    // about the invoice.
    const TRegelAntwort l = RechnungLoeschenPruefen();
    EXPECT_FALSE(l.Erlaubt);
    EXPECT_EQ(l.Meldung, u"Rechnungen können grundsätzlich nicht gelöscht werden, da sonst Lücken in den "
                         u"Rechnungsnummern entstehen würden.\r\nSie können aber z.B. den Zustand auf \"storniert\" "
                         u"setzen."_s);

    // "Kontakt aktualisieren" on a booked invoice writes its customer ID and nothing else.
    struct Speichern {
        QString Zustand;
        QStringList Felder;
        bool Erlaubt;
    };
    // Field names are matched without regard to case, and an empty list passes because nothing
    // would be written. One further field beside the customer ID is enough to refuse the whole
    // save, and the restriction ends as soon as the state is not the booked one.
    const Speichern Speicherfaelle[] = {
        {u"GEBUCHT"_s, {u"DRH_Kunde_ID"_s}, true},
        {u"GEBUCHT"_s, {u"drh_kunde_id"_s}, true},
        {u"GEBUCHT"_s, {}, true},
        {u"GEBUCHT"_s, {u"DRH_Kunde_ID"_s, u"DRH_Kunde_Name1"_s}, false},
        {u"GEBUCHT"_s, {u"DRH_Zustand"_s}, false},
        {u"angelegt"_s, {u"DRH_Kunde_Name1"_s, u"DRH_Zustand"_s}, true},
    };
    for (const Speichern& s : Speicherfaelle) {
        SCOPED_TRACE(s.Felder.join(u',').toStdString());
        const TRegelAntwort a = GebuchteRechnungSpeichernPruefen(s.Zustand, s.Felder);
        EXPECT_EQ(a.Erlaubt, s.Erlaubt);
        EXPECT_EQ(a.Meldung, s.Erlaubt ? QString() : Gebucht);
    }
}

// A payment date is a day number whose fraction is the time of day. Only the whole day is
// compared: Heute + 0.999 is still today and passes, and Heute + 1.0 is the first value refused.
TEST(RechnungRegeln, ZahlungNichtNachHeute)
{
    // Today is handed to the check as an argument, so the expected dates below hold on whatever
    // day the tests run.
    const int Heute = DatumZuTagNummer(QDate(2026, 12, 16));
    struct Fall {
        double Datum;
        QString Meldung;
    };
    // The message names the refused day without its time: 400.25 days after 16.12.2026 is 365 days
    // to 16.12.2027 plus 35 more, which gives 20.01.2028.
    const Fall Faelle[] = {
        {double(Heute), {}},
        {Heute + 0.999, {}},
        {Heute - 30.5, {}},
        {Heute + 1.0, u"Das Datum (17.12.2026) kann nicht nach dem heutigen Datum liegen. "_s},
        {Heute + 400.25, u"Das Datum (20.01.2028) kann nicht nach dem heutigen Datum liegen. "_s},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Datum);
        const TRegelAntwort a = ZahlungsdatumPruefen(f.Datum, Heute);
        // No separate flag is kept in the cases: an empty expected message stands for a permitted
        // date.
        EXPECT_EQ(a.Erlaubt, f.Meldung.isEmpty());
        EXPECT_EQ(a.Meldung, f.Meldung);
    }
}

TEST(RechnungRegeln, StandardwerteNeuerRechnungZeileUndZahlung)
{
    const int Heute = DatumZuTagNummer(QDate(2026, 12, 16));
    // State, area and VAT rate come in from the caller. The rate is turned into the text of an
    // input field, with a decimal comma and two places, so 19.0 becomes "19,00" and a missing rate
    // "0,00".
    const TRechnungKopfVorgaben k =
        StandardWerte_BeiNeuanlage_Head(Heute, u"angelegt"_s, u"Werkstatt"_s, 19.0);
    EXPECT_EQ(k.Rechnungsdatum, Heute);
    EXPECT_EQ(k.Zustand, u"angelegt"_s);
    EXPECT_EQ(k.Bereich, u"Werkstatt"_s);
    EXPECT_EQ(k.ArbeitUStProzent, u"19,00"_s);
    // Without a labour VAT name (or without a current rate of it).
    EXPECT_EQ(StandardWerte_BeiNeuanlage_Head(Heute, {}, {}, {}).ArbeitUStProzent, u"0,00"_s);
    EXPECT_EQ(StandardWerte_BeiNeuanlage_Head(Heute, {}, {}, 7.5).ArbeitUStProzent, u"7,50"_s);

    const TUStWahl Voll{u"Voll"_s, 19};
    const TUStWahl Ermaessigt{u"Ermäßigt"_s, 7};
    // The new line takes over the unit and the VAT choice it is given, while the quantity of one
    // is set by the function itself.
    const TRechnungZeileVorgaben z = StandardWerte_BeiNeuanlage_Line(u"Stück"_s, Voll);
    EXPECT_EQ(z.Einheit, u"Stück"_s);
    EXPECT_EQ(z.Menge, u"1,00"_s);
    EXPECT_EQ(z.USt, Voll);

    struct UStFall {
        const char* Name;
        bool Neu;
        // Tells a choice the user made from one that merely stands in the field. For a new line
        // this decides whether the choice is stored.
        bool VomBenutzer;
        TUStWahl Gewaehlt;
        TUStWahl Gespeichert;
    };
    // A new line stores its own choice only if the user made it and it is not empty; otherwise the
    // default Voll is stored. So a preselected Ermaessigt that nobody touched becomes Voll, and so
    // does a choice the user cleared. On a line saved before, the changed choice is stored.
    const UStFall UStFaelle[] = {
        {"neue Zeile unverändert", true, false, Voll, Voll},
        {"neue Zeile, Vorgabe nicht angefasst", true, false, Ermaessigt, Voll},
        {"neue Zeile vor dem Speichern umgestellt", true, true, Ermaessigt, Ermaessigt},
        {"neue Zeile ohne USt", true, false, {}, Voll},
        {"neue Zeile, gewählte USt geleert", true, true, {}, Voll},
        {"gespeicherte Zeile umgestellt", false, true, Ermaessigt, Ermaessigt},
        {"gespeicherte Zeile unverändert", false, false, Voll, Voll},
    };
    for (const UStFall& f : UStFaelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(UStBeimSpeichernDerZeile(f.Neu, f.VomBenutzer, f.Gewaehlt, Voll), f.Gespeichert);
    }

    struct MengeFall {
        QString Text;
        bool Einstellung;
        QString Gespeichert;
    };
    // With the setting on, a quantity that is empty or only blanks is stored as "1"; with it off,
    // it stays empty. A typed "0" is a value and is not replaced.
    const MengeFall MengeFaelle[] = {
        {{}, true, u"1"_s}, {u"  "_s, true, u"1"_s}, {{}, false, {}}, {u"2,5"_s, true, u"2,5"_s}, {u"0"_s, true, u"0"_s},
    };
    for (const MengeFall& f : MengeFaelle)
        EXPECT_EQ(MengeBeimSpeichernDerZeile(f.Text, f.Einstellung), f.Gespeichert) << f.Text.toStdString();

    EXPECT_EQ(StandardWerte_BeiNeuanlage_Zahlung(u"Kasse"_s).EingangsKonto, u"Kasse"_s);
}

// The invoice address from a contact: each line of its invoice address, an empty one from its own
// address.
TEST(RechnungRegeln, RechnungsadresseAusKontakt)
{
    // Both address lists use the same order of eight lines, since a line is replaced by the one at
    // the same position.
    const QStringList Eigen{u"Herr"_s, u"Jan"_s, u"Winter"_s, u"Weg 1"_s, u"Hof"_s, u"D"_s, u"29221"_s, u"Celle"_s};
    // Blanks count as empty, so the "  " in the fifth place gives way to "Hof", while "-" is
    // content and stays. The first case passes a list without any entries, not eight empty ones,
    // and must still yield the full own address.
    const struct {
        const char* Fall;
        QStringList Rechnung;
        QStringList Erwartet;
    } Faelle[] = {
        {"ohne Rechnungsadresse", {}, Eigen},
        {"vollständig", {u"Firma"_s, u"Rad"_s, u"GmbH"_s, u"Allee 2"_s, u"-"_s, u"A"_s, u"1010"_s, u"Wien"_s},
         {u"Firma"_s, u"Rad"_s, u"GmbH"_s, u"Allee 2"_s, u"-"_s, u"A"_s, u"1010"_s, u"Wien"_s}},
        {"teilweise", {QString(), u"Rad"_s, QString(), u"Allee 2"_s, u"  "_s, QString(), QString(), u"Wien"_s},
         {u"Herr"_s, u"Rad"_s, u"Winter"_s, u"Allee 2"_s, u"Hof"_s, u"D"_s, u"29221"_s, u"Wien"_s}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        EXPECT_EQ(RechnungsadresseAusKontakt(c.Rechnung, Eigen), c.Erwartet);
    }
}

} // namespace
} // namespace korv::test
