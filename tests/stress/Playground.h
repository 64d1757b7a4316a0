#pragma once

#include <memory>

#include "drive/Driver.h"
#include "stress/Dice.h"
#include "stress/FickleNetwork.h"
#include "stress/Ledger.h"
#include "support/TempFolder.h"

namespace stress {

struct Report {
    Counts done;     ///< Actions by kind, frames and launches.
    Counts reached;  ///< Screens, popups and dialogs, by class.
    Counts entries;  ///< The ledger's.
};

/// One installation of the game, on a fickle network and a clock that starts at a fixed time.
/// Whatever happens in it is audited at once.
class Playground {
public:
    /// The language and the savings follow from the seed, in turn.
    Playground(std::uint32_t seed, engine::Size screen, Report& report);
    ~Playground();

    void relaunch();
    void tap(engine::Vec2 point);
    /// One frame of that length.
    void step(double seconds);
    /// In long frames, as on a slow device.
    void wait(double seconds);
    /// Throws a `Fault` at a wrong balance or a missing asset.
    void check();
    /// Throws a `Fault` unless, with a healthy network, there is a way to the main menu.
    void goHome();

    drive::Driver& driver() { return *driver_; }
    /// A code that the server will pay once.
    std::string newCoupon();

    Dice dice;
    Ledger ledger;
    FickleNetwork::Mood network = FickleNetwork::Mood::Healthy;

private:
    void launch();
    void quit();

    Report& report_;
    engine::Size screen_;
    double time_;
    support::TempFolder folder_;
    std::unique_ptr<drive::Driver> driver_;
};

}  // namespace stress
