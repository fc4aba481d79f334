// The statements of the availability calendar.
#include "database/sql/MietkalenderSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/MietzeitraumSQL.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietkalenderSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
// Renders a whole number as a literal, so the statements here carry their values in the text and
// leave nothing to bind.
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

// "Field is not set": FALSE or empty, the way Boolean flags of old rows are stored.
QString NichtGesetzt(const QString& Feld)
{
    // Both tests are needed, since "= FALSE" alone is unknown for NULL and would drop the old
    // rows. The parentheses let callers join the result with AND.
    return u"("_s + F(Feld) + u" = FALSE OR "_s + F(Feld) + u" IS NULL)"_s;
}

// The FROM and WHERE part that Gruppen and Objekte share, without an ending so that each can add
// its own ORDER BY. Groups need the flag TRUE, while objects take FALSE or NULL, so a stored row
// can appear in only one of the two lists.
QString Gezeigt(bool Gruppe)
{
    return u" FROM MIETOBJEKT WHERE "_s + (Gruppe ? F(feld::MIO_Gruppe) + u" = TRUE"_s : NichtGesetzt(feld::MIO_Gruppe))
        + u" AND "_s + NichtGesetzt(feld::MIO_inaktiv) + u" AND "_s + NichtGesetzt(feld::MIO_Koop_MengeNichtSenden);
}

} // namespace

QString Gruppen()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_In_GruppeID, feld::MIO_Bezeichnung, feld::MIO_Kurztext})
        + Gezeigt(true) + u" ORDER BY "_s + F(feld::MIO_Kurztext) + u", "_s + F(feld::MIO_ID) + u";"_s;
}

QString Objekte()
{
    // The first four columns stand as in Gruppen; the count is added at the end.
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_In_GruppeID, feld::MIO_Bezeichnung, feld::MIO_Kurztext,
                              feld::MIO_Anzahl})
        + Gezeigt(false) + u" ORDER BY "_s + F(feld::MIO_Bezeichnung) + u", "_s + F(feld::MIO_ID) + u";"_s;
}

QString Reparaturen()
{
    // An object with nothing under repair gets no row at all, so a missing key means zero. A NULL
    // repair flag does not count as under repair, whereas a NULL inactive flag counts as active.
    return u"SELECT "_s + F(feld::MOS_MIO_ID) + u", COUNT(*) FROM MIETOBJEKTSERNR WHERE "_s + F(feld::MOS_Reparieren)
        + u" = TRUE AND "_s + NichtGesetzt(feld::MOS_inaktiv) + u" GROUP BY "_s + F(feld::MOS_MIO_ID) + u";"_s;
}

// Gives one row per order line, so an order with two lines appears twice and one without lines not
// at all. The explicit IS NULL keeps orders without a state, which the "<>" test alone would drop.
QString Buchungen(int Von, int Bis)
{
    // "+ 0" keeps the engine from walking every line and looking its order up by key: the orders
    // of the range come first, through the index of their start day, and their lines by key.
    return u"SELECT "_s + F(feld::MIH_ID) + u", "_s + F(feld::MIH_Start_Datum_Zahl) + u", "_s
        + MietzeitraumSQL::ZielTag() + u", "_s + F(feld::MIL_Objekt_ID) + u", "_s + F(feld::MIL_Anzahl)
        + u" FROM MIETHEAD JOIN MIETLINE ON "_s + F(feld::MIL_Head_ID) + u" = "_s + F(feld::MIH_ID) + u" + 0 WHERE ("_s
        + F(feld::MIH_Zustand) + u" IS NULL OR "_s + F(feld::MIH_Zustand) + u" <> "_s + WertQuoten(u"STORNIERT"_s)
        + u") AND "_s + MietzeitraumSQL::TeiltTagMit(Von, Bis) + u";"_s;
}

QString Auftrag(int MietauftragID)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIH_Tour_Typ, feld::MIH_Kunde_Anrede, feld::MIH_Kunde_Vorname, feld::MIH_Kunde_Name,
                              feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit, feld::MIH_Start_Ort,
                              feld::MIH_Ziel_Datum_Zahl, feld::MIH_Ziel_Zeit, feld::MIH_Ziel_Ort, feld::MIH_Aufgabe,
                              feld::MIH_Info})
        + u" FROM MIETHEAD WHERE "_s + F(feld::MIH_ID) + u" = "_s + W(MietauftragID) + u";"_s;
}

QString AuftragZeilen(int MietauftragID)
{
    // The LEFT JOIN keeps a line whose object is not found; its designation is then NULL.
    return u"SELECT l."_s + F(feld::MIL_Anzahl) + u", o."_s + F(feld::MIO_Bezeichnung) + u", l."_s
        + F(feld::MIL_Bemerkung) + u" FROM MIETLINE l LEFT JOIN MIETOBJEKT o ON o."_s + F(feld::MIO_ID) + u" = l."_s
        + F(feld::MIL_Objekt_ID) + u" WHERE l."_s + F(feld::MIL_Head_ID) + u" = "_s + W(MietauftragID)
        + u" ORDER BY l."_s + F(feld::MIL_Zeile) + u";"_s;
}

} // namespace korv::MietkalenderSQL
