// The quick search's statements.
#include "database/sql/Schnellsuche.h"

#include "core/TextVergleich.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/Indexdefinitionen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Suchtext.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool WirdDurchsucht(Tdatentyp Typ, const QString& Feld, bool AuchIntegerFelder)
{
    if (TextTrimmen(Feld).isEmpty())
        return false;
    return Typ == Tdatentyp::s || Typ == Tdatentyp::m || (AuchIntegerFelder && (Typ == Tdatentyp::i || Typ == Tdatentyp::li));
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

// Integer fields whose whole value the typed text is, each with an index: such rows are found
// through the index and listed first. Only a text that is the number as the database writes it
// (no sign "+", no leading zero) is one, since only then do the fields' texts hold it.
struct DirekteFelder {
    QStringList Felder;
    qint64 Wert = 0;
};

DirekteFelder DirektGesucht(const QStringList& Felder, const QString& Suchtext)
{
    DirekteFelder d;
    bool Zahl = false;
    d.Wert = Suchtext.toLongLong(&Zahl);
    if (!Zahl || QString::number(d.Wert) != Suchtext)
        return {};
    for (const QString& F : Felder) {
        const Tdatentyp Typ = DatentypZuFeld(F);
        const bool Passt = Typ == Tdatentyp::li
            || (Typ == Tdatentyp::i && d.Wert >= std::numeric_limits<qint32>::min()
                && d.Wert <= std::numeric_limits<qint32>::max());
        if (Passt && FeldHatIndex(F))
            d.Felder << F;
    }
    return d;
}

// Where the rows come from and what they must meet: FROM ... WHERE ..., without the state
// exclusion. The searched fields joined by a blank, so that a text may span two neighbouring
// fields, must hold the lower-cased text. Where the table keeps a search text, only the rows
// whose text holds every word of the searched text are read from the table (the same rows: a
// word lies inside one field); with sort fields given the order is theirs, else rows whose
// field is the typed number come first.
struct QuelleSchnellsuche {
    QString Text;
    // The search text is read beside the table: the table's columns are those of T.
    bool MitSuchtext = false;
};

QuelleSchnellsuche VonUndBedingung(const QString& Tabelle, const QStringList& Felder, const QString& Suchtext,
                       bool Sortiert, SQLWertSchreiber& W)
{
    const QString T = SQLTabelle(Tabelle);
    if (Felder.isEmpty() || !ImDatenbankZeichensatz(Suchtext))
        return {T + u" WHERE FALSE"_s};
    // Called where it stands in the text: the parameters follow the order of the text.
    const auto FeldBedingung = [&] {
        return SuchtextAusdruck(Felder) + u"LIKE "_s + W.Muster(Suchtext.toLower(), true);
    };
    const QStringList Textfelder = SuchtextFelder(Tabelle);
    bool MitSuchtext = HatSuchtext(Tabelle);
    for (const QString& F : Felder)
        MitSuchtext = MitSuchtext && Textfelder.contains(F, Qt::CaseInsensitive);
    QStringList Schluessel;
    PrimKeyFelderDerTabelle(Tabelle, Schluessel);
    // An empty text finds every row: there is no word to look for first.
    const QStringList Woerter = Suchtext.split(u' ', Qt::SkipEmptyParts);
    if (!MitSuchtext || Schluessel.isEmpty() || Woerter.isEmpty())
        return {T + u" WHERE "_s + FeldBedingung()};
    const QStringList Spalten = SuchtextSchluesselSpalten(Tabelle);
    const QString Texte = SQLBezeichner(SuchtextTabelle(Tabelle));
    const auto Vorfilter = [&] {
        QStringList w;
        for (const QString& Wort : Woerter)
            w << SQLBezeichner(SuchtextSpalte) + u" LIKE "_s + W.Muster(Wort.toLower(), true);
        return w.join(u" AND "_s);
    };
    QStringList Verbindung;
    for (qsizetype i = 0; i < Schluessel.size(); ++i)
        Verbindung << u"T."_s + SQLBezeichner(Schluessel[i]) + u" = S."_s + SQLBezeichner(Spalten[i]);
    const QString Join = u" LEFT JOIN "_s + T + u" T ON "_s + Verbindung.join(u" AND "_s);
    const DirekteFelder Direkt = Sortiert ? DirekteFelder{} : DirektGesucht(Felder, Suchtext);
    if (Direkt.Felder.isEmpty()) {
        QString Text = Texte + u" S"_s + Join + u" WHERE "_s + Vorfilter();
        return {Text + u" AND "_s + FeldBedingung(), true};
    }
    QStringList Gleich, Schluesselliste;
    for (qsizetype i = 0; i < Schluessel.size(); ++i)
        Schluesselliste << SQLBezeichner(Schluessel[i]) + u" AS "_s + SQLBezeichner(Spalten[i]);
    for (const QString& F : Direkt.Felder)
        Gleich << SQLBezeichner(F) + u" = "_s + W.Zahl(Direkt.Wert);
    QStringList SpaltenNamen;
    for (const QString& s : Spalten)
        SpaltenNamen << SQLBezeichner(s);
    QString Text = u"(SELECT 0 AS \"ZUERST\", "_s + Schluesselliste.join(u", "_s) + u" FROM "_s + T + u" WHERE "_s
        + Gleich.join(u" OR "_s) + u" UNION ALL SELECT 1, "_s + SpaltenNamen.join(u", "_s) + u" FROM "_s + Texte
        + u" WHERE "_s + Vorfilter() + u") S"_s + Join;
    // A row the index found already is not listed a second time.
    QStringList Anders;
    for (const QString& F : Direkt.Felder)
        Anders << SQLBezeichner(F) + u" IS DISTINCT FROM "_s + W.Zahl(Direkt.Wert);
    Text += u" WHERE (S.\"ZUERST\" = 0 OR ("_s + Anders.join(u" AND "_s) + u")) AND "_s;
    return {Text + FeldBedingung(), true};
}

// "*" for every column of the table; with a search text read beside it, the table's own.
QString AlleSpalten(const QuelleSchnellsuche& q)
{
    return q.MitSuchtext ? u"T.*"_s : u"*"_s;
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
    const QuelleSchnellsuche Von = VonUndBedingung(Tabelle, Felder, Suchtext, !SortFeld1.isEmpty(), W);
    QString SQL = u"SELECT "_s + AlleSpalten(Von) + u" FROM "_s + Von.Text;

    if (!MitShift) {
        const QString Start = StartDatumFeld(Tabelle);
        for (const TDatControlRec& Rec : ControlRecs) {
            if (!TextGleich(Rec.Tabelle, Tabelle)
                || !TextGleich(Rec.AnzeigeName, u"zustand"_s))
                continue;
            const QString F = SQLBezeichner(Rec.FeldName);
            // One value at a time: the operands of one expression are evaluated in no fixed order,
            // and a bound value's parameter is added when its marker is written.
            QStringList Ungleich;
            for (const QString& Zustand : {u"gebucht"_s, u"erledigt"_s, u"storniert"_s})
                Ungleich << u"LOWER ("_s + F + u") <> "_s + W.Text(Zustand);
            SQL += u" AND ("_s + Ungleich.join(u" AND "_s);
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
    QStringList Quoted;
    for (const QString& Feld : ErgebnisFelder)
        Quoted << SQLBezeichner(Feld);
    // The result list stands before the table in the text, but names no value.
    const QuelleSchnellsuche Von = VonUndBedingung(Tabelle, Felder, Suchtext, !SortFeld1.isEmpty(), W);
    const QString Liste = Quoted.isEmpty() ? AlleSpalten(Von) : Quoted.join(u',');
    const QString SQL = u"SELECT "_s + Liste + u" FROM "_s + Von.Text + u';';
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
