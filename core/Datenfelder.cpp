// The builder of the data dictionary and the few routines that belong to it.
#include "core/Datenfelder.h"

namespace korv {

bool TFeldRecErzeuger::FeldRecHinzufuegen(const QString&, const QString&, Tdatentyp, const QString&,
                                          int, bool, const QString&, bool, bool, bool)
{
    return false;
}

bool TFeldRecErzeuger::FeldRecNurAnzeigeSuchbarHinzufuegen(const QString&, const QString&, Tdatentyp,
                                                           const QString&, int, bool, const QString&,
                                                           bool)
{
    return false;
}

bool TFeldRecErzeuger::FeldRecNurAnzeigeHinzufuegen(const QString&, const QString&, Tdatentyp,
                                                    const QString&, int, bool, const QString&, bool)
{
    return false;
}

void TFeldRecErzeuger::FeldRecGeaendertHinzufuegen(const QString&, const QString&, const QString&,
                                                   const QString&)
{
}

void FeldRecordsErzeugen()
{
    FeldRecsGeaendert.clear();
    FeldRecs.fill(TFeldRec{});
    FeldRecAnzahl = 0;
}

QString TabellenAnzeigeName(const QString& Tabelle)
{
    return Tabelle;
}

void FeldnamenDerTabelle(const QString&, QStringList&) {}

QString StartDatumFeld(const QString&)
{
    return {};
}

QString DatentypText(Tdatentyp)
{
    return {};
}

} // namespace korv
