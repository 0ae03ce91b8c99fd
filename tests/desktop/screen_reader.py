"""Debian's screen reader Orca, started on the test's desktop as a blind pupil runs it, and what
it said: every utterance is a line "SPEECH OUTPUT: '...'" in Orca's debug log.

Orca speaks through a private speech-dispatcher whose only output module appends the text to a
file, so nothing is played; ALSA's null device stands in for the sound card, without which
speech-dispatcher gives up. Braille is off. Orca is started as one more Orca of this desktop
(never with --replace, which would end every Orca of the user) and ended with its process group
by run_on_desktop.py."""

import os
import re
import shutil
import subprocess
from pathlib import Path

from desktop import TestFailure, wait_for

# Orca speaks within about two seconds of starting; this is a hang guard.
START_GUARD_S = 60
SKIPPED = 77

# Orca 43 writes the voice's settings right after the words, Orca 48 after a blank.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'( ?\{.*\})?$")

SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "default"
Timeout 0
LogLevel 3
AudioOutputMethod "alsa"
DefaultModule heard
DefaultLanguage "de"
AddModule "heard" "sd_generic" "heard.conf"
"""

# The generic module runs this for every utterance; $DATA is the text, quoted by the module.
HEARD_MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {file}"
GenericLanguage "de" "de" "utf-8"
AddVoice "de" "MALE1" "de"
"""

# Orca writes its debug log through a buffer; line by line it can be read while Orca runs.
CUSTOMIZATIONS = """\
import orca.debug as debug
debug.debugFile.reconfigure(line_buffering=True)
"""


def missing_packages():
    tools = {"orca": "orca", "speech-dispatcher": "speech-dispatcher", "espeak-ng": "espeak-ng"}
    missing = [package for tool, package in tools.items() if not shutil.which(tool)]
    if not Path("/usr/lib/speech-dispatcher-modules/sd_generic").exists():
        missing.append("speech-dispatcher")
    return missing


class CannotStart(Exception):
    pass


class Orca:
    """Orca with its speech-dispatcher, started in the test's home folder."""

    def __init__(self, home):
        self.home = Path(home)
        self.log = self.home / "orca-debug.log"
        self.spoken_file = self.home / "spoken.txt"
        self.processes = []
        self._read = 0  # utterances before this index have been looked at by `forget`

    def start(self):
        missing = missing_packages()
        if missing:
            raise CannotStart(f"the screen reader needs the packages {', '.join(missing)}; ./test.sh installs them")
        self._configure()
        speechd_log = self.home / "speechd"
        speechd_log.mkdir(exist_ok=True)
        self._start(["speech-dispatcher", "--run-single", "--config-dir", str(self.home / "config/speech-dispatcher"),
                     "--timeout", "0", "--log-dir", str(speechd_log)], "speech-dispatcher")
        self.orca = self._start(["orca", "-d", "braille", "--debug-file", str(self.log)], "orca", LANGUAGE="de")
        # An Orca that runs but whose words are not found in its log is a failure, not a skip: that
        # is how a new Orca's changed log reads.
        try:
            wait_for(lambda: self.log.exists() and self.utterances() or self.orca.poll() is not None,
                     "Orca's first words", START_GUARD_S)
        except TestFailure as failure:
            self.end()
            raise TestFailure(f"{failure}\n{self.tail()}") from None
        if self.orca.poll() is not None:
            raise CannotStart(f"Orca ended at its start with exit code {self.orca.returncode}\n{self.tail()}")

    def _configure(self):
        (self.home / ".asoundrc").write_text("pcm.!default { type null }\n")
        config = self.home / "config/speech-dispatcher"
        (config / "modules").mkdir(parents=True, exist_ok=True)
        (config / "speechd.conf").write_text(SPEECHD_CONF)
        (config / "modules/heard.conf").write_text(HEARD_MODULE.format(file=self.spoken_file))
        orca_data = self.home / "data/orca"
        orca_data.mkdir(parents=True, exist_ok=True)
        (orca_data / "orca-customizations.py").write_text(CUSTOMIZATIONS)

    def _start(self, argv, name, **extra):
        env = dict(os.environ, **extra)
        output = open(self.home / f"{name}.out", "wb")
        process = subprocess.Popen(argv, env=env, cwd=self.home, stdin=subprocess.DEVNULL, stdout=output,
                                   stderr=subprocess.STDOUT)
        output.close()
        self.processes.append(process)
        return process

    def end(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def utterances(self):
        """Everything Orca has said so far, one string per utterance."""
        if not self.log.exists():
            return []
        said = []
        for line in self.log.read_text(errors="replace").splitlines():
            found = SPEECH_LINE.search(line)
            if found:
                said.append(found.group(1))
        return said

    def forget(self):
        """What Orca says from now on is what `wait_for_speech` looks at."""
        self._read = len(self.utterances())

    def since(self):
        return self.utterances()[self._read:]

    def wait_for_speech(self, matches, what, seconds=20):
        """The first utterance since the last `forget` that `matches`."""

        def spoken():
            return next((said for said in self.since() if matches(said)), None)

        try:
            return wait_for(spoken, what, seconds)
        except TestFailure as failure:
            raise TestFailure(f"{failure}; Orca said: {self.since() or 'nothing'}") from None

    def synthesized(self):
        """The utterances that reached speech-dispatcher's output module, one a line."""
        return self.spoken_file.read_text(errors="replace").splitlines() if self.spoken_file.exists() else []

    def tail(self, lines=30):
        text = self.log.read_text(errors="replace") if self.log.exists() else "(no debug log)"
        return "\n".join(text.splitlines()[-lines:])
