#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPdfWriter;

namespace tracecurrent {

class ChartPicture;

// A cell of a report: its text, whether it is a computed figure (set to the right, and greyed
// while the report's figures are stale) and whether it is to be taken with caution (amber
// behind it, as the windows show such a figure).
struct ReportCell {
    QString text;
    bool figure = false;
    bool caution = false;
};
using ReportRow = std::vector<ReportCell>;

// The pages of a report, laid out from the top down across the writer's page: what does not
// fit on a page goes on the next, which is numbered at its foot. Sizes are in points.
class ReportPages {
public:
    explicit ReportPages(QPdfWriter& writer);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    // While the figures no longer follow the inputs they are greyed, as in the window.
    void setStale(bool stale) { stale_ = stale; }

    // The report's title, large, and a small line under it: the file, the date, the program.
    void heading(const QString& title, const QString& line);
    // A sentence to heed before the figures, on amber: that they are stale.
    void notice(const QString& text);
    // What follows: "输入", "整条路径".
    void section(const QString& caption);
    // A text wrapped to the page's width, in the small size when `small`.
    void paragraph(const QString& text, bool small = false);
    // Captions with their values in `columns` columns across the page: "电流  5 A"; a value
    // without a caption stands alone.
    void fields(const std::vector<std::pair<QString, ReportCell>>& fields, int columns);
    // A table under its head, as wide as its texts or the page: its text made smaller until it
    // fits the page's width. A row that does not fit on the page goes to the next, under the
    // head again.
    void table(const QStringList& head, const std::vector<ReportRow>& rows);
    // The chart drawn afresh, as wide as the page and `height` points high, its texts at
    // about the size of the table's: on the next page when this one has no room for it.
    void chart(ChartPicture& chart, double height);

    // Points across the page, and down what is left of it.
    double width() const;
    double spaceLeft() const;
    // Points down that a section's caption takes, and a paragraph.
    double sectionHeight() const;
    double paragraphHeight(const QString& text, bool small = false);

private:
    double points(double size) const; // in the writer's units
    QFont font(double size, bool bold = false) const;
    void room(double height);
    void newPage();
    void footer();

    QPdfWriter& writer_;
    QPainter painter_;
    QRectF page_; // the printable area, in the writer's units
    double y_ = 0;
    int pageNumber_ = 1;
    bool stale_ = false;
};

} // namespace tracecurrent
