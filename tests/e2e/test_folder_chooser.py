"""The folder chooser, opened with Alt+S, fills the split tab's target folder."""

import os
import unittest

from mizbo_case import MizboCase

KB = 1024
CHOOSER = "选择文件夹"


class FolderChooserTest(MizboCase):
    def before_start(self):
        # The chooser lists the start-up folder as it was when the program started.
        os.makedirs(os.path.join(self.work, "chosen"))

    def test_folder_opened_in_the_chooser_receives_the_pieces(self):
        data = self.make_source("src/notes.txt", 200 * KB + 5, seed=3)
        self.set_split_source("src/notes.txt")
        self.set_piece_size_kb(64)

        self.app.key("alt+s")
        chooser = self.session.wait_window(CHOOSER, self.app.process.pid)
        places = self.app.chooser
        # The list opens on the start-up folder, whose only subfolder is the last entry.
        self.session.click(chooser, *_first_item(places))
        self.app.key("End", "Return")
        self.session.click(chooser, *places["Button1"].centre)
        self.app.back_from(chooser)

        self.app.key("alt+c")
        self.app.answer("Information", "Return")
        self.assert_piece_set(os.path.join("work", "chosen"), "notes", data, 64 * KB, ".txt")
        self.assertEqual(self.files_in("src"), ["notes.txt"])


def _first_item(places):
    x, y, width, _ = places["DirectoryListBox1"].rect
    return x + width // 2, y + 8


if __name__ == "__main__":
    unittest.main()
