// A small order window for the scheduler's commands: a description over AUFTRAG with the due
// date, due time and responsible-mechanic controls the real order window has, its labour minutes
// shown from the order's labour lines, the active employees offered as mechanics, and the three
// commands in the list's context menu, calling the scheduler unit as the order window does. The
// computation starts at a fixed moment, so that the working time it finds is the test's.
#pragma once

#include "core/Feldnamen.h"
#include "documents/Fertigstellungstermin.h"
#include "documents/MitarbeiterFenster.h"
#include "documents/tests/mitarbeiter_fixture.h"

#include "database/queries/PlanerAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/ui/DateTimePicker.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace korv::test {

class TF_Testauftrag : public TDatenfensterForm {
public:
    explicit TF_Testauftrag(double Jetzt)
        : Jetzt_(Jetzt)
    {
        setObjectName(QStringLiteral("F_Testauftrag"));
        setWindowTitle(QStringLiteral("Auftrag"));
        resize(900, 500);
        DBG_Auftrag = Teil<TDBGrid_plus>(QStringLiteral("DBG_Auftrag"), 5, 5, 600, 250);
        for (const char* n : {"A_Neu", "A_Aendern", "A_Loeschen", "A_Abbrechen", "A_Suchen"}) {
            auto* a = new QAction(this);
            a->setObjectName(QString::fromLatin1(n));
        }
        int y = 5;
        for (const char* n : {"Bneu", "Baendern", "Bloeschen", "Babbrechen", "Bsuchen"}) {
            Teil<QPushButton>(QString::fromLatin1(n), 620, y, 90, 28);
            y += n[1] == 'n' ? 0 : 32;
        }
        E_Aufgabe = Teil<QLineEdit>(QStringLiteral("E_Aufgabe"), 5, 270, 300, 24);
        E_WSA_DauerMin = Teil<QLineEdit>(QStringLiteral("E_WSA_DauerMin"), 320, 270, 80, 24);
        E_WSA_DauerMin->setReadOnly(true);
        DTPdeadline = Teil<ui::DateTimePicker>(QStringLiteral("DTPdeadline"), 5, 300, 160, 24);
        CoBdeadlineUhrzeit = Teil<QComboBox>(QStringLiteral("CoBdeadlineUhrzeit"), 170, 300, 80, 24);
        Cob_Zustaendig = Teil<QComboBox>(QStringLiteral("Cob_Zustaendig"), 260, 300, 120, 24);
        CoBdeadlineUhrzeit->addItems(UhrzeitenImTakt(15));
        Cob_Zustaendig->addItem(QString());
        for (const TPlanerMitarbeiterZeile& m : TPlanerDatenbankQuelle().AktiveMitarbeiter())
            Cob_Zustaendig->addItem(m.Kurzname);

        Kontextmenue = new QMenu(this);
        for (TTerminBefehl b : {TTerminBefehl::FruehesterTermin, TTerminBefehl::FruehesterTerminAndereSpaet,
                                TTerminBefehl::AuftragsLage})
            connect(Kontextmenue->addAction(TerminBefehlText(b)), &QAction::triggered, this, [this, b] {
                Eingetragen = Fertigstellungsterminberechnen(
                    {this, AuftragsID(), Kopf().AQ, Cob_Zustaendig, E_WSA_DauerMin, DTPdeadline, CoBdeadlineUhrzeit,
                     Jetzt_},
                    b);
            });
        DBG_Auftrag->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(DBG_Auftrag->viewport(), &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { Kontextmenue->popup(DBG_Auftrag->viewport()->mapToGlobal(p)); });

        Beschreiben({.Tabellen = {KopfTabelle(
                         {.Tabelle = tabelle::AUFTRAG,
                          .NamensTeil = QStringLiteral("Auftrag"),
                          .Felder = {{.Feld = feld::WSA_Aufgabe, .Control = QStringLiteral("E_Aufgabe")},
                                     {.Feld = feld::WSA_ErledigenBis_DT, .Control = QStringLiteral("DTPdeadline")},
                                     {.Feld = feld::WSA_ErledigenBis_Zeit,
                                      .Control = QStringLiteral("CoBdeadlineUhrzeit")},
                                     {.Feld = feld::WSA_MitarbeiterZustaendig,
                                      .Control = QStringLiteral("Cob_Zustaendig")}}})},
                     .Menue = {.Anlegen = false}});
    }

    int AuftragsID() const
    {
        const data::Dataset* q = const_cast<TF_Testauftrag*>(this)->Kopf().FDQ;
        return q && q->isOpen() && !q->isEmpty() ? q->findField(QStringLiteral("WSA_ID"))->asInteger() : 0;
    }

    // The context menu's command, chosen by mouse.
    void Befehl(TTerminBefehl b)
    {
        const QRect Zeile = DBG_Auftrag->visualRect(DBG_Auftrag->model()->index(0, 1));
        QWidget* v = DBG_Auftrag->viewport();
        QTest::mouseClick(v, Qt::RightButton, {}, Zeile.center());
        // The menu the list's context-menu request opens.
        emit v->customContextMenuRequested(Zeile.center());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Kontextmenue->isVisible(); })) << "Kein Kontextmenü";
        QAction* a = Kontextmenue->actions().at(int(b));
        QTest::mouseClick(Kontextmenue, Qt::LeftButton, {}, Kontextmenue->actionGeometry(a).center());
    }

    TDBGrid_plus* DBG_Auftrag = nullptr;
    QLineEdit* E_Aufgabe = nullptr;
    QLineEdit* E_WSA_DauerMin = nullptr;
    ui::DateTimePicker* DTPdeadline = nullptr;
    QComboBox* CoBdeadlineUhrzeit = nullptr;
    QComboBox* Cob_Zustaendig = nullptr;
    QMenu* Kontextmenue = nullptr;
    bool Eingetragen = false;

protected:
    // The labour minutes as the order window shows them: its labour lines' seconds / 60.
    void NachGridKlick(const TDatenfensterTabelle& T) override
    {
        if (T.Kopf)
            E_WSA_DauerMin->setText(QString::number(qRound(TPlanerDatenbankQuelle().ArbeitsSekunden(AuftragsID()) / 60.0)));
    }

private:
    template <typename T>
    T* Teil(const QString& Name, int x, int y, int w, int h)
    {
        T* t = new T(this);
        t->setObjectName(Name);
        t->setGeometry(x, y, w, h);
        return t;
    }
    double Jetzt_ = 0;
};

} // namespace korv::test
