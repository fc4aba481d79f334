// Which search the search action runs.
#include "database/datenfenster/Suchablauf.h"

#include "core/TextVergleich.h"

namespace korv {

TSuchArt SuchArtErmitteln(TActionQuelle AQ, const QString& Schnellsuchtext)
{
    if (!TextTrimmen(Schnellsuchtext).isEmpty())
        return TSuchArt::Schnellsuche;
    return AQ == AQ_Suchen ? TSuchArt::Kriteriensuche : TSuchArt::KriterienEingabe;
}

TActionQuelle ZustandNachSuche(TSuchArt Art)
{
    // Criteria entry alone leads to AQ_Suchen, the state in which SuchArtErmitteln picks
    // Kriteriensuche on the next press without quick-search text.
    return Art == TSuchArt::KriterienEingabe ? AQ_Suchen : AQ_ohneZiel;
}

} // namespace korv
