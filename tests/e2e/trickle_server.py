#!/usr/bin/env python3
"""A print server that answers a document slowly: passes everything between
its clients on 127.0.0.1 and a real print server (its Unix socket), until a
client has sent more than THRESHOLD bytes on its connection (a document);
from then on each byte of the server's answers on that connection reaches
the client PAUSE seconds after the one before. Prints its port, then runs
until its lifetime (seconds) is over.

    trickle_server.py SOCKET [LIFETIME [THRESHOLD [PAUSE]]]
"""
import socket
import sys
import threading
import time

import loopback

target = sys.argv[1]
lifetime = float(sys.argv[2]) if len(sys.argv) > 2 else 90.0
threshold = int(sys.argv[3]) if len(sys.argv) > 3 else 6000
pause = float(sys.argv[4]) if len(sys.argv) > 4 else 0.2
end = time.monotonic() + lifetime


def up(client, server, sent):
    """The client's requests, at once; counts what it sent."""
    try:
        while time.monotonic() < end:
            data = client.recv(65536)
            if not data:
                break
            sent[0] += len(data)
            server.sendall(data)
    except OSError:
        pass
    try:
        server.shutdown(socket.SHUT_WR)
    except OSError:
        pass


def down(client, server, sent):
    """The server's answers: at once, or a byte at a time after a document."""
    try:
        while time.monotonic() < end:
            data = server.recv(65536)
            if not data:
                break
            if sent[0] <= threshold:
                client.sendall(data)
                continue
            for byte in data:
                if time.monotonic() >= end:
                    return
                client.sendall(bytes([byte]))
                time.sleep(pause)
    except OSError:
        pass
    finally:
        client.close()
        server.close()


listener = loopback.listener()
while time.monotonic() < end:
    try:
        connection, _ = listener.accept()
    except socket.timeout:
        continue
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(target)
    counted = [0]
    for part in (up, down):
        threading.Thread(target=part, args=(connection, upstream, counted), daemon=True).start()
