/*
 * Reports the same group number, 23, for source window events of either channel.
 */
#include "view/src_win_event.h"

namespace {
constexpr int srcWinEventGroup = 23;
}  // namespace

int TSrcWinEvent::getGroup() const { return srcWinEventGroup; }
