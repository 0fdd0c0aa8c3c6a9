/*
 * Lays out the directory chooser and carries its answer to the main window. Opening a line goes
 * through the boundary to the list, whose change handler copies the new directory into Edit1. OK
 * reads the directory from the list, not from Edit1, and passes it to the field setter that `mode`
 * selects, so the owner sets `mode` and the fields beforehand.
 */
#include "dialogs/tfdir.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QtGlobal>

#include "ui/window_fonts.h"

namespace velmor {

TFdir::TFdir(const EventBoundary& boundary, QWidget* parent)
    : QDialog(parent), boundary_(boundary) {
  setObjectName(QStringLiteral("Fdir"));
  setWindowTitle(QStringLiteral("Choose Directory"));
  setFont(WindowFont());
  // Its own place on the screen: a geometry set before the first show keeps Qt from
  // centring the dialog.
  setGeometry(233, 146, 306, 257);
  // Closing the chooser as the last visible window must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);

  DirectoryListBox1 = new DirectoryListBox(this);
  DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
  DirectoryListBox1->setGeometry(24, 16, 241, 121);

  Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(24, 152, 241, 21);
  Edit1->setReadOnly(true);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(24, 184, 75, 25);

  Button2 = new QPushButton(QStringLiteral("Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(192, 184, 75, 25);

  // Neither button is the default: Enter belongs to the list.
  for (QPushButton* button : {Button1, Button2}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  setTabOrder(DirectoryListBox1, Edit1);
  setTabOrder(Edit1, Button1);
  setTabOrder(Button1, Button2);
  DirectoryListBox1->setFocus();

  // Needs no boundary of its own: on a user's action it runs inside openLine, which the next
  // connection already wraps.
  DirectoryListBox1->setChangeHandler([this] { DirectoryListBox1Change(); });
  connect(DirectoryListBox1, &DirectoryListBox::lineActivated, this,
          [this](int row) { boundary_.run([this, row] { DirectoryListBox1->openLine(row); }); });
  connect(Button1, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { Button2Click(); }); });
}

void TFdir::setDirectoryFields(DirectoryFields fields) {
  fields_ = std::move(fields);
}

// The change handler runs only when the directory changes, so the first show replaces the
// placeholder text here.
void TFdir::FormShow() {
  Edit1->setText(DirectoryListBox1->Directory());
}

void TFdir::DirectoryListBox1Change() {
  Edit1->setText(DirectoryListBox1->Directory());
}

// Closing comes last, so an exception from a setter skips it and the window stays open. With
// another mode, or a setter that was not given, OK only closes.
void TFdir::Button1Click() {
  const QString directory = DirectoryListBox1->Directory();
  if (mode == 1 && fields_.setInputDirectory) {
    fields_.setInputDirectory(directory);
  } else if (mode == 2 && fields_.setOutputDirectory) {
    fields_.setOutputDirectory(directory);
  }
  close();
}

void TFdir::Button2Click() {
  close();
}

// Spontaneous show events come from the window system, such as a restore after minimizing, and
// need no refresh.
void TFdir::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFdir::keyPressEvent(QKeyEvent* event) {
  // Escape does nothing here; only Cancel and the close box close the window.
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace velmor
