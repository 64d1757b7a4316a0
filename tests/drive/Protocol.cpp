/*
 * Turns lines of text into calls on the driver and the outcome into lines of JSON. `serve` splits
 * off the command, `carryOut` performs it, and `answer` writes the result. Bad input is signalled
 * by throwing from `require` at any depth and caught in `answer`, so one failed command costs one
 * error line and the loop goes on.
 */
#include "drive/Protocol.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Utf8.h"
#include "engine/io/Files.h"

namespace drive {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// In seconds, and about 60 million frames. The limit keeps a mistyped number from running
// practically for ever.
constexpr double kLongestWait = 1e6;

void require(bool holds, const std::string& error) {
    if (!holds) throw std::runtime_error(error);
}

class Arguments {
public:
    explicit Arguments(const std::string& line) : in_(line) {}

    // Empty at the end of the line, which the callers then reject as an unknown command or screen.
    std::string word() {
        std::string word;
        in_ >> word;
        return word;
    }
    float number() {
        float value = 0;
        require(static_cast<bool>(in_ >> value), "a number is missing");
        return value;
    }
    // Braces evaluate from left to right, so x is read before y. Parentheses would not promise
    // that.
    engine::Vec2 point() { return {number(), number()}; }
    std::string rest() {
        std::string text;
        // `ignore` drops the one space after the command, and all that follows is kept: `shot a
        // b.png` gives `a b.png`. With nothing left, the text is empty.
        std::getline(in_.ignore(), text);
        return text;
    }

private:
    std::istringstream in_;
};

// Texts come from anywhere, and JSON must be valid UTF-8.
void writeText(Writer& out, std::string_view text) {
    // Decoding and encoding again turns malformed bytes into valid text.
    const std::string valid = engine::utf8::encode(engine::utf8::decode(text));
    out.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void writeNumber(Writer& out, const char* key, double value) {
    out.Key(key);
    // Keeps two decimals and writes whole values as integers: 81.999 becomes 82, and 0.254 becomes
    // 0.25. A tiny negative such as -0.001 rounds to minus zero, which the integer branch writes
    // as a plain 0.
    value = std::round(value * 100) / 100;
    value == std::trunc(value) ? out.Int64(static_cast<std::int64_t>(value)) : out.Double(value);
}

template <class Texts>
void writeList(Writer& out, const char* key, const Texts& texts) {
    out.Key(key);
    out.StartArray();
    for (const std::string& text : texts) writeText(out, text);
    out.EndArray();
}

void writeNode(Writer& out, const Shown& node) {
    out.StartObject();
    out.Key(node.kind == Shown::Kind::Label ? "text" : "frame");
    writeText(out, node.content);
    writeNumber(out, "x", node.centre.x);
    writeNumber(out, "y", node.centre.y);
    writeNumber(out, "w", node.size.width);
    writeNumber(out, "h", node.size.height);
    writeNumber(out, "opacity", node.opacity);
    // Written only when true, so a missing key means that the node is no enabled button.
    if (node.button) {
        out.Key("button");
        out.Bool(true);
    }
    out.EndObject();
}

void writeScene(Writer& out, Driver& driver) {
    out.Key("scene");
    writeText(out, driver.sceneName());
    out.Key("nodes");
    out.StartArray();
    for (const Shown& node : driver.shown()) writeNode(out, node);
    out.EndArray();
    // Taking the sounds clears them, so a second `scene` lists only those played since the first.
    writeList(out, "sounds", driver.takeSounds());
    writeList(out, "missing", engine::files().missing());
    out.Key("ended");
    out.Bool(driver.hasEnded());
}

void carryOut(Driver& driver, const std::string& command, Arguments& arguments) {
    if (command == "wait") {
        const double seconds = arguments.number();
        require(seconds >= 0 && seconds <= kLongestWait, "the time is out of range");
        driver.wait(seconds);
    } else if (command == "tap") {
        driver.tap(arguments.point());
    } else if (command == "drag") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and the two points could swap.
        const engine::Vec2 from = arguments.point();
        driver.drag(from, arguments.point());
    } else if (command == "back") {
        driver.back();
    } else if (command == "text") {
        require(driver.text(arguments.rest()), "no text prompt is open");
    } else if (command == "shot") {
        require(driver.shot(arguments.rest()), "the file cannot be written");
    } else if (command == "open") {
        require(driver.open(arguments.word()), "unknown screen");
    } else {
        // These two do nothing to the game. The scene is written by `answer`, and `serve` acts on
        // quit.
        require(command == "scene" || command == "quit", "unknown command");
    }
}

std::string answer(Driver& driver, const std::string& command, Arguments& arguments) {
    std::optional<std::string> error;
    // The command finishes or fails before any JSON is begun, so `ok` can come first and a failure
    // leaves no half-written object.
    try {
        carryOut(driver, command, arguments);
    } catch (const std::runtime_error& failure) {
        error = failure.what();
    }

    rapidjson::StringBuffer line;
    Writer out(line);
    out.StartObject();
    out.Key("ok");
    out.Bool(!error);
    if (error) {
        out.Key("error");
        writeText(out, *error);
    }
    if (command == "scene") writeScene(out, driver);
    out.EndObject();
    return line.GetString();
}

}  // namespace

void serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        Arguments arguments(line);
        const std::string command = arguments.word();
        // `endl` flushes, which matters because the other side waits for this answer before it
        // sends more.
        answers << answer(driver, command, arguments) << std::endl;
        // Tested after answering, so `quit` gets its reply too. Later lines stay unread.
        if (command == "quit") return;
    }
}

}  // namespace drive
