// Reading the availability calendar.
#include "database/queries/MietkalenderAbfragen.h"

#include "core/Log.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/MietkalenderSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

// Groups, repair counts and objects come from three separate statements and are joined in memory;
// ObjektlisteAufbauen then puts the two lists together.
TAlleObjekteRecArr MietkalenderObjekteLesen()
{
    QList<TKalenderObjekt> Gruppen, Objekte;
    for (auto q = SQLAbfrageOeffnen(MietkalenderSQL::Gruppen()); !q->eof(); q->next())
        Gruppen << TKalenderObjekt{q->field(0)->asInteger(), q->field(1)->asInteger(), q->field(2)->asString(),
                                   q->field(3)->asString(), 0, 0};
    // Object number to repair count. An object without a row here gets 0 below, because
    // QHash::value returns a default int for a missing key.
    QHash<int, int> Reparieren;
    for (auto q = SQLAbfrageOeffnen(MietkalenderSQL::Reparaturen()); !q->eof(); q->next())
        Reparieren.insert(q->field(0)->asInteger(), static_cast<int>(q->field(1)->asLargeInt()));
    auto q = SQLAbfrageOeffnen(MietkalenderSQL::Objekte());
    q->setFetchBlockSize(1000);
    for (; !q->eof(); q->next()) {
        const int ID = q->field(0)->asInteger();
        Objekte << TKalenderObjekt{ID, q->field(1)->asInteger(), q->field(2)->asString(), q->field(3)->asString(),
                                   q->field(4)->asInteger(), Reparieren.value(ID)};
    }
    return ObjektlisteAufbauen(Gruppen, Objekte);
}

QList<TKalenderBuchung> KalenderBuchungenLesen(int Von, int Bis)
{
    const QString SQL = MietkalenderSQL::Buchungen(Von, Bis);
    // Logged before the statement is opened, so its text is in the log even when opening it fails.
    LogZeileSchreiben(u"VerfuegbarkeitBerechnen 8 SQL: "_s + SQL, true, 1);
    QList<TKalenderBuchung> Buchungen;
    auto q = SQLAbfrageOeffnen(SQL);
    q->setFetchBlockSize(1000);
    for (; !q->eof(); q->next())
        Buchungen << TKalenderBuchung{q->field(0)->asInteger(), q->field(1)->asInteger(), q->field(2)->asInteger(),
                                      q->field(3)->asInteger(), q->field(4)->asInteger()};
    // The statement reads the orders in the order of their start day; the cells list them by number.
    std::stable_sort(Buchungen.begin(), Buchungen.end(),
                     [](const TKalenderBuchung& a, const TKalenderBuchung& b) { return a.AuftragID < b.AuftragID; });
    return Buchungen;
}

void MietkalenderEinstellungenLesen(TMietkalender& K)
{
    QVariant Wert;
    // When EinstellungLesen returns false, an empty QVariant is passed on instead of Wert, so the
    // conversion can tell a missing setting from a stored one.
    K.KrankeZeigen_TageAbHeute =
        KrankeZeigenTageAusEinstellung(EinstellungLesen(u"Basis"_s, u"Basis_MiKa_KrankeZeigen_TageAbHeute"_s, Wert)
                                           ? Wert
                                           : QVariant());
    K.FreieUnten = EinstellungBool(u"Basis_MiKa_FreieUnten"_s, false, u"Basis"_s);
}

void MietkalenderTageBerechnen(TMietkalender& K, int Von, int Bis, bool MitKranken, int Heute)
{
    // A start day below 2 counts as not set and becomes today. This must come before the check of
    // Bis, which compares with the corrected start: Von 0, Bis 0 and Heute 45000 give the single
    // day 45000..45000.
    if (Von < 2)
        Von = Heute;
    if (Bis < Von)
        Bis = Von;
    VerfuegbarkeitBerechnen(K, Von, Bis, MitKranken, Heute, KalenderBuchungenLesen(Von, Bis));
}

void MietkalenderVorbereiten(TMietkalender& K, int Startdatum, int Zieldatum, int Heute)
{
    K.AlleObjekte = MietkalenderObjekteLesen();
    ObjektZeilenAnlegen(K);
    GruppenbereicheSetzen(K.AlleObjekte);
    K.Tage.clear();
    // The range is remembered as passed, before MietkalenderTageBerechnen corrects it. A start of
    // 0 therefore stays 0, and a later refresh resolves it to the Heute given then.
    K.LetztesStartdatum = Startdatum;
    K.LetztesZieldatum = Zieldatum;
    MietkalenderTageBerechnen(K, Startdatum, Zieldatum, true, Heute);
}

void MietkalenderAktualisieren(TMietkalender& K, bool MitKranken, int Heute)
{
    // Only the days are rebuilt; objects, rows and group ranges stay as MietkalenderVorbereiten
    // left them, so that must have run first.
    K.Tage.clear();
    MietkalenderTageBerechnen(K, K.LetztesStartdatum, K.LetztesZieldatum, MitKranken, Heute);
}

void MietkalenderErweitern(TMietkalender& K, bool NachRechts, bool Woche, int Heute)
{
    const TTagesbereich b = TageErweitern(K, NachRechts, Woche);
    // Von after Bis means there is nothing to add. Without this check MietkalenderTageBerechnen
    // would raise Bis to Von and compute a day nobody asked for.
    if (b.Von <= b.Bis)
        MietkalenderTageBerechnen(K, b.Von, b.Bis, K.MitKranken, Heute);
}

QString ZellenMemoLesen(const TZellenInfo& Info)
{
    // A cell without an order needs no database read.
    if (Info.AuftragID <= 0)
        return ZellenInfoMemo(Info, {});
    TKalenderAuftrag a;
    auto h = SQLAbfrageOeffnen(MietkalenderSQL::Auftrag(Info.AuftragID));
    // If the order is no longer stored, a keeps its defaults and the memo is still built.
    if (!h->eof()) {
        auto T = [&](int i) { return h->field(i)->asString(); };
        a = {T(0), T(1), T(2), T(3), h->field(4)->asInteger(), T(5), T(6), h->field(7)->asInteger(), T(8), T(9),
             T(10), T(11)};
    }
    QList<TKalenderAuftragZeile> Zeilen;
    for (auto q = SQLAbfrageOeffnen(MietkalenderSQL::AuftragZeilen(Info.AuftragID)); !q->eof(); q->next())
        Zeilen << TKalenderAuftragZeile{q->field(0)->asInteger(), q->field(1)->asString(), q->field(2)->asString()};
    return ZellenInfoMemo(Info, MietkalenderAuftragText(a, Zeilen));
}

} // namespace korv
