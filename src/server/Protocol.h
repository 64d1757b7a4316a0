#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "server/Board.h"

/// The JSON that goes over the wire. The readers throw a `Refusal` at whatever is not well formed.
namespace server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    ServerError = 500,
};

/// Why a request is turned down, in words that its sender may see.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : runtime_error(reason), status(status) {}
    Status status;
};

inline constexpr std::size_t kMaxBodyBytes = 16 * 1024;
/// For names, signatures, passwords and coupon codes.
inline constexpr std::size_t kMaxTextBytes = 512;
inline constexpr std::size_t kMaxUrlBytes = 2048;

struct ScoreRequest {
    Submission submission;
    std::string password;
};

BoardKey readBoardRequest(std::string_view body);
ScoreRequest readScoreRequest(std::string_view body);
/// Answers the coupon's code.
std::string readCouponRequest(std::string_view body);

std::string boardReply(const Board& board);
std::string scoreReply();
std::string couponReply(std::int64_t amount);
std::string errorReply(const std::string& reason);

}  // namespace server
