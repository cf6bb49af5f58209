"""A client of the wait window server written with python-dbus, the way a
script of someone else's would use it: proxies built from the objects'
introspection, plain Python values, the change signal on a GLib main loop.

Prints one line per step; the test reads them. Exits 1 on a timeout."""

import sys

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "Hourpane.GreenWaitWindow"
IFACE = "Hourpane.GreenWaitWindow"
PROPS = "org.freedesktop.DBus.Properties"


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    factory = bus.get_object(SERVICE, "/Hourpane/GreenWaitWindow")
    path = factory.CreateInstance(dbus_interface="Hourpane.ClassFactory")
    window = bus.get_object(SERVICE, path)
    props = dbus.Interface(window, PROPS)

    props.Set(IFACE, "ButtonVisible", False)
    print("ButtonVisible", props.Get(IFACE, "ButtonVisible"), flush=True)
    props.Set(IFACE, "ButtonVisible", True)
    props.Set(IFACE, "LabelCaption", "帳票を作成中です・・・")
    print("LabelCaption", props.Get(IFACE, "LabelCaption"), flush=True)
    window.StartAnime(0, dbus_interface=IFACE)

    loop = GLib.MainLoop()
    seen = []

    def changed(interface, values, invalidated):
        if "IsCencelButtonClicked" in values:
            seen.append(bool(values["IsCencelButtonClicked"]))
            loop.quit()

    window.connect_to_signal("PropertiesChanged", changed, dbus_interface=PROPS)
    # The user's click, through the test build's hooks.
    hooks = bus.get_object(SERVICE, "/Hourpane/Testing")
    hooks.PressCancelButton(path, dbus_interface="Hourpane.Testing")
    GLib.timeout_add(10000, loop.quit)
    loop.run()
    if not seen:
        print("timeout", flush=True)
        return 1
    print("PropertiesChanged IsCencelButtonClicked", seen[0], flush=True)
    print("IsCencelButtonClicked", props.Get(IFACE, "IsCencelButtonClicked"), flush=True)
    window.Release(dbus_interface=IFACE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
