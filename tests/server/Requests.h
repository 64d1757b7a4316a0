#pragma once

#include <map>
#include <string>

#include <httplib.h>

namespace support {

inline constexpr const char* kJson = "application/json; charset=utf-8";
inline constexpr const char* kBoardRequest =
    R"({"game_id":16,"table_scheme_id":2,"player_signature":""})";

/// A sound score with the password "open sesame", but for `changes`: members as JSON text, or
/// empty to leave one out.
inline std::string scoreRequest(std::map<std::string, std::string> changes = {}) {
    changes.insert({{"score", "4000000000000000001"},
                    {"avatar_index", "7"},
                    {"avatar_mode", "1"},
                    {"picture_url", R"("https://example.com/ann.gif")"},
                    {"name", R"("Ann")"},
                    {"password", R"("open sesame")"},
                    {"game_id", "16"},
                    {"table_scheme_id", "2"},
                    {"player_signature", R"("ann's secret")"},
                    {"finish_time", "30.25"},
                    {"overwrite", "false"}});
    std::string members;
    for (const auto& [name, value] : changes) {
        if (!value.empty()) members += ",\"" + name + "\":" + value;
    }
    return "{" + members.substr(1) + "}";
}

/// A patient client of the server at `url`.
inline httplib::Client clientOf(const std::string& url) {
    httplib::Client client(url.substr(0, url.size() - 1));
    client.set_read_timeout(60);
    client.set_write_timeout(60);
    return client;
}

/// With status -1 when there is none.
inline httplib::Response replyOf(const httplib::Result& result) {
    return result ? *result : httplib::Response();
}

inline httplib::Response post(const std::string& url, const std::string& endpoint,
                              const std::string& body) {
    return replyOf(clientOf(url).Post("/api/v1/" + endpoint, body, kJson));
}

}  // namespace support
