/*
 * Answers a frame name with its sheet's texture and its area there, learned from property lists.
 * addSheet notes the sheet before reading its list, so a list is read once even if it is bad. An
 * unknown name makes frame add the remaining lists of the asset folder and look again. Pixel files
 * are only checked for existence here.
 */
#include "engine/gfx/SpriteFrameCache.h"

#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kListSuffix = ".plist";
constexpr const char* kPixelsSuffix = ".pvr.ccz";

// A property list writes a dictionary as keys and values in turn.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key"))
        if (entry.child_value() == key) return entry.next_sibling();
    return {};
}

// "{{x,y},{width,height}}"
std::optional<Rect> parseArea(const char* text) {
    // For "{{2,4},{30,40}}" two marks are skipped before 2, one before 4, three before 30 and one
    // before 40. The marks are not compared with anything; a missing number fails the stream.
    std::istringstream in(text);
    char mark = 0;
    Rect area;
    in >> mark >> mark >> area.origin.x >> mark >> area.origin.y >> mark >> mark >> mark >>
        area.size.width >> mark >> area.size.height;
    const Rect largest{{}, {Image::kMaxSide, Image::kMaxSide}};
    const bool sound = in && largest.contains(area.origin) && largest.contains(area.size.centre());
    return sound ? std::optional(area) : std::nullopt;
}

}  // namespace

void SpriteFrameCache::addSheet(const std::string& name, PixelFormat format) {
    // A repeated call changes the noted format but does not read the list again. A texture that
    // TextureCache already holds keeps its old format.
    if (!sheets_.insert_or_assign(name, format).second) return;
    if (!readList(name)) files().reportMissing(name + kListSuffix);
    if (!Files::exists(files().fullPath(name + kPixelsSuffix)))
        files().reportMissing(name + kPixelsSuffix);
}

SpriteFrame SpriteFrameCache::frame(const std::string& name) {
    if (!places_.contains(name)) addEverySheet();
    const auto found = places_.find(name);
    if (found == places_.end()) {
        files().reportMissing(name);
        return {};
    }
    // The entry in sheets_ exists, since places are only filled by readList, which addSheet calls
    // after noting the sheet.
    const auto& [sheet, area] = found->second;
    return {name, TextureCache::getInstance().sheet(sheet + kPixelsSuffix, sheets_[sheet]), area};
}

bool SpriteFrameCache::readList(const std::string& sheet) {
    pugi::xml_document list;
    if (!list.load_file(files().fullPath(sheet + kListSuffix).c_str())) return false;
    const pugi::xml_node frames = valueOf(list.child("plist").child("dict"), "frames");
    for (const pugi::xml_node key : frames.children("key")) {
        const auto area = parseArea(valueOf(key.next_sibling(), "frame").child_value());
        if (!area) return false;
        // The first sheet that names a frame keeps it; a later one with the same name is ignored.
        places_.try_emplace(key.child_value(), Place{sheet, *area});
    }
    return !frames.empty();
}

void SpriteFrameCache::addEverySheet() {
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(files().fullPath(""), ignored)) {
        const std::string name = file.path().stem();
        // Known sheets are skipped because adding them again would reset their format to the
        // default.
        if (file.path().extension() == kListSuffix && !sheets_.contains(name)) addSheet(name);
    }
}

}  // namespace engine
