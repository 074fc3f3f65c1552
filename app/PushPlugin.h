#pragma once

#include <memory>
#include <string>

// Callbacks of the push side of the plug-in layer, always delivered on the main thread.
class PushListener {
  public:
    virtual ~PushListener() = default;
    virtual void onIdsAvailable(const std::string& userId, const std::string& pushToken) = 0;
    virtual void onSendTag(bool ok, const std::string& key, const std::string& message) = 0;
    virtual void onGetTags(bool ok, const std::string& tags) = 0;
    virtual void onPostNotification(bool ok, const std::string& message) = 0;
    virtual void onNotification(bool isActive, const std::string& message,
                                const std::string& additionalData) = 0;
};

class PushImpl {
  public:
    virtual ~PushImpl() = default;
    virtual void init() = 0;
    virtual void idsAvailable() = 0;
    // `payload` is the JSON text of the notification (who receives it, its contents).
    virtual void postNotification(const std::string& payload) = 0;
};

// What the game calls; without an installed implementation every call does nothing.
class PushPlugin {
  public:
    static void install(std::unique_ptr<PushImpl> impl);
    static PushImpl* installed();

    static void setListener(PushListener* listener);
    static PushListener* getListener();

    static void init();
    static void idsAvailable();
    static void postNotification(const std::string& payload);
};
