#!/usr/bin/env python3
"""Packs the help book: pages of a folder, in the order given, into one zip file that holds
nothing of where, when or by whom it was built. Every member is dated by the release (in UTC),
readable by all and writable by none but its owner, with no owner recorded.
Usage: pack-help-book.py OUTPUT RELEASE_EPOCH FOLDER PAGE...
"""
import os
import sys
import time
import zipfile

MEMBER_MODE = 0o100644


def pack(output, release_epoch, folder, pages):
    date_time = time.gmtime(release_epoch)[:6]
    partial = output + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as book:
        for page in pages:
            member = zipfile.ZipInfo(page, date_time)
            member.external_attr = MEMBER_MODE << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(folder, page), "rb") as source:
                book.writestr(member, source.read())
    os.replace(partial, output)


if __name__ == "__main__":
    if len(sys.argv) < 5 or not sys.argv[2].isdigit():
        sys.exit(__doc__.strip().splitlines()[-1])
    pack(sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:])
