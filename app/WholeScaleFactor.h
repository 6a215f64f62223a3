// The toolkit's scale setting rounded to a whole multiple, as a desktop's fractional scale already is.
#pragma once

namespace korv {

// QT_SCALE_FACTOR=1.5 would draw tiles and grid lines of uneven widths; it becomes 2, as the toolkit's rounding
// of a desktop scale of 150 % gives (halves round up, and no factor falls below 1). A value that is not a
// number is left to the toolkit. Call before the QApplication is made.
void RoundScaleFactorSetting();

}  // namespace korv
