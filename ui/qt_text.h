#pragma once

#include <QString>
#include <string_view>

namespace rt::ui {

// The core speaks UTF-8; Qt speaks QString.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace rt::ui
