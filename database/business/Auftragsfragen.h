// The questions and hints a job brings up: each labour item of the catalogue may carry questions
// (things to ask the customer, to check on the bicycle), and those that fit the bicycle's
// construction types, the other works and the material of the job are collected into one
// checklist, one entry per text.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

// A question of a catalogue item with the texts that decide whether it applies.
struct TKatalogFrage {
    QString Text;
    QString TextInArbeiten = {};
    QString TextNichtInArbeiten = {};
    QString TextInBauart = {};
    QString TextNichtInBauart = {};
    QString TextNichtInMaterial = {};
};

// What the checklist is collected from: the job's labour texts and material texts in line order,
// the bicycle's first two construction types, and the questions of the catalogue items by the
// item's text (the first item of a text).
struct TFragenEingabe {
    QStringList Arbeiten;
    QStringList Material = {};
    QString Bauart1 = {};
    QString Bauart2 = {};
    QHash<QString, QList<TKatalogFrage>> Fragen = {};
};

// The checklist of the job, in the order of its labour lines and of each item's questions. A
// question applies when its construction-type texts fit (the "in" text empty or contained in
// one of the two types, the "not in" text empty or contained in neither, without case); then,
// when the job has other works, as the last other work says (the "in works" text empty or
// contained in it, the "not in works" text empty or not contained); then, when the job has
// material, as the last material line says (the "not in material" text empty or not contained in
// its first text). A text already listed is not listed again. Without labour lines the list is
// empty whatever the material.
QStringList FragenUndHinweiseSammeln(const TFragenEingabe& Eingabe);

} // namespace korv
