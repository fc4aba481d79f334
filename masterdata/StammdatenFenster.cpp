/*
 * Ties topic names to small functions that open the matching window. The dispatcher keeps these
 * functions and runs one when its topic is called for, so no window is created by the registration
 * itself.
 */
#include "masterdata/StammdatenFenster.h"

#include "masterdata/Artikel.h"
#include "masterdata/Artikelgruppen.h"
#include "masterdata/Arbeitswerte.h"
#include "masterdata/Objekte.h"
#include "masterdata/KettenKomp.h"
#include "masterdata/Kettenlaenge.h"
#include "masterdata/Speichenlaenge.h"
#include "masterdata/Tachomasszahl.h"
#include "masterdata/Kontakte.h"
#include "masterdata/Preisschild.h"
#include "shell/ProgFuncAusfuehren.h"

namespace korv {

// Must run before the first topic is called. The names are the keys of the lookup and have to
// match the callers' spelling, umlauts and slash included. Where a show routine can open in the
// background, the flag is passed on; the others ignore it.
void StammdatenFensterAnmelden()
{
    ProgFuncZielSetzen(QStringLiteral("Artikel"), [](bool ImHintergrund) { TF_Artikel::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Artikelgruppen"),
                       [](bool ImHintergrund) { TF_Artikelgruppen::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Arbeitswerte"), [](bool ImHintergrund) { TF_WerkstattAW::Fensterzeigen(ImHintergrund); });
    ProgFuncZielSetzen(QStringLiteral("Objekte"), [](bool ImHintergrund) { TF_WSobjekte::Fensterzeigen(ImHintergrund); });
    // The workshop calculators.
    ProgFuncZielSetzen(QStringLiteral("Tacho-Maßzahl"), [](bool) { TF_Tachomasszahl::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Kettenlänge"), [](bool) { TF_Kettenlaenge::Fensterzeigen(); });
    ProgFuncZielSetzen(QStringLiteral("Speichenlängen"),
                       [](bool ImHintergrund) { TF_Speichenlaenge::Fensterzeigen(ImHintergrund); });
    // This show routine takes a flag as well but always gets false, whatever the caller asked for.
    ProgFuncZielSetzen(QStringLiteral("Kettentrieb-Kompatibilität"), [](bool) { TF_KettenKomp::Fensterzeigen(false); });
    ProgFuncZielSetzen(QStringLiteral("Kontakte"), [](bool ImHintergrund) {
        TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, ImHintergrund);
    });
    // Opens the same window as "Kontakte" and then calls up the due contacts on the returned
    // window, so the show routine has to come first.
    ProgFuncZielSetzen(QStringLiteral("Kontaktaufnahme"), [](bool ImHintergrund) {
        TFkontakte::Fensterzeigen(nullptr, false, nullptr, AQ_ohneZiel, ImHintergrund)
            ->FaelligeKontaktaufnahmen(QStringLiteral("alle"), 0);
    });
    ProgFuncZielSetzen(QStringLiteral("Schilder/Etiketten"), [](bool) { TF_Preisschild::Fensterzeigen(); });
}

} // namespace korv
