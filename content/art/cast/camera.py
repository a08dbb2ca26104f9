"""How a scene is seen: where a figure stands in it, its light, its focus and its tilt."""

import math

import svg

from .pen import WHITE, channels, glow, group, name_for
from .sizes import FULL_SCREEN

WIDTH, HEIGHT = FULL_SCREEN


def _filtered(steps, parts):
    name = name_for(steps)
    return (f'<filter id="{name}" color-interpolation-filters="sRGB" filterUnits="userSpaceOnUse" '
            f'x="-40" y="-40" width="{WIDTH + 80}" height="{HEIGHT + 80}">{steps}</filter>'
            + svg.group(parts, filter=f"url(#{name})"))


def _flood(colour, opacity):
    """Light that stops short of the picture's edges, where a figure is cut and so has no rim."""
    return (f'<feFlood flood-color="{colour}" flood-opacity="{opacity}" result="light"/>'
            f'<feFlood x="24" y="0" width="{WIDTH - 48}" height="{HEIGHT - 24}"/>'
            '<feComposite in="light" operator="in"/>')


def staged(*parts, at=(0, 0), scale=1, lean=0, tint=WHITE, rim=WHITE, rim_from=(-1, -1), backlight=0, soft=False):
    """A figure set in a scene: under light of the scene's `tint`, and edged with light from behind,
    which spills further round it the stronger the `backlight` (0..1). A `soft` rim fades inwards and lightens
    what it falls on rather than veiling it, for a light that is gentle or a figure that is dark at its edge.
    """
    r, g, b = (f"{value / 255:.3f}" for value in channels(tint))
    x, y = rim_from
    steps = f'<feColorMatrix values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0" result="lit"/>'
    if backlight and soft:
        steps += (f'<feOffset dx="{-8 * x}" dy="{-5 * y}"/><feGaussianBlur stdDeviation="7" result="dim"/>'
                  f'{_flood(rim, backlight * 0.6)}<feComposite in2="dim" operator="out"/>'
                  '<feComposite in2="lit" operator="in"/><feBlend in2="lit" mode="screen" result="lit"/>')
    elif backlight:
        steps += (f'<feOffset dx="{-12 * x}" dy="{-8 * y}"/><feGaussianBlur stdDeviation="11" result="dim"/>'
                  f'{_flood(rim, backlight)}<feComposite in2="dim" operator="out"/>'
                  '<feComposite in2="lit" operator="atop" result="lit"/>')
    steps += (f'<feOffset dx="{-3 * x}" dy="{-2 * y}" result="within"/>'
              f'<feOffset dx="{-7 * x}" dy="{-4 * y}" result="core"/>'
              f'{_flood(rim, 0.7 if soft else 0.5)}<feComposite in2="within" operator="in"/>'
              '<feComposite in2="core" operator="out"/>')
    if soft:
        steps += ('<feGaussianBlur stdDeviation="2.5"/><feComposite in2="lit" operator="in"/>'
                  '<feBlend in2="lit" mode="screen"/>')
    else:
        steps += '<feComposite in2="lit" operator="atop"/>'
    return _filtered(steps, group(parts, at=at, scale=scale, angle=lean))


def blurred(radius, *parts):
    """Things too near to be in focus, and soft shadows."""
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


def distant(radius, *parts):
    """A whole background out of focus, kept opaque up to the picture's edges."""
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/><feComposite in2="SourceGraphic"/>', parts)


def canted(angle, *parts):
    """A whole scene under a tilted camera, enlarged about its centre until it fills the frame again."""
    turn = math.radians(abs(angle))
    return group(group(parts, at=(-WIDTH / 2, -HEIGHT / 2)), at=(WIDTH / 2, HEIGHT / 2), angle=angle,
                 scale=math.cos(turn) + math.sin(turn) * HEIGHT / WIDTH + 0.01)


def lit_by(x, y, radius, colour, strength=0.6):
    """Coloured light that falls on everything drawn so far, without veiling it."""
    return svg.group(glow(x, y, radius, colour, strength), style="mix-blend-mode:overlay")
