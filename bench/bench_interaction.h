#pragma once

// The benchmarks' answers to the boxes and dialogs of the windows: none may wait for a person.

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ui/interaction.h"

namespace velmor::bench {

// Every box is answered at once: no, or nothing chosen.
class SilentInteraction : public Interaction {
 public:
  void messageBox(const QString&) override {}
  void errorBox(const QString&) override {}
  bool confirmBox(const QString&) override { return false; }
  std::optional<QString> runFileDialog(FileDialogState&) override { return {}; }
  void runModal(QDialog&) override {}
};

// Every box would wait for a person: it ends the benchmark `program`, saying which box it was.
class NoBoxes : public Interaction {
 public:
  explicit NoBoxes(const char* program) : program_(program) {}
  void messageBox(const QString& text) override { Fail(text); }
  void errorBox(const QString& text) override { Fail(text); }
  bool confirmBox(const QString& text) override {
    Fail(text);
    return false;
  }
  std::optional<QString> runFileDialog(FileDialogState&) override {
    Fail(QStringLiteral("a file dialog"));
    return std::nullopt;
  }
  void runModal(QDialog&) override { Fail(QStringLiteral("a modal window")); }

 private:
  [[noreturn]] void Fail(const QString& what) const {
    std::fprintf(stderr, "%s: unexpected box: %s\n", program_, qPrintable(what));
    std::exit(1);
  }
  const char* program_;
};

}  // namespace velmor::bench
