#!/usr/bin/env python3
"""Proof-read the music: check_scores.py [score.abc ...] (default: every score).

Reports bars of the wrong length, voices of unequal length, and notes that clash
with the chord symbols. A note outside its chord passes if it is short and off
the beat, or moves on by step within a beat, or is a note of the key that is not
a semitone above a chord note. Only the ABC that the scores use is understood:
one [V:n] per line, no repeats and no tuplets.
"""

import re
import sys
from collections import namedtuple
from fractions import Fraction
from pathlib import Path

SCORES = Path(__file__).resolve().parent.parent / "assets/music/scores"
SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
ACCIDENTALS = {"^": 1, "#": 1, "_": -1, "b": -1, "=": 0, "": 0}
FIFTHS = "FCGDAEB"
MODES = {"": 0, "Mix": -1, "Dor": -2, "m": -3}
CHORDS = {
    "": (0, 4, 7), "6": (0, 4, 7, 9), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
    "m": (0, 3, 7), "m6": (0, 3, 7, 9), "m7": (0, 3, 7, 10),
    "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10),
}
PITCH = r"([_^=]?)([A-Ga-g])([,']*)"
TOKEN = re.compile(
    r'"(?P<chord>[^"]*)"|(?P<bar>\|)|![^!]*!|[\s().]'
    rf"|(?P<heads>z|{PITCH}|\[[^]]*\])(?P<times>\d*)(?P<half>/?)(?P<join>[->]?)"
)

Note = namedtuple("Note", "start length pitches")
Chord = namedtuple("Chord", "start name tones")


def key_signature(key):
    letter, sign, mode = re.fullmatch(r"([A-G])([#b]?)(\w*)", key).groups()
    sharps = FIFTHS.index(letter) - 1 + 7 * ACCIDENTALS[sign] + MODES[mode]
    if sharps >= 0:
        return dict.fromkeys(FIFTHS[:sharps], 1)
    return dict.fromkeys(FIFTHS[sharps:], -1)


def chord_tones(name):
    letter, sign, kind = re.fullmatch(r"([A-G])([#b]?)([^/]*)(?:/.*)?", name).groups()
    return {(SEMITONES[letter] + ACCIDENTALS[sign] + i) % 12 for i in CHORDS[kind]}


class Score:
    """Times are in whole notes, and pitches are MIDI numbers."""

    def __init__(self, path):
        text = path.read_text(encoding="utf-8")
        fields = dict(re.findall(r"^([MLK]):(.*)", text, re.M))
        count, value = map(int, fields["M"].split("/"))
        self.bar = Fraction(count, value)
        self.beat = Fraction(3, 8) if value == 8 else Fraction(1, value)
        self.unit = Fraction(fields["L"])
        self.key = key_signature(fields["K"])
        self.faults, self.chords, self.voices = [], [], {}
        bars = {}
        for number, name, options in re.findall(r'^V:(\d+) name="(.*)"(.*)', text, re.M):
            music = " ".join(re.findall(rf"^\[V:{number}\](.*)", text, re.M))
            octave = re.search(r"octave=(-?\d)", options)
            notes = self.read_voice(name, music, int(octave[1]) if octave else 0)
            bars[name] = music.count("|")
            if "clef=perc" not in options:
                self.voices[name] = notes
        if len(set(bars.values())) != 1:
            self.faults.append(f"the voices differ in their number of bars: {bars}")
        self.chords.sort(key=lambda chord: chord.start)

    def read_voice(self, name, music, octave):
        notes, altered, join = [], {}, ""
        time = bar_start = Fraction(0)
        if unknown := TOKEN.sub("", music):
            self.faults.append(f"{name}: cannot read {unknown!r}")
        for token in TOKEN.finditer(music):
            if token["chord"]:
                self.chords.append(Chord(time, token["chord"], chord_tones(token["chord"])))
            elif token["bar"]:
                if time - bar_start != self.bar:
                    self.fault(name, bar_start, f"lasts {time - bar_start}, not {self.bar}")
                time = bar_start = bar_start + self.bar
                altered = {}
            elif token["heads"]:
                length = self.unit * int(token["times"] or 1) / (2 if token["half"] else 1)
                if token["join"] == ">":
                    length *= Fraction(3, 2)
                elif join == ">":
                    length /= 2
                pitches = self.read_pitches(token["heads"], octave, altered)
                if join == "-":
                    notes[-1] = notes[-1]._replace(length=notes[-1].length + length)
                elif pitches:
                    notes.append(Note(time, length, pitches))
                time += length
                join = token["join"]
        return notes

    def read_pitches(self, heads, octave, altered):
        """An accidental is noted in `altered`, and holds in every octave."""
        pitches = []
        for sign, head, marks in re.findall(PITCH, heads):
            letter = head.upper()
            if sign:
                altered[letter] = ACCIDENTALS[sign]
            octaves = octave + head.islower() + marks.count("'") - marks.count(",")
            shift = altered.get(letter, self.key.get(letter, 0))
            pitches.append(60 + 12 * octaves + SEMITONES[letter] + shift)
        return pitches

    def fault(self, voice, time, what):
        self.faults.append(f"{voice}, bar {time // self.bar + 1}: {what}")

    def check_harmony(self):
        for name, notes in self.voices.items():
            for note, following in zip(notes, notes[1:] + notes[:1]):
                if note.start % self.beat and note.length < self.beat:
                    continue
                struck = [c for c in self.chords if c.start <= note.start][-1:]
                held = [c for c in self.chords if 0 < c.start - note.start < note.length]
                for chord in struck + held:
                    for pitch in note.pitches:
                        if self.clashes(pitch, note, following, chord):
                            self.fault(name, note.start, f"note {pitch} clashes with {chord.name}")

    def clashes(self, pitch, note, following, chord):
        if pitch % 12 in chord.tones:
            return False
        by_step = any(0 < abs(pitch - p) <= 2 for p in following.pitches)
        if by_step and note.length <= self.beat and note.start % self.bar:
            return False
        in_key = {(SEMITONES[letter] + self.key.get(letter, 0)) % 12 for letter in SEMITONES}
        return (pitch - 1) % 12 in chord.tones or pitch % 12 not in in_key


def main():
    failed = False
    for path in [Path(arg) for arg in sys.argv[1:]] or sorted(SCORES.glob("*.abc")):
        score = Score(path)
        score.check_harmony()
        for line in score.faults or ["ok"]:
            print(f"{path.name}: {line}")
        failed |= bool(score.faults)
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
