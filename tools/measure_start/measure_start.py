#!/usr/bin/env python3
"""Measures how the program starts, as a new player and as a returning one would see it, and how fast it
deals and undoes once running.

Each run starts the program under its own Xvfb display with a window manager (openbox), in a fresh
temporary HOME, pinned to the same few cores (taskset), and watches the screen through the X Damage
extension and the process through /proc. It prints, per screen size, kind of start and program, the
median over the rounds of:

  window   ms from the start of the process to the first paint inside the main window
  table    ms to the last paint of the start (cards, background; small updates such as a clock ignored)
  cpu      ms of CPU (user + system) the process used until it settled
  hwm      peak resident memory (VmHWM) after the idle time, MiB
  minflt   minor page faults until it settled
  wakeups  context switches per second of the settled, idle process (all its threads)
  deal     ms from the new-deal key to the first change of the table (resumed starts only)
  undo     ms from the undo key to the last paint of the undone move (resumed starts only)

and, for every program measured against a peer, the median of the per-round ratios. Kinds of start:
"fresh" (a new player: empty HOME) and "resume" (the HOME of a first run that dealt a Klondike game and
was closed, so that the program resumes it; card animation is turned off there). The peers, when
installed, are measured the same way in the same rounds ("sol" with its Klondike, which it deals anew
rather than resuming, and "kpat" with its Klondike); they are never a dependency of this project.

Needs: python3, Xvfb, openbox, xdotool, x11-utils (xprop, xwininfo), taskset (util-linux) and the X
Damage and XTest libraries (libxdamage1, libxtst6).

  tools/measure_start/measure_start.py --program build/release/bin/kestrow --runs 7 --peers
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
# The idle time before the peak memory and the wake-ups are read.
IDLE_SECONDS = 10.0
# A deal or an undo has reached the screen when no large paint followed for this long (seconds).
ACTION_QUIET = 0.3
ACTION_LIMIT = 3.0
# A deal or a move may start automatic moves after a pause of its own (nearly a second), during which
# a click or a key is dropped: the stock is clicked, and the undo key pressed, only after this long
# without a large paint; the stock is clicked again (up to STOCK_CLICKS times) while a click turns no
# card.
DEAL_SETTLE = 1.5
STOCK_CLICKS = 3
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
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtest = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_ulong]
    return x11, damage, xtest


class ScreenWatch:
    """Every paint on the screen (a damage rectangle of the root window) and every window mapped, with
    the time it arrived."""

    def __init__(self, display):
        self.x11, self.xdamage, self.xtest = load_x()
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

    def key(self, combo):
        """Presses and releases a key combination such as "ctrl+z" through XTest; returns the time the
        last press left for the server."""
        codes = [self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(
            {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L"}.get(k, k).encode()))
            for k in combo.split("+")]
        for code in codes:
            self.xtest.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.x11.XFlush(self.dpy)
        pressed = time.monotonic()
        for code in reversed(codes):
            self.xtest.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x11.XFlush(self.dpy)
        return pressed

    def click(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xtest.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.xtest.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XFlush(self.dpy)

    def quiet_after(self, since, rect, quiet=ACTION_QUIET):
        """Waits until no large paint inside rect came for `quiet` seconds; returns the large paints
        inside rect from `since` on."""
        while True:
            self.poll(0.02)
            now = time.monotonic()
            painted = [p for p in self.paints if p[0] >= since and large(p) and overlap(p, rect) > 0]
            last = painted[-1][0] if painted else since
            if now - last >= quiet or now - since >= max(ACTION_LIMIT, 2 * quiet):
                return painted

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


def stat_sums(pid):
    """(ms of CPU, minor page faults) of the process tree, with those of its children already waited for."""
    ticks, faults = 0, 0
    for p in process_tree(pid):
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            faults += int(fields[7]) + int(fields[8])  # minflt, cminflt
            ticks += int(fields[11]) + int(fields[12]) + int(fields[13]) + int(fields[14])  # (c)utime, (c)stime
        except OSError:
            pass
    return ticks * 1000 / CLOCK_TICKS, faults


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


def run_once(display, program, home, measure=True, actions=False):
    """Starts the program and waits until it settles; with `measure` idles and takes its figures, with
    `actions` then deals anew and undoes a move. Returns the process, the figures and its windows."""
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=f"{home}/.config",
               XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache",
               XDG_RUNTIME_DIR=f"{home}/.run", LANG="C.UTF-8")
    os.makedirs(f"{home}/.run", mode=0o700, exist_ok=True)
    env.pop("QT_QPA_PLATFORM", None)
    watch = ScreenWatch(display)
    start = time.monotonic()
    proc = subprocess.Popen(program.pinned_command(), env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    samples = []  # (time, cpu ms, minor faults)
    earlier = []
    while True:
        watch.poll(0.05)
        now = time.monotonic()
        samples.append((now, *stat_sums(proc.pid)))
        if proc.poll() is not None:
            break
        elapsed = now - start
        if elapsed > SETTLE_LIMIT:
            break
        if elapsed < 2 * QUIET_WINDOW:
            continue
        window_start = now - QUIET_WINDOW
        earlier = [s for s in samples if s[0] <= window_start]
        quiet_cpu = earlier and samples[-1][1] - earlier[-1][1] <= QUIET_CPU_MS
        quiet_screen = not any(p[0] > window_start and large(p) for p in watch.paints)
        if quiet_cpu and quiet_screen:
            break
    settled = earlier[-1] if earlier and proc.poll() is None else samples[-1]
    windows = visible_windows(display, proc.pid) if proc.poll() is None else []
    figures = None
    if windows and measure:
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
            "cpu": settled[1],
            "hwm": status_field(owner, "VmHWM") / 1024,
            "minflt": settled[2],
            "wakeups": wakeups,
        }
        if actions:
            figures.update(deal_and_undo(display, watch, program, windows[0]))
    watch.close()
    return proc, figures, windows


def deal_and_undo(display, watch, program, window):
    """ms from the new-deal key to the first change of the table, and from the undo key (after a card
    turned from the stock) to the last paint of the undo."""
    main, _, x, y, w, h = window
    rect = (x, y, w, h)
    subprocess.run(["xdotool", "windowactivate", "--sync", str(main)], env=dict(os.environ, DISPLAY=display),
                   capture_output=True)
    watch.quiet_after(time.monotonic(), rect)
    pressed = watch.key(program.new_deal_key)
    painted = watch.quiet_after(pressed, rect)
    deal = (painted[0][0] - pressed) * 1000 if painted else float("nan")
    watch.quiet_after(time.monotonic(), rect, DEAL_SETTLE)
    for _ in range(STOCK_CLICKS):
        clicked = time.monotonic()
        watch.click(x + int(w * program.stock[0]), y + int(h * program.stock[1]))
        if watch.quiet_after(clicked, rect, DEAL_SETTLE):
            break
        watch.quiet_after(time.monotonic(), rect, DEAL_SETTLE)
    else:
        return {"deal": deal, "undo": float("nan")}
    pressed = watch.key("ctrl+z")
    painted = watch.quiet_after(pressed, rect)
    undo = (painted[-1][0] - pressed) * 1000 if painted else float("nan")
    return {"deal": deal, "undo": undo}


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

class Program:
    """A program measured: its command, whether it is a peer, and how it deals anew and where its stock
    lies (a fraction of the window's inside)."""

    def __init__(self, name, command, peer, new_deal_key, stock, cores):
        self.name, self.command, self.peer = name, command, peer
        self.new_deal_key, self.stock, self.cores = new_deal_key, stock, cores

    def pinned_command(self):
        return ["taskset", "-c", self.cores, *self.command] if self.cores else self.command


def turn_off_card_animation(home):
    """This program's settings file in the HOME of a first run, with the card and deal animations turned
    off."""
    for folder, _, files in os.walk(home):
        for file in files:
            # The settings file is "Cnfg.dat", an INI file under another name.
            if not file.lower().endswith((".ini", ".dat")):
                continue
            path = os.path.join(folder, file)
            with open(path, "rb") as f:
                text = f.read()
            if b"[Preference]" not in text:
                continue
            keys = (b"cards_animate=", b"deal_animation=")
            lines = [line for line in text.split(b"\r\n") if not line.lower().startswith(keys)]
            at = lines.index(b"[Preference]") + 1
            lines[at:at] = [b"Cards_Animate=N", b"Deal_Animation=N"]
            with open(path, "wb") as f:
                f.write(b"\r\n".join(lines))


def prepare_resume(display, program, home):
    """A first run in this HOME that leaves a Klondike game to resume."""
    env = dict(os.environ, DISPLAY=display)
    if program.name == "kpat":
        # It resumes only with "Remember State on Exit" on.
        os.makedirs(f"{home}/.config", exist_ok=True)
        with open(f"{home}/.config/kpatrc", "w") as f:
            f.write("[General]\nRememberStateOnExit=true\n")
    proc, _, windows = run_once(display, program, home, measure=False)
    if not program.peer and len(windows) > 1:
        # A new player gets the game chooser with Klondike chosen: Return deals it.
        subprocess.run(["xdotool", "key", "Return"], env=env, capture_output=True)
    time.sleep(3)
    close_gracefully(display, proc, visible_windows(display, proc.pid) or windows)
    if not program.peer:
        turn_off_card_animation(home)


def installed(name):
    """The path of an installed program; Debian keeps games in /usr/games, outside most PATHs."""
    return shutil.which(name, path=os.environ.get("PATH", "") + ":/usr/games")


def programs(args):
    result = []
    for program in args.program or ["kestrow=build/release/bin/kestrow"]:
        label, _, path = program.rpartition("=")
        # The stock of the maximized window's Klondike, at 1600x1000 and at 800x600 alike.
        result.append(Program(label or "kestrow", [os.path.abspath(path)], False, "F2", (0.145, 0.16),
                              args.cores))
    if args.peers:
        if installed("sol"):
            result.append(Program("sol", [installed("sol"), "klondike.scm"], True, "ctrl+n", (0.07, 0.24),
                                  args.cores))
        if installed("kpat"):
            # It will not start without a session bus; the bus is a child of the process measured.
            result.append(Program("kpat", ["dbus-run-session", installed("kpat"), "--gametype", "klondike"], True,
                                  "ctrl+n", (0.17, 0.22), args.cores))
    return result


def start_display(number, screen):
    display = f":{number}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{screen}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    wm_home = tempfile.mkdtemp(prefix="measure-wm-")
    wm = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display, HOME=wm_home),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return display, [wm, xvfb], wm_home


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def measure_screen(args, screen, rounds):
    """rounds[(kind, round)][program] = figures, all programs of a round run one after another."""
    display, servers, wm_home = start_display(args.display, screen)
    try:
        for round_number in range(args.runs):
            # Interleaved: every round runs each program once, so a busy moment of the machine does not
            # fall on one program only.
            for program in programs(args):
                for kind in args.kinds.split(","):
                    home = tempfile.mkdtemp(prefix=f"measure-{program.name}-")
                    try:
                        if kind == "resume":
                            prepare_resume(display, program, home)
                        proc, figures, windows = run_once(display, program, home,
                                                          actions=kind == "resume" and not args.no_actions)
                        close_gracefully(display, proc, windows)
                        if figures:
                            rounds.setdefault((kind, round_number), {})[program.name] = figures
                        else:
                            print(f"{screen} {program.name} {kind}: no main window", file=sys.stderr)
                    finally:
                        shutil.rmtree(home, ignore_errors=True)
    finally:
        for server in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(wm_home, ignore_errors=True)


FIGURES = [("window", "main window painted, ms", "{:.0f}"), ("table", "table visually complete, ms", "{:.0f}"),
           ("cpu", "CPU from exec to settled, ms", "{:.0f}"), ("hwm", "peak memory (VmHWM), MiB", "{:.1f}"),
           ("minflt", "minor page faults until settled", "{:,.0f}"),
           ("wakeups", "idle wake-ups a second", "{:.1f}"), ("deal", "new deal: first change, ms", "{:.1f}"),
           ("undo", "undo: to screen, ms", "{:.1f}")]


def report(screen, kind, rounds, names):
    """A table of medians, and of the medians of the per-round ratios of each own program to each peer."""
    runs = [figures for (k, _), figures in sorted(rounds.items()) if k == kind]
    subjects = [n for n, peer in names if not peer]
    peers = [n for n, peer in names if peer]
    pairs = [(s, p) for s in subjects for p in peers]
    header = ["", *[n for n, _ in names], *[f"{s} / {p}" for s, p in pairs]]
    print(f"\n{screen}, {kind} start, {len(runs)} rounds")
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for key, caption, form in FIGURES:
        cells = []
        for name, _ in names:
            values = [r[name][key] for r in runs if name in r and key in r[name]]
            cells.append(form.format(statistics.median(values)) if values else "–")
        for s, p in pairs:
            ratios = [r[s][key] / r[p][key] for r in runs
                      if s in r and p in r and key in r[s] and key in r[p] and r[p][key] > 0]
            cells.append(f"{statistics.median(ratios):.2f}" if ratios else "–")
        if any(c != "–" for c in cells):
            print(f"| {caption} | " + " | ".join(cells) + " |")


def main():
    global IDLE_SECONDS
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", action="append",
                        help="[label=]path of the program; may be given several times to compare builds")
    parser.add_argument("--runs", type=int, default=7, help="rounds")
    parser.add_argument("--display", type=int, default=54)
    parser.add_argument("--peers", action="store_true", help="measure the peers too when installed")
    parser.add_argument("--kinds", default="fresh,resume")
    parser.add_argument("--screens", default="1600x1000,800x600", help="screen sizes, one batch each")
    parser.add_argument("--cores", default="2,3", help="the cores every program is pinned to (taskset)")
    parser.add_argument("--idle", type=float, default=IDLE_SECONDS, help="idle seconds before memory")
    parser.add_argument("--no-actions", action="store_true", help="leave out the new deal and the undo")
    args = parser.parse_args()
    IDLE_SECONDS = args.idle

    load_before = load_average()
    results = {}
    for screen in args.screens.split(","):
        measure_screen(args, screen, results.setdefault(screen, {}))
    print(f"load average before {load_before}, after {load_average()}; programs pinned to cores {args.cores}")
    names = [(p.name, p.peer) for p in programs(args)]
    for screen, rounds in results.items():
        for kind in args.kinds.split(","):
            report(screen, kind, rounds, names)


if __name__ == "__main__":
    main()
