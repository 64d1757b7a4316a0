#pragma once

#include <string>
#include <vector>

#include "catalogue/Words.h"
#include "painters/Painter.h"

namespace pictures {

struct Picture {
    std::string name;
    Size size;
    Painter painter;
    Variant variant;
};

Bitmap render(const Picture& picture);

/// Which copies of a picture there are, and so what follows its name before ".png".
enum class Copies {
    Single,        ///< Nothing.
    Off,           ///< "_off".
    OffOn,         ///< "_off" and "_on".
    OffOnDisabled  ///< Those two and "_disabled".
};

/// A line of the catalogue for a picture that is the same in every language.
struct Plain {
    std::string name;
    Size size;
    Copies copies;
    Painter painter;
    Label label;  ///< Figures, a letter or a name.
};

/// A line of the catalogue for a picture that has a copy under each language's prefix.
struct Worded {
    std::string name;
    Size size;
    Copies copies;
    Painter painter;
    Words words;
};

/// Pictures that are loaded together.
class Sheet {
public:
    explicit Sheet(std::string name, const std::vector<Plain>& plain = {},
                   const std::vector<Worded>& worded = {});

    void add(const Plain& line);
    void addTranslated(const Worded& line);

    /// A player needs only one language, so the English and the wordless pictures stay in a sheet
    /// of this name, and each other language gets one under its prefix.
    std::vector<Sheet> splitByLanguage() const;

    const std::string& name() const { return name_; }
    const std::vector<Picture>& pictures() const { return pictures_; }

private:
    std::string name_;
    std::vector<Picture> pictures_;
};

}  // namespace pictures
