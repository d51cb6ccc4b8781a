#pragma once

#include <QPixmap>
#include <string>

namespace tk {

// The program's pictures by name, drawn on first use (see Pictures.cpp for the list). An unknown
// name gives a null picture.
QPixmap Picture(const std::string& name);

} // namespace tk
