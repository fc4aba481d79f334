/*
 * Thin helpers for windows: a version number is one above the stored maximum for an area and name,
 * and a list is a dataset prepared with its statement for the caller to open.
 */
#include "database/queries/Fensterabfragen.h"

#include "core/Feldnamen.h"
#include "database/queries/Stammdatenabfragen.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace korv {

int NaechsteBildVersion(const QString& Bereich, const QString& Bezeichnung)
{
    // The number is only read, not reserved: with a highest version of 7 it stays 8 until a row
    // with 8 is stored.
    return 1 + MaxWert_AusTabellenFeld(feld::Bilder_Version, feld::BLD_Bereich, Bereich, feld::BLD_Bezeichnung,
                                       Bezeichnung);
}

int NaechsteTextVersion(const QString& Bereich, const QString& Bezeichnung)
{
    return 1 + MaxWert_AusTabellenFeld(feld::TXT_Version, feld::TXT_Bereich, Bereich, feld::TXT_Bezeichnung,
                                       Bezeichnung);
}

data::Dataset* ListeAllerZeilenAnlegen(QObject* Eltern, const QString& Tabelle, const QString& Name)
{
    auto* q = new data::Dataset(SQLVerbindung(), Eltern);
    q->setObjectName(Name);
    AlleZeilenAbfrage(q, Tabelle);
    return q;
}

} // namespace korv
