#!/usr/bin/env python3
"""Gives every member of a Debian package's ar archive the mode 644, as dpkg-deb does: cpack
records each member with the mode its file had on disk, which the umask decides.
Usage: set-package-member-modes.py PACKAGE...
"""
import os
import sys

AR_MAGIC = b"!<arch>\n"
HEADER_SIZE = 60
MODE_FIELD = slice(40, 48)
SIZE_FIELD = slice(48, 58)
MEMBER_MODE = b"100644".ljust(8)


def set_member_modes(package):
    with open(package, "rb") as f:
        data = bytearray(f.read())
    if not data.startswith(AR_MAGIC):
        raise ValueError(f"{package} is not an ar archive")
    offset = len(AR_MAGIC)
    while offset < len(data):
        header = data[offset:offset + HEADER_SIZE]
        if len(header) < HEADER_SIZE or header[58:60] != b"`\n":
            raise ValueError(f"{package}: damaged member header at byte {offset}")
        data[offset + MODE_FIELD.start:offset + MODE_FIELD.stop] = MEMBER_MODE
        size = int(header[SIZE_FIELD])
        offset += HEADER_SIZE + size + size % 2
    partial = package + ".part"
    with open(partial, "wb") as f:
        f.write(data)
    os.replace(partial, package)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    try:
        for name in sys.argv[1:]:
            set_member_modes(name)
    except (OSError, ValueError) as error:
        sys.exit(f"set-package-member-modes.py: {error}")
