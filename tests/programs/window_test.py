"""The real window, on an X server of its own."""

import ctypes
import signal
import subprocess
import unittest

from program_case import GAME, ProgramCase


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of any event."""
    TYPE = 33
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("first_word", ctypes.c_long), ("rest", ctypes.c_long * 23)]


def press_close_button(display_name, window):
    """Sends what a window manager would; Debian 12's xdotool cannot."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(display_name.encode()))
    message = ClientMessage(type=ClientMessage.TYPE, window=window, format=32,
                            message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0),
                            first_word=xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0))
    xlib.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(message))
    xlib.XCloseDisplay(display)


class WindowTest(ProgramCase):
    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.env["SDL_AUDIODRIVER"] = "none"
        self.env["ASAN_OPTIONS"] = "detect_leaks=0"  # Graphics drivers leak, and are unloaded by then.

    def xdotool(self, *arguments):
        return self.run_program("xdotool", *map(str, arguments)).stdout

    def open_game(self, *options):
        self.game = self.start(GAME, *options)
        self.window = int(self.wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Solitaire$"),
                                        "the window"))

    def wait_for(self, condition, what):
        return self.wait_until(lambda: self.assertIsNone(self.game.poll()) or condition(), what)

    def click(self, x, y, lands_at):
        def landed():
            self.xdotool("mousemove", "--window", self.window, x, y, "click", 1)
            return f"Press at {lands_at}\n" in self.log()

        self.wait_for(landed, f"a press at {lands_at}")

    def test_click_resize_minimise_and_close(self):
        self.open_game("--dev", "--size", "384x640")
        self.click(242, 220, lands_at="100,200")
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", "--sync", self.window, 800, 320)
        self.click(350, 185, lands_at="-200,-100")

        # Nothing is saved until the player's records are read, and a new player's names no language yet, so
        # the game logs the system's then.
        self.wait_for(lambda: "System language" in self.log(), "the player's records")
        save = self.data / "saves" / "SolitaireData.json"
        self.xdotool("windowunmap", self.window)
        self.wait_for(lambda: "Paused" in self.log(), "the pause")
        self.xdotool("windowmap", self.window)
        self.wait_for(lambda: "Resumed" in self.log(), "the resume")
        save.unlink()  # which the pause wrote

        press_close_button(self.env["DISPLAY"], self.window)
        self.assert_closes_cleanly(self.game)
        self.assertTrue(save.exists())

    def test_fits_the_desktop_runs_alone_and_closes_on_a_signal(self):
        self.open_game()
        self.assertIn("432x720", self.xdotool("getwindowgeometry", self.window))
        self.game.send_signal(signal.SIGSTOP)  # so that it makes no files meanwhile
        self.assert_refused((GAME,), "already running")
        self.game.send_signal(signal.SIGCONT)
        self.game.send_signal(signal.SIGINT)
        self.assert_closes_cleanly(self.game)

    def test_a_phone_sized_window_draws_in_software_and_a_signal_saves_it(self):
        # SDL's software rasteriser, in a window of X and in one of memory alone, at a phone's size and more.
        for size, driver, renderer, quit in [("1080x1920", "x11", "software", signal.SIGTERM),
                                             ("1440x2560", "dummy", "software", signal.SIGHUP)]:
            with self.subTest(size=size, driver=driver, signal=quit):
                self.env.update(SDL_VIDEODRIVER=driver, SDL_RENDER_DRIVER=renderer)
                self.game = self.start(GAME, "--size", size)
                self.wait_for(lambda: "System language" in self.log(), "the player's records")
                save = self.data / "saves" / "SolitaireData.json"
                save.unlink(missing_ok=True)
                self.game.send_signal(quit)
                self.assert_closes_cleanly(self.game)
                self.assertTrue(save.exists())
                self.data.joinpath("solitaire.log").unlink()


if __name__ == "__main__":
    unittest.main()
