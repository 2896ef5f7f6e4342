#!/usr/bin/env python3
"""Measures how the program starts, as a new player and as a returning one would see it.

Each run starts the program under its own Xvfb display with a window manager (openbox), in a fresh
temporary HOME, and watches the screen through the X Damage extension and the process through /proc.
It prints, per program and kind of start, the median over the runs of:

  window   ms from the start of the process to the first paint inside the main window
  table    ms to the last paint of the start (cards, background; small updates such as a clock ignored)
  cpu      ms of CPU (user + system) the process used until it settled
  hwm      peak resident memory (VmHWM), MiB
  wakeups  context switches per second of the settled, idle process (all its threads)

Kinds of start: "fresh" (a new player: empty HOME) and "resume" (the HOME of a first run that dealt a
Klondike game and was closed, so that the program resumes it). The peers, when installed, are measured
the same way for comparison ("sol" with its Klondike, which it deals anew rather than resuming, and
"kpat" with its Klondike); they are never a dependency of this project.

Needs: python3, Xvfb, openbox, xdotool, x11-utils (xprop, xwininfo) and the X Damage library
(libxdamage1).

  tools/measure_start/measure_start.py --program build/release/bin/kestrow --runs 5 [--peers]
  tools/measure_start/measure_start.py --program before=old/kestrow --program after=new/kestrow
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Paints thinner than this (pixels) do not count towards "table": a clock or a counter in a status bar.
SMALL_SIDE = 32
# The program has settled when it used no more than this much CPU (ms) and made no large paint in the
# last QUIET_WINDOW seconds.
QUIET_CPU_MS = 20
QUIET_WINDOW = 1.0
# Give up waiting for a program to settle after this many seconds.
SETTLE_LIMIT = 15.0
IDLE_SECONDS = 5.0
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


# --- X through ctypes: only the few calls needed, so no Python X binding has to be installed ---------

class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", XRectangle), ("geometry", XRectangle)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("damage", XDamageNotifyEvent), ("map", XMapEvent),
                ("pad", ctypes.c_long * 24)]


MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_RAW_RECTANGLES = 0


def load_x():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    return x11, damage


class ScreenWatch:
    """Every paint on the screen (a damage rectangle of the root window) and every window mapped, with
    the time it arrived."""

    def __init__(self, display):
        self.x11, self.xdamage = load_x()
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.xdamage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base),
                                                  ctypes.byref(error_base)):
            raise RuntimeError("the X server has no Damage extension")
        self.damage_event = event_base.value  # XDamageNotify is 0
        self.root = self.x11.XDefaultRootWindow(self.dpy)
        self.x11.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        self.xdamage.XDamageCreate(self.dpy, self.root, DAMAGE_REPORT_RAW_RECTANGLES)
        self.x11.XFlush(self.dpy)
        self.paints = []  # (time, x, y, width, height)
        self.maps = []  # (time, window)

    def poll(self, timeout):
        fd = self.x11.XConnectionNumber(self.dpy)
        if not self.x11.XPending(self.dpy):
            select.select([fd], [], [], timeout)
        event = XEvent()
        while self.x11.XPending(self.dpy):
            self.x11.XNextEvent(self.dpy, ctypes.byref(event))
            now = time.monotonic()
            if event.type == self.damage_event:
                a = event.damage.area
                self.paints.append((now, a.x, a.y, a.width, a.height))
            elif event.type == MAP_NOTIFY:
                self.maps.append((now, event.map.window))

    def top_level_of(self, window):
        """The child of the root window that holds the window (the window manager's frame)."""
        while True:
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            children, count = ctypes.c_void_p(), ctypes.c_uint()
            if not self.x11.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                       ctypes.byref(children), ctypes.byref(count)):
                return window
            if children:
                self.x11.XFree(children)
            if parent.value == root.value or parent.value == 0:
                return window
            window = parent.value

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


# --- the process ------------------------------------------------------------------------------------

def process_tree(pid):
    """The process and its descendants."""
    result, todo = [], [pid]
    while todo:
        p = todo.pop()
        result.append(p)
        try:
            for task in os.listdir(f"/proc/{p}/task"):
                with open(f"/proc/{p}/task/{task}/children") as f:
                    todo.extend(int(c) for c in f.read().split())
        except OSError:
            pass
    return result


def cpu_ms(pid):
    total = 0
    for p in process_tree(pid):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total * 1000 / CLOCK_TICKS


def status_field(pid, name):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def context_switches(pid):
    total = 0
    for p in process_tree(pid):
        try:
            for task in os.listdir(f"/proc/{p}/task"):
                with open(f"/proc/{p}/task/{task}/status") as f:
                    for line in f:
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                            total += int(line.split()[1])
        except OSError:
            pass
    return total


def visible_windows(display, root_pid):
    """(window, owner pid, x, y, width, height) of the windows of the process (or its children) that the
    window manager shows, largest first; the geometry is that of the window's inside on the screen."""
    env = dict(os.environ, DISPLAY=display)

    def run(*command):
        return subprocess.run(command, env=env, capture_output=True, text=True).stdout

    clients = run("xprop", "-root", "_NET_CLIENT_LIST").split("#")[-1].replace(",", " ").split()
    result = []
    for w in clients:
        if not w.startswith("0x"):
            continue
        owner = run("xprop", "-id", w, "_NET_WM_PID").split("=")[-1].strip()
        if not owner.isdigit() or int(owner) not in process_tree(root_pid):
            continue
        info = dict(line.strip().split(":", 1) for line in run("xwininfo", "-id", w).splitlines()
                    if ":" in line)
        try:
            result.append((int(w, 16), int(owner), int(info["Absolute upper-left X"]),
                           int(info["Absolute upper-left Y"]), int(info["Width"]), int(info["Height"])))
        except (KeyError, ValueError):
            pass
    return sorted(result, key=lambda r: r[4] * r[5], reverse=True)


def large(paint):
    return min(paint[3], paint[4]) >= SMALL_SIDE


def overlap(paint, rect):
    _, x, y, w, h = paint
    rx, ry, rw, rh = rect
    return max(0, min(x + w, rx + rw) - max(x, rx)) * max(0, min(y + h, ry + rh) - max(y, ry))


def run_once(display, command, home, env_extra):
    """Starts the command, waits until it settles, and returns its figures and main window."""
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache",
               XDG_RUNTIME_DIR=f"{home}/.run", LANG="C.UTF-8", **env_extra)
    os.makedirs(f"{home}/.run", mode=0o700, exist_ok=True)
    env.pop("QT_QPA_PLATFORM", None)
    watch = ScreenWatch(display)
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    cpu_samples = []  # (time, cpu ms)
    while True:
        watch.poll(0.05)
        now = time.monotonic()
        cpu_samples.append((now, cpu_ms(proc.pid)))
        if proc.poll() is not None:
            break
        elapsed = now - start
        if elapsed > SETTLE_LIMIT:
            break
        if elapsed < 2 * QUIET_WINDOW:
            continue
        window_start = now - QUIET_WINDOW
        earlier = [c for t, c in cpu_samples if t <= window_start]
        quiet_cpu = earlier and cpu_samples[-1][1] - earlier[-1] <= QUIET_CPU_MS
        quiet_screen = not any(p[0] > window_start and large(p) for p in watch.paints)
        if quiet_cpu and quiet_screen:
            break
    settled_cpu = earlier[-1] if cpu_samples and proc.poll() is None else cpu_samples[-1][1]
    windows = visible_windows(display, proc.pid) if proc.poll() is None else []
    figures = None
    if windows:
        main, owner, x, y, w, h = windows[0]
        frame = watch.top_level_of(main)
        mapped = [t for t, win in watch.maps if win in (frame, main)]
        shown = mapped[0] if mapped else start
        rect = (x, y, w, h)
        inside = [p for p in watch.paints if p[0] >= shown and overlap(p, rect) > 0]
        large_paints = [p for p in inside if large(p)]
        switches_before = context_switches(proc.pid)
        time.sleep(IDLE_SECONDS)
        wakeups = (context_switches(proc.pid) - switches_before) / IDLE_SECONDS
        figures = {
            "window": (inside[0][0] - start) * 1000 if inside else float("nan"),
            "table": (large_paints[-1][0] - start) * 1000 if large_paints else float("nan"),
            "cpu": settled_cpu,
            "hwm": status_field(owner, "VmHWM") / 1024,
            "wakeups": wakeups,
        }
    watch.close()
    return proc, figures, windows


def close_gracefully(display, proc, windows):
    """Asks the main window to close (as the window manager's close button would) and waits."""
    env = dict(os.environ, DISPLAY=display)
    if windows:
        subprocess.run(["xdotool", "windowactivate", str(windows[0][0])], env=env, capture_output=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], env=env, capture_output=True)
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        stop(proc)


def stop(proc):
    if proc.poll() is None:
        os.killpg(proc.pid, signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()


# --- the programs and how each one gets to a resumed Klondike game -------------------------------------

def prepare_resume(display, name, command, home, env_extra):
    """A first run in this HOME that leaves a Klondike game to resume."""
    env = dict(os.environ, DISPLAY=display)
    if name == "kpat":
        # It resumes only with "Remember State on Exit" on.
        os.makedirs(f"{home}/.config", exist_ok=True)
        with open(f"{home}/.config/kpatrc", "w") as f:
            f.write("[General]\nRememberStateOnExit=true\n")
    proc, _, windows = run_once(display, command, home, env_extra)
    if name not in ("sol", "kpat") and len(windows) > 1:
        # A new player gets the game chooser with Klondike chosen: Return deals it.
        subprocess.run(["xdotool", "key", "Return"], env=env, capture_output=True)
    elif name == "kpat" and windows:
        # A new player gets the game chooser, a grid of pictures: Klondike is the last of its second row.
        _, _, x, y, w, h = windows[0]
        subprocess.run(["xdotool", "mousemove", str(x + int(w * 0.893)), str(y + int(h * 0.513)), "click",
                        "1"], env=env, capture_output=True)
    time.sleep(3)
    close_gracefully(display, proc, visible_windows(display, proc.pid) or windows)


def installed(name):
    """The path of an installed program; Debian keeps games in /usr/games, outside most PATHs."""
    return shutil.which(name, path=os.environ.get("PATH", "") + ":/usr/games")


def programs(args):
    result = []
    for program in args.program or ["kestrow=build/release/bin/kestrow"]:
        label, _, path = program.rpartition("=")
        result.append((label or "kestrow", [os.path.abspath(path)], {}))
    if args.peers:
        if installed("sol"):
            result.append(("sol", [installed("sol"), "klondike.scm"], {}))
        if installed("kpat"):
            # It will not start without a session bus; the bus is a child of the process measured.
            result.append(("kpat", ["dbus-run-session", installed("kpat")], {}))
    return result


def start_display(number):
    display = f":{number}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    wm_home = tempfile.mkdtemp(prefix="measure-wm-")
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display, HOME=wm_home),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return display, [wm, xvfb], wm_home


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", action="append",
                        help="[label=]path of the program; may be given several times to compare builds")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--display", type=int, default=54)
    parser.add_argument("--peers", action="store_true", help="measure the peers too when installed")
    parser.add_argument("--kinds", default="fresh,resume")
    args = parser.parse_args()

    display, servers, wm_home = start_display(args.display)
    results = {}
    try:
        kinds = args.kinds.split(",")
        # Interleaved: every round runs each program once, so a busy moment of the machine does not
        # fall on one program only.
        for _ in range(args.runs):
            for name, command, env_extra in programs(args):
                for kind in kinds:
                    home = tempfile.mkdtemp(prefix=f"measure-{name}-")
                    try:
                        if kind == "resume":
                            prepare_resume(display, name, command, home, env_extra)
                        proc, figures, windows = run_once(display, command, home, env_extra)
                        close_gracefully(display, proc, windows)
                        if figures:
                            results.setdefault((name, kind), []).append(figures)
                        else:
                            print(f"{name} {kind}: no main window", file=sys.stderr)
                    finally:
                        shutil.rmtree(home, ignore_errors=True)
    finally:
        for server in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(wm_home, ignore_errors=True)

    with open("/proc/loadavg") as f:
        load = " ".join(f.read().split()[:3])
    print(f"median of {args.runs} runs; load average at the end {load}")
    print(f"{'program':10} {'start':7} {'window ms':>9} {'table ms':>9} {'cpu ms':>7} {'hwm MiB':>8} "
          f"{'wakeups/s':>9}")
    for (name, kind), runs in results.items():
        def med(key):
            return statistics.median(r[key] for r in runs)
        print(f"{name:10} {kind:7} {med('window'):9.0f} {med('table'):9.0f} {med('cpu'):7.0f} "
              f"{med('hwm'):8.1f} {med('wakeups'):9.1f}")


if __name__ == "__main__":
    main()
