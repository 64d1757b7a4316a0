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

// Empty unless it is a picture. A huge one is shrunk once, here, so that showing it never costs
// more than any other.
std::string storable(const std::string& bytes) {
    const auto image = engine::Image::decode(bytes);
    if (!image) return {};
    if (std::max(image->width, image->height) <= DownloadManager::kLargestSide) return bytes;
    return image->shrunkTo(DownloadManager::kLargestSide).encodePng();
}

// Leaves what is to be stored, if anything, as the body. A stranger's picture can take seconds.
void preparePicture(engine::HttpResponse& reply) {
    std::string picture;
    if (reply.isOk()) {
        picture = storable(reply.body);
        if (picture.empty()) picture = storable(gifToPng(reply.body).value_or(""));
    }
    reply.body = std::move(picture);
}

}  // namespace

void DownloadManager::downloadAvatar(const std::string& url, const std::string& fileName,
                                     const Completion& completion) {
    if (!isPlainFileName(fileName)) {
        downloads[fileName] = Status::Failed;
        return;
    }
    downloads[fileName] = Status::Running;
    const auto onReply = [this, fileName, completion](const engine::HttpResponse& reply) {
        const bool saved =
            !reply.body.empty() && engine::Files::write(Utils::imagePath() + fileName, reply.body);
        downloads[fileName] = saved ? Status::Saved : Status::Failed;
        engine::dispatch(ON_AVATAR_DOWNLOADED);
        if (completion) completion(saved);
    };
    engine::http().setTimeouts(kPictureTimeouts);
    engine::http().sendImmediate({.url = url, .tag = fileName}, onReply, preparePicture);
}

bool DownloadManager::downloadHasFinished(const std::string& fileName) const {
    const auto entry = downloads.find(fileName);
    return entry != downloads.end() && entry->second != Status::Running;
}

}  // namespace tavicard
