#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace app::ui {

// What both working windows look like: their caption, their background colour and the
// font "ＭＳ Ｐゴシック" 12 pixels high for every control.
void dressWorkingWindow(QWidget& window, const QString& caption, const QColor& colour);

// The hint button names the next action: "ヒント\r\n消去" while hints are on.
QString hintButtonCaption(bool hintsOn);

}  // namespace app::ui
