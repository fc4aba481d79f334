// The program version as a what-string "@(#)<program> <a.b.c.d>" compiled into each program
// file, so that the version of a program file can be read without running it.
#pragma once

#define KORV_WHAT_STRING(program) \
    extern "C" __attribute__((used)) const char korv_what_string[] = "@(#)" program " " KORV_VERSION

namespace korv::os {

// Answers "--version" with "<program> <version>" on standard output; true when it did.
bool handleVersionArgument(int argc, char** argv, const char* program);

} // namespace korv::os
