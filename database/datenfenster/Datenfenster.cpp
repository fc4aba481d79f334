// The engine object of a data window.
#include "database/datenfenster/Datenfenster.h"

#include "core/TextVergleich.h"

#include <QObject>

namespace korv {

// The single empty record fills slot 0, so the first record a window appends lands at index 1,
// where ControlRecsZuordnen starts.
TDatenfensterKern::TDatenfensterKern()
    : FormRecArr{TDatControlRec{}}
{
}

TDatenfensterTabelle& TDatenfensterKern::TabelleHinzufuegen(const QString& Tabelle,
                                                            const QString& NamensTeil, bool Kopf,
                                                            data::Dataset* FDQ, TGridZustand* Grid)
{
    // Each table is allocated on its own, so the returned reference and the pointers handed out by
    // the lookups stay valid when Tabellen_ grows.
    auto t = std::make_unique<TDatenfensterTabelle>();
    t->Tabelle = TextTrimmen(Tabelle).toUpper();
    t->NamensTeil = NamensTeil;
    t->Kopf = Kopf;
    t->FDQ = FDQ;
    t->Grid = Grid;
    if (Grid) {
        Grid->AktuelleTabelle = t->Tabelle;
        Grid->FDQ = FDQ;
    }
    Tabellen_.push_back(std::move(t));
    return *Tabellen_.back();
}

TDatenfensterTabelle* TDatenfensterKern::Tabelle(const QString& Name)
{
    return const_cast<TDatenfensterTabelle*>(std::as_const(*this).Tabelle(Name));
}

const TDatenfensterTabelle* TDatenfensterKern::Tabelle(const QString& Name) const
{
    for (const auto& t : Tabellen_)
        if (TextGleich(t->Tabelle, Name) || TextGleich(t->NamensTeil, Name))
            return t.get();
    return nullptr;
}

const TDatenfensterTabelle* TDatenfensterKern::TabelleZurListe(const QString& Liste) const
{
    const QString name = TextTrimmen(Liste);
    if (!name.startsWith(QStringLiteral("AL_"), Qt::CaseInsensitive))
        return nullptr;
    for (const auto& t : Tabellen_)
        if (TextGleich(t->NamensTeil, name.mid(3)))
            return t.get();
    return nullptr;
}

std::optional<TAktionsRolle> TDatenfensterKern::AktionsRolle(const QObject* Action) const
{
    // Actions are matched by address; one registered with two tables gets its role from the table
    // added first.
    for (const auto& t : Tabellen_)
        for (const TAktionsEintrag& a : t->Aktionen)
            if (a.Action == Action)
                return a.Rolle;
    return std::nullopt;
}

TDatenfensterTabelle* TDatenfensterKern::KopfTabelle()
{
    for (const auto& t : Tabellen_)
        if (t->Kopf)
            return t.get();
    return nullptr;
}

QList<TDatenfensterTabelle*> TDatenfensterKern::Tabellen() const
{
    QList<TDatenfensterTabelle*> l;
    // The head table is asked and locked first, whatever the order of registration.
    for (const auto& t : Tabellen_)
        if (t->Kopf)
            l.append(t.get());
    for (const auto& t : Tabellen_)
        if (!t->Kopf)
            l.append(t.get());
    return l;
}

QString TDatenfensterKern::KopfTabelleFuer(const TDatenfensterTabelle& T) const
{
    if (T.Kopf)
        return {};
    for (const auto& t : Tabellen_)
        if (t->Kopf)
            return t->Tabelle;
    return {};
}

QStringList TDatenfensterKern::Zeilentabellen() const
{
    QStringList l;
    for (const auto& t : Tabellen_)
        if (!t->Kopf && l.size() < 4)
            l.append(t->Tabelle);
    return l;
}

void TDatenfensterKern::ControlRecsZuordnen()
{
    for (const auto& t : Tabellen_) {
        // 0 and -1 mark an empty range, and Letzte < Erste also tells the first hit from later
        // ones. With hits in slots 3, 4 and 5, slot 3 sets both ends and the others move only the
        // last, giving 3 to 5. A table's records must lie side by side, or the range takes in
        // slots of other tables.
        t->ErsteControlRec = 0;
        t->LetzteControlRec = -1;
        // Records appended beyond Control_Count, as the change stamps can be, stay outside the
        // ranges; the size test keeps a count larger than the array from reading past its end.
        for (int i = 1; i <= Control_Count && i < FormRecArr.size(); ++i) {
            if (!TextGleich(FormRecArr[i].Tabelle, t->Tabelle))
                continue;
            if (t->LetzteControlRec < t->ErsteControlRec)
                t->ErsteControlRec = i;
            t->LetzteControlRec = i;
        }
    }
}

void TDatenfensterKern::AlleZustaendeZuruecksetzen()
{
    for (const auto& t : Tabellen_)
        t->AQ = AQ_ohneZiel;
}

TListenZustand TDatenfensterKern::ListenZustand(const QString& Liste) const
{
    // The key must be trimmed and lowercased just as in ListenZustandSetzen, or a stored state is
    // not found.
    return ListenZustaende_.value(TextTrimmen(Liste).toLower(), TListenZustand::Ruhe);
}

void TDatenfensterKern::ListenZustandSetzen(const QString& Liste, TListenZustand Zustand)
{
    ListenZustaende_.insert(TextTrimmen(Liste).toLower(), Zustand);
}

TDatenfensterKern* KernDesFensters(QObject* Fenster)
{
    // The cast goes sideways from QObject to the carrier class, so it succeeds only for an object
    // that derives from both; otherwise the parent is tried. A null Fenster skips the loop.
    for (QObject* o = Fenster; o; o = o->parent())
        if (auto* t = dynamic_cast<TKernTraeger*>(o))
            return &t->Kern();
    return nullptr;
}

TDatenfensterTabelle* TDatenfensterKern::TabelleMitAenderungen()
{
    for (TDatenfensterTabelle* t : Tabellen())
        if (AenderungVorhanden(FormRecArr, t->AQ, QString()))
            return t;
    return nullptr;
}

void TabelleZuEditCtrl(const TDatContRecArray& RecArr, const QString& EditCtrl, QString& Tabelle)
{
    Tabelle.clear();
    // Records without a control are passed over, since an empty name asked for would otherwise
    // match them.
    for (const TDatControlRec& r : RecArr)
        if (!r.EditCtrl.isEmpty() && TextGleich(r.EditCtrl, EditCtrl)) {
            Tabelle = r.Tabelle;
            return;
        }
}

} // namespace korv
