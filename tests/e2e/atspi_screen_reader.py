#!/usr/bin/python3
"""The manager read as a screen reader reads it, through AT-SPI.

Runs inside an X server and a D-Bus session of its own (ctest starts it under xvfb-run and
dbus-run-session). It starts the accessibility bus and its registry, waits until the
registry's name answers, starts pcscd with one simulated key and the manager's window on it
(the demo program that `scripts/run --simulated-key` starts), waits until the window's
application is listed on the desktop, and then, as a screen reader user would:

- on the key's page, every control that can take the focus has a name and a role, and the
  menus and buttons are there by name; each page shown is named by its title;
- opens PIV from the Applications menu and Change PIN from its pages, pressing the named
  menu entries and buttons through their AT-SPI actions;
- types PINs with key events into the PIN fields, which are read out as password text with
  their names and format, holding one bullet per character and no digit typed, in their
  text and in every text event sent while typing;
- presses "Change PIN" with a new PIN that is too short: the answer opens as an alert whose
  name is its text, its "OK" takes the focus (a focus event inside the alert, which is what
  makes a screen reader speak it), and OK closes it.

Usage: atspi_screen_reader.py DEMO_PROGRAM PCSCD_SIM_SCRIPT DRIVER
Exit status 0 when all holds; otherwise each failed check is printed and the status is 1.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY_DAEMON = "/usr/libexec/at-spi2-registryd"
REGISTRY_NAME = "org.a11y.atspi.Registry"
# How long each wait may take at most (seconds); each returns as soon as what it waits for is there.
BUS_WAIT = 20
APP_WAIT = 60
STEP_WAIT = 20
POLL = 0.05
SERIAL = "01ABCDEF"
SECRET_PIN = "583016"
SHORT_PIN = "2479"
TOO_SHORT_TEXT = "Error new PIN is short\nPIV PIN has to be at least 6 digits"

failures = []
text_events = []
focus_events = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


def pump():
    """Lets libatspi take in the events and changes the bus has sent."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, limit=STEP_WAIT):
    """Polls `probe` until it gives something true, for at most `limit` seconds."""
    deadline = time.monotonic() + limit
    while True:
        pump()
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError("waited %d s for %s" % (limit, what))
        time.sleep(POLL)


def name_has_owner(connection, name):
    reply = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                 "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                 Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def start_accessibility_bus(processes):
    """Starts the accessibility bus and its registry; returns once the registry's name answers."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"]))
    wait_for("the accessibility bus launcher", lambda: name_has_owner(session, "org.a11y.Bus"), BUS_WAIT)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    a11y = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    processes.append(subprocess.Popen([REGISTRY_DAEMON]))
    wait_for("the registry's name " + REGISTRY_NAME, lambda: name_has_owner(a11y, REGISTRY_NAME), BUS_WAIT)
    # The bus's address on the X screen, as an X session's launcher leaves it (this one
    # does not): Qt takes it from there as it starts, before its window exists. Asked of the
    # session bus instead, the answer may come after the window has tried to register
    # without a bus, and the window then never appears to a screen reader.
    subprocess.run(["xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", address], check=True)
    wait_for("the bus's address on the X screen", lambda: address in x_root_property("AT_SPI_BUS"), BUS_WAIT)


def x_root_property(name):
    result = subprocess.run(["xprop", "-root", name], capture_output=True, text=True, check=False)
    return result.stdout


# --- reading the tree ---------------------------------------------------------------------


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.Error:
        return False


def walk(accessible):
    """The objects shown under `accessible`, itself included, in reading order."""
    if accessible is None or not showing(accessible):
        return
    yield accessible
    for index in range(accessible.childCount):
        yield from walk(accessible.getChildAtIndex(index))


def find(root, role, name=None):
    for accessible in walk(root):
        if (role is None or accessible.getRoleName() == role) and (name is None or accessible.name == name):
            return accessible
    return None


def described(accessible):
    return "%s \"%s\"" % (accessible.getRoleName(), accessible.name)


def press(root, role, name):
    """Presses the named control through its first action, as a screen reader user does."""
    control = wait_for("%s \"%s\"" % (role, name), lambda: find(root, role, name))
    check(control.queryAction().doAction(0), "the action of %s did nothing" % described(control))


def type_into(field, text):
    """Clicks the field and types `text` with key events, as a person at the keyboard does."""
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
    wait_for("the focus in " + described(field), lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
    wait_for("%d characters in %s" % (len(text), described(field)),
             lambda: field.queryText().characterCount == len(text))


# --- what a screen reader must find ---------------------------------------------------------

CONTROL_ROLES = {"push button", "toggle button", "check box", "radio button", "menu item", "menu",
                 "text", "password text", "spin button", "combo box", "slider", "link"}


def check_controls_named(window, page):
    """Every focusable control shown has a name; returns the names seen."""
    names = set()
    for accessible in walk(window):
        role = accessible.getRoleName()
        states = accessible.getState()
        # A page of the window's stack is listed as a focusable page tab, named by its title.
        if role in CONTROL_ROLES or states.contains(pyatspi.STATE_FOCUSABLE):
            check(role not in ("unknown", "filler", "panel", "invalid"),
                  "%s: a focusable %s has no role a screen reader can say" % (page, described(accessible)))
            check(accessible.name.strip() != "", "%s: %s without a name" % (page, described(accessible)))
            names.add(accessible.name)
        if role == "image":
            check(accessible.name.strip() != "", "%s: picture without a name" % page)
    return names


def check_secret_field(window, name, description, typed):
    field = wait_for("password text \"%s\"" % name, lambda: find(window, "password text", name))
    check(field.description == description,
          "field \"%s\" described as \"%s\", not \"%s\"" % (name, field.description, description))
    type_into(field, typed)
    heard = field.queryText().getText(0, -1)
    check(len(heard) == len(typed), "field \"%s\" reads %d characters, not %d" % (name, len(heard), len(typed)))
    for character in typed:
        check(character not in heard, "field \"%s\" gives away \"%s\": \"%s\"" % (name, character, heard))
    check(name in field.name, "field lost its name: \"%s\"" % field.name)


def on_text_event(event):
    text_events.append((event.type, str(event.any_data)))


def on_focus_event(event):
    if event.detail1 == 1:
        ancestors = []
        parent = event.source.parent
        while parent is not None and len(ancestors) < 20:
            ancestors.append(parent.getRoleName())
            parent = parent.parent
        focus_events.append((event.source.getRoleName(), event.source.name, ancestors))


def read_the_manager(window):
    # The key's page, once the key's picture is named after its model.
    wait_for("the key's page", lambda: find(window, "image") is not None and find(window, "image").name != "",
             APP_WAIT)
    names = check_controls_named(window, "key's page")
    print("key's page: %d named controls" % len(names), flush=True)
    for expected in ("Home", "Applications", "Help", "About"):
        check(expected in names, "key's page: no control named \"%s\" (names: %s)" % (expected, sorted(names)))

    check(find(window, "page tab", "Ombrel FIDO2 Tap+") is not None, "the key's page is not named after its model")

    # PIV from the Applications menu, both entries of the menu bar being menu entries.
    check(find(window, "menu item", "Home") is not None, "no menu entry \"Home\"")
    press(window, "menu item", "Applications")
    press(window.getApplication(), "menu item", "PIV")
    wait_for("the PIV page", lambda: find(window, "page tab", "PIV"))
    check(find(window, "label", "Home/PIV") is not None, "the PIV page's way home is not readable")
    names = check_controls_named(window, "PIV page")
    print("PIV page: %d named controls" % len(names), flush=True)
    for expected in ("Configure PINs", "Configure Certificates"):
        check(expected in names, "PIV page: no control named \"%s\" (names: %s)" % (expected, sorted(names)))

    press(window, "push button", "Configure PINs")
    press(window, "push button", "Change PIN")
    wait_for("the Change PIN page", lambda: find(window, "page tab", "Change PIN"))
    print("Change PIN page: %d named controls" % len(check_controls_named(window, "Change PIN page")), flush=True)

    check_secret_field(window, "Current PIN", "6 to 8 digits", SECRET_PIN)
    check_secret_field(window, "New PIN", "6 to 8 digits", SHORT_PIN)
    pump()
    for kind, data in text_events:
        for character in SECRET_PIN + SHORT_PIN:
            check(character not in data, "%s event gives away \"%s\": \"%s\"" % (kind, character, data))

    # The answer to a new PIN that is too short.
    focus_events.clear()
    finish = wait_for("the Change PIN button", lambda: [b for b in walk(window)
                                                        if b.getRoleName() == "push button"
                                                        and b.name == "Change PIN"
                                                        and b.getState().contains(pyatspi.STATE_ENABLED)])
    check(finish[0].queryAction().doAction(0), "pressing Change PIN did nothing")
    alert = wait_for("the alert", lambda: find(window.getApplication(), "alert"))
    alert_name = alert.name
    check(alert.name == TOO_SHORT_TEXT, "alert named \"%s\", not \"%s\"" % (alert.name, TOO_SHORT_TEXT))
    check(find(alert, "label", TOO_SHORT_TEXT) is not None, "the alert's text is not readable in it")
    wait_for("the focus on the alert's OK",
             lambda: [f for f in focus_events if f[0] == "push button" and f[1] == "OK" and "alert" in f[2]])
    dialog_around = any(f[0] == "push button" and f[1] == "OK" and "dialog" in f[2] for f in focus_events)
    check(dialog_around, "the alert is not inside a dialog: %s" % focus_events)
    press(alert, "push button", "OK")
    wait_for("the alert to close", lambda: find(window.getApplication(), "alert") is None)
    print("alert read and closed: %r; %d text events while typing" % (alert_name, len(text_events)), flush=True)


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    demo, pcscd_sim, driver = sys.argv[1:]
    processes = []
    state = tempfile.mkdtemp(prefix="ombrel-atspi-")
    pcscd_started = False
    manager = None
    started = time.monotonic()
    try:
        start_accessibility_bus(processes)
        # Listeners before the window starts: it learns at once which events are wanted.
        pyatspi.Registry.registerEventListener(on_text_event, "object:text-changed")
        pyatspi.Registry.registerEventListener(on_focus_event, "object:state-changed:focused")

        subprocess.run(["bash", pcscd_sim, "start", "--driver", driver, state, "1", SERIAL], check=True)
        pcscd_started = True
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                           QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software", XDG_RUNTIME_DIR=state)
        manager_log = open(os.path.join(state, "manager.log"), "w")
        manager = subprocess.Popen([demo, "--key-state", state], env=environment,
                                   stdout=manager_log, stderr=subprocess.STDOUT)

        desktop = pyatspi.Registry.getDesktop(0)

        def manager_window():
            # What libatspi keeps of the desktop and the applications is read afresh each time.
            desktop.clear_cache()
            for index in range(desktop.childCount):
                application = desktop.getChildAtIndex(index)
                if application is None:
                    continue
                application.clear_cache()
                if application.get_process_id() == manager.pid and application.childCount > 0:
                    return application.getChildAtIndex(0)
            return None

        window = wait_for("the manager's window on the desktop", manager_window, APP_WAIT)
        print("window listed after %.2f s" % (time.monotonic() - started), flush=True)
        read_the_manager(window)
    except (TimeoutError, GLib.Error, subprocess.CalledProcessError) as error:
        check(False, str(error))
        if manager is not None:
            with open(os.path.join(state, "manager.log")) as log:
                print("--- the manager's last lines ---\n" + "".join([l for l in log.readlines() if "cppbridge" not in l][-40:]), flush=True)
    finally:
        if manager is not None:
            manager.terminate()
            manager.wait(timeout=20)
        if pcscd_started:
            subprocess.run(["bash", pcscd_sim, "stop", state], check=False)
        for process in reversed(processes):
            process.terminate()
            process.wait(timeout=20)
        shutil.rmtree(state, ignore_errors=True)
    print("read in %.2f s" % (time.monotonic() - started), flush=True)
    if failures:
        print("%d checks failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
