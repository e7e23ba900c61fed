/*
 * Frames a chart with a row of buttons and turns its picture into clipboard content or a PNG file.
 * The constructor builds both the context menu and the buttons from one table of commands, which
 * end in copyImage or saveImage. Copying takes the picture at the screen's own pixel ratio and
 * adds no caption. Saving asks for a path through asker_, redraws the chart larger, adds the
 * caption when there are conditions, and reports a failed write through presenter_.
 */
#include "chart/ChartBox.h"

#include "chart/LogChart.h"
#include "window/DialogFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

namespace tracecurrent {
namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

const QString kFolderKey = QStringLiteral("chart/folder");

// `chart` with `caption` under it, word-wrapped to its width, in the chart's font and colours.
QImage WithCaption(const QImage& chart, const QString& caption, const QWidget& widget) {
    const qreal ratio = chart.devicePixelRatio();
    const QSizeF size = chart.deviceIndependentSize();
    const QFontMetricsF metrics(widget.font());
    const qreal margin = std::round(metrics.height() / 2);
    // The height of 0 is only a start: word wrapping grows the measured box downwards, and its
    // height sizes the image.
    const QRectF room(margin, size.height(), size.width() - 2 * margin, 0);
    const QRectF text = metrics.boundingRect(room, Qt::TextWordWrap, caption);
    // Lengths here are device-independent, the image's size is in device pixels: a 400 by 300
    // chart at ratio 2, with a caption 20 high and a margin of 8, gives 800 by 656.
    QImage image((QSizeF(size.width(), size.height() + text.height() + margin) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(widget.palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), chart);
    painter.setFont(widget.font());
    painter.setPen(widget.palette().color(QPalette::WindowText));
    painter.drawText(QRectF(room.topLeft(), QSizeF(room.width(), text.height())), Qt::TextWordWrap,
                     caption);
    return image;
}

// Why a picture could not be written: the system's own words where it has them.
QString SaveError(const QSaveFile& file, const QImageWriter& writer) {
    // The file is asked first, since one that failed to open never reached the writer.
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    return writer.errorString();
}

} // namespace

QString AskPngFileName(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("保存图像"), suggested,
                                        QStringLiteral("PNG 图片 (*.png)"));
}

ChartBox::ChartBox(const QString& name, ChartPicture* chart, QWidget* parent)
    : QWidget(parent), name_(name), chart_(chart) {
    chart_->setParent(this);
    chart_->setObjectName(name);
    chart_->setAccessibleName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_, 1);
    auto* buttons = new QHBoxLayout;
    buttons_ = buttons;
    // The stretch comes first, so whatever is added later, here or through buttonRow(), stays at
    // the right.
    buttons->addStretch();
    layout->addLayout(buttons);

    struct Command {
        const char* objectName;
        QString caption;
        QString name; // read aloud without the ellipsis
        QString tip;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"copyImage", QStringLiteral("复制图像"), QStringLiteral("复制图像"),
         QStringLiteral("把曲线图按屏幕所见复制到剪贴板"), [this] { copyImage(); }},
        {"saveImage", QStringLiteral("保存图像…"), QStringLiteral("保存图像"),
         QStringLiteral("把曲线图保存为 PNG 图片，像素为屏幕上的两倍，打印和放大时清晰"),
         [this] { saveImage(); }},
    };
    chart_->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Command& command : commands) {
        auto* action = new QAction(command.caption, chart_);
        // The action and its button share an object name, so a lookup by name must also give the
        // type.
        action->setObjectName(QLatin1String(command.objectName));
        action->setToolTip(command.tip);
        connect(action, &QAction::triggered, this, command.run);
        chart_->addAction(action);
        auto* button = new QPushButton(command.caption, this);
        button->setObjectName(QLatin1String(command.objectName));
        button->setAccessibleName(command.name);
        button->setToolTip(command.tip);
        connect(button, &QPushButton::clicked, this, command.run);
        buttons->addWidget(button);
    }
}

LogChartBox::LogChartBox(const QString& name, QWidget* parent)
    : LogChartBox(name, new LogChart, parent) {}

// Both pointers refer to the same chart: the base holds it as a ChartPicture, and the typed copy
// spares chart() a cast.
LogChartBox::LogChartBox(const QString& name, LogChart* chart, QWidget* parent)
    : ChartBox(name, chart, parent), chart_(chart) {}

void ChartBox::setName(const QString& name) {
    name_ = name;
    // The object name stays the one given at construction; only the accessible name and the file
    // name offered change.
    chart_->setAccessibleName(name);
}

void ChartBox::copyImage() const {
    QApplication::clipboard()->setImage(chart_->image(chart_->devicePixelRatioF()));
}

void ChartBox::saveImage() {
    QString path = asker_(this, QDir(DialogFolder(kFolderKey, QStandardPaths::PicturesLocation))
                                    .filePath(name_ + QStringLiteral(".png")));
    if (path.isEmpty()) {
        return;
    }
    // "curve" becomes "curve.png", while "curve.PNG" stays as typed.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".png");
    }
    QImage image = chart_->image(kSavedPixelRatio);
    if (!conditions_.isEmpty()) {
        // This returns a new image, so the text and the resolution must be set after it.
        image = WithCaption(image, conditions_, *chart_);
        image.setText(QLatin1String(kConditionsKey), conditions_);
    }
    // The picture says it has twice the screen's pixels to the inch, so it prints at the
    // size the chart has on the screen.
    const int dotsPerMetre = qRound(chart_->logicalDpiX() * kSavedPixelRatio * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QSaveFile file(path);
    QImageWriter writer(&file, "png");
    // QSaveFile replaces the target only in commit(), so a failed open or write leaves an existing
    // file as it was. The folder is remembered only after all three steps succeed.
    if (file.open(QIODevice::WriteOnly) && writer.write(image) && file.commit()) {
        RememberDialogFolder(kFolderKey, path);
        return;
    }
    presenter_(this, {QStringLiteral("无法保存图像"),
                      QStringLiteral("无法把图像保存到“%1”：%2")
                          .arg(QDir::toNativeSeparators(path), SaveError(file, writer)),
                      QMessageBox::Warning});
}

} // namespace tracecurrent
