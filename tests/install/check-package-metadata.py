#!/usr/bin/env python3
"""Checks that a Debian package holds no time but the release's, no owner but root and no modes
but 644 for files and 755 for folders and programs: in the members of its ar archive; in the
files of its control and data archives, and the time in their gzip headers; and in the pages of
every zip file in it (the help book), which must carry no extended times or owners either. Zip
times, which have no time zone, must be the release's in UTC.
Prints each fault and ends with status 1 when there is one.
Usage: check-package-metadata.py PACKAGE RELEASE_EPOCH
"""
import io
import sys
import tarfile
import time
import zipfile

AR_MAGIC = b"!<arch>\n"
AR_HEADER_SIZE = 60


def ar_members(data):
    """(name, mtime, uid, gid, mode, contents) of each member of an ar archive."""
    if not data.startswith(AR_MAGIC):
        raise ValueError("not an ar archive")
    offset = len(AR_MAGIC)
    while offset < len(data):
        header = data[offset:offset + AR_HEADER_SIZE]
        if len(header) < AR_HEADER_SIZE or header[58:60] != b"`\n":
            raise ValueError(f"damaged ar header at byte {offset}")
        name = header[0:16].decode().strip().rstrip("/")
        size = int(header[48:58])
        start = offset + AR_HEADER_SIZE
        yield (name, int(header[16:28]), int(header[28:34]), int(header[34:40]), int(header[40:48], 8),
               data[start:start + size])
        offset = start + size + size % 2


def check(package, release_epoch):
    faults = []
    release_date_time = time.gmtime(release_epoch)[:6]
    with open(package, "rb") as f:
        members = list(ar_members(f.read()))
    for name, mtime, uid, gid, mode, contents in members:
        if mtime != release_epoch or uid != 0 or gid != 0 or mode != 0o100644:
            faults.append(f"ar member {name}: time {mtime}, owner {uid}/{gid}, mode {mode:o}")
        if not name.startswith(("control.tar", "data.tar")):
            continue
        if contents[:2] == b"\x1f\x8b":
            gzip_mtime = int.from_bytes(contents[4:8], "little")
            if gzip_mtime not in (0, release_epoch):
                faults.append(f"{name}: gzip header time {gzip_mtime}")
        with tarfile.open(fileobj=io.BytesIO(contents)) as archive:
            for entry in archive:
                where = f"{name}: {entry.name}"
                if entry.mtime != release_epoch:
                    faults.append(f"{where}: time {entry.mtime}")
                if (entry.uid, entry.gid, entry.uname, entry.gname) != (0, 0, "root", "root"):
                    faults.append(f"{where}: owner {entry.uname}:{entry.gname} ({entry.uid}/{entry.gid})")
                if entry.mode not in ((0o755,) if entry.isdir() else (0o644, 0o755)):
                    faults.append(f"{where}: mode {entry.mode:o}")
                if entry.isfile():
                    file_contents = archive.extractfile(entry).read()
                    if zipfile.is_zipfile(io.BytesIO(file_contents)):
                        faults += check_zip(where, file_contents, release_date_time)
    return faults


def check_zip(where, contents, release_date_time):
    faults = []
    with zipfile.ZipFile(io.BytesIO(contents)) as book:
        for page in book.infolist():
            if page.date_time != release_date_time:
                faults.append(f"{where}: {page.filename}: time {page.date_time}")
            if page.extra:
                faults.append(f"{where}: {page.filename}: extra fields {page.extra.hex()}")
            if page.external_attr >> 16 != 0o100644:
                faults.append(f"{where}: {page.filename}: mode {page.external_attr >> 16:o}")
    return faults


if __name__ == "__main__":
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit(__doc__.strip().splitlines()[-1])
    found = check(sys.argv[1], int(sys.argv[2]))
    for fault in found:
        print(f"FAILED: {fault}")
    sys.exit(1 if found else 0)
