/*
 * Implements the concrete controls. Each setter stores its value and calls touch so the front end
 * redraws the control; several setters skip that when nothing changed. List boxes and file lists
 * keep a selected index, where -1 means none, and shift or clear it as items move. pick sets the
 * selection and then raises click as a user would.
 */
#include "ui/controls.h"

#include <algorithm>
#include <system_error>

namespace ui {

Label::Label(Form& form, std::string name, Rect rect, std::string caption, Parent parent,
             LabelLook look)
    : Control(form, std::move(name), Kind::Label, rect, parent),
      LabelLook(std::move(look)),
      caption_(std::move(caption)) {
  // A label whose look has link set shows the UpArrow cursor.
  if (link) setCursor(Cursor::UpArrow);
}

CloseGlyph::CloseGlyph(Form& form, std::string name, Rect rect, Parent parent)
    : Label(form, std::move(name), rect, "x", parent, {.face = Face::CloseGlyph, .pointSize = 12}) {
  // A close glyph shows the UpArrow cursor whatever its look.
  setCursor(Cursor::UpArrow);
}

void Label::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  touch();
}

Button::Button(Form& form, std::string name, Rect rect, std::string caption, Parent parent)
    : Control(form, std::move(name), Kind::Button, rect, parent), caption_(std::move(caption)) {}

void Button::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  touch();
}

TextBox::TextBox(Form& form, std::string name, Rect rect, std::string text, int maxLength,
                 Parent parent)
    : Control(form, std::move(name), Kind::TextBox, rect, parent), maxLength_(maxLength) {
  // Text given at construction is cut to maxLength as well. The touch here does nothing, since
  // dirty_ starts true.
  setText(std::move(text));
}

// Where the first `count` characters of a UTF-8 text end: a cut there never
// splits a character.
static size_t EndOfCharacters(const std::string& text, int count) {
  size_t at = 0;
  // Each step passes one lead byte and then every continuation byte (10xxxxxx). For "héllo" and
  // count 2: 'h' ends at 1, then C3 A9 ends at 3, so the cut keeps "hé".
  for (int n = 0; n < count && at < text.size(); ++n) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

void TextBox::setText(std::string text) {
  // A maxLength of 0 or less means no limit. The end found never exceeds the size, so resize only
  // shortens.
  if (maxLength_ > 0) text.resize(EndOfCharacters(text, maxLength_));
  if (text_ == text) return;
  text_ = std::move(text);
  touch();
}

ListBox::ListBox(Form& form, std::string name, Rect rect, std::vector<std::string> items,
                 Parent parent)
    : Control(form, std::move(name), Kind::ListBox, rect, parent), items_(std::move(items)) {}

void ListBox::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // New items leave nothing selected.
  selected_ = -1;
  touch();
}

void ListBox::add(std::string item) {
  items_.push_back(std::move(item));
  touch();
}

void ListBox::insertTop(std::string item) {
  items_.insert(items_.begin(), std::move(item));
  // The selection moves down one so the same item stays selected.
  if (selected_ >= 0) ++selected_;
  touch();
}

void ListBox::remove(int index) {
  items_.erase(items_.begin() + index);
  // With item 3 selected, removing item 1 selects item 2, and removing item 3 leaves none
  // selected.
  if (selected_ == index)
    selected_ = -1;
  else if (selected_ > index)
    --selected_;
  touch();
}

void ListBox::setItem(int index, std::string item) {
  // at() throws std::out_of_range for an index outside the list.
  items_.at(index) = std::move(item);
  touch();
}

void ListBox::clear() {
  // A list already empty and unselected is not redrawn.
  if (items_.empty() && selected_ == -1) return;
  items_.clear();
  selected_ = -1;
  touch();
}

void ListBox::setSelected(int index) {
  // Any index outside -1..count()-1 clears the selection.
  if (index < -1 || index >= count()) index = -1;
  if (selected_ == index) return;
  selected_ = index;
  touch();
}

void ListBox::pick(int index) {
  // The selection changes even when click does nothing because the control cannot be reached.
  setSelected(index);
  click();
}

ComboBox::ComboBox(Form& form, std::string name, Rect rect, std::string text,
                   std::vector<std::string> items, Parent parent)
    : Control(form, std::move(name), Kind::ComboBox, rect, parent),
      text_(std::move(text)),
      items_(std::move(items)) {}

void ComboBox::setText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  touch();
}

ProgressBar::ProgressBar(Form& form, std::string name, Rect rect, int min, int max, Parent parent)
    : Control(form, std::move(name), Kind::ProgressBar, rect, parent),
      min_(min),
      max_(max),
      value_(min) {}

void ProgressBar::setValue(int value) {
  // A value outside min..max is pulled to the nearer end: with a range of 0..100, 150 stores 100.
  value = std::clamp(value, min_, max_);
  if (value_ == value) return;
  value_ = value;
  touch();
}

Frame::Frame(Form& form, std::string name, Rect rect, std::string caption, Parent parent,
             std::optional<Rgb> backColor)
    : Control(form, std::move(name), Kind::Frame, rect, parent),
      backColor(backColor),
      caption_(std::move(caption)) {}

TabStrip::TabStrip(Form& form, std::string name, Rect rect, std::vector<std::string> tabs,
                   Parent parent)
    : Control(form, std::move(name), Kind::TabStrip, rect, parent), tabs_(std::move(tabs)) {}

void TabStrip::setCurrent(int page) {
  // A page outside the tabs is ignored and the current page stays.
  if (page < 0 || page >= static_cast<int>(tabs_.size()) || current_ == page) return;
  current_ = page;
  touch();
}

FileList::FileList(Form& form, std::string name, Rect rect, Parent parent)
    : Control(form, std::move(name), Kind::FileList, rect, parent) {}

void FileList::setFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  // Every call reads the folder again and clears the selection, even for the same folder.
  files_ = ListFiles(folder_);
  selected_ = -1;
  touch();
}

std::string FileList::selectedName() const {
  return selected_ >= 0 && selected_ < static_cast<int>(files_.size()) ? files_[selected_] : "";
}

void FileList::pick(int index) {
  // An index outside the listing clears the selection. The control is redrawn either way.
  selected_ = index >= 0 && index < static_cast<int>(files_.size()) ? index : -1;
  touch();
  click();
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened gives an empty list and throws nothing.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // Only regular files are listed, a link to one included, since is_regular_file follows links.
    if (!it->is_regular_file(error)) continue;
    names.push_back(std::move(name));
  }
  // Callers such as LeaguesHolding binary-search this result, so it must stay sorted.
  std::sort(names.begin(), names.end());
  return names;
}

Picture::Picture(Form& form, std::string name, Rect rect, Art art, Parent parent)
    : Control(form, std::move(name), Kind::Picture, rect, parent), art_(art) {}

}  // namespace ui
