// The main program with a user at its keyboard, for the tests that start it as a process: it
// starts as the shop starts it, opens the topics named on its command line from the cockpit,
// begins a new record in each, types a value and closes the main window; every question and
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

} // namespace

int main(int argc, char** argv)
{
    korv::data::limitIcuSearch();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
            NeuBeginnen(Thema);
        Ausgeben(u"SCHLIESSEN"_s);
        Rahmen->close();
    });
    Arbeit.start();

    const int Code = korv::KorvantisAusfuehren(app);
    Ausgeben(u"ENDE "_s + QString::number(Code));
    return Code;
}
