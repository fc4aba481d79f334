// The rules of a rental order's head and lines.
#include "database/business/Mietauftragsregeln.h"

#include "core/Datum.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Day number as the date text that replaces the @@ in the booking message.
QString TagText(int Tag)
{
    return TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
}

} // namespace

bool AuftragErledigt(const QString& Zustand)
{
    return TextGleich(Zustand, ZustandErledigt);
}

bool MietZustandBrauchtBuchungsrecht(const QString& Gewaehlt, const QString& Gespeichert, bool InSuche)
{
    // Both states count because both directions need the right: the chosen one for booking, the
    // stored one for leaving "GEBUCHT".
    return !InSuche && (BelegGebucht(Gewaehlt) || BelegGebucht(Gespeichert));
}

// The checks run in a fixed order and the first one that objects decides, so its message is the
// one the user sees. An empty result means the choice stands.
TZustandWahlErgebnis MietZustandWahlPruefen(const QString& Gewaehlt, const QString& Gespeichert, bool InSuche,
                                            bool RechtB, const QString& Aufgabe, const QString& TourTyp,
                                            int StartDatum, int Heute)
{
    if (InSuche)
        return {};
    // Taking a booked order back is a booking of its own.
    if (!RechtB && BelegGebucht(Gespeichert) && !BelegGebucht(Gewaehlt))
        return {TZustandWahl::Zuruecksetzen, {}};
    // Booking: the right and the task as for every order, then the day of the service, then the
    // open payment and the confirmation.
    TZustandWahlErgebnis e = ZustandWahlPruefen(Gewaehlt, InSuche, RechtB, true, Aufgabe, TourTyp);
    // The general result is used for a booking alone. For other states it is dropped, and the
    // rental rules below decide.
    if (BelegGebucht(Gewaehlt)) {
        // A reset demanded by the general rules wins over the date. Otherwise the date comes
        // before whatever else they returned, so nobody is asked to confirm a booking that is then
        // refused. A start day equal to Heute passes.
        if (e.Art != TZustandWahl::Zuruecksetzen && StartDatum > Heute)
            return {TZustandWahl::Stehenlassen, MeldungFuellen(MeldungBuchenVorLeistung, {TagText(StartDatum)})};
        return e;
    }
    if (!AuftragErledigt(Gewaehlt))
        return {};
    // The open payment is tested before the task: an order with both gets the payment message and
    // keeps the chosen text, whereas a task alone resets the choice.
    if (TextGleich(TourTyp, TypZahlungOffen))
        return {TZustandWahl::Stehenlassen, MeldungErledigtZahlungOffen};
    if (TextNichtLeer(Aufgabe))
        return {TZustandWahl::Zuruecksetzen, MeldungFuellen(MeldungErledigtAufgabe, {Aufgabe})};
    return {};
}

TMietSpeichernPruefung MietauftragSpeichernPruefen(bool Neu, int StartDatum, const QString& ZustandAngezeigt,
                                                   int Heute, bool EigeneNrNotwendig, const QString& EigeneNr,
                                                   const QString& EigeneNrCaption)
{
    // Applies to new orders alone; a stored order without a start day can still be saved. The
    // lowest accepted day number is 2.
    if (Neu && StartDatum < 2)
        return {{false, MeldungStartdatumFehlt}, {}};
    // Repeats the date rule of the state choice with the values shown at saving, because the start
    // day can have been changed after the state was chosen.
    if (BelegGebucht(ZustandAngezeigt) && StartDatum > Heute)
        return {{false, MeldungFuellen(MeldungBuchenVorLeistung, {TagText(StartDatum)})}, {}};
    // The one refusal that names a control for the focus; the others leave Control empty.
    if (EigeneNrNotwendig && TextLeer(EigeneNr))
        return {{false, MeldungFuellen(MeldungNotwendigeAngaben, {EigeneNrCaption})}, u"E_KontaktEigeneNr"_s};
    return {};
}

TMietAendernErgebnis MietauftragAendernPruefen(bool Vorhanden, const QString& GespeicherterZustand,
                                               bool KundeGesetzt)
{
    // Existence comes first, since the stored state says nothing about an order that is gone.
    if (!Vorhanden)
        return {TMietAendernArt::Abgelehnt, MeldungMietauftragGeloescht};
    if (!BelegGebucht(GespeicherterZustand))
        return {};
    // The customer makes the difference for a booked order: with one it is closed to changes,
    // without one the user may still enter it.
    if (KundeGesetzt)
        return {TMietAendernArt::Abgelehnt, MeldungGebuchterVorgang};
    return {TMietAendernArt::KundeFragen, FrageGebuchtKundeEintragen};
}

TRegelAntwort MietauftragLoeschenPruefen(bool Vorhanden, const QString& GespeicherterZustand,
                                         std::optional<qint64> RechnungsID, const QString& RechnungZustand)
{
    if (!Vorhanden)
        return {false, MeldungMietauftragGeloescht};
    // An order with an invoice number is never deleted, whether or not that invoice still exists.
    TAuftragVerweise v;
    v.RechnungsID = RechnungsID;
    v.RechnungVorhanden = RechnungsID.has_value();
    v.RechnungZustand = RechnungZustand;
    const TLoeschErgebnis e = AuftragLoeschenPruefen(GespeicherterZustand, v);
    // The caller gets just yes or no, so every kind of result other than Erlaubt becomes a refusal
    // with its message.
    return {e.Art == TLoeschArt::Erlaubt, e.Meldung};
}

TIntegritaet Test_DatensatzIntegritaet_OK(const QString& Partner, const QString& Ausfuehrung)
{
    // Both empty or both filled is consistent. With one of them missing, Control names the list
    // that is still empty, not the filled one.
    if (TextNichtLeer(Ausfuehrung) && TextLeer(Partner))
        return {false, MeldungPartnerFehlt, u"CobPartner"_s};
    if (TextNichtLeer(Partner) && TextLeer(Ausfuehrung))
        return {false, MeldungAusfuehrungFehlt, u"CoB_Partner_AusfuehrungDurch"_s};
    return {};
}

TRegelAntwort MietzeileNeuPruefen(bool MietobjekteVorhanden, const QString& MietobjekteAnzeigename)
{
    if (MietobjekteVorhanden)
        return {};
    return {false, MeldungFuellen(MeldungKeineMietobjekte, {MietobjekteAnzeigename})};
}

TRegelAntwort MietzeileAnzahlPruefen(std::optional<int> Anzahl)
{
    if (!Anzahl || *Anzahl == 0)
        return {false, MeldungAnzahlMindestens1};
    return {};
}

TRegelAntwort MietzeileNichtVerwendetPruefen(const QString& AnzahlText, const QString& NichtVerwendetText)
{
    // Empty or unreadable text counts 0, so an empty box for unused objects passes. Equal numbers
    // pass as well: 5 of 5 unused is allowed, 6 of 5 is not.
    const auto Zahl = [](const QString& Text) {
        bool ok = false;
        const int n = Text.trimmed().toInt(&ok);
        return ok ? n : 0;
    };
    if (Zahl(NichtVerwendetText) > Zahl(AnzahlText))
        return {false, MeldungNichtVerwendetZuViele};
    return {};
}

TRegelAntwort MietzeileAendernPruefen(const QString& GespeicherterZustand)
{
    // The lock text serves as flag and message at once: empty means the line may be changed.
    const QString m = GebuchtSperre(GespeicherterZustand);
    return {m.isEmpty(), m};
}

TKundeAusZwischenablage KundeAusZwischenablage(const QString& Vorname, const QString& Name, const QString& Termin)
{
    TKundeAusZwischenablage k{Vorname, Name, 0};
    // "Anna Maria Muster" gives "Anna" and "Maria Muster". When a first name is already there,
    // both names are taken over exactly as they came, untrimmed.
    if (TextLeer(Vorname) && TextNichtLeer(Name)) {
        const QString n = TextTrimmen(Name);
        const qsizetype Blank = n.indexOf(u' ');
        // The name is trimmed, so a blank can never be at position 0; not finding one gives -1,
        // and the single word stays the name.
        if (Blank > 0) {
            k.Vorname = TextTrimmen(n.left(Blank));
            k.Name = TextTrimmen(n.mid(Blank + 1));
        } else {
            k.Name = n;
        }
    }
    // The whole text has to be the date: "5.3.2024" is read, "5.3.2024 10 Uhr" is not and leaves
    // Tag at 0.
    const QDate Datum = QDate::fromString(TextTrimmen(Termin), u"d.M.yyyy"_s);
    if (Datum.isValid() && DatumZuTagNummer(Datum) > 0)
        k.Tag = DatumZuTagNummer(Datum);
    return k;
}

} // namespace korv
