#!/usr/bin/env python3
"""Runs every benchmark: the frame times, then the real program's launch, memory and idling.

Needs what ./test.sh installs and builds.
"""

import ctypes
import random
import re
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
from drivers import BUILD, Desktop  # noqa: E402

RAIL_COLOUR = 0x4D2A58


class Eye:
    """Watches one pixel of the display: where the game's rail comes to lie, between two portraits."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = self.x11.XGetImage.restype = ctypes.c_void_p
        self.display = ctypes.c_void_p(self.x11.XOpenDisplay(display.encode()))
        self.root = ctypes.c_ulong(self.x11.XDefaultRootWindow(self.display))

    def sees_rail(self):
        all_planes, z_pixmap = ctypes.c_ulong(-1), 2
        image = self.x11.XGetImage(self.display, self.root, 311, 790, 1, 1, all_planes, z_pixmap)
        colour = self.x11.XGetPixel(ctypes.c_void_p(image), 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(ctypes.c_void_p(image))
        return colour == RAIL_COLOUR

    def wait(self, rail):
        deadline = time.monotonic() + 30
        while self.sees_rail() != rail:
            assert time.monotonic() < deadline, "the window did not come or go"
            time.sleep(0.0005)


def launch(desktop):
    eye = Eye(desktop.env["DISPLAY"])
    times = {"bare_window": [], "thimble": []}
    for _ in range(21):
        for program, samples in times.items():
            start = time.perf_counter()
            process = desktop.start(BUILD / program)
            eye.wait(rail=True)
            samples.append(1000 * (time.perf_counter() - start))
            process.kill()
            eye.wait(rail=False)
            time.sleep(0.2)
    bare, game = (statistics.median(samples) for samples in times.values())
    print(f"launch: {game:.0f} ms against {bare:.0f} ms for a bare window, {game / bare:.2f} times")


def status(process, field):
    """A number from the kernel's account of the main thread."""
    return int(re.search(rf"^{field}:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text(), re.M)[1])


def settle(game):
    """Waits until the game has slept for a second."""
    before = None
    while before != (before := status(game, "voluntary_ctxt_switches")) or is_running(game):
        time.sleep(1)


def is_running(game):
    return "(running)" in Path(f"/proc/{game.pid}/status").read_text()


def memory_and_idling(desktop):
    game = desktop.start(BUILD / "thimble")
    window = desktop.focused("Thimble")
    desktop.xdotool("windowmove", window, 0, 30)

    def mebibytes(field="VmRSS"):
        settle(game)
        return f"{status(game, field) / 1024:.0f} MiB"

    print(f"memory at launch: {mebibytes()}")
    before = status(game, "voluntary_ctxt_switches")
    time.sleep(20)
    print(f"idle: {status(game, 'voluntary_ctxt_switches') - before} wake-ups in 20 s")

    dice = random.Random(1)

    def click(scale, x, y):
        desktop.click(window, x * scale, y * scale + bar)
        time.sleep(0.03)

    def pick(scale):
        click(scale, 852, 78)  # The house card's close button, should the card be up.
        click(scale, 50, 41 + 74 * dice.randrange(8))

    for width, height in [(1280, 800), (700, 500), (1111, 700), (1000, 600), (1280, 800)]:
        desktop.xdotool("windowsize", window, width, height)
        scale = width / 1000
        bar = (height - 600 * scale) / 2
        settle(game)
        for _ in range(6):
            pick(scale)
            click(scale, 852, 410)  # Start.
            for _ in range(20):
                click(scale, dice.randrange(590, 980), dice.choice([40, 100]))  # A tab.
                click(scale, dice.randrange(590, 980), dice.randrange(150, 380))  # An item.
                click(scale, 138, dice.choice([196, 196, 264, 372]))  # Zoom or shuffle.
    print(f"memory after play and resizing: {mebibytes()}")

    for picks in range(1, 1001):
        pick(scale)
        if picks in (100, 500, 1000):
            print(f"memory after {picks} more picks: {mebibytes()}")
    print(f"memory at its peak: {mebibytes('VmHWM')}")


if __name__ == "__main__":
    subprocess.run([BUILD / "frame_bench"], check=True)
    with Desktop() as private_desktop:
        launch(private_desktop)
        memory_and_idling(private_desktop)
