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

data::Statement& TPlanerDatenbankQuelle::Vorbereitet(std::unique_ptr<data::Statement>& s, const QString& SQL)
{
    if (!s)
        s = std::make_unique<data::Statement>(SQLVerbindungOffen(), SQL);
    ++Anweisungen_;
    return *s;
}

QList<TPlanerMitarbeiterZeile> TPlanerDatenbankQuelle::AktiveMitarbeiter()
{
    ++Anweisungen_;
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::AktiveMitarbeiter());
    QList<TPlanerMitarbeiterZeile> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << TPlanerMitarbeiterZeile{TextPlanerAbfragen(s, 0), GanzPlanerAbfragen(s, 1), TextPlanerAbfragen(s, 2)};
    return Liste;
}

QList<TPlanungsZeile> TPlanerDatenbankQuelle::Planung(int KontaktID, int VonTag, int BisTag)
{
    data::Statement& s = Vorbereitet(Planung_, PlanerSQL::Planung());
    s.setInt(0, KontaktID);
    s.setInt(1, BisTag);
    s.setInt(2, VonTag);
    QList<TPlanungsZeile> Liste;
    for (s.openCursor(); s.fetch();)
        Liste << PlanungsZeile(s);
    return Liste;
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
    data::Statement& s = Vorbereitet(Arbeiten_, PlanerSQL::ArbeitsSekunden());
    s.setInt(0, AuftragID);
    double Summe = 0;
    for (s.openCursor(); s.fetch();)
        Summe = s.value(0).toDouble();
    return Summe;
}

void PlanerEinstellungenLesen(TPlanerAufruf& Aufruf)
{
    QVariant Wert;
    Aufruf.EigenschaftZustaendig =
        EinstellungLesen(u"Basis"_s, u"Basis_WSA_MABeigenschaftZustaendig"_s, Wert) ? Wert.toString() : QString();
    Aufruf.MinutenRichtZeitProAuftrag = EinstellungInt(u"Basis_WSA_MinutenRichtZeitProAuftrag"_s, false, u"Basis"_s);
}

QList<TEntlohnung> EntlohnungLesen(int MitarbeiterID, double Start, double Ende)
{
    data::Statement s(SQLVerbindungOffen(), PlanerSQL::Entlohnung());
    s.setInt(0, MitarbeiterID);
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
    return WertAmAnfangInFeldernGespeichert(Kurzname.trimmed(), Felder);
}

} // namespace korv
