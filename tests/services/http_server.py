#!/usr/bin/env python3
"""A small web server for the download tests, on 127.0.0.1 and a free port.

It prints its port on the first line of standard output, then serves until it
is stopped. Every request's path is appended to the log file given as the
first argument, one a line, so a test can tell which requests were sent.
With a certificate and key file as second and third arguments it speaks
HTTPS instead.

  /text/NAME          200, the body "body of NAME"
  /nul                200, a body with a NUL byte inside
  /bytes?n=N          200, N bytes of 'x'
  /slow?ms=M          200 after M milliseconds
  /redirect?to=PATH   302 to http://127.0.0.1:PORT/PATH
  /relative?to=PATH   302 with the relative Location PATH
  /lowercase?to=PATH  302 whose header is named "location", as HTTP/2 names it
  /chain/N            302 to /chain/N-1 until 0, which answers 200 "end of chain"
  /loop/N             302 to /loop/N+1, for ever
  /png?w=W&h=H        200, a W x H PNG picture of one colour
  /slowchain?ms=M&n=N after M milliseconds, 302 to the same with n=N-1; n=0
                      answers 200 "end of slow chain"
  /away?to=URL        302 to URL, as given
  /emptyloc           302 with a Location header that names nothing
  /noloc              302 without a Location header
  /longloc            302 whose Location line is longer than 511 characters
  anything else       404
"""
import ssl
import struct
import sys
import time
import threading
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit, parse_qs

LOG_LOCK = threading.Lock()


def png(width, height):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    row = b"\x00" + b"\x20\x80\xe0\xff" * width
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * height))
            + chunk(b"IEND", b""))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def answer(self, status, body=b"", location=None, location_name="Location"):
        self.send_response(status)
        if location is not None:
            self.send_header(location_name, location)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with LOG_LOCK:
            with open(self.server.log_path, "a") as log:
                log.write(self.path + "\n")
        parts = urlsplit(self.path)
        path = parts.path
        query = parse_qs(parts.query)
        scheme = "https" if self.server.tls else "http"
        base = "%s://127.0.0.1:%d" % (scheme, self.server.server_address[1])

        if path.startswith("/text/"):
            self.answer(200, ("body of " + path[len("/text/"):]).encode())
        elif path == "/nul":
            self.answer(200, b"ab\x00cd")
        elif path == "/png":
            self.answer(200, png(int(query["w"][0]), int(query["h"][0])))
        elif path == "/bytes":
            self.answer(200, b"x" * int(query["n"][0]))
        elif path == "/slow":
            time.sleep(int(query["ms"][0]) / 1000.0)
            self.answer(200, b"slow body")
        elif path == "/redirect":
            self.answer(302, location=base + "/" + query["to"][0])
        elif path == "/lowercase":
            self.answer(302, location=base + "/" + query["to"][0], location_name="location")
        elif path == "/relative":
            self.answer(302, location=query["to"][0])
        elif path.startswith("/chain/"):
            n = int(path[len("/chain/"):])
            if n <= 0:
                self.answer(200, b"end of chain")
            else:
                self.answer(302, location="%s/chain/%d" % (base, n - 1))
        elif path.startswith("/loop/"):
            n = int(path[len("/loop/"):])
            self.answer(302, location="%s/loop/%d" % (base, n + 1))
        elif path == "/slowchain":
            ms, n = int(query["ms"][0]), int(query["n"][0])
            time.sleep(ms / 1000.0)
            if n <= 0:
                self.answer(200, b"end of slow chain")
            else:
                self.answer(302, location="%s/slowchain?ms=%d&n=%d" % (base, ms, n - 1))
        elif path == "/away":
            self.answer(302, location=query["to"][0])
        elif path == "/emptyloc":
            self.answer(302, location="")
        elif path == "/noloc":
            self.answer(302)
        elif path == "/longloc":
            self.answer(302, location=base + "/text/" + "y" * 600)
        else:
            self.answer(404, b"not here")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.log_path = sys.argv[1]
    server.tls = len(sys.argv) >= 4
    if server.tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    open(server.log_path, "w").close()
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
