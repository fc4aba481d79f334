#include "platform/data/IcuSearch.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace korv::data {

namespace {

// Set by limitIcuSearch once the loadable names are known; until then nothing is refused.
std::atomic<bool> g_active {false};

const char* const kPrefixes[] = {"libicuuc.so", "libicui18n.so"};

bool isIcuName(const char* file)
{
    if (!file || std::strchr(file, '/'))
        return false;
    for (const char* prefix : kPrefixes)
        if (std::strncmp(file, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

// The names in the loader's cache: its string table holds each library's name and path.
void readLoaderCache(std::set<std::string>& names)
{
    std::ifstream cache("/etc/ld.so.cache", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(cache)), std::istreambuf_iterator<char>());
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string text = bytes.substr(start, end - start);
        const size_t slash = text.rfind('/');
        const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
        if (isIcuName(name.c_str()))
            names.insert(name);
        start = end + 1;
    }
}

void readLibraryPath(std::set<std::string>& names)
{
    const char* path = std::getenv("LD_LIBRARY_PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty())
            continue;
        DIR* d = ::opendir(folder.c_str());
        if (!d)
            continue;
        while (const dirent* e = ::readdir(d))
            if (isIcuName(e->d_name))
                names.insert(e->d_name);
        ::closedir(d);
    }
}

// The ICU libraries this system can load, read once (thread-safe) at the first call.
const std::set<std::string>& loadable()
{
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        readLoaderCache(n);
        readLibraryPath(n);
        return n;
    }();
    return names;
}

} // namespace

void limitIcuSearch()
{
    g_active.store(!loadable().empty(), std::memory_order_release);
}

bool refusedIcuName(const char* file)
{
    return g_active.load(std::memory_order_acquire) && isIcuName(file) && !loadable().count(file);
}

std::vector<std::string> loadableIcuNames()
{
    if (!g_active.load(std::memory_order_acquire))
        return {};
    return {loadable().begin(), loadable().end()};
}

} // namespace korv::data
