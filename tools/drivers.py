"""Drives the game from Python: through `rehearse`, or in a real window on a private display."""

import contextlib
import os
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(os.environ.get("THIMBLE_BUILD", ROOT / "build"))
RAIL = 100  # The window's x is the stage's plus this.


def wait_for(what, condition, seconds=60):
    """Polls until `condition` gives something true, and returns that."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.02)
    return result


class Rehearsal(subprocess.Popen):
    def __init__(self):
        super().__init__(BUILD / "rehearse", stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        print(command, file=self.stdin, flush=True)
        answer = []
        for line in self.stdout:
            if line == "ok\n":
                return answer
            if line.startswith("error:"):
                raise RuntimeError(f"{command}: {line}")
            answer.append(line.strip())
        raise RuntimeError(f"{command}: rehearse has stopped")

    def tap(self, path):
        """Taps the node, and returns where in the window."""
        x, y = self.ask(f"where {path}")[0].split()
        self.ask(f"tap {x} {y}")
        return float(x) + RAIL, float(y)


class Desktop(contextlib.ExitStack):
    """An X display with a window manager and an empty home. Ends all that it has started."""

    def __init__(self):
        super().__init__()
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home), "SDL_AUDIODRIVER": "dummy"}
        # Keeps the save dialog from looking for the services of a full desktop.
        self.env |= {"NO_AT_BRIDGE": "1", "GSETTINGS_BACKEND": "memory", "GTK_USE_PORTAL": "0"}
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"

        screen = "-displayfd 1 -screen 0 1600x1000x24 -noreset".split()
        server = self.start("Xvfb", *screen, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        ready = self.home / ".ready"
        self.start("openbox", "--startup", f"touch {ready}", stdout=subprocess.DEVNULL)
        wait_for("the window manager", ready.exists)

    def start(self, *command, env=(), **options):
        process = subprocess.Popen(command, env=self.env | dict(env), cwd="/", **options)
        self.enter_context(process)
        self.callback(process.terminate)
        return process

    def run(self, *command):
        words = [str(word) for word in command]
        env = self.env | {"LC_ALL": "C.UTF-8"}
        return subprocess.run(words, env=env, capture_output=True, timeout=60).stdout

    def xdotool(self, *words):
        return self.run("xdotool", *words).decode().strip()

    def find(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", f"^{title}$")

    def focused(self, title):
        """Waits until the window of that title has the focus, and returns its id."""
        wait_for(title, lambda: self.xdotool("getactivewindow", "getwindowname") == title)
        return self.xdotool("getactivewindow")

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, round(x), round(y), "click", "--delay", 0, 1)
