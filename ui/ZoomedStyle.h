// The toolkit's style, with the parts it sizes itself (a check box's indicator) grown with the zoom.
#pragma once

#include <QProxyStyle>

namespace korv::ui {

// Given to the controls whose look would otherwise stay at one size whatever their box; owned by `owner`.
class ZoomedStyle : public QProxyStyle {
public:
    explicit ZoomedStyle(QObject* owner);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace korv::ui
