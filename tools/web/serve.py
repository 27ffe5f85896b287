"""Serves the game's static files, for playing and testing. Any web host does as well."""

import argparse
import functools
import http.server
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")  # A new build shows at the next reload.
        super().end_headers()

    def log_message(self, *_):
        pass


def make_server(folder, address, port):
    return http.server.ThreadingHTTPServer((address, port), functools.partial(Handler, directory=folder))


def address_on_network():
    """The address from which this machine would reach others. Connecting a datagram socket sends nothing."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))
        except OSError:
            return socket.gethostname()
        return probe.getsockname()[0]


def main():
    parser = argparse.ArgumentParser(prog="./play --web", description="Builds the game for browsers and serves it.")
    parser.add_argument("folder", help=argparse.SUPPRESS)
    parser.add_argument("--host", action="store_true", help="let a phone on the same network reach it")
    parser.add_argument("--port", type=int, default=8080, help="a browser keeps saves by address and port (8080)")
    options = parser.parse_args()

    try:
        server = make_server(options.folder, "0.0.0.0" if options.host else "127.0.0.1", options.port)
    except (OSError, OverflowError) as error:
        sys.exit(f"{parser.prog}: cannot serve on port {options.port} ({error}); choose another with --port")
    print(f"Play at http://localhost:{server.server_port}/")
    if options.host:
        print(f"On a phone: http://{address_on_network()}:{server.server_port}/")
    print("Ctrl+C stops the server.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
