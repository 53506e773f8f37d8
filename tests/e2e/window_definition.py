"""Places of the controls, read from a Qt Designer window definition (.ui)."""

import xml.etree.ElementTree as ElementTree


class Control:
    def __init__(self, name, kind, rect, page):
        self.name = name
        self.kind = kind
        self.rect = rect  # (x, y, width, height): in its tab page when page is set, else the window
        self.page = page  # index of the tab page that holds it, or None

    @property
    def centre(self):
        x, y, width, height = self.rect
        return x + width // 2, y + height // 2


class WindowDefinition:
    def __init__(self, path):
        window = ElementTree.parse(path).getroot().find("widget")
        self.caption = _property(window, "windowTitle").find("string").text
        self.controls = {}
        self._collect(window, (0, 0), None)

    def __getitem__(self, name):
        return self.controls[name]

    def _collect(self, parent, origin, page):
        pages = 0
        for child in parent.findall("widget"):
            rect = _rect(child)
            if rect is None:
                # A tab page: Qt places it below the tab bar; its children count from it.
                self._collect(child, (0, 0), pages)
                pages += 1
                continue
            rect = (origin[0] + rect[0], origin[1] + rect[1], rect[2], rect[3])
            name = child.get("name")
            self.controls[name] = Control(name, child.get("class"), rect, page)
            self._collect(child, rect[:2], page)

    def tab_widget(self):
        return next(c for c in self.controls.values() if c.kind == "QTabWidget")


def _property(widget, name):
    return next((p for p in widget.findall("property") if p.get("name") == name), None)


def _rect(widget):
    prop = _property(widget, "geometry")
    if prop is None:
        return None
    rect = prop.find("rect")
    return tuple(int(rect.find(k).text) for k in ("x", "y", "width", "height"))
