"""The cast pictures."""


def pictures():
    """Yields (path, SVG text)."""
    yield from ()
