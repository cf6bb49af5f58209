"""How the generators of this folder write what they make."""

import os


def replace_file(path, text):
    """Writes `text` whole to a file beside `path`, flushed, and renames it
    over `path`. A file that already holds `text` is left as it is, so that
    nothing made from it is made again."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
        f.flush()
    os.replace(path + ".tmp", path)
