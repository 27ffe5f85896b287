"""The files in build/web, served as they are, on an emulated phone. SHOTS=FOLDER keeps screenshots."""

import gzip
import json
import math
import os
import re
import shutil
import tempfile
import threading
import unittest
from pathlib import Path

from chromium import Chromium
from phone import HEIGHT, PIXEL_RATIO, WIDTH, Phone
from serve import make_server

SITE = Path(__file__).resolve().parents[2] / "build" / "web"
FALLBACK_FONT = "/fonts/wqy-microhei.ttc"
# Lines that the SDK writes at error level by design: the revision that it was built from, so that it is in every
# log; the no-touch interstitial's announcement; and what is asked of the ads before they have started.
SDK_NOTICE = re.compile(r' \[Error\] (\{"Zelvantra":\s*"\w+"\}|\{\}|NoTouchInterstitialController active!|'
                        r'Called Before SDK Initialization : .*)$')


# Fills the page's local storage to the last byte with keys of its own, and says whether it is full.
FILL_STORAGE = """(() => {
    for (let size = 1 << 22; size > 0; size >>= 1) {
        for (let key = 0; ; ++key) {
            try { localStorage.setItem(`junk/${size}/${key}`, 'x'.repeat(size)); } catch { break; }
        }
    }
    try { localStorage.setItem('junk/last', 'x'); return 'room left'; } catch { return 'full'; }
})()"""
EMPTY_STORAGE = ("Object.keys(localStorage).filter(key => key.startsWith('junk/'))"
                 ".forEach(key => localStorage.removeItem(key))")


class PhoneTest(unittest.TestCase):
    def setUp(self):
        self.site = Path(self.enterContext(tempfile.TemporaryDirectory())) / "site"
        shutil.copytree(SITE, self.site)
        self.write_json("settings.json", {})
        server = self.enterContext(make_server(self.site, "127.0.0.1", 0))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        self.url = f"http://localhost:{server.server_port}/"

    def write_json(self, name, value):
        (self.site / name).write_text(json.dumps(value))

    def start_browser(self, *flags):
        browser = Chromium(*flags)
        self.addCleanup(browser.close)
        return browser

    def shot(self, phone, name):
        if folder := os.environ.get("SHOTS"):
            phone.screenshot(Path(folder) / f"{name}.png")

    def assert_no_errors(self, phone):
        self.assertEqual(phone.errors(), [])
        log = (phone.stored("state/zelvantra.log.1") + phone.stored("state/zelvantra.log")).splitlines()
        self.assertTrue(log)
        failures = [line for line in log if re.search(r" \[(Error|Assert|Exception)\] ", line)]
        self.assertEqual([line for line in failures if not SDK_NOTICE.search(line)], [])

    def open_circle(self, phone):
        phone.press("Draw")
        phone.press("DrawCircle")
        return phone.see("CenterPoint")

    def test_a_circle_is_judged_and_its_score_outlives_a_reload(self):
        phone = Phone(self.start_browser())
        phone.visit(self.url)
        phone.see("ContinueButton", pressable=True)
        self.shot(phone, "consent")
        phone.press("ContinueButton")
        phone.see("PlayButton", pressable=True)
        self.shot(phone, "menu")
        self.assertEqual(phone.evaluate("zelvantra.AL.currentCtx.audioCtx.state"), "running")

        dot = self.open_circle(phone)
        self.shot(phone, "circle")
        angles = [math.radians(degrees) for degrees in range(0, 380, 8)]
        phone.drag([(dot["x"] + 110 * math.cos(angle), dot["y"] + 114 * math.sin(angle)) for angle in angles])
        phone.see("RetryButton", pressable=True)
        self.shot(phone, "result")
        best = phone.see("NewBest/Score")["text"]
        self.assertRegex(best, r"^9\d\.\d")
        self.assertEqual(phone.evaluate("[scrollX, scrollY, visualViewport.scale, `${getSelection()}`]"), [0, 0, 1, ""])

        phone.visit(self.url)
        self.open_circle(phone)
        self.assertEqual(phone.see("HighScore/Score")["text"], best)
        self.assert_no_errors(phone)

    def test_the_first_download_is_small_and_fills_the_screen_round_the_notch(self):
        phone = Phone(self.start_browser())
        phone.visit(self.url)
        phone.press("ContinueButton")
        downloaded = set(phone.downloaded())
        self.assertIn("/zelvantra.wasm", downloaded)
        self.assertNotIn(FALLBACK_FONT, downloaded)
        size = sum(len(gzip.compress((self.site / path[1:]).read_bytes(), 6)) for path in downloaded)
        self.assertLessEqual(size, 3_000_000)
        self.assertEqual(phone.evaluate("[canvas.width, canvas.height]"), [WIDTH * PIXEL_RATIO, HEIGHT * PIXEL_RATIO])

        notch = 44
        top = phone.see("SettingsButton", pressable=True)["y"]
        phone.call("Emulation.setSafeAreaInsetsOverride", insets={"top": notch, "bottom": 30})
        phone.wait_frames(3)
        self.shot(phone, "notch")
        self.assertAlmostEqual(phone.see("SettingsButton")["y"], top + notch, delta=1)
        self.assert_no_errors(phone)

    def test_the_page_hands_over_to_the_games_own_loading_screen_at_once(self):
        phone = Phone(self.start_browser())
        phone.visit(self.url)
        mark = phone.wait_for("the game's loading screen", lambda: phone.find("LoadingScreen/Logo/Mark"))
        caption = phone.find("LoadingScreen/Caption")
        cover = phone.evaluate("""(() => {
            const middle = element => {
              const box = element.getBoundingClientRect();
              return {x: box.x + box.width / 2, y: box.y + box.height / 2};
            };
            return {visibility: getComputedStyle(cover).visibility, mark: middle(logo.querySelector('img')),
                    caption: middle(document.getElementById('caption'))};
        })()""")
        self.assertEqual(cover["visibility"], "hidden", "by the game's first frame")
        for name, drawn in ("mark", mark), ("caption", caption):
            self.assertAlmostEqual(cover[name]["x"], drawn["x"], delta=3, msg=name)
            self.assertAlmostEqual(cover[name]["y"], drawn["y"], delta=3, msg=name)

    def test_the_trophies_are_shared_with_their_picture(self):
        phone = Phone(self.start_browser())
        # Stands in for the share sheet, which would wait for the player's choice, and notes what it was given.
        phone.call("Page.addScriptToEvaluateOnNewDocument", source="""
            navigator.canShare = data => (data.files ?? []).every(file => file.type === 'image/png');
            navigator.share = async data => {
              const files = await Promise.all((data.files ?? []).map(async file =>
                  [file.name, file.type, new TextDecoder().decode((await file.arrayBuffer()).slice(1, 4))]));
              window.shared = {text: data.text, files};
            };""")
        phone.visit(self.url)
        phone.press("ContinueButton")
        phone.press("TrophyButton")
        phone.press("ShareButton")
        shared = phone.wait_for("a share", lambda: phone.evaluate("window.shared"))
        self.assertIn("Can you beat them?", shared["text"])
        self.assertEqual(shared["files"], [["share.png", "image/png", "PNG"]])
        self.assertFalse(phone.stored("data/share.png"))
        self.assert_no_errors(phone)

    def test_a_second_tab_takes_the_saves_over(self):
        browser = self.start_browser()
        first = Phone(browser)
        first.visit(self.url)
        first.press("ContinueButton")
        first.see("PlayButton", pressable=True)

        second = Phone(browser)
        second.visit(self.url)
        second.see("PlayButton", pressable=True)  # No consent dialog covers it: the first tab has saved the answer.
        self.assertIn("another tab", first.wait_for("a message", first.message))
        self.assertIn("another tab", first.evaluate("zelvantra.page.storage.write('data/x', new Uint8Array(1))"))
        self.assert_no_errors(second)

    def test_one_tab_saves_also_when_the_storage_was_full_as_they_started(self):
        browser = self.start_browser()
        first = Phone(browser)
        first.visit(self.url)
        first.press("ContinueButton")
        first.see("PlayButton", pressable=True)
        first.evaluate("localStorage.removeItem('zelvantra/owner')")
        self.assertEqual(first.evaluate(FILL_STORAGE), "full")
        first.visit(self.url)
        first.see("PlayButton", pressable=True)
        second = Phone(browser)
        second.visit(self.url)
        second.see("PlayButton", pressable=True)

        second.evaluate(EMPTY_STORAGE)
        write = "zelvantra.page.storage.write('data/x', new Uint8Array(1))"
        first.evaluate(write)
        self.assertEqual(second.evaluate(write), "")
        self.assertIn("another tab", first.wait_for("a message", first.message))
        self.assertIn("another tab", first.evaluate(write))

    def test_the_player_is_told_once_that_progress_cannot_be_saved_and_once_that_it_is_again(self):
        phone = Phone(self.start_browser())
        phone.visit(self.url)
        phone.press("ContinueButton")
        phone.see("PlayButton", pressable=True)
        self.assertEqual(phone.evaluate(FILL_STORAGE), "full")
        self.open_circle(phone)

        def toast():
            shown = phone.find("Toast/Text")
            return shown and shown["text"]
        self.assertEqual(phone.wait_for("the toast", toast), "Your progress can't be saved right now!")
        phone.evaluate(EMPTY_STORAGE)
        self.assertEqual(phone.wait_for("the next toast", lambda: toast() != "Your progress can't be saved right now!"
                                        and toast()), "Your progress is saved again")
        # The log lives in the same storage, so only the second line of the two can be kept.
        self.assertIn("preferences.json is saved again", phone.stored("state/zelvantra.log"))

    def test_settings_that_cannot_be_used_are_logged_and_the_game_plays_without_them(self):
        (self.site / "settings.json").write_text('{\n"ads": }')
        phone = Phone(self.start_browser())
        phone.visit(self.url)
        phone.press("ContinueButton")
        phone.see("PlayButton", pressable=True)
        log = phone.stored("state/zelvantra.log")
        self.assertIn("settings.json beside this page cannot be used (not JSON at line 2)", log)

    def test_the_page_says_why_it_cannot_start(self):
        cases = [
            ("WebGL2", ["--disable-webgl2"], lambda: None),
            ("could not be downloaded", [], (self.site / "zelvantra.wasm").unlink),
        ]
        for index, (reason, flags, damage) in enumerate(cases):
            with self.subTest(reason):
                damage()
                phone = Phone(self.start_browser(*flags))
                phone.visit(self.url)
                self.assertIn(reason, phone.wait_for("a message", phone.message))
                self.shot(phone, f"failure{index}")
