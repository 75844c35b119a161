#!/usr/bin/env python3
"""Writes the app's art (assets/art/*.svg) and its index (assets/art/index.json).

The SVG files are committed; run this again after changing a piece here:
    python3 tools/artgen/artgen.py && scripts/render-art
Coordinates are design units of the 720 x 1280 screen. A viewBox is the piece's own
rectangle in its node's local coordinates.
"""
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(__file__))

from style import (INK, WHITE, BLUE, ORANGE, YELLOW, GREEN, PANEL, PEACH, PEACH_DARK,
                   PLATE_TOP, PLATE_BOTTOM, SLATE_TOP, SLATE_BOTTOM, ON_TOP, ON_BOTTOM,
                   lin, rad, mix, svg, frames, tile)
import icons

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(ROOT, 'assets', 'art')

index = []


def write(name, viewbox, defs, body, what, frame_count=1, place=None, **extra):
    """Writes one piece. A piece drawn in coordinates that do not start at 0 0 (the lane and the
    drawer in screen coordinates, the knob and the track about their origin) is shifted into a
    0 0 viewBox, and the index tells where its top-left goes in the piece's node ("offset")."""
    ox, oy, w, h = viewbox
    if ox or oy:
        assert frame_count == 1
        body = '<g transform="translate(%g,%g)">%s</g>' % (-ox, -oy, body)
    with open(os.path.join(ART, name + '.svg'), 'w', encoding='utf-8') as f:
        f.write(svg((0, 0, w, h), defs, body))
    entry = {'name': name, 'file': 'assets/art/%s.svg' % name, 'size': [w, h],
             'frames': frame_count, 'what': what}
    if ox or oy:
        entry['offset'] = [ox, oy]
    if place:
        entry['place'] = place
    entry.update(extra)
    index.append(entry)


# ---------------------------------------------------------------- tool buttons (lane and drawer)

def tool_frame(n, p, t=None):
    clip, what, accent, fn = icons.TOOLS[n]
    on = 0.0
    if n == 5 and t is not None:
        on = min(1.0, t * 1.6)
        d1, b1 = tile(p, accent, on)
        d2, b2 = icons.eraser(p, t, active=on > 0.5)
        return d1 + d2, b1 + b2
    d1, b1 = tile(p, accent, on)
    if t is not None:
        d2, b2 = fn(p, t)
    else:
        d2, b2 = fn(p)
    return d1 + d2, b1 + b2


TOOL_FRAMES = {2: 6, 4: 8, 5: 16}
TOOL_FRAME_NOTES = {
    2: 'frame 1 idle; frames 2-6 the tap run (the arrow drops into the tray, a tick shows); '
       'at the end of the run go back to frame 1',
    4: 'frame 1 idle; frames 2-8 the tap run (rings spread from the sending node); '
       'at the end of the run go back to frame 1',
    5: 'frame 1 idle (eraser off); frames 2-16 the switch-on run; frame 16 the "on" look '
       '(orange tile), where the app adds its gradient bevel and stops',
}


def tool_buttons():
    vb = (0, 0, 80, 100)
    for n, (clip, what, accent, fn) in icons.TOOLS.items():
        count = TOOL_FRAMES.get(n, 1)
        if count == 1:
            defs, body = tool_frame(n, 't%d' % n)
        else:
            defs, bodies = '', []
            for f in range(1, count + 1):
                t = (f - 1) / (count - 1)
                d, b = tool_frame(n, 't%df%d' % (n, f), t)
                defs += d
                bodies.append(b)
            body = frames(vb, bodies)
        extra = {'tool': n, 'clip': clip}
        if n in TOOL_FRAME_NOTES:
            extra['frameNotes'] = TOOL_FRAME_NOTES[n]
        if n in (6, 7):
            extra['alsoUsed'] = 'the undo/redo buttons of the pen and blur-brush panels, drawn 0.8 wide'
        write('tool_%d' % n, vb, defs, body,
              'lane button of tool %d (%s): put into a lane slot at (80 * (k mod 9), 950 or 1070)' % (n, what),
              count, **extra)


def cell(n):
    return 80 * ((n - 1) % 7 + 1), 200 + 100 * ((n - 1) // 7)


def drawer():
    vb = (40, 110, 640, 910)
    defs = lin('sheet', [(0, '#FFD5A8'), (0.09, PEACH), (1, PEACH)], 0, 0, 0, 1)
    body = ['<rect x="48" y="126" width="624" height="886" rx="30" fill="#5A3414" fill-opacity="0.25"/>',
            '<rect x="48" y="118" width="624" height="886" rx="30" fill="url(#sheet)" stroke="%s" stroke-width="4"/>' % PEACH_DARK,
            '<rect x="320" y="134" width="80" height="10" rx="5" fill="%s"/>' % PEACH_DARK]
    # a small grid glyph in the header says what the sheet holds
    for i in range(9):
        body.append('<rect x="%g" y="%g" width="9" height="9" rx="2" fill="%s"/>' % (
            78 + (i % 3) * 12, 142 + (i // 3) * 12, ORANGE if i == 4 else PEACH_DARK))
    body.append('<path d="M622 148 L634 160 L646 148" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' % PEACH_DARK)
    # A release in the lowest 20 px of a 100-px row selects nothing, so each tile (y 4 to
    # 98.5 of its 100-px button, shadow included) is drawn 0.8 large and centred in the
    # cell's live 80 px: cell y 2 to 77.6.
    k = 0.8
    for n in range(1, 53):
        x, y = cell(n)
        if n in icons.TOOLS:
            d, b = tool_frame(n, 'd%d' % n)
            defs += d
            body.append('<g transform="translate(%g,%g) scale(%g)">%s</g>' % (x + 40 * (1 - k), y + 2 - 4 * k, k, b))
    write('Drawer', vb, defs, ''.join(body),
          'the drawer: the sheet of every tool, at the screen origin; the cell of tool n has its top-left at '
          '(80 * ((n - 1) mod 7 + 1), 200 + 100 * floor((n - 1) / 7)); the sheet is the drawer cover\'s '
          'colour 0xFFCC99, so a covered cell reads as an empty place, like the cells of numbers without a '
          'tool',
          place={'parent': 'screen', 'x': 0, 'y': 0})


def lane():
    vb = (0, 940, 720, 240)
    defs = lin('lane', [(0, SLATE_TOP), (1, SLATE_BOTTOM)], 0, 0, 0, 1)
    body = ['<rect x="0" y="940" width="720" height="240" fill="url(#lane)"/>',
            '<rect x="0" y="940" width="720" height="3" fill="#5C6E86"/>',
            '<rect x="0" y="1057" width="720" height="6" fill="#222B38"/>']
    for k in range(18):
        x, y = 80 * (k % 9), 950 if k < 9 else 1070
        body.append('<rect x="%d" y="%d" width="70" height="90" rx="13" fill="#222B38" stroke="#46556A" stroke-width="1.5"/>' % (x + 5, y + 5))
    write('Lane', vb, defs, ''.join(body),
          'the lane: the strip of 18 tool places under the picture area (two rows of nine 80 x 100 places '
          'at y 950 and 1070); the lane node lies at the screen origin and holds the tool buttons',
          place={'parent': 'screen', 'x': 0, 'y': 0})


def yellow_plate():
    vb = (0, 0, 720, 100)
    defs = lin('plate', [(0, PLATE_TOP), (1, PLATE_BOTTOM)], 0, 0, 0, 1)
    body = ('<rect x="0" y="0" width="720" height="100" fill="url(#plate)"/>'
            '<rect x="0" y="0" width="720" height="4" fill="#D9A300"/>'
            '<rect x="0" y="4" width="720" height="3" fill="#FFFFFF" fill-opacity="0.45"/>'
            '<rect x="200" y="30" width="320" height="40" rx="20" fill="#E0A800" fill-opacity="0.22"/>')
    write('Yellow_plate', vb, defs, body,
          'the bottom plate at the foot of the screen, under the lane; carries the drawer button (left) and '
          'the mode-panel toggle (right); the eraser-width slider stands over its middle',
          place={'parent': 'screen', 'x': 0, 'y': 1180})


def drawer_btn():
    vb = (0, 0, 176, 84)
    defs = (lin('dbslate', [(0, SLATE_TOP), (1, SLATE_BOTTOM)], 0, 0, 0, 1)
            + lin('dbon', [(0, ON_TOP), (1, ON_BOTTOM)], 0, 0, 0, 1))
    bodies = []
    for f in range(1, 22):
        t = (f - 1) / 9 if f <= 10 else 1 - (f - 10) / 11
        ease = t * t * (3 - 2 * t)
        b = ['<rect x="4" y="6.5" width="168" height="76" rx="22" fill="#000000" fill-opacity="0.25"/>',
             '<rect x="4" y="4" width="168" height="76" rx="22" fill="url(#dbslate)" stroke="#1D2530" stroke-width="2"/>']
        if ease > 0:
            w = 44 + 124 * ease
            b.append('<rect x="4" y="4" width="%.2f" height="76" rx="22" fill="url(#dbon)" stroke="#C65306" stroke-width="2"/>' % w)
        b.append('<rect x="22" y="8" width="132" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.35"/>')
        gap = 3 + 4 * ease
        size = 11
        span = 3 * size + 2 * gap
        for i in range(9):
            cx = 62 - span / 2 + (i % 3) * (size + gap)
            cy = 42 - span / 2 + (i // 3) * (size + gap)
            fill = YELLOW if (i == 4 and ease < 0.5) else WHITE
            b.append('<rect x="%.2f" y="%.2f" width="%d" height="%d" rx="3" fill="%s"/>' % (cx, cy, size, size, fill))
        # chevron: points up while closed and folds over to point down once open
        s = 7 * math.cos(math.pi * ease)
        b.append('<path d="M114 %.2f L128 %.2f L142 %.2f" fill="none" stroke="%s" stroke-width="7" '
                 'stroke-linecap="round" stroke-linejoin="round"/>' % (42 + s, 42 - s, 42 + s, WHITE))
        bodies.append(''.join(b))
    write('Drawer_btn', vb, defs, frames(vb, bodies),
          'the drawer button on the bottom plate: a tool grid and a chevron; the opening spreads the grid and '
          'turns the button orange with the chevron pointing down, the closing runs back',
          21, place={'parent': 'screen', 'x': 8, 'y': 1188},
          frameNotes='frame 1 closed (stop); frames 2-10 opening, frame 10 open (stop, calls drawer_btn1); '
                     'frames 11-21 closing, frame 21 closed (stop)')


def toggle():
    vb = (0, 0, 176, 84)
    bodies = []
    for f in (1, 2):
        right = f == 1
        track = '#5B6B80' if right else ORANGE
        knob_x = 140 if right else 36
        b = ['<rect x="12" y="10.5" width="152" height="44" rx="22" fill="#000000" fill-opacity="0.22"/>',
             '<rect x="12" y="8" width="152" height="44" rx="22" fill="%s" stroke="%s" stroke-width="2"/>' % (track, mix(track, '#000000', 0.25)),
             '<rect x="30" y="12" width="116" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.3"/>']
        dot_x = 52 if right else 124
        b.append('<circle cx="%d" cy="30" r="5" fill="#FFFFFF" fill-opacity="0.55"/>' % dot_x)
        b.append('<circle cx="%d" cy="32" r="18" fill="#000000" fill-opacity="0.2"/>' % knob_x)
        b.append('<circle cx="%d" cy="30" r="18" fill="%s" stroke="%s" stroke-width="2"/>' % (knob_x, WHITE, mix(track, '#000000', 0.2)))
        b.append('<circle cx="%d" cy="30" r="6" fill="%s"/>' % (knob_x, track))
        bodies.append(''.join(b))
    write('ToggleI', vb, '', frames(vb, bodies),
          'the two-state switch: a pill with a knob; frame 1 knob on the right (the right-hand caption word), '
          'frame 2 knob on the left on orange (the left-hand word); its caption field lies under the pill',
          2, place={'parent': 'screen', 'x': 536, 'y': 1188},
          caption={'x': 0, 'y': 54, 'width': 176, 'height': 30, 'size': 20, 'color': '0x333333',
                   'default': 'inner\u3000outer'},
          frameNotes='frame 1 = right-hand caption word, frame 2 = left-hand word; the place is that of the '
                     'mode-panel toggle "toggle_btn"; panels place their own switches')


# ---------------------------------------------------------------- mode panel and side panel

def object_glyph(ink, fill):
    return ('<rect x="28" y="28" width="20" height="20" rx="4" fill="%s" stroke="%s" stroke-width="3"/>' % (fill, ink))


def photo_glyph(ink, p, x=20, y=24, w=36, h=28):
    return ('<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="#DCEFFF" stroke="%s" stroke-width="3"/>' % (x, y, w, h, ink)
            + '<path d="M%g %g L%g %g L%g %g L%g %g L%g %g Z" fill="%s"/>' % (
                x + 3, y + h - 2.5, x + w * 0.35, y + h * 0.42, x + w * 0.55, y + h * 0.7, x + w * 0.72, y + h * 0.52,
                x + w - 3, y + h - 2.5, GREEN)
            + '<circle cx="%g" cy="%g" r="3.5" fill="%s"/>' % (x + w * 0.72, y + h * 0.3, YELLOW)
            + '<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="none" stroke="%s" stroke-width="3"/>' % (x, y, w, h, ink))


def arrow(x1, y1, x2, y2, ink, width=3.5, head=6):
    a = math.degrees(math.atan2(y2 - y1, x2 - x1))
    return ('<path d="M%g %g L%g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (x1, y1, x2, y2, ink, width)
            + icons.arrow_head(x2, y2, a, head, ink))


def mode_icon(kind, ink, accent):
    fill = accent
    if kind == 'move':
        out = object_glyph(ink, fill)
        for x1, y1, x2, y2 in ((38, 24, 38, 13), (38, 52, 38, 63), (24, 38, 13, 38), (52, 38, 63, 38)):
            out += arrow(x1, y1, x2, y2, ink)
        return out
    if kind == 'rotate':
        return (object_glyph(ink, fill)
                + '<path d="M38 15 A23 23 0 1 1 16.2 31" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % ink
                + icons.arrow_head(38, 15, 0, 7, ink))
    if kind == 'scale':
        return ('<rect x="30" y="30" width="16" height="16" rx="3" fill="%s" stroke="%s" stroke-width="3"/>' % (fill, ink)
                + '<rect x="16" y="16" width="44" height="44" rx="5" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="4 4"/>' % ink
                + arrow(48, 28, 60, 16, ink) + arrow(28, 48, 16, 60, ink))
    if kind == 'srcMove':
        return (photo_glyph(ink, 'm', 18, 20, 40, 30)
                + '<path d="M30 66 L30 52 Q30 48 33.5 48 Q37 48 37 52 L37 56 L37 47 Q37 43.5 40.5 43.5 Q44 43.5 44 47 '
                  'L44 56 L44 50 Q44 46.5 47.5 46.5 Q51 46.5 51 50 L51 60 Q51 68 44 68 L36 68 Q32 68 30 66 Z" '
                  'fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (WHITE, INK))
    if kind == 'srcRotate':
        return ('<g transform="rotate(-12 38 40)">%s</g>' % photo_glyph(ink, 'r', 18, 26, 36, 28)
                + '<path d="M22 18 A24 24 0 0 1 62 30" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % ink
                + icons.arrow_head(63, 32, 75, 7, ink))
    if kind == 'srcScale':
        return (photo_glyph(ink, 's', 12, 16, 36, 28)
                + '<circle cx="46" cy="46" r="13" fill="%s" fill-opacity="0.92" stroke="%s" stroke-width="3.5"/>' % (WHITE, ink)
                + '<path d="M55.5 55.5 L64 64" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % ink
                + '<path d="M40 46 L52 46 M46 40 L46 52" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % accent)
    if kind in ('rotPlus', 'rotMinus'):
        body = ('<path d="M38 14 A24 24 0 1 1 14.5 33" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ink
                + icons.arrow_head(38, 14, 0, 8, ink))
        if kind == 'rotMinus':
            body = '<g transform="translate(76,0) scale(-1,1)">%s</g>' % body
        sign = '<path d="M30 38 L46 38" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % accent
        if kind == 'rotPlus':
            sign += '<path d="M38 30 L38 46" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % accent
        return body + sign
    raise ValueError(kind)


def mode_button(name, kind, count, what, place, notes):
    vb = (0, 0, 76, 76)
    defs, bodies = '', []
    for f in range(1, count + 1):
        on = 0.0 if f == 1 else 1.0
        p = '%s%d' % (name, f)
        d, b = tile(p, ORANGE, on, 3, 2, 70, 70, 16, pill=False)
        ink = WHITE if on else INK
        accent = '#FFE2C6' if on else ORANGE
        icon = mode_icon(kind, ink, accent)
        if count == 3 and f == 2:
            icon = '<g transform="translate(38,38) scale(1.12) translate(-38,-38)">%s</g>' % icon
        defs += d
        bodies.append(b + icon)
    body = frames(vb, bodies) if count > 1 else bodies[0]
    write(name, vb, defs, body, what, count, place=place, frameNotes=notes)


def mode_panel():
    vb = (0, 0, 720, 92)
    body = ('<path d="M0 0 L720 0 L720 74 Q720 92 702 92 L18 92 Q0 92 0 74 Z" fill="%s" fill-opacity="0.94" stroke="#BFC9D6" stroke-width="2"/>' % PANEL
            + '<rect x="4" y="4" width="354" height="84" rx="16" fill="#E9EEF5"/>'
            + '<rect x="364" y="4" width="252" height="84" rx="16" fill="#E9EEF5"/>'
            + '<rect x="622" y="4" width="94" height="84" rx="16" fill="#FFF3E6"/>')
    slots = {'tateyoko_myText': {'x': 258, 'y': 8, 'width': 96, 'height': 76},
             'panel_myText': {'x': 626, 'y': 8, 'width': 86, 'height': 76}}
    write('Switch_mc', vb, '', body,
          'the mode panel under the status line: wells for the three object-mode buttons (with the axis '
          'label in scale mode), the three picture controls and the side-panel label',
          place={'parent': 'screen', 'x': 0, 'y': 60}, labelSlots=slots)
    obj_note = 'frame 1 idle; frames 2-3 the active run (2 a small pop, 3 the active look; stop on 3)'
    pic_note = 'frame 1 idle; frame 2 active (srcMove_btn shows it while the picture can be dragged)'
    mode_button('move_btn', 'move', 3, 'mode panel: object mode "move"', {'parent': 'Switch_mc', 'x': 10, 'y': 8}, obj_note)
    mode_button('rotate1_btn', 'rotate', 3, 'mode panel: object mode "rotate"', {'parent': 'Switch_mc', 'x': 94, 'y': 8}, obj_note)
    mode_button('scale1_btn', 'scale', 3, 'mode panel: object mode "scale"', {'parent': 'Switch_mc', 'x': 178, 'y': 8}, obj_note)
    mode_button('srcMove_btn', 'srcMove', 2, 'mode panel: picture-drag switch', {'parent': 'Switch_mc', 'x': 370, 'y': 8}, pic_note)
    mode_button('srcRotateR_btn', 'srcRotate', 2, 'mode panel: quarter turn of the picture', {'parent': 'Switch_mc', 'x': 452, 'y': 8}, pic_note)
    mode_button('srcScale_btn', 'srcScale', 2, 'mode panel: picture-scale panel', {'parent': 'Switch_mc', 'x': 534, 'y': 8}, pic_note)


def side_panel():
    vb = (0, 0, 100, 470)
    body = ('<path d="M20 0 L100 0 L100 470 L20 470 Q0 470 0 450 L0 20 Q0 0 20 0 Z" fill="%s" fill-opacity="0.94" stroke="#BFC9D6" stroke-width="2"/>' % PANEL
            + '<rect x="6" y="6" width="88" height="166" rx="16" fill="#E9EEF5"/>'
            + '<rect x="6" y="178" width="88" height="148" rx="16" fill="#E9EEF5"/>'
            + '<rect x="6" y="332" width="88" height="132" rx="16" fill="#FFF3E6"/>')
    slots = {'add1_btn': {'x': 12, 'y': 186, 'width': 76, 'height': 62},
             'subtract1_btn': {'x': 12, 'y': 256, 'width': 76, 'height': 62},
             'px1_myText': {'x': 14, 'y': 340, 'width': 72, 'height': 54},
             'px5_myText': {'x': 14, 'y': 404, 'width': 72, 'height': 54}}
    write('Switch1_mc', vb, '', body,
          'the side panel at the right edge: wells for the two rotate buttons, the "＋"/"－" push buttons and '
          'the step labels',
          place={'parent': 'screen', 'x': 620, 'y': 160}, labelSlots=slots)
    mode_button('add_rotate1_btn', 'rotPlus', 1, 'side panel: turn the selected object clockwise by the step',
                {'parent': 'Switch1_mc', 'x': 12, 'y': 12}, 'one frame')
    mode_button('subtract_rotate1_btn', 'rotMinus', 1, 'side panel: turn the selected object anticlockwise by the step',
                {'parent': 'Switch1_mc', 'x': 12, 'y': 94}, 'one frame')


def cross_pad():
    vb = (0, 0, 300, 300)
    defs = lin('pad', [(0, '#FFFFFF'), (1, '#E3E9F1')], 0, 0, 0, 1)
    body = ['<rect x="104" y="10" width="92" height="292" rx="24" fill="#000000" fill-opacity="0.2"/>',
            '<rect x="10" y="104" width="280" height="98" rx="24" fill="#000000" fill-opacity="0.2"/>',
            '<rect x="104" y="6" width="92" height="288" rx="24" fill="url(#pad)" stroke="#AAB6C5" stroke-width="2.5"/>',
            '<rect x="6" y="104" width="288" height="92" rx="24" fill="url(#pad)" stroke="#AAB6C5" stroke-width="2.5"/>',
            '<rect x="106" y="106" width="88" height="88" fill="url(#pad)"/>',
            '<circle cx="150" cy="150" r="22" fill="#E3E9F1" stroke="#AAB6C5" stroke-width="2.5"/>']
    for cx, cy, a in ((50, 150, 180), (150, 50, -90), (150, 250, 90), (250, 150, 0)):
        body.append('<g transform="rotate(%d %d %d)"><path d="M%d %d L%d %d L%d %d Z" fill="%s" stroke="%s" '
                    'stroke-width="4" stroke-linejoin="round"/></g>' % (a, cx, cy, cx + 16, cy, cx - 10, cy - 18, cx - 10, cy + 18, INK, INK))
    write('controlMoveI', vb, defs, ''.join(body),
          'the cross pad: four arrow keys in the 100 x 100 cells left (0,100), up (100,0), down (100,200) and '
          'right (200,100); the centre and the corners do nothing',
          place={'parent': 'screen', 'x': 16, 'y': 630})


# ---------------------------------------------------------------- slider, close square

def slider():
    vb = (-30, -30, 60, 60)
    body = ('<circle cx="0" cy="3" r="25" fill="#000000" fill-opacity="0.25"/>'
            '<circle cx="0" cy="0" r="25" fill="%s" stroke="%s" stroke-width="2"/>'
            '<circle cx="0" cy="0" r="19" fill="none" stroke="%s" stroke-width="6"/>'
            '<circle cx="0" cy="0" r="6" fill="%s"/>' % (WHITE, '#C65306', ORANGE, INK))
    write('MyPoint', vb, '', body, 'the slider knob, centred on its origin (it travels x 200 to 650 at y 1230)',
          place={'parent': 'screen', 'x': 200, 'y': 1230})
    vb = (-14, -24, 478, 48)
    body = ('<rect x="-12" y="-20" width="474" height="42" rx="21" fill="#000000" fill-opacity="0.2"/>'
            '<rect x="-12" y="-22" width="474" height="42" rx="21" fill="%s" stroke="#1D2530" stroke-width="2"/>'
            '<rect x="0" y="-15" width="450" height="30" fill="#DDE3EA"/>'
            '<rect x="0" y="-15" width="450" height="5" fill="#B8C2CE"/>' % INK)
    write('Bar', vb, '', body,
          'the slider track; its origin is the left end of the 450-px travel at mid-height, the app draws the '
          '0x0000FF fill bar from (0, -15) over it',
          place={'parent': 'screen', 'x': 200, 'y': 1230})


def close_square():
    vb = (0, 0, 80, 80)
    body = ('<rect x="2.5" y="2.5" width="75" height="75" fill="#FF0000" stroke="#333333" stroke-opacity="0.8" stroke-width="5"/>'
            '<path d="M10 10 L70 70 M10 70 L70 10" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>')
    write('remove_btn', vb, '', body,
          'the close square of the panels and of the help page: red 0xFF0000 with a 5-px 0x333333 outline at '
          'alpha 0.8 and a white 10-px cross from (10, 10) to (70, 70) and (10, 70) to (70, 10)',
          place={'parent': 'panel', 'x': 0, 'y': 0})


# ---------------------------------------------------------------- start screen

def card(gid, accent):
    defs = lin(gid, [(0, '#FFFFFF'), (1, '#EEF3F8')], 0, 0, 0, 1)
    body = ('<rect x="10" y="18" width="280" height="276" rx="44" fill="#0E3A22" fill-opacity="0.3"/>'
            '<rect x="10" y="10" width="280" height="276" rx="44" fill="url(#%s)" stroke="#FFFFFF" stroke-width="3"/>'
            '<rect x="40" y="246" width="220" height="12" rx="6" fill="%s"/>' % (gid, accent))
    return defs, body


def start_buttons():
    vb = (0, 0, 300, 300)
    defs, body = card('imgcard', BLUE)
    sky = lin('imgsky', [(0, '#BFE3FF'), (1, '#EAF6FF')], 0, 0, 0, 1)
    pics = []
    for ang, dx, dy, main in ((-10, -14, 6, False), (6, 12, -4, True)):
        g = ['<g transform="rotate(%d 150 130) translate(%d,%d)">' % (ang, dx, dy),
             '<rect x="72" y="62" width="156" height="124" rx="12" fill="#FFFFFF" stroke="%s" stroke-width="6"/>' % INK]
        if main:
            g.append('<rect x="84" y="74" width="132" height="100" rx="6" fill="url(#imgsky)"/>')
            g.append('<path d="M86 172 L130 112 L156 148 L178 124 L214 172 Z" fill="%s"/>' % GREEN)
            g.append('<circle cx="186" cy="100" r="13" fill="%s"/>' % YELLOW)
        else:
            g.append('<rect x="84" y="74" width="132" height="100" rx="6" fill="#D9E4F0"/>')
        g.append('</g>')
        pics.append(''.join(g))
    write('ImageI', vb, defs + sky, body + ''.join(pics),
          'start screen: the camera-roll button (stacked photos)',
          place={'parent': 'start_sp', 'x': 50, 'y': 330})

    defs, body = card('camcard', ORANGE)
    lens = rad('lens', [(0, '#8FD0FF'), (0.55, '#2F6FD0'), (1, '#1B2A44')], 0.4, 0.4, 0.6)
    cam = ('<rect x="112" y="70" width="76" height="30" rx="10" fill="%s"/>' % INK
           + '<rect x="56" y="88" width="188" height="132" rx="24" fill="%s"/>' % INK
           + '<rect x="64" y="96" width="172" height="116" rx="18" fill="#46566B"/>'
           + '<circle cx="150" cy="154" r="48" fill="#FFFFFF"/>'
           + '<circle cx="150" cy="154" r="38" fill="url(#lens)" stroke="%s" stroke-width="4"/>' % INK
           + '<circle cx="136" cy="140" r="9" fill="#FFFFFF" fill-opacity="0.7"/>'
           + '<rect x="204" y="106" width="22" height="12" rx="4" fill="%s"/>' % YELLOW
           + '<circle cx="80" cy="112" r="6" fill="%s"/>' % ORANGE)
    write('CameraI', vb, defs + lens, body + cam,
          'start screen: the camera button', place={'parent': 'start_sp', 'x': 370, 'y': 330})

    vb = (0, 0, 140, 140)
    defs = lin('help', [(0, '#FFE066'), (1, '#FFB800')], 0, 0, 0, 1)
    body = ('<circle cx="70" cy="75" r="62" fill="#0E3A22" fill-opacity="0.3"/>'
            '<circle cx="70" cy="70" r="62" fill="url(#help)" stroke="#FFFFFF" stroke-width="4"/>'
            '<path d="M48 55 Q48 30 70 30 Q94 30 94 52 Q94 66 80 72 Q72 76 72 86 L72 90" fill="none" stroke="%s" '
            'stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
            '<circle cx="72" cy="110" r="8" fill="%s"/>' % (INK, INK))
    write('helpI', vb, defs, body, 'start screen: the help button', place={'parent': 'start_sp', 'x': 290, 'y': 680})


def main():
    os.makedirs(ART, exist_ok=True)
    for f in os.listdir(ART):
        if f.endswith('.svg'):
            os.remove(os.path.join(ART, f))
    tool_buttons()
    drawer()
    lane()
    yellow_plate()
    drawer_btn()
    toggle()
    mode_panel()
    side_panel()
    cross_pad()
    slider()
    close_square()
    start_buttons()
    doc = {
        'about': 'The app\'s art. Units are design units of the 720 x 1280 screen. Every viewBox is 0 0 width '
                 'height ("size"). "offset", where given, is where the art\'s top-left lies in the piece\'s own '
                 'node: the lane and the drawer are nodes at the screen origin whose art starts at (0, 940) and '
                 '(40, 110); the slider knob and track are nodes whose origin is the knob centre and the track\'s '
                 'left end at mid-height. Put the art node at that offset inside the piece\'s node. Multi-frame '
                 'pieces hold groups "frame1".."frameN" in order, each starting with a transparent rectangle over '
                 'the whole viewBox, so every frame has the same bounds. "place" is where the app puts the '
                 'piece\'s node in its parent ("screen" = the root; other names = the piece of that name; '
                 'positions of panels the app builds are suggestions). "labelSlots" are the places of the label '
                 'and push buttons the app makes on a panel. The art holds no text.',
        'startScreenColor': '#3FAF6C',
        'help': 'assets/help/help.json',
        'pieces': index,
    }
    with open(os.path.join(ART, 'index.json'), 'w', encoding='utf-8') as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
