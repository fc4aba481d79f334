// Head and material rules of quotes and orders.
#include "database/business/Auftragsregeln.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "core/TextVergleich.h"
#include "database/business/UStPreise.h"
#include "database/settings/EinstellLib.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The first @@ takes the window to open and the second the linked document, in the order of the
// value list. AuftragLoeschenPruefen appends the sentence to its refusals for a quote and for an
// unbooked invoice.
const QString ZweiterSatzVerknuepfung =
    u"Um diesen Auftrag löschen zu können entfernen Sie im Fenster \"@@\" (Menüpunkt \"Extras\")\r\n"
    u"bitte zunächst die Beziehnung zwischen @@ und diesem Auftrag."_s;

// A setting that is absent and one that holds only blanks both come back as empty text, so the
// code working with these values needs no more than isEmpty.
QString TextAuftragsregeln(const QString& Bereich, const QString& Key)
{
    QVariant w;
    return EinstellungLesen(Bereich, Key, w) ? TextTrimmen(w.toString()) : QString();
}

} // namespace

// The checks run from the most general to the most special, and the first that fits decides. With
// Heute = 45000 a Termintag of 45000 passes, while 44999 goes on to the checks below.
TPruefErgebnis TerminPruefen(bool Neu, bool TerminPruefenEin, const QString& GespeicherterZustand,
                             qint64 Termintag, qint64 Heute)
{
    if (!TerminPruefenEin || Termintag >= Heute)
        return {};
    if (Neu)
        return {TPruefArt::Abgelehnt, MeldungTerminVorHeute};
    // This exemption stands after the test for a new order, so a new order that starts out as
    // "ERLEDIGT" is still refused for a past day.
    for (const QString& z : {u"OK abholbereit"_s, u"ERLEDIGT"_s, ZustandGebucht})
        if (TextGleich(GespeicherterZustand, z))
            return {};
    if (Termintag >= 2)
        return {TPruefArt::Hinweis, HinweisTerminVorHeute};
    // Only day numbers below 2 get here: a picker without a date counts as a day before today and
    // so does not slip through the first test.
    return {TPruefArt::Abgelehnt, MeldungTerminVorHeute};
}

// The trimmed parts are joined only to see whether one of them holds text; the joined strings are
// never shown. The returned control name tells the window where to put the focus.
TKontaktPruefung KontaktdatenAusreichend(const QString& Vorname, const QString& Name, const QStringList& Telefone,
                                         bool Auftrag, const QString& Bereich, const QString& BereichOhneKontaktdaten)
{
    const QString Namen = TextTrimmen(Vorname) + TextTrimmen(Name);
    QString Telefon;
    for (const QString& t : Telefone)
        Telefon += TextTrimmen(t);
    if (!Namen.isEmpty() && !Telefon.isEmpty())
        return {};
    // The setting must be tested for empty first, because QString::contains finds an empty text in
    // every string and each order would then be exempt.
    if (Auftrag && !BereichOhneKontaktdaten.isEmpty() && Bereich.contains(BereichOhneKontaktdaten, Qt::CaseInsensitive))
        return {};
    // With both kinds missing the message names both, but the focus goes to the name. Past this
    // line a name exists, so only the phone number can be missing.
    if (Namen.isEmpty())
        return {false, Telefon.isEmpty() ? u"Name und Festnetz/Mobil"_s : u"Name"_s, u"E_Kontaktname"_s};
    return {false, u"Festnetz/Mobil"_s, u"E_KontaktMobil"_s};
}

// Both delete checks below call this first and read an empty result as permission to go on.
QString GebuchtSperre(const QString& GespeicherterZustand)
{
    return BelegGebucht(GespeicherterZustand) ? MeldungGebuchterVorgang : QString();
}

// The order of the tests decides which message the user sees: the missing right comes before the
// open task, the task before the open payment, and the question appears only when nothing else
// objects.
TZustandWahlErgebnis ZustandWahlPruefen(const QString& Gewaehlt, bool InSuche, bool RechtB, bool Auftrag,
                                        const QString& Aufgabe, const QString& TypOderInhalt)
{
    // A state that does not book, or one picked as a search value, changes no booking, so the
    // default result (Aufnehmen) applies without further tests.
    if (!BelegGebucht(Gewaehlt) || InSuche)
        return {};
    if (!RechtB)
        return {TZustandWahl::Zuruecksetzen, {}};
    if (Auftrag && TextNichtLeer(Aufgabe))
        return {TZustandWahl::Zuruecksetzen, MeldungFuellen(MeldungGebuchtAufgabe, {Aufgabe})};
    if (TextGleich(TypOderInhalt, TypZahlungOffen))
        return {TZustandWahl::Stehenlassen, MeldungGebuchtZahlungOffen};
    return {TZustandWahl::Fragen, FrageBuchen};
}

// The first obstacle found is the one reported, so a user may have to remove several links one
// after the other. A stored ID blocks only together with its "Vorhanden" flag; an ID whose
// document is gone does not hold the order back.
TLoeschErgebnis AuftragLoeschenPruefen(const QString& GespeicherterZustand, const TAuftragVerweise& v)
{
    if (const QString m = GebuchtSperre(GespeicherterZustand); !m.isEmpty())
        return {TLoeschArt::Abgelehnt, m};
    if (v.AngebotsID && v.AngebotVorhanden)
        return {TLoeschArt::Abgelehnt,
                MeldungFuellen(u"Dieser Auftrag wurde aus dem Angebot mit der ID (Angebotsnummer) @@ erzeugt."_s,
                               {QString::number(*v.AngebotsID)})
                    + u"\r\n"_s + MeldungFuellen(ZweiterSatzVerknuepfung, {u"Angebote"_s, u"Angebot"_s})};
    if (v.RechnungsID && v.RechnungVorhanden) {
        const QString Erster = MeldungFuellen(
            u"Durch diesen Auftrag wurde die Debitoren-Rechnung mit der ID (Rechnungsnummer) @@ erzeugt."_s,
            {QString::number(*v.RechnungsID)});
        // A booked invoice cannot give up its link, so this text leaves out the advice to remove
        // it that the unbooked case gets.
        if (BelegGebucht(v.RechnungZustand))
            return {TLoeschArt::Abgelehnt,
                    Erster + u"\r\n\r\n"_s
                        + u"Da diese Rechnung bereits gebucht (und damit nicht mehr änderbar) ist,\r\n"
                          u"können Sie auch die Beziehung zwischen Rechnung und Auftrag nicht entfernen.\r\n"
                          u"Der Auftrag kann deshalb nicht gelöscht werden."_s};
        return {TLoeschArt::Abgelehnt,
                Erster + u"\r\n"_s
                    + MeldungFuellen(ZweiterSatzVerknuepfung, {u"Debitoren-Rechnungen"_s, u"Debitoren-Rechnung"_s})};
    }
    if (v.Vorfaelle > 0)
        return {TLoeschArt::VorfaelleFragen, FrageVorfaelleAnzeigen};
    return {};
}

// Unlike the order's check, the stored ID alone blocks here, whether or not the order still
// exists.
TLoeschErgebnis AngebotLoeschenPruefen(const QString& GespeicherterZustand, std::optional<qint64> AuftragsID)
{
    if (const QString m = GebuchtSperre(GespeicherterZustand); !m.isEmpty())
        return {TLoeschArt::Abgelehnt, m};
    if (AuftragsID)
        return {TLoeschArt::Abgelehnt,
                u"Der Datensatz kann nicht gelöscht werden\r\n"_s
                    + MeldungFuellen(
                          u"Aus diesem Angebot wurde bereits ein Auftrag mit der ID (Auftragsnummer)  @@  erzeugt."_s,
                          {QString::number(*AuftragsID)})
                    + u"\r\n\r\n"_s
                    + u"Um dieses Angebot löschen zu können entfernen Sie (Menüpunkt \"Extras\")\r\n"
                      u"bitte zunächst die Beziehnung zwischen diesem Angebot und dem daraus erzeugten Auftrag."_s};
    return {};
}

// Type, priority and due date are filled for orders only; a quote gets empty texts and no due
// values.
TNeuanlageWerte StandardWerte_BeiNeuanlage(const TNeuanlageEinstellungen& E, bool Auftrag, qint64 PickerTag,
                                           const QString& Uhrzeit, qint64 Heute)
{
    TNeuanlageWerte w;
    w.Bereich = E.Bereich;
    w.Typ = Auftrag ? E.Typ : QString();
    w.Zustand = E.Zustand;
    w.Prioritaet = Auftrag ? E.Prioritaet : QString();
    w.Bauart1 = E.Bauart1;
    w.Bauart2 = E.Bauart2;
    w.Bauart3 = E.Bauart3;
    w.ArbeitenUSt = E.StundensatzUSt.isEmpty() ? E.StandardUSt : E.StundensatzUSt;
    w.Stundenlohn = FloatZuText(2, 2, E.Stundenlohn);
    if (Auftrag) {
        // A picker already on today or later is left alone. With Heute = 45000 and TerminTage = 3
        // an emptied picker gives 45003; with TerminTage = 0 Termintag stays unset and the control
        // is not changed.
        if (PickerTag < Heute && E.TerminTage > 0)
            w.Termintag = Heute + E.TerminTage;
        // The time is decided apart from the day, so it can be filled in even when the day stays
        // as it is.
        if (TextLeer(Uhrzeit) && !E.TerminUhrzeit.isEmpty())
            w.Terminzeit = E.TerminUhrzeit;
    }
    return w;
}

// Only Bereich and Zustand have separate keys for quotes and orders. The construction types, the
// labour VAT and the hourly rate are read from the same keys for both.
TNeuanlageEinstellungen NeuanlageEinstellungenLesen(bool Auftrag)
{
    const QString B = u"Basis"_s;
    const QString p = Auftrag ? u"Basis_WSA_"_s : u"Basis_Angebot_"_s;
    TNeuanlageEinstellungen E;
    E.Bereich = TextAuftragsregeln(B, p + u"Bereich_Standard"_s);
    E.Zustand = TextAuftragsregeln(B, p + u"Zustand_Standard"_s);
    if (Auftrag) {
        E.Typ = TextAuftragsregeln(B, u"Basis_WSA_Typ_Standard"_s);
        E.Prioritaet = TextAuftragsregeln(B, u"Basis_Prioritaet_Standard"_s);
        E.TerminTage = EinstellungInt(u"Basis_WSA_TerminTage"_s, false, B);
        E.TerminUhrzeit = TextAuftragsregeln(B, u"Basis_WSA_TerminUhrzeit"_s);
    }
    E.Bauart1 = TextAuftragsregeln(B, u"Basis_WSO_Bauart1_Standard"_s);
    E.Bauart2 = TextAuftragsregeln(B, u"Basis_WSO_Bauart2_Standard"_s);
    E.Bauart3 = TextAuftragsregeln(B, u"Basis_WSO_Bauart3_Standard"_s);
    E.StundensatzUSt = TextAuftragsregeln(B, u"Basis_WSA_StundensatzUSTBezeichnung"_s);
    UStStandardName(E.StandardUSt);
    QVariant Lohn;
    // Without the setting the rate keeps its 0, and a value that cannot be read as a number gives
    // 0 as well.
    if (EinstellungLesen(B, u"Basis_WSA_StundensatzBetrag"_s, Lohn))
        E.Stundenlohn = Lohn.toDouble();
    return E;
}

QString ArbeitenUStProzentText(const QString& UStName, double ErstelltAm)
{
    // The rate comes in hundredths of a percent: 1900 becomes 19, and dividing by 100.0 keeps
    // fractions, so 750 becomes 7.5.
    return FloatZuText(2, 2, UStSatzAktuell(UStName, ErstelltAm) / 100.0);
}

// As the quantity starts with "1", ArtikelInMaterialUebernehmen puts in its own "1,00" only after
// the quantity has been emptied.
TMaterialEingabe StandardWerte_Material_BeiNeuanlage(const QString& StandardUSt, double StandardProzent)
{
    TMaterialEingabe z;
    z.UStBezeichnung = StandardUSt;
    z.UStProzent = StandardProzent;
    z.Menge = u"1"_s;
    return z;
}

QString MaterialUStBeimSpeichern(bool UStVomBenutzerGewaehlt, const QString& Gewaehlt, const QString& Standard)
{
    return UStVomBenutzerGewaehlt && TextNichtLeer(Gewaehlt) ? Gewaehlt : Standard;
}

// Only an empty quantity is replaced; an entered "0" is saved as it stands.
QString MaterialMengeBeimSpeichern(const QString& Menge, bool Anzahl1WennLeer)
{
    return TextLeer(Menge) && Anzahl1WennLeer ? u"1"_s : Menge;
}

// The line is passed by value, so the caller's line changes only when it takes over the result.
// The article's texts replace those of the line even where the article's are empty.
TMaterialEingabe ArtikelInMaterialUebernehmen(TMaterialEingabe z, const TMaterialArtikel& a)
{
    z.ArtNrHersteller = a.OriginalNr;
    z.Hersteller = a.Hersteller;
    z.Text1 = a.Bezeichnung1;
    z.Text2 = a.Bezeichnung2;
    z.Text3 = a.Bezeichnung3;
    z.InfoIntern = a.Bezeichnung3;
    z.EigeneNr = a.EigeneNr;
    // This asks whether a price exists, not whether it is above zero: a price of 0 is also taken,
    // together with its VAT name.
    if (a.VK) {
        if (TextLeer(z.Menge))
            z.Menge = u"1,00"_s;
        z.UStBezeichnung = a.VKUSt;
        z.Brutto1Einheit = a.VK;
    }
    return z;
}

} // namespace korv
