// Calculated values of lists, generated barcodes, deleting files, report filters.
#include "database/business/BerechneteWerte.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/report/ReportModel.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace korv {

void IntCalcWerteSammeln(const data::Dataset* Daten, T_IntCalcWertKurzArr& Werte)
{
    // Cleared before the null check, so a missing dataset yields an empty list and not the values
    // of the previous row.
    Werte.clear();
    if (!Daten)
        return;
    for (int i = 0; i < Daten->fieldCount(); ++i) {
        const data::Field* f = Daten->field(i);
        if (!f->isCalculated())
            continue;
        QString Text;
        // Only Double fields get number formatting; every other type uses its own text. A null
        // Double gives an empty text, not a zero amount, and still gets an entry.
        if (f->dataType() != data::FieldType::Double)
            Text = f->asString();
        else if (f->isNull())
            Text.clear();
        else if (f->currency())
            // Rounded first: a cut of 1.15 stored as 1.1499999 would print 1,14.
            Text = BetragAlsText(AufHundertstelRunden(f->asFloat()));
        else
            Text = FloatZuText(2, 2, AufHundertstelRunden(f->asFloat()));
        Werte.append({f->fieldName(), Text});
    }
}

void IntCalcWert(const T_IntCalcWertKurzArr& Werte, const QString& Feld, QString& Wert)
{
    Wert.clear();
    // The first match wins, so of two entries with the same name the later one is never returned.
    for (const T_IntCalcWerteKurz& w : Werte)
        if (TextGleich(w.Feld, Feld)) {
            Wert = w.Wert;
            return;
        }
}

void HoechsterBarcode_BeginnendMit40_InTabelle(QVariant& Ergebnis)
{
    // Null is set up front, so the early return for an empty result and a maximum that is null
    // both leave "none found" as the answer.
    Ergebnis = SQLNull();
    TSQL_Select Sel;
    Sel.AddFeld(feld::ART_BarcodeEAN13);
    Sel.Aufgabe_MaxWertErmitteln();
    Sel.AddWhere(feld::ART_BarcodeEAN13Erzeugt, u"TRUE"_s, u"="_s);
    // Restricts the maximum to codes starting with 40; without it a generated code with a higher
    // prefix, such as 41, could win.
    Sel.AddWhere(feld::ART_BarcodeEAN13, u"40"_s, u" STARTING WITH "_s);
    const QString SQL = Sel.SQLausgeben();
    auto q = SQLNeueAbfrage();
    q->setSql(SQL);
    LogZeileSchreiben(u"HoechsterBarcode_BeginnendMit40_InTabelle  SQL: "_s + SQL, true, 1);
    // Opened outside the try block on purpose of the contract: a failing statement reaches the
    // caller, while only a failure to read the value turns into 0.
    q->open();
    if (q->eof() || q->fieldCount() < 1)
        return;
    try {
        const QVariant Wert = q->field(0)->value();
        if (Wert.isValid() && !Wert.isNull())
            Ergebnis = Wert;
    } catch (const std::exception&) {
        Ergebnis = 0;
    }
}

int DateienLoeschen(const QString& Ordner, const QString& Maske)
{
    const QDir Verzeichnis(Ordner);
    // The empty name is tested on its own because QDir takes an empty path as the current
    // directory, which exists, and its files would then be deleted.
    if (Ordner.isEmpty() || !Verzeichnis.exists())
        return 0;
    // The mask names entries of this folder only; a path in it would point elsewhere.
    if (Maske.contains(u'/') || Maske.contains(u'\\') || Maske.contains(u".."_s))
        return 0;
    // An empty mask means every entry, hidden and system ones included. Folders are listed too, so
    // three files and one subfolder return 4 although only files can be removed.
    const QStringList Namen = Verzeichnis.entryList(
        {Maske.isEmpty() ? u"*"_s : Maske}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& Name : Namen)
        QFile::remove(Verzeichnis.filePath(Name)); // folders stay, and still count
    return int(Namen.size());
}

void SuchFilterInReportZeigen(report::Report& Bericht, const TSuchFilter& Filter)
{
    if (auto* m = Bericht.findAs<report::TextObject>(u"Memo_FilterFelder"_s))
        m->text = Filter.FilterFelder;
    if (auto* m = Bericht.findAs<report::TextObject>(u"Memo_FilterWerte"_s))
        m->text = Filter.FilterWerte;
}

} // namespace korv
