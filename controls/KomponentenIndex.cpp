// One walk over a window's components serving every lookup of an operation.
#include "controls/KomponentenIndex.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QObject>
#include <QWidget>

#include <vector>

namespace korv {

namespace {

// The indexes alive on this thread, innermost last. Widgets live on the GUI thread only.
thread_local std::vector<const TKomponentenIndex*> AktiveIndizes;

QStringView Getrimmt(const QString& Name) { return QStringView(Name).trimmed(); }

// A hash of the name that ignores letter case, worked out without copying the name.
size_t NamenHash(QStringView Name)
{
    size_t h = 0;
    for (const QChar c : Name)
        h = h * 31 + c.toCaseFolded().unicode();
    return h;
}

bool NamenGleich(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Controls the toolkit builds from widgets of its own: the edit and calendar pop-up of a date
// field, the list of a combo box, the table and buttons of a calendar, the headers and cell
// editors of a grid. Those inner widgets belong to their control, not to the window: no lookup
// by name or kind may take them for controls, grids or tables of the window.
bool HatInnereTeile(const QObject* o)
{
    return qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o)
        || qobject_cast<const QCalendarWidget*>(o) || qobject_cast<const QAbstractItemView*>(o);
}

// A dialog the window opened (a lookup's result list kept until it is deleted later) is a window
// of its own: its grid is no grid of the window, its edits are no controls of the record.
bool IstEigenesFenster(const QObject* o)
{
    const auto* d = qobject_cast<const QDialog*>(o);
    return d && d->isWindow();
}

void Sammeln(const QObject* Eltern, QList<QObject*>& Liste)
{
    for (QObject* k : Eltern->children()) {
        if (IstEigenesFenster(k))
            continue;
        Liste.append(k);
        if (!HatInnereTeile(k))
            Sammeln(k, Liste);
    }
}

} // namespace

QList<QObject*> FensterKomponenten(const QObject* Fenster)
{
    QList<QObject*> Liste;
    if (Fenster)
        Sammeln(Fenster, Liste);
    return Liste;
}

TKomponentenBestand::TKomponentenBestand() = default;

void TKomponentenBestand::Uebernehmen(const QList<QObject*>& Walk)
{
    Objekte_.clear();
    Objekte_.reserve(Walk.size());
    for (QObject* o : Walk)
        Objekte_.append(o);
    Namen_.clear();
    NamenGelesen_ = false;
    Klassen_.clear();
}

bool TKomponentenBestand::Angleichen(const QObject* Fenster)
{
    const QList<QObject*> Walk = FensterKomponenten(Fenster);
    // A component deleted since reads as null here, also where a new one took its address.
    bool Gleich = Walk.size() == Objekte_.size();
    for (qsizetype i = 0; Gleich && i < Walk.size(); ++i)
        Gleich = Objekte_[i].data() == Walk[i];
    if (!Umbenannt_)
        Umbenannt_ = std::make_shared<bool>(false);
    if (Gleich) {
        if (*Umbenannt_) {
            *Umbenannt_ = false;
            Namen_.clear();
            NamenGelesen_ = false;
        }
        return true;
    }
    Uebernehmen(Walk);
    *Umbenannt_ = false;
    Beobachtet_.removeIf([](const auto& it) { return it.value().isNull(); });
    for (QObject* o : Walk) {
        const auto it = Beobachtet_.constFind(o);
        if (it != Beobachtet_.cend() && it.value().data() == o)
            continue;
        Beobachtet_.insert(o, o);
        QObject::connect(o, &QObject::objectNameChanged, [Flag = Umbenannt_] { *Flag = true; });
    }
    return false;
}

QList<QObject*> TKomponentenBestand::Alle() const
{
    QList<QObject*> Liste;
    Liste.reserve(Objekte_.size());
    for (const QPointer<QObject>& o : Objekte_)
        if (o)
            Liste.append(o.data());
    return Liste;
}

QList<QObject*> TKomponentenBestand::Lebende(const QList<qsizetype>& Stellen) const
{
    QList<QObject*> Liste;
    Liste.reserve(Stellen.size());
    for (qsizetype i : Stellen)
        if (QObject* o = Objekte_[i].data())
            Liste.append(o);
    return Liste;
}

void TKomponentenBestand::NamenLesen() const
{
    Namen_.clear();
    Namen_.reserve(Objekte_.size());
    for (qsizetype i = 0; i < Objekte_.size(); ++i) {
        if (!Objekte_[i])
            continue;
        const QString Name = Objekte_[i]->objectName();
        if (!Name.isEmpty())
            Namen_[NamenHash(Getrimmt(Name))].append(i);
    }
    NamenGelesen_ = true;
}

QList<QObject*> TKomponentenBestand::MitNamen(const QString& Name) const
{
    // A component renamed while the names are kept is found under its new name.
    if (Umbenannt_ && *Umbenannt_) {
        *Umbenannt_ = false;
        NamenGelesen_ = false;
    }
    if (!NamenGelesen_)
        NamenLesen();
    const QStringView Gesucht = Getrimmt(Name);
    QList<QObject*> Liste;
    const auto it = Namen_.constFind(NamenHash(Gesucht));
    if (it == Namen_.cend())
        return Liste;
    for (qsizetype i : *it)
        if (QObject* o = Objekte_[i].data(); o && NamenGleich(Getrimmt(o->objectName()), Gesucht))
            Liste.append(o);
    return Liste;
}

QList<QObject*> TKomponentenBestand::DerKlasse(const char* Klasse) const
{
    const QByteArray k(Klasse);
    auto it = Klassen_.find(k);
    if (it == Klassen_.end()) {
        QList<qsizetype> Stellen;
        for (qsizetype i = 0; i < Objekte_.size(); ++i)
            if (Objekte_[i] && Objekte_[i]->inherits(Klasse))
                Stellen.append(i);
        it = Klassen_.insert(k, Stellen);
    }
    return Lebende(*it);
}

TKomponentenIndex::TKomponentenIndex(const QObject* Fenster)
    : TKomponentenIndex(Fenster, nullptr)
{
}

TKomponentenIndex::TKomponentenIndex(const QObject* Fenster, TKomponentenBestand* Bestand)
    : Fenster_(Fenster)
{
    if (!Fenster || Aktiv(Fenster))
        return;
    if (Bestand) {
        Bestand->Angleichen(Fenster);
        Bestand_ = Bestand;
    } else {
        Eigener_.Uebernehmen(FensterKomponenten(Fenster));
    }
    AktiveIndizes.push_back(this);
    Aktiviert_ = true;
}

TKomponentenIndex::~TKomponentenIndex()
{
    if (!Aktiviert_)
        return;
    for (auto it = AktiveIndizes.begin(); it != AktiveIndizes.end(); ++it)
        if (*it == this) {
            AktiveIndizes.erase(it);
            break;
        }
}

const TKomponentenIndex* TKomponentenIndex::Aktiv(const QObject* Fenster)
{
    for (const TKomponentenIndex* i : AktiveIndizes)
        if (i->Fenster_ == Fenster)
            return i;
    return nullptr;
}

QList<QObject*> TKomponentenIndex::Alle() const { return Bestand_->Alle(); }

QList<QObject*> TKomponentenIndex::MitNamen(const QString& Name) const { return Bestand_->MitNamen(Name); }

QList<QObject*> TKomponentenIndex::DerKlasse(const char* Klasse) const { return Bestand_->DerKlasse(Klasse); }

QList<QObject*> KomponentenDes(const QObject* Fenster)
{
    if (!Fenster)
        return {};
    if (const TKomponentenIndex* i = TKomponentenIndex::Aktiv(Fenster))
        return i->Alle();
    return FensterKomponenten(Fenster);
}

QList<QObject*> KomponentenMitNamen(const QObject* Fenster, const QString& Name)
{
    if (!Fenster || Name.trimmed().isEmpty())
        return {};
    if (const TKomponentenIndex* i = TKomponentenIndex::Aktiv(Fenster))
        return i->MitNamen(Name);
    QList<QObject*> Liste;
    const QStringView Gesucht = Getrimmt(Name);
    for (QObject* o : FensterKomponenten(Fenster))
        if (NamenGleich(Getrimmt(o->objectName()), Gesucht))
            Liste.append(o);
    return Liste;
}

QList<QWidget*> ControlsMitNamen(const QObject* Fenster, const QString& Name)
{
    QList<QWidget*> Liste;
    for (QObject* o : KomponentenMitNamen(Fenster, Name))
        if (o->isWidgetType())
            Liste.append(static_cast<QWidget*>(o));
    return Liste;
}

} // namespace korv
