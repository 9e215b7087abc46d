/*
 * Sets the application's wait cursor once however often wait() is called, and restores it only if
 * set.
 */
#include "conversion/ui/wait_cursor.h"

#include <QApplication>

namespace conversion::ui {

void QtWaitCursor::wait()
{
    if (!waiting_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    waiting_ = true;
}

void QtWaitCursor::restore()
{
    if (waiting_)
        QApplication::restoreOverrideCursor();
    waiting_ = false;
}

}  // namespace conversion::ui
