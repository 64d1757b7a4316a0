#pragma once

#include <memory>

#include "engine/io/HttpTransport.h"
#include "stress/Dice.h"

namespace stress {

class Ledger;

/// Stands between the game and its embedded score server, and makes up the pictures of every other
/// host. It takes its time on the game's clock.
class FickleNetwork : public engine::HttpTransport {
public:
    enum class Mood { Healthy, Failing, Rubbish, Slow, Stalling };
    static constexpr std::size_t kMoodCount = 5;

    /// Every coupon that is paid goes into the ledger.
    FickleNetwork(const Mood& mood, Dice& dice, Ledger& ledger);

    void start(Job job) override;
    std::vector<Result> collect(bool wait) override;

private:
    struct Reply {
        engine::HttpResponse response;
        std::int64_t chips = 0;
        double due = 0;
        int id = 0;
    };

    Reply replyTo(const Job& job);
    Reply soundReply(const Job& job);
    Reply rubbishReply(const Job& job);

    const Mood& mood_;
    Dice& dice_;
    Ledger& ledger_;
    std::unique_ptr<HttpTransport> loopback_;
    std::vector<Reply> underWay_;
};

}  // namespace stress
