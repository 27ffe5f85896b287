"""A tab that is an emulated phone, and the eyes and fingers of whoever holds it."""

import base64
import json
import time

from chromium import PATIENCE_SECONDS

WIDTH, HEIGHT, PIXEL_RATIO = 360, 780, 3


class Phone:
    """Positions are in CSS pixels from the top left. The game is only ever looked at, and touched through the browser."""

    def __init__(self, browser):
        self._browser = browser
        self._target = browser.call("Target.createTarget", url="about:blank")["targetId"]
        self._session = browser.call("Target.attachToTarget", targetId=self._target, flatten=True)["sessionId"]
        self.call("Emulation.setDeviceMetricsOverride",
                  width=WIDTH, height=HEIGHT, deviceScaleFactor=PIXEL_RATIO, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        for domain in "Page", "Runtime", "Log":
            self.call(f"{domain}.enable")

    def call(self, method, **params):
        return self._browser.call(method, self._session, **params)

    def evaluate(self, expression):
        answer = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in answer:
            raise RuntimeError(f"{expression}: {answer['result'].get('description')}")
        return answer["result"].get("value")

    def visit(self, url):
        """Visiting the same address again reloads it."""
        loads = len(self.events("Page.loadEventFired"))
        self.call("Page.navigate", url=url)
        self.wait_for("the page", lambda: len(self.events("Page.loadEventFired")) > loads)

    def wait_for(self, what, look):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (found := look()):
            if time.monotonic() > deadline:
                raise AssertionError(f"waited in vain for {what}; errors: {self.errors()}; page: {self.message()!r}")
            time.sleep(0.05)
        return found

    def find(self, name, pressable=False):
        """The game's first shown object whose path ends in `name`."""
        for shown in self.evaluate("window.zelvantra?.tree() ?? []"):
            if f"/{shown['path']}".endswith(f"/{name}") and (shown["pressable"] or not pressable):
                return {**shown, "x": shown["x"] / PIXEL_RATIO, "y": HEIGHT - shown["y"] / PIXEL_RATIO}
        return None

    def see(self, name, pressable=False):
        """Waits until the object is shown and has come to rest."""
        def at_rest():
            before = self.find(name, pressable)
            self.wait_frames(2)
            after = self.find(name, pressable)
            return before and after and abs(before["x"] - after["x"]) + abs(before["y"] - after["y"]) < 1 and after
        return self.wait_for(name, at_rest)

    def press(self, name):
        button = self.see(name, pressable=True)
        self.drag([(button["x"], button["y"])])

    def drag(self, points):
        for index, (x, y) in enumerate(points):
            self.call("Input.dispatchTouchEvent", type="touchMove" if index else "touchStart",
                      touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def wait_frames(self, count):
        for _ in range(count):
            self.evaluate("new Promise(requestAnimationFrame)")

    def message(self):
        return self.evaluate("document.getElementById('message')?.textContent")

    def stored(self, name):
        return self.evaluate(f"localStorage.getItem({json.dumps('zelvantra/' + name)})") or ""

    def downloaded(self):
        """The paths of the page and of all that it has fetched."""
        return self.evaluate("['/index.html', ...performance.getEntriesByType('resource')"
                             ".map(entry => new URL(entry.name).pathname)]")

    def screenshot(self, path):
        path.write_bytes(base64.b64decode(self.call("Page.captureScreenshot")["data"]))

    def events(self, method):
        return [event["params"] for event in self._browser.events
                if event["method"] == method and event.get("sessionId") == self._session]

    def errors(self):
        """What the console has shown in red, and WebGL's complaints, which are only warnings there."""
        entries = [event["entry"] for event in self.events("Log.entryAdded")]
        return [
            *(entry["text"] for entry in entries if entry["level"] == "error" or "INVALID_" in entry["text"]),
            *(event["args"] for event in self.events("Runtime.consoleAPICalled") if event["type"] == "error"),
            *(event["exceptionDetails"] for event in self.events("Runtime.exceptionThrown")),
        ]
