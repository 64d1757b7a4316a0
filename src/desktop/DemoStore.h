#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// The desktop's store. It says that it is a demo, asks yes or no, and charges nothing.
class DemoStore : public Node {
public:
    DemoStore();

protected:
    /// Keeps the prices in the player's language.
    void update(float seconds) override;

private:
    std::string price_;
};

}  // namespace tavicard
