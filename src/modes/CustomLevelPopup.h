#pragma once

#include "widgets/OptionsPopup.h"

namespace tavicard {

/// The options of a trainer's custom level, over a no and a yes button. A choice goes into the
/// session at once; only yes saves it.
class CustomLevelPopup : public OptionsPopup {
public:
    /// Whether a reported tag is that of the yes button.
    bool isYes(int button) const { return button == tags_.yes; }

protected:
    struct Tags {
        int yes;
        int no;
    };

    explicit CustomLevelPopup(Tags tags);

private:
    void onContinueButton(Node* item);

    Tags tags_;
};

}  // namespace tavicard
