#!/usr/bin/python3
"""Reads the panels through AT-SPI, as a screen reader does.

Starts a private X server (Xvfb) and a private session bus, on which the
accessibility bus of at-spi2-core starts when asked for; runs the panel
program given as the only argument (every work panel and the reference panel
A in one window) with Qt's accessibility on; and reads with pyatspi, from
the outside, what the panels name: every work panel's name, each answer's
name and whether it is checked, the numeric boxes' names and ranges, and the
cells of the reference panel's grids with their headers. Then it has the
program change two panels and listens for what a screen reader is told.

Every expected text below is the panels' design text; the answers are those
of the program's sample document (a shrub target with natural succession, a
fill of sandy soil, pitch 1:1.5, hardness 23 mm, crack interval below 20 cm,
weak weathering, erodible, tampable, not fertile, a low fill, pioneer plants)
and of the sample plants of the reference panel with the first one selected.

Prints one line per check and "N passed, M failed"; exits 0 only when every
check passed. Everything it starts is stopped, also after a timeout.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT_SECONDS = 90
PR_SET_CHILD_SUBREAPER = 36
APPLICATION = "ScreenReaderPanels"

SOILS = ["砂質土", "粘性土", "礫質土", "軟岩", "硬岩", "岩砕ズリ"]
POINT_TIP = "ワンポイントアドバイスを表示します。"


def soils(chosen):
    return [(name, name == chosen) for name in SOILS]


# Every work panel in the order of the library: its name, then what it
# holds: options and picture boxes (name, checked), numeric boxes (name,
# range, number shown), fixed texts, and whether it has a "Point" button.
WORK_PANELS = [
    ("勾配", {"numbers": [("勾配", "0.5～9.9", "1.5")]}),
    ("土壌硬度", {"numbers": [("土壌硬度", "10～50", "23")], "point": True}),
    ("亀裂間隔", {"options": [("20cm未満", True), ("20cm以上", False)]}),
    ("緑化目標", {"boxes": [("高木林型", False), ("低木林型", True), ("草地型", False)]}),
    ("切盛区分", {"boxes": [("盛土のり面", True), ("切土のり面", False)]}),
    ("浸食性", {"options": [("No", False), ("Yes", True)]}),
    ("土羽土施工", {"options": [("Ｙｅｓ", True), ("Ｎｏ", False)]}),
    ("風化の程度", {"options": soils("砂質土")
                    + [("新鮮", False), ("亀裂面風化", False), ("弱風化", True), ("強風化", False)],
                    "point": True}),
    ("岩質", {"options": soils("砂質土"), "boxes": [("礫質土", True), ("礫質土以外", False)], "point": True}),
    ("盛土材質", {"options": soils("砂質土"), "boxes": [("一般的土質", True), ("岩砕ズリ", False)],
                  "point": True}),
    ("木本類導入工法", {"boxes": [("草地からの自然遷移", True), ("播種工", False)]}),
    ("主構成種", {"boxes": [("先駆性植物", True), ("先駆性植物以外", False)], "point": True}),
    ("肥沃な土か", {"options": [("Yes", False), ("No", True)]}),
    ("低い盛土か", {"options": [("Yes", True), ("No", False)]}),
    ("土質", {"options": soils("砂質土"), "boxes": [("粘性系", False), ("砂質系", True)], "point": True}),
    ("植生基盤の安定", {"texts": ["導入植物の変更", "または 緑化基礎工の併用", "などによる生育基盤の安定",
                                  "を検討する必要があります。"]}),
    ("勾配修正または緑化目標の変更", {"texts": ["勾配の修正 または 緑化目標の変更", "を検討する必要があります。"]}),
]

PLANT_TABLE = "発生期待本数の目安 （植物単体）"
COMPOSITION_TABLE = "発生期待本数の目安 （構成別の合計）"


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def equal(self, what, actual, expected):
        if actual == expected:
            self.passed += 1
            print(f"ok   {what}")
        else:
            self.failed += 1
            print(f"FAIL {what}: {actual!r}, expected {expected!r}")


class TimedOut(Exception):
    pass


def on_alarm(signum, frame):
    raise TimedOut()


class PrivateDesktop:
    """A private X server and session bus; everything started in it is
    stopped when the block ends, the accessibility bus with the session bus."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="screenreader-")
        # What the bus starts outlives the bus by a moment; as the reaper of
        # orphans this process collects it rather than leave it to init.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1300x24",
                           "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        display = self.read_line(read_end, xvfb, "Xvfb")
        os.close(read_end)
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                          f"--address=unix:path={self.folder}/bus"], stdout=subprocess.PIPE)
        address = self.read_line(bus.stdout.fileno(), bus, "dbus-daemon")
        self.environment = dict(os.environ)
        for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.environment.pop(name, None)
        self.environment.update({"DISPLAY": ":" + display, "DBUS_SESSION_BUS_ADDRESS": address,
                                 "XDG_RUNTIME_DIR": self.folder, "NO_AT_BRIDGE": "0",
                                 "GSETTINGS_BACKEND": "memory"})
        return self

    def start(self, command, **options):
        # Each in a process group of its own, so that what it starts (the bus
        # starts the accessibility bus) is stopped with it.
        process = subprocess.Popen(command, start_new_session=True, **options)
        self.processes.append(process)
        return process

    @staticmethod
    def read_line(fd, process, name):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], 20)
            chunk = os.read(fd, 256) if ready else b""
            if not chunk:
                raise RuntimeError(f"{name} did not start (exit status {process.poll()})")
            text += chunk
        return text.decode().strip()

    def __exit__(self, *details):
        for process in reversed(self.processes):
            self.stop(process)
        self.reap_orphans()
        shutil.rmtree(self.folder, ignore_errors=True)

    @staticmethod
    def reap_orphans(seconds=5):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return  # none left
            if pid == 0:
                time.sleep(0.05)

    @staticmethod
    def stop(process):
        for sig, wait in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                return
            try:
                process.wait(wait)
                os.killpg(process.pid, signal.SIGKILL)  # what it started, if it outlived it
            except ProcessLookupError:
                return
            except subprocess.TimeoutExpired:
                continue


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError(f"{what} did not appear")


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def read_work_panel(pyatspi, checks, panel, caption, holds):
    checks.equal(f"work panel named {caption}", panel.name, caption)
    found = {"options": [], "boxes": [], "numbers": [], "texts": [], "point": []}
    for item in descendants(panel):
        role = item.getRole()
        checked = item.getState().contains(pyatspi.STATE_CHECKED)
        if role == pyatspi.ROLE_RADIO_BUTTON:
            found["options"].append((item.name, checked))
        elif role == pyatspi.ROLE_CHECK_BOX:
            found["boxes"].append((item.name, checked))
        elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
            found["numbers"].append((item.name, item.description, item.queryText().getText(0, -1)))
        elif role == pyatspi.ROLE_LABEL and "texts" in holds:
            found["texts"].append(item.name)
        elif role == pyatspi.ROLE_PUSH_BUTTON:
            found["point"].append((item.name, item.description))
    for kind in ("options", "boxes", "numbers", "texts"):
        checks.equal(f"{caption}: {kind}", found[kind], holds.get(kind, []))
    checks.equal(f"{caption}: Point button", found["point"], [("Point", POINT_TIP)] if holds.get("point") else [])


def find_table(pyatspi, root, name):
    for item in descendants(root):
        if item.getRole() == pyatspi.ROLE_TABLE and item.name == name:
            return item
    raise RuntimeError(f"no table {name}")


def name_of(accessible):
    return accessible.name if accessible is not None else None


def read_reference_panel(pyatspi, checks, panel):
    plants = find_table(pyatspi, panel, PLANT_TABLE)
    table = plants.queryTable()
    checks.equal("plant table: rows and columns", (table.nRows, table.nColumns), (6, 3))
    cells = [[name_of(table.getAccessibleAt(row, col)) for col in range(3)] for row in range(3)]
    checks.equal("plant table: the first plants", cells,
                 [["ヤマハギ", "50～100", "30～80"], ["イタチハギ", "100", "80～150"], ["コマツナギ", "-", "-"]])
    checks.equal("plant table: column headers", [name_of(table.getColumnHeader(col)) for col in range(3)],
                 ["木本群落", "寒冷地", "温暖地"])
    checks.equal("plant table: column descriptions", [table.getColumnDescription(col) for col in range(3)],
                 ["植物名 木本群落", "発生期待本数 (本/m^2) 寒冷地", "発生期待本数（本／m2） 温暖地"])
    checks.equal("plant table: row headers", [name_of(table.getRowHeader(row)) for row in range(3)],
                 ["ヤマハギ", "イタチハギ", "コマツナギ"])
    checks.equal("plant table: the selected plant", list(table.getSelectedRows()), [0])
    checks.equal("plant table: its cells selected",
                 [table.getAccessibleAt(row, 1).getState().contains(pyatspi.STATE_SELECTED) for row in range(3)],
                 [True, False, False])

    composition = find_table(pyatspi, panel, COMPOSITION_TABLE).queryTable()
    checks.equal("composition table: rows and columns", (composition.nRows, composition.nColumns), (3, 3))
    checks.equal("composition table: ranges with their rows",
                 [(composition.getRowDescription(row), name_of(composition.getAccessibleAt(row, 2)))
                  for row in range(3)],
                 [("高木林型 主構成種", "50 ～ 100"), ("高木林型 補全種", "50 ～ 100"), ("高木林型 草本類", "100 ～ 200")])
    checks.equal("composition table: the range column's header", name_of(composition.getColumnHeader(2)),
                 "発生期待本数（本/m^2）")
    checks.equal("composition table: one target cell for three rows",
                 (name_of(composition.getAccessibleAt(2, 0)), composition.getRowExtentAt(2, 0)), ("高木林型", 3))


def listen_for_changes(pyatspi, checks, host):
    """Has the program show a tree target and select the second plant, and
    collects what a screen reader hears of it."""
    from gi.repository import GLib

    heard = []

    def on_event(event):
        heard.append((event.type, event.source.name, event.detail1))

    types = ("object:state-changed:checked", "object:state-changed:selected")
    pyatspi.Registry.registerEventListener(on_event, *types)
    expected = [("object:state-changed:checked", "高木林型", 1),
                ("object:state-changed:selected", "イタチハギ", 1),
                ("object:state-changed:selected", "ヤマハギ", 0)]
    deadline = time.monotonic() + 15

    def send_next():
        host.stdin.write("next\n")
        host.stdin.flush()
        return False

    def check():
        if all(e in heard for e in expected) or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    # The program learns of the listener over the bus before it changes anything.
    GLib.timeout_add(500, send_next)
    GLib.timeout_add(100, check)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, *types)
    for event in expected:
        checks.equal(f"heard {event[0]} of {event[1]} ({event[2]})", event in heard, True)


def run(host_program):
    checks = Checks()
    with PrivateDesktop() as desktop:
        host = desktop.start([host_program, "-platform", "xcb"], env={
            **desktop.environment, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"},
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        line = PrivateDesktop.read_line(host.stdout.fileno(), host, "the panel program")
        if line != "ready":
            raise RuntimeError(f"the panel program said {line!r}")
        # The reader joins the accessibility bus of the private session.
        os.environ.update(desktop.environment)
        import pyatspi

        desktop_root = pyatspi.Registry.getDesktop(0)
        app = wait_for(APPLICATION, lambda: next((a for a in desktop_root if a and a.name == APPLICATION), None))
        window = wait_for("the window", lambda: next((w for w in app if w and w.name == APPLICATION), None))
        # The window's visible children: the panels (the initialiser of the
        # reference panels' texts is there too, hidden).
        panels = [child for child in window if child is not None and child.getState().contains(pyatspi.STATE_VISIBLE)]
        checks.equal("panels in the window", len(panels), len(WORK_PANELS) + 1)
        for panel, (caption, holds) in zip(panels, WORK_PANELS):
            read_work_panel(pyatspi, checks, panel, caption, holds)
        read_reference_panel(pyatspi, checks, panels[-1])
        listen_for_changes(pyatspi, checks, host)
        host.stdin.write("quit\n")
        host.stdin.flush()
        checks.equal("the panel program ends", host.wait(10), 0)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 else 1


def main():
    if len(sys.argv) != 2:
        print("usage: read_panels.py <panel program>", file=sys.stderr)
        return 2
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(TIMEOUT_SECONDS)
    try:
        return run(sys.argv[1])
    except TimedOut:
        print(f"FAIL timed out after {TIMEOUT_SECONDS} s")
    except RuntimeError as error:
        print(f"FAIL {error}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
