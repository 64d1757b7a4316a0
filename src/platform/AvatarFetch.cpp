/*
 * Downloads one avatar with retries and turns any player id into a usable file name. The state
 * lives in a shared `Task`, owned by the fetch, while the running download holds only a weak
 * reference to it. Dropping the fetch therefore frees the task, and a late reply finds nobody to
 * call.
 */
#include "platform/AvatarFetch.h"

#include <utility>

#include <fmt/core.h>

namespace tavicard {
namespace {

constexpr int kTries = 3;
// Leaves room for a digest and the suffixes within a file system's 255 bytes.
constexpr std::size_t kLongestStem = 200;

// Compares with ASCII ranges, so the locale has no say. The hyphen is left out because it
// introduces an escape.
bool isPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Writes any other byte as a hyphen and two hex digits: "a-b" becomes "a-2Db". The mask keeps a
// negative `char` from being printed with a sign.
std::string escape(std::string_view id) {
    std::string stem;
    for (const char c : id) {
        stem += isPlain(c) ? std::string(1, c) : fmt::format("-{:02X}", c & 0xFF);
    }
    return stem;
}

}  // namespace

struct AvatarFetch::Task : std::enable_shared_from_this<Task> {
    Task(std::string url, std::string fileName, DownloadManager::Completion completion)
        : url(std::move(url)), fileName(std::move(fileName)), completion(std::move(completion)) {}

    // The count falls before the request goes out, so the first failure finds two tries left and
    // the third finds none.
    void download() {
        --triesLeft;
        DownloadManager::getInstance().downloadAvatar(url, fileName,
                                                      [weak = weak_from_this()](bool saved) {
                                                          if (const auto task = weak.lock())
                                                              task->onDownloaded(saved);
                                                      });
    }

    void onDownloaded(bool saved) {
        // The manager keeps an entry until a caller erases it, so the task clears its own after
        // each try.
        DownloadManager::getInstance().downloads.erase(fileName);
        if (!saved && triesLeft > 0) {
            download();
        } else {
            // The callback is emptied before it runs, so `isPending` is already false inside it.
            // It may also replace the fetch, since the caller's locked pointer keeps this task
            // alive until it returns.
            std::exchange(completion, nullptr)(saved);
        }
    }

    std::string url;
    std::string fileName;
    DownloadManager::Completion completion;
    int triesLeft = kTries;
};

// An id of 70 bytes that all need escaping gives 210 characters, which are cut to 200 and followed
// by a hash. The hash covers the whole id, so that long ids with the same beginning get different
// names.
std::string AvatarFetch::fileNameFor(std::string_view id) {
    std::string stem = escape(id);
    // An empty stem would name the user's own picture. No escaped text holds "--".
    if (stem.empty() || stem.size() > kLongestStem) {
        stem = fmt::format("{}--{:x}", stem.substr(0, kLongestStem),
                           std::hash<std::string_view>()(id));
    }
    return "avatar" + stem + ".png";
}

AvatarFetch::AvatarFetch(std::string url, std::string fileName,
                         DownloadManager::Completion completion)
    : task_(std::make_shared<Task>(std::move(url), std::move(fileName), std::move(completion))) {
    // Started here and not in the task's constructor, where `weak_from_this` would still be empty.
    task_->download();
}

bool AvatarFetch::isPending() const {
    return task_ && task_->completion;
}

}  // namespace tavicard
