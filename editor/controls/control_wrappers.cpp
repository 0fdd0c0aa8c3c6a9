/*
 * Ties Qt widgets to handlers and keeps changes by the user apart from changes by code. User
 * signals run the handler through the event boundary, while the setters block the widget's signals
 * and call the handler themselves. The widget pointers are null until attach, which must therefore
 * come before reading or setting. The connections hold the wrapper's address and a reference to
 * the boundary, so both must stay in place as long as the widget can emit.
 */
#include "editor/controls/control_wrappers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/event_boundary.h"

namespace velmor {

void FieldControl::attach(QLineEdit* edit, const EventBoundary& boundary) {
  edit_ = edit;
  // change_ is read when the signal arrives, so a handler registered or replaced after attach is
  // the one that runs.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [this, &boundary](const QString&) { boundary.run(change_); });
}

QString FieldControl::text() const {
  return edit_->text();
}

std::string FieldControl::textUtf8() const {
  return edit_->text().toStdString();
}

void FieldControl::setText(const QString& text) {
  if (text == edit_->text()) return;
  {
    const QSignalBlocker quiet(edit_);
    edit_->setText(text);
  }
  // Runs after the blocker is gone, with the new text in place. Two fields that set each other
  // stop as soon as a text repeats, because of the comparison at the top.
  if (change_) change_();
}

// The bytes are stored before the text is set, so a handler that setText runs already gets the new
// ones from textBytes.
void FieldControl::setTextBytes(const std::string& bytes) {
  shownBytes_ = bytes;
  shownFromBytes_ = QString::fromStdString(bytes);
  hasShownBytes_ = true;
  setText(shownFromBytes_);
}

std::string FieldControl::textBytes() const {
  // Bytes that are not valid UTF-8 cannot be regained from the text: a lone E9 is shown as U+FFFD,
  // which textUtf8 would give back as EF BF BD.
  if (hasShownBytes_ && edit_->text() == shownFromBytes_) return shownBytes_;
  return textUtf8();
}

bool FieldControl::isEnabled() const {
  return edit_->isEnabled();
}
void FieldControl::setEnabled(bool enabled) {
  edit_->setEnabled(enabled);
}
bool FieldControl::isVisible() const {
  return !edit_->isHidden();
}
void FieldControl::setVisible(bool visible) {
  edit_->setVisible(visible);
}

void CheckControl::attach(QCheckBox* box, const EventBoundary& boundary) {
  box_ = box;
  // `clicked` comes from the user alone (mouse or space bar), after the box has toggled.
  QObject::connect(box, &QCheckBox::clicked, box, [this, &boundary] { boundary.run(click_); });
}

bool CheckControl::isChecked() const {
  return box_->isChecked();
}

void CheckControl::setChecked(bool checked) {
  if (checked == box_->isChecked()) return;
  {
    const QSignalBlocker quiet(box_);
    box_->setChecked(checked);
  }
  if (click_) click_();
}

bool CheckControl::isEnabled() const {
  return box_->isEnabled();
}
void CheckControl::setEnabled(bool enabled) {
  box_->setEnabled(enabled);
}

void ListControl::attach(QComboBox* list, const EventBoundary& boundary) {
  list_ = list;
  // Only the user's pick (`activated`) and the user's typing reach the handler; selecting
  // in code emits neither.
  QObject::connect(list, &QComboBox::activated, list,
                   [this, &boundary](int) { boundary.run(change_); });
  QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list,
                   [this, &boundary](const QString& text) {
                     // The selection is brought into line first, so the handler finds an itemIndex
                     // that fits the typed text.
                     followTypedText(text);
                     boundary.run(change_);
                   });
}

void ListControl::followTypedText(const QString& text) {
  // No match gives -1, the same as no selection, so further typing that matches nothing returns on
  // the next line and leaves the field alone.
  const int match = list_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (match == list_->currentIndex()) return;
  QLineEdit* field = list_->lineEdit();
  // Setting the text puts the cursor at the end; without this, someone typing in the middle of the
  // text would lose their place.
  const int cursor = field->cursorPosition();
  const QSignalBlocker quiet(list_);
  list_->setCurrentIndex(match);
  if (match < 0) {
    // Dropping the selection empties the text part; the user's text stays.
    const QSignalBlocker quietField(field);
    field->setText(text);
    field->setCursorPosition(cursor);
  }
}

int ListControl::itemIndex() const {
  return list_->currentIndex();
}

void ListControl::selectItem(int index) {
  const QSignalBlocker quiet(list_);
  list_->setCurrentIndex(index >= 0 && index < list_->count() ? index : -1);
}

QString ListControl::text() const {
  return list_->currentText();
}

bool ListControl::isEnabled() const {
  return list_->isEnabled();
}
void ListControl::setEnabled(bool enabled) {
  list_->setEnabled(enabled);
}

QString LabelControl::caption() const {
  return label_->text();
}

void LabelControl::setCaption(const QString& caption) {
  label_->setText(caption);
  label_->adjustSize();
}

bool LabelControl::isVisible() const {
  return !label_->isHidden();
}
void LabelControl::setVisible(bool visible) {
  label_->setVisible(visible);
}

}  // namespace velmor
