/*
 * Turns tab-separated lines into path elements and back. Reading takes the text line by line,
 * splits each line into trimmed views of the caller's text, and copies cells into strings only
 * when it builds an element or an error; the first error ends it. Writing uses the same names and
 * cell order, and cleans each text so that it cannot break its row.
 */
#include "PathLines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace tracecurrent {
namespace {

constexpr std::string_view kTraceName = "走线";
constexpr std::string_view kViaName = "过孔";
constexpr std::string_view kOuterName = "外层";
constexpr std::string_view kInnerName = "内层";
// The kind and its four fields; both kinds have as many, so one check serves both.
constexpr std::size_t kElementCells = 5;

// What a copied table's head begins with.
constexpr std::array<std::string_view, 4> kHeadWords = {"类型", "元件", "种类", "类别"};

// The blanks a spreadsheet or an input method leaves around a cell: ASCII ones, and the
// no-break, thin, narrow no-break and ideographic spaces.
constexpr std::array<std::string_view, 8> kBlanks = {" ",      "\t",     "\r",     "\n",
                                                     "\u00A0", "\u2009", "\u202F", "\u3000"};

// Passes repeat until one removes nothing, since blanks can be mixed: in an ideographic space, a
// space and "5", the first pass takes the ideographic space and the second the other. Whole UTF-8
// sequences are compared, so no character is cut.
std::string_view TrimCell(std::string_view cell) {
    bool trimmed = true;
    while (trimmed) {
        trimmed = false;
        for (const std::string_view blank : kBlanks) {
            if (cell.starts_with(blank)) {
                cell.remove_prefix(blank.size());
                trimmed = true;
            }
            if (cell.ends_with(blank)) {
                cell.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return cell;
}

// A line with n tabs gives n + 1 cells, empty ones included, so the result has at least one cell
// and front() is valid even for an empty line.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length is still at least what remains, so the last cell runs
        // to the line's end.
        cells.push_back(TrimCell(line.substr(start, tab - start)));
        if (tab == std::string_view::npos) {
            return cells;
        }
        start = tab + 1;
    }
}

bool IsBlank(const std::vector<std::string_view>& cells) {
    return std::ranges::all_of(cells, &std::string_view::empty);
}

bool IsHead(const std::vector<std::string_view>& cells) {
    return std::ranges::any_of(
        kHeadWords, [&cells](std::string_view word) { return cells.front().starts_with(word); });
}

std::optional<PathElementKind> KindNamed(std::string_view name) {
    if (name == kTraceName) {
        return PathElementKind::Trace;
    }
    if (name == kViaName) {
        return PathElementKind::Via;
    }
    return std::nullopt;
}

std::optional<Layer> LayerNamed(std::string_view name) {
    if (name == kOuterName) {
        return Layer::Outer;
    }
    if (name == kInnerName) {
        return Layer::Inner;
    }
    return std::nullopt;
}

// The cells up to the last that is filled in, or the first five when those after are blank.
std::size_t CellsUsed(const std::vector<std::string_view>& cells) {
    const auto lastFilled = std::find_if(cells.rbegin(), cells.rend(),
                                         [](std::string_view cell) { return !cell.empty(); });
    const auto filled = static_cast<std::size_t>(cells.rend() - lastFilled);
    // Seven cells with the last two blank count as 5. A via row with only two cells filled but all
    // five present also counts as 5, its missing sizes kept as empty texts; a row of just three
    // cells counts as 3.
    return std::max(filled, std::min(cells.size(), kElementCells));
}

std::variant<PathElementTexts, PathLineError>
ReadElement(const std::vector<std::string_view>& cells, std::size_t lineNumber) {
    const std::optional<PathElementKind> kind = KindNamed(cells.front());
    if (!kind) {
        return PathLineError{lineNumber, PathLineProblem::UnknownKind, std::string(cells.front())};
    }
    // Must come before the indexing below: a count of five proves that cells[1] to cells[4] exist.
    if (const std::size_t used = CellsUsed(cells); used != kElementCells) {
        return PathLineError{lineNumber, PathLineProblem::WrongCellCount, {}, used};
    }
    PathElementTexts element;
    element.kind = *kind;
    if (*kind == PathElementKind::Via) {
        element.hole = cells[1];
        element.plating = cells[2];
        element.boardThickness = cells[3];
        element.count = cells[4];
        return element;
    }
    const std::optional<Layer> layer = LayerNamed(cells[1]);
    if (!layer) {
        return PathLineError{lineNumber, PathLineProblem::UnknownLayer, std::string(cells[1])};
    }
    element.layer = *layer;
    element.width = cells[2];
    element.thickness = cells[3];
    element.length = cells[4];
    return element;
}

// A text as one cell: nothing in it may end the cell or the line.
std::string AsCell(std::string_view text) {
    std::string cell(text);
    // The cast matters where char is signed: bytes of UTF-8 characters from 0x80 up would be
    // negative and be blanked as well. Trimming comes afterwards, so a trailing line break
    // disappears while "1", tab, "oz" becomes "1 oz".
    std::ranges::replace_if(
        cell, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, ' ');
    return std::string(TrimCell(cell));
}

// The order must match the indexes in ReadElement. The views point into the element, which must
// outlive them.
std::array<std::string_view, kElementCells> ElementCells(const PathElementTexts& element) {
    if (element.kind == PathElementKind::Via) {
        return {kViaName, element.hole, element.plating, element.boardThickness, element.count};
    }
    return {kTraceName, element.layer == Layer::Outer ? kOuterName : kInnerName, element.width,
            element.thickness, element.length};
}

std::string ElementLine(const PathElementTexts& element) {
    std::string line;
    for (const std::string_view cell : ElementCells(element)) {
        line += AsCell(cell);
        line += '\t';
    }
    // The tab after the last cell becomes the line's end.
    line.back() = '\n';
    return line;
}

} // namespace

PathLinesOutcome ReadPathLines(std::string_view text) {
    std::vector<PathElementTexts> elements;
    bool first = true;
    // Blank lines advance the number too, so errors match an editor's count. After a final LF,
    // start equals the size and one last empty line is read and skipped.
    for (std::size_t start = 0, lineNumber = 1; start <= text.size(); ++lineNumber) {
        // The minimum replaces npos, which would wrap to 0 in end + 1 and start the text over.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> cells = SplitCells(text.substr(start, end - start));
        start = end + 1;
        if (IsBlank(cells)) {
            continue;
        }
        // The exchange stands first so that the first filled line clears the flag whether or not
        // it is a head. Blank lines above a head do not use it up, but a second head fails as an
        // unknown kind.
        if (std::exchange(first, false) && IsHead(cells)) {
            continue;
        }
        auto element = ReadElement(cells, lineNumber);
        if (auto* error = std::get_if<PathLineError>(&element)) {
            return std::move(*error);
        }
        elements.push_back(std::get<PathElementTexts>(std::move(element)));
    }
    return elements;
}

std::string WritePathLines(const std::vector<PathElementTexts>& elements) {
    std::string lines;
    for (const PathElementTexts& element : elements) {
        lines += ElementLine(element);
    }
    return lines;
}

std::string_view PathLinesHeader() {
    // The first cell must begin with one of kHeadWords, or reading a headed copy back would fail.
    return "类型\t层或孔径\t线宽或孔铜厚度\t铜厚或板厚\t长度或孔数\n";
}

} // namespace tracecurrent
