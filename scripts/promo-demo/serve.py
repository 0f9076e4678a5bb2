#!/usr/bin/env python3
"""Serves the demo promotion on 127.0.0.1: the remote text at /promo.txt and the picture it
names at /rocket-hop.png. Picks a free port and writes the text's address to the file given,
so the caller knows where to point the game. Every request is logged on stderr."""
import functools
import http.server
import os
import sys

import make_picture


def promo_text(base):
    # The shape a real remote text has: some words, then the four marked fields.
    return (
        "Promotion for the sandbox, demo server.\n"
        "POCETAK!!!https://example.com/rocket-hopKRAJ!!!\n"
        f"POCETAK2!!!{base}/rocket-hop.pngKRAJ2!!!\n"
        "POCETAK3!!!https://example.com/rocket-hop-againKRAJ3!!!\n"
        f"POCETAK4!!!{base}/rocket-hop.pngKRAJ4!!!\n"
    )


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: serve.py FOLDER ADDRESS_FILE")
    folder, address_file = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "rocket-hop.png"), "wb") as f:
        f.write(make_picture.png(make_picture.draw()))
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    with open(os.path.join(folder, "promo.txt"), "w", encoding="utf-8") as f:
        f.write(promo_text(base))
    # Written last and renamed into place: whoever sees the file can use the server.
    with open(address_file + ".part", "w", encoding="utf-8") as f:
        f.write(base + "/promo.txt\n")
    os.replace(address_file + ".part", address_file)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
