#include "platform/os/WhatString.h"

#include <cstdio>
#include <cstring>

namespace korv::os {

bool handleVersionArgument(int argc, char** argv, const char* program)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", program, KORV_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace korv::os
