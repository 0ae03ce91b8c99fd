#!/usr/bin/python3
"""A pupil with a screen reader plays a round of Addiere in the real program, and the screen
reader hears the verdict of a wrong answer, the new level after a page and the summary at the
end: each as an announcement, which screen readers speak at once, while the focus stays where
the pupil works. The pupil opens the window through the menu and presses Stop as a screen reader
does, through the accessibility bus; reads each task from its answer box's name; and types as the
keyboard does. Run by run_on_desktop.py."""

import re
from decimal import Decimal
from pathlib import Path

import pyatspi

from desktop import Hearing, Program, TestFailure, application, check, descendants, find, focused, key, main
from desktop import press, same, type_text, wait_for, window

MAIN_TITLE = "Trelomat 6 - Version 2.0"
MENU_ENTRY = "Addieren von Dezimalbrüchen"
EXERCISE_TITLE = "Addieren und Subtrahieren"
ROWS_PER_PAGE = 5
# An answer box's name reads its row, the box itself left out, its signs in words:
# "Aufgabe 2: 3,5 minus minus 1,25 =".
# The summary's figures keep the blank of a number's sign before them: "Stufe  2".
SUMMARY = re.compile(r"Du hast die Stufe  2 in .* Du hast 5 Aufgaben mit 1 Fehler\(n\) bearbeitet\.")
TASK = re.compile(r"Aufgabe \d: ((?:minus )?[\d,]+) (plus|minus) ((?:minus )?[\d,]+) =")


def number(text):
    return Decimal(text.replace("minus ", "-").replace(",", "."))


def german(value):
    text = format(value.normalize(), "f")
    return text.replace(".", ",")


def answer_to(task):
    read = TASK.fullmatch(task)
    if not read:
        raise TestFailure(f"the open box's name reads no task: {task!r}")
    first, sign, second = read.groups()
    return number(first) + number(second) if sign == "plus" else number(first) - number(second)


def open_box(exercise):
    """The answer box that has the focus, as the accessibility bus shows it."""
    for accessible in descendants(exercise):
        if accessible.name.startswith("Aufgabe") and focused(accessible):
            return accessible
    return None


def answer(hearing, exercise, value, expected_words, what):
    """Types `value` into the open box and confirms it; returns the box, the event heard and the
    box that has the focus afterwards."""
    box = wait_for(lambda: open_box(exercise), "an answer box having the focus")
    hearing.forget()
    type_text(german(value))
    key("Return")
    heard = hearing.wait_for_words(expected_words, what)
    return box, heard


def find_starting(root, role, words):
    """The first control below `root` with that role whose name starts with `words`."""
    return next((accessible for accessible in descendants(root)
                 if accessible.getRole() == role and accessible.name.startswith(words)), None)


def check_focus_on(control, what):
    check(control is not None and focused(control), f"{what}: the focus is not where the pupil works")


def test(program_path):
    hearing = Hearing()
    program = Program(program_path)
    try:
        app = application()
        main_window = window(app, MAIN_TITLE)
        entry = find(main_window, pyatspi.ROLE_MENU_ITEM, MENU_ENTRY)
        check(entry is not None, f"the menu has no entry \"{MENU_ENTRY}\"")
        press(entry)
        exercise = window(app, EXERCISE_TITLE)
        start = wait_for(lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Start"), "the button Start")
        # The difficulty chosen as a screen reader chooses it: by the button's action, not a click.
        difficulty = wait_for(lambda: find_starting(exercise, pyatspi.ROLE_RADIO_BUTTON, "Schwierigkeitsgrad 2"),
                              "the button for difficulty 2")
        press(difficulty)
        wait_for(lambda: difficulty.getState().contains(pyatspi.STATE_CHECKED), "difficulty 2 checked")
        start.queryComponent().grabFocus()
        wait_for(lambda: focused(start), "Start having the focus")
        key("Return")
        focus_during_round = len(hearing.focus_names)

        # A wrong answer: the box stays open and says so.
        box = wait_for(lambda: open_box(exercise), "the first answer box having the focus")
        right = answer_to(box.name)
        answer(hearing, exercise, right + 1, lambda text: text.startswith("falsch, noch einmal"),
               "\"falsch, noch einmal\" for a wrong answer")
        check(same(open_box(exercise), box), "after the wrong answer the focus left its box")

        # A page of right answers: the last one raises the level, said by the next page's box.
        for row in range(ROWS_PER_PAGE):
            box = wait_for(lambda: open_box(exercise), "an answer box having the focus")
            last = row == ROWS_PER_PAGE - 1
            words = "richtig, Stufe 2" if last else "richtig"
            # The new page's first task comes with the new level.
            answer(hearing, exercise, answer_to(box.name),
                   lambda text, words=words: text.split(", Aufgabe 1: ")[0] == words,
                   f"\"{words}\" for the answer in row {row + 1}")
        check_focus_on(open_box(exercise), "the new level")

        # From box to box the focus goes straight, never through Stop.
        hearing.forget()
        passed = hearing.focus_names[focus_during_round:]
        check("Stop" not in passed, f"the focus passed through Stop during the round: {passed}")

        # Stop: the summary is said by Start, which takes the focus.
        stop = find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Stop")
        check(stop is not None, "the button Stop during the round")
        press(stop)
        hearing.wait_for_words(lambda text: SUMMARY.match(text) is not None, "the summary")
        start = find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Start")
        check_focus_on(start, "the summary")
        program.check_running()
        # Wherever the settings the program wrote on its first start put the log, it is in the home.
        logs = list(Path.home().rglob("score.txt"))
        check(len(logs) == 1, f"{len(logs)} score logs in the home folder")
        records = logs[0].read_bytes().decode("cp1252").splitlines()
        check(records and "Addieren (2)" in records[-1], f"the round was not logged at difficulty 2: {records[-1:]}")
    finally:
        program.end()


if __name__ == "__main__":
    main(test)
