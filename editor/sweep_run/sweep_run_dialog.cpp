/*
 * Gathers what a sweep request needs and previews the values it would run. prepare comes first,
 * since it sets base_, which both request and showPlan use. From then on an edit of the keyword or
 * the values runs showPlan, which hands request() to sweep::OutlineSweep and shows either the
 * values or the reason for a refusal. Start is only enabled or disabled here, not connected;
 * whoever handles it reads request() and jobs() and answers through showMessage.
 */
#include "editor/sweep_run/sweep_run_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

#include "params/failures.h"
#include "sweep/sweep_lists.h"
#include "ui/core_file_name.h"
#include "ui/window_fonts.h"

namespace velmor {
namespace {

// The values text that asks for planned BLM values. It goes with the first keyword only;
// keywordChanged puts it in and takes it out.
constexpr const char* kPlannedBlm = "auto";
constexpr int kMostReplicates = 100;

// At least 1, so that the range of SweepJobs, 1 to Cores(), is never empty.
int Cores() {
  return std::max(1, QThread::idealThreadCount());
}

// Hands the control back, so that it can be made, named and assigned in one expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

// 8 cores give 7 jobs; a single core gives 1, not 0.
int DefaultSweepJobs() {
  return std::max(1, Cores() - 1);
}

SweepRunDialog::SweepRunDialog(Interaction& interaction, const EventBoundary& boundary,
                               QWidget* parent)
    : QDialog(parent), interaction_(interaction), boundary_(boundary) {
  setObjectName(QStringLiteral("SweepRun"));
  setWindowTitle(QStringLiteral("Run Sweep"));
  setFont(WindowFont());

  SweepKeyword = Named(new QComboBox(this), "SweepKeyword");
  // The order matters: prepare selects index 0, and keywordChanged takes index 0 to be BLM.
  for (const std::string_view keyword : sweep::SweptKeywords()) {
    // A string_view need not end in a null character, so its length is passed too.
    SweepKeyword->addItem(QString::fromLatin1(keyword.data(), qsizetype(keyword.size())));
  }
  SweepValues = Named(new QLineEdit(this), "SweepValues");
  SweepValues->setToolTip(
      QStringLiteral("v1,v2,..., lin:START:STOP:N or log:START:STOP:N, with '.' in decimals; "
                     "auto plans BLM from the run's files"));
  SweepPlan = Named(new QLabel(this), "SweepPlan");
  SweepPlan->setTextFormat(Qt::PlainText);
  SweepPlan->setWordWrap(true);
  SweepPlan->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SweepReplicates = Named(new QSpinBox(this), "SweepReplicates");
  SweepReplicates->setRange(1, kMostReplicates);
  SweepReplicates->setToolTip(QStringLiteral("Runs of every value, each with its own seed"));
  SweepFolder = Named(new QLineEdit(this), "SweepFolder");
  SweepProgram = Named(new QLineEdit(this), "SweepProgram");
  SweepProgram->setToolTip(QStringLiteral("The Trenova program each run starts"));
  ButtonProgram = Named(new QPushButton(QStringLiteral("Browse\u2026"), this), "ButtonProgram");
  SweepJobs = Named(new QSpinBox(this), "SweepJobs");
  // The range has to come before the value: a spin box starts out with 0 to 99, and on 128 cores
  // the default of 127 would be cut to 99.
  SweepJobs->setRange(1, Cores());
  SweepJobs->setValue(DefaultSweepJobs());
  SweepJobs->setToolTip(QStringLiteral("Runs at a time"));
  SweepMessage = Named(new QLabel(this), "SweepMessage");
  SweepMessage->setTextFormat(Qt::PlainText);
  SweepMessage->setWordWrap(true);
  SweepMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ButtonStartSweep = Named(new QPushButton(QStringLiteral("Start"), this), "ButtonStartSweep");
  ButtonStartSweep->setDefault(true);
  ButtonCloseSweep = Named(new QPushButton(QStringLiteral("Close"), this), "ButtonCloseSweep");

  auto* values = new QHBoxLayout;
  values->addWidget(SweepValues, 1);
  values->addWidget(SweepPlan, 1);
  auto* program = new QHBoxLayout;
  program->addWidget(SweepProgram, 1);
  program->addWidget(ButtonProgram);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Keyword"), SweepKeyword);
  form->addRow(QStringLiteral("Values"), values);
  form->addRow(QStringLiteral("Replicates"), SweepReplicates);
  form->addRow(QStringLiteral("Folder"), SweepFolder);
  form->addRow(QStringLiteral("Program"), program);
  form->addRow(QStringLiteral("Runs at a time"), SweepJobs);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ButtonStartSweep);
  buttons->addWidget(ButtonCloseSweep);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(SweepMessage);
  layout->addLayout(buttons);
  // Comes after the layout is filled, since the height is taken from it.
  resize(620, sizeHint().height());

  programDialog_.kind = FileDialogState::Kind::Open;
  programDialog_.objectName = QStringLiteral("ProgramDialog");
  programDialog_.title = QStringLiteral("Trenova Program");
  programDialog_.filter = QStringLiteral("All|*.*");

  // Makes a slot that runs a member function inside the event boundary. It takes no arguments, so
  // Qt drops the index or text the signal carries. browseProgram returns a bool and does not fit
  // the pointer type, hence its own lambda below.
  const auto entry = [this](void (SweepRunDialog::*handler)()) {
    return [this, handler] { boundary_.run([this, handler] { (this->*handler)(); }); };
  };
  // activated and textEdited come only from the user, not from setCurrentIndex or setText. Code
  // that changes these fields, as prepare and keywordChanged do, has to call showPlan itself.
  connect(SweepKeyword, &QComboBox::activated, this, entry(&SweepRunDialog::keywordChanged));
  connect(SweepValues, &QLineEdit::textEdited, this, entry(&SweepRunDialog::showPlan));
  connect(ButtonProgram, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { browseProgram(); }); });
  connect(ButtonCloseSweep, &QPushButton::clicked, this, &QDialog::reject);
}

// Replicates and jobs are not reset and keep what was last set. showPlan goes last because it
// reads the other fields through request().
void SweepRunDialog::prepare(const QString& base, bool onDisk, const QString& program) {
  base_ = base;
  SweepKeyword->setCurrentIndex(0);
  SweepValues->setText(QString::fromLatin1(kPlannedBlm));
  SweepFolder->setText(
      QDir::toNativeSeparators(FromCoreFileName(sweep::DefaultSweepDirectory(CoreFileName(base)))));
  SweepProgram->setText(QDir::toNativeSeparators(program));
  ButtonStartSweep->setEnabled(onDisk);
  ButtonStartSweep->setToolTip(onDisk ? QString()
                                      : QStringLiteral("Save the file first: a sweep starts "
                                                       "from the file as saved"));
  SweepMessage->clear();
  showPlan();
}

// The keyword and values become one list: values typed as " 1,2 " give "KEYWORD=1,2". An empty
// folder field leaves out at its default, and the program may come out empty, which showPlan
// allows for.
sweep::SweepRequest SweepRunDialog::request() const {
  sweep::SweepRequest request;
  request.base = CoreFileName(base_);
  request.lists = {(SweepKeyword->currentText() + QLatin1Char('=') + SweepValues->text().trimmed())
                       .toStdString()};
  if (!SweepFolder->text().trimmed().isEmpty())
    request.out = CoreFileName(SweepFolder->text().trimmed());
  // One run of each value needs no seeds of its own.
  if (SweepReplicates->value() > 1) request.replicates = SweepReplicates->value();
  request.program = CoreFileName(SweepProgram->text().trimmed());
  return request;
}

int SweepRunDialog::jobs() const {
  return SweepJobs->value();
}

void SweepRunDialog::showMessage(const QString& text) {
  SweepMessage->setText(text);
}

// The field changes only when a file was chosen. The plan is not redone, as its values do not
// depend on the program.
bool SweepRunDialog::browseProgram() {
  if (!SweepProgram->text().isEmpty()) programDialog_.fileName = SweepProgram->text();
  const std::optional<QString> chosen = interaction_.runFileDialog(programDialog_);
  if (!chosen) return false;
  SweepProgram->setText(*chosen);
  return true;
}

// Leaving BLM clears the field if it holds exactly "auto"; coming back to BLM fills an empty field
// with "auto" again. Values the user typed, such as "1,2", stay through both changes.
void SweepRunDialog::keywordChanged() {
  const bool blm = SweepKeyword->currentIndex() == 0;
  if (blm && SweepValues->text().isEmpty()) SweepValues->setText(QString::fromLatin1(kPlannedBlm));
  if (!blm && SweepValues->text() == QLatin1String(kPlannedBlm)) SweepValues->clear();
  showPlan();
}

// The values as the sweep will take them, as the companion's --plan gives them, or why it will
// not take them.
void SweepRunDialog::showPlan() {
  SweepPlan->clear();
  // With no values yet, or no base file on disk, the label stays empty and shows no refusal.
  if (SweepValues->text().trimmed().isEmpty() || !QFileInfo(base_).isFile()) return;
  try {
    sweep::SweepRequest planned = request();
    // The values do not depend on the program, which Start asks for when none is known.
    if (planned.program.empty()) planned.program = "trenova";
    const sweep::SweepOutline outline = sweep::OutlineSweep(planned);
    QStringList values;
    // request() asks for a single list, so the first axis is the one to show. Values 1, 2 and 4
    // read "1, 2, 4", with the note on the planned BLM, if there is one, on a line below.
    if (!outline.axes.empty()) {
      for (const std::string& value : outline.axes.front().second)
        values << QString::fromStdString(value);
    }
    QString text = values.join(QStringLiteral(", "));
    if (!outline.plannedBlm.empty())
      text += QLatin1Char('\n') + QString::fromStdString(outline.plannedBlm);
    SweepPlan->setText(text);
  } catch (const std::exception& refusal) {
    // Typing goes on; Start says it again.
    SweepPlan->setText(QString::fromStdString(FailureText(refusal.what())));
  }
}

}  // namespace velmor
