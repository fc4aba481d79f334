// Call points of the shell and the in-memory fallback for user settings.
#include "shell/ShellAnschluesse.h"


#include <QHash>

namespace korv {

namespace {
QHash<QString, QVariant>& imSpeicher()
{
    static QHash<QString, QVariant> werte;
    return werte;
}
QString schluessel(const QString& Key) { return Key.trimmed().toLower(); }
} // namespace

std::optional<QVariant> ShellUserConfigLesen(const QString& Key, Tdatentyp Typ)
{
    if (ShellAnschluesse.UserConfigLesen)
        return ShellAnschluesse.UserConfigLesen(Key, Typ);
    auto it = imSpeicher().constFind(schluessel(Key));
    if (it == imSpeicher().constEnd())
        return std::nullopt;
    return *it;
}

void ShellUserConfigSchreiben(const QString& Key, const QVariant& Wert, Tdatentyp Typ)
{
    if (ShellAnschluesse.UserConfigSchreiben) {
        ShellAnschluesse.UserConfigSchreiben(Key, Wert, Typ);
        return;
    }
    imSpeicher().insert(schluessel(Key), Wert);
}

void ShellUserConfigImSpeicherLeeren()
{
    imSpeicher().clear();
}

} // namespace korv
