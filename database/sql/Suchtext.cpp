// Names and expression of the search texts.
#include "database/sql/Suchtext.h"

#include "core/Datenfelder.h"
#include "core/Feldnamen.h"
#include "core/TextListen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLWerte.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The longest text of a field in the text: its length, or the longest number of its type
// ("-2147483648", "-9223372036854775808").
int Laenge(const TFeldRec& f)
{
    switch (f.Datentyp) {
    case Tdatentyp::s: return f.Feldlaenge > 0 ? f.Feldlaenge : 32765;
    case Tdatentyp::i: return 11;
    case Tdatentyp::li: return 20;
    default: return 32765;
    }
}

// The types match those the quick search accepts with its integer flag set. Were a type added
// there alone, VonUndBedingung would miss such a field in SuchtextFelder and test the table's rows
// without the search text.
bool InDenText(const TFeldRec& f)
{
    return !TextTrimmen(f.FeldName).isEmpty()
        && (f.Datentyp == Tdatentyp::s || f.Datentyp == Tdatentyp::m || f.Datentyp == Tdatentyp::i
            || f.Datentyp == Tdatentyp::li);
}

const QStringList& Buchhaltungstabellen()
{
    static const QStringList t = {tabelle::CONFIGALL,        tabelle::CONFIGUSER,  tabelle::CONFIGPRINTER,
                                  tabelle::CONFIGLASTCHANGE, tabelle::SELECTTEMP,  tabelle::BLOBDIV};
    return t;
}

} // namespace

bool HatSuchtext(const QString& Tabelle)
{
    if (TextGleichInListe(Tabelle, Buchhaltungstabellen()))
        return false;
    bool Schluessel = false;
    // The dictionary is read from slot 1 to FeldRecAnzahl inclusive. One referring field is enough
    // to rule out a table with a composite key, and a table without entries ends as false.
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        if (!f.PrimaryKey || !TextGleich(f.Tabelle, Tabelle))
            continue;
        // A key that refers to another row: the lines of a head, listed with it, never searched.
        if (!f.ForeignKeyTo.trimmed().isEmpty())
            return false;
        Schluessel = true;
    }
    return Schluessel && !SuchtextFelder(Tabelle).isEmpty();
}

// The order may differ from that of a window's control records: the quick search tests this text
// word by word, so only which fields are in it matters there.
QStringList SuchtextFelder(const QString& Tabelle)
{
    QStringList Felder;
    for (int n = 1; n <= FeldRecAnzahl; ++n)
        if (TextGleich(FeldRecs[n].Tabelle, Tabelle) && InDenText(FeldRecs[n]))
            Felder << FeldRecs[n].FeldName;
    return Felder;
}

QString SuchtextTabelle(const QString& Tabelle)
{
    return AbgeleiteterName(u"SUCHE_"_s, Tabelle.trimmed().toUpper());
}

QString SuchtextTrigger(const QString& Tabelle)
{
    return AbgeleiteterName(u"SUCHE_AKT_"_s, Tabelle.trimmed().toUpper());
}

QStringList SuchtextSchluesselSpalten(const QString& Tabelle)
{
    QStringList Schluessel;
    PrimKeyFelderDerTabelle(Tabelle, Schluessel);
    QStringList Spalten;
    // Position is the only link to the key fields: the quick search joins Schluessel[i] with
    // Spalten[i]. Two key fields give SCHLUESSEL1 and SCHLUESSEL2.
    for (qsizetype i = 0; i < Schluessel.size(); ++i)
        Spalten << u"SCHLUESSEL"_s + QString::number(i + 1);
    return Spalten;
}

int SuchtextLaenge(const QString& Tabelle)
{
    qint64 Summe = 0;
    int Anzahl = 0;
    for (int n = 1; n <= FeldRecAnzahl; ++n)
        if (TextGleich(FeldRecs[n].Tabelle, Tabelle) && InDenText(FeldRecs[n])) {
            Summe += Laenge(FeldRecs[n]);
            ++Anzahl;
        }
    // The blanks between the fields.
    Summe += std::max(0, Anzahl - 1);
    // A text field of length 30 and one of type i give 30 + 11 + 1 = 42. Larger sums are capped at
    // 32765, and a table without fields gives 1.
    return static_cast<int>(std::clamp<qint64>(Summe, 1, 32765));
}

// COALESCE keeps one NULL field from turning the whole concatenation into NULL. The closing blank
// lets a caller append LIKE directly.
QString SuchtextAusdruck(const QStringList& Felder, const QString& Praefix)
{
    QString Text = u"LOWER ("_s;
    for (const QString& Feld : Felder)
        Text += u" COALESCE("_s + Praefix + SQLBezeichner(Feld) + u",''"_s + u")"_s + u" || "_s
            + WertQuoten(u" "_s) + u" || "_s;
    // The separator after the last field less its leading blank.
    if (!Felder.isEmpty())
        Text.chop(10);
    // With A as the only field, 10 of the separator's 11 characters are gone and the text reads
    // LOWER ( COALESCE("A",'') ) with a blank at its end.
    return Text + u") "_s;
}

} // namespace korv
