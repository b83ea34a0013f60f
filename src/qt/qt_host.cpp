#include "qt/qt_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qtfront {

namespace {

constexpr auto kPumpInterval = std::chrono::milliseconds(10);
constexpr int kWaitCheckMs = 12;
const QString kTitle = QStringLiteral("Tarvolink");

QMessageBox::Icon ToQt(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Critical:
      return QMessageBox::Critical;
    case ui::Icon::Information:
      return QMessageBox::Information;
    case ui::Icon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The least width a box titled kTitle needs so that a window manager shows
// its title whole: the title in a title bar's bold face beside the bar's own
// icon and buttons, which take no more than this.
int TitledWidth() {
  constexpr int kTitleBarControls = 160;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(kTitle) + kTitleBarControls;
}

QRect ScreenArea(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

}  // namespace

void QtHost::DoEvents() {
  if (std::chrono::steady_clock::now() - lastPump_ < kPumpInterval) return;
  DoEventsNow();
}

void QtHost::DoEventsNow() {
  QCoreApplication::processEvents();
  lastPump_ = std::chrono::steady_clock::now();
}

void QtHost::WaitUntil(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  auto check = [&] {
    if (done()) loop.quit();
  };
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &loop, check);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, check);
  poll.start(kWaitCheckMs);
  loop.exec();
}

double QtHost::Clock() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

ui::Answer QtHost::MessageBox(const std::string& text, ui::Icon icon, ui::Buttons buttons) {
  const bool question = buttons == ui::Buttons::YesNo;
  QMessageBox box(ToQt(icon), kTitle, QString::fromStdString(text),
                  question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  // A question asked with the critical icon loses something on "Yes" (the
  // last game, a team): a stray Enter answers "No".
  box.setDefaultButton(!question                    ? QMessageBox::Ok
                       : icon == ui::Icon::Critical ? QMessageBox::No
                                                    : QMessageBox::Yes);
  // A message box sizes itself to its text alone; a row of that width
  // below it keeps a short one ("File saved!") wide enough for its title.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(TitledWidth(), 0), grid->rowCount(), 0, 1, grid->columnCount());
  const int pressed = box.exec();
  if (!question) return ui::Answer::Ok;
  return pressed == QMessageBox::Yes ? ui::Answer::Yes : ui::Answer::No;
}

std::string QtHost::InputBox(const std::string& prompt) {
  QInputDialog box(QApplication::activeWindow());
  box.setWindowTitle(kTitle);
  box.setLabelText(QString::fromStdString(prompt));
  box.setMinimumWidth(TitledWidth());
  return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
}

// An owner's window deletes its Qt children with it: the windows go in the
// reverse of their making, each owned one before its owner.
QtHost::~QtHost() {
  while (!windows_.empty()) windows_.pop_back();
}

FormWindow* QtHost::windowOf(const ui::Form& form) const {
  auto found = std::find_if(windows_.begin(), windows_.end(),
                            [&](const auto& window) { return &window->form() == &form; });
  return found == windows_.end() ? nullptr : found->get();
}

FormWindow& QtHost::windowFor(ui::Form& form) {
  if (FormWindow* window = windowOf(form)) return *window;
  QWidget* owner = form.owner() ? &windowFor(*form.owner()) : nullptr;
  return *windows_.emplace_back(std::make_unique<FormWindow>(form, owner));
}

void QtHost::ShowForm(ui::Form& form) {
  FormWindow& window = windowFor(form);
  if (placed_.insert(&form).second && form.look().centred) {
    QRect place(QPoint(), window.size());
    place.moveCenter(ScreenArea(window).center());
    window.move(place.topLeft());
  }
  form.setShown(true);
  window.showRestored();
}

void QtHost::HideForm(ui::Form& form) {
  if (FormWindow* window = windowOf(form)) window->hide();
  form.setShown(false);
}

void QtHost::Minimise(ui::Form& form) {
  if (FormWindow* window = windowOf(form)) window->minimise();
}

void QtHost::BringToFront(ui::Form& form) {
  if (FormWindow* window = windowOf(form)) {
    window->raise();
    window->activateWindow();
  }
}

void QtHost::PlaceBeside(ui::Form& form, const ui::Form& anchor) {
  const FormWindow* beside = windowOf(anchor);
  if (!beside) return;
  FormWindow& window = windowFor(form);
  const QRect area = ScreenArea(*beside);
  const QRect frame = beside->frameGeometry();
  const QSize size = window.frameGeometry().size();
  const int x = std::max(area.left(), std::min(frame.right() + 1, area.right() + 1 - size.width()));
  const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - size.height()));
  window.move(x, y);
  placed_.insert(&form);
}

// Called while the press that asked for it is handled: the move starts as
// soon as the mouse moves with that button held.
void QtHost::DragWindow(ui::Form& form) {
  FormWindow* window = windowOf(form);
  if (window) drag_.Arm(window->windowHandle());
}

void QtHost::OpenAddress(const std::string& address) {
  QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

void QtHost::HoldUntilEnd(FolderLock lock) { lock_ = std::move(lock); }

void QtHost::EndProgram() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace qtfront
