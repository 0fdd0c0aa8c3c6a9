#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace velmor {

// Creating the controls of the main window at their pixel places. `tab` is the control's
// position in the keyboard order among its parent's controls; ApplyTabOrder links them.
// A hint becomes the control's pop-up tooltip.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect place);
QLineEdit* MakeField(QWidget* parent, const char* name, const QString& text, const QString& hint,
                     QRect place, int tab);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, QRect place, int tab);
// The initial text is a caption, not an item; no item is selected.
QComboBox* MakeList(QWidget* parent, const char* name, const QString& caption, const QString& hint,
                    QRect place, int tab, const QStringList& items);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& hint, QRect place, int tab);
// A page of `pages`, added after those it has.
QWidget* MakePage(QTabWidget* pages, const char* name, const QString& caption);
QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect place,
                        int tab);

// Records a control's keyboard position among its parent's controls.
void SetTabPosition(QWidget* control, int tab);

// Links the keyboard order of everything under `window`: each parent's controls in their
// recorded order, entering group boxes and each page of a page control in turn.
void ApplyTabOrder(QWidget* window);

}  // namespace velmor
