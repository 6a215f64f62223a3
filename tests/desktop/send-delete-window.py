#!/usr/bin/python3
# send-delete-window.py WINDOW: asks a window to close with the WM_DELETE_WINDOW message that a frame's close button sends.
import sys

from Xlib import X, display, protocol

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1], 0))
delete = screen.intern_atom("WM_DELETE_WINDOW")
# A client that does not take the message would have to be destroyed instead, which is another way to go.
if delete not in (window.get_wm_protocols() or []):
    sys.exit(f"window {sys.argv[1]} does not take WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(window=window, client_type=screen.intern_atom("WM_PROTOCOLS"),
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
screen.flush()
