// The main program's application object: it delivers the window system's events like any other,
// and is the last guard against an exception that a handler let through. Qt cannot pass an
// exception on to its caller (the program would abort), so one that reaches the event delivery is
// reported where it came from and the program goes on: a database error that says the file may be
// damaged as that, any other as the error it is.
#pragma once

#include <QApplication>

namespace korv {

class TAnwendung : public QApplication {
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* Empfaenger, QEvent* Ereignis) override;
};

} // namespace korv
