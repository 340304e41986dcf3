#!/usr/bin/env bash
# Renders assets/music/scores/NAME.abc to the seamless loop assets/music/NAME.ogg.
#
#   tools/render_music.sh [NAME ...]     for example quorv_music; the default is all
#
# Needs the Debian packages abcmidi, fluidsynth, fluid-soundfont-gm, sox and
# vorbis-tools. Set SOUNDFONT if FluidR3_GM.sf2 is not where Debian puts it.
set -euo pipefail
export LC_ALL=C

music=$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/music" && pwd)
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
rate=44100
level=-22     # RMS of every loop, in dB below full scale
ceiling=-3    # highest peak allowed, which leaves the encoder some room
quality=3
ring_bars=6   # silent bars in which the last notes die away

die() {
    echo "render_music: $*" >&2
    exit 1
}

check_packages() {
    local need missing=()
    for need in abc2midi:abcmidi fluidsynth:fluidsynth sox:sox oggenc:vorbis-tools; do
        command -v "${need%:*}" >/dev/null || missing+=("${need#*:}")
    done
    [[ -r $soundfont ]] || missing+=(fluid-soundfont-gm)
    ((${#missing[@]} == 0)) || die "missing Debian packages; run: apt install ${missing[*]}"
}

# Prints a score's length in samples, from its metre, tempo and first voice's bars.
loop_samples() {
    awk -F '[:/=]' -v rate="$rate" '
        /^M:/ { bar = $2 / $3 }
        /^Q:/ { per_minute = $2 / $3 * $4 }
        /^\[V:1\]/ { bars += gsub(/\|/, "") }
        END { printf "%.0f\n", bars * bar / per_minute * 60 * rate }' "$1"
}

# Prints a score as it is to be played. abc2midi's own dynamics thump the first
# beat and swallow the off-beats, so gentler velocities stand in for them. Each
# pedal mark lifts the pedal first, and chord symbols are only for the reader.
performance() {
    sed -E -e '/^\[V:/s/"[^"]*"//g' \
        -e '/^V:/a %%MIDI deltaloudness 3' \
        -e 's/!p!/[I:MIDI=beat 60 57 52 1]/g' \
        -e 's/!mp!/[I:MIDI=beat 70 66 60 1]/g' \
        -e 's/!mf!/[I:MIDI=beat 82 78 72 1]/g' \
        -e 's/!f!/[I:MIDI=beat 88 84 78 1]/g' \
        -e 's/!ped!/!ped-up!!ped!/g' "$1"
    # Lift the pedal at the last bar line. The second controller is there to keep
    # the synthesiser running through the silent bars.
    sed -En "s/^(V:[0-9]+) .*/[\1] [I:MIDI=control 64 0] Z$ring_bars | [I:MIDI=control 7 0] Z |/p" "$1"
}

# Plays score $1 once through into the sound file $2.
synthesise() {
    performance "$1" >"$tmp/tune.abc"
    if ! abc2midi "$tmp/tune.abc" -o "$tmp/tune.mid" >"$tmp/log" 2>&1 ||
        grep -Eq 'Error|Warning' "$tmp/log"; then
        die "$1: $(cat "$tmp/log")"
    fi
    fluidsynth -niq -r "$rate" -g 0.5 -O float -T wav -F "$2" \
        -o synth.chorus.active=0 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 \
        -o synth.reverb.width=0.9 -o synth.reverb.level=0.8 "$soundfont" "$tmp/tune.mid"
}

render() {
    local name=$1 score=$music/scores/$1.abc samples gain
    [[ -r $score ]] || die "no such score: $score"
    samples=$(loop_samples "$score")
    synthesise "$score" "$tmp/played.wav"

    # Whatever rings on past the last bar line is mixed into the start. The filters
    # come before the cut, so that they too run unbroken through the loop point.
    sox -V1 "$tmp/played.wav" "$tmp/warm.wav" highpass 40 treble -3 6000
    sox -V1 "$tmp/warm.wav" "$tmp/body.wav" trim 0 "${samples}s"
    sox -V1 "$tmp/warm.wav" "$tmp/ring.wav" trim "${samples}s"
    sox -V1 -m -v 1 "$tmp/body.wav" -v 1 "$tmp/ring.wav" "$tmp/loop.wav"

    gain=$(sox -V1 "$tmp/loop.wav" -n stats 2>&1 | awk -v level="$level" -v ceiling="$ceiling" '
        /^Pk lev dB/ { peak = $4 }
        /^RMS lev dB/ { gain = level - $4 }
        END { print gain; exit (peak + gain > ceiling) }') ||
        die "$name would peak above $ceiling dB: soften its loudest notes"
    sox -V1 "$tmp/loop.wav" -t wavpcm -b 24 -e signed "$tmp/level.wav" gain "$gain"

    # A fixed serial number makes the same score give the same file.
    oggenc -Q -q "$quality" --serial 1 -t "$(sed -n 's/^T://p' "$score")" \
        -o "$music/$name.ogg" "$tmp/level.wav"
    echo "$name.ogg: $samples samples"
}

check_packages
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(($#)) || set -- "$music"/scores/*.abc
for score in "$@"; do
    render "$(basename "$score" .abc)"
done
