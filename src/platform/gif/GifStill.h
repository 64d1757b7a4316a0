#pragma once

#include "platform/gif/GifPicture.h"

namespace tavicard {

/// The first frame of a GIF as a browser shows it: the size of the logical screen, each image
/// drawn at its offset over those before it, and clear where no image draws.
class GifStill {
public:
    explicit GifStill(const GifScreen& screen) : width_(screen.width), height_(screen.height) {}

    void draw(GifImage image);
    /// Gives the picture its still, and the colour map and background that go with it.
    void finish(GifPicture& picture);

private:
    bool coversScreen(const GifImage& image) const;
    void startCanvas();
    void paint(const GifImage& image);
    bool putIndexed(GifPicture& picture);

    int width_;
    int height_;
    /// While it is the only image, the first is kept as it is, so that a plain GIF keeps its own
    /// colour map and interlacing.
    std::optional<GifImage> only_;
    std::vector<GifArgb> canvas_;
    int drawn_ = 0;
};

}  // namespace tavicard
