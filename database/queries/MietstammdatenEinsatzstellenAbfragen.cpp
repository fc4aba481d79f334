/*
 * Feeds the deployment-site rules with stored rows: each reader runs a statement on the open
 * connection, turns the columns into plain values by position, and the rule functions called here
 * get those values as arguments. A measurement goes the opposite way, from page text through
 * parsed kilometres and minutes to an insert for the pair. Only that insert turns an exception
 * into a return value; from the other functions it reaches the caller.
 */
#include "database/queries/MietstammdatenEinsatzstellenAbfragen.h"

#include "core/Datenfelder.h"
#include "core/Feldnamen.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/sql/EinsatzstellenSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Statement.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

QList<TEinsatzstelle> EinsatzstellenLesen()
{
    data::Statement s(SQLVerbindungOffen(), EinsatzstellenSQL::Alle());
    QList<TEinsatzstelle> Liste;
    // The columns are taken by position, so the select list of Alle() must keep the member order
    // of TEinsatzstelle.
    for (s.openCursor(); s.fetch();)
        Liste << TEinsatzstelle{s.value(0).toInt(), s.value(1).toString(), s.value(2).toString(),
                                s.value(3).toString(), s.value(4).toBool(), s.value(5).toBool(), s.value(6).toBool()};
    return Liste;
}

QList<int> EntfernungsPartnerLesen(int EinsatzstelleID)
{
    data::Statement s(SQLVerbindungOffen(), EinsatzstellenSQL::Partner());
    // The key is bound twice because the site can stand at either end of a stored distance.
    s.setInt(0, EinsatzstelleID);
    s.setInt(1, EinsatzstelleID);
    QList<int> Partner;
    for (s.openCursor(); s.fetch();) {
        const int Von = s.value(0).toInt(), Bis = s.value(1).toInt();
        // For site 5 the row (5, 8) gives 8 and the row (3, 5) gives 3.
        Partner << (Von == EinsatzstelleID ? Bis : Von);
    }
    return Partner;
}

TEntfernungsrichtung EntfernungsrichtungLesen(int VonID, int BisID)
{
    data::Statement s(SQLVerbindungOffen(), EinsatzstellenSQL::Richtung());
    // The pair is bound as asked and then swapped: for 3 and 7 the values are 3, 7, 7, 3.
    s.setInt(0, VonID);
    s.setInt(1, BisID);
    s.setInt(2, BisID);
    s.setInt(3, VonID);
    TEntfernungsrichtung r = TEntfernungsrichtung::Keine;
    for (s.openCursor(); s.fetch();) {
        // Both directions stored (older data): the one from the shown site is named.
        if (s.value(0).toInt() == VonID)
            r = TEntfernungsrichtung::VonNachBis;
        else if (r == TEntfernungsrichtung::Keine)
            r = TEntfernungsrichtung::BisNachVon;
    }
    return r;
}

bool GemesseneEntfernungSpeichern(const TMessauftrag& Paar, const TEntfernungswerte& Werte, QString& Fehler)
{
    try {
        // Getting the connection lies inside the try too, so its failure ends as false with a
        // message, just like a rejected insert.
        data::Statement s(SQLVerbindungOffen(), EinsatzstellenSQL::EntfernungEinfuegen());
        s.setInt(0, Paar.VonID);
        s.setInt(1, Paar.BisID);
        s.setDouble(2, Werte.Km);
        s.setInt(3, Werte.Minuten);
        s.setDouble(4, DatenbankJetzt());
        s.run();
    } catch (const std::exception& e) {
        Fehler = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool MessungEintragen(const TMessauftrag& Paar, const QString& Seitentext, QString& Fehler)
{
    const std::optional<TEntfernungswerte> Werte = EntfernungAusSeitentext(Seitentext);
    // Fehler stays untouched here; only a failed insert fills it.
    if (!Werte)
        return false;
    return GemesseneEntfernungSpeichern(Paar, *Werte, Fehler);
}

TFehlendeEntfernungen FehlendeEntfernungenErmitteln(const TEinsatzstelle& X,
                                                    const std::function<bool(const TMessauftrag&)>& Messen,
                                                    const std::function<bool()>& Abbruch)
{
    // The stored partners are read before the measuring starts, so distances that Messen stores
    // during the run do not appear in this list.
    return FehlendeEntfernungenZeigen(X, EinsatzstellenLesen(), EntfernungsPartnerLesen(X.ID), Messen, Abbruch);
}

TRegelAntwort EinsatzstelleSpeichernErlaubt(const TEinsatzstelle& Eingabe, bool Neu, const QString& AngezeigterName)
{
    return EinsatzstelleSpeichernPruefen(Eingabe, Neu, AngezeigterName, EinsatzstellenLesen());
}

bool EinsatzstellenNameVerwendet(const QString& Name)
{
    QStringList Felder;
    FeldnamenDerTabelle(feld::ES_Name, Felder);
    // The lookup goes by the trimmed text of the name, not by the site's key.
    return WertInFeldernGespeichert(Name.trimmed(), Felder);
}

QString RoutenAdresseAusEinstellung(const QString& KoordinatenVon, const QString& KoordinatenBis)
{
    QVariant Seite;
    EinstellungLesen(u"Basis"_s, u"Basis_Verleih_Routenseite"_s, Seite);
    return RoutenAdresse(Seite.toString(), KoordinatenVon, KoordinatenBis);
}

} // namespace korv
