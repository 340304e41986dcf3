/*
 * Runs a PhotoSaver against a small shell script that takes the place of the desktop's dialog
 * program. One scratch folder holds the script, its prepared answers, its log of calls and the
 * saved photos. offer() hands over the bytes of a photo, the saver signals the semaphore when it
 * wants attention, and finish() polls it until it is idle. The tests then look at the files, the
 * logged arguments and the messages collected in `told`.
 */
#include "desktop/photo_saver.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <semaphore>

#include "support/scratch_folder.h"

namespace thimble::desktop {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class PhotoSaverTest : public testing::Test {
protected:
    // A dialog program that notes its arguments, and gives one line of `answers` each time that it
    // is asked for a file. An empty line, or none, cancels.
    void install_dialog(const std::string& answers) {
        folder.write("answers", answers);
        // An --error call is logged but leaves before the answers are read, so it uses none up.
        // With an empty answer the last test fails, so the script prints nothing and exits with
        // status 1.
        fs::permissions(folder.write("dialog", R"sh(#!/bin/sh
            cd "$(dirname "$0")"; printf '%s\n' "$*" >> calls
            [ "$1" = --error ] && exit 0
            answer=$(head -n 1 answers); sed -i 1d answers
            [ -n "$answer" ] && printf '%s\n' "$PWD/$answer")sh"),
                        fs::perms::owner_all);
    }

    void offer(const std::string& bytes) {
        saver.new_file_handle()->save({bytes.begin(), bytes.end()}, "Ulvo.jpg");
    }

    void finish() {
        // Each poll() waits for a wake-up, so a saver that stayed busy without signalling would
        // hang the test here.
        for (; saver.busy(); saver.poll()) woken.acquire();
    }

    // The saver comes last because its initialiser uses the folder and its callbacks use `woken`
    // and `told`; it is thus also destroyed before them.
    test::ScratchFolder folder;
    std::counting_semaphore<> woken{0};
    std::vector<std::string> told;
    PhotoSaver saver{{folder.path() / "dialog", folder.path(), [this] { woken.release(); },
                      [this](const std::string& news) { told.push_back(news); }}};
};

TEST_F(PhotoSaverTest, EachPhotoGetsItsDialogAndACancelledOneIsDropped) {
    // Quotes, a command substitution and letters beyond ASCII: if a shell interpreted the name
    // again on the way, the photo would not be found under it.
    const std::string odd_name = "it's \"Zoë\" $(touch x) 雪.jpg";
    // The leading line break is an empty first answer, which cancels the first photo; the second
    // photo gets the odd name.
    install_dialog("\n" + odd_name + "\n");
    offer("first");
    offer("second");
    finish();

    EXPECT_EQ(folder.read(odd_name), "second");
    EXPECT_FALSE(fs::exists(folder.path() / "Ulvo.jpg"));
    EXPECT_THAT(folder.read("calls"), HasSubstr("--confirm-overwrite"));
    EXPECT_THAT(folder.read("calls"), HasSubstr("=" + (folder.path() / "Ulvo.jpg").string()));
}

TEST_F(PhotoSaverTest, AFailedWriteKeepsTheOldFileExplainsAndAsksAgain) {
    install_dialog("old.jpg\nnew.jpg\n");
    folder.write("old.jpg", "precious");
    const std::string photo(100'000, 'x');

    // The disk fills up halfway through the first write.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{50'000, unlimited.rlim_max};
    // By default SIGXFSZ ends the process. When it is ignored, a write beyond the limit fails with
    // "File too large" instead, which the saver can report.
    std::signal(SIGXFSZ, SIG_IGN);
    offer(photo);
    woken.acquire();
    // The first dialog has answered by now, so this poll() writes old.jpg under a limit of 50,000
    // bytes for a photo of 100,000. The limit is lifted again before the second dialog is
    // answered, so that new.jpg can be written whole.
    setrlimit(RLIMIT_FSIZE, &full);
    saver.poll();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    finish();

    EXPECT_EQ(folder.read("old.jpg"), "precious");
    EXPECT_EQ(folder.read("new.jpg"), photo);
    EXPECT_THAT(folder.read("calls"), ContainsRegex("--save.*--error.*File too large.*--save"));
    // The five are dialog, answers, calls, old.jpg and new.jpg.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 5)
        << "no temporary is left";
}

TEST_F(PhotoSaverTest, WithNoDialogProgramItSavesUnderAFreeNameAndSaysWhere) {
    folder.write("Ulvo.jpg", "precious");
    // install_dialog() was not called, so the saver's dialog path leads to no file. The suggested
    // name is taken, and the 2 goes in before the extension.
    offer("photo");
    finish();

    EXPECT_EQ(folder.read("Ulvo.jpg"), "precious");
    EXPECT_EQ(folder.read("Ulvo 2.jpg"), "photo");
    EXPECT_THAT(told, ElementsAre(HasSubstr(folder.path() / "Ulvo 2.jpg")));
}

}  // namespace
}  // namespace thimble::desktop
