#include "platform/DownloadManager.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "platform/GifConverter.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using namespace std::literals;

constexpr engine::HttpTimeouts kPictureTimeouts{30s, 60s};

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

// A huge picture is shrunk once, here, so that showing it never costs more than any other.
bool saveReadable(const std::string& path, std::string_view bytes) {
    const auto image = engine::Image::decode(bytes);
    if (!image) return false;
    if (std::max(image->width, image->height) <= DownloadManager::kLargestSide)
        return engine::Files::write(path, bytes);
    return engine::Files::write(path, image->shrunkTo(DownloadManager::kLargestSide).encodePng());
}

bool savePicture(const std::string& path, std::string_view bytes) {
    if (saveReadable(path, bytes)) return true;
    const auto png = gifToPng(bytes);
    return png && saveReadable(path, *png);
}

}  // namespace

void DownloadManager::downloadAvatar(const std::string& url, const std::string& fileName,
                                     Completion completion) {
    if (!isPlainFileName(fileName)) {
        downloads[fileName] = Status::Failed;
        return;
    }
    downloads[fileName] = Status::Running;
    const auto onReply = [this, fileName, completion](const engine::HttpResponse& reply) {
        const bool saved = reply.isOk() && savePicture(Utils::imagePath() + fileName, reply.body);
        downloads[fileName] = saved ? Status::Saved : Status::Failed;
        engine::dispatch(ON_AVATAR_DOWNLOADED);
        if (completion) completion(saved);
    };
    engine::http().setTimeouts(kPictureTimeouts);
    engine::http().sendImmediate({.url = url, .tag = fileName}, onReply);
}

bool DownloadManager::downloadHasFinished(const std::string& fileName) const {
    const auto entry = downloads.find(fileName);
    return entry != downloads.end() && entry->second != Status::Running;
}

}  // namespace tavicard
