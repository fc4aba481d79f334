// One walk over a window's components serving every lookup of an operation.
//
// Showing a record, a search or setting the action states look up the window's controls, grids,
// queries, action lists and buttons by name and kind dozens of times; each lookup walked the
// whole window (hundreds of components). While a TKomponentenIndex for a window is alive, the
// lookups below use the walk it took at its start. An operation holding one must not rely on
// finding components it made itself; components deleted meanwhile are skipped. Scopes for the
// same window nest: the outermost one serves.
//
// A window may keep what a walk found in a TKomponentenBestand of its own: the next operation
// walks the window again only to see that it still holds the same components, and reuses the
// names and classes sorted out before unless a component was added, removed or renamed.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace korv {

// The components of one walk with their names and classes as sorted out so far.
class TKomponentenBestand {
public:
    TKomponentenBestand();
    TKomponentenBestand(const TKomponentenBestand&) = delete;
    TKomponentenBestand& operator=(const TKomponentenBestand&) = delete;

    // Walks the window and keeps what was sorted out before where the walk found the same
    // components in the same order and none was renamed since; false where it started afresh.
    bool Angleichen(const QObject* Fenster);
    // Starts afresh from this walk, without following renames (a walk of one operation).
    void Uebernehmen(const QList<QObject*>& Walk);

    QList<QObject*> Alle() const;
    QList<QObject*> MitNamen(const QString& Name) const;
    QList<QObject*> DerKlasse(const char* Klasse) const;

private:
    QList<QObject*> Lebende(const QList<qsizetype>& Stellen) const;
    void NamenLesen() const;

    QList<QPointer<QObject>> Objekte_;
    // Names by a hash that ignores letter case, made at the first lookup by name; a hash may
    // stand for several names.
    mutable QHash<size_t, QList<qsizetype>> Namen_;
    mutable bool NamenGelesen_ = false;
    mutable QHash<QByteArray, QList<qsizetype>> Klassen_;
    // Set by any kept component when it is renamed (only where the window keeps the walk); the
    // components already told to set it.
    std::shared_ptr<bool> Umbenannt_;
    QHash<const QObject*, QPointer<QObject>> Beobachtet_;
};

class TKomponentenIndex {
public:
    explicit TKomponentenIndex(const QObject* Fenster);
    // Serves from what the window keeps, brought up to date first.
    TKomponentenIndex(const QObject* Fenster, TKomponentenBestand* Bestand);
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
    const QObject* Fenster_ = nullptr;
    bool Aktiviert_ = false;
    TKomponentenBestand Eigener_;
    TKomponentenBestand* Bestand_ = &Eigener_;
};

// The window's components in the order of QObject::findChildren (depth first, in creation
// order), without the inner widgets of the toolkit's composite controls (the line edit and
// calendar of a date field, a combo box's list, a grid's headers): those are parts of their
// control. Every walk below walks this way.
QList<QObject*> FensterKomponenten(const QObject* Fenster);
// The same, from the walk of an index active for the window when there is one.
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
    if (!Index) {
        for (QObject* o : FensterKomponenten(Fenster))
            if (T* t = qobject_cast<T*>(o))
                Liste.append(t);
        return Liste;
    }
    for (QObject* o : Index->DerKlasse(T::staticMetaObject.className()))
        Liste.append(static_cast<T*>(o));
    return Liste;
}

} // namespace korv
