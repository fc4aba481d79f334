// The fuzz targets of the parsers of outside input. Each takes arbitrary bytes, runs the parser on
// them and checks what must hold for any input (a value just written reads back, a text read and
// written again stays the same); a broken rule ends the process like a crash. The libFuzzer
// programs and the replay tests of the normal build call the same routines.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace korv::fuzz {

// Once per process before the first input: a Qt application on the offscreen platform and the
// settings in memory that some parsers read.
void Vorbereiten();

// Ends the process with the broken rule named; a fuzzer reports it as a crash with its input.
[[noreturn]] void Verletzt(const char* Regel);

// A number read from outside input: none, or a finite one.
inline bool Endlich(const std::optional<double>& v)
{
    return !v || std::isfinite(*v);
}

void IniDatei(const std::uint8_t* Daten, std::size_t Laenge);
void RtfText(const std::uint8_t* Daten, std::size_t Laenge);
void Berichtsentwurf(const std::uint8_t* Daten, std::size_t Laenge);
void Versionsdatei(const std::uint8_t* Daten, std::size_t Laenge);
void KontakteAusClipboard(const std::uint8_t* Daten, std::size_t Laenge);
void ZahlenUndDaten(const std::uint8_t* Daten, std::size_t Laenge);
void Baumtext(const std::uint8_t* Daten, std::size_t Laenge);
void ArbeitswerteZeilen(const std::uint8_t* Daten, std::size_t Laenge);
void ArbeitswerteAlterBaum(const std::uint8_t* Daten, std::size_t Laenge);
void FahrradAltdateien(const std::uint8_t* Daten, std::size_t Laenge);
void Haendlerseiten(const std::uint8_t* Daten, std::size_t Laenge);
void KontakteAlt(const std::uint8_t* Daten, std::size_t Laenge);
void ArtikelImportZeilen(const std::uint8_t* Daten, std::size_t Laenge);
void Bild(const std::uint8_t* Daten, std::size_t Laenge);
void AuftraegeAlt(const std::uint8_t* Daten, std::size_t Laenge);
void Koopdatei(const std::uint8_t* Daten, std::size_t Laenge);

} // namespace korv::fuzz
