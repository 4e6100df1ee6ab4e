/*
 * Runs short scripts against a small scene built in code and checks the JSON that comes back. Each
 * call of play starts a fresh game with its own seed and returns the answers in order, so the
 * first dump is at index 0. The scene's buttons write different keys to the store, which lets a
 * dump tell which of them was pressed.
 */
#include "engine/platform/services.h"
#include "engine/render/canvas.h"
#include "engine/render/label.h"
#include "engine/widgets/button.h"
#include "playtest/script.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace thistlecap {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

void addButton(Object& parent, const std::string& name, const std::string& caption, Vec2 place,
               Action action) {
    Object& button = parent.child(name).at(place);
    button.add<Button>(Vec2(300, 120), std::move(action));
    button.child("caption").add<Label>(caption);
}

// "Roll it" stands here three times: as a title that cannot be pressed, on a button under a lid,
// and on the free button that a tap should find.
void buildBooth(Scene& scene) {
    Object& canvas = scene.add("canvas");
    canvas.add<Canvas>();
    canvas.child("title").at(0, 400).add<Label>("Roll it");
    addButton(canvas, "covered", "Roll it", {-480, -270}, [] { store().set("covered", 1); });
    // Larger than the 300 by 120 button at the same place and added after it, so it takes the
    // touches meant for that button.
    canvas.child("lid").at(-480, -270).add<TouchArea>(Vec2(400, 200));
    // Scripts ask for "Roll it", so the colour tags must not count when a caption is matched.
    addButton(canvas, "roll", "<color=#FF0000>Roll</color> it", {480, 270},
              [] { store().add("sum", rng().between(1, 1000)); });
    addButton(canvas, "leave", "Leave", {0, -450}, [] { services().quit(); });
    // Lies far off the screen, for a tap that has to fail.
    addButton(canvas, "far", "Far", {5000, 0}, {});
}

/// Runs a script, and gives its answers.
std::vector<json> play(const std::string& script, std::uint64_t seed = 1) {
    Driver game({.seed = seed, .scenes = {{"Booth", buildBooth}}});
    std::istringstream commands(script);
    std::stringstream output;
    playtest::runScript(game, commands, output);
    std::vector<json> answers;
    // Each line of the output is one whole JSON value.
    for (std::string line; std::getline(output, line);)
        answers.push_back(json::parse(line));
    return answers;
}

TEST(Playtest, DumpsTheState) {
    const json state = play(R"(
        set count -3   # a comment
        set speed 2.0
        set "long key" "a # \"b\""
        load Booth
        wait 0.5
        dump)")[0];
    EXPECT_EQ(state["scene"], "Booth");
    // The clock stands one frame of 1/60 second beyond the wait.
    EXPECT_NEAR(state["time"], 0.5 + 1.0 / 60, 1e-3);
    // Compared as text, because as JSON numbers 2 and 2.0 would be equal. The # within quotes must
    // not start a comment.
    EXPECT_EQ(state["keys"].dump(), R"({"count":-3,"long key":"a # \"b\"","speed":2.0})");
    // The screen's y runs downwards. The numbers fit a 1920 by 1080 stage shown at two thirds:
    // (480 + 960) * 2/3 = 960 and (540 - 270) * 2/3 = 180.
    EXPECT_THAT(state["objects"], testing::Contains(json::parse(R"({"name": "roll", "tag": "",
        "world": [480, 270, 0], "screen": [960, 180], "text": null, "pressable": true})")));
}

TEST(Playtest, EveryWayOfTouchingReachesTheUncoveredButton) {
    for (const std::string touch : {"tap \"Roll it\"", "tap \"roll\"", "tap 960 180",
                                    "down 3 950 170\nmove 3 \"roll\" 0.2\nup 3\nwait 0.1"}) {
        const json keys = play("load Booth\n" + touch + "\ndump")[0]["keys"];
        // The only key must be "sum"; a press on the hidden button would have left "covered".
        EXPECT_TRUE(keys.contains("sum") && keys.size() == 1) << touch << " gave " << keys;
    }
}

TEST(Playtest, TheSeedDecidesTheRun) {
    const std::string script = "load Booth\ntap \"roll\"\nmonkey 20\ndump";
    EXPECT_EQ(play(script, 5), play(script, 5));
    EXPECT_NE(play(script, 5), play(script, 6));
}

TEST(Playtest, QuittingStopsTheFramesUntilANewRunOnTheSameStore) {
    const auto states = play("set coins 4\nload Booth\ntap \"Leave\"\ndump\nwait 1\ndump\nload Booth\ndump");
    EXPECT_EQ(states[0]["quit"], true);
    EXPECT_EQ(states[0]["services"], json::array({"quit"}));
    EXPECT_EQ(states[1]["time"], states[0]["time"]);
    // The call to quit was reported by the first dump and is not repeated in the second.
    EXPECT_EQ(states[1]["services"], json::array());
    EXPECT_EQ(states[2]["quit"], false);
    EXPECT_EQ(states[2]["keys"]["coins"], 4);
}

TEST(Playtest, ABadCommandNamesItsLine) {
    for (const std::string command : {"jump", "load Nowhere", "tap \"Nothing\"", "tap \"Far\"", "tap 5000 5",
                                      "tap 5", "tap \"roll", "wait -1", "wait nan", "wait 1 2", "up 0",
                                      "down 10 5 5", "key Nonsense", "set a b", "set a 99999999999"}) {
        EXPECT_THAT([&] { play("load Booth\n\n" + command); },
                    ThrowsMessage<DriverError>(HasSubstr("line 3 ")))
            << command;
    }
}

} // namespace
} // namespace thistlecap
