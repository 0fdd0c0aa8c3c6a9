/*
 * Creates named, placed widgets and links their keyboard order. The makers only note a control's
 * position as a dynamic property on the widget. ApplyTabOrder later walks the widget tree by those
 * notes and chains what it finds, so it has to run after the controds are made and numbered.
 * Labels get no number and stay out of the chain.
 */
#include "editor/controls/control_builders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace velmor {
namespace {

constexpr const char* kTabProperty = "velmorTabPosition";

void Name(QWidget* control, const char* name, const QString& hint) {
  control->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) control->setToolTip(hint);
}

// The controls directly under `parent` that have a keyboard position, in that order.
std::vector<QWidget*> TabChildren(QWidget* parent) {
  std::vector<QWidget*> children;
  // A child without a number is left out together with whatever it contains, because the walk goes
  // down only from the children returned here.
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->property(kTabProperty).isValid()) children.push_back(child);
  // Stable, so that controls with the same number keep the order in which the parent lists them.
  std::stable_sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) {
    return a->property(kTabProperty).toInt() < b->property(kTabProperty).toInt();
  });
  return children;
}

void CollectTabOrder(QWidget* parent, std::vector<QWidget*>& order) {
  for (QWidget* child : TabChildren(parent)) {
    if (auto* pages = qobject_cast<QTabWidget*>(child)) {
      order.push_back(pages);
      // Pages are children of a stack inside the tab widget, not direct children of it, so they
      // are reached by index and need no number.
      for (int page = 0; page < pages->count(); ++page) CollectTabOrder(pages->widget(page), order);
    } else if (qobject_cast<QGroupBox*>(child)) {
      // The box itself is not linked; its number only places its contents. With a field at 0, a
      // box at 1 holding two edits, and a button at 2, the chain is field, first edit, second
      // edit, button.
      CollectTabOrder(child, order);
    } else {
      order.push_back(child);
    }
  }
}

}  // namespace

void SetTabPosition(QWidget* control, int tab) {
  control->setProperty(kTabProperty, tab);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  Name(label, name, {});
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place) {
  auto* label = new QLabel(caption, parent);
  Name(label, name, {});
  label->setGeometry(place);
  return label;
}

QLineEdit* MakeField(QWidget* parent, const char* name, const QString& text, const QString& hint,
                     QRect place, int tab) {
  auto* field = new QLineEdit(text, parent);
  Name(field, name, hint);
  field->setGeometry(place);
  SetTabPosition(field, tab);
  return field;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, QRect place, int tab) {
  auto* box = new QCheckBox(caption, parent);
  Name(box, name, hint);
  box->setGeometry(place);
  SetTabPosition(box, tab);
  return box;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    QRect place, int tab, const QStringList& items) {
  auto* list = new QComboBox(parent);
  Name(list, name, hint);
  // Editable through a line edit of its own that brings an inline completer, so that the list
  // makes neither its default completer over the items nor its pop-up before it is first
  // opened: both cost more at start-up than all else the list does.
  auto* edit = new QLineEdit(list);
  // A guarded pointer, because the calls below may destroy the completer; it then turns null, and
  // deleting null does nothing.
  const QPointer<QCompleter> none = new QCompleter(edit);
  none->setCompletionMode(QCompleter::InlineCompletion);
  edit->setCompleter(none);
  edit->setPalette(list->palette());
  list->setLineEdit(edit);
  // Typed text is neither completed from the items nor added to them.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setCompleter(nullptr);
  delete none;  // unless the list did so already
  list->addItems(items);
  // Adding items to an empty list selects the first one. The selection is dropped before the
  // caption goes in, since dropping it afterwards would empty the text part.
  list->setCurrentIndex(-1);
  list->setEditText(caption);
  list->setGeometry(place);
  SetTabPosition(list, tab);
  return list;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, QRect place, int tab) {
  auto* button = new QPushButton(caption, parent);
  Name(button, name, hint);
  button->setGeometry(place);
  // In a QDialog, push buttons are auto-default unless told otherwise, and Enter pressed in a
  // field could then trigger one.
  button->setAutoDefault(false);
  SetTabPosition(button, tab);
  return button;
}

QWidget* MakePage(QTabWidget* pages, const char* name, const QString& caption) {
  // Made without a parent because addTab moves the page into the tab widget, which owns it from
  // then on.
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  pages->addTab(page, caption);
  return page;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place,
                        int tab) {
  auto* group = new QGroupBox(caption, parent);
  Name(group, name, {});
  group->setGeometry(place);
  SetTabPosition(group, tab);
  return group;
}

void ApplyTabOrder(QWidget* window) {
  std::vector<QWidget*> order;
  CollectTabOrder(window, order);
  // setTabOrder(a, b) puts b right after a, so the pairs must be linked from front to back.
  // Starting at 1 means that an order of no or one control links nothing.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace velmor
