#!/usr/bin/python3
"""Runs one desktop test on a desktop of its own and takes the desktop down again.

Usage: run_on_desktop.py TEST_SCRIPT PROGRAM

The desktop: an X server (Xvfb) on a free display, a private D-Bus session bus, which starts the
accessibility bus (at-spi-bus-launcher) and its registry (at-spi2-registryd) when the program
or the test first asks for them, and the window manager openbox. The test script then runs with
that desktop's environment, in a fresh folder that is also its home, and starts PROGRAM itself.

Exit code: the test script's; 77 when no X server can be started here or a tool the desktop needs
is missing, which CTest reports as a skipped test. Every process started here leads a process group of its own, and each group is
ended at the end, the test script's with the program in it included.
"""

import importlib.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SKIPPED = 77
FAILED = 1
# Hang guards only: each step takes a second or two even on a busy machine.
START_GUARD_S = 60
TEST_GUARD_S = 300
END_GUARD_S = 10
SCREEN = "1280x1024x24"


class NoXServer(Exception):
    pass


def read_line(fd, what, seconds):
    """The first line a starting process writes to `fd`, the pipe's reading end."""
    text = b""
    deadline = time.monotonic() + seconds
    while not text.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            raise TimeoutError(f"{what} said nothing within {seconds} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what} ended before it was ready")
        text += chunk
    return text.decode().strip()


class Desktop:
    def __init__(self, folder):
        self.folder = folder
        self.groups = []  # (name, process), each the leader of its own process group
        runtime = folder / "runtime"
        runtime.mkdir(mode=0o700)
        self.env = {
            key: value for key, value in os.environ.items() if not key.startswith(("DBUS_", "AT_SPI_", "XDG_"))
        }
        self.env.update(
            HOME=str(folder),
            XDG_RUNTIME_DIR=str(runtime),
            XDG_CONFIG_HOME=str(folder / "config"),
            XDG_DATA_HOME=str(folder / "data"),
            XDG_CACHE_HOME=str(folder / "cache"),
            QT_QPA_PLATFORM="xcb",
            # Qt speaks to the accessibility bus even where no screen reader has asked for it.
            QT_ACCESSIBILITY="1",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        )

    def start(self, name, argv, **options):
        log = open(self.folder / f"{name}.log", "wb")
        process = subprocess.Popen(
            argv, env=self.env, cwd=self.folder, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
            start_new_session=True, **options)
        log.close()
        self.groups.append((name, process))
        return process

    def start_x_server(self):
        reading, writing = os.pipe()
        try:
            self.start("xvfb", ["Xvfb", "-displayfd", str(writing), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                       pass_fds=(writing,))
        except OSError as error:
            raise NoXServer(f"Xvfb cannot be run: {error}") from error
        finally:
            os.close(writing)
        try:
            display = read_line(reading, "Xvfb", START_GUARD_S)
        except (TimeoutError, RuntimeError) as error:
            raise NoXServer(f"{error}; its log:\n{self.log('xvfb')}") from error
        finally:
            os.close(reading)
        self.env["DISPLAY"] = f":{display}"

    def start_session_bus(self):
        reading, writing = os.pipe()
        self.start("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={writing}"],
                   pass_fds=(writing,))
        os.close(writing)
        try:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(reading, "dbus-daemon", START_GUARD_S)
        finally:
            os.close(reading)

    def start_window_manager(self):
        ready = self.folder / "openbox-ready"
        self.start("openbox", ["openbox", "--sm-disable", "--startup", f"touch {ready}"])
        deadline = time.monotonic() + START_GUARD_S
        while not ready.exists():
            if time.monotonic() > deadline:
                raise TimeoutError(f"openbox was not ready within {START_GUARD_S} s:\n{self.log('openbox')}")
            time.sleep(0.05)

    def run_test(self, script, program):
        test = self.start("test", ["/usr/bin/python3", "-u", str(script), str(program)])
        try:
            return test.wait(TEST_GUARD_S)
        except subprocess.TimeoutExpired:
            print(f"The test did not end within {TEST_GUARD_S} s and was stopped.")
            return FAILED

    def log(self, name):
        path = self.folder / f"{name}.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def end(self):
        """Ends every process group, the last started first: politely, then by force."""
        for name, process in reversed(self.groups):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    break
                try:
                    process.wait(END_GUARD_S)
                except subprocess.TimeoutExpired:
                    continue
                if group_ended(process.pid):
                    break
            else:
                print(f"{name}: processes of its group outlived SIGKILL for {END_GUARD_S} s")


def group_ended(group, seconds=END_GUARD_S):
    """Whether the process group is gone, waiting up to `seconds` for its members to go."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            os.killpg(group, 0)
        except ProcessLookupError:
            return True
        time.sleep(0.05)
    return False


# What the desktop takes, by the Debian package that brings it.
TOOLS = {"Xvfb": "xvfb", "dbus-daemon": "dbus-daemon", "openbox": "openbox", "xdotool": "xdotool",
         "xwininfo": "x11-utils", "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}


def missing_packages():
    missing = [package for tool, package in TOOLS.items() if not shutil.which(tool)]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    missing = missing_packages()
    if missing:
        print(f"SKIPPED: the desktop test needs the packages {', '.join(missing)}; ./test.sh installs them.")
        sys.exit(SKIPPED)
    script, program = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory(prefix="mz-desktop-") as folder:
        desktop = Desktop(Path(folder))
        status = FAILED
        try:
            desktop.start_x_server()
            desktop.start_session_bus()
            desktop.start_window_manager()
            status = desktop.run_test(script, program)
        except NoXServer as reason:
            print(f"SKIPPED: no X server can be started here, so the desktop test cannot run.\n{reason}")
            status = SKIPPED
        except (OSError, TimeoutError, RuntimeError) as error:
            print(f"The desktop could not be set up: {error}")
        finally:
            desktop.end()
            print(desktop.log("test"), end="")
            if status not in (0, SKIPPED):
                for name in ("openbox", "dbus", "xvfb"):
                    print(f"--- {name}'s log ---\n{desktop.log(name)}", end="")
    sys.exit(status)


if __name__ == "__main__":
    main()
