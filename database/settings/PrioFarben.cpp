/*
 * Converts priority-colour rules between their stored lines, the rule list in Zustandsfarben() and
 * the grid. Loading takes the rows from an open shared reading or from a query of its own; both
 * ways end in PrioFarbenAusZeilen, which orders them and has PrioFarbeAusZeilen parse each one.
 * Saving collects and deletes the old keys first, then completes, parses and stores the grid rows
 * in one pass, so the list is rebuilt along with the table.
 */
#include "database/settings/PrioFarben.h"

#include "core/Feldnamen.h"
#include "database/settings/Zustandsfarben.h"

#include "core/TextVergleich.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/dialog/DialogService.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace korv {

namespace {

// Also gives the length by which the number is cut from a key, so keys are expected to begin with
// it.
const QString PrioKey = QStringLiteral("PrioFarben");

// "\r\n" stands first in the pattern so that it counts as one break; as two it would add empty
// lines and shift every value behind it. "A\r\nja\r\n" gives "A" and "ja", and an empty text gives
// no lines at all.
QStringList Zeilen(const QString& Text)
{
    QStringList z = Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // The stored text ends in a line break; it opens no further line.
    if (!z.isEmpty() && z.last().isEmpty())
        z.removeLast();
    return z;
}

// The whole number a text starts with (after blanks); 0 when it starts with none.
int FuehrendeZahl(const QString& Text, bool* Ganz = nullptr)
{
    const QString t = TextTrimmen(Text);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^[+-]?\\d+")).match(t);
    // Ganz reports whether the number is the whole trimmed text: "12 Tage" returns 12 but sets
    // Ganz to false.
    if (Ganz)
        *Ganz = m.hasMatch() && m.capturedLength() == t.size();
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const qlonglong n = m.captured().toLongLong(&ok);
    // A number that does not fit an int counts as 0, like a text without a number.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(n);
}

} // namespace

TPrioFarben PrioFarbeAusZeilen(const QStringList& Z)
{
    TPrioFarben r;
    // value() returns an empty string for an index beyond the list, so a row with fewer than six
    // lines is read without a bounds check.
    r.Text = Z.value(0);
    r.AufwandBeachten = TextGleich(Z.value(1), QStringLiteral("ja"));
    r.Zeitmenge = FuehrendeZahl(Z.value(2));
    const QString Einheit = Z.value(3);
    // Only the first letter decides, and in upper case: "Tage" gives 'T', while "tage" gives the
    // null character, meaning no unit.
    if (!Einheit.isEmpty() && (Einheit.at(0) == u'T' || Einheit.at(0) == u'S' || Einheit.at(0) == u'M'))
        r.Zeiteinheit = Einheit.at(0);
    else
        r.Zeiteinheit = QChar(0);
    r.Schrift = FuehrendeZahl(Z.value(4));
    r.Hintergrund = FuehrendeZahl(Z.value(5));
    return r;
}

bool IstPrioFarbenZeile(const QString& Bereich, const QString& Key)
{
    QStringView b(Bereich);
    while (!b.isEmpty() && b.back() == u' ')
        b.chop(1);
    return b == u"Basis" && Key.contains(PrioKey, Qt::CaseInsensitive);
}

namespace {

// The rules of the rows in the order of their numbers, as the grid showed them (a table orders
// "PrioFarben10" before "PrioFarben2"). A row with an empty text gives none.
QList<TPrioFarben> PrioFarbenAusZeilen(const QList<TPrioFarbenZeile>& Zeilen_)
{
    QList<std::pair<int, TPrioFarben>> Liste;
    for (const TPrioFarbenZeile& r : Zeilen_) {
        const QStringList z = r.Null ? QStringList() : Zeilen(r.Text);
        // The base is ten characters long, so "PrioFarben10" leaves "10" and sorts as 10. A key
        // without a number sorts as 0, before the numbered ones.
        if (!z.isEmpty())
            Liste.append({FuehrendeZahl(TextTrimmen(r.Key).mid(PrioKey.size())), PrioFarbeAusZeilen(z)});
    }
    // Stable, so rows with the same number keep the order in which they were read.
    std::stable_sort(Liste.begin(), Liste.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<TPrioFarben> Regeln;
    Regeln.reserve(Liste.size());
    for (const auto& [Nr, Regel] : std::as_const(Liste))
        Regeln.append(Regel);
    return Regeln;
}

} // namespace

void PrioFarbenLesen()
{
    Zustandsfarben().PrioFarbenListe.clear();
    // An empty list that was handed over still counts as a reading and saves the query; only a
    // null pointer leads to the statement below.
    if (const QList<TPrioFarbenZeile>* Gelesen = Zustandsfarben().PrioFarbenZeilen.Vorhanden()) {
        Zustandsfarben().PrioFarbenListe = PrioFarbenAusZeilen(*Gelesen);
        return;
    }
    try {
        TSQL_Select s;
        s.AddWhere(feld::CA_Key, PrioKey, QStringLiteral("LIKE"));
        s.AddWhere(feld::CA_Bereich, QStringLiteral("Basis"), QStringLiteral("="));
        data::Dataset& Q = FDQs1();
        s.SQLausgeben(&Q);
        Q.open();
        QList<TPrioFarbenZeile> Zeilen_;
        const data::Field* Wert = Q.fieldByName(feld::CA_Wert_S);
        const data::Field* Key = Q.fieldByName(feld::CA_Key);
        for (Q.first(); !Q.eof(); Q.next())
            Zeilen_.append({Key->asString(), Wert->asString(), Wert->isNull()});
        Q.close();
        Zustandsfarben().PrioFarbenListe = PrioFarbenAusZeilen(Zeilen_);
    } catch (const std::exception& e) {
        ui::DialogService::error(MeldungKonfigLesenFehler + data::errorMessage(e));
    }
}

QStringList PrioFarbenSpeichern(QList<QStringList>& Regeln)
{
    QStringList Fehlgeschlagen;
    // Every stored rule goes, also one beyond a gap in the numbers, so that none comes back.
    QStringList Alte;
    try {
        TSQL_Select s;
        s.AddWhere(feld::CA_Key, PrioKey, QStringLiteral("LIKE"));
        s.AddWhere(feld::CA_Bereich, QStringLiteral("Basis"), QStringLiteral("="));
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        s.SQLausgeben(Q.get());
        Q->open();
        for (Q->first(); !Q->eof(); Q->next())
            Alte << Q->fieldByName(feld::CA_Key)->asString();
    } catch (const std::exception&) {
        // Fallback when the keys cannot be listed: the numbers are tried from 1 upwards until one
        // gives no value.
        for (int n = 1;; ++n) {
            QVariant w;
            if (!SQL_Lesen_ConfigAll(QStringLiteral("Basis"), PrioKey + QString::number(n), w, Tdatentyp::s))
                break;
            Alte << PrioKey + QString::number(n);
        }
    }
    // Deleting starts only after all keys are collected and must come before the writing below,
    // which uses the same keys again. A failed deletion is noted and does not stop the rest.
    for (const QString& k : std::as_const(Alte))
        if (!SQL_Delete_ConfigAll(QStringLiteral("Basis"), k))
            Fehlgeschlagen << k;

    Zustandsfarben().PrioFarbenListe.clear();
    // The grid row gives the key its number, so skipped rows leave gaps: filled rows 1 and 3
    // become "PrioFarben1" and "PrioFarben3".
    for (int Zeile = 1; Zeile < Regeln.size(); ++Zeile) {
        QStringList& c = Regeln[Zeile];
        // The cells 0 to 5 are accessed by index below, so a short row is filled up first.
        while (c.size() < 6)
            c << QString();
        // The old keys are already deleted at this point, so clearing the priority cell is what
        // removes a rule.
        if (TextTrimmen(c.join(QStringLiteral("\r\n"))).isEmpty() || TextTrimmen(c[0]).isEmpty())
            continue;
        if (TextTrimmen(c[1]).isEmpty())
            c[1] = QStringLiteral("nein");
        bool Ganz = false;
        FuehrendeZahl(c[2], &Ganz);
        // Text after the number is not accepted: "3 Tage" becomes "0", not 3.
        if (!Ganz)
            c[2] = QStringLiteral("0");
        if (TextTrimmen(c[3]).isEmpty())
            c[3] = QStringLiteral("Tage");
        if (TextTrimmen(c[4]).isEmpty())
            c[4] = QString::number(PrioStandardSchrift);
        if (TextTrimmen(c[5]).isEmpty())
            c[5] = QString::number(PrioStandardHintergrund);
        // Parsed after the defaults are filled in, so the list holds what a later reading of the
        // stored row gives.
        Zustandsfarben().PrioFarbenListe.append(PrioFarbeAusZeilen(c));
        const QString Key = PrioKey + QString::number(Zeile);
        // The closing line break is the one that Zeilen drops again on reading, so six cells come
        // back as six lines.
        if (!SQL_update_ConfigAll(QStringLiteral("Basis"), Key, c.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                  Tdatentyp::s, false))
            Fehlgeschlagen << Key;
    }
    return Fehlgeschlagen;
}

} // namespace korv
