// A database made once per build of the running test program and copied for every test that
// needs the same start: building the whole schema costs seconds, copying its file milliseconds.
//
//   const QString vorlage = korv::test::DatenbankVorlage(u"schema"_s, [](korv::data::Connection& c) {
//       ...fill c...; return true; });
//   korv::test::TestDatabase db(TestDatabase::Mode::Embedded, u"test.fdb"_s, vorlage);
#pragma once

#include "platform/data/Connection.h"

#include <QString>
#include <functional>

namespace korv::test {

// The file of the template `name` for this build of the running test program (its path, size and
// modification time), made by `aufbauen` on a new, open embedded database when it does not exist
// yet. Processes of the same program running at once (ctest -j) wait for the one that makes it;
// the file appears only complete and closed (written under another name, then renamed). The
// template of an earlier build of the same program is removed. Empty when `aufbauen` returned
// false or threw (the half-made file is removed).
QString DatenbankVorlage(const QString& name, const std::function<bool(data::Connection&)>& aufbauen);

// Copies a template to `ziel` (replacing a file there), writable by every user: the Firebird server
// runs as its own user and writes the copy as it writes a database it made itself.
bool VorlageKopieren(const QString& vorlage, const QString& ziel);

} // namespace korv::test
