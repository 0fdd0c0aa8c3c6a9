// A file dropped on the main window loads as Load does; any other drag is refused.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QUrl>

#include "params/formatted_file.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

const QString kDiscardQuestion = "Discard the unsaved changes and load another file?";

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

std::unique_ptr<QMimeData> Text(const QString& text) {
  auto data = std::make_unique<QMimeData>();
  data->setText(text);
  return data;
}

// Each test starts with input.dat open and no box shown, so a box recorded later comes from what
// the test does. Both files are written before start(), which opens input.dat. They differ in
// NUMITNS: Edit5 shows 1000000 for input.dat and 5000 for other.dat, which tells which of them is
// loaded.
class Drop : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    write("input.dat", ExampleFile());
    write("other.dat", WithLine(ExampleFile(), "NUMITNS", "NUMITNS 5000"));
    start();
    ASSERT_TRUE(interaction_.boxes().empty());
  }

  // A drag entering `target` and moving over it, as the platform delivers it there: whether
  // the cursor shows that a drop would be taken.
  static bool dragOver(QWidget* target, const QMimeData& data,
                       Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    const QPointF at = QRectF(target->rect()).center();
    // The order matters: QApplication offers the enter event to the target and then to its parents
    // until one accepts it, and sends the move to that widget. A drag refused everywhere leaves
    // both events ignored, as Qt creates them.
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    EXPECT_EQ(enter.isAccepted(), move.isAccepted());
    if (enter.isAccepted()) {
      // An accepted drag must not report a move: the source of a move may delete its file
      // afterwards, while a load only reads it.
      EXPECT_TRUE(enter.dropAction() == Qt::CopyAction || enter.dropAction() == Qt::LinkAction);
    }
    return enter.isAccepted();
  }

  // A whole drag over `target` ending in the drop, then whatever that leaves for the event
  // loop: whether the drop was taken.
  static bool drop(QWidget* target, const QMimeData& data,
                   Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    // The drop goes to the widget that accepted the enter event, so the drag has to come first.
    // Its result is not used: the drop is sent after a refused drag too, so the refusal test can
    // check that nothing loads even then.
    dragOver(target, data, actions);
    QDropEvent event(QRectF(target->rect()).center(), actions, &data, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
    return event.isAccepted();
  }

  QUrl file(const QString& name) const { return QUrl::fromLocalFile(path(name)); }
};

TEST_F(Drop, OneFileDroppedOnTheWindowOrOnAFieldLoadsIt) {
  // A text area takes drags on its viewport, so that stands for the memo here and not the Memo1
  // widget itself.
  QWidget* const targets[] = {&main(), main().annealing().Edit5.widget(), main().PageControl1,
                              main().misc().Memo1->viewport()};
  for (QWidget* target : targets) {
    SCOPED_TRACE(target->objectName().toStdString());
    // Some file managers send the path as text beside the address; a field would take that.
    auto data = Urls({file("other.dat")});
    data->setText(path("other.dat"));
    EXPECT_TRUE(dragOver(target, *data));
    EXPECT_TRUE(drop(target, *data));
    EXPECT_TRUE(interaction_.boxes().empty());
    EXPECT_TRUE(interaction_.dialogsRun().empty()) << "no Load dialog";
    EXPECT_EQ(main().annealing().Edit5.text(), "5000");
    EXPECT_EQ(main().annealing().Edit5.widget()->text(), "5000")
        << "the drop put no text into the field";
    EXPECT_EQ(main().misc().Memo1->toPlainText(), "");
    EXPECT_EQ(main().filename, path("other.dat"));
    EXPECT_EQ(main().statusText(), path("other.dat"));
    EXPECT_FALSE(main().hasUnsavedChanges());
    // Back to the start for the next target.
    const auto back = Urls({file("input.dat")});
    // Without this reload Edit5 would still show 5000, and the checks for the next target would
    // pass even if its drop loaded nothing.
    ASSERT_TRUE(drop(&main(), *back));
    ASSERT_EQ(main().annealing().Edit5.text(), "1000000");
  }
}

TEST_F(Drop, AFreeformDropShowsTheMissingKeywordsAndAFormattedOneReadsTheOldStyle) {
  write("noblm.dat", WithLine(ExampleFile(), "BLM", ""));
  // The events hold only a pointer to the data. The temporary lives until the end of the full
  // expression, thus through the whole drop.
  ASSERT_TRUE(drop(&main(), *Urls({file("noblm.dat")})));
  EXPECT_TRUE(warning().isVisible());
  EXPECT_EQ(warningLines(), QStringList{"BLM"});

  TRunParameters set;
  set.iterations = 777;
  write("old.dat", FormattedFileText(set, {}));
  click(main().problem().RadioGroup1Formatted);
  // Choosing the formatted style shows a warning box; clearing the record leaves the discard
  // question as the single text expected below.
  interaction_.clearRecord();
  interaction_.answerConfirm(true);  // the style choice is a change
  ASSERT_TRUE(drop(&main(), *Urls({file("old.dat")})));
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kDiscardQuestion});
  EXPECT_EQ(main().annealing().Edit5.text(), "777");
  EXPECT_EQ(main().filename, path("old.dat"));
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(Drop, WithUnsavedChangesItAsksFirstAndNoKeepsTheWindow) {
  type(main().problem().Edit3, "3");
  const QStringList before = windowState();
  interaction_.answerConfirm(false);
  // The drop counts as taken even when the answer is No; the answer only decides whether the file
  // is loaded.
  ASSERT_TRUE(drop(&main(), *Urls({file("other.dat")})));
  ASSERT_EQ(interaction_.boxes().size(), 1u);
  EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Confirm);
  EXPECT_EQ(interaction_.boxes()[0].text, kDiscardQuestion);
  EXPECT_EQ(windowState(), before);
  EXPECT_EQ(main().filename, path("input.dat"));
  EXPECT_TRUE(main().hasUnsavedChanges());

  // The edit is still there after the No, so the second drop asks again. After the Yes, Edit3 goes
  // from the typed 3 back to the file's 1.
  interaction_.clearRecord();
  interaction_.answerConfirm(true);
  ASSERT_TRUE(drop(&main(), *Urls({file("other.dat")})));
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kDiscardQuestion});
  EXPECT_EQ(main().annealing().Edit5.text(), "5000");
  EXPECT_EQ(main().problem().Edit3.text(), "1");
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(Drop, AnythingButOneLocalFileIsRefusedAndLoadsNothing) {
  // The directory has to exist, so that it is refused for being a directory and not for being
  // absent.
  ASSERT_TRUE(QDir(dir()).mkdir("runs"));
  // Each case is close to a drop that works: the text is the path of a good file, and the
  // move-only case carries the same other.dat that loads when a copy is offered.
  const struct {
    const char* what;
    std::unique_ptr<QMimeData> data;
    Qt::DropActions actions;
  } cases[] = {
      {"two files", Urls({file("other.dat"), file("input.dat")}), Qt::CopyAction},
      {"text", Text(path("other.dat")), Qt::CopyAction},
      {"a remote address", Urls({QUrl("https://example.org/input.dat")}), Qt::CopyAction},
      {"a directory", Urls({file("runs")}), Qt::CopyAction},
      {"a move only", Urls({file("other.dat")}), Qt::MoveAction},
  };
  const QStringList before = windowState();
  for (const auto& c : cases) {
    QWidget* const targets[] = {&main(), main().output().Edit16.widget()};
    for (QWidget* target : targets) {
      SCOPED_TRACE(std::string(c.what) + " on " + target->objectName().toStdString());
      if (c.data->hasText() && target != &main()) continue;  // a field takes text as typing
      EXPECT_FALSE(dragOver(target, *c.data, c.actions));
      EXPECT_FALSE(drop(target, *c.data, c.actions));
      EXPECT_EQ(windowState(), before);
      EXPECT_EQ(main().filename, path("input.dat"));
      EXPECT_TRUE(interaction_.boxes().empty());
    }
  }
}

}  // namespace
}  // namespace velmor::test
