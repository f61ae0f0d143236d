"""Collects every sprite and text file, and writes those whose source has changed."""

import importlib
import os
import pkgutil
import subprocess
import sys
import uuid
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

import generators
from pipeline.output import Output, Sprite, TextFile, digest

CACHE_VARIABLE = "SOLITAIRE_BAKE_CACHE"


def write_atomically(path, data):
    """Nobody sees half a file, so that several builds can share one cache."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.replace(path)


def rasterise(name, svg, *options):
    result = subprocess.run(["rsvg-convert", *options], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        sys.exit(f"{name}: {result.stderr.decode().strip()}")
    return result.stdout


def _picture(sprite):
    cache = os.environ.get(CACHE_VARIABLE)
    cached = Path(cache, f"{digest(sprite)}.png") if cache else None
    if cached and cached.exists():
        return cached.read_bytes()
    width, height = sprite.pixels
    png = rasterise(sprite.address, sprite.svg, f"--width={width}", f"--height={height}")
    if cached:
        write_atomically(cached, png)
    return png


def _run_generator(name):
    out = Output()
    module = importlib.import_module(f"generators.{name}")
    if hasattr(module, "generate"):
        module.generate(out)
    return out.items


def _hand_written(root):
    out = Output()
    art, clips = root / "assets/art", root / "assets/clips"
    for path in sorted(art.rglob("*.svg")):
        out.svg(path.parent.relative_to(art).as_posix(), path.stem, path.read_text(encoding="utf-8"))
    for path in sorted(clips.rglob("*.clip")):
        out.text(f"clips/{path.relative_to(clips).as_posix()}", path.read_text(encoding="utf-8"))
    return out.items


def _collect(root):
    names = [module.name for module in pkgutil.iter_modules(generators.__path__)]
    with ProcessPoolExecutor() as pool:
        batches = [_hand_written(root), *pool.map(_run_generator, names)]
    items = {}
    for item in (item for batch in batches for item in batch):
        if item.path in items:
            sys.exit(f"{item.path} has two sources")
        items[item.path] = item
    sprites = sorted(item.catalogue_line() for item in items.values() if isinstance(item, Sprite))
    return [*items.values(), TextFile("art/catalogue.txt", "".join(sprites))]


def bake(root, assets, before, remember):
    """`before` maps each output of the last bake to its source's digest; `remember` stores the next such map."""
    items = _collect(root)
    after = {item.path: digest(item) for item in items}
    for path in before.keys() - after.keys():
        (assets / path).unlink(missing_ok=True)
    due = [item for item in items if before.get(item.path) != after[item.path] or not (assets / item.path).exists()]

    def write(item):
        write_atomically(assets / item.path, _picture(item) if isinstance(item, Sprite) else item.source.encode())

    remember(after | {item.path: None for item in due}, complete=False)  # In case this run is cut short.
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(write, due))
    remember(after, complete=True)
    print(f"Baked {len(due)} of {len(items)} files")
