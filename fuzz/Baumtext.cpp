// A window's tree stored as text: any bytes build a tree, and that tree written as text and read
// again gives the same text.
#include "fuzz/FuzzZiele.h"

#include "database/business/Baumspeicher.h"



namespace korv::fuzz {

void Baumtext(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Text(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    TTextBaum Baum;
    BaumAusText(Baum, Text);
    const QByteArray Einmal = BaumAlsText(Baum);
    BaumAusText(Baum, Einmal);
    if (BaumAlsText(Baum) != Einmal)
        Verletzt("Baum ändert sich beim Schreiben und Lesen");
}

} // namespace korv::fuzz
