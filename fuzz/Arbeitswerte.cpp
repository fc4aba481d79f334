// The labour-item lines file and the previous generation's tree notation: any bytes are read
// without harm; a lines file that was read, written and read again writes the same bytes; a
// converted old tree gives works of distinct IDs and texts, and every line row belongs to one
// of them.
#include "fuzz/FuzzZiele.h"

#include "core/Datenfelder.h"
#include "database/business/ArbeitswerteDatei.h"
#include "database/business/Baumspeicher.h"

#include <QSet>


namespace korv::fuzz {

namespace {
void WoerterbuchBereit()
{
    if (FeldRecAnzahl == 0)
        FeldRecordsErzeugen();
}
} // namespace

void ArbeitswerteZeilen(const std::uint8_t* Daten, std::size_t Laenge)
{
    WoerterbuchBereit();
    const QByteArray Datei(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    TAWKatalog K;
    if (AWZeilenLesen(Datei, K))
        return;
    const QByteArray Einmal = AWZeilenSchreiben(K);
    TAWKatalog K2;
    if (AWZeilenLesen(Einmal, K2))
        Verletzt("Geschriebene Arbeitswerte lassen sich nicht lesen");
    if (AWZeilenSchreiben(K2) != Einmal)
        Verletzt("Arbeitswerte ändern sich beim Schreiben und Lesen");
}

void ArbeitswerteAlterBaum(const std::uint8_t* Daten, std::size_t Laenge)
{
    WoerterbuchBereit();
    const QByteArray Datei(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    TTextBaum Baum;
    BaumAusText(Baum, AWTextAlsUtf8(Datei));
    TAWKatalog K;
    TAWAltLog Log;
    AWAltenBaumUmwandeln(Baum, K, Log);
    QSet<QString> Ids;
    QSet<QString> Texte;
    for (const TAWArbeit& a : K.Arbeiten) {
        const QString Id = K.Wert(AW_Arbeiten, a.Werte, QStringLiteral("WSAW_ID"));
        if (Ids.contains(Id) || Texte.contains(K.Wert(AW_Arbeiten, a.Werte, QStringLiteral("WSAW_Text"))))
            Verletzt("Zwei Arbeiten mit derselben ID oder demselben Text");
        Ids << Id;
        Texte << K.Wert(AW_Arbeiten, a.Werte, QStringLiteral("WSAW_Text"));
        for (int t = AW_Zusatz; t < AWTabellenAnzahl; ++t)
            for (const QStringList& r : a.Zeilen[size_t(t - 1)])
                if (r.value(0) != Id)
                    Verletzt("Zeile gehört nicht zu ihrer Arbeit");
    }
    // What was converted is a catalogue the lines file carries.
    TAWKatalog Gelesen;
    if (AWZeilenLesen(AWZeilenSchreiben(K), Gelesen))
        Verletzt("Umgewandelter Baum lässt sich nicht als Arbeitswerte lesen");
}

} // namespace korv::fuzz
