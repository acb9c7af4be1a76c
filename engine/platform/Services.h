#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Service.h"

// What the game asks of the outside world. RecordingServices stands in for all of it on the desktop.
namespace eng {

/// The analytics service for progression and design events.
class ProgressionAnalytics : public Service<ProgressionAnalytics> {
public:
    enum class Status { Start, Complete };
    enum class Tracking { NotDetermined, Restricted, Denied, Authorized };

    virtual void InitializeProgression() = 0;
    /// Whether the device wants the player asked first, as an iPhone does.
    virtual bool needsTrackingAuthorization() const { return false; }
    virtual void RequestTrackingAuthorization(const std::function<void(Tracking)>& answer) = 0;
    virtual void ProgressionEvent(Status status, const std::string& progression) = 0;
    virtual void DesignEvent(const std::string& name) = 0;
};

/// The analytics service for events with text parameters.
class CustomAnalytics : public Service<CustomAnalytics> {
public:
    virtual void InitializeCustomEvents() = 0;
    virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

/// Local notifications.
class Notifications : public Service<Notifications> {
public:
    struct Channel {
        std::string id, name, description, importance;
    };
    struct Notification {
        std::string title, text;
        std::chrono::sys_seconds fireTime;
        std::chrono::seconds repeatInterval;
    };

    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
};

/// The store's in-app review.
class StoreReview : public Service<StoreReview> {
public:
    struct Info {
        int errorCode = 0;
        std::string token;
    };

    virtual void RequestReviewFlow(const std::function<void(const Info&)>& done) = 0;
    virtual void LaunchReviewFlow(const Info& info) = 0;
};

/// The device's vibration.
class Haptics : public Service<Haptics> {
public:
    virtual void Pop() = 0;
    virtual void Refuse() = 0;
};

/// Opens links outside the game.
class LinkHandler : public Service<LinkHandler> {
public:
    virtual void Open(const std::string& link) = 0;
};

}  // namespace eng
