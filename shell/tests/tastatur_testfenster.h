// A data window used only by the key, grid-click and page-change tests: contacts as the head
// table above a page control whose pages hold the contact's own fields, its dialog lines and its
// follow-ups, each line table with its grid, edits and buttons.
#pragma once

#include "platform/ui/ButtonedEdit.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace korv::test {

// The constructor builds the window in a fixed order: controls first, then three table
// registrations that take those controls as pointers, then FormCreate. ControlsBinden says which
// column belongs to which control, using the same table keys. A test reaches the widgets through
// the public members or by object name, which repeats the member's name.
class TF_Tastenfenster : public TDatenfensterForm {
public:
    TF_Tastenfenster()
    {
        setObjectName(QStringLiteral("TF_Tastenfenster"));
        setWindowTitle(QStringLiteral("Tastenfenster"));
        // At this size nothing is cut off or covered: the head grid ends at y 179, the page
        // control begins at 190 and reaches to x 809 and y 549.
        resize(820, 560);
        DBG_Kontakte = Grid(this, "DBG_Kontakte", {10, 10, 500, 170});
        Eschnellsuche = Edit(this, "Eschnellsuche", {530, 10, 150, 24});
        L_Treffer = new QLabel(this);
        L_Treffer->setObjectName(QStringLiteral("L_Treffer"));
        L_Treffer->setGeometry(530, 40, 150, 24);

        // The page control has to exist before the first Seite call, which adds its page through
        // PC.
        PC = new QTabWidget(this);
        PC->setObjectName(QStringLiteral("PC"));
        PC->setGeometry(10, 190, 800, 360);
        // The pages get the indexes 0, 1 and 2 in the order of these calls. The first one added
        // becomes the current page; widgets on the others are not visible until their tab is
        // chosen.
        TS_Kontakt = Seite("TS_Kontakt", "Kontakt");
        TS_Dialog = Seite("TS_Dialog", "Dialog");
        TS_Kontaktaufnahme = Seite("TS_Kontaktaufnahme", "Kontaktaufnahme");

        // Places count from the page's corner and leave gaps: the rows at 10, 40 and 70 are 24
        // high, the memo covers 100 to 179, the buttons begin at 200. A click at a widget's middle
        // therefore meets that widget and no neighbour.
        E_Name = Edit(TS_Kontakt, "E_Name", {10, 10, 200, 24});
        E_Vorname = Edit(TS_Kontakt, "E_Vorname", {10, 40, 200, 24});
        E_Ort = new ui::ButtonedEdit(TS_Kontakt);
        E_Ort->setObjectName(QStringLiteral("E_Ort"));
        E_Ort->setGeometry(10, 70, 200, 24);
        E_Ort->setLeftButtonVisible(true);
        E_Ort->setRightButtonVisible(true);
        M_Info = new QPlainTextEdit(TS_Kontakt);
        M_Info->setObjectName(QStringLiteral("M_Info"));
        M_Info->setGeometry(10, 100, 300, 80);
        // The actions have the window as parent, not a page, and nothing is connected to them
        // here; the registrations below list them by role.
        A_Neu = Action("A_Neu", "Neu");
        A_Aendern = Action("A_Aendern", "Ändern");
        A_Loeschen = Action("A_Loeschen", "Löschen");
        A_Abbrechen = Action("A_Abbrechen", "Abbrechen");
        A_Suchen = Action("A_Suchen", "Suche");
        // Knopf sets neither text nor connection. A button is tied to its action only by the pairs
        // handed to TabelleRegistrieren.
        Bneu = Knopf(TS_Kontakt, "Bneu", {10, 200, 90, 28});
        Baendern = Knopf(TS_Kontakt, "Baendern", {10, 240, 90, 28});
        Bloeschen = Knopf(TS_Kontakt, "Bloeschen", {110, 200, 90, 28});
        Bsuchen = Knopf(TS_Kontakt, "Bsuchen", {210, 200, 90, 28});
        Babbrechen = Knopf(TS_Kontakt, "Babbrechen", {310, 200, 90, 28});

        DBG_Dialog = Grid(TS_Dialog, "DBG_Dialog", {10, 10, 400, 150});
        E_Kurztext = Edit(TS_Dialog, "E_Kurztext", {420, 10, 200, 24});
        E_KommMittel = Edit(TS_Dialog, "E_KommMittel", {420, 40, 200, 24});
        A_neu_Dialog = Action("A_neu_Dialog", "Neu");
        A_Aendern_Dialog = Action("A_Aendern_Dialog", "Ändern");
        A_Loeschen_Dialog = Action("A_Loeschen_Dialog", "Löschen");
        A_Abbrechen_Dialog = Action("A_Abbrechen_Dialog", "Abbrechen");
        BzeileNeu = Knopf(TS_Dialog, "BzeileNeu", {10, 200, 90, 28});
        BzeileAendern = Knopf(TS_Dialog, "BzeileAendern", {10, 240, 90, 28});
        BzeileLoeschen = Knopf(TS_Dialog, "BzeileLoeschen", {110, 200, 90, 28});
        BzeileAbbrechen = Knopf(TS_Dialog, "BzeileAbbrechen", {210, 200, 90, 28});

        DBG_Kontaktaufnahme = Grid(TS_Kontaktaufnahme, "DBG_Kontaktaufnahme", {10, 10, 400, 150});
        E_KTA_Text1 = Edit(TS_Kontaktaufnahme, "E_KTA_Text1", {420, 10, 200, 24});
        A_neu_Kontaktaufnahme = Action("A_neu_Kontaktaufnahme", "Neu");
        A_Aendern_Kontaktaufnahme = Action("A_Aendern_Kontaktaufnahme", "Ändern");
        A_Loeschen_Kontaktaufnahme = Action("A_Loeschen_Kontaktaufnahme", "Löschen");
        A_Abbrechen_Kontaktaufnahme = Action("A_Abbrechen_Kontaktaufnahme", "Abbrechen");

        // The registrations copy the pointer values, so they must come after the controls and
        // actions are created. This table alone passes true and has a Suchen role; its grid sits
        // on the window itself, while the other two grids sit on pages.
        TabelleRegistrieren({QStringLiteral("KONTAKTE"), QStringLiteral("Kontakte"), true, DBG_Kontakte,
                             {{TAktionsRolle::Neu, A_Neu},
                              {TAktionsRolle::Aendern, A_Aendern},
                              {TAktionsRolle::Loeschen, A_Loeschen},
                              {TAktionsRolle::Abbrechen, A_Abbrechen},
                              {TAktionsRolle::Suchen, A_Suchen}},
                             {{Bneu, A_Neu},
                              {Baendern, A_Aendern},
                              {Bloeschen, A_Loeschen},
                              {Bsuchen, A_Suchen},
                              {Babbrechen, A_Abbrechen}},
                             E_Name, nullptr});
        TabelleRegistrieren({QStringLiteral("DIALOG"), QStringLiteral("Dialog"), false, DBG_Dialog,
                             {{TAktionsRolle::Neu, A_neu_Dialog},
                              {TAktionsRolle::Aendern, A_Aendern_Dialog},
                              {TAktionsRolle::Loeschen, A_Loeschen_Dialog},
                              {TAktionsRolle::Abbrechen, A_Abbrechen_Dialog}},
                             {{BzeileNeu, A_neu_Dialog},
                              {BzeileAendern, A_Aendern_Dialog},
                              {BzeileLoeschen, A_Loeschen_Dialog},
                              {BzeileAbbrechen, A_Abbrechen_Dialog}},
                             E_Kurztext, nullptr});
        // The list of button pairs is empty because this page has no buttons: its four actions are
        // given by role only.
        TabelleRegistrieren({QStringLiteral("KONTAKTAUFNAHME"), QStringLiteral("Kontaktaufnahme"), false,
                             DBG_Kontaktaufnahme,
                             {{TAktionsRolle::Neu, A_neu_Kontaktaufnahme},
                              {TAktionsRolle::Aendern, A_Aendern_Kontaktaufnahme},
                              {TAktionsRolle::Loeschen, A_Loeschen_Kontaktaufnahme},
                              {TAktionsRolle::Abbrechen, A_Abbrechen_Kontaktaufnahme}},
                             {},
                             E_KTA_Text1, nullptr});
        // Comes last because it may rely on the tables and controls above. A virtual call made
        // while this constructor runs reaches the overrides of this class, ControlsBinden among
        // them, but not those of a class derived from it.
        FormCreate();
    }

    // This function hides the base class's template of the same name, so the call inside has to
    // name the base class.
    static TF_Tastenfenster* Fensterzeigen(bool FormImHintergrund)
    {
        return TDatenfensterForm::Fensterzeigen<TF_Tastenfenster>(FormImHintergrund);
    }

    // The key must be spelled exactly as in the constructor's registration, since the pointer
    // Tabelle gives is dereferenced at once. The same holds for the next two.
    TDatenfensterTabelle& Kopf() { return *Kern().Tabelle(QStringLiteral("KONTAKTE")); }
    TDatenfensterTabelle& Dialog() { return *Kern().Tabelle(QStringLiteral("DIALOG")); }
    TDatenfensterTabelle& Kontaktaufnahme() { return *Kern().Tabelle(QStringLiteral("KONTAKTAUFNAHME")); }

    // None of these pointers has an initial value; each is usable only after its assignment in the
    // constructor. The objects belong to their Qt parents and are deleted with them.
    TDBGrid_plus* DBG_Kontakte;
    QLineEdit* Eschnellsuche;
    QLabel* L_Treffer;
    QTabWidget* PC;
    QWidget* TS_Kontakt;
    QWidget* TS_Dialog;
    QWidget* TS_Kontaktaufnahme;
    QLineEdit* E_Name;
    QLineEdit* E_Vorname;
    ui::ButtonedEdit* E_Ort;
    QPlainTextEdit* M_Info;
    QAction *A_Neu, *A_Aendern, *A_Loeschen, *A_Abbrechen, *A_Suchen;
    QPushButton *Bneu, *Baendern, *Bloeschen, *Bsuchen, *Babbrechen;
    TDBGrid_plus* DBG_Dialog;
    QLineEdit* E_Kurztext;
    QLineEdit* E_KommMittel;
    QAction *A_neu_Dialog, *A_Aendern_Dialog, *A_Loeschen_Dialog, *A_Abbrechen_Dialog;
    QPushButton *BzeileNeu, *BzeileAendern, *BzeileLoeschen, *BzeileAbbrechen;
    TDBGrid_plus* DBG_Kontaktaufnahme;
    QLineEdit* E_KTA_Text1;
    QAction *A_neu_Kontaktaufnahme, *A_Aendern_Kontaktaufnahme, *A_Loeschen_Kontaktaufnahme,
        *A_Abbrechen_Kontaktaufnahme;

protected:
    void ControlsBinden() override
    {
        const QString k = QStringLiteral("KONTAKTE");
        // A null control binds a column that has no widget on the page. The line tables do this
        // for two columns each.
        FeldBinden(k, nullptr, QStringLiteral("KT_ID"));
        FeldBinden(k, E_Name, QStringLiteral("KT_Name"));
        FeldBinden(k, E_Vorname, QStringLiteral("KT_Vorname"));
        FeldBinden(k, E_Ort, QStringLiteral("KT_Ort"));
        FeldBinden(k, M_Info, QStringLiteral("KT_Info"));
        const QString d = QStringLiteral("DIALOG");
        FeldBinden(d, nullptr, QStringLiteral("DLG_Kontakt_ID"));
        FeldBinden(d, nullptr, QStringLiteral("DLG_Zeile"));
        FeldBinden(d, E_Kurztext, QStringLiteral("DLG_Kurztext"));
        FeldBinden(d, E_KommMittel, QStringLiteral("DLG_KommMittel"));
        const QString a = QStringLiteral("KONTAKTAUFNAHME");
        FeldBinden(a, nullptr, QStringLiteral("KTA_KTID"));
        FeldBinden(a, nullptr, QStringLiteral("KTA_Zeile"));
        FeldBinden(a, E_KTA_Text1, QStringLiteral("KTA_Text1"));
    }

private:
    // The helpers give each widget its parent at creation, which owns it from then on. Grid, Edit
    // and Knopf are static because they need only their arguments; Seite and Action use the
    // window.
    static TDBGrid_plus* Grid(QWidget* Eltern, const char* Name, const QRect& Platz)
    {
        auto* g = new TDBGrid_plus(Eltern);
        g->setObjectName(QString::fromLatin1(Name));
        g->setGeometry(Platz);
        return g;
    }
    static QLineEdit* Edit(QWidget* Eltern, const char* Name, const QRect& Platz)
    {
        auto* e = new QLineEdit(Eltern);
        e->setObjectName(QString::fromLatin1(Name));
        e->setGeometry(Platz);
        return e;
    }
    static QPushButton* Knopf(QWidget* Eltern, const char* Name, const QRect& Platz)
    {
        auto* b = new QPushButton(Eltern);
        b->setObjectName(QString::fromLatin1(Name));
        b->setGeometry(Platz);
        return b;
    }
    // The page is created without a parent; addTab puts it into the page control, which then owns
    // it. Its place needs no setting, as the page control lays it out.
    QWidget* Seite(const char* Name, const char* Titel)
    {
        auto* s = new QWidget;
        s->setObjectName(QString::fromLatin1(Name));
        PC->addTab(s, QString::fromUtf8(Titel));
        return s;
    }
    // The caption is read as UTF-8 because of its umlauts: read as Latin-1, the two bytes of the
    // "Ä" in "Ändern" would become two characters.
    QAction* Action(const char* Name, const char* Caption)
    {
        auto* a = new QAction(QString::fromUtf8(Caption), this);
        a->setObjectName(QString::fromLatin1(Name));
        return a;
    }
};

} // namespace korv::test
