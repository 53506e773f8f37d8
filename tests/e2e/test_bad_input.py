"""A piece size that is not a number is refused, and the window goes on working."""

import unittest

from mizbo_case import MizboCase

KB = 1024


class BadInputTest(MizboCase):
    def test_abc_as_piece_size_warns_clears_the_field_and_the_split_still_works(self):
        data = self.make_source("src/data.bin", 300 * KB, seed=5)
        self.set_split_source("src/data.bin")
        self.app.fill("Edit4", self.win("out"))
        self.app.click("Button7")  # KB
        self.app.click("Edit5")
        self.session.type_text("abc")
        self.app.answer("Warning", "Return")

        # Typed into what is left of the field: only an emptied one gives a valid size.
        self.app.click("Edit5")
        self.session.type_text("64")
        self.app.key("alt+c")
        self.app.answer("Information", "Return")
        self.assert_piece_set("out", "data", data, 64 * KB, ".bin")


if __name__ == "__main__":
    unittest.main()
