#pragma once

#include "platform/gif/GifPicture.h"
#include "platform/gif/GifStill.h"
#include "platform/gif/GifStream.h"

namespace tavicard {

/// Decodes one GIF. Every image is checked, but only those of the first frame are drawn, into one
/// still, so a long animation takes no more memory than that still and one image more.
class GifReader {
public:
    /// A few bytes of GIF can stand for gigabytes of pixels, so there are limits. The side holds
    /// for the screen as well as for each image.
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kMaxPixelsInAllImages = 64'000'000;

    /// `bytes` must outlive the reader.
    explicit GifReader(std::string_view bytes) : stream_(bytes) {}

    /// The number of images, or -1 if the file is damaged anywhere before its trailer.
    int ReadGIF();

    /// Holds the still once `ReadGIF` has answered 1 or more.
    const GifPicture& picture() const { return picture_; }

private:
    bool readSignature();
    bool readScreen();
    bool readColorMap(GifColorMap& map, int flags, std::string_view scope);
    bool readBlocks();
    bool readExtension();
    void takeGraphicControl(std::string fields);
    void forgetGraphicControl();
    void keep(GifElement::Type type, std::string data);
    bool readImage();
    const GifScreen& screenHolding(const GifImage& first);
    bool admit(const GifImage& image);
    bool readImageData(GifImage& image);
    void logSummary() const;

    GifStream stream_;
    GifPicture picture_;
    std::optional<GifStill> still_;
    std::optional<std::uint8_t> nextTransparentIndex_;
    /// A browser shows what is drawn up to an image that waits before the next one.
    bool nextWaits_ = false;
    bool firstFrameEnded_ = false;
    int imageCount_ = 0;
    std::int64_t pixelCount_ = 0;
    bool brokeInsideImage_ = false;
};

}  // namespace tavicard
