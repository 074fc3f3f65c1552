#pragma once

#include <memory>
#include <string>

#include "app/FacebookPlugin.h"

// The desktop stand-in for the Facebook SDK: a login answers from the identity settings
// (facebookId, facebookName, facebookToken; facebookCancelLogin makes it a cancel), graph
// requests are real HTTP requests to the graphAddress stand-in. Every answer reaches the
// listener on the main thread, a frame after the call, as a real SDK's would.
// Like the SDK, it keeps its login across restarts: the token lives in `sessionFile` (readable
// by its owner only) until a logout or a refused graph request ends the session.
class DesktopFacebook : public FacebookImpl {
  public:
    explicit DesktopFacebook(std::string sessionFile);

    void init() override;
    void login(const std::vector<std::string>& readPermissions) override;
    bool isLoggedIn() override { return session->loggedIn; }
    std::string getAccessToken() override {
        return session->loggedIn ? session->token : std::string();
    }
    void api(const std::string& path, const std::string& method,
             const std::map<std::string, std::string>& params, const std::string& tag) override;
    void logout() override;

  private:
    // Shared with requests in flight, which may outlive the plug-in (tests reinstall it).
    struct Session {
        std::string file;
        bool loggedIn = false;
        std::string token;
        void begin(const std::string& newToken);
        void end();
    };
    std::shared_ptr<Session> session = std::make_shared<Session>();
};

// Percent-encoding of one query or form value (RFC 3986 unreserved characters kept).
std::string urlEncode(const std::string& text);
