#pragma once
#include "script/Host.h"

#include <QObject>
#include <set>

namespace quandril {

// Tracks which of the keys a running script polls are held down, from the
// key events the application sees.
class HeldKeys : public QObject {
public:
    static HeldKeys& instance();
    bool isHeld(HeldKey key) const { return held_.count(key) > 0; }
    // For a key whose release will not arrive (its window closed on the press).
    void forget(HeldKey key) { held_.erase(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<HeldKey> held_;
};

} // namespace quandril
