// The item of a window's menu "Datei" that copies the rows a list shows to the clipboard, as
// text: the command every list of the shop offers under its own caption.
#pragma once

#include "database/datenfenster/Fensterbeschreibung.h"

#include <QString>

namespace korv {

class TDBGrid_plus;

TMenueEintrag ListeKopierenEintrag(const QString& Name, const QString& Text, TDBGrid_plus* Grid);

} // namespace korv
