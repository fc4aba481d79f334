// The quick search's SQL text.
#include "database/Schnellsuche.h"

#include "core/TextVergleich.h"
#include "database/SQLWerte.h"
#include "database/SQLeditor.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A blank field name is dropped whatever its type, since it would become an empty identifier in
// the statement.
bool WirdDurchsucht(Tdatentyp Typ, const QString& Feld, bool AuchIntegerFelder)
{
    if (TextTrimmen(Feld).isEmpty())
        return false;
    return Typ == Tdatentyp::s || Typ == Tdatentyp::m || (AuchIntegerFelder && Typ == Tdatentyp::i);
}

// LOWER ( COALESCE("A",'') || ' ' ||  COALESCE("B",'') ) : the searched fields joined by a
// blank, so that a text may span two neighbouring fields.
QString SuchAusdruck(const QStringList& Felder)
{
    QString Text = u"LOWER ("_s;
    // COALESCE is needed because joining with NULL gives NULL, and one empty field would then hide
    // the whole row from the search.
    for (const QString& Feld : Felder)
        Text += u" COALESCE("_s + SQLBezeichner(Feld) + u","_s + u"'"_s + u"'"_s + u")"_s
            + u" || "_s + WertQuoten(u" "_s) + u" || "_s;
    // Each field leaves an 11-character joint, || ' ' || with its outer blanks. Removing 10 takes
    // off the last joint but for one blank, so this number must follow any change of the
    // separator.
    if (!Felder.isEmpty())
        Text.chop(10);
    return Text + u") "_s;
}

// Expects a statement ending in ";": that character is cut off and set again after the ORDER BY.
// Without a first sort field the other two are ignored, while an empty second one does not stop
// the third.
QString SortierungAnhaengen(QString SQL, const QString& SortFeld1, const QString& SortFeld2,
                            const QString& SortFeld3)
{
    if (SortFeld1.isEmpty())
        return SQL;
    SQL.chop(1);
    SQL += u" ORDER BY "_s + SQLBezeichner(SortFeld1) + u" ASC"_s;
    for (const QString* Feld : {&SortFeld2, &SortFeld3})
        if (!Feld->isEmpty())
            SQL += u","_s + SQLBezeichner(*Feld) + u" ASC"_s;
    return SQL + u';';
}

// Lower case here matches the LOWER in SuchAusdruck; both are needed to ignore case: "Meier" gives
// '%meier%'.
QString Muster(const QString& Suchtext)
{
    return WertQuoten(u'%' + Suchtext.toLower() + u'%');
}

} // namespace

void SchnellsucheSQL_ControlRecs(const TDatContRecArray& ControlRecs, const QString& Tabelle,
                                 const QString& Suchtext, const QString& SortFeld1,
                                 const QString& SortFeld2, const QString& SortFeld3,
                                 bool AuchIntegerFelder, QString& SQL)
{
    QStringList Felder;
    for (const TDatControlRec& Rec : ControlRecs)
        if (TextGleich(Rec.Tabelle, Tabelle)
            && WirdDurchsucht(Rec.Datentyp, Rec.FeldName, AuchIntegerFelder))
            Felder << Rec.FeldName;

    SQL = u"SELECT * FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + SuchAusdruck(Felder)
        + u"LIKE "_s + Muster(Suchtext);

    // With SucheMitShift set, the two filters below are left out and finished or inactive records
    // are found too.
    if (!SucheMitShift) {
        const QString Start = StartDatumFeld(Tabelle);
        const QString G = WertQuoten(u"gebucht"_s);
        const QString E = WertQuoten(u"erledigt"_s);
        const QString S = WertQuoten(u"storniert"_s);
        // Rounded down to the start of the day, so that a record starting earlier today still
        // counts: at 45000.6 the limit is 45000, and a start of 45000.3 passes.
        const QString Heute =
            WertQuoten(QString::number(static_cast<qlonglong>(std::floor(SQLJetzt()))));
        for (const TDatControlRec& Rec : ControlRecs) {
            if (!TextGleich(Rec.Tabelle, Tabelle)
                || !TextGleich(Rec.AnzeigeName, u"zustand"_s))
                continue;
            const QString F = SQLBezeichner(Rec.FeldName);
            SQL += u" AND (LOWER ("_s + F + u") <> "_s + G + u" AND LOWER ("_s + F + u") <> "_s + E
                + u" AND LOWER ("_s + F + u") <> "_s + S;
            // Closes the bracket opened above in either case. With a start field, a record in one
            // of the three states stays visible if it starts today or later.
            if (Start.isEmpty())
                SQL += u")"_s;
            else
                SQL += u" OR "_s + SQLBezeichner(Start) + u" >= "_s + Heute + u")"_s;
        }
        for (const TDatControlRec& Rec : ControlRecs) {
            if (!TextGleich(Rec.Tabelle, Tabelle)
                || !TextGleich(Rec.AnzeigeName, u"inaktiv"_s))
                continue;
            const QString F = SQLBezeichner(Rec.FeldName);
            // NULL counts as not inactive, so records whose flag was never set are still found.
            SQL += u" AND ("_s + F + u" IS NULL OR "_s + F + u" = FALSE)"_s;
        }
    }
    // Needed even without sorting, because SortierungAnhaengen removes the last character unseen.
    SQL += u';';
    SQL = SortierungAnhaengen(SQL, SortFeld1, SortFeld2, SortFeld3);
}

// Takes the searched fields from the FeldRecs entries of the table instead of a window's bindings,
// and applies no filter on state or inactivity.
void SchnellsucheSQL_Tabelle(const QString& Tabelle, const QString& Suchtext,
                             const QStringList& ErgebnisFelder, const QString& SortFeld1,
                             const QString& SortFeld2, const QString& SortFeld3,
                             bool AuchIntegerFelder, QString& SQL)
{
    // The entries of one table stand together; the walk ends after them.
    QStringList Felder;
    bool Gefunden = false;
    for (int i = 1; i < FeldRecsSlots; ++i) {
        const TFeldRec& Rec = FeldRecs[i];
        if (TextGleich(Rec.Tabelle, Tabelle)) {
            Gefunden = true;
            if (WirdDurchsucht(Rec.Datentyp, Rec.FeldName, AuchIntegerFelder))
                Felder << Rec.FeldName;
        } else if (Gefunden) {
            // Other tables' entries before the first match are passed over; after it, the first
            // foreign one ends the walk. Entries of the table further on would not be searched.
            break;
        }
    }
    // Without requested result fields all columns are selected.
    QString Liste = u"*"_s;
    if (!ErgebnisFelder.isEmpty()) {
        QStringList Quoted;
        for (const QString& Feld : ErgebnisFelder)
            Quoted << SQLBezeichner(Feld);
        Liste = Quoted.join(u',');
    }
    SQL = u"SELECT "_s + Liste + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
        + SuchAusdruck(Felder) + u"LIKE "_s + Muster(Suchtext) + u';';
    SQL = SortierungAnhaengen(SQL, SortFeld1, SortFeld2, SortFeld3);
}

} // namespace korv
