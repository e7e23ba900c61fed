#pragma once

#include "TraceDesign.h"

#include <QString>

namespace tracecurrent {

// How the trace design window names and shows what it computed.

QString ModelName(TraceModel model);   // "主窗口公式", "IPC-2221", "IPC-2152"
QString LayerName(Layer layer);        // "外层", "内层"
QString QuantityName(Unknown unknown); // "线宽", "电流", "温升"

// The solved quantity of a cell to 4 significant digits, with its units: "46.62 mil /
// 1.184 mm", "3.000 A", "10.00 ℃".
QString AnswerText(Unknown unknown, const DesignCell& cell);

// The same answer as precisely as the main window shows numbers: "线宽 46.623588325368 mil".
QString PreciseAnswerText(Unknown unknown, const DesignCell& cell);

// Which limits of its fitted range a cell lies beyond: "电流超过 17.5 A；温升超过 100 ℃";
// empty inside the range.
QString ExceededText(TraceModel model, Layer layer, const DesignCell& cell);

// The conductor figures of a cell, in units that suit their size; "—" for those that need a
// length when none is given.
QString TemperatureText(const DesignCell& cell);
QString ResistanceText(const DesignCell& cell);
QString DropText(const DesignCell& cell);
QString LossText(const DesignCell& cell);
QString DensityText(const DesignCell& cell);

// The inputs and the whole grid as tab-separated lines, units in the headings, ready to
// paste into a spreadsheet or a note.
QString ResultTable(const DesignResult& result);

} // namespace tracecurrent
