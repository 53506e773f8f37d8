"""The real mizbo binary on an X session, driven as a person would: clicks, keys, boxes."""

import os
import time

from window_definition import WindowDefinition
from xsession import WAIT_SECONDS, XSessionError, stop_process, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))

# Where Qt puts a page inside the tab widget: past the pane's frame and below the tab bar.
PAGE_OFFSET = (2, 29)
# The tabs' captions are four characters each: about 70 pixels a tab, from the left.
TAB_WIDTH = 70
# The open dialog's caption: the program gives it no title of its own.
OPEN_DIALOG = "Open"
# After a modal window goes, the window under it takes the input back a moment later; a
# click sent sooner can still meet the modal state and be dropped.
SETTLE_SECONDS = 0.3


def binary_path():
    path = os.environ.get("MIZBO", os.path.join(SOURCE_ROOT, "build", "app", "mizbo"))
    if not os.access(path, os.X_OK):
        raise XSessionError(f"no mizbo binary at {path} (set MIZBO)")
    return path


def windows_path(host_path):
    """The program's name for a host path: drive C: is the host root."""
    return "C:" + os.path.abspath(host_path).replace("/", "\\")


class MizboApp:
    def __init__(self, session, cwd):
        self.session = session
        self.cwd = cwd
        self.form = WindowDefinition(os.path.join(SOURCE_ROOT, "resources", "TForm1.ui"))
        self.chooser = WindowDefinition(os.path.join(SOURCE_ROOT, "resources", "TForm2.ui"))
        self.process = None
        self.window = None

    def start(self):
        self.process = self.session.spawn([binary_path()], cwd=self.cwd, log_name="mizbo")
        caption, pid = self.form.caption, self.process.pid
        self.window = wait_for(f'the main window "{caption}"',
                               lambda: self._exited() or self.session.find_windows(caption, pid))[0]
        self.session.activate(self.window)
        return self

    def stop(self):
        stop_process(self.process)

    def _exited(self):
        if self.process.poll() is not None:
            code = self.process.returncode
            raise XSessionError(f"mizbo ended with code {code}; its output:\n{self.log()}")
        return None

    def log(self):
        try:
            with open(os.path.join(self.session.folder, "mizbo.log"), errors="replace") as f:
                return f.read()[-4000:]
        except OSError:
            return ""

    # Places

    def rect(self, name):
        """A control's place and size, in the main window's client coordinates."""
        control = self.form[name]
        x, y, width, height = control.rect
        if control.page is not None:
            tabs = self.form.tab_widget().rect
            x, y = x + tabs[0] + PAGE_OFFSET[0], y + tabs[1] + PAGE_OFFSET[1]
        return x, y, width, height

    def point(self, name):
        """The centre of a control, in the main window's client coordinates."""
        x, y, width, height = self.rect(name)
        return x + width // 2, y + height // 2

    def tab_point(self, index):
        """The middle of a page's tab in the tab bar."""
        tabs = self.form.tab_widget().rect
        x = tabs[0] + PAGE_OFFSET[0] + TAB_WIDTH * index + TAB_WIDTH // 2
        return x, tabs[1] + PAGE_OFFSET[1] // 2

    # Input

    def click(self, name):
        self.session.click(self.window, *self.point(name))

    def show_page(self, index):
        self.session.click(self.window, *self.tab_point(index))

    def fill(self, name, text):
        """Focuses an edit by a click, selects what it holds and types text over it."""
        self.click(name)
        self.session.key("ctrl+a")
        self.session.type_text(text)

    def key(self, *keys):
        self.session.key(*keys)

    # Boxes: every window of the process besides the main window

    def other_windows(self):
        """Title by id of each window of the program but the main one."""
        ids = self.session.find_windows(None, self.process.pid)
        return {i: self.session.title(i) for i in ids if i != self.window}

    def wait_box(self, caption, seconds=WAIT_SECONDS):
        """The one box now open, which must carry caption."""

        boxes = wait_for(f'the box "{caption}"', lambda: self._exited() or self.other_windows(),
                         seconds)
        titles = sorted(t or "" for t in boxes.values())
        if titles != [caption]:
            raise AssertionError(f'expected the box "{caption}" alone, found {titles}')
        return next(iter(boxes))

    def answer(self, caption, *keys):
        """Waits for the box, answers it with keys and waits for it to close."""
        box = self.wait_box(caption)
        self.session.activate(box)
        self.session.key(*keys)
        self.back_from(box)

    def choose_file(self, host_path):
        """Answers the open dialog by typing the file's host path into its name field."""
        dialog = self.wait_box(OPEN_DIALOG)
        self.session.activate(dialog)
        self.session.key("ctrl+a")
        self.session.type_text(host_path)
        self.session.key("Return")
        self.back_from(dialog)

    def close_box(self, caption):
        """Closes the box by its close box, through the window manager."""
        box = self.wait_box(caption)
        self.session.close_by_window_manager(box)
        self.back_from(box)

    def back_from(self, modal_window):
        """Waits for a modal window to go and the window under it to take the input again."""
        self.session.wait_window_gone(modal_window)
        wait_for("the window under it to be active again",
                 lambda: self.session.active_window() not in (None, modal_window))
        time.sleep(SETTLE_SECONDS)
