#include "core/Benutzer.h"

#include "platform/os/SystemInfo.h"

#include <QGuiApplication>

namespace korv {

namespace {

bool erlaubt(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return true;
    switch (u) {
    case u'-': case u'_': case u'/': case u'\\':
    case u'ä': case u'ö': case u'ü': case u'Ä': case u'Ö': case u'Ü':
        return true;
    default:
        return false;
    }
}

QString getrimmt(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a).unicode() <= 0x20)
        ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(a, e - a);
}

} // namespace

QString BenutzerNameAus(const QString& anmeldeName, int maxLaenge)
{
    const QString name = maxLaenge > 1 ? anmeldeName.left(maxLaenge) : anmeldeName;
    QString gefiltert;
    for (QChar c : name)
        if (erlaubt(c))
            gefiltert += c;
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
    const QString n = getrimmt(name);
    if (n.isEmpty())
        return false;
    return n.compare(getrimmt(ArbeitsplatzName(0)), Qt::CaseInsensitive) != 0;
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
    if (!qGuiApp)
        return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

} // namespace korv
