#include "desktop/ServerUrl.h"

#include <memory>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace tavicard {
namespace {

/// Read by libcurl, so that the host that is checked is the host that is called.
class Url {
public:
    explicit Url(const std::string& text) {
        curl_url_set(url_.get(), CURLUPART_URL, text.c_str(), 0);
    }

    /// Empty when it is absent, as all parts of a malformed address are.
    std::string part(CURLUPart which) const {
        char* text = nullptr;
        curl_url_get(url_.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::string checkedServerUrl(const std::string& url) {
    const Url parsed(url);
    const std::string scheme = parsed.part(CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && isLoopback(parsed.part(CURLUPART_HOST)))) {
        throw std::runtime_error(
            "the score server needs an https:// address; http:// serves only on this machine");
    }
    if (url.find_first_of("?#") != std::string::npos)
        throw std::runtime_error("the score server's address cannot have a ? or a #");
    return url.ends_with('/') ? url : url + '/';
}

}  // namespace tavicard
