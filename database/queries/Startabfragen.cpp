/*
 * Serves the program's start with a few reads of the global settings and a time limit on database
 * calls. RahmenEinstellungLesen, the disconnect and the limit work on the connection held by
 * FDatConn, while FirmennameLesen checks the one from SQLVerbindung. The limit functions pass
 * through to data::CallLimit.
 */
#include "database/queries/Startabfragen.h"

#include "core/Feldnamen.h"
#include "database/connection/DatConn.h"
#include "database/schema/DBupdate.h"
#include "database/settings/FruehererAufbau.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/CallLimit.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Einstellungstabelle = tabelle::CONFIGALL;

// Null as long as FDatConn is not set; callers here check for it or pass it on.
data::Connection* StartVerbindung()
{
    return FDatConn ? FDatConn->FDConn : nullptr;
}

// Nullopt means no statement or no row. A row whose value is null gives an empty text instead, so
// the two cases differ for the caller.
std::optional<QString> GlobalerText(data::Connection* c, const QString& Key)
{
    TSQL_Select s;
    s.AddTable(Einstellungstabelle);
    s.AddFeld(feld::CA_Wert_S);
    s.AddWhere(feld::CA_Key, Key, u"="_s);
    data::Dataset q(c);
    if (s.SQLausgeben(&q).isEmpty())
        return std::nullopt;
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    q.first();
    return q.field(0)->value().toString();
}

} // namespace

bool EinstellungstabelleVorhanden()
{
    return TabelleExistiert(Einstellungstabelle);
}

QString FirmennameLesen(std::optional<bool> TabelleVorhanden)
{
    data::Connection* c = SQLVerbindung();
    // The order matters: the table is looked up only once the connection is known to be open, and
    // only when the caller brought no answer.
    if (!c || !c->isConnected() || !(TabelleVorhanden ? *TabelleVorhanden : EinstellungstabelleVorhanden()))
        return {};
    // Read before the schema check: the table may still be in an earlier layout.
    return GlobalerTextJedenAufbaus({}, u"Firma_Name1"_s).value_or(QString());
}

std::optional<QString> RahmenEinstellungLesen(const QString& Key)
{
    data::Connection* c = StartVerbindung();
    if (!c)
        return std::nullopt;
    // FDatConn is set here, as c was taken from it.
    if (!c->isConnected())
        FDatConn->Verbinden();
    return GlobalerText(c, Key);
}

void DatenbankVerbindungTrennen()
{
    if (data::Connection* c = StartVerbindung())
        c->close();
}

// Without FDatConn the limit is created with a null connection and 0 milliseconds.
TStartZeitgrenze::TStartZeitgrenze()
    : Grenze_(std::make_unique<data::CallLimit>(StartVerbindung(), FDatConn ? FDatConn->Start().PruefZeitMs : 0))
{
}

// Defined here because the header only declares CallLimit, and unique_ptr needs the complete type
// to delete it.
TStartZeitgrenze::~TStartZeitgrenze() = default;

bool TStartZeitgrenze::Abgelaufen() const { return Grenze_->expired(); }

int TStartZeitgrenze::GrenzeMs() const { return Grenze_->limitMs(); }

void ZeitgrenzenWaehrendFrage(bool Fragt)
{
    // Both calls are static, so the code that asks the user needs no TStartZeitgrenze at hand.
    // Each pause needs its resume after the answer.
    Fragt ? data::CallLimit::pause() : data::CallLimit::resume();
}

void HaengendeDatenbankBehandeln(std::function<void(int GrenzeMs)> Behandlung)
{
    data::CallLimit::setHangHandler(std::move(Behandlung));
}

} // namespace korv
