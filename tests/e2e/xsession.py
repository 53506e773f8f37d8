"""A private X display: Xvfb with a window manager, and the xdotool/wmctrl calls on it."""

import os
import re
import signal
import subprocess
import time

from screen_image import ScreenImage

# Every wait polls against a deadline, so a hang fails the test instead of blocking.
WAIT_SECONDS = 20
POLL_SECONDS = 0.05
TOOL_SECONDS = 10


class XSessionError(RuntimeError):
    pass


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe until it gives something true; returns that or raises."""
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise XSessionError(f"timed out after {seconds} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def stop_process(process, seconds=5):
    """Ends a process we started (its own group, by its id): TERM, then KILL."""
    if process is None or process.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=seconds)
            return
        except subprocess.TimeoutExpired:
            continue


class XSession:
    """Xvfb on a free display number plus openbox, so windows get frames and close boxes."""

    def __init__(self, folder, width=1024, height=768):
        self.folder = folder
        self.size = (width, height)
        self.display = None
        self._processes = []

    def start(self):
        try:
            self._start_server()
            self._start_window_manager()
        except BaseException:
            self.stop()
            raise
        return self

    def stop(self):
        while self._processes:
            stop_process(self._processes.pop())

    def environment(self):
        """A clean environment for a client of this display."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LC_", "XDG_"))}
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(DISPLAY=self.display, HOME=self.folder, XDG_RUNTIME_DIR=runtime,
                   LANG="C.UTF-8", QT_QPA_PLATFORM="xcb", NO_AT_BRIDGE="1")
        return env

    def spawn(self, argv, cwd=None, log_name=None):
        """Starts a process in its own group; stop() ends it."""
        log_path = os.path.join(self.folder, (log_name or os.path.basename(argv[0])) + ".log")
        with open(log_path, "ab") as log:
            process = subprocess.Popen(argv, cwd=cwd or self.folder, env=self.environment(),
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                       start_new_session=True)
        self._processes.append(process)
        return process

    def _start_server(self):
        width, height = self.size
        read_end, write_end = os.pipe()
        try:
            with open(os.path.join(self.folder, "Xvfb.log"), "wb") as log:
                server = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                     "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                    stderr=log, start_new_session=True)
            self._processes.append(server)
            os.close(write_end)
            write_end = None
            number = self._read_display_number(read_end, server)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = f":{number}"

    @staticmethod
    def _read_display_number(fd, server):
        os.set_blocking(fd, False)
        text = b""

        def probe():
            nonlocal text
            if server.poll() is not None:
                raise XSessionError("Xvfb ended before it told its display number")
            try:
                text += os.read(fd, 64)
            except BlockingIOError:
                pass
            return text.endswith(b"\n")

        wait_for("Xvfb to start", probe)
        return int(text.strip())

    def _start_window_manager(self):
        # Its stock settings: click to focus, new windows focused, a close box on each frame.
        self.spawn(["openbox", "--sm-disable"], log_name="openbox")
        wait_for("the window manager", lambda: self.tool(["wmctrl", "-m"], check=False)[0] == 0)

    def tool(self, argv, check=True):
        """Runs a short X tool on this display; (returncode, stdout)."""
        try:
            done = subprocess.run(argv, env=self.environment(), stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, timeout=TOOL_SECONDS)
        except subprocess.TimeoutExpired as error:
            raise XSessionError(f"{argv[0]} hung: {' '.join(argv)}") from error
        if check and done.returncode != 0:
            raise XSessionError(f"{' '.join(argv)} failed: {done.stderr.strip()}")
        return done.returncode, done.stdout

    def xdotool(self, *args):
        return self.tool(["xdotool", *map(str, args)])[1]

    # Windows

    def find_windows(self, title, pid=None):
        """Ids of the mapped windows titled exactly title (any title for None), of pid if given."""
        argv = ["xdotool", "search", "--all", "--onlyvisible"]
        if pid is not None:
            argv += ["--pid", str(pid)]
        argv += ["--name", "" if title is None else "^" + re.escape(title) + "$"]
        code, out = self.tool(argv, check=False)
        return [int(line) for line in out.split()] if code == 0 else []

    def wait_window(self, title, pid=None, seconds=WAIT_SECONDS):
        ids = wait_for(f'a window titled "{title}"', lambda: self.find_windows(title, pid), seconds)
        return ids[0]

    def wait_window_gone(self, window_id, seconds=WAIT_SECONDS):
        wait_for(f"window {window_id} to go", lambda: not self.is_mapped(window_id), seconds)

    def is_mapped(self, window_id):
        code, out = self.tool(["xwininfo", "-id", str(window_id)], check=False)
        return code == 0 and "IsViewable" in out

    def title(self, window_id):
        code, out = self.tool(["xdotool", "getwindowname", str(window_id)], check=False)
        return out.rstrip("\n") if code == 0 else None

    def client_geometry(self, window_id):
        """(x, y, width, height) of the client area on the screen."""
        out = self.tool(["xwininfo", "-id", str(window_id)])[1]

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def frame_extents(self, window_id):
        """(left, right, top, bottom) widths of the frame the window manager put around it."""
        out = self.tool(["xprop", "-id", str(window_id), "_NET_FRAME_EXTENTS"])[1]
        numbers = re.findall(r"\d+", out.split("=", 1)[-1]) if "=" in out else []
        return tuple(map(int, numbers)) if len(numbers) == 4 else (0, 0, 0, 0)

    def close_by_window_manager(self, window_id):
        """What the close box does: the window manager asks the window to close."""
        self.tool(["wmctrl", "-i", "-c", hex(window_id)])

    def active_window(self):
        code, out = self.tool(["xdotool", "getactivewindow"], check=False)
        return int(out) if code == 0 and out.strip() else None

    def activate(self, window_id):
        self.tool(["wmctrl", "-i", "-a", hex(window_id)])

    # Input: real pointer and keyboard events through XTEST

    def click(self, window_id, x, y):
        """A left click at client coordinates x, y of window_id."""
        self.xdotool("mousemove", "--window", window_id, x, y)
        self.xdotool("click", 1)

    def type_text(self, text):
        self.xdotool("type", "--delay", 20, "--", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", 30, *keys)

    # Pictures

    def capture(self, window_id="root"):
        """The pixels of a window (or of the whole screen)."""
        argv = ["xwd", "-silent"] + (["-root"] if window_id == "root" else ["-id", str(window_id)])
        try:
            done = subprocess.run(argv, env=self.environment(), stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=TOOL_SECONDS)
        except subprocess.TimeoutExpired as error:
            raise XSessionError("xwd hung") from error
        if done.returncode != 0:
            raise XSessionError(f"xwd failed: {done.stderr.decode(errors='replace').strip()}")
        return ScreenImage.from_xwd(done.stdout)

