// The program version as a what-string "@(#)<program> <a.b.c.d>" compiled into each program
// file, so that the version of a program file can be read without running it.
#pragma once

#include <QString>

#define KORV_WHAT_STRING(program) \
    extern "C" __attribute__((used)) const char korv_what_string[] = "@(#)" program " " KORV_VERSION

namespace korv::os {

// Answers "--version" with "<program> <version>" on standard output; true when it did.
bool handleVersionArgument(int argc, char** argv, const char* program);

// Scans the bytes of a file (it is never run) for the first what-string and returns its version
// as four decimal numbers "a.b.c.d" without leading zeros; empty when the file cannot be read or
// holds none. With a program name only a what-string of that program counts. A version needs
// exactly four parts, each at most 65535.
QString readWhatStringVersion(const QString& path, const QString& program = {});

// The same scan over bytes already in memory.
QString findWhatStringVersion(const char* data, qsizetype size, const QString& program = {});

} // namespace korv::os
