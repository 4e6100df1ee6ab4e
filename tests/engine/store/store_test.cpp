/*
 * Checks the store of typed values, in memory and through its JSON file, and the conversion of
 * records to and from JSON. File tests write with one Store and read back with a new one on the
 * same path, relying on a Store saving its changes when it is destroyed. What goes wrong on the
 * way is read from the error log.
 */
#include "engine/store/store.h"

#include "driver/error_log.h"
#include "engine/store/record.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace thistlecap {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The process id in the folder's name keeps test processes that run side by side apart. The path
// is built from the folder, so it must be declared after it.
class SavedStore : public testing::Test {
protected:
    SavedStore() { fs::create_directories(folder); }
    ~SavedStore() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / fmt::format("thistlecap-store-{}", getpid());
    const std::string path = folder / "store.json";
    ErrorLog errors;
};

TEST(Store, AKeyOfAnotherTypeReadsAsMissing) {
    Store values;
    values.set("coins", "many");
    values.set("speed", 2);
    EXPECT_EQ(values.getInt("coins", 7), 7);
    EXPECT_EQ(values.getFloat("speed", 0.5f), 0.5f);
    EXPECT_EQ(values.getString("speed", "none"), "none");
    // The text under "coins" counts as missing, so the sum starts from 0.
    EXPECT_EQ(values.add("coins", 3), 3);
}

TEST(Store, SumsStopAtTheLimits) {
    Store values;
    values.set("coins", INT_MAX - 1);
    EXPECT_EQ(values.add("coins", 100), INT_MAX);
    values.set("coins", INT_MIN + 1);
    EXPECT_EQ(values.add("coins", -100), INT_MIN);
}

TEST_F(SavedStore, ValuesComeBackWithTheirTypes) {
    Store::Values written;
    {
        Store first(path);
        first.set("lowest", INT_MIN);
        // Without its type in the file, this would come back as the int 3.
        first.set("whole float", 3.f);
        first.set("tenth", 0.1f);
        first.set("text", "a \"quoted\"\nşey");
        first.set("gone", 1);
        // Puts "gone" into the file first, so the erasure has to reach the file as well when the
        // store is destroyed.
        first.flush();
        first.erase("gone");
        written = first.values();
    }
    EXPECT_EQ(Store(path).values(), written);
    EXPECT_THAT(errors.lines(), IsEmpty());
}

TEST_F(SavedStore, SavesItselfSoonEvenWhileAKeyKeepsChanging) {
    Store values(path);
    // The key changes in every frame for 1.5 s, so a save that waited for a quiet moment would not
    // come.
    for (int frame = 0; frame < 90; ++frame) {
        values.set("signal", frame);
        values.update(1.f / 60);
    }
    // Allows up to ten seconds for the file to appear. The store is still alive here, so its
    // destruction cannot be what wrote the file.
    for (int tries = 0; tries < 1000 && !fs::exists(path); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(Store(path).has("signal"));
}

TEST_F(SavedStore, ValuesThatFitNoTypeAreDropped) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; 1e300 is beyond a float. The
    // stream is a temporary, so the file is closed before the store reads it.
    std::ofstream(path)
        << R"({"huge": 4294967297, "vast": 1e300, "list": [1], "flag": true, "no": null, "ok": 1})";
    EXPECT_EQ(Store(path).values(), (Store::Values{{"ok", 1}}));
}

TEST_F(SavedStore, EveryDamagedFileIsKeptAside) {
    // An object cut short, an empty file, and valid JSON that is no object. The suffix counts up
    // because the copies set aside earlier are still there.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"coins": 1)", ".damaged"}, {"", ".damaged-2"}, {"[1, 2]", ".damaged-3"}};
    for (const auto& [text, suffix] : cases) {
        errors.clear();
        std::ofstream(path) << text;
        Store values(path);
        EXPECT_THAT(values.values(), IsEmpty());
        EXPECT_THAT(errors.lines(), ElementsAre(HasSubstr(path + suffix)));
        // Makes the store write a good file when the round ends; the next round overwrites it with
        // damaged text.
        values.set("coins", 5);
    }
    // Compared after the last round, to show that no later copy replaced an earlier one.
    for (const auto& [text, suffix] : cases)
        EXPECT_EQ(contents(path + suffix), text);
    EXPECT_EQ(Store(path).getInt("coins"), 5);
}

TEST_F(SavedStore, AnUnwritableFolderIsLoggedOnceAndTriedAgain) {
    fs::remove(folder);
    Store values(path);
    for (int coins : {1, 2, 3}) {
        values.set("coins", coins);
        values.flush();
    }
    EXPECT_THAT(errors.lines(), ElementsAre(HasSubstr("cannot save")));

    fs::create_directory(folder);
    // Nothing was set since the failed saves, so this works only if the store still regards its
    // values as unsaved.
    values.flush();
    EXPECT_EQ(Store(path).getInt("coins"), 3);
}

TEST_F(SavedStore, AFullDiskLeavesTheOldFile) {
    Store(path).set("coins", 1);
    // A file size limit of 1000 bytes plays the full disk. Going over it would kill the process
    // with SIGXFSZ; with the signal ignored, the write fails instead. EXPECT_EXIT runs this in a
    // child process, so the limit does not reach the other tests.
    const auto saveWithoutRoom = [&] {
        const rlimit room{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        Store(path).set("story", std::string(5000, 'x'));
        _exit(0);
    };
    EXPECT_EXIT(saveWithoutRoom(), testing::ExitedWithCode(0), "cannot save");
    EXPECT_EQ(Store(path).values(), (Store::Values{{"coins", 1}}));
}

// Both keys get the same number before each flush, so a file in which they differ is a mix of two
// saves. Their names sort on either side of "padding". The byte in the pipe tells the parent that
// the store is loaded and saving is about to begin.
[[noreturn]] void saveForever(const std::string& path, int readyPipe) {
    Store values(path);
    if (write(readyPipe, "!", 1) != 1)
        _exit(1);
    while (true) {
        values.set("z last", values.add("a first", 1));
        values.flush();
    }
}

TEST_F(SavedStore, AKillDuringASaveLeavesTheOldFileOrTheNew) {
    const std::string padding(20'000, 'x');
    Store(path).set("padding", padding);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);

    int saves = 0;
    // Each round waits 40 µs longer, from 0 to about 8 ms, so the kills land at different points
    // of a save. The loop goes on past 200 until at least one save has been found in the file.
    for (int kills = 0; kills < 200 || saves == 0; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(path, ready[1]);
        char sign = 0;
        ASSERT_EQ(read(ready[0], &sign, 1), 1);
        std::this_thread::sleep_for(kills * 40us);
        kill(child, SIGKILL);
        // The child must be gone before its file is read.
        waitpid(child, nullptr, 0);

        const Store left(path);
        ASSERT_THAT(errors.lines(), IsEmpty());
        ASSERT_EQ(left.getString("padding"), padding);
        ASSERT_EQ(left.getInt("a first"), left.getInt("z last"));
        // A child carries on from the number in the file, so a smaller one would mean that a
        // finished save was lost.
        ASSERT_GE(left.getInt("a first"), saves);
        saves = left.getInt("a first");
    }
    close(ready[0]);
    close(ready[1]);
}

struct Options {
    int mode = 0;
    int level = 1;
    std::string name;
    // Points into this very object, so one list serves both reading and writing. It must not be
    // used after the object is gone.
    Fields fields() { return {{"mode", &mode}, {"level", &level}, {"name", &name}}; }
};

TEST(Record, IsWrittenCompactlyInTheOrderOfItsFields) {
    EXPECT_EQ(toJson(Options{2, 0, "Ada"}), R"({"mode":2,"level":0,"name":"Ada"})");
}

TEST(Record, KeepsDefaultsForWhatIsMissingOrWronglyTyped) {
    const auto options = fromJson<Options>(R"({"mode": 2, "level": "hard", "other": 1})");
    ASSERT_TRUE(options);
    // The level stays 1 because "hard" is no number, and the unknown key is ignored. The records
    // are compared as JSON, as Options has no equality operator.
    EXPECT_EQ(toJson(*options), toJson(Options{.mode = 2}));
    for (const char* text : {"", "{", "[]", "3"})
        EXPECT_FALSE(fromJson<Options>(text)) << text;
}

} // namespace
} // namespace thistlecap
