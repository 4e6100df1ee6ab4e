#!/bin/bash
# Renders assets/<folder>/sounds/<name>.abc or .sox into assets/<folder>/<name>.ogg.
# Usage: tools/render-sounds.sh [folder or source...]    (everything, if none is given)
# docs/sound.md describes the sources.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

assets=$(cd "$(dirname "$0")/../assets" && pwd)
readonly assets
readonly soundFont=${SOUND_FONT:-/usr/share/sounds/sf3/MuseScore_General_Lite.sf3}
readonly rate=44100
readonly peakCeiling=-1.5   # dBFS, of the decoded Ogg file
readonly effectLoudness=-11 # dBFS RMS, of an effect's loudest moment
readonly musicLoudness=-16  # dBFS RMS, of a whole loop
readonly layerHeadroom=-24  # dBFS peak of a layer at gain 0, so that a mix cannot overflow

# The modes of a struck body, each as frequency ratio : gain in dB : share of the decay time.
declare -rA modesOf=(
    [wood]="1:0:1 1.59:-4:0.7 2.43:-7:0.5 3.71:-11:0.35 5.2:-16:0.25"
    [plastic]="1:0:1 1.34:-2:0.9 1.93:-3:0.7 2.71:-6:0.55 3.6:-10:0.4"
    [skin]="1:0:1 1.59:-5:0.7 2.14:-7:0.55 2.65:-10:0.45 3.5:-13:0.3"
    [bar]="1:0:1 4:-11:0.3 9.9:-22:0.1"
    [metal]="1:0:1 1.006:-9:0.9 2.76:-7:0.6 5.4:-14:0.3 8.93:-22:0.15"
)

scratch=$(mktemp -d)
readonly scratch
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "render-sounds: $*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
holds() { awk "BEGIN { exit !($1) }"; }
newWave() { mktemp -p "$scratch" --suffix=.wav; }

# SoX with repeatable noise and without dither, so that a source always gives the same bytes.
runSox() { sox -R -D -V1 "$@"; }

# synthesise OUT SYNTH-ARGUMENTS...
synthesise() { runSox -r $rate -n -b 32 "$1" synth "${@:2}"; }

# mix OUT IN...
mix() {
    if (($# == 2)); then cp "$2" "$1"; else runSox -m "${@:2}" "$1"; fi
}

# measure FILE ROW [EFFECT...] prints one row of SoX's statistics.
measure() {
    sox "$1" -n "${@:3}" stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $NF }'
}

# ---- The voices of a recipe. Each takes the file to write, then the words of its line. ----

# A logarithmic fade falls 100 dB over its length, and a decay time is that of the first 60.
decaying() {
    local out=$1 length
    length=$(calc "$2 * 100 / 60")
    synthesise "$out" "$length" "${@:3}" fade l 0 -0 "$(calc "$length - 0.0001")" fade h 0.0005
}

voice_ring() { decaying "$1" "$3" sine "$2"; }
voice_noise() { decaying "$1" "$2" whitenoise; }
voice_sweep() { synthesise "$1" "$4" sine "$2/$3" fade h 0.002 -0 "$(calc "$4 - 0.003")"; }
voice_synth() { synthesise "$@"; }

voice_strike() {
    local out=$1 material=$2 pitch=$3 decay=$4 mode ratio gain share frequency parts=()
    [[ -v modesOf[$material] ]] || fail "unknown material '$material'"
    for mode in ${modesOf[$material]}; do
        IFS=: read -r ratio gain share <<<"$mode"
        frequency=$(calc "$pitch * $ratio")
        holds "$frequency < $rate * 0.4" || continue
        parts+=("$(newWave)")
        decaying "${parts[-1]}" "$(calc "$decay * $share")" sine "$frequency" gain "$gain"
    done
    mix "$out" "${parts[@]}"
}

# Throats spread unevenly over an octave, so that they are heard as a crowd and not as a chord.
voice_crowd() {
    local out=$1 from=$2 to=$3 length=$4 count=40 throats
    read -ra throats < <(awk -v from="$from" -v to="$to" -v count=$count 'BEGIN {
        for (i = 1; i <= count; i++) {
            pitch = 2 ^ ((i * i * 0.618034) % 1 - 0.5)
            drift = 0.88 + 0.24 * ((i * 0.414214) % 1)
            printf "sawtooth %.2f/%.2f 0 %d ", from * pitch, to * pitch * drift, (i * i * 37) % 100
        }
        print ""
    }')
    runSox -r $rate -c $count -n -b 32 -c 1 "$out" synth "$length" "${throats[@]}" remix -
}

# Another sound, from beside the recipe being rendered or else from the common set.
voice_clip() {
    local other
    for other in {"$recipeFolder","$assets/common/sounds"}/"$2".{sox,abc}; do
        if [[ -f $other && $other != "$recipe" ]]; then
            renderSource "$other" "$1"
            return
        fi
    done
    fail "$recipe: no clip '$2'"
}

# ---- From a source to a raw wave. ----

# renderLayer OUT "START GAIN VOICE ARGUMENTS... [| EFFECTS...]"
renderLayer() {
    local out=$1 head tail start gain voice rest arguments effects dry
    IFS='|' read -r head tail <<<"$2"
    read -r start gain voice rest <<<"$head"
    read -ra arguments <<<"$rest"
    read -ra effects <<<"$tail"
    declare -F "voice_$voice" >/dev/null || fail "$recipe: unknown voice in '$2'"
    dry=$(newWave)
    "voice_$voice" "$dry" "${arguments[@]}"
    runSox "$dry" "$out" gain $layerHeadroom "${effects[@]}" \
        gain -n "$(calc "$layerHeadroom + $gain")" pad "$start"
}

renderRecipe() {
    local recipe=$1 out=$2 recipeFolder lines line layers=() finish=() mixed
    recipeFolder=$(dirname "$recipe")
    mapfile -t lines < <(sed -E 's/#.*//; s/^\s+//; /^$/d' "$recipe")
    for line in "${lines[@]}"; do
        if [[ $line == all\ * ]]; then
            read -ra finish <<<"${line#all }"
        else
            layers+=("$(newWave)")
            renderLayer "${layers[-1]}" "$line"
        fi
    done
    ((${#layers[@]})) || fail "$recipe: no layers"
    mixed=$(newWave)
    mix "$mixed" "${layers[@]}"
    runSox "$mixed" "$out" gain -n $layerHeadroom pad 0 1 "${finish[@]}"
}

renderScore() {
    local score=$1 out=$2 midi=$scratch/score.mid stereo log
    log=$(abc2midi "$score" -o "$midi" 2>&1) || fail "$score: $log"
    if grep -E 'Warning|Error' <<<"$log" >&2; then fail "$score: abc2midi complains"; fi
    [[ -f $soundFont ]] || fail "no sound font at $soundFont (set SOUND_FONT)"
    stereo=$(newWave)
    fluidsynth -niq -r $rate -g 0.3 -C 0 -O float -F "$stereo" -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.4 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.6 \
        "$soundFont" "$midi"
    runSox "$stereo" -b 32 -e signed "$out" remix - gain -n $layerHeadroom
}

renderSource() {
    if [[ $1 == *.abc ]]; then renderScore "$@"; else renderRecipe "$@"; fi
}

# ---- From a raw wave to the Ogg file. ----

# setting SOURCE NAME prints the number in a comment such as "% loop: 96" or "# level: -3".
setting() { sed -nE "s/^[%#] *$2: *(-?[0-9.]+).*/\1/p" "$1"; }

# Cuts the silence from both ends, the tail where it is 50 dB under the peak.
trimEffect() {
    runSox "$1" "$2" highpass 45 gain -n -1 silence 1 1s -60d \
        reverse silence 1 1s -51d fade h 0.008 reverse
}

# Lays what rings on after the last beat over the first, then tames the peaks. The limiter runs
# over three rounds and the middle one is kept, so that it has the same state at both ends.
foldLoop() {
    local in=$1 out=$2 samples=$3 body tail folded
    body=$(newWave) tail=$(newWave) folded=$(newWave)
    runSox "$in" "$body" trim 0 "${samples}s"
    runSox "$in" "$tail" trim "${samples}s"
    mix "$folded" "$body" "$tail"
    runSox "$folded" "$out" repeat 2 highpass 45 gain -n -3 \
        compand 0.001,0.08 4:-80,-80,-14,-14,0,-9 0 -80 0.004 trim "${samples}s" "${samples}s"
}

loopSamples() {
    local score=$1 beats=$2 tempo
    tempo=$(sed -nE 's|^Q: *1/4=([0-9]+).*|\1|p' "$score")
    [[ $tempo =~ ^[0-9]+$ ]] || fail "$score: a loop needs one tempo, as Q:1/4=N"
    echo $((beats * 60 * rate / tempo))
}

# encode IN OUT GAIN QUALITY CEILING. Vorbis moves the peaks, so they are checked after decoding.
encode() {
    local in=$1 out=$2 gain=$3 quality=$4 ceiling=$5 levelled excess
    levelled=$(newWave)
    gain=$(calc "$gain")
    excess=$(calc "$(measure "$in" 'Pk lev dB') + $gain - $ceiling")
    holds "$excess > 0" || excess=0
    while true; do
        gain=$(calc "$gain - $excess")
        runSox "$in" -b 16 "$levelled" gain "$gain"
        oggenc --quiet --serial 1 --quality "$quality" --output "$out" "$levelled"
        excess=$(calc "$(measure "$out" 'Pk lev dB') - $ceiling + 0.05")
        holds "$excess > 0.06" || break
    done
}

render() {
    local source=$1 ogg raw shaped beats level samples loudness
    ogg=$(dirname "$(dirname "$source")")/$(basename "${source%.*}").ogg
    raw=$(newWave) shaped=$(newWave)
    beats=$(setting "$source" loop)
    level=$(setting "$source" level)
    level=${level:-0}
    holds "$level <= 0" || fail "$source: a level can only turn a sound down"
    renderSource "$source" "$raw"
    if [[ $beats ]]; then
        samples=$(loopSamples "$source" "$beats")
        foldLoop "$raw" "$shaped" "$samples"
        loudness=$(measure "$shaped" 'RMS lev dB')
        encode "$shaped" "$ogg" "$musicLoudness + $level - ($loudness)" 2 $peakCeiling
    else
        trimEffect "$raw" "$shaped"
        # Weighted as the ear and a small speaker weigh it: less bass, more treble.
        loudness=$(measure "$shaped" 'RMS Pk dB' gain -6 highpass 150 treble 4 1500 pad 0 0.5)
        encode "$shaped" "$ogg" "$effectLoudness + $level - ($loudness + 6)" 4 \
            "$(calc "$peakCeiling + $level")"
    fi
    printf '%-36s %6.2f s  peak %6s dB  rms %6s dB\n' "${ogg#"$assets"/}" "$(soxi -D "$ogg")" \
        "$(measure "$ogg" 'Pk lev dB')" "$(measure "$ogg" 'RMS lev dB')"
    rm -f "$scratch"/*
}

(($#)) || set -- "$assets"
for target; do
    [[ -e $assets/$target ]] && target=$assets/$target
    mapfile -t sources < <(find "$(realpath "$target")" -regex '.*/sounds/[^/]*\.\(abc\|sox\)' | sort)
    ((${#sources[@]})) || fail "no sound sources in $target"
    for source in "${sources[@]}"; do render "$source"; done
done
