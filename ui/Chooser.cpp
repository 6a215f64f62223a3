// Chooser: the edit field made on first need, set up to keep whatever the player types.
#include "ui/Chooser.h"

#include <limits>

namespace korv::ui {

Chooser::Chooser(QWidget* parent) : QComboBox(parent) { setInsertPolicy(QComboBox::NoInsert); }

void Chooser::setEditText(const QString& text) {
    makeField();
    QComboBox::setEditText(text);
}

QLineEdit* Chooser::lineEdit() {
    makeField();
    return QComboBox::lineEdit();
}

void Chooser::showEvent(QShowEvent* event) {
    makeField();
    QComboBox::showEvent(event);
}

void Chooser::makeField() {
    if (isEditable()) return;
    // Takes the current item's text, so that the chooser reads the same before and after.
    setEditable(true);
    setCompleter(nullptr);
    // Qt would cut a text at 32767 characters.
    QComboBox::lineEdit()->setMaxLength(std::numeric_limits<int>::max());
}

}  // namespace korv::ui
