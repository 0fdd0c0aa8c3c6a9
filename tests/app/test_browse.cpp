/*
 * Clicks the browse buttons of the input and output pages and checks where each dialog opens, what
 * its answer puts into the field, and whether the window then counts as changed. The answer to a
 * dialog is set up before the click that opens it, since the dialog is run and closed within that
 * click. The record of dialogs and message boxes grows until clearRecord, so the tests clear it
 * before they count.
 */
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

const QString kOutside = "Warning: This file is not in the current input directory.";

class Browse : public ProgramRun {
 protected:
  // Both top directories get an "inner", so one scenario serves the input and the output button
  // alike. The directories and input.dat are in place before the program starts.
  void SetUp() override {
    ProgramRun::SetUp();
    for (const char* sub : {"in", "in/inner", "out", "out/inner"}) {
      ASSERT_TRUE(QDir(dir()).mkpath(QString::fromLatin1(sub)));
    }
    write("input.dat", ExampleFile());
    start();
  }

  // What the chooser showed when it opened, then the user's double-click on a line and OK
  // (or Cancel).
  struct ChooserUse {
    QString openedAt;
    // No button expects -1, so a chooser that never opened fails the comparison of modes.
    int mode = -1;
    QString shownInEdit1;
  };
  // Sets up the reply to the next chooser. `use` is held by reference and filled while the dialog
  // is open, so it must outlive the click that follows; openLine is copied. An empty openLine
  // opens no directory.
  void answerChooser(ChooserUse& use, const QString& openLine, bool ok) {
    interaction_.onModal([this, &use, openLine, ok](QDialog& dialog) {
      ASSERT_EQ(&dialog, &chooser());
      use.openedAt = chooser().DirectoryListBox1->Directory();
      use.mode = chooser().mode;
      dialog.show();
      use.shownInEdit1 = chooser().Edit1->text();
      if (!openLine.isEmpty()) {
        DirectoryListBox& list = *chooser().DirectoryListBox1;
        const auto found = list.findItems(openLine, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << openLine.toStdString();
        // Should several lines have this text, the last one is used. visualItemRect gives viewport
        // coordinates, which is why the clicks go to the viewport and not to the list.
        const QPoint at = list.visualItemRect(found.last()).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
      }
      QTest::mouseClick(ok ? chooser().Button1 : chooser().Button2, Qt::LeftButton);
      ASSERT_FALSE(dialog.isVisible());
    });
  }
};

// Each button is tried with its own field naming a directory, then a name that is none, then
// nothing. `other` is the field of the opposite button, used to show that it has no influence.
TEST_F(Browse, TheDirectoryButtonsOpenTheChooserWhereTheirFieldPoints) {
  const struct {
    const char* button;
    QPushButton* browse;
    FieldControl* field;
    FieldControl* other;
    int mode;
    QString sub;
  } buttons[] = {
      {"Button4", main().input().Button4, &main().input().Edit17, &main().output().Edit18, 1, "in"},
      {"Button5", main().output().Button5, &main().output().Edit18, &main().input().Edit17, 2,
       "out"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.button);
    FieldControl& field = *b.field;
    const QString at = path(b.sub);

    // The field names a directory: the chooser opens there; OK hands back what was opened.
    type(field, at);
    // Cleared after the typing, so the check below sees only the change that OK makes.
    main().clearUnsavedChanges();
    ChooserUse first;
    answerChooser(first, "inner", true);
    click(b.browse);
    EXPECT_EQ(first.openedAt, at);
    EXPECT_EQ(first.mode, b.mode);
    EXPECT_EQ(first.shownInEdit1, at);
    EXPECT_EQ(field.text(), at + "/inner");
    EXPECT_TRUE(main().hasUnsavedChanges());

    // A name that is no directory, or none: where the chooser was last, also after a Cancel
    // that opened another directory first. Only this button's own field counts; Cancel hands
    // back nothing.
    QString last = at + "/inner";
    // For Button4 the first round opens at in/inner, where OK left the chooser; a double-click on
    // "in" goes up to in, and Cancel follows. The second round, with the field empty, therefore
    // expects in.
    for (const QString& text : {QString("nowhere"), QString()}) {
      type(field, text);
      // The other field names a directory that exists, so a chooser that went by the wrong field
      // would open there and fail the comparison with `last`.
      type(*b.other, dir());
      main().clearUnsavedChanges();
      ChooserUse next;
      answerChooser(next, b.sub, false);
      click(b.browse);
      EXPECT_EQ(next.openedAt, last);
      EXPECT_EQ(next.mode, b.mode);
      EXPECT_EQ(field.text(), text);
      EXPECT_FALSE(main().hasUnsavedChanges());
      last = at;
    }
  }
  // A relative name is taken from the working directory.
  type(main().input().Edit17, "in");
  ChooserUse relative;
  // No line is opened and Cancel is pressed: only the starting directory matters here.
  answerChooser(relative, QString(), false);
  click(main().input().Button4);
  EXPECT_EQ(relative.openedAt, path("in"));
  EXPECT_TRUE(interaction_.boxes().empty());
}

// The expected warnings follow the text of Edit17, not the directory it leads to: "in" and the
// full path with a slash added both warn for a file that lies in that directory. The root is the
// case where the field itself ends in a slash and still matches.
TEST_F(Browse, AFileButtonKeepsTheBareNameAndWarnsOutsideTheInputDirectory) {
  const struct {
    const char* what;
    QString edit17;
    QString chosen;
    bool warns;
  } cases[] = {
      {"in the input directory", path("in"), path("in/species.dat"), false},
      {"elsewhere", path("in"), path("out/species.dat"), true},
      {"a trailing separator", path("in") + "/", path("in/species.dat"), true},
      {"another letter case", path("in").toUpper(), path("in/species.dat"), true},
      {"a relative name", "in", path("in/species.dat"), true},
      {"the root", "/", "/species.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    type(main().input().Edit17, c.edit17);
    // A known old name shows that the dialog proposes what the field holds, and that the choice
    // replaces it.
    type(main().input().Edit12, "old.dat");
    main().clearUnsavedChanges();
    // Without this the dialogs and boxes of earlier cases would add up, and the count of one below
    // would fail from the second case on.
    interaction_.clearRecord();
    interaction_.answerFileDialog(c.chosen);
    click(main().input().Button6);
    ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
    const FileDialogState& dialog = interaction_.dialogsRun()[0];
    EXPECT_EQ(dialog.objectName, "SaveDialog1");
    EXPECT_EQ(dialog.title, "Species File");
    EXPECT_EQ(dialog.fileName, "old.dat");
    EXPECT_EQ(dialog.initialDir, c.edit17);
    EXPECT_EQ(dialog.filter, "");
    EXPECT_EQ(dialog.defaultSuffix, "");
    EXPECT_EQ(main().input().Edit12.text(), "species.dat") << "the bare name, warning or not";
    EXPECT_EQ(interaction_.texts(),
              c.warns ? std::vector<QString>{kOutside} : std::vector<QString>{});
    if (c.warns) {
      EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Message);
    }
    EXPECT_TRUE(main().hasUnsavedChanges());
  }
}

TEST_F(Browse, EveryFileButtonFillsItsOwnFieldAndAlwaysEnablesSave) {
  // The optional files' buttons follow their boxes.
  click(main().input().CheckBox12.widget());
  // A disabled button ignores clicks, so without the check box these two could not open a dialog
  // in the loop.
  ASSERT_TRUE(main().input().Button9->isEnabled() && main().input().Button10->isEnabled());
  const struct {
    QPushButton* button;
    FieldControl* field;
  } buttons[] = {{main().input().Button6, &main().input().Edit12},
                 {main().input().Button7, &main().input().Edit15},
                 {main().input().Button8, &main().input().Edit20},
                 {main().input().Button9, &main().input().Edit21},
                 {main().input().Button10, &main().input().Edit22}};
  type(main().input().Edit17, path("in"));
  for (const auto& b : buttons) {
    QPushButton* button = b.button;
    FieldControl& field = *b.field;
    SCOPED_TRACE(button->objectName().toStdString());

    // Cancel changes nothing.
    main().clearUnsavedChanges();
    // Cleared once for each button, after which three dialogs run: a cancelled one, one that gives
    // the same name, and one that gives a new name. The count of 3 below rests on this.
    interaction_.clearRecord();
    const QStringList before = windowState();
    interaction_.answerFileDialog(std::nullopt);
    click(button);
    EXPECT_EQ(windowState(), before);

    // The name the field already holds: nothing to change, yet Save is enabled.
    const QString name = field.text().isEmpty() ? QString("x.dat") : field.text();
    // An empty field first gets a name, so that there is one to choose again.
    if (field.text().isEmpty()) type(field, name);
    main().clearUnsavedChanges();
    interaction_.answerFileDialog(path("in/") + name);
    click(button);
    EXPECT_EQ(field.text(), name);
    EXPECT_TRUE(main().hasUnsavedChanges());

    // The name is made from the button's own, such as Button6.dat, so it differs from button to
    // button and cannot be left over from an earlier round.
    interaction_.answerFileDialog(path("in/") + button->objectName() + ".dat");
    click(button);
    EXPECT_EQ(field.text(), button->objectName() + ".dat");
    ASSERT_EQ(interaction_.dialogsRun().size(), 3u);
    for (const FileDialogState& dialog : interaction_.dialogsRun()) {
      EXPECT_EQ(dialog.title, "Species File");
    }
    // The third dialog opened while the field still held `name`, before the new choice replaced
    // it.
    EXPECT_EQ(interaction_.dialogsRun()[2].fileName, name);
    EXPECT_TRUE(interaction_.boxes().empty());
  }
}

}  // namespace
}  // namespace velmor::test
