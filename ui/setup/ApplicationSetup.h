#pragma once

class QApplication;

namespace tracecurrent {

// Fonts and translations the windows rely on: the Chinese UI font, "楷体" mapped to the
// built-in Kai title font, and Qt's own Chinese texts for standard buttons ("确定").
void SetUpApplication(QApplication& app);

} // namespace tracecurrent
