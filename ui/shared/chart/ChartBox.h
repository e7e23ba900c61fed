#pragma once

#include "window/Message.h"

#include <QWidget>

#include <functional>

class QBoxLayout;

namespace tracecurrent {

class ChartPicture;
class LogChart;

// Asks where to save a picture, offering `suggested`; an empty answer is a cancel. Tests
// answer without a dialog.
using SaveNameAsker = std::function<QString(QWidget* parent, const QString& suggested)>;

// The file dialog for a PNG picture.
QString AskPngFileName(QWidget* parent, const QString& suggested);

// A chart with what can be done with its picture, under it and in its context menu:
// 复制图像 puts it on the clipboard as the screen shows it, 保存图像… writes a PNG drawn at
// twice the screen's pixels, which prints and zooms sharp, offering the folder it last saved
// to ("chart/folder" in the settings). A saved picture carries the conditions the chart was
// drawn for as a caption under it, and as the PNG's description, so that it still says them
// away from the window.
class ChartBox : public QWidget {
    Q_OBJECT

public:
    // `name` is the chart's accessible name and the file name offered; the box takes `chart`.
    ChartBox(const QString& name, ChartPicture* chart, QWidget* parent = nullptr);

    // What the chart shows, when that changes with what it is drawn for.
    void setName(const QString& name);
    // The conditions the chart is drawn for, in words: "线宽 0.1 mm，铜厚 35 µm，环境温度 25 ℃".
    // Empty, a saved picture has no caption.
    void setConditions(const QString& conditions) { conditions_ = conditions; }
    const QString& conditions() const { return conditions_; }

    // A file that cannot be written is told through this.
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }
    void setSaveNameAsker(SaveNameAsker asker) { asker_ = std::move(asker); }

    void copyImage() const;
    void saveImage();

    // The row of the picture's buttons, right-aligned, where a window may put its own after them.
    QBoxLayout& buttonRow() const { return *buttons_; }

private:
    QString name_;
    QString conditions_;
    ChartPicture* chart_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    MessagePresenter presenter_ = ShowModalMessage;
    SaveNameAsker asker_ = AskPngFileName;
};

// A ChartBox of a LogChart.
class LogChartBox : public ChartBox {
    Q_OBJECT

public:
    explicit LogChartBox(const QString& name, QWidget* parent = nullptr);

    LogChart& chart() const { return *chart_; }

private:
    LogChartBox(const QString& name, LogChart* chart, QWidget* parent);

    LogChart* chart_ = nullptr;
};

// The device pixels a saved picture has for each pixel on the screen.
inline constexpr qreal kSavedPixelRatio = 2;

// The key of a saved picture's conditions among the PNG's texts.
inline constexpr const char* kConditionsKey = "Description";

} // namespace tracecurrent
