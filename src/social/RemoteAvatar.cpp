/*
 * Shows a portrait from an index, an image file or a URL, and keeps in source_ what was last asked
 * for, to tell whether a request is new. A new source goes through changeSource, which records it
 * and replaces fetch_; a download that is needed starts after that, and its callback fills the
 * picture.
 */
#include "social/RemoteAvatar.h"

#include "state/Utils.h"

namespace tavicard {

RemoteAvatar::RemoteAvatar(float side, Stored stored)
    : picture_(addChild(make<AvatarSprite>(side), {})), stored_(stored) {}

void RemoteAvatar::setAvatarIndex(int index) {
    changeSource({});
    picture_->setAvatarIndex(index);
}

void RemoteAvatar::setAvatarImage(const std::string& path) {
    if (path == source_) return;
    changeSource(path);
    picture_->setAvatarImage(path);
}

void RemoteAvatar::setAvatarUrl(const std::string& id, const std::string& url) {
    if (id == source_) return;
    changeSource(id);
    const std::string fileName = AvatarFetch::fileNameFor(id);
    const std::string path = Utils::imagePath() + fileName;
    if (stored_ == Stored::Shown && Utils::isFileExist(path))
        picture_->setAvatarImage(path);
    else
        performDownloadAvatar(fileName, url);
}

void RemoteAvatar::onExit() {
    // Forgetting the source with the pending download lets the same id start a new one later;
    // otherwise setAvatarUrl would return early and leave the picture empty.
    if (fetch_.isPending()) changeSource({});
}

void RemoteAvatar::changeSource(std::string source) {
    source_ = std::move(source);
    fetch_ = {};
}

void RemoteAvatar::performDownloadAvatar(const std::string& fileName, const std::string& url) {
    picture_->showEmpty();
    fetch_ = AvatarFetch(url, fileName, [this, fileName](bool saved) {
        // After a failure the id is forgotten, so that asking for it again tries again.
        if (saved)
            picture_->setAvatarImage(Utils::imagePath() + fileName);
        else
            source_.clear();
    });
}

}  // namespace tavicard
