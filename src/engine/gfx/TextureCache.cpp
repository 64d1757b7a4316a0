/*
 * Keeps one shared texture for each asset name. A sheet is stored by file name and left for the
 * renderer to read, while a picture is decoded at once.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/io/Files.h"

namespace engine {
namespace {

std::shared_ptr<Texture> readPicture(const std::string& file) {
    auto image = Image::decode(files().read(file).value_or(""));
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

SpriteFrame wholeOf(const std::string& file, const std::shared_ptr<Texture>& texture) {
    return texture ? SpriteFrame{file, texture, {{}, texture->size()}} : SpriteFrame{};
}

}  // namespace

std::shared_ptr<Texture> TextureCache::sheet(const std::string& file, PixelFormat format) {
    auto& texture = textures_[file];
    if (!texture) texture = std::make_shared<Texture>(file, format);
    return texture;
}

SpriteFrame TextureCache::picture(const std::string& file) {
    if (file.starts_with('/')) return wholeOf(file, readPicture(file));
    // A failed read leaves a null entry, so the next call tries the file again.
    auto& texture = textures_[file];
    if (!texture) texture = readPicture(file);
    if (!texture) files().reportMissing(file);
    return wholeOf(file, texture);
}

void TextureCache::removeUnused() {
    // A count of 1 is the map's own reference; null entries count 0 and go too.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
