#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// Callbacks of the Facebook side of the plug-in layer, always delivered on the main thread.
class FacebookListener {
  public:
    virtual ~FacebookListener() = default;
    virtual void onLogin(bool isLoggedIn, const std::string& message) = 0;
    virtual void onAPI(const std::string& tag, const std::string& reply) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onPermission(bool isLoggedIn, const std::string& message) = 0;
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const std::string& friends) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;
    virtual void onGetUserInfo(const std::string& userInfo) = 0;
};

// One implementation per platform; the runner or the host installs it.
class FacebookImpl {
  public:
    virtual ~FacebookImpl() = default;
    virtual void init() = 0;
    virtual void login(const std::vector<std::string>& readPermissions) = 0;
    virtual bool isLoggedIn() = 0;
    virtual std::string getAccessToken() = 0;
    virtual void api(const std::string& path, const std::string& method,
                     const std::map<std::string, std::string>& params, const std::string& tag) = 0;
    virtual void logout() = 0;
};

// What the game calls. Without an installed implementation a login fails at once and the
// rest does nothing, so the game's failure paths still run.
class FacebookPlugin {
  public:
    static void install(std::unique_ptr<FacebookImpl> impl);
    static FacebookImpl* installed();

    static void setListener(FacebookListener* listener);
    static FacebookListener* getListener();

    static void init();
    static void login(const std::vector<std::string>& readPermissions);
    static bool isLoggedIn();
    static std::string getAccessToken();
    static void api(const std::string& path, const std::string& method,
                    const std::map<std::string, std::string>& params, const std::string& tag);
    static void logout();
};
