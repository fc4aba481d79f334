/*
 * Describes a "Datei" entry whose command holds the bare grid pointer, so the grid must outlive
 * it.
 */
#include "shell/datenfenster/Listenkopie.h"

#include "shell/datenfenster/DBGrid_plus.h"

using namespace Qt::StringLiterals;

namespace korv {

TMenueEintrag ListeKopierenEintrag(const QString& Name, const QString& Text, TDBGrid_plus* Grid)
{
    return {.Menue = u"Datei"_s, .Name = Name, .Text = Text, .Ausfuehren = [Grid] { Grid->DatenInClipboard(); }};
}

} // namespace korv
