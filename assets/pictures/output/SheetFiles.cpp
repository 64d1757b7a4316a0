#include "output/SheetFiles.h"

#include <stdexcept>

#include <fmt/core.h>
#include <zlib.h>

#include "output/Atlas.h"
#include "output/Files.h"

namespace pictures {
namespace {

std::string littleEndian(std::uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string bigEndian(std::uint32_t value) {
    const std::string bytes = littleEndian(value);
    return {bytes.rbegin(), bytes.rend()};
}

std::string pvrFile(const Bitmap& bitmap) {
    std::string file = "PVR\3" + littleEndian(0) + "rgba\10\10\10\10";
    // Colour space, channel type, height, width, depth, surfaces, faces, mip levels, metadata.
    for (const int field : {0, 0, bitmap.height, bitmap.width, 1, 1, 1, 1, 0}) {
        file += littleEndian(field);
    }
    return file.append(reinterpret_cast<const char*>(bitmap.pixels.data()),
                       bitmap.pixels.size() * sizeof(Pixel));
}

std::string cczFile(const std::string& content) {
    constexpr std::uint32_t kZlibAndVersion2 = 2;
    uLongf length = compressBound(content.size());
    std::string packed(length, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &length,
                 reinterpret_cast<const Bytef*>(content.data()), content.size()) != Z_OK) {
        throw std::runtime_error("cannot compress a sheet");
    }
    packed.resize(length);
    return "CCZ!" + bigEndian(kZlibAndVersion2) + bigEndian(0) + bigEndian(content.size()) + packed;
}

std::string frameList(const std::vector<Picture>& pictures, const std::vector<Frame>& frames) {
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto [x, y, width, height] = frames[i];
        list += fmt::format(
            "    <key>{}</key>\n"
            "    <dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
            pictures[i].name, x, y, width, height);
    }
    return list + "  </dict>\n</dict>\n</plist>\n";
}

}  // namespace

void writeSheet(const std::filesystem::path& folder, const Sheet& sheet) {
    std::vector<Bitmap> bitmaps;
    for (const Picture& picture : sheet.pictures()) bitmaps.push_back(render(picture));
    const Atlas atlas = pack(bitmaps);
    writeFile(folder / (sheet.name() + ".plist"), frameList(sheet.pictures(), atlas.frames));
    writeFile(folder / (sheet.name() + ".pvr.ccz"), cczFile(pvrFile(atlas.bitmap)));
}

}  // namespace pictures
