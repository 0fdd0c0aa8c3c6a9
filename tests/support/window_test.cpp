/*
 * Drives a real main window through simulated mouse and key events. SetUp moves the process into
 * an empty directory before the window is created and shown, and TearDown undoes this in reverse.
 * The typing, clicking and picking helpers first call reveal, because a control on a hidden page
 * would not get the events as a user's would; preset skips this and sets the text directly.
 */
#include "tests/support/window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "params/decimal_separator.h"

namespace velmor::test {

void WindowTest::SetUp() {
  SetDecimalSeparator('.');
  ASSERT_TRUE(workingDirectory_.isValid());
  previousWorkingDirectory_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(workingDirectory_.path()));
  window_ = std::make_unique<Tmain>(interaction_);
  window_->show();
  QApplication::setActiveWindow(window_.get());
  // The first show runs the start-up load, which finds no input.dat here; the tests begin
  // from what it leaves.
  EXPECT_EQ(interaction_.texts(RecordedBox::Kind::Error),
            std::vector<QString>{QStringLiteral("File not found.")});
  // Without this, the start-up error would count among the boxes of every test.
  interaction_.clearRecord();
}

void WindowTest::TearDown() {
  // The window goes while its own working directory is still current; the directory is deleted
  // later with the fixture, after the process has left it, as Windows does not remove a directory
  // in use as the current one.
  window_.reset();
  QDir::setCurrent(previousWorkingDirectory_);
}

void WindowTest::reveal(QWidget* control) {
  QTabWidget* pages = window_->PageControl1;
  for (int page = 0; page < pages->count(); ++page) {
    // The control may sit deep inside other widgets, so ancestry decides, not the direct parent. A
    // control on no page falls through the loop and is left alone.
    if (!pages->widget(page)->isAncestorOf(control)) continue;
    if (pages->currentIndex() != page) {
      QTabBar* tabs = pages->tabBar();
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    ASSERT_EQ(pages->currentIndex(), page) << "the page of " << control->objectName().toStdString();
    return;
  }
}

void WindowTest::replaceText(QWidget* target, const QString& text) {
  reveal(target);
  target->setFocus();
  // The selection makes the first key replace the old text; the field then changes key by key, so
  // typing 12 passes through 1.
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(target, Qt::Key_Delete);
  else
    QTest::keyClicks(target, text);
}

void WindowTest::type(FieldControl& field, const QString& text) {
  replaceText(field.widget(), text);
}

void WindowTest::preset(FieldControl& field, const QString& text) {
  field.widget()->setText(text);  // setText is no user edit: no handler runs
}

void WindowTest::typeLast(FieldControl& field, const QString& text) {
  QLineEdit* edit = field.widget();
  reveal(edit);
  edit->setFocus();
  if (text.isEmpty()) {
    // Something must be there for the Backspace to delete.
    preset(field, QStringLiteral("0"));
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    // For 12.5 this sets `12.` and types only the 5.
    preset(field, text.chopped(1));
    edit->end(false);
    QTest::keyClicks(edit, text.right(1));
  }
  // Catches a key that the field refused.
  ASSERT_EQ(edit->text(), text);
}

void WindowTest::type(ListControl& list, const QString& text) {
  replaceText(list.widget()->lineEdit(), text);
}

void WindowTest::click(CheckControl& box) {
  click(box.widget());
}

void WindowTest::click(QWidget* button) {
  reveal(button);
  // A few pixels in from the left: on the check mark, or on a button's face.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void WindowTest::pick(ListControl& list, int item) {
  QComboBox* combo = list.widget();
  reveal(combo);
  ASSERT_TRUE(combo->isEnabled()) << combo->objectName().toStdString() << " is disabled";
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  ASSERT_TRUE(view->isVisible());
  // visualRect is in viewport coordinates, which is why the click goes to the viewport and not to
  // the view.
  const QRect place = view->visualRect(view->model()->index(item, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
  ASSERT_FALSE(view->isVisible());
}

void WindowTest::show(const TRunParameters& set, FileStyle style) {
  window_->parameters() = set;
  window_->ShowParameters(style);
}

TRunParameters SampleSet() {
  TRunParameters p;
  p.version = 0.1;
  p.blm = 0.25;
  p.prop = 0.5;
  p.iterations = 1000000;
  p.Titns = 100;
  p.Tinit = 1000;
  p.Tcool = 0.9;
  p.iseed = 7;
  p.repeats = 10;
  p.verbose = 1;
  p.misslevel = 0.95;
  p.outbest = 12.5;
  p.runopts = 2;
  p.itimptype = 3;
  p.heurotype = 4;
  p.costthresh = 250;
  p.tpf1 = 14;
  p.tpf2 = 1.5;
  p.saverun = 1;
  p.savebest = 1;
  p.savesummary = 0;
  p.savesen = 1;
  p.savespecies = 0;
  p.savesumsoln = 1;
  p.savelog = 1;
  p.savesnapsteps = 1;
  p.savesnapchanges = 0;
  p.savesnapfrequency = 5000;
  p.clumptype = 2;
  p.savename = "run1";
  p.indir = "in/data";
  p.outdir = "out/data";
  p.specname = "spec.dat";
  p.puname = "pu.dat";
  p.puvsprname = "puvspr.dat";
  p.boundaryname = "bound.dat";
  p.blockdefname = "block.dat";
  return p;
}

}  // namespace velmor::test
