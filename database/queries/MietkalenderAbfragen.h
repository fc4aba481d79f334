// What the availability calendar reads: its objects and groups, the bookings of a range of days
// and its settings; and the calendar's steps on top of them (prepare, refresh, extend by a day or a
// week, show a month).
#pragma once

#include "database/business/Mietkalender.h"

namespace korv {

// The shown groups and objects in calendar order (ObjektlisteAufbauen).
TAlleObjekteRecArr MietkalenderObjekteLesen();

// The booked lines of the orders that share a day with Von..Bis, in one statement.
QList<TKalenderBuchung> KalenderBuchungenLesen(int Von, int Bis);

// "Basis_MiKa_KrankeZeigen_TageAbHeute" and "Basis_MiKa_FreieUnten" from the global settings.
void MietkalenderEinstellungenLesen(TMietkalender& K);

// The calendar for Startdatum..Zieldatum with units not rentable: objects, rows, group ranges,
// then the days (Vorbereitungen without the window's layout). The settings are the caller's.
void MietkalenderVorbereiten(TMietkalender& K, int Startdatum, int Zieldatum, int Heute);

// The days Von..Bis computed into the calendar (their columns added where missing).
void MietkalenderTageBerechnen(TMietkalender& K, int Von, int Bis, bool MitKranken, int Heute);

// Recomputes the remembered range from empty day columns (Update).
void MietkalenderAktualisieren(TMietkalender& K, bool MitKranken, int Heute);

// ">>" and "<<": one day or one week added at the right or at the left.
void MietkalenderErweitern(TMietkalender& K, bool NachRechts, bool Woche, int Heute);

// The memo of a clicked cell, with the text of its order read from the database.
QString ZellenMemoLesen(const TZellenInfo& Info);

} // namespace korv
