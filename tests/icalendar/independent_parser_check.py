#!/usr/bin/env python3
"""Reads a file written by "zindor ics" with an independent iCalendar parser (python3-icalendar)
and checks that it shows the events of the example appointment file.

    independent_parser_check.py ZINDOR termine.txt
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from icalendar import Calendar

zindor, source = sys.argv[1], sys.argv[2]
folder = tempfile.mkdtemp()
try:
    shutil.copy(source, os.path.join(folder, "zindor.txt"))
    out = os.path.join(folder, "termine.ics")
    subprocess.run([zindor, "--ordner", folder, "--jetzt", "2025-05-02T09:05", "ics", "--feiertage", out],
                   check=True, capture_output=True)
    with open(out, "rb") as f:
        calendar = Calendar.from_ical(f.read())
finally:
    shutil.rmtree(folder)


def berlin(*args):
    return ("Europe/Berlin", datetime.datetime(*args))


def shown(value):
    """A start or end as (zone name, naive local time), or the date of an all-day event."""
    if isinstance(value, datetime.datetime):
        return (str(value.tzinfo), value.replace(tzinfo=None))
    return value


d = datetime.date
expected = [
    ("Zahnarzt Dr. Müller, Kontrolle", berlin(2025, 5, 2, 10, 0), berlin(2025, 5, 2, 11, 0), None),
    ("Müllabfuhr gelbe Tonne", d(2025, 5, 9), d(2025, 5, 10), None),
    ("Geburtstag Anna", d(1970, 3, 15), d(1970, 3, 16), {"FREQ": ["YEARLY"]}),
    ("Hochzeitstag", berlin(2000, 2, 29, 8, 0), berlin(2000, 2, 29, 9, 0),
     {"FREQ": ["YEARLY"], "BYMONTH": [2], "BYMONTHDAY": [-1]}),
    ("Aufstehen", berlin(2025, 5, 2, 7, 0), berlin(2025, 5, 2, 8, 0),
     {"FREQ": ["WEEKLY"], "BYDAY": ["MO", "TU", "WE", "TH", "FR"]}),
    ("Sommerferien", d(2025, 7, 1), d(2025, 8, 11), None),
    ("Karfreitag", d(2025, 4, 18), d(2025, 4, 19), None),
    ("Zeugnis {Klasse 4}", d(2025, 6, 20), d(2025, 6, 21), None),
]
events = []
for event in calendar.walk("VEVENT"):
    rule = event.get("RRULE")
    events.append((str(event.get("SUMMARY")), shown(event.decoded("DTSTART")), shown(event.decoded("DTEND")),
                   dict(rule) if rule else None))
    alarms = [a.decoded("TRIGGER") for a in event.walk("VALARM")]
    minutes = sorted(int(-t.total_seconds() // 60) for t in alarms)
    holiday = "Feiertag" in event.get("CATEGORIES", "").to_ical().decode() if "CATEGORIES" in event else False
    if minutes != [0, 15, 30, 60]:
        sys.exit("alarms of %s: %s" % (event.get("SUMMARY"), minutes))
    if (str(event.get("SUMMARY")) == "Karfreitag") != holiday:
        sys.exit("holiday category of %s" % event.get("SUMMARY"))

if events != expected:
    for got, want in zip(events, expected):
        if got != want:
            print("got  ", got, "\nwanted", want)
    sys.exit("the events differ (%d read, %d expected)" % (len(events), len(expected)))
print("%d events read back" % len(events))
