#pragma once
// A terminal window of any size for tests: it takes the bytes the frame
// writer sends (cursor moves, clearing, scrolling regions, saved cursor,
// UTF-8 text with auto-wrap off) and keeps the characters it shows, so a
// test can see what a person would see.

#include <string>
#include <utility>
#include <vector>

#include "console/Unicode.h"

namespace lyra::test {

class TerminalModel {
 public:
  TerminalModel(int rows, int cols)
      : rows_(rows), cols_(cols),
        text_(static_cast<std::size_t>(rows), std::u32string(static_cast<std::size_t>(cols), U' ')), bottom_(rows) {}

  void feed(const std::string& bytes) {
    const std::u32string input = unicode::fromUtf8OrCp437(bytes);
    for (std::size_t i = 0; i < input.size(); ++i) {
      const char32_t c = input[i];
      if (c == 0x1b) {
        i = escape(input, i + 1);
      } else if (c == '\r') {
        col_ = 1;
      } else if (c == '\n') {
        lineFeed();
      } else if (c == '\b') {
        if (col_ > 1) --col_;
      } else if (c >= 0x20) {
        put(c);
      }
    }
  }

  // Row r (from 1) as UTF-8.
  std::string row(int r) const { return unicode::toUtf8(text_[static_cast<std::size_t>(r - 1)]); }
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }

 private:
  std::size_t escape(const std::u32string& in, std::size_t at) {
    if (at >= in.size()) return at;
    const char32_t kind = in[at];
    if (kind == '7') {
      saved_ = {row_, col_};
    } else if (kind == '8') {
      row_ = saved_.first;
      col_ = saved_.second;
    } else if (kind == 'M') {
      if (row_ == top_) scroll(-1); else if (row_ > 1) --row_;
    } else if (kind == '[') {
      std::string params;
      std::size_t i = at + 1;
      for (; i < in.size() && !(in[i] >= 0x40 && in[i] <= 0x7E); ++i) params.push_back(static_cast<char>(in[i]));
      if (i < in.size()) control(params, static_cast<char>(in[i]));
      return i;
    }
    return at;  // ESC = and ESC > and the like change nothing shown
  }

  static std::vector<int> numbers(const std::string& params) {
    std::vector<int> out{0};
    for (char c : params) {
      if (c == ';') out.push_back(0);
      else if (c >= '0' && c <= '9') out.back() = out.back() * 10 + (c - '0');
    }
    return out;
  }

  void control(const std::string& params, char final) {
    if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '<' || params.back() == ' ')) return;
    const std::vector<int> n = numbers(params);
    const int first = n[0] == 0 ? 1 : n[0];
    switch (final) {
      case 'H':
        row_ = clampRow(first);
        col_ = clampCol(n.size() > 1 && n[1] > 0 ? n[1] : 1);
        break;
      case 'A': row_ = clampRow(row_ - first); break;
      case 'B': row_ = clampRow(row_ + first); break;
      case 'C': col_ = clampCol(col_ + first); break;
      case 'D': col_ = clampCol(col_ - first); break;
      case 'J':
        if (n[0] == 2)
          for (auto& line : text_) line.assign(static_cast<std::size_t>(cols_), U' ');
        break;
      case 'r':
        top_ = params.empty() ? 1 : first;
        bottom_ = n.size() > 1 && n[1] > 0 ? n[1] : rows_;
        row_ = col_ = 1;
        break;
      case 'S': scroll(first); break;
      case 'T': scroll(-first); break;
      default: break;  // colours
    }
  }

  void lineFeed() {
    if (row_ == bottom_) scroll(1);
    else if (row_ < rows_) ++row_;
  }

  // Up by `count` rows within the region (down when negative).
  void scroll(int count) {
    for (; count > 0; --count) {
      text_.erase(text_.begin() + (top_ - 1));
      text_.insert(text_.begin() + (bottom_ - 1), std::u32string(static_cast<std::size_t>(cols_), U' '));
    }
    for (; count < 0; ++count) {
      text_.erase(text_.begin() + (bottom_ - 1));
      text_.insert(text_.begin() + (top_ - 1), std::u32string(static_cast<std::size_t>(cols_), U' '));
    }
  }

  void put(char32_t c) {
    text_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(col_ - 1)] = c;
    if (col_ < cols_) ++col_;  // auto-wrap is off: the last column is written over
  }

  int clampRow(int r) const { return r < 1 ? 1 : r > rows_ ? rows_ : r; }
  int clampCol(int c) const { return c < 1 ? 1 : c > cols_ ? cols_ : c; }

  int rows_, cols_;
  std::vector<std::u32string> text_;
  int row_ = 1, col_ = 1;
  int top_ = 1;
  int bottom_;
  std::pair<int, int> saved_{1, 1};
};

}  // namespace lyra::test
