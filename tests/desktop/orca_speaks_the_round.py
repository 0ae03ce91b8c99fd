#!/usr/bin/python3
"""A blind pupil plays a round of Addiere by keyboard with Debian's screen reader Orca running, and
Orca says, at the moment each happens: the first task, the verdict of a wrong answer and that it
cost time, the time left, that the time ran out with the level, "richtig" with the next task, the
new level with the new page's first task, and the summary after Stop; then, back in the main
window, which records the score viewer shows when it opens and at Page Up, the round's record
read by the arrow key as a sentence, and that Escape
closes it and leaves the focus on the start picture; then, in "Verlauf", the exercise chosen and
the table's current row when Tab reaches the table. What Orca says is read from
its debug log, as the lines it sent to speech. Run by run_on_desktop.py; skipped (exit code 77)
only where Orca cannot start."""

import re
import sys
import time
from pathlib import Path

import pyatspi

from desktop import Program, application, check, descendants, find, focused, main, press, tap
from desktop import tap_text, wait_for, window
from screen_reader import SKIPPED, CannotStart, Orca
from screen_reader_hears_the_round import answer_to, german, open_box

MAIN_TITLE = "Trelomat 6 - Version 2.0"
MENU_ENTRY = "Addieren von Dezimalbrüchen"
VIEWER_ENTRY = "Leistungen anzeigen"
PROGRESS_ENTRY = "Verlauf anzeigen"
EXERCISE_TITLE = "Addieren und Subtrahieren"
ROWS_PER_PAGE = 5
# Difficulty 1 gives a page 90 s; an early wrong answer takes 40 % of it.
PAGE_S = 90
PENALTY_S = 36
# What Orca says of an answer box that takes the focus: its name, then its role, whose word
# comes from the system's language ("Text" where that is German, "text" where it is not).
TASK_WITH_ROLE = re.compile(r"(Aufgabe \d: .* =) [Tt]ext\.?")
RECORD = re.compile(r"\d\d\.\d\d\.\d{4}, Addieren von Dezimalbrüchen, Schwierigkeitsgrad 1, Stufe 2, "
                    r"0 Minuten \d+ Sekunden?, 5 Aufgaben, 2 Fehler\.?")
SUMMARY = re.compile(r"Du hast die Stufe +2 in .* Du hast \d+ Aufgaben mit 2 Fehler\(n\) bearbeitet\.")


def exactly(words):
    return lambda said: said.rstrip(".") == words


def said_task(name):
    """Orca's words for the box named `name` taking the focus."""
    return lambda said: (found := TASK_WITH_ROLE.fullmatch(said)) is not None and found.group(1) == name


def type_answer(value):
    tap_text(german(value))
    tap("Return")


def test(program_path):
    orca = Orca(Path.home())
    try:
        orca.start()
    except CannotStart as reason:
        print(f"SKIPPED: Orca cannot start here, so what it says cannot be heard: {reason}")
        sys.exit(SKIPPED)
    program = Program(program_path)
    try:
        play(orca, program)
    finally:
        program.end()
        orca.end()
        print("Orca said:", *orca.utterances(), sep="\n  ")
        print(f"speech-dispatcher's output module received {len(orca.synthesized())} lines")


def play(orca, program):
    app = application()
    main_window = window(app, MAIN_TITLE)
    entry = find(main_window, pyatspi.ROLE_MENU_ITEM, MENU_ENTRY)
    check(entry is not None, f"the menu has no entry \"{MENU_ENTRY}\"")
    orca.forget()
    press(entry)
    exercise = window(app, EXERCISE_TITLE)
    start = wait_for(lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Start"), "the button Start")
    wait_for(lambda: focused(start), "Start having the focus")
    orca.wait_for_speech(lambda said: said.startswith("Start"), "Orca saying the button Start")

    orca.forget()
    tap("Return")
    started = time.monotonic()
    box = wait_for(lambda: open_box(exercise), "the first answer box having the focus")
    orca.wait_for_speech(said_task(box.name), "Orca saying the first task")

    # Two early wrong answers: each says so, and that it cost time.
    for attempt in (1, 2):
        orca.forget()
        type_answer(answer_to(box.name) + 1)
        orca.wait_for_speech(exactly("falsch, noch einmal, Zeit verkürzt"), f"wrong answer {attempt}")

    # 2 × 36 s are gone: the time left is said at 10 and at 5 seconds, then its end with the level.
    orca.forget()
    left = PAGE_S - 2 * PENALTY_S - (time.monotonic() - started)
    orca.wait_for_speech(exactly("noch 10 Sekunden"), "the warning at 10 s left", left)
    orca.wait_for_speech(exactly("noch 5 Sekunden"), "the warning at 5 s left", 10)
    orca.wait_for_speech(exactly("Zeit abgelaufen, Stufe 1"), "the end of the page time", 10)
    check(focused(box), "the time ran out, and the focus left the open box")

    # A page of right answers: "richtig" and the next task, then the new level and the new task.
    for row in range(ROWS_PER_PAGE):
        box = wait_for(lambda: open_box(exercise), "an answer box having the focus")
        orca.forget()
        type_answer(answer_to(box.name))
        if row < ROWS_PER_PAGE - 1:
            after = wait_for(lambda: (shown := open_box(exercise)) and not same_box(shown, box) and shown,
                             "the next box having the focus")
            orca.wait_for_speech(exactly("richtig"), f"\"richtig\" for row {row + 1}")
            orca.wait_for_speech(said_task(after.name), f"the task of row {row + 2}")
    first = wait_for(lambda: (shown := open_box(exercise)) and shown.name.startswith("Aufgabe 1") and shown,
                     "the new page's first box having the focus")
    orca.wait_for_speech(lambda said: said == f"richtig, Stufe 2, {first.name}",
                         "the new level and the new page's first task")

    # Stop, reached by Tab from the open box and pressed with the space bar: the summary.
    orca.forget()
    tap("Tab")
    orca.wait_for_speech(lambda said: said.startswith("Stop"), "Orca saying the button Stop")
    orca.forget()
    tap("space")
    orca.wait_for_speech(lambda said: SUMMARY.fullmatch(said) is not None, "the summary after Stop")
    program.check_running()

    # Zurück, then the score viewer with the one round logged; Escape closes it.
    back = wait_for(lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Zurück"), "the button Zurück")
    press(back)
    main_window = window(app, MAIN_TITLE, "the main window back")
    orca.forget()
    press(find(main_window, pyatspi.ROLE_MENU_ITEM, VIEWER_ENTRY))
    orca.wait_for_speech(lambda said: said.startswith("Leistungen, Einträge 1 bis 1 von 1"),
                         "Orca naming the viewer with the records it shows")
    viewer = wait_for(lambda: find_named(main_window, "Leistungen, "), "the viewer on the accessibility bus")
    check(focused(viewer), "the viewer opened without the focus")
    orca.forget()
    tap("Down")
    orca.wait_for_speech(lambda said: RECORD.fullmatch(said) is not None, "Orca reading the round's record")
    orca.forget()
    tap("Prior")
    orca.wait_for_speech(exactly("Einträge 1 bis 1 von 1"), "Orca saying what Page Up shows")
    orca.forget()
    tap("Escape")
    wait_for(lambda: not viewer.getState().contains(pyatspi.STATE_SHOWING), "Escape closing the viewer")
    orca.wait_for_speech(lambda said: said.startswith("Mathe-Zorpel 6"), "Orca saying where the focus went")

    # "Verlauf": the chosen exercise is said with its list, and Tab into the table reads the
    # current row from its first cell.
    orca.forget()
    press(find(main_window, pyatspi.ROLE_MENU_ITEM, PROGRESS_ENTRY))
    # Orca 43 says the entry on its own, Orca 48 with the list's name and role as well.
    orca.wait_for_speech(lambda said: MENU_ENTRY in said, "Orca saying the exercise chosen in \"Verlauf\"")
    progress = window(app, "Verlauf")
    table = wait_for(lambda: find(progress, pyatspi.ROLE_TABLE, "Übersicht aller Übungen"), "the table")
    orca.forget()
    # The list, then the period and its two dates, then the two charts, then the table.
    for _ in range(6):
        tap("Tab")
    wait_for(lambda: focused(table), "Tab reaching the table")
    # The charts' words name the exercise too, but never alone, as the first cell does.
    orca.wait_for_speech(exactly(MENU_ENTRY), "Orca reading the table's current row from its first cell")


def find_named(root, words):
    return next((accessible for accessible in descendants(root) if accessible.name.startswith(words)), None)


def same_box(one, other):
    return one.path == other.path


if __name__ == "__main__":
    main(test)
