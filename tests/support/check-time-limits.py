#!/usr/bin/env python3
"""Usage: check-time-limits.py CTEST BUILD_DIR

Fails when a test of the build folder has no time limit (CTest's TIMEOUT) or one of more than
15 minutes: a hang would then run until the whole run is stopped, naming no test."""
import json
import subprocess
import sys

kLongestLimitSec = 900

listing = subprocess.run([sys.argv[1], "--show-only=json-v1", "--test-dir", sys.argv[2]],
                         capture_output=True, text=True, check=True)
tests = json.loads(listing.stdout)["tests"]
faults = []
for test in tests:
    limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
    if not limits:
        faults.append(f"{test['name']}: no time limit")
    elif not 0 < limits[0] <= kLongestLimitSec:
        faults.append(f"{test['name']}: a time limit of {limits[0]} s")
for fault in faults:
    print(fault)
print(f"{len(tests)} tests, {len(faults)} without a time limit of at most {kLongestLimitSec} s")
sys.exit(1 if faults else 0)
