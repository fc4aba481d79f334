// What a described window shows beyond its bound fields: the state, due-date and material
// colours of its lists, the amounts the user's options hide, and the edit pairs laid out side by
// side as their panel is resized.
#include "shell/datenfenster/DatenfensterForm.h"

#include "controls/EditPaare.h"
#include "controls/Komponenten.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/business/Belegfarben.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/settings/EinstellLib.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Keeps a control hidden: every later show (a window's own code that shows a group of controls
// together, a cancel that shows its boxes again) is undone before the control is painted.
class TVerborgenHalter : public QObject {
public:
    explicit TVerborgenHalter(QWidget* Control)
        : QObject(Control)
    {
        Control->hide();
        Control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        if (Event->type() == QEvent::ShowToParent)
            static_cast<QWidget*>(Objekt)->hide();
        return false;
    }
};

// Gives the width 0 to every column of the list that the option hides: its title holds the
// kind's word, or it shows one of the named fields.
void SpaltenVerbergen(TDBGrid_plus* Grid, const TVerbergenBeschreibung& V)
{
    data::DatasetModel* Modell = Grid->Modell();
    if (!Modell)
        return;
    const QString Wort = SpaltenWort(V.Art);
    for (int c = 0; c < Modell->columnCount(); ++c) {
        const QString Titel = Modell->headerData(c, Qt::Horizontal).toString();
        const data::Field* f = Modell->fieldAt(c);
        bool weg = !Wort.isEmpty() && Titel.contains(Wort, Qt::CaseInsensitive);
        for (const QString& s : V.Spalten)
            weg = weg || (f && TextGleich(f->fieldName(), s));
        if (weg)
            Grid->SpaltenbreiteSetzen(c, 0);
    }
}

// What a coloured list decides by: the settings read at creation and the coloured columns of
// the query as last opened.
struct TListenfarbStand {
    TBelegfarbenEinstellungen Einstellungen;
    TFarbspalten Spalten;
    // The material codes of the orders painted since the query last opened.
    TMaterialCodeSpeicher MaterialCodes;
    // The moment the painting under way judges by (a day number with time): every cell of one
    // painting is judged at one moment, and the local clock, which looks up the time zone at
    // each reading, is read once per painting instead of once per cell.
    std::optional<double> MalZeitpunkt;
    double Zeitpunkt() const { return MalZeitpunkt ? *MalZeitpunkt : DatenbankJetzt(); }
};

// Starts each painting of a coloured list's area with the moment it judges by; the moment is
// forgotten as the event loop goes on, so that a rule asked outside a painting reads the clock.
class TMalZeitpunktSetzer : public QObject {
public:
    TMalZeitpunktSetzer(QWidget* Flaeche, std::shared_ptr<TListenfarbStand> Stand)
        : QObject(Flaeche)
        , Stand_(std::move(Stand))
    {
        Flaeche->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            const bool Vergessen = !Stand_->MalZeitpunkt;
            Stand_->MalZeitpunkt = DatenbankJetzt();
            if (Vergessen)
                QMetaObject::invokeMethod(
                    this, [Stand = Stand_] { Stand->MalZeitpunkt.reset(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(Objekt, Event);
    }

private:
    std::shared_ptr<TListenfarbStand> Stand_;
};

} // namespace

void TDatenfensterForm::BeschriebeneDarstellungEinrichten()
{
    for (const TTabellenBeschreibung& t : std::as_const(Beschreibung_->Tabellen)) {
        TDatenfensterTabelle* T = Kern_.Tabelle(t.Tabelle);
        TDBGrid_plus* Grid = T ? DBG(*T) : nullptr;
        if (!t.Zellfarben || !Grid || !T->FDQ)
            continue;
        const TFarbListe Liste = *t.Zellfarben;
        auto Stand = std::make_shared<TListenfarbStand>();
        try {
            Stand->Einstellungen = BelegfarbenLesen(Liste);
        } catch (const std::exception& e) {
            LogZeileSchreiben(objectName() + u" Listenfarben: "_s + QString::fromUtf8(e.what()), true, 1);
        }
        data::Dataset* Q = T->FDQ;
        auto SpaltenLesen = [Q, Stand] {
            QStringList Beschriftungen;
            for (int i = 0; i < Q->fieldCount(); ++i)
                Beschriftungen << Q->field(i)->displayLabel();
            Stand->Spalten = FarbspaltenErmitteln(Beschriftungen, Stand->Einstellungen.TerminFelder,
                                                  Stand->Einstellungen.MaterialSpalte);
            Stand->MaterialCodes.Leeren();
        };
        if (Q->isOpen())
            SpaltenLesen();
        connect(Q, &data::Dataset::afterOpen, this, SpaltenLesen);
        new TMalZeitpunktSetzer(Grid->viewport(), Stand);
        Grid->SetZellfarbe([Liste, Stand](data::Dataset& Zeile, const QString& Feld, int& Schrift, int& HiGru) {
            const data::Field* ID = Zeile.findField(feld::WSA_ID);
            auto MaterialCode = [&Zeile, ID, Stand] {
                return Stand->MaterialCodes.Code(Zeile, Zeile.recNo() - 1, ID->index());
            };
            const TZellfarbe f = ZellfarbeDerZeile(Liste, Stand->Einstellungen, Stand->Spalten, Zeile, Feld,
                                                   Stand->Zeitpunkt(),
                                                   ID ? std::function<int()>(MaterialCode) : nullptr);
            Schrift = f.Schrift;
            HiGru = f.HiGru;
            return f.Gefaerbt();
        });
    }

    for (const TVerbergenBeschreibung& v : std::as_const(Beschreibung_->Verbergen)) {
        // The names resolve whether the option is on or not: a misspelt one shows at every start,
        // not first on the workstation of the user who hides the amounts.
        QList<QWidget*> Controls;
        QList<TDBGrid_plus*> Listen;
        for (const QString& Name : v.Controls) {
            if (QWidget* c = TextLeer(Name) ? nullptr : WinControlNachName(Name, this))
                Controls << c;
            else
                BeschreibungFehlt(u"Control "_s + Name);
        }
        for (const QString& Name : v.Listen) {
            if (auto* Grid = TextLeer(Name) ? nullptr : qobject_cast<TDBGrid_plus*>(WinControlNachName(Name, this)))
                Listen << Grid;
            else
                BeschreibungFehlt(u"Liste "_s + Name);
        }
        if (!EinstellungBool(v.Schluessel, false, BereichAktuellerBenutzer))
            continue;
        Verborgen_.append(v.Art);
        for (QWidget* c : std::as_const(Controls))
            new TVerborgenHalter(c);
        for (TDBGrid_plus* Grid : std::as_const(Listen)) {
            SpaltenVerbergen(Grid, v);
            // A list builds its columns anew when its query opens with other fields, and takes
            // its stored layout then: the option holds over both.
            QPointer<TDBGrid_plus> g = Grid;
            connect(Grid->model(), &QAbstractItemModel::modelReset, this, [g, v] {
                if (g)
                    SpaltenVerbergen(g, v);
            });
        }
    }

    for (const TEditPaareBeschreibung& p : std::as_const(Beschreibung_->EditPaare))
        for (const QString& f : EditPaareEinrichten(this, p))
            BeschreibungFehlt(f);
}

} // namespace korv
