// Test helper: counts the paint events a control receives, which Qt sends in answer to its repaint requests.
#pragma once

#include <QEvent>
#include <QObject>

namespace korv::test {

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace korv::test
