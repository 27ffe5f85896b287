"""Chromium without a window, driven over the DevTools protocol."""

import itertools
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading

# Only a limit on waiting for what is broken: software graphics on a busy machine are slow.
PATIENCE_SECONDS = 120

FLAGS = [
    "--headless", "--remote-debugging-pipe", "--no-first-run", "--mute-audio", "--disable-dev-shm-usage",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=document-user-activation-required",
    "--disable-quic", "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


class Chromium:
    """A browser with a profile of its own. `events` collects what it says unasked."""

    def __init__(self, *flags):
        program = os.environ.get("CHROMIUM") or shutil.which("chromium")
        if not program:
            raise RuntimeError("there is no chromium on the PATH; install it, or name it in CHROMIUM")
        self._profile = tempfile.TemporaryDirectory(prefix="zelvantra-", ignore_cleanup_errors=True)
        command = [program, *FLAGS, *flags, f"--user-data-dir={self._profile.name}"]
        if os.geteuid() == 0:
            command.append("--no-sandbox")  # It will not start as root otherwise.
        # It listens on descriptor 3 and answers on 4.
        self._process = subprocess.Popen(["sh", "-c", 'exec "$@" 3<&0 4>&1 </dev/null >/dev/null 2>&1', "sh", *command],
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._ids = itertools.count(1)
        self._answers = queue.Queue()
        self.events = []
        self._listener = threading.Thread(target=self._listen, daemon=True)
        self._listener.start()

    def close(self):
        self._process.stdin.close()
        try:
            self._process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self._process.kill()
        self._listener.join(PATIENCE_SECONDS)
        self._process.stdout.close()
        self._profile.cleanup()

    def call(self, method, session=None, **params):
        message = {"id": next(self._ids), "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._process.stdin.write(json.dumps(message).encode() + b"\0")
        self._process.stdin.flush()
        answer = self._answers.get(timeout=PATIENCE_SECONDS)
        if "error" in answer:
            raise RuntimeError(f"{method}: {answer['error']['message']}")
        return answer["result"]

    def _listen(self):
        unread = b""
        while chunk := self._process.stdout.read1():
            *messages, unread = (unread + chunk).split(b"\0")
            for message in map(json.loads, messages):
                (self._answers.put if "id" in message else self.events.append)(message)
        self._answers.put({"error": {"message": "the browser has gone"}})
