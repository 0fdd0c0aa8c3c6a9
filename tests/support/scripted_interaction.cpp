/*
 * Plays the user's part for code that opens boxes, file dialogs and modal windows. A call goes on
 * record first; one that needs an answer then takes the front entry of the queue for its kind.
 * With that queue empty it adds a test failure and, where it has a result, returns the declining
 * one. The queues are independent, so only the order within one kind matters, and leftovers are
 * reported at destruction.
 */
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

const QString kTitle = QStringLiteral("Velmor");

}  // namespace

ScriptedInteraction::~ScriptedInteraction() {
  EXPECT_TRUE(allAnswersUsed()) << "answers were queued that no interaction asked for";
}

void ScriptedInteraction::messageBox(const QString& text) {
  boxes_.push_back({RecordedBox::Kind::Message, kTitle, text});
}

void ScriptedInteraction::errorBox(const QString& text) {
  boxes_.push_back({RecordedBox::Kind::Error, kTitle, text});
}

bool ScriptedInteraction::confirmBox(const QString& text) {
  boxes_.push_back({RecordedBox::Kind::Confirm, QStringLiteral("Confirm"), text});
  if (confirmAnswers_.empty()) {
    ADD_FAILURE() << "confirmation without a queued answer: " << text.toStdString();
    return false;
  }
  const bool yes = confirmAnswers_.front();
  confirmAnswers_.pop_front();
  return yes;
}

Interaction::Answer ScriptedInteraction::questionBox(const QString& text) {
  boxes_.push_back({RecordedBox::Kind::Question, QStringLiteral("Confirm"), text});
  if (questionAnswers_.empty()) {
    ADD_FAILURE() << "question without a queued answer: " << text.toStdString();
    return Answer::Cancel;
  }
  const Answer answer = questionAnswers_.front();
  questionAnswers_.pop_front();
  return answer;
}

// The state goes on record as the caller set it, before the answer changes it. Cancel leaves
// `state` untouched; a path is written back to it as well as returned.
std::optional<QString> ScriptedInteraction::runFileDialog(FileDialogState& state) {
  dialogsRun_.push_back(state);
  if (fileAnswers_.empty()) {
    ADD_FAILURE() << "file dialog without a queued answer: " << state.objectName.toStdString();
    return std::nullopt;
  }
  FileDialogAnswer answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  if (!answer.path) return std::nullopt;
  state.fileName = *answer.path;
  if (answer.filterIndex >= 0) state.filterIndex = answer.filterIndex;
  return answer.path;
}

void ScriptedInteraction::runModal(QDialog& dialog) {
  ++modalRuns_;
  if (modalCallbacks_.empty()) {
    ADD_FAILURE() << "modal window without a queued callback";
    return;
  }
  // Taken off the queue before it runs, so a callback that opens a further modal window gets the
  // next callback and not itself again.
  auto callback = std::move(modalCallbacks_.front());
  modalCallbacks_.pop_front();
  callback(dialog);
}

std::vector<QString> ScriptedInteraction::texts() const {
  std::vector<QString> all;
  for (const RecordedBox& box : boxes_) all.push_back(box.text);
  return all;
}

std::vector<QString> ScriptedInteraction::texts(RecordedBox::Kind kind) const {
  std::vector<QString> some;
  for (const RecordedBox& box : boxes_)
    if (box.kind == kind) some.push_back(box.text);
  return some;
}

void ScriptedInteraction::clearRecord() {
  boxes_.clear();
  dialogsRun_.clear();
  modalRuns_ = 0;
}

bool ScriptedInteraction::allAnswersUsed() const {
  return confirmAnswers_.empty() && questionAnswers_.empty() && fileAnswers_.empty() &&
         modalCallbacks_.empty();
}

}  // namespace velmor::test
