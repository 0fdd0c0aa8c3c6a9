#pragma once

#include <QString>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace velmor {

class EventBoundary;

using Handler = std::function<void()>;

// The controls that rules touch are reached through these wrappers, which own the handler as a
// plain callable. A change made by code runs the handler directly, so its failures reach that
// code; a change made by the user arrives through the widget's user-only signal and runs the
// handler inside the event boundary. Enabling, hiding and reading run nothing.

// An edit field: code that sets a different text runs the change handler once, at that moment;
// setting the text it already holds runs nothing.
class FieldControl {
 public:
  void attach(QLineEdit* edit, const EventBoundary& boundary);
  void onChange(Handler handler) { change_ = std::move(handler); }
  QLineEdit* widget() const { return edit_; }

  QString text() const;
  std::string textUtf8() const;
  void setText(const QString& text);
  void setText(const std::string& text) { setText(QString::fromStdString(text)); }

  // A stored string from the set. While the field still shows what these bytes gave, it
  // hands back the very bytes, so a name in another encoding survives a round trip.
  void setTextBytes(const std::string& bytes);
  std::string textBytes() const;

  bool isEnabled() const;
  void setEnabled(bool enabled);
  bool isVisible() const;  // not hidden; says nothing of the page on show
  void setVisible(bool visible);

 private:
  QLineEdit* edit_ = nullptr;
  Handler change_;
  std::string shownBytes_;
  QString shownFromBytes_;
  bool hasShownBytes_ = false;
};

// A check box: code that changes the state runs the click rule once; setting the state it
// already has runs nothing. A user's click toggles the box and runs the rule.
class CheckControl {
 public:
  void attach(QCheckBox* box, const EventBoundary& boundary);
  void onClick(Handler handler) { click_ = std::move(handler); }
  QCheckBox* widget() const { return box_; }

  bool isChecked() const;
  void setChecked(bool checked);
  // Runs the click rule as a change by code does, whether or not the state changes.
  void runClickRule() const {
    if (click_) click_();
  }

  bool isEnabled() const;
  void setEnabled(bool enabled);

 private:
  QCheckBox* box_ = nullptr;
  Handler click_;
};

// A drop-down list whose text part can be typed into. Selecting an item in code runs nothing;
// the user's pick or typing runs the change handler. Typing selects the item whose text the
// field then holds exactly, or none, so the selection never disagrees with what is shown.
class ListControl {
 public:
  void attach(QComboBox* list, const EventBoundary& boundary);
  void onChange(Handler handler) { change_ = std::move(handler); }
  QComboBox* widget() const { return list_; }

  // The selected item's number, or -1 when none is selected.
  int itemIndex() const;
  // A number outside the items selects none and empties the text part.
  void selectItem(int index);
  QString text() const;

  bool isEnabled() const;
  void setEnabled(bool enabled);

 private:
  void followTypedText(const QString& text);

  QComboBox* list_ = nullptr;
  Handler change_;
};

// A label that sizes itself to its caption. Changing the caption runs nothing.
class LabelControl {
 public:
  void attach(QLabel* label) { label_ = label; }
  QLabel* widget() const { return label_; }

  QString caption() const;
  void setCaption(const QString& caption);

  bool isVisible() const;
  void setVisible(bool visible);

 private:
  QLabel* label_ = nullptr;
};

}  // namespace velmor
