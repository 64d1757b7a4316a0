#pragma once

#include "support/Process.h"

namespace bench {

/// Another process, which has just presented its first frame.
class WindowProgram {
public:
    static WindowProgram bare();
    /// The `tavicard` program itself.
    static WindowProgram game(const std::string& dataFolder);

    ~WindowProgram();

    pid_t id() const { return id_; }

private:
    explicit WindowProgram(const std::string& command);

    support::Process process_;
    pid_t id_ = 0;
};

}  // namespace bench
