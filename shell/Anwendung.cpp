/*
 * Wraps Qt's event delivery so that a std::exception escaping a handler is reported under the
 * receiver's object name, or its class name if unnamed, and the event counts as not handled.
 */
#include "shell/Anwendung.h"

#include "core/SupportMail.h"

#include <exception>

namespace korv {

TAnwendung::TAnwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TAnwendung::notify(QObject* Empfaenger, QEvent* Ereignis)
{
    try {
        return QApplication::notify(Empfaenger, Ereignis);
    } catch (const std::exception& e) {
        const QString ort = Empfaenger && !Empfaenger->objectName().isEmpty()
            ? Empfaenger->objectName()
            : QString::fromLatin1(Empfaenger ? Empfaenger->metaObject()->className() : "Ereignis");
        FehlerBerichten(ort, FehlerOrt::Routine, e);
        return false;
    }
}

} // namespace korv
