/*
 * Builds the main window, passes its events and clicks on to commands, and takes it down again.
 * The constructor lays out the window's own controls, then the pages, then the rules and commands
 * that depend on both. Loading a file waits for the first show, when FormCreate runs. Button
 * commands, the first show and the close question go through boundary_, so a failure in one ends
 * in the error box and not in Qt's event dispatch.
 */
#include "editor/tmain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "editor/controls/control_builders.h"
#include "editor/run_check_state.h"
#include "editor/sweep_run/sweep_runner.h"
#include "ui/main_window_style.h"
#include "ui/window_fonts.h"

namespace velmor {
namespace {

const QString kDialogFilter = QStringLiteral("(*.dat)|*.dat|(*.txt)|*.txt|All|*.*");

FileDialogState Dialog(FileDialogState::Kind kind, const char* name, const QString& title,
                       const QString& filter, const QString& defaultSuffix) {
  FileDialogState state;
  state.kind = kind;
  state.objectName = QString::fromLatin1(name);
  state.title = title;
  state.filter = filter;
  state.defaultSuffix = defaultSuffix;
  return state;
}

}  // namespace

Tmain::Tmain(Interaction& interaction, QWidget* parent)
    : QWidget(parent),
      OpenDialog1(Dialog(FileDialogState::Kind::Open, "OpenDialog1",
                         QStringLiteral("Open Input File"), kDialogFilter,
                         QStringLiteral("*.dat"))),
      SaveDialog2(Dialog(FileDialogState::Kind::Save, "SaveDialog2",
                         QStringLiteral("Save Input File"), kDialogFilter,
                         QStringLiteral("*.dat"))),
      SaveDialog1(Dialog(FileDialogState::Kind::Save, "SaveDialog1", {}, {}, {})),
      interaction_(interaction),
      boundary_(interaction),
      style_(std::make_unique<MainWindowStyle>()) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QStringLiteral("Input File Editor for Trenova"));
  setFont(MainWindowFont());
  resize(kClientWidth, kClientHeight);

  // The order matters: collectBindings reads the pages, bindRules walks the bindings it gathered,
  // and acceptFileDrops reaches only controls that already exist.
  buildWindowControls();
  buildPages();
  collectBindings();

  ApplyTabOrder(this);
  // The style changes only check marks, radio marks and tabs; every other control keeps the
  // platform style it is the same as, which spares re-laying out its text at start-up.
  setStyle(style_.get());
  // A style set on a widget does not pass to its children, so each one concerned gets it directly.
  // setStyle takes no ownership, so style_ must outlive them.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QTabWidget*>(control) ||
        qobject_cast<QTabBar*>(control))
      control->setStyle(style_.get());
  }

  bindRules();
  bindCalculator();
  connectCommands();
  bindShortcuts();
  acceptFileDrops();
  buildRunCheck();
}

// Only direct children are deleted by hand, since each takes its own descendants with it; a
// recursive list would delete those twice.
Tmain::~Tmain() {
  // The runs end, marked cancelled, before the windows that show them go.
  sweepRunner_.reset();
  // A running check stops before the controls it reports on go.
  runCheck_.reset();
  // The controls go before the style they are drawn with; the pages' wrappers, which hold
  // them, go with the window.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  // style_ is destroyed after this body but before the QWidget base, so the window must let go of
  // the style here.
  setStyle(nullptr);
}

void Tmain::buildWindowControls() {
  Button1 = MakeButton(this, "Button1", QStringLiteral("Load"), QStringLiteral("Loads options"),
                       {8, 368, 75, 25}, 0);
  ButtonSave = MakeButton(this, "ButtonSave", QStringLiteral("Save"),
                          QStringLiteral("Saves changes"), {112, 368, 75, 25}, 1);
  ButtonSave->setEnabled(false);
  Button3 = MakeButton(this, "Button3", QStringLiteral("Exit"),
                       QStringLiteral("Quits input editor"), {320, 368, 75, 25}, 2);
  ButtonSaveAs = MakeButton(this, "ButtonSaveAs", QStringLiteral("Save As"),
                            QStringLiteral("Save with a different name"), {216, 368, 75, 25}, 4);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // Starts one pixel outside the client area at the left and top. The right edge falls at -1 + 410
  // = 409, the client width, and the bottom at 352, clear of the buttons at 368.
  PageControl1->setGeometry(-1, -1, 410, 353);
  PageControl1->tabBar()->setUsesScrollButtons(false);
  SetTabPosition(PageControl1, 3);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  placeStatusBar();
}

// In tab order.
void Tmain::buildPages() {
  problem_ = std::make_unique<ProblemPage>(PageControl1, boundary_);
  runOptions_ = std::make_unique<RunOptionsPage>(PageControl1, boundary_);
  annealing_ = std::make_unique<AnnealingPage>(PageControl1, boundary_);
  input_ = std::make_unique<InputPage>(PageControl1, boundary_);
  output_ = std::make_unique<OutputPage>(PageControl1, boundary_);
  costThreshold_ = std::make_unique<CostThresholdPage>(PageControl1, boundary_);
  misc_ = std::make_unique<MiscPage>(PageControl1, boundary_);
  PageControl1->setCurrentWidget(problem_->TabSheet1);
}

void Tmain::placeStatusBar() {
  // No layout manages the bar, so it is placed by hand: at the starting height of 422 its top is
  // 403, ten pixels under the buttons, which end at 393.
  StatusBar1->setGeometry(0, height() - 19, width(), 19);
}

void Tmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeStatusBar();
}

void Tmain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt sends this event again whenever a hidden window is shown. The flag is set before FormCreate
  // runs, so neither a show nested in it nor a failure can make it run twice.
  if (shown_) return;
  shown_ = true;
  boundary_.run([this] { FormCreate(); });
}

void Tmain::closeEvent(QCloseEvent* event) {
  // Stays true if FormCloseQuery fails before answering, so an error there does not leave the
  // window impossible to close.
  bool close = true;
  boundary_.run([&] { close = FormCloseQuery(); });
  if (close)
    QWidget::closeEvent(event);
  else
    event->ignore();
}

void Tmain::connectCommands() {
  const auto bind = [this](QPushButton* button, void (Tmain::*command)()) {
    connect(button, &QPushButton::clicked, this,
            [this, command] { boundary_.run([this, command] { (this->*command)(); }); });
  };
  bind(Button1, &Tmain::Button1Click);
  bind(ButtonSave, &Tmain::ButtonSaveClick);
  bind(ButtonSaveAs, &Tmain::ButtonSaveAsClick);
  bind(Button3, &Tmain::Button3Click);
  bind(input_->Button4, &Tmain::Button4Click);
  bind(output_->Button5, &Tmain::Button5Click);
  bind(input_->Button6, &Tmain::Button6Click);
  bind(input_->Button7, &Tmain::Button7Click);
  bind(input_->Button8, &Tmain::Button8Click);
  bind(input_->Button9, &Tmain::Button9Click);
  bind(input_->Button10, &Tmain::Button10Click);
  bind(problem_->ButtonResults, &Tmain::showSweepResultsWindow);
  // Picking the item already chosen changes nothing and runs nothing.
  connect(problem_->radioItems, &QButtonGroup::idClicked, this, [this](int item) {
    if (item == radioItemIndex_) return;
    // Recorded before the command runs, so the item counts as chosen even if RadioGroup1Click
    // fails. idClicked comes from clicks, not from setChecked, so code that moves the radio mark
    // does not get here.
    radioItemIndex_ = item;
    boundary_.run([this] { RadioGroup1Click(); });
  });
}

void Tmain::NumbersChanged() {
  ButtonSave->setEnabled(true);
  checkWindowSoon();
}

bool Tmain::hasUnsavedChanges() const {
  return ButtonSave->isEnabled();
}

void Tmain::clearUnsavedChanges() {
  ButtonSave->setEnabled(false);
}

FileStyle Tmain::fileStyle() const {
  return problem_->RadioGroup1Formatted->isChecked() ? FileStyle::Formatted : FileStyle::Freeform;
}

QString Tmain::statusText() const {
  return StatusBar1->currentMessage();
}

void Tmain::setStatusText(const QString& text) {
  // With no timeout given, the text stays until another message replaces it or it is cleared.
  StatusBar1->showMessage(text);
}

}  // namespace velmor
