#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "editor/tmain.h"

namespace velmor {

// The keys of the commands, anywhere in the window. Each runs its command as a click on its
// button does; Save only while its button is enabled.
void Tmain::bindShortcuts() {
  const auto bind = [this](QKeyCombination keys, const char* name, auto command) {
    auto* shortcut = new QShortcut(QKeySequence(keys), this);
    shortcut->setObjectName(QString::fromLatin1(name));
    connect(shortcut, &QShortcut::activated, this, command);
  };
  const auto run = [this](void (Tmain::*command)()) {
    return [this, command] { boundary_.run([this, command] { (this->*command)(); }); };
  };
  bind(Qt::CTRL | Qt::Key_O, "ShortcutLoad", run(&Tmain::Button1Click));
  bind(Qt::CTRL | Qt::Key_S, "ShortcutSave", [this, save = run(&Tmain::ButtonSaveClick)] {
    if (ButtonSave->isEnabled()) save();
  });
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_S, "ShortcutSaveAs", run(&Tmain::ButtonSaveAsClick));
  bind(Qt::CTRL | Qt::Key_Q, "ShortcutExit", run(&Tmain::Button3Click));
  bind(Qt::Key_F5, "ShortcutRunCheck", [this] { emit runCheckWindowRequested(); });
  bind(Qt::Key_F6, "ShortcutSweepResults", run(&Tmain::showSweepResultsWindow));
  bind(Qt::Key_F7, "ShortcutRunSweep", run(&Tmain::showSweepRunDialog));
}

}  // namespace velmor
