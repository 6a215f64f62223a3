// The window face, and the application's default set to it.
#include "ui/WindowFace.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QToolTip>

#include "ui/Label.h"
#include "ui/Zoom.h"

namespace korv::ui {

QFont WindowFace() {
    QFont face;
    face.setFamilies(LinuxFamilies({QString::fromLatin1(kWindowFaceFamily)}));
    face.setPixelSize(kWindowFacePixelSize);
    return face;
}

void UseWindowFaceByDefault() {
    // Pinned first: it is the application's default unless the desktop gives tool tips a face of their own.
    QToolTip::setFont(QToolTip::font());
    // The toolkit's own setting, not the widgets' one, which would also drop the desktop's faces for other
    // kinds of control.
    QGuiApplication::setFont(WindowFace());
}

void LoadWindowFace() { QFontMetrics(Zoomed(WindowFace())).height(); }

}  // namespace korv::ui
