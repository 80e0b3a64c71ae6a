/*
 * Holds notifications until their fire time and passes them to a backend. Schedule only writes to
 * the store; EndFrame later takes out what is due and Deliver checks permission and channel,
 * resolves the icons and calls Show. Nothing is delivered until a scene has called
 * SetReceiving(true), and nothing shows before RequestPermission and RegisterChannel have been
 * called.
 */
#include "engine/platform/notify/NotificationSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/notify/DeferredNotificationBackend.h"
#include "engine/platform/notify/LibnotifyBackend.h"
#include "engine/platform/notify/LogNotificationBackend.h"
#include "engine/util/DeviceClock.h"

NotificationSystem::NotificationSystem(std::unique_ptr<NotificationBackend> backend,
                                       const std::string& storePath)
    : backend_(std::move(backend)), store_(storePath) {}

std::unique_ptr<NotificationSystem> NotificationSystem::Create(bool headless) {
    const std::string dataDir = AppSettings::Get("data_dir");
    std::string path = ":memory:";
    if (!dataDir.empty()) {
        // With an error code, a folder that cannot be created does not throw; the store then meets
        // the failure at its own open and falls back to memory.
        std::error_code error;
        std::filesystem::create_directories(dataDir, error);
        path = (std::filesystem::path(dataDir) / kFileName).string();
    }
    std::unique_ptr<NotificationBackend> backend;
    // The desktop backend gets a factory, so libnotify's backend is not created here.
    if (headless)
        backend = std::make_unique<LogNotificationBackend>();
    else
        backend = std::make_unique<DeferredNotificationBackend>(
            [] { return LibnotifyBackend::Create("Sideslip"); });
    auto system = std::make_unique<NotificationSystem>(std::move(backend), path);
    system->SetIconDir(DefaultIconDir());
    // Done before the system is handed out, so no EndFrame can come first and show what was
    // missed.
    system->DropMissed();
    return system;
}

std::filesystem::path NotificationSystem::DefaultIconDir() {
    std::error_code error;
    // On Linux this link names the running executable: /opt/game/bin/sideslip leads to
    // /opt/game/share/sideslip/icons/notify.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().parent_path() / "share" / "sideslip" / "icons" / "notify";
}

NotificationSystem* NotificationSystem::Find() {
    World* world = World::current();
    NotificationSystem* system = world ? world->GetSystem<NotificationSystem>() : nullptr;
    // Said once per world: the sender calls several times in a row.
    static const World* told = nullptr;
    if (!system && told != world) {
        told = world;
        Debug::LogError("No notification system is installed; notifications are off");
    }
    return system;
}

void NotificationSystem::RequestPermission() {
    // Copies the setting at the time of the request: a later SetGrantsPermission counts only from
    // the next request, which can also take a grant back.
    granted_ = grantsPermission_;
}

void NotificationSystem::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Overwriting in place keeps ids unique in the list, so Channel has at most one match.
    if (same != channels_.end())
        *same = channel;
    else
        channels_.push_back(channel);
}

void NotificationSystem::Schedule(int id, const Notification& notification, std::int64_t fireTime) {
    store_.Put({id, notification, fireTime});
    // Makes the next EndFrame check even within the same second, so a fire time already reached is
    // delivered without waiting for the clock to move.
    changed_ = true;
}

// Reaches only what is still in the store; a notification already taken out and shown stays on
// screen. Removal makes nothing newly due, so changed_ is left alone.
void NotificationSystem::Cancel(int id) {
    store_.Remove(id);
}

void NotificationSystem::CancelAll() {
    store_.RemoveAll();
    backend_->CloseAll();
}

void NotificationSystem::SetReceiving(bool receiving) {
    receiving_ = receiving;
    changed_ = true;
}

void NotificationSystem::DropMissed() {
    for (const ScheduledNotification& due : store_.TakeDue(DeviceClock::UtcNowSeconds()))
        Debug::Log(fmt::format("Notification {} dropped: it fell due while the game was closed", due.id));
}

void NotificationSystem::DeliverDue() {
    // Must come before TakeDue, which deletes what it returns: waiting notifications would
    // otherwise be lost.
    if (!receiving_) return;
    for (const ScheduledNotification& due : store_.TakeDue(DeviceClock::UtcNowSeconds())) Deliver(due);
}

void NotificationSystem::EndFrame() {
    const std::int64_t now = DeviceClock::UtcNowSeconds();
    // Compared for inequality, so a clock set back also leads to a check. changed_ starts true,
    // which makes the first frame check in any case.
    if (now == lastCheck_ && !changed_) return;
    lastCheck_ = now;
    changed_ = false;
    DeliverDue();
}

// The pointer is into channels_, so a later RegisterChannel may invalidate it; Deliver uses it at
// once and does not keep it.
const NotificationChannel* NotificationSystem::Channel(const std::string& id) const {
    for (const NotificationChannel& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

// Like the phone's service: without the permission, or on an unknown channel, nothing shows.
void NotificationSystem::Deliver(const ScheduledNotification& due) {
    const NotificationChannel* channel = Channel(due.notification.channelId);
    // The notification has already left the store, so one refused here is not tried again. If both
    // conditions fail, the log names the permission.
    if (!granted_ || !channel) {
        Debug::Log(fmt::format("Notification {} not shown: {}", due.id,
                               granted_ ? "channel " + due.notification.channelId + " is not registered"
                                        : std::string("no permission")));
        return;
    }
    // Works on a copy whose icon names become full paths, or empty strings when there is no file;
    // the backend never sees the bare names.
    ScheduledNotification shown = due;
    shown.notification.smallIcon = IconPath(due.notification.smallIcon);
    shown.notification.largeIcon = IconPath(due.notification.largeIcon);
    backend_->Show(shown, *channel);
}

std::string NotificationSystem::IconPath(const std::string& name) {
    // Having no icon is normal and is not logged, unlike a name whose file is missing.
    if (name.empty()) return {};
    const std::filesystem::path file = iconDir_ / (name + ".png");
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file.string();
    Debug::Log("Notification icon " + file.string() + " is missing; shown without it");
    return {};
}
