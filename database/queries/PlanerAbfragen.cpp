/*
 * Runs the scheduler's statements and turns their rows into plain structs by column position, so
 * the column order of a statement and the indexes used here have to change together.
 * TPlanerDatenbankQuelle keeps the planning and the labour seconds of a run in memory:
 * AktiveMitarbeiter empties both, Planung and ArbeitsSekunden fill them when first asked. The free
 * functions below it keep nothing and query again on each call.
 */
#include "database/queries/PlanerAbfragen.h"

#include "core/Datenfelder.h"
#include "core/Feldnamen.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/PlanerSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Statement.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// NULL becomes 0 here; a caller that must tell the two apart tests isNull first.
int GanzPlanerAbfragen(const data::Statement& s, int Spalte)
{
    return s.value(Spalte).toInt();
}

QString TextPlanerAbfragen(const data::Statement& s, int Spalte)
{
    return s.value(Spalte).toString();
}

// The planning columns of PlanerSQL::Planung and PlanungAlle.
TPlanungsZeile PlanungsZeile(const data::Statement& s)
{
    TPlanungsZeile z;
    z.Zeile = GanzPlanerAbfragen(s, 0);
    z.VonTag = GanzPlanerAbfragen(s, 1);
    z.VonZeit = TextPlanerAbfragen(s, 2);
    // An open end stays an empty optional, since reading it as a number would make it day 0.
    if (!s.value(3).isNull())
        z.BisTag = GanzPlanerAbfragen(s, 3);
    z.BisZeit = TextPlanerAbfragen(s, 4);
    z.Typ = TextPlanerAbfragen(s, 5);
    z.Woechentlich = s.value(6).toBool();
    z.Wochentage = TextPlanerAbfragen(s, 7);
    z.WSanteilProzent = GanzPlanerAbfragen(s, 8);
    return z;
}

} // namespace

TPlanerDatenbankQuelle::TPlanerDatenbankQuelle() = default;
TPlanerDatenbankQuelle::~TPlanerDatenbankQuelle() = default;

QList<TPlanerMitarbeiterZeile> TPlanerDatenbankQuelle::AktiveMitarbeiter()
{
    // Without this reset a second run would answer from the planning and seconds of the first. The
    // statement counter is not reset and goes on counting across runs.
    Planungen_.clear();
    PlanungZeitraum_.reset();
    Sekunden_.clear();
    SekundenGelesen_ = false;
    ++Anweisungen_;
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::AktiveMitarbeiter());
    QList<TPlanerMitarbeiterZeile> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TPlanerMitarbeiterZeile{TextPlanerAbfragen(s, 0), GanzPlanerAbfragen(s, 1), TextPlanerAbfragen(s, 2)};
    return Liste;
}

QList<TPlanungsZeile> TPlanerDatenbankQuelle::Planung(int KontaktID, int VonTag, int BisTag)
{
    // The cache holds one range for all employees: after 10..20, another employee with 10..20
    // costs no statement, while 10..21 reads anew. The optional is empty at the start of a run and
    // equals no pair, so the first question reads.
    if (PlanungZeitraum_ != std::pair{VonTag, BisTag}) {
        Planungen_.clear();
        ++Anweisungen_;
        data::Statement s(SQLVerbindungOffen(), PlanerSQL::PlanungImZeitraum());
        // The end of the range is the first parameter and its start the second, the reverse of the
        // argument order.
        s.setInt(0, BisTag);
        s.setInt(1, VonTag);
        // Column 9 is the employee's key the rows are grouped by; PlanungsZeile reads columns 0 to
        // 8.
        for (s.openCursor(); s.fetch();)
            Planungen_[GanzPlanerAbfragen(s, 9)] << PlanungsZeile(s);
        PlanungZeitraum_ = std::pair{VonTag, BisTag};
    }
    // An employee without planning gets an empty list, and the lookup adds no entry to the hash.
    return Planungen_.value(KontaktID);
}

QList<TPlanerAuftrag> TPlanerDatenbankQuelle::OffeneAuftraege()
{
    ++Anweisungen_;
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::OffeneAuftraege());
    QList<TPlanerAuftrag> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TPlanerAuftrag{GanzPlanerAbfragen(s, 0), TextPlanerAbfragen(s, 1), TextPlanerAbfragen(s, 2), TextPlanerAbfragen(s, 3), GanzPlanerAbfragen(s, 4), TextPlanerAbfragen(s, 5)};
    return Liste;
}

double TPlanerDatenbankQuelle::ArbeitsSekunden(int AuftragID)
{
    // The flag is needed beside the hash: with no open orders the hash stays empty after reading,
    // and a test for emptiness would repeat the statement for each order.
    if (!SekundenGelesen_) {
        ++Anweisungen_;
        data::Statement s(SQLVerbindungOffen(), PlanerSQL::ArbeitsSekundenOffenerAuftraege());
        for (s.openCursor(); s.fetch();)
            Sekunden_.insert(GanzPlanerAbfragen(s, 0), s.value(1).toDouble());
        SekundenGelesen_ = true;
    }
    // An order without a row in the result has 0 seconds.
    return Sekunden_.value(AuftragID);
}

void PlanerEinstellungenLesen(TPlanerAufruf& Aufruf)
{
    QVariant Wert;
    // When the setting cannot be read, the property becomes an empty string and whatever Wert
    // holds is ignored.
    Aufruf.EigenschaftZustaendig =
        EinstellungLesen(u"Basis"_s, u"Basis_WSA_MABeigenschaftZustaendig"_s, Wert) ? Wert.toString() : QString();
    Aufruf.MinutenRichtZeitProAuftrag = EinstellungInt(u"Basis_WSA_MinutenRichtZeitProAuftrag"_s, false, u"Basis"_s);
}

QList<TEntlohnung> EntlohnungLesen(int MitarbeiterID, double Start, double Ende)
{
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::Entlohnung());
    s.setInt(0, MitarbeiterID);
    // The time of day is cut off, and the end goes in before the start: 45000.25 to 45001.75 binds
    // 45001, then 45000.
    s.setInt(1, static_cast<int>(std::floor(Ende)));
    s.setInt(2, static_cast<int>(std::floor(Start)));
    QList<TEntlohnung> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TEntlohnung{GanzPlanerAbfragen(s, 0), GanzPlanerAbfragen(s, 1), s.value(2).toDouble(), TextPlanerAbfragen(s, 3), TextPlanerAbfragen(s, 4), TextPlanerAbfragen(s, 5), 0};
    return Liste;
}

QList<TPlanungsEintrag> PlanungsEintraegeLesen(int MitarbeiterID)
{
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::PlanungAlle());
    s.setInt(0, MitarbeiterID);
    QList<TPlanungsEintrag> Liste;
    for (s.openCursor(); s.fetch();) {
        const TPlanungsZeile z = PlanungsZeile(s);
        // An open end, an empty optional in the row, is passed on as day 0 here.
        Liste << TPlanungsEintrag{z.Zeile, z.VonTag, z.VonZeit, z.BisTag.value_or(0), z.BisZeit, z.Typ, z.Woechentlich};
    }
    return Liste;
}

QList<TMitarbeiterKurz> MitarbeiterKurzLesen()
{
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::MitarbeiterKurz());
    QList<TMitarbeiterKurz> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TMitarbeiterKurz{GanzPlanerAbfragen(s, 0), TextPlanerAbfragen(s, 1), TextPlanerAbfragen(s, 2)};
    return Liste;
}

bool KurznameVerwendet(const QString& Kurzname)
{
    QStringList Felder;
    FeldnamenDerTabelle(feld::MAB_Kurzname, Felder);
    // The comparison is by prefix, unlike the price lines' check for the whole value.
    return WertAmAnfangInFeldernGespeichert(Kurzname.trimmed(), Felder);
}

} // namespace korv
