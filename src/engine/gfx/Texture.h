#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/Image.h"

struct SDL_Texture;

namespace engine {

/// How a texture would like to be kept. The renderer grants it where it has the format natively.
enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

/// A picture on its way to the renderer. The pixels of a sheet are not read before a frame shows
/// some of them. A screen shows little of its sheets, so the renderer gets only those parts.
class Texture {
public:
    explicit Texture(Image image) : size_(image.size()), image_(std::move(image)) {}
    Texture(std::string sheetFile, PixelFormat format)
        : sheetFile_(std::move(sheetFile)), format_(format) {}

    /// Zero for a sheet, whose frames know their own sizes.
    Size size() const { return size_; }

private:
    friend class Renderer;

    struct Part {
        std::shared_ptr<SDL_Texture> handle;  ///< Stays empty when there is nothing to show.
        bool opaque = false;
    };

    Size size_;
    std::string sheetFile_;  ///< Emptied once it has been read, or tried.
    PixelFormat format_ = PixelFormat::RGBA8888;
    Image image_;
    std::map<std::array<int, 4>, Part> parts_;  ///< By left, top, width and height.
};

/// A rectangle of a texture, in pixels from its top-left corner. Without a texture it is nothing.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect area;
};

}  // namespace engine
