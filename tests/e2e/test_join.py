"""Joining pieces that the program itself cut."""

import unittest

from mizbo_case import MizboCase

KB = 1024
MB = 1024 * KB
JOIN_PAGE = 1


class JoinTest(MizboCase):
    def test_join_with_deletion_gives_the_source_back_and_removes_the_piece_set(self):
        data = self.make_source("src/photo.jpeg", 2 * MB + 777, seed=7)
        self.set_split_source("src/photo.jpeg")
        self.app.fill("Edit4", self.win("pieces"))
        self.set_piece_size_kb(300)
        self.app.key("alt+c")
        self.app.answer("Information", "Return")
        self.assert_piece_set("pieces", "photo", data, 300 * KB, ".jpeg")

        self.app.show_page(JOIN_PAGE)
        self.app.key("alt+o")
        self.app.choose_file(self.path("pieces", "photo.001"))
        # Nothing typed for the extension: the extension file beside the pieces gives it.
        self.app.fill("Edit6", self.win("joined"))
        self.app.click("CheckBox1")
        self.app.key("alt+a")
        self.app.answer("Information", "Return")

        self.assertEqual(self.files_in("joined"), ["photo.jpeg"])
        self.assertTrue(self.read("joined", "photo.jpeg") == data, "joined bytes equal the source")
        self.assertEqual(self.files_in("pieces"), [])
        self.assertEqual(self.read("src", "photo.jpeg"), data)


if __name__ == "__main__":
    unittest.main()
