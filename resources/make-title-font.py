#!/usr/bin/python3
"""Cuts the title's glyphs out of the installed AR PL UKai face into a small font.

The title is the only Kai text in the program; loading a few kilobytes instead of the
whole font collection keeps start-up light. The subset gets a name of its own so it
never stands in for the full face. Usage: make-title-font.py UKAI_TTC OUTPUT_TTF
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Every character of the window title.
TITLE_TEXT = " PCB走线通流能力计算"
FAMILY = "UKai Title"


def main(source, output):
    font = TTFont(source, fontNumber=0)  # AR PL UKai CN
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=TITLE_TEXT)
    subsetter.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = FAMILY
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "")
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:3])
