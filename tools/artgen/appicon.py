#!/usr/bin/env python3
"""Writes the app's launcher icon (assets/desktop/<app id>.svg) in the art's palette: the
start screen's green sheet as a rounded tile, a photo card on it and the pink letter of the
text tools written over the card's corner.

The SVG file is committed; run this again after changing it here:
    python3 tools/artgen/appicon.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))

from style import INK, WHITE, GREEN, YELLOW, PINK, ORANGE, lin, svg
from icons import A_PATH

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
APP_ID = 'org.photodeco.PhotoDeco'
OUT = os.path.join(ROOT, 'assets', 'desktop', APP_ID + '.svg')


def icon():
    defs = (lin('sheet', [(0, '#56C98A'), (1, '#2E9A5C')], 0, 0, 0, 1)
            + lin('sky', [(0, '#8FCBFF'), (1, '#E3F3FF')], 0, 0, 0, 1)
            + lin('card', [(0, '#FFFFFF'), (1, '#EEF3F8')], 0, 0, 0, 1)
            + lin('letter', [(0, '#F472B6'), (1, PINK)], 0, 0, 0, 1))
    body = [
        # the tile with a soft shadow under it
        '<rect x="8" y="11" width="112" height="112" rx="26" fill="#0E3A22" fill-opacity="0.25"/>',
        '<rect x="8" y="6" width="112" height="112" rx="26" fill="url(#sheet)"/>',
        '<rect x="8" y="6" width="112" height="112" rx="26" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="2"/>',
        # the photo card, tilted as on the start screen's camera-roll button
        '<g transform="rotate(-8 60 58)">',
        '<rect x="22" y="26" width="78" height="64" rx="8" fill="#0E3A22" fill-opacity="0.25" transform="translate(0,3)"/>',
        '<rect x="22" y="26" width="78" height="64" rx="8" fill="url(#card)" stroke="%s" stroke-width="3.5"/>' % INK,
        '<rect x="29" y="33" width="64" height="46" rx="4" fill="url(#sky)"/>',
        '<path d="M30 78 L52 50 L64 65 L74 56 L92 78 Z" fill="%s"/>' % GREEN,
        '<circle cx="78" cy="44" r="6.5" fill="%s"/>' % YELLOW,
        '</g>',
        # a pen stroke under the letter
        '<path d="M24 103 Q32 96 40 103 T56 103" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % ORANGE,
        # the letter, with a white rim so it stands clear of the photo
        '<g transform="translate(42,28) scale(1.2)">',
        '<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % (A_PATH, WHITE),
        '<path d="%s" fill="url(#letter)" fill-rule="evenodd" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
        % (A_PATH, INK),
        '</g>',
    ]
    return svg((0, 0, 128, 128), defs, ''.join(body))


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w', encoding='utf-8') as f:
        f.write(icon())


if __name__ == '__main__':
    main()
