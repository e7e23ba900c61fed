#include "PathLines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tracecurrent {
namespace {

using Elements = std::vector<PathElementTexts>;

const PathElementTexts kOuterTrace = TraceTexts(Layer::Outer, "100mil", "1oz", "50mm");
const PathElementTexts kVias = ViaGroupTexts("0.3mm", "25um", "1.6mm", "4");

PathElementTexts Named(PathElementTexts element, std::string name) {
    element.name = std::move(name);
    return element;
}

// The path's table as its copy has it: the row's number, the inputs with their units in the
// head, then the figures.
const std::string kCopiedHead = "行\t类型\t名称\t层\t线宽/孔径 (mil)\t铜厚/孔铜厚度 "
                                "(mil)\t长度/板厚 (mil)\t个数\t模型\t温升(℃)\n";
const std::string kCopiedRows = "1\t走线\tL1 焊盘\t外层\t100mil\t1oz\t50mm\t\tIPC-2152 外层\t19.5\n"
                                "2\t过孔\t\t\t0.3mm\t25um\t1.6mm\t4\tIPC-2221 内层系数\t18.6\n";

struct ReadCase {
    const char* name;
    std::string text;
    Elements elements;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class PathLinesReadAs : public testing::TestWithParam<ReadCase> {};

TEST_P(PathLinesReadAs, Elements) {
    const PathLinesOutcome outcome = ReadPathLines(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<Elements>(outcome))
        << "line " << std::get<PathLineError>(outcome).line;
    EXPECT_EQ(std::get<Elements>(outcome), GetParam().elements);
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheet, PathLinesReadAs,
    testing::Values(
        ReadCase{"BothKinds",
                 "走线\t外层\t100mil\t1oz\t50mm\n过孔\t0.3mm\t25um\t1.6mm\t4\n",
                 {kOuterTrace, kVias}},
        ReadCase{"NoLastLineEnd", "过孔\t0.3mm\t25um\t1.6mm\t4", {kVias}},
        ReadCase{"WindowsLineEnds",
                 "走线\t外层\t100mil\t1oz\t50mm\r\n过孔\t0.3mm\t25um\t1.6mm\t4\r\n",
                 {kOuterTrace, kVias}},
        ReadCase{"HeadAndBlankLines",
                 "\n元件类型\t层\t线宽\t铜厚\t长度\n\n过孔\t0.3mm\t25um\t1.6mm\t4\n\t \t\n\n",
                 {kVias}},
        ReadCase{"HeadOfOneCell", "类型\n过孔\t0.3mm\t25um\t1.6mm\t4\n", {kVias}},
        ReadCase{
            "BlanksAroundCells", " 走线 \t\u3000外层\t 100mil\t1oz\u00A0\t50mm  \n", {kOuterTrace}},
        // A copy of a range wider than the table.
        ReadCase{"BlankCellsAfterTheFifth", "过孔\t0.3mm\t25um\t1.6mm\t4\t\t \t\n", {kVias}},
        ReadCase{"EmptyCells", "走线\t内层\t\t1oz\t\n", {TraceTexts(Layer::Inner, "", "1oz", "")}},
        // Whether a size reads is for the element's reader to tell.
        ReadCase{"CellsAsTyped",
                 "走线\t内层\t宽\t１ｏｚ\t1,5 毫米\n过孔\t-1\t0\tx\t2.5\n",
                 {TraceTexts(Layer::Inner, "宽", "１ｏｚ", "1,5 毫米"),
                  ViaGroupTexts("-1", "0", "x", "2.5")}},
        ReadCase{"Nothing", "", {}}, ReadCase{"HeadAlone", "类型\t层或孔径\n", {}},
        // Older Mac programs end lines with CR alone.
        ReadCase{"LoneCrLineEnds",
                 "走线\t外层\t100mil\t1oz\t50mm\r\r过孔\t0.3mm\t25um\t1.6mm\t4\r",
                 {kOuterTrace, kVias}},
        // A byte order mark before the text, a zero-width space or a mark of writing
        // direction from a web page, anywhere in a cell.
        ReadCase{"InvisibleCharacters",
                 "\uFEFF走线\t外层\t1\u200B00mil\t1oz\t50mm\u200E\n\u2060过孔\t0.3mm\t\u00AD25um"
                 "\t1.6mm\t4\uFEFF\n",
                 {kOuterTrace, kVias}},
        ReadCase{"InvisibleHead", "\u200B类型\t层\n过孔\t0.3mm\t25um\t1.6mm\t4\n", {kVias}},
        ReadCase{"DesignersWords",
                 "走线\t顶层\t1\t1oz\t1mm\n走线\t底层\t2\t1oz\t1mm\ntrace\tTop\t3\t1oz\t1mm\n"
                 "TRACE\tBOTTOM\t4\t1oz\t1mm\nＴｒａｃｅ\tｉｎｎｅｒ\t5\t1oz\t1mm\n"
                 "Via\t0.3mm\t25um\t1.6mm\t4\n",
                 {TraceTexts(Layer::Outer, "1", "1oz", "1mm"),
                  TraceTexts(Layer::Outer, "2", "1oz", "1mm"),
                  TraceTexts(Layer::Outer, "3", "1oz", "1mm"),
                  TraceTexts(Layer::Outer, "4", "1oz", "1mm"),
                  TraceTexts(Layer::Inner, "5", "1oz", "1mm"), kVias}},
        // The name is a sixth cell, which a line without one does without.
        ReadCase{"Names",
                 "走线\t外层\t100mil\t1oz\t50mm\tL1 焊盘\n过孔\t0.3mm\t25um\t1.6mm\t4\t\t\n"
                 "过孔\t0.3mm\t25um\t1.6mm\t4\t J1 缩颈 \n",
                 {Named(kOuterTrace, "L1 焊盘"), kVias, Named(kVias, "J1 缩颈")}},
        // The path's table copied with its head and row numbers, its figures passed over.
        ReadCase{"CopiedTable", kCopiedHead + kCopiedRows, {Named(kOuterTrace, "L1 焊盘"), kVias}},
        // The whole copy of the results: the inputs before the table, the totals after it.
        ReadCase{"CopiedResults",
                 "注意：输入已更改\n电流(A)\t5\n环境温度(℃)\t25\n\n" + kCopiedHead + kCopiedRows +
                     "\n总电阻(Ω)\t0.0109\n结论\t路径不能在 10 ℃ 温升内承载 5 A。\n",
                 {Named(kOuterTrace, "L1 焊盘"), kVias}},
        // Columns by their names in any order, full-width brackets around a unit, without
        // the name's and row's columns.
        ReadCase{"TableOfOtherColumns",
                 "类型\t线宽/孔径（mm）\t层\t铜厚/孔铜厚度\t长度/板厚\t个数\n"
                 "走线\t100mil\t外层\t1oz\t50mm\t\n过孔\t0.3mm\t\t25um\t1.6mm\t4\n",
                 {kOuterTrace, kVias}},
        ReadCase{"CopiedHeadAlone", kCopiedHead, {}}));

struct FailCase {
    const char* name;
    std::string text;
    PathLineError error;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class PathLinesFailOn : public testing::TestWithParam<FailCase> {};

TEST_P(PathLinesFailOn, LineAndWhy) {
    const PathLinesOutcome outcome = ReadPathLines(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<PathLineError>(outcome));
    EXPECT_EQ(std::get<PathLineError>(outcome), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheet, PathLinesFailOn,
    testing::Values(FailCase{"UnknownKind",
                             "铜皮\t外层\t100mil\t1oz\t50mm\n",
                             {1, PathLineProblem::UnknownKind, "铜皮"}},
                    // Blank lines and the head are counted, as an editor numbers the lines.
                    FailCase{"LineCountedAfterHeadAndBlanks",
                             "类型\t层\n\r\n走线\t外层\t100mil\t1oz\t50mm\r\n 导线 \t外层\n",
                             {4, PathLineProblem::UnknownKind, "导线"}},
                    // Only the first line can be the head.
                    FailCase{"HeadBelowAnElement",
                             "过孔\t0.3mm\t25um\t1.6mm\t4\n类型\t层\n",
                             {2, PathLineProblem::UnknownKind, "类型"}},
                    FailCase{"SpacesForTabs",
                             "过孔 0.3mm 25um 1.6mm 4\n",
                             {1, PathLineProblem::NotTabSeparated, "过孔 0.3mm 25um 1.6mm 4"}},
                    FailCase{"CommasForTabs",
                             "类型,层,宽\n走线,外层,100mil,1oz,50mm\n",
                             {2, PathLineProblem::NotTabSeparated, "走线,外层,100mil,1oz,50mm"}},
                    FailCase{"FullWidthCommasAndSpaces",
                             "过孔， 0.3mm，\u300025um，1.6mm，4",
                             {1, PathLineProblem::NotTabSeparated,
                              "过孔， 0.3mm，\u300025um，1.6mm，4"}},
                    FailCase{"KindAndLayerInOneCell",
                             "trace outer\t100mil\t1oz\t50mm\n",
                             {1, PathLineProblem::NotTabSeparated, "trace outer"}},
                    // Cells separated by tabs, the first of them not a kind.
                    FailCase{"UnknownKindOfTwoWords",
                             "铜 皮\t外层\t100mil\t1oz\t50mm\n",
                             {1, PathLineProblem::UnknownKind, "铜 皮"}},
                    FailCase{"LineCountedAfterLoneCr",
                             "走线\t外层\t100mil\t1oz\t50mm\r\r导线\t外层\t1\t1\t1\r",
                             {3, PathLineProblem::UnknownKind, "导线"}},
                    FailCase{"CellMissing",
                             "走线\t外层\t100mil\t1oz\n",
                             {1, PathLineProblem::WrongCellCount, "", 4}},
                    FailCase{"CellTooMany",
                             "过孔\t0.3mm\t25um\t1.6mm\t4\tJ1\t备注\n",
                             {1, PathLineProblem::WrongCellCount, "", 7}},
                    // A copied table's rows are counted as lines of the whole text.
                    FailCase{"CopiedRowOfNoKind",
                             "电流(A)\t5\n\n" + kCopiedHead + "1\t合计\t\t外层\t1\t1\t1\n",
                             {4, PathLineProblem::UnknownKind, "合计"}},
                    FailCase{"CopiedTraceOfNoLayer",
                             kCopiedHead + kCopiedRows + "3\t走线\t\t\t1\t1\t1\n",
                             {4, PathLineProblem::UnknownLayer, ""}},
                    FailCase{"KindAlone", "走线\n", {1, PathLineProblem::WrongCellCount, "", 1}},
                    FailCase{"UnknownLayer",
                             "走线\t中间层\t100mil\t1oz\t50mm\n",
                             {1, PathLineProblem::UnknownLayer, "中间层"}},
                    // A via group has no layer: its second cell is the hole.
                    FailCase{"LayerOfAVia",
                             "走线\t外层\t100mil\t1oz\t50mm\n走线\t0.3mm\t25um\t1.6mm\t4\n",
                             {2, PathLineProblem::UnknownLayer, "0.3mm"}}));

// What a paste that holds no element had: blanks alone, or the head of the columns alone.
TEST(PathLines, HeadLineIsTheOnePassedOver) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"\n \t\r\n\u3000\n", 0},
        {"\uFEFF\n\u200B", 0},
        {"类型\t层或孔径\n", 1},
        {"\r\n\r\n元件\r\n", 3},
        {"\r\r\u200B类别", 3},
        {"类型\n过孔\t0.3mm\t25um\t1.6mm\t4\n", 1},
        {"过孔\t0.3mm\t25um\t1.6mm\t4\n类型\n", 0},
        {"电流(A)\t5\n\n" + kCopiedHead, 3},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_EQ(PathLinesHeadLine(text), line) << text;
    }
}

TEST(PathLines, WritesOneLineForEachElement) {
    EXPECT_EQ(WritePathLines({kOuterTrace, kVias}),
              "走线\t外层\t100mil\t1oz\t50mm\n过孔\t0.3mm\t25um\t1.6mm\t4\n");
    EXPECT_EQ(WritePathLines({}), "");
    EXPECT_EQ(WritePathLines({Named(kVias, " J1\t缩颈 ")}),
              "过孔\t0.3mm\t25um\t1.6mm\t4\tJ1 缩颈\n");
}

// A pasted tab or line break in a text would move the cells after it.
TEST(PathLines, TextThatWouldSplitItsLineIsWrittenAsBlanks) {
    const Elements elements = {TraceTexts(Layer::Inner, " 1\t0 ", "1oz\r\n", "5\n0mm")};
    const std::string written = WritePathLines(elements);
    EXPECT_EQ(written, "走线\t内层\t1 0\t1oz\t5 0mm\n");
    const PathLinesOutcome outcome = ReadPathLines(written);
    ASSERT_TRUE(std::holds_alternative<Elements>(outcome));
    EXPECT_EQ(std::get<Elements>(outcome),
              Elements{TraceTexts(Layer::Inner, "1 0", "1oz", "5 0mm")});
}

struct WrittenCase {
    const char* name;
    Elements elements;
};

void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << c.name;
}

class PathLinesReadBack : public testing::TestWithParam<WrittenCase> {};

TEST_P(PathLinesReadBack, WithOrWithoutTheHead) {
    const std::string lines = WritePathLines(GetParam().elements);
    for (const std::string& text : {lines, std::string(PathLinesHeader()) + lines}) {
        const PathLinesOutcome outcome = ReadPathLines(text);
        ASSERT_TRUE(std::holds_alternative<Elements>(outcome)) << text;
        EXPECT_EQ(std::get<Elements>(outcome), GetParam().elements) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spreadsheet, PathLinesReadBack,
    testing::Values(
        WrittenCase{"Samples", {kOuterTrace, kVias}},
        WrittenCase{"InnerLayerAndRepeats",
                    {TraceTexts(Layer::Inner, "8", "0.5oz", "1200"), kVias, kVias, kOuterTrace}},
        WrittenCase{"FullWidthAndOdd",
                    {TraceTexts(Layer::Outer, "１００ｍｉｌ", "½ oz", "5 厘米"),
                     ViaGroupTexts("０．３ｍｍ", "\"25\"um", "1.6 mm", "四")}},
        WrittenCase{"EmptyTexts",
                    {TraceTexts(Layer::Inner, "", "", ""), ViaGroupTexts("", "", "", "")}},
        WrittenCase{"Named",
                    {Named(TraceTexts(Layer::Inner, "", "", ""), "L1"), Named(kVias, "过孔组 2")}},
        WrittenCase{"None", {}}));

} // namespace
} // namespace tracecurrent
