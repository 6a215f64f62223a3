// Paint box: a drawing surface of its own that tiles are copied onto, with press and move events.
#pragma once

#include <functional>

#include <QImage>
#include <QWidget>

namespace korv::ui {

enum class MouseButton { Left, Right, Other };

class PaintBox : public QWidget {
public:
    // `at` is in the game's pixels, from the box's top-left: the pixel under the pointer at any zoom.
    using PressHandler = std::function<void(MouseButton button, QPoint at)>;
    using MoveHandler = std::function<void(QPoint at)>;
    using DragHandler = std::function<void(QPoint at)>;
    using ReleaseHandler = std::function<void()>;

    // `box` in the game's pixels; the surface has one pixel for each of them, drawn as a block of the zoom's size.
    PaintBox(QWidget* parent, QRect box);

    // Copies every pixel of src with its top-left at (destX, destY) of the surface; the part outside the
    // surface is dropped. Repaints only the copied rectangle.
    void CopyImage(const QImage& src, int destX, int destY);

    // Not told of a press that finishes a double click begun on a modal window that has closed since.
    void setPressHandler(PressHandler onPress);
    // Moves over the box, and outside it only while the left button is held after a left press.
    void setMoveHandler(MoveHandler onMove);
    // A stroke: every move, inside the box or not, while the left or right button that pressed on the box
    // is held; told after the move handler. A middle press starts none, nor does a press while one runs.
    void setDragHandler(DragHandler onDrag);
    // Once at the end of a stroke: at the release of its button, or at the first move or press that
    // finds the button up, as a release taken by a modal window shown from the press handler never comes.
    void setReleaseHandler(ReleaseHandler onRelease);

    // Fully transparent where nothing was copied yet.
    const QImage& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Whether a place in the box's window pixels lies on the box.
    bool covers(QPointF at) const;
    // Ends a stroke whose button was let go where this box could not see it.
    void endLostStroke(Qt::MouseButtons held);
    void endStroke();

    QImage surface_;
    // The surface's geometry, fixed at construction; asked of the image, it would cost three library calls a copy.
    const int surfaceWidth_;
    const int surfaceHeight_;
    const qsizetype surfaceStride_;  // in pixels
    PressHandler onPress_;
    MoveHandler onMove_;
    DragHandler onDrag_;
    ReleaseHandler onRelease_;
    bool leftPressedHere_ = false;
    Qt::MouseButton strokeButton_ = Qt::NoButton;  // none: no stroke
};

}  // namespace korv::ui
