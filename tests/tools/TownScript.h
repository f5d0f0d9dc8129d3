#pragma once

#include "tools/drive/Script.h"
#include "tools/drive/Session.h"

#include <gtest/gtest.h>

#include <sstream>

/// The driver's game in the town, with a script to play lines in it; the audit looks on when it is asked to.
class TownScript : public testing::Test {
protected:
    explicit TownScript(bool audit = false) : session({.audit = audit}), script(session) {}

    void SetUp() override {
        Play("options --scene Home\nskip-tutorial\ninclude " SOURCE_DIR "/tests/scripts/steps/enter-town.drive\n"
             "gone pnlPassDay");
    }

    void Play(const std::string& lines) {
        std::istringstream stream(lines);
        script.Run(stream, "test");
    }

    Session session;
    Script script;
};
