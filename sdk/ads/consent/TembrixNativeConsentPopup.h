#pragma once

namespace zv::sdk {

/// The dialog that asks for consent. It comes back after each look at the policy, until the player continues.
class TembrixNativeConsentPopup {
 public:
  static void Open();

 private:
  static void OnResulted(int result);
  static void Accept();
  static void OpenPrivacyPolicyURL();
};

}  // namespace zv::sdk
