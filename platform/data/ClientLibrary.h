// Finding and opening the Firebird client library: the copy in the program folder first, else
// the system's. With a copy of the embedded engine beside the program (plugins/libEngine12.so)
// that folder becomes the Firebird root, so the engine, its character sets and settings are
// taken from there as well.
#pragma once

#include <QString>

namespace korv::data {

inline constexpr const char* kClientLibraryName = "libfbclient.so.2";

struct ClientLibrary {
    void* handle = nullptr; // from dlopen; stays open for the life of the process
    QString path;           // the file opened (the bare name for the system's copy)
};

// Throws DbError with a German message naming the file and the folders searched.
ClientLibrary openClientLibrary(const QString& programFolder, const QString& libraryName = QString::fromLatin1(kClientLibraryName));

// The program folder when it holds an embedded engine of its own, else empty.
QString embeddedEngineRoot(const QString& programFolder);

} // namespace korv::data
