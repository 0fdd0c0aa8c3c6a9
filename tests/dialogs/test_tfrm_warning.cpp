/*
 * Exercises the warning window through its own controls, from construction through added lines to
 * reset and close. Two states are followed apart from each other: whether the window is visible,
 * and its WarningActive flag. AddLine sets the flag and extends the memo without showing the
 * window, ResetWarning clears flag and text without hiding it, and closing hides it while flag and
 * text stay.
 */
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialogs/tfrm_warning.h"

namespace velmor {
namespace {

QString Text(const TfrmWarning& window) {
  return window.Memo1->toPlainText();
}

// The control that Tab moves to from `from`.
QWidget* NextInTabOrder(QWidget* from) {
  // The focus chain is a ring, so the walk ends when it comes back to `from`; a null result means
  // that no other widget takes Tab. Labels and the window itself sit in the ring too, hence the
  // policy test.
  for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
    if (next->focusPolicy() & Qt::TabFocus) return next;
  }
  return nullptr;
}

TEST(TfrmWarning, IsCreatedHiddenAndInactiveWithItsLayout) {
  TfrmWarning window;
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.WarningActive);
  EXPECT_TRUE(window.isWindow());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowTitle(), "Warning");
  EXPECT_EQ(window.geometry(), QRect(192, 107, 280, 382));
  EXPECT_EQ(window.font().pixelSize(), 11);

  EXPECT_EQ(window.LblWarning->text(),
            "Warning: The following variables were not found in the input file and their "
            "default values have been used.");
  EXPECT_EQ(window.LblWarning->geometry(), QRect(8, 8, 228, 39));
  EXPECT_TRUE(window.LblWarning->wordWrap());
  // Wraps the text at the label's width in a rectangle far taller than needed, so the height that
  // comes back is what the text really takes with this font.
  const QRect wrapped =
      QFontMetrics(window.LblWarning->font())
          .boundingRect(QRect(0, 0, 228, 1000), Qt::TextWordWrap, window.LblWarning->text());
  EXPECT_LE(wrapped.height(), 39) << "the explanation no longer fits its label";
  EXPECT_TRUE(window.LblWarning->font().bold());
  EXPECT_TRUE(window.LblWarning->font().italic());
  EXPECT_EQ(window.LblWarning->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));

  EXPECT_EQ(window.Memo1->geometry(), QRect(8, 56, 249, 257));
  EXPECT_EQ(window.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(window.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_FALSE(window.Memo1->isReadOnly());
  EXPECT_EQ(window.BtnClose->geometry(), QRect(96, 320, 75, 25));
  EXPECT_EQ(window.BtnClose->text(), "Close");
  EXPECT_EQ(NextInTabOrder(window.Memo1), window.BtnClose);
  EXPECT_EQ(NextInTabOrder(window.BtnClose), window.Memo1);
  EXPECT_EQ(window.findChild<QPlainTextEdit*>("Memo1"), window.Memo1);
}

TEST(TfrmWarning, AddLineAppendsExactLinesWithoutShowingAndResetEmpties) {
  TfrmWarning window;
  window.AddLine("BLM");
  EXPECT_TRUE(window.WarningActive);
  // The blanks around the name show that a line goes in untrimmed.
  window.AddLine(" PROP ");
  window.AddLine("NUMITNS");
  EXPECT_EQ(Text(window), "BLM\n PROP \nNUMITNS");
  EXPECT_FALSE(window.isVisible());

  window.ResetWarning();
  EXPECT_FALSE(window.WarningActive);
  EXPECT_EQ(Text(window), "");
  EXPECT_FALSE(window.isVisible());
  // The first line after a reset must stand alone, without a line break left over from the earlier
  // text.
  window.AddLine("SCENNAME");
  EXPECT_EQ(Text(window), "SCENNAME");
}

TEST(TfrmWarning, ResetLeavesAnOpenWindowOpenAndDiscardsTypedText) {
  TfrmWarning window;
  window.AddLine("BLM");
  window.show();
  window.Memo1->setFocus();
  // The cursor goes to the end first, so that Return and the note land after "BLM" and not in
  // front of it.
  window.Memo1->moveCursor(QTextCursor::End);
  QTest::keyClick(window.Memo1, Qt::Key_Return);
  QTest::keyClicks(window.Memo1, "my note");
  EXPECT_EQ(Text(window), "BLM\nmy note");
  window.AddLine("PROP");
  EXPECT_EQ(Text(window), "BLM\nmy note\nPROP");

  window.ResetWarning();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Text(window), "");
}

TEST(TfrmWarning, CloseButtonAndCloseBoxOnlyHide) {
  TfrmWarning window;
  window.AddLine("BLM");
  window.show();
  QTest::mouseClick(window.BtnClose, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.WarningActive);
  EXPECT_EQ(Text(window), "BLM");

  window.show();
  // A QPointer turns null when its object is destroyed, so it tells a hidden window from a deleted
  // one.
  QPointer<TfrmWarning> alive(&window);
  EXPECT_TRUE(window.close());
  QCoreApplication::processEvents();
  ASSERT_TRUE(alive);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.WarningActive);
  EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
}

}  // namespace
}  // namespace velmor
