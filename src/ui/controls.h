#pragma once
// The value types a screen model is made of. Each holds what its control
// shows (caption, items, selection, value) and marks itself changed on every
// write, so the front end can follow.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

using Rgb = std::uint32_t;  // 0xRRGGBB

// How a caption is drawn: the default font, or the close glyph (a box with
// a cross) that the screens use as their close button.
enum class Face { Default, CloseGlyph };

// How a label is drawn, given where the screen declares the label.
struct LabelLook {
  Face face = Face::Default;
  double pointSize = 0;  // 0: the default size
  bool underline = false;
  bool bold = false;
  std::optional<Rgb> textColor{};
  std::optional<Rgb> backColor{};  // none: transparent
  bool link = false;               // drawn as a web link, with the hand cursor
};

class Label : public Control, public LabelLook {
 public:
  Label(Form& form, std::string name, Rect rect, std::string caption, Parent parent = {},
        LabelLook look = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

 private:
  std::string caption_;
};

// The small "x" box that closes a borderless screen.
class CloseGlyph : public Label {
 public:
  CloseGlyph(Form& form, std::string name, Rect rect, Parent parent = {});
};

class Button : public Control {
 public:
  Button(Form& form, std::string name, Rect rect, std::string caption, Parent parent = {});

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

 private:
  std::string caption_;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, Rect rect, std::string text, int maxLength = 0,
          Parent parent = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);  // cut to maxLength characters, as typing would be
  int maxLength() const { return maxLength_; }

 private:
  std::string text_;
  int maxLength_;
};

// A list of text items with at most one selected (-1: none).
class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, Rect rect, std::vector<std::string> items = {},
          Parent parent = {});

  const std::vector<std::string>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& item(int index) const { return items_.at(index); }
  void setItems(std::vector<std::string> items);
  void add(std::string item);
  void insertTop(std::string item);
  void remove(int index);
  void setItem(int index, std::string item);
  void clear();

  int selected() const { return selected_; }
  void setSelected(int index);
  // The user's pick: select the row, then raise the click event.
  void pick(int index);

 private:
  std::vector<std::string> items_;
  int selected_ = -1;
};

class ComboBox : public Control {
 public:
  ComboBox(Form& form, std::string name, Rect rect, std::string text,
           std::vector<std::string> items, Parent parent = {});

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::vector<std::string>& items() const { return items_; }

 private:
  std::string text_;
  std::vector<std::string> items_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form& form, std::string name, Rect rect, int min, int max, Parent parent = {});

  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  void setValue(int value);

 private:
  int min_;
  int max_;
  int value_;
};

class Frame : public Control {
 public:
  Frame(Form& form, std::string name, Rect rect, std::string caption, Parent parent = {},
        std::optional<Rgb> backColor = std::nullopt);

  const std::string& caption() const { return caption_; }
  const std::optional<Rgb> backColor;  // none: the form's

 private:
  std::string caption_;
};

// A strip of tabs, each a page that holds controls. Switching pages is the
// strip's own business; code only ever shows the first page again.
class TabStrip : public Control {
 public:
  TabStrip(Form& form, std::string name, Rect rect, std::vector<std::string> tabs,
           Parent parent = {});

  const std::vector<std::string>& tabs() const { return tabs_; }
  int current() const { return current_; }
  void setCurrent(int page);

 private:
  std::vector<std::string> tabs_;
  int current_ = 0;
};

// The files of one folder, in ascending byte order of their names; hidden
// files (a leading ".") are never listed, so a half-written file never shows.
class FileList : public Control {
 public:
  FileList(Form& form, std::string name, Rect rect, Parent parent = {});

  const std::filesystem::path& folder() const { return folder_; }
  void setFolder(std::filesystem::path folder);  // lists the folder anew
  const std::vector<std::string>& files() const { return files_; }
  int selected() const { return selected_; }
  std::string selectedName() const;  // "" when nothing is selected
  void pick(int index);

 private:
  std::filesystem::path folder_;
  std::vector<std::string> files_;
  int selected_ = -1;
};

std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// A picture drawn by the front end; `art` names which one.
enum class Art { None, Title, Rink, Crown };

class Picture : public Control {
 public:
  Picture(Form& form, std::string name, Rect rect, Art art, Parent parent = {});
  Art art() const { return art_; }

 private:
  Art art_;
};

}  // namespace ui
