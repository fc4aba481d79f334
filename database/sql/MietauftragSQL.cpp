/*
 * Builds the text of statements and returns it; nothing here runs them. Most functions pass a
 * column list, a table, a key field and an optional sort field to one shared helper, which renders
 * a SELECT for a single key. The ones that need a range, an IN list, a subselect or an UPDATE put
 * their text together themselves. Values from the caller stay out of the text as "?" markers, so
 * they must be bound in the order in which the markers appear.
 */
#include "database/sql/MietauftragSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::MietauftragSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

// SELECT the columns FROM the table WHERE the key = ? (ORDER BY the line field).
QString Auswahl(const QStringList& Spalten, const QString& Tabelle, const QString& Schluessel,
                const QString& Ordnung = {})
{
    QString s = u"SELECT "_s + SQLBezeichnerListe(Spalten) + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
        + F(Schluessel) + u" = ?"_s;
    // Left out for lookups by a key alone, where the caller names no sort field.
    if (!Ordnung.isEmpty())
        s += u" ORDER BY "_s + F(Ordnung);
    return s;
}

// Shared by Mietkopf and Mietkoepfe, so that one order and a range of orders come with the same
// columns in the same positions. A change here shifts both.
QStringList KopfSpalten()
{
    return {feld::MIH_ID, feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit, feld::MIH_Ziel_Datum_Zahl,
            feld::MIH_Ziel_Zeit, feld::MIH_created_DT, feld::MIH_Zustand, feld::MIH_Bereich, feld::MIH_Start_Ort,
            feld::MIH_Ziel_Ort, feld::MIH_Preis_Objekte, feld::MIH_Preis_Logistik, feld::MIH_Preis_Aufpreis};
}

} // namespace

QString Preislinie()
{
    return Auswahl({feld::MPL_Festpreis, feld::MPL_UStBezeichnung}, tabelle::MIETPREISLINIEN, feld::MPL_Text);
}

QString Preisliniendetails()
{
    return Auswahl({feld::MPLdetails_Zeile, feld::MPLdetails_AbDatum, feld::MPLdetails_BisDatum, feld::MPLdetails_Einheit,
                    feld::MPLdetails_ab_Einheit, feld::MPLdetails_Preis, feld::MPLdetails_AbMietbeginn,
                    feld::MPLdetails_Wochentage, feld::MPLdetails_Abzug_Ungenutzt},
                   tabelle::MIETPREISLINIENDETAILS, feld::MPLdetails_Text, feld::MPLdetails_Zeile);
}

QString AufpreiseOrt()
{
    return Auswahl({feld::MPLaufpreis_Zeile, feld::MPLaufpreis_OrtID, feld::MPLaufpreis_AbDatum,
                    feld::MPLaufpreis_BisDatum, feld::MPLaufpreis_Preis, feld::MPLaufpreis_NurStartOrt},
                   tabelle::MIETPREISLINIENAUFPREISORT, feld::MPLaufpreis_Text, feld::MPLaufpreis_Zeile);
}

QString GleichnamigeEinsatzstellen()
{
    // Several sites may bear the same name; sorting by key keeps their order the same from run to
    // run.
    return Auswahl({feld::ES_ID, feld::ES_Bereich}, tabelle::EINSATZSTELLEN, feld::ES_Name, feld::ES_ID);
}

QString Mietobjekt()
{
    return Auswahl({feld::MIO_Bezeichnung, feld::MIO_Kurztext, feld::MIO_Platzverbrauch}, tabelle::MIETOBJEKT,
                   feld::MIO_ID);
}

QString Mietzeilen()
{
    return Auswahl({feld::MIL_Zeile, feld::MIL_Objekt_ID, feld::MIL_Anzahl, feld::MIL_Anzahl_nicht_verwendet,
                    feld::MIL_Bemerkung, feld::MIL_Preislinie_Text, feld::MIL_Preis1Variabel},
                   tabelle::MIETLINE, feld::MIL_Head_ID, feld::MIL_Zeile);
}

QString MietzeilenMehrerer(int Anzahl)
{
    // One marker per key: Anzahl = 3 gives "IN (?, ?, ?)". Anzahl must be at least 1, since an
    // empty list is not valid SQL. A caller with fewer keys than markers can bind one key twice,
    // because a duplicate in an IN list does not return its rows twice.
    QStringList Marken;
    for (int i = 0; i < Anzahl; ++i)
        Marken << u"?"_s;
    // The rows of different orders may arrive mixed, so each carries its order key for the caller
    // to sort it by.
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIL_Head_ID, feld::MIL_Zeile, feld::MIL_Objekt_ID, feld::MIL_Anzahl,
                              feld::MIL_Anzahl_nicht_verwendet, feld::MIL_Bemerkung, feld::MIL_Preislinie_Text,
                              feld::MIL_Preis1Variabel})
        + u" FROM "_s + SQLTabelle(tabelle::MIETLINE) + u" WHERE "_s + F(feld::MIL_Head_ID) + u" IN ("_s
        + Marken.join(u", "_s) + u")"_s;
}

QString Mietkopf()
{
    return Auswahl(KopfSpalten(), tabelle::MIETHEAD, feld::MIH_ID);
}

QString Mietkoepfe()
{
    // Both bounds are inclusive, so the same day bound twice selects that single day. An order
    // without a start day fails both comparisons and is left out.
    const QString Start = F(feld::MIH_Start_Datum_Zahl);
    return u"SELECT "_s + SQLBezeichnerListe(KopfSpalten()) + u" FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" WHERE "_s
        + Start + u" >= ? AND "_s + Start + u" <= ? ORDER BY "_s + Start + u", "_s + F(feld::MIH_ID);
}

QString MietauftragStand()
{
    // The invoice state is read by a subselect in the column list, so the order's row comes back
    // even when no invoice matches. FIRST 1 keeps that subselect to one value, as a scalar
    // subselect must not return more.
    return u"SELECT h."_s + F(feld::MIH_Zustand) + u", h."_s + F(feld::MIH_Kunde_ID) + u", h."_s
        + F(feld::MIH_RECHNUNGSID) + u", (SELECT FIRST 1 r."_s + F(feld::DRH_Zustand) + u" FROM "_s
        + SQLTabelle(tabelle::DEBRECHHEAD) + u" r WHERE r."_s + F(feld::DRH_ID) + u" = h."_s + F(feld::MIH_RECHNUNGSID)
        + u") FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" h WHERE h."_s + F(feld::MIH_ID) + u" = ?"_s;
}

QString MietobjektVorhanden()
{
    // Only the presence of a row matters, so the engine may stop at the first instead of counting
    // all objects.
    return u"SELECT FIRST 1 "_s + F(feld::MIO_ID) + u" FROM "_s + SQLTabelle(tabelle::MIETOBJEKT);
}

QString ObjektpreisSchreiben()
{
    return u"UPDATE "_s + SQLTabelle(tabelle::MIETHEAD) + u" SET "_s + F(feld::MIH_Preis_Objekte) + u" = ?, "_s
        + F(feld::MIH_Objekt_Kurztext) + u" = ? WHERE "_s + F(feld::MIH_ID) + u" = ?"_s;
}

QString OffeneAuftraege(TFahrerWahl Wahl)
{
    const QString Zustand = F(feld::MIH_Zustand);
    // NOT IN yields unknown for a NULL state, hence the separate IS NULL test. The parentheses
    // keep the OR together when a driver condition is appended with AND.
    QString s = u"SELECT * FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" WHERE ("_s + Zustand + u" IS NULL OR "_s + Zustand
        + u" NOT IN (?, ?))"_s;
    // OhneFahrer and Alle leave two markers to bind, MitFahrer three. A missing driver needs IS
    // NULL, because "= ?" bound to NULL would match no row.
    if (Wahl == TFahrerWahl::OhneFahrer)
        s += u" AND "_s + F(feld::MIH_Fahrer) + u" IS NULL"_s;
    else if (Wahl == TFahrerWahl::MitFahrer)
        s += u" AND "_s + F(feld::MIH_Fahrer) + u" = ?"_s;
    return s;
}

QString MitAufgabe()
{
    // The comparison is not true for NULL, so orders whose task was never set drop out without a
    // test of their own.
    return u"SELECT * FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" WHERE "_s + F(feld::MIH_Aufgabe) + u" > '' ORDER BY "_s
        + F(feld::MIH_ID);
}

} // namespace korv::MietauftragSQL
