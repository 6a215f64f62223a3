// The accessible windows and controls: one factory for the windows, texts, picture buttons, links and labels.
#include "ui/AccessibleControls.h"

#include <unordered_map>
#include <utility>

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLayout>
#include <QPointer>

#include "ui/Clickable.h"
#include "ui/Label.h"
#include "ui/Zoom.h"

namespace korv::ui {
namespace {

struct WindowEntry {
    QAccessible::Role role;
    std::vector<QPointer<QWidget>> controls;
    QPointer<QWidget> notice;  // a frame's words, shown in its status bar
};

// What each registered control reads as. Views keep the address of their control's entry, which a table that
// moves its values as it grows (as the toolkit's does) would leave dangling; this one keeps each where it is.
template <typename Entry>
using Registry = std::unordered_map<const QObject*, Entry>;

Registry<WindowEntry>& Windows() {
    static Registry<WindowEntry> windows;
    return windows;
}

// The roles of the controls that only a screen reader finds.
Registry<QAccessible::Role>& Roles() {
    static Registry<QAccessible::Role> roles;
    return roles;
}

// The words each frame's notification says now.
Registry<QString>& Notices() {
    static Registry<QString> notices;
    return notices;
}

struct TextEntry {
    QString lines;
    int caret = 0;  // at the start of a line
};

Registry<TextEntry>& Texts() {
    static Registry<TextEntry> texts;
    return texts;
}

class ListedWindow : public QAccessibleWidget {
public:
    ListedWindow(QWidget* window, const WindowEntry* entry) : QAccessibleWidget(window, entry->role), entry_(entry) {}

    int childCount() const override { return static_cast<int>(live().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> controls = live();
        if (index < 0 || index >= static_cast<int>(controls.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(controls[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> controls = live();
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (child != nullptr && child->object() == controls[i]) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* control : live())
            if (control->isVisible() && QRect(control->mapToGlobal(QPoint(0, 0)), control->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(control);
        return nullptr;
    }

private:
    std::vector<QWidget*> live() const {
        std::vector<QWidget*> controls;
        for (const QPointer<QWidget>& control : entry_->controls)
            if (control) controls.push_back(control);
        return controls;
    }

    const WindowEntry* entry_;
};

// The view of a control with a role of its own.
class RoleAccess : public QAccessibleWidget {
public:
    RoleAccess(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}
};

// Its name is the words to say, set without the change event that a control's own name would send: a reader
// hears them as the notification shows, once, and the bus carries one signal less.
class NoticeAccess : public QAccessibleWidget {
public:
    explicit NoticeAccess(QWidget* control) : QAccessibleWidget(control, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const auto words = Notices().find(widget());
        return words != Notices().end() ? words->second : QString();
    }
};

class PictureButtonAccess : public QAccessibleWidget {
public:
    explicit PictureButtonAccess(Clickable* control) : QAccessibleWidget(control, QAccessible::Button) {}

    // Asked each time: a control is made a link after it is named, and its view may be older.
    QAccessible::Role role() const override {
        return static_cast<const Clickable*>(widget())->readsAsLink() ? QAccessible::Link : QAccessible::Button;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<Clickable*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The control each label of ReadAsLabelOf labels.
Registry<QPointer<QWidget>>& Labelled() {
    static Registry<QPointer<QWidget>> labelled;
    return labelled;
}

class LabelAccess : public QAccessibleWidget {
public:
    explicit LabelAccess(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Label*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        const auto labelled = Labelled().find(widget());
        if (labelled != Labelled().end() && labelled->second && (match & QAccessible::Labelled))
            found.append({QAccessible::queryAccessibleInterface(labelled->second), QAccessible::Labelled});
        return found;
    }
};

// A read-only text of many lines: a reader treats it as one it moves its caret through, line by line.
class TextAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    TextAccess(QWidget* control, const TextEntry* entry)
        : QAccessibleWidget(control, QAccessible::EditableText), lines_(&entry->lines), entry_(entry) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(kind);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return entry_->caret; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        if (endOffset < 0 || endOffset > lines_->size()) endOffset = static_cast<int>(lines_->size());
        return lines_->mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(lines_->size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const QString* lines_;
    const TextEntry* entry_;
};

// A list's item shows, to a reader, wherever it overlaps its list: a closed list has no size, and takes its size
// again from its popup's layout as it opens.
class ClosedListSize : public QObject {
public:
    ClosedListSize(QWidget* popup, QAbstractItemView* list) : QObject(popup), popup_(popup), list_(list) {
        popup->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (!QAccessible::isActive()) return false;
        if (event->type() == QEvent::Hide) list_->resize(0, 0);
        if (event->type() == QEvent::Show && popup_->layout() != nullptr) {
            popup_->layout()->invalidate();
            popup_->layout()->activate();
        }
        return false;
    }

private:
    QWidget* popup_;
    QAbstractItemView* list_;
};

QAccessibleInterface* ControlsFactory(const QString&, QObject* object) {
    if (const auto window = Windows().find(object); window != Windows().end())
        return new ListedWindow(static_cast<QWidget*>(object), &window->second);
    if (const auto text = Texts().find(object); text != Texts().end())
        return new TextAccess(static_cast<QWidget*>(object), &text->second);
    if (Notices().contains(object)) return new NoticeAccess(static_cast<QWidget*>(object));
    if (const auto role = Roles().find(object); role != Roles().end())
        return new RoleAccess(static_cast<QWidget*>(object), role->second);
    if (auto* clickable = dynamic_cast<Clickable*>(object)) return new PictureButtonAccess(clickable);
    if (auto* label = dynamic_cast<Label*>(object)) return new LabelAccess(label);
    return nullptr;
}

// A view that the toolkit made of the control before it was registered (a change of its name asks for one) is
// the toolkit's plain one, which it would keep: dropped, so that the next question makes this module's.
template <typename View>
void ForgetOtherView(QWidget* owner) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(owner);
    if (view != nullptr && dynamic_cast<View*>(view) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
}

template <typename View, typename Entry>
void Keep(Registry<Entry>& registry, QWidget* owner, Entry entry) {
    InstallScreenReaderViews();
    registry.insert_or_assign(owner, std::move(entry));
    ForgetOtherView<View>(owner);
    QObject::connect(owner, &QObject::destroyed, [&registry, owner] { registry.erase(owner); });
}

}  // namespace

void InstallScreenReaderViews() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlsFactory);
        return true;
    }();
    (void)installed;
}

void ReadAsWindow(QWidget* window, WindowRole role, std::vector<QWidget*> controls) {
    WindowEntry entry{role == WindowRole::Frame ? QAccessible::Window : QAccessible::Dialog, {}, {}};
    for (QWidget* control : controls) entry.controls.emplace_back(control);
    if (role == WindowRole::Frame) {
        // A notification shown inside a status bar is what a reader says as it stands, once.
        auto* statusBar = new QWidget(window);
        statusBar->hide();
        statusBar->setAccessibleName(QStringLiteral("Messages"));
        // At the toolkit's first size, taken for game pixels: it follows the zoom as every control of the window does.
        Place(statusBar, QRect(QPoint(0, 0), statusBar->size()));
        auto* notice = new QWidget(statusBar);
        Keep<RoleAccess>(Roles(), statusBar, QAccessible::StatusBar);
        Keep<NoticeAccess>(Notices(), notice, QString());
        entry.controls.emplace_back(statusBar);
        entry.notice = notice;
    }
    Keep<ListedWindow>(Windows(), window, std::move(entry));
}

void Say(QWidget* frame, const QString& words) {
    if (!QAccessible::isActive()) return;
    const auto window = Windows().find(frame);
    if (window == Windows().end() || !window->second.notice) return;
    QWidget* notice = window->second.notice;
    Notices()[notice] = words;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void HideClosedList(QComboBox* chooser) {
    QAbstractItemView* list = chooser->view();
    // Never opened yet, the list has the toolkit's first size.
    if (QAccessible::isActive()) list->resize(0, 0);
    new ClosedListSize(list->window(), list);
}

void ReadAsLabelOf(QWidget* label, QWidget* control) {
    Labelled().insert_or_assign(label, QPointer<QWidget>(control));
    QObject::connect(label, &QObject::destroyed, [label] { Labelled().erase(label); });
}

void ReadAsText(QWidget* control, const QString& lines) { Keep<TextAccess>(Texts(), control, TextEntry{lines}); }

void MoveCaretByLines(QWidget* control, int lines) {
    if (!QAccessible::isActive()) return;
    const auto text = Texts().find(control);
    if (text == Texts().end()) return;
    TextEntry& entry = text->second;
    int caret = entry.caret;
    for (; lines > 0; --lines) {
        const qsizetype next = entry.lines.indexOf(QLatin1Char('\n'), caret);
        if (next < 0) break;
        caret = static_cast<int>(next) + 1;
    }
    for (; lines < 0 && caret > 0; ++lines) {
        const qsizetype before = caret >= 2 ? entry.lines.lastIndexOf(QLatin1Char('\n'), caret - 2) : -1;
        caret = static_cast<int>(before) + 1;
    }
    if (caret == entry.caret) return;
    entry.caret = caret;
    QAccessibleTextCursorEvent moved(control, caret);
    QAccessible::updateAccessibility(&moved);
}

}  // namespace korv::ui
