/*
 * Sends text commands to run_command() and checks the text that comes back. The fixture is itself
 * the player that the commands act on, so a test can mix commands with direct looks at its state.
 * "events" reports what has happened since it was last asked, and a command that fails answers
 * with a single error line.
 */
#include "rehearse/commands.h"

#include <sstream>

#include "support/player.h"
#include "support/scratch_folder.h"

namespace thimble::rehearse {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class RehearseTest : public test::PlayerTest {
protected:
    std::string ask(const std::string& line) {
        std::ostringstream answer;
        run_command(*this, line, answer);
        return answer.str();
    }
};

TEST_F(RehearseTest, PlaysAndReports) {
    // Empties the log, so that the exact comparison below starts from here.
    ask("events");
    // The first number chooses a one-piece and the second its item, 1 + int(0.99 * 6) = 6, which
    // is the body_dress_3_6 seen below.
    EXPECT_EQ(ask("random 0.99 0.99"), "ok\n");
    for (const char* line : {"tap picker_1", "deactivate", "wait 70000", "activate"}) ask(line);
    EXPECT_EQ(ask("events"),
              "stop\nplay nimbet_music 0 1000\nvolume 1\nvolume 0\nad 1\nvolume 1\nok\n");

    const std::string where = ask("where start");
    // The first line that "where" answers has to be usable as the argument of "tap".
    EXPECT_EQ(ask("tap " + where.substr(0, where.find('\n'))), "ok\n");
    EXPECT_THAT(ask("state"), HasSubstr("\nstart 0 0 0 0 "));
    EXPECT_THAT(ask("state"), HasSubstr("\nBody/head 1 255 200 100 0 1\n"));
    EXPECT_THAT(ask("state"), HasSubstr("\nBody/body_dress_3/body_dress_3_6 1 "));

    test::ScratchFolder folder;
    EXPECT_EQ(ask("shot " + (folder.path() / "a.png").string() + " 0.5"), "ok\n");
    // These four bytes open each PNG file.
    EXPECT_THAT(folder.read("a.png"), StartsWith("\x89PNG"));
    ask("back");
    EXPECT_THAT(ask("events"), StartsWith("quit\n"));
}

TEST_F(RehearseTest, ABadCommandIsOneErrorLineAndChangesNothing) {
    const test::State before = state();
    // In "random 0.5 1" the first number is valid, yet it must not be queued either: the arguments
    // are checked as a whole before anything happens.
    for (const char* line : {"", "dance", "tap", "tap nothing", "tap start/", "tap 1 nan",
                             "where Border/hair_1", "random 0.5 1", "wait -1", "wait 5s", "state 1",
                             "shot /no/such/folder/a.png", "shot a.png 0"}) {
        EXPECT_THAT(ask(line), MatchesRegex("error: [^\n]+\n")) << line;
    }
    EXPECT_THAT(differences(before), testing::IsEmpty());
    EXPECT_TRUE(platform().random_numbers.empty());
}

}  // namespace
}  // namespace thimble::rehearse
