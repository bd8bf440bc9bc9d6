/*
 * A modal form for the pace of an animation: the constructor fills its fields from the pace given,
 * and Pace() reads them back into a new one. The caller's pace is never changed, so cancelling
 * needs no undoing.
 */
#include "explorer/commands/animation_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int kFramesPerSecondDecimals = 1;
// Hundredths of a second, the unit in which GIF stores delays.
constexpr int kHoldDecimals = 2;
constexpr int kTitleRoom = 60;  // characters

}  // namespace

CAnimationDialog::CAnimationDialog(const AnimationPace& pace, QWidget* parent)
    : QDialog(parent),
      m_pFramesPerSecond(new QDoubleSpinBox(this)),
      m_pEvery(new QSpinBox(this)),
      m_pHold(new QDoubleSpinBox(this)),
      m_pLoop(new QCheckBox(tr("&Play again from the start"), this)) {
  setWindowTitle(tr("Export Animation"));
  // Room for the title, which the window system extends by the program's name.
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * kTitleRoom);
  auto* form = new QFormLayout(this);
  // The buddy link makes the label's & shortcut move the focus to its field.
  const auto row = [&](const QString& text, QWidget* field, const QString& name) {
    field->setObjectName(name);
    auto* label = new QLabel(text, this);
    label->setBuddy(field);
    form->addRow(label, field);
  };

  // Range and decimals come before the value, since setValue clamps and rounds to those in force;
  // a pace of 12.34 is shown, and returned, as 12.3.
  m_pFramesPerSecond->setRange(AnimationPace::kFewestFramesPerSecond, AnimationPace::kMostFramesPerSecond);
  m_pFramesPerSecond->setDecimals(kFramesPerSecondDecimals);
  m_pFramesPerSecond->setSuffix(tr(" frames a second"));
  m_pFramesPerSecond->setValue(pace.framesPerSecond);
  row(tr("&Speed:"), m_pFramesPerSecond, QStringLiteral("fps"));

  m_pEvery->setRange(1, AnimationPace::kMostEvery);
  m_pEvery->setPrefix(tr("one expansion in "));
  // Qt shows this text at the minimum, so 1 reads "every expansion" and not "one expansion in 1".
  m_pEvery->setSpecialValueText(tr("every expansion"));
  m_pEvery->setValue(pace.every);
  m_pEvery->setToolTip(tr("A frame for every expansion, or for one in so many, for long searches"));
  row(tr("&Frames:"), m_pEvery, QStringLiteral("every"));

  m_pHold->setRange(0, AnimationPace::kLongestHoldSeconds);
  m_pHold->setDecimals(kHoldDecimals);
  m_pHold->setSuffix(tr(" s"));
  m_pHold->setValue(pace.holdSeconds);
  m_pHold->setToolTip(tr("How long the last frame, with the path, stays; 0: as long as the others"));
  row(tr("&Last frame:"), m_pHold, QStringLiteral("hold"));

  m_pLoop->setChecked(pace.loop);
  m_pLoop->setObjectName(QStringLiteral("loop"));
  form->addRow(QString(), m_pLoop);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accept and reject set the result of exec(), by which the caller decides whether to read
  // Pace().
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

AnimationPace CAnimationDialog::Pace() const {
  AnimationPace pace;
  pace.framesPerSecond = m_pFramesPerSecond->value();
  pace.every = m_pEvery->value();
  pace.holdSeconds = m_pHold->value();
  pace.loop = m_pLoop->isChecked();
  return pace;
}
