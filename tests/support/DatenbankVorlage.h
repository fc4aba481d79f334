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

// The file of the template `name` for this build of the running test program, made by `aufbauen`
// on a new, open embedded database when it does not exist yet. The file is named by the program's
// path and its build (the build id the linker stamps in, a hash of its content), so copies of one
// build tree share a template only where their programs are the same. Processes of the same
// program running at once (ctest -j) wait for the one that makes it; the file appears only
// complete and closed (written under another name, then renamed). This process keeps using the
// file until it ends: the templates of other builds of the program are removed only when no
// process uses them any more. Asked again after the file vanished, it is made again. Empty when
// `aufbauen` returned false or threw (the half-made file is removed).
QString DatenbankVorlage(const QString& name, const std::function<bool(data::Connection&)>& aufbauen);

// The same for a program whose build is `stempel` instead of the running one's: how the tests play
// several builds of one program at once.
QString DatenbankVorlage(const QString& name, const QString& stempel,
                         const std::function<bool(data::Connection&)>& aufbauen);

// Copies a template to `ziel` (replacing a file there), writable by every user: the Firebird server
// runs as its own user and writes the copy as it writes a database it made itself. A template this
// process uses is copied even when its file was removed meanwhile.
bool VorlageKopieren(const QString& vorlage, const QString& ziel);

} // namespace korv::test
