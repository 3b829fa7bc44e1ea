"""Sound recipes and scores to Ogg clips, with their lengths in sounds.json. docs/sound.md has the recipe format."""

import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from .files import SOURCES, AssetError, digest, place, prune, run, write

FOLDER = SOURCES / "sound"
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
RATE = 44100
WORKING_FORMAT = ("-r", RATE, "-c", 2, "-b", 32)

# Levels are in dB below full scale.
LAYER_LOUDNESS = -36  # leaves room for the layers to add up
PEAK_CEILING = -2  # leaves room for the encoder to overshoot
CLIPPING_PEAK = -0.2
SILENT_LOUDNESS = -60
TAIL_END = -56

# General MIDI programs.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bass": 32,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "horn": 60, "brass": 61, "bassoon": 70,
    "clarinet": 71, "flute": 73, "kalimba": 108, "woodblock": 115,
}  # fmt: skip


@dataclass
class Layer:
    start: float
    gain: float
    source: str
    arguments: list
    effects: list


@dataclass
class Recipe:
    name: str
    loudness: float = -19
    length: float = 1.2
    loop: float = 0
    room: float = 20
    layers: list = field(default_factory=list)


def _read_line(line, recipes):
    if line.startswith("["):
        name, _, rest = line[1:].partition("]")
        if name in recipes:
            raise ValueError(f"{name} has two recipes")
        settings = (word.split("=") for word in rest.split())
        recipes[name] = Recipe(name, **{key: float(value) for key, value in settings})
        return
    sound, _, effects = line.partition(" -> ")
    start, gain, source, *arguments = sound.split()
    if not recipes or not arguments:
        raise ValueError("a layer needs a [name] above it and something to play")
    if source not in ("synth", "score", "use", *INSTRUMENTS):
        raise ValueError(f"there is no instrument {source}")
    recipe = recipes[next(reversed(recipes))]
    recipe.layers.append(Layer(float(start), float(gain), source, arguments, effects.split()))


def _read_recipes():
    recipes = {}
    for path in sorted(FOLDER.glob("*.txt")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            line = line.partition("#")[0].strip()
            try:
                if line:
                    _read_line(line, recipes)
            except (TypeError, ValueError) as error:
                raise AssetError(f"{path.relative_to(SOURCES)}:{number}: {error}") from error
    return recipes


def _sox(*arguments):
    """Runs sox with repeatable noise and returns its report, which it prints as errors."""
    result = subprocess.run(["sox", "-R", *map(str, arguments)], capture_output=True, text=True, check=False)
    if result.returncode != 0 or "clipped" in result.stderr:
        raise AssetError(result.stderr.strip())
    return result.stderr


def _measure(path):
    """Loudness (the strongest tenth of a second, with the deep bass discounted as the ear does) and peak."""

    def figure(label, *weighting):
        report = _sox(path, "-n", "pad", 0.6, 0.6, *weighting, "stats", "-w", 0.1)
        return float(re.search(rf"{label} dB\s+(\S+)", report).group(1))

    loudness = figure("RMS Pk", "gain", -6, "highpass", -1, 120, "treble", 3, 2000) + 6
    if loudness < SILENT_LOUDNESS:
        raise AssetError("it is silent")
    return loudness, figure("Pk lev")


def _score(layer):
    """The ABC text that a layer plays."""
    if layer.source == "score":
        return (FOLDER / "scores" / layer.arguments[0]).read_text()
    seconds, *notes = layer.arguments
    return (
        f"X:1\nM:none\nL:1/8\nQ:1/4={round(30 / float(seconds))}\nK:C\n"
        f"%%MIDI program {INSTRUMENTS[layer.source]}\n%%MIDI beat 100 100 100 1\n{' '.join(notes)} z8|\n"
    )


def _play(score, target):
    abc, midi = target.with_suffix(".abc"), target.with_suffix(".mid")
    abc.write_text(score)
    complaints = re.findall(r"(?:Error|Warning).*", run("abc2midi", abc, "-o", midi).decode())
    if complaints:
        raise AssetError("; ".join(complaints))
    run("fluidsynth", "-niq", "-R0", "-C0", "-g0.3", f"-r{RATE}", "-Os32", "-F", target, SOUND_FONT, midi)


class Studio:
    """Mixes recipes into the build's cache."""

    def __init__(self, build, recipes):
        self.build, self.recipes = build, recipes
        self.tools = digest(Path(__file__), SOUND_FONT)

    def _key(self, recipe):
        inputs = []
        for layer in recipe.layers:
            if layer.source == "score":
                inputs.append(_score(layer))
            elif layer.source == "use":
                inputs.append(self._key(self._used(layer, recipe)))
        return digest(self.tools, recipe, inputs)

    def _used(self, layer, user):
        name, order = layer.arguments[0], list(self.recipes)
        if name not in order[: order.index(user.name)]:
            raise AssetError(f"it uses {name}, which is not among the recipes before it")
        return self.recipes[name]

    def _record(self, layer, recipe, stem):
        """Writes one layer and returns the words that add it to a mix."""
        raw, shaped = stem.with_suffix(".raw.wav"), stem.with_suffix(".wav")
        if layer.source == "use":
            raw = self.clip(self._used(layer, recipe)) / "clip.ogg"
        elif layer.source == "synth":
            _sox("-r", RATE, "-n", *WORKING_FORMAT, raw, "synth", *layer.arguments, "gain", -12)
        else:
            _play(_score(layer), raw)
        _sox(raw, *WORKING_FORMAT, shaped, *layer.effects, "rate", RATE, "pad", layer.start, 1)
        return "-v", 10 ** ((LAYER_LOUDNESS + layer.gain - _measure(shaped)[0]) / 20), shaped

    def _mix(self, recipe, folder):
        mix, cut, clip = folder / "mix.wav", folder / "cut.wav", folder / "clip.ogg"
        inputs = [self._record(layer, recipe, folder / str(index)) for index, layer in enumerate(recipe.layers)]
        combine = ["-m"] if len(inputs) > 1 else []
        reverb = ["reverb", recipe.room, 60, 60, 80, 8, -4] if recipe.room else []
        _sox(*combine, *(word for words in inputs for word in words), mix, "highpass", 35, *reverb)
        if recipe.loop:
            _fold(mix, cut, recipe.loop)
        else:
            _sox(mix, cut, "pad", 0, recipe.length, "fade", "h", 0.001, recipe.length, recipe.length / 4)
        loudness, peak = _measure(cut)
        gain = min(recipe.loudness - loudness, PEAK_CEILING - peak)
        trim = [] if recipe.loop else ["reverse", "silence", 1, 0, f"{TAIL_END}d", "fade", 0.01, "reverse"]
        _sox(cut, "-C", 4, "--comment", "", clip, "gain", gain, *trim)
        if _measure(clip)[1] > CLIPPING_PEAK:
            raise AssetError("it clips")
        prune(folder, [clip])
        (folder / "seconds").write_bytes(run("sox", "--info", "-D", clip))

    def clip(self, recipe):
        """The cache folder with the recipe's clip and its length."""
        try:
            if not recipe.layers:
                raise AssetError("it has no layers")
            return self.build.cached(self._key(recipe), lambda folder: self._mix(recipe, folder))
        except (AssetError, OSError, ValueError) as error:
            raise AssetError(f"sound {recipe.name}: {error}") from error


def _fold(source, target, seconds):
    """Lays whatever rings on past the loop's end over its start, so that it repeats without a seam."""
    period, inputs = round(seconds * RATE), []
    for start in range(0, int(run("sox", "--info", "-s", source)), period):
        piece = target.with_suffix(f".{start}.wav")
        _sox(source, piece, "pad", 0, f"{period}s", "trim", f"{start}s", f"{period}s")
        inputs += ["-v", 1, piece]
    if len(inputs) == 3:
        raise AssetError(f"it ends before its loop of {seconds} s does")
    _sox("-m", *inputs, target)


def build_all(build):
    if not SOUND_FONT.is_file():
        raise AssetError(f"{SOUND_FONT} is missing: install the package timgm6mb-soundfont")
    recipes = _read_recipes()
    shipped = [recipe for name, recipe in recipes.items() if not name.startswith("_")]
    with ThreadPoolExecutor(build.jobs) as pool:
        folders = list(pool.map(Studio(build, recipes).clip, shipped))
    lengths, written = {}, []
    for recipe, folder in zip(shipped, folders):
        lengths[recipe.name] = round(float((folder / "seconds").read_text()), 3)
        written.append(build.out / "sounds" / f"{recipe.name}.ogg")
        place(folder / "clip.ogg", written[-1])
    prune(build.out / "sounds", written)
    write(build.out / "sounds.json", json.dumps(lengths, sort_keys=True))
