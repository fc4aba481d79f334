/*
 * Turns the login and computer names that the system reports into the form the program uses, with
 * a fixed substitute when nothing is left. The name rules are separate from the system calls, so
 * they also work on given names.
 */
#include "core/Benutzer.h"

#include "core/TextReparatur.h"
#include "core/TextVergleich.h"
#include "platform/os/SystemInfo.h"

#include <QGuiApplication>

namespace korv {

QString BenutzerNameAus(const QString& anmeldeName, int maxLaenge)
{
    // The cut comes before the filter, so characters removed later still count: "a.b.c" cut to 4
    // gives "a.b." and then "ab". A length of 1 or less keeps the whole name.
    const QString name = maxLaenge > 1 ? anmeldeName.left(maxLaenge) : anmeldeName;
    const QString gefiltert = ErlaubteZeichenFiltern(name, true);
    return gefiltert.isEmpty() ? QStringLiteral("User_Unbekannt") : gefiltert;
}

QString WindowsUserName(int maxLaenge)
{
    return BenutzerNameAus(os::loginName(), maxLaenge);
}

QString ArbeitsplatzNameAus(const QString& computerName, int maxLaenge)
{
    const QString name = maxLaenge > 1 ? computerName.left(maxLaenge) : computerName;
    return name.isEmpty() ? QStringLiteral("WS_Unbekannt") : name;
}

QString ArbeitsplatzName(int maxLaenge)
{
    return ArbeitsplatzNameAus(os::computerName(), maxLaenge);
}

bool AndererArbeitsplatz(const QString& name)
{
    return TextNichtLeer(name) && !TextGleich(name, ArbeitsplatzName(0));
}

bool EntwicklungsumgebungAktiv()
{
    return qEnvironmentVariable("KORVANTIS_ENTWICKLER") == QStringLiteral("1");
}

bool TasteGedrueckt(int taste)
{
    Qt::KeyboardModifier modifier;
    switch (taste) {
    case VK_SHIFT:
    case Qt::Key_Shift:
        modifier = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
    case Qt::Key_Control:
        modifier = Qt::ControlModifier;
        break;
    case VK_MENU:
    case Qt::Key_Alt:
        modifier = Qt::AltModifier;
        break;
    default:
        return false;
    }
    // Without an application object there is no keyboard state to query.
    if (!qGuiApp)
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

} // namespace korv
