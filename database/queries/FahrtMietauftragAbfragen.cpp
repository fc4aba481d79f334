/*
 * Turns a rental order into trips and checks the drivers' availability.
 * MietauftragFahrtQuelleLesen loads the order, and DS_Export_Fahrt checks its places and the head
 * office, has FahrtenAusMietauftrag plan the trips and inserts them one by one. Duplicates and
 * failed inserts are counted, and the loop goes on with the next trip. The availability check
 * works on the same order records but writes nothing.
 */
#include "database/queries/FahrtMietauftragAbfragen.h"

#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/datenfenster/NeueSchluessel.h"
#include "database/queries/FahrtAbfragen.h"
#include "database/queries/Umwandlungsschreiber.h"
#include "database/sql/FahrtSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/UmwandlungSQL.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

std::optional<QString> EinstellungFahrtMietauftragAbfragen(const QString& Schluessel)
{
    return EinstellungsZugriff::Instanz().Lesen(BereichBasis, Schluessel);
}

// A setting that does not exist reaches FahrtSchalterAn as nullopt, so the default is decided
// there and not here.
bool Schalter(const QString& Schluessel)
{
    return FahrtSchalterAn(EinstellungFahrtMietauftragAbfragen(Schluessel));
}

// The statement has a fourth placeholder only when the trip has a start time, so its text and the
// binding below must depend on the same flag. Without a time, origin, start day and start place
// alone make a duplicate.
bool Doppelt(data::Connection& c, const TNeueFahrt& f)
{
    const bool MitZeit = !f.StartZeit.isEmpty();
    data::Statement s(c, FahrtSQL::FahrtDoppelt(MitZeit));
    s.setValue(0, f.HerkunftID);
    s.setValue(1, f.StartTag);
    s.setValue(2, f.Startort);
    if (MitZeit)
        s.setValue(3, f.StartZeit);
    s.openCursor();
    const bool d = s.fetch() && s.value(0).toLongLong() > 0;
    s.closeCursor();
    return d;
}

// Stores an empty text as null instead of as an empty string.
QVariant TextFahrtMietauftragAbfragen(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// An unset optional becomes null, while a set 0 stays 0.
template <typename T>
QVariant Wahlweise(const std::optional<T>& v)
{
    return v ? QVariant::fromValue(*v) : QVariant();
}

} // namespace

std::optional<TMietauftragFahrtQuelle> MietauftragFahrtQuelleLesen(qint64 MietID)
{
    // The values are picked by their position in this list and passed on in the member order of
    // TMietauftragFahrtQuelle; a field moved or inserted here means adapting the indexes below.
    const QStringList Felder{feld::MIH_ID,          feld::MIH_Kunde_Name, feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit,
                             feld::MIH_Start_Ort,   feld::MIH_Ziel_Datum_Zahl, feld::MIH_Ziel_Zeit,  feld::MIH_Ziel_Ort,
                             feld::MIH_Bereich,     feld::MIH_Fahrer,     feld::MIH_Fahrzeug_Zug, feld::MIH_Fahrzeug_Trailer};
    const std::optional<TQuellZeile> z = UmwandlungKopfLesen(SQLVerbindungOffen(), tabelle::MIETHEAD, Felder, MietID);
    if (!z)
        return std::nullopt;
    auto t = [&](int i) { return z->value(Felder[i]).toString(); };
    return TMietauftragFahrtQuelle{MietID, t(1), z->value(Felder[2]).toInt(), t(3), t(4),
                                   z->value(Felder[5]).toInt(), t(6), t(7), t(8), t(9), t(10), t(11)};
}

TFahrtErzeugung FahrtErzeugungLesen()
{
    TFahrtErzeugung e;
    e.UhrzeitEintragen = Schalter(SchluesselFahrtUhrzeitEintragen);
    // A missing or non-numeric setting gives 0 minutes: " 15 " gives 15, "abc" gives 0.
    e.MinutenAmZiel = EinstellungFahrtMietauftragAbfragen(SchluesselFahrtMinutenAmZiel).value_or(QString()).trimmed().toInt();
    e.ZustandStandard = EinstellungFahrtMietauftragAbfragen(SchluesselFahrtZustandStandard).value_or(QString());
    return e;
}

// A returned text is the reason for refusal, and nullopt means the trips may be created.
// DS_Export_Fahrt does not call this check; it tests each trip with Doppelt instead.
std::optional<QString> FahrtenErzeugenPruefen(qint64 MietID)
{
    if (!BetriebssitzName())
        return BetriebssitzFehltText();
    data::Statement s(SQLVerbindungOffen(), FahrtSQL::FahrtAusHerkunft());
    s.setValue(0, u"Mietauftrag"_s);
    s.setValue(1, MietID);
    s.openCursor();
    if (!s.fetch())
        return std::nullopt;
    const qint64 id = s.value(0).toLongLong();
    s.closeCursor();
    return FahrtenVorhandenText(id);
}

// Meldung and both counters are added to and never reset, so one set of variables can collect the
// results of several orders. An order refused for a missing place or head office adds one failure.
// An order with three trips, of which one is a duplicate and one cannot be saved, adds one to
// Anzahl_Exportiert and two to Anzahl_Fehlgeschlagen.
void DS_Export_Fahrt(const TMietauftragFahrtQuelle& Auftrag, QString& Meldung, int& Anzahl_Exportiert,
                     int& Anzahl_Fehlgeschlagen)
{
    // Sets the report of this order apart from that of the previous one by a blank line.
    if (!Meldung.trimmed().isEmpty())
        Meldung += u"\r\n\r\n"_s;
    Meldung += FahrtQuelleText(Auftrag);
    if (TextLeer(Auftrag.StartOrt)) {
        Meldung += u"Startort fehlt.\r\n"_s;
        ++Anzahl_Fehlgeschlagen;
        return;
    }
    if (TextLeer(Auftrag.ZielOrt)) {
        Meldung += u"Zielort fehlt.\r\n"_s;
        ++Anzahl_Fehlgeschlagen;
        return;
    }
    const std::optional<QString> Sitz = BetriebssitzName();
    if (!Sitz) {
        Meldung += BetriebssitzFehltText() + u"\r\n"_s;
        ++Anzahl_Fehlgeschlagen;
        return;
    }
    data::Connection& c = SQLVerbindungOffen();
    // DistanzBerechnen is handed over as a function, so the planning can ask for the distance
    // between two places by name.
    const QList<TNeueFahrt> Fahrten = FahrtenAusMietauftrag(Auftrag, *Sitz, FahrtErzeugungLesen(), DistanzBerechnen);
    const QStringList Felder = FahrtSQL::NeueFahrtFelder();
    for (const TNeueFahrt& f : Fahrten) {
        // Tested before a key is drawn, so a duplicate uses none up. As each trip is inserted
        // before the next is tested, a trip planned twice in the same order is found too.
        if (Doppelt(c, f)) {
            ++Anzahl_Fehlgeschlagen;
            Meldung += FahrtDoppeltText(f);
            continue;
        }
        // Drawing the key lies inside the try as well, so a failure there also costs only this
        // trip.
        try {
            // These 21 values must stand in the order of FahrtSQL::NeueFahrtFelder, because they
            // are bound by position; a new field has to be added in both places.
            const QVariantList Werte{NeuenSchluesselZiehen(tabelle::FAHRT, feld::FRT_ID),
                                     f.StartTag,
                                     TextFahrtMietauftragAbfragen(f.StartZeit),
                                     f.Startort,
                                     f.ZielTag,
                                     TextFahrtMietauftragAbfragen(f.ZielZeit),
                                     f.ZielOrt,
                                     Wahlweise(f.Reihenfolge),
                                     f.RoundTrip,
                                     Wahlweise(f.Distanz.km),
                                     Wahlweise(f.Distanz.Minuten),
                                     TextFahrtMietauftragAbfragen(f.Grund),
                                     f.Typ,
                                     TextFahrtMietauftragAbfragen(f.Bereich),
                                     TextFahrtMietauftragAbfragen(f.Zustand),
                                     TextFahrtMietauftragAbfragen(f.Fahrer),
                                     TextFahrtMietauftragAbfragen(f.Fahrzeug),
                                     TextFahrtMietauftragAbfragen(f.Trailer),
                                     f.HerkunftID,
                                     SQLJetzt(),
                                     SQLBenutzername()};
            data::Statement s(c, UmwandlungSQL::Einfuegen(tabelle::FAHRT, Felder));
            for (int i = 0; i < Werte.size(); ++i)
                s.setValue(i, Werte[i]);
            // Runs between drawing the key and the insert, and only if set; a std::exception
            // thrown from it counts as a failed trip.
            if (NachSchluesselVergabeHook)
                NachSchluesselVergabeHook();
            s.execute();
            ++Anzahl_Exportiert;
        } catch (const std::exception& e) {
            // A trip that cannot be saved is discarded and counted; the trips saved before stay.
            ++Anzahl_Fehlgeschlagen;
            // The cause goes to the log only; Meldung gets no line for this trip.
            LogFehlerSchreiben(u"DS_Export_Fahrt: Fahrt ab "_s + f.Startort + u" nicht gespeichert: "_s
                                   + data::errorMessage(e),
                               true);
        }
    }
}

QString Mitarbeiterverfuegbarkeit(const QList<TMietauftragFahrtQuelle>& Auftraege, bool MessageAusgeben)
{
    QString Konflikte;
    data::Connection& c = SQLVerbindungOffen();
    data::Statement s(c, FahrtSQL::MitarbeiterKontakt());
    for (const TMietauftragFahrtQuelle& a : Auftraege) {
        // Orders without a driver have nothing to check; a driver for whom the contact query finds
        // no row is passed over below in the same way.
        if (TextLeer(a.Fahrer))
            continue;
        s.setValue(0, a.Fahrer);
        s.openCursor();
        if (!s.fetch())
            continue;
        const int Kontakt = s.value(0).toInt();
        s.closeCursor();
        const TMietZeitraum z = MietZeitraum(a.StartTag, a.StartZeit, a.ZielTag, a.ZielZeit);
        // Every order hands in the same Konflikte string, which collects the conflicts over all
        // orders.
        MitarbeiterVerfuegbarkeitText(Kontakt, Konflikte, a.KundeName, z.Start, z.Ende);
    }
    // The bare text lets a caller test for emptiness; KonflikteText is applied even when no
    // conflict was found.
    return MessageAusgeben ? KonflikteText(Konflikte) : Konflikte;
}

} // namespace korv
