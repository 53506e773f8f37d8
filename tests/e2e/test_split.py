"""Splitting a real file from the split tab."""

import unittest

from mizbo_case import MizboCase

KB = 1024
MB = 1024 * KB


class SplitTest(MizboCase):
    def test_pieces_in_kb_and_the_extension_file_land_in_a_new_target_folder(self):
        data = self.make_source("src/movie.bin", 3 * MB + 12345)
        self.set_split_source("src/movie.bin")
        self.app.fill("Edit4", self.win("out", "deeper") + "\\")
        self.set_piece_size_kb(512)
        self.app.key("alt+c")
        self.app.answer("Information", "Return")
        self.assert_piece_set("out/deeper", "movie", data, 512 * KB, ".bin")
        self.assertEqual(self.read("src", "movie.bin"), data)

    def test_count_question_no_writes_nothing_and_the_close_box_goes_on(self):
        data = self.make_source("src/big.dat", 3 * MB + 1)
        self.set_split_source("src/big.dat")
        self.app.fill("Edit4", self.win("pieces"))
        self.set_piece_size_kb(16)  # 193 pieces

        self.app.key("alt+c")
        self.app.answer("Warning", "alt+n")
        self.app.key("alt+c")  # only the question again: No ended the split without a box
        self.app.answer("Warning", "Escape")
        self.assertEqual(self.files_in("pieces"), [])

        self.app.key("alt+c")
        self.app.close_box("Warning")
        self.app.answer("Information", "Return")
        self.assert_piece_set("pieces", "big", data, 16 * KB, ".dat")


if __name__ == "__main__":
    unittest.main()
