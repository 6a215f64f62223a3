// The toolkit's style, with the parts it sizes itself (a check box's indicator, a combo box's arrow) grown by the zoom.
#pragma once

#include <QProxyStyle>

namespace korv::ui {

// Given to the controls whose look would otherwise stay at one size whatever their box; owned by `owner`.
class ZoomedStyle : public QProxyStyle {
public:
    explicit ZoomedStyle(QObject* owner);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace korv::ui
