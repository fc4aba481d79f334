// The entry points of one libFuzzer program; KORV_FUZZ_ZIEL names its target routine.
#include "fuzz/FuzzZiele.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    korv::fuzz::Vorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Laenge)
{
    korv::fuzz::KORV_FUZZ_ZIEL(Daten, Laenge);
    return 0;
}
