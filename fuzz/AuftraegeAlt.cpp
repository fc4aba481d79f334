// The order and case files of the previous program generation: any bytes give records numbered
// in file order, each with the lines of its own that could not be read; a record that can be
// imported has its day; values keep the rules of their lines (no line break but where "@@@"
// stood, whole minutes, finite numbers, no tag's end marker inside its value).
#include "fuzz/FuzzZiele.h"

#include "database/business/AuftraegeAltImport.h"

#include <QBuffer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv::fuzz {

namespace {

void SatzPruefen(const TAltSatz& s, int Nummer, int ZeilenJeSatz)
{
    if (s.Nummer != Nummer || s.ErsteZeile != qint64(Nummer - 1) * ZeilenJeSatz + 1)
        Verletzt("Datensätze nicht in Dateifolge");
    for (const TAltZeilenProblem& p : s.Probleme)
        if (p.Zeile < s.ErsteZeile || p.Zeile >= s.ErsteZeile + ZeilenJeSatz || p.Text.isEmpty())
            Verletzt("Problem außerhalb seines Datensatzes");
}

void OhneUmbruch(std::initializer_list<const QString*> Werte)
{
    for (const QString* w : Werte)
        if (w->contains(u'\n') || w->contains(u'\r'))
            Verletzt("Zeilenumbruch in einem Wert einer Zeile");
}

void Endlich(std::initializer_list<const std::optional<double>*> Werte)
{
    for (const auto* w : Werte)
        if (*w && !std::isfinite(**w))
            Verletzt("Zahl nicht endlich");
}

// Every record of the bytes read as records of that kind, each handed to the check.
template <typename TSatz, typename TPruefen>
void JederSatz(const QByteArray& Bytes, int ZeilenJeSatz, bool (*Naechster)(TAltdateiLeser&, TSatz&), TPruefen Pruefen)
{
    QBuffer b;
    b.setData(Bytes);
    b.open(QIODevice::ReadOnly);
    TAltdateiLeser l(b, ZeilenJeSatz);
    TSatz s;
    for (int n = 1; Naechster(l, s); ++n) {
        SatzPruefen(s, n, ZeilenJeSatz);
        if (s.Fehler.isEmpty() && !s.Tag)
            Verletzt("Datensatz ohne Tag und ohne Fehler");
        Pruefen(s);
    }
}

} // namespace

void AuftraegeAlt(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    JederSatz(Bytes, AuftragAltZeilen, NaechsterAuftragAlt, [](const TAuftragAlt& a) {
        OhneUmbruch({&a.EigeneNr, &a.Name, &a.Vorname, &a.Festnetz, &a.Annehmer, &a.Zustand});
        Endlich({&a.LastChange});
        if (a.Vorname.contains(u"v-]"_s) || a.EMail.contains(u"m-]"_s))
            Verletzt("Wert enthält seine Endmarke");
        for (const TArbeitAlt& w : a.Arbeiten) {
            if (w.Sekunden < 0 || w.Sekunden % 60 != 0)
                Verletzt("Arbeitszeit keine ganzen Minuten");
            OhneUmbruch({&w.Gruppe, &w.Text});
            if (w.Text.contains(u"///"_s) || w.Gruppe.contains(u"///"_s))
                Verletzt("Arbeit über ihr Ende hinaus gelesen");
        }
        for (const TMaterialAlt& m : a.Material) {
            Endlich({&m.Brutto, &m.Menge});
            if (m.Text.contains(u"!-]"_s) || m.Text.contains(u"///"_s))
                Verletzt("Materialtext über sein Ende hinaus gelesen");
        }
    });
    JederSatz(Bytes, VorfallAltZeilen, NaechsterVorfallAlt, [](const TVorfallAlt& v) {
        OhneUmbruch({&v.EigeneNr, &v.ArtText, &v.KundeName, &v.Vorname, &v.Bereich});
        Endlich({&v.Menge, &v.VK, &v.EK, &v.Anzahlung});
        if (v.KundeName.contains(u"n-]"_s))
            Verletzt("Kundenname über sein Ende hinaus gelesen");
    });
}

} // namespace korv::fuzz
