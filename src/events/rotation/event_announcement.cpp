#include "events/rotation/event_announcement.h"

#include "frame/kit/motions.h"
#include "frame/layers/vh_layer.h"

void RunEventCountdown(VHLayer& announcement, Text& label, std::function<std::string()> time_left,
                       std::function<bool()> is_open) {
  // The timer is the announcement's own, so it never outlives it.
  kit::RunCountdown(announcement, label,
                    [&announcement, time_left = std::move(time_left), is_open = std::move(is_open)] {
                      if (!is_open()) announcement.LayerDismiss();
                      return time_left();
                    });
}
