"""A test with its own X display, window manager and mizbo, all stopped whatever happens."""

import contextlib
import os
import random
import shutil
import signal
import tempfile
import unittest

from mizbo_app import MizboApp, windows_path
from xsession import XSession

# The longest one test may take, its processes' start and stop included.
TEST_SECONDS = 100


class TestTimeout(Exception):
    pass


def _on_alarm(signum, frame):
    raise TestTimeout(f"the test ran longer than {TEST_SECONDS} s")


class MizboCase(unittest.TestCase):
    def setUp(self):
        signal.signal(signal.SIGALRM, _on_alarm)
        signal.alarm(TEST_SECONDS)
        self.addCleanup(signal.alarm, 0)
        self.folder = tempfile.mkdtemp(prefix="mizbo-e2e-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        x_folder = self.path("x")
        os.makedirs(x_folder)
        self.work = self.path("work")
        os.makedirs(self.work)
        self.before_start()
        self.session = XSession(x_folder)
        self.addCleanup(self.session.stop)
        self.session.start()
        self.app = MizboApp(self.session, cwd=self.work)
        self.addCleanup(self.app.stop)
        with self._evidence_on_failure():
            self.app.start()

    def before_start(self):
        """What a test needs on disk before the program starts; the working folder exists."""

    def run(self, result=None):
        test = getattr(self, self._testMethodName)

        def test_keeping_evidence():
            with self._evidence_on_failure():
                test()

        setattr(self, self._testMethodName, test_keeping_evidence)
        return super().run(result)

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def win(self, *parts):
        """The program's name for a path in the test's folder."""
        return windows_path(self.path(*parts))

    def make_source(self, relative, size, seed=1):
        """A file of size pseudo-random bytes; returns its bytes."""
        data = random.Random(seed).randbytes(size)
        full = self.path(relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as out:
            out.write(data)
        return data

    def read(self, *parts):
        with open(self.path(*parts), "rb") as f:
            return f.read()

    def files_in(self, *parts):
        folder = self.path(*parts)
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def assert_piece_set(self, folder, base, data, piece_size, extension):
        """The pieces hold consecutive runs of data and the extension file names the extension."""
        count = -(-len(data) // piece_size)
        pieces = [f"{base}.{n:03d}" for n in range(1, count + 1)]
        self.assertEqual(self.files_in(folder), sorted(pieces + [base + ".nf"]))
        for n, name in enumerate(pieces):
            piece = self.read(folder, name)
            self.assertEqual(len(piece), min(piece_size, len(data) - n * piece_size), name)
            expected = data[n * piece_size : (n + 1) * piece_size]
            self.assertTrue(piece == expected, f"the bytes of {name}")
        self.assertEqual(self.read(folder, base + ".nf"), extension.encode() + b"\r\n")

    # The split tab filled as a person does

    def set_split_source(self, relative):
        self.app.fill("Edit1", self.win(relative))

    def set_piece_size_kb(self, kilobytes):
        self.app.click("Button7")  # from the first unit, MB, to KB
        self.app.fill("Edit5", str(kilobytes))

    @contextlib.contextmanager
    def _evidence_on_failure(self):
        try:
            yield
        except BaseException:
            self._keep_evidence()
            raise

    def _keep_evidence(self):
        """The screen and the program's output, kept for a failed test."""
        keep = os.environ.get("MIZBO_E2E_ARTIFACTS",
                              os.path.join(tempfile.gettempdir(), "mizbo-e2e-failures"))
        os.makedirs(keep, exist_ok=True)
        stem = os.path.join(keep, self.id())
        try:
            self.session.capture().save_png(stem + ".png")
        except Exception as error:  # the display may be what failed
            print(f"no screen picture: {error}")
        with open(stem + ".log", "w") as out:
            out.write(self.app.log())
        print(f"\nscreen and log of the failed test: {stem}.png, {stem}.log")
