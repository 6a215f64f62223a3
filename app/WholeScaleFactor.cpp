// Whole scale factor: the environment setting read, rounded and written back for the toolkit to read.
#include "app/WholeScaleFactor.h"

#include <algorithm>
#include <cmath>

#include <QByteArray>
#include <QtGlobal>

namespace korv {

void RoundScaleFactorSetting() {
    static constexpr char kSetting[] = "QT_SCALE_FACTOR";
    const QByteArray value = qgetenv(kSetting);
    bool isNumber = false;
    const double factor = value.toDouble(&isNumber);
    if (!isNumber || !(factor > 0)) return;
    const double whole = std::max(1.0, std::round(factor));
    if (whole != factor) qputenv(kSetting, QByteArray::number(whole));
}

}  // namespace korv
