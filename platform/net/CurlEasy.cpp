#include "platform/net/CurlEasy.h"

namespace korv::net {

void curlGlobalInit()
{
    // A static's initialisation is thread-safe.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

} // namespace korv::net
