#pragma once

#include <string>

#include "core/base/singleton.h"

/// Asks for the player's consent when it starts. Whatever the answer or failure, it then starts the other services,
/// which see to the answer themselves.
class ConsentFlow : public Component {
 public:
  void Start() override;

  static Event<>& OnConsentFlowFinished;

  bool GdprTestMode = false;  ///< Forgets the stored answer at every start.

 private:
  static void Finish();
};

/// Starts the second analytics service after consent.
class AnalyticsInit : public DaxSingleton<AnalyticsInit> {
 protected:
  void Init() override;
};

class CloudServicesInit : public Component {
 public:
  void Awake() override;

  static inline bool& IsInitialized = RunStatic(false);
  static Event<>& OnInitialized;

  std::string environment = "production";
};
