#pragma once

// The lobby with its own photo served, so that it settles as soon as the photo arrives, sound
// through a recording backend with music and effects on, and the data of the requests sent.

#include <string>

#include "engine/services/Audio.h"
#include "tests/screens/lobby/LobbyFixture.h"

class OverlayLobbyTest : public LobbyTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The lobby after login, waited for until the own photo has taken the loading away.
    MenuMain* openReadyLobby(const std::string& connectAs = "Guest");
    // The compact "data" of the last request with this event code ("" when none was sent).
    std::string sentData(const std::string& code) const;
    engine::RecordingAudioBackend& audio() const;
    // A label below `root` shows exactly `text`.
    static bool showsText(const engine::Node* root, const std::string& text);
    // The PNG the stand-in serves as the own photo.
    static std::string photoBytes();

    MenuMain* lobby = nullptr;
};
