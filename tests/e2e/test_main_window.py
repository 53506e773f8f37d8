"""The window that people see when they start mizbo."""

import re
import unittest

from mizbo_case import MizboCase
from xsession import wait_for

SILVER = (192, 192, 192)  # the ground of every text picture, never painted
DARK_BROWN = (128, 64, 0)  # the field labels' text


class MainWindowTest(MizboCase):
    def drawn_window(self):
        """The window's pixels once it is drawn: the banner shades through many colours."""

        def probe():
            picture = self.session.capture(self.app.window)
            banner = picture.crop(*self.app.rect("Image1")).colours()
            page = picture.crop(*self.app.rect("PageControl1")).colours()
            return len(banner) > 20 and len(page) > 5 and picture

        return wait_for("the window to be drawn", probe)

    def test_opens_with_its_caption_size_and_place_and_is_drawn(self):
        session, window = self.session, self.app.window
        self.assertEqual(session.title(window), "Mizbo1.31beta")
        x, y, width, height = session.client_geometry(window)
        self.assertEqual((width, height), (405, 268))
        left, _, top, _ = session.frame_extents(window)
        self.assertEqual((x - left, y - top), (199, 126))

        hints = session.tool(["xprop", "-id", str(window), "WM_NORMAL_HINTS"])[1]
        fixed = [tuple(map(int, m)) for m in
                 re.findall(r"program specified (?:minimum|maximum) size: (\d+) by (\d+)", hints)]
        self.assertEqual(fixed, [(405, 268), (405, 268)], "a window of fixed size")
        self.drawn_window()

    def test_field_labels_show_their_text_with_the_page_through_their_ground(self):
        picture = self.drawn_window()
        for name in ("Image2", "Image3", "Image4", "Image5", "Image12"):
            colours = picture.crop(*self.app.rect(name)).colours()
            self.assertIn(DARK_BROWN, colours, f"{name}: its text")
            self.assertNotIn(SILVER, colours, f"{name}: its ground is not painted")


if __name__ == "__main__":
    unittest.main()
