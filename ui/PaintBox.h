// Paint box: the tiles copied onto it, kept by reference on a grid and drawn at each paint, with press and move events.
#pragma once

#include <functional>
#include <vector>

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

    // `box` in the game's pixels; each of them is drawn as a block of the zoom's size.
    PaintBox(QWidget* parent, QRect box);

    // Shows every pixel of the tile src with its top-left at (destX, destY) of the box, in place of the tile
    // copied at that place before; the part outside the box is dropped. Repaints only the copied rectangle. The
    // box shares src's pixels rather than copying them: a change to src later leaves what the box shows as it
    // was. Every tile has the first one's size and its top-left on the box (one off it shows nothing), and
    // overlaps no tile but the one at its own place.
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

    // What the box shows, one pixel for each game pixel, put together when asked: fully transparent where
    // nothing was copied yet.
    QImage surface() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Ends a stroke whose button was let go where this box could not see it.
    void endLostStroke(Qt::MouseButtons held);
    void endStroke();

    struct Tile {
        QImage image;  // null: no tile copied there yet
        QPoint origin;
    };
    // The tile whose top-left lies in each cell, row by row, the cells of the tiles' size: tiles that do not
    // overlap have cells of their own, whatever the gaps between them. Made at the first copy. A surface of the
    // box's pixels would hold what the window's backing store holds.
    std::vector<Tile> tiles_;
    QSize tileSize_;
    int columns_ = 0;
    // The box's size in game pixels, fixed at construction; asked of the widget, it would change with the zoom.
    const QRect area_;
    PressHandler onPress_;
    MoveHandler onMove_;
    DragHandler onDrag_;
    ReleaseHandler onRelease_;
    bool leftPressedHere_ = false;
    Qt::MouseButton strokeButton_ = Qt::NoButton;  // none: no stroke
};

}  // namespace korv::ui
