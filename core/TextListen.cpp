// Texts of string lists.
#include "core/TextListen.h"

#include "core/TextVergleich.h"

namespace korv {

// Scans from the front, so among duplicates the first index is the answer; the list comparison
// below depends on this. Blanks count: "a" does not find "a ".
qsizetype ListenIndex(const QStringList& liste, const QString& text, Qt::CaseSensitivity cs)
{
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (QString::compare(liste.at(i), text, cs) == 0)
            return i;
    return -1;
}

bool StringListenGleich(const QStringList& liste1, const QStringList& liste2)
{
    if (liste1.size() != liste2.size())
        return false;
    for (qsizetype i = 0; i < liste1.size(); ++i) {
        // The equal sizes checked above keep at(i) valid for both lists. A repeated item makes the
        // result false even for a list compared with itself: in "a", "a" the lookup for index 1
        // answers 0.
        if (ListenIndex(liste2, liste1.at(i)) != i || ListenIndex(liste1, liste2.at(i)) != i)
            return false;
    }
    return true;
}

QString StringListEintrag(const QStringList& liste, qsizetype index)
{
    // For the items "a" and "b" this gives "a|b|", with a bar after the last one too.
    if (index < 0) {
        QString alle;
        for (const QString& eintrag : liste)
            alle += eintrag + QLatin1Char('|');
        return alle;
    }
    return index < liste.size() ? liste.at(index) : QString();
}

QString StringListZuKommaText(const QStringList& liste, const QString& anfuehrung)
{
    QString text;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        // The comma goes before each item but the first: a and b with the quote ' become 'a','b',
        // and an empty list gives an empty text.
        if (i > 0)
            text += QLatin1Char(',');
        text += anfuehrung + liste.at(i) + anfuehrung;
    }
    return text;
}

QString StringListVerbinden(const QStringList& liste, const QString& trenner)
{
    return liste.join(trenner);
}

qsizetype LetzterIndexAuchInListe(const QStringList& liste1, const QStringList& liste2, bool exakt)
{
    if (liste1.isEmpty() || liste2.isEmpty())
        return -1;
    // Walks from the end, so the first hit is already the highest index. The exact lookup still
    // ignores case but not outer blanks.
    for (qsizetype i = liste1.size() - 1; i >= 0; --i) {
        if (exakt) {
            if (ListenIndex(liste2, liste1.at(i)) >= 0)
                return i;
        } else {
            for (const QString& eintrag : liste2)
                if (TextGleich(liste1.at(i), eintrag))
                    return i;
        }
    }
    return -1;
}

bool GemeinsamerEintragVorhanden(const QStringList& liste1, const QStringList& liste2)
{
    if (liste1.isEmpty() || liste2.isEmpty())
        return false;
    for (const QString& eintrag : liste1)
        if (ListenIndex(liste2, eintrag) >= 0)
            return true;
    return false;
}

bool TextInListeZerlegen(const QString& text, const QString& trenner, QStringList& liste)
{
    // Cleared first, so a false result leaves the caller with an empty list, not old items.
    liste.clear();
    const QString t = TextTrimmen(trenner);
    QString rest = TextTrimmen(text);
    // A separator of blanks only is empty once trimmed. It must stop here: indexOf finds an empty
    // text at 0, so the loop would never shorten the rest.
    if (rest.isEmpty() || t.isEmpty())
        return false;
    while (!rest.isEmpty()) {
        const qsizetype pos = rest.indexOf(t);
        if (pos < 0) {
            liste.append(rest);
            break;
        }
        liste.append(rest.left(pos));
        // Only the remainder is trimmed, so "a , b" split at "," gives "a " and "b". A separator
        // at the end adds no empty item, while one at the start gives an empty first item.
        rest = TextTrimmen(rest.mid(pos + t.size()));
    }
    // The callers split sort-field lists of at most four fields.
    while (liste.size() > 4)
        liste.removeLast();
    return !liste.isEmpty();
}

bool IntegerInListe(int wert, const QList<int>& liste)
{
    return liste.contains(wert);
}

bool TextInListe(const QString& text, const QStringList& liste)
{
    return liste.contains(text, Qt::CaseSensitive);
}

bool TextGleichInListe(const QString& text, const QStringList& liste)
{
    for (const QString& s : liste)
        if (TextGleich(s, text))
            return true;
    return false;
}

QString TexteVerbinden(const QStringList& liste, const QString& trenner)
{
    return liste.join(trenner);
}

} // namespace korv
