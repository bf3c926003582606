#pragma once
// The reminder rule as the view drives it.
#include <string>
#include <vector>

namespace washday {

class INotification {
 public:
  virtual ~INotification() = default;

  // Removes the shown reminders and cancels the scheduled ones.
  virtual void ClearNotifications() = 0;
  virtual void RegisterNotifications(const std::string& text) = 0;
  // Schedules one reminder a day at 19:00 for each text, in order.
  virtual void RegisterNotifications(const std::vector<std::string>& texts) = 0;
  virtual void OnResume() = 0;
};

}  // namespace washday
