/*
 * Answers message boxes without showing them and counts progress steps, which go on counting after
 * the position reaches Max.
 */
#include "bench/SilentUi.h"

#include <algorithm>

void CountingProgressBar::StepIt() {
    ++steps_;
    position_ = std::min(position_ + step_, Max());
}

Answer SilentUi::Show(const std::string& text, BoxKind kind, BoxButtons buttons) {
    ++boxes_;
    lastText_ = text;
    lastKind_ = kind;
    return buttons == BoxButtons::YesNo ? Answer::Yes : Answer::Ok;
}
