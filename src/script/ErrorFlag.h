#pragma once

namespace quandril {

// The error flag of ReportError and iferror. It also counts how often it
// was raised, so the runner can name every line that failed even while the
// flag was already on from an earlier line.
class ErrorFlag {
public:
    ErrorFlag& operator=(bool on) {
        if (on) ++raised_;
        on_ = on;
        return *this;
    }
    operator bool() const { return on_; }
    unsigned raised() const { return raised_; }

private:
    bool on_ = false;
    unsigned raised_ = 0;
};

} // namespace quandril
