/*
 * Runs HTTP requests on one worker thread over a libcurl multi handle. start queues a job and
 * wakes the worker, which makes it a Transfer, drives it and publishes a Result for collect to
 * take. The mutex guards jobs_ and results_, the only data both sides change; transfers_ is
 * touched by the worker alone while it runs. A transfer leaves the map either because libcurl
 * reports it finished or because its deadline has passed.
 */
#include "engine/io/CurlTransport.h"

#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <curl/curl.h>

namespace engine {
namespace {

using Time = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// Bounds how late a passed deadline is noticed while the network is quiet.
constexpr int kDeadlineCheckMs = 50;

struct Release {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Handle = std::unique_ptr<void, void (*)(void*)>;

// Setting this list makes libcurl ignore the user's own, so it has to carry that one too.
std::string hostsWithoutProxy() {
    std::string loopback = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* hosts = std::getenv(variable)) {
            // libcurl takes "*" as every host only when it stands alone, so it is not joined to
            // the loopback list. The first variable that is set decides, even if it is empty.
            return hosts == std::string_view("*") ? hosts : loopback + "," + hosts;
        }
    }
    return loopback;
}

/// One request, a member of `multi` for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, HttpTransport::Job job, const std::string& directHosts)
        : multi_(multi), job_(std::move(job)) {
        setRequest();
        setLimits();
        set(CURLOPT_NOPROXY, directHosts.c_str());
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        set(CURLOPT_PREREQDATA, this);
        // libcurl would never report a handle it did not accept. A deadline that has already
        // passed lets concludeOverdue answer the job in the same round.
        if (curl_multi_add_handle(multi_, handle()) != CURLM_OK) deadline_ = Time::now();
    }
    // The handle has to leave multi_ before easy_ is cleaned up, and members are destroyed only
    // after this body.
    ~Transfer() { curl_multi_remove_handle(multi_, handle()); }

    CURL* handle() const { return easy_.get(); }
    // Without a deadline the transfer is still connecting, and libcurl's own connect timeout
    // applies.
    bool isOverdue() const { return deadline_ && Time::now() >= *deadline_; }

    // Any HTTP status, 404 as well, counts as a success here; only a failed transfer gives an
    // error. The body is moved out, so this is called once.
    HttpTransport::Result conclude(CURLcode code) {
        if (code != CURLE_OK) return {job_.id, {.error = curl_easy_strerror(code)}};
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return {job_.id, {true, static_cast<int>(status), std::move(body_)}};
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long; hence 1L
    // and the casts.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void setRequest() {
        // A reference into job_, not a copy: libcurl does not copy the POST body, which must stay
        // in place while the transfer runs.
        const HttpRequest& request = job_.request;
        set(CURLOPT_URL, request.url.c_str());
        for (const std::string& header : request.headers) {
            // Appending returns the head of the list. Ownership is released first, so that reset
            // does not free the list it is about to hold.
            headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        if (request.type == HttpRequest::Type::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.data());
        } else {
            // A redirected POST would lose its body, or hand it to a stranger.
            set(CURLOPT_FOLLOWLOCATION, 1L);
        }
    }

    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // A URL without a scheme is refused; libcurl would take its first word for a host.
        set(CURLOPT_DEFAULT_PROTOCOL, "none");
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job_.timeouts.connect.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a transfer waits for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    static std::size_t onData(char* data, std::size_t, std::size_t size, void* self) {
        std::string& body = static_cast<Transfer*>(self)->body_;
        // Checked before appending, so a body of exactly the limit passes. The error makes libcurl
        // end the transfer.
        if (body.size() + size > kMaxHttpBodyBytes) return CURL_WRITEFUNC_ERROR;
        body.append(data, size);
        return size;
    }

    static int onConnected(void* self, char*, char*, int, int) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Called again for a redirect, but the first deadline stands, so the read timeout covers
        // all hops and the whole body together.
        if (!transfer.deadline_) transfer.deadline_ = Time::now() + transfer.job_.timeouts.read;
        return CURL_PREREQFUNC_OK;
    }

    CURLM* multi_;
    HttpTransport::Job job_;
    std::unique_ptr<curl_slist, Release> headers_;
    // Declared after job_ and headers_, so it is cleaned up before the memory its options point
    // to.
    Handle easy_{curl_easy_init(), curl_easy_cleanup};
    std::string body_;
    std::optional<Time::time_point> deadline_;
};

class CurlTransport : public HttpTransport {
public:
    void start(Job job) override {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        // This call may be made from any thread. If the worker is not polling yet, its next poll
        // returns at once, so the job is not left waiting.
        curl_multi_wakeup(multi_.get());
    }

    std::vector<Result> collect(bool wait) override {
        std::unique_lock lock(mutex_);
        // With wait set, a job must be outstanding or a result ready, or this blocks for good.
        if (wait) concluded_.wait(lock, [this] { return !results_.empty(); });
        return std::exchange(results_, {});
    }

private:
    void work(const std::stop_token& stop) {
        // With no transfers the poll below sleeps practically without end, so a stop request has
        // to wake it for the destructor to join the thread.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            admitJobs();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            concludeFinished();
            concludeOverdue();
            const int waitMs =
                transfers_.empty() ? std::numeric_limits<int>::max() : kDeadlineCheckMs;
            curl_multi_poll(multi_.get(), nullptr, 0, waitMs, nullptr);
        }
    }

    std::vector<Job> takeJobs() {
        const std::scoped_lock lock(mutex_);
        // The jobs are taken out whole, so that setting up transfers does not hold the lock
        // against start.
        return std::exchange(jobs_, {});
    }

    void admitJobs() {
        for (Job& job : takeJobs()) {
            auto transfer = std::make_unique<Transfer>(multi_.get(), std::move(job), directHosts_);
            transfers_.emplace(transfer->handle(), std::move(transfer));
        }
    }

    void concludeFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            // The node keeps the transfer alive until the end of this pass. Removing its handle
            // earlier would invalidate message, which is still read below.
            const auto finished = transfers_.extract(message->easy_handle);
            publish(finished.mapped()->conclude(message->data.result));
        }
    }

    // Runs after concludeFinished, so a transfer that ended just past its deadline still gives its
    // real result.
    void concludeOverdue() {
        std::erase_if(transfers_, [this](const auto& entry) {
            if (!entry.second->isOverdue()) return false;
            publish(entry.second->conclude(CURLE_OPERATION_TIMEDOUT));
            return true;
        });
    }

    void publish(Result result) {
        const std::scoped_lock lock(mutex_);
        results_.push_back(std::move(result));
        concluded_.notify_one();
    }

    const std::string directHosts_ = hostsWithoutProxy();
    // Declared before transfers_, so it outlives the transfers, which remove themselves from it.
    const Handle multi_{curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;  // The thread's own.

    std::mutex mutex_;
    std::condition_variable concluded_;
    std::vector<Job> jobs_;
    std::vector<Result> results_;

    // Last on purpose: the thread starts when the other members exist, and is stopped and joined
    // before any of them is destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace

std::unique_ptr<HttpTransport> makeCurlTransport() {
    // Never undone: an abandoned name lookup may still be running when the program ends.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransport>();
}

}  // namespace engine
