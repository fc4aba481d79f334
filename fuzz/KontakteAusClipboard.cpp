// Contact data pasted from the clipboard: any text, with any markers in the settings, fills the
// fields without harm, each with one trimmed line (only the remark may join several).
#include "fuzz/FuzzZiele.h"

#include "core/EinstellungsZugriff.h"
#include "database/business/Kontakte.h"

#include <iterator>

namespace korv::fuzz {

// The first line holds the markers, separated by "|", in the order of the fields below (the last
// one switches on joining the lines after the remark); the rest is the clipboard's text.
void KontakteAusClipboard(const std::uint8_t* Daten, std::size_t Laenge)
{
    static EinstellungenImSpeicher Einstellungen;
    EinstellungsZugriff::InstanzSetzen(&Einstellungen);
    Einstellungen.Leeren();
    const QString Eingabe = QString::fromUtf8(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    const qsizetype Ende = Eingabe.indexOf(u'\n');
    const QStringList Marker = Eingabe.left(Ende < 0 ? Eingabe.size() : Ende).split(u'|');
    const QString Text = Ende < 0 ? QString() : Eingabe.mid(Ende + 1);
    static const char* const Felder[] = {"Anrede", "Vorname", "Name", "Adresse", "PLZ", "Ort", "Firma",
                                         "Festnetz", "Mobil", "Mail", "Bereich", "Termin", "Bemerkung",
                                         "BemerkungFF"};
    for (qsizetype i = 0; i < Marker.size() && i < qsizetype(std::size(Felder)); ++i)
        Einstellungen.Schreiben(BereichBasis, SchluesselClipboard + QString::fromLatin1(Felder[i]), Marker[i]);

    TKontaktAusClipboard d;
    KontaktdatenAusText(Text, d);
    const QString Werte[] = {d.Anrede, d.Vorname, d.Name, d.Adresse, d.PLZ, d.Ort, d.Firma,
                             d.Festnetz, d.Mobil, d.Mail, d.Bereich, d.Termin};
    for (const QString& w : Werte)
        if (w != w.trimmed() || w.contains(u'\n') || w.contains(u'\r'))
            Verletzt("Feldwert nicht getrimmt oder über mehrere Zeilen");
    EinstellungsZugriff::InstanzSetzen(nullptr);
}

} // namespace korv::fuzz
