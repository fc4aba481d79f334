// The programs' own dlopen, exported by their link options, so that every library of the process
// reaches it before the C library's (linked into each program by korv_engine_search, never into
// the library, where any use of dlopen would pull it in): the embedded engine's tries of ICU versions that are not
// installed end here at once instead of searching the loader's folders (see IcuSearch.h).
#include "platform/data/IcuSearch.h"

#include <dlfcn.h>

extern "C" void* dlopen(const char* file, int mode)
{
    using Dlopen = void* (*)(const char*, int);
    static const auto next = reinterpret_cast<Dlopen>(dlsym(RTLD_NEXT, "dlopen"));
    if (korv::data::refusedIcuName(file))
        return nullptr;
    return next(file, mode);
}
