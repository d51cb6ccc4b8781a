/*
 * Builds a speed button that starts 45 by 45 at 0, 0.
 */
#include "RunBtn.h"

namespace {
constexpr int kCreatedSize = 45;
}

TRunButton::TRunButton(tk::Form& owner, std::string name, QWidget* parent)
    : tk::SpeedButton(owner, std::move(name), parent) {
    SetBounds(0, 0, kCreatedSize, kCreatedSize);
}
