#!/usr/bin/env python3
"""A print server that hangs: listens on 127.0.0.1, takes every connection
and never answers a byte. Prints its port, then runs until it is stopped or
its lifetime (seconds, the first argument, default 120) is over.

    silent_server.py [LIFETIME]
"""
import socket
import sys
import time

import loopback

lifetime = float(sys.argv[1]) if len(sys.argv) > 1 else 120.0
listener = loopback.listener()
held = []  # kept open, never read from or written to
end = time.monotonic() + lifetime
while time.monotonic() < end:
    try:
        connection, _ = listener.accept()
        held.append(connection)
    except socket.timeout:
        pass
