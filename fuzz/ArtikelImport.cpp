// The article files from outside: a price list read through a column mapping and the blocks of
// the previous program generation's export. Any bytes give records or reasons, never a crash; a
// line read without a reason holds only what its fields can take.
#include "fuzz/FuzzZiele.h"

#include "database/business/ArtikelImport.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv::fuzz {

namespace {

TArtikelImportEinstellungen Einstellungen()
{
    TArtikelImportEinstellungen E;
    E.Trennzeichen = 1;
    const QList<std::pair<QString, QString>> Spalten = {
        {u"EigeneNr"_s, u"Nr"_s},         {u"ArtGruppe"_s, u"Gruppe"_s},   {u"Bez1"_s, u"Bez1"_s},
        {u"Meldebestand"_s, u"Melde"_s},  {u"Barcode"_s, u"EAN"_s},        {u"inaktiv"_s, u"aktiv"_s},
        {u"Preistyp"_s, u"Typ"_s},        {u"VKpro1"_s, u"VK"_s},          {u"LieferantenEK"_s, u"EK"_s},
        {u"LieferantNr"_s, u"LNr"_s},     {u"Hauptlieferant"_s, u"LNr"_s}, {u"BestellNummer"_s, u"Best"_s}};
    for (const auto& [k, v] : Spalten)
        E.Spalten.insert(k, v);
    E.Preistypen.insert(u"VKpro1"_s, u"VK"_s);
    E.Preistypen.insert(u"LieferantenEK"_s, u"EK"_s);
    return E;
}

} // namespace

void ArtikelImportZeilen(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    const QList<QByteArray> Roh = Bytes.split('\n');
    QStringList Zeilen;
    for (const QByteArray& z : Roh)
        Zeilen << ImportZeileDekodieren(z);

    // The file's own first line, and failing that a first line that fits the mapping.
    static const TArtikelImportEinstellungen E = Einstellungen();
    TImportKopf Kopf;
    QStringList Fehlend;
    if (ImportKopfLesen(Zeilen.value(0), E, Kopf, Fehlend) != TKopfFehler::Keiner) {
        if (ImportKopfLesen(u"Nr;Gruppe;Bez1;Melde;EAN;aktiv;Typ;VK;EK;LNr;Best"_s, E, Kopf, Fehlend)
            != TKopfFehler::Keiner)
            Verletzt("die passende Kopfzeile wird nicht gelesen");
    }
    for (qsizetype i = 1; i < Zeilen.size(); ++i) {
        TArtikelImportZeile Z;
        if (!ArtikelImportZeileLesen(Zeilen[i], Kopf, Z).isEmpty())
            continue;
        if (Z.EigeneNr.isEmpty() || Z.EigeneNr.size() > 25)
            Verletzt("Eigene Nr leer oder zu lang");
        if (Z.ArtikelWerte.size() != Kopf.ArtikelFelder.size())
            Verletzt("Werte passen nicht zu den Feldern");
        if (!Endlich(Z.VK) || !Endlich(Z.EK) || !Endlich(Z.Streichpreis))
            Verletzt("Preis nicht endlich");
        if (Z.Gruppe.size() > 80 || Z.BestellNr.size() > 50)
            Verletzt("Text länger als sein Feld");
        for (qsizetype f = 0; f < Z.ArtikelWerte.size(); ++f)
            if (Z.ArtikelWerte[f].typeId() == QMetaType::QString && Z.ArtikelWerte[f].toString().size() > 50)
                Verletzt("Text länger als sein Feld");
        if (Z.Eigenschaften.endsWith(u','))
            Verletzt("Eigenschaften enden mit Komma");
    }

    for (qsizetype Start = 0; Start < Zeilen.size(); Start += AltBlockZeilen) {
        const TArtikelAlt A = ArtikelAltBlockLesen(Zeilen.mid(Start, AltBlockZeilen), 45000);
        if (A.EigeneNr.size() > 25 || A.Gruppe.size() > 80 || A.Bez1.size() > 50 || A.Hersteller.size() > 25
            || A.Hauptlieferant.size() > 30)
            Verletzt("Text länger als sein Feld");
        if (!std::isfinite(A.VK) || !Endlich(A.Streichpreis) || !Endlich(A.Meldebestand))
            Verletzt("Zahl nicht endlich");
        if (A.Streichpreis && !(*A.Streichpreis > A.VK))
            Verletzt("Streichpreis nicht über dem Preis");
        if (A.EKs.size() > 999)
            Verletzt("mehr Einkaufszeilen als die Zeile zählt");
        for (const TArtikelAltEK& ek : A.EKs)
            if (!std::isfinite(ek.Preis) || ek.Lieferant.size() > 20 || ek.BestellNr.size() > 20)
                Verletzt("Einkaufszeile außerhalb ihrer Felder");
    }
}

} // namespace korv::fuzz
