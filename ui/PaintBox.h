// Paint box: the images copied onto it, kept by reference and drawn at each paint, with press and move events.
#pragma once

#include <functional>
#include <map>
#include <utility>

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

    // Shows every pixel of src with its top-left at (destX, destY) of the box, in place of whatever was
    // copied there before; the part outside the box is dropped. Repaints only the copied rectangle. The box
    // shares src's pixels rather than copying them: a change to src later leaves what the box shows as it was.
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
    // Whether a place in the box's window pixels lies on the box.
    bool covers(QPointF at) const;
    // Ends a stroke whose button was let go where this box could not see it.
    void endLostStroke(Qt::MouseButtons held);
    void endStroke();

    // The part of a copied image that still shows: the box's rectangle `shown`, whose pixels are the image's
    // from `shown` less `origin`.
    struct Piece {
        QImage image;
        QPoint origin;
        QRect shown;
    };
    // Keyed by the top and left of `shown`. The pieces never overlap: a copy cuts the parts it covers out
    // of the ones below it. A surface of the box's pixels would hold what the window's backing store holds.
    using PieceKey = std::pair<int, int>;
    using Pieces = std::map<PieceKey, Piece>;
    using PieceRange = std::pair<Pieces::const_iterator, Pieces::const_iterator>;
    // The pieces whose rows could reach into `rect`: every piece that lies in it, and some that do not.
    PieceRange rowsReaching(const QRect& rect) const;

    Pieces pieces_;
    // The tallest piece ever kept: a piece reaching down into a row starts at most this far above it.
    int tallestPiece_ = 0;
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
