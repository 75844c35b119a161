"""The app's palette and the small SVG helpers every piece shares."""

INK = '#2E3A4A'      # slate: outlines and glyphs
WHITE = '#FFFFFF'
BLUE = '#3D8BFD'     # picture tools
VIOLET = '#8B5CF6'   # history
ORANGE = '#FF8A3D'   # drawing and retouching; the "on" colour
PINK = '#EC4899'     # text and shape styling
TEAL = '#13B5A5'     # effects
YELLOW = '#F5B700'   # decorations
GREEN = '#22A45D'    # picture geometry

TILE_TOP, TILE_BOTTOM, TILE_EDGE = '#FFFFFF', '#E6EBF2', '#BFC9D6'
ON_TOP, ON_BOTTOM, ON_EDGE = '#FFA45C', '#FF7A1A', '#D95F0A'
SLATE_TOP, SLATE_BOTTOM = '#3B4758', '#283241'
PEACH = '#FFCC99'    # the drawer sheet: the same colour as the drawer cover
PEACH_DARK = '#E89A5A'
PLATE_TOP, PLATE_BOTTOM = '#FFE066', '#FFC21A'
PANEL = '#F7F9FC'


def stop_list(stops):
    out = []
    for s in stops:
        off, colour = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (off, colour, op))
    return ''.join(out)


def lin(gid, stops, x1, y1, x2, y2):
    return ('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
            % (gid, x1, y1, x2, y2, stop_list(stops)))


def rad(gid, stops, cx, cy, r):
    return ('<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>'
            % (gid, cx, cy, r, stop_list(stops)))


def mix(a, b, t):
    """Colour between a and b (hex strings) at t in [0, 1]."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def svg(viewbox, defs, body):
    x, y, w, h = viewbox
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%g" height="%g" viewBox="%g %g %g %g">\n<defs>%s</defs>\n%s\n</svg>\n'
            % (w, h, x, y, w, h, defs, body))


def frames(viewbox, bodies):
    """One group per frame, each opening with a transparent rectangle over the viewBox."""
    x, y, w, h = viewbox
    out = []
    for i, body in enumerate(bodies, 1):
        out.append('<g id="frame%d"><rect x="%g" y="%g" width="%g" height="%g" fill="#000000" '
                   'fill-opacity="0" stroke="none"/>%s</g>' % (i, x, y, w, h, body))
    return '\n'.join(out)


def tile(p, accent, on=0.0, x=4, y=4, w=72, h=92, r=14, pill=True):
    """A button tile; `on` blends the face from white to the orange "on" look."""
    defs = lin(p + 'tile', [(0, mix(TILE_TOP, ON_TOP, on)), (1, mix(TILE_BOTTOM, ON_BOTTOM, on))], 0, 0, 0, 1)
    body = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#101820" fill-opacity="0.28"/>'
            % (x, y + 2.5, w, h, r)
            + '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#%stile)" stroke="%s" stroke-width="2"/>'
            % (x, y, w, h, r, p, mix(TILE_EDGE, ON_EDGE, on))
            + '<rect x="%g" y="%g" width="%g" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.7"/>'
            % (x + r * 0.8, y + 3, w - r * 1.6))
    if pill:
        body += ('<rect x="%g" y="%g" width="20" height="4" rx="2" fill="%s"/>'
                 % (x + w / 2 - 10, y + h - 10, WHITE if on > 0.5 else accent))
    return defs, body
