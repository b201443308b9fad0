#!/usr/bin/python3
"""Writes the expected occurrences of each calendar of the agenda's corpus
(tests/agenda/data/corpus/X.ics -> X.expected), read by a reader of its own:
python3-icalendar with python3-recurring-ical-events, Debian's packages, so
/usr/bin/python3 and not another Python.

  tools/corpus_expected.py [corpus folder]          writes every X.expected
  tools/corpus_expected.py --check [corpus folder]  compares them, exits 1 on a difference

An expected file holds a first line "WINDOW <from> <to>" (instants in UTC), then
one line per occurrence of a VEVENT that overlaps the window, sorted:
UID, start, end and summary, separated by tabs. A time with a zone or in UTC is
written as its instant in UTC ("2026-03-09T16:30:00Z"), a date as the date
("2026-03-09"; one without an end lasts that day), a floating time as its wall
time with " floating". The window is
2026 and 2027, or, for a calendar none of whose events falls there, the two
years from the first of January of its earliest start.
"""
import datetime
import pathlib
import sys

import icalendar
import recurring_ical_events

DEFAULT_WINDOW = (datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc),
                  datetime.datetime(2028, 1, 1, tzinfo=datetime.timezone.utc))


def Moment(value):
    if isinstance(value, datetime.datetime):
        if value.tzinfo is None:
            return value.strftime("%Y-%m-%dT%H:%M:%S") + " floating"
        return value.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
    return value.isoformat()


def Text(value):
    return str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\r", "\\r").replace("\n", "\\n")


def Occurrences(calendar, window):
    lines = []
    for event in recurring_ical_events.of(calendar).between(*window):
        start = event["DTSTART"].dt
        end = event["DTEND"].dt if "DTEND" in event else start
        if not isinstance(start, datetime.datetime) and end == start:
            end = start + datetime.timedelta(days=1)  # a date without an end lasts its day (RFC 5545, 3.6.1)
        lines.append("\t".join([Text(event.get("UID", "")), Moment(start), Moment(end), Text(event.get("SUMMARY", ""))]))
    return sorted(lines)


def EarliestStart(calendar):
    starts = []
    for event in calendar.walk("VEVENT"):
        if "DTSTART" in event:
            start = event["DTSTART"].dt
            starts.append(start.year if isinstance(start, (datetime.date, datetime.datetime)) else None)
    return min((year for year in starts if year is not None), default=None)


def Expected(ics_path):
    calendar = icalendar.Calendar.from_ical(ics_path.read_bytes())
    window = DEFAULT_WINDOW
    lines = Occurrences(calendar, window)
    year = EarliestStart(calendar)
    if not lines and year is not None:
        window = (datetime.datetime(year, 1, 1, tzinfo=datetime.timezone.utc),
                  datetime.datetime(year + 2, 1, 1, tzinfo=datetime.timezone.utc))
        lines = Occurrences(calendar, window)
    head = "WINDOW %s %s" % (Moment(window[0]), Moment(window[1]))
    return "\n".join([head] + lines) + "\n"


def main(arguments):
    check = "--check" in arguments
    folders = [a for a in arguments if a != "--check"]
    folder = pathlib.Path(folders[0]) if folders else pathlib.Path(__file__).resolve().parent.parent / "tests/agenda/data/corpus"
    calendars = sorted(folder.glob("*.ics"))
    if not calendars:
        print("no calendar in %s" % folder)
        return 1
    differing = []
    for ics_path in calendars:
        expected_path = ics_path.with_suffix(".expected")
        text = Expected(ics_path)
        if not check:
            expected_path.write_text(text, encoding="utf-8")
        elif not expected_path.exists() or expected_path.read_text(encoding="utf-8") != text:
            differing.append(expected_path.name)
    for name in differing:
        print("differs from what the second reader finds: %s" % name)
    if check:
        print("%d passed, %d failed" % (len(calendars) - len(differing), len(differing)))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
