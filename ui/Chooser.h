// Editable combo box whose edit field is made when it is first shown or first written to.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace korv::ui {

// The edit field (a line edit with its own text layout and face) costs a window still hidden at start-up
// time and memory; until it exists, the current item's text is the chooser's text. The field holds exactly
// what the player typed: no completion, no length limit, and Enter adds no item.
class Chooser : public QComboBox {
public:
    explicit Chooser(QWidget* parent);

    // These make the field first: a text set or typed before the first show must be there when it shows.
    void setEditText(const QString& text);
    QLineEdit* lineEdit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeField();
};

}  // namespace korv::ui
