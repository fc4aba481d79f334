/*
 * Ties the topics of the shell's own windows to the routines that open them. One function hands
 * the dispatcher a lambda for each topic and then rebuilds the list of factories for the parts of
 * the global settings window. No window or part is created at that moment: the lambdas run later,
 * when a topic is called or the settings window needs its parts.
 */
#include "shell/fenster/ShellFenster.h"

#include "shell/ProgFuncAusfuehren.h"
#include "shell/einstellungen/AllgemeinTeil.h"
#include "shell/einstellungen/ArtikelimportTeil.h"
#include "shell/einstellungen/DatenbankTeil.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "shell/einstellungen/EinstellungenBenutzer.h"
#include "shell/einstellungen/FilterbuttonTeil.h"
#include "shell/einstellungen/KoopPasswortTeil.h"
#include "shell/einstellungen/KundenmailTeil.h"
#include "shell/einstellungen/LayoutTeil.h"
#include "shell/einstellungen/PrioFarbenTeil.h"
#include "shell/einstellungen/WertelistenTeil.h"
#include "shell/fenster/BenutzerRechteFenster.h"
#include "shell/fenster/Bilder.h"
#include "shell/fenster/Kasse.h"
#include "shell/fenster/Postleitzahlen.h"
#include "shell/fenster/Texte.h"
#include "shell/fenster/Umsatzsteuer.h"

namespace korv {

void ShellFensterAnmelden()
{
    // The dispatcher passes every target a flag for opening in the background. Here it is ignored
    // and false is passed on, so this window does not open in the background even when the caller
    // asks for it.
    ProgFuncZielSetzen(QStringLiteral("Benutzer-Rechte"), [](bool) { TFBenutzerRechte::Fensterzeigen(false); });
    ProgFuncZielSetzen(QStringLiteral("Kasse"), [](bool ImHintergrund) { TFKasse::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Globale Einstellungen"), [](bool) { TFEin_Basis::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Benutzer-Einstellungen"), [](bool) { TFein_Benutzer::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Postleitzahlen"),
                       [](bool ImHintergrund) { TF_Postleitzahlen::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Umsatzsteuer"),
                       [](bool ImHintergrund) { TFUST::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Bilder"), [](bool) { TFBilder::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Texte"), [](bool ImHintergrund) { TFTexte::Fensterzeigen(ImHintergrund); });

    // The parts of the global settings window, in the order they are called.
    TFEin_Basis::TeilErzeugerLeeren();
    // The list was emptied just before, so announcing the windows a second time does not register
    // each part twice. The order of these lines is the order of the parts, so a new part belongs
    // at the place where its turn comes.
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TWertelistenTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TPrioFarbenTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TFilterbuttonTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TDatenbankTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TAllgemeinTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TArtikelimportTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TKundenmailTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TLayoutTeil>(); });
    TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TKoopPasswortTeil>(); });
}

} // namespace korv
