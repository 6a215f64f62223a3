// Editable combo box whose edit field keeps whatever the player types.
#pragma once

#include <QComboBox>

namespace korv::ui {

// The toolkit's editable combo box, its field holding exactly what the player typed: no completion,
// no length limit, and Enter adds no item.
class Chooser : public QComboBox {
public:
    explicit Chooser(QWidget* parent);
};

}  // namespace korv::ui
