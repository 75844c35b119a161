"""The tool icons, drawn in the 80 x 100 space of a lane button.

Each function returns SVG markup for the icon only (the tile is drawn by style.tile);
`p` prefixes every id so that many icons can share one file (the drawer).
The icon sits in the box x 16..64, y 20..70, centred on (40, 45).
"""
import math

from style import INK, WHITE, BLUE, VIOLET, ORANGE, PINK, TEAL, YELLOW, GREEN, lin, rad

S = 'stroke="%s" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"' % INK
S3 = 'stroke="%s" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"' % INK

# A bold capital A, the base glyph of the letter-styling icons.
A_PATH = ("M25 66 L36.5 24 L43.5 24 L55 66 L47 66 L44.6 57 L35.4 57 L33 66 Z "
          "M37.2 50 L42.8 50 L40 38.5 Z")


def glyph_a(fill, extra='', dx=0, dy=0, matrix=None):
    path = '<path d="%s" fill="%s" fill-rule="evenodd" %s/>' % (A_PATH, fill, extra)
    if matrix:
        return '<g transform="matrix(%s)">%s</g>' % (matrix, path)
    if dx or dy:
        return '<g transform="translate(%g,%g)">%s</g>' % (dx, dy, path)
    return path


def photo(x, y, w, h, p, sun=True):
    """A small photo card: frame, sky, hills and a sun."""
    out = ['<rect x="%g" y="%g" width="%g" height="%g" rx="5" fill="url(#%ssky)" %s/>' % (x, y, w, h, p, S3)]
    out.append('<path d="M%g %g L%g %g L%g %g L%g %g L%g %g Z" fill="%s"/>' % (
        x + 3, y + h - 3, x + w * 0.35, y + h * 0.45, x + w * 0.55, y + h * 0.7,
        x + w * 0.72, y + h * 0.55, x + w - 3, y + h - 3, GREEN))
    if sun:
        out.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + w * 0.74, y + h * 0.3, h * 0.12, YELLOW))
    out.append('<rect x="%g" y="%g" width="%g" height="%g" rx="5" fill="none" %s/>' % (x, y, w, h, S3))
    return ''.join(out), lin(p + 'sky', [(0, '#BFE3FF'), (1, '#EAF6FF')], 0, 0, 0, 1)


def arrow_head(x, y, angle, size=8, fill=INK):
    a = math.radians(angle)
    pts = []
    for da, r in ((0, size), (140, size), (-140, size)):
        pts.append((x + r * math.cos(a + math.radians(da)), y + r * math.sin(a + math.radians(da))))
    return '<path d="M%.2f %.2f L%.2f %.2f L%.2f %.2f Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (
        pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1], fill, fill)


# ---------------------------------------------------------------- picture tools

def back_to_first(p):
    body, defs = photo(16, 22, 42, 34, p)
    badge = ('<circle cx="52" cy="60" r="13" fill="%s" stroke="%s" stroke-width="2.5"/>' % (BLUE, WHITE)
             + '<path d="M46 60 A6.5 6.5 0 1 0 52 53.5" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % WHITE
             + '<path d="M51 49 L56 53.5 L51 58 Z" fill="%s"/>' % WHITE)
    return defs, body + badge


def save(p, t=0.0):
    """Download tray; t in [0,1] runs the tap: the arrow drops in and a tick appears."""
    drop = math.sin(min(t, 1) * math.pi) * 9
    glow = math.sin(min(t, 1) * math.pi)
    tray_fill = BLUE if t > 0 else '#DCEBFF'
    out = ['<path d="M18 50 L18 64 Q18 68 22 68 L58 68 Q62 68 62 64 L62 50" fill="none" %s/>' % S]
    out.append('<rect x="24" y="58" width="32" height="6" rx="3" fill="%s" fill-opacity="%.2f"/>' % (tray_fill, 0.35 + 0.65 * glow))
    out.append('<path d="M40 %g L40 %g" fill="none" stroke="%s" stroke-width="5.5" stroke-linecap="round"/>' % (20 + drop, 48 + drop * 0.6, BLUE))
    out.append('<path d="M29 %g L40 %g L51 %g" fill="none" stroke="%s" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round"/>' % (
        38 + drop * 0.6, 50 + drop * 0.6, 38 + drop * 0.6, BLUE))
    if t >= 0.6:
        out.append('<circle cx="58" cy="26" r="9" fill="%s"/>' % GREEN)
        out.append('<path d="M53.5 26 L57 29.5 L62.5 22.5" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>' % WHITE)
    return '', ''.join(out)


def paste(p):
    """A stamp pressing the object into the picture."""
    out = ['<rect x="16" y="60" width="48" height="8" rx="4" fill="%s" fill-opacity="0.35"/>' % BLUE]
    out.append('<path d="M34 43 L34 35 Q34 31 30 29 Q24 26 24 20 Q24 12 40 12 Q56 12 56 20 Q56 26 50 29 Q46 31 46 35 L46 43 Z" fill="%s" %s/>' % ('#FFD9A8', S3))
    out.append('<rect x="20" y="43" width="40" height="10" rx="3" fill="%s" %s/>' % (BLUE, S3))
    out.append('<rect x="23" y="53" width="34" height="5" rx="1.5" fill="%s"/>' % INK)
    return '', ''.join(out)


def share(p, t=0.0):
    """Three connected nodes; during the tap rings spread from the first node."""
    nodes = [(24, 45), (54, 27), (54, 63)]
    out = []
    if t > 0:
        for k in range(2):
            tt = (t * 1.4 - k * 0.4)
            if 0 < tt <= 1:
                out.append('<circle cx="24" cy="45" r="%.1f" fill="none" stroke="%s" stroke-width="3" stroke-opacity="%.2f"/>' % (
                    9 + tt * 10, BLUE, 1 - tt))
    out.append('<path d="M24 45 L54 27 M24 45 L54 63" fill="none" %s/>' % S)
    pulse = 1 + 0.25 * math.sin(t * math.pi) if t > 0 else 1
    for i, (x, y) in enumerate(nodes):
        r = 8.5 * (pulse if i == 0 else 1)
        out.append('<circle cx="%g" cy="%g" r="%.2f" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, r, BLUE if i == 0 else WHITE, INK))
    return '', ''.join(out)


def undo(p, mirror=False):
    body = ('<path d="M26 36 L46 36 Q60 36 60 50 Q60 64 46 64 L30 64" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>' % VIOLET
            + '<path d="M17 36 L31 24 L31 48 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (VIOLET, VIOLET))
    if mirror:
        body = '<g transform="translate(80,0) scale(-1,1)">%s</g>' % body
    return '', body


def redo(p):
    return undo(p, mirror=True)


def delete(p):
    out = ['<path d="M22 30 L58 30" fill="none" %s/>' % S]
    out.append('<path d="M34 30 L34 24 Q34 22 36 22 L44 22 Q46 22 46 24 L46 30" fill="none" %s/>' % S3)
    out.append('<path d="M25 34 L28 66 Q28.5 69 32 69 L48 69 Q51.5 69 52 66 L55 34 Z" fill="#FFE1E1" %s/>' % S3)
    out.append('<path d="M34 41 L35 61 M40 41 L40 61 M46 41 L45 61" fill="none" stroke="#E5484D" stroke-width="3" stroke-linecap="round"/>')
    return '', ''.join(out)


# ---------------------------------------------------------------- drawing tools

def pen(p):
    """Pencil over a scribble: strokes drawn straight onto the picture."""
    out = ['<path d="M16 64 Q24 54 30 62 Q36 70 44 62" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ORANGE]
    out.append('<g transform="rotate(45 44 38)">')
    out.append('<rect x="38" y="14" width="12" height="34" rx="2" fill="%s" %s/>' % (YELLOW, S3))
    out.append('<rect x="38" y="14" width="12" height="7" rx="2" fill="#F4A6B8" %s/>' % S3)
    out.append('<path d="M38 48 L44 60 L50 48 Z" fill="#FFE3C2" %s/>' % S3)
    out.append('<path d="M42.3 56.5 L44 60 L45.7 56.5 Z" fill="%s"/>' % INK)
    out.append('</g>')
    return '', ''.join(out)


def drawing_pen(p):
    """Pen nib drawing a curl inside a dashed object frame: the strokes become an object."""
    out = ['<rect x="15" y="24" width="40" height="40" rx="3" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="5 4"/>' % ORANGE]
    for x, y in ((15, 24), (55, 24), (15, 64), (55, 64)):
        out.append('<rect x="%g" y="%g" width="7" height="7" fill="%s" stroke="%s" stroke-width="1.5"/>' % (x - 3.5, y - 3.5, WHITE, ORANGE))
    out.append('<path d="M22 54 Q26 34 34 42 Q40 48 44 38" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ORANGE)
    out.append('<g transform="rotate(40 52 38)">')
    out.append('<path d="M46 14 L58 14 L58 34 L52 46 L46 34 Z" fill="%s" %s/>' % (INK, S3))
    out.append('<path d="M52 30 L52 40" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % WHITE)
    out.append('<circle cx="52" cy="28" r="2.4" fill="%s"/>' % WHITE)
    out.append('</g>')
    return '', ''.join(out)


def eraser(p, t=0.0, active=False):
    """Eraser block; t runs the switch-on: it rubs a line away."""
    shift = math.sin(t * math.pi * 3) * 7 if 0 < t < 1 else 0
    gone = min(1.0, t * 1.2) if t > 0 else 0.0
    line_len = 40 * (1 - gone)
    out = []
    if line_len > 1:
        out.append('<path d="M%g 66 L60 66" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-dasharray="6 5"/>' % (60 - line_len, INK))
    out.append('<g transform="translate(%g,0) rotate(-35 40 44)">' % shift)
    out.append('<rect x="22" y="32" width="36" height="24" rx="5" fill="%s" %s/>' % (WHITE if active else '#FF9FB2', S3))
    out.append('<path d="M40 32 L40 56" %s/>' % S3)
    out.append('<rect x="22" y="32" width="18" height="24" rx="5" fill="%s" %s/>' % (ORANGE if not active else '#FFE0C7', S3))
    out.append('</g>')
    if t > 0.05:
        for k in range(3):
            out.append('<circle cx="%g" cy="%g" r="2" fill="%s" fill-opacity="%.2f"/>' % (
                22 + k * 9 + shift * 0.5, 70 - (k % 2) * 3, WHITE if active else INK, 0.6 * gone))
    return '', ''.join(out)


def mosaic(p):
    colours = ['#FFB38A', '#FF8A3D', '#F06A2A', '#FFD0B0',
               '#FF8A3D', '#6C7A8C', '#2E3A4A', '#FFB38A',
               '#F06A2A', '#2E3A4A', '#6C7A8C', '#FF8A3D',
               '#FFD0B0', '#FFB38A', '#FF8A3D', '#F06A2A']
    out = []
    for i, c in enumerate(colours):
        x, y = 18 + (i % 4) * 11, 23 + (i // 4) * 11
        out.append('<rect x="%g" y="%g" width="11" height="11" fill="%s"/>' % (x, y, c))
    out.append('<rect x="18" y="23" width="44" height="44" rx="3" fill="none" %s/>' % S3)
    return '', ''.join(out)


def blur_brush(p):
    defs = rad(p + 'soft', [(0, ORANGE, 1), (0.45, ORANGE, 0.75), (1, ORANGE, 0)], 0.5, 0.5, 0.5)
    out = ['<ellipse cx="30" cy="58" rx="20" ry="13" fill="url(#%ssoft)"/>' % p]
    out.append('<ellipse cx="20" cy="63" rx="12" ry="8" fill="url(#%ssoft)"/>' % p)
    out.append('<g transform="rotate(40 46 38)">')
    out.append('<rect x="42" y="10" width="9" height="28" rx="4" fill="#B98A5E" %s/>' % S3)
    out.append('<rect x="40" y="36" width="13" height="7" fill="#C8D1DC" %s/>' % S3)
    out.append('<path d="M40 43 Q40 56 46.5 60 Q53 56 53 43 Z" fill="%s" %s/>' % (ORANGE, S3))
    out.append('</g>')
    return defs, ''.join(out)


# ---------------------------------------------------------------- text and styling

def text(p):
    out = ['<path d="M19 24 L55 24 L55 33 L50 33 L49 30 L41 30 L41 62 L46 63 L46 67 L28 67 L28 63 L33 62 L33 30 L25 30 L24 33 L19 33 Z" fill="%s"/>' % INK]
    out.append('<rect x="58" y="22" width="4" height="46" rx="2" fill="%s"/>' % PINK)
    out.append('<path d="M54 22 L66 22 M54 68 L66 68" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % PINK)
    return '', ''.join(out)


def pattern_fill(p):
    out = ['<rect x="17" y="22" width="46" height="46" rx="9" fill="#FFE4F1" %s/>' % S3]
    for r in range(4):
        for c in range(4):
            x, y = 23.5 + c * 11, 28.5 + r * 11
            colour = PINK if (r + c) % 2 == 0 else TEAL
            out.append('<circle cx="%g" cy="%g" r="3.6" fill="%s"/>' % (x, y, colour))
    return '', ''.join(out)


def gradient_fill(p):
    defs = lin(p + 'gf', [(0, '#FF5FA2'), (0.5, '#FFB23D'), (1, '#3DB8FF')], 0, 0, 1, 1)
    return defs, glyph_a('url(#%sgf)' % p, 'stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % INK)


def flip(p, vertical=False):
    g = ('<path d="M40 18 L40 72" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-dasharray="4 5"/>' % PINK
         + '<path d="M34 26 L34 64 L14 64 Z" fill="%s" %s/>' % (INK, S3)
         + '<path d="M46 26 L46 64 L66 64 Z" fill="%s" %s/>' % (WHITE, S3))
    if vertical:
        g = '<g transform="rotate(90 40 45) translate(0,0)">%s</g>' % g
    return '', g


def flip_h(p):
    return flip(p)


def flip_v(p):
    return flip(p, vertical=True)


def skew(p):
    out = ['<rect x="20" y="28" width="34" height="34" fill="none" stroke="#9AA6B4" stroke-width="2.5" stroke-dasharray="4 4"/>']
    out.append('<path d="M30 28 L64 28 L50 62 L16 62 Z" fill="#FFD3E8" %s/>' % S3)
    out.append('<path d="M30 20 L56 20" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % PINK)
    out.append(arrow_head(60, 20, 0, 7, PINK))
    return '', ''.join(out)


def tilt_3d(p):
    out = ['<path d="M24 26 L56 20 L56 70 L24 64 Z" fill="#FFE0EF" %s/>' % S3]
    out.append(glyph_a(PINK, matrix='0.5,-0.08,0,0.82,20,12'))
    out.append('<ellipse cx="40" cy="45" rx="28" ry="9" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="60 8"/>' % INK)
    out.append(arrow_head(63, 50, 150, 7, INK))
    return '', ''.join(out)


# ---------------------------------------------------------------- effects on the letter A

def fx_blur(p):
    out = []
    for dx, op in ((-5, 0.25), (5, 0.25), (-2.5, 0.45), (2.5, 0.45)):
        out.append(glyph_a(TEAL, 'fill-opacity="%.2f"' % op, dx))
    out.append(glyph_a(INK, 'fill-opacity="0.55"'))
    return '', ''.join(out)


def fx_glow(p):
    defs = rad(p + 'halo', [(0, TEAL, 0.75), (0.6, TEAL, 0.3), (1, TEAL, 0)], 0.5, 0.5, 0.5)
    body = ('<ellipse cx="40" cy="46" rx="30" ry="30" fill="url(#%shalo)"/>' % p
            + glyph_a(WHITE, 'stroke="%s" stroke-width="2" stroke-linejoin="round"' % INK))
    return defs, body


def fx_bevel(p):
    defs = lin(p + 'bev', [(0, '#9FF3E9'), (0.5, TEAL), (1, '#0B6E64')], 0, 0, 1, 1)
    body = (glyph_a('#0B4F48', '', 2, 2)
            + glyph_a('#E8FFFC', '', -1.5, -1.5)
            + glyph_a('url(#%sbev)' % p))
    return defs, body


def fx_hard_rim(p):
    body = (glyph_a(TEAL, 'stroke="%s" stroke-width="9" stroke-linejoin="round"' % TEAL)
            + glyph_a(WHITE, 'stroke="%s" stroke-width="2" stroke-linejoin="round"' % INK))
    return '', body


def fx_drop_shadow(p):
    body = (glyph_a(INK, 'fill-opacity="0.28"', 5, 5)
            + glyph_a(TEAL, 'stroke="%s" stroke-width="2" stroke-linejoin="round"' % INK))
    return '', body


def fx_gradient_glow(p):
    defs = rad(p + 'gg', [(0, '#FFF27A', 0.95), (0.35, '#FF7AB8', 0.8), (0.7, '#5AB4FF', 0.45), (1, '#5AB4FF', 0)], 0.5, 0.5, 0.5)
    body = ('<ellipse cx="40" cy="46" rx="31" ry="31" fill="url(#%sgg)"/>' % p
            + glyph_a(WHITE, 'stroke="%s" stroke-width="2" stroke-linejoin="round"' % INK))
    return defs, body


# ---------------------------------------------------------------- decorations and picture geometry

def balloon_round(p):
    out = ['<path d="M30 58 L22 71 L40 60 Z" fill="%s" %s/>' % (WHITE, S3)]
    out.append('<ellipse cx="40" cy="42" rx="24" ry="18" fill="%s" %s/>' % (WHITE, S3))
    out.append('<path d="M27.5 59.5 L36.5 58" stroke="%s" stroke-width="4"/>' % WHITE)
    for x in (31, 40, 49):
        out.append('<circle cx="%g" cy="42" r="3.2" fill="%s"/>' % (x, YELLOW))
    return '', ''.join(out)


def balloon_rect(p):
    out = ['<path d="M44 56 L54 70 L34 56 Z" fill="%s" %s/>' % (WHITE, S3)]
    out.append('<rect x="15" y="24" width="50" height="33" rx="6" fill="%s" %s/>' % (WHITE, S3))
    out.append('<path d="M36.5 57 L45 57" stroke="%s" stroke-width="4"/>' % WHITE)
    out.append('<path d="M23 34 L57 34 M23 41 L57 41 M23 48 L45 48" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % YELLOW)
    return '', ''.join(out)


def radiating_lines(p):
    out = []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n
        w = 0.09
        r1, r2 = 11, 27
        pts = [(40 + r2 * math.cos(a - w), 45 + r2 * math.sin(a - w)),
               (40 + r1 * math.cos(a), 45 + r1 * math.sin(a)),
               (40 + r2 * math.cos(a + w), 45 + r2 * math.sin(a + w))]
        out.append('<path d="M%.2f %.2f L%.2f %.2f L%.2f %.2f Z" fill="%s"/>' % (
            pts[0][0], pts[0][1], pts[1][0], pts[1][1], pts[2][0], pts[2][1], INK if i % 2 else YELLOW))
    out.append('<circle cx="40" cy="45" r="27" fill="none" stroke="%s" stroke-width="1.5" stroke-opacity="0.25"/>' % INK)
    return '', ''.join(out)


def crop(p):
    out = ['<path d="M28 16 L28 54 L66 54" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>' % INK]
    out.append('<path d="M14 30 L52 30 L52 70" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>' % GREEN)
    return '', ''.join(out)


def resize(p):
    out = ['<rect x="16" y="21" width="48" height="48" rx="3" fill="none" stroke="%s" stroke-width="2.5" stroke-dasharray="5 4"/>' % GREEN]
    out.append('<rect x="16" y="47" width="22" height="22" rx="3" fill="#D6F5E2" %s/>' % S3)
    out.append('<path d="M34 51 L56 29" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % GREEN)
    out.append(arrow_head(58, 27, -45, 8, GREEN))
    return '', ''.join(out)


# Tool number -> (lane button clip, what the tool does, accent, icon function).
TOOLS = {
    1: ('RemoveI', 'back to the first picture', BLUE, back_to_first),
    2: ('Save', 'save to the camera roll', BLUE, save),
    3: ('PasteI', 'burn the selected object into the picture', BLUE, paste),
    4: ('DataShareI', 'share', BLUE, share),
    5: ('EraseI', 'eraser', ORANGE, eraser),
    6: ('UndoI', 'undo', VIOLET, undo),
    7: ('RedoI', 'redo', VIOLET, redo),
    8: ('Write', 'pen', ORANGE, pen),
    14: ('Remove2I', 'delete the selected object', BLUE, delete),
    16: ('LetterI', 'text', PINK, text),
    17: ('TextureI', 'pattern fill', PINK, pattern_fill),
    18: ('InvertXI', 'flip horizontally', PINK, flip_h),
    19: ('InvertYI', 'flip vertically', PINK, flip_v),
    20: ('SkewI', 'skew', PINK, skew),
    22: ('Filter1I', 'blur effect', TEAL, fx_blur),
    24: ('Filter3I', 'glow effect', TEAL, fx_glow),
    25: ('Filter4I', 'bevel effect', TEAL, fx_bevel),
    26: ('Filter5I', 'hard-rim glow effect', TEAL, fx_hard_rim),
    27: ('Filter6I', 'drop-shadow effect', TEAL, fx_drop_shadow),
    28: ('Filter7I', 'gradient-glow effect', TEAL, fx_gradient_glow),
    30: ('Text3DI', '3D tilt', PINK, tilt_3d),
    32: ('MosaicI', 'mosaic brush', ORANGE, mosaic),
    33: ('GradationI', 'gradient fill', PINK, gradient_fill),
    34: ('BallonI', 'round speech balloon', YELLOW, balloon_round),
    35: ('TrimmingI', 'crop', GREEN, crop),
    36: ('Ballon1I', 'rectangular speech balloon', YELLOW, balloon_rect),
    38: ('ResizeI', 'resize', GREEN, resize),
    39: ('Pen2I', 'drawing pen (the strokes become a movable drawing)', ORANGE, drawing_pen),
    50: ('HaloI', 'radiating lines', YELLOW, radiating_lines),
    51: ('BlurI', 'blur brush', ORANGE, blur_brush),
}
