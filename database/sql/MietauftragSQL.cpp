#include "database/sql/MietauftragSQL.h"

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
    if (!Ordnung.isEmpty())
        s += u" ORDER BY "_s + F(Ordnung);
    return s;
}

QStringList KopfSpalten()
{
    return {u"MIH_ID"_s, u"MIH_Start_Datum_Zahl"_s, u"MIH_Start_Zeit"_s, u"MIH_Ziel_Datum_Zahl"_s,
            u"MIH_Ziel_Zeit"_s, u"MIH_created_DT"_s, u"MIH_Zustand"_s, u"MIH_Bereich"_s, u"MIH_Start_Ort"_s,
            u"MIH_Ziel_Ort"_s, u"MIH_Preis_Objekte"_s, u"MIH_Preis_Logistik"_s, u"MIH_Preis_Aufpreis"_s};
}

} // namespace

QString Preislinie()
{
    return Auswahl({u"MPL_Festpreis"_s, u"MPL_UStBezeichnung"_s}, u"MIETPREISLINIEN"_s, u"MPL_Text"_s);
}

QString Preisliniendetails()
{
    return Auswahl({u"MPLdetails_Zeile"_s, u"MPLdetails_AbDatum"_s, u"MPLdetails_BisDatum"_s, u"MPLdetails_Einheit"_s,
                    u"MPLdetails_ab_Einheit"_s, u"MPLdetails_Preis"_s, u"MPLdetails_AbMietbeginn"_s,
                    u"MPLdetails_Wochentage"_s, u"MPLdetails_Abzug_Ungenutzt"_s},
                   u"MIETPREISLINIENDETAILS"_s, u"MPLdetails_Text"_s, u"MPLdetails_Zeile"_s);
}

QString AufpreiseOrt()
{
    return Auswahl({u"MPLaufpreis_Zeile"_s, u"MPLaufpreis_OrtID"_s, u"MPLaufpreis_AbDatum"_s,
                    u"MPLaufpreis_BisDatum"_s, u"MPLaufpreis_Preis"_s, u"MPLaufpreis_NurStartOrt"_s},
                   u"MIETPREISLINIENAUFPREISORT"_s, u"MPLaufpreis_Text"_s, u"MPLaufpreis_Zeile"_s);
}

QString GleichnamigeEinsatzstellen()
{
    return Auswahl({u"ES_ID"_s, u"ES_Bereich"_s}, u"EINSATZSTELLEN"_s, u"ES_Name"_s, u"ES_ID"_s);
}

QString Mietobjekt()
{
    return Auswahl({u"MIO_Bezeichnung"_s, u"MIO_Kurztext"_s, u"MIO_Platzverbrauch"_s}, u"MIETOBJEKT"_s,
                   u"MIO_ID"_s);
}

QString Mietzeilen()
{
    return Auswahl({u"MIL_Zeile"_s, u"MIL_Objekt_ID"_s, u"MIL_Anzahl"_s, u"MIL_Anzahl_nicht_verwendet"_s,
                    u"MIL_Bemerkung"_s, u"MIL_Preislinie_Text"_s, u"MIL_Preis1Variabel"_s},
                   u"MIETLINE"_s, u"MIL_Head_ID"_s, u"MIL_Zeile"_s);
}

QString MietzeilenMehrerer(int Anzahl)
{
    QStringList Marken;
    for (int i = 0; i < Anzahl; ++i)
        Marken << u"?"_s;
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIL_Head_ID"_s, u"MIL_Zeile"_s, u"MIL_Objekt_ID"_s, u"MIL_Anzahl"_s,
                              u"MIL_Anzahl_nicht_verwendet"_s, u"MIL_Bemerkung"_s, u"MIL_Preislinie_Text"_s,
                              u"MIL_Preis1Variabel"_s})
        + u" FROM "_s + SQLTabelle(u"MIETLINE"_s) + u" WHERE "_s + F(u"MIL_Head_ID"_s) + u" IN ("_s
        + Marken.join(u", "_s) + u")"_s;
}

QString Mietkopf()
{
    return Auswahl(KopfSpalten(), u"MIETHEAD"_s, u"MIH_ID"_s);
}

QString Mietkoepfe()
{
    const QString Start = F(u"MIH_Start_Datum_Zahl"_s);
    return u"SELECT "_s + SQLBezeichnerListe(KopfSpalten()) + u" FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" WHERE "_s
        + Start + u" >= ? AND "_s + Start + u" <= ? ORDER BY "_s + Start + u", "_s + F(u"MIH_ID"_s);
}

QString MietauftragStand()
{
    return u"SELECT h."_s + F(u"MIH_Zustand"_s) + u", h."_s + F(u"MIH_Kunde_ID"_s) + u", h."_s
        + F(u"MIH_RECHNUNGSID"_s) + u", (SELECT FIRST 1 r."_s + F(u"DRH_Zustand"_s) + u" FROM "_s
        + SQLTabelle(u"DEBRECHHEAD"_s) + u" r WHERE r."_s + F(u"DRH_ID"_s) + u" = h."_s + F(u"MIH_RECHNUNGSID"_s)
        + u") FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" h WHERE h."_s + F(u"MIH_ID"_s) + u" = ?"_s;
}

QString MietobjektVorhanden()
{
    return u"SELECT FIRST 1 "_s + F(u"MIO_ID"_s) + u" FROM "_s + SQLTabelle(u"MIETOBJEKT"_s);
}

QString ObjektpreisSchreiben()
{
    return u"UPDATE "_s + SQLTabelle(u"MIETHEAD"_s) + u" SET "_s + F(u"MIH_Preis_Objekte"_s) + u" = ?, "_s
        + F(u"MIH_Objekt_Kurztext"_s) + u" = ? WHERE "_s + F(u"MIH_ID"_s) + u" = ?"_s;
}

QString OffeneAuftraege(TFahrerWahl Wahl)
{
    const QString Zustand = F(u"MIH_Zustand"_s);
    QString s = u"SELECT * FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" WHERE ("_s + Zustand + u" IS NULL OR "_s + Zustand
        + u" NOT IN (?, ?))"_s;
    if (Wahl == TFahrerWahl::OhneFahrer)
        s += u" AND "_s + F(u"MIH_Fahrer"_s) + u" IS NULL"_s;
    else if (Wahl == TFahrerWahl::MitFahrer)
        s += u" AND "_s + F(u"MIH_Fahrer"_s) + u" = ?"_s;
    return s;
}

QString MitAufgabe()
{
    return u"SELECT * FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" WHERE "_s + F(u"MIH_Aufgabe"_s) + u" > '' ORDER BY "_s
        + F(u"MIH_ID"_s);
}

} // namespace korv::MietauftragSQL
