#pragma once

namespace conversion::ui {

// The hourglass while a conversion reads the sheet.
class WaitCursor {
public:
    virtual ~WaitCursor() = default;
    virtual void wait() = 0;
    // Back to the normal cursor; nothing when it is not waiting.
    virtual void restore() = 0;
};

// The application's override cursor.
class QtWaitCursor final : public WaitCursor {
public:
    ~QtWaitCursor() override { restore(); }
    void wait() override;
    void restore() override;

private:
    bool waiting_ = false;
};

}  // namespace conversion::ui
