// A data window used only by the record-action tests: contacts as the head table with two line
// tables, their dialog lines and their supplier entry (at most one per contact, its key the
// contact's). Built in code; every component carries the name the shared engine looks for.
#pragma once

#include "database/binding/DatControlRec.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "tests/support/Eintippen.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace korv::test {

// Lays out a data window in code: for three tables a grid with its actions and buttons, and beside
// them the edits for the current record. The constructor creates the controls first, then
// registers each table with the roles of its actions, and calls FormCreate() last, because the
// registration hands over pointers to controls that must exist by then. The overrides supply what
// is particular to this window: the field bindings, the items of the box and a default date. The
// public pointers and the counter let a test work the window and look at the outcome.
class TF_Aktionstest : public TDatenfensterForm {
public:
    // The grid, actions and buttons of one table.
    struct TListe {
        TDBGrid_plus* Grid = nullptr;
        QAction* Neu = nullptr;
        QAction* Aendern = nullptr;
        QAction* Loeschen = nullptr;
        QAction* Abbrechen = nullptr;
        // Stays null for a list built without MitSuche, so it needs a check before use.
        QAction* Suchen = nullptr;
        QPushButton* BNeu = nullptr;
        QPushButton* BAendern = nullptr;
        QPushButton* BLoeschen = nullptr;
        QPushButton* BAbbrechen = nullptr;
    };

    // With a list: a salutation box bound as boxes are bound that count a change without the
    // focus, its items filled by the window when it is created.
    explicit TF_Aktionstest(bool MitListe = false)
        : MitListe_(MitListe)
    {
        setObjectName(QStringLiteral("TF_Aktionstest"));
        setWindowTitle(QStringLiteral("Aktionstest"));
        resize(900, 640);
        // Each list takes 188 pixels from its y: 150 for the grid, a gap of 10 and 28 for the
        // buttons. Steps of 210 keep the lists apart, and the last one ends at 430 + 188 = 618,
        // inside the height of 640.
        Kontakte = ListeAnlegen(QStringLiteral("Kontakte"), 10, true);
        Dialog = ListeAnlegen(QStringLiteral("Dialog"), 220, false);
        Lieferant = ListeAnlegen(QStringLiteral("Lieferant"), 430, false);
        // The y values put the edits level with the list of their own table, 30 apart for a height
        // of 24.
        E_Name = Edit(QStringLiteral("E_Name"), 10);
        E_Vorname = Edit(QStringLiteral("E_Vorname"), 40);
        E_Ort = Edit(QStringLiteral("E_Ort"), 70);
        E_LetzteAenderungVon = Edit(QStringLiteral("E_LetzteAenderungVon"), 100);
        E_Kurztext = Edit(QStringLiteral("E_Kurztext"), 220);
        E_KommMittel = Edit(QStringLiteral("E_KommMittel"), 250);
        E_Datum = Edit(QStringLiteral("E_Datum"), 280);
        E_Kurzname = Edit(QStringLiteral("E_Kurzname"), 430);
        if (MitListe_) {
            Cob_Anrede = new QComboBox(this);
            Cob_Anrede->setObjectName(QStringLiteral("Cob_Anrede"));
            Cob_Anrede->setGeometry(560, 130, 200, 24);
        }
        // The first name is the key by which Kopf(), Zeilen() and Lieferanten() find the table,
        // the second the ending ListeAnlegen() put on the component names. Change either only
        // together with its counterpart.
        Registrieren(QStringLiteral("KONTAKTE"), QStringLiteral("Kontakte"), true, Kontakte, E_Name);
        Registrieren(QStringLiteral("DIALOG"), QStringLiteral("Dialog"), false, Dialog, E_Kurztext);
        Registrieren(QStringLiteral("LIEFERANT"), QStringLiteral("Lieferant"), false, Lieferant,
                     E_Kurzname);
        // While this constructor runs, virtual calls end at this class: overrides in a class
        // derived from it would not be reached from here.
        FormCreate();
    }

    // The result of the lookup is dereferenced unchecked, so the name must match the one
    // registered in the constructor exactly.
    TDatenfensterTabelle& Kopf() { return *Kern().Tabelle(QStringLiteral("KONTAKTE")); }
    TDatenfensterTabelle& Zeilen() { return *Kern().Tabelle(QStringLiteral("DIALOG")); }
    TDatenfensterTabelle& Lieferanten() { return *Kern().Tabelle(QStringLiteral("LIEFERANT")); }

    // Plain pointers without ownership: the grids, actions and buttons are children of the window,
    // which deletes them.
    TListe Kontakte, Dialog, Lieferant;
    QLineEdit* E_Name = nullptr;
    QLineEdit* E_Vorname = nullptr;
    QLineEdit* E_Ort = nullptr;
    QLineEdit* E_LetzteAenderungVon = nullptr;
    QLineEdit* E_Kurztext = nullptr;
    QLineEdit* E_KommMittel = nullptr;
    QLineEdit* E_Datum = nullptr;
    QLineEdit* E_Kurzname = nullptr;
    // Null unless the window was built with MitListe; ControlsBinden() and ListenFuellen() test
    // this pointer, not the flag.
    QComboBox* Cob_Anrede = nullptr;
    // How often the new-record action ran, of any table.
    int NeuAusgefuehrt = 0;
    // The day the window's default-value routine puts into a new dialog line.
    int StandardDatum = 45000;

protected:
    void ControlsBinden() override
    {
        const QString k = QStringLiteral("KONTAKTE");
        // Bound with no control: the column belongs to the binding though no edit shows it. The
        // key columns of the line tables are bound the same way.
        FeldBinden(k, nullptr, QStringLiteral("KT_ID"));
        FeldBinden(k, E_Name, QStringLiteral("KT_Name"));
        FeldBinden(k, E_Vorname, QStringLiteral("KT_Vorname"));
        FeldBinden(k, E_Ort, QStringLiteral("KT_Ort"));
        FeldBinden(k, E_LetzteAenderungVon, QStringLiteral("KT_LastChange_User"));
        const QString d = QStringLiteral("DIALOG");
        FeldBinden(d, nullptr, QStringLiteral("DLG_Kontakt_ID"));
        FeldBinden(d, nullptr, QStringLiteral("DLG_Zeile"));
        FeldBinden(d, E_Kurztext, QStringLiteral("DLG_Kurztext"));
        FeldBinden(d, E_KommMittel, QStringLiteral("DLG_KommMittel"));
        FeldBinden(d, E_Datum, QStringLiteral("DLG_Datum_Zahl"));
        const QString l = QStringLiteral("LIEFERANT");
        FeldBinden(l, nullptr, QStringLiteral("LFT_Kontakt_ID"));
        FeldBinden(l, E_Kurzname, QStringLiteral("LFT_Kurzname"));
        if (Cob_Anrede)
            FeldBinden(k, Cob_Anrede, QStringLiteral("KT_Anrede"));
    }
    void ListenFuellen() override
    {
        if (Cob_Anrede)
            Cob_Anrede->addItems({QStringLiteral("Herr"), QStringLiteral("Frau")});
    }
    void A_NeuExecute(TDatenfensterTabelle& T) override
    {
        // Counted before the base class acts, so a call counts even when no new record comes of
        // it.
        ++NeuAusgefuehrt;
        TDatenfensterForm::A_NeuExecute(T);
    }
    std::function<void()> StandardWerte(const TDatenfensterTabelle& T) override
    {
        // An empty function stands for a table without defaults; calling it would throw, so it has
        // to be tested first.
        if (T.Tabelle != QStringLiteral("DIALOG"))
            return {};
        // StandardDatum is read when the function runs, not when it is handed out, so a test can
        // still change the day after building the window. The captured pointer ties the function
        // to the window's lifetime.
        return [this] {
            // The value goes both into the record array and, as text, into the edit, so that the
            // two agree.
            ControlRecWertSetzen(Kern().FormRecArr, QStringLiteral("DLG_Datum_Zahl"), StandardDatum, true);
            E_Datum->setText(QString::number(StandardDatum));
        };
    }

private:
    bool MitListe_ = false;
    QLineEdit* Edit(const QString& Name, int y)
    {
        auto* e = new QLineEdit(this);
        e->setObjectName(Name);
        e->setGeometry(560, y, 200, 24);
        return e;
    }
    QAction* Action(const QString& Name, const QString& Text)
    {
        auto* a = new QAction(Text, this);
        a->setObjectName(Name);
        return a;
    }
    QPushButton* Knopf(const QString& Name, const QString& Text, int x, int y)
    {
        auto* b = new QPushButton(Text, this);
        b->setObjectName(Name);
        b->setGeometry(x, y, 90, 28);
        return b;
    }
    // Teil completes each component name: "Dialog" gives DBG_Dialog, A_Neu_Dialog and Bneu_Dialog,
    // with a small letter after the B of a button. With y = 220 the buttons sit at 380.
    TListe ListeAnlegen(const QString& Teil, int y, bool MitSuche)
    {
        TListe l;
        l.Grid = new TDBGrid_plus(this);
        l.Grid->setObjectName(QStringLiteral("DBG_") + Teil);
        l.Grid->setGeometry(10, y, 540, 150);
        l.Neu = Action(QStringLiteral("A_Neu_") + Teil, QStringLiteral("Neu"));
        l.Aendern = Action(QStringLiteral("A_Aendern_") + Teil, QStringLiteral("Ändern"));
        l.Loeschen = Action(QStringLiteral("A_Loeschen_") + Teil, QStringLiteral("Löschen"));
        l.Abbrechen = Action(QStringLiteral("A_Abbrechen_") + Teil, QStringLiteral("Abbrechen"));
        if (MitSuche)
            l.Suchen = Action(QStringLiteral("A_Suchen_") + Teil, QStringLiteral("Suche"));
        l.BNeu = Knopf(QStringLiteral("Bneu_") + Teil, QStringLiteral("Neu"), 10, y + 160);
        l.BAendern = Knopf(QStringLiteral("Baendern_") + Teil, QStringLiteral("Ändern"), 110, y + 160);
        l.BLoeschen = Knopf(QStringLiteral("Bloeschen_") + Teil, QStringLiteral("Löschen"), 210, y + 160);
        l.BAbbrechen = Knopf(QStringLiteral("Babbrechen_") + Teil, QStringLiteral("Abbrechen"), 310, y + 160);
        return l;
    }
    void Registrieren(const QString& Tabelle, const QString& Teil, bool IstKopf, const TListe& l,
                      QWidget* Fokus)
    {
        // The roles are stated here explicitly, not left to be read from the action names.
        QList<QPair<TAktionsRolle, QAction*>> actions{{TAktionsRolle::Neu, l.Neu},
                                                      {TAktionsRolle::Aendern, l.Aendern},
                                                      {TAktionsRolle::Loeschen, l.Loeschen},
                                                      {TAktionsRolle::Abbrechen, l.Abbrechen}};
        // Appended only when it exists, so that no null action is registered.
        if (l.Suchen)
            actions.append({TAktionsRolle::Suchen, l.Suchen});
        // The values are matched by position, so their order must follow the members of the
        // registered type. Each button is paired with the action it stands for; the search has no
        // button here.
        TabelleRegistrieren({Tabelle, Teil, IstKopf, l.Grid, actions,
                             {{l.BNeu, l.Neu}, {l.BAendern, l.Aendern}, {l.BLoeschen, l.Loeschen},
                              {l.BAbbrechen, l.Abbrechen}},
                             Fokus, nullptr});
    }
};

} // namespace korv::test
