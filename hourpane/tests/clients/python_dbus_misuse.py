"""A python-dbus client that asks more of the wait window server than a
host would: captions that look like markup, many objects over many
connections, many short-lived windows. The test reads its output.

    captions TEXT...      one object; each caption set, painted, read back
    hold CONNECTIONS      objects over that many connections of this one
                          process until the server refuses; holds them until
                          stdin closes
    cycles N              N times: create, caption, show, paint, hide, release

Exits 1 when a call fails that should not."""

import sys

import dbus

SERVICE = "Hourpane.GreenWaitWindow"
IFACE = "Hourpane.GreenWaitWindow"
FACTORY = "Hourpane.ClassFactory"
PROPS = "org.freedesktop.DBus.Properties"
HOOKS = "Hourpane.Testing"
# A call to a server that is serving its clients is answered in milliseconds;
# one that takes this long means the server is stuck.
STUCK = 5


def say(*words):
    print(*words, flush=True)


def create(bus):
    factory = bus.get_object(SERVICE, "/Hourpane/GreenWaitWindow", introspect=False)
    return factory.CreateInstance(dbus_interface=FACTORY, timeout=STUCK)


def paint(bus, path):
    hooks = bus.get_object(SERVICE, "/Hourpane/Testing", introspect=False)
    hooks.Paint(path, dbus_interface=HOOKS, timeout=STUCK)


def captions(texts):
    bus = dbus.SessionBus()
    path = create(bus)
    window = bus.get_object(SERVICE, path)
    props = dbus.Interface(window, PROPS)
    window.StartAnime(0, dbus_interface=IFACE, timeout=STUCK)
    for text in texts:
        props.Set(IFACE, "LabelCaption", text, timeout=STUCK)
        paint(bus, path)
        say("LabelCaption", props.Get(IFACE, "LabelCaption", timeout=STUCK))
    window.Release(dbus_interface=IFACE, timeout=STUCK)
    return 0


def hold(connections):
    buses = [dbus.bus.BusConnection(dbus.bus.BUS_SESSION) for _ in range(connections)]
    created = 0
    while True:
        try:
            create(buses[created % connections])
            created += 1
        except dbus.exceptions.DBusException as refusal:
            say("created", created)
            say("refused", refusal.get_dbus_name(), refusal.get_dbus_message())
            break
    say("holding")
    sys.stdin.read()
    return 0


def cycles(count):
    bus = dbus.SessionBus()
    for i in range(count):
        path = create(bus)
        window = bus.get_object(SERVICE, path, introspect=False)
        window.Set(IFACE, "LabelCaption", dbus.String("Word文章を作成中です・・・", variant_level=1),
                   dbus_interface=PROPS, timeout=STUCK)
        window.StartAnime(0, dbus_interface=IFACE, timeout=STUCK)
        paint(bus, path)
        window.StopAnime(dbus_interface=IFACE, timeout=STUCK)
        window.Release(dbus_interface=IFACE, timeout=STUCK)
    say("cycles", count, path)
    return 0


def main(args):
    if args[0] == "captions":
        return captions(args[1:])
    if args[0] == "hold":
        return hold(int(args[1]))
    if args[0] == "cycles":
        return cycles(int(args[1]))
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
