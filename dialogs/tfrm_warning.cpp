/*
 * Builds the warning window, a fixed heading above a growing list of lines. AddLine and
 * ResetWarning keep WarningActive in step with the list but never show or hide the window, so the
 * owner can read the flag after a load and decide. Closing leaves both the text and the flag as
 * they are until the next reset.
 */
#include "dialogs/tfrm_warning.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "ui/window_fonts.h"

namespace velmor {

TfrmWarning::TfrmWarning(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmWarning"));
  setWindowTitle(QStringLiteral("Warning"));
  setFont(WindowFont());
  // Its own place on the screen, not centred.
  setGeometry(192, 107, 280, 382);
  // The program ends with the main window, whether or not this one is still open.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Gives the window the colour of button faces; without autoFillBackground the palette's colour
  // might not be painted.
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(8, 56, 249, 257);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the Close button instead of typing a tab character into the list.
  Memo1->setTabChangesFocus(true);

  LblWarning = new QLabel(
      QStringLiteral("Warning: The following variables were not found in the input file and "
                     "their default values have been used."),
      this);
  LblWarning->setObjectName(QStringLiteral("LblWarning"));
  LblWarning->setGeometry(8, 8, 228, 39);
  LblWarning->setTextFormat(Qt::PlainText);
  LblWarning->setWordWrap(true);
  LblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Starts from the window's font, so the label differs only in weight and slant.
  QFont labelFont = font();
  labelFont.setBold(true);
  labelFont.setItalic(true);
  LblWarning->setFont(labelFont);
  QPalette maroon = LblWarning->palette();
  maroon.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  LblWarning->setPalette(maroon);

  BtnClose = new QPushButton(QStringLiteral("Close"), this);
  BtnClose->setObjectName(QStringLiteral("BtnClose"));
  BtnClose->setGeometry(96, 320, 75, 25);

  setTabOrder(Memo1, BtnClose);
  Memo1->setFocus();
  connect(BtnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });

  FormCreate();
}

void TfrmWarning::FormCreate() {
  WarningActive = false;
}

void TfrmWarning::ResetWarning() {
  WarningActive = false;
  Memo1->clear();
}

void TfrmWarning::AddLine(const std::string& text) {
  WarningActive = true;
  // A separate cursor writes at the end of the document, wherever the user has put the visible
  // one.
  QTextCursor end(Memo1->document());
  end.movePosition(QTextCursor::End);
  // An empty list has no line yet; anything else gets a new line after its last one.
  if (!Memo1->document()->isEmpty()) end.insertBlock();
  end.insertText(QString::fromStdString(text));
}

// The window does not delete itself on close, so it can be shown again.
void TfrmWarning::BtnCloseClick() {
  close();
}

}  // namespace velmor
