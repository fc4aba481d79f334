// Availability of rental objects, vehicles and staff.
#include "database/business/Verfuegbarkeit.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/WertFehler.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/VerfuegbarkeitSQL.h"
#include "platform/data/Dataset.h"
#include "platform/dialog/DialogService.h"


#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// One value of the first row whose key field equals the value exactly; empty when none.
QVariant EinWert(const QString& Feld, const QString& KeyFeld, const QString& KeyWert)
{
    auto q = SQLAbfrageOeffnen(VerfuegbarkeitSQL::EinWert(Feld, KeyFeld, KeyWert));
    return q->eof() ? QVariant() : q->field(0)->value();
}

} // namespace

// Fills Gruppen as well as returning the stock, and BelegteMengeErmitteln relies on that list. For
// a single object the list stays empty, so that just its own bookings count there.
int GesamtmengeErmitteln(int MietobjektID, QList<int>& Gruppen)
{
    Gruppen.clear();
    auto o = SQLAbfrageOeffnen(VerfuegbarkeitSQL::Mietobjekt(MietobjektID));
    if (o->eof())
        return 0;
    // A single object: its stock less the part that is not for rent.
    if (o->field(0)->isNull() || !o->field(0)->asBoolean())
        return o->field(1)->asInteger() - o->field(2)->asInteger();

    Gruppen << MietobjektID;
    // The list is its own work queue: subgroups found are appended and visited later in the same
    // loop. The index is needed because appending can invalidate iterators, and the contains test
    // ends the walk when groups hold each other. If 1 holds 2 and 3, and 3 holds 1, the list ends
    // as 1, 2, 3.
    for (qsizetype i = 0; i < Gruppen.size(); ++i) {
        const QString SQL = VerfuegbarkeitSQL::Untergruppen(Gruppen[i]);
        LogZeileSchreiben(u"1 SQL gruppen: "_s + SQL, true, 1);
        for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
            if (!Gruppen.contains(q->field(0)->asInteger()))
                Gruppen << q->field(0)->asInteger();
    }
    int Gesamt = 0;
    // as_const keeps the range loop from detaching the list.
    for (int g : std::as_const(Gruppen)) {
        const QString SQL = VerfuegbarkeitSQL::Gruppenmitglieder(g);
        LogZeileSchreiben(u"2 SQL gruppen: "_s + SQL, true, 1);
        for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
            Gesamt += q->field(0)->asInteger() - q->field(1)->asInteger();
    }
    return Gesamt;
}

int BelegteMengeErmitteln(int MietauftragID, int MietobjektID, int StartTag, int ZielTag,
                          const QList<int>& Gruppen, bool AusserEigenem)
{
    // A period that ends before it starts is treated as its start day alone.
    if (ZielTag < StartTag)
        ZielTag = StartTag;
    // Every order that shares a day with the period, also one lying wholly inside it.
    const QString SQL = VerfuegbarkeitSQL::Buchungen(StartTag, ZielTag);
    // Bookings per day as changes at the first day and after the last day; the largest running
    // sum is the number booked on the busiest day of the period.
    std::map<int, long long> Aenderungen;
    for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next()) {
        const int Objekt = q->field(1)->asInteger();
        // A booking counts when it names the object itself or when its group is in the list. Null
        // is tested first so that an empty field cannot pass for an ID.
        const bool Treffer = (!q->field(1)->isNull() && Objekt == MietobjektID)
            || (!q->field(5)->isNull() && Gruppen.contains(q->field(5)->asInteger()));
        if (!Treffer)
            continue;
        // Leaves out the order's own booking of this object, so that an order being edited does
        // not compete with itself. Its bookings of other objects, matched through a group, still
        // count.
        if (AusserEigenem && Objekt == MietobjektID && q->field(0)->asInteger() == MietauftragID)
            continue;
        // The booking is cut to the asked period; an end before its start is read as a one-day
        // booking.
        const int Von = std::max(StartTag, q->field(3)->asInteger());
        const int Bis = std::min(ZielTag, std::max(q->field(3)->asInteger(), q->field(4)->asInteger()));
        if (Bis < Von)
            continue;
        // For days 10 to 14, 2 pieces on days 8 to 11 give +2 at 10 and -2 at 12; 3 pieces from
        // day 12 on give +3 at 12 and -3 at 15. The running sum is 2, 3, 0, so 3 are booked at
        // most, not 5. The minus stands on the day after the end because the last day is still
        // occupied.
        Aenderungen[Von] += q->field(2)->asInteger();
        Aenderungen[Bis + 1] -= q->field(2)->asInteger();
    }
    long long Laufend = 0, Max = 0;
    // std::map runs through the days in ascending order, which the running sum depends on.
    for (const auto& [Tag, Delta] : Aenderungen) {
        Laufend += Delta;
        Max = std::max(Max, Laufend);
    }
    return static_cast<int>(Max);
}

int MietobjektMengeVerfuegbar(int MietauftragID, int MietobjektID, int& Belegt, int& Gesamt,
                              bool AusserEigenem)
{
    auto h = SQLAbfrageOeffnen(VerfuegbarkeitSQL::Mietzeitraum(MietauftragID));
    const int S = h->eof() ? 0 : h->field(0)->asInteger();
    int Z = h->eof() ? 0 : h->field(1)->asInteger();
    if (Z < S)
        Z = S;
    // Without an order or a start day there is no period to check; Belegt and Gesamt then keep the
    // caller's values.
    if (S < 1)
        return 0;
    QList<int> Gruppen;
    // Has to run before the next call, which needs the filled Gruppen. The difference returned
    // below turns negative when more is booked than exists.
    Gesamt = GesamtmengeErmitteln(MietobjektID, Gruppen);
    Belegt = BelegteMengeErmitteln(MietauftragID, MietobjektID, S, Z, Gruppen, AusserEigenem);
    return Gesamt - Belegt;
}

// Sums up objects with the same short name in one entry, then adds the bookings of the day by that
// name. Both queries' names are trimmed alike, since the match is exact.
TObjektGruppeArr ObjektGruppenAmTag(int Tag, const QString& Bereich)
{
    TObjektGruppeArr Eintraege;
    const QString SQL = VerfuegbarkeitSQL::GruppierteObjekte();
    LogZeileSchreiben(u"VerfuegbareVerleihObjekte_Text SQL: "_s + SQL, true, 1);
    for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next()) {
        const QString Kurz = q->field(2)->asString().trimmed();
        const QString GruppenName = q->field(5)->asString();
        LogZeileSchreiben(u"Mietobjekt : "_s + Kurz + u" ist Mitglied der Gruppe ID: "_s + q->field(1)->asString()
                              + u".  Diese Gruppe hat die Kurzbezeichnung: "_s + GruppenName,
                          true, 1);
        auto it = std::find_if(Eintraege.begin(), Eintraege.end(),
                               [&](const TObjektGruppe& e) { return e.Kurzbezeichnung == Kurz; });
        if (it == Eintraege.end()) {
            TObjektGruppe e;
            // The long name comes from the first row of a short name; later rows just add their
            // quantities.
            e.Langbezeichnung = TextLeer(GruppenName) ? Kurz : GruppenName;
            e.Kurzbezeichnung = Kurz;
            Eintraege << e;
            // Appending may move the list's storage, so the iterator is taken anew before it is
            // used below.
            it = Eintraege.end() - 1;
        }
        it->MengeTotal += q->field(3)->asInteger();
        it->MengeNichtVermietbar += q->field(4)->asInteger();
    }
    if (Eintraege.isEmpty())
        return Eintraege;

    const QString Belegung = VerfuegbarkeitSQL::BuchungenAmTag(Tag);
    for (auto q = SQLAbfrageOeffnen(Belegung); !q->eof(); q->next()) {
        const QString Kurz = q->field(1)->asString().trimmed();
        for (TObjektGruppe& e : Eintraege)
            if (e.Kurzbezeichnung == Kurz) {
                e.MengeBelegt += q->field(0)->asInteger();
                // The area's share is counted in addition to MengeBelegt, which already contains
                // it; subtracting both would count the booking twice.
                if (!TextLeer(Bereich) && TextGleich(q->field(2)->asString(), Bereich))
                    e.MengeBelegt_Bereich += q->field(0)->asInteger();
            }
    }
    return Eintraege;
}

void VerfuegbareVerleihObjekte_Text(int Tag, QString& Text, bool LangeNamen, const QString& Bereich)
{
    LogZeileSchreiben(u"VerfuegbareVerleihObjekte_Text 1"_s, true, 1);
    // Stays as the result when there are no grouped objects, so the reader can tell this from a
    // list.
    Text = u"---"_s;
    const TObjektGruppeArr Eintraege = ObjektGruppenAmTag(Tag, Bereich);
    if (Eintraege.isEmpty())
        return;
    Text.clear();
    for (const TObjektGruppe& e : Eintraege) {
        QString Name = LangeNamen ? e.Langbezeichnung : e.Kurzbezeichnung;
        // The bar separates the fields of an entry, as in "Zelt|5|2|1,", and one inside the name
        // would shift the numbers after it.
        Name.replace(u'|', u' ');
        Text += Name + u"|"_s + QString::number(e.MengeTotal) + u"|"_s + QString::number(e.MengeBelegt) + u"|"_s
            + QString::number(e.MengeNichtVermietbar) + u","_s;
    }
}

bool ArtikelHatEigenschaften(const QString& Eigenschaft, int ArtikelID)
{
    // An unknown article gives an empty value here, which is then compared like an article without
    // properties.
    const QVariant Liste = EinWert(feld::ART_Eigenschaften, feld::ART_ID, QString::number(ArtikelID));
    return EigenschaftenPassen(Eigenschaft, VariantText(Liste));
}

bool MitarbeiterHatEigenschaft(const QString& Eigenschaft, const QString& Kurzname)
{
    const QVariant Liste = EinWert(feld::MAB_Eigenschaften, feld::MAB_Kurzname, Kurzname);
    return EigenschaftenPassen(Eigenschaft, VariantText(Liste));
}

bool FahrerDarfTrailerFahren(const QString& Fahrer, const QString& Trailer, bool MitMeldung)
{
    const QString Noetig =
        VariantText(EinWert(feld::FZG_NotwendigeMABeigenschaft, feld::FZG_KurzBezeichnung, Trailer));
    // A trailer that is unknown or asks for no property may be pulled by anyone, and the driver is
    // then not looked up at all. MitMeldung affects the warning, not the result.
    const bool Ok = TextLeer(Noetig) || MitarbeiterHatEigenschaft(Noetig, Fahrer);
    if (!Ok && MitMeldung)
        ui::DialogService::warning(MeldungMitWerten(
            u"Achtung: Der Fahrer @@ besitzt nicht den für den Trailer @@ erforderlichen Anhänger-Führerschein."_s,
            Fahrer, Trailer));
    return Ok;
}

QStringList VerfuegbareFahrzeuge(bool SelbstFahrend, double Datum)
{
    const int Tag = static_cast<int>(std::floor(Datum));
    const QString SQL = VerfuegbarkeitSQL::Fahrzeuge(Tag, SelbstFahrend);
    LogZeileSchreiben(u"VerfuegbareFahrzeuge SQL: "_s + SQL, false, 1);
    QStringList Liste;
    for (auto q = SQLAbfrageOeffnen(SQL); !q->eof(); q->next())
        Liste << q->field(0)->asString();
    return Liste;
}

namespace {

// A time text on a day; a time the plan cannot hold (25:00) counts as the day alone.
double AufDatum(int Tag, const QString& Zeit, int ExtraMinuten)
{
    double Ergebnis = Tag + MinutenAlsZeit(ExtraMinuten);
    QString Aus;
    try {
        ZeitTextAufDatum(Tag, Zeit, ExtraMinuten, Ergebnis, Aus);
    } catch (const KonvertierungsFehler&) {
        // Set again because the failed conversion may have changed the value. The extra minutes
        // still apply, so an unusable end time with 1439 gives 23:59 of that day.
        Ergebnis = Tag + MinutenAlsZeit(ExtraMinuten);
    }
    return Ergebnis;
}

} // namespace

// Starts from the employee's own mark and lets the overlapping entries change it. The first
// blocking entry ends the search and adds its line to Text, which is not cleared here, so a caller
// can collect several employees and must empty it where needed.
bool MitarbeiterVerfuegbarkeitText(int KontaktID, QString& Text, const QString& Praefix, double Start,
                                   double Ende)
{
    if (KontaktID < 0)
        return false;
    if (Ende < Start)
        Ende = Start;
    auto m = SQLAbfrageOeffnen(VerfuegbarkeitSQL::Mitarbeiter(KontaktID));
    const QString Kurzname = m->eof() ? QString() : m->field(0)->asString();
    // Available unless the mark in the second column is set; an employee without a row counts as
    // available too.
    bool Ergebnis = !(!m->eof() && !m->field(1)->isNull() && m->field(1)->asBoolean());
    auto z = SQLAbfrageOeffnen(VerfuegbarkeitSQL::Zeitplanung(KontaktID));
    for (; !z->eof(); z->next()) {
        const int VonTag = z->field(0)->asInteger();
        // An entry without an end day covers its start day.
        const int BisTag = z->field(2)->isNull() ? VonTag : z->field(2)->asInteger();
        const QString VonZeit = z->field(1)->asString();
        const double Von = AufDatum(VonTag, VonZeit, 0);
        // An entry without a start time is meant for whole days: 1439 minutes move its end to
        // 23:59. From day 100 to 102 without times it thus covers all of day 102 and not just its
        // midnight.
        double Bis = AufDatum(BisTag, z->field(3)->asString(), TextLeer(VonZeit) ? 1439 : 0);
        if (Bis < Von)
            Bis = Von;
        if (!ZeitraeumeUeberschneiden(Start, Ende, Von, Bis))
            continue;
        const QString Typ = z->field(4)->asString();
        if (TextGleich(Typ, u"Geplante Arbeitszeit"_s) || TextGleich(Typ, u"verfügbar"_s)) {
            // No return here, since a later entry, such as a holiday inside planned working time,
            // must still be able to block.
            Ergebnis = true;
        } else if (TextGleich(Typ, u"Urlaub"_s) || TextGleich(Typ, u"nicht verfügbar"_s)
                   || TextGleich(Typ, u"krank"_s)) {
            if (!TextLeer(Praefix))
                Text += Praefix + u": "_s;
            Text += Kurzname + u" "_s + DatumZeitText(false, Von) + u" bis "_s + DatumZeitText(false, Bis) + u" "_s
                + Typ + u" "_s + z->field(5)->asString() + u"\r\n"_s;
            return false;
        }
    }
    return Ergebnis;
}

bool MitarbeiterVerfuegbarPruefen(const QString& Kurzname, int StartTag, const QString& StartZeit,
                                  int EndTag, const QString& EndZeit)
{
    // Without a name or a start day there is nothing to check, so the input is accepted without a
    // dialog.
    if (TextLeer(Kurzname) || StartTag < 1)
        return true;
    const QVariant ID = EinWert(feld::MAB_Kontakt_ID, feld::MAB_Kurzname, Kurzname);
    if (VariantLeer(ID)) {
        ui::DialogService::warning(
            MeldungMitWertenInAnfuehrungszeichen(u"Der Mitarbeiter @@ wurde nicht gefunden."_s, Kurzname));
        return false;
    }
    const double Start = AufDatum(StartTag, StartZeit, 0);
    double Ende = AufDatum(EndTag, EndZeit, 0);
    // Also covers a missing end day, whose 0 lies before the start.
    if (Ende < Start)
        Ende = Start;
    QString Text;
    const bool Verfuegbar = MitarbeiterVerfuegbarkeitText(VarAlsInteger(ID), Text, {}, Start, Ende);
    // Text is filled just by a blocking entry, and then the user's answer replaces the result. An
    // employee unavailable by the mark alone leaves it empty and is refused without a question.
    if (!Text.isEmpty())
        return ui::DialogService::ask(
                   MeldungMitWerten(u"Der Mitarbeiter @@ ist nicht sicher im gesamten Zeitraum verfügbar:\r\n@@\r\n"
                                    "Möchten Sie ihn dennoch eintragen?"_s,
                                    Kurzname, Text),
                   ui::DialogButton::Yes | ui::DialogButton::No)
            == ui::DialogButton::Yes;
    return Verfuegbar;
}

} // namespace korv
