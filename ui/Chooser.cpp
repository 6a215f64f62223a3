// Chooser: an editable combo box set up to keep whatever the player types.
#include "ui/Chooser.h"

#include <QLineEdit>
#include <limits>

namespace korv::ui {

Chooser::Chooser(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // Qt would cut a text at 32767 characters.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace korv::ui
