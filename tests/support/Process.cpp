/*
 * Runs a shell command in a child process whose input and outputs all go through one socket. The
 * parent collects everything in output_, while read_ marks where the unread part begins. Reads
 * that need more call readMore, which waits for a limited time. After finish has reaped the child,
 * id_ is 0 and no signal may be sent to it any more.
 */
#include "support/Process.h"

#include <array>
#include <csignal>
#include <stdexcept>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr int kPatienceMs = 120'000;

[[noreturn]] void become(const char* script, int socket) {
    // Has the kernel kill the child when its parent dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies lack the close-on-exec flag, so they survive execl while the socket itself
    // closes.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(socket, stream);
    execl("/bin/sh", "sh", "-c", script, nullptr);
    _exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(const std::string& command) {
    // With exec the program replaces the shell, so id_ names the program itself and signals reach
    // it.
    const std::string script = "exec " + command;
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (id_ = fork()) < 0)
        throw std::runtime_error("cannot start " + command);
    if (id_ == 0) become(script.c_str(), ends[1]);
    // While the parent held this end open, it would never see the end of the output.
    close(ends[1]);
    socket_ = ends[0];
}

Process::~Process() {
    if (id_ != 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

void Process::writeLine(const std::string& line) const {
    send(socket_, (line + '\n').c_str(), line.size() + 1, MSG_NOSIGNAL);
}

std::string Process::readLine() {
    while (output_.find('\n', read_) == std::string::npos)
        if (!readMore()) throw std::runtime_error("the program ended after saying:\n" + output_);
    // With "a\nb" unread from 0, read_ moves to 2 and the line is "a".
    const std::size_t start = std::exchange(read_, output_.find('\n', read_) + 1);
    return output_.substr(start, read_ - start - 1);
}

void Process::skipTo(std::string_view line) {
    while (readLine() != line) {
    }
}

Process::Ending Process::finish() {
    shutdown(socket_, SHUT_WR);
    // Reads to the end before waiting, because a child blocked on a full socket would never exit.
    while (readMore()) {
    }
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output_.substr(read_)};
}

Process::Ending Process::stopWith(int signal) {
    kill(id_, signal);
    return finish();
}

bool Process::readMore() {
    pollfd readable{.fd = socket_, .events = POLLIN};
    if (poll(&readable, 1, kPatienceMs) == 0)
        throw std::runtime_error("the program fell silent after saying:\n" + output_);
    std::array<char, 4096> bytes{};
    const ssize_t count = read(socket_, bytes.data(), bytes.size());
    if (count > 0) output_.append(bytes.data(), count);
    return count > 0;
}

}  // namespace support
