#!/usr/bin/env python3
"""A static web server for the browser build, on 127.0.0.1 unless told otherwise.

    serve.py SITE [--host H] [--port P] [--tests DIR] [--log]

It answers as a good static host would: the game's files, whose names are made of their
contents, may be kept for good; everything else (the page, the worker, the manifest, the
icons) is asked about again each time and answered "not modified" while it is the same.
Answers are compressed when the browser accepts it: the site's .br or .gz copy made by
scripts/web/site.py, or gzip made here. With --tests, DIR is served under /tests/ beside the
site, with the routes under /http/ that the browser's HTTP tests download from (sizes,
failures, a slow answer, CORS) and a promotion text with its picture. --log prints a line for each answer: "GET /path 200 1234".
"""
import argparse
import email.utils
import functools
import gzip
import hashlib
import http.server
import os
import re
import sys
import threading
import time

COMPRESSED = {}  # path -> (mtime, gzipped bytes)
LOG_LOCK = threading.Lock()
TYPES = {".wasm": "application/wasm", ".js": "text/javascript; charset=utf-8", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json",
         ".json": "application/json", ".png": "image/png", ".txt": "text/plain; charset=utf-8"}
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")  # sandbox.1a2b3c4d5e.wasm


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    tests = None
    log = False
    sent = 0  # bytes of the answer's body

    def log_message(self, *args):
        pass  # quiet; the page's own console says what matters

    def log_request(self, code="-", size="-"):
        if self.log:
            with LOG_LOCK:  # one whole line at a time from the server's threads
                sys.stdout.write("%s %s %s %s\n" % (self.command, self.path, code, self.sent))
                sys.stdout.flush()

    def send(self, status, body=b"", kind="text/plain", headers=()):
        self.sent = len(body) if self.command != "HEAD" else 0
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)


    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        self.sent = 0
        path = self.path.split("?", 1)[0]
        if self.tests and path.startswith("/http/"):
            return self.test_route(path[len("/http/"):])
        if self.tests and path.startswith("/tests/"):
            return self.file(os.path.join(self.tests, path[len("/tests/"):]))
        return self.file(self.translate_path(path if not path.endswith("/") else path + "index.html"))

    def file(self, fs_path):
        if not os.path.isfile(fs_path):
            return self.send(404, b"not found")
        kind = TYPES.get(os.path.splitext(fs_path)[1], "application/octet-stream")
        if CONTENT_NAMED.search(fs_path):
            cache = "public, max-age=31536000, immutable"
        else:
            cache = "no-cache"
        accepted = [a.split(";")[0].strip() for a in self.headers.get("Accept-Encoding", "").split(",")]
        encoding, body = None, None
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(fs_path + suffix):
                encoding = name
                with open(fs_path + suffix, "rb") as f:
                    body = f.read()
                break
        if encoding is None and "gzip" in accepted and not kind.startswith("image/"):
            mtime = os.path.getmtime(fs_path)
            cached = COMPRESSED.get(fs_path)
            if not cached or cached[0] != mtime:
                with open(fs_path, "rb") as f:
                    cached = COMPRESSED[fs_path] = (mtime, gzip.compress(f.read(), 9))
            encoding, body = "gzip", cached[1]
        if body is None:
            with open(fs_path, "rb") as f:
                body = f.read()
        # One tag per file and encoding: a browser that kept a copy is told it still holds.
        tag = '"%s%s"' % (hashlib.sha256(body).hexdigest()[:16], "-" + encoding if encoding else "")
        headers = [("Cache-Control", cache), ("ETag", tag), ("Vary", "Accept-Encoding"),
                   ("Last-Modified", email.utils.formatdate(os.path.getmtime(fs_path), usegmt=True))]
        if encoding:
            headers.append(("Content-Encoding", encoding))
        asked = [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]
        if tag in asked or "*" in asked:
            self.sent = 0
            self.send_response(304)
            for k, v in headers:
                self.send_header(k, v)
            self.end_headers()
            return None
        return self.send(200, body, kind, headers)

    # Routes for the HTTP tests. The page is same-origin with them unless it asks through
    # another host name for this server ("localhost" for "127.0.0.1"): then only /http/cors/
    # answers carry the header that lets it read them.
    def test_route(self, route):
        cors = route.startswith("cors/")
        headers = [("Access-Control-Allow-Origin", "*")] if cors else []
        if cors:
            route = route[len("cors/"):]
        if route == "hello":
            return self.send(200, b"POCETAK!!!hello", headers=headers)
        if route == "promo":
            # A promotion text whose pictures are the site's own icon.
            picture = "http://%s/http/promo.png" % self.headers.get("Host", "127.0.0.1")
            text = ("POCETAK!!!https://store.example/other-gameKRAJ!!!POCETAK2!!!%sKRAJ2!!!"
                    "POCETAK3!!!https://store.example/third-gameKRAJ3!!!POCETAK4!!!%sKRAJ4!!!" % (picture, picture))
            return self.send(200, text.encode(), headers=headers)
        if route == "promo.png":
            with open(os.path.join(self.directory, "icon-512.png"), "rb") as f:
                return self.send(200, f.read(), "image/png", headers=headers)
        if route == "missing":
            return self.send(404, b"no such thing", headers=headers)
        if route.startswith("size/"):
            return self.send(200, b"x" * int(route[5:]), headers=headers)
        if route.startswith("chunked/"):
            return self.chunked(int(route[8:]), headers)
        if route == "slow":
            time.sleep(2)
            return self.send(200, b"late", headers=headers)
        if route == "cut":
            # Promises 1000 bytes, sends 10 and hangs up.
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            for k, v in headers:
                self.send_header(k, v)
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            self.close_connection = True
            return None
        if route == "redirect-ftp":
            return self.send(302, b"", headers=headers + [("Location", "ftp://127.0.0.1/file")])
        return self.send(404, b"no such route")

    def chunked(self, total, headers):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Transfer-Encoding", "chunked")
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        sent = 0
        try:
            while sent < total:
                part = min(64 * 1024, total - sent)
                self.wfile.write(b"%x\r\n" % part + b"y" * part + b"\r\n")
                sent += part
            self.wfile.write(b"0\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True  # the browser stopped reading: it passed the cap


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops reading (a cancelled download, a closed tab) is no fault here.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--tests")
    parser.add_argument("--log", action="store_true")
    a = parser.parse_args()
    handler = functools.partial(Handler, directory=a.site)
    Handler.tests = a.tests
    Handler.log = a.log
    server = QuietServer((a.host, a.port), handler)
    server.daemon_threads = True
    host, port = server.server_address[:2]
    print("serving %s on http://%s:%d/ (Ctrl+C stops)" % (a.site, host, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
