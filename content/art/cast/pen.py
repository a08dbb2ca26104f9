"""The illustrator's pen: curves through points, tapering strokes and cel-shaded shapes.

A curve is written as the points it passes through, "0,0 40,-10 80,0*"; a star makes a point a corner.
A drawing is SVG text or any nesting of lists of it, painted in order; empty items are left out.
"""

import hashlib
import math
from typing import NamedTuple

import svg

INK = "#2a1626"
SHADOW = "#8a6fa8"
WHITE = "#ffffff"
LINE_WIDTH = 2.6


class Point(NamedTuple):
    x: float
    y: float
    corner: bool = False


# Colours

def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(colour, other, amount):
    pairs = zip(channels(colour), channels(other))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def shaded(colour, amount=0.36):
    """The colour out of the light: multiplied by violet, which keeps shadows from going grey."""
    product = "#" + "".join(f"{a * b // 255:02x}" for a, b in zip(channels(colour), channels(SHADOW)))
    return mix(colour, product, amount)


def inked(colour):
    """The outline that goes round a colour."""
    return mix(shaded(colour, 0.8), INK, 0.55)


# Curves

def points(curve):
    if not isinstance(curve, str):
        return [Point(*point) for point in curve]
    return [Point(*map(float, word.rstrip("*").split(",")), word.endswith("*")) for word in curve.split()]


def mirrored(curve):
    return [Point(-x, y, corner) for x, y, corner in points(curve)]


def symmetric(half):
    """The whole outline, given its right half from top to bottom."""
    return points(half) + [point for point in reversed(mirrored(half)) if point.x != 0]


def _segments(curve, closed):
    """The cubic segments of a smooth curve, each as four complex numbers."""
    knots = points(curve)
    at = [complex(x, y) for x, y, _ in knots]
    count = len(at)

    def heading(i):
        if knots[i].corner or (not closed and i in (0, count - 1)):
            return None
        arriving, leaving = at[i] - at[i - 1], at[(i + 1) % count] - at[i]
        between = arriving / (abs(arriving) or 1) + leaving / (abs(leaving) or 1)
        return between / (abs(between) or 1)

    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        start, end, reach = at[i], at[j], abs(at[j] - at[i]) * 0.36
        first = None if heading(i) is None else start + heading(i) * reach
        second = None if heading(j) is None else end - heading(j) * reach
        if first is None:
            first = start + ((end if second is None else second) - start) * 0.4
        if second is None:
            second = end + (first - end) * 0.4
        yield start, first, second, end


def _pair(z):
    return f"{z.real:.1f},{z.imag:.1f}"


def path(curve, closed=True):
    """Path data for a curve. Text that is path data already passes through."""
    if isinstance(curve, str) and curve.startswith("M"):
        return curve
    segments = list(_segments(curve, closed))
    body = "".join(f"C{_pair(b)} {_pair(c)} {_pair(d)}" for _, b, c, d in segments)
    return f"M{_pair(segments[0][0])}{body}{'Z' if closed else ''}"


def along(curve, steps=9):
    """Places along an open curve, as complex numbers."""
    segments = list(_segments(curve, closed=False))
    times = [step / steps for step in range(steps)]
    return [(1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
            for a, b, c, d in segments for t in times] + [segments[-1][3]]


def banks(curve, widths):
    """The two edges of a band that follows a curve, its width passing smoothly through `widths`."""
    spine = along(curve, steps=max(6, 24 // (len(points(curve)) - 1)))
    last = len(widths) - 1
    left, right = [], []
    for i, place in enumerate(spine):
        progress = i / (len(spine) - 1) * last
        k = min(int(progress), last - 1)
        t, a, b = progress - k, widths[k], widths[k + 1]
        slope_a = (b - widths[k - 1]) / 2 if k else b - a
        slope_b = (widths[k + 2] - a) / 2 if k + 1 < last else b - a
        width = a + (b - a) * t * t * (3 - 2 * t) + t * (1 - t) * (slope_a * (1 - t) - slope_b * t)
        heading = spine[min(i + 1, len(spine) - 1)] - spine[max(i - 1, 0)]
        across = heading / (abs(heading) or 1) * 0.5j * max(width, 0)
        left.append(place - across)
        right.append(place + across)
    return left, right


def polyline(places, closed=False):
    return "M" + "L".join(map(_pair, places)) + ("Z" if closed else "")


def ribbon(curve, *widths):
    left, right = banks(curve, widths)
    return polyline(left + right[::-1], closed=True)


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"a{rx:.1f},{ry:.1f} 0 1 1"
    return f"M{x - rx:.1f},{y:.1f}{arc} {2 * rx:.1f},0{arc} {-2 * rx:.1f},0Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    turn, w, h = f"a{r:.1f},{r:.1f} 0 0 1", width - 2 * r, height - 2 * r
    return (f"M{x + r:.1f},{y:.1f}h{w:.1f}{turn} {r:.1f},{r:.1f}v{h:.1f}{turn} {-r:.1f},{r:.1f}"
            f"h{-w:.1f}{turn} {-r:.1f},{-r:.1f}v{-h:.1f}{turn} {r:.1f},{-r:.1f}Z")


def polar(degrees, radius, x=0, y=0):
    """The place at a bearing, clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, tips=5, waist=0.45):
    return path([(*polar(i * 180 / tips, radius * (waist if i % 2 else 1), x, y), True)
                 for i in range(2 * tips)])


# Paint

class Gradient(NamedTuple):
    name: str
    definition: str


def name_for(text):
    """An id that depends on the content alone, so that a picture's text never changes by chance."""
    return "n" + hashlib.sha1(text.encode()).hexdigest()[:10]


def _gradient(tag, geometry, stops):
    text = ""
    for i, stop in enumerate(stops):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        text += f'<stop offset="{i / (len(stops) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    name = name_for(geometry + text)
    return Gradient(name, f'<{tag} id="{name}" {geometry}>{text}</{tag}>')


def fade(*stops, across=False, span=None):
    """Evenly spaced colours or (colour, opacity) pairs: down the shape, across it, or down a span of y."""
    if span:
        geometry = f'gradientUnits="userSpaceOnUse" x2="0" y1="{span[0]}" y2="{span[1]}"'
    else:
        geometry = f'x2="{int(across)}" y2="{int(not across)}"'
    return _gradient("linearGradient", geometry, stops)


def radial(*stops):
    return _gradient("radialGradient", "", stops)


# Marks

def fill(outline, paint, opacity=1):
    definition = ""
    if isinstance(paint, Gradient):
        definition, paint = paint.definition, f"url(#{paint.name})"
    return f'{definition}<path d="{path(outline)}" fill="{paint}" fill-opacity="{opacity:.2f}"/>'


def line(curve, colour, width=LINE_WIDTH, opacity=1, dash=None):
    ends = f'stroke-dasharray="{dash}"' if dash else 'stroke-linecap="round"'
    return (f'<path d="{path(curve, closed=False)}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" '
            f'stroke-opacity="{opacity:.2f}" stroke-linejoin="round" {ends}/>')


def stroke(curve, colour, width=4, opacity=1):
    """A brush stroke, pointed at both ends."""
    return fill(ribbon(curve, 0, width, 0), colour, opacity)


def dot(x, y, radius, paint, opacity=1):
    return fill(oval(x, y, radius), paint, opacity)


def rect(x, y, width, height, paint, opacity=1, radius=0):
    return fill(box(x, y, width, height, radius), paint, opacity)


def glow(x, y, radius, colour, opacity=0.8, squash=1):
    falloff = radial((colour, 1), (colour, 0.55), (colour, 0.22), (colour, 0.06), (colour, 0))
    return fill(oval(x, y, radius, radius * squash), falloff, opacity)


def group(*parts, at=(0, 0), scale=1, angle=0, flip=False, opacity=1):
    transform = (f"translate({at[0]:.1f},{at[1]:.1f}) rotate({angle:.1f}) "
                 f"scale({-scale if flip else scale:.3f},{scale:.3f})")
    return svg.group(parts, transform=transform, opacity=opacity)


def stretched(across, *parts):
    return svg.group(parts, transform=f"scale({across:.3f},1)")


def both_sides(*parts):
    return [parts, group(parts, flip=True)]


def inside(outlines, *parts):
    """The parts, clipped to one outline or to a tuple of them."""
    outlines = outlines if isinstance(outlines, tuple) else (outlines,)
    paths = "".join(f'<path d="{path(outline)}"/>' for outline in outlines)
    return svg.clipped(name_for(paths), paths, parts)


def flat(outline, colour, *details):
    """An outlined shape in one tone, with details that stay within it."""
    return cel(outline, colour, *details, depth=0)


def cel(outline, colour, *details, depth=10):
    """An outlined shape lit from the upper left: `depth` is the width of its shadow."""
    outline = path(outline)
    lit = depth and group(fill(outline, colour), at=(-depth, -depth * 0.5))
    return [fill(outline, shaded(colour) if depth else colour),
            (lit or details) and inside(outline, lit, details), line(outline, inked(colour))]


def cord(curve, colour, width):
    """An outlined line: a strap, a rope, a handle."""
    return line(curve, inked(colour), width + 2 * LINE_WIDTH) + line(curve, colour, width)


def lettering(text, x, y, size, colour):
    return svg.text(x, y, text, size, colour, text_anchor="middle", font_family="Noto Sans CJK JP",
                    font_weight="bold")
