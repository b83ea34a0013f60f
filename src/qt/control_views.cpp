#include "qt/control_views.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "qt/pictures.h"

namespace qtfront {

namespace {

// A point is 20 twips. Sizes in points count at the screens' own 15 twips a
// pixel, whatever the desktop's resolution, so text keeps to its twip place.
constexpr int kTwipsPerPoint = 20;

// The screens' lists were laid out for rows of 13 pixels: six rows and a
// one-pixel border fill a list of 1200 twips.
constexpr int kListRowPixels = 13;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// What a list row or a caption shows of its text. No control is wide enough
// for more than a few hundred characters, and a line of a hand-edited file
// can run to a megabyte, which Qt would take seconds to lay out and paint.
QString Shown(const std::string& text) {
  constexpr qsizetype kShownChars = 1000;
  // A character takes at most four bytes, so what lies beyond is never shown.
  constexpr size_t kBytes = 4 * kShownChars;
  QString shown =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(text.size(), kBytes)));
  if (text.size() <= kBytes && shown.size() <= kShownChars) return shown;
  shown.truncate(kShownChars);
  return shown + QChar(0x2026);  // an ellipsis: there is more
}

QRect ToPixels(const ui::Rect& rect) {
  return QRect(Pixels(rect.left), Pixels(rect.top), Pixels(rect.width), Pixels(rect.height));
}

void Paint(QWidget& widget, ui::Rgb rgb) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToColor(rgb));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// A widget that raises the control's mouse-down, click and double-click as
// the user presses, releases and double-clicks on it. It takes the press, so
// a press here never counts as one on the window behind.
template <class Base>
class Clickable : public Base {
 public:
  Clickable(ui::Control& control, QWidget* parent) : Base(parent), control_(control) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (control_.onMouseDown) control_.onMouseDown();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The release that ends a double-click is no second click.
    const bool afterDouble = std::exchange(doubleClicked_, false);
    if (event->button() == Qt::LeftButton && !afterDouble &&
        this->rect().contains(event->position().toPoint())) {
      control_.click();
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    doubleClicked_ = true;
    control_.dblClick();
  }

 private:
  ui::Control& control_;
  bool doubleClicked_ = false;
};

class LabelView : public Clickable<QLabel> {
 public:
  LabelView(ui::Label& label, QWidget* parent) : Clickable(label, parent), label_(label) {
    // One line, cut at the right edge: a long team name keeps its first
    // words in view instead of wrapping out of sight.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = this->font();
    if (label.pointSize > 0)
      font.setPixelSize(Pixels(static_cast<int>(std::lround(label.pointSize * kTwipsPerPoint))));
    font.setUnderline(label.underline || label.link);
    font.setBold(label.bold);
    setFont(font);
    const std::optional<ui::Rgb> ink = label.link && !label.textColor ? 0x0000FF : label.textColor;
    if (ink) {
      QPalette palette = this->palette();
      // A disabled label keeps the greyed text of the style.
      for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ToColor(*ink));
      }
      setPalette(palette);
    }
    if (label.backColor) Paint(*this, *label.backColor);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (label_.face == ui::Face::CloseGlyph) return DrawCloseGlyph();
    QLabel::paintEvent(event);
  }

 private:
  // A small box with a cross in it, standing where a 12-point symbol would.
  void DrawCloseGlyph() {
    QPainter painter(this);
    painter.setPen(QPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText),
        1));
    const int side = std::max(5, std::min(width(), height()) * 2 / 3) | 1;
    const QRect box((width() - side) / 2, (height() - side) / 2, side - 1, side - 1);
    painter.drawRect(box);
    const QRect cross = box.adjusted(2, 2, -2, -2);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
  }

  ui::Label& label_;
};

class PictureView : public Clickable<QWidget> {
 public:
  PictureView(ui::Picture& picture, QWidget* parent)
      : Clickable(picture, parent), art_(picture.art()) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, ArtPixmap(art_, size()));
  }

 private:
  ui::Art art_;
};

// A strip of tabs over a panel of pages. A page covers the whole strip, so
// its controls are placed from the strip's top-left corner; the tabs lie on
// top. A press on the tabs or on an empty spot of the page is a press on the
// strip: it raises the strip's mouse-down (the screens drag their window
// with it).
class TabStripView : public QWidget {
 public:
  TabStripView(ui::TabStrip& strip, QRect place, QWidget* parent)
      : QWidget(parent), strip_(strip), bar_(new QTabBar(this)) {
    setGeometry(place);
    bar_->setDrawBase(false);
    for (const std::string& tab : strip.tabs()) {
      bar_->addTab(ToQt(tab));
      pages_.push_back(new QWidget(this));
      pages_.back()->setGeometry(rect());
    }
    // The tabs share the strip's width, as many as there are, with no
    // scroll buttons: six league tabs fit a narrow window. A lone tab is a
    // title, not a choice: it keeps its own width and leaves the rest of its
    // row to the page's controls (the player card's close glyph).
    bar_->setUsesScrollButtons(false);
    bar_->setElideMode(Qt::ElideNone);
    const bool lone = strip.tabs().size() <= 1;
    bar_->setStyleSheet(lone ? QString("QTabBar::tab { padding: 4px 8px; }")
                             : QString("QTabBar::tab { width: %1px; padding: 4px 0px; }")
                                   .arg(std::max(1, width() / int(strip.tabs().size()) - 2)));
    bar_->setGeometry(0, 0, lone ? bar_->sizeHint().width() : width(), bar_->sizeHint().height());
    bar_->raise();
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int page) {
      showPage(page);
      strip_.setCurrent(page);
    });
  }

  QWidget* page(int index) const { return pages_.at(index); }

  void showPage(int index) {
    const QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(index);
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(int(i) == index);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    const int top = bar_->height() - overlap;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = bar_->size();
    frame.shape = bar_->shape();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
  }

  void mousePressEvent(QMouseEvent* event) override {
    QWidget* hit = childAt(event->position().toPoint());
    if (hit && std::find(pages_.begin(), pages_.end(), hit) == pages_.end()) {
      return event->ignore();  // a control on a page had it
    }
    event->accept();
    pressed();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == bar_ && event->type() == QEvent::MouseButtonPress) pressed();
    return false;
  }

 private:
  void pressed() {
    if (strip_.onMouseDown) strip_.onMouseDown();
  }

  ui::TabStrip& strip_;
  QTabBar* bar_;
  std::vector<QWidget*> pages_;
};

int SelectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> chosen = list.selectedItems();
  return chosen.isEmpty() ? -1 : list.row(chosen.front());
}

// Rows of the height the screens' lists were laid out for.
class DesignRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kListRowPixels};
  }
};

// The height of the whole rows a list's place of `height` holds, at least
// one: a last row cut in half reads as a broken line.
int WholeRowsHeight(const QListWidget& list, int height) {
  const int frame = 2 * list.frameWidth();
  return frame + std::max(1, (height - frame) / kListRowPixels) * kListRowPixels;
}

// Lists and file lists: the user's choice of a row picks it in the model. A
// click is a click even on the row already chosen: the screens' handlers run
// on every click, not only on a change of row.
template <class Model>
class ListView : public QListWidget {
 public:
  ListView(Model& model, QWidget* parent) : QListWidget(parent), model_(model) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new DesignRows(this));
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      const int row = SelectedRow(*this);
      if (row >= 0) {
        model_.pick(row);
      } else if (model_.selected() >= 0) {
        // A row cannot be unselected by hand (Ctrl+click): the model keeps it.
        const QSignalBlocker quiet(this);
        setCurrentRow(model_.selected());
      }
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { model_.dblClick(); });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const int before = SelectedRow(*this);
    QListWidget::mousePressEvent(event);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed.isValid() && pressed.row() == before &&
        SelectedRow(*this) == before) {
      model_.pick(before);
    }
  }

 private:
  Model& model_;
};

// Changes only the rows between the unchanged start and end of the list, so
// a line added at the top of a long list costs one row and keeps the view
// where the player scrolled it.
void ShowItems(QListWidget& list, const std::vector<std::string>& items, int selected) {
  const QSignalBlocker quiet(list);
  const int count = static_cast<int>(items.size());
  const int shown = list.count();
  auto same = [&](int row, int item) { return list.item(row)->text() == Shown(items[item]); };
  int head = 0;
  while (head < shown && head < count && same(head, head)) ++head;
  int tail = 0;
  while (tail < shown - head && tail < count - head && same(shown - 1 - tail, count - 1 - tail))
    ++tail;
  for (int row = shown - tail - 1; row >= head; --row) delete list.takeItem(row);
  for (int item = head; item < count - tail; ++item) list.insertItem(item, Shown(items[item]));
  if (selected == SelectedRow(list)) return;
  list.clearSelection();
  list.setCurrentRow(selected);
}

QWidget* CreateButton(ui::Button& button, QWidget* parent) {
  auto* view = new QPushButton(parent);
  QObject::connect(view, &QPushButton::clicked, view, [&button] { button.click(); });
  return view;
}

QWidget* CreateTextBox(ui::TextBox& box, QWidget* parent) {
  auto* view = new QLineEdit(parent);
  if (box.maxLength() > 0) view->setMaxLength(box.maxLength());
  QObject::connect(view, &QLineEdit::textEdited, view,
                   [&box](const QString& text) { box.setText(text.toStdString()); });
  return view;
}

QWidget* CreateComboBox(ui::ComboBox& combo, QWidget* parent) {
  auto* view = new QComboBox(parent);
  view->setEditable(true);
  view->setInsertPolicy(QComboBox::NoInsert);
  view->setCompleter(nullptr);
  for (const std::string& item : combo.items()) view->addItem(ToQt(item));
  QObject::connect(view, &QComboBox::editTextChanged, view,
                   [&combo](const QString& text) { combo.setText(text.toStdString()); });
  return view;
}

QWidget* CreateProgressBar(ui::ProgressBar& bar, QWidget* parent) {
  auto* view = new QProgressBar(parent);
  view->setRange(bar.min(), bar.max());
  view->setTextVisible(false);
  return view;
}

// A group frame whose title sits on its top line, as the screens were laid
// out for: the controls inside start just below the title, not below a
// title row of their own.
class FrameView : public QWidget {
 public:
  FrameView(ui::Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    if (frame.backColor) Paint(*this, *frame.backColor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRect(0, line, width() - 1, height() - line - 1));
    const QString title = ToQt(frame_.caption());
    if (title.isEmpty()) return;
    const QRect text(6, 0, metrics.horizontalAdvance(title) + 4, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, title);
  }

 private:
  ui::Frame& frame_;
};

QWidget* CreateFrame(ui::Frame& frame, QWidget* parent) { return new FrameView(frame, parent); }

QWidget* Create(ui::Control& control, QWidget* parent) {
  switch (control.kind()) {
    case ui::Kind::Label:
      return new LabelView(static_cast<ui::Label&>(control), parent);
    case ui::Kind::Button:
      return CreateButton(static_cast<ui::Button&>(control), parent);
    case ui::Kind::TextBox:
      return CreateTextBox(static_cast<ui::TextBox&>(control), parent);
    case ui::Kind::ListBox:
      return new ListView(static_cast<ui::ListBox&>(control), parent);
    case ui::Kind::ComboBox:
      return CreateComboBox(static_cast<ui::ComboBox&>(control), parent);
    case ui::Kind::ProgressBar:
      return CreateProgressBar(static_cast<ui::ProgressBar&>(control), parent);
    case ui::Kind::Frame:
      return CreateFrame(static_cast<ui::Frame&>(control), parent);
    case ui::Kind::TabStrip:
      return new TabStripView(static_cast<ui::TabStrip&>(control), ToPixels(control.rect()),
                              parent);
    case ui::Kind::FileList:
      return new ListView(static_cast<ui::FileList&>(control), parent);
    case ui::Kind::Picture:
      return new PictureView(static_cast<ui::Picture&>(control), parent);
  }
  return nullptr;
}

void RefreshContent(ui::Control& control, QWidget& view) {
  switch (control.kind()) {
    case ui::Kind::Label:
      static_cast<QLabel&>(view).setText(Shown(static_cast<ui::Label&>(control).caption()));
      return;
    case ui::Kind::Button:
      static_cast<QPushButton&>(view).setText(ToQt(static_cast<ui::Button&>(control).caption()));
      return;
    case ui::Kind::TextBox: {
      auto& edit = static_cast<QLineEdit&>(view);
      const QString text = ToQt(static_cast<ui::TextBox&>(control).text());
      if (edit.text() != text) edit.setText(text);
      return;
    }
    case ui::Kind::ListBox: {
      auto& list = static_cast<ui::ListBox&>(control);
      return ShowItems(static_cast<QListWidget&>(view), list.items(), list.selected());
    }
    case ui::Kind::ComboBox: {
      auto& combo = static_cast<QComboBox&>(view);
      const QString text = ToQt(static_cast<ui::ComboBox&>(control).text());
      if (combo.currentText() == text) return;  // the player's own typing
      const QSignalBlocker quiet(combo);
      combo.setEditText(text);
      return;
    }
    case ui::Kind::ProgressBar:
      static_cast<QProgressBar&>(view).setValue(static_cast<ui::ProgressBar&>(control).value());
      return;
    case ui::Kind::TabStrip:
      static_cast<TabStripView&>(view).showPage(static_cast<ui::TabStrip&>(control).current());
      return;
    case ui::Kind::FileList: {
      auto& files = static_cast<ui::FileList&>(control);
      return ShowItems(static_cast<QListWidget&>(view), files.files(), files.selected());
    }
    case ui::Kind::Frame:
    case ui::Kind::Picture:
      return;
  }
}

}  // namespace

int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / ui::kTwipsPerPixel));
}

QColor ToColor(ui::Rgb rgb) { return QColor::fromRgb(QRgb(rgb)); }

// The screens were laid out for an old 8-point sans serif. DejaVu Sans, the
// sans serif that Linux font set-ups bring, at 10 pixels and four fifths of
// its width is as wide as that face, so every caption fits its twip place,
// whether the system has DejaVu's condensed cut or Qt narrows the glyphs.
QFont ScreenFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10);
  font.setStretch(80);
  return font;
}

QWidget* CreateView(ui::Control& control, QWidget* parent) {
  QWidget* view = Create(control, parent);
  view->setObjectName(ToQt(control.name()));
  QRect place = ToPixels(control.rect());
  if (const auto* list = qobject_cast<QListWidget*>(view))
    place.setHeight(WholeRowsHeight(*list, place.height()));
  view->setGeometry(place);
  return view;
}

void RefreshView(ui::Control& control, QWidget& view) {
  RefreshContent(control, view);
  view.setVisible(control.visible());
  view.setEnabled(control.enabled());
  if (control.cursor() == ui::Cursor::UpArrow) {
    view.setCursor(Qt::UpArrowCursor);
  } else {
    view.unsetCursor();
  }
}

QWidget* ChildArea(const ui::Control& container, QWidget& view, int page) {
  if (container.kind() == ui::Kind::TabStrip) return static_cast<TabStripView&>(view).page(page);
  return &view;
}

}  // namespace qtfront
