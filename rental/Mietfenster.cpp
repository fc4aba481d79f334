/*
 * Registers one callback per topic name with ProgFuncZielSetzen, so that a topic string ends in
 * the Fensterzeigen of the matching window. Orders, sites, objects, price lines, vehicles and
 * trips pass the dispatcher's ImHintergrund flag on to their window, while the calendar, the
 * partner dates and the sending ignore it. MietfensterAnmelden has to run before a topic is asked
 * for.
 */
#include "rental/Mietfenster.h"

#include "controls/FensterRegister.h"
#include "rental/EinsatzstellenFenster.h"
#include "rental/FahrtFenster.h"
#include "rental/FahrzeugFenster.h"
#include "rental/KoopMietFenster.h"
#include "rental/MietheadFenster.h"
#include "rental/MietkalenderFenster.h"
#include "rental/MietobjektFenster.h"
#include "rental/MietpreislinienFenster.h"
#include "shell/ProgFuncAusfuehren.h"

using namespace Qt::StringLiterals;

namespace korv {

void MietfensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Mietauftrag"),
                       [](bool ImHintergrund) { TFmiethead::Fensterzeigen(ImHintergrund); });
    // The cockpit opens the calendar on today.
    ProgFuncZielSetzen(u"Mietkalender"_s, [](bool) { TF_Mietkalender::Fensterzeigen(0, 0); });
    ProgFuncZielSetzen(u"Miet-Termine der Partner"_s, [](bool) { TF_Koop_Miet::Fensterzeigen(); });
    // The sending belongs to the rental orders: their window comes to the front when it is not open.
    ProgFuncZielSetzen(u"Miet-Termine senden"_s, [](bool) {
        // An order window that is already open is not shown again from here. By the time
        // MietTermineSenden runs below, the window has been opened in either case.
        if (!FensterRegister::Offen<TFmiethead>())
            TFmiethead::Fensterzeigen(false);
        MietTermineSenden();
    });
    ProgFuncZielSetzen(QStringLiteral("Einsatzstellen"),
                       [](bool ImHintergrund) { TFeinsatzstellen::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Mietobjekte"),
                       [](bool ImHintergrund) { TFMietobjekt::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Mietpreislinien"),
                       [](bool ImHintergrund) { TFmietpreislinien::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Fahrzeuge"), [](bool ImHintergrund) { TFFahrzeug::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Betriebsfahrten"), [](bool ImHintergrund) { TFFahrt::Fensterzeigen(ImHintergrund); });
}

} // namespace korv
