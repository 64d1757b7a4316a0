#pragma once

#include <cstddef>
#include <memory>

#include "engine/io/HttpTransport.h"

namespace engine {

inline constexpr std::size_t kMaxHttpBodyBytes = 8 << 20;

/// The network, through libcurl: http and https only, certificates verified, loopback never through
/// a proxy. Transfers run on a thread of their own, since setting up TLS alone outlasts a frame.
/// Destroying the transport abandons them at once.
std::unique_ptr<HttpTransport> makeCurlTransport();

}  // namespace engine
