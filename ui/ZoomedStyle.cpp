// The zoomed style: the check box's indicator and the combo box's arrow times the zoom, the rest the toolkit's own.
#include "ui/ZoomedStyle.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>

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

QRect ZoomedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_ComboBox || (subControl != SC_ComboBoxArrow && subControl != SC_ComboBoxEditField)) return base;
    // The arrow's button keeps its outer edge and grows into the field, which gives up as much; worked out as if
    // left to right, mirrored back for a box laid out right to left.
    const int grown = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width() * (Zoom() - 1);
    QRect leftToRight = visualRect(option->direction, option->rect, base);
    if (subControl == SC_ComboBoxArrow)
        leftToRight.setLeft(leftToRight.left() - grown);
    else
        leftToRight.setRight(leftToRight.right() - grown);
    return visualRect(option->direction, option->rect, leftToRight);
}

void ZoomedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* comboBox = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || comboBox == nullptr || !(comboBox->subControls & SC_ComboBoxArrow) || Zoom() == 1) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The toolkit draws a combo box's arrow at its own size whatever the button's; here it is the arrow primitive,
    // which grows with the zoom.
    QStyleOptionComboBox withoutArrow = *comboBox;
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
    QStyleOption arrow = *option;
    arrow.rect = subControlRect(control, option, SC_ComboBoxArrow, widget);
    // In the colour of the combo box's own arrow, which the primitive takes from the window text.
    arrow.palette.setColor(QPalette::WindowText, option->palette.color(QPalette::ButtonText));
    drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

void ZoomedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    const int zoom = Zoom();
    if (element != PE_IndicatorArrowDown || zoom == 1) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The toolkit's styles size an arrow by the resolution of the option's face: at N times that resolution the
    // arrow is drawn N times as large in its box, and as sharp as at one.
    constexpr double kMetresPerInch = 0.0254;
    const int dotsPerMetre = qRound(option->fontMetrics.fontDpi() * zoom / kMetresPerInch);
    QImage resolution(1, 1, QImage::Format_Mono);
    resolution.setDotsPerMeterX(dotsPerMetre);
    resolution.setDotsPerMeterY(dotsPerMetre);
    QStyleOption zoomed = *option;
    zoomed.fontMetrics = QFontMetrics(widget != nullptr ? widget->font() : QFont(), &resolution);
    QProxyStyle::drawPrimitive(element, &zoomed, painter, widget);
}

}  // namespace korv::ui
