// One walk over a window's components serving every lookup of an operation.
//
// Showing a record, a search or setting the action states look up the window's controls, grids,
// queries, action lists and buttons by name and kind dozens of times; each lookup walked the
// whole window (hundreds of components). While a TKomponentenIndex for a window is alive, the
// lookups below use the walk it took at its start. An operation holding one must not rely on
// finding components it made itself; components deleted meanwhile are skipped. Scopes for the
// same window nest: the outermost one serves.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace korv {

class TKomponentenIndex {
public:
    explicit TKomponentenIndex(const QObject* Fenster);
    ~TKomponentenIndex();
    TKomponentenIndex(const TKomponentenIndex&) = delete;
    TKomponentenIndex& operator=(const TKomponentenIndex&) = delete;

    // The index active for the window, none outside a scope for it.
    static const TKomponentenIndex* Aktiv(const QObject* Fenster);

    QList<QObject*> Alle() const;
    QList<QObject*> MitNamen(const QString& Name) const;
    // Those inheriting the class (a meta-object class name), sorted out at the first call.
    QList<QObject*> DerKlasse(const char* Klasse) const;

    // The buttons bound to actions, found once per operation (see ButtonsZuActions); a
    // window's buttons live as long as the window.
    mutable std::optional<QHash<const QAction*, QAbstractButton*>> Buttons;

private:
    QList<QObject*> Lebende(const QList<qsizetype>& Stellen) const;

    const QObject* Fenster_ = nullptr;
    bool Aktiviert_ = false;
    QList<QPointer<QObject>> Objekte_;
    // Names by a hash that ignores letter case, made at the first lookup by name; a hash may
    // stand for several names.
    mutable QHash<size_t, QList<qsizetype>> Namen_;
    mutable bool NamenGelesen_ = false;
    mutable QHash<QByteArray, QList<qsizetype>> Klassen_;
};

// The window's components in the order of QObject::findChildren.
QList<QObject*> KomponentenDes(const QObject* Fenster);
// Those carrying the name (trimmed, letter case aside); none for an empty name.
QList<QObject*> KomponentenMitNamen(const QObject* Fenster, const QString& Name);
// The widgets among them.
QList<QWidget*> ControlsMitNamen(const QObject* Fenster, const QString& Name);

// The components of the class T (as qobject_cast finds them).
template <typename T>
QList<T*> KomponentenDerArt(const QObject* Fenster)
{
    QList<T*> Liste;
    if (!Fenster)
        return Liste;
    const TKomponentenIndex* Index = TKomponentenIndex::Aktiv(Fenster);
    if (!Index)
        return Fenster->findChildren<T*>();
    for (QObject* o : Index->DerKlasse(T::staticMetaObject.className()))
        Liste.append(static_cast<T*>(o));
    return Liste;
}

} // namespace korv
