/*
 * Tracks which of Esc, F2, F5 and F7 are held down in one shared instance fed by an event filter,
 * so other code can ask with isHeld. Presses add a key and releases remove it, auto-repeats are
 * ignored, and deactivating the application empties the set.
 */
#include "app/HeldKeys.h"

#include <QKeyEvent>
#include <map>

namespace quandril {

HeldKeys& HeldKeys::instance() {
    static HeldKeys keys;
    return keys;
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    static const std::map<int, HeldKey> watchedKeys = {{Qt::Key_Escape, HeldKey::Esc},
                                                       {Qt::Key_F2, HeldKey::F2},
                                                       {Qt::Key_F5, HeldKey::F5},
                                                       {Qt::Key_F7, HeldKey::F7}};
    const auto type = event->type();
    // Releases made while another application is active never arrive, so the set is emptied rather
    // than left with stale keys.
    if (type == QEvent::ApplicationDeactivate) clear();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto it = watchedKeys.find(key->key());
            it != watchedKeys.end() && !key->isAutoRepeat()) {
            if (type == QEvent::KeyPress)
                held_.insert(it->second);
            else
                held_.erase(it->second);
        }
    }
    // The filter only observes; every event goes on to its target.
    return QObject::eventFilter(watched, event);
}

} // namespace quandril
