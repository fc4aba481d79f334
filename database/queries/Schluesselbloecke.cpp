/*
 * Runs one parameterised statement repeatedly over a long list of keys and passes each fetched row
 * straight to a callback, storing no rows itself. One function binds the keys themselves in
 * blocks, the other binds the two ends of key ranges.
 */
#include "database/queries/Schluesselbloecke.h"

#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"

#include <algorithm>

namespace korv {

namespace {

// Keys read by one statement: a block of a list is far smaller, a long selection is split.
constexpr qsizetype kBlock = 100;

} // namespace

// With 234 keys the blocks hold 100, 100 and 34, the last filled up to 40, so Texte gains the
// texts for 100 and 40. The statement must treat its markers as a set, such as an IN list, or the
// repeated key would yield its row again.
void SchluesselbloeckeLesen(const QList<qint64>& Schluessel, QHash<int, QString>& Texte,
                            const std::function<QString(int)>& TextFuerAnzahl,
                            const std::function<void(const data::Statement&)>& Zeile)
{
    for (qsizetype Anfang = 0; Anfang < Schluessel.size(); Anfang += kBlock) {
        QList<qint64> Teil = Schluessel.mid(Anfang, kBlock);
        while (Teil.size() % 10 != 0)
            Teil << Teil.last();
        const auto Anzahl = static_cast<int>(Teil.size());
        auto Text = Texte.find(Anzahl);
        if (Text == Texte.end())
            Text = Texte.insert(Anzahl, TextFuerAnzahl(Anzahl));
        data::Statement z(SQLVerbindungOffen(), *Text);
        for (int i = 0; i < Anzahl; ++i)
            z.setValue(i, Teil.at(i));
        z.openCursor();
        while (z.fetch())
            Zeile(z);
    }
}

// Sorting and removing duplicates keeps the ranges apart, so none covers a key twice. With keys 9,
// 3, 30, 4 and a gap of 5 the ranges are 3 to 9 and 30 to 30.
void SchluesselbereicheLesen(const QList<qint64>& Schluessel, const QString& Text, qint64 LueckeHoechstens,
                             const std::function<void(const data::Statement&)>& Zeile)
{
    QList<qint64> k = Schluessel;
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    data::Statement z(SQLVerbindungOffen(), Text);
    for (qsizetype i = 0; i < k.size();) {
        qsizetype j = i;
        while (j + 1 < k.size() && k[j + 1] - k[j] <= LueckeHoechstens)
            ++j;
        z.setValue(0, k[i]);
        z.setValue(1, k[j]);
        z.openCursor();
        while (z.fetch())
            Zeile(z);
        i = j + 1;
    }
}

} // namespace korv
