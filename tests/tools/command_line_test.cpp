// Each tool answers a call for help, and an option that it does not know, before it runs anything.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace thistlecap {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Answer {
    int status;
    std::string out;
    std::string errors;
};

std::string contents(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Runs a tool, which must end within seconds: one that starts to play takes far longer.
Answer run(const std::string& tool, const std::string& arguments) {
    const std::string out = testing::TempDir() + "/tool.out";
    const std::string errors = testing::TempDir() + "/tool.err";
    const int status = std::system(fmt::format("cd '{}' && timeout 20 '{}/{}' {} >'{}' 2>'{}' </dev/null",
                                               testing::TempDir(), TOOLS_FOLDER, tool, arguments, out, errors)
                                       .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents(out), contents(errors)};
}

TEST(Tools, AnswerHelpAndAWrongOptionWithTheirUsageAtOnce) {
    for (const std::string tool : {"gallery", "playtest", "bench"}) {
        const std::string usage = "usage: " + tool + " ";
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
            EXPECT_EQ(answer.status, 2);
            EXPECT_THAT(answer.out, IsEmpty());
            EXPECT_THAT(answer.errors, HasSubstr(usage));
        }
    }
}

} // namespace
} // namespace thistlecap
