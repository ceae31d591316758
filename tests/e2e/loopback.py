"""The listening socket of the end-to-end tier's scripted servers.

Bound to a free port on loopback, its port printed on the first line of
standard output for the calling script; accept() wakes every 0.2 s so that
a server can check its own end.
"""
import socket


def listener():
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("127.0.0.1", 0))
    sock.listen(16)
    sock.settimeout(0.2)
    print(sock.getsockname()[1], flush=True)
    return sock
