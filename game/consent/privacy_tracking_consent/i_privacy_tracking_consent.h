#pragma once
// What the toggle asks of the consent controller: switch every service on or off.
namespace orv::orvl {

class IPrivacyTrackingConsent {
 public:
  virtual ~IPrivacyTrackingConsent() = default;
  virtual void OptIn() = 0;
  virtual void OptOut() = 0;
};

}  // namespace orv::orvl
