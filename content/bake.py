"""Bakes content/ into an assets folder: ./bake.py --out build/release/assets"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import baker  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--out", required=True, help="the assets folder")
    ap.add_argument(
        "--stamps",
        help="where the per-source stamps live (default: beside the assets folder)",
    )
    ap.add_argument("--jobs", type=int)
    ap.add_argument("--force", action="store_true", help="bake everything again")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("only", nargs="*", help="bake only sources whose path contains one of these")
    a = ap.parse_args()
    stamps = a.stamps or os.path.join(os.path.dirname(os.path.abspath(a.out)), "bake-stamps")
    sys.exit(baker.run(os.path.abspath(a.out), stamps, a.jobs, a.force, a.only, a.verbose))


if __name__ == "__main__":
    main()
