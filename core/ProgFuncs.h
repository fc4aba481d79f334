// The program functions: chapter-and-topic pairs that carry a picture and may stand on the tool
// bar, and the function tree that the cockpit, the tool-bar menu and the area choices show.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

// One program function. Bildindex is its picture in the main frame's image list and its
// identifier on the tool bar; Ballhint is "title|text[|picture]" or empty (then the topic).
struct TProgFunc {
    QString Kapitel;
    QString Thema;
    int Bildindex = -1;
    bool Unloeschbar = false;
    QString Ballhint;
};

// The program's 32 functions in their fixed order; built at the first use and never changed.
const QList<TProgFunc>& ProgFuncListe();
inline const QList<TProgFunc>& ProgFuncs = ProgFuncListe();

// Makes sure ProgFuncs is built (the start-up calls it before the cockpit is made).
void ProgFuncRecordsErzeugen();

// The picture number of the function with this chapter and topic (trimmed, case-free); -1 when
// there is none.
int ProgFunc_Bildindex(const QString& kapitel, const QString& thema);

// Chapter, topic and hint of the first function with this picture number; chapter and topic are
// emptied first and stay empty when there is none, the hint is then left as it was.
void ProgFunc_ZuBildindex(int bildindex, QString& kapitel, QString& thema, QString& ballhint);

// The standard icon name (freedesktop icon naming) whose picture fits the function with this
// picture number; empty for a number of no function.
QString ProgFunc_BildName(int bildindex);

// The function tree: chapters and their topics in the order the cockpit shows them; the
// developer's functions only with the flag.
struct TFunktionsKapitel {
    QString Name;
    QStringList Themen;
};
QList<TFunktionsKapitel> FunktionsBaum(bool entwickler);

// Whether the user may see the topic ("Benutzer-Rechte" always).
bool ThemaSichtbar(const QString& thema);

} // namespace korv
