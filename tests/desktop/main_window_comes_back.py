#!/usr/bin/python3
"""The pupil drags the main window somewhere with the mouse, opens an exercise and returns, once
by Zurück and once by the exercise window's close box: each time the main window comes back where
the pupil had put it, its frame included, although only the window manager knew that place. Run by
run_on_desktop.py."""

import pyatspi

from desktop import Program, TestFailure, application, check, click_close_box, drag_by_title_bar, find, frame, main, press
from desktop import settled, wait_for, window, x_window

MAIN_TITLE = "Trelomat 6 - Version 2.0"
MENU_ENTRY = "Addieren von Dezimalbrüchen"
EXERCISE_TITLE = "Addieren und Subtrahieren"
# Somewhere neither the window manager's first placement nor a corner of the screen.
PUT_AT = (230, 170)


def open_exercise(app, main_window):
    entry = find(main_window, pyatspi.ROLE_MENU_ITEM, MENU_ENTRY)
    check(entry is not None, f"the menu has no entry \"{MENU_ENTRY}\"")
    press(entry)
    exercise = window(app, EXERCISE_TITLE)
    wait_for(lambda: frame(x_window(MAIN_TITLE)) is None, "the main window stepping aside")
    wait_for(lambda: settled(EXERCISE_TITLE), "the exercise window mapped")
    return exercise


def check_back_where_put(put, how):
    """Waits for the main window to stand still where it was put; a busy machine may take a while
    to move it there once the window manager has mapped it."""
    last = [None]

    def back_where_put():
        last[0] = settled(MAIN_TITLE)
        return last[0] == put

    try:
        wait_for(back_where_put, f"the main window back after {how}")
    except TestFailure:
        where = last[0][:2] if last[0] else "nowhere"
        raise TestFailure(f"after {how} the main window's frame stands at {where}, not at {put[:2]} "
                          "where it was put") from None


def test(program_path):
    program = Program(program_path)
    try:
        app = application()
        main_window = window(app, MAIN_TITLE)
        first = wait_for(lambda: settled(MAIN_TITLE), "the main window mapped")
        put = drag_by_title_bar(MAIN_TITLE, PUT_AT)
        check(put[:2] != first[:2], "the drag did not move the main window")

        exercise = open_exercise(app, main_window)
        zurueck = find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Zurück")
        check(zurueck is not None, "the exercise window has no button Zurück")
        press(zurueck)
        check_back_where_put(put, "Zurück")

        open_exercise(app, window(app, MAIN_TITLE))
        click_close_box(EXERCISE_TITLE)
        check_back_where_put(put, "the close box")
        program.check_running()
    finally:
        program.end()


if __name__ == "__main__":
    main(test)
