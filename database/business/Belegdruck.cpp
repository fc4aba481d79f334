/*
 * Turns the field values of orders, quotes and invoices into the titles, captions, address lines
 * and small choices that a printout shows. The functions keep nothing between calls, so they can
 * be called in any order. TypIstAngebot steers the date, deadline and content lines of an order.
 * PersoenlicheAnrede decides how both address blocks arrange salutation and names, after which
 * AnschriftAnfuegen adds the part they share. Blank lines of the address and contact blocks are
 * dropped in one place, in Zeile.
 */
#include "database/business/Belegdruck.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "database/business/Auftragsbetraege.h"
#include "database/business/Rechnungsbetraege.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

QList<TAuftragsdruck> AuftragsdruckeBeimDrucken(TDruckAusloeser Ausloeser, bool NieGedruckt,
                                                bool ErsterDruckMitAbholschein)
{
    // NieGedruckt describes the order before this print. Taken after the new print moment is
    // stamped, it would be false and the note would be missing.
    if (Ausloeser == TDruckAusloeser::Tastenkuerzel && NieGedruckt && ErsterDruckMitAbholschein)
        return {TAuftragsdruck::Auftrag, TAuftragsdruck::Abholschein};
    return {TAuftragsdruck::Auftrag};
}

QString Auftragstitel(bool IstKVA, TAuftragsdruck Druck)
{
    // The estimate flag outranks Druck: an estimate prepared as Abholschein is still titled
    // "Angebot".
    if (IstKVA)
        return u"Angebot"_s;
    return Druck == TAuftragsdruck::Abholschein ? u"Abholschein"_s : u"Auftrag"_s;
}

QString TextEndbetrag(const QString& Zustand)
{
    // "abholbereit" may be part of a longer state such as "OK abholbereit", while "erledigt" has
    // to be the whole state.
    if (TextEnthaelt(u"abholbereit"_s, Zustand) || TextGleich(Zustand, u"erledigt"_s))
        return u"zu zahlender Betrag"_s;
    return u"Voraussichtlicher Endbetrag"_s;
}

bool TypIstAngebot(const QString& Typ)
{
    // Goes by the type text, whereas Auftragstitel goes by a flag, so title and date caption match
    // only when the caller's two values do.
    return TextGleich(Typ, u"Angebot"_s);
}

QString BelegNrText(qint64 ID, const QString& EigeneNr)
{
    QString t = u"Nr. "_s + QString::number(ID);
    // Tests for empty, not for blank: an own number made of spaces is still appended. 1234 with
    // "A7" gives "Nr. 1234 / A7".
    if (!EigeneNr.isEmpty())
        t += u" / "_s + EigeneNr;
    return t;
}

QString AuftragsdatumText(const QString& Typ, double ErstelltAm)
{
    // The parentheses are needed because + binds tighter than ?:. Without them only the
    // "Auftragsdatum" branch would get the date.
    return (TypIstAngebot(Typ) ? u"Angebotsdatum: "_s : u"Auftragsdatum: "_s)
           + TagNummerZuDatum(ErstelltAm).toString(u"dd.MM.yyyy"_s);
}

QString AuftragsterminText(const QString& Typ, std::optional<double> ErledigenBis, const QString& Zeit)
{
    if (TypIstAngebot(Typ))
        return {};
    // A missing deadline counts as day 0 and so ends as "Ohne Termin". The floor drops the time of
    // day: 45000.75 becomes 45000, and the time shown comes from Zeit alone.
    const double Tag = ErledigenBis ? std::floor(*ErledigenBis) : 0;
    if (Tag < 2)
        return u"Ohne Termin"_s;
    return u"Termin: "_s + TerminText(qint64(Tag)) + u" "_s + Zeit;
}

QString Angebotstitel(const QString& Ueberschrift)
{
    return TextLeer(Ueberschrift) ? u"Angebot"_s : Ueberschrift;
}

QStringList AngebotsInhaltZeilen(const QString& Inhalt, const QString& Objekt)
{
    QStringList z;
    if (TextNichtLeer(Inhalt))
        z << u"Inhalt: "_s + Inhalt;
    if (TextNichtLeer(Objekt))
        z << u"Objekt: "_s + Objekt;
    return z;
}

QString AngebotsdatumText(std::optional<double> Geaendert, std::optional<double> Erstellt)
{
    // A result of at least 1 proves that Geaendert is set, so it can be dereferenced. With neither
    // moment set, day number 0 is formatted.
    const double Tag = Geaendert.value_or(0) >= 1 ? *Geaendert : Erstellt.value_or(0);
    return u"Angebotsdatum: "_s + TagNummerZuDatum(Tag).toString(u"dd.MM.yyyy"_s);
}

QString AnnehmerZustaendigText(const QString& Annehmer, const QString& Zustaendig)
{
    // The separator stays when just one side is filled: "A" and an empty second name give "A | ".
    if (TextLeer(Annehmer) && TextLeer(Zustaendig))
        return {};
    return Annehmer + u" | "_s + Zustaendig;
}

QString AuftragsInhaltText(const QString& Typ, const QString& Bereich)
{
    if (TypIstAngebot(Typ))
        return {};
    return Bereich + u" "_s + Typ;
}

QString ObjektText(const QStringList& Teile)
{
    // Each part is trimmed before joining, so " Rad ", "" and "rot" give "Rad rot" without double
    // blanks.
    QStringList nicht_leer;
    for (const QString& t : Teile)
        if (TextNichtLeer(t))
            nicht_leer << TextTrimmen(t);
    return nicht_leer.join(u' ');
}

bool PersoenlicheAnrede(const QString& Anrede)
{
    // The whole salutation has to match an entry. "Herr Dr." is therefore not personal and is laid
    // out like a firm's.
    static const QStringList Anreden{u"Herr"_s, u"Frau"_s, u"Familie"_s, u"Fam."_s, u"Fräulein"_s, u"Mr"_s,
                                     u"Mrs"_s,  u"Mr."_s,  u"Mrs."_s,    u"Mme"_s,  u"Mlle"_s};
    for (const QString& a : Anreden)
        if (TextGleich(Anrede, a))
            return true;
    return false;
}

namespace {

// Appends a line when it is not blank.
void Zeile(QStringList& Zeilen, const QString& Text)
{
    if (TextNichtLeer(Text))
        Zeilen << Text;
}

void AnschriftAnfuegen(QStringList& Zeilen, const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                       const QString& Ort, const QString& Land)
{
    // With postcode and town both empty the third line is a single blank, which Zeile drops.
    Zeile(Zeilen, Adresse1);
    Zeile(Zeilen, Adresse2);
    Zeile(Zeilen, PLZ + u" "_s + Ort);
    Zeile(Zeilen, Land);
}

} // namespace

QStringList AuftragsAdressZeilen(const QString& Anrede, const QString& Vorname, const QString& Name,
                                 const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                                 const QString& Ort, const QString& Land)
{
    QStringList z;
    // An empty salutation takes the one-line branch here, unlike in RechnungsAdressZeilen.
    // "Firma", "Nord", "Holz" give the lines "Firma Nord" and "Holz"; "Frau" in place of "Firma"
    // gives one line.
    if (TextNichtLeer(Anrede) && !PersoenlicheAnrede(Anrede)) {
        Zeile(z, Anrede + u" "_s + Vorname);
        Zeile(z, Name);
    } else {
        Zeile(z, Anrede + u" "_s + Vorname + u" "_s + Name);
    }
    AnschriftAnfuegen(z, Adresse1, Adresse2, PLZ, Ort, Land);
    return z;
}

QStringList KontaktZeilen(const QString& Festnetz, const QString& FestnetzJob, const QString& Mobil,
                          const QString& MobilJob, const QString& EMail, const QString& EMailJob)
{
    QStringList z;
    // A pair with both parts empty leaves only the two blanks and is dropped; with only the work
    // entry filled, the line starts with them.
    for (const auto& [Privat, Job] : {std::pair{&Festnetz, &FestnetzJob}, {&Mobil, &MobilJob}, {&EMail, &EMailJob}})
        Zeile(z, TextTrimmen(*Privat) + u"  "_s + TextTrimmen(*Job));
    return z;
}

QStringList RechnungsAdressZeilen(const QString& Anrede, const QString& Name1, const QString& Name2,
                                  const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                                  const QString& Ort, const QString& Land)
{
    QStringList z;
    // Trimmed once because the salutation is printed as well as tested. An empty one is not
    // personal and takes the two-line branch.
    const QString a = TextTrimmen(Anrede);
    if (PersoenlicheAnrede(a)) {
        Zeile(z, a + u" "_s + Name1 + u" "_s + Name2);
    } else {
        Zeile(z, a + u" "_s + Name1);
        Zeile(z, Name2);
    }
    AnschriftAnfuegen(z, Adresse1, Adresse2, PLZ, Ort, Land);
    return z;
}

TRechnungsDesign RechnungsDesignWaehlen(int AnzahlArbeitszeilen)
{
    return AnzahlArbeitszeilen > 0 ? TRechnungsDesign::RechnungWS : TRechnungsDesign::Rechnung;
}

TUeberschrift RechnungsUeberschrift(const QString& Zustand)
{
    if (RechnungStorniert(Zustand))
        return {u"Rechnung, storniert"_s, 13};
    return {u"Rechnung"_s, 18};
}

QString RechnungsInhaltText(const QString& HerkunftBereich, qint64 HerkunftID, const QString& Inhalt)
{
    QString t;
    // The origin kind alone decides; the number is printed as it is, even 0. "Auftrag", 12 and
    // "Reparatur" give "über Leistungen aus Auftrag Nr. 12", then "Reparatur" on the next line.
    if (!HerkunftBereich.isEmpty())
        t = u"über Leistungen aus "_s + HerkunftBereich + u" Nr. "_s + QString::number(HerkunftID) + u"\r\n"_s;
    return t + Inhalt;
}

std::optional<double> LetzterDruckNach(TDruckausgang Ausgang, std::optional<double> Bisher, double Jetzt)
{
    // An empty Bisher stays empty unless the report was really printed.
    return Ausgang == TDruckausgang::Gedruckt ? std::optional<double>(Jetzt) : Bisher;
}

QDate PdfDatum(std::optional<double> ErstelltAm, const QDate& Heute)
{
    if (!ErstelltAm)
        return Heute;
    // The day itself: a day number is the whole part, and rounding it would move every order
    // created after noon to the following day.
    const QDate d = TagNummerZuDatum(*ErstelltAm);
    // A stored number that yields no valid date is treated like a missing one.
    return d.isValid() ? d : Heute;
}

} // namespace korv
