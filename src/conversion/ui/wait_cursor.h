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

// The hourglass for the length of a scope: the normal cursor comes back however the command
// ends.
class Waiting {
public:
    explicit Waiting(WaitCursor& cursor) : cursor_(cursor) { cursor_.wait(); }
    ~Waiting() { cursor_.restore(); }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    WaitCursor& cursor_;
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
