/*
 * Gives both working windows one look, a title, a filled background colour and a 12-pixel font,
 * and supplies the hint button's two-line caption.
 */
#include "app/ui/working_window_look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace app::ui {

void dressWorkingWindow(QWidget& window, const QString& caption, const QColor& colour)
{
    window.setWindowTitle(caption);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, colour);
    window.setPalette(p);
    // Auto-fill makes the window paint its palette's Window colour behind its children.
    window.setAutoFillBackground(true);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    window.setFont(font);
}

QString hintButtonCaption(bool hintsOn)
{
    // The caption flips with the state, and the line break splits it over two lines.
    return hintsOn ? QStringLiteral("ヒント\n消去") : QStringLiteral("ヒント\n表示");
}

}  // namespace app::ui
