/*
 * Four consent flags, refused until something grants them, and compared as a whole.
 */
#pragma once

#include "app/RecordFields.h"

/// What the player consents to.
struct PrivacySetting {
    bool isAdsTracking = false;
    bool isAnalyticsTracking = false;
    bool isAppsFlyerTracking = false;
    bool isFacebookAppEventTracking = false;

    RECORD_FIELDS(isAdsTracking, isAnalyticsTracking, isAppsFlyerTracking, isFacebookAppEventTracking)
    bool operator==(const PrivacySetting&) const = default;

    // The values follow the order of declaration; a flag added without a value here would become
    // false.
    void SetDefault() { *this = {true, true, true, true}; }
    void SetDeniedAdTracking() { isAdsTracking = false; }
    bool IsDiff(const PrivacySetting& other) const { return *this != other; }
};
