#!/usr/bin/env python3
"""A print server that refuses every request with one HTTP status: listens
on 127.0.0.1, reads each request (headers and body) and answers it with
STATUS and an empty body. Prints its port, then runs until it is stopped or
its lifetime (seconds, the second argument, default 60) is over.

    status_server.py STATUS [LIFETIME]
"""
import http.server
import sys
import threading
import time

status = int(sys.argv[1])
lifetime = float(sys.argv[2]) if len(sys.argv) > 2 else 60.0


class Refusing(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = 5  # a client that stops sending is let go

    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        self.send_response(status)
        self.send_header("Content-Length", "0")
        self.end_headers()

    do_GET = do_POST = do_PUT = do_HEAD = answer

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Refusing)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
time.sleep(lifetime)
