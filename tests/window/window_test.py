"""The real program in a real window, with real pointer events and the real save dialog.

A rehearsal follows each tap, to say where to click and what the window must then show.
"""

import shutil
import subprocess
import unittest

from drivers import BUILD, RAIL, ROOT, Desktop, Rehearsal, wait_for

SAVE_DIALOG = "Save your photo"


def look_alike(one, other):
    """The same pixels, but for the few shades that JPEG and the smoothing of edges may cost."""
    return len(one) == len(other) > 0 and all(abs(a - b) <= 16 for a, b in zip(one, other))


class WindowCase(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.home = self.desktop.home

    def launch(self, program=BUILD / "thimble", **env):
        self.rehearsal = self.desktop.enter_context(Rehearsal())
        self.game = self.desktop.start(program, env=env, stderr=subprocess.PIPE, text=True)
        self.window = self.desktop.focused("Thimble")

    def tap(self, *paths):
        for path in paths:
            self.desktop.click(self.window, *self.rehearsal.tap(path))

    def begin(self):
        """Starts, and leaves nothing of the random outfit in sight."""
        self.tap("start", "Main_buttons/del", "Main_buttons/lips", "Border/lips_color_30")

    def pixels(self, picture, crop="100%"):
        return self.desktop.run("convert", picture, "-crop", crop, "-depth", 8, "rgb:-")

    def screen(self, crop="100%"):
        return self.desktop.run("import", "-window", self.window, "-crop", crop, "-depth", 8, "rgb:-")

    def expect_rehearsed_screen(self, scale=1, crop="100%"):
        self.rehearsal.ask(f"shot {self.home}/.expected.png {scale}")
        expected = self.pixels(self.home / ".expected.png")
        wait_for("the window to match the rehearsal", lambda: look_alike(self.screen(crop), expected))

    def save_as(self, file):
        self.desktop.focused(SAVE_DIALOG)
        self.desktop.xdotool("key", "ctrl+a")
        for letter in file:
            if letter.isascii():
                self.desktop.xdotool("type", "--", letter)
            else:  # By its code, since xdotool's way of remapping a key races with the dialog.
                self.desktop.xdotool("key", "ctrl+shift+u", *f"{ord(letter):x}", "space")
        self.desktop.xdotool("key", "Return")

    def expect_exit(self, status=0):
        """Returns the lines of standard error."""
        _, errors = self.game.communicate(timeout=60)
        self.assertEqual(self.game.returncode, status, errors)
        return errors.splitlines()

    def quit(self):
        self.desktop.focused("Thimble")
        self.desktop.xdotool("key", "Escape")
        return self.expect_exit()

    def copy_of_game(self):
        shutil.copytree(ROOT / "assets", self.home / "assets")
        return shutil.copy(BUILD / "thimble", self.home)


class Playing(WindowCase):
    def test_from_start_to_a_saved_photo_and_another_character(self):
        (self.home / "Pictures").mkdir()
        self.launch()
        self.begin()
        self.tap("Main_buttons/dress_1", "Border/but_dress_1_2", "Border/dress_1_color_19")
        self.tap("Main_buttons/dress_2", "Border/but_dress_2_3", "Border/dress_2_color_7")
        self.expect_rehearsed_screen()
        self.tap("Body/body_dress_2/body_dress_2_3", "Main_buttons/plus", "Main_buttons/ok")
        self.expect_rehearsed_screen()
        between_the_buttons = self.screen(f"660x600+{110 + RAIL}+0")

        self.tap("Main_buttons/photo")
        self.desktop.focused(SAVE_DIALOG)
        self.desktop.xdotool("key", "Return")
        photo = self.home / "Pictures" / "Quorvel.jpg"
        wait_for("the photo", photo.exists)
        self.assertEqual(self.desktop.run("identify", "-format", "%m %wx%h %Q", photo), b"JPEG 900x600 100")
        self.assertTrue(look_alike(self.pixels(photo, "660x600+110+0"), between_the_buttons))

        self.desktop.focused("Thimble")
        self.tap("picker_6")
        self.begin()
        self.expect_rehearsed_screen()
        self.assertEqual(self.quit(), [])

    def test_a_resized_window_keeps_its_proportions_and_its_aim(self):
        self.launch()
        self.begin()
        self.desktop.xdotool("windowmove", self.window, 0, 30, "windowsize", self.window, 1400, 750)
        self.expect_rehearsed_screen(1.25, "1250x750+75+0")
        x, y = self.rehearsal.tap("Main_buttons/backs")
        self.desktop.click(self.window, 75 + x * 1.25, y * 1.25)
        self.expect_rehearsed_screen(1.25, "1250x750+75+0")
        self.desktop.run("wmctrl", "-c", "Thimble")  # The close button.
        self.expect_exit()


class Saving(WindowCase):
    def setUp(self):
        super().setUp()
        self.launch()
        self.begin()
        self.tap("Main_buttons/ok", "Main_buttons/photo")
        self.dialog = self.desktop.focused(SAVE_DIALOG)

    def test_a_cancelled_dialog_saves_nothing_and_an_odd_name_is_kept(self):
        self.desktop.xdotool("key", "Escape")
        self.desktop.focused("Thimble")
        self.tap("Main_buttons/photo")
        photo = self.home / "Zoë's \"best\" $HOME ñ.jpg"
        self.save_as(photo.name)
        wait_for("the photo", photo.exists)
        self.assertEqual(list(self.home.glob("*.jpg")), [photo])
        self.quit()

    def test_a_failed_write_is_explained_and_the_dialog_comes_again(self):
        self.save_as("/proc/photo.jpg")
        self.desktop.focused("Photo not saved")
        self.desktop.xdotool("key", "Return")
        self.save_as("second try.jpg")
        wait_for("the photo", (self.home / "second try.jpg").exists)
        self.assertIn("/proc/photo.jpg", self.quit()[0])

    def test_the_game_goes_on_beside_the_dialog_and_takes_it_along(self):
        self.desktop.xdotool("windowmove", self.dialog, 1400, 900)
        wait_for("the dialog to move", lambda: "X=140" in self.desktop.xdotool("getwindowgeometry", "--shell", self.dialog))
        self.tap("Main_buttons/for_back")  # The click that brings the focus back.
        self.expect_rehearsed_screen()
        self.game.kill()
        wait_for("the dialog to close", lambda: not self.desktop.find(SAVE_DIALOG))


class Failing(WindowCase):
    def expect_refusal(self, program, *words, **env):
        self.game = self.desktop.start(program, env=env, stderr=subprocess.PIPE, text=True)
        [message] = self.expect_exit(1)
        for word in words:
            self.assertIn(word, message)

    def test_no_display(self):
        self.expect_refusal(BUILD / "thimble", "no display", DISPLAY="")

    def test_a_damaged_asset(self):
        program = self.copy_of_game()
        sheet = self.home / "assets/characters/quorvel/hair.svg"
        text = sheet.read_text()
        sheet.write_text(text.replace('data-name="curl_9"', 'data-name="curl"'))
        self.expect_refusal(program, str(sheet), "curl_9")
        sheet.write_text(text[: len(text) // 2])
        self.expect_refusal(program, str(sheet), "malformed")
        sheet.unlink()
        self.expect_refusal(program, str(sheet), "missing")

    def expect_silent_play(self, words):
        self.begin()
        self.expect_rehearsed_screen()
        [message] = self.quit()
        self.assertIn(words, message)

    def test_no_sound_device(self):
        self.launch(SDL_AUDIODRIVER="alsa", AUDIODEV="no-such-card")
        self.expect_silent_play("no sound device")

    def test_an_unreadable_track(self):
        program = self.copy_of_game()
        (self.home / "assets/music/quorv_music.ogg").write_text("not music")
        self.launch(program)
        self.expect_silent_play("quorv_music.ogg")


class Music(WindowCase):
    """Listens to what the game really plays, which SDL writes to a file faster than life."""

    SECOND = 44100 * 4

    def track(self, name):
        return self.desktop.run("oggdec", "--raw", "--output", "-", ROOT / f"assets/music/{name}.ogg")

    def next_second(self):
        start = self.recording.stat().st_size
        wait_for("more sound", lambda: self.recording.stat().st_size >= start + self.SECOND)
        with self.recording.open("rb") as file:
            file.seek(start)
            return file.read(self.SECOND)

    def expect_to_hear(self, track):
        wait_for("the music", lambda: self.next_second() in track * 2)

    def expect_silence(self):
        wait_for("silence", lambda: not any(self.next_second()))

    def test_loops_follows_the_pick_and_falls_silent(self):
        self.recording = self.home / "sound.raw"
        self.launch(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.recording, SDL_DISKAUDIODELAY="3")
        quorvel, harvo = self.track("quorv_music"), self.track("harvo_music")
        round_the_loop = quorvel + quorvel[: self.SECOND]
        self.assertGreater(len(quorvel), 40 * self.SECOND)
        wait_for("the loop point", lambda: self.recording.exists() and round_the_loop in self.recording.read_bytes())

        self.tap("music_on")
        self.expect_silence()
        self.tap("picker_6")
        self.expect_to_hear(harvo)
        self.desktop.xdotool("windowminimize", self.window)
        self.expect_silence()
        self.desktop.xdotool("windowactivate", self.window)
        self.expect_to_hear(harvo)
        self.quit()


class Installing(WindowCase):
    def test_the_installed_game_runs_from_its_prefix(self):
        prefix = self.home / "my games"
        self.desktop.run("cmake", "--install", BUILD, "--prefix", prefix)
        entry = (prefix / "share/applications/thimble.desktop").read_text()
        self.assertIn(f'Exec="{prefix}/bin/thimble"', entry)
        self.assertTrue((prefix / "share/icons/hicolor/scalable/apps/thimble.svg").exists())
        self.launch(prefix / "bin/thimble")
        self.begin()
        self.expect_rehearsed_screen()
        self.assertEqual(self.quit(), [])


if __name__ == "__main__":
    unittest.main()
