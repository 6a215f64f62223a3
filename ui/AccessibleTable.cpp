// The accessible table of a drawn grid: its cells and headers as objects of their own, made once and kept.
#include "ui/AccessibleTable.h"

#include <cstddef>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include "ui/Zoom.h"

namespace korv::ui {
namespace {

QHash<const QObject*, const TableReading*>& Readings() {
    static QHash<const QObject*, const TableReading*> readings;
    return readings;
}

class GridTable;

// A cell or a header: no control of its own (an object would stand for the grid's control in Qt's cache).
class GridPart : public QAccessibleInterface {
public:
    GridPart(GridTable* table, QAccessible::Role role, int row, int column)
        : table_(table), role_(role), row_(row), column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;

protected:
    GridTable* table_;
    const QAccessible::Role role_;
    const int row_;     // -1 for a column header
    const int column_;  // -1 for a row header
};

class GridCell : public GridPart, public QAccessibleTableCellInterface {
public:
    GridCell(GridTable* table, int row, int column) : GridPart(table, QAccessible::Cell, row, column) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override;
};

// A pane that answers as a table: Orca reads a whole row of cells at each row move in anything of the table
// roles outside a spreadsheet, which the toolkit has no role for; in a pane it reads, as in a spreadsheet, the
// header that changed and the one cell, and finds the headers and places through the table all the same.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    GridTable(QWidget* control, const TableReading* reading)
        : QAccessibleWidget(control, QAccessible::Pane),
          reading_(reading),
          cells_(static_cast<std::size_t>(reading->rowCount() * reading->columnCount())),
          rowHeaders_(static_cast<std::size_t>(reading->rowCount())),
          columnHeaders_(static_cast<std::size_t>(reading->columnCount())) {}

    ~GridTable() override {
        for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    const TableReading& reading() const { return *reading_; }
    QWidget* control() const { return widget(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return reading_->rowCount() * reading_->columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = reading_->columnCount();
        if (index < 0 || index >= childCount()) return nullptr;
        return cell(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const GridCell*>(child);
        if (cell == nullptr || cell->table() != this) return -1;
        return cell->rowIndex() * reading_->columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < reading_->rowCount(); ++row)
            for (int column = 0; column < reading_->columnCount(); ++column)
                if (cell(row, column)->rect().contains(x, y)) return cell(row, column);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? cell(reading_->focusRow(), reading_->focusColumn()) : nullptr;
    }

    // The table interface: nothing is selected, nothing can be.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= reading_->rowCount() || column < 0 || column >= reading_->columnCount()) return nullptr;
        return cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return reading_->columnHeaderWords(column); }
    QString rowDescription(int row) const override { return reading_->rowHeaderWords(row); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return reading_->columnCount(); }
    int rowCount() const override { return reading_->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* cell(int row, int column) const {
        return part(cells_, row * reading_->columnCount() + column, QAccessible::Cell, row, column);
    }
    QAccessibleInterface* rowHeader(int row) const { return part(rowHeaders_, row, QAccessible::RowHeader, row, -1); }
    QAccessibleInterface* columnHeader(int column) const {
        return part(columnHeaders_, column, QAccessible::ColumnHeader, -1, column);
    }
    // Each made header whose words differ from the ones it last told: a header nobody asked for has told nobody
    // its words, and one whose words stand needs no event, which a reader would have to fetch and weigh.
    template <typename Tell>
    void tellChangedHeaders(Tell tell) const {
        for (auto* headers : {&rowHeaders_, &columnHeaders_})
            for (QAccessibleInterface* header : *headers) {
                if (header == nullptr) continue;
                QString words = header->text(QAccessible::Name);
                QString& told = toldHeaderWords_[header];
                if (words == told) continue;
                told = std::move(words);
                tell(header);
            }
    }

private:
    // Made at the first question and registered, so that a reader finds the same object every time; Qt's cache
    // owns it from then on.
    QAccessibleInterface* part(std::vector<QAccessibleInterface*>& parts, int index, QAccessible::Role role, int row,
                               int column) const {
        QAccessibleInterface*& made = parts[static_cast<std::size_t>(index)];
        if (made == nullptr) {
            auto* self = const_cast<GridTable*>(this);
            made = role == QAccessible::Cell ? static_cast<QAccessibleInterface*>(new GridCell(self, row, column))
                                             : new GridPart(self, role, row, column);
            ids_.push_back(QAccessible::registerAccessibleInterface(made));
            if (role != QAccessible::Cell) toldHeaderWords_[made] = made->text(QAccessible::Name);
        }
        return made;
    }

    const TableReading* reading_;
    mutable std::vector<QAccessibleInterface*> cells_;
    mutable std::vector<QAccessibleInterface*> rowHeaders_;
    mutable std::vector<QAccessibleInterface*> columnHeaders_;
    mutable std::vector<QAccessible::Id> ids_;
    // The words each made header told last: at its making, or with its last name change.
    mutable QHash<const QAccessibleInterface*, QString> toldHeaderWords_;
};

bool GridPart::isValid() const { return table_->isValid(); }

QWindow* GridPart::window() const { return table_->window(); }

QAccessibleInterface* GridPart::parent() const { return table_; }

QString GridPart::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name) return {};
    const TableReading& reading = table_->reading();
    if (row_ < 0) return reading.columnHeaderWords(column_);
    if (column_ < 0) return reading.rowHeaderWords(row_);
    return reading.cellWords(row_, column_);
}

QRect GridPart::rect() const {
    if (row_ < 0 || column_ < 0) return {};
    const QWidget* control = table_->control();
    const QRect box = Zoomed(table_->reading().cellBox(row_, column_));
    return {control->mapToGlobal(box.topLeft()), box.size()};
}

QAccessible::State GridPart::state() const {
    QAccessible::State state;
    if (role_ != QAccessible::Cell) return state;
    state.focusable = true;
    const TableReading& reading = table_->reading();
    state.focused = table_->control()->hasFocus() && reading.focusRow() == row_ && reading.focusColumn() == column_;
    return state;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const { return {table_->columnHeader(column_)}; }

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const { return {table_->rowHeader(row_)}; }

QAccessibleInterface* GridCell::table() const { return table_; }

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
    const TableReading* reading = Readings().value(object);
    return reading != nullptr ? new GridTable(static_cast<QWidget*>(object), reading) : nullptr;
}

GridTable* TableOf(QWidget* control) {
    return dynamic_cast<GridTable*>(QAccessible::queryAccessibleInterface(control));
}

// The keyboard on the control puts the screen reader on the focus cell.
class FocusToCell : public QObject {
public:
    FocusToCell(QWidget* control, std::function<void()> focusTold) : QObject(control), focusTold_(std::move(focusTold)) {
        control->installEventFilter(this);
    }

private:
    // After the toolkit's own word on the control, which would otherwise come last and win.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (const TableReading* reading = Readings().value(watched)) reading->focusEntered();
            QPointer<QWidget> control = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, control] {
                if (!control) return;
                TellFocusMoved(control);
                if (focusTold_) focusTold_();
            });
        }
        return false;
    }

    std::function<void()> focusTold_;
};

}  // namespace

void ReadAsTable(QWidget* control, const TableReading* reading, std::function<void()> focusTold) {
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
    Readings().insert(control, reading);
    // The toolkit's plain view, made before (a change of the control's name asks for one), would be kept.
    if (QAccessibleInterface* view = QAccessible::queryAccessibleInterface(control);
        view != nullptr && dynamic_cast<GridTable*>(view) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
    QObject::connect(control, &QObject::destroyed, [control] { Readings().remove(control); });
    new FocusToCell(control, std::move(focusTold));
}

void TellFocusMoved(QWidget* control) {
    if (!QAccessible::isActive() || !control->hasFocus()) return;
    const TableReading& reading = *Readings().value(control);
    QAccessibleEvent focus(control, QAccessible::Focus);
    focus.setChild(reading.focusRow() * reading.columnCount() + reading.focusColumn());
    QAccessible::updateAccessibility(&focus);
}

void TellCellChanged(QWidget* control, int row, int column) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent named(control, QAccessible::NameChanged);
    named.setChild(row * Readings().value(control)->columnCount() + column);
    QAccessible::updateAccessibility(&named);
}

void TellHeadersChanged(QWidget* control) {
    if (!QAccessible::isActive()) return;
    const GridTable* table = TableOf(control);
    if (table == nullptr) return;
    table->tellChangedHeaders([](QAccessibleInterface* header) {
        QAccessibleEvent named(header, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    });
}

}  // namespace korv::ui
