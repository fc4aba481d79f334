// What the HTTP and FTP clients share of libcurl: the process-wide start-up and the easy handle
// released by its holder.
#pragma once

#include <curl/curl.h>

#include <memory>

namespace korv::net {

// Once per process before the first handle; a failure shows at the first transfer.
void curlGlobalInit();

struct CurlEasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct CurlListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

} // namespace korv::net
