#!/usr/bin/env python3
"""The progress a run saved must be the sum of the rounds its report lists.

Usage: progress_agrees.py REPORT SETTINGS_DB ROUNDS DAY...
DAY (mm/dd/yyyy) is a day the run may have started on. Prints one FAIL line a disagreement and
exits 1 when there is any.
"""
import json
import sqlite3
import sys


def saved_values(db_path):
    with sqlite3.connect(f"file:{db_path}?mode=ro", uri=True) as db:
        return dict(db.execute("select key, value from settings"))


def disagreements(name, report, saved, count, days):
    """Lines naming each saved value that is not what the report's rounds add up to."""
    problems = []

    def expect(what, got, want):
        if got != want:
            problems.append(f"{name}: {what}: got {got!r}, want {want!r}")

    rounds = report["rounds"]
    expect("closed rounds", len(rounds), count)
    if not rounds:
        return problems
    ints = {k: v for k, v in saved.items() if isinstance(v, int)}
    expect("timesPlayed", ints.get("timesPlayed"), count)
    expect("highscore", ints.get("highscore"), max(r["score"] for r in rounds))
    for key, field in (("jumps", "jumps"), ("perfectJumps", "perfectJumps"),
                       ("lifetimeCredits", "credits")):
        expect(key, ints.get(key), sum(r[field] for r in rounds))
    expect("bestCombo", ints.get("bestCombo"), max(r["bestCombo"] for r in rounds))
    expect("highestStack", ints.get("highestStack"), max(r["stack"] for r in rounds))
    # The balance is what the rounds earned less what the run paid for skins.
    expect("credits", ints.get("credits"),
           min(99999, sum(r["credits"] for r in rounds)) - report.get("spentOnSkins", 0))
    # Owned skins are stored as their index set to 1; skin 0 is owned without a row.
    if "skinsOwned" in report:
        stored = sorted(int(k) for k in ints if k.isdigit() and ints[k] == 1)
        expect("skins owned", stored, [s for s in report["skinsOwned"] if s != 0])
        expect("skin worn", ints.get("skin", 0), report["skin"])
    # Every continue watched a rewarded video; every forced video but one asked for by the
    # last round was answered before a later round saved the count.
    forced = sum(r["forcedAd"] for r in rounds[:-1])
    expect("timesWatchedAd", ints.get("timesWatchedAd"),
           sum(r["continued"] for r in rounds) + forced)
    expect("consequentDays", ints.get("consequentDays"), 1)
    day = saved.get("previousDay")
    expect("previousDay type", type(day).__name__, "str")
    if day not in days:
        problems.append(f"{name}: previousDay {day!r} is not today ({sorted(days)})")
    # Forced videos: every fifth round closed without a continue; a continue restarts the count.
    left = 5
    for i, r in enumerate(rounds):
        if r["continued"]:
            left, due = 5, False
        else:
            left -= 1
            due = left <= 0
            if due:
                left = 5
        expect(f"round {i + 1} forcedAd", r["forcedAd"], due)
    return problems


def main(argv):
    report_path, db_path, count, *days = argv[1:]
    report = json.load(open(report_path))
    problems = disagreements(report_path, report, saved_values(db_path), int(count), set(days))
    for line in problems:
        print("FAIL:", line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
