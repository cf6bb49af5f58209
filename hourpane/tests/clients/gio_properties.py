"""A GIO client that reaches for properties the interface does not have:
objectName, which every Qt object has, on an object and on the factory,
with and without the interface's name. Prints one line per access, its
value or the name of the error the server answered; the test reads them."""

import sys

from gi.repository import Gio, GLib

SERVICE = "Hourpane.GreenWaitWindow"
IFACE = "Hourpane.GreenWaitWindow"
FACTORY_PATH = "/Hourpane/GreenWaitWindow"
PROPS = "org.freedesktop.DBus.Properties"


def call(bus, path, member, args, reply):
    try:
        result = bus.call_sync(SERVICE, path, PROPS, member, args, reply, Gio.DBusCallFlags.NONE, 5000, None)
        return str(result.unpack()[0]) if result.n_children() else "done"
    except GLib.Error as error:
        return Gio.DBusError.get_remote_error(error)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    created = bus.call_sync(SERVICE, FACTORY_PATH, "Hourpane.ClassFactory", "CreateInstance", None,
                            GLib.VariantType("(o)"), Gio.DBusCallFlags.NONE, 5000, None)
    path = created.unpack()[0]
    value = GLib.VariantType("(v)")
    for where, target, interface, name in [
            ("object", path, IFACE, "LabelCaption"),
            ("object", path, IFACE, "objectName"),
            ("object", path, "", "objectName"),
            ("factory", FACTORY_PATH, "Hourpane.ClassFactory", "objectName"),
            ("factory", FACTORY_PATH, "", "objectName")]:
        print("Get", where, interface or "-", name, call(bus, target, "Get", GLib.Variant("(ss)", (interface, name)),
                                                         value), flush=True)
    for where, target, interface in [("object", path, IFACE), ("object", path, ""),
                                     ("factory", FACTORY_PATH, "Hourpane.ClassFactory")]:
        args = GLib.Variant("(ssv)", (interface, "objectName", GLib.Variant("s", "renamed")))
        print("Set", where, interface or "-", "objectName", call(bus, target, "Set", args, None), flush=True)
    bus.call_sync(SERVICE, path, IFACE, "Release", None, None, Gio.DBusCallFlags.NONE, 5000, None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
