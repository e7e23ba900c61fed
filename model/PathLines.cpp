#include "PathLines.h"

#include "TextScan.h"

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
constexpr std::size_t kElementCells = 5; // the kind and four values
constexpr std::size_t kNamedElementCells = 6;

constexpr std::array<std::string_view, 8> kTableColumnNames = {
    "行", "类型", "名称", "层", "线宽/孔径", "铜厚/孔铜厚度", "长度/板厚", "个数"};

// A word a cell may hold for a choice; Latin letters in lower case.
template <typename Choice> struct ChoiceWord {
    std::string_view word;
    Choice choice;
};

constexpr std::array<ChoiceWord<PathElementKind>, 4> kKindWords = {{
    {kTraceName, PathElementKind::Trace},
    {"trace", PathElementKind::Trace},
    {kViaName, PathElementKind::Via},
    {"via", PathElementKind::Via},
}};

// The top and bottom layers are the outer ones.
constexpr std::array<ChoiceWord<Layer>, 8> kLayerWords = {{
    {kOuterName, Layer::Outer},
    {"顶层", Layer::Outer},
    {"底层", Layer::Outer},
    {"top", Layer::Outer},
    {"bottom", Layer::Outer},
    {"outer", Layer::Outer},
    {kInnerName, Layer::Inner},
    {"inner", Layer::Inner},
}};

// Characters that show nothing, which a copy from a web page or a document, or a text that
// begins with a byte order mark, brings along unseen: the soft hyphen, the zero-width space,
// non-joiner and joiner, the marks, embeddings, overrides and isolates of writing direction,
// the word joiner and invisible operators, and the byte order mark.
constexpr std::array<std::string_view, 23> kInvisibles = {
    "\u00AD", "\u061C", "\u180E", "\u200B", "\u200C", "\u200D", "\u200E", "\u200F",
    "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2060", "\u2061", "\u2062",
    "\u2063", "\u2064", "\u2066", "\u2067", "\u2068", "\u2069", "\uFEFF"};

// What a line separated otherwise than by tabs has between its cells: blanks or commas.
constexpr std::array<std::string_view, 7> kOtherSeparators = {
    " ", "\u00A0", "\u2009", "\u202F", "\u3000", ",", "，"};

// What a copied table's head begins with.
constexpr std::array<std::string_view, 5> kHeadWords = {"类型", "元件", "种类", "类别", "行"};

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

std::string WithoutInvisibles(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        // Each of them is more than one byte long, its first byte beyond ASCII.
        const auto* invisible =
            static_cast<unsigned char>(rest.front()) < 0x80
                ? kInvisibles.end()
                : std::ranges::find_if(kInvisibles, [rest](std::string_view character) {
                      return rest.starts_with(character);
                  });
        if (invisible != kInvisibles.end()) {
            at += invisible->size();
        } else {
            visible += text[at++];
        }
    }
    return visible;
}

// Calls `take` with each line's cells and its number, counted from 1, while it returns true.
// A line ends in LF, CR LF or a lone CR.
template <typename Take> void ForEachLine(std::string_view text, Take take) {
    for (std::size_t start = 0, number = 1; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::size_t next = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
        if (!take(SplitCells(text.substr(start, end - start)), number)) {
            return;
        }
        start = next;
    }
}

bool IsBlank(const std::vector<std::string_view>& cells) {
    return std::ranges::all_of(cells, &std::string_view::empty);
}

bool IsHead(const std::vector<std::string_view>& cells) {
    return std::ranges::any_of(
        kHeadWords, [&cells](std::string_view word) { return cells.front().starts_with(word); });
}

// The choice a cell names, its full-width forms and Latin letters in either case read alike.
template <typename Choice, std::size_t Count>
std::optional<Choice> ChoiceNamed(const std::array<ChoiceWord<Choice>, Count>& words,
                                  std::string_view cell) {
    std::string word = FoldFullWidth(cell);
    std::ranges::transform(word, word.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const auto named = std::ranges::find(words, word, &ChoiceWord<Choice>::word);
    return named == words.end() ? std::nullopt : std::optional(named->choice);
}

std::optional<PathElementKind> KindNamed(std::string_view cell) {
    return ChoiceNamed(kKindWords, cell);
}

std::optional<Layer> LayerNamed(std::string_view cell) {
    return ChoiceNamed(kLayerWords, cell);
}

// The pieces of a cell between blanks and commas.
std::vector<std::string_view> PiecesOf(std::string_view cell) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    const auto endPiece = [&](std::size_t end) {
        if (end > start) {
            pieces.push_back(cell.substr(start, end - start));
        }
    };
    for (std::size_t at = 0; at < cell.size();) {
        const std::string_view rest = cell.substr(at);
        const auto* separator = std::ranges::find_if(
            kOtherSeparators, [rest](std::string_view other) { return rest.starts_with(other); });
        if (separator == kOtherSeparators.end()) {
            ++at;
            continue;
        }
        endPiece(at);
        at += separator->size();
        start = at;
    }
    endPiece(cell.size());
    return pieces;
}

// A line whose cells are separated by blanks or commas, as a text editor or a CSV file has
// them: its first cell holds several pieces, and either the first of them is a kind or no
// other cell is filled in.
bool IsSeparatedOtherwise(const std::vector<std::string_view>& cells) {
    const std::vector<std::string_view> pieces = PiecesOf(cells.front());
    const bool aloneFilled = std::all_of(cells.begin() + 1, cells.end(),
                                         [](std::string_view cell) { return cell.empty(); });
    return pieces.size() > 1 && (aloneFilled || KindNamed(pieces.front()));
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

// An element of `kind` from its cells in the order of a line: the layer (a trace's) and the
// three sizes, or the three sizes and the count (a via group's).
std::variant<PathElementTexts, PathLineError>
ElementOf(PathElementKind kind, std::string_view layerOrSize,
          const std::array<std::string_view, 3>& values, std::size_t lineNumber) {
    PathElementTexts element;
    element.kind = kind;
    if (kind == PathElementKind::Via) {
        element.hole = layerOrSize;
        element.plating = values[0];
        element.boardThickness = values[1];
        element.count = values[2];
        return element;
    }
    const std::optional<Layer> layer = LayerNamed(layerOrSize);
    if (!layer) {
        return PathLineError{lineNumber, PathLineProblem::UnknownLayer, std::string(layerOrSize)};
    }
    element.layer = *layer;
    element.width = values[0];
    element.thickness = values[1];
    element.length = values[2];
    return element;
}

std::variant<PathElementTexts, PathLineError>
ReadElement(const std::vector<std::string_view>& cells, std::size_t lineNumber) {
    const std::optional<PathElementKind> kind = KindNamed(cells.front());
    if (!kind) {
        const PathLineProblem problem = IsSeparatedOtherwise(cells)
                                            ? PathLineProblem::NotTabSeparated
                                            : PathLineProblem::UnknownKind;
        return PathLineError{lineNumber, problem, std::string(cells.front())};
    }
    const std::size_t used = CellsUsed(cells);
    if (used != kElementCells && used != kNamedElementCells) {
        return PathLineError{lineNumber, PathLineProblem::WrongCellCount, {}, used};
    }
    auto element = ElementOf(*kind, cells[1], {cells[2], cells[3], cells[4]}, lineNumber);
    if (auto* read = std::get_if<PathElementTexts>(&element); read && used == kNamedElementCells) {
        read->name = cells[5];
    }
    return element;
}

// Where each column of the path's table is in a copied table's head: a cell's index.
using TableColumns = std::array<std::optional<std::size_t>, kTableColumnNames.size()>;

// The columns a line heads, when it heads a copied table of the path: a head that names the
// kind's column and the three sizes'. A cell's unit, in brackets after the name, is passed over.
std::optional<TableColumns> TableHeadOf(const std::vector<std::string_view>& cells) {
    if (!IsHead(cells)) {
        return std::nullopt;
    }
    TableColumns columns;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string folded = FoldFullWidth(cells[i]);
        const std::string_view name =
            TrimCell(std::string_view(folded).substr(0, folded.find('(')));
        const auto* named = std::ranges::find(kTableColumnNames, name);
        if (named != kTableColumnNames.end()) {
            auto& column = columns.at(std::size_t(named - kTableColumnNames.begin()));
            column = column.value_or(i);
        }
    }
    for (const PathTableColumn needed : {PathTableColumn::Kind, PathTableColumn::FirstSize,
                                         PathTableColumn::SecondSize, PathTableColumn::ThirdSize}) {
        if (!columns.at(std::size_t(needed))) {
            return std::nullopt;
        }
    }
    return columns;
}

// A copied table's head: its line, counted from 1, and its columns.
struct TableHead {
    std::size_t line = 0;
    TableColumns columns;
};

std::optional<TableHead> FindTableHead(std::string_view text) {
    std::optional<TableHead> head;
    ForEachLine(text, [&head](const std::vector<std::string_view>& cells, std::size_t number) {
        if (auto columns = TableHeadOf(cells)) {
            head = TableHead{number, *columns};
        }
        return !head;
    });
    return head;
}

// A row of a copied table, read by its head's columns; a column the head lacks is empty.
std::variant<PathElementTexts, PathLineError>
ReadTableRow(const TableColumns& columns, const std::vector<std::string_view>& cells,
             std::size_t lineNumber) {
    const auto cell = [&](PathTableColumn column) {
        const auto at = columns.at(std::size_t(column));
        return at && *at < cells.size() ? cells[*at] : std::string_view();
    };
    const std::string_view kindCell = cell(PathTableColumn::Kind);
    const std::optional<PathElementKind> kind = KindNamed(kindCell);
    if (!kind) {
        return PathLineError{lineNumber, PathLineProblem::UnknownKind, std::string(kindCell)};
    }
    const bool via = *kind == PathElementKind::Via;
    auto element = ElementOf(
        *kind, cell(via ? PathTableColumn::FirstSize : PathTableColumn::Layer),
        via ? std::array{cell(PathTableColumn::SecondSize), cell(PathTableColumn::ThirdSize),
                         cell(PathTableColumn::Count)}
            : std::array{cell(PathTableColumn::FirstSize), cell(PathTableColumn::SecondSize),
                         cell(PathTableColumn::ThirdSize)},
        lineNumber);
    if (auto* read = std::get_if<PathElementTexts>(&element)) {
        read->name = cell(PathTableColumn::Name);
    }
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
    if (const std::string name = AsCell(element.name); !name.empty()) {
        line += name;
        line += '\t';
    }
    line.back() = '\n';
    return line;
}

} // namespace

std::string_view PathTableColumnName(PathTableColumn column) {
    return kTableColumnNames.at(std::size_t(column));
}

PathLinesOutcome ReadPathLines(std::string_view text) {
    const std::string visible = WithoutInvisibles(text);
    std::vector<PathElementTexts> elements;
    std::optional<PathLineError> error;
    const std::optional<TableHead> table = FindTableHead(visible);
    bool first = true;
    ForEachLine(visible, [&](const std::vector<std::string_view>& cells, std::size_t number) {
        if (table) {
            // The copy's inputs before the head, its totals after the first blank line.
            if (number <= table->line) {
                return true;
            }
            if (IsBlank(cells)) {
                return false;
            }
        } else if (IsBlank(cells) || (std::exchange(first, false) && IsHead(cells))) {
            return true;
        }
        auto element =
            table ? ReadTableRow(table->columns, cells, number) : ReadElement(cells, number);
        if (auto* failure = std::get_if<PathLineError>(&element)) {
            error = std::move(*failure);
            return false;
        }
        elements.push_back(std::get<PathElementTexts>(std::move(element)));
        return true;
    });
    if (error) {
        return std::move(*error);
    }
    return elements;
}

std::size_t PathLinesHeadLine(std::string_view text) {
    const std::string visible = WithoutInvisibles(text);
    if (const auto table = FindTableHead(visible)) {
        return table->line;
    }
    std::size_t head = 0;
    ForEachLine(visible, [&head](const std::vector<std::string_view>& cells, std::size_t number) {
        if (IsBlank(cells)) {
            return true;
        }
        head = IsHead(cells) ? number : 0;
        return false;
    });
    return head;
}

std::string WritePathLines(const std::vector<PathElementTexts>& elements) {
    std::string lines;
    for (const PathElementTexts& element : elements) {
        lines += ElementLine(element);
    }
    return lines;
}

std::string_view PathLinesHeader() {
    return "类型\t层或孔径\t线宽或孔铜厚度\t铜厚或板厚\t长度或孔数\t名称\n";
}

} // namespace tracecurrent
