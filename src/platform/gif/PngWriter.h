#pragma once

#include "platform/gif/PngFormat.h"

struct png_struct_def;
struct png_info_def;
struct png_text_struct;

namespace tavicard {

/// Writes one PNG, in memory, of a decoded GIF's still.
class PngWriter {
public:
    /// `picture` must outlive the writer.
    explicit PngWriter(const GifPicture& picture);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    /// The bytes of the file, or nothing when libpng refuses. To be called once.
    std::optional<std::string> writePngImage();

private:
    void prepareRows();
    void prepareSamples();
    void prepareTruecolor();
    void prepareComments(const std::vector<GifElement>& elements);

    // libpng leaves these by a long jump when it fails, so they own nothing that has a destructor.
    bool writeChunks();
    void setHeader();
    void setPalette();
    void setSpecialColors();
    void setSoftware();
    void writeExtensions(const std::vector<GifElement>& elements);

    const GifPicture& picture_;
    PngFormat format_;
    /// Rows in the order in which the image stores them.
    std::vector<std::uint8_t> samples_;
    std::vector<std::uint8_t*> displayRows_;
    std::vector<png_text_struct> comments_;
    std::string output_;
    png_struct_def* png_;
    png_info_def* info_;
};

}  // namespace tavicard
