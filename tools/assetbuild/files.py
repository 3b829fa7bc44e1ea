"""What every step of the asset build shares: its folders, its cache and careful writing."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "assets"


class AssetError(Exception):
    """A source that cannot be built; the message names it and says why."""


@dataclass(frozen=True)
class Build:
    out: Path
    cache: Path
    jobs: int

    def cached(self, key, make):
        """The folder that `make(folder)` fills, made only once for each key."""
        folder = self.cache / key
        if not folder.is_dir():
            self.cache.mkdir(parents=True, exist_ok=True)
            with tempfile.TemporaryDirectory(dir=self.cache) as scratch:
                made = Path(scratch) / "made"
                made.mkdir()
                make(made)
                try:
                    made.rename(folder)
                except OSError:
                    if not folder.is_dir():  # otherwise a build running beside this one was first
                        raise
        return folder


def digest(*things):
    """A cache key made of texts, bytes, numbers and the contents of files."""
    hasher = hashlib.sha256()
    for thing in things:
        data = thing.read_bytes() if isinstance(thing, Path) else repr(thing).encode()
        hasher.update(len(data).to_bytes(8, "little") + data)
    return hasher.hexdigest()[:32]


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def write(path, text):
    """Writes a text file, leaving it untouched when it already says the same."""
    data = text.encode()
    if not path.is_file() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def place(source, target):
    """Puts a copy of `source` at `target`, unless it is there already."""
    if target.is_file():
        old, new = target.stat(), source.stat()
        if (old.st_size, old.st_mtime_ns) == (new.st_size, new.st_mtime_ns):
            return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy2(source, target)


def prune(folder, keep):
    """Removes the files under `folder` that no source makes any more."""
    keep = set(keep)
    for parent, _, names in os.walk(folder):
        for name in names:
            if Path(parent, name) not in keep:
                Path(parent, name).unlink()
