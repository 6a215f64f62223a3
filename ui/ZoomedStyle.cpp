// The zoomed style: the indicator's metrics times the zoom, everything else the toolkit's own.
#include "ui/ZoomedStyle.h"

#include "ui/Zoom.h"

namespace korv::ui {

ZoomedStyle::ZoomedStyle(QObject* owner) { setParent(owner); }

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing: return base * Zoom();
        default: return base;
    }
}

}  // namespace korv::ui
