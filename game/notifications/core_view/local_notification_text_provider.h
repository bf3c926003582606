#pragma once
// The reminder texts: entries "notification_1" … "notification_7" of a localisation
// table, in the selected language (followed when it changes), unescaped, and all seven
// in a random order.
#include <string>
#include <vector>

#include "engine/data/component_registry.h"
#include "engine/platform/string_table.h"

namespace washday {

class LocalNotificationTextProvider : public engine::Component {
 public:
  static constexpr int NotificationCount = 7;

  std::string _notificationTable = "notifications";  // the table's name under assets/texts
  engine::StringTable _stringTable;

  static void Describe(engine::Fields<LocalNotificationTextProvider>& fields);

  void Awake() override;
  void OnDestroy() override;

  void OnLocaleChanged();
  // The unescaped entry "notification_<index>", or the empty text without one.
  std::string GetNotificationText(int index) const;
  std::vector<std::string> GetRandomNotificationTexts() const;

  // Backslash escapes turned into what they stand for: \n, \t, \r, \f, \v, \a, \e, \\,
  // \xHH and \uXXXX (as UTF-8); any other escaped character stands for itself.
  static std::string Unescape(const std::string& text);

 private:
  int localeListener_ = 0;
};

}  // namespace washday
