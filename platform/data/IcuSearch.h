// The embedded engine looks for the ICU library by trying some 2,000 versioned file names one after
// the other; every try that fails searches the loader's folders, and all of them together cost
// seconds of every engine start. A program that calls limitIcuSearch answers the tries of names
// the loader cannot load at once, so only a name that exists reaches the loader. (Plain C++, no
// Qt: the start-up benchmark's raw side uses it too.)
#pragma once

#include <string>
#include <vector>

namespace korv::data {

// Reads once which ICU libraries the loader can find by name (its cache and the folders of
// LD_LIBRARY_PATH); from then on refusedIcuName answers for the other ICU names. Where no ICU is
// found at all, no name is refused.
void limitIcuSearch();

// True for an ICU file name the loader cannot find, once limitIcuSearch ran. The programs' own
// dlopen (program/IcuDlopen.cpp) refuses such a name without searching.
bool refusedIcuName(const char* file);

// The ICU file names the loader can find by name, as limitIcuSearch read them.
std::vector<std::string> loadableIcuNames();

} // namespace korv::data
