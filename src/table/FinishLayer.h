#pragma once

#include "widgets/Spinner.h"

namespace tavicard {

/// Three pages of advertisements for the end of a game. Each offers its next button once the
/// advertisement is up, or after a short wait; only the last press reaches the owner.
class FinishLayer : public Popup {
public:
    static std::shared_ptr<FinishLayer> create() { return make<FinishLayer>(); }

    bool init() override;

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    void beginPage();
    void endWait();
    void updateLabels();
    void onContinueButton(Node* item);

    Label* messageLabel_ = nullptr;
    Button* nextButton_ = nullptr;
    Spinner spinner_{*this};
    int page_ = 1;
    double pageStart_ = 0;
};

}  // namespace tavicard
