"""A client of the wait window server written with GIO's GDBusProxy, which
caches the properties and keeps them up to date from PropertiesChanged: a
host that polls its proxy sees the click only through that signal.

Prints one line per step; the test reads them. Exits 1 on a timeout."""

import sys

from gi.repository import Gio, GLib

SERVICE = "Hourpane.GreenWaitWindow"
IFACE = "Hourpane.GreenWaitWindow"


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    created = bus.call_sync(SERVICE, "/Hourpane/GreenWaitWindow", "Hourpane.ClassFactory",
                            "CreateInstance", None, GLib.VariantType("(o)"),
                            Gio.DBusCallFlags.NONE, -1, None)
    path = created.unpack()[0]
    proxy = Gio.DBusProxy.new_sync(bus, Gio.DBusProxyFlags.NONE, None, SERVICE, path, IFACE, None)
    print("cached IsCencelButtonClicked", proxy.get_cached_property("IsCencelButtonClicked").unpack(),
          flush=True)
    proxy.call_sync("StartAnime", GLib.Variant("(i)", (0,)), Gio.DBusCallFlags.NONE, -1, None)

    loop = GLib.MainLoop()
    proxy.connect("g-properties-changed", lambda *args: loop.quit())
    # The user's click, through the test build's hooks.
    bus.call_sync(SERVICE, "/Hourpane/Testing", "Hourpane.Testing", "PressCancelButton",
                  GLib.Variant("(o)", (path,)), None, Gio.DBusCallFlags.NONE, -1, None)
    GLib.timeout_add(10000, loop.quit)
    loop.run()
    clicked = proxy.get_cached_property("IsCencelButtonClicked").unpack()
    print("cached IsCencelButtonClicked", clicked, flush=True)
    proxy.call_sync("Release", None, Gio.DBusCallFlags.NONE, -1, None)
    return 0 if clicked else 1


if __name__ == "__main__":
    sys.exit(main())
