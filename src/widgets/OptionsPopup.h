#pragma once

#include "widgets/Popup.h"

namespace tavicard {

/// One answer to a setting.
struct Option {
    enum class Picture { Translated, Fixed };

    /// The option that stands for `field` being `value`. The field must outlive the popup.
    template <class T>
    static Option of(std::string name, T& field, std::type_identity_t<T> value,
                     Picture picture = Picture::Translated) {
        return {std::move(name), [&field, value] { return field == value; },
                [&field, value] { field = value; }, picture};
    }

    std::string name;  ///< Of its button's pictures.
    std::function<bool()> isChosen;
    std::function<void()> choose;
    Picture picture = Picture::Translated;
};

/// A settings panel: headings with rows of options under them, of which the chosen ones are lit.
/// Its pictures follow the language at once.
class OptionsPopup : public Popup {
public:
    struct Manner {
        float rowPitch = 60;
        bool optionsClick = false;
    };

    /// Shows the settings as they are now. Runs after every choice.
    virtual void updateButtons();

protected:
    /// Adds the title and the panel.
    explicit OptionsPopup(Manner manner);
    OptionsPopup() : OptionsPopup(Manner{}) {}

    /// A heading at height `y` with its options below, two to a row. Answers the whole section.
    Node* addOptions(const std::string& heading, float y, const std::vector<Option>& options);

private:
    std::shared_ptr<Button> makeOption(const Option& option);

    Manner manner_;
    std::vector<std::pair<Sprite*, std::string>> titles_;
    std::vector<std::pair<Button*, std::function<bool()>>> buttons_;
};

}  // namespace tavicard
