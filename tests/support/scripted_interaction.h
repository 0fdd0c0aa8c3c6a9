#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/interaction.h"

namespace velmor::test {

// One box that the window showed, in the order shown.
struct RecordedBox {
  enum class Kind { Message, Error, Confirm, Question };
  Kind kind;
  QString caption;
  QString text;
};

// The answer a file dialog gives: a chosen path (and optionally the file type chosen), or
// nothing for Cancel.
struct FileDialogAnswer {
  std::optional<QString> path;
  int filterIndex = -1;  // -1 keeps the dialog's file type
};

// Stands in for every modal interaction: records each box with its caption, kind and text,
// answers confirmations and file dialogs from queued answers, and runs modal windows through
// queued callbacks. Nothing blocks: an interaction with no answer queued fails the test.
class ScriptedInteraction : public Interaction {
 public:
  ~ScriptedInteraction() override;

  void messageBox(const QString& text) override;
  void errorBox(const QString& text) override;
  bool confirmBox(const QString& text) override;
  Answer questionBox(const QString& text) override;
  std::optional<QString> runFileDialog(FileDialogState& state) override;
  void runModal(QDialog& dialog) override;

  // Answers, used in the order queued.
  void answerConfirm(bool yes) { confirmAnswers_.push_back(yes); }
  void answerQuestion(Answer answer) { questionAnswers_.push_back(answer); }
  void answerFileDialog(FileDialogAnswer answer) { fileAnswers_.push_back(std::move(answer)); }
  void answerFileDialog(std::optional<QString> path) { answerFileDialog({std::move(path), -1}); }
  void onModal(std::function<void(QDialog&)> callback) {
    modalCallbacks_.push_back(std::move(callback));
  }

  // What was shown.
  const std::vector<RecordedBox>& boxes() const { return boxes_; }
  std::vector<QString> texts() const;                   // every box's text, in order
  std::vector<QString> texts(RecordedBox::Kind) const;  // the texts of one kind of box
  // The dialogs as they were set when each was run, in order.
  const std::vector<FileDialogState>& dialogsRun() const { return dialogsRun_; }
  int modalRuns() const { return modalRuns_; }

  // Forgets what was shown (answers still queued stay).
  void clearRecord();
  // Whether every queued answer was used; the destructor also reports leftovers.
  bool allAnswersUsed() const;

 private:
  std::vector<RecordedBox> boxes_;
  std::vector<FileDialogState> dialogsRun_;
  std::deque<bool> confirmAnswers_;
  std::deque<Answer> questionAnswers_;
  std::deque<FileDialogAnswer> fileAnswers_;
  std::deque<std::function<void(QDialog&)>> modalCallbacks_;
  int modalRuns_ = 0;
};

}  // namespace velmor::test
