/*
 * Reads the command line, then either serves until SIGINT or SIGTERM arrives or adds one coupon to
 * the database file and exits. Only serving needs the password from the environment. Errors are
 * thrown as exceptions up to `main`, which prints them and answers with a failing exit status.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "server/Number.h"
#include "server/Password.h"
#include "server/Protocol.h"
#include "server/ScoreServer.h"

namespace server {
namespace {

constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;
constexpr std::size_t kWorkers = 16;

// Also handed to the server as `logError`, so several threads may call it. The line is joined
// first and written in one piece, not part by part.
void printError(const char* message) {
    std::cerr << std::string("tavicard-server: ") + message + "\n";
}

std::string passwordFromEnvironment() {
    const char* password = std::getenv(kPasswordVariable);
    // A variable that is set but empty is refused like a missing one, since the server's password
    // must not be empty.
    if (password && *password) return password;
    throw std::runtime_error(std::string("set ") + kPasswordVariable + " to the games' password");
}

/// Threads started from here on inherit the block, which leaves these signals to `sigwait`.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(ServerOptions options) {
    options.password = passwordFromEnvironment();
    // Must come before the server is built: a thread started earlier would not have the block, and
    // a stop signal delivered to it would end the process at once.
    const sigset_t stopSignals = blockStopSignals();
    const ScoreServer scoreServer(options);
    // `std::endl` flushes, so the address is out before the wait below, even into a pipe.
    std::cout << "Listening on " << scoreServer.url() << std::endl;

    int received = 0;
    // A signal that came since the block is still pending, and ends this wait immediately. On
    // return the server is destroyed with the scope.
    sigwait(&stopSignals, &received);
    // A second signal does not wait for the requests under way.
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
}

// CLI11 would read "0100" as octal and clamp a number that is too large.
std::int64_t chipsFrom(const std::string& text) {
    // An empty optional is never greater than 0, so text that is no number fails the same test as
    // "0" does.
    if (const auto chips = numberFrom<std::int64_t>(text); chips > 0) return *chips;
    throw std::runtime_error("the amount must be a whole number of chips above 0");
}

void addCoupon(const std::string& databaseFile, const std::string& code, std::int64_t amount) {
    // The limit counts bytes, not characters, so a code with accents or emoji reaches it sooner.
    if (code.empty() || code.size() > kMaxTextBytes) {
        throw std::runtime_error("the code is empty or too long");
    }
    // The store is a temporary, so it is gone before the success message is printed.
    if (!ScoreStore(databaseFile).addCoupon(code, amount)) {
        throw std::runtime_error("there is a coupon with that code already");
    }
    std::cout << "Added a coupon for " << amount << " chips\n";
}

void addServerOptions(CLI::App& app, ServerOptions& options, Certificate& certificate) {
    // A CLI11 check answers with its complaint, and an empty string means that the value is
    // accepted.
    app.add_option("--db", options.databaseFile, "The database; created if absent")
        ->type_name("FILE")
        ->check([](const std::string& file) { return file.empty() ? "needs a file name" : ""; })
        ->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    auto* chain = app.add_option("--cert", certificate.chainFile, "A PEM certificate, for HTTPS");
    auto* key = app.add_option("--key", certificate.keyFile, "Its private key");
    // Each of the two options demands the other, which is why `run` can test the chain file alone
    // to decide on HTTPS.
    chain->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(chain);
}

int run(int argc, char** argv) {
    CLI::App app("Keeps Tavicard's leaderboards and coupons.", "tavicard-server");
    app.footer(std::string("Serving needs the games' password in ") + kPasswordVariable + ".");

    // The defaults have to be in place before the options are added, because `capture_default_str`
    // copies them into the help text at that moment.
    ServerOptions options{.port = kDefaultPort, .workers = kWorkers, .logError = printError};
    Certificate certificate;
    addServerOptions(app, options, certificate);

    std::string code;
    // Kept as text so that `chipsFrom` does the parsing, not CLI11.
    std::string amount;
    auto* coupon = app.add_subcommand("add-coupon", "Add a coupon that pays once, and exit");
    coupon->add_option("CODE", code, "What the player types")->required();
    coupon->add_option("AMOUNT", amount, "The chips it pays")->type_name("INT")->required();
    // Lets the main options follow the subcommand, as in `add-coupon CODE 500 --db FILE`.
    coupon->fallthrough();

    // The macro returns from `run` by itself after a parse error or `--help`, so the code below
    // sees only arguments that passed their checks.
    CLI11_PARSE(app, argc, argv);
    if (!certificate.chainFile.empty()) options.certificate = certificate;
    if (coupon->parsed()) {
        addCoupon(options.databaseFile, code, chipsFrom(amount));
    } else {
        serve(options);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    try {
        return server::run(argc, argv);
    } catch (const std::exception& error) {
        server::printError(error.what());
        return EXIT_FAILURE;
    }
}
