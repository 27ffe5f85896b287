"""Makes the folder of static files that is the game on the web, and says how large its first download is.

    pack.py PAGE_FOLDER BUILD_FOLDER SITE_FOLDER
"""

import gzip
import hashlib
import json
import sys
from pathlib import Path

# Fetched only when the game first asks for them.
LATE_ASSETS = {"fonts/wqy-microhei.ttc"}
# The page draws with them before the pack has come.
PAGE_ASSETS = ["fonts/Quicksand-Bold.ttf", "art/ads/zelvantra.png"]


class Site:
    def __init__(self, folder):
        self.folder = folder
        self.first_download = 0

    def add(self, name, data, is_late=False):
        """Writes a file. Its address changes with its bytes, so that no cache mixes two versions of the game."""
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        if not is_late:
            self.first_download += len(gzip.compress(data, 6))
        return {"url": f"{name}?v={hashlib.sha256(data).hexdigest()[:12]}", "size": len(data)}


def add_assets(site, folder):
    pack, packed, late = bytearray(), {}, {}
    for path in sorted(filter(Path.is_file, folder.rglob("*"))):
        name, data = path.relative_to(folder).as_posix(), path.read_bytes()
        if name in LATE_ASSETS:
            late[name] = site.add(name, data, is_late=True)
        else:
            packed[name] = [len(pack), len(pack) + len(data)]
            pack += data
    return {"pack": site.add("assets.bin", pack), "packed": packed, "late": late}


def main(page, build, folder):
    site = Site(folder)
    for path in page.iterdir():
        site.add(path.name, path.read_bytes())
    for name in PAGE_ASSETS:
        site.add(name, (build / "assets" / name).read_bytes())
    contents = {
        "script": site.add("zelvantra.js", (build / "zelvantra.js").read_bytes()),
        "wasm": site.add("zelvantra.wasm", (build / "zelvantra.wasm").read_bytes()),
        **add_assets(site, build / "assets"),
    }
    site.add("contents.json", json.dumps(contents, separators=(",", ":")).encode())
    if not (folder / "settings.json").exists():
        site.add("settings.json", b"{}\n")
    print(f"The first download is {site.first_download / 1e6:.2f} MB gzipped")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
