// The quick search's statements.
#include "database/sql/Schnellsuche.h"

#include "core/TextVergleich.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool WirdDurchsucht(Tdatentyp Typ, const QString& Feld, bool AuchIntegerFelder)
{
    if (TextTrimmen(Feld).isEmpty())
        return false;
    return Typ == Tdatentyp::s || Typ == Tdatentyp::m || (AuchIntegerFelder && (Typ == Tdatentyp::i || Typ == Tdatentyp::li));
}

// LOWER ( COALESCE("A",'') || ' ' ||  COALESCE("B",'') ) : the searched fields joined by a
// blank, so that a text may span two neighbouring fields.
QString SuchAusdruck(const QStringList& Felder)
{
    QString Text = u"LOWER ("_s;
    for (const QString& Feld : Felder)
        Text += u" COALESCE("_s + SQLBezeichner(Feld) + u","_s + u"'"_s + u"'"_s + u")"_s
            + u" || "_s + WertQuoten(u" "_s) + u" || "_s;
    if (!Felder.isEmpty())
        Text.chop(10);
    return Text + u") "_s;
}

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

// "... LIKE pattern": the lower-cased text anywhere in the searched fields, matched as itself.
QString SuchBedingung(const QStringList& Felder, const QString& Suchtext, SQLWertSchreiber& W)
{
    if (!ImDatenbankZeichensatz(Suchtext))
        return u"FALSE"_s;
    return SuchAusdruck(Felder) + u"LIKE "_s + W.Muster(Suchtext.toLower(), true);
}

QStringList FelderDerRecs(const TDatContRecArray& ControlRecs, const QString& Tabelle,
                          bool AuchIntegerFelder)
{
    QStringList Felder;
    for (const TDatControlRec& Rec : ControlRecs)
        if (TextGleich(Rec.Tabelle, Tabelle)
            && WirdDurchsucht(Rec.Datentyp, Rec.FeldName, AuchIntegerFelder))
            Felder << Rec.FeldName;
    return Felder;
}

QString ControlRecsText(const TDatContRecArray& ControlRecs, const QString& Tabelle,
                        const QString& Suchtext, const QString& SortFeld1,
                        const QString& SortFeld2, const QString& SortFeld3,
                        bool AuchIntegerFelder, bool MitShift, SQLWertSchreiber& W)
{
    const QStringList Felder = FelderDerRecs(ControlRecs, Tabelle, AuchIntegerFelder);
    QString SQL = u"SELECT * FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
        + SuchBedingung(Felder, Suchtext, W);

    if (!MitShift) {
        const QString Start = StartDatumFeld(Tabelle);
        for (const TDatControlRec& Rec : ControlRecs) {
            if (!TextGleich(Rec.Tabelle, Tabelle)
                || !TextGleich(Rec.AnzeigeName, u"zustand"_s))
                continue;
            const QString F = SQLBezeichner(Rec.FeldName);
            SQL += u" AND (LOWER ("_s + F + u") <> "_s + W.Text(u"gebucht"_s) + u" AND LOWER ("_s + F
                + u") <> "_s + W.Text(u"erledigt"_s) + u" AND LOWER ("_s + F + u") <> "_s
                + W.Text(u"storniert"_s);
            if (Start.isEmpty())
                SQL += u")"_s;
            else
                SQL += u" OR "_s + SQLBezeichner(Start) + u" >= "_s
                    + W.Text(QString::number(static_cast<qlonglong>(std::floor(SQLJetzt())))) + u")"_s;
        }
        for (const TDatControlRec& Rec : ControlRecs) {
            if (!TextGleich(Rec.Tabelle, Tabelle)
                || !TextGleich(Rec.AnzeigeName, u"inaktiv"_s))
                continue;
            const QString F = SQLBezeichner(Rec.FeldName);
            SQL += u" AND ("_s + F + u" IS NULL OR "_s + F + u" = FALSE)"_s;
        }
    }
    SQL += u';';
    return SortierungAnhaengen(SQL, SortFeld1, SortFeld2, SortFeld3);
}

QString TabelleText(const QString& Tabelle, const QString& Suchtext,
                    const QStringList& ErgebnisFelder, const QString& SortFeld1,
                    const QString& SortFeld2, const QString& SortFeld3, bool AuchIntegerFelder,
                    SQLWertSchreiber& W)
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
            break;
        }
    }
    QString Liste = u"*"_s;
    if (!ErgebnisFelder.isEmpty()) {
        QStringList Quoted;
        for (const QString& Feld : ErgebnisFelder)
            Quoted << SQLBezeichner(Feld);
        Liste = Quoted.join(u',');
    }
    const QString SQL = u"SELECT "_s + Liste + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
        + SuchBedingung(Felder, Suchtext, W) + u';';
    return SortierungAnhaengen(SQL, SortFeld1, SortFeld2, SortFeld3);
}

// A statement in both forms from one builder of its text: with the values as parameters, or
// with every value written as a literal.
template <typename TextBauen>
SQLAnweisung MitParametern(const TextBauen& Bauen)
{
    SQLAnweisung a;
    SQLWertSchreiber W(&a.Parameter);
    a.SQL = Bauen(W);
    return a;
}

template <typename TextBauen>
QString MitLiteralen(const TextBauen& Bauen)
{
    SQLWertSchreiber W;
    return Bauen(W);
}

} // namespace

SQLAnweisung SchnellsucheAnweisung_ControlRecs(const TDatContRecArray& ControlRecs,
                                               const QString& Tabelle, const QString& Suchtext,
                                               const QString& SortFeld1, const QString& SortFeld2,
                                               const QString& SortFeld3, bool AuchIntegerFelder,
                                               bool MitShift)
{
    return MitParametern([&](SQLWertSchreiber& W) {
        return ControlRecsText(ControlRecs, Tabelle, Suchtext, SortFeld1, SortFeld2, SortFeld3,
                               AuchIntegerFelder, MitShift, W);
    });
}

SQLAnweisung SchnellsucheAnweisung_Tabelle(const QString& Tabelle, const QString& Suchtext,
                                           const QStringList& ErgebnisFelder,
                                           const QString& SortFeld1, const QString& SortFeld2,
                                           const QString& SortFeld3, bool AuchIntegerFelder)
{
    return MitParametern([&](SQLWertSchreiber& W) {
        return TabelleText(Tabelle, Suchtext, ErgebnisFelder, SortFeld1, SortFeld2, SortFeld3,
                           AuchIntegerFelder, W);
    });
}

void SchnellsucheSQL_ControlRecs(const TDatContRecArray& ControlRecs, const QString& Tabelle,
                                 const QString& Suchtext, const QString& SortFeld1,
                                 const QString& SortFeld2, const QString& SortFeld3,
                                 bool AuchIntegerFelder, bool MitShift, QString& SQL)
{
    SQL = MitLiteralen([&](SQLWertSchreiber& W) {
        return ControlRecsText(ControlRecs, Tabelle, Suchtext, SortFeld1, SortFeld2, SortFeld3,
                               AuchIntegerFelder, MitShift, W);
    });
}

void SchnellsucheSQL_Tabelle(const QString& Tabelle, const QString& Suchtext,
                             const QStringList& ErgebnisFelder, const QString& SortFeld1,
                             const QString& SortFeld2, const QString& SortFeld3,
                             bool AuchIntegerFelder, QString& SQL)
{
    SQL = MitLiteralen([&](SQLWertSchreiber& W) {
        return TabelleText(Tabelle, Suchtext, ErgebnisFelder, SortFeld1, SortFeld2, SortFeld3,
                           AuchIntegerFelder, W);
    });
}

} // namespace korv
