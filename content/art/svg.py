"""Just enough to write SVG as nested Python calls.

Coordinates are SVG's own: design units from the top-left corner, y pointing down. Keyword arguments
become attributes, with "_" for "-": `circle(8, 8, 6, "red", stroke_width=2)`.
"""

from xml.sax.saxutils import escape, quoteattr


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _joined(children):
    return "".join(child if isinstance(child, str) else _joined(child) for child in children if child)


def element(name, *children, **attributes):
    """Children are strings or nested iterables of them; empty children and None attributes are left out."""
    pairs = "".join(f" {key.replace('_', '-')}={quoteattr(_value(value))}"
                    for key, value in attributes.items() if value is not None)
    return f"<{name}{pairs}>{_joined(children)}</{name}>"


def document(width, height, *children):
    """A whole picture, rendered at one pixel per unit."""
    return element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def placed(x, y, *children, scale=1, rotate=0, **attributes):
    """The children with their origin moved to (x, y), scaled and turned clockwise about it."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale:g})"
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def stroke(outline, colour, width, **attributes):
    """An unfilled line with round ends and corners."""
    return path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round", **attributes)


def text(x, y, words, size, fill, **attributes):
    """One line of text whose baseline starts at (x, y)."""
    return element("text", escape(words), x=x, y=y, font_size=size, fill=fill, **attributes)


def _stops(stops):
    return [element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
            for offset, colour, *opacity in stops]


def linear_gradient(name, *stops, across=False):
    """Defines the fill "url(#name)", downwards or across. A stop is (offset, colour[, opacity])."""
    return element("linearGradient", _stops(stops), id=name, x2=int(across), y2=int(not across))


def clipped(name, shape, *children):
    """The children cut to a shape. The name must be unique in its picture."""
    return element("clipPath", shape, id=name) + group(*children, clip_path=f"url(#{name})")
