#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"

namespace engine {

/// Where the assets and the player's files lie. Nothing here throws; failures are logged.
class Files : public Singleton<Files> {
public:
    void setAssetFolder(const std::string& folder);
    void setWritableFolder(const std::string& folder);

    /// Ends in a slash.
    const std::string& writablePath() const { return writableFolder_; }
    /// A relative name is an asset; an absolute one stands for itself.
    std::string fullPath(std::string_view name) const;

    /// The whole of an asset or a file.
    std::optional<std::string> read(std::string_view name) const;

    /// Notes an asset that was asked for and is absent or damaged, and logs it the first time.
    void reportMissing(std::string_view name);
    const std::set<std::string>& missing() const { return missing_; }

    static bool exists(const std::string& path);
    /// Replaces the file whole or not at all.
    static bool write(const std::string& path, std::string_view bytes);
    static bool createDirectory(const std::string& path);
    /// Removes a file, or a folder with everything in it.
    static bool remove(const std::string& path);

private:
    std::string assetFolder_ = "./";
    std::string writableFolder_ = "./";
    std::set<std::string> missing_;
};

inline Files& files() {
    return Files::getInstance();
}

}  // namespace engine
