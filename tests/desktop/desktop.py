"""What the desktop tests share: the program started on the desktop that run_on_desktop.py set
up, its controls found and used through the accessibility bus as a screen reader finds and uses
them, the events a screen reader hears, keys and the mouse through the X server, and where the
window manager shows a window."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Hang guards only: what the program does at a key or an action is done within a second or two.
APPEAR_GUARD_S = 60
STEP_GUARD_S = 20

# Long enough for a window manager to finish what it does with a window it has just mapped.
SETTLE_S = 0.5
# Openbox's default theme: a title bar 20 pixels high, whose last button, the close box, spans
# about 10 to 4 pixels from the frame's right edge.
TITLE_BAR_GRIP = 8
CLOSE_BOX_FROM_RIGHT = 9


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def pump_events(seconds):
    """Lets the accessibility events that have arrived reach their listeners."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(condition, what, seconds=STEP_GUARD_S):
    """Waits until `condition()` returns something true and returns it, listening meanwhile."""
    deadline = time.monotonic() + seconds
    while True:
        pump_events(0)
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TestFailure(f"{what} did not happen within {seconds} s")
        time.sleep(0.05)


class Program:
    """The program under test, started in the test's folder and ended with a signal."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.DEVNULL)

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(STEP_GUARD_S)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def check_running(self):
        check(self.process.poll() is None, f"the program ended with exit code {self.process.returncode}")


# ----- the accessibility bus -----

def application(name="mathezorpel"):
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None

    return wait_for(found, f"{name} appearing on the accessibility bus", APPEAR_GUARD_S)


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name):
    """The first control below `root` with that role and name, or None."""
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def window(app, title, what=None):
    """The window of `app` with that title, once it shows."""

    def shown():
        for frame in app:
            if frame is not None and frame.name == title and frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
        return None

    return wait_for(shown, what or f"the window \"{title}\" showing")


def press(accessible):
    """Uses the control's first action, as a screen reader's command does: press, toggle, click."""
    action = accessible.queryAction()
    check(action.nActions > 0, f"\"{accessible.name}\" offers no action")
    action.doAction(0)


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def same(one, other):
    return one is not None and other is not None and one.path == other.path and one.app == other.app


class Hearing:
    """The events a screen reader speaks at once: a notification that appears, with its name as
    the words, which is how the program announces on Qt before 6.8. Registered before the program
    is driven, so none goes unheard."""

    def __init__(self):
        self.heard = []  # (kind, source, words)
        self.focus_names = []  # the name of each control that took the focus, in turn
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        # Qt 6.8 sends its announcements as events of their own, with the words.
        pyatspi.Registry.registerEventListener(self._on_announcement, "object:announcement")

    def _on_announcement(self, event):
        self.heard.append((event.type, event.source, str(event.any_data)))

    def _on_showing(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.heard.append((event.type, event.source, event.source.name))

    def _on_focus(self, event):
        if event.detail1:
            self.focus_names.append(event.source.name)

    def forget(self):
        pump_events(0)
        self.heard.clear()

    def wait_for_words(self, matches, what):
        """The first event since the last `forget` whose new text `matches`, with its source."""

        def arrived():
            for kind, source, text in self.heard:
                if matches(text):
                    return kind, source, text
            return None

        try:
            return wait_for(arrived, what)
        except TestFailure as failure:
            said = "; ".join(repr(text) for _, _, text in self.heard) or "nothing"
            raise TestFailure(f"{failure}; heard: {said}") from None


# ----- the X server and the window manager -----

def run(*argv):
    return subprocess.run(argv, check=True, capture_output=True, text=True, timeout=STEP_GUARD_S).stdout


def xdotool(*arguments):
    run("xdotool", *map(str, arguments))


def type_text(text):
    """Types as the keyboard does, into the window that has the input focus."""
    xdotool("type", "--delay", 30, "--", text)


def key(*names):
    xdotool("key", *names)


# How long a key is held down and left up when a screen reader is running: Orca sees every key
# before the program does, and a combination sent at once often reaches the program torn apart.
KEY_HOLD_S = 0.05


def tap(*names):
    """Presses each key or combination ("alt+a") in turn as separate downs and ups with short holds,
    the modifiers first down and last up."""
    for name in names:
        parts = name.split("+")
        for part in parts:
            xdotool("keydown", part)
            time.sleep(KEY_HOLD_S)
        for part in reversed(parts):
            xdotool("keyup", part)
            time.sleep(KEY_HOLD_S)


KEY_NAMES = {",": "comma", "-": "minus", " ": "space", ".": "period"}


def tap_text(text):
    """Types `text` as `tap` presses keys, one character at a time."""
    tap(*(KEY_NAMES.get(character, character) for character in text))


def x_window(title):
    """The X window of the program's window with that title (its own, not the frame around it), or
    None while there is none: the program creates its windows as it goes."""
    found = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"], capture_output=True,
                           text=True, timeout=STEP_GUARD_S)
    ids = found.stdout.split()
    check(len(ids) <= 1, f"{len(ids)} X windows are titled \"{title}\"")
    return ids[0] if ids else None


def parent(window_id):
    tree = run("xwininfo", "-tree", "-id", window_id)
    return re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1), re.search(
        r"Root window id: (0x[0-9a-f]+)", tree).group(1)


def frame(window_id):
    """Where the window manager's frame around the window stands, and its size, on the screen:
    the window's ancestor just below the root. None while the window is not shown."""
    try:
        return frame_of_shown(window_id) if window_id else None
    except subprocess.CalledProcessError:  # the window went while it was being looked at
        return None


def frame_of_shown(window_id):
    info = run("xwininfo", "-id", window_id)
    if "Map State: IsViewable" not in info:
        return None
    outer = window_id
    while True:
        above, root = parent(outer)
        if above == root:
            break
        outer = above
    info = run("xwininfo", "-id", outer)
    numbers = {name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
               for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"], numbers["Width"],
            numbers["Height"])


def drag_by_title_bar(title, to):
    """Moves the window as the pupil does: the window manager's title bar dragged with the mouse,
    so that the program learns of the new place only from the window manager."""
    x, y, width, _ = wait_for(lambda: frame(x_window(title)), f"the window \"{title}\" mapped")
    grip = (x + width // 2, y + TITLE_BAR_GRIP)
    xdotool("mousemove", *grip, "mousedown", 1)
    # In steps, so that the window manager sees a drag and not a click.
    for step in (1, 2, 3):
        xdotool("mousemove", grip[0] + (to[0] - x) * step // 3, grip[1] + (to[1] - y) * step // 3)
        time.sleep(0.1)
    xdotool("mouseup", 1)
    return wait_for(lambda: settled_away_from(title, (x, y)), f"the window \"{title}\" moved by the mouse")


def settled_away_from(title, corner):
    """Where the window's frame stands once it has left `corner` and stays put for a moment."""
    shown = frame(x_window(title))
    if not shown or shown[:2] == tuple(corner):
        return None
    time.sleep(SETTLE_S)
    return shown if frame(x_window(title)) == shown else None


def settled(title):
    """Where the window's frame stands once it is shown and stays put for a moment."""
    shown = frame(x_window(title))
    if not shown:
        return None
    time.sleep(SETTLE_S)
    return shown if frame(x_window(title)) == shown else None


def click_close_box(title):
    """Clicks the close box of the window manager's frame: openbox's theme puts it at the right
    end of the title bar."""
    x, y, width, _ = wait_for(lambda: frame(x_window(title)), f"the window \"{title}\" mapped")
    xdotool("mousemove", x + width - CLOSE_BOX_FROM_RIGHT, y + TITLE_BAR_GRIP, "click", 1)


def main(test):
    """Runs `test(program_path)`; a failure is reported and ends the script with exit code 1."""
    try:
        test(sys.argv[1])
    except TestFailure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
    print("PASSED")
