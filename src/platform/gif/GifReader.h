#pragma once

#include "platform/gif/GifPicture.h"
#include "platform/gif/GifStream.h"

namespace tavicard {

/// Decodes one GIF. Every image is checked, but only the last is kept, so a long animation takes
/// no more memory than two of its frames.
class GifReader {
public:
    /// A few bytes of GIF can stand for gigabytes of pixels, so there are limits.
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kMaxPixelsInAllImages = 64'000'000;

    /// `bytes` must outlive the reader.
    explicit GifReader(std::string_view bytes) : stream_(bytes) {}

    /// The number of images, or -1 if the file is damaged anywhere before its trailer.
    int ReadGIF();

    /// Holds an image once `ReadGIF` has answered 1 or more.
    const GifPicture& picture() const { return picture_; }

private:
    bool readSignature();
    bool readScreen();
    bool readColorMap(GifColorMap& map, int flags, std::string_view scope);
    bool readBlocks();
    bool readExtension();
    void takeGraphicControl(std::string fields);
    void keep(GifElement::Type type, std::string data);
    bool readImage();
    bool admit(const GifImage& image);
    bool readImageData(GifImage& image);
    void logSummary() const;

    GifStream stream_;
    GifPicture picture_;
    std::optional<std::uint8_t> nextTransparentIndex_;
    int imageCount_ = 0;
    std::int64_t pixelCount_ = 0;
    bool brokeInsideImage_ = false;
};

}  // namespace tavicard
