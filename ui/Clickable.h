// A control that reports left-button clicks the way a button does.
#pragma once

#include <functional>

#include <QWidget>

namespace korv::ui {

// A click is a left press and a left release both inside the control; a release outside
// cancels it. A double click counts as two clicks (Qt sends the second press as a double
// click, which QWidget hands on to mousePressEvent).
class Clickable : public QWidget {
public:
    explicit Clickable(QWidget* parent);

    void setClickHandler(std::function<void()> onClick);
    void setPointingHand(bool on);
    // What a screen reader says of the control.
    void describe(const QString& name, const QString& description);
    // Tab reaches it and Space or Enter presses it; a click leaves the keyboard where it was.
    void reachByTab();
    // A screen reader finds it as a link rather than a button.
    void readAsLink() { readsAsLink_ = true; }
    bool readsAsLink() const { return readsAsLink_; }
    // What a click does, also when a screen reader presses the control.
    void click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> onClick_;
    bool pressedInside_ = false;
    bool readsAsLink_ = false;
};

}  // namespace korv::ui
