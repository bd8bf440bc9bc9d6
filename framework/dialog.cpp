/*
 * Builds a modal box from a dialog template and runs it until it is closed. DoModal looks the
 * template up, derives one font and its dialog units, and sizes the box and its controls from
 * them. It then disables the owner window for as long as the box's own event loop runs. Button
 * clicks, Esc and the close box all end in done(), whose code exec() hands back.
 */
#include "framework/dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "framework/application.h"
#include "framework/dialog_layout.h"
#include "framework/resource_registry.h"
#include "framework/window_handle.h"

namespace {

Qt::Alignment StaticAlignment(std::uint32_t style) {
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      return Qt::AlignHCenter | Qt::AlignTop;
    case SS_RIGHT:
      return Qt::AlignRight | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

// The controls as the template lists them; their order is the tab order.
void AddControls(QDialog& box, const DialogTemplate& dialog, const CDialogUnits& units) {
  QWidget* focus = nullptr;
  for (const DialogControl& control : dialog.controls) {
    const QString className = QString::fromLatin1(control.className).toLower();
    const QString text = QString::fromLatin1(control.text != nullptr ? control.text : "");
    const QRect place = units.Rect(control.x, control.y, control.cx, control.cy);
    QWidget* widget = nullptr;
    if (className == QLatin1String("button")) {
      auto* button = new QPushButton(text, &box);
      const bool isDefault = (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
      // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
      // then take Enter away from the template's default button.
      button->setAutoDefault(false);
      button->setDefault(isDefault);
      if (isDefault && focus == nullptr) focus = button;
      const int id = control.id;
      // Other ids match neither test, so their clicks leave the box open.
      QObject::connect(button, &QPushButton::clicked, &box, [&box, id] {
        if (id == IDOK) box.done(IDOK);
        if (id == IDCANCEL) box.done(IDCANCEL);
      });
      button->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
      widget = button;
    } else {
      auto* label = new QLabel(text, &box);
      label->setAlignment(StaticAlignment(control.style));
      widget = label;
    }
    widget->setGeometry(place);
    // A child hidden explicitly stays hidden when the box itself is shown.
    widget->setVisible((control.style & WS_VISIBLE) != 0);
  }
  if (focus != nullptr) focus->setFocus(Qt::OtherFocusReason);
}

// Runs the box; the cancel result covers Esc and the close box, which
// QDialog reports as a rejection.
class CTemplateDialog : public QDialog {
 public:
  void reject() override { done(IDCANCEL); }
  void accept() override { done(IDOK); }
  void CentreOver(QWidget* owner) { m_pOwner = owner; }

 protected:
  // Centred once shown, when the window system knows the box's frame.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    if (m_pOwner.isNull()) return;
    QRect place(QPoint(), frameGeometry().size());
    place.moveCenter(m_pOwner->frameGeometry().center());
    move(place.topLeft());
  }

 private:
  QPointer<QWidget> m_pOwner;
};

// Without a parent the application's main window stands in; the result is null when there is
// neither, or when the window has no handle.
QWidget* OwnerWidget(CWindow* parent) {
  CWindow* owner = parent;
  if (owner == nullptr && CApplication::Current() != nullptr) owner = CApplication::Current()->MainWindow();
  CWindowHandle* handle = owner != nullptr ? WindowAccess::Handle(*owner) : nullptr;
  return handle != nullptr ? &handle->Frame() : nullptr;
}

}  // namespace

CDialog::CDialog(unsigned templateId, CWindow* parent)
    : m_nTemplateId(templateId), m_pParent(parent) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
  const DialogTemplate* dialog = FindDialog(static_cast<int>(m_nTemplateId));
  if (dialog == nullptr) return -1;

  CTemplateDialog box;
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     ((dialog->style & WS_SYSMENU) ? Qt::WindowCloseButtonHint : Qt::WindowType{}));
  box.setWindowTitle(QString::fromLatin1(dialog->caption != nullptr ? dialog->caption : ""));
  const QFont font = DialogFont(*dialog);
  box.setFont(font);
  // The units must come from the font the box uses, or text and controls would scale differently.
  // With a base width of 7, 50 units across become (50 * 7 + 2) / 4 = 88 pixels.
  const CDialogUnits units(font);
  box.setFixedSize(units.X(dialog->cx), units.Y(dialog->cy));
  AddControls(box, *dialog, units);

  // The box is its own top-level window, so disabling the owner leaves the
  // box itself enabled.
  const QPointer<QWidget> owner = OwnerWidget(m_pParent);
  // The event loop inside exec() can destroy the owner; the QPointer then turns null, and the
  // second test skips the re-enabling.
  if (owner != nullptr) {
    // Asking for the id forces the native window into being; before that windowHandle() is null
    // and no transient parent could be set.
    box.winId();
    if (box.windowHandle() != nullptr && owner->windowHandle() != nullptr)
      box.windowHandle()->setTransientParent(owner->windowHandle());
    box.CentreOver(owner);
    owner->setEnabled(false);
  }
  const int result = box.exec();
  if (owner != nullptr) {
    owner->setEnabled(true);
    owner->activateWindow();
  }
  return result;
}
