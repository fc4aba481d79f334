// Every input kept for a fuzz target (the seeds and each input a fuzzer once found harmful) runs
// through the target again: none may crash or break the target's rules. In the sanitizer build
// undefined behaviour on any of them fails the test as well.
#include "fuzz/FuzzZiele.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace korv::fuzz {
namespace {

struct FuzzZiel {
    // The folder of its inputs under tests/data/fuzz/.
    const char* Name;
    void (*Lauf)(const std::uint8_t*, std::size_t);
};

const FuzzZiel Ziele[] = {
    {"ini", IniDatei},
    {"rtf", RtfText},
    {"berichtsentwurf", Berichtsentwurf},
    {"versionsdatei", Versionsdatei},
    {"kontakte", KontakteAusClipboard},
    {"zahlen_daten", ZahlenUndDaten},
    {"baumtext", Baumtext},
    {"arbeitswerte", ArbeitswerteZeilen},
    {"aw_altbaum", ArbeitswerteAlterBaum},
    {"fahrraddateien", FahrradAltdateien},
    {"haendlerseiten", Haendlerseiten},
    {"kontakte_alt", KontakteAlt},
    {"artikelimport", ArtikelImportZeilen},
    {"bild", Bild},
    {"auftraege_alt", AuftraegeAlt},
    {"koopdatei", Koopdatei},
};

class FuzzEingaben : public ::testing::TestWithParam<FuzzZiel> {};

TEST_P(FuzzEingaben, LaufenOhneFehler)
{
    Vorbereiten();
    const QDir Ordner(QStringLiteral(KORV_FUZZ_DATEN) + u'/' + QString::fromLatin1(GetParam().Name));
    const QStringList Dateien = Ordner.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_FALSE(Dateien.isEmpty()) << "keine Eingaben in " << Ordner.path().toStdString();
    for (const QString& Name : Dateien) {
        SCOPED_TRACE(Name.toStdString());
        QFile f(Ordner.filePath(Name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray Bytes = f.readAll();
        GetParam().Lauf(reinterpret_cast<const std::uint8_t*>(Bytes.constData()), std::size_t(Bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Ziele, FuzzEingaben, ::testing::ValuesIn(Ziele),
                         [](const ::testing::TestParamInfo<FuzzZiel>& i) { return std::string(i.param.Name); });

} // namespace
} // namespace korv::fuzz
