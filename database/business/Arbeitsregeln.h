// The rules that the labour-item catalogue lays on the labour lines of a quote or an order, as
// functions of values: a work contained in another work of the job costs nothing, the additional
// works of an item are added (when they fit the bicycle's construction types), and lines without
// costs are brought into line with the catalogue again. Beside them the two catalogue views the
// labour page needs: the tree cut to the construction types, and the search of the tree.
#pragma once

#include "core/TextBaum.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace korv {

// A labour line of the document, as stored.
struct TAuftragsArbeit {
    qint64 Zeile = 0;
    QString Text;
    std::optional<qint64> Sekunden = {};
    std::optional<qint64> Hebesatz = {};
    std::optional<double> Festpreis = {};
    QString Ebene1 = {}, Ebene2 = {}, Ebene3 = {};
};

// An additional work of a catalogue item with its construction-type test.
struct TKatalogZusatz {
    QString Text;
    QString TextInBauart = {};
    QString TextNichtInBauart = {};
};

// A labour item of the catalogue with the rows that hang on it.
struct TKatalogArbeit {
    qint64 ID = 0;
    QString Text;
    std::optional<qint64> Sekunden = {};
    std::optional<qint64> Hebesatz = {};
    std::optional<double> Festpreis = {};
    // The works that contain this one.
    QStringList EnthaltenIn = {};
    QList<TKatalogZusatz> Zusatz = {};
    // A comma-separated list of construction types, and whether the item is shown (true) or
    // hidden (false) for a bicycle of one of them.
    QString ZeigenVerbergenBauarten = {};
    bool Zeigen = true;
};

// The catalogue items by text. A text is the key the lines name their work by; a second item of
// the same text is kept apart (the first one counts), as the labour page reports and then uses
// the first row.
class TArbeitsKatalog {
public:
    void Hinzufuegen(TKatalogArbeit Arbeit);
    // The first item of the text (trailing and leading blanks do not count), or null.
    const TKatalogArbeit* Finden(const QString& Text) const;
    // How many items carry the text.
    int Anzahl(const QString& Text) const;
    qsizetype Groesse() const { return Arbeiten_.size(); }
    // Whether some item shows or hides for construction types.
    bool MitBauarten() const { return MitBauarten_; }
    const QList<TKatalogArbeit>& Arbeiten() const { return Arbeiten_; }
    // The place in Arbeiten of the first item of the text, -1 for none.
    qsizetype Nr(const QString& Text) const;
    // The distinct construction-type lists of the items with whether they show or hide, and the
    // place of each item's among them (-1 for an item without a list): a catalogue has few, so a
    // cut decides once per list.
    const QList<std::pair<QString, bool>>& Bauartlisten() const { return Listen_; }
    qint32 BauartlisteVon(qsizetype Nr) const { return ListeVon_.at(Nr); }
    // A token that stands for the catalogue as it is: a new one after each change, so that what
    // a tree keeps about the items holds only while they stand.
    const std::shared_ptr<const void>& Stand() const;

private:
    QList<TKatalogArbeit> Arbeiten_;
    QHash<QString, qsizetype> Index_;
    QHash<QString, int> Anzahl_;
    QList<std::pair<QString, bool>> Listen_;
    QHash<std::pair<QString, bool>, qint32> ListenIndex_;
    QList<qint32> ListeVon_;
    mutable std::shared_ptr<const void> Stand_;
    bool MitBauarten_ = false;
};

// Whether an additional work fits the bicycle: the "in" text is empty or occurs (without case) in
// one of the two construction types, and the "not in" text is empty or occurs in neither.
bool ZusatzArbeitPasstZuBauart(const QString& TextInBauart, const QString& TextNichtInBauart,
                               const QString& Bauart1, const QString& Bauart2);

// What happened to the document's labour lines.
enum class TArbeitsAnlass { Gespeichert, Geloescht };

// A change the rules make to a stored line: its new seconds and fixed price (empty: Null).
struct TArbeitAenderung {
    qint64 Zeile = 0;
    std::optional<qint64> Sekunden = {};
    std::optional<double> Festpreis = {};
    bool operator==(const TArbeitAenderung&) const = default;
};

struct TArbeitsregelErgebnis {
    // The lines whose seconds or fixed price changed, each once, with its final values.
    QList<TArbeitAenderung> Aenderungen;
    // Additional works to append, with their line numbers.
    QList<TAuftragsArbeit> NeueZeilen;
    // The log lines of the rules (level 1), and the error line of a contained work whose saved
    // line was not found.
    QStringList Protokoll;
    QStringList Fehler;
    // Rule 3 or 4 changed a line: the window refreshes its head and its labour list.
    bool KostenAngepasst = false;
};

// The four rules after a labour line was saved (text and line number of that line) or after a
// line was deleted (only the restoring rule runs then). Zeilen are the document's lines as
// stored after the save or the deletion; the rules work on them in their order:
// 1. the saved work costs nothing when a work that contains it is a line;
// 2. its additional works that fit the construction types and are no line yet are appended, with
//    the catalogue's values and the levels of their node in the tree (Baum may be null: no
//    levels);
// 3. a line without costs whose catalogue item has a time or a price, and that no line contains,
//    gets the catalogue's seconds (when there are any) and fixed price back — an empty catalogue
//    price empties the line's, so a work that was free only because another contained it costs
//    again once that work is gone;
// 4. a line with costs whose item some line contains loses its seconds and fixed price.
// A line whose text has no catalogue item is left alone.
TArbeitsregelErgebnis ArbeitsregelnAnwenden(qint64 BelegID, const QList<TAuftragsArbeit>& Zeilen,
                                            const TArbeitsKatalog& Katalog, TArbeitsAnlass Anlass,
                                            const QString& GespeicherterText, qint64 GespeicherteZeile,
                                            const QString& Bauart1, const QString& Bauart2,
                                            const TTextBaum* Baum);

// The levels of a node of the text: its root, the root's child, and the next below (deeper
// ancestors ignored); empty when the tree has no such node.
void ArbeitEbenen(const TTextBaum& Baum, const QString& Text, QString& Ebene1, QString& Ebene2,
                  QString& Ebene3);

// Whether an item with the construction-type list stays for a bicycle of these types: an item
// shown for the listed types stays when one of them is listed, an item hidden for them when none
// is. An empty list keeps the item.
bool ArbeitBleibtBeiBauart(const QString& Bauarten, bool Zeigen, const QString& Bauart1, const QString& Bauart2,
                           const QString& Bauart3);

// Takes out of view every node of the catalogue tree (with all below it) whose item shows only for
// other construction types, or hides for one of these; what an earlier call took out of view
// comes back first, so the same tree can be cut to one bicycle after another. An item without a
// construction-type list stays. The number of nodes taken out of view.
int ArbeitenAnBauartAnpassen(TTextBaum& Baum, const TArbeitsKatalog& Katalog, const QString& Bauart1,
                             const QString& Bauart2, const QString& Bauart3);

// The search text of a tree search: everything from "VergleichenBis" on left out, trimmed and in
// lower case.
QString TreeSuchtext(const QString& Suchtext);
// Whether a node's caption matches a search text made by TreeSuchtext: equal (without case,
// trimmed); with a prefix mode beginning with it; otherwise, unless the whole caption must match,
// containing it.
bool TreeBeschriftungPasst(const QString& Beschriftung, const QString& Suchtext, bool GanzeBeschriftung,
                           const QString& Praefix);
// The nodes of the tree that match, in tree order (nodes out of view are passed over).
QList<const TBaumKnoten*> TreeSuchen(const TTextBaum& Baum, const QString& Suchtext, bool GanzeBeschriftung,
                                     const QString& Praefix);

} // namespace korv
