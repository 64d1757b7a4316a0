/*
 * Runs the driver as a separate program and talks to it over its input and output, one line asked
 * and one line answered, so the protocol is tested together with the process around it. The
 * fixture starts the program before each test body, and `ask` keeps the two sides in step. The
 * tests cover a first run, a screenshot and bad commands, and two of them end by checking the exit
 * status and that no output is left over.
 */
#include <gmock/gmock.h>

#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace drive {
namespace {

using namespace testing;

constexpr const char* kOk = R"({"ok":true})";

class DriverProgram : public support::EngineTest {
protected:
    // Reads exactly one line for each call, so a command that printed two would put later answers
    // out of step.
    std::string ask(const std::string& command) {
        program.writeLine(command);
        return program.readLine();
    }

    // Initialised after the base class, whose `folder` is already there for the path. The fixed
    // seed makes runs repeatable.
    support::Process program{"'" DRIVER_PROGRAM "' --seed 1 --size 320x568 --data-dir '" +
                             folder / "game" + "'"};
};

TEST_F(DriverProgram, PlaysTheFirstRunOneAnswerALine) {
    EXPECT_EQ(ask("wait 1"), kOk);
    // Positions come back in design pixels although the window is 320 wide: x 320 is the middle of
    // a 640 design.
    EXPECT_THAT(ask("scene"),
                AllOf(StartsWith(R"({"ok":true,"scene":"LanguageScene","nodes":[)"),
                      HasSubstr(R"({"frame":"next_button_off.png","x":320,"y":180,"w":82,"h":82,)"
                                R"("opacity":255,"button":true})"),
                      HasSubstr(R"("sounds":["smooth-jazz.mp3"],"missing":[])")));

    for (const char* command : {"tap 320 180", "wait 1", "drag 320 700 320 500", "tap 320 180",
                                "back", "wait 1", "open ThankYouScene"}) {
        EXPECT_EQ(ask(command), kOk) << command;
    }
    EXPECT_EQ(ask("tap 320 180"), kOk);
    EXPECT_THAT(ask("scene"),
                AllOf(HasSubstr(R"({"text":"Thank you)"), HasSubstr(R"("sounds":["click.mp3")"),
                      HasSubstr(R"("ended":true)")));
    EXPECT_THAT(program.finish(), Pair(0, ""));
}

TEST_F(DriverProgram, WritesTheScreenAtItsSize) {
    // The space in the name checks that `shot` takes the rest of the line as its path.
    EXPECT_EQ(ask("shot " + folder / "a shot.png"), kOk);
    const auto shot = engine::Image::decode(engine::files().read(folder / "a shot.png").value());
    EXPECT_EQ(std::pair(shot.value().width, shot.value().height), std::pair(320, 568));
}

TEST_F(DriverProgram, AnswersABadCommandWithAnErrorAndGoesOn) {
    // `wait 1e30` parses as a number and fails on the range, while `tap 1` fails because its
    // second number is missing.
    for (const char* command : {"", "dance", "tap 1", "tap x y", "wait -1", "wait 1e30",
                                "text no prompt", "open Nowhere", "shot /absent/folder/a.png"}) {
        EXPECT_THAT(ask(command), StartsWith(R"({"ok":false,"error":")")) << command;
    }
    // Both lines are sent at once. Only `quit` may be answered, so a reply to `scene` would show
    // up in the output of `finish`.
    EXPECT_EQ(ask("quit\nscene"), kOk);
    EXPECT_THAT(program.finish(), Pair(0, ""));
}

}  // namespace
}  // namespace drive
