#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <sys/types.h>

namespace support {

/// A running program, with both of its outputs in one stream. It does not outlive this object.
/// Waiting throws when the program stays silent for far longer than any should.
class Process {
public:
    /// The exit code, or -1 when a signal killed it, and the output that was still unread.
    using Ending = std::pair<int, std::string>;

    /// `command` is one simple shell command.
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void writeLine(const std::string& line) const;
    /// Throws when the output has ended.
    std::string readLine();
    /// Reads up to and including exactly that line.
    void skipTo(std::string_view line);

    /// Ends its input and waits for it.
    Ending finish();
    Ending stopWith(int signal);

private:
    bool readMore();

    pid_t id_;
    int socket_;
    std::string output_;
    std::size_t read_ = 0;
};

}  // namespace support
