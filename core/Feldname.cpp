#include "core/Feldname.h"

#include <QSet>

#include <mutex>

namespace korv {

const char16_t* ZusammengesetztenNamenBehalten(const QString& Name, qsizetype& Laenge)
{
    // A QString in the set keeps its text where it is when the set grows; the set only grows.
    static std::mutex Sperre;
    static QSet<QString> Namen;
    const std::lock_guard<std::mutex> Halten(Sperre);
    auto it = Namen.constFind(Name);
    if (it == Namen.cend())
        it = Namen.insert(Name);
    Laenge = it->size();
    return reinterpret_cast<const char16_t*>(it->utf16());
}

} // namespace korv
