// Texts of string lists: items, joining, splitting and common items. Lookups in a list follow the
// case rule of a new string list: case-free, untrimmed.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

// Index of the first item equal to text (case-free unless told otherwise), -1 when none.
qsizetype ListenIndex(const QStringList& liste, const QString& text, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// Same count, and item i of each list is found by the other list's lookup at exactly i.
bool StringListenGleich(const QStringList& liste1, const QStringList& liste2);

// The item at index; an index below 0 gives all items, each followed by "|"; empty beyond the end.
QString StringListEintrag(const QStringList& liste, qsizetype index);

// Every item between two copies of the quote text, separated by "," (lists of quoted field names).
QString StringListZuKommaText(const QStringList& liste, const QString& anfuehrung);

// The items joined with the separator between them.
QString StringListVerbinden(const QStringList& liste, const QString& trenner);

// Index of the last item of liste1 that also occurs in liste2, -1 when none or a list is empty.
// exakt: found by liste2's lookup; otherwise TextGleich with some item.
qsizetype LetzterIndexAuchInListe(const QStringList& liste1, const QStringList& liste2, bool exakt);

// Some item of liste1 is found in liste2; false when either list is empty.
bool GemeinsamerEintragVorhanden(const QStringList& liste1, const QStringList& liste2);

// Splits text at the (trimmed) separator into at most four items (sort-field lists); the first part
// stays untrimmed, the rest behind each separator is trimmed. True when the list is not empty.
bool TextInListeZerlegen(const QString& text, const QString& trenner, QStringList& liste);

bool IntegerInListe(int wert, const QList<int>& liste);

// Exact, case-sensitive.
bool TextInListe(const QString& text, const QStringList& liste);
// By the program's standard comparison of names (TextGleich: trimmed, case-free).
bool TextGleichInListe(const QString& text, const QStringList& liste);

QString TexteVerbinden(const QStringList& liste, const QString& trenner);

} // namespace korv
