#!/usr/bin/env python3
"""Re-derives every hash of a project file's writing record, independently of the program.

Each entry's hash is SHA-256 over the compact JSON of {seq, ts, type, payload, prevHash}
(members in that order, payload as stored), chained from the genesis word. Prints the number
of entries and exits 0 when the chain holds; prints the first bad seq and exits 1 otherwise.
"""
import hashlib
import json
import sys

GENESIS = "talewright-writing-record-v1"


def main(path: str) -> int:
    with open(path, encoding="utf-8") as f:
        project = json.load(f)
    record = project.get("writingRecord")
    if not isinstance(record, dict):
        print("no writing record")
        return 2
    expected = GENESIS
    for entry in record["entries"]:
        body = {
            "seq": entry["seq"],
            "ts": entry["ts"],
            "type": entry["type"],
            "payload": entry["payload"],
            "prevHash": expected,
        }
        text = json.dumps(body, separators=(",", ":"), ensure_ascii=False)
        digest = hashlib.sha256(text.encode("utf-8")).hexdigest()
        if digest != entry["hash"] or entry["prevHash"] != expected:
            print(f"broken at {entry['seq']}")
            return 1
        expected = entry["hash"]
    print(f"intact {len(record['entries'])}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
