// Info window: scrolling help text, legend, worked example, links and version text.
#pragma once

#include <QWidget>

namespace korv {

class Tinfo2 : public QWidget {
public:
    // Created hidden at program start; places itself relative to mainWindow at every show.
    explicit Tinfo2(QWidget* mainWindow);

    // Shows the window modally; returns when it closes.
    void ShowModal();
};

}  // namespace korv
