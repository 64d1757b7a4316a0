#pragma once

#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "state/Utils.h"
#include "support/EngineTest.h"

namespace tavicard {

/// For tests of downloads: an empty images folder, and a picture to fetch.
class PictureTest : public support::EngineTest {
protected:
    PictureTest() { engine::Files::createDirectory(Utils::imagePath()); }

    static std::optional<std::string> stored(const std::string& fileName) {
        return engine::files().read(Utils::imagePath() + fileName);
    }

    const std::string png = engine::Image{1, 1, {engine::kWhite}}.encodePng();
};

}  // namespace tavicard
