"""The whole split driven from the keyboard alone, once the fields are filled."""

import os
import unittest

from mizbo_case import MizboCase

KB = 1024
CHOOSER = "选择文件夹"


class KeyboardTest(MizboCase):
    def before_start(self):
        os.makedirs(os.path.join(self.work, "chosen"))

    def test_the_chooser_and_the_split_button_answer_tab_and_enter(self):
        data = self.make_source("src/notes.txt", 100 * KB + 1, seed=5)
        self.set_split_source("src/notes.txt")
        self.set_piece_size_kb(64)

        self.app.key("alt+s")
        chooser = self.session.wait_window(CHOOSER, self.app.process.pid)
        # The drive box has the focus: two Tabs reach the list, past OK.
        self.app.key("Tab", "Tab", "End", "Return")
        self.app.key("shift+Tab", "Return")
        self.app.back_from(chooser)

        # From the piece size: the unit button, then the split button.
        self.app.key("Tab", "Tab", "Return")
        self.app.answer("Information", "Return")
        self.assert_piece_set(os.path.join("work", "chosen"), "notes", data, 64 * KB, ".txt")


if __name__ == "__main__":
    unittest.main()
