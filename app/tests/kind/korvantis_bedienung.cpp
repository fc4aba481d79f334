// The main program with a user at its keyboard, for the tests that start it as a process: it
// starts as the shop starts it, opens the topics named on its command line from the cockpit,
// begins a new record in each, types a value and closes the main window (the topic
// "Einsatzstellen:Berechnen" instead measures a new distance on the route page); every question and
// message is answered as a user answers it ("Ja" to ending and to discarding, "OK" to a message,
// else the way back) and written to stdout as one line "DIALOG <text>". With the first argument
// "--nach-pruefung" the user begins only once the check of every table in the background ended
// (when one runs), as a user who reads the program's first messages before working.
#include "controls/FensterRegister.h"
#include "core/Pfade.h"
#include "database/connection/DBLib.h"
#include "documents/Belegfenster.h"
#include "masterdata/StammdatenFenster.h"
#include "platform/data/IcuSearch.h"
#include "platform/dialog/DialogService.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/WhatString.h"
#include "rental/Mietfenster.h"
#include "shell/Cockpit.h"
#include "shell/Rahmen.h"
#include "shell/Startablauf.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/fenster/ShellFenster.h"
#include "shell/tests/cockpit_klick.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTabWidget>
#include <QTabBar>
#include <QLineEdit>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

// The version the program folder's main program carries: the start compares it with the database's.
KORV_WHAT_STRING("Korvantis");

namespace {

void Ausgeben(const QString& Zeile)
{
    std::fputs((QString(Zeile).replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ') + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The button a user presses on this question.
QAbstractButton* Antwort(const QMessageBox* Box)
{
    const QString Text = Box->text();
    const bool Zustimmen = Text.contains(u"wirklich beenden"_s) || Text.contains(u"verwerfen"_s);
    QAbstractButton* Ok = nullptr;
    QAbstractButton* Zurueck = nullptr;
    for (QAbstractButton* b : Box->buttons()) {
        const QString t = b->text().remove(u'&');
        if (t == u"Ja"_s && Zustimmen)
            return b;
        if (t == u"OK"_s)
            Ok = b;
        if (t == u"Nein"_s || t == u"Abbrechen"_s)
            Zurueck = b;
    }
    return Ok ? Ok : Zurueck;
}

QList<QWidget*> Sichtbar()
{
    QList<QWidget*> l;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowType() != Qt::Popup && t->windowType() != Qt::ToolTip)
            l << t;
    return l;
}

// Opens the topic from the cockpit and begins a new record in the window it opened: an empty
// list opens in search entry, which Escape leaves; Ctrl+N begins the record, a value is typed.
void NeuBeginnen(const QString& Thema)
{
    const QList<QWidget*> Vorher = Sichtbar();
    korv::test::ImCockpitDoppelklicken(korv::FensterRegister::Offen<korv::TFcockpit>(), Thema);
    QApplication::processEvents();
    QWidget* F = nullptr;
    for (QWidget* t : Sichtbar())
        if (!Vorher.contains(t) && qobject_cast<korv::TDatenfensterForm*>(t))
            F = t;
    if (!F) {
        Ausgeben(u"FEHLER kein Fenster: "_s + Thema);
        return;
    }
    F->activateWindow();
    if (!QTest::qWaitForWindowActive(F))
        Ausgeben(u"FEHLER nicht aktiv: "_s + Thema);
    korv::TDatenfensterKern* Kern = korv::KernDesFensters(F);
    const auto Ziel = [F] { return QApplication::focusWidget() ? QApplication::focusWidget() : F; };
    if (Kern->KopfTabelle()->AQ == korv::AQ_Suchen)
        QTest::keyClick(Ziel(), Qt::Key_Escape);
    QTest::keyClick(Ziel(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    if (QWidget* Fokus = QApplication::focusWidget(); Fokus && Fokus->window() == F)
        QTest::keyClicks(Fokus, u"Test"_s);
    Ausgeben(u"NEU "_s + Thema + (Kern->KopfTabelle()->AQ == korv::AQ_Neu ? u" begonnen"_s : u" nicht begonnen"_s));
}

// Opens the sites from the cockpit, shows the first site's distances, begins a new distance to
// the second site (chosen in "Name bis" with the keyboard) and presses "Berechnen"; afterwards
// says what the distance being entered still holds.
void EntfernungBerechnen()
{
    const QList<QWidget*> Vorher = Sichtbar();
    korv::test::ImCockpitDoppelklicken(korv::FensterRegister::Offen<korv::TFcockpit>(), u"Einsatzstellen"_s);
    QApplication::processEvents();
    QWidget* F = nullptr;
    for (QWidget* t : Sichtbar())
        if (!Vorher.contains(t) && qobject_cast<korv::TDatenfensterForm*>(t))
            F = t;
    auto* Seiten = F ? F->findChild<QTabWidget*>(u"PC"_s) : nullptr;
    auto* Liste = F ? F->findChild<QTableView*>(u"DBG_Einsatzstellen"_s) : nullptr;
    auto* Neu = F ? F->findChild<QAbstractButton*>(u"B_Entfernung_Neu"_s) : nullptr;
    auto* NameBis = F ? F->findChild<QComboBox*>(u"CobNameBis"_s) : nullptr;
    auto* Berechnen = F ? F->findChild<QAbstractButton*>(u"BcalcPerMaps"_s) : nullptr;
    auto* IDbis = F ? F->findChild<QLineEdit*>(u"E_IDbis"_s) : nullptr;
    if (!Seiten || !Liste || !Neu || !NameBis || !Berechnen || !IDbis) {
        Ausgeben(u"FEHLER kein Fenster: Einsatzstellen"_s);
        return;
    }
    F->activateWindow();
    if (!QTest::qWaitForWindowActive(F))
        Ausgeben(u"FEHLER nicht aktiv: Einsatzstellen"_s);
    korv::TDatenfensterKern* Kern = korv::KernDesFensters(F);
    if (Kern->KopfTabelle()->AQ == korv::AQ_Suchen)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : F, Qt::Key_Escape);
    QTest::mouseClick(Liste->viewport(), Qt::LeftButton, {}, Liste->visualRect(Liste->model()->index(0, 0)).center());
    QTabBar* Reiter = Seiten->tabBar();
    QTest::mouseClick(Reiter, Qt::LeftButton, {}, Reiter->tabRect(2).center());
    QTest::mouseClick(Neu, Qt::LeftButton);
    NameBis->setFocus();
    QTest::keyClick(NameBis, Qt::Key_Home);
    while (NameBis->currentText() != u"Wehr"_s && NameBis->currentIndex() + 1 < NameBis->count())
        QTest::keyClick(NameBis, Qt::Key_Down);
    Ausgeben(u"BERECHNEN"_s);
    QTest::mouseClick(Berechnen, Qt::LeftButton);
    QApplication::processEvents();
    Ausgeben(u"ENTFERNUNG "_s + (F->isVisible() ? u"sichtbar "_s : u"weg "_s) + IDbis->text() + u' '
             + NameBis->currentText());
}

} // namespace

int main(int argc, char** argv)
{
    korv::data::limitIcuSearch();
    QApplication app(argc, argv);
    QStringList Themen = app.arguments().mid(1);
    const bool NachPruefung = !Themen.isEmpty() && Themen.first() == u"--nach-pruefung"_s;
    if (NachPruefung)
        Themen.removeFirst();
    // The user answers the program's real dialogs, also where no screen shows them.
    korv::ui::DialogService::setRealDialogsWhenHeadless(true);
    korv::os::InstanceLock laeuft(korv::ProgrammDateiName, korv::ProgrammOrdner());
    laeuft.tryLock();
    korv::ShellFensterAnmelden();
    korv::StammdatenFensterAnmelden();
    korv::BelegfensterAnmelden();
    korv::MietfensterAnmelden();

    // The user reads each dialog once (it keeps a mark) and presses a button.
    QTimer Antworten;
    Antworten.setInterval(20);
    QObject::connect(&Antworten, &QTimer::timeout, [] {
        QWidget* Modal = QApplication::activeModalWidget();
        if (!Modal || !Modal->isVisible() || Modal->property("gelesen").toBool())
            return;
        Modal->setProperty("gelesen", true);
        auto* Box = qobject_cast<QMessageBox*>(Modal);
        if (!Box) {
            // A dialog this user does not know how to answer: it says so, and the test fails.
            Ausgeben(u"UNBEKANNT "_s + QString::fromLatin1(Modal->metaObject()->className()) + u' ' + Modal->windowTitle());
            return;
        }
        Ausgeben(u"DIALOG "_s + Box->text());
        if (QPointer<QAbstractButton> b = Antwort(Box))
            QTimer::singleShot(0, b, [b] {
                if (b)
                    QTest::mouseClick(b, Qt::LeftButton);
            });
    });
    Antworten.start();

    // Once the cockpit and the main window are there and no dialog waits: the user's work.
    QTimer Arbeit;
    Arbeit.setInterval(100);
    QObject::connect(&Arbeit, &QTimer::timeout, [&Arbeit, &Themen, NachPruefung] {
        auto* Rahmen = korv::FensterRegister::Offen<korv::TFrahmen>();
        if (QApplication::activeModalWidget() || !korv::CockpitSichtbar() || !Rahmen || !Rahmen->isVisible())
            return;
        if (NachPruefung && korv::HintergrundPruefungLaeuft())
            return;
        Arbeit.stop();
        for (const QString& Thema : Themen)
            if (Thema == u"Einsatzstellen:Berechnen"_s)
                EntfernungBerechnen();
            else
                NeuBeginnen(Thema);
        Ausgeben(u"SCHLIESSEN"_s);
        Rahmen->close();
    });
    Arbeit.start();

    const int Code = korv::KorvantisAusfuehren(app);
    Ausgeben(u"ENDE "_s + QString::number(Code));
    return Code;
}
