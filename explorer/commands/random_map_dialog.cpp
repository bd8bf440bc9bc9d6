/*
 * Lets the user set how dense the walls of a random map are and which seed it is made from. The
 * density can be set by slider or by number, and the two controls hold each other at the same
 * value. The caller may preset both values, runs the dialog and then reads Density and Seed; the
 * spin boxes are the one place where they are kept.
 */
#include "explorer/commands/random_map_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QSpinBox>
#include <limits>

#include "pathfinder/random_map.h"

namespace {

// A spin box holds an int; seeds stay within its range.
constexpr int kMaxSeed = std::numeric_limits<int>::max();
constexpr int kTitleRoom = 60;  // characters

}  // namespace

CRandomMapDialog::CRandomMapDialog(QWidget* parent)
    : QDialog(parent), m_pDensity(new QSpinBox(this)), m_pSeed(new QSpinBox(this)) {
  setWindowTitle(tr("Random Map"));
  // Room for the title, which the window system extends by the program's name.
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * kTitleRoom);
  auto* form = new QFormLayout(this);

  auto* slider = new QSlider(Qt::Horizontal, this);
  slider->setRange(0, kMaxDensityPercent);
  m_pDensity->setRange(0, kMaxDensityPercent);
  m_pDensity->setSuffix(tr(" %"));
  m_pDensity->setObjectName(QStringLiteral("density"));
  connect(slider, &QSlider::valueChanged, m_pDensity, &QSpinBox::setValue);
  // The two connections do not chase each other: setValue with the value already held emits
  // nothing, so a change goes across once and stops.
  connect(m_pDensity, &QSpinBox::valueChanged, slider, &QSlider::setValue);
  auto* density = new QHBoxLayout;
  density->addWidget(slider, 1);
  density->addWidget(m_pDensity);
  auto* densityLabel = new QLabel(tr("&Walls:"), this);
  densityLabel->setBuddy(m_pDensity);
  form->addRow(densityLabel, density);

  m_pSeed->setRange(0, kMaxSeed);
  m_pSeed->setObjectName(QStringLiteral("seed"));
  auto* fresh = new QPushButton(tr("&New Seed"), this);
  // bounded leaves out its upper limit, so a drawn seed runs from 0 to kMaxSeed - 1; kMaxSeed
  // itself can still be typed.
  connect(fresh, &QPushButton::clicked, this,
          [this] { m_pSeed->setValue(static_cast<int>(QRandomGenerator::global()->bounded(kMaxSeed))); });
  auto* seed = new QHBoxLayout;
  seed->addWidget(m_pSeed, 1);
  seed->addWidget(fresh);
  auto* seedLabel = new QLabel(tr("&Seed:"), this);
  seedLabel->setBuddy(m_pSeed);
  form->addRow(seedLabel, seed);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);

  // Comes after the connections, so that the slider moves to 30 along with the spin box.
  SetDensity(kDefaultDensity);
}

int CRandomMapDialog::Density() const { return m_pDensity->value(); }

void CRandomMapDialog::SetDensity(int percent) { m_pDensity->setValue(percent); }

std::uint32_t CRandomMapDialog::Seed() const { return static_cast<std::uint32_t>(m_pSeed->value()); }

void CRandomMapDialog::SetSeed(std::uint32_t seed) {
  // Cut down before the cast: 3000000000 becomes 2147483647, where a plain cast would give a
  // negative number and the box would show 0.
  m_pSeed->setValue(static_cast<int>(std::min<std::uint32_t>(seed, kMaxSeed)));
}
