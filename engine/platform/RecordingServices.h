#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/Services.h"

namespace eng {

/// Does nothing it is asked but write it down: in memory, and as JSON lines in a file.
class RecordingServices final : public Service<RecordingServices>,
                                public ProgressionAnalytics,
                                public CustomAnalytics,
                                public Notifications,
                                public StoreReview,
                                public Haptics,
                                public LinkHandler {
public:
    struct Call {
        std::string name;
        std::map<std::string, std::string> arguments;
    };

    /// A file this long becomes "<name>.old", in place of the one before, and a new one begins.
    static constexpr size_t kMostBytes = 256 * 1024;
    /// With this many in memory, the older half is forgotten.
    static constexpr size_t kMostCalls = 10'000;

    /// An empty path keeps the record in memory only.
    explicit RecordingServices(std::filesystem::path file) : file_(std::move(file)) {}

    static const std::vector<Call>& calls() { return Service<RecordingServices>::Get().calls_; }

    void InitializeProgression() override { Record("progression.initialize"); }
    void RequestTrackingAuthorization(const std::function<void(Tracking)>& answer) override;
    void ProgressionEvent(Status status, const std::string& progression) override;
    void DesignEvent(const std::string& name) override { Record("progression.design", {{"name", name}}); }
    void InitializeCustomEvents() override { Record("custom.initialize"); }
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const Channel& channel) override;
    void CancelAll() override { Record("notifications.cancelAll"); }
    void Send(const Notification& notification, const std::string& channelId, int id) override;
    void RequestReviewFlow(const std::function<void(const Info&)>& done) override;
    void LaunchReviewFlow(const Info& info) override { Record("review.launch", {{"token", info.token}}); }
    void Pop() override { Record("haptics.pop"); }
    void Refuse() override { Record("haptics.refuse"); }
    void Open(const std::string& link) override { Record("link.open", {{"link", link}}); }

private:
    void Record(std::string name, std::map<std::string, std::string> arguments = {});

    std::filesystem::path file_;
    std::vector<Call> calls_;
};

}  // namespace eng
