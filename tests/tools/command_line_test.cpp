// Each tool answers a call for help, an option that it does not know and a size of screen that it cannot play
// at before it runs anything.

#include "options/options.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace thistlecap {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// What a tool left behind once it ended: its exit status, or -1 if the shell did not exit
// normally, and the text of its two output streams.
struct Answer {
    int status;
    std::string out;
    std::string errors;
};

std::string contents(const std::string& file) {
    std::ostringstream text;
    // A file that cannot be opened gives no characters, so the result is then an empty string and
    // not an error.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Runs a tool, which must end within seconds: one that starts to play takes far longer, and is stopped with
/// status 124.
Answer run(const std::string& tool, const std::string& arguments, int seconds = 20) {
    // The tests may run at once, each with its own files.
    const std::string answers =
        testing::TempDir() + "/" + testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = answers + ".out";
    const std::string errors = answers + ".err";
    // The shell first enters the temporary folder, so relative paths in the arguments land there.
    // The arguments stand unquoted: the shell splits them into words, and a caller quotes a path
    // with spaces itself. Input from /dev/null means that a tool which reads it meets the end at
    // once instead of waiting.
    const int status =
        std::system(fmt::format("cd '{}' && timeout {} '{}/{}' {} >'{}' 2>'{}' </dev/null",
                                testing::TempDir(), seconds, TOOLS_FOLDER, tool, arguments, out, errors)
                        .c_str());
    // std::system returns a wait status and not the exit code: on Linux a tool that exits with 2
    // gives 512 here, which WEXITSTATUS turns back into 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(out), contents(errors)};
}

TEST(Tools, AnswerHelpAndAWrongOptionWithTheirUsageAtOnce) {
    for (const std::string tool : {"gallery", "playtest", "bench"}) {
        const std::string usage = "usage: " + tool + " ";
        // The last form puts a folder before the option, so help has to win wherever it stands.
        for (const std::string help : {"--help", "-h", "somewhere --help"}) {
            SCOPED_TRACE(tool + " " + help);
            const Answer answer = run(tool, help);
            EXPECT_EQ(answer.status, 0);
            EXPECT_THAT(answer.out, StartsWith(usage));
            EXPECT_THAT(answer.errors, IsEmpty());
        }
        for (const std::string wrong : {"--colour", "-x somewhere"}) {
            SCOPED_TRACE(tool + " " + wrong);
            const Answer answer = run(tool, wrong);
            // Usage that was asked for goes to the output with status 0; usage after a mistake
            // goes to the errors with status 2 and leaves the output empty.
            EXPECT_EQ(answer.status, 2);
            EXPECT_THAT(answer.out, IsEmpty());
            EXPECT_THAT(answer.errors, HasSubstr(usage));
        }
    }
}

TEST(Tools, RefuseASizeThatIsNotTwoWholeNumbersOfAScreen) {
    // Both ends of each range fit, 160 to 7680 across and 120 to 4320 down, and one step beyond
    // does not. Signs, spaces, fractions and hexadecimal are refused although common number
    // parsers accept some of them. The last width is 2^32 + 1280, which would wrap round to a
    // fitting 1280 in 32 bits.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"1280", "720", true},       {"160", "120", true},        {"7680", "4320", true},
        {"159", "720", false},       {"1280", "119", false},      {"7681", "720", false},
        {"1280", "4321", false},     {"0", "0", false},           {"abc", "100", false},
        {"100000", "100000", false}, {"1280 ", "720", false},     {"+1280", "720", false},
        {"1280.0", "720", false},    {"-1280", "720", false},     {"", "720", false},
        {"0x500", "720", false},     {"4294968576", "720", false}};
    for (const auto& [width, height, fits] : cases)
        EXPECT_EQ(parseScreenSize(width, height).has_value(), fits)
            << '"' << width << "\" by \"" << height << '"';
    // Unequal sides show that width and height are not swapped.
    const std::optional<ScreenSize> size = parseScreenSize("1440", "1080");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1440);
    EXPECT_EQ(size->height, 1080);

    const std::string folder = testing::TempDir() + "/unmade";
    // A folder left by an earlier run would fail the last check, which takes its absence as proof
    // that no gallery started.
    std::filesystem::remove_all(folder);
    // The gallery takes a folder and then two separate numbers, playtest one word joined by an x.
    // A width without its height is refused in both.
    for (const auto& [tool, arguments] :
         std::vector<std::pair<std::string, std::string>>{{"gallery", "unmade 0 0"},
                                                          {"gallery", "unmade abc 100"},
                                                          {"gallery", "unmade 100000 100000"},
                                                          {"gallery", "unmade 1280"},
                                                          {"gallery", "unmade 1280 720x"},
                                                          {"playtest", "--size 1x1"},
                                                          {"playtest", "--size 1280"},
                                                          {"playtest", "--size abcx100"},
                                                          {"playtest", "--size 100000x100000"}}) {
        SCOPED_TRACE(tool + " " + arguments);
        const Answer answer = run(tool, arguments);
        EXPECT_EQ(answer.status, 2);
        EXPECT_THAT(answer.out, IsEmpty());
        EXPECT_THAT(answer.errors, HasSubstr("usage: " + tool + " "));
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing ran";
}

TEST(Tools, TheGalleryMakesAMissingFolderAndSaysWhenItCannot) {
    const std::filesystem::path folder = testing::TempDir() + "/gallery/of/pictures";
    // Removing the topmost folder makes the tool create all three levels.
    std::filesystem::remove_all(testing::TempDir() + "/gallery");
    // Status 124 is the success here: the tool took its arguments and was still running when the 3
    // seconds were up.
    EXPECT_EQ(run("gallery", "gallery/of/pictures 320 240", 3).status, 124) << "it was still playing";
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A plain file stands where a folder is needed, so nothing can be made beneath it.
    std::ofstream(testing::TempDir() + "/in the way") << "a file";
    const Answer answer = run("gallery", "'in the way/pictures'");
    // A failure at work gives 1, apart from the 2 for wrong arguments.
    EXPECT_EQ(answer.status, 1);
    EXPECT_THAT(answer.errors, HasSubstr("cannot make the folder in the way/pictures"));
}

} // namespace
} // namespace thistlecap
